/*
 * Collects the vertices of a polygon or polyline from mouse events and paints them, with a line
 * running to the pointer while the shape is being drawn. The press, release and double-click
 * handlers return a step that says whether drawing goes on, is complete or is dropped. m_points
 * holds only placed vertices; m_pointer is a loose end that counts only while m_following is set.
 */
#include "graphicspolygonitem.h"

#include "itemdecorator.h"

#include <QPainter>

namespace Graphics {

GraphicsPolygonItem::GraphicsPolygonItem(QGraphicsItem* parent) : BasicGraphicsItem(parent) {}

void GraphicsPolygonItem::setConnect(bool connect)
{
    m_connect = connect;
    update();
}

void GraphicsPolygonItem::setPolygon(const QPolygonF& polygon)
{
    prepareGeometryChange();
    m_points = polygon;
    m_following = false;
    update();
}

bool GraphicsPolygonItem::isValid() const
{
    const QRectF bounds = m_points.boundingRect();
    return m_points.size() >= (m_connect ? 3 : 2) && (bounds.width() >= 1.0 || bounds.height() >= 1.0);
}

QRectF GraphicsPolygonItem::shapeBounds() const
{
    QRectF bounds = m_points.boundingRect();
    if (m_following)
        bounds |= QRectF(m_pointer, m_pointer);
    return bounds;
}

void GraphicsPolygonItem::clearShape()
{
    m_points.clear();
    m_following = false;
}

bool GraphicsPolygonItem::IsNear(const QPointF& a, const QPointF& b) const
{
    return QLineF(a, b).length() <= ItemDecorator::kHandleSize * pixelSize() / 2.0;
}

BasicGraphicsItem::CreateStep GraphicsPolygonItem::createPress(const QPointF& at)
{
    // Tested before a vertex is added, so the closing click does not store the first vertex twice.
    if (m_connect && m_points.size() >= 3 && IsNear(at, m_points.constFirst())) {
        m_following = false;
        return CreateStep::Done;
    }
    if (m_points.isEmpty() || !IsNear(at, m_points.constLast()))
        m_points << at;
    m_pointer = at;
    m_following = true;
    return CreateStep::Continue;
}

void GraphicsPolygonItem::createMove(const QPointF& at)
{
    m_pointer = at;
    m_following = true;
}

BasicGraphicsItem::CreateStep GraphicsPolygonItem::createRelease(const QPointF& at)
{
    // A drag from one vertex sets the next one where it ends.
    if (!m_points.isEmpty() &&
        QLineF(at, m_points.constLast()).length() > 2 * ItemDecorator::kHandleSize * pixelSize())
        m_points << at;
    createMove(at);
    return CreateStep::Continue;
}

BasicGraphicsItem::CreateStep GraphicsPolygonItem::createDoubleClick(const QPointF& at)
{
    // The first click of the pair has normally placed this vertex already, so a near duplicate is
    // skipped.
    if (m_points.isEmpty() || !IsNear(at, m_points.constLast()))
        m_points << at;
    m_following = false;
    return isValid() ? CreateStep::Done : CreateStep::Cancel;
}

void GraphicsPolygonItem::moveHandle(int index, const QPointF& to)
{
    // Handle and vertex indexes agree because handlePoints returns m_points itself.
    if (index >= 0 && index < m_points.size())
        m_points[index] = to;
}

void GraphicsPolygonItem::paintShape(QPainter* painter) const
{
    QPen stroke = pen();
    stroke.setJoinStyle(Qt::RoundJoin);
    stroke.setCapStyle(Qt::RoundCap);
    painter->setPen(stroke);
    QPolygonF outline = m_points;
    if (m_following && isCreating())
        outline << m_pointer;
    // Until creation ends even a closed polygon is painted as an open, unfilled line.
    if (m_connect && !isCreating()) {
        painter->setBrush(brush());
        painter->drawPolygon(outline);
    } else {
        painter->drawPolyline(outline);
    }
}

void GraphicsPolygonItem::paintDecoration(ItemDecorator& decorator) const
{
    decorator.drawFrame(m_points, m_connect, true);
    if (isItemEditable())
        decorator.drawHandles(handlePoints());
}

} // namespace Graphics
