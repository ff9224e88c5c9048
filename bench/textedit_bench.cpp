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
// the block's first line, then " word"), undoing each edit before the next, and tells the edits
// apart. An edit whose line still reads as before plus the typed word fitted its line: it may
// change nothing outside that line. Any other edit overflowed: it may change only the lines of its
// own paragraph from the edited line on (the next row goes on with the paragraph while it stands at
// the usual distance, at the block's left, where the row before starts or at its hanging indent,
// and its first word would not have fitted at the end of the row before), and those must read the
// same words as before plus the typed word (a line-end hyphen may go where its word joins again;
// such hyphens are counted). A faulty edit is listed with its file, page, block and the first thing
// it changed that it may not; its counts are of edits, with the glyphs they moved beside them.
// Reported apart and not counted as faults: glyphs an overflow lays over text outside its
// paragraph (a line the paragraph gains, where the page has other text). Also reported: the glyphs
// lost (characters the page shows fewer times after the edit; a line-end hyphen that left with its
// rejoined word is counted apart), the pages whose font list gained a font that is not embedded
// (pdffonts of the saved document, a second pass that keeps every edit), the edits whose undo did
// not give every glyph its place back, and the keystroke times.
//
//   textedit_bench --one file.pdf page block out.pdf
//       (one edit of the sweep, checked and saved for a look; TEXTEDIT_GLYPHS=1 lists the edited
//       line's glyphs, TEXTEDIT_MOVED=1 the page's glyphs gone from their places and those at new
//       ones, TEXTEDIT_BEFORE=n types into block n and undoes that first)
//
// On each page the block with the most text is focused at its middle and, after a pause as short
// as a user's, twenty characters are typed: letters the block's own font has, then Greek letters
// that need a substitute font.

#include "pdfdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
    int32_t code;         // the first character the glyph stands for
    QString text;         // all of them (a ligature stands for several)
    float x, y;           // the box's left and bottom
    float right, top;     // and its other corners
    int line;             // the page text's line
    bool lineEnd = false; // the last glyph of its line that is no space
    bool Space() const { return code <= 32; }
    float Middle() const { return (y + top) / 2; }
};

std::vector<PageGlyph> PageGlyphs(PdfDocument& doc, int page)
{
    std::vector<PageGlyph> out;
    PdfPageTextPtr text = doc.CreatePageText(page);
    for (int line = 0; text && line < PDFCORE_GetPageTextLineCount(text.get()); ++line) {
        int last = -1;
        for (int i = 0; i < PDFCORE_GetPageTextLineGlyphCount(text.get(), line); ++i) {
            PDFCORE_TEXT_GLYPH g{};
            if (!PDFCORE_GetPageTextGlyph(text.get(), line, i, &g))
                continue;
            // Boxes are in page space, y down: top above bottom.
            QString text;
            for (int32_t c : g.codes)
                if (c > 0)
                    text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            out.push_back(PageGlyph{g.codes[0], text, g.left, std::max(g.top, g.bottom), g.right,
                                    std::min(g.top, g.bottom), line});
            if (!out.back().Space())
                last = int(out.size()) - 1;
        }
        if (last >= 0)
            out[size_t(last)].lineEnd = true;
    }
    return out;
}

// Counts the characters a glyph shows (a ligature's each), spaces left out.
void CountCharacters(const PageGlyph& g, int by, QMap<int32_t, int>* count)
{
    if (g.Space())
        return;
    for (uint c : g.text.toUcs4())
        (*count)[int32_t(c)] += by;
}

bool SamePlace(const PageGlyph& a, const PageGlyph& b)
{
    return a.code == b.code && std::fabs(a.x - b.x) <= 0.05f && std::fabs(a.y - b.y) <= 0.05f;
}

bool Inside(const PageGlyph& g, const PDFCORE_RECT& r)
{
    const float cx = (g.x + g.right) / 2, cy = g.Middle();
    return cx >= r.left - 0.5f && cx <= r.right + 0.5f && cy >= r.top - 0.5f && cy <= r.bottom + 0.5f;
}

// Where a line of the page's text stands: its glyphs' extent.
struct Span
{
    float left, right, top, bottom;
};

// One row of text as a reader sees it: the page text's lines at one height, left to right.
struct Row
{
    std::vector<Span> spans;    // of its lines
    std::vector<size_t> glyphs; // indices, left to right
    float middle = 0, left = 0, right = 0, firstWord = 0;
    float secondWord = NAN; // where the second word starts
    // Text at its own place along the row (a comment at its column, a label at the row's end),
    // after a gap far wider than a space: where the text before that gap ends and the other starts.
    float nearEnd = NAN, farStart = NAN;
};

// A line of the page's text beside a row's lines, on that row, though its middle stands apart: a
// tall mark (a list's bullet) whose box and the row's boxes each hold the other's middle, and that
// no line of the row covers along the row (stacked symbols stay rows of their own).
bool BesideOnRow(const Row& row, const Span& span, float middle)
{
    for (const Span& s : row.spans)
        if (!(middle >= s.top && middle <= s.bottom && row.middle >= span.top && row.middle <= span.bottom) ||
            (span.left < s.right && s.left < span.right))
            return false;
    return !row.spans.empty();
}

// The rows the chosen glyphs (with the spaces between them on their lines) make, top to bottom.
std::vector<Row> RowsOf(const std::vector<PageGlyph>& glyphs, const std::vector<char>& chosen)
{
    QMap<int, std::vector<size_t>> lines;
    for (size_t i = 0; i < glyphs.size(); ++i)
        if (chosen[i] && !glyphs[i].Space())
            lines[glyphs[i].line].push_back(i);
    std::vector<Row> rows;
    for (const std::vector<size_t>& shown : lines) {
        // The line's stretch from its first chosen glyph to its last, spaces included.
        std::vector<size_t> all;
        for (size_t i = shown.front(); i <= shown.back(); ++i)
            if (glyphs[i].line == glyphs[shown.front()].line && (chosen[i] || glyphs[i].Space()))
                all.push_back(i);
        float middle = 0;
        Span span{INFINITY, -INFINITY, INFINITY, -INFINITY};
        for (size_t i : shown) {
            middle += glyphs[i].Middle();
            span.left = std::min(span.left, glyphs[i].x);
            span.right = std::max(span.right, glyphs[i].right);
            span.top = std::min(span.top, glyphs[i].top);
            span.bottom = std::max(span.bottom, glyphs[i].y);
        }
        middle /= float(shown.size());
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
            return std::fabs(r.middle - middle) < 1 || BesideOnRow(r, span, middle);
        });
        if (it == rows.end()) {
            rows.push_back(Row{});
            it = rows.end() - 1;
            it->middle = middle;
        }
        it->glyphs.insert(it->glyphs.end(), all.begin(), all.end());
        it->spans.push_back(span);
    }
    for (Row& r : rows) {
        // Left to right; glyphs at one place (the letters of a ligature after the first, drawn
        // without a width where the next letter starts) keep the page text's order.
        auto place = [&](size_t i) { return std::floor(glyphs[i].x * 20); };
        std::stable_sort(r.glyphs.begin(), r.glyphs.end(), [&](size_t a, size_t b) { return place(a) < place(b); });
        r.left = INFINITY;
        r.right = -INFINITY;
        bool inFirst = true;
        for (size_t i : r.glyphs) {
            if (glyphs[i].Space()) {
                inFirst = inFirst && r.left == INFINITY;
                continue;
            }
            if (!inFirst && std::isnan(r.secondWord))
                r.secondWord = glyphs[i].x;
            r.left = std::min(r.left, glyphs[i].x);
            r.right = std::max(r.right, glyphs[i].right);
            if (inFirst)
                r.firstWord = glyphs[i].right - r.left;
        }
        const PageGlyph* previous = nullptr;
        float widest = 0;
        for (size_t i : r.glyphs) {
            const PageGlyph& g = glyphs[i];
            if (g.Space())
                continue;
            const float gap = previous ? g.x - previous->right : 0;
            if (previous && gap > 1.5f * (g.y - g.top) && gap > widest) {
                widest = gap;
                r.nearEnd = previous->right;
                r.farStart = g.x;
            }
            previous = &g;
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.middle < b.middle; });
    return rows;
}

// Text at its own place after a row that is not the block's (a function's "[Function]" label that
// the page's text reads as a block of its own): where the row's text ends and that text starts,
// as for text beside within the row.
void MarkTextBesideOutside(const std::vector<PageGlyph>& glyphs, const std::vector<char>& inBlock,
                           std::vector<Row>* rows)
{
    for (Row& r : *rows) {
        if (std::isfinite(r.farStart) || r.glyphs.empty())
            continue;
        float start = INFINITY;
        for (size_t i = 0; i < glyphs.size(); ++i)
            if (!inBlock[i] && !glyphs[i].Space() && std::fabs(glyphs[i].Middle() - r.middle) < 1 &&
                glyphs[i].x > r.right)
                start = std::min(start, glyphs[i].x);
        const PageGlyph& first = glyphs[r.glyphs.front()];
        if (std::isfinite(start) && start - r.right > 1.5f * (first.y - first.top)) {
            r.nearEnd = r.right;
            r.farStart = start;
        }
    }
}

// The text of rows, one space between words; a hyphen that ends a row with a row after it is
// marked as a line-end hyphen (U+00AD) and joins the two rows' words. Spaces are read from the
// places: a row may be drawn as several lines of the page's text (an edited line is drawn apart
// from the rest of its row), whose spaces the page's text does not see.
QString TextOf(const std::vector<PageGlyph>& glyphs, const std::vector<Row>& rows, size_t from = 0,
               size_t to = SIZE_MAX)
{
    QString out;
    to = std::min(to, rows.size());
    for (size_t r = from; r < to; ++r) {
        QString row;
        const PageGlyph* previous = nullptr;
        bool spaced = false;
        for (size_t i : rows[r].glyphs) {
            const PageGlyph& g = glyphs[i];
            if (g.Space()) {
                spaced = true;
                continue;
            }
            if (previous && (spaced || g.x - previous->right > 0.12f * (previous->y - previous->top)))
                row += QLatin1Char(' ');
            row += g.text;
            previous = &g;
            spaced = false;
        }
        if (r + 1 < to && row.endsWith(QLatin1Char('-'))) {
            row.chop(1);
            out += row + QChar(0x00AD);
        } else {
            out += row + QLatin1Char(' ');
        }
    }
    return out.simplified();
}

// The same words: a line-end hyphen on one side reads as a hyphen on the other or, where its
// word came together again, as nothing (counted in *joined).
bool SameWords(const QString& a, const QString& b, int* joined)
{
    int i = 0, j = 0, together = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++i, ++j;
        } else if (a[i] == QChar(0x00AD)) {
            if (b[j] == QLatin1Char('-'))
                ++j;
            else
                ++together;
            ++i;
        } else if (b[j] == QChar(0x00AD)) {
            i += a[i] == QLatin1Char('-') ? 1 : 0;
            ++j;
        } else {
            return false;
        }
    }
    while (i < a.size() && a[i] == QChar(0x00AD))
        ++i, ++together;
    while (j < b.size() && b[j] == QChar(0x00AD))
        ++j;
    if (joined)
        *joined += together;
    return i == a.size() && j == b.size();
}

// The text after the edit reads as the text before it with the typed text put in somewhere.
bool ReadsAsBeforePlus(const QString& before, const QString& after, const QString& typed, int* joined)
{
    const QString spaced = QLatin1Char(' ') + typed.trimmed();
    const QString padded = QLatin1Char(' ') + after + QLatin1Char(' ');
    for (int at = padded.indexOf(spaced); at >= 0; at = padded.indexOf(spaced, at + 1)) {
        // Typed before a word that followed a space, the typed space stands beside that one.
        for (const QString& between : {QString(), QStringLiteral(" ")}) {
            const QString without = (padded.left(at) + between + padded.mid(at + spaced.size())).simplified();
            int here = 0;
            if (SameWords(before, without, &here)) {
                if (joined)
                    *joined += here;
                return true;
            }
        }
    }
    return false;
}

// A glyph without a text mapping (the replacement character, the private use area of symbol
// fonts, a control character a font's codes were read as).
bool Unmapped(const PageGlyph& g)
{
    return g.code == 0xFFFD || (g.code >= 0xE000 && g.code <= 0xF8FF) || (g.code > 0 && g.code < 32);
}

// Rows whose reading order says nothing of the edit: rows with symbols (stacked noteheads, read
// in whatever order the page's text puts glyphs of one place; a notehead after a label, which
// stays at its place while the label's text makes room for a word and passes over it), or two
// page lines drawn over each other (colliding labels, read letter by letter from both).
bool ReadingOrderMeaningless(const std::vector<PageGlyph>& glyphs, const std::vector<size_t>& shown)
{
    int symbols = 0, all = 0;
    QMap<int, std::pair<float, float>> extent; // by page line
    for (size_t i : shown) {
        if (glyphs[i].Space())
            continue;
        ++all;
        symbols += Unmapped(glyphs[i]) ? 1 : 0;
        auto it = extent.find(glyphs[i].line);
        if (it == extent.end())
            extent.insert(glyphs[i].line, {glyphs[i].x, glyphs[i].right});
        else
            *it = {std::min(it->first, glyphs[i].x), std::max(it->second, glyphs[i].right)};
    }
    if (symbols > 0)
        return true;
    for (auto a = extent.begin(); a != extent.end(); ++a)
        for (auto b = std::next(a); b != extent.end(); ++b)
            if (std::min(a->second, b->second) - std::max(a->first, b->first) > 1)
                return true;
    return false;
}

// The edit put the typed word in at the caret and moved glyphs of the rows only along their row,
// all by one distance (the rest of the edited line making room), symbols not at all: every glyph
// of shown keeps its place or stands that far to its right, and the glyphs new to the page read
// the typed word, starting at the caret.
bool ShiftedAlong(const std::vector<PageGlyph>& before, const std::vector<PageGlyph>& after,
                  const std::vector<size_t>& shown, const std::vector<int>& matchOf, const QString& typed,
                  float caretX)
{
    // The glyphs after the edit that stand for glyphs outside the rows are not theirs.
    std::vector<char> inRows(before.size(), 0), taken(after.size(), 0);
    for (size_t i : shown)
        inRows[i] = 1;
    for (size_t k = 0; k < after.size(); ++k)
        taken[k] = matchOf[k] >= 0 && !inRows[size_t(matchOf[k])];
    std::vector<size_t> left;
    for (size_t i : shown) {
        if (before[i].Space())
            continue;
        bool here = false;
        for (size_t k = 0; k < after.size() && !here; ++k)
            if (!taken[k] && SamePlace(before[i], after[k]))
                here = taken[k] = 1;
        if (!here)
            left.push_back(i);
    }
    // The distance: the one most glyphs that left their place would have moved by.
    QMap<int, int> votes;
    for (size_t i : left)
        for (size_t k = 0; k < after.size(); ++k)
            if (!taken[k] && after[k].code == before[i].code &&
                std::fabs(after[k].y - before[i].y) <= 0.05f && after[k].x > before[i].x)
                ++votes[int(std::lround((after[k].x - before[i].x) * 100))];
    float shift = 0;
    int most = 0;
    for (auto it = votes.begin(); it != votes.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            shift = float(it.key()) / 100;
        }
    for (size_t i : left) {
        // A symbol stays where it is: a note moved along its staff leaves its bar and its stem.
        if (Unmapped(before[i]))
            return false;
        bool moved = false;
        for (size_t k = 0; k < after.size() && !moved; ++k)
            if (!taken[k] && after[k].code == before[i].code &&
                std::fabs(after[k].y - before[i].y) <= 0.05f &&
                std::fabs(after[k].x - before[i].x - shift) <= 0.05f)
                moved = taken[k] = 1;
        if (!moved)
            return false;
    }
    std::vector<size_t> added;
    for (size_t k = 0; k < after.size(); ++k)
        if (!taken[k] && !after[k].Space())
            added.push_back(k);
    std::sort(added.begin(), added.end(), [&](size_t a, size_t b) { return after[a].x < after[b].x; });
    QString word;
    for (size_t k : added)
        word += after[k].text;
    return word == typed.trimmed() && !added.empty() && after[added.front()].x >= caretX - 0.5f;
}

// What one edit did to the page, told apart: an edit whose line still holds all its words must
// change nothing outside that line; an edit that overflowed may change only the lines of its own
// paragraph from the edited line on, and those must read the same words plus the typed ones.
struct EditCheck
{
    bool fit = false;
    int moved = 0;                 // glyphs outside what the edit may change, no longer where they were
    bool words = true;             // the changed lines read as before plus the typed text
    int overlapping = 0;           // rewritten glyphs laid over glyphs outside the paragraph
    int intoBeside = 0;            // rewritten glyphs laid over the text beside the paragraph's rows
    int joined = 0;                // line-end hyphens gone with their words whole again
    QString what;                  // for a faulty edit: what changed
    QString lineBefore, lineAfter; // the edited line's text
    bool Faulty() const { return moved > 0 || !words || intoBeside > 0; }
};

// A row of code: its glyphs (four different ones or more) are all as wide.
bool MonospacedRow(const std::vector<PageGlyph>& glyphs, const Row& row)
{
    QSet<int32_t> seen;
    float narrowest = INFINITY, widest = 0;
    for (size_t i : row.glyphs)
        if (!glyphs[i].Space()) {
            seen.insert(glyphs[i].code);
            narrowest = std::min(narrowest, glyphs[i].right - glyphs[i].x);
            widest = std::max(widest, glyphs[i].right - glyphs[i].x);
        }
    return seen.size() >= 4 && widest - narrowest <= 0.05f;
}

EditCheck CheckEdit(const std::vector<PageGlyph>& before, const std::vector<PageGlyph>& after,
                    const PDFCORE_RECT& block, const PDFCORE_RECT& during, float top, float bottom,
                    float caretX, const QString& typed)
{
    EditCheck check;
    std::vector<char> inBlock(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        inBlock[i] = Inside(before[i], block);
    std::vector<Row> rows = RowsOf(before, inBlock);
    MarkTextBesideOutside(before, inBlock, &rows);
    // The edited row: the one the caret stood in, that its line covers the most of (a row with a
    // tall mark, a bullet or a circle, reaches far into the row under it), else the nearest.
    // Of the rows that cover at least half of it, the one whose middle is nearest its middle (a
    // label's row rather than a symbol whose box reaches far above and below it); else the one
    // that covers the most of it. Texts near one baseline (a label among noteheads, and the staff's
    // name whose notehead reaches under the label) may read as two rows that both reach the caret:
    // where some row has a glyph that starts or ends at the caret, only those rows are chosen from.
    size_t edited = 0;
    std::vector<float> covers(rows.size()), distances(rows.size());
    std::vector<char> caretIn(rows.size());
    bool anyCaretIn = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        float rowTop = INFINITY, rowBottom = -INFINITY;
        for (size_t i : rows[r].glyphs)
            if (!before[i].Space()) {
                rowTop = std::min(rowTop, before[i].top);
                rowBottom = std::max(rowBottom, before[i].y);
            }
        covers[r] = std::min(bottom, rowBottom) - std::max(top, rowTop);
        distances[r] = std::fabs((rowTop + rowBottom) / 2 - (top + bottom) / 2);
        // The caret stands at an edge of one of the row's glyphs (before or after a letter), not
        // inside a glyph of the other part.
        float edge = INFINITY;
        for (size_t i : rows[r].glyphs)
            if (!before[i].Space())
                edge = std::min({edge, std::fabs(before[i].x - caretX), std::fabs(before[i].right - caretX)});
        caretIn[r] = covers[r] > 0 && edge <= 0.5f;
        anyCaretIn = anyCaretIn || caretIn[r];
    }
    float nearest = INFINITY, most = 0;
    bool half = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (anyCaretIn && !caretIn[r])
            continue;
        const float covered = covers[r], d = distances[r];
        const bool halfHere = covered >= (bottom - top) / 2;
        if ((halfHere && (!half || d < nearest)) ||
            (!half && !halfHere &&
             (covered > most + 0.01f || (std::fabs(covered - most) <= 0.01f && d < nearest)))) {
            half = half || halfHere;
            most = std::max(most, covered);
            nearest = d;
            edited = r;
        }
    }
    if (rows.empty())
        return check;
    // The paragraph goes on from the edited row while the next row stands at the usual distance,
    // at the block's left, where the row before starts, or where the second word of the row before
    // starts (the hanging indent of a list item), and its first word would not have fitted at the
    // end of the row before; or, where the row before ends in text at its own place (a label at
    // the row's end), further in than the row before, its first word too long for the room before
    // that text (a function's header wrapped before its label).
    std::vector<float> gaps;
    float left = INFINITY, right = -INFINITY;
    for (size_t r = 0; r < rows.size(); ++r) {
        left = std::min(left, rows[r].left);
        right = std::max(right, rows[r].right);
        if (r > 0)
            gaps.push_back(rows[r].middle - rows[r - 1].middle);
    }
    std::sort(gaps.begin(), gaps.end());
    const float pitch = gaps.empty() ? 0 : gaps[gaps.size() / 2];
    size_t last = edited;
    std::vector<char> wrappedRow(rows.size(), 0); // the paragraph went on from it before the text beside
    while (last + 1 < rows.size()) {
        const Row& a = rows[last];
        const Row& b = rows[last + 1];
        const float gap = b.middle - a.middle;
        const bool indent = std::fabs(b.left - left) <= 1.5f || std::fabs(b.left - a.left) <= 1.5f ||
                            std::fabs(b.left - a.secondWord) <= 1.5f;
        // (the word would have needed a space before it and about two ems before the text beside)
        const float em = before[a.glyphs.front()].y - before[a.glyphs.front()].top;
        const bool wrappedBeside = b.left > a.left + 1.5f && b.left < a.farStart &&
                                   a.nearEnd + em / 2 + b.firstWord > a.farStart - 2 * em;
        const bool along = indent && a.right + b.firstWord > right - 1.5f;
        if (!(along || wrappedBeside) || !(gap <= pitch * 1.25f + 0.5f))
            break;
        wrappedRow[last] = !along;
        ++last;
    }
    std::vector<int> rowOf(before.size(), -1);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i : rows[r].glyphs)
            rowOf[i] = int(r);
    // The text beside a row the paragraph wrapped before, and beside the edited row: not the
    // paragraph's, it stays where it is.
    wrappedRow[edited] = std::isfinite(rows[edited].farStart) && caretX < rows[edited].farStart;
    std::vector<char> beside(before.size(), 0);
    for (size_t i = 0; i < before.size(); ++i)
        beside[i] = rowOf[i] >= 0 && wrappedRow[size_t(rowOf[i])] &&
                    before[i].x >= rows[size_t(rowOf[i])].farStart - 0.01f;
    // Where each glyph outside the edited row is now.
    std::vector<int> matchOf(after.size(), -1);
    std::vector<char> found(before.size(), 0);
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].Space() || (rowOf[i] == int(edited) && !beside[i]))
            continue;
        for (size_t k = 0; k < after.size() && !found[i]; ++k)
            if (matchOf[k] < 0 && SamePlace(before[i], after[k])) {
                matchOf[k] = int(i);
                found[i] = 1;
            }
    }
    // A line of code that no longer fits wraps, and the lines under it in its block move down by the
    // rows it gained, each glyph straight down by the same distance (they are not drawn over).
    if (MonospacedRow(before, rows[edited]) && last + 1 < rows.size()) {
        std::vector<size_t> under;
        for (size_t r = last + 1; r < rows.size(); ++r)
            for (size_t i : rows[r].glyphs)
                if (!before[i].Space() && !found[i])
                    under.push_back(i);
        float drop = NAN;
        for (size_t k = 0; k < after.size() && !under.empty() && std::isnan(drop); ++k) {
            const PageGlyph& g = before[under.front()];
            if (matchOf[k] < 0 && after[k].code == g.code && std::fabs(after[k].x - g.x) <= 0.05f &&
                after[k].y > g.y + 0.5f)
                drop = after[k].y - g.y;
        }
        std::vector<int> downOf(after.size(), -1);
        size_t down = 0;
        for (size_t i : under) {
            PageGlyph moved = before[i];
            moved.y += drop;
            moved.top += drop;
            for (size_t k = 0; k < after.size(); ++k)
                if (matchOf[k] < 0 && downOf[k] < 0 && SamePlace(moved, after[k])) {
                    downOf[k] = int(i);
                    ++down;
                    break;
                }
        }
        if (!under.empty() && down == under.size())
            for (size_t k = 0; k < after.size(); ++k)
                if (downOf[k] >= 0) {
                    matchOf[k] = downOf[k];
                    found[size_t(downOf[k])] = 1;
                }
    }
    // The edited row after the edit: the glyphs at its height within the block's width.
    PDFCORE_RECT band{std::min(block.left, during.left), top, std::max(block.right, during.right), bottom};
    std::vector<char> inBand(after.size());
    for (size_t k = 0; k < after.size(); ++k)
        inBand[k] = Inside(after[k], band) && (matchOf[k] < 0 || beside[size_t(matchOf[k])]);
    const QString rowBefore = TextOf(before, rows, edited, edited + 1);
    const QString rowAfter = TextOf(after, RowsOf(after, inBand));
    check.fit = ReadsAsBeforePlus(rowBefore, rowAfter, typed, nullptr);
    check.lineBefore = rowBefore;
    check.lineAfter = rowAfter;
    auto note = [&](const PageGlyph& g, const char* how) {
        if (check.what.isEmpty())
            check.what = QStringLiteral("'%1' at (%2, %3) %4")
                             .arg(QString::fromUcs4(reinterpret_cast<const char32_t*>(&g.code), 1))
                             .arg(double(g.x), 0, 'f', 2)
                             .arg(double(g.y), 0, 'f', 2)
                             .arg(QLatin1String(how));
    };
    const size_t allowedTo = check.fit ? edited : last;
    for (size_t i = 0; i < before.size(); ++i) {
        const bool mayChange = rowOf[i] >= int(edited) && rowOf[i] <= int(allowedTo) && !beside[i];
        if (!before[i].Space() && !found[i] && !mayChange) {
            ++check.moved;
            note(before[i],
                 check.fit ? "moved though the edit fitted its line" : "moved outside the paragraph");
        }
    }
    if (check.fit)
        return check;
    // The paragraph after the edit: every glyph that is not one of those left outside it.
    std::vector<char> rest(after.size());
    for (size_t k = 0; k < after.size(); ++k)
        rest[k] = matchOf[k] < 0 || (rowOf[size_t(matchOf[k])] >= int(edited) &&
                                     rowOf[size_t(matchOf[k])] <= int(last) && !beside[size_t(matchOf[k])]);
    std::vector<Row> paraRows = rows;
    for (Row& r : paraRows)
        r.glyphs.erase(std::remove_if(r.glyphs.begin(), r.glyphs.end(), [&](size_t i) { return beside[i]; }),
                       r.glyphs.end());
    const QString paraBefore = TextOf(before, paraRows, edited, last + 1);
    const QString paraAfter = TextOf(after, RowsOf(after, rest));
    check.words = ReadsAsBeforePlus(paraBefore, paraAfter, typed, &check.joined);
    // Symbols and texts drawn over each other: judged by the places, not the reading. Among
    // symbols there is no text beside a row for a word to run into: a word typed over a staff
    // lies over its notes.
    std::vector<size_t> shown;
    for (size_t r = edited; r <= last; ++r)
        for (size_t i : paraRows[r].glyphs)
            shown.push_back(i);
    const bool placesOnly = ReadingOrderMeaningless(before, shown);
    if (!check.words)
        check.words = placesOnly && ShiftedAlong(before, after, shown, matchOf, typed, caretX);
    if (!check.words && check.what.isEmpty())
        check.what =
            QStringLiteral("the paragraph read \"%1\" and now reads \"%2\"").arg(paraBefore, paraAfter);
    for (size_t k = 0; k < after.size(); ++k) {
        if (!rest[k] || after[k].Space())
            continue;
        // The paragraph keeps a space before the text beside a row, or a reader joins the two.
        bool touches = false;
        for (size_t r = edited; r <= last && !touches && !placesOnly; ++r)
            touches = wrappedRow[r] && std::fabs(after[k].Middle() - rows[r].middle) < 1 &&
                      after[k].right > rows[r].farStart - 0.12f * (after[k].y - after[k].top) &&
                      after[k].x < rows[r].right;
        if (touches) {
            ++check.intoBeside;
            note(after[k], "laid against the text beside its row");
            continue;
        }
        for (size_t o = 0; o < after.size(); ++o) {
            if (rest[o] || after[o].Space())
                continue;
            const float w = std::min(after[k].right, after[o].right) - std::max(after[k].x, after[o].x);
            const float h = std::min(after[k].y, after[o].y) - std::max(after[k].top, after[o].top);
            if (w > 0.5f && h > 0.5f) {
                const bool intoBeside = !placesOnly && matchOf[o] >= 0 && beside[size_t(matchOf[o])];
                ++(intoBeside ? check.intoBeside : check.overlapping);
                note(after[k], intoBeside ? "laid over the text beside its row"
                                          : "laid over text outside the paragraph");
                break;
            }
        }
    }
    return check;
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
    int changedOutside = 0; // edits that changed glyphs outside the edited line, for whatever reason
    int fitted = 0;
    int fittedFaulty = 0; // edits that fitted their line and changed glyphs outside it
    int fittedMoved = 0;  // the glyphs those changed
    int overflowed = 0;
    int overflowedFaulty = 0; // edits that overflowed and changed more than their paragraph allows
    int overflowedMoved = 0;  // glyphs outside the paragraph moved by those
    int overflowedWords = 0;  // edits whose paragraph does not read as before plus the typed word
    int overflowedOver = 0;   // glyphs laid over text outside the paragraph (not counted as faults)
    int overflowedOverEdits = 0;
    int lost = 0;
    int joinedHyphens = 0;
    int fontPages = 0;
    int inexactUndos = 0; // edits whose undo did not give every glyph back its place
    std::vector<double> keys;
    void Add(const SweepTotals& o)
    {
        edits += o.edits;
        changedOutside += o.changedOutside;
        fitted += o.fitted;
        fittedFaulty += o.fittedFaulty;
        fittedMoved += o.fittedMoved;
        overflowed += o.overflowed;
        overflowedFaulty += o.overflowedFaulty;
        overflowedMoved += o.overflowedMoved;
        overflowedWords += o.overflowedWords;
        overflowedOver += o.overflowedOver;
        overflowedOverEdits += o.overflowedOverEdits;
        lost += o.lost;
        joinedHyphens += o.joinedHyphens;
        fontPages += o.fontPages;
        inexactUndos += o.inexactUndos;
        keys.insert(keys.end(), o.keys.begin(), o.keys.end());
    }
    void Print(const QString& what) const
    {
        std::printf(
            "%s: %d edits; %d changed glyphs outside the edited line (edits, any reason)\n"
            "  %d fitted their line: %d faulty edits (changed %d glyphs outside the line)\n"
            "  %d overflowed: %d faulty edits (%d glyphs outside the paragraph moved, %d edits whose "
            "paragraph lost, doubled or reordered words); %d edits laid %d glyphs over text outside their "
            "paragraph (not counted as faults)\n"
            "  %d glyphs lost (%d line-end hyphens left with their rejoined words), %d pages gained a "
            "font not embedded, %d undos left glyphs elsewhere, keystroke p95 %.2f ms\n",
            qPrintable(what), edits, changedOutside, fitted, fittedFaulty, fittedMoved, overflowed,
            overflowedFaulty, overflowedMoved, overflowedWords, overflowedOverEdits, overflowedOver, lost, joinedHyphens,
            fontPages, inexactUndos, P95(keys));
    }
    static double P95(std::vector<double> times)
    {
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        return times[std::min(times.size() - 1, times.size() * 95 / 100)];
    }
};

// The block an edit is judged by: the one that took the click. Where another block takes every
// point of the block (a block of symbols nested in a larger one), a user's click gets that one,
// and so does the sweep's.
const PDFCORE_RECT& FocusedRect(const std::vector<PDFCORE_RECT>& rects, int intended, int focused)
{
    return focused >= 0 && focused < int(rects.size()) ? rects[size_t(focused)] : rects[size_t(intended)];
}

// Types the word into the block at its first line; answers the caret's line (top and bottom) and
// the block's rectangle while it was edited. False when the block takes no focus.
bool TypeIntoBlock(PdfDocument& doc, int page, const PDFCORE_RECT& r, const QString& typed, float* top,
                   float* bottom, PDFCORE_RECT* during, std::vector<double>* keys, float* caretX = nullptr,
                   int index = -1, int* focused = nullptr)
{
    // Inside the block's first line, a third of the way along; where another block takes that
    // point (boxes of blocks overlap), a point further in that the block itself takes.
    const float w = r.right - r.left, h = r.bottom - r.top;
    PDFCORE_POINT at{r.left + w / 3, r.top + std::min(4.f, h / 2)};
    bool found = index < 0;
    for (float down : {std::min(4.f, h / 2), h / 4, h / 2})
        for (float along : {w / 3, w / 2, w / 6, 2 * w / 3}) {
            const PDFCORE_POINT p{r.left + along, r.top + down};
            PDFCORE_PAGE_ELEMENT element{};
            if (!found && doc.GetPageElementAtPos(page, p, &element) &&
                element.kind == PDFCORE_ELEMENT_TEXT_BLOCK && element.index == index) {
                at = p;
                found = true;
            }
        }
    if (!doc.SetTextBlockFocus(page, at))
        return false;
    TextCaretRecord caret{};
    doc.GetTextBlockCursor(page, &caret);
    *top = std::min(caret.caretStart.y, caret.caretEnd.y) - 0.5f;
    *bottom = std::max(caret.caretStart.y, caret.caretEnd.y) + 0.5f;
    if (caretX)
        *caretX = caret.caretStart.x;
    if (focused)
        *focused = caret.blockIndex;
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
        for (int blockIndex = 0; blockIndex < int(rects.size()); ++blockIndex) {
            const PDFCORE_RECT& r = rects[size_t(blockIndex)];
            const std::vector<PageGlyph> before = PageGlyphs(doc, page);
            float top = 0, bottom = 0;
            PDFCORE_RECT block{};
            float caretX = 0;
            int focused = blockIndex;
            if (!TypeIntoBlock(doc, page, r, typed, &top, &bottom, &block, &here.keys, &caretX, blockIndex,
                               &focused))
                continue;
            ++here.edits;
            const std::vector<PageGlyph> after = PageGlyphs(doc, page);
            const EditCheck check = CheckEdit(before, after, FocusedRect(rects, blockIndex, focused), block,
                                              top, bottom, caretX, typed);
            bool outside = false;
            {
                std::vector<bool> used(after.size(), false);
                for (const PageGlyph& g : before) {
                    if (g.Space() || (g.Middle() >= top && g.Middle() <= bottom))
                        continue;
                    bool found = false;
                    for (size_t k = 0; k < after.size() && !found; ++k)
                        if (!used[k] && SamePlace(after[k], g))
                            found = used[k] = true;
                    outside = outside || !found;
                }
            }
            here.changedOutside += outside ? 1 : 0;
            if (check.fit) {
                ++here.fitted;
                here.fittedFaulty += check.Faulty() ? 1 : 0;
                here.fittedMoved += check.moved;
            } else {
                ++here.overflowed;
                here.overflowedFaulty += check.Faulty() ? 1 : 0;
                here.overflowedMoved += check.moved;
                here.overflowedWords += check.words ? 0 : 1;
                here.overflowedOver += check.overlapping;
                here.overflowedOverEdits += check.overlapping > 0 ? 1 : 0;
            }
            if (check.Faulty())
                std::printf("  faulty: %s p. %d block %d (%s): %s\n", qPrintable(QFileInfo(path).fileName()),
                            page + 1, blockIndex, check.fit ? "fitted" : "overflowed",
                            qPrintable(check.what));
            QMap<int32_t, int> count;
            for (const PageGlyph& g : before)
                CountCharacters(g, 1, &count);
            for (const PageGlyph& g : after)
                CountCharacters(g, -1, &count);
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
            int lost = 0;
            for (int left : count)
                lost += std::max(0, left);
            here.lost += lost;
            if (lost > 0)
                std::printf("  lost %d glyphs: %s p. %d block %d\n", lost, qPrintable(QFileInfo(path).fileName()),
                            page + 1, blockIndex);
            doc.Undo();
            // Undo gives the page back as it was.
            const std::vector<PageGlyph> undone = PageGlyphs(doc, page);
            std::vector<bool> used(undone.size(), false);
            int differ = 0;
            for (const PageGlyph& g : before) {
                bool found = g.Space();
                for (size_t k = 0; k < undone.size() && !found; ++k)
                    if (!used[k] && SamePlace(undone[k], g))
                        found = used[k] = true;
                differ += found ? 0 : 1;
            }
            if (differ > 0) {
                ++here.inexactUndos;
                std::printf("  undo left %d glyphs elsewhere: %s p. %d block %d\n", differ,
                            qPrintable(QFileInfo(path).fileName()), page + 1, blockIndex);
            }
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
    here.Print(QStringLiteral("%1, pages %2 to %3").arg(path).arg(firstPage + 1).arg(lastPage + 1));
    totals->Add(here);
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
    totals.Print(QStringLiteral("sweep"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 6 && QLatin1String(argv[1]) == QLatin1String("--one")) {
        // One edit of the sweep, saved for a look: --one file.pdf page block out.pdf
        if (PDFCORE_Init(nullptr) != 1)
            return 1;
        PdfDocument doc(true);
        if (doc.LoadFile(argv[2], "") != 0)
            return 1;
        const int page = atoi(argv[3]) - 1, block = atoi(argv[4]);
        const std::vector<PDFCORE_RECT> rects = doc.GetTextBlockRectList(page);
        if (block < 0 || block >= int(rects.size()))
            return 1;
        float top = 0, bottom = 0;
        PDFCORE_RECT during{};
        // TEXTEDIT_BEFORE=n: block n is typed into and the edit undone first, as the sweep does.
        if (qEnvironmentVariableIsSet("TEXTEDIT_BEFORE")) {
            const int n = qEnvironmentVariableIntValue("TEXTEDIT_BEFORE");
            if (n >= 0 && n < int(rects.size()) &&
                TypeIntoBlock(doc, page, rects[size_t(n)], QStringLiteral(" word"), &top, &bottom, &during, nullptr))
                doc.Undo();
        }
        const std::vector<PageGlyph> before = PageGlyphs(doc, page);
        float caretX = 0;
        int focused = block;
        TypeIntoBlock(doc, page, rects[size_t(block)], QStringLiteral(" word"), &top, &bottom, &during,
                      nullptr, &caretX, block, &focused);
        const EditCheck check = CheckEdit(before, PageGlyphs(doc, page), FocusedRect(rects, block, focused),
                                          during, top, bottom, caretX, QStringLiteral(" word"));
        std::printf("%s, faulty %d (words %d, beside %d): %s\nline before: \"%s\"\nline after: \"%s\"\n",
                    check.fit ? "fitted" : "overflowed", check.Faulty() ? 1 : 0, check.words ? 1 : 0,
                    check.intoBeside, qPrintable(check.what), qPrintable(check.lineBefore),
                    qPrintable(check.lineAfter));
        {
            // The characters the page shows more (typed) or fewer (lost) times than before.
            QMap<int32_t, int> count;
            for (const PageGlyph& g : before)
                CountCharacters(g, 1, &count);
            for (const PageGlyph& g : PageGlyphs(doc, page))
                CountCharacters(g, -1, &count);
            for (auto it = count.begin(); it != count.end(); ++it)
                if (it.value() != 0)
                    std::printf("code U+%04X: %+d\n", unsigned(it.key()), -it.value());
        }
        std::printf(
            "block %d %.2f %.2f %.2f %.2f, during %.2f %.2f %.2f %.2f, caret %.2f-%.2f, moved %d, over %d\n",
            focused, FocusedRect(rects, block, focused).left, FocusedRect(rects, block, focused).top,
            FocusedRect(rects, block, focused).right, FocusedRect(rects, block, focused).bottom, during.left,
            during.top, during.right, during.bottom, top, bottom, check.moved, check.overlapping);
        if (qEnvironmentVariableIsSet("TEXTEDIT_MOVED")) {
            // The glyphs no longer where they were, and where the page shows glyphs it did not.
            const std::vector<PageGlyph> after = PageGlyphs(doc, page);
            std::vector<char> kept(after.size(), 0), stayed(before.size(), 0);
            for (size_t i = 0; i < before.size(); ++i)
                for (size_t k = 0; k < after.size() && !stayed[i]; ++k)
                    if (!kept[k] && SamePlace(before[i], after[k]))
                        kept[k] = stayed[i] = 1;
            for (size_t i = 0; i < before.size(); ++i)
                if (!stayed[i] && !before[i].Space())
                    std::printf("gone U+%04X %.2f-%.2f %.2f line %d\n", unsigned(before[i].code), before[i].x,
                                before[i].right, before[i].y, before[i].line);
            for (size_t k = 0; k < after.size(); ++k)
                if (!kept[k] && !after[k].Space())
                    std::printf("new U+%04X %.2f-%.2f %.2f line %d\n", unsigned(after[k].code), after[k].x,
                                after[k].right, after[k].y, after[k].line);
        }
        if (qEnvironmentVariableIsSet("TEXTEDIT_GLYPHS"))
            for (const PageGlyph& g : PageGlyphs(doc, page))
                if (g.Middle() >= top && g.Middle() <= bottom)
                    std::printf("%d '%c' %.2f-%.2f %.2f line %d\n", g.code, g.code < 128 ? char(g.code) : '?',
                                g.x, g.right, g.y, g.line);
        return doc.Save(argv[5]);
    }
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
