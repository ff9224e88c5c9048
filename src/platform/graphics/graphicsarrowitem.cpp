/*
 * Paints the inherited line as an arrow: a shaft from the first end and a filled head whose tip
 * lies on the second.
 */
#include "graphicsarrowitem.h"

#include <QPainter>

#include <cmath>

namespace Graphics {

GraphicsArrowItem::GraphicsArrowItem(QGraphicsItem* parent) : GraphicsLineItem(parent) {}

void GraphicsArrowItem::paintShape(QPainter* painter) const
{
    const QLineF shaft = line();
    // The directions below divide by the length, so a line of no length is left to the base.
    if (shaft.length() <= 0) {
        GraphicsLineItem::paintShape(painter);
        return;
    }
    // With a pen 3 wide and pixelSize() 1 the head is 12 long; a shaft of 8 caps it at 8.
    const double head = std::min(shaft.length(), std::max(10.0 * pixelSize(), 4.0 * pen().widthF()));
    const QPointF tip = shaft.p2();
    const QPointF back = tip - (shaft.p2() - shaft.p1()) / shaft.length() * head;
    const QPointF across = QPointF(-(shaft.dy()), shaft.dx()) / shaft.length() * head * 0.45;
    QPen stroke = pen();
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::MiterJoin);
    painter->setPen(stroke);
    // The shaft stops at the base of the head, as a thick line would otherwise show past the tip.
    painter->drawLine(QLineF(shaft.p1(), back));
    painter->setBrush(stroke.color());
    painter->drawPolygon(QPolygonF(QVector<QPointF>{tip, back + across, back - across}));
}

} // namespace Graphics
