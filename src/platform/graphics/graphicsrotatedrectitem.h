#pragma once
#include "graphicsrectitem.h"

namespace Graphics {

// A rectangle that also turns (kind 10): a round handle above its top edge turns it about its
// centre; on release it reports the angle in degrees, clockwise on the screen (shapeRotated).
// The turn shows until the owner sets the rectangle again.
class GraphicsRotatedRectItem : public GraphicsRectItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 10
    };
    explicit GraphicsRotatedRectItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    void setRect(const QRectF& rect) override;
    double angle() const { return m_angle; }

signals:
    void shapeRotated(double angle);

protected:
    QVector<QPointF> handlePoints() const override;
    bool customPress(QGraphicsSceneMouseEvent* event) override;
    void customMove(QGraphicsSceneMouseEvent* event) override;
    void customRelease(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void paintShape(QPainter* painter) const override;
    void paintDecoration(ItemDecorator& decorator) const override;
    double decorationReach() const override;

private:
    QPointF RotationHandle() const;
    QTransform Turn() const;
    static double AngleOf(const QPointF& centre, const QPointF& at);

    double m_angle = 0.0;
    bool m_rotating = false;
    double m_pressAngle = 0.0;
};

} // namespace Graphics
