/*
 * Steps the owner's document back or forward in its history and turns the step it gets back into
 * signals. Undo and Redo take the same path: fetch the step, pass it to DispatchUndoInfo, then
 * emit their own trigger signal. The target of the step chooses which signals go out, and a page
 * step also makes the owner rebuild its pages.
 */
#include "undomodule.h"

#include "cpdfcore.h"
#include "pdfdocument.h"
#include "pdfhandles.h"

UndoModule::UndoModule(QObject* parent) : PdfBaseModule(parent) {}

UndoModule::~UndoModule() = default;

void UndoModule::Undo()
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return;
    // The smart pointer keeps the step alive while the dispatch borrows it. A null step announces
    // no change, yet the trigger signal still follows.
    PdfUndoInfoPtr info = doc->Undo();
    DispatchUndoInfo(true, info.get());
    emit SignalTriggerUndo();
}

void UndoModule::Redo()
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return;
    PdfUndoInfoPtr info = doc->Redo();
    DispatchUndoInfo(false, info.get());
    emit SignalTriggerRedo();
}

void UndoModule::DispatchUndoInfo(bool undo, PDFCORE_UNDO_INFO* info)
{
    PDFCORE_UNDO_OP_TYPE type{};
    int target = -1;
    if (!info || !GetUndoOpType(info, &type) || !GetUndoOpTarget(info, &target))
        return;
    switch (target) {
    case PDFCORE_UNDO_TARGET_ATTACHMENT:
        for (const PDFCORE_UNDO_OBJECT_INFO& record : GetUndoObjectInfoList(info))
            emit SignalUndoOpAttachment(undo, type, record.pageId, record.objectId);
        break;
    case PDFCORE_UNDO_TARGET_COMMENT:
        for (const PDFCORE_UNDO_OBJECT_INFO& record : GetUndoObjectInfoList(info))
            emit SignalUndoOpComment(undo, type, record.pageId, record.objectId);
        break;
    case PDFCORE_UNDO_TARGET_ELEMENT:
        for (const PDFCORE_UNDO_OBJECT_INFO& record : GetUndoObjectInfoList(info))
            emit SignalUndoOpElement(undo, type, record.pageId);
        break;
    case PDFCORE_UNDO_TARGET_OUTLINE: {
        PDFCORE_UNDO_OUTLINE_INFO outline{};
        if (GetUndoOutlineInfo(info, &outline))
            emit SignalUndoOpOutline(undo, type, outline);
        break;
    }
    case PDFCORE_UNDO_TARGET_FORM: {
        const std::vector<PDFCORE_UNDO_OBJECT_INFO> records = GetUndoObjectInfoList(info);
        // A form step without records is still announced once, with the zero page id.
        if (records.empty())
            emit SignalUndoOpForm(undo, PDFCORE_OBJECT_ID{0, 0});
        for (const PDFCORE_UNDO_OBJECT_INFO& record : records)
            emit SignalUndoOpForm(undo, record.pageId);
        break;
    }
    case PDFCORE_UNDO_TARGET_PAGES:
    case PDFCORE_UNDO_TARGET_PAGE_PROPS:
        for (const PDFCORE_UNDO_PAGE_INFO& record : GetUndoPageInfoList(info))
            emit SignalUndoOpElement(undo, type, record.pageId);
        // Pages came, went, moved, turned or changed size: the layout, the page texts and the
        // page lists are rebuilt as after the edit itself.
        if (m_pOwner) {
            // The rebuild comes after the element signals but before SignalUndoOpPages, so
            // directly connected listeners of the latter find the new page structure.
            m_pOwner->ReloadPageStructure();
            m_pOwner->RefreshAll();
        }
        emit SignalUndoOpPages(undo);
        break;
    default:
        break;
    }
}
