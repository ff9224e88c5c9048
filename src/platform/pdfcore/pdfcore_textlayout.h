#pragma once
// Laying out and writing edited text (text blocks of page content and typewriter comments): the
// font chosen for the text, greedy line breaking in the text's own frame (x along the line, y
// down), caret and selection geometry, and the content operators that draw the result.

#include "pdfcore_internal.h"
#include "pdfcore_pagefont.h"

#include <cmath>
#include <string>
#include <vector>

namespace pdfcore {

// The font the text is written in: a standard font when every character has a WinAnsi code,
// else a font file found through fontconfig that covers the characters (embedded as Type0), or
// the page's own font the text was read in.
struct ChosenFont
{
    bool simple = true;
    std::string base14;             // simple: the standard font's name
    std::string file;               // embedded: the font file
    const PageFont* page = nullptr; // the page's own font (its codes and widths), borrowed
};
ChosenFont ChooseFont(const TextStyleRecord& style, const std::u32string& text);
// The font file fontconfig gives for the style and the characters (empty: none); styles with the
// same key get the same answer. Safe on any thread.
std::string SubstituteFontFile(const TextStyleRecord& style, const std::u32string& text);
int SubstituteKey(const TextStyleRecord& style);
// The URW base-35 font file whose metrics match the style's family, in its weight and slant (the
// fonts TeX and office documents name: Times, Helvetica, Courier, Century Schoolbook, Palatino and
// the others); empty when it is not installed. Safe on any thread.
std::string MetricFontFile(const TextStyleRecord& style);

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
};
struct TextPins
{
    std::vector<CharPin> chars;
    float firstIndent = NAN;   // the first line's indent
    float firstBaseline = NAN; // the first line's baseline (frame y)
    float pitch = 0;           // baseline distance of lines the text gains (0: from the fonts)
    float wrapIndent = NAN;    // indent of lines a paragraph wraps into (NaN: its first line's)
    float firstLimit = NAN;    // the first paragraph's wrap on its row (see CharPin::limit)
    float firstWrap = NAN;     // and of its lines after the first (see CharPin::wrap)
};

// The fonts of a text, one per character style, then one for the characters of each page font
// that the font cannot show (dropped with the set).
struct FontSet
{
    fz_context* ctx = nullptr;
    std::vector<ChosenFont> chosen;
    std::vector<fz_font*> fonts;
    std::vector<uint16_t> fontOf; // the font of each character (empty: the font of its style)
    // The page-font glyph a character is drawn with as the page drew it (empty or null: found by
    // its character), borrowed from the fonts' cache.
    std::vector<const PageFont::Code*> keptOf;
    const PageFont::Code* KeptAt(size_t i) const { return i < keptOf.size() ? keptOf[i] : nullptr; }
    size_t FontAt(size_t i, const CharStyles& styles) const
    {
        const size_t k = i < fontOf.size() ? fontOf[i] : size_t(styles.At(i));
        return k < fonts.size() ? k : 0;
    }
    FontSet() = default;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();
};
// Chooses and loads a font for each style, for the characters written in it. With a document
// and a cache, styles read from the page are written in their page font wherever it can show the
// characters, and fonts are taken from the cache. A character read with its glyph (pins) is drawn
// with that glyph of its page font again. Throws EngineError.
void LoadFonts(fz_context* ctx, const std::u32string& text, const CharStyles& styles, FontSet* out,
               Document* doc = nullptr, FontCache* cache = nullptr,
               const std::vector<CharPin>* pins = nullptr);

// The resource name of each font of a set.
struct FontName
{
    char name[32] = "";
};
using FontNames = std::vector<FontName>;

// The font of the choice, loaded (caller drops it). Throws.
fz_font* LoadChosenFont(fz_context* ctx, const ChosenFont& chosen);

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
// the frame with cm), each style's font under its name. Throws.
void WriteText(fz_context* ctx, fz_buffer* buf, const FontSet& fonts, const FontNames& names,
               const std::u32string& text, const CharStyles& styles, const TextStyleRecord& para,
               const TextLayout& layout);

// Adds the font to a resource dictionary's /Font under a fresh name "OxF<n>" (written into name).
// An embedded font is noted in the document's content state, so that a save cuts it down. Throws.
void AddFontResource(fz_context* ctx, Document* doc, pdf_obj* resources, fz_font* font, bool simple,
                     char* name, size_t size);
// The engine's TrueType font objects for the embedded fonts of a set, made or brought up to date
// with the glyphs the text shows in them (see pdfcore_fontembed.h): one reference per font of
// the set, null where the font is a page font, a standard font or not TrueType.
struct GlyphListFonts
{
    fz_context* ctx = nullptr;
    std::vector<pdf_obj*> refs;
    GlyphListFonts() = default;
    GlyphListFonts(const GlyphListFonts&) = delete;
    GlyphListFonts& operator=(const GlyphListFonts&) = delete;
    ~GlyphListFonts();
};
// Throws EngineError.
void MakeGlyphListFonts(fz_context* ctx, Document* doc, const FontSet& fonts, const std::u32string& text,
                        const CharStyles& styles, GlyphListFonts* out);
// Adds every font of the set (a page font under its own object, a font of made under that
// object). Throws.
void AddFontResources(fz_context* ctx, Document* doc, pdf_obj* resources, const FontSet& fonts,
                      FontNames* names, const GlyphListFonts* made = nullptr);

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
