// What a recovery copy of an edited real document costs, and what it does to typing.
//
//   recover_bench [file.pdf] [folder]
//       (defaults: the c++-annotations manual (1151 pages, 7 MB); the system's temporary folder)
//
// The document gets a page turned and a comment, then:
// 1. ten recovery copies are written one after another on this thread (the engine copies the file
//    it read and appends the changes; then the copy is synced and renamed into place);
// 2. characters are typed into a text block of page 31 (one every 30 ms, a fast typist) twice:
//    alone, and while another thread writes recovery copies back to back, far more often than the
//    program does (a few seconds after the last change, at most every 30 s). Each keystroke's
//    engine call is timed; a keystroke that meets a copy being written waits for the engine lock.

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kCopies = 10;
constexpr int kKeystrokes = 150;
constexpr unsigned long kKeyIntervalMs = 30;

double Millis(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void Report(const char* what, std::vector<double> times, const char* unit = "ms")
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    std::printf("%-44s n=%4zu  median %7.2f %s  p95 %7.2f %s  max %7.2f %s\n", what, times.size(), median,
                unit, p95, unit, times.back(), unit);
}

// Types kKeystrokes characters into the biggest text block of the page, one every kKeyIntervalMs;
// answers each keystroke's engine time.
std::vector<double> Type(PdfDocument& doc, int page)
{
    std::vector<double> times;
    const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
    if (rects.empty())
        return times;
    size_t biggest = 0;
    for (size_t i = 1; i < rects.size(); ++i)
        if ((rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top) >
            (rects[biggest].right - rects[biggest].left) * (rects[biggest].bottom - rects[biggest].top))
            biggest = i;
    const PDFCORE_RECT& r = rects[biggest];
    if (!doc.SetTextBlockFocus(page, PDFCORE_POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}))
        return times;
    QThread::msleep(200);
    for (int i = 0; i < kKeystrokes; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!doc.AddCharInTextBlock(page, 'a' + i % 26))
            break;
        times.push_back(Millis(timer));
        QThread::msleep(kKeyIntervalMs);
    }
    doc.KillTextBlockFocus(page, int(biggest), 0);
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "no such file: %s\n", qPrintable(path));
        return 1;
    }
    if (PDFCORE_Init(nullptr) != 1)
        return 1;
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    PdfPageRange first{};
    int firstIndex = 0;
    first.indexes = &firstIndex;
    first.count = 1;
    first.from = -1;
    first.to = -1;
    PDFCORE_COMMENT_INFO note{};
    note.type = PDFCORE_COMMENT_RECTANGLE;
    note.rect = PDFCORE_RECT{100, 120, 220, 180};
    note.borderWidth = 2;
    note.color = PDFCORE_COLOR{0, 0, 1};
    note.opacity = 1;
    if (!doc.IncreasePageRotateInRange(first, 1) || !doc.AddComment(9, &note)) {
        std::fprintf(stderr, "cannot edit the document\n");
        return 1;
    }
    const QByteArray copy = QFile::encodeName(folder + QStringLiteral("/recover_bench_copy.pdf"));
    std::printf("%s: %d pages, %lld bytes\n", qPrintable(path), doc.GetPageCount(), QFileInfo(path).size());

    std::vector<double> writes;
    for (int i = 0; i < kCopies; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (doc.SaveRecoveryCopy(copy.constData()) != 0) {
            std::fprintf(stderr, "the recovery copy failed\n");
            return 1;
        }
        writes.push_back(Millis(timer));
    }
    std::printf("recovery copy: %lld bytes in %s\n", QFileInfo(QFile::decodeName(copy)).size(),
                qPrintable(folder));
    Report("recovery copy (write, sync, rename)", writes);

    const int page = 30;
    Report("keystroke, no copy being written", Type(doc, page));
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread writer([&] {
        while (!stop) {
            if (doc.SaveRecoveryCopy(copy.constData()) == 0)
                ++written;
        }
    });
    const std::vector<double> typed = Type(doc, page);
    stop = true;
    writer.join();
    Report("keystroke, copies written back to back", typed);
    std::printf("copies written while typing: %d\n", written.load());
    QFile::remove(QFile::decodeName(copy));
    return 0;
}
