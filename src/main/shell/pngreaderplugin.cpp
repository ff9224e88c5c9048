#include "pngreaderplugin.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QVariant>

#include <csetjmp>
#include <png.h>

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
                if (decoded.isNull() || !ReadRows(&read, header, decoded.bits(), decoded.bytesPerLine()))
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
