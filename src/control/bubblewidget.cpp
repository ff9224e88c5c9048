/*
 * Holds one content widget in a layout, paints a rounded box with an optional triangle behind it,
 * and positions the whole by the triangle's tip. The geometry setters store the side, the start
 * along that side and the triangle's size, which myMove and paintEvent read later. Set them before
 * myMove, because it does not remember its target point. PointerPolygon and myMove describe the
 * same triangle and have to change together.
 */
#include "bubblewidget.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

BubbleWidget::BubbleWidget(bool shadow, QWidget* parent) : QWidget(parent)
{
    // These flags name no window type, so a bubble with a parent stays a child widget and myMove
    // works in the parent's coordinates.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_layout = new QHBoxLayout(this);
    if (shadow) {
        m_shadowEffect = new QGraphicsDropShadowEffect(this);
        m_shadowEffect->setOffset(0, 0);
        m_shadowEffect->setColor(m_shadowColor);
        m_shadowEffect->setBlurRadius(12);
        setGraphicsEffect(m_shadowEffect);
        m_layout->setContentsMargins(12, 20, 12, 12);
    } else {
        // The pointer is painted in these margins, outside the content, so a triangle higher than
        // the margin on its side would be clipped.
        m_layout->setContentsMargins(16, 8, 16, 8);
    }
}

BubbleWidget::~BubbleWidget() = default;

void BubbleWidget::setStartPos(int startPos)
{
    m_startPos = startPos;
    repaint();
}

void BubbleWidget::setTriangleInfo(int width, int height)
{
    m_triangleWidth = width;
    m_triangleHeight = height;
}

void BubbleWidget::setDerection(BubbleWidget::Derection derection)
{
    m_derection = derection;
    m_hasDerection = true;
}

void BubbleWidget::SetContentWidget(QWidget* widget, const QPoint& offset)
{
    m_contentOffset = offset;
    m_contentWidget = widget;
    m_layout->addWidget(widget);
    adjustSize();
}

// The offset stands for the content's place inside the bubble. Left with start 48, triangle 16 by
// 8, offset (10, 10) and target (100, 200) gives move(98, 134): the content counts from (108,
// 144), and the tip, 8 to the left and 56 down, is at (100, 200). Right and Bottom also subtract
// the content's current width or height, so its size must be settled first.
void BubbleWidget::myMove(int x, int y)
{
    if (!m_hasDerection)
        return;
    const int w = m_contentWidget ? m_contentWidget->width() : 0;
    const int h = m_contentWidget ? m_contentWidget->height() : 0;
    const int ox = m_contentOffset.x();
    const int oy = m_contentOffset.y();
    const int s = m_startPos;
    const int halfBase = m_triangleWidth / 2;
    const int th = m_triangleHeight;
    switch (m_derection) {
    case Left:
        move(x + th - ox, y - s - halfBase - oy);
        break;
    case Right:
        move(x - th - w - ox, y - halfBase - s - oy);
        break;
    case Top:
        move(x - s - halfBase - ox, y + th - oy);
        break;
    case Bottom:
        move(x - s - halfBase - ox, y - th - h - oy);
        break;
    }
}

void BubbleWidget::setBubbleColor(QColor color)
{
    m_bubbleColor = color;
}

void BubbleWidget::setShadowColor(QColor color)
{
    m_shadowColor = color;
    if (m_shadowEffect)
        m_shadowEffect->setColor(color);
}

QColor BubbleWidget::getBubbleColor() const
{
    return m_bubbleColor;
}

QColor BubbleWidget::getShadowColor() const
{
    return m_shadowColor;
}

void BubbleWidget::mousePressEvent(QMouseEvent* event)
{
    // Swallow the press so it does not reach the widgets under the bubble.
    event->accept();
}

// The base lies on the box's side, starting m_startPos from its top or left end. For Bottom, a 100
// by 40 box at (16, 8) with the default sizes gives a base from (64, 48) to (80, 48) and the tip
// at (72, 56).
QPolygon BubbleWidget::PointerPolygon(const QRect& box) const
{
    QPolygon polygon;
    if (!m_hasDerection)
        return polygon;
    const int x = box.x();
    const int y = box.y();
    const int w = box.width();
    const int h = box.height();
    const int s = m_startPos;
    const int tw = m_triangleWidth;
    const int th = m_triangleHeight;
    switch (m_derection) {
    case Left:
        polygon << QPoint(x, y + s) << QPoint(x - th, y + s + tw / 2) << QPoint(x, y + s + tw);
        break;
    case Right:
        polygon << QPoint(x + w, y + s) << QPoint(x + w + th, y + s + tw / 2) << QPoint(x + w, y + s + tw);
        break;
    case Top:
        polygon << QPoint(x + s, y) << QPoint(x + s + tw, y) << QPoint(x + s + tw / 2, y - th);
        break;
    case Bottom:
        polygon << QPoint(x + s, y + h) << QPoint(x + s + tw / 2, y + h + th) << QPoint(x + s + tw, y + h);
        break;
    }
    return polygon;
}

void BubbleWidget::paintEvent(QPaintEvent*)
{
    const QRect box = m_contentWidget ? m_contentWidget->geometry() : QRect(0, 0, 0, 0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_bubbleColor, Qt::SolidPattern));
    QPainterPath path;
    path.addRoundedRect(box, 8, 8, Qt::AbsoluteSize);
    path.addPolygon(PointerPolygon(box));
    // One fill keeps the pointer and the box as one shape (no seam along the joining side).
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}
