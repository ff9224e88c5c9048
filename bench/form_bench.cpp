// How long one keystroke in a form field takes on a page of 50 text fields: the engine call that
// sets the field's new text and draws its appearance anew, and the same followed by the render of
// the field's area that the view asks for after it.
//
//   form_bench [keystrokes per field]   (default 40)
//
// The form is written by the bench itself: one page, 50 single-line text fields in two columns,
// none with an appearance yet (as many producers leave them).

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFields = 50;

QByteArray FormBytes()
{
    QList<QByteArray> objects;
    // 1 catalog, 2 pages, 3 page, 4 form, 5 font, then the fields from 6 on.
    QByteArray kids;
    for (int i = 0; i < kFields; ++i)
        kids += QByteArray::number(6 + i) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
            << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" + kids + "] >>"
            << "<< /Fields [" + kids + "] /DR << /Font << /Helv 5 0 R >> >> /DA (/Helv 0 Tf 0 g) >>"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    for (int i = 0; i < kFields; ++i) {
        const int x = 40 + (i % 2) * 280;
        const int y = 760 - (i / 2) * 29;
        objects << "<< /Type /Annot /Subtype /Widget /FT /Tx /T (field" + QByteArray::number(i) +
                       ") /Rect [" + QByteArray::number(x) + " " + QByteArray::number(y - 20) + " " +
                       QByteArray::number(x + 250) + " " + QByteArray::number(y) +
                       "] /F 4 /P 3 0 R /DA (/Helv 11 Tf 0 g) /V (value " + QByteArray::number(i) + ") >>";
    }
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
    std::printf("%-40s %5zu keystrokes  median %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", what, times.size(),
                median, p95, times.back());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int keystrokes = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    QTemporaryDir dir;
    const QString path = dir.filePath("fields.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(FormBytes()) < 0)
        return 1;
    file.close();
    if (PDFCORE_Init(nullptr) != 1)
        return 1;
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "cannot open the form\n");
        return 1;
    }
    const std::vector<PDFCORE_FIELD_INFO> fields = doc.GetFieldInfoList(0);
    std::printf("%zu fields on the page\n", fields.size());
    // The first render loads the page and its fonts, as opening the document does.
    doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.5f, 0, nullptr, 0, nullptr);

    std::vector<double> engine;
    std::vector<double> withRender;
    for (const int which : {0, kFields / 2, kFields - 1}) {
        const PDFCORE_FIELD_INFO& field = fields[size_t(which)];
        if (!doc.SetFieldFocus(0, field.id))
            return 1;
        std::string text;
        for (int k = 0; k < keystrokes; ++k) {
            text += char('a' + k % 26);
            QElapsedTimer timer;
            timer.start();
            if (!doc.SetFieldText(0, field.id, text))
                return 1;
            engine.push_back(Millis(timer));
            doc.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.5f, 0, &field.rect, 0, nullptr);
            withRender.push_back(Millis(timer));
        }
        doc.KillFieldFocus();
    }
    Report("set field text (engine)", engine);
    Report("set field text + render the field", withRender);
    return 0;
}
