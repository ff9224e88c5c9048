/*
 * Passes calls on actions, undo information and bitmaps straight to the engine, with no
 * PdfDocument and none of its locking. A null object is answered here with 0, false or an empty
 * result and does not reach the engine. Texts and lists are fetched through the two-call queries
 * QueryEngineText and QueryEngineList. The helpers work on raw pointers and release nothing, so
 * the owning handle must outlive each call.
 */
#include "pdfhandles.h"

// The result is a bare pointer that nothing here frees; put it in a PdfActionPtr to have it
// destroyed.
PDFCORE_ACTION* CreateAction(int type)
{
    return PDFCORE_CreateAction(type);
}

int GetActionType(PDFCORE_ACTION* action)
{
    return action ? PDFCORE_GetActionType(action) : 0;
}

bool GetActionDestination(PDFCORE_ACTION* action, PDFCORE_PAGE_DEST* dest)
{
    return action && PDFCORE_GetActionDestination(action, dest) != 0;
}

bool SetActionDestination(PDFCORE_ACTION* action, const PDFCORE_PAGE_DEST& dest)
{
    return action && PDFCORE_SetActionDestination(action, &dest) != 0;
}

std::string GetActionUrl(PDFCORE_ACTION* action)
{
    if (!action)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetActionUrl(action, buffer, size); });
}

// Only the action is checked for null; url goes to the engine as given, as path does in
// SetActionFile.
bool SetActionUrl(PDFCORE_ACTION* action, const char* url)
{
    return action && PDFCORE_SetActionUrl(action, url) != 0;
}

std::string GetActionFile(PDFCORE_ACTION* action)
{
    if (!action)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetActionFile(action, buffer, size); });
}

bool SetActionFile(PDFCORE_ACTION* action, const char* path)
{
    return action && PDFCORE_SetActionFile(action, path) != 0;
}

bool GetUndoOpType(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OP_TYPE* type)
{
    return info && PDFCORE_GetUndoOpType(info, type) != 0;
}

bool GetUndoOpTarget(PDFCORE_UNDO_INFO* info, int* target)
{
    return info && PDFCORE_GetUndoOpTarget(info, target) != 0;
}

bool GetUndoOutlineInfo(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OUTLINE_INFO* outline)
{
    return info && PDFCORE_GetUndoOutlineInfo(info, outline) != 0;
}

// A null info gives the same empty list as an undo step that has no page entries.
std::vector<PDFCORE_UNDO_PAGE_INFO> GetUndoPageInfoList(PDFCORE_UNDO_INFO* info)
{
    if (!info)
        return {};
    return QueryEngineList<PDFCORE_UNDO_PAGE_INFO>([&](PDFCORE_UNDO_PAGE_INFO* buffer, int count) {
        return PDFCORE_GetUndoPageInfoList(info, buffer, count);
    });
}

std::vector<PDFCORE_UNDO_OBJECT_INFO> GetUndoObjectInfoList(PDFCORE_UNDO_INFO* info)
{
    if (!info)
        return {};
    return QueryEngineList<PDFCORE_UNDO_OBJECT_INFO>([&](PDFCORE_UNDO_OBJECT_INFO* buffer, int count) {
        return PDFCORE_GetUndoObjectInfoList(info, buffer, count);
    });
}

bool SaveBitmapToFile(PDFCORE_BITMAP* bitmap, const char* path, int flag)
{
    // Zero means success for this engine call, the reverse of the != 0 tests above, so an answer
    // of 1 or -1 gives false.
    return bitmap && PDFCORE_SaveBitmapToFile(bitmap, path, flag) == 0;
}

