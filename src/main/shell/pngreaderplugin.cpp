#include "pngreaderplugin.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QVariant>
#include <QtEndian>

#include <csetjmp>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace {

// Set while this reader reads through Qt's own reader, which would otherwise find this plug-in
// again for the same file.
thread_local bool t_reading = false;

bool IsPng(QIODevice* device)
{
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    return device && device->isReadable() && device->peek(kSignature.size()) == kSignature;
}

void ReadPngData(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    qint64 done = 0;
    while (done < qint64(length)) {
        const qint64 read = device->read(reinterpret_cast<char*>(data) + done, qint64(length) - done);
        if (read <= 0)
            png_error(png, "short read");
        done += read;
    }
}

// A damaged file fails the read as Qt's reader fails it: quietly.
[[noreturn]] void FailPng(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// libpng's state of one read, released however the read ends. The steps that call libpng each set
// their own return point for its errors, so no object with a destructor lives between the two.
struct PngRead
{
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit PngRead(QIODevice* device)
    {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnorePngWarning);
        info = png ? png_create_info_struct(png) : nullptr;
        if (info)
            png_set_read_fn(png, device, ReadPngData);
    }
    ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;
};

struct PngHeader
{
    int width = 0;
    int height = 0;
    bool alpha = false;
    // 8-bit RGB or RGBA, not interlaced, without transparency key, colour profile or gamma: what this
    // reader decodes itself. Anything else is left to Qt's reader, whose image formats and colour
    // handling for those files this reader does not repeat.
    bool plain = false;
};

bool ReadHeader(PngRead* read, PngHeader* header)
{
    if (!read->info || setjmp(png_jmpbuf(read->png)))
        return false;
    png_read_info(read->png, read->info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(read->png, read->info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    header->width = int(width);
    header->height = int(height);
    header->alpha = colorType == PNG_COLOR_TYPE_RGB_ALPHA;
    header->plain =
        depth == 8 && (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_RGB_ALPHA) &&
        interlace == PNG_INTERLACE_NONE &&
        !png_get_valid(read->png, read->info,
                       PNG_INFO_tRNS | PNG_INFO_iCCP | PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_sRGB);
    return true;
}

// The rows of a plain file in the layout of QImage::Format_ARGB32 or Format_RGB32, as Qt's reader
// gives them.
bool ReadRows(PngRead* read, const PngHeader& header, uchar* bits, qsizetype stride)
{
    if (setjmp(png_jmpbuf(read->png)))
        return false;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(read->png);
    if (!header.alpha)
        png_set_filler(read->png, 0xff, PNG_FILLER_AFTER);
#else
    if (header.alpha)
        png_set_swap_alpha(read->png);
    else
        png_set_filler(read->png, 0xff, PNG_FILLER_BEFORE);
#endif
    png_read_update_info(read->png, read->info);
    if (png_get_rowbytes(read->png, read->info) != png_size_t(header.width) * 4)
        return false;
    for (int y = 0; y < header.height; ++y)
        png_read_row(read->png, bits + y * stride, nullptr);
    png_read_end(read->png, read->info);
    return true;
}

// A small plain picture's image data read whole. libpng inflates the data a row at a time, and
// zlib's fast decoder wants room for 258 bytes of output, more than a row of a picture under 65
// pixels holds: a skin's icon spends nearly all its decoding in zlib's slow path. Here the whole
// stream is inflated at once and the rows are unfiltered here, into the layout ReadRows gives.
// Only a well-formed file is read so: its image data in consecutive chunks with the right check
// sums, inflating to exactly the rows, and nothing but the end chunk after them (the texts were all
// read before the image data). Anything else returns false and is read through libpng.
class WholeImageData
{
public:
    // Rows that zlib fills in its slow path, of an icon's height.
    static constexpr int kMaxRowBytes = 256;
    static constexpr int kMaxHeight = 1024;
    // The whole file is read into memory: an icon's file, not one swollen with other chunks.
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    static bool Applies(const PngHeader& header)
    {
        return header.width * (header.alpha ? 4 : 3) <= kMaxRowBytes && header.height <= kMaxHeight;
    }

    // file: the whole file from its signature on.
    static bool Read(const QByteArray& file, const PngHeader& header, uchar* bits, qsizetype stride)
    {
        const int channels = header.alpha ? 4 : 3;
        const size_t rowBytes = size_t(header.width) * size_t(channels);
        std::vector<uchar> rows((rowBytes + 1) * size_t(header.height));
        QByteArray stream;
        return CollectImageData(file, &stream) && Inflate(stream, &rows) &&
               Unfilter(rows.data(), rowBytes, header, bits, stride);
    }

private:
    static quint32 BigEndian(const uchar* p) { return quint32(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

    static bool CollectImageData(const QByteArray& file, QByteArray* stream)
    {
        const auto* data = reinterpret_cast<const uchar*>(file.constData());
        const qsizetype size = file.size();
        bool inData = false;
        for (qsizetype at = 8; at + 12 <= size;) {
            const quint32 length = BigEndian(data + at);
            if (length > quint32(size - at - 12))
                return false;
            const uchar* type = data + at + 4;
            const uchar* body = type + 4;
            const bool isData = std::memcmp(type, "IDAT", 4) == 0;
            // The chunks read here are checked as libpng checks them; those before were read by it.
            if ((isData || inData) && quint32(crc32(0, type, uInt(4 + length))) != BigEndian(body + length))
                return false;
            if (isData) {
                inData = true;
                stream->append(reinterpret_cast<const char*>(body), int(length));
            } else if (inData) {
                return std::memcmp(type, "IEND", 4) == 0 && length == 0 && at + 12 == size;
            }
            at += 12 + qsizetype(length);
        }
        return false;
    }

    static bool Inflate(const QByteArray& stream, std::vector<uchar>* rows)
    {
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return false;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
        z.avail_in = uInt(stream.size());
        z.next_out = rows->data();
        z.avail_out = uInt(rows->size());
        const int result = inflate(&z, Z_FINISH);
        const bool whole = result == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
        inflateEnd(&z);
        return whole;
    }

    static uchar Paeth(int a, int b, int c)
    {
        const int pa = std::abs(b - c);
        const int pb = std::abs(a - c);
        const int pc = std::abs(a + b - 2 * c);
        return uchar(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
    }

    // Undoes a row's filter in place; up is the row above, unfiltered (zeros above the first).
    static bool UnfilterRow(uchar filter, uchar* __restrict line, const uchar* __restrict up, size_t rowBytes,
                            size_t bpp)
    {
        switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < rowBytes; ++i)
                line[i] = uchar(line[i] + line[i - bpp]);
            return true;
        case 2: {
            // Eight bytes at a time, without carries from one byte into the next.
            constexpr quint64 kLow7 = 0x7f7f7f7f7f7f7f7full;
            size_t i = 0;
            for (; i + 8 <= rowBytes; i += 8) {
                quint64 x;
                quint64 u;
                std::memcpy(&x, line + i, 8);
                std::memcpy(&u, up + i, 8);
                const quint64 sum = ((x & kLow7) + (u & kLow7)) ^ ((x ^ u) & ~kLow7);
                std::memcpy(line + i, &sum, 8);
            }
            for (; i < rowBytes; ++i)
                line[i] = uchar(line[i] + up[i]);
            return true;
        }
        case 3:
            for (size_t i = 0; i < bpp; ++i)
                line[i] = uchar(line[i] + (up[i] >> 1));
            for (size_t i = bpp; i < rowBytes; ++i)
                line[i] = uchar(line[i] + ((line[i - bpp] + up[i]) >> 1));
            return true;
        case 4:
            // With nothing to the left the prediction is the byte above.
            for (size_t i = 0; i < bpp; ++i)
                line[i] = uchar(line[i] + up[i]);
            for (size_t i = bpp; i < rowBytes; ++i)
                line[i] = uchar(line[i] + Paeth(line[i - bpp], up[i], up[i - bpp]));
            return true;
        default:
            return false;
        }
    }

    // Undoes each row's filter, then lays the pixels out as ReadRows does: 32 bits a pixel, alpha
    // (or 0xff) over red, green and blue.
    static bool Unfilter(uchar* rows, size_t rowBytes, const PngHeader& header, uchar* bits, qsizetype stride)
    {
        const size_t bpp = header.alpha ? 4 : 3;
        const std::vector<uchar> zeros(rowBytes, 0);
        const uchar* up = zeros.data();
        for (int y = 0; y < header.height; ++y) {
            uchar* row = rows + size_t(y) * (rowBytes + 1);
            uchar* line = row + 1;
            if (!UnfilterRow(row[0], line, up, rowBytes, bpp))
                return false;
            auto* out = reinterpret_cast<quint32*>(bits + y * stride);
            if (header.alpha) {
                // Red, green, blue and alpha bytes read as one little-endian word: red and blue swap.
                for (int x = 0; x < header.width; ++x) {
                    quint32 rgba;
                    std::memcpy(&rgba, line + 4 * x, 4);
                    rgba = qFromLittleEndian(rgba);
                    out[x] = (rgba & 0xff00ff00u) | (rgba >> 16 & 0xffu) | (rgba & 0xffu) << 16;
                }
            } else {
                for (int x = 0; x < header.width; ++x) {
                    const uchar* pixel = line + 3 * x;
                    out[x] = 0xff000000u | quint32(pixel[0]) << 16 | quint32(pixel[1]) << 8 | pixel[2];
                }
            }
            up = line;
        }
        return true;
    }
};

// The file's texts and resolution, as Qt's reader keeps them with the image.
void CopyImageInfo(const PngRead& read, QImage* image)
{
    png_textp texts = nullptr;
    const int count = png_get_text(read.png, read.info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
        const png_text& text = texts[i];
        image->setText(QString::fromLatin1(text.key),
                       text.itxt_length ? QString::fromUtf8(text.text, int(text.itxt_length))
                                        : QString::fromLatin1(text.text, int(text.text_length)));
    }
    const png_uint_32 x = png_get_x_pixels_per_meter(read.png, read.info);
    const png_uint_32 y = png_get_y_pixels_per_meter(read.png, read.info);
    if (x > 0 && y > 0) {
        image->setDotsPerMeterX(int(x));
        image->setDotsPerMeterY(int(y));
    }
}

// What HeaderSize makes of the first bytes of a file with inFile bytes from where they start:
// the size, an invalid size for a file libpng is to decide on, or nothing when the image data may
// start beyond these bytes.
std::optional<QSize> HeaderSizeIn(const QByteArray& head, qint64 inFile)
{
    // Beyond this length of an ancillary chunk, libpng decides.
    constexpr quint32 kMaxChunk = 1u << 20;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const auto word = [bytes](int at) { return qFromBigEndian<quint32>(bytes + at); };
    static const char kSignature[] = "\x89PNG\r\n\x1a\nxxxxIHDR";
    if (head.size() < 33 || std::memcmp(bytes, kSignature, 8) != 0 || word(8) != 13 ||
        std::memcmp(bytes + 12, kSignature + 12, 4) != 0 || word(29) != crc32(0, bytes + 12, 17))
        return QSize();
    const quint32 width = word(16);
    const quint32 height = word(20);
    const int depth = bytes[24];
    const int colorType = bytes[25];
    // libpng's own limits of a header; a palette is left to libpng with its chunk.
    const bool depthFits = (colorType == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                           ((colorType == 2 || colorType == 4 || colorType == 6) && (depth == 8 || depth == 16));
    if (width == 0 || height == 0 || width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX || !depthFits ||
        bytes[26] != 0 || bytes[27] != 0 || bytes[28] > 1)
        return QSize();
    for (int at = 33; at + 8 <= head.size();) {
        const quint32 length = word(at);
        const uchar* type = bytes + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0)
            return length <= kMaxChunk ? QSize(int(width), int(height)) : QSize();
        for (int i = 0; i < 4; ++i) {
            if (!((type[i] >= 'a' && type[i] <= 'z') || (type[i] >= 'A' && type[i] <= 'Z')))
                return QSize();
        }
        if (!(type[0] & 0x20) || length > kMaxChunk || at + 12 + qint64(length) > inFile)
            return QSize();
        at += 12 + int(length);
    }
    return head.size() < inFile ? std::nullopt : std::optional<QSize>(QSize());
}

// The size in a file's header, read without setting up libpng, where libpng would read the same:
// a well-formed header (its check sum right, its values ones libpng accepts) followed up to the
// image data only by ancillary chunks of modest length whole in the file, whose faults libpng only
// warns about. Any other file (a palette, a damaged header, a file cut short) gives an invalid size,
// and libpng decides. An icon's size is read this way each time a style sheet's rule names it:
// its first bytes are peeked, and a few more only when its image data starts further on.
QSize HeaderSize(QIODevice* device)
{
    if (!device || device->isSequential())
        return QSize();
    const qint64 inFile = device->size() - device->pos();
    for (const int peek : {128, 4096}) {
        if (const std::optional<QSize> size = HeaderSizeIn(device->peek(peek), inFile))
            return *size;
    }
    return QSize();
}

class PngReaderHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!IsPng(device()))
            return false;
        setFormat(QByteArrayLiteral("png"));
        return true;
    }

    bool read(QImage* image) override
    {
        // Decoded here: a second reader would search the plug-ins again, which costs more than
        // decoding a small picture.
        const qint64 start = device()->pos();
        {
            PngRead read(device());
            PngHeader header;
            if (!ReadHeader(&read, &header))
                return false;
            if (header.plain) {
                QImage decoded(header.width, header.height,
                               header.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
                if (decoded.isNull() || !(ReadWholeImageData(start, header, &decoded) ||
                                          ReadRows(&read, header, decoded.bits(), decoded.bytesPerLine())))
                    return false;
                CopyImageInfo(read, &decoded);
                *image = Trimmed(decoded);
                return true;
            }
        }
        return device()->seek(start) && ReadThroughQt(image);
    }

    bool supportsOption(ImageOption option) const override
    {
        return option == Size || option == ScaledSize || option == ClipRect || option == ScaledClipRect;
    }

    QVariant option(ImageOption option) const override
    {
        if (option != Size || !device() || device()->isSequential())
            return QVariant();
        const QSize size = HeaderSize(device());
        if (size.isValid())
            return size;
        // Peeks at the header and puts the device back where it was.
        const qint64 at = device()->pos();
        PngRead read(device());
        PngHeader header;
        const bool ok = ReadHeader(&read, &header);
        device()->seek(at);
        return ok ? QVariant(QSize(header.width, header.height)) : QVariant();
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        if (option == ScaledSize)
            m_scaledSize = value.toSize();
        else if (option == ClipRect)
            m_clipRect = value.toRect();
        else if (option == ScaledClipRect)
            m_scaledClipRect = value.toRect();
    }

private:
    // A small plain picture read whole (see WholeImageData); false with the device where
    // libpng left it after the header, to go on from there.
    bool ReadWholeImageData(qint64 start, const PngHeader& header, QImage* decoded)
    {
        QIODevice* in = device();
        if (!WholeImageData::Applies(header) || in->isSequential() ||
            in->size() - start > WholeImageData::kMaxFileBytes)
            return false;
        const qint64 afterHeader = in->pos();
        if (in->seek(start)) {
            const QByteArray file = in->readAll();
            if (WholeImageData::Read(file, header, decoded->bits(), decoded->bytesPerLine()))
                return true;
        }
        in->seek(afterHeader);
        return false;
    }

    // The clip, the scaling and the scaled clip, in the order Qt's reader applies them.
    QImage Trimmed(QImage image) const
    {
        if (m_clipRect.isValid())
            image = image.copy(m_clipRect);
        if (m_scaledSize.isValid() && image.size() != m_scaledSize)
            image = image.scaled(m_scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (m_scaledClipRect.isValid())
            image = image.copy(m_scaledClipRect);
        return image;
    }

    bool ReadThroughQt(QImage* image)
    {
        t_reading = true;
        QImageReader reader(device(), QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        if (m_scaledSize.isValid())
            reader.setScaledSize(m_scaledSize);
        if (m_clipRect.isValid())
            reader.setClipRect(m_clipRect);
        if (m_scaledClipRect.isValid())
            reader.setScaledClipRect(m_scaledClipRect);
        const bool ok = reader.read(image);
        t_reading = false;
        return ok;
    }

    QSize m_scaledSize;
    QRect m_clipRect;
    QRect m_scaledClipRect;
};

} // namespace

QImageIOPlugin::Capabilities PngReaderPlugin::capabilities(QIODevice* device, const QByteArray& format) const
{
    if (t_reading || format != "png" || !IsPng(device))
        return {};
    return CanRead;
}

QImageIOHandler* PngReaderPlugin::create(QIODevice* device, const QByteArray& format) const
{
    auto* handler = new PngReaderHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
