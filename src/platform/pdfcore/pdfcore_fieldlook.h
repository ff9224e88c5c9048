#pragma once
// How form fields are drawn, on MuPDF's objects: shared by the engine and the print library, which
// reads its documents with the MuPDF this library carries.

#include <mupdf/pdf.h>

namespace pdfcore {

// Makes MuPDF draw the widget anew on the next update: it draws again only a widget whose
// dictionary changed, whatever it was told.
void AskNewAppearance(fz_context* ctx, pdf_annot* w);

// MuPDF draws the mark of a check box or radio button with ZapfDingbats under WinAnsi codes, which
// names glyphs that font lacks: other readers draw no mark. The font's own encoding is the right
// one; only that pairing is undone, a document's own encoding of the font stays.
void MendDingbats(fz_context* ctx, pdf_annot* w);

// The text size of the widget's default appearance, and its font when asked; 12 for a size that
// asks to fit the text to the box, as MuPDF draws multi-line text and lists.
float LineTextSize(fz_context* ctx, pdf_annot* w, const char** font = nullptr);

// Whether option index of the combo or list is chosen. The value names options by their export
// value (or their text when they have none).
bool IsOptionChosen(fz_context* ctx, pdf_obj* obj, int index);

// Draws a list box as a reader shows it: its options from the first row in view, the chosen ones
// shaded, the first chosen one scrolled into view. Replaces the content MuPDF drew (which marks no
// choice and always starts at the top); keeps its resources and box. Throws.
void DrawList(fz_context* ctx, pdf_annot* w);

// Cuts the chain of parents above the widget where it comes back to a field already in it (or runs
// on too long): the field there loses its parent. Answers whether it cut. Throws.
bool CutParentLoop(fz_context* ctx, pdf_obj* widget);

} // namespace pdfcore
