#include "searchmodule.h"

#include "cpdfcore.h"
#include "ctextrender.h"
#include "ctextselection.h"
#include "displaymodule.h"

#include <QThread>

#include <algorithm>

namespace {

// The smallest box holding every glyph box of first..last of a line: left and top start below 0 and
// come from the first box, right and bottom start at 0.
QRectF UniteGlyphs(const std::vector<QRectF>& boxes, int first, int last)
{
    float left = -1, top = -1, right = 0, bottom = 0;
    for (int g = first; g <= last && g < int(boxes.size()); ++g) {
        const QRectF& box = boxes[size_t(g)];
        if (g == first) {
            left = float(box.left());
            top = float(box.top());
        }
        left = std::min(left, float(box.left()));
        top = std::min(top, float(box.top()));
        right = std::max(right, float(box.right()));
        bottom = std::max(bottom, float(box.bottom()));
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

SearchModule::SearchModule(QObject* parent) : PdfBaseModule(parent) {}

SearchModule::~SearchModule()
{
    StopWorker();
}

void SearchModule::SetOwner(CPdfCore* core)
{
    PdfBaseModule::SetOwner(core);
    connect(core->GetTextRender(), &CTextRender::SignalPageRenderFinished, this,
            &SearchModule::SlotPageRenderFinished);
    connect(this, &SearchModule::SignalSearchFinished, this, &SearchModule::SlotSearchFinished);
}

void SearchModule::StartSearch(const QString& text)
{
    if (text.isEmpty() || text == m_searchText)
        return;
    StopWorker();
    m_currentIndex = -1;
    m_count = 0;
    m_stopRequested = false;
    m_searchText = text;
    CTextRender* textRender = m_pOwner->GetTextRender();
    if (textRender->IsAllPagesCached())
        StartRun();
    else
        textRender->RequestAllPages();
}

void SearchModule::StopSearch()
{
    m_searchText.clear();
    StopWorker();
}

void SearchModule::StopWorker()
{
    m_stopRequested = true;
    if (m_worker.joinable())
        m_worker.join();
    std::lock_guard<std::mutex> lock(m_resultMutex);
    m_pendingResults.clear();
    m_finishedRun = 0;
}

void SearchModule::StartRun()
{
    StopWorker();
    m_stopRequested = false;
    DisplayModule* display = m_pOwner->GetDisplayModule();
    // The worker never touches the display module: what it needs of it is read here, once.
    RunInput input;
    input.run = ++m_run;
    input.text = m_searchText;
    input.pageCount = display->GetPageCount();
    input.currentPage = display->GetCurrentPage();
    m_worker = std::thread([this, input] { Run(input); });
}

void SearchModule::Run(const RunInput& input)
{
    const CTextRender* textRender = m_pOwner->GetTextRender();
    QThread* guiThread = thread();
    Results found;
    int total = 0;
    int current = -1;
    for (int pageNo = 1; pageNo <= input.pageCount && !m_stopRequested; ++pageNo) {
        auto page = std::make_unique<CTextSelection>();
        page->SetPageNo(pageNo);
        int hits = 0;
        if (!ScanPage(textRender, pageNo, input.text, page.get(), &hits))
            return; // the page texts were dropped: the document is gone, and so is this run
        // The search goes on from the page in view: its first hit there or on a later page.
        if (hits > 0 && pageNo >= input.currentPage && current == -1)
            current = total;
        total += hits;
        page->moveToThread(guiThread);
        found.push_back(std::move(page));
    }
    if (m_stopRequested)
        return;
    if (total > 0 && current == -1)
        current = 0;
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        m_pendingResults = std::move(found);
        m_finishedRun = input.run;
        m_finishedCount = total;
        m_finishedIndex = current;
    }
    // The report goes through the GUI thread, where a run replaced or stopped in the meantime is
    // recognised and says nothing; a queued call to a destroyed module is dropped by Qt.
    const int run = input.run;
    QMetaObject::invokeMethod(
        this, [this, run] { ReportRun(run); }, Qt::QueuedConnection);
}

void SearchModule::ReportRun(int run)
{
    int count = 0;
    int index = -1;
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        if (run != m_run || m_finishedRun != run)
            return;
        count = m_finishedCount;
        index = m_finishedIndex;
    }
    emit SignalSearchFinished(count, index);
}

bool SearchModule::ScanPage(const CTextRender* textRender, int pageNo, const QString& text,
                            CTextSelection* page, int* hits) const
{
    const int lineCount = textRender->GetLineCount(pageNo);
    if (lineCount < 0)
        return false;
    for (int line = 0; line < lineCount && !m_stopRequested; ++line) {
        // A line without glyphs reads as empty text. Most lines hold no hit; only those that do are
        // read glyph by glyph.
        if (!textRender->GetLineText(pageNo, line).contains(text, Qt::CaseInsensitive))
            continue;
        const int glyphCount = textRender->GetLineGlyphCount(pageNo, line);
        QStringList texts;
        std::vector<QRectF> boxes;
        for (int g = 0; g < glyphCount; ++g) {
            QString glyphText;
            boxes.push_back(textRender->GetGlyph(pageNo, line, g, &glyphText));
            texts.append(glyphText);
        }
        for (const GlyphSpan& span : FindInLine(texts, text)) {
            const QRectF box = UniteGlyphs(boxes, span.first, span.last);
            if (box.left() < 0 || box.top() < 0 || box.right() <= 0 || box.bottom() <= 0)
                continue;
            page->AddRect(float(box.left()), float(box.top()), float(box.right()), float(box.bottom()));
            ++*hits;
        }
    }
    return true;
}

std::vector<SearchModule::GlyphSpan> SearchModule::FindInLine(const QStringList& glyphTexts,
                                                              const QString& text)
{
    std::vector<GlyphSpan> spans;
    if (text.isEmpty())
        return spans;
    // ends[g] is the offset just past glyph g in the line text.
    QString line;
    std::vector<int> ends;
    for (const QString& glyph : glyphTexts) {
        line += glyph;
        ends.push_back(line.size());
    }
    const auto glyphAt = [&ends](int offset) {
        return int(std::upper_bound(ends.begin(), ends.end(), offset) - ends.begin());
    };
    for (int p = line.indexOf(text, 0, Qt::CaseInsensitive); p >= 0;
         p = line.indexOf(text, p + text.size(), Qt::CaseInsensitive)) {
        spans.push_back(GlyphSpan{glyphAt(p), glyphAt(p + text.size() - 1)});
    }
    return spans;
}

void SearchModule::SlotPageRenderFinished(int pageNo, int nCacheCount)
{
    Q_UNUSED(pageNo);
    if (nCacheCount == m_pOwner->GetDisplayModule()->GetPageCount() && !m_searchText.isEmpty() &&
        !m_stopRequested)
        StartRun();
}

void SearchModule::SlotSearchFinished(int nSearchCount, int nCurrentIndex)
{
    Results published;
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        // Only the run started last stores its hits here, and its first report takes them.
        if (m_finishedRun == 0 || m_finishedRun != m_run)
            return;
        m_finishedRun = 0;
        published = std::move(m_pendingResults);
        m_pendingResults.clear();
    }
    if (m_worker.joinable())
        m_worker.join();
    CTextRender* textRender = m_pOwner->GetTextRender();
    if (!m_pOwner->GetDocument())
        return; // the document closed under the run
    if (!textRender->IsAllPagesCached()) {
        // Some page text was dropped while the run read it: read it again, the full cache restarts.
        textRender->RequestAllPages();
        return;
    }
    m_count = nSearchCount;
    m_currentIndex = nCurrentIndex;
    m_stopRequested = false;
    m_results = std::move(published);
    m_pOwner->GetDisplayModule()->Repaint();
    if (m_count > 0)
        ShowCurrentResult();
}

void SearchModule::GotoNextResult()
{
    if (m_count <= 0)
        return;
    m_currentIndex = m_currentIndex < m_count - 1 ? m_currentIndex + 1 : 0;
    ShowCurrentResult();
    emit SignalSearchIndexChanged(m_count, m_currentIndex);
}

void SearchModule::GotoPrevResult()
{
    if (m_count <= 0)
        return;
    m_currentIndex = m_currentIndex > 0 ? m_currentIndex - 1 : m_count - 1;
    ShowCurrentResult();
    emit SignalSearchIndexChanged(m_count, m_currentIndex);
}

void SearchModule::ClearResults()
{
    m_results.clear();
}

CTextSelection* SearchModule::GetPageResults(int pageNo) const
{
    for (const auto& page : m_results) {
        if (page->GetPageNo() == pageNo)
            return page.get();
    }
    return nullptr;
}

bool SearchModule::GetCurrentResult(int* pageNo, QRectF* rect) const
{
    *pageNo = 0;
    int remainder = m_currentIndex;
    for (const auto& page : m_results) {
        if (page->GetRectCount() > remainder) {
            *pageNo = page->GetPageNo();
            *rect = remainder < 0 ? QRectF() : page->GetRect(remainder);
            break;
        }
        remainder -= page->GetRectCount();
    }
    return *pageNo > 0;
}

void SearchModule::ShowCurrentResult()
{
    int pageNo = 0;
    QRectF rect;
    if (!GetCurrentResult(&pageNo, &rect))
        return;
    m_pOwner->GetDisplayModule()->ShowPageRect(pageNo, rect);
}
