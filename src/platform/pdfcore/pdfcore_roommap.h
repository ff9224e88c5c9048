#pragma once
// The room map: what the page draws around a paragraph being edited, and where in the page's
// drawing order its rewritten lines go, so that nothing that did not cover the old text covers
// them.

#include "pdfcore_content_state.h"

namespace pdfcore {

// Whether the changed lines are drawn where the page drew the block's first removed glyph, in its
// turn among the page's drawings: what the page drew over the old text then covers the new. The
// CTM there is undone by the text's own; its clips stay in force, so the text goes there only when
// it lies wholly inside them. Else it is drawn after the whole content, as on a page whose clip
// the rewriter cannot follow (curves, text as a clip) or that never shows the glyph.
bool TextInPlace(const ContentPlace& place, const TextLayout& changed, const fz_matrix& toPdf);

} // namespace pdfcore
