/*
 * Wraps libjpeg's compressor and turns its fatal errors into PluginError. The order of calls is
 * fixed: construct, startFile or startMemory, writeRows until all rows are in, then finish.
 * Methods that can fail set their own jump point, because a jmp_buf is valid only while the
 * function that set it is still running.
 */
#include "jpegencoder.h"

#include "pluginerror.h"

#include <cstdlib>

namespace {
const char* kJpegFailed = "Cannot write the JPEG picture";
}

// The cast works because base is the first member of ErrorManager. libjpeg expects this handler
// not to return; its default one would end the process.
void JpegEncoder::onError(j_common_ptr info)
{
    auto* error = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, error->message);
    longjmp(error->jump, 1);
}

JpegEncoder::JpegEncoder(int width, int height, int components, int quality, int dpi)
    : m_quality(quality), m_dpi(dpi)
{
    m_info.err = jpeg_std_error(&m_error.base);
    m_error.base.error_exit = &JpegEncoder::onError;
    // setjmp gives 0 at first and 1 after an error, so the exception starts in this function and
    // need not pass through libjpeg's C frames.
    if (setjmp(m_error.jump))
        throw PluginError(
            QStringLiteral("%1: %2").arg(QLatin1String(kJpegFailed), QLatin1String(m_error.message)));
    jpeg_create_compress(&m_info);
    m_info.image_width = JDIMENSION(width);
    m_info.image_height = JDIMENSION(height);
    m_info.input_components = components;
    m_info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
}

JpegEncoder::~JpegEncoder()
{
    jpeg_destroy_compress(&m_info);
    // libjpeg leaves the buffer of jpeg_mem_dest to the caller; for file output the pointer is
    // null and free does nothing.
    free(m_memory);
}

void JpegEncoder::start()
{
    if (setjmp(m_error.jump))
        throw PluginError(
            QStringLiteral("%1: %2").arg(QLatin1String(kJpegFailed), QLatin1String(m_error.message)));
    // Needs the colour space set in the constructor, and must precede quality and density, which
    // it resets.
    jpeg_set_defaults(&m_info);
    jpeg_set_quality(&m_info, m_quality, TRUE);
    if (m_dpi > 0) {
        m_info.density_unit = 1; // dots per inch
        m_info.X_density = UINT16(m_dpi);
        m_info.Y_density = UINT16(m_dpi);
    }
    jpeg_start_compress(&m_info, TRUE);
    m_started = true;
}

void JpegEncoder::startFile(FILE* file)
{
    if (setjmp(m_error.jump))
        throw PluginError(
            QStringLiteral("%1: %2").arg(QLatin1String(kJpegFailed), QLatin1String(m_error.message)));
    jpeg_stdio_dest(&m_info, file);
    start();
}

void JpegEncoder::startMemory()
{
    if (setjmp(m_error.jump))
        throw PluginError(
            QStringLiteral("%1: %2").arg(QLatin1String(kJpegFailed), QLatin1String(m_error.message)));
    // Both members are still null and zero, so libjpeg allocates the buffer and enlarges it as
    // needed.
    jpeg_mem_dest(&m_info, &m_memory, &m_memorySize);
    start();
}

void JpegEncoder::writeRows(const unsigned char* samples, int rows, int stride)
{
    if (setjmp(m_error.jump))
        throw PluginError(
            QStringLiteral("%1: %2").arg(QLatin1String(kJpegFailed), QLatin1String(m_error.message)));
    for (int y = 0; y < rows; ++y) {
        JSAMPROW row = const_cast<unsigned char*>(samples + size_t(y) * size_t(stride));
        jpeg_write_scanlines(&m_info, &row, 1);
    }
}

QByteArray JpegEncoder::finish()
{
    if (setjmp(m_error.jump))
        throw PluginError(
            QStringLiteral("%1: %2").arg(QLatin1String(kJpegFailed), QLatin1String(m_error.message)));
    // Only this completes the buffer and its size, so both are read afterwards. It fails if fewer
    // rows than the image height were written.
    if (m_started)
        jpeg_finish_compress(&m_info);
    m_started = false;
    if (!m_memory)
        return QByteArray();
    // A deep copy, so the bytes outlive the encoder, as encode needs for its local one.
    return QByteArray(reinterpret_cast<const char*>(m_memory), int(m_memorySize));
}

QByteArray JpegEncoder::encode(const unsigned char* samples, int width, int height, int components,
                               int stride, int quality)
{
    JpegEncoder encoder(width, height, components, quality, 0);
    encoder.startMemory();
    encoder.writeRows(samples, height, stride);
    return encoder.finish();
}
