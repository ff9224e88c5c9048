/*
 * Generates a PDF in memory and saves it in one step. Each page gets a content stream of boxes,
 * rules and text computed from the page size, so equal arguments give equal drawing operators. The
 * object bodies are collected in number order, and the references between them are computed from
 * that order, so an object inserted in the middle would shift those after it.
 */
#include "testpdf.h"

#include "pdffixtures.h"

#include <QByteArray>
#include <QSaveFile>
#include <QVector>

namespace {

QByteArray PageContent(int pageNo, const QSizeF& size)
{
    QByteArray content;
    const double w = size.width();
    const double h = size.height();
    for (int i = 0; i < 12; ++i) {
        const double x = 13.37 + i * (w - 40) / 12.0;
        // 7 and 12 share no factor, so the twelve boxes take twelve different heights: i = 1 gives
        // step 7, i = 2 gives 14 % 12 = 2.
        const double y = 21.11 + ((i * 7) % 12) * (h - 60) / 12.0;
        content += QByteArray::number(0.1 + 0.07 * i, 'f', 3) + " 0.4 " +
                   QByteArray::number(0.9 - 0.06 * i, 'f', 3) + " rg " + QByteArray::number(x, 'f', 3) + ' ' +
                   QByteArray::number(y, 'f', 3) + " 33.3 17.7 re f\n";
    }
    // Hairline rules at fractional positions. Only axis-aligned edges: a slanted edge cut at a tile
    // border is rasterised from another starting point and may differ in its anti-aliasing.
    content += "0.2 w 0 0 0 RG\n";
    for (int i = 0; i < 20; ++i) {
        const QByteArray x = QByteArray::number(i * w / 20.0 + 0.31, 'f', 3);
        const QByteArray y = QByteArray::number(i * h / 20.0 + 0.47, 'f', 3);
        content += x + " 0 m " + x + ' ' + QByteArray::number(h, 'f', 3) + " l S\n";
        content += "0 " + y + " m " + QByteArray::number(w, 'f', 3) + ' ' + y + " l S\n";
    }
    content += "BT /F1 11 Tf 0 0 0 rg\n";
    // A page 842 high gets 60 - 2 = 58 lines, the last at 842 - 30.25 - 57 * 14 = 13.75, still on
    // the page. Below a height of 42 there is no text.
    for (int line = 0; line < int(h / 14) - 2; ++line) {
        content += "1 0 0 1 " + QByteArray::number(36.5, 'f', 1) + ' ' +
                   QByteArray::number(h - 30.25 - line * 14, 'f', 2) + " Tm (Page " +
                   QByteArray::number(pageNo) + " line " + QByteArray::number(line) +
                   ": the quick brown fox jumps over the lazy dog 0123456789) Tj\n";
    }
    content += "ET\n";
    return content;
}

} // namespace

bool WriteTestPdf(const QString& path, int pageCount, const QSizeF& pageSize)
{
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its content per page.
    QList<QByteArray> objects;
    // Page p is object 4 + 2p and its content 5 + 2p, so the second page is 6 with content 7.
    QByteArray kids;
    for (int p = 0; p < pageCount; ++p)
        kids += QByteArray::number(4 + 2 * p) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>";
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int p = 0; p < pageCount; ++p) {
        const QByteArray content = PageContent(p + 1, pageSize);
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(pageSize.width()) +
                       ' ' + QByteArray::number(pageSize.height()) +
                       "] /Resources << /Font << /F1 3 0 R >> >> /Contents " + QByteArray::number(5 + 2 * p) +
                       " 0 R >>";
        objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                       "endstream";
    }
    const QByteArray pdf = PdfFixtures::AssemblePdf(objects);
    QSaveFile file(path);
    // The target is replaced only by the commit, so a failed or short write leaves an existing
    // file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
}
