// Page text: lines of glyphs with their code points and boxes, detached from the document.

#include "pdfcore_internal.h"

struct PDFCORE_PAGE_TEXT
{
    std::vector<std::vector<PDFCORE_TEXT_GLYPH>> lines;
};

using namespace pdfcore;

namespace {

// A ligature glyph reads as the letters it stands for.
int ExpandLigature(int c, int32_t codes[8])
{
    static const struct
    {
        int ligature;
        const char* letters;
    } kLigatures[] = {{0xFB00, "ff"},  {0xFB01, "fi"}, {0xFB02, "fl"}, {0xFB03, "ffi"},
                      {0xFB04, "ffl"}, {0xFB05, "st"}, {0xFB06, "st"}};
    for (const auto& lig : kLigatures) {
        if (lig.ligature == c) {
            int n = 0;
            for (const char* p = lig.letters; *p; ++p)
                codes[n++] = *p;
            return n;
        }
    }
    codes[0] = c;
    return 1;
}

void AppendLines(fz_stext_page* stext, fz_point origin, PDFCORE_PAGE_TEXT* text)
{
    for (fz_stext_block* block = stext->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            std::vector<PDFCORE_TEXT_GLYPH> glyphs;
            for (fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
                PDFCORE_TEXT_GLYPH glyph{};
                ExpandLigature(ch->c, glyph.codes);
                const fz_rect box = fz_rect_from_quad(ch->quad);
                glyph.left = box.x0 - origin.x;
                glyph.top = box.y0 - origin.y;
                glyph.right = box.x1 - origin.x;
                glyph.bottom = box.y1 - origin.y;
                glyphs.push_back(glyph);
            }
            if (!glyphs.empty())
                text->lines.push_back(std::move(glyphs));
        }
    }
}

} // namespace

extern "C" PDFCORE_PAGE_TEXT* PDFCORE_CreatePageText(PDFCORE_DOCUMENT* handle, int page)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = doc ? ThreadContext(doc) : nullptr;
    if (!ctx)
        return nullptr;
    DocLock lock(doc->lock);
    fz_stext_page* volatile stext = nullptr;
    fz_point origin = {0, 0};
    fz_try(ctx)
    {
        fz_page* p = LoadPage(ctx, doc, page);
        const fz_rect bounds = fz_bound_page(ctx, p);
        origin = fz_make_point(bounds.x0, bounds.y0);
        fz_stext_options options;
        std::memset(&options, 0, sizeof options);
        // Spaces and ligatures as written: selection walks words by their spaces.
        options.flags = FZ_STEXT_PRESERVE_WHITESPACE | FZ_STEXT_PRESERVE_LIGATURES | FZ_STEXT_MEDIABOX_CLIP;
        stext = fz_new_stext_page_from_page(ctx, p, &options);
    }
    fz_catch(ctx)
    {
        stext = nullptr;
    }
    if (!stext)
        return nullptr;
    auto* text = new (std::nothrow) PDFCORE_PAGE_TEXT;
    if (text) {
        try {
            AppendLines(stext, origin, text);
        } catch (const std::exception&) {
            delete text;
            text = nullptr;
        }
    }
    fz_drop_stext_page(ctx, stext);
    return text;
}

extern "C" void PDFCORE_DestroyPageText(PDFCORE_PAGE_TEXT* text)
{
    delete text;
}

extern "C" int PDFCORE_GetPageTextLineCount(PDFCORE_PAGE_TEXT* text)
{
    return text ? int(text->lines.size()) : 0;
}

extern "C" int PDFCORE_GetPageTextLineGlyphCount(PDFCORE_PAGE_TEXT* text, int line)
{
    if (!text || line < 0 || line >= int(text->lines.size()))
        return -1;
    return int(text->lines[size_t(line)].size());
}

extern "C" int PDFCORE_GetPageTextGlyph(PDFCORE_PAGE_TEXT* text, int line, int glyph, PDFCORE_TEXT_GLYPH* out)
{
    if (!text || !out || line < 0 || line >= int(text->lines.size()))
        return 0;
    const auto& glyphs = text->lines[size_t(line)];
    if (glyph < 0 || glyph >= int(glyphs.size()))
        return 0;
    *out = glyphs[size_t(glyph)];
    return 1;
}
