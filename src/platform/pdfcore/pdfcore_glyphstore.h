#pragma once
// Glyph pictures and outlines kept for the whole process (see pdfcore_glyphstore.cpp): what one
// document's context loaded or filled of a font, any other context drawing a font of the same
// program takes as it is.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct FT_FaceRec_;
struct FT_GlyphRec_;
struct FT_LibraryRec_;
struct FT_Outline_;

namespace pdfcore {

// A glyph's 8-bit coverage, rows top down and width bytes apart, its lower left corner at
// (left, bottom) in MuPDF's glyph space.
struct GlyphPicture
{
    int left = 0;
    int bottom = 0;
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> pixels;
};

// What a picture depends on: the face's program (by its identity below), the glyph, MuPDF's
// transform bit for bit (already rounded to its subpixel steps) and the antialias level.
struct GlyphKey
{
    uint32_t font = 0;
    int32_t gid = 0;
    uint32_t transform[6] = {};
    int32_t aa = 0;

    bool operator==(const GlyphKey& other) const;
};

// The process-wide number of the program the face was made from: faces with different numbers may
// have equal programs, faces with equal numbers always have byte-equal programs at the same face
// index. Worked out once per face and kept in its data; 0 (no pictures kept) when the face was not
// made from bytes in memory, the program is too large to compare, or memory ran out. FreeType lock
// of the face held.
uint32_t GlyphFontId(FT_FaceRec_* face);

// The picture kept under the key, or null.
std::shared_ptr<const GlyphPicture> FindGlyphPicture(const GlyphKey& key);

// Keeps the picture under the key (a picture already kept under it stays), dropping the pictures
// least recently used while the store holds more than its budget.
void KeepGlyphPicture(const GlyphKey& key, std::shared_ptr<const GlyphPicture> picture);

// Glyph outlines as a load for drawing makes them (pdfcore_glyphoutlines.cpp), kept under the
// program's number and the glyph id by whichever context loaded them first. KeptOutlineGlyph makes
// an outline glyph of the library holding a copy, or answers null when none is kept or FreeType
// fails; KeepOutline keeps a copy while the outlines' budget lasts (they are never dropped) and
// answers whether one is kept.
FT_GlyphRec_* KeptOutlineGlyph(FT_LibraryRec_* library, uint32_t font, int gid);
bool KeepOutline(uint32_t font, int gid, const FT_Outline_& outline);

// The store's budget in bytes, pictures and their bookkeeping; a smaller budget drops pictures at
// once. For the tests, which also read what the store holds.
void SetGlyphStoreBudget(size_t bytes);
size_t GlyphStoreBudget();
size_t GlyphStoreBytes();

} // namespace pdfcore
