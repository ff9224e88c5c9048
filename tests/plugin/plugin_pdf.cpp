// The converter plug-in's PDF and picture conversions, run as the real program on files made here:
// PDF to pictures, pictures to PDF, compression, split and merge, and damaged or locked inputs.

#include "imagetopdf.h"
#include "kvtest.h"
#include "mucontext.h"
#include "pdfcore.h"
#include "pdffixtures.h"
#include "pluginharness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>
#include <tiffio.h>
#include <unistd.h>
#include <vector>

namespace {

// Pages of a PDF (0 when it does not open).
int pageCount(const QString& path, const QString& password = QString())
{
    // A PluginError from opening becomes 0 instead of failing the test, so a test can use
    // pageCount(file) == 0 to show that a file does not open without its password. A damaged file
    // would give 0 as well, so such a check needs a second call with the right password beside it.
    try {
        MuContext mu;
        PdfDocPtr doc = mu.openPdf(path, password);
        return mu.pageCount(doc.get(), path);
    } catch (const PluginError&) {
        return 0;
    }
}

// Page size in points, with page counted from 0. Nothing is caught here and no password is passed,
// so it suits files that open freely; a PluginError goes straight through to the caller.
QSizeF pageSize(const QString& path, int page)
{
    MuContext mu;
    PdfDocPtr doc = mu.openPdf(path, QString());
    fz_context* ctx = mu.ctx();
    fz_rect box{};
    mu.run(QStringLiteral("page size"), [&] {
        pdf_page* p = pdf_load_page(ctx, doc.get(), page);
        box = pdf_bound_page(ctx, p);
        // fz_drop_page takes the general page type, which a pdf_page carries as its first part,
        // super. The box was copied out before, so it stays valid after the drop.
        fz_drop_page(ctx, &p->super);
    });
    // The box need not start at 0, so the size is the difference of its corners: x0 = 10 and x1 =
    // 210 give a width of 200.
    return QSizeF(box.x1 - box.x0, box.y1 - box.y0);
}

// The text of all pages in page order, as pdftotext prints it. The "-" in place of an output file
// sends the text to standard output, where it is read; -upw passes the user password and is left
// out when there is none.
QString pdfText(const QString& path, const QString& password = QString())
{
    QProcess p;
    QStringList args;
    if (!password.isEmpty())
        args << QStringLiteral("-upw") << password;
    args << path << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// qpdf --check: 0 only for a file without errors or warnings.
int qpdfCheck(const QString& path, const QString& password = QString())
{
    QProcess p;
    QStringList args{QStringLiteral("--check")};
    if (!password.isEmpty())
        args << QStringLiteral("--password=") + password;
    args << path;
    p.start(QStringLiteral("qpdf"), args);
    p.waitForFinished(120000);
    // A crashed or killed qpdf has no meaningful exit code, so it is reported as -1, which no
    // comparison with 0 can take for a pass.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A picture's pixel size and resolution as MuPDF reads the file.
struct PictureInfo
{
    int w = 0;
    int h = 0;
    // Horizontal resolution in dots per inch, filled in by fz_image_resolution; the vertical one
    // is read but not handed on.
    int xres = 0;
};
PictureInfo readPicture(const QString& path)
{
    PictureInfo info;
    MuContext mu;
    fz_context* ctx = mu.ctx();
    const QByteArray file = path.toUtf8();
    fz_image* image = nullptr;
    mu.run(QStringLiteral("picture"), [&] { image = fz_new_image_from_file(ctx, file.constData()); });
    // The raw pointer is handed to an owner that calls fz_drop_image at the end of the function.
    // It is declared after mu, so it is destroyed first, while the MuPDF context still exists;
    // image itself stays usable for the reads below.
    FzImagePtr owned = mu.own<fz_image, fz_drop_image>(image);
    int yres = 0;
    fz_image_resolution(image, &info.xres, &yres);
    info.w = image->w;
    info.h = image->h;
    return info;
}

// A photograph-like picture: smooth colour fields with fine noise.
QImage photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // The fixed seed makes two calls with the same size give the same pixels.
    // picturesToPdfOriginalSize depends on it: it makes photo(300, 200) a second time and compares
    // that with the render.
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // One noise value from 0 to 23 is shared by the three channels of a pixel. Red and
            // green can pass 255 near the far edges and wrap: at x = 2399 of 2400, 254 + 23 = 277
            // becomes 21. Blue stays at or below 126 + 23 = 149 and does not wrap.
            const int n = int(random.bounded(24));
            line[x] =
                qRgb((x * 255 / w + n) & 255, (y * 255 / h + n) & 255, ((x + y) * 127 / (w + h) + n) & 255);
        }
    }
    return image;
}

// The mean difference per channel between two RGB renders of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures must have the same size, because the loops run over a's size and read b at the
    // same places. Callers compare the sizes first.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Three channels per pixel, so the result lies between 0 (equal) and 255. If every pixel
    // differs by 3 in one channel only, the result is 1.0. An empty first picture gives 0 / 0,
    // which is not a number and fails any threshold test.
    return sum / (3.0 * a.width() * a.height());
}

// The engine's render of a page at dpi, as an image.
QImage engineRender(const QString& path, int page, int dpi, const QString& password = QString())
{
    int error = 0;
    // The temporary byte arrays behind both constData() calls live until the end of this
    // statement, which is as long as the load call needs them. An empty password is passed as a
    // null pointer, not as an empty text.
    PDFCORE_DOCUMENT* doc = PDFCORE_LoadFile(
        path.toUtf8().constData(), password.isEmpty() ? nullptr : password.toUtf8().constData(), &error);
    if (!doc)
        return QImage();
    // A PDF unit is 1/72 inch, so the scale is dpi / 72: 96 dpi gives 1.333 and turns a 612 point
    // width into 816 pixels, 36 dpi gives 0.5.
    PDFCORE_BITMAP* bitmap =
        PDFCORE_RenderPageBitmap(doc, page, PDFCORE_BITMAP_RGBX, float(dpi) / 72.0f, 0, nullptr, 0, nullptr);
    QImage image;
    if (bitmap) {
        // This QImage only wraps the bitmap's memory. Converting it to another format makes a copy
        // with memory of its own, and that must happen before the bitmap is destroyed below;
        // keeping the wrapper would leave the image pointing at freed memory.
        image =
            QImage(PDFCORE_GetBitmapData(bitmap), PDFCORE_GetBitmapWidth(bitmap),
                   PDFCORE_GetBitmapHeight(bitmap), PDFCORE_GetBitmapStride(bitmap), QImage::Format_RGBX8888)
                .convertToFormat(QImage::Format_RGB32);
        PDFCORE_DestroyBitmap(bitmap);
    }
    PDFCORE_CloseDoc(doc);
    return image;
}

// Saves a copy that carries the given resolution; the file format follows from the path's suffix,
// and quality -1 is Qt's default. QVERIFY returns from this helper only: a failed save marks the
// test as failed, but the caller's next lines still run.
void savePicture(const QImage& image, const QString& path, int dpi, int quality = -1)
{
    QImage copy = image;
    // Qt stores dots per metre as whole numbers, so the value is rounded: 72 dpi is 2834.65 and
    // becomes 2835, 300 dpi becomes 11811. Cutting the fraction off would give a resolution
    // slightly below the one asked for.
    copy.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    copy.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    QVERIFY(copy.save(path, nullptr, quality));
}

// Runs a command line tool; its standard output, or a null text when it failed.
QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // waitForFinished is false both when the program could not be started and when it ran longer
    // than two minutes, so both count as failure, as does any exit code other than 0.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Success without output must not look like failure, since callers tell the two apart with
    // isNull(). Decoding no bytes can give a null text, so it is replaced by an empty one; a qpdf
    // run that only writes a file is such a silent success.
    return out.isNull() ? QStringLiteral("") : out;
}

// What qpdf says of a file's encryption (handler, revision, permissions), password-free lines only.
QString encryptionOf(const QString& path, const QString& password)
{
    // Makes the encryption of two files comparable as text. Lines that mention a password or a key
    // are dropped and the rest trimmed. When qpdf fails, the null text splits into one empty line
    // and the result is empty, so two failures compare as equal; a caller must also check that
    // something was reported.
    QStringList lines;
    for (const QString& line : tool(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"),
                                                             QStringLiteral("--password=") + password, path})
                                   .split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("password")) && !line.contains(QLatin1String("key")))
            lines << line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

// A picture PDF that compression shrinks: one page holding a large photograph.
QString photoPdf(const PluginHarness& harness, const QString& name)
{
    const QString jpg = harness.path(name + QStringLiteral(".jpg"));
    // 2400 x 1800 pixels at 300 dpi make a page of 8 x 6 inches, or 576 x 432 points. The many
    // pixels, the noise and the quality of 95 keep the JPEG large, which gives the compression
    // something to remove.
    savePicture(photo(2400, 1800), jpg, 300, 95);
    const QString pdf = harness.path(name + QStringLiteral(".pdf"));
    // The PDF is made by the plug-in itself, so a broken picture conversion shows up here as a
    // null path, which the caller has to check before using it.
    if (!harness.run(PluginHarness::convert(jpg, "image2pdf", "width=0;height=0"), pdf).ok())
        return QString();
    return pdf;
}

// A TIFF of several pages (one colour each), written with libtiff.
bool writeTiffPages(const QString& path, const QList<QColor>& pages)
{
    TIFF* tiff = TIFFOpen(path.toUtf8().constData(), "w");
    if (!tiff)
        return false;
    const int w = 40;
    const int h = 30;
    // One row of 40 pixels with three bytes each, 120 bytes. The page has a single colour, so the
    // same row is written for all 30 lines and refilled only for the next page.
    std::vector<unsigned char> row(size_t(w) * 3);
    for (const QColor& colour : pages) {
        // The tags belong to one page, not to the file: after TIFFWriteDirectory the next page
        // starts with none set, so all of them are set again on each turn of the loop.
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        // As many rows per strip as the page has lines, so each page is stored as one strip.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, h);
        for (int x = 0; x < w; ++x) {
            row[size_t(x) * 3] = static_cast<unsigned char>(colour.red());
            row[size_t(x) * 3 + 1] = static_cast<unsigned char>(colour.green());
            row[size_t(x) * 3 + 2] = static_cast<unsigned char>(colour.blue());
        }
        for (int y = 0; y < h; ++y)
            TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0);
        // Closes the current page and starts the next one. Without it the second colour would be
        // written over the first page instead of after it.
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
    return true;
}

// A 1 x 1 GIF of frames frames (white, black, white, ...).
QByteArray gifOf(int frames)
{
    QByteArray gif = QByteArray::fromHex("474946383961"   // GIF89a
                                         "01000100800000" // 1 x 1, a global table of two colours
                                         "ffffff000000");
    // The start of the file takes 19 bytes and each frame 23 (8 for the delay, 10 for the place
    // and size, 5 for the pixel data). With the closing byte, gifOf(3) is 19 + 69 + 1 = 89 bytes
    // long. The cut in animatedGifSaysFramesAreLeftOut relies on these lengths.
    for (int i = 0; i < frames; ++i) {
        gif += QByteArray::fromHex("21f904000a000000");     // a frame delay
        gif += QByteArray::fromHex("2c000000000100010000"); // the frame: place, size, no own colours
        gif += i % 2 == 0 ? QByteArray::fromHex("0202440100") : QByteArray::fromHex("02024c0100");
    }
    gif += char(0x3b);
    return gif;
}

// Two pages; on page 1 a text field "name" and a link to the named destination "second" (page 2);
// one bookmark "Chapter" to page 2.
QByteArray formWithLinks()
{
    // The objects are numbered from 1 in the order of this list, and the "n 0 R" references count
    // on that: 3 and 4 are the pages, 5 the field, 6 the link, 7 the named destinations, 8 and 9
    // the bookmarks. An object put in the middle shifts all later numbers, so a new one belongs at
    // the end.
    return PdfFixtures::AssemblePdf(
        {"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] >> /Names << /Dests 7 0 R >> "
         "/Outlines 8 0 R >>",
         "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [5 0 R 6 0 R] >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
         "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Ann) /Rect [10 10 100 30] /P 3 0 R >>",
         "<< /Type /Annot /Subtype /Link /Rect [10 50 100 70] /Dest (second) /Border [0 0 0] >>",
         "<< /Names [(second) [4 0 R /XYZ 0 200 null]] >>",
         "<< /Type /Outlines /First 9 0 R /Last 9 0 R /Count 1 >>",
         "<< /Title (Chapter) /Parent 8 0 R /Dest [4 0 R /Fit] >>"});
}

// The page (from 0) each link of a page leads to.
QList<int> linkTargets(const QString& path, int page)
{
    QList<int> targets;
    MuContext mu;
    PdfDocPtr doc = mu.openPdf(path, QString());
    fz_context* ctx = mu.ctx();
    std::vector<int> found;
    mu.run(QStringLiteral("links"), [&] {
        // The page is loaded before the inner fz_try starts: if loading throws, there is no page
        // yet that would need dropping.
        fz_page* p = fz_load_page(ctx, &doc->super, page);
        fz_link* links = nullptr;
        fz_try(ctx)
        {
            links = fz_load_links(ctx, p);
            for (fz_link* link = links; link; link = link->next) {
                // A link holds only a URI. Resolving it looks up the destination, by name where
                // the link uses one, and gives a chapter and a page in it; the next line turns
                // that pair into one page number counted through the whole document.
                const fz_location at = fz_resolve_link(ctx, &doc->super, link->uri, nullptr, nullptr);
                found.push_back(fz_page_number_from_location(ctx, &doc->super, at));
            }
        }
        fz_always(ctx)
        {
            fz_drop_link(ctx, links);
            fz_drop_page(ctx, p);
        }
        fz_catch(ctx)
        {
            // The error is passed on to the handler around this lambda once the page and the links
            // are dropped. Swallowing it here would turn a broken link into a list that is merely
            // too short.
            fz_rethrow(ctx);
        }
    });
    for (int target : found)
        targets << target;
    return targets;
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", if there is one. Each test makes its own PluginHarness, builds its inputs through
// it, runs the plug-in program and judges the result by exit code, printed lines and files.
// Results are read back with other means, such as MuPDF, the PDFCORE engine, qpdf and pdftotext.
// No test uses another's files, so they can run alone or in any order.
class PluginPdfTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test and runs none of them if it fails.
    // engineRender needs the engine set up here.
    void initTestCase() { QVERIFY(PDFCORE_Init(nullptr)); }

    // Each page as a PNG at 96 dpi: page 1 is the engine's render (same size, pixel-close); only
    // the pages asked for are written, named after the output folder.
    void pdfToPngPerPage()
    {
        PluginHarness harness;
        const QString input = harness.path(QStringLiteral("three.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(input, 3));
        const QString output = harness.path(QStringLiteral("three"));
        const PluginRun run = harness.run(
            PluginHarness::convert(input, "pdf2image", "format=png;pages=1,3;method=1;dpi=96;psw="), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        // The exact list shows two things: page 2 was not written, and the number in a name is the
        // page's number in the document, not a running count, which would have given three_2.png.
        QCOMPARE(QDir(output).entryList(QDir::Files), (QStringList{"three_1.png", "three_3.png"}));

        const QImage mine(output + QStringLiteral("/three_1.png"));
        const QImage engine = engineRender(input, 0, 96);
        QVERIFY(!engine.isNull());
        // The sizes are compared first because meanDifference reads both pictures at the same
        // places.
        QCOMPARE(mine.size(), engine.size());
        QVERIFY2(meanDifference(mine.convertToFormat(QImage::Format_RGB32), engine) < 1.0,
                 "the picture differs from the engine's render");
        // PNG keeps the resolution per metre, so 96 dpi is stored as a rounded number such as
        // 3780; times 0.0254 that is 96.01, and rounding gives 96 back.
        QCOMPARE(qRound(mine.dotsPerMeterX() * 0.0254), 96);
        // Page 3's text is not page 1's.
        QVERIFY(meanDifference(
                    QImage(output + QStringLiteral("/three_3.png")).convertToFormat(QImage::Format_RGB32),
                    engine) > 0.01);
    }

    // All pages as one picture in each format: the pages stacked, the resolution in the file.
    void pdfToOnePicture_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("dpi");
        QTest::newRow("png") << "png" << 72;
        QTest::newRow("jpg") << "jpg" << 96;
        QTest::newRow("bmp") << "bmp" << 72;
        QTest::newRow("tiff") << "tiff" << 200;
    }
    void pdfToOnePicture()
    {
        QFETCH(QString, format);
        QFETCH(int, dpi);
        PluginHarness harness;
        const QString input = harness.path(QStringLiteral("two.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(input, 2));
        // With method=0 the output path names one file, not a folder, and pages= left empty takes
        // all pages.
        const QString output = harness.path(QStringLiteral("two.") + format);
        const PluginRun run =
            harness.run(PluginHarness::convert(
                            input, "pdf2image",
                            QStringLiteral("format=%1;pages=;method=0;dpi=%2;psw=").arg(format).arg(dpi)),
                        output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        const PictureInfo info = readPicture(output);
        // The fixture's pages are 612 x 792 points. At 200 dpi that is 1700 x 2200 pixels, so the
        // two stacked pages are 4400 high; at 96 dpi it is 816 x 1056 and 2112.
        const int pageW = qRound(612.0 * dpi / 72.0);
        const int pageH = qRound(792.0 * dpi / 72.0);
        QCOMPARE(info.w, pageW);
        QCOMPARE(info.h, 2 * pageH);
        QCOMPARE(info.xres, dpi);
        // The complete contents of the folder are compared, so a temporary file left behind by the
        // run fails the test too. pdf_tool.conf is expected next to the input and the result.
        QStringList expected{"pdf_tool.conf", QFileInfo(output).fileName(), "two.pdf"};
        // The place of the output name depends on the format: two.bmp sorts before two.pdf,
        // two.png after it. Sorting the list gives the order that QDir::Name returns.
        expected.sort();
        QCOMPARE(QDir(harness.dir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                 expected);
    }

    void pdfToPictureOptionsRefused_data()
    {
        QTest::addColumn<QString>("options");
        // Each row has one wrong value and is otherwise a valid request, so a refusal can only
        // come from that value. Resolutions of 72, 96 and 200 are accepted in pdfToOnePicture.
        QTest::newRow("dpi too low") << "format=png;pages=;method=1;dpi=50;psw=";
        QTest::newRow("dpi too high") << "format=png;pages=;method=1;dpi=601;psw=";
        QTest::newRow("unknown format") << "format=gif;pages=;method=1;dpi=96;psw=";
        // The document has two pages, so 2-9 is partly valid. The whole request must be refused
        // rather than cut down to page 2.
        QTest::newRow("page past the end") << "format=png;pages=2-9;method=1;dpi=96;psw=";
    }
    void pdfToPictureOptionsRefused()
    {
        QFETCH(QString, options);
        PluginHarness harness;
        const QString input = harness.path(QStringLiteral("two.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(input, 2));
        const QString output = harness.path(QStringLiteral("two"));
        const PluginRun run = harness.run(PluginHarness::convert(input, "pdf2image", options), output);
        // A program that could not be started must not pass as one that refused, so started is
        // checked along with the exit code.
        QVERIFY(run.started && run.exitCode != 0);
        // One line break means one line of explanation, which is the form expected of a failed
        // run.
        QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
        // Here the output path would be a folder. A refused run must not even leave an empty one.
        QVERIFY(!QFileInfo::exists(output));
    }

    // A PNG and a JPEG become two pages of the pictures' own size (pixels at their resolution).
    void picturesToPdfOriginalSize()
    {
        PluginHarness harness;
        const QString png = harness.path(QStringLiteral("a.png"));
        const QString jpg = harness.path(QStringLiteral("b.jpg"));
        savePicture(photo(300, 200), png, 72);
        savePicture(photo(288, 432), jpg, 144);
        const QString output = harness.path(QStringLiteral("pictures.pdf"));
        // The argument list is written out because there are two inputs: each picture has its own
        // -i, and their order is the page order. Width and height both 0 ask for the pictures' own
        // size.
        const QStringList body{
            "-i",       PluginHarness::base64(png), "-i", PluginHarness::base64(jpg), "-convert", "image2pdf",
            "-options", "width=0;height=0"};
        const PluginRun run = harness.run(body, output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        QCOMPARE(pageCount(output), 2);
        QCOMPARE(pageSize(output, 0), QSizeF(300, 200));
        // 288 x 432 pixels at 144 dpi are 2 x 3 inches, which is 144 x 216 points. The first
        // picture has 72 dpi, where one pixel is one point, so only this page shows that the
        // resolution is used.
        QCOMPARE(pageSize(output, 1), QSizeF(144, 216));
        QCOMPARE(qpdfCheck(output), 0);
        // The picture is on the page: the render matches the source picture's colours.
        const QImage render = engineRender(output, 0, 72);
        QCOMPARE(render.size(), QSize(300, 200));
        QVERIFY(meanDifference(render, photo(300, 200)) < 6.0);
    }

    // A fixed page size (A4 in millimetres): the picture fits inside, centred.
    void picturesToPdfOnA4()
    {
        PluginHarness harness;
        const QString png = harness.path(QStringLiteral("wide.png"));
        // Four times as wide as high, so on an upright page the width limits the scale and white
        // must remain above and below.
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::black);
        savePicture(wide, png, 72);
        const QString output = harness.path(QStringLiteral("a4.pdf"));
        const PluginRun run =
            harness.run(PluginHarness::convert(png, "image2pdf", "width=210;height=297"), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        const QSizeF size = pageSize(output, 0);
        // 210 mm x 72 / 25.4 is 595.28 points and 297 mm is 841.89. The tolerance leaves room for
        // a size that was rounded when written.
        QVERIFY(std::abs(size.width() - 595.28) < 0.1 && std::abs(size.height() - 841.89) < 0.1);
        const QImage render = engineRender(output, 0, 72);
        // Full width, a quarter of the width high, centred vertically: white above, black in the middle.
        QCOMPARE(qGray(render.pixel(render.width() / 2, render.height() / 2)), 0);
        // Scaled to the full 595.28 points in width, the picture is 148.8 high and reaches 74.4
        // above the middle. At 72 dpi one pixel is one point, so 80 above the middle is just
        // outside it.
        QVERIFY(qGray(render.pixel(render.width() / 2, render.height() / 2 - 80)) > 250);
        // Two pixels from the left edge must already be black, which shows that the picture spans
        // the full width and has no side margin.
        QCOMPARE(qGray(render.pixel(2, render.height() / 2)), 0);
    }

    // A photo whose orientation tag says "turn 90 degrees clockwise" stands upright on its page.
    void picturesToPdfFollowOrientation()
    {
        PluginHarness harness;
        QImage stored(80, 40, QImage::Format_RGB32);
        stored.fill(Qt::blue);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is copied and saved.
        QPainter(&stored).fillRect(0, 0, 40, 40, Qt::red);
        const QString plain = harness.path(QStringLiteral("plain.jpg"));
        savePicture(stored, plain, 72, 95);
        QFile file(plain);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray jpeg = file.readAll();
        file.close();
        // An EXIF block right after the start marker: one entry, Orientation (0x0112) = 6.
        const QByteArray exif = QByteArray::fromHex("ffe10022457869660000"
                                                    "4d4d002a00000008"
                                                    "0001"
                                                    "011200030000000100060000"
                                                    "00000000");
        // The start marker takes two bytes, so offset 2 puts the block before the segments that Qt
        // wrote. The picture data stays as it is; only the tag says how to turn it.
        jpeg.insert(2, exif);
        const QString turned = harness.path(QStringLiteral("turned.jpg"));
        QFile out(turned);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(jpeg);
        out.close();

        const QString output = harness.path(QStringLiteral("turned.pdf"));
        const PluginRun run =
            harness.run(PluginHarness::convert(turned, "image2pdf", "width=0;height=0"), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        // Stored as 80 x 40 at 72 dpi, the picture must give a page of 40 x 80 points: the page
        // takes the turned size, not the stored one.
        QCOMPARE(pageSize(output, 0), QSizeF(40, 80));
        const QImage render = engineRender(output, 0, 72);
        QCOMPARE(render.size(), QSize(40, 80));
        // The stored left (red) half is on top.
        QVERIFY(qRed(render.pixel(20, 15)) > 200 && qBlue(render.pixel(20, 15)) < 60);
        // The colours meet at y = 40, so rows 15 and 65 lie well inside their halves, away from
        // the edge where JPEG blurs them. The limits of 200 and 60 allow for the loss of JPEG
        // instead of asking for pure red and blue.
        QVERIFY(qBlue(render.pixel(20, 65)) > 200 && qRed(render.pixel(20, 65)) < 60);
    }

    void picturesToPdfRefused_data()
    {
        // Empty content stands for a real picture, which the test then makes, so that only the
        // options can be the cause of the refusal. Any other content is written to the .png file
        // as plain text.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("options");
        QTest::newRow("not a picture") << "garbage"
                                       << "width=0;height=0";
        // Two zeros mean the picture's own size and are accepted in the other tests; a zero on one
        // side only has no such meaning and must be refused.
        QTest::newRow("one side zero") << ""
                                       << "width=210;height=0";
        // 6000 mm is about 17008 points, while the height of 100 mm would be acceptable by itself.
        QTest::newRow("size too large") << ""
                                        << "width=6000;height=100";
    }
    void picturesToPdfRefused()
    {
        QFETCH(QString, content);
        QFETCH(QString, options);
        PluginHarness harness;
        const QString png = harness.path(QStringLiteral("p.png"));
        if (content.isEmpty()) {
            savePicture(photo(20, 20), png, 72);
        } else {
            // The file object lives only in this block, so it is closed and its bytes are on disk
            // before the plug-in starts.
            QFile f(png);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8().repeated(50));
        }
        const QString output = harness.path(QStringLiteral("p.pdf"));
        const PluginRun run = harness.run(PluginHarness::convert(png, "image2pdf", options), output);
        QVERIFY(run.started && run.exitCode != 0);
        QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFileInfo::exists(output));
    }

    // Compression of a picture-heavy PDF: every level passes qpdf's check and keeps the page; the
    // lower-quality levels shrink the picture, so "high" is much smaller than the source.
    void compressLevels()
    {
        PluginHarness harness;
        const QString jpg = harness.path(QStringLiteral("photo.jpg"));
        savePicture(photo(2400, 1800), jpg, 300, 95);
        const QString source = harness.path(QStringLiteral("photo.pdf"));
        QVERIFY(harness.run(PluginHarness::convert(jpg, "image2pdf", "width=0;height=0"), source).ok());
        const qint64 sourceSize = QFileInfo(source).size();
        // At 36 dpi the 576 x 432 point page becomes 288 x 216 pixels, and many picture pixels
        // fall on one. Most of the noise averages out, so the comparison below judges the look of
        // the page and not the fine detail that compression may drop.
        const QImage sourceRender = engineRender(source, 0, 36);

        // The result sizes are collected by level and compared after the loop, when all three are
        // known.
        QMap<QString, qint64> sizes;
        for (const QString& level :
             {QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high")}) {
            const QString output = harness.path(QStringLiteral("photo_%1.pdf").arg(level));
            const PluginRun run = harness.run(
                PluginHarness::operate(source, "compress", QStringLiteral("level=%1;psw=").arg(level)),
                output);
            QVERIFY2(run.ok(), qPrintable(run.output));
            QCOMPARE(qpdfCheck(output), 0);
            QCOMPARE(pageCount(output), 1);
            QCOMPARE(pageSize(output, 0), pageSize(source, 0));
            const QImage render = engineRender(output, 0, 36);
            QCOMPARE(render.size(), sourceRender.size());
            // The limit is looser than for an uncompressed render, because the picture is meant to
            // lose quality; a missing, shifted or wrongly coloured picture would go far above it.
            // The level is printed on failure, since all three share this line.
            QVERIFY2(meanDifference(render, sourceRender) < 8.0, qPrintable(level));
            sizes.insert(level, QFileInfo(output).size());
        }
        // "low" may leave the file as large as it was but must not make it grow. The other levels
        // have to come out strictly smaller, each below the one before.
        QVERIFY(sizes.value("low") <= sourceSize);
        // "high" has to save more than three quarters: a source of 4,000,000 bytes must end up
        // below 1,000,000.
        QVERIFY2(sizes.value("high") * 4 < sourceSize,
                 qPrintable(QStringLiteral("high %1 of %2").arg(sizes.value("high")).arg(sourceSize)));
        QVERIFY(sizes.value("high") < sizes.value("medium"));
        QVERIFY(sizes.value("medium") < sizes.value("low"));
    }

    // A locked file stays locked with its own password after compression.
    void compressKeepsThePassword()
    {
        PluginHarness harness;
        const QString source = harness.path(QStringLiteral("locked.pdf"));
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        QVERIFY(
            PdfFixtures::WriteProtectedDocument(source, spec, QStringLiteral("open sesame"), QString(), -1));
        const QString output = harness.path(QStringLiteral("locked_small.pdf"));
        const PluginRun run =
            harness.run(PluginHarness::operate(source, "compress", "level=high;psw=open sesame"), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        // Without a password the result must not open. The next line opens it with the old
        // password, which rules out that the 0 came from a damaged file.
        QCOMPARE(pageCount(output), 0);
        QCOMPARE(pageCount(output, QStringLiteral("open sesame")), 2);
        QCOMPARE(qpdfCheck(output, QStringLiteral("open sesame")), 0);
        // The text helpers count pages from 0, so this looks for the second page's text and shows
        // that the content can be decrypted as well as opened.
        QVERIFY(pdfText(output, QStringLiteral("open sesame")).contains(PdfFixtures::PageText(1)));
    }

    // An encrypted file that shrinks (a photograph) keeps its encryption: the same handler,
    // permissions and password open it, it renders as the source does and qpdf finds no fault.
    // The password comes on standard input, as the converter window passes it.
    void compressEncryptedKeepsEncryption_data()
    {
        // The list holds what follows --encrypt on qpdf's command line: user password, owner
        // password, key length, then restrictions. An empty first entry makes a file that anybody
        // can open but that still has permissions to keep.
        QTest::addColumn<QStringList>("encrypt");
        QTest::addColumn<QString>("password");
        QTest::newRow("AES-256, open password") << QStringList{"user pw", "owner pw", "256"} << "user pw";
        // For 128 bit keys qpdf has to be told to use AES, so --use-aes=y is part of these rows;
        // with 256 bits it is always AES.
        QTest::newRow("AES-128, open password")
            << QStringList{"user pw", "owner pw", "128", "--use-aes=y"} << "user pw";
        QTest::newRow("AES-256, permissions only")
            << QStringList{"", "owner pw", "256", "--print=none", "--modify=none"} << "";
        QTest::newRow("AES-128, permissions only")
            << QStringList{"", "owner pw", "128", "--use-aes=y", "--extract=n"} << "";
        // The same file as in the first row, but compressed with the owner password, which must
        // lead to the same encryption and not to one made anew from the password given.
        QTest::newRow("owner password given") << QStringList{"user pw", "owner pw", "256"} << "owner pw";
    }
    void compressEncryptedKeepsEncryption()
    {
        QFETCH(QStringList, encrypt);
        QFETCH(QString, password);
        PluginHarness harness;
        const QString plain = photoPdf(harness, QStringLiteral("photo"));
        QVERIFY(!plain.isEmpty());
        const QString source = harness.path(QStringLiteral("locked.pdf"));
        // Object streams, as most writers of today make them: with them MuPDF's garbage collection
        // loses the /Encrypt dictionary.
        QStringList args{plain, QStringLiteral("--object-streams=generate"), QStringLiteral("--encrypt")};
        // "--" ends the encryption options, so the path after it is read as the output file and
        // not as one more restriction.
        args << encrypt << QStringLiteral("--") << source;
        QVERIFY(!tool(QStringLiteral("qpdf"), args).isNull());
        const QImage sourceRender = engineRender(source, 0, 36, password);
        QVERIFY(!sourceRender.isNull());

        const QString output = harness.path(QStringLiteral("locked_Compressed.pdf"));
        // The options carry no psw= here; the password goes through the separate list. The rows
        // for permissions only send an empty one.
        const PluginRun run = harness.runWithPasswords(
            PluginHarness::operate(source, "compress", "level=medium"), output, {password});
        QVERIFY2(run.ok(), qPrintable(run.output));
        // The result must be less than half the source. That also shows the picture was really
        // compressed, since an unchanged copy of the source would pass all the encryption checks
        // below.
        QVERIFY2(QFileInfo(output).size() * 2 < QFileInfo(source).size(),
                 qPrintable(
                     QStringLiteral("%1 of %2").arg(QFileInfo(output).size()).arg(QFileInfo(source).size())));
        QCOMPARE(encryptionOf(output, password), encryptionOf(source, password));
        // encryptionOf is empty when qpdf fails, and two empty texts would be equal above. Asking
        // for the revision line proves that there was an encryption to compare.
        QVERIFY(encryptionOf(output, password).contains(QLatin1String("R = ")));
        QCOMPARE(qpdfCheck(output, password), 0);
        // Only a file with a user password is closed to everybody else; the permissions-only rows
        // open without one, so the check does not apply to them.
        if (!encrypt.first().isEmpty())
            QCOMPARE(pageCount(output), 0);
        QCOMPARE(pageCount(output, password), 1);
        const QImage render = engineRender(output, 0, 36, password);
        QCOMPARE(render.size(), sourceRender.size());
        QVERIFY2(meanDifference(render, sourceRender) < 8.0,
                 "the compressed page does not look like the source");
    }

    // A full disk at the output folder: the run fails with its reason and the file that was at
    // the output path is still there, whole. The folder is a small tmpfs in a mount namespace of
    // the plug-in's own.
    void fullDiskKeepsTheOldOutput()
    {
        PluginHarness harness;
        const QString jpg = harness.path(QStringLiteral("photo.jpg"));
        savePicture(photo(600, 400), jpg, 72, 95);
        const QString folder = harness.path(QStringLiteral("disk"));
        // The folder is only the mount point. What the script mounts on it is seen inside the
        // namespace alone and is gone when the script ends, so the script itself must copy the
        // results out to kept.pdf and listing.txt.
        QVERIFY(QDir().mkdir(folder));
        const QString old = harness.path(QStringLiteral("old.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(old, 1));
        const QString kept = harness.path(QStringLiteral("kept.pdf"));
        const QString listing = harness.path(QStringLiteral("listing.txt"));
        const QString output = folder + QStringLiteral("/out.pdf");
        // Mount, put the old output in, fill the disk, run, then copy out what is left.
        const QString script = QStringLiteral("mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 77\n"
                                              "cp \"$2\" \"$1/out.pdf\" || exit 77\n"
                                              "dd if=/dev/zero of=\"$1/filler\" bs=1k 2>/dev/null\n"
                                              "dir=\"$1\"; old=\"$3\"; list=\"$4\"; shift 4\n"
                                              "\"$@\"; rc=$?\n"
                                              "cp \"$dir/out.pdf\" \"$old\"; ls -a \"$dir\" > \"$list\"\n"
                                              "exit $rc\n");
        QStringList args;
        // Mounting needs root rights. For an ordinary user, -r has unshare create a user namespace
        // in which that user counts as root.
        if (geteuid() != 0)
            args << QStringLiteral("-r");
        // The "sh" after the script fills $0. Without it the folder would become $0 and every
        // argument would be off by one.
        args << QStringLiteral("-m") << QStringLiteral("sh") << QStringLiteral("-c") << script
             << QStringLiteral("sh") << folder << old << kept << listing << PluginHarness::program();
        args << harness.arguments(PluginHarness::convert(jpg, "image2pdf", "width=0;height=0"), output);
        const PluginRun run =
            PluginHarness::runArguments(args, 600000, QByteArray(), QStringLiteral("unshare"));
        // 77 is the script's own sign that mount or the first copy failed, before the plug-in was
        // started. The test is then skipped, as it has said nothing about the plug-in.
        if (run.started && run.exitCode == 77)
            QSKIP("this machine allows no tmpfs mount, not even in a namespace of the test's own");
        QVERIFY(run.started);
        QVERIFY2(run.exitCode != 0, qPrintable(run.output));
        QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
        // The message has to name the file that could not be written, so a failure for another
        // reason does not pass.
        QVERIFY2(run.output.contains(QLatin1String("out.pdf")), qPrintable(run.output));
        QFile a(old);
        QFile b(kept);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Comparing all bytes shows that the old file was neither cut short nor partly
        // overwritten; checking only that it exists would miss both.
        QCOMPARE(b.readAll(), a.readAll());
        QFile list(listing);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QStringList left =
            QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // "." and ".." come from ls -a, which is used so that hidden files show as well. Apart
        // from the filler and the old output nothing may be left, so a half-written temporary file
        // fails the test.
        QCOMPARE(left, (QStringList{".", "..", "filler", "out.pdf"}));
    }

    // A merge whose output is one of its inputs replaces that input only when the merge is whole.
    void mergeOverOneOfItsInputs()
    {
        PluginHarness harness;
        const QString first = harness.path(QStringLiteral("first.pdf"));
        const QString second = harness.path(QStringLiteral("second.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(first, 2));
        QVERIFY(PdfFixtures::WriteDocument(second, 1));
        const QStringList body{
            "-i", PluginHarness::base64(first), "-i", PluginHarness::base64(second), "-operate", "merge"};
        // The first input is also the output path. It has to stay readable until the merged
        // document is complete.
        const PluginRun run = harness.run(body, first);
        QVERIFY2(run.ok(), qPrintable(run.output));
        // 2 + 1 pages. If the output had been opened for writing before the first input was read,
        // its two pages would be missing here.
        QCOMPARE(pageCount(first), 3);
        QCOMPARE(QDir(harness.dir()).entryList(QDir::Files).filter(QStringLiteral(".tmp")), QStringList());
    }

    // Every page of a multi-page TIFF becomes a page, in order.
    void multiPageTiff()
    {
        PluginHarness harness;
        const QString tiff = harness.path(QStringLiteral("fax.tif"));
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        QVERIFY(writeTiffPages(tiff, colours));
        const QString output = harness.path(QStringLiteral("fax.pdf"));
        const PluginRun run =
            harness.run(PluginHarness::convert(tiff, "image2pdf", "width=0;height=0"), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        QCOMPARE(pageCount(output), 3);
        for (int i = 0; i < 3; ++i) {
            const QImage render = engineRender(output, i, 72);
            // The middle of the page is far from any edge, so it has the page's plain colour. As
            // each page has a colour of its own, a wrong order or a repeated page shows here,
            // while the page count alone would not tell.
            const QRgb centre = render.pixel(render.width() / 2, render.height() / 2);
            QVERIFY2(std::abs(qRed(centre) - colours[i].red()) < 8 &&
                         std::abs(qGreen(centre) - colours[i].green()) < 8 &&
                         std::abs(qBlue(centre) - colours[i].blue()) < 8,
                     qPrintable(QStringLiteral("page %1").arg(i + 1)));
        }
        QCOMPARE(qpdfCheck(output), 0);
    }

    // An animated GIF gives its first frame, and the run says the other frames were left out.
    void animatedGifSaysFramesAreLeftOut()
    {
        // The frame counter is called directly for these cases, without a run of the program, as
        // one of them is cut short and one is no GIF at all.
        QCOMPARE(ImageToPdf::gifFrames(gifOf(1)), 1);
        QCOMPARE(ImageToPdf::gifFrames(gifOf(3)), 3);
        QCOMPARE(ImageToPdf::gifFrames(QByteArray("not a picture")), 0);
        // 40 bytes end inside the first frame, which would need 19 + 23 = 42. Its place and size
        // are complete at byte 37, and that is enough to count it; the frames behind the cut are
        // not counted.
        QCOMPARE(ImageToPdf::gifFrames(gifOf(3).left(40)), 1);

        PluginHarness harness;
        const QString gif = harness.path(QStringLiteral("moving.gif"));
        QFile file(gif);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gifOf(3));
        file.close();
        const QString output = harness.path(QStringLiteral("moving.pdf"));
        const PluginRun run =
            harness.run(PluginHarness::convert(gif, "image2pdf", "width=0;height=0"), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        QCOMPARE(pageCount(output), 1);
        // The whole line is compared, as its form matters: "note=0;" first, then a sentence with
        // the number of frames and the file's name without its folder. The run still counts as
        // successful.
        QCOMPARE(run.output.trimmed(),
                 QStringLiteral("note=0;Only the first of the 3 frames of moving.gif was converted."));
    }

    // In a batch, a picture that cannot be read is named and left out; the others convert. When
    // none can be read the run fails with one line and writes nothing.
    void batchLeavesOutUnreadablePictures()
    {
        PluginHarness harness;
        const QString good = harness.path(QStringLiteral("good.png"));
        savePicture(photo(60, 40), good, 72);
        const QString bad = harness.path(QStringLiteral("bad.png"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The suffix says PNG but the 320 bytes are plain text, so the picture fails when its
        // content is read and not because the file is missing.
        f.write(QByteArray("no picture here\n").repeated(20));
        f.close();
        const QString other = harness.path(QStringLiteral("other.jpg"));
        savePicture(photo(30, 50), other, 72, 90);
        const QString output = harness.path(QStringLiteral("batch.pdf"));
        const QStringList body{"-i",       PluginHarness::base64(good),
                               "-i",       PluginHarness::base64(bad),
                               "-i",       PluginHarness::base64(other),
                               "-convert", "image2pdf",
                               "-options", "width=0;height=0"};
        const PluginRun run = harness.run(body, output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        QCOMPARE(pageCount(output), 2);
        // The page after good.png is the third input, 30 x 50. The unreadable one therefore leaves
        // neither an empty page nor a gap.
        QCOMPARE(pageSize(output, 1), QSizeF(30, 50));
        // The line starts with the number of inputs left out, followed by the name of the file and
        // the reason. Only the start is compared, so what follows is free to change.
        QVERIFY2(
            run.output.trimmed().startsWith(QLatin1String("skipped=1;bad.png is not a readable picture")),
            qPrintable(run.output));

        const QString none = harness.path(QStringLiteral("none.pdf"));
        // The second path has an "x" added and names a file that does not exist, so this run meets
        // an unreadable picture and a missing one. Two bad inputs must still give a single line.
        const PluginRun failed =
            harness.run({"-i", PluginHarness::base64(bad), "-i", PluginHarness::base64(bad + "x"), "-convert",
                         "image2pdf", "-options", "width=0;height=0"},
                        none);
        QVERIFY(failed.started && failed.exitCode != 0);
        QCOMPARE(failed.output.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFileInfo::exists(none));
    }

    // A page named twice in one picture per page ("1-3,2") is made once.
    void repeatedPagesInPerPagePictures()
    {
        PluginHarness harness;
        const QString input = harness.path(QStringLiteral("doc.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(input, 3));
        const QString output = harness.path(QStringLiteral("doc"));
        // The range and the single page name the pages 1, 2, 3 and 2 again. The options end
        // without psw=, which is allowed for a file that is not locked.
        const PluginRun run = harness.run(
            PluginHarness::convert(input, "pdf2image", "format=png;pages=1-3,2;method=1;dpi=72"), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        QCOMPARE(QDir(output).entryList(QDir::Files), (QStringList{"doc_1.png", "doc_2.png", "doc_3.png"}));
    }

    // Split into a folder named by the output path; parts named after it without "_Splitted".
    void split_data()
    {
        // firstPages holds the page, from 0, with which each part begins, and counts its number of
        // pages. In the options, pages means something else for each method: pages per file for 0,
        // number of files for 1, ranges from 1 for 2.
        QTest::addColumn<QString>("options");
        QTest::addColumn<QList<int>>("firstPages");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("custom ranges") << "method=2;pages=1-2,3;psw=" << QList<int>{0, 2} << QList<int>{2, 1};
        // Three pages at two per file leave one over: the last part is shorter and is not dropped.
        QTest::newRow("pages per file") << "method=0;pages=2;psw=" << QList<int>{0, 2} << QList<int>{2, 1};
        QTest::newRow("number of files")
            << "method=1;pages=3;psw=" << QList<int>{0, 1, 2} << QList<int>{1, 1, 1};
        // Page 2 is in both ranges and must appear in both parts, four pages made from three. The
        // parts keep the order in which the ranges were given, so the first one begins with page
        // 2.
        QTest::newRow("overlapping ranges")
            << "method=2;pages=2-3,1-2;psw=" << QList<int>{1, 0} << QList<int>{2, 2};
    }
    void split()
    {
        QFETCH(QString, options);
        QFETCH(QList<int>, firstPages);
        QFETCH(QList<int>, counts);
        PluginHarness harness;
        const QString source = harness.path(QStringLiteral("report.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(source, 3));
        const QString output = harness.path(QStringLiteral("report_Splitted"));
        const PluginRun run = harness.run(PluginHarness::operate(source, "split", options), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        const QStringList parts = QDir(output).entryList(QDir::Files, QDir::Name);
        // Comparing the number of files first makes an extra or missing part fail here, before any
        // is opened.
        QCOMPARE(parts.size(), counts.size());
        for (int i = 0; i < counts.size(); ++i) {
            const QString part = output + QStringLiteral("/report_%1.pdf").arg(i + 1);
            QCOMPARE(pageCount(part), counts.at(i));
            QCOMPARE(qpdfCheck(part), 0);
            // The expected page's text must stand where the first "Korvan" of the part stands. If
            // another page came first in the part, the expected text would be found further on and
            // the two positions would differ.
            const QString text = pdfText(part);
            QVERIFY2(text.indexOf(PdfFixtures::PageText(firstPages.at(i))) ==
                         text.indexOf(QStringLiteral("Korvan")),
                     qPrintable(text));
        }
    }

    // The result folder already exists (a second run): the parts land in it.
    void splitIntoAnExistingFolder()
    {
        PluginHarness harness;
        const QString source = harness.path(QStringLiteral("r.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(source, 2));
        const QString output = harness.path(QStringLiteral("r_Splitted"));
        // The folder is made before the run, so the plug-in finds it there instead of creating it.
        // An existing output must not count as an error here.
        QVERIFY(QDir().mkdir(output));
        QVERIFY(harness.run(PluginHarness::operate(source, "split", "method=0;pages=1;psw="), output).ok());
        QCOMPARE(QDir(output).entryList(QDir::Files), (QStringList{"r_1.pdf", "r_2.pdf"}));
    }

    // A locked file and a plain one merge with the locked one's password: all pages in order.
    void mergeWithPasswords()
    {
        PluginHarness harness;
        const QString locked = harness.path(QStringLiteral("locked.pdf"));
        PdfFixtures::Spec spec;
        spec.pageCount = 2;
        spec.pageLines = {{QStringLiteral("Locked first")}, {QStringLiteral("Locked second")}};
        // The password contains both characters that separate options, ";" and "=". It only
        // arrives whole if the value of psw is read to the end of the text, which is why psw must
        // be the last option.
        QVERIFY(PdfFixtures::WriteProtectedDocument(locked, spec, QStringLiteral("p;w=d"), QString(), -1));
        const QString plain = harness.path(QStringLiteral("plain.pdf"));
        PdfFixtures::Spec plainSpec;
        plainSpec.pageCount = 3;
        plainSpec.pageLines = {
            {QStringLiteral("Plain one")}, {QStringLiteral("Plain two")}, {QStringLiteral("Plain three")}};
        QVERIFY(PdfFixtures::WriteDocument(plain, plainSpec));
        const QString output = harness.path(QStringLiteral("merged.pdf"));
        // Each -options belongs to the -i before it, so each input brings its own password; the
        // plain file passes an empty one.
        const QStringList body{"-i",       PluginHarness::base64(locked),
                               "-options", "psw=p;w=d",
                               "-i",       PluginHarness::base64(plain),
                               "-options", "psw=",
                               "-operate", "merge"};
        const PluginRun run = harness.run(body, output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        // 2 + 3 pages, counted without a password: the merged file is not locked although one of
        // its inputs was.
        QCOMPARE(pageCount(output), 5);
        QCOMPARE(qpdfCheck(output), 0);
        // simplified() turns line breaks and the page breaks of pdftotext into single spaces, so
        // the text of all five pages can be compared as one line, order included.
        const QString text = pdfText(output).simplified();
        QCOMPARE(text, QStringLiteral("Locked first Locked second Plain one Plain two Plain three"));

        // With a wrong password nothing is merged.
        const QString failed = harness.path(QStringLiteral("failed.pdf"));
        QStringList wrong = body;
        // Index 3 is the locked file's option in the list above: -i, path, -options, psw. A change
        // to the order of body has to be followed here.
        wrong[3] = QStringLiteral("psw=wrong");
        const PluginRun refused = harness.run(wrong, failed);
        QVERIFY(refused.started && refused.exitCode != 0);
        QVERIFY(refused.output.contains(QStringLiteral("password")));
        QVERIFY(!QFileInfo::exists(failed));
    }

    // A merge keeps what each input had: its bookmarks under an entry named after its file, its
    // form fields (a clashing name made unique), its links to named destinations.
    void mergeKeepsBookmarksFieldsAndLinks()
    {
        PluginHarness harness;
        QStringList inputs;
        for (const char* name : {"first.pdf", "second.pdf"}) {
            inputs << harness.path(QLatin1String(name));
            // The file object ends with each turn of the loop, which closes it, so both inputs are
            // fully written before the merge reads them.
            QFile file(inputs.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(formWithLinks());
        }
        const QString output = harness.path(QStringLiteral("merged.pdf"));
        const QStringList body{"-i",       PluginHarness::base64(inputs[0]),
                               "-i",       PluginHarness::base64(inputs[1]),
                               "-operate", "merge"};
        const PluginRun run = harness.run(body, output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        QCOMPARE(pageCount(output), 4);
        QCOMPARE(qpdfCheck(output), 0);
        const QString outline = tool(QStringLiteral("mutool"), {"show", output, "outline"});
        const QStringList lines = outline.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Two inputs with one bookmark each give four lines: an entry for each file and its
        // "Chapter" under it.
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[0].contains(QLatin1String("\"first\"")) &&
                     lines[1].contains(QLatin1String("\"Chapter\"")) &&
                     lines[2].contains(QLatin1String("\"second\"")) &&
                     lines[3].contains(QLatin1String("\"Chapter\"")),
                 qPrintable(outline));
        // Both bookmarks led to page 2 of their own file. The second file starts after the first
        // one's two pages, so its target moves to 2 + 2 = 4, while the first stays at 2.
        QVERIFY2(lines[1].contains(QLatin1String("#page=2")) && lines[3].contains(QLatin1String("#page=4")),
                 qPrintable(outline));
        // mutool counts array entries from 1.
        const QString form = tool(QStringLiteral("mutool"), {"show", output, "Root/AcroForm/Fields"});
        // Each field is listed as a reference such as "5 0 R", so counting " 0 R" counts the
        // fields. Both inputs had a field "name"; the first keeps that name and the second gets a
        // new one, as two fields with one name would share a value.
        QCOMPARE(form.count(QLatin1String(" 0 R")), 2);
        QCOMPARE(tool(QStringLiteral("mutool"), {"show", output, "Root/AcroForm/Fields/1/T"}).trimmed(),
                 QStringLiteral("(name)"));
        QCOMPARE(tool(QStringLiteral("mutool"), {"show", output, "Root/AcroForm/Fields/2/T"}).trimmed(),
                 QStringLiteral("(name_2)"));
        QCOMPARE(linkTargets(output, 0), QList<int>{1});
        // Page numbers count from 0 here: the second input's first page is 2 and its link must
        // lead to 3. Both inputs use the destination name "second", so a merge that mixed the two
        // up would lead to 1, the first file's page.
        QCOMPARE(linkTargets(output, 2), QList<int>{3});
    }

    // A page tree that names no page (its node is missing) opens in the reader, which finds the
    // page objects; so does every plug-in operation.
    void brokenPageTreeStillHasPages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("output");
        QTest::newRow("pictures") << "pdf2image"
                                  << "format=png;pages=;method=1;dpi=72"
                                  << "tree";
        QTest::newRow("compress") << "compress"
                                  << "level=low"
                                  << "tree_small.pdf";
        QTest::newRow("split") << "split"
                               << "method=0;pages=1"
                               << "tree_Splitted";
    }
    void brokenPageTreeStillHasPages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, options);
        QFETCH(QString, output);
        PluginHarness harness;
        const QString input = harness.path(QStringLiteral("tree.pdf"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The catalog points to object 9, but only the objects 1 to 3 exist, so no page can be
        // reached through the tree. The two pages have different sizes, so that they can be told
        // apart in the result.
        file.write(PdfFixtures::AssemblePdf({"<< /Type /Catalog /Pages 9 0 R >>",
                                             "<< /Type /Page /MediaBox [0 0 300 200] >>",
                                             "<< /Type /Page /MediaBox [0 0 200 100] >>"}));
        // The file object lives until the end of the test, so it has to be closed here for the
        // plug-in to find all the bytes.
        file.close();
        const QString out = harness.path(output);
        // Pictures are a conversion, compressing and splitting are operations, and the two have
        // different arguments; the kind decides which list is built.
        const PluginRun run =
            harness.run(kind == QLatin1String("pdf2image") ? PluginHarness::convert(input, kind, options)
                                                           : PluginHarness::operate(input, kind, options),
                        out);
        QVERIFY2(run.ok(), qPrintable(run.output));
        if (kind == QLatin1String("pdf2image")) {
            QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"tree_1.png", "tree_2.png"}));
            // At 72 dpi one point is one pixel, so 200 x 100 identifies the second page object and
            // shows that the pages were found in their order in the file.
            QCOMPARE(QImage(out + QStringLiteral("/tree_2.png")).size(), QSize(200, 100));
        } else if (kind == QLatin1String("split")) {
            QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);
        } else {
            // Nothing here shrinks, so the result is a copy of the source, damage and all.
            QCOMPARE(pageCount(out), 2);
        }
    }

    // Damaged, missing and locked inputs fail with one line and leave nothing at the output path.
    void damagedInputFailsCleanly_data()
    {
        // Two values of bytes are marks and not content: "-" means that no file is made, "locked"
        // that a document with a password is written. Everything else, even nothing, becomes the
        // content of the file.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("options");
        const QByteArray garbage = QByteArray("this is not a PDF at all\n").repeated(40);
        // It starts like a real PDF but ends inside its first object, so there is neither a page
        // nor a table of objects to find.
        const QByteArray header = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog";
        const QStringList kinds{"pdf2image", "compress", "split"};
        const QStringList options{
            "format=png;pages=;method=1;dpi=96;psw=", "level=high;psw=", "method=0;pages=1;psw="};
        // kinds and options belong together by index. Five kinds of input for each of the three
        // make 15 rows, named after both, so that a failure shows which pair it was.
        for (int i = 0; i < kinds.size(); ++i) {
            QTest::addRow("garbage %s", qPrintable(kinds[i])) << garbage << kinds[i] << options[i];
            QTest::addRow("cut after header %s", qPrintable(kinds[i])) << header << kinds[i] << options[i];
            QTest::addRow("empty %s", qPrintable(kinds[i])) << QByteArray() << kinds[i] << options[i];
            QTest::addRow("missing %s", qPrintable(kinds[i])) << QByteArray("-") << kinds[i] << options[i];
            QTest::addRow("locked without password %s", qPrintable(kinds[i]))
                << QByteArray("locked") << kinds[i] << options[i];
        }
    }
    void damagedInputFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QString, options);
        PluginHarness harness;
        const QString input = harness.path(QStringLiteral("input.pdf"));
        // The password is "x" while the options carry an empty psw, so the file is sound and fails
        // only because it cannot be opened.
        if (bytes == "locked") {
            QVERIFY(PdfFixtures::WriteProtectedDocument(input, PdfFixtures::Spec(), QStringLiteral("x"),
                                                        QString(), -1));
        } else if (bytes != "-") {
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // For the empty row this writes nothing but still creates the file, which sets it
            // apart from the missing one.
            f.write(bytes);
        }
        const QString output = harness.path(QStringLiteral("result"));
        const QStringList body = kind == QLatin1String("pdf2image")
                                     ? PluginHarness::convert(input, kind, options)
                                     : PluginHarness::operate(input, kind, options);
        const PluginRun run = harness.run(body, output);
        QVERIFY(run.started);
        // A crash can leave an exit code other than 0 too, so the end of the program is checked by
        // itself: it must have stopped on its own, with an error, and not by a signal.
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY(run.exitCode != 0);
        QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFileInfo::exists(output));
    }

    // Non-ASCII paths travel as Base64 of their UTF-8 bytes.
    void nonAsciiPaths()
    {
        PluginHarness harness;
        // The folder and both file names hold characters outside ASCII, so the input and the
        // output path are tested, and in both the folder as well as the name.
        QVERIFY(QDir(harness.dir()).mkdir(QStringLiteral("Dokumente ä")));
        const QString input = harness.path(QStringLiteral("Dokumente ä/Übersicht 東京.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(input, 2));
        const QString output = harness.path(QStringLiteral("Dokumente ä/Übersicht 東京_Compressed.pdf"));
        const PluginRun run =
            harness.run(PluginHarness::operate(input, "compress", "level=low;psw="), output);
        QVERIFY2(run.ok(), qPrintable(run.output));
        QCOMPARE(pageCount(output), 2);
    }
};

// The class uses Q_OBJECT and is defined in a .cpp file, so the code that moc makes for it has to
// be included below, after the class is complete.
KVTEST_MAIN(PluginPdfTest)
#include "plugin_pdf.moc"
