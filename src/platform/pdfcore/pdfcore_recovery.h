#pragma once

// What recovery copies need of the document's own writer.

#include "pdfcore_internal.h"

namespace pdfcore {

// Writes the whole document to path (the temporary file of a write in progress), protected as it is,
// leaving the document as it was: for documents that cannot be updated incrementally (a file
// repaired at load, a new document). The caller holds DocLock.
int WriteWholeDocument(Document* doc, const char* path);

} // namespace pdfcore
