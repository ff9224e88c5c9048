// Page text: lines of glyphs with their code points and boxes, detached from the document.

#include "pdfcore_internal.h"

// A page's text kept compactly: whole documents of it stay in memory for search and selection.
// Every glyph is one code point and its box in one flat array; lines are ranges of it; the few
// glyphs that read as several letters (ligatures) keep the rest in a side table.
struct PDFCORE_PAGE_TEXT
{
    struct Glyph
    {
        int32_t code;
        float left, top, right, bottom;
    };
    struct MoreCodes
    {
        uint32_t glyph; // index into glyphs
        int32_t codes[7];
    };
    std::vector<Glyph> glyphs;
    std::vector<uint32_t> lineStarts; // one per line, then the glyph count
    std::vector<MoreCodes> moreCodes; // ascending by glyph

    int LineCount() const { return lineStarts.empty() ? 0 : int(lineStarts.size()) - 1; }
};

using namespace pdfcore;

namespace {

// A ligature glyph reads as the letters it stands for; answers how many codes it wrote.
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
    size_t glyphCount = 0;
    size_t lineCount = 0;
    for (fz_stext_block* block = stext->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            ++lineCount;
            for (fz_stext_char* ch = line->first_char; ch; ch = ch->next)
                ++glyphCount;
        }
    }
    text->glyphs.reserve(glyphCount);
    text->lineStarts.reserve(lineCount + 1);
    for (fz_stext_block* block = stext->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            const uint32_t start = uint32_t(text->glyphs.size());
            for (fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
                int32_t codes[8] = {};
                const int n = ExpandLigature(ch->c, codes);
                if (n > 1) {
                    PDFCORE_PAGE_TEXT::MoreCodes more{uint32_t(text->glyphs.size()), {}};
                    std::copy(codes + 1, codes + n, more.codes);
                    text->moreCodes.push_back(more);
                }
                const fz_rect box = fz_rect_from_quad(ch->quad);
                text->glyphs.push_back(PDFCORE_PAGE_TEXT::Glyph{
                    codes[0], box.x0 - origin.x, box.y0 - origin.y, box.x1 - origin.x, box.y1 - origin.y});
            }
            if (text->glyphs.size() > start)
                text->lineStarts.push_back(start);
        }
    }
    text->lineStarts.push_back(uint32_t(text->glyphs.size()));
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
    return text ? text->LineCount() : 0;
}

extern "C" int PDFCORE_GetPageTextLineGlyphCount(PDFCORE_PAGE_TEXT* text, int line)
{
    if (!text || line < 0 || line >= text->LineCount())
        return -1;
    return int(text->lineStarts[size_t(line) + 1] - text->lineStarts[size_t(line)]);
}

extern "C" int PDFCORE_GetPageTextGlyph(PDFCORE_PAGE_TEXT* text, int line, int glyph, PDFCORE_TEXT_GLYPH* out)
{
    if (!text || !out || line < 0 || line >= text->LineCount())
        return 0;
    const uint32_t start = text->lineStarts[size_t(line)];
    if (glyph < 0 || uint32_t(glyph) >= text->lineStarts[size_t(line) + 1] - start)
        return 0;
    const uint32_t index = start + uint32_t(glyph);
    const PDFCORE_PAGE_TEXT::Glyph& g = text->glyphs[index];
    *out = PDFCORE_TEXT_GLYPH{};
    out->codes[0] = g.code;
    out->left = g.left;
    out->top = g.top;
    out->right = g.right;
    out->bottom = g.bottom;
    const auto more =
        std::lower_bound(text->moreCodes.begin(), text->moreCodes.end(), index,
                         [](const PDFCORE_PAGE_TEXT::MoreCodes& m, uint32_t i) { return m.glyph < i; });
    if (more != text->moreCodes.end() && more->glyph == index)
        std::copy(std::begin(more->codes), std::end(more->codes), out->codes + 1);
    return 1;
}
