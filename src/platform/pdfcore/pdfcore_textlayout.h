#pragma once
// Laying out and writing edited text (text blocks of page content and typewriter comments): the
// font chosen for the text, greedy line breaking in the text's own frame (x along the line, y
// down), caret and selection geometry, and the content operators that draw the result.

#include "pdfcore_internal.h"

#include <string>
#include <vector>

namespace pdfcore {

// The font the text is written in: a standard font when every character has a WinAnsi code,
// else a font file found through fontconfig that covers the characters (embedded as Type0).
struct ChosenFont
{
    bool simple = true;
    std::string base14; // simple: the standard font's name
    std::string file;   // embedded: the font file
};
ChosenFont ChooseFont(const TextStyleRecord& style, const std::u32string& text);

// A style with every field usable: a size, scale and colour in range.
TextStyleRecord SaneStyle(const TextStyleRecord& style);

struct LaidLine
{
    int start = 0;         // first character (index into the text)
    int end = 0;           // one past the last character shown (a line break is not shown)
    float baseline = 0;    // frame y of the baseline
    std::vector<float> xs; // frame x before each character and after the last (end - start + 1)
};

struct TextLayout
{
    std::vector<LaidLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // down to the last line's descent
    float ascent = 0;  // above the baseline, points
    float descent = 0; // below the baseline, points (positive)
};

// The font of the choice, loaded (caller drops it). Throws.
fz_font* LoadChosenFont(fz_context* ctx, const ChosenFont& chosen);

// Lays the text out with the font (wrap at wrapWidth; 0: no wrap). Throws EngineError.
void LayOut(fz_context* ctx, fz_font* font, const std::u32string& text, const TextStyleRecord& style,
            float indent, float wrapWidth, TextLayout* out);

// The character index nearest to a frame point.
int IndexAt(const TextLayout& layout, fz_point frame);
// The caret line of an index: top and bottom points in frame coordinates.
void CaretLine(const TextLayout& layout, int index, fz_point* top, fz_point* bottom);
// The line holding an index.
int LineOf(const TextLayout& layout, int index);

// Appends to buf the operators that draw the laid-out text in frame coordinates (the caller sets
// the frame with cm), with the font under fontName. Throws.
void WriteText(fz_context* ctx, fz_buffer* buf, fz_font* font, bool simple, const char* fontName,
               const std::u32string& text, const TextStyleRecord& style, const TextLayout& layout);

// Adds the font to a resource dictionary's /Font under a fresh name "OxF<n>" (written into name).
// An embedded font is noted in the document's content state, so that a save cuts it down. Throws.
void AddFontResource(fz_context* ctx, Document* doc, pdf_obj* resources, fz_font* font, bool simple,
                     char* name, size_t size);

// The caret and selection over a text (text blocks and typewriter comments alike).
struct TextCursor
{
    int caret = 0;
    int anchor = -1;         // the other end of the selection, -1: none
    int32_t pendingHigh = 0; // a high surrogate waiting for its other half
};
bool HasSelection(const TextCursor& cursor);
// Takes the selection out of the text; false when there was none.
bool EraseSelection(std::u32string& text, TextCursor& cursor);
// Types the text at the caret, in place of the selection.
void InsertText(std::u32string& text, TextCursor& cursor, const std::u32string& add);
// Deletes the selection, else one character after (forward) or before the caret; false when
// nothing was there.
bool DeleteAtCaret(std::u32string& text, TextCursor& cursor, bool forward);
// Direction codes: 0 left, 1 up, 2 right, 3 down.
void MoveCaret(const std::u32string& text, const TextLayout& layout, TextCursor& cursor, int direction);
// Selects the word around index; false when there is none.
bool SelectWordAt(const std::u32string& text, TextCursor& cursor, int index);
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
