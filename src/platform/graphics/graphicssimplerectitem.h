#pragma once
#include "graphicsrectitem.h"

namespace Graphics {

// A rectangle that is only moved, never resized (kind 4): the frame of a note, an attachment
// icon or a text markup.
class GraphicsSimpleRectItem : public GraphicsRectItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 4
    };
    explicit GraphicsSimpleRectItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

protected:
    QVector<QPointF> handlePoints() const override { return {}; }
};

} // namespace Graphics
