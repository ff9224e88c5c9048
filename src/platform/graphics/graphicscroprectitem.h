#pragma once
#include "graphicsrectitem.h"

namespace Graphics {

// Cropping a picture (kind 11): rect() is the picture, cropRect() the part kept. setRect sets the
// picture and keeps all of it; the user drags the crop's handles or moves the crop, always inside
// the picture. The part cut away is shaded.
class GraphicsCropRectItem : public GraphicsRectItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 11
    };
    explicit GraphicsCropRectItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    void setRect(const QRectF& rect) override;
    QRectF cropRect() const { return m_crop; }
    // Sets the part kept, cut to the picture.
    void setCropRect(const QRectF& crop);

protected:
    void translateShape(const QPointF& delta) override;
    CreateStep createPress(const QPointF& at) override;
    void createMove(const QPointF& at) override;
    QVector<QPointF> handlePoints() const override;
    void beginChange() override;
    void moveHandle(int index, const QPointF& to) override;
    bool isMoveArea(const QPointF& at) const override;
    QPolygonF reportedPolygon() const override;
    void paintShape(QPainter* painter) const override;
    void paintDecoration(ItemDecorator& decorator) const override;

private:
    QRectF m_crop;
    QRectF m_startCrop;
};

} // namespace Graphics
