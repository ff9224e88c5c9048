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

signals:
    void SignalPageRenderFinished(int pageNo, int nCacheCount);

private:
    void Run();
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
};
