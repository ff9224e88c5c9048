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

// The standard fonts plain text fields are drawn in (DrawPlainText), each made once for all the
// widgets one change draws, with its resource in the document.
class PlainTextFonts
{
public:
    explicit PlainTextFonts(fz_context* ctx) : m_ctx(ctx) {}
    ~PlainTextFonts();
    PlainTextFonts(const PlainTextFonts&) = delete;
    PlainTextFonts& operator=(const PlainTextFonts&) = delete;

    // Which of the fonts a default appearance's font name is (as MuPDF reads it), or -1 for one
    // drawn otherwise (symbols, dingbats); and the other way round.
    static int Index(const char* name);
    static const char* Name(int font);
    // The advance of a WinAnsi character at size 1. Throws.
    float Advance(int font, int code);
    // Resources naming the font by its name, in the document, shared by the appearances drawn
    // (borrowed). Throws.
    pdf_obj* Resources(int font, pdf_document* doc);

private:
    fz_font* Font(int font);

    fz_context* m_ctx;
    fz_font* m_fonts[3] = {};
    pdf_obj* m_resources[3] = {};
    float m_advances[3][256] = {};
    bool m_measured[3][256] = {};
};

// Draws the appearance of a single-line text field whose value is plain Latin text in one of the
// standard fonts, as MuPDF draws it, without the work MuPDF does for each widget it draws (about
// 20 us: a reset of 100,000 fields took seconds, and any widget drawn has MuPDF look through every
// annotation of the open pages). Leaves the widget's dictionary marked as drawn. False, with
// nothing changed, for any other widget: MuPDF draws those. Throws.
bool DrawPlainText(fz_context* ctx, pdf_annot* w, PlainTextFonts* fonts);

// Cuts the chain of parents above the widget where it comes back to a field already in it (or runs
// on too long): the field there loses its parent. Answers whether it cut. Throws.
bool CutParentLoop(fz_context* ctx, pdf_obj* widget);

} // namespace pdfcore
