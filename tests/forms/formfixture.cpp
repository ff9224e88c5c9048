/*
 * Produces the fixed test form as PDF bytes and saves it plain or encrypted. An enum hands out the
 * object numbers, and each body goes into the slot for its number, so objects can refer to ones
 * that are filled later. The page's annotation list and the form's field list are written
 * separately and differ in order and content. The encrypted variant first writes the plain form
 * next to the target, then has the engine load it and save it again.
 */
#include "formfixture.h"

#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>

namespace FormFixture {

namespace {

constexpr double kPageHeight = 792;

// PDF rectangle "[x0 y0 x1 y1]" of a page rectangle.
QByteArray PdfRect(const QRectF& r)
{
    // The y axis is flipped, so bottom gives the lower edge: the check box at (72, 260), 16 x 16,
    // becomes [72 516 88 532].
    return "[" + QByteArray::number(r.left()) + " " + QByteArray::number(kPageHeight - r.bottom()) + " " +
           QByteArray::number(r.right()) + " " + QByteArray::number(kPageHeight - r.top()) + "]";
}

QByteArray Stream(const QByteArray& dict, const QByteArray& data)
{
    return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
           "\nendstream";
}

QByteArray Box(double size)
{
    // A size of 16 matches the check box and radio rectangles, so their appearances are shown
    // unscaled.
    return "/Type /XObject /Subtype /Form /BBox [0 0 " + QByteArray::number(size) + " " +
           QByteArray::number(size) + "]";
}

QByteArray Ref(int n)
{
    return QByteArray::number(n) + " 0 R";
}

QByteArray Bytes(bool rowTabs)
{
    // Objects by number (AssemblePdf numbers them from 1 in order).
    enum
    {
        Catalog = 1,
        Pages,
        Page,
        AcroForm,
        Helv,
        ZaDb,
        OnAp,
        OffAp,
        EmptyAp,
        Name,
        Zip,
        Notes,
        Secret,
        Agree,
        Color,
        Red,
        Blue,
        City,
        Langs,
        Locked,
        Total,
        Content,
        Count
    };
    QList<QByteArray> o;
    // All 22 slots get an empty body first, because set() assigns by index and cannot extend the
    // list. Count must stay last in the enum for this, and a new number needs its own set() call.
    for (int i = 1; i < Count; ++i)
        o.append(QByteArray());
    auto set = [&](int n, const QByteArray& body) { o[n - 1] = body; };
    const QByteArray page = " /P " + Ref(Page);
    const QByteArray da = " /DA (/Helv 12 Tf 0 g)";
    // Field and widget share one dictionary here. The PDF format counts flag bits from 1, so 1 <<
    // 24 in extra is bit 25, the comb flag, which depends on /MaxLen being there too.
    auto text = [&](const char* name, const QRectF& r, const QByteArray& extra) {
        return "<< /Type /Annot /Subtype /Widget /FT /Tx /T (" + QByteArray(name) + ") /Rect " + PdfRect(r) +
               " /F 4" + page + da + " /MK << /BC [0 0 0] >> " + extra + " >>";
    };
    set(Catalog, "<< /Type /Catalog /Pages " + Ref(Pages) + " /AcroForm " + Ref(AcroForm) + " >>");
    set(Pages, "<< /Type /Pages /Kids [" + Ref(Page) + "] /Count 1 >>");
    // The page lists "notes" first: in list order it comes before "name".
    set(Page, "<< /Type /Page /Parent " + Ref(Pages) + " /MediaBox [0 0 612 " +
                  QByteArray::number(kPageHeight) + "] /Contents " + Ref(Content) +
                  " /Resources << /Font << /Helv " + Ref(Helv) + " >> >> /Annots [" + Ref(Notes) + " " +
                  Ref(Name) + " " + Ref(Zip) + " " + Ref(Secret) + " " + Ref(Agree) + " " + Ref(Red) + " " +
                  Ref(Blue) + " " + Ref(City) + " " + Ref(Langs) + " " + Ref(Locked) + " " + Ref(Total) +
                  "]" + (rowTabs ? " /Tabs /R" : "") + " >>");
    set(AcroForm, "<< /Fields [" + Ref(Name) + " " + Ref(Zip) + " " + Ref(Notes) + " " + Ref(Secret) + " " +
                      Ref(Agree) + " " + Ref(Color) + " " + Ref(City) + " " + Ref(Langs) + " " + Ref(Locked) +
                      " " + Ref(Total) + "] /DR << /Font << /Helv " + Ref(Helv) + " /ZaDb " + Ref(ZaDb) +
                      " >> >> /DA (/Helv 0 Tf 0 g) /CO [" + Ref(Total) + "] >>");
    set(Helv, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    set(ZaDb, "<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>");
    set(OnAp, Stream(Box(16), "0 0 0 rg 3 3 10 10 re f 0 0 0 RG 0.5 0.5 15 15 re S"));
    set(OffAp, Stream(Box(16), "0 0 0 RG 0.5 0.5 15 15 re S"));
    set(EmptyAp, Stream("/Type /XObject /Subtype /Form /BBox [0 0 200 20]", "/Tx BMC EMC"));
    // Producers draw empty fields with an empty appearance: a value must come with a new one.
    set(Name, text(kName, kNameRect, "/AP << /N " + Ref(EmptyAp) + " >>"));
    set(Zip, text(kZip, kZipRect, "/MaxLen 5 /Ff " + QByteArray::number(1 << 24)));
    set(Notes, text(kNotes, kNotesRect, "/Ff " + QByteArray::number(1 << 12)));
    set(Secret, text(kSecret, QRectF(300, 100, 200, 20), "/Ff " + QByteArray::number(1 << 13)));
    // A button that is on names its state in /AS, and /AP must have an entry of that name, hence
    // the template: %1 becomes Yes, Red or Blue. Each use works on a copy, as replace() changes
    // the array it is called on. The radio group's flags add up to 32768 + 16384 = 49152, and its
    // two widgets hang below color, so the field list names color while the page lists the
    // widgets.
    const QByteArray states = " /AP << /N << /%1 " + Ref(OnAp) + " /Off " + Ref(OffAp) + " >> >>";
    set(Agree, "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /Rect " + PdfRect(kAgreeRect) + " /F 4" +
                   page + " /V /Off /AS /Off" + QByteArray(states).replace("%1", "Yes") + " >>");
    set(Color, "<< /FT /Btn /T (color) /Ff " + QByteArray::number((1 << 15) | (1 << 14)) +
                   " /V /Red /Kids [" + Ref(Red) + " " + Ref(Blue) + "] >>");
    set(Red, "<< /Type /Annot /Subtype /Widget /Parent " + Ref(Color) + " /Rect " + PdfRect(kRedRect) +
                 " /F 4" + page + " /AS /Red" + QByteArray(states).replace("%1", "Red") + " >>");
    set(Blue, "<< /Type /Annot /Subtype /Widget /Parent " + Ref(Color) + " /Rect " + PdfRect(kBlueRect) +
                  " /F 4" + page + " /AS /Off" + QByteArray(states).replace("%1", "Blue") + " >>");
    set(City, "<< /Type /Annot /Subtype /Widget /FT /Ch /T (city) /Ff " + QByteArray::number(1 << 17) +
                  " /Opt [(Berlin) (Paris) (Rome)] /V (Paris) /Rect " + PdfRect(kCityRect) + " /F 4" + page +
                  da + " >>");
    set(Langs, "<< /Type /Annot /Subtype /Widget /FT /Ch /T (langs) /Ff " + QByteArray::number(1 << 21) +
                   " /Opt [[(de) (German)] [(fr) (French)] [(it) (Italian)]] /Rect " + PdfRect(kLangsRect) +
                   " /F 4" + page + da + " >>");
    set(Locked, text(kLocked, kLockedRect, "/Ff 1 /V (Fixed)"));
    set(Total, text(kTotal, QRectF(300, 500, 100, 20),
                    "/V (7) /AA << /C << /S /JavaScript /JS (event.value = 42;) >> >>"));
    set(Content, Stream("", "BT /Helv 10 Tf 72 760 Td (Form fixture) Tj ET"));
    return PdfFixtures::AssemblePdf(o);
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

bool Write(const QString& path, bool rowTabs)
{
    return WriteBytes(path, Bytes(rowTabs));
}

bool WriteProtected(const QString& path)
{
    // For a.pdf the intermediate file is a.pdf.plain.pdf; a file already there is overwritten.
    const QString plain = path + ".plain.pdf";
    if (!Write(plain))
        return false;
    PdfDocument doc(false);
    // Saving is tried only if loading returned 0. Of the permissions, just printing and copying
    // are granted, which leaves filling in to whoever has the "owner" password.
    const bool ok = doc.LoadFile(plain.toUtf8().constData(), "") == 0 &&
                    doc.SaveWithEncryption(path.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256,
                                           PDFCORE_PERM_PRINT | PDFCORE_PERM_COPY, "owner", "") == 0;
    // Closing comes before the removal, as Windows refuses to delete a file that is still open.
    // Both steps also run after a failed load or save, so the outcome is kept in ok.
    doc.Close();
    QFile::remove(plain);
    return ok;
}

} // namespace FormFixture
