#pragma once
// Substitute fonts chosen before a keystroke needs them. When the editing of a text block begins,
// a worker thread asks fontconfig for the substitute of each of the block's styles (the first
// question of a process loads fontconfig's configuration: tens of milliseconds on the keystroke
// otherwise). A keystroke that needs a substitute for characters that font has takes the answer;
// fontconfig gives that same font for them, so the text is written exactly as without the
// preparation. The answers stay with the document until it closes.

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
// while the worker is on that style); empty when it was not prepared. Never throws.
std::string PreparedSubstitute(Document* doc, const TextStyleRecord& style);
// Waits for the worker (the document closes). Never throws.
void ReleasePreparedFonts(Document* doc);

} // namespace pdfcore
