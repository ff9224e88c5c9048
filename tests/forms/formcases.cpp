/*
 * Turns a form description into a one-page PDF file. The text field helper leaves %P open; the
 * writer works out the object numbers from the list sizes, puts references in for the placeholders
 * and hands the bodies to the assembler in number order.
 */
#include "formcases.h"

#include "pdffixtures.h"

#include <QFile>

namespace FormCases {

QByteArray PdfRect(const QRectF& r)
{
    // Page y runs down and PDF y runs up, so bottom and top trade places: a 200 x 20 rectangle at
    // (72, 100) becomes [72 672 272 692].
    constexpr double kPageHeight = 792;
    return "[" + QByteArray::number(r.left()) + " " + QByteArray::number(kPageHeight - r.bottom()) + " " +
           QByteArray::number(r.right()) + " " + QByteArray::number(kPageHeight - r.top()) + "]";
}

QByteArray Stream(const QByteArray& dict, const QByteArray& data)
{
    // The length is taken before Write() fills in placeholders, so %W0 and the like belong in
    // dict, not in data, where a replacement would change the size.
    return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
           "\nendstream";
}

QByteArray TextField(const char* name, const QRectF& r, const QByteArray& extra)
{
    return "/FT /Tx /T (" + QByteArray(name) + ") /Rect " + PdfRect(r) +
           " /F 4 /P %P /DA (/Helv 12 Tf 0 g) " + extra;
}

bool Write(const QString& path, const Form& form)
{
    enum
    {
        // These are object numbers, and the bodies appended to o below must follow the same order.
        // Widgets start at 7, extras right after the last widget.
        Catalog = 1,
        Pages,
        Page,
        AcroForm,
        Helv,
        Content,
        FirstWidget
    };
    const int firstExtra = FirstWidget + form.widgets.size();
    auto ref = [](int n) { return QByteArray::number(n) + " 0 R"; };
    auto resolve = [&](QByteArray body) {
        body.replace("%P", ref(Page));
        // Counting down keeps %W1 from matching inside %W10: with eleven widgets, %W10 becomes 17
        // 0 R rather than 8 0 R with a stray 0 behind it.
        for (int i = form.widgets.size() - 1; i >= 0; --i)
            body.replace("%W" + QByteArray::number(i), ref(FirstWidget + i));
        for (int i = form.extras.size() - 1; i >= 0; --i)
            body.replace("%X" + QByteArray::number(i), ref(firstExtra + i));
        return body;
    };
    QByteArray widgets;
    for (int i = 0; i < form.widgets.size(); ++i)
        widgets += ref(FirstWidget + i) + " ";
    QList<QByteArray> o;
    o << "<< /Type /Catalog /Pages " + ref(Pages) + " /AcroForm " + ref(AcroForm) + " >>";
    o << "<< /Type /Pages /Kids [" + ref(Page) + "] /Count 1 >>";
    o << "<< /Type /Page /Parent " + ref(Pages) + " /MediaBox [0 0 612 792] /Contents " + ref(Content) +
             " /Resources << /Font << /Helv " + ref(Helv) + " >> >> /Annots [" + widgets + "] " +
             resolve(form.page) + " >>";
    o << "<< /Fields [" + (form.fields.isEmpty() ? widgets : resolve(form.fields)) +
             "] /DR << /Font << /Helv " + ref(Helv) + " >> >> /DA (/Helv 0 Tf 0 g) " +
             resolve(form.acroForm) + " >>";
    o << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    o << Stream("", "BT /Helv 10 Tf 72 760 Td (Form case) Tj ET");
    for (const QByteArray& w : form.widgets)
        o << "<< /Type /Annot /Subtype /Widget " + resolve(w) + " >>";
    for (const QByteArray& x : form.extras)
        o << resolve(x);
    const QByteArray bytes = PdfFixtures::AssemblePdf(o);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace FormCases
