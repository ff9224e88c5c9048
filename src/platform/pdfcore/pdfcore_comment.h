#pragma once
/* Comments (annotations), including the text editing and styles of free-text comments. */

#include "pdfcore.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum PDFCORE_COMMENT_TYPE
{
    PDFCORE_COMMENT_NONE = 0,
    PDFCORE_COMMENT_AREA_HIGHLIGHT = 1,
    PDFCORE_COMMENT_ELLIPSE = 3,
    PDFCORE_COMMENT_FILE_ATTACHMENT = 4,
    PDFCORE_COMMENT_TYPEWRITER = 7,
    PDFCORE_COMMENT_HIGHLIGHT = 8,
    PDFCORE_COMMENT_PENCIL = 9,
    PDFCORE_COMMENT_LINE = 10,
    PDFCORE_COMMENT_ARROW = 11,
    PDFCORE_COMMENT_POLYGON = 13,
    PDFCORE_COMMENT_POLYLINE = 16,
    PDFCORE_COMMENT_RECTANGLE = 20,
    PDFCORE_COMMENT_SQUIGGLY = 21,
    PDFCORE_COMMENT_STAMP = 22,
    PDFCORE_COMMENT_STRIKEOUT = 23,
    PDFCORE_COMMENT_STICKY_NOTE = 24,
    PDFCORE_COMMENT_UNDERLINE = 25
} PDFCORE_COMMENT_TYPE;

/* A list of points in page coordinates (one ink stroke, the vertices of a shape, ...). */
typedef struct PDFCORE_POINT_LIST
{
    PDFCORE_POINT* points;
    int32_t count;
    int32_t reserved;
} PDFCORE_POINT_LIST;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_POINT_LIST) == 16, "PDFCORE_POINT_LIST is 16 bytes");

/* One comment as the editors read and write it. Zero-filled before use; pointers point into
 * buffers of the caller, who frees them after the call.
 *
 * Records the engine fills (GetCommentInfo, GetCommentInfoList) carry no pointers: contents,
 * author, file name and points have queries of their own. In UpdateComment a null contents or
 * author pointer keeps the stored text, and a record without point lists keeps the stored
 * geometry (its rectangle still places notes, attachments, stamps and text boxes).
 *
 * Point lists by kind: the outline of rectangles, ellipses and area highlights (their bounding
 * box is kept); corner pairs (left, top), (right, bottom) of the marked rectangles of text markup;
 * the two end points of lines and arrows (first and last point); the vertices of polygons and
 * polylines; one list per ink stroke (strokes without points are left out); the top-left anchor
 * of notes, file attachments, stamps and typewriter text boxes, whose size comes from the
 * rectangle when it has one (else a 16-point icon, the stamp size, or a box that fits the text).
 *
 * Kind fields: icon 1 shows a file attachment as a paper clip; a stamp's icon is its standard
 * stamp code (2 to 28) or -1 for a picture stamp made from filePath; lineEnding is the end style
 * of lines and arrows (0 none, 4 open arrow, 5 closed arrow; an arrow without one gets 5); a
 * file attachment embeds filePath under its base name, or on AddComment without a path shares
 * the embedded file named by attachment. */
typedef struct PDFCORE_COMMENT_INFO
{
    int32_t type;                   /* 0x000 PDFCORE_COMMENT_TYPE */
    PDFCORE_OBJECT_ID id;           /* 0x004 written by AddComment */
    PDFCORE_OBJECT_ID pageId;       /* 0x00C not relied upon */
    PDFCORE_RECT rect;              /* 0x014 page coordinates */
    uint8_t reserved0[8];           /* 0x024 */
    float borderWidth;              /* 0x02C */
    uint8_t reserved1[56];          /* 0x030 */
    PDFCORE_COLOR color;            /* 0x068 stroke colour */
    int32_t hasFill;                /* 0x074 */
    PDFCORE_COLOR fillColor;        /* 0x078 */
    float opacity;                  /* 0x084 */
    int32_t flags;                  /* 0x088 PDF annotation flags; 0 on a new comment: printed */
    uint8_t reserved2[20];          /* 0x08C */
    PDFCORE_DATETIME date;          /* 0x0A0 modification date; year 0 when none */
    uint8_t reserved3[8];           /* 0x0B8 */
    PDFCORE_OBJECT_ID attachment;   /* 0x0C0 embedded file of a file-attachment comment */
    int32_t icon;                   /* 0x0C8 */
    int32_t stampLanguage;          /* 0x0CC */
    int32_t stampWidth;             /* 0x0D0 */
    int32_t stampHeight;            /* 0x0D4 */
    uint8_t reserved4[24];          /* 0x0D8 */
    TextStyleRecord textStyle;      /* 0x0F0 */
    uint8_t reserved5[20];          /* 0x22C */
    int32_t lineEnding;             /* 0x240 */
    uint8_t reserved6[44];          /* 0x244 */
    PDFCORE_POINT_LIST* pointLists; /* 0x270 */
    int32_t pointListCount;         /* 0x278 */
    int32_t reserved7;              /* 0x27C */
    char* contents;                 /* 0x280 */
    char* author;                   /* 0x288 */
    uint8_t reserved8[16];          /* 0x290 */
    char* filePath;                 /* 0x2A0 */
} PDFCORE_COMMENT_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_COMMENT_INFO) == 680, "PDFCORE_COMMENT_INFO is 680 bytes");

PDFCORE_API int PDFCORE_GetCommentCount(PDFCORE_DOCUMENT* doc, int page);
PDFCORE_API int PDFCORE_GetCommentInfoList(PDFCORE_DOCUMENT* doc, int page, PDFCORE_COMMENT_INFO* buffer,
                                           int count);
PDFCORE_API int PDFCORE_GetCommentInfo(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                       PDFCORE_COMMENT_INFO* info);
PDFCORE_API int PDFCORE_AddComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_COMMENT_INFO* info);
PDFCORE_API int PDFCORE_UpdateComment(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_COMMENT_INFO* info);
PDFCORE_API int PDFCORE_DeleteComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);
PDFCORE_API int PDFCORE_GetCommentContents(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                           char* buffer, int size);
PDFCORE_API int PDFCORE_GetCommentUserName(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                           char* buffer, int size);
PDFCORE_API int PDFCORE_GetCommentFilePath(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                           char* buffer, int size);
PDFCORE_API int PDFCORE_GetCommentQuadPoints(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                             PDFCORE_POINT* buffer, int count);
PDFCORE_API int PDFCORE_GetCommentVerticesPoints(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                 PDFCORE_POINT* buffer, int count);
PDFCORE_API int PDFCORE_GetCommentInkListCount(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);
PDFCORE_API int PDFCORE_GetCommentInkListPointsByIndex(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                       int stroke, PDFCORE_POINT* buffer, int count);

/* Free-text editing. Direction: a caret move (PDFCORE_CARET_..., pdfcore_content.h). */
PDFCORE_API int PDFCORE_GetCommentCursor(PDFCORE_DOCUMENT* doc, int page, TextCaretRecord* caret);
PDFCORE_API int PDFCORE_SetCommentFocus(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                        const PDFCORE_POINT* point);
PDFCORE_API int PDFCORE_KillCommentFocus(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);
PDFCORE_API int PDFCORE_MoveCommentCursor(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                          int direction);
PDFCORE_API int PDFCORE_AddCharInComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int32_t code);
PDFCORE_API int PDFCORE_AddTextLinesInComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                              const int32_t* codes, int count);
PDFCORE_API int PDFCORE_DeleteCharInComment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                            int forward);
PDFCORE_API int PDFCORE_UpdateCommentSelection(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                               const PDFCORE_POINT* start, const PDFCORE_POINT* end);
PDFCORE_API int PDFCORE_DeleteCommentSelection(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id);
PDFCORE_API int PDFCORE_GetCommentSelectionLineCount(PDFCORE_DOCUMENT* doc, int page);
PDFCORE_API int PDFCORE_GetCommentSelectionLineRect(PDFCORE_DOCUMENT* doc, int page, int line,
                                                    PDFCORE_RECT* rect);
PDFCORE_API int PDFCORE_GetCommentSelectionLineUnicode(PDFCORE_DOCUMENT* doc, int page, int line,
                                                       int32_t* buffer, int count);

/* Free-text styles. */
PDFCORE_API int PDFCORE_SetCommentFontName(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                           const char* name);
PDFCORE_API int PDFCORE_SetCommentFontSize(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, float size);
PDFCORE_API int PDFCORE_SetCommentFontColor(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                            const PDFCORE_COLOR* color);
PDFCORE_API int PDFCORE_SetCommentBold(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on);
PDFCORE_API int PDFCORE_SetCommentItalic(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on);
PDFCORE_API int PDFCORE_SetCommentUnderline(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on);
PDFCORE_API int PDFCORE_SetCommentStrikethrough(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                                int on);
PDFCORE_API int PDFCORE_SetCommentSuperscript(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on);
PDFCORE_API int PDFCORE_SetCommentSubscript(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, int on);
PDFCORE_API int PDFCORE_SetCommentAlignment(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                            int alignment);
PDFCORE_API int PDFCORE_SetCommentCharScale(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                            float scale);
PDFCORE_API int PDFCORE_SetCommentCharSpacing(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                              float spacing);
PDFCORE_API int PDFCORE_SetCommentLineGap(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id, float gap);
PDFCORE_API int PDFCORE_SetCommentParagraphGap(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID id,
                                               float gap);

#ifdef __cplusplus
}

#include <cstddef>
static_assert(offsetof(PDFCORE_COMMENT_INFO, borderWidth) == 0x2C, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, color) == 0x68, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, opacity) == 0x84, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, flags) == 0x88, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, date) == 0xA0, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, attachment) == 0xC0, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, textStyle) == 0xF0, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, lineEnding) == 0x240, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, pointLists) == 0x270, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, contents) == 0x280, "comment record layout");
static_assert(offsetof(PDFCORE_COMMENT_INFO, filePath) == 0x2A0, "comment record layout");
#endif
