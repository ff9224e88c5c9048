// How long one keystroke in a text block of a real page takes: the engine call that types the
// character and rewrites the page, and the same with the calls the editor makes after it to bring
// its caret and frame in line (block rectangle, caret, emptiness). The first keystroke of a
// session is reported apart (it writes the page's content without the block once).
//
//   textedit_bench [file.pdf] [first-page] [last-page]
//       (defaults: the c++-annotations manual, pages 30 to 80, set in embedded Type 1 fonts)
//   textedit_bench --sweep [file.pdf first-page last-page]...
//       (defaults: the c++-annotations manual pp. 30-60, the LilyPond notation manual pp. 295-305
//       and the libtasn1 manual, those installed)
//
// The sweep types one word into every block of the pages, each where a user would (a click into
// the block's first line, then " word"), and reports the edits that changed glyphs outside the
// edited line (a glyph of the page before the edit, outside the caret's line, whose character or
// place moved by more than 0.05 pt), the glyphs lost (characters the page shows fewer times after
// the edit; a hyphen that ended a line and left with it when its broken word came together again
// is counted apart), the pages whose font list gained a font that is not embedded (pdffonts of the saved
// document) and the keystroke times. Each edit is undone before the next one is made, so that every
// edit starts from the page as it was; the edits that changed glyphs outside their line are
// reported again counting only those that changed glyphs above their line, and those outside their
// block (an edit that overflows its line flows the rest of its paragraph on within the block).
//
// On each page the block with the most text is focused at its middle and, after a pause as short
// as a user's, twenty characters are typed: letters the block's own font has, then Greek letters
// that need a substitute font.

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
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

struct PageGlyph
{
    int32_t code;
    float x, y;           // the box's left and bottom
    bool lineEnd = false; // the last glyph of its line
};

std::vector<PageGlyph> PageGlyphs(PdfDocument& doc, int page)
{
    std::vector<PageGlyph> out;
    PdfPageTextPtr text = doc.CreatePageText(page);
    for (int line = 0; text && line < PDFCORE_GetPageTextLineCount(text.get()); ++line) {
        const size_t first = out.size();
        for (int i = 0; i < PDFCORE_GetPageTextLineGlyphCount(text.get(), line); ++i) {
            PDFCORE_TEXT_GLYPH g{};
            if (PDFCORE_GetPageTextGlyph(text.get(), line, i, &g) && g.codes[0] > 32)
                out.push_back(PageGlyph{g.codes[0], g.left, g.bottom});
        }
        if (out.size() > first)
            out.back().lineEnd = true;
    }
    return out;
}

// The fonts pdffonts lists for the page as not embedded ("name type").
QSet<QString> NotEmbedded(const QString& path, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {QStringLiteral("-f"), QString::number(page + 1),
                                         QStringLiteral("-l"), QString::number(page + 1), path});
    QSet<QString> names;
    if (!p.waitForFinished(60000))
        return names;
    const QStringList rows = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (int i = 2; i < rows.size(); ++i) {
        const QStringList cols = rows[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cols.size() >= 7 && cols[cols.size() - 5] == QLatin1String("no"))
            names.insert(cols[0] + QLatin1Char(' ') + cols[1]);
    }
    return names;
}

struct SweepTotals
{
    int edits = 0;
    int changedOutside = 0;
    int changedOutsideBlock = 0;
    int changedAbove = 0;
    int lost = 0;
    int joinedHyphens = 0;
    int fontPages = 0;
    std::vector<double> keys;
};

// Types the word into the block at its first line; answers the caret's line (top and bottom) and
// the block's rectangle while it was edited. False when the block takes no focus.
bool TypeIntoBlock(PdfDocument& doc, int page, const PDFCORE_RECT& r, const QString& typed, float* top,
                   float* bottom, PDFCORE_RECT* during, std::vector<double>* keys)
{
    // Inside the block's first line, a third of the way along.
    const PDFCORE_POINT at{r.left + (r.right - r.left) / 3, r.top + std::min(4.f, (r.bottom - r.top) / 2)};
    if (!doc.SetTextBlockFocus(page, at))
        return false;
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(page, &caret);
    *top = std::min(caret.caretStart.y, caret.caretEnd.y) - 0.5f;
    *bottom = std::max(caret.caretStart.y, caret.caretEnd.y) + 0.5f;
    for (int i = 0; i < typed.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!doc.AddCharInTextBlock(page, typed[i].unicode()))
            break;
        if (keys)
            keys->push_back(Millis(timer));
    }
    *during = r;
    doc.GetTextBlockRectByIndex(page, caret.blockIndex, during);
    doc.KillTextBlockFocus(page, caret.blockIndex, 0);
    return true;
}

// Each edit is measured on its own (undone before the next); the fonts are read from a second
// pass that keeps every edit and saves the document once.
void SweepDocument(const QString& path, int firstPage, int lastPage, SweepTotals* totals)
{
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return;
    }
    lastPage = std::min(lastPage, doc.GetPageCount() - 1);
    const QString typed = QStringLiteral(" word");
    SweepTotals here;
    for (int page = firstPage; page <= lastPage; ++page) {
        const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
        for (const PDFCORE_RECT& r : rects) {
            const std::vector<PageGlyph> before = PageGlyphs(doc, page);
            float top = 0, bottom = 0;
            PDFCORE_RECT block{};
            if (!TypeIntoBlock(doc, page, r, typed, &top, &bottom, &block, &here.keys))
                continue;
            ++here.edits;
            const std::vector<PageGlyph> after = PageGlyphs(doc, page);
            // Glyphs outside the edited line that are not where they were, and those of them outside
            // the edited block (a paragraph that overflows its line flows on within its block).
            std::vector<bool> used(after.size(), false);
            bool outside = false, outsideBlock = false, above = false;
            for (const PageGlyph& g : before) {
                bool found = false;
                for (size_t k = 0; k < after.size() && !found; ++k)
                    if (!used[k] && after[k].code == g.code && std::fabs(after[k].x - g.x) <= 0.05f &&
                        std::fabs(after[k].y - g.y) <= 0.05f)
                        found = used[k] = true;
                if (!found && (g.y < top || g.y > bottom + 4)) {
                    outside = true;
                    above = above || g.y < top;
                    if (g.x < std::min(r.left, block.left) - 0.5f || g.x > std::max(r.right, block.right) + 0.5f ||
                        g.y < std::min(r.top, block.top) - 0.5f || g.y > std::max(r.bottom, block.bottom) + 0.5f)
                        outsideBlock = true;
                }
            }
            here.changedOutside += outside ? 1 : 0;
            here.changedOutsideBlock += outsideBlock ? 1 : 0;
            here.changedAbove += above ? 1 : 0;
            QMap<int32_t, int> count;
            for (const PageGlyph& g : before)
                ++count[g.code];
            for (const PageGlyph& g : after)
                --count[g.code];
            // A hyphen that broke a word at a line end leaves with its line end when the word is whole
            // again in the new flow: not lost.
            auto endHyphens = [](const std::vector<PageGlyph>& glyphs) {
                int n = 0;
                for (const PageGlyph& g : glyphs)
                    n += g.lineEnd && g.code == '-' ? 1 : 0;
                return n;
            };
            const int lostHyphens = std::max(0, count.value('-'));
            const int rejoined = std::min(lostHyphens, std::max(0, endHyphens(before) - endHyphens(after)));
            count['-'] = count.value('-') - rejoined;
            here.joinedHyphens += rejoined;
            for (int left : count)
                here.lost += std::max(0, left);
            doc.Undo();
        }
    }
    // The fonts: every block typed into, the edits kept, the document saved once.
    for (int page = firstPage; page <= lastPage; ++page) {
        const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
        for (const PDFCORE_RECT& r : rects) {
            float top = 0, bottom = 0;
            PDFCORE_RECT block{};
            TypeIntoBlock(doc, page, r, typed, &top, &bottom, &block, nullptr);
        }
    }
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("swept.pdf"));
    if (doc.Save(saved.toUtf8().constData()) == 0)
        for (int page = firstPage; page <= lastPage; ++page)
            if (!(NotEmbedded(saved, page) - NotEmbedded(path, page)).isEmpty())
                ++here.fontPages;
    std::sort(here.keys.begin(), here.keys.end());
    std::printf("%s, pages %d to %d: %d edits, %d changed glyphs outside the edited line (%d above it, %d outside "
                "the edited block), %d glyphs lost (%d line-end hyphens left with their rejoined words), %d pages "
                "gained a font not embedded, keystroke p95 %.2f ms\n",
                qPrintable(path), firstPage + 1, lastPage + 1, here.edits, here.changedOutside,
                here.changedAbove, here.changedOutsideBlock, here.lost, here.joinedHyphens, here.fontPages,
                here.keys.empty() ? 0.0
                                  : here.keys[std::min(here.keys.size() - 1, here.keys.size() * 95 / 100)]);
    totals->edits += here.edits;
    totals->changedOutside += here.changedOutside;
    totals->changedOutsideBlock += here.changedOutsideBlock;
    totals->changedAbove += here.changedAbove;
    totals->lost += here.lost;
    totals->joinedHyphens += here.joinedHyphens;
    totals->fontPages += here.fontPages;
    totals->keys.insert(totals->keys.end(), here.keys.begin(), here.keys.end());
}

int Sweep(const QStringList& args)
{
    struct Range
    {
        QString path;
        int first, last;
    };
    std::vector<Range> ranges;
    for (int i = 0; i + 2 < args.size(); i += 3)
        ranges.push_back(Range{args[i], args[i + 1].toInt() - 1, args[i + 2].toInt() - 1});
    if (ranges.empty())
        ranges = {{QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf"), 29, 59},
                  {QStringLiteral("/usr/share/doc/lilypond/html/Documentation/notation.pdf"), 294, 304},
                  {QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf"), 0, 9999}};
    SweepTotals totals;
    for (const Range& r : ranges) {
        if (!QFile::exists(r.path)) {
            std::printf("%s: not installed, left out\n", qPrintable(r.path));
            continue;
        }
        SweepDocument(r.path, r.first, r.last, &totals);
    }
    Report("sweep keystrokes", totals.keys);
    std::printf("sweep: %d edits, %d changed glyphs outside the edited line (%d above it, %d outside the edited block), %d "
                "glyphs lost (%d line-end hyphens left with their rejoined words), %d pages gained a font not "
                "embedded\n",
                totals.edits, totals.changedOutside, totals.changedAbove, totals.changedOutsideBlock, totals.lost, totals.joinedHyphens,
                totals.fontPages);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("--sweep")) {
        if (PDFCORE_Init(nullptr) != 1)
            return 1;
        return Sweep(app.arguments().mid(2));
    }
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
