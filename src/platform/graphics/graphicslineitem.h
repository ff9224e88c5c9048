#pragma once
#include "basicgraphicsitem.h"

namespace Graphics {

// A straight line (kind 1): drawn by a drag from its start to its end; a handle on each end.
class GraphicsLineItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 1
    };
    explicit GraphicsLineItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    // The first two points are the ends.
    void setPolygon(const QPolygonF& polygon) override;
    QPolygonF polygon() const override { return m_ends; }
    bool isValid() const override;

protected:
    bool hasShape() const override { return !m_ends.isEmpty(); }
    QRectF shapeBounds() const override { return m_ends.boundingRect(); }
    void clearShape() override { m_ends.clear(); }
    void translateShape(const QPointF& delta) override { m_ends.translate(delta); }
    CreateStep createPress(const QPointF& at) override;
    void createMove(const QPointF& at) override;
    QVector<QPointF> handlePoints() const override { return m_ends; }
    void moveHandle(int index, const QPointF& to) override;
    bool isMoveArea(const QPointF& at) const override;
    void paintShape(QPainter* painter) const override;
    void paintDecoration(ItemDecorator& decorator) const override;

    QLineF line() const;

private:
    QPolygonF m_ends;
};

} // namespace Graphics
