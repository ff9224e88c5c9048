#pragma once
// A font of the page reused for edited text: typed characters are written in the page's own font
// object wherever that font can show them, with the codes and widths the page's readers use, so
// that an edit keeps the look of the text around it. The fonts an editing session loads are kept
// in a cache for the session's length (a keystroke must not load a font file again).

#include "pdfcore_internal.h"

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pdfcore {

struct PageFont
{
    int object = 0;                // the font dictionary's object number
    pdf_font_desc* desc = nullptr; // as MuPDF loaded it for the page
    int codeBytes = 1;             // 1 for simple fonts, 2 for Identity-encoded composite fonts
    struct Code
    {
        uint16_t code = 0;
        float width = 0; // advance in text space units of a 1-point font
    };
    std::unordered_map<char32_t, Code> codes; // the characters the font can show
    // One-byte fonts: the code of each glyph the font draws (the first code that draws it) with
    // its width, so that a glyph read from the page is written again as it was.
    std::unordered_map<int, Code> glyphs;
    // Glyphs whose text mapping is several characters that are no ligature of letters (a flag is a
    // pair of regional indicators, an emoji may join several): written again for those characters.
    std::vector<std::pair<std::u32string, Code>> sequences;
    const Code* Glyph(int gid) const
    {
        auto it = glyphs.find(gid);
        return it == glyphs.end() ? nullptr : &it->second;
    }
    // Characters whose code draws a stand-in glyph (a box the page's maker drew for characters it
    // had no font for): written with it where the page drew them so, never for a typed one.
    std::unordered_set<char32_t> standIns;
    const Code* Find(char32_t c) const
    {
        auto it = codes.find(c);
        return it == codes.end() ? nullptr : &it->second;
    }
    // The code of a real drawing of the character (null: none, or only a stand-in).
    const Code* Drawing(char32_t c) const { return standIns.count(c) ? nullptr : Find(c); }
};

// Fonts loaded for editing, dropped together by ReleaseFonts.
struct FontCache
{
    std::map<int, PageFont*> pageFonts;     // by object number; null: not reusable
    std::map<std::string, fz_font*> loaded; // substitute fonts by file or standard name
    std::vector<int> pageObjects;           // the fonts of the edited page (its /Font objects)
};

// The ligature character (U+FB00 to U+FB04) that stands for the characters, 0 when none.
char32_t LigatureOf(const int* chars, int count);

// The page font of the font dictionary with that object number, read once per cache; null when
// the font cannot be written again (an encoding with codes of other lengths). Throws.
const PageFont* LoadPageFont(fz_context* ctx, pdf_document* doc, int object, FontCache* cache);
// The object number of the page font (in the page's own /Font resources) that MuPDF drew with
// font; 0 when none. Throws.
int PageFontObject(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, fz_font* font);
// A substitute font by its key (a standard name or a file), kept in the cache (borrowed). Throws.
fz_font* CachedFont(fz_context* ctx, FontCache* cache, const std::string& key, bool standard);
// Drops every font of the cache. Never throws.
void ReleaseFonts(fz_context* ctx, FontCache* cache);

} // namespace pdfcore
