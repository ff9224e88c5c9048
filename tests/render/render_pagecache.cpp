// The page renderer's image cache: lookups, stale images and their refresh, eviction, superseded
// images, and the rotation of the page image. The engine is replaced by a recording render function.

#include "kvtest.h"
#include "renderfixture.h"

#include <QSignalSpy>

// Each test builds its own fixture, so no cached image or call count carries over. TileKey holds
// level, row and column, and a default one stands for the whole page. Renders are told apart by
// colour: call n of the fake engine gives RenderGate::ColourOf(n), so one pixel shows which render
// is cached.
class RenderPageCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void tileLookupNeedsExactScale();
    void staleImageIsRefreshedInPlace();
    void markPageStaleTouchesOnlyThatPage();
    void evictionPrefersPagesAwayFromView();
    void evictionTakesOldestWhenAllAreNear();
    void newLevelDropsOtherLevels();
    void wholePageDropsTiles();
    void lateRenderKeepsTheViewsImage();
    void pageImageIsUprightAndFresh();
    void rerenderUsesCachedScaleAndRotation();
    // Qt Test finds a test's rows by the _data name, so both tests forward to one table and run
    // the same two cases.
    void changedPageIsRenderedAgain_data() { RenderUnderWay_data(); }
    void changedPageIsRenderedAgain();
    void imageOfChangedPageIsStoredStale_data() { RenderUnderWay_data(); }
    void imageOfChangedPageIsStoredStale();
    void layoutRunsWhileWorkerEvicts();

private:
    static void RenderUnderWay_data();
    static int ChangePageWhileRendering(RenderFixture& fixture, bool refresh);
    static QVector<QSizeF> Pages(int count) { return QVector<QSizeF>(count, QSizeF(600, 800)); }
    static QColor Pixel(const QImage& image) { return image.pixelColor(0, 0); }
};

// One image is stored, and each tile lookup that must miss changes one part of its key: scale,
// rotation or page.
void RenderPageCacheTest::tileLookupNeedsExactScale()
{
    RenderFixture fixture(Pages(2));
    QVERIFY(fixture.RenderNow(1, 0.75f, 90, TileKey()));
    CPageRender& render = fixture.Render();
    QVERIFY(render.GetTileImage(1, 0.8f, 90, TileKey(), nullptr).isNull());
    QVERIFY(render.GetTileImage(1, 0.75f, 0, TileKey(), nullptr).isNull());
    QVERIFY(render.GetTileImage(2, 0.75f, 90, TileKey(), nullptr).isNull());
    bool stale = true;
    QVERIFY(!render.GetTileImage(1, 0.75f, 90, TileKey(), &stale).isNull());
    QVERIFY(!stale);

    float scale = 0;
    // A preview may have any scale, so the call reports the one it found; rotation and tile must
    // still match.
    const QImage preview = render.GetPreviewImage(1, &scale, 90, TileKey());
    QVERIFY(!preview.isNull());
    QCOMPARE(scale, 0.75f);
    QVERIFY(render.GetPreviewImage(1, &scale, 0, TileKey()).isNull());
    QVERIFY(render.GetPreviewImage(1, &scale, 90, TileKey{1, 0, 0}).isNull());
}

void RenderPageCacheTest::staleImageIsRefreshedInPlace()
{
    RenderFixture fixture(Pages(3));
    CPageRender& render = fixture.Render();
    QVERIFY(fixture.RenderNow(2, 1.0f, 0, TileKey()));
    QVERIFY(fixture.RenderNow(3, 1.0f, 0, TileKey()));
    const QColor before = Pixel(render.GetTileImage(2, 1.0f, 0, TileKey(), nullptr));

    QList<int> updated;
    QObject receiver; // lives on the GUI thread, so the worker's signal arrives queued
    connect(&fixture.Display(), &DisplayModule::SignalPageContentUpdated, &receiver,
            [&](int pageNo) { updated << pageNo; });
    render.MarkPageStale(2);
    bool stale = false;
    QVERIFY(!render.GetTileImage(2, 1.0f, 0, TileKey(), &stale).isNull()); // still drawable
    QVERIFY(stale);
    render.AddRequest(2, 1.0f, 0, TileKey(), true);
    // Two renders filled the cache, so the refresh is the third. This returns once it has started;
    // the queued signal awaited next tells that the new image is in place.
    QVERIFY(fixture.Gate().WaitForCalls(3));
    QTRY_COMPARE_WITH_TIMEOUT(updated, QList<int>{2}, 3000);

    const QImage after = render.GetTileImage(2, 1.0f, 0, TileKey(), &stale);
    QVERIFY(!stale);
    QVERIFY(Pixel(after) != before);
    QCOMPARE(Pixel(after).rgb(), RenderGate::ColourOf(3).rgb());
    QCOMPARE(render.GetCachedImageCount(), 2);
}

void RenderPageCacheTest::markPageStaleTouchesOnlyThatPage()
{
    RenderFixture fixture(Pages(3));
    CPageRender& render = fixture.Render();
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey()));
    QVERIFY(fixture.RenderNow(2, 1.0f, 0, TileKey()));
    render.MarkPageStale(1);
    bool stale = false;
    render.GetTileImage(1, 1.0f, 0, TileKey(), &stale);
    QVERIFY(stale);
    render.GetTileImage(2, 1.0f, 0, TileKey(), &stale);
    QVERIFY(!stale);
    render.MarkAllStale();
    render.GetTileImage(2, 1.0f, 0, TileKey(), &stale);
    QVERIFY(stale);
    render.ClearCache();
    QCOMPARE(render.GetCachedImageCount(), 0);
}

// Page 1 is in view; pages 1 and 2 count as near it, page 40 does not.
void RenderPageCacheTest::evictionPrefersPagesAwayFromView()
{
    RenderFixture fixture(Pages(50));
    QVERIFY(fixture.Display().IsPageNearVisible(2));
    QVERIFY(!fixture.Display().IsPageNearVisible(40));
    CPageRender& render = fixture.Render();
    // Stored first, this tile is the oldest image, which age alone would evict.
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey{3, 0, 0}));
    QVERIFY(fixture.RenderNow(40, 1.0f, 0, TileKey()));
    // Adds 62 tiles, {3,0,1} to {3,7,6}; with the first tile and page 40 the cache holds its limit
    // of 64.
    for (int i = 1; i < 63; ++i)
        QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey{3, i / 8, i % 8}));
    QCOMPARE(render.GetCachedImageCount(), 64);

    // The 65th image forces an eviction. Page 40 goes although it is newer than tile {3,0,0},
    // because distance from the view counts before age.
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey{3, 7, 7}));
    QCOMPARE(render.GetCachedImageCount(), 64);
    QVERIFY(render.GetTileImage(40, 1.0f, 0, TileKey(), nullptr).isNull());
    QVERIFY(!render.GetTileImage(1, 1.0f, 0, TileKey{3, 0, 0}, nullptr).isNull());
}

void RenderPageCacheTest::evictionTakesOldestWhenAllAreNear()
{
    RenderFixture fixture(Pages(50));
    CPageRender& render = fixture.Render();
    // Row i / 8 and column i % 8 run from {3,0,0} for 0 to {3,7,7} for 63, so the images age in
    // that order.
    for (int i = 0; i < 64; ++i)
        QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey{3, i / 8, i % 8}));
    QCOMPARE(render.GetCachedImageCount(), 64);
    // Page 2 is near the view as well, so age decides and {3,0,0}, the oldest, is dropped.
    QVERIFY(fixture.RenderNow(2, 1.0f, 0, TileKey()));
    QCOMPARE(render.GetCachedImageCount(), 64);
    QVERIFY(render.GetTileImage(1, 1.0f, 0, TileKey{3, 0, 0}, nullptr).isNull());
    QVERIFY(!render.GetTileImage(1, 1.0f, 0, TileKey{3, 0, 1}, nullptr).isNull());
}

void RenderPageCacheTest::newLevelDropsOtherLevels()
{
    RenderFixture fixture(Pages(2));
    CPageRender& render = fixture.Render();
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey()));
    QVERIFY(fixture.RenderNow(1, 2.0f, 0, TileKey{1, 0, 0}));
    QVERIFY(fixture.RenderNow(1, 2.0f, 0, TileKey{1, 1, 1}));
    QVERIFY(fixture.RenderNow(2, 2.0f, 0, TileKey{1, 0, 0}));
    // The first level-2 tile of page 1 drops that page's two level-1 tiles. Its whole-page image
    // and page 2's tile stay.
    QVERIFY(fixture.RenderNow(1, 4.0f, 0, TileKey{2, 0, 0}));
    QVERIFY(render.GetTileImage(1, 2.0f, 0, TileKey{1, 0, 0}, nullptr).isNull());
    QVERIFY(render.GetTileImage(1, 2.0f, 0, TileKey{1, 1, 1}, nullptr).isNull());
    QVERIFY(!render.GetTileImage(1, 1.0f, 0, TileKey(), nullptr).isNull());
    QVERIFY(!render.GetTileImage(2, 2.0f, 0, TileKey{1, 0, 0}, nullptr).isNull());
    // The same tile at another zoom is superseded too.
    QVERIFY(fixture.RenderNow(1, 5.0f, 0, TileKey{2, 0, 0}));
    QVERIFY(render.GetTileImage(1, 4.0f, 0, TileKey{2, 0, 0}, nullptr).isNull());
    QCOMPARE(render.GetCachedImageCount(), 3);
}

void RenderPageCacheTest::wholePageDropsTiles()
{
    RenderFixture fixture(Pages(2));
    CPageRender& render = fixture.Render();
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey()));
    QVERIFY(fixture.RenderNow(1, 3.0f, 0, TileKey{1, 0, 0}));
    // A new whole-page image replaces both the older whole image at 1.0 and the tile at 3.0.
    QVERIFY(fixture.RenderNow(1, 0.5f, 0, TileKey()));
    QCOMPARE(render.GetCachedImageCount(), 1);
    QVERIFY(!render.GetTileImage(1, 0.5f, 0, TileKey(), nullptr).isNull());
    QVERIFY(!render.HasWholePageImage(2));
    QVERIFY(render.HasWholePageImage(1));
}

// The view went to another scale and back (a window moved to another screen and back) while the render
// for the other scale was under way: its late image must not push out the one the view paints.
void RenderPageCacheTest::lateRenderKeepsTheViewsImage()
{
    RenderFixture fixture(Pages(2));
    CPageRender& render = fixture.Render();
    const float scale = fixture.Display().GetScale();
    QVERIFY(fixture.RenderNow(1, scale, 0, TileKey()));
    render.AddRequest(1, scale / 2, 0, TileKey(), false);
    QVERIFY(fixture.Gate().WaitForCalls(2));
    // Once the worker is idle the late image has been either stored or discarded, so the lookups
    // see the final cache.
    QVERIFY(fixture.WaitForIdle());
    bool stale = true;
    QVERIFY(!render.GetTileImage(1, scale, 0, TileKey(), &stale).isNull());
    QVERIFY(!stale);
    QVERIFY(render.GetTileImage(1, scale / 2, 0, TileKey(), nullptr).isNull());
    // A page the view has no image of at its scale keeps what came.
    QVERIFY(fixture.RenderNow(2, scale / 2, 0, TileKey()));
    // Neither scale is the view's, so normal replacement applies and the quarter-scale image
    // pushes out the half-scale one.
    QVERIFY(fixture.RenderNow(2, scale / 4, 0, TileKey()));
    QVERIFY(render.GetTileImage(2, scale / 2, 0, TileKey(), nullptr).isNull());
}

void RenderPageCacheTest::pageImageIsUprightAndFresh()
{
    RenderFixture fixture(Pages(3));
    CPageRender& render = fixture.Render();
    QVERIFY(fixture.RenderNow(1, 1.0f, 0, TileKey{1, 0, 0}));
    QVERIFY(render.GetPageImage(1).isNull()); // tiles only
    QVERIFY(fixture.RenderNow(2, 0.5f, 90, TileKey()));
    const QImage turned = render.GetTileImage(2, 0.5f, 90, TileKey(), nullptr);
    const QImage upright = render.GetPageImage(2);
    // The page image is turned back by the cached 90 degrees, so its width and height are those of
    // the turned image swapped.
    QCOMPARE(upright.size(), turned.size().transposed());
    render.MarkPageStale(2);
    QVERIFY(render.GetPageImage(2).isNull()); // only a stale whole-page image
    QVERIFY(render.GetPageImage(4).isNull());
}

void RenderPageCacheTest::rerenderUsesCachedScaleAndRotation()
{
    RenderFixture fixture(Pages(3));
    CPageRender& render = fixture.Render();
    render.RerenderPage(3); // nothing cached: half scale, upright
    QVERIFY(fixture.Gate().WaitForCalls(1));
    QVERIFY(fixture.WaitForIdle());
    QCOMPARE(fixture.Gate().Calls().back().scale, 0.5f);
    QCOMPARE(fixture.Gate().Calls().back().rotation, 0);

    // This is the second call and the rerender the third. RerenderPage is given only a page
    // number, so 1.25 and 180 have to come from the cached image, stale as it is.
    QVERIFY(fixture.RenderNow(1, 1.25f, 180, TileKey()));
    render.MarkPageStale(1);
    render.RerenderPage(1);
    QVERIFY(fixture.Gate().WaitForCalls(3));
    QVERIFY(fixture.WaitForIdle());
    QCOMPARE(fixture.Gate().Calls().back().pageNo, 1);
    QCOMPARE(fixture.Gate().Calls().back().scale, 1.25f);
    QCOMPARE(fixture.Gate().Calls().back().rotation, 180);
    bool stale = true;
    QVERIFY(!render.GetTileImage(1, 1.25f, 180, TileKey(), &stale).isNull());
    QVERIFY(!stale);
}

void RenderPageCacheTest::RenderUnderWay_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::newRow("new image") << false;
    QTest::newRow("refresh of a stale image") << true;
}

// Holds the worker inside a render of page 1 at 100%, a first render or the refresh of a stale image,
// and marks the page changed meanwhile. Answers the number of renders started.
int RenderPageCacheTest::ChangePageWhileRendering(RenderFixture& fixture, bool refresh)
{
    CPageRender& render = fixture.Render();
    // Counts the render to be held: the first one, or the second when a finished render has to
    // provide the stale image.
    int calls = 1;
    if (refresh) {
        if (!fixture.RenderNow(1, 1.0f, 0, TileKey()))
            return 0;
        // Without this the request below would be dropped, since a fresh image of the same scale
        // and tile is already cached.
        render.MarkPageStale(1);
        calls = 2;
    }
    // Closed only now, because the render above has to finish first. The gate is still closed on
    // return, and the caller opens it.
    fixture.Gate().Close();
    render.AddRequest(1, 1.0f, 0, TileKey(), false);
    // 0 tells the caller to fail: QVERIFY returns without a value, so it cannot be used in a
    // function that returns int.
    if (!fixture.Gate().WaitForCalls(calls))
        return 0;
    render.MarkPageStale(1);
    return calls;
}

// The render under way began before the change, so it is no answer to a request made after it.
void RenderPageCacheTest::changedPageIsRenderedAgain()
{
    QFETCH(bool, refresh);
    RenderFixture fixture(Pages(2));
    CPageRender& render = fixture.Render();
    const int calls = ChangePageWhileRendering(fixture, refresh);
    QVERIFY(calls > 0);
    render.AddRequest(1, 1.0f, 0, TileKey(), false);
    // An identical request is normally ignored while its render runs. Marking the page changed
    // lifts that, so this one waits in the queue.
    QCOMPARE(int(render.GetQueuedRequests().size()), 1);
    fixture.Gate().Open();
    QVERIFY(fixture.Gate().WaitForCalls(calls + 1));
    QVERIFY(fixture.WaitForIdle());

    bool stale = true;
    const QImage image = render.GetTileImage(1, 1.0f, 0, TileKey(), &stale);
    QVERIFY(!stale);
    // For a refresh, call 1 made the stale image, call 2 was held and call 3 must be the one
    // shown.
    QCOMPARE(Pixel(image).rgb(), RenderGate::ColourOf(calls + 1).rgb());
    QCOMPARE(render.GetCachedImageCount(), 1);
}

// Its image is still drawn meanwhile, but never passes for the page's current content.
void RenderPageCacheTest::imageOfChangedPageIsStoredStale()
{
    QFETCH(bool, refresh);
    RenderFixture fixture(Pages(2));
    CPageRender& render = fixture.Render();
    const int calls = ChangePageWhileRendering(fixture, refresh);
    QVERIFY(calls > 0);
    fixture.Gate().Open();
    QVERIFY(fixture.WaitForIdle());

    bool stale = false;
    const QImage image = render.GetTileImage(1, 1.0f, 0, TileKey(), &stale);
    // The held render's image is stored even so: for a refresh it is call 2's, newer than the
    // stale one from call 1.
    QCOMPARE(Pixel(image).rgb(), RenderGate::ColourOf(calls).rgb());
    QVERIFY(stale);
}

// The worker reads the page table and the visible shares while it evicts; the GUI thread lays out and
// rebuilds the table meanwhile. (Run under ThreadSanitizer this shows any unguarded access.)
void RenderPageCacheTest::layoutRunsWhileWorkerEvicts()
{
    RenderFixture fixture(Pages(40));
    CPageRender& render = fixture.Render();
    DisplayModule& display = fixture.Display();
    // Fills the cache to its limit with distinct keys: row 0 for pages 1 to 40, then row 1 for
    // pages 1 to 24. Further images then force evictions.
    for (int i = 0; i < 64; ++i)
        QVERIFY(fixture.RenderNow(1 + i % 40, 0.5f, 0, TileKey{3, i / 40, 0}));
    for (int round = 0; round < 3; ++round) {
        // Each round asks for a new row (2, 3, then 4), so none of its 40 tiles has been rendered
        // before.
        for (int p = 1; p <= 40; ++p)
            render.AddRequest(p, 0.5f, 0, TileKey{3, 2 + round, p % 8}, false);
        for (int step = 0; step < 40; ++step) {
            // Steps of 997 move the view far between layouts, and the remainder keeps the offset
            // below the document's height.
            display.ScrollTo(0, (step * 997) % display.GetDocumentSize().height());
            // Steps 0, 10, 20 and 30 rebuild the page table while the worker may be reading it.
            if (step % 10 == 0)
                display.ReloadPages();
        }
        QVERIFY(fixture.WaitForIdle(10000));
    }
    // After up to 120 more renders, evictions must have kept the count at exactly the limit.
    QCOMPARE(render.GetCachedImageCount(), 64);
}

KVTEST_MAIN(RenderPageCacheTest)
#include "render_pagecache.moc"
