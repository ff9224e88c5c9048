// Glyph pictures from outlines kept per face, for MuPDF's drawing of text.
//
// MuPDF draws a glyph through FreeType each time it meets it at a new subpixel position (up to 16 of
// them for small text) or at a new size, and each time FreeType decodes the glyph's charstring
// again: about 50 000 instructions a glyph for the Type 1 fonts of typeset documents. A page drawn
// at a size not drawn before (a thumbnail, a new zoom) spends most of its time there. The engine
// library is linked so that MuPDF's calls for an antialiased glyph come here (the linker's --wrap):
// the glyph's outline is loaded once, at the size and with the options MuPDF loads it with, and
// kept with its face (pdfcore_facedata.h); each picture of the glyph is then that outline moved by
// the glyph's transform and filled by FreeType's own renderer, which are the very steps FreeType
// takes inside a load with a transform set. The pictures are MuPDF's own, pixel for pixel. Glyphs
// MuPDF may alter before the load (of a font with a width table, which a substitute is stretched to;
// slanted or emboldened ones), monochrome ones and those of a face whose client field is not the
// engine's go to MuPDF as before.

#include "pdfcore_glyphoutlines.h"

#include "pdfcore_facedata.h"

#include <mupdf/fitz.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <atomic>
#include <new>
#include <unordered_map>

extern "C" {
// MuPDF's own: the linker gives it this name when it sends the engine's calls here.
fz_glyph* __real_fz_render_ft_glyph(fz_context* ctx, fz_font* font, int gid, fz_matrix trm, int aa);
// MuPDF's, not in its public headers: a glyph of an 8-bit coverage picture whose rows are span
// bytes apart (negative for a picture stored bottom up), its lower left corner at (x, y).
fz_glyph* fz_new_glyph_from_8bpp_data(fz_context* ctx, int x, int y, int w, int h, unsigned char* sp,
                                      int span);
}

namespace {

// The size MuPDF sets before it loads a glyph to draw, in 26.6 points at 72 dpi (1024 pixels an
// em); the rest of the glyph's scale goes into the transform.
constexpr FT_F26Dot6 kLoadSize = 65536;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING;
// A face keeps outlines up to this many bytes; glyphs beyond are drawn by MuPDF as before.
constexpr size_t kFaceBudget = 8u << 20;

std::atomic<bool> g_kept{true};

struct GlyphOutlines : pdfcore::FacePart
{
    std::unordered_map<int, FT_Glyph> glyphs;
    size_t bytes = 0;

    ~GlyphOutlines() override
    {
        for (auto& glyph : glyphs)
            FT_Done_Glyph(glyph.second);
    }
};

size_t OutlineBytes(const FT_Outline& outline)
{
    return sizeof(FT_OutlineGlyphRec) + size_t(outline.n_points) * (sizeof(FT_Vector) + 1) +
           size_t(outline.n_contours) * sizeof(short);
}

// FreeType lock held. The glyph's outline as a load for drawing makes it before the transform; null
// when it is not kept (a load error, not an outline, the face's budget spent, memory).
FT_Glyph KeptOutline(FT_Face face, int gid)
{
    pdfcore::FaceData* data = pdfcore::GetFaceData(face);
    if (!data)
        return nullptr;
    if (!data->outlines)
        data->outlines.reset(new (std::nothrow) GlyphOutlines);
    auto* outlines = static_cast<GlyphOutlines*>(data->outlines.get());
    if (!outlines)
        return nullptr;
    const auto found = outlines->glyphs.find(gid);
    if (found != outlines->glyphs.end())
        return found->second;
    if (outlines->bytes >= kFaceBudget)
        return nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, kLoadSize, kLoadSize, 72, 72) != 0)
        return nullptr;
    FT_Set_Transform(face, nullptr, nullptr);
    if (FT_Load_Glyph(face, FT_UInt(gid), kLoadFlags) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || FT_Get_Glyph(face->glyph, &glyph) != 0)
        return nullptr;
    try {
        outlines->glyphs.emplace(gid, glyph);
    } catch (...) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    outlines->bytes += OutlineBytes(reinterpret_cast<FT_OutlineGlyph>(glyph)->outline);
    return glyph;
}

// FreeType lock held. The kept outline moved by the transform and filled, as a bitmap glyph; null
// when FreeType fails.
FT_BitmapGlyph FillOutline(FT_Glyph outline, const fz_matrix& trm)
{
    // MuPDF's transform for the load at kLoadSize: the matrix in 16.16 over 1024, the offset in 26.6.
    FT_Matrix m;
    m.xx = FT_Fixed(trm.a * 64);
    m.yx = FT_Fixed(trm.b * 64);
    m.xy = FT_Fixed(trm.c * 64);
    m.yy = FT_Fixed(trm.d * 64);
    FT_Vector v;
    v.x = FT_Pos(trm.e * 64);
    v.y = FT_Pos(trm.f * 64);
    FT_Glyph glyph = nullptr;
    if (FT_Glyph_Copy(outline, &glyph) != 0)
        return nullptr;
    if (FT_Glyph_Transform(glyph, &m, &v) != 0 ||
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    return reinterpret_cast<FT_BitmapGlyph>(glyph);
}

// Whether the glyph is filled here: antialiased, of a font MuPDF neither stretches to a width table
// (any font with one is left to it) nor slants nor emboldens, within MuPDF's limits for the transform
// in 16.16 (beyond them it draws nothing).
bool Drawable(fz_font* font, const fz_matrix& trm, int aa)
{
    const auto inRange = [](float value) { return value >= -512 && value <= 512; };
    return g_kept.load(std::memory_order_relaxed) && aa > 0 && font->ft_face && !font->width_table &&
           !font->flags.fake_italic && !font->flags.fake_bold && inRange(trm.a) && inRange(trm.b) &&
           inRange(trm.c) && inRange(trm.d);
}

} // namespace

void pdfcore::SetGlyphOutlinesKept(bool kept)
{
    g_kept.store(kept, std::memory_order_relaxed);
}

// Every call of fz_render_ft_glyph in the engine library, MuPDF's glyph cache's included, arrives
// here; MuPDF holds its glyph cache lock.
extern "C" __attribute__((visibility("hidden"))) fz_glyph*
__wrap_fz_render_ft_glyph(fz_context* ctx, fz_font* font, int gid, fz_matrix trm, int aa)
{
    if (!Drawable(font, trm, aa))
        return __real_fz_render_ft_glyph(ctx, font, gid, trm, aa);
    auto* face = static_cast<FT_Face>(font->ft_face);
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    const FT_Glyph outline = KeptOutline(face, gid);
    FT_BitmapGlyph bitmap = outline ? FillOutline(outline, trm) : nullptr;
    if (!bitmap) {
        fz_unlock(ctx, FZ_LOCK_FREETYPE);
        return __real_fz_render_ft_glyph(ctx, font, gid, trm, aa);
    }
    fz_glyph* glyph = nullptr;
    fz_try(ctx)
    {
        // Stored bottom up, from the last row, as MuPDF turns FreeType's pictures into glyphs.
        const FT_Bitmap& picture = bitmap->bitmap;
        const int rows = int(picture.rows);
        unsigned char* last = rows > 0 ? picture.buffer + (rows - 1) * picture.pitch : picture.buffer;
        glyph = fz_new_glyph_from_8bpp_data(ctx, bitmap->left, bitmap->top - rows, int(picture.width), rows,
                                            last, -picture.pitch);
    }
    fz_always(ctx)
    {
        FT_Done_Glyph(reinterpret_cast<FT_Glyph>(bitmap));
        fz_unlock(ctx, FZ_LOCK_FREETYPE);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
    return glyph;
}
