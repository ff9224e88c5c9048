#pragma once
#include <QColor>
#include <QGraphicsView>
#include <QPixmap>

namespace Graphics {

// The colours items draw their frames, handles, caret and selection in.
struct ItemColors
{
    QColor frame{12, 140, 233};
    QColor handle{12, 140, 233};
    QColor handleFill{255, 255, 255};
    QColor selection{12, 140, 233, 80};
    QColor caret{20, 20, 20};
    QColor shade{0, 0, 0, 110};
};

// A transparent view for drawing items laid over other content. Scene point (0, 0) lies where the
// owner puts it (the scene rectangle is centred in the widget); the view shows no scroll bars, no
// frame and no context menu, and passes wheel turns on to the widget below while zoom is off.
// The colours of the item frames and handles are properties, so the skins set them.
class ImageView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)
    Q_PROPERTY(QColor handleColor READ handleColor WRITE setHandleColor)
    Q_PROPERTY(QColor handleFillColor READ handleFillColor WRITE setHandleFillColor)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor)
    Q_PROPERTY(QColor caretColor READ caretColor WRITE setCaretColor)
    Q_PROPERTY(QColor shadeColor READ shadeColor WRITE setShadeColor)

public:
    // A view over a scene of its own, which it owns.
    explicit ImageView(QWidget* parent = nullptr);
    // A view over the caller's scene.
    ImageView(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~ImageView() override;

    // Wheel zoom; off, the wheel goes to the widget below.
    void setZoomEnable(bool enable);
    bool isZoomEnabled() const { return m_zoomEnabled; }

    // The picture under the items, drawn by the view (not part of the scene, so a render of the
    // scene holds the items only). The scene rectangle becomes the picture's pixel rectangle.
    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    // Drops every zoom and scale.
    void resetToOriginalSize();

    QColor frameColor() const { return m_colors.frame; }
    void setFrameColor(const QColor& color);
    QColor handleColor() const { return m_colors.handle; }
    void setHandleColor(const QColor& color);
    QColor handleFillColor() const { return m_colors.handleFill; }
    void setHandleFillColor(const QColor& color);
    QColor selectionColor() const { return m_colors.selection; }
    void setSelectionColor(const QColor& color);
    QColor caretColor() const { return m_colors.caret; }
    void setCaretColor(const QColor& color);
    QColor shadeColor() const { return m_colors.shade; }
    void setShadeColor(const QColor& color);
    const ItemColors& itemColors() const { return m_colors; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Setup();

    bool m_zoomEnabled = true;
    QPixmap m_pixmap;
    ItemColors m_colors;
};

} // namespace Graphics
