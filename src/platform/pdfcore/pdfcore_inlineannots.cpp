// Annotations that a file keeps inline in a page's /Annots array (dictionaries, not references to
// objects of their own; some generators write them so). Everything that names a comment, a link or
// a form field by its object id would see them all as object 0: an edit, a lookup or an undo meant
// for one of them reaches another, or none. At load each gets an object of its own, as MuPDF's
// repair of a damaged file would give it.
// And as each page loads, a form field whose chain of parents comes back to itself is cut where it
// loops: MuPDF cannot load a page that shows a widget of such a field at all.

#include "pdfcore_fieldlook.h"
#include "pdfcore_internal.h"
#include "pdfcore_pages_internal.h"

#include <cstdio>
#include <string>

namespace pdfcore {

namespace {

// Gives the inline annotations of one page objects of their own; answers how many. Throws.
int NumberPageAnnots(fz_context* ctx, pdf_document* pdf, pdf_obj* page)
{
    pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
    const int n = pdf_array_len(ctx, annots);
    int numbered = 0;
    for (int i = 0; i < n; ++i) {
        pdf_obj* annot = pdf_array_get(ctx, annots, i);
        // A reference is looked at first: asking whether it names a dictionary would read its
        // object from the file, and a document of many links would read them all at open.
        if (pdf_is_indirect(ctx, annot) || !pdf_is_dict(ctx, annot))
            continue;
        // The new object holds the same dictionary; the array names it by reference from now on.
        pdf_array_put_drop(ctx, annots, i, pdf_add_object(ctx, pdf, annot));
        ++numbered;
    }
    return numbered;
}

void LogNumbered(int numbered)
{
    if (numbered > 0) {
        const std::string line = std::to_string(numbered) + " inline annotations got objects of their own";
        PDFCORE_LOG(line.c_str());
    }
}

} // namespace

void CutWidgetParentLoops(fz_context* ctx, Document* doc, pdf_obj* page)
{
    // Reads what loading the page reads anyway. The cut is no edit: it stays whatever is undone.
    pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
    const int n = pdf_array_len(ctx, annots);
    pdf_journal* journal = doc->pdf->journal;
    doc->pdf->journal = nullptr;
    fz_try(ctx)
    {
        for (int i = 0; i < n; ++i) {
            pdf_obj* annot = pdf_array_get(ctx, annots, i);
            if (pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(Widget)) &&
                CutParentLoop(ctx, annot)) {
                char line[96];
                std::snprintf(line, sizeof line, "the parents of form field %d loop: cut where they do",
                              pdf_to_num(ctx, annot));
                PDFCORE_LOG(line);
            }
        }
    }
    fz_always(ctx)
    {
        doc->pdf->journal = journal;
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

void NumberPageInlineAnnots(fz_context* ctx, Document* doc, pdf_obj* page)
{
    if (doc->pageTreePending)
        LogNumbered(NumberPageAnnots(ctx, doc->pdf, page));
}

pdf_obj* LookupPageNumbered(fz_context* ctx, Document* doc, int index)
{
    pdf_obj* page = pdf_lookup_page_obj(ctx, doc->pdf, index);
    NumberPageInlineAnnots(ctx, doc, page);
    return page;
}

void NumberInlineAnnots(fz_context* ctx, Document* doc)
{
    pdf_document* pdf = doc->pdf;
    int pages = 0;
    try {
        Mu(ctx, [&] { pages = pdf_count_pages(ctx, pdf); });
    } catch (const EngineError& e) {
        PDFCORE_LOG(e.what());
        return;
    }
    const std::vector<pdf_obj*> walked = pdfcore_pages::WalkedPages(ctx, pdf);
    int numbered = 0;
    for (int index = 0; index < pages; ++index) {
        try {
            Mu(ctx, [&] {
                pdf_obj* page = size_t(index) < walked.size() ? walked[size_t(index)]
                                                              : pdf_lookup_page_obj(ctx, pdf, index);
                numbered += NumberPageAnnots(ctx, pdf, page);
            });
        } catch (const EngineError& e) {
            PDFCORE_LOG(e.what());
        }
    }
    LogNumbered(numbered);
}

} // namespace pdfcore
