// Shaping of edited text: the glyph, code and advance that write each character in its chosen
// font, and the ligatures a page font draws for letters.

#include "pdfcore_shaping.h"

namespace pdfcore {

bool NaturalAdvance(fz_context* ctx, const ChosenFont& chosen, fz_font* font, char32_t c, float* advance,
                    int* code, const PageFont::Code* kept)
{
    if (chosen.page && kept) {
        *advance = kept->width;
        *code = kept->code;
        return true;
    }
    if (chosen.page) {
        // (a font set for a typesetter often maps the space to an empty glyph: no width)
        const PageFont::Code* found = chosen.page->Find(c);
        if (!found || (c == U' ' && !(found->width > 0))) {
            *advance = 0;
            return false;
        }
        *advance = found->width;
        *code = found->code;
        return true;
    }
    const int gid = fz_encode_character(ctx, font, int(c));
    *advance = fz_advance_glyph(ctx, font, gid, 0);
    if (chosen.simple) {
        const int byte = fz_windows_1252_from_unicode(int(c));
        *code = byte < 0 ? '?' : byte;
    } else {
        *code = gid & 0xffff;
    }
    return true;
}

int LigatureAt(const ChosenFont& chosen, const std::u32string& text, int m, int end, float* advance,
               int* code)
{
    if (!chosen.page)
        return 0;
    // A glyph that stands for several characters of its own (a flag, an emoji sequence): the
    // longest that the text shows here.
    int longest = 0;
    for (const auto& sequence : chosen.page->sequences) {
        const int length = int(sequence.first.size());
        if (length > longest && length <= end - m &&
            text.compare(size_t(m), size_t(length), sequence.first) == 0) {
            longest = length;
            *advance = sequence.second.width;
            *code = sequence.second.code;
        }
    }
    if (longest > 1 || text[size_t(m)] != U'f')
        return longest > 1 ? longest : 0;
    for (int count = std::min(3, end - m); count >= 2; --count) {
        int chars[3];
        for (int k = 0; k < count; ++k)
            chars[k] = int(text[size_t(m + k)]);
        const char32_t lig = LigatureOf(chars, count);
        const PageFont::Code* found = lig ? chosen.page->Find(lig) : nullptr;
        if (found) {
            *advance = found->width;
            *code = found->code;
            return count;
        }
    }
    return 0;
}

bool HoldsRightToLeft(const std::u32string& text)
{
    for (char32_t c : text)
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
            (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF))
            return true;
    return false;
}

} // namespace pdfcore
