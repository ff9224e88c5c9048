// Shape items driven by the mouse on an offscreen overlay: drawing a new shape, moving and
// resizing it, Ctrl copies, locked items, turning, cropping, hover and keys.
#include "kvtest.h"
#include "viewdriver.h"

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

#include <QGraphicsScene>
#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace Graphics;

namespace {

// Maps a kind number to a new item on the heap. The caller owns it until a scene takes it over, or
// holds it in a smart pointer. Numbers without a case, such as 6, 8 and 9, give null, so a new
// kind needs its case here before a test table may list it.
BasicGraphicsItem* MakeItem(int kind)
{
    switch (kind) {
    case 1:
        return new GraphicsLineItem;
    case 2:
        return new GraphicsArrowItem;
    case 3:
        return new GraphicsRectItem;
    case 4:
        return new GraphicsSimpleRectItem;
    case 5:
        return new GraphicsEllipseItem;
    case 7:
        return new GraphicsPolygonItem;
    case 10:
        return new GraphicsRotatedRectItem;
    case 11:
        return new GraphicsCropRectItem;
    case 12:
        return new GraphicsPencilItem;
    case 13:
        return new GraphicsEraserItem;
    case 14:
        return new GraphicsTextEditItem;
    default:
        return nullptr;
    }
}

// Tells which kinds report a new shape as two opposite corners, top-left first. The other kinds in
// the creation test report their points in the order drawn, so their first and last points depend
// on the direction of the drag.
bool IsRectKind(int kind)
{
    return kind == 3 || kind == 4 || kind == 5 || kind == 10 || kind == 11 || kind == 14;
}

// An item in its editing state on the rectangle (100, 100, 80, 60).
GraphicsRectItem* EditedRect(ViewDriver& driver)
{
    // The rectangle is set before the item joins the scene. An item without a shape is still
    // waiting to be drawn, and the first drag would then create a shape where the tests mean to
    // edit one.
    auto* item = new GraphicsRectItem;
    item->setRect(QRectF(100, 100, 80, 60));
    driver.addSelected(item);
    return item;
}

// QSignalSpy stores signal arguments as QVariant; this unpacks the polygon from one. A variant of
// another type would give an empty polygon, which the comparisons then reject.
QPolygonF Corners(const QVariant& polygon)
{
    return polygon.value<QPolygonF>();
}

} // namespace

// The tests build an item, hand it to the driver's scene, play mouse or key input and compare the
// signals with the item's geometry. Spies are connected before the input, since they record only
// what is emitted after that. The coordinates are picked so that each expected value can be worked
// out by hand from the start shape and the drag.
class GraphicsItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void typesAreTheKindNumbers()
    {
        for (int kind : {1, 2, 3, 4, 5, 7, 10, 11, 12, 13, 14}) {
            // These items never join a scene, so the test has to delete them itself.
            std::unique_ptr<BasicGraphicsItem> item(MakeItem(kind));
            QCOMPARE(item->type(), kind);
        }
        GraphicsTextItem text;
        // QGraphicsItem::UserType is 65536, so the text item is 65536 + 3. The shape items use
        // small numbers below that, and the two ranges cannot meet.
        QCOMPARE(text.type(), 65539);
        QCOMPARE(int(GraphicsTextItem::Type), int(QGraphicsItem::UserType) + 3);
    }

    // Nine kinds, each dragged both ways, make 18 rows. Kind 7 is missing because a polygon is
    // drawn by clicks, and kind 13 because the eraser is tested by what it wipes.
    void creationDragReportsCornersFirst_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("backwards");
        for (int kind : {1, 2, 3, 4, 5, 10, 11, 12, 14}) {
            QTest::addRow("kind %d", kind) << kind << false;
            QTest::addRow("kind %d backwards", kind) << kind << true;
        }
    }

    void creationDragReportsCornersFirst()
    {
        QFETCH(int, kind);
        QFETCH(bool, backwards);
        ViewDriver driver;
        BasicGraphicsItem* item = MakeItem(kind);
        driver.scene()->addItem(item);
        QVERIFY(item->isCreating());
        QVERIFY(item->polygon().isEmpty());
        int asked = 0;
        // The item asks for its style through a map passed by reference, so the slot must fill it
        // before the emit returns. The counter shows that one creation asks once, not at every
        // mouse move.
        QObject::connect(item, &BasicGraphicsItem::getProperty, [&asked](QVariantMap& style) {
            ++asked;
            style.insert(QStringLiteral("pen_width"), 3.0f);
            style.insert(QStringLiteral("pen_color"), QColor(Qt::red));
        });
        QSignalSpy created(item, &BasicGraphicsItem::shapeCreated);

        const QPointF a(50, 40), b(210, 160);
        // Backwards swaps the ends, so the drag runs from bottom-right to top-left over the same
        // area and the expected corners stay the same for the rectangle kinds.
        const QPointF from = backwards ? b : a, to = backwards ? a : b;
        driver.drag(from, to);

        QCOMPARE(created.count(), 1);
        QCOMPARE(asked, 1);
        QCOMPARE(item->pen().widthF(), 3.0);
        QCOMPARE(item->pen().color(), QColor(Qt::red));
        const QPolygonF shape = Corners(created.at(0).at(0));
        // The checks below read the first two points, so a shorter polygon has to stop the test
        // here.
        QVERIFY(shape.size() >= 2);
        if (IsRectKind(kind)) {
            // Opposite corners, top-left first, whichever way the drag went.
            QCOMPARE(shape[0], a);
            QCOMPARE(shape[1], b);
        } else {
            QCOMPARE(shape.constFirst(), from);
            QCOMPARE(shape.constLast(), to);
        }
        QVERIFY(!item->isCreating());
        QVERIFY(item->isValid());

        // Created once: a second drag edits the shape instead.
        driver.drag(QPointF(130, 100), QPointF(140, 110));
        QCOMPARE(created.count(), 1);
    }

    // A sample of the drawing styles: a line, a rectangle, an ellipse and a freehand stroke.
    void plainClickDrawsNothing_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {1, 3, 5, 12})
            QTest::addRow("kind %d", kind) << kind;
    }

    void plainClickDrawsNothing()
    {
        QFETCH(int, kind);
        ViewDriver driver;
        BasicGraphicsItem* item = MakeItem(kind);
        driver.scene()->addItem(item);
        QSignalSpy created(item, &BasicGraphicsItem::shapeCreated);
        driver.click(QPointF(60, 60));
        QCOMPARE(created.count(), 0);
        // The item has to stay in its creating state after the click. If it left that state
        // without a shape, there would be nothing to grab and no way to draw.
        QVERIFY(item->isCreating());
        QVERIFY(!item->isValid());
        // Still armed: the next drag draws.
        driver.drag(QPointF(60, 60), QPointF(120, 90));
        QCOMPARE(created.count(), 1);
    }

    void armedItemCoversTheView()
    {
        ViewDriver driver;
        auto* item = new GraphicsRectItem;
        driver.scene()->addItem(item);
        // The owner hands the mouse to the overlay once the item's bounds hold the pointer.
        QVERIFY(item->boundingRect().contains(driver.scene()->sceneRect()));
        item->setRect(QRectF(10, 10, 20, 20));
        // Once it has a shape the bounds shrink to its surroundings. Bounds that still covered the
        // view would keep taking the mouse away from whatever lies elsewhere.
        QVERIFY(!item->boundingRect().contains(QPointF(200, 200)));
    }

    void polygonDrawnByClicks()
    {
        ViewDriver driver;
        auto* item = new GraphicsPolygonItem;
        driver.scene()->addItem(item);
        QSignalSpy created(item, &BasicGraphicsItem::shapeCreated);
        driver.click(QPointF(50, 50));
        // Moving the pointer between clicks must not add a vertex; the exact comparison at the end
        // would show (120, 60) if it did.
        driver.hover(QPointF(120, 60));
        driver.click(QPointF(150, 50));
        QVERIFY(!item->polygon().isEmpty());
        // Two vertices are there but the shape is unfinished: more clicks add corners until a
        // double click or a click on the first vertex ends it.
        QVERIFY(item->isCreating());
        driver.click(QPointF(150, 150));
        // The double click sets the last vertex and ends the polygon. Its presses fall on one
        // spot, which must be stored once: the result has four points, not five.
        driver.doubleClick(QPointF(50, 150));
        QCOMPARE(created.count(), 1);
        QCOMPARE(Corners(created.at(0).at(0)),
                 QPolygonF(QVector<QPointF>{QPointF(50, 50), QPointF(150, 50), QPointF(150, 150),
                                            QPointF(50, 150)}));
    }

    void closedPolygonEndsOnItsFirstVertex()
    {
        ViewDriver driver;
        auto* item = new GraphicsPolygonItem;
        driver.scene()->addItem(item);
        QSignalSpy created(item, &BasicGraphicsItem::shapeCreated);
        // The fourth click is one unit off the first vertex in x and in y. That is near enough to
        // close the shape, and the click itself is not stored, which leaves three vertices.
        for (const QPointF& p : {QPointF(50, 50), QPointF(150, 50), QPointF(100, 150), QPointF(51, 51)})
            driver.click(p);
        QCOMPARE(created.count(), 1);
        QCOMPARE(Corners(created.at(0).at(0)).size(), 3);
    }

    void openPolylineNeedsTwoPoints()
    {
        ViewDriver driver;
        auto* item = new GraphicsPolygonItem;
        // With connecting switched off the shape is an open line, so a start and an end are enough
        // for the double click to finish it.
        item->setConnect(false);
        driver.scene()->addItem(item);
        QSignalSpy created(item, &BasicGraphicsItem::shapeCreated);
        driver.click(QPointF(50, 50));
        driver.doubleClick(QPointF(200, 80));
        QCOMPARE(created.count(), 1);
        QCOMPARE(Corners(created.at(0).at(0)),
                 QPolygonF(QVector<QPointF>{QPointF(50, 50), QPointF(200, 80)}));
    }

    void escapeDropsAPolygonBeingDrawn()
    {
        ViewDriver driver;
        auto* item = new GraphicsPolygonItem;
        driver.scene()->addItem(item);
        // A scene sends keys to its focus item, so without this the Escape below would not reach
        // the polygon.
        item->setFocus();
        QSignalSpy created(item, &BasicGraphicsItem::shapeCreated);
        driver.click(QPointF(50, 50));
        driver.click(QPointF(150, 50));
        driver.key(Qt::Key_Escape);
        QVERIFY(item->polygon().isEmpty());
        // Escape throws away the two vertices but leaves the item armed, so the user can start
        // again with the same item.
        QVERIFY(item->isCreating());
        QCOMPARE(created.count(), 0);
    }

    void moveReportsShapeAndControl_data()
    {
        QTest::addColumn<bool>("control");
        QTest::newRow("plain") << false;
        QTest::newRow("ctrl") << true;
    }

    void moveReportsShapeAndControl()
    {
        QFETCH(bool, control);
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        QSignalSpy prepared(item, &BasicGraphicsItem::prepareToChange);
        QSignalSpy changed(item, &BasicGraphicsItem::shapeChanged);
        QSignalSpy actived(item, &BasicGraphicsItem::shapeActived);
        // The grip (140, 130) is the centre of the rectangle, away from its handles, so the drag
        // moves it. The offset is (50, 20), which takes (100, 100) to (150, 120) and (180, 160) to
        // (230, 180).
        driver.drag(QPointF(140, 130), QPointF(190, 150), control ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(prepared.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Corners(changed.at(0).at(0)),
                 QPolygonF(QVector<QPointF>{QPointF(150, 120), QPointF(230, 180)}));
        // The flag tells the receiver whether Ctrl was held. The item's own rectangle moves the
        // same way in both rows, so making a copy is left to the receiver.
        QCOMPARE(changed.at(0).at(1).toBool(), control);
        QCOMPARE(actived.count(), 1);
        QCOMPARE(item->rect(), QRectF(150, 120, 80, 60));
    }

    void clickActivatesWithoutChange()
    {
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        QSignalSpy prepared(item, &BasicGraphicsItem::prepareToChange);
        QSignalSpy changed(item, &BasicGraphicsItem::shapeChanged);
        QSignalSpy actived(item, &BasicGraphicsItem::shapeActived);
        driver.click(QPointF(140, 130));
        // A press and release on one spot activates the item, but announces no change. A receiver
        // that saves a state when prepareToChange comes thus gets nothing to save from a mere
        // click.
        QCOMPARE(actived.count(), 1);
        QCOMPARE(prepared.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void lockedItemIsNotDragged()
    {
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        // Locking stops the drag but not the selection: the item is still activated once, so its
        // owner can react to a click on a locked shape.
        item->setItemMovable(false);
        QSignalSpy prepared(item, &BasicGraphicsItem::prepareToChange);
        QSignalSpy changed(item, &BasicGraphicsItem::shapeChanged);
        QSignalSpy actived(item, &BasicGraphicsItem::shapeActived);
        driver.drag(QPointF(140, 130), QPointF(190, 150));
        QCOMPARE(prepared.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(item->rect(), QRectF(100, 100, 80, 60));
        QCOMPARE(actived.count(), 1);
    }

    // The rows cover a corner growing, a corner moving up and left, an edge, and an edge pulled
    // across the opposite one.
    void handleResizes_data()
    {
        QTest::addColumn<QPointF>("grip");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("bottom-right") << QPointF(180, 160) << QPointF(220, 200) << QRectF(100, 100, 120, 100);
        QTest::newRow("top-left") << QPointF(100, 100) << QPointF(90, 80) << QRectF(90, 80, 90, 80);
        // An edge handle follows the pointer along one axis. The target's y of 10 is ignored and
        // just the width changes, from 80 to 150.
        QTest::newRow("right edge") << QPointF(180, 130) << QPointF(250, 10) << QRectF(100, 100, 150, 60);
        // The left edge goes to 200, past the right edge at 180. The rectangle is put in order
        // again, from 180 to 200, so its width is 20 and not -20.
        QTest::newRow("left edge over the right")
            << QPointF(100, 130) << QPointF(200, 130) << QRectF(180, 100, 20, 60);
    }

    void handleResizes()
    {
        QFETCH(QPointF, grip);
        QFETCH(QPointF, to);
        QFETCH(QRectF, expected);
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        QSignalSpy changed(item, &BasicGraphicsItem::shapeChanged);
        driver.drag(grip, to);
        QCOMPARE(item->rect(), expected);
        QCOMPARE(changed.count(), 1);
        // The signal carries the ordered corners too, so a receiver never has to deal with a
        // negative width or height here.
        QCOMPARE(Corners(changed.at(0).at(0)),
                 QPolygonF(QVector<QPointF>{expected.topLeft(), expected.bottomRight()}));
    }

    // Every handle of every rectangle kind the editors resize: the square and circle comments and
    // the link frame (plain rectangles), the image frame (turnable) and the text frame. Each handle
    // moves only its own edges, and both of a corner's.
    void everyHandleOfEveryRectKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("grip");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("expected");
        // Four kinds with eight handles each make 32 rows. The class constants are used for the
        // numbers, so each kind must have its case in MakeItem.
        const std::pair<const char*, int> kinds[] = {{"comment or link", GraphicsRectItem::Type},
                                                     {"circle comment", GraphicsEllipseItem::Type},
                                                     {"image", GraphicsRotatedRectItem::Type},
                                                     {"text frame", GraphicsTextEditItem::Type}};
        // The rectangle (100, 100, 80, 60); each grip is dragged 30 right and 20 down.
        struct Grip
        {
            const char* name;
            QPointF at;
            QRectF expected;
        };
        // Each expected rectangle is x, y, width, height. For the top-right handle, 30 right makes
        // the width 80 + 30 = 110, while 20 down moves the top to 120 and leaves a height of 40.
        // An edge handle takes just one of the two offsets.
        const Grip grips[] = {{"top-left", {100, 100}, {130, 120, 50, 40}},
                              {"top-right", {180, 100}, {100, 120, 110, 40}},
                              {"bottom-right", {180, 160}, {100, 100, 110, 80}},
                              {"bottom-left", {100, 160}, {130, 100, 50, 80}},
                              {"top", {140, 100}, {100, 120, 80, 40}},
                              {"right", {180, 130}, {100, 100, 110, 60}},
                              {"bottom", {140, 160}, {100, 100, 80, 80}},
                              {"left", {100, 130}, {130, 100, 50, 60}}};
        // The row name joins kind and handle, so a failure names the exact pair.
        for (const auto& [kindName, kind] : kinds)
            for (const Grip& grip : grips)
                QTest::addRow("%s, %s", kindName, grip.name)
                    << kind << grip.at << grip.at + QPointF(30, 20) << grip.expected;
    }

    void everyHandleOfEveryRectKind()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, grip);
        QFETCH(QPointF, to);
        QFETCH(QRectF, expected);
        ViewDriver driver;
        // The cast is unchecked: a kind added to the table must be a class derived from
        // GraphicsRectItem, or setRect would be called on the wrong type. The check after it
        // catches a kind that MakeItem does not know.
        auto* item = static_cast<GraphicsRectItem*>(MakeItem(kind));
        QVERIFY(item);
        item->setRect(QRectF(100, 100, 80, 60));
        driver.addSelected(item);
        QSignalSpy changed(item, &BasicGraphicsItem::shapeChanged);
        driver.drag(grip, to);
        QCOMPARE(item->rect(), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Corners(changed.at(0).at(0)),
                 QPolygonF(QVector<QPointF>{expected.topLeft(), expected.bottomRight()}));
    }

    void notEditableHasNoHandles()
    {
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        item->setItemEditable(false);
        // This is the drag of the bottom-right row in handleResizes, where it made the rectangle
        // 120 x 100.
        driver.drag(QPointF(180, 160), QPointF(220, 200));
        // The corner only moved the whole rectangle.
        QCOMPARE(item->rect().size(), QSizeF(80, 60));
    }

    void simpleRectOnlyMoves()
    {
        ViewDriver driver;
        auto* item = new GraphicsSimpleRectItem;
        item->setRect(QRectF(100, 100, 80, 60));
        driver.addSelected(item);
        driver.drag(QPointF(180, 160), QPointF(220, 200));
        // The offset is (40, 40). The drag starts on the corner, but this item has no handles, so
        // the whole rectangle moves and keeps its size.
        QCOMPARE(item->rect(), QRectF(140, 140, 80, 60));
    }

    void lineEndsAreHandles()
    {
        ViewDriver driver;
        auto* item = new GraphicsArrowItem;
        item->setPolygon(QPolygonF(QVector<QPointF>{QPointF(50, 50), QPointF(250, 150)}));
        driver.addSelected(item);
        QSignalSpy changed(item, &BasicGraphicsItem::shapeChanged);
        // The pointer takes hold of the second end, and the first one must stay at (50, 50).
        driver.drag(QPointF(250, 150), QPointF(300, 100));
        QCOMPARE(item->polygon(), QPolygonF(QVector<QPointF>{QPointF(50, 50), QPointF(300, 100)}));
        // (175, 75) is the middle of the line as it now lies, from (50, 50) to (300, 100). Held
        // there, away from the ends, the line moves as a whole and both ends shift by 10.
        driver.drag(QPointF(175, 75), QPointF(185, 85));
        QCOMPARE(item->polygon(), QPolygonF(QVector<QPointF>{QPointF(60, 60), QPointF(310, 110)}));
        QCOMPARE(changed.count(), 2);
    }

    void rotatedRectReportsItsTurn()
    {
        ViewDriver driver;
        auto* item = new GraphicsRotatedRectItem;
        item->setRect(QRectF(100, 100, 100, 60));
        driver.addSelected(item);
        QSignalSpy rotated(item, &GraphicsRotatedRectItem::shapeRotated);
        QSignalSpy changed(item, &BasicGraphicsItem::shapeChanged);
        QSignalSpy prepared(item, &BasicGraphicsItem::prepareToChange);
        // The round handle sits above the middle of the top edge; dragged round to the right of
        // the centre it turns the rectangle a quarter clockwise.
        const QPointF handle(150, 100 - 22);
        driver.drag(handle, QPointF(260, 130));
        QCOMPARE(rotated.count(), 1);
        // The angle comes from the pointer position, so it is compared with half a degree to
        // spare.
        QVERIFY2(qAbs(rotated.at(0).at(0).toDouble() - 90.0) < 0.5,
                 qPrintable(rotated.at(0).at(0).toString()));
        QCOMPARE(prepared.count(), 1);
        // A turn is reported by shapeRotated alone. The item keeps its unturned rectangle, and a
        // receiver listening just to shapeChanged would miss the turn.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(item->rect(), QRectF(100, 100, 100, 60));
        // The owner sets the turned rectangle; the item is straight again.
        item->setRect(QRectF(120, 80, 60, 100));
        QCOMPARE(item->angle(), 0.0);
    }

    void cropStaysInsideThePicture()
    {
        ViewDriver driver;
        // The item holds two rectangles: rect is the picture and the limit, cropRect the part to
        // keep. Setting the picture makes the crop cover all of it, and later drags change the
        // crop alone.
        auto* item = new GraphicsCropRectItem;
        const QRectF picture(100, 100, 200, 100);
        item->setRect(picture);
        driver.addSelected(item);
        QCOMPARE(item->cropRect(), picture);
        // Dragging a corner outwards stops at the picture.
        driver.drag(QPointF(300, 200), QPointF(390, 280));
        QCOMPARE(item->cropRect(), picture);
        // Narrowing from the left, then moving the crop far left: it stops at the left edge.
        driver.drag(QPointF(100, 150), QPointF(160, 150));
        // The left edge moves from 100 to 160, so the width drops by 60 from 200 to 140.
        QCOMPARE(item->cropRect(), QRectF(160, 100, 140, 100));
        // The offset is (-210, 20). The left edge would land at -50 and is held at 100. The crop
        // is as high as the picture, so it cannot move down either. It keeps its width of 140: a
        // move stops at the border and does not squeeze the crop.
        driver.drag(QPointF(230, 150), QPointF(20, 170));
        QCOMPARE(item->cropRect(), QRectF(100, 100, 140, 100));
        QCOMPARE(item->rect(), picture);
        QVERIFY(picture.contains(item->cropRect()));
    }

    void hoverLeaveIsReported()
    {
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        QSignalSpy left(item, &BasicGraphicsItem::mouseHoverLeave);
        // The pointer has to enter the item first, since an item that was not hovered has nothing
        // to leave.
        driver.hover(QPointF(140, 130));
        QCOMPARE(left.count(), 0);
        driver.hover(QPointF(20, 20));
        QCOMPARE(left.count(), 1);
    }

    // Opposite corners share a diagonal, so the two top corners need different cursors.
    void hoverCursorsFollowTheGrip_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("shape");
        QTest::newRow("top-left corner") << QPointF(100, 100) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right corner") << QPointF(180, 100) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom edge") << QPointF(140, 160) << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPointF(130, 120) << int(Qt::SizeAllCursor);
    }

    void hoverCursorsFollowTheGrip()
    {
        QFETCH(QPointF, at);
        QFETCH(int, shape);
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        // The first move brings the pointer into the item, so the second one arrives as a move
        // inside it. The inside row uses (130, 120), not this point, so that there is a real move
        // in that row too.
        driver.hover(QPointF(130, 130));
        driver.hover(at);
        QCOMPARE(int(item->cursor().shape()), shape);
    }

    void escapeAndDoubleClick()
    {
        ViewDriver driver;
        GraphicsRectItem* item = EditedRect(driver);
        QSignalSpy escaped(item, &BasicGraphicsItem::shapeEscape);
        QSignalSpy doubled(item, &BasicGraphicsItem::mouseDoubleClicked);
        // The item of EditedRect already has a shape, so Escape is passed on as a signal and the
        // decision is left to the owner.
        driver.key(Qt::Key_Escape);
        QCOMPARE(escaped.count(), 1);
        driver.doubleClick(QPointF(140, 130));
        QCOMPARE(doubled.count(), 1);
    }

    void receiverMayDeleteTheItem()
    {
        // The editing modules replace the item from the slot that takes its shape.
        ViewDriver driver;
        auto* item = new GraphicsRectItem;
        driver.scene()->addItem(item);
        bool reported = false;
        // The slot deletes the sender while its signal is still being emitted. The item's mouse
        // handling must therefore touch no member after the emit unless it first checks that the
        // item still exists.
        QObject::connect(item, &BasicGraphicsItem::shapeCreated, [&](const QPolygonF&) {
            reported = true;
            delete item;
        });
        driver.drag(QPointF(50, 50), QPointF(120, 120));
        // The flag shows that the slot really ran.
        QVERIFY(reported);
        QVERIFY(driver.scene()->items().isEmpty());
        // The scene goes on taking input.
        auto* next = EditedRect(driver);
        // The same rule for the other path: here an existing shape is moved, and the item is
        // deleted from the slot for shapeChanged. The drag starts at the centre of the rectangle,
        // so it is a move and not a resize.
        QObject::connect(next, &BasicGraphicsItem::shapeChanged,
                         [&](const QPolygonF&, bool) { delete next; });
        driver.drag(QPointF(140, 130), QPointF(160, 150));
        // A deleted graphics item takes itself out of its scene, so an empty list shows that no
        // stale pointer is left behind there.
        QVERIFY(driver.scene()->items().isEmpty());
    }
};

KVTEST_MAIN(GraphicsItemsTest)
#include "graphics_items.moc"
