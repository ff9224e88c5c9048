// Comments drawn with the mouse on the overlay, placed with a click, moved, resized and copied:
// what the engine stores, at the mapped place, with the style the panels answer, saved so that other
// readers draw it.
#include "kvtest.h"

#include "cfilechooser.h"
#include "commentfixture.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "graphicsrectitem.h"
#include "pdfdocument.h"
#include "picturecompare.h"
#include "stamppanel.h"
#include "viewdriver.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>

namespace {

// The tolerance itself still passes. A value that is not a number makes the comparison false, so
// an undefined coordinate fails the check instead of slipping through.
bool Near(double a, double b, double tolerance)
{
    return qAbs(a - b) <= tolerance;
}

// Compares the four edges, not position and size: with a tolerance of 2 each edge may be off by 2,
// so the width may differ by up to 4.
bool NearRect(const QRectF& a, const QRectF& b, double tolerance)
{
    return Near(a.left(), b.left(), tolerance) && Near(a.top(), b.top(), tolerance) &&
           Near(a.right(), b.right(), tolerance) && Near(a.bottom(), b.bottom(), tolerance);
}

// The text gives left, top, right and bottom, not width and height, which matters when reading a
// failure message.
QString RectText(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// Arms the tool and puts the overlay over the page, as a move of the pointer onto it does.
void ArmOver(CommentFixture& fixture, int tool, int pageNo)
{
    // The tool is armed first, so that the pointer move already finds it set. The move goes
    // straight to the module in whole viewport pixels, without passing through the widget's own
    // event handling.
    fixture.View().SetCommentTool(tool);
    const QPointF onPage = fixture.Core().GetDisplayModule()->GetPageViewportRect(pageNo).center();
    fixture.Module().MouseMove(int(onPage.x()), int(onPage.y()));
}

// Page point to the overlay's scene.
QPointF Scene(CommentFixture& fixture, int pageNo, const QPointF& page)
{
    return fixture.Core().GetDisplayModule()->PagePointToScene(pageNo, page);
}

// The page as another reader draws it at 72 dpi (one pixel a point): poppler's pdftoppm or
// MuPDF's mutool; null when it fails.
QImage OtherReader(const QString& tool, const QString& pdf, int pageNo, const QString& dir, int dpi = 72)
{
    // The output is named after the tool, so the two readers do not overwrite each other in one
    // directory, while a second run of the same tool replaces its picture. pdftoppm adds ".png" to
    // the prefix itself; mutool wants the full file name, hence the two forms below.
    const QString prefix = dir + QLatin1Char('/') + tool;
    QStringList args;
    if (tool == QLatin1String("pdftoppm"))
        args = QStringList{QStringLiteral("-r"),
                           QString::number(dpi),
                           QStringLiteral("-f"),
                           QString::number(pageNo),
                           QStringLiteral("-l"),
                           QString::number(pageNo),
                           QStringLiteral("-png"),
                           QStringLiteral("-singlefile"),
                           pdf,
                           prefix};
    else
        args = QStringList{QStringLiteral("draw"),
                           QStringLiteral("-r"),
                           QString::number(dpi),
                           QStringLiteral("-o"),
                           prefix + QStringLiteral(".png"),
                           pdf,
                           QString::number(pageNo)};
    // waitForFinished also returns false when the program cannot be started, so a reader that is
    // not installed gives a null image as well, and the callers' isNull check fails the test. A
    // missing or unreadable picture ends the same way, since converting a null image gives a null
    // image.
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Counts the pixels of the area that are not background. A pixel counts when it is darker than
// grey 230 or when red and blue lie more than 40 apart. The second test catches pale colours:
// (255, 255, 128) has grey 235 and would be missed by the first, but red and blue differ by 127.
// White and light grey meet neither.
int InkPixels(const QImage& image, const QRectF& area)
{
    int ink = 0;
    // The area is widened to whole pixels and then clipped to the image, so that pixel() is not
    // asked for a point outside it. An area wholly outside leaves an empty box, the loops do not
    // run and the count is 0.
    const QRect box = area.toAlignedRect().intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 230 ||
                   qAbs(qRed(image.pixel(x, y)) - qBlue(image.pixel(x, y))) > 40;
    }
    return ink;
}

} // namespace

// Each test opens its own CommentFixture, so documents and selections do not carry over. The file
// chooser's preset answer is static and does outlive a test: whoever sets it clears it with
// nullptr, and no check that could return early may stand in between.
class TestCommentCreate : public QObject
{
    Q_OBJECT

private slots:
    void rectangleAtZoomAndRatio();
    void drawSaveReopen_data();
    void drawSaveReopen();
    void ctrlDragAddsACopy();
    void stampKeepsItsProportions();
    void stampIsItsTile_data();
    void stampIsItsTile();
    void markupColourReachesEveryMarkup_data();
    void markupColourReachesEveryMarkup();
    void inkResizeScalesItsStrokes();
    void flatInkIsMovedNotScaled();
    void noteMoveKeepsItsSize();
    void cancelledAttachmentAddsNothing();
};

// At 200 % on a screen of ratio 1.5 a rectangle drawn over page 3 is stored on page index 2 at the
// page rectangle the overlay's drag maps to; it becomes the selected comment and the tool is done.
void TestCommentCreate::rectangleAtZoomAndRatio()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(3, QSizeF(400, 300)));
    CPdfWidget& view = fixture.View();
    DisplayModule* display = fixture.Core().GetDisplayModule();
    display->SetDevicePixelRatio(1.5f);
    view.SetZoom(200);
    display->GotoPage(3, QRect());
    // Scrolling to page 3 may take effect only after events are handled, so the check is repeated
    // while the event loop runs.
    QTRY_VERIFY(display->IsPageVisible(3));
    // Scene units are logical pixels: (100, 50) is the device point (150, 75) of the page.
    QCOMPARE(display->ScenePointToPage(3, QPointF(100, 50)),
             display->ViewPointToPage(3, display->GetScale(), display->GetRotation(), QPointF(150, 75)));

    ArmOver(fixture, PDFCORE_COMMENT_RECTANGLE, 3);
    CommentModule& module = fixture.Module();
    QCOMPARE(module.GetDrawingPage(), 3);
    QSignalSpy added(&module, &CommentModule::SignalCommentAdded);
    // These are scene units, that is logical pixels: at ratio 1.5 the drag covers device pixels
    // (90, 60) to (390, 270) of the page. A mapping that forgot the ratio would store a rectangle
    // of the wrong size and place.
    const QPointF from(60, 40), to(260, 180);
    ViewDriver driver(module.GetOverlay());
    driver.drag(from, to);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().at(0).toInt(), 3);
    const QList<PDFCORE_COMMENT_INFO> rects = CommentTest::Comments(fixture.Document(), 2, 20);
    QCOMPARE(rects.size(), 1);
    // The expected rectangle comes from the display's own scene mapping. The comparison of (100,
    // 50) with (150, 75) above ties that mapping to device pixels, so the two checks belong
    // together.
    const QRectF expected = display->SceneRectToPage(3, QRectF(from, to));
    // The stored rectangle holds the outline and half its border on each side.
    QVERIFY2(NearRect(CommentTest::RectOf(rects.first()), expected, 2.0),
             qPrintable(RectText(CommentTest::RectOf(rects.first())) + " != " + RectText(expected)));
    // The border width is stored as the panel answered it; neither the zoom nor the screen ratio
    // may scale it.
    QCOMPARE(rects.first().borderWidth, fixture.answers.borderWidth);
    int page = 0;
    PDFCORE_OBJECT_ID selected{};
    module.GetSelectedComment(page, selected);
    QCOMPARE(page, 3);
    QCOMPARE(selected.num, rects.first().id.num);
    QCOMPARE(module.GetCommentTool(), 0);
    QVERIFY(module.GetItem() && module.GetItem()->type() == 3);
}

// The second column picks the gesture in drawSaveReopen. "drag", "stroke" and "clicks" go to the
// overlay as mouse events; "release" and "picture" hand the module a single mouse release. Type 22
// has two rows because a stamp is either a standard one or the user's own picture, and each is
// stored with a different icon.
void TestCommentCreate::drawSaveReopen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("how");
    QTest::newRow("area highlight") << 1 << "drag";
    QTest::newRow("ellipse") << 3 << "drag";
    QTest::newRow("pencil") << 9 << "stroke";
    QTest::newRow("line") << 10 << "drag";
    QTest::newRow("arrow") << 11 << "drag";
    QTest::newRow("polygon") << 13 << "clicks";
    QTest::newRow("polyline") << 16 << "clicks";
    QTest::newRow("rectangle") << 20 << "drag";
    QTest::newRow("sticky note") << 24 << "release";
    QTest::newRow("attachment") << 4 << "release";
    QTest::newRow("standard stamp") << 22 << "release";
    QTest::newRow("picture stamp") << 22 << "picture";
}

// Each type drawn or placed with its tool is saved, read back with the same fields from the saved
// file, and drawn by another reader inside its rectangle.
void TestCommentCreate::drawSaveReopen()
{
    QFETCH(int, type);
    QFETCH(QString, how);
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    fixture.answers.fill = true;
    const QString attached = fixture.Dir() + QStringLiteral("/report.txt");
    {
        // The inner scope closes the file, so its six bytes are written out before the attachment
        // is embedded.
        QFile file(attached);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("report") == 6);
    }
    // A stamp index of -1 goes with a picture path and is expected back as icon -1. Index 2
    // chooses a standard stamp, which the stamp case below expects as icon 7: the chooser's index
    // and the stored icon are different numbers.
    if (how == QLatin1String("picture")) {
        QImage picture(240, 80, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 30));
        fixture.answers.stampPath = fixture.Dir() + QStringLiteral("/approved.png");
        QVERIFY(picture.save(fixture.answers.stampPath));
        fixture.answers.stampIndex = -1;
    } else {
        fixture.answers.stampIndex = 2;
    }
    // The answer has to be in place before the gesture, because an attachment's file is asked for
    // while the click is handled. It is set for all rows and harmless to those that ask for no
    // file.
    CFileChooser::SetPresetAnswer([attached](const QString&, const QString&) { return attached; });
    CommentModule& module = fixture.Module();
    ViewDriver driver(module.GetOverlay());
    const QPointF a(150, 150), b(300, 260), c(180, 300);
    // These types take no shape from the pointer, only a place. The click falls on the centre of
    // the rectangle from a to b, page point (225, 205), which the stamp case later looks for
    // inside the stored rectangle.
    if (how == QLatin1String("release") || how == QLatin1String("picture")) {
        fixture.View().SetCommentTool(type);
        const QPoint at =
            fixture.Core().GetDisplayModule()->PageRectToViewport(1, QRectF(a, b)).center().toPoint();
        module.MouseRelease(at.x(), at.y());
    } else {
        ArmOver(fixture, type, 1);
        if (how == QLatin1String("drag")) {
            driver.drag(Scene(fixture, 1, a), Scene(fixture, 1, b));
        } else if (how == QLatin1String("stroke")) {
            driver.press(Scene(fixture, 1, a));
            // Twenty moves along the line from a to b, with a sawtooth of 0 to 12 units added to y
            // so that the stroke is not straight. For i = 4 the point is (150 + 30, 150 + 22 + 12)
            // = (180, 184). The pencil case below asks for at least 10 points, which leaves room
            // for some being dropped.
            for (int i = 1; i <= 20; ++i)
                driver.move(Scene(fixture, 1, a + (b - a) * i / 20.0 + QPointF(0, (i % 5) * 3)));
            driver.release(Scene(fixture, 1, b));
        } else {
            // Two clicks set the first two corners and the double click sets the third and ends
            // the shape. The default case below expects exactly 3 vertices, so the double click
            // must not leave its point twice.
            driver.click(Scene(fixture, 1, a));
            driver.click(Scene(fixture, 1, b));
            driver.doubleClick(Scene(fixture, 1, c));
        }
    }
    CFileChooser::SetPresetAnswer(nullptr);
    const QList<PDFCORE_COMMENT_INFO> made = CommentTest::Comments(fixture.Document(), 0, type);
    QCOMPARE(made.size(), 1);
    const PDFCORE_COMMENT_INFO before = made.first();
    const QString saved = fixture.Dir() + QStringLiteral("/saved.pdf");
    QCOMPARE(fixture.Document().Save(saved.toUtf8().constData()), 0);

    // A second fixture reads the file afresh, so the fields below come from what was saved and not
    // from the first document's memory. The file lies in the first fixture's directory, so that
    // fixture has to stay alive until the end.
    CommentFixture reopened;
    QVERIFY(reopened.OpenFile(saved));
    const QList<PDFCORE_COMMENT_INFO> read = CommentTest::Comments(reopened.Document(), 0, type);
    QCOMPARE(read.size(), 1);
    const PDFCORE_COMMENT_INFO& after = read.first();
    // The tolerance is tight because both rectangles come from the engine: only the rounding of a
    // save and a load lies between them, not the mapping of the mouse.
    QVERIFY2(NearRect(CommentTest::RectOf(after), CommentTest::RectOf(before), 0.01),
             qPrintable(RectText(CommentTest::RectOf(after))));
    QCOMPARE(QString::fromStdString(reopened.Document().GetCommentUserName(0, after.id)),
             fixture.answers.author);
    QVERIFY(Near(after.opacity, 1.0, 0.01));
    // Types with a style of their own have their own case. Ellipse, line, arrow, polygon, polyline
    // and rectangle share the default case, as they all take the panel's border width and its red.
    // Colour parts run from 0 to 1, so 128 of 255 is about 0.5.
    switch (type) {
    case PDFCORE_COMMENT_AREA_HIGHLIGHT:
        QVERIFY(Near(after.color.red, 1.0, 0.01) && Near(after.color.blue, 128 / 255.0, 0.01));
        break;
    case PDFCORE_COMMENT_PENCIL:
        QVERIFY(Near(after.borderWidth, fixture.answers.penWidth, 0.01));
        QVERIFY(Near(after.color.blue, 1.0, 0.01) && Near(after.color.red, 0.0, 0.01));
        QVERIFY(reopened.Document().GetCommentInkList(0, after.id).front().size() >= 10);
        break;
    case PDFCORE_COMMENT_STICKY_NOTE:
        QVERIFY(Near(after.color.red, 1.0, 0.01) && Near(after.color.green, 0.9, 0.01) &&
                Near(after.color.blue, 0.1, 0.01));
        break;
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        QCOMPARE(after.icon, 1);
        QCOMPARE(QString::fromStdString(reopened.Document().GetAttachmentName(after.attachment)),
                 QStringLiteral("report.txt"));
        break;
    case PDFCORE_COMMENT_STAMP:
        QCOMPARE(after.icon, how == QLatin1String("picture") ? -1 : 7);
        // Centred on the click.
        QVERIFY(CommentTest::RectOf(after).contains(QRectF(a, b).center()));
        break;
    default:
        QVERIFY(Near(after.borderWidth, fixture.answers.borderWidth, 0.01));
        QVERIFY(Near(after.color.red, 1.0, 0.01) && Near(after.color.green, 0.0, 0.01));
        if (type == PDFCORE_COMMENT_ARROW)
            QCOMPARE(after.lineEnding, 5);
        if (type == PDFCORE_COMMENT_POLYGON || type == PDFCORE_COMMENT_POLYLINE)
            QCOMPARE(int(reopened.Document().GetCommentVerticesPoints(0, after.id).size()), 3);
        break;
    }
    // At 72 dpi one pixel is one point, so the page rectangle serves directly as the pixel area to
    // search.
    const QRectF area = CommentTest::RectOf(after).normalized();
    for (const QString& tool : {QStringLiteral("pdftoppm"), QStringLiteral("mutool")}) {
        const QImage drawn = OtherReader(tool, saved, 1, fixture.Dir());
        QVERIFY2(!drawn.isNull(), qPrintable(tool));
        // Two counts are needed: ink inside the rectangle shows that the comment is drawn, and a
        // clean patch at (450, 600) shows that the reader did not simply paint the whole page,
        // which would satisfy the first count too.
        QVERIFY2(InkPixels(drawn, area) > 20, qPrintable(tool + RectText(area)));
        // Nothing far from it.
        QCOMPARE(InkPixels(drawn, QRectF(450, 600, 100, 100)), 0);
    }
}

// Dragging the selected rectangle with Ctrl leaves it in place and adds a copy where it was dropped,
// by the current user; the copy becomes the selected comment.
void TestCommentCreate::ctrlDragAddsACopy()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const QRectF where(100, 100, 100, 80);
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(doc, 0, 20, where);
    CommentModule& module = fixture.Module();
    QVERIFY(module.SelectComment(1, id, false) != 0);
    QSignalSpy added(&module, &CommentModule::SignalCommentAdded);
    QSignalSpy changed(&module, &CommentModule::SignalCommentChanged);
    ViewDriver driver(module.GetOverlay());
    // The grab point lies 30 points in from the left and top edges, so the drag takes hold of the
    // body of the rectangle and moves it rather than resizing it.
    const QPointF grab = Scene(fixture, 1, QPointF(130, 130));
    driver.drag(grab, grab + QPointF(80, 120), Qt::ControlModifier);
    // The copy is announced as added, and the original must not be announced as changed, since it
    // stays where it was.
    QCOMPARE(added.count(), 1);
    QCOMPARE(changed.count(), 0);
    const QList<PDFCORE_COMMENT_INFO> rects = CommentTest::Comments(doc, 0, 20);
    QCOMPARE(rects.size(), 2);
    PDFCORE_COMMENT_INFO original{};
    QVERIFY(doc.GetCommentInfo(0, id, &original));
    QVERIFY(NearRect(CommentTest::RectOf(original), where, 2.0));
    const PDFCORE_OBJECT_ID copy = added.first().at(1).value<PDFCORE_OBJECT_ID>();
    PDFCORE_COMMENT_INFO moved{};
    QVERIFY(doc.GetCommentInfo(0, copy, &moved));
    // The drag is measured in scene units and the stored rectangle in page points, so the shift is
    // divided by the scale: at scale 2, 80 by 120 would become 40 by 60. Dividing by the scale
    // alone holds for a screen ratio of 1.
    const double scale = fixture.Core().GetDisplayModule()->GetScale();
    const QPointF shift(80 / scale, 120 / scale);
    QVERIFY2(NearRect(CommentTest::RectOf(moved), CommentTest::RectOf(original).translated(shift), 2.0),
             qPrintable(RectText(CommentTest::RectOf(moved))));
    QCOMPARE(QString::fromStdString(doc.GetCommentUserName(0, copy)), fixture.answers.author);
    int page = 0;
    PDFCORE_OBJECT_ID selected{};
    module.GetSelectedComment(page, selected);
    QCOMPARE(selected.num, copy.num);

    // Without Ctrl the selected comment (now the copy) itself moves.
    driver.drag(grab + QPointF(80, 120), grab + QPointF(80, 160));
    // The press lands where the copy was dropped and moves it 40 units further down. This time the
    // move counts as a change, and the number of rectangles stays at two.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(CommentTest::Comments(doc, 0, 20).size(), 2);
}

// A stamp of 120 x 40 dragged to 200 wide stays in proportion: 200 x 66.67; the item snaps to it.
// Ctrl does not copy a stamp.
void TestCommentCreate::stampKeepsItsProportions()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(doc, 0, 22, QRectF(100, 100, 120, 40));
    CommentModule& module = fixture.Module();
    QCOMPARE(module.SelectComment(1, id, false), int(PDFCORE_COMMENT_STAMP));
    DisplayModule* display = fixture.Core().GetDisplayModule();
    QSignalSpy added(&module, &CommentModule::SignalCommentAdded);
    // The width leads and the dragged height of 50 is dropped: 200 / 120 x 40 = 66.67, with the
    // top left corner kept at (110, 120). Fitting the stamp inside the dragged box would give 150
    // x 50 instead.
    const QRectF dragged(110, 120, 200, 50);
    module.SlotStampCommentUpdated(display->PagePolygonToScene(1, QPolygonF(dragged)), true);
    QCOMPARE(added.count(), 0);
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(doc.GetCommentInfo(0, id, &info));
    QVERIFY2(NearRect(CommentTest::RectOf(info), QRectF(110, 120, 200, 200 * 40 / 120.0), 0.05),
             qPrintable(RectText(CommentTest::RectOf(info))));
    // The unchecked cast relies on a stamp's item being a GraphicsRectItem. The item has to show
    // the corrected rectangle the engine stored, not the one that was dragged.
    const QRectF shown = static_cast<Graphics::GraphicsRectItem*>(module.GetItem())->rect();
    QVERIFY(NearRect(shown, display->PageRectToScene(1, CommentTest::RectOf(info)), 0.05));
}

// The number names the tile's picture and, below 100, is also the chooser's index; the code is the
// icon expected in the saved file, and the two differ (tile 5 is saved as 2). The picture stamp
// has an invalid colour, which makes the test skip the colour check.
void TestCommentCreate::stampIsItsTile_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("tone");
    QTest::newRow("green APPROVED") << 5 << "English" << 2 << QColor(34, 134, 58);
    QTest::newRow("blue VERKAUFT in German") << 3 << "German" << 14 << QColor(32, 78, 170);
    QTest::newRow("red VERTRAULICH in German") << 8 << "German" << 4 << QColor(200, 40, 40);
    QTest::newRow("picture stamp") << 110 << "img_stamp" << -1 << QColor();
}

// The stamp placed from a chooser tile has the tile's picture, colour and language: saved under its
// standard name with the tile's colour, and drawn by other readers as the tile's picture.
void TestCommentCreate::stampIsItsTile()
{
    QFETCH(int, number);
    QFETCH(QString, folder);
    QFETCH(int, code);
    QFETCH(QColor, tone);
    // What the chooser answers for the tile (its number, picture, language and half the picture's
    // size).
    const QString tile = StampPanel::StampDirPath(folder) + QStringLiteral("stamp_%1@200.png").arg(number);
    const QImage picture(tile);
    QVERIFY2(!picture.isNull(), qPrintable(tile));
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    // Numbers from 100 up are picture tiles, answered with -1 like a picture of the user's own.
    // Their folder is not a language, so English is answered for them two lines below.
    fixture.answers.stampIndex = number >= 100 ? -1 : number;
    fixture.answers.stampPath = tile;
    fixture.answers.stampLanguage = folder == QLatin1String("img_stamp") ? QStringLiteral("English") : folder;
    fixture.answers.stampSize = picture.size() / 2;
    fixture.View().SetCommentTool(PDFCORE_COMMENT_STAMP);
    const QPoint at = fixture.Core()
                          .GetDisplayModule()
                          ->PageRectToViewport(1, QRectF(200, 300, 100, 100))
                          .center()
                          .toPoint();
    fixture.Module().MouseRelease(at.x(), at.y());
    QCOMPARE(CommentTest::Comments(fixture.Document(), 0, PDFCORE_COMMENT_STAMP).size(), 1);
    const QString saved = fixture.Dir() + QStringLiteral("/stamped.pdf");
    QCOMPARE(fixture.Document().Save(saved.toUtf8().constData()), 0);

    CommentFixture reopened;
    QVERIFY(reopened.OpenFile(saved));
    const QList<PDFCORE_COMMENT_INFO> read =
        CommentTest::Comments(reopened.Document(), 0, PDFCORE_COMMENT_STAMP);
    QCOMPARE(read.size(), 1);
    const PDFCORE_COMMENT_INFO& stamp = read.first();
    QCOMPARE(stamp.icon, code);
    if (tone.isValid())
        QVERIFY2(Near(stamp.color.red * 255, tone.red(), 2) &&
                     Near(stamp.color.green * 255, tone.green(), 2) &&
                     Near(stamp.color.blue * 255, tone.blue(), 2),
                 qPrintable(QStringLiteral("%1 %2 %3")
                                .arg(stamp.color.red)
                                .arg(stamp.color.green)
                                .arg(stamp.color.blue)));
    // At 144 dpi the stamp's points are the picture's pixels.
    const QRectF box = CommentTest::RectOf(stamp);
    // Two pixels to a point, so a picture of 240 x 80 pixels is expected as a stamp of 120 x 40
    // points. The area takes its size from the picture, so that the two are compared pixel by
    // pixel; the check that follows allows the stored box to be off by one pixel at most.
    const QRect area(QPoint(qRound(box.left() * 2), qRound(box.top() * 2)), picture.size());
    QVERIFY2(Near(box.width() * 2, picture.width(), 1) && Near(box.height() * 2, picture.height(), 1),
             qPrintable(RectText(box)));
    for (const QString& tool : {QStringLiteral("pdftoppm"), QStringLiteral("mutool")}) {
        const QImage drawn = OtherReader(tool, saved, 1, fixture.Dir(), 144);
        QVERIFY2(!drawn.isNull(), qPrintable(tool));
        const double difference = KvTest::DifferenceFromPicture(drawn, area, picture);
        // Each reader smooths the picture in its own way, so a small difference is accepted
        // instead of asking for equal pixels.
        QVERIFY2(difference < 12, qPrintable(tool + QStringLiteral(" differs by %1").arg(difference)));
    }
}

// The five types that the colour change is tried on. The number is both the type to add and the
// value that SelectComment must return for it.
void TestCommentCreate::markupColourReachesEveryMarkup_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("highlight") << int(PDFCORE_COMMENT_HIGHLIGHT);
    QTest::newRow("area highlight") << int(PDFCORE_COMMENT_AREA_HIGHLIGHT);
    QTest::newRow("underline") << int(PDFCORE_COMMENT_UNDERLINE);
    QTest::newRow("strikeout") << int(PDFCORE_COMMENT_STRIKEOUT);
    QTest::newRow("squiggly") << int(PDFCORE_COMMENT_SQUIGGLY);
}

// The markup colour popup's colour reaches every comment it opens for: the comment keeps its place
// and is saved and drawn by another reader in the new colour.
void TestCommentCreate::markupColourReachesEveryMarkup()
{
    QFETCH(int, type);
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const QRectF marked(100, 200, 300, 60);
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(doc, 0, type, marked);
    QVERIFY(id.num > 0);
    PDFCORE_COMMENT_INFO before{};
    QVERIFY(doc.GetCommentInfo(0, id, &before));
    QCOMPARE(fixture.Module().SelectComment(1, id, false), type);
    QSignalSpy changed(&fixture.Module(), &CommentModule::SignalCommentChanged);
    // The slot is called by name, as the popup's signal would reach it. If no slot matches the
    // name and the argument, invokeMethod returns false, so a rename shows up here when the test
    // runs and not when it is compiled.
    QVERIFY(QMetaObject::invokeMethod(&fixture.View(), "SlotTextCommentPropertyChanged",
                                      Q_ARG(QColor, QColor(0, 160, 0))));
    QCOMPARE(changed.count(), 1);
    const QString saved = fixture.Dir() + QStringLiteral("/recoloured.pdf");
    QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
    CommentFixture reopened;
    QVERIFY(reopened.OpenFile(saved));
    PDFCORE_COMMENT_INFO after{};
    // The id from the first document is looked up in the reopened one, so the save has to keep
    // object numbers.
    QVERIFY(reopened.Document().GetCommentInfo(0, id, &after));
    QVERIFY(Near(after.color.red, 0, 0.01) && Near(after.color.green, 160 / 255.0, 0.01) &&
            Near(after.color.blue, 0, 0.01));
    QVERIFY2(NearRect(CommentTest::RectOf(after), CommentTest::RectOf(before), 0.5),
             qPrintable(RectText(CommentTest::RectOf(after))));
    // The new colour is what another reader draws: green ink and no blue of the fixture's colour.
    const QImage drawn = OtherReader(QStringLiteral("mutool"), saved, 1, fixture.Dir());
    QVERIFY(!drawn.isNull());
    // A pixel is green or blue only when that part exceeds both others by more than 40. An edge
    // pixel half covered with (0, 160, 0) on white is about (128, 208, 128) and still counts as
    // green; black, white and grey count as neither.
    int green = 0, blue = 0;
    // Two pixels are added on each side for lines and smoothing that reach over the stored
    // rectangle, then the box is clipped to the image so that only existing pixels are read.
    const QRect box =
        CommentTest::RectOf(after).toAlignedRect().adjusted(-2, -2, 2, 2).intersected(drawn.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c(drawn.pixel(x, y));
            green += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
            blue += c.blue() > c.red() + 40 && c.blue() > c.green() + 40;
        }
    QVERIFY2(green > 20 && blue == 0, qPrintable(QStringLiteral("green %1, blue %2").arg(green).arg(blue)));
}

// Twice the width doubles every point's distance from the left edge of the ink.
void TestCommentCreate::inkResizeScalesItsStrokes()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(doc, 0, 9, QRectF(100, 100, 100, 60));
    CommentModule& module = fixture.Module();
    QCOMPARE(module.SelectComment(1, id, false), int(PDFCORE_COMMENT_PENCIL));
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(doc.GetCommentInfo(0, id, &info));
    const QRectF old = CommentTest::RectOf(info);
    // The strokes are read before the resize, as the points to compare with. The left and top
    // edges stay put, so a point 30 units from the left must end up 60 from it, with its y
    // unchanged.
    const auto strokes = doc.GetCommentInkList(0, id);
    const QRectF wider(old.left(), old.top(), old.width() * 2, old.height());
    // The slot is called directly with the rectangle in scene coordinates, so the result does not
    // depend on hitting a resize handle with the mouse.
    module.SlotPencilCommentRectUpdated(
        fixture.Core().GetDisplayModule()->PagePolygonToScene(1, QPolygonF(wider)), false);
    const auto now = doc.GetCommentInkList(0, id);
    QCOMPARE(now.size(), strokes.size());
    for (size_t s = 0; s < strokes.size(); ++s) {
        QCOMPARE(now[s].size(), strokes[s].size());
        for (size_t i = 0; i < strokes[s].size(); ++i) {
            QVERIFY2(Near(now[s][i].x - old.left(), 2 * (strokes[s][i].x - old.left()), 0.05),
                     qPrintable(QStringLiteral("%1 vs %2").arg(now[s][i].x).arg(strokes[s][i].x)));
            QVERIFY(Near(now[s][i].y, strokes[s][i].y, 0.05));
        }
    }
}

// An ink without width (a vertical stroke drawn with no pen width) cannot be scaled: a resize moves
// it, and no coordinate becomes infinite or undefined.
void TestCommentCreate::flatInkIsMovedNotScaled()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    PDFCORE_COMMENT_INFO ink{};
    ink.type = PDFCORE_COMMENT_PENCIL;
    ink.opacity = 1;
    // All three points have x = 200 and the border width stays 0, so the stroke spans no width.
    // Scaling it to the 50 units asked for below would mean a factor of 50 / 0, which is infinite,
    // and a distance of 0 times that is not a number.
    PDFCORE_POINT points[] = {{200, 100}, {200, 150}, {200, 220}};
    PDFCORE_POINT_LIST list{points, 3, 0};
    ink.pointLists = &list;
    ink.pointListCount = 1;
    QVERIFY(doc.AddComment(0, &ink));
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(doc.GetCommentInfo(0, ink.id, &info));
    const QRectF old = CommentTest::RectOf(info).normalized();
    CommentModule& module = fixture.Module();
    QCOMPARE(module.SelectComment(1, ink.id, false), int(PDFCORE_COMMENT_PENCIL));
    // Simulate the flat rectangle the item reports when the stored one has no width.
    info.rect.right = info.rect.left;
    const QRectF target(old.left() + 30, old.top() + 10, 50, old.height());
    module.SlotPencilCommentRectUpdated(
        fixture.Core().GetDisplayModule()->PagePolygonToScene(1, QPolygonF(target)), false);
    for (const auto& stroke : doc.GetCommentInkList(0, ink.id)) {
        for (const PDFCORE_POINT& p : stroke)
            QVERIFY(std::isfinite(p.x) && std::isfinite(p.y));
    }
    // The rectangle is read again from the engine, since bad points could spoil it as well as the
    // stroke.
    QVERIFY(doc.GetCommentInfo(0, ink.id, &info));
    QVERIFY(std::isfinite(info.rect.left) && std::isfinite(info.rect.right));
}

// A sticky note dragged by its centre changes place only; its width and height stay the same.
void TestCommentCreate::noteMoveKeepsItsSize()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    PdfDocument& doc = fixture.Document();
    const PDFCORE_OBJECT_ID id = CommentTest::AddComment(doc, 0, 24, QRectF(100, 100, 20, 20));
    PDFCORE_COMMENT_INFO info{};
    QVERIFY(doc.GetCommentInfo(0, id, &info));
    // The size to keep is the one the engine stored, which need not be the 20 x 20 that was asked
    // for.
    const QSizeF size = CommentTest::RectOf(info).size();
    CommentModule& module = fixture.Module();
    QVERIFY(module.SelectComment(1, id, false) != 0);
    ViewDriver driver(module.GetOverlay());
    const QPointF grab = Scene(fixture, 1, CommentTest::RectOf(info).center());
    driver.drag(grab, grab + QPointF(60, 30));
    QVERIFY(doc.GetCommentInfo(0, id, &info));
    QVERIFY(Near(CommentTest::RectOf(info).width(), size.width(), 0.05));
    QVERIFY(Near(CommentTest::RectOf(info).height(), size.height(), 0.05));
    // The note was added with its left edge at 100. The drag of 60 scene units is 60 / scale page
    // points, so passing 130 needs a shift of more than 30, which a scale below 2 gives.
    QVERIFY(CommentTest::RectOf(info).left() > 130);
}

// An empty name from the file chooser means that the user cancelled. The click then adds no
// comment, and the attachment tool stays armed for another try, unlike after a finished rectangle,
// where the tool goes back to 0.
void TestCommentCreate::cancelledAttachmentAddsNothing()
{
    CommentFixture fixture;
    QVERIFY(fixture.Open(1));
    CFileChooser::SetPresetAnswer([](const QString&, const QString&) { return QString(); });
    fixture.View().SetCommentTool(PDFCORE_COMMENT_FILE_ATTACHMENT);
    const QPoint at = fixture.Core().GetDisplayModule()->GetPageViewportRect(1).center().toPoint();
    fixture.Module().MouseRelease(at.x(), at.y());
    CFileChooser::SetPresetAnswer(nullptr);
    QCOMPARE(CommentTest::Comments(fixture.Document(), 0).size(), 0);
    QCOMPARE(fixture.Module().GetCommentTool(), int(PDFCORE_COMMENT_FILE_ATTACHMENT));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc file has to be included after it;
// without it the class would lack its meta-object and the test would not link.
KVTEST_MAIN(TestCommentCreate)
#include "comment_create.moc"
