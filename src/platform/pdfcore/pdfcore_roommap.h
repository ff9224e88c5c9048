#pragma once
// The room map: what the page draws around a paragraph being edited, and where in the page's
// drawing order its rewritten lines go, so that nothing that did not cover the old text covers
// them.

#include "pdfcore_rewrite.h"
#include "pdfcore_textlayout.h"

#include <vector>

namespace pdfcore {

struct TextBlock;

// Whether the changed lines are drawn where the page drew the block's first removed glyph, in its
// turn among the page's drawings: what the page drew over the old text then covers the new. The
// CTM there is undone by the text's own; its clips stay in force, so the text goes there only when
// it lies wholly inside them, and only when nothing painted after the place lands on a changed
// line without having covered the old text (a later line's ground, filled behind it alone). Else
// it is drawn after the whole content, as on a page whose clip the rewriter cannot follow (curves,
// text as a clip) or that never shows the glyph.
bool TextInPlace(const ContentPlace& place, const TextLayout& changed, const fz_matrix& toPdf);

// What else the page draws around a block being edited (page coordinates): glyphs of other text,
// painted paths and images, leaving out the block's own glyphs and whatever met the block's box as
// the page drew it (a ground behind it, a mark inside it). Text the block grows into lands on these.
struct RoomMap
{
    bool mapped = false;
    std::vector<fz_rect> others;
};
// Maps the room of the block on the page as it is drawn now. Throws EngineError.
void MapRoom(fz_context* ctx, Document* doc, int page, const TextBlock& block, RoomMap* out);
// The part of the room the laid-out lines (block frame) now cover: the union of what they land on
// (empty: nothing).
fz_rect CoveredRoom(const RoomMap& room, const TextLayout& layout, const fz_matrix& frame);

} // namespace pdfcore
