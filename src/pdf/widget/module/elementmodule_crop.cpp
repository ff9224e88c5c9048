// ElementModule: crop mode of the selected image. The crop frame is a drawing item on the overlay; the
// crop is applied when the image is left and dropped on Escape.

#include "elementmodule.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicscroprectitem.h"
#include "imageview.h"
#include "pdfdocument.h"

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

bool ElementModule::ApplyImageCrop(const QRectF& imageRect, const QRectF& cropRect)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(m_selected) || cropRect.isEmpty() || imageRect.isEmpty())
        return false;
    // A frame left as the whole image changes nothing.
    if (cropRect.contains(imageRect))
        return false;
    // The engine cuts the pixels under the page rectangle and draws what remains where it was,
    // turned and mirrored as before, as one undo step.
    const QRectF page = m_pOwner->GetDisplayModule()->SceneRectToPage(m_nSelectedPage, cropRect);
    const PDFCORE_RECT crop{float(page.left()), float(page.top()), float(page.right()), float(page.bottom())};
    if (!document->CropImage(m_nSelectedPage - 1, &m_selected.index, crop))
        return false;
    AnnounceChanged(m_nSelectedPage, m_selected);
    return true;
}
