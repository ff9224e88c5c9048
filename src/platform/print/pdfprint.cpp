// The print rasteriser on MuPDF. One base context for the library; each document gets a clone of
// its own, and every call on a document or its pages holds the document's lock, so a document may
// be used from any thread, one call at a time.

#include "pdfprint.h"
#include "pdfprint_internal.h"

#include "pdfcore_fieldlook.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// MuPDF guards the state that cloned contexts share, such as the resource store, through numbered
// locks, and asks the application to supply them. The per-document lock cannot do this job, since
// two documents used on two threads still meet in that shared state.
std::mutex g_locks[FZ_LOCK_MAX];

void LockMutex(void*, int lock)
{
    // MuPDF passes a lock number below FZ_LOCK_MAX, so it indexes the array directly.
    g_locks[lock].lock();
}

void UnlockMutex(void*, int lock)
{
    g_locks[lock].unlock();
}

// The base context keeps a pointer to this table, so it has static lifetime. Cloning depends on it
// too: MuPDF refuses to clone a context that was created without locking functions.
const fz_locks_context g_lockContext = {nullptr, LockMutex, UnlockMutex};

// Guards g_base and g_users together, so that a document cannot clone the base context while
// another thread is creating or dropping it.
std::mutex g_baseMutex;
fz_context* g_base = nullptr;
// Successful PDFPRINT_Init calls not yet matched by PDFPRINT_Destroy; the base context is dropped
// when this returns to zero.
int g_users = 0;

// Damaged files are repaired quietly; the callers report failures by their results.
void Quiet(void*, const char*) {}

void SetError(int* error, int code)
{
    if (error)
        *error = code;
}

// Null both when the library is not initialised and when the clone cannot be allocated; LoadFrom
// reports either case as PDFPRINT_ERR_MEMORY.
fz_context* CloneBase()
{
    std::lock_guard<std::mutex> guard(g_baseMutex);
    return g_base ? fz_clone_context(g_base) : nullptr;
}

// A password field is drawn from bullets, never from its text.
void MaskPassword(fz_context* ctx, pdf_annot* w)
{
    // The bullets replace the field's value in the loaded document, because the appearance is
    // generated from that value. This must therefore run before the new appearance is requested.
    pdf_obj* obj = pdf_annot_obj(ctx, w);
    if (pdf_widget_type(ctx, w) != PDF_WIDGET_TYPE_TEXT ||
        !(pdf_field_flags(ctx, obj) & PDF_TX_FIELD_IS_PASSWORD))
        return;
    const char* value = pdf_field_value(ctx, obj);
    const int n = value ? fz_utflen(value) : 0;
    // fz_utflen counts characters, not bytes, and a bullet takes three bytes in UTF-8. A value of
    // 4 characters gives 12 bytes plus the terminator, 13 in all; a missing value gives just the
    // terminator.
    char* shown = static_cast<char*>(fz_malloc(ctx, size_t(n) * 3 + 1));
    for (int i = 0; i < n; ++i)
        std::memcpy(shown + i * 3, "\xE2\x80\xA2", 3);
    shown[n * 3] = 0;
    // The buffer is freed on both paths, and an error then goes on to DrawFieldAppearances, which
    // ends its pass there.
    fz_try(ctx) pdf_dict_put_text_string(ctx, obj, PDF_NAME(V), shown);
    fz_always(ctx) fz_free(ctx, shown);
    fz_catch(ctx) fz_rethrow(ctx);
}

// Fields print as the screen shows them: a widget without an appearance, or every widget of a form
// that asks for new appearances (/NeedAppearances), gets one drawn from its value (a list with its
// chosen rows shaded and the first in view), so that the pages' own job (which copies appearances)
// has them too.
void DrawFieldAppearances(fz_context* ctx, fz_document* doc)
{
    pdf_document* pdf = pdf_document_from_fz_document(ctx, doc);
    if (!pdf)
        return;
    pdf_page* page = nullptr;
    // MuPDF errors unwind with longjmp, so a local changed inside fz_try needs fz_var or volatile
    // to hold its current value in the always and catch blocks.
    fz_var(page);
    fz_try(ctx)
    {
        pdf_obj* form = pdf_dict_getp(ctx, pdf_trailer(ctx, pdf), "Root/AcroForm");
        const bool all = pdf_to_bool(ctx, pdf_dict_gets(ctx, form, "NeedAppearances"));
        // A document without fields loads no page here.
        const int count =
            pdf_array_len(ctx, pdf_dict_get(ctx, form, PDF_NAME(Fields))) > 0 ? pdf_count_pages(ctx, pdf) : 0;
        for (int i = 0; i < count; ++i) {
            // Reading the page object is cheap compared with loading the page, so pages without
            // annotations are skipped before the load.
            if (!pdf_dict_get(ctx, pdf_lookup_page_obj(ctx, pdf, i), PDF_NAME(Annots)))
                continue;
            page = pdf_load_page(ctx, pdf, i);
            bool drawn = false;
            for (pdf_annot* w = pdf_first_widget(ctx, page); w; w = pdf_next_widget(ctx, w)) {
                // Signatures keep the look they were given. Other widgets with a normal appearance
                // are left alone too, unless the form asks for new ones throughout.
                if (pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_SIGNATURE ||
                    (!all && pdf_dict_getp(ctx, pdf_annot_obj(ctx, w), "AP/N")))
                    continue;
                MaskPassword(ctx, w);
                // This marks the widget as needing a new look; the drawing happens in the update
                // calls below, after the value has been masked.
                pdfcore::AskNewAppearance(ctx, w);
                drawn = true;
                // A list shows its chosen rows, as on screen.
                if (pdf_widget_type(ctx, w) == PDF_WIDGET_TYPE_LISTBOX) {
                    // The engine's own update of the list comes first and DrawList follows it, so
                    // the rows are drawn on a widget that is already up to date.
                    pdf_update_annot(ctx, w);
                    pdfcore::DrawList(ctx, w);
                }
            }
            if (drawn) {
                // Generates the appearances requested in the loop above. MendDingbats needs a
                // second pass because it works on the finished appearances, which do not exist
                // until this call returns.
                pdf_update_page(ctx, page);
                for (pdf_annot* w = pdf_first_widget(ctx, page); w; w = pdf_next_widget(ctx, w))
                    pdfcore::MendDingbats(ctx, w);
            }
            fz_drop_page(ctx, reinterpret_cast<fz_page*>(page));
            // Cleared right after the drop, so that an error on a later page does not make the
            // always block drop this one a second time.
            page = nullptr;
        }
    }
    fz_always(ctx)
    {
        // Null after the last page: no member of it is touched then.
        fz_drop_page(ctx, reinterpret_cast<fz_page*>(page));
    }
    // A failure here does not stop the document from opening. Widgets already handled keep their
    // new look, and the remaining pages stay as the file has them.
    fz_catch(ctx) {}
}

// The document behind stream (taken over), authenticated with password; null with *error set.
PDFPRINT_DOCUMENT OpenDocument(fz_context* ctx, fz_stream* stream, bool keepStream, const char* password,
                               int* error)
{
    // Both locals are volatile because they are set inside fz_try and read after a possible
    // longjmp.
    fz_document* volatile doc = nullptr;
    volatile int code = PDFPRINT_ERR_SUCCESS;
    fz_try(ctx)
    {
        doc = fz_open_document_with_stream(ctx, "application/pdf", stream);
        // The password is checked before the page count, since the contents of a locked document
        // cannot be read until it is authenticated. Appearances are drawn last, on a document
        // known to open and to have pages.
        if (fz_needs_password(ctx, doc) && !fz_authenticate_password(ctx, doc, password ? password : ""))
            code = PDFPRINT_ERR_PASSWORD;
        else if (fz_count_pages(ctx, doc) <= 0)
            code = PDFPRINT_ERR_FORMAT;
        else
            DrawFieldAppearances(ctx, doc);
    }
    fz_catch(ctx)
    {
        code = PDFPRINT_ERR_FORMAT;
    }
    // The function owns the context as well as the stream, so each failing path releases both. The
    // context goes last, because the other drops need it.
    if (code != PDFPRINT_ERR_SUCCESS) {
        fz_drop_document(ctx, doc);
        fz_drop_stream(ctx, stream);
        fz_drop_context(ctx);
        SetError(error, code);
        return nullptr;
    }
    auto* handle = new (std::nothrow) PDFPRINT_DOC_S;
    if (!handle) {
        fz_drop_document(ctx, doc);
        fz_drop_stream(ctx, stream);
        fz_drop_context(ctx);
        SetError(error, PDFPRINT_ERR_MEMORY);
        return nullptr;
    }
    handle->ctx = ctx;
    handle->doc = doc;
    // The document holds its own reference to the stream, so a file's stream can be released here.
    // For a memory document the handle keeps this reference until PDFPRINT_CloseDoc.
    if (keepStream)
        handle->source = stream;
    else
        fz_drop_stream(ctx, stream);
    SetError(error, PDFPRINT_ERR_SUCCESS);
    return handle;
}

// Cuts the chain of parents above each widget of the page where it comes back to a field already in
// it. Throws.
void CutWidgetParentLoops(fz_context* ctx, pdf_document* pdf, int index)
{
    pdf_obj* annots = pdf_dict_get(ctx, pdf_lookup_page_obj(ctx, pdf, index), PDF_NAME(Annots));
    const int n = pdf_array_len(ctx, annots);
    for (int i = 0; i < n; ++i)
        pdfcore::CutParentLoop(ctx, pdf_array_get(ctx, annots, i));
}

// What the rasteriser draws of the page, recorded once; null when the page cannot be drawn.
fz_display_list* RecordPage(fz_context* ctx, PDFPRINT_PAGE page, int flags)
{
    fz_display_list* volatile list = nullptr;
    fz_device* volatile dev = nullptr;
    fz_try(ctx)
    {
        // The list is recorded in page space without any scaling, so one recording serves every
        // size, rotation and band; PDFPRINT_RenderPage applies the placement matrix when it
        // replays the list.
        list = fz_new_display_list(ctx, page->bounds);
        dev = fz_new_list_device(ctx, list);
        PdfPrintRunPage(ctx, page->page, dev, flags);
        // Closing finishes the recording and may throw, so it belongs inside the try block.
        // Dropping the device alone would not complete the output.
        fz_close_device(ctx, dev);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx)
    {
        // A partly recorded list is discarded, so a page that fails halfway is reported as failed
        // and not drawn incomplete.
        fz_drop_display_list(ctx, list);
        return nullptr;
    }
    return list;
}

} // namespace

void PdfPrintRunPage(fz_context* ctx, fz_page* page, fz_device* dev, int flags)
{
    // The usage name selects which annotations, widgets and optional content apply: those meant
    // for paper or those meant for the screen.
    const char* usage = (flags & PDFPRINT_PRINTING) ? "Print" : "View";
    pdf_page* pdfPage = pdf_page_from_fz_page(ctx, page);
    if (pdfPage) {
        // Contents, comments and form fields run in that order, so fields end up on top. The
        // fields do not depend on PDFPRINT_ANNOT.
        pdf_run_page_contents_with_usage(ctx, pdfPage, dev, fz_identity, usage, nullptr);
        if (flags & PDFPRINT_ANNOT)
            pdf_run_page_annots_with_usage(ctx, pdfPage, dev, fz_identity, usage, nullptr);
        pdf_run_page_widgets_with_usage(ctx, pdfPage, dev, fz_identity, usage, nullptr);
    } else {
        fz_run_page_contents(ctx, page, dev, fz_identity, nullptr);
        if (flags & PDFPRINT_ANNOT)
            fz_run_page_annots(ctx, page, dev, fz_identity, nullptr);
        fz_run_page_widgets(ctx, page, dev, fz_identity, nullptr);
    }
}

fz_page* PdfPrintLoadPage(fz_context* ctx, fz_document* doc, int index)
{
    fz_page* volatile page = nullptr;
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, index);
    }
    fz_catch(ctx)
    {
        pdf_document* pdf = pdf_document_from_fz_document(ctx, doc);
        // The repair applies to PDF form fields, so for another kind of document the first error
        // is passed on unchanged.
        if (!pdf)
            fz_rethrow(ctx);
        CutWidgetParentLoops(ctx, pdf, index);
        // There is one retry. If the page still does not load, this second error goes to the
        // caller.
        page = fz_load_page(ctx, doc, index);
    }
    return page;
}

fz_matrix PdfPrintPlaceMatrix(fz_rect bounds, int quarterTurns, float x, float y, float width, float height)
{
    // fz_concat applies its left matrix first: move the page's corner to the origin, then turn it.
    // Masking with 3 brings any turn count into 0 to 3, so 5 becomes 1 and -1 becomes 3.
    fz_matrix m = fz_concat(fz_translate(-bounds.x0, -bounds.y0), fz_rotate(90.0f * float(quarterTurns & 3)));
    const fz_rect turned = fz_transform_rect(fz_make_rect(0, 0, bounds.x1 - bounds.x0, bounds.y1 - bounds.y0),
                                             fz_rotate(90.0f * float(quarterTurns & 3)));
    // Turning moves the page off the origin, so it is shifted back. A 600 x 800 page turned once
    // covers x from -800 to 0 and y from 0 to 600; adding 800 to x puts its corner at (0, 0)
    // again, now 800 wide and 600 high.
    m = fz_concat(m, fz_translate(-turned.x0, -turned.y0));
    const float turnedWidth = turned.x1 - turned.x0;
    const float turnedHeight = turned.y1 - turned.y0;
    // Width and height scale independently, so the page fills the rectangle even if its
    // proportions differ. The bounds must not be empty, or this divides by zero; PDFPRINT_LoadPage
    // refuses such pages.
    m = fz_concat(m, fz_scale(width / turnedWidth, height / turnedHeight));
    return fz_concat(m, fz_translate(x, y));
}

namespace {

void ToGray(unsigned char* row, int width, int height, int stride)
{
    for (int j = 0; j < height; ++j, row += stride) {
        unsigned char* p = row;
        for (int i = 0; i < width; ++i, p += 4) {
            // Integer luma weights that add up to 256, with 128 added for rounding. White gives
            // (256 * 255 + 128) >> 8 = 255 and pure red gives 77. The fourth byte, alpha, is left
            // as it is.
            const unsigned gray = (77u * p[0] + 150u * p[1] + 29u * p[2] + 128u) >> 8;
            p[0] = p[1] = p[2] = static_cast<unsigned char>(gray);
        }
    }
}

} // namespace

extern "C" int PDFPRINT_Init(void)
{
    std::lock_guard<std::mutex> guard(g_baseMutex);
    if (!g_base) {
        g_base = fz_new_context(nullptr, &g_lockContext, FZ_STORE_DEFAULT);
        if (!g_base)
            return 0;
        fz_set_warning_callback(g_base, Quiet, nullptr);
        fz_set_error_callback(g_base, Quiet, nullptr);
        fz_try(g_base)
        {
            // Opening a document looks up a registered handler for its type, so a base context
            // without handlers is useless and is dropped again.
            fz_register_document_handlers(g_base);
        }
        fz_catch(g_base)
        {
            fz_drop_context(g_base);
            g_base = nullptr;
            return 0;
        }
    }
    // Counted only after the base context is complete, so a failed Init leaves the count unchanged
    // and needs no Destroy.
    ++g_users;
    return 1;
}

extern "C" void PDFPRINT_Destroy(void)
{
    std::lock_guard<std::mutex> guard(g_baseMutex);
    // A Destroy beyond the number of Inits finds the count at zero and does nothing.
    if (g_users > 0 && --g_users == 0 && g_base) {
        fz_drop_context(g_base);
        g_base = nullptr;
    }
}

namespace {

// Opens the document behind the stream that open makes in a fresh clone of the base context;
// failing code is what a stream that cannot be made means.
PDFPRINT_DOCUMENT LoadFrom(fz_stream* (*open)(fz_context*, const void*, size_t), const void* source,
                           size_t size, bool keepStream, int failingCode, const char* password, int* error)
{
    fz_context* ctx = CloneBase();
    if (!ctx) {
        SetError(error, PDFPRINT_ERR_MEMORY);
        return nullptr;
    }
    fz_stream* volatile stream = nullptr;
    fz_try(ctx)
    {
        stream = open(ctx, source, size);
    }
    fz_catch(ctx)
    {
        stream = nullptr;
    }
    // No document exists yet, so the context is all there is to release. From OpenDocument on,
    // that function is responsible for both context and stream.
    if (!stream) {
        fz_drop_context(ctx);
        SetError(error, failingCode);
        return nullptr;
    }
    return OpenDocument(ctx, stream, keepStream, password, error);
}

fz_stream* OpenFile(fz_context* ctx, const void* path, size_t)
{
    return fz_open_file(ctx, static_cast<const char*>(path));
}

fz_stream* OpenMemory(fz_context* ctx, const void* data, size_t size)
{
    return fz_open_memory(ctx, static_cast<const unsigned char*>(data), size);
}

} // namespace

extern "C" PDFPRINT_DOCUMENT PDFPRINT_LoadFile(const char* path, const char* password, int* error)
{
    if (!path || !*path) {
        SetError(error, PDFPRINT_ERR_FILE);
        return nullptr;
    }
    return LoadFrom(OpenFile, path, 0, false, PDFPRINT_ERR_FILE, password, error);
}

extern "C" PDFPRINT_DOCUMENT PDFPRINT_LoadMem(const void* data, int size, const char* password, int* error)
{
    if (!data || size <= 0) {
        SetError(error, PDFPRINT_ERR_FILE);
        return nullptr;
    }
    return LoadFrom(OpenMemory, data, size_t(size), true, PDFPRINT_ERR_MEMORY, password, error);
}

extern "C" void PDFPRINT_CloseDoc(PDFPRINT_DOCUMENT doc)
{
    if (!doc)
        return;
    {
        // The lock is released at the end of this inner block, before delete destroys the mutex it
        // belongs to.
        std::lock_guard<std::mutex> guard(doc->lock);
        fz_drop_document(doc->ctx, doc->doc);
        fz_drop_stream(doc->ctx, doc->source);
        fz_drop_context(doc->ctx);
    }
    delete doc;
}

extern "C" int PDFPRINT_GetPageCount(PDFPRINT_DOCUMENT doc)
{
    if (!doc)
        return 0;
    std::lock_guard<std::mutex> guard(doc->lock);
    int count = 0;
    fz_try(doc->ctx)
    {
        count = fz_count_pages(doc->ctx, doc->doc);
    }
    fz_catch(doc->ctx)
    {
        count = 0;
    }
    // Any error or negative count is reported as 0.
    return count > 0 ? count : 0;
}

extern "C" int PDFPRINT_GetPageSize(PDFPRINT_DOCUMENT doc, int index, double* width, double* height)
{
    if (!doc || !width || !height)
        return 0;
    std::lock_guard<std::mutex> guard(doc->lock);
    fz_context* ctx = doc->ctx;
    fz_rect bounds = fz_empty_rect;
    fz_page* volatile page = nullptr;
    int ok = 0;
    fz_try(ctx)
    {
        if (index >= 0 && index < fz_count_pages(ctx, doc->doc)) {
            page = PdfPrintLoadPage(ctx, doc->doc, index);
            bounds = fz_bound_page(ctx, page);
            ok = 1;
        }
    }
    fz_always(ctx)
    {
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    // The outputs are written only on success; for a bad index, a page that does not load or an
    // empty page they keep their old values.
    if (!ok || fz_is_empty_rect(bounds))
        return 0;
    *width = double(bounds.x1 - bounds.x0);
    *height = double(bounds.y1 - bounds.y0);
    return 1;
}

extern "C" PDFPRINT_PAGE PDFPRINT_LoadPage(PDFPRINT_DOCUMENT doc, int index)
{
    if (!doc)
        return nullptr;
    std::lock_guard<std::mutex> guard(doc->lock);
    fz_context* ctx = doc->ctx;
    fz_page* volatile page = nullptr;
    fz_rect bounds = fz_empty_rect;
    fz_try(ctx)
    {
        if (index >= 0 && index < fz_count_pages(ctx, doc->doc)) {
            page = PdfPrintLoadPage(ctx, doc->doc, index);
            bounds = fz_bound_page(ctx, page);
        }
    }
    fz_catch(ctx)
    {
        // The page may have loaded before fz_bound_page failed, so it is dropped here; a null page
        // is accepted.
        fz_drop_page(ctx, page);
        page = nullptr;
    }
    if (!page)
        return nullptr;
    if (fz_is_empty_rect(bounds)) {
        fz_drop_page(ctx, page);
        return nullptr;
    }
    auto* handle = new (std::nothrow) PDFPRINT_PAGE_S;
    if (!handle) {
        fz_drop_page(ctx, page);
        return nullptr;
    }
    // The page refers to its document without keeping it alive. Pages must be closed before the
    // document, because PDFPRINT_ClosePage takes the owner's lock and uses its context.
    handle->owner = doc;
    handle->page = page;
    handle->bounds = bounds;
    return handle;
}

extern "C" void PDFPRINT_ClosePage(PDFPRINT_PAGE page)
{
    if (!page)
        return;
    {
        std::lock_guard<std::mutex> guard(page->owner->lock);
        fz_context* ctx = page->owner->ctx;
        fz_drop_display_list(ctx, page->list);
        fz_drop_page(ctx, page->page);
    }
    delete page;
}

extern "C" int PDFPRINT_RenderPage(PDFPRINT_BITMAP* bitmap, PDFPRINT_PAGE page, int x, int y, int width,
                                   int height, int rotate, int flags)
{
    if (!bitmap || !bitmap->data || !page || width <= 0 || height <= 0 || bitmap->width <= 0 ||
        bitmap->height <= 0 || bitmap->stride < bitmap->width * 4)
        return 0;
    // The part of the page's rectangle that lies on the bitmap, in bitmap pixels.
    const long long left = std::max<long long>(0, (long long)x - bitmap->originX);
    const long long top = std::max<long long>(0, (long long)y - bitmap->originY);
    const long long right = std::min<long long>(bitmap->width, (long long)x + width - bitmap->originX);
    const long long bottom = std::min<long long>(bitmap->height, (long long)y + height - bitmap->originY);
    // A band that misses the page counts as success, so a caller stepping over a larger area need
    // not treat it specially.
    if (left >= right || top >= bottom)
        return 1;
    // For a page at y = 0, 3508 rows high, and a 500-row bitmap with originY 1000, top is 0 and
    // bottom is min(500, 2508) = 500, so the whole band is covered. With x = 50 and originX 0,
    // left is 50 and drawing starts 200 bytes into the row.
    unsigned char* first = bitmap->data + top * bitmap->stride + left * 4;
    const int areaWidth = int(right - left);
    const int areaHeight = int(bottom - top);
    // White paper with alpha 255, filled row by row so that pixels beside the area and any padding
    // at the row ends stay untouched.
    for (int j = 0; j < areaHeight; ++j)
        std::memset(first + (long long)j * bitmap->stride, 0xff, size_t(areaWidth) * 4);

    std::lock_guard<std::mutex> guard(page->owner->lock);
    fz_context* ctx = page->owner->ctx;
    // Grayscale is left out because it is applied to the finished pixels; switching it does not
    // force the page to be recorded again.
    const int listFlags = flags & (PDFPRINT_ANNOT | PDFPRINT_PRINTING);
    if (!page->list || page->listFlags != listFlags) {
        fz_drop_display_list(ctx, page->list);
        page->list = RecordPage(ctx, page, listFlags);
        // The masked flags cannot be negative, so -1 matches no request.
        page->listFlags = page->list ? listFlags : -1;
        if (!page->list)
            return 0;
    }
    // The offset is measured from the first pixel of the clipped area, not of the bitmap. In a
    // band with originY 1000 over a page at y = 0, it is 0 - 1000 - 0 = -1000, which brings page
    // row 1000 to the top of the band.
    const fz_matrix ctm = PdfPrintPlaceMatrix(page->bounds, rotate, float(x - bitmap->originX - left),
                                              float(y - bitmap->originY - top), float(width), float(height));
    fz_pixmap* volatile pixmap = nullptr;
    fz_device* volatile dev = nullptr;
    volatile int ok = 1;
    fz_try(ctx)
    {
        // The pixmap draws straight into the caller's buffer, using its stride, and dropping it
        // does not free that memory. The alpha channel makes each pixel four bytes.
        pixmap = fz_new_pixmap_with_data(ctx, fz_device_rgb(ctx), areaWidth, areaHeight, nullptr, 1,
                                         bitmap->stride, first);
        dev = fz_new_draw_device(ctx, fz_identity, pixmap);
        fz_run_display_list(ctx, page->list, dev, ctm,
                            fz_make_rect(0, 0, float(areaWidth), float(areaHeight)), nullptr);
        fz_close_device(ctx, dev);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
        fz_drop_pixmap(ctx, pixmap);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    if (flags & PDFPRINT_GRAYSCALE)
        ToGray(first, areaWidth, areaHeight, bitmap->stride);
    return ok;
}

namespace {

// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, int c)
{
    char buffer[8];
    // At most four bytes are written, without a terminator, so the length has to be passed on to
    // append.
    const int length = fz_runetochar(buffer, c);
    out.append(buffer, size_t(length));
}

} // namespace

extern "C" int PDFPRINT_GetTextLines(PDFPRINT_PAGE page, PDFPRINT_TEXTLINE** lines)
{
    if (!lines)
        return 0;
    *lines = nullptr;
    if (!page)
        return 0;
    // Text is gathered here under the document's lock; the arrays for the caller are built after
    // the lock is released.
    std::vector<std::pair<std::string, fz_rect>> found;
    {
        std::lock_guard<std::mutex> guard(page->owner->lock);
        fz_context* ctx = page->owner->ctx;
        fz_stext_page* volatile text = nullptr;
        fz_try(ctx)
        {
            text = fz_new_stext_page_from_page(ctx, page->page, nullptr);
        }
        fz_catch(ctx)
        {
            text = nullptr;
        }
        if (!text)
            return 0;
        // The lines are copied out of the text page before any C++ object can throw.
        for (fz_stext_block* block = text->first_block; block; block = block->next) {
            if (block->type != FZ_STEXT_BLOCK_TEXT)
                continue;
            for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
                std::string utf8;
                for (fz_stext_char* ch = line->first_char; ch; ch = ch->next)
                    AppendUtf8(utf8, ch->c);
                if (!utf8.empty())
                    found.emplace_back(std::move(utf8), line->bbox);
            }
        }
        fz_drop_stext_page(ctx, text);
    }
    if (found.empty())
        return 0;
    // Allocated with calloc and malloc because the result crosses a C interface and
    // PDFPRINT_FreeTextLines releases it with free.
    auto* out = static_cast<PDFPRINT_TEXTLINE*>(std::calloc(found.size(), sizeof(PDFPRINT_TEXTLINE)));
    if (!out)
        return 0;
    int count = 0;
    for (const auto& line : found) {
        char* copy = static_cast<char*>(std::malloc(line.first.size() + 1));
        // When memory runs out, the lines copied so far are still returned, and the count covers
        // exactly those.
        if (!copy)
            break;
        std::memcpy(copy, line.first.c_str(), line.first.size() + 1);
        // Boxes are made relative to the page's top-left corner: with bounds starting at x = 36, a
        // line at x = 108 is reported at 72.
        out[count++] =
            PDFPRINT_TEXTLINE{copy, line.second.x0 - page->bounds.x0, line.second.y0 - page->bounds.y0,
                              line.second.x1 - page->bounds.x0, line.second.y1 - page->bounds.y0};
    }
    *lines = out;
    return count;
}

extern "C" void PDFPRINT_FreeTextLines(PDFPRINT_TEXTLINE* lines, int count)
{
    if (!lines)
        return;
    // Count must be the number PDFPRINT_GetTextLines returned, since just that many texts are
    // freed. The array itself is freed even when the count is 0.
    for (int i = 0; i < count; ++i)
        std::free(lines[i].text);
    std::free(lines);
}
