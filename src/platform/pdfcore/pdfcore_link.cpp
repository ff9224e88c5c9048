// Links: link annotations of a page, with their rectangle, border, colour and action. Each add,
// update and delete is one undoable operation on the page's /Annots.

#include "pdfcore_action_internal.h"

using namespace pdfcore;

namespace {

// Dash and gap of a dashed border when the record leaves them zero.
constexpr float kDefaultDash = 4.0f;

// MuPDF-only helpers below: call them inside Mu.

bool IsLink(fz_context* ctx, pdf_obj* annot)
{
    // A missing or non-name /Subtype compares unequal, so a damaged entry counts as no link
    // instead of raising an error.
    return pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(Link));
}

// The link named by id on the page, borrowed from the page's /Annots; null when none.
pdf_obj* FindLink(fz_context* ctx, pdf_obj* pageObj, PDFCORE_OBJECT_ID id, int* position = nullptr)
{
    pdf_obj* annots = pdf_dict_get(ctx, pageObj, PDF_NAME(Annots));
    // A page without /Annots gives a null array of length 0, so the loop is skipped and the answer
    // is null.
    const int n = pdf_array_len(ctx, annots);
    for (int i = 0; i < n; ++i) {
        pdf_obj* annot = pdf_array_get(ctx, annots, i);
        // Links are matched by object id, not by index, because an index shifts when an earlier
        // annotation is removed. The first match wins, and position is written only then.
        if (IsLink(ctx, annot) && SameId(ObjectId(ctx, annot), id)) {
            if (position)
                *position = i;
            return annot;
        }
    }
    return nullptr;
}

// The number of entries in /C picks the colour space: one is grey, three RGB, four CMYK. Any other
// length, including a missing array, gives black, so a caller that must tell "no colour" from
// black has to count the entries itself, as DrawLinkBorders does.
PDFCORE_COLOR ReadColor(fz_context* ctx, pdf_obj* array)
{
    const int n = pdf_array_len(ctx, array);
    auto at = [&](int i) { return pdf_array_get_real(ctx, array, i); };
    if (n == 1)
        return {at(0), at(0), at(0)};
    if (n == 3)
        return {at(0), at(1), at(2)};
    if (n == 4) {
        const float k = at(3);
        // Each ink is subtracted from white and then darkened by black. For example, CMYK 0, 0.5,
        // 1, 0.2 gives red 1 * 0.8 = 0.8, green 0.5 * 0.8 = 0.4 and blue 0.
        return {(1 - at(0)) * (1 - k), (1 - at(1)) * (1 - k), (1 - at(2)) * (1 - k)};
    }
    return {0, 0, 0};
}

// The border's width, style (0 solid, 2 dashed, 4 underline) and dash of a link record.
void ReadBorder(fz_context* ctx, pdf_obj* annot, PDFCORE_LINK_INFO* info)
{
    pdf_obj* bs = pdf_dict_get(ctx, annot, PDF_NAME(BS));
    pdf_obj* border = pdf_dict_get(ctx, annot, PDF_NAME(Border));
    pdf_obj* dash = nullptr;
    // The PDF default border is one point wide and solid.
    info->borderWidth = 1.0f;
    // /BS wins over /Border as a whole, not key by key: with a /BS that lacks /W and a /Border of
    // [0 0 3], the width stays 1. Solid is not assigned anywhere, so info must come in with
    // borderStyle zero, as both callers arrange.
    if (bs) {
        pdf_obj* width = pdf_dict_get(ctx, bs, PDF_NAME(W));
        if (pdf_is_number(ctx, width))
            info->borderWidth = pdf_to_real(ctx, width);
        pdf_obj* style = pdf_dict_get(ctx, bs, PDF_NAME(S));
        if (pdf_name_eq(ctx, style, PDF_NAME(D)))
            info->borderStyle = 2;
        else if (pdf_name_eq(ctx, style, PDF_NAME(U)))
            info->borderStyle = 4;
        dash = pdf_dict_get(ctx, bs, PDF_NAME(D));
    } else if (pdf_is_array(ctx, border)) {
        if (pdf_array_len(ctx, border) >= 3)
            info->borderWidth = pdf_array_get_real(ctx, border, 2);
        // The fourth entry of /Border is an optional dash array. Reading past the end gives null,
        // whose length is 0, so a three-entry border stays solid, and so does one with an empty
        // dash array.
        dash = pdf_array_get(ctx, border, 3);
        if (pdf_array_len(ctx, dash) > 0)
            info->borderStyle = 2;
    }
    if (info->borderStyle == 2) {
        const int n = pdf_array_len(ctx, dash);
        // A single dash length serves for the gap too: [3] gives 3 and 3, [3 1] gives 3 and 1, and
        // a missing or empty array gives 4 and 4.
        info->dash[0] = n > 0 ? pdf_array_get_real(ctx, dash, 0) : kDefaultDash;
        info->dash[1] = n > 1 ? pdf_array_get_real(ctx, dash, 1) : info->dash[0];
    }
}

void ReadLink(fz_context* ctx, pdf_obj* annot, pdf_obj* pageObj, fz_matrix ctm, PDFCORE_LINK_INFO* info)
{
    *info = PDFCORE_LINK_INFO{};
    info->id = ObjectId(ctx, annot);
    info->pageId = ObjectId(ctx, pageObj);
    // The record holds the rectangle in the page space that ctm leads to, not in PDF space.
    // WriteLink applies the inverse, so a record that is read and written back with the same ctm
    // keeps its place.
    info->rect = ToRect(fz_transform_rect(pdf_dict_get_rect(ctx, annot, PDF_NAME(Rect)), ctm));
    info->color = ReadColor(ctx, pdf_dict_get(ctx, annot, PDF_NAME(C)));
    ReadBorder(ctx, annot, info);
}

// Strokes one link's border, its rectangle in PDF space: the line runs inside the rectangle, along
// the bottom edge only for the underline style.
void StrokeLinkBorder(fz_context* ctx, fz_device* dev, fz_matrix ctm, fz_rect rect,
                      const PDFCORE_LINK_INFO& link)
{
    const float width = link.borderWidth;
    // A stroke is centred on its path, so the path moves in by half the line width to keep the ink
    // inside. With x from 100 to 200 and a width of 2, the path runs from 101 to 199 and the ink
    // from 100 to 200.
    const fz_rect inner{rect.x0 + width / 2, rect.y0 + width / 2, rect.x1 - width / 2, rect.y1 - width / 2};
    // A border thicker than the rectangle turns the inset inside out: a height of 10 with a width
    // of 12 leaves -2, and nothing is drawn.
    if (inner.x1 < inner.x0 || inner.y1 < inner.y0)
        return;
    const float rgb[3] = {link.color.red, link.color.green, link.color.blue};
    // Both pointers are assigned inside fz_try and read after a possible longjmp. Without volatile
    // their values there would be indeterminate, and the cleanup could drop the wrong thing.
    fz_path* volatile path = nullptr;
    fz_stroke_state* volatile stroke = nullptr;
    fz_try(ctx)
    {
        path = fz_new_path(ctx);
        if (link.borderStyle == 4) {
            // PDF space has y growing upwards, so y0 is the bottom edge. The line is raised by
            // half its width but keeps the full x range, since its ends need no inset.
            fz_moveto(ctx, path, rect.x0, inner.y0);
            fz_lineto(ctx, path, rect.x1, inner.y0);
        } else {
            fz_rectto(ctx, path, inner.x0, inner.y0, inner.x1, inner.y1);
        }
        stroke = fz_new_stroke_state_with_dash_len(ctx, 2);
        stroke->linewidth = width;
        if (link.borderStyle == 2) {
            stroke->dash_len = 2;
            stroke->dash_list[0] = link.dash[0];
            stroke->dash_list[1] = link.dash[1];
        }
        // The path and the line width are both in PDF units, and ctm scales them together, so the
        // border grows with the zoom.
        fz_stroke_path(ctx, dev, path, stroke, ctm, fz_device_rgb(ctx), rgb, 1.0f, fz_default_color_params);
    }
    fz_always(ctx)
    {
        // This runs after success and failure alike. Dropping null does nothing, so it also works
        // when the path or the stroke was not created yet.
        fz_drop_stroke_state(ctx, stroke);
        fz_drop_path(ctx, path);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

void WriteLink(fz_context* ctx, pdf_obj* annot, fz_matrix ctm, const PDFCORE_LINK_INFO& info)
{
    // The record's rectangle is in page space, so the inverse transform takes it back to the PDF
    // space that /Rect is stored in.
    const fz_rect rect = fz_transform_rect(FromRect(info.rect), fz_invert_matrix(ctm));
    pdf_dict_put_rect(ctx, annot, PDF_NAME(Rect), rect);
    const float width = info.borderWidth < 0 ? 0 : info.borderWidth;
    // The border is written twice, as /BS and as the older /Border, so that readers of either key
    // see the same one. Both are replaced by fresh objects, which also clears the dash of an
    // earlier style.
    pdf_obj* bs = pdf_dict_put_dict(ctx, annot, PDF_NAME(BS), 3);
    pdf_dict_put_real(ctx, bs, PDF_NAME(W), width);
    pdf_obj* border = pdf_dict_put_array(ctx, annot, PDF_NAME(Border), 4);
    pdf_array_push_int(ctx, border, 0);
    pdf_array_push_int(ctx, border, 0);
    pdf_array_push_real(ctx, border, width);
    if (info.borderStyle == 2) {
        // Zero or negative lengths are replaced before writing: 0 and 0 become 4 and 4, 3 and 0
        // become 3 and 3, and 0 and 2 become 4 and 2.
        const float on = info.dash[0] > 0 ? info.dash[0] : kDefaultDash;
        const float off = info.dash[1] > 0 ? info.dash[1] : on;
        pdf_dict_put(ctx, bs, PDF_NAME(S), PDF_NAME(D));
        pdf_obj* d = pdf_dict_put_array(ctx, bs, PDF_NAME(D), 2);
        pdf_array_push_real(ctx, d, on);
        pdf_array_push_real(ctx, d, off);
        // The dash array is added to /Border only for the dashed style, because ReadBorder takes a
        // non-empty fourth entry to mean dashed.
        pdf_obj* bd = pdf_array_push_array(ctx, border, 2);
        pdf_array_push_real(ctx, bd, on);
        pdf_array_push_real(ctx, bd, off);
    } else {
        // Any style other than 2 and 4 is stored as solid, so an unknown value reads back as 0.
        pdf_dict_put(ctx, bs, PDF_NAME(S), info.borderStyle == 4 ? PDF_NAME(U) : PDF_NAME(S));
    }
    // The colour is stored as RGB whatever the link had before, so a grey or CMYK /C changes its
    // form on the first update. Three entries also count as a visible colour in DrawLinkBorders,
    // which leaves a width of 0 as the way to store a link without a border.
    pdf_obj* color = pdf_dict_put_array(ctx, annot, PDF_NAME(C), 3);
    pdf_array_push_real(ctx, color, info.color.red);
    pdf_array_push_real(ctx, color, info.color.green);
    pdf_array_push_real(ctx, color, info.color.blue);
}

// The step holds one object, the link paired with its page. AddLink relies on the link being the
// first entry when it fills in the id afterwards.
UndoStep LinkStep(int opType, PDFCORE_OBJECT_ID link, PDFCORE_OBJECT_ID page)
{
    UndoStep step;
    step.opType = opType;
    step.target = PDFCORE_UNDO_TARGET_ELEMENT;
    step.objects.push_back(PDFCORE_UNDO_OBJECT_INFO{link, page});
    return step;
}

// The page object and its transform, or false when the page index is out of range.
bool PageOf(fz_context* ctx, Document* doc, int page, pdf_obj** pageObj, fz_matrix* ctm)
{
    bool ok = false;
    Mu(ctx, [&] {
        // Page numbers start at 0. This return leaves only the lambda; ok stays false and pageObj
        // and ctm are not written, so callers must test the answer before using them.
        if (page < 0 || page >= pdf_count_pages(ctx, doc->pdf))
            return;
        *pageObj = LookupPageNumbered(ctx, doc, page);
        fz_rect box;
        pdf_page_obj_transform(ctx, *pageObj, &box, ctm);
        ok = true;
    });
    return ok;
}

// The page of an existing link (object, transform and id); false when the page or link is missing.
bool LocateLink(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id, pdf_obj** pageObj,
                fz_matrix* ctm, PDFCORE_OBJECT_ID* pageId)
{
    bool found = false;
    try {
        if (!PageOf(ctx, doc, page, pageObj, ctm))
            return false;
        Mu(ctx, [&] {
            *pageId = ObjectId(ctx, *pageObj);
            // Only the link's existence is kept, not the pointer: update and delete look it up
            // again inside their own operation.
            found = FindLink(ctx, *pageObj, id) != nullptr;
        });
    } catch (const EngineError&) {
        // An engine error is answered like a missing link, so the caller stops before it has
        // started an undoable operation.
        return false;
    }
    return found;
}

} // namespace

void pdfcore::DrawLinkBorders(fz_context* ctx, fz_page* page, fz_device* dev, fz_matrix ctm)
{
    // Null means the page belongs to a document that is not a PDF, which has no link annotations
    // to draw.
    pdf_page* pdfPage = pdf_page_from_fz_page(ctx, page);
    if (!pdfPage)
        return;
    fz_matrix pageCtm;
    pdf_page_transform(ctx, pdfPage, nullptr, &pageCtm);
    // The order matters: pageCtm first takes PDF space to page space, then ctm takes that to the
    // device. Rectangles can therefore be passed on exactly as /Rect stores them.
    const fz_matrix toDevice = fz_concat(pageCtm, ctm);
    pdf_obj* annots = pdf_dict_get(ctx, pdfPage->obj, PDF_NAME(Annots));
    const int n = pdf_array_len(ctx, annots);
    for (int i = 0; i < n; ++i) {
        // The try sits inside the loop so that the next link is still drawn after a failure.
        // Errors raised before the loop go on to the caller's own fz_try.
        fz_try(ctx)
        {
            pdf_obj* annot = pdf_array_get(ctx, annots, i);
            const int flags = pdf_dict_get_int(ctx, annot, PDF_NAME(F));
            // These are the lengths ReadColor can convert, so its black fallback is not reached
            // from here.
            const int colours = pdf_array_len(ctx, pdf_dict_get(ctx, annot, PDF_NAME(C)));
            // Without a colour a link has no border to show (an empty /C says so outright).
            if (IsLink(ctx, annot) && !(flags & (PDF_ANNOT_IS_HIDDEN | PDF_ANNOT_IS_NO_VIEW)) &&
                (colours == 1 || colours == 3 || colours == 4)) {
                PDFCORE_LINK_INFO link{};
                link.color = ReadColor(ctx, pdf_dict_get(ctx, annot, PDF_NAME(C)));
                ReadBorder(ctx, annot, &link);
                if (link.borderWidth > 0)
                    StrokeLinkBorder(ctx, dev, toDevice, pdf_dict_get_rect(ctx, annot, PDF_NAME(Rect)), link);
            }
        }
        fz_catch(ctx)
        {
            // One damaged link takes only its own border with it.
            fz_warn(ctx, "a link border could not be drawn");
        }
    }
}

extern "C" int PDFCORE_GetLinkInfoList(PDFCORE_DOCUMENT* handle, int page, PDFCORE_LINK_INFO* buffer,
                                       int count)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    // The lock is held until the function returns, which covers the borrowed page and annotation
    // objects used below.
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    std::vector<PDFCORE_LINK_INFO> links;
    try {
        pdf_obj* pageObj = nullptr;
        fz_matrix ctm;
        if (!PageOf(ctx, call.doc, page, &pageObj, &ctm))
            return 0;
        int n = 0;
        Mu(ctx, [&] { n = pdf_array_len(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Annots))); });
        for (int i = 0; i < n; ++i) {
            PDFCORE_LINK_INFO info;
            bool link = false;
            // Each annotation gets its own Mu call, and the vector grows between the calls,
            // outside MuPDF's error handling.
            Mu(ctx, [&] {
                pdf_obj* annot = pdf_array_get(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Annots)), i);
                // An annotation written directly into /Annots has no object number, so no later
                // call could name it; it is left out of the list.
                link = IsLink(ctx, annot) && pdf_is_indirect(ctx, annot);
                if (link)
                    ReadLink(ctx, annot, pageObj, ctm, &info);
            });
            if (link)
                links.push_back(info);
        }
    } catch (const EngineError&) {
        // An error in one annotation gives up the whole list, and the caller sees the same 0 as
        // for a page without links.
        return 0;
    }
    return CopyList(links, buffer, count);
}

extern "C" int PDFCORE_GetLinkInfo(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                   PDFCORE_LINK_INFO* info)
{
    Call call = Begin(handle);
    if (!call || !info)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    // The record is built in a local first, so the caller's info stays untouched when the link is
    // missing or reading it fails.
    PDFCORE_LINK_INFO out;
    bool found = false;
    try {
        pdf_obj* pageObj = nullptr;
        fz_matrix ctm;
        if (!PageOf(ctx, call.doc, page, &pageObj, &ctm))
            return 0;
        Mu(ctx, [&] {
            pdf_obj* annot = FindLink(ctx, pageObj, id);
            if (annot) {
                ReadLink(ctx, annot, pageObj, ctm, &out);
                found = true;
            }
        });
    } catch (const EngineError&) {
        return 0;
    }
    if (found)
        *info = out;
    return found ? 1 : 0;
}

extern "C" PDFCORE_ACTION* PDFCORE_GetLinkAction(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    Call call = Begin(handle);
    if (!call)
        return nullptr;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    try {
        pdf_obj* pageObj = nullptr;
        fz_matrix ctm;
        if (!PageOf(ctx, call.doc, page, &pageObj, &ctm))
            return nullptr;
        pdf_obj* annot = nullptr;
        Mu(ctx, [&] { annot = FindLink(ctx, pageObj, id); });
        // The annotation is borrowed from the page, so it is not dropped here. Null stands for a
        // missing link as well as for an error.
        return annot ? ReadAction(ctx, call.doc, annot) : nullptr;
    } catch (const EngineError&) {
        return nullptr;
    }
}

extern "C" int PDFCORE_AddLink(PDFCORE_DOCUMENT* handle, int page, const PDFCORE_LINK_INFO* info,
                               PDFCORE_ACTION* action, PDFCORE_OBJECT_ID* id)
{
    Call call = Begin(handle);
    if (!call || !info)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_obj* pageObj = nullptr;
    fz_matrix ctm;
    PDFCORE_OBJECT_ID pageId{0, 0};
    try {
        if (!PageOf(ctx, call.doc, page, &pageObj, &ctm))
            return 0;
        // The page's id is needed before the operation starts, because the undo step is built as
        // an argument of RunOperation.
        Mu(ctx, [&] { pageId = ObjectId(ctx, pageObj); });
    } catch (const EngineError&) {
        return 0;
    }
    PDFCORE_OBJECT_ID newId{0, 0};
    const PDFCORE_LINK_INFO record = *info;
    // The step is made while newId is still 0, 0, since the link's object does not exist yet. The
    // real id is put into the step once the operation has succeeded.
    const bool ok =
        RunOperation(ctx, call.doc, "Add link", LinkStep(PDFCORE_UNDO_OP_ADDED, newId, pageId), [&] {
            // The new dictionary comes with a reference this code owns. The pointer is kept
            // outside the Mu calls so that it can be dropped on every way out.
            pdf_obj* annot = nullptr;
            Mu(ctx, [&] {
                annot = pdf_add_new_dict(ctx, call.doc->pdf, 8);
                pdf_dict_put(ctx, annot, PDF_NAME(Type), PDF_NAME(Annot));
                pdf_dict_put(ctx, annot, PDF_NAME(Subtype), PDF_NAME(Link));
                pdf_dict_put_int(ctx, annot, PDF_NAME(F), PDF_ANNOT_IS_PRINT);
                pdf_dict_put(ctx, annot, PDF_NAME(P), pageObj);
            });
            try {
                Mu(ctx, [&] { WriteLink(ctx, annot, ctm, record); });
                if (action)
                    WriteAction(ctx, call.doc, annot, action);
                // The link joins /Annots last, so a failure while writing its border or action
                // leaves the page's list as it was. A missing or malformed /Annots is replaced by
                // a new array.
                Mu(ctx, [&] {
                    pdf_obj* annots = pdf_dict_get(ctx, pageObj, PDF_NAME(Annots));
                    if (!pdf_is_array(ctx, annots))
                        annots = pdf_dict_put_array(ctx, pageObj, PDF_NAME(Annots), 1);
                    pdf_array_push(ctx, annots, annot);
                    newId = ObjectId(ctx, annot);
                });
            } catch (...) {
                // The reference is given back before the exception goes on to RunOperation, which
                // has to learn of the failure.
                pdf_drop_obj(ctx, annot);
                throw;
            }
            // The array holds its own reference by now, so dropping this one does not free the
            // link.
            pdf_drop_obj(ctx, annot);
        });
    if (!ok || !IsValidId(newId))
        return 0;
    // The newest step is taken to be the one just recorded, and its placeholder id is replaced so
    // that the undo record names the real link.
    if (!call.doc->steps.empty())
        call.doc->steps.back().objects.front().objectId = newId;
    DropPages(ctx, call.doc, page);
    if (id)
        *id = newId;
    return 1;
}

extern "C" int PDFCORE_UpdateLink(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                  const PDFCORE_LINK_INFO* info, PDFCORE_ACTION* action)
{
    Call call = Begin(handle);
    if (!call || !info)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_obj* pageObj = nullptr;
    fz_matrix ctm;
    PDFCORE_OBJECT_ID pageId{0, 0};
    // Checking first means that a wrong page or id returns 0 without starting an operation.
    if (!LocateLink(ctx, call.doc, page, id, &pageObj, &ctm, &pageId))
        return 0;
    const PDFCORE_LINK_INFO record = *info;
    const bool ok =
        RunOperation(ctx, call.doc, "Change link", LinkStep(PDFCORE_UNDO_OP_CHANGED, id, pageId), [&] {
            pdf_obj* annot = nullptr;
            Mu(ctx, [&] {
                // WriteLink replaces the rectangle, border and colour; other keys, such as the
                // flags, stay as they are. A null action likewise leaves the link's present action
                // in place.
                annot = FindLink(ctx, pageObj, id);
                WriteLink(ctx, annot, ctm, record);
            });
            if (action)
                WriteAction(ctx, call.doc, annot, action);
        });
    if (ok)
        DropPages(ctx, call.doc, page);
    return ok ? 1 : 0;
}

extern "C" int PDFCORE_DeleteLink(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_obj* pageObj = nullptr;
    fz_matrix ctm;
    PDFCORE_OBJECT_ID pageId{0, 0};
    if (!LocateLink(ctx, call.doc, page, id, &pageObj, &ctm, &pageId))
        return 0;
    // Unlike in AddLink, the id is known beforehand, so the step is complete from the start.
    const bool ok =
        RunOperation(ctx, call.doc, "Delete link", LinkStep(PDFCORE_UNDO_OP_DELETED, id, pageId), [&] {
            Mu(ctx, [&] {
                int position = -1;
                // Only the entry in /Annots is removed here, which is enough to take the link off
                // the page; the lookup supplies its index, and later entries move down by one.
                if (FindLink(ctx, pageObj, id, &position))
                    pdf_array_delete(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Annots)), position);
            });
        });
    if (ok)
        DropPages(ctx, call.doc, page);
    return ok ? 1 : 0;
}
