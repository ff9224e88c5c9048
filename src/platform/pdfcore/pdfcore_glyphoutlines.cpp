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
// takes inside a load with a transform set. The pictures are MuPDF's own, pixel for pixel. Outlines
// and pictures are also kept for the whole process (pdfcore_glyphstore.h), so that faces of the same
// program in other documents and readers take them as they are. Glyphs MuPDF may alter before the
// load (of a font it stretches to a width table, a substitute; slanted or emboldened ones),
// monochrome ones and those of a face whose client field is not the engine's go to MuPDF as before.

#include "pdfcore_glyphoutlines.h"

#include "pdfcore_facedata.h"
#include "pdfcore_glyphstore.h"

#include <mupdf/fitz.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <atomic>
#include <cstring>
#include <memory>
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

// FreeType lock held. The glyph's outline as a load for drawing makes it (before the transform), as
// a new glyph; null on a load error, for a glyph that is not an outline, or when memory runs out.
FT_Glyph LoadOutline(FT_Face face, int gid)
{
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, kLoadSize, kLoadSize, 72, 72) != 0)
        return nullptr;
    FT_Set_Transform(face, nullptr, nullptr);
    if (FT_Load_Glyph(face, FT_UInt(gid), kLoadFlags) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || FT_Get_Glyph(face->glyph, &glyph) != 0)
        return nullptr;
    return glyph;
}

// FreeType lock held. The outline kept with the face, loaded at the first call; null when it is
// not kept (a load error, not an outline, the face's budget spent, memory).
FT_Glyph FaceOutline(FT_Face face, int gid)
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
    FT_Glyph glyph = LoadOutline(face, gid);
    if (!glyph)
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

// FreeType lock held. A new glyph holding the outline to fill, for the caller to transform and
// free: a copy of the one the process keeps for the program (font, its number in the store; 0 for
// none), loaded and kept there at the first call; else a copy of the one kept with the face. Null
// when neither is kept.
FT_Glyph OutlineToFill(FT_Face face, uint32_t font, int gid)
{
    if (font) {
        if (FT_Glyph kept = pdfcore::KeptOutlineGlyph(face->glyph->library, font, gid))
            return kept;
        FT_Glyph loaded = LoadOutline(face, gid);
        if (!loaded)
            return nullptr;
        if (pdfcore::KeepOutline(font, gid, reinterpret_cast<FT_OutlineGlyph>(loaded)->outline))
            return loaded;
        FT_Done_Glyph(loaded); // the store is full: the face keeps its own
    }
    const FT_Glyph kept = FaceOutline(face, gid);
    FT_Glyph copy = nullptr;
    if (!kept || FT_Glyph_Copy(kept, &copy) != 0)
        return nullptr;
    return copy;
}

// FreeType lock held. The outline (a glyph the call takes over) moved by the transform and filled,
// as a bitmap glyph; null when FreeType fails.
FT_BitmapGlyph FillOutline(FT_Glyph glyph, const fz_matrix& trm)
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
    if (FT_Glyph_Transform(glyph, &m, &v) != 0 ||
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    return reinterpret_cast<FT_BitmapGlyph>(glyph);
}

// Whether the glyph is filled here: antialiased, of a font MuPDF neither stretches to a width table
// nor slants nor emboldens, within MuPDF's limits for the transform in 16.16 (beyond them it draws
// nothing). MuPDF gives every font of a PDF a width table, for text extraction too; it stretches
// glyphs to it only for a substitute font it marked to be stretched.
bool Drawable(fz_font* font, const fz_matrix& trm, int aa)
{
    const auto inRange = [](float value) { return value >= -512 && value <= 512; };
    return g_kept.load(std::memory_order_relaxed) && aa > 0 && font->ft_face &&
           !(font->flags.ft_stretch && font->width_table) && !font->flags.fake_italic &&
           !font->flags.fake_bold && inRange(trm.a) && inRange(trm.b) && inRange(trm.c) && inRange(trm.d);
}

} // namespace

void pdfcore::SetGlyphOutlinesKept(bool kept)
{
    g_kept.store(kept, std::memory_order_relaxed);
}

namespace {

pdfcore::GlyphKey KeyOf(uint32_t font, int gid, const fz_matrix& trm, int aa)
{
    pdfcore::GlyphKey key;
    key.font = font;
    key.gid = gid;
    const float transform[6] = {trm.a, trm.b, trm.c, trm.d, trm.e, trm.f};
    static_assert(sizeof(transform) == sizeof(key.transform), "a float per word");
    std::memcpy(key.transform, transform, sizeof(transform));
    key.aa = aa;
    return key;
}

// The glyph's picture filled from its kept outline, copied out of FreeType's bitmap; null when the
// outline is not kept or FreeType or memory fails.
std::shared_ptr<const pdfcore::GlyphPicture> FilledPicture(fz_context* ctx, FT_Face face, uint32_t font,
                                                           int gid, const fz_matrix& trm)
{
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    const FT_Glyph outline = OutlineToFill(face, font, gid);
    FT_BitmapGlyph bitmap = outline ? FillOutline(outline, trm) : nullptr;
    std::shared_ptr<pdfcore::GlyphPicture> picture;
    if (bitmap) {
        const FT_Bitmap& filled = bitmap->bitmap;
        try {
            picture = std::make_shared<pdfcore::GlyphPicture>();
            picture->left = bitmap->left;
            picture->bottom = bitmap->top - int(filled.rows);
            picture->width = int(filled.width);
            picture->rows = int(filled.rows);
            picture->pixels.resize(size_t(filled.width) * filled.rows);
            for (unsigned row = 0; row < filled.rows; ++row)
                std::memcpy(picture->pixels.data() + size_t(row) * filled.width,
                            filled.buffer + ptrdiff_t(row) * filled.pitch, filled.width);
        } catch (...) {
            picture.reset();
        }
        FT_Done_Glyph(reinterpret_cast<FT_Glyph>(bitmap));
    }
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    return picture;
}

// How a glyph of the kept outlines or of the store came out: made, not drawn here (MuPDF draws it),
// or MuPDF threw while making the caller's glyph (the error is in the context, to be rethrown).
struct Outcome
{
    fz_glyph* glyph = nullptr;
    bool drawn = false;
    bool failed = false;
};

// The caller's glyph made of the picture, stored bottom up as MuPDF turns FreeType's pictures into
// glyphs.
void MakeGlyph(fz_context* ctx, const pdfcore::GlyphPicture& picture, Outcome* outcome)
{
    auto* first = const_cast<unsigned char*>(picture.pixels.data());
    unsigned char* last = picture.rows > 0 ? first + size_t(picture.rows - 1) * size_t(picture.width) : first;
    fz_try(ctx)
    {
        outcome->glyph = fz_new_glyph_from_8bpp_data(ctx, picture.left, picture.bottom, picture.width,
                                                     picture.rows, last, -picture.width);
    }
    fz_catch(ctx)
    {
        outcome->failed = true;
    }
}

// The glyph from the process's store when a context drew it before from a program of the same
// bytes, else filled from its kept outline and stored.
Outcome DrawGlyph(fz_context* ctx, FT_Face face, int gid, const fz_matrix& trm, int aa)
{
    Outcome outcome;
    fz_lock(ctx, FZ_LOCK_FREETYPE);
    const uint32_t font = pdfcore::GlyphFontId(face);
    fz_unlock(ctx, FZ_LOCK_FREETYPE);
    const pdfcore::GlyphKey key = KeyOf(font, gid, trm, aa);
    std::shared_ptr<const pdfcore::GlyphPicture> picture;
    if (font) {
        try {
            picture = pdfcore::FindGlyphPicture(key);
        } catch (...) {
        }
    }
    if (!picture) {
        picture = FilledPicture(ctx, face, font, gid, trm);
        if (picture && font) {
            try {
                pdfcore::KeepGlyphPicture(key, picture);
            } catch (...) {
            }
        }
    }
    if (picture) {
        outcome.drawn = true;
        MakeGlyph(ctx, *picture, &outcome);
    }
    return outcome;
}

} // namespace

// Every call of fz_render_ft_glyph in the engine library, MuPDF's glyph cache's included, arrives
// here; MuPDF holds its glyph cache lock.
extern "C" __attribute__((visibility("hidden"))) fz_glyph*
__wrap_fz_render_ft_glyph(fz_context* ctx, fz_font* font, int gid, fz_matrix trm, int aa)
{
    if (!Drawable(font, trm, aa))
        return __real_fz_render_ft_glyph(ctx, font, gid, trm, aa);
    const Outcome outcome = DrawGlyph(ctx, static_cast<FT_Face>(font->ft_face), gid, trm, aa);
    if (outcome.failed)
        fz_rethrow(ctx);
    if (!outcome.drawn)
        return __real_fz_render_ft_glyph(ctx, font, gid, trm, aa);
    return outcome.glyph;
}
