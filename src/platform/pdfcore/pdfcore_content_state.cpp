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

bool BeginEditStep(fz_context* ctx, Document* doc, const char* title, int* position)
{
    FinishLoadChecks(ctx, doc);
    NoteEdit(ctx, doc);
    volatile int before = 0;
    volatile int ok = 0;
    fz_try(ctx)
    {
        int steps = 0;
        before = pdf_undoredo_state(ctx, doc->pdf, &steps);
        pdf_begin_operation(ctx, doc->pdf, title);
        ok = 1;
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    *position = before;
    if (ok)
        doc->editStepOpen = true;
    return ok != 0;
}

void EndEditStep(fz_context* ctx, Document* doc, int position, UndoStep step)
{
    volatile int after = position;
    int steps = 0;
    fz_try(ctx)
    {
        pdf_end_operation(ctx, doc->pdf);
        after = pdf_undoredo_state(ctx, doc->pdf, &steps);
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("cannot end the editing step");
    }
    doc->editStepOpen = false;
    ForgetDiscardedCleanState(doc, position, after, steps);
    if (after > position) {
        try {
            doc->steps.resize(size_t(after));
            doc->steps.back() = std::move(step);
        } catch (...) {
        }
        doc->dirty = true;
    }
    RefreshQueryState(ctx, doc);
}

void NoteSessionChange(Document* doc)
{
    doc->dirty = true;
    doc->canUndo = !doc->clearUndoPending;
    doc->canRedo = false;
}

void ContentBeforeJournalMove(fz_context* ctx, Document* doc)
{
    // MuPDF cannot undo while an operation is open: typing ends before any undo or redo.
    EndTextSession(ctx, doc);
    EndCommentSession(ctx, doc);
    EndFieldSession(ctx, doc);
}

void ContentBeforeOperation(fz_context* ctx, Document* doc)
{
    EndTextSession(ctx, doc);
    EndFieldSession(ctx, doc);
}

void ContentAfterJournalMove(fz_context*, Document* doc)
{
    // The journal brings back older streams under numbers that may be handed out again: nothing
    // read from content before the move can be trusted after it. Image ids restart, so a caller
    // that kept one finds nothing rather than another image.
    if (doc->content) {
        doc->content->images.clear();
        doc->content->textPages.clear();
        doc->content->glyphListFonts.clear();
    }
}

} // namespace pdfcore
