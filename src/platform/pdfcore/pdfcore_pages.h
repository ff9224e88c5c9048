#pragma once
/* Page-range edits: size, rotation, split, add, delete, move, clone and reverse.
 *
 * Each edit is one undoable step and answers 1 when it was made, 0 when it was refused or failed
 * (the document is then unchanged). Page ids (object numbers) stay with moved pages; copies and
 * split pieces are new pages with annotations of their own.
 *
 * A range names: every page when all is 1; else the listed indexes in list order; else pages from
 * .. to when both are 0 or more; else, with odd or even set, every page. odd keeps the 1st, 3rd,
 * ... page (0-based indexes 0, 2, ...), even the 2nd, 4th, ...; both together keep all. Repeated
 * indexes count once. A range with an index outside the document, or naming no page, is refused. */

#include "pdfcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The set of pages an edit applies to. */
typedef struct PdfPageRange
{
    int32_t all;  /* 1: every page */
    int32_t odd;  /* 1: odd pages (1st, 3rd, ...) */
    int32_t even; /* 1: even pages */
    int32_t from; /* 0 when all is 1, else -1 */
    int32_t to;   /* 0 when all is 1, else -1 */
    int32_t reserved0;
    int32_t* indexes; /* 0-based page indexes, null when none */
    int32_t count;    /* number of indexes */
    int32_t reserved1;
} PdfPageRange;
PDFCORE_STATIC_ASSERT(sizeof(PdfPageRange) == 40, "PdfPageRange is 40 bytes");

/* Width and height as the page is shown (after its rotation), each 1 to 14400 points; the content
 * is scaled to fit and centred. */
PDFCORE_API int PDFCORE_SetPageSizeInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                           const PDFCORE_PAGE_SIZE* size);
/* quarterTurns: 1 turns right, 3 turns left. */
PDFCORE_API int PDFCORE_IncreasePageRotateInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                                  int quarterTurns);
/* Split lines in points from the top and left edges of the page as shown: a horizontal line as
 * (0, y), a vertical line as (x, 0), in any order. Lines outside a page, on its edges or repeated
 * are ignored for that page; 0 when no line falls inside any page of the range. The pieces follow
 * in reading order, after the page when keepPage is 1, in its place otherwise. */
PDFCORE_API int PDFCORE_SplitPages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int keepPage,
                                   const PDFCORE_POINT* horizontal, int horizontalCount,
                                   const PDFCORE_POINT* vertical, int verticalCount);
/* count blank pages inserted before index at (0 .. page count; -1 appends). */
PDFCORE_API int PDFCORE_AddPages(PDFCORE_DOCUMENT* doc, const PDFCORE_PAGE_SIZE* size, int count, int at);
/* Deleting every page leaves one blank page of the former first page's size (same step). */
PDFCORE_API int PDFCORE_DeletePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range);
/* Moves the pages, in range order, before the page at destination (an index of the document
 * before the move, 0 .. page count; -1 or the page count: after the last page). */
PDFCORE_API int PDFCORE_MovePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination);
/* Copies the pages, in range order, inserted before destination (0 .. page count; -1 appends). */
PDFCORE_API int PDFCORE_ClonePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination);
/* The pages of the range trade places: the first listed position gets the last listed page. */
PDFCORE_API int PDFCORE_ReversePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range);

#ifdef __cplusplus
}
#endif
