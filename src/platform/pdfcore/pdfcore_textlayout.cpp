// Line breaking and writing of edited text.

#include "pdfcore_textlayout.h"

#include "pdfcore_shaping.h"

#include <cmath>
#include <cstdio>

namespace pdfcore {

namespace {

float Clamp(float v, float lo, float hi, float fallback)
{
    if (!std::isfinite(v))
        return fallback;
    return std::max(lo, std::min(hi, v));
}

} // namespace

TextStyleRecord SaneStyle(const TextStyleRecord& in)
{
    TextStyleRecord s = in;
    s.fontName[sizeof s.fontName - 1] = 0;
    s.localFontName[sizeof s.localFontName - 1] = 0;
    if (!s.fontName[0])
        fz_strlcpy(s.fontName, "Helvetica", sizeof s.fontName);
    s.fontSize = s.fontSize > 0 ? Clamp(s.fontSize, 1, 500, 12) : 12;
    s.red = Clamp(s.red, 0, 1, 0);
    s.green = Clamp(s.green, 0, 1, 0);
    s.blue = Clamp(s.blue, 0, 1, 0);
    s.charScale = s.charScale > 0 ? Clamp(s.charScale, 0.1f, 10, 1) : 1;
    s.charSpacing = Clamp(s.charSpacing, -100, 100, 0);
    s.lineGap = Clamp(s.lineGap, -100, 1000, 0);
    s.paragraphGap = Clamp(s.paragraphGap, -100, 1000, 0);
    s.alignment = s.alignment >= 0 && s.alignment <= 3 ? s.alignment : 0;
    for (int32_t* flag : {&s.bold, &s.italic, &s.underline, &s.strikethrough, &s.superscript, &s.subscript})
        *flag = *flag ? 1 : 0;
    if (s.superscript && s.subscript)
        s.subscript = 0;
    return s;
}

// Size and rise of the glyphs: superscript and subscript are smaller and raised or lowered.
static float GlyphSize(const TextStyleRecord& s)
{
    return s.superscript || s.subscript ? s.fontSize * 0.6f : s.fontSize;
}

static float Rise(const TextStyleRecord& s)
{
    return s.superscript ? s.fontSize * 0.35f : s.subscript ? -s.fontSize * 0.15f : 0.f;
}

void LayOut(fz_context* ctx, const FontSet& fonts, const std::u32string& text, const CharStyles& cs,
            const TextStyleRecord& para, float indent, float wrapWidth, TextLayout* out, const TextPins* pins)
{
    const size_t n = text.size();
    const size_t count = cs.styles.size();
    const size_t fontCount = fonts.fonts.size();
    std::vector<float> advance(n, 0.f);
    std::vector<float> asc(fontCount, 0.8f), desc(fontCount, -0.2f);
    float* adv = advance.data();
    float* ascs = asc.data();
    float* descs = desc.data();
    fz_font* const* f = fonts.fonts.data();
    const ChosenFont* chosen = fonts.chosen.data();
    const char32_t* chars = text.data();
    std::vector<char> fontSpace(n, 0); // a space its font has, with a width
    char* own = fontSpace.data();
    std::vector<uint16_t> fontIndex(n, 0);
    for (size_t i = 0; i < n; ++i)
        fontIndex[i] = uint16_t(fonts.FontAt(i, cs));
    const uint16_t* fontOf = fontIndex.data();
    Mu(ctx, [&] {
        for (size_t k = 0; k < fontCount; ++k) {
            ascs[k] = fz_font_ascender(ctx, f[k]);
            descs[k] = fz_font_descender(ctx, f[k]);
        }
        for (size_t i = 0; i < n; ++i) {
            if (chars[i] == U'\n')
                continue;
            int code = 0;
            if (NaturalAdvance(ctx, chosen[fontOf[i]], f[fontOf[i]], chars[i], &adv[i], &code,
                               fonts.KeptAt(i))) {
                own[i] = chars[i] == U' ' && adv[i] > 0;
                continue;
            }
            // Letters the page font has only as a ligature take its advance together.
            size_t end = i + 1;
            while (end < n && end < i + PDF_MRANGE_CAP && fontOf[end] == fontOf[i])
                ++end;
            const int joined = LigatureAt(chosen[fontOf[i]], text, int(i), int(end), &adv[i], &code);
            if (joined < 2) {
                adv[i] = 0.25f; // a space the page font does not have
                continue;
            }
            for (int m = 1; m < joined; ++m)
                adv[i + size_t(m)] = 0;
            i += size_t(joined - 1);
        }
    });
    auto styleAt = [&](size_t i) { return size_t(cs.At(i)) < count ? size_t(cs.At(i)) : size_t(0); };
    // Metrics by font, sized by the style of the character.
    auto ascentAt = [&](size_t i) {
        const float a = asc[fontOf[i]];
        return (a <= 0 || a > 2 ? 0.8f : a) * cs.styles[styleAt(i)].fontSize;
    };
    auto descentAt = [&](size_t i) {
        const float d = desc[fontOf[i]];
        return -(d >= 0 || d < -1 ? -0.2f : d) * cs.styles[styleAt(i)].fontSize;
    };
    const bool pinned = pins && pins->chars.size() == n;
    // A space that did not stand on the page (typed, or joining two page lines) is its font's own
    // space (justification alone stretches it: a gap the page left after a heading's number is no
    // space to copy); where the font has none, it is as wide as the page's own spaces of the text.
    std::vector<float> pageSpaces;
    for (size_t i = 0; pinned && i < n; ++i)
        if (text[i] == U' ' && std::isfinite(pins->chars[i].advance) && pins->chars[i].advance > 0)
            pageSpaces.push_back(pins->chars[i].advance);
    std::sort(pageSpaces.begin(), pageSpaces.end());
    const float pageSpace = pageSpaces.empty() ? NAN : pageSpaces[pageSpaces.size() / 2];
    // How narrow a space of a justified line may become: two thirds of its font's own space (a
    // typesetter's usual limit), so that a word typed into the line fits where the line can take it.
    std::vector<float> narrowest(n, 0.f);
    for (size_t i = 0; i < n; ++i) {
        const TextStyleRecord& s = cs.styles[styleAt(i)];
        if (text[i] == U' ')
            narrowest[i] = (advance[i] * GlyphSize(s) + s.charSpacing) * s.charScale * (2.f / 3.f);
    }
    for (size_t i = 0; i < n; ++i) {
        const TextStyleRecord& s = cs.styles[styleAt(i)];
        // (a letter of the page written in another font, the one its word moved to, takes that
        // font's advance: the page's would set its glyphs apart or over each other)
        if (pinned && std::isfinite(pins->chars[i].advance) &&
            (fonts.fontOf.empty() || fontIndex[i] == styleAt(i)))
            advance[i] = pins->chars[i].advance;
        else if (text[i] == U' ' && !fontSpace[i] && std::isfinite(pageSpace))
            advance[i] = pageSpace;
        else
            advance[i] = (advance[i] * GlyphSize(s) + s.charSpacing) * s.charScale;
    }
    const float emptyAscent =
        n ? ascentAt(0) : (asc[0] <= 0 || asc[0] > 2 ? 0.8f : asc[0]) * cs.styles[0].fontSize;
    const float emptyDescent =
        n ? descentAt(0) : -(desc[0] >= 0 || desc[0] < -1 ? -0.2f : desc[0]) * cs.styles[0].fontSize;
    out->lines.clear();
    out->width = 0;
    out->ascent = 0;
    out->descent = 0;
    out->top = 0;
    float top = 0; // frame y of the next line's top
    size_t start = 0;
    float paraIndent = pins && std::isfinite(pins->firstIndent) ? pins->firstIndent : indent;
    const float wrapIndent = pins && std::isfinite(pins->wrapIndent) ? pins->wrapIndent : NAN;
    const bool pitchPinned = pins && pins->pitch > 0;
    const bool squeeze = pinned && para.alignment == 3 && wrapWidth > 0;
    // A hyphen that ended a page line is a place to break again, and so is a word the page broke
    // with a hyphen (the line then ends in that hyphen: hyphenAt is its width, else 0).
    auto hyphenAt = [&](size_t i) {
        return pinned && i + 1 < n && text[i + 1] != U' ' ? pins->chars[i].hyphen : 0.f;
    };
    auto breaksAfter = [&](size_t i) {
        return text[i] == U' ' || hyphenAt(i) > 0 ||
               (pinned && text[i] == U'-' && std::isfinite(pins->chars[i].indent));
    };
    // Text that stood beside other text on its row: the first line of its paragraph wraps before
    // that text, and a paragraph laid on the row of the one before stays on it, however many lines
    // that one took; the lines after go on below the lowest of them.
    size_t paraFirstLine = 0;
    float rowFloor = -INFINITY;
    int shownLatest = kTypedChar; // the last page line whose characters the line before shows
    std::vector<float> wrapOf;    // each line's wrap where it is not the text's
    wrapOf.reserve(8);
    while (true) {
        // One paragraph: [start, stop).
        size_t stop = text.find(U'\n', start);
        if (stop == std::u32string::npos)
            stop = n;
        const CharPin* opening = pinned && start > 0 ? &pins->chars[start - 1] : nullptr;
        const float rowLimit = opening ? opening->limit : pins && start == 0 ? pins->firstLimit : NAN;
        const float paraWrap = opening ? opening->wrap : pins && start == 0 ? pins->firstWrap : NAN;
        const bool onRow = opening && opening->onRow && !out->lines.empty();
        const size_t rowLine = paraFirstLine;
        if (onRow)
            for (size_t l = rowLine; l < out->lines.size(); ++l)
                rowFloor = std::max(rowFloor, out->lines[l].baseline);
        paraFirstLine = out->lines.size();
        size_t lineStart = start;
        // Typed into: its lines may narrow their spaces for the words an overflow pushes along.
        bool overflowing = false;
        for (size_t i = start; pinned && i < stop && !overflowing; ++i)
            overflowing = pins->chars[i].line == kTypedChar;
        do {
            const float lineWrap = lineStart == start && std::isfinite(rowLimit)
                                       ? (wrapWidth > 0 ? std::min(wrapWidth, rowLimit) : rowLimit)
                                   : lineStart > start && std::isfinite(paraWrap) && wrapWidth > 0
                                       ? std::max(wrapWidth, paraWrap)
                                       : wrapWidth;
            // A line the paragraph wraps into stands where the page line that started there stood,
            // else at the paragraph's wrap indent.
            const CharPin* after = pinned && lineStart > start ? &pins->chars[lineStart - 1] : nullptr;
            float lineIndent = paraIndent;
            if (lineStart > start)
                lineIndent = after && std::isfinite(after->indent) ? after->indent
                             : std::isfinite(wrapIndent)           ? wrapIndent
                                                                   : paraIndent;
            // Greedy: take characters while they fit; break after the last space that fits. A
            // justified line that was typed into keeps the characters of its page line as long as
            // its spaces can narrow for them (it takes nothing from the page line after it). So
            // does a line that words of the line before were pushed into: it keeps the rest of the
            // page line it has begun, so that an overflow stops at the first line with room.
            float x = lineIndent, slack = 0;
            int pageLine = kTypedChar, latest = kTypedChar;
            bool typed = false;
            const bool carried = overflowing && lineStart > start && pins->chars[lineStart].line >= 0 &&
                                 pins->chars[lineStart].line <= shownLatest;
            auto room = [&](size_t i) {
                const int from = pinned ? pins->chars[i].line : kTypedChar;
                const bool own =
                    from == kTypedChar || from == pageLine || (from >= 0 && pageLine == kTypedChar);
                const bool begun = carried && latest > pageLine && from >= 0 && from <= latest;
                return squeeze && ((own && (typed || from == kTypedChar)) || begun) ? slack : 0.f;
            };
            size_t end = lineStart, lastBreak = 0;
            while (end < stop) {
                if (lineWrap > 0 && end > lineStart && x + advance[end] > lineWrap + 0.01f + room(end))
                    break;
                x += advance[end];
                if (pinned && pins->chars[end].line >= 0 && pageLine == kTypedChar)
                    pageLine = pins->chars[end].line;
                if (pinned && pins->chars[end].line >= 0)
                    latest = std::max(latest, pins->chars[end].line);
                typed = typed || (pinned && pins->chars[end].line == kTypedChar);
                if (text[end] == U' ')
                    slack += std::max(0.f, advance[end] - narrowest[end]);
                ++end;
                if (breaksAfter(end - 1) &&
                    (lineWrap <= 0 || x + hyphenAt(end - 1) <= lineWrap + 0.01f + room(end - 1) ||
                     end == stop))
                    lastBreak = end;
            }
            if (end < stop && text[end] == U' ') {
                while (end < stop && text[end] == U' ')
                    ++end; // spaces that do not fit hang at the line's end
            } else if (end < stop && lastBreak > lineStart) {
                end = lastBreak;
            }
            shownLatest = kTypedChar;
            for (size_t i = lineStart; pinned && i < end; ++i)
                shownLatest = std::max(shownLatest, pins->chars[i].line);
            LaidLine line;
            line.start = int(lineStart);
            line.end = int(end);
            line.wrapped = end < stop;
            if (line.wrapped && end > lineStart && end == lastBreak)
                line.hyphen = hyphenAt(end - 1);
            // The line is as tall as its tallest character; an empty line as its line break.
            const size_t probe = n == 0 ? 0 : std::min(lineStart, n - 1);
            line.ascent = n ? ascentAt(probe) : emptyAscent;
            line.descent = n ? descentAt(probe) : emptyDescent;
            for (size_t i = lineStart; i < end; ++i) {
                line.ascent = std::max(line.ascent, ascentAt(i));
                line.descent = std::max(line.descent, descentAt(i));
            }
            // A line read from the page stands where it stood, the others follow the one before.
            // A paragraph read from the page keeps its place on the page as long as the lines
            // above leave room for it; a paragraph above that gained lines moves it down only as
            // far as it needs (one line distance below the line before).
            const bool first = out->lines.empty();
            const float gap = first || !pinned ? NAN : pins->chars[lineStart - 1].gap;
            const float stood = first || !pinned ? NAN : pins->chars[lineStart - 1].baseline;
            const float before = first ? 0 : std::max(out->lines.back().baseline, rowFloor);
            const bool besides = onRow && lineStart == start;
            if (first && pins && std::isfinite(pins->firstBaseline))
                line.baseline = pins->firstBaseline;
            else if (besides)
                line.baseline = out->lines[rowLine].baseline + (std::isfinite(gap) ? gap : 0);
            else if (std::isfinite(stood)) {
                const float need = !std::isfinite(gap) ? (pitchPinned ? pins->pitch : NAN)
                                   : pitchPinned       ? std::min(gap, pins->pitch)
                                                       : gap;
                line.baseline = std::max(stood, std::isfinite(need) ? before + need : top + line.ascent);
            } else if (!first && std::isfinite(gap))
                line.baseline = before + gap;
            else if (!first && pitchPinned)
                line.baseline = before + pins->pitch;
            else
                line.baseline = top + line.ascent;
            float at = lineIndent;
            line.xs.push_back(at);
            for (size_t i = lineStart; i < end; ++i) {
                at += advance[i];
                line.xs.push_back(at);
            }
            for (size_t i = lineStart; pinned && i < end; ++i)
                if (pins->chars[i].rise != 0) {
                    line.rises.resize(end - lineStart, 0.f);
                    line.rises[i - lineStart] = pins->chars[i].rise;
                }
            // A wrapped line is as wide as its text without the spaces it ends with.
            size_t shown = end;
            while (line.wrapped && shown > lineStart && text[shown - 1] == U' ')
                --shown;
            out->width = std::max(out->width, line.xs[shown - lineStart] + (shown == end ? line.hyphen : 0));
            out->ascent = std::max(out->ascent, line.ascent);
            out->descent = std::max(out->descent, line.descent);
            out->top = std::min(out->top, line.baseline - line.ascent);
            top = besides ? std::max(top, line.baseline + line.descent + para.lineGap)
                          : line.baseline + line.descent + para.lineGap;
            out->lines.push_back(std::move(line));
            wrapOf.push_back(lineWrap != wrapWidth ? lineWrap : NAN);
            lineStart = end;
        } while (lineStart < stop);
        if (stop >= n)
            break;
        top += para.paragraphGap;
        start = stop + 1;
        // The next paragraph's indent: its own where it was read, else the one before's.
        if (pinned && std::isfinite(pins->chars[stop].indent))
            paraIndent = pins->chars[stop].indent;
    }
    out->height = 0;
    for (const LaidLine& line : out->lines)
        out->height = std::max(out->height, line.baseline + line.descent);
    // A line as the page set it: every character at its pinned place, and it starts and ends
    // where a page line did (it is justified already). The rest of a page line whose first words
    // went up into the line before (two paragraphs joined) is justified again.
    auto PageLine = [&](const LaidLine& line, int last) {
        if (!pinned || last <= line.start)
            return false;
        if (line.start > 0 && text[size_t(line.start - 1)] != U'\n' &&
            !std::isfinite(pins->chars[size_t(line.start - 1)].indent))
            return false;
        for (int i = line.start; i < last; ++i)
            if (!std::isfinite(pins->chars[size_t(i)].advance))
                return false;
        const size_t brk = size_t(text[size_t(last - 1)] == U'-' || line.hyphen > 0 ? last - 1 : last);
        return brk < n && std::isfinite(pins->chars[brk].indent);
    };
    // Alignment within the wrap width (or the widest line); justified lines fill the wrap width.
    for (size_t l = 0; l < out->lines.size(); ++l) {
        LaidLine& line = out->lines[l];
        const float box = std::isfinite(wrapOf[l]) ? wrapOf[l] : std::max(wrapWidth, out->width);
        float measure = std::isfinite(wrapOf[l]) ? wrapOf[l] : wrapWidth > 0 ? wrapWidth : out->width;
        if (para.alignment == 1 || para.alignment == 2) {
            const float shift = (box - line.xs.back() - line.hyphen) * (para.alignment == 1 ? 0.5f : 1.f);
            for (float& x : line.xs)
                x += shift;
        } else if (para.alignment == 3) {
            // Justified: the spaces inside a wrapped line share what the line lacks of the box;
            // the spaces it ends with stay outside. A paragraph's last line is not stretched, but
            // narrows where it took in typed text on the strength of its spaces narrowing.
            int last = line.end;
            while (last > line.start && text[size_t(last - 1)] == U' ')
                --last;
            int spaces = 0;
            for (int i = line.start; i < last; ++i)
                spaces += text[size_t(i)] == U' ' ? 1 : 0;
            const float natural = line.xs[size_t(last - line.start)] + (last == line.end ? line.hyphen : 0);
            // (a line that holds text of a page line ends where that line ended)
            for (int i = line.start; pinned && i < line.end && !std::isfinite(wrapOf[l]); ++i)
                if (pins->chars[size_t(i)].line >= 0) {
                    const float end = pins->LineEnd(pins->chars[size_t(i)].line);
                    measure = std::isfinite(end) && end <= measure ? end : measure;
                    break;
                }
            if (spaces == 0 || std::fabs(natural - measure) < 0.001f || PageLine(line, last))
                continue;
            const float each = (measure - natural) / float(spaces);
            if (!line.wrapped && each >= 0)
                continue;
            if (each < 0) {
                // Narrowed to fit: the spaces give up room evenly, none below its narrowest (a
                // space narrower than that no longer reads as one).
                std::vector<float> cut(size_t(last - line.start), 0.f);
                auto spare = [&](int i) {
                    const size_t k = size_t(i - line.start);
                    return line.xs[k + 1] - line.xs[k] - cut[k] - narrowest[size_t(i)];
                };
                float need = natural - measure;
                for (int round = 0; round < 16 && need > 0.0005f; ++round) {
                    int open = 0;
                    for (int i = line.start; i < last; ++i)
                        open += text[size_t(i)] == U' ' && spare(i) > 0.0005f ? 1 : 0;
                    if (open == 0)
                        break;
                    const float share = need / float(open);
                    for (int i = line.start; i < last; ++i)
                        if (text[size_t(i)] == U' ' && spare(i) > 0.0005f) {
                            const float take = std::min(share, spare(i));
                            cut[size_t(i - line.start)] += take;
                            need -= take;
                        }
                }
                float taken = 0;
                for (int i = line.start; i <= line.end; ++i) {
                    line.xs[size_t(i - line.start)] -= taken;
                    if (i < last)
                        taken += cut[size_t(i - line.start)];
                }
                continue;
            }
            float add = 0;
            for (int i = line.start; i <= line.end; ++i) {
                line.xs[size_t(i - line.start)] += add;
                if (i < last && text[size_t(i)] == U' ')
                    add += each;
            }
        }
    }
}

int LineOf(const TextLayout& layout, int index)
{
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidLine& line = layout.lines[i];
        const bool last = i + 1 == layout.lines.size();
        const int next = last ? INT32_MAX : layout.lines[i + 1].start;
        if (index >= line.start && (index < next || last))
            return int(i);
    }
    return 0;
}

// Where a character of a line is seen (its drawn place, which may not be its place in the text's
// order: a symbol of the page kept where the page drew it) and where it ends.
static float SeenLeft(const LaidLine& line, int k)
{
    return line.DrawnAt(line.start + k);
}
static float SeenRight(const LaidLine& line, int k)
{
    return SeenLeft(line, k) + line.xs[size_t(k) + 1] - line.xs[size_t(k)];
}

// The extent along the line of what it shows.
static void SeenExtent(const LaidLine& line, float* x0, float* x1)
{
    *x0 = line.xs.front();
    *x1 = line.xs.back();
    for (int k = 0; !line.drawnAt.empty() && k < line.end - line.start; ++k) {
        *x0 = std::min(*x0, SeenLeft(line, k));
        *x1 = std::max(*x1, SeenRight(line, k));
    }
}

// The caret's x before the character at (0 to the line's count): after the character before it
// as it is seen (where typing goes on, also before a symbol drawn apart from the typed word),
// and at the line's start before the first.
static float CaretX(const LaidLine& line, int at)
{
    if (line.drawnAt.empty())
        return line.xs[size_t(at)];
    if (at == 0)
        return line.end > line.start ? SeenLeft(line, 0) : line.xs[0];
    return SeenRight(line, at - 1);
}

// The index nearest to x in a line whose characters are drawn apart from their order: the
// character seen under x (of several drawn over each other, the one whose middle is nearest; a
// space only where nothing shows), before or after it by the half x is in.
static int IndexAtSeen(const std::u32string* text, const LaidLine& line, float x)
{
    const int count = line.end - line.start;
    int pick = -1;
    float best = INFINITY;
    for (int k = 0; k < count; ++k) {
        const float x0 = SeenLeft(line, k), x1 = SeenRight(line, k);
        if (x1 <= x0)
            continue; // a ligature's letter after its first: the glyph is the first one's
        const float outside = x < x0 ? x0 - x : x > x1 ? x - x1 : 0;
        const bool blank =
            text && size_t(line.start + k) < text->size() && (*text)[size_t(line.start + k)] == U' ';
        const float score = outside * 1000 + (blank ? 500 : 0) + std::fabs(x - (x0 + x1) / 2);
        if (score < best) {
            best = score;
            pick = k;
        }
    }
    if (pick < 0)
        return line.end;
    if (x < (SeenLeft(line, pick) + SeenRight(line, pick)) / 2)
        return line.start + pick;
    int next = pick + 1;
    while (next < count && line.xs[size_t(next) + 1] == line.xs[size_t(next)])
        ++next;
    return line.start + next;
}

int IndexAt(const TextLayout& layout, fz_point p, const std::u32string* text)
{
    if (layout.lines.empty())
        return 0;
    // The line whose band holds the point (lines read from a page may share a baseline: then the
    // one nearest along the line); between lines, the first one below the point.
    size_t pick = layout.lines.size() - 1;
    float best = INFINITY;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidLine& line = layout.lines[i];
        const float top = line.baseline - line.ascent, bottom = line.baseline + line.descent;
        if (p.y > bottom)
            continue;
        const float dy = p.y < top ? top - p.y : 0;
        float x0, x1;
        SeenExtent(line, &x0, &x1);
        const float dx = p.x < x0 ? x0 - p.x : p.x > x1 ? p.x - x1 : 0;
        const float score = dy * 1000 + dx;
        if (score < best) {
            best = score;
            pick = i;
        }
    }
    const LaidLine& line = layout.lines[pick];
    if (!line.drawnAt.empty())
        return IndexAtSeen(text, line, p.x);
    const int count = line.end - line.start;
    for (int i = 0; i < count;) {
        // The letters after the first of a ligature the page drew have no width of their own: the
        // glyph is one place for the caret, before it or after all its letters.
        int next = i + 1;
        while (next < count && line.xs[size_t(next) + 1] == line.xs[size_t(next)])
            ++next;
        if (p.x < (line.xs[size_t(i)] + line.xs[size_t(next)]) / 2)
            return line.start + i;
        i = next;
    }
    return line.end;
}

void CaretLine(const TextLayout& layout, int index, fz_point* top, fz_point* bottom)
{
    if (layout.lines.empty()) {
        *top = fz_make_point(0, 0);
        *bottom = fz_make_point(0, layout.ascent + layout.descent);
        return;
    }
    const LaidLine& line = layout.lines[size_t(LineOf(layout, index))];
    const int at = std::max(0, std::min(index - line.start, line.end - line.start));
    const float x = CaretX(line, at);
    *top = fz_make_point(x, line.baseline - line.ascent);
    *bottom = fz_make_point(x, line.baseline + line.descent);
}

namespace {

// The replacement texts a text is written with, each over a run of its glyphs: of each character,
// its run (-1: none). A span whose glyphs all stay side by side is written whole. One an edit broke
// (a character typed among its glyphs, some of them deleted) is written in runs that give its text
// once: each glyph its own character where the text had one a glyph, else the first run all of it.
// Where some of its glyphs are not written (lines of the layout's text that the page still draws,
// other blocks), the page's own span gives the text, and the runs written give none.
struct ReplacementPieces
{
    std::vector<int> of;
    std::vector<std::u32string> texts;
};

ReplacementPieces PiecesOf(const TextPins* pins, const FontSet& fonts, const TextLayout& layout, size_t n)
{
    ReplacementPieces out;
    if (!pins || pins->chars.size() != n || pins->spans.empty())
        return out;
    out.of.assign(n, -1);
    // (a page line none of whose characters is written is still drawn by the page)
    std::vector<char> written(n, 0), lineWritten;
    for (const LaidLine& line : layout.lines)
        for (int i = std::max(line.start, 0); i < line.end && size_t(i) < n; ++i) {
            written[size_t(i)] = 1;
            const int from = pins->chars[size_t(i)].line;
            if (from >= 0) {
                lineWritten.resize(std::max(lineWritten.size(), size_t(from) + 1), 0);
                lineWritten[size_t(from)] = 1;
            }
        }
    auto drawnByThePage = [&](size_t i) {
        const int from = pins->chars[i].line;
        return !written[i] && from >= 0 && (size_t(from) >= lineWritten.size() || !lineWritten[size_t(from)]);
    };
    const size_t spans = pins->spans.size();
    std::vector<std::vector<size_t>> glyphsOf(spans);
    std::vector<char> drawnByPage(spans, 0);
    for (size_t s = 0; s < spans && s < pins->spanElsewhere.size(); ++s)
        drawnByPage[s] = pins->spanElsewhere[s];
    for (size_t i = 0; i < n; ++i) {
        const int span = pins->chars[i].span;
        if (span < 0 || size_t(span) >= spans)
            continue;
        if (drawnByThePage(i))
            drawnByPage[size_t(span)] = 1;
        else if (written[i] && fonts.KeptAt(i))
            glyphsOf[size_t(span)].push_back(i);
    }
    for (size_t s = 0; s < spans; ++s) {
        const std::vector<size_t>& glyphs = glyphsOf[s];
        if (glyphs.empty())
            continue;
        const std::u32string& text = pins->spans[s];
        const size_t read = s < pins->spanGlyphs.size() ? size_t(pins->spanGlyphs[s]) : glyphs.size();
        // (glyphs side by side may have the break between two of their page lines between them)
        auto together = [&](size_t a, size_t b) {
            for (size_t k = a + 1; k < b; ++k)
                if (pins->chars[k].line != kJoiningChar)
                    return false;
            return true;
        };
        bool side = true;
        for (size_t g = 1; g < glyphs.size(); ++g)
            side = side && together(glyphs[g - 1], glyphs[g]);
        const bool whole = glyphs.size() == read && side;
        const bool each = !whole && text.size() == read && !drawnByPage[s];
        for (size_t g = 0; g < glyphs.size(); ++g) {
            const size_t i = glyphs[g];
            if (g == 0 || (!whole && glyphs[g - 1] + 1 != i))
                out.texts.push_back(each || g > 0 || drawnByPage[s] ? std::u32string() : text);
            // (the span stays open over a line break within it)
            for (size_t k = g > 0 && whole ? glyphs[g - 1] + 1 : i; k < i; ++k)
                out.of[k] = int(out.texts.size()) - 1;
            const int part = pins->chars[i].spanPart;
            if (each && part >= 0 && size_t(part) < text.size())
                out.texts.back() += text[size_t(part)];
            out.of[i] = int(out.texts.size()) - 1;
        }
    }
    return out;
}

} // namespace

void WriteText(fz_context* ctx, fz_buffer* buf, const FontSet& fonts, const FontNames& names,
               const std::u32string& text, const CharStyles& cs, const TextStyleRecord&,
               const TextLayout& layout, const TextPins* pins)
{
    const size_t count = cs.styles.size();
    auto styleAt = [&](int i) {
        return size_t(cs.At(size_t(i))) < count ? size_t(cs.At(size_t(i))) : size_t(0);
    };
    auto fontAt = [&](int i) { return fonts.FontAt(size_t(i), cs); };
    auto riseAt = [](const LaidLine& line, int i) {
        return line.rises.empty() ? 0.f : line.rises[size_t(i - line.start)];
    };
    // The replacement text of a glyph written as the page drew it (-1: none).
    const ReplacementPieces pieces = PiecesOf(pins, fonts, layout, text.size());
    auto spanAt = [&](int i) { return pieces.of.empty() ? -1 : pieces.of[size_t(i)]; };
    int openSpan = -1;
    // The text state is set in full: the content before ours may have left any in force.
    fz_append_string(ctx, buf, "BT\n0 Tw 0 Ts 0 Tr\n");
    size_t currentStyle = SIZE_MAX, currentFont = SIZE_MAX;
    for (const LaidLine& line : layout.lines) {
        for (int i = line.start; i < line.end;) {
            // One piece: a run of characters in one style and one font on one baseline, each put at
            // its place by the adjustments of one TJ array.
            const size_t k = styleAt(i), f = fontAt(i);
            const float rise = riseAt(line, i);
            const int span = spanAt(i);
            int j = i + 1;
            while (j < line.end && styleAt(j) == k && fontAt(j) == f && riseAt(line, j) == rise &&
                   spanAt(j) == span)
                ++j;
            if (span != openSpan) {
                // The glyphs read inside a span with a replacement text are written inside one
                // again, so that search and copy give that text and not the font's own codes.
                if (openSpan >= 0)
                    fz_append_string(ctx, buf, "EMC\n");
                if (span >= 0) {
                    fz_append_string(ctx, buf, "/Span <</ActualText <FEFF");
                    for (char32_t c : pieces.texts[size_t(span)]) {
                        if (c >= 0x10000)
                            fz_append_printf(ctx, buf, "%04x%04x", 0xD800 + ((c - 0x10000) >> 10),
                                             0xDC00 + ((c - 0x10000) & 0x3FF));
                        else
                            fz_append_printf(ctx, buf, "%04x", unsigned(c));
                    }
                    fz_append_string(ctx, buf, ">>> BDC\n");
                }
                openSpan = span;
            }
            const TextStyleRecord& s = cs.styles[k];
            const float size = GlyphSize(s);
            const float scale = s.charScale;
            if (k != currentStyle || f != currentFont) {
                fz_append_printf(ctx, buf, "%g %g %g rg /%s %g Tf %g Tz %g Tc\n", s.red, s.green, s.blue,
                                 names[f].name, size, scale * 100, s.charSpacing);
                currentStyle = k;
                currentFont = f;
            }
            const ChosenFont& chosen = fonts.chosen[f];
            const bool twoBytes = !chosen.simple;
            float pen = line.DrawnAt(i);
            fz_append_printf(ctx, buf, "1 0 0 -1 %g %g Tm [", pen, line.baseline + rise - Rise(s));
            bool open = false;
            for (int m = i; m < j; ++m) {
                float natural = 0;
                int code = 0;
                // Letters the page font shows as one ligature glyph are written as that glyph
                // (its text mapping gives the letters back).
                const int joined =
                    fonts.KeptAt(size_t(m)) ? 0 : LigatureAt(chosen, text, m, j, &natural, &code);
                if (joined > 1) {
                    const float x = line.DrawnAt(m);
                    if (std::fabs(x - pen) > 0.0005f) {
                        fz_append_printf(ctx, buf, "%s%g", open ? ">" : "",
                                         -(x - pen) * 1000 / (size * scale));
                        open = false;
                    }
                    if (!open)
                        fz_append_byte(ctx, buf, '<');
                    open = true;
                    fz_append_printf(ctx, buf, twoBytes ? "%04x" : "%02x", code);
                    pen = x + (natural * size + s.charSpacing) * scale;
                    m += joined - 1;
                    continue;
                }
                if (!NaturalAdvance(ctx, chosen, fonts.fonts[f], text[size_t(m)], &natural, &code,
                                    fonts.KeptAt(size_t(m))))
                    continue; // a space the font lacks is left out; the next character is placed
                const float x = line.DrawnAt(m);
                if (std::fabs(x - pen) > 0.0005f) {
                    fz_append_printf(ctx, buf, "%s%g", open ? ">" : "", -(x - pen) * 1000 / (size * scale));
                    open = false;
                }
                if (!open)
                    fz_append_byte(ctx, buf, '<');
                open = true;
                fz_append_printf(ctx, buf, twoBytes ? "%04x" : "%02x", code);
                pen = x + (natural * size + s.charSpacing) * scale;
            }
            // A word broken at the line's end shows its hyphen, in the font of the letter before.
            float natural = 0;
            int code = 0;
            if (j == line.end && line.hyphen > 0 &&
                NaturalAdvance(ctx, chosen, fonts.fonts[f], U'-', &natural, &code)) {
                const float x = line.xs.back();
                if (std::fabs(x - pen) > 0.0005f)
                    fz_append_printf(ctx, buf, "%s%g<", open ? ">" : "", -(x - pen) * 1000 / (size * scale));
                else if (!open)
                    fz_append_byte(ctx, buf, '<');
                fz_append_printf(ctx, buf, twoBytes ? "%04x" : "%02x", code);
                open = true;
            }
            fz_append_string(ctx, buf, open ? ">] TJ\n" : "] TJ\n");
            i = j;
        }
    }
    if (openSpan >= 0)
        fz_append_string(ctx, buf, "EMC\n");
    fz_append_string(ctx, buf, "ET\n");
    // Underline and strike-through are thin filled bars under and through each run of a line.
    for (const LaidLine& line : layout.lines) {
        for (int i = line.start; i < line.end;) {
            const size_t k = styleAt(i);
            int j = i + 1;
            while (j < line.end && styleAt(j) == k)
                ++j;
            const TextStyleRecord& s = cs.styles[k];
            if (s.underline || s.strikethrough) {
                const float bar = std::max(0.5f, s.fontSize * 0.05f);
                const float x0 = line.xs[size_t(i - line.start)], w = line.xs[size_t(j - line.start)] - x0;
                const float base = line.baseline - Rise(s);
                fz_append_printf(ctx, buf, "%g %g %g rg\n", s.red, s.green, s.blue);
                if (s.underline)
                    fz_append_printf(ctx, buf, "%g %g %g %g re f\n", x0, base + s.fontSize * 0.12f, w, bar);
                if (s.strikethrough)
                    fz_append_printf(ctx, buf, "%g %g %g %g re f\n", x0, base - s.fontSize * 0.28f, w, bar);
            }
            i = j;
        }
    }
}

bool HasSelection(const TextCursor& c)
{
    return c.anchor >= 0 && c.anchor != c.caret;
}

bool ApplyStyle(TextStyleRecord& st, StyleField field, const StyleValue& v)
{
    switch (field) {
    case StyleField::FontName:
        if (!v.name || !*v.name)
            return false;
        fz_strlcpy(st.fontName, v.name, sizeof st.fontName);
        return true;
    case StyleField::Color:
        if (!v.color)
            return false;
        st.red = v.color->red;
        st.green = v.color->green;
        st.blue = v.color->blue;
        return true;
    case StyleField::FontSize:
        st.fontSize = v.number;
        return true;
    case StyleField::CharScale:
        st.charScale = v.number;
        return true;
    case StyleField::CharSpacing:
        st.charSpacing = v.number;
        return true;
    case StyleField::LineGap:
        st.lineGap = v.number;
        return true;
    case StyleField::ParagraphGap:
        st.paragraphGap = v.number;
        return true;
    case StyleField::Bold:
        st.bold = v.flag;
        return true;
    case StyleField::Italic:
        st.italic = v.flag;
        return true;
    case StyleField::Underline:
        st.underline = v.flag;
        return true;
    case StyleField::Strikethrough:
        st.strikethrough = v.flag;
        return true;
    case StyleField::Alignment:
        st.alignment = v.flag;
        return true;
    case StyleField::Superscript:
        st.superscript = v.flag ? 1 : 0;
        if (v.flag)
            st.subscript = 0;
        return true;
    case StyleField::Subscript:
        st.subscript = v.flag ? 1 : 0;
        if (v.flag)
            st.superscript = 0;
        return true;
    }
    return false;
}

bool IsParagraphField(StyleField field)
{
    return field == StyleField::Alignment || field == StyleField::LineGap ||
           field == StyleField::ParagraphGap;
}

bool SameStyle(const TextStyleRecord& a, const TextStyleRecord& b)
{
    return !strcmp(a.fontName, b.fontName) && !strcmp(a.localFontName, b.localFontName) &&
           a.fontSize == b.fontSize && a.red == b.red && a.green == b.green && a.blue == b.blue &&
           a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strikethrough == b.strikethrough && a.superscript == b.superscript &&
           a.subscript == b.subscript && a.charScale == b.charScale && a.charSpacing == b.charSpacing &&
           a.alignment == b.alignment && a.lineGap == b.lineGap && a.paragraphGap == b.paragraphGap;
}

int CaretStyle(const TextCursor& c, const std::vector<uint16_t>& styleOf)
{
    if (styleOf.empty())
        return 0;
    const int last = int(styleOf.size()) - 1;
    if (HasSelection(c))
        return styleOf[size_t(std::min(last, std::min(c.caret, c.anchor)))];
    return styleOf[size_t(std::max(0, std::min(last, c.caret - 1)))];
}

// Paragraphs joined into one leave no room where the break between them was: the paragraphs
// after the join no longer keep their page places but follow it at their distances.
static void FollowUp(std::vector<CharPin>& pins, size_t from)
{
    for (size_t i = from; i < pins.size(); ++i)
        pins[i].baseline = NAN;
}

bool EraseSelection(std::u32string& text, TextCursor& c, std::vector<uint16_t>* styleOf,
                    std::vector<CharPin>* pins)
{
    if (!HasSelection(c)) {
        c.anchor = -1;
        return false;
    }
    const int from = std::min(c.caret, c.anchor), to = std::max(c.caret, c.anchor);
    const bool joins = text.find(U'\n', size_t(from)) < size_t(to);
    text.erase(size_t(from), size_t(to - from));
    if (styleOf && styleOf->size() >= size_t(to))
        styleOf->erase(styleOf->begin() + from, styleOf->begin() + to);
    if (pins && pins->size() >= size_t(to)) {
        pins->erase(pins->begin() + from, pins->begin() + to);
        if (joins)
            FollowUp(*pins, size_t(from));
    }
    c.caret = from;
    c.anchor = -1;
    return true;
}

void InsertText(std::u32string& text, TextCursor& c, const std::u32string& add,
                std::vector<uint16_t>* styleOf, std::vector<CharPin>* pins)
{
    const int style = styleOf ? CaretStyle(c, *styleOf) : 0;
    EraseSelection(text, c, styleOf, pins);
    c.caret = std::max(0, std::min(c.caret, int(text.size())));
    text.insert(size_t(c.caret), add);
    if (styleOf && !styleOf->empty())
        styleOf->insert(styleOf->begin() + std::min(c.caret, int(styleOf->size())), add.size(),
                        uint16_t(style));
    if (pins && !pins->empty()) {
        // The characters before keep their places, the ones after move on by the typed text. A
        // letter of a ligature the page drew (no width of its own) takes its own width again.
        const size_t at = size_t(std::min(c.caret, int(pins->size())));
        if (at > 0 && (*pins)[at - 1].advance == 0 && text[at - 1] != U' ')
            (*pins)[at - 1].advance = NAN;
        pins->insert(pins->begin() + long(at), add.size(), CharPin{});
    }
    c.caret += int(add.size());
}

bool DeleteAtCaret(std::u32string& text, TextCursor& c, bool forward, std::vector<uint16_t>* styleOf,
                   std::vector<CharPin>* pins)
{
    if (EraseSelection(text, c, styleOf, pins))
        return true;
    const int at = forward ? c.caret : c.caret - 1;
    if (at < 0 || size_t(at) >= text.size())
        return false;
    const bool joins = text[size_t(at)] == U'\n';
    text.erase(size_t(at), 1);
    if (styleOf && size_t(at) < styleOf->size())
        styleOf->erase(styleOf->begin() + at);
    if (pins && size_t(at) < pins->size()) {
        pins->erase(pins->begin() + at);
        if (joins)
            FollowUp(*pins, size_t(at));
    }
    c.caret = at;
    return true;
}

// What a character is to word moves and word selection: 0 a space or line break, 1 a letter or
// digit (any character outside ASCII counts as a letter), 2 another mark.
static int WordKind(const std::u32string& text, int i)
{
    if (i < 0 || size_t(i) >= text.size())
        return 0;
    const char32_t ch = text[size_t(i)];
    if (ch == U' ' || ch == U'\n' || ch == U'\t')
        return 0;
    if (ch >= 128 || (ch >= U'0' && ch <= U'9') || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') ||
        ch == U'_')
        return 1;
    return 2;
}

// The caret index a move goes to.
static int MovedCaret(const std::u32string& text, const TextLayout& layout, int caret, int move)
{
    const int size = int(text.size());
    switch (move) {
    case PDFCORE_CARET_LEFT:
    case PDFCORE_CARET_RIGHT:
        return std::max(0, std::min(size, caret + (move == PDFCORE_CARET_RIGHT ? 1 : -1)));
    case PDFCORE_CARET_UP:
    case PDFCORE_CARET_DOWN: {
        const int line = LineOf(layout, caret) + (move == PDFCORE_CARET_DOWN ? 1 : -1);
        if (line < 0 || size_t(line) >= layout.lines.size())
            return caret; // at the first or last line the caret stays
        fz_point top, bottom;
        CaretLine(layout, caret, &top, &bottom);
        return IndexAt(layout, fz_make_point(top.x, layout.lines[size_t(line)].baseline), &text);
    }
    case PDFCORE_CARET_LINE_START:
    case PDFCORE_CARET_LINE_END: {
        if (layout.lines.empty())
            return caret;
        const LaidLine& line = layout.lines[size_t(LineOf(layout, caret))];
        if (move == PDFCORE_CARET_LINE_START)
            return line.start;
        // A wrapped line ends before the spaces it hangs (its end is the next line's start).
        int end = line.end;
        while (line.wrapped && end > line.start && text[size_t(end - 1)] == U' ')
            --end;
        return end;
    }
    case PDFCORE_CARET_WORD_LEFT: {
        int i = caret;
        while (i > 0 && WordKind(text, i - 1) == 0)
            --i;
        const int kind = WordKind(text, i - 1);
        while (i > 0 && WordKind(text, i - 1) == kind)
            --i;
        return i;
    }
    case PDFCORE_CARET_WORD_RIGHT: {
        // To the start of the next word.
        int i = caret;
        const int kind = WordKind(text, i);
        while (kind != 0 && i < size && WordKind(text, i) == kind)
            ++i;
        while (i < size && WordKind(text, i) == 0)
            ++i;
        return i;
    }
    case PDFCORE_CARET_TEXT_START:
        return 0;
    case PDFCORE_CARET_TEXT_END:
        return size;
    default:
        return caret;
    }
}

void MoveCaret(const std::u32string& text, const TextLayout& layout, TextCursor& c, int direction)
{
    const bool extend = (direction & PDFCORE_CARET_EXTEND) != 0;
    if (!extend)
        c.anchor = -1;
    else if (c.anchor < 0)
        c.anchor = c.caret;
    c.caret = MovedCaret(text, layout, c.caret, direction & ~PDFCORE_CARET_EXTEND);
}

bool SelectWordAt(const std::u32string& text, TextCursor& c, int index, const std::vector<uint16_t>* runs)
{
    // A glyph without a text mapping (a symbol of a music font, a dingbat) is no letter of a word.
    auto unmapped = [&text](int i) {
        const char32_t ch = text[size_t(i)];
        return ch == 0xFFFD || (ch >= 0xE000 && ch <= 0xF8FF) || ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
    };
    auto kind = [&](int i) {
        const int k = WordKind(text, i);
        return k != 0 && unmapped(i) ? 3 : k;
    };
    // The run of text a character belongs to: a word ends where its style does (the letter of
    // another font set right after it, as a score sets a dynamic after a word of its text).
    auto run = [&](int i) { return runs && size_t(i) < runs->size() ? int((*runs)[size_t(i)]) : 0; };
    // The character under the point, or the one before it at a word's end.
    if (kind(index) == 0 && kind(index - 1) != 0)
        --index;
    const int want = kind(index);
    if (want == 0)
        return false;
    int from = index, to = index;
    while (kind(from - 1) == want && run(from - 1) == run(index))
        --from;
    while (kind(to) == want && run(to) == run(index))
        ++to;
    c.anchor = from;
    c.caret = to;
    return true;
}

std::vector<SelectedLine> SelectedLines(const TextLayout& layout, const TextCursor& c)
{
    std::vector<SelectedLine> out;
    if (!HasSelection(c))
        return out;
    const int from = std::min(c.caret, c.anchor), to = std::max(c.caret, c.anchor);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidLine& line = layout.lines[i];
        const int a = std::max(from, line.start), b = std::min(to, line.end);
        // An empty line inside the selection counts as selected.
        if (a < b || (line.start == line.end && from <= line.start && to > line.end))
            out.push_back(SelectedLine{int(i), a, std::max(a, b)});
    }
    return out;
}

fz_rect SelectedLineRect(const TextLayout& layout, const SelectedLine& sel)
{
    const LaidLine& l = layout.lines[size_t(sel.line)];
    float x0 = l.xs[size_t(sel.from - l.start)];
    float x1 = l.xs[size_t(sel.to - l.start)];
    if (!l.drawnAt.empty() && sel.to > sel.from) {
        // Over the selected characters where they are seen.
        x0 = INFINITY;
        x1 = -INFINITY;
        for (int k = sel.from - l.start; k < sel.to - l.start; ++k) {
            x0 = std::min(x0, SeenLeft(l, k));
            x1 = std::max(x1, SeenRight(l, k));
        }
    }
    return fz_make_rect(x0, l.baseline - l.ascent, std::max(x1, x0 + 1), l.baseline + l.descent);
}

std::u32string CodesToText(const int32_t* codes, int count, int32_t* pendingHigh)
{
    std::u32string out;
    for (int i = 0; i < count; ++i) {
        const int32_t c = codes[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            *pendingHigh = c;
            continue;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            if (*pendingHigh)
                out += char32_t(0x10000 + ((*pendingHigh - 0xD800) << 10) + (c - 0xDC00));
            *pendingHigh = 0;
            continue;
        }
        *pendingHigh = 0;
        if (c == 10 || c == 13)
            out += U'\n';
        else if (c >= 32 && c <= 0x10FFFF)
            out += char32_t(c);
        else if (c == 9)
            out += U' ';
    }
    return out;
}

} // namespace pdfcore
