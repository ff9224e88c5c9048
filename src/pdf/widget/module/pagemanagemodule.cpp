/*
 * Carries out page edits on the open document and brings the view back in step. Each edit turns
 * the caller's page set into an engine range, passes it to the document and stops with false if
 * that fails. On success the core is reset first, then pages are redrawn where the edit needs it,
 * and the signal comes last, so listeners meet a core that already knows the new structure. The
 * owner must be set before any edit is called, while a missing document merely makes the edit
 * fail.
 */
#include "pagemanagemodule.h"

#include "cpagerender.h"
#include "cpdfcore.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "loggerobject.h"
#include "pdfdocument.h"

#include <vector>

namespace {

// A page set turned into the engine's range record; the record points into the index array, so
// both live together for the duration of the engine call.
class EngineRange
{
public:
    // Builds the range from the map, where a missing key reads as false or as an empty list. The
    // set {page_index_list: [0, 4]} gives count 2 with indexes pointing at 0 and 4, and both odd
    // and even at 0.
    explicit EngineRange(const QVariantMap& pageSet)
    {
        m_range.odd = pageSet.value(QStringLiteral("odd")).toBool() ? 1 : 0;
        m_range.even = pageSet.value(QStringLiteral("even")).toBool() ? 1 : 0;
        // A set of all pages ignores the index list, which is not even read.
        if (pageSet.value(QStringLiteral("all")).toBool()) {
            m_range.all = 1;
            return;
        }
        // 0 is a valid page index, so an unused from and to are set to -1 instead of staying
        // zeroed.
        m_range.from = -1;
        m_range.to = -1;
        const QVariantList list = pageSet.value(QStringLiteral("page_index_list")).toList();
        for (const QVariant& entry : list)
            m_indexes.push_back(entry.toInt());
        // The pointer is taken only after the last push_back, because a growing vector moves its
        // storage. An empty list leaves the zeroed pointer and count.
        if (!m_indexes.empty()) {
            m_range.indexes = m_indexes.data();
            m_range.count = int32_t(m_indexes.size());
        }
    }
    // A copied range would still point into the index array of the object it was copied from.
    EngineRange(const EngineRange&) = delete;
    EngineRange& operator=(const EngineRange&) = delete;

    const PdfPageRange& Get() const { return m_range; }

private:
    PdfPageRange m_range{};
    std::vector<int32_t> m_indexes;
};

std::vector<PDFCORE_POINT> ToEnginePoints(const QList<QPointF>& lines)
{
    std::vector<PDFCORE_POINT> points;
    points.reserve(size_t(lines.size()));
    for (const QPointF& line : lines)
        points.push_back({float(line.x()), float(line.y())});
    return points;
}

PDFCORE_PAGE_SIZE ToEngineSize(const QSizeF& size)
{
    return {float(size.width()), float(size.height())};
}

} // namespace

PageManageModule::PageManageModule(QObject* parent) : PdfBaseModule(parent) {}

PageManageModule::~PageManageModule() = default;

bool PageManageModule::RotatePages(const QVariantMap& pageSet, bool left)
{
    const EngineRange range(pageSet);
    // The engine turns clockwise in quarter turns, so one turn to the left is given as three to
    // the right: 270 degrees clockwise equals 90 counter-clockwise.
    if (!EngineRotatePages(range.Get(), left ? 3 : 1))
        return false;
    // The reset comes before the refresh, so pages are redrawn from the new structure and not from
    // what the core held before the edit.
    m_pOwner->ResetAfterPageChange();
    RefreshChangedPages(pageSet);
    emit SignalPagesRotateChanged(pageSet, left);
    return true;
}

bool PageManageModule::ResizePages(const QVariantMap& pageSet, const QSizeF& size)
{
    const EngineRange range(pageSet);
    if (!EngineResizePages(range.Get(), size))
        return false;
    m_pOwner->ResetAfterPageChange();
    RefreshChangedPages(pageSet);
    emit SignalPagesSizeChanged(pageSet, size);
    return true;
}

bool PageManageModule::DeletePages(const QVariantMap& pageSet)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return false;
    // The size must be read before the deletion, since afterwards there may be no first page left
    // to ask.
    const PDFCORE_PAGE_SIZE firstSize = document->GetPageSize(0);
    const EngineRange range(pageSet);
    const bool deleted = EngineDeletePages(range.Get());
    // The engine already keeps a page when every page goes; this guards a document that still
    // ended up empty, which could not be opened again.
    if (document->GetPageCount() == 0 && !document->AddPages(firstSize, 1, 0))
        OX_LOG_ERROR(QStringLiteral("Could not add a blank page to the emptied document"));
    // Tested only after the blank page was added, so an emptied document gets its page even when
    // the deletion reports failure.
    if (!deleted)
        return false;
    m_pOwner->ResetAfterPageChange();
    emit SignalPagesDeleted(pageSet);
    return true;
}

bool PageManageModule::AddPage(int pageIndex, const QSizeF& size)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || !document->AddPages(ToEngineSize(size), 1, pageIndex)) {
        OX_LOG_ERROR(QStringLiteral("Adding a blank page at index %1 failed").arg(pageIndex));
        return false;
    }
    m_pOwner->ResetAfterPageChange();
    // The index counts from 0 and the signal from 1: a page inserted at index 2 is reported as
    // page 3.
    emit SignalPageAdded(pageIndex + 1);
    return true;
}

bool PageManageModule::ClonePages(const QVariantMap& pageSet, int pageIndex)
{
    const EngineRange range(pageSet);
    if (!EngineClonePages(range.Get(), pageIndex))
        return false;
    m_pOwner->ResetAfterPageChange();
    emit SignalPagesCloned(pageSet, pageIndex + 1);
    return true;
}

bool PageManageModule::SplitPages(const QVariantMap& pageSet, bool keepPage,
                                  const QList<QPointF>& horizontalLines, const QList<QPointF>& verticalLines)
{
    const EngineRange range(pageSet);
    if (!EngineSplitPages(range.Get(), keepPage, horizontalLines, verticalLines))
        return false;
    m_pOwner->ResetAfterPageChange();
    emit SignalPagesSplitted(pageSet, keepPage);
    return true;
}

bool PageManageModule::MovePages(const QVariantMap& pageSet, int destPageNo)
{
    // Moving every page changes nothing, so this counts as success without an engine call, a reset
    // or a signal.
    if (pageSet.value(QStringLiteral("all")).toBool())
        return true;
    const EngineRange range(pageSet);
    // Page 3 becomes index 2, and the special value 0 becomes -1, which stands for the place after
    // the last page.
    if (!EngineMovePages(range.Get(), destPageNo - 1))
        return false;
    m_pOwner->ResetAfterPageChange();
    m_pOwner->GetDisplayModule()->Repaint();
    emit SignalPagesMoved(pageSet, destPageNo);
    return true;
}

bool PageManageModule::ReversePages(const QVariantMap& pageSet)
{
    const EngineRange range(pageSet);
    if (!EngineReversePages(range.Get()))
        return false;
    m_pOwner->ResetAfterPageChange();
    emit SignalPagesReversed(pageSet);
    return true;
}

bool PageManageModule::EngineRotatePages(const PdfPageRange& range, int quarterTurns)
{
    PdfDocument* document = m_pOwner->GetDocument();
    return document && document->IncreasePageRotateInRange(range, quarterTurns);
}

bool PageManageModule::EngineResizePages(const PdfPageRange& range, const QSizeF& size)
{
    PdfDocument* document = m_pOwner->GetDocument();
    return document && document->SetPageSizeInRange(range, ToEngineSize(size));
}

bool PageManageModule::EngineDeletePages(const PdfPageRange& range)
{
    PdfDocument* document = m_pOwner->GetDocument();
    return document && document->DeletePages(range);
}

bool PageManageModule::EngineClonePages(const PdfPageRange& range, int pageIndex)
{
    PdfDocument* document = m_pOwner->GetDocument();
    return document && document->ClonePages(range, pageIndex);
}

bool PageManageModule::EngineSplitPages(const PdfPageRange& range, bool keepPage,
                                        const QList<QPointF>& horizontalLines,
                                        const QList<QPointF>& verticalLines)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document)
        return false;
    // The engine call gets bare pointers into these vectors, so they are named locals that live
    // until it returns. A direction without lines is passed with count 0.
    const std::vector<PDFCORE_POINT> horizontal = ToEnginePoints(horizontalLines);
    const std::vector<PDFCORE_POINT> vertical = ToEnginePoints(verticalLines);
    return document->SplitPages(range, keepPage, horizontal.data(), int(horizontal.size()), vertical.data(),
                                int(vertical.size()));
}

bool PageManageModule::EngineMovePages(const PdfPageRange& range, int destIndex)
{
    PdfDocument* document = m_pOwner->GetDocument();
    return document && document->MovePages(range, destIndex);
}

bool PageManageModule::EngineReversePages(const PdfPageRange& range)
{
    PdfDocument* document = m_pOwner->GetDocument();
    return document && document->ReversePages(range);
}

// Redraws after a rotation or resize, where the pages keep their numbers and the listed indexes
// still fit. A set given only by odd or even has no index list, so it refreshes everything.
void PageManageModule::RefreshChangedPages(const QVariantMap& pageSet)
{
    const QVariantList list = pageSet.value(QStringLiteral("page_index_list")).toList();
    if (pageSet.value(QStringLiteral("all")).toBool() || list.isEmpty()) {
        m_pOwner->RefreshAll();
        return;
    }
    // A changed page out of sight is only marked: it is drawn again when it comes into view. Drawing
    // it now would hold the document for a render nobody sees, and the next edit would wait for it.
    DisplayModule* display = m_pOwner->GetDisplayModule();
    bool marked = false;
    for (const QVariant& entry : list) {
        const int pageNo = entry.toInt() + 1;
        if (display->IsPageNearVisible(pageNo)) {
            m_pOwner->RefreshPage(pageNo);
            continue;
        }
        // The page image and its thumbnail are kept apart, so both have to be invalidated. For the
        // list [0, 7] with only page 1 near the view, page 1 is refreshed and page 8 is marked and
        // loses its thumbnail.
        m_pOwner->GetPageRender()->MarkPageStale(pageNo);
        m_pOwner->GetThumbRender()->DropThumb(display->GetPageId(pageNo));
        marked = true;
    }
    // One repaint after the loop serves all marked pages, however long the list is.
    if (marked)
        display->Repaint();
}
