// Caret editing of typewriter (free-text) comments. MuPDF's own free-text appearance knows neither
// bold, italic, underline nor strike-through, so the engine lays the text out itself and writes
// the comment's appearance, always as the last step of an edit (any later MuPDF setter would have
// it drawn again in plain Helvetica). /Contents, /DA and /Q stay right for other readers; the
// full style is kept in the comment's /OxTextStyle entry.

#include "pdfcore_comment.h"
#include "pdfcore_content_state.h"
#include "pdfcore_undo.h"

#include <cmath>
#include <cstdio>

using namespace pdfcore;

namespace {

// Turns typing, deleting, caret moves and style changes on a free-text comment into new layouts
// and a redrawn annotation. A comment is loaded into a CommentEdit record, changed there, laid out
// again and written back to the PDF objects. The document holds one such record for the focused
// comment, whose changes share a single journal operation from focus to the end of the session; a
// change to another comment uses a temporary record and its own undo step. Exported functions take
// the document lock before touching the record, while the functions declared in the pdfcore
// namespace take none and leave it to their caller.
constexpr float kPadding = 2;

// There is one record per document, so at most one comment has the focus; its open flag tells
// whether the rest of it means anything.
CommentEdit& EditOf(Document* doc)
{
    return ContentOf(doc).comment;
}

std::u32string FromUtf8(const char* s)
{
    // Null gives empty text. A carriage return becomes a line feed, so that layout and the
    // emptiness test in PDFCORE_KillCommentFocus know a single line break character.
    std::u32string out;
    while (s && *s) {
        int c = 0;
        s += fz_chartorune(&c, s);
        out += char32_t(c == '\r' ? '\n' : c);
    }
    return out;
}

std::string ToUtf8(const std::u32string& text)
{
    std::string out;
    // fz_runetochar writes no terminator and returns the byte count, so the length goes to append
    // explicitly: U+20AC, for example, adds three bytes.
    char buf[8];
    for (char32_t c : text)
        out.append(buf, size_t(fz_runetochar(buf, int(c))));
    return out;
}

// The free-text comment with that id on the page (borrowed), or null. Throws.
pdf_annot* FindFreeText(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id)
{
    // The page number comes straight from the caller, so it is checked before LoadPage sees it.
    if (page < 0 || page >= pdf_count_pages(ctx, doc->pdf))
        return nullptr;
    pdf_page* p = pdf_page_from_fz_page(ctx, LoadPage(ctx, doc, page));
    for (pdf_annot* a = pdf_first_annot(ctx, p); a; a = pdf_next_annot(ctx, a)) {
        pdf_obj* obj = pdf_annot_obj(ctx, a);
        // Ids are unique in the document, so the walk ends at the first match, even when that
        // annotation is of another kind and the answer is null.
        if (pdf_to_num(ctx, obj) == id.num && pdf_to_gen(ctx, obj) == id.gen)
            return pdf_annot_type(ctx, a) == PDF_ANNOT_FREE_TEXT ? a : nullptr;
    }
    return nullptr;
}

// A comment's text is in one style.
CharStyles OneStyle(const TextStyleRecord& style)
{
    CharStyles styles;
    styles.styles.push_back(style);
    return styles;
}

// Lays the edit out (lines break only where the text does). Throws EngineError.
void LayOutEdit(fz_context* ctx, CommentEdit* edit)
{
    // The layout depends on both text and style, so this has to run after either changes and
    // before Write, which takes the box size and the lines from edit->layout.
    const CharStyles styles = OneStyle(edit->style);
    FontSet fonts;
    LoadFonts(ctx, edit->text, styles, &fonts);
    LayOut(ctx, fonts, edit->text, styles, edit->style, 0, 0, &edit->layout);
}

} // namespace

void pdfcore::ReadTypewriterStyle(fz_context* ctx, pdf_annot* annot, TextStyleRecord* st)
{
    *st = TextStyleRecord{};
    // A comment without the entry gives an empty string here, which fails the scan below and leads
    // to the /DA branch.
    const char* kept = pdf_to_text_string(ctx, pdf_dict_gets(ctx, pdf_annot_obj(ctx, annot), "OxTextStyle"));
    // Without a kept record, /DA and /Q supply only font, size, colour and alignment; the other
    // fields then stay at these values, with a scale of 1 and no extra spacing.
    float size = 12, r = 0, g = 0, b = 0, scale = 1, spacing = 0, lineGap = 0, paraGap = 0;
    int bold = 0, italic = 0, underline = 0, strike = 0, align = 0;
    char name[128] = "";
    // All 14 fields must convert, in the order Write prints them. The name comes last because it
    // takes the rest of the line, spaces included: "12 0 0 0 1 0 0 0 1 1 0 0 0 Times New Roman"
    // reads as 12 points, black, bold, alignment 1, scale 1. An empty name converts nothing,
    // leaving the count at 13, and /DA is used instead.
    if (kept &&
        sscanf(kept, "%g %g %g %g %d %d %d %d %d %g %g %g %g %127[^\n]", &size, &r, &g, &b, &bold, &italic,
               &underline, &strike, &align, &scale, &spacing, &lineGap, &paraGap, name) == 14) {
        fz_strlcpy(st->fontName, name, sizeof st->fontName);
    } else {
        const char* font = nullptr;
        int n = 0;
        float c[4] = {0, 0, 0, 0};
        pdf_annot_default_appearance(ctx, annot, &font, &size, &n, c);
        fz_strlcpy(st->fontName,
                   font && !strcmp(font, "TiRo")   ? "Times-Roman"
                   : font && !strcmp(font, "Cour") ? "Courier"
                                                   : "Helvetica",
                   sizeof st->fontName);
        // Three components are RGB and one is grey, spread over all three channels; with any other
        // count the colour variables are left as they are.
        if (n == 3)
            r = c[0], g = c[1], b = c[2];
        else if (n == 1)
            r = g = b = c[0];
        align = pdf_annot_quadding(ctx, annot);
    }
    // Values are passed on as read; Load puts them through SaneStyle before they reach the layout.
    st->fontSize = size;
    st->red = r;
    st->green = g;
    st->blue = b;
    st->bold = bold;
    st->italic = italic;
    st->underline = underline;
    st->strikethrough = strike;
    st->alignment = align;
    st->charScale = scale;
    st->charSpacing = spacing;
    st->lineGap = lineGap;
    st->paragraphGap = paraGap;
}

namespace {

// The page's transform from PDF space to the page as shown (its /Rotate applied). Throws.
fz_matrix ShownPage(fz_context* ctx, pdf_annot* annot)
{
    // Besides the rotation, this matrix flips the y axis: PDF space grows upwards, the shown page
    // downwards. That is why y0 of a shown rectangle is its top edge. The page box is not needed
    // here.
    fz_matrix pageCtm;
    fz_rect box;
    pdf_page_transform(ctx, pdf_annot_page(ctx, annot), &box, &pageCtm);
    return pageCtm;
}

// Page rectangle and the frame of the comment's text. The text runs in the page's upright frame,
// as shown, whatever the page's /Rotate: the frame is the comment's box as shown, inside its
// padding. Throws.
void Frame(fz_context* ctx, pdf_annot* annot, fz_rect* pdfRect, fz_matrix* frame)
{
    *pdfRect = pdf_dict_get_rect(ctx, pdf_annot_obj(ctx, annot), PDF_NAME(Rect));
    // On an unrotated page 792 high with its origin at zero, a box from y 700 to 720 is shown from
    // 72 to 92, so the text starts at y 74, just below the padding. With a quarter turn, width and
    // height change places here too.
    const fz_rect shown = fz_transform_rect(*pdfRect, ShownPage(ctx, annot));
    *frame = fz_translate(shown.x0 + kPadding, shown.y0 + kPadding);
}

// Loads the comment into the edit record (text, style, frame, layout). Throws EngineError.
bool Load(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id, CommentEdit* edit)
{
    const char* contents = nullptr;
    fz_rect rect = fz_empty_rect;
    bool found = false;
    TextStyleRecord style{};
    Mu(ctx, [&] {
        pdf_annot* annot = FindFreeText(ctx, doc, page, id);
        // This return leaves only the lambda, so found carries the answer out to the method.
        if (!annot)
            return;
        found = true;
        // The string stays the document's own; it is copied into edit->text below, before any edit
        // can replace it.
        contents = pdf_annot_contents(ctx, annot);
        ReadTypewriterStyle(ctx, annot, &style);
        Frame(ctx, annot, &rect, &edit->frame);
    });
    if (!found)
        return false;
    edit->page = page;
    edit->id = id;
    edit->text = FromUtf8(contents);
    edit->style = SaneStyle(style);
    // Comes last, since it reads the text and the cleaned style set just above.
    LayOutEdit(ctx, edit);
    return true;
}

const char* NearestDaFont(const char* name)
{
    // The order of the tests decides mixed names: "DejaVu Sans Mono" gives Cour, "Noto Serif"
    // gives TiRo, and "MS Sans Serif" gives Helv because "sans" rules out the serif match. Any
    // unknown name also ends as Helv.
    if (strcasestr(name, "courier") || strcasestr(name, "mono"))
        return "Cour";
    if (strcasestr(name, "times") || (strcasestr(name, "serif") && !strcasestr(name, "sans")))
        return "TiRo";
    return "Helv";
}

// Writes the edit into the comment: its text for other readers, then its own appearance, last.
// Throws EngineError.
void Write(fz_context* ctx, Document* doc, CommentEdit* edit)
{
    const CharStyles styles = OneStyle(edit->style);
    FontSet fonts;
    LoadFonts(ctx, edit->text, styles, &fonts);
    // One style means one font, hence the single name and the index 0 used for fonts, chosen and
    // names below.
    FontNames names(1);
    // Strings and buffers are prepared outside the Mu lambdas: a MuPDF error leaves by longjmp,
    // which runs no C++ destructors.
    const std::string utf8 = ToUtf8(edit->text);
    const TextStyleRecord& st = edit->style;
    char kept[256];
    // The field order and count must match the scan in ReadTypewriterStyle; change both together,
    // or kept styles will no longer be read back.
    fz_snprintf(kept, sizeof kept, "%g %g %g %g %d %d %d %d %d %g %g %g %g %s", st.fontSize, st.red, st.green,
                st.blue, st.bold, st.italic, st.underline, st.strikethrough, st.alignment, st.charScale,
                st.charSpacing, st.lineGap, st.paragraphGap, st.fontName);
    // Colour components from 0 to 1 become hex bytes, rounded down: 0.5 gives 127, written 7f.
    // This string names one decoration, with underline before strike-through; the kept record
    // holds both flags.
    char ds[256];
    fz_snprintf(ds, sizeof ds, "font: %s%s%gpt %s; color: #%02x%02x%02x%s", st.bold ? "bold " : "",
                st.italic ? "italic " : "", st.fontSize, st.fontName, int(st.red * 255), int(st.green * 255),
                int(st.blue * 255),
                st.underline       ? "; text-decoration: underline"
                : st.strikethrough ? "; text-decoration: line-through"
                                   : "");
    fz_buffer* buf = nullptr;
    pdf_obj* res = nullptr;
    fz_rect rect = fz_empty_rect;
    fz_matrix pageCtm = fz_identity;
    try {
        Mu(ctx, [&] {
            // The record stores page and id, not an annotation pointer, so the comment is looked
            // up afresh whenever it is needed.
            pdf_annot* annot = FindFreeText(ctx, doc, edit->page, edit->id);
            if (!annot)
                fz_throw(ctx, FZ_ERROR_GENERIC, "the comment is gone");
            pdf_set_annot_contents(ctx, annot, utf8.c_str());
            const float rgb[3] = {st.red, st.green, st.blue};
            pdf_set_annot_default_appearance(ctx, annot, NearestDaFont(st.fontName), st.fontSize, 3, rgb);
            // /Q knows only 0, 1 and 2. Any higher alignment is written as 0 for other readers and
            // survives in the kept record.
            pdf_set_annot_quadding(ctx, annot, st.alignment <= 2 ? st.alignment : 0);
            pdf_obj* obj = pdf_annot_obj(ctx, annot);
            // The drop form takes over the new string, so there is nothing to release here.
            pdf_dict_puts_drop(ctx, obj, "OxTextStyle", pdf_new_text_string(ctx, kept));
            pdf_dict_put_text_string(ctx, obj, PDF_NAME(DS), ds);
            rect = pdf_dict_get_rect(ctx, obj, PDF_NAME(Rect));
            pageCtm = ShownPage(ctx, annot);
        });
        // A typewriter box grows to the right and downwards to hold its lines, as typed and as
        // the page is shown.
        fz_rect shown = fz_transform_rect(rect, pageCtm);
        // The box only grows, with its top left corner fixed. A layout 14.4 high needs 18.4 with
        // padding, so a box 15 high is extended to 18.4 and one 30 high stays as it is; likewise a
        // layout 120 wide needs at least 124.
        const float needed = edit->layout.height + 2 * kPadding;
        if (shown.y1 - shown.y0 < needed)
            shown.y1 = shown.y0 + needed;
        shown.x1 = std::max(shown.x1, shown.x0 + edit->layout.width + 2 * kPadding);
        // Growth was worked out as the page is shown, so the result goes back to PDF space for
        // /Rect; on a rotated page another edge may be the one that moves.
        rect = fz_transform_rect(shown, fz_invert_matrix(pageCtm));
        const float w = shown.x1 - shown.x0, h = shown.y1 - shown.y0;
        // The appearance is drawn upright in a w x h box; its matrix turns it as the page turns
        // back, so that it shows upright on a rotated page (the rest of the placement is the
        // box's, which readers fit to the rectangle).
        fz_matrix turn = fz_concat(fz_make_matrix(1, 0, 0, -1, 0, 0), fz_invert_matrix(pageCtm));
        // Only the turn is kept, since the position comes from /Rect. On an unrotated page the two
        // flips cancel and leave the identity matrix.
        turn.e = turn.f = 0;
        Mu(ctx, [&] {
            buf = fz_new_buffer(ctx, 512);
            res = pdf_new_dict(ctx, doc->pdf, 1);
            AddFontResource(ctx, doc, res, fonts.fonts[0], fonts.chosen[0].simple, names[0].name,
                            sizeof names[0].name);
            // Moves the origin to the top left inside the padding and points y downwards, as the
            // layout counts it. In a box 18.4 high, layout y 0 lands at 16.4 and layout y 14.4 at
            // 2.
            fz_append_printf(ctx, buf, "q 1 0 0 -1 %g %g cm\n", kPadding, h - kPadding);
            WriteText(ctx, buf, fonts, names, edit->text, styles, edit->style, edit->layout);
            fz_append_string(ctx, buf, "Q\n");
            pdf_annot* annot = FindFreeText(ctx, doc, edit->page, edit->id);
            pdf_set_annot_appearance(ctx, annot, "N", nullptr, turn, fz_make_rect(0, 0, w, h), res, buf);
            // The appearance call places the box at its own bounds: put it back where it belongs.
            pdf_dict_put_rect(ctx, pdf_annot_obj(ctx, annot), PDF_NAME(Rect), rect);
            // Reads the rectangle back, so that caret positions and hit tests follow the box that
            // was just written.
            Frame(ctx, annot, &rect, &edit->frame);
        });
    } catch (...) {
        // Both drops accept null, so this is right wherever the failure happened.
        fz_drop_buffer(ctx, buf);
        pdf_drop_obj(ctx, res);
        throw;
    }
    fz_drop_buffer(ctx, buf);
    pdf_drop_obj(ctx, res);
}

// Lays the edit out again (lines break only where the text does). Throws EngineError.
void Relayout(fz_context* ctx, Document* doc, CommentEdit* edit)
{
    Mu(ctx, [&] {
        // Stops before any font is loaded when the comment has been removed since the record was
        // filled.
        if (!FindFreeText(ctx, doc, edit->page, edit->id))
            fz_throw(ctx, FZ_ERROR_GENERIC, "the comment is gone");
    });
    LayOutEdit(ctx, edit);
}

// One change of the comment as one undoable step: change(edit) answers whether anything changed.
template <class Change>
int EditComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, const char* title, Change&& change)
{
    // Returns 1 only when the change was made and written. Bad handles, unknown ids, changes
    // without effect and failures all give 0, and exceptions end here rather than crossing the C
    // interface.
    Call call = Begin(handle);
    if (!call || !IsValidId(id))
        return 0;
    DocLock lock(call.doc->lock);
    try {
        CommentEdit& focused = EditOf(call.doc);
        CommentEdit loose;
        // The focused record is used only if both page and id match. It has the caret and
        // selection, while a loose record starts with a default cursor and is thrown away at the
        // end.
        CommentEdit* edit =
            focused.open && focused.page == page && SameId(focused.id, id) ? &focused : &loose;
        if (edit == &loose) {
            // A change of its own: an open text block session ends first, so as not to take it in.
            EndTextSession(call.ctx, call.doc);
            if (!Load(call.ctx, call.doc, page, id, &loose))
                return 0;
        }
        // Taken before the change runs, so that a failed write can put back text, style, cursor
        // and layout together.
        const CommentEdit before = *edit;
        // No effect means no undo step and no redraw. The record is not restored here, so a change
        // may leave something in the cursor, as TypeCodes does.
        if (!change(*edit))
            return 0;
        if (edit == &focused) {
            // Inside the session's own journal operation.
            try {
                Relayout(call.ctx, call.doc, edit);
                Write(call.ctx, call.doc, edit);
            } catch (...) {
                // The cached page may already show part of the failed write, so it is dropped on
                // failure as well; the outer handler logs the rethrown error and answers 0.
                DropPages(call.ctx, call.doc, page);
                *edit = before;
                throw;
            }
            DropPages(call.ctx, call.doc, page);
            NoteSessionChange(call.doc);
            return 1;
        }
        UndoStep step;
        step.opType = PDFCORE_UNDO_OP_CHANGED;
        step.target = PDFCORE_UNDO_TARGET_COMMENT;
        PDFCORE_OBJECT_ID pageId{0, 0};
        Mu(call.ctx,
           [&] { pageId = ObjectId(call.ctx, pdf_lookup_page_obj(call.ctx, call.doc->pdf, page)); });
        // Tells whoever later undoes or redoes the step which comment changed and on which page
        // object.
        step.objects.push_back(PDFCORE_UNDO_OBJECT_INFO{id, pageId});
        const bool ok = RunOperation(call.ctx, call.doc, title, std::move(step), [&] {
            Relayout(call.ctx, call.doc, edit);
            Write(call.ctx, call.doc, edit);
        });
        // Needed whether or not the operation succeeded, so that the page is loaded again from the
        // objects as they now stand.
        DropPages(call.ctx, call.doc, page);
        if (!ok)
            *edit = before;
        return ok ? 1 : 0;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

// A query on the focused comment of the page.
template <class Fn> int WithFocused(PDFCORE_DOCUMENT* handle, int page, Fn&& fn)
{
    // Answers 0 when no comment on that page is focused. Only the page is compared; callers that
    // are given an id check it themselves.
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    CommentEdit& edit = EditOf(call.doc);
    if (!edit.open || edit.page != page)
        return 0;
    return fn(edit);
}

int TypeCodes(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, const int32_t* codes, int count)
{
    if (!codes || count <= 0)
        return 0;
    return EditComment(handle, page, id, "Type in comment", [&](CommentEdit& e) {
        // A call may yield no text yet. What pendingHigh holds then waits in the cursor for the
        // next call, which works only for the focused comment, as a loose record does not outlive
        // this one.
        const std::u32string add = CodesToText(codes, count, &e.cursor.pendingHigh);
        if (add.empty())
            return false;
        InsertText(e.text, e.cursor, add);
        return true;
    });
}

// A style change of the comment. A typewriter comment carries one line height, scale and spacing
// for the whole box, as other readers draw it: superscript, subscript, scale, spacing and the
// gaps belong to text blocks only.
int Restyle(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, StyleField field,
            const StyleValue& value)
{
    switch (field) {
    case StyleField::Superscript:
    case StyleField::Subscript:
    case StyleField::CharScale:
    case StyleField::CharSpacing:
    case StyleField::LineGap:
    case StyleField::ParagraphGap:
        return 0;
    default:
        break;
    }
    // The value is tried on a throwaway record first, so a rejected one neither takes the lock nor
    // ends an open text block session.
    TextStyleRecord probe{};
    if (!ApplyStyle(probe, field, value))
        return 0;
    return EditComment(handle, page, id, "Comment text style", [&](CommentEdit& e) {
        TextStyleRecord style = e.style;
        ApplyStyle(style, field, value);
        e.style = SaneStyle(style);
        // Counts as a change even if the style already had this value, so the comment is written
        // again.
        return true;
    });
}

} // namespace

void pdfcore::EndCommentSession(fz_context* ctx, Document* doc)
{
    // Looks at the content state directly and does nothing when no session is open, so it can be
    // called before any other edit.
    if (!doc->content || !doc->content->comment.open)
        return;
    // The record is emptied before the step is closed, so a call back into this method meanwhile
    // would find no open session.
    const CommentEdit edit = std::move(doc->content->comment);
    doc->content->comment = CommentEdit{};
    UndoStep step;
    step.title = "Type in comment";
    step.opType = PDFCORE_UNDO_OP_CHANGED;
    step.target = PDFCORE_UNDO_TARGET_COMMENT;
    step.objects.push_back(PDFCORE_UNDO_OBJECT_INFO{edit.id, edit.pageId});
    // journalBefore is the value BeginEditStep filled in at focus; everything typed since then
    // becomes this one step.
    EndEditStep(ctx, doc, edit.journalBefore, std::move(step));
}

void pdfcore::RedrawTypewriter(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id,
                               const TextStyleRecord& style)
{
    // Opens no undo step of its own: the caller provides the journal operation, holds the lock and
    // handles the exceptions.
    CommentEdit& focused = EditOf(doc);
    const bool isFocused = focused.open && focused.page == page && SameId(focused.id, id);
    CommentEdit edit;
    if (!Load(ctx, doc, page, id, &edit))
        throw EngineError("no typewriter comment with that id");
    // Load starts with a default cursor, so the user's caret and selection are carried over.
    if (isFocused)
        edit.cursor = focused.cursor;
    edit.style = SaneStyle(style);
    Relayout(ctx, doc, &edit);
    Write(ctx, doc, &edit);
    // The focused record is replaced only after the write succeeded. Its session fields must come
    // along, since EndCommentSession needs them to close the journal operation begun at focus.
    if (isFocused) {
        edit.open = true;
        edit.journalBefore = focused.journalBefore;
        edit.pageId = focused.pageId;
        focused = std::move(edit);
    }
}

extern "C" int PDFCORE_SetCommentFocus(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                       const PDFCORE_POINT* point)
{
    Call call = Begin(handle);
    if (!call || !point || !IsValidId(id))
        return 0;
    DocLock lock(call.doc->lock);
    try {
        CommentEdit& edit = EditOf(call.doc);
        // A click in the comment that already has the focus skips all this and only moves the
        // caret, so its undo step keeps growing.
        if (!(edit.open && edit.page == page && SameId(edit.id, id))) {
            // One session at a time: their journal operations must not nest.
            EndTextSession(call.ctx, call.doc);
            EndCommentSession(call.ctx, call.doc);
            EndFieldSession(call.ctx, call.doc);
            // Filled separately, so that a failed load or a refused journal operation leaves no
            // half-open session behind.
            CommentEdit fresh;
            if (!Load(call.ctx, call.doc, page, id, &fresh))
                return 0;
            Mu(call.ctx, [&] {
                fresh.pageId = ObjectId(call.ctx, pdf_lookup_page_obj(call.ctx, call.doc->pdf, page));
            });
            if (!BeginEditStep(call.ctx, call.doc, "Type in comment", &fresh.journalBefore))
                return 0;
            // The reference still names the document's record, which EndCommentSession has reset
            // in place.
            edit = std::move(fresh);
            edit.open = true;
        }
        // Page points become layout points by undoing the frame: with the text starting at (74,
        // 74), a click at (80, 90) is (6, 16) in the layout.
        const fz_point p =
            fz_transform_point(fz_make_point(point->x, point->y), fz_invert_matrix(edit.frame));
        edit.cursor.caret = IndexAt(edit.layout, p);
        // An anchor of -1 means no selection, so placing the caret clears the old one.
        edit.cursor.anchor = -1;
        return 1;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return 0;
    }
}

extern "C" int PDFCORE_KillCommentFocus(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    CommentEdit& edit = EditOf(call.doc);
    std::u32string text;
    if (edit.open && edit.page == page && SameId(edit.id, id)) {
        // Copied first, because ending the session empties the record that edit refers to.
        text = edit.text;
        EndCommentSession(call.ctx, call.doc);
    } else {
        // A comment without the focus is judged by its stored text, and no session is ended.
        CommentEdit loose;
        try {
            if (!Load(call.ctx, call.doc, page, id, &loose))
                return 0;
        } catch (const std::exception&) {
            return 0;
        }
        text = loose.text;
    }
    // A comment left without text is refused, so that its owner removes it.
    for (char32_t c : text)
        if (c != U' ' && c != U'\n')
            return 1;
    // Reached for empty text and for text made only of spaces and line breaks, such as two spaces
    // and a line feed. A tab counts as text and gives 1.
    return 0;
}

extern "C" int PDFCORE_GetCommentCursor(PDFCORE_DOCUMENT* handle, int page, TextCaretRecord* caret)
{
    if (!caret)
        return 0;
    return WithFocused(handle, page, [&](CommentEdit& e) {
        fz_point top, bottom;
        // The caret line is found in layout coordinates; the frame then moves both ends to the
        // page as shown.
        CaretLine(e.layout, e.cursor.caret, &top, &bottom);
        top = fz_transform_point(top, e.frame);
        bottom = fz_transform_point(bottom, e.frame);
        // A comment is a single block of text, so the index is fixed.
        caret->blockIndex = 0;
        caret->caretStart = PDFCORE_POINT{top.x, top.y};
        caret->caretEnd = PDFCORE_POINT{bottom.x, bottom.y};
        caret->style = e.style;
        caret->hasSelection = HasSelection(e.cursor) ? 1 : 0;
        return 1;
    });
}

extern "C" int PDFCORE_MoveCommentCursor(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                         int direction)
{
    return WithFocused(handle, page, [&](CommentEdit& e) {
        // WithFocused has compared only the page; another comment there must not have its caret
        // moved.
        if (!SameId(e.id, id))
            return 0;
        MoveCaret(e.text, e.layout, e.cursor, direction);
        return 1;
    });
}

extern "C" int PDFCORE_AddCharInComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                        int32_t code)
{
    return TypeCodes(handle, page, id, &code, 1);
}

extern "C" int PDFCORE_AddTextLinesInComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                             const int32_t* codes, int count)
{
    return TypeCodes(handle, page, id, codes, count);
}

extern "C" int PDFCORE_DeleteCharInComment(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                           int forward)
{
    // The result of DeleteAtCaret decides whether a step is made, so a delete that removes nothing
    // leaves the undo list alone.
    return EditComment(handle, page, id, "Delete in comment",
                       [&](CommentEdit& e) { return DeleteAtCaret(e.text, e.cursor, forward != 0); });
}

extern "C" int PDFCORE_DeleteCommentSelection(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id)
{
    return EditComment(handle, page, id, "Delete in comment",
                       [&](CommentEdit& e) { return EraseSelection(e.text, e.cursor); });
}

extern "C" int PDFCORE_UpdateCommentSelection(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id,
                                              const PDFCORE_POINT* start, const PDFCORE_POINT* end)
{
    if (!start || !end)
        return 0;
    return WithFocused(handle, page, [&](CommentEdit& e) {
        if (!SameId(e.id, id))
            return 0;
        // A selection lives only in the record: nothing is laid out, written or journalled. The
        // start point sets the anchor and the end point the caret.
        const fz_matrix inv = fz_invert_matrix(e.frame);
        e.cursor.anchor = IndexAt(e.layout, fz_transform_point(fz_make_point(start->x, start->y), inv));
        e.cursor.caret = IndexAt(e.layout, fz_transform_point(fz_make_point(end->x, end->y), inv));
        return 1;
    });
}

extern "C" int PDFCORE_GetCommentSelectionLineCount(PDFCORE_DOCUMENT* handle, int page)
{
    // The lines are worked out anew on each query, so a count and the line indexes based on it
    // hold only until the next edit or cursor move.
    return WithFocused(handle, page,
                       [&](CommentEdit& e) { return int(SelectedLines(e.layout, e.cursor).size()); });
}

extern "C" int PDFCORE_GetCommentSelectionLineRect(PDFCORE_DOCUMENT* handle, int page, int line,
                                                   PDFCORE_RECT* rect)
{
    if (!rect)
        return 0;
    return WithFocused(handle, page, [&](CommentEdit& e) {
        const std::vector<SelectedLine> lines = SelectedLines(e.layout, e.cursor);
        // Catches indexes left over from an earlier selection as well as negative ones.
        if (line < 0 || size_t(line) >= lines.size())
            return 0;
        *rect = ToRect(fz_transform_rect(SelectedLineRect(e.layout, lines[size_t(line)]), e.frame));
        return 1;
    });
}

extern "C" int PDFCORE_GetCommentSelectionLineUnicode(PDFCORE_DOCUMENT* handle, int page, int line,
                                                      int32_t* buffer, int count)
{
    return WithFocused(handle, page, [&](CommentEdit& e) {
        const std::vector<SelectedLine> lines = SelectedLines(e.layout, e.cursor);
        if (line < 0 || size_t(line) >= lines.size())
            return 0;
        // The range runs from the first character up to but not including to. Each entry is a
        // whole code point, so characters beyond U+FFFF take one entry, not two.
        const std::vector<int32_t> codes(e.text.begin() + lines[size_t(line)].from,
                                         e.text.begin() + lines[size_t(line)].to);
        return CopyList(codes, buffer, count);
    });
}

// The style setters, one line each: the setter, its value type and the field it sets.
#define KV_COMMENT_STYLE(Name, Type, Field)                                                                  \
    extern "C" int PDFCORE_##Name(PDFCORE_DOCUMENT* handle, int page, PDFCORE_OBJECT_ID id, Type value)      \
    {                                                                                                        \
        return Restyle(handle, page, id, StyleField::Field, ValueOf(value));                                 \
    }
// The first eight setters reach EditComment when their value is accepted. Those from superscript
// on answer 0 without touching the document, because Restyle turns their fields away.
KV_COMMENT_STYLE(SetCommentFontName, const char*, FontName)
KV_COMMENT_STYLE(SetCommentFontSize, float, FontSize)
KV_COMMENT_STYLE(SetCommentFontColor, const PDFCORE_COLOR*, Color)
KV_COMMENT_STYLE(SetCommentBold, int, Bold)
KV_COMMENT_STYLE(SetCommentItalic, int, Italic)
KV_COMMENT_STYLE(SetCommentUnderline, int, Underline)
KV_COMMENT_STYLE(SetCommentStrikethrough, int, Strikethrough)
KV_COMMENT_STYLE(SetCommentAlignment, int, Alignment)
KV_COMMENT_STYLE(SetCommentSuperscript, int, Superscript)
KV_COMMENT_STYLE(SetCommentSubscript, int, Subscript)
KV_COMMENT_STYLE(SetCommentCharScale, float, CharScale)
KV_COMMENT_STYLE(SetCommentCharSpacing, float, CharSpacing)
KV_COMMENT_STYLE(SetCommentLineGap, float, LineGap)
KV_COMMENT_STYLE(SetCommentParagraphGap, float, ParagraphGap)
#undef KV_COMMENT_STYLE
