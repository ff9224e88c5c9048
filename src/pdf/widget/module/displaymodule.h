#pragma once

#include "pdfbasemodule.h"
#include "tilekey.h"

#include <pdfcore.h>

#include <QEvent>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class QAbstractSlider;
class QCursor;
class QWidget;

// What the layout needs to know of one page of the document.
struct DisplayPageFacts
{
    PDFCORE_OBJECT_ID pageId{};
    QSizeF size; // points; an empty size is laid out as the standard substitute
    // A page the document has not read yet (see PdfDocument::HasEveryPageRead): no id, and page 1's
    // size standing in for its own.
    bool standIn = false;
};

// Fills the page facts of the current document in page order; answers false when there is no document.
using DisplayPageSource = std::function<bool(QVector<DisplayPageFacts>* pages)>;

// One entry of the page table.
struct PageLayoutInfo
{
    PDFCORE_OBJECT_ID pageId{};
    QSizeF size;
    QRectF pageRect;
    bool shown = true;
    QRect layoutRect;
    QRect viewRect;
    float visibleShare = 0.0f;
};

// Knows where every page of the open document lies on the screen: the layout of the pages for the
// display mode, zoom and rotation, the visible part of the document, the mapping between page and view
// coordinates, hit testing and the tile grid of large pages.
//
// Everything runs on the GUI thread, except reads made by the page renderer's worker (GetPageId,
// IsPageNearVisible, IsPageIdNearVisible, GetScale, GetRotation). The first three and the writes of the
// page table, the shown flags and the visible shares are guarded by the table mutex; the module never
// calls out while it holds that mutex, so any lock a caller holds may be taken before it. The scale and
// the rotation are atomic.
class OXPDF_EXPORT DisplayModule : public PdfBaseModule
{
    Q_OBJECT

public:
    enum DisplayMode
    {
        SinglePageView = 0,
        SinglePageScroll = 1,
        TwoPageView = 2,
        TwoPageScroll = 3
    };
    enum FitCode
    {
        FitPage = -1,
        FitWidth = -2,
        FitHeight = -3
    };

    explicit DisplayModule(QObject* parent = nullptr);
    ~DisplayModule() override;

    // Where the page table comes from; by default the owner's current document.
    void SetPageSource(DisplayPageSource source);
    // Fixes the tile side in logical pixels for this module instead of the primary screen's height.
    void SetTileSide(int side);
    // Gives a module without a viewport widget (a benchmark, a test) its viewport's logical size,
    // device pixel ratio and DPI; SetupView then takes a null viewport.
    void SetViewportMetrics(const QSize& logicalSize, float devicePixelRatio, float dpi);
    // Follows the viewport to a screen of another device pixel ratio: the pages keep their logical
    // size and place and are laid out, and so rendered, in the new ratio's pixels. Nothing when
    // the ratio is the one in use.
    void SetDevicePixelRatio(float devicePixelRatio);

    // For a viewport that its scroll area sizes only when the window shows it: SetupView lays the pages
    // out for the stand-in size it has meanwhile, but asks for them only once the viewport is shown
    // (by then laid out again at its real size). Set before SetupView; a viewport shown already, or
    // none, asks at once, and so does one that was not told to wait (a view laid out hidden on
    // purpose, at a size given to it).
    void WaitForViewportShown();
    void SetupView(QWidget* viewport, QAbstractSlider* horizontal, QAbstractSlider* vertical,
                   const QVariantMap& options);
    void InitLayout(int mode, float zoom, int rotation, bool separateCover);
    void ScrollHorizontalStep(bool back);
    void ScrollVerticalStep(bool back);
    int GetViewportWidth() const;
    int GetViewportHeight() const;
    void Repaint();
    void Relayout();
    void ReloadPages();
    // Once the document has read every page: takes the ids of the pages that stood in, quietly, and
    // their sizes; when any size differs from the one laid out, lays the pages out anew with the
    // page at the top of the view kept where it is. Answers whether the layout changed.
    bool TakeEveryPageFacts();
    // Runs change (which lays the pages out anew) and scrolls so that the page at the top of the
    // view stays as far down it as before (laid out anew, the view would keep its share of the
    // whole document, which pages found, lost or resized change).
    void KeepViewAcross(const std::function<void()>& change);
    bool ScrollTo(int x, int y);
    void SyncFromScrollBars();

    int GetPageCount() const;
    PDFCORE_OBJECT_ID GetPageId(int pageNo) const;
    QSizeF GetPageSize(int pageNo) const;
    QSize GetPageLayoutSize(int pageNo) const;
    QRect GetPageLayoutRect(int pageNo) const;
    QRect GetPageVisibleRect(int pageNo) const;
    bool IsPageVisible(int pageNo) const;
    bool IsPageShown(int pageNo) const;

    void SetDisplayMode(int mode, bool separateCover);
    void SetZoomPercent(float zoom, const QPoint& anchor);
    void SetRotation(int degrees);
    void GotoPage(int pageNo, const QRect& posInPage);
    // Scrolls a rectangle of a page (page coordinates) into the part of the view nothing covers, with
    // the least scrolling from its page's top; only repaints when it is in view already.
    void ShowPageRect(int pageNo, const QRectF& rect);
    void SetCursor(const QCursor& cursor);
    void UnsetCursor();
    void SetFocus();

    int GetDisplayMode() const { return m_displayMode; }
    int GetEffectiveDisplayMode() const;
    bool IsContinuousMode() const;
    int GetColumnCount() const;
    bool IsSeparateCover() const { return m_separateCover; }
    float GetZoom() const { return m_zoom; }
    float GetZoomPercent() const { return m_zoomPercent; }
    float GetScale() const { return m_scale; }
    int GetRotation() const { return m_rotation; }
    float GetDevicePixelRatio() const { return m_devicePixelRatio; }
    float GetDpi() const { return m_dpi; }
    QWidget* GetViewport() const { return m_viewport; }
    QAbstractSlider* GetHorizontalScrollBar() const { return m_horizontal; }
    QAbstractSlider* GetVerticalScrollBar() const { return m_vertical; }
    int GetCurrentPage() const { return m_currentPage; }
    int GetFirstVisiblePage() const { return m_firstVisiblePage; }
    QRect GetVisibleRect() const { return m_visibleRect; }
    // The visible rectangle less the band at its bottom that controls floating over the viewport
    // (the page toolbar) cover: what the user really sees of the document, in device pixels.
    QRect GetUncoveredVisibleRect() const;
    QSize GetDocumentSize() const { return m_documentSize; }
    int GetPageGap() const;
    int GetPageMargin() const;
    int GetPartnerPage(int pageNo) const;

    static int NormalizeRotation(int degrees);
    static float ClampZoom(float zoom);

    // Page transforms: page coordinates (points) to a page's own view coordinates (device pixels).
    QTransform GetPageTransform(int pageNo, float scale, int rotation) const;
    QRectF PageRectToView(int pageNo, float scale, int rotation, const QRectF& rect) const;
    QPointF PagePointToView(int pageNo, float scale, int rotation, const QPointF& point) const;
    QPolygonF PagePolygonToView(int pageNo, float scale, int rotation, const QPolygonF& polygon) const;
    QRectF ViewRectToPage(int pageNo, float scale, int rotation, const QRectF& rect) const;
    QPointF ViewPointToPage(int pageNo, float scale, int rotation, const QPointF& point) const;
    QPolygonF ViewPolygonToPage(int pageNo, float scale, int rotation, const QPolygonF& polygon) const;
    // A page rectangle (points) in the viewport's logical pixels at the current scale and rotation.
    QRectF PageRectToViewport(int pageNo, const QRectF& rect) const;
    // The drawing overlays' coordinates of a page: logical pixels at the current scale, rotation and
    // device pixel ratio, with (0, 0) on the page's top-left corner as the view shows it.
    QPointF PagePointToScene(int pageNo, const QPointF& point) const;
    QRectF PageRectToScene(int pageNo, const QRectF& rect) const;
    QPolygonF PagePolygonToScene(int pageNo, const QPolygonF& polygon) const;
    QPointF ScenePointToPage(int pageNo, const QPointF& point) const;
    QRectF SceneRectToPage(int pageNo, const QRectF& rect) const;
    QPolygonF ScenePolygonToPage(int pageNo, const QPolygonF& polygon) const;
    // The page's whole rectangle in the viewport's logical pixels, where its scene (0, 0) lies;
    // empty when the page is not visible.
    QRectF GetPageViewportRect(int pageNo) const;

    // Hit testing and the visible area.
    int GetPageAtViewPos(int x, int y) const;
    bool MapViewPosToPage(int x, int y, int* pageNo, float* px, float* py) const;
    QRectF GetFirstVisiblePageArea() const;

    // Tiles.
    QSize GetTileSize() const;
    int GetPageTileLevel(int pageNo) const;
    static QRectF GetTileCellRect(const QRectF& pageRect, const TileKey& tile);
    QRect GetTileViewRect(int pageNo, float scale, int rotation, const TileKey& tile) const;
    QRectF GetTilePageRect(int pageNo, float scale, int rotation, const TileKey& tile) const;
    QRect GetTileViewportRect(int pageNo, float scale, int rotation, const TileKey& tile) const;
    bool IsTileNearVisible(int pageNo, const TileKey& tile, float margin) const;
    bool IsPageNearVisible(int pageNo) const;
    // The same question for a page named by its engine id (the renderer's cache knows pages by id).
    bool IsPageIdNearVisible(const PDFCORE_OBJECT_ID& pageId) const;
    static int GetRowStartPage(int pageNo, int columns, bool coverAlone);
    bool IsFirstPageShown() const { return m_firstPageShown; }
    // Held, only the visible pages are drawn: the pages beside them wait until released (then they
    // are asked for at once, if the first page is on screen).
    void HoldNeighbours(bool held);
    // For work nobody sees while the window settles: when the view is shown, calls the callback back
    // kSettleMs after its first paint (which brings the window on screen), or after now once it has
    // been painted, and answers true; answers false and never calls it when no view is shown.
    static constexpr int kSettleMs = 200;
    bool CallWhenViewSettled(std::function<void()> callback);

signals:
    void SignalZoomPercentChanged();
    void SignalCurrentPageChanged();
    void SignalVisiblePartsChanged();
    void SignalDisplayModeChanged();
    void SignalPageContentUpdated(int nPageNo);
    // The first page the view asked for is on screen: what the opening left for later may run.
    void SignalFirstPageShown();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QEvent::Type FirstPageShownEvent();
    bool IsValidPage(int pageNo) const { return pageNo >= 1 && pageNo <= m_pages.size(); }
    const PageLayoutInfo& Page(int pageNo) const { return m_pages[pageNo - 1]; }
    bool ReadPageFacts(QVector<DisplayPageFacts>* pages) const;
    void BuildPageTable();
    void ReadIdsNearView();
    void ShowPage(int pageNo, bool shown);
    void ShowPageWithPartner(int pageNo, bool shown);
    void ShowOnlyFirstSpread();
    void ComputeScale();
    void LayoutPages(const QPoint& anchor, bool toCurrentPage);
    void LayoutRows(int columns, int gap, int margin, int colWidth[2], int* totalHeight);
    void LayoutColumns(int columns, int gap, int x0, const int colWidth[2]);
    void PlaceVisibleRect(const QSize& oldDocSize, const QPoint& centre, float dx, float dy,
                          bool toCurrentPage);
    void UpdateVisibleParts();
    void UpdateScrollBars();
    void RequestVisiblePages();
    void RenderPage(int pageNo);
    bool HoldUntilFirstPageShown();
    void ReleaseAfterFirstPage();
    QSizeF RotatedPageSize(int pageNo) const;
    bool IsPageNearVisibleLocked(int pageNo) const;
    QPointF ViewPosToDocument(int x, int y) const;
    int TileSide() const;
    QSize LogicalViewportSize() const;

    float m_devicePixelRatio = 1.0f;
    float m_dpi = 1.0f;
    QWidget* m_viewport = nullptr;
    QAbstractSlider* m_horizontal = nullptr;
    QAbstractSlider* m_vertical = nullptr;
    QSize m_documentSize{-1, -1};
    QRect m_visibleRect;
    int m_displayMode = SinglePageView;
    bool m_separateCover = false;
    float m_zoom = 100.0f;
    float m_zoomPercent = 100.0f;
    std::atomic<float> m_scale{1.0f};
    std::atomic<int> m_rotation{0};
    QVector<PageLayoutInfo> m_pages;
    bool m_updatingScrollBars = false;
    int m_scrollX = 0;
    int m_scrollY = 0;
    int m_firstVisiblePage = 0;
    int m_currentPage = 1;
    // Until the first visible page is on screen only its image is asked for: the next page, the
    // page texts (and through them the other workers) would take processor time it needs.
    bool m_firstPageShown = false;
    QMetaObject::Connection m_firstPageWatch;
    bool m_neighboursHeld = false;
    bool m_viewPainted = false;
    std::vector<std::function<void()>> m_afterViewPaint;
    // Told to wait for the viewport to be shown (WaitForViewportShown); waiting now.
    bool m_waitForShown = false;
    bool m_pagesWaitForShown = false;

    mutable std::mutex m_tableMutex;
    DisplayPageSource m_pageSource;
    // Some pages of the table stand in for pages the document has not read yet.
    bool m_pagesStandIn = false;
    int m_tileSide = 0;
    QSize m_fixedViewportSize;
};
