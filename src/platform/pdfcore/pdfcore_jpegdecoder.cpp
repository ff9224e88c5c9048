// A JPEG image's rows decoded by libjpeg straight into the caller's memory.

#include "pdfcore_jpegdecoder.h"

#include "pdfcore_internal.h"

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace pdfcore {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// setjmp of the call that is running, which then throws. Only libjpeg's own C frames lie between.
struct JpegDecoder::State
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool created = false;
    int firstColumn = 0;
};

namespace {

void ErrorExit(j_common_ptr info)
{
    auto* state = static_cast<JpegDecoder::State*>(info->client_data);
    info->err->format_message(info, state->message);
    std::longjmp(state->jump, 1);
}

// Warnings (a JPEG that ends early, extra bytes) are not printed: the rows still come.
void OutputMessage(j_common_ptr) {}

} // namespace

JpegDecoder::JpegDecoder() : m_state(new State) {}

JpegDecoder::~JpegDecoder()
{
    if (m_state->created)
        jpeg_destroy_decompress(&m_state->info);
}

bool JpegDecoder::Open(const unsigned char* data, size_t size, int colorTransform, int width, int height,
                       int components, Samples samples)
{
    State& s = *m_state;
    if (s.created || (components != 1 && components != 3))
        return false;
    // Stray line ends before the JPEG's first marker are skipped, as MuPDF skips them.
    while (size > 0 && (*data == '\n' || *data == '\r'))
        ++data, --size;
    return size > 0 && Start(data, size, colorTransform, width, height, components, samples);
}

bool JpegDecoder::Start(const unsigned char* data, size_t size, int colorTransform, int width, int height,
                        int components, Samples samples)
{
    State& s = *m_state;
    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = ErrorExit;
    s.errors.output_message = OutputMessage;
    s.info.client_data = &s;
    if (setjmp(s.jump))
        throw EngineError(s.message);
    jpeg_create_decompress(&s.info);
    s.created = true;
    jpeg_mem_src(&s.info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&s.info, TRUE) != JPEG_HEADER_OK || s.info.image_width != JDIMENSION(width) ||
        s.info.image_height != JDIMENSION(height) || s.info.num_components != components)
        return false;
    // MuPDF's rule: without /ColorTransform three components are YCbCr; an Adobe marker decides
    // over both.
    int transform = colorTransform;
    if (transform == -1)
        transform = components == 3 ? 1 : 0;
    if (s.info.saw_Adobe_marker)
        transform = s.info.Adobe_transform;
    if (components == 3)
        s.info.jpeg_color_space = transform ? JCS_YCbCr : JCS_RGB;
    s.info.out_color_space =
        samples == Samples::Rgba ? JCS_EXT_RGBA : (components == 1 ? JCS_GRAYSCALE : JCS_RGB);
    jpeg_start_decompress(&s.info);
    return s.info.output_width == JDIMENSION(width) && s.info.output_height == JDIMENSION(height);
}

void JpegDecoder::KeepColumns(int x0, int count)
{
    State& s = *m_state;
    JDIMENSION first = JDIMENSION(x0);
    JDIMENSION width = JDIMENSION(count);
    if (setjmp(s.jump))
        throw EngineError(s.message);
    jpeg_crop_scanline(&s.info, &first, &width);
    s.firstColumn = int(first);
}

int JpegDecoder::FirstColumn() const
{
    return m_state->firstColumn;
}

int JpegDecoder::Columns() const
{
    return int(m_state->info.output_width);
}

int JpegDecoder::PixelBytes() const
{
    return m_state->info.output_components;
}

void JpegDecoder::SkipRows(int count)
{
    State& s = *m_state;
    if (count <= 0)
        return;
    if (setjmp(s.jump))
        throw EngineError(s.message);
    if (jpeg_skip_scanlines(&s.info, JDIMENSION(count)) != JDIMENSION(count))
        throw EngineError("the JPEG has fewer rows than it says");
}

void JpegDecoder::ReadRows(unsigned char* const* rows, int count)
{
    State& s = *m_state;
    if (setjmp(s.jump))
        throw EngineError(s.message);
    int done = 0;
    while (done < count) {
        const JDIMENSION got =
            jpeg_read_scanlines(&s.info, const_cast<JSAMPARRAY>(rows + done), JDIMENSION(count - done));
        if (got == 0)
            throw EngineError("the JPEG has fewer rows than it says");
        done += int(got);
    }
}

} // namespace pdfcore
