// render_bench FILE --typing [--pages A-B]: times keystrokes in a text block of each page (the block
// in the middle of the page's list), and measures how much a saved file grows after a one-word
// edit in a standard font and in an embedded font.

#include "benchmode.h"
#include "pdfdocument.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kKeys = 60;

// Focuses the middle block of the page; false when the page has no editable block.
bool FocusMiddleBlock(PdfDocument& doc, int page, int* index)
{
    const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
    for (size_t i = rects.size() / 2; i < rects.size(); ++i) {
        const PDFCORE_RECT& r = rects[i];
        if (doc.SetTextBlockFocus(page, PDFCORE_POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2})) {
            *index = int(i);
            return true;
        }
    }
    return false;
}

qint64 SavedSize(PdfDocument& doc, const QString& path)
{
    if (doc.Save(path.toUtf8().constData()) != 0)
        return -1;
    return QFileInfo(path).size();
}

int RunTyping(const BenchOptions& options)
{
    QTemporaryDir dir;
    PdfDocument doc(true);
    if (!dir.isValid() || doc.LoadFile(options.file.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(options.file));
        return 1;
    }
    int first = 0, last = 0;
    BenchPageRange(options, doc.GetPageCount(), &first, &last);
    for (int page = first; page <= last; ++page) {
        int index = 0;
        double t0 = BenchNowMs();
        if (!FocusMiddleBlock(doc, page, &index)) {
            std::printf("page %d: no editable block\n", page + 1);
            continue;
        }
        const double focusMs = BenchNowMs() - t0;
        double total = 0, worst = 0;
        for (int k = 0; k < kKeys; ++k) {
            t0 = BenchNowMs();
            doc.AddCharInTextBlock(page, k % 10 == 9 ? ' ' : 'a' + k % 26);
            const double ms = BenchNowMs() - t0;
            total += ms;
            worst = std::max(worst, ms);
        }
        t0 = BenchNowMs();
        doc.KillTextBlockFocus(page, index, 0);
        const double killMs = BenchNowMs() - t0;
        t0 = BenchNowMs();
        doc.Undo();
        const double undoMs = BenchNowMs() - t0;
        std::printf("page %d, block %d: focus %.2f ms, keystroke %.2f ms average, %.2f ms worst; "
                    "focus loss %.2f ms, undo of the session %.2f ms\n",
                    page + 1, index, focusMs, total / kKeys, worst, killMs, undoMs);
    }
    // Save growth after one word, once in a standard font and once in an embedded one.
    const qint64 plain = SavedSize(doc, dir.filePath("plain.pdf"));
    struct Word
    {
        const char* name;
        const char32_t* text;
    };
    const Word words[] = {{"a standard font", U" word"}, {"an embedded font", U" \u03b1\u03b2\u03b3"}};
    for (const Word& word : words) {
        int index = 0;
        if (!FocusMiddleBlock(doc, first, &index))
            break;
        for (const char32_t* c = word.text; *c; ++c)
            doc.AddCharInTextBlock(first, int32_t(*c));
        doc.KillTextBlockFocus(first, index, 0);
        const qint64 edited = SavedSize(doc, dir.filePath("edited.pdf"));
        std::printf("saved size after a one-word edit in %s: %+.1f KB (%lld bytes before)\n", word.name,
                    double(edited - plain) / 1024.0, static_cast<long long>(plain));
        doc.Undo();
    }
    std::printf("peak memory %.1f MB\n", BenchPeakMemoryMb());
    return 0;
}

BenchModeRegistrar typingMode("--typing", "time keystrokes in a text block and the save growth of one word",
                              RunTyping);

} // namespace
