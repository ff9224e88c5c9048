// The comment family's entry points: listing, reading, adding, updating and deleting comments.
// Every change is one undoable journal step that reports the comment and its page.

#include "pdfcore_comment.h"
#include "pdfcore_comment_internal.h"
#include "pdfcore_content_state.h"
#include "pdfcore_undo.h"

using namespace pdfcore;
using namespace pdfcore_comment;

namespace {

// The result of FindComment. A non-null annot implies a non-null entry, so code that has checked
// annot may use both. The pointers are borrowed and are used only while the document lock is held.
struct Found
{
    pdf_page* page = nullptr;
    pdf_annot* annot = nullptr;
    const TypeEntry* entry = nullptr;
    PDFCORE_OBJECT_ID pageId{};
};

// Loads the page with that zero-based index. It reports a bad index through fz_throw, so it must
// be called inside a MuPDF error frame, as the callers here do through Mu. They do not drop the
// result.
pdf_page* PdfPage(fz_context* ctx, Document* doc, int index)
{
    if (index < 0 || index >= pdf_count_pages(ctx, doc->pdf))
        fz_throw(ctx, FZ_ERROR_GENERIC, "no page %d", index);
    return pdf_page_from_fz_page(ctx, LoadPage(ctx, doc, index));
}

// The comment with that id on the page; annot stays null when the page has none. Throws.
void FindComment(fz_context* ctx, Document* doc, int index, PDFCORE_OBJECT_ID id, Found* found)
{
    found->page = PdfPage(ctx, doc, index);
    found->pageId = ObjectId(ctx, found->page->obj);
    for (pdf_annot* a = pdf_first_annot(ctx, found->page); a; a = pdf_next_annot(ctx, a)) {
        pdf_obj* obj = pdf_annot_obj(ctx, a);
        // Both object number and generation must match.
        if (pdf_to_num(ctx, obj) != id.num || pdf_to_gen(ctx, obj) != id.gen)
            continue;
        // An annotation with the right id but of a kind the layer has no entry for leaves annot
        // null, so callers treat it as not found. The search ends either way, since the id has
        // been met.
        found->entry = EntryForAnnot(ctx, a);
        if (found->entry)
            found->annot = a;
        return;
    }
}

// Under the document lock: finds the comment, calls read(ctx, found) on it inside MuPDF's error
// frame (read creates no C++ objects), then then(ctx, doc, found, result) still under the lock.
// Answers fallback when there is no document, page or comment.
template <class Read, class Then>
int WithComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, int fallback, Read read, Then then)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx || !doc->pdf || !IsValidId(id))
        return fallback;
    // Held until the function returns, so the page and annotation found below stay valid through
    // both read and then.
    DocLock lock(doc->lock);
    Found found;
    int result = fallback;
    try {
        Mu(ctx, [&] {
            FindComment(ctx, doc, page, id, &found);
            if (found.annot)
                result = read(ctx, found);
        });
    } catch (const std::exception& e) {
        // An error during the lookup or the read is logged and becomes the fallback; then is not
        // called in that case.
        PDFCORE_LOG(e.what());
        return fallback;
    }
    // Runs outside the error frame, so then may create strings and undo steps: a MuPDF error jumps
    // past C++ destructors and would leak them inside the frame.
    return found.annot ? then(ctx, doc, found, result) : fallback;
}

// For plain reads: the value that read answers becomes the result, and a missing comment gives the
// fallback.
template <class Read>
int WithComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, int fallback, Read read)
{
    return WithComment(handle, page, id, fallback, read,
                       [](fz_context*, Document*, const Found&, int result) { return result; });
}

// Text out of a comment: text(ctx, found) answers a pointer into the document, copied out while
// the lock still holds it in place.
template <class Text>
int CommentText(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, char* buffer, int size, Text text)
{
    // Carries the pointer from the read step to the copy step. A comment without the text still
    // goes through CopyText as an empty string, whereas a missing comment answers 0 and leaves the
    // buffer untouched.
    const char* value = nullptr;
    return WithComment(
        handle, page, id, 0,
        [&](fz_context* ctx, const Found& found) {
            value = text(ctx, found);
            return 0;
        },
        [&](fz_context*, Document*, const Found&, int) {
            return CopyText(value ? value : "", buffer, size);
        });
}

// Describes a change to one comment for the undo journal. The ids are taken by value, so an id
// that becomes known later has to be put into the recorded step afterwards.
UndoStep CommentStep(const char* title, PDFCORE_UNDO_OP_TYPE op, PDFCORE_OBJECT_ID id,
                     PDFCORE_OBJECT_ID pageId)
{
    UndoStep step;
    step.title = title;
    step.opType = op;
    step.target = PDFCORE_UNDO_TARGET_COMMENT;
    step.objects.push_back({id, pageId});
    return step;
}

// Cuts after the last separator of either kind: "dir\sub/a.pdf" gives "a.pdf". A path ending in a
// separator, such as "dir/", gives an empty name, which PrepareWrite refuses.
std::string BaseName(const char* path)
{
    std::string name = path ? path : "";
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Prepares a write from a record; false when the record cannot describe a comment.
bool PrepareWrite(const PDFCORE_COMMENT_INFO* info, bool isNew, WriteInput* in)
{
    // Works on the record alone and needs neither the document nor its lock, so a bad record is
    // refused before anything is changed.
    if (!info)
        return false;
    in->entry = EntryForType(info->type);
    if (!in->entry) {
        PDFCORE_LOG("comment type not supported");
        return false;
    }
    // Only the pointer is kept, so the caller's record must outlive the WriteInput.
    in->info = info;
    in->isNew = isNew;
    if (!BuildGeometry(*in->entry, *info, isNew, &in->geometry)) {
        PDFCORE_LOG("comment geometry missing or not finite");
        return false;
    }
    const bool hasPath = info->filePath && *info->filePath;
    // A new file attachment needs either a path or the id of an attachment. An update may give
    // neither.
    if (isNew && info->type == PDFCORE_COMMENT_FILE_ATTACHMENT && !hasPath && !IsValidId(info->attachment)) {
        PDFCORE_LOG("a file attachment needs a file");
        return false;
    }
    if (info->type == PDFCORE_COMMENT_FILE_ATTACHMENT && hasPath) {
        // Set only when a path is given.
        in->fileName = BaseName(info->filePath);
        if (in->fileName.empty()) {
            PDFCORE_LOG("file attachment path names no file");
            return false;
        }
    }
    return true;
}

bool OpenDocument(Document* doc, fz_context* ctx)
{
    return doc && ctx && doc->pdf;
}

} // namespace

extern "C" {

// With no buffer the listing only counts, so the result agrees with what
// PDFCORE_GetCommentInfoList reports for the same page.
PDFCORE_API int PDFCORE_GetCommentCount(PDFCORE_DOCUMENT* handle, int page)
{
    return PDFCORE_GetCommentInfoList(handle, page, nullptr, 0);
}

// Answers the number of comments on the page, not the number of records written. With five
// comments and count 3, it fills buffer[0] to buffer[2] and answers 5. After an error it answers
// 0, though some records may already have been filled.
PDFCORE_API int PDFCORE_GetCommentInfoList(PDFCORE_DOCUMENT* handle, int page, PDFCORE_COMMENT_INFO* buffer,
                                           int count)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!OpenDocument(doc, ctx))
        return 0;
    DocLock lock(doc->lock);
    int total = 0;
    try {
        Mu(ctx, [&] {
            pdf_page* p = PdfPage(ctx, doc, page);
            for (pdf_annot* a = pdf_first_annot(ctx, p); a; a = pdf_next_annot(ctx, a)) {
                const TypeEntry* e = EntryForAnnot(ctx, a);
                // Annotations of unsupported kinds are skipped before counting, so they take no
                // slot in the buffer.
                if (!e)
                    continue;
                if (buffer && total < count)
                    ReadAnnot(ctx, p, a, *e, &buffer[total]);
                ++total;
            }
        });
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
    return total;
}

PDFCORE_API int PDFCORE_GetCommentInfo(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                       PDFCORE_COMMENT_INFO* info)
{
    if (!info)
        return 0;
    return WithComment(handle, page, id, 0, [info](fz_context* ctx, const Found& f) {
        ReadAnnot(ctx, f.page, f.annot, *f.entry, info);
        return 1;
    });
}

// The record is both input and output: on success its id field receives the new comment's id, and
// on failure it is left as it was.
PDFCORE_API int PDFCORE_AddComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_COMMENT_INFO* info)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    WriteInput in;
    // PrepareWrite also refuses a null record, which is why info can be used below without another
    // check.
    if (!OpenDocument(doc, ctx) || !PrepareWrite(info, true, &in))
        return 0;
    DocLock lock(doc->lock);
    // Both are zero while CommentStep builds the step. The operation fills them, and they are
    // copied into the recorded step once it has succeeded.
    PDFCORE_OBJECT_ID id{}, pageId{};
    const bool ok = RunOperation(ctx, doc, "Add comment",
                                 CommentStep("Add comment", PDFCORE_UNDO_OP_ADDED, id, pageId), [&] {
                                     Mu(ctx, [&] {
                                         pdf_page* p = PdfPage(ctx, doc, page);
                                         pdf_annot* a = pdf_create_annot(ctx, p, in.entry->subtype);
                                         // The reference from pdf_create_annot must be given back
                                         // even when WriteAnnot fails. The page holds its own, so
                                         // dropping this one does not remove the comment.
                                         fz_try(ctx)
                                         {
                                             WriteAnnot(ctx, doc->pdf, p, a, in);
                                             id = ObjectId(ctx, pdf_annot_obj(ctx, a));
                                             pageId = ObjectId(ctx, p->obj);
                                         }
                                         fz_always(ctx) pdf_drop_annot(ctx, a);
                                         fz_catch(ctx) fz_rethrow(ctx);
                                     });
                                     // Comes after the annotation is written because it needs the
                                     // new id. It is inside the same operation, so undoing takes
                                     // back the comment and its redrawn text together.
                                     if (info->type == PDFCORE_COMMENT_TYPEWRITER)
                                         RedrawTypewriter(ctx, doc, page, id, info->textStyle);
                                 });
    if (!ok)
        return 0;
    // The new id is known only now; a successful operation's step is the last one.
    if (!doc->steps.empty())
        doc->steps.back().objects.assign(1, {id, pageId});
    info->id = id;
    return 1;
}

PDFCORE_API int PDFCORE_UpdateComment(PDFCORE_DOCUMENT* handle, int page, const PDFCORE_COMMENT_INFO* info)
{
    WriteInput in;
    if (!info || !PrepareWrite(info, false, &in))
        return 0;
    // There is nothing to read, so this only fills the read step. The change itself belongs in the
    // second step, which runs outside the error frame where RunOperation can use its own Mu calls.
    const auto found = [](fz_context*, const Found&) { return 1; };
    return WithComment(
        handle, page, info->id, 0, found, [&](fz_context* ctx, Document* doc, const Found& f, int) {
            // A record may change a comment's properties, never its kind of annotation.
            if (f.entry->subtype != in.entry->subtype) {
                PDFCORE_LOG("a comment record cannot change the kind of annotation");
                return 0;
            }
            const bool ok =
                RunOperation(ctx, doc, "Change comment",
                             CommentStep("Change comment", PDFCORE_UNDO_OP_CHANGED, info->id, f.pageId), [&] {
                                 // Uses the page and annotation from the lookup without searching
                                 // again, which is valid because the lock has been held since
                                 // then.
                                 Mu(ctx, [&] { WriteAnnot(ctx, doc->pdf, f.page, f.annot, in); });
                                 if (info->type == PDFCORE_COMMENT_TYPEWRITER)
                                     RedrawTypewriter(ctx, doc, page, info->id, info->textStyle);
                             });
            return ok ? 1 : 0;
        });
}

// Finds the comment first, so an unknown id answers 0 without starting an operation. The
// annotation pointer must not be used once pdf_delete_annot has run.
PDFCORE_API int PDFCORE_DeleteComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    const auto found = [](fz_context*, const Found&) { return 1; };
    return WithComment(handle, page, id, 0, found, [&](fz_context* ctx, Document* doc, const Found& f, int) {
        const bool ok = RunOperation(ctx, doc, "Delete comment",
                                     CommentStep("Delete comment", PDFCORE_UNDO_OP_DELETED, id, f.pageId),
                                     [&] { Mu(ctx, [&] { pdf_delete_annot(ctx, f.page, f.annot); }); });
        return ok ? 1 : 0;
    });
}

PDFCORE_API int PDFCORE_GetCommentContents(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                           char* buffer, int size)
{
    return CommentText(handle, page, id, buffer, size,
                       [](fz_context* ctx, const Found& f) { return pdf_annot_contents(ctx, f.annot); });
}

PDFCORE_API int PDFCORE_GetCommentUserName(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                           char* buffer, int size)
{
    return CommentText(handle, page, id, buffer, size, [](fz_context* ctx, const Found& f) -> const char* {
        // Asked first because MuPDF raises an error when the author is read from a kind of
        // annotation that cannot have one. Such comments give an empty name instead.
        return pdf_annot_has_author(ctx, f.annot) ? pdf_annot_author(ctx, f.annot) : nullptr;
    });
}

PDFCORE_API int PDFCORE_GetCommentFilePath(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                           char* buffer, int size)
{
    return CommentText(handle, page, id, buffer, size, [](fz_context* ctx, const Found& f) -> const char* {
        // Other kinds of comment give an empty text, and so does a specification that only refers
        // to a file outside the document.
        if (f.entry->type != PDFCORE_COMMENT_FILE_ATTACHMENT || !pdf_annot_has_filespec(ctx, f.annot))
            return nullptr;
        pdf_obj* fs = pdf_annot_filespec(ctx, f.annot);
        if (!pdf_is_embedded_file(ctx, fs))
            return nullptr;
        pdf_embedded_file_params params;
        pdf_get_embedded_file_params(ctx, fs, &params);
        // A name from the document never reaches a folder other than the one the caller picks.
        return params.filename ? fz_basename(params.filename) : nullptr;
    });
}

PDFCORE_API int PDFCORE_GetCommentQuadPoints(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                             PDFCORE_POINT* buffer, int count)
{
    // The buffer pointer and count are captured by value, and ReadQuadPoints' own answer is
    // returned. A missing comment answers 0.
    return WithComment(handle, page, id, 0, [=](fz_context* ctx, const Found& f) {
        return ReadQuadPoints(ctx, f.annot, *f.entry, buffer, count);
    });
}

PDFCORE_API int PDFCORE_GetCommentVerticesPoints(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                                 PDFCORE_POINT* buffer, int count)
{
    return WithComment(handle, page, id, 0, [=](fz_context* ctx, const Found& f) {
        return ReadVertices(ctx, f.page, f.annot, *f.entry, buffer, count);
    });
}

PDFCORE_API int PDFCORE_GetCommentInkListCount(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    return WithComment(handle, page, id, 0, [](fz_context* ctx, const Found& f) {
        // The shape is checked before the ink list is touched, so a comment that is not ink
        // answers 0 strokes instead of causing a MuPDF error.
        return f.entry->shape == Shape::Ink ? pdf_annot_ink_list_count(ctx, f.annot) : 0;
    });
}

PDFCORE_API int PDFCORE_GetCommentInkListPointsByIndex(PDFCORE_DOCUMENT* handle, int page,
                                                       PDFCORE_OBJECT_ID id, int stroke,
                                                       PDFCORE_POINT* buffer, int count)
{
    return WithComment(handle, page, id, 0, [=](fz_context* ctx, const Found& f) {
        // The same check as in the stroke count. For ink comments the stroke index is handed to
        // ReadInkStroke unchanged.
        return f.entry->shape == Shape::Ink ? ReadInkStroke(ctx, f.annot, stroke, buffer, count) : 0;
    });
}

} // extern "C"
