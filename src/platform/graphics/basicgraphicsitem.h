#pragma once
#include <QAbstractGraphicsShapeItem>
#include <QObject>
#include <QPolygonF>
#include <QVariantMap>

namespace Graphics {

class ItemDecorator;

// Base of the interactive shape items. An item lives at position (0, 0) of its scene, so its
// geometry and everything it reports are scene coordinates.
//
// Two states. Creation: the item is empty and armed; it covers the whole view, and the user's
// drag (or clicks, for a polygon) draws its shape; it asks its drawing style (getProperty) when
// drawing starts and reports the finished shape once (shapeCreated), then it is in the editing
// state. Editing: the item shows a frame and handles; a drag moves it (unless not movable), a
// handle resizes it (unless not editable); prepareToChange comes when a drag starts, shapeChanged
// when it ends (with whether Ctrl was held), shapeActived after every click or drag.
//
// A receiver may delete the item from a slot connected to any of its signals.
class BasicGraphicsItem : public QObject, public QAbstractGraphicsShapeItem
{
    Q_OBJECT

public:
    explicit BasicGraphicsItem(QGraphicsItem* parent = nullptr);
    ~BasicGraphicsItem() override;

    // The shape's vertices (line, arrow and polygon items); corners for the rectangle items:
    // top-left, then bottom-right. Empty until drawing starts.
    virtual void setPolygon(const QPolygonF& polygon) = 0;
    virtual QPolygonF polygon() const = 0;
    // Whether the item holds a shape a user could mean: a plain click draws none.
    virtual bool isValid() const = 0;

    void setItemMovable(bool movable);
    bool isItemMovable() const { return m_movable; }
    void setItemEditable(bool editable);
    bool isItemEditable() const { return m_editable; }
    // Empty and armed, or being drawn.
    bool isCreating() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void shapeCreated(const QPolygonF& polygon);
    void shapeChanged(const QPolygonF& polygon, bool controlModifier);
    void shapeActived();
    void prepareToChange();
    void mouseDoubleClicked();
    void mouseHoverLeave();
    // Asks the drawing style: "pen_width", "pen_color" (strokes), "border_width", "border_color",
    // "fill_color", "is_fill" (outlines), "opacity"; widths in scene units. Keys left out keep
    // the item's pen and brush.
    void getProperty(QVariantMap& style);
    void shapeEscape();

protected:
    enum class CreateStep
    {
        Continue,
        Done,
        Cancel
    };

    // The geometry, kept by each kind.
    virtual bool hasShape() const = 0;
    virtual QRectF shapeBounds() const = 0;
    virtual void clearShape() = 0;
    virtual void translateShape(const QPointF& delta) = 0;
    // Drawing a new shape.
    virtual CreateStep createPress(const QPointF& at) = 0;
    virtual void createMove(const QPointF& at) = 0;
    virtual CreateStep createRelease(const QPointF& at);
    virtual CreateStep createDoubleClick(const QPointF& at);
    // Polygons are drawn by clicks: the pointer's moves between them are followed too.
    virtual bool createsByClicks() const { return false; }
    // Resizing: handle centres, and a handle dragged (beginChange runs first).
    virtual QVector<QPointF> handlePoints() const { return {}; }
    virtual void beginChange() {}
    virtual void moveHandle(int index, const QPointF& to);
    // Where a press moves the item (default: anywhere on it).
    virtual bool isMoveArea(const QPointF& at) const;
    // Presses the kind handles itself (text, rotation); true when taken.
    virtual bool customPress(QGraphicsSceneMouseEvent* event);
    virtual void customMove(QGraphicsSceneMouseEvent* event);
    virtual void customRelease(QGraphicsSceneMouseEvent* event);
    virtual bool customDoubleClick(QGraphicsSceneMouseEvent* event);
    // Hover cursor in the editing state.
    virtual Qt::CursorShape cursorAt(const QPointF& at) const;
    // What shapeCreated and shapeChanged report.
    virtual QPolygonF reportedPolygon() const { return polygon(); }
    // Painting: the shape in the item's pen and brush (only when the user drew it in this item,
    // so an item mirroring an object drawn elsewhere shows only its frame), then the frame.
    virtual void paintShape(QPainter* painter) const;
    virtual void paintDecoration(ItemDecorator& decorator) const;
    // Room beyond the shape that the frame and handles take, in logical pixels.
    virtual double decorationReach() const;

    int handleAt(const QPointF& at) const;
    // Scene units per logical pixel of the view that shows the item.
    double pixelSize() const;
    bool ownsContent() const { return m_ownsContent; }
    double contentOpacity() const { return m_contentOpacity; }
    // The drag being made right now; true after the first move of a press.
    bool isDragging() const { return m_dragStarted; }
    // Ends a creation: reports the shape or forgets it. Answers false when the item was deleted.
    bool finishCreation(CreateStep step);
    // Emits prepareToChange once per press; false when the item was deleted by a receiver.
    bool startChange();

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag
    {
        None,
        Create,
        Move,
        Handle,
        Custom
    };

    void ApplyStyle(const QVariantMap& style);
    void SelectAlone();

    bool m_movable = true;
    bool m_editable = true;
    bool m_creating = false;
    bool m_ownsContent = false;
    double m_contentOpacity = 1.0;
    Drag m_drag = Drag::None;
    int m_handle = -1;
    bool m_dragStarted = false;
    QPointF m_pressPos;
    QPointF m_lastPos;
};

} // namespace Graphics
