// What readers see of comments: the engine's own render with comments shown and hidden, the
// colours a saved page shows, and the subtypes another PDF tool lists; and of links: their borders.

#include "annotfixture.h"
#include "kvtest.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>

using namespace AnnotFixture;

namespace {

// At scale 1 a page point is one pixel, so the tests read page coordinates straight as pixel
// positions. The literal sample points further down, and the comparison with a 72 dpi poppler
// image, hold only while this stays 1.
constexpr float kScale = 1.f;

// Truncates the corners to whole pixels and then widens the rectangle by grow on each side. QRect
// built from two points includes both of them: left 100 and right 300 with grow 2 cover columns 98
// to 302.
QRect PixelRect(const PDFCORE_RECT& r, int grow)
{
    return QRect(QPoint(int(r.left * kScale) - grow, int(r.top * kScale) - grow),
                 QPoint(int(r.right * kScale) + grow, int(r.bottom * kScale) + grow));
}

// Compares channel by channel and ignores alpha. The default tolerance of 8 takes up rounding;
// callers pass more where a line may be blended with the page behind it.
bool Close(QRgb pixel, int r, int g, int b, int tolerance = 8)
{
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}

// How many pixels of a row (dy 0) or column (dx 0) of the image, from a point on, are blue.
int BluePixels(const QImage& image, QPoint from, QPoint step, int count)
{
    // With tolerance 60 a pixel counts when red and green are at most 60 and blue is at least 195,
    // so a half-covered one such as (128, 128, 255) does not. The point is a copy that moves one
    // step per sample; the caller must keep all count positions inside the image.
    int blue = 0;
    for (int n = 0; n < count; ++n, from += step)
        blue += Close(image.pixel(from), 0, 0, 255, 60) ? 1 : 0;
    return blue;
}

// Page 1 as poppler's pdftoppm draws it at 72 dpi (a pixel a point); null when it fails.
QImage PopplerRender(const QString& pdf, const QString& prefix)
{
    QProcess process;
    // With -singlefile pdftoppm writes exactly prefix.png, with no page number added, which is the
    // name read back below. The prefix must therefore come without an extension.
    process.start(QStringLiteral("pdftoppm"),
                  {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, prefix});
    // This also covers a pdftoppm that is not installed: a process that never started makes
    // waitForFinished return false.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class EngineAnnotRenderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hiddenCommentsDifferOnlyWhereTheyAre();
    void savedPageShowsTheColours_data();
    void savedPageShowsTheColours();
    void otherToolListsTheSubtypes();
    void turnedPageKeepsShownCoordinates();
    void linkBordersShowAsSaved_data();
    void linkBordersShowAsSaved();

private:
    // Shared by all tests and removed with its contents when the test object goes, so each test
    // saves under a file name of its own.
    QTemporaryDir m_dir;
    // Path of the small file written in initTestCase; MakeComment is given it whatever the comment
    // type.
    QString m_attachment;
};

void EngineAnnotRenderTest::initTestCase()
{
    // When a check fails here, Qt Test runs none of the test functions, so they can rely on the
    // folder, the engine and the attachment.
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    m_attachment = m_dir.filePath("data.bin");
    QFile file(m_attachment);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The buffered bytes reach the disk when file is destroyed at the end of this function, before
    // any test reads them. otherToolListsTheSubtypes looks for this same text in the saved PDF.
    file.write("0123456789");
}

void EngineAnnotRenderTest::hiddenCommentsDifferOnlyWhereTheyAre()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    const int kinds[] = {PDFCORE_COMMENT_RECTANGLE, PDFCORE_COMMENT_STICKY_NOTE, PDFCORE_COMMENT_PENCIL,
                         PDFCORE_COMMENT_AREA_HIGHLIGHT, PDFCORE_COMMENT_STAMP};
    std::vector<PDFCORE_RECT> rects;
    // The 5 is the length of kinds and has to change with it.
    for (int n = 0; n < 5; ++n) {
        auto comment = MakeComment(kinds[n], Cell(n * 3), m_attachment);
        QVERIFY(doc->AddComment(0, &comment->info));
        PDFCORE_COMMENT_INFO info{};
        // The rectangle is asked back from the engine, so the drawn pixels are measured against
        // what it reports and not against the cell the comment was made from.
        QVERIFY(doc->GetCommentInfo(0, comment->info.id, &info));
        rects.push_back(info.rect);
    }
    QVERIFY(doc->IsCommentsVisible());
    const QImage shown = Render(*doc, 0, kScale);
    doc->ShowComments(false);
    QVERIFY(!doc->IsCommentsVisible());
    const QImage hidden = Render(*doc, 0, kScale);
    doc->ShowComments(true);
    // The sizes must match before the loops below, which read both images at the same coordinates.
    QVERIFY(!shown.isNull() && shown.size() == hidden.size());
    // Hiding must leave no trace: with comments shown again, the page is pixel for pixel the first
    // image.
    QCOMPARE(Render(*doc, 0, kScale), shown);

    std::vector<int> changedInside(rects.size(), 0);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == hidden.pixel(x, y))
                continue;
            bool inside = false;
            for (size_t k = 0; k < rects.size(); ++k) {
                // Two pixels of margin let antialiased edges spill over the reported rectangle. A
                // pixel inside two grown rectangles counts for both.
                if (PixelRect(rects[k], 2).contains(x, y)) {
                    inside = true;
                    ++changedInside[k];
                }
            }
            QVERIFY2(inside,
                     qPrintable(QString("pixel (%1, %2) changed outside every comment").arg(x).arg(y)));
        }
    }
    // The loop above would also pass if nothing were drawn at all, since no pixel would differ.
    // More than 20 changed pixels per comment show that each one really appears.
    for (size_t k = 0; k < rects.size(); ++k)
        QVERIFY2(changedInside[k] > 20, qPrintable(QString("comment %1 is not drawn").arg(kinds[k])));
}

void EngineAnnotRenderTest::savedPageShowsTheColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("filled rectangle") << int(PDFCORE_COMMENT_RECTANGLE) << QColor(255, 0, 0);
    QTest::newRow("area highlight") << int(PDFCORE_COMMENT_AREA_HIGHLIGHT) << QColor(255, 255, 0);
    // The centre stays white because the ellipse is expected to paint only its outline; the test
    // checks that outline separately.
    QTest::newRow("half-transparent blue ellipse on white")
        << int(PDFCORE_COMMENT_ELLIPSE) << QColor(255, 255, 255);
}

void EngineAnnotRenderTest::savedPageShowsTheColours()
{
    QFETCH(int, type);
    QFETCH(QColor, expected);
    auto doc = NewDocument();
    QVERIFY(doc);
    auto comment = MakeComment(type, Cell(5), m_attachment);
    QVERIFY(doc->AddComment(0, &comment->info));
    auto reloaded = SaveAndReload(*doc, m_dir.filePath(QString("colour_%1.pdf").arg(type)));
    QVERIFY(reloaded);
    const auto list = reloaded->GetCommentInfoList(0);
    // A failed QCOMPARE returns from the test, so list[0] below is read only when the comment
    // survived the save.
    QCOMPARE(int(list.size()), 1);
    const QImage page = Render(*reloaded, 0, kScale);
    QVERIFY(!page.isNull());
    const QPoint centre = PixelRect(list[0].rect, 0).center();
    const QRgb pixel = page.pixel(centre);
    QVERIFY2(Close(pixel, expected.red(), expected.green(), expected.blue()),
             qPrintable(QString("centre is %1").arg(QColor(pixel).name())));
    if (type == PDFCORE_COMMENT_ELLIPSE) {
        // The outline, half blue over white, on the left edge at mid-height.
        const PDFCORE_RECT r = list[0].rect;
        // Half-opaque blue over white gives red and green 0.5 * 0 + 0.5 * 255, about 128, and
        // leaves blue at 255. A missing outline (255, 255, 255) and a fully opaque one (0, 0, 255)
        // both fall outside the tolerance of 24.
        const QRgb edge = page.pixel(int(r.left + 1), centre.y());
        QVERIFY2(Close(edge, 128, 128, 255, 24), qPrintable(QColor(edge).name()));
    }
}

void EngineAnnotRenderTest::otherToolListsTheSubtypes()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    const auto types = SupportedTypes();
    for (size_t n = 0; n < types.size(); ++n) {
        auto comment = MakeComment(types[n], Cell(int(n)), m_attachment);
        QVERIFY(doc->AddComment(0, &comment->info));
    }
    const QString path = m_dir.filePath("subtypes.pdf");
    QCOMPARE(doc->Save(path.toUtf8().constData()), 0);

    // Looked up only after the save, so saving every type is checked even where the tool is
    // missing and the rest is skipped.
    const QString mutool = QStandardPaths::findExecutable("mutool");
    if (mutool.isEmpty())
        QSKIP("mutool is not installed");
    QProcess show;
    // mutool counts pages from 1, the engine from 0: this is the page the comments were added to.
    show.start(mutool, {"show", path, "pages/1/Annots/*/Subtype"});
    QVERIFY(show.waitForFinished(5000));
    QCOMPARE(show.exitCode(), 0);
    // A multiset ignores the order but keeps duplicates. /Highlight and /Line are each expected
    // twice, and a plain set would not notice one of the two getting lost.
    std::multiset<QString> listed;
    for (const QByteArray& line : show.readAllStandardOutput().split('\n')) {
        const QString name = QString::fromLatin1(line.trimmed());
        // Popup annotations belong to other annotations and are no comments of their own, so they
        // stay out of the comparison.
        if (!name.isEmpty() && name != "/Popup")
            listed.insert(name);
    }
    const std::multiset<QString> expected = {"/Highlight", "/Circle",    "/FileAttachment", "/FreeText",
                                             "/Highlight", "/Ink",       "/Line",           "/Line",
                                             "/Polygon",   "/PolyLine",  "/Square",         "/Squiggly",
                                             "/Stamp",     "/StrikeOut", "/Text",           "/Underline"};
    QCOMPARE(listed, expected);

    // Every comment carries an appearance stream of its own, so readers that only draw
    // appearances show it as the engine does.
    QProcess appearances;
    appearances.start(mutool, {"show", path, "pages/1/Annots/*/AP/N/BBox"});
    QVERIFY(appearances.waitForFinished(5000));
    int boxes = 0;
    // A box prints as an array, so only lines that open with a bracket count; an annotation
    // without an appearance adds nothing.
    for (const QByteArray& line : appearances.readAllStandardOutput().split('\n'))
        boxes += line.trimmed().startsWith('[') ? 1 : 0;
    QCOMPARE(boxes, int(types.size()));

    // The file-attachment comment carries the file's bytes.
    QProcess embedded;
    // With -b mutool prints the stream's data alone, without the object around it.
    embedded.start(mutool, {"show", "-b", path, "pages/1/Annots/*/FS/EF/F"});
    QVERIFY(embedded.waitForFinished(5000));
    QVERIFY(embedded.readAllStandardOutput().contains("0123456789"));
}

void EngineAnnotRenderTest::turnedPageKeepsShownCoordinates()
{
    auto doc = NewDocument();
    QVERIFY(doc);
    PdfPageRange range{};
    range.all = 1;
    // One quarter turn makes the 595 x 842 page 842 wide and 595 high.
    QVERIFY(doc->IncreasePageRotateInRange(range, 1));
    QCOMPARE(doc->GetPageSize(0).width, 842.f);

    // Page coordinates are those of the page as shown: x beyond the unturned width is on the page.
    Comment box;
    box.info.type = PDFCORE_COMMENT_RECTANGLE;
    box.info.opacity = 1.f;
    box.info.borderWidth = 1.f;
    box.info.hasFill = 1;
    box.info.color = box.info.fillColor = {1.f, 0.f, 0.f};
    box.lists = {{{600, 100}, {700, 100}, {700, 200}, {600, 200}}};
    box.Bind();
    QVERIFY(doc->AddComment(0, &box.info));
    auto note = MakeComment(PDFCORE_COMMENT_STICKY_NOTE, QRectF(750, 400, 50, 50), m_attachment);
    QVERIFY(doc->AddComment(0, &note->info));

    auto reloaded = SaveAndReload(*doc, m_dir.filePath("turned.pdf"));
    QVERIFY(reloaded);
    const auto list = reloaded->GetCommentInfoList(0);
    QCOMPARE(int(list.size()), 2);
    // The comments are expected back in the order they were added, the box first and the note
    // second.
    QCOMPARE(list[0].rect.left, 600.f);
    QCOMPARE(list[0].rect.bottom, 200.f);
    QCOMPARE(list[1].rect.left, 750.f);
    QCOMPARE(list[1].rect.top, 400.f);
    const QImage page = Render(*reloaded, 0, kScale);
    QCOMPARE(page.size(), QSize(842, 595));
    // The middle of the box, which spans 600 to 700 across and 100 to 200 down.
    QVERIFY(Close(page.pixel(650, 150), 255, 0, 0));
    // The point (150, 150), at the box's height but far to its left, must have stayed white: the
    // red belongs to the box and not to the whole page.
    QVERIFY(Close(page.pixel(150, 650 - 500), 255, 255, 255));
    // Eight points in from the note's top left corner. Any colour but white will do, since only
    // the icon's place matters here.
    QVERIFY(!Close(page.pixel(758, 408), 255, 255, 255));
}

// A link the link dialog saves with a visible border shows it, in its colour and style, in the
// engine's render as in poppler's render of the saved file; an invisible one (width 0) shows none.
// Sampled a point inside each edge of the 200 x 60 link, where the 3-point line lies both as the
// engine draws it (inside the rectangle) and as poppler does (across the rectangle's edge).
void EngineAnnotRenderTest::linkBordersShowAsSaved_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("top"); // blue share of the top edge: "all", "part", "none"
    QTest::addColumn<bool>("sides");  // the left and right edges
    QTest::addColumn<bool>("bottom");
    QTest::newRow("visible, solid") << 3.f << 0 << "all" << true << true;
    QTest::newRow("visible, dashed") << 3.f << 2 << "part" << true << true;
    QTest::newRow("visible, underline") << 3.f << 4 << "none" << false << true;
    QTest::newRow("invisible") << 0.f << 0 << "none" << false << false;
}

void EngineAnnotRenderTest::linkBordersShowAsSaved()
{
    QFETCH(float, width);
    QFETCH(int, style);
    QFETCH(QString, top);
    QFETCH(bool, sides);
    QFETCH(bool, bottom);
    auto doc = NewDocument();
    QVERIFY(doc);
    PdfActionPtr action(CreateAction(18));
    QVERIFY(SetActionUrl(action.get(), "https://example.org/"));
    PDFCORE_LINK_INFO link{};
    link.rect = {100, 100, 300, 160};
    link.borderWidth = width;
    link.borderStyle = style;
    // Ten points on and ten off: the 180 samples along the top edge span nine such periods, so
    // about 90 of them are blue, the middle of the range that "part" accepts.
    link.dash[0] = link.dash[1] = 10;
    link.color = {0.f, 0.f, 1.f};
    QVERIFY(doc->AddLink(0, link, action.get()).num > 0);
    const QString path = m_dir.filePath(QStringLiteral("link_%1.pdf").arg(QTest::currentDataTag()));
    auto reloaded = SaveAndReload(*doc, path);
    QVERIFY(reloaded);
    // Comments hidden or not, a link is no comment.
    reloaded->ShowComments(false);
    const QImage poppler =
        PopplerRender(path, m_dir.filePath(QStringLiteral("poppler_%1").arg(QTest::currentDataTag())));
    QVERIFY(!poppler.isNull());
    // The same link three ways: from the document still in memory with comments shown, from the
    // saved file with comments hidden, and from poppler.
    const std::pair<const char*, QImage> renders[] = {{"engine", Render(*doc, 0, kScale)},
                                                      {"engine, saved", Render(*reloaded, 0, kScale)},
                                                      {"pdftoppm", poppler}};
    for (const auto& [reader, page] : renders) {
        QVERIFY2(!page.isNull(), reader);
        // The samples run from x 110 to 289, ten points short of each corner, so the side lines
        // never count towards the top edge. The other three edges are sampled the same way.
        const int topBlue = BluePixels(page, QPoint(110, 101), QPoint(1, 0), 180);
        const int leftBlue = BluePixels(page, QPoint(101, 110), QPoint(0, 1), 40);
        const int rightBlue = BluePixels(page, QPoint(299, 110), QPoint(0, 1), 40);
        const int bottomBlue = BluePixels(page, QPoint(110, 159), QPoint(1, 0), 180);
        // Built before the checks so that a failure of any of them names the renderer and gives
        // all four counts.
        const QString seen = QStringLiteral("%1: top %2, left %3, right %4, bottom %5")
                                 .arg(QLatin1String(reader))
                                 .arg(topBlue)
                                 .arg(leftBlue)
                                 .arg(rightBlue)
                                 .arg(bottomBlue);
        if (top == QLatin1String("all"))
            QVERIFY2(topBlue == 180, qPrintable(seen));
        else if (top == QLatin1String("part"))
            QVERIFY2(topBlue > 50 && topBlue < 130, qPrintable(seen));
        else
            QVERIFY2(topBlue == 0, qPrintable(seen));
        // One threshold serves both styles: of 40 samples a solid side gives about 40 and a dashed
        // one about 20. Where no sides are expected, the sum must be exactly zero.
        QVERIFY2(sides ? leftBlue > 8 && rightBlue > 8 : leftBlue + rightBlue == 0, qPrintable(seen));
        // More than 50 of 180 likewise admits solid and dashed lines; only the top edge tells the
        // two apart.
        QVERIFY2(bottom ? bottomBlue > 50 : bottomBlue == 0, qPrintable(seen));
        // Nothing inside the link.
        QVERIFY2(Close(page.pixel(200, 130), 255, 255, 255), qPrintable(seen));
    }
}

KVTEST_MAIN(EngineAnnotRenderTest)
#include "engine_annot_render.moc"
