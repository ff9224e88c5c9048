// render_bench FILE --thumbs [--pages A-B]: the two ways for thumbnails to show a document as edited.
//
// shared: the thumbnails render from the view's own document instance under its lock. Timed: how
// long one thumbnail (373 px wide, as the thumbnail renderer draws it) holds the lock, and how long a
// locking engine call of the GUI thread waits while a thumbnail worker renders without a pause.
// reread: after every edit the thumbnails' own instance is replaced by the edited document, written
// out and parsed again. Timed: the write (under the view's lock, so the GUI thread's engine calls wait
// for it) and the parse.

#include "benchmode.h"

#include "pdfdocument.h"

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr float kThumbWidth = 373.3333435058594f;

void Print(const char* what, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%-44s no runs\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::printf("%-44s %5zu runs  mean %7.2f  median %7.2f  p99 %7.2f  worst %7.2f ms\n", what, ms.size(),
                sum / double(ms.size()), ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)],
                ms.back());
}

bool RenderThumb(PdfDocument& doc, int page)
{
    const PDFCORE_PAGE_SIZE size = doc.GetPageSize(page);
    if (!(size.width > 0))
        return false;
    const PDFCORE_RECT area{0, 0, size.width, size.height};
    return bool(
        doc.RenderPageBitmap(page, PDFCORE_BITMAP_RGBA, kThumbWidth / size.width, 0, &area, 0, nullptr));
}

int RunThumbs(const BenchOptions& options)
{
    PdfDocument doc(true);
    if (doc.LoadFile(options.file.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(options.file));
        return 1;
    }
    int first = 0, last = 0;
    BenchPageRange(options, doc.GetPageCount(), &first, &last);
    if (options.lastPage < 0)
        last = std::min(last, first + 199);

    // shared: one thumbnail's hold of the lock.
    std::vector<double> render;
    for (int page = first; page <= last; ++page) {
        const double t0 = BenchNowMs();
        if (RenderThumb(doc, page))
            render.push_back(BenchNowMs() - t0);
    }
    Print("shared: one thumbnail (lock held)", render);

    // shared: a GUI-thread engine call while a worker renders thumbnails back to back.
    PDFCORE_OBJECT_ID id{};
    doc.GetPageId(first, &id);
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        for (int page = first; !stop; page = page < last ? page + 1 : first)
            RenderThumb(doc, page);
    });
    std::vector<double> waits;
    const double end = BenchNowMs() + 3000;
    while (BenchNowMs() < end) {
        const double t0 = BenchNowMs();
        doc.GetPageIndex(id);
        waits.push_back(BenchNowMs() - t0);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    stop = true;
    worker.join();
    Print("shared: GUI engine call during thumbnails", waits);

    // reread: an edit, then the edited document written out and parsed for the thumbnails.
    QTemporaryDir dir;
    std::vector<double> writes;
    std::vector<double> parses;
    for (int run = 0; run < 5; ++run) {
        PdfPageRange range{};
        int32_t index = first;
        range.indexes = &index;
        range.count = 1;
        range.from = -1;
        range.to = -1;
        doc.IncreasePageRotateInRange(range, 1);
        const QByteArray path = dir.filePath(QStringLiteral("edited-%1.pdf").arg(run)).toUtf8();
        double t0 = BenchNowMs();
        if (doc.Save(path.constData()) != 0)
            continue;
        writes.push_back(BenchNowMs() - t0);
        PdfDocument copy(true);
        t0 = BenchNowMs();
        if (copy.LoadFile(path.constData(), "") == 0)
            parses.push_back(BenchNowMs() - t0);
    }
    Print("reread: write after an edit (lock held)", writes);
    Print("reread: parse of the written copy", parses);
    std::printf("pages %d-%d of %d\n", first + 1, last + 1, doc.GetPageCount());
    return 0;
}

} // namespace

static BenchModeRegistrar
    thumbsMode("--thumbs", "thumbnails of an edited document: shared instance or re-read", RunThumbs);
