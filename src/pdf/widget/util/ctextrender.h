#pragma once

#include "oxpdf_global.h"
#include "pdfhandles.h"

#include <QObject>
#include <QRectF>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PdfDocument;

// The extracted text of one page. A page for which the engine made no text keeps an empty handle and
// reads as a page without lines.
struct PageTextEntry
{
    int pageNo = 0; // 1-based
    PdfPageTextPtr text;
};

struct TextRenderRequest
{
    int pageNo = 0;
    bool stop = false; // the worker ends when it takes this request
};

// Extracts the text of the pages of the window's document on one background thread, newest request
// first, and keeps it per page until cleared, so that selection, search and text markup can ask which
// glyph lies at a point without waiting for the engine.
//
// It owns no document: it borrows the page renderer's, which the core hands over after opening and
// takes back before closing. The queue, the current request and the cache each have their own mutex
// and no path holds two of them at once; a query holds the cache mutex until its last engine call, so
// a page text is never destroyed while it is read.
//
// A request for every page of a document without unsaved edits is shared out among several workers,
// each reading an instance of the document's file of its own (a document is never used by two
// threads at once), taking the pages in ascending order. Anything that changes or drops the texts
// (an edit, Clear, a new document) stops them first; pages they had not done go to the one worker.
class OXPDF_EXPORT CTextRender : public QObject
{
    Q_OBJECT

public:
    // Extracts the text of one page (0-based index); replaces the engine in tests.
    using ExtractFunction = std::function<PdfPageTextPtr(PdfDocument* document, int pageIndex)>;

    explicit CTextRender(QObject* parent = nullptr);
    ~CTextRender() override;

    // Both wait until the worker is not extracting.
    void SetDocument(PdfDocument* document);
    void ReleaseDocument();
    PdfDocument* GetDocument() const;
    // Set before the first request.
    void SetExtractFunction(ExtractFunction extract);

    void StartWorker();
    void StopWorker();
    // Stops the worker and drops every cached page text; the next RequestPage starts the worker again.
    void Clear();
    void RemovePage(int pageNo);
    // Queues the page's text for extraction (1-based page number).
    void RequestPage(int pageNo);
    // Queues every page not cached; they wait for the next RequestPage when the worker is stopped.
    void RequestAllPages();

    bool IsAllPagesCached() const;
    bool IsPageCached(int pageNo) const;
    int GetLineCount(int pageNo) const;
    int GetLineGlyphCount(int pageNo, int line) const;
    QRectF GetGlyph(int pageNo, int line, int glyph, QString* text) const;
    QString GetLineText(int pageNo, int line) const;
    bool HitTestGlyph(int pageNo, const float point[2], int* line, int* glyph) const;

    // Characters of a glyph: code points of 0 or below are skipped, larger ones than the basic plane
    // become surrogate pairs; nothing left of at least one slot reads as "?".
    static QString CodePointsToString(const int32_t codes[], int count);

    // For tests and diagnostics: the pages waiting, oldest first.
    std::vector<int> GetQueuedPages() const;
    bool IsWorkerRunning() const { return m_worker.joinable(); }
    // The workers of a whole-document request: 0 (the default) decides from the cores and the memory
    // available (BulkWorkerCount); another value is taken as it is, 1 keeps every extraction on the
    // one worker.
    void SetBulkWorkers(int count) { m_bulkWorkers = count; }
    // The workers a whole-document request of pageCount pages of a file of fileSize bytes uses,
    // given the cores and the bytes of memory available.
    static int BulkWorkerCount(int pageCount, int64_t fileSize, int cores, int64_t memoryAvailable);

signals:
    void SignalPageRenderFinished(int pageNo, int nCacheCount);

private:
    struct BulkJob;
    void Run();
    // Starts the workers of a whole-document request; false when the one worker must do it.
    bool StartBulk(PdfDocument* document, const std::vector<int>& pages);
    void RunBulk(BulkJob* job, PdfDocument* document);
    // Stops and joins the workers of a whole-document request; with requeue, the pages they had not
    // done are queued for the one worker.
    void StopBulk(bool requeue);
    void QueuePages(const std::vector<int>& pages);
    bool TakeRequest(TextRenderRequest* request);
    void SetCurrentRequest(const TextRenderRequest& request);
    bool IsQueued(int pageNo) const;
    bool IsCurrent(int pageNo) const;
    int StorePageText(int pageNo, PdfPageTextPtr text);
    // The entry of a page; the cache mutex is held by the caller.
    PageTextEntry* FindPageText(int pageNo) const;
    // Reads one glyph record of a cached page text; the cache mutex is held by the caller.
    static bool ReadGlyph(PDFCORE_PAGE_TEXT* text, int line, int glyph, PDFCORE_TEXT_GLYPH* record);

    std::atomic<PdfDocument*> m_pDocument{nullptr};
    std::thread m_worker;

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::vector<TextRenderRequest> m_queue;

    mutable std::mutex m_currentMutex;
    TextRenderRequest m_current;

    mutable std::mutex m_cacheMutex;
    std::vector<std::unique_ptr<PageTextEntry>> m_cache;

    // Held by the worker from taking a request until its text is stored, so the borrowed document is
    // never swapped under an extraction.
    std::mutex m_extractMutex;
    ExtractFunction m_extract;

    // The running whole-document request; created and stopped by the owner's thread only.
    std::unique_ptr<BulkJob> m_bulk;
    int m_bulkWorkers = 0;
};
