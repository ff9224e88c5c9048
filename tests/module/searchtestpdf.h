#pragma once
// A one-page document whose single line mixes a ligature glyph and a character outside the basic
// plane: the bytes "Xnd EXnd" in Helvetica, where the font's ToUnicode map reads "X" as the fi
// ligature (U+FB01) and "E" as U+1F600, so the page text is "find 😀find" over eight glyphs.

#include <QString>

namespace SearchTestPdf {

bool WriteLigatureDocument(const QString& path);

} // namespace SearchTestPdf
