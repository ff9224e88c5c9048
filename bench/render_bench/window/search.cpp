// --search WORD: searches the whole document for WORD through the search module of a document core,
// as the find bar does: first with no page text extracted (the module asks the text renderer for
// every page, then scans), then again with every page text cached. Prints the time to the published
// hits of each, and times MuPDF's own command-line text extraction (mutool draw -F txt) of the same
// file for comparison. Usage: render_bench FILE --search WORD.

#include "benchmode.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "searchmodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const double kTimeoutMs = 600000;

struct SearchFigures
{
    double ms = -1; // StartSearch to the published hits; -1 on a time-out
    int hits = 0;
};

// Runs one search and turns the event loop until it is published.
SearchFigures TimeSearch(CPdfCore& core, const QString& word)
{
    SearchModule* search = core.GetSearchModule();
    SearchFigures figures;
    bool done = false;
    const QMetaObject::Connection connection =
        QObject::connect(search, &SearchModule::SignalSearchFinished, search, [&](int count, int) {
            figures.hits = count;
            done = true;
        });
    const double start = BenchNowMs();
    search->StartSearch(word);
    while (!done && BenchNowMs() - start < kTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!done)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (done)
        figures.ms = BenchNowMs() - start;
    QObject::disconnect(connection);
    return figures;
}

double MutoolTextMs(const QString& file)
{
    const QString mutool = QStandardPaths::findExecutable(QStringLiteral("mutool"));
    if (mutool.isEmpty())
        return -1;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(mutool, {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                           QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("/dev/null"), file});
    if (!process.waitForFinished(int(kTimeoutMs)) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

int RunSearch(const BenchOptions& options)
{
    // The word may come before or after the file on the command line.
    QString file = options.file;
    QString word = options.modeArgs.value(0);
    if (!QFile::exists(file) && QFile::exists(word))
        std::swap(file, word);
    if (word.isEmpty()) {
        std::fprintf(stderr, "search: usage render_bench FILE --search WORD\n");
        return 64;
    }
    const double openStart = BenchNowMs();
    CPdfCore core;
    if (core.Open(file, QString()) != 0) {
        std::fprintf(stderr, "search: cannot open %s\n", qPrintable(file));
        return 1;
    }
    DisplayModule* display = core.GetDisplayModule();
    display->SetViewportMetrics(QSize(1280, 800), 1.0f, 96.0f);
    display->SetupView(nullptr, nullptr, nullptr, {{QStringLiteral("zoom"), 100}});
    const double openMs = BenchNowMs() - openStart;
    std::printf("search: %s, %d pages, word \"%s\"\n", qPrintable(file), display->GetPageCount(),
                qPrintable(word));

    const SearchFigures cold = TimeSearch(core, word);
    core.GetSearchModule()->StopSearch();
    const SearchFigures warm = TimeSearch(core, word);
    if (cold.ms < 0 || warm.ms < 0) {
        std::fprintf(stderr, "search: timed out\n");
        return 2;
    }
    std::printf("  open and layout %.1f ms\n", openMs);
    std::printf("  text not extracted: %d hits in %.1f ms (extraction and scan)\n", cold.hits, cold.ms);
    std::printf("  text cached: %d hits in %.1f ms (the first hit is published with all others)\n", warm.hits,
                warm.ms);
    std::printf("  open + cold search %.1f ms, peak memory %.1f MB\n", openMs + cold.ms, BenchPeakMemoryMb());
    const double mutool = MutoolTextMs(file);
    if (mutool < 0)
        std::printf("  mutool draw -F txt: not available\n");
    else
        std::printf("  mutool draw -F txt: %.1f ms; ours (open + cold search) / mutool = %.2f\n", mutool,
                    (openMs + cold.ms) / mutool);
    return 0;
}

} // namespace

static BenchModeRegistrar searchMode("--search", "search the document for a word through the search module",
                                     RunSearch);
