#pragma once
#include "basicgraphicsitem.h"

namespace Graphics {

// A rectangle (kind 3): drawn by a drag from corner to corner, resized by eight handles. Base of
// the other rectangle kinds.
class GraphicsRectItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 3
    };
    explicit GraphicsRectItem(QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    virtual void setRect(const QRectF& rect);
    QRectF rect() const { return m_rect; }

    void setPolygon(const QPolygonF& polygon) override;
    QPolygonF polygon() const override;
    bool isValid() const override;
    // With clicks creating, a press and release closer together than a drag reports a shape of no
    // size at the press point (both corners there) instead of drawing nothing.
    void setClickCreates(bool clickCreates) { m_clickCreates = clickCreates; }

protected:
    // Handles in this order: corners clockwise from the top-left, then the middles of the top,
    // right, bottom and left edges.
    enum Handle
    {
        TopLeft,
        TopRight,
        BottomRight,
        BottomLeft,
        Top,
        Right,
        Bottom,
        Left
    };

    bool hasShape() const override { return m_hasRect; }
    QRectF shapeBounds() const override { return m_rect; }
    void clearShape() override;
    void translateShape(const QPointF& delta) override;
    CreateStep createPress(const QPointF& at) override;
    void createMove(const QPointF& at) override;
    CreateStep createRelease(const QPointF& at) override;
    QVector<QPointF> handlePoints() const override;
    void beginChange() override;
    void moveHandle(int index, const QPointF& to) override;
    Qt::CursorShape cursorAt(const QPointF& at) const override;
    void paintShape(QPainter* painter) const override;

    // The eight handles around a rectangle, and a rectangle with one of them dragged to a point.
    static QVector<QPointF> HandlesOf(const QRectF& rect);
    static QRectF Resized(const QRectF& start, int handle, const QPointF& to);
    static Qt::CursorShape ResizeCursor(int handle);
    // The rectangle as it stood when the current drag began.
    QRectF changeStart() const { return m_startRect; }
    void assignRect(const QRectF& rect);

private:
    QRectF m_rect;
    bool m_hasRect = false;
    QPointF m_anchor;
    QRectF m_startRect;
    bool m_clickCreates = false;
};

} // namespace Graphics
