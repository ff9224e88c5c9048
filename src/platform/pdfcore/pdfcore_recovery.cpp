// Recovery copies: the document's unsaved changes appended to the file it was read from (an
// incremental update), written while the user goes on working.

#include "pdfcore_internal.h"

using namespace pdfcore;

namespace {

// MuPDF copies the file the document was read from into the empty temporary file and appends the
// changed objects, encrypted as the document is. The lock is held for that alone (about 10 ms for
// a 7 MB file); the sync and the rename happen after it.
int WriteSnapshot(const char* tmpPath, void* arg)
{
    auto* doc = static_cast<Document*>(arg);
    fz_context* ctx = ThreadContext(doc);
    if (!ctx)
        return PDFCORE_ERROR_NOT_INITIALISED;
    DocLock lock(doc->lock);
    volatile int code = PDFCORE_OK;
    fz_try(ctx)
    {
        if (!pdf_can_be_saved_incrementally(ctx, doc->pdf))
            fz_throw(ctx, FZ_ERROR_GENERIC, "the document cannot be updated incrementally");
        pdf_save_snapshot(ctx, doc->pdf, tmpPath);
    }
    fz_catch(ctx)
    {
        code = PDFCORE_ERROR_WRITE;
        PDFCORE_LOG(fz_caught_message(ctx));
    }
    return code;
}

} // namespace

extern "C" int PDFCORE_SaveRecoveryCopy(PDFCORE_DOCUMENT* handle, const char* path)
{
    Document* doc = FromHandle(handle);
    if (!doc || !path || !*path)
        return PDFCORE_ERROR_ARGUMENT;
    return WriteFileAtomically(path, WriteSnapshot, doc, 0600);
}

extern "C" unsigned PDFCORE_GetChangeCount(PDFCORE_DOCUMENT* handle, int* editing)
{
    Document* doc = FromHandle(handle);
    if (editing)
        *editing = doc && doc->editStepOpen ? 1 : 0;
    return doc ? doc->changeCount.load() : 0;
}
