// render_bench FILE [--scale S] [--pages A-B] [--threads N] [--png DIR] [mode flags]
//
// Opens FILE through PdfDocument, renders the pages and prints the milliseconds per page and the
// peak memory. With N threads each thread opens its own document and takes the next page, as the
// renderers of a document window do.

#include "benchmode.h"
#include "pdfdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

std::vector<BenchMode>& BenchModes()
{
    static std::vector<BenchMode> modes;
    return modes;
}

double BenchNowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double BenchPeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BenchPageRange(const BenchOptions& options, int pageCount, int* first, int* last)
{
    *first = std::max(0, options.firstPage - 1);
    *last = options.lastPage < 0 ? pageCount - 1 : std::min(pageCount - 1, options.lastPage - 1);
}

namespace {

void Usage()
{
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
};

void RenderWorker(const BenchOptions& options, std::atomic<int>* next, int last, RenderTotals* totals)
{
    PdfDocument doc(true);
    if (doc.LoadFile(options.file.toUtf8().constData(), "") != 0) {
        ++totals->failures;
        return;
    }
    for (int page = next->fetch_add(1); page <= last; page = next->fetch_add(1)) {
        const double start = BenchNowMs();
        const PdfBitmapPtr bitmap = doc.RenderPageBitmap(page, 4, options.scale, 0, nullptr, 0, nullptr);
        totals->renderMicros += static_cast<long long>((BenchNowMs() - start) * 1000.0);
        if (!bitmap) {
            ++totals->failures;
            continue;
        }
        ++totals->pages;
        if (!options.pngDir.isEmpty()) {
            const QImage image(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                               PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                               QImage::Format_RGBX8888);
            image.save(QDir(options.pngDir)
                           .filePath(QStringLiteral("page-%1.png").arg(page + 1, 4, 10, QLatin1Char('0'))));
        }
    }
}

int RunRender(const BenchOptions& options)
{
    PdfDocument probe(true);
    const int code = probe.LoadFile(options.file.toUtf8().constData(), "");
    if (code != 0) {
        std::fprintf(stderr, "cannot open %s (engine code %d)\n", qPrintable(options.file), code);
        return 1;
    }
    int first = 0;
    int last = 0;
    BenchPageRange(options, probe.GetPageCount(), &first, &last);
    probe.Close();
    if (!options.pngDir.isEmpty())
        QDir().mkpath(options.pngDir);

    RenderTotals totals;
    std::atomic<int> next{first};
    const double start = BenchNowMs();
    std::vector<std::thread> workers;
    for (int t = 0; t < options.threads; ++t)
        workers.emplace_back(RenderWorker, std::cref(options), &next, last, &totals);
    for (auto& worker : workers)
        worker.join();
    const double wall = BenchNowMs() - start;
    const int pages = std::max(1, totals.pages.load());
    std::printf("file %s\npages %d-%d rendered %d failed %d scale %.3f threads %d\n",
                qPrintable(options.file), first + 1, last + 1, totals.pages.load(), totals.failures.load(),
                double(options.scale), options.threads);
    std::printf("wall %.1f ms, %.2f ms per page (wall / pages), %.2f ms render per page per thread\n", wall,
                wall / pages, double(totals.renderMicros.load()) / 1000.0 / pages);
    std::printf("peak memory %.1f MB\n", BenchPeakMemoryMb());
    return totals.failures.load() ? 2 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchOptions options;
    const BenchMode* mode = nullptr;
    if (!ParseArguments(app.arguments(), &options, &mode)) {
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
