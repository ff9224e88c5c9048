#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace FrameDrag {

// The geometry of a child frame dragged by its body: it follows the pointer (pos, in frame
// coordinates) from where the button went down (pressPoint) and never leaves its parent's area.
QRect MoveWithinParent(const QRect& geometry, const QPoint& pressPoint, const QPoint& pos,
                       const QSize& parentSize);

} // namespace FrameDrag
