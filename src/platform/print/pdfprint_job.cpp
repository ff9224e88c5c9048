// The vector print job: sheets composed of the document's own pages. Each source page becomes one
// form object in the job (its content streams joined, its resources, fonts and pictures copied
// once through a shared graft map); a sheet draws those forms through the matrices that place the
// pages, exactly as the rasteriser maps a page onto its rectangle. Comments and form fields come
// from their appearance streams, placed the way the engine draws them.

#include "pdfprint.h"
#include "pdfprint_internal.h"

#include <map>
#include <new>
#include <vector>

namespace {

// One appearance of a comment or form field, in its page's space.
struct PlacedAppearance
{
    pdf_obj* form = nullptr; // in the job
    fz_matrix matrix = fz_identity;
    bool isWidget = false;
};

// A source page as the job holds it.
struct PageForm
{
    pdf_obj* form = nullptr;         // in the job
    fz_matrix pageCtm = fz_identity; // page space to the page's drawn space (its /Rotate applied)
    fz_rect bounds = fz_empty_rect;  // the page as drawn
    std::vector<PlacedAppearance> appearances;
};

} // namespace

struct PDFPRINT_JOB_S
{
    PDFPRINT_DOCUMENT owner = nullptr;
    pdf_document* source = nullptr; // borrowed from the owner
    pdf_document* out = nullptr;
    pdf_graft_map* map = nullptr;
    std::map<int, PageForm> pages;
    // The first page refused because it reads but cannot be drawn; -1 when none.
    int undrawnPage = -1;
    // The sheet being composed.
    bool sheetOpen = false;
    double width = 0;
    double height = 0;
    fz_buffer* contents = nullptr;
    pdf_obj* xobjects = nullptr;
    int names = 0;
};

namespace {

void DropPageForms(fz_context* ctx, PDFPRINT_JOB job)
{
    for (auto& entry : job->pages) {
        pdf_drop_obj(ctx, entry.second.form);
        for (PlacedAppearance& appearance : entry.second.appearances)
            pdf_drop_obj(ctx, appearance.form);
    }
    job->pages.clear();
}

void DropSheet(fz_context* ctx, PDFPRINT_JOB job)
{
    fz_drop_buffer(ctx, job->contents);
    pdf_drop_obj(ctx, job->xobjects);
    job->contents = nullptr;
    job->xobjects = nullptr;
    job->sheetOpen = false;
}

// The page's content streams joined into one buffer; a page without content gives an empty one.
fz_buffer* JoinedContents(fz_context* ctx, pdf_document* doc, pdf_obj* contents)
{
    fz_buffer* joined = fz_new_buffer(ctx, 1024);
    fz_try(ctx)
    {
        if (pdf_is_array(ctx, contents)) {
            const int count = pdf_array_len(ctx, contents);
            for (int i = 0; i < count; ++i) {
                pdf_obj* part = pdf_array_get(ctx, contents, i);
                if (!pdf_is_stream(ctx, part))
                    continue;
                fz_buffer* bytes = pdf_load_stream(ctx, part);
                fz_append_buffer(ctx, joined, bytes);
                fz_drop_buffer(ctx, bytes);
                // Streams of one page may split anywhere between tokens, never inside one.
                fz_append_byte(ctx, joined, '\n');
            }
        } else if (pdf_is_stream(ctx, contents)) {
            fz_buffer* bytes = pdf_load_stream(ctx, contents);
            fz_append_buffer(ctx, joined, bytes);
            fz_drop_buffer(ctx, bytes);
        }
    }
    fz_catch(ctx)
    {
        fz_drop_buffer(ctx, joined);
        fz_rethrow(ctx);
    }
    return joined;
}

// A form object in the job drawing the source page's content in the page's own space.
pdf_obj* MakePageForm(fz_context* ctx, PDFPRINT_JOB job, pdf_page* page, fz_rect box)
{
    pdf_obj* pageObj = page->obj;
    fz_buffer* contents = JoinedContents(ctx, job->source, pdf_dict_get(ctx, pageObj, PDF_NAME(Contents)));
    pdf_obj* dict = nullptr;
    pdf_obj* form = nullptr;
    fz_var(dict);
    fz_try(ctx)
    {
        dict = pdf_new_dict(ctx, job->out, 6);
        pdf_dict_put(ctx, dict, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(ctx, dict, PDF_NAME(Subtype), PDF_NAME(Form));
        pdf_dict_put_rect(ctx, dict, PDF_NAME(BBox), box);
        pdf_obj* resources = pdf_dict_get_inheritable(ctx, pageObj, PDF_NAME(Resources));
        if (resources)
            pdf_dict_put_drop(ctx, dict, PDF_NAME(Resources),
                              pdf_graft_mapped_object(ctx, job->map, resources));
        // A page drawn as a transparency group keeps that, or its blending would change.
        pdf_obj* group = pdf_dict_get(ctx, pageObj, PDF_NAME(Group));
        if (group)
            pdf_dict_put_drop(ctx, dict, PDF_NAME(Group), pdf_graft_mapped_object(ctx, job->map, group));
        form = pdf_add_stream(ctx, job->out, contents, dict, 0);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, dict);
        fz_drop_buffer(ctx, contents);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
    return form;
}

// Whether a comment or field shows on paper: flagged for print, not hidden, and not in optional
// content that is off for printing.
bool PrintsOnPaper(fz_context* ctx, pdf_document* doc, pdf_annot* annot)
{
    const int flags = pdf_annot_flags(ctx, annot);
    if ((flags & PDF_ANNOT_IS_HIDDEN) || !(flags & PDF_ANNOT_IS_PRINT))
        return false;
    pdf_obj* ocg = pdf_dict_get(ctx, pdf_annot_obj(ctx, annot), PDF_NAME(OC));
    return !(ocg && pdf_is_ocg_hidden(ctx, doc, nullptr, "Print", ocg));
}

// The appearance of one comment or field, copied into the job, or null when it has none.
pdf_obj* GraftAppearance(fz_context* ctx, PDFPRINT_JOB job, pdf_annot* annot, fz_matrix* matrix)
{
    pdf_obj* ap = nullptr;
    fz_try(ctx)
    {
        // A comment whose look was never written gets one now, as the engine draws it.
        pdf_update_annot(ctx, annot);
    }
    fz_catch(ctx) {}
    ap = pdf_annot_ap(ctx, annot);
    if (!pdf_is_stream(ctx, ap))
        return nullptr;
    *matrix = pdf_annot_transform(ctx, annot);
    return pdf_graft_mapped_object(ctx, job->map, ap);
}

// Appends the appearances of one list of the page's comments or fields that print on paper.
void CollectList(fz_context* ctx, PDFPRINT_JOB job, pdf_annot* first,
                 pdf_annot* (*next)(fz_context*, pdf_annot*), bool isWidget,
                 std::vector<PlacedAppearance>* out)
{
    for (pdf_annot* annot = first; annot; annot = next(ctx, annot)) {
        fz_matrix matrix = fz_identity;
        if (!PrintsOnPaper(ctx, job->source, annot))
            continue;
        pdf_obj* form = GraftAppearance(ctx, job, annot, &matrix);
        if (form)
            out->push_back(PlacedAppearance{form, matrix, isWidget});
    }
}

// The appearances a page prints, in drawing order: comments first, then form fields.
void CollectAppearances(fz_context* ctx, PDFPRINT_JOB job, pdf_page* page, std::vector<PlacedAppearance>* out)
{
    CollectList(ctx, job, pdf_first_annot(ctx, page), pdf_next_annot, false, out);
    CollectList(ctx, job, pdf_first_widget(ctx, page), pdf_next_widget, true, out);
}

// Throws when the page cannot be drawn. The job carries the page's content without reading it, and
// a page the rasteriser fails on (the preview of its sheet, a job in pictures) must not reach the
// printer as a sheet that may come out blank.
void CheckPageDraws(fz_context* ctx, pdf_page* page)
{
    fz_rect marks = fz_empty_rect;
    fz_device* dev = fz_new_bbox_device(ctx, &marks);
    fz_try(ctx)
    {
        PdfPrintRunPage(ctx, &page->super, dev, PDFPRINT_PRINTING);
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

// The job's form of page index, made on first use; null when the page cannot be read or drawn.
PageForm* FormOfPage(fz_context* ctx, PDFPRINT_JOB job, int index)
{
    auto found = job->pages.find(index);
    if (found != job->pages.end())
        return &found->second;
    PageForm made;
    pdf_page* page = nullptr;
    fz_var(page);
    bool ok = true;
    bool drawing = false;
    fz_var(drawing);
    fz_try(ctx)
    {
        page = pdf_page_from_fz_page(ctx, PdfPrintLoadPage(ctx, &job->source->super, index));
        fz_rect box = fz_empty_rect;
        drawing = true;
        CheckPageDraws(ctx, page);
        drawing = false;
        pdf_page_transform(ctx, page, &box, &made.pageCtm);
        made.bounds = fz_transform_rect(box, made.pageCtm);
        made.form = MakePageForm(ctx, job, page, box);
        CollectAppearances(ctx, job, page, &made.appearances);
    }
    fz_always(ctx)
    {
        fz_drop_page(ctx, reinterpret_cast<fz_page*>(page));
    }
    fz_catch(ctx)
    {
        ok = false;
        if (drawing && job->undrawnPage < 0)
            job->undrawnPage = index;
    }
    if (!ok || fz_is_empty_rect(made.bounds)) {
        pdf_drop_obj(ctx, made.form);
        for (PlacedAppearance& appearance : made.appearances)
            pdf_drop_obj(ctx, appearance.form);
        return nullptr;
    }
    return &(job->pages[index] = made);
}

// Draws form through matrix (form space to the sheet's PDF space) under a fresh name.
void DrawForm(fz_context* ctx, PDFPRINT_JOB job, pdf_obj* form, fz_matrix m)
{
    char name[32];
    fz_snprintf(name, sizeof name, "P%d", job->names++);
    pdf_dict_puts(ctx, job->xobjects, name, form);
    fz_append_printf(ctx, job->contents, "q %g %g %g %g %g %g cm /%s Do Q\n", m.a, m.b, m.c, m.d, m.e, m.f,
                     name);
}

} // namespace

extern "C" PDFPRINT_JOB PDFPRINT_NewJob(PDFPRINT_DOCUMENT doc)
{
    if (!doc)
        return nullptr;
    auto* job = new (std::nothrow) PDFPRINT_JOB_S;
    if (!job)
        return nullptr;
    std::lock_guard<std::mutex> guard(doc->lock);
    fz_context* ctx = doc->ctx;
    pdf_document* source = pdf_specifics(ctx, doc->doc);
    bool ok = source != nullptr;
    if (ok) {
        fz_try(ctx)
        {
            job->out = pdf_create_document(ctx);
            job->map = pdf_new_graft_map(ctx, job->out);
            // Optional content keeps its default visibility on paper.
            pdf_obj* layers = pdf_dict_getp(ctx, pdf_trailer(ctx, source), "Root/OCProperties");
            if (layers)
                pdf_dict_put_drop(ctx, pdf_dict_get(ctx, pdf_trailer(ctx, job->out), PDF_NAME(Root)),
                                  PDF_NAME(OCProperties), pdf_graft_mapped_object(ctx, job->map, layers));
        }
        fz_catch(ctx)
        {
            ok = false;
        }
    }
    if (!ok) {
        pdf_drop_graft_map(ctx, job->map);
        pdf_drop_document(ctx, job->out);
        delete job;
        return nullptr;
    }
    job->owner = doc;
    job->source = source;
    return job;
}

extern "C" void PDFPRINT_CloseJob(PDFPRINT_JOB job)
{
    if (!job)
        return;
    {
        std::lock_guard<std::mutex> guard(job->owner->lock);
        fz_context* ctx = job->owner->ctx;
        DropSheet(ctx, job);
        DropPageForms(ctx, job);
        pdf_drop_graft_map(ctx, job->map);
        pdf_drop_document(ctx, job->out);
    }
    delete job;
}

extern "C" int PDFPRINT_JobBeginSheet(PDFPRINT_JOB job, double width, double height)
{
    if (!job || job->sheetOpen || !(width > 0) || !(height > 0))
        return 0;
    std::lock_guard<std::mutex> guard(job->owner->lock);
    fz_context* ctx = job->owner->ctx;
    int ok = 1;
    fz_try(ctx)
    {
        job->contents = fz_new_buffer(ctx, 256);
        job->xobjects = pdf_new_dict(ctx, job->out, 4);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    if (!ok) {
        DropSheet(ctx, job);
        return 0;
    }
    job->sheetOpen = true;
    job->width = width;
    job->height = height;
    job->names = 0;
    return 1;
}

extern "C" int PDFPRINT_JobPlacePage(PDFPRINT_JOB job, int index, double x, double y, double width,
                                     double height, int rotate, int flags)
{
    if (!job || !job->sheetOpen || !(width > 0) || !(height > 0))
        return 0;
    std::lock_guard<std::mutex> guard(job->owner->lock);
    fz_context* ctx = job->owner->ctx;
    PageForm* page = FormOfPage(ctx, job, index);
    if (!page)
        return 0;
    // Page space -> the page as drawn -> its rectangle on the sheet (y down) -> the sheet's PDF
    // space (y up).
    const fz_matrix flip = fz_make_matrix(1, 0, 0, -1, 0, float(job->height));
    const fz_matrix place =
        fz_concat(page->pageCtm,
                  PdfPrintPlaceMatrix(page->bounds, rotate, float(x), float(y), float(width), float(height)));
    const fz_matrix toSheet = fz_concat(place, flip);
    int ok = 1;
    fz_try(ctx)
    {
        DrawForm(ctx, job, page->form, toSheet);
        for (const PlacedAppearance& appearance : page->appearances) {
            if (appearance.isWidget || (flags & PDFPRINT_ANNOT))
                DrawForm(ctx, job, appearance.form, fz_concat(appearance.matrix, toSheet));
        }
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    return ok;
}

extern "C" int PDFPRINT_JobUndrawnPage(PDFPRINT_JOB job)
{
    return job ? job->undrawnPage : -1;
}

extern "C" int PDFPRINT_JobDrawFrame(PDFPRINT_JOB job, double x, double y, double width, double height)
{
    if (!job || !job->sheetOpen || !(width > 0) || !(height > 0))
        return 0;
    std::lock_guard<std::mutex> guard(job->owner->lock);
    fz_context* ctx = job->owner->ctx;
    // A hairline a quarter point wide, its outer edge on the rectangle's.
    const double line = 0.25;
    int ok = 1;
    fz_try(ctx)
    {
        fz_append_printf(ctx, job->contents, "q 0 G %g w %g %g %g %g re S Q\n", line, x + line / 2,
                         job->height - y - height + line / 2, width - line, height - line);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    return ok;
}

extern "C" int PDFPRINT_JobEndSheet(PDFPRINT_JOB job)
{
    if (!job || !job->sheetOpen)
        return 0;
    std::lock_guard<std::mutex> guard(job->owner->lock);
    fz_context* ctx = job->owner->ctx;
    pdf_obj* resources = nullptr;
    pdf_obj* page = nullptr;
    fz_var(resources);
    fz_var(page);
    volatile int ok = 1;
    fz_try(ctx)
    {
        resources = pdf_new_dict(ctx, job->out, 1);
        pdf_dict_put(ctx, resources, PDF_NAME(XObject), job->xobjects);
        page = pdf_add_page(ctx, job->out, fz_make_rect(0, 0, float(job->width), float(job->height)), 0,
                            resources, job->contents);
        pdf_insert_page(ctx, job->out, -1, page);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, page);
        pdf_drop_obj(ctx, resources);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    DropSheet(ctx, job);
    return ok;
}

extern "C" int PDFPRINT_JobSave(PDFPRINT_JOB job, const char* path)
{
    if (!job || job->sheetOpen || !path || !*path)
        return 0;
    std::lock_guard<std::mutex> guard(job->owner->lock);
    fz_context* ctx = job->owner->ctx;
    int ok = 1;
    fz_try(ctx)
    {
        if (pdf_count_pages(ctx, job->out) <= 0)
            fz_throw(ctx, FZ_ERROR_GENERIC, "the job has no sheets");
        pdf_write_options options = pdf_default_write_options;
        options.do_compress = 1;
        options.do_compress_fonts = 1;
        pdf_save_document(ctx, job->out, path, &options);
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    return ok;
}
