#pragma once
// Shaping of edited text: the code and advance that write each character in its chosen font, and
// the ligature glyphs a page font draws for letters.

#include "pdfcore_fontchain.h"

#include <string>

namespace pdfcore {

// The advance of a character in its font, for a 1-point size, and the code that writes it; false
// when the font shows it with nothing (a page font without a space).
bool NaturalAdvance(fz_context* ctx, const ChosenFont& chosen, fz_font* font, char32_t c, float* advance,
                    int* code, const PageFont::Code* kept = nullptr);
// The number of characters from m (before end) that the page font draws as one glyph (0: none),
// a ligature of letters or a glyph mapped to several characters, with the glyph's advance and
// code.
int LigatureAt(const ChosenFont& chosen, const std::u32string& text, int m, int end, float* advance,
               int* code);

// Whether the text holds a letter of a script written right to left (Hebrew, Arabic, Syriac,
// Thaana, NKo and the others of those blocks, with their presentation forms).
bool HoldsRightToLeft(const std::u32string& text);

} // namespace pdfcore
