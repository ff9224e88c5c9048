// Actions: go to a page of this document, open another PDF, launch a file, open a web address.
// Only what the document says is read and written here; nothing is ever opened or run by the
// engine layer.

#include "pdfcore_action_internal.h"

#include <new>

using namespace pdfcore;

namespace pdfcore {

// Enters Mu itself, so it is written for callers that are not already inside one; ParseDest and
// WriteAction make the same MuPDF call directly because they run within Mu.
fz_matrix PageTransform(fz_context* ctx, pdf_obj* pageObj)
{
    fz_rect box;
    fz_matrix ctm = fz_identity;
    Mu(ctx, [&] { pdf_page_obj_transform(ctx, pageObj, &box, &ctm); });
    return ctm;
}

} // namespace pdfcore

namespace {

// A missing or null array entry is not a number, so it yields the fallback. That is how a
// destination such as [page /XYZ null 700 null] keeps the page's own left edge.
float NumberAt(fz_context* ctx, pdf_obj* array, int i, float fallback)
{
    pdf_obj* o = pdf_array_get(ctx, array, i);
    return pdf_is_number(ctx, o) ? pdf_to_real(ctx, o) : fallback;
}

// Fills dest from a PDF destination (explicit array, named destination or a dictionary holding
// one). Answers false when it names no page of this document. MuPDF calls only: run inside Mu.
bool ParseDest(fz_context* ctx, Document* doc, pdf_obj* d, PDFCORE_PAGE_DEST* dest)
{
    if (pdf_is_name(ctx, d) || pdf_is_string(ctx, d)) {
        pdf_obj* named = pdf_lookup_dest(ctx, doc->pdf, d);
        // MuPDF looks in the catalog's /Dests alone when it has one; a file may hold its names in
        // the /Names tree as well.
        if (!named && pdf_is_string(ctx, d))
            named = pdf_lookup_name(ctx, doc->pdf, PDF_NAME(Dests), d);
        // A failed lookup leaves d null, which the dictionary and array tests below reject, so an
        // unknown name ends in false.
        d = named;
    }
    if (pdf_is_dict(ctx, d))
        d = pdf_dict_get(ctx, d, PDF_NAME(D));
    if (!pdf_is_array(ctx, d))
        return false;
    // The page is either a zero-based number or a page dictionary, whose position must be looked
    // up in the page tree. Anything else leaves index at -1 and fails the range check.
    pdf_obj* target = pdf_array_get(ctx, d, 0);
    int index = -1;
    if (pdf_is_int(ctx, target))
        index = pdf_to_int(ctx, target);
    else if (pdf_is_dict(ctx, target))
        index = pdf_lookup_page_number(ctx, doc->pdf, target);
    if (index < 0 || index >= pdf_count_pages(ctx, doc->pdf))
        return false;
    pdf_obj* pageObj = pdf_lookup_page_obj(ctx, doc->pdf, index);
    fz_rect box;
    fz_matrix ctm;
    pdf_page_obj_transform(ctx, pageObj, &box, &ctm);
    // dest is first written here, after every check that can answer false, so a failed parse
    // leaves the caller's struct as it was.
    dest->pageIndex = index;
    dest->pageId = ObjectId(ctx, pageObj);
    dest->kind = PDFCORE_DEST_GOTO;

    pdf_obj* fit = pdf_array_get(ctx, d, 1);
    fz_rect rect = fz_empty_rect;
    if (pdf_name_eq(ctx, fit, PDF_NAME(FitR))) {
        // PDF space has y growing upwards, while ctm maps to page space with its origin at the top
        // left. On an unrotated 612 by 792 page, /FitR 100 200 300 400 becomes x 100 to 300 and y
        // 392 to 592.
        rect = fz_transform_rect(fz_make_rect(NumberAt(ctx, d, 2, box.x0), NumberAt(ctx, d, 3, box.y0),
                                              NumberAt(ctx, d, 4, box.x1), NumberAt(ctx, d, 5, box.y1)),
                                 ctm);
    } else if (pdf_name_eq(ctx, fit, PDF_NAME(Fit)) || pdf_name_eq(ctx, fit, PDF_NAME(FitB))) {
        rect = fz_make_rect(0, 0, 0, 0); // the whole page: its top
    } else {
        // The named fit replaces only the coordinates it carries: /FitH changes y, /FitV changes
        // x, and an unknown fit keeps this corner. With a page top of 792, /XYZ null 700 gives the
        // point (0, 700), which transforms to (0, 92).
        fz_point p = fz_make_point(box.x0, box.y1); // top-left corner in PDF space
        if (pdf_name_eq(ctx, fit, PDF_NAME(XYZ))) {
            p.x = NumberAt(ctx, d, 2, box.x0);
            p.y = NumberAt(ctx, d, 3, box.y1);
        } else if (pdf_name_eq(ctx, fit, PDF_NAME(FitH)) || pdf_name_eq(ctx, fit, PDF_NAME(FitBH))) {
            p.y = NumberAt(ctx, d, 2, box.y1);
        } else if (pdf_name_eq(ctx, fit, PDF_NAME(FitV)) || pdf_name_eq(ctx, fit, PDF_NAME(FitBV))) {
            p.x = NumberAt(ctx, d, 2, box.x0);
        }
        p = fz_transform_point(p, ctm);
        // A point is stored as a rectangle of zero size. The kind of fit is not kept, so
        // WriteAction later writes any such destination back as /XYZ.
        rect = fz_make_rect(p.x, p.y, p.x, p.y);
    }
    dest->rect = ToRect(rect);
    return true;
}

// A file specification's path: a plain string, or a dictionary's /UF, /F or platform entry.
const char* FileSpecPath(fz_context* ctx, pdf_obj* spec)
{
    if (pdf_is_string(ctx, spec))
        return pdf_to_text_string(ctx, spec);
    if (!pdf_is_dict(ctx, spec))
        return "";
    // The order is the preference: the Unicode /UF wins over /F, and the platform entries come
    // last. An entry that is not a string is passed over.
    pdf_obj* keys[] = {PDF_NAME(UF), PDF_NAME(F), PDF_NAME(Unix), PDF_NAME(DOS), PDF_NAME(Mac)};
    for (pdf_obj* key : keys) {
        pdf_obj* value = pdf_dict_get(ctx, spec, key);
        if (pdf_is_string(ctx, value))
            return pdf_to_text_string(ctx, value);
    }
    return "";
}

// Stores the path twice: /F takes the bytes as given, /UF goes through MuPDF's text string
// encoding. FileSpecPath reads /UF first.
void PutFileSpec(fz_context* ctx, pdf_obj* action, const char* path)
{
    pdf_obj* spec = pdf_dict_put_dict(ctx, action, PDF_NAME(F), 3);
    pdf_dict_put(ctx, spec, PDF_NAME(Type), PDF_NAME(Filespec));
    pdf_dict_put_string(ctx, spec, PDF_NAME(F), path, std::strlen(path));
    pdf_dict_put_text_string(ctx, spec, PDF_NAME(UF), path);
}

} // namespace

namespace pdfcore {

// The caller owns the result, which is never null because a failed allocation throws. An
// unsupported action, or a destination that names no page here, is not an error and gives
// PDFCORE_ACTION_NONE.
PDFCORE_ACTION* ReadAction(fz_context* ctx, Document* doc, pdf_obj* holder)
{
    int type = PDFCORE_ACTION_NONE;
    PDFCORE_PAGE_DEST dest{};
    const char* url = nullptr;
    const char* file = nullptr;
    Mu(ctx, [&] {
        pdf_obj* action = pdf_dict_get(ctx, holder, PDF_NAME(A));
        pdf_obj* plainDest = pdf_dict_get(ctx, holder, PDF_NAME(Dest));
        // /Dest counts only when there is no /A; an action that is present but unusable does not
        // fall back to it.
        if (!action) {
            if (plainDest && ParseDest(ctx, doc, plainDest, &dest))
                type = PDFCORE_ACTION_GOTO;
            return;
        }
        pdf_obj* kind = pdf_dict_get(ctx, action, PDF_NAME(S));
        if (pdf_name_eq(ctx, kind, PDF_NAME(GoTo))) {
            if (ParseDest(ctx, doc, pdf_dict_get(ctx, action, PDF_NAME(D)), &dest))
                type = PDFCORE_ACTION_GOTO;
        } else if (pdf_name_eq(ctx, kind, PDF_NAME(URI))) {
            type = PDFCORE_ACTION_URI;
            url = pdf_dict_get_text_string(ctx, action, PDF_NAME(URI));
        } else if (pdf_name_eq(ctx, kind, PDF_NAME(GoToR))) {
            // Only the file is taken from a remote action; its own /D is not read, so dest stays
            // zeroed.
            type = PDFCORE_ACTION_GOTO_REMOTE;
            file = FileSpecPath(ctx, pdf_dict_get(ctx, action, PDF_NAME(F)));
        } else if (pdf_name_eq(ctx, kind, PDF_NAME(Launch))) {
            type = PDFCORE_ACTION_LAUNCH;
            pdf_obj* spec = pdf_dict_get(ctx, action, PDF_NAME(F));
            if (!spec)
                spec = pdf_dict_getp(ctx, action, "Win/F");
            file = FileSpecPath(ctx, spec);
        }
    });
    auto* result = new (std::nothrow) PDFCORE_ACTION;
    if (!result)
        throw EngineError("out of memory");
    result->type = type;
    result->dest = dest;
    result->url = url ? url : "";
    result->file = file ? file : "";
    return result;
}

// Replaces whatever action the holder had. A null action, or a type with no branch below, just
// removes the old entries.
void WriteAction(fz_context* ctx, Document* doc, pdf_obj* holder, const PDFCORE_ACTION* action)
{
    const int type = action ? action->type : PDFCORE_ACTION_NONE;
    const char* url = action ? action->url.c_str() : "";
    const char* file = action ? action->file.c_str() : "";
    const PDFCORE_PAGE_DEST dest = action ? action->dest : PDFCORE_PAGE_DEST{};
    bool known = true;
    Mu(ctx, [&] {
        // Both entries go, since ReadAction would pick up a leftover /Dest once /A is gone.
        pdf_dict_del(ctx, holder, PDF_NAME(Dest));
        pdf_dict_del(ctx, holder, PDF_NAME(A));
        if (type == PDFCORE_ACTION_GOTO) {
            int index = -1;
            // The page id is tried before the index because it still finds the page after pages
            // are inserted or moved. The stored index serves only when the id gives no page.
            if (IsValidId(dest.pageId)) {
                pdf_obj* ref = ObjectFromId(ctx, doc->pdf, dest.pageId);
                if (ref)
                    index = pdf_lookup_page_number(ctx, doc->pdf, ref);
                pdf_drop_obj(ctx, ref);
            }
            if (index < 0)
                index = dest.pageIndex;
            if (index < 0 || index >= pdf_count_pages(ctx, doc->pdf)) {
                known = false;
                return;
            }
            pdf_obj* pageObj = pdf_lookup_page_obj(ctx, doc->pdf, index);
            fz_rect box;
            fz_matrix ctm;
            pdf_page_obj_transform(ctx, pageObj, &box, &ctm);
            // Undoes the mapping made in ParseDest: on an unrotated page 792 high, a top of 92
            // becomes y 700 again. Only left and top are used; right and bottom are dropped.
            const fz_point p =
                fz_transform_point(fz_make_point(dest.rect.left, dest.rect.top), fz_invert_matrix(ctm));
            pdf_obj* a = pdf_dict_put_dict(ctx, holder, PDF_NAME(A), 2);
            pdf_dict_put(ctx, a, PDF_NAME(S), PDF_NAME(GoTo));
            pdf_obj* d = pdf_dict_put_array(ctx, a, PDF_NAME(D), 5);
            pdf_array_push(ctx, d, pageObj);
            pdf_array_push(ctx, d, PDF_NAME(XYZ));
            pdf_array_push_real(ctx, d, p.x);
            pdf_array_push_real(ctx, d, p.y);
            // A null zoom tells the viewer to keep its current magnification.
            pdf_array_push(ctx, d, PDF_NULL);
        } else if (type == PDFCORE_ACTION_URI) {
            pdf_obj* a = pdf_dict_put_dict(ctx, holder, PDF_NAME(A), 2);
            pdf_dict_put(ctx, a, PDF_NAME(S), PDF_NAME(URI));
            pdf_dict_put_string(ctx, a, PDF_NAME(URI), url, std::strlen(url));
        } else if (type == PDFCORE_ACTION_LAUNCH || type == PDFCORE_ACTION_GOTO_REMOTE) {
            pdf_obj* a = pdf_dict_put_dict(ctx, holder, PDF_NAME(A), 3);
            pdf_dict_put(ctx, a, PDF_NAME(S),
                         type == PDFCORE_ACTION_LAUNCH ? PDF_NAME(Launch) : PDF_NAME(GoToR));
            PutFileSpec(ctx, a, file);
            if (type == PDFCORE_ACTION_GOTO_REMOTE) {
                pdf_obj* d = pdf_dict_put_array(ctx, a, PDF_NAME(D), 2);
                // Pages of another file can't be referenced as objects, so the target is given by
                // number: always the first page, shown whole. action->dest plays no part.
                pdf_array_push_int(ctx, d, 0);
                pdf_array_push(ctx, d, PDF_NAME(Fit));
            }
        }
    });
    // The flag carries the failure out of the callback, so the exception is raised only after Mu
    // has returned.
    if (!known)
        throw EngineError("the destination names no page of the document");
}

} // namespace pdfcore

// The type is stored unchecked and no setter here changes it. The caller frees the action with
// PDFCORE_DestroyAction; null means memory ran out.
extern "C" PDFCORE_ACTION* PDFCORE_CreateAction(int type)
{
    auto* action = new (std::nothrow) PDFCORE_ACTION;
    if (action)
        action->type = type;
    return action;
}

extern "C" int PDFCORE_DestroyAction(PDFCORE_ACTION* action)
{
    delete action;
    return action ? 1 : 0;
}

extern "C" int PDFCORE_GetActionType(PDFCORE_ACTION* action)
{
    return action ? action->type : PDFCORE_ACTION_NONE;
}

extern "C" int PDFCORE_GetActionDestination(PDFCORE_ACTION* action, PDFCORE_PAGE_DEST* dest)
{
    if (!action || !dest || action->type != PDFCORE_ACTION_GOTO)
        return 0;
    *dest = action->dest;
    return 1;
}

// Accepts any action type, but PDFCORE_GetActionDestination answers only for PDFCORE_ACTION_GOTO.
// Like the other setters, it changes the action in memory; the document changes only through
// WriteAction.
extern "C" int PDFCORE_SetActionDestination(PDFCORE_ACTION* action, const PDFCORE_PAGE_DEST* dest)
{
    if (!action || !dest)
        return 0;
    action->dest = *dest;
    return 1;
}

// A null action reads as an empty address, so the return value alone does not tell the two apart.
extern "C" int PDFCORE_GetActionUrl(PDFCORE_ACTION* action, char* buffer, int size)
{
    return action ? CopyText(action->url, buffer, size) : CopyText("", buffer, size);
}

extern "C" int PDFCORE_SetActionUrl(PDFCORE_ACTION* action, const char* url)
{
    if (!action || !url)
        return 0;
    try {
        // The text is copied, so the caller may free its buffer afterwards. The copy can throw,
        // and no C++ exception may cross the C interface; on failure the old address stays.
        action->url = url;
    } catch (...) {
        return 0;
    }
    return 1;
}

extern "C" int PDFCORE_GetActionFile(PDFCORE_ACTION* action, char* buffer, int size)
{
    return action ? CopyText(action->file, buffer, size) : CopyText("", buffer, size);
}

// The path is written to the document only for launch and remote actions; with other types it is
// kept but unused.
extern "C" int PDFCORE_SetActionFile(PDFCORE_ACTION* action, const char* path)
{
    if (!action || !path)
        return 0;
    try {
        action->file = path;
    } catch (...) {
        return 0;
    }
    return 1;
}
