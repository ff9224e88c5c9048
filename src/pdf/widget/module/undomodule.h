#pragma once

#include "pdfbasemodule.h"

#include <pdfcore.h>

// Undo and redo of the document. The engine keeps the history; this module tells the lists and the
// on-page editors what an undo or redo changed.
class OXPDF_EXPORT UndoModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit UndoModule(QObject* parent = nullptr);
    ~UndoModule() override;

    void Undo();
    void Redo();
    // Emits the signals for one undone (undo true) or redone step, one per record it touched.
    void DispatchUndoInfo(bool undo, PDFCORE_UNDO_INFO* info);

signals:
    void SignalUndoOpOutline(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_UNDO_OUTLINE_INFO outline_info);
    void SignalUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                             PDFCORE_OBJECT_ID id);
    void SignalUndoOpAttachment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                                PDFCORE_OBJECT_ID id);
    void SignalUndoOpElement(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id);
    // An undone or redone step changed form field values: on that page, or on every page (a reset)
    // when the page id is zero.
    void SignalUndoOpForm(bool undo, PDFCORE_OBJECT_ID page_id);
    // An undone (undo true) or redone step changed the document's pages.
    void SignalUndoOpPages(bool undo);
    void SignalTriggerUndo();
    void SignalTriggerRedo();
};
