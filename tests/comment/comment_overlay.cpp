// The comment drawing overlay: page, overlay (scene) and viewport coordinates at every rotation and
// device pixel ratio, the overlay's place over its page while the view scrolls, the item each tool
// arms and the item a selected comment shows.
#include "kvtest.h"

#include "commentfixture.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicseraseritem.h"
#include "graphicspolygonitem.h"
#include "graphicsrectitem.h"
#include "imageview.h"
#include "pdfdocument.h"
#include "viewdriver.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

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
    void overlayCoversItsPageAndFollowsScrolling();
    void armingTable_data();
    void armingTable();
    void toolCursors();
    void selectedItemTable_data();
    void selectedItemTable();
    void overlayTakesTheMouseOverTheItem();
    void polygonBeingDrawnKeepsItsPage();
    void removingTheItemParksTheOverlay();
    void escapeOnTheItem();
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

// A page of 1000 x 800 logical pixels: the overlay is 1500 x 1200 from 250 left and 200 above the
// page, its scene (0, 0, 1000, 800). Scrolled out of sight it moves up by its own height on every
// change of the visible parts, and back over the page when the page shows again.
void TestCommentOverlay::overlayCoversItsPageAndFollowsScrolling()
{
    CommentFixture fixture;
    // At 100 % a point is dpi / 72 logical pixels.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QVERIFY(fixture.Open(3, QSizeF(1000, 800) * 72 / dpi, QSize(1400, 1100)));
    CPdfWidget& view = fixture.View();
    view.SetZoom(100);
    DisplayModule* display = fixture.Core().GetDisplayModule();
    CommentModule& module = fixture.Module();
    view.SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
    Graphics::ImageView* overlay = module.GetOverlay();
    QVERIFY(overlay && overlay->isVisible());

    const QRectF page = display->GetPageViewportRect(1);
    QVERIFY2(qAbs(page.width() - 1000) < 0.01 && qAbs(page.height() - 800) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    module.MouseMove(int(page.center().x()), int(page.center().y()));
    QCOMPARE(module.GetDrawingPage(), 1);
    const QRect expected(qRound(page.left()) - 250, qRound(page.top()) - 200, 1500, 1200);
    QCOMPARE(overlay->geometry(), expected);
    QCOMPARE(overlay->scene()->sceneRect(), QRectF(0, 0, 1000, 800));
    // Scene (0, 0) lies on the page's corner.
    QCOMPARE(overlay->mapFromScene(QPointF(0, 0)), QPoint(250, 200));

    // Page 1 leaves the screen: each change moves the overlay up by its height.
    QScrollBar* vertical = view.verticalScrollBar();
    vertical->setValue(vertical->maximum());
    QTRY_VERIFY(!display->IsPageVisible(1));
    const int top = overlay->geometry().top();
    QVERIFY2(top < 0 && top <= expected.top() - 1200, qPrintable(QString::number(top)));
    QCOMPARE(overlay->scene()->sceneRect(), QRectF(0, 0, 1500, 1200));
    emit display->SignalVisiblePartsChanged();
    QCOMPARE(overlay->geometry().top(), top - 1200);

    // Back: the overlay snaps over the page where the page now lies.
    vertical->setValue(0);
    QTRY_VERIFY(display->IsPageVisible(1));
    const QRectF again = display->GetPageViewportRect(1);
    QCOMPARE(overlay->geometry(), QRect(qRound(again.left()) - 250, qRound(again.top()) - 200, 1500, 1200));
    QCOMPARE(overlay->scene()->sceneRect(), QRectF(0, 0, 1000, 800));
}

void TestCommentOverlay::armingTable_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("kind");
    // -1 is the eraser.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("area highlight") << 1 << 3;
    QTest::newRow("ellipse") << 3 << 5;
    QTest::newRow("attachment") << 4 << 0;
    QTest::newRow("typewriter") << 7 << 0;
    QTest::newRow("highlight") << 8 << 0;
    QTest::newRow("pencil") << 9 << 12;
    QTest::newRow("line") << 10 << 1;
    QTest::newRow("arrow") << 11 << 2;
    QTest::newRow("polygon") << 13 << 7;
    QTest::newRow("polyline") << 16 << 7;
    QTest::newRow("rectangle") << 20 << 3;
    QTest::newRow("squiggly") << 21 << 0;
    QTest::newRow("stamp") << 22 << 0;
    QTest::newRow("strikeout") << 23 << 0;
    QTest::newRow("sticky note") << 24 << 0;
    QTest::newRow("underline") << 25 << 0;
    QTest::newRow("eraser") << -1 << 13;
}

// Each tool arms the item that draws its comment on a shown overlay, or none; the current tool is
// the tool (the eraser works on pencil comments).
void TestCommentOverlay::armingTable()
{
    QFETCH(int, tool);
    QFETCH(int, kind);
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    CommentModule& module = fixture.Module();
    // Whatever was armed before goes.
    fixture.View().SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
    if (tool == -1)
        fixture.View().StartEraser();
    else
        fixture.View().SetCommentTool(tool);
    QCOMPARE(module.GetCommentTool(), tool == -1 ? 9 : tool);
    QCOMPARE(CommentModule::ItemKindForTool(tool), kind);
    if (kind == 0) {
        QVERIFY(!module.GetItem());
        QVERIFY(module.GetOverlay()->isHidden());
        return;
    }
    QVERIFY(module.GetItem());
    QCOMPARE(module.GetItem()->type(), kind);
    QVERIFY(module.GetItem()->isCreating());
    QCOMPARE(module.GetItem()->scene(), module.GetOverlay()->scene());
    QVERIFY(module.GetOverlay()->isVisible());
    QCOMPARE(module.IsEraser(), tool == -1);
    if (kind == 7) {
        auto* polygon = qobject_cast<Graphics::GraphicsPolygonItem*>(module.GetItem());
        QCOMPARE(polygon->isConnect(), tool == PDFCORE_COMMENT_POLYGON);
    }
}

void TestCommentOverlay::toolCursors()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    CPdfWidget& view = fixture.View();
    CommentModule& module = fixture.Module();
    QWidget* viewport = view.viewport();

    view.SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
    QCOMPARE(module.GetItem()->cursor().shape(), Qt::CrossCursor);

    view.SetCommentTool(PDFCORE_COMMENT_PENCIL);
    const QCursor pencil = module.GetItem()->cursor();
    QCOMPARE(pencil.shape(), Qt::BitmapCursor);
    QVERIFY(!pencil.pixmap().isNull());
    QCOMPARE(pencil.hotSpot(), QPoint(0, 16));

    view.StartEraser();
    const QCursor eraser = module.GetItem()->cursor();
    QCOMPARE(eraser.pixmap().size(), QSize(24, 24));
    QCOMPARE(eraser.hotSpot(), QPoint(12, 12));
    const QImage circle = eraser.pixmap().toImage();
    QCOMPARE(qAlpha(circle.pixel(12, 12)), 0);       // hollow
    QCOMPARE(circle.pixelColor(12, 3).value(), 0);   // the black inner ring, radius 9
    QVERIFY(circle.pixelColor(12, 1).value() > 200); // the white outer ring, radius 11

    view.SetCommentTool(PDFCORE_COMMENT_STICKY_NOTE);
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    const QPixmap note = viewport->cursor().pixmap();
    QVERIFY(!note.isNull());
    QCOMPARE(viewport->cursor().hotSpot(), QPoint(note.width() / 2, note.height() / 2));

    view.SetCommentTool(PDFCORE_COMMENT_TYPEWRITER);
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);

    // A stamp picture of 200 x 100 gives a cursor of 100 x 50 held in its middle.
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = fixture.Dir() + QStringLiteral("/stamp.png");
    QVERIFY(picture.save(path));
    view.SetCommentTool(PDFCORE_COMMENT_STAMP);
    module.SetStampTool(path);
    QCOMPARE(module.GetCommentTool(), int(PDFCORE_COMMENT_STAMP));
    QCOMPARE(viewport->cursor().pixmap().size(), QSize(100, 50));
    QCOMPARE(viewport->cursor().hotSpot(), QPoint(50, 25));

    // No tool: no cursor of the view or the overlay is left set.
    view.SetCommentTool(0);
    QVERIFY(!viewport->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!module.GetOverlay()->testAttribute(Qt::WA_SetCursor));
    QVERIFY(module.GetOverlay()->isHidden());
    QVERIFY(!module.GetItem());
}

void TestCommentOverlay::selectedItemTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("movable");
    QTest::newRow("area highlight") << 1 << 4 << false;
    QTest::newRow("ellipse") << 3 << 5 << true;
    QTest::newRow("attachment") << 4 << 4 << true;
    QTest::newRow("typewriter") << 7 << 14 << true;
    QTest::newRow("highlight") << 8 << 4 << false;
    QTest::newRow("pencil") << 9 << 3 << true;
    QTest::newRow("line") << 10 << 1 << true;
    QTest::newRow("arrow shows a line") << 11 << 1 << true;
    QTest::newRow("polygon") << 13 << 7 << true;
    QTest::newRow("polyline") << 16 << 7 << true;
    QTest::newRow("rectangle") << 20 << 3 << true;
    QTest::newRow("squiggly") << 21 << 4 << false;
    QTest::newRow("stamp") << 22 << 3 << true;
    QTest::newRow("strikeout") << 23 << 4 << false;
    QTest::newRow("sticky note") << 24 << 4 << true;
    QTest::newRow("underline") << 25 << 4 << false;
}

// The selected comment shows as an item of its kind, selected, on the shown overlay, at the
// comment's place; reselecting it changes nothing and says nothing.
void TestCommentOverlay::selectedItemTable()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(bool, movable);
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    if (type == PDFCORE_COMMENT_FILE_ATTACHMENT) {
        QFile file(fixture.Dir() + QStringLiteral("/notes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("attached") == 8);
    }
    PdfDocument& doc = fixture.Document();
    const QRectF where(100, 120, 120, 60);
    const PDFCORE_OBJECT_ID id =
        type == PDFCORE_COMMENT_FILE_ATTACHMENT
            ? CommentTest::AddAttachment(doc, 0, where.topLeft(), fixture.Dir() + "/notes.txt")
            : CommentTest::AddComment(doc, 0, type, where);
    QVERIFY(id.num > 0);
    CommentModule& module = fixture.Module();
    QSignalSpy manage(&module, &CommentModule::SignalManageComment);
    QCOMPARE(module.SelectComment(1, id, false), type);
    QCOMPARE(manage.count(), 1);
    Graphics::BasicGraphicsItem* item = module.GetItem();
    QVERIFY(item);
    QCOMPARE(item->type(), kind);
    QCOMPARE(item->isItemMovable(), movable);
    QVERIFY(item->isSelected());
    QVERIFY(module.GetOverlay()->isVisible());
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(doc.GetCommentInfo(0, id, &info));
    const QRectF scene = fixture.Core().GetDisplayModule()->PageRectToScene(1, CommentTest::RectOf(info));
    if (kind == 3 || kind == 4 || kind == 5) {
        const QRectF shown = static_cast<Graphics::GraphicsRectItem*>(item)->rect();
        QVERIFY2(qAbs(shown.left() - scene.left()) < 0.01 && qAbs(shown.width() - scene.width()) < 0.01,
                 qPrintable(QStringLiteral("%1 %2").arg(shown.left()).arg(shown.width())));
    } else if (kind == 14) {
        const QRectF shown = static_cast<Graphics::GraphicsRectItem*>(item)->rect();
        QCOMPARE(shown, scene.adjusted(-4, -4, 4, 4));
    } else {
        QVERIFY(!item->polygon().isEmpty());
        QVERIFY(scene.adjusted(-1, -1, 1, 1).contains(item->polygon().boundingRect()));
    }

    QSignalSpy toolbar(&module, &CommentModule::SignalPopupCommentToolbar);
    QSignalSpy hide(&module, &CommentModule::SignalHideTypewriterProperty);
    QCOMPARE(module.SelectComment(1, id, false), type);
    QCOMPARE(manage.count(), 1);
    QCOMPARE(toolbar.count(), 0);
    QCOMPARE(hide.count(), 0);
    QCOMPARE(module.GetItem(), item);

    // Clearing: no item, hidden toolbars, nothing selected.
    QCOMPARE(module.SelectComment(0, PDFCORE_OBJECT_ID{}, false), 0);
    QVERIFY(!module.GetItem());
    QVERIFY(module.GetOverlay()->isHidden());
    QVERIFY(!module.HasSelectedComment());
    QCOMPARE(toolbar.count(), 1);
    QCOMPARE(toolbar.first().first().toBool(), false);
    QCOMPARE(hide.count(), 1);
}

// The overlay lets the mouse through to the view until the pointer is over the item; when the item
// reports the pointer left it, the view has the mouse again.
void TestCommentOverlay::overlayTakesTheMouseOverTheItem()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    const PDFCORE_OBJECT_ID id =
        CommentTest::AddComment(fixture.Document(), 0, 20, QRectF(100, 100, 100, 80));
    CommentModule& module = fixture.Module();
    DisplayModule* display = fixture.Core().GetDisplayModule();
    QVERIFY(module.SelectComment(1, id, false) != 0);
    Graphics::ImageView* overlay = module.GetOverlay();
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QPointF outside = display->PageRectToViewport(1, QRectF(400, 500, 1, 1)).topLeft();
    module.MouseMove(int(outside.x()), int(outside.y()));
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QPointF inside = display->PageRectToViewport(1, QRectF(150, 140, 1, 1)).topLeft();
    module.MouseMove(int(inside.x()), int(inside.y()));
    QVERIFY(!overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    emit module.GetItem()->mouseHoverLeave();
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestCommentOverlay::polygonBeingDrawnKeepsItsPage()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(2, QSizeF(300, 200)));
    CPdfWidget& view = fixture.View();
    view.SetZoom(100);
    DisplayModule* display = fixture.Core().GetDisplayModule();
    QVERIFY(display->IsPageVisible(1) && display->IsPageVisible(2));
    CommentModule& module = fixture.Module();
    view.SetCommentTool(PDFCORE_COMMENT_POLYGON);
    const QPointF onFirst = display->GetPageViewportRect(1).center();
    const QPointF onSecond = display->GetPageViewportRect(2).center();
    module.MouseMove(int(onFirst.x()), int(onFirst.y()));
    QCOMPARE(module.GetDrawingPage(), 1);
    // An empty polygon still follows the pointer.
    module.MouseMove(int(onSecond.x()), int(onSecond.y()));
    QCOMPARE(module.GetDrawingPage(), 2);
    module.MouseMove(int(onFirst.x()), int(onFirst.y()));
    module.GetItem()->setPolygon(QPolygonF(QVector<QPointF>{QPointF(10, 10), QPointF(40, 30)}));
    module.MouseMove(int(onSecond.x()), int(onSecond.y()));
    QCOMPARE(module.GetDrawingPage(), 1);
    QCOMPARE(module.GetOverlay()->geometry().center(), display->GetPageViewportRect(1).toRect().center());
}

void TestCommentOverlay::removingTheItemParksTheOverlay()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    CommentModule& module = fixture.Module();
    fixture.View().SetCommentTool(PDFCORE_COMMENT_ELLIPSE);
    const QPointF onPage = fixture.Core().GetDisplayModule()->GetPageViewportRect(1).center();
    module.MouseMove(int(onPage.x()), int(onPage.y()));
    QVERIFY(module.GetDrawingPage() == 1 && module.GetItem());
    module.RemoveItem();
    QVERIFY(!module.GetItem());
    QCOMPARE(module.GetDrawingPage(), 0);
    QCOMPARE(module.GetOverlay()->geometry(), QRect(0, 0, 100, 100));
    QCOMPARE(module.GetOverlay()->scene()->sceneRect(), QRectF(0, 0, 100, 100));
    QVERIFY(module.GetOverlay()->isHidden());
    // A kind without an item removes the old one and makes none.
    fixture.View().SetCommentTool(PDFCORE_COMMENT_ELLIPSE);
    module.CreateItem(6);
    QVERIFY(!module.GetItem());
    QVERIFY(module.GetOverlay()->isHidden());
}

// Escape on a selected comment lets it go, toolbar and frame with it; Escape while a tool is
// armed asks the window to drop the tool, as Escape elsewhere in the window does.
void TestCommentOverlay::escapeOnTheItem()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    const PDFCORE_OBJECT_ID id =
        CommentTest::AddComment(fixture.Document(), 0, 20, QRectF(100, 100, 100, 80));
    CommentModule& module = fixture.Module();
    QSignalSpy toolbar(&module, &CommentModule::SignalPopupCommentToolbar);
    QSignalSpy reset(&module, &CommentModule::SignalResetCommentToolbar);
    // Keys reach the item only in the active window; the shown window becomes active a moment
    // after it is shown.
    fixture.View().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.View()));
    QVERIFY(module.SelectComment(1, id, false) != 0);
    QVERIFY(module.GetItem() && module.GetItem()->hasFocus());
    ViewDriver(module.GetOverlay()).key(Qt::Key_Escape);
    QVERIFY(!module.HasSelectedComment());
    QVERIFY(!module.GetItem());
    QVERIFY(module.GetOverlay()->isHidden());
    QVERIFY(!toolbar.isEmpty() && !toolbar.last().first().toBool());
    QCOMPARE(reset.count(), 0);
    QCOMPARE(CommentTest::Comments(fixture.Document(), 0).size(), 1);

    fixture.View().SetCommentTool(PDFCORE_COMMENT_ELLIPSE);
    const QPointF onPage = fixture.Core().GetDisplayModule()->GetPageViewportRect(1).center();
    module.MouseMove(int(onPage.x()), int(onPage.y()));
    QVERIFY(module.GetItem());
    module.GetItem()->setFocus();
    ViewDriver(module.GetOverlay()).key(Qt::Key_Escape);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(reset.first().first().toBool(), true);
}

KVTEST_MAIN(TestCommentOverlay)
#include "comment_overlay.moc"
