#pragma once

// What recovery copies need of the document's own writer.

#include "pdfcore_internal.h"

namespace pdfcore {

// Writes the whole document to path (the temporary file of a write in progress), protected as it is,
// leaving the document as it was: for documents that cannot be updated incrementally (a file
// repaired at load, a new document). The caller holds DocLock.
int WriteWholeDocument(Document* doc, const char* path);

// Whether the document reads its file itself (no private copy) and another program has written over
// that file since: what MuPDF reads of it from then on is the other program's.
bool SourceWrittenOver(Document* doc);

// The SHA-256 of the first size bytes of fd (read from offset 0; the descriptor's offset stays).
// False when they cannot all be read.
bool HashFileContent(fz_context* ctx, int fd, uint64_t size, unsigned char hash[32]);

} // namespace pdfcore
