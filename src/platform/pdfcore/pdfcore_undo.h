#pragma once
/* Undo and redo: one history per document, kept beside MuPDF's journal. */

#include "pdfcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Kind of an undone or redone operation. */
typedef enum PDFCORE_UNDO_OP_TYPE
{
    PDFCORE_UNDO_OP_ADDED = 0,
    PDFCORE_UNDO_OP_DELETED = 1,
    PDFCORE_UNDO_OP_CHANGED = 2
} PDFCORE_UNDO_OP_TYPE;

/* What an undo step changed. */
enum PDFCORE_UNDO_TARGET
{
    PDFCORE_UNDO_TARGET_ATTACHMENT = 0,  /* object list: attachment ids */
    PDFCORE_UNDO_TARGET_COMMENT = 1,     /* object list: comment and page ids */
    PDFCORE_UNDO_TARGET_ELEMENT = 5,     /* object list: page content (text blocks, images, links) */
    PDFCORE_UNDO_TARGET_OUTLINE = 6,     /* outline record */
    PDFCORE_UNDO_TARGET_PAGES = 8,       /* page list: pages added, deleted or moved */
    PDFCORE_UNDO_TARGET_PAGE_PROPS = 11, /* page list: pages rotated or resized */
    PDFCORE_UNDO_TARGET_FORM = 12        /* object list: the widgets of the fields filled in, with
                                            their pages (a form reset lists none) */
};

/* An outline step: the item, its position before (a move: before the move), and after a move. */
typedef struct PDFCORE_UNDO_OUTLINE_INFO
{
    PDFCORE_OBJECT_ID item;        /* 0 */
    PDFCORE_OBJECT_ID parent;      /* 8 */
    PDFCORE_OBJECT_ID previous;    /* 16 */
    uint8_t reserved[24];          /* 24 */
    PDFCORE_OBJECT_ID newParent;   /* 48 */
    PDFCORE_OBJECT_ID newPrevious; /* 56 */
    PDFCORE_OBJECT_ID newNext;     /* 64 */
} PDFCORE_UNDO_OUTLINE_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_UNDO_OUTLINE_INFO) == 72, "PDFCORE_UNDO_OUTLINE_INFO is 72 bytes");

typedef struct PDFCORE_UNDO_PAGE_INFO
{
    PDFCORE_OBJECT_ID pageId;
    int32_t pageIndex; /* 0-based index after the undo or redo; -1 when the page is gone */
    uint8_t reserved[12];
} PDFCORE_UNDO_PAGE_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_UNDO_PAGE_INFO) == 24, "PDFCORE_UNDO_PAGE_INFO is 24 bytes");

typedef struct PDFCORE_UNDO_OBJECT_INFO
{
    PDFCORE_OBJECT_ID objectId;
    PDFCORE_OBJECT_ID pageId;
} PDFCORE_UNDO_OBJECT_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_UNDO_OBJECT_INFO) == 16, "PDFCORE_UNDO_OBJECT_INFO is 16 bytes");

PDFCORE_API int PDFCORE_CanUndo(PDFCORE_DOCUMENT* doc);
PDFCORE_API int PDFCORE_CanRedo(PDFCORE_DOCUMENT* doc);
/* Null when nothing was undone or redone. */
PDFCORE_API PDFCORE_UNDO_INFO* PDFCORE_Undo(PDFCORE_DOCUMENT* doc);
PDFCORE_API PDFCORE_UNDO_INFO* PDFCORE_Redo(PDFCORE_DOCUMENT* doc);
PDFCORE_API void PDFCORE_ClearUndo(PDFCORE_DOCUMENT* doc);

PDFCORE_API int PDFCORE_DestroyUndoInfo(PDFCORE_UNDO_INFO* info);
PDFCORE_API int PDFCORE_GetUndoOpType(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OP_TYPE* type);
PDFCORE_API int PDFCORE_GetUndoOpTarget(PDFCORE_UNDO_INFO* info, int* target);
PDFCORE_API int PDFCORE_GetUndoOutlineInfo(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OUTLINE_INFO* outline);
PDFCORE_API int PDFCORE_GetUndoPageInfoList(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_PAGE_INFO* buffer,
                                            int count);
PDFCORE_API int PDFCORE_GetUndoObjectInfoList(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OBJECT_INFO* buffer,
                                              int count);

#ifdef __cplusplus
}
#endif
