// Glyph bounds shared by every context of the process.
//
// MuPDF bounds each glyph it places, to clip text and size its groups: the first time a font meets a
// glyph it loads the glyph's charstring through FreeType at the face's own units and keeps the box
// in the font. Each reader of a document has its own fonts, so four threads drawing one file load
// every glyph's charstring for its box four times over. The engine library is linked so that
// MuPDF's calls for a glyph's bounds come here (the linker's --wrap): a box a context works out is
// kept in the process's store (pdfcore_glyphstore.h) under the font program's identity, and a font
// that has yet to bound the glyph takes the box from there into its own table, where MuPDF finds it
// as if it had worked it out itself. A box depends on the program's bytes and the glyph only, except
// for the fonts MuPDF alters before the load (a substitute stretched to the file's widths, slanted or
// emboldened ones): those, Type 3 fonts and fonts without glyph boxes go to MuPDF as before.

#include "pdfcore_facedata.h"
#include "pdfcore_glyphoutlines.h"
#include "pdfcore_glyphstore.h"

#include <mupdf/fitz.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

extern "C" {
// MuPDF's own: the linker gives it this name when it sends the engine's calls here.
fz_rect __real_fz_bound_glyph(fz_context* ctx, fz_font* font, int gid, fz_matrix trm);
}

namespace {

// Whether the glyph's box is the same for every font of its program.
bool Shared(const fz_font* font, int gid)
{
    return pdfcore::GlyphOutlinesKept() && font->ft_face && font->use_glyph_bbox && gid >= 0 &&
           gid < font->glyph_count && !(font->flags.ft_stretch && font->width_table) &&
           !font->flags.fake_italic && !font->flags.fake_bold;
}

// The font's entry for the glyph, null while MuPDF has yet to make its table there.
fz_rect* Entry(const fz_font* font, int gid)
{
    return font->bbox_table && font->bbox_table[gid >> 8] ? &font->bbox_table[gid >> 8][gid & 255] : nullptr;
}

// Whether MuPDF takes the entry as the glyph's box (it works out empty and infinite ones again).
bool Known(const fz_rect* entry)
{
    return entry && !fz_is_empty_rect(*entry) && !fz_is_infinite_rect(*entry);
}

// The font's entry for the glyph, its table made as MuPDF makes it (a table of 256 empty boxes for
// each run of 256 glyphs, made when one of them is first bounded). Throws a MuPDF error when memory
// runs out.
fz_rect* MadeEntry(fz_context* ctx, fz_font* font, int gid)
{
    if (!font->bbox_table) {
        const int runs = (font->glyph_count + 255) / 256;
        font->bbox_table = static_cast<fz_rect**>(fz_malloc_array(ctx, runs, fz_rect*));
        std::memset(font->bbox_table, 0, sizeof(fz_rect*) * size_t(runs));
    }
    if (!font->bbox_table[gid >> 8]) {
        fz_rect* run = static_cast<fz_rect*>(fz_malloc_array(ctx, 256, fz_rect));
        for (int i = 0; i < 256; ++i)
            run[i] = fz_empty_rect;
        font->bbox_table[gid >> 8] = run;
    }
    return &font->bbox_table[gid >> 8][gid & 255];
}

// A glyph the font has yet to bound: its box from the store when a font of the same program bounded
// it before, else as MuPDF works it out, then kept.
__attribute__((noinline)) fz_rect BoundAnew(fz_context* ctx, fz_font* font, int gid, fz_matrix trm)
{
    if (!font || !Shared(font, gid) || Known(Entry(font, gid)))
        return __real_fz_bound_glyph(ctx, font, gid, trm);
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    // The program's number as the drawing of the font's glyphs found it: a thread that only reads
    // text, or a font not drawn yet, bounds its glyphs itself (finding the number copies the
    // program into the process's store from this thread's heap, where it would stay for good).
    const uint32_t program = pdfcore::KnownGlyphFontId(static_cast<FT_Face>(font->ft_face));
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    pdfcore::GlyphBounds kept;
    if (pdfcore::FindGlyphBounds(program, gid, &kept)) {
        *MadeEntry(ctx, font, gid) = fz_make_rect(kept.x0, kept.y0, kept.x1, kept.y1);
        return __real_fz_bound_glyph(ctx, font, gid, trm);
    }
    const fz_rect bounds = __real_fz_bound_glyph(ctx, font, gid, trm);
    const fz_rect* made = Entry(font, gid);
    if (Known(made)) {
        pdfcore::GlyphBounds found;
        found.x0 = made->x0;
        found.y0 = made->y0;
        found.x1 = made->x1;
        found.y1 = made->y1;
        pdfcore::KeepGlyphBounds(program, gid, found);
    }
    return bounds;
}

} // namespace

// Every call of fz_bound_glyph in the engine library outside MuPDF's font code arrives here: text
// placed by the interpreter, bounded by the drawing device or gathered for extraction. A glyph meets
// its font hundreds of times for each time it is bounded anew, so those calls go straight on.
extern "C" __attribute__((visibility("hidden"))) fz_rect
__wrap_fz_bound_glyph(fz_context* ctx, fz_font* font, int gid, fz_matrix trm)
{
    // The empty box a font's table starts with has x0 > x1; every box MuPDF works out has x0 <= x1.
    const fz_rect* entry = font && gid >= 0 && gid < font->glyph_count ? Entry(font, gid) : nullptr;
    if (entry && entry->x0 <= entry->x1)
        return __real_fz_bound_glyph(ctx, font, gid, trm);
    return BoundAnew(ctx, font, gid, trm);
}
