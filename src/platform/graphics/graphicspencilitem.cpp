/*
 * Collects a freehand stroke point by point: a press starts it afresh, moves extend it, and
 * painting joins the points with round caps and joins. When selected it gets a frame around its
 * bounds, without handles.
 */
#include "graphicspencilitem.h"

#include "itemdecorator.h"

#include <QPainter>

namespace Graphics {

GraphicsPencilItem::GraphicsPencilItem(QGraphicsItem* parent) : BasicGraphicsItem(parent) {}

void GraphicsPencilItem::setPolygon(const QPolygonF& polygon)
{
    prepareGeometryChange();
    m_stroke = polygon;
    update();
}

bool GraphicsPencilItem::isValid() const
{
    const QRectF bounds = m_stroke.boundingRect();
    // Either extent is enough, since a level stroke has no height.
    return m_stroke.size() >= 2 && (bounds.width() >= 1.0 || bounds.height() >= 1.0);
}

BasicGraphicsItem::CreateStep GraphicsPencilItem::createPress(const QPointF& at)
{
    m_stroke = QPolygonF(QVector<QPointF>{at});
    return CreateStep::Continue;
}

void GraphicsPencilItem::createMove(const QPointF& at)
{
    // Points closer than half a pixel add nothing but size.
    if (m_stroke.isEmpty() || QLineF(m_stroke.constLast(), at).length() >= 0.5 * pixelSize())
        m_stroke << at;
}

void GraphicsPencilItem::paintShape(QPainter* painter) const
{
    QPen stroke = pen();
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    painter->setPen(stroke);
    painter->setBrush(Qt::NoBrush);
    // A stroke of one point has no segment to draw; the round cap makes it a dot.
    if (m_stroke.size() == 1)
        painter->drawPoint(m_stroke.constFirst());
    else
        painter->drawPolyline(m_stroke);
}

void GraphicsPencilItem::paintDecoration(ItemDecorator& decorator) const
{
    decorator.drawFrame(QPolygonF(shapeBounds()), true, true);
}

} // namespace Graphics
