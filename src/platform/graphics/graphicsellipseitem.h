#pragma once
#include "graphicsrectitem.h"

namespace Graphics {

// An ellipse (kind 5) inside its rectangle; drawn and resized as a rectangle.
class GraphicsEllipseItem : public GraphicsRectItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 5
    };
    explicit GraphicsEllipseItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

protected:
    void paintShape(QPainter* painter) const override;
    void paintDecoration(ItemDecorator& decorator) const override;
};

} // namespace Graphics
