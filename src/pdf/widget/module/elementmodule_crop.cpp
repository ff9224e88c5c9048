// ElementModule: crop mode of the selected image. The frame lives in page coordinates so that it
// follows scrolling and zooming; the mouse moves its edges in the viewport.

#include "elementmodule.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"

#include <QCursor>

namespace {

enum CropGrip
{
    kGripLeft = 1,
    kGripTop = 2,
    kGripRight = 4,
    kGripBottom = 8,
    kGripMove = 16
};

// How near an edge (logical pixels) a press takes it, and the smallest frame the mouse leaves.
constexpr qreal kGripReach = 6;
constexpr qreal kMinFrame = 4;

} // namespace

QRectF ElementModule::SelectedPageToViewport(const QRectF& rect) const
{
    return m_pOwner->GetDisplayModule()->PageRectToViewport(m_nSelectedPage, rect);
}

QRectF ElementModule::ViewportToSelectedPage(const QRectF& rect) const
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const qreal dpr = display->GetDevicePixelRatio() > 0 ? display->GetDevicePixelRatio() : 1.0;
    const QRect page = display->GetPageVisibleRect(m_nSelectedPage);
    const QRectF device =
        QRectF(rect.topLeft() * dpr, rect.size() * dpr).translated(-page.left(), -page.top());
    return display->ViewRectToPage(m_nSelectedPage, display->GetScale(), display->GetRotation(), device)
        .normalized();
}

void ElementModule::CropSelectedImage()
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(m_selected))
        return;
    const QRectF box = ElementRect(m_nSelectedPage, m_selected);
    if (box.isEmpty())
        return;
    m_cropping = true;
    m_cropImageRect = box;
    m_cropRect = box;
    m_cropGrip = 0;
    Repaint();
}

void ElementModule::FinishCrop(bool cancel)
{
    if (!m_cropping)
        return;
    const QRectF crop = m_cropRect;
    m_cropping = false;
    m_cropGrip = 0;
    m_pOwner->GetDisplayModule()->UnsetCursor();
    Repaint();
    if (!cancel)
        ApplyImageCrop(crop);
}

bool ElementModule::ApplyImageCrop(const QRectF& cropRect)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(m_selected) || cropRect.isEmpty())
        return false;
    const PDFCORE_RECT crop{float(cropRect.left()), float(cropRect.top()), float(cropRect.right()),
                            float(cropRect.bottom())};
    if (!document->CropImage(m_nSelectedPage - 1, &m_selected.index, crop))
        return false;
    AnnounceChanged(m_nSelectedPage, m_selected);
    return true;
}

int ElementModule::CropGripAt(const QPointF& point) const
{
    if (!m_cropping)
        return 0;
    const QRectF frame = SelectedPageToViewport(m_cropRect);
    if (!frame.adjusted(-kGripReach, -kGripReach, kGripReach, kGripReach).contains(point))
        return 0;
    int grip = 0;
    if (qAbs(point.x() - frame.left()) <= kGripReach)
        grip |= kGripLeft;
    else if (qAbs(point.x() - frame.right()) <= kGripReach)
        grip |= kGripRight;
    if (qAbs(point.y() - frame.top()) <= kGripReach)
        grip |= kGripTop;
    else if (qAbs(point.y() - frame.bottom()) <= kGripReach)
        grip |= kGripBottom;
    return grip ? grip : kGripMove;
}

void ElementModule::DragCrop(const QPointF& point)
{
    const QRectF bounds = SelectedPageToViewport(m_cropImageRect);
    const QPointF delta = point - m_cropPress;
    QRectF frame = m_cropStart;
    if (m_cropGrip == kGripMove) {
        frame.translate(delta);
        frame.moveLeft(qBound(bounds.left(), frame.left(), bounds.right() - frame.width()));
        frame.moveTop(qBound(bounds.top(), frame.top(), bounds.bottom() - frame.height()));
    } else {
        // Each edge stays inside the image and keeps the frame at least kMinFrame wide.
        if (m_cropGrip & kGripLeft)
            frame.setLeft(qBound(bounds.left(), frame.left() + delta.x(), frame.right() - kMinFrame));
        if (m_cropGrip & kGripRight)
            frame.setRight(qBound(frame.left() + kMinFrame, frame.right() + delta.x(), bounds.right()));
        if (m_cropGrip & kGripTop)
            frame.setTop(qBound(bounds.top(), frame.top() + delta.y(), frame.bottom() - kMinFrame));
        if (m_cropGrip & kGripBottom)
            frame.setBottom(qBound(frame.top() + kMinFrame, frame.bottom() + delta.y(), bounds.bottom()));
    }
    m_cropRect = ViewportToSelectedPage(frame).intersected(m_cropImageRect);
    Repaint();
}

void ElementModule::ShowCropCursor(int grip)
{
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const bool falling = grip == (kGripLeft | kGripTop) || grip == (kGripRight | kGripBottom);
    const bool rising = grip == (kGripRight | kGripTop) || grip == (kGripLeft | kGripBottom);
    if (falling)
        display->SetCursor(QCursor(Qt::SizeFDiagCursor));
    else if (rising)
        display->SetCursor(QCursor(Qt::SizeBDiagCursor));
    else if (grip == kGripLeft || grip == kGripRight)
        display->SetCursor(QCursor(Qt::SizeHorCursor));
    else if (grip == kGripTop || grip == kGripBottom)
        display->SetCursor(QCursor(Qt::SizeVerCursor));
    else if (grip == kGripMove)
        display->SetCursor(QCursor(Qt::SizeAllCursor));
    else
        display->UnsetCursor();
}
