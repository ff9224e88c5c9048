// The pixels of an image as an engine bitmap, decoded no larger than asked for.

#include "pdfcore_imagepixels.h"

#include "pdfcore_jpegdecoder.h"

#include <algorithm>
#include <cstring>

namespace pdfcore {
namespace {

// Rows converted to RGB at a time.
constexpr int kStripRows = 64;
// Columns decoded beyond each side of a part of a JPEG: one block of the largest chroma
// subsampling.
constexpr int kContextColumns = 16;

// Whether the image can be decoded row by row from its compressed data: 8 bits a component, grey
// or RGB, nothing that MuPDF changes after decoding (palette, colour key, decode array, CMYK
// inversion, turning), and a compression its row decoders read.
bool Streamable(fz_context* ctx, fz_image* image, fz_compressed_buffer* buffer)
{
    if (!buffer || image->imagemask || image->bpc != 8 || image->use_colorkey || image->use_decode ||
        image->invert_cmyk_jpeg || image->orientation > 1 || (image->n != 1 && image->n != 3))
        return false;
    // A soft mask is read without a colour space: one grey sample a pixel.
    if (!image->colorspace ? image->n != 1
                           : fz_colorspace_is_indexed(ctx, image->colorspace) ||
                                 fz_colorspace_n(ctx, image->colorspace) != image->n)
        return false;
    switch (buffer->params.type) {
    case FZ_IMAGE_RAW:
    case FZ_IMAGE_FLATE:
    case FZ_IMAGE_LZW:
    case FZ_IMAGE_RLD:
    case FZ_IMAGE_JPEG:
        return true;
    default:
        return false;
    }
}

// The decoded rows of an image, read top to bottom: straight from the compressed data when the
// image is streamable, else out of one whole decode.
class RowReader
{
public:
    explicit RowReader(fz_context* ctx) : m_ctx(ctx) {}
    ~RowReader()
    {
        fz_drop_stream(m_ctx, m_stream);
        fz_drop_pixmap(m_ctx, m_pixmap);
    }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Throws EngineError.
    void Open(fz_image* image)
    {
        fz_compressed_buffer* buffer = nullptr;
        bool streamed = false;
        Mu(m_ctx, [&] {
            buffer = fz_compressed_image_buffer(m_ctx, image);
            streamed = Streamable(m_ctx, image, buffer);
        });
        if (streamed && buffer->params.type == FZ_IMAGE_JPEG && buffer->buffer) {
            m_jpeg.reset(new JpegDecoder);
            if (!m_jpeg->Open(buffer->buffer->data, buffer->buffer->len,
                              buffer->params.u.jpeg.color_transform, image->w, image->h, image->n,
                              JpegDecoder::Samples::Native))
                m_jpeg.reset();
        }
        Mu(m_ctx, [&] {
            if (m_jpeg)
                return;
            if (streamed) {
                int subsample = 0;
                m_stream = fz_open_image_decomp_stream_from_buffer(m_ctx, buffer, &subsample);
                return;
            }
            m_pixmap = fz_get_pixmap_from_image(m_ctx, image, nullptr, nullptr, nullptr, nullptr);
        });
        if (streamed) {
            width = image->w;
            height = image->h;
            n = image->n;
            colorspace = image->colorspace;
            m_row.assign(size_t(width) * size_t(n), 0);
        } else {
            width = m_pixmap->w;
            height = m_pixmap->h;
            n = m_pixmap->n;
            alpha = m_pixmap->alpha != 0;
            colorspace = m_pixmap->colorspace;
        }
    }

    // The samples of row y (width x n bytes); y never goes back. A stream that ends early gives
    // rows of zeros, as MuPDF pads a short image. Throws EngineError.
    const unsigned char* Row(int y)
    {
        if (m_pixmap)
            return m_pixmap->samples + size_t(y) * size_t(m_pixmap->stride);
        unsigned char* row = m_row.data();
        if (m_jpeg) {
            if (m_next <= y) {
                m_jpeg->SkipRows(y - m_next);
                m_jpeg->ReadRows(&row, 1);
                m_next = y + 1;
            }
            return row;
        }
        const size_t length = m_row.size();
        while (m_next <= y) {
            Mu(m_ctx, [&] {
                size_t got = 0;
                while (got < length) {
                    const size_t n = fz_read(m_ctx, m_stream, row + got, length - got);
                    if (n == 0)
                        break;
                    got += n;
                }
                std::memset(row + got, 0, length - got);
            });
            ++m_next;
        }
        return row;
    }

    int width = 0;
    int height = 0;
    int n = 0;                           // bytes a pixel: components, then alpha
    bool alpha = false;                  // colours are premultiplied by it
    fz_colorspace* colorspace = nullptr; // borrowed; null for an image mask

private:
    fz_context* m_ctx;
    fz_stream* m_stream = nullptr;
    fz_pixmap* m_pixmap = nullptr;
    std::unique_ptr<JpegDecoder> m_jpeg;
    std::vector<unsigned char> m_row;
    int m_next = 0;
};

// Writes the RGB(A) rows of converted into the bitmap rows from y, columns of the area; alpha
// from the mask (nearest sample), or from the image itself for an image mask.
void PutRows(fz_pixmap* converted, bool stencil, unsigned char* out, int stride, int y, const fz_irect& area,
             RowReader* mask, int imageW, int imageH)
{
    const int w = converted->w;
    for (int r = 0; r < converted->h; ++r) {
        const unsigned char* src = converted->samples + size_t(r) * size_t(converted->stride);
        unsigned char* dst = out + size_t(y + r - area.y0) * size_t(stride);
        const unsigned char* m = nullptr;
        if (mask)
            m = mask->Row(int(int64_t(y + r) * mask->height / imageH));
        if (!m && !stencil && !converted->alpha && converted->n == 3) {
            for (int x = 0; x < w; ++x) { // opaque RGB, the common case
                std::memcpy(dst + 4 * x, src + 3 * x, 3);
                dst[4 * x + 3] = 255;
            }
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = src + size_t(x) * size_t(converted->n);
            int red = 0, green = 0, blue = 0, a = 255;
            if (stencil) {
                a = p[0];
            } else {
                red = p[0], green = p[1], blue = p[2];
                if (converted->alpha) {
                    a = p[3];
                    if (a > 0 && a < 255) { // MuPDF keeps colours premultiplied
                        red = std::min(255, red * 255 / a);
                        green = std::min(255, green * 255 / a);
                        blue = std::min(255, blue * 255 / a);
                    }
                }
            }
            if (m)
                a = a * m[int64_t(area.x0 + x) * mask->width / imageW * mask->n] / 255;
            dst[4 * x] = uint8_t(red);
            dst[4 * x + 1] = uint8_t(green);
            dst[4 * x + 2] = uint8_t(blue);
            dst[4 * x + 3] = uint8_t(a);
        }
    }
}

// Fills the bitmap straight from libjpeg when the image is an opaque RGB JPEG: rows arrive as
// RGBA in the bitmap itself (or, for a part narrower than the decoded columns, a strip at a time
// beside it), rows above the area are skipped undecoded, and no conversion pass follows. Answers
// false, having written nothing, for any other image. Throws EngineError.
bool FillFromJpeg(fz_context* ctx, fz_image* image, const fz_irect& area, PDFCORE_BITMAP* bitmap)
{
    fz_compressed_buffer* buffer = nullptr;
    bool opaqueRgb = false;
    Mu(ctx, [&] {
        buffer = fz_compressed_image_buffer(ctx, image);
        opaqueRgb = !image->mask && image->colorspace == fz_device_rgb(ctx) &&
                    Streamable(ctx, image, buffer) && buffer->params.type == FZ_IMAGE_JPEG && buffer->buffer;
    });
    if (!opaqueRgb)
        return false;
    JpegDecoder jpeg;
    if (!jpeg.Open(buffer->buffer->data, buffer->buffer->len, buffer->params.u.jpeg.color_transform, image->w,
                   image->h, image->n, JpegDecoder::Samples::Rgba))
        return false;
    const int w = area.x1 - area.x0;
    // Smooth chroma upsampling reads the neighbours of each column: the columns decoded reach a
    // block beyond the area on both sides, so that its edge columns come out as in the whole image.
    const int from = std::max(0, area.x0 - kContextColumns),
              to = std::min(image->w, area.x1 + kContextColumns);
    if (to - from != image->w)
        jpeg.KeepColumns(from, to - from);
    jpeg.SkipRows(area.y0);
    unsigned char* out = PDFCORE_GetBitmapData(bitmap);
    const size_t stride = size_t(PDFCORE_GetBitmapStride(bitmap));
    const bool inPlace = jpeg.FirstColumn() == area.x0 && jpeg.Columns() == w;
    const size_t decodedStride = size_t(jpeg.Columns()) * 4;
    std::vector<unsigned char> strip(inPlace ? 0 : decodedStride * kStripRows);
    const size_t skip = size_t(area.x0 - jpeg.FirstColumn()) * 4;
    unsigned char* rows[kStripRows];
    for (int y = area.y0; y < area.y1; y += kStripRows) {
        const int count = std::min(kStripRows, area.y1 - y);
        for (int r = 0; r < count; ++r)
            rows[r] =
                inPlace ? out + size_t(y - area.y0 + r) * stride : strip.data() + size_t(r) * decodedStride;
        jpeg.ReadRows(rows, count);
        if (!inPlace)
            for (int r = 0; r < count; ++r)
                std::memcpy(out + size_t(y - area.y0 + r) * stride, rows[r] + skip, size_t(w) * 4);
    }
    return true;
}

// Fills the bitmap from the image's rows, a strip at a time. Throws EngineError.
void Fill(fz_context* ctx, fz_image* image, const fz_irect& area, PDFCORE_BITMAP* bitmap)
{
    RowReader rows(ctx);
    rows.Open(image);
    RowReader maskRows(ctx);
    RowReader* mask = nullptr;
    if (rows.width < area.x1 || rows.height < area.y1)
        throw EngineError("the image decodes smaller than it says");
    if (image->mask) {
        maskRows.Open(image->mask);
        // A soft mask is one grey sample a pixel (with or without a colour space); anything else
        // is not used as one.
        const bool grey =
            maskRows.colorspace ? fz_colorspace_n(ctx, maskRows.colorspace) == 1 : maskRows.n == 1;
        if (grey && maskRows.width > 0 && maskRows.height > 0)
            mask = &maskRows;
    }
    const bool stencil = !rows.colorspace;
    const int w = area.x1 - area.x0;
    unsigned char* out = PDFCORE_GetBitmapData(bitmap);
    const int stride = PDFCORE_GetBitmapStride(bitmap);
    const size_t rowBytes = size_t(w) * size_t(rows.n);
    for (int y = area.y0; y < area.y1; y += kStripRows) {
        const int count = std::min(kStripRows, area.y1 - y);
        fz_pixmap* strip = nullptr;
        fz_pixmap* converted = nullptr;
        try {
            Mu(ctx,
               [&] { strip = fz_new_pixmap(ctx, rows.colorspace, w, count, nullptr, rows.alpha ? 1 : 0); });
            for (int r = 0; r < count; ++r)
                std::memcpy(strip->samples + size_t(r) * size_t(strip->stride),
                            rows.Row(y + r) + size_t(area.x0) * size_t(rows.n), rowBytes);
            Mu(ctx, [&] {
                converted = stencil || rows.colorspace == fz_device_rgb(ctx)
                                ? fz_keep_pixmap(ctx, strip)
                                : fz_convert_pixmap(ctx, strip, fz_device_rgb(ctx), nullptr, nullptr,
                                                    fz_default_color_params, 1);
            });
            PutRows(converted, stencil, out, stride, y, area, mask, image->w, image->h);
        } catch (...) {
            fz_drop_pixmap(ctx, strip);
            fz_drop_pixmap(ctx, converted);
            throw;
        }
        fz_drop_pixmap(ctx, strip);
        fz_drop_pixmap(ctx, converted);
    }
}

} // namespace

bool AcceptedImageSize(int w, int h)
{
    return w > 0 && h > 0 && double(w) * double(h) <= double(PDFCORE_MAX_IMAGE_PIXELS);
}

PDFCORE_BITMAP* ImagePixels(fz_context* ctx, fz_image* image, const fz_irect& wanted)
{
    const fz_irect area = fz_intersect_irect(wanted, fz_make_irect(0, 0, image->w, image->h));
    const int w = area.x1 - area.x0, h = area.y1 - area.y0;
    if (!AcceptedImageSize(w, h)) {
        if (w > 0 && h > 0)
            PDFCORE_LOG("the image has more pixels than the engine decodes");
        return nullptr;
    }
    PDFCORE_BITMAP* bitmap = NewBitmap(w, h, PDFCORE_BITMAP_RGBA);
    if (!bitmap)
        return nullptr;
    try {
        if (!FillFromJpeg(ctx, image, area, bitmap))
            Fill(ctx, image, area, bitmap);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        PDFCORE_DestroyBitmap(bitmap);
        return nullptr;
    }
    return bitmap;
}

} // namespace pdfcore
