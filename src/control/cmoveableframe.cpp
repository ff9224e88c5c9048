/*
 * Draws a dashed guide line and moves the frame while the left button holds it. A left press
 * records the grab point and starts the drag, each move computes a new geometry from that point,
 * and the left release ends it. The painting depends only on the direction and the selected flag,
 * not on the drag.
 */
#include "cmoveableframe.h"

#include "framedrag.h"

#include <QMouseEvent>
#include <QPainter>

CMoveableFrame::CMoveableFrame(CMoveableFrame::FrameDirection direction, QWidget* parent,
                               Qt::WindowFlags flags)
    : QFrame(parent, flags), m_direction(direction), m_normalColor(QStringLiteral("#07BE8B")),
      m_selectedColor(QStringLiteral("#0A6DE1"))
{
    setMouseTracking(true);
    // The cursor shows the way the line travels, across its own length: a horizontal line moves up
    // and down.
    setCursor(direction == Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
}

CMoveableFrame::~CMoveableFrame() = default;

CMoveableFrame::FrameDirection CMoveableFrame::GetFrameDirection() const
{
    return m_direction;
}

void CMoveableFrame::SetSelected(bool selected)
{
    m_selected = selected;
}

void CMoveableFrame::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button in mid-drag ends the drag.
    m_dragging = false;
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPoint = event->pos();
        emit SignalFrameClickeded();
    }
    QFrame::mousePressEvent(event);
}

void CMoveableFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}

void CMoveableFrame::mouseMoveEvent(QMouseEvent* event)
{
    // Without a parent there is nothing to clamp the drag to, so the frame stays where it is.
    if (m_dragging && parentWidget()) {
        // Both points are in the frame's own coordinates, which move along with it, so the press
        // point stays valid for the whole drag.
        setGeometry(
            FrameDrag::MoveWithinParent(geometry(), m_pressPoint, event->pos(), parentWidget()->size()));
    }
    QFrame::mouseMoveEvent(event);
}

void CMoveableFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.save();
    const QRect r(0, 0, width(), height());
    painter.setPen(
        QPen(m_selected ? m_selectedColor : m_normalColor, 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    // center() rounds down: a height of 10 gives 4, so the line is drawn at y = 5.
    const QPoint c = r.center();
    if (m_direction == Horizontal)
        painter.drawLine(0, c.y() + 1, r.right(), c.y() + 1);
    else
        painter.drawLine(c.x() + 1, 0, c.x() + 1, r.bottom());
    painter.restore();
    // QFrame opens its own painter on this widget, so this one must have ended first.
    painter.end();
    QFrame::paintEvent(event);
}
