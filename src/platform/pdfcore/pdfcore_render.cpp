// Rendering pages into bitmaps, and the bitmaps themselves.

#include "pdfcore_internal.h"

#include <cmath>
#include <cstdlib>

#include <sys/mman.h>

// A bitmap handed out by the engine: rows of width x 4 bytes.
struct PDFCORE_BITMAP
{
    int width = 0;
    int height = 0;
    int stride = 0;
    int format = PDFCORE_BITMAP_RGBA;
    unsigned char* data = nullptr;
    ~PDFCORE_BITMAP() { std::free(data); }
};

using namespace pdfcore;

namespace {

// The largest bitmap the engine makes (bytes); a bigger request is a caller's mistake.
constexpr double kMaxBitmapBytes = 1024.0 * 1024.0 * 1024.0;
// Bitmaps from this size on sit in memory the kernel may back with huge pages: a whole large
// image written into fresh memory otherwise spends much of its time in page faults.
constexpr size_t kHugePageBytes = 2 * 1024 * 1024;

// Memory for a bitmap of size bytes, released with std::free; null when there is none.
unsigned char* AllocateBitmapData(size_t size)
{
    if (size < 4 * kHugePageBytes)
        return static_cast<unsigned char*>(std::malloc(size));
    void* data = nullptr;
    if (posix_memalign(&data, kHugePageBytes, size) != 0)
        return nullptr;
    madvise(data, size, MADV_HUGEPAGE); // only advice: ordinary pages serve as well
    return static_cast<unsigned char*>(data);
}

} // namespace

PDFCORE_BITMAP* pdfcore::NewBitmap(int width, int height, int format)
{
    if (width <= 0 || height <= 0 || double(width) * double(height) * 4.0 > kMaxBitmapBytes)
        return nullptr;
    auto* bitmap = new (std::nothrow) PDFCORE_BITMAP;
    if (!bitmap)
        return nullptr;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = width * 4;
    bitmap->format = format;
    bitmap->data = AllocateBitmapData(size_t(bitmap->stride) * size_t(height));
    if (!bitmap->data) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

namespace {

// Page coordinates (origin at the page's top-left corner) to pixels: scale, then turn clockwise by
// quarter turns about the origin, then move the turned page back to the origin.
fz_matrix ViewMatrix(fz_rect page, float scale, int quarterTurns)
{
    const fz_matrix turned = fz_concat(fz_scale(scale, scale), fz_rotate(90.0f * float(quarterTurns & 3)));
    const fz_rect shown = fz_transform_rect(fz_make_rect(0, 0, page.x1 - page.x0, page.y1 - page.y0), turned);
    return fz_concat(turned, fz_translate(-shown.x0, -shown.y0));
}

// Draws the page into the pixmap: the content, the link borders, the comments when they are shown,
// the form fields.
void DrawPage(fz_context* ctx, Document* doc, fz_page* page, fz_matrix ctm, fz_pixmap* pixmap)
{
    fz_device* dev = fz_new_draw_device(ctx, fz_identity, pixmap);
    fz_try(ctx)
    {
        fz_run_page_contents(ctx, page, dev, ctm, nullptr);
        // Links are no comments: their borders stay when the comments are hidden.
        DrawLinkBorders(ctx, page, dev, ctm);
        if (doc->commentsVisible)
            fz_run_page_annots(ctx, page, dev, ctm, nullptr);
        fz_run_page_widgets(ctx, page, dev, ctm, nullptr);
        fz_close_device(ctx, dev);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

} // namespace

extern "C" PDFCORE_BITMAP* PDFCORE_RenderPageBitmap(PDFCORE_DOCUMENT* handle, int page, int format,
                                                    float scale, int quarterTurns, const PDFCORE_RECT* area,
                                                    int, void*)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = doc ? ThreadContext(doc) : nullptr;
    if (!ctx || (format != PDFCORE_BITMAP_RGBX && format != PDFCORE_BITMAP_RGBA) || !std::isfinite(scale) ||
        scale <= 0)
        return nullptr;
    DocLock lock(doc->lock);
    fz_irect pixels = fz_empty_irect;
    fz_matrix ctm = fz_identity;
    fz_page* volatile loaded = nullptr;
    fz_try(ctx)
    {
        loaded = LoadPage(ctx, doc, page);
        const fz_rect bounds = fz_bound_page(ctx, loaded);
        const fz_matrix view = ViewMatrix(bounds, scale, quarterTurns);
        const fz_rect wanted =
            area ? FromRect(*area) : fz_make_rect(0, 0, bounds.x1 - bounds.x0, bounds.y1 - bounds.y0);
        pixels = fz_round_rect(fz_transform_rect(wanted, view));
        ctm = fz_concat(fz_translate(-bounds.x0, -bounds.y0), view);
    }
    fz_catch(ctx)
    {
        loaded = nullptr;
    }
    if (!loaded)
        return nullptr;
    PDFCORE_BITMAP* bitmap = NewBitmap(pixels.x1 - pixels.x0, pixels.y1 - pixels.y0, format);
    if (!bitmap)
        return nullptr;
    fz_pixmap* volatile pixmap = nullptr;
    volatile int ok = 0;
    fz_try(ctx)
    {
        pixmap = fz_new_pixmap_with_bbox_and_data(ctx, fz_device_rgb(ctx), pixels, nullptr, 1, bitmap->data);
        fz_clear_pixmap_with_value(ctx, pixmap, 255);
        DrawPage(ctx, doc, loaded, ctm, pixmap);
        ok = 1;
    }
    fz_always(ctx)
    {
        fz_drop_pixmap(ctx, pixmap);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    if (!ok) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

extern "C" PDFCORE_BITMAP* PDFCORE_CreateBitmapFromData(int width, int height, int format, const void* data,
                                                        int stride)
{
    if (!data || stride < width * 4 || (format != PDFCORE_BITMAP_RGBX && format != PDFCORE_BITMAP_RGBA))
        return nullptr;
    PDFCORE_BITMAP* bitmap = NewBitmap(width, height, format);
    if (!bitmap)
        return nullptr;
    const auto* src = static_cast<const unsigned char*>(data);
    for (int y = 0; y < height; ++y)
        std::memcpy(bitmap->data + size_t(y) * size_t(bitmap->stride), src + size_t(y) * size_t(stride),
                    size_t(bitmap->stride));
    return bitmap;
}

extern "C" void PDFCORE_DestroyBitmap(PDFCORE_BITMAP* bitmap)
{
    delete bitmap;
}

extern "C" unsigned char* PDFCORE_GetBitmapData(PDFCORE_BITMAP* bitmap)
{
    return bitmap ? bitmap->data : nullptr;
}

extern "C" int PDFCORE_GetBitmapWidth(PDFCORE_BITMAP* bitmap)
{
    return bitmap ? bitmap->width : 0;
}

extern "C" int PDFCORE_GetBitmapHeight(PDFCORE_BITMAP* bitmap)
{
    return bitmap ? bitmap->height : 0;
}

extern "C" int PDFCORE_GetBitmapStride(PDFCORE_BITMAP* bitmap)
{
    return bitmap ? bitmap->stride : 0;
}

extern "C" int PDFCORE_GetBitmapFormat(PDFCORE_BITMAP* bitmap)
{
    return bitmap ? bitmap->format : 0;
}

namespace {

struct PngJob
{
    fz_context* ctx;
    PDFCORE_BITMAP* bitmap;
    bool keepAlpha;
};

// Copies the bitmap into a pixmap (RGB, or RGBA when the alpha is kept) and writes it as PNG.
int WritePng(const char* tmpPath, void* arg)
{
    auto* job = static_cast<PngJob*>(arg);
    fz_context* ctx = job->ctx;
    const PDFCORE_BITMAP* bitmap = job->bitmap;
    const int alpha = job->keepAlpha ? 1 : 0;
    fz_pixmap* volatile pixmap = nullptr;
    volatile bool ok = false;
    fz_try(ctx)
    {
        pixmap = fz_new_pixmap(ctx, fz_device_rgb(ctx), bitmap->width, bitmap->height, nullptr, alpha);
        unsigned char* samples = fz_pixmap_samples(ctx, pixmap);
        const int n = 3 + alpha;
        const int stride = fz_pixmap_stride(ctx, pixmap);
        for (int y = 0; y < bitmap->height; ++y) {
            const unsigned char* src = bitmap->data + size_t(y) * size_t(bitmap->stride);
            unsigned char* dst = samples + size_t(y) * size_t(stride);
            for (int x = 0; x < bitmap->width; ++x)
                std::memcpy(dst + x * n, src + x * 4, size_t(n));
        }
        fz_save_pixmap_as_png(ctx, pixmap, tmpPath);
        ok = true;
    }
    fz_always(ctx)
    {
        fz_drop_pixmap(ctx, pixmap);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    return ok ? PDFCORE_OK : PDFCORE_ERROR_WRITE;
}

} // namespace

extern "C" int PDFCORE_SaveBitmapToFile(PDFCORE_BITMAP* bitmap, const char* path, int flag)
{
    fz_context* ctx = ThreadContext();
    if (!bitmap || !path || !*path)
        return PDFCORE_ERROR_ARGUMENT;
    if (!ctx)
        return PDFCORE_ERROR_NOT_INITIALISED;
    PngJob job{ctx, bitmap, flag == 1 && bitmap->format == PDFCORE_BITMAP_RGBA};
    return WriteFileAtomically(path, WritePng, &job);
}
