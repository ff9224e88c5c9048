#pragma once
// What the rasteriser and the vector job share inside the print library: the document and page
// handles on MuPDF.

#include "pdfprint.h"

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

#include <mutex>

struct PDFPRINT_DOC_S
{
    std::mutex lock;
    fz_context* ctx = nullptr;
    fz_document* doc = nullptr;
    fz_stream* source = nullptr; // the bytes of a document loaded from memory
};

struct PDFPRINT_PAGE_S
{
    PDFPRINT_DOCUMENT owner = nullptr;
    fz_page* page = nullptr;
    fz_rect bounds = fz_empty_rect;
    fz_display_list* list = nullptr;
    int listFlags = -1; // the render flags the list was recorded with
};

// Page space to device space: the page turned clockwise by quarter turns and stretched onto the
// rectangle, whose corner lies at (x, y).
fz_matrix PdfPrintPlaceMatrix(fz_rect bounds, int quarterTurns, float x, float y, float width, float height);

// Loads page index of doc. A page that shows a widget whose chain of form fields comes back to
// itself does not load: the chain is cut where it loops (in the print library's own instance of
// the document) and the page loaded again, drawn as other readers draw it. Throws a MuPDF error.
fz_page* PdfPrintLoadPage(fz_context* ctx, fz_document* doc, int index);

// Runs what a print or preview shows of the page into dev: its content, the form fields, and the
// annotations when flags ask for them (on paper, PDFPRINT_PRINTING, only those flagged for print).
// Throws a MuPDF error when the page cannot be drawn.
void PdfPrintRunPage(fz_context* ctx, fz_page* page, fz_device* dev, int flags);
