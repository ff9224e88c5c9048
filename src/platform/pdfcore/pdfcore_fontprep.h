#pragma once
// Substitute fonts chosen before a keystroke needs them. When the editing of a text block begins,
// a worker thread asks fontconfig for the substitute of each of the block's styles (the first
// question of a process loads fontconfig's configuration: tens of milliseconds on the keystroke
// otherwise), then loads that font file and computes its digest (the key under which MuPDF finds
// a font it embedded before: milliseconds per session for a font of several hundred kilobytes).
// A keystroke that needs a substitute for characters that font has takes the loaded font;
// fontconfig gives that same font for them, so the text is written exactly as without the
// preparation. Nothing here touches the document: entering a block and leaving it changes
// nothing. The answers stay with the document until it closes.
//
// The worker works in its own clone of the document's context, which shares the document's locks.
// It holds them only for single short MuPDF calls (the file is read outside MuPDF into one block,
// not into a buffer that grows by copies under the allocation lock), so a keystroke never waits
// long for a lock the worker holds.

#include "pdfcore_internal.h"

#include <memory>
#include <string>
#include <vector>

namespace pdfcore {

// The document's prepared choices (kept in its content state).
struct PreparedFonts;
struct PreparedFontsDelete
{
    void operator()(PreparedFonts* fonts) const;
};
using PreparedFontsPtr = std::unique_ptr<PreparedFonts, PreparedFontsDelete>;

// Starts preparing the substitutes of the styles that are not prepared yet; returns at once.
// Never throws.
void PrepareSubstitutes(Document* doc, const std::vector<TextStyleRecord>& styles);
// The substitute file fontconfig gives the style when asked for no particular character (waits
// while the worker is on that style); empty when it was not prepared. *font receives that file's
// font as the worker loaded it (a new reference), or null when the file could not be loaded.
// Never throws.
std::string PreparedSubstitute(fz_context* ctx, Document* doc, const TextStyleRecord& style, fz_font** font);
// Waits for the worker and drops the fonts it loaded (the document closes). Never throws.
void ReleasePreparedFonts(fz_context* ctx, Document* doc);

} // namespace pdfcore
