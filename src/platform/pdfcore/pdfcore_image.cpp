// Images in page content: the draws of a page with the engine's ids, and every image edit as one
// rewrite of the page's content into a new stream, one journal step each.

#include "pdfcore_content_state.h"
#include "pdfcore_imagepixels.h"

#include <sys/stat.h>

#include <cmath>

using namespace pdfcore;

namespace {

struct PageRef
{
    pdf_obj* obj = nullptr;
    int num = 0;
    uint64_t key = 0;
    fz_matrix ctm = fz_identity;
};

// The page's object, content key and transform. Throws.
void LookupPage(fz_context* ctx, pdf_document* doc, int page, PageRef* out)
{
    if (page < 0 || page >= pdf_count_pages(ctx, doc))
        fz_throw(ctx, FZ_ERROR_GENERIC, "no page %d", page);
    out->obj = pdf_lookup_page_obj(ctx, doc, page);
    out->num = pdf_to_num(ctx, out->obj);
    out->key = ContentKey(ctx, out->obj);
    out->ctm = PageCtm(ctx, out->obj);
}

// The page's image draws with their ids, read again when the content changed. Throws EngineError.
PageImages& Images(fz_context* ctx, Document* doc, int page, PageRef* ref)
{
    Mu(ctx, [&] { LookupPage(ctx, doc->pdf, page, ref); });
    ContentState& state = ContentOf(doc);
    PageImages& entry = state.images[ref->num];
    if (entry.key == ref->key && entry.drawsValid)
        return entry;
    Rewriter rw;
    Mu(ctx, [&] { RunRewriter(ctx, doc->pdf, ref->obj, &rw); });
    // Ids carried over by an edit stay when the new content draws as many images as expected.
    if (entry.key != ref->key || entry.ids.size() != rw.draws.size()) {
        entry.ids.clear();
        for (size_t i = 0; i < rw.draws.size(); ++i)
            entry.ids.push_back(state.nextImageId++);
    }
    entry.key = ref->key;
    entry.draws = std::move(rw.draws);
    entry.drawsValid = true;
    return entry;
}

int OrdinalOf(const PageImages& images, const int32_t* imageId)
{
    if (!imageId || *imageId <= 0)
        return -1;
    for (size_t i = 0; i < images.ids.size(); ++i)
        if (images.ids[i] == *imageId)
            return int(i);
    return -1;
}

bool Invertible(fz_matrix m)
{
    const float det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::fabs(det) > 1e-9f;
}

fz_matrix ViewOf(const ImageDraw& draw, const PageRef& ref)
{
    return ImageViewMatrix(draw.ctm, ref.ctm);
}

// A read-only walk that keeps the image of one draw.
struct KeepImage final : RewriteHooks
{
    int ordinal = -1;
    fz_image* image = nullptr;
    bool OnImage(fz_context* ctx, Rewriter&, const ImageDraw& draw, fz_image* img) override
    {
        if (draw.ordinal == ordinal && !image)
            image = fz_keep_image(ctx, img);
        return true;
    }
};

// The image drawn at ordinal (caller drops it). Throws EngineError.
fz_image* KeepDrawImage(fz_context* ctx, Document* doc, const PageRef& ref, int ordinal)
{
    KeepImage keep;
    keep.ordinal = ordinal;
    Rewriter rw;
    rw.hooks = &keep;
    try {
        Mu(ctx, [&] {
            RunRewriter(ctx, doc->pdf, ref.obj, &rw);
            if (!keep.image)
                fz_throw(ctx, FZ_ERROR_GENERIC, "the image is no longer drawn");
        });
    } catch (...) {
        fz_drop_image(ctx, keep.image);
        throw;
    }
    return keep.image;
}

// What one rewrite does to the draws: the target kept, dropped or redrawn in place, and one draw
// written somewhere else (a copy of the target, or a new image).
struct EditPlan final : RewriteHooks
{
    enum Where
    {
        Nowhere,
        BeforeOrdinal,
        AfterOrdinal,
        Last
    };

    int target = -1;
    bool dropTarget = false;
    bool redrawTarget = false; // drawn with placement, alpha state and (when set) another image
    fz_matrix placement = fz_identity;
    const char* gsName = nullptr;
    const ImageDraw* replacement = nullptr;
    fz_image* replacementImage = nullptr;

    Where copyWhere = Nowhere;
    int copyAt = -1;
    const ImageDraw* copy = nullptr;
    fz_image* copyImage = nullptr;
    fz_matrix copyPlacement = fz_identity;
    const char* copyGs = nullptr;

    bool OnImage(fz_context* ctx, Rewriter& rw, const ImageDraw& draw, fz_image* image) override
    {
        if (copyWhere == BeforeOrdinal && draw.ordinal == copyAt)
            rw.EmitImage(ctx, *copy, copyImage, copyPlacement, copyGs);
        if (draw.ordinal != target)
            return true;
        if (dropTarget)
            return false;
        if (!redrawTarget)
            return true;
        rw.EmitImage(ctx, replacement ? *replacement : draw, replacement ? replacementImage : image,
                     placement, gsName);
        return false;
    }
    void AfterImage(fz_context* ctx, Rewriter& rw, const ImageDraw& draw) override
    {
        if (copyWhere == AfterOrdinal && draw.ordinal == copyAt)
            rw.EmitImage(ctx, *copy, copyImage, copyPlacement, copyGs);
    }
    void AtEnd(fz_context* ctx, Rewriter& rw) override
    {
        if (copyWhere == Last)
            rw.EmitImage(ctx, *copy, copyImage, copyPlacement, copyGs);
    }
};

// A draw written before all other content (send to back).
struct Prologue
{
    const ImageDraw* draw = nullptr;
    fz_image* image = nullptr;
    fz_matrix placement = fz_identity;
    const char* gsName = nullptr;
};

// Rewrites the page through the rewriter's hooks into a new content stream. Throws.
void RewritePage(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, Rewriter* rw, const Prologue* prologue)
{
    fz_buffer* buf = fz_new_buffer(ctx, 4096);
    pdf_processor* out = nullptr;
    fz_var(out);
    fz_try(ctx)
    {
        out = pdf_new_buffer_processor(ctx, buf, 0);
        if (prologue && prologue->draw)
            Rewriter::EmitImageOn(ctx, out, fz_identity, *prologue->draw, prologue->image,
                                  prologue->placement, prologue->gsName);
        rw->out = out;
        RunRewriter(ctx, doc, pageObj, rw);
        pdf_close_processor(ctx, out);
        SetPageContents(ctx, doc, pageObj, buf);
    }
    fz_always(ctx)
    {
        rw->out = nullptr;
        pdf_drop_processor(ctx, out);
        fz_drop_buffer(ctx, buf);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

// Adds the image to the page's own XObject resources under a fresh name. Throws.
void AddImageResource(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, fz_image* image, char* name,
                      size_t size)
{
    pdf_obj* xobjects = OwnResources(ctx, doc, pageObj, PDF_NAME(XObject));
    FreshName(ctx, xobjects, "OxIm", name, size);
    pdf_obj* ref = pdf_add_image(ctx, doc, image);
    pdf_dict_puts_drop(ctx, xobjects, name, ref);
}

// A form that brings no resources of its own draws with the page's, so any name may be in use
// inside it, out of the rewriter's sight. Throws.
bool FormBorrowsPageResources(fz_context* ctx, pdf_obj* xobjects)
{
    const int count = pdf_dict_len(ctx, xobjects);
    for (int i = 0; i < count; ++i) {
        pdf_obj* xobject = pdf_dict_get_val(ctx, xobjects, i);
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Subtype)), PDF_NAME(Form)) &&
            !pdf_is_dict(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Resources))))
            return true;
    }
    return false;
}

// After an edit took a draw away, takes its image out of the page's own resources when the page
// draws it nowhere else, so the saved file no longer carries it (an image that other pages name
// stays for them). Throws EngineError.
void DropImageResourceIfUnused(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, const ImageDraw& gone)
{
    if (gone.isInline || gone.name.empty())
        return;
    Rewriter rw;
    Mu(ctx, [&] { RunRewriter(ctx, doc, pageObj, &rw); });
    for (const ImageDraw& draw : rw.draws)
        if (!draw.isInline && draw.name == gone.name)
            return;
    const char* name = gone.name.c_str();
    Mu(ctx, [&] {
        pdf_obj* res = pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources));
        pdf_obj* xobjects = pdf_dict_get(ctx, res, PDF_NAME(XObject));
        if (!pdf_dict_gets(ctx, xobjects, name) || FormBorrowsPageResources(ctx, xobjects))
            return;
        xobjects = OwnResources(ctx, doc, pageObj, PDF_NAME(XObject));
        pdf_dict_dels(ctx, xobjects, name);
    });
}

UndoStep ImageStep(int opType, PDFCORE_OBJECT_ID pageId)
{
    UndoStep step;
    step.opType = opType;
    step.target = PDFCORE_UNDO_TARGET_ELEMENT;
    step.objects.push_back(PDFCORE_UNDO_OBJECT_INFO{PDFCORE_OBJECT_ID{0, 0}, pageId});
    return step;
}

// How an edit changes the page's list of ids.
struct IdChange
{
    int erase = -1;      // ordinal removed
    int insertAt = -1;   // where the erased id goes back (a move), -1: gone
    bool append = false; // a new image drawn last
};

// Runs body (which rewrites the page; MuPDF calls through Mu) as one journal step, then carries
// the page's ids over to the new content. Answers the new id for an append, 1 for other edits,
// 0 on failure.
template <class Body>
int32_t RunImageEdit(Call call, int page, const PageRef& ref, const char* title, int opType, IdChange change,
                     Body&& body)
{
    PageImages& images = ContentOf(call.doc).images[ref.num];
    std::vector<int32_t> ids = images.ids;
    const bool ok =
        RunOperation(call.ctx, call.doc, title, ImageStep(opType, ObjectId(call.ctx, ref.obj)), body);
    DropPages(call.ctx, call.doc, page);
    if (!ok)
        return 0;
    int32_t result = 1;
    if (change.erase >= 0 && size_t(change.erase) < ids.size()) {
        const int32_t moved = ids[size_t(change.erase)];
        ids.erase(ids.begin() + change.erase);
        if (change.insertAt >= 0)
            ids.insert(ids.begin() + std::min<size_t>(size_t(change.insertAt), ids.size()), moved);
    }
    ContentState& state = ContentOf(call.doc);
    if (change.append) {
        result = state.nextImageId++;
        ids.push_back(result);
    }
    PageImages& entry = state.images[ref.num];
    volatile uint64_t key = 0;
    try {
        Mu(call.ctx, [&] { key = ContentKey(call.ctx, ref.obj); });
    } catch (const EngineError&) {
        state.images.erase(ref.num);
        return result;
    }
    entry.key = key;
    entry.ids = std::move(ids);
    entry.draws.clear();
    entry.drawsValid = false;
    return result;
}

// The preamble of every call on one image: the document locked, the page's images read and the
// image found. fn(call, ref, images, ordinal) answers the call's result.
template <class Fn>
int WithImage(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, int failure, Fn&& fn)
{
    Call call = Begin(handle);
    if (!call || !imageId)
        return failure;
    DocLock lock(call.doc->lock);
    try {
        PageRef ref;
        PageImages& images = Images(call.ctx, call.doc, page, &ref);
        const int ordinal = OrdinalOf(images, imageId);
        if (ordinal < 0)
            return failure;
        return fn(call, ref, images, ordinal);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return failure;
    }
}

// Redraws the image in place with a new placement (and alpha state, when gsAlpha >= 0).
int RedrawImage(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, const char* title,
                fz_matrix (*place)(fz_matrix view, const void* arg), const void* arg, float gsAlpha)
{
    return WithImage(
        handle, page, imageId, 0, [&](Call call, const PageRef& ref, PageImages& images, int ordinal) {
            const ImageDraw draw = images.draws[size_t(ordinal)];
            if (!Invertible(draw.ctm))
                return 0;
            const fz_matrix view = place(ViewOf(draw, ref), arg);
            const fz_matrix placement = PlacementFromView(view, ref.ctm);
            if (!Invertible(placement))
                return 0;
            return int(RunImageEdit(call, page, ref, title, PDFCORE_UNDO_OP_CHANGED, IdChange{}, [&] {
                char gs[32] = "";
                EditPlan plan;
                plan.target = ordinal;
                plan.redrawTarget = true;
                plan.placement = placement;
                plan.gsName = gsAlpha >= 0 ? gs : nullptr;
                Rewriter rw;
                rw.hooks = &plan;
                Mu(call.ctx, [&] {
                    if (gsAlpha >= 0)
                        AddAlphaState(call.ctx, call.doc->pdf, ref.obj, gsAlpha, gs, sizeof gs);
                    RewritePage(call.ctx, call.doc->pdf, ref.obj, &rw, nullptr);
                });
            }));
        });
}

fz_matrix KeepPlacement(fz_matrix view, const void*)
{
    return view;
}

// A view matrix turned about the centre of the image's box by the transform (view space).
fz_matrix AboutCentre(fz_matrix view, fz_matrix transform)
{
    const fz_rect box = fz_transform_rect(fz_unit_rect, view);
    const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    return fz_concat(fz_concat(fz_concat(view, fz_translate(-cx, -cy)), transform), fz_translate(cx, cy));
}

bool FiniteRect(const PDFCORE_RECT& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
           std::isfinite(r.bottom) && r.right - r.left > 0.01f && r.bottom - r.top > 0.01f &&
           std::fabs(r.left) < 1e6f && std::fabs(r.top) < 1e6f && std::fabs(r.right) < 1e6f &&
           std::fabs(r.bottom) < 1e6f;
}

// ---- Images from outside ------------------------------------------------------------------------

enum class Refusal
{
    None,
    File,   // unreadable
    Format, // not an image
    Size    // larger than the engine accepts
};

int RefusalCode(Refusal r)
{
    switch (r) {
    case Refusal::File:
        return PDFCORE_ERROR_FILE;
    case Refusal::Format:
        return PDFCORE_ERROR_FORMAT;
    case Refusal::Size:
        return PDFCORE_ERROR_ARGUMENT;
    default:
        return PDFCORE_ERROR_UNKNOWN;
    }
}

// The image in the file, decoded once to be sure it is whole (caller drops it); null with the
// reason when the file is refused.
fz_image* ImageFromFile(fz_context* ctx, const char* path, Refusal* refusal)
{
    struct stat st;
    if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) {
        *refusal = Refusal::File;
        return nullptr;
    }
    if (st.st_size > PDFCORE_MAX_IMAGE_FILE_BYTES || st.st_size == 0) {
        *refusal = st.st_size == 0 ? Refusal::Format : Refusal::Size;
        return nullptr;
    }
    fz_buffer* volatile data = nullptr;
    fz_image* volatile image = nullptr;
    fz_pixmap* volatile pixmap = nullptr;
    volatile Refusal why = Refusal::None;
    fz_try(ctx)
    {
        why = Refusal::File;
        data = fz_read_file(ctx, path);
        why = Refusal::Format;
        image = fz_new_image_from_buffer(ctx, data);
        if (!AcceptedImageSize(image->w, image->h)) {
            why = Refusal::Size;
            fz_throw(ctx, FZ_ERROR_GENERIC, "image too large");
        }
        pixmap = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
        why = Refusal::None;
    }
    fz_always(ctx)
    {
        fz_drop_pixmap(ctx, pixmap);
        fz_drop_buffer(ctx, data);
    }
    fz_catch(ctx)
    {
        fz_drop_image(ctx, image);
        image = nullptr;
    }
    *refusal = why;
    return image;
}

// An image made from an engine bitmap: colour and, when any pixel is not opaque, a soft mask
// (caller drops it); null when the bitmap is refused.
fz_image* ImageFromBitmap(fz_context* ctx, PDFCORE_BITMAP* bitmap)
{
    if (!bitmap)
        return nullptr;
    const int w = PDFCORE_GetBitmapWidth(bitmap), h = PDFCORE_GetBitmapHeight(bitmap);
    const int stride = PDFCORE_GetBitmapStride(bitmap);
    const unsigned char* data = PDFCORE_GetBitmapData(bitmap);
    const bool hasAlpha = PDFCORE_GetBitmapFormat(bitmap) == PDFCORE_BITMAP_RGBA;
    if (!data || !AcceptedImageSize(w, h) || stride < w * 4)
        return nullptr;
    bool opaque = true;
    for (int y = 0; hasAlpha && opaque && y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[size_t(y) * size_t(stride) + size_t(x) * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    fz_pixmap* volatile colour = nullptr;
    fz_pixmap* volatile alpha = nullptr;
    fz_image* volatile mask = nullptr;
    fz_image* volatile image = nullptr;
    fz_try(ctx)
    {
        colour = fz_new_pixmap(ctx, fz_device_rgb(ctx), w, h, nullptr, 0);
        if (!opaque)
            alpha = fz_new_pixmap(ctx, fz_device_gray(ctx), w, h, nullptr, 0);
        for (int y = 0; y < h; ++y) {
            const unsigned char* src = data + size_t(y) * size_t(stride);
            unsigned char* dst = colour->samples + size_t(y) * size_t(colour->stride);
            unsigned char* a = alpha ? alpha->samples + size_t(y) * size_t(alpha->stride) : nullptr;
            for (int x = 0; x < w; ++x) {
                dst[3 * x] = src[4 * x];
                dst[3 * x + 1] = src[4 * x + 1];
                dst[3 * x + 2] = src[4 * x + 2];
                if (a)
                    a[x] = src[4 * x + 3];
            }
        }
        if (alpha)
            mask = fz_new_image_from_pixmap(ctx, alpha, nullptr);
        image = fz_new_image_from_pixmap(ctx, colour, mask);
    }
    fz_always(ctx)
    {
        fz_drop_pixmap(ctx, colour);
        fz_drop_pixmap(ctx, alpha);
        fz_drop_image(ctx, mask);
    }
    fz_catch(ctx)
    {
        image = nullptr;
    }
    return image;
}

// Draws a new image last on the page, inside rect (page coordinates). Answers its id, 0 when
// nothing was added.
int32_t AddNewImage(Call call, int page, fz_image* image, const PDFCORE_RECT& rect)
{
    try {
        PageRef ref;
        Images(call.ctx, call.doc, page, &ref);
        const fz_matrix view =
            fz_make_matrix(rect.right - rect.left, 0, 0, rect.bottom - rect.top, rect.left, rect.top);
        const fz_matrix placement = PlacementFromView(view, ref.ctm);
        return RunImageEdit(call, page, ref, "Add image", PDFCORE_UNDO_OP_ADDED, IdChange{-1, -1, true}, [&] {
            ImageDraw draw;
            draw.name.resize(32);
            EditPlan plan;
            plan.copyWhere = EditPlan::Last;
            plan.copy = &draw;
            plan.copyImage = image;
            plan.copyPlacement = placement;
            Rewriter rw;
            rw.hooks = &plan;
            char name[32] = "";
            Mu(call.ctx,
               [&] { AddImageResource(call.ctx, call.doc->pdf, ref.obj, image, name, sizeof name); });
            draw.name = name;
            Mu(call.ctx, [&] { RewritePage(call.ctx, call.doc->pdf, ref.obj, &rw, nullptr); });
        });
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

// Draws image in the place of the draw, placed by placement: the rewrite that replacing and
// cropping share.
void RedrawWithImage(Call call, const PageRef& ref, const ImageDraw& replaced, const fz_matrix& placement,
                     fz_image* image)
{
    ImageDraw replacement;
    EditPlan plan;
    plan.target = replaced.ordinal;
    plan.redrawTarget = true;
    plan.placement = placement;
    plan.replacement = &replacement;
    plan.replacementImage = image;
    Rewriter rw;
    rw.hooks = &plan;
    char name[32] = "";
    Mu(call.ctx, [&] { AddImageResource(call.ctx, call.doc->pdf, ref.obj, image, name, sizeof name); });
    replacement.name = name;
    Mu(call.ctx, [&] { RewritePage(call.ctx, call.doc->pdf, ref.obj, &rw, nullptr); });
    DropImageResourceIfUnused(call.ctx, call.doc->pdf, ref.obj, replaced);
}

// Draws another image in the place of the draw; answers 0 on success (the replace calls' code).
int ReplaceWith(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, fz_image* image)
{
    return WithImage(handle, page, imageId, PDFCORE_ERROR_ARGUMENT,
                     [&](Call call, const PageRef& ref, PageImages& images, int ordinal) {
                         const ImageDraw draw = images.draws[size_t(ordinal)];
                         const int32_t done = RunImageEdit(
                             call, page, ref, "Replace image", PDFCORE_UNDO_OP_CHANGED, IdChange{},
                             [&] { RedrawWithImage(call, ref, draw, draw.ctm, image); });
                         return done ? int(PDFCORE_OK) : int(PDFCORE_ERROR_UNKNOWN);
                     });
}

// Moves the draw in the drawing order: to position `to` (0 = bottom, last = top).
int MoveDraw(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, const char* title,
             int (*destination)(int ordinal, int count, int arg), int arg)
{
    return WithImage(
        handle, page, imageId, 0, [&](Call call, const PageRef& ref, PageImages& images, int ordinal) {
            const int count = int(images.draws.size());
            const int to = std::max(0, std::min(count - 1, destination(ordinal, count, arg)));
            if (to == ordinal)
                return 0; // already there: nothing changes
            const ImageDraw draw = images.draws[size_t(ordinal)];
            fz_image* image = KeepDrawImage(call.ctx, call.doc, ref, ordinal);
            const int32_t done = RunImageEdit(
                call, page, ref, title, PDFCORE_UNDO_OP_CHANGED, IdChange{ordinal, to, false}, [&] {
                    char gs[32] = "";
                    EditPlan plan;
                    plan.target = ordinal;
                    plan.dropTarget = true;
                    Prologue prologue;
                    if (to == 0) {
                        prologue = Prologue{&draw, image, draw.ctm, gs};
                    } else {
                        plan.copyWhere = to == count - 1 ? EditPlan::Last
                                         : to > ordinal  ? EditPlan::AfterOrdinal
                                                         : EditPlan::BeforeOrdinal;
                        plan.copyAt = to;
                        plan.copy = &draw;
                        plan.copyImage = image;
                        plan.copyPlacement = draw.ctm;
                        plan.copyGs = gs;
                    }
                    Rewriter rw;
                    rw.hooks = &plan;
                    // The alpha in force where the draw lands may differ from where it was.
                    Mu(call.ctx, [&] {
                        AddAlphaState(call.ctx, call.doc->pdf, ref.obj, draw.alpha, gs, sizeof gs);
                        RewritePage(call.ctx, call.doc->pdf, ref.obj, &rw,
                                    prologue.draw ? &prologue : nullptr);
                    });
                });
            fz_drop_image(call.ctx, image);
            return int(done ? 1 : 0);
        });
}

// The whole pixels of a w x h image that a part of its unit square covers (x along its columns, y
// along its rows), cut to the image; false when none remain or all of them do (nothing to crop).
bool CropPixels(fz_rect unit, int w, int h, fz_irect* pixels)
{
    const auto toPixel = [](float u, int size) {
        return std::max(0, std::min(size, int(std::lround(double(u) * size))));
    };
    pixels->x0 = toPixel(unit.x0, w);
    pixels->x1 = toPixel(unit.x1, w);
    pixels->y0 = toPixel(unit.y0, h);
    pixels->y1 = toPixel(unit.y1, h);
    if (pixels->x1 <= pixels->x0 || pixels->y1 <= pixels->y0)
        return false;
    return pixels->x0 > 0 || pixels->y0 > 0 || pixels->x1 < w || pixels->y1 < h;
}

// A stencil mask of the bitmap's coverage (alpha of 128 or more paints), one bit per pixel; null
// when it cannot be made (caller drops it).
fz_image* StencilFromCoverage(fz_context* ctx, const unsigned char* first, int stride, int w, int h, int xres,
                              int yres, int interpolate)
{
    // Samples of 0 paint, as the default decode of a mask reads them; rows are padded to bytes.
    const size_t rowBytes = (size_t(w) + 7) / 8;
    std::vector<unsigned char> bits(rowBytes * size_t(h), 0xff);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (first[size_t(y) * size_t(stride) + size_t(x) * 4 + 3] >= 128)
                bits[size_t(y) * rowBytes + size_t(x) / 8] &= uint8_t(~(0x80u >> (x % 8)));
    const unsigned char* data = bits.data();
    const size_t size = bits.size();
    fz_buffer* volatile buffer = nullptr;
    fz_image* volatile stencil = nullptr;
    fz_try(ctx)
    {
        buffer = fz_new_buffer_from_copied_data(ctx, data, size);
        fz_compressed_buffer* raw = fz_malloc_struct(ctx, fz_compressed_buffer);
        raw->params.type = FZ_IMAGE_RAW;
        raw->buffer = buffer;
        buffer = nullptr; // the compressed buffer holds it now, and the image takes both
        stencil = fz_new_image_from_compressed_buffer(ctx, w, h, 1, nullptr, xres, yres, interpolate, 1,
                                                      nullptr, nullptr, raw, nullptr);
    }
    fz_always(ctx) fz_drop_buffer(ctx, buffer);
    fz_catch(ctx)
    {
        PDFCORE_LOG(fz_caught_message(ctx));
        stencil = nullptr;
    }
    return stencil;
}

// The image cut to the pixels (caller drops it); null when the cut cannot be made. Only the kept
// pixels are decoded. A stencil mask stays one, so that it paints in the fill colour in force
// where it is drawn, as before.
fz_image* CutImage(fz_context* ctx, fz_image* image, const fz_irect& pixels)
{
    PDFCORE_BITMAP* part = ImagePixels(ctx, image, pixels);
    if (!part)
        return nullptr;
    fz_image* cut = nullptr;
    if (image->imagemask) {
        try {
            cut = StencilFromCoverage(ctx, PDFCORE_GetBitmapData(part), PDFCORE_GetBitmapStride(part),
                                      PDFCORE_GetBitmapWidth(part), PDFCORE_GetBitmapHeight(part),
                                      image->xres, image->yres, image->interpolate);
        } catch (const std::bad_alloc&) {
            cut = nullptr;
        }
    } else {
        cut = ImageFromBitmap(ctx, part);
    }
    PDFCORE_DestroyBitmap(part);
    return cut;
}

// Which part of the unit square to keep, from the draw's view matrix (unit square to page).
using KeptPart = fz_rect (*)(fz_matrix view, const PDFCORE_RECT& crop);

// Keeps the pixels of the draw inside the kept part and draws them where they were shown, turned and
// mirrored as before: one rewrite, so one undo step brings the whole image back.
int CropDraw(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, const PDFCORE_RECT& crop,
             KeptPart kept)
{
    return WithImage(
        handle, page, imageId, 0, [&](Call call, const PageRef& ref, PageImages& images, int ordinal) {
            const ImageDraw draw = images.draws[size_t(ordinal)];
            const fz_matrix view = ViewOf(draw, ref);
            if (!Invertible(draw.ctm) || !Invertible(view))
                return 0;
            fz_image* image = KeepDrawImage(call.ctx, call.doc, ref, ordinal);
            const int w = image->w, h = image->h;
            fz_irect pixels{};
            if (!CropPixels(kept(view, crop), w, h, &pixels)) {
                fz_drop_image(call.ctx, image);
                return 0;
            }
            if (!AcceptedImageSize(pixels.x1 - pixels.x0, pixels.y1 - pixels.y0)) {
                fz_drop_image(call.ctx, image);
                PDFCORE_LOG("the part of the image to keep has more pixels than the engine decodes");
                return int(PDFCORE_ERROR_IMAGE_TOO_LARGE);
            }
            fz_image* cut = CutImage(call.ctx, image, pixels);
            fz_drop_image(call.ctx, image);
            if (!cut)
                return 0;
            // The kept pixels' share of the unit square, then the old view.
            const fz_matrix part = fz_make_matrix(float(pixels.x1 - pixels.x0) / float(w), 0, 0,
                                                  float(pixels.y1 - pixels.y0) / float(h),
                                                  float(pixels.x0) / float(w), float(pixels.y0) / float(h));
            const fz_matrix placement = PlacementFromView(fz_concat(part, view), ref.ctm);
            int32_t done = 0;
            try {
                done = RunImageEdit(call, page, ref, "Crop image", PDFCORE_UNDO_OP_CHANGED, IdChange{},
                                    [&] { RedrawWithImage(call, ref, draw, placement, cut); });
            } catch (...) {
                fz_drop_image(call.ctx, cut);
                throw;
            }
            fz_drop_image(call.ctx, cut);
            return int(done ? 1 : 0);
        });
}

} // namespace

namespace pdfcore {

// The topmost image of the page's own content under the point; false when none.
bool FindImageAt(fz_context* ctx, Document* doc, int page, fz_point pt, int32_t* imageId)
{
    try {
        PageRef ref;
        PageImages& images = Images(ctx, doc, page, &ref);
        for (size_t i = images.draws.size(); i-- > 0;) {
            const fz_matrix view = ViewOf(images.draws[i], ref);
            if (!Invertible(view))
                continue;
            const fz_point unit = fz_transform_point(pt, fz_invert_matrix(view));
            if (unit.x >= 0 && unit.x <= 1 && unit.y >= 0 && unit.y <= 1) {
                *imageId = images.ids[i];
                return true;
            }
        }
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
    return false;
}

} // namespace pdfcore

extern "C" int PDFCORE_GetImageRect(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                    PDFCORE_RECT* rect)
{
    if (!rect)
        return 0;
    return WithImage(
        handle, page, imageId, 0, [&](Call, const PageRef& ref, PageImages& images, int ordinal) {
            *rect = ToRect(fz_transform_rect(fz_unit_rect, ViewOf(images.draws[size_t(ordinal)], ref)));
            return 1;
        });
}

extern "C" int PDFCORE_GetImageMatrix(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                      PDFCORE_MATRIX* matrix)
{
    if (!matrix)
        return 0;
    return WithImage(handle, page, imageId, 0,
                     [&](Call, const PageRef& ref, PageImages& images, int ordinal) {
                         const fz_matrix m = ViewOf(images.draws[size_t(ordinal)], ref);
                         *matrix = PDFCORE_MATRIX{m.a, m.b, m.c, m.d, m.e, m.f};
                         return 1;
                     });
}

extern "C" int PDFCORE_GetImageOpacity(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                       float* opacity)
{
    if (!opacity)
        return 0;
    return WithImage(handle, page, imageId, 0, [&](Call, const PageRef&, PageImages& images, int ordinal) {
        *opacity = images.draws[size_t(ordinal)].alpha;
        return 1;
    });
}

extern "C" PDFCORE_BITMAP* PDFCORE_GetImageBitmap(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId)
{
    PDFCORE_BITMAP* bitmap = nullptr;
    WithImage(handle, page, imageId, 0, [&](Call call, const PageRef& ref, PageImages&, int ordinal) {
        fz_image* image = KeepDrawImage(call.ctx, call.doc, ref, ordinal);
        bitmap = ImagePixels(call.ctx, image, fz_make_irect(0, 0, image->w, image->h));
        fz_drop_image(call.ctx, image);
        return bitmap ? 1 : 0;
    });
    return bitmap;
}

extern "C" int PDFCORE_AddImage(PDFCORE_DOCUMENT* handle, int page, PDFCORE_BITMAP* bitmap,
                                const PDFCORE_RECT* rect, int32_t* imageId)
{
    Call call = Begin(handle);
    if (imageId)
        *imageId = 0;
    if (!call || !bitmap || !rect || !imageId || !FiniteRect(*rect))
        return 0;
    DocLock lock(call.doc->lock);
    fz_image* image = ImageFromBitmap(call.ctx, bitmap);
    if (!image)
        return 0;
    *imageId = AddNewImage(call, page, image, *rect);
    fz_drop_image(call.ctx, image);
    return *imageId ? 1 : 0;
}

extern "C" int PDFCORE_AddImageFromFile(PDFCORE_DOCUMENT* handle, int page, const char* path,
                                        const PDFCORE_RECT* rect, int32_t* imageId)
{
    Call call = Begin(handle);
    if (imageId)
        *imageId = 0;
    if (!call || !path || !rect || !imageId || !FiniteRect(*rect))
        return 0;
    DocLock lock(call.doc->lock);
    Refusal refusal = Refusal::None;
    fz_image* image = ImageFromFile(call.ctx, path, &refusal);
    if (!image) {
        PDFCORE_LOG("the image file is refused");
        return 0;
    }
    *imageId = AddNewImage(call, page, image, *rect);
    fz_drop_image(call.ctx, image);
    return *imageId ? 1 : 0;
}

extern "C" int PDFCORE_DeleteImage(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId)
{
    return WithImage(
        handle, page, imageId, 0, [&](Call call, const PageRef& ref, PageImages& images, int ordinal) {
            const ImageDraw draw = images.draws[size_t(ordinal)];
            return int(RunImageEdit(
                call, page, ref, "Delete image", PDFCORE_UNDO_OP_DELETED, IdChange{ordinal, -1, false}, [&] {
                    EditPlan plan;
                    plan.target = ordinal;
                    plan.dropTarget = true;
                    Rewriter rw;
                    rw.hooks = &plan;
                    Mu(call.ctx, [&] { RewritePage(call.ctx, call.doc->pdf, ref.obj, &rw, nullptr); });
                    DropImageResourceIfUnused(call.ctx, call.doc->pdf, ref.obj, draw);
                }));
        });
}

extern "C" int PDFCORE_ReplaceImage(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                    PDFCORE_BITMAP* bitmap)
{
    Call call = Begin(handle);
    if (!call || !bitmap)
        return PDFCORE_ERROR_ARGUMENT;
    fz_image* image = ImageFromBitmap(call.ctx, bitmap);
    if (!image)
        return PDFCORE_ERROR_ARGUMENT;
    const int code = ReplaceWith(handle, page, imageId, image);
    fz_drop_image(call.ctx, image);
    return code;
}

extern "C" int PDFCORE_ReplaceImageFromFile(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                            const char* path)
{
    Call call = Begin(handle);
    if (!call || !path)
        return PDFCORE_ERROR_ARGUMENT;
    Refusal refusal = Refusal::None;
    fz_image* image = ImageFromFile(call.ctx, path, &refusal);
    if (!image)
        return RefusalCode(refusal);
    const int code = ReplaceWith(handle, page, imageId, image);
    fz_drop_image(call.ctx, image);
    return code;
}

extern "C" int PDFCORE_RotateImage(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, float degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    const fz_matrix turn = fz_rotate(degrees);
    return RedrawImage(
        handle, page, imageId, "Rotate image",
        [](fz_matrix view, const void* arg) {
            return AboutCentre(view, *static_cast<const fz_matrix*>(arg));
        },
        &turn, -1);
}

extern "C" int PDFCORE_FlipImage(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, int horizontal,
                                 int vertical)
{
    if (!horizontal && !vertical)
        return 0;
    const fz_matrix flip = fz_scale(horizontal ? -1.f : 1.f, vertical ? -1.f : 1.f);
    return RedrawImage(
        handle, page, imageId, "Flip image",
        [](fz_matrix view, const void* arg) {
            return AboutCentre(view, *static_cast<const fz_matrix*>(arg));
        },
        &flip, -1);
}

extern "C" int PDFCORE_SetImageRect(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                    const PDFCORE_RECT* rect)
{
    if (!rect || !FiniteRect(*rect))
        return 0;
    // The image's box goes onto the rectangle; a turned or mirrored image stays so.
    return RedrawImage(
        handle, page, imageId, "Move image",
        [](fz_matrix view, const void* arg) {
            const PDFCORE_RECT& r = *static_cast<const PDFCORE_RECT*>(arg);
            const fz_rect box = fz_transform_rect(fz_unit_rect, view);
            const float w = box.x1 - box.x0, h = box.y1 - box.y0;
            if (w <= 0 || h <= 0)
                return fz_make_matrix(0, 0, 0, 0, 0, 0);
            return fz_concat(fz_concat(fz_concat(view, fz_translate(-box.x0, -box.y0)),
                                       fz_scale((r.right - r.left) / w, (r.bottom - r.top) / h)),
                             fz_translate(r.left, r.top));
        },
        rect, -1);
}

extern "C" int PDFCORE_SetImageOpacity(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                       float opacity)
{
    if (!std::isfinite(opacity))
        return 0;
    return RedrawImage(handle, page, imageId, "Image opacity", KeepPlacement, nullptr,
                       std::max(0.f, std::min(1.f, opacity)));
}

extern "C" int PDFCORE_SetImageTopBottom(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                         int toTop)
{
    return MoveDraw(
        handle, page, imageId, toTop ? "Bring image to front" : "Send image to back",
        [](int, int count, int top) { return top ? count - 1 : 0; }, toTop);
}

extern "C" int PDFCORE_UpdateImageZOrder(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId, int step)
{
    if (step == 0)
        return 0;
    return MoveDraw(
        handle, page, imageId, step > 0 ? "Bring image forward" : "Send image backward",
        [](int ordinal, int, int by) { return ordinal + by; }, step);
}

extern "C" int PDFCORE_CropImage(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                 const PDFCORE_RECT* crop)
{
    if (!crop || !FiniteRect(*crop))
        return 0;
    return CropDraw(handle, page, imageId, *crop, [](fz_matrix view, const PDFCORE_RECT& r) {
        return fz_transform_rect(fz_make_rect(r.left, r.top, r.right, r.bottom), fz_invert_matrix(view));
    });
}

extern "C" int PDFCORE_CropImageToPart(PDFCORE_DOCUMENT* handle, int page, const int32_t* imageId,
                                       const PDFCORE_RECT* part)
{
    if (!part || !FiniteRect(*part))
        return 0;
    return CropDraw(handle, page, imageId, *part, [](fz_matrix, const PDFCORE_RECT& r) {
        return fz_make_rect(r.left, r.top, r.right, r.bottom);
    });
}
