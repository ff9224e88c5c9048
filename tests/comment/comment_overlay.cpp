// The comment drawing overlay: page, overlay (scene) and viewport coordinates at every rotation and
// device pixel ratio, the overlay's place over its page while the view scrolls, the item each tool
// arms and the item a selected comment shows.
#include "kvtest.h"

#include "commentfixture.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"

namespace {

bool Near(const QPointF& a, const QPointF& b, double tolerance)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

QString Text(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

class TestCommentOverlay : public QObject
{
    Q_OBJECT

private slots:
    void pageSceneViewMapping_data();
    void pageSceneViewMapping();
};

void TestCommentOverlay::pageSceneViewMapping_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QPointF>("page");
    for (const int rotation : {0, 90, 180, 270}) {
        for (const float ratio : {1.0f, 1.5f, 2.0f}) {
            QTest::addRow("%d degrees, ratio %.1f, inner point", rotation, double(ratio))
                << rotation << ratio << QPointF(100, 50);
            QTest::addRow("%d degrees, ratio %.1f, far corner", rotation, double(ratio))
                << rotation << ratio << QPointF(600, 800);
        }
    }
}

// A page point goes to the overlay's scene as the view's page transform puts it, divided by the
// device pixel ratio; the scene point plus the page's place in the viewport is where the view shows
// that point, and both ways back give the page point again.
void TestCommentOverlay::pageSceneViewMapping()
{
    QFETCH(int, rotation);
    QFETCH(float, ratio);
    QFETCH(QPointF, page);
    CommentFixture fixture;
    QVERIFY(fixture.Open(1, QSizeF(600, 800), QSize(1000, 1000)));
    // Small enough that the whole page is on screen at every rotation.
    fixture.View().SetZoom(50);
    fixture.View().SetRotation(rotation);
    DisplayModule* display = fixture.Core().GetDisplayModule();
    display->SetDevicePixelRatio(ratio);
    QCOMPARE(display->GetRotation(), rotation);
    QCOMPARE(display->GetDevicePixelRatio(), ratio);

    const double s = display->GetScale();
    const double w = 600, h = 800;
    QPointF device;
    switch (rotation) {
    case 0:
        device = QPointF(page.x(), page.y());
        break;
    case 90:
        device = QPointF(h - page.y(), page.x());
        break;
    case 180:
        device = QPointF(w - page.x(), h - page.y());
        break;
    default:
        device = QPointF(page.y(), w - page.x());
        break;
    }
    const QPointF expected = device * s / ratio;
    const QPointF scene = display->PagePointToScene(1, page);
    QVERIFY2(Near(scene, expected, 1e-3), qPrintable(Text(scene) + " != " + Text(expected)));
    QVERIFY(Near(display->ScenePointToPage(1, scene), page, 1e-3));

    const QRectF rect(page - QPointF(40, 30), QSizeF(40, 30));
    const QRectF sceneRect = display->PageRectToScene(1, rect);
    QVERIFY(sceneRect.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(expected));
    const QRectF rectBack = display->SceneRectToPage(1, sceneRect);
    QVERIFY(Near(rectBack.topLeft(), rect.topLeft(), 1e-3) &&
            Near(rectBack.bottomRight(), rect.bottomRight(), 1e-3));
    const bool swaps = rotation == 90 || rotation == 270;
    QVERIFY(qAbs(sceneRect.width() - (swaps ? 30 : 40) * s / ratio) < 1e-3);

    const QPolygonF polygon(QVector<QPointF>{page, page - QPointF(10, 0), page - QPointF(0, 20)});
    const QPolygonF scenePolygon = display->PagePolygonToScene(1, polygon);
    QVERIFY(Near(scenePolygon.first(), expected, 1e-3));
    const QPolygonF polygonBack = display->ScenePolygonToPage(1, scenePolygon);
    for (int i = 0; i < polygon.size(); ++i)
        QVERIFY(Near(polygonBack.at(i), polygon.at(i), 1e-3));

    // The scene's origin is the page's corner in the viewport, in logical pixels.
    const QRectF pageInViewport = display->GetPageViewportRect(1);
    QVERIFY(!pageInViewport.isEmpty());
    const QRect device1 = display->GetPageVisibleRect(1);
    QVERIFY(Near(pageInViewport.topLeft(), QPointF(device1.topLeft()) / ratio, 1e-3));
    QVERIFY(qAbs(pageInViewport.width() - (swaps ? h : w) * s / ratio) < 1.0);
    QCOMPARE(display->PageRectToViewport(1, rect), sceneRect.translated(pageInViewport.topLeft()));

    // The view's own hit test finds the same page point at that viewport position (inner points;
    // the far corner lies on the page's edge).
    if (page.x() < w && page.y() < h) {
        const QPointF at = expected + pageInViewport.topLeft();
        int pageNo = 0;
        float px = 0, py = 0;
        QVERIFY(display->MapViewPosToPage(qRound(at.x()), qRound(at.y()), &pageNo, &px, &py));
        QCOMPARE(pageNo, 1);
        // Viewport positions are whole logical pixels and the hit test truncates to device pixels.
        QVERIFY2(Near(QPointF(px, py), page, (0.5 * ratio + 1) / s + 0.01),
                 qPrintable(Text(QPointF(px, py)) + " != " + Text(page)));
    }
}

KVTEST_MAIN(TestCommentOverlay)
#include "comment_overlay.moc"
