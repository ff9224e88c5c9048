// The forwarding content processor shared by the image and text-block families, and the rules
// every content writer follows (new stream objects, resources copied into the page, fresh names).

#include "pdfcore_rewrite.h"
#include "pdfcore_forward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pdfcore {

namespace {

struct RewriteProc
{
    pdf_processor super;
    Rewriter* rw;
};

Rewriter* RwOf(pdf_processor* p)
{
    return reinterpret_cast<RewriteProc*>(p)->rw;
}

pdf_processor* OutOf(pdf_processor* p)
{
    return RwOf(p)->out;
}

// The place is the end of the last text object before the first drawing other than text (a path
// painted, an image, a shading, a form) that comes after the trigger turned non-zero (or the
// first point after that, where the text object is gone), or the end: what covers the text is
// drawn after it, in none of the state set up for the covering, and runs of text the page draws
// one after the other stay together (a reader joins a line's words across text objects in the
// order they are drawn). A point inside a text object or a path being built is no place.
void Watch(fz_context* ctx, Rewriter* rw, bool draws = false)
{
    ContentPlace* place = rw->place;
    const bool afterText = rw->afterText;
    rw->afterText = false;
    if (!place || place->found || !place->trigger || *place->trigger == 0)
        return;
    if (!rw->inText && rw->path.rings.empty() && !rw->pendingClip && (afterText || !place->seen)) {
        try {
            place->clips.assign(rw->clips.begin(), rw->clips.begin() + ptrdiff_t(rw->state.clipCount));
        } catch (...) {
            rw->failed = true;
            return;
        }
        place->offset = fz_buffer_storage(ctx, place->sink, nullptr);
        place->ctm = rw->state.ctm;
        place->clipsKnown = rw->state.clipsKnown;
        place->seen = true;
    }
    place->found = draws && place->seen;
}

// Notes an area painted after the place (PDF default user space), cut to the clips in force.
void NoteLater(Rewriter* rw, fz_rect area)
{
    ContentPlace* place = rw->place;
    if (!place || !place->found || !place->trigger || fz_is_empty_rect(area))
        return;
    for (size_t i = 0; i < rw->state.clipCount && i < rw->clips.size(); ++i) {
        fz_rect clip = fz_empty_rect;
        for (const std::vector<fz_point>& ring : rw->clips[i].rings)
            for (const fz_point& pt : ring)
                clip = fz_include_point_in_rect(clip, pt);
        area = fz_intersect_rect(area, clip);
    }
    if (fz_is_empty_rect(area))
        return;
    try {
        place->later.push_back(area);
        place->laterAt.push_back(*place->trigger);
    } catch (...) {
        rw->failed = true;
    }
}

// The processor the rewriter passes the operators it leaves untouched on to, once it noted where
// they stand.
pdf_processor* WatchedOut(fz_context* ctx, pdf_processor* p)
{
    Watch(ctx, RwOf(p));
    return OutOf(p);
}

// Marked content, followed for the replacement text of what it holds where asked.
void PushMark(Rewriter* rw, pdf_obj* dict, fz_context* ctx)
{
    if (!rw->marks)
        return;
    try {
        rw->marks->emplace_back(rw->marksMet++, std::string());
        pdf_obj* actual = pdf_is_dict(ctx, dict) ? pdf_dict_get(ctx, dict, PDF_NAME(ActualText)) : nullptr;
        if (pdf_is_string(ctx, actual))
            rw->marks->back().second = pdf_to_text_string(ctx, actual);
    } catch (...) {
        rw->failed = true;
    }
}

void Mark_op_BMC(fz_context* ctx, pdf_processor* p, const char* tag)
{
    PushMark(RwOf(p), nullptr, ctx);
    PassOn<WatchedOut, &pdf_processor::op_BMC>::Call(ctx, p, tag);
}

void Mark_op_BDC(fz_context* ctx, pdf_processor* p, const char* tag, pdf_obj* raw, pdf_obj* cooked)
{
    PushMark(RwOf(p), pdf_is_dict(ctx, cooked) ? cooked : raw, ctx);
    PassOn<WatchedOut, &pdf_processor::op_BDC>::Call(ctx, p, tag, raw, cooked);
}

void Mark_op_EMC(fz_context* ctx, pdf_processor* p)
{
    Rewriter* rw = RwOf(p);
    if (rw->marks && !rw->marks->empty())
        rw->marks->pop_back();
    PassOn<WatchedOut, &pdf_processor::op_EMC>::Call(ctx, p);
}

// Paths, clips and text objects, followed while a place is looked for.

void AddPoint(Rewriter* rw, float x, float y, bool start)
{
    if (!rw->place)
        return;
    try {
        if (start || rw->path.rings.empty())
            rw->path.rings.emplace_back();
        rw->path.rings.back().push_back(fz_transform_point(fz_make_point(x, y), rw->state.ctm));
    } catch (...) {
        rw->failed = true;
    }
}

void AddCurve(Rewriter* rw, float x, float y)
{
    AddPoint(rw, x, y, false);
    rw->pathCurved = true;
}

void AddRect(Rewriter* rw, float x, float y, float w, float h)
{
    AddPoint(rw, x, y, true);
    AddPoint(rw, x + w, y, false);
    AddPoint(rw, x + w, y + h, false);
    AddPoint(rw, x, y + h, false);
}

// A painting operator ends the path (painting it, or only making it a clip); a clip asked for
// takes effect.
void EndPath(fz_context* ctx, Rewriter* rw, bool paints)
{
    Watch(ctx, rw, paints);
    if (paints) {
        fz_rect area = fz_empty_rect;
        for (const std::vector<fz_point>& ring : rw->path.rings)
            for (const fz_point& pt : ring)
                area = fz_include_point_in_rect(area, pt);
        NoteLater(rw, area);
    }
    if (rw->pendingClip) {
        if (rw->pathCurved) {
            rw->state.clipsKnown = false;
        } else {
            try {
                rw->clips.resize(rw->state.clipCount);
                rw->path.evenOdd = rw->pendingClip == 2;
                rw->clips.push_back(rw->path);
                rw->state.clipCount = rw->clips.size();
            } catch (...) {
                rw->failed = true;
            }
        }
    }
    rw->path.rings.clear();
    rw->pathCurved = false;
    rw->pendingClip = 0;
}

#define KV_FOLLOW(op, params, args, follow)                                                                  \
    void Follow_##op(fz_context* ctx, pdf_processor* p params)                                               \
    {                                                                                                        \
        Rewriter* rw = RwOf(p);                                                                              \
        Watch(ctx, rw);                                                                                      \
        follow;                                                                                              \
        if (rw->out && rw->out->op)                                                                          \
            rw->out->op(ctx, rw->out args);                                                                  \
    }
#define KV_P(...) , __VA_ARGS__

KV_FOLLOW(op_m, KV_P(float a, float b), KV_P(a, b), AddPoint(rw, a, b, true))
KV_FOLLOW(op_l, KV_P(float a, float b), KV_P(a, b), AddPoint(rw, a, b, false))
KV_FOLLOW(op_c, KV_P(float a, float b, float c, float d, float e, float f), KV_P(a, b, c, d, e, f),
          AddCurve(rw, e, f))
KV_FOLLOW(op_v, KV_P(float a, float b, float c, float d), KV_P(a, b, c, d), AddCurve(rw, c, d))
KV_FOLLOW(op_y, KV_P(float a, float b, float c, float d), KV_P(a, b, c, d), AddCurve(rw, c, d))
KV_FOLLOW(op_h, , , (void)0)
KV_FOLLOW(op_re, KV_P(float a, float b, float c, float d), KV_P(a, b, c, d), AddRect(rw, a, b, c, d))
KV_FOLLOW(op_W, , , rw->pendingClip = 1)
KV_FOLLOW(op_Wstar, , , rw->pendingClip = 2)
KV_FOLLOW(op_sh, KV_P(const char* a, fz_shade* b), KV_P(a, b), Watch(ctx, rw, true))
KV_FOLLOW(op_Do_form, KV_P(const char* a, pdf_obj* b, pdf_obj* c), KV_P(a, b, c), Watch(ctx, rw, true);
          NoteLater(rw, fz_transform_rect(pdf_xobject_bbox(ctx, b),
                                          fz_concat(pdf_xobject_matrix(ctx, b), rw->state.ctm))))
KV_FOLLOW(op_S, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_s, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_F, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_f, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_fstar, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_B, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_Bstar, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_b, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_bstar, , , EndPath(ctx, rw, true))
KV_FOLLOW(op_n, , , EndPath(ctx, rw, false))
KV_FOLLOW(op_ET, , , rw->inText = false; rw->afterText = true)
// Text drawn in a clipping mode adds its glyphs to the clip.
KV_FOLLOW(op_Tr, KV_P(int a), KV_P(a), rw->state.clipsKnown = rw->state.clipsKnown && a < 4)

#undef KV_FOLLOW
#undef KV_P

// Operators the rewriter follows or changes.

void Op_q(fz_context* ctx, pdf_processor* p)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    try {
        rw->stack.push_back(rw->state);
    } catch (...) {
        rw->failed = true;
    }
    if (rw->out && rw->out->op_q)
        rw->out->op_q(ctx, rw->out);
}

void Op_Q(fz_context* ctx, pdf_processor* p)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    if (!rw->stack.empty()) {
        rw->state = rw->stack.back();
        rw->stack.pop_back();
        if (rw->clips.size() > rw->state.clipCount)
            rw->clips.resize(rw->state.clipCount);
    }
    if (rw->out && rw->out->op_Q)
        rw->out->op_Q(ctx, rw->out);
}

void Op_cm(fz_context* ctx, pdf_processor* p, float a, float b, float c, float d, float e, float f)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    rw->state.ctm = fz_concat(fz_make_matrix(a, b, c, d, e, f), rw->state.ctm);
    if (rw->out && rw->out->op_cm)
        rw->out->op_cm(ctx, rw->out, a, b, c, d, e, f);
}

void Op_gs_ca(fz_context* ctx, pdf_processor* p, float alpha)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    rw->state.alpha = alpha;
    if (rw->out && rw->out->op_gs_ca)
        rw->out->op_gs_ca(ctx, rw->out, alpha);
}

// ---- Text moves ------------------------------------------------------------------------------

void NoteMove(Rewriter* rw, TextMoves::Kind kind, float a = 0, float b = 0, float c = 0, float d = 0,
              float e = 0, float f = 0)
{
    if (!rw->notedMoves)
        return;
    try {
        rw->notedMoves->moves.push_back(TextMoves::Move{kind, {a, b, c, d, e, f}});
    } catch (...) {
        rw->failed = true;
    }
}

// The filter ahead wrote a move (a Td: (v[4], v[5]) relative; a Tm: the matrix v). The content's
// moves since the last one written up to the next T* are what it stands for; where the filter
// added several of them up, they are written one by one instead (a Tm and the moves after it, or
// the moves alone), each with the operands the content gave. Answers whether it wrote them.
bool WriteContentMoves(fz_context* ctx, Rewriter* rw, bool absolute, const float (&v)[6])
{
    const TextMoves* noted = rw->originalMoves;
    pdf_processor* o = rw->out;
    if (!noted || !o)
        return false;
    const std::vector<TextMoves::Move>& m = noted->moves;
    const size_t first = size_t(std::max(rw->movesWritten + 1, 0));
    size_t end = first;
    while (end < m.size() && m[end].kind != TextMoves::kTstar)
        ++end;
    if (end == first)
        return false;
    rw->movesWritten = int(end - 1);
    size_t from = first; // the Tm the moves start from, or the first move
    for (size_t i = first; i < end; ++i)
        if (m[i].kind == TextMoves::kTm)
            from = i;
    const bool fromTm = m[from].kind == TextMoves::kTm;
    if (fromTm != absolute || end - first < 2)
        return false;
    // Where the filter's arithmetic puts the text after these moves (single precision, as MuPDF
    // adds them up): the move written must be theirs.
    float want[6] = {1, 0, 0, 1, 0, 0};
    size_t i = from;
    if (fromTm) {
        std::copy(m[from].v, m[from].v + 6, want);
        ++i;
    }
    for (; i < end; ++i) {
        const float tx = m[i].v[0], ty = m[i].v[1];
        if (fromTm) {
            want[4] += tx * want[0] + ty * want[2];
            want[5] += tx * want[1] + ty * want[3];
        } else {
            want[4] += tx;
            want[5] += ty;
        }
    }
    constexpr float kSame = 1e-3f;
    for (int k = fromTm ? 0 : 4; k < 6; ++k)
        if (std::fabs(want[k] - v[k]) > kSame)
            return false;
    // (a TD is written as a Td: the filter writes the leading in force itself, as TL)
    for (i = from; i < end; ++i) {
        const float* a = m[i].v;
        if (m[i].kind == TextMoves::kTm && o->op_Tm)
            o->op_Tm(ctx, o, a[0], a[1], a[2], a[3], a[4], a[5]);
        else if (m[i].kind != TextMoves::kTm && o->op_Td)
            o->op_Td(ctx, o, a[0], a[1]);
    }
    return true;
}

// A T* written by the filter ahead is the content's next move when that is one.
void PassContentNewline(Rewriter* rw)
{
    const TextMoves* noted = rw->originalMoves;
    if (!noted)
        return;
    const size_t next = size_t(std::max(rw->movesWritten + 1, 0));
    if (next < noted->moves.size() && noted->moves[next].kind == TextMoves::kTstar)
        ++rw->movesWritten;
}

void Op_BT(fz_context* ctx, pdf_processor* p)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    rw->textStartPending = rw->normaliseTextStart;
    rw->inText = true;
    if (rw->notedMoves)
        rw->notedMoves->moves.clear();
    rw->movesWritten = -1;
    if (rw->out && rw->out->op_BT)
        rw->out->op_BT(ctx, rw->out);
}

void Op_Tm(fz_context* ctx, pdf_processor* p, float a, float b, float c, float d, float e, float f)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    rw->textStartPending = false;
    NoteMove(rw, TextMoves::kTm, a, b, c, d, e, f);
    const float v[6] = {a, b, c, d, e, f};
    if (WriteContentMoves(ctx, rw, true, v))
        return;
    if (rw->out && rw->out->op_Tm)
        rw->out->op_Tm(ctx, rw->out, a, b, c, d, e, f);
}

void Op_Td(fz_context* ctx, pdf_processor* p, float tx, float ty)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    if (rw->textStartPending) {
        // The text matrix is the identity right after BT, so this Td places the text absolutely.
        rw->textStartPending = false;
        NoteMove(rw, TextMoves::kTm, 1, 0, 0, 1, tx, ty);
        if (rw->out && rw->out->op_Tm)
            rw->out->op_Tm(ctx, rw->out, 1, 0, 0, 1, tx, ty);
        return;
    }
    NoteMove(rw, TextMoves::kTd, tx, ty);
    const float v[6] = {1, 0, 0, 1, tx, ty};
    if (WriteContentMoves(ctx, rw, false, v))
        return;
    if (rw->out && rw->out->op_Td)
        rw->out->op_Td(ctx, rw->out, tx, ty);
}

void Op_TD(fz_context* ctx, pdf_processor* p, float tx, float ty)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    pdf_processor* o = rw->out;
    if (rw->textStartPending) {
        rw->textStartPending = false;
        NoteMove(rw, TextMoves::kTm, 1, 0, 0, 1, tx, ty);
        if (o && o->op_TL)
            o->op_TL(ctx, o, -ty);
        if (o && o->op_Tm)
            o->op_Tm(ctx, o, 1, 0, 0, 1, tx, ty);
        return;
    }
    NoteMove(rw, TextMoves::kTD, tx, ty);
    const float v[6] = {1, 0, 0, 1, tx, ty};
    if (WriteContentMoves(ctx, rw, false, v))
        return;
    if (o && o->op_TD)
        o->op_TD(ctx, o, tx, ty);
}

void Op_Tstar(fz_context* ctx, pdf_processor* p)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    NoteMove(rw, TextMoves::kTstar);
    PassContentNewline(rw);
    if (rw->out && rw->out->op_Tstar)
        rw->out->op_Tstar(ctx, rw->out);
}

void Op_squote(fz_context* ctx, pdf_processor* p, char* str, size_t len)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    NoteMove(rw, TextMoves::kTstar);
    PassContentNewline(rw);
    if (rw->out && rw->out->op_squote)
        rw->out->op_squote(ctx, rw->out, str, len);
}

void Op_dquote(fz_context* ctx, pdf_processor* p, float aw, float ac, char* str, size_t len)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw);
    NoteMove(rw, TextMoves::kTstar);
    PassContentNewline(rw);
    if (rw->out && rw->out->op_dquote)
        rw->out->op_dquote(ctx, rw->out, aw, ac, str, len);
}

// Records a draw (outside MuPDF calls: the vector may throw, MuPDF must not see it).
bool Record(Rewriter* rw, const char* name, const char* colorSpace, bool isInline, fz_image* image, int num)
{
    try {
        ImageDraw draw;
        draw.ordinal = int(rw->draws.size());
        draw.isInline = isInline;
        draw.name = name ? name : "";
        draw.colorSpace = colorSpace ? colorSpace : "";
        draw.objectNum = num;
        draw.ctm = rw->state.ctm;
        draw.alpha = rw->state.alpha;
        draw.width = image ? image->w : 0;
        draw.height = image ? image->h : 0;
        rw->draws.push_back(std::move(draw));
        return true;
    } catch (...) {
        rw->failed = true;
        return false;
    }
}

void Forward(fz_context* ctx, Rewriter* rw, const ImageDraw& draw, fz_image* image)
{
    pdf_processor* o = rw->out;
    if (!o)
        return;
    if (draw.isInline) {
        if (o->op_BI)
            o->op_BI(ctx, o, image, draw.colorSpace.empty() ? nullptr : draw.colorSpace.c_str());
    } else if (o->op_Do_image) {
        o->op_Do_image(ctx, o, draw.name.c_str(), image);
    }
}

void HandleImage(fz_context* ctx, pdf_processor* p, const char* name, const char* colorSpace, bool isInline,
                 fz_image* image)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw, true);
    NoteLater(rw, fz_transform_rect(fz_unit_rect, rw->state.ctm));
    int num = 0;
    if (!isInline && rw->resources)
        num = pdf_to_num(ctx, pdf_dict_gets(ctx, pdf_dict_get(ctx, rw->resources, PDF_NAME(XObject)), name));
    if (!Record(rw, name, colorSpace, isInline, image, num))
        return;
    const ImageDraw& draw = rw->draws.back();
    if (!rw->hooks || rw->hooks->OnImage(ctx, *rw, draw, image))
        Forward(ctx, rw, draw, image);
    if (rw->hooks)
        rw->hooks->AfterImage(ctx, *rw, rw->draws.back());
}

void Op_Do_image(fz_context* ctx, pdf_processor* p, const char* name, fz_image* image)
{
    HandleImage(ctx, p, name, nullptr, false, image);
}

void Op_BI(fz_context* ctx, pdf_processor* p, fz_image* image, const char* colorSpace)
{
    HandleImage(ctx, p, nullptr, colorSpace, true, image);
}

void Op_END(fz_context* ctx, pdf_processor* p)
{
    Rewriter* rw = RwOf(p);
    Watch(ctx, rw, true);
    if (rw->hooks)
        rw->hooks->AtEnd(ctx, *rw);
    if (rw->out && rw->out->op_END)
        rw->out->op_END(ctx, rw->out);
}

void InstallOps(RewriteProc* proc)
{
    proc->super.op_m = Follow_op_m;
    proc->super.op_l = Follow_op_l;
    proc->super.op_c = Follow_op_c;
    proc->super.op_v = Follow_op_v;
    proc->super.op_y = Follow_op_y;
    proc->super.op_h = Follow_op_h;
    proc->super.op_re = Follow_op_re;
    proc->super.op_S = Follow_op_S;
    proc->super.op_s = Follow_op_s;
    proc->super.op_F = Follow_op_F;
    proc->super.op_f = Follow_op_f;
    proc->super.op_fstar = Follow_op_fstar;
    proc->super.op_B = Follow_op_B;
    proc->super.op_Bstar = Follow_op_Bstar;
    proc->super.op_b = Follow_op_b;
    proc->super.op_bstar = Follow_op_bstar;
    proc->super.op_n = Follow_op_n;
    proc->super.op_W = Follow_op_W;
    proc->super.op_Wstar = Follow_op_Wstar;
    proc->super.op_ET = Follow_op_ET;
    proc->super.op_Tr = Follow_op_Tr;
    proc->super.op_Tstar = Op_Tstar;
    proc->super.op_squote = Op_squote;
    proc->super.op_dquote = Op_dquote;
    proc->super.op_sh = Follow_op_sh;
    proc->super.op_Do_form = Follow_op_Do_form;
    proc->super.op_BMC = Mark_op_BMC;
    proc->super.op_BDC = Mark_op_BDC;
    proc->super.op_EMC = Mark_op_EMC;
    proc->super.op_q = Op_q;
    proc->super.op_Q = Op_Q;
    proc->super.op_cm = Op_cm;
    proc->super.op_gs_ca = Op_gs_ca;
    proc->super.op_BT = Op_BT;
    proc->super.op_Tm = Op_Tm;
    proc->super.op_Td = Op_Td;
    proc->super.op_TD = Op_TD;
    proc->super.op_Do_image = Op_Do_image;
    proc->super.op_BI = Op_BI;
    proc->super.op_END = Op_END;
}

} // namespace

void Rewriter::EmitImageOn(fz_context* ctx, pdf_processor* o, fz_matrix current, const ImageDraw& draw,
                           fz_image* image, fz_matrix placement, const char* gsName)
{
    // cm pre-multiplies: X x current = placement.
    const fz_matrix x = fz_concat(placement, fz_invert_matrix(current));
    o->op_q(ctx, o);
    o->op_cm(ctx, o, x.a, x.b, x.c, x.d, x.e, x.f);
    if (gsName && *gsName) {
        o->op_gs_begin(ctx, o, gsName, nullptr);
        o->op_gs_end(ctx, o);
    }
    if (draw.isInline)
        o->op_BI(ctx, o, image, draw.colorSpace.empty() ? nullptr : draw.colorSpace.c_str());
    else
        o->op_Do_image(ctx, o, draw.name.c_str(), image);
    o->op_Q(ctx, o);
}

void Rewriter::EmitImage(fz_context* ctx, const ImageDraw& draw, fz_image* image, fz_matrix placement,
                         const char* gsName)
{
    if (out)
        EmitImageOn(ctx, out, state.ctm, draw, image, placement, gsName);
}

void RunRewriter(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, Rewriter* rw)
{
    RunRewriterOn(ctx, doc, pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources)),
                  pdf_dict_get(ctx, pageObj, PDF_NAME(Contents)), rw);
}

pdf_processor* NewRewriteProcessor(fz_context* ctx, Rewriter* rw)
{
    auto* proc = static_cast<RewriteProc*>(pdf_new_processor(ctx, sizeof(RewriteProc)));
    proc->rw = rw;
    PassOnEveryOperator<WatchedOut>(&proc->super);
    InstallOps(proc);
    return &proc->super;
}

void RunRewriterOn(fz_context* ctx, pdf_document* doc, pdf_obj* res, pdf_obj* contents, Rewriter* rw)
{
    rw->resources = res;
    auto* proc = reinterpret_cast<RewriteProc*>(NewRewriteProcessor(ctx, rw));
    fz_try(ctx)
    {
        // MuPDF 1.21 takes the resources before the content stream, and returns at once, without
        // ending the content, when there is none (a new blank page): what an edit adds at the end
        // would never be written.
        if (contents)
            pdf_process_contents(ctx, &proc->super, doc, res, contents, nullptr);
        else
            proc->super.op_END(ctx, &proc->super);
        pdf_close_processor(ctx, &proc->super);
    }
    fz_always(ctx) pdf_drop_processor(ctx, &proc->super);
    fz_catch(ctx) fz_rethrow(ctx);
    if (rw->failed)
        fz_throw(ctx, FZ_ERROR_GENERIC, "out of memory while reading the page content");
}

fz_matrix PageCtm(fz_context* ctx, pdf_obj* pageObj)
{
    fz_rect box;
    fz_matrix ctm;
    pdf_page_obj_transform(ctx, pageObj, &box, &ctm);
    return ctm;
}

// PDF draws an image's top row at the top of the unit square (y = 1); the engine shows unit
// squares with the top row at y = 0.
static const fz_matrix kFlipUnit = {1, 0, 0, -1, 0, 1};

fz_matrix ImageViewMatrix(fz_matrix placement, fz_matrix pageCtm)
{
    return fz_concat(fz_concat(kFlipUnit, placement), pageCtm);
}

fz_matrix PlacementFromView(fz_matrix view, fz_matrix pageCtm)
{
    return fz_concat(fz_concat(kFlipUnit, view), fz_invert_matrix(pageCtm));
}

pdf_obj* OwnResources(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, pdf_obj* sub)
{
    pdf_obj* old = pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources));
    pdf_obj* res = pdf_is_dict(ctx, old) ? pdf_copy_dict(ctx, old) : pdf_new_dict(ctx, doc, 4);
    pdf_dict_put_drop(ctx, pageObj, PDF_NAME(Resources), res);
    if (!sub)
        return res;
    pdf_obj* oldSub = pdf_dict_get(ctx, res, sub);
    pdf_obj* own = pdf_is_dict(ctx, oldSub) ? pdf_copy_dict(ctx, oldSub) : pdf_new_dict(ctx, doc, 4);
    pdf_dict_put_drop(ctx, res, sub, own);
    return own;
}

void FreshName(fz_context* ctx, pdf_obj* dict, const char* prefix, char* out, size_t size)
{
    for (int n = 1;; ++n) {
        fz_snprintf(out, size, "%s%d", prefix, n);
        if (!pdf_dict_gets(ctx, dict, out))
            return;
    }
}

void AddAlphaState(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, float alpha, char* name, size_t size)
{
    pdf_obj* states = OwnResources(ctx, doc, pageObj, PDF_NAME(ExtGState));
    FreshName(ctx, states, "OxGS", name, size);
    pdf_obj* gs = pdf_dict_puts_dict(ctx, states, name, 3);
    pdf_dict_put(ctx, gs, PDF_NAME(Type), PDF_NAME(ExtGState));
    pdf_dict_put_real(ctx, gs, PDF_NAME(ca), alpha);
    pdf_dict_put_real(ctx, gs, PDF_NAME(CA), alpha);
}

void SetPageContents(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, fz_buffer* buf)
{
    pdf_obj* stream = pdf_add_stream(ctx, doc, buf, nullptr, 0);
    pdf_dict_put_drop(ctx, pageObj, PDF_NAME(Contents), stream);
}

uint64_t ContentKey(fz_context* ctx, pdf_obj* pageObj)
{
    pdf_obj* contents = pdf_dict_get(ctx, pageObj, PDF_NAME(Contents));
    uint64_t key = 1469598103934665603ull;
    auto mix = [&key](int v) {
        key ^= uint64_t(uint32_t(v));
        key *= 1099511628211ull;
    };
    if (pdf_is_array(ctx, contents)) {
        const int n = pdf_array_len(ctx, contents);
        for (int i = 0; i < n; ++i) {
            pdf_obj* item = pdf_array_get(ctx, contents, i);
            mix(pdf_to_num(ctx, item));
            mix(pdf_to_gen(ctx, item));
        }
    } else {
        mix(pdf_to_num(ctx, contents));
        mix(pdf_to_gen(ctx, contents));
    }
    return key;
}

namespace {

double Cross(fz_point o, fz_point a, fz_point b)
{
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// The area's fill rule at the point (a point on an edge may go either way: the edges are checked
// apart).
bool InArea(const ClipArea& area, fz_point p)
{
    int winding = 0, crossings = 0;
    for (const std::vector<fz_point>& ring : area.rings) {
        const size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            const fz_point a = ring[i], b = ring[(i + 1) % n];
            if (a.y <= p.y && b.y > p.y && Cross(a, b, p) > 0) {
                ++winding;
                ++crossings;
            } else if (a.y > p.y && b.y <= p.y && Cross(a, b, p) < 0) {
                --winding;
                ++crossings;
            }
        }
    }
    return area.evenOdd ? (crossings & 1) != 0 : winding != 0;
}

bool SegmentsMeet(fz_point a, fz_point b, fz_point c, fz_point d)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto within = [](fz_point p, fz_point q, fz_point r) { // r on the line pq: between them?
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

// Whether the segment has a point in the (convex) quadrilateral or on its edges.
bool SegmentMeetsQuad(fz_point a, fz_point b, const fz_point (&q)[4])
{
    auto inside = [&q](fz_point p) {
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            const double c = Cross(q[i], q[(i + 1) % 4], p);
            const int s = c > 0 ? 1 : c < 0 ? -1 : 0;
            if (s != 0 && sign != 0 && s != sign)
                return false;
            sign = s != 0 ? s : sign;
        }
        return true;
    };
    if (inside(a) || inside(b))
        return true;
    for (int i = 0; i < 4; ++i)
        if (SegmentsMeet(a, b, q[i], q[(i + 1) % 4]))
            return true;
    return false;
}

} // namespace

bool InsideClips(const ContentPlace& place, const fz_quad& quad)
{
    if (!place.clipsKnown)
        return false;
    const fz_point corners[4] = {quad.ul, quad.ur, quad.lr, quad.ll};
    for (const ClipArea& area : place.clips) {
        for (const fz_point& corner : corners)
            if (!InArea(area, corner))
                return false;
        // Every corner inside, and no edge of the area crosses the quadrilateral or lies in it (a
        // hole, a notch).
        for (const std::vector<fz_point>& ring : area.rings)
            for (size_t i = 0; i < ring.size(); ++i)
                if (SegmentMeetsQuad(ring[i], ring[(i + 1) % ring.size()], corners))
                    return false;
    }
    return true;
}

} // namespace pdfcore
