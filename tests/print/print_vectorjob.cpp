// Print jobs made of the document's own page content: each sheet of a job, drawn by another reader,
// looks like the preview of that sheet for every kind of layout; the job holds text and fonts, not
// pictures, each page and font written once; comments come along only when flagged for print and
// asked for; protected documents print; a gray PDF file is drawn in gray.
#include "kvtest.h"

#include "cprintrender.h"
#include "cprintspooler.h"
#include "pdffixtures.h"
#include "printfixtures.h"
#include "threadspy.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace PrintFixtures;

namespace {

// Share of pixels that differ clearly between two renders of one sheet (anti-aliased edges and
// text drawn by two different renderers differ a little; a misplaced page differs everywhere).
double DifferingShare(const QImage& a, const QImage& b)
{
    // Two null images have the same 0 x 0 size, so the size test alone would let them through to a
    // division by zero pixels. Counting a null image or a size mismatch as wholly different makes
    // a failed render fail the caller's limit.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    // Format_RGB32 stores one QRgb for each pixel, which the casts of the scan lines below rely
    // on. Alpha plays no part in the comparison.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // One channel over the limit is enough. A red of 255 against 170 is 85 apart and
            // counts; 255 against 180 is 75 apart and passes as an edge drawn a little
            // differently.
            if (qAbs(qRed(p[col]) - qRed(q[col])) > 80 || qAbs(qGreen(p[col]) - qGreen(q[col])) > 80 ||
                qAbs(qBlue(p[col]) - qBlue(q[col])) > 80)
                ++differing;
        }
    }
    // The width is widened before the multiplication, so a very large render can't overflow int.
    return double(differing) / double(qint64(x.width()) * x.height());
}

// One data row of the layout test, and the base settings of the other jobs. The defaults stand for
// the plain "fit" row: four portrait pages, unscaled and without margins. A row sets only what it
// changes. Everything but pageSize and rotate goes through Settings(); those two shape the source
// document instead.
struct Layout
{
    int pages = 4;
    QSizeF pageSize{595, 842};
    int rotate = 0;
    SheetChoice choice;
    int orientation = 0;
    int sizing = 0;
    int scalePercent = 100;
    bool autoRotate = false;
    bool border = false;
    QMargins margins;
};

} // namespace

// Lets QTest store a Layout in a QVariant, which addColumn and QFETCH need. The macro specialises
// a Qt template, so it has to stand at global scope, after the complete type and outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Layout)

class PrintVectorJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives an empty path when writing fails, so the error surfaces at the caller's check of
    // LoadDocument. Rows that pass the same name reuse one path in m_dir.
    QString Fixture(const QString& name, ColourSpec spec)
    {
        const QString path = m_dir.filePath(name);
        return WriteColourDocument(path, spec) ? path : QString();
    }

    // Turns a Layout into job settings with zero-based page indices, so four pages become 0, 1, 2,
    // 3. The output file, comments and grayscale are not touched here; a test sets them on the
    // returned object.
    static PrintSettings Settings(const Layout& layout)
    {
        QList<int> pages;
        for (int i = 0; i < layout.pages; ++i)
            pages << i;
        PrintSettings settings;
        settings.mode = layout.choice.mode;
        settings.columns = layout.choice.columns;
        settings.rows = layout.choice.rows;
        settings.bookletSubset = layout.choice.bookletSubset;
        settings.sheets = BuildPrintSheets(pages, layout.choice);
        // The paper stays portrait whatever the page size is. Turned paper is asked for through
        // orientation alone, and the row with 842 x 595 pages depends on this mismatch to give
        // autoRotate something to do.
        settings.paperSize = QSize(595, 842);
        settings.orientation = layout.orientation;
        settings.sizing = layout.sizing;
        settings.scalePercent = layout.scalePercent;
        settings.autoRotate = layout.autoRotate;
        settings.pageBorder = layout.border;
        settings.margins = layout.margins;
        return settings;
    }

    // Runs one job and waits for its end. False means either that no signal came within two
    // minutes or that the signal's first argument reported failure.
    static bool RunJob(CPrintRender& engine, const PrintSettings& settings)
    {
        // The spy must exist before the job starts, or a job that finishes quickly could signal
        // before anyone listens.
        ThreadSpy finished(&engine, &CPrintRender::SignalPageRenderToDeviceFinished);
        engine.RenderPageToDevice(settings);
        if (!finished.Wait(1, 120000))
            return false;
        return finished.first().first().toBool();
    }

    // Renders one sheet for the screen and hands back the image, or a null image on timeout or
    // failure. The engine's getter takes no sheet number, so the image is fetched before another
    // preview is requested.
    static QImage Preview(CPrintRender& engine, int sheet, const PrintSettings& settings)
    {
        ThreadSpy finished(&engine, &CPrintRender::SignalPageRenderToWidgetFinished);
        engine.RenderPageToWidget(sheet, settings);
        if (!finished.Wait(1, 60000))
            return QImage();
        return finished.first().first().toBool() ? engine.GetPreviewImage() : QImage();
    }

    static int ImageCount(const QString& path)
    {
        // pdfimages -list prints two header lines, then one line per picture.
        const QStringList lines = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Without any output from the tool this gives -2, not 0, so a comparison with zero fails
        // instead of passing by accident. Skipping empty parts keeps the final newline from
        // counting as a picture.
        return lines.size() - 2;
    }

private slots:
    // A failure here makes QTest skip the test functions, which all write into this folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void everySheetLooksLikeItsPreview_data()
    {
        QTest::addColumn<Layout>("layout");
        Layout fit;
        QTest::newRow("fit") << fit;
        Layout actual;
        actual.sizing = 1;
        actual.orientation = 1;
        // The side margins differ from the top and bottom ones, so mixing up the axes when the
        // paper is turned would shift the content.
        actual.margins = QMargins(36, 24, 36, 24);
        QTest::newRow("actual size on landscape paper, margins") << actual;
        Layout half;
        half.sizing = 3;
        half.scalePercent = 50;
        QTest::newRow("custom scale 50%") << half;
        Layout grid;
        grid.pages = 6;
        // Six pages in four cells fill one sheet and leave two pages for the second, so a partly
        // filled grid is compared as well.
        grid.choice = SheetChoice{1, 2, 2, 0, 0, 0};
        grid.border = true;
        QTest::newRow("2x2 with borders, two sheets") << grid;
        Layout vertical;
        vertical.pages = 6;
        vertical.choice = SheetChoice{1, 3, 2, 3, 0, 0};
        QTest::newRow("3x2 vertical reversed") << vertical;
        Layout booklet;
        booklet.pages = 8;
        booklet.choice = SheetChoice{2, 2, 1, 0, 0, 0};
        booklet.orientation = 1;
        QTest::newRow("booklet") << booklet;
        // Copied from the booklet row so that the margins are the only difference between the two.
        Layout bookletMargins = booklet;
        bookletMargins.margins = QMargins(36, 24, 36, 24);
        QTest::newRow("booklet with margins") << bookletMargins;
        Layout twoUp;
        twoUp.choice = SheetChoice{1, 2, 1, 0, 0, 0};
        twoUp.orientation = 1;
        twoUp.margins = QMargins(18, 18, 18, 18);
        QTest::newRow("two pages side by side on a turned sheet") << twoUp;
        Layout rotated;
        rotated.rotate = 90;
        rotated.pages = 2;
        QTest::newRow("pages turned by /Rotate") << rotated;
        Layout wide;
        wide.pageSize = QSizeF(842, 595);
        wide.autoRotate = true;
        wide.pages = 2;
        QTest::newRow("landscape pages auto-rotated onto portrait paper") << wide;
        // Keeps the landscape pages and autoRotate of the row above; four pages now fill a single
        // 2x2 sheet.
        Layout wideGrid = wide;
        wideGrid.pages = 4;
        wideGrid.choice = SheetChoice{1, 2, 2, 0, 0, 0};
        QTest::newRow("landscape pages 2x2") << wideGrid;
    }

    // Prints the layout to a PDF file, then compares each sheet's preview with the same sheet of
    // that file as drawn by the outside reader. Preview and job get the same settings, so a
    // difference points to the two drawing paths and not to the input.
    void everySheetLooksLikeItsPreview()
    {
        QFETCH(Layout, layout);
        ColourSpec spec;
        // Each page gets its own colour, so a page placed in the wrong cell shows up as a large
        // area of differing pixels.
        spec.colours = DistinctColours(layout.pages);
        spec.pageSize = layout.pageSize;
        spec.rotate = layout.rotate;
        spec.corner = true;
        const QString source = Fixture(QStringLiteral("layout.pdf"), spec);
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(source, QString()));
        PrintSettings settings = Settings(layout);
        settings.outputFile = m_dir.filePath(QStringLiteral("layout-job.pdf"));
        QVERIFY(RunJob(engine, settings));
        // Checked before the loop, which walks the expected sheets only and would not notice extra
        // pages in the job.
        QCOMPARE(PdfPageCount(settings.outputFile), settings.sheets.size());
        for (int sheet = 0; sheet < settings.sheets.size(); ++sheet) {
            const QImage preview = Preview(engine, sheet, settings);
            // Sheets count from 0 in the engine and from 1 in the PDF helper. At 72 dpi a point is
            // one pixel, so portrait paper comes out as 595 x 842, and the size check below holds
            // the preview to the same scale.
            const QImage printed = PdfPageImage(settings.outputFile, sheet + 1, 72);
            QVERIFY(!preview.isNull());
            QCOMPARE(printed.size(), preview.size());
            const double share = DifferingShare(preview, printed);
            // A sheet of 595 x 842 has 500990 pixels, so about 10000 may differ. That leaves room
            // for text edges, while one wrong cell of a 2x2 grid covers close to a quarter of the
            // sheet.
            QVERIFY2(share < 0.02, qPrintable(QStringLiteral("sheet %1 differs in %2% of its pixels")
                                                  .arg(sheet + 1)
                                                  .arg(share * 100, 0, 'f', 1)));
        }
    }

    // The job carries text and fonts, not pictures of the pages, and each page and font once
    // however often it is placed; the words are the page's own, not a hidden copy beside pixels.
    void jobIsThePagesOwnContent()
    {
        ColourSpec spec;
        spec.colours = DistinctColours(1);
        const QString source = Fixture(QStringLiteral("text.pdf"), spec);
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(source, QString()));
        Layout layout;
        layout.pages = 1;
        PrintSettings settings = Settings(layout);
        // Replaces the single sheet built from the layout with five that each place page 0, so
        // content written once per sheet instead of once per job would show.
        settings.sheets = {{0}, {0}, {0}, {0}, {0}};
        settings.outputFile = m_dir.filePath(QStringLiteral("text-job.pdf"));
        QVERIFY(RunJob(engine, settings));
        QCOMPARE(PdfPageCount(settings.outputFile), 5);
        QCOMPARE(ImageCount(settings.outputFile), 0);
        const QString text = PdfPageText(settings.outputFile, 3);
        // Exactly one match is wanted: none would mean the words were lost as text, two that a
        // second copy lies on the page.
        QCOMPARE(text.count(QStringLiteral("Korvan page 1")), 1);
        // pdffonts prints one line per font object, so a font written again for each sheet would
        // leave five lines after the filter.
        const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {settings.outputFile})
                                      .split(QLatin1Char('\n'))
                                      .filter(QStringLiteral("Helvetica"));
        QCOMPARE(fonts.size(), 1);
        // Five sheets of one page cost little more than one.
        QVERIFY2(QFileInfo(settings.outputFile).size() < 4000,
                 qPrintable(QString::number(QFileInfo(settings.outputFile).size())));
    }

    // The comment is expected on paper only when its own flag and the job's setting both allow it;
    // the last two rows switch off one condition each.
    void commentsOnPaper_data()
    {
        QTest::addColumn<bool>("printFlag");
        QTest::addColumn<bool>("printComments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("print comment, comments on") << true << true << true;
        QTest::newRow("print comment, comments off") << true << false << false;
        QTest::newRow("screen-only comment, comments on") << false << true << false;
    }

    void commentsOnPaper()
    {
        QFETCH(bool, printFlag);
        QFETCH(bool, printComments);
        QFETCH(bool, shown);
        ColourSpec spec;
        // On a white page, blue in the middle can come only from the comment.
        spec.colours = {Qt::white};
        spec.comment = true;
        spec.commentPrintFlag = printFlag;
        const QString source = Fixture(QStringLiteral("comment.pdf"), spec);
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(source, QString()));
        Layout layout;
        layout.pages = 1;
        PrintSettings settings = Settings(layout);
        settings.printAnnotations = printComments;
        settings.outputFile = m_dir.filePath(QStringLiteral("comment-job.pdf"));
        QVERIFY(RunJob(engine, settings));
        const QImage printed = PdfPageImage(settings.outputFile, 1, 36);
        QVERIFY(!printed.isNull());
        // Comparing with the expected value tests absence as strictly as presence.
        QCOMPARE(Near(printed.pixelColor(printed.width() / 2, printed.height() / 2), Qt::blue), shown);
    }

    void fieldsOnPaper_data()
    {
        QTest::addColumn<bool>("printComments");
        QTest::newRow("with comments") << true;
        QTest::newRow("without comments") << false;
    }

    // Fields print whether comments do or not, also those whose look the form leaves to the reader
    // (/NeedAppearances) and a push button drawn by nobody; a password never reaches the paper.
    void fieldsOnPaper()
    {
        QFETCH(bool, printComments);
        const QByteArray widget = "/Type /Annot /Subtype /Widget /F 4 /P 3 0 R /DA (/Helv 12 Tf 0 g) ";
        // The references count objects from 1 in list order: the page is 3, the fields are 4, 5, 6
        // and 8, the font is 7. An object inserted in the middle shifts the numbers after it. No
        // field carries an /AP entry, so its look has to be generated for the print.
        const QList<QByteArray> objects = {
            "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 5 0 R 6 0 R 8 0 R] "
            "/NeedAppearances true /DR << /Font << /Helv 7 0 R >> >> >> >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [4 0 R 5 0 R 6 0 R 8 0 R] >>",
            "<< " + widget + "/FT /Tx /T (name) /V (John Q. Smith) /Rect [72 700 300 720] >>",
            "<< " + widget + "/FT /Tx /T (pin) /Ff 8192 /V (hunter2x) /Rect [72 650 300 670] >>",
            "<< " + widget + "/FT /Btn /Ff 65536 /T (send) /MK << /BG [0 0 1] /CA (Send) >> " +
                "/Rect [72 500 272 600] >>",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
            // Three rows of six; the fifth is chosen.
            "<< " + widget + "/FT /Ch /T (pick) /Opt [(Option A) (Option B) (Option C) (Option D) " +
                "(Option E) (Option F)] /V (Option E) /Rect [72 400 272 440] >>"};
        const QString source = m_dir.filePath(QStringLiteral("form.pdf"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PdfFixtures::AssemblePdf(objects));
        // Closing writes out buffered bytes before the engine opens the same path.
        file.close();
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(source, QString()));
        Layout layout;
        layout.pages = 1;
        PrintSettings settings = Settings(layout);
        settings.printAnnotations = printComments;
        settings.outputFile = m_dir.filePath(QStringLiteral("form-job.pdf"));
        QVERIFY(RunJob(engine, settings));
        const QString text = PdfPageText(settings.outputFile, 1);
        QVERIFY2(text.contains(QStringLiteral("John Q. Smith")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("hunter2x")), qPrintable(text));
        // The push button's blue face, left of its caption (the page at 36 dpi: half its points).
        const QImage printed = PdfPageImage(settings.outputFile, 1, 36);
        QVERIFY(!printed.isNull());
        // Pixel (50, 135) is 100 points from the left and 270 from the top, so y is 842 - 270 =
        // 572, inside the button's /Rect of 72 to 272 by 500 to 600.
        QVERIFY(Near(printed.pixelColor(50, 135), Qt::blue));
        // The list shows its chosen row, scrolled into view and shaded.
        QVERIFY2(text.contains(QStringLiteral("Option E")) && !text.contains(QStringLiteral("Option A")),
                 qPrintable(text));
        // The loops cover the list's /Rect at half scale: y from 400 to 440 points lies 402 to 442
        // below the top edge, hence rows 201 to 220, and columns 37 to 134 stay just inside its
        // sides.
        int shaded = 0;
        for (int y = 201; y < 221; ++y)
            for (int x = 37; x < 135; ++x)
                shaded += printed.pixelColor(x, y).blue() > printed.pixelColor(x, y).red() + 30 ? 1 : 0;
        // The area holds 20 x 98 = 1960 pixels, so the limit asks for a visible band without
        // fixing its exact height or tint.
        QVERIFY2(shaded > 50, qPrintable(QString::number(shaded)));
    }

    void protectedDocumentPrints()
    {
        ColourSpec spec;
        spec.colours = DistinctColours(2);
        const QString plain = Fixture(QStringLiteral("plain.pdf"), spec);
        const QString locked = m_dir.filePath(QStringLiteral("locked.pdf"));
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"),
                   {QStringLiteral("--encrypt"), QStringLiteral("open-me"), QStringLiteral("owner-secret"),
                    QStringLiteral("256"), QStringLiteral("--"), plain, locked});
        // If qpdf can't be started, waitForFinished returns false, so the test fails here and not
        // later at the loading of a file that was never written.
        QVERIFY(qpdf.waitForFinished(60000) && qpdf.exitCode() == 0);
        CPrintRender engine;
        // Opens with the first of the two passwords, the one for users, so the print doesn't
        // depend on owner rights.
        QVERIFY(engine.LoadDocument(locked, QStringLiteral("open-me")));
        Layout layout;
        layout.pages = 2;
        PrintSettings settings = Settings(layout);
        settings.outputFile = m_dir.filePath(QStringLiteral("locked-job.pdf"));
        QVERIFY(RunJob(engine, settings));
        // The job is the user's print, readable without the document's password.
        const QImage second = PdfPageImage(settings.outputFile, 2, 36);
        QVERIFY(!second.isNull());
        // Looking at the second page also catches a job that repeats the first, since the two
        // pages have distinct colours.
        QVERIFY(Near(second.pixelColor(second.width() / 2, second.height() / 2), Qt::green));
        QVERIFY(PdfPageText(settings.outputFile, 2).contains(QStringLiteral("Korvan page 2")));
    }

    // A printer makes gray itself when the job asks; a gray PDF file has no printer to ask and is
    // drawn in gray.
    void grayscale()
    {
        PrintSettings settings;
        settings.grayscale = true;
        const QStringList options = CPrintSpooler::JobOptions(settings);
        QVERIFY(options.contains(QStringLiteral("print-color-mode=monochrome")));
        QVERIFY(options.contains(QStringLiteral("ColorModel=Gray")));
        settings.grayscale = false;
        // Turning the setting off must remove the option again, so a colour job doesn't reach a
        // printer marked as gray.
        QVERIFY(!CPrintSpooler::JobOptions(settings).contains(QStringLiteral("ColorModel=Gray")));

        ColourSpec spec;
        spec.colours = DistinctColours(1);
        const QString source = Fixture(QStringLiteral("gray.pdf"), spec);
        CPrintRender engine;
        engine.SetResolution(72);
        QVERIFY(engine.LoadDocument(source, QString()));
        Layout layout;
        layout.pages = 1;
        // This assignment replaces the whole object, including the grayscale value used above, so
        // the flag has to be set again after it.
        settings = Settings(layout);
        settings.grayscale = true;
        settings.outputFile = m_dir.filePath(QStringLiteral("gray-job.pdf"));
        QVERIFY(RunJob(engine, settings));
        const QImage printed = PdfPageImage(settings.outputFile, 1, 36);
        const QColor middle = printed.pixelColor(printed.width() / 2, printed.height() / 2);
        // Equal channels mean gray of some shade; the test leaves open which shade the page's
        // colour turns into.
        QVERIFY(middle.red() == middle.green() && middle.green() == middle.blue());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included below, where the class
// is already complete.
KVTEST_MAIN(PrintVectorJob)
#include "print_vectorjob.moc"
