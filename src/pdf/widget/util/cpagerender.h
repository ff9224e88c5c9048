#pragma once

#include "oxpdf_global.h"
#include "tilekey.h"

#include <pdfcore.h>

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CPdfCore;
class DisplayModule;
class PdfDocument;

// One queued render job.
struct PageRenderRequest
{
    int pageNo = 0;
    float scale = 1.0f;
    int rotation = 0;
    TileKey tile;
    QRectF clip; // the tile in page coordinates, aligned so that neighbouring tiles meet exactly
    std::chrono::steady_clock::time_point queued{};
    bool refresh = false; // the result replaces a stale cached image in place
    bool stop = false;    // the worker ends when it takes this request
    // Not empty: the pixels of the cached image (in the image's own coordinates) this request draws
    // anew over it, from clip; the rest of the image stays as it is.
    QRect patch;
};

// One cached image. Pages are known by engine id, so an image survives renumbering of the pages.
struct PageImageEntry
{
    PDFCORE_OBJECT_ID pageId{};
    float scale = 1.0f;
    int rotation = 0;
    TileKey tile;
    QImage image;
    bool stale = false;
};

// Renders pages and tiles of the window's document on one background thread, newest request first,
// into a bounded cache that the view paints from. It owns the window's PdfDocument.
//
// Locks, always taken in this order and never the other way: queue, then cache, then the current request
// or the display module's table lock. The render lock is held by the worker from taking a request until its
// image is stored, and only by the GUI thread to release or replace the document; the worker holds no other
// lock while the engine renders, so painting never waits behind a render.
//
// A request stops being current in the same cache step that stores its image, together with dropping the
// images it supersedes: whoever sees the new image sees the whole cache after it, and a request that
// finds the image already stored is never mistaken for one still being rendered.
class OXPDF_EXPORT CPageRender : public QObject
{
    Q_OBJECT

public:
    // Renders one clip of a page; a null image means nothing could be rendered.
    using RenderFunction = std::function<QImage(int pageNo, float scale, int rotation, const QRectF& clip)>;

    static const int kMaxQueuedRequests = 128;
    static const int kMaxCachedImages = 64;
    // The memory the worker readies for its first image while the document opens: a whole page of
    // A4 or US letter at 100 % up to 120 dpi (A4 at 108 dpi takes 4.5 MB), or a tile. The block
    // starts at a huge-page boundary of the worker's heap, and the worker's other memory up to the
    // first page (the engine's context, the page's objects and fonts: a few hundred kilobytes)
    // follows it: 512 KB short of three huge pages, both fit in three; a block of 6 MB had the
    // heap's next header and all that memory clear a fourth one before the first page showed.
    static constexpr int kFirstImageBytes = (6 << 20) - (512 << 10);

    explicit CPageRender(QObject* parent = nullptr);
    ~CPageRender() override;

    void SetCore(CPdfCore* core);
    // The geometry source when the renderer is used without a core.
    void SetDisplayModule(DisplayModule* display);
    // Replaces the engine render (set before the first request).
    void SetRenderFunction(RenderFunction render);

    // Runs a step that may take long and returns once it is done (see CPdfCore::SetStepRunner).
    using StepRunner = std::function<void(const std::function<void()>&)>;
    // With a recovery copy, the document is read from it and stands for the file at path. The file
    // is read through runner when one is given.
    int Open(const QString& path, const QString& password, const QString& recoveryCopy = QString(),
             const PDFCORE_RECOVERY_ORIGIN* recoveryOrigin = nullptr, const StepRunner& runner = {});
    void CloseDocument();
    // Ends the worker once the render in progress is stored; later requests are dropped. The owner
    // calls it before anything the worker reads (the display module) goes away.
    void Stop();
    PdfDocument* GetDocument() const;

    void ClearCache();
    void MarkAllStale();
    void MarkPageStale(int pageNo);
    // The area of the page (page coordinates) changed and nothing else: each cached picture of the
    // page that shows it has that part drawn again over it, and stays current elsewhere.
    void RefreshPageArea(int pageNo, const QRectF& area);
    int RequestPage(int pageNo);
    void RerenderPage(int pageNo);
    void AddRequest(int pageNo, float scale, int rotation, const TileKey& tile, bool prune);
    bool IsQueueFull() const;

    QImage GetTileImage(int pageNo, float scale, int rotation, const TileKey& tile, bool* stale) const;
    QImage GetPreviewImage(int pageNo, float* scale, int rotation, const TileKey& tile) const;
    int GetRequestAge(int pageNo, const TileKey& tile) const;
    // The whole page as drawn for the view, upright; null when there is no current picture of it.
    QImage GetPageImage(int pageNo) const;
    // The same, for the page with this engine id.
    QImage GetPageImage(const PDFCORE_OBJECT_ID& pageId) const;
    bool HasWholePageImage(int pageNo) const;
    // Whether a whole-page picture of the page waits in the queue or is being drawn; from any thread.
    bool IsDrawingWholePage(const PDFCORE_OBJECT_ID& pageId) const;

    // For diagnostics and benchmarks: whether a request waits or is being rendered, a copy of the
    // queue (oldest first) and the number of cached images.
    bool IsBusy() const;
    std::vector<PageRenderRequest> GetQueuedRequests() const;
    int GetCachedImageCount() const;

signals:
    // A request of the page has been worked off (its image stored, or nothing could be drawn), on
    // the worker's thread after the repaint that shows it was posted and after the request stopped
    // being current (IsBusy answers false when nothing else waits). Lets others hold back their
    // own work until the view's page is on screen.
    void SignalPageRendered(int pageNo);

private:
    // Reads the document Open adopts; any thread.
    static int ParseDocument(const QString& path, const QString& password, const QString& recoveryCopy,
                             const PDFCORE_RECOVERY_ORIGIN* recoveryOrigin,
                             std::unique_ptr<PdfDocument>& parsed);
    DisplayModule* Display() const;
    void Run();
    void PrepareMemory();
    bool TakeRequest(PageRenderRequest* request);
    void SetCurrentRequest(const PageRenderRequest& request);
    void ProcessRequest(const PageRenderRequest& request);
    QImage RenderTile(int pageNo, float scale, int rotation, const QRectF& clip);
    bool RefreshImage(const PageRenderRequest& request, const QImage& image);
    void StoreImage(const PDFCORE_OBJECT_ID& pageId, const PageRenderRequest& request, const QImage& image);
    // Cache lock held.
    bool IsOutdatedForView(const PDFCORE_OBJECT_ID& pageId, const PageRenderRequest& request) const;
    void DropSupersededImages(const PDFCORE_OBJECT_ID& pageId, float scale, int rotation,
                              const TileKey& tile);
    // Ends the current request; answers whether its page was marked stale while it rendered, so that
    // its image is stored stale. Cache lock held.
    bool FinishCurrentRequest();
    // Whether the worker renders this target now from content that is still current. Cache lock held.
    bool IsRenderingFresh(int pageNo, float scale, int rotation, const TileKey& tile) const;
    // Marks the current request stale when it renders the page (any page for 0). Cache lock held.
    void MarkCurrentStale(int pageNo);
    void PostRepaint();
    void PruneQueue(int pageNo, const TileKey& tile);
    bool RetargetQueued(int pageNo, float scale, int rotation, const TileKey& tile);
    // Queues the patch of the cached picture, or grows a queued patch of it that meets it. Queue
    // lock held.
    void QueuePatch(const PageRenderRequest& request);
    // Drops the oldest queued request; a patch dropped has its picture drawn again whole. Queue lock
    // held.
    void DropOldestQueued();
    // Draws the request's patch over its cached picture; false when the picture is gone.
    bool PatchImage(const PageRenderRequest& request, const QImage& image);
    void ReclipQueued(int pageNo);
    // Index of the first cache entry that matches; scale 0 matches any scale. Cache lock held.
    int FindEntry(const PDFCORE_OBJECT_ID& pageId, float scale, int rotation, const TileKey& tile) const;
    int FindWholePageEntry(const PDFCORE_OBJECT_ID& pageId, bool acceptStale) const;

    CPdfCore* m_pCore = nullptr;
    std::unique_ptr<PdfDocument> m_document;
    std::thread m_worker;
    // Ends the render in progress when the renderer stops: its picture would never be shown.
    std::unique_ptr<PDFCORE_RENDER_STOP, void (*)(PDFCORE_RENDER_STOP*)> m_renderStop{
        PDFCORE_CreateRenderStop(), &PDFCORE_DestroyRenderStop};

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::vector<PageRenderRequest> m_queue;
    bool m_stopped = false;

    mutable std::mutex m_currentMutex;
    PageRenderRequest m_current;
    bool m_currentStale = false; // the current request's page changed after its render began

    mutable std::mutex m_cacheMutex;
    std::vector<std::unique_ptr<PageImageEntry>> m_cache;

    std::mutex m_renderMutex;
    DisplayModule* m_display = nullptr;
    RenderFunction m_renderFunction;
    // Shared with the posted repaint, which may run after the renderer is gone.
    std::shared_ptr<std::atomic<bool>> m_repaintPosted = std::make_shared<std::atomic<bool>>(false);
};
