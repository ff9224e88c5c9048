/*
 * Follows go-to actions to their place in the open document. A bookmark id becomes an action, the
 * action a page destination, and the destination a rectangle the display moves to. Without an
 * owner or an open document, nothing happens.
 */
#include "outlinemodule.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "pdfhandles.h"

OutlineModule::OutlineModule(QObject* parent) : PdfBaseModule(parent) {}

OutlineModule::~OutlineModule() = default;

bool OutlineModule::HasOutlines()
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    return doc && doc->HasOutlines();
}

void OutlineModule::GotoOutlineItem(PDFCORE_OBJECT_ID itemId)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!doc)
        return;
    PdfActionPtr action = doc->GetOutlineItemAction(itemId);
    if (action && GetActionType(action.get()) == PDFCORE_ACTION_GOTO)
        GotoActionDestination(action.get());
}

bool OutlineModule::GotoActionDestination(PDFCORE_ACTION* action)
{
    PdfDocument* doc = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    DisplayModule* display = m_pOwner ? m_pOwner->GetDisplayModule() : nullptr;
    if (!doc || !display || !action)
        return false;
    PDFCORE_PAGE_DEST dest{};
    if (!GetActionDestination(action, &dest))
        return false;
    // With 5 pages displayed, indexes 0 to 4 pass.
    if (dest.pageIndex < 0 || dest.pageIndex >= display->GetPageCount())
        return false;
    PDFCORE_RECT rect{};
    // An unresolved rectangle does not fail the jump: the zeroed one is widened below to (0,
    // 0)-(1, 1), so the page is still shown.
    if (!doc->GetPageDestRect(dest, &rect))
        rect = PDFCORE_RECT{};
    // An empty or inverted target still leads somewhere: widen it to one point.
    if (rect.left >= rect.right)
        rect.right = rect.left + 1;
    if (rect.top >= rect.bottom)
        rect.bottom = rect.top + 1;
    // Destinations count pages from 0, the display from 1: index 4 is page 5.
    const int pageNo = dest.pageIndex + 1;
    const QRectF inView =
        display->PageRectToView(pageNo, display->GetScale(), display->GetRotation(),
                                QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)));
    display->GotoPage(pageNo, inView.toRect());
    return true;
}
