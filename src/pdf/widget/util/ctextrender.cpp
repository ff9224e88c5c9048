/*
 * Extracts the text of PDF pages on background threads and keeps it in a cache, from which line,
 * glyph and hit-test lookups are answered. Single pages pass through a queue that one long-lived
 * worker empties newest first. A request for the whole document is shared among temporary threads,
 * each with its own reader of the saved file, or falls back to that queue. The queue, the current
 * request and the cache each have a mutex, and the worker holds a further one while it extracts,
 * so the document cannot be replaced under it. The bulk job pointer has no lock, so the calls that
 * start or stop work belong on one thread.
 */
#include "ctextrender.h"

#include "pdfdocument.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <unistd.h>

// A whole-document request shared out among workers. Pages are taken in ascending order through
// next; a worker that meets stop, a dirty document or a reader it cannot open leaves the rest.
struct CTextRender::BulkJob
{
    std::vector<int> pages; // 1-based, ascending
    // Each fetch-and-increment hands an index to exactly one worker. It runs past the end of
    // pages, so a worker must check the range before using it.
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::atomic<int> running{0};
    std::vector<std::thread> workers;
};

namespace {

// Fewer pages than this per worker cost more in opening documents than they save.
constexpr int kPagesPerBulkWorker = 24;
// Each worker's document instance holds the file's objects and fonts as it reads them.
constexpr int64_t kBulkWorkerBaseMemory = 48 << 20;

// Returns 0 when the system gives no answer, which makes BulkWorkerCount settle on one worker and
// so rules out a bulk run.
int64_t AvailableMemory()
{
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long size = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? int64_t(pages) * size : 0;
}

} // namespace

CTextRender::CTextRender(QObject* parent) : QObject(parent)
{
    m_extract = [](PdfDocument* document, int pageIndex) { return document->CreatePageText(pageIndex); };
    StartWorker();
}

CTextRender::~CTextRender()
{
    StopWorker();
}

void CTextRender::SetDocument(PdfDocument* document)
{
    // Bulk workers hold the raw document pointer, so they are joined first. This must come before
    // taking the extract lock: RunBulk takes that lock too, and joining while holding it would
    // deadlock.
    StopBulk(false);
    std::lock_guard<std::mutex> extracting(m_extractMutex);
    m_pDocument = document;
}

void CTextRender::ReleaseDocument()
{
    SetDocument(nullptr);
}

PdfDocument* CTextRender::GetDocument() const
{
    return m_pDocument;
}

// Waits for the page the worker is extracting. Bulk workers that have already copied the former
// function go on using it.
void CTextRender::SetExtractFunction(ExtractFunction extract)
{
    std::lock_guard<std::mutex> extracting(m_extractMutex);
    m_extract = std::move(extract);
}

void CTextRender::StartWorker()
{
    // Run returns only on a stop request, and StopWorker joins right after sending one, so
    // joinable means the worker is running.
    if (!m_worker.joinable())
        m_worker = std::thread([this] { Run(); });
}

void CTextRender::StopWorker()
{
    StopBulk(false);
    if (!m_worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // The newest request is taken first, so the stop overtakes waiting pages: with 3 and 5
        // queued it is taken next, and both pages stay queued for the next StartWorker.
        m_queue.push_back(TextRenderRequest{0, true});
    }
    m_queueCondition.notify_all();
    m_worker.join();
}

void CTextRender::Clear()
{
    // With all workers joined, nothing can be stored after the cache is emptied. The worker stays
    // stopped until something such as RequestPage starts it again.
    StopWorker();
    std::vector<std::unique_ptr<PageTextEntry>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        dropped.swap(m_cache);
    }
}

void CTextRender::RemovePage(int pageNo)
{
    // The page changed: no worker may store what it read of the file before.
    StopBulk(true);
    // Declared before the lock so that it is destroyed after the unlock: the page's text is freed
    // without holding up readers of the cache.
    std::unique_ptr<PageTextEntry> dropped;
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    auto it = std::find_if(m_cache.begin(), m_cache.end(),
                           [pageNo](const std::unique_ptr<PageTextEntry>& e) { return e->pageNo == pageNo; });
    if (it == m_cache.end())
        return;
    dropped = std::move(*it);
    m_cache.erase(it);
}

void CTextRender::RequestPage(int pageNo)
{
    StartWorker();
    // The three checks lock separately, so a page just moving from queue to current can slip
    // through and be queued twice. That is harmless, as Run looks in the cache again before
    // extracting.
    if (IsCurrent(pageNo) || IsQueued(pageNo) || IsPageCached(pageNo))
        return;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(TextRenderRequest{pageNo, false});
    }
    m_queueCondition.notify_all();
}

void CTextRender::RequestAllPages()
{
    PdfDocument* document = m_pDocument;
    if (!document || IsAllPagesCached())
        return;
    const int pageCount = document->GetPageCount();
    std::vector<int> missing;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        for (int p = 1; p <= pageCount; ++p) {
            if (!FindPageText(p))
                missing.push_back(p);
        }
    }
    // Like the one worker, the workers wait for the view's next page request when it is stopped.
    if (missing.empty() || (IsWorkerRunning() && StartBulk(document, missing)))
        return;
    QueuePages(missing);
}

// Adds the pages without looking for duplicates. As the worker takes from the back, pages 1, 2, 3
// are extracted in the order 3, 2, 1, and a later RequestPage goes ahead of them all.
void CTextRender::QueuePages(const std::vector<int>& pages)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        for (int p : pages)
            m_queue.push_back(TextRenderRequest{p, false});
    }
    m_queueCondition.notify_all();
}

// For 200 pages, a 10 MB file, 8 cores and 1 GB free: 200 / 24 allows 8 workers, but a quarter of
// the memory, 256 MB, at 48 + 30 MB each allows 3, so the answer is 3. Below 48 pages it is always
// 1.
int CTextRender::BulkWorkerCount(int pageCount, int64_t fileSize, int cores, int64_t memoryAvailable)
{
    const int count = std::min(std::max(cores, 1), pageCount / kPagesPerBulkWorker);
    // A quarter of the free memory at most, at a few times the file's size per instance.
    const int64_t perWorker = kBulkWorkerBaseMemory + 3 * std::max<int64_t>(fileSize, 0);
    return std::max(1, int(std::min<int64_t>(count, std::max<int64_t>(memoryAvailable, 0) / 4 / perWorker)));
}

// True means that bulk workers cover the missing pages; false leaves them to the caller, who
// queues them for the one worker.
bool CTextRender::StartBulk(PdfDocument* document, const std::vector<int>& pages)
{
    if (m_bulk && m_bulk->running > 0)
        return true; // the running request covers every page not cached
    StopBulk(false); // a finished one is only joined
    // Another instance reads the file as saved: unsaved edits must come from the document itself.
    if (document->IsDocDirty() || document->GetFilePath().empty())
        return false;
    const QFileInfo file(QString::fromStdString(document->GetFilePath()));
    const int workers = m_bulkWorkers > 0
                            ? m_bulkWorkers
                            : BulkWorkerCount(int(pages.size()), file.size(),
                                              int(std::thread::hardware_concurrency()), AvailableMemory());
    // A single bulk thread would do no more than the standing worker, at the cost of a second
    // document instance.
    if (workers < 2)
        return false;
    m_bulk = std::make_unique<BulkJob>();
    m_bulk->pages = pages;
    // Set before the first thread starts, because each worker counts itself out and may finish
    // while others are still being created.
    m_bulk->running = workers;
    for (int i = 0; i < workers; ++i)
        m_bulk->workers.emplace_back([this, job = m_bulk.get(), document] { RunBulk(job, document); });
    return true;
}

// Each worker finishes the page in hand and discards it. The caller must hold neither the extract,
// cache nor queue lock, since a worker may need any of them before it can end.
void CTextRender::StopBulk(bool requeue)
{
    if (!m_bulk)
        return;
    m_bulk->stop = true;
    for (std::thread& worker : m_bulk->workers)
        worker.join();
    std::vector<int> left;
    if (requeue) {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        for (int p : m_bulk->pages)
            if (!FindPageText(p))
                left.push_back(p);
    }
    // The threads are joined by now, as destroying a joinable thread would end the program, and
    // the job's page list has been read.
    m_bulk.reset();
    if (!left.empty()) {
        StartWorker();
        QueuePages(left);
    }
}

bool CTextRender::IsAllPagesCached() const
{
    PdfDocument* document = m_pDocument;
    if (!document)
        return false;
    const int pageCount = document->GetPageCount();
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // Comparing counts is enough because StorePageText keeps one entry per page. A page whose
    // extraction gave no text has an entry too, so it is not requested again. The cache must hold
    // pages of the current document only.
    return int(m_cache.size()) == pageCount;
}

bool CTextRender::IsPageCached(int pageNo) const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return FindPageText(pageNo) != nullptr;
}

int CTextRender::GetLineCount(int pageNo) const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const PageTextEntry* entry = FindPageText(pageNo);
    if (!entry)
        return -1;
    // -1 is reserved for a page not extracted yet, so a negative answer from the library is raised
    // to 0.
    return entry->text ? std::max(0, PDFCORE_GetPageTextLineCount(entry->text.get())) : 0;
}

int CTextRender::GetLineGlyphCount(int pageNo, int line) const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const PageTextEntry* entry = FindPageText(pageNo);
    if (!entry)
        return -1;
    return entry->text ? PDFCORE_GetPageTextLineGlyphCount(entry->text.get(), line) : 0;
}

// Returns a null rectangle and leaves text untouched when the page is not cached or the glyph
// cannot be read. The record is a copy, so it is converted after the lock is released.
QRectF CTextRender::GetGlyph(int pageNo, int line, int glyph, QString* text) const
{
    PDFCORE_TEXT_GLYPH record;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        const PageTextEntry* entry = FindPageText(pageNo);
        if (!entry || !ReadGlyph(entry->text.get(), line, glyph, &record))
            return QRectF();
    }
    if (text)
        *text = CodePointsToString(record.codes, 8);
    return QRectF(record.left, record.top, record.right - record.left, record.bottom - record.top);
}

QString CTextRender::GetLineText(int pageNo, int line) const
{
    QString result;
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const PageTextEntry* entry = FindPageText(pageNo);
    if (!entry || !entry->text)
        return result;
    const int count = PDFCORE_GetPageTextLineGlyphCount(entry->text.get(), line);
    PDFCORE_TEXT_GLYPH record;
    for (int g = 0; g < count; ++g) {
        if (ReadGlyph(entry->text.get(), line, g, &record))
            result += CodePointsToString(record.codes, 8);
    }
    return result;
}

bool CTextRender::HitTestGlyph(int pageNo, const float point[2], int* line, int* glyph) const
{
    const float x = point[0];
    const float y = point[1];
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const PageTextEntry* entry = FindPageText(pageNo);
    if (!entry || !entry->text)
        return false;
    PDFCORE_PAGE_TEXT* text = entry->text.get();
    const int lines = PDFCORE_GetPageTextLineCount(text);
    PDFCORE_TEXT_GLYPH record;
    for (int l = 0; l < lines; ++l) {
        const int glyphs = PDFCORE_GetPageTextLineGlyphCount(text, l);
        for (int g = 0; g < glyphs; ++g) {
            if (!ReadGlyph(text, l, g, &record))
                continue;
            // The comparison is strict: for a box from 10 to 20, x = 10 misses and 10.5 hits.
            // Where boxes overlap, the first glyph in line order wins.
            if (record.left < x && x < record.right && record.top < y && y < record.bottom) {
                if (line)
                    *line = l;
                if (glyph)
                    *glyph = g;
                return true;
            }
        }
    }
    return false;
}

QString CTextRender::CodePointsToString(const int32_t codes[], int count)
{
    QString result;
    for (int i = 0; i < count; ++i) {
        const int32_t code = codes[i];
        if (code <= 0)
            continue;
        if (code < 0x10000) {
            result += QChar(ushort(code));
        } else {
            // Code points above 0xFFFF become a surrogate pair: 0x1F600 gives 0xF600 >> 10 = 0x3D,
            // so 0xD83D, then 0x200 | 0xDC00 = 0xDE00.
            result += QChar(ushort(((code - 0x10000) >> 10) + 0xD800));
            result += QChar(ushort((code & 0x3FF) | 0xDC00));
        }
    }
    // A glyph without a usable code still yields one visible character, so it does not vanish from
    // the line's text.
    if (result.isEmpty() && count > 0)
        result = QStringLiteral("?");
    return result;
}

std::vector<int> CTextRender::GetQueuedPages() const
{
    std::vector<int> pages;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    for (const TextRenderRequest& request : m_queue)
        pages.push_back(request.pageNo);
    return pages;
}

// ---------------------------------------------------------------------------------------------------
// Worker

void CTextRender::Run()
{
    for (;;) {
        // Clears the finished page before waiting; otherwise IsCurrent would go on claiming it and
        // RequestPage would refuse it.
        SetCurrentRequest(TextRenderRequest());
        TextRenderRequest request;
        if (!TakeRequest(&request))
            return;
        // Held from the cache check until the text is stored and announced, so SetDocument waits
        // for the page to finish. A slot called directly on this thread must therefore not call
        // SetDocument or SetExtractFunction.
        std::lock_guard<std::mutex> extracting(m_extractMutex);
        // A page queued twice (by RequestPage and again by RequestAllPages) is extracted once.
        if (IsPageCached(request.pageNo))
            continue;
        SetCurrentRequest(request);
        PdfDocument* document = m_pDocument;
        if (!document)
            continue;
        const int count = StorePageText(request.pageNo, m_extract(document, request.pageNo - 1));
        if (count > 0)
            emit SignalPageRenderFinished(request.pageNo, count);
    }
}

void CTextRender::RunBulk(BulkJob* job, PdfDocument* document)
{
    std::unique_ptr<PdfDocument> reader = document->OpenReader();
    // The instance must show the same pages, or what it reads belongs to another file.
    const bool usable = reader && reader->GetPageCount() == document->GetPageCount();
    // The function is copied so that the workers can extract side by side without holding the
    // lock, each on its own reader.
    ExtractFunction extract;
    {
        std::lock_guard<std::mutex> extracting(m_extractMutex);
        extract = m_extract;
    }
    bool leftEarly = false;
    while (usable && !job->stop) {
        const size_t next = job->next++;
        if (next >= job->pages.size())
            break;
        const int pageNo = job->pages[next];
        if (IsPageCached(pageNo))
            continue;
        PdfPageTextPtr text = extract(reader.get(), pageNo - 1);
        // An edit since the request: the file no longer shows the document.
        if (job->stop || document->IsDocDirty()) {
            leftEarly = true;
            break;
        }
        const int count = StorePageText(pageNo, std::move(text));
        if (count > 0)
            emit SignalPageRenderFinished(pageNo, count);
    }
    // Counted out before the leftovers are queued, so StartBulk no longer relies on this worker
    // for missing pages.
    --job->running;
    // On a stop, StopBulk decides what happens to the rest. After a normal end, the remaining
    // pages are in the hands of other workers.
    if (job->stop || (usable && !leftEarly))
        return;
    // What this worker could not do goes to the one worker, which reads the document itself; it
    // skips the pages that other workers store meanwhile.
    std::vector<int> left;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        // Scans the whole list rather than starting at next, because the page this worker claimed
        // and then discarded lies before that index.
        for (int p : job->pages)
            if (!FindPageText(p))
                left.push_back(p);
    }
    if (!left.empty())
        QueuePages(left);
}

// Waits for the newest request and takes it; false for a stop request.
bool CTextRender::TakeRequest(TextRenderRequest* request)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    m_queueCondition.wait(lock, [this] { return !m_queue.empty(); });
    *request = m_queue.back();
    m_queue.pop_back();
    return !request->stop;
}

void CTextRender::SetCurrentRequest(const TextRenderRequest& request)
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    m_current = request;
}

bool CTextRender::IsQueued(int pageNo) const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return std::any_of(m_queue.begin(), m_queue.end(),
                       [pageNo](const TextRenderRequest& r) { return !r.stop && r.pageNo == pageNo; });
}

bool CTextRender::IsCurrent(int pageNo) const
{
    std::lock_guard<std::mutex> lock(m_currentMutex);
    return m_current.pageNo == pageNo && !m_current.stop;
}

// Returns the number of cached pages including this one, or 0 when the page was already there,
// which tells the caller not to signal. A null text is stored as well.
int CTextRender::StorePageText(int pageNo, PdfPageTextPtr text)
{
    auto entry = std::make_unique<PageTextEntry>();
    entry->pageNo = pageNo;
    entry->text = std::move(text);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // Two workers may read one page; the first text stays, and only it is announced.
    if (FindPageText(pageNo))
        return 0;
    m_cache.push_back(std::move(entry));
    return int(m_cache.size());
}

// The caller holds the cache lock and may use the pointer only that long, since RemovePage and
// Clear free entries.
PageTextEntry* CTextRender::FindPageText(int pageNo) const
{
    for (const auto& entry : m_cache) {
        if (entry->pageNo == pageNo)
            return entry.get();
    }
    return nullptr;
}

bool CTextRender::ReadGlyph(PDFCORE_PAGE_TEXT* text, int line, int glyph, PDFCORE_TEXT_GLYPH* record)
{
    // Callers reuse one record for many glyphs; zeroing it keeps codes of the previous glyph from
    // carrying over.
    std::memset(record, 0, sizeof(*record));
    return text && PDFCORE_GetPageTextGlyph(text, line, glyph, record) == 1;
}
