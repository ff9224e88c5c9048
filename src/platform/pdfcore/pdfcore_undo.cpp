// Undo and redo on MuPDF's journal. The journal restores the objects; what each step touched comes
// from the layer's own step records (Document::steps, index = journal step), copied into the undo
// information handed to the caller.

#include "pdfcore_undo.h"
#include "pdfcore_internal.h"

#include <new>

using namespace pdfcore;

// What one undo or redo changed; lives apart from the document.
struct PDFCORE_UNDO_INFO
{
    UndoStep step;
};

namespace {

// The journal position and step count; false when MuPDF cannot tell.
bool JournalState(fz_context* ctx, pdf_document* pdf, int* position, int* count)
{
    volatile int ok = 1;
    int steps = 0;
    int* stepsOut = &steps;
    volatile int at = 0;
    fz_try(ctx)
    {
        at = pdf_undoredo_state(ctx, pdf, stepsOut);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    *position = at;
    *count = steps;
    return ok != 0;
}

// After the journal moved: pages, annotations and page texts held anywhere are stale, and MuPDF's
// font resource cache may name objects that no longer exist.
void AfterJournalMove(fz_context* ctx, Document* doc)
{
    InvalidatePages(ctx, doc);
    ContentAfterJournalMove(ctx, doc);
    fz_try(ctx)
    {
        pdf_drop_resource_tables(ctx, doc->pdf);
        doc->pdf->resources.fonts = nullptr;
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("cannot reset the font resources");
    }
}

// Where the pages of a step stand now (-1: gone), so listeners find them.
void LocatePages(fz_context* ctx, Document* doc, UndoStep* step)
{
    for (PDFCORE_UNDO_PAGE_INFO& page : step->pages)
        page.pageIndex = PageIndexFromId(ctx, doc, page.pageId);
}

PDFCORE_UNDO_INFO* MoveLocked(fz_context* ctx, Document* doc, bool undo);

PDFCORE_UNDO_INFO* Move(PDFCORE_DOCUMENT* handle, bool undo)
{
    Call call = Begin(handle);
    if (!call)
        return nullptr;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    ApplyPendingClearUndo(ctx, call.doc);
    ContentBeforeJournalMove(ctx, call.doc);
    PDFCORE_UNDO_INFO* info = MoveLocked(ctx, call.doc, undo);
    RefreshQueryState(ctx, call.doc);
    return info;
}

PDFCORE_UNDO_INFO* MoveLocked(fz_context* ctx, Document* doc, bool undo)
{
    int position = 0;
    int count = 0;
    if (!JournalState(ctx, doc->pdf, &position, &count))
        return nullptr;
    const int index = undo ? position - 1 : position;
    if (index < 0 || index >= count)
        return nullptr;
    if (!undo && size_t(index) < doc->steps.size() && doc->steps[size_t(index)].dead)
        return nullptr; // a failed edit that was rolled back is never redone
    volatile int moved = 0;
    fz_try(ctx)
    {
        if (undo)
            pdf_undo(ctx, doc->pdf);
        else
            pdf_redo(ctx, doc->pdf);
        moved = 1;
    }
    fz_catch(ctx)
    {
        moved = 0;
    }
    if (!moved)
        return nullptr;
    AfterJournalMove(ctx, doc);
    const int reached = undo ? index : index + 1;
    doc->dirty = reached != doc->cleanPosition || doc->dirtyOffJournal;
    auto* info = new (std::nothrow) PDFCORE_UNDO_INFO;
    if (!info)
        return nullptr;
    try {
        if (size_t(index) < doc->steps.size())
            info->step = doc->steps[size_t(index)];
        LocatePages(ctx, doc, &info->step);
    } catch (...) {
        delete info;
        return nullptr;
    }
    return info;
}

} // namespace

// Without the document lock: answered from the state the last edit, undo or redo left.
extern "C" int PDFCORE_CanUndo(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return doc && doc->canUndo ? 1 : 0;
}

extern "C" int PDFCORE_CanRedo(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return doc && doc->canRedo ? 1 : 0;
}

extern "C" PDFCORE_UNDO_INFO* PDFCORE_Undo(PDFCORE_DOCUMENT* handle)
{
    return Move(handle, true);
}

extern "C" PDFCORE_UNDO_INFO* PDFCORE_Redo(PDFCORE_DOCUMENT* handle)
{
    return Move(handle, false);
}

extern "C" void PDFCORE_ClearUndo(PDFCORE_DOCUMENT* handle)
{
    Call call = Begin(handle);
    if (!call)
        return;
    // Answered at once; while a long call holds the document, the journal itself is discarded by
    // the next call that uses it.
    call.doc->canUndo = false;
    call.doc->canRedo = false;
    call.doc->clearUndoPending = true;
    std::unique_lock<std::mutex> lock(call.doc->lock, std::try_to_lock);
    if (lock.owns_lock())
        ApplyPendingClearUndo(call.ctx, call.doc);
}

extern "C" int PDFCORE_DestroyUndoInfo(PDFCORE_UNDO_INFO* info)
{
    delete info;
    return info ? 1 : 0;
}

extern "C" int PDFCORE_GetUndoOpType(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OP_TYPE* type)
{
    if (!info || !type || info->step.opType < 0)
        return 0;
    *type = PDFCORE_UNDO_OP_TYPE(info->step.opType);
    return 1;
}

extern "C" int PDFCORE_GetUndoOpTarget(PDFCORE_UNDO_INFO* info, int* target)
{
    if (!info || !target || info->step.target < 0)
        return 0;
    *target = info->step.target;
    return 1;
}

extern "C" int PDFCORE_GetUndoOutlineInfo(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OUTLINE_INFO* outline)
{
    if (!info || !outline || info->step.target != PDFCORE_UNDO_TARGET_OUTLINE)
        return 0;
    *outline = info->step.outline;
    return 1;
}

extern "C" int PDFCORE_GetUndoPageInfoList(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_PAGE_INFO* buffer, int count)
{
    return info ? CopyList(info->step.pages, buffer, count) : 0;
}

extern "C" int PDFCORE_GetUndoObjectInfoList(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OBJECT_INFO* buffer,
                                             int count)
{
    return info ? CopyList(info->step.objects, buffer, count) : 0;
}
