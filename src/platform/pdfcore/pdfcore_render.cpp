// Rendering pages into bitmaps, and the bitmaps themselves.

#include "pdfcore_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include <sys/mman.h>

namespace {
void ReleaseBitmapData(unsigned char* data, size_t capacity);
}

// A bitmap handed out by the engine: rows of width x 4 bytes, in a block of capacity bytes.
struct PDFCORE_BITMAP
{
    int width = 0;
    int height = 0;
    int stride = 0;
    int format = PDFCORE_BITMAP_RGBA;
    unsigned char* data = nullptr;
    size_t capacity = 0;
    ~PDFCORE_BITMAP() { ReleaseBitmapData(data, capacity); }
};

using namespace pdfcore;

namespace {

// The largest bitmap the engine makes (bytes); a bigger request is a caller's mistake.
constexpr double kMaxBitmapBytes = 1024.0 * 1024.0 * 1024.0;
// Bitmaps from this size on sit in memory the kernel may back with huge pages: a whole large
// image written into fresh memory otherwise spends much of its time in page faults.
constexpr size_t kHugePageBytes = 2 * 1024 * 1024;

// Page-sized bitmaps from this size up to the huge-page size go back to a small reserve when they
// are destroyed, and the next bitmap takes its memory from there. On this kind of machine the
// first write to each fresh memory page is dear (a 3.4 MB page bitmap takes 800 faults, more time
// than drawing the page), and the C library hands a thread back fresh pages whenever it has trimmed
// its heap or moved the block to another thread's heap. The reserve holds a block for each of up to
// four render threads, so that each one's first bitmap, readied while the document opened, is still
// there when it draws.
constexpr size_t kReserveMinBytes = 1u << 20;
constexpr size_t kReserveMaxBytes = 4 * kHugePageBytes;
constexpr int kReserveBlocks = 4;
constexpr size_t kMemoryPage = 4096;

struct BitmapBlock
{
    unsigned char* data = nullptr;
    size_t capacity = 0;
    // The thread that readied the block for its first bitmap, until a bitmap takes it.
    std::thread::id preparedBy;
};

// Never destroyed: bitmaps may be released by static destructors after this file's own.
struct BitmapReserve
{
    std::mutex mutex;
    std::vector<BitmapBlock> blocks;
};

BitmapReserve& Reserve()
{
    static auto* reserve = new BitmapReserve;
    return *reserve;
}

// The smallest reserved block of at least size bytes, taken out of the reserve; an empty block when
// there is none.
BitmapBlock TakeReservedBlock(size_t size)
{
    BitmapReserve& reserve = Reserve();
    std::lock_guard<std::mutex> guard(reserve.mutex);
    auto best = reserve.blocks.end();
    for (auto it = reserve.blocks.begin(); it != reserve.blocks.end(); ++it) {
        if (it->capacity >= size && (best == reserve.blocks.end() || it->capacity < best->capacity))
            best = it;
    }
    if (best == reserve.blocks.end())
        return BitmapBlock{};
    const BitmapBlock block = *best;
    reserve.blocks.erase(best);
    return block;
}

// Keeps the block for a later bitmap when it is of a size worth keeping and there is room; frees it
// otherwise. A full reserve gives up its smallest block for a bigger one.
void KeepBlock(BitmapBlock block)
{
    if (!block.data)
        return;
    if (block.capacity >= kReserveMinBytes && block.capacity < kReserveMaxBytes) {
        BitmapReserve& reserve = Reserve();
        std::lock_guard<std::mutex> guard(reserve.mutex);
        if (int(reserve.blocks.size()) < kReserveBlocks) {
            reserve.blocks.push_back(block);
            return;
        }
        auto smallest = std::min_element(
            reserve.blocks.begin(), reserve.blocks.end(),
            [](const BitmapBlock& a, const BitmapBlock& b) { return a.capacity < b.capacity; });
        if (smallest->capacity < block.capacity)
            std::swap(*smallest, block);
    }
    std::free(block.data);
}

void ReleaseBitmapData(unsigned char* data, size_t capacity)
{
    KeepBlock(BitmapBlock{data, capacity, std::thread::id()});
}

// Memory for a bitmap of size bytes and the size of the block it lies in, released with
// ReleaseBitmapData; null when there is none.
unsigned char* AllocateBitmapData(size_t size, size_t* capacity)
{
    PrepareThreadHeap(true);
    *capacity = size;
    if (size < 4 * kHugePageBytes) {
        if (size >= kReserveMinBytes) {
            const BitmapBlock block = TakeReservedBlock(size);
            if (block.data) {
                *capacity = block.capacity;
                return block.data;
            }
        }
        return static_cast<unsigned char*>(std::malloc(size));
    }
    void* data = nullptr;
    if (posix_memalign(&data, kHugePageBytes, size) != 0)
        return nullptr;
    madvise(data, size, MADV_HUGEPAGE); // only advice: ordinary pages serve as well
    return static_cast<unsigned char*>(data);
}

} // namespace

void pdfcore::ReleaseBitmapReserve()
{
    BitmapReserve& reserve = Reserve();
    std::vector<BitmapBlock> blocks;
    {
        std::lock_guard<std::mutex> guard(reserve.mutex);
        blocks.swap(reserve.blocks);
    }
    for (const BitmapBlock& block : blocks)
        std::free(block.data);
}

extern "C" int PDFCORE_PrepareBitmapMemory(int bytes, int (*proceed)(void* user), void* user)
{
    const size_t size = bytes > 0 ? size_t(bytes) : 0;
    if (size < kReserveMinBytes || size >= kReserveMaxBytes)
        return 0;
    PrepareThreadHeap(true); // a render thread's first call: the block comes from the thread's room
    {
        BitmapReserve& reserve = Reserve();
        std::lock_guard<std::mutex> guard(reserve.mutex);
        if (int(reserve.blocks.size()) >= kReserveBlocks)
            return 0;
        // A block readied by another thread is that thread's first bitmap: render threads that
        // start together each ready their own, or all but one would write theirs into fresh memory.
        const std::thread::id self = std::this_thread::get_id();
        for (const BitmapBlock& block : reserve.blocks)
            if (block.capacity >= size && (block.preparedBy == std::thread::id() || block.preparedBy == self))
                return 0;
    }
    auto* data = static_cast<unsigned char*>(std::malloc(size));
    if (!data)
        return 0;
    // The caller may stop it between steps of 64 pages, and what was made present so far still
    // serves. One call makes a step's whole pages present, far cheaper than a fault per page; where
    // the system cannot, one write a page does it.
    constexpr size_t kStep = 64 * kMemoryPage;
    size_t written = 0;
    while (written < size) {
        const size_t end = std::min(size, written + kStep);
        const uintptr_t first =
            (reinterpret_cast<uintptr_t>(data + written) + kMemoryPage - 1) & ~(kMemoryPage - 1);
        const uintptr_t last = reinterpret_cast<uintptr_t>(data + end) & ~(kMemoryPage - 1);
        bool populated = false;
#ifdef MADV_POPULATE_WRITE
        populated =
            last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0;
#endif
        for (size_t at = written; at < end; at += kMemoryPage) {
            const uintptr_t address = reinterpret_cast<uintptr_t>(data + at);
            if (!populated || address < first || address >= last)
                data[at] = 0;
        }
        written = end;
        if (written < size && proceed && !proceed(user))
            break;
    }
    KeepBlock(BitmapBlock{data, size, std::this_thread::get_id()});
    return int(written);
}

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
    bitmap->data = AllocateBitmapData(size_t(bitmap->stride) * size_t(height), &bitmap->capacity);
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

bool Stopped(fz_cookie* cookie)
{
    return cookie && __atomic_load_n(&cookie->abort, __ATOMIC_RELAXED) != 0;
}

// Draws the form fields of the page that reach into the pixels: a field's appearance is clipped to
// its rectangle (as the page shows it, or as MuPDF places a field that keeps upright on a turned
// page), so one that lies wholly outside draws nothing there. Drawing a field's area again after a
// keystroke then costs that field, not every field of a page of 100,000.
void DrawWidgetsIn(fz_context* ctx, fz_page* page, fz_device* dev, fz_matrix ctm, fz_irect pixels,
                   fz_cookie* cookie)
{
    pdf_page* pdfPage = pdf_page_from_fz_page(ctx, page);
    if (!pdfPage) {
        fz_run_page_widgets(ctx, page, dev, ctm, cookie);
        return;
    }
    fz_matrix pageCtm = fz_identity;
    pdf_page_transform(ctx, pdfPage, nullptr, &pageCtm);
    const fz_rect wanted = fz_rect_from_irect(pixels);
    for (pdf_annot* w = pdf_first_widget(ctx, pdfPage); w && !Stopped(cookie); w = pdf_next_widget(ctx, w)) {
        fz_rect placed =
            fz_transform_rect(pdf_dict_get_rect(ctx, pdf_annot_obj(ctx, w), PDF_NAME(Rect)), pageCtm);
        if (pdf_annot_flags(ctx, w) & PDF_ANNOT_IS_NO_ROTATE)
            placed = fz_union_rect(placed, pdf_bound_annot(ctx, w));
        const fz_rect shown = fz_transform_rect(placed, ctm);
        // A pixel of margin: the edge pixels a field only partly covers are drawn with it.
        if (!fz_is_empty_rect(fz_intersect_rect(fz_expand_rect(shown, 1), wanted)))
            pdf_run_annot(ctx, w, dev, ctm, cookie);
    }
}

// Draws the page into the pixmap: the content, the link borders, the comments when they are shown,
// the form fields. MuPDF ends the drawing early once the cookie is aborted.
void DrawPage(fz_context* ctx, Document* doc, fz_page* page, fz_matrix ctm, fz_pixmap* pixmap,
              fz_cookie* cookie)
{
    fz_device* dev = fz_new_draw_device(ctx, fz_identity, pixmap);
    fz_try(ctx)
    {
        fz_run_page_contents(ctx, page, dev, ctm, cookie);
        // Links are no comments: their borders stay when the comments are hidden.
        DrawLinkBorders(ctx, page, dev, ctm);
        if (doc->commentsVisible)
            fz_run_page_annots(ctx, page, dev, ctm, cookie);
        DrawWidgetsIn(ctx, page, dev, ctm, fz_pixmap_bbox(ctx, pixmap), cookie);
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

// The cookie MuPDF reads while it draws; the stop's owner aborts it from another thread.
struct PDFCORE_RENDER_STOP
{
    fz_cookie cookie;
};

extern "C" PDFCORE_RENDER_STOP* PDFCORE_CreateRenderStop(void)
{
    auto* stop = new (std::nothrow) PDFCORE_RENDER_STOP;
    if (stop)
        std::memset(&stop->cookie, 0, sizeof stop->cookie);
    return stop;
}

extern "C" void PDFCORE_StopRenders(PDFCORE_RENDER_STOP* stop)
{
    if (stop)
        __atomic_store_n(&stop->cookie.abort, 1, __ATOMIC_RELAXED);
}

extern "C" void PDFCORE_DestroyRenderStop(PDFCORE_RENDER_STOP* stop)
{
    delete stop;
}

extern "C" PDFCORE_BITMAP* PDFCORE_RenderPageBitmap(PDFCORE_DOCUMENT* handle, int page, int format,
                                                    float scale, int quarterTurns, const PDFCORE_RECT* area,
                                                    int, void* stop)
{
    fz_cookie* const cookie = stop ? &static_cast<PDFCORE_RENDER_STOP*>(stop)->cookie : nullptr;
    if (Stopped(cookie))
        return nullptr;
    PrepareThreadHeap(true); // before the engine context, which would make the room as for little use
    Document* doc = FromHandle(handle);
    fz_context* ctx = doc ? ThreadContext(doc) : nullptr;
    if (!ctx || (format != PDFCORE_BITMAP_RGBX && format != PDFCORE_BITMAP_RGBA) || !std::isfinite(scale) ||
        scale <= 0)
        return nullptr;
    KeepThreadHeapInHugePages();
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
        DrawPage(ctx, doc, loaded, ctm, pixmap, cookie);
        // A drawing cut short is no picture of the page.
        ok = Stopped(cookie) ? 0 : 1;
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
