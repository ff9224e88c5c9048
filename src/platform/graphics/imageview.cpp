/*
 * Shows a scene over other widgets, with an optional picture painted beneath the items. Both
 * constructors run the same Setup and differ in who owns the scene. setPixmap stores the picture
 * and fits the scene rectangle to it, and drawBackground paints it in scene coordinates, so
 * zooming scales picture and items together. A wheel turn either scales the view or is handed to
 * the parent widget. The colour setters store and repaint, since ItemDecorator reads the colours
 * at paint time.
 */
#include "imageview.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace Graphics {

namespace {

QGraphicsScene* NewScene()
{
    auto* scene = new QGraphicsScene;
    // One or a few items: a spatial index only costs, and it would lag behind items whose
    // bounds follow the view.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // A fixed rectangle keeps the scene from growing with its items, which would shift the centred
    // contents.
    scene->setSceneRect(0, 0, 100, 100);
    return scene;
}

} // namespace

ImageView::ImageView(QWidget* parent) : QGraphicsView(parent)
{
    QGraphicsScene* scene = NewScene();
    // setScene takes no ownership, so the parent link is what deletes this scene with the view.
    scene->setParent(this);
    setScene(scene);
    Setup();
}

ImageView::ImageView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    Setup();
}

ImageView::~ImageView() = default;

void ImageView::Setup()
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    setBackgroundBrush(Qt::NoBrush);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMouseTracking(true);
}

void ImageView::setZoomEnable(bool enable)
{
    m_zoomEnabled = enable;
}

void ImageView::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    const QRectF area(QPointF(0, 0), QSizeF(pixmap.size()));
    // A null pixmap clears the picture but leaves both rectangles as they were. The view's own
    // rectangle is set too, as it takes precedence over the scene's.
    if (scene() && !pixmap.isNull())
        scene()->setSceneRect(area);
    if (!pixmap.isNull())
        setSceneRect(area);
    viewport()->update();
}

void ImageView::resetToOriginalSize()
{
    resetTransform();
}

void ImageView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (m_pixmap.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(QPointF(0, 0), QSizeF(m_pixmap.size())), m_pixmap, QRectF(m_pixmap.rect()));
    painter->restore();
}

void ImageView::wheelEvent(QWheelEvent* event)
{
    if (!m_zoomEnabled) {
        // The overlay lies over a scrolling view: the widget below scrolls. Handed over directly,
        // as Qt does not pass a wheel turn on from a scroll area's viewport.
        QWidget* below = parentWidget();
        if (!below) {
            event->ignore();
            return;
        }
        // The copy needs its position in the parent's coordinates; the global position stays valid
        // as it is.
        const QPointF at = viewport()->mapTo(below, event->position().toPoint());
        QWheelEvent handed(at, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                           event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                           event->source());
        QCoreApplication::sendEvent(below, &handed);
        // The parent's answer decides whether Qt treats the turn as used.
        event->setAccepted(handed.isAccepted());
        return;
    }
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        event->ignore();
        return;
    }
    const ViewportAnchor anchor = transformationAnchor();
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // A delta of 240 is 2 steps and a factor of 1.25 * 1.25 = 1.5625; -120 gives 0.8, so a turn
    // back undoes an equal turn forward.
    const double factor = std::pow(1.25, steps);
    scale(factor, factor);
    setTransformationAnchor(anchor);
    event->accept();
}

void ImageView::setFrameColor(const QColor& color)
{
    m_colors.frame = color;
    viewport()->update();
}

void ImageView::setHandleColor(const QColor& color)
{
    m_colors.handle = color;
    viewport()->update();
}

void ImageView::setHandleFillColor(const QColor& color)
{
    m_colors.handleFill = color;
    viewport()->update();
}

void ImageView::setSelectionColor(const QColor& color)
{
    m_colors.selection = color;
    viewport()->update();
}

void ImageView::setCaretColor(const QColor& color)
{
    m_colors.caret = color;
    viewport()->update();
}

void ImageView::setShadeColor(const QColor& color)
{
    m_colors.shade = color;
    viewport()->update();
}

} // namespace Graphics
