#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PdfDocument;

// Name of the recent-file thumbnail of a document path; the recent-files list computes the same name.
OXPDF_EXPORT QString ThumbFileNameFromPath(const QString& path);

// The picture shrunk to the size, each target pixel the average of the source pixels under it (those
// on its edges by the part they cover), opaque, as RGBX. A null image for a null picture or an empty
// size.
OXPDF_EXPORT QImage ShrinkPictureByArea(const QImage& picture, const QSize& size);

// One queued thumbnail.
struct ThumbRequest
{
    PDFCORE_OBJECT_ID pageId{};
    // The pixels the picture is drawn to fill, its shape kept (see CThumbRender::RequestThumb);
    // empty for the default width.
    QSize box;
    // The first page's picture is written for the recent list too: at least this box.
    QSize recentBox;
    float scale = 0.0f; // 0 until the worker takes the request and looks the page up
    QRectF pageRect;    // (0, 0, width, height) in points
    bool stop = false;  // the worker ends when it takes this request
    // Nothing to draw: the worker was woken for its idle work (see RunIdleWork).
    bool checksOnly = false;
    // The renderer's content generation when the worker took the request; a render of a generation
    // that an edit has since ended is not stored.
    quint64 generation = 0;
};

// One cached thumbnail. Pages are known by engine id, so a thumbnail stays valid when pages move.
struct ThumbEntry
{
    PDFCORE_OBJECT_ID pageId{};
    QImage image;
};

// Renders page thumbnails of the window's document on one background thread, newest request first,
// into a small cache; decides from the pages of the first thumbnails whether the document is a scan
// and writes the first page's image where the recent-files list finds it, both once the window shows
// them (see Idle work below). It draws either the window's own document
// as edited (ShareDocument: the engine's lock serialises it with the view's renders) or an instance of
// its own, which may be parsed only when it is first needed (OpenOnFirstUse). Whoever edits a shared
// document drops the thumbnails of the pages it changed (DropThumb, DropAllThumbs); a render that an
// edit overtook is then thrown away instead of being cached.
//
// Locks: queue, then cache (RequestThumb looks the cache up under the queue mutex); queue, then
// current; busy, then document; busy, then queue. The busy lock is held by the worker from taking a request
// until it is finished, and by Open and CloseDocument, so the document is never replaced under a render. The
// document lock guards the document pointer, the file waiting to be parsed and what is known of the file; a
// parse runs under neither lock, so closing never waits for one, and a parse overtaken by a close is dropped.
class OXPDF_EXPORT CThumbRender : public QObject
{
    Q_OBJECT

public:
    // Renders one page (0-based index) at the scale; a null image means nothing could be rendered.
    using RenderFunction = std::function<QImage(PdfDocument* document, int pageIndex, float scale)>;
    // Whether a page (0-based index) is a scan.
    using ScannedPageTest = std::function<bool(PdfDocument* document, int pageIndex)>;
    // Parses a file into the empty document; 0 or the engine's code.
    using LoadFunction =
        std::function<int(PdfDocument* document, const QByteArray& path, const QByteArray& password)>;
    // The page as the view has it drawn already, upright and current; a null image when the view has
    // no such picture of it.
    using PageImageSource = std::function<QImage(const PDFCORE_OBJECT_ID& pageId)>;

    // A thumbnail asked for without a size is about this many pixels wide: the scale of a page is
    // this over its width.
    static constexpr float kThumbScaleNumerator = 373.3333435058594f;
    // The recent list shows the first page's picture in a square of this many points at most.
    static constexpr int kRecentPictureSide = 124;
    static constexpr int kMaxQueuedRequests = 128;
    static constexpr int kMaxCachedThumbs = 64;
    static constexpr float kScannedPageThreshold = 0.8f;
    static constexpr int kScanDecisionPages = 3;
    // How long a thumbnail waits for the view's picture before it is looked at again.
    static constexpr int kViewWaitMs = 500;

    explicit CThumbRender(QObject* parent = nullptr);
    ~CThumbRender() override;

    // 0 when open; 1 when a document is open or waiting already; otherwise the engine's code, leaving
    // none open.
    int Open(const QString& path, const QString& password);
    // Takes the file to parse when a thumbnail or the document is first asked for; a thumbnail's
    // parse runs on the renderer's thread. The file is held open from now on, so the thumbnails show
    // the file the window opened even when another program replaces it on disk meanwhile. needsPassword
    // is the document's own answer, announced with the first-page image. 0, or 1 when a document is
    // open or waiting already.
    int OpenOnFirstUse(const QString& path, const QString& password, bool needsPassword);
    // Draws the given thread-safe document, owned by someone else, who calls CloseDocument before the
    // document goes. 0, or 1 when a document is open or waiting already.
    int ShareDocument(PdfDocument* document, const QString& path, bool needsPassword);
    bool IsShared() const;
    // The document now stands for the file at path (saved under another name and kept open).
    void SetFilePath(const QString& path);
    void CloseDocument();
    // Ends the render in progress and answers every later one with nothing: for a document that
    // goes at the program's end, whose thumbnails nobody will see.
    void StopRenders();
    // The document, parsed here and now if it was waiting.
    PdfDocument* GetDocument();
    // For tests and diagnostics: whether the document has been parsed.
    bool IsParsed() const;

    // Replace the engine in tests; set before the first request.
    void SetRenderFunction(RenderFunction render);
    void SetScannedPageTest(ScannedPageTest test);
    void SetLoadFunction(LoadFunction load);
    // Where a thumbnail of a page the view has drawn is taken from instead of drawing it again; set
    // before the first request.
    void SetPageImageSource(PageImageSource source);
    // Whether the view is drawing the whole page (it waits, or is under way): its thumbnail then
    // waits for that picture (see ViewPageDrawn) rather than being drawn here, so that it is the
    // same picture whichever comes first, and costs a shrink instead of a render. Set before the
    // first request; without it nothing waits.
    using PageImagePending = std::function<bool(const PDFCORE_OBJECT_ID& pageId)>;
    void SetPageImagePending(PageImagePending pending);
    // The view has finished a render, from any thread: thumbnails that waited for its pictures are
    // looked at again.
    void ViewPageDrawn();
    // Thumbnails asked for from now on wait until the view finishes its first render, so that the
    // view's first page is drawn before them (they would hold the engine's lock): all come at
    // once after it, the page the view drew shrunk from its picture. A view that has rendered
    // already holds nothing; one that never does holds them kViewWaitMs.
    void HoldUntilViewDraws();
    // Asked on the GUI thread, once each time the worker runs out of thumbnails, before the idle work
    // starts: true when the window has yet to settle with what was drawn, and then it calls the
    // function given once it has. Without it the idle work waits only for what the GUI thread had to
    // do when the worker ran out of thumbnails.
    using ShowWait = std::function<bool(std::function<void()> shown)>;
    void SetShowWait(ShowWait wait);

    // Asks for the page's picture filling the box (in pixels) with its shape kept, so that a list
    // shows it without scaling; an empty box asks for the default width. A cached picture at least
    // that large answers it, and so does a render of one under way; a larger box asked of a page
    // queued already enlarges its request.
    void RequestThumb(const PDFCORE_OBJECT_ID& pageId, const QSize& box = QSize());
    // Whether a thumbnail asked for is still to be drawn: queued, waiting for the view's picture of
    // its page, or being drawn.
    bool HasThumbsToDraw() const;
    // A copy of the page's cached thumbnail, whatever its size; a null image when there is none.
    QImage GetThumb(const PDFCORE_OBJECT_ID& pageId) const;
    // Whether a picture is as large as the box asks: fitted into the box with its shape kept, it is
    // not made larger (beyond rounding). An empty box is covered by any picture.
    static bool Covers(const QSize& picture, const QSize& box);
    // The page's content changed: its thumbnail is dropped, and a render of it already under way is
    // not kept.
    void DropThumb(const PDFCORE_OBJECT_ID& pageId);
    void DropAllThumbs();
    // Writes the recent-file thumbnail of the open document and announces it.
    void SaveFirstThumb(const QImage& image);
    // Runs the checks a lazy load left for later (PdfDocument::FinishLoadChecks) on the document drawn
    // here, once the worker has drawn the thumbnails asked for by then and the window has shown them
    // (see Idle work below), and announces the result.
    void FinishLoadChecksWhenIdle();

    // The folder of the recent-file thumbnails, with a trailing slash.
    static QString ThumbDirPath();

    // For tests and diagnostics: a copy of the queue (oldest first) and the number of thumbnails.
    std::vector<ThumbRequest> GetQueuedRequests() const;
    int GetCachedThumbCount() const;

protected:
    bool event(QEvent* event) override;

signals:
    void SignalPageRenderFinished(int num, int gen);
    void SignalIsScannedDoc(bool bIs);
    void SignalFirstThumbRendered(const QString& pdfPath, bool hasPassword);
    // From the worker: every thumbnail asked for so far is worked off, drawn and announced or found
    // undrawable (once after each spell of work).
    void SignalThumbsDrawn();
    // From the worker: the checks ran; pagesChanged when they read the file again (the page count,
    // sizes and ids may differ from what was shown).
    void SignalLoadChecksFinished(bool pagesChanged);

private:
    // The file waiting to be parsed: its path, its password, and a descriptor that keeps it open.
    struct PendingFile
    {
        QString path;
        QString password;
        int fd = -1;
    };

    // Idle work (the load checks, the recent list's picture) is what nobody sees while a window
    // settles: the worker does it once its queue is empty and the GUI thread has taken and painted
    // the thumbnails announced before (see RunIdleWork).
    // A thumbnail asked for or announced after the gate was asked for closes it again: the window has
    // that one to show first. Each ask has a number, so that the answer to an earlier one opens
    // nothing.
    enum class IdleGate
    {
        Closed,
        Asked,
        Open
    };
    static QEvent::Type IdleGateEvent();
    // Queue mutex held. Thumbnails waiting for the view's pictures come first.
    bool HasIdleWork() const
    {
        return m_waitingForView.empty() && (m_loadChecksWanted || m_firstThumbWaiting || m_scanWaiting);
    }
    void AskForIdleGate();
    void PostIdleGateEvent(quint64 ask);

    // Parses the waiting file, if any; returns once no parse is running. Called without locks.
    void ParsePending();
    // Forgets the waiting file; the document mutex is held.
    void DropPending();
    static bool FillGeometry(PdfDocument* document, ThumbRequest* request);
    void Run();
    bool TakeRequest(ThumbRequest* request);
    void AnnounceWhenAllDrawn();
    void RunIdleWork();
    void SaveUnsavedFirstThumb();
    void WriteFirstThumb(const QImage& image);
    void SetCurrentRequest(const ThumbRequest& request);
    // Whether the render under way is of the page, at least as large as the box.
    bool IsCurrent(const PDFCORE_OBJECT_ID& pageId, const QSize& box) const;
    void ProcessRequest(ThumbRequest request);
    // The request's picture shrunk from the view's; null when the view has none large enough.
    QImage FromPageImage(const ThumbRequest& request) const;
    // Sets the request aside until the view's next finished render when the view is drawing the
    // page (see SetPageImagePending); viewRenders is the count of those read before the view's
    // picture was looked for.
    bool WaitForViewPicture(const ThumbRequest& request, quint64 viewRenders);
    // Queue mutex held. Sets the request aside until the view's next finished render as the newest
    // wish, merged with one of the page set aside already.
    void AddWaiting(ThumbRequest request);
    void RequeueWaiting();
    bool StoreThumb(const ThumbRequest& request, const QImage& image);
    void FinishPage(int pageIndex, const PDFCORE_OBJECT_ID& pageId);
    void DecideScan();
    // Index of the first cached thumbnail of the page, -1 when none; the cache mutex is held.
    int FindThumb(const PDFCORE_OBJECT_ID& pageId) const;
    static QImage RenderWithEngine(PdfDocument* document, int pageIndex, float scale,
                                   PDFCORE_RENDER_STOP* stop);
    // The shared document, else the own one; the busy lock or the document lock is held.
    PdfDocument* Document() const { return m_shared ? m_shared : m_document.get(); }

    std::unique_ptr<PDFCORE_RENDER_STOP, void (*)(PDFCORE_RENDER_STOP*)> m_renderStop{
        PDFCORE_CreateRenderStop(), &PDFCORE_DestroyRenderStop};
    mutable std::mutex m_documentMutex;
    std::condition_variable m_parseFinished;
    std::unique_ptr<PdfDocument> m_document;
    std::unique_ptr<PendingFile> m_pending;
    PdfDocument* m_shared = nullptr;
    bool m_parsing = false;
    // Counts the closes, so that a parse that a close overtook knows it is stale.
    quint64 m_generation = 0;
    // The open or waiting file as its opener named it, and whether it needs a password to open.
    QString m_filePath;
    bool m_needsPassword = false;

    std::thread m_worker;

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::vector<ThumbRequest> m_queue;
    // Guarded by the queue mutex: FinishLoadChecksWhenIdle was asked and the checks have not run yet;
    // the first page's picture waits to be written (m_unsavedFirstThumb); pages wait for the scan
    // decision (m_scanPages); how far the idle work's wait for the GUI thread has gone.
    bool m_loadChecksWanted = false;
    bool m_firstThumbWaiting = false;
    bool m_scanWaiting = false;
    IdleGate m_idleGate = IdleGate::Closed;
    quint64 m_idleAsk = 0;
    // Requests waiting for the view's picture of their page, and the count of the view's finished
    // renders (both guarded by the queue mutex).
    std::vector<ThumbRequest> m_waitingForView;
    quint64 m_viewRenders = 0;
    // HoldUntilViewDraws was asked and the view has not rendered yet (guarded by the queue mutex).
    bool m_holdForView = false;
    // A request was taken since the worker last announced that it had worked them all off (guarded
    // by the queue mutex).
    bool m_takenSinceAnnounced = false;

    mutable std::mutex m_currentMutex;
    ThumbRequest m_current;

    mutable std::mutex m_cacheMutex;
    std::vector<std::unique_ptr<ThumbEntry>> m_cache;
    // Counts the drops; read by the worker when it takes a request, compared when it stores.
    std::atomic<quint64> m_contentGeneration{0};

    // Only the worker touches these; the decision is made once per window, even across reopening.
    // The pages of the first thumbnails drawn, waiting to be examined, are guarded by the busy mutex.
    std::vector<PDFCORE_OBJECT_ID> m_scanPages;
    int m_pagesExamined = 0;
    int m_pagesScanned = 0;
    bool m_scanDecided = false;

    std::mutex m_busyMutex;
    // The first page's picture for the recent list, written once the thumbnails asked for meanwhile
    // are drawn (or when the document closes); guarded by the busy mutex.
    QImage m_unsavedFirstThumb;
    LoadFunction m_load; // guarded by the document mutex
    RenderFunction m_render;
    PageImageSource m_pageImage;
    PageImagePending m_pageImagePending;
    ShowWait m_showWait;         // GUI thread
    quint64 m_showWaitedAsk = 0; // GUI thread: the ask whose wait m_showWait was asked for
    ScannedPageTest m_scannedTest;
};
