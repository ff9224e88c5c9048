// Images in page content: every edit changes the render only where the image was and goes,
// reads back as set, survives save and reload, and undoes to the exact page.

#include "annotfixture.h"
#include "contentfixture.h"
#include "kvtest.h"
#include "pdffixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

using namespace ContentFixture;

namespace {

// One value per edit that editChangesOnlyTheImage can apply. The order carries no meaning: test
// rows store a value as int, and the test casts it back before its switch, so a new edit needs a
// case there and, if it rearranges the picture, a map in QuarterMap.
enum class Op
{
    Move,
    Resize,
    Rotate90,
    Rotate270,
    FlipH,
    FlipV,
    Opacity,
    ReplaceBitmap,
    ReplaceFile,
    Delete,
    AddBitmap,
    AddFile
};

// Which quarter of the old image each quarter of the new one shows; null: not checked.
const int* QuarterMap(Op op)
{
    // Quarters count row by row: 0 top left, 1 top right, 2 bottom left, 3 bottom right. A turn to
    // the right brings the old bottom left corner to the top left, so rot90 starts with 2, and the
    // old top left goes to the top right, so its second entry is 0.
    static const int same[] = {0, 1, 2, 3}, rot90[] = {2, 0, 3, 1}, rot270[] = {1, 3, 0, 2},
                     flipH[] = {1, 0, 3, 2}, flipV[] = {2, 3, 0, 1};
    switch (op) {
    case Op::Move:
    case Op::Resize:
        return same;
    case Op::Rotate90:
        return rot90;
    case Op::Rotate270:
        return rot270;
    case Op::FlipH:
        return flipH;
    case Op::FlipV:
        return flipV;
    // Edits that change, remove or add the picture itself have no old quarter to compare with. The
    // caller takes null as a sign to skip the comparison.
    default:
        return nullptr;
    }
}

// Narrows the edges from double to float. The values are edges, not a position and a size, so the
// right and bottom sides are passed as they stand.
PDFCORE_RECT ToEngine(const QRectF& r)
{
    return PDFCORE_RECT{float(r.left()), float(r.top()), float(r.right()), float(r.bottom())};
}

// Builds the rectangle from two corners, because the four-number QRectF constructor would take
// right and bottom as width and height.
QRectF FromEngine(const PDFCORE_RECT& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// Compares the four edges one by one. Rectangles that went to the engine and back have passed
// through float, so exact equality would be too strict.
bool SameRect(const QRectF& a, const QRectF& b, double tolerance = 0.05)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

QString Describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// Converts to RGBA8888 first so that the byte order in memory matches the format named to the
// engine, whatever format the image came in. The stride is taken from the converted image, not
// from the source.
PdfBitmapPtr BitmapOf(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return PdfBitmapPtr(PDFCORE_CreateBitmapFromData(rgba.width(), rgba.height(), PDFCORE_BITMAP_RGBA,
                                                     rgba.constBits(), rgba.bytesPerLine()));
}

// Im1 shows red, green, blue and yellow, while the replacement picture uses cyan, black, orange
// and magenta. The two sets share no colour, so a quarter that still shows the old picture cannot
// pass as replaced.
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
           kYellow = qRgb(255, 255, 0), kMagenta = qRgb(255, 0, 255), kCyan = qRgb(0, 255, 255),
           kBlack = qRgb(0, 0, 0), kOrange = qRgb(255, 128, 0);

} // namespace

// Qt Test runs initTestCase once and then each slot, calling a slot once per row of its _data
// partner. The tests share only the files made at the start. Each one loads its own document, so
// edits and undo steps do not carry over from one test to the next.
class EngineImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editChangesOnlyTheImage_data();
    void editChangesOnlyTheImage();
    void cropKeepsThePartInside_data();
    void cropKeepsThePartInside();
    void cropWithNothingToCutIsRefused();
    void croppedStencilKeepsItsFillColour();
    void imageNoLongerDrawnLeavesTheFile_data();
    void imageNoLongerDrawnLeavesTheFile();
    void zOrderDecidesWhatIsOnTop();
    void imageReadsBack();
    void hitTestPrefersCommentsThenTopmostImage();
    void refusedInputChangesNothing_data();
    void refusedInputChangesNothing();
    void sharedContentStaysWithOtherPages();
    void realPageKeepsItsText();
    void addOnPagesWithoutContent_data();
    void addOnPagesWithoutContent();

private:
    std::unique_ptr<PdfDocument> Open();
    QString Copy(const char* name);

    // Holds the fixture, the replacement picture and every saved copy. The folder and its contents
    // are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_fixture;
    QString m_png;
};

// Prepares what the other tests read. If a check fails here, Qt Test does not run the remaining
// slots, so they can rely on the engine being started and both files being present.
void EngineImagesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    m_fixture = m_dir.filePath("images.pdf");
    QVERIFY(WriteImageDocument(m_fixture));
    m_png = m_dir.filePath("replacement.png");
    QVERIFY(QuadrantImage(kCyan, kBlack, kOrange, kMagenta).save(m_png));
}

// Loads a fresh document from the shared fixture. LoadFile answers 0 on success; on any other
// answer the caller gets null, which each test checks before going on.
std::unique_ptr<PdfDocument> EngineImagesTest::Open()
{
    auto doc = std::make_unique<PdfDocument>(true);
    if (doc->LoadFile(m_fixture.toUtf8().constData(), "") != 0)
        return nullptr;
    return doc;
}

void EngineImagesTest::editChangesOnlyTheImage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("pick");
    // Carried as int because QFETCH needs a type known to Qt's meta-type system, which this local
    // enum is not registered with.
    QTest::addColumn<int>("op");
    QTest::addColumn<QRectF>("target"); // Move, Resize, Add: the rectangle asked for

    // Points that lie inside the image to be edited. Images are picked by position, so no row
    // depends on the ids the engine hands out.
    const QPointF plain(100, 240), turned(441, 478), inlineImage(330, 200), onRotated(350, 200),
        onOffset(175, 517);
    const QRectF none;
    QTest::newRow("move") << int(kPlainPage) << plain << int(Op::Move) << QRectF(350, 500, 200, 100);
    // Keeps the top left corner but turns a 200 by 100 box into 60 by 150, so width and height are
    // scaled by different factors.
    QTest::newRow("resize") << int(kPlainPage) << plain << int(Op::Resize) << QRectF(72, 192, 60, 150);
    QTest::newRow("rotate right") << int(kPlainPage) << plain << int(Op::Rotate90) << none;
    QTest::newRow("rotate left") << int(kPlainPage) << plain << int(Op::Rotate270) << none;
    QTest::newRow("flip horizontally") << int(kPlainPage) << plain << int(Op::FlipH) << none;
    QTest::newRow("flip vertically") << int(kPlainPage) << plain << int(Op::FlipV) << none;
    QTest::newRow("opacity") << int(kPlainPage) << plain << int(Op::Opacity) << none;
    QTest::newRow("replace from bitmap") << int(kPlainPage) << plain << int(Op::ReplaceBitmap) << none;
    QTest::newRow("replace from file") << int(kPlainPage) << plain << int(Op::ReplaceFile) << none;
    QTest::newRow("delete") << int(kPlainPage) << plain << int(Op::Delete) << none;
    QTest::newRow("add from bitmap") << int(kPlainPage) << QPointF() << int(Op::AddBitmap)
                                     << QRectF(400, 600, 100, 50);
    QTest::newRow("add from file") << int(kPlainPage) << QPointF() << int(Op::AddFile)
                                   << QRectF(60, 400, 80, 80);
    // An empty target tells the test to work out the goal from the image's own box, since the box
    // of a turned image depends on its angle.
    QTest::newRow("move turned image") << int(kPlainPage) << turned << int(Op::Move) << QRectF();
    QTest::newRow("rotate turned image") << int(kPlainPage) << turned << int(Op::Rotate90) << none;
    QTest::newRow("move inline image")
        << int(kPlainPage) << inlineImage << int(Op::Move) << QRectF(300, 600, 100, 100);
    QTest::newRow("opacity of inline image") << int(kPlainPage) << inlineImage << int(Op::Opacity) << none;
    QTest::newRow("delete inline image") << int(kPlainPage) << inlineImage << int(Op::Delete) << none;
    QTest::newRow("move on turned page")
        << int(kRotatedPage) << onRotated << int(Op::Move) << QRectF(450, 350, 100, 200);
    QTest::newRow("rotate on turned page") << int(kRotatedPage) << onRotated << int(Op::Rotate90) << none;
    QTest::newRow("flip on turned page") << int(kRotatedPage) << onRotated << int(Op::FlipH) << none;
    QTest::newRow("add on turned page")
        << int(kRotatedPage) << QPointF() << int(Op::AddBitmap) << QRectF(500, 100, 120, 60);
    QTest::newRow("move on offset page")
        << int(kOffsetPage) << onOffset << int(Op::Move) << QRectF(350, 100, 150, 150);
    QTest::newRow("rotate on offset page") << int(kOffsetPage) << onOffset << int(Op::Rotate90) << none;
    QTest::newRow("add on offset page")
        << int(kOffsetPage) << QPointF() << int(Op::AddFile) << QRectF(400, 600, 90, 45);
}

// Applies one edit and works out beside it the box the image should end up with. That expected box
// then drives the later checks: read back, render, save and reload, undo and redo. An empty box
// means no image is expected.
void EngineImagesTest::editChangesOnlyTheImage()
{
    QFETCH(int, page);
    QFETCH(QPointF, pick);
    QFETCH(int, op);
    QFETCH(QRectF, target);
    const Op what = Op(op);
    auto doc = Open();
    QVERIFY(doc);
    const QImage before = Render(*doc, page);
    const QVector<Glyph> glyphs = Glyphs(*doc, page);
    QVERIFY(!glyphs.isEmpty());

    const bool adds = what == Op::AddBitmap || what == Op::AddFile;
    // An added image has no id yet, so 0 stands in until the engine returns one. For the other
    // edits a pick that finds nothing ends the test here, before an edit could run on no image.
    int32_t id = adds ? 0 : ImageAt(*doc, page, pick);
    QVERIFY(adds || id > 0);
    const QRectF old = adds ? QRectF() : FromEngine(doc->GetImageRect(page, &id));
    // Shifts the image by its own box, 200 to the left and 150 down, so the size stays exactly as
    // it was and only the position is tested.
    if (what == Op::Move && target.isEmpty())
        target = old.translated(-200, 150);
    QRectF expected = old;
    const QImage picture = QuadrantImage(kCyan, kBlack, kOrange, kMagenta);
    bool ok = false;
    switch (what) {
    case Op::Move:
    case Op::Resize:
        ok = doc->SetImageRect(page, &id, ToEngine(target));
        expected = target;
        break;
    case Op::Rotate90:
    case Op::Rotate270:
        ok = doc->RotateImage(page, &id, what == Op::Rotate90 ? 90.f : 270.f);
        // A quarter turn swaps width and height around a fixed centre: a box of 200 by 100 becomes
        // 100 by 200. Moving the centre last puts the new box over the old one's middle.
        expected = QRectF(0, 0, old.height(), old.width());
        expected.moveCenter(old.center());
        break;
    case Op::FlipH:
    case Op::FlipV:
        ok = doc->FlipImage(page, &id, what == Op::FlipH, what == Op::FlipV);
        break;
    case Op::Opacity:
        ok = doc->SetImageOpacity(page, &id, 0.5f);
        break;
    case Op::ReplaceBitmap: {
        PdfBitmapPtr bitmap = BitmapOf(picture);
        ok = doc->ReplaceImage(page, &id, bitmap.get());
        break;
    }
    case Op::ReplaceFile:
        ok = doc->ReplaceImageFromFile(page, &id, m_png.toUtf8().constData());
        break;
    case Op::Delete:
        ok = doc->DeleteImage(page, &id);
        // Nothing may be left, so the expected box is empty. This also makes the check after
        // reloading skip its search for the image.
        expected = QRectF();
        break;
    case Op::AddBitmap: {
        PdfBitmapPtr bitmap = BitmapOf(picture);
        // The returned id replaces the 0 from above, so the checks below read the new image in the
        // same way as an edited one.
        id = doc->AddImage(page, bitmap.get(), ToEngine(target));
        ok = id > 0;
        expected = target;
        break;
    }
    case Op::AddFile:
        id = doc->AddImageFromFile(page, m_png.toUtf8().constData(), ToEngine(target));
        ok = id > 0;
        expected = target;
        break;
    }
    QVERIFY(ok);

    // The image reads back as set, under the same id.
    const QRectF now = FromEngine(doc->GetImageRect(page, &id));
    QVERIFY2(SameRect(now, expected, 0.05), qPrintable(Describe(now) + " instead of " + Describe(expected)));
    if (what == Op::Opacity)
        QCOMPARE(doc->GetImageOpacity(page, &id), 0.5f);

    // The render changes only where the image was and is now.
    const QImage after = Render(*doc, page);
    // Both boxes are allowed to change: the old one uncovers what lay beneath it, the new one
    // covers what is there. A pixel that differs anywhere else fails the test.
    const QString outside = DiffOutside(before, after, {old, expected});
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    // Without this check an edit that reports success but draws nothing new would pass, because an
    // unchanged page also has no difference outside the two boxes.
    QVERIFY(after != before);
    // The image picked at (441, 478) stands at 45 degrees, so the quarters of its upright box do
    // not match the quarters of its picture and are not compared.
    if (const int* map = QuarterMap(what); map && pick != QPointF(441, 478)) {
        for (int q = 0; q < 4; ++q)
            QVERIFY2(Near(QuarterColour(after, expected, q), QuarterColour(before, old, map[q])),
                     qPrintable(QStringLiteral("quarter %1").arg(q)));
    }
    // These edits bring in a known picture, so the colours are checked directly instead of against
    // the render from before.
    if (what == Op::ReplaceBitmap || what == Op::ReplaceFile || adds) {
        const QRgb colours[] = {kCyan, kBlack, kOrange, kMagenta};
        for (int q = 0; q < 4; ++q)
            QVERIFY(Near(QuarterColour(after, expected, q), colours[q]));
    }
    if (what == Op::Delete)
        QCOMPARE(ImageAt(*doc, page, pick), 0);
    // The glyphs were taken before the edit. Comparing positions finds text that shifted because
    // the rewritten page content left a different graphics state behind, even where the render
    // check allows changes.
    QVERIFY2(DiffGlyphs(glyphs, Glyphs(*doc, page), 0.05).isEmpty(), "the page's text moved");

    // Save and reload keep it.
    auto reloaded = AnnotFixture::SaveAndReload(
        *doc, m_dir.filePath(QStringLiteral("saved-%1.pdf").arg(QTest::currentDataTag())));
    QVERIFY(reloaded);
    // The comparison is exact, with no tolerance: writing the file and reading it again must not
    // alter one pixel of the edited page.
    QCOMPARE(Render(*reloaded, page), after);
    if (!expected.isEmpty()) {
        // The id is looked up again by position, since ids from the open document are not assumed
        // to hold in the reloaded one. The centre is used because it lies inside the image even
        // when it is turned.
        int32_t again = ImageAt(*reloaded, page, expected.center());
        QVERIFY(again > 0);
        QVERIFY(SameRect(FromEngine(reloaded->GetImageRect(page, &again)), expected, 0.05));
    }

    // Undo restores the page exactly; redo brings the edit back.
    QVERIFY(doc->Undo());
    QCOMPARE(Render(*doc, page), before);
    QVERIFY(doc->Redo());
    QCOMPARE(Render(*doc, page), after);
}

void EngineImagesTest::cropKeepsThePartInside_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("pick");
    // The crop as fractions of the image's box on screen: left, top, right, bottom.
    QTest::addColumn<QRectF>("keep");
    // Differs from keep only where the crop reaches past the image, as the part outside the box
    // has nothing to show.
    QTest::addColumn<QRectF>("expected"); // fractions of the box that remain shown

    const QPointF plain(100, 240), onRotated(350, 200), onOffset(175, 517);
    const QRectF leftHalf(QPointF(0, 0), QPointF(0.5, 1)), topLeft(QPointF(0, 0), QPointF(0.5, 0.5));
    QTest::newRow("left half") << int(kPlainPage) << plain << leftHalf << leftHalf;
    QTest::newRow("bottom half") << int(kPlainPage) << plain << QRectF(QPointF(0, 0.5), QPointF(1, 1))
                                 << QRectF(QPointF(0, 0.5), QPointF(1, 1));
    // For a box of 200 by 100 this asks for a crop of 300 by 150 that starts 200 left of and 100
    // above the image. Only the overlap of 100 by 50, the top left quarter, may remain.
    QTest::newRow("reaching past the image")
        << int(kPlainPage) << plain << QRectF(QPointF(-1, -1), QPointF(0.5, 0.5)) << topLeft;
    QTest::newRow("on a turned page") << int(kRotatedPage) << onRotated << leftHalf << leftHalf;
    QTest::newRow("on an offset page") << int(kOffsetPage) << onOffset << topLeft << topLeft;
}

void EngineImagesTest::cropKeepsThePartInside()
{
    QFETCH(int, page);
    QFETCH(QPointF, pick);
    QFETCH(QRectF, keep);
    QFETCH(QRectF, expected);
    auto doc = Open();
    QVERIFY(doc);
    int32_t id = ImageAt(*doc, page, pick);
    QVERIFY(id > 0);
    const QRectF old = FromEngine(doc->GetImageRect(page, &id));
    // Turns fractions of the box into page coordinates. In a box 200 wide, a right edge of 0.5
    // lies 100 from the box's left side. Fractions below 0 or above 1 give points outside the box.
    const auto within = [&old](const QRectF& f) {
        return QRectF(QPointF(old.left() + f.left() * old.width(), old.top() + f.top() * old.height()),
                      QPointF(old.left() + f.right() * old.width(), old.top() + f.bottom() * old.height()));
    };
    const QRectF crop = within(keep), shown = within(expected);
    const QImage before = Render(*doc, page);

    QVERIFY(doc->CropImage(page, &id, ToEngine(crop)));
    // The same id is used after the crop, so this also checks that a crop keeps the image's id.
    const QRectF now = FromEngine(doc->GetImageRect(page, &id));
    QVERIFY2(SameRect(now, shown, 0.05), qPrintable(Describe(now) + " instead of " + Describe(shown)));
    // The quarters compared below are those of the part that stays, taken at the same place in
    // both renders. A crop that squeezed the whole picture into the smaller box would have the
    // right rectangle but the wrong colours.
    const QImage after = Render(*doc, page);
    // What stays shows as before; nothing changes outside the old box.
    for (int q = 0; q < 4; ++q)
        QVERIFY2(Near(QuarterColour(after, shown, q), QuarterColour(before, shown, q)),
                 qPrintable(QStringLiteral("quarter %1").arg(q)));
    // The whole old box may change, not only the part that stays, because the cut area now shows
    // the page beneath it.
    QVERIFY2(DiffOutside(before, after, {old}).isEmpty(), "the crop changed the page outside the image");
    QVERIFY(after != before);

    // The row name becomes part of the file name with its spaces taken out, so "left half" is
    // saved as crop-lefthalf.pdf and rows do not overwrite each other's file.
    auto reloaded = AnnotFixture::SaveAndReload(
        *doc, m_dir.filePath(QStringLiteral("crop-%1.pdf").arg(QTest::currentDataTag()).remove(' ')));
    QVERIFY(reloaded);
    QCOMPARE(Render(*reloaded, page), after);

    // One undo step brings the whole image back exactly.
    QVERIFY(doc->Undo());
    QCOMPARE(Render(*doc, page), before);
    // Picked again by position, which shows that the restored image can also be hit at its old
    // place and is not merely drawn there.
    int32_t whole = ImageAt(*doc, page, pick);
    QVERIFY(SameRect(FromEngine(doc->GetImageRect(page, &whole)), old));
    QVERIFY(doc->Redo());
    QCOMPARE(Render(*doc, page), after);
}

// A crop that covers the whole image, misses it or leaves less than one pixel must return false
// and leave both the page and the undo history alone.
void EngineImagesTest::cropWithNothingToCutIsRefused()
{
    auto doc = Open();
    QVERIFY(doc);
    int32_t id = ImageAt(*doc, kPlainPage, QPointF(100, 240));
    const QImage before = Render(*doc, kPlainPage);
    const QRectF whole = PlainImageRect();
    // The picture has 2 by 2 pixels on a box of 200 by 100, so one pixel covers 100 by 50. The
    // last crop, 10 by 10, is well below that.
    const QRectF cases[] = {whole.adjusted(-10, -10, 10, 10), QRectF(400, 600, 50, 50),
                            QRectF(whole.left(), whole.top(), 10, 10)}; // less than a pixel of 2 x 2
    for (const QRectF& crop : cases)
        QVERIFY2(!doc->CropImage(kPlainPage, &id, ToEngine(crop)), qPrintable(Describe(crop)));
    int32_t missing = 9999;
    QVERIFY(!doc->CropImage(kPlainPage, &missing, ToEngine(whole)));
    QCOMPARE(Render(*doc, kPlainPage), before);
    // A refused call must not leave an undo step behind, or the user's next undo would appear to
    // do nothing.
    QVERIFY(!doc->CanUndo());
}

// A stencil mask paints the fill colour in force where it is drawn; cut, it must go on doing so
// rather than turn into a black picture.
void EngineImagesTest::croppedStencilKeepsItsFillColour()
{
    // A 4 x 2 mask that paints every pixel, drawn in red over (50, 50) - (250, 150).
    const QByteArray mask("\x00\x00", 2);
    // The page is 200 high and the mask spans 50 to 150 from the bottom, which is also 50 to 150
    // from the top. Points and rectangles below therefore need no flipping between PDF and page
    // coordinates.
    const QByteArray content = "q 1 0 0 rg 200 0 0 100 50 50 cm /M0 Do Q";
    // An object's number is its place in this list, counted from 1: the mask is the fifth entry,
    // so the page refers to it as 5 0 R. Inserting an entry means renumbering the references. Each
    // mask row of 4 bits fills a whole byte, which gives the length of 2 for two rows.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R"
        " /Resources << /XObject << /M0 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /XObject /Subtype /Image /Width 4 /Height 2 /ImageMask true /BitsPerComponent 1"
        " /Length 2 >>\nstream\n" +
            mask + "\nendstream"};
    const QString path = m_dir.filePath(QStringLiteral("stencil.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(PdfFixtures::AssemblePdf(objects)) > 0);
    // QFile buffers what is written. Closing it first makes sure the engine finds the complete
    // file on disk.
    file.close();
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    // Both points lie inside the mask, on either side of x = 150, where the crop will cut it.
    const QPointF kept(100, 100), cut(200, 100);
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    const QImage before = Render(doc, 0);
    // Both points must be red at first. Otherwise a mask that never painted would make the later
    // white check at the cut point pass without a crop.
    QVERIFY(Near(before.pixel(kept.toPoint()), red, 10) && Near(before.pixel(cut.toPoint()), red, 10));

    int32_t id = ImageAt(doc, 0, kept);
    QVERIFY(id > 0);
    QVERIFY(doc.CropImage(0, &id, ToEngine(QRectF(QPointF(50, 50), QPointF(150, 150)))));
    // Used for the edited and the reloaded document. A failed QVERIFY2 returns from this lambda
    // only: the test is marked as failed, but the lines after the call still run.
    const auto check = [&](PdfDocument& d, const char* when) {
        const QImage after = Render(d, 0);
        QVERIFY2(Near(after.pixel(kept.toPoint()), red, 10), when);
        QVERIFY2(Near(after.pixel(cut.toPoint()), white, 10), when);
    };
    check(doc, "after the crop");
    auto reloaded = AnnotFixture::SaveAndReload(doc, m_dir.filePath(QStringLiteral("stencil-cropped.pdf")));
    QVERIFY(reloaded);
    check(*reloaded, "after saving");
    QVERIFY(doc.Undo());
    QCOMPARE(Render(doc, 0), before);
}

// The image an edit takes away must not stay in the page's resources, where every saved copy
// would still carry it, unless something else still draws it.
void EngineImagesTest::imageNoLongerDrawnLeavesTheFile_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QPointF>("pick");
    QTest::addColumn<QByteArray>("tag"); // the /Name of the picked draw's image
    // True when another draw still needs the original picture, so the saved file must keep it.
    QTest::addColumn<bool>("stays");

    // Points count from the top of a page 300 high, while the content below counts from the
    // bottom. A is drawn from 20 to 120 up, which is 180 to 280 down, so (70, 230) is its centre.
    // The first C spans 50 to 150 down and is hit at (70, 100).
    const QPointF onlyHere(70, 230), alsoOnPage2(200, 230), drawnTwice(70, 100);
    QTest::newRow("crop, drawn only here") << "crop" << onlyHere << QByteArray("OrigA") << false;
    QTest::newRow("crop, drawn on another page") << "crop" << alsoOnPage2 << QByteArray("OrigB") << true;
    QTest::newRow("crop, drawn again on the page") << "crop" << drawnTwice << QByteArray("OrigC") << true;
    QTest::newRow("replace") << "replace" << onlyHere << QByteArray("OrigA") << false;
    QTest::newRow("delete") << "delete" << onlyHere << QByteArray("OrigA") << false;
    QTest::newRow("delete, drawn again on the page") << "delete" << drawnTwice << QByteArray("OrigC") << true;
}

void EngineImagesTest::imageNoLongerDrawnLeavesTheFile()
{
    QFETCH(QString, edit);
    QFETCH(QPointF, pick);
    QFETCH(QByteArray, tag);
    QFETCH(bool, stays);
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mutool.isEmpty())
        QSKIP("mutool is not installed");

    // Page 1 draws A, B and C twice; page 2 draws B with its own resources.
    const QByteArray first = "q 100 0 0 100 20 20 cm /A Do Q q 100 0 0 100 150 20 cm /B Do Q "
                             "q 100 0 0 100 20 150 cm /C Do Q q 100 0 0 100 150 150 cm /C Do Q";
    const QByteArray second = "q 100 0 0 100 20 20 cm /B Do Q";
    // Takes /Length from the data itself, so the content can be edited without a count to keep in
    // step.
    const auto stream = [](const QByteArray& dict, const QByteArray& data) {
        return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
               "\nendstream";
    };
    // The tag sits in the image's own dictionary, so it can be found in a saved file whatever name
    // the page's resources use. The pixel data must be 12 bytes, 2 by 2 with three colour bytes
    // each, and free of zero bytes, because QByteArray finds its length by the terminating zero.
    const auto image = [&](const char* name, const QByteArray& pixels) {
        return stream("/Type /XObject /Subtype /Image /Name /" + QByteArray(name) +
                          " /Width 2 /Height 2 /ColorSpace /DeviceRGB /BitsPerComponent 8",
                      pixels);
    };
    // Numbered by position like any object list here: the two pages come third and fourth, their
    // contents fifth and sixth, and the images A, B and C are 7, 8 and 9. B is one object that
    // both pages refer to.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 5 0 R"
        " /Resources << /XObject << /A 7 0 R /B 8 0 R /C 9 0 R >> >> >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 6 0 R"
        " /Resources << /XObject << /B 8 0 R >> >> >>",
        stream("", first),
        stream("", second),
        image("OrigA", QByteArray("\xc8\x20\x20\x20\xc8\x20\x20\x20\xc8\xc8\xc8\x20")),
        image("OrigB", QByteArray("\x20\xc8\x20\xc8\x20\x20\xc8\xc8\x20\x20\x20\xc8")),
        image("OrigC", QByteArray("\x20\x20\xc8\xc8\xc8\x20\x20\xc8\x20\xc8\x20\x20"))};
    const QString path = m_dir.filePath(QStringLiteral("resources.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(PdfFixtures::AssemblePdf(objects)) > 0);
    file.close();

    // How many objects of the saved file carry the tag, as mutool reads the file.
    const auto copiesInFile = [&](PdfDocument& doc, const QString& name) {
        const QString saved = m_dir.filePath(name);
        doc.SetDocDirty();
        if (doc.Save(saved.toUtf8().constData()) != 0)
            return -1;
        // Every failure from here on gives -1, which matches neither the 0 nor the 1 the test
        // expects, so a broken save or tool run cannot pass as an image that is gone.
        QProcess tool;
        tool.start(mutool, {QStringLiteral("show"), saved, QStringLiteral("grep")});
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
            return -1;
        // The search text has no space between key and value because it relies on the compact form
        // in which mutool's grep output prints dictionaries.
        return int(tool.readAllStandardOutput().count("/Name/" + tag));
    };

    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
    // Taken before the edit, to compare with page 2 of the reloaded file. Removing B from page 1
    // must not take it from the page that still draws it.
    const QImage otherPage = Render(doc, 1);
    int32_t id = ImageAt(doc, 0, pick);
    QVERIFY(id > 0);
    const QRectF box = FromEngine(doc.GetImageRect(0, &id));
    if (edit == QLatin1String("crop")) {
        // Keeps the top left quarter. The part cut off is what must not remain in the file when no
        // other draw needs the original.
        QVERIFY(doc.CropImage(0, &id, ToEngine(QRectF(box.topLeft(), box.center()))));
    } else if (edit == QLatin1String("replace")) {
        PdfBitmapPtr bitmap = BitmapOf(QuadrantImage(kCyan, kBlack, kOrange, kMagenta));
        QVERIFY(doc.ReplaceImage(0, &id, bitmap.get()));
    } else {
        QVERIFY(doc.DeleteImage(0, &id));
    }
    const QImage edited = Render(doc, 0);
    // Counts objects, not draws: C is drawn twice but stored once, so 1 is expected when it stays.
    // After a crop, 1 also means that the cut picture does not carry the original's tag.
    QCOMPARE(copiesInFile(doc, QStringLiteral("resources-edited.pdf")), stays ? 1 : 0);
    auto reloaded =
        AnnotFixture::SaveAndReload(doc, m_dir.filePath(QStringLiteral("resources-reloaded.pdf")));
    QVERIFY(reloaded);
    QCOMPARE(Render(*reloaded, 0), edited);
    QCOMPARE(Render(*reloaded, 1), otherPage);

    // Undo brings the image back into the page's resources.
    QVERIFY(doc.Undo());
    // The count is 1 in every row, including those where the edit had removed the image, since
    // undo must restore the resource along with the draw.
    QCOMPARE(copiesInFile(doc, QStringLiteral("resources-undone.pdf")), 1);
}

void EngineImagesTest::zOrderDecidesWhatIsOnTop()
{
    auto doc = Open();
    QVERIFY(doc);
    const QImage before = Render(*doc, kPlainPage);
    const QPoint overlap(260, 210); // Im1's green quarter under the magenta inline image
    QVERIFY(Near(before.pixel(overlap), kMagenta));
    int32_t im1 = ImageAt(*doc, kPlainPage, QPointF(100, 240));
    int32_t inlineId = ImageAt(*doc, kPlainPage, QPointF(330, 200));
    QVERIFY(im1 > 0 && inlineId > 0 && im1 != inlineId);
    const QRectF im1Rect = FromEngine(doc->GetImageRect(kPlainPage, &im1));
    // Only the boxes of the two reordered images may change; the rest of the page must look the
    // same after every step.
    const QVector<QRectF> areas{PlainImageRect(), InlineImageRect()};

    // One change of order and the colour expected at the overlap after it. Green means Im1 is on
    // top, magenta the inline image.
    struct Step
    {
        const char* name;
        std::function<bool()> run;
        QRgb onTop;
    };
    // The steps build on each other and cannot be reordered freely: "one step up" starts with Im1
    // at the back, where the step before left it. "Inline to front" leaves the colour magenta, yet
    // the call must still succeed.
    const Step steps[] = {
        {"bring to front", [&] { return doc->SetImageTopBottom(kPlainPage, &im1, true); }, kGreen},
        {"send to back", [&] { return doc->SetImageTopBottom(kPlainPage, &im1, false); }, kMagenta},
        {"one step up", [&] { return doc->UpdateImageZOrder(kPlainPage, &im1, 1); }, kGreen},
        {"one step down", [&] { return doc->UpdateImageZOrder(kPlainPage, &im1, -1); }, kMagenta},
        {"inline to front", [&] { return doc->SetImageTopBottom(kPlainPage, &inlineId, true); }, kMagenta},
        {"inline to back", [&] { return doc->SetImageTopBottom(kPlainPage, &inlineId, false); }, kGreen},
    };
    // Counts the successful changes, since each should have added exactly one undo step.
    int done = 0;
    for (const Step& step : steps) {
        QVERIFY2(step.run(), step.name);
        ++done;
        const QImage render = Render(*doc, kPlainPage);
        QVERIFY2(Near(render.pixel(overlap), step.onTop), step.name);
        QVERIFY2(DiffOutside(before, render, areas).isEmpty(), step.name);
        // Ids follow their images through every change of order.
        QVERIFY2(SameRect(FromEngine(doc->GetImageRect(kPlainPage, &im1)), im1Rect), step.name);
        // The hit test must agree with the drawing: the image whose colour shows at the overlap is
        // also the one found there.
        QCOMPARE(ImageAt(*doc, kPlainPage, QPointF(overlap)), step.onTop == kGreen ? im1 : inlineId);
    }
    // Already at the back: nothing to do.
    QVERIFY(!doc->SetImageTopBottom(kPlainPage, &inlineId, false));
    QVERIFY(!doc->UpdateImageZOrder(kPlainPage, &inlineId, -1));
    // Undoes exactly as many steps as were made. Had one of the two refused calls above added a
    // step of its own, the page would end one step short of its first state.
    for (int i = 0; i < done; ++i)
        QVERIFY(doc->Undo());
    QCOMPARE(Render(*doc, kPlainPage), before);
}

void EngineImagesTest::imageReadsBack()
{
    auto doc = Open();
    QVERIFY(doc);
    int32_t im1 = ImageAt(*doc, kPlainPage, QPointF(100, 240));
    QVERIFY(SameRect(FromEngine(doc->GetImageRect(kPlainPage, &im1)), PlainImageRect()));
    // For an upright image a and d hold the width and height, 200 by 100, b is zero as there is no
    // turn, and e and f give the position.
    const PDFCORE_MATRIX m = doc->GetImageMatrix(kPlainPage, &im1);
    QCOMPARE(m.a, 200.f);
    QCOMPARE(m.d, 100.f);
    QCOMPARE(m.b, 0.f);
    QCOMPARE(m.e, 72.f);
    QCOMPARE(m.f, 192.f);
    QCOMPARE(doc->GetImageOpacity(kPlainPage, &im1), 1.f);
    int32_t turned = ImageAt(*doc, kPlainPage, QPointF(441, 478));
    const PDFCORE_MATRIX t = doc->GetImageMatrix(kPlainPage, &turned);
    // With the y axis pointing down, a turn to the left has a negative b. For equal a and -b,
    // atan2 gives -45 degrees, and the minus sign in front makes it 45.
    QVERIFY(std::abs(-std::atan2(t.b, t.a) * 180 / M_PI - 45) < 0.1); // turned left on screen

    struct Case
    {
        int32_t id;
        QImage expected;
    };
    int32_t inlineId = ImageAt(*doc, kPlainPage, QPointF(330, 200));
    // The inline image has a single pixel, so the magenta square is scaled to 1 by 1. The
    // comparison covers size as well as colour.
    const Case cases[] = {{im1, QuadrantImage(kRed, kGreen, kBlue, kYellow)},
                          {inlineId, QuadrantImage(kMagenta, kMagenta, kMagenta, kMagenta).scaled(1, 1)}};
    for (const Case& c : cases) {
        PdfBitmapPtr bitmap = doc->GetImageBitmap(kPlainPage, &c.id);
        QVERIFY(bitmap);
        // This QImage only wraps the engine's pixels without copying them, so the bitmap must stay
        // alive for as long as the image is in use.
        const QImage image(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                           PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                           QImage::Format_RGBA8888);
        QCOMPARE(image.convertToFormat(QImage::Format_RGBA8888),
                 c.expected.convertToFormat(QImage::Format_RGBA8888));
    }

    // A picture with transparency keeps it through add and read back.
    QImage translucent =
        QuadrantImage(qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128), qRgba(0, 255, 0, 0), qRgba(0, 0, 0, 255));
    PdfBitmapPtr in = BitmapOf(translucent);
    // The rectangle is given by its edges, so this is a box of 100 by 100, not one of 500 by 700.
    int32_t added = doc->AddImage(kPlainPage, in.get(), PDFCORE_RECT{400, 600, 500, 700});
    QVERIFY(added > 0);
    PdfBitmapPtr out = doc->GetImageBitmap(kPlainPage, &added);
    QVERIFY(out);
    const QImage back(PDFCORE_GetBitmapData(out.get()), 2, 2, PDFCORE_GetBitmapStride(out.get()),
                      QImage::Format_RGBA8888);
    // Pixel (1, 0) is the half transparent blue and pixel (0, 1) the fully transparent green. The
    // green's colour is not compared, as it has no visible effect at alpha 0.
    QCOMPARE(qAlpha(back.pixel(1, 0)), 128);
    QCOMPARE(qAlpha(back.pixel(0, 1)), 0);
    QCOMPARE(back.pixel(0, 0), qRgba(255, 0, 0, 255));
    // Allows a difference of 2 because colour values may be rounded when they are combined with a
    // partial alpha and separated again.
    QVERIFY(std::abs(qBlue(back.pixel(1, 0)) - 255) <= 2);
}

void EngineImagesTest::hitTestPrefersCommentsThenTopmostImage()
{
    auto doc = Open();
    QVERIFY(doc);
    // The inline image lies over Im1 where they overlap.
    int32_t top = ImageAt(*doc, kPlainPage, QPointF(260, 210));
    int32_t inlineId = ImageAt(*doc, kPlainPage, QPointF(330, 200));
    QCOMPARE(top, inlineId);
    // The turned image is hit inside its own outline only, not in the corners of its box.
    int32_t turned = ImageAt(*doc, kPlainPage, QPointF(441, 478));
    // The box is the upright rectangle around the turned image. At 45 degrees its corners are
    // empty, so a point 3 inside the top left corner must find no image.
    const QRectF box = FromEngine(doc->GetImageRect(kPlainPage, &turned));
    QCOMPARE(ImageAt(*doc, kPlainPage, box.topLeft() + QPointF(3, 3)), 0);
    // A comment over an image is what the point names.
    PDFCORE_COMMENT_INFO note{};
    note.type = PDFCORE_COMMENT_RECTANGLE;
    // Covers (100, 240) but ends before x = 150, while Im1 lies under both points. The first query
    // must name the comment and the second the image beside it.
    note.rect = PDFCORE_RECT{80, 200, 120, 260};
    note.opacity = 1;
    note.borderWidth = 1;
    QVERIFY(doc->AddComment(kPlainPage, &note));
    PDFCORE_PAGE_ELEMENT element{};
    QVERIFY(doc->GetPageElementAtPos(kPlainPage, PDFCORE_POINT{100, 240}, &element));
    QCOMPARE(element.kind, int(PDFCORE_ELEMENT_COMMENT));
    QVERIFY(doc->GetPageElementAtPos(kPlainPage, PDFCORE_POINT{150, 240}, &element));
    QCOMPARE(element.kind, int(PDFCORE_ELEMENT_IMAGE));
    // A point on an empty part of the page returns false, which keeps "nothing here" apart from an
    // element of some kind.
    QVERIFY(!doc->GetPageElementAtPos(kPlainPage, PDFCORE_POINT{550, 700}, &element));
}

void EngineImagesTest::refusedInputChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<int>("code");
    QTest::newRow("missing file") << QByteArray() << int(PDFCORE_ERROR_FILE);
    QTest::newRow("text file") << QByteArray("just some words, not a picture\n") << int(PDFCORE_ERROR_FORMAT);
    // The length is given because the data contains zero bytes: 8 bytes of PNG signature, 4 of
    // chunk length and 4 of chunk name make 16. The file passes for a PNG by its start but ends
    // before any header values.
    QTest::newRow("truncated png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                   << int(PDFCORE_ERROR_FORMAT);
    // The word is only a marker for the test, which then creates the picture itself instead of
    // writing these bytes.
    QTest::newRow("too many pixels") << QByteArray("large") << int(PDFCORE_ERROR_ARGUMENT);
}

void EngineImagesTest::refusedInputChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    auto doc = Open();
    QVERIFY(doc);
    const QImage before = Render(*doc, kPlainPage);
    QString path = m_dir.filePath(QStringLiteral("refused-%1").arg(QTest::currentDataTag()));
    if (bytes == "large") {
        // A small file whose picture has more pixels than the engine takes.
        QImage large(12000, 9000, QImage::Format_Mono);
        large.fill(0);
        // The format is named because the path has no extension from which Qt could choose one. At
        // 12000 by 9000 the picture has 108 million pixels, yet one bit per pixel of a single
        // colour keeps the file small.
        QVERIFY(large.save(path, "PNG"));
    } else if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when this block ends, so its contents are on disk before the engine
        // is asked to read it.
        file.write(bytes);
    }
    int32_t im1 = ImageAt(*doc, kPlainPage, QPointF(100, 240));
    QVERIFY(!doc->ReplaceImageFromFile(kPlainPage, &im1, path.toUtf8().constData()));
    QCOMPARE(doc->AddImageFromFile(kPlainPage, path.toUtf8().constData(), PDFCORE_RECT{10, 10, 50, 50}), 0);
    QCOMPARE(Render(*doc, kPlainPage), before);
    QVERIFY(!doc->CanUndo());
    // The refusal names its reason.
    int error = 0;
    // The calls above report only false or 0. The plain C function returns the error code, so the
    // same replacement is repeated on a separate handle to see the reason.
    PDFCORE_DOCUMENT* raw = PDFCORE_LoadFile(m_fixture.toUtf8().constData(), "", &error);
    QVERIFY(raw);
    PDFCORE_PAGE_ELEMENT element{};
    const PDFCORE_POINT point{100, 240};
    QVERIFY(PDFCORE_GetPageElementAtPos(raw, kPlainPage, &point, &element));
    const int answer =
        PDFCORE_ReplaceImageFromFile(raw, kPlainPage, &element.index, path.toUtf8().constData());
    // Closed before the answer is compared, because a failed QCOMPARE returns at once and would
    // leave the handle open.
    PDFCORE_CloseDoc(raw);
    QCOMPARE(answer, code);
    // Refers to the first document, on which both refused calls were made. They must not mark it
    // as changed.
    QVERIFY(!doc->IsDocDirty());
}

void EngineImagesTest::sharedContentStaysWithOtherPages()
{
    // Clones share their content stream and the inherited resources: an edit on one page must not
    // show on the other.
    auto doc = Open();
    QVERIFY(doc);
    int32_t first = 0;
    PdfPageRange range{0, 0, 0, -1, -1, 0, &first, 1, 0};
    QVERIFY(doc->ClonePages(range, 1));
    // Taken after cloning and before the edits to page 0, so any later difference on page 1 comes
    // from those edits.
    const QImage clone = Render(*doc, 1);
    int32_t im1 = ImageAt(*doc, 0, QPointF(100, 240));
    QVERIFY(doc->DeleteImage(0, &im1));
    PdfBitmapPtr bitmap = BitmapOf(QuadrantImage(kCyan, kCyan, kCyan, kCyan));
    // Deleting tests the shared content stream, and adding tests the shared resources as well,
    // since a new image needs an entry there.
    QVERIFY(doc->AddImage(0, bitmap.get(), PDFCORE_RECT{300, 600, 400, 700}) > 0);
    QCOMPARE(Render(*doc, 1), clone);
    // Confirms that the edits did show on page 0. Otherwise two pages left untouched would pass
    // the check above.
    QVERIFY(Render(*doc, 0) != clone);
}

void EngineImagesTest::realPageKeepsItsText()
{
    const QString real = QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
    if (!QFile::exists(real))
        QSKIP("c++-annotations-pdf is not installed");
    constexpr int kPage = 906; // a page with a picture and a full column of text
    PdfDocument doc(true);
    QCOMPARE(doc.LoadFile(real.toUtf8().constData(), ""), 0);
    const QVector<Glyph> glyphs = Glyphs(doc, kPage);
    QVERIFY(glyphs.size() > 100);
    int32_t id = 0;
    // Walks a grid of points 10 apart until one hits an image. Both loops test the id, so the
    // search stops at the first hit; an image smaller than the grid spacing could be missed.
    for (float y = 5; !id && y < doc.GetPageSize(kPage).height; y += 10)
        for (float x = 5; !id && x < doc.GetPageSize(kPage).width; x += 10)
            id = ImageAt(doc, kPage, QPointF(x, y));
    QVERIFY(id > 0);
    const QRectF rect = FromEngine(doc.GetImageRect(kPage, &id));
    QVERIFY(doc.SetImageRect(kPage, &id, ToEngine(rect.translated(-40, 30))));
    QVERIFY(doc.RotateImage(kPage, &id, 90));
    // Checked once after both edits, so a failure here may come from either the move or the turn.
    QVERIFY2(DiffGlyphs(glyphs, Glyphs(doc, kPage), 0.05).isEmpty(), "text moved after the image edits");
    QVERIFY(doc.DeleteImage(kPage, &id));
    QCOMPARE(ImageAt(doc, kPage, rect.center()), 0);
    auto reloaded = AnnotFixture::SaveAndReload(doc, m_dir.filePath("real.pdf"));
    QVERIFY(reloaded);
    const QString diff = DiffGlyphs(glyphs, Glyphs(*reloaded, kPage), 0.05);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(ImageAt(*reloaded, kPage, rect.center()), 0);
}

void EngineImagesTest::addOnPagesWithoutContent_data()
{
    QTest::addColumn<bool>("newDocument"); // else a blank page added to a document read from a file
    QTest::newRow("page of a new document") << true;
    QTest::newRow("page added to a file") << false;
}

void EngineImagesTest::addOnPagesWithoutContent()
{
    QFETCH(bool, newDocument);
    std::unique_ptr<PdfDocument> doc;
    int page = 0;
    if (newDocument) {
        doc = std::make_unique<PdfDocument>(true);
        QCOMPARE(doc->NewDoc(2, PDFCORE_PAGE_SIZE{400, 300}), 0);
        // The second page is used, so the image has to land on the page asked for and not simply
        // on the first one.
        page = 1;
    } else {
        doc = Open();
        QVERIFY(doc);
        // The test goes on with page 0, so the blank page must be inserted in front of the
        // fixture's own pages.
        QVERIFY(doc->AddPages(PDFCORE_PAGE_SIZE{400, 300}, 1, 0));
    }
    const QImage before = Render(*doc, page);
    QVERIFY(!before.isNull());
    const QRectF rect(100, 50, 120, 80);
    PdfBitmapPtr bitmap = BitmapOf(QuadrantImage(kRed, kGreen, kBlue, kYellow));
    int32_t id = doc->AddImage(page, bitmap.get(), ToEngine(rect));
    QVERIFY(id > 0);
    const QRgb colours[] = {kRed, kGreen, kBlue, kYellow};
    // Returns a bool instead of using QVERIFY, so that a failure ends the test at the line that
    // called it. It checks the four colours inside the box and that the rest still matches the
    // blank page.
    auto drawn = [&](const QImage& render) {
        for (int q = 0; q < 4; ++q)
            if (!Near(QuarterColour(render, rect, q), colours[q]))
                return false;
        return DiffOutside(before, render, {rect}).isEmpty();
    };
    QVERIFY(drawn(Render(*doc, page)));
    QVERIFY(SameRect(FromEngine(doc->GetImageRect(page, &id)), rect));
    auto reloaded = AnnotFixture::SaveAndReload(
        *doc, m_dir.filePath(QStringLiteral("blank-%1.pdf").arg(newDocument ? "new" : "added")));
    QVERIFY(reloaded);
    QVERIFY(drawn(Render(*reloaded, page)));
    QVERIFY(doc->Undo());
    QCOMPARE(Render(*doc, page), before);
}

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code must be included
// after it, where the full class is known.
KVTEST_MAIN(EngineImagesTest)
#include "engine_images.moc"
