/*
 * Paints editing marks at a fixed pixel size, whatever the zoom or rotation of the item. The
 * constructor captures the full item-to-device transform, then sets the painter so that its
 * coordinates are device pixels; the drawing methods map their item points through ToDevice
 * themselves and take line widths and handle sizes from the pixel ratio alone. The destructor
 * restores the painter, so an instance must end before the painter does and before an outer save
 * is restored.
 */
#include "itemdecorator.h"

#include "imageview.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace Graphics {

ItemDecorator::ItemDecorator(QPainter* painter, QWidget* widget) : m_painter(painter)
{
    // The device transform holds what follows the world transform (a redirection into another
    // device, the device's pixel ratio); its scale is the ratio actually painted at.
    const QTransform world = painter->worldTransform();
    m_toDevice = painter->deviceTransform();
    // The device transform is the world transform followed by the rest, so the inverse world in
    // front leaves the rest. With a zoom of 3 on a display of ratio 2, the full scale is 6 and
    // this keeps 2.
    const QTransform beyondWorld = world.inverted() * m_toDevice;
    m_ratio = std::sqrt(std::abs(beyondWorld.determinant()));
    // Written as a negation so that NaN, as well as zero, falls back to 1.
    if (!(m_ratio > 0))
        m_ratio = 1.0;
    // paint() gets the view's viewport; the colours are properties of the view around it.
    const auto* source = widget ? qobject_cast<const ImageView*>(widget->parentWidget()) : nullptr;
    m_colors = source ? source->itemColors() : ItemColors();
    painter->save();
    // From here on the painter works in device pixels.
    painter->setWorldTransform(beyondWorld.inverted());
    // Keeps the marks from fading with an item that is painted translucent.
    painter->setOpacity(1.0);
}

ItemDecorator::~ItemDecorator()
{
    m_painter->restore();
}

QPointF ItemDecorator::ToDevice(const QPointF& point) const
{
    return m_toDevice.map(point);
}

int ItemDecorator::LineWidth() const
{
    // Ratios 1.25 and 1.5 give 1 and 2 pixels; the lower bound keeps a line from vanishing below a
    // ratio of 0.5.
    return std::max(1, int(std::lround(m_ratio)));
}

QPointF ItemDecorator::Snap(const QPointF& device) const
{
    // Lines of an odd pixel width run through pixel centres, even ones along pixel edges.
    const double offset = (LineWidth() % 2) ? 0.5 : 0.0;
    return QPointF(std::floor(device.x()) + offset, std::floor(device.y()) + offset);
}

void ItemDecorator::drawFrame(const QPolygonF& outline, bool closed, bool dashed)
{
    if (outline.size() < 2)
        return;
    QPolygonF device;
    for (const QPointF& point : outline)
        device << Snap(ToDevice(point));
    QPen pen(m_colors.frame, LineWidth());
    pen.setJoinStyle(Qt::MiterJoin);
    // Dash lengths count in pen widths: at a width of 2 this is 8 pixels on and 6 off.
    if (dashed)
        pen.setDashPattern({4.0, 3.0});
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    if (closed)
        m_painter->drawPolygon(device);
    else
        m_painter->drawPolyline(device);
}

void ItemDecorator::drawLine(const QLineF& line, bool dashed)
{
    drawFrame(QPolygonF(QVector<QPointF>{line.p1(), line.p2()}), false, dashed);
}

void ItemDecorator::drawHandles(const QVector<QPointF>& centres)
{
    const int size = int(std::lround(kHandleSize * m_ratio));
    const int border = LineWidth();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(Qt::NoPen);
    for (const QPointF& centre : centres) {
        const QPointF device = ToDevice(centre);
        const QRect outer(int(std::lround(device.x())) - size / 2, int(std::lround(device.y())) - size / 2,
                          size, size);
        m_painter->fillRect(outer, m_colors.handle);
        // At ratio 1.5 the square is 12 pixels with a border of 2, so this second fill covers 8 by
        // 8 inside it.
        m_painter->fillRect(outer.adjusted(border, border, -border, -border), m_colors.handleFill);
    }
}

void ItemDecorator::drawRoundHandle(const QPointF& centre)
{
    const double radius = kHandleSize * m_ratio / 2.0;
    const QPointF device = ToDevice(centre);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(QPen(m_colors.handle, LineWidth()));
    m_painter->setBrush(m_colors.handleFill);
    m_painter->drawEllipse(device, radius, radius);
}

void ItemDecorator::fillArea(const QPolygonF& area, const QColor& color)
{
    QPolygonF device;
    for (const QPointF& point : area)
        device << ToDevice(point);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(color);
    // Odd-even filling leaves a hole where the outline encloses a region twice.
    m_painter->drawPolygon(device, Qt::OddEvenFill);
}

void ItemDecorator::fillRects(const QVector<QRectF>& rects)
{
    for (const QRectF& rect : rects)
        fillArea(QPolygonF(rect), m_colors.selection);
}

void ItemDecorator::drawCaret(const QLineF& line)
{
    const QPointF a = Snap(ToDevice(line.p1()));
    const QPointF b = Snap(ToDevice(line.p2()));
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(QPen(m_colors.caret, LineWidth()));
    m_painter->drawLine(a, b);
}

} // namespace Graphics
