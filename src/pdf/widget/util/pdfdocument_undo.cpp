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
    PdfUndoInfoPtr info(m_handle ? PDFCORE_Undo(m_handle) : nullptr);
    // An undone step may have added, removed, turned or resized pages, and with them form fields.
    if (info) {
        RebuildPageTable();
        ReadFormInfo();
    }
    return info;
}

PdfUndoInfoPtr PdfDocument::Redo()
{
    ScopedLock lock(this);
    PdfUndoInfoPtr info(m_handle ? PDFCORE_Redo(m_handle) : nullptr);
    if (info) {
        RebuildPageTable();
        ReadFormInfo();
    }
    return info;
}

void PdfDocument::ClearUndo()
{
    // No lock: a short query from the GUI thread while a renderer may hold the lock.
    if (m_handle)
        PDFCORE_ClearUndo(m_handle);
}
