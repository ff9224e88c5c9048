// ElementModule: the transparent overlay over one page and its one drawing item, and what the module
// does on the item's signals: adding an image or a link by drawing, moving, resizing, copying and
// turning the selected element, ending work on it, and following undo and redo.

#include "elementmodule.h"

#include "cpdfcore.h"
#include "ctextrender.h"
#include "displaymodule.h"
#include "graphicscroprectitem.h"
#include "graphicsrectitem.h"
#include "graphicsrotatedrectitem.h"
#include "graphicstexteditem.h"
#include "imageview.h"
#include "linkpropertymap.h"
#include "pdfdocument.h"
#include "pdfhandles.h"

#include <QGraphicsScene>

namespace {

// Type values of the four items the overlay can carry, held as constants so that CreateItem can
// switch on them and UpdateItemGeometry can compare them with type().
constexpr int kItemRect = Graphics::GraphicsRectItem::Type;
constexpr int kItemRotatedRect = Graphics::GraphicsRotatedRectItem::Type;
constexpr int kItemCrop = Graphics::GraphicsCropRectItem::Type;
constexpr int kItemTextEdit = Graphics::GraphicsTextEditItem::Type;

// The room a text block's frame keeps around its text, in logical pixels.
constexpr qreal kTextFrameMargin = 4;

// The engine stores corners where Qt stores a corner and a size, in float instead of qreal: x 10,
// y 20, width 30, height 40 becomes left 10, top 20, right 40, bottom 60.
PDFCORE_RECT ToEngineRect(const QRectF& rect)
{
    return PDFCORE_RECT{float(rect.left()), float(rect.top()), float(rect.right()), float(rect.bottom())};
}

// The way back: corners 10, 20, 40, 60 give x 10, y 20, width 30, height 40. Nothing is
// normalised, so corners in the wrong order give a negative size.
QRectF FromEngineRect(const PDFCORE_RECT& r)
{
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The overlay

Graphics::ImageView* ElementModule::GetOverlay()
{
    // Made on first use, and only once a viewport is known; until then the caller gets whatever
    // m_overlay holds and has to test it. The flag decides, not the pointer, so no second overlay
    // is made here.
    if (!m_overlayMade && m_overlayViewport)
        CreateOverlay(m_overlayViewport);
    return m_overlay;
}

// Sets up the view without scroll bars, zoom or background, so that the page shows through and the
// scene stays pinned to the top-left corner, which UpdateOverlayGeometry relies on when it lines
// the scene up with the page.
void ElementModule::CreateOverlay(QWidget* viewport)
{
    m_overlay = new Graphics::ImageView(viewport);
    m_overlayMade = true;
    m_overlay->setObjectName(QStringLiteral("element_overlay"));
    m_overlay->setContextMenuPolicy(Qt::NoContextMenu);
    m_overlay->setZoomEnable(false);
    m_overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlay->setBackgroundBrush(Qt::NoBrush);
    m_overlay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A placeholder size, the same one RemoveItem goes back to; the real one comes from
    // UpdateOverlayGeometry when the overlay is shown over a page.
    SetSceneRect(QRectF(0, 0, 100, 100));
    // Hidden and transparent to the mouse at first, so that presses reach the page view beneath as
    // long as there is nothing to work on.
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->hide();
    // Stacked as when both overlays were made with the view: the comments' overlay lowest, this one
    // over it, and what the view put on its viewport since (the form field editor) over both.
    m_overlay->lower();
    // lower() puts a widget beneath all its siblings, so of two lowered in turn the later one ends
    // lowest. This call therefore has to follow the one for m_overlay.
    if (auto* comments = viewport->findChild<QWidget*>(QStringLiteral("comment_overlay"), Qt::FindDirectChildrenOnly))
        comments->lower();
}

// Lays the overlay over its page and chooses the scene rectangle to match, so that item
// coordinates are logical pixels from the page's top-left corner. A hidden overlay is left alone,
// which is why ShowItem shows it before calling this.
void ElementModule::UpdateOverlayGeometry()
{
    if (!m_overlay)
        return;
    // With a valid selection the overlay belongs to the selected element's page; otherwise, as
    // while a new element is being drawn, to the page noted in m_nOverlayPage.
    const int page = IsValidElement(m_selected) ? m_nSelectedPage : m_nOverlayPage;
    if (m_overlay->isHidden() || page < 0)
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    if (display->IsPageVisible(page)) {
        // The page rectangle is in device pixels and widgets are placed in logical ones. At ratio
        // 2 a page at (100, 50) of 1200 x 1600 becomes (50, 25) of 600 x 800. A ratio of zero or
        // less counts as 1.
        const qreal dpr = display->GetDevicePixelRatio() > 0 ? display->GetDevicePixelRatio() : 1.0;
        const QRectF device(display->GetPageVisibleRect(page));
        const QRect r = QRectF(device.topLeft() / dpr, device.size() / dpr).toRect();
        // A page that rounds to no width or no height leaves the overlay where it was.
        if (!r.isValid())
            return;
        const int w = r.width();
        const int h = r.height();
        // The handles may reach a quarter of the page beyond it. The scene covers the whole overlay
        // from its top-left corner, so its (0, 0) falls exactly on the page's top-left corner (a
        // scene centred in a larger view may land a pixel off).
        const QRect area = r.adjusted(-w / 4, -h / 4, w / 4, h / 4);
        // With the page at (50, 25) of 600 x 800 the margins are 150 and 200: the widget goes to
        // (-100, -175) with 900 x 1200, and the scene starts at (-150, -200), which puts scene (0,
        // 0) back at (50, 25). Both lines must use the same truncated w / 4 and h / 4, or the item
        // drifts off the page.
        m_overlay->setGeometry(area);
        SetSceneRect(QRectF(-w / 4, -h / 4, area.width(), area.height()));
        return;
    }
    // For a page out of view the overlay is shifted up by its own height, not hidden:
    // SlotVisiblePartsChanged skips an overlay that is not visible, so a hidden one would not be
    // placed again when the page scrolls back.
    m_overlay->setGeometry(m_overlay->geometry().translated(0, -m_overlay->height()));
    SetSceneRect(QRectF(0, 0, m_overlay->width(), m_overlay->height()));
}

// Sets the rectangle on the view and on its scene together, so that neither keeps an older extent.
// The overlay must exist; the callers see to that.
void ElementModule::SetSceneRect(const QRectF& rect)
{
    m_overlay->setSceneRect(rect);
    m_overlay->scene()->setSceneRect(rect);
}

// ---------------------------------------------------------------------------------------------------
// The item

void ElementModule::RemoveItem()
{
    // With no item there is nothing to reset: the overlay, m_nOverlayPage and the focus stay as
    // they are.
    if (!m_item)
        return;
    Graphics::BasicGraphicsItem* item = m_item;
    // Cleared before the item is taken apart, so that code reached through the steps below finds
    // no item instead of one half removed. Dropping the connections next keeps signals sent during
    // the removal out of this module's slots.
    m_item = nullptr;
    item->disconnect(this);
    // An item made while there was no overlay is in no scene. Taking an item out of its scene
    // hands its ownership back, so it has to be deleted here.
    if (item->scene())
        item->scene()->removeItem(item);
    // The item may be the sender of the signal being handled.
    item->deleteLater();
    // Pages count from 1, so 0 stands for none. Code that still needs the page after the item is
    // gone must have copied the number first.
    m_nOverlayPage = 0;
    if (m_overlay) {
        m_overlay->setGeometry(0, 0, 100, 100);
        SetSceneRect(QRectF(0, 0, 100, 100));
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_overlay->hide();
    }
    // The keyboard goes back to the page view, since the item that held the focus is going away.
    m_pOwner->GetDisplayModule()->SetFocus();
}

// Replaces the current item by a new one of the given kind and connects the signals common to all
// kinds; those that depend on the element are added by SetupItemForElementType. The overlay stays
// hidden until ShowItem.
void ElementModule::CreateItem(int kind)
{
    RemoveItem();
    Graphics::BasicGraphicsItem* item = nullptr;
    switch (kind) {
    case kItemRect:
        item = new Graphics::GraphicsRectItem;
        break;
    case kItemRotatedRect:
        item = new Graphics::GraphicsRotatedRectItem;
        break;
    case kItemCrop:
        item = new Graphics::GraphicsCropRectItem;
        break;
    case kItemTextEdit:
        item = new Graphics::GraphicsTextEditItem;
        break;
    // The old item is already gone here, so an unknown kind leaves m_item null;
    // SetupItemForElementType checks for that before it connects more.
    default:
        return;
    }
    m_item = item;
    connect(item, &Graphics::BasicGraphicsItem::mouseDoubleClicked, this,
            &ElementModule::SlotElementDoubleClicked);
    connect(item, &Graphics::BasicGraphicsItem::mouseHoverLeave, this, &ElementModule::SlotElementHoverLeave);
    connect(item, &Graphics::BasicGraphicsItem::prepareToChange, this,
            &ElementModule::SlotElementPrepareToChange);
    connect(item, &Graphics::BasicGraphicsItem::shapeEscape, this, &ElementModule::SlotElementPressEscape);
    connect(item, &Graphics::BasicGraphicsItem::getProperty, this, &ElementModule::SlotElementGetProperty);
    // The scene owns the item from here until RemoveItem takes it out again.
    if (Graphics::ImageView* overlay = GetOverlay())
        overlay->scene()->addItem(item);
}

// Chooses the item by element: a text block gets the text item with its own set of connections, an
// image a frame that can be turned, anything else a plain rectangle. The crop item is not made
// here.
void ElementModule::SetupItemForElementType(int elementType)
{
    if (elementType == PDFCORE_ELEMENT_TEXT_BLOCK) {
        CreateItem(kItemTextEdit);
        ConnectTextItem();
        return;
    }
    CreateItem(elementType == PDFCORE_ELEMENT_IMAGE ? kItemRotatedRect : kItemRect);
    if (!m_item)
        return;
    // A click with the image tool places the picture at its own size; a link needs its box.
    if (auto* rect = qobject_cast<Graphics::GraphicsRectItem*>(m_item))
        rect->setClickCreates(elementType == PDFCORE_ELEMENT_IMAGE);
    // Images and links share these slots. SlotShapeElementAdded tells them apart by the active
    // tool, SlotShapeElementUpdated by the kind of the selected element.
    connect(m_item, &Graphics::BasicGraphicsItem::shapeCreated, this, &ElementModule::SlotShapeElementAdded);
    connect(m_item, &Graphics::BasicGraphicsItem::shapeChanged, this,
            &ElementModule::SlotShapeElementUpdated);
    if (auto* rotated = qobject_cast<Graphics::GraphicsRotatedRectItem*>(m_item)) {
        connect(rotated, &Graphics::GraphicsRotatedRectItem::shapeRotated, this,
                &ElementModule::SlotShapeElementRotated);
        connect(rotated, &Graphics::BasicGraphicsItem::shapeActived, this,
                &ElementModule::SlotShapeElementActived);
    }
}

// Brings the finished item on screen. The overlay is shown first because UpdateOverlayGeometry
// ignores a hidden one, and both the view and the item take the focus because the view receives
// the keys and its scene passes them to the focused item.
void ElementModule::ShowItem()
{
    if (!m_item || !m_overlay)
        return;
    m_overlay->show();
    m_overlay->setFocus(Qt::OtherFocusReason);
    m_item->setSelected(true);
    m_item->setFocus(Qt::OtherFocusReason);
    UpdateOverlayGeometry();
    UpdateItemGeometry();
}

// Places the item from what the document holds, not from where it was last drawn, so it also
// follows scrolling and zooming. While a new element is being drawn nothing valid is selected, and
// the item is left alone.
void ElementModule::UpdateItemGeometry()
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!m_item || !document || m_nSelectedPage < 1 || !IsValidElement(m_selected))
        return;
    if (m_item->type() == kItemTextEdit) {
        SyncTextItem();
        return;
    }
    if (auto* crop = dynamic_cast<Graphics::GraphicsCropRectItem*>(m_item)) {
        PlaceCropItem(crop);
        return;
    }
    const QRectF page = ElementRect(m_nSelectedPage, m_selected);
    // A null rectangle, with neither width nor height, means there is no place to show; the item
    // keeps its last one.
    if (page.isNull())
        return;
    if (auto* rect = dynamic_cast<Graphics::GraphicsRectItem*>(m_item))
        rect->setRect(m_pOwner->GetDisplayModule()->PageRectToScene(m_nSelectedPage, page));
}

// Copies the engine's state of the selected block to the item: frame, caret, selection and whether
// it can be edited. To be called after each engine call that changes one of these, since the item
// does not follow by itself.
void ElementModule::SyncTextItem()
{
    PdfDocument* document = m_pOwner->GetDocument();
    auto* text = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_item);
    if (!text || !document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_TEXT_BLOCK)
        return;
    PDFCORE_RECT r{};
    if (!document->GetTextBlockRectByIndex(m_nSelectedPage - 1, m_selected.index, &r))
        return;
    // The margin is added after the conversion to the scene, so it stays 4 pixels at any zoom: a
    // block at (100, 50) of 200 x 30 gets a frame at (96, 46) of 208 x 38.
    // SlotTypewriterElementUpdated takes the same margin off again.
    text->setRect(m_pOwner->GetDisplayModule()
                      ->PageRectToScene(m_nSelectedPage, FromEngineRect(r))
                      .adjusted(-kTextFrameMargin, -kTextFrameMargin, kTextFrameMargin, kTextFrameMargin));
    SyncTextItemCaret();
    // The frame of an empty block only moves; there is nothing in it to edit yet.
    text->setItemEditable(!document->IsTextBlockEmpty(m_nSelectedPage - 1, m_selected.index));
}

// ---------------------------------------------------------------------------------------------------
// Ending work on an element

void ElementModule::FinishElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element, bool cancel)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || !IsValidElement(element))
        return;
    // Sent first, while a block that is about to vanish can still be looked up.
    emit SignalElementFocusOut(nPageNo, element);
    if (element.kind == PDFCORE_ELEMENT_TEXT_BLOCK) {
        // Asked before the focus is dropped, because afterwards an empty block is gone and its
        // index no longer stands for it.
        const bool empty = document->IsTextBlockEmpty(nPageNo - 1, element.index);
        document->KillTextBlockFocus(nPageNo - 1, element.index, 0);
        // A block left without text is gone with the end of its editing.
        if (empty) {
            emit SignalElementDeleted(nPageNo, element);
            m_pOwner->RefreshPage(nPageNo);
        }
        // The page's text may have changed while the block was edited, so what the text renderer
        // has for the page is dropped first and then requested anew.
        m_pOwner->GetTextRender()->RemovePage(nPageNo);
        m_pOwner->GetTextRender()->RequestPage(nPageNo);
        emit SignalHideTypewriterProperty();
        return;
    }
    // The crop frame lives only in the item, so this function has to run before RemoveItem. The
    // cancel flag matters only here: Escape discards a crop, while text already typed stays.
    auto* crop = dynamic_cast<Graphics::GraphicsCropRectItem*>(m_item);
    if (element.kind == PDFCORE_ELEMENT_IMAGE && crop && !cancel)
        ApplyImageCrop(crop->rect(), crop->cropRect());
}

// Leaves the element and ends with nothing selected. FinishElement comes first because it still
// needs the item and the selection; SignalElementSelected comes last so that its listeners find
// the selection already empty.
void ElementModule::SlotElementPressEscape()
{
    FinishElement(m_nSelectedPage, m_selected, true);
    RemoveItem();
    m_nSelectedPage = 0;
    m_selected = PDFCORE_PAGE_ELEMENT{};
    emit SignalPopupImageToolbar(false);
    emit SignalHideTypewriterProperty();
    emit SignalElementSelected();
}

// ---------------------------------------------------------------------------------------------------
// The item's signals

void ElementModule::SlotElementDoubleClicked()
{
    // Only a link answers a double click here; presses inside a text block come through the text
    // item's own signals.
    if (m_selected.kind == PDFCORE_ELEMENT_LINK)
        EditSelectedLink();
}

// Once the pointer has left the item, the mouse goes through the overlay to the page view again.
void ElementModule::SlotElementHoverLeave()
{
    if (m_overlay)
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The floating toolbars would be in the way during a drag. The image toolbar comes back when the
// change has gone through, in UpdateImageFromItem or SlotShapeElementRotated.
void ElementModule::SlotElementPrepareToChange()
{
    emit SignalPopupImageToolbar(false);
    emit SignalHideTypewriterProperty();
}

// Fills in the look of the box being drawn. The item reads the map as soon as its emit returns, so
// this must stay a direct connection. Without the image or link tool the map is left untouched.
void ElementModule::SlotElementGetProperty(QVariantMap& mapStyle)
{
    if (m_nAddTool != PDFCORE_ELEMENT_IMAGE && m_nAddTool != PDFCORE_ELEMENT_LINK)
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const float dpr = display->GetDevicePixelRatio() > 0 ? display->GetDevicePixelRatio() : 1.0f;
    // The line grows with the zoom but is given in logical pixels: scale 3 at device ratio 2 makes
    // it 1.5 wide.
    mapStyle.insert(QStringLiteral("border_width"), 1.0f * display->GetScale() / dpr);
    mapStyle.insert(QStringLiteral("opacity"), 1.0f);
    mapStyle.insert(QStringLiteral("border_color"), QColor(12, 140, 233, 255));
    // The border's blue again, at alpha 25 of 255, about a tenth, so that the page stays readable
    // through the box.
    mapStyle.insert(QStringLiteral("fill_color"), QColor(12, 140, 233, 25));
    mapStyle.insert(QStringLiteral("is_fill"), true);
}

void ElementModule::SlotShapeElementActived()
{
    emit SignalPopupImageToolbar(true);
}

// The overlay is placed before the item, in the same order as in ShowItem.
void ElementModule::SlotVisiblePartsChanged()
{
    if (!m_overlay || !m_overlay->isVisible())
        return;
    UpdateOverlayGeometry();
    UpdateItemGeometry();
}

// Turns a drawn box or click into a new image or link, then selects it. The page is the one drawn
// on, m_nOverlayPage, since nothing need be selected yet.
void ElementModule::SlotShapeElementAdded(const QPolygonF& ply)
{
    if (ply.size() < 2 || !m_pOwner->GetDocument())
        return;
    // Kept in a local because RemoveItem sets m_nOverlayPage to 0, while the number is needed down
    // to the selection of the new element.
    const int nPageNo = m_nOverlayPage;
    const QPolygonF points = m_pOwner->GetDisplayModule()->ScenePolygonToPage(nPageNo, ply);
    PDFCORE_PAGE_ELEMENT element{};
    if (nPageNo > 0 && m_nAddTool == PDFCORE_ELEMENT_IMAGE) {
        // The listener writes the path into this variable during the emit, so it is ready on the
        // next line; with no listener it stays empty.
        QString path;
        emit SignalGetImagePath(path);
        // Both corners on one point: a click, not a box.
        element = points[0] == points[1] ? AddImageAtPoint(nPageNo, points[0], path)
                                         : AddImageInRect(nPageNo, points, path);
    } else if (nPageNo > 0 && m_nAddTool == PDFCORE_ELEMENT_LINK) {
        QVariantMap newInfo;
        emit SignalGetLinkProperty(QVariantMap(), newInfo);
        element = AddLinkFromProperties(nPageNo, points, newInfo);
    }
    if (!IsValidElement(element)) {
        // A cancelled or unreadable picture lets the user draw again; a cancelled link ends the tool.
        SetElementTool(m_nAddTool == PDFCORE_ELEMENT_IMAGE ? PDFCORE_ELEMENT_IMAGE : 0);
        return;
    }
    // Announced and redrawn before it is selected. The tool is switched off last, so one
    // successful drawing ends it and the cursor goes back to normal.
    emit SignalElementAdded(nPageNo, element);
    m_pOwner->RefreshPage(nPageNo);
    SelectElement(nPageNo, element);
    m_nAddTool = 0;
    if (m_overlay)
        m_overlay->unsetCursor();
}

// Called when a frame has been moved or resized; the modifier asks for a copy instead. Text blocks
// do not come this way, as ConnectTextItem ties the same signal to a slot of its own.
void ElementModule::SlotShapeElementUpdated(const QPolygonF& ply, bool bControlModifier)
{
    const QPolygonF page = m_pOwner->GetDisplayModule()->ScenePolygonToPage(m_nSelectedPage, ply);
    if (m_selected.kind == PDFCORE_ELEMENT_IMAGE)
        UpdateImageFromItem(m_nSelectedPage, m_selected, page, bControlModifier);
    else if (m_selected.kind == PDFCORE_ELEMENT_LINK)
        UpdateLinkFromItem(m_nSelectedPage, m_selected, page, bControlModifier);
}

void ElementModule::SlotShapeElementRotated(double angle)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_nSelectedPage < 1 || m_selected.kind != PDFCORE_ELEMENT_IMAGE ||
        !IsValidElement(m_selected))
        return;
    // The index goes in by address, so the engine can change it; everything after this call must
    // use m_selected as it then stands.
    if (!document->RotateImage(m_nSelectedPage - 1, &m_selected.index, float(angle)))
        return;
    UpdateItemGeometry();
    AnnounceChanged(m_nSelectedPage, m_selected);
    emit SignalPopupImageToolbar(true);
}

// ---------------------------------------------------------------------------------------------------
// Moving, resizing and copying

namespace {

// With the proportions kept, the axis that changed most decides the other: the one that shrank more
// when both shrink, else the one that grew more; on a tie the width. The top-left corner stays.
QRectF KeepProportions(const QSizeF& current, QRectF target)
{
    // Divides by the current size, so neither side may be zero; UpdateImageFromItem checks that
    // before calling.
    const qreal k = current.height() / current.width();
    const float sx = float(target.width() / current.width());
    const float sy = float(target.height() / current.height());
    // From 200 x 100, a target of 300 x 110 gives ratios 1.5 and 1.1, so the width decides: 300 x
    // 150. A target of 180 x 50 gives 0.9 and 0.5, so the height decides: 100 x 50. If one side
    // grows and the other shrinks, the grown one decides.
    const bool widthDecides = (sx <= 1 && sy <= 1) ? sx <= sy : sx >= sy;
    if (widthDecides)
        target.setHeight(target.width() * k);
    else
        target.setWidth(target.height() / k);
    return target;
}

} // namespace

// Writes the frame's new rectangle to the image, or adds a second image there and leaves the first
// untouched. The element is a copy, so a new index does not reach m_selected until SelectElement
// is called.
void ElementModule::UpdateImageFromItem(int nPageNo, PDFCORE_PAGE_ELEMENT element,
                                        const QPolygonF& pagePolygon, bool copy)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (nPageNo < 1 || !IsValidElement(element) || !document)
        return;
    const QSizeF current = FromEngineRect(document->GetImageRect(nPageNo - 1, &element.index)).size();
    QRectF target = pagePolygon.boundingRect();
    if (current.width() > 0 && current.height() > 0 && m_keepImageScale)
        target = KeepProportions(current, target);
    if (copy) {
        const PdfBitmapPtr bitmap = document->GetImageBitmap(nPageNo - 1, &element.index);
        if (!bitmap)
            return;
        // The new image's index replaces the original's in the local element; an index that is not
        // valid means nothing was added, and the selection stays on the original.
        element.index = document->AddImage(nPageNo - 1, bitmap.get(), ToEngineRect(target));
        if (!IsValidElement(element))
            return;
        emit SignalElementAdded(nPageNo, element);
        m_pOwner->RefreshPage(nPageNo);
        SelectElement(nPageNo, element);
        emit SignalPopupImageToolbar(true);
        return;
    }
    if (!document->SetImageRect(nPageNo - 1, &element.index, ToEngineRect(target)))
        return;
    AnnounceChanged(nPageNo, element);
    emit SignalPopupImageToolbar(true);
    // The stored rectangle can differ from the one dragged, as when the proportions are kept, so
    // the frame is set from the document again.
    UpdateItemGeometry();
}

// The same for links, which the engine finds by object id, not by index. The link's present data
// is read first so that only the rectangle changes.
void ElementModule::UpdateLinkFromItem(int nPageNo, PDFCORE_PAGE_ELEMENT element,
                                       const QPolygonF& pagePolygon, bool copy)
{
    PdfDocument* document = m_pOwner->GetDocument();
    PDFCORE_LINK_INFO info{};
    if (nPageNo < 1 || !IsValidElement(element) || !document ||
        !document->GetLinkInfo(nPageNo - 1, element.id, &info))
        return;
    info.rect = ToEngineRect(pagePolygon.boundingRect());
    // Read for both branches: the action is passed along with the data, so a moved link and its
    // copy keep what the original does.
    const PdfActionPtr action = document->GetLinkAction(nPageNo - 1, element.id);
    if (copy) {
        // The id is cleared because the data was read from the original; the copy gets its own
        // from AddLink, and a number of zero or less means it was not added.
        info.id = PDFCORE_OBJECT_ID{};
        const PDFCORE_OBJECT_ID id = document->AddLink(nPageNo - 1, info, action.get());
        if (id.num <= 0)
            return;
        element.id = id;
        emit SignalElementAdded(nPageNo, element);
        m_pOwner->RefreshPage(nPageNo);
        SelectElement(nPageNo, element);
        return;
    }
    if (!document->UpdateLink(nPageNo - 1, element.id, info, action.get()))
        return;
    AnnounceChanged(nPageNo, element);
    UpdateItemGeometry();
}
