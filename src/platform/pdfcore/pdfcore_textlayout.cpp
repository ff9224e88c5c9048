// Font choice, line breaking and writing of edited text.

#include "pdfcore_textlayout.h"

#include "pdfcore_content_state.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <mutex>

namespace pdfcore {

namespace {

bool Contains(const char* name, const char* part)
{
    return strcasestr(name, part) != nullptr;
}

// The standard family nearest to a font name: 0 Helvetica, 1 Times, 2 Courier.
int StandardFamily(const char* name)
{
    if (Contains(name, "courier") || Contains(name, "mono") || Contains(name, "cmtt"))
        return 2;
    if (Contains(name, "times") || Contains(name, "roman") || Contains(name, "cmr") ||
        (Contains(name, "serif") && !Contains(name, "sans")) || Contains(name, "georgia"))
        return 1;
    return 0;
}

const char* Base14(int family, bool bold, bool italic)
{
    static const char* const names[3][4] = {
        {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
        {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
        {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}};
    return names[family][(bold ? 1 : 0) + (italic ? 2 : 0)];
}

// A font file that covers the characters, as fontconfig chooses it; empty when none.
std::string MatchFontFile(const char* family, bool bold, bool italic, const std::u32string& text)
{
    static std::mutex lock; // fontconfig's default configuration is not safe to load twice at once
    std::lock_guard<std::mutex> guard(lock);
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    for (char32_t c : text)
        if (c >= 32)
            FcCharSetAddChar(chars, FcChar32(c));
    const int standard = StandardFamily(family);
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(standard == 1   ? "DejaVu Serif"
                                                        : standard == 2 ? "DejaVu Sans Mono"
                                                                        : "DejaVu Sans"));
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return file;
}

float Clamp(float v, float lo, float hi, float fallback)
{
    if (!std::isfinite(v))
        return fallback;
    return std::max(lo, std::min(hi, v));
}

} // namespace

TextStyleRecord SaneStyle(const TextStyleRecord& in)
{
    TextStyleRecord s = in;
    s.fontName[sizeof s.fontName - 1] = 0;
    s.localFontName[sizeof s.localFontName - 1] = 0;
    if (!s.fontName[0])
        fz_strlcpy(s.fontName, "Helvetica", sizeof s.fontName);
    s.fontSize = s.fontSize > 0 ? Clamp(s.fontSize, 1, 500, 12) : 12;
    s.red = Clamp(s.red, 0, 1, 0);
    s.green = Clamp(s.green, 0, 1, 0);
    s.blue = Clamp(s.blue, 0, 1, 0);
    s.charScale = s.charScale > 0 ? Clamp(s.charScale, 0.1f, 10, 1) : 1;
    s.charSpacing = Clamp(s.charSpacing, -100, 100, 0);
    s.lineGap = Clamp(s.lineGap, -100, 1000, 0);
    s.paragraphGap = Clamp(s.paragraphGap, -100, 1000, 0);
    s.alignment = s.alignment >= 0 && s.alignment <= 3 ? s.alignment : 0;
    for (int32_t* flag : {&s.bold, &s.italic, &s.underline, &s.strikethrough, &s.superscript, &s.subscript})
        *flag = *flag ? 1 : 0;
    if (s.superscript && s.subscript)
        s.subscript = 0;
    return s;
}

ChosenFont ChooseFont(const TextStyleRecord& style, const std::u32string& text)
{
    ChosenFont chosen;
    bool latin = true;
    for (char32_t c : text)
        if (c != U'\n' && fz_windows_1252_from_unicode(int(c)) < 0)
            latin = false;
    const int family = StandardFamily(style.fontName);
    if (latin) {
        chosen.base14 = Base14(family, style.bold, style.italic);
        return chosen;
    }
    chosen.file = MatchFontFile(style.fontName, style.bold, style.italic, text);
    if (chosen.file.empty()) {
        chosen.base14 = Base14(family, style.bold, style.italic); // characters without a code show as '?'
        return chosen;
    }
    chosen.simple = false;
    return chosen;
}

fz_font* LoadChosenFont(fz_context* ctx, const ChosenFont& chosen)
{
    if (chosen.simple)
        return fz_new_base14_font(ctx, chosen.base14.c_str());
    return fz_new_font_from_file(ctx, nullptr, chosen.file.c_str(), 0, 0);
}

// Size and rise of the glyphs: superscript and subscript are smaller and raised or lowered.
static float GlyphSize(const TextStyleRecord& s)
{
    return s.superscript || s.subscript ? s.fontSize * 0.6f : s.fontSize;
}

static float Rise(const TextStyleRecord& s)
{
    return s.superscript ? s.fontSize * 0.35f : s.subscript ? -s.fontSize * 0.15f : 0.f;
}

void LayOut(fz_context* ctx, fz_font* font, const std::u32string& text, const TextStyleRecord& style,
            float indent, float wrapWidth, TextLayout* out)
{
    const float size = GlyphSize(style);
    std::vector<float> advance(text.size(), 0.f);
    float* adv = advance.data();
    const char32_t* chars = text.data();
    const size_t n = text.size();
    float asc = 0.8f, desc = -0.2f;
    Mu(ctx, [&] {
        asc = fz_font_ascender(ctx, font);
        desc = fz_font_descender(ctx, font);
        for (size_t i = 0; i < n; ++i)
            if (chars[i] != U'\n')
                adv[i] = fz_advance_glyph(ctx, font, fz_encode_character(ctx, font, int(chars[i])), 0);
    });
    if (asc <= 0 || asc > 2)
        asc = 0.8f;
    if (desc >= 0 || desc < -1)
        desc = -0.2f;
    for (size_t i = 0; i < n; ++i)
        advance[i] = (advance[i] * size + style.charSpacing) * style.charScale;
    out->lines.clear();
    out->ascent = asc * style.fontSize;
    out->descent = -desc * style.fontSize;
    const float lineHeight = out->ascent + out->descent + style.lineGap;
    float y = out->ascent;
    out->width = 0;
    size_t start = 0;
    while (true) {
        // One paragraph: [start, stop).
        size_t stop = text.find(U'\n', start);
        if (stop == std::u32string::npos)
            stop = n;
        size_t lineStart = start;
        do {
            // Greedy: take characters while they fit; break after the last space that fits.
            float x = indent;
            size_t end = lineStart, lastBreak = 0;
            while (end < stop) {
                if (wrapWidth > 0 && end > lineStart && x + advance[end] > wrapWidth + 0.01f)
                    break;
                x += advance[end];
                ++end;
                if (text[end - 1] == U' ')
                    lastBreak = end;
            }
            if (end < stop && lastBreak > lineStart)
                end = lastBreak;
            LaidLine line;
            line.start = int(lineStart);
            line.end = int(end);
            line.baseline = y - Rise(style);
            float at = indent;
            line.xs.push_back(at);
            for (size_t i = lineStart; i < end; ++i) {
                at += advance[i];
                line.xs.push_back(at);
            }
            out->width = std::max(out->width, at);
            out->lines.push_back(std::move(line));
            y += lineHeight;
            lineStart = end;
        } while (lineStart < stop);
        if (stop >= n)
            break;
        y += style.paragraphGap;
        start = stop + 1;
    }
    out->height = y - lineHeight + out->descent;
    // Alignment within the wrap width (or the widest line).
    const float box = std::max(wrapWidth, out->width);
    if (style.alignment == 1 || style.alignment == 2)
        for (LaidLine& line : out->lines) {
            const float shift = (box - line.xs.back()) * (style.alignment == 1 ? 0.5f : 1.f);
            for (float& x : line.xs)
                x += shift;
        }
}

int LineOf(const TextLayout& layout, int index)
{
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidLine& line = layout.lines[i];
        const bool last = i + 1 == layout.lines.size();
        const int next = last ? INT32_MAX : layout.lines[i + 1].start;
        if (index >= line.start && (index < next || last))
            return int(i);
    }
    return 0;
}

int IndexAt(const TextLayout& layout, fz_point p)
{
    if (layout.lines.empty())
        return 0;
    size_t pick = layout.lines.size() - 1;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        if (p.y <= layout.lines[i].baseline + layout.descent) {
            pick = i;
            break;
        }
    const LaidLine& line = layout.lines[pick];
    for (int i = 0; i < line.end - line.start; ++i)
        if (p.x < (line.xs[size_t(i)] + line.xs[size_t(i) + 1]) / 2)
            return line.start + i;
    return line.end;
}

void CaretLine(const TextLayout& layout, int index, fz_point* top, fz_point* bottom)
{
    if (layout.lines.empty()) {
        *top = fz_make_point(0, 0);
        *bottom = fz_make_point(0, layout.ascent + layout.descent);
        return;
    }
    const LaidLine& line = layout.lines[size_t(LineOf(layout, index))];
    const int at = std::max(0, std::min(index - line.start, line.end - line.start));
    const float x = line.xs[size_t(at)];
    *top = fz_make_point(x, line.baseline - layout.ascent);
    *bottom = fz_make_point(x, line.baseline + layout.descent);
}

void WriteText(fz_context* ctx, fz_buffer* buf, fz_font* font, bool simple, const char* fontName,
               const std::u32string& text, const TextStyleRecord& style, const TextLayout& layout)
{
    const float size = GlyphSize(style);
    fz_append_printf(ctx, buf, "%g %g %g rg\nBT\n/%s %g Tf\n", style.red, style.green, style.blue, fontName,
                     size);
    if (style.charScale != 1)
        fz_append_printf(ctx, buf, "%g Tz\n", style.charScale * 100);
    if (style.charSpacing != 0)
        fz_append_printf(ctx, buf, "%g Tc\n", style.charSpacing);
    for (const LaidLine& line : layout.lines) {
        if (line.end <= line.start)
            continue;
        fz_append_printf(ctx, buf, "1 0 0 -1 %g %g Tm <", line.xs[0], line.baseline);
        for (int i = line.start; i < line.end; ++i) {
            const int c = int(text[size_t(i)]);
            if (simple) {
                int code = fz_windows_1252_from_unicode(c);
                fz_append_printf(ctx, buf, "%02x", code < 0 ? '?' : code);
            } else {
                fz_append_printf(ctx, buf, "%04x", fz_encode_character(ctx, font, c) & 0xffff);
            }
        }
        fz_append_string(ctx, buf, "> Tj\n");
    }
    fz_append_string(ctx, buf, "ET\n");
    // Underline and strike-through are thin filled bars under and through each line.
    const float bar = std::max(0.5f, style.fontSize * 0.05f);
    for (const LaidLine& line : layout.lines) {
        if (line.end <= line.start)
            continue;
        const float x0 = line.xs.front(), w = line.xs.back() - x0;
        if (style.underline)
            fz_append_printf(ctx, buf, "%g %g %g %g re f\n", x0, line.baseline + style.fontSize * 0.12f, w,
                             bar);
        if (style.strikethrough)
            fz_append_printf(ctx, buf, "%g %g %g %g re f\n", x0, line.baseline - style.fontSize * 0.28f, w,
                             bar);
    }
}

// MuPDF 1.21 writes the ToUnicode map of an embedded font with four hex digits a character, which
// breaks every character outside the basic plane. The map is written again from the font's own
// character map, with surrogate pairs, once per font object. Throws.
static void WriteFullToUnicode(fz_context* ctx, pdf_document* doc, pdf_obj* fontRef, fz_font* font)
{
    if (pdf_dict_gets(ctx, fontRef, "OxToUnicode"))
        return;
    auto* face = static_cast<FT_Face>(fz_font_ft_face(ctx, font));
    if (!face)
        return;
    fz_buffer* buf = fz_new_buffer(ctx, 65536);
    fz_try(ctx)
    {
        fz_append_string(ctx, buf,
                         "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                         "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                         "1 begincodespacerange <0000> <FFFF> endcodespacerange\n");
        static unsigned char seen[65536 / 8];
        memset(seen, 0, sizeof seen);
        int inBlock = 0;
        fz_lock(ctx, FZ_LOCK_FREETYPE);
        FT_UInt gid = 0;
        FT_ULong code = FT_Get_First_Char(face, &gid);
        while (gid != 0) {
            if (gid < 65536 && !(seen[gid / 8] & (1 << (gid % 8))) && code < 0x110000) {
                seen[gid / 8] |= uint8_t(1 << (gid % 8));
                if (inBlock == 0)
                    fz_append_string(ctx, buf, "100 beginbfchar\n");
                if (code >= 0x10000)
                    fz_append_printf(ctx, buf, "<%04x> <%04x%04x>\n", gid,
                                     unsigned(0xD800 + ((code - 0x10000) >> 10)),
                                     unsigned(0xDC00 + ((code - 0x10000) & 0x3FF)));
                else
                    fz_append_printf(ctx, buf, "<%04x> <%04x>\n", gid, unsigned(code));
                if (++inBlock == 100) {
                    fz_append_string(ctx, buf, "endbfchar\n");
                    inBlock = 0;
                }
            }
            code = FT_Get_Next_Char(face, code, &gid);
        }
        fz_unlock(ctx, FZ_LOCK_FREETYPE);
        if (inBlock) {
            // The count in front of the last block must be exact.
            char* data = nullptr;
            const size_t len = fz_buffer_storage(ctx, buf, reinterpret_cast<unsigned char**>(&data));
            size_t at = len;
            while (at > 0 && strncmp(data + at - 1, "100 beginbfchar", 15) != 0)
                --at;
            char count[8];
            fz_snprintf(count, sizeof count, "%03d", inBlock);
            if (at > 0)
                memcpy(data + at - 1, count, 3);
            fz_append_string(ctx, buf, "endbfchar\n");
        }
        fz_append_string(ctx, buf, "endcmap CMapName currentdict /CMap defineresource pop end end\n");
        pdf_obj* map = pdf_add_stream(ctx, doc, buf, nullptr, 0);
        pdf_dict_put_drop(ctx, fontRef, PDF_NAME(ToUnicode), map);
        pdf_dict_puts_drop(ctx, fontRef, "OxToUnicode", PDF_TRUE);
    }
    fz_always(ctx) fz_drop_buffer(ctx, buf);
    fz_catch(ctx) fz_rethrow(ctx);
}

void AddFontResource(fz_context* ctx, Document* owner, pdf_obj* resources, fz_font* font, bool simple,
                     char* name, size_t size)
{
    pdf_document* doc = owner->pdf;
    if (!simple && owner->content) // the editing families made the state before they write
        owner->content->embeddedFonts = true;
    pdf_obj* fonts = pdf_dict_get(ctx, resources, PDF_NAME(Font));
    if (!pdf_is_dict(ctx, fonts))
        fonts = pdf_dict_put_dict(ctx, resources, PDF_NAME(Font), 2);
    pdf_obj* ref = simple ? pdf_add_simple_font(ctx, doc, font, PDF_SIMPLE_ENCODING_LATIN)
                          : pdf_add_cid_font(ctx, doc, font);
    if (!simple) {
        fz_try(ctx) WriteFullToUnicode(ctx, doc, ref, font);
        fz_catch(ctx)
        {
            pdf_drop_obj(ctx, ref);
            fz_rethrow(ctx);
        }
    }
    // The same font object may already be there under one of our names.
    const int n = pdf_dict_len(ctx, fonts);
    for (int i = 0; i < n; ++i)
        if (pdf_to_num(ctx, pdf_dict_get_val(ctx, fonts, i)) == pdf_to_num(ctx, ref) &&
            !strncmp(pdf_to_name(ctx, pdf_dict_get_key(ctx, fonts, i)), "OxF", 3)) {
            fz_strlcpy(name, pdf_to_name(ctx, pdf_dict_get_key(ctx, fonts, i)), size);
            pdf_drop_obj(ctx, ref);
            return;
        }
    for (int i = 1;; ++i) {
        fz_snprintf(name, size, "OxF%d", i);
        if (!pdf_dict_gets(ctx, fonts, name))
            break;
    }
    pdf_dict_puts_drop(ctx, fonts, name, ref);
}

bool HasSelection(const TextCursor& c)
{
    return c.anchor >= 0 && c.anchor != c.caret;
}

bool EraseSelection(std::u32string& text, TextCursor& c)
{
    if (!HasSelection(c)) {
        c.anchor = -1;
        return false;
    }
    const int from = std::min(c.caret, c.anchor), to = std::max(c.caret, c.anchor);
    text.erase(size_t(from), size_t(to - from));
    c.caret = from;
    c.anchor = -1;
    return true;
}

void InsertText(std::u32string& text, TextCursor& c, const std::u32string& add)
{
    EraseSelection(text, c);
    c.caret = std::max(0, std::min(c.caret, int(text.size())));
    text.insert(size_t(c.caret), add);
    c.caret += int(add.size());
}

bool DeleteAtCaret(std::u32string& text, TextCursor& c, bool forward)
{
    if (EraseSelection(text, c))
        return true;
    const int at = forward ? c.caret : c.caret - 1;
    if (at < 0 || size_t(at) >= text.size())
        return false;
    text.erase(size_t(at), 1);
    c.caret = at;
    return true;
}

void MoveCaret(const std::u32string& text, const TextLayout& layout, TextCursor& c, int direction)
{
    c.anchor = -1;
    if (direction == 0 || direction == 2) {
        c.caret = std::max(0, std::min(int(text.size()), c.caret + (direction == 2 ? 1 : -1)));
        return;
    }
    const int line = LineOf(layout, c.caret) + (direction == 3 ? 1 : -1);
    if (line < 0 || size_t(line) >= layout.lines.size())
        return; // at the first or last line the caret stays
    fz_point top, bottom;
    CaretLine(layout, c.caret, &top, &bottom);
    c.caret = IndexAt(layout, fz_make_point(top.x, layout.lines[size_t(line)].baseline));
}

bool SelectWordAt(const std::u32string& text, TextCursor& c, int index)
{
    auto isWord = [&text](int i) {
        return i >= 0 && size_t(i) < text.size() && text[size_t(i)] != U' ' && text[size_t(i)] != U'\n';
    };
    int from = index, to = index;
    while (isWord(from - 1))
        --from;
    while (isWord(to))
        ++to;
    if (from == to)
        return false;
    c.anchor = from;
    c.caret = to;
    return true;
}

std::vector<SelectedLine> SelectedLines(const TextLayout& layout, const TextCursor& c)
{
    std::vector<SelectedLine> out;
    if (!HasSelection(c))
        return out;
    const int from = std::min(c.caret, c.anchor), to = std::max(c.caret, c.anchor);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidLine& line = layout.lines[i];
        const int a = std::max(from, line.start), b = std::min(to, line.end);
        // An empty line inside the selection counts as selected.
        if (a < b || (line.start == line.end && from <= line.start && to > line.end))
            out.push_back(SelectedLine{int(i), a, std::max(a, b)});
    }
    return out;
}

fz_rect SelectedLineRect(const TextLayout& layout, const SelectedLine& sel)
{
    const LaidLine& l = layout.lines[size_t(sel.line)];
    const float x0 = l.xs[size_t(sel.from - l.start)];
    const float x1 = l.xs[size_t(sel.to - l.start)];
    return fz_make_rect(x0, l.baseline - layout.ascent, std::max(x1, x0 + 1), l.baseline + layout.descent);
}

std::u32string CodesToText(const int32_t* codes, int count, int32_t* pendingHigh)
{
    std::u32string out;
    for (int i = 0; i < count; ++i) {
        const int32_t c = codes[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            *pendingHigh = c;
            continue;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            if (*pendingHigh)
                out += char32_t(0x10000 + ((*pendingHigh - 0xD800) << 10) + (c - 0xDC00));
            *pendingHigh = 0;
            continue;
        }
        *pendingHigh = 0;
        if (c == 10 || c == 13)
            out += U'\n';
        else if (c >= 32 && c <= 0x10FFFF)
            out += char32_t(c);
        else if (c == 9)
            out += U' ';
    }
    return out;
}

} // namespace pdfcore
