// The engine fills MuPDF's antialiased glyphs from outlines it keeps per face. The pages must be
// MuPDF's own, pixel for pixel: each page drawn at a thumbnail's scale, then at the view's and at
// another (so that the later scales take every glyph from an outline kept at the first), upright
// and turned, is compared with the same pages of a document of its own drawn by MuPDF alone. The
// fixture holds small text at fractional places (every subpixel position), turned and slanted
// text, glyphs too large for subpixel positions, and a substitute font stretched to the file's
// widths (which MuPDF still draws); the real manuals bring embedded Type 1 fonts and music.

#include "kvtest.h"
#include "pdfcore_glyphoutlines.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

QByteArray FixtureContent()
{
    QByteArray content;
    // Small text whose lines start at fractions of a point, so that its glyphs fall on every
    // subpixel position at each scale.
    for (int line = 0; line < 12; ++line) {
        const double x = 10 + line * 0.13;
        const double y = 285 - line * 7.37;
        content += "BT /F1 " + QByteArray::number(5 + line * 0.5) + " Tf " + QByteArray::number(x) + " " +
                   QByteArray::number(y) + " Td (Small type 0123456789 at odd places, line " +
                   QByteArray::number(line) + ") Tj ET\n";
    }
    content += "BT /F2 11 Tf 0.866 0.5 -0.5 0.866 60 40 Tm (Turned by its matrix) Tj ET\n";
    content += "BT /F3 9 Tf 1 0 0.35 1 150 60 Tm (Slanted by its matrix) Tj ET\n";
    content += "BT /F2 64 Tf 150 110 Td (Ag) Tj ET\n";
    content += "BT /F4 10 Tf 20 15 Td (A substitute, stretched) Tj ET\n";
    return content;
}

// A substitute font (TrueType, not embedded) with widths of its own, which MuPDF stretches to.
QByteArray StretchedFont()
{
    QByteArray widths;
    for (int code = 32; code <= 126; ++code)
        widths += QByteArray::number(400 + (code * 37) % 300) + " ";
    return "<< /Type /Font /Subtype /TrueType /BaseFont /Arial /FirstChar 32 /LastChar 126 /Widths [" +
           widths + "] /Encoding /WinAnsiEncoding >>";
}

QByteArray FixtureBytes()
{
    const QByteArray content = FixtureContent();
    return PdfFixtures::AssemblePdf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 4 0 R "
         "/Resources << /Font << /F1 5 0 R /F2 6 0 R /F3 7 0 R /F4 8 0 R >> >> >>",
         "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
         "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >>",
         "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>", StretchedFont()});
}

// The pages drawn at each scale in turn by a document of their own, its glyphs from kept outlines
// or all MuPDF's.
QList<QImage> Draw(const QString& path, const QList<int>& pages, const QList<float>& scales, int rotation,
                   bool kept)
{
    pdfcore::SetGlyphOutlinesKept(kept);
    QList<QImage> images;
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0)
        return images;
    for (float scale : scales) {
        for (int page : pages) {
            const PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, 4, scale, rotation, nullptr, 0, nullptr);
            if (!bitmap)
                return images;
            images << QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                             PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                             QImage::Format_RGBX8888)
                          .copy();
        }
    }
    pdfcore::SetGlyphOutlinesKept(true);
    return images;
}

// The count of differing pixels and the largest difference of a channel, for the failure message.
QString Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    int pixels = 0;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d =
                qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))), qAbs(qBlue(p) - qBlue(q)));
            pixels += d > 0;
            largest = qMax(largest, d);
        }
    }
    return QStringLiteral("%1 pixels differ, by up to %2").arg(pixels).arg(largest);
}

// Whether any pixel is darker than white: a page compared must show something.
bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 255)
                return true;
    return false;
}

} // namespace

class EngineGlyphOutlinesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_fixture;

private slots:
    void initTestCase()
    {
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        m_fixture = m_dir.filePath("glyphs.pdf");
        QFile file(m_fixture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(FixtureBytes()) > 0);
    }

    void cleanup() { pdfcore::SetGlyphOutlinesKept(true); }

    void pagesAreMupdfsOwn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QList<float>>("scales");
        QTest::addColumn<int>("rotation");
        const QList<float> thumbnailThenView{0.228f, 1.3333f, 0.61f};
        QTest::newRow("fixture") << QString() << QList<int>{0} << QList<float>{0.228f, 1.3333f, 2.9f, 0.61f}
                                 << 0;
        QTest::newRow("fixture, a quarter turn") << QString() << QList<int>{0} << thumbnailThenView << 90;
        QTest::newRow("cplusplus.pdf") << QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf")
                                       << QList<int>{0, 2, 3, 9} << thumbnailThenView << 0;
        QTest::newRow("notation.pdf")
            << QStringLiteral("/usr/share/doc/lilypond/html/Documentation/notation.pdf") << QList<int>{0, 20}
            << thumbnailThenView << 0;
    }

    void pagesAreMupdfsOwn()
    {
        QFETCH(QString, path);
        QFETCH(QList<int>, pages);
        QFETCH(QList<float>, scales);
        QFETCH(int, rotation);
        if (path.isEmpty())
            path = m_fixture;
        if (!QFile::exists(path))
            QSKIP("the file is not installed");
        const QList<QImage> mupdf = Draw(path, pages, scales, rotation, false);
        const QList<QImage> kept = Draw(path, pages, scales, rotation, true);
        QCOMPARE(mupdf.size(), pages.size() * scales.size());
        QCOMPARE(kept.size(), mupdf.size());
        for (int i = 0; i < mupdf.size(); ++i) {
            const QString where = QStringLiteral("page %1 at scale %2: ")
                                      .arg(pages[i % pages.size()] + 1)
                                      .arg(double(scales[i / pages.size()]));
            QVERIFY2(HasInk(mupdf[i]), qPrintable(where + QStringLiteral("blank")));
            QVERIFY2(kept[i] == mupdf[i], qPrintable(where + Difference(kept[i], mupdf[i])));
        }
    }
};

KVTEST_MAIN(EngineGlyphOutlinesTest)
#include "engine_glyphoutlines.moc"
