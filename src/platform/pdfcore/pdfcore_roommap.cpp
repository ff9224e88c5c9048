// The room map: where a rewritten paragraph's lines go among what else the page draws.

#include "pdfcore_roommap.h"

#include <algorithm>
#include <cmath>

namespace pdfcore {

bool TextInPlace(const ContentPlace& place, const TextLayout& changed, const fz_matrix& toPdf)
{
    const fz_matrix& m = place.ctm;
    if (!place.found || !(std::fabs(m.a * m.d - m.b * m.c) > 1e-9f))
        return false;
    fz_rect box = fz_empty_rect;
    for (const LaidLine& line : changed.lines) {
        float low = 0, high = 0;
        for (float rise : line.rises) {
            low = std::min(low, rise);
            high = std::max(high, rise);
        }
        const float x0 =
            std::min(line.xs.front(), line.drawnAt.empty() ? line.xs.front() : line.drawnAt.front());
        const float x1 = std::max(line.xs.back() + line.hyphen,
                                  line.drawnAt.empty() ? line.xs.back() : line.drawnAt.back());
        box = fz_union_rect(box, fz_make_rect(x0, line.baseline + low - line.ascent, x1,
                                              line.baseline + high + line.descent));
    }
    if (fz_is_empty_rect(box))
        return true;
    // A point around it: glyphs may reach a little past their line's box.
    box = fz_expand_rect(box, 1);
    return InsideClips(place, fz_transform_quad(fz_quad_from_rect(box), toPdf));
}

} // namespace pdfcore
