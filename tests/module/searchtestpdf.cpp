/*
 * Writes a one-page PDF from a hand-made object list, for text whose characters and glyphs do not
 * match one to one. The font's ToUnicode map decides what the page's bytes read as, and
 * PdfFixtures::AssemblePdf joins the objects into a file.
 */
#include "searchtestpdf.h"

#include "pdffixtures.h"

#include <QSaveFile>
#include <QVector>

namespace SearchTestPdf {

namespace {

// Every byte the line uses is mapped, so no glyph falls back to the font's own encoding.
const char kCMap[] = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
                     "5 beginbfchar\n<20> <0020>\n<45> <D83DDE00>\n<58> <FB01>\n<64> <0064>\n<6E> <006E>\n"
                     "endbfchar\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";

QByteArray Stream(const QByteArray& data)
{
    return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

} // namespace

bool WriteLigatureDocument(const QString& path)
{
    // An object's number is its place in this list, counted from 1: page 3, content 4, font 5, map
    // 6. Inserting one shifts every reference after it.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        Stream("BT /F1 24 Tf 72 692 Td (Xnd EXnd) Tj ET"),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode 6 0 R >>",
        Stream(kCMap),
    };
    const QByteArray out = PdfFixtures::AssemblePdf(objects);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a write error, and commit() then returns
    // false.
    file.write(out);
    return file.commit();
}

} // namespace SearchTestPdf
