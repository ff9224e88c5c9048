#pragma once
/* Outline items (bookmarks), actions and links. */

#include "pdfcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Action types. */
enum PDFCORE_ACTION_TYPE
{
    PDFCORE_ACTION_NONE = 0,
    PDFCORE_ACTION_GOTO = 1,        /* a page of this document: PDFCORE_PAGE_DEST */
    PDFCORE_ACTION_GOTO_REMOTE = 3, /* another PDF file: file path */
    PDFCORE_ACTION_LAUNCH = 8,      /* launch a file: file path */
    PDFCORE_ACTION_URI = 18         /* a web address: URL */
};

/* An outline item and its relatives; a missing relative is a zero id. */
typedef struct PDFCORE_OUTLINE_FAMILY
{
    PDFCORE_OBJECT_ID item;
    PDFCORE_OBJECT_ID parent;
    PDFCORE_OBJECT_ID previous;
    PDFCORE_OBJECT_ID next;
    PDFCORE_OBJECT_ID firstChild;
    PDFCORE_OBJECT_ID reserved;
} PDFCORE_OUTLINE_FAMILY;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_OUTLINE_FAMILY) == 48, "PDFCORE_OUTLINE_FAMILY is 48 bytes");

/* Where an item goes: under parent (zero: top level), after previous (zero: first child) and before
 * next (zero: last). AddOutlineItem writes the new item's id into item. */
typedef struct PDFCORE_OUTLINE_POSITION
{
    PDFCORE_OBJECT_ID item;
    PDFCORE_OBJECT_ID parent;
    PDFCORE_OBJECT_ID previous;
    PDFCORE_OBJECT_ID next;
    uint8_t reserved[16];
} PDFCORE_OUTLINE_POSITION;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_OUTLINE_POSITION) == 48, "PDFCORE_OUTLINE_POSITION is 48 bytes");

/* Extra answer of AddOutlineItem (not read by the system). */
typedef struct PDFCORE_OUTLINE_ADD_RESULT
{
    PDFCORE_OBJECT_ID item;
    uint8_t reserved[16];
} PDFCORE_OUTLINE_ADD_RESULT;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_OUTLINE_ADD_RESULT) == 24, "PDFCORE_OUTLINE_ADD_RESULT is 24 bytes");

/* A link annotation. */
typedef struct PDFCORE_LINK_INFO
{
    PDFCORE_OBJECT_ID id;     /* 0: zero for a new link */
    PDFCORE_OBJECT_ID pageId; /* 8 */
    PDFCORE_RECT rect;        /* 16: page coordinates */
    uint8_t reserved0[8];     /* 32 */
    float borderWidth;        /* 40 */
    float dash[2];            /* 44: dash and gap */
    uint8_t reserved1[32];    /* 52 */
    float dashPhase;          /* 84 */
    int32_t borderStyle;      /* 88: 0 solid, 2 dashed, 4 underline */
    uint8_t reserved2[8];     /* 92 */
    PDFCORE_COLOR color;      /* 100 */
} PDFCORE_LINK_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_LINK_INFO) == 112, "PDFCORE_LINK_INFO is 112 bytes");

/* Actions live apart from documents; every action handed out is destroyed by its holder. */
PDFCORE_API PDFCORE_ACTION* PDFCORE_CreateAction(int type);
PDFCORE_API int PDFCORE_DestroyAction(PDFCORE_ACTION* action);
PDFCORE_API int PDFCORE_GetActionType(PDFCORE_ACTION* action);
PDFCORE_API int PDFCORE_GetActionDestination(PDFCORE_ACTION* action, PDFCORE_PAGE_DEST* dest);
PDFCORE_API int PDFCORE_SetActionDestination(PDFCORE_ACTION* action, const PDFCORE_PAGE_DEST* dest);
PDFCORE_API int PDFCORE_GetActionUrl(PDFCORE_ACTION* action, char* buffer, int size);
PDFCORE_API int PDFCORE_SetActionUrl(PDFCORE_ACTION* action, const char* url);
PDFCORE_API int PDFCORE_GetActionFile(PDFCORE_ACTION* action, char* buffer, int size);
PDFCORE_API int PDFCORE_SetActionFile(PDFCORE_ACTION* action, const char* path);

/* Outline. */
PDFCORE_API int PDFCORE_GetFirstOutlineItemId(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID* id);
PDFCORE_API int PDFCORE_GetOutlineItemFamily(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                             PDFCORE_OUTLINE_FAMILY* family);
/* Whether the item was saved open (children shown): it has children and a positive /Count. */
PDFCORE_API int PDFCORE_GetOutlineItemOpen(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id, int* open);
PDFCORE_API int PDFCORE_AddOutlineItem(PDFCORE_DOCUMENT* doc, PDFCORE_OUTLINE_POSITION* position,
                                       const char* title, PDFCORE_ACTION* action,
                                       PDFCORE_OUTLINE_ADD_RESULT* result);
PDFCORE_API int PDFCORE_DeleteOutlineItem(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id);
PDFCORE_API int PDFCORE_DeleteAllOutlineItems(PDFCORE_DOCUMENT* doc);
PDFCORE_API int PDFCORE_MoveOutlineItem(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                        const PDFCORE_OUTLINE_POSITION* position);
PDFCORE_API int PDFCORE_GetOutlineItemTitle(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id, char* buffer,
                                            int size);
PDFCORE_API int PDFCORE_UpdateOutlineItemTitle(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                               const char* title);
PDFCORE_API PDFCORE_ACTION* PDFCORE_GetOutlineItemAction(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id);
PDFCORE_API int PDFCORE_UpdateOutlineItemAction(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id,
                                                PDFCORE_ACTION* action);

/* Links. */
PDFCORE_API int PDFCORE_GetLinkInfoList(PDFCORE_DOCUMENT* doc, int page, PDFCORE_LINK_INFO* buffer,
                                        int count);
PDFCORE_API int PDFCORE_GetLinkInfo(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                    PDFCORE_LINK_INFO* info);
PDFCORE_API PDFCORE_ACTION* PDFCORE_GetLinkAction(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);
PDFCORE_API int PDFCORE_UpdateLink(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                   const PDFCORE_LINK_INFO* info, PDFCORE_ACTION* action);
/* Writes the new link's id into *id (zero when none was made). */
PDFCORE_API int PDFCORE_AddLink(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_LINK_INFO* info,
                                PDFCORE_ACTION* action, PDFCORE_OBJECT_ID* id);
PDFCORE_API int PDFCORE_DeleteLink(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);

#ifdef __cplusplus
}
#endif
