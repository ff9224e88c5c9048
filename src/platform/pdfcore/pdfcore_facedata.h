#pragma once
// What the engine keeps beside a FreeType face: the table of its glyph names (pdfcore_glyphnames.h),
// the outlines of the glyphs drawn so far (pdfcore_glyphoutlines.cpp) and the identity of its
// program in the process's store of glyph pictures (pdfcore_glyphstore.h). All live in the face's
// client field (FT_Face::generic) and are freed with the face. Calls on one face must not overlap, as
// for any FreeType call on it (MuPDF makes them under its FreeType lock).

#include <cstdint>
#include <memory>

struct FT_FaceRec_;

namespace pdfcore {

struct FacePart
{
    virtual ~FacePart() = default;
};

struct FaceData
{
    std::unique_ptr<FacePart> names;
    std::unique_ptr<FacePart> outlines;
    uint32_t fontId = 0;
    bool fontIdKnown = false;
};

// The face's data, made on first use; null when the client field is somebody else's or memory ran
// out.
FaceData* GetFaceData(FT_FaceRec_* face);

} // namespace pdfcore
