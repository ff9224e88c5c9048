/*
 * Paints an ellipse that touches the sides of the inherited rectangle, and frames that rectangle
 * rather than the curve, since the handles belong to it and show only while editing is allowed.
 */
#include "graphicsellipseitem.h"

#include "itemdecorator.h"

#include <QPainter>

namespace Graphics {

GraphicsEllipseItem::GraphicsEllipseItem(QGraphicsItem* parent) : GraphicsRectItem(parent) {}

void GraphicsEllipseItem::paintShape(QPainter* painter) const
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawEllipse(rect());
}

void GraphicsEllipseItem::paintDecoration(ItemDecorator& decorator) const
{
    decorator.drawFrame(QPolygonF(rect()), true, true);
    if (isItemEditable())
        decorator.drawHandles(handlePoints());
}

} // namespace Graphics
