#pragma once
// Glyph pictures from outlines kept per face (see pdfcore_glyphoutlines.cpp): MuPDF's antialiased
// glyphs, pixel for pixel, each glyph's charstring decoded once per font program instead of once
// per subpixel position and size, each picture filled once for the process.

namespace pdfcore {

// Whether glyphs are filled from kept outlines (the default) or all drawn by MuPDF as it would on
// its own; for the tests that compare the two.
void SetGlyphOutlinesKept(bool kept);

} // namespace pdfcore
