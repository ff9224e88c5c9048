// The drawing canvas: the item each tool makes, the pen and text style asked of the owner, the
// tidying of the last item, the background at a pixel ratio, and the rendering.
#include "kvtest.h"
#include "viewdriver.h"

#include "ccanvasworkplace.h"
#include "graphicsrectitem.h"
#include "graphicstextitem.h"
#include "imageview.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QSignalSpy>
#include <QTextCursor>

using namespace Graphics;

namespace {

// A new QPixmap of a given size has undefined contents, so the fill is needed before a test may
// compare pixels. The default light grey cannot be taken for the red pen or the blue text of the
// fixture.
QPixmap Picture(int w, int h, const QColor& color = QColor(240, 240, 240))
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// A shown canvas of 400 x 300 with a picture of the same size and a red pen of width 3.
struct Fixture
{
    // The picture and both style slots are in place before the window is shown, so the first item
    // a test makes already finds its style. The slots write through the references they are given;
    // with canvas and slots in one thread they run inside the emit, and the values are there when
    // it returns.
    Fixture()
    {
        canvas.resize(400, 300);
        canvas.SetBackground(Picture(400, 300), 1.0);
        QObject::connect(&canvas, &CCanvasWorkPlace::SignalGetPenStyle,
                         [](QPen& pen) { pen = QPen(QColor(255, 0, 0), 3); });
        QObject::connect(&canvas, &CCanvasWorkPlace::SignalGetTextStyle, [](QFont& font, QColor& color) {
            font = QFont(QStringLiteral("DejaVu Sans"), 14);
            color = QColor(0, 0, 200);
        });
        canvas.show();
        // Items take the keyboard focus properly in an active window, which the focus test relies
        // on. A failed wait just logs a warning, so tests that need no focus still run.
        QApplication::setActiveWindow(&canvas);
        if (!QTest::qWaitForWindowActive(&canvas))
            qWarning("the canvas did not become active");
    }

    // The canvas must stay declared before the driver: members are initialised in order of
    // declaration, and the driver is built from the view of this canvas.
    CCanvasWorkPlace canvas;
    ViewDriver driver{canvas.GetView()};
};

} // namespace

// Each private slot runs as one test, and a slot ending in _data fills the rows for the test of
// the same name. Tests build their own canvas, so no item, tool or background carries over from
// one to the next.
class GraphicsCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void builtAsTheOwnerExpects()
    {
        CCanvasWorkPlace canvas;
        QCOMPARE(canvas.GetTool(), -1);
        QVERIFY(canvas.testAttribute(Qt::WA_TranslucentBackground));
        ImageView* view = canvas.GetView();
        QVERIFY(view->parentWidget() == &canvas);
        QVERIFY(!view->isZoomEnabled());
        QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(view->scene()->backgroundBrush(), QBrush(Qt::transparent, Qt::SolidPattern));
        // No background has been set yet, and without one the rendering is a null pixmap, not an
        // empty one of the size asked for.
        QVERIFY(canvas.RenderToPixmap(QSize(100, 100)).isNull());
    }

    // Tool numbers are not item types: tool 1 gives type 3 and tool 3 gives type 2. Tool 4 has no
    // row because it places text at a click, which textGoesWhereClicked checks.
    void eachToolDrawsItsItem_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("type");
        QTest::newRow("pencil") << 0 << 12;
        QTest::newRow("rectangle") << 1 << 3;
        QTest::newRow("ellipse") << 2 << 5;
        QTest::newRow("arrow") << 3 << 2;
        QTest::newRow("line") << 5 << 1;
    }

    void eachToolDrawsItsItem()
    {
        QFETCH(int, tool);
        QFETCH(int, type);
        Fixture f;
        f.canvas.SetTool(tool);
        f.driver.drag(QPointF(50, 40), QPointF(200, 150));
        QCOMPARE(f.canvas.GetItems().size(), 1);
        // The list holds plain QGraphicsItem pointers, so the checked cast also proves that the
        // tool made one of the shape items.
        auto* item = dynamic_cast<BasicGraphicsItem*>(f.canvas.GetItems().constFirst());
        QVERIFY(item);
        QCOMPARE(item->type(), type);
        QCOMPARE(item->pen(), QPen(QColor(255, 0, 0), 3));
        QVERIFY(item->isValid());
        QVERIFY(item->isItemEditable());
        QCOMPARE(item->scene(), f.canvas.GetView()->scene());
    }

    void unknownToolsDrawNothing()
    {
        Fixture f;
        for (int tool : {-1, 6, 42}) {
            f.canvas.SetTool(tool);
            f.driver.click(QPointF(60, 60));
        }
        // Tool number 4 stands for text, which AddShapeItem does not make. The call with 1 at the
        // end shows that the refusals came from the numbers and not from a canvas that takes no
        // items at all.
        f.canvas.AddShapeItem(4);
        f.canvas.AddShapeItem(-1);
        QVERIFY(f.canvas.GetItems().isEmpty());
        f.canvas.AddShapeItem(1);
        QCOMPARE(f.canvas.GetItems().size(), 1);
        QCOMPARE(f.canvas.GetItems().constFirst()->type(), 3);
    }

    void invalidShapeGoesAtTheNextClick()
    {
        Fixture f;
        f.canvas.SetTool(1);
        f.driver.click(QPointF(50, 50));
        QCOMPARE(f.canvas.GetItems().size(), 1);
        // This pointer is good until the next press, which drops the item, so it must not be used
        // after the drag below.
        auto* never = dynamic_cast<BasicGraphicsItem*>(f.canvas.GetItems().constFirst());
        QVERIFY(!never->isValid());
        // The next press drops the rectangle never dragged out and draws a new one.
        f.driver.drag(QPointF(100, 100), QPointF(180, 160));
        // List and scene are counted separately: an item taken off the list but left in the scene
        // would still be painted.
        QCOMPARE(f.canvas.GetItems().size(), 1);
        QCOMPARE(f.canvas.GetView()->scene()->items().size(), 1);
        auto* drawn = static_cast<GraphicsRectItem*>(f.canvas.GetItems().constFirst());
        QCOMPARE(drawn->rect(), QRectF(100, 100, 80, 60));
        // A drawn shape stays when the next one starts.
        f.driver.drag(QPointF(200, 200), QPointF(260, 240));
        QCOMPARE(f.canvas.GetItems().size(), 2);
        f.canvas.RemoveLastItem();
        QCOMPARE(f.canvas.GetItems().size(), 1);
        QCOMPARE(f.canvas.GetView()->scene()->items().size(), 1);
        f.canvas.ClearItems();
        QVERIFY(f.canvas.GetView()->scene()->items().isEmpty());
    }

    void textGoesWhereClicked()
    {
        Fixture f;
        f.canvas.SetTool(4);
        f.driver.click(QPointF(60, 70));
        QCOMPARE(f.canvas.GetItems().size(), 1);
        QGraphicsItem* item = f.canvas.GetItems().constFirst();
        QCOMPARE(item->type(), int(GraphicsTextItem::Type));
        auto* text = static_cast<GraphicsTextItem*>(item);
        QCOMPARE(text->pos(), QPointF(60, 70));
        // The high z value keeps the text above items left at the default of 0, so a shape drawn
        // later does not cover it.
        QCOMPARE(text->zValue(), 1000.0);
        QCOMPARE(text->font().pointSize(), 14);
        QCOMPARE(text->defaultTextColor(), QColor(0, 0, 200));
        QCOMPARE(text->textInteractionFlags(), Qt::TextEditorInteraction);
    }

    void emptyTextGoesWhenItLosesTheFocus()
    {
        Fixture f;
        f.canvas.AddTextItem(QPointF(40, 40));
        f.canvas.AddTextItem(QPointF(40, 120));
        auto* empty = static_cast<GraphicsTextItem*>(f.canvas.GetItems().at(0));
        auto* written = static_cast<GraphicsTextItem*>(f.canvas.GetItems().at(1));
        written->setPlainText(QStringLiteral("kept"));
        // The list loses the item at once but the object may be deleted later, from the event
        // loop. The guarded pointer turns null at that moment, and QTRY_VERIFY below keeps
        // handling events until it does.
        QPointer<GraphicsTextItem> emptyAlive(empty);
        empty->setFocus();
        // Without this check the test could pass for the wrong reason: an item that never had the
        // focus cannot lose it.
        QVERIFY(empty->hasFocus());
        written->setFocus();
        QCOMPARE(f.canvas.GetItems().size(), 1);
        QCOMPARE(f.canvas.GetItems().constFirst(), written);
        QTRY_VERIFY(emptyAlive.isNull());
        // Written text stays, its selection dropped.
        QTextCursor all = written->textCursor();
        all.select(QTextCursor::Document);
        written->setTextCursor(all);
        written->clearFocus();
        QCOMPARE(f.canvas.GetItems().size(), 1);
        QVERIFY(!written->textCursor().hasSelection());
    }

    void emptyTextGoesAtTheNextClick()
    {
        Fixture f;
        f.canvas.AddTextItem(QPointF(40, 40));
        f.canvas.SetTool(1);
        f.driver.drag(QPointF(100, 100), QPointF(180, 160));
        QCOMPARE(f.canvas.GetItems().size(), 1);
        QCOMPARE(f.canvas.GetItems().constFirst()->type(), 3);
    }

    void clickWithoutPictureClears()
    {
        Fixture f;
        f.canvas.AddShapeItem(1);
        f.canvas.AddTextItem(QPointF(30, 30));
        // Adding the text directly does not tidy away the rectangle that was never dragged out, so
        // both items are still there for the click to clear.
        QCOMPARE(f.canvas.GetItems().size(), 2);
        f.canvas.SetBackground(QPixmap(), 1.0);
        f.canvas.SetTool(1);
        f.driver.click(QPointF(60, 60));
        QVERIFY(f.canvas.GetItems().isEmpty());
        QVERIFY(f.canvas.RenderToPixmap(QSize(50, 50)).isNull());
    }

    void backgroundAtRatioTwo()
    {
        CCanvasWorkPlace canvas;
        canvas.resize(300, 300);
        canvas.SetBackground(Picture(400, 400, QColor(0, 160, 0)), 2.0);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        ImageView* view = canvas.GetView();
        // At ratio 2 the 400 scene units of the picture take 200 view pixels, so the view scales
        // by one half.
        QCOMPARE(view->mapFromScene(QPointF(400, 400)) - view->mapFromScene(QPointF(0, 0)), QPoint(200, 200));
        const QImage shown = view->grab().toImage();
        const QPoint corner = view->mapFromScene(QPointF(0, 0));
        const qreal ratio = shown.devicePixelRatio();
        // The grabbed image is measured in device pixels, the points in view pixels, hence the
        // multiplication by the image's own ratio.
        const auto at = [&](int x, int y) { return shown.pixelColor(QPoint(x, y) * ratio); };
        // The picture covers view pixels 0 to 199 from its corner. The samples at 2 and 197 lie
        // inside and 203 outside, each a little off the edge so that smoothing there cannot change
        // the colour.
        QCOMPARE(at(corner.x() + 2, corner.y() + 2), QColor(0, 160, 0));
        QCOMPARE(at(corner.x() + 197, corner.y() + 197), QColor(0, 160, 0));
        QVERIFY(at(corner.x() + 203, corner.y() + 100) != QColor(0, 160, 0));
        // A new picture at ratio 1 is not scaled twice.
        canvas.SetBackground(Picture(100, 100), 1.0);
        QCOMPARE(view->transform(), QTransform());
    }

    void renderHoldsTheDrawingOnly()
    {
        Fixture f;
        f.canvas.SetTool(1);
        f.driver.drag(QPointF(100, 100), QPointF(300, 200));
        const QPixmap full = f.canvas.RenderToPixmap(QSize(400, 300));
        QCOMPARE(full.size(), QSize(400, 300));
        const QImage image = full.toImage();
        // The picture is not part of it: away from the outline all is transparent.
        QCOMPARE(image.pixelColor(20, 20).alpha(), 0);
        QCOMPARE(image.pixelColor(200, 150).alpha(), 0);
        // The top edge runs along y = 100 and the pen is 3 wide, so it covers 98.5 to 101.5. Pixel
        // row 100 is fully inside and must have the exact pen colour.
        QCOMPARE(image.pixelColor(200, 100), QColor(255, 0, 0));
        // Half the size: the drawing is scaled into it.
        const QImage half = f.canvas.RenderToPixmap(QSize(200, 150)).toImage();
        // At half size the pen is 1.5 wide and covers 49.25 to 50.75, about three quarters of row
        // 50. The pixel may therefore be partly transparent, and the alpha is given a lower bound,
        // not an exact value.
        QCOMPARE(half.pixelColor(100, 50).red(), 255);
        QVERIFY(half.pixelColor(100, 50).alpha() > 100);
        QCOMPARE(half.pixelColor(100, 75).alpha(), 0);
    }

    void tintIsTheCanvasSize()
    {
        CCanvasWorkPlace canvas;
        canvas.resize(320, 240);
        canvas.ShowTint();
        QCOMPARE(canvas.GetView()->pixmap().size(), QSize(320, 240));
        const QColor tint = canvas.GetView()->pixmap().toImage().pixelColor(5, 5);
        QCOMPARE(tint.alpha(), 10);
        // With alpha 10 a premultiplied pixel keeps very little of its colour: red 100 is stored
        // as 100 * 10 / 255, about 4, and reads back as 4 * 255 / 10 = 102. The tolerance allows
        // for that rounding.
        QVERIFY(qAbs(tint.red() - 100) <= 10 && tint.green() == 0);
    }
};

KVTEST_MAIN(GraphicsCanvasTest)
#include "graphics_canvas.moc"
