// The page renderer's request queue: newest first, duplicates, retargeting, pruning, overflow, and the
// worker's life cycle. The engine is replaced by a render function that can hold the worker.

#include "cpdfcore.h"
#include "kvtest.h"
#include "renderfixture.h"
#include "testpdf.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

class RenderPageQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void newestRequestRendersFirst();
    void requestBeingRenderedIsNotQueuedAgain();
    void identicalRequestMovesToTheBack();
    void retargetedRequestKeepsPlaceAndGetsNewClip();
    void queuedRequestOfAChangedPageTakesItsNewShape_data();
    void queuedRequestOfAChangedPageTakesItsNewShape();
    void queueDropsOldestWhenFull();
    void pruneDropsOtherLevelsAndFarTiles();
    void requestPageQueuesPreviewOfLargePages();
    void renderedPageIsNotRequestedAgain();
    void failedRenderStoresNothing();
    void lookupsDoNotWaitForARender();
    void closingWaitsForTheRender();
    void destroyingEndsAfterTheRenderInProgress();
    void coreStopsTheWorkerBeforeItsModulesGo();

private:
    static QVector<QSizeF> Pages(int count) { return QVector<QSizeF>(count, QSizeF(600, 800)); }
    static QVector<QSizeF> LargePage();
};

// One page laid out about 3000 x 4000 device pixels at 100%, so it is drawn as level-2 tiles.
QVector<QSizeF> RenderPageQueueTest::LargePage()
{
    DisplayModule probe;
    QWidget viewport;
    viewport.resize(100, 100);
    probe.SetupView(&viewport, nullptr, nullptr, QVariantMap());
    const float scale = probe.GetDpi() / 72.0f;
    return {QSizeF(3000 / scale, 4000 / scale), QSizeF(600, 800)};
}

void RenderPageQueueTest::newestRequestRendersFirst()
{
    RenderFixture fixture(Pages(6));
    fixture.Gate().Close();
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    for (int p = 2; p <= 5; ++p)
        fixture.Render().AddRequest(p, 1.0f, 0, TileKey(), false);
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());
    const auto calls = fixture.Gate().Calls();
    QCOMPARE(int(calls.size()), 5);
    QCOMPARE(calls[0].pageNo, 1);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(calls[i].pageNo, 6 - i);
}

void RenderPageQueueTest::requestBeingRenderedIsNotQueuedAgain()
{
    RenderFixture fixture(Pages(2));
    fixture.Gate().Close();
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Render().GetQueuedRequests().empty());
    QVERIFY(fixture.Render().GetRequestAge(1, TileKey()) >= 0); // counted while it renders
    // Another scale of the same page is a different request.
    fixture.Render().AddRequest(1, 2.0f, 0, TileKey(), false);
    QCOMPARE(int(fixture.Render().GetQueuedRequests().size()), 1);
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());
    QCOMPARE(int(fixture.Gate().Calls().size()), 2);
}

void RenderPageQueueTest::identicalRequestMovesToTheBack()
{
    RenderFixture fixture(Pages(6));
    fixture.Gate().Close();
    fixture.Render().AddRequest(6, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    for (int p = 1; p <= 3; ++p)
        fixture.Render().AddRequest(p, 1.0f, 0, TileKey(), false);
    const auto firstQueued = fixture.Render().GetQueuedRequests().front().queued;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);

    const auto queue = fixture.Render().GetQueuedRequests();
    QCOMPARE(int(queue.size()), 3);
    QCOMPARE(queue.back().pageNo, 1);
    QVERIFY(queue.back().queued == firstQueued);
    QVERIFY(fixture.Render().GetRequestAge(1, TileKey()) >= 30);
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());
    const auto calls = fixture.Gate().Calls();
    QCOMPARE(calls[1].pageNo, 1);
    QCOMPARE(calls[2].pageNo, 3);
    QCOMPARE(calls[3].pageNo, 2);
    QCOMPARE(fixture.Render().GetRequestAge(1, TileKey()), -1);
}

void RenderPageQueueTest::retargetedRequestKeepsPlaceAndGetsNewClip()
{
    RenderFixture fixture(LargePage());
    DisplayModule& display = fixture.Display();
    fixture.Gate().Close();
    fixture.Render().AddRequest(2, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    const TileKey tile{2, 3, 1};
    fixture.Render().AddRequest(1, 1.37f, 0, tile, false);
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey{2, 3, 0}, false);
    const auto before = fixture.Render().GetQueuedRequests();
    fixture.Render().AddRequest(1, 2.11f, 90, tile, false);

    const auto after = fixture.Render().GetQueuedRequests();
    QCOMPARE(int(after.size()), 2);
    QCOMPARE(after.front().tile, tile);
    QCOMPARE(after.front().scale, 2.11f);
    QCOMPARE(after.front().rotation, 90);
    QVERIFY(after.front().queued == before.front().queued);
    // The clip follows the new scale's pixel grid, so the tile still meets its neighbours.
    QCOMPARE(after.front().clip, display.GetTilePageRect(1, 2.11f, 90, tile));
    QVERIFY(after.front().clip != before.front().clip);
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());
    const auto calls = fixture.Gate().Calls();
    QCOMPARE(calls.back().scale, 2.11f);
    QCOMPARE(calls.back().clip, display.GetTilePageRect(1, 2.11f, 90, tile));
}

void RenderPageQueueTest::queuedRequestOfAChangedPageTakesItsNewShape_data()
{
    QTest::addColumn<bool>("wholeDocument");
    QTest::newRow("the page marked") << false;
    QTest::newRow("every page marked") << true;
}

// A page turned (or undone back) while its render waits in the queue: the render must draw the page's
// new shape, not the area it had when it was asked, or the view and the thumbnails show a sheet
// of the old shape as current.
void RenderPageQueueTest::queuedRequestOfAChangedPageTakesItsNewShape()
{
    QFETCH(bool, wholeDocument);
    RenderFixture fixture(Pages(2));
    DisplayModule& display = fixture.Display();
    RenderGate::Opener opener(fixture.Gate());
    fixture.Gate().Close();
    fixture.Render().AddRequest(2, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);
    const QRectF upright = display.GetTilePageRect(1, 1.0f, 0, TileKey());
    fixture.SetPageSize(0, QSizeF(800, 600));
    const QRectF turned = display.GetTilePageRect(1, 1.0f, 0, TileKey());
    QVERIFY(turned.width() > turned.height() && upright.width() < upright.height());
    if (wholeDocument)
        fixture.Render().MarkAllStale();
    else
        fixture.Render().MarkPageStale(1);
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());
    QCOMPARE(fixture.Gate().Calls().back().pageNo, 1);
    QCOMPARE(fixture.Gate().Calls().back().clip, turned);
    bool stale = true;
    const QImage image = fixture.Render().GetTileImage(1, 1.0f, 0, TileKey(), &stale);
    QVERIFY(!stale);
    QVERIFY(image.width() > image.height());
}

void RenderPageQueueTest::queueDropsOldestWhenFull()
{
    RenderFixture fixture(Pages(20));
    fixture.Gate().Close();
    fixture.Render().AddRequest(20, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    QVector<QPair<int, TileKey>> keys;
    for (int p = 1; p <= 10 && keys.size() < 129; ++p)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                keys.append({p, TileKey{2, row, column}});
    keys.resize(129);
    for (int i = 0; i < 128; ++i) {
        QVERIFY(!fixture.Render().IsQueueFull());
        fixture.Render().AddRequest(keys[i].first, 1.0f, 0, keys[i].second, false);
    }
    QVERIFY(fixture.Render().IsQueueFull());
    QVERIFY(fixture.Render().GetRequestAge(keys[0].first, keys[0].second) >= 0);
    fixture.Render().AddRequest(keys[128].first, 1.0f, 0, keys[128].second, false);
    QCOMPARE(int(fixture.Render().GetQueuedRequests().size()), 128);
    QCOMPARE(fixture.Render().GetRequestAge(keys[0].first, keys[0].second), -1);
    QVERIFY(fixture.Render().GetRequestAge(keys[1].first, keys[1].second) >= 0);
    QVERIFY(fixture.Render().GetRequestAge(keys[128].first, keys[128].second) >= 0);
}

void RenderPageQueueTest::pruneDropsOtherLevelsAndFarTiles()
{
    RenderFixture fixture(LargePage());
    fixture.Gate().Close();
    fixture.Render().AddRequest(2, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    const float scale = fixture.Display().GetScale();
    fixture.Render().AddRequest(1, scale, 0, TileKey{1, 1, 0}, false); // another level
    fixture.Render().AddRequest(1, scale, 0, TileKey{2, 3, 1}, false); // same level, visible
    fixture.Render().AddRequest(2, scale, 0, TileKey{1, 0, 0}, false); // another page
    // A visible tile keeps its level's requests and drops the page's other levels.
    fixture.Render().AddRequest(1, scale, 0, TileKey{2, 3, 0}, true);
    auto queue = fixture.Render().GetQueuedRequests();
    QCOMPARE(int(queue.size()), 3);
    QCOMPARE(queue[0].tile, (TileKey{2, 3, 1}));
    QCOMPARE(queue[1].pageNo, 2);
    QCOMPARE(queue[2].tile, (TileKey{2, 3, 0}));

    // A far tile (the bottom row, out of sight) drops the page's requests at its level too.
    fixture.Render().AddRequest(1, scale, 0, TileKey{2, 0, 0}, true);
    queue = fixture.Render().GetQueuedRequests();
    QCOMPARE(int(queue.size()), 2);
    QCOMPARE(queue[0].pageNo, 2);
    QCOMPARE(queue[1].tile, (TileKey{2, 0, 0}));
}

void RenderPageQueueTest::requestPageQueuesPreviewOfLargePages()
{
    RenderFixture fixture(LargePage());
    DisplayModule& display = fixture.Display();
    QCOMPARE(display.GetPageTileLevel(1), 2);
    fixture.Gate().Close();
    fixture.Render().AddRequest(2, 0.5f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));

    QCOMPARE(fixture.Render().RequestPage(1), 2);
    auto queue = fixture.Render().GetQueuedRequests();
    QCOMPARE(int(queue.size()), 1);
    QCOMPARE(queue[0].scale, 1.0f);
    QCOMPARE(queue[0].tile, TileKey());
    // A small page is requested whole at the view's scale.
    QCOMPARE(fixture.Render().RequestPage(2), 0);
    queue = fixture.Render().GetQueuedRequests();
    QCOMPARE(queue.back().pageNo, 2);
    QCOMPARE(queue.back().scale, display.GetScale());
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());

    // With a whole-page image of the large page cached, nothing more is queued for it.
    fixture.Gate().Close();
    fixture.Render().AddRequest(2, 0.25f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(4));
    QCOMPARE(fixture.Render().RequestPage(1), 2);
    QVERIFY(fixture.Render().GetQueuedRequests().empty());
}

void RenderPageQueueTest::renderedPageIsNotRequestedAgain()
{
    RenderFixture fixture(Pages(3));
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey()));
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.WaitForIdle());
    QCOMPARE(int(fixture.Gate().Calls().size()), 1);
}

void RenderPageQueueTest::failedRenderStoresNothing()
{
    RenderFixture fixture(Pages(3));
    fixture.Gate().FailPage(2);
    fixture.Render().AddRequest(2, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    QVERIFY(fixture.WaitForIdle());
    QCOMPARE(fixture.Render().GetCachedImageCount(), 0);
    QCOMPARE(fixture.Render().GetRequestAge(2, TileKey()), -1); // the view will ask again
    fixture.Render().AddRequest(2, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(2));
}

void RenderPageQueueTest::lookupsDoNotWaitForARender()
{
    RenderFixture fixture(Pages(3));
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey()));
    fixture.Gate().Close();
    fixture.Render().AddRequest(2, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(2));
    // The worker is inside a render: painting, queueing and stale marking go on.
    bool stale = true;
    QVERIFY(!fixture.Render().GetTileImage(1, 1.0f, 0, TileKey(), &stale).isNull());
    QVERIFY(!stale);
    fixture.Render().MarkAllStale();
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), true);
    QCOMPARE(int(fixture.Render().GetQueuedRequests().size()), 1);
    QVERIFY(fixture.Render().GetQueuedRequests().front().refresh);
    QVERIFY(fixture.Render().IsBusy());
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());
}

void RenderPageQueueTest::closingWaitsForTheRender()
{
    RenderFixture fixture(Pages(2));
    fixture.Gate().Close();
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        fixture.Render().CloseDocument();
        closed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Checked once the thread is joined: a failed check must not leave it running.
    const bool closedEarly = closed;
    fixture.Gate().Open();
    closer.join();
    QVERIFY(!closedEarly);
    QVERIFY(closed);
    QVERIFY(!fixture.Render().GetDocument());
}

void RenderPageQueueTest::destroyingEndsAfterTheRenderInProgress()
{
    RenderFixture fixture(Pages(10));
    fixture.Gate().Close();
    fixture.Render().AddRequest(1, 1.0f, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(1));
    for (int p = 2; p <= 10; ++p)
        fixture.Render().AddRequest(p, 1.0f, 0, TileKey(), false);
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        fixture.Gate().Open();
    });
    QElapsedTimer timer;
    timer.start();
    fixture.DestroyRender();
    opener.join();
    QCOMPARE(int(fixture.Gate().Calls().size()), 1);
    QVERIFY(timer.elapsed() < 2000);
}

// A document core going away while renders wait: its renderer's worker ends after the render in
// progress, before the display module it reads is destroyed, and renders nothing of what waited.
void RenderPageQueueTest::coreStopsTheWorkerBeforeItsModulesGo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages.pdf"));
    QVERIFY(WriteTestPdf(path, 6, QSizeF(300, 300)));
    auto core = std::make_unique<CPdfCore>();
    QCOMPARE(core->Open(path, QString()), 0);
    DisplayModule* display = core->GetDisplayModule();
    display->SetViewportMetrics(QSize(800, 600), 1.0f, 96.0f);
    display->SetupView(nullptr, nullptr, nullptr, QVariantMap());
    // The core's worker keeps the gate until the core goes, which a failed check leaves to the end
    // of this function: the gate is shared with it, and opened whatever happens.
    auto gate = std::make_shared<RenderGate>();
    CPageRender* render = core->GetPageRender();
    render->SetRenderFunction(RenderGate::Function(gate));
    const RenderGate::Opener openAtEnd(*gate);
    gate->Close();
    render->AddRequest(1, 1.0f, 0, TileKey(), false);
    QVERIFY(gate->WaitForCalls(1));
    for (int page = 2; page <= 6; ++page)
        render->AddRequest(page, 1.0f, 0, TileKey(), false);
    // The render in progress is let go once the worker has been told to stop.
    std::atomic<bool> stopSeen{false};
    std::thread opener([&] {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && !stopSeen) {
            for (const PageRenderRequest& request : render->GetQueuedRequests())
                stopSeen = stopSeen || request.stop;
            std::this_thread::yield();
        }
        gate->Open();
    });
    core.reset();
    opener.join();
    QVERIFY(stopSeen);
    QCOMPARE(int(gate->Calls().size()), 1);
}

KVTEST_MAIN(RenderPageQueueTest)
#include "render_pagequeue.moc"
