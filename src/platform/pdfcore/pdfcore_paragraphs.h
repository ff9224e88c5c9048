#pragma once
// The paragraph model: the text blocks of a page as a reader sees them (a paragraph, a code
// listing, a label, each part of a row), each with where its characters stood on the page.

#include "pdfcore_content_state.h"

#include <vector>

namespace pdfcore {

// Reads the page's text blocks. Throws EngineError.
void ReadBlocks(fz_context* ctx, Document* doc, int page, std::vector<TextBlock>* out);

// The block at a page point: of the blocks whose box holds it, the one with a line nearest to it;
// a block whose box lies within another's that holds the point takes the point from that one.
// -1: none.
// A point just beside a block's box (within half its text's size) is that block's when no box
// holds it. -1: none.
int BlockAt(const TextPage& tp, fz_point pt);
// The same among the blocks whose box holds the point.
int BlockHolding(const TextPage& tp, fz_point pt);

// The block a paragraph join meets: the nearest block before the given one (after it, with after)
// in its column, its text turned the same way; -1: none. *gap: the room between the two (frame of
// the given block), empty where they touch.
int ColumnNeighbour(const TextPage& tp, int index, bool after, fz_rect* gap);
// Puts the block next after into's last paragraph as a paragraph of its own (a line break between
// them), with its characters' styles, its pins moved into into's frame, its glyphs and its page
// lines: the two blocks as one, ready for the break to be taken out.
void AppendParagraph(TextBlock& into, const TextBlock& next);

// The standard name closest to a font of the page.
void FontNameOf(fz_context* ctx, fz_font* font, char* out, size_t size);
// The palette index of a character style (with the page font it was read in), added when new.
uint16_t Intern(CharStyles& chars, const TextStyleRecord& style, int pageFont);
// A character shown by a glyph without a text mapping (a symbol font's private codes, the
// replacement character, a control character).
bool IsUnmapped(char32_t c);
// Whether the page's content may hold a replacement text (/ActualText): a look at its bytes and
// its named property lists, before its content is walked for them. Throws EngineError.
bool PageHoldsReplacementTexts(fz_context* ctx, pdf_obj* pageObj);

} // namespace pdfcore
