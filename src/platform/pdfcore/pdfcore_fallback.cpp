// Weak fallbacks for the entry points of the families built on top of the core (comments, pages,
// outline, links, undo, attachments, content). A family whose sources are not written yet answers
// failure (0, null, an error code) instead of leaving the library unlinkable; each real definition
// in a family's own source replaces its fallback at link time.

#include "pdfcore.h"

// Each function below ignores its arguments and returns a constant: 0 from the int functions, null
// from those that return a pointer, nothing from PDFCORE_ClearUndo. No pointer is dereferenced, so
// output structures and buffers keep whatever the caller had in them, and the result must be
// checked before they are read. The weak attribute lets an ordinary definition of the same name
// win at link time without a duplicate-symbol error. That choice is made symbol by symbol, so a
// half-written family runs its real functions beside these. With extern "C" the linker matches on
// the name alone and does not compare parameter lists.
#define PDFCORE_FALLBACK extern "C" __attribute__((weak))

// pdfcore_comment.h
PDFCORE_FALLBACK int PDFCORE_GetCommentCount(PDFCORE_DOCUMENT* doc, int page)
{
    // Zero is also the count of a page without comments, so a caller that loops up to the count
    // makes no pass. From this value alone it cannot tell an empty page from an unsupported call.
    return 0;
}
// The buffer is left alone whatever its size: with count = 10 the answer is 0 and none of the ten
// entries is filled. The caller must go by the number returned, not by the count it passed.
PDFCORE_FALLBACK int PDFCORE_GetCommentInfoList(PDFCORE_DOCUMENT* doc, int page, PDFCORE_COMMENT_INFO* buffer,
                                                int count)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentInfo(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                            PDFCORE_COMMENT_INFO* info)
{
    return 0;
}
// The info pointer is not const, unlike the one in PDFCORE_UpdateComment, so the signature lets a
// definition write back through it. This one does not: after a 0 the record is exactly as passed.
PDFCORE_FALLBACK int PDFCORE_AddComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_COMMENT_INFO* info)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_UpdateComment(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_COMMENT_INFO* info)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeleteComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id)
{
    return 0;
}
// Not even a terminating zero is written, so after a 0 the buffer can be read as a string only if
// the caller had put one there beforehand. The same holds for the user name and file path below.
PDFCORE_FALLBACK int PDFCORE_GetCommentContents(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                char* buffer, int size)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentUserName(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                char* buffer, int size)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentFilePath(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                char* buffer, int size)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentQuadPoints(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                  PDFCORE_POINT* buffer, int count)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentVerticesPoints(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                      PDFCORE_POINT* buffer, int count)
{
    return 0;
}
// With 0 strokes a loop over the stroke indexes does not start.
// PDFCORE_GetCommentInkListPointsByIndex answers 0 for every index as well, so a direct call
// yields no points either.
PDFCORE_FALLBACK int PDFCORE_GetCommentInkListCount(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentInkListPointsByIndex(PDFCORE_DOCUMENT* doc, int page,
                                                            PDFCORE_OBJECT_ID id, int stroke,
                                                            PDFCORE_POINT* buffer, int count)
{
    return 0;
}
// A caret record reused between calls still holds its earlier contents after a 0, so the return
// value has to be tested before the caret is used.
PDFCORE_FALLBACK int PDFCORE_GetCommentCursor(PDFCORE_DOCUMENT* doc, int page, TextCaretRecord* caret)
{
    return 0;
}
// No focus is remembered, as the functions here share no state. Setting the focus, moving the
// cursor, typing and dropping the focus each answer 0 in whatever order they are called.
PDFCORE_FALLBACK int PDFCORE_SetCommentFocus(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                             const PDFCORE_POINT* point)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_KillCommentFocus(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_MoveCommentCursor(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                               int direction)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_AddCharInComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                              int32_t code)
{
    return 0;
}
// The text comes as an array with its own length, so it needs no terminator. Neither is looked at
// here: a null array with count 0 and a full one get the same 0.
PDFCORE_FALLBACK int PDFCORE_AddTextLinesInComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                   const int32_t* codes, int count)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeleteCharInComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                 int forward)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_UpdateCommentSelection(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                    const PDFCORE_POINT* start, const PDFCORE_POINT* end)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeleteCommentSelection(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id)
{
    return 0;
}
// No selection lines are reported, which keeps a caller that walks them from asking for the
// rectangle or the text of any line; both of those calls would return 0 and leave their output
// unwritten.
PDFCORE_FALLBACK int PDFCORE_GetCommentSelectionLineCount(PDFCORE_DOCUMENT* doc, int page)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentSelectionLineRect(PDFCORE_DOCUMENT* doc, int page, int line,
                                                         PDFCORE_RECT* rect)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetCommentSelectionLineUnicode(PDFCORE_DOCUMENT* doc, int page, int line,
                                                            int32_t* buffer, int count)
{
    return 0;
}
// From here to PDFCORE_SetCommentParagraphGap the style setters turn down every value alike. A 0
// therefore says that the style was not changed, not that the value was out of range.
PDFCORE_FALLBACK int PDFCORE_SetCommentFontName(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                const char* name)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentFontSize(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                float size)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentFontColor(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                 const PDFCORE_COLOR* color)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentBold(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentItalic(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentUnderline(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                 int on)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentStrikethrough(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                     int on)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentSuperscript(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                   int on)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentSubscript(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                 int on)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentAlignment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                 int alignment)
{
    return 0;
}
// The number is not range-checked, nor are the spacing and gap values below, so a definition that
// replaces one of these has to deal with zero and negative input itself.
PDFCORE_FALLBACK int PDFCORE_SetCommentCharScale(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                 float scale)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentCharSpacing(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                   float spacing)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentLineGap(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                               float gap)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetCommentParagraphGap(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                    float gap)
{
    return 0;
}

// pdfcore_pages.h
PDFCORE_FALLBACK int PDFCORE_SetPageSizeInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                                const PDFCORE_PAGE_SIZE* size)
{
    // The functions of this group leave the document's pages as they are, so page numbers held by
    // the caller still mean the same pages after a 0.
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_IncreasePageRotateInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                                       int quarterTurns)
{
    return 0;
}
// The two point arrays have separate counts, and either may be null here because neither is read.
PDFCORE_FALLBACK int PDFCORE_SplitPages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int keepPage,
                                        const PDFCORE_POINT* horizontal, int horizontalCount,
                                        const PDFCORE_POINT* vertical, int verticalCount)
{
    return 0;
}
// A caller that tracks the page count itself may adjust it only on success: with 5 pages and count
// = 2, the document still has 5 pages after this 0, not 7.
PDFCORE_FALLBACK int PDFCORE_AddPages(PDFCORE_DOCUMENT* doc, const PDFCORE_PAGE_SIZE* size, int count, int at)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeletePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_MovePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_ClonePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_ReversePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range)
{
    return 0;
}

// pdfcore_outline.h
PDFCORE_FALLBACK PDFCORE_ACTION* PDFCORE_CreateAction(int type)
{
    // Nothing is allocated, so the caller has nothing to destroy. Passing this null on to the
    // action functions below gives 0 as long as they too are the fallbacks, since they do not look
    // at it.
    return nullptr;
}
// This frees nothing. A PDFCORE_CreateAction that allocates must be linked together with its own
// PDFCORE_DestroyAction, or each action made would stay allocated.
PDFCORE_FALLBACK int PDFCORE_DestroyAction(PDFCORE_ACTION* action)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetActionType(PDFCORE_ACTION* action)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetActionDestination(PDFCORE_ACTION* action, PDFCORE_PAGE_DEST* dest)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetActionDestination(PDFCORE_ACTION* action, const PDFCORE_PAGE_DEST* dest)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetActionUrl(PDFCORE_ACTION* action, char* buffer, int size)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetActionUrl(PDFCORE_ACTION* action, const char* url)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetActionFile(PDFCORE_ACTION* action, char* buffer, int size)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_SetActionFile(PDFCORE_ACTION* action, const char* path)
{
    return 0;
}
// The id is not written, so a walk of the outline that starts here must stop on the 0 and not pass
// the id on to PDFCORE_GetOutlineItemFamily.
PDFCORE_FALLBACK int PDFCORE_GetFirstOutlineItemId(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID* id)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetOutlineItemFamily(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                                  PDFCORE_OUTLINE_FAMILY* family)
{
    return 0;
}
// The action is neither kept nor freed, so it is still the caller's after a 0, and result holds
// nothing new.
PDFCORE_FALLBACK int PDFCORE_AddOutlineItem(PDFCORE_DOCUMENT* doc, PDFCORE_OUTLINE_POSITION* position,
                                            const char* title, PDFCORE_ACTION* action,
                                            PDFCORE_OUTLINE_ADD_RESULT* result)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeleteOutlineItem(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeleteAllOutlineItems(PDFCORE_DOCUMENT* doc)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_MoveOutlineItem(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                             const PDFCORE_OUTLINE_POSITION* position)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetOutlineItemTitle(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id, char* buffer,
                                                 int size)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_UpdateOutlineItemTitle(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                                    const char* title)
{
    return 0;
}
// The null does not tell an item without an action from a failed lookup.
PDFCORE_FALLBACK PDFCORE_ACTION* PDFCORE_GetOutlineItemAction(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id)
{
    return nullptr;
}
PDFCORE_FALLBACK int PDFCORE_UpdateOutlineItemAction(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                                     PDFCORE_ACTION* action)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetLinkInfoList(PDFCORE_DOCUMENT* doc, int page, PDFCORE_LINK_INFO* buffer,
                                             int count)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetLinkInfo(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                         PDFCORE_LINK_INFO* info)
{
    return 0;
}
// Links use the same PDFCORE_ACTION type as outline items, so a null from here needs the same test
// before it reaches the action functions.
PDFCORE_FALLBACK PDFCORE_ACTION* PDFCORE_GetLinkAction(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id)
{
    return nullptr;
}
PDFCORE_FALLBACK int PDFCORE_UpdateLink(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                        const PDFCORE_LINK_INFO* info, PDFCORE_ACTION* action)
{
    return 0;
}
// The id is an output that stays unwritten; a variable declared without a value is still
// indeterminate after the call.
PDFCORE_FALLBACK int PDFCORE_AddLink(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_LINK_INFO* info,
                                     PDFCORE_ACTION* action, PDFCORE_OBJECT_ID* id)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeleteLink(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id)
{
    return 0;
}

// pdfcore_undo.h
PDFCORE_FALLBACK int PDFCORE_CanUndo(PDFCORE_DOCUMENT* doc)
{
    // This agrees with PDFCORE_Undo, which returns null: a caller that asks first never gets as
    // far as undoing. PDFCORE_CanRedo and PDFCORE_Redo match in the same way.
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_CanRedo(PDFCORE_DOCUMENT* doc)
{
    return 0;
}
// A null means that no step was undone and that there is no info object to query or destroy.
PDFCORE_FALLBACK PDFCORE_UNDO_INFO* PDFCORE_Undo(PDFCORE_DOCUMENT* doc)
{
    return nullptr;
}
PDFCORE_FALLBACK PDFCORE_UNDO_INFO* PDFCORE_Redo(PDFCORE_DOCUMENT* doc)
{
    return nullptr;
}
// The void return leaves no way to report failure, so the caller cannot learn from this call that
// nothing was cleared.
PDFCORE_FALLBACK void PDFCORE_ClearUndo(PDFCORE_DOCUMENT* doc) {}
// As with actions, a PDFCORE_Undo or PDFCORE_Redo that hands out allocated info needs its own
// version of this function linked with it, because this one releases nothing.
PDFCORE_FALLBACK int PDFCORE_DestroyUndoInfo(PDFCORE_UNDO_INFO* info)
{
    return 0;
}
// The type is set only by a definition that succeeds, so it must not be switched on after a 0.
PDFCORE_FALLBACK int PDFCORE_GetUndoOpType(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OP_TYPE* type)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetUndoOpTarget(PDFCORE_UNDO_INFO* info, int* target)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetUndoOutlineInfo(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OUTLINE_INFO* outline)
{
    return 0;
}
// No entries are filled, whatever the count, and the object list below behaves the same way.
PDFCORE_FALLBACK int PDFCORE_GetUndoPageInfoList(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_PAGE_INFO* buffer,
                                                 int count)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetUndoObjectInfoList(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OBJECT_INFO* buffer,
                                                   int count)
{
    return 0;
}

// pdfcore_attachment.h
PDFCORE_FALLBACK int PDFCORE_GetAttachmentInfoList(PDFCORE_DOCUMENT* doc, PDFCORE_ATTACHMENT_INFO* buffer,
                                                   int count)
{
    // Zero reads as a document without attachments, so a loop over the returned number does
    // nothing.
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetAttachmentInfo(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                               PDFCORE_ATTACHMENT_INFO* info)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_GetAttachmentName(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id, char* buffer,
                                               int size)
{
    return 0;
}
// The path is not opened: no file is created, and one already there keeps its contents. Only the
// return value tells the caller that nothing was saved.
PDFCORE_FALLBACK int PDFCORE_SaveAttachmentToFile(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                                  const char* path)
{
    return 0;
}
// The source file is not opened either, so a 0 says nothing about whether the path exists, and the
// id stays unwritten.
PDFCORE_FALLBACK int PDFCORE_AddAttachment(PDFCORE_DOCUMENT* doc, const char* path, const char* reserved,
                                           const char* description, PDFCORE_OBJECT_ID* id)
{
    return 0;
}
PDFCORE_FALLBACK int PDFCORE_DeleteAttachment(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id)
{
    return 0;
}
