// --text: extracts the text of every page through the text renderer, as the search module does before
// it searches (every page requested at once, shared out among the workers the renderer chooses),
// reads every line back through the renderer's queries, and prints pages per second; then the same
// with one worker. Then times MuPDF's own command-line extraction (mutool draw -F txt) of the same
// pages in the same run and prints the ratios.

#include "benchmode.h"

#include "ctextrender.h"
#include "pdfdocument.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {

const int kTimeoutMs = 600000;

struct TextFigures
{
    int pages = 0;
    double openMs = 0;
    double extractMs = 0;
    double readMs = 0;
    long characters = 0;
    bool ok = false;
};

// workers: 0 lets the renderer choose, 1 keeps every page on its one worker.
TextFigures ExtractAll(const BenchOptions& options, int workers)
{
    TextFigures f;
    const double start = BenchNowMs();
    PdfDocument document(true);
    if (document.LoadFile(options.file.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "text: cannot open %s\n", qPrintable(options.file));
        return f;
    }
    f.openMs = BenchNowMs() - start;
    f.pages = document.GetPageCount();

    CTextRender render;
    render.SetBulkWorkers(workers);
    // Counted on the worker, so that the clock stops with the last page and not with a turn of an
    // event loop.
    std::mutex mutex;
    std::condition_variable changed;
    int cached = 0;
    QObject::connect(
        &render, &CTextRender::SignalPageRenderFinished, &render,
        [&](int, int count) {
            std::lock_guard<std::mutex> lock(mutex);
            cached = count;
            changed.notify_all();
        },
        Qt::DirectConnection);
    const double extractStart = BenchNowMs();
    render.SetDocument(&document);
    render.RequestAllPages();
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, std::chrono::milliseconds(kTimeoutMs), [&] { return cached >= f.pages; }))
            return f;
    }
    f.extractMs = BenchNowMs() - extractStart;

    const double readStart = BenchNowMs();
    for (int p = 1; p <= f.pages; ++p) {
        const int lines = render.GetLineCount(p);
        for (int l = 0; l < lines; ++l)
            f.characters += render.GetLineText(p, l).size();
    }
    f.readMs = BenchNowMs() - readStart;
    render.ReleaseDocument();
    render.Clear();
    f.ok = true;
    return f;
}

// Milliseconds of extracting every page straight through the document on this thread, without the
// renderer's worker and cache (the texts are dropped at once); -1 when the file does not open.
double DirectEngineMs(const QString& file)
{
    PdfDocument document(true);
    if (document.LoadFile(file.toUtf8().constData(), "") != 0)
        return -1;
    const double start = BenchNowMs();
    for (int i = 0; i < document.GetPageCount(); ++i)
        document.CreatePageText(i);
    return BenchNowMs() - start;
}

// Milliseconds of "mutool draw -F txt -o /dev/null FILE"; -1 when mutool is missing or fails.
double MutoolMs(const QString& file)
{
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mutool.isEmpty())
        return -1;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(mutool, {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                           QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("/dev/null"), file});
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

int RunText(const BenchOptions& options)
{
    const TextFigures f = ExtractAll(options, 0);
    if (!f.ok)
        return 1;
    const double total = f.openMs + f.extractMs + f.readMs;
    std::printf("text: %s, %d pages\n", qPrintable(options.file), f.pages);
    std::printf("  open %.1f ms, extraction %.1f ms = %.1f pages/s, reading %ld characters back %.1f ms\n",
                f.openMs, f.extractMs, f.pages / (f.extractMs / 1000.0), f.characters, f.readMs);
    std::printf("  total %.1f ms, peak memory %.1f MB\n", total, BenchPeakMemoryMb());
    const TextFigures one = ExtractAll(options, 1);
    const double oneTotal = one.openMs + one.extractMs + one.readMs;
    std::printf("  one worker: extraction %.1f ms, total %.1f ms\n", one.extractMs, oneTotal);
    const double direct = DirectEngineMs(options.file);
    std::printf("  engine alone on this thread, texts dropped: %.1f ms = %.1f pages/s\n", direct,
                f.pages / (direct / 1000.0));
    const double mutool = MutoolMs(options.file);
    if (mutool < 0) {
        std::printf("  mutool draw -F txt: not available\n");
        return 0;
    }
    std::printf("  mutool draw -F txt: %.1f ms = %.1f pages/s; ours / mutool = %.2f (one worker %.2f)\n",
                mutool, f.pages / (mutool / 1000.0), total / mutool, oneTotal / mutool);
    return 0;
}

} // namespace

static BenchModeRegistrar textMode("--text", "extract every page's text through the text renderer", RunText);
