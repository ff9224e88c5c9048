#pragma once
// Page content streams that do not decode (damaged compression, a file cut short) render as far
// as they can be read; a save writes that readable part as a sound stream, so that the saved file
// is one every reader and checker accepts, and the page shows what it showed before.

#include "pdfcore_internal.h"

namespace pdfcore {

// Before a save, with the document lock held: every page content stream read from the file that
// does not decode cleanly is replaced, in place and outside the undo history, by what MuPDF reads
// of it. A page whose content is a single stream gets that content written again from its
// operators, so that a half-read operator at the end goes too. Streams found sound are
// remembered, so that a later save reads only streams it has not seen. Every page is checked,
// shown or not. Never throws.
void MendUnreadableContents(fz_context* ctx, Document* doc);

} // namespace pdfcore
