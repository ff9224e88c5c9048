// Every kind of drawing item in its editing state on an overlay over a white page, in the light
// and the dark skin, at pixel ratio 1 and 2. The shapes are drawn by mouse drags as a user draws
// them. Saves OUT_PREFIX_<skin>.png and OUT_PREFIX_<skin>@2x.png.
#include "graphicsarrowitem.h"
#include "graphicscroprectitem.h"
#include "graphicsellipseitem.h"
#include "graphicseraseritem.h"
#include "graphicslineitem.h"
#include "graphicspencilitem.h"
#include "graphicspolygonitem.h"
#include "graphicsrectitem.h"
#include "graphicsrotatedrectitem.h"
#include "graphicssimplerectitem.h"
#include "graphicstexteditem.h"
#include "graphicstextitem.h"
#include "imageview.h"
#include "oxapplication.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

#include <cmath>

using namespace Graphics;

namespace {

// Lays out thirteen samples, indexes 0 to 12, in a grid five cells wide, where a cell is this many
// scene units on a side. Populate fills the scene: Cell turns a place within a cell into a scene
// point, Drag and Mouse turn scene points into events for the viewport, and Style answers an
// item's request for its pen and fill. main repeats this per skin with a new page and view, then
// saves the same widget twice, once by grab and once rendered at double size.
constexpr int kCell = 180;

// Takes a scene point and maps it to whole viewport pixels. A move reports no changed button but
// the left one held, a release the left one changed and none held. The event is handled before
// this returns.
void Mouse(ImageView& view, QEvent::Type type, const QPointF& at)
{
    const QPoint local = view.mapFromScene(at);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, view.viewport()->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

// The path must not be empty. The first point gets both the press and a move, so three points make
// five events. With release false the button stays down and the item remains in the middle of its
// stroke.
void Drag(ImageView& view, const QVector<QPointF>& path, bool release = true)
{
    Mouse(view, QEvent::MouseButtonPress, path.constFirst());
    for (const QPointF& p : path)
        Mouse(view, QEvent::MouseMove, p);
    if (release)
        Mouse(view, QEvent::MouseButtonRelease, path.constLast());
}

// The integer division picks the row and the remainder the column. Index 7 is column 2, row 1, so
// Cell(7, 40, 55) is (400, 235).
QPointF Cell(int index, double x, double y)
{
    return QPointF((index % 5) * kCell + x, (index / 5) * kCell + y);
}

void Label(QGraphicsScene& scene, int index, const QString& text)
{
    // The text starts 24 units above the cell's lower edge, at y = 156, so drawings should stay
    // above that.
    auto* label = scene.addSimpleText(text);
    label->setBrush(QColor(90, 90, 90));
    label->setPos(Cell(index, 10, kCell - 24));
}

// The style a tool panel would answer.
void Style(BasicGraphicsItem* item)
{
    // With no context object the lambda is called directly, so the map is already filled when the
    // emitting item goes on.
    QObject::connect(item, &BasicGraphicsItem::getProperty, [](QVariantMap& style) {
        style.insert(QStringLiteral("pen_width"), 3.0);
        style.insert(QStringLiteral("pen_color"), QColor(220, 40, 40));
        style.insert(QStringLiteral("fill_color"), QColor(250, 200, 60, 120));
        style.insert(QStringLiteral("is_fill"), true);
        style.insert(QStringLiteral("opacity"), 0.9);
    });
}

// A shape item drawn by a drag through the given points (cell coordinates), then selected.
void Draw(ImageView& view, BasicGraphicsItem* item, int index, const QVector<QPointF>& points,
          const QString& name)
{
    // Mouse events reach items through the scene, so the item is added first, and its style is
    // connected before the drag can ask for it.
    view.scene()->addItem(item);
    Style(item);
    QVector<QPointF> path;
    for (const QPointF& p : points)
        path << Cell(index, p.x(), p.y());
    Drag(view, path);
    item->setSelected(true);
    Label(*view.scene(), index, name);
}

void Populate(ImageView& view)
{
    QGraphicsScene& scene = *view.scene();
    Draw(view, new GraphicsLineItem, 0, {{30, 30}, {150, 130}}, QStringLiteral("1 line"));
    Draw(view, new GraphicsArrowItem, 1, {{30, 130}, {150, 30}}, QStringLiteral("2 arrow"));
    Draw(view, new GraphicsRectItem, 2, {{30, 30}, {150, 130}}, QStringLiteral("3 rect"));
    Draw(view, new GraphicsSimpleRectItem, 3, {{40, 50}, {140, 110}}, QStringLiteral("4 simple rect"));
    Draw(view, new GraphicsEllipseItem, 4, {{30, 30}, {150, 130}}, QStringLiteral("5 ellipse"));

    auto* polygon = new GraphicsPolygonItem;
    scene.addItem(polygon);
    Style(polygon);
    // Built by clicks, not by a drag: a press and a release per corner. The fifth click repeats
    // the first point and so closes the four-cornered shape.
    for (const QPointF& p :
         {QPointF(90, 20), QPointF(155, 80), QPointF(120, 135), QPointF(30, 120), QPointF(90, 20)}) {
        Mouse(view, QEvent::MouseButtonPress, Cell(5, p.x(), p.y()));
        Mouse(view, QEvent::MouseButtonRelease, Cell(5, p.x(), p.y()));
    }
    polygon->setSelected(true);
    Label(scene, 5, QStringLiteral("7 polygon"));

    auto* polyline = new GraphicsPolygonItem;
    polyline->setConnect(false);
    // The points are set directly, without the mouse. The item stays at position (0, 0), so its
    // own coordinates equal those of the scene.
    polyline->setPolygon(
        QPolygonF(QVector<QPointF>{Cell(6, 20, 120), Cell(6, 70, 30), Cell(6, 110, 110), Cell(6, 160, 40)}));
    scene.addItem(polyline);
    polyline->setSelected(true);
    Label(scene, 6, QStringLiteral("7 polyline"));

    auto* rotated = new GraphicsRotatedRectItem;
    rotated->setRect(QRectF(Cell(7, 40, 55), QSizeF(100, 70)));
    scene.addItem(rotated);
    // Selected before the drag, unlike the drawn shapes, because the drag takes hold of the turn
    // handle.
    rotated->setSelected(true);
    // The rectangle's centre is (90, 90) in the cell. The drag starts straight above it, 22 units
    // over the top edge, and ends at (150, 50), which turns the pointer about 56 degrees clockwise
    // round the centre.
    Drag(view, {Cell(7, 90, 33), Cell(7, 120, 30), Cell(7, 150, 50)});
    Label(scene, 7, QStringLiteral("10 rotated rect (turned)"));

    auto* picture = scene.addRect(QRectF(Cell(8, 25, 30), QSizeF(130, 100)), Qt::NoPen, QColor(70, 150, 220));
    // Keeps the picture beneath the crop frame, which has the same rectangle.
    picture->setZValue(-1);
    auto* crop = new GraphicsCropRectItem;
    crop->setRect(picture->rect());
    scene.addItem(crop);
    crop->setSelected(true);
    // Pulls the top left corner in by 25 and 15, so a frame of 130 x 100 becomes 105 x 85.
    Drag(view, {Cell(8, 25, 30), Cell(8, 50, 45)});
    Label(scene, 8, QStringLiteral("11 crop rect"));

    QVector<QPointF> wave;
    // 41 points from x = 25 to x = 153, swinging 35 units around y = 80. The angle runs from 0 to
    // 8 radians, a little over one full wave.
    for (int i = 0; i <= 40; ++i)
        wave << QPointF(25 + i * 3.2, 80 + 35 * std::sin(i / 5.0));
    Draw(view, new GraphicsPencilItem, 9, wave, QStringLiteral("12 pencil"));

    auto* eraser = new GraphicsEraserItem;
    scene.addItem(eraser);
    auto* ink = scene.addPath(QPainterPath(), QPen(QColor(40, 40, 200), 3));
    QPainterPath inkPath;
    inkPath.moveTo(Cell(10, 20, 90));
    inkPath.cubicTo(Cell(10, 70, 20), Cell(10, 110, 160), Cell(10, 160, 80));
    ink->setPath(inkPath);
    // The button is left down so that the wiping state is still there when the picture is taken.
    // The samples after this one are set up by calls alone; a further mouse event would go on with
    // this stroke.
    Drag(view, {Cell(10, 60, 30), Cell(10, 80, 70), Cell(10, 100, 120)}, false);
    Label(scene, 10, QStringLiteral("13 eraser (wiping)"));

    auto* words = scene.addSimpleText(QStringLiteral("Typed in place\nsecond line"),
                                      QFont(QStringLiteral("DejaVu Sans"), 12));
    words->setPos(Cell(11, 30, 50));
    auto* text = new GraphicsTextEditItem;
    // The frame is the words' own rectangle widened by 4 on each side; the words themselves are
    // the separate item below it.
    text->setRect(words->sceneBoundingRect().adjusted(-4, -4, 4, 4));
    scene.addItem(text);
    text->setSelected(true);
    text->setFocus();
    const QRectF first = words->sceneBoundingRect();
    // Half the height is one of the two lines. The selection covers x = 60 to 120 of the first
    // line, and the caret stands at x = 120 over the height of the second.
    text->updateCursorSelection({QRectF(first.left() + 60, first.top(), 60, first.height() / 2)});
    text->updateCursorPosition(QPointF(first.left() + 120, first.top() + first.height() / 2),
                               QPointF(first.left() + 120, first.bottom()));
    Label(scene, 11, QStringLiteral("14 text edit"));

    auto* free = new GraphicsTextItem;
    free->setPlainText(QStringLiteral("Canvas text"));
    free->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    free->setDefaultTextColor(QColor(0, 0, 200));
    free->setPos(Cell(12, 30, 60));
    scene.addItem(free);
    Label(scene, 12, QStringLiteral("65539 text item"));
}

// Paints the white paper with a margin of 20 pixels, the same offset at which main places the
// view, so paper and overlay coincide. The palette colour fills the margin because
// autoFillBackground is on.
class Page : public QWidget
{
public:
    explicit Page(bool dark)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, dark ? QColor(13, 13, 16) : QColor(207, 209, 215));
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(20, 20, -20, -20), Qt::white);
    }
};

} // namespace

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: graphics_preview OUT_PREFIX\n";
        return 2;
    }
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    for (const QString& skin : {QStringLiteral("Light"), QStringLiteral("Dark")}) {
        app.SetCurrentSkin(skin);
        Page page(skin == QLatin1String("Dark"));
        // Gives 940 x 580 pixels: the grid of 900 x 540 plus the margin on both sides. View and
        // scene rectangle have the grid's size too.
        page.resize(5 * kCell + 40, 3 * kCell + 40);
        auto* view = new ImageView(&page);
        view->setGeometry(20, 20, 5 * kCell, 3 * kCell);
        view->setSceneRect(0, 0, 5 * kCell, 3 * kCell);
        view->setZoomEnable(false);
        page.show();
        // Lets the show and resize events through first, since Populate maps scene points with the
        // view's current geometry.
        QApplication::processEvents();
        Populate(*view);
        QApplication::processEvents();
        const QString path = QStringLiteral("%1_%2.png").arg(prefix, skin.toLower());
        const bool ok = page.grab().save(path);
        QImage twice(page.size() * 2, QImage::Format_ARGB32_Premultiplied);
        // The image has 1880 x 1160 pixels. The ratio makes the painter scale by 2, so lines are
        // drawn finer, not enlarged; without it the page would fill just the top left quarter.
        twice.setDevicePixelRatio(2);
        page.render(&twice);
        const QString path2 = QStringLiteral("%1_%2@2x.png").arg(prefix, skin.toLower());
        const bool ok2 = twice.save(path2);
        QTextStream(stdout) << path << (ok ? " written\n" : " FAILED\n") << path2
                            << (ok2 ? " written\n" : " FAILED\n");
        // Both results are reported before the run stops, so a failure in the Light round means no
        // Dark pictures.
        if (!ok || !ok2)
            return 1;
    }
    return 0;
}
