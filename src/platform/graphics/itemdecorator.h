#pragma once
#include "imageview.h"

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

class QPainter;
class QWidget;

namespace Graphics {

// Draws what an item shows around its shape while it is edited: frames, handles, the caret and
// the selection. Everything is placed on whole device pixels of the paint device (a frame line is
// one logical pixel, a handle eight, at any device pixel ratio and any zoom of the view), in the
// colours of the view the item is painted in.
class ItemDecorator
{
public:
    // Size of a handle and of the hit margin around it, in logical pixels.
    static constexpr double kHandleSize = 8.0;
    // Distance of the rotation handle above the top edge, in logical pixels.
    static constexpr double kRotationReach = 22.0;

    // painter paints in item coordinates; widget is the view's viewport (null outside a view).
    ItemDecorator(QPainter* painter, QWidget* widget);
    ~ItemDecorator();
    ItemDecorator(const ItemDecorator&) = delete;
    ItemDecorator& operator=(const ItemDecorator&) = delete;

    void drawFrame(const QPolygonF& outline, bool closed, bool dashed = false);
    void drawHandles(const QVector<QPointF>& centres);
    void drawRoundHandle(const QPointF& centre);
    void drawLine(const QLineF& line, bool dashed);
    void fillArea(const QPolygonF& area, const QColor& color);
    void fillRects(const QVector<QRectF>& rects);
    void drawCaret(const QLineF& line);

    QColor shadeColor() const { return m_colors.shade; }

private:
    QPointF ToDevice(const QPointF& point) const;
    QPointF Snap(const QPointF& device) const;
    int LineWidth() const;

    QPainter* m_painter;
    QTransform m_toDevice;
    double m_ratio = 1.0;
    ItemColors m_colors;
};

} // namespace Graphics
