// The engine's data kept beside a FreeType face: see the header.

#include "pdfcore_facedata.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <new>

namespace {

// FreeType calls this as it frees the face; a later user of the client field may call it too,
// before taking the field over.
void DropFaceData(void* object)
{
    auto* face = static_cast<FT_Face>(object);
    delete static_cast<pdfcore::FaceData*>(face->generic.data);
    face->generic.data = nullptr;
    face->generic.finalizer = nullptr;
}

} // namespace

pdfcore::FaceData* pdfcore::GetFaceData(FT_FaceRec_* face)
{
    if (face->generic.finalizer == DropFaceData)
        return static_cast<FaceData*>(face->generic.data);
    if (face->generic.data || face->generic.finalizer)
        return nullptr;
    auto* data = new (std::nothrow) FaceData;
    if (!data)
        return nullptr;
    face->generic.data = data;
    face->generic.finalizer = DropFaceData;
    return data;
}
