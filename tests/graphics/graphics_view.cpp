// The overlay view: where its scene lies, what it lets through, its picture, and how items draw
// their frames and handles at the screen's pixel ratio and in each skin.
#include "kvtest.h"
#include "viewdriver.h"

#include "graphicsrectitem.h"
#include "imageview.h"
#include "oxapplication.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QWheelEvent>

using namespace Graphics;

namespace {

// A widget that counts the wheel turns reaching it.
class Desk : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // Accepting the event ends its way up the parents, so one turn counts once.
        ++wheels;
        event->accept();
    }
};

// Sends one wheel notch straight to the target; 120 is Qt's angle delta for a usual step of 15
// degrees. QApplication offers a wheel event that a widget ignores to its parent, which is how a
// turn on the overlay can reach the desk.
void Wheel(QWidget* target, const QPoint& at)
{
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The view drawn into an image of the given pixel ratio.
QImage Render(ImageView& view, qreal ratio)
{
    // The image is sized in physical pixels and then told its ratio, so the painter works in
    // logical coordinates and draws at full resolution. At ratio 2 a view 300 wide gives an image
    // 600 wide.
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    // QGraphicsView has its own render() that hides the one of QWidget. The cast reaches the
    // widget version, which can paint straight onto the image.
    static_cast<QWidget&>(view).render(&image);
    return image;
}

// Counts exact matches only. A pixel blended by antialiasing has another colour and is left out,
// which is what makes the handle test notice blurred edges.
int CountPixels(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}

} // namespace

class GraphicsViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The cast gives an OxApplication only because KVTEST_MAIN_APP below names that class.
        // This runs once, before the first test.
        qobject_cast<OxApplication*>(qApp)->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    }

    void sceneOriginOnThePageCorner()
    {
        // A page of 1000 x 800 with a quarter of margin all round, as the editing modules lay it.
        Desk desk;
        desk.resize(1800, 1400);
        auto* overlay = new ImageView(&desk);
        // The adjusted geometry is (-150, -100, 1500 x 1200). A scene of 1000 x 800 centred in it
        // leaves 250 at the sides and 200 above and below, so the scene's origin falls on view
        // point (250, 200), which is (100, 100) on the desk.
        overlay->setGeometry(QRect(100, 100, 1000, 800).adjusted(-250, -200, 250, 200));
        overlay->setSceneRect(0, 0, 1000, 800);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        QCOMPARE(overlay->mapFromScene(QPointF(0, 0)), QPoint(250, 200));
        // mapFromScene() answers in viewport coordinates while mapTo() starts from the overlay's.
        // The two agree only while the viewport begins at the overlay's own corner, so a frame
        // around the view would break this.
        QCOMPARE(overlay->mapTo(&desk, overlay->mapFromScene(QPointF(0, 0))), QPoint(100, 100));
        QCOMPARE(overlay->mapFromScene(QPointF(1000, 800)), QPoint(1250, 1000));
        // A visible scroll bar would take room from the viewport and shift the centred scene off
        // the page.
        QCOMPARE(overlay->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(overlay->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(overlay->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!overlay->viewport()->autoFillBackground());
    }

    void mouseTransparencyIsTheCallers()
    {
        Desk desk;
        desk.resize(400, 300);
        auto* overlay = new ImageView(&desk);
        overlay->setGeometry(50, 50, 200, 150);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        QCOMPARE(desk.childAt(100, 100), overlay->viewport());
        // childAt() skips a widget with this attribute together with its children, so the viewport
        // disappears along with the overlay. Nothing else lies at (100, 100), hence the null
        // result; clearing the attribute brings the viewport back.
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        QCOMPARE(desk.childAt(100, 100), nullptr);
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        QCOMPARE(desk.childAt(100, 100), overlay->viewport());
    }

    void wheelGoesBelowWhileZoomIsOff()
    {
        Desk desk;
        desk.resize(400, 300);
        auto* overlay = new ImageView(&desk);
        overlay->setGeometry(50, 50, 200, 150);
        overlay->setZoomEnable(false);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        // With zoom off the turn passes through the overlay to the desk and the transform stays
        // the identity. With zoom on the overlay keeps the turn, so the desk's count stays at 1
        // and the scale grows above 1.
        Wheel(overlay->viewport(), QPoint(100, 70));
        QCOMPARE(desk.wheels, 1);
        QCOMPARE(overlay->transform(), QTransform());
        overlay->setZoomEnable(true);
        Wheel(overlay->viewport(), QPoint(100, 70));
        QCOMPARE(desk.wheels, 1);
        QVERIFY(overlay->transform().m11() > 1.0);
        overlay->resetToOriginalSize();
        QCOMPARE(overlay->transform(), QTransform());
    }

    void pictureIsTheViewsNotTheScenes()
    {
        QGraphicsScene scene;
        ImageView view(&scene);
        view.resize(300, 300);
        QPixmap picture(200, 100);
        picture.fill(Qt::blue);
        view.setPixmap(picture);
        QCOMPARE(view.pixmap().size(), QSize(200, 100));
        // Setting the picture also sets the scene rectangle to the picture's size, so scene
        // coordinates equal picture pixels and (100, 50) is the middle of the picture.
        QCOMPARE(scene.sceneRect(), QRectF(0, 0, 200, 100));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.pixelColor(view.mapFromScene(QPointF(100, 50))), QColor(Qt::blue));
        // A rendering of the scene holds its items only.
        QImage rendered(200, 100, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        // The scene rectangle and the image are both 200 x 100, so this draws one to one. The
        // middle pixel stays transparent although the view shows blue there: the picture is not an
        // item of the scene.
        scene.render(&painter);
        painter.end();
        QCOMPARE(rendered.pixelColor(100, 50).alpha(), 0);
    }

    void handlesFollowThePixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("1.5") << qreal(1.5);
        QTest::newRow("2") << qreal(2);
    }

    void handlesFollowThePixelRatio()
    {
        QFETCH(qreal, ratio);
        ViewDriver driver;
        const QColor fill(255, 0, 255);
        driver.view().setHandleFillColor(fill);
        auto* item = new GraphicsRectItem;
        // The fractions are deliberate in effect: handles placed off the pixel grid would have
        // blended edges and miss the exact count.
        item->setRect(QRectF(150.3, 120.6, 60, 40));
        driver.addSelected(item);
        // Eight handles of 8 logical pixels with a one-pixel border: the inside is filled.
        const int side = qRound(8 * ratio) - 2 * qMax(1, qRound(ratio));
        // Per ratio the inside measures 8 - 2 = 6, then 12 - 2 x 2 = 8, then 16 - 2 x 2 = 12
        // pixels, since qRound(1.5) is 2. Eight handles make 288, 512 and 1152 pixels.
        QCOMPARE(CountPixels(Render(driver.view(), ratio), fill), 8 * side * side);
        // Zooming the view does not grow them.
        driver.view().scale(2, 2);
        // Brings the enlarged item back into view; a handle outside the view would be missing from
        // the count.
        driver.view().centerOn(item);
        QCOMPARE(CountPixels(Render(driver.view(), ratio), fill), 8 * side * side);
    }

    void framesAreCrispAtEveryRatio()
    {
        ViewDriver driver;
        const QColor frame(0, 200, 0);
        driver.view().setFrameColor(frame);
        auto* item = new GraphicsRectItem;
        item->setRect(QRectF(100.4, 100.4, 120, 80));
        driver.addSelected(item);
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image = Render(driver.view(), ratio);
            // One logical pixel wide, in the full colour (not smeared over two pixels); the column
            // runs between the handles.
            const int x = qRound(130 * ratio);
            int run = 0;
            // Walks down the column across the top edge, which lies at y 100.4. The rows are 95 to
            // 105 at ratio 1 and 190 to 211 at ratio 2, and the line must fill exactly one and two
            // of them.
            for (int y = qRound(95 * ratio); y < qRound(106 * ratio); ++y)
                run += image.pixelColor(x, y) == frame ? 1 : 0;
            QCOMPARE(run, qMax(1, qRound(ratio)));
        }
    }

    void skinsColourTheHandles()
    {
        auto* app = qobject_cast<OxApplication*>(qApp);
        QColor fills[2];
        const QString skins[2] = {QStringLiteral("Light"), QStringLiteral("Dark")};
        for (int i = 0; i < 2; ++i) {
            app->SetCurrentSkin(skins[i]);
            // A new view is made after each switch, so no colour is carried over from the skin
            // before.
            ImageView view;
            // The view is never shown, and a widget normally gets its style on first show. This
            // call applies it now, so that the colours can be read.
            view.ensurePolished();
            fills[i] = view.handleFillColor();
            QVERIFY(view.frameColor().isValid());
        }
        QVERIFY2(fills[0] != fills[1], qPrintable(fills[0].name() + QLatin1Char(' ') + fills[1].name()));
        // The skin belongs to the application, not to the view, so it would outlast this test.
        app->SetCurrentSkin(QStringLiteral("Light"));
    }
};

KVTEST_MAIN_APP(GraphicsViewTest, OxApplication)
#include "graphics_view.moc"
