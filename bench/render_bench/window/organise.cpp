// --organise: page organising on a large document. Trims the document to 1000 pages (untimed), then
// times moves, rotations and deletions, each as one undoable edit, at two levels: the document
// wrapper (engine edit plus the page-size table rebuild) and the page management module of a
// document core (which adds the reset of the views, texts, search and selections). Prints the
// milliseconds per operation: mean, median and worst of each kind, and the worst processor time
// of the calling thread (on a busy machine the wall time also holds the time given to others).

#include "benchmode.h"

#include "cpdfcore.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"

#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

const int kPages = 1000;
const int kRuns = 40;

struct Timing
{
    std::vector<double> ms;
    std::vector<double> cpuMs; // processor time of the calling thread
    int failures = 0;
};

// Processor time of the calling thread, in milliseconds: the work of an edit without the time the
// machine gave to others while it ran.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

void Report(const char* level, const char* what, const Timing& timing)
{
    std::vector<double> ms = timing.ms;
    if (ms.empty()) {
        std::printf("%-8s %-28s no successful run (%d failed)\n", level, what, timing.failures);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    const double worstCpu = *std::max_element(timing.cpuMs.begin(), timing.cpuMs.end());
    std::printf(
        "%-8s %-28s %3zu runs  mean %7.2f ms  median %7.2f ms  worst %7.2f ms  (worst cpu %6.2f ms)%s\n",
        level, what, ms.size(), sum / double(ms.size()), ms[ms.size() / 2], ms.back(), worstCpu,
        timing.failures ? "  (some failed)" : "");
}

// Runs op kRuns times; op answers whether the edit succeeded.
Timing Time(const std::function<bool(int run)>& op)
{
    Timing timing;
    for (int run = 0; run < kRuns; ++run) {
        const double start = BenchNowMs();
        const double startCpu = ThreadCpuMs();
        const bool ok = op(run);
        const double elapsed = BenchNowMs() - start;
        const double cpu = ThreadCpuMs() - startCpu;
        if (ok) {
            timing.ms.push_back(elapsed);
            timing.cpuMs.push_back(cpu);
        } else {
            ++timing.failures;
        }
    }
    return timing;
}

QVariantMap ListSet(const QVariantList& indexes)
{
    return {{"all", false}, {"page_index_list", indexes}};
}

QVariantList Span(int first, int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list << first + i;
    return list;
}

struct EngineRange
{
    PdfPageRange record{};
    std::vector<int32_t> indexes;
    explicit EngineRange(const QVariantList& list)
    {
        for (const QVariant& v : list)
            indexes.push_back(v.toInt());
        record.from = record.to = -1;
        record.indexes = indexes.data();
        record.count = int32_t(indexes.size());
    }
};

// The module-level runs on a document core.
void RunModule(const QString& file, std::mt19937& random)
{
    CPdfCore core;
    if (core.Open(file, QString()) != 0) {
        std::printf("module   cannot open %s\n", qPrintable(file));
        return;
    }
    PageManageModule* pages = core.GetPageManageModule();
    const int count = core.GetDocument()->GetPageCount();
    if (count > kPages)
        pages->DeletePages(ListSet(Span(kPages, count - kPages)));
    auto any = [&](int bound) { return int(random() % unsigned(bound)); };
    auto pageCount = [&] { return core.GetDocument()->GetPageCount(); };
    std::printf("module   document of %d pages\n", pageCount());
    Report("module", "move one page",
           Time([&](int) { return pages->MovePages(ListSet({any(pageCount())}), 1 + any(pageCount())); }));
    Report("module", "move ten pages", Time([&](int) {
               return pages->MovePages(ListSet(Span(any(pageCount() - 10), 10)), 1 + any(pageCount()));
           }));
    Report("module", "rotate one page",
           Time([&](int) { return pages->RotatePages(ListSet({any(pageCount())}), false); }));
    Report("module", "rotate every page", Time([&](int run) {
               return pages->RotatePages({{"all", true}}, run % 2);
           }));
    Report("module", "delete one page",
           Time([&](int) { return pages->DeletePages(ListSet({any(pageCount())})); }));
    Report("module", "reverse every page", Time([&](int) { return pages->ReversePages({{"all", true}}); }));
}

int RunOrganise(const BenchOptions& options)
{
    PDFCORE_Init(nullptr);
    std::mt19937 random(20261213);
    auto any = [&](int bound) { return int(random() % unsigned(bound)); };

    PdfDocument document(true);
    if (document.LoadFile(options.file.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(options.file));
        return 1;
    }
    const int count = document.GetPageCount();
    if (count > kPages)
        document.DeletePages(EngineRange(Span(kPages, count - kPages)).record);
    std::printf("document of %d pages, %d runs of each operation\n", document.GetPageCount(), kRuns);
    auto pageCount = [&] { return document.GetPageCount(); };

    Report("document", "move one page", Time([&](int) {
               return document.MovePages(EngineRange({any(pageCount())}).record, any(pageCount()));
           }));
    Report("document", "move ten pages", Time([&](int) {
               return document.MovePages(EngineRange(Span(any(pageCount() - 10), 10)).record,
                                         any(pageCount()));
           }));
    Report("document", "rotate one page", Time([&](int) {
               return document.IncreasePageRotateInRange(EngineRange({any(pageCount())}).record, 1);
           }));
    Report("document", "rotate every page", Time([&](int) {
               PdfPageRange all{};
               all.all = 1;
               return document.IncreasePageRotateInRange(all, 1);
           }));
    Report("document", "delete one page",
           Time([&](int) { return document.DeletePages(EngineRange({any(pageCount())}).record); }));
    Report("document", "reverse every page", Time([&](int) {
               PdfPageRange all{};
               all.all = 1;
               return document.ReversePages(all);
           }));

    RunModule(options.file, random);
    return 0;
}

} // namespace

static BenchModeRegistrar organiseMode("--organise", "move, rotate and delete pages of a 1000-page document",
                                       RunOrganise);
