#include "elementmodule.h"

#include "common/cunavailablenotice.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "undomodule.h"

#include <QSizeF>
#include <QWidget>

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
    // Leaving the image being cropped applies the crop.
    if (m_cropping && !IsSameElement(nPageNo, element, m_nSelectedPage, m_selected))
        FinishCrop(false);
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
    // The frame was made for the image as it was.
    FinishCrop(true);
    const int nPageNo = document->GetPageIndex(page_id) + 1;
    m_pOwner->RefreshPage(nPageNo);
    emit SignalUndoElementChanged(nPageNo);
}

PDFCORE_PAGE_ELEMENT ElementModule::GetHoveredElement(int* nPageNo) const
{
    if (nPageNo)
        *nPageNo = m_nHoveredPage;
    return m_hovered;
}

void ElementModule::SetElementTool(int tool)
{
    m_nAddTool = tool;
    if (tool == 0)
        m_pOwner->GetDisplayModule()->UnsetCursor();
}

void ElementModule::SetEditMode(int mode)
{
    if (m_cropping && mode != -1 && mode != PDFCORE_ELEMENT_IMAGE)
        FinishCrop(false);
    m_nEditMode = mode;
    if (mode == 0) {
        m_nAddTool = 0;
        SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
    }
    if (m_overlay)
        m_overlay->setVisible(false);
}

PDFCORE_PAGE_ELEMENT ElementModule::GetElementAtPos(int x, int y, int* nPageNo) const
{
    PDFCORE_PAGE_ELEMENT element{};
    PdfDocument* document = m_pOwner->GetDocument();
    int page = 0;
    float px = 0, py = 0;
    if (!document || !m_pOwner->GetDisplayModule()->MapViewPosToPage(x, y, &page, &px, &py))
        return element;
    if (nPageNo)
        *nPageNo = page;
    int block = -1;
    if (GetTextBlockAtPos(page, QPointF(px, py), &block) && IsEditMode(PDFCORE_ELEMENT_TEXT_BLOCK)) {
        element.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        element.index = block;
        return element;
    }
    if (!document->GetPageElementAtPos(page - 1, PDFCORE_POINT{px, py}, &element) ||
        (element.kind != PDFCORE_ELEMENT_IMAGE && element.kind != PDFCORE_ELEMENT_LINK))
        element = PDFCORE_PAGE_ELEMENT{};
    return element;
}

QRectF ElementModule::ElementRect(int nPageNo, const PDFCORE_PAGE_ELEMENT& element) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || nPageNo < 1)
        return QRectF();
    PDFCORE_RECT r{};
    switch (element.kind) {
    case PDFCORE_ELEMENT_TEXT_BLOCK:
        if (!document->GetTextBlockRectByIndex(nPageNo - 1, element.index, &r))
            return QRectF();
        break;
    case PDFCORE_ELEMENT_IMAGE:
        r = document->GetImageRect(nPageNo - 1, &element.index);
        break;
    case PDFCORE_ELEMENT_LINK: {
        PDFCORE_LINK_INFO info{};
        if (!document->GetLinkInfo(nPageNo - 1, element.id, &info))
            return QRectF();
        r = info.rect;
        break;
    }
    default:
        return QRectF();
    }
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

QRectF ElementModule::GetHoveredElementRect(int nPageNo) const
{
    if (nPageNo != m_nHoveredPage || !IsEditMode(m_hovered.kind))
        return QRectF();
    return ElementRect(nPageNo, m_hovered);
}

void ElementModule::GetSelectedElementProperty(QVariantMap& out) const
{
    out.clear();
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_selected.kind != PDFCORE_ELEMENT_IMAGE || m_cropping)
        return;
    const QRectF rect = ElementRect(m_nSelectedPage, m_selected);
    out.insert(QStringLiteral("element_type"), 1);
    out.insert(QStringLiteral("image_size"), rect.size());
    out.insert(QStringLiteral("image_opacity"),
               document->GetImageOpacity(m_nSelectedPage - 1, &m_selected.index));
}

void ElementModule::SetupView(QWidget* viewport)
{
    if (m_overlay || !viewport)
        return;
    m_overlay = new QWidget(viewport);
    m_overlay->setObjectName(QStringLiteral("element_overlay"));
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->setAttribute(Qt::WA_NoSystemBackground);
    m_overlay->hide();
}

void ElementModule::MousePress(int x, int y)
{
    if (m_nAddTool != 0) {
        // Adding page content with the mouse is not built yet: the user is told so on every press.
        const QString name = m_nAddTool == 8   ? QObject::tr("Add Text")
                             : m_nAddTool == 4 ? QObject::tr("Add Image")
                                               : QObject::tr("Add Link");
        CUnavailableNotice::Show(m_pOwner->GetDisplayModule()->GetViewport(), name);
        return;
    }
    if (const int grip = CropGripAt(QPointF(x, y))) {
        m_cropGrip = grip;
        m_cropPress = QPointF(x, y);
        m_cropStart = SelectedPageToViewport(m_cropRect);
        return;
    }
    int nPageNo = 0;
    const PDFCORE_PAGE_ELEMENT element = GetElementAtPos(x, y, &nPageNo);
    if (!IsValidElement(element) || !IsEditMode(element.kind)) {
        SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        return;
    }
    SelectElement(nPageNo, element);
    if (element.kind == PDFCORE_ELEMENT_IMAGE)
        emit SignalPopupImageToolbar(true);
}

void ElementModule::MouseMove(int x, int y)
{
    if (m_cropping) {
        if (m_cropGrip)
            DragCrop(QPointF(x, y));
        else
            ShowCropCursor(CropGripAt(QPointF(x, y)));
        return;
    }
    int nPageNo = 0;
    const PDFCORE_PAGE_ELEMENT element = GetElementAtPos(x, y, &nPageNo);
    if (IsValidElement(element) && IsEditMode(element.kind))
        SetHoveredElement(nPageNo, element);
    else
        SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
}

void ElementModule::MouseRelease(int x, int y)
{
    if (m_cropGrip)
        DragCrop(QPointF(x, y));
    m_cropGrip = 0;
}
