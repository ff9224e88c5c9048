// Document properties: the date text, centimetres from points, the map read from a document's
// information, and what the dialog shows of it.
#include "kvtest.h"

#include "celidedlabel.h"
#include "docproperty.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>

// initTestCase() runs first and starts the PDF library, which the test that loads a document
// relies on. The date, length and dialog tests work on plain values.
class TestDocProperty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dateText_data();
    void dateText();
    void centimetres_data();
    void centimetres();
    void mapFromDocumentInformation_data();
    void mapFromDocumentInformation();
    void dialogShowsTheMap();

private:
    QTemporaryDir m_dir;
};

// Lets a test data column hold a PdfDateTime. It has to stand at global scope, before the first
// addColumn<PdfDateTime>().
Q_DECLARE_METATYPE(PdfDateTime)

void TestDocProperty::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // This call returns 1 on success, whereas LoadFile() below returns 0.
    QVERIFY(PDFCORE_Init(nullptr) == 1);
}

void TestDocProperty::dateText_data()
{
    QTest::addColumn<PdfDateTime>("date");
    QTest::addColumn<QString>("text");
    // Month, day, year, with every part but the year padded to two digits: March 7 becomes 03/07.
    QTest::newRow("afternoon") << PdfDateTime{2021, 3, 7, 14, 5, 9} << "03/07/2021 14:05:09";
    QTest::newRow("no date") << PdfDateTime{0, 0, 0, 0, 0, 0} << "-";
    // The year alone decides: at 0 or below the text is a dash, whatever the other fields hold.
    QTest::newRow("year 0 with fields") << PdfDateTime{0, 12, 31, 23, 59, 59} << "-";
    QTest::newRow("negative year") << PdfDateTime{-5, 1, 1, 0, 0, 0} << "-";
    QTest::newRow("year never padded") << PdfDateTime{800, 1, 2, 3, 4, 5} << "01/02/800 03:04:05";
    QTest::newRow("midnight") << PdfDateTime{1999, 12, 31, 0, 0, 0} << "12/31/1999 00:00:00";
}

void TestDocProperty::dateText()
{
    QFETCH(PdfDateTime, date);
    QTEST(DateTimeToString(date), "text");
}

void TestDocProperty::centimetres_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    QTest::newRow("A4 width") << 595.276 << "21.00";
    QTest::newRow("A4 height") << 841.89 << "29.70";
    // A point is 1/72 inch and an inch 2.54 cm: 595 / 72 * 2.54 = 20.990, so whole-point A4 comes
    // out a little under 21.00.
    QTest::newRow("595 points") << 595.0 << "20.99";
    QTest::newRow("842 points") << 842.0 << "29.70";
    QTest::newRow("letter width") << 612.0 << "21.59";
    QTest::newRow("letter height") << 792.0 << "27.94";
    QTest::newRow("empty page width") << 597.6 << "21.08";
    // 842.4 / 72 * 2.54 = 29.718, which shows that the text is rounded and not cut off.
    QTest::newRow("empty page height") << 842.4 << "29.72";
}

void TestDocProperty::centimetres()
{
    QFETCH(double, points);
    QTEST(PointsToCentimetreText(points), "text");
}

void TestDocProperty::mapFromDocumentInformation_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("version");
    QTest::newRow("PDF 1.7") << QByteArray("%PDF-1.7") << "1.7";
    QTest::newRow("PDF 2.0") << QByteArray("%PDF-2.0") << "2.0";
}

void TestDocProperty::mapFromDocumentInformation()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, version);
    PdfFixtures::Spec spec;
    spec.title = QStringLiteral("Quarterly report");
    // Letters outside ASCII check that the author survives the way through the file's text
    // encoding.
    spec.author = QStringLiteral("Jörg Ångström");
    spec.creationDate = QStringLiteral("D:20210307140509");
    QByteArray bytes = PdfFixtures::DocumentBytes(spec);
    QVERIFY(bytes.startsWith("%PDF-1.7"));
    // Both headers are eight bytes long, so the replacement shifts nothing. A PDF finds its
    // objects by byte offset, and a header of another length would make those offsets wrong.
    bytes.replace(0, header.size(), header);
    const QString path = m_dir.filePath(QStringLiteral("info-%1.pdf").arg(version));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes, so the whole file is on disk before it is loaded.
    file.close();

    PdfDocument document(true);
    QCOMPARE(document.LoadFile(QFile::encodeName(path).constData(), ""), 0);
    const QVariantMap map = DocInfoToPropertyMap(document.GetDocumentInfo());
    // The exact count makes a key added to or dropped from the map fail here.
    QCOMPARE(map.size(), 12);
    QCOMPARE(QStringLiteral("%1.%2")
                 .arg(map.value("major_version").toInt())
                 .arg(map.value("minor_version").toInt()),
             version);
    QCOMPARE(map.value("title").toString(), spec.title);
    QCOMPARE(map.value("author").toString(), spec.author);
    QCOMPARE(map.value("creation_date").toString(), QStringLiteral("03/07/2021 14:05:09"));
    // The fixture sets no modification date, and a missing date reads as a dash.
    QCOMPARE(map.value("mod_date").toString(), QStringLiteral("-"));
    QVERIFY(map.contains("copyright"));
    QVERIFY(map.value("producer").toString().isEmpty());
}

void TestDocProperty::dialogShowsTheMap()
{
    const QString longName =
        QStringLiteral("a rather long file name that cannot fit the panel of the dialog.pdf");
    const QVariantMap info{
        {"file", longName},
        {"author", QStringLiteral("Tester")},
        {"creation_date", QStringLiteral("03/07/2021 14:05:09")},
        {"mod_date", QStringLiteral("-")},
        {"creator", QStringLiteral("Writer")},
        {"producer", QStringLiteral("Producer")},
        {"major_version", 2},
        {"minor_version", 0},
        {"file_size", QStringLiteral("12 KB")},
        {"page_count", 40},
        {"page_size", QSizeF(595.276, 841.89)},
        {"title", QStringLiteral("Hidden title")},
        {"copyright", QStringLiteral("Hidden copyright")},
    };
    DocProperty box(nullptr, info);
    box.show();
    // The layout gives the labels their final widths once the window is up, and the width check
    // below depends on that.
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QStringList texts;
    for (QLabel* label : box.findChildren<QLabel*>())
        texts << label->text();
    // Whole label texts are compared. The version joins 2 and 0 to "2.0", and the page size of
    // 595.276 x 841.89 points reads 21.00 x 29.70 cm.
    for (const QString& shown :
         {QStringLiteral("Tester"), QStringLiteral("03/07/2021 14:05:09"), QStringLiteral("-"),
          QStringLiteral("2.0"), QStringLiteral("12 KB"), QStringLiteral("40"),
          QStringLiteral("21.00 x 29.70 cm"), QStringLiteral("Description"), QStringLiteral("Advanced")})
        QVERIFY2(texts.contains(shown), qPrintable(shown));
    QVERIFY(!texts.contains(QStringLiteral("Hidden title")));
    QVERIFY(!texts.contains(QStringLiteral("Hidden copyright")));

    // The long name is cut to the panel's width and kept whole in its tool tip.
    CElidedLabel* file = nullptr;
    // text() still returns the full name when the label draws a shortened one, so the label can be
    // found by it.
    for (CElidedLabel* label : box.findChildren<CElidedLabel*>())
        if (label->text() == longName)
            file = label;
    QVERIFY(file);
    QCOMPARE(file->toolTip(), longName);
    QVERIFY(file->width() <= 288);
    // One panel for each of the two headings looked for above, Description and Advanced.
    QCOMPARE(box.findChildren<QWidget*>(QStringLiteral("widget_panel")).size(), 2);
    QCOMPARE(box.findChildren<QLabel*>(QStringLiteral("panel_title")).size(), 2);
}

// The class with Q_OBJECT is defined in this source file, so its moc file has to be included after
// it.
KVTEST_MAIN(TestDocProperty)
#include "dialog_properties.moc"
