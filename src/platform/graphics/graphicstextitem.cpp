/*
 * Lets Qt's text item finish its own focus handling before lostFocus hands the item to listeners.
 */
#include "graphicstextitem.h"

namespace Graphics {

GraphicsTextItem::GraphicsTextItem(QGraphicsItem* parent) : QGraphicsTextItem(parent) {}

GraphicsTextItem::~GraphicsTextItem() = default;

void GraphicsTextItem::focusOutEvent(QFocusEvent* event)
{
    QGraphicsTextItem::focusOutEvent(event);
    emit lostFocus(this);
}

} // namespace Graphics
