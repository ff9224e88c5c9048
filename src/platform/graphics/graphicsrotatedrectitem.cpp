/*
 * Adds a turn about the centre to the rectangle. The stored rectangle stays upright; m_angle, in
 * degrees, is applied through Turn() when painting and when locating the round handle. A press on
 * that handle notes the starting direction, moves update m_angle, and the release reports it.
 * Setting a new rectangle returns the angle to zero.
 */
#include "graphicsrotatedrectitem.h"

#include "itemdecorator.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWindow>

#include <cmath>

namespace Graphics {

namespace {

// A circular arrow, drawn for the screen's pixel ratio, shown over the rotation handle.
QCursor RotationCursor(qreal ratio)
{
    const int size = 24;
    // The pixmap holds size times ratio pixels but is painted in logical units: a ratio of 2 gives
    // 48 by 48 pixels for the same 24 by 24 drawing.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arc;
    arc.arcMoveTo(QRectF(5, 5, 14, 14), 120);
    // A negative sweep runs clockwise: from 120 degrees to -160, which leaves a gap of 80 degrees
    // for the arrow head.
    arc.arcTo(QRectF(5, 5, 14, 14), 120, -280);
    // The wide white stroke goes first, so the black one keeps a light edge on dark pages.
    for (const auto& [color, width] : {std::pair<QColor, double>{Qt::white, 4.0}, {Qt::black, 1.6}}) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(arc);
    }
    const QPointF tip = arc.currentPosition();
    QPolygonF head({tip + QPointF(-4, -3), tip + QPointF(3, -3), tip + QPointF(1, 4)});
    painter.setPen(QPen(Qt::white, 1.2));
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
    return QCursor(pixmap, size / 2, size / 2);
}

} // namespace

GraphicsRotatedRectItem::GraphicsRotatedRectItem(QGraphicsItem* parent) : GraphicsRectItem(parent) {}

void GraphicsRotatedRectItem::setRect(const QRectF& rect)
{
    m_angle = 0.0;
    GraphicsRectItem::setRect(rect);
}

QPointF GraphicsRotatedRectItem::RotationHandle() const
{
    return QPointF(rect().center().x(), rect().top() - ItemDecorator::kRotationReach * pixelSize());
}

QTransform GraphicsRotatedRectItem::Turn() const
{
    const QPointF c = rect().center();
    // The last call acts on a point first: shift the centre to the origin, rotate, shift back.
    // About (10, 10) with 90 degrees, (10, 0) lands on (20, 10), a clockwise turn because y grows
    // downwards.
    return QTransform().translate(c.x(), c.y()).rotate(m_angle).translate(-c.x(), -c.y());
}

double GraphicsRotatedRectItem::AngleOf(const QPointF& centre, const QPointF& at)
{
    return std::atan2(at.y() - centre.y(), at.x() - centre.x()) * 180.0 / M_PI;
}

double GraphicsRotatedRectItem::decorationReach() const
{
    // The handle above the top edge, and room for the corners of a turned rectangle.
    return ItemDecorator::kRotationReach + ItemDecorator::kHandleSize +
           std::hypot(rect().width(), rect().height()) / 2;
}

QVector<QPointF> GraphicsRotatedRectItem::handlePoints() const
{
    // A turned rectangle is only moved until its owner sets it again.
    if (m_angle != 0.0)
        return {};
    return GraphicsRectItem::handlePoints();
}

bool GraphicsRotatedRectItem::customPress(QGraphicsSceneMouseEvent* event)
{
    if (!isItemEditable())
        return false;
    // The event position is in item coordinates, which do not turn, so the handle is mapped to
    // where it is seen.
    const QPointF handle = Turn().map(RotationHandle());
    const double reach = ItemDecorator::kHandleSize * pixelSize();
    if (QLineF(handle, event->pos()).length() > reach)
        return false;
    m_rotating = true;
    // Keeping the difference stops the shape from jumping on the first move. A press straight
    // above the centre (-90) at angle 0 stores -90; a pointer then to the right (0) gives 0 -
    // (-90) = 90.
    m_pressAngle = AngleOf(rect().center(), event->pos()) - m_angle;
    return true;
}

void GraphicsRotatedRectItem::customMove(QGraphicsSceneMouseEvent* event)
{
    if (!m_rotating || !startChange())
        return;
    prepareGeometryChange();
    m_angle = AngleOf(rect().center(), event->pos()) - m_pressAngle;
    // Brings the angle into -180 to 180: 270 becomes -90.
    m_angle = std::remainder(m_angle, 360.0);
    update();
}

void GraphicsRotatedRectItem::customRelease(QGraphicsSceneMouseEvent*)
{
    if (!m_rotating)
        return;
    m_rotating = false;
    // A slot may delete the item during the signal; the guarded pointer then turns null and no
    // member is touched.
    QPointer<GraphicsRotatedRectItem> self(this);
    if (isDragging()) {
        emit shapeRotated(m_angle);
        if (!self)
            return;
    }
    emit shapeActived();
}

void GraphicsRotatedRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!isCreating() && isItemEditable()) {
        const QPointF handle = Turn().map(RotationHandle());
        // Same handle position and reach as in customPress, so the cursor appears where a press
        // would start a turn.
        if (QLineF(handle, event->pos()).length() <= ItemDecorator::kHandleSize * pixelSize()) {
            const QList<QGraphicsView*> views = scene() ? scene()->views() : QList<QGraphicsView*>();
            const qreal ratio = views.isEmpty() ? 1.0 : views.constFirst()->devicePixelRatioF();
            setCursor(RotationCursor(ratio));
            return;
        }
    }
    GraphicsRectItem::hoverMoveEvent(event);
}

void GraphicsRotatedRectItem::paintShape(QPainter* painter) const
{
    // Passing true combines the turn with the painter's present transform; replacing it would lose
    // the mapping to the view.
    painter->setTransform(Turn(), true);
    GraphicsRectItem::paintShape(painter);
}

void GraphicsRotatedRectItem::paintDecoration(ItemDecorator& decorator) const
{
    const QTransform turn = Turn();
    // Here the points are turned, not the painter, so the decorator receives positions that
    // already include the angle.
    const QPolygonF frame = turn.map(QPolygonF(rect()));
    decorator.drawFrame(frame, true);
    if (!isItemEditable())
        return;
    decorator.drawHandles(handlePoints());
    const QPointF top = turn.map(QPointF(rect().center().x(), rect().top()));
    const QPointF handle = turn.map(RotationHandle());
    decorator.drawLine(QLineF(top, handle), false);
    decorator.drawRoundHandle(handle);
}

} // namespace Graphics
