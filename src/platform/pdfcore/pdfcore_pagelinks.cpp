// Pages load without MuPDF's list of their links.
//
// MuPDF makes a page's list of links as the page loads: for each link annotation it reads the
// action, looks a named destination up in the document's name tree and finds the target page's
// number, reading the objects that takes. The engine never asks for that list: it reads links,
// their actions and destinations from the annotation objects itself (pdfcore_link.cpp,
// pdfcore_action.cpp), and the list is dropped unread with the page. On a manual's pages of
// contents that was a tenth of the page's drawing, and each reader of a document read the name tree
// and the target pages again. The engine library is linked so that MuPDF's call for the list comes
// here (the linker's --wrap) and the page loads with none; the annotations themselves, links among
// them, stay in the page's objects as they are.

// The print library and the converter plug-in use the engine library's MuPDF too; their pages
// load their links as MuPDF loads them (the plug-in carries them into the files it writes).

#include "pdfcore_internal.h"

#include <mupdf/pdf.h>

extern "C" {
fz_link* __real_pdf_load_link_annots(fz_context* ctx, pdf_document* doc, pdf_page* page, pdf_obj* annots,
                                     int pagenum, fz_matrix ctm);

__attribute__((visibility("hidden"))) fz_link* __wrap_pdf_load_link_annots(fz_context* ctx, pdf_document* doc,
                                                                           pdf_page* page, pdf_obj* annots,
                                                                           int pagenum, fz_matrix ctm)
{
    if (!pdfcore::IsEngineContext(ctx))
        return __real_pdf_load_link_annots(ctx, doc, page, annots, pagenum, ctm);
    return nullptr;
}
}
