// The one table between the editor's comment kinds and PDF annotation subtypes.
//
// Kinds that share a subtype are told apart by the annotation's intent (/IT): a typewriter comment
// is a free-text annotation with the standard typewriter intent, an arrow a line with the standard
// arrow intent, and an area highlight a highlight whose intent marks it as covering an area rather
// than text. Other readers ignore an intent they do not know and draw the stored appearance.

#include "pdfcore_comment_internal.h"

#include <cstring>

namespace pdfcore_comment {

namespace {

const char* const kAreaHighlightIntent = "HighlightArea";

const TypeEntry kTypes[] = {
    {PDFCORE_COMMENT_AREA_HIGHLIGHT, PDF_ANNOT_HIGHLIGHT, kAreaHighlightIntent, Shape::Area},
    {PDFCORE_COMMENT_ELLIPSE, PDF_ANNOT_CIRCLE, nullptr, Shape::Box},
    {PDFCORE_COMMENT_FILE_ATTACHMENT, PDF_ANNOT_FILE_ATTACHMENT, nullptr, Shape::Anchor},
    {PDFCORE_COMMENT_TYPEWRITER, PDF_ANNOT_FREE_TEXT, "FreeTextTypeWriter", Shape::Anchor},
    {PDFCORE_COMMENT_HIGHLIGHT, PDF_ANNOT_HIGHLIGHT, nullptr, Shape::Markup},
    {PDFCORE_COMMENT_PENCIL, PDF_ANNOT_INK, nullptr, Shape::Ink},
    {PDFCORE_COMMENT_LINE, PDF_ANNOT_LINE, nullptr, Shape::Line},
    {PDFCORE_COMMENT_ARROW, PDF_ANNOT_LINE, "LineArrow", Shape::Line},
    {PDFCORE_COMMENT_POLYGON, PDF_ANNOT_POLYGON, nullptr, Shape::Poly},
    {PDFCORE_COMMENT_POLYLINE, PDF_ANNOT_POLY_LINE, nullptr, Shape::Poly},
    {PDFCORE_COMMENT_RECTANGLE, PDF_ANNOT_SQUARE, nullptr, Shape::Box},
    {PDFCORE_COMMENT_SQUIGGLY, PDF_ANNOT_SQUIGGLY, nullptr, Shape::Markup},
    {PDFCORE_COMMENT_STAMP, PDF_ANNOT_STAMP, nullptr, Shape::Anchor},
    {PDFCORE_COMMENT_STRIKEOUT, PDF_ANNOT_STRIKE_OUT, nullptr, Shape::Markup},
    {PDFCORE_COMMENT_STICKY_NOTE, PDF_ANNOT_TEXT, nullptr, Shape::Anchor},
    {PDFCORE_COMMENT_UNDERLINE, PDF_ANNOT_UNDERLINE, nullptr, Shape::Markup},
};

// The engine's standard stamp codes. The names MuPDF knows get its own lettering; the others are
// drawn with their name.
struct StampEntry
{
    int32_t code;
    const char* name;
};

const StampEntry kStamps[] = {
    {2, "Approved"},
    {3, "AsIs"},
    {4, "Confidential"},
    {5, "Departmental"},
    {6, "Draft"},
    {7, "Experimental"},
    {8, "Expired"},
    {9, "Final"},
    {10, "ForComment"},
    {11, "ForPublicRelease"},
    {12, "NotApproved"},
    {13, "NotForPublicRelease"},
    {14, "Sold"},
    {15, "TopSecret"},
    {16, "SignHere"},
    {17, "Witness"},
    {18, "InitialHere"},
    {19, "Received"},
    {20, "Reviewed"},
    {21, "Revised"},
    {22, "Accepted"},
    {23, "Rejected"},
    {24, "Completed"},
    {25, "Verified"},
    {26, "Void"},
    {27, "Preliminary"},
    {28, "InformationOnly"},
};

} // namespace

const TypeEntry* EntryForType(int32_t type)
{
    for (const TypeEntry& e : kTypes)
        if (e.type == type)
            return &e;
    return nullptr;
}

const TypeEntry* EntryForAnnot(fz_context* ctx, pdf_annot* annot)
{
    const enum pdf_annot_type subtype = pdf_annot_type(ctx, annot);
    pdf_obj* intent = pdf_dict_gets(ctx, pdf_annot_obj(ctx, annot), "IT");
    const char* name = pdf_is_name(ctx, intent) ? pdf_to_name(ctx, intent) : "";
    const TypeEntry* plain = nullptr;
    for (const TypeEntry& e : kTypes) {
        if (e.subtype != subtype)
            continue;
        if (e.intent && strcmp(e.intent, name) == 0)
            return &e;
        if (!e.intent)
            plain = &e;
    }
    // A line drawn by another editor with an arrow head at its end is an arrow all the same.
    if (plain && plain->type == PDFCORE_COMMENT_LINE) {
        const enum pdf_line_ending end = pdf_annot_line_end_style(ctx, annot);
        if (end == PDF_ANNOT_LE_OPEN_ARROW || end == PDF_ANNOT_LE_CLOSED_ARROW)
            return EntryForType(PDFCORE_COMMENT_ARROW);
    }
    if (!plain && subtype == PDF_ANNOT_FREE_TEXT)
        return EntryForType(PDFCORE_COMMENT_TYPEWRITER);
    return plain;
}

const char* StampNameForCode(int32_t code)
{
    for (const StampEntry& s : kStamps)
        if (s.code == code)
            return s.name;
    return "Draft";
}

int32_t StampCodeForName(const char* name)
{
    for (const StampEntry& s : kStamps)
        if (name && strcmp(s.name, name) == 0)
            return s.code;
    return 0;
}

} // namespace pdfcore_comment
