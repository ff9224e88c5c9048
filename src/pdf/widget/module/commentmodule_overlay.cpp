// CommentModule: the transparent overlay over the page being drawn on, the one drawing item on it,
// which item each tool arms and which item shows the selected comment, and the item's geometry
// taken from the stored comment.

#include "commentmodule.h"

#include "commentpointlists.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicsarrowitem.h"
#include "graphicsellipseitem.h"
#include "graphicseraseritem.h"
#include "graphicslineitem.h"
#include "graphicspencilitem.h"
#include "graphicspolygonitem.h"
#include "graphicsrectitem.h"
#include "graphicssimplerectitem.h"
#include "graphicstexteditem.h"
#include "imageview.h"
#include "pdfdocument.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>

namespace {

// Kinds of the drawing items, as their type() answers.
enum ItemKind
{
    // CreateItem makes nothing for this kind. The numbers have gaps because SyncItemFromComment
    // compares them with type(), so they must follow the item classes and cannot be renumbered
    // here alone.
    kNoItem = 0,
    kLineItem = 1,
    kArrowItem = 2,
    kRectItem = 3,
    kSimpleRectItem = 4,
    kEllipseItem = 5,
    kPolygonItem = 7,
    kPencilItem = 12,
    kEraserItem = 13,
    kTextEditItem = 14
};

// Where the overlay rests while it carries no item. The scene rectangle set along with it has the
// same size of 100 by 100.
const QRect kParkedGeometry(0, 0, 100, 100);

} // namespace

// Only the first viewport given is kept, so the signal is connected once however often this is
// called. The overlay itself is not made here but by GetOverlay, when an item first needs it.
void CommentModule::SetupView(QWidget* viewport)
{
    if (m_overlayViewport || !viewport)
        return;
    m_overlayViewport = viewport;
    connect(m_pOwner->GetDisplayModule(), &DisplayModule::SignalVisiblePartsChanged, this,
            &CommentModule::SlotVisiblePartsChanged);
}

// Makes the overlay on first need, once SetupView has stored a viewport; m_overlayMade keeps it
// from being made twice. Before that there is nothing to return, so callers test the pointer.
Graphics::ImageView* CommentModule::GetOverlay()
{
    if (!m_overlayMade && m_overlayViewport)
        CreateOverlay(m_overlayViewport);
    return m_overlay;
}

void CommentModule::CreateOverlay(QWidget* viewport)
{
    m_overlay = new Graphics::ImageView(viewport);
    m_overlayMade = true;
    m_overlay->setObjectName(QStringLiteral("comment_overlay"));
    m_overlay->setContextMenuPolicy(Qt::NoContextMenu);
    // Zooming or scroll bars would break the match of one scene unit to one viewport pixel that
    // UpdateOverlayGeometry relies on.
    m_overlay->setZoomEnable(false);
    m_overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlay->setBackgroundBrush(Qt::NoBrush);
    m_overlay->scene()->setSceneRect(0, 0, 100, 100);
    m_overlay->setGeometry(kParkedGeometry);
    // The view keeps the mouse until the pointer is over the item.
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->hide();
    // Under whatever the view put on its viewport since (the form field editor), as when the
    // overlay was made with the view.
    m_overlay->lower();
}

// Fits the overlay to the page in the viewport, or moves it away when that page is out of sight.
// It has to run again whenever the page moves or changes size, which SlotVisiblePartsChanged takes
// care of.
void CommentModule::UpdateOverlayGeometry()
{
    if (!m_overlay)
        return;
    // The selected comment's page goes before the page being drawn on.
    const int nPageNo = HasSelectedComment() ? m_nSelectedPage : m_nDrawingPage;
    if (m_overlay->isHidden() || nPageNo < 0)
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    if (display->IsPageVisible(nPageNo)) {
        const QRectF page = display->GetPageViewportRect(nPageNo);
        if (!page.isValid())
            return;
        // For a page of 600 by 800 at (50, 20) the margins are 150 and 200, so the overlay lies at
        // (-100, -180) and measures 900 by 1200. Adding the divided margin twice keeps both sides
        // equal when the size is not a multiple of four: a width of 603 gives 150 on each side and
        // 903 in all.
        const int w = int(page.width());
        const int h = int(page.height());
        // A quarter of the page beyond each edge lets an item be drawn or dragged past it; the
        // page-sized scene is centred in the larger view, so scene (0, 0) is the page's corner.
        m_overlay->setGeometry(qRound(page.left()) - w / 4, qRound(page.top()) - h / 4, w + 2 * (w / 4),
                               h + 2 * (h / 4));
        m_overlay->scene()->setSceneRect(0, 0, w, h);
        return;
    }
    // The page is out of sight: the overlay goes above the viewport with its item.
    const QRect parked = m_overlay->geometry().translated(0, -m_overlay->height());
    // An overlay 1200 high at y = -180 goes to y = -1380. It is moved and not hidden, because
    // SlotVisiblePartsChanged skips a hidden overlay and would then not bring it back when the
    // page comes into sight again.
    m_overlay->setGeometry(parked);
    m_overlay->scene()->setSceneRect(0, 0, parked.width(), parked.height());
}

void CommentModule::SlotVisiblePartsChanged()
{
    if (!m_overlay || m_overlay->isHidden())
        return;
    // The scene is sized first, then the item is placed from the stored page coordinates. Starting
    // from the stored values each time keeps rounding from adding up over many zoom steps.
    UpdateOverlayGeometry();
    SyncItemFromComment();
}

// Kind of item for drawing a new comment, which can differ from the one ItemKindForSelected gives
// for an existing comment: ink is drawn with the pencil item but edited through a rectangle, and
// an area highlight is drawn with the rectangle item but selected with the simple one.
int CommentModule::ItemKindForTool(int tool)
{
    switch (tool) {
    case -1: // the eraser
        return kEraserItem;
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
    case PDFCORE_COMMENT_RECTANGLE:
        return kRectItem;
    case PDFCORE_COMMENT_ELLIPSE:
        return kEllipseItem;
    case PDFCORE_COMMENT_LINE:
        return kLineItem;
    case PDFCORE_COMMENT_ARROW:
        return kArrowItem;
    case PDFCORE_COMMENT_POLYGON:
    case PDFCORE_COMMENT_POLYLINE:
        return kPolygonItem;
    case PDFCORE_COMMENT_PENCIL:
        return kPencilItem;
    default:
        // Notes, attachments, stamps and typewriter text act on a click; the text markups on the
        // text selection.
        return kNoItem;
    }
}

// The answers agree with the items ShowSelectedItem makes for each type, so a change in one needs
// the same change in the other.
int CommentModule::ItemKindForSelected(int type)
{
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
    case PDFCORE_COMMENT_HIGHLIGHT:
    case PDFCORE_COMMENT_SQUIGGLY:
    case PDFCORE_COMMENT_STRIKEOUT:
    case PDFCORE_COMMENT_UNDERLINE:
    case PDFCORE_COMMENT_STICKY_NOTE:
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        return kSimpleRectItem;
    case PDFCORE_COMMENT_PENCIL:
    case PDFCORE_COMMENT_STAMP:
    case PDFCORE_COMMENT_RECTANGLE:
        return kRectItem;
    case PDFCORE_COMMENT_ARROW: // an existing arrow is edited as a line
    case PDFCORE_COMMENT_LINE:
        return kLineItem;
    case PDFCORE_COMMENT_ELLIPSE:
        return kEllipseItem;
    case PDFCORE_COMMENT_POLYGON:
    case PDFCORE_COMMENT_POLYLINE:
        return kPolygonItem;
    case PDFCORE_COMMENT_TYPEWRITER:
        return kTextEditItem;
    default:
        return kNoItem;
    }
}

// Makes the one item of the overlay and connects the signals that every kind shares; those that
// depend on the comment's type are added by CreateItemForType and ShowSelectedItem.
void CommentModule::CreateItem(int kind)
{
    // RemoveItem also sets the drawing page to 0 and hides the overlay, so whoever replaces an
    // item has to set both again afterwards.
    if (m_item)
        RemoveItem();
    switch (kind) {
    case kLineItem:
        m_item = new Graphics::GraphicsLineItem;
        break;
    case kArrowItem:
        m_item = new Graphics::GraphicsArrowItem;
        break;
    case kRectItem:
        m_item = new Graphics::GraphicsRectItem;
        break;
    case kSimpleRectItem:
        m_item = new Graphics::GraphicsSimpleRectItem;
        break;
    case kEllipseItem:
        m_item = new Graphics::GraphicsEllipseItem;
        break;
    case kPolygonItem:
        m_item = new Graphics::GraphicsPolygonItem;
        break;
    case kPencilItem:
        m_item = new Graphics::GraphicsPencilItem;
        break;
    case kEraserItem:
        m_item = new Graphics::GraphicsEraserItem;
        break;
    case kTextEditItem:
        m_item = new Graphics::GraphicsTextEditItem;
        break;
    default:
        // The former item is gone by now, so m_item stays null and callers have to test it.
        return;
    }
    connect(m_item, &Graphics::BasicGraphicsItem::mouseDoubleClicked, this,
            &CommentModule::SlotCommentDoubleClicked);
    connect(m_item, &Graphics::BasicGraphicsItem::mouseHoverLeave, this,
            &CommentModule::SlotCommentHoverLeave);
    connect(m_item, &Graphics::BasicGraphicsItem::prepareToChange, this,
            &CommentModule::SlotCommentPrepareToChange);
    connect(m_item, &Graphics::BasicGraphicsItem::getProperty, this, &CommentModule::SlotCommentGetProperty);
    connect(m_item, &Graphics::BasicGraphicsItem::shapeEscape, this, &CommentModule::SlotCommentEscape);
    // The scene takes ownership of the item. Without an overlay the item is left outside any
    // scene, a case RemoveItem allows for.
    if (Graphics::ImageView* overlay = GetOverlay())
        overlay->scene()->addItem(m_item);
}

// Makes the item for a comment type and connects it to the slots that store its result. It serves
// the drawing of new comments and, through ShowSelectedItem, the editing of most existing ones.
void CommentModule::CreateItemForType(int type)
{
    using Item = Graphics::BasicGraphicsItem;
    // Both helpers read m_item when they are called and not when they are defined, so they have to
    // follow CreateItem; called earlier they would connect the item just being replaced.
    const auto shapeSet = [this] {
        connect(m_item, &Item::shapeCreated, this, &CommentModule::SlotShapeCommentAdded);
        connect(m_item, &Item::shapeChanged, this, &CommentModule::SlotShapeCommentUpdated);
        connect(m_item, &Item::shapeActived, this, &CommentModule::SlotShapeCommentActived);
    };
    // For types that are placed by a click and not drawn on the overlay: there is no shapeCreated
    // to connect, and each type brings its own slot for a move.
    const auto moved = [this](void (CommentModule::*slot)(const QPolygonF&, bool)) {
        connect(m_item, &Item::shapeChanged, this, slot);
        connect(m_item, &Item::shapeActived, this, &CommentModule::SlotShapeCommentActived);
    };
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
        CreateItem(kRectItem);
        // Only the creation is connected, since an existing area highlight gets a simple rectangle
        // item from ShowSelectedItem.
        connect(m_item, &Item::shapeCreated, this, &CommentModule::SlotAreaHighlightCommentAdded);
        break;
    case PDFCORE_COMMENT_ELLIPSE:
        CreateItem(kEllipseItem);
        shapeSet();
        break;
    case PDFCORE_COMMENT_LINE:
        CreateItem(kLineItem);
        shapeSet();
        break;
    case PDFCORE_COMMENT_ARROW:
        CreateItem(kArrowItem);
        shapeSet();
        break;
    case PDFCORE_COMMENT_POLYGON:
    case PDFCORE_COMMENT_POLYLINE:
        CreateItem(kPolygonItem);
        // One item class serves both types; the flag is on for a polygon and off for a polyline.
        static_cast<Graphics::GraphicsPolygonItem*>(m_item)->setConnect(type == PDFCORE_COMMENT_POLYGON);
        shapeSet();
        break;
    case PDFCORE_COMMENT_RECTANGLE:
        CreateItem(kRectItem);
        shapeSet();
        break;
    case PDFCORE_COMMENT_STICKY_NOTE:
        CreateItem(kSimpleRectItem);
        moved(&CommentModule::SlotNoteCommentUpdated);
        break;
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        CreateItem(kSimpleRectItem);
        moved(&CommentModule::SlotAttachmentCommentUpdated);
        break;
    case PDFCORE_COMMENT_STAMP:
        CreateItem(kRectItem);
        moved(&CommentModule::SlotStampCommentUpdated);
        break;
    case PDFCORE_COMMENT_TYPEWRITER:
        CreateItem(kTextEditItem);
        ConnectTypewriterItem();
        break;
    case PDFCORE_COMMENT_PENCIL:
        CreateItem(kPencilItem);
        // This item only draws new ink. Selected ink is handled through a rectangle item, so no
        // change signal is connected here.
        connect(m_item, &Item::shapeCreated, this, &CommentModule::SlotPencilCommentAdded);
        break;
    default:
        break;
    }
}

// Puts the item for the selected comment on the overlay. m_nSelectedPage and m_selectedId must
// already be set, because the geometry, the item's position and the tooltip are all read through
// them.
void CommentModule::ShowSelectedItem(int type)
{
    using Item = Graphics::BasicGraphicsItem;
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
    case PDFCORE_COMMENT_HIGHLIGHT:
    case PDFCORE_COMMENT_SQUIGGLY:
    case PDFCORE_COMMENT_STRIKEOUT:
    case PDFCORE_COMMENT_UNDERLINE:
        // Text markup marks the text where it lies: it is selected, never dragged.
        CreateItem(kSimpleRectItem);
        connect(m_item, &Item::shapeActived, this, &CommentModule::SlotShapeCommentActived);
        m_item->setItemMovable(false);
        break;
    case PDFCORE_COMMENT_PENCIL:
        // Ink is moved and resized by its bounding rectangle.
        CreateItem(kRectItem);
        connect(m_item, &Item::shapeChanged, this, &CommentModule::SlotPencilCommentRectUpdated);
        connect(m_item, &Item::shapeActived, this, &CommentModule::SlotShapeCommentActived);
        break;
    case PDFCORE_COMMENT_ARROW:
        CreateItemForType(PDFCORE_COMMENT_LINE);
        break;
    default:
        CreateItemForType(type);
        break;
    }
    if (!m_item || !m_overlay)
        return;
    m_item->setSelected(true);
    m_item->setFocus(Qt::OtherFocusReason);
    // The order counts from here on: UpdateOverlayGeometry returns at once for a hidden overlay,
    // and the item is placed only after the scene has the page's size.
    m_overlay->show();
    m_overlay->setFocus(Qt::OtherFocusReason);
    UpdateOverlayGeometry();
    SyncItemFromComment();
    UpdateItemToolTip();
}

void CommentModule::UpdateItemToolTip()
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!m_item || !document)
        return;
    const QString contents =
        QString::fromStdString(document->GetCommentContents(m_nSelectedPage - 1, m_selectedId));
    // The tooltip has the user name on its first line and the comment's text below it.
    if (!contents.isEmpty())
        m_item->setToolTip(
            QString::fromStdString(document->GetCommentUserName(m_nSelectedPage - 1, m_selectedId)) +
            QLatin1Char('\n') + contents);
}

// Takes the item off the overlay and parks the overlay. It can be called without an item; the
// drawing page and the overlay are reset all the same.
void CommentModule::RemoveItem()
{
    if (m_item) {
        // removeItem gives ownership back to the caller, which is why the item has to be deleted
        // here.
        if (m_item->scene())
            m_item->scene()->removeItem(m_item);
        // A receiver of the item's own signal may be removing it: delete it once that signal is done.
        m_item->deleteLater();
        // Cleared at once although the object lives until control returns to the event loop, so
        // later code in the same signal does not work on an item that is on its way out.
        m_item = nullptr;
    }
    m_nDrawingPage = 0;
    if (!m_overlay)
        return;
    m_overlay->setGeometry(kParkedGeometry);
    m_overlay->scene()->setSceneRect(0, 0, 100, 100);
    // Mouse events pass through to the page again, the state in which CreateOverlay left the
    // overlay.
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->hide();
}

// Places the item from the stored comment, turning page coordinates into scene coordinates. Called
// after the page moves or changes its scale, and when a selection is first shown.
void CommentModule::SyncItemFromComment()
{
    PDFCORE_COMMENT_INFO info{};
    if (!m_item || !ReadSelected(&info))
        return;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    const QRectF rect(info.rect.left, info.rect.top, info.rect.right - info.rect.left,
                      info.rect.bottom - info.rect.top);
    const QRectF scene = display->PageRectToScene(m_nSelectedPage, rect);
    switch (m_item->type()) {
    case kSimpleRectItem:
    case kRectItem:
    case kEllipseItem:
        // All three kinds are reached through GraphicsRectItem, so the simple rectangle and
        // ellipse classes must derive from it: static_cast checks nothing at run time.
        static_cast<Graphics::GraphicsRectItem*>(m_item)->setRect(scene);
        break;
    case kLineItem:
    case kArrowItem:
    case kPolygonItem: {
        // The rectangle alone would not do for these shapes: a box from (0, 0) to (10, 10) fits
        // two different diagonals, and only the vertices tell which one the line takes.
        PdfDocument* document = m_pOwner->GetDocument();
        const QPolygonF vertices = CommentPointLists::ToPolygon(
            document->GetCommentVerticesPoints(m_nSelectedPage - 1, m_selectedId));
        m_item->setPolygon(display->PagePolygonToScene(m_nSelectedPage, vertices));
        break;
    }
    case kTextEditItem:
        // A text comment needs more than its box, so caret and selection are read along with it.
        SyncTypewriterItem();
        break;
    // The pencil and eraser items end here: they draw or erase and do not show a stored comment.
    default:
        break;
    }
}

// Tests the item's bounding rectangle and not its outline, so for a diagonal line any point inside
// the surrounding box counts as over it. The point is in page coordinates, and the item's bounds
// are converted to match.
bool CommentModule::IsOverItem(int nPageNo, const QPointF& pagePoint) const
{
    if (!m_item || !m_item->isVisible())
        return false;
    const QRectF bounds = m_pOwner->GetDisplayModule()->SceneRectToPage(nPageNo, m_item->sceneBoundingRect());
    return bounds.contains(pagePoint);
}

void CommentModule::SlotCommentHoverLeave()
{
    if (m_overlay)
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Escape works in two steps: with a comment selected it only drops the selection and gives the
// focus back to the page view; with none selected it asks for the armed tool to be put away.
void CommentModule::SlotCommentEscape()
{
    if (HasSelectedComment()) {
        SelectComment(0, PDFCORE_OBJECT_ID{}, true);
        m_pOwner->GetDisplayModule()->SetFocus();
        return;
    }
    if (m_nCommentTool != 0)
        emit SignalResetCommentToolbar(true);
}

// Both popups are closed while an item is being changed, as they would stand at its former place;
// SlotShapeCommentActived asks for the comment toolbar again.
void CommentModule::SlotCommentPrepareToChange()
{
    emit SignalPopupCommentToolbar(false);
    emit SignalHideTypewriterProperty();
}

void CommentModule::SlotShapeCommentActived()
{
    emit SignalPopupCommentToolbar(true);
}

// Draws the cursor in code as two rings on a transparent square of 24 by 24, with the hot spot at
// (12, 12) in the centre of the rings.
QCursor CommentModule::EraserCursor()
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A white ring of radius 11 around a black one of radius 9 keeps the cursor visible on dark
    // and on light pages.
    painter.setPen(Qt::white);
    painter.drawEllipse(QPointF(12, 12), 11, 11);
    painter.setPen(Qt::black);
    painter.drawEllipse(QPointF(12, 12), 9, 9);
    // The painter must let go of the pixmap before the cursor is made from it.
    painter.end();
    return QCursor(picture, 12, 12);
}
