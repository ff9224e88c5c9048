// Wiping ink: strokes cut along the pointer's path, a stroke split in two, the strokes left of
// each ink handed back by its id.
#include "kvtest.h"
#include "viewdriver.h"

#include "graphicseraseritem.h"
#include "strokecutter.h"

#include <QSignalSpy>

using namespace Graphics;

namespace {

// A horizontal stroke at height y from x0 to x1, a point every 10 units.
QPolygonF Stroke(double y, double x0 = 20, double x1 = 220)
{
    QPolygonF stroke;
    for (double x = x0; x <= x1; x += 10)
        stroke << QPointF(x, y);
    return stroke;
}

bool Near(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

} // namespace

class GraphicsEraserTest : public QObject
{
    Q_OBJECT

private slots:
    void crossingCutsAStrokeInTwo()
    {
        const QList<QPolygonF> left = StrokeCutter::Cut({Stroke(100)}, QLineF(115, 40, 115, 160), 12);
        QCOMPARE(left.size(), 2);
        // The cuts fall on the band's edges, between vertices.
        QCOMPARE(left[0].constFirst(), QPointF(20, 100));
        QVERIFY2(Near(left[0].constLast().x(), 103), qPrintable(QString::number(left[0].constLast().x())));
        QVERIFY2(Near(left[1].constFirst().x(), 127), qPrintable(QString::number(left[1].constFirst().x())));
        QCOMPARE(left[1].constLast(), QPointF(220, 100));
        for (const QPolygonF& piece : left) {
            for (const QPointF& p : piece)
                QVERIFY(qAbs(p.x() - 115) >= 12 - 0.01);
        }
    }

    void cutsFollowTheWholePath()
    {
        // A slanted pass and a pass along the stroke's end.
        const QList<QPolygonF> slanted = StrokeCutter::Cut({Stroke(100)}, QLineF(60, 60, 140, 140), 5);
        QCOMPARE(slanted.size(), 2);
        const QList<QPolygonF> end = StrokeCutter::Cut({Stroke(100)}, QLineF(200, 100, 260, 100), 5);
        QCOMPARE(end.size(), 1);
        QVERIFY(Near(end[0].constLast().x(), 195));
    }

    void untouchedAndWholeStrokes()
    {
        const QPolygonF far = Stroke(20);
        const QList<QPolygonF> kept = StrokeCutter::Cut({far}, QLineF(100, 80, 100, 200), 10);
        QCOMPARE(kept, QList<QPolygonF>({far}));
        // A short stroke inside the band goes entirely, so does a dot.
        QVERIFY(StrokeCutter::Cut({Stroke(100, 95, 105)}, QLineF(100, 80, 100, 200), 10).isEmpty());
        QVERIFY(
            StrokeCutter::Cut({QPolygonF(QVector<QPointF>{QPointF(100, 100)})}, QLineF(98, 100, 98, 100), 5)
                .isEmpty());
        // A point path wipes a disc.
        QCOMPARE(StrokeCutter::Cut({Stroke(100)}, QLineF(120, 100, 120, 100), 5).size(), 2);
    }

    void wipingWithTheMouse()
    {
        ViewDriver driver;
        auto* eraser = new GraphicsEraserItem;
        driver.scene()->addItem(eraser);
        QSignalSpy started(eraser, &GraphicsEraserItem::startWiping);
        QSignalSpy ended(eraser, &GraphicsEraserItem::endWiping);
        const QPolygonF crossed = Stroke(100);
        const QPolygonF other = Stroke(250);
        // The owner hands the inks over when wiping starts, as the comment module does.
        QObject::connect(eraser, &GraphicsEraserItem::startWiping, [&]() {
            eraser->appendInk(7, 0, 4.0, {crossed});
            eraser->appendInk(9, 1, 2.0, {other, Stroke(50, 20, 60)});
        });
        QList<QPolygonF> seenAtEnd;
        QObject::connect(eraser, &GraphicsEraserItem::endWiping,
                         [&]() { seenAtEnd = eraser->getPointstArray(7, 0); });

        driver.drag(QPointF(120, 60), QPointF(120, 140));

        QCOMPARE(started.count(), 1);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(seenAtEnd.size(), 2);
        // Reach: the eraser's radius and half the ink's pen width.
        const double reach = GraphicsEraserItem::kRadius + 2.0;
        QVERIFY(Near(seenAtEnd[0].constLast().x(), 120 - reach));
        QVERIFY(Near(seenAtEnd[1].constFirst().x(), 120 + reach));
        QCOMPARE(eraser->getPointstArray(9, 1), QList<QPolygonF>({other, Stroke(50, 20, 60)}));
        QVERIFY(eraser->getPointstArray(1, 1).isEmpty());
        eraser->clearAllInk();
        QVERIFY(eraser->getPointstArray(7, 0).isEmpty());
    }

    void wipingEverythingLeavesNothing()
    {
        ViewDriver driver;
        auto* eraser = new GraphicsEraserItem;
        driver.scene()->addItem(eraser);
        QObject::connect(eraser, &GraphicsEraserItem::startWiping,
                         [&]() { eraser->appendInk(3, 0, 1.0, {Stroke(100, 100, 140)}); });
        driver.drag(QPointF(90, 100), QPointF(150, 100));
        QVERIFY(eraser->getPointstArray(3, 0).isEmpty());
    }
};

KVTEST_MAIN(GraphicsEraserTest)
#include "graphics_eraser.moc"
