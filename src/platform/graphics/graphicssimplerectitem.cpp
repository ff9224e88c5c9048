/*
 * Builds the move-only rectangle by passing its parent to GraphicsRectItem.
 */
#include "graphicssimplerectitem.h"

namespace Graphics {

GraphicsSimpleRectItem::GraphicsSimpleRectItem(QGraphicsItem* parent) : GraphicsRectItem(parent) {}

} // namespace Graphics
