// Pages: ids, indexes, kept pages, scanned-page test, elements under a point, destinations and
// comment visibility.

#include "pdfcore_content_state.h"

using namespace pdfcore;

// Gives callers a C interface to page facts: it resolves the handle, gives up early on a bad
// handle or a missing pointer, and holds the document's lock while MuPDF works. MuPDF errors are
// caught inside the functions that call it directly and become an ordinary result such as 0.
// Locals changed inside fz_try and read after it are volatile, because a MuPDF error jumps out
// with longjmp and could otherwise leave them stale. Hit testing asks for annotations first, then
// images, then text blocks. The comment visibility calls only store and read a flag of the
// document.
extern "C" int PDFCORE_GetPageId(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID* id)
{
    Call call = Begin(handle);
    if (!call || !id)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    volatile int ok = 0;
    fz_try(ctx)
    {
        const PDFCORE_OBJECT_ID found = ObjectId(ctx, pdf_lookup_page_obj(ctx, call.doc->pdf, page));
        if (IsValidId(found)) {
            *id = found;
            ok = 1;
        }
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    return ok;
}

// A bad handle gives -1, since 0 is a valid page index.
extern "C" int PDFCORE_GetPageIndex(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id)
{
    Call call = Begin(handle);
    if (!call)
        return -1;
    DocLock lock(call.doc->lock);
    return PageIndexFromId(call.ctx, call.doc, id);
}

extern "C" void PDFCORE_ClosePage(PDFCORE_DOCUMENT* handle, int page, int)
{
    Call call = Begin(handle);
    if (!call)
        return;
    DocLock lock(call.doc->lock);
    DropPages(call.ctx, call.doc, page);
}

namespace {

// Adds up how much of the page images cover.
struct CoverageDevice
{
    // Must stay the first member: MuPDF passes the callbacks a pointer to this base, and
    // AddImageArea casts it back to the whole struct.
    fz_device super;
    // A plain sum in which overlapping images count more than once, so it can exceed the page's
    // area.
    double imageArea;
    fz_rect page;
};

void AddImageArea(fz_context*, fz_device* dev, fz_matrix ctm)
{
    auto* cover = reinterpret_cast<CoverageDevice*>(dev);
    // MuPDF draws an image as the unit square mapped by ctm. The box around the result is what
    // counts, so a 100 by 100 image turned by 45 degrees adds about 20000, not 10000. Parts
    // outside the page add nothing.
    const fz_rect r = fz_intersect_rect(fz_transform_rect(fz_unit_rect, ctm), cover->page);
    if (!fz_is_empty_rect(r))
        cover->imageArea += double(r.x1 - r.x0) * double(r.y1 - r.y0);
}

void CoverFillImage(fz_context* ctx, fz_device* dev, fz_image*, fz_matrix ctm, float, fz_color_params)
{
    AddImageArea(ctx, dev, ctm);
}

// Stencil images painted in one colour count like ordinary ones.
void CoverFillImageMask(fz_context* ctx, fz_device* dev, fz_image*, fz_matrix ctm, fz_colorspace*,
                        const float*, float, fz_color_params)
{
    AddImageArea(ctx, dev, ctm);
}

} // namespace

extern "C" int PDFCORE_IsScannedPage(PDFCORE_DOCUMENT* handle, int page, float threshold)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    // Read in fz_always, so it has to hold the device even when the page run throws halfway.
    fz_device* volatile dev = nullptr;
    volatile int scanned = 0;
    fz_try(ctx)
    {
        fz_page* p = LoadPage(ctx, call.doc, page);
        const fz_rect bounds = fz_bound_page(ctx, p);
        auto* cover = fz_new_derived_device(ctx, CoverageDevice);
        dev = &cover->super;
        cover->imageArea = 0;
        cover->page = bounds;
        // MuPDF skips callbacks left null, so text and vector drawing add nothing to the area.
        cover->super.fill_image = CoverFillImage;
        cover->super.fill_image_mask = CoverFillImageMask;
        // Runs the contents without annotations; the identity matrix keeps ctm in the same space
        // as bounds.
        fz_run_page_contents(ctx, p, dev, fz_identity, nullptr);
        fz_close_device(ctx, dev);
        const double area = double(bounds.x1 - bounds.x0) * double(bounds.y1 - bounds.y0);
        // On a 600 by 800 page two full-page images sum to 960000, capped at 480000; a threshold
        // of 0.9 needs 432000, so the answer is 1. The cap keeps overlaps from reaching a
        // threshold above 1. A page without area gives 0.
        scanned = area > 0 && std::min(cover->imageArea, area) >= double(threshold) * area ? 1 : 0;
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx)
    {
        scanned = 0;
    }
    return scanned;
}

namespace {

// The comment or link on the page whose rectangle holds the point; later annotations lie on top.
void FindElementAt(fz_context* ctx, Document* doc, int page, fz_point pt, PDFCORE_PAGE_ELEMENT* element)
{
    pdf_obj* pageObj = LookupPageNumbered(ctx, doc, page);
    fz_rect box;
    fz_matrix ctm;
    // ctm takes PDF user space to MuPDF's page space, the space in which the point is given, so
    // annotation rectangles are mapped before comparing.
    pdf_page_obj_transform(ctx, pageObj, &box, &ctm);
    pdf_obj* annots = pdf_dict_get(ctx, pageObj, PDF_NAME(Annots));
    // A page without annotations has length 0 here, and element stays as the caller set it.
    for (int i = pdf_array_len(ctx, annots) - 1; i >= 0; --i) {
        pdf_obj* annot = pdf_array_get(ctx, annots, i);
        pdf_obj* subtype = pdf_dict_get(ctx, annot, PDF_NAME(Subtype));
        if (pdf_name_eq(ctx, subtype, PDF_NAME(Popup)) || pdf_name_eq(ctx, subtype, PDF_NAME(Widget)) ||
            (pdf_dict_get_int(ctx, annot, PDF_NAME(F)) & PDF_ANNOT_IS_HIDDEN))
            continue;
        const fz_rect r = fz_transform_rect(pdf_dict_get_rect(ctx, annot, PDF_NAME(Rect)), ctm);
        // The edges belong to the rectangle, so a point exactly on a border is a hit.
        if (pt.x < r.x0 || pt.x > r.x1 || pt.y < r.y0 || pt.y > r.y1)
            continue;
        const bool link = pdf_name_eq(ctx, subtype, PDF_NAME(Link));
        element->kind = link ? PDFCORE_ELEMENT_LINK : PDFCORE_ELEMENT_COMMENT;
        element->index = 0;
        element->id = ObjectId(ctx, annot);
        return;
    }
}

} // namespace

extern "C" int PDFCORE_GetPageElementAtPos(PDFCORE_DOCUMENT* handle, int page, const PDFCORE_POINT* point,
                                           PDFCORE_PAGE_ELEMENT* element)
{
    Call call = Begin(handle);
    if (!call || !point || !element)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    PDFCORE_PAGE_ELEMENT found{};
    PDFCORE_PAGE_ELEMENT* out = &found;
    volatile int ok = 0;
    fz_try(ctx)
    {
        FindElementAt(ctx, call.doc, page, fz_make_point(point->x, point->y), out);
        ok = out->kind != PDFCORE_ELEMENT_NONE ? 1 : 0;
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    // Comments and links lie over the page content; of the content, images come before text.
    int32_t imageId = 0;
    // Also reached when the annotation search threw: a broken annotation does not stop the content
    // from being searched.
    if (!ok && FindImageAt(ctx, call.doc, page, fz_make_point(point->x, point->y), &imageId)) {
        // Cleared because a search that threw in ObjectId has already set the kind.
        found = PDFCORE_PAGE_ELEMENT{};
        found.kind = PDFCORE_ELEMENT_IMAGE;
        found.index = imageId;
        ok = 1;
    }
    int block = -1;
    if (!ok && FindTextBlockAt(ctx, call.doc, page, fz_make_point(point->x, point->y), &block)) {
        found = PDFCORE_PAGE_ELEMENT{};
        found.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        found.index = block;
        ok = 1;
    }
    // The caller's element stays untouched when nothing was hit.
    if (ok)
        *element = found;
    return ok;
}

extern "C" int PDFCORE_GetPageDestRect(PDFCORE_DOCUMENT* handle, const PDFCORE_PAGE_DEST* dest,
                                       PDFCORE_RECT* rect)
{
    Call call = Begin(handle);
    if (!call || !dest || !rect)
        return 0;
    DocLock lock(call.doc->lock);
    int index = PageIndexFromId(call.ctx, call.doc, dest->pageId);
    // The index is a fallback for a destination without a valid id only. With a valid id that
    // PageIndexFromId cannot place, a pageIndex of 3 is ignored and the call returns 0.
    if (index < 0 && !IsValidId(dest->pageId))
        index = dest->pageIndex;
    volatile int pages = 0;
    fz_context* ctx = call.ctx;
    fz_try(ctx)
    {
        pages = pdf_count_pages(ctx, call.doc->pdf);
    }
    fz_catch(ctx)
    {
        // With a count of 0 the range check below refuses whatever index was found.
        pages = 0;
    }
    if (index < 0 || index >= pages)
        return 0;
    *rect = dest->rect;
    return 1;
}

extern "C" int PDFCORE_SetPageDestRect(PDFCORE_DOCUMENT* handle, const PDFCORE_RECT* rect,
                                       PDFCORE_PAGE_DEST* dest)
{
    Call call = Begin(handle);
    if (!call || !rect || !dest)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    // An id already present is kept, even if pageIndex names another page.
    if (!IsValidId(dest->pageId)) {
        PDFCORE_OBJECT_ID id{0, 0};
        PDFCORE_OBJECT_ID* out = &id;
        const int index = dest->pageIndex;
        fz_try(ctx)
        {
            *out = ObjectId(ctx, pdf_lookup_page_obj(ctx, call.doc->pdf, index));
        }
        fz_catch(ctx)
        {
            *out = PDFCORE_OBJECT_ID{0, 0};
        }
        // A failed lookup stores a zero id and the call still returns 1; pageIndex remains in
        // dest.
        dest->pageId = id;
    }
    dest->rect = *rect;
    // A kind chosen earlier by the caller is preserved.
    if (dest->kind == PDFCORE_DEST_NONE)
        dest->kind = PDFCORE_DEST_GOTO;
    return 1;
}

extern "C" void PDFCORE_ShowComments(PDFCORE_DOCUMENT* handle, int visible)
{
    if (Document* doc = FromHandle(handle))
        doc->commentsVisible = visible != 0;
}

// A bad handle reads the same as hidden comments: 0.
extern "C" int PDFCORE_IsCommentsVisible(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return doc && doc->commentsVisible ? 1 : 0;
}
