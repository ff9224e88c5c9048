/*
 * Fetches a link's action by page and link id, then reports its type, describes it in words or
 * carries it out. Each call fetches the action anew into a PdfActionPtr that lives until the call
 * returns, so no link state is kept here. ActivateLink and BuildLinkText each switch over the same
 * four action types, so a new type needs a case in both.
 */
#include "linkmodule.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "outlinemodule.h"
#include "pdfdocument.h"
#include "pdfhandles.h"

LinkModule::LinkModule(QObject* parent) : PdfBaseModule(parent) {}

LinkModule::~LinkModule() = default;

namespace {

// The length is passed explicitly, so the text does not end at an embedded zero byte.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

// 0 answers both for a missing document and for a link without an action.
int LinkModule::GetLinkActionType(int pageNo, PDFCORE_OBJECT_ID linkId)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return 0;
    PdfActionPtr action = doc->GetLinkAction(pageNo - 1, linkId);
    return action ? GetActionType(action.get()) : 0;
}

QString LinkModule::GetLinkUrl(int pageNo, PDFCORE_OBJECT_ID linkId)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return QString();
    PdfActionPtr action = doc->GetLinkAction(pageNo - 1, linkId);
    // Only a web link has an address to give; a link that opens a file or a page yields an empty
    // string.
    if (!action || GetActionType(action.get()) != PDFCORE_ACTION_URI)
        return QString();
    return FromUtf8(GetActionUrl(action.get()));
}

void LinkModule::ActivateLink(int pageNo, PDFCORE_OBJECT_ID linkId)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return;
    PdfActionPtr action = doc->GetLinkAction(pageNo - 1, linkId);
    if (!action)
        return;
    switch (GetActionType(action.get())) {
    case PDFCORE_ACTION_GOTO:
        if (OutlineModule* outline = m_pOwner->GetOutlineModule())
            outline->GotoActionDestination(action.get());
        break;
    case PDFCORE_ACTION_URI:
        emit SignalOpenLinkUrl(FromUtf8(GetActionUrl(action.get())));
        break;
    case PDFCORE_ACTION_GOTO_REMOTE:
        // Only the file name is passed on, not a place within that file.
        emit SignalOpenLinkPdf(FromUtf8(GetActionFile(action.get())));
        break;
    case PDFCORE_ACTION_LAUNCH:
        emit SignalOpenLinkFile(FromUtf8(GetActionFile(action.get())));
        break;
    default:
        break;
    }
}

void LinkModule::ShowLinkText(int pageNo, PDFCORE_OBJECT_ID linkId)
{
    // Emitted even when the text is empty, so receivers must expect an empty string.
    emit SignalShowLinkText(BuildLinkText(pageNo, linkId));
}

QString LinkModule::BuildLinkText(int pageNo, PDFCORE_OBJECT_ID linkId)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return QString();
    PdfActionPtr action = doc->GetLinkAction(pageNo - 1, linkId);
    if (!action)
        return QString();
    switch (GetActionType(action.get())) {
    case PDFCORE_ACTION_GOTO: {
        PDFCORE_PAGE_DEST dest{};
        DisplayModule* display = m_pOwner->GetDisplayModule();
        // The index is 0-based: with 10 pages, 0 to 9 pass and show as Page 1 to Page 10. Anything
        // else gives no text.
        if (!display || !GetActionDestination(action.get(), &dest) || dest.pageIndex < 0 ||
            dest.pageIndex >= display->GetPageCount())
            return QString();
        return QObject::tr("Page %1").arg(dest.pageIndex + 1);
    }
    case PDFCORE_ACTION_URI:
        return QObject::tr("Open Link:") + QLatin1Char(' ') + FromUtf8(GetActionUrl(action.get()));
    case PDFCORE_ACTION_GOTO_REMOTE:
    case PDFCORE_ACTION_LAUNCH:
        return QObject::tr("Open File:") + QLatin1Char(' ') + FromUtf8(GetActionFile(action.get()));
    default:
        return QString();
    }
}

// True when at least one link was deleted, even if others could not be.
bool LinkModule::DeleteAllLinks()
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return false;
    bool deleted = false;
    const int pages = doc->GetPageCount();
    for (int index = 0; index < pages; ++index) {
        // DeleteLink has to stand left of the ||. The other way round, the first success would
        // short-circuit the expression and the remaining links would never be deleted.
        for (const PDFCORE_LINK_INFO& link : doc->GetLinkInfoList(index))
            deleted = doc->DeleteLink(index, link.id) || deleted;
    }
    return deleted;
}
