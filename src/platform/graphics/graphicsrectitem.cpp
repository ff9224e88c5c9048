/*
 * Keeps one normalized rectangle and reshapes it from drags. While drawing, a press fixes an
 * anchor corner and each move spans the rectangle from there to the pointer; while resizing, each
 * move starts again from the rectangle saved in beginChange. m_hasRect is separate from the size,
 * because a rectangle of no size can still be a real shape. setRect announces the geometry change
 * itself, assignRect leaves that to its caller.
 */
#include "graphicsrectitem.h"

#include <QApplication>
#include <QPainter>

namespace Graphics {

GraphicsRectItem::GraphicsRectItem(QGraphicsItem* parent) : BasicGraphicsItem(parent) {}

void GraphicsRectItem::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    assignRect(rect);
    update();
}

void GraphicsRectItem::assignRect(const QRectF& rect)
{
    // Normalizing lets a drag run up or left: anchor (50, 50) and pointer (20, 30) give left 20,
    // top 30, width 30, height 20.
    m_rect = rect.normalized();
    m_hasRect = true;
}

void GraphicsRectItem::setPolygon(const QPolygonF& polygon)
{
    if (polygon.isEmpty()) {
        prepareGeometryChange();
        clearShape();
        update();
        return;
    }
    // setRect is virtual, so what a subclass does on a new rectangle happens here too.
    setRect(polygon.boundingRect());
}

QPolygonF GraphicsRectItem::polygon() const
{
    if (!m_hasRect)
        return {};
    // Two opposite corners suffice: setPolygon takes their bounding box and gets the same
    // rectangle back.
    return QPolygonF(QVector<QPointF>{m_rect.topLeft(), m_rect.bottomRight()});
}

bool GraphicsRectItem::isValid() const
{
    return m_hasRect && (m_rect.width() >= 1.0 || m_rect.height() >= 1.0);
}

void GraphicsRectItem::clearShape()
{
    m_rect = QRectF();
    m_hasRect = false;
}

void GraphicsRectItem::translateShape(const QPointF& delta)
{
    m_rect.translate(delta);
}

BasicGraphicsItem::CreateStep GraphicsRectItem::createPress(const QPointF& at)
{
    m_anchor = at;
    assignRect(QRectF(at, at));
    return CreateStep::Continue;
}

void GraphicsRectItem::createMove(const QPointF& at)
{
    assignRect(QRectF(m_anchor, at));
}

BasicGraphicsItem::CreateStep GraphicsRectItem::createRelease(const QPointF& at)
{
    // A hand that shakes a little while clicking has not drawn a box.
    if (m_clickCreates && (at - m_anchor).manhattanLength() < QApplication::startDragDistance()) {
        // Moves before the release may have stretched the rectangle already, so it is collapsed
        // onto the press point.
        assignRect(QRectF(m_anchor, m_anchor));
        return CreateStep::Done;
    }
    return BasicGraphicsItem::createRelease(at);
}

QVector<QPointF> GraphicsRectItem::HandlesOf(const QRectF& r)
{
    const QPointF c = r.center();
    // The order must match the Handle enum, since Resized and ResizeCursor read the index as one
    // of its values.
    return {r.topLeft(),
            r.topRight(),
            r.bottomRight(),
            r.bottomLeft(),
            QPointF(c.x(), r.top()),
            QPointF(r.right(), c.y()),
            QPointF(c.x(), r.bottom()),
            QPointF(r.left(), c.y())};
}

QVector<QPointF> GraphicsRectItem::handlePoints() const
{
    return HandlesOf(m_rect);
}

void GraphicsRectItem::beginChange()
{
    m_startRect = m_rect;
}

// A corner passes one horizontal and one vertical test, an edge only one. With a start of 100 by
// 50 at the origin, Right dragged to (140, 20) gives 140 by 50; the y is ignored.
QRectF GraphicsRectItem::Resized(const QRectF& start, int handle, const QPointF& to)
{
    QRectF r = start;
    if (handle == TopLeft || handle == BottomLeft || handle == Left)
        r.setLeft(to.x());
    if (handle == TopRight || handle == BottomRight || handle == Right)
        r.setRight(to.x());
    if (handle == TopLeft || handle == TopRight || handle == Top)
        r.setTop(to.y());
    if (handle == BottomLeft || handle == BottomRight || handle == Bottom)
        r.setBottom(to.y());
    return r.normalized();
}

void GraphicsRectItem::moveHandle(int index, const QPointF& to)
{
    // Working from the start rectangle keeps the opposite edge fixed after a crossing. With Left
    // of 0..100 dragged to 120 and then 130, the results are 100..120 and 100..130; from the
    // current rectangle the second would be 120..130.
    assignRect(Resized(m_startRect, index, to));
}

Qt::CursorShape GraphicsRectItem::ResizeCursor(int handle)
{
    switch (handle) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

Qt::CursorShape GraphicsRectItem::cursorAt(const QPointF& at) const
{
    const int handle = handleAt(at);
    if (handle >= 0)
        return ResizeCursor(handle);
    return BasicGraphicsItem::cursorAt(at);
}

void GraphicsRectItem::paintShape(QPainter* painter) const
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(m_rect);
}

} // namespace Graphics
