/*
 * Turns mouse, hover and key input into drawing, moving and reshaping one item, while the geometry
 * itself comes from overridable hooks such as createPress, moveHandle and translateShape.
 * isCreating() splits the handlers: without a finished shape, input goes to the create hooks,
 * otherwise to selection and dragging. A press stores its choice in m_drag, and the moves and the
 * release follow it. The owner is asked for a style before a draw, warned before a drag changes
 * the shape, and told the result at the end. Receivers may delete the item, so a signal is either
 * the last step or followed by a QPointer check.
 */
#include "basicgraphicsitem.h"

#include "itemdecorator.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace Graphics {

namespace {

// An armed item takes the pointer wherever it is over the view.
const QRectF kEverywhere(-1.0e6, -1.0e6, 2.0e6, 2.0e6);
// Moves shorter than this (logical pixels) after a press are a click, not a drag.
constexpr double kDragThreshold = 2.0;

} // namespace

BasicGraphicsItem::BasicGraphicsItem(QGraphicsItem* parent) : QAbstractGraphicsShapeItem(parent)
{
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
}

BasicGraphicsItem::~BasicGraphicsItem() = default;

void BasicGraphicsItem::setItemMovable(bool movable)
{
    // Read at the next press or hover, so nothing has to be repainted.
    m_movable = movable;
}

void BasicGraphicsItem::setItemEditable(bool editable)
{
    if (m_editable == editable)
        return;
    prepareGeometryChange();
    m_editable = editable;
    update();
}

// Also true before a draw begins: an item without a shape is armed and waits for the press that
// starts one.
bool BasicGraphicsItem::isCreating() const
{
    return m_creating || !hasShape();
}

QRectF BasicGraphicsItem::boundingRect() const
{
    if (isCreating())
        return kEverywhere;
    // The pen scales with the view, the decoration does not, so its reach is converted from
    // pixels. With a pen 4 wide and a reach of 8 pixels at double zoom, each side grows by 2 + 8 *
    // 0.5 = 6.
    const double reach = pen().widthF() / 2.0 + decorationReach() * pixelSize();
    return shapeBounds().adjusted(-reach, -reach, reach, reach);
}

double BasicGraphicsItem::decorationReach() const
{
    return ItemDecorator::kHandleSize;
}

// Length of one view pixel in scene units, taken from the first view. The root of the determinant
// gives the scale whatever the rotation: at double zoom it is sqrt(4) = 2, so the result is 0.5.
// Without a view, or with a scale of 0, it is 1.
double BasicGraphicsItem::pixelSize() const
{
    if (!scene() || scene()->views().isEmpty())
        return 1.0;
    const QTransform transform = scene()->views().constFirst()->transform();
    const double scale = std::sqrt(std::abs(transform.determinant()));
    return scale > 0 ? 1.0 / scale : 1.0;
}

void BasicGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    if (m_ownsContent && hasShape()) {
        painter->save();
        // Multiplied into the opacity already set: 0.5 on an item at 0.5 paints at 0.25. The
        // restore below keeps it off the frame and handles.
        painter->setOpacity(painter->opacity() * m_contentOpacity);
        paintShape(painter);
        painter->restore();
    }
    // Frames and handles belong on the screen only, never in a rendering of the scene.
    if (!widget || isCreating() || !isSelected())
        return;
    ItemDecorator decorator(painter, widget);
    paintDecoration(decorator);
}

void BasicGraphicsItem::paintShape(QPainter*) const {}

void BasicGraphicsItem::paintDecoration(ItemDecorator& decorator) const
{
    decorator.drawFrame(QPolygonF(shapeBounds()), true);
    if (m_editable)
        decorator.drawHandles(handlePoints());
}

int BasicGraphicsItem::handleAt(const QPointF& at) const
{
    if (!m_editable)
        return -1;
    const double reach = ItemDecorator::kHandleSize * pixelSize() / 2.0 + pixelSize();
    const QVector<QPointF> points = handlePoints();
    for (int i = 0; i < points.size(); ++i) {
        if (std::abs(points[i].x() - at.x()) <= reach && std::abs(points[i].y() - at.y()) <= reach)
            return i;
    }
    return -1;
}

bool BasicGraphicsItem::isMoveArea(const QPointF& at) const
{
    const double reach = ItemDecorator::kHandleSize * pixelSize() / 2.0;
    return shapeBounds().adjusted(-reach, -reach, reach, reach).contains(at);
}

void BasicGraphicsItem::moveHandle(int, const QPointF&) {}

// Returning true claims the drag: its moves and release then go to customMove and customRelease.
bool BasicGraphicsItem::customPress(QGraphicsSceneMouseEvent*)
{
    return false;
}

void BasicGraphicsItem::customMove(QGraphicsSceneMouseEvent*) {}

void BasicGraphicsItem::customRelease(QGraphicsSceneMouseEvent*) {}

// Returning true keeps mouseDoubleClicked from being sent.
bool BasicGraphicsItem::customDoubleClick(QGraphicsSceneMouseEvent*)
{
    return false;
}

// Tests the handles before the move area, as mousePressEvent does, so the cursor matches what a
// press would start.
Qt::CursorShape BasicGraphicsItem::cursorAt(const QPointF& at) const
{
    if (handleAt(at) >= 0)
        return Qt::CrossCursor;
    return (m_movable && isMoveArea(at)) ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

BasicGraphicsItem::CreateStep BasicGraphicsItem::createRelease(const QPointF& at)
{
    // The release point becomes part of the shape before isValid judges it.
    createMove(at);
    return isValid() ? CreateStep::Done : CreateStep::Cancel;
}

BasicGraphicsItem::CreateStep BasicGraphicsItem::createDoubleClick(const QPointF& at)
{
    // The second press of a double click: another drag starts there.
    return createPress(at);
}

// Keys missing from style leave the present value alone. If both names of a width or colour are
// given, the border one wins because it is read last.
void BasicGraphicsItem::ApplyStyle(const QVariantMap& style)
{
    QPen stroke = pen();
    for (const char* key : {"pen_width", "border_width"}) {
        if (style.contains(QLatin1String(key)))
            stroke.setWidthF(style.value(QLatin1String(key)).toDouble());
    }
    for (const char* key : {"pen_color", "border_color"}) {
        const QColor color = style.value(QLatin1String(key)).value<QColor>();
        if (color.isValid())
            stroke.setColor(color);
    }
    setPen(stroke);
    if (style.contains(QStringLiteral("opacity")))
        m_contentOpacity = qBound(0.0, style.value(QStringLiteral("opacity")).toDouble(), 1.0);
    if (style.contains(QStringLiteral("is_fill"))) {
        const QColor fill = style.value(QStringLiteral("fill_color")).value<QColor>();
        // A fill without a valid colour counts as no fill.
        const bool filled = style.value(QStringLiteral("is_fill")).toBool() && fill.isValid();
        setBrush(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
    }
}

// True means the item is still there and may be used; after false the caller must not touch it.
bool BasicGraphicsItem::finishCreation(CreateStep step)
{
    if (step == CreateStep::Continue)
        return true;
    // Must come before the flags change, because boundingRect() shrinks from everywhere to the
    // shape.
    prepareGeometryChange();
    m_creating = false;
    m_drag = Drag::None;
    if (step == CreateStep::Cancel) {
        // Without a shape isCreating() stays true, so the item is armed for another try.
        clearShape();
        m_ownsContent = false;
        update();
        return true;
    }
    update();
    // The receiver may replace (delete) this item; nothing of it is touched afterwards.
    emit shapeCreated(reportedPolygon());
    return false;
}

// Sends prepareToChange once per drag, however many moves follow. False means that a receiver
// deleted the item.
bool BasicGraphicsItem::startChange()
{
    if (m_dragStarted)
        return true;
    m_dragStarted = true;
    QPointer<BasicGraphicsItem> self(this);
    emit prepareToChange();
    return !self.isNull();
}

void BasicGraphicsItem::SelectAlone()
{
    // An item already selected skips this, so it is not deselected and selected again; otherwise
    // the rest of the selection is dropped.
    if (scene() && !isSelected())
        scene()->clearSelection();
    setSelected(true);
    setFocus(Qt::MouseFocusReason);
}

void BasicGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF at = event->pos();
    event->accept();
    if (isCreating()) {
        // Only the first press of a draw asks for the style; later clicks of a shape drawn by
        // clicks keep it.
        if (!m_creating) {
            QVariantMap style;
            QPointer<BasicGraphicsItem> self(this);
            emit getProperty(style);
            if (!self)
                return;
            ApplyStyle(style);
            prepareGeometryChange();
            m_creating = true;
            m_ownsContent = true;
        }
        m_drag = Drag::Create;
        // Comes before finishCreation, after which the item may be gone.
        update();
        finishCreation(createPress(at));
        return;
    }
    SelectAlone();
    m_pressPos = m_lastPos = at;
    m_dragStarted = false;
    m_handle = handleAt(at);
    // A handle comes first, then the subclass, then a move, so an overlapping move area cannot
    // take a press meant for a handle.
    if (m_handle >= 0)
        m_drag = Drag::Handle;
    else if (customPress(event))
        m_drag = Drag::Custom;
    else if (m_movable && isMoveArea(at))
        m_drag = Drag::Move;
    else
        m_drag = Drag::None;
}

void BasicGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF at = event->pos();
    switch (m_drag) {
    case Drag::Create:
        prepareGeometryChange();
        createMove(at);
        update();
        return;
    case Drag::Custom:
        customMove(event);
        return;
    case Drag::Move:
    case Drag::Handle:
        break;
    case Drag::None:
        return;
    }
    if (!m_dragStarted) {
        const QPointF travel = at - m_pressPos;
        // The threshold is in pixels: at double zoom it is 2 * 0.5 = 1 unit. m_lastPos stays at
        // the press until it is passed, so the first step covers the whole travel and the shape
        // does not lag behind.
        if (std::hypot(travel.x(), travel.y()) < kDragThreshold * pixelSize())
            return;
        beginChange();
        if (!startChange())
            return;
    }
    prepareGeometryChange();
    // A handle gets the pointer's position, a move only the step since the last event.
    if (m_drag == Drag::Handle)
        moveHandle(m_handle, at);
    else
        translateShape(at - m_lastPos);
    m_lastPos = at;
    update();
}

void BasicGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const Drag drag = m_drag;
    // Reset before any signal goes out, since the item may not exist afterwards.
    m_drag = Drag::None;
    if (event->button() != Qt::LeftButton)
        return;
    switch (drag) {
    case Drag::Create:
        // Only a draw that continues or was cancelled leaves the item usable here.
        if (finishCreation(createRelease(event->pos())))
            update();
        return;
    case Drag::Custom:
        customRelease(event);
        return;
    case Drag::None:
        // A double click that cancels a draw still brings a release; there is no shape to report
        // then.
        if (isCreating())
            return;
        break;
    case Drag::Move:
    case Drag::Handle:
        break;
    }
    QPointer<BasicGraphicsItem> self(this);
    // A click below the threshold skips this and sends only shapeActived; a real drag sends both
    // signals.
    if (m_dragStarted) {
        m_dragStarted = false;
        emit shapeChanged(reportedPolygon(), event->modifiers() & Qt::ControlModifier);
        if (!self)
            return;
    }
    emit shapeActived();
}

void BasicGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (isCreating()) {
        if (m_creating && createsByClicks()) {
            // Keeps the release that follows from running another create step.
            m_drag = Drag::None;
            finishCreation(createDoubleClick(event->pos()));
        } else {
            // The second press of a double click arrives only as this event, so it is treated as a
            // normal press.
            mousePressEvent(event);
        }
        return;
    }
    if (customDoubleClick(event))
        return;
    emit mouseDoubleClicked();
}

void BasicGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (isCreating()) {
        // The owner chose the drawing cursor; a polygon follows the pointer between clicks.
        if (m_creating && createsByClicks()) {
            prepareGeometryChange();
            createMove(event->pos());
            update();
        }
        return;
    }
    setCursor(cursorAt(event->pos()));
}

void BasicGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QAbstractGraphicsShapeItem::hoverLeaveEvent(event);
    emit mouseHoverLeave();
}

void BasicGraphicsItem::keyPressEvent(QKeyEvent* event)
{
    // Escape here drops the points and leaves the item armed; since m_creating is then false, a
    // second Escape reaches shapeEscape. Return ends the draw with the shape as it stands, if that
    // is valid.
    if (m_creating && createsByClicks()) {
        if (event->key() == Qt::Key_Escape) {
            finishCreation(CreateStep::Cancel);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            finishCreation(isValid() ? CreateStep::Done : CreateStep::Cancel);
            return;
        }
    }
    if (event->key() == Qt::Key_Escape) {
        emit shapeEscape();
        return;
    }
    // Lets the key travel on to whoever handles it next.
    event->ignore();
}

} // namespace Graphics
