/*
 * Holds a straight line as either no points or exactly two, which line() and the handles rely on.
 * A press puts both ends at one place, moves drag the second, and a handle's index is the index of
 * its end in m_ends.
 */
#include "graphicslineitem.h"

#include "itemdecorator.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace Graphics {

GraphicsLineItem::GraphicsLineItem(QGraphicsItem* parent) : BasicGraphicsItem(parent) {}

void GraphicsLineItem::setPolygon(const QPolygonF& polygon)
{
    // Has to come before the ends change, so that the scene can still find the item by its old
    // bounds.
    prepareGeometryChange();
    m_ends = polygon.size() >= 2 ? QPolygonF(QVector<QPointF>{polygon[0], polygon[1]}) : QPolygonF();
    update();
}

bool GraphicsLineItem::isValid() const
{
    // A click without a drag leaves both ends equal, so its length of 0 fails here.
    return m_ends.size() == 2 && line().length() >= 1.0;
}

QLineF GraphicsLineItem::line() const
{
    return m_ends.size() == 2 ? QLineF(m_ends[0], m_ends[1]) : QLineF();
}

BasicGraphicsItem::CreateStep GraphicsLineItem::createPress(const QPointF& at)
{
    m_ends = QPolygonF(QVector<QPointF>{at, at});
    return CreateStep::Continue;
}

void GraphicsLineItem::createMove(const QPointF& at)
{
    if (m_ends.size() == 2)
        m_ends[1] = at;
}

void GraphicsLineItem::moveHandle(int index, const QPointF& to)
{
    if (index >= 0 && index < m_ends.size())
        m_ends[index] = to;
}

bool GraphicsLineItem::isMoveArea(const QPointF& at) const
{
    // Near the line, not anywhere in its bounds: a long diagonal leaves room beside it.
    QPainterPath path;
    path.moveTo(line().p1());
    path.lineTo(line().p2());
    QPainterPathStroker stroker;
    // The width spans both sides of the line: if a pen 30 wide exceeds the handle size at
    // pixelSize() 1, the band is 32 wide and reaches 16 to each side. The handle size keeps thin
    // lines easy to grab.
    stroker.setWidth(std::max(pen().widthF(), ItemDecorator::kHandleSize * pixelSize()) + 2 * pixelSize());
    return stroker.createStroke(path).contains(at);
}

void GraphicsLineItem::paintShape(QPainter* painter) const
{
    QPen stroke = pen();
    stroke.setCapStyle(Qt::RoundCap);
    painter->setPen(stroke);
    painter->drawLine(line());
}

void GraphicsLineItem::paintDecoration(ItemDecorator& decorator) const
{
    // A line the item draws itself needs no second one; a line drawn elsewhere is traced.
    if (!ownsContent() || isDragging())
        decorator.drawLine(line(), true);
    if (isItemEditable())
        decorator.drawHandles(handlePoints());
}

} // namespace Graphics
