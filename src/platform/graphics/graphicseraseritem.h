#pragma once
#include "basicgraphicsitem.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace Graphics {

// The eraser (kind 13). It holds a copy of the ink strokes it may wipe, each ink named by the two
// halves of its object id, and covers the whole view. A press starts wiping (startWiping; the
// owner hands over the inks then, with appendInk), the drag cuts every stroke it passes over
// (a stroke crossed in its middle splits in two), the release ends it (endWiping; the owner then
// reads what is left of each ink with getPointstArray).
class GraphicsEraserItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 13
    };
    // Radius of the wiping circle around the pointer, in logical pixels.
    static constexpr double kRadius = 10.0;

    explicit GraphicsEraserItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    // Strokes in scene coordinates; penWidth (scene units) widens the reach of the wipe.
    void appendInk(int id1, int id2, double penWidth, const QList<QPolygonF>& strokes);
    // The strokes left of an ink; empty when none is left or the ink is not held.
    QList<QPolygonF> getPointstArray(int id1, int id2) const;
    void clearAllInk();

    // The path of the current wipe.
    void setPolygon(const QPolygonF& polygon) override;
    QPolygonF polygon() const override { return m_trail; }
    bool isValid() const override { return false; }

signals:
    void startWiping();
    void endWiping();

protected:
    bool hasShape() const override { return false; }
    QRectF shapeBounds() const override { return m_trail.boundingRect(); }
    void clearShape() override { m_trail.clear(); }
    void translateShape(const QPointF&) override {}
    CreateStep createPress(const QPointF&) override { return CreateStep::Continue; }
    void createMove(const QPointF&) override {}

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Ink
    {
        double penWidth = 0.0;
        QList<QPolygonF> strokes;
    };

    void Wipe(const QLineF& path);

    QMap<QPair<int, int>, Ink> m_inks;
    QPolygonF m_trail;
    bool m_wiping = false;
};

} // namespace Graphics
