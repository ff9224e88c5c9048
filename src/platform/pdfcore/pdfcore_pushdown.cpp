// Room for a growing paragraph: the content under it moved down in its column.
//
// The content is walked twice by one processor: once into MuPDF's own run processor, which draws
// into a device that notes the box of every drawing operator (a path, a text object, an image, a
// shading, a form), and once into the writer, which moves what the plan asks for. A path keeps
// its points above the cut and has those below moved (a rule crossing the gap is lengthened, one
// below it moves whole); a text object moves by its text matrix, an image, shading or form by a
// cm of its own, so that no graphics state the page sets up changes.

#include "pdfcore_pushdown.h"
#include "pdfcore_forward.h"

#include "pdfcore_pages_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pdfcore {

namespace {

// The place marker written into the content for the walk that moves it.
const char* const kPlaceTag = "KvTextPlace";

bool Overlaps(const fz_rect& box, float x0, float x1)
{
    return box.x1 > x0 && box.x0 < x1;
}

struct Walk
{
    pdf_processor* out = nullptr;
    std::vector<DrawnItem>* items = nullptr; // read: filled; write: the plan's
    const PushDown* push = nullptr;          // write: the move
    fz_matrix pageCtm = fz_identity;
    fz_matrix ctm = fz_identity;
    std::vector<fz_matrix> stack;
    int next = 0;     // items met so far
    int current = -1; // the item the device's calls belong to
    int pathItem = -1;
    bool pathOpen = false;
    bool pendingClip = false;
    bool textMoves = false;  // the text object being walked moves
    bool textPlaced = false; // and its text matrix is set
    fz_point shift{0, 0};    // the move in the current user space
    fz_buffer* sink = nullptr;
    size_t* placeOffset = nullptr;
    bool failed = false;
};

struct WalkProc
{
    pdf_processor super;
    Walk* walk;
};

Walk* WalkOf(pdf_processor* p)
{
    return reinterpret_cast<WalkProc*>(p)->walk;
}

// The next item of the walk (read: a new one of the kind).
int NextItem(Walk* w, DrawnItem::Kind kind)
{
    const int index = w->next++;
    if (!w->push) {
        try {
            DrawnItem item;
            item.kind = kind;
            w->items->push_back(item);
        } catch (...) {
            w->failed = true;
        }
    }
    return index;
}

const DrawnItem* ItemAt(const Walk* w, int index)
{
    return index >= 0 && size_t(index) < w->items->size() ? &(*w->items)[size_t(index)] : nullptr;
}

// The move in the current user space that moves the page down by the push.
fz_point UserShift(const Walk* w)
{
    const fz_matrix m = fz_invert_matrix(fz_concat(w->ctm, w->pageCtm));
    return fz_transform_vector(fz_make_point(0, w->push->dy), m);
}

// Whether the item moves whole (write walk).
bool MovesWhole(const Walk* w, int index)
{
    const DrawnItem* item = ItemAt(w, index);
    return w->push && item && !fz_is_empty_rect(item->box) && Overlaps(item->box, w->push->x0, w->push->x1) &&
           item->box.y0 >= w->push->cut;
}

// Whether the points of the path being built that lie below the cut move (write walk).
bool PathMoves(const Walk* w)
{
    const DrawnItem* item = ItemAt(w, w->pathItem);
    return w->push && item && !fz_is_empty_rect(item->box) && Overlaps(item->box, w->push->x0, w->push->x1) &&
           item->box.y1 > w->push->cut;
}

fz_point MovedPoint(const Walk* w, float x, float y)
{
    if (!PathMoves(w))
        return fz_make_point(x, y);
    const fz_point page = fz_transform_point(fz_make_point(x, y), fz_concat(w->ctm, w->pageCtm));
    if (page.y <= w->push->cut)
        return fz_make_point(x, y);
    const fz_point d = UserShift(w);
    return fz_make_point(x + d.x, y + d.y);
}

void StartPath(Walk* w)
{
    if (!w->pathOpen) {
        w->pathItem = NextItem(w, DrawnItem::Path);
        w->pathOpen = true;
    }
}

// ---- Forwarding ---------------------------------------------------------------------------------

// The processor the walk passes the page's operators on to.
pdf_processor* WalkOut(fz_context*, pdf_processor* p)
{
    return WalkOf(p)->out;
}

// The graphics state the walk follows.

void Op_q(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    try {
        w->stack.push_back(w->ctm);
    } catch (...) {
        w->failed = true;
    }
    if (w->out->op_q)
        w->out->op_q(ctx, w->out);
}

void Op_Q(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    if (!w->stack.empty()) {
        w->ctm = w->stack.back();
        w->stack.pop_back();
    }
    if (w->out->op_Q)
        w->out->op_Q(ctx, w->out);
}

void Op_cm(fz_context* ctx, pdf_processor* p, float a, float b, float c, float d, float e, float f)
{
    Walk* w = WalkOf(p);
    w->ctm = fz_concat(fz_make_matrix(a, b, c, d, e, f), w->ctm);
    if (w->out->op_cm)
        w->out->op_cm(ctx, w->out, a, b, c, d, e, f);
}

void Op_MP(fz_context* ctx, pdf_processor* p, const char* tag)
{
    Walk* w = WalkOf(p);
    if (w->placeOffset && tag && !strcmp(tag, kPlaceTag)) {
        *w->placeOffset = fz_buffer_storage(ctx, w->sink, nullptr);
        return;
    }
    if (w->out->op_MP)
        w->out->op_MP(ctx, w->out, tag);
}

// Paths: each point below the cut of a path in the column moves.

void Op_m(fz_context* ctx, pdf_processor* p, float x, float y)
{
    Walk* w = WalkOf(p);
    StartPath(w);
    const fz_point a = MovedPoint(w, x, y);
    if (w->out->op_m)
        w->out->op_m(ctx, w->out, a.x, a.y);
}

void Op_l(fz_context* ctx, pdf_processor* p, float x, float y)
{
    Walk* w = WalkOf(p);
    StartPath(w);
    const fz_point a = MovedPoint(w, x, y);
    if (w->out->op_l)
        w->out->op_l(ctx, w->out, a.x, a.y);
}

void Op_c(fz_context* ctx, pdf_processor* p, float x1, float y1, float x2, float y2, float x3, float y3)
{
    Walk* w = WalkOf(p);
    StartPath(w);
    const fz_point a = MovedPoint(w, x1, y1), b = MovedPoint(w, x2, y2), c = MovedPoint(w, x3, y3);
    if (w->out->op_c)
        w->out->op_c(ctx, w->out, a.x, a.y, b.x, b.y, c.x, c.y);
}

void Op_v(fz_context* ctx, pdf_processor* p, float x2, float y2, float x3, float y3)
{
    Walk* w = WalkOf(p);
    StartPath(w);
    const fz_point b = MovedPoint(w, x2, y2), c = MovedPoint(w, x3, y3);
    if (w->out->op_v)
        w->out->op_v(ctx, w->out, b.x, b.y, c.x, c.y);
}

void Op_y(fz_context* ctx, pdf_processor* p, float x1, float y1, float x3, float y3)
{
    Walk* w = WalkOf(p);
    StartPath(w);
    const fz_point a = MovedPoint(w, x1, y1), c = MovedPoint(w, x3, y3);
    if (w->out->op_y)
        w->out->op_y(ctx, w->out, a.x, a.y, c.x, c.y);
}

void Op_re(fz_context* ctx, pdf_processor* p, float x, float y, float wd, float ht)
{
    Walk* w = WalkOf(p);
    StartPath(w);
    const fz_point corners[4] = {MovedPoint(w, x, y), MovedPoint(w, x + wd, y), MovedPoint(w, x + wd, y + ht),
                                 MovedPoint(w, x, y + ht)};
    const fz_point d{corners[0].x - x, corners[0].y - y};
    const bool whole = corners[2].x - (x + wd) == d.x && corners[2].y - (y + ht) == d.y &&
                       corners[1].y - y == d.y && corners[3].y - (y + ht) == d.y;
    if (whole) {
        if (w->out->op_re)
            w->out->op_re(ctx, w->out, x + d.x, y + d.y, wd, ht);
        return;
    }
    // The rectangle crosses the cut: its lower side moves, its upper side stays.
    if (w->out->op_m)
        w->out->op_m(ctx, w->out, corners[0].x, corners[0].y);
    for (int i = 1; i < 4; ++i)
        if (w->out->op_l)
            w->out->op_l(ctx, w->out, corners[i].x, corners[i].y);
    if (w->out->op_h)
        w->out->op_h(ctx, w->out);
}

void Op_W(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    w->pendingClip = true;
    if (w->out->op_W)
        w->out->op_W(ctx, w->out);
}

void Op_Wstar(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    w->pendingClip = true;
    if (w->out->op_Wstar)
        w->out->op_Wstar(ctx, w->out);
}

// A painting operator ends the path; the device's calls it makes go to the path's item.
using PaintOp = void (*)(fz_context*, pdf_processor*);
template <PaintOp pdf_processor::*Op> void Paint(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    StartPath(w);
    if (!w->push && Op == &pdf_processor::op_n && w->pendingClip && size_t(w->pathItem) < w->items->size())
        (*w->items)[size_t(w->pathItem)].kind = DrawnItem::Clip;
    w->current = w->pathItem;
    if (w->out->*Op)
        (w->out->*Op)(ctx, w->out);
    w->current = -1;
    w->pathOpen = false;
    w->pendingClip = false;
}

// Text objects move by their text matrix.

void Op_BT(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    const int item = NextItem(w, DrawnItem::Text);
    w->current = item;
    w->textMoves = MovesWhole(w, item);
    w->textPlaced = false;
    if (w->textMoves)
        w->shift = UserShift(w);
    if (w->out->op_BT)
        w->out->op_BT(ctx, w->out);
}

void Op_ET(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    if (w->out->op_ET)
        w->out->op_ET(ctx, w->out);
    w->current = -1;
    w->textMoves = false;
}

void Op_Tm(fz_context* ctx, pdf_processor* p, float a, float b, float c, float d, float e, float f)
{
    Walk* w = WalkOf(p);
    if (w->textMoves) {
        e += w->shift.x;
        f += w->shift.y;
        w->textPlaced = true;
    }
    if (w->out->op_Tm)
        w->out->op_Tm(ctx, w->out, a, b, c, d, e, f);
}

// Before the first operator that places or shows text relative to the start of a moving text
// object, its start moves.
void PlaceMovedText(fz_context* ctx, Walk* w)
{
    if (!w->textMoves || w->textPlaced)
        return;
    w->textPlaced = true;
    if (w->out->op_Tm)
        w->out->op_Tm(ctx, w->out, 1, 0, 0, 1, w->shift.x, w->shift.y);
}

void Op_Td(fz_context* ctx, pdf_processor* p, float tx, float ty)
{
    Walk* w = WalkOf(p);
    PlaceMovedText(ctx, w);
    if (w->out->op_Td)
        w->out->op_Td(ctx, w->out, tx, ty);
}

void Op_TD(fz_context* ctx, pdf_processor* p, float tx, float ty)
{
    Walk* w = WalkOf(p);
    PlaceMovedText(ctx, w);
    if (w->out->op_TD)
        w->out->op_TD(ctx, w->out, tx, ty);
}

void Op_Tstar(fz_context* ctx, pdf_processor* p)
{
    Walk* w = WalkOf(p);
    PlaceMovedText(ctx, w);
    if (w->out->op_Tstar)
        w->out->op_Tstar(ctx, w->out);
}

void Op_TJ(fz_context* ctx, pdf_processor* p, pdf_obj* array)
{
    Walk* w = WalkOf(p);
    PlaceMovedText(ctx, w);
    if (w->out->op_TJ)
        w->out->op_TJ(ctx, w->out, array);
}

void Op_Tj(fz_context* ctx, pdf_processor* p, char* str, size_t len)
{
    Walk* w = WalkOf(p);
    PlaceMovedText(ctx, w);
    if (w->out->op_Tj)
        w->out->op_Tj(ctx, w->out, str, len);
}

void Op_squote(fz_context* ctx, pdf_processor* p, char* str, size_t len)
{
    Walk* w = WalkOf(p);
    PlaceMovedText(ctx, w);
    if (w->out->op_squote)
        w->out->op_squote(ctx, w->out, str, len);
}

void Op_dquote(fz_context* ctx, pdf_processor* p, float aw, float ac, char* str, size_t len)
{
    Walk* w = WalkOf(p);
    PlaceMovedText(ctx, w);
    if (w->out->op_dquote)
        w->out->op_dquote(ctx, w->out, aw, ac, str, len);
}

// Images, shadings and forms move by a cm of their own.
template <class Fn> void Other(fz_context* ctx, Walk* w, Fn&& forward)
{
    const int item = NextItem(w, DrawnItem::Other);
    w->current = item;
    const bool moves = MovesWhole(w, item);
    if (moves) {
        const fz_point d = UserShift(w);
        if (w->out->op_q)
            w->out->op_q(ctx, w->out);
        if (w->out->op_cm)
            w->out->op_cm(ctx, w->out, 1, 0, 0, 1, d.x, d.y);
    }
    forward();
    if (moves && w->out->op_Q)
        w->out->op_Q(ctx, w->out);
    w->current = -1;
}

void Op_BI(fz_context* ctx, pdf_processor* p, fz_image* image, const char* cs)
{
    Walk* w = WalkOf(p);
    Other(ctx, w, [&] {
        if (w->out->op_BI)
            w->out->op_BI(ctx, w->out, image, cs);
    });
}

void Op_sh(fz_context* ctx, pdf_processor* p, const char* name, fz_shade* shade)
{
    Walk* w = WalkOf(p);
    Other(ctx, w, [&] {
        if (w->out->op_sh)
            w->out->op_sh(ctx, w->out, name, shade);
    });
}

void Op_Do_image(fz_context* ctx, pdf_processor* p, const char* name, fz_image* image)
{
    Walk* w = WalkOf(p);
    Other(ctx, w, [&] {
        if (w->out->op_Do_image)
            w->out->op_Do_image(ctx, w->out, name, image);
    });
}

void Op_Do_form(fz_context* ctx, pdf_processor* p, const char* name, pdf_obj* form, pdf_obj* res)
{
    Walk* w = WalkOf(p);
    Other(ctx, w, [&] {
        if (w->out->op_Do_form)
            w->out->op_Do_form(ctx, w->out, name, form, res);
    });
}

pdf_processor* NewWalkProcessor(fz_context* ctx, Walk* walk)
{
    auto* proc = static_cast<WalkProc*>(pdf_new_processor(ctx, sizeof(WalkProc)));
    proc->walk = walk;
    PassOnEveryOperator<WalkOut>(&proc->super);
    proc->super.op_q = Op_q;
    proc->super.op_Q = Op_Q;
    proc->super.op_cm = Op_cm;
    proc->super.op_m = Op_m;
    proc->super.op_l = Op_l;
    proc->super.op_c = Op_c;
    proc->super.op_v = Op_v;
    proc->super.op_y = Op_y;
    proc->super.op_re = Op_re;
    proc->super.op_S = Paint<&pdf_processor::op_S>;
    proc->super.op_s = Paint<&pdf_processor::op_s>;
    proc->super.op_F = Paint<&pdf_processor::op_F>;
    proc->super.op_f = Paint<&pdf_processor::op_f>;
    proc->super.op_fstar = Paint<&pdf_processor::op_fstar>;
    proc->super.op_B = Paint<&pdf_processor::op_B>;
    proc->super.op_Bstar = Paint<&pdf_processor::op_Bstar>;
    proc->super.op_b = Paint<&pdf_processor::op_b>;
    proc->super.op_bstar = Paint<&pdf_processor::op_bstar>;
    proc->super.op_n = Paint<&pdf_processor::op_n>;
    proc->super.op_W = Op_W;
    proc->super.op_Wstar = Op_Wstar;
    proc->super.op_BT = Op_BT;
    proc->super.op_ET = Op_ET;
    proc->super.op_Td = Op_Td;
    proc->super.op_TD = Op_TD;
    proc->super.op_Tm = Op_Tm;
    proc->super.op_Tstar = Op_Tstar;
    proc->super.op_TJ = Op_TJ;
    proc->super.op_Tj = Op_Tj;
    proc->super.op_squote = Op_squote;
    proc->super.op_dquote = Op_dquote;
    proc->super.op_BI = Op_BI;
    proc->super.op_sh = Op_sh;
    proc->super.op_Do_image = Op_Do_image;
    proc->super.op_Do_form = Op_Do_form;
    proc->super.op_MP = Op_MP;
    return &proc->super;
}

// ---- The device of the read walk: the box of each item ------------------------------------------

struct ItemDevice
{
    fz_device super;
    Walk* walk;
};

void Note(fz_device* d, fz_rect box, bool textClip = false)
{
    Walk* w = reinterpret_cast<ItemDevice*>(d)->walk;
    if (w->current < 0 || size_t(w->current) >= w->items->size() || fz_is_infinite_rect(box))
        return;
    DrawnItem& item = (*w->items)[size_t(w->current)];
    item.box = fz_union_rect(item.box, box);
    item.textClip = item.textClip || textClip;
}

void DevFillPath(fz_context* ctx, fz_device* d, const fz_path* path, int, fz_matrix ctm, fz_colorspace*,
                 const float*, float, fz_color_params)
{
    Note(d, fz_bound_path(ctx, path, nullptr, ctm));
}

void DevStrokePath(fz_context* ctx, fz_device* d, const fz_path* path, const fz_stroke_state* stroke,
                   fz_matrix ctm, fz_colorspace*, const float*, float, fz_color_params)
{
    Note(d, fz_bound_path(ctx, path, stroke, ctm));
}

void DevClipPath(fz_context* ctx, fz_device* d, const fz_path* path, int, fz_matrix ctm, fz_rect)
{
    Note(d, fz_bound_path(ctx, path, nullptr, ctm));
}

void DevClipStrokePath(fz_context* ctx, fz_device* d, const fz_path* path, const fz_stroke_state* stroke,
                       fz_matrix ctm, fz_rect)
{
    Note(d, fz_bound_path(ctx, path, stroke, ctm));
}

void DevFillText(fz_context* ctx, fz_device* d, const fz_text* text, fz_matrix ctm, fz_colorspace*,
                 const float*, float, fz_color_params)
{
    Note(d, fz_bound_text(ctx, text, nullptr, ctm));
}

void DevStrokeText(fz_context* ctx, fz_device* d, const fz_text* text, const fz_stroke_state* stroke,
                   fz_matrix ctm, fz_colorspace*, const float*, float, fz_color_params)
{
    Note(d, fz_bound_text(ctx, text, stroke, ctm));
}

void DevClipText(fz_context* ctx, fz_device* d, const fz_text* text, fz_matrix ctm, fz_rect)
{
    Note(d, fz_bound_text(ctx, text, nullptr, ctm), true);
}

void DevClipStrokeText(fz_context* ctx, fz_device* d, const fz_text* text, const fz_stroke_state* stroke,
                       fz_matrix ctm, fz_rect)
{
    Note(d, fz_bound_text(ctx, text, stroke, ctm), true);
}

void DevIgnoreText(fz_context* ctx, fz_device* d, const fz_text* text, fz_matrix ctm)
{
    Note(d, fz_bound_text(ctx, text, nullptr, ctm));
}

void DevFillShade(fz_context* ctx, fz_device* d, fz_shade* shade, fz_matrix ctm, float, fz_color_params)
{
    Note(d, fz_bound_shade(ctx, shade, ctm));
}

void DevFillImage(fz_context*, fz_device* d, fz_image*, fz_matrix ctm, float, fz_color_params)
{
    Note(d, fz_transform_rect(fz_unit_rect, ctm));
}

void DevFillImageMask(fz_context*, fz_device* d, fz_image*, fz_matrix ctm, fz_colorspace*, const float*,
                      float, fz_color_params)
{
    Note(d, fz_transform_rect(fz_unit_rect, ctm));
}

void DevClipImageMask(fz_context*, fz_device* d, fz_image*, fz_matrix ctm, fz_rect)
{
    Note(d, fz_transform_rect(fz_unit_rect, ctm));
}

// An annotation of the page, at its own place (before any move of the session).
struct AnnotPlace
{
    fz_rect box = fz_empty_rect; // page coordinates
    float dy = 0;                // how far the session moved it
    bool widget = false;
    bool popup = false;
    int parent = -1; // a pop-up's comment (index)
};

enum class AnnotFate
{
    Stays,
    Moves,
    Blocks,
};

float MovedBy(const std::vector<MovedAnnot>& moved, int index)
{
    for (const MovedAnnot& m : moved)
        if (m.index == index)
            return m.dy;
    return 0;
}

// The page's annotations at their own places. Throws.
std::vector<AnnotPlace> ReadAnnotPlaces(fz_context* ctx, pdf_obj* page, const fz_matrix& pageCtm,
                                        const std::vector<MovedAnnot>& moved)
{
    int count = 0;
    Mu(ctx, [&] { count = pdf_array_len(ctx, pdf_dict_get(ctx, page, PDF_NAME(Annots))); });
    std::vector<AnnotPlace> places(size_t(std::max(count, 0)));
    Mu(ctx, [&] {
        pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        for (int i = 0; i < count; ++i) {
            pdf_obj* annot = pdf_resolve_indirect(ctx, pdf_array_get(ctx, annots, i));
            AnnotPlace& place = places[size_t(i)];
            if (!pdf_is_dict(ctx, annot))
                continue;
            pdf_obj* subtype = pdf_dict_get(ctx, annot, PDF_NAME(Subtype));
            place.widget = pdf_name_eq(ctx, subtype, PDF_NAME(Widget));
            place.popup = pdf_name_eq(ctx, subtype, PDF_NAME(Popup));
            if (place.popup) {
                pdf_obj* parent = pdf_resolve_indirect(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Parent)));
                for (int k = 0; parent && k < count; ++k)
                    if (pdf_resolve_indirect(ctx, pdf_array_get(ctx, annots, k)) == parent)
                        place.parent = k;
            }
            pdf_obj* rect = pdf_dict_get(ctx, annot, PDF_NAME(Rect));
            if (!pdf_is_array(ctx, rect))
                continue;
            place.box = fz_transform_rect(pdf_to_rect(ctx, rect), pageCtm);
        }
    });
    for (int i = 0; i < count; ++i) {
        AnnotPlace& place = places[size_t(i)];
        place.dy = MovedBy(moved, i);
        place.box.y0 -= place.dy;
        place.box.y1 -= place.dy;
    }
    return places;
}

// What the push does to an annotation at its own place. A pop-up is hidden until opened and goes
// with its comment, so its own place never blocks.
AnnotFate FateOf(const PushDown& push, const std::vector<AnnotPlace>& places, size_t index)
{
    const AnnotPlace& place = places[index];
    if (place.popup)
        return place.parent >= 0 && size_t(place.parent) < places.size() &&
                       !places[size_t(place.parent)].popup &&
                       FateOf(push, places, size_t(place.parent)) == AnnotFate::Moves
                   ? AnnotFate::Moves
                   : AnnotFate::Stays;
    const fz_rect& r = place.box;
    if (!push.on || !(r.x0 <= r.x1 && r.y0 <= r.y1))
        return AnnotFate::Stays;
    const bool inColumn = r.x0 == r.x1 ? r.x0 >= push.x0 && r.x0 <= push.x1 : Overlaps(r, push.x0, push.x1);
    if (!inColumn || r.y1 <= push.cut)
        return AnnotFate::Stays;
    if (place.widget || r.y0 < push.cut)
        return AnnotFate::Blocks;
    return AnnotFate::Moves;
}

} // namespace

bool AnnotsAllowPush(fz_context* ctx, pdf_obj* page, const fz_matrix& pageCtm, const PushDown& push,
                     const std::vector<MovedAnnot>& moved)
{
    if (!push.on)
        return true;
    const std::vector<AnnotPlace> places = ReadAnnotPlaces(ctx, page, pageCtm, moved);
    for (size_t i = 0; i < places.size(); ++i)
        if (FateOf(push, places, i) == AnnotFate::Blocks)
            return false;
    return true;
}

void PushAnnotsDown(fz_context* ctx, pdf_obj* page, const fz_matrix& pageCtm, const PushDown& push,
                    std::vector<MovedAnnot>* moved)
{
    const std::vector<AnnotPlace> places = ReadAnnotPlaces(ctx, page, pageCtm, *moved);
    std::vector<MovedAnnot> now;
    std::vector<fz_matrix> shifts(places.size(), fz_identity);
    std::vector<char> change(places.size(), 0);
    const fz_matrix toPdf = fz_invert_matrix(pageCtm);
    for (size_t i = 0; i < places.size(); ++i) {
        const float dy = FateOf(push, places, i) == AnnotFate::Moves ? push.dy : 0.f;
        if (dy != 0)
            now.push_back(MovedAnnot{int(i), dy});
        if (dy == places[i].dy)
            continue;
        const fz_point d = fz_transform_vector(fz_make_point(0, dy - places[i].dy), toPdf);
        shifts[i] = fz_translate(d.x, d.y);
        change[i] = 1;
    }
    Mu(ctx, [&] {
        pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        for (size_t i = 0; i < places.size(); ++i)
            if (change[i])
                pdfcore_pages::TransformAnnotation(ctx, pdf_array_get(ctx, annots, int(i)), shifts[i], 1.f);
    });
    *moved = std::move(now);
}

bool SamePush(const PushDown& a, const PushDown& b)
{
    if (!a.on || !b.on)
        return a.on == b.on;
    return a.cut == b.cut && a.x0 == b.x0 && a.x1 == b.x1 && a.dy == b.dy;
}

void ReadDrawnItems(fz_context* ctx, pdf_document* doc, fz_buffer* content, pdf_obj* res,
                    const fz_matrix& pageCtm, std::vector<DrawnItem>* items)
{
    items->clear();
    Walk walk;
    walk.items = items;
    walk.pageCtm = pageCtm;
    Mu(ctx, [&] {
        ItemDevice* dev = nullptr;
        pdf_processor* run = nullptr;
        pdf_processor* proc = nullptr;
        fz_var(dev);
        fz_var(run);
        fz_var(proc);
        fz_try(ctx)
        {
            dev = fz_new_derived_device(ctx, ItemDevice);
            dev->walk = &walk;
            dev->super.fill_path = DevFillPath;
            dev->super.stroke_path = DevStrokePath;
            dev->super.clip_path = DevClipPath;
            dev->super.clip_stroke_path = DevClipStrokePath;
            dev->super.fill_text = DevFillText;
            dev->super.stroke_text = DevStrokeText;
            dev->super.clip_text = DevClipText;
            dev->super.clip_stroke_text = DevClipStrokeText;
            dev->super.ignore_text = DevIgnoreText;
            dev->super.fill_shade = DevFillShade;
            dev->super.fill_image = DevFillImage;
            dev->super.fill_image_mask = DevFillImageMask;
            dev->super.clip_image_mask = DevClipImageMask;
            // The page's own CTM: the device sees page coordinates.
            run = pdf_new_run_processor(ctx, &dev->super, pageCtm, "View", nullptr, nullptr, nullptr);
            walk.out = run;
            proc = NewWalkProcessor(ctx, &walk);
            pdf_process_glyph(ctx, proc, doc, res, content);
            pdf_close_processor(ctx, proc);
            pdf_close_processor(ctx, run);
            fz_close_device(ctx, &dev->super);
        }
        fz_always(ctx)
        {
            pdf_drop_processor(ctx, proc);
            pdf_drop_processor(ctx, run);
            fz_drop_device(ctx, &dev->super);
        }
        fz_catch(ctx) fz_rethrow(ctx);
    });
    if (walk.failed)
        throw EngineError("out of memory while reading the page content");
}

PushDown PlanPushDown(const std::vector<DrawnItem>& items, float x0, float x1, float top, float oldBottom,
                      float dy, float pageHeight)
{
    PushDown none;
    if (!(dy > 0.5f) || !(x1 > x0))
        return none;
    // The first thing the page draws under the paragraph's text, in its width.
    float firstTop = INFINITY;
    for (const DrawnItem& item : items)
        if (item.kind != DrawnItem::Clip && !fz_is_empty_rect(item.box) && Overlaps(item.box, x0, x1) &&
            item.box.y0 >= oldBottom - 0.5f)
            firstTop = std::min(firstTop, item.box.y0);
    // Nothing under it, or the gap holds the new lines: nothing moves.
    if (!std::isfinite(firstTop) || oldBottom + dy <= firstTop)
        return none;
    PushDown push;
    push.cut = std::max(oldBottom, 0.5f * (oldBottom + firstTop));
    push.dy = dy;
    // The column: the paragraph's width, widened by whatever below the cut reaches past it (a table
    // wider than its cell, a paragraph under the table), until nothing more does.
    push.x0 = x0;
    push.x1 = x1;
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawnItem& item : items)
            if (item.kind != DrawnItem::Clip && !fz_is_empty_rect(item.box) && item.box.y0 >= push.cut &&
                Overlaps(item.box, push.x0, push.x1) && (item.box.x0 < push.x0 || item.box.x1 > push.x1)) {
                push.x0 = std::min(push.x0, item.box.x0);
                push.x1 = std::max(push.x1, item.box.x1);
                grew = true;
            }
    }
    // The foot of the column: the page's margin, as wide as the top one its text leaves.
    float margin = top;
    for (const DrawnItem& item : items)
        if (item.kind == DrawnItem::Text && !fz_is_empty_rect(item.box))
            margin = std::min(margin, item.box.y0);
    const float limit = pageHeight - std::max(margin, 18.f);
    for (const DrawnItem& item : items) {
        if (fz_is_empty_rect(item.box) || !Overlaps(item.box, push.x0, push.x1) || item.box.y1 <= push.cut)
            continue;
        const bool whole = item.box.y0 >= push.cut;
        // Only paths may cross the cut (rules, grounds, clips): they are lengthened; text or a
        // picture cut in two cannot be.
        if (!whole && (item.kind == DrawnItem::Text || item.kind == DrawnItem::Other))
            return none;
        // What moves must stay above the foot (a clip or a ground of the whole page may reach it).
        const bool pageWide = item.box.y1 - item.box.y0 > 0.5f * pageHeight;
        if (item.kind != DrawnItem::Clip && !pageWide && item.box.y1 + dy > limit)
            return none;
    }
    push.on = true;
    return push;
}

fz_buffer* PushContentDown(fz_context* ctx, pdf_document* doc, fz_buffer* content, pdf_obj* res,
                           const fz_matrix& pageCtm, const std::vector<DrawnItem>& items,
                           const PushDown& push, size_t* placeOffset)
{
    std::vector<DrawnItem> plan = items;
    Walk walk;
    walk.items = &plan;
    walk.push = &push;
    walk.pageCtm = pageCtm;
    walk.placeOffset = placeOffset;
    fz_buffer* out = nullptr;
    Mu(ctx, [&] {
        fz_buffer* marked = nullptr;
        pdf_processor* writer = nullptr;
        pdf_processor* proc = nullptr;
        fz_var(marked);
        fz_var(writer);
        fz_var(proc);
        fz_try(ctx)
        {
            // The place, marked between two operators of the content.
            unsigned char* data = nullptr;
            const size_t len = fz_buffer_storage(ctx, content, &data);
            const size_t at = std::min(*placeOffset, len);
            marked = fz_new_buffer(ctx, len + 32);
            fz_append_data(ctx, marked, data, at);
            fz_append_printf(ctx, marked, "\n/%s MP\n", kPlaceTag);
            fz_append_data(ctx, marked, data + at, len - at);
            *placeOffset = len;
            out = fz_new_buffer(ctx, len + 256);
            walk.sink = out;
            writer = pdf_new_buffer_processor(ctx, out, 0);
            walk.out = writer;
            proc = NewWalkProcessor(ctx, &walk);
            pdf_process_glyph(ctx, proc, doc, res, marked);
            pdf_close_processor(ctx, proc);
            pdf_close_processor(ctx, writer);
        }
        fz_always(ctx)
        {
            pdf_drop_processor(ctx, proc);
            pdf_drop_processor(ctx, writer);
            fz_drop_buffer(ctx, marked);
        }
        fz_catch(ctx)
        {
            fz_drop_buffer(ctx, out);
            out = nullptr;
            fz_rethrow(ctx);
        }
    });
    if (walk.failed || walk.next != int(plan.size())) {
        fz_drop_buffer(ctx, out);
        throw EngineError("the page content changed while it was moved");
    }
    return out;
}

fz_rect PushedBox(const PushDown& push, fz_rect box)
{
    if (!push.on || fz_is_empty_rect(box) || !Overlaps(box, push.x0, push.x1) || box.y1 <= push.cut)
        return box;
    if (box.y0 >= push.cut)
        box.y0 += push.dy;
    box.y1 += push.dy;
    return box;
}

} // namespace pdfcore
