#pragma once
// Embedding a TrueType font for edited text block content, so that a keystroke pays only for what
// it writes. The font file goes in whole (a save cuts it down to the glyphs in use), but its widths
// and its ToUnicode map hold only the glyphs written so far: MuPDF's own embedding lists every
// glyph of the font (milliseconds for a font of thousands of glyphs, on the keystroke that first
// needs the font). A keystroke that writes a glyph not listed yet adds its width and map entry.
// The font's glyph list lives in the font dictionary itself ("OxGlyphs": glyph and character
// pairs), so undo and redo keep the widths, the map and the list in step.

#include "pdfcore_internal.h"

#include <vector>

namespace pdfcore {

// A glyph of a font with the character it shows.
struct GlyphChar
{
    int gid;
    int code;
};

// Appends a ToUnicode map of the pairs (glyphs below 65536, each glyph once) to buf, in blocks
// of at most 100 entries; characters outside the basic plane as surrogate pairs. Throws (MuPDF).
void AppendToUnicodeMap(fz_context* ctx, fz_buffer* buf, const GlyphChar* pairs, size_t count);

// The engine's Type0 font object for the TrueType font (a new reference), made on first use in
// the document and brought up to date with the glyphs; null when the font is not TrueType (the
// caller embeds it the usual way). Throws (MuPDF errors as EngineError).
pdf_obj* GlyphListFont(fz_context* ctx, Document* doc, fz_font* font, const std::vector<GlyphChar>& glyphs);

} // namespace pdfcore
