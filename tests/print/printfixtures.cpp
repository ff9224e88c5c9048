/*
 * Writes small PDF files whose pages are flooded with known colours, and inspects PDF files by
 * running the poppler command-line tools. WriteColourDocument builds the PDF objects as text in a
 * fixed order for PdfFixtures::AssemblePdf; references are worked out from that order, so
 * inserting an object shifts those after it. The readers wait for their tool and report failure as
 * an empty string, zero or a null image.
 */
#include "printfixtures.h"

#include "pdffixtures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace PrintFixtures {

namespace {

// Format 'f' never gives an exponent, which PDF number syntax does not allow; 595 becomes 595.000.
QByteArray Num(double v)
{
    return QByteArray::number(v, 'f', 3);
}

} // namespace

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs past two minutes or exits with a nonzero code ends here.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The twelve base colours repeat, so only the first twelve are distinct: index 12 is red again.
QList<QColor> DistinctColours(int count)
{
    const QList<QColor> base = {Qt::red,
                                Qt::green,
                                Qt::blue,
                                Qt::yellow,
                                Qt::magenta,
                                Qt::cyan,
                                QColor(255, 128, 0),
                                QColor(128, 0, 255),
                                QColor(0, 128, 0),
                                QColor(128, 64, 0),
                                QColor(0, 0, 128),
                                QColor(128, 128, 128)};
    QList<QColor> colours;
    for (int i = 0; i < count; ++i)
        colours << base[i % base.size()];
    return colours;
}

bool WriteColourDocument(const QString& path, const ColourSpec& spec)
{
    const int pages = spec.colours.size();
    // Objects: 1 catalog, 2 page tree, 3 font, then per page: page, content; then the comment.
    QList<QByteArray> objects;
    QByteArray kids;
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(4 + 2 * i) + " 0 R ";
    // With 3 pages the page objects are 4, 6 and 8, their contents 5, 7 and 9, the comment 10 and
    // its appearance 11.
    const int commentObject = 4 + 2 * pages;
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    const double w = spec.pageSize.width();
    const double h = spec.pageSize.height();
    for (int i = 0; i < pages; ++i) {
        const QColor c = spec.colours[i];
        QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(w) + " " + Num(h) +
                          "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                          QByteArray::number(5 + 2 * i) + " 0 R";
        if (spec.rotate)
            page += " /Rotate " + QByteArray::number(spec.rotate);
        if (spec.comment && i == 0)
            page += " /Annots [" + QByteArray::number(commentObject) + " 0 R]";
        page += " >>";
        QByteArray content = Num(c.redF()) + " " + Num(c.greenF()) + " " + Num(c.blueF()) + " rg 0 0 " +
                             Num(w) + " " + Num(h) + " re f\n";
        // PDF's origin is the bottom-left corner, so the top quarter starts at 3/4 of the height:
        // on 595 x 842 the black box begins at y 631.5 and is 148.75 wide and 210.5 high.
        if (spec.corner)
            content += "0 g 0 " + Num(h * 3 / 4) + " " + Num(w / 4) + " " + Num(h / 4) + " re f\n";
        // Black is set again because without the corner the fill colour is still the page's own,
        // which would hide the text.
        if (spec.withText)
            content += "0 g BT /F1 24 Tf 72 " + Num(h - 60) + " Td (Korvan page " +
                       QByteArray::number(i + 1) + ") Tj ET\n";
        objects << page;
        objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                       "endstream";
    }
    if (spec.comment) {
        const QByteArray rect =
            Num(w / 2 - 50) + " " + Num(h / 2 - 50) + " " + Num(w / 2 + 50) + " " + Num(h / 2 + 50);
        // Flag value 4 is the Print bit; with 0 the comment is left out of a print.
        objects << "<< /Type /Annot /Subtype /Square /Rect [" + rect + "] /F " +
                       QByteArray::number(spec.commentPrintFlag ? 4 : 0) +
                       " /C [0 0 1] /IC [0 0 1] /AP << /N " + QByteArray::number(commentObject + 1) +
                       " 0 R >> >>";
        const QByteArray appearance = "0 0 1 rg 0 0 100 100 re f\n";
        objects << "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] /Length " +
                       QByteArray::number(appearance.size()) + " >>\nstream\n" + appearance + "endstream";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

int PdfPageCount(const QString& path)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString PdfPageText(const QString& path, int page)
{
    // Equal first and last pages select one page; the final dash sends its text to standard output
    // for RunTool.
    return RunTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                    path, QStringLiteral("-")});
}

QImage PdfPageImage(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
                   QStringLiteral("-png"), path, prefix});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QImage();
    // With -singlefile the tool adds no page number to the prefix. The image is loaded before dir
    // goes out of scope and deletes the file.
    return QImage(prefix + QStringLiteral(".png"));
}

// Limits are inclusive and alpha is ignored: at tolerance 40, 255 matches 215 but not 214.
bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace PrintFixtures
