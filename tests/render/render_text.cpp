// The text renderer: extraction order (newest first, bulk requests from the last page backwards),
// whole-document requests shared out among workers with documents of their own (the same texts as
// one worker, stops and edits in the middle), announcements counting distinct pages, the worker's stop and
// restart, queries on real page text, and the code-point table. The engine extraction can be held by a gate
// to line requests up.

#include "ctextrender.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QTemporaryDir>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

namespace {

// Holds the worker inside an extraction while closed and records the pages it extracts. The
// renderer keeps its function until it goes: the function owns what it touches, and a gate dropped
// while closed (a test that ends early, the gate declared after the renderer) lets the held
// extractions go before the renderer waits for its workers.
class ExtractGate
{
public:
    ExtractGate() : m_state(std::make_shared<State>()) {}
    ~ExtractGate() { Open(); }
    ExtractGate(const ExtractGate&) = delete;
    ExtractGate& operator=(const ExtractGate&) = delete;

    // Every copy of the returned function shares one state, so a single gate holds all the workers
    // of a renderer. The page is recorded before the wait, which makes WaitForExtractions count
    // extractions that have begun, not finished.
    CTextRender::ExtractFunction Function()
    {
        return [state = m_state](PdfDocument* document, int pageIndex) {
            std::unique_lock<std::mutex> lock(state->mutex);
            // The engine index is zero-based, while the renderer's requests and announcements use
            // page numbers from 1.
            state->pages.push_back(pageIndex + 1);
            state->documents.insert(document);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return !state->closed; });
            // Copied while the lock is still held. The lock then goes before CreatePageText,
            // because holding it there would let only one worker extract at a time.
            const bool nullText = state->nullText;
            lock.unlock();
            return nullText ? PdfPageTextPtr() : document->CreatePageText(pageIndex);
        };
    }
    // Needs no notification: nobody waits for the gate to close. Extractions already past the wait
    // run on, so tests close the gate before the request they want held.
    void Close()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->closed = true;
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->closed = false;
        // Several workers can be held on this one condition variable, so waking a single one would
        // leave the others asleep.
        m_state->changed.notify_all();
    }
    // The flag is read after the gate lets an extraction through, so it also affects extractions
    // that are being held when it is set.
    void AnswerNothing()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->nullText = true;
    }
    // The documents the extractions read.
    std::set<PdfDocument*> Documents()
    {
        // The set is copied under the lock, so the caller can look through it while workers still
        // add to theirs.
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->documents;
    }
    // The count is cumulative over the gate's life, not per call: after one earlier extraction a
    // test must wait for 2 to see the next one begin. Answers false if the count is not reached
    // within three seconds.
    bool WaitForExtractions(int count)
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, std::chrono::seconds(3),
                                         [&] { return int(m_state->pages.size()) >= count; });
    }

private:
    // The mutex guards all the other members, which workers and the test thread both touch. The
    // one condition variable serves both directions: an extraction that began and a gate that
    // opened.
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
        bool nullText = false;
        std::vector<int> pages;
        std::set<PdfDocument*> documents;
    };
    std::shared_ptr<State> m_state;
};

// Announcements as the GUI thread receives them.
struct Announcement
{
    int pageNo;
    // How many distinct pages were cached when this one was announced, so a full run over 10 pages
    // counts from 1 to 10 without repeats.
    int count;
};

// Entries are written in the thread this object lives in, so they need no lock. In return, the
// test has to run its event loop for announcements from a worker to arrive.
class AnnouncementLog : public QObject
{
public:
    explicit AnnouncementLog(CTextRender* render)
    {
        // Passing this as the context object makes Qt queue signals emitted in a worker thread to
        // the log's own thread, and cuts the connection when the log goes.
        connect(render, &CTextRender::SignalPageRenderFinished, this, [this](int pageNo, int count) {
            entries.push_back({pageNo, count});
        });
    }
    QList<int> Pages() const
    {
        QList<int> pages;
        for (const Announcement& a : entries)
            pages.append(a.pageNo);
        return pages;
    }
    std::vector<Announcement> entries;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table of rows for the slot of the same name without that ending, which then runs once per row.
class RenderTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codePointsToString_data();
    void codePointsToString();
    void allPagesQueueTheMissingOnesAndRunFromTheLast();
    void pageQueuedTwiceIsExtractedAndAnnouncedOnce();
    void cachedQueuedOrRunningPageIsNotQueuedAgain();
    void clearStopsTheWorkerAndKeepsTheQueue();
    void requestWithoutDocumentProducesNothing();
    void queriesReadTheCachedText();
    void queriesOnPagesNotCachedAnswerEmpty();
    void hitTestExcludesTheGlyphEdges_data();
    void hitTestExcludesTheGlyphEdges();
    void pageWithoutEngineTextCountsAsCached();
    void releasingTheDocumentWaitsForTheExtraction();
    void bulkWorkerCountFollowsCoresPagesAndMemory_data();
    void bulkWorkerCountFollowsCoresPagesAndMemory();
    void bulkExtractionGivesTheTextsOfTheOneWorker();
    void clearStopsTheBulkWorkersWithoutLeavingWork();
    void editDuringBulkExtractionReadsTheRestFromTheDocument();

private:
    // A document of pageCount pages of two lines each, different on every page.
    std::unique_ptr<PdfDocument> OpenTextPages(int pageCount);
    // Waits until every page of the document is announced once, with the counts 1 to pageCount.
    static bool AllAnnouncedOnce(AnnouncementLog& log, int pageCount);
    std::unique_ptr<PdfDocument> OpenFixture(const QString& name, const PdfFixtures::Spec& spec);
    std::unique_ptr<PdfDocument> OpenPages(int pageCount);
    // Extracts the pages through RequestPage and waits for their announcements.
    static bool Extract(CTextRender& render, AnnouncementLog& log, const QList<int>& pages);

    // Shared by all tests and removed with the test object. Fixtures are named by content or page
    // count, so tests that use the same name write the file anew.
    QTemporaryDir m_dir;
};

void RenderTextTest::initTestCase()
{
    // The engine is started once, before the first fixture is opened. If a check fails in this
    // slot, Qt Test runs none of the test functions.
    PDFCORE_INIT_INFO init{};
    QCOMPARE(PDFCORE_Init(&init), 1);
    QVERIFY(m_dir.isValid());
}

// Answers null when the file can't be written or loaded, so callers check the result before they
// use it.
std::unique_ptr<PdfDocument> RenderTextTest::OpenFixture(const QString& name, const PdfFixtures::Spec& spec)
{
    const QString path = m_dir.filePath(name);
    if (!PdfFixtures::WriteDocument(path, spec))
        return nullptr;
    auto document = std::make_unique<PdfDocument>(true);
    // LoadFile answers 0 on success. The temporary from toUtf8 lives until the end of this whole
    // expression, so the pointer stays valid during the call.
    if (document->LoadFile(path.toUtf8().constData(), "") != 0)
        return nullptr;
    return document;
}

std::unique_ptr<PdfDocument> RenderTextTest::OpenPages(int pageCount)
{
    PdfFixtures::Spec spec;
    spec.pageCount = pageCount;
    return OpenFixture(QStringLiteral("pages%1.pdf").arg(pageCount), spec);
}

// Pages must be neither cached nor queued yet: such a request brings no announcement of its own,
// and the wait would run into its timeout.
bool RenderTextTest::Extract(CTextRender& render, AnnouncementLog& log, const QList<int>& pages)
{
    const size_t before = log.entries.size();
    for (int p : pages)
        render.RequestPage(p);
    // The wait ends once enough entries are there and keeps the event loop running meanwhile. The
    // second comparison then rejects surplus announcements that arrived with the last one.
    return QTest::qWaitFor([&] { return log.entries.size() >= before + size_t(pages.size()); }, 3000) &&
           log.entries.size() == before + size_t(pages.size());
}

void RenderTextTest::codePointsToString_data()
{
    QTest::addColumn<QVector<int>>("codes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // A zero between codes is skipped and does not end the text. 0x1F600 less 0x10000 is 0xF600:
    // its upper ten bits, 0x3D, give the unit D83D, its lower ten, 0x200, give DE00.
    QTest::newRow("letter, gap, emoji")
        << QVector<int>{0x48, 0, 0x1F600, 0, 0, 0, 0, 0} << 8 << QStringLiteral("H\xD83D\xDE00");
    // Slots that hold nothing but zeros give a question mark, unlike the last row, where there are
    // no slots at all and the text is empty.
    QTest::newRow("eight zeros") << QVector<int>(8, 0) << 8 << QStringLiteral("?");
    QTest::newRow("negative values skipped") << QVector<int>{-5, 0x41, -1, 0, 0, 0, 0, 0} << 8 << "A";
    QTest::newRow("ligature") << QVector<int>{0x66, 0x66, 0x69, 0, 0, 0, 0, 0} << 8 << "ffi";
    QTest::newRow("last unit of the basic plane") << QVector<int>{0xFFFF} << 1 << QString(QChar(0xFFFF));
    QTest::newRow("first supplementary") << QVector<int>{0x10000} << 1 << QStringLiteral("\xD800\xDC00");
    // 0x10FFFF less 0x10000 is 0xFFFFF, so both halves are 0x3FF, the largest a surrogate pair can
    // carry: DBFF and DFFF.
    QTest::newRow("last code point") << QVector<int>{0x10FFFF} << 1 << QStringLiteral("\xDBFF\xDFFF");
    // The third code is there in the array but lies past the count, so it must not show up in the
    // text.
    QTest::newRow("count limits the slots") << QVector<int>{0x41, 0x42, 0x43} << 2 << "AB";
    QTest::newRow("no slots") << QVector<int>{0x41} << 0 << QString();
}

void RenderTextTest::codePointsToString()
{
    QFETCH(QVector<int>, codes);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // The function takes a bare pointer and a count, so a row's count must not exceed the number
    // of its codes.
    std::vector<int32_t> raw(codes.begin(), codes.end());
    QCOMPARE(CTextRender::CodePointsToString(raw.data(), count), expected);
}

void RenderTextTest::allPagesQueueTheMissingOnesAndRunFromTheLast()
{
    auto document = OpenPages(10);
    QVERIFY(document);
    CTextRender render;
    render.SetDocument(document.get());
    AnnouncementLog log(&render);
    QVERIFY(Extract(render, log, {3, 4}));

    // With the worker stopped the queue stands still and can be compared as a whole. Pages 3 and 4
    // are cached by now and must be missing from it.
    render.StopWorker();
    render.RequestAllPages();
    QList<int> queued;
    for (int p : render.GetQueuedPages())
        queued.append(p);
    QCOMPARE(queued, QList<int>({1, 2, 5, 6, 7, 8, 9, 10}));
    // Bulk requests do not start the worker: they wait for the view's next page request.
    QVERIFY(!render.IsWorkerRunning());
    // Gives a worker started by mistake the time to announce something; the two entries are those
    // of pages 3 and 4.
    QTest::qWait(20);
    QCOMPARE(int(log.entries.size()), 2);

    // Page 3 is cached, so this request adds no work. It only starts the worker, which then finds
    // the bulk pages waiting.
    render.RequestPage(3);
    QTRY_COMPARE_WITH_TIMEOUT(int(log.entries.size()), 10, 3000);
    // The first two entries belong to pages 3 and 4. The worker takes the queue from its end, so
    // 10 comes first and 1 last.
    QCOMPARE(log.Pages().mid(2), QList<int>({10, 9, 8, 7, 6, 5, 2, 1}));
    // The cached pages count too: page 10 is the first of the bulk to be announced, but with the
    // count 3.
    for (size_t i = 0; i < log.entries.size(); ++i)
        QCOMPARE(log.entries[i].count, int(i) + 1);
    QVERIFY(render.IsAllPagesCached());
}

void RenderTextTest::pageQueuedTwiceIsExtractedAndAnnouncedOnce()
{
    auto document = OpenPages(10);
    QVERIFY(document);
    CTextRender render;
    ExtractGate gate;
    render.SetExtractFunction(gate.Function());
    render.SetDocument(document.get());
    AnnouncementLog log(&render);

    gate.Close();
    render.RequestPage(1);
    // Page 1 has to be inside its extraction before more is requested; still queued, it would take
    // its place in the bulk order.
    QVERIFY(gate.WaitForExtractions(1));
    render.RequestPage(5);
    render.RequestAllPages(); // 1 (running) and 5 (queued) are queued again
    gate.Open();

    QTRY_COMPARE_WITH_TIMEOUT(int(log.entries.size()), 10, 3000);
    QTest::qWait(20);
    // Page 1 was already running. The bulk request is newer than the one for page 5, so 5 comes in
    // its bulk place between 6 and 4 and not straight after 1, and neither page comes twice.
    QCOMPARE(log.Pages(), QList<int>({1, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    QCOMPARE(int(log.entries.size()), 10);
    QCOMPARE(log.entries.back().count, document->GetPageCount());
    QVERIFY(render.GetQueuedPages().empty());
}

void RenderTextTest::cachedQueuedOrRunningPageIsNotQueuedAgain()
{
    auto document = OpenPages(4);
    QVERIFY(document);
    CTextRender render;
    ExtractGate gate;
    render.SetExtractFunction(gate.Function());
    render.SetDocument(document.get());
    AnnouncementLog log(&render);
    QVERIFY(Extract(render, log, {4}));

    gate.Close();
    render.RequestPage(1);
    // The gate has already counted page 4, so the second extraction is that of page 1.
    QVERIFY(gate.WaitForExtractions(2));
    render.RequestPage(2);
    render.RequestPage(1); // running
    render.RequestPage(2); // queued
    render.RequestPage(4); // cached
    // Page 1 left the queue when its extraction began, so only page 2 is listed, and once in spite
    // of two requests.
    QCOMPARE(render.GetQueuedPages(), std::vector<int>({2}));
    gate.Open();
    QTRY_COMPARE_WITH_TIMEOUT(int(log.entries.size()), 3, 3000);
    QCOMPARE(log.Pages(), QList<int>({4, 1, 2}));
}

void RenderTextTest::clearStopsTheWorkerAndKeepsTheQueue()
{
    auto document = OpenPages(3);
    QVERIFY(document);
    CTextRender render;
    render.SetDocument(document.get());
    AnnouncementLog log(&render);
    QVERIFY(Extract(render, log, {1, 2, 3}));
    QVERIFY(render.IsAllPagesCached());

    render.Clear();
    QVERIFY(!render.IsWorkerRunning());
    QVERIFY(!render.IsAllPagesCached());
    QVERIFY(!render.IsPageCached(1));
    // The answer -1 means the page is not cached; a cached page without text answers 0.
    QCOMPARE(render.GetLineCount(1), -1);

    // Requests left while stopped are served after the restart, counting from an empty cache.
    render.RequestAllPages();
    QCOMPARE(int(render.GetQueuedPages().size()), 3);
    // Page 2 is already queued by the bulk request, yet a page request is what restarts the
    // stopped worker.
    render.RequestPage(2);
    QVERIFY(render.IsWorkerRunning());
    // Three announcements from before Clear and three from after. The last count is 3 and not 6,
    // because Clear emptied the cache the count is taken from.
    QTRY_COMPARE_WITH_TIMEOUT(int(log.entries.size()), 6, 3000);
    QCOMPARE(log.entries.back().count, 3);
    QVERIFY(render.IsAllPagesCached());
}

void RenderTextTest::requestWithoutDocumentProducesNothing()
{
    CTextRender render;
    AnnouncementLog log(&render);
    render.RequestPage(1);
    // The queue running empty shows that the worker took the request and dropped it, so the checks
    // below don't just run ahead of it.
    QTRY_VERIFY_WITH_TIMEOUT(render.GetQueuedPages().empty(), 3000);
    QTest::qWait(20);
    QVERIFY(log.entries.empty());
    QVERIFY(!render.IsPageCached(1));
    // Without a document there are no pages to miss, but the answer must still be false and not
    // true for an empty set.
    QVERIFY(!render.IsAllPagesCached());
    render.RequestAllPages();
    QVERIFY(render.GetQueuedPages().empty());
}

void RenderTextTest::queriesReadTheCachedText()
{
    PdfFixtures::Spec spec;
    spec.pageLines = {{QStringLiteral("Hello"), QStringLiteral("second line")}};
    // Adds a line of its own after the two given above, hence the line count of 3 and the emoji at
    // index 2.
    spec.emojiLine = true;
    auto document = OpenFixture(QStringLiteral("lines.pdf"), spec);
    QVERIFY(document);
    CTextRender render;
    render.SetDocument(document.get());
    AnnouncementLog log(&render);
    QVERIFY(Extract(render, log, {1}));

    QCOMPARE(render.GetLineCount(1), 3);
    QCOMPARE(render.GetLineText(1, 0), QStringLiteral("Hello"));
    QCOMPARE(render.GetLineText(1, 1), QStringLiteral("second line"));
    QCOMPARE(render.GetLineText(1, 2), QStringLiteral("\xD83D\xDE00"));
    QCOMPARE(render.GetLineGlyphCount(1, 0), 5);

    QString text;
    const QRectF h = render.GetGlyph(1, 0, 0, &text);
    QCOMPARE(text, QStringLiteral("H"));
    // 24 pt text on a baseline 100 pt below the top edge, 72 pt from the left.
    QVERIFY2(qAbs(h.left() - 72) < 1, qPrintable(QString::number(h.left())));
    QVERIFY(h.top() < 100 && h.bottom() > 90 && h.width() > 5);
    const QRectF e = render.GetGlyph(1, 0, 1, &text);
    QCOMPARE(text, QStringLiteral("e"));
    QVERIFY(e.left() >= h.left());

    // The centre of the second glyph lies clear of its edges, which do not count as hits. Hit
    // testing uses the coordinates GetGlyph answers in.
    const float inE[2] = {float(e.center().x()), float(e.center().y())};
    int line = -1;
    int glyph = -1;
    QVERIFY(render.HitTestGlyph(1, inE, &line, &glyph));
    QCOMPARE(line, 0);
    QCOMPARE(glyph, 1);
    const float nowhere[2] = {500, 700};
    QVERIFY(!render.HitTestGlyph(1, nowhere, &line, &glyph));

    // A glyph index past the line's end answers an empty rectangle and leaves the text alone.
    text = QStringLiteral("kept");
    QVERIFY(render.GetGlyph(1, 0, 99, &text).isNull());
    QCOMPARE(text, QStringLiteral("kept"));
}

void RenderTextTest::queriesOnPagesNotCachedAnswerEmpty()
{
    auto document = OpenPages(2);
    QVERIFY(document);
    CTextRender render;
    render.SetDocument(document.get());
    // Stopped so that no page can get cached between the queries, and a page queued by mistake
    // would stay visible in the queue.
    render.StopWorker();
    QString text = QStringLiteral("kept");
    const float point[2] = {80, 90};
    int line = 7;
    int glyph = 7;
    QCOMPARE(render.GetLineCount(2), -1);
    QCOMPARE(render.GetLineGlyphCount(2, 0), -1);
    QVERIFY(render.GetGlyph(2, 0, 0, &text).isNull());
    QCOMPARE(text, QStringLiteral("kept"));
    QVERIFY(render.GetLineText(2, 0).isEmpty());
    QVERIFY(!render.HitTestGlyph(2, point, &line, &glyph));
    // A miss leaves the caller's variable as it was, so callers must go by the returned value and
    // not by the indices.
    QCOMPARE(line, 7);
    QVERIFY(!render.IsPageCached(2));
    // Queries never queue the page.
    QVERIFY(render.GetQueuedPages().empty());
}

void RenderTextTest::hitTestExcludesTheGlyphEdges_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("hitsFirstGlyph");
    QTest::newRow("centre") << "centre" << true;
    QTest::newRow("left edge") << "left" << false;
    QTest::newRow("top edge") << "top" << false;
    QTest::newRow("just inside the left edge") << "inside-left" << true;
}

void RenderTextTest::hitTestExcludesTheGlyphEdges()
{
    QFETCH(QString, where);
    QFETCH(bool, hitsFirstGlyph);
    PdfFixtures::Spec spec;
    // One glyph alone on the page: on an edge point no neighbour can answer in its place.
    spec.pageLines = {{QStringLiteral("W")}};
    auto document = OpenFixture(QStringLiteral("edge.pdf"), spec);
    QVERIFY(document);
    CTextRender render;
    render.SetDocument(document.get());
    AnnouncementLog log(&render);
    QVERIFY(Extract(render, log, {1}));
    const QRectF box = render.GetGlyph(1, 0, 0, nullptr);
    QVERIFY(!box.isEmpty());

    // Starts from the centre and moves one coordinate only, so a miss can come from that one edge
    // alone.
    QPointF p = box.center();
    if (where == "left")
        p.setX(box.left());
    else if (where == "top")
        p.setY(box.top());
    else if (where == "inside-left")
        p.setX(box.left() + 0.01);
    // The query takes floats. The step of 0.01 survives the rounding, since floats below 128 lie
    // less than 0.00001 apart.
    const float point[2] = {float(p.x()), float(p.y())};
    int line = -1;
    int glyph = -1;
    QCOMPARE(render.HitTestGlyph(1, point, &line, &glyph), hitsFirstGlyph);
}

void RenderTextTest::pageWithoutEngineTextCountsAsCached()
{
    auto document = OpenPages(1);
    QVERIFY(document);
    ExtractGate gate;
    // The gate stays open in this test and serves only to make the engine answer without a text.
    gate.AnswerNothing();
    CTextRender render;
    render.SetExtractFunction(gate.Function());
    render.SetDocument(document.get());
    AnnouncementLog log(&render);
    QVERIFY(Extract(render, log, {1}));
    QCOMPARE(log.entries.front().count, 1);
    QVERIFY(render.IsPageCached(1));
    QVERIFY(render.IsAllPagesCached());
    // 0 and not -1: the page was read and has no lines. Were it treated as not cached, it would be
    // requested again and the document would never count as complete.
    QCOMPARE(render.GetLineCount(1), 0);
    QCOMPARE(render.GetLineGlyphCount(1, 0), 0);
    QVERIFY(render.GetGlyph(1, 0, 0, nullptr).isNull());
    QVERIFY(render.GetLineText(1, 0).isEmpty());
    const float point[2] = {80, 90};
    // Null is accepted for both results here, on a page that has nothing to hit.
    QVERIFY(!render.HitTestGlyph(1, point, nullptr, nullptr));
}

void RenderTextTest::releasingTheDocumentWaitsForTheExtraction()
{
    auto document = OpenPages(1);
    QVERIFY(document);
    CTextRender render;
    ExtractGate gate;
    render.SetExtractFunction(gate.Function());
    render.SetDocument(document.get());
    gate.Close();
    render.RequestPage(1);
    QVERIFY(gate.WaitForExtractions(1));

    std::atomic<bool> released{false};
    // ReleaseDocument blocks while the extraction is held, so it runs in a thread of its own.
    // Called from this one, it would wait for a gate that nobody is left to open.
    std::thread closer([&] {
        render.ReleaseDocument();
        released = true;
    });
    QTest::qWait(30);
    // Checked once the thread is joined: a failed check must not leave it running.
    const bool releasedEarly = released;
    gate.Open();
    closer.join();
    QVERIFY(!releasedEarly);
    QVERIFY(released);
    // The extraction that was held is finished and its text kept: releasing the document does not
    // empty the cache.
    QVERIFY(render.IsPageCached(1));
    QVERIFY(!render.GetDocument());
}

// Each page gets texts of its own, so a text stored under the wrong page number shows. For i = 36
// the lines are "Page 37 of the bulk" and "fi fl and 252 more words".
std::unique_ptr<PdfDocument> RenderTextTest::OpenTextPages(int pageCount)
{
    PdfFixtures::Spec spec;
    spec.pageCount = pageCount;
    for (int i = 0; i < pageCount; ++i)
        spec.pageLines.append({QStringLiteral("Page %1 of the bulk").arg(i + 1),
                               QStringLiteral("fi fl and %1 more words").arg(i * 7)});
    return OpenFixture(QStringLiteral("text%1.pdf").arg(pageCount), spec);
}

// The log must be empty and the renderer's cache too when the run begins, or the counts won't
// start at 1.
bool RenderTextTest::AllAnnouncedOnce(AnnouncementLog& log, int pageCount)
{
    if (!QTest::qWaitFor([&] { return int(log.entries.size()) >= pageCount; }, 20000))
        return false;
    QTest::qWait(20); // nothing more may come
    std::vector<int> pages;
    std::vector<int> counts;
    for (const Announcement& a : log.entries) {
        pages.push_back(a.pageNo);
        counts.push_back(a.count);
    }
    // Several workers finish in no fixed order, so both lists are sorted first. For three pages
    // both must read 1, 2, 3; a page announced twice gives 1, 2, 2 and fails.
    std::sort(pages.begin(), pages.end());
    std::sort(counts.begin(), counts.end());
    std::vector<int> expected(static_cast<size_t>(pageCount));
    std::iota(expected.begin(), expected.end(), 1);
    return pages == expected && counts == expected;
}

void RenderTextTest::bulkWorkerCountFollowsCoresPagesAndMemory_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<int>("cores");
    QTest::addColumn<qint64>("memory");
    QTest::addColumn<int>("workers");
    // Held as 64 bits so that the products below are too: 8192 times this is 8589934592, more than
    // an int can hold.
    const qint64 mb = 1 << 20;
    QTest::newRow("large document, eight cores") << 1151 << 7 * mb << 8 << 8192 * mb << 8;
    // Same cores and memory as the first row, so it is the number of pages that brings eight
    // workers down to four here, and to one in the next row.
    QTest::newRow("pages for four workers") << 100 << mb << 8 << 8192 * mb << 4;
    QTest::newRow("too few pages to share") << 40 << mb << 8 << 8192 * mb << 1;
    QTest::newRow("one core") << 1151 << 7 * mb << 1 << 8192 * mb << 1;
    QTest::newRow("cores unknown") << 1151 << 7 * mb << 0 << 8192 * mb << 1;
    QTest::newRow("memory for two") << 1151 << 7 * mb << 8 << 600 * mb << 2;
    // The value has to be a qint64 like its column, as Qt Test rejects a row whose types don't
    // match. Unknown memory falls back to one worker.
    QTest::newRow("memory unknown") << 1151 << 7 * mb << 8 << qint64(0) << 1;
    // Differs from the first row only in the file size, which alone takes the count from eight to
    // one.
    QTest::newRow("huge file") << 1151 << 4096 * mb << 8 << 8192 * mb << 1;
}

void RenderTextTest::bulkWorkerCountFollowsCoresPagesAndMemory()
{
    QFETCH(int, pages);
    QFETCH(qint64, fileSize);
    QFETCH(int, cores);
    QFETCH(qint64, memory);
    QFETCH(int, workers);
    QCOMPARE(CTextRender::BulkWorkerCount(pages, fileSize, cores, memory), workers);
}

void RenderTextTest::bulkExtractionGivesTheTextsOfTheOneWorker()
{
    const int pageCount = 100;
    auto document = OpenTextPages(pageCount);
    QVERIFY(document);
    CTextRender one;
    one.SetBulkWorkers(1);
    one.SetDocument(document.get());
    AnnouncementLog oneLog(&one);
    // No page request is needed here: only after a stop does a bulk request wait for one.
    one.RequestAllPages();
    QVERIFY(AllAnnouncedOnce(oneLog, pageCount));

    ExtractGate recorder;
    CTextRender shared;
    shared.SetBulkWorkers(4);
    shared.SetExtractFunction(recorder.Function());
    shared.SetDocument(document.get());
    AnnouncementLog sharedLog(&shared);
    shared.RequestAllPages();
    QVERIFY(AllAnnouncedOnce(sharedLog, pageCount));
    // Instances of their own read the pages, never the shown document (on a busy machine one
    // worker may take every page before the others have opened theirs).
    const std::set<PdfDocument*> readers = recorder.Documents();
    QVERIFY(!readers.empty());
    QVERIFY(!readers.count(document.get()));

    for (int p = 1; p <= pageCount; ++p) {
        QCOMPARE(shared.GetLineCount(p), one.GetLineCount(p));
        // Comparing the two renderers alone would also pass if both had found nothing; the fixture
        // writes two lines on each page.
        QCOMPARE(shared.GetLineCount(p), 2);
        for (int line = 0; line < one.GetLineCount(p); ++line) {
            QCOMPARE(shared.GetLineText(p, line), one.GetLineText(p, line));
            QCOMPARE(shared.GetLineGlyphCount(p, line), one.GetLineGlyphCount(p, line));
            for (int g = 0; g < one.GetLineGlyphCount(p, line); ++g)
                QCOMPARE(shared.GetGlyph(p, line, g, nullptr), one.GetGlyph(p, line, g, nullptr));
        }
    }
    // Checks one page against the fixture itself, in case both renderers mixed up the pages in the
    // same way.
    QCOMPARE(shared.GetLineText(37, 0), QStringLiteral("Page 37 of the bulk"));
}

void RenderTextTest::clearStopsTheBulkWorkersWithoutLeavingWork()
{
    const int pageCount = 100;
    auto document = OpenTextPages(pageCount);
    QVERIFY(document);
    CTextRender render;
    ExtractGate gate;
    render.SetBulkWorkers(4);
    render.SetExtractFunction(gate.Function());
    render.SetDocument(document.get());
    gate.Close();
    render.RequestAllPages();
    // A held worker can't begin a second page, so four extractions mean four different workers.
    QVERIFY(gate.WaitForExtractions(4)); // every worker inside an extraction

    std::atomic<bool> cleared{false};
    std::thread clearer([&] {
        render.Clear();
        cleared = true;
    });
    QTest::qWait(30);
    // Checked once the thread is joined: a failed check must not leave it running.
    const bool clearedEarly = cleared;
    gate.Open();
    clearer.join();
    QVERIFY(!clearedEarly); // the workers are joined, not left running
    // Delivers what the workers posted to this thread before they ended. A result arriving late
    // must not put a page back into the emptied cache.
    QCoreApplication::processEvents();
    for (int p = 1; p <= pageCount; ++p)
        QVERIFY(!render.IsPageCached(p));
    // The pages shared out among the workers do not go back into the queue when Clear stops them.
    QVERIFY(render.GetQueuedPages().empty());

    // After a restart the whole document is read again, each page announced once.
    AnnouncementLog log(&render);
    // After Clear the worker stands still, and a page request starts it again. The bulk request
    // that follows covers page 1 too, which must still be announced once.
    render.RequestPage(1);
    render.RequestAllPages();
    QVERIFY(AllAnnouncedOnce(log, pageCount));
    // The renderer was given a bare pointer and does not own the document, so it has to let go
    // before the document is destroyed.
    render.ReleaseDocument();
    document.reset();
}

void RenderTextTest::editDuringBulkExtractionReadsTheRestFromTheDocument()
{
    const int pageCount = 100;
    auto document = OpenTextPages(pageCount);
    QVERIFY(document);
    CTextRender render;
    ExtractGate gate;
    render.SetBulkWorkers(4);
    render.SetExtractFunction(gate.Function());
    render.SetDocument(document.get());
    AnnouncementLog log(&render);
    gate.Close();
    render.RequestAllPages();
    QVERIFY(gate.WaitForExtractions(4));
    // The file no longer shows the document: what the workers hold is dropped, the rest comes
    // from the document itself.
    document->SetDocDirty();
    gate.Open();
    QVERIFY(AllAnnouncedOnce(log, pageCount));
    // The reverse of the undisturbed bulk run: here the shown document has to be among those read.
    // The pages the workers dropped are read again, yet each is announced once.
    QVERIFY(gate.Documents().count(document.get()));
    QVERIFY(render.IsAllPagesCached());
}

// The moc file included after it is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
KVTEST_MAIN(RenderTextTest)
#include "render_text.moc"
