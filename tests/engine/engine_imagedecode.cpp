// The pixels of a DCT-encoded (JPEG) image, as the element editor takes them for copy, save and
// crop: every kind of JPEG a PDF holds decodes to the picture that was encoded, a crop holds the
// same pixels as the whole image at the same place, and images above the pixel limit are refused
// before anything is decoded.

#include "contentfixture.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

// How the fixture JPEG stores its samples.
enum class Coding
{
    YCbCr,          // the common kind: colours as luma and chroma, chroma at half resolution
    RgbNoTransform, // red, green and blue as they are, nothing in the JPEG saying so: /ColorTransform 0
    RgbAdobeMarker, // red, green and blue, said by the JPEG's own marker
    Grey,           // one component
    Progressive,    // YCbCr in several scans
};

// A picture with detail in both directions: gradients, a diagonal wave and blocks that do not sit
// on the JPEG's block grid, so that rows or columns out of place show.
QImage Pattern(int width, int height, bool grey)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int wave = int(40 * std::sin((x + 2 * y) / 9.0));
            const int block = ((x + 3) / 13 + (y + 5) / 11) % 2 ? 60 : 0;
            const int r = qBound(0, x * 200 / width + wave + block, 255);
            const int g = qBound(0, y * 220 / height - wave / 2 + 20, 255);
            const int b = qBound(0, 255 - (x + y) * 200 / (width + height) + block / 2, 255);
            image.setPixel(x, y, grey ? qRgb(r, r, r) : qRgb(r, g, b));
        }
    return image;
}

QByteArray EncodeJpeg(const QImage& source, Coding coding)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    switch (coding) {
    case Coding::RgbNoTransform:
        // Nothing in the JPEG tells RGB: no marker, and not the component ids R, G and B that
        // libjpeg would recognise.
        jpeg_set_colorspace(&info, JCS_RGB);
        info.write_Adobe_marker = FALSE;
        for (int c = 0; c < 3; ++c)
            info.comp_info[c].component_id = c + 1;
        break;
    case Coding::RgbAdobeMarker:
        jpeg_set_colorspace(&info, JCS_RGB);
        info.write_Adobe_marker = TRUE;
        break;
    case Coding::Grey:
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
        break;
    case Coding::Progressive:
        jpeg_simple_progression(&info);
        break;
    case Coding::YCbCr:
        break;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray out(reinterpret_cast<const char*>(data), int(size));
    jpeg_destroy_compress(&info);
    std::free(data);
    return out;
}

QByteArray Stream(const QByteArray& dictionary, const QByteArray& data)
{
    return "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
           "\nendstream";
}

// Where the fixture page shows its image: one point a pixel, the top-left corner at (kLeft, kTop)
// on the 600 x 800 page (view coordinates, y down).
constexpr int kLeft = 50, kTop = 100, kPageHeight = 800;

// A one-page document showing a DCT-encoded image of width x height pixels; extra goes into the
// image's dictionary, and a soft mask (one grey byte a pixel, uncompressed) is added when given.
QByteArray DocumentWithJpeg(const QByteArray& jpeg, int width, int height, const QByteArray& colourSpace,
                            const QByteArray& extra, const QByteArray& softMask = QByteArray())
{
    const QByteArray content = "q " + QByteArray::number(width) + " 0 0 " + QByteArray::number(height) + " " +
                               QByteArray::number(kLeft) + " " +
                               QByteArray::number(kPageHeight - kTop - height) + " cm /Im1 Do Q";
    QByteArray image = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(width) + " /Height " +
                       QByteArray::number(height) + " /ColorSpace " + colourSpace +
                       " /BitsPerComponent 8 /Filter /DCTDecode " + extra;
    if (!softMask.isEmpty())
        image += " /SMask 6 0 R";
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                              "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /Contents 4 0 R "
                              "/Resources << /XObject << /Im1 5 0 R >> >> >>",
                              Stream("", content), Stream(image, jpeg)};
    if (!softMask.isEmpty())
        objects << Stream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(width) + " /Height " +
                              QByteArray::number(height) + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                          softMask);
    return PdfFixtures::AssemblePdf(objects);
}

// The largest difference of one colour channel between a and b over the same pixels, and the
// mean difference; -1 when their sizes differ.
struct Difference
{
    int largest = -1;
    double mean = 0;
};

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size())
        return d;
    d.largest = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int delta : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                d.largest = std::max(d.largest, std::abs(delta));
                sum += std::abs(delta);
            }
        }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

// A file name for a test case: its tag, letters and digits only.
QString FileName(const char* tag, const char* prefix = "")
{
    QString name = QString::fromLatin1(prefix);
    for (const QChar c : QString::fromLatin1(tag))
        if (c.isLetterOrNumber())
            name += c;
    return name + QStringLiteral(".pdf");
}

QString Describe(const Difference& d)
{
    return QStringLiteral("largest difference %1, mean %2").arg(d.largest).arg(d.mean);
}

} // namespace

Q_DECLARE_METATYPE(Coding)

class EngineImageDecodeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(PDFCORE_Init(nullptr) == 1);
    }

    void jpegDecodesToThePictureEncoded_data();
    void jpegDecodesToThePictureEncoded();
    void cropHoldsThePixelsOfTheWholeImage_data();
    void cropHoldsThePixelsOfTheWholeImage();
    void imagesAboveThePixelLimitAreRefused();

private:
    // Opens the document of bytes (written under name) and finds its image.
    std::unique_ptr<PdfDocument> Open(const QByteArray& bytes, const QString& name, int32_t* id);

    QTemporaryDir m_dir;
};

std::unique_ptr<PdfDocument> EngineImageDecodeTest::Open(const QByteArray& bytes, const QString& name,
                                                         int32_t* id)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    file.close();
    auto doc = std::make_unique<PdfDocument>(true);
    if (doc->LoadFile(QFile::encodeName(path).constData(), "") != 0)
        return nullptr;
    PDFCORE_PAGE_ELEMENT element{};
    if (!doc->GetPageElementAtPos(0, PDFCORE_POINT{kLeft + 5, kTop + 5}, &element) ||
        element.kind != PDFCORE_ELEMENT_IMAGE)
        return nullptr;
    *id = element.index;
    return doc;
}

void EngineImageDecodeTest::jpegDecodesToThePictureEncoded_data()
{
    QTest::addColumn<Coding>("coding");
    QTest::addColumn<QByteArray>("colourSpace");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<bool>("softMask");

    QTest::newRow("YCbCr") << Coding::YCbCr << QByteArray("/DeviceRGB") << QByteArray() << false;
    QTest::newRow("YCbCr, progressive")
        << Coding::Progressive << QByteArray("/DeviceRGB") << QByteArray() << false;
    QTest::newRow("RGB samples, /ColorTransform 0")
        << Coding::RgbNoTransform << QByteArray("/DeviceRGB")
        << QByteArray("/DecodeParms << /ColorTransform 0 >>") << false;
    QTest::newRow("RGB samples, the marker decides over /ColorTransform 1")
        << Coding::RgbAdobeMarker << QByteArray("/DeviceRGB")
        << QByteArray("/DecodeParms << /ColorTransform 1 >>") << false;
    QTest::newRow("grey") << Coding::Grey << QByteArray("/DeviceGray") << QByteArray() << false;
    QTest::newRow("YCbCr under a soft mask")
        << Coding::YCbCr << QByteArray("/DeviceRGB") << QByteArray() << true;
    QTest::newRow("YCbCr, calibrated RGB")
        << Coding::YCbCr << QByteArray("[/CalRGB << /WhitePoint [0.9505 1 1.089] >>]") << QByteArray()
        << false;
}

void EngineImageDecodeTest::jpegDecodesToThePictureEncoded()
{
    QFETCH(Coding, coding);
    QFETCH(QByteArray, colourSpace);
    QFETCH(QByteArray, extra);
    QFETCH(bool, softMask);
    // Sizes off the JPEG's 16-pixel grid, so that partial blocks at the edges are decoded too.
    const int width = 203, height = 157;
    const QImage picture = Pattern(width, height, coding == Coding::Grey);
    QByteArray mask;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask += char((x * 7 + y * 3) % 256);
    const QByteArray jpeg = EncodeJpeg(picture, coding);
    int32_t id = 0;
    auto doc = Open(DocumentWithJpeg(jpeg, width, height, colourSpace, extra, softMask ? mask : QByteArray()),
                    FileName(QTest::currentDataTag()), &id);
    QVERIFY(doc);
    const QImage decoded = ContentFixture::BitmapImage(doc->GetImageBitmap(0, &id).get());
    QCOMPARE(decoded.size(), picture.size());
    // JPEG loses a little at quality 95 (most where chroma is halved); a wrong colour transform, a
    // row or column out of place or a missing part of the picture differs by far more.
    const Difference d = Compare(decoded, picture.convertToFormat(QImage::Format_RGBA8888));
    QVERIFY2(d.largest <= 48 && d.mean < 5.0, qPrintable(Describe(d)));
    if (coding != Coding::RgbNoTransform) {
        // Where the JPEG itself says how it is coded, Qt's own reader decodes it to the same samples.
        const Difference qt =
            Compare(decoded, QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGBA8888));
        QVERIFY2(qt.largest <= 2, qPrintable(Describe(qt)));
    }
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 5) {
            const int alpha = softMask ? uchar(mask[y * width + x]) : 255;
            QVERIFY2(qAlpha(decoded.pixel(x, y)) == alpha,
                     qPrintable(QStringLiteral("alpha at %1, %2").arg(x).arg(y)));
        }
}

void EngineImageDecodeTest::cropHoldsThePixelsOfTheWholeImage_data()
{
    QTest::addColumn<Coding>("coding");
    QTest::addColumn<QRect>("keep"); // image pixels

    // Left and top edges off the block grid, so that decoding starts inside a block.
    QTest::newRow("middle") << Coding::YCbCr << QRect(37, 21, 101, 67);
    QTest::newRow("right edge") << Coding::YCbCr << QRect(150, 3, 53, 120);
    QTest::newRow("bottom rows") << Coding::YCbCr << QRect(0, 131, 203, 26);
    QTest::newRow("middle, progressive") << Coding::Progressive << QRect(37, 21, 101, 67);
    QTest::newRow("middle, grey") << Coding::Grey << QRect(37, 21, 101, 67);
}

void EngineImageDecodeTest::cropHoldsThePixelsOfTheWholeImage()
{
    QFETCH(Coding, coding);
    QFETCH(QRect, keep);
    const int width = 203, height = 157;
    int32_t id = 0;
    auto doc =
        Open(DocumentWithJpeg(EncodeJpeg(Pattern(width, height, coding == Coding::Grey), coding), width,
                              height, coding == Coding::Grey ? "/DeviceGray" : "/DeviceRGB", QByteArray()),
             FileName(QTest::currentDataTag(), "crop-"), &id);
    QVERIFY(doc);
    const QImage whole = ContentFixture::BitmapImage(doc->GetImageBitmap(0, &id).get());
    QCOMPARE(whole.size(), QSize(width, height));
    const PDFCORE_RECT crop{float(kLeft + keep.left()), float(kTop + keep.top()),
                            float(kLeft + keep.left() + keep.width()),
                            float(kTop + keep.top() + keep.height())};
    QVERIFY(doc->CropImage(0, &id, crop));
    const QImage part = ContentFixture::BitmapImage(doc->GetImageBitmap(0, &id).get());
    QCOMPARE(part.size(), keep.size());
    const Difference d = Compare(part, whole.copy(keep));
    QVERIFY2(d.largest == 0, qPrintable(Describe(d)));
}

void EngineImageDecodeTest::imagesAboveThePixelLimitAreRefused()
{
    // The dictionary claims far more pixels than the limit; the data is a small JPEG, which must
    // not even be looked at.
    const QByteArray jpeg = EncodeJpeg(Pattern(16, 16, false), Coding::YCbCr);
    const int width = 12000, height = 9000; // 108 million pixels
    const QByteArray content = "q 500 0 0 375 " + QByteArray::number(kLeft) + " 300 cm /Im1 Do Q";
    const QByteArray bytes = PdfFixtures::AssemblePdf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /Contents 4 0 R "
         "/Resources << /XObject << /Im1 5 0 R >> >> >>",
         Stream("", content),
         Stream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(width) + " /Height " +
                    QByteArray::number(height) +
                    " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode",
                jpeg)});
    const QString path = m_dir.filePath(QStringLiteral("over-the-limit.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    int error = 0;
    const std::unique_ptr<PDFCORE_DOCUMENT, void (*)(PDFCORE_DOCUMENT*)> doc(
        PDFCORE_LoadFile(QFile::encodeName(path).constData(), "", &error), PDFCORE_CloseDoc);
    QVERIFY(doc);
    const PDFCORE_POINT inside{kLeft + 100, 300};
    PDFCORE_PAGE_ELEMENT element{};
    QVERIFY(PDFCORE_GetPageElementAtPos(doc.get(), 0, &inside, &element));
    QCOMPARE(int(element.kind), int(PDFCORE_ELEMENT_IMAGE));
    const int32_t id = element.index;
    QVERIFY(!PDFCORE_GetImageBitmap(doc.get(), 0, &id));
    PDFCORE_RECT rect{};
    QVERIFY(PDFCORE_GetImageRect(doc.get(), 0, &id, &rect));
    // Keeping nearly all of it is still above the limit: refused with its own code, nothing changes.
    const PDFCORE_RECT most{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    QCOMPARE(PDFCORE_CropImage(doc.get(), 0, &id, &most), int(PDFCORE_ERROR_IMAGE_TOO_LARGE));
    QVERIFY(!PDFCORE_CanUndo(doc.get()));
    // A part within the limit is decoded (and, the data being far too small, refused as damaged,
    // never as too large).
    const PDFCORE_RECT corner{rect.left, rect.top, rect.left + 20, rect.top + 20};
    QVERIFY(PDFCORE_CropImage(doc.get(), 0, &id, &corner) != int(PDFCORE_ERROR_IMAGE_TOO_LARGE));
}

KVTEST_MAIN(EngineImageDecodeTest)
#include "engine_imagedecode.moc"
