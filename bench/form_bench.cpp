// How long filling in a form takes, on forms the bench writes itself:
//   small        one page of 50 single-line text fields without appearances (as many producers
//                leave them): a keystroke in three of them;
//   long-value   a multi-line field holding a 10 MB value: a keystroke at its end;
//   many-fields  100,000 text fields on one page, each at its default value: a keystroke, the
//                field list the view reads again after a change, Reset Form and its undo;
//   many-widgets one field shown by 4,000 widgets on two pages: a keystroke;
// The fields of the last two have the appearances their producer drew: without them MuPDF draws
// every widget of the open pages anew after each change, which no form filler can spare it.
//   long-list    a list of 200,000 options: a choice, and the options and choice the view reads.
//   many-changed 100,000 text fields on one page, each holding a value other than its default:
//                Reset Form, its undo and its redo.
//   long-paragraph a multi-line field holding a 10 MB value without a line break, and
//   long-single    a single-line field holding one: a keystroke at its end.
//   long-requested the long-value form asking for new appearances (/NeedAppearances);
//   long-combo     a combo box of 200,000 options: a choice;
//   long-password  a password field holding a 10 MB value: a keystroke at its end.
// The one-field forms have no appearances, so that opening one draws its field: each is also
// opened as many times as it is typed in.
// A keystroke is the engine call that sets the field's whole new text (as the field editor sends
// it) and draws its appearances anew, then that and the render of the field's area that the view
// asks for after it.
//
//   form_bench [keystrokes] [fixture...]   (default 40 keystrokes on small, 5 on the others; every
//                                            fixture)

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

QByteArray Num(double n)
{
    return QByteArray::number(n);
}

// A whole file of the objects, numbered from 1; the first is the catalog.
QByteArray FileOf(const QList<QByteArray>& objects)
{
    QByteArray out = "%PDF-1.7\n";
    QVector<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

const QByteArray kFont = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";

QByteArray Refs(int first, int count)
{
    QByteArray refs;
    refs.reserve(count * 10);
    for (int i = 0; i < count; ++i)
        refs += QByteArray::number(first + i) + " 0 R ";
    return refs;
}

// One page (object 3) of count widgets, each a field of its own, from object 6 on; field(i) for i
// from count on gives extra objects after them; formKeys: more entries of the form's dictionary.
QByteArray FieldsPage(int count, const std::function<QByteArray(int)>& field, int extra = 0,
                      const QByteArray& formKeys = QByteArray())
{
    QList<QByteArray> objects;
    const QByteArray kids = Refs(6, count);
    objects << "<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
            << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" + kids + "] >>"
            << "<< /Fields [" + kids + "] /DR << /Font << /Helv 5 0 R >> >> /DA (/Helv 0 Tf 0 g)" + formKeys +
                   " >>"
            << kFont;
    for (int i = 0; i < count + extra; ++i)
        objects << field(i);
    return FileOf(objects);
}

QByteArray SmallForm()
{
    return FieldsPage(50, [](int i) {
        const int x = 40 + (i % 2) * 280;
        const int y = 760 - (i / 2) * 29;
        return "<< /Type /Annot /Subtype /Widget /FT /Tx /T (field" + Num(i) + ") /Rect [" + Num(x) + " " +
               Num(y - 20) + " " + Num(x + 250) + " " + Num(y) +
               "] /F 4 /P 3 0 R /DA (/Helv 11 Tf 0 g) /V (value " + Num(i) + ") >>";
    });
}

// Lines of words, about 10 MB in all; formKeys: more entries of the form's dictionary.
QByteArray LongForm(const QByteArray& formKeys = QByteArray())
{
    QByteArray value;
    const QByteArray line = "the quick brown fox jumps over the lazy dog and runs on to the next line\n";
    value.reserve(10 * 1024 * 1024 + line.size());
    for (int i = 0; value.size() < 10 * 1024 * 1024; ++i)
        value += QByteArray::number(i) + " " + line;
    return FieldsPage(
        1,
        [&](int) {
            return "<< /Type /Annot /Subtype /Widget /FT /Tx /Ff 4096 /T (notes) /Rect [40 40 572 752] /F 4 "
                   "/P 3 "
                   "0 R "
                   "/DA (/Helv 10 Tf 0 g) /V (" +
                   value + ") >>";
        },
        0, formKeys);
}

// A field holding words, about 10 MB without a line break; flags: the field's /Ff.
QByteArray LongUnbrokenForm(int flags)
{
    QByteArray value;
    value.reserve(10 * 1024 * 1024 + 64);
    for (int i = 0; value.size() < 10 * 1024 * 1024; ++i)
        value += "word" + QByteArray::number(i) + " ";
    return FieldsPage(1, [&](int) {
        return "<< /Type /Annot /Subtype /Widget /FT /Tx /Ff " + Num(flags) +
               " /T (notes) /Rect [40 40 572 752] /F 4 /P 3 0 R /DA (/Helv 10 Tf 0 g) /V (" + value + ") >>";
    });
}

// A stream object of the content.
QByteArray Stream(const QByteArray& dict, const QByteArray& content)
{
    return "<< " + dict + " /Length " + Num(content.size()) + " >>\nstream\n" + content + "\nendstream";
}

// An appearance of a text widget of that size showing text (as its producer drew it).
QByteArray Look(double width, double height, const QByteArray& text)
{
    return Stream("/Type /XObject /Subtype /Form /BBox [0 0 " + Num(width) + " " + Num(height) +
                      "] /Resources << /Font << /Helv 5 0 R >> >>",
                  "/Tx BMC q BT /Helv 2 Tf 0 g 1 1 Td (" + text + ") Tj ET Q EMC");
}

// A grid of 400 columns by 250 rows of small fields, each with its default value "v<i>" and the
// value prefix + "<i>", drawn by its producer (object 6 + i the widget, 100006 + i its appearance).
QByteArray ManyFieldsForm(const QByteArray& prefix = "v")
{
    constexpr int kFields = 100000;
    return FieldsPage(
        kFields,
        [&prefix](int i) {
            if (i >= kFields)
                return Look(1.4, 2.5, prefix + Num(i - kFields));
            const double x = 6 + (i % 400) * 1.5;
            const double y = 780 - (i / 400) * 3.0;
            return "<< /Type /Annot /Subtype /Widget /FT /Tx /T (f" + Num(i) + ") /Rect [" + Num(x) + " " +
                   Num(y - 2.5) + " " + Num(x + 1.4) + " " + Num(y) +
                   "] /F 4 /P 3 0 R /DA (/Helv 0 Tf 0 g) /V (" + prefix + Num(i) + ") /DV (v" + Num(i) +
                   ") /AP << /N " + Num(6 + kFields + i) + " 0 R >> >>";
        },
        kFields);
}

// One field (object 5) with 4,000 widgets, 2,000 on each of two pages (objects 3 and 4).
QByteArray ManyWidgetsForm()
{
    constexpr int kWidgets = 4000;
    QList<QByteArray> objects;
    objects
        << "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /DR << /Font << /Helv 6 0 R >> >> "
           "/DA (/Helv 0 Tf 0 g) >> >>"
        << "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>"
        << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" + Refs(7, kWidgets / 2) + "] >>"
        << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" +
               Refs(7 + kWidgets / 2, kWidgets / 2) + "] >>"
        << "<< /FT /Tx /T (shared) /V (value) /DA (/Helv 8 Tf 0 g) /Kids [" + Refs(7, kWidgets) + "] >>"
        << kFont;
    for (int i = 0; i < kWidgets; ++i) {
        const int k = i % (kWidgets / 2);
        const double x = 10 + (k % 40) * 15;
        const double y = 780 - (k / 40) * 15;
        objects << "<< /Type /Annot /Subtype /Widget /Parent 5 0 R /Rect [" + Num(x) + " " + Num(y - 12) +
                       " " + Num(x + 14) + " " + Num(y) + "] /F 4 /P " + Num(i < kWidgets / 2 ? 3 : 4) +
                       " 0 R /AP << /N " + Num(7 + kWidgets + i) + " 0 R >> >>";
    }
    for (int i = 0; i < kWidgets; ++i)
        objects << Look(14, 12, "value").replace("/Helv 5 0 R", "/Helv 6 0 R");
    return FileOf(objects);
}

// A list of 200,000 options (flags: the field's /Ff, a combo's 131072).
QByteArray LongListForm(int flags = 0)
{
    QByteArray options;
    options.reserve(200000 * 16);
    for (int i = 0; i < 200000; ++i)
        options += "(option " + Num(i) + ") ";
    return FieldsPage(1, [&](int) {
        return "<< /Type /Annot /Subtype /Widget /FT /Ch /Ff " + Num(flags) +
               " /T (list) /Rect [40 400 300 700] /F 4 /P 3 0 R "
               "/DA (/Helv 10 Tf 0 g) /V (option 7) /Opt [" +
               options + "] >>";
    });
}

double Millis(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void Report(const char* what, std::vector<double> times)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    std::printf("  %-38s %5zu times  median %9.2f ms  p95 %9.2f ms  max %9.2f ms\n", what, times.size(),
                median, p95, times.back());
    std::fflush(stdout);
}

template <class Body> double Timed(Body&& body)
{
    QElapsedTimer timer;
    timer.start();
    body();
    return Millis(timer);
}

// Opens the form written to dir; null when it does not open.
std::unique_ptr<PdfDocument> Open(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name) + ".pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    file.close();
    auto doc = std::make_unique<PdfDocument>(true);
    double ms = Timed([&] {
        if (doc->LoadFile(path.toUtf8().constData(), "") != 0)
            doc.reset();
    });
    if (!doc) {
        std::fprintf(stderr, "cannot open %s\n", name);
        return nullptr;
    }
    std::printf("%s (%.1f MB): open %.0f ms\n", name, bytes.size() / 1048576.0, ms);
    // The first render loads the pages and their fonts, as showing the document does.
    for (int page = 0; page < doc->GetPageCount(); ++page)
        doc->RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, 1.5f, 0, nullptr, 0, nullptr);
    return doc;
}

// Opens the form written by Open count times more, each in a document of its own.
void ReportOpens(const QTemporaryDir& dir, const char* name, int count)
{
    const QByteArray path = dir.filePath(QString::fromLatin1(name) + ".pdf").toUtf8();
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        PdfDocument doc(true);
        times.push_back(Timed([&] { doc.LoadFile(path.constData(), ""); }));
    }
    Report("open the form", times);
}

// Types keystrokes characters at the end of the field's value, each sent as the whole new text;
// end: the time the end of the typing takes (the field's other widgets drawn), when asked.
bool Type(PdfDocument& doc, int page, const PDFCORE_FIELD_INFO& field, int keystrokes,
          std::vector<double>* engine, std::vector<double>* withRender, std::vector<double>* end = nullptr)
{
    if (!doc.SetFieldFocus(page, field.id))
        return false;
    std::string text = doc.GetFieldValue(page, field.id);
    for (int k = 0; k < keystrokes; ++k) {
        text += char('a' + k % 26);
        QElapsedTimer timer;
        timer.start();
        if (!doc.SetFieldText(page, field.id, text))
            return false;
        engine->push_back(Millis(timer));
        doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, 1.5f, 0, &field.rect, 0, nullptr);
        withRender->push_back(Millis(timer));
    }
    const double ended = Timed([&] { doc.KillFieldFocus(); });
    if (end)
        end->push_back(ended);
    return true;
}

bool RunSmall(const QTemporaryDir& dir, int keystrokes)
{
    auto doc = Open(dir, "small", SmallForm());
    if (!doc)
        return false;
    const std::vector<PDFCORE_FIELD_INFO> fields = doc->GetFieldInfoList(0);
    std::vector<double> engine;
    std::vector<double> withRender;
    for (const size_t which : {size_t(0), fields.size() / 2, fields.size() - 1})
        if (!Type(*doc, 0, fields[which], keystrokes, &engine, &withRender))
            return false;
    Report("set field text (engine)", engine);
    Report("set field text + render the field", withRender);
    return true;
}

// Types keystrokes characters at the end of the only field of a form.
bool RunOneField(const QTemporaryDir& dir, const char* name, const QByteArray& form, int keystrokes)
{
    auto doc = Open(dir, name, form);
    if (!doc)
        return false;
    const std::vector<PDFCORE_FIELD_INFO> fields = doc->GetFieldInfoList(0);
    std::vector<double> engine;
    std::vector<double> withRender;
    if (fields.size() != 1 || !Type(*doc, 0, fields[0], keystrokes, &engine, &withRender))
        return false;
    Report("set field text (engine)", engine);
    Report("set field text + render the field", withRender);
    ReportOpens(dir, name, keystrokes);
    return true;
}

bool RunManyFields(const QTemporaryDir& dir, int keystrokes)
{
    auto doc = Open(dir, "many-fields", ManyFieldsForm());
    if (!doc)
        return false;
    std::vector<PDFCORE_FIELD_INFO> fields;
    const double list = Timed([&] { fields = doc->GetFieldInfoList(0); });
    std::printf("  %zu fields on the page\n", fields.size());
    std::vector<double> engine;
    std::vector<double> withRender;
    if (fields.size() != 100000 ||
        !Type(*doc, 0, fields[fields.size() / 2], keystrokes, &engine, &withRender))
        return false;
    Report("set field text (engine)", engine);
    Report("set field text + render the field", withRender);
    Report("read the page's field list", {list});
    Report("render the whole page",
           {Timed([&] { doc->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.5f, 0, nullptr, 0, nullptr); })});
    bool reset = false;
    Report("reset form", {Timed([&] { reset = doc->ResetForm(); })});
    Report("undo the reset", {Timed([&] { doc->Undo(); })});
    return reset;
}

bool RunManyWidgets(const QTemporaryDir& dir, int keystrokes)
{
    auto doc = Open(dir, "many-widgets", ManyWidgetsForm());
    if (!doc)
        return false;
    const std::vector<PDFCORE_FIELD_INFO> fields = doc->GetFieldInfoList(0);
    std::vector<double> engine;
    std::vector<double> withRender;
    std::vector<double> end;
    if (fields.empty() || !Type(*doc, 0, fields[0], keystrokes, &engine, &withRender, &end))
        return false;
    Report("set field text (engine)", engine);
    Report("set field text + render the field", withRender);
    Report("end the typing", end);
    return true;
}

bool RunLongList(const QTemporaryDir& dir, int keystrokes, const char* name = "long-list",
                 const QByteArray& form = LongListForm())
{
    auto doc = Open(dir, name, form);
    if (!doc)
        return false;
    const std::vector<PDFCORE_FIELD_INFO> fields = doc->GetFieldInfoList(0);
    if (fields.size() != 1)
        return false;
    const PDFCORE_FIELD_INFO& list = fields[0];
    std::vector<double> choose;
    std::vector<double> withRender;
    for (int k = 0; k < keystrokes; ++k) {
        const int32_t index = (k * 39119 + 1000) % list.optionCount;
        QElapsedTimer timer;
        timer.start();
        if (!doc->SetFieldChoices(0, list.id, {index}))
            return false;
        choose.push_back(Millis(timer));
        doc->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.5f, 0, &list.rect, 0, nullptr);
        withRender.push_back(Millis(timer));
    }
    Report("choose an option (engine)", choose);
    Report("choose an option + render the field", withRender);
    std::vector<std::string> options;
    Report("read the options",
           {Timed([&] { options = doc->GetFieldOptions(0, list.id, list.optionCount); })});
    Report("read the choice", {Timed([&] { doc->GetFieldSelection(0, list.id, list.optionCount); })});
    ReportOpens(dir, name, keystrokes);
    return options.size() == size_t(list.optionCount);
}

bool RunManyChanged(const QTemporaryDir& dir)
{
    auto doc = Open(dir, "many-changed", ManyFieldsForm("x"));
    if (!doc)
        return false;
    bool done = false;
    Report("reset form", {Timed([&] { done = doc->ResetForm(); })});
    const std::vector<PDFCORE_FIELD_INFO> fields = doc->GetFieldInfoList(0);
    if (!done || fields.size() != 100000 || doc->GetFieldValue(0, fields.back().id) != "v99999")
        return false;
    Report("undo the reset", {Timed([&] { done = doc->Undo() != nullptr; })});
    if (!done || doc->GetFieldValue(0, fields.back().id) != "x99999")
        return false;
    Report("redo the reset", {Timed([&] { done = doc->Redo() != nullptr; })});
    return done && doc->GetFieldValue(0, fields.back().id) == "v99999";
}

} // namespace

int main(int argc, char** argv)
{
    PDFCORE_PrepareHeapMemory(48 << 20); // as the program's start does
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int keystrokes = 0;
    if (!args.isEmpty() && args.first().toInt() > 0)
        keystrokes = args.takeFirst().toInt();
    const QStringList all = {"small",        "long-value", "many-fields",
                             "many-widgets", "long-list",  "many-changed"};
    if (args.isEmpty())
        args = all;
    QTemporaryDir dir;
    if (PDFCORE_Init(nullptr) != 1)
        return 1;
    for (const QString& name : args) {
        const int n = keystrokes > 0 ? keystrokes : name == "small" ? 40 : 5;
        bool ok = false;
        if (name == "small")
            ok = RunSmall(dir, n);
        else if (name == "long-value")
            ok = RunOneField(dir, "long-value", LongForm(), n);
        else if (name == "many-fields")
            ok = RunManyFields(dir, n);
        else if (name == "many-widgets")
            ok = RunManyWidgets(dir, n);
        else if (name == "long-list")
            ok = RunLongList(dir, n);
        else if (name == "many-changed")
            ok = RunManyChanged(dir);
        else if (name == "long-paragraph")
            ok = RunOneField(dir, "long-paragraph", LongUnbrokenForm(4096), n);
        else if (name == "long-single")
            ok = RunOneField(dir, "long-single", LongUnbrokenForm(0), n);
        else if (name == "long-requested")
            ok = RunOneField(dir, "long-requested", LongForm(" /NeedAppearances true"), n);
        else if (name == "long-combo")
            ok = RunLongList(dir, n, "long-combo", LongListForm(131072));
        else if (name == "long-password")
            ok = RunOneField(dir, "long-password", LongUnbrokenForm(8192), n);
        else
            std::fprintf(stderr, "no fixture %s (%s)\n", qPrintable(name), qPrintable(all.join(", ")));
        if (!ok) {
            std::fprintf(stderr, "%s failed\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
