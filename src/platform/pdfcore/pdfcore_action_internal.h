#pragma once
// Actions of outline items and links: the layer's own action object and its translation to and
// from PDF action dictionaries. Only sources of the engine layer include this header.

#include "pdfcore_internal.h"
#include "pdfcore_outline.h"

// An action lives apart from any document: the outline and link calls copy it into the document
// (as a PDF action dictionary) and hand out new copies read back from it.
struct PDFCORE_ACTION
{
    int type = PDFCORE_ACTION_NONE;
    PDFCORE_PAGE_DEST dest{};
    std::string url;
    std::string file;
};

namespace pdfcore {

// Reads the action of an outline item or link annotation (its /A, or its /Dest). Answers a new
// action, of type PDFCORE_ACTION_NONE when the holder has none the system knows. Throws EngineError.
PDFCORE_ACTION* ReadAction(fz_context* ctx, Document* doc, pdf_obj* holder);

// Replaces the holder's /A (and drops its /Dest) with the action. Throws EngineError.
void WriteAction(fz_context* ctx, Document* doc, pdf_obj* holder, const PDFCORE_ACTION* action);

// The transform from a page's PDF space to the layer's page coordinates. Throws EngineError.
fz_matrix PageTransform(fz_context* ctx, pdf_obj* pageObj);

} // namespace pdfcore
