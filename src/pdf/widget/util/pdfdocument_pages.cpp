// PdfDocument: the page-range edits. Each takes the document lock, asks the engine and, when the
// engine made the edit, re-reads the page sizes inside the same lock.
#include "pdfdocument.h"

// The order inside the expression matters here and in the edits below. Without a document neither
// the engine nor AfterPageEdit runs; otherwise the engine call, being the argument, has finished
// before AfterPageEdit starts.
bool PdfDocument::SetPageSizeInRange(const PdfPageRange& range, const PDFCORE_PAGE_SIZE& size)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_SetPageSizeInRange(Handle(), &range, &size));
}

// The turns go to the engine as they are, without the RotationToQuarterTurns step that
// RenderPageBitmap uses, so the caller must already count in quarter turns.
bool PdfDocument::IncreasePageRotateInRange(const PdfPageRange& range, int quarterTurns)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_IncreasePageRotateInRange(Handle(), &range, quarterTurns));
}

// Each point array comes with its own count, which must not exceed the array's real length, as
// nothing here can check it.
bool PdfDocument::SplitPages(const PdfPageRange& range, bool keepPage, const PDFCORE_POINT* horizontal,
                             int horizontalCount, const PDFCORE_POINT* vertical, int verticalCount)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_SplitPages(Handle(), &range, keepPage ? 1 : 0, horizontal,
                                                        horizontalCount, vertical, verticalCount));
}

// Neither count nor at is checked here; the engine's answer alone decides the result.
bool PdfDocument::AddPages(const PDFCORE_PAGE_SIZE& size, int count, int at)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_AddPages(Handle(), &size, count, at));
}

bool PdfDocument::DeletePages(const PdfPageRange& range)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_DeletePages(Handle(), &range));
}

// The range and destination are passed on unchecked, as in ClonePages. Page indexes that a caller
// kept from before a successful move may now name other pages.
bool PdfDocument::MovePages(const PdfPageRange& range, int destination)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_MovePages(Handle(), &range, destination));
}

bool PdfDocument::ClonePages(const PdfPageRange& range, int destination)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_ClonePages(Handle(), &range, destination));
}

bool PdfDocument::ReversePages(const PdfPageRange& range)
{
    ScopedLock lock(this);
    return Handle() && AfterPageEdit(PDFCORE_ReversePages(Handle(), &range));
}
