#pragma once
#include "oxpdf_global.h"
#include "transparentwidget.h"

#include <QList>
#include <QPixmap>

class CDrawScene;
class QGraphicsItem;

namespace Graphics {
class GraphicsTextItem;
class ImageView;
} // namespace Graphics

// A drawing canvas over a background picture: pencil strokes, rectangles, ellipses, arrows, lines
// and text, drawn with the editable items of the drawing item library. The owner answers the pen
// and the text style through the two query signals (delivered directly) and can render the
// drawing into a pixmap.
class OXPDF_EXPORT CCanvasWorkPlace : public TransparentWidget
{
    Q_OBJECT

public:
    // Tools: -1 none, 0 pencil, 1 rectangle, 2 ellipse, 3 arrow, 4 text, 5 line.
    explicit CCanvasWorkPlace(QWidget* parent = nullptr);
    ~CCanvasWorkPlace() override;

    void SetTool(int tool);
    int GetTool() const { return m_tool; }
    // Arms a shape item of kind 0, 1, 2, 3 or 5 as a click with that tool would.
    void AddShapeItem(int kind);
    void ClearItems();
    void RemoveLastItem();
    // The picture drawn on, shown at its pixel size divided by the ratio.
    void SetBackground(const QPixmap& pixmap, double devicePixelRatio);
    // A faint tint of the canvas's own size as the picture.
    void ShowTint();
    // The drawing (without the picture) scaled into a transparent pixmap of that size; a null
    // pixmap while no picture is shown.
    QPixmap RenderToPixmap(const QSize& size);
    void AddTextItem(const QPointF& point);
    void OnTextItemLostFocus(Graphics::GraphicsTextItem* item);

    // The items drawn, oldest first, and the view they are drawn in.
    const QList<QGraphicsItem*>& GetItems() const { return m_items; }
    Graphics::ImageView* GetView() const { return m_view; }

signals:
    void SignalGetTextStyle(QFont& font, QColor& color);
    void SignalGetPenStyle(QPen& pen);

public slots:
    void SlotSceneLeftButtonClicked(const QPointF& point);

private:
    void TidyLastItem();
    void AddItemForTool(int tool);
    void TakeItem(QGraphicsItem* item);

    int m_tool = -1;
    CDrawScene* m_scene = nullptr;
    Graphics::ImageView* m_view = nullptr;
    QList<QGraphicsItem*> m_items;
};
