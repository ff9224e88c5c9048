// The print engine: the preview at one pixel per point, print jobs into PDF files (n-up cells,
// booklet order, grayscale), cancelling without a partial job, and coalesced preview requests.
#include "kvtest.h"

#include "cprintrender.h"
#include "printfixtures.h"
#include "threadspy.h"

#include "pdffixtures.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace PrintFixtures;

namespace {

// The log lines the engine writes while a job runs on its worker thread, kept for the test to read.
QMutex g_logMutex;
QStringList g_logLines;
QtMessageHandler g_previousHandler = nullptr;

void KeepLogLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        QMutexLocker locker(&g_logMutex);
        g_logLines << text;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Keeps every log line written while it lives.
class LogLines
{
public:
    LogLines()
    {
        QMutexLocker locker(&g_logMutex);
        g_logLines.clear();
        g_previousHandler = qInstallMessageHandler(KeepLogLine);
    }
    ~LogLines() { qInstallMessageHandler(g_previousHandler); }
    QStringList Matching(const QString& pattern) const
    {
        QMutexLocker locker(&g_logMutex);
        return g_logLines.filter(QRegularExpression(pattern));
    }
};

} // namespace

class PrintEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Fixture(const QString& name, int pages)
    {
        ColourSpec spec;
        spec.colours = DistinctColours(pages);
        const QString path = m_dir.filePath(name);
        return WriteColourDocument(path, spec) ? path : QString();
    }

    // A file under the test folder of the objects given, then a content stream that shows text in
    // /F1 and that font (objects 5 and 6 after four given); empty when it cannot be written.
    QString WriteTextPdf(const QString& name, QList<QByteArray> objects, const QByteArray& text)
    {
        const QByteArray content = "BT /F1 20 Tf 30 150 Td (" + text + ") Tj ET";
        objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                       "\nendstream"
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(PdfFixtures::AssemblePdf(objects)) < 0)
            return QString();
        return path;
    }

    static PrintSettings Settings(int pageCount, const SheetChoice& choice)
    {
        QList<int> pages;
        for (int i = 0; i < pageCount; ++i)
            pages << i;
        PrintSettings settings;
        settings.mode = choice.mode;
        settings.columns = choice.columns;
        settings.rows = choice.rows;
        settings.bookletSubset = choice.bookletSubset;
        settings.sheets = BuildPrintSheets(pages, choice);
        settings.paperSize = QSize(595, 842);
        return settings;
    }

    // Runs a job and answers whether it reported success.
    static bool RunJob(CPrintRender& engine, const PrintSettings& settings)
    {
        ThreadSpy finished(&engine, &CPrintRender::SignalPageRenderToDeviceFinished);
        engine.RenderPageToDevice(settings);
        if (!finished.Wait(1, 120000))
            return false;
        return finished.first().first().toBool();
    }

    static QStringList SpoolLeftovers(const QString& folder)
    {
        return QDir(folder).entryList({QStringLiteral(".print-*")}, QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void previewIsOnePixelPerPoint_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("portrait") << 0 << QSize(595, 842);
        QTest::newRow("landscape") << 1 << QSize(842, 595);
    }

    void previewIsOnePixelPerPoint()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(Fixture(QStringLiteral("preview.pdf"), 4), QString()));
        QCOMPARE(engine.GetPageCount(), 4);
        QVERIFY(engine.GetPreviewPixmap().isNull());
        PrintSettings settings = Settings(4, SheetChoice{0, 1, 1, 0, 0, 0});
        settings.orientation = orientation;
        settings.margins = QMargins(20, 20, 20, 20);
        ThreadSpy finished(&engine, &CPrintRender::SignalPageRenderToWidgetFinished);
        engine.RenderPageToWidget(0, settings);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        QVERIFY(finished.first().first().toBool());
        const QImage preview = engine.GetPreviewImage();
        QCOMPARE(preview.size(), size);
        QCOMPARE(engine.GetPreviewPixmap().size(), size);
        QCOMPARE(preview.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::red));
        QCOMPARE(preview.pixelColor(5, 5), QColor(Qt::white));

        // A sheet that does not exist reports failure and keeps the last image.
        finished.clear();
        engine.RenderPageToWidget(4, settings);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        QVERIFY(!finished.first().first().toBool());
    }

    void previewRequestsCoalesce()
    {
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(Fixture(QStringLiteral("coalesce.pdf"), 4), QString()));
        const PrintSettings settings = Settings(4, SheetChoice{0, 1, 1, 0, 0, 0});
        ThreadSpy finished(&engine, &CPrintRender::SignalPageRenderToWidgetFinished);
        for (int round = 0; round < 6; ++round)
            engine.RenderPageToWidget(round % 4, settings);
        engine.RenderPageToWidget(2, settings);
        // The last request is always drawn, however many came while a drawing ran.
        QTRY_VERIFY_WITH_TIMEOUT(
            !finished.isEmpty() && engine.GetPreviewImage().pixelColor(297, 421) == QColor(Qt::blue), 60000);
        QVERIFY(finished.size() <= 7);
    }

    void twoByTwoShowsFourColoursInOrder()
    {
        CPrintRender engine;
        engine.SetResolution(72);
        QVERIFY(engine.LoadDocument(Fixture(QStringLiteral("four.pdf"), 4), QString()));
        PrintSettings settings = Settings(4, SheetChoice{1, 2, 2, 0, 0, 0});
        settings.outputFile = m_dir.filePath(QStringLiteral("four-2x2.pdf"));
        ThreadSpy progress(&engine, &CPrintRender::SignalPageRenderToDeviceProgress);
        QVERIFY(RunJob(engine, settings));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first(), (QList<QVariant>{1, 1}));
        QVERIFY(SpoolLeftovers(m_dir.path()).isEmpty());
        QCOMPARE(PdfPageCount(settings.outputFile), 1);
        const QImage page = PdfPageImage(settings.outputFile, 1, 36);
        QVERIFY(!page.isNull());
        const int w = page.width();
        const int h = page.height();
        const QList<QColor> colours = DistinctColours(4);
        const QList<QPoint> centres = {
            {w / 4, h / 4 + h / 16}, {3 * w / 4, h / 4 + h / 16}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
        for (int cell = 0; cell < 4; ++cell)
            QVERIFY2(Near(page.pixelColor(centres[cell]), colours[cell]), qPrintable(QString::number(cell)));
        // The pages' words travel with the pixels, unseen, in reading order.
        const QString text = PdfPageText(settings.outputFile, 1);
        for (int number = 1; number <= 4; ++number)
            QVERIFY2(text.contains(QStringLiteral("Korvan page %1").arg(number)), qPrintable(text));
    }

    void grayscaleJob()
    {
        CPrintRender engine;
        engine.SetResolution(72);
        QVERIFY(engine.LoadDocument(Fixture(QStringLiteral("gray.pdf"), 4), QString()));
        PrintSettings settings = Settings(4, SheetChoice{1, 2, 2, 0, 0, 0});
        settings.grayscale = true;
        settings.outputFile = m_dir.filePath(QStringLiteral("gray-out.pdf"));
        QVERIFY(RunJob(engine, settings));
        const QImage page = PdfPageImage(settings.outputFile, 1, 36);
        QVERIFY(!page.isNull());
        int coloured = 0;
        for (int y = 0; y < page.height(); y += 3) {
            for (int x = 0; x < page.width(); x += 3) {
                const QColor c = page.pixelColor(x, y);
                coloured += !(c.red() == c.green() && c.green() == c.blue());
            }
        }
        QCOMPARE(coloured, 0);
    }

    void bookletOfEightPages()
    {
        CPrintRender engine;
        engine.SetResolution(72);
        QVERIFY(engine.LoadDocument(Fixture(QStringLiteral("eight.pdf"), 8), QString()));
        PrintSettings settings = Settings(8, SheetChoice{2, 2, 1, 0, 0, 0});
        settings.orientation = 1;
        settings.outputFile = m_dir.filePath(QStringLiteral("booklet.pdf"));
        QVERIFY(RunJob(engine, settings));
        QCOMPARE(PdfPageCount(settings.outputFile), 4);
        const QList<QColor> colours = DistinctColours(8);
        const QList<QPair<int, int>> order = {{7, 0}, {1, 6}, {5, 2}, {3, 4}};
        for (int sheet = 0; sheet < 4; ++sheet) {
            const QImage page = PdfPageImage(settings.outputFile, sheet + 1, 36);
            QVERIFY(!page.isNull());
            QVERIFY(page.width() > page.height());
            const int y = page.height() * 2 / 3;
            QVERIFY2(Near(page.pixelColor(page.width() / 4, y), colours[order[sheet].first]),
                     qPrintable(QStringLiteral("sheet %1 left").arg(sheet)));
            QVERIFY2(Near(page.pixelColor(page.width() * 3 / 4, y), colours[order[sheet].second]),
                     qPrintable(QStringLiteral("sheet %1 right").arg(sheet)));
        }
    }

    void cancelLeavesNoPartialJob()
    {
        CPrintRender engine;
        engine.SetResolution(600);
        QVERIFY(engine.LoadDocument(Fixture(QStringLiteral("long.pdf"), 40), QString()));
        PrintSettings settings = Settings(40, SheetChoice{0, 1, 1, 0, 0, 0});
        settings.outputFile = m_dir.filePath(QStringLiteral("cancelled.pdf"));
        // A file already at the target stays as it was.
        QFile old(settings.outputFile);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        old.close();
        ThreadSpy finished(&engine, &CPrintRender::SignalPageRenderToDeviceFinished);
        connect(
            &engine, &CPrintRender::SignalPageRenderToDeviceProgress, &engine,
            [&engine](int value, int) {
                if (value == 1)
                    engine.CancelRender();
            },
            Qt::DirectConnection);
        engine.RenderPageToDevice(settings);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 120000);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(engine.IsJobCancelled());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
        QVERIFY(SpoolLeftovers(m_dir.path()).isEmpty());
    }

    void jobsThatCannotPrint()
    {
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(Fixture(QStringLiteral("none.pdf"), 2), QString()));
        PrintSettings settings = Settings(0, SheetChoice{});
        settings.outputFile = m_dir.filePath(QStringLiteral("nothing.pdf"));
        QVERIFY(!RunJob(engine, settings));
        QVERIFY(!QFile::exists(settings.outputFile));
        QVERIFY(!engine.IsJobCancelled());
        // No printer and no file: nothing to print to.
        settings = Settings(2, SheetChoice{});
        QVERIFY(!RunJob(engine, settings));
        QVERIFY(SpoolLeftovers(m_dir.path()).isEmpty());
    }

    // A widget whose chain of form fields loops keeps MuPDF from loading its page at all: the job
    // prints the page, its text included, rather than a blank sheet it calls printed.
    void pageWithALoopingFieldPrints()
    {
        const QString path = WriteTextPdf(
            QStringLiteral("looping-field.pdf"),
            {"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>",
             "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 5 0 R /Resources << /Font << "
             "/F1 6 0 R >> >> /Annots [4 0 R] >>",
             "<< /Type /Annot /Subtype /Widget /Rect [20 60 150 80] /P 3 0 R /T (w) /Parent 4 0 R >>"},
            "Loop page");
        QVERIFY(!path.isEmpty());
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(path, QString()));
        PrintSettings settings = Settings(1, SheetChoice{});
        settings.outputFile = m_dir.filePath(QStringLiteral("looping-field-printed.pdf"));
        QVERIFY(RunJob(engine, settings));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess tool;
        tool.start(pdftotext, {settings.outputFile, QStringLiteral("-")});
        QVERIFY(tool.waitForFinished(60000));
        QVERIFY(tool.readAllStandardOutput().contains("Loop page"));
    }

    // A page the print library cannot draw: its /Parent names the page itself, with no field loop
    // to cut, so nothing it inherits (size, resources) can be read. A job holding it fails: a sheet
    // with a blank in the page's place is not counted as printed, and no file is written.
    void pageThatCannotBeDrawnFailsTheJob_data()
    {
        QTest::addColumn<bool>("grayscale"); // a gray file is drawn as pictures only
        QTest::addColumn<bool>("twoUp");     // the good page shares the broken page's sheet
        QTest::newRow("one page a sheet") << false << false;
        QTest::newRow("one page a sheet, gray") << true << false;
        QTest::newRow("two pages a sheet") << false << true;
        QTest::newRow("two pages a sheet, gray") << true << true;
    }

    void pageThatCannotBeDrawnFailsTheJob()
    {
        QFETCH(bool, grayscale);
        QFETCH(bool, twoUp);
        const QString path = WriteTextPdf(
            QStringLiteral("undrawable.pdf"),
            {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
             "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 300 200] /Contents 5 0 R >>",
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 5 0 R /Resources << /Font << "
             "/F1 6 0 R >> >> >>"},
            "Good page");
        QVERIFY(!path.isEmpty());
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(path, QString()));
        QCOMPARE(engine.GetPageCount(), 2);
        QVERIFY(engine.PageSize(0).isEmpty());

        // The good page alone prints.
        PrintSettings settings = Settings(2, twoUp ? SheetChoice{1, 2, 1} : SheetChoice{});
        settings.grayscale = grayscale;
        settings.sheets = {{1}};
        settings.outputFile = m_dir.filePath(QStringLiteral("undrawable-good.pdf"));
        QVERIFY(RunJob(engine, settings));
        QVERIFY(QFile::exists(settings.outputFile));

        // With the broken page the first sheet is done and the second never is.
        settings.sheets = {{1}, twoUp ? QVector<int>{1, 0} : QVector<int>{0}};
        settings.outputFile = m_dir.filePath(QStringLiteral("undrawable-failed.pdf"));
        ThreadSpy progress(&engine, &CPrintRender::SignalPageRenderToDeviceProgress);
        QVERIFY(!RunJob(engine, settings));
        QVERIFY(!engine.IsJobCancelled());
        QVERIFY(!QFile::exists(settings.outputFile));
        QVERIFY(SpoolLeftovers(m_dir.path()).isEmpty());
        QVERIFY(!progress.isEmpty());
        for (const QVariantList& call : progress)
            QCOMPARE(call.at(0).toInt(), 1);
    }

    // A page that reads (its size is known, so its sheet is laid out) but fails when drawn: its
    // picture has no width, and MuPDF gives up the page there. Its preview fails, and a job holding
    // it fails and names the page, whether the job carries the pages over (a colour file) or draws
    // them as pictures (a gray file); a sheet that may come out blank never counts as printed. The
    // carried-over job does not fall back to pictures, which would fail at the same page.
    void pageThatFailsWhenDrawnFailsTheJob_data()
    {
        QTest::addColumn<bool>("grayscale");
        QTest::newRow("vectors") << false;
        QTest::newRow("pictures") << true;
    }

    void pageThatFailsWhenDrawnFailsTheJob()
    {
        QFETCH(bool, grayscale);
        const QByteArray text = "BT /F1 20 Tf 30 150 Td (Korvan page) Tj ET";
        const QByteArray picture = "q 100 0 0 50 30 40 cm /Im Do Q";
        const QByteArray pdf = PdfFixtures::AssemblePdf(
            {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 5 0 R /Resources << /Font << "
             "/F1 6 0 R >> >> >>",
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents [5 0 R 7 0 R] /Resources << "
             "/Font << /F1 6 0 R >> /XObject << /Im 8 0 R >> >> >>",
             "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
             "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
             "<< /Length " + QByteArray::number(picture.size()) + " >>\nstream\n" + picture + "\nendstream",
             "<< /Type /XObject /Subtype /Image /Width 0 /Height 4 /BitsPerComponent 8 /ColorSpace "
             "/DeviceGray /Length 4 >>\nstream\nabcd\nendstream"});
        const QString path = m_dir.filePath(QStringLiteral("fails-when-drawn.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(pdf), qint64(pdf.size()));
        file.close();
        CPrintRender engine;
        QVERIFY(engine.LoadDocument(path, QString()));
        QCOMPARE(engine.GetPageCount(), 2);
        QCOMPARE(engine.PageSize(1), QSizeF(300, 200));

        PrintSettings settings = Settings(2, SheetChoice{});
        settings.grayscale = grayscale;
        ThreadSpy preview(&engine, &CPrintRender::SignalPageRenderToWidgetFinished);
        engine.RenderPageToWidget(0, settings);
        QVERIFY(preview.Wait(1));
        QVERIFY(preview.first().first().toBool());
        engine.RenderPageToWidget(1, settings);
        QVERIFY(preview.Wait(2));
        QVERIFY(!preview.at(1).first().toBool());

        // The first page alone prints.
        settings.sheets = {{0}};
        settings.outputFile = m_dir.filePath(QStringLiteral("fails-when-drawn-good.pdf"));
        QVERIFY(RunJob(engine, settings));
        QCOMPARE(PdfPageCount(settings.outputFile), 1);

        // With the second page the job stops at its sheet and names the page.
        settings.sheets = {{0}, {1}};
        settings.outputFile = m_dir.filePath(QStringLiteral("fails-when-drawn-failed.pdf"));
        QFile::remove(settings.outputFile);
        const LogLines log;
        ThreadSpy progress(&engine, &CPrintRender::SignalPageRenderToDeviceProgress);
        QVERIFY(!RunJob(engine, settings));
        QVERIFY(!engine.IsJobCancelled());
        QVERIFY(!QFile::exists(settings.outputFile));
        QVERIFY(SpoolLeftovers(m_dir.path()).isEmpty());
        for (const QVariantList& call : progress)
            QCOMPARE(call.at(0).toInt(), 1);
        QVERIFY(!log.Matching(QStringLiteral("print: page 2 cannot be drawn")).isEmpty());
        QVERIFY(log.Matching(QStringLiteral("print: page 1 cannot")).isEmpty());
        // The carried-over job stops there: drawn as pictures the sheets before it would be drawn
        // again only to fail at the same page.
        QCOMPARE(progress.size(), 1);
        QVERIFY(log.Matching(QStringLiteral("printing them as pictures")).isEmpty());
    }

    void damagedDocumentsDoNotLoad()
    {
        const QString path = m_dir.filePath(QStringLiteral("damaged.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.7\n1 0 obj << /Type /Catalog >> endobj\ntrailer << >>\n%%EOF\n");
        file.close();
        CPrintRender engine;
        QVERIFY(!engine.LoadDocument(path, QString()));
        QCOMPARE(engine.GetPageCount(), 0);
        CPrintRender empty;
        QVERIFY(!empty.LoadDocument(m_dir.filePath(QStringLiteral("absent.pdf")), QString()));
    }
};

KVTEST_MAIN(PrintEngine)
#include "print_engine.moc"
