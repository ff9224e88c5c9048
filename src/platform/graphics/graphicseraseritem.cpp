/*
 * Wipes held ink strokes along the pointer's path. A press clears the trail and emits startWiping
 * before the first cut, so inks added by a receiver are already wiped at the press point. Each
 * move cuts from the last trail point to the pointer, and the release cuts the remaining stretch
 * before endWiping. The mouse handlers are replaced here, so the base's creation steps take no
 * part.
 */
#include "graphicseraseritem.h"

#include "strokecutter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Graphics {

GraphicsEraserItem::GraphicsEraserItem(QGraphicsItem* parent) : BasicGraphicsItem(parent) {}

void GraphicsEraserItem::appendInk(int id1, int id2, double penWidth, const QList<QPolygonF>& strokes)
{
    // An ink added again under the same ids replaces the held one, cuts included.
    m_inks.insert(qMakePair(id1, id2), Ink{penWidth, strokes});
}

QList<QPolygonF> GraphicsEraserItem::getPointstArray(int id1, int id2) const
{
    return m_inks.value(qMakePair(id1, id2)).strokes;
}

void GraphicsEraserItem::clearAllInk()
{
    m_inks.clear();
}

void GraphicsEraserItem::setPolygon(const QPolygonF& polygon)
{
    m_trail = polygon;
    update();
}

void GraphicsEraserItem::Wipe(const QLineF& path)
{
    const double radius = kRadius * pixelSize();
    // The reach is measured to a stroke's centre line, so half the pen width is added: at
    // pixelSize() 0.5 a pen 4 wide gives 5 + 2 = 7.
    for (Ink& ink : m_inks)
        ink.strokes = StrokeCutter::Cut(ink.strokes, path, radius + ink.penWidth / 2.0);
    m_trail << path.p2();
    update();
}

void GraphicsEraserItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_wiping = true;
    m_trail.clear();
    // A receiver may delete the item during the signal, so members are touched again only if it
    // still exists.
    QPointer<GraphicsEraserItem> self(this);
    emit startWiping();
    if (!self)
        return;
    Wipe(QLineF(event->pos(), event->pos()));
}

void GraphicsEraserItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_wiping)
        return;
    const QPointF from = m_trail.isEmpty() ? event->pos() : m_trail.constLast();
    Wipe(QLineF(from, event->pos()));
}

void GraphicsEraserItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_wiping || event->button() != Qt::LeftButton)
        return;
    m_wiping = false;
    if (!m_trail.isEmpty() && m_trail.constLast() != event->pos())
        Wipe(QLineF(m_trail.constLast(), event->pos()));
    m_trail.clear();
    update();
    // Emitted last, because a receiver may delete the item.
    emit endWiping();
}

void GraphicsEraserItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The second press of a double click wipes as a press does.
    mousePressEvent(event);
}

void GraphicsEraserItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    // The inks themselves are drawn by the owner; the band being wiped shows faintly over them.
    if (!widget || m_trail.isEmpty())
        return;
    painter->save();
    QPen band(QColor(128, 128, 128, 70), 2 * kRadius * pixelSize(), Qt::SolidLine, Qt::RoundCap,
              Qt::RoundJoin);
    painter->setPen(band);
    // A polyline needs two points, so the press alone is shown as a dot.
    if (m_trail.size() == 1)
        painter->drawPoint(m_trail.constFirst());
    else
        painter->drawPolyline(m_trail);
    painter->restore();
}

} // namespace Graphics
