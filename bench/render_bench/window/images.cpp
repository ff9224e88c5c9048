// render_bench FILE --images [--pages A-B]: times every image edit on the first image of each page
// that draws one (each edit undone before the next), as the element editor calls them.

#include "benchmode.h"
#include "pdfdocument.h"

#include <QImage>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs one table of operations on each page that has an image, and times them against a single
// open document. The operations share the page's image id by reference, so an id looked up again
// after an undo reaches those that follow. A successful edit is undone before the next round;
// queries repeat without an undo. This constant is the ceiling of rounds per operation, since a
// refusal ends them early.
constexpr int kRounds = 20;

// The first image found on a grid of page points; 0 when none.
int32_t FindImage(PdfDocument& doc, int page)
{
    const PDFCORE_PAGE_SIZE size = doc.GetPageSize(page);
    // Samples start 5 points in and lie 10 apart, row by row: a 612 by 792 page gives 61 columns
    // and 79 rows, so up to 4819 hit tests when no image is found. An image under 10 points wide
    // or high can fall between samples.
    for (float y = 5; y < size.height; y += 10)
        for (float x = 5; x < size.width; x += 10) {
            PDFCORE_PAGE_ELEMENT element{};
            if (doc.GetPageElementAtPos(page, PDFCORE_POINT{x, y}, &element) &&
                element.kind == PDFCORE_ELEMENT_IMAGE)
                return element.index;
        }
    return 0;
}

struct Timed
{
    const char* name;
    std::function<bool()> run;
    bool undo; // an edit: undone after each round
};

// Answers 1 only when the document does not open; a refused operation is printed and leaves the
// result at 0. The edits stay in memory, as nothing here saves.
int RunImages(const BenchOptions& options)
{
    PdfDocument doc(true);
    if (doc.LoadFile(options.file.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(options.file));
        return 1;
    }
    int first = 0, last = 0;
    BenchPageRange(options, doc.GetPageCount(), &first, &last);
    // Declared before the bitmap made from its pixels, so it is destroyed after it. One bitmap
    // serves both replace and add, which keeps its creation out of their times.
    QImage picture(64, 48, QImage::Format_RGBA8888);
    picture.fill(qRgba(30, 120, 200, 255));
    PdfBitmapPtr bitmap(PDFCORE_CreateBitmapFromData(picture.width(), picture.height(), PDFCORE_BITMAP_RGBA,
                                                     picture.constBits(), picture.bytesPerLine()));
    int measured = 0;
    for (int page = first; page <= last; ++page) {
        double t0 = BenchNowMs();
        int32_t id = FindImage(doc, page);
        // Covers the whole grid scan up to the first image, not a single engine call.
        const double findMs = BenchNowMs() - t0;
        if (!id)
            continue;
        ++measured;
        const PDFCORE_RECT rect = doc.GetImageRect(page, &id);
        const PDFCORE_RECT moved{rect.left + 5, rect.top + 5, rect.right + 5, rect.bottom + 5};
        std::printf("page %d: image %d at (%.1f, %.1f)-(%.1f, %.1f); first hit test %.2f ms\n", page + 1, id,
                    rect.left, rect.top, rect.right, rect.bottom, findMs);
        const Timed ops[] = {
            {"hit test",
             [&] {
                 PDFCORE_PAGE_ELEMENT e{};
                 return doc.GetPageElementAtPos(
                     page, PDFCORE_POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, &e);
             },
             false},
            {"rect", [&] { return doc.GetImageRect(page, &id).right > 0; }, false},
            {"bitmap", [&] { return bool(doc.GetImageBitmap(page, &id)); }, false},
            {"move", [&] { return doc.SetImageRect(page, &id, moved); }, true},
            {"rotate", [&] { return doc.RotateImage(page, &id, 90); }, true},
            {"flip", [&] { return doc.FlipImage(page, &id, 1, 0); }, true},
            {"opacity", [&] { return doc.SetImageOpacity(page, &id, 0.5f); }, true},
            {"replace", [&] { return doc.ReplaceImage(page, &id, bitmap.get()); }, true},
            {"to front", [&] { return doc.SetImageTopBottom(page, &id, true); }, true},
            {"to back", [&] { return doc.SetImageTopBottom(page, &id, false); }, true},
            {"step up", [&] { return doc.UpdateImageZOrder(page, &id, 1); }, true},
            {"delete", [&] { return doc.DeleteImage(page, &id); }, true},
            {"add", [&] { return doc.AddImage(page, bitmap.get(), moved) > 0; }, true},
        };
        for (const Timed& op : ops) {
            double total = 0, worst = 0, undoTotal = 0;
            int done = 0;
            for (int round = 0; round < kRounds; ++round) {
                t0 = BenchNowMs();
                const bool ok = op.run();
                const double ms = BenchNowMs() - t0;
                // Leaves before the counters and the undo, so a refused round adds no time and
                // takes nothing back. A refusal in the fourth round leaves done at 3, and the
                // average is over those three.
                if (!ok)
                    break;
                ++done;
                total += ms;
                worst = std::max(worst, ms);
                if (op.undo) {
                    // The undo has its own clock, and the lookup after it falls outside both
                    // times.
                    t0 = BenchNowMs();
                    doc.Undo();
                    undoTotal += BenchNowMs() - t0;
                    // The id of an image is not kept across undo: look it up again.
                    id = FindImage(doc, page);
                }
            }
            // Also keeps the averages below from dividing by zero.
            if (!done) {
                std::printf("  %-10s refused (nothing to do on this page)\n", op.name);
                continue;
            }
            std::printf("  %-10s %7.2f ms average, %7.2f ms worst", op.name, total / done, worst);
            if (op.undo)
                std::printf(", undo %6.2f ms", undoTotal / done);
            std::printf("\n");
        }
    }
    if (!measured)
        std::printf("no page of the range draws an image of its own\n");
    std::printf("peak memory %.1f MB\n", BenchPeakMemoryMb());
    return 0;
}

BenchModeRegistrar imagesMode("--images", "time every image edit on the first image of each page", RunImages);

} // namespace
