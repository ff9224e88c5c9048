// The Qt print path: pages rendered by the document core and drawn on a printer, centred and
// fitted, in strips of bounded memory, for the printer's page range.
#include "kvtest.h"

#include "cprinthelper.h"
#include "printfixtures.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace PrintFixtures;

// Prints generated colour documents through CPrintHelper into PDF files and reads the results back
// as images, so page choice and placement are judged from the output alone. The input and output
// files live in a temporary directory that goes away with the test object. One test runs the whole
// path at two resolutions, the other gives the helper a file that is not there.
class PrintHelper : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void printsTheRangeCentred_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("72 dpi") << 72;
        QTest::newRow("600 dpi, in strips") << 600;
    }

    void printsTheRangeCentred()
    {
        QFETCH(int, dpi);
        ColourSpec spec;
        spec.colours = DistinctColours(4);
        spec.pageSize = QSizeF(300, 300);
        const QString document = m_dir.filePath(QStringLiteral("helper.pdf"));
        QVERIFY(WriteColourDocument(document, spec));
        CPrintHelper helper;
        QVERIFY(helper.LoadDocument(document, QString()));
        // A helper that already holds a document refuses a second load, and the refusal must leave
        // the first one usable: the page count below is still 4.
        QVERIFY(!helper.LoadDocument(document, QString()));
        QCOMPARE(helper.GetPageCount(), 4);

        const QString out = m_dir.filePath(QStringLiteral("helper-%1.pdf").arg(dpi));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setResolution(dpi);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // QPrinter counts pages from 1, so 2 to 3 selects colours[1] and colours[2], which become
        // pages 1 and 2 of the output.
        printer.setFromTo(2, 3);
        helper.SlotPrintDocument(&printer);
        QCOMPARE(PdfPageCount(out), 2);
        // A square page fills the width of the A4 sheet and sits in its middle.
        const QImage page = PdfPageImage(out, 1, 36);
        QVERIFY(!page.isNull());
        const QList<QColor> colours = DistinctColours(4);
        const int w = page.width();
        const int h = page.height();
        // The square is as wide as the sheet, so it reaches w / 2 above and below the centre and w
        // * 4 / 10 is still inside.
        for (const QPoint& at :
             {QPoint(w / 2, h / 2), QPoint(w / 10, h / 2), QPoint(w / 2, h / 2 + w * 4 / 10)})
            QVERIFY2(Near(page.pixelColor(at), colours[1]),
                     qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        // A4 is about 1.41 w high, so the square starts near 0.21 w, and h / 20, about 0.07 w, is
        // bare paper.
        QVERIFY(Near(page.pixelColor(w / 2, h / 20), Qt::white));
        QVERIFY(Near(PdfPageImage(out, 2, 36).pixelColor(w / 2, h / 2), colours[2]));
    }

    void unreadableDocument()
    {
        CPrintHelper helper;
        QVERIFY(!helper.LoadDocument(m_dir.filePath(QStringLiteral("absent.pdf")), QString()));
        QCOMPARE(helper.GetPageCount(), 0);
        QPrinter printer;
        helper.SlotPrintDocument(&printer);
    }
};

KVTEST_MAIN(PrintHelper)
#include "print_helper.moc"
