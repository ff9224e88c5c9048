#include "elementmodule.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "undomodule.h"

namespace {

bool IsSameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

} // namespace

ElementModule::ElementModule(QObject* parent) : PdfBaseModule(parent) {}

ElementModule::~ElementModule() = default;

void ElementModule::SetOwner(CPdfCore* core)
{
    PdfBaseModule::SetOwner(core);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpElement, this, &ElementModule::SlotUndoOpElement);
}

bool ElementModule::IsEditing() const
{
    return m_nEditMode != 0;
}

bool ElementModule::IsEditMode(int type) const
{
    return m_nEditMode != 0 && (m_nEditMode == -1 || m_nEditMode == type);
}

bool ElementModule::GetTextBlockAtPos(int nPageNo, const QPointF& point, int* index) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (nPageNo < 1 || !document)
        return false;
    const std::vector<PDFCORE_RECT> rects = document->GetTextBlockRectList(nPageNo - 1);
    for (size_t i = 0; i < rects.size(); ++i) {
        const PDFCORE_RECT& r = rects[i];
        if (point.x() >= r.left && point.x() <= r.right && point.y() >= r.top && point.y() <= r.bottom) {
            if (index)
                *index = int(i);
            return true;
        }
    }
    return false;
}

bool ElementModule::IsValidElement(const PDFCORE_PAGE_ELEMENT& element)
{
    switch (element.kind) {
    case PDFCORE_ELEMENT_NONE:
        return false;
    case PDFCORE_ELEMENT_IMAGE:
        return element.index != 0;
    case PDFCORE_ELEMENT_LINK:
        return element.id.num > 0;
    default:
        return true;
    }
}

bool ElementModule::IsSameElement(int pageA, const PDFCORE_PAGE_ELEMENT& a, int pageB,
                                  const PDFCORE_PAGE_ELEMENT& b)
{
    if (pageA != pageB || a.kind != b.kind)
        return false;
    if (a.kind == PDFCORE_ELEMENT_LINK)
        return IsSameId(a.id, b.id);
    return a.index == b.index;
}

void ElementModule::SelectElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element)
{
    if (!IsValidElement(element)) {
        m_nSelectedPage = 0;
        m_selected = PDFCORE_PAGE_ELEMENT{};
        emit SignalPopupImageToolbar(false);
        emit SignalHideTypewriterProperty();
        emit SignalElementSelected();
        return;
    }
    if (IsSameElement(nPageNo, element, m_nSelectedPage, m_selected))
        return;
    m_nSelectedPage = nPageNo;
    m_selected = element;
    emit SignalElementSelected();
    SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
}

void ElementModule::SetTextBlockFocus(const QPointF& point)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_TEXT_BLOCK)
        return;
    document->SetTextBlockFocus(m_nSelectedPage - 1, PDFCORE_POINT{float(point.x()), float(point.y())});
}

void ElementModule::SetHoveredElement(int nPageNo, PDFCORE_PAGE_ELEMENT element)
{
    if (!IsSameElement(nPageNo, element, m_nHoveredPage, m_hovered))
        Repaint();
    if (nPageNo < 0 || IsSameElement(nPageNo, element, m_nSelectedPage, m_selected)) {
        m_nHoveredPage = 0;
        m_hovered = PDFCORE_PAGE_ELEMENT{};
        return;
    }
    m_nHoveredPage = nPageNo;
    m_hovered = element;
}

void ElementModule::Repaint()
{
    m_pOwner->GetDisplayModule()->Repaint();
}

void ElementModule::SlotUndoOpElement(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || type < PDFCORE_UNDO_OP_ADDED || type > PDFCORE_UNDO_OP_CHANGED)
        return;
    const int nPageNo = document->GetPageIndex(page_id) + 1;
    m_pOwner->RefreshPage(nPageNo);
    emit SignalUndoElementChanged(nPageNo);
}
