// Placing and changing things on a page in the built program on a real X server (see
// tests/e2e/plugin/case_pageedits.cpp): a stamp from the chooser in English and in German, comments a
// file keeps inline beside a new one, a turned image cropped, pictures and text pasted with Ctrl+V.

#include "e2erunner.h"

#include <kvtest.h>
#include <pdffixtures.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A page with one 2 x 2 picture (red, green / blue, yellow) over page points (100, 100) - (300, 200).
bool WriteImageDocument(const QString& path)
{
    // The length is passed because the pixels contain zero bytes: built from the literal alone,
    // the array would stop after its first byte and no longer match the /Length 12 of the image
    // object.
    const QByteArray pixels("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\x00", 12);
    // PDF measures y upwards, so the lower edge at 592 on the 792-point page is 200 from the top
    // and the upper edge at 692 is 100 from it. Each of the four pixels covers 100 x 50 points.
    const QByteArray content = "q 200 0 0 100 100 592 cm /Im1 Do Q";
    // The references rely on the position in this list as object number: 4 0 R is the content
    // stream, 5 0 R the picture. An object put in between would shift the ones after it.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Im1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
        "/Length 12 >>\nstream\n" +
            pixels + "\nendstream"};
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

} // namespace

// The slots share no state: each writes a document into its own temporary folder, which outlives
// the program's run, and hands the case that works on it to the runner by name.
class E2EPageEdits : public QObject
{
    Q_OBJECT
private slots:
    void stampFromTheChooser_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("stamp");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tone");
        // Values are matched to the columns by order and type; a plain string literal is stored as
        // a QString, so it fits the language and tone columns.
        QTest::newRow("green APPROVED") << "English" << 5 << 2 << "#22863a";
        QTest::newRow("blue VERKAUFT in German") << "German" << 3 << 14 << "#204eaa";
    }
    void stampFromTheChooser()
    {
        QFETCH(QString, language);
        QFETCH(int, stamp);
        QFETCH(int, code);
        QFETCH(QString, tone);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stamp.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 1));
        // The path goes in twice, as the program's argument and as the case's FILE; the numbers
        // become text because the settings are strings.
        const E2ERunner::Result result = E2ERunner::Run(QStringLiteral("stamp"), {path},
                                                        {{QStringLiteral("FILE"), path},
                                                         {QStringLiteral("LANGUAGE"), language},
                                                         {QStringLiteral("STAMP"), QString::number(stamp)},
                                                         {QStringLiteral("CODE"), QString::number(code)},
                                                         {QStringLiteral("TONE"), tone}});
        E2E_RUN_CASE(result);
    }

    void inlineCommentsBesideANewOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("inline.pdf"));
        // Only the inline comments are asked for; everything else keeps the defaults of Spec.
        PdfFixtures::Spec spec;
        spec.inlineComments = true;
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("inlinecomments"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }

    void turnedImageCropped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("image.pdf"));
        // The four pixels differ in colour, so a quarter of the picture can be told from the
        // others after a turn or a crop.
        QVERIFY(WriteImageDocument(path));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("turnedcrop"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }

    void pasteWithTheKeyboard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("paste.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 1));
        const E2ERunner::Result result =
            E2ERunner::Run(QStringLiteral("paste"), {path}, {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }
};

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
KVTEST_MAIN(E2EPageEdits)
#include "e2e_pageedits.moc"
