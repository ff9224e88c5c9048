// How long one keystroke in a text block of a real page takes: the engine call that types the
// character and rewrites the page, and the same with the calls the editor makes after it to bring
// its caret and frame in line (block rectangle, caret, emptiness). The first keystroke of a
// session is reported apart (it writes the page's content without the block once).
//
//   textedit_bench [file.pdf] [first-page] [last-page]
//       (defaults: the c++-annotations manual, pages 30 to 80, set in embedded Type 1 fonts)
//
// On each page the block with the most text is focused at its middle and, after a pause as short
// as a user's, twenty characters are typed: letters the block's own font has, then Greek letters
// that need a substitute font.

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr unsigned long kPauseBeforeTypingMs = 200;

double Millis(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void Report(const char* what, std::vector<double> times)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    std::printf("%-34s %5zu keystrokes  median %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", what, times.size(),
                median, p95, times.back());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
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
    const int firstPage = argc > 2 ? atoi(argv[2]) : 30;
    const int lastPage = std::min(doc.GetPageCount() - 1, argc > 3 ? atoi(argv[3]) : 80);
    const QString typed = QStringLiteral("editingtextαβγδεζηθλμ");
    std::vector<double> first, own, substitute, withSync;
    for (int page = firstPage; page <= lastPage; ++page) {
        const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
        if (rects.empty())
            continue;
        size_t biggest = 0;
        for (size_t i = 1; i < rects.size(); ++i)
            if ((rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top) >
                (rects[biggest].right - rects[biggest].left) * (rects[biggest].bottom - rects[biggest].top))
                biggest = i;
        const PDFCORE_RECT& r = rects[biggest];
        if (!doc.SetTextBlockFocus(page, PDFCORE_POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}))
            continue;
        TextCaretRecord caret{};
        // A user takes a moment between entering the block and the first key; the engine
        // prepares the block's substitute fonts on a worker meanwhile.
        QThread::msleep(kPauseBeforeTypingMs);
        for (int i = 0; i < typed.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            if (!doc.AddCharInTextBlock(page, typed[i].unicode()))
                break;
            const double engine = Millis(timer);
            PDFCORE_RECT rect{};
            doc.GetTextBlockRectByIndex(page, int(biggest), &rect);
            doc.GetTextBlockCursor(page, &caret);
            doc.IsTextBlockEmpty(page, int(biggest));
            const double synced = Millis(timer);
            if (i == 0)
                first.push_back(engine);
            else if (typed[i].unicode() < 128)
                own.push_back(engine);
            else
                substitute.push_back(engine);
            if (i > 0)
                withSync.push_back(synced);
        }
        doc.KillTextBlockFocus(page, int(biggest), 0);
    }
    std::printf("%s, pages %d to %d\n", qPrintable(path), firstPage + 1, lastPage + 1);
    Report("first keystroke of a session", first);
    Report("keystroke, the block's own font", own);
    Report("keystroke, substitute font", substitute);
    Report("keystroke and the editor's sync", withSync);
    return 0;
}
