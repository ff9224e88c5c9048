/*
 * Works out where a dragged child frame goes, limiting each axis on its own so that it can still
 * slide along a parent's edge.
 */
#include "framedrag.h"

namespace FrameDrag {

namespace {

int ClampToLimit(int pos, int extent, int limit)
{
    if (pos < 0)
        return 0;
    if (pos + extent > limit)
        return limit - extent;
    return pos;
}

} // namespace

QRect MoveWithinParent(const QRect& geometry, const QPoint& pressPoint, const QPoint& pos,
                       const QSize& parentSize)
{
    // With x 50, a press at 10 and the pointer at 25, the frame moves to 65.
    const int x = ClampToLimit(geometry.x() - pressPoint.x() + pos.x(), geometry.width(), parentSize.width());
    const int y =
        ClampToLimit(geometry.y() - pressPoint.y() + pos.y(), geometry.height(), parentSize.height());
    return QRect(x, y, geometry.width(), geometry.height());
}

} // namespace FrameDrag
