/*
 * Builds small PDF files for tests and answers what a page shows. The two writers put PDF objects
 * together as byte strings in a fixed order and let PdfFixtures::AssemblePdf make the file. The
 * page helpers ask the engine for a bitmap or for page text and copy the result into QImage or
 * Glyph values, so callers hold nothing of the engine's. The comparers work on those copies and
 * answer with an empty string for agreement. The last two functions run outside programs and
 * answer with an empty string on failure.
 */
#include "contentfixture.h"

#include "pdffixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace ContentFixture {

namespace {

// /Length is taken from the data itself, so binary data with zero bytes is counted in full. The
// line break before endstream is not part of that length.
QByteArray Stream(const QByteArray& dict, const QByteArray& data)
{
    return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
           "\nendstream";
}

// x and y are the PDF's own coordinates, with y growing upwards. The text goes between the
// parentheses as it is, so it must hold no backslash or unbalanced parenthesis.
QByteArray Text(const char* text, int x, int y)
{
    return QByteArray("BT /F1 14 Tf ") + QByteArray::number(x) + " " + QByteArray::number(y) + " Td (" +
           text + ") Tj ET\n";
}

} // namespace

// Derived from "200 0 0 100 72 500 cm" on a page 792 high: the image spans y 500 to 600 from the
// bottom, so 792 - 600 = 192 to 792 - 500 = 292 from the top.
QRectF PlainImageRect()
{
    return QRectF(QPointF(72, 192), QPointF(272, 292));
}

// From "100 0 0 100 250 520 cm": 792 - 620 = 172 down to 792 - 520 = 272. It covers x 250 to 272
// of the first image.
QRectF InlineImageRect()
{
    return QRectF(QPointF(250, 172), QPointF(350, 272));
}

bool WriteImageDocument(const QString& path)
{
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    // The same goes for the single pixel of the inline image below.
    const QByteArray pixels("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\x00", 12);
    // Plain page: Im1, the inline image partly over it, Im1 again turned by 45 degrees and scaled.
    const QByteArray plain = Text("Images on a plain page", 72, 740) + "q 200 0 0 100 72 500 cm /Im1 Do Q\n" +
                             "q 100 0 0 100 250 520 cm BI /W 1 /H 1 /CS /RGB /BPC 8 ID " +
                             QByteArray("\xff\x00\xff", 3) + " EI Q\n" +
                             "q 0.7071 0.7071 -0.7071 0.7071 420 250 cm 120 0 0 60 0 0 cm /Im1 Do Q\n" +
                             Text("Text below the images", 72, 120);
    const QByteArray rotated = Text("Turned page", 72, 700) + "q 200 0 0 100 100 300 cm /Im1 Do Q\n";
    // This page's MediaBox starts at (100, 200), so the image at (200, 400) shows 100 points from
    // the left edge and 200 above the bottom one.
    const QByteArray offset = Text("Offset page", 172, 900) + "q 150 0 0 150 200 400 cm /Im1 Do Q\n";
    QList<QByteArray> objects;
    // An object's number is its place in this list, starting at 1: the picture is 7, the font 8,
    // the contents 9 to 11. Inserting an object shifts the later ones, and the "n 0 R" references
    // must follow. The pages inherit /Resources and /MediaBox from object 2; the third sets its
    // own MediaBox.
    objects
        << "<< /Type /Catalog /Pages 2 0 R >>"
        << "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /Resources 6 0 R /MediaBox [0 0 612 792] >>"
        << "<< /Type /Page /Parent 2 0 R /Contents 9 0 R >>"
        << "<< /Type /Page /Parent 2 0 R /Rotate 90 /Contents 10 0 R >>"
        << "<< /Type /Page /Parent 2 0 R /MediaBox [100 200 712 992] /Contents 11 0 R >>"
        << "<< /XObject << /Im1 7 0 R >> /Font << /F1 8 0 R >> >>"
        << Stream(
               "/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB /BitsPerComponent 8",
               pixels)
        << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
        << Stream("", plain) << Stream("", rotated) << Stream("", offset);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

QRectF MiddleBlockArea()
{
    // The block's baseline is at y 500, which is 792 - 500 = 292 from the top; the area reaches 12
    // points above it and 10 below.
    return QRectF(QPointF(70, 280), QPointF(260, 302));
}

bool WriteTextDocument(const QString& path)
{
    // Td moves relative to the start of the current line, so "second line" sits at (72, 682). BT
    // resets the position, which makes the coordinates of the other blocks absolute.
    const QByteArray text = "BT /F1 14 Tf 72 700 Td (Alpha beta gamma) Tj 0 -18 Td (second line) Tj ET\n"
                            "BT /F1 14 Tf 72 500 Td (Middle block here) Tj ET\n"
                            "BT /F1 14 Tf 350 200 Td (Right side) Tj ET\n";
    const QByteArray turned = "BT /F1 14 Tf 100 300 Td (Turned text) Tj ET\n";
    // The form is shifted by (50, 50), so its text, placed at (100, 500) inside the form, shows at
    // (150, 550) on the page.
    const QByteArray form = "q 1 0 0 1 50 50 cm /Fm1 Do Q\n";
    const QByteArray formBody = "BT /F1 14 Tf 100 500 Td (Form text) Tj ET\n";
    QList<QByteArray> objects;
    objects
        << "<< /Type /Catalog /Pages 2 0 R >>"
        << "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /Resources 6 0 R /MediaBox [0 0 612 792] >>"
        << "<< /Type /Page /Parent 2 0 R /Contents 8 0 R >>"
        << "<< /Type /Page /Parent 2 0 R /Rotate 90 /Contents 9 0 R >>"
        << "<< /Type /Page /Parent 2 0 R /Contents 10 0 R >>"
        << "<< /Font << /F1 7 0 R >> /XObject << /Fm1 11 0 R >> >>"
        << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
        << Stream("", text) << Stream("", turned) << Stream("", form)
        << Stream("/Type /XObject /Subtype /Form /BBox [0 0 612 792] /Resources 6 0 R", formBody);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

QString PageString(PdfDocument& doc, int page)
{
    QString out;
    for (const Glyph& g : Glyphs(doc, page))
        out += g.text;
    return out;
}

QImage QuadrantImage(QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight)
{
    QImage image(2, 2, QImage::Format_RGBA8888);
    image.setPixel(0, 0, topLeft);
    image.setPixel(1, 0, topRight);
    image.setPixel(0, 1, bottomLeft);
    image.setPixel(1, 1, bottomRight);
    return image;
}

QImage Render(PdfDocument& doc, int page)
{
    // The bitmap's owner lives to the end of this statement, long enough for BitmapImage to copy
    // the pixels.
    return BitmapImage(doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr).get());
}

QImage BitmapImage(PDFCORE_BITMAP* bitmap)
{
    if (!bitmap)
        return {};
    const int w = PDFCORE_GetBitmapWidth(bitmap), h = PDFCORE_GetBitmapHeight(bitmap);
    const uchar* data = PDFCORE_GetBitmapData(bitmap);
    if (!data || w <= 0 || h <= 0)
        return {};
    // This QImage constructor wraps the engine's buffer without copying it, so copy() is needed
    // for the image to outlive the bitmap. The bitmap must be in RGBA order, as Render asks for.
    return QImage(data, w, h, PDFCORE_GetBitmapStride(bitmap), QImage::Format_RGBA8888).copy();
}

QString DiffOutside(const QImage& a, const QImage& b, const QVector<QRectF>& areas, int grow)
{
    // Two null images have equal sizes, so isNull is tested too; otherwise two failed renders
    // would pass as equal.
    if (a.size() != b.size() || a.isNull())
        return QStringLiteral("renders of different sizes");
    QVector<QRect> skip;
    // Points are used as pixels here, which holds for renders at scale 1. With grow 2, an area
    // from x 72 to 272 skips the pixels 70 to 273, which takes in blended edges.
    for (const QRectF& r : areas)
        skip << r.toAlignedRect().adjusted(-grow, -grow, grow, grow);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool inside = false;
            for (const QRect& r : skip)
                inside = inside || r.contains(x, y);
            if (!inside && a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y);
        }
    return {};
}

QRgb QuarterColour(const QImage& render, const QRectF& rect, int quarter)
{
    // The low bit picks the column and the high bit the row: quarter 1 of (72, 192) - (272, 292)
    // is sampled at (222, 217).
    const double fx = quarter % 2 ? 0.75 : 0.25, fy = quarter / 2 ? 0.75 : 0.25;
    return render.pixel(int(rect.left() + rect.width() * fx), int(rect.top() + rect.height() * fy));
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

int32_t ImageAt(PdfDocument& doc, int page, QPointF point)
{
    PDFCORE_PAGE_ELEMENT element{};
    // An element of another kind found at the point counts as no image.
    if (!doc.GetPageElementAtPos(page, PDFCORE_POINT{float(point.x()), float(point.y())}, &element) ||
        element.kind != PDFCORE_ELEMENT_IMAGE)
        return 0;
    return element.index;
}

QVector<QVector<Glyph>> GlyphLines(PdfDocument& doc, int page)
{
    QVector<QVector<Glyph>> out;
    PdfPageTextPtr text = doc.CreatePageText(page);
    if (!text)
        return out;
    const int lines = PDFCORE_GetPageTextLineCount(text.get());
    for (int line = 0; line < lines; ++line) {
        QVector<Glyph> glyphs;
        const int n = PDFCORE_GetPageTextLineGlyphCount(text.get(), line);
        for (int i = 0; i < n; ++i) {
            PDFCORE_TEXT_GLYPH g{};
            if (!PDFCORE_GetPageTextGlyph(text.get(), line, i, &g))
                continue;
            Glyph glyph;
            // A glyph can stand for several code points, as a ligature does; entries that are zero
            // or negative add nothing.
            for (int c : g.codes)
                if (c > 0)
                    glyph.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            glyph.box = QRectF(QPointF(g.left, g.top), QPointF(g.right, g.bottom));
            glyphs << glyph;
        }
        // A line without glyphs is kept as well, so indexes into the result match the engine's
        // line numbers.
        out << glyphs;
    }
    return out;
}

QVector<Glyph> Glyphs(PdfDocument& doc, int page)
{
    QVector<Glyph> out;
    for (const QVector<Glyph>& line : GlyphLines(doc, page))
        out << line;
    return out;
}

QString DiffGlyphs(const QVector<Glyph>& a, const QVector<Glyph>& b, double tolerance,
                   const QVector<QRectF>& ignore)
{
    // Both lists are filtered before they are paired, so glyphs added or removed inside an ignored
    // area do not shift the rest. A glyph that overlaps an area with its centre outside is still
    // compared.
    auto keep = [&ignore](const QVector<Glyph>& all) {
        QVector<Glyph> kept;
        for (const Glyph& g : all) {
            bool inside = false;
            for (const QRectF& r : ignore)
                inside = inside || r.contains(g.box.center());
            if (!inside)
                kept << g;
        }
        return kept;
    };
    const QVector<Glyph> ka = keep(a), kb = keep(b);
    if (ka.size() != kb.size())
        return QStringLiteral("%1 glyphs against %2").arg(ka.size()).arg(kb.size());
    // Glyphs are paired by position in the list, so the same glyphs extracted in another order
    // count as a difference.
    for (int i = 0; i < ka.size(); ++i) {
        const QRectF& p = ka[i].box;
        const QRectF& q = kb[i].box;
        if (ka[i].text != kb[i].text || std::abs(p.left() - q.left()) > tolerance ||
            std::abs(p.top() - q.top()) > tolerance || std::abs(p.right() - q.right()) > tolerance ||
            std::abs(p.bottom() - q.bottom()) > tolerance)
            return QStringLiteral("glyph %1 '%2' at (%3, %4) became '%5' at (%6, %7)")
                .arg(i)
                .arg(ka[i].text)
                .arg(p.left())
                .arg(p.top())
                .arg(kb[i].text)
                .arg(q.left())
                .arg(q.top());
    }
    return {};
}

bool FindWord(const QVector<QVector<Glyph>>& lines, const QString& word, int* line, int* first, int skip)
{
    for (int l = 0; l < lines.size(); ++l) {
        // One character per glyph keeps a position in this string equal to a glyph index. A glyph
        // without text becomes "?", and one with several characters gives its first.
        QString text;
        for (const Glyph& g : lines[l])
            text += g.text.isEmpty() ? QStringLiteral("?") : g.text.left(1);
        int at = text.indexOf(word);
        // skip counts down across lines. With skip 1 and one hit on this line, the search ends at
        // -1 and skip at 0, so the first hit on a later line is taken.
        for (; at >= 0 && skip > 0; --skip)
            at = text.indexOf(word, at + 1);
        if (at >= 0) {
            *line = l;
            *first = at;
            return true;
        }
    }
    return false;
}

QString ToolOutput(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    // A program that cannot start makes waitForFinished fail just as one running past two minutes
    // does.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString OfficePdf(const QString& dir, const QString& name, const QByteArray& document, const QString& suffix)
{
    const QDir folder(dir);
    const QString source = folder.filePath(name + suffix);
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) <= 0)
        return QString();
    // Closed before the office starts, so that the whole document is on disk when it reads the
    // file.
    file.close();
    // A profile of its own: a profile in use by another run makes the suite wait or fail.
    QProcess office;
    office.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") +
                                                 folder.filePath(QStringLiteral("profile")),
                                             QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                             QStringLiteral("pdf"), QStringLiteral("--outdir"), dir, source});
    if (!office.waitForFinished(180000) || office.exitCode() != 0)
        return QString();
    const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
    return QFile::exists(pdf) ? pdf : QString();
}

} // namespace ContentFixture
