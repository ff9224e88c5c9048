#pragma once
// Fonts the engine embeds for edited text hold every glyph of their font file (hundreds of KB for
// a few typed characters). A save writes them cut down to the glyphs their text uses; the open
// document keeps the whole fonts, so that later typing finds every glyph.

#include "pdfcore_internal.h"

#include <string>
#include <vector>

namespace pdfcore {

// One object the save wrote changed, with what it held before: a stream in a cut-down form, or a
// font name that carries the subset tag.
struct SubsetStream
{
    int num = 0;
    fz_buffer* original = nullptr; // kept reference (null: a name changed)
    int length1 = -1;              // the original /Length1, -1 when it had none
    pdf_obj* key = nullptr;        // the name's key (a static name object)
    std::string name;              // the name as it was
};

// Before a save: cuts every font the engine embedded (and its ToUnicode map) down to the glyphs
// the document's text draws with it, its names tagged as a subset's ("ABCDEF+Name"). Glyph
// numbers stay, so no content changes. Never throws; a font that cannot be cut down is written
// whole, under its own name.
std::vector<SubsetStream> SubsetFontsForSave(fz_context* ctx, Document* doc);
// After the save: puts back what SubsetFontsForSave changed. Never throws.
void RestoreFontsAfterSave(fz_context* ctx, Document* doc, std::vector<SubsetStream>& streams);

} // namespace pdfcore
