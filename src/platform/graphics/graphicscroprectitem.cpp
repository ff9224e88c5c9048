/*
 * Keeps a crop rectangle within a picture rectangle. While the picture is being set or drawn, the
 * crop equals it; afterwards moves and handle drags change the crop alone, with rect() as their
 * limit. Handles, move area and reported corners therefore come from the crop.
 */
#include "graphicscroprectitem.h"

#include "itemdecorator.h"

#include <algorithm>

namespace Graphics {

GraphicsCropRectItem::GraphicsCropRectItem(QGraphicsItem* parent) : GraphicsRectItem(parent) {}

// Drops any earlier crop, so setCropRect has to be called after this.
void GraphicsCropRectItem::setRect(const QRectF& rect)
{
    m_crop = rect.normalized();
    GraphicsRectItem::setRect(rect);
}

void GraphicsCropRectItem::setCropRect(const QRectF& crop)
{
    // A crop wholly outside the picture becomes empty.
    m_crop = crop.normalized() & rect();
    update();
}

void GraphicsCropRectItem::translateShape(const QPointF& delta)
{
    // The crop moves; the picture stays. It stops at the picture's edges.
    const QRectF image = rect();
    QRectF moved = m_crop.translated(delta);
    // In a picture from 0 to 100, a crop 40 wide pushed to 80 lands at 60. The max keeps the upper
    // bound from dropping below the lower one, which std::clamp does not allow.
    moved.moveLeft(
        std::clamp(moved.left(), image.left(), std::max(image.left(), image.right() - moved.width())));
    moved.moveTop(
        std::clamp(moved.top(), image.top(), std::max(image.top(), image.bottom() - moved.height())));
    m_crop = moved;
}

BasicGraphicsItem::CreateStep GraphicsCropRectItem::createPress(const QPointF& at)
{
    const CreateStep step = GraphicsRectItem::createPress(at);
    m_crop = rect();
    return step;
}

void GraphicsCropRectItem::createMove(const QPointF& at)
{
    GraphicsRectItem::createMove(at);
    m_crop = rect();
}

QVector<QPointF> GraphicsCropRectItem::handlePoints() const
{
    return HandlesOf(m_crop);
}

void GraphicsCropRectItem::beginChange()
{
    GraphicsRectItem::beginChange();
    m_startCrop = m_crop;
}

void GraphicsCropRectItem::moveHandle(int index, const QPointF& to)
{
    const QRectF image = rect();
    const QPointF inside(std::clamp(to.x(), image.left(), image.right()),
                         std::clamp(to.y(), image.top(), image.bottom()));
    // Sizes from the crop saved by beginChange, not the current one, so the moves of one drag do
    // not add up.
    m_crop = Resized(m_startCrop, index, inside) & image;
}

bool GraphicsCropRectItem::isMoveArea(const QPointF& at) const
{
    return m_crop.contains(at);
}

QPolygonF GraphicsCropRectItem::reportedPolygon() const
{
    return QPolygonF(QVector<QPointF>{m_crop.topLeft(), m_crop.bottomRight()});
}

void GraphicsCropRectItem::paintShape(QPainter*) const
{
    // The picture is the owner's; the crop only shades and frames it.
}

void GraphicsCropRectItem::paintDecoration(ItemDecorator& decorator) const
{
    QPolygonF ring(rect());
    // Both loops run the same way round, so the crop stays clear only under an odd-even fill,
    // which counts it as enclosed twice. The seam between the two top-left corners encloses no
    // area.
    ring << m_crop.topLeft() << m_crop.topRight() << m_crop.bottomRight() << m_crop.bottomLeft()
         << m_crop.topLeft();
    decorator.fillArea(ring, decorator.shadeColor());
    decorator.drawFrame(QPolygonF(rect()), true, true);
    decorator.drawFrame(QPolygonF(m_crop), true);
    if (isItemEditable())
        decorator.drawHandles(handlePoints());
}

} // namespace Graphics
