// Painting of the view: page tiles from the renderer's cache, a scaled cut of a whole-page image where
// a tile is not rendered yet, and the overlays of each page.

#include "cpdfwidget.h"

#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextselection.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "searchmodule.h"
#include "selectionmodule.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

const QColor kSelectionColor(60, 161, 255, 77);
const QColor kSearchHitColor(255, 166, 0, 77);
const QColor kCurrentHitColor(12, 140, 233, 77);
const QColor kHoverFrameColor(12, 140, 233, 255);
// Below this many logical pixels across or down the viewport shows nothing worth laying out for.
const int kSqueezedExtent = 80;

// The display module works in device pixels, the painter in logical ones.
QTransform DeviceToLogical(float dpr)
{
    QTransform transform;
    if (dpr != 1.0f)
        transform.scale(1.0 / dpr, 1.0 / dpr);
    return transform;
}

void FillRects(QPainter& painter, const QList<QRectF>& rects, const QColor& color,
               const std::function<QRectF(const QRectF&)>& toViewport)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QRectF& rect : rects)
        painter.drawRect(toViewport(rect).toRect());
}

} // namespace

void CPdfWidget::paintEvent(QPaintEvent* event)
{
    // A screen's ratio can also change under a window that stays on it.
    FollowDevicePixelRatio();
    PaintPages(event->rect());
    QAbstractScrollArea::paintEvent(event);
}

void CPdfWidget::FollowDevicePixelRatio()
{
    if (m_core)
        m_core->GetDisplayModule()->SetDevicePixelRatio(float(viewport()->devicePixelRatioF()));
}

void CPdfWidget::PaintPages(const QRect& dirty)
{
    if (!m_core)
        return;
    QPainter painter(viewport());
    DisplayModule* display = m_core->GetDisplayModule();
    const int count = display->GetPageCount();
    m_tileMissing = false;
    bool painted = false;
    for (int page = 1; page <= count; ++page) {
        if (!display->IsPageVisible(page))
            continue;
        painted = true;
        PaintPageTiles(painter, dirty, page);
        PaintPageBorder(painter, page);
        PaintTextSelection(painter, page);
        PaintSearchResults(painter, page);
        PaintHoveredElement(painter, page);
        PaintFormFields(painter, page);
    }
    // The page moved or changed size under the field being typed into.
    PlaceFieldEditor();
    if (!m_pagesShown && painted && !m_tileMissing) {
        m_pagesShown = true;
        QTimer::singleShot(0, this, &CPdfWidget::SignalPagesShown);
    }
}

void CPdfWidget::PaintPageTiles(QPainter& painter, const QRect& dirty, int pageNo)
{
    DisplayModule* display = m_core->GetDisplayModule();
    const int rotation = display->GetRotation();
    const float scale = display->GetScale();
    const int level = display->GetPageTileLevel(pageNo);
    const QRect pageRect = display->GetPageVisibleRect(pageNo);
    const int cells = 1 << level;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const TileKey key{level, row, column};
            QRect tileRect = display->GetTileViewportRect(pageNo, scale, rotation, key);
            if (tileRect.isEmpty())
                continue;
            tileRect &= pageRect;
            PaintTile(painter, dirty, pageNo, key, tileRect);
        }
    }
}

void CPdfWidget::PaintTile(QPainter& painter, const QRect& dirty, int pageNo, const TileKey& key,
                           const QRect& tileRect)
{
    DisplayModule* display = m_core->GetDisplayModule();
    CPageRender* render = m_core->GetPageRender();
    const int rotation = display->GetRotation();
    const float scale = display->GetScale();
    const QTransform toLogical = DeviceToLogical(display->GetDevicePixelRatio());
    bool stale = false;
    if (!toLogical.mapRect(QRectF(tileRect)).intersects(dirty)) {
        // A tile outside this paint counts too: the pages are shown when every visible tile is.
        if (!m_pagesShown && render->GetTileImage(pageNo, scale, rotation, key, &stale).isNull())
            m_tileMissing = true;
        return;
    }

    QImage image = render->GetTileImage(pageNo, scale, rotation, key, &stale);
    QRectF target = toLogical.mapRect(QRectF(tileRect.topLeft(), image.size()));
    if (image.isNull())
        m_tileMissing = true;
    if (image.isNull()) {
        float previewScale = 0;
        QImage preview = render->GetPreviewImage(pageNo, &previewScale, rotation, TileKey());
        if (!preview.isNull() && previewScale > 0) {
            if (key.level > 0) {
                // Cut the tile from the upright preview, then turn the cut back to the view's rotation.
                QTransform upright;
                upright.rotate(360 - rotation);
                const QImage page = rotation ? preview.transformed(upright) : preview;
                const QRectF clip = display->GetTilePageRect(pageNo, scale, rotation, key);
                const QRect source =
                    QRectF(clip.topLeft() * previewScale, clip.size() * previewScale).toAlignedRect();
                QImage cut = page.copy(source);
                if (rotation) {
                    QTransform back;
                    back.rotate(rotation);
                    cut = cut.transformed(back);
                }
                preview = cut;
            }
            // The painter stretches the small picture straight onto the view: a stretched copy
            // the size of the page would cost an allocation and a fill of megabytes at the first
            // paint, when the page is not drawn yet.
            image = preview;
            target = toLogical.mapRect(QRectF(tileRect));
        }
        if (render->GetRequestAge(pageNo, key) == -1 && !render->IsQueueFull() && m_renderEnabled)
            render->AddRequest(pageNo, scale, rotation, key, true);
    } else if (stale) {
        render->AddRequest(pageNo, scale, rotation, key, true);
    }
    if (image.isNull())
        return;
    painter.drawImage(target, image, QRectF(image.rect()));
}

void CPdfWidget::PaintPageBorder(QPainter& painter, int pageNo)
{
    DisplayModule* display = m_core->GetDisplayModule();
    const QTransform toLogical = DeviceToLogical(display->GetDevicePixelRatio());
    painter.setPen(m_borderColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toLogical.mapRect(display->GetPageVisibleRect(pageNo)));
}

QRectF CPdfWidget::PageRectToViewport(int pageNo, const QRectF& pageRect) const
{
    DisplayModule* display = m_core->GetDisplayModule();
    const QRect page = display->GetPageVisibleRect(pageNo);
    const QRectF view = display->PageRectToView(pageNo, display->GetScale(), display->GetRotation(), pageRect)
                            .translated(page.left(), page.top());
    return DeviceToLogical(display->GetDevicePixelRatio()).mapRect(view);
}

void CPdfWidget::PaintTextSelection(QPainter& painter, int pageNo)
{
    SelectionModule* selection = m_core->GetSelectionModule();
    const CTextSelection* lines = selection ? selection->GetPageSelection(pageNo) : nullptr;
    if (!lines)
        return;
    FillRects(painter, lines->GetRects(), kSelectionColor,
              [this, pageNo](const QRectF& r) { return PageRectToViewport(pageNo, r); });
}

void CPdfWidget::PaintSearchResults(QPainter& painter, int pageNo)
{
    SearchModule* search = m_core->GetSearchModule();
    const CTextSelection* hits = search ? search->GetPageResults(pageNo) : nullptr;
    if (!hits)
        return;
    auto toViewport = [this, pageNo](const QRectF& r) { return PageRectToViewport(pageNo, r); };
    FillRects(painter, hits->GetRects(), kSearchHitColor, toViewport);
    int hitPage = 0;
    QRectF hitRect;
    if (search->GetCurrentResult(&hitPage, &hitRect) && hitPage == pageNo)
        FillRects(painter, {hitRect}, kCurrentHitColor, toViewport);
}

void CPdfWidget::PaintHoveredElement(QPainter& painter, int pageNo)
{
    ElementModule* elements = m_core->GetElementModule();
    if (!elements || !elements->IsEditing())
        return;
    const QRectF rect = elements->GetHoveredElementRect(pageNo);
    if (rect.isNull() || !rect.isValid())
        return;
    painter.setPen(QPen(kHoverFrameColor, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(PageRectToViewport(pageNo, rect).toRect().adjusted(-4, -4, 4, 4));
}

bool CPdfWidget::IsSqueezed(const QSize& logicalSize)
{
    return logicalSize.width() < kSqueezedExtent || logicalSize.height() < kSqueezedExtent;
}

void CPdfWidget::resizeEvent(QResizeEvent* event)
{
    // The viewport's own resizes (a scroll bar coming or going) arrive here too. In a fit mode they
    // must not lay the pages out again, or the fitted zoom would chase the scroll bar back and forth;
    // at a fixed zoom the layout only learns the new visible size, so the last rows stay reachable.
    const QSize previousSize = m_lastSize;
    const bool viewOnly = size() == m_lastSize;
    m_lastSize = size();
    if (m_core) {
        DisplayModule* display = m_core->GetDisplayModule();
        if (IsSqueezed(viewport()->size())) {
            // A viewport squeezed to a few pixels (a window being rebuilt, a splitter dragged to
            // the edge, a tab on its way to another window) shows no page. Laid out for it, a fit
            // mode would fit the pages to those pixels and the way back would land elsewhere: the
            // pages keep their layout and the reading place waits for the viewport to have room.
            HoldReadingPlace(previousSize);
        } else if (m_heldPlace) {
            RestoreReadingPlace();
        } else if (!viewOnly && display->GetZoom() < 0) {
            // A fit mode lays the pages out at another scale: the place in the page is kept as a
            // share of the page, not in pixels, or the text the user read moves off the top.
            HoldReadingPlace(previousSize);
            if (m_heldPlace)
                RestoreReadingPlace();
            else
                display->Relayout();
        } else if (!viewOnly || display->GetZoom() >= 0) {
            display->Relayout();
        }
    }
    QAbstractScrollArea::resizeEvent(event);
}

CPdfWidget::ReadingPlace CPdfWidget::ReadLayout() const
{
    const DisplayModule* display = m_core->GetDisplayModule();
    ReadingPlace layout;
    layout.widgetSize = size();
    layout.documentSize = display->GetDocumentSize();
    layout.visibleSize = display->GetVisibleRect().size();
    layout.scale = display->GetScale();
    layout.rotation = display->GetRotation();
    layout.displayMode = display->GetDisplayMode();
    layout.separateCover = display->IsSeparateCover();
    return layout;
}

void CPdfWidget::HoldReadingPlace(const QSize& widgetSize)
{
    if (m_heldPlace)
        return;
    DisplayModule* display = m_core->GetDisplayModule();
    const QRect visible = display->GetVisibleRect();
    // Pages laid out for a squeezed viewport (a view set up while hidden) show no place to keep.
    if (IsSqueezed(visible.size() / double(display->GetDevicePixelRatio())))
        return;
    int page = display->GetFirstVisiblePage();
    if (page < 1)
        page = display->GetCurrentPage();
    const QRect rect = display->GetPageLayoutRect(page);
    if (rect.isEmpty())
        return;
    ReadingPlace place = ReadLayout();
    place.widgetSize = widgetSize;
    place.page = page;
    place.across = double(visible.left() - rect.left()) / rect.width();
    place.down = double(visible.top() - rect.top()) / rect.height();
    m_heldPlace = place;
}

void CPdfWidget::RestoreReadingPlace()
{
    const ReadingPlace place = *m_heldPlace;
    m_heldPlace.reset();
    DisplayModule* display = m_core->GetDisplayModule();
    // Back at its size with the pages as they were (nothing laid them out meanwhile), the view is
    // where it was: laying out again would only fit the zoom to scroll bars the squeeze left over.
    const ReadingPlace now = ReadLayout();
    if (now.widgetSize == place.widgetSize && now.documentSize == place.documentSize &&
        now.visibleSize == place.visibleSize && now.scale == place.scale && now.rotation == place.rotation &&
        now.displayMode == place.displayMode && now.separateCover == place.separateCover)
        return;
    display->Relayout();
    // The page may have left the view meanwhile (another page of a one-page mode was gone to).
    const QRect rect = display->GetPageLayoutRect(place.page);
    if (rect.isEmpty())
        return;
    const double ratio = display->GetDevicePixelRatio();
    const double left = std::max(0.0, rect.left() + place.across * rect.width());
    const double top = std::max(0.0, rect.top() + place.down * rect.height());
    if (display->ScrollTo(int(std::lround(left / ratio)), int(std::lround(top / ratio))))
        display->Repaint();
}

void CPdfWidget::scrollContentsBy(int dx, int dy)
{
    if (m_core) {
        SlotPopupImageToolbar(false);
        SlotPopupCommentToolbar(false);
        SlotHideTypewriterProperty();
        m_core->GetDisplayModule()->SyncFromScrollBars();
    }
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    PlaceFieldEditor();
}
