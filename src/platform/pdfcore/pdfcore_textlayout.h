#pragma once
// Laying out and writing edited text (text blocks of page content and typewriter comments): greedy
// line breaking in the text's own frame (x along the line, y down), caret and selection geometry,
// and the content operators that draw the result.

#include "pdfcore_fontchain.h"
#include "pdfcore_internal.h"

#include <cmath>
#include <string>
#include <vector>

namespace pdfcore {

// A style with every field usable: a size, scale and colour in range.
TextStyleRecord SaneStyle(const TextStyleRecord& style);

struct LaidLine
{
    int start = 0;         // first character (index into the text)
    int end = 0;           // one past the last character shown (a line break is not shown)
    bool wrapped = false;  // the paragraph goes on in the next line
    float baseline = 0;    // frame y of the baseline
    float ascent = 0;      // the line's tallest character above the baseline, points
    float descent = 0;     // and below it (positive)
    std::vector<float> xs; // frame x before each character and after the last (end - start + 1)
    // How far below the baseline each character stands (frame y; empty: every one on it): a chord's
    // noteheads stacked at one place, read as one line, keep their heights.
    std::vector<float> rises;
    float hyphen = 0; // width of the hyphen drawn after the last character (0: none)
    // Where each character is drawn (frame x; empty: at xs): a symbol of the page stays at its
    // place while the text typed before it takes room only for the caret.
    std::vector<float> drawnAt;
    float DrawnAt(int index) const
    {
        const size_t k = size_t(index - start);
        return k < drawnAt.size() ? drawnAt[k] : xs[k];
    }
};

struct TextLayout
{
    std::vector<LaidLine> lines;
    float width = 0;  // the widest line
    float height = 0; // down to the last line's descent
    float ascent = 0; // the largest of the lines'
    float descent = 0;
    float top = 0; // the highest line's top (below 0 only where pinned lines stand higher)
};

// The style of each character: styles[styleOf[i]] (an empty styleOf: every character has
// styles[0]). Paragraph settings (alignment, gaps) are not taken from here. A style read from the
// page keeps the object number of the page font it was drawn in (pageFonts, beside styles; 0 or
// missing: none), so that its characters are written in that font again.
struct CharStyles
{
    std::vector<TextStyleRecord> styles;
    std::vector<uint16_t> styleOf;
    std::vector<int> pageFonts;
    int At(size_t i) const { return i < styleOf.size() ? styleOf[i] : 0; }
    int PageFontOf(size_t k) const { return k < pageFonts.size() ? pageFonts[k] : 0; }
};

// Where the text read from a page stood, so that laying it out again puts every character that
// was not edited where it was. Per character (beside the text): the distance to the next
// character of its line; for a line break, the indent of the line it starts and the distance of
// that line's baseline from the one before (and, where a paragraph ended, the baseline itself).
// Unset values (NaN) are laid out as usual. Edits keep
// the list one entry a character; typed characters have no pins. An edit that takes out a line
// break (two paragraphs joined) lets the paragraphs after it follow at their distances.
// A space or a hyphen that ended a line of a paragraph on the page (the paragraph went on in the
// next line) carries that next line's indent and gap as well: a line that starts after it again
// stands where that line stood. Where the page broke a word in two with a hyphen, the hyphen is
// not part of the text: the character before it carries the hyphen's width (and the next line's
// indent and gap), and the hyphen is drawn only where a line breaks there again.

// The page line of a character (CharPin::line) that was typed or restyled, and of a space or
// break the reading put between two page lines.
constexpr int kTypedChar = -1;
constexpr int kJoiningChar = -2;
struct CharPin
{
    float advance = NAN;
    float indent = NAN;
    float gap = NAN;
    float baseline = NAN; // a line break that ended a paragraph: the next line's baseline (frame y)
    float hyphen = 0;
    int line = kTypedChar; // the block's page line the character was read from
    // A line break before text that stood on the page beside other text on its row (a comment
    // beside code, a label at the row's right end): where the paragraph after it must wrap on that
    // row, before the next text to its right (NaN: the wrap width), and whether it stands on the
    // row of the paragraph before it (it stays there however many lines that paragraph takes).
    float limit = NAN;
    bool onRow = false;
    // The wrap of the paragraph's lines after its first (NaN: the text's): a function's header
    // that went on under the label beside it grows along its rows as code does.
    float wrap = NAN;
    float rise = 0; // how far below its page line's first character it stood (frame y)
    // The glyph the page drew it with, where its character alone may not find that glyph again
    // (Type 3 and symbol fonts, characters without a text mapping): -1 when not known.
    int glyph = -1;
    // The replacement text the page gave that glyph and the glyphs beside it (an emoji's ActualText:
    // the text its font's mapping lacks), as an index into TextPins::spans; -1: none.
    int span = -1;
    int spanPart = 0; // which of the span's glyphs it is, in the page's order
    // Where a character read from the page stood along its line (frame x; NaN: typed).
    float stood = NAN;
    // A glyph of a font that shows mostly symbols on a line of words (a dynamic and the dots of
    // music beside a label): it stands beside the text, not in it.
    bool beside = false;
};
struct TextPins
{
    std::vector<CharPin> chars;
    std::vector<std::u32string> spans; // replacement texts (see CharPin::span)
    std::vector<int> spanGlyphs;       // how many glyphs of the block each was read over
    std::vector<int> spanOfPage;       // each one's index among the page's replacement texts
    std::vector<char> spanElsewhere;   // some of its glyphs are in other blocks of the page
    float firstIndent = NAN;           // the first line's indent
    float firstBaseline = NAN;         // the first line's baseline (frame y)
    float pitch = 0;                   // baseline distance of lines the text gains (0: from the fonts)
    float wrapIndent = NAN;            // indent of lines a paragraph wraps into (NaN: its first line's)
    float firstLimit = NAN;            // the first paragraph's wrap on its row (see CharPin::limit)
    float firstWrap = NAN;             // and of its lines after the first (see CharPin::wrap)
    // Of a justified text, by page line (CharPin::line): where a line the paragraph went on from
    // ended on the page (NaN or missing: at the wrap width). The page's justified lines end a
    // little apart; a line re-set is justified to its own end again.
    std::vector<float> lineEnds;
    float LineEnd(int line) const
    {
        return line >= 0 && size_t(line) < lineEnds.size() ? lineEnds[size_t(line)] : NAN;
    }
};

// Lays the text out with its fonts (wrap at wrapWidth; 0: no wrap), the alignment, indent and
// gaps taken from para, and the places pinned where pins give them. A paragraph breaks after a
// space, after a hyphen that ended a page line, or where the page broke a word with a hyphen
// (which is then shown at the line's end); spaces that do not fit hang at the end of the line. Justified
// lines fill the wrap width. Throws EngineError.
void LayOut(fz_context* ctx, const FontSet& fonts, const std::u32string& text, const CharStyles& styles,
            const TextStyleRecord& para, float indent, float wrapWidth, TextLayout* out,
            const TextPins* pins = nullptr);

// The character index nearest to a frame point, by where the characters are drawn (with the text,
// a space drawn under another character gives way to it).
int IndexAt(const TextLayout& layout, fz_point frame, const std::u32string* text = nullptr);
// The caret line of an index: top and bottom points in frame coordinates.
void CaretLine(const TextLayout& layout, int index, fz_point* top, fz_point* bottom);
// The line holding an index.
int LineOf(const TextLayout& layout, int index);

// Appends to buf the operators that draw the laid-out text in frame coordinates (the caller sets
// the frame with cm), each style's font under its name. A glyph drawn again as the page drew it
// keeps the replacement text the pins give it. Throws.
void WriteText(fz_context* ctx, fz_buffer* buf, const FontSet& fonts, const FontNames& names,
               const std::u32string& text, const CharStyles& styles, const TextStyleRecord& para,
               const TextLayout& layout, const TextPins* pins = nullptr);

// One field of a text style, as the style setters name it.
enum class StyleField
{
    FontName,
    FontSize,
    Color,
    Bold,
    Italic,
    Underline,
    Strikethrough,
    Superscript,
    Subscript,
    Alignment,
    CharScale,
    CharSpacing,
    LineGap,
    ParagraphGap
};
// The value a setter passes: the member its field uses.
struct StyleValue
{
    float number = 0;
    int flag = 0;
    const char* name = nullptr;
    const PDFCORE_COLOR* color = nullptr;
};
// The value of a setter's argument.
inline StyleValue ValueOf(float number)
{
    StyleValue v;
    v.number = number;
    return v;
}
inline StyleValue ValueOf(int flag)
{
    StyleValue v;
    v.flag = flag;
    return v;
}
inline StyleValue ValueOf(const char* name)
{
    StyleValue v;
    v.name = name;
    return v;
}
inline StyleValue ValueOf(const PDFCORE_COLOR* color)
{
    StyleValue v;
    v.color = color;
    return v;
}
// Sets the field (superscript and subscript exclude each other; the caller makes the style sane
// afterwards). False when the value is missing (no name, no colour).
bool ApplyStyle(TextStyleRecord& style, StyleField field, const StyleValue& value);
// Alignment and the gaps belong to the whole text; the other fields to characters.
bool IsParagraphField(StyleField field);
// Same style, field by field.
bool SameStyle(const TextStyleRecord& a, const TextStyleRecord& b);

// The caret and selection over a text (text blocks and typewriter comments alike).
struct TextCursor
{
    int caret = 0;
    int anchor = -1;         // the other end of the selection, -1: none
    int32_t pendingHigh = 0; // a high surrogate waiting for its other half
};
bool HasSelection(const TextCursor& cursor);
// The editing calls below keep styleOf (when given and not empty) one entry a character: typed
// text takes the style of the first selected character, else of the one before the caret.
// Pins (when given and not empty) are kept one entry a character as well.
// Takes the selection out of the text; false when there was none.
bool EraseSelection(std::u32string& text, TextCursor& cursor, std::vector<uint16_t>* styleOf = nullptr,
                    std::vector<CharPin>* pins = nullptr);
// Types the text at the caret, in place of the selection.
void InsertText(std::u32string& text, TextCursor& cursor, const std::u32string& add,
                std::vector<uint16_t>* styleOf = nullptr, std::vector<CharPin>* pins = nullptr);
// Deletes the selection, else one character after (forward) or before the caret; false when
// nothing was there.
bool DeleteAtCaret(std::u32string& text, TextCursor& cursor, bool forward,
                   std::vector<uint16_t>* styleOf = nullptr, std::vector<CharPin>* pins = nullptr);
// The style index typing at the caret would use.
int CaretStyle(const TextCursor& cursor, const std::vector<uint16_t>& styleOf);
// A caret move (PDFCORE_CARET_...), extending the selection where it says so.
void MoveCaret(const std::u32string& text, const TextLayout& layout, TextCursor& cursor, int direction);
// Selects the word around index: its letters within one run (runs: the style of each character,
// as CharStyles::styleOf; empty or null: one run); false when there is none.
bool SelectWordAt(const std::u32string& text, TextCursor& cursor, int index,
                  const std::vector<uint16_t>* runs = nullptr);
// The selected part of each line: (line, first, end) in line order.
struct SelectedLine
{
    int line;
    int from;
    int to;
};
std::vector<SelectedLine> SelectedLines(const TextLayout& layout, const TextCursor& cursor);
// The frame rectangle of a selected line.
fz_rect SelectedLineRect(const TextLayout& layout, const SelectedLine& selected);

// UTF-16 code units (as the editing calls get them) to code points; carriage return and line
// feed become line breaks. pendingHigh carries a high surrogate over to the next call.
std::u32string CodesToText(const int32_t* codes, int count, int32_t* pendingHigh);

} // namespace pdfcore
