#pragma once
// Fonts the engine embeds for edited text hold every glyph of their font file (hundreds of KB for
// a few typed characters). A save writes them cut down to the glyphs their text uses; the open
// document keeps the whole fonts, so that later typing finds every glyph.

#include "pdfcore_internal.h"

#include <vector>

namespace pdfcore {

// One stream the save wrote in a cut-down form, with what it held before.
struct SubsetStream
{
    int num = 0;
    fz_buffer* original = nullptr; // kept reference
    int length1 = -1;              // the original /Length1, -1 when it had none
};

// Before a save: cuts every font the engine embedded (and its ToUnicode map) down to the glyphs
// the document's text draws with it. Glyph numbers stay, so no content changes. Never throws;
// a font that cannot be cut down is written whole.
std::vector<SubsetStream> SubsetFontsForSave(fz_context* ctx, Document* doc);
// After the save: puts back what SubsetFontsForSave changed. Never throws.
void RestoreFontsAfterSave(fz_context* ctx, Document* doc, std::vector<SubsetStream>& streams);

} // namespace pdfcore
