#include "cpagerender.h"

#include "bitmapimage.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "documentprefetch.h"
#include "pdfdocument.h"

#include <QFile>
#include <QMetaObject>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return std::memcmp(&a, &b, sizeof(PDFCORE_OBJECT_ID)) == 0;
}

bool IsZeroId(const PDFCORE_OBJECT_ID& id)
{
    return SameId(id, PDFCORE_OBJECT_ID{});
}

int AgeMs(Clock::time_point queued)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - queued).count());
}

bool SameTarget(const PageRenderRequest& request, int pageNo, float scale, int rotation, const TileKey& tile)
{
    return request.pageNo == pageNo && request.tile == tile && request.scale == scale &&
           request.rotation == rotation;
}

bool IsPatch(const PageRenderRequest& request)
{
    return !request.patch.isEmpty();
}

} // namespace

CPageRender::CPageRender(QObject* parent) : QObject(parent)
{
    m_worker = std::thread([this] { Run(); });
}

CPageRender::~CPageRender()
{
    Stop();
}

void CPageRender::Stop()
{
    if (!m_worker.joinable())
        return;
    {
        // The worker takes the newest request first, so the stop goes before anything still queued.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopped = true;
        PageRenderRequest stop;
        stop.stop = true;
        m_queue.push_back(stop);
    }
    m_queueCondition.notify_one();
    PDFCORE_StopRenders(m_renderStop.get());
    m_worker.join();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.clear();
}

void CPageRender::SetCore(CPdfCore* core)
{
    m_pCore = core;
}

void CPageRender::SetDisplayModule(DisplayModule* display)
{
    m_display = display;
}

void CPageRender::SetRenderFunction(RenderFunction render)
{
    std::lock_guard<std::mutex> lock(m_renderMutex);
    m_renderFunction = std::move(render);
}

DisplayModule* CPageRender::Display() const
{
    if (m_display)
        return m_display;
    return m_pCore ? m_pCore->GetDisplayModule() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Document

int CPageRender::Open(const QString& path, const QString& password, const QString& recoveryCopy,
                      const PDFCORE_RECOVERY_ORIGIN* recoveryOrigin, const StepRunner& runner)
{
    {
        std::lock_guard<std::mutex> lock(m_renderMutex);
        if (m_document)
            return 1;
    }
    // The file is read (and a damaged one repaired) without the lock: the runner may do it on
    // another thread, and nothing renders before the document is adopted below.
    std::unique_ptr<PdfDocument> parsed;
    int result = 0;
    const auto parse = [&] { result = ParseDocument(path, password, recoveryCopy, recoveryOrigin, parsed); };
    if (runner)
        runner(parse);
    else
        parse();
    if (result != 0)
        return result;
    std::lock_guard<std::mutex> lock(m_renderMutex);
    if (m_document)
        return 1;
    m_document = std::move(parsed);
    return 0;
}

int CPageRender::ParseDocument(const QString& path, const QString& password, const QString& recoveryCopy,
                               const PDFCORE_RECOVERY_ORIGIN* recoveryOrigin,
                               std::unique_ptr<PdfDocument>& parsed)
{
    if (!recoveryCopy.isEmpty()) {
        auto document = std::make_unique<PdfDocument>(true);
        const int result =
            document->LoadRecoveryCopy(QFile::encodeName(recoveryCopy).constData(), path.toUtf8().constData(),
                                       password.toUtf8().constData(), recoveryOrigin);
        if (result == 0)
            parsed = std::move(document);
        return result;
    }
    // The file named at start-up may have been parsed while the window was built.
    if (password.isEmpty()) {
        if (std::unique_ptr<PdfDocument> prefetched = DocumentPrefetch::Take(path)) {
            parsed = std::move(prefetched);
            return 0;
        }
    }
    auto document = std::make_unique<PdfDocument>(true);
    const int result = document->LoadFileLazily(path.toUtf8().constData(), password.toUtf8().constData());
    if (result == 0)
        parsed = std::move(document);
    return result;
}

void CPageRender::CloseDocument()
{
    // Waits for a render in progress: the document must never go away under the worker.
    std::lock_guard<std::mutex> lock(m_renderMutex);
    m_document.reset();
}

PdfDocument* CPageRender::GetDocument() const
{
    return m_document.get();
}

// ---------------------------------------------------------------------------------------------------
// Cache

int CPageRender::FindEntry(const PDFCORE_OBJECT_ID& pageId, float scale, int rotation,
                           const TileKey& tile) const
{
    for (size_t i = 0; i < m_cache.size(); ++i) {
        const PageImageEntry& entry = *m_cache[i];
        if (SameId(entry.pageId, pageId) && entry.rotation == rotation && entry.tile == tile &&
            (scale == 0 || entry.scale == scale))
            return int(i);
    }
    return -1;
}

int CPageRender::FindWholePageEntry(const PDFCORE_OBJECT_ID& pageId, bool acceptStale) const
{
    for (size_t i = 0; i < m_cache.size(); ++i) {
        const PageImageEntry& entry = *m_cache[i];
        if (SameId(entry.pageId, pageId) && entry.tile.level == 0 && (acceptStale || !entry.stale))
            return int(i);
    }
    return -1;
}

void CPageRender::ClearCache()
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_cache.clear();
}

void CPageRender::MarkAllStale()
{
    ReclipQueued(0);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    for (auto& entry : m_cache)
        entry->stale = true;
    MarkCurrentStale(0);
}

void CPageRender::MarkPageStale(int pageNo)
{
    DisplayModule* display = Display();
    if (!display)
        return;
    const PDFCORE_OBJECT_ID pageId = display->GetPageId(pageNo);
    ReclipQueued(pageNo);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    for (auto& entry : m_cache) {
        if (SameId(entry->pageId, pageId))
            entry->stale = true;
    }
    MarkCurrentStale(pageNo);
}

void CPageRender::RefreshPageArea(int pageNo, const QRectF& area)
{
    DisplayModule* display = Display();
    if (!display || pageNo < 1 || pageNo > display->GetPageCount() || area.isEmpty())
        return;
    const PDFCORE_OBJECT_ID pageId = display->GetPageId(pageNo);
    std::vector<PageRenderRequest> patches;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        for (const auto& entry : m_cache) {
            // A stale picture is drawn again whole anyway.
            if (!SameId(entry->pageId, pageId) || entry->stale)
                continue;
            PageRenderRequest patch;
            patch.pageNo = pageNo;
            patch.scale = entry->scale;
            patch.rotation = entry->rotation;
            patch.tile = entry->tile;
            patches.push_back(patch);
        }
    }
    for (PageRenderRequest& patch : patches) {
        const QRect tile = display->GetTileViewRect(pageNo, patch.scale, patch.rotation, patch.tile);
        const QRectF changed = display->PageRectToView(pageNo, patch.scale, patch.rotation, area);
        // Whole pixels of the picture, and one more about them: the edge pixels the change covers
        // only in part.
        const int left = int(std::floor(changed.left())) - 1;
        const int top = int(std::floor(changed.top())) - 1;
        const QRect pixels = QRect(left, top, int(std::ceil(changed.right())) + 1 - left,
                                   int(std::ceil(changed.bottom())) + 1 - top)
                                 .intersected(tile);
        if (pixels.isEmpty())
            continue;
        patch.clip = display->ViewRectToPage(pageNo, patch.scale, patch.rotation, QRectF(pixels));
        patch.patch = pixels.translated(-tile.topLeft());
        patch.queued = Clock::now();
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_stopped)
            return;
        for (const PageRenderRequest& patch : patches)
            if (IsPatch(patch))
                QueuePatch(patch);
    }
    // A whole picture of the page under way may have been drawn from the page before the change: it
    // is stored stale, to be drawn again. A patch under way is followed by the one just queued.
    std::lock_guard<std::mutex> lock(m_currentMutex);
    if (m_current.pageNo == pageNo && !IsPatch(m_current))
        m_currentStale = true;
}

void CPageRender::QueuePatch(const PageRenderRequest& request)
{
    for (PageRenderRequest& queued : m_queue) {
        if (!IsPatch(queued) ||
            !SameTarget(queued, request.pageNo, request.scale, request.rotation, request.tile) ||
            !queued.patch.adjusted(-1, -1, 1, 1).intersects(request.patch))
            continue;
        // Not begun yet: it draws the page as it is when it is taken, the new change with it.
        queued.patch |= request.patch;
        queued.clip |= request.clip;
        return;
    }
    if (int(m_queue.size()) >= kMaxQueuedRequests)
        DropOldestQueued();
    m_queue.push_back(request);
    m_queueCondition.notify_one();
}

void CPageRender::DropOldestQueued()
{
    const PageRenderRequest dropped = m_queue.front();
    m_queue.erase(m_queue.begin());
    if (!IsPatch(dropped))
        return;
    // The picture would keep the old look of the patch as current: it is drawn again whole instead.
    DisplayModule* display = Display();
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const int index =
        FindEntry(display->GetPageId(dropped.pageNo), dropped.scale, dropped.rotation, dropped.tile);
    if (index >= 0)
        m_cache[index]->stale = true;
}

// A page marked stale may have changed shape (turned, resized, another page now in its place): its
// queued requests take the area the page has now, or they would draw the old shape as current. The
// render in progress is marked stale after this, so it cannot slip between the two. Page 0: every
// page.
void CPageRender::ReclipQueued(int pageNo)
{
    DisplayModule* display = Display();
    if (!display)
        return;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    for (PageRenderRequest& queued : m_queue)
        if (!queued.stop && (pageNo == 0 || queued.pageNo == pageNo)) {
            queued.clip = display->GetTilePageRect(queued.pageNo, queued.scale, queued.rotation, queued.tile);
            // A patch of the old shape becomes a new drawing of the whole picture.
            if (IsPatch(queued)) {
                queued.patch = QRect();
                queued.refresh = true;
            }
        }
}

QImage CPageRender::GetTileImage(int pageNo, float scale, int rotation, const TileKey& tile,
                                 bool* stale) const
{
    DisplayModule* display = Display();
    if (!display || scale == 0)
        return QImage();
    const PDFCORE_OBJECT_ID pageId = display->GetPageId(pageNo);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const int index = FindEntry(pageId, scale, rotation, tile);
    if (index < 0)
        return QImage();
    if (stale)
        *stale = m_cache[index]->stale;
    return m_cache[index]->image;
}

QImage CPageRender::GetPreviewImage(int pageNo, float* scale, int rotation, const TileKey& tile) const
{
    DisplayModule* display = Display();
    if (!display)
        return QImage();
    const PDFCORE_OBJECT_ID pageId = display->GetPageId(pageNo);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const int index = FindEntry(pageId, 0, rotation, tile);
    if (index < 0)
        return QImage();
    if (scale)
        *scale = m_cache[index]->scale;
    return m_cache[index]->image;
}

QImage CPageRender::GetPageImage(int pageNo) const
{
    DisplayModule* display = Display();
    if (!display)
        return QImage();
    return GetPageImage(display->GetPageId(pageNo));
}

QImage CPageRender::GetPageImage(const PDFCORE_OBJECT_ID& pageId) const
{
    QImage image;
    int rotation = 0;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        const int index = FindWholePageEntry(pageId, false);
        if (index < 0)
            return QImage();
        image = m_cache[index]->image;
        rotation = m_cache[index]->rotation;
    }
    if (rotation > 0)
        image = image.transformed(QTransform().rotate(360 - rotation), Qt::FastTransformation);
    return image;
}

bool CPageRender::HasWholePageImage(int pageNo) const
{
    DisplayModule* display = Display();
    if (!display)
        return false;
    const PDFCORE_OBJECT_ID pageId = display->GetPageId(pageNo);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return FindWholePageEntry(pageId, true) >= 0;
}

bool CPageRender::IsDrawingWholePage(const PDFCORE_OBJECT_ID& pageId) const
{
    DisplayModule* display = Display();
    if (!display)
        return false;
    const auto ofPage = [&](const PageRenderRequest& request) {
        return request.pageNo > 0 && request.tile.level == 0 && !request.stop && !IsPatch(request) &&
               SameId(display->GetPageId(request.pageNo), pageId);
    };
    {
        std::lock_guard<std::mutex> lock(m_currentMutex);
        if (ofPage(m_current))
            return true;
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return std::any_of(m_queue.begin(), m_queue.end(), ofPage);
}

int CPageRender::GetCachedImageCount() const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return int(m_cache.size());
}

// ---------------------------------------------------------------------------------------------------
// Requests

int CPageRender::RequestPage(int pageNo)
{
    DisplayModule* display = Display();
    if (!display)
        return 0;
    const int level = display->GetPageTileLevel(pageNo);
    if (level == 0)
        AddRequest(pageNo, display->GetScale(), display->GetRotation(), TileKey(), true);
    else if (!HasWholePageImage(pageNo))
        AddRequest(pageNo, 1.0f, display->GetRotation(), TileKey(), true);
    return level;
}

void CPageRender::RerenderPage(int pageNo)
{
    DisplayModule* display = Display();
    if (!display)
        return;
    const PDFCORE_OBJECT_ID pageId = display->GetPageId(pageNo);
    float scale = 0.5f;
    int rotation = 0;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        const int index = FindWholePageEntry(pageId, true);
        if (index >= 0) {
            scale = m_cache[index]->scale;
            rotation = m_cache[index]->rotation;
        }
    }
    AddRequest(pageNo, scale, rotation, TileKey(), false);
}

// Drops queued requests of the page at other tile levels, and at this level when the tile has left
// the neighbourhood of the viewport. Queue lock held.
void CPageRender::PruneQueue(int pageNo, const TileKey& tile)
{
    DisplayModule* display = Display();
    const bool keepLevel = display->IsTileNearVisible(pageNo, tile, 0.5f);
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [&](const PageRenderRequest& queued) {
                                     // A patch keeps its picture right: it is never dropped.
                                     if (queued.pageNo != pageNo || IsPatch(queued))
                                         return false;
                                     return !(queued.tile.level == tile.level && keepLevel);
                                 }),
                  m_queue.end());
}

// A queued request for the same page and tile either moves to the back (identical) or takes the new
// scale and rotation in place. Answers true when the request was handled so. Queue lock held.
bool CPageRender::RetargetQueued(int pageNo, float scale, int rotation, const TileKey& tile)
{
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (it->pageNo != pageNo || it->tile != tile || IsPatch(*it))
            continue;
        if (it->scale == scale && it->rotation == rotation) {
            const PageRenderRequest moved = *it;
            m_queue.erase(it);
            m_queue.push_back(moved);
            m_queueCondition.notify_one();
            return true;
        }
        // The clip was aligned to the old scale's pixel grid; at the new scale it must be recomputed
        // or the tile would not meet its neighbours.
        it->scale = scale;
        it->rotation = rotation;
        it->clip = Display()->GetTilePageRect(pageNo, scale, rotation, tile);
        return true;
    }
    return false;
}

void CPageRender::AddRequest(int pageNo, float scale, int rotation, const TileKey& tile, bool prune)
{
    DisplayModule* display = Display();
    if (!display || pageNo < 1 || pageNo > display->GetPageCount())
        return;
    const PDFCORE_OBJECT_ID pageId = display->GetPageId(pageNo);
    std::lock_guard<std::mutex> queueLock(m_queueMutex);
    if (m_stopped)
        return;
    {
        // With the queue locked the worker takes no other request, so what is seen here holds until the
        // cache lookup below.
        std::lock_guard<std::mutex> cacheLock(m_cacheMutex);
        if (IsRenderingFresh(pageNo, scale, rotation, tile))
            return;
    }
    if (prune)
        PruneQueue(pageNo, tile);
    if (RetargetQueued(pageNo, scale, rotation, tile))
        return;
    PageRenderRequest request;
    {
        std::lock_guard<std::mutex> cacheLock(m_cacheMutex);
        const int index = FindEntry(pageId, scale, rotation, tile);
        if (index >= 0 && !m_cache[index]->stale)
            return;
        request.refresh = index >= 0;
    }
    if (int(m_queue.size()) >= kMaxQueuedRequests)
        DropOldestQueued();
    request.pageNo = pageNo;
    request.scale = scale;
    request.rotation = rotation;
    request.tile = tile;
    request.clip = display->GetTilePageRect(pageNo, scale, rotation, tile);
    request.queued = Clock::now();
    m_queue.push_back(request);
    m_queueCondition.notify_one();
}

bool CPageRender::IsQueueFull() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return int(m_queue.size()) >= kMaxQueuedRequests;
}

int CPageRender::GetRequestAge(int pageNo, const TileKey& tile) const
{
    {
        std::lock_guard<std::mutex> lock(m_currentMutex);
        if (m_current.pageNo == pageNo && m_current.tile == tile && !IsPatch(m_current))
            return AgeMs(m_current.queued);
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    for (const PageRenderRequest& queued : m_queue) {
        if (queued.pageNo == pageNo && queued.tile == tile && !queued.stop && !IsPatch(queued))
            return AgeMs(queued.queued);
    }
    return -1;
}

bool CPageRender::IsBusy() const
{
    std::lock_guard<std::mutex> queueLock(m_queueMutex);
    std::lock_guard<std::mutex> currentLock(m_currentMutex);
    return !m_queue.empty() || m_current.pageNo != 0;
}

std::vector<PageRenderRequest> CPageRender::GetQueuedRequests() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue;
}

// ---------------------------------------------------------------------------------------------------
// Worker

void CPageRender::SetCurrentRequest(const PageRenderRequest& request)
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    m_current = request;
    m_currentStale = false;
}

bool CPageRender::FinishCurrentRequest()
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    const bool stale = m_currentStale;
    m_current = PageRenderRequest();
    m_currentStale = false;
    return stale;
}

bool CPageRender::IsRenderingFresh(int pageNo, float scale, int rotation, const TileKey& tile) const
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    return !m_currentStale && !IsPatch(m_current) && SameTarget(m_current, pageNo, scale, rotation, tile);
}

void CPageRender::MarkCurrentStale(int pageNo)
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    if (m_current.pageNo != 0 && (pageNo == 0 || m_current.pageNo == pageNo))
        m_currentStale = true;
}

bool CPageRender::TakeRequest(PageRenderRequest* request)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    m_queueCondition.wait(lock, [this] { return !m_queue.empty(); });
    *request = m_queue.back();
    m_queue.pop_back();
    if (request->stop)
        return false;
    // Becomes current before the queue lock is released, so the request is never out of sight.
    SetCurrentRequest(*request);
    return true;
}

// While the document opens, the worker readies the memory of its first image (a whole page at 100 %
// or a tile): written for the first time during the render, it would take longer than drawing the
// page. It gives way as soon as a request (or the stop) is queued.
void CPageRender::PrepareMemory()
{
    PDFCORE_PrepareBitmapMemory(
        kFirstImageBytes,
        [](void* user) {
            auto* self = static_cast<CPageRender*>(user);
            std::lock_guard<std::mutex> lock(self->m_queueMutex);
            return self->m_queue.empty() ? 1 : 0;
        },
        this);
}

void CPageRender::Run()
{
    PrepareMemory();
    for (;;) {
        PageRenderRequest request;
        if (!TakeRequest(&request))
            return;
        ProcessRequest(request);
        // Worked off before it is announced, drawn or not: a listener that finds nothing else queued
        // finds the renderer idle.
        SetCurrentRequest(PageRenderRequest());
        emit SignalPageRendered(request.pageNo);
    }
}

void CPageRender::ProcessRequest(const PageRenderRequest& request)
{
    std::lock_guard<std::mutex> renderLock(m_renderMutex);
    const QImage image = RenderTile(request.pageNo, request.scale, request.rotation, request.clip);
    DisplayModule* display = Display();
    if (!display)
        return;
    if (IsPatch(request)) {
        if (PatchImage(request, image))
            PostRepaint();
        return;
    }
    if (image.isNull())
        return;
    if (request.refresh) {
        if (!RefreshImage(request, image))
            return;
        emit display->SignalPageContentUpdated(request.pageNo);
    } else {
        const PDFCORE_OBJECT_ID pageId = display->GetPageId(request.pageNo);
        if (IsZeroId(pageId))
            return;
        StoreImage(pageId, request, image);
    }
    PostRepaint();
}

QImage CPageRender::RenderTile(int pageNo, float scale, int rotation, const QRectF& clip)
{
    if (m_renderFunction)
        return m_renderFunction(pageNo, scale, rotation, clip);
    if (!m_document)
        return QImage();
    const PDFCORE_RECT area{float(clip.left()), float(clip.top()), float(clip.right()), float(clip.bottom())};
    // Rendered pages are opaque, so the fourth byte is ignored.
    return TakeBitmapImage(
        m_document->RenderPageBitmap(pageNo - 1, 4, scale, rotation, &area, 0, m_renderStop.get()),
        QImage::Format_RGBX8888);
}

bool CPageRender::RefreshImage(const PageRenderRequest& request, const QImage& image)
{
    const PDFCORE_OBJECT_ID pageId = Display()->GetPageId(request.pageNo);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const bool stale = FinishCurrentRequest();
    bool replaced = false;
    for (auto& entry : m_cache) {
        if (SameId(entry->pageId, pageId) && entry->rotation == request.rotation &&
            entry->tile == request.tile && entry->scale == request.scale) {
            entry->image = image;
            entry->stale = stale;
            replaced = true;
        }
    }
    return replaced;
}

bool CPageRender::PatchImage(const PageRenderRequest& request, const QImage& image)
{
    const PDFCORE_OBJECT_ID pageId = Display()->GetPageId(request.pageNo);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const bool stale = FinishCurrentRequest();
    const int index = FindEntry(pageId, request.scale, request.rotation, request.tile);
    if (index < 0)
        return false;
    PageImageEntry& entry = *m_cache[index];
    const QRect target = request.patch.intersected(entry.image.rect());
    // A patch not drawn (stopped) leaves the old look there: the picture is drawn again whole.
    if (stale || image.isNull() || image.format() != entry.image.format() || target.isEmpty()) {
        entry.stale = true;
        return true;
    }
    const int bytes = std::min(target.width(), image.width() - (target.x() - request.patch.x())) * 4;
    if (bytes <= 0) {
        entry.stale = true;
        return true;
    }
    for (int y = target.top(); y <= target.bottom() && y - request.patch.y() < image.height(); ++y)
        std::memcpy(entry.image.scanLine(y) + target.x() * 4,
                    image.constScanLine(y - request.patch.y()) + (target.x() - request.patch.x()) * 4,
                    size_t(bytes));
    return true;
}

void CPageRender::StoreImage(const PDFCORE_OBJECT_ID& pageId, const PageRenderRequest& request,
                             const QImage& image)
{
    DisplayModule* display = Display();
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const bool stale = FinishCurrentRequest();
    // A render that finishes after the view has gone back to another scale (a window moved to another
    // screen and back, a zoom undone) must not push out the image the view paints now: the page would
    // fall back to this image scaled up, soft, until it was rendered again.
    if (IsOutdatedForView(pageId, request))
        return;
    // A request queued while an earlier render of the same target was still under way finds that
    // image here: it is replaced, never doubled.
    const int index = FindEntry(pageId, request.scale, request.rotation, request.tile);
    if (index >= 0) {
        m_cache[index]->image = image;
        m_cache[index]->stale = stale;
    } else {
        auto entry = std::make_unique<PageImageEntry>();
        entry->pageId = pageId;
        entry->scale = request.scale;
        entry->rotation = request.rotation;
        entry->tile = request.tile;
        entry->image = image;
        entry->stale = stale;
        m_cache.push_back(std::move(entry));
    }
    DropSupersededImages(pageId, request.scale, request.rotation, request.tile);
    if (int(m_cache.size()) > kMaxCachedImages) {
        // Only a new image makes the cache overflow; it is last and never its own victim. Page numbers come
        // from the display's page table, not from the document: asking the engine here would wait on the
        // document lock while painting waits on this cache lock.
        const auto last = m_cache.end() - 1;
        auto victim = std::find_if(m_cache.begin(), last, [display](const auto& entry) {
            return !display->IsPageIdNearVisible(entry->pageId);
        });
        if (victim == last)
            victim = m_cache.begin();
        m_cache.erase(victim);
    }
}

// Cache lock held.
bool CPageRender::IsOutdatedForView(const PDFCORE_OBJECT_ID& pageId, const PageRenderRequest& request) const
{
    DisplayModule* display = Display();
    const float scale = display->GetScale();
    const int rotation = display->GetRotation();
    if (request.scale == scale && request.rotation == rotation)
        return false;
    return FindEntry(pageId, scale, rotation, request.tile) >= 0;
}

void CPageRender::DropSupersededImages(const PDFCORE_OBJECT_ID& pageId, float scale, int rotation,
                                       const TileKey& tile)
{
    m_cache.erase(std::remove_if(m_cache.begin(), m_cache.end(),
                                 [&](const std::unique_ptr<PageImageEntry>& entry) {
                                     if (!SameId(entry->pageId, pageId))
                                         return false;
                                     if (entry->tile == tile)
                                         return !(entry->scale == scale && entry->rotation == rotation);
                                     return entry->tile.level != tile.level && entry->tile.level != 0;
                                 }),
                  m_cache.end());
}

void CPageRender::PostRepaint()
{
    // One repaint in flight is enough: the viewport repaints everything from the cache anyway.
    if (m_repaintPosted->exchange(true))
        return;
    DisplayModule* display = Display();
    QMetaObject::invokeMethod(
        display,
        [posted = m_repaintPosted, display] {
            *posted = false;
            display->Repaint();
        },
        Qt::QueuedConnection);
}
