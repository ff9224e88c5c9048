#pragma once
#include "graphicslineitem.h"

namespace Graphics {

// A line with an arrow head at its end (kind 2).
class GraphicsArrowItem : public GraphicsLineItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 2
    };
    explicit GraphicsArrowItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

protected:
    void paintShape(QPainter* painter) const override;
};

} // namespace Graphics
