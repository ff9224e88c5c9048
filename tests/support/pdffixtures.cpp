/*
 * Builds PDF files as byte strings, object by object, and saves some of them to disk. Well-formed
 * files end in AssemblePdf, which numbers the bodies from 1, notes each offset while appending and
 * writes the matching cross-reference table. DocumentBytes collects its bodies in a Writer, which
 * can hand out a number before the body is known, while the small fixed files pass a list whose
 * references are numbered by hand. The damaged files lay out their bytes themselves, since
 * AssemblePdf would give them a correct table. Protected copies start as a plain file that the
 * engine loads and saves again with encryption.
 */
#include "pdffixtures.h"

#include "pdfdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>

namespace PdfFixtures {

QByteArray StaleTreeBytes(int pages)
{
    // 1 catalog, 2 page tree, 3 font, then each page and its content.
    const auto kids = [](int count, int stated) {
        // Page i is object 4 + 2i and its content 5 + 2i: three pages give the kids 4, 6 and 8
        // with the contents 5, 7 and 9. The stated count is separate from the listed kids so that
        // the two can disagree.
        QByteArray list;
        for (int i = 0; i < count; ++i)
            list += QByteArray::number(4 + 2 * i) + " 0 R ";
        return "<< /Type /Pages /Kids [" + list + "] /Count " + QByteArray::number(stated) + " >>";
    };
    // The newer tree lists every page but states five too many: for three pages it says 8.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", kids(pages, pages + 5),
                              "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    for (int i = 0; i < pages; ++i) {
        const QByteArray box = i == pages - 1 ? "[0 0 400 250]" : "[0 0 300 200]";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox " + box + " /Contents " +
                       QByteArray::number(5 + 2 * i) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>";
        const QByteArray text = "BT /F1 20 Tf 30 100 Td (" + PageText(i).toLatin1() + ") Tj ET";
        objects << "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream";
    }
    QByteArray out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    // The older tree comes first in the file: a reader that reads the whole file again takes the
    // last copy of each object, the one the table should have named.
    const int staleTree = out.size();
    // The older tree agrees with itself, with as many kids as it states, so nothing in it tells a
    // reader that a page is missing.
    out += "2 0 obj\n" + kids(pages - 1, pages - 1) + "\nendobj\n";
    QVector<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Entry i belongs to object i + 1, so this one is the page tree, object 2. The newer copy
    // stays in the file but no table entry leads to it.
    offsets[1] = staleTree;
    offsets[objects.size() - 1] += 7; // inside the last content's "num 0 obj" header
    const int xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

QByteArray AssemblePdf(const QList<QByteArray>& objects, int root, int info)
{
    QByteArray out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    QVector<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset has to be noted before the object is appended, as the table must name the
        // byte where "N 0 obj" begins. The header above takes 15 bytes, so object 1 has offset 15.
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = out.size();
    // The count includes object 0, the head of the free list, hence size + 1 here and in /Size.
    // Each entry must be exactly 20 bytes long because readers compute its position: offset 15
    // becomes "0000000015 00000 n" followed by a space and a newline.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root " +
           QByteArray::number(root) + " 0 R";
    // Object 0 is never a usable object, so 0 can stand for "no information object".
    if (info)
        out += " /Info " + QByteArray::number(info) + " 0 R";
    out += " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

QByteArray SlowPageBytes(int shapes, int plainPages, bool slowPageLast)
{
    QByteArray content;
    content.reserve(shapes * 64);
    // A fixed linear congruential sequence: the same page on every run.
    quint32 seed = 12345;
    const auto next = [&seed](int range) {
        // The unsigned product wraps at 32 bits, which the sequence relies on. The low bits of
        // such a sequence repeat after few steps, so the result is taken from the bits above the
        // lowest eight; it lies between 0 and range - 1, and range must be positive.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    for (int i = 0; i < shapes; ++i) {
        // The ranges keep each triangle on the 612 x 792 page: x is at most 579 and the shape
        // reaches 30 further, to 609; y is at most 759 and reaches 25 further, to 784.
        const int x = next(580);
        const int y = next(760);
        content += "0." + QByteArray::number(next(10)) + " 0." + QByteArray::number(next(10)) + " 0." +
                   QByteArray::number(next(10)) + " rg " + QByteArray::number(x) + ' ' +
                   QByteArray::number(y) + " m " + QByteArray::number(x + 30) + ' ' +
                   QByteArray::number(y + 5) + " l " + QByteArray::number(x + 10) + ' ' +
                   QByteArray::number(y + 25) + " l f\n";
    }
    // The slow page is object 3 and its content object 4 in either order, and the blank pages
    // start at 5. Page order comes from the kids alone: two blank pages with the slow page last
    // give "5 0 R 6 0 R 3 0 R".
    QByteArray kids = slowPageLast ? QByteArray() : QByteArray("3 0 R ");
    for (int page = 0; page < plainPages; ++page)
        kids += QByteArray::number(5 + page) + " 0 R ";
    if (slowPageLast)
        kids += "3 0 R";
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(1 + plainPages) + " >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"};
    // A page without /Contents is valid and blank.
    for (int page = 0; page < plainPages; ++page)
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>";
    return AssemblePdf(objects);
}

namespace {

// Fixed notation, because PDF numbers have no exponent form: 692 becomes "692.00".
QByteArray Num(double v)
{
    return QByteArray::number(v, 'f', 2);
}

// A PDF literal string of Latin-1 text.
QByteArray Literal(const QString& text)
{
    // Brackets and backslashes would end or change the string, so each gets a backslash: a(b is
    // written as (a\(b). Characters outside Latin-1 are lost in the conversion.
    QByteArray out = "(";
    for (const char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

// /Length counts the data alone, not the newline before endstream. The dict argument may be empty
// when the stream needs no further entries.
QByteArray Stream(const QByteArray& dict, const QByteArray& data)
{
    return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
           "\nendstream";
}

// Maps the one code 0x41, the letter A that PageContent draws with /F2, to the UTF-16 surrogate
// pair of U+1F600.
const char kEmojiCMap[] = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
                          "1 beginbfchar\n<41> <D83DDE00>\nendbfchar\n"
                          "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";

// Objects are numbered from 1 in the order they are added.
class Writer
{
public:
    // The new size is the number of the object just added. A reserved number must get its body
    // through Set before Finish, or the file holds an empty object under it.
    int Reserve()
    {
        m_objects.append(QByteArray());
        return m_objects.size();
    }
    void Set(int number, const QByteArray& body) { m_objects[number - 1] = body; }
    int Add(const QByteArray& body)
    {
        const int number = Reserve();
        Set(number, body);
        return number;
    }
    QByteArray Finish(int root, int info) const { return AssemblePdf(m_objects, root, info); }

private:
    QList<QByteArray> m_objects;
};

QByteArray Ref(int number)
{
    return QByteArray::number(number) + " 0 R";
}

// PDF measures y upwards from the bottom edge while Spec counts from the top, hence h minus the
// distance: on a page 792 high the first baselines are 692 and 656.
QByteArray PageContent(const Spec& spec, int index)
{
    const double h = spec.pageSize.height();
    // An empty entry in pageLines gives a page without such lines; the default text is for pages
    // past the end of the list.
    const QStringList lines =
        index < spec.pageLines.size() ? spec.pageLines[index] : QStringList{PageText(index)};
    QByteArray content;
    for (int i = 0; i < lines.size(); ++i)
        content += "BT /F1 24 Tf 72 " + Num(h - 100 - 36 * i) + " Td " + Literal(lines[i]) + " Tj ET\n";
    // The name /F2 is in the page's resources under the same flag, set up in DocumentBytes.
    if (spec.emojiLine && index == 0)
        content += "BT /F2 24 Tf 72 " + Num(h - 500) + " Td (A) Tj ET\n";
    return content;
}

// Adds the appearance to the writer itself but returns the comment as a bare body, which the
// caller still has to add and list in /Annots.
QByteArray RedSquare(Writer& writer, const Spec& spec, int page)
{
    const double h = spec.pageSize.height();
    const QByteArray box = "[300 " + Num(h - 400) + " 400 " + Num(h - 300) + "]";
    // The box serves as both /BBox and /Rect, so the appearance is drawn in page coordinates
    // without being moved or scaled. On a page 792 high it is [300 392 400 492].
    const int appearance = writer.Add(Stream("/Type /XObject /Subtype /Form /BBox " + box,
                                             "1 0 0 rg 300 " + Num(h - 400) + " 100 100 re f"));
    return "<< /Type /Annot /Subtype /Square /P " + Ref(page) + " /Rect " + box +
           " /C [1 0 0] /IC [1 0 0] /F 4 /AP << /N " + Ref(appearance) + " >> >>";
}

QByteArray InlineComments(const Spec& spec)
{
    const double h = spec.pageSize.height();
    // The highlight and the note share the upper edge. On a page 792 high the highlight runs from
    // 686 to 712 and the note from 692 to 712.
    const QByteArray top = Num(h - 80), bottom = Num(h - 106);
    return "<< /Type /Annot /Subtype /Highlight /Rect [70 " + bottom + " 250 " + top + "] /QuadPoints [70 " +
           top + " 250 " + top + " 70 " + bottom + " 250 " + bottom +
           "] /C [1 1 0] /F 4 /T (Alice) /Contents (Old highlight) >> "
           "<< /Type /Annot /Subtype /Text /Rect [400 " +
           Num(h - 100) + " 420 " + top +
           "] /C [1 0.8 0] /F 4 /Name /Comment /T (Bob) /Contents (Read me) >>";
}

} // namespace

// Hidden and system files are listed too, since a plain listing would leave out a temporary file
// marked that way.
bool HasTempFileBeside(const QString& path)
{
    const QFileInfo info(path);
    const QString pattern = info.fileName() + QStringLiteral(".tmp*");
    return !info.dir().entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

QByteArray SlowSalvageBytes(int size, bool withPage)
{
    QByteArray bytes = "%PDF-1.7\n";
    // The number of the first unfinished object: 2 after the single broken object, 6 after the
    // five objects of the page.
    int next = 2;
    if (withPage) {
        const QByteArray text = "BT /F1 20 Tf 30 100 Td (" + PageText(0).toLatin1() + ") Tj ET";
        const QList<QByteArray> objects{
            "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [4 0 R] /Count 1 >>",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 5 0 R "
            "/Resources << /Font << /F1 3 0 R >> >> >>",
            "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream"};
        for (int i = 0; i < objects.size(); ++i)
            bytes += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
        next = int(objects.size()) + 1;
    } else {
        // The stray bracket where a value belongs is what keeps this object from parsing.
        bytes += "1 0 obj\n<< /Type /Catalog /Pages ] >>\nendobj\n";
    }
    // Each string stays open, so it takes in all that follows it up to the end of the file. The
    // loop stops at the first length of size or more, and adds nothing when the part before it is
    // already that long.
    for (int n = next; bytes.size() < size; ++n)
        bytes += QByteArray::number(n) + " 0 obj << /A (\n";
    return bytes;
}

QString PageText(int index)
{
    return QStringLiteral("Korvan page %1").arg(index + 1);
}

QByteArray DocumentBytes(const Spec& spec)
{
    Writer writer;
    // Pages name the tree as their parent and the tree lists the pages, so both top numbers are
    // reserved here and their bodies set after the loop.
    const int catalog = writer.Reserve();
    const int pages = writer.Reserve();
    const int font =
        writer.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QByteArray fonts = "/F1 " + Ref(font);
    if (spec.emojiLine) {
        const int cmap = writer.Add(Stream("", kEmojiCMap));
        // /F2 is the same Helvetica with a ToUnicode map: the page shows an A, while extracted
        // text gives the emoji.
        fonts += " /F2 " + Ref(writer.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode " +
                                          Ref(cmap) + " >>"));
    }
    QByteArray kids;
    for (int i = 0; i < spec.pageCount; ++i) {
        // Reserved before its body exists because the square comment refers back to its page
        // through /P. Without extras page 1 is object 4 with content 5 and page 2 is object 6; the
        // square puts its appearance and comment, 6 and 7, in between.
        const int page = writer.Reserve();
        const int content = writer.Add(Stream("", PageContent(spec, i)));
        QByteArray dict = "<< /Type /Page /Parent " + Ref(pages) + " /MediaBox [0 0 " +
                          Num(spec.pageSize.width()) + " " + Num(spec.pageSize.height()) +
                          "] /Resources << /Font << " + fonts + " >> >> /Contents " + Ref(content);
        if (spec.rotate)
            dict += " /Rotate " + QByteArray::number(spec.rotate);
        if (i == 0 && (spec.redSquareComment || spec.inlineComments)) {
            dict += " /Annots [";
            if (spec.redSquareComment)
                dict += Ref(writer.Add(RedSquare(writer, spec, page))) + " ";
            if (spec.inlineComments)
                dict += InlineComments(spec);
            dict += "]";
        }
        writer.Set(page, dict + " >>");
        kids += Ref(page) + " ";
    }
    writer.Set(catalog, "<< /Type /Catalog /Pages " + Ref(pages) + " >>");
    writer.Set(pages,
               "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(spec.pageCount) + " >>");
    // Stays 0 when no field is set, and AssemblePdf then writes no /Info entry.
    int info = 0;
    if (!spec.title.isEmpty() || !spec.author.isEmpty() || !spec.creationDate.isEmpty()) {
        QByteArray dict = "<<";
        if (!spec.title.isEmpty())
            dict += " /Title " + Literal(spec.title);
        if (!spec.author.isEmpty())
            dict += " /Author " + Literal(spec.author);
        if (!spec.creationDate.isEmpty())
            dict += " /CreationDate " + Literal(spec.creationDate);
        info = writer.Add(dict + " >>");
    }
    return writer.Finish(catalog, info);
}

bool WriteDocument(const QString& path, const Spec& spec)
{
    // QSaveFile writes to a temporary file and replaces path on commit. It remembers a failed
    // write and commit then answers false, so the result of write needs no check, and an existing
    // file survives a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(DocumentBytes(spec));
    return file.commit();
}

bool WriteDocument(const QString& path, int pageCount)
{
    Spec spec;
    spec.pageCount = pageCount;
    return WriteDocument(path, spec);
}

bool WriteProtectedDocument(const QString& path, const Spec& spec, const QString& openPassword,
                            const QString& permissionPassword, int permissions)
{
    // The engine loads from a file, so the unprotected version lies beside the target for a while.
    // It is removed below whether or not the encrypted save worked.
    const QString plain = path + QStringLiteral(".plain.pdf");
    if (!WriteDocument(plain, spec))
        return false;
    PDFCORE_INIT_INFO init{};
    PDFCORE_Init(&init);
    // Stays -1 when the plain file does not load, so that counts as a failure as well.
    int code = -1;
    {
        // The inner scope destroys the document before its file is removed.
        PdfDocument doc(true);
        if (doc.LoadFile(plain.toUtf8().constData(), "") == 0)
            code = doc.SaveWithEncryption(path.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256, permissions,
                                          permissionPassword.toUtf8().constData(),
                                          openPassword.toUtf8().constData());
    }
    QFile::remove(plain);
    return code == 0;
}

// The dictionary names no colour space or bit depth: with JPXDecode the coded data carries both.
CodedImage GreyJpxImage()
{
    // One tile, one resolution, one layer; its only packet is empty.
    return {"/Filter /JPXDecode",
            QByteArray::fromHex("ff4f"
                                "ff51002900000000000800000008000000000000000000000008000000080000000000000000"
                                "0001070101"
                                "ff52000c000000010000040400" "01"
                                "ff5c00044040"
                                "ff90000a00000000000f0001"
                                "ff9300ffd9")};
}

// JBIG2 data does not describe its colours to a PDF reader, so the dictionary has to state one-bit
// grey.
CodedImage BlackJbig2Image()
{
    // The page's information segment, then an immediate generic region: one horizontal-mode run
    // of 8 black pixels, then seven rows the same as the row above.
    return {"/ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /JBIG2Decode",
            QByteArray::fromHex("0000000030000100000013" "00000008000000080000000000000000000000"
                                "0000000126000100000016" "0000000800000008000000000000000000"
                                "01" "26a2fffe")};
}

QByteArray ImagePageBytes(const CodedImage& image)
{
    // An image fills the unit square; the matrix scales that to 200 x 150 and moves it by (50,
    // 25), so it ends at (250, 175).
    const QByteArray content = "q 200 0 0 150 50 25 cm /Im Do Q";
    // The references inside the bodies rely on this order: catalog, tree, page, content, image.
    // Width and height are fixed, so the coded data must hold an 8 x 8 image.
    return AssemblePdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] "
                        "/Resources << /XObject << /Im 5 0 R >> >> /Contents 4 0 R >>",
                        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                            "\nendstream",
                        "<< /Type /XObject /Subtype /Image /Width 8 /Height 8 " + image.dictionary +
                            " /Length " + QByteArray::number(image.data.size()) + " >>\nstream\n" +
                            image.data + "\nendstream"});
}

} // namespace PdfFixtures
