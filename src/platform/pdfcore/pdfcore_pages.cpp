// The page-range family: checks the arguments, turns the range into page indexes and runs each
// edit as one undoable journal step (the edits themselves: pdfcore_pages_internal.h).
#include "pdfcore_pages.h"
#include "pdfcore_pages_internal.h"
#include "pdfcore_undo.h"

#include <cmath>
#include <functional>

using namespace pdfcore;

namespace {

// The largest page side the PDF format allows (200 inches), as the page size dialog offers it.
constexpr float kMaxPageSide = 14400.0f;
// More blank pages than this in one call is a caller's mistake, not a document.
constexpr int kMaxAddedPages = 100000;

bool ValidSide(float side)
{
    return std::isfinite(side) && side >= 1.0f && side <= kMaxPageSide;
}

// The pages a range names, in the range's order and each once. Out-of-range indexes refuse the
// whole range: editing only some of the pages the user chose would be a silent surprise.
bool ResolveRange(const PdfPageRange* range, int pageCount, std::vector<int>& pages)
{
    pages.clear();
    if (!range)
        return false;
    std::vector<int> named;
    if (range->all || (range->count <= 0 && range->from < 0 && (range->odd || range->even))) {
        for (int i = 0; i < pageCount; ++i)
            named.push_back(i);
    } else if (range->count > 0) {
        if (!range->indexes)
            return false;
        named.assign(range->indexes, range->indexes + range->count);
    } else if (range->from >= 0 && range->to >= range->from) {
        if (range->to >= pageCount) {
            PDFCORE_LOG("page range ends past the last page");
            return false;
        }
        for (int i = range->from; i <= range->to; ++i)
            named.push_back(i);
    }
    std::vector<char> seen(size_t(std::max(pageCount, 0)), 0);
    const bool onlyOdd = range->odd && !range->even, onlyEven = range->even && !range->odd;
    for (int index : named) {
        if (index < 0 || index >= pageCount) {
            PDFCORE_LOG("page range names a page the document does not have");
            pages.clear();
            return false;
        }
        // Odd and even count pages as the user does, from 1.
        if (seen[size_t(index)] || (onlyOdd && index % 2 != 0) || (onlyEven && index % 2 == 0))
            continue;
        seen[size_t(index)] = 1;
        pages.push_back(index);
    }
    return !pages.empty();
}

int PageCountOf(fz_context* ctx, Document* doc)
{
    int count = 0;
    Mu(ctx, [&] { count = pdf_count_pages(ctx, doc->pdf); });
    return count;
}

std::vector<PDFCORE_UNDO_PAGE_INFO> PageInfos(fz_context* ctx, Document* doc, const std::vector<int>& pages)
{
    std::vector<PDFCORE_UNDO_PAGE_INFO> infos;
    infos.reserve(pages.size());
    // Many pages are found in one walk of the tree; looking each up by index walks it again.
    std::vector<pdfcore_pages::PageSlot> slots;
    if (pages.size() > 1 && !pdfcore_pages::ScanPageSlots(ctx, doc->pdf, slots))
        slots.clear();
    for (int index : pages) {
        PDFCORE_UNDO_PAGE_INFO info{};
        Mu(ctx, [&] {
            pdf_obj* page =
                slots.empty() ? pdf_lookup_page_obj(ctx, doc->pdf, index) : slots[size_t(index)].page;
            info.pageId = ObjectId(ctx, page);
        });
        info.pageIndex = index;
        infos.push_back(info);
    }
    return infos;
}

// What an edit needs: the document's pages before it and the resolved range. An edit that makes
// new pages lists their indexes in addedPages, so the undo step names the new pages instead of
// the range; one that cuts pages into pieces lists the pieces in piecePages, named after the
// pages of the range.
struct EditInput
{
    fz_context* ctx;
    Document* doc;
    int pageCount;
    const std::vector<int>& pages;
    std::vector<int>& addedPages;
    std::vector<PDFCORE_OBJECT_ID>& piecePages;
};

std::vector<int> IndexSpan(int first, int count)
{
    std::vector<int> span;
    for (int i = 0; i < count; ++i)
        span.push_back(first + i);
    return span;
}

int UndoState(fz_context* ctx, Document* doc)
{
    int state = 0;
    Mu(ctx, [&] {
        int steps = 0;
        state = pdf_undoredo_state(ctx, doc->pdf, &steps);
    });
    return state;
}

using Edit = std::function<bool(const EditInput&)>;

// The step just recorded reports the pages an edit made rather than (or after) their sources.
void NameMadePages(fz_context* ctx, Document* doc, const std::vector<int>& added,
                   const std::vector<PDFCORE_OBJECT_ID>& pieces)
{
    try {
        const int state = UndoState(ctx, doc);
        if (state <= 0 || size_t(state) > doc->steps.size())
            return;
        std::vector<PDFCORE_UNDO_PAGE_INFO>& pages = doc->steps[size_t(state) - 1].pages;
        if (!added.empty())
            pages = PageInfos(ctx, doc, added);
        for (const PDFCORE_OBJECT_ID& id : pieces) {
            PDFCORE_UNDO_PAGE_INFO info{};
            info.pageId = id;
            info.pageIndex = PageIndexFromId(ctx, doc, id);
            pages.push_back(info);
        }
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
}

// Runs one page edit under the document lock as one journal step. range may be null for edits
// that take no page set. The kept pages and the id map are dropped after every edit, since page
// numbers may have moved even when the step failed and was rolled back.
int RunPageEdit(PDFCORE_DOCUMENT* handle, const char* title, const PdfPageRange* range, int opType,
                int target, const Edit& edit)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !doc->pdf || !ctx)
        return 0;
    DocLock lock(doc->lock);
    int pageCount = 0;
    std::vector<int> pages;
    UndoStep step;
    try {
        pageCount = PageCountOf(ctx, doc);
        if (range && !ResolveRange(range, pageCount, pages)) {
            PDFCORE_LOG("page edit refused: the page range names no page of the document");
            return 0;
        }
        step.title = title;
        step.opType = opType;
        step.target = target;
        step.pages = PageInfos(ctx, doc, pages);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
    bool changed = false;
    std::vector<int> addedPages;
    std::vector<PDFCORE_OBJECT_ID> piecePages;
    const EditInput input{ctx, doc, pageCount, pages, addedPages, piecePages};
    const bool ok = RunOperation(ctx, doc, title, std::move(step), [&] {
        pdfcore_pages::BalancePageTree(ctx, doc->pdf);
        changed = edit(input);
    });
    InvalidatePages(ctx, doc);
    if (ok && !changed)
        PDFCORE_LOG("page edit left the document as it was");
    if (ok && changed && (!addedPages.empty() || !piecePages.empty()))
        NameMadePages(ctx, doc, addedPages, piecePages);
    return ok ? 1 : 0;
}

std::vector<float> Coordinates(const PDFCORE_POINT* points, int count, bool x)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(x ? points[i].x : points[i].y);
    return values;
}

bool ValidDestination(int destination, int pageCount)
{
    return destination >= -1 && destination <= pageCount;
}

} // namespace

extern "C" {

PDFCORE_API int PDFCORE_SetPageSizeInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                           const PDFCORE_PAGE_SIZE* size)
{
    if (!size || !ValidSide(size->width) || !ValidSide(size->height)) {
        PDFCORE_LOG("page size refused: each side must lie between 1 and 14400 points");
        return 0;
    }
    const PDFCORE_PAGE_SIZE wanted = *size;
    return RunPageEdit(doc, "Resize pages", range, PDFCORE_UNDO_OP_CHANGED, PDFCORE_UNDO_TARGET_PAGE_PROPS,
                       [wanted](const EditInput& in) {
                           return pdfcore_pages::ResizePages(in.ctx, in.doc->pdf, in.pages, wanted.width,
                                                             wanted.height);
                       });
}

PDFCORE_API int PDFCORE_IncreasePageRotateInRange(PDFCORE_DOCUMENT* doc, const PdfPageRange* range,
                                                  int quarterTurns)
{
    return RunPageEdit(doc, "Rotate pages", range, PDFCORE_UNDO_OP_CHANGED, PDFCORE_UNDO_TARGET_PAGE_PROPS,
                       [quarterTurns](const EditInput& in) {
                           return pdfcore_pages::RotatePages(in.ctx, in.doc->pdf, in.pages, quarterTurns);
                       });
}

PDFCORE_API int PDFCORE_SplitPages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int keepPage,
                                   const PDFCORE_POINT* horizontal, int horizontalCount,
                                   const PDFCORE_POINT* vertical, int verticalCount)
{
    if (horizontalCount < 0 || verticalCount < 0 || (horizontalCount > 0 && !horizontal) ||
        (verticalCount > 0 && !vertical)) {
        PDFCORE_LOG("page split refused: bad split line list");
        return 0;
    }
    const std::vector<float> yCuts = Coordinates(horizontal, horizontalCount, false);
    const std::vector<float> xCuts = Coordinates(vertical, verticalCount, true);
    return RunPageEdit(doc, "Split pages", range, PDFCORE_UNDO_OP_CHANGED, PDFCORE_UNDO_TARGET_PAGES,
                       [&](const EditInput& in) {
                           // A split that cuts nothing did not do what was asked.
                           if (!pdfcore_pages::SplitPages(in.ctx, in.doc->pdf, in.pages, keepPage != 0, xCuts,
                                                          yCuts, &in.piecePages))
                               throw EngineError("no split line falls inside the pages");
                           return true;
                       });
}

PDFCORE_API int PDFCORE_AddPages(PDFCORE_DOCUMENT* doc, const PDFCORE_PAGE_SIZE* size, int count, int at)
{
    if (!size || !ValidSide(size->width) || !ValidSide(size->height) || count < 1 || count > kMaxAddedPages) {
        PDFCORE_LOG("adding pages refused: bad page size or count");
        return 0;
    }
    const PDFCORE_PAGE_SIZE wanted = *size;
    return RunPageEdit(doc, "Add pages", nullptr, PDFCORE_UNDO_OP_ADDED, PDFCORE_UNDO_TARGET_PAGES,
                       [&](const EditInput& in) {
                           if (!ValidDestination(at, in.pageCount))
                               throw EngineError("insertion index outside the document");
                           in.addedPages = IndexSpan(at < 0 ? in.pageCount : at, count);
                           return pdfcore_pages::AddBlankPages(in.ctx, in.doc->pdf, wanted.width,
                                                               wanted.height, count, at);
                       });
}

PDFCORE_API int PDFCORE_DeletePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range)
{
    return RunPageEdit(
        doc, "Delete pages", range, PDFCORE_UNDO_OP_DELETED, PDFCORE_UNDO_TARGET_PAGES,
        [](const EditInput& in) { return pdfcore_pages::DeletePages(in.ctx, in.doc->pdf, in.pages); });
}

PDFCORE_API int PDFCORE_MovePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination)
{
    return RunPageEdit(doc, "Move pages", range, PDFCORE_UNDO_OP_CHANGED, PDFCORE_UNDO_TARGET_PAGES,
                       [destination](const EditInput& in) {
                           if (!ValidDestination(destination, in.pageCount))
                               throw EngineError("move destination outside the document");
                           return pdfcore_pages::MovePages(in.ctx, in.doc->pdf, in.pages, destination);
                       });
}

PDFCORE_API int PDFCORE_ClonePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range, int destination)
{
    return RunPageEdit(doc, "Duplicate pages", range, PDFCORE_UNDO_OP_ADDED, PDFCORE_UNDO_TARGET_PAGES,
                       [destination](const EditInput& in) {
                           if (!ValidDestination(destination, in.pageCount))
                               throw EngineError("copy destination outside the document");
                           in.addedPages =
                               IndexSpan(destination < 0 ? in.pageCount : destination, int(in.pages.size()));
                           return pdfcore_pages::ClonePages(in.ctx, in.doc->pdf, in.pages, destination);
                       });
}

PDFCORE_API int PDFCORE_ReversePages(PDFCORE_DOCUMENT* doc, const PdfPageRange* range)
{
    return RunPageEdit(
        doc, "Reverse pages", range, PDFCORE_UNDO_OP_CHANGED, PDFCORE_UNDO_TARGET_PAGES,
        [](const EditInput& in) { return pdfcore_pages::ReversePages(in.ctx, in.doc->pdf, in.pages); });
}

} // extern "C"
