// The converter plug-in's Excel and PowerPoint conversions through LibreOffice, run as the real
// program: a two-page PDF into a workbook of one sheet per page and into a deck of one slide per
// page, each read back into PDF by the same program with its words in order.

#include "kvtest.h"
#include "officefixtures.h"
#include "pdffixtures.h"
#include "pluginharness.h"

class PluginSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row drives one full round trip. The first column is the value put into the format
    // option, and back is the conversion kind that turns the result into PDF again. entries lists
    // the archive members that prove one sheet or slide exists per converted page.
    void pdfToOffice_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("back");
        QTest::newRow("excel") << "excel"
                               << "xlsx"
                               << QStringList{"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}
                               << "excel2pdf";
        QTest::newRow("pptx") << "pptx"
                              << "pptx" << QStringList{"ppt/slides/slide1.xml", "ppt/slides/slide2.xml"}
                              << "ppt2pdf";
    }
    void pdfToOffice()
    {
        QFETCH(QString, format);
        QFETCH(QString, suffix);
        QFETCH(QStringList, entries);
        QFETCH(QString, back);
        PluginHarness harness;
        const QString pdf = harness.path(QStringLiteral("stock.pdf"));
        // The source has three pages while the options ask for pages 1 and 3, so the result should
        // hold two sheets or slides. The middle page carries a marker word that must not come
        // through.
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.pageLines = {{QStringLiteral("Apples 12"), QStringLiteral("Pears 7")},
                          {QStringLiteral("Skipped page")},
                          {QStringLiteral("Plums 30")}};
        QVERIFY(PdfFixtures::WriteDocument(pdf, spec));
        const QString office = harness.path(QStringLiteral("stock.") + suffix);
        // For the excel row the options read "format=excel;pages=1,3;psw=", with the password left
        // empty. The program's own output becomes the failure message below.
        const PluginRun run = harness.run(
            PluginHarness::convert(pdf, "pdf2office", QStringLiteral("format=%1;pages=1,3;psw=").arg(format)),
            office);
        QVERIFY2(run.ok(), qPrintable(run.output));
        const QStringList names = OfficeFixtures::ZipEntries(office);
        // Only presence is checked, so further members in the archive do not fail the test.
        for (const QString& entry : entries)
            QVERIFY2(names.contains(entry), qPrintable(names.join(QLatin1Char(' '))));

        const QString readBack = harness.path(QStringLiteral("stock_back.pdf"));
        // The null QString makes convert leave out -options altogether; an empty but non-null
        // string would still pass the switch.
        const PluginRun again = harness.run(PluginHarness::convert(office, back, QString()), readBack);
        QVERIFY2(again.ok(), qPrintable(again.output));
        const QString words = OfficeFixtures::PdfWords(readBack);
        QVERIFY2(OfficeFixtures::HasWordsInOrder(words, QStringLiteral("Apples 12 Pears 7 Plums 30")),
                 qPrintable(words));
        // The ordered check above would also pass with extra words in between, so the absence of
        // page 2 needs a check of its own.
        QVERIFY2(!words.contains(QStringLiteral("Skipped")), qPrintable(words));
    }
};

KVTEST_MAIN(PluginSheetsTest)
#include "plugin_sheets.moc"
