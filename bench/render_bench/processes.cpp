// render_bench FILE --processes [--threads N] [--pages A-B] [--scale S]: the pages drawn as --threads
// draws them, but by N processes of their own, each opening the document itself, that share nothing
// but the next page's number. What N threads of one process could reach on this machine at best: the
// same processors, memory and page order, with no lock, heap, store or address space in common.
//
// Every process readies its first bitmap's memory and opens the document, then waits at a start line
// until all have; the render wall runs from the last one's arrival to the last page drawn, as the
// threads' does. The processes are forked before any of them opens the document, from a bench that
// has started no thread.

#include "benchmode.h"
#include "pdfdocument.h"

#include <QDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMaxProcesses = 64;

// Written by one process each, read by the bench once all have ended.
struct ProcessShare
{
    int pages = 0;
    int failures = 0;
    long long renderMicros = 0;
    long long processorMicros = 0;
    long pageFaults = 0;
    double openMs = 0;
    double endMs = 0;
    bool opened = false;
};

// The block the processes share (an anonymous shared mapping). Only lock-free atomics cross it.
struct SharedRun
{
    std::atomic<int> next;
    std::atomic<int> arrived;
    std::atomic<double> startMs;
    ProcessShare shares[kMaxProcesses];
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<double>::is_always_lock_free,
              "the page counter is shared between processes");

long long ProcessorMicros()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// One process's whole part: open, wait for the others, draw the pages it takes.
void RunOne(const BenchOptions& options, SharedRun* run, int index, int processes, double benchStart)
{
    ProcessShare& share = run->shares[index];
    PDFCORE_PrepareBitmapMemory(kBenchFirstBitmapBytes, nullptr, nullptr);
    PdfDocument document(true);
    const bool opened = document.LoadFileLazily(options.file.toUtf8().constData(), "") == 0;
    share.openMs = BenchNowMs() - benchStart;
    share.opened = opened;
    int first = 0;
    int last = -1;
    if (opened) {
        BenchPageRange(options, document.GetPageCount(), &first, &last);
        int unset = -1;
        run->next.compare_exchange_strong(unset, first); // every process finds the same first page
    }
    if (run->arrived.fetch_add(1) + 1 == processes)
        run->startMs = BenchNowMs();
    while (run->arrived.load() < processes)
        sched_yield();
    if (!opened)
        return;
    const long long processorStart = ProcessorMicros();
    const long faultsStart = PageFaults();
    for (int page = run->next.fetch_add(1); page <= last; page = run->next.fetch_add(1)) {
        const double start = BenchNowMs();
        const PdfBitmapPtr bitmap = document.RenderPageBitmap(page, 4, options.scale, 0, nullptr, 0, nullptr);
        share.renderMicros += static_cast<long long>((BenchNowMs() - start) * 1000.0);
        ++share.pages;
        if (!bitmap)
            ++share.failures;
    }
    share.endMs = BenchNowMs();
    share.processorMicros = ProcessorMicros() - processorStart;
    share.pageFaults = PageFaults() - faultsStart;
}

int RunProcesses(const BenchOptions& options)
{
    const int processes = options.threads;
    if (processes > kMaxProcesses) {
        std::fprintf(stderr, "at most %d processes\n", kMaxProcesses);
        return 64;
    }
    if (!options.pngDir.isEmpty()) {
        std::fprintf(stderr, "--processes writes no pictures: use --threads alone with --png\n");
        return 64;
    }
    // A thread holding a lock (the heap's, say) at the fork would leave the copies of it held for good.
    const int threads = int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    if (threads != 1) {
        std::fprintf(stderr, "the bench runs %d threads: its processes cannot be forked safely\n", threads);
        return 1;
    }
    void* block = mmap(nullptr, sizeof(SharedRun), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        std::perror("mmap");
        return 1;
    }
    auto* run = new (block) SharedRun{};
    run->next = -1;
    const double start = BenchNowMs();
    int started = 0;
    for (; started < processes; ++started) {
        const pid_t pid = fork();
        if (pid == 0) {
            RunOne(options, run, started, processes, start);
            std::fflush(nullptr);
            _exit(0); // no exit handlers: they belong to the bench
        }
        if (pid < 0) {
            std::perror("fork");
            break;
        }
    }
    if (started < processes) // those started wait for the missing ones: stand in for them
        run->arrived += processes - started;
    int status = 0;
    bool crashed = false;
    while (wait(&status) > 0)
        crashed = crashed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    const double end = BenchNowMs();

    int pages = 0;
    int failures = 0;
    long long processorMicros = 0;
    long faults = 0;
    double lastEnd = 0;
    bool allOpened = started == processes && !crashed;
    for (int i = 0; i < started; ++i) {
        const ProcessShare& share = run->shares[i];
        allOpened = allOpened && share.opened;
        pages += share.pages - share.failures;
        failures += share.failures;
        processorMicros += share.processorMicros;
        faults += share.pageFaults;
        lastEnd = std::max(lastEnd, share.endMs);
    }
    if (!allOpened) {
        std::fprintf(stderr, "cannot open %s in every process\n", qPrintable(options.file));
        munmap(block, sizeof(SharedRun));
        return 1;
    }
    const double renderWall = lastEnd - run->startMs.load();
    const int shown = std::max(1, pages);
    std::printf("file %s\nrendered %d failed %d scale %.3f processes %d (nothing shared but the page counter)\n",
                qPrintable(options.file), pages, failures, double(options.scale), processes);
    std::printf("readers ready at %.1f ms; render wall %.1f ms, %.2f ms per page (render wall / pages); wall %.1f "
                "ms\n",
                run->startMs.load() - start, renderWall, renderWall / shown, end - start);
    std::printf("render processor time %.1f ms (all processes), %.2f ms per page; %ld page faults while "
                "rendering\n",
                double(processorMicros) / 1000.0, double(processorMicros) / 1000.0 / shown, faults);
    std::printf("per process, pages and ms render per page:");
    for (int i = 0; i < started; ++i) {
        const ProcessShare& share = run->shares[i];
        std::printf(" %d at %.2f", share.pages,
                    share.pages ? double(share.renderMicros) / 1000.0 / share.pages : 0.0);
    }
    std::printf("\n");
    munmap(block, sizeof(SharedRun));
    return failures ? 2 : 0;
}

BenchModeRegistrar processesMode(
    "--processes",
    "draw the pages as --threads N does, in N processes that share nothing but the page counter",
    RunProcesses);

} // namespace
