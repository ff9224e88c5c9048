// The room map: where a rewritten paragraph's lines go among what else the page draws.

#include "pdfcore_roommap.h"

#include "pdfcore_content_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace pdfcore;

// Whether something the page paints after the place lands on a changed line without having
// covered any of the text that was there before (a ground the page fills behind a later line of
// the paragraph, which the line re-set now reaches): drawn in place, the line would be hidden.
bool CoveredByOtherPaint(const ContentPlace& place, const TextLayout& changed, const fz_matrix& toPdf)
{
    for (size_t k = 0; k < place.later.size(); ++k) {
        const fz_rect& area = place.later[k];
        bool lands = false;
        for (const LaidLine& line : changed.lines) {
            if (line.xs.empty())
                continue;
            // The body of the line's letters, a little inside its box: a ground that only meets
            // its edge (the next line's, set close) hides nothing of it.
            const float inset = 0.2f * (line.ascent + line.descent);
            const fz_rect body =
                fz_transform_rect(fz_make_rect(line.xs.front(), line.baseline - line.ascent + inset,
                                               line.xs.back(), line.baseline + line.descent - inset),
                                  toPdf);
            if (!fz_is_empty_rect(fz_intersect_rect(body, area))) {
                lands = true;
                break;
            }
        }
        if (!lands)
            continue;
        bool coveredOld = false;
        const size_t before = std::min(place.counted.size(), size_t(std::max(0, place.laterAt[k])));
        for (size_t i = 0; i < before && !coveredOld; ++i)
            coveredOld = fz_is_point_inside_rect(place.counted[i], area);
        if (!coveredOld)
            return true;
    }
    return false;
}

// A device that notes the box of everything the page draws.
struct RoomDevice
{
    fz_device super;
    const TextBlock* block;
    std::vector<fz_rect>* out;
    bool failed;
};

void Note(RoomDevice* dev, fz_rect r)
{
    if (fz_is_empty_rect(r) || fz_is_infinite_rect(r))
        return;
    try {
        dev->out->push_back(r);
    } catch (...) {
        dev->failed = true;
    }
}

// Whether a glyph drawn at the origin (page coordinates) is one of the block's own.
bool BlockGlyph(const TextBlock& block, fz_point origin)
{
    constexpr float kTolerance = 0.25f;
    auto it = std::lower_bound(block.glyphs.begin(), block.glyphs.end(), origin.x - kTolerance,
                               [](const GlyphMark& g, float x) { return g.x < x; });
    for (; it != block.glyphs.end() && it->x <= origin.x + kTolerance; ++it)
        if (std::fabs(it->y - origin.y) <= kTolerance)
            return true;
    return false;
}

void RoomText(fz_context* ctx, fz_device* d, const fz_text* text, fz_matrix ctm)
{
    auto* dev = reinterpret_cast<RoomDevice*>(d);
    for (const fz_text_span* span = text->head; span; span = span->next)
        for (int i = 0; i < span->len; ++i) {
            const fz_text_item& item = span->items[i];
            if (item.gid < 0)
                continue;
            fz_matrix trm = span->trm;
            trm.e = item.x;
            trm.f = item.y;
            trm = fz_concat(trm, ctm);
            if (BlockGlyph(*dev->block, fz_make_point(trm.e, trm.f)))
                continue;
            Note(dev, fz_bound_glyph(ctx, span->font, item.gid, trm));
        }
}

void RoomFillText(fz_context* ctx, fz_device* d, const fz_text* text, fz_matrix ctm, fz_colorspace*,
                  const float*, float, fz_color_params)
{
    RoomText(ctx, d, text, ctm);
}

void RoomStrokeText(fz_context* ctx, fz_device* d, const fz_text* text, const fz_stroke_state*, fz_matrix ctm,
                    fz_colorspace*, const float*, float, fz_color_params)
{
    RoomText(ctx, d, text, ctm);
}

void RoomFillPath(fz_context* ctx, fz_device* d, const fz_path* path, int, fz_matrix ctm, fz_colorspace*,
                  const float*, float, fz_color_params)
{
    Note(reinterpret_cast<RoomDevice*>(d), fz_bound_path(ctx, path, nullptr, ctm));
}

void RoomStrokePath(fz_context* ctx, fz_device* d, const fz_path* path, const fz_stroke_state* stroke,
                    fz_matrix ctm, fz_colorspace*, const float*, float, fz_color_params)
{
    Note(reinterpret_cast<RoomDevice*>(d), fz_bound_path(ctx, path, stroke, ctm));
}

void RoomImage(fz_context*, fz_device* d, fz_image*, fz_matrix ctm, float, fz_color_params)
{
    Note(reinterpret_cast<RoomDevice*>(d), fz_transform_rect(fz_unit_rect, ctm));
}

void RoomImageMask(fz_context*, fz_device* d, fz_image*, fz_matrix ctm, fz_colorspace*, const float*, float,
                   fz_color_params)
{
    Note(reinterpret_cast<RoomDevice*>(d), fz_transform_rect(fz_unit_rect, ctm));
}

// The body of a laid-out line in page coordinates, a little inside its box: what only meets its
// edge (the line above or below, set close) does not land on it.
fz_rect LineBody(const LaidLine& line, const fz_matrix& frame)
{
    const float inset = 0.2f * (line.ascent + line.descent);
    float x1 = line.xs.back() + line.hyphen;
    if (!line.drawnAt.empty())
        x1 = std::max(x1, line.drawnAt.back());
    return fz_transform_rect(fz_make_rect(line.xs.front(), line.baseline - line.ascent + inset, x1,
                                          line.baseline + line.descent - inset),
                             frame);
}

} // namespace

namespace pdfcore {

void MapRoom(fz_context* ctx, Document* doc, int page, const TextBlock& block, RoomMap* out)
{
    std::vector<fz_rect> drawn;
    bool failed = false;
    Mu(ctx, [&] {
        RoomDevice* dev = fz_new_derived_device(ctx, RoomDevice);
        dev->block = &block;
        dev->out = &drawn;
        dev->failed = false;
        dev->super.fill_text = RoomFillText;
        dev->super.stroke_text = RoomStrokeText;
        dev->super.fill_path = RoomFillPath;
        dev->super.stroke_path = RoomStrokePath;
        dev->super.fill_image = RoomImage;
        dev->super.fill_image_mask = RoomImageMask;
        fz_try(ctx)
        {
            fz_run_page_contents(ctx, LoadPage(ctx, doc, page), &dev->super, fz_identity, nullptr);
            fz_close_device(ctx, &dev->super);
            failed = dev->failed;
        }
        fz_always(ctx) fz_drop_device(ctx, &dev->super);
        fz_catch(ctx) fz_rethrow(ctx);
    });
    out->others.clear();
    out->mapped = !failed;
    if (failed)
        return;
    // What met the block as the page drew it stays out of the map: the text was over it already.
    const fz_rect inside = fz_expand_rect(block.rect, -1);
    for (const fz_rect& r : drawn)
        if (fz_is_empty_rect(fz_intersect_rect(r, inside)))
            out->others.push_back(r);
}

fz_rect CoveredRoom(const RoomMap& room, const TextLayout& layout, const fz_matrix& frame)
{
    fz_rect covered = fz_empty_rect;
    for (const LaidLine& line : layout.lines) {
        if (line.xs.empty() || line.end <= line.start)
            continue;
        const fz_rect body = LineBody(line, frame);
        for (const fz_rect& r : room.others)
            if (!fz_is_empty_rect(fz_intersect_rect(body, r)))
                covered = fz_union_rect(covered, r);
    }
    return covered;
}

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
    if (CoveredByOtherPaint(place, changed, toPdf))
        return false;
    // A point around it: glyphs may reach a little past their line's box.
    box = fz_expand_rect(box, 1);
    return InsideClips(place, fz_transform_quad(fz_quad_from_rect(box), toPdf));
}

} // namespace pdfcore
