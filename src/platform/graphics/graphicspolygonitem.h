#pragma once
#include "basicgraphicsitem.h"

namespace Graphics {

// A polygon (kind 7), or an open polyline after setConnect(false). Drawn by clicks, one vertex
// each; a double click or Enter ends it, so does a click on the first vertex of a closed polygon;
// Escape drops it. A handle on every vertex.
class GraphicsPolygonItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 7
    };
    explicit GraphicsPolygonItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    void setConnect(bool connect);
    bool isConnect() const { return m_connect; }

    void setPolygon(const QPolygonF& polygon) override;
    QPolygonF polygon() const override { return m_points; }
    bool isValid() const override;

protected:
    bool hasShape() const override { return !m_points.isEmpty(); }
    QRectF shapeBounds() const override;
    void clearShape() override;
    void translateShape(const QPointF& delta) override { m_points.translate(delta); }
    CreateStep createPress(const QPointF& at) override;
    void createMove(const QPointF& at) override;
    CreateStep createRelease(const QPointF& at) override;
    CreateStep createDoubleClick(const QPointF& at) override;
    bool createsByClicks() const override { return true; }
    QVector<QPointF> handlePoints() const override { return m_points; }
    void moveHandle(int index, const QPointF& to) override;
    void paintShape(QPainter* painter) const override;
    void paintDecoration(ItemDecorator& decorator) const override;

private:
    bool IsNear(const QPointF& a, const QPointF& b) const;

    bool m_connect = true;
    QPolygonF m_points;
    QPointF m_pointer;
    bool m_following = false;
};

} // namespace Graphics
