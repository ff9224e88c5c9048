#pragma once
#include "basicgraphicsitem.h"

namespace Graphics {

// A free-hand stroke (kind 12): drawn by one drag; reported as the points the pointer passed.
// Once drawn it is moved as a whole.
class GraphicsPencilItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 12
    };
    explicit GraphicsPencilItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    void setPolygon(const QPolygonF& polygon) override;
    QPolygonF polygon() const override { return m_stroke; }
    bool isValid() const override;

protected:
    bool hasShape() const override { return !m_stroke.isEmpty(); }
    QRectF shapeBounds() const override { return m_stroke.boundingRect(); }
    void clearShape() override { m_stroke.clear(); }
    void translateShape(const QPointF& delta) override { m_stroke.translate(delta); }
    CreateStep createPress(const QPointF& at) override;
    void createMove(const QPointF& at) override;
    void paintShape(QPainter* painter) const override;
    void paintDecoration(ItemDecorator& decorator) const override;

private:
    QPolygonF m_stroke;
};

} // namespace Graphics
