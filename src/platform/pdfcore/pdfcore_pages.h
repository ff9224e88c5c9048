#pragma once
/* Page-range edits: size, rotation, split, add, delete, move, clone and reverse. */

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

PDFCORE_API int PDFCORE_SetPageSizeInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                           const PDFCORE_PAGE_SIZE* size);
/* quarterTurns: 1 turns right, 3 turns left. */
PDFCORE_API int PDFCORE_IncreasePageRotateInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                                  int quarterTurns);
/* Split lines in page units: a horizontal line as (0, y), a vertical line as (x, 0). */
PDFCORE_API int PDFCORE_SplitPages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int keepPage,
                                   const PDFCORE_POINT* horizontal, int horizontalCount,
                                   const PDFCORE_POINT* vertical, int verticalCount);
PDFCORE_API int PDFCORE_AddPages(PDFCORE_DOCUMENT* doc, const PDFCORE_PAGE_SIZE* size, int count, int at);
PDFCORE_API int PDFCORE_DeletePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range);
PDFCORE_API int PDFCORE_MovePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination);
PDFCORE_API int PDFCORE_ClonePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination);
PDFCORE_API int PDFCORE_ReversePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range);

#ifdef __cplusplus
}
#endif
