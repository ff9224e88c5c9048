// render_bench FILE [--scale S] [--pages A-B] [--threads N] [--png DIR] [mode flags]
//
// Opens FILE through PdfDocument as the program's view does (lazily), renders the pages and prints the
// milliseconds per page and the peak memory. With N threads the first renders with the opened document and
// each other one with a reader of it (PdfDocument::OpenReader); every thread takes the next page. The threads
// start before the open and ready their first bitmap's memory meanwhile, as the view's renderer does. The
// render wall runs from the moment every thread has its document to the last page drawn; the wall,
// from before the open. With more than one thread it prints each thread's pages and render time per
// page, which shows how unevenly the machine's processors drew. It also prints what the process spent before
// main (loading its libraries and running their static constructors) and in all, so that a whole-process time
// can be split.
//
// The program links the document core and the engine only, as a program that just opens and draws
// documents would: the modes that drive the window library's modules (tiles, search, text, organise,
// images) are in render_bench_window.so beside it, loaded when the command line names one of them.

#include "benchmode.h"
#include "pdfdocument.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <thread>

namespace {

// The process's own processor time (user and system) in milliseconds and its page faults.
struct ProcessUsage
{
    double processorMs = 0;
    long pageFaults = 0;
};

ProcessUsage CurrentProcessUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ProcessUsage{ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_minflt + usage.ru_majflt};
}

// Taken first thing in main: what the start of the process cost before any of the bench ran.
ProcessUsage g_beforeMain;

int LoadedLibraries()
{
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info*, size_t, void* user) {
            ++*static_cast<int*>(user);
            return 0;
        },
        &count);
    return count - 1; // the program itself is listed too
}

// Adds the modes of the window module to the program's own. False, with a message, when it cannot
// be loaded.
bool LoadWindowModes()
{
    static bool loaded = false;
    if (loaded)
        return true;
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/render_bench_window.so");
    void* module = dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    using ModesFn = std::vector<BenchMode>* (*)();
    const auto modes = module ? reinterpret_cast<ModesFn>(dlsym(module, "RenderBenchWindowModes")) : nullptr;
    if (!modes) {
        std::fprintf(stderr, "the window modes are not available: %s\n", dlerror());
        return false;
    }
    for (const BenchMode& mode : *modes())
        BenchModes().push_back(mode);
    loaded = true;
    return true;
}

void Usage()
{
    LoadWindowModes();
    std::fprintf(stderr, "usage: render_bench FILE [--scale S] [--pages A-B] [--threads N] [--png DIR]");
    for (const BenchMode& mode : BenchModes())
        std::fprintf(stderr, " [%s]", qPrintable(mode.flag));
    std::fprintf(stderr, "\n");
    for (const BenchMode& mode : BenchModes())
        std::fprintf(stderr, "  %s: %s\n", qPrintable(mode.flag), qPrintable(mode.help));
}

bool ParsePages(const QString& text, BenchOptions* options)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    bool ok1 = false;
    bool ok2 = true;
    options->firstPage = parts.value(0).toInt(&ok1);
    options->lastPage = parts.size() > 1 ? parts[1].toInt(&ok2) : options->firstPage;
    return ok1 && ok2 && options->firstPage >= 1 && options->lastPage >= options->firstPage;
}

// Fills options from the arguments; answers the chosen mode (null: the default render) through
// *mode, and false on a usage error.
bool ParseArguments(const QStringList& args, BenchOptions* options, const BenchMode** mode)
{
    *mode = nullptr;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const QString value = args.value(i + 1);
        bool ok = true;
        if (arg == QLatin1String("--scale")) {
            options->scale = value.toFloat(&ok);
            ok = ok && options->scale > 0;
            ++i;
        } else if (arg == QLatin1String("--pages")) {
            ok = ParsePages(value, options);
            ++i;
        } else if (arg == QLatin1String("--threads")) {
            options->threads = value.toInt(&ok);
            ok = ok && options->threads >= 1;
            ++i;
        } else if (arg == QLatin1String("--png")) {
            options->pngDir = value;
            ok = !value.isEmpty();
            ++i;
        } else if (!arg.startsWith(QLatin1String("--")) && options->file.isEmpty()) {
            options->file = arg;
        } else {
            const auto found = std::find_if(BenchModes().begin(), BenchModes().end(),
                                            [&](const BenchMode& m) { return m.flag == arg; });
            if (found != BenchModes().end())
                *mode = &*found;
            else
                options->modeArgs << arg;
        }
        if (!ok)
            return false;
    }
    return !options->file.isEmpty();
}

struct RenderTotals
{
    std::atomic<int> pages{0};
    std::atomic<int> failures{0};
    std::atomic<long long> renderMicros{0};
    std::atomic<long long> processorMicros{0}; // the workers' own processor time while rendering
    std::atomic<long> pageFaults{0};           // and the page faults they took meanwhile
};

// One worker's part of the render, written by that worker alone and read once all have ended.
struct WorkerShare
{
    int pages = 0;
    long long renderMicros = 0;
};

long ThreadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The calling thread's processor time in microseconds: on a machine shared with other work the wall
// shows the share the scheduler gave, this shows the work done.
long long ThreadProcessorMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Holds every worker until all have their documents, so that the render wall is rendering alone.
class StartLine
{
public:
    explicit StartLine(int workers) : m_waiting(workers) {}
    // Answers the time at which the last worker arrived.
    double Arrive()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (--m_waiting == 0) {
            m_startMs = BenchNowMs();
            m_all.notify_all();
        } else {
            m_all.wait(lock, [this] { return m_waiting == 0; });
        }
        return m_startMs;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_all;
    int m_waiting;
    double m_startMs = 0;
};

void RenderPages(const BenchOptions& options, PdfDocument& doc, std::atomic<int>* next, int last,
                 RenderTotals* totals, WorkerShare* share)
{
    const long long processorStart = ThreadProcessorMicros();
    const long faultsStart = ThreadPageFaults();
    for (int page = next->fetch_add(1); page <= last; page = next->fetch_add(1)) {
        const double start = BenchNowMs();
        const PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, 4, options.scale, 0, nullptr, 0, nullptr);
        const long long micros = static_cast<long long>((BenchNowMs() - start) * 1000.0);
        totals->renderMicros += micros;
        share->renderMicros += micros;
        ++share->pages;
        if (!bitmap) {
            ++totals->failures;
            continue;
        }
        ++totals->pages;
        if (!options.pngDir.isEmpty()) {
            const QString name = QStringLiteral("page-%1.png").arg(page + 1, 4, 10, QLatin1Char('0'));
            if (!SaveBitmapToFile(bitmap.get(), QDir(options.pngDir).filePath(name).toUtf8().constData(), 0))
                ++totals->failures;
        }
    }
    totals->processorMicros += ThreadProcessorMicros() - processorStart;
    totals->pageFaults += ThreadPageFaults() - faultsStart;
}

// The document as the opening thread left it, handed to the render threads once it is open.
class OpenedDocument
{
public:
    void Publish(PdfDocument* document, int first, int last)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_document = document;
        m_first = first;
        m_last = last;
        m_done = true;
        m_cond.notify_all();
    }
    // Waits for the open; null when it failed.
    PdfDocument* Wait(int* first, int* last)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait(lock, [this] { return m_done; });
        *first = m_first;
        *last = m_last;
        return m_document;
    }
    bool IsDone()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_done;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    PdfDocument* m_document = nullptr;
    int m_first = 0;
    int m_last = -1;
    bool m_done = false;
};

int RunRender(const BenchOptions& options)
{
    const double start = BenchNowMs();
    if (!options.pngDir.isEmpty())
        QDir().mkpath(options.pngDir);

    // The first worker renders with the opened document; the others read the same file through
    // readers of it, as a window's extra renderers would, each with its own engine context. They
    // start before the open and ready their first bitmap's memory meanwhile.
    RenderTotals totals;
    std::vector<WorkerShare> shares(size_t(options.threads));
    OpenedDocument handover;
    std::atomic<int> next{0};
    StartLine startLine(options.threads);
    std::atomic<double> renderStart{0};
    auto worker = [&](int index) {
        PDFCORE_PrepareBitmapMemory(
            kBenchFirstBitmapBytes,
            [](void* user) { return static_cast<OpenedDocument*>(user)->IsDone() ? 0 : 1; }, &handover);
        int first = 0;
        int last = -1;
        PdfDocument* opened = handover.Wait(&first, &last);
        std::unique_ptr<PdfDocument> reader = index == 0 || !opened ? nullptr : opened->OpenReader();
        if (opened && index != 0 && !reader)
            ++totals.failures;
        renderStart = startLine.Arrive();
        if (opened && (index == 0 || reader))
            RenderPages(options, index == 0 ? *opened : *reader, &next, last, &totals,
                        &shares[size_t(index)]);
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < options.threads; ++t)
        workers.emplace_back(worker, t);

    // Opened as the view's page renderer opens it: the whole-file checks wait until after the first
    // page there (the thumbnail worker runs them), so they are no part of the open measured here.
    PdfDocument opened(true);
    const int code = opened.LoadFileLazily(options.file.toUtf8().constData(), "");
    const double openMs = BenchNowMs() - start;
    int first = 0;
    int last = -1;
    if (code == 0) {
        BenchPageRange(options, opened.GetPageCount(), &first, &last);
        next = first;
    }
    handover.Publish(code == 0 ? &opened : nullptr, first, last);
    for (auto& thread : workers)
        thread.join();
    if (code != 0) {
        std::fprintf(stderr, "cannot open %s (engine code %d)\n", qPrintable(options.file), code);
        return 1;
    }
    const double end = BenchNowMs();
    const double renderWall = end - renderStart.load();
    const int pages = std::max(1, totals.pages.load());
    std::printf("file %s\npages %d-%d rendered %d failed %d scale %.3f threads %d\n",
                qPrintable(options.file), first + 1, last + 1, totals.pages.load(), totals.failures.load(),
                double(options.scale), options.threads);
    std::printf(
        "open %.1f ms, readers ready at %.1f ms; render wall %.1f ms, %.2f ms per page (render wall / "
        "pages), %.2f ms render per page per thread; wall %.1f ms\n",
        openMs, renderStart.load() - start, renderWall, renderWall / pages,
        double(totals.renderMicros.load()) / 1000.0 / pages, end - start);
    std::printf(
        "render processor time %.1f ms (all threads), %.2f ms per page; %ld page faults while rendering\n",
        double(totals.processorMicros.load()) / 1000.0,
        double(totals.processorMicros.load()) / 1000.0 / pages, totals.pageFaults.load());
    if (options.threads > 1) {
        // How evenly the threads drew: the document's thread first, then the readers'. A thread on
        // a slower processor, or a reader still decoding its fonts, draws fewer pages.
        std::printf("per thread, pages and ms render per page:");
        for (const WorkerShare& share : shares)
            std::printf(" %d at %.2f", share.pages,
                        share.pages ? double(share.renderMicros) / 1000.0 / share.pages : 0.0);
        std::printf("\n");
    }
    std::printf("peak memory %.1f MB\n", BenchPeakMemoryMb());
    const ProcessUsage whole = CurrentProcessUsage();
    std::printf(
        "process: %.1f ms processor and %ld page faults before main (%d libraries loaded), %.1f ms and "
        "%ld in all so far\n",
        g_beforeMain.processorMs, g_beforeMain.pageFaults, LoadedLibraries(), whole.processorMs,
        whole.pageFaults);
    return totals.failures.load() ? 2 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    g_beforeMain = CurrentProcessUsage();
    PDFCORE_PrepareHeapMemory(48 << 20); // as the program's start does
    QCoreApplication app(argc, argv);
    BenchOptions options;
    const BenchMode* mode = nullptr;
    bool parsed = ParseArguments(app.arguments(), &options, &mode);
    // An argument the program's own modes do not know may name a window mode, or belong to one.
    if (parsed && !mode && !options.modeArgs.isEmpty() && LoadWindowModes()) {
        options = BenchOptions();
        parsed = ParseArguments(app.arguments(), &options, &mode);
    }
    if (!parsed) {
        Usage();
        return 64;
    }
    PDFCORE_INIT_INFO init{};
    if (PDFCORE_Init(&init) != 1) {
        std::fprintf(stderr, "the PDF engine did not start\n");
        return 1;
    }
    const int result = mode ? mode->run(options) : RunRender(options);
    PDFCORE_Destroy();
    return result;
}
