/*
 * Builds PNG files in memory, hands the same bytes to Qt's reader and to PngReaderPlugin's
 * handler, and demands the same outcome from both, refusal included. The helpers at the top encode
 * pictures with Qt or with libpng, patch or damage the bytes, and wrap the two ways of reading.
 * Each _data function turns those helpers into named rows, and the slot of the same name without
 * _data runs once per row. Qt's result is the reference, so no expected pixels are stored, and a
 * file Qt refuses passes when the plug-in refuses it too. The slots share no state: every read
 * opens its own QBuffer at position 0.
 */
#include "kvtest.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <pngreaderplugin.h>

#include <memory>

#include <png.h>
#include <zlib.h>

// The program's PNG reader against Qt's own: this suite does not import the program's plug-in, so
// a QImageReader here reads with Qt's PNG reader.
namespace {

// An empty array stands for a failed write; readsAsQtReads checks for it first, so a failed
// encoding cannot pass as a file that both readers refuse.
QByteArray EncodeWithQt(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image) ? data : QByteArray();
}

// A picture with something in every channel: a gradient, a translucent corner, a text and a resolution.
QImage Picture(QImage::Format format)
{
    // Painted as ARGB32 whatever the target format, so setPixel takes full colours; the conversion
    // at the end reduces them. Pixel (3, 2) is red 33, green 30, blue 6 with alpha 90, while (5,
    // 2) is opaque.
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, x < 5 && y < 4 ? 90 : 255));
    }
    image.setText(QStringLiteral("Title"), QStringLiteral("caf\u00e9 picture"));
    // The two resolutions differ so that a reader which swapped the axes would be noticed.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    return image.convertToFormat(format);
}

// A picture encoded by libpng with one row filter throughout, its image data in chunks of at most
// chunkSize bytes, and a text after the image data when asked.
QByteArray EncodeWithLibpng(const QImage& picture, int filter, size_t chunkSize, bool textAfterData)
{
    const bool alpha = picture.hasAlphaChannel();
    // Both formats store their bytes in the order libpng expects for 8-bit samples, R, G, B and
    // then A, so scan lines can be passed on without a transform. The choice follows the picture's
    // format, not its pixels: an RGB32 picture gives a file without alpha.
    const QImage rows = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray data;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a non-zero result. Both structs are then
    // freed and the empty array tells the caller that encoding failed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return QByteArray();
    }
    png_set_write_fn(
        png, &data,
        [](png_structp p, png_bytep bytes, png_size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(bytes), int(length));
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The filter has to be chosen before the first row is written: up, average and Paeth need the
    // previous row, which libpng keeps only if it knows of them from the start.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    // libpng writes one IDAT chunk each time this buffer fills. An RGBA Picture is 17 rows of 1 +
    // 23 * 4 bytes, 1581 before compression, so 8192 gives a single chunk and 40 gives many.
    png_set_compression_buffer_size(png, chunkSize);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    // Text set after png_write_info is still unwritten when png_write_end runs, which puts it
    // between the last IDAT and IEND.
    if (textAfterData) {
        png_text text{};
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = const_cast<char*>("Comment");
        text.text = const_cast<char*>("written after the image");
        png_set_text(png, info, &text, 1);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return data;
}

// The file with its first image data chunk damaged: a byte of its check sum, or a byte of the
// compressed stream with the check sum made right again, so that only the stream is wrong.
enum class Damage
{
    CheckSum,
    Stream
};

QByteArray DamageImageData(QByteArray data, Damage damage)
{
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte check sum, so the chunk
    // starts 4 bytes before its type. In a file from EncodeWithLibpng the header ends at 33: the
    // length is there, the data starts at 41 and the check sum lies at 41 + length.
    const int chunk = data.indexOf("IDAT") - 4;
    const auto length =
        int(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + chunk)));
    const int crcAt = chunk + 8 + length;
    if (damage == Damage::CheckSum) {
        data[crcAt] = char(data[crcAt] ^ 0x21);
        return data;
    }
    // The middle of the data lies past the two-byte zlib header, so the damage hits the deflate
    // stream itself.
    const int byte = chunk + 8 + length / 2;
    data[byte] = char(data[byte] ^ 0x21);
    // The write above has already detached the array from the caller's copy, so data.data() below
    // does not move the bytes and this pointer stays valid.
    const auto* type = reinterpret_cast<const uchar*>(data.constData() + chunk + 4);
    qToBigEndian(quint32(crc32(0, type, uInt(4 + length))), reinterpret_cast<uchar*>(data.data() + crcAt));
    return data;
}

// Small values in every channel: rows where the Paeth predictor's three guesses tie often.
QImage Noise(QImage::Format format)
{
    QImage image(31, 13, QImage::Format_ARGB32);
    quint32 state = 12345;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same picture on
            // every run. The first step gives v = 54236, hence red 0, green 3, blue 61 and alpha
            // 201. Red and green stay within 0 to 3 and alpha within 200 to 203, while blue uses
            // the full range.
            state = state * 1103515245u + 12345u;
            const int v = int(state >> 16);
            image.setPixel(x, y, qRgba(v & 3, (v >> 2) & 3, (v >> 4) & 255, 200 + ((v >> 12) & 3)));
        }
    }
    return image.convertToFormat(format);
}

// A chunk of the given type and data with its length and check sum, or with a wrong check sum.
QByteArray Chunk(const QByteArray& type, const QByteArray& data, bool rightCheckSum = true)
{
    // The length counts the data alone, while the check sum covers type and data. Chunk("teXt",
    // "note") is therefore 16 bytes long, with 4 as its length and a sum over 8 bytes.
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), reinterpret_cast<uchar*>(chunk.data()));
    chunk += type + data;
    const quint32 sum = quint32(crc32(0, reinterpret_cast<const uchar*>(chunk.constData() + 4), uInt(4 + data.size())));
    QByteArray tail(4, '\0');
    qToBigEndian(rightCheckSum ? sum : sum ^ 1u, reinterpret_cast<uchar*>(tail.data()));
    return chunk + tail;
}

// The file with its header's byte at offset (from the header's data) set, the check sum made right.
QByteArray WithHeaderByte(QByteArray data, int offset, char value)
{
    // The header's data starts at 16, after the 8-byte signature, the length and the type. Offsets
    // 0 to 3 hold the width, 4 to 7 the height, 8 the bit depth, 9 the colour type, 11 the filter
    // method and 12 the interlacing. The check sum covers the type and 13 data bytes, 17 from
    // position 12, and is stored at 29.
    data[16 + offset] = value;
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const uchar*>(data.constData() + 12), 17)),
                 reinterpret_cast<uchar*>(data.data() + 29));
    return data;
}

// The file with more bytes right after its header.
QByteArray AfterHeader(const QByteArray& data, const QByteArray& inserted)
{
    // Signature and header chunk take 8 + 25 = 33 bytes in every PNG file.
    return data.left(33) + inserted + data.mid(33);
}

// A default Options has an invalid size and invalid rectangles, which ask for no scaling and no
// clipping.
struct Options
{
    QSize scaledSize;
    QRect clipRect;
    QRect scaledClipRect;
};

QImage ReadWithQt(const QByteArray& data, const Options& options, bool* ok)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Without this, QImageReader may probe the content and pick another handler than the one for
    // the named format.
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(options.scaledSize);
    reader.setClipRect(options.clipRect);
    reader.setScaledClipRect(options.scaledClipRect);
    QImage image;
    *ok = reader.read(&image);
    return image;
}

// Through the plug-in's handler, as a QImageReader hands it the options it says it supports.
QImage ReadWithProgram(const QByteArray& data, const Options& options, bool* ok, QSize* size)
{
    // Declared before the handler so that it is destroyed after it: the handler reads from this
    // buffer for as long as it lives.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    PngReaderPlugin plugin;
    std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "png"));
    *size = handler->option(QImageIOHandler::Size).toSize();
    // Only valid options are handed over, and only after the size was asked, so the size reported
    // is the file's own and the read that follows also shows that asking did not disturb the
    // handler.
    if (options.scaledSize.isValid())
        handler->setOption(QImageIOHandler::ScaledSize, options.scaledSize);
    if (options.clipRect.isValid())
        handler->setOption(QImageIOHandler::ClipRect, options.clipRect);
    if (options.scaledClipRect.isValid())
        handler->setOption(QImageIOHandler::ScaledClipRect, options.scaledClipRect);
    QImage image;
    *ok = handler->canRead() && handler->read(&image);
    return image;
}

} // namespace

// Needed for Options to travel through QTest's columns and QFETCH; the macro has to stand at
// global scope and before the first use.
Q_DECLARE_METATYPE(Options)

class ShellPngReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtReads_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Options>("options");
        const QByteArray rgba = EncodeWithQt(Picture(QImage::Format_ARGB32));
        const QByteArray rgb = EncodeWithQt(Picture(QImage::Format_RGB32));
        QTest::newRow("8-bit RGBA") << rgba << Options();
        QTest::newRow("8-bit RGB") << rgb << Options();
        QTest::newRow("scaled") << rgba << Options{QSize(9, 30), QRect(), QRect()};
        // The rectangle takes in part of the translucent corner, x 3 to 4 and y 2 to 3, as well as
        // opaque pixels.
        QTest::newRow("clipped") << rgba << Options{QSize(), QRect(3, 2, 10, 8), QRect()};
        // The second rectangle counts in scaled pixels: it reaches x = 24, inside the scaled width
        // of 40 but beyond the source's 23, so clipping before scaling would give another picture.
        QTest::newRow("scaled and clipped after")
            << rgb << Options{QSize(40, 20), QRect(), QRect(5, 5, 20, 10)};
        // Files this reader leaves to Qt's reader.
        QTest::newRow("palette") << EncodeWithQt(Picture(QImage::Format_Indexed8)) << Options();
        QTest::newRow("grey") << EncodeWithQt(Picture(QImage::Format_Grayscale8)) << Options();
        QTest::newRow("16-bit") << EncodeWithQt(Picture(QImage::Format_RGBA64)) << Options();
        QTest::newRow("16-bit scaled")
            << EncodeWithQt(Picture(QImage::Format_RGBA64)) << Options{QSize(9, 30), QRect(), QRect()};
        // The last 12 bytes are the end chunk, so 28 bytes before it go as well.
        QTest::newRow("cut short") << rgba.left(rgba.size() - 40) << Options();
        QTest::newRow("damaged image data")
            << QByteArray(rgba).replace(80, 30, QByteArray(30, 'x')) << Options();
    }

    void readsAsQtReads()
    {
        QFETCH(QByteArray, data);
        QFETCH(Options, options);
        QVERIFY(!data.isEmpty());
        bool qtRead = false;
        const QImage expected = ReadWithQt(data, options, &qtRead);
        bool read = false;
        QSize size;
        const QImage image = ReadWithProgram(data, options, &read, &size);
        QCOMPARE(read, qtRead);
        // After a refusal by both there is no picture to compare; agreeing on the refusal is the
        // whole result.
        if (!qtRead)
            return;
        // The file's size is expected even for the scaled and clipped rows, as the handler gives
        // it before those options are set.
        QCOMPARE(size, Picture(QImage::Format_ARGB32).size());
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image, expected);
        // QImage's comparison looks at pixels and format but not at texts or resolution, so these
        // are compared on their own.
        QCOMPARE(image.text(), expected.text());
        QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
    }

    // Small pictures (an icon's rows) have their image data read at once: every row filter,
    // the data split into many chunks, a text after it, and damage that libpng refuses.
    void readsSmallPicturesAsQtReads_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QImage rgba = Picture(QImage::Format_ARGB32);
        const QImage rgb = Picture(QImage::Format_RGB32);
        const QImage noisyRgba = Noise(QImage::Format_ARGB32);
        const QImage noisyRgb = Noise(QImage::Format_RGB32);
        const struct
        {
            const char* name;
            int filter;
        } filters[] = {{"no filter", PNG_FILTER_NONE},
                       {"sub", PNG_FILTER_SUB},
                       {"up", PNG_FILTER_UP},
                       {"average", PNG_FILTER_AVG},
                       {"Paeth", PNG_FILTER_PAETH}};
        // Five filters with four pictures each give twenty rows. The smooth gradient and the noise
        // lead the predictors differently, and files with and without alpha have 4 and 3 bytes per
        // pixel, the distance at which sub, average and Paeth look back.
        for (const auto& f : filters) {
            QTest::addRow("RGBA, %s", f.name) << EncodeWithLibpng(rgba, f.filter, 8192, false);
            QTest::addRow("RGB, %s", f.name) << EncodeWithLibpng(rgb, f.filter, 8192, false);
            QTest::addRow("noisy RGBA, %s", f.name) << EncodeWithLibpng(noisyRgba, f.filter, 8192, false);
            QTest::addRow("noisy RGB, %s", f.name) << EncodeWithLibpng(noisyRgb, f.filter, 8192, false);
        }
        QTest::newRow("image data in many chunks") << EncodeWithLibpng(rgba, PNG_ALL_FILTERS, 40, false);
        QTest::newRow("text after the image data") << EncodeWithLibpng(rgba, PNG_ALL_FILTERS, 8192, true);
        QTest::newRow("wider than an icon")
            << EncodeWithLibpng(rgba.scaled(70, 9), PNG_FILTER_PAETH, 8192, false);
        const QByteArray plain = EncodeWithLibpng(rgba, PNG_ALL_FILTERS, 8192, false);
        // These two fail at different stages: the first at the chunk's check sum, the second only
        // when the stream is inflated or its own check sum is compared.
        QTest::newRow("image data check sum wrong") << DamageImageData(plain, Damage::CheckSum);
        QTest::newRow("compressed stream damaged") << DamageImageData(plain, Damage::Stream);
        // The end chunk has no data, so it is exactly 12 bytes: length, type and check sum.
        QTest::newRow("end chunk missing") << plain.left(plain.size() - 12);
    }

    void readsSmallPicturesAsQtReads()
    {
        QFETCH(QByteArray, data);
        QVERIFY(!data.isEmpty());
        bool qtRead = false;
        const QImage expected = ReadWithQt(data, Options(), &qtRead);
        bool read = false;
        QSize size;
        const QImage image = ReadWithProgram(data, Options(), &read, &size);
        QCOMPARE(read, qtRead);
        if (!qtRead)
            return;
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image, expected);
        QCOMPARE(image.text(), expected.text());
    }

    // The size the program's reader gives before reading is Qt's reader's, for files whose header
    // it reads itself and for files it leaves to libpng, and the file is left where it was.
    void sizeAsQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray rgba = EncodeWithLibpng(Picture(QImage::Format_ARGB32), PNG_ALL_FILTERS, 8192, false);
        QTest::newRow("written by Qt (resolution, text)") << EncodeWithQt(Picture(QImage::Format_ARGB32));
        QTest::newRow("header, then image data") << rgba;
        QTest::newRow("16-bit") << EncodeWithQt(Picture(QImage::Format_RGBA64));
        QTest::newRow("palette") << EncodeWithQt(Picture(QImage::Format_Indexed8));
        // Only the header byte says interlaced; the image data stays as it was, which does not
        // matter to a test that asks for the size alone.
        QTest::newRow("interlaced") << WithHeaderByte(rgba, 12, 1);
        QByteArray wrongSum = rgba;
        // Position 30 is the second byte of the header's check sum, so the header's fields
        // themselves stay right.
        wrongSum[30] = char(wrongSum[30] ^ 0x10);
        QTest::newRow("header check sum wrong") << wrongSum;
        // The width is 23, so its two high bytes are already 0 and clearing the two low ones makes
        // it 0.
        QTest::newRow("width 0") << WithHeaderByte(WithHeaderByte(rgba, 2, 0), 3, 0);
        // PNG allows only 8 or 16 bits per sample for RGB and RGBA, so this header is invalid
        // although its check sum is right.
        QTest::newRow("colour with 4-bit samples") << WithHeaderByte(rgba, 8, 4);
        QTest::newRow("unknown filter method") << WithHeaderByte(rgba, 11, 1);
        QTest::newRow("cut after the header") << rgba.left(33);
        // Thirty bytes keep every header field but only the first byte of the check sum.
        QTest::newRow("cut inside the header") << rgba.left(30);
        // The case of a chunk type's first letter tells whether a decoder may skip it: lower case,
        // as in teXt, is ancillary, and upper case, as in ABCD below, is critical.
        QTest::newRow("ancillary chunk with a wrong check sum")
            << AfterHeader(rgba, Chunk("teXt", "note", false));
        QTest::newRow("unknown critical chunk") << AfterHeader(rgba, Chunk("ABCD", "data"));
        QTest::newRow("chunk type not letters") << AfterHeader(rgba, Chunk("te1t", "data"));
        // The chunk announces 200 bytes of data, but the file ends after its 8 leading bytes and
        // 92 of them.
        QTest::newRow("ancillary chunk past the end") << rgba.left(33) + Chunk("teXt", QByteArray(200, 'n')).left(100);
        // The inserted chunk is 512 bytes, so the image data chunk starts at 545; in the next row
        // the two chunks take 5030 bytes and move it to 5063.
        QTest::newRow("image data after a long text") << AfterHeader(rgba, Chunk("teXt", QByteArray(500, 'n')));
        QTest::newRow("image data far off")
            << AfterHeader(rgba, Chunk("teXt", QByteArray(5000, 'n')) + Chunk("teXt", "second"));
    }

    void sizeAsQtReadsIt()
    {
        QFETCH(QByteArray, data);
        QSize expected;
        {
            QBuffer buffer;
            buffer.setData(data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            reader.setAutoDetectImageFormat(false);
            expected = reader.size();
        }
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        PngReaderPlugin plugin;
        std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "png"));
        // For a file without a usable header both sides may give an invalid size, and two of those
        // compare equal, so such rows check the refusal.
        QCOMPARE(handler->option(QImageIOHandler::Size).toSize(), expected);
        // Reading starts from the device's current position, so a size query that left it further
        // on would spoil a later read.
        QCOMPARE(buffer.pos(), qint64(0));
    }

    void declinesWhatIsNoPng()
    {
        QBuffer buffer;
        // Dropping the first byte breaks the signature while the rest of the file stays whole, so
        // the content alone has to lead to the refusal, although the format is named as png.
        buffer.setData(EncodeWithQt(Picture(QImage::Format_ARGB32)).mid(1));
        buffer.open(QIODevice::ReadOnly);
        PngReaderPlugin plugin;
        QCOMPARE(plugin.capabilities(&buffer, "png"), QImageIOPlugin::Capabilities());
        // A handler is made in spite of the empty capabilities, to check that it refuses the data
        // by itself.
        std::unique_ptr<QImageIOHandler> handler(plugin.create(&buffer, "png"));
        QVERIFY(!handler->canRead());
    }
};

KVTEST_MAIN(ShellPngReader)

#include "shell_pngreader.moc"
