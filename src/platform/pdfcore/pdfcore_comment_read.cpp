// Reading PDF annotations back as comment records and point lists.

#include "pdfcore_comment_internal.h"
#include "pdfcore_content_state.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace pdfcore_comment {

namespace {

// Turns the components MuPDF reports into RGB. The count n picks the colour space: 1 is grey, 3
// RGB, 4 CMYK. A count of 0, meaning no colour is set, gives black.
PDFCORE_COLOR ColourOf(int n, const float c[4])
{
    switch (n) {
    case 1:
        return {c[0], c[0], c[0]};
    case 3:
        return {c[0], c[1], c[2]};
    case 4: // CMYK, converted the simple way: comments rarely carry it
        // Black scales what each ink leaves over: (0, 0.5, 1, 0.2) becomes red 1 * 0.8 = 0.8,
        // green 0.5 * 0.8 = 0.4, blue 0.
        return {(1 - c[0]) * (1 - c[3]), (1 - c[1]) * (1 - c[3]), (1 - c[2]) * (1 - c[3])};
    default:
        return {0, 0, 0};
    }
}

// Splits seconds since 1970 into UTC fields. Zero, negative or unconvertible values return the
// zero-filled record, whose year 0 means "no date".
PDFCORE_DATETIME DateOf(int64_t seconds)
{
    PDFCORE_DATETIME d{};
    if (seconds <= 0)
        return d;
    const time_t t = time_t(seconds);
    struct tm tm;
    if (!gmtime_r(&t, &tm))
        return d;
    // struct tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    return d;
}

// The same kinds as CarriesBorder in the writer; keep the two in step. Other kinds read back with
// width 0.
bool HasBorderEntry(const TypeEntry& e)
{
    return e.shape == Shape::Box || e.shape == Shape::Line || e.shape == Shape::Poly ||
           e.shape == Shape::Ink || e.type == PDFCORE_COMMENT_TYPEWRITER;
}

// Relies on ReadAnnot having zeroed the record: fields that do not belong to the kind stay 0. The
// rectangle must already be in page coordinates, since a stamp's size is taken from it.
void ReadKindFields(fz_context* ctx, pdf_annot* annot, const TypeEntry& e, const fz_rect& rect,
                    PDFCORE_COMMENT_INFO* info)
{
    switch (e.type) {
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW:
        info->lineEnding = pdf_annot_line_end_style(ctx, annot);
        break;
    case PDFCORE_COMMENT_STAMP: {
        const char* name = pdf_annot_icon_name(ctx, annot);
        const int32_t code = StampCodeForName(name);
        // On an update, -1 without a filePath makes the writer leave the stored name alone.
        info->icon = code ? code : -1; // a stamp that is not one of ours is shown as a picture
        // Whole points only, so a width of 119.6 reads as 120; the exact size is in info->rect.
        info->stampWidth = int32_t(std::lround(rect.x1 - rect.x0));
        info->stampHeight = int32_t(std::lround(rect.y1 - rect.y0));
        break;
    }
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        info->icon = strcmp(pdf_annot_icon_name(ctx, annot), "Paperclip") == 0 ? 1 : 0;
        if (pdf_annot_has_filespec(ctx, annot))
            info->attachment = pdfcore::ObjectId(ctx, pdf_annot_filespec(ctx, annot));
        break;
    case PDFCORE_COMMENT_TYPEWRITER:
        pdfcore::ReadTypewriterStyle(ctx, annot, &info->textStyle);
        break;
    default:
        break;
    }
}

// Counts the point even when the buffer is null or full, so callers can answer the full number.
// With room for 3, a box's four corners store 3 and still count 4.
int PutPoint(PDFCORE_POINT* out, int count, int at, fz_point p)
{
    if (out && at < count)
        out[at] = {p.x, p.y};
    return at + 1;
}

} // namespace

// The page transform turns PDF's upward y into the engine's downward y; PutRect in the writer is
// the inverse. On an unrotated page 800 points high with its origin at 0, /Rect [100 700 200 750]
// becomes (100, 50) to (200, 100).
fz_rect AnnotRect(fz_context* ctx, pdf_page* page, pdf_annot* annot)
{
    fz_matrix ctm;
    pdf_page_transform(ctx, page, nullptr, &ctm);
    return fz_transform_rect(pdf_dict_get_rect(ctx, pdf_annot_obj(ctx, annot), PDF_NAME(Rect)), ctm);
}

void ReadAnnot(fz_context* ctx, pdf_page* page, pdf_annot* annot, const TypeEntry& e,
               PDFCORE_COMMENT_INFO* info)
{
    // Must come first: it nulls the pointers and gives 0 to the fields skipped below.
    memset(info, 0, sizeof *info);
    info->type = e.type;
    info->id = pdfcore::ObjectId(ctx, pdf_annot_obj(ctx, annot));
    info->pageId = pdfcore::ObjectId(ctx, page->obj);
    const fz_rect rect = AnnotRect(ctx, page, annot);
    info->rect = pdfcore::ToRect(rect);
    if (HasBorderEntry(e))
        info->borderWidth = pdf_annot_border(ctx, annot);
    int n = 0;
    float c[4] = {0, 0, 0, 0};
    pdf_annot_color(ctx, annot, &n, c);
    info->color = ColourOf(n, c);
    // MuPDF raises an error when asked for the interior colour of a subtype that has none, hence
    // the test.
    if (pdf_annot_has_interior_color(ctx, annot)) {
        // n still holds the stroke colour's count; left alone, it could pass for a fill.
        n = 0;
        pdf_annot_interior_color(ctx, annot, &n, c);
        info->hasFill = n > 0;
        info->fillColor = ColourOf(n, c);
    }
    info->opacity = pdf_annot_opacity(ctx, annot);
    info->flags = pdf_annot_flags(ctx, annot);
    info->date = DateOf(pdf_annot_modification_date(ctx, annot));
    ReadKindFields(ctx, annot, e, rect, info);
}

// Each quad becomes two corners of its upright bounding box, so three quads answer 6, and a
// slanted quad loses its slant.
int ReadQuadPoints(fz_context* ctx, pdf_annot* annot, const TypeEntry& e, PDFCORE_POINT* out, int count)
{
    if (e.shape != Shape::Markup && e.shape != Shape::Area)
        return 0;
    int at = 0;
    const int quads = pdf_annot_quad_point_count(ctx, annot);
    for (int i = 0; i < quads; ++i) {
        const fz_rect r = fz_rect_from_quad(pdf_annot_quad_point(ctx, annot, i));
        at = PutPoint(out, count, at, fz_make_point(r.x0, r.y0));
        at = PutPoint(out, count, at, fz_make_point(r.x1, r.y1));
    }
    return at;
}

int ReadInkStroke(fz_context* ctx, pdf_annot* annot, int stroke, PDFCORE_POINT* out, int count)
{
    if (stroke < 0 || stroke >= pdf_annot_ink_list_count(ctx, annot))
        return 0;
    const int n = pdf_annot_ink_list_stroke_count(ctx, annot, stroke);
    // Stops at the buffer's end, because the answer comes from n and not from the points copied.
    for (int k = 0; k < n && out && k < count; ++k)
        PutPoint(out, count, k, pdf_annot_ink_list_stroke_vertex(ctx, annot, stroke, k));
    return n;
}

// The points an editor sets again when it updates the comment: the outline of boxes (corners
// from the top-left, clockwise), the marked corners of text markup, the end points of lines, the
// vertices of polygons, every ink point, and the anchor (top-left corner) of icons, stamps and
// text boxes.
int ReadVertices(fz_context* ctx, pdf_page* page, pdf_annot* annot, const TypeEntry& e, PDFCORE_POINT* out,
                 int count)
{
    int at = 0;
    switch (e.shape) {
    case Shape::Markup:
        return ReadQuadPoints(ctx, annot, e, out, count);
    case Shape::Area:
    case Shape::Box: {
        fz_rect r = AnnotRect(ctx, page, annot);
        // The writer stores the marked area as a single quad, so the first quad is the outline;
        // /Rect serves only when there are no quads.
        if (e.shape == Shape::Area && pdf_annot_quad_point_count(ctx, annot) > 0)
            r = fz_rect_from_quad(pdf_annot_quad_point(ctx, annot, 0));
        at = PutPoint(out, count, at, fz_make_point(r.x0, r.y0));
        at = PutPoint(out, count, at, fz_make_point(r.x1, r.y0));
        at = PutPoint(out, count, at, fz_make_point(r.x1, r.y1));
        return PutPoint(out, count, at, fz_make_point(r.x0, r.y1));
    }
    case Shape::Line: {
        fz_point a, b;
        pdf_annot_line(ctx, annot, &a, &b);
        at = PutPoint(out, count, at, a);
        return PutPoint(out, count, at, b);
    }
    case Shape::Poly: {
        const int n = pdf_annot_vertex_count(ctx, annot);
        for (int i = 0; i < n; ++i)
            at = PutPoint(out, count, at, pdf_annot_vertex(ctx, annot, i));
        return at;
    }
    case Shape::Ink: {
        const int strokes = pdf_annot_ink_list_count(ctx, annot);
        // Strokes run together without a separator: strokes of 3 and 2 points give 5.
        // ReadInkStroke keeps them apart.
        for (int s = 0; s < strokes; ++s) {
            const int n = pdf_annot_ink_list_stroke_count(ctx, annot, s);
            for (int k = 0; k < n; ++k)
                at = PutPoint(out, count, at, pdf_annot_ink_list_stroke_vertex(ctx, annot, s, k));
        }
        return at;
    }
    case Shape::Anchor: {
        const fz_rect r = AnnotRect(ctx, page, annot);
        // Only the position; the size travels in the record's rect.
        return PutPoint(out, count, at, fz_make_point(r.x0, r.y0));
    }
    }
    return 0;
}

} // namespace pdfcore_comment
