// --tiles: drives the page renderer the way the view does. It opens the document in a document
// core, lays it out in a 1000 x 800 viewport at 96 DPI (continuous single pages), then pages down
// through the whole document; at each position it "paints" like the view (cached tile drawn, missing
// tile queued) until every visible tile is cached. Runs at 100% and at 200% (or at the percentages
// given after --tiles) and prints the time to the first visible tile after opening, visible tiles
// per second while scrolling, and the memory.

#include "benchmode.h"

#include "cpagerender.h"
#include "cpdfcore.h"
#include "displaymodule.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

const QSize kViewport(1000, 800);
const float kDpi = 96.0f;
const int kTileSide = 1080; // a common screen height, so the figures do not depend on the test screen
const int kFrameTimeoutMs = 20000;

// Kilobytes of a line of /proc/self/status ("VmHWM" peak, "VmRSS" current).
long StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One paint of the view: cached tiles are drawn, stale ones re-queued, missing ones queued (the
// preview would be drawn in their place). Answers the visible tiles that are not cached yet.
int PaintOnce(DisplayModule& display, CPageRender& render, int* visibleTiles)
{
    const float scale = display.GetScale();
    const int rotation = display.GetRotation();
    const QRect viewport(0, 0, display.GetViewportWidth(), display.GetViewportHeight());
    int missing = 0;
    *visibleTiles = 0;
    for (int p = std::max(1, display.GetFirstVisiblePage()); p <= display.GetPageCount(); ++p) {
        if (!display.IsPageVisible(p))
            break;
        const int level = display.GetPageTileLevel(p);
        const int cells = 1 << level;
        for (int row = cells - 1; row >= 0; --row) {
            for (int column = 0; column < cells; ++column) {
                const TileKey tile{level, row, column};
                if (!display.GetTileViewportRect(p, scale, rotation, tile).intersects(viewport))
                    continue;
                ++*visibleTiles;
                bool stale = false;
                if (!render.GetTileImage(p, scale, rotation, tile, &stale).isNull()) {
                    if (stale)
                        render.AddRequest(p, scale, rotation, tile, true);
                    continue;
                }
                ++missing;
                float previewScale = 0;
                render.GetPreviewImage(p, &previewScale, rotation, TileKey());
                if (render.GetRequestAge(p, tile) == -1 && !render.IsQueueFull())
                    render.AddRequest(p, scale, rotation, tile, true);
            }
        }
    }
    return missing;
}

struct RunFigures
{
    double openMs = 0;
    double layoutMs = 0;
    double firstTileMs = -1;
    double firstScreenMs = 0;
    double scrollSeconds = 0;
    long tilesRendered = 0;
    int positions = 0;
    int cachedImages = 0;
    bool timedOut = false;
    std::vector<long> rssKb; // every 500 positions: memory must not grow with the pages seen
};

// Paints until every visible tile is cached; counts the tiles that arrived meanwhile.
bool PaintUntilComplete(DisplayModule& display, CPageRender& render, long* arrived,
                        const std::function<void()>& onFirstTile = {})
{
    const double start = BenchNowMs();
    int visible = 0;
    const int initiallyMissing = PaintOnce(display, render, &visible);
    int missing = initiallyMissing;
    bool firstSeen = missing < visible;
    if (firstSeen && onFirstTile)
        onFirstTile();
    while (missing > 0) {
        if (BenchNowMs() - start > kFrameTimeoutMs)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        missing = PaintOnce(display, render, &visible);
        if (!firstSeen && missing < visible) {
            firstSeen = true;
            if (onFirstTile)
                onFirstTile();
        }
    }
    *arrived += initiallyMissing;
    return true;
}

RunFigures RunAtZoom(const QString& path, float zoom)
{
    RunFigures figures;
    const double start = BenchNowMs();
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(path, QString()) != 0) {
        std::fprintf(stderr, "tiles: cannot open %s\n", qPrintable(path));
        figures.timedOut = true;
        return figures;
    }
    figures.openMs = BenchNowMs() - start;
    DisplayModule& display = *core->GetDisplayModule();
    CPageRender& render = *core->GetPageRender();
    display.SetTileSide(kTileSide);
    display.SetViewportMetrics(kViewport, 1.0f, kDpi);
    display.SetupView(nullptr, nullptr, nullptr,
                      {{QStringLiteral("zoom"), zoom}, {QStringLiteral("displayMode"), 1}});
    figures.layoutMs = BenchNowMs() - start;
    long arrived = 0;
    if (!PaintUntilComplete(display, render, &arrived, [&] { figures.firstTileMs = BenchNowMs() - start; })) {
        figures.timedOut = true;
        return figures;
    }
    figures.firstScreenMs = BenchNowMs() - start;

    const double scrollStart = BenchNowMs();
    arrived = 0;
    for (;;) {
        // Past the end the position is clamped: the document is done when it stops moving.
        const int top = display.GetVisibleRect().top();
        display.ScrollTo(0, top + kViewport.height());
        if (display.GetVisibleRect().top() == top)
            break;
        if (++figures.positions % 500 == 0)
            figures.rssKb.push_back(StatusKb("VmRSS"));
        if (!PaintUntilComplete(display, render, &arrived)) {
            figures.timedOut = true;
            break;
        }
    }
    figures.scrollSeconds = (BenchNowMs() - scrollStart) / 1000.0;
    figures.tilesRendered = arrived;
    figures.cachedImages = render.GetCachedImageCount();
    return figures;
}

int RunTiles(const BenchOptions& options)
{
    std::printf("tiles: %s, viewport %dx%d at %.0f DPI, tile side %d\n", qPrintable(options.file),
                kViewport.width(), kViewport.height(), double(kDpi), kTileSide);
    int failures = 0;
    // Zoom percentages may follow the mode on the command line; by default 100 and 200.
    std::vector<float> zooms;
    for (const QString& arg : options.modeArgs) {
        bool ok = false;
        const float zoom = arg.toFloat(&ok);
        if (ok && zoom >= 5 && zoom <= 6400)
            zooms.push_back(zoom);
    }
    if (zooms.empty())
        zooms = {100.0f, 200.0f};
    for (float zoom : zooms) {
        const long rssBefore = StatusKb("VmRSS");
        const RunFigures f = RunAtZoom(options.file, zoom);
        failures += f.timedOut ? 1 : 0;
        std::printf(
            "  zoom %3.0f%%: open %.1f ms, laid out at %.1f ms, first visible tile at %.1f ms (%.1f ms after "
            "open), first screen complete at %.1f ms (%.1f ms after open)\n",
            double(zoom), f.openMs, f.layoutMs, f.firstTileMs, f.firstTileMs - f.openMs, f.firstScreenMs,
            f.firstScreenMs - f.openMs);
        std::printf("             %d positions, %ld visible tiles in %.2f s = %.1f tiles/s%s\n", f.positions,
                    f.tilesRendered, f.scrollSeconds,
                    f.scrollSeconds > 0 ? f.tilesRendered / f.scrollSeconds : 0.0,
                    f.timedOut ? " (TIMED OUT)" : "");
        std::printf("             cache %d images; RSS before %ld kB, at the end %ld kB; peak %.1f MB\n",
                    f.cachedImages, rssBefore, StatusKb("VmRSS"), BenchPeakMemoryMb());
        std::printf("             RSS every 500 positions (kB):");
        for (long kb : f.rssKb)
            std::printf(" %ld", kb);
        std::printf("\n");
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

static BenchModeRegistrar
    tilesMode("--tiles", "scroll through the document at 100% and 200% as the view does", RunTiles);
