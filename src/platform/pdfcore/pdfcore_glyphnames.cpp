// Glyph names to glyph indexes, for MuPDF's loading of fonts: see the header.

#include "pdfcore_glyphnames.h"

#include "pdfcore_facedata.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// FreeType's own lookup: the linker gives it this name when it sends the engine's calls here.
extern "C" FT_UInt __real_FT_Get_Name_Index(FT_Face face, const FT_String* name);

namespace {

// A name that fills this buffer may have been cut short, so it could not be told from a longer
// one: such a face is left to FreeType.
constexpr FT_UInt kNameBuffer = 256;

// A face's glyph names, sorted, each with the first glyph that bears it.
struct NameTable : pdfcore::FacePart
{
    struct Entry
    {
        uint32_t offset; // of the name in names
        FT_UInt glyph;
    };
    std::string names; // every name, each ended by a zero
    std::vector<Entry> entries;
    bool whole = true; // false: a name did not fit the buffer

    const char* Name(const Entry& entry) const { return names.data() + entry.offset; }
};

// The formats whose glyph names FreeType searches by the same list it reads one by one.
bool NamesReadable(FT_Face face)
{
    const char* format = FT_Get_Font_Format(face);
    return format && (!std::strcmp(format, "Type 1") || !std::strcmp(format, "CFF") ||
                      !std::strcmp(format, "TrueType"));
}

// The face's table of names; null when memory ran out.
NameTable* ReadNameTable(FT_Face face)
{
    auto* table = new (std::nothrow) NameTable;
    if (!table)
        return nullptr;
    try {
        char name[kNameBuffer];
        for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
            // FreeType's search passes over glyphs without a name as well.
            if (FT_Get_Glyph_Name(face, FT_UInt(glyph), name, kNameBuffer) != 0 || !name[0])
                continue;
            const size_t length = std::strlen(name);
            if (length + 1 >= kNameBuffer) {
                table->whole = false;
                return table;
            }
            table->entries.push_back({uint32_t(table->names.size()), FT_UInt(glyph)});
            table->names.append(name, length + 1);
        }
        // Stable, so that of glyphs sharing a name the first stays first, as FreeType finds it.
        std::stable_sort(table->entries.begin(), table->entries.end(),
                         [table](const NameTable::Entry& a, const NameTable::Entry& b) {
                             return std::strcmp(table->Name(a), table->Name(b)) < 0;
                         });
    } catch (const std::bad_alloc&) {
        delete table;
        return nullptr;
    }
    return table;
}

// The face's table, read on first use; null when FreeType is to answer.
const NameTable* FaceNameTable(FT_Face face)
{
    // The client field is somebody else's, or the face is not one whose names can be listed.
    pdfcore::FaceData* data = pdfcore::GetFaceData(face);
    if (!data)
        return nullptr;
    // A font's load asks for hundreds of names: only the first finds no table yet.
    if (!data->names && NamesReadable(face))
        data->names.reset(ReadNameTable(face));
    return static_cast<const NameTable*>(data->names.get());
}

} // namespace

unsigned pdfcore::GlyphIndexByName(FT_FaceRec_* face, const char* name)
{
    // An empty name matches a glyph whose name is empty, which the table leaves out.
    if (!face || !name || !name[0] || !FT_HAS_GLYPH_NAMES(face))
        return __real_FT_Get_Name_Index(face, name);
    const NameTable* table = FaceNameTable(face);
    if (!table || !table->whole)
        return __real_FT_Get_Name_Index(face, name);
    const auto found = std::lower_bound(table->entries.begin(), table->entries.end(), name,
                                        [table](const NameTable::Entry& entry, const char* key) {
                                            return std::strcmp(table->Name(entry), key) < 0;
                                        });
    return found != table->entries.end() && !std::strcmp(table->Name(*found), name) ? found->glyph : 0;
}

// Every call of FT_Get_Name_Index in the engine library, MuPDF's included, arrives here.
extern "C" __attribute__((visibility("hidden"))) FT_UInt __wrap_FT_Get_Name_Index(FT_Face face,
                                                                                  const FT_String* name)
{
    return pdfcore::GlyphIndexByName(face, name);
}
