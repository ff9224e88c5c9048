// ElementModule: crop mode of the selected image. The crop frame is a drawing item on the overlay; the
// crop is applied when the image is left and dropped on Escape.

#include "elementmodule.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicscroprectitem.h"
#include "imageview.h"
#include "pdfdocument.h"

#include <QTransform>

#include <cmath>

void ElementModule::CropSelectedImage()
{
    if (!m_pOwner->GetDocument() || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(m_selected))
        return;
    CreateItem(Graphics::GraphicsCropRectItem::Type);
    ShowItem();
}

bool ElementModule::IsCropping() const
{
    return m_item && m_item->type() == Graphics::GraphicsCropRectItem::Type;
}

void ElementModule::PlaceCropItem(Graphics::GraphicsCropRectItem* crop)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1)
        return;
    // The frame lies in the image's own axes: its rectangle is the image as its pixels run (width
    // along the rows), and the item's transform turns and mirrors that onto the page as the image is
    // shown. A frame drawn on a turned image so keeps a part of the image, never a slanted one.
    const PDFCORE_MATRIX m = document->GetImageMatrix(m_nSelectedPage - 1, &m_selected.index);
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const auto scene = [&](qreal u, qreal v) {
        return display->PagePointToScene(m_nSelectedPage,
                                         QPointF(m.a * u + m.c * v + m.e, m.b * u + m.d * v + m.f));
    };
    const QPointF origin = scene(0, 0);
    const QPointF across = scene(1, 0) - origin;
    const QPointF down = scene(0, 1) - origin;
    const qreal width = std::hypot(across.x(), across.y());
    const qreal height = std::hypot(down.x(), down.y());
    if (!(width > 0.5) || !(height > 0.5))
        return;
    // A frame placed again (the page scrolled or zoomed) keeps the share of the image it framed.
    const QRectF before = crop->rect();
    const QRectF kept = crop->cropRect();
    crop->setTransform(QTransform(across.x() / width, across.y() / width, down.x() / height,
                                  down.y() / height, origin.x(), origin.y()));
    crop->setRect(QRectF(0, 0, width, height));
    if (before.width() > 0 && before.height() > 0)
        crop->setCropRect(QRectF((kept.left() - before.left()) * width / before.width(),
                                 (kept.top() - before.top()) * height / before.height(),
                                 kept.width() * width / before.width(),
                                 kept.height() * height / before.height()));
}

bool ElementModule::ApplyImageCrop(const QRectF& imageRect, const QRectF& cropRect)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(m_selected) || cropRect.isEmpty() || imageRect.isEmpty())
        return false;
    // A frame left as the whole image changes nothing.
    if (cropRect.contains(imageRect))
        return false;
    // Both rectangles are in the image's own axes (the frame item's): the kept share of the image
    // goes to the engine, which cuts those pixels and draws what remains where it was, turned and
    // mirrored as before, as one undo step.
    const PDFCORE_RECT part{float((cropRect.left() - imageRect.left()) / imageRect.width()),
                            float((cropRect.top() - imageRect.top()) / imageRect.height()),
                            float((cropRect.right() - imageRect.left()) / imageRect.width()),
                            float((cropRect.bottom() - imageRect.top()) / imageRect.height())};
    if (!document->CropImageToPart(m_nSelectedPage - 1, &m_selected.index, part))
        return false;
    AnnounceChanged(m_nSelectedPage, m_selected);
    return true;
}
