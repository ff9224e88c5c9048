/*
 * Streams one RGB picture to disk from the top row down, through a different back end for each
 * format. The constructor opens the file and writes or prepares the header from the final size,
 * writeRows appends bands in order, and finish checks that the promised height was reached and
 * closes the file. m_written ties these together: it guards against surplus rows, numbers TIFF
 * rows and proves completeness. A writer destroyed before finish has succeeded releases its
 * handles through abandon, which leaves the partial file on disk.
 */
#include "imagewriter.h"

#include "jpegencoder.h"
#include "mucontext.h"

#include <QtEndian>
#include <cstdio>
#include <tiffio.h>
#include <vector>

namespace {

// Takes the place of libtiff's default handlers, which print to standard error. Failures are told
// from libtiff's return values instead.
void quietTiff(const char*, const char*, va_list) {}

void putLe16(unsigned char* p, quint16 v)
{
    qToLittleEndian(v, p);
}
// Fixes the byte order whatever the processor, and copies bytes because header fields such as the
// one at offset 2 are not aligned for 32 bits.
void putLe32(unsigned char* p, quint32 v)
{
    qToLittleEndian(v, p);
}

} // namespace

// Case and outer blanks do not matter, so " JPG " gives Jpeg. *format is left untouched when the
// result is false.
bool ImageWriter::formatFromName(const QString& name, Format* format)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("png"))
        *format = Png;
    else if (n == QLatin1String("jpg") || n == QLatin1String("jpeg"))
        *format = Jpeg;
    else if (n == QLatin1String("bmp"))
        *format = Bmp;
    else if (n == QLatin1String("tiff") || n == QLatin1String("tif"))
        *format = Tiff;
    else
        return false;
    return true;
}

QString ImageWriter::suffix(Format format)
{
    switch (format) {
    case Png:
        return QStringLiteral("png");
    case Jpeg:
        return QStringLiteral("jpg");
    case Bmp:
        return QStringLiteral("bmp");
    case Tiff:
        return QStringLiteral("tiff");
    }
    return QString();
}

// 65500 is libjpeg's own limit on a side. The other value means no fixed limit here, though the
// constructor can still refuse a BMP for its size in bytes.
int ImageWriter::maxHeight(Format format)
{
    switch (format) {
    case Jpeg:
        return 65500;
    case Bmp:
    case Png:
    case Tiff:
        break;
    }
    return 1 << 30;
}

ImageWriter::ImageWriter(MuContext& mu, Format format, const QString& path, int width, int height, int dpi)
    : m_mu(mu), m_format(format), m_path(path), m_width(width), m_height(height)
{
    const QString what = QStringLiteral("Cannot write the picture %1").arg(path);
    const QByteArray file = path.toUtf8();
    switch (format) {
    case Png: {
        fz_context* ctx = mu.ctx();
        mu.run(what, [&] {
            m_output = fz_new_output_with_path(ctx, file.constData(), 0);
            // The band writer sends its data into m_output, so the output must be opened first and
            // dropped last.
            m_band = fz_new_png_band_writer(ctx, m_output);
            fz_write_header(ctx, m_band, width, height, 3, 0, dpi, dpi, 0, fz_device_rgb(ctx), nullptr);
        });
        break;
    }
    case Jpeg:
        m_file = fopen(file.constData(), "wb");
        if (!m_file)
            throw PluginError(what);
        m_jpeg = std::make_unique<JpegEncoder>(width, height, 3, 90, dpi);
        m_jpeg->startFile(m_file);
        break;
    case Bmp: {
        // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, stored as
        // 16. The sum is done in 64 bits so that the check below sees the true size; 20000 x 80000
        // pixels need 4.8 billion bytes, more than the 32-bit size field can hold.
        const quint64 rowBytes = (quint64(width) * 3 + 3) & ~quint64(3);
        const quint64 imageBytes = rowBytes * quint64(height);
        if (imageBytes + 54 > 0xffffffffULL)
            throw PluginError(
                QStringLiteral("The picture is too large for BMP; choose one picture per page."));
        m_bmp.setFileName(path);
        if (!m_bmp.open(QIODevice::WriteOnly))
            throw PluginError(what);
        unsigned char header[54] = {};
        header[0] = 'B';
        header[1] = 'M';
        putLe32(header + 2, quint32(imageBytes + 54));
        // The pixels start after the 14-byte file header and the 40-byte information header.
        putLe32(header + 10, 54);
        putLe32(header + 14, 40);
        putLe32(header + 18, quint32(width));
        putLe32(header + 22, quint32(-height)); // rows from the top
        putLe16(header + 26, 1);
        putLe16(header + 28, 24);
        putLe32(header + 34, quint32(imageBytes));
        // Dots per inch to dots per metre, rounded to the nearest: 96 dpi gives (960000 + 127) /
        // 254 = 3780.
        const quint32 perMetre = quint32((dpi * 10000 + 127) / 254);
        putLe32(header + 38, perMetre);
        putLe32(header + 42, perMetre);
        if (m_bmp.write(reinterpret_cast<const char*>(header), 54) != 54)
            throw PluginError(what);
        break;
    }
    case Tiff:
        TIFFSetErrorHandler(quietTiff);
        TIFFSetWarningHandler(quietTiff);
        // BigTIFF only where the classic form's 4 GB offsets may not be enough.
        const bool big = quint64(width) * quint64(height) * 3 > (quint64(1) << 31);
        m_tiff = TIFFOpen(file.constData(), big ? "w8" : "w");
        if (!m_tiff)
            throw PluginError(what);
        TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
        TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
        TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(m_tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
        // The predictor tag belongs to the deflate codec, so libtiff accepts it only after the
        // compression has been set.
        TIFFSetField(m_tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
        // The default strip size is worked out from the row size, so width, samples and bits must
        // be set before this.
        TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, 0));
        TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, float(dpi));
        TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, float(dpi));
        break;
    }
}

ImageWriter::~ImageWriter()
{
    if (!m_finished)
        abandon();
}

// Serves both a broken-off picture and the end of finish. Each handle is cleared once released, so
// a second call does nothing more.
void ImageWriter::abandon()
{
    fz_context* ctx = m_mu.ctx();
    if (m_band)
        fz_drop_band_writer(ctx, m_band);
    if (m_output)
        fz_drop_output(ctx, m_output);
    m_band = nullptr;
    m_output = nullptr;
    m_jpeg.reset();
    if (m_file)
        fclose(m_file);
    m_file = nullptr;
    m_bmp.close();
    if (m_tiff)
        TIFFClose(m_tiff);
    m_tiff = nullptr;
}

void ImageWriter::writeRows(const unsigned char* samples, int rows, int stride)
{
    if (rows <= 0)
        return;
    // Checked before anything is written, so a band that is too tall is refused whole.
    if (m_written + rows > m_height)
        throw PluginError(QStringLiteral("Too many picture rows for %1.").arg(m_path));
    const QString what = QStringLiteral("Cannot write the picture %1").arg(m_path);
    switch (m_format) {
    case Png: {
        fz_context* ctx = m_mu.ctx();
        m_mu.run(what, [&] { fz_write_band(ctx, m_band, stride, rows, samples); });
        break;
    }
    case Jpeg:
        m_jpeg->writeRows(samples, rows, stride);
        break;
    case Bmp: {
        const int rowBytes = (m_width * 3 + 3) & ~3;
        // Only the first width * 3 bytes are overwritten for each row, so the padding stays zero.
        // BMP wants blue, green, red, hence the swapped indices below.
        std::vector<char> row(size_t(rowBytes), 0);
        for (int y = 0; y < rows; ++y) {
            const unsigned char* src = samples + size_t(y) * size_t(stride);
            for (int x = 0; x < m_width; ++x) {
                row[size_t(x) * 3] = char(src[x * 3 + 2]);
                row[size_t(x) * 3 + 1] = char(src[x * 3 + 1]);
                row[size_t(x) * 3 + 2] = char(src[x * 3]);
            }
            if (m_bmp.write(row.data(), rowBytes) != rowBytes)
                throw PluginError(what);
        }
        break;
    }
    case Tiff:
        for (int y = 0; y < rows; ++y) {
            auto* src = const_cast<unsigned char*>(samples + size_t(y) * size_t(stride));
            // Row numbers count over the whole picture: with 100 rows written, y = 3 is row 103.
            if (TIFFWriteScanline(m_tiff, src, uint32_t(m_written + y), 0) < 0)
                throw PluginError(what);
        }
        break;
    }
    // Reached only when the whole band went out, so a failed band leaves the count short and
    // finish would refuse the picture.
    m_written += rows;
}

void ImageWriter::finish()
{
    if (m_written != m_height)
        throw PluginError(QStringLiteral("The picture %1 is incomplete.").arg(m_path));
    const QString what = QStringLiteral("Cannot write the picture %1").arg(m_path);
    switch (m_format) {
    case Png: {
        fz_context* ctx = m_mu.ctx();
        m_mu.run(what, [&] {
            // Closing the band writer puts out the end of the PNG, so it must come before the
            // output is closed.
            fz_close_band_writer(ctx, m_band);
            fz_close_output(ctx, m_output);
        });
        break;
    }
    case Jpeg:
        m_jpeg->finish();
        // The encoder's last bytes may still sit in the stdio buffer, so a full disk can show only
        // here. The pointer is cleared even on failure, or abandon would close the file twice.
        if (fclose(m_file) != 0) {
            m_file = nullptr;
            throw PluginError(what);
        }
        m_file = nullptr;
        break;
    case Bmp:
        if (!m_bmp.flush())
            throw PluginError(what);
        m_bmp.close();
        break;
    case Tiff: {
        // The member is cleared first so that abandon cannot close the handle again. TIFFClose
        // returns nothing, so the flush is what reports a failed write.
        TIFF* tiff = m_tiff;
        m_tiff = nullptr;
        if (!TIFFFlush(tiff)) {
            TIFFClose(tiff);
            throw PluginError(what);
        }
        TIFFClose(tiff);
        break;
    }
    }
    // Releases what is still held, such as the closed but not yet dropped PNG writer and output.
    // The flag is set last, so an earlier throw still leaves the clean-up to the destructor.
    abandon();
    m_finished = true;
}
