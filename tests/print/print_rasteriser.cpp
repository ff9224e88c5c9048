// The print rasteriser: its own document instance, page sizes with /Rotate, drawing a page into a
// pixel rectangle in bands, grayscale, and which comments appear.
#include "kvtest.h"

#include "pdfprint.h"
#include "printfixtures.h"

#include <QFile>
#include <QTemporaryDir>

using namespace PrintFixtures;

// Draws generated documents with the PDFPRINT functions and checks the pixels. The library is
// started once before the tests and shut down after the last one; in between, a document is
// loaded, its pages are opened, drawn and closed, and then the document is closed. Drawing goes
// straight into the memory of a QImage, described by a PDFPRINT_BITMAP. Most tests get there
// through two helpers, one writing a document into the shared temporary directory and one
// rendering a whole page.
class PrintRasteriser : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty path when writing fails, so that the load that follows fails and its check
    // stops the test.
    QString Write(const QString& name, const ColourSpec& spec)
    {
        const QString path = m_dir.filePath(name);
        return WriteColourDocument(path, spec) ? path : QString();
    }

    // Renders one page over the full image and returns a null image if the page cannot be opened
    // or drawn. The black fill makes areas the renderer did not paint stand out from white paper.
    // The page is closed before the result is looked at, so a failed drawing releases it too.
    static QImage Draw(PDFPRINT_DOCUMENT doc, int index, QSize size, int flags, int rotate = 0)
    {
        QImage image(size, QImage::Format_RGBX8888);
        image.fill(Qt::black);
        PDFPRINT_PAGE page = PDFPRINT_LoadPage(doc, index);
        if (!page)
            return QImage();
        // The bitmap does not own its pixels: it points into the image, which must outlive the
        // drawing. The row length comes from the image because QImage may pad its rows. The last
        // field is the first row covered, 0 for a whole page.
        PDFPRINT_BITMAP bitmap{image.bits(), image.width(), image.height(), int(image.bytesPerLine()), 0, 0};
        const int ok = PDFPRINT_RenderPage(&bitmap, page, 0, 0, size.width(), size.height(), rotate, flags);
        PDFPRINT_ClosePage(page);
        return ok ? image : QImage();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(PDFPRINT_Init());
    }

    void cleanupTestCase() { PDFPRINT_Destroy(); }

    void pageSizeHonoursRotate()
    {
        ColourSpec spec;
        spec.colours = DistinctColours(2);
        spec.pageSize = QSizeF(612, 792);
        spec.rotate = 90;
        const QString path = Write(QStringLiteral("rotated.pdf"), spec);
        // A start value of -1 makes sure that the success code was written by the load.
        int error = -1;
        PDFPRINT_DOCUMENT doc = PDFPRINT_LoadFile(QFile::encodeName(path).constData(), "", &error);
        QVERIFY(doc);
        QCOMPARE(error, PDFPRINT_ERR_SUCCESS);
        QCOMPARE(PDFPRINT_GetPageCount(doc), 2);
        double width = 0;
        double height = 0;
        QVERIFY(PDFPRINT_GetPageSize(doc, 1, &width, &height));
        // The page is 612 x 792 with a rotation of 90, so the size is reported as it is displayed,
        // with width and height exchanged.
        QCOMPARE(width, 792.0);
        QCOMPARE(height, 612.0);
        // With two pages the valid indices are 0 and 1; 2 is the first one past the end.
        QVERIFY(!PDFPRINT_GetPageSize(doc, 2, &width, &height));
        QVERIFY(!PDFPRINT_LoadPage(doc, 2));
        QVERIFY(!PDFPRINT_LoadPage(doc, -1));
        PDFPRINT_CloseDoc(doc);
    }

    void drawsIntoTheRectangleOnWhitePaper()
    {
        ColourSpec spec;
        spec.colours = {Qt::red};
        // Without text the page is one solid colour, so an exact comparison at a single pixel is
        // enough.
        spec.withText = false;
        const QString path = Write(QStringLiteral("red.pdf"), spec);
        PDFPRINT_DOCUMENT doc = PDFPRINT_LoadFile(QFile::encodeName(path).constData(), "", nullptr);
        QVERIFY(doc);
        QImage image(100, 100, QImage::Format_RGBX8888);
        image.fill(Qt::black);
        PDFPRINT_PAGE page = PDFPRINT_LoadPage(doc, 0);
        QVERIFY(page);
        PDFPRINT_BITMAP bitmap{image.bits(), 100, 100, int(image.bytesPerLine()), 0, 0};
        // The page covers x from 20 to 59 and y from 30 to 79. The point (40, 55) is its centre,
        // and (70, 55) lies on the same row just to the right of it.
        QVERIFY(PDFPRINT_RenderPage(&bitmap, page, 20, 30, 40, 50, 0, 0));
        QCOMPARE(image.pixelColor(40, 55), QColor(Qt::red));
        // Outside the rectangle the bitmap is left as it was.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(image.pixelColor(70, 55), QColor(Qt::black));
        PDFPRINT_ClosePage(page);
        PDFPRINT_CloseDoc(doc);
    }

    void bandsMatchOneWholeDrawing()
    {
        ColourSpec spec;
        spec.colours = {Qt::yellow};
        spec.comment = true;
        const QString path = Write(QStringLiteral("band.pdf"), spec);
        PDFPRINT_DOCUMENT doc = PDFPRINT_LoadFile(QFile::encodeName(path).constData(), "", nullptr);
        QVERIFY(doc);
        const QSize size(298, 421);
        const QImage whole = Draw(doc, 0, size, PDFPRINT_ANNOT);
        QVERIFY(!whole.isNull());
        // The same page drawn in bands of 37 rows, each band a bitmap of its own.
        QImage banded(size, QImage::Format_RGBX8888);
        PDFPRINT_PAGE page = PDFPRINT_LoadPage(doc, 0);
        // The height of 421 gives eleven bands of 37 rows and a last one of 14, which is why the
        // row count is capped.
        for (int top = 0; top < size.height(); top += 37) {
            const int rows = qMin(37, size.height() - top);
            QImage band(size.width(), rows, QImage::Format_RGBX8888);
            PDFPRINT_BITMAP bitmap{band.bits(), band.width(), rows, int(band.bytesPerLine()), 0, top};
            // The page rectangle stays that of the whole page for each band; only the bitmap's
            // first row moves. Passing the band's height here would squeeze the full page into
            // every band.
            QVERIFY(PDFPRINT_RenderPage(&bitmap, page, 0, 0, size.width(), size.height(), 0, PDFPRINT_ANNOT));
            for (int y = 0; y < rows; ++y)
                memcpy(banded.scanLine(top + y), band.constScanLine(y), size_t(band.bytesPerLine()));
        }
        PDFPRINT_ClosePage(page);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (!Near(whole.pixelColor(x, y), banded.pixelColor(x, y), 8))
                    ++differing;
            }
        }
        // A few pixels may differ where a band edge cuts through smoothed shapes. The limit is
        // half of one row, 149 of about 125,000 pixels, so a band shifted or missing over coloured
        // content would not go unnoticed.
        QVERIFY2(differing < size.width() / 2, qPrintable(QString::number(differing)));
        PDFPRINT_CloseDoc(doc);
    }

    void quarterTurn()
    {
        // A green page with its text near the top edge and a blue comment in the middle. Turned a
        // quarter to the left, the comment stays in the middle and the top edge lies on the left.
        ColourSpec spec;
        spec.colours = {Qt::green};
        spec.pageSize = QSizeF(200, 400);
        spec.comment = true;
        const QString path = Write(QStringLiteral("turn.pdf"), spec);
        PDFPRINT_DOCUMENT doc = PDFPRINT_LoadFile(QFile::encodeName(path).constData(), "", nullptr);
        QVERIFY(doc);
        const QImage upright = Draw(doc, 0, QSize(100, 200), PDFPRINT_ANNOT);
        // A quarter turn exchanges the sides, so the target is 200 x 100, and the rectangle passed
        // to the renderer is that of the turned page.
        const QImage turned = Draw(doc, 0, QSize(200, 100), PDFPRINT_ANNOT, 3);
        QVERIFY(!upright.isNull() && !turned.isNull());
        // The blue comment sits in the middle both ways; the text near the top edge moves to the left.
        QCOMPARE(upright.pixelColor(50, 100), QColor(Qt::blue));
        QCOMPARE(turned.pixelColor(100, 50), QColor(Qt::blue));
        int darkLeft = 0;
        for (int x = 0; x < 30; ++x) {
            // Pure green and pure blue both have a lightness of about 127, so only dark text
            // pixels fall below 60 and are counted.
            for (int y = 0; y < 100; ++y)
                darkLeft += turned.pixelColor(x, y).lightness() < 60;
        }
        QVERIFY(darkLeft > 0);
        PDFPRINT_CloseDoc(doc);
    }

    void grayscale()
    {
        ColourSpec spec;
        // The three channels differ, so equal channels in the result can only come from a
        // conversion to gray.
        spec.colours = {QColor(200, 40, 90)};
        const QString path = Write(QStringLiteral("gray.pdf"), spec);
        PDFPRINT_DOCUMENT doc = PDFPRINT_LoadFile(QFile::encodeName(path).constData(), "", nullptr);
        QVERIFY(doc);
        const QImage image = Draw(doc, 0, QSize(60, 85), PDFPRINT_GRAYSCALE);
        QVERIFY(!image.isNull());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY(c.red() == c.green() && c.green() == c.blue());
            }
        }
        // White paper would give 255 and a plain copy of the red channel 200, so a lower value
        // shows that the page was drawn and its channels mixed.
        QVERIFY(image.pixelColor(30, 60).red() < 200);
        PDFPRINT_CloseDoc(doc);
    }

    // The comment flag alone draws as for the screen, and the comment's own print flag does not
    // matter. Once the printing flag is added, a comment without the print flag is left out.
    void comments_data()
    {
        QTest::addColumn<bool>("printFlag");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("shown");
        QTest::newRow("comments off") << true << 0 << false;
        QTest::newRow("preview shows a comment") << true << PDFPRINT_ANNOT << true;
        QTest::newRow("preview shows a screen-only comment") << false << PDFPRINT_ANNOT << true;
        QTest::newRow("paper shows a print comment") << true << (PDFPRINT_ANNOT | PDFPRINT_PRINTING) << true;
        QTest::newRow("paper leaves out a screen-only comment")
            << false << (PDFPRINT_ANNOT | PDFPRINT_PRINTING) << false;
    }

    void comments()
    {
        QFETCH(bool, printFlag);
        QFETCH(int, flags);
        QFETCH(bool, shown);
        ColourSpec spec;
        spec.colours = {Qt::white};
        spec.comment = true;
        spec.commentPrintFlag = printFlag;
        const QString path = Write(QStringLiteral("comment.pdf"), spec);
        PDFPRINT_DOCUMENT doc = PDFPRINT_LoadFile(QFile::encodeName(path).constData(), "", nullptr);
        QVERIFY(doc);
        const QImage image = Draw(doc, 0, QSize(119, 168), flags);
        QVERIFY(!image.isNull());
        // The pixel is at the centre of the 119 x 168 image, where the comment lies. The page is
        // white, so blue can only come from the comment.
        QCOMPARE(image.pixelColor(60, 84) == QColor(Qt::blue), shown);
        PDFPRINT_CloseDoc(doc);
    }

    void loadFromMemoryAndFailures()
    {
        ColourSpec spec;
        spec.colours = DistinctColours(3);
        const QString path = Write(QStringLiteral("mem.pdf"), spec);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        int error = -1;
        // The byte array stays in scope, unchanged, until the document has been closed, so the
        // document can read from it throughout.
        PDFPRINT_DOCUMENT doc = PDFPRINT_LoadMem(bytes.constData(), bytes.size(), "", &error);
        QVERIFY(doc);
        QCOMPARE(PDFPRINT_GetPageCount(doc), 3);
        PDFPRINT_CloseDoc(doc);

        QVERIFY(!PDFPRINT_LoadFile(
            QFile::encodeName(m_dir.filePath(QStringLiteral("missing.pdf"))).constData(), "", &error));
        QCOMPARE(error, PDFPRINT_ERR_FILE);
        // The junk can be read but is not a PDF, which must give the format error and not the file
        // error of a missing path.
        const QByteArray junk(4096, 'x');
        QVERIFY(!PDFPRINT_LoadMem(junk.constData(), junk.size(), "", &error));
        QCOMPARE(error, PDFPRINT_ERR_FORMAT);
        QVERIFY(!PDFPRINT_LoadMem(nullptr, 0, "", &error));
        // A null document counts as having no pages, so callers can ask for the count after a
        // failed load.
        QCOMPARE(PDFPRINT_GetPageCount(nullptr), 0);
    }
};

KVTEST_MAIN(PrintRasteriser)
#include "print_rasteriser.moc"
