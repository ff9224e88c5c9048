// view_bench FILE [--zoom PERCENT]: drives a real document view offscreen.
//  - open: time from opening the file to the first paint that shows page 1 from a rendered image, and
//    to the first fully sharp viewport (every visible tile of the current scale cached, none stale);
//  - scroll: steps the vertical scroll bar through the whole document at the zoom (100 % by default),
//    repainting after each step and letting finished renders in, and reports paint events per second
//    and how many frames showed every visible page from an image of the current scale.
// Run it with QT_QPA_PLATFORM=offscreen (or under xvfb-run). Figures go to stdout.
#include "cpagerender.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>

#include <cstdio>

namespace {

// Counts the viewport's paint events.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Every tile of every visible page at the current scale is cached and fresh.
bool IsSharp(CPdfCore* core, bool* firstPageShown)
{
    DisplayModule* display = core->GetDisplayModule();
    CPageRender* render = core->GetPageRender();
    const float scale = display->GetScale();
    const int rotation = display->GetRotation();
    bool sharp = true;
    for (int page = 1; page <= display->GetPageCount(); ++page) {
        if (!display->IsPageVisible(page))
            continue;
        float previewScale = 0;
        if (firstPageShown && page == 1 &&
            !render->GetPreviewImage(1, &previewScale, rotation, TileKey()).isNull())
            *firstPageShown = true;
        const int level = display->GetPageTileLevel(page);
        const QRect viewport(0, 0, display->GetViewportWidth(), display->GetViewportHeight());
        for (int row = 0; row < (1 << level); ++row) {
            for (int column = 0; column < (1 << level); ++column) {
                const TileKey key{level, row, column};
                const QRect tile = display->GetTileViewportRect(page, scale, rotation, key);
                if (tile.isEmpty() || !tile.intersects(viewport))
                    continue;
                bool stale = false;
                if (render->GetTileImage(page, scale, rotation, key, &stale).isNull() || stale)
                    sharp = false;
            }
        }
    }
    return sharp;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: view_bench FILE [--zoom PERCENT]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    float zoom = 100;
    for (int i = 2; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--zoom")
            zoom = QByteArray(argv[i + 1]).toFloat();
    }

    QElapsedTimer clock;
    clock.start();
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(file, QString()) != 0) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const double opened = clock.nsecsElapsed() / 1e6;
    CPdfWidget view;
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    view.resize(1000, 800);
    view.show();
    view.SetupPdf(std::move(core),
                  QVariantMap{{QStringLiteral("zoom"), zoom}, {QStringLiteral("displayMode"), 1}});
    CPdfCore* pdf = view.GetPdfCore();
    double firstPage = -1, sharp = -1;
    while (clock.elapsed() < 20000) {
        app.processEvents(QEventLoop::AllEvents, 5);
        bool shown = false;
        const bool isSharp = IsSharp(pdf, &shown);
        if (shown && firstPage < 0) {
            view.viewport()->repaint();
            firstPage = clock.nsecsElapsed() / 1e6;
        }
        if (isSharp) {
            view.viewport()->repaint();
            sharp = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    std::printf("pages %d, zoom %.0f%%, viewport %dx%d\n", pdf->GetDisplayModule()->GetPageCount(),
                view.GetZoomPercent(), view.viewport()->width(), view.viewport()->height());
    std::printf("open: document opened %.1f ms, first page shown %.1f ms, first sharp viewport %.1f ms\n",
                opened, firstPage, sharp);

    // Scroll through the whole document a viewport third at a time.
    QScrollBar* bar = view.verticalScrollBar();
    const int step = std::max(1, view.viewport()->height() / 3);
    counter.paints = 0;
    int frames = 0, sharpFrames = 0;
    QElapsedTimer scroll;
    scroll.start();
    for (int value = 0; value <= bar->maximum(); value += step) {
        bar->setValue(value);
        view.viewport()->repaint();
        app.processEvents();
        ++frames;
        if (IsSharp(pdf, nullptr))
            ++sharpFrames;
    }
    const double seconds = scroll.nsecsElapsed() / 1e9;
    std::printf("scroll: %d steps of %d px in %.2f s: %.1f paint events per second, %d of %d frames sharp\n",
                frames, step, seconds, counter.paints / seconds, sharpFrames, frames);
    return 0;
}
