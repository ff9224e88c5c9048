// PdfDocument: undo and redo.

#include "pdfdocument.h"

bool PdfDocument::CanUndo()
{
    // No lock: a short query from the GUI thread while a renderer may hold the lock.
    return m_handle && IsYes(PDFCORE_CanUndo(m_handle));
}

bool PdfDocument::CanRedo()
{
    // No lock: a short query from the GUI thread while a renderer may hold the lock.
    return m_handle && IsYes(PDFCORE_CanRedo(m_handle));
}

PdfUndoInfoPtr PdfDocument::Undo()
{
    ScopedLock lock(this);
    return PdfUndoInfoPtr(m_handle ? PDFCORE_Undo(m_handle) : nullptr);
}

PdfUndoInfoPtr PdfDocument::Redo()
{
    ScopedLock lock(this);
    return PdfUndoInfoPtr(m_handle ? PDFCORE_Redo(m_handle) : nullptr);
}

void PdfDocument::ClearUndo()
{
    // No lock: a short query from the GUI thread while a renderer may hold the lock.
    if (m_handle)
        PDFCORE_ClearUndo(m_handle);
}
