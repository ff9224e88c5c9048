#pragma once

#include "pdfbasemodule.h"

#include <QRectF>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CTextRender;
class CTextSelection;

// Searching the document's text on a thread of its own.
//
// At most one worker runs. Every run carries a number; the worker stores its finished hits under that
// number and the finish is announced on the GUI thread only for the run started last, so a report of
// a stopped or replaced run never reaches the view or any other listener.
class OXPDF_EXPORT SearchModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit SearchModule(QObject* parent = nullptr);
    ~SearchModule() override;

    void SetOwner(CPdfCore* core) override;

    void StartSearch(const QString& text);
    // Ends a running search and forgets its text.
    void StopSearch();
    QString GetSearchText() const { return m_searchText; }
    void GotoNextResult();
    void GotoPrevResult();
    // Drops the published hits.
    void ClearResults();
    CTextSelection* GetPageResults(int pageNo) const;
    bool GetCurrentResult(int* pageNo, QRectF* rect) const;

    int GetResultCount() const { return m_count; }
    int GetCurrentIndex() const { return m_currentIndex; }
    bool IsRunning() const { return m_worker.joinable(); }

    // Hits of text in one line: the glyph texts of the line in order, the case-insensitive literal
    // occurrences of text, never overlapping. Each hit is the first and last glyph index it covers; a
    // glyph whose text is several characters long (a ligature, a character outside the basic plane)
    // counts once.
    struct GlyphSpan
    {
        int first;
        int last;
    };
    static std::vector<GlyphSpan> FindInLine(const QStringList& glyphTexts, const QString& text);

public slots:
    void SlotPageRenderFinished(int pageNo, int nCacheCount);
    void SlotSearchFinished(int nSearchCount, int nCurrentIndex);

signals:
    void SignalSearchFinished(int nSearchCount, int nCurrentIndex);
    void SignalSearchIndexChanged(int nSearchCount, int nCurrentIndex);

private:
    using Results = std::vector<std::unique_ptr<CTextSelection>>;

    struct RunInput
    {
        int run = 0;
        QString text;
        int pageCount = 0;
        int currentPage = 0;
    };

    void StartRun();
    void StopWorker();
    void Run(const RunInput& input);
    // GUI thread: announces a finished run unless another one was started or it was stopped since.
    void ReportRun(int run);
    // Hits of one page; false when the page's text went away (the document closed) mid-run.
    bool ScanPage(const CTextRender* textRender, int pageNo, const QString& text, CTextSelection* page,
                  int* hits) const;
    void ShowCurrentResult();

    int m_currentIndex = -1;
    int m_count = 0;
    QString m_searchText;
    std::atomic<bool> m_stopRequested{false};
    std::thread m_worker;
    int m_run = 0;

    std::mutex m_resultMutex;
    Results m_pendingResults;
    // The run whose hits wait in m_pendingResults complete, with its totals; 0 while none.
    int m_finishedRun = 0;
    int m_finishedCount = 0;
    int m_finishedIndex = -1;

    Results m_results;
};
