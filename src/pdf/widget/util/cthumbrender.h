#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PdfDocument;

// Name of the recent-file thumbnail of a document path; the recent-files list computes the same name.
OXPDF_EXPORT QString ThumbFileNameFromPath(const QString& path);

// One queued thumbnail.
struct ThumbRequest
{
    PDFCORE_OBJECT_ID pageId{};
    float scale = 1.0f;
    QRectF pageRect;   // (0, 0, width, height) in points
    bool stop = false; // the worker ends when it takes this request
};

// One cached thumbnail. Pages are known by engine id, so a thumbnail stays valid when pages move.
struct ThumbEntry
{
    PDFCORE_OBJECT_ID pageId{};
    QImage image;
};

// Renders page thumbnails of the window's document on a document instance of its own and one
// background thread, newest request first, into a small cache; decides from the first thumbnails
// whether the document is a scan; and writes the first page's image where the recent-files list finds
// it.
//
// Locks: queue, then cache (RequestThumb looks the cache up under the queue mutex). The busy lock is
// held by the worker from taking a request until it is finished, and by Open and CloseDocument, so the
// document is never replaced under a render.
class OXPDF_EXPORT CThumbRender : public QObject
{
    Q_OBJECT

public:
    // Renders one page (0-based index) at the scale; a null image means nothing could be rendered.
    using RenderFunction = std::function<QImage(PdfDocument* document, int pageIndex, float scale)>;
    // Whether a page (0-based index) is a scan.
    using ScannedPageTest = std::function<bool(PdfDocument* document, int pageIndex)>;

    // Every thumbnail is about this many pixels wide: the scale of a page is this over its width.
    static constexpr float kThumbScaleNumerator = 373.3333435058594f;
    static constexpr int kMaxQueuedRequests = 128;
    static constexpr int kMaxCachedThumbs = 64;
    static constexpr float kScannedPageThreshold = 0.8f;
    static constexpr int kScanDecisionPages = 3;

    explicit CThumbRender(QObject* parent = nullptr);
    ~CThumbRender() override;

    // 0 when open; 1 when a document is open already; otherwise the engine's code, leaving none open.
    int Open(const QString& path, const QString& password);
    void CloseDocument();
    PdfDocument* GetDocument() const;

    // Replace the engine in tests; set before the first request.
    void SetRenderFunction(RenderFunction render);
    void SetScannedPageTest(ScannedPageTest test);

    void RequestThumb(const PDFCORE_OBJECT_ID& pageId);
    // A copy of the page's cached thumbnail; a null image when there is none.
    QImage GetThumb(const PDFCORE_OBJECT_ID& pageId) const;
    // Writes the recent-file thumbnail of the open document and announces it.
    void SaveFirstThumb(const QImage& image);

    // The folder of the recent-file thumbnails, with a trailing slash.
    static QString ThumbDirPath();

    // For tests and diagnostics: a copy of the queue (oldest first) and the number of thumbnails.
    std::vector<ThumbRequest> GetQueuedRequests() const;
    int GetCachedThumbCount() const;

signals:
    void SignalPageRenderFinished(int num, int gen);
    void SignalIsScannedDoc(bool bIs);
    void SignalFirstThumbRendered(const QString& pdfPath, bool hasPassword);

private:
    void Run();
    bool TakeRequest(ThumbRequest* request);
    void SetCurrentRequest(const ThumbRequest& request);
    bool IsCurrent(const PDFCORE_OBJECT_ID& pageId) const;
    void ProcessRequest(const ThumbRequest& request);
    void StoreThumb(const PDFCORE_OBJECT_ID& pageId, const QImage& image);
    void FinishPage(int pageIndex, const PDFCORE_OBJECT_ID& pageId);
    // Index of the first cached thumbnail of the page, -1 when none; the cache mutex is held.
    int FindThumb(const PDFCORE_OBJECT_ID& pageId) const;
    static QImage RenderWithEngine(PdfDocument* document, int pageIndex, float scale);

    std::unique_ptr<PdfDocument> m_document;
    std::thread m_worker;

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::vector<ThumbRequest> m_queue;

    mutable std::mutex m_currentMutex;
    ThumbRequest m_current;

    mutable std::mutex m_cacheMutex;
    std::vector<std::unique_ptr<ThumbEntry>> m_cache;

    // Only the worker touches these; the decision is made once per window, even across reopening.
    int m_pagesExamined = 0;
    int m_pagesScanned = 0;
    bool m_scanDecided = false;

    std::mutex m_busyMutex;
    RenderFunction m_render;
    ScannedPageTest m_scannedTest;
};
