// The page-content families' per-document state and what happens to it around undo and redo.

#include "pdfcore_content_state.h"

namespace pdfcore {

ContentState& ContentOf(Document* doc)
{
    if (!doc->content)
        doc->content.reset(new ContentState);
    return *doc->content;
}

void DestroyContentState(ContentState* state)
{
    delete state;
}

void ContentBeforeJournalMove(fz_context* ctx, Document* doc)
{
    // MuPDF cannot undo while an operation is open: typing ends before any undo or redo.
    EndTextSession(ctx, doc);
}

void ContentAfterJournalMove(fz_context*, Document* doc)
{
    // The journal brings back older streams under numbers that may be handed out again: nothing
    // read from content before the move can be trusted after it. Image ids restart, so a caller
    // that kept one finds nothing rather than another image.
    if (doc->content) {
        doc->content->images.clear();
        doc->content->textPages.clear();
    }
}

} // namespace pdfcore
