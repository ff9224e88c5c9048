/*
 * Keeps the table of a document's pages, lays the pages out in rows of one or two, and tracks
 * which part of the layout the viewport shows. Changes of mode, zoom, rotation or page data go
 * through LayoutPages, which computes the scale, places the pages, moves the visible rectangle and
 * ends in UpdateVisibleParts; plain scrolling enters there directly through ScrollTo.
 * UpdateVisibleParts picks the current page, sets the scroll bars and requests page images and
 * text. Layout and visible rectangles are in device pixels, while scroll positions and viewport
 * sizes are in logical pixels. The table mutex is not recursive, so code holding it calls only
 * helpers that do not lock.
 */
#include "displaymodule.h"

#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextrender.h"
#include "pdfdocument.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Stand-in size of a page whose engine size is empty, as the single-precision values it always had.
const double kEmptyPageWidth = 597.6000366210938;
const double kEmptyPageHeight = 842.3999633789063;
// Limits in percent for plain zoom values. Negative values select a fit mode and are not limited.
const float kMinZoom = 5.0f;
const float kMaxZoom = 6400.0f;
const int kScrollStep = 16;
// Device pixels. LayoutPages takes over a viewport size only when at least one side is larger than
// this.
const int kMinViewportExtent = 80;
// Keeps 1 << level within a signed 32-bit int.
const int kMaxTileLevel = 30;

// Compares the whole structure, so ids that share num but differ in gen are different.
bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return std::memcmp(&a, &b, sizeof(PDFCORE_OBJECT_ID)) == 0;
}

// The tile side is the primary screen's height, read once for the life of the process.
int ScreenTileSide()
{
    // A static local is initialized on the first call only, so a later change of screen leaves the
    // side as it was. Without a screen the side is 1080.
    static const int side = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().height() : 1080;
    }();
    return side;
}

} // namespace

DisplayModule::DisplayModule(QObject* parent) : PdfBaseModule(parent) {}

DisplayModule::~DisplayModule() = default;

void DisplayModule::SetPageSource(DisplayPageSource source)
{
    // An installed source takes precedence over the document in ReadPageFacts. It is first used
    // when the page table is next built, as nothing is reloaded here.
    m_pageSource = std::move(source);
}

void DisplayModule::SetTileSide(int side)
{
    m_tileSide = side;
}

// Returns false only when the page source does or when there is no document; callers then keep the
// table they have. An empty document still counts as a successful read.
bool DisplayModule::ReadPageFacts(QVector<DisplayPageFacts>* pages) const
{
    if (m_pageSource)
        return m_pageSource(pages);
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!document)
        return false;
    std::vector<PDFCORE_PAGE_SIZE> sizes;
    std::vector<PDFCORE_OBJECT_ID> ids;
    const int read = document->GetPageTable(&sizes, &ids);
    const int count = int(sizes.size());
    pages->reserve(count);
    for (int index = 0; index < count; ++index) {
        DisplayPageFacts facts;
        // The id list may be shorter than the size list; a page beyond its end keeps the default
        // id.
        if (size_t(index) < ids.size())
            facts.pageId = ids[size_t(index)];
        facts.size = QSizeF(sizes[size_t(index)].width, sizes[size_t(index)].height);
        facts.standIn = index >= read;
        pages->append(facts);
    }
    return true;
}

namespace {

// isEmpty() is true when either side is zero or negative, so a 0 x 800 page gets both substitute
// sides, not just the missing width. Layout and page transforms therefore work with a positive
// size.
QSizeF LaidOutSize(const DisplayPageFacts& facts)
{
    return facts.size.isEmpty() ? QSizeF(kEmptyPageWidth, kEmptyPageHeight) : facts.size;
}

bool IsZeroId(const PDFCORE_OBJECT_ID& id)
{
    return id.num == 0 && id.gen == 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// View set-up and the page table

void DisplayModule::WaitForViewportShown()
{
    // Read once by SetupView, so it has to be set before that call.
    m_waitForShown = true;
}

void DisplayModule::SetupView(QWidget* viewport, QAbstractSlider* horizontal, QAbstractSlider* vertical,
                              const QVariantMap& options)
{
    m_viewport = viewport;
    m_horizontal = horizontal;
    m_vertical = vertical;
    // Only the page requests wait. The layout below is still done at the viewport's present size,
    // and eventFilter clears the flag on the Show event.
    m_pagesWaitForShown = m_waitForShown && m_viewport && !m_viewport->isVisible();
    if (m_viewport) {
        m_viewport->setMouseTracking(true);
        // The filter waits for two things, the first paint and the postponed Show. eventFilter
        // removes it when both are settled.
        if (!m_viewPainted || m_pagesWaitForShown)
            m_viewport->installEventFilter(this);
    }
    for (QAbstractSlider* bar : {m_horizontal, m_vertical}) {
        if (!bar)
            continue;
        // Nothing can be scrolled until UpdateScrollBars sets a range from the laid-out document.
        bar->setRange(0, 0);
        bar->setSingleStep(kScrollStep);
    }
    if (m_viewport) {
        m_devicePixelRatio = float(m_viewport->devicePixelRatioF());
        // The stored DPI already includes the device pixel ratio: 96 logical DPI at ratio 1.5
        // gives 144. SetDevicePixelRatio relies on this when it swaps the ratio.
        m_dpi = float(std::min(m_viewport->logicalDpiX(), m_viewport->logicalDpiY())) * m_devicePixelRatio;
    }
    // A fit mode can be passed here too, since ClampZoom lets negative values through.
    const float zoom = options.contains(QStringLiteral("zoom"))
                           ? ClampZoom(options.value(QStringLiteral("zoom")).toFloat())
                           : 100.0f;
    const int mode = options.contains(QStringLiteral("displayMode"))
                         ? options.value(QStringLiteral("displayMode")).toInt()
                         : int(SinglePageScroll);
    InitLayout(mode, zoom, 0, false);
}

// The mode and cover setting must be stored before BuildPageTable, which uses them to decide which
// pages start out shown.
void DisplayModule::InitLayout(int mode, float zoom, int rotation, bool separateCover)
{
    {
        std::lock_guard<std::mutex> lock(m_tableMutex);
        m_displayMode = mode;
    }
    m_zoom = zoom;
    m_rotation = rotation;
    m_separateCover = separateCover;
    BuildPageTable();
    LayoutPages(QPoint(), false);
}

// Fills a new table aside and swaps it in, so the mutex is held only for the swap. If the facts
// cannot be read, the old table stays untouched.
void DisplayModule::BuildPageTable()
{
    QVector<DisplayPageFacts> facts;
    if (!ReadPageFacts(&facts))
        return;
    QVector<PageLayoutInfo> pages;
    pages.reserve(facts.size());
    m_pagesStandIn = false;
    for (const DisplayPageFacts& fact : facts) {
        PageLayoutInfo info;
        info.pageId = fact.pageId;
        info.size = LaidOutSize(fact);
        info.pageRect = QRectF(QPointF(0, 0), info.size);
        pages.append(info);
        m_pagesStandIn = m_pagesStandIn || fact.standIn;
    }
    {
        // This scope ends before ShowOnlyFirstSpread, which locks the same mutex and would
        // otherwise block on it.
        std::lock_guard<std::mutex> lock(m_tableMutex);
        m_pages.swap(pages);
    }
    if (!IsContinuousMode())
        ShowOnlyFirstSpread();
}

// Shows page 1, and page 2 beside it in two-page view unless the cover stands alone. The shares
// are cleared so that no page counts as visible before the next layout.
void DisplayModule::ShowOnlyFirstSpread()
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    for (PageLayoutInfo& page : m_pages) {
        page.shown = false;
        page.visibleShare = 0.0f;
    }
    if (!m_pages.isEmpty())
        m_pages[0].shown = true;
    if (GetEffectiveDisplayMode() == TwoPageView && !m_separateCover && m_pages.size() > 1)
        m_pages[1].shown = true;
}

// Changes the flag only; the caller has to lay out afterwards. Numbers outside the table are
// ignored, so the 0 that GetPartnerPage returns for a missing partner can be passed in.
void DisplayModule::ShowPage(int pageNo, bool shown)
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    if (!IsValidPage(pageNo))
        return;
    m_pages[pageNo - 1].shown = shown;
    m_pages[pageNo - 1].visibleShare = 0.0f;
}

void DisplayModule::ShowPageWithPartner(int pageNo, bool shown)
{
    ShowPage(pageNo, shown);
    if (GetColumnCount() == 2)
        ShowPage(GetPartnerPage(pageNo), shown);
}

// Without a separate cover the pairs are 1-2, 3-4 and so on; with one, page 1 is alone and the
// pairs are 2-3, 4-5. Returns 0 when the partner would lie outside the document, as for page 5 of
// 5 without a cover.
int DisplayModule::GetPartnerPage(int pageNo) const
{
    int partner = 0;
    if (m_separateCover)
        partner = pageNo == 1 ? 0 : (pageNo % 2 == 0 ? pageNo + 1 : pageNo - 1);
    else
        partner = pageNo % 2 == 1 ? pageNo + 1 : pageNo - 1;
    return IsValidPage(partner) ? partner : 0;
}

// Lays out the existing table again, whereas ReloadPages reads the page facts anew first. Neither
// asks for a repaint.
void DisplayModule::Relayout()
{
    LayoutPages(QPoint(), false);
}

void DisplayModule::ReloadPages()
{
    BuildPageTable();
    LayoutPages(QPoint(), false);
}

bool DisplayModule::TakeEveryPageFacts()
{
    if (!m_pagesStandIn)
        return false;
    QVector<DisplayPageFacts> facts;
    if (!ReadPageFacts(&facts) ||
        std::any_of(facts.begin(), facts.end(), [](const DisplayPageFacts& f) { return f.standIn; }))
        return false;
    // Compares sizes after substitution, so a page whose real size is empty matches an entry laid
    // out with the substitute size.
    bool sameLayout = facts.size() == m_pages.size();
    for (int i = 0; sameLayout && i < facts.size(); ++i)
        sameLayout = LaidOutSize(facts[i]) == m_pages[i].size;
    if (sameLayout) {
        // Nothing moves: the ids alone are new, and nothing is drawn again for them.
        std::lock_guard<std::mutex> lock(m_tableMutex);
        for (int i = 0; i < facts.size(); ++i)
            m_pages[i].pageId = facts[i].pageId;
        m_pagesStandIn = false;
        return false;
    }
    KeepViewAcross([this] { ReloadPages(); });
    Repaint();
    return true;
}

// Runs a change that may resize pages, then scrolls so that the first visible page shows at the
// same relative height. Example: with the view top at 500, page top at 100 and height 800, the
// fraction is 0.5; if the page then starts at 120 and is 1000 high, the new top is 620, or 310
// logical pixels at ratio 2.
void DisplayModule::KeepViewAcross(const std::function<void()>& change)
{
    const int page = GetFirstVisiblePage();
    const QRect visible = GetVisibleRect();
    const QRect before = page > 0 ? GetPageLayoutRect(page) : QRect();
    change();
    // With no visible page there was nothing to remember, and after the change the remembered page
    // may no longer exist.
    if (before.isEmpty() || page > GetPageCount())
        return;
    const QRect after = GetPageLayoutRect(page);
    const double down = double(visible.top() - before.top()) / before.height();
    const float ratio = GetDevicePixelRatio();
    // The fraction is negative when the view began in the space above the page. ScrollTo limits
    // only the upper end, so the lower limit is applied here.
    ScrollTo(int(GetVisibleRect().left() / ratio),
             std::max(0, int((after.top() + down * after.height()) / ratio)));
}

void DisplayModule::ReadIdsNearView()
{
    if (!m_pagesStandIn)
        return;
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!document)
        return;
    // A page that stands in has no id, and the renderer keeps no image of a page without one: the
    // pages near the view ask the engine for theirs (the engine's lock, not the table mutex, is
    // waited for).
    if (m_firstVisiblePage < 1)
        return;
    // Pages near the view lie at most two rows of two before the first one visible.
    for (int p = std::max(1, m_firstVisiblePage - 4); p <= m_pages.size(); ++p) {
        // The decision is made under the mutex, but the engine is asked after the lock is
        // released, so a slow answer does not hold up other users of the table.
        bool wanted = false;
        {
            std::lock_guard<std::mutex> lock(m_tableMutex);
            const bool near = IsPageNearVisibleLocked(p);
            // Pages before the first visible one may be too far away and are just skipped; past
            // it, the first page that is not near ends the search.
            if (!near && p > m_firstVisiblePage)
                break;
            wanted = near && IsZeroId(Page(p).pageId);
        }
        PDFCORE_OBJECT_ID id{};
        // A failed read leaves the id at zero, so the page is tried again at the next update. The
        // engine counts pages from 0, the layout from 1.
        if (!wanted || !document->GetPageId(p - 1, &id))
            continue;
        std::lock_guard<std::mutex> lock(m_tableMutex);
        m_pages[p - 1].pageId = id;
    }
}

// ---------------------------------------------------------------------------------------------------
// Modes, zoom and rotation

int DisplayModule::GetEffectiveDisplayMode() const
{
    // A document with one page cannot fill a pair, so it is treated as single-page. The stored
    // mode is unchanged and applies again when the table has more pages.
    if (m_pages.size() == 1 && m_displayMode == TwoPageView)
        return SinglePageView;
    if (m_pages.size() == 1 && m_displayMode == TwoPageScroll)
        return SinglePageScroll;
    return m_displayMode;
}

bool DisplayModule::IsContinuousMode() const
{
    const int mode = GetEffectiveDisplayMode();
    return mode == SinglePageScroll || mode == TwoPageScroll;
}

int DisplayModule::GetColumnCount() const
{
    const int mode = GetEffectiveDisplayMode();
    return (mode == TwoPageView || mode == TwoPageScroll) ? 2 : 1;
}

// The gap is 12 page units at the current scale, so it grows with the zoom: 18 device pixels at
// scale 1.5. The value is only right after ComputeScale has run.
int DisplayModule::GetPageGap() const
{
    return int(12 * m_scale);
}

int DisplayModule::GetPageMargin() const
{
    return int(12 * m_scale);
}

// Limits plain percentages, so 2 becomes 5 and 10000 becomes 6400, and passes negative fit modes
// through unchanged.
float DisplayModule::ClampZoom(float zoom)
{
    if (zoom < 0)
        return zoom;
    return std::min(std::max(zoom, kMinZoom), kMaxZoom);
}

// Brings multiples of 90 into 0 to 270: -90 becomes 270 and 450 becomes 90. Other angles trip the
// assertion where assertions are enabled and otherwise give 0.
int DisplayModule::NormalizeRotation(int degrees)
{
    Q_ASSERT_X((degrees % 90) == 0, "DisplayModule::NormalizeRotation", "(rotate % 90) == 0");
    int r = degrees % 360;
    if (r < 0)
        r += 360;
    return (r == 0 || r == 90 || r == 180 || r == 270) ? r : 0;
}

// Continuous modes show all pages; the paged modes hide all and then show the current page with
// its partner. The view ends up at the top of the current page.
void DisplayModule::SetDisplayMode(int mode, bool separateCover)
{
    if (mode == m_displayMode && separateCover == m_separateCover)
        return;
    {
        std::lock_guard<std::mutex> lock(m_tableMutex);
        m_displayMode = mode;
    }
    // Must precede the ShowPageWithPartner call below, because the pairing depends on the cover
    // setting.
    m_separateCover = separateCover;
    if (IsContinuousMode()) {
        for (int p = 1; p <= m_pages.size(); ++p)
            ShowPage(p, true);
    } else {
        for (int p = 1; p <= m_pages.size(); ++p)
            ShowPage(p, false);
        ShowPageWithPartner(m_currentPage, true);
    }
    // Sent before the new layout, so a handler reading page rectangles here still gets the
    // previous ones.
    emit SignalDisplayModeChanged();
    LayoutPages(QPoint(), true);
    Repaint();
}

void DisplayModule::SetZoomPercent(float zoom, const QPoint& anchor)
{
    // Fit Page shows the current page whole, so it also brings back a page the user scrolled away
    // from since.
    const bool fitPage = ClampZoom(zoom) == FitPage;
    if (zoom == m_zoom && !fitPage)
        return;
    m_zoom = ClampZoom(zoom);
    // The anchor is the logical viewport position that stays in place while zooming; a null point
    // means the centre.
    LayoutPages(anchor, fitPage);
    Repaint();
}

void DisplayModule::SetRotation(int degrees)
{
    const int rotation = NormalizeRotation(degrees);
    if (rotation == m_rotation)
        return;
    m_rotation = rotation;
    LayoutPages(QPoint(), false);
    Repaint();
}

// A quarter turn swaps width and height: a 600 x 800 page counts as 800 x 600 at 90 or 270
// degrees.
QSizeF DisplayModule::RotatedPageSize(int pageNo) const
{
    const QSizeF size = Page(pageNo).size;
    return (m_rotation == 90 || m_rotation == 270) ? size.transposed() : size;
}

// Sets m_scale, the device pixels per page unit, and m_zoomPercent, the percentage it amounts to.
// A plain zoom gives the scale; a fit mode derives it from the shown pages and the viewport.
void DisplayModule::ComputeScale()
{
    // Scale of one percent, with 72 page units to the inch. At 96 DPI a zoom of 100 gives about
    // 1.333 pixels per unit.
    const float unit = 0.01f * m_dpi / 72.0f;
    if (m_zoom >= 0) {
        m_scale = m_zoom * unit;
        m_zoomPercent = m_zoom;
    } else {
        const int columns = GetColumnCount();
        int column = 0;
        int maxHeight = 0;
        int maxWidth[2] = {0, 0};
        for (int p = 1; p <= m_pages.size(); ++p) {
            if (!Page(p).shown)
                continue;
            // A separate cover sits in the right-hand column, as it does in LayoutRows; otherwise
            // its width would be counted for the wrong column.
            if (m_separateCover && columns == 2 && p == 1)
                column = 1;
            const QSizeF size = RotatedPageSize(p);
            maxHeight = std::max(maxHeight, int(size.height()));
            maxWidth[column] = std::max(maxWidth[column], int(size.width()));
            if (++column == columns)
                column = 0;
        }
        const int contentWidth = columns == 2 ? maxWidth[0] + maxWidth[1] : maxWidth[0];
        // Counted in page units of 12 each, matching GetPageGap and GetPageMargin: two margins
        // make 24, and the gap between two columns makes it 36.
        const int horizontalPadding = columns == 2 ? 36 : 24;
        const int verticalPadding = 24;
        // Padding and the extra 1 keep the divisor positive even with no page shown. Example: a
        // 600-unit page in a viewport 1250 pixels wide gives 1250 / 625 = 2, which is 150 percent
        // at 96 DPI.
        const float fitWidth = float(GetViewportWidth()) / float(contentWidth + horizontalPadding + 1);
        const float fitHeight = float(GetViewportHeight()) / float(maxHeight + verticalPadding + 1);
        // A negative value other than the width and height modes takes the smaller scale, so that
        // both directions fit.
        if (m_zoom == FitWidth)
            m_scale = fitWidth;
        else if (m_zoom == FitHeight)
            m_scale = fitHeight;
        else
            m_scale = fitHeight > fitWidth ? fitWidth : fitHeight;
        m_zoomPercent = m_scale / unit;
    }
    emit SignalZoomPercentChanged();
}

// ---------------------------------------------------------------------------------------------------
// Layout

void DisplayModule::LayoutPages(const QPoint& anchor, bool toCurrentPage)
{
    // The order matters: the old size and centre are saved, the scale is computed, pages are
    // placed, and only then is the visible rectangle moved and its contents evaluated.
    // PlaceVisibleRect needs the saved values to relate the old document to the new one.
    const QSize oldDocSize = m_documentSize;
    const QPoint centre = m_visibleRect.center();
    float dx = 0, dy = 0;
    // Offset of the anchor from the view's centre in device pixels. With anchor x 300, ratio 2,
    // visible left 100 and centre 500, dx is 600 + 100 - 500 = 200. A point of (0, 0) is null to
    // Qt and so also means the centre.
    if (!anchor.isNull()) {
        dx = float(int(anchor.x() * m_devicePixelRatio + m_visibleRect.x() - centre.x()));
        dy = float(int(anchor.y() * m_devicePixelRatio + m_visibleRect.y() - centre.y()));
    }
    // Gap, margin and page sizes all depend on the scale, so it comes first.
    ComputeScale();
    const int viewportWidth = GetViewportWidth();
    const int viewportHeight = GetViewportHeight();
    // When both sides are at or below the minimum, the previous visible size is kept and the pages
    // are laid out for that.
    if (viewportWidth > kMinViewportExtent || viewportHeight > kMinViewportExtent)
        m_visibleRect.setSize(QSize(viewportWidth, viewportHeight));

    const int columns = GetColumnCount();
    const int gap = GetPageGap();
    const int margin = GetPageMargin();
    int colWidth[2] = {0, 0};
    int totalHeight = 0;
    {
        // Held over rows, columns and centring, so a reader that takes the mutex does not see
        // half-placed pages.
        std::lock_guard<std::mutex> lock(m_tableMutex);
        LayoutRows(columns, gap, margin, colWidth, &totalHeight);
        const int pairWidth = columns == 2 ? colWidth[1] + gap : 0;
        const int totalWidth = colWidth[0] + pairWidth + 2 * margin;
        // A document narrower than the view is centred. With a view of 1000, one column of 600 and
        // margins of 12, the total of 624 fits and the column starts at 200.
        int x0 = margin;
        if (totalWidth < m_visibleRect.width())
            x0 = (m_visibleRect.width() - colWidth[0] - pairWidth) / 2;
        LayoutColumns(columns, gap, x0, colWidth);
        // Short documents are centred vertically as well: a height of 824 in a view of 1024 moves
        // the shown pages down by 100.
        if (totalHeight < m_visibleRect.height()) {
            const int shift = (m_visibleRect.height() - totalHeight) / 2;
            for (PageLayoutInfo& page : m_pages) {
                if (page.shown)
                    page.layoutRect.translate(0, shift);
            }
        }
        // Never smaller than the visible rectangle, so the largest scroll offset computed from it
        // is not negative.
        m_documentSize =
            QSize(std::max(totalWidth, m_visibleRect.width()), std::max(totalHeight, m_visibleRect.height()));
    }
    // An invalid old size means there was no earlier layout and so no position to preserve.
    if (oldDocSize.isValid())
        PlaceVisibleRect(oldDocSize, centre, dx, dy, toCurrentPage);
    UpdateVisibleParts();
}

// First pass: sets each page's size and top, and collects the column widths and total height. Left
// edges stay at 0 until LayoutColumns, which needs the final widths. The caller passes colWidth
// zeroed and holds the mutex.
void DisplayModule::LayoutRows(int columns, int gap, int margin, int colWidth[2], int* totalHeight)
{
    int column = 0;
    int y = margin;
    int rowHeight = 0;
    for (int p = 1; p <= m_pages.size(); ++p) {
        PageLayoutInfo& page = m_pages[p - 1];
        // Hidden pages take up neither a column nor any height, and lose the rectangles of an
        // earlier layout.
        if (!page.shown) {
            page.layoutRect = QRect();
            page.viewRect = QRect();
            page.visibleShare = 0.0f;
            continue;
        }
        // Starts the cover in the second column, which leaves the place to its left empty and puts
        // page 2 on the next row.
        if (m_separateCover && columns == 2 && p == 1)
            column = 1;
        const QSizeF size = RotatedPageSize(p);
        // Rounds to the nearest pixel with an exact half going down: 100.5 gives 100, 100.6 gives
        // 101. SnapTileEdge rounds the page's far border by the same amount, so the two must be
        // changed together.
        const int w = int(double(size.width()) * m_scale + 0.499);
        const int h = int(double(size.height()) * m_scale + 0.499);
        page.layoutRect = QRect(0, y, w, h);
        rowHeight = std::max(rowHeight, h);
        colWidth[column] = std::max(colWidth[column], w);
        // The next row starts below the taller page of this one.
        if (++column == columns) {
            y += rowHeight + gap;
            rowHeight = 0;
            column = 0;
        }
    }
    // A last row with only its first column filled has not been added yet. Below, the gap after
    // the last row is exchanged for the bottom margin.
    if (column != 0)
        y += rowHeight + gap;
    *totalHeight = y - gap + margin;
}

// Second pass: a single column is centred, while in two columns the left page is pushed right and
// the right page left, so that they meet at the gap. With x0 12, gap 12 and a left column of 600,
// a left page 400 wide starts at 212 and the right page at 624. It must step through pages and
// columns exactly as LayoutRows does.
void DisplayModule::LayoutColumns(int columns, int gap, int x0, const int colWidth[2])
{
    int column = 0;
    int x = x0;
    for (int p = 1; p <= m_pages.size(); ++p) {
        PageLayoutInfo& page = m_pages[p - 1];
        if (!page.shown)
            continue;
        if (m_separateCover && columns == 2 && p == 1) {
            column = 1;
            x = x0 + colWidth[0] + gap;
        }
        const int w = page.layoutRect.width();
        int left = x;
        if (columns == 1)
            left = x + (colWidth[0] - w) / 2;
        else if (column == 0)
            left = x + colWidth[0] - w;
        page.layoutRect.moveLeft(left);
        x += colWidth[column] + gap;
        if (++column == columns) {
            x = x0;
            column = 0;
        }
    }
}

// Keeps the document point under the anchor (or the centre) where it was in the viewport.
void DisplayModule::PlaceVisibleRect(const QSize& oldDocSize, const QPoint& centre, float dx, float dy,
                                     bool toCurrentPage)
{
    float ratio = 1.0f;
    // The growth factor comes from the longer side of the new document, since the shorter one may
    // be just the viewport's extent and say nothing about the zoom. A height going from 2000 to
    // 3000 gives 1.5.
    if (m_documentSize.height() > m_documentSize.width()) {
        if (oldDocSize.height() > 0)
            ratio = float(m_documentSize.height()) / float(oldDocSize.height());
    } else if (oldDocSize.width() > 0) {
        ratio = float(m_documentSize.width()) / float(oldDocSize.width());
    }
    const float visibleWidth = float(m_visibleRect.width());
    const float visibleHeight = float(m_visibleRect.height());
    // Scales the anchored document point, then steps back by its unchanged offset from the centre.
    // With centre 500, dx 200, ratio 2 and width 800 this is 1000 - 400 + 400 - 200 = 800, before
    // the rounding term. That term makes up for center() rounding down: left 100 and width 800
    // give centre 499, and at ratio 1 the sum is 100.499, cut back to 100.
    float left = centre.x() * ratio - visibleWidth / 2 + dx * ratio - dx + 1.499f;
    float top = centre.y() * ratio - visibleHeight / 2 + dy * ratio - dy + 1.499f;
    // Overrides only the vertical position and leaves one gap above the page. Near the document's
    // end the limit below may stop it short.
    if (toCurrentPage && IsValidPage(m_currentPage))
        top = float(Page(m_currentPage).layoutRect.y() - GetPageGap());
    const auto clamp = [](float value, float maximum) {
        if (value > maximum)
            return maximum;
        return value < 0 ? 0.0f : value;
    };
    left = clamp(left, float(m_documentSize.width() - m_visibleRect.width()));
    top = clamp(top, float(m_documentSize.height() - m_visibleRect.height()));
    m_visibleRect.moveTo(int(left), int(top));
    // The logical scroll position follows from the device position, so the scroll bars and the
    // visible rectangle agree.
    m_scrollX = int(left / m_devicePixelRatio);
    m_scrollY = int(top / m_devicePixelRatio);
}

// Brings everything that depends on the scroll position up to date. Ids are read before pages are
// requested because a page without one would not have its image kept, and the signal comes last,
// when the state is complete.
void DisplayModule::UpdateVisibleParts()
{
    m_firstVisiblePage = 0;
    float best = 0.0f;
    for (int p = 1; p <= m_pages.size(); ++p) {
        float share = 0.0f;
        {
            // Locked for one entry at a time and released before the signal below, so a handler
            // can call methods that lock, such as GetPageId.
            std::lock_guard<std::mutex> lock(m_tableMutex);
            PageLayoutInfo& page = m_pages[p - 1];
            if (!page.shown)
                continue;
            const QRect part = page.layoutRect.intersected(m_visibleRect);
            // Computed in float, because the pixel area of a strongly zoomed page can exceed the
            // range of int.
            const float area = float(page.layoutRect.width()) * float(page.layoutRect.height());
            share = part.isEmpty() || area <= 0 ? 0.0f : float(part.width()) * float(part.height()) / area;
            page.visibleShare = share;
            // The whole page relative to the viewport's corner, not clipped, so it can start at
            // negative coordinates.
            page.viewRect = page.layoutRect.translated(-m_visibleRect.x(), -m_visibleRect.y());
        }
        if (share > 0 && m_firstVisiblePage == 0)
            m_firstVisiblePage = p;
        // The page with the largest visible share of its own area becomes current. On a tie the
        // earlier page wins, and when no page is visible the current page stays as it was.
        if (share > best) {
            best = share;
            if (m_currentPage != p) {
                m_currentPage = p;
                emit SignalCurrentPageChanged();
            }
        }
    }
    UpdateScrollBars();
    ReadIdsNearView();
    RequestVisiblePages();
    emit SignalVisiblePartsChanged();
}

void DisplayModule::UpdateScrollBars()
{
    // Setting a range or value can make a slider report a change. While this flag is set
    // SyncFromScrollBars returns at once, so half-updated bars cannot scroll the view.
    m_updatingScrollBars = true;
    const auto update = [this](QAbstractSlider* bar, int documentExtent, int viewportExtent, int value) {
        if (!bar)
            return;
        const int logicalExtent = int(documentExtent / m_devicePixelRatio);
        // In logical pixels: a document of 2000 device pixels at ratio 2 is 1000 long, so in a
        // viewport of 600 it scrolls from 0 to 400.
        bar->setRange(0, logicalExtent > viewportExtent ? logicalExtent - viewportExtent : 0);
        bar->setPageStep(viewportExtent);
        bar->setValue(value);
    };
    const int width = LogicalViewportSize().width();
    const int height = LogicalViewportSize().height();
    update(m_horizontal, m_documentSize.width(), width, m_scrollX);
    update(m_vertical, m_documentSize.height(), height, m_scrollY);
    m_updatingScrollBars = false;
}

void DisplayModule::RequestVisiblePages()
{
    // Laid out for a stand-in size: the layout at the real size asks for its own pages.
    if (m_pagesWaitForShown)
        return;
    int first = 0, last = 0;
    for (int p = 1; p <= m_pages.size(); ++p) {
        if (Page(p).visibleShare > 0) {
            if (first == 0)
                first = p;
            last = p;
        }
    }
    if (first == 0)
        return;
    // Until a first page is on screen only the visible page images are requested; text and
    // neighbours follow when event() calls this method again.
    if (HoldUntilFirstPageShown()) {
        // The first visible page is asked for last, so it is drawn first.
        CPageRender* render = m_pOwner->GetPageRender();
        for (int p = last; p >= first; --p)
            render->RequestPage(p);
        return;
    }
    // The visible pages are asked for, then the neighbours, then the visible pages again
    // backwards. The last requests are thus for visible pages, ending with the first one, in
    // keeping with the drawing order noted above.
    for (int p = first; p <= last; ++p)
        RenderPage(p);
    if (IsContinuousMode() && !m_neighboursHeld) {
        // One page is requested on each side, a row's length away: with pages 5 and 6 visible in
        // two columns, these are 3 and 8.
        const int step = GetColumnCount();
        if (first > step)
            RenderPage(first - step);
        if (last + step <= m_pages.size())
            RenderPage(last + step);
    }
    for (int p = last; p >= first; --p)
        RenderPage(p);
}

// Releasing the hold asks for the neighbours right away, unless the first page is still awaited;
// its event then makes the request.
void DisplayModule::HoldNeighbours(bool held)
{
    if (held == m_neighboursHeld)
        return;
    m_neighboursHeld = held;
    if (!held && m_firstPageShown)
        RequestVisiblePages();
}

// Whether requests beyond the visible pages' images wait for the first of them to be on screen.
bool DisplayModule::HoldUntilFirstPageShown()
{
    // Once set, the flag is not cleared here, so the wait happens only for the first page.
    if (m_firstPageShown)
        return false;
    // Without a renderer no page would ever be reported, so the wait is given up at once.
    CPageRender* render = m_pOwner ? m_pOwner->GetPageRender() : nullptr;
    if (!render) {
        m_firstPageShown = true;
        return false;
    }
    // Connected only once, however many layouts happen while waiting. Being queued, the slot runs
    // later from this object's event loop and not inside the renderer's signal.
    if (!m_firstPageWatch)
        m_firstPageWatch = connect(render, &CPageRender::SignalPageRendered, this,
                                   &DisplayModule::ReleaseAfterFirstPage, Qt::QueuedConnection);
    return true;
}

void DisplayModule::ReleaseAfterFirstPage()
{
    if (m_firstPageShown)
        return;
    QObject::disconnect(m_firstPageWatch);
    // The view's repaint for the delivered page is posted at low priority: the rest is asked for
    // after it.
    QCoreApplication::postEvent(this, new QEvent(FirstPageShownEvent()), Qt::LowEventPriority);
}

// The number is registered with Qt on first use and stays the same for the rest of the process.
QEvent::Type DisplayModule::FirstPageShownEvent()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool DisplayModule::event(QEvent* event)
{
    if (event->type() != FirstPageShownEvent())
        return PdfBaseModule::event(event);
    // Must be set before the request, which would otherwise hold back the remaining pages again.
    m_firstPageShown = true;
    RequestVisiblePages();
    emit SignalFirstPageShown();
    return true;
}

// Runs the callback kSettleMs after now, or after the first paint if there has been none. Returns
// false and drops the callback when the viewport is absent or hidden, so the caller must then act
// itself.
bool DisplayModule::CallWhenViewSettled(std::function<void()> callback)
{
    if (!m_viewport || !m_viewport->isVisible())
        return false;
    // With this object as context, the timer does not run the callback once the object is
    // destroyed.
    if (m_viewPainted)
        QTimer::singleShot(kSettleMs, this, std::move(callback));
    else
        m_afterViewPaint.push_back(std::move(callback));
    return true;
}

// Observes the viewport's Show and first Paint without consuming them; the result is the base
// class's.
bool DisplayModule::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Show && m_pagesWaitForShown) {
        // The scroll area laid the viewport out at its real size, and the pages for it, just before.
        m_pagesWaitForShown = false;
        RequestVisiblePages();
    }
    if (watched == m_viewport && event->type() == QEvent::Paint && !m_viewPainted) {
        m_viewPainted = true;
        // exchange() empties the member list while its callbacks are handed to timers, so each is
        // started once.
        for (std::function<void()>& callback : std::exchange(m_afterViewPaint, {}))
            QTimer::singleShot(kSettleMs, this, std::move(callback));
    }
    // Both conditions are needed: a paint may come while the Show is still awaited, and removing
    // the filter then would leave the page requests on hold.
    if (watched == m_viewport && m_viewPainted && !m_pagesWaitForShown)
        m_viewport->removeEventFilter(this);
    return PdfBaseModule::eventFilter(watched, event);
}

// Requests the image and the text of a page together; either renderer may be absent.
void DisplayModule::RenderPage(int pageNo)
{
    if (!m_pOwner)
        return;
    if (CPageRender* render = m_pOwner->GetPageRender())
        render->RequestPage(pageNo);
    if (CTextRender* text = m_pOwner->GetTextRender())
        text->RequestPage(pageNo);
}

// ---------------------------------------------------------------------------------------------------
// Scrolling and the viewport

void DisplayModule::SetViewportMetrics(const QSize& logicalSize, float devicePixelRatio, float dpi)
{
    // The size counts only while there is no viewport widget. The DPI must already include the
    // ratio, and the caller has to lay out afterwards.
    m_fixedViewportSize = logicalSize;
    m_devicePixelRatio = devicePixelRatio;
    m_dpi = dpi;
}

void DisplayModule::SetDevicePixelRatio(float devicePixelRatio)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative ratios.
    if (!(devicePixelRatio > 0) || devicePixelRatio == m_devicePixelRatio)
        return;
    // The DPI member already holds the old ratio; the logical DPI stays with the screen's setting.
    m_dpi = m_dpi / m_devicePixelRatio * devicePixelRatio;
    // Stored only after the DPI has been divided by the old ratio: 144 at ratio 1.5 becomes 192 at
    // ratio 2.
    m_devicePixelRatio = devicePixelRatio;
    LayoutPages(QPoint(), false);
    Repaint();
}

QSize DisplayModule::LogicalViewportSize() const
{
    if (m_viewport)
        return m_viewport->size();
    return m_fixedViewportSize.isValid() ? m_fixedViewportSize : QSize(0, 0);
}

// Device pixels, cut down to a whole number: 801 logical pixels at ratio 1.25 give 1001.
int DisplayModule::GetViewportWidth() const
{
    return int(LogicalViewportSize().width() * m_devicePixelRatio);
}

int DisplayModule::GetViewportHeight() const
{
    return int(LogicalViewportSize().height() * m_devicePixelRatio);
}

void DisplayModule::Repaint()
{
    if (m_viewport)
        m_viewport->update(m_viewport->rect());
}

// Goes through the slider, so its range bounds the step. Without a slider nothing happens.
void DisplayModule::ScrollHorizontalStep(bool back)
{
    if (m_horizontal)
        m_horizontal->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                         : QAbstractSlider::SliderSingleStepAdd);
}

void DisplayModule::ScrollVerticalStep(bool back)
{
    if (m_vertical)
        m_vertical->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                       : QAbstractSlider::SliderSingleStepAdd);
}

// Returns the visible rectangle, in document device pixels, shortened at the bottom by the tallest
// overlay. A control starting at 550 in a viewport 600 high covers 50 logical pixels, or 100
// device pixels at ratio 2.
QRect DisplayModule::GetUncoveredVisibleRect() const
{
    QRect uncovered = m_visibleRect;
    QWidget* area = m_viewport ? m_viewport->parentWidget() : nullptr;
    if (!area)
        return uncovered;
    // Floating controls are the viewport's visible siblings over its lower half; the scroll bars lie
    // beside it.
    const QRect port = m_viewport->geometry();
    int covered = 0;
    for (QObject* child : area->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Separate windows and hidden widgets cover nothing. Sibling geometry shares the parent's
        // coordinates with the viewport, so the rectangles can be compared directly.
        if (!widget || widget == m_viewport || widget->isWindow() || !widget->isVisible())
            continue;
        const QRect over = widget->geometry().intersected(port);
        if (over.isEmpty() || over.top() <= port.center().y())
            continue;
        covered = std::max(covered, port.bottom() + 1 - over.top());
    }
    uncovered.setBottom(uncovered.bottom() - int(covered * m_devicePixelRatio));
    return uncovered;
}

// Takes logical pixels and returns whether the position was treated as new. Only the far end is
// limited, so callers must not pass negative values, and repainting is left to them.
bool DisplayModule::ScrollTo(int x, int y)
{
    if (x == m_scrollX && y == m_scrollY)
        return false;
    x = std::min(x, int((m_documentSize.width() - m_visibleRect.width()) / m_devicePixelRatio));
    y = std::min(y, int((m_documentSize.height() - m_visibleRect.height()) / m_devicePixelRatio));
    m_scrollX = x;
    m_scrollY = y;
    // Moves the visible rectangle by the difference between the scaled target and its present
    // corner; its size is unchanged.
    m_visibleRect.translate(int(x * m_devicePixelRatio - m_visibleRect.x()),
                            int(y * m_devicePixelRatio - m_visibleRect.y()));
    UpdateVisibleParts();
    return true;
}

// A missing scroll bar leaves its direction where it is.
void DisplayModule::SyncFromScrollBars()
{
    if (m_updatingScrollBars)
        return;
    const int x = m_horizontal ? m_horizontal->value() : m_scrollX;
    const int y = m_vertical ? m_vertical->value() : m_scrollY;
    if (ScrollTo(x, y))
        Repaint();
}

// The position is in device pixels within the page at the current scale and rotation. A null
// rectangle asks for the page's top, and for the page that is already current that does nothing.
void DisplayModule::GotoPage(int pageNo, const QRect& posInPage)
{
    if (!IsValidPage(pageNo))
        return;
    if (pageNo == m_currentPage && !posInPage.isValid())
        return;
    bool relaidOut = false;
    const int mode = GetEffectiveDisplayMode();
    if ((mode == SinglePageView || mode == TwoPageView) && pageNo != m_currentPage) {
        // Hide first, then show: the target may be the partner of the current page, and the other
        // order would hide it again.
        ShowPageWithPartner(m_currentPage, false);
        ShowPageWithPartner(pageNo, true);
        LayoutPages(QPoint(), false);
        relaidOut = true;
    }
    // Read after the possible new layout, because a hidden page has only an empty rectangle.
    const QRect layout = Page(pageNo).layoutRect;
    int x = m_horizontal ? m_horizontal->value() : m_scrollX;
    // In a single column the horizontal scroll is kept unless a position is given; with two
    // columns the view moves to the page's own column.
    if (posInPage.x() > 0 || GetColumnCount() == 2)
        x = int((layout.x() + posInPage.x()) / m_devicePixelRatio);
    int y = int(layout.y() / m_devicePixelRatio);
    if (posInPage.y() > 0)
        y = int(y + posInPage.y() / m_devicePixelRatio);
    // A new layout needs drawing even when the scroll position happens to be unchanged.
    if (ScrollTo(x, y) || relaidOut)
        Repaint();
}

// The rectangle is in page units. It is scrolled to only if it is not already wholly visible, and
// a repaint is requested in that case too.
void DisplayModule::ShowPageRect(int pageNo, const QRectF& rect)
{
    if (!IsValidPage(pageNo))
        return;
    const QRectF view = PageRectToView(pageNo, GetScale(), GetRotation(), rect);
    const QRect layout = GetPageLayoutRect(pageNo);
    const QRect placed(int(layout.x() + view.x()), int(layout.y() + view.y()), int(view.width()),
                       int(view.height()));
    // A rectangle is in view only when nothing covers it, the floating page toolbar included.
    const QRect uncovered = GetUncoveredVisibleRect();
    if (uncovered.contains(placed)) {
        Repaint();
        return;
    }
    // Brought in with the least scrolling from its page's top, not pushed to the top of the view: a
    // rectangle low on a page, or a page among several in view, would otherwise leave the larger
    // share of the view to the next page, which would then count as the current page.
    QRect target = view.toRect().adjusted(-4, -4, 4, 4);
    // Takes the smaller of two offsets from the page top: one puts the target at the top of the
    // view, the other its end at the bottom. With 800 visible and a target from 900 to 949 the
    // offset is 950 - 800 = 150. A target taller than the view is shown from its top.
    const int fromTop = std::min(target.top(), target.bottom() + 1 - uncovered.height());
    // A target within the first view height gives a negative offset; 0 then shows the page from
    // its top.
    target.moveTop(std::max(0, fromTop));
    GotoPage(pageNo, target);
}

void DisplayModule::SetCursor(const QCursor& cursor)
{
    if (m_viewport)
        m_viewport->setCursor(cursor);
}

void DisplayModule::UnsetCursor()
{
    if (m_viewport)
        m_viewport->unsetCursor();
}

void DisplayModule::SetFocus()
{
    if (m_viewport)
        m_viewport->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// Page table queries

int DisplayModule::GetPageCount() const
{
    return m_pages.size();
}

// Locked because ids can be filled in after the table was built. An invalid number gives a zero
// id.
PDFCORE_OBJECT_ID DisplayModule::GetPageId(int pageNo) const
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    return IsValidPage(pageNo) ? Page(pageNo).pageId : PDFCORE_OBJECT_ID{};
}

// Page units without rotation, with the substitute size already applied to empty pages.
QSizeF DisplayModule::GetPageSize(int pageNo) const
{
    return IsValidPage(pageNo) ? Page(pageNo).size : QSizeF();
}

QSize DisplayModule::GetPageLayoutSize(int pageNo) const
{
    return IsValidPage(pageNo) ? Page(pageNo).layoutRect.size() : QSize();
}

// Device pixels in the whole document. Hidden pages and invalid numbers both give an empty
// rectangle.
QRect DisplayModule::GetPageLayoutRect(int pageNo) const
{
    return IsValidPage(pageNo) ? Page(pageNo).layoutRect : QRect();
}

// Returns the whole page relative to the viewport, not just its visible part, provided some of it
// is in view.
QRect DisplayModule::GetPageVisibleRect(int pageNo) const
{
    return IsPageVisible(pageNo) ? Page(pageNo).viewRect : QRect();
}

bool DisplayModule::IsPageShown(int pageNo) const
{
    return IsValidPage(pageNo) && Page(pageNo).shown;
}

bool DisplayModule::IsPageVisible(int pageNo) const
{
    return IsValidPage(pageNo) && Page(pageNo).shown && Page(pageNo).visibleShare > 0;
}

// ---------------------------------------------------------------------------------------------------
// Page transforms

QTransform DisplayModule::GetPageTransform(int pageNo, float scale, int rotation) const
{
    // Maps page units to device pixels measured from the rotated page's upper left corner. An
    // invalid page number gives the identity.
    const QSizeF size = GetPageSize(pageNo);
    if (size.isEmpty())
        return QTransform();
    QTransform transform;
    // QTransform applies the last operation first: a point is shifted, then rotated, then scaled.
    // The shift keeps the result at non-negative coordinates. On a 600 x 800 page at 90 degrees
    // and scale 2, (0, 0) becomes (0, -800), then (800, 0), then (1600, 0).
    transform.scale(scale, scale);
    transform.rotate(rotation);
    if (rotation == 90)
        transform.translate(0, -size.height());
    else if (rotation == 180)
        transform.translate(-size.width(), -size.height());
    else if (rotation == 270)
        transform.translate(-size.width(), 0);
    return transform;
}

QRectF DisplayModule::PageRectToView(int pageNo, float scale, int rotation, const QRectF& rect) const
{
    return GetPageTransform(pageNo, scale, rotation).mapRect(rect);
}

// Scene coordinates are logical pixels from the page's corner, so adding the page's place in the
// viewport is enough. For a page out of view nothing is added, as its viewport rectangle is null.
QRectF DisplayModule::PageRectToViewport(int pageNo, const QRectF& rect) const
{
    return PageRectToScene(pageNo, rect).translated(GetPageViewportRect(pageNo).topLeft());
}

namespace {

// Device pixels per logical pixel; a ratio not yet known counts as 1.
qreal Ratio(float devicePixelRatio)
{
    return devicePixelRatio > 0 ? qreal(devicePixelRatio) : 1.0;
}

// Page-local device pixels to logical pixels, and back.
QTransform DeviceToLogical(float devicePixelRatio)
{
    const qreal ratio = Ratio(devicePixelRatio);
    return QTransform::fromScale(1.0 / ratio, 1.0 / ratio);
}

} // namespace

// Two steps, page units to device pixels and then to logical pixels. At scale 3 and ratio 2, an
// unrotated point (100, 50) goes to (300, 150) and then (150, 75).
QPointF DisplayModule::PagePointToScene(int pageNo, const QPointF& point) const
{
    return DeviceToLogical(m_devicePixelRatio).map(PagePointToView(pageNo, m_scale, m_rotation, point));
}

QRectF DisplayModule::PageRectToScene(int pageNo, const QRectF& rect) const
{
    return DeviceToLogical(m_devicePixelRatio).mapRect(PageRectToView(pageNo, m_scale, m_rotation, rect));
}

QPolygonF DisplayModule::PagePolygonToScene(int pageNo, const QPolygonF& polygon) const
{
    return DeviceToLogical(m_devicePixelRatio).map(PagePolygonToView(pageNo, m_scale, m_rotation, polygon));
}

// The reverse of PagePointToScene: the ratio is applied first, since the page transform works in
// device pixels.
QPointF DisplayModule::ScenePointToPage(int pageNo, const QPointF& point) const
{
    return ViewPointToPage(pageNo, m_scale, m_rotation, point * Ratio(m_devicePixelRatio));
}

QRectF DisplayModule::SceneRectToPage(int pageNo, const QRectF& rect) const
{
    const qreal ratio = Ratio(m_devicePixelRatio);
    return ViewRectToPage(pageNo, m_scale, m_rotation, QRectF(rect.topLeft() * ratio, rect.size() * ratio));
}

QPolygonF DisplayModule::ScenePolygonToPage(int pageNo, const QPolygonF& polygon) const
{
    const qreal ratio = Ratio(m_devicePixelRatio);
    return ViewPolygonToPage(pageNo, m_scale, m_rotation, QTransform::fromScale(ratio, ratio).map(polygon));
}

QRectF DisplayModule::GetPageViewportRect(int pageNo) const
{
    const QRect page = GetPageVisibleRect(pageNo);
    if (page.isEmpty())
        return QRectF();
    return DeviceToLogical(m_devicePixelRatio).mapRect(QRectF(page));
}

QPointF DisplayModule::PagePointToView(int pageNo, float scale, int rotation, const QPointF& point) const
{
    return GetPageTransform(pageNo, scale, rotation).map(point);
}

QPolygonF DisplayModule::PagePolygonToView(int pageNo, float scale, int rotation,
                                           const QPolygonF& polygon) const
{
    return GetPageTransform(pageNo, scale, rotation).map(polygon);
}

QRectF DisplayModule::ViewRectToPage(int pageNo, float scale, int rotation, const QRectF& rect) const
{
    // A scale of 0 has no inverse, and inverted() then returns the identity, so a usable scale
    // must have been computed before.
    return GetPageTransform(pageNo, scale, rotation).inverted().mapRect(rect);
}

QPointF DisplayModule::ViewPointToPage(int pageNo, float scale, int rotation, const QPointF& point) const
{
    return GetPageTransform(pageNo, scale, rotation).inverted().map(point);
}

QPolygonF DisplayModule::ViewPolygonToPage(int pageNo, float scale, int rotation,
                                           const QPolygonF& polygon) const
{
    return GetPageTransform(pageNo, scale, rotation).inverted().map(polygon);
}

// ---------------------------------------------------------------------------------------------------
// Hit testing

QPointF DisplayModule::ViewPosToDocument(int x, int y) const
{
    // Logical viewport position to document device pixels: x 150 at ratio 2 with the view starting
    // at 100 gives 400.
    return QPointF(int(x * m_devicePixelRatio + m_visibleRect.x()),
                   int(y * m_devicePixelRatio + m_visibleRect.y()));
}

// Starts at the first visible page, as earlier ones cannot contain the point. Returns -1 for gaps
// and margins, and for positions outside the visible rectangle.
int DisplayModule::GetPageAtViewPos(int x, int y) const
{
    const QPoint d = ViewPosToDocument(x, y).toPoint();
    for (int p = std::max(m_firstVisiblePage, 1); p <= m_pages.size(); ++p) {
        const PageLayoutInfo& page = Page(p);
        if (page.shown && page.layoutRect.intersected(m_visibleRect).contains(d))
            return p;
    }
    return -1;
}

// Each output pointer may be null. On a miss the page number is set to -1 and the coordinates are
// left untouched.
bool DisplayModule::MapViewPosToPage(int x, int y, int* pageNo, float* px, float* py) const
{
    const int page = GetPageAtViewPos(x, y);
    if (pageNo)
        *pageNo = page;
    if (page <= 0)
        return false;
    const QPointF inPage = ViewPosToDocument(x, y) - QPointF(Page(page).layoutRect.topLeft());
    const QPointF point = ViewPointToPage(page, m_scale, m_rotation, inPage);
    if (px)
        *px = float(point.x());
    if (py)
        *py = float(point.y());
    return true;
}

// The part of the first visible page inside the view, in page units; null when no page is visible.
QRectF DisplayModule::GetFirstVisiblePageArea() const
{
    if (!IsValidPage(m_firstVisiblePage))
        return QRectF();
    const QRect r = Page(m_firstVisiblePage).layoutRect;
    const QRect part = r.intersected(m_visibleRect).translated(-r.left(), -r.top());
    return ViewRectToPage(m_firstVisiblePage, m_scale, m_rotation, QRectF(part));
}

// ---------------------------------------------------------------------------------------------------
// Tiles

int DisplayModule::TileSide() const
{
    // A positive side set through SetTileSide takes precedence over the screen's.
    return m_tileSide > 0 ? m_tileSide : ScreenTileSide();
}

QSize DisplayModule::GetTileSize() const
{
    const int side = TileSide();
    return QSize(side, side);
}

// Level n splits a page into 2^n by 2^n tiles, and level 0 is the whole page as one tile.
int DisplayModule::GetPageTileLevel(int pageNo) const
{
    if (!IsValidPage(pageNo))
        return 0;
    const QSize size = GetPageLayoutSize(pageNo);
    const float tile = float(TileSide()) * m_devicePixelRatio + 1.0f;
    const float rw = float(size.width()) / tile;
    const float rh = float(size.height()) / tile;
    // Geometric mean of the page's sides measured in tiles, so a long narrow page is judged by its
    // area.
    float r = std::sqrt(rw * rh);
    // Fit modes, and pages that do not exceed the viewport in both directions, count half and so
    // get fewer, larger tiles.
    if (m_zoom < 0 || size.width() <= GetViewportWidth() || size.height() < GetViewportHeight())
        r /= 2.0f;
    int level = 0;
    // Rounds up to the next power of two: a mean of 3 gives log2 of about 1.58 and so level 2.
    // Halved to 1.5 it is not above the threshold, and the page stays in one piece.
    if (r > 1.5f)
        level = int(std::ceil(std::log(r) / std::log(2.0f)));
    return std::min(level, kMaxTileLevel);
}

// Rows are counted from the high-y end: at level 1 on a 600 x 800 page, row 0 of column 0 is at y
// 400, 300 wide and 400 high. Above level 0 the rectangle's origin is not added, so it must be (0,
// 0).
QRectF DisplayModule::GetTileCellRect(const QRectF& pageRect, const TileKey& tile)
{
    if (tile.level <= 0)
        return pageRect;
    const double cells = double(1 << std::min(tile.level, kMaxTileLevel));
    const double w = pageRect.width() / cells;
    const double h = pageRect.height() / cells;
    return QRectF(tile.column * w, (cells - 1 - tile.row) * h, w, h);
}

// Snaps one edge of a tile to the device-pixel grid. The page's own border goes where the page's
// laid-out rectangle ends (floor on the low side; on the high side the rounding of the laid-out
// size), so that the tiles cover exactly that rectangle: rounded up, the whole-page image came out
// one pixel wider than the page. Inner grid lines go to the nearest pixel, so the two tiles that
// share a line get the same edge and meet without a gap or an overlapping pixel. Values are first
// snapped to 1/1024 pixel so that both sides of a line, computed separately, round the same way.
static int SnapTileEdge(double edge, double pageBorder, bool lowSide)
{
    const double snapped = std::round(edge * 1024.0) / 1024.0;
    // For a far border at 1200.7 this gives 1201, the same as the laid-out size; a near border is
    // rounded down.
    if (snapped == std::round(pageBorder * 1024.0) / 1024.0)
        return int(lowSide ? std::floor(snapped) : std::floor(snapped + 0.499));
    return int(std::floor(snapped + 0.5));
}

QRect DisplayModule::GetTileViewRect(int pageNo, float scale, int rotation, const TileKey& tile) const
{
    const QSizeF size = GetPageSize(pageNo);
    if (!size.isValid())
        return QRect();
    const QRectF pageRect(QPointF(0, 0), size);
    // The cell is cut out in page units and then mapped, so under rotation its edges are compared
    // with the borders they really lie on.
    const QRectF whole = PageRectToView(pageNo, scale, rotation, pageRect);
    const QRectF cell = PageRectToView(pageNo, scale, rotation, GetTileCellRect(pageRect, tile));
    const int left = SnapTileEdge(cell.left(), whole.left(), true);
    const int top = SnapTileEdge(cell.top(), whole.top(), true);
    const int right = SnapTileEdge(cell.right(), whole.right(), false);
    const int bottom = SnapTileEdge(cell.bottom(), whole.bottom(), false);
    // Width and height are differences of snapped edges, not rounded sizes, so neighbouring tiles
    // keep a common edge.
    return QRect(left, top, right - left, bottom - top);
}

// Maps the snapped pixels back to page units, so the area matches the tile's whole pixels and can
// differ by a fraction from GetTileCellRect.
QRectF DisplayModule::GetTilePageRect(int pageNo, float scale, int rotation, const TileKey& tile) const
{
    return ViewRectToPage(pageNo, scale, rotation, QRectF(GetTileViewRect(pageNo, scale, rotation, tile)));
}

// The offset comes from the current layout, so the result fits the screen only for the layout's
// own scale and rotation.
QRect DisplayModule::GetTileViewportRect(int pageNo, float scale, int rotation, const TileKey& tile) const
{
    if (!IsValidPage(pageNo))
        return QRect();
    return GetTileViewRect(pageNo, scale, rotation, tile).translated(Page(pageNo).viewRect.topLeft());
}

bool DisplayModule::IsTileNearVisible(int pageNo, const TileKey& tile, float margin) const
{
    if (!IsValidPage(pageNo))
        return false;
    const QRect r = GetTileViewportRect(pageNo, m_scale, m_rotation, tile);
    // The margin is a share of the tile's size, half of it on each side: a tile at x 1000, 200
    // wide, with margin 1 becomes x 900 and 400 wide.
    const QRect grown(r.x() - int(r.width() * margin * 0.5f), r.y() - int(r.height() * margin * 0.5f),
                      int(r.width() * (margin + 1)), int(r.height() * (margin + 1)));
    return grown.intersects(QRect(0, 0, GetViewportWidth(), GetViewportHeight()));
}

// First page of the row holding a page. In two columns page 4 gives 3; with the cover alone, pages
// 2 and 3 give 2, and page 1 gives 1.
int DisplayModule::GetRowStartPage(int pageNo, int columns, bool coverAlone)
{
    if (columns < 1)
        columns = 1;
    const bool cover = coverAlone && columns > 1;
    // Counting the empty place before the cover as a page makes the rows regular; the 1 is taken
    // off again below, except for the first row.
    const int p = cover ? pageNo + 1 : pageNo;
    int start = p - ((p - 1) % columns);
    if (cover && start > 1)
        start -= 1;
    return start;
}

// The caller must hold the table mutex. A page is near when a page in its own row, the row before
// or the row after is visible: in two columns, page 5 checks pages 3 to 8.
bool DisplayModule::IsPageNearVisibleLocked(int pageNo) const
{
    if (!IsValidPage(pageNo))
        return false;
    const int columns = GetColumnCount();
    const int start = GetRowStartPage(pageNo, columns, false);
    for (int p = start - columns; p <= start + 2 * columns - 1; ++p) {
        if (IsPageVisible(p))
            return true;
    }
    return false;
}

// Locking form for callers that do not hold the mutex; ReadIdsNearView, which does, uses the other
// one.
bool DisplayModule::IsPageNearVisible(int pageNo) const
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    return IsPageNearVisibleLocked(pageNo);
}

// Searches the table from the front and judges the first page with this id. An unknown id counts
// as not near.
bool DisplayModule::IsPageIdNearVisible(const PDFCORE_OBJECT_ID& pageId) const
{
    std::lock_guard<std::mutex> lock(m_tableMutex);
    for (int p = 1; p <= m_pages.size(); ++p) {
        if (SameId(Page(p).pageId, pageId))
            return IsPageNearVisibleLocked(p);
    }
    return false;
}
