#pragma once
// Glyph names to glyph indexes, for MuPDF's loading of fonts.
//
// MuPDF maps a simple font's codes to glyphs by name: for each of the 256 codes that the encoding
// names it asks FreeType for the glyph of that name (FT_Get_Name_Index), and for a name the font
// lacks it asks again for each other spelling of the same character. FreeType answers each
// question by comparing the name with every glyph's name in turn, so loading a font of a few
// hundred glyphs takes hundreds of thousands of string comparisons. Pages of music, where each
// excerpt brings fonts of its own, spend a quarter of their drawing there. The engine library is
// linked so that those calls come here (the linker's --wrap): the first question on a face reads
// each glyph's name once into a sorted table kept with the face (FreeType's client field, freed
// with the face), and every question is answered from the table. The answer is FreeType's own:
// the first glyph bearing the name, 0 when none does. Faces of other formats, and faces with a
// name too long to read whole, are left to FreeType.

struct FT_FaceRec_;

namespace pdfcore {

// The index of the face's first glyph named name, 0 when there is none. Calls on one face must not
// overlap, as for any FreeType call on it (MuPDF makes them under its FreeType lock).
unsigned GlyphIndexByName(FT_FaceRec_* face, const char* name);

} // namespace pdfcore
