// Forms met in real use, each made for its case: password fields that must never show or keep
// their text, forms that ask for new appearances or lack the look of a state, hidden fields, tab
// order by columns, lists and combos; checked through the engine and in the saved file by other
// PDF tools.

#include "bitmapimage.h"
#include "formcases.h"
#include "formtools.h"
#include "kvtest.h"
#include "pdfdocument.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

using namespace FormCases;
using namespace FormTools;

namespace {

// Boxes are in points from the page's top left with y running down. Render draws one pixel a
// point, so the same rectangle also picks out the pixels to count, and it can be compared directly
// with the word positions pdftotext prints.
const QRectF kFirst(72, 100, 200, 20);
const QRectF kSecond(72, 140, 200, 20);
const QRectF kBox(72, 200, 16, 16);
const QRectF kList(72, 260, 200, 40); // three rows of 12-point text

// Gives the first widget listed under the name, so a field shown twice yields one of its two
// widgets. The result is a snapshot: after a change its flags are old, and callers that need the
// new state ask again. Without a match it is zeroed, so id.num is 0.
PDFCORE_FIELD_INFO Field(PdfDocument& doc, const char* name)
{
    for (const PDFCORE_FIELD_INFO& info : doc.GetFieldInfoList(0))
        if (doc.GetFieldName(0, info.id) == name)
            return info;
    return PDFCORE_FIELD_INFO{};
}

// True only when all four tools are on the search path. The tests call it after their engine
// checks, so a machine without the tools still runs those and skips only the look at the saved
// file.
bool HaveTools()
{
    for (const char* tool : {"mutool", "pdftotext", "pdftoppm", "qpdf"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return false;
    return true;
}

// Pixels of the shade a list marks its chosen rows with (blue above red).
int ShadedPixels(const QImage& image, const QRectF& area)
{
    int shaded = 0;
    // Clipping to the image keeps pixel() within range; an area outside the image, or a null
    // image, counts 0.
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            shaded += qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 30 ? 1 : 0;
    return shaded;
}

QImage Render(PdfDocument& doc)
{
    return TakeBitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1, 0, nullptr, 0, nullptr),
                           QImage::Format_RGBA8888);
}

// Every byte of the file with its streams decompressed.
QByteArray Uncompressed(const QString& pdf)
{
    const QString plain = pdf + "-plain.pdf";
    // The -d option decompresses the streams; without it a plain byte search could miss text that
    // is in the file. If mutool writes nothing, the open below fails and the result is empty.
    Run("mutool", {"clean", "-d", pdf, plain});
    QFile file(plain);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 1 << 13 is 8192, the Password flag, which PDF calls bit 14 because it counts bits from 1.
const QByteArray kPassword = "/Ff " + QByteArray::number(1 << 13);

// Adds a text field named name shown by a widget in each box (its kids, without names of their
// own), with more entries of the field's.
void AddSharedField(Form* form, const char* name, const QList<QRectF>& boxes, const QByteArray& entries)
{
    // Names the field by the place it will take in extras, so nothing may be appended there before
    // the field itself is, below. The widgets need the name earlier, for their /Parent.
    const QByteArray field = "%X" + QByteArray::number(form->extras.size());
    QByteArray kids;
    for (const QRectF& box : boxes) {
        // The size before the append is the index of the widget about to be added. With one widget
        // already in the form, two boxes give the kids %W1 and %W2.
        kids += "%W" + QByteArray::number(form->widgets.size()) + " ";
        form->widgets << "/Parent " + field + " /Rect " + PdfRect(box) + " /F 4 /P %P";
    }
    form->extras << "<< /FT /Tx /T (" + QByteArray(name) + ") /DA (/Helv 12 Tf 0 g) /Kids [" + kids + "] " +
                        entries + " >>";
    // Only the parent goes into the form's field list, as its widgets are reached through /Kids.
    // It is appended, so a caller that wants other fields listed too sets fields first.
    form->fields += " " + field;
}

} // namespace

// Qt Test runs initTestCase first, then each test, once for every row its _data partner adds. Each
// test builds its own form, writes it to m_dir and opens it from there, so no test relies on a
// document another one left.
class FormsCasesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordStaysMasked_data();
    void passwordStaysMasked();
    void requestedAppearancesAreBuilt();
    void checkStateWithoutLook();
    void listShowsItsChoice_data();
    void listShowsItsChoice();
    void comboShowsOptionText_data();
    void comboShowsOptionText();
    void charactersOutsideWinAnsi_data();
    void charactersOutsideWinAnsi();
    void foreignTextInCombsAndSharedFields_data();
    void foreignTextInCombsAndSharedFields();
    void hiddenFieldsAreFlagged();
    void tabOrder_data();
    void tabOrder();

private:
    QString Path(const char* name) { return m_dir.filePath(QString::fromLatin1(name)); }
    // Holds the forms and the saved copies, and is deleted with them when the test object goes.
    // Tests that use one file name for all their rows write the file again for each row.
    QTemporaryDir m_dir;
};

void FormsCasesTest::initTestCase()
{
    // The library has to be up before a document is opened. A failure here makes Qt Test skip all
    // the other tests.
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    QVERIFY(m_dir.isValid());
}

void FormsCasesTest::passwordStaysMasked_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("shared");
    // Shared together with fromFile has no row: the shared form is built without /V, so there
    // would be no value from the file to read.
    QTest::newRow("typed") << false << false;
    QTest::newRow("in the file, new appearances asked") << true << false;
    QTest::newRow("typed, one field shown twice") << false << true;
}

void FormsCasesTest::passwordStaysMasked()
{
    QFETCH(bool, fromFile);
    QFETCH(bool, shared);
    // The same text is written out in the /V entry below, and its eight characters are the eight
    // bullets looked for in the saved file. The three have to change together.
    const std::string secret = "hunter2x";
    Form form;
    form.widgets << TextField("user", kSecond, "/V (visible name)");
    if (shared) {
        // Two widgets of one field, side by side.
        form.fields = "%W0";
        AddSharedField(&form, "pin", {kFirst, QRectF(300, 100, 200, 20)}, kPassword);
    } else {
        form.widgets << TextField("pin", kFirst, kPassword + (fromFile ? " /V (hunter2x)" : ""));
    }
    if (fromFile)
        form.acroForm = "/NeedAppearances true";
    const QString name = QString::number(fromFile) + QString::number(shared);
    const QString path = m_dir.filePath("pin-" + name + ".pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    const PDFCORE_FIELD_INFO pin = Field(*doc, "pin");
    QVERIFY(pin.flags & PDFCORE_FIELD_PASSWORD);
    if (!fromFile)
        QVERIFY(doc->SetFieldText(0, pin.id, secret));
    // The open document keeps the text (the field editor shows it masked), the page shows bullets.
    QCOMPARE(doc->GetFieldValue(0, pin.id), secret);
    // The box is shrunk by 2 points on each side so that a border would not count as text.
    QVERIFY(DarkPixels(Render(*doc), kFirst.adjusted(2, 2, -2, -2)) > 10);

    const QString saved = m_dir.filePath("pin-" + name + "-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    // The save leaves the open document as it was.
    QCOMPARE(doc->GetFieldValue(0, pin.id), secret);
    // Leaving the password out of the file must not count as an edit of the open document.
    QVERIFY(!doc->IsDocDirty());
    QVERIFY(DarkPixels(Render(*doc), kFirst.adjusted(2, 2, -2, -2)) > 10);
    doc.reset();

    auto back = Open(saved);
    QVERIFY(back);
    // The document was closed before the file was opened again, so this value comes from the file:
    // the password is gone, while the plain field beside it keeps its text.
    QCOMPARE(back->GetFieldValue(0, Field(*back, "pin").id), std::string());
    QCOMPARE(back->GetFieldValue(0, Field(*back, "user").id), std::string("visible name"));
    back.reset();
    if (!HaveTools())
        QSKIP("mutool, pdftotext, pdftoppm or qpdf missing");
    const QByteArray bytes = Uncompressed(saved);
    // Finding the other field's text shows that the file was really unpacked. With an empty
    // result, the check for the missing password below would pass without having looked at
    // anything.
    QVERIFY(bytes.contains("visible name"));
    QVERIFY(!bytes.contains(QByteArray::fromStdString(secret)));
    const QString text = Run("pdftotext", {"-layout", saved, "-"});
    QVERIFY2(!text.contains(QString::fromStdString(secret)), qPrintable(text));
    // Every widget of the field shows the bullets.
    QVERIFY2(text.count(QString(8, QChar(0x2022))) == (shared ? 2 : 1), qPrintable(text));
    // Starts at -1 so that a tool that never ran is not taken for a success. In the check below,
    // the comma operator runs qpdf first and compares the code it stored afterwards.
    int code = -1;
    QVERIFY2((Run("qpdf", {"--check", saved}, &code), code == 0), qPrintable(saved));
}

void FormsCasesTest::requestedAppearancesAreBuilt()
{
    // A producer's stale looks: an empty text appearance and check box states that draw nothing.
    Form form;
    // The text field points at the first extra stream and both states of the check box at the
    // second. Neither stream draws anything, so dark pixels can only come from appearances built
    // anew.
    form.widgets << TextField("name", kFirst, "/V (John Q. Smith) /AP << /N %X0 >>")
                 << "/FT /Btn /T (agree) /V /Off /AS /Off /Rect " + PdfRect(kBox) +
                        " /F 4 /P %P /MK << /BC [0 0 0] /CA (4) >> /DA (/ZaDb 0 Tf 0 g) "
                        "/AP << /N << /Yes %X1 /Off %X1 >> >>";
    form.extras << Stream("/Type /XObject /Subtype /Form /BBox [0 0 200 20]", "/Tx BMC EMC")
                << Stream("/Type /XObject /Subtype /Form /BBox [0 0 16 16]", "");
    form.acroForm = "/NeedAppearances true";
    const QString path = Path("need.pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    // Nothing has been edited yet, so the text must come from an appearance built for the request
    // in the file. The next check holds that building it leaves the document unchanged.
    QVERIFY(DarkPixels(Render(*doc), kFirst.adjusted(2, 2, -2, -2)) > 20);
    QVERIFY(!doc->IsDocDirty());
    QVERIFY(doc->SetFieldChecked(0, Field(*doc, "agree").id, true));
    QVERIFY(DarkPixels(Render(*doc), kBox.adjusted(3, 3, -3, -3)) > 10);
    const QString saved = Path("need-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    if (!HaveTools())
        QSKIP("mutool, pdftotext, pdftoppm or qpdf missing");
    const QImage page = Poppler(saved);
    // Poppler draws the saved file without this engine, so the mark and the text must be in the
    // appearances written to the file.
    QVERIFY(DarkPixels(page, kBox.adjusted(3, 3, -3, -3)) > 10);
    QVERIFY(DarkPixels(page, kFirst.adjusted(2, 2, -2, -2)) > 20);
    QVERIFY(Run("pdftotext", {"-layout", saved, "-"}).contains("John Q. Smith"));
    // mutool counts array entries from 1, so Fields/2 is the second widget, "agree".
    QVERIFY(Run("mutool", {"show", saved, "trailer/Root/AcroForm/Fields/2/V"}).contains("/Yes"));
    // The appearances now stand for the values: the request is met and not written again.
    QVERIFY(!Run("mutool", {"show", saved, "trailer/Root/AcroForm"}).contains("NeedAppearances"));
    int code = -1;
    QVERIFY2((Run("qpdf", {"--check", saved}, &code), code == 0), qPrintable(saved));
}

void FormsCasesTest::checkStateWithoutLook()
{
    // The check box has a look for Off only: checking it must still show a mark.
    Form form;
    form.widgets << "/FT /Btn /T (agree) /V /Off /AS /Off /Rect " + PdfRect(kBox) +
                        " /F 4 /P %P /MK << /BC [0 0 0] >> /DA (/ZaDb 0 Tf 0 g) /AP << /N << /Off %X0 >> >>";
    form.extras << Stream("/Type /XObject /Subtype /Form /BBox [0 0 16 16]", "0 G 0.5 0.5 15 15 re S");
    const QString path = Path("offonly.pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    const PDFCORE_FIELD_INFO agree = Field(*doc, "agree");
    QCOMPARE(DarkPixels(Render(*doc), kBox.adjusted(4, 4, -4, -4)), 0);
    QVERIFY(doc->SetFieldChecked(0, agree.id, true));
    // Asks for the field again, since agree still holds the flags from before the change.
    QVERIFY(Field(*doc, "agree").flags & PDFCORE_FIELD_CHECKED);
    QVERIFY(DarkPixels(Render(*doc), kBox.adjusted(4, 4, -4, -4)) > 5);
    // One undo has to take back both the state and the mark drawn for it.
    QVERIFY(doc->Undo());
    QVERIFY(!(Field(*doc, "agree").flags & PDFCORE_FIELD_CHECKED));
    QCOMPARE(DarkPixels(Render(*doc), kBox.adjusted(4, 4, -4, -4)), 0);
}

void FormsCasesTest::listShowsItsChoice_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("askNew");
    QTest::newRow("chosen in the file, new appearances asked") << true << true;
    QTest::newRow("chosen in the file, no look of its own") << true << false;
    QTest::newRow("chosen by the user") << false << false;
}

void FormsCasesTest::listShowsItsChoice()
{
    QFETCH(bool, fromFile);
    QFETCH(bool, askNew);
    // Six options in a box of three rows; the fifth is chosen, out of the first rows' sight. The
    // list has no appearance: the reader draws it.
    Form form;
    form.widgets << "/FT /Ch /T (pick) /Opt [(Option A) (Option B) (Option C) (Option D) (Option E) "
                    "(Option F)] /Rect " +
                        PdfRect(kList) + " /F 4 /P %P /DA (/Helv 12 Tf 0 g)" +
                        (fromFile ? " /V (Option E)" : "");
    if (askNew)
        form.acroForm = "/NeedAppearances true";
    const QString name = QString::number(fromFile) + QString::number(askNew);
    const QString path = m_dir.filePath("list-" + name + ".pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    const PDFCORE_FIELD_INFO pick = Field(*doc, "pick");
    // Choices are counted from 0, so 4 is the fifth option, "Option E", the same one the file
    // names in the other rows.
    if (!fromFile)
        QVERIFY(doc->SetFieldChoices(0, pick.id, {4}));
    // The shade marks chosen rows only, so finding it inside the box means that the list was
    // scrolled to the fifth option.
    QVERIFY(ShadedPixels(Render(*doc), kList) > 100);
    // Drawing the document's own choice is no edit.
    QCOMPARE(doc->IsDocDirty(), !fromFile);
    QCOMPARE(doc->CanUndo(), !fromFile);
    const QString saved = m_dir.filePath("list-" + name + "-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    if (!HaveTools())
        QSKIP("mutool, pdftotext, pdftoppm or qpdf missing");
    QVERIFY(ShadedPixels(Poppler(saved), kList) > 100);
    const QString text = Run("pdftotext", {"-layout", saved, "-"});
    // pdftotext reads what the appearance draws. "Option E" without "Option A" shows that the
    // saved look is scrolled as well, since three rows ending or starting at the fifth leave out
    // the first.
    QVERIFY2(text.contains("Option E") && !text.contains("Option A"), qPrintable(text));
    QVERIFY(Run("mutool", {"show", saved, "trailer/Root/AcroForm/Fields/1/V"}).contains("Option E"));
    int code = -1;
    QVERIFY2((Run("qpdf", {"--check", saved}, &code), code == 0), qPrintable(saved));
}

void FormsCasesTest::comboShowsOptionText_data()
{
    QTest::addColumn<bool>("askNew");
    QTest::newRow("new appearances asked") << true;
    QTest::newRow("no look of its own") << false;
}

void FormsCasesTest::comboShowsOptionText()
{
    QFETCH(bool, askNew);
    // The combo has no appearance: the reader draws it.
    Form form;
    // 1 << 17 is the Combo flag; without it a /Ch field is a list. Each option is a pair, the
    // export value first and the text to show second, and /V names the export value.
    form.widgets << "/FT /Ch /Ff " + QByteArray::number(1 << 17) +
                        " /T (country) /Opt [[(fr) (France)] [(de) (Germany)]] /V (fr) /Rect " +
                        PdfRect(kFirst) + " /F 4 /P %P /DA (/Helv 12 Tf 0 g)";
    if (askNew)
        form.acroForm = "/NeedAppearances true";
    const QString path = m_dir.filePath(QStringLiteral("combo-%1.pdf").arg(askNew));
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    QVERIFY(!doc->IsDocDirty());
    QVERIFY(DarkPixels(Render(*doc), kFirst.adjusted(2, 2, -2, -2)) > 20);
    const PDFCORE_FIELD_INFO country = Field(*doc, "country");
    const QString first = m_dir.filePath(QStringLiteral("combo-%1-first.pdf").arg(askNew));
    // Keeps the look the combo had on opening. It must be written before the choice below replaces
    // "France" with "Germany".
    QCOMPARE(doc->SaveCopy(first.toUtf8().constData()), 0);
    QVERIFY(doc->SetFieldChoices(0, country.id, {1}));
    // The value stays the export name; the field shows the option's text.
    QCOMPARE(doc->GetFieldValue(0, country.id), std::string("de"));
    const QString saved = m_dir.filePath(QStringLiteral("combo-%1-saved.pdf").arg(askNew));
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    if (!HaveTools())
        QSKIP("mutool, pdftotext, pdftoppm or qpdf missing");
    const QString before = Run("pdftotext", {"-layout", first, "-"});
    // The pattern matches "fr" only as a word of its own, which is how the export value would
    // appear if it were drawn in place of the option's text.
    QVERIFY2(before.contains("France") && !before.contains(QRegularExpression("\\bfr\\b")),
             qPrintable(before));
    const QString after = Run("pdftotext", {"-layout", saved, "-"});
    QVERIFY2(after.contains("Germany") && !after.contains(QRegularExpression("\\bde\\b")), qPrintable(after));
    QVERIFY(Run("mutool", {"show", saved, "trailer/Root/AcroForm/Fields/1/V"}).contains("de"));
}

void FormsCasesTest::charactersOutsideWinAnsi_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QString>("typed");
    QTest::newRow("one line") << QByteArray() << QString::fromUtf8("Anna Łukasiewicz");
    // The rows put letters that WinAnsi lacks, such as Ł, ź and Ω, through different layouts: a
    // size of 0 asks for a font size that fits, /Q 1 centres, and 4096 (1 << 12) is the Multiline
    // flag.
    QTest::newRow("centred, size to fit")
        << QByteArray("/Q 1 /DA (/Helv 0 Tf 0 g)") << QString::fromUtf8("Ωmega Łódź");
    QTest::newRow("multi-line") << QByteArray("/Ff 4096") << QString::fromUtf8("Łukasz\nŻaneta");
}

void FormsCasesTest::charactersOutsideWinAnsi()
{
    QFETCH(QByteArray, extra);
    QFETCH(QString, typed);
    Form form;
    form.widgets << TextField("name", QRectF(72, 100, 250, 40), extra);
    const QString path = Path("foreign.pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    const PDFCORE_FIELD_INFO name = Field(*doc, "name");
    QVERIFY(doc->SetFieldText(0, name.id, typed.toStdString()));
    QCOMPARE(doc->GetFieldValue(0, name.id), typed.toStdString());
    QVERIFY(DarkPixels(Render(*doc), QRectF(72, 100, 250, 40)) > 30);
    const QString saved = Path("foreign-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    if (!HaveTools())
        QSKIP("mutool, pdftotext, pdftoppm or qpdf missing");
    // Every character is drawn as typed (the text, as other readers extract it from the look).
    QString text = Run("pdftotext", {"-raw", saved, "-"});
    // pdftotext ends each page with a form feed. The lines are then looked for one by one, so the
    // test does not depend on how the tool separates them.
    text.remove('\f');
    for (const QString& line : typed.split('\n'))
        QVERIFY2(text.contains(line), qPrintable(text));
    QVERIFY(DarkPixels(Poppler(saved), QRectF(72, 100, 250, 40)) > 30);
    int code = -1;
    QVERIFY2((Run("qpdf", {"--check", saved}, &code), code == 0), qPrintable(saved));
}

void FormsCasesTest::foreignTextInCombsAndSharedFields_data()
{
    QTest::addColumn<bool>("comb");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("typed");
    QTest::newRow("comb") << true << false << QString::fromUtf8("Łódź");
    QTest::newRow("two widgets of one field") << false << true << QString::fromUtf8("Ωμέγα Łódź");
    // Six characters, which fits the eight that /MaxLen allows.
    QTest::newRow("comb shown twice") << true << true << QString::fromUtf8("ŁódźΩμ");
}

void FormsCasesTest::foreignTextInCombsAndSharedFields()
{
    QFETCH(bool, comb);
    QFETCH(bool, shared);
    QFETCH(QString, typed);
    // Combs of eight cells of 25 points.
    const QByteArray combEntries = comb ? "/Ff " + QByteArray::number(1 << 24) + " /MaxLen 8" : QByteArray();
    const QList<QRectF> boxes = shared ? QList<QRectF>{kFirst, kSecond} : QList<QRectF>{kFirst};
    Form form;
    if (shared) {
        AddSharedField(&form, "name", boxes, combEntries);
    } else {
        form.widgets << TextField("name", kFirst, combEntries);
    }
    const QString name = QString::number(comb) + QString::number(shared);
    const QString path = m_dir.filePath("foreign-" + name + ".pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    const PDFCORE_FIELD_INFO field = Field(*doc, "name");
    // An id of 0 would mean that Field found nothing. For a shared field this is the id of one
    // widget, and the text set through it must show in both boxes.
    QVERIFY(field.id.num > 0);
    QVERIFY(doc->SetFieldText(0, field.id, typed.toStdString()));
    const QImage shown = Render(*doc);
    for (const QRectF& box : boxes)
        QVERIFY(DarkPixels(shown, box) > 30);
    const QString saved = m_dir.filePath("foreign-" + name + "-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    if (!HaveTools() || QStandardPaths::findExecutable("pdffonts").isEmpty())
        QSKIP("mutool, pdftotext, pdftoppm, pdffonts or qpdf missing");
    // Each widget draws the value as typed (a comb's cells read apart: the spaces go).
    QString text = Run("pdftotext", {"-raw", saved, "-"});
    text.remove(' ');
    QString value = typed;
    value.remove(' ');
    // Counts the whole value once for each box, so a widget left blank or drawn with a character
    // missing fails. Spaces are dropped on both sides because a typed value may hold one too.
    QVERIFY2(text.count(value) == boxes.size(), qPrintable(text));
    // One word a character in a comb, each centred in its cell.
    if (comb) {
        const QString words = Run("pdftotext", {"-bbox", saved, "-"});
        // Captures the left, top and right of a word, then its text; the bottom is matched but not
        // kept.
        const QRegularExpression word(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>");
        for (const QRectF& box : boxes) {
            QStringList cells;
            for (auto it = word.globalMatch(words); it.hasNext();) {
                const auto m = it.next();
                const double middle = (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2;
                const double top = m.captured(2).toDouble();
                // Keeps the words of this box only. The first box takes tops from 98 to 120 and
                // the second from 138 to 160, so no word counts for both.
                if (top < box.top() - 2 || top > box.bottom())
                    continue;
                // A character centred at 109.5 in a box starting at 72 gives 37.5 / 25 = 1.5, so
                // cell 1, whose centre is 72 + 25 * 1.5 = 109.5. Up to 2 points off is accepted.
                const int cell = int((middle - box.left()) / 25);
                QVERIFY2(std::abs(middle - (box.left() + 25 * (cell + 0.5))) < 2, qPrintable(words));
                // The cell must equal the number of characters read so far, so they fill the cells
                // from the left, in order and without a gap.
                QCOMPARE(cell, cells.size());
                cells << m.captured(4);
            }
            QCOMPARE(cells.join(QString()), value);
        }
    }
    // The font that has every character is in the file.
    bool embedded = false;
    for (const QString& line : Run("pdffonts", {saved}).split('\n')) {
        // Counted from the end because a font type such as "CID TrueType" holds a space. The last
        // five columns are embedded, subset, unicode and the two numbers of the object, so size -
        // 5 is the embedded one. The heading line has "emb" there and does not match.
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        embedded = embedded || (columns.size() > 5 && columns[columns.size() - 5] == "yes");
    }
    QVERIFY(embedded);
    QVERIFY(DarkPixels(Poppler(saved), kFirst) > 30);
    int code = -1;
    QVERIFY2((Run("qpdf", {"--check", saved}, &code), code == 0), qPrintable(saved));
}

void FormsCasesTest::hiddenFieldsAreFlagged()
{
    Form form;
    // 6 is Hidden (2) plus Print (4), and 36 is NoView (32) plus Print (4). Both keep a field off
    // the screen, so both must come back with the one hidden flag.
    form.widgets << TextField("shown", kFirst) << TextField("hidden", kSecond, "/F 6")
                 << TextField("noview", kBox, "/F 36");
    const QString path = Path("hidden.pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    QVERIFY(!(Field(*doc, "shown").flags & PDFCORE_FIELD_HIDDEN));
    QVERIFY(Field(*doc, "hidden").flags & PDFCORE_FIELD_HIDDEN);
    QVERIFY(Field(*doc, "noview").flags & PDFCORE_FIELD_HIDDEN);
}

void FormsCasesTest::tabOrder_data()
{
    QTest::addColumn<QByteArray>("tabs");
    QTest::addColumn<QString>("order");
    // Four fields in two rows and two columns, listed by the page last to first.
    QTest::newRow("page order") << QByteArray() << "d,c,b,a";
    QTest::newRow("rows") << QByteArray("/Tabs /R") << "a,b,c,d";
    QTest::newRow("columns") << QByteArray("/Tabs /C") << "a,c,b,d";
}

void FormsCasesTest::tabOrder()
{
    QFETCH(QByteArray, tabs);
    QFETCH(QString, order);
    // In the upper row "b" starts at 100 and "a" at 101. Sorting strictly by height would put "b"
    // first, while the rows case expects "a,b,c,d".
    Form form;
    // Fields of one row a point apart in height still count as one row.
    form.widgets << TextField("d", QRectF(300, 201, 100, 20)) << TextField("c", QRectF(72, 200, 100, 20))
                 << TextField("b", QRectF(300, 100, 100, 20)) << TextField("a", QRectF(72, 101, 100, 20));
    // Empty for the page order case: without /Tabs the fields come in the order the widgets were
    // added, "d,c,b,a".
    form.page = tabs;
    const QString path = Path("tabs.pdf");
    QVERIFY(Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    QStringList names;
    for (const PDFCORE_FIELD_INFO& info : doc->GetFieldInfoList(0))
        names << QString::fromStdString(doc->GetFieldName(0, info.id));
    QCOMPARE(names.join(','), order);
}

KVTEST_MAIN(FormsCasesTest)
#include "forms_cases.moc"
