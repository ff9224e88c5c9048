// Filling in a form through the engine: every field kind read and written, refusals, one undo
// step per change, reset, scripts left unrun, and what other PDF tools see in the saved file.

#include "bitmapimage.h"
#include "formcases.h"
#include "formfixture.h"
#include "formtools.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

using namespace FormFixture;
using namespace FormTools;

namespace {

// The page's fields by name (a radio group's widgets under "<name>#<index>").
std::map<std::string, PDFCORE_FIELD_INFO> Fields(PdfDocument& doc)
{
    std::map<std::string, PDFCORE_FIELD_INFO> byName;
    std::map<std::string, int> seen;
    for (const PDFCORE_FIELD_INFO& info : doc.GetFieldInfoList(0)) {
        std::string name = doc.GetFieldName(0, info.id);
        if (info.kind == PDFCORE_FIELD_RADIO)
            name += "#" + std::to_string(seen[name]++);
        byName[name] = info;
    }
    return byName;
}

std::string Value(PdfDocument& doc, const char* name)
{
    const auto fields = Fields(doc);
    const auto it = fields.find(name);
    return it == fields.end() ? std::string("<none>") : doc.GetFieldValue(0, it->second.id);
}

// A one-page form whose only widget hangs from a hostile field tree. Objects: 1 catalog, 2 pages,
// 3 page, 4 form, 5 font, then the tree's levels from the top, the widget last. Each level lists
// the next one copies times. With namedLevels every level is a field of its own and the widget a
// text field; else the top level is a list field and the levels under it are nameless parts of it.
// widgetExtra: more entries of the widget.
QByteArray HostileFieldTree(int levels, int copies, bool namedLevels, const QByteArray& widgetExtra = {})
{
    auto ref = [](int n) { return QByteArray::number(n) + " 0 R"; };
    constexpr int kTop = 6;
    const int widget = kTop + levels - 1;
    QList<QByteArray> o;
    o << "<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>"
      << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
      << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Annots [" + ref(widget) + "] >>"
      << "<< /Fields [" + ref(kTop) + "] /DR << /Font << /Helv 5 0 R >> >> /DA (/Helv 0 Tf 0 g) >>"
      << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int level = 0; level < levels; ++level) {
        const int num = kTop + level;
        QByteArray dict = "<< ";
        if (level > 0)
            dict += "/Parent " + ref(num - 1) + " ";
        if (namedLevels || level == 0)
            dict += "/T (f" + QByteArray::number(level) + ") ";
        if (!namedLevels && level == 0)
            dict += "/FT /Ch /Opt [(one) (two) (three)] ";
        if (num == widget) {
            dict += "/Type /Annot /Subtype /Widget /Rect [20 20 200 40] /P 3 0 R /DA (/Helv 12 Tf 0 g) ";
            if (namedLevels)
                dict += "/FT /Tx ";
            dict += widgetExtra;
        } else {
            dict += "/Kids [";
            for (int i = 0; i < copies; ++i)
                dict += ref(num + 1) + " ";
            dict += "] ";
        }
        o << dict + ">>";
    }
    return PdfFixtures::AssemblePdf(o);
}

// A page with a good text field "good" and a widget whose chain of parents loops: with
// widgetLoops, the widget names itself as its parent; else it names a field whose parent is a
// field that names the first one as its parent. Objects: 1 catalog, 2 pages, 3 page, 4 "good",
// 5 the widget, 6 and 7 the fields above it, 8 content, 9 font.
QByteArray LoopingParents(bool widgetLoops)
{
    const QByteArray content = "BT /F1 20 Tf 30 150 Td (Loop page) Tj ET";
    QList<QByteArray> o;
    o << "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 6 0 R] /DA (/Helv 0 Tf 0 g) >> >>"
      << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
      << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 8 0 R /Resources << /Font << /F1 9 "
         "0 R "
         ">> >> /Annots [4 0 R 5 0 R] >>"
      << "<< /Type /Annot /Subtype /Widget /FT /Tx /T (good) /Rect [20 20 150 40] /P 3 0 R /V (fine) /DA "
         "(/Helv "
         "12 Tf 0 g) >>"
      << "<< /Type /Annot /Subtype /Widget /Rect [20 60 150 80] /P 3 0 R /T (w) /Parent " +
             QByteArray(widgetLoops ? "5 0 R" : "6 0 R") + " >>"
      << "<< /T (a) /Parent 7 0 R /Kids [5 0 R] /FT /Tx >>"
      << "<< /T (b) /Parent 6 0 R /Kids [6 0 R] >>"
      << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"
      << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    return PdfFixtures::AssemblePdf(o);
}

// A one-page form of widgets, each a field of its own (objects 6 on), after 1 catalog, 2 pages,
// 3 page, 4 form, 5 font.
QByteArray FormOf(const QList<QByteArray>& widgets)
{
    QByteArray kids;
    for (int i = 0; i < widgets.size(); ++i)
        kids += QByteArray::number(6 + i) + " 0 R ";
    QList<QByteArray> o;
    o << "<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>"
      << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
      << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 400] /Annots [" + kids + "] >>"
      << "<< /Fields [" + kids + "] /DR << /Font << /Helv 5 0 R >> >> /DA (/Helv 0 Tf 0 g) >>"
      << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    return PdfFixtures::AssemblePdf(o + widgets);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lines "line <i> of the value" from first on, each ended by a line break but the last.
std::string Lines(int first, int count, const char* lineBreak = "\n")
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += (i > first ? lineBreak : "") + std::string("line ") + std::to_string(i) + " of the value";
    return text;
}

// Words "word<i> " from first on, without a line break.
std::string Words(int first, int count)
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += "word" + std::to_string(i) + " ";
    return text;
}

QImage Drawn(PdfDocument& doc)
{
    return TakeBitmapImage(doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1, 0, nullptr, 0, nullptr),
                           QImage::Format_RGBA8888);
}

// Scripts for mutool run. The first sets each text field of the first page to another value and
// back, so that MuPDF draws its appearance for the value it has, and saves the document; the
// second prints each widget's name, the box and fonts of its appearance and its content.
const char kDrawnByMuPdf[] = R"(var doc = new PDFDocument(scriptArgs[0]);
var widgets = doc.loadPage(0).getWidgets();
for (var i = 0; i < widgets.length; ++i) {
  var value = widgets[i].getValue();
  widgets[i].setTextValue(value + ".");
  widgets[i].update();
  widgets[i].setTextValue(value);
  widgets[i].update();
}
doc.save(scriptArgs[1]);
)";
const char kAppearances[] = R"(var doc = new PDFDocument(scriptArgs[0]);
var annots = doc.findPage(0).get("Annots");
for (var i = 0; i < annots.length; ++i) {
  var ap = annots.get(i).get("AP").get("N");
  var fonts = "";
  ap.get("Resources").get("Font").forEach(function (k, v) { fonts += k + "=" + v.get("BaseFont") + " "; });
  var data = ap.readStream();
  var content = "";
  for (var j = 0; j < data.length; ++j)
    content += String.fromCharCode(data[j]);
  print(annots.get(i).get("T") + " box " + ap.get("BBox") + " fonts " + fonts + "\n" + content);
}
)";
} // namespace

class FormsEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsEveryKind();
    void tabOrderFollowsThePage();
    void fillSaveReopen();
    void refusals_data();
    void refusals();
    void eachChangeIsOneStep();
    void resetFormIsOneStep();
    void scriptsAreNotRun();
    void protectedFormAsksForPermission();
    void fieldTreeVisitedOnce_data();
    void fieldTreeVisitedOnce();
    void valueLongerThanItsLimit();
    void widgetWhoseParentsLoop_data();
    void widgetWhoseParentsLoop();
    void longValueShowsItsFirstLines_data();
    void longValueShowsItsFirstLines();
    void longUnbrokenValueShowsWhatFits_data();
    void longUnbrokenValueShowsWhatFits();
    void longValueWithoutLookOpens_data();
    void longValueWithoutLookOpens();
    void longPasswordShowsWhatFits();
    void longListKeepsItsOptions();
    void resetOfManyFields();
    void resetOfManyChangedFields();
    void fieldShownInManyPlaces();
    void keystrokeNotesOnlyItsWidgets_data();
    void keystrokeNotesOnlyItsWidgets();
    void textAppearancesAsMuPdfDrawsThem();
    void unlistedFieldShowsWhatIsTyped();

private:
    QString Fixture(bool rowTabs = false);
    QTemporaryDir m_dir;
};

void FormsEngineTest::initTestCase()
{
    QVERIFY(PDFCORE_Init(nullptr) == 1);
    QVERIFY(m_dir.isValid());
}

QString FormsEngineTest::Fixture(bool rowTabs)
{
    static int n = 0;
    const QString path = m_dir.filePath(QString("form%1.pdf").arg(++n));
    return Write(path, rowTabs) ? path : QString();
}

void FormsEngineTest::readsEveryKind()
{
    auto doc = Open(Fixture());
    QVERIFY(doc);
    const auto f = Fields(*doc);
    QCOMPARE(int(f.size()), 11);
    QCOMPARE(f.at(kName).kind, int(PDFCORE_FIELD_TEXT));
    QVERIFY(QRectF(QPointF(f.at(kName).rect.left, f.at(kName).rect.top),
                   QPointF(f.at(kName).rect.right, f.at(kName).rect.bottom)) == kNameRect);
    QCOMPARE(f.at(kZip).maxLength, 5);
    QVERIFY(f.at(kZip).flags & PDFCORE_FIELD_COMB);
    QVERIFY(f.at(kNotes).flags & PDFCORE_FIELD_MULTILINE);
    QVERIFY(f.at(kSecret).flags & PDFCORE_FIELD_PASSWORD);
    QCOMPARE(f.at(kAgree).kind, int(PDFCORE_FIELD_CHECKBOX));
    QVERIFY(!(f.at(kAgree).flags & PDFCORE_FIELD_CHECKED));
    QCOMPARE(f.at("color#0").kind, int(PDFCORE_FIELD_RADIO));
    QVERIFY(f.at("color#0").flags & PDFCORE_FIELD_CHECKED);
    QVERIFY(f.at("color#0").flags & PDFCORE_FIELD_NO_TOGGLE_OFF);
    QVERIFY(!(f.at("color#1").flags & PDFCORE_FIELD_CHECKED));
    QCOMPARE(f.at(kCity).kind, int(PDFCORE_FIELD_COMBO));
    QCOMPARE(f.at(kCity).optionCount, 3);
    QCOMPARE(f.at(kLangs).kind, int(PDFCORE_FIELD_LIST));
    QVERIFY(f.at(kLangs).flags & PDFCORE_FIELD_MULTI_SELECT);
    QVERIFY(f.at(kLocked).flags & PDFCORE_FIELD_READ_ONLY);
    QVERIFY(f.at(kTotal).flags & PDFCORE_FIELD_SCRIPTED);
    QVERIFY(!(f.at(kName).flags & PDFCORE_FIELD_SCRIPTED));

    QCOMPARE(doc->GetFieldValue(0, f.at(kCity).id), std::string("Paris"));
    QCOMPARE(doc->GetFieldValue(0, f.at("color#1").id), std::string("Red"));
    QCOMPARE(doc->GetFieldValue(0, f.at(kLocked).id), std::string("Fixed"));
    const auto options = doc->GetFieldOptions(0, f.at(kLangs).id, 3);
    QCOMPARE(options, (std::vector<std::string>{"German", "French", "Italian"}));
    QCOMPARE(doc->GetFieldSelection(0, f.at(kCity).id, 3), std::vector<int32_t>{1});

    PDFCORE_FIELD_INFO hit{};
    QVERIFY(doc->GetFieldAtPos(0, PDFCORE_POINT{float(kBlueRect.center().x()), float(kBlueRect.center().y())},
                               &hit));
    QVERIFY(hit.id.num == f.at("color#1").id.num);
    QVERIFY(!doc->GetFieldAtPos(0, PDFCORE_POINT{500, 700}, &hit));

    const PDFCORE_FORM_INFO form = doc->GetFormInfo();
    QCOMPARE(form.fieldCount, 10);
    QVERIFY(form.hasScripts);
}

void FormsEngineTest::tabOrderFollowsThePage()
{
    for (const bool rows : {false, true}) {
        auto doc = Open(Fixture(rows));
        QVERIFY(doc);
        std::vector<std::string> order;
        for (const PDFCORE_FIELD_INFO& info : doc->GetFieldInfoList(0))
            order.push_back(doc->GetFieldName(0, info.id));
        QVERIFY(order.size() >= 3);
        // The page lists "notes" first; in rows, "name" (above it) comes first.
        if (rows)
            QCOMPARE(order[0] + "," + order[1] + "," + order[2], std::string("name,secret,zip"));
        else
            QCOMPARE(order[0] + "," + order[1], std::string("notes,name"));
    }
}

void FormsEngineTest::fillSaveReopen()
{
    const QString path = Fixture();
    auto doc = Open(path);
    QVERIFY(doc);
    auto f = Fields(*doc);
    QVERIFY(doc->SetFieldText(0, f.at(kName).id, "Jane Q. Müller"));
    QVERIFY(doc->SetFieldText(0, f.at(kZip).id, "12345"));
    QVERIFY(doc->SetFieldText(0, f.at(kNotes).id, "first line\nsecond line"));
    QVERIFY(doc->SetFieldChecked(0, f.at(kAgree).id, true));
    QVERIFY(doc->SetFieldChecked(0, f.at("color#1").id, true));
    QVERIFY(doc->SetFieldChoices(0, f.at(kCity).id, {2}));
    QVERIFY(doc->SetFieldChoices(0, f.at(kLangs).id, {2, 0}));
    QVERIFY(doc->IsDocDirty());
    // Turning Blue on turned Red off.
    f = Fields(*doc);
    QVERIFY(!(f.at("color#0").flags & PDFCORE_FIELD_CHECKED));

    const QString saved = m_dir.filePath("filled.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();

    auto back = Open(saved);
    QVERIFY(back);
    QCOMPARE(Value(*back, kName), std::string("Jane Q. Müller"));
    QCOMPARE(Value(*back, kZip), std::string("12345"));
    QCOMPARE(Value(*back, kNotes), std::string("first line\nsecond line"));
    QCOMPARE(Value(*back, kAgree), std::string("Yes"));
    QCOMPARE(Value(*back, "color#0"), std::string("Blue"));
    QCOMPARE(Value(*back, kCity), std::string("Rome"));
    const auto g = Fields(*back);
    QCOMPARE(back->GetFieldSelection(0, g.at(kLangs).id, 3), (std::vector<int32_t>{0, 2}));
    QVERIFY(g.at(kAgree).flags & PDFCORE_FIELD_CHECKED);
    QVERIFY(g.at("color#1").flags & PDFCORE_FIELD_CHECKED);
    back.reset();

    // Other tools: the values are in /V, the text shows in the appearances, the file is sound.
    if (QStandardPaths::findExecutable("mutool").isEmpty() ||
        QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("qpdf").isEmpty() ||
        QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("mutool, pdftotext, pdftoppm or qpdf missing");
    const QString fields = Run("mutool", {"show", saved, "trailer/Root/AcroForm/Fields"});
    QVERIFY2(fields.contains("R"), qPrintable(fields));
    const QString shown = Run("mutool", {"show", "-b", saved, "trailer/Root/AcroForm/Fields/2/V"});
    QVERIFY2(shown.contains("12345"), qPrintable(shown));
    QVERIFY2(Run("mutool", {"show", saved, "trailer/Root/AcroForm/Fields/7/V"}).contains("Rome"),
             qPrintable(Run("mutool", {"show", saved, "trailer/Root/AcroForm/Fields/7/V"})));
    const QString text = Run("pdftotext", {"-layout", saved, "-"});
    QVERIFY2(text.contains("Jane Q. Müller"), qPrintable(text));
    QVERIFY2(text.contains("second line"), qPrintable(text));
    QVERIFY2(text.contains("Rome"), qPrintable(text));
    int code = -1;
    const QString check = Run("qpdf", {"--check", saved}, &code);
    QVERIFY2(code == 0, qPrintable(check));
    const QImage page = Poppler(saved);
    QVERIFY(!page.isNull());
    QVERIFY(DarkPixels(page, kNameRect.adjusted(2, 2, -2, -2)) > 20);
    // The check box and the Blue button show their on state (a filled square inside the frame).
    QVERIFY(DarkPixels(page, kAgreeRect.adjusted(4, 4, -4, -4)) > 20);
    QVERIFY(DarkPixels(page, kBlueRect.adjusted(4, 4, -4, -4)) > 20);
    QCOMPARE(DarkPixels(page, kRedRect.adjusted(4, 4, -4, -4)), 0);
}

void FormsEngineTest::refusals_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("argument");
    QTest::newRow("read-only text") << kLocked << "text"
                                    << "changed";
    QTest::newRow("past max length") << kZip << "text"
                                     << "123456";
    QTest::newRow("line break in one line") << kName << "text"
                                            << "a\nb";
    QTest::newRow("text into a check box") << kAgree << "text"
                                           << "Yes";
    QTest::newRow("two options in a combo") << kCity << "choose"
                                            << "0,1";
    QTest::newRow("option out of range") << kLangs << "choose"
                                         << "3";
    QTest::newRow("check a text field") << kName << "check"
                                        << "1";
    QTest::newRow("radio off without toggle") << "color#0"
                                              << "check"
                                              << "0";
    QTest::newRow("focus a check box") << kAgree << "focus"
                                       << "";
    QTest::newRow("focus read-only") << kLocked << "focus"
                                     << "";
}

void FormsEngineTest::refusals()
{
    QFETCH(QString, field);
    QFETCH(QString, action);
    QFETCH(QString, argument);
    auto doc = Open(Fixture());
    QVERIFY(doc);
    const auto f = Fields(*doc);
    const PDFCORE_OBJECT_ID id = f.at(field.toStdString()).id;
    const std::string before = doc->GetFieldValue(0, id);
    bool ok = true;
    if (action == "text") {
        ok = doc->SetFieldText(0, id, argument.toStdString());
    } else if (action == "choose") {
        std::vector<int32_t> picks;
        for (const QString& s : argument.split(','))
            picks.push_back(s.toInt());
        ok = doc->SetFieldChoices(0, id, picks);
    } else if (action == "check") {
        ok = doc->SetFieldChecked(0, id, argument == "1");
    } else {
        ok = doc->SetFieldFocus(0, id);
    }
    QVERIFY(!ok);
    QCOMPARE(doc->GetFieldValue(0, id), before);
    QVERIFY(!doc->CanUndo());
    QVERIFY(!doc->IsDocDirty());
}

void FormsEngineTest::eachChangeIsOneStep()
{
    auto doc = Open(Fixture());
    QVERIFY(doc);
    const auto f = Fields(*doc);
    // A typing session, keystroke by keystroke, is one step.
    QVERIFY(doc->SetFieldFocus(0, f.at(kName).id));
    for (const char* text : {"J", "Ja", "Jan", "Jane"})
        QVERIFY(doc->SetFieldText(0, f.at(kName).id, text));
    QVERIFY(doc->CanUndo());
    QVERIFY(doc->KillFieldFocus());
    QVERIFY(doc->SetFieldChecked(0, f.at(kAgree).id, true));
    QVERIFY(doc->SetFieldChoices(0, f.at(kCity).id, {0}));
    QCOMPARE(Value(*doc, kCity), std::string("Berlin"));

    QVERIFY(doc->Undo());
    QCOMPARE(Value(*doc, kCity), std::string("Paris"));
    QCOMPARE(Value(*doc, kAgree), std::string("Yes"));
    QVERIFY(doc->Undo());
    QCOMPARE(Value(*doc, kAgree), std::string("Off"));
    QCOMPARE(Value(*doc, kName), std::string("Jane"));
    PdfUndoInfoPtr info = doc->Undo();
    QVERIFY(info);
    int target = -1;
    QVERIFY(GetUndoOpTarget(info.get(), &target));
    QCOMPARE(target, int(PDFCORE_UNDO_TARGET_FORM));
    QCOMPARE(Value(*doc, kName), std::string());
    QVERIFY(!doc->CanUndo());
    QVERIFY(!doc->IsDocDirty());

    QVERIFY(doc->Redo());
    QCOMPARE(Value(*doc, kName), std::string("Jane"));
    // Undo ends an open session before it acts: the typing so far is taken back whole.
    QVERIFY(doc->SetFieldFocus(0, f.at(kZip).id));
    QVERIFY(doc->SetFieldText(0, f.at(kZip).id, "9"));
    QVERIFY(doc->SetFieldText(0, f.at(kZip).id, "99"));
    QVERIFY(doc->Undo());
    QCOMPARE(Value(*doc, kZip), std::string());
    QCOMPARE(Value(*doc, kName), std::string("Jane"));
    // The appearance follows undo: the name field shows its text again after the redo only.
    QVERIFY(doc->Undo());
    PdfBitmapPtr bitmap = doc->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1, 0, nullptr, 0, nullptr);
    QImage empty = TakeBitmapImage(std::move(bitmap), QImage::Format_RGBA8888);
    QCOMPARE(DarkPixels(empty, kNameRect.adjusted(2, 2, -2, -2)), 0);
    QVERIFY(doc->Redo());
    QImage typed = TakeBitmapImage(doc->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1, 0, nullptr, 0, nullptr),
                                   QImage::Format_RGBA8888);
    QVERIFY(DarkPixels(typed, kNameRect.adjusted(2, 2, -2, -2)) > 20);
}

void FormsEngineTest::resetFormIsOneStep()
{
    auto doc = Open(Fixture());
    QVERIFY(doc);
    const auto f = Fields(*doc);
    QVERIFY(doc->SetFieldText(0, f.at(kName).id, "Jane"));
    QVERIFY(doc->SetFieldChecked(0, f.at(kAgree).id, true));
    QVERIFY(doc->ResetForm());
    QCOMPARE(Value(*doc, kName), std::string());
    QCOMPARE(Value(*doc, kAgree), std::string("Off"));
    QCOMPARE(Value(*doc, kCity), std::string()); // no default value: cleared
    QVERIFY(doc->Undo());
    QCOMPARE(Value(*doc, kName), std::string("Jane"));
    QCOMPARE(Value(*doc, kAgree), std::string("Yes"));
    QCOMPARE(Value(*doc, kCity), std::string("Paris"));
}

void FormsEngineTest::scriptsAreNotRun()
{
    const QString path = Fixture();
    auto doc = Open(path);
    QVERIFY(doc);
    const auto f = Fields(*doc);
    // Filling a field would run the form's calculation (which sets 42) if scripts ran.
    QVERIFY(doc->SetFieldText(0, f.at(kName).id, "x"));
    QVERIFY(doc->SetFieldChecked(0, f.at(kAgree).id, true));
    const QString saved = m_dir.filePath("scripted.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    QCOMPARE(Value(*doc, kTotal), std::string("7"));
    doc.reset();
    auto back = Open(saved);
    QVERIFY(back);
    QCOMPARE(Value(*back, kTotal), std::string("7"));
}

void FormsEngineTest::protectedFormAsksForPermission()
{
    const QString path = m_dir.filePath("protected.pdf");
    QVERIFY(WriteProtected(path));
    auto doc = Open(path);
    QVERIFY(doc);
    QVERIFY(!(doc->GetPermissions() & PDFCORE_PERM_FILL_FORMS));
    QVERIFY(!(doc->GetPermissions() & PDFCORE_PERM_ANNOTATE));
    QVERIFY(doc->AuthenticatePassword("owner") & PDFCORE_AUTH_PERMISSION);
    // The engine itself fills what it is asked to; the window asks for the password first.
    const auto f = Fields(*doc);
    QVERIFY(doc->SetFieldText(0, f.at(kName).id, "Jane"));
    QCOMPARE(Value(*doc, kName), std::string("Jane"));
}

// Walks of the field tree (count, scripts, change, reset) visit each field once. Paths through a
// tree that lists a kid twice per level double per level: 2^31 of them for 32 levels, which
// would hang the load.
void FormsEngineTest::fieldTreeVisitedOnce_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("namedLevels");
    QTest::newRow("a field listing its kid twice") << 2 << 2 << true;
    QTest::newRow("32 fields, each naming the next twice") << 32 << 2 << true;
    QTest::newRow("a list field of 32 levels, each naming the next twice") << 32 << 2 << false;
}

void FormsEngineTest::fieldTreeVisitedOnce()
{
    QFETCH(int, levels);
    QFETCH(int, copies);
    QFETCH(bool, namedLevels);
    const QString path = m_dir.filePath("hostile-tree.pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HostileFieldTree(levels, copies, namedLevels));
    file.close();
    auto doc = Open(path);
    QVERIFY(doc);
    const PDFCORE_FORM_INFO info = doc->GetFormInfo();
    QCOMPARE(info.fieldCount, 1);
    QCOMPARE(info.hasScripts, 0);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), 1);
    const PDFCORE_OBJECT_ID id = fields.front().id;
    if (namedLevels) {
        QCOMPARE(fields.front().kind, int(PDFCORE_FIELD_TEXT));
        QVERIFY(doc->SetFieldText(0, id, "typed"));
        QCOMPARE(doc->GetFieldValue(0, id), std::string("typed"));
    } else {
        QCOMPARE(fields.front().kind, int(PDFCORE_FIELD_LIST));
        QVERIFY(doc->SetFieldChoices(0, id, {1}));
        QCOMPARE(doc->GetFieldSelection(0, id, 3), std::vector<int32_t>{1});
    }
    QVERIFY(doc->ResetForm());
    QCOMPARE(doc->GetFieldValue(0, id), std::string());
    QCOMPARE(doc->GetFieldSelection(0, id, 3), std::vector<int32_t>());
    QVERIFY(doc->Undo());
    if (namedLevels)
        QCOMPARE(doc->GetFieldValue(0, id), std::string("typed"));
    else
        QCOMPARE(doc->GetFieldSelection(0, id, 3), std::vector<int32_t>{1});
    QVERIFY(doc->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1, 0, nullptr, 0, nullptr));
    // Deleting a page looks through the form for fields left without widgets; the field stays with
    // its page. Then it leaves the form with the page that shows its widget.
    QVERIFY(doc->AddPages(PDFCORE_PAGE_SIZE{300, 200}, 1, -1));
    PdfPageRange added{};
    added.from = 1;
    added.to = 1;
    QVERIFY(doc->DeletePages(added));
    QCOMPARE(doc->GetFormInfo().fieldCount, 1);
    QVERIFY(doc->AddPages(PDFCORE_PAGE_SIZE{300, 200}, 1, -1));
    PdfPageRange first{};
    first.from = 0;
    first.to = 0;
    QVERIFY(doc->DeletePages(first));
    QCOMPARE(doc->GetFormInfo().fieldCount, 0);
}

// A value the document gave longer than the field's limit is kept whole: it may be shortened, not
// lengthened.
void FormsEngineTest::valueLongerThanItsLimit()
{
    const QString path = m_dir.filePath("long-value.pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HostileFieldTree(1, 0, true, " /MaxLen 4 /V (0123456789) "));
    file.close();
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), 1);
    const PDFCORE_OBJECT_ID id = fields.front().id;
    QCOMPARE(fields.front().maxLength, 4);
    QCOMPARE(doc->GetFieldValue(0, id), std::string("0123456789"));
    QVERIFY(!doc->SetFieldText(0, id, "0123456789x"));
    QVERIFY(doc->SetFieldText(0, id, "012345678"));
    QCOMPARE(doc->GetFieldValue(0, id), std::string("012345678"));
    QVERIFY(!doc->SetFieldText(0, id, "0123456789"));
    QVERIFY(doc->SetFieldText(0, id, "abcd"));
    QVERIFY(!doc->SetFieldText(0, id, "abcde"));
    QCOMPARE(doc->GetFieldValue(0, id), std::string("abcd"));
}

// A widget whose chain of parents loops: the page draws, with its other fields, and lists them.
void FormsEngineTest::widgetWhoseParentsLoop_data()
{
    QTest::addColumn<bool>("widgetLoops");
    QTest::newRow("a widget that is its own parent") << true;
    QTest::newRow("two fields, each the other's parent") << false;
}

void FormsEngineTest::widgetWhoseParentsLoop()
{
    QFETCH(bool, widgetLoops);
    const QString path = m_dir.filePath("parents-loop.pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(LoopingParents(widgetLoops));
    file.close();
    for (const bool lazily : {false, true}) {
        PdfDocument doc(true);
        QCOMPARE(lazily ? doc.LoadFileLazily(path.toUtf8().constData(), "")
                        : doc.LoadFile(path.toUtf8().constData(), ""),
                 0);
        const QImage page = TakeBitmapImage(
            doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1, 0, nullptr, 0, nullptr), QImage::Format_RGBA8888);
        QVERIFY(!page.isNull());
        // The page's own text, top left.
        QVERIFY(DarkPixels(page, QRectF(25, 25, 150, 30)) > 50);
        std::vector<std::string> names;
        for (const PDFCORE_FIELD_INFO& info : doc.GetFieldInfoList(0))
            names.push_back(doc.GetFieldName(0, info.id));
        QVERIFY(std::find(names.begin(), names.end(), "good") != names.end());
        QVERIFY(!doc.IsDocDirty());
    }
}

// A multi-line value far longer than its box: it stays whole through typing, undo and a save, and
// the box shows its first lines as it shows a value of those lines alone.
void FormsEngineTest::longValueShowsItsFirstLines_data()
{
    QTest::addColumn<QByteArray>("da");
    QTest::newRow("font size given") << QByteArray("/Helv 10 Tf 0 g");
    QTest::newRow("font size fitted") << QByteArray("/Helv 0 Tf 0 g");
}

void FormsEngineTest::longValueShowsItsFirstLines()
{
    QFETCH(QByteArray, da);
    const QString path = m_dir.filePath("long-lines.pdf");
    QVERIFY(WriteFile(path, FormOf({"<< /Type /Annot /Subtype /Widget /FT /Tx /Ff 4096 /T (notes) "
                                    "/Rect [20 100 170 200] /F 4 /P 3 0 R /DA (" +
                                    da + ") >>"})));
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), 1);
    const PDFCORE_OBJECT_ID id = fields.front().id;
    const QRect box(20, 200, 150, 100); // the field's rectangle in the drawn page
    // As many lines as the box could show, and more than it does; broken by carriage returns, which
    // break lines as line feeds do, so that the whole value is drawn.
    QVERIFY(doc->SetFieldText(0, id, Lines(0, 15, "\r")));
    const QImage few = Drawn(*doc).copy(box);
    QVERIFY(DarkPixels(few, few.rect()) > 100);
    const std::string whole = Lines(0, 15) + "\n" + Lines(15, 20000);
    QVERIFY(doc->SetFieldFocus(0, id));
    QVERIFY(doc->SetFieldText(0, id, whole.substr(0, whole.size() - 1)));
    QVERIFY(doc->SetFieldText(0, id, whole));
    QVERIFY(doc->KillFieldFocus());
    QCOMPARE(doc->GetFieldValue(0, id), whole);
    QCOMPARE(Drawn(*doc).copy(box), few);
    const QString saved = m_dir.filePath("long-lines-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    QVERIFY(doc->Undo());
    QCOMPARE(doc->GetFieldValue(0, id), Lines(0, 15, "\r"));
    doc.reset();
    auto back = Open(saved);
    QVERIFY(back);
    QCOMPARE(back->GetFieldValue(0, id), whole);
    QCOMPARE(Drawn(*back).copy(box), few);
}

// A value far longer than its box without a line break, in a single-line field and as one
// paragraph of a multi-line one: it stays whole through typing and a save, the box shows what it
// shows of a value just long enough to fill it, and the appearance holds only the start.
void FormsEngineTest::longUnbrokenValueShowsWhatFits_data()
{
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QRect>("box"); // the field's rectangle in the drawn page
    QTest::newRow("single line") << QByteArray("/Ff 0 /Rect [20 100 220 120]") << QRect(20, 280, 200, 20);
    QTest::newRow("multi-line paragraph")
        << QByteArray("/Ff 4096 /Rect [20 100 170 200]") << QRect(20, 200, 150, 100);
}

void FormsEngineTest::longUnbrokenValueShowsWhatFits()
{
    QFETCH(QByteArray, widget);
    QFETCH(QRect, box);
    const QString path = m_dir.filePath("long-unbroken.pdf");
    QVERIFY(WriteFile(path, FormOf({"<< /Type /Annot /Subtype /Widget /FT /Tx /T (notes) " + widget +
                                    " /F 4 /P 3 0 R /DA (/Helv 10 Tf 0 g) >>"})));
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), 1);
    const PDFCORE_OBJECT_ID id = fields.front().id;
    QVERIFY(doc->SetFieldText(0, id, Words(0, 400)));
    const QImage filled = Drawn(*doc).copy(box);
    QVERIFY(DarkPixels(filled, filled.rect()) > 50);
    const std::string whole = Words(0, 40000);
    QVERIFY(doc->SetFieldFocus(0, id));
    QVERIFY(doc->SetFieldText(0, id, whole.substr(0, whole.size() - 1)));
    QVERIFY(doc->SetFieldText(0, id, whole));
    QVERIFY(doc->KillFieldFocus());
    QCOMPARE(doc->GetFieldValue(0, id), whole);
    QCOMPARE(Drawn(*doc).copy(box), filled);
    const QString saved = m_dir.filePath("long-unbroken-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    auto back = Open(saved);
    QVERIFY(back);
    QCOMPARE(back->GetFieldValue(0, id), whole);
    QCOMPARE(Drawn(*back).copy(box), filled);
    back.reset();
    if (QStandardPaths::findExecutable("mutool").isEmpty())
        QSKIP("mutool missing");
    const QString look = Run("mutool", {"show", "-b", saved, "trailer/Root/AcroForm/Fields/1/AP/N"});
    QVERIFY2(look.contains("word0") && !look.contains("word39999") && look.size() < 100000,
             qPrintable(look.left(400)));
}

// A form whose long-valued field has no appearance, as a producer may leave it: it opens without
// being marked changed, its box shows what it shows of a value just long enough to fill it, and
// the field keeps its whole value, which a save writes whole beside an appearance of its start.
void FormsEngineTest::longValueWithoutLookOpens_data()
{
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QRect>("box"); // the field's rectangle in the drawn page
    QTest::addColumn<QByteArray>("filling");
    QTest::addColumn<QByteArray>("value");
    const QByteArray words = QByteArray::fromStdString(Words(0, 100000));
    QTest::newRow("single line") << QByteArray("/Ff 0 /Rect [20 100 220 120]") << QRect(20, 280, 200, 20)
                                 << QByteArray::fromStdString(Words(0, 400)) << words;
    QTest::newRow("multi-line paragraph")
        << QByteArray("/Ff 4096 /Rect [20 100 170 200]") << QRect(20, 200, 150, 100)
        << QByteArray::fromStdString(Words(0, 400)) << words;
    QTest::newRow("multi-line lines") << QByteArray("/Ff 4096 /Rect [20 100 170 200]")
                                      << QRect(20, 200, 150, 100) << QByteArray::fromStdString(Lines(0, 15))
                                      << QByteArray::fromStdString(Lines(0, 15) + "\n" + Lines(15, 40000));
}

void FormsEngineTest::longValueWithoutLookOpens()
{
    QFETCH(QByteArray, widget);
    QFETCH(QRect, box);
    QFETCH(QByteArray, filling);
    QFETCH(QByteArray, value);
    auto form = [&](const QByteArray& v) {
        return FormOf({"<< /Type /Annot /Subtype /Widget /FT /Tx /T (notes) " + widget +
                       " /F 4 /P 3 0 R /DA (/Helv 10 Tf 0 g) /V (" + v + ") >>"});
    };
    const QString short_ = m_dir.filePath("filling-without-look.pdf");
    const QString path = m_dir.filePath("long-without-look.pdf");
    QVERIFY(WriteFile(short_, form(filling)));
    QVERIFY(WriteFile(path, form(value)));
    auto doc = Open(short_);
    QVERIFY(doc);
    const QImage filled = Drawn(*doc).copy(box);
    QVERIFY(DarkPixels(filled, filled.rect()) > 50);
    const std::string whole = value.toStdString();
    doc = Open(path);
    QVERIFY(doc);
    QVERIFY(!doc->IsDocDirty());
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), 1);
    QCOMPARE(doc->GetFieldValue(0, fields.front().id), whole);
    QCOMPARE(Drawn(*doc).copy(box), filled);
    const QString saved = m_dir.filePath("long-without-look-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    auto back = Open(saved);
    QVERIFY(back);
    QCOMPARE(back->GetFieldValue(0, back->GetFieldInfoList(0).front().id), whole);
    QCOMPARE(Drawn(*back).copy(box), filled);
    back.reset();
    if (QStandardPaths::findExecutable("mutool").isEmpty())
        QSKIP("mutool missing");
    const QString look = Run("mutool", {"show", "-b", saved, "trailer/Root/AcroForm/Fields/1/AP/N"});
    QVERIFY2(look.contains(QByteArray(filling.left(5))) && look.size() < 100000, qPrintable(look.left(400)));
    if (QStandardPaths::findExecutable("qpdf").isEmpty())
        QSKIP("qpdf missing");
    int code = -1;
    QVERIFY2((Run("qpdf", {"--check", saved}, &code), code == 0), qPrintable(saved));
}

// A long password: its box shows the bullets of a value just long enough to fill it, the field
// keeps the whole value, and the appearance a save writes holds the bullets of the start only.
void FormsEngineTest::longPasswordShowsWhatFits()
{
    const QRect box(20, 280, 200, 20); // the field's rectangle in the drawn page
    auto form = [&](const std::string& v) {
        return FormOf({"<< /Type /Annot /Subtype /Widget /FT /Tx /Ff 8192 /T (secret) /Rect [20 100 220 120] "
                       "/F 4 /P 3 0 R /DA (/Helv 10 Tf 0 g) /V (" +
                       QByteArray::fromStdString(v) + ") >>"});
    };
    const QString short_ = m_dir.filePath("password-filling.pdf");
    const QString path = m_dir.filePath("password-long.pdf");
    const std::string whole = Words(0, 100000);
    QVERIFY(WriteFile(short_, form(Words(0, 100))));
    QVERIFY(WriteFile(path, form(whole)));
    auto doc = Open(short_);
    QVERIFY(doc);
    const QImage filled = Drawn(*doc).copy(box);
    QVERIFY(DarkPixels(filled, filled.rect()) > 50);
    doc = Open(path);
    QVERIFY(doc);
    const PDFCORE_OBJECT_ID id = doc->GetFieldInfoList(0).front().id;
    QCOMPARE(doc->GetFieldValue(0, id), whole);
    QCOMPARE(Drawn(*doc).copy(box), filled);
    QVERIFY(doc->SetFieldFocus(0, id));
    QVERIFY(doc->SetFieldText(0, id, whole + "x"));
    QVERIFY(doc->KillFieldFocus());
    QCOMPARE(doc->GetFieldValue(0, id), whole + "x");
    QCOMPARE(Drawn(*doc).copy(box), filled);
    const QString saved = m_dir.filePath("password-long-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    if (QStandardPaths::findExecutable("mutool").isEmpty())
        QSKIP("mutool missing");
    const QString look = Run("mutool", {"show", "-b", saved, "trailer/Root/AcroForm/Fields/1/AP/N"});
    QVERIFY2(!look.contains("word") && look.size() > 20 && look.size() < 100000, qPrintable(look.left(400)));
}

// A list of many options: a choice is drawn and kept, and the list keeps every option.
void FormsEngineTest::longListKeepsItsOptions()
{
    constexpr int kOptions = 3000;
    QByteArray options;
    for (int i = 0; i < kOptions; ++i)
        options += "(option " + QByteArray::number(i) + ") ";
    const QString path = m_dir.filePath("long-list.pdf");
    QVERIFY(
        WriteFile(path, FormOf({"<< /Type /Annot /Subtype /Widget /FT /Ch /T (list) /Rect [20 100 220 300] "
                                "/F 4 /P 3 0 R /DA (/Helv 10 Tf 0 g) /Opt [" +
                                options + "] >>"})));
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), 1);
    const PDFCORE_FIELD_INFO list = fields.front();
    QCOMPARE(list.optionCount, kOptions);
    QVERIFY(doc->SetFieldChoices(0, list.id, {2500}));
    QCOMPARE(doc->GetFieldSelection(0, list.id, kOptions), std::vector<int32_t>{2500});
    QCOMPARE(doc->GetFieldInfoList(0).front().optionCount, kOptions);
    QCOMPARE(doc->GetFieldOptions(0, list.id, kOptions).back(), std::string("option 2999"));
    // The chosen row is scrolled into view and shaded.
    const QImage drawn = Drawn(*doc);
    int shaded = 0;
    for (int y = 100; y < 300; ++y)
        for (int x = 20; x < 220; ++x)
            shaded += drawn.pixelColor(x, y).blue() > 200 && drawn.pixelColor(x, y).red() < 200;
    QVERIFY(shaded > 100);
    const QString saved = m_dir.filePath("long-list-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    auto back = Open(saved);
    QVERIFY(back);
    QCOMPARE(back->GetFieldInfoList(0).front().optionCount, kOptions);
    QCOMPARE(back->GetFieldSelection(0, list.id, kOptions), std::vector<int32_t>{2500});
}

// Reset Form on a form of many fields, most at their default: every field ends at its default (or
// empty without one), the changed ones are drawn anew, and one undo brings all the changes back.
void FormsEngineTest::resetOfManyFields()
{
    constexpr int kFields = 400;
    QList<QByteArray> widgets;
    for (int i = 0; i < kFields; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray rect =
            QByteArray::number(10 + (i % 20) * 19) + " " + QByteArray::number(10 + (i / 20) * 19);
        // Every third field has no default value.
        widgets << "<< /Type /Annot /Subtype /Widget /FT /Tx /T (f" + n + ") /Rect [" + rect + " " +
                       QByteArray::number(10 + (i % 20) * 19 + 18) + " " +
                       QByteArray::number(10 + (i / 20) * 19 + 18) + "] /F 4 /P 3 0 R /DA (/Helv 6 Tf 0 g) " +
                       (i % 3 ? "/V (d" + n + ") /DV (d" + n + ")" : QByteArray()) + " >>";
    }
    const QString path = m_dir.filePath("many-fields.pdf");
    QVERIFY(WriteFile(path, FormOf(widgets)));
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), kFields);
    const QImage before = Drawn(*doc);
    // A field with a default, one without, and the last one.
    const std::vector<int> typed = {1, 3, kFields - 1};
    for (int i : typed)
        QVERIFY(doc->SetFieldText(0, fields[size_t(i)].id, "XXXX"));
    QVERIFY(Drawn(*doc) != before);
    QVERIFY(doc->ResetForm());
    for (int i = 0; i < kFields; ++i)
        QCOMPARE(doc->GetFieldValue(0, fields[size_t(i)].id),
                 i % 3 ? "d" + std::to_string(i) : std::string());
    QCOMPARE(Drawn(*doc), before);
    QVERIFY(doc->Undo());
    for (int i : typed)
        QCOMPARE(doc->GetFieldValue(0, fields[size_t(i)].id), std::string("XXXX"));
    QCOMPARE(doc->GetFieldValue(0, fields[2].id), std::string("d2"));
    QVERIFY(doc->Redo());
    QCOMPARE(doc->GetFieldValue(0, fields[3].id), std::string());
    // A reset that finds every field at its default changes nothing.
    QVERIFY(doc->ResetForm());
    QVERIFY(doc->Undo());
    QCOMPARE(doc->GetFieldValue(0, fields[1].id), std::string("XXXX"));
}

// Reset Form on a form whose every field holds a value other than its default, each drawn by the
// form's producer, beside a check box that is on: one undo step takes the whole reset back and
// forth, exactly, and a file saved on either side holds the values and appearances of that side.
void FormsEngineTest::resetOfManyChangedFields()
{
    constexpr int kFields = 300;
    QList<QByteArray> objects;
    for (int i = 0; i < kFields; ++i) {
        const QByteArray n = QByteArray::number(i);
        const int x = 10 + (i % 10) * 38;
        const int y = 10 + (i / 10) * 12;
        objects << "<< /Type /Annot /Subtype /Widget /FT /Tx /T (f" + n + ") /Rect [" +
                       QByteArray::number(x) + " " + QByteArray::number(y) + " " +
                       QByteArray::number(x + 36) + " " + QByteArray::number(y + 11) +
                       "] /F 4 /P 3 0 R /DA (/Helv 8 Tf 0 g) /V (new" + n + ") /DV (old" + n +
                       ") /AP << /N " + QByteArray::number(6 + kFields + 1 + i) + " 0 R >> >>";
    }
    objects << "<< /Type /Annot /Subtype /Widget /FT /Btn /T (box) /Rect [370 380 390 395] /F 4 /P 3 0 R /DA "
               "(/ZaDb 0 Tf 0 g) /V /Yes /AS /Yes /DV /Off >>";
    for (int i = 0; i < kFields; ++i) {
        const QByteArray content =
            "/Tx BMC BT /Helv 8 Tf 0 g 2 3 Td (new" + QByteArray::number(i) + ") Tj ET EMC";
        objects
            << "<< /Type /XObject /Subtype /Form /BBox [0 0 36 11] /Resources << /Font << /Helv 5 0 R >> >> "
               "/Length " +
                   QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream";
    }
    const QString path = m_dir.filePath("many-changed.pdf");
    QVERIFY(WriteFile(path, FormOf(objects)));
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), kFields + 1);
    auto values = [&](PdfDocument& d) {
        std::vector<std::string> all;
        for (const PDFCORE_FIELD_INFO& info : fields)
            all.push_back(d.GetFieldValue(0, info.id));
        return all;
    };
    auto expected = [&](const char* prefix, const char* box) {
        std::vector<std::string> all;
        for (int i = 0; i < kFields; ++i)
            all.push_back(prefix + std::to_string(i));
        all.push_back(box);
        return all;
    };
    QCOMPARE(values(*doc), expected("new", "Yes"));
    const QImage filled = Drawn(*doc);
    QVERIFY(!doc->IsDocDirty());

    QVERIFY(doc->ResetForm());
    QVERIFY(doc->IsDocDirty());
    QCOMPARE(values(*doc), expected("old", "Off"));
    const QImage reset = Drawn(*doc);
    QVERIFY(reset != filled);
    const QString savedReset = m_dir.filePath("many-changed-reset.pdf");
    QCOMPARE(doc->Save(savedReset.toUtf8().constData()), 0);

    QVERIFY(doc->Undo());
    QVERIFY(doc->IsDocDirty()); // the save made the reset the file's state
    QCOMPARE(values(*doc), expected("new", "Yes"));
    QCOMPARE(Drawn(*doc), filled);
    QVERIFY(!doc->CanUndo());
    const QString savedFilled = m_dir.filePath("many-changed-filled.pdf");
    QCOMPARE(doc->Save(savedFilled.toUtf8().constData()), 0);

    QVERIFY(doc->Redo());
    QCOMPARE(values(*doc), expected("old", "Off"));
    QCOMPARE(Drawn(*doc), reset);
    QVERIFY(!doc->CanRedo());
    QVERIFY(doc->Undo());
    QCOMPARE(values(*doc), expected("new", "Yes"));
    doc.reset();

    for (const auto& side : {std::make_pair(savedReset, "old"), std::make_pair(savedFilled, "new")}) {
        auto back = Open(side.first);
        QVERIFY(back);
        QCOMPARE(values(*back), expected(side.second, side.second == std::string("old") ? "Off" : "Yes"));
        QCOMPARE(Drawn(*back), side.second == std::string("old") ? reset : filled);
        if (side.second == std::string("old")) {
            // A reset that finds every field at its default leaves the document as it was.
            QVERIFY(back->ResetForm());
            QVERIFY(!back->IsDocDirty());
            QVERIFY(!back->CanUndo());
        }
        back.reset();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("qpdf").isEmpty())
            continue;
        const QString text = Run("pdftotext", {side.first, "-"});
        const QString other = side.second == std::string("old") ? "new" : "old";
        QVERIFY2(text.contains(side.second + QString::number(kFields - 1)) && !text.contains(other),
                 qPrintable(text.left(400)));
        int code = -1;
        const QString check = Run("qpdf", {"--check", side.first}, &code);
        QVERIFY2(code == 0, qPrintable(check));
    }
}

// A field shown by 40 widgets on two pages: typed text reaches every one of them by the end of the
// typing, in the open document, in a file saved while the typing goes on, and back by one undo.
void FormsEngineTest::fieldShownInManyPlaces()
{
    constexpr int kPerPage = 20;
    auto refs = [](int first, int count) {
        QByteArray r;
        for (int i = 0; i < count; ++i)
            r += QByteArray::number(first + i) + " 0 R ";
        return r;
    };
    // 1 catalog, 2 pages, 3 and 4 the pages, 5 the field, 6 font, the widgets from 7 on; the n-th
    // widget of each page stands at the same place.
    QList<QByteArray> o;
    o << "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /DR << /Font << /Helv 6 0 R >> >> "
         "/DA (/Helv 0 Tf 0 g) >> >>"
      << "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>"
      << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 400] /Annots [" + refs(7, kPerPage) + "] >>"
      << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 400] /Annots [" + refs(7 + kPerPage, kPerPage) +
             "] >>"
      << "<< /FT /Tx /T (shared) /V (old) /DA (/Helv 12 Tf 0 g) /Kids [" + refs(7, 2 * kPerPage) + "] >>"
      << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    for (int i = 0; i < 2 * kPerPage; ++i) {
        const int k = i % kPerPage;
        const QByteArray x = QByteArray::number(10 + (k % 4) * 90);
        const QByteArray y = QByteArray::number(10 + (k / 4) * 40);
        o << "<< /Type /Annot /Subtype /Widget /Parent 5 0 R /F 4 /P " +
                 QByteArray(i < kPerPage ? "3" : "4") + " 0 R /Rect [" + x + " " + y + " " +
                 QByteArray::number(x.toInt() + 80) + " " + QByteArray::number(y.toInt() + 30) +
                 "] /AP << /N " + QByteArray::number(7 + 2 * kPerPage + i) + " 0 R >> >>";
    }
    const QByteArray look = "/Tx BMC q BT /Helv 12 Tf 0 g 2 9 Td (old) Tj ET Q EMC";
    for (int i = 0; i < 2 * kPerPage; ++i)
        o << "<< /Type /XObject /Subtype /Form /BBox [0 0 80 30] /Resources << /Font << /Helv 6 0 R >> >> "
             "/Length " +
                 QByteArray::number(look.size()) + " >>\nstream\n" + look + "\nendstream";
    const QString path = m_dir.filePath("many-places.pdf");
    QVERIFY(WriteFile(path, PdfFixtures::AssemblePdf(o)));
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = doc->GetFieldInfoList(0);
    QCOMPARE(int(fields.size()), kPerPage);
    const PDFCORE_OBJECT_ID typed = fields.front().id;
    // The first and the last widget of each page, in the page drawn upright at 1 pixel a point.
    const QRect first(10, 400 - 10 - 30, 80, 30);
    const QRect last(10 + 3 * 90, 400 - (10 + 4 * 40) - 30, 80, 30);
    auto shown = [&](PdfDocument& d, int page, const QRect& where) {
        return TakeBitmapImage(d.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, 1, 0, nullptr, 0, nullptr),
                               QImage::Format_RGBA8888)
            .copy(where);
    };
    const QImage old = shown(*doc, 1, last);
    QVERIFY(DarkPixels(old, old.rect()) > 20);
    QVERIFY(doc->SetFieldFocus(0, typed));
    QVERIFY(doc->SetFieldText(0, typed, "NE"));
    QVERIFY(doc->SetFieldText(0, typed, "NEW"));
    QCOMPARE(doc->GetFieldValue(1, doc->GetFieldInfoList(1).back().id), std::string("NEW"));
    const QString saved = m_dir.filePath("many-places-saved.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    QVERIFY(doc->SetFieldText(0, typed, "NEWS"));
    QVERIFY(doc->KillFieldFocus());
    // The widget typed in is drawn as MuPDF draws the value; every other one the same.
    const QImage typedLook = shown(*doc, 0, first);
    QVERIFY(typedLook != old);
    QCOMPARE(shown(*doc, 0, last), typedLook);
    QCOMPARE(shown(*doc, 1, first), typedLook);
    QCOMPARE(shown(*doc, 1, last), typedLook);
    QVERIFY(doc->Undo());
    QCOMPARE(doc->GetFieldValue(1, doc->GetFieldInfoList(1).back().id), std::string("old"));
    QCOMPARE(shown(*doc, 0, last), old);
    QCOMPARE(shown(*doc, 1, last), old);
    doc.reset();
    auto back = Open(saved);
    QVERIFY(back);
    const QImage savedLook = shown(*back, 0, first);
    QVERIFY(savedLook != old);
    QCOMPARE(shown(*back, 0, last), savedLook);
    QCOMPARE(shown(*back, 1, last), savedLook);
}

void FormsEngineTest::keystrokeNotesOnlyItsWidgets_data()
{
    QTest::addColumn<QByteArray>("page"); // entries of the page dictionary
    QTest::addColumn<int>("widgets");     // of the typed field
    QTest::newRow("one of many") << QByteArray() << 1;
    QTest::newRow("page turned") << QByteArray("/Rotate 90") << 1;
    QTest::newRow("shown twice") << QByteArray() << 2;
    // More than a keystroke draws: the others are drawn (and noted) as the typing ends.
    QTest::newRow("shown in 40 places") << QByteArray("/Rotate 180") << 40;
}

// A keystroke in one field of a page of 300 notes as drawn anew the areas of that field's widgets
// and nothing else: what a view draws again.
void FormsEngineTest::keystrokeNotesOnlyItsWidgets()
{
    QFETCH(QByteArray, page);
    QFETCH(int, widgets);
    FormCases::Form form;
    form.page = page;
    for (int i = 0; i < 300; ++i)
        form.widgets << FormCases::TextField(("f" + std::to_string(i)).c_str(),
                                             QRectF(20 + (i % 20) * 28.5, 60 + (i / 20) * 26, 26, 18),
                                             "/V (" + QByteArray::number(i) + ")");
    const int first = form.widgets.size();
    QByteArray fields;
    for (int i = 0; i < first; ++i)
        fields += "%W" + QByteArray::number(i) + " ";
    QByteArray kids;
    for (int i = 0; i < widgets; ++i) {
        form.widgets << "/Parent %X0 /Rect " +
                            FormCases::PdfRect(QRectF(20 + (i % 8) * 70, 520 + (i / 8) * 40, 60, 30)) +
                            " /F 4 /P %P";
        kids += "%W" + QByteArray::number(first + i) + " ";
    }
    form.fields = fields + "%X0";
    form.extras << "<< /FT /Tx /T (typed) /V (old) /DA (/Helv 12 Tf 0 g) /Kids [" + kids + "] >>";
    const QString path = m_dir.filePath("keystroke.pdf");
    QVERIFY(FormCases::Write(path, form));
    auto doc = Open(path);
    QVERIFY(doc);
    std::vector<PDFCORE_FIELD_INFO> typed;
    for (const PDFCORE_FIELD_INFO& info : doc->GetFieldInfoList(0))
        if (doc->GetFieldName(0, info.id) == "typed")
            typed.push_back(info);
    QCOMPARE(int(typed.size()), widgets);
    doc->TakeFieldRedrawAreas();
    // The areas noted are those of the widgets, each once (all of them when all is set).
    auto noted = [&](bool all) {
        std::vector<PDFCORE_FIELD_AREA> areas = doc->TakeFieldRedrawAreas();
        if (int(areas.size()) != (all ? widgets : 1))
            return false;
        return std::all_of(areas.begin(), areas.end(), [&](const PDFCORE_FIELD_AREA& area) {
            return area.page == 0 &&
                   std::any_of(typed.begin(), typed.end(), [&](const PDFCORE_FIELD_INFO& w) {
                       return std::abs(area.rect.left - w.rect.left) < 0.01f &&
                              std::abs(area.rect.top - w.rect.top) < 0.01f &&
                              std::abs(area.rect.right - w.rect.right) < 0.01f &&
                              std::abs(area.rect.bottom - w.rect.bottom) < 0.01f;
                   });
        });
    };
    const bool drawnAtOnce = widgets <= 32;
    QVERIFY(doc->SetFieldFocus(0, typed.front().id));
    QVERIFY(doc->SetFieldText(0, typed.front().id, "oldW"));
    QVERIFY(noted(drawnAtOnce));
    QVERIFY(doc->SetFieldText(0, typed.front().id, "oldWx"));
    QVERIFY(noted(drawnAtOnce));
    QVERIFY(doc->TakeFieldRedrawAreas().empty());
    QVERIFY(doc->KillFieldFocus());
    if (drawnAtOnce) {
        QVERIFY(doc->TakeFieldRedrawAreas().empty());
    } else {
        std::vector<PDFCORE_FIELD_AREA> areas = doc->TakeFieldRedrawAreas();
        QCOMPARE(int(areas.size()), widgets);
    }
    QCOMPARE(doc->GetFieldValue(0, typed.back().id), std::string("oldWx"));
    // A keystroke outside a typing session notes the same.
    QVERIFY(doc->SetFieldText(0, typed.front().id, "new"));
    QVERIFY(noted(true));
}

// The engine draws plain one-line text fields itself, on a reset, as the user types and where the
// file gave them no appearance (MuPDF's drawing looked through every annotation of the open pages
// for each widget); what it writes is what MuPDF writes, byte for byte, and the fields MuPDF still
// draws (several lines, combs) stay as it draws them. Also after an undo took the first drawing's
// font away again.
void FormsEngineTest::textAppearancesAsMuPdfDrawsThem()
{
    const QString mutool = QStandardPaths::findExecutable("mutool");
    if (mutool.isEmpty())
        QSKIP("mutool is not installed");
    // The entries of each field's widget beside its name, box and values, and the value it shows.
    const QList<QPair<QByteArray, QByteArray>> fields = {
        {"/DA (/Helv 0 Tf 0 g)", "Hello (world) \\\\ back"},
        {"/DA (/Helv 10 Tf 0 0.5 0 rg) /Q 1", "centred"},
        {"/DA (/TiRo 12 Tf 0.1 0.2 0.3 0.4 k) /Q 2", "to the right"},
        {"/DA (/Cour 9 Tf 0 g) /MK << /BG [0.9] /BC [1 0 0] >> /BS << /W 2 >>", "boxed"},
        {"/DA (/Helv 0 Tf 0 g)", ""},
        {"/DA (/Helv 11 Tf 0 g)", "Stra\\337e caf\\351 \\261 5"},
        {"/DA (/F1 8 Tf 0 g)", "a font of the document"},
        {"/DA (/Helv 9 Tf 0 g) /Border [0 0 0] /MK << /BC [0 0 1] >>", "no border"},
        {"", "the form's appearance"},
        {"/DA (/Helv 9 Tf 0 g) /Q 1 /Corners", "corners the other way"},
        {"/DA (/Helv 10 Tf 0 g) /Ff 4096", "several\\nlines"},
        {"/DA (/Helv 10 Tf 0 g) /Ff 16777216 /MaxLen 6", "comb"},
    };
    auto form = [&](bool shown) {
        QList<QByteArray> widgets;
        for (int i = 0; i < fields.size(); ++i) {
            const QByteArray y0 = QByteArray::number(370 - i * 30);
            const QByteArray y1 = QByteArray::number(370 - i * 30 + 22);
            QByteArray extra = fields[i].first;
            const bool turned = extra.endsWith("/Corners");
            extra.replace("/Corners", "");
            const QByteArray rect =
                turned ? "[240 " + y1 + " 20 " + y0 + "]" : "[20 " + y0 + " 240 " + y1 + "]";
            widgets << "<< /Type /Annot /Subtype /Widget /FT /Tx /T (f" + QByteArray::number(i) + ") /Rect " +
                           rect + " /F 4 /P 3 0 R " + extra + " /V (" +
                           (shown ? fields[i].second : "old " + QByteArray::number(i)) + ") /DV (" +
                           fields[i].second + ") >>";
        }
        return FormOf(widgets);
    };
    auto appearances = [&](const QString& pdf) {
        int code = -1;
        const QString out = Run(mutool, {"run", m_dir.filePath("appearances.js"), pdf}, &code);
        return code == 0 ? out : "mutool failed: " + out;
    };
    QFile script(m_dir.filePath("appearances.js"));
    QVERIFY(script.open(QIODevice::WriteOnly) && script.write(kAppearances) > 0);
    script.close();
    QFile redraw(m_dir.filePath("redraw.js"));
    QVERIFY(redraw.open(QIODevice::WriteOnly) && redraw.write(kDrawnByMuPdf) > 0);
    redraw.close();

    const QString shown = m_dir.filePath("plain-shown.pdf");
    const QString byMuPdf = m_dir.filePath("plain-mupdf.pdf");
    QVERIFY(WriteFile(shown, form(true)));
    int code = -1;
    const QString ran = Run(mutool, {"run", redraw.fileName(), shown, byMuPdf}, &code);
    QVERIFY2(code == 0, qPrintable(ran));
    const QString expected = appearances(byMuPdf);
    QVERIFY2(expected.contains("(Hello \\(world\\) \\\\ back) Tj") && expected.contains("/Helv 8 Tf"),
             qPrintable(expected));

    const QString filled = m_dir.filePath("plain-filled.pdf");
    QVERIFY(WriteFile(filled, form(false)));
    for (const char* how : {"reset", "typed", "reset again after its undo", "opened"}) {
        auto doc = Open(strcmp(how, "opened") ? filled : shown);
        QVERIFY(doc);
        if (!strcmp(how, "typed")) {
            const auto infos = doc->GetFieldInfoList(0);
            QCOMPARE(int(infos.size()), fields.size());
            for (const PDFCORE_FIELD_INFO& info : infos) {
                const int i = std::stoi(doc->GetFieldName(0, info.id).substr(1));
                QByteArray value = fields[i].second;
                value.replace("\\\\", "\\").replace("\\n", "\n");
                value.replace("\\337", "\xC3\x9F").replace("\\351", "\xC3\xA9").replace("\\261", "\xC2\xB1");
                // Typed twice: the second keystroke writes the appearance the first one made anew.
                QVERIFY(doc->SetFieldText(0, info.id, value.left(2).toStdString()));
                QVERIFY2(doc->SetFieldText(0, info.id, value.toStdString()), qPrintable(value));
            }
        } else if (strcmp(how, "opened")) {
            QVERIFY(doc->ResetForm());
            if (strcmp(how, "reset")) {
                QVERIFY(doc->Undo());
                QVERIFY(doc->ResetForm());
            }
        }
        const QString saved = m_dir.filePath(QString("plain-%1.pdf").arg(how).replace(' ', '-'));
        QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
        doc.reset();
        QCOMPARE(appearances(saved), expected);
    }
}

// A widget the form's field list does not reach and the file gave no appearance is drawn by MuPDF
// apart from the document each time its page loads (in a copy of its objects the page's drawing
// reads first): what the user types into it must show on the page, not that copy.
void FormsEngineTest::unlistedFieldShowsWhatIsTyped()
{
    QList<QByteArray> o;
    o << "<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>"
      << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
      << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Annots [6 0 R 7 0 R] >>"
      << "<< /Fields [6 0 R] /DR << /Font << /Helv 5 0 R >> >> /DA (/Helv 0 Tf 0 g) >>"
      << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
      << "<< /Type /Annot /Subtype /Widget /FT /Tx /T (listed) /Rect [20 140 280 170] /F 4 /P 3 0 R "
         "/V (listed) /DA (/Helv 12 Tf 0 g) >>"
      << "<< /Type /Annot /Subtype /Widget /FT /Tx /T (unlisted) /Rect [20 40 280 70] /F 4 /P 3 0 R "
         "/V (x) /DA (/Helv 12 Tf 0 g) >>";
    const QString path = m_dir.filePath("unlisted.pdf");
    QVERIFY(WriteFile(path, PdfFixtures::AssemblePdf(o)));
    auto doc = Open(path);
    QVERIFY(doc);
    const auto fields = Fields(*doc);
    QVERIFY(fields.count("unlisted"));
    const QImage before = Drawn(*doc);
    QVERIFY(doc->SetFieldText(0, fields.at("unlisted").id, "WWWWWWWWWW"));
    const QImage typed = Drawn(*doc);
    const QRectF area(20, 200 - 70, 260, 30);
    QVERIFY2(
        DarkPixels(typed, area) > DarkPixels(before, area) + 100,
        qPrintable(
            QString("%1 dark pixels, %2 before").arg(DarkPixels(typed, area)).arg(DarkPixels(before, area))));
    const QString saved = m_dir.filePath("unlisted-typed.pdf");
    QCOMPARE(doc->Save(saved.toUtf8().constData()), 0);
    doc.reset();
    auto back = Open(saved);
    QVERIFY(back);
    QCOMPARE(Drawn(*back), typed);
}

KVTEST_MAIN(FormsEngineTest)
#include "forms_engine.moc"
