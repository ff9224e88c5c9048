// Writing a comment record into a PDF annotation: its properties, its geometry, and an appearance
// stream regenerated from them, so that every PDF reader draws what the editor drew.

#include "pdfcore_comment_internal.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace pdfcore_comment {

namespace {

// Notes and file attachments are icons of this size (points); the editor centres them on a click.
constexpr float kIconSize = 16.f;
// A stamp of unknown size.
constexpr float kStampWidth = 120.f, kStampHeight = 40.f;
// Typewriter text without a font size.
constexpr float kDefaultFontSize = 12.f;
// Free-text boxes leave this much room around their text (points).
constexpr float kTextPadding = 2.f;

bool Finite(PDFCORE_POINT p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool FiniteRect(const PDFCORE_RECT& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

bool HasArea(const PDFCORE_RECT& r)
{
    return FiniteRect(r) && r.right > r.left && r.bottom > r.top;
}

// The points of one list; false when the list is malformed or holds a coordinate that is not finite.
bool CollectList(const PDFCORE_POINT_LIST& list, std::vector<fz_point>* out)
{
    if (list.count < 0 || (list.count > 0 && !list.points))
        return false;
    for (int i = 0; i < list.count; ++i) {
        if (!Finite(list.points[i]))
            return false;
        out->push_back(fz_make_point(list.points[i].x, list.points[i].y));
    }
    return true;
}

fz_rect BoundsOf(const std::vector<fz_point>& points)
{
    fz_rect r = fz_empty_rect;
    for (const fz_point& p : points)
        r = fz_include_point_in_rect(r, p);
    return r;
}

fz_rect NormalisedRect(fz_point a, fz_point b)
{
    return fz_make_rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// The size an anchored comment takes when the record gives no rectangle; zero when it must be
// measured (a typewriter box).
fz_point DefaultAnchorSize(const PDFCORE_COMMENT_INFO& info)
{
    switch (info.type) {
    case PDFCORE_COMMENT_STAMP:
        if (info.stampWidth > 0 && info.stampHeight > 0)
            return fz_make_point(float(info.stampWidth), float(info.stampHeight));
        return fz_make_point(kStampWidth, kStampHeight);
    case PDFCORE_COMMENT_TYPEWRITER:
        return fz_make_point(0, 0);
    default:
        return fz_make_point(kIconSize, kIconSize);
    }
}

bool BuildAnchor(const PDFCORE_COMMENT_INFO& info, const std::vector<fz_point>& first, bool isNew,
                 Geometry* out)
{
    const bool hasRect = HasArea(info.rect);
    if (first.empty() && !hasRect) {
        out->keep = !isNew;
        return !isNew;
    }
    const fz_point anchor = first.empty() ? fz_make_point(info.rect.left, info.rect.top) : first.front();
    const fz_point size =
        hasRect ? fz_make_point(info.rect.right - info.rect.left, info.rect.bottom - info.rect.top)
                : DefaultAnchorSize(info);
    out->points.assign(1, anchor);
    if (size.x > 0 && size.y > 0)
        out->rect = fz_make_rect(anchor.x, anchor.y, anchor.x + size.x, anchor.y + size.y);
    return true;
}

bool BuildBox(const PDFCORE_COMMENT_INFO& info, const std::vector<fz_point>& first, bool isNew, Geometry* out)
{
    fz_rect r = fz_empty_rect;
    if (first.size() >= 2)
        r = BoundsOf(first);
    else if (HasArea(info.rect))
        r = fz_make_rect(info.rect.left, info.rect.top, info.rect.right, info.rect.bottom);
    if (fz_is_empty_rect(r)) {
        out->keep = !isNew;
        return !isNew;
    }
    out->rect = r;
    out->quads.assign(1, fz_quad_from_rect(r));
    return true;
}

bool BuildMarkup(const PDFCORE_COMMENT_INFO& info, const std::vector<fz_point>& first, bool isNew,
                 Geometry* out)
{
    // Pairs of corners; a trailing single point marks nothing.
    for (size_t i = 0; i + 1 < first.size(); i += 2)
        out->quads.push_back(fz_quad_from_rect(NormalisedRect(first[i], first[i + 1])));
    if (out->quads.empty() && HasArea(info.rect))
        out->quads.push_back(fz_quad_from_rect(
            fz_make_rect(info.rect.left, info.rect.top, info.rect.right, info.rect.bottom)));
    if (out->quads.empty()) {
        out->keep = !isNew;
        return !isNew;
    }
    return true;
}

bool BuildLineOrPoly(const TypeEntry& entry, const std::vector<fz_point>& first, bool isNew, Geometry* out)
{
    if (first.size() < 2) {
        out->keep = !isNew;
        return !isNew;
    }
    if (entry.shape == Shape::Line)
        out->points = {first.front(), first.back()};
    else
        out->points = first;
    return true;
}

bool BuildInk(const PDFCORE_COMMENT_INFO& info, bool isNew, Geometry* out)
{
    for (int i = 0; i < info.pointListCount; ++i) {
        const size_t before = out->points.size();
        if (!CollectList(info.pointLists[i], &out->points))
            return false;
        // A stroke without points is left out.
        if (out->points.size() > before)
            out->strokes.push_back(int(out->points.size() - before));
    }
    if (out->strokes.empty()) {
        out->keep = !isNew;
        return !isNew;
    }
    return true;
}

} // namespace

bool BuildGeometry(const TypeEntry& entry, const PDFCORE_COMMENT_INFO& info, bool isNew, Geometry* out)
{
    *out = Geometry();
    if (!FiniteRect(info.rect) || info.pointListCount < 0 || (info.pointListCount > 0 && !info.pointLists))
        return false;
    if (entry.shape == Shape::Ink)
        return BuildInk(info, isNew, out);
    std::vector<fz_point> first;
    if (info.pointListCount > 0 && !CollectList(info.pointLists[0], &first))
        return false;
    switch (entry.shape) {
    case Shape::Box:
    case Shape::Area:
        return BuildBox(info, first, isNew, out);
    case Shape::Markup:
        return BuildMarkup(info, first, isNew, out);
    case Shape::Line:
    case Shape::Poly:
        return BuildLineOrPoly(entry, first, isNew, out);
    case Shape::Anchor:
        return BuildAnchor(info, first, isNew, out);
    case Shape::Ink:
        break;
    }
    return false;
}

namespace {

float Clamp(float v, float lo, float hi)
{
    return std::isfinite(v) ? std::min(std::max(v, lo), hi) : lo;
}

void ToRgb(const PDFCORE_COLOR& c, float rgb[3])
{
    rgb[0] = Clamp(c.red, 0, 1);
    rgb[1] = Clamp(c.green, 0, 1);
    rgb[2] = Clamp(c.blue, 0, 1);
}

bool CarriesBorder(const TypeEntry& e)
{
    return e.shape == Shape::Box || e.shape == Shape::Line || e.shape == Shape::Poly ||
           e.shape == Shape::Ink || e.type == PDFCORE_COMMENT_TYPEWRITER;
}

bool CarriesFill(const TypeEntry& e)
{
    return e.shape == Shape::Box || e.shape == Shape::Line || e.shape == Shape::Poly;
}

// A stamp placed from a picture (a chooser tile or a file): the picture is its appearance.
bool HasStampPicture(const PDFCORE_COMMENT_INFO& info)
{
    return info.type == PDFCORE_COMMENT_STAMP && info.filePath && *info.filePath;
}

// Stroke colours: the text of a typewriter comment has its colour in its style, and a stamp without
// a picture is lettered by MuPDF in its own colour. A stamp placed from a picture stores the
// picture's colour, for readers that list comments by colour.
bool CarriesColour(const TypeEntry& e, const PDFCORE_COMMENT_INFO& info)
{
    if (e.type == PDFCORE_COMMENT_STAMP)
        return HasStampPicture(info);
    return e.type != PDFCORE_COMMENT_TYPEWRITER;
}

// Writes the rectangle straight into /Rect: MuPDF's setter refuses some subtypes and marks the
// appearance for regeneration.
void PutRect(fz_context* ctx, pdf_page* page, pdf_annot* annot, fz_rect r)
{
    fz_matrix ctm;
    pdf_page_transform(ctx, page, nullptr, &ctm);
    pdf_dict_put_rect(ctx, pdf_annot_obj(ctx, annot), PDF_NAME(Rect),
                      fz_transform_rect(r, fz_invert_matrix(ctm)));
}

void WriteProperties(fz_context* ctx, pdf_annot* annot, const TypeEntry& e, const PDFCORE_COMMENT_INFO& info,
                     bool isNew)
{
    float rgb[3];
    if (CarriesColour(e, info)) {
        ToRgb(info.color, rgb);
        pdf_set_annot_color(ctx, annot, 3, rgb);
    }
    if (CarriesFill(e)) {
        ToRgb(info.fillColor, rgb);
        pdf_set_annot_interior_color(ctx, annot, info.hasFill ? 3 : 0, rgb);
    }
    if (CarriesBorder(e))
        pdf_set_annot_border(ctx, annot, Clamp(info.borderWidth, 0, 1000));
    pdf_set_annot_opacity(ctx, annot, Clamp(info.opacity, 0, 1));
    if (info.contents)
        pdf_set_annot_contents(ctx, annot, info.contents);
    if (info.author)
        pdf_set_annot_author(ctx, annot, info.author);
    // New icons are printed and turn with the page: MuPDF's default for them (no zoom, no
    // rotation) would draw them away from their rectangle on a turned page.
    if (info.flags)
        pdf_set_annot_flags(ctx, annot, info.flags);
    else if (isNew)
        pdf_set_annot_flags(ctx, annot, PDF_ANNOT_IS_PRINT);
}

// The base-14 font a free-text appearance can use that comes nearest to the style's font.
const char* NearestTextFont(const char* name, const char** base14)
{
    if (strcasestr(name, "courier") || strcasestr(name, "mono")) {
        *base14 = "Courier";
        return "Cour";
    }
    if (strcasestr(name, "times") || (strcasestr(name, "serif") && !strcasestr(name, "sans"))) {
        *base14 = "Times-Roman";
        return "TiRo";
    }
    *base14 = "Helvetica";
    return "Helv";
}

float FontSizeOf(const TextStyleRecord& style)
{
    return style.fontSize > 0 && std::isfinite(style.fontSize) ? std::min(style.fontSize, 1000.f)
                                                               : kDefaultFontSize;
}

// Width of the widest line and the number of lines of a text set in the font, in points.
void MeasureText(fz_context* ctx, const char* base14, float size, const char* text, float* width, int* lines)
{
    fz_font* font = fz_new_base14_font(ctx, base14);
    float line = 0;
    *width = 0;
    *lines = 1;
    fz_try(ctx)
    {
        while (text && *text) {
            int c;
            text += fz_chartorune(&c, text);
            if (c == '\n' || c == '\r') {
                *lines += 1;
                line = 0;
                continue;
            }
            line += fz_advance_glyph(ctx, font, fz_encode_character(ctx, font, c), 0) * size;
            *width = std::max(*width, line);
        }
    }
    fz_always(ctx) fz_drop_font(ctx, font);
    fz_catch(ctx) fz_rethrow(ctx);
}

void WriteTypewriter(fz_context* ctx, pdf_annot* annot, const PDFCORE_COMMENT_INFO& info, fz_rect* box)
{
    const TextStyleRecord& style = info.textStyle;
    char fontName[sizeof style.fontName + 1] = {};
    memcpy(fontName, style.fontName, sizeof style.fontName);
    const char* base14 = nullptr;
    const char* font = NearestTextFont(fontName, &base14);
    const float size = FontSizeOf(style);
    const float rgb[3] = {Clamp(style.red, 0, 1), Clamp(style.green, 0, 1), Clamp(style.blue, 0, 1)};
    pdf_set_annot_default_appearance(ctx, annot, font, size, 3, rgb);
    pdf_set_annot_quadding(ctx, annot, style.alignment >= 0 && style.alignment <= 2 ? style.alignment : 0);
    if (box->x1 > box->x0)
        return;
    // A new box without a size fits its text.
    float width = 0;
    int lines = 1;
    MeasureText(ctx, base14, size, pdf_annot_contents(ctx, annot), &width, &lines);
    const float pad = 2 * kTextPadding + 2 * Clamp(info.borderWidth, 0, 1000);
    box->x1 = box->x0 + std::max(width, size * 2) + pad;
    box->y1 = box->y0 + lines * size * 1.2f + pad;
}

void WriteAttachment(fz_context* ctx, pdf_document* doc, pdf_annot* annot, const WriteInput& in)
{
    const PDFCORE_COMMENT_INFO& info = *in.info;
    if (info.icon == 1)
        pdf_set_annot_icon_name(ctx, annot, "Paperclip");
    pdf_obj* fs = nullptr;
    fz_buffer* data = nullptr;
    fz_var(fs);
    fz_var(data);
    fz_try(ctx)
    {
        if (info.filePath && *info.filePath) {
            data = fz_read_file(ctx, info.filePath);
            fs = pdf_add_embedded_file(ctx, doc, in.fileName.c_str(), nullptr, data, -1, -1, 0);
        } else if (in.isNew && pdfcore::IsValidId(info.attachment)) {
            // A copy may share the embedded file of the comment it was made from.
            fs = pdfcore::ObjectFromId(ctx, doc, info.attachment);
            if (!fs || !pdf_is_embedded_file(ctx, fs))
                fz_throw(ctx, FZ_ERROR_GENERIC, "no embedded file with that id");
        } else if (in.isNew) {
            fz_throw(ctx, FZ_ERROR_GENERIC, "a file attachment needs a file");
        }
        // MuPDF's setter takes over the reference it is given.
        if (fs)
            pdf_set_annot_filespec(ctx, annot, pdf_keep_obj(ctx, fs));
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, fs);
        fz_drop_buffer(ctx, data);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

// The resource name under which a stamp's appearance draws its picture. A later move or resize
// finds the picture again by it and draws it into the new box.
const char* const kStampPictureName = "OxStamp";

// The picture of a stamp whose appearance this writer made; null for any other appearance.
pdf_obj* StampPictureOf(fz_context* ctx, pdf_annot* annot)
{
    pdf_obj* normal = pdf_dict_getp(ctx, pdf_annot_obj(ctx, annot), "AP/N");
    pdf_obj* xobjects = pdf_dict_getp(ctx, normal, "Resources/XObject");
    pdf_obj* picture = pdf_dict_gets(ctx, xobjects, kStampPictureName);
    return pdf_is_stream(ctx, picture) ? picture : nullptr;
}

// The picture fills the stamp's box, at the stamp's opacity; picture is an image XObject. MuPDF's
// own stamp appearance would letter the stamp's name instead, in red.
void WriteStampAppearance(fz_context* ctx, pdf_document* doc, pdf_annot* annot, fz_rect box, pdf_obj* picture,
                          float opacity)
{
    const float w = box.x1 - box.x0, h = box.y1 - box.y0;
    fz_buffer* contents = fz_new_buffer(ctx, 64);
    pdf_obj* res = nullptr;
    fz_var(res);
    fz_try(ctx)
    {
        res = pdf_new_dict(ctx, doc, 2);
        pdf_obj* xobjects = pdf_dict_put_dict(ctx, res, PDF_NAME(XObject), 1);
        pdf_dict_puts(ctx, xobjects, kStampPictureName, picture);
        pdf_obj* states = pdf_dict_put_dict(ctx, res, PDF_NAME(ExtGState), 1);
        pdf_obj* gs = pdf_dict_puts_dict(ctx, states, "G", 2);
        pdf_dict_put_real(ctx, gs, PDF_NAME(ca), Clamp(opacity, 0, 1));
        pdf_dict_put_real(ctx, gs, PDF_NAME(CA), Clamp(opacity, 0, 1));
        fz_append_printf(ctx, contents, "q /G gs %g 0 0 %g 0 0 cm /%s Do Q\n", w, h, kStampPictureName);
        pdf_set_annot_appearance(ctx, annot, "N", nullptr, fz_identity, fz_make_rect(0, 0, w, h), res,
                                 contents);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, res);
        fz_drop_buffer(ctx, contents);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

// The picture file as an image XObject of the document (caller drops it).
pdf_obj* AddStampPicture(fz_context* ctx, pdf_document* doc, const char* path)
{
    fz_image* image = fz_new_image_from_file(ctx, path);
    pdf_obj* picture = nullptr;
    fz_try(ctx) picture = pdf_add_image(ctx, doc, image);
    fz_always(ctx) fz_drop_image(ctx, image);
    fz_catch(ctx) fz_rethrow(ctx);
    return picture;
}

void WriteKindFields(fz_context* ctx, pdf_document* doc, pdf_annot* annot, const WriteInput& in, fz_rect* box)
{
    const PDFCORE_COMMENT_INFO& info = *in.info;
    switch (info.type) {
    case PDFCORE_COMMENT_LINE:
    case PDFCORE_COMMENT_ARROW: {
        int end = info.lineEnding >= PDF_ANNOT_LE_NONE && info.lineEnding <= PDF_ANNOT_LE_SLASH
                      ? info.lineEnding
                      : 0;
        if (info.type == PDFCORE_COMMENT_ARROW && end == PDF_ANNOT_LE_NONE)
            end = PDF_ANNOT_LE_CLOSED_ARROW;
        pdf_set_annot_line_ending_styles(ctx, annot, PDF_ANNOT_LE_NONE, (enum pdf_line_ending)end);
        break;
    }
    case PDFCORE_COMMENT_STAMP:
        // A picture stamp gets a name outside the standard ones, so it reads back as a picture.
        if (info.icon != -1)
            pdf_set_annot_icon_name(ctx, annot, StampNameForCode(info.icon));
        else if (HasStampPicture(info))
            pdf_set_annot_icon_name(ctx, annot, "Picture");
        break;
    case PDFCORE_COMMENT_FILE_ATTACHMENT:
        WriteAttachment(ctx, doc, annot, in);
        break;
    case PDFCORE_COMMENT_TYPEWRITER:
        WriteTypewriter(ctx, annot, info, box);
        break;
    default:
        break;
    }
}

void WriteGeometry(fz_context* ctx, pdf_annot* annot, const TypeEntry& e, const Geometry& g, fz_rect box)
{
    if (g.keep)
        return;
    switch (e.shape) {
    case Shape::Box:
        pdf_set_annot_rect(ctx, annot, g.rect);
        break;
    case Shape::Area:
    case Shape::Markup:
        pdf_set_annot_quad_points(ctx, annot, int(g.quads.size()), g.quads.data());
        break;
    case Shape::Line:
        pdf_set_annot_line(ctx, annot, g.points[0], g.points[1]);
        break;
    case Shape::Poly:
        pdf_set_annot_vertices(ctx, annot, int(g.points.size()), g.points.data());
        break;
    case Shape::Ink:
        pdf_set_annot_ink_list(ctx, annot, int(g.strokes.size()), g.strokes.data(), g.points.data());
        break;
    case Shape::Anchor:
        pdf_set_annot_rect(ctx, annot, box);
        break;
    }
}

// An area highlight is the drawn rectangle, multiplied onto the page. MuPDF's highlight appearance
// rounds the ends of a text line outwards by a share of its height, which for a tall area spills
// far outside what the user marked.
void WriteAreaAppearance(fz_context* ctx, pdf_document* doc, pdf_annot* annot, fz_rect area,
                         const PDFCORE_COMMENT_INFO& info)
{
    float rgb[3];
    ToRgb(info.color, rgb);
    const float w = area.x1 - area.x0, h = area.y1 - area.y0;
    fz_buffer* contents = fz_new_buffer(ctx, 64);
    pdf_obj* res = nullptr;
    fz_var(res);
    fz_try(ctx)
    {
        res = pdf_new_dict(ctx, doc, 1);
        pdf_obj* states = pdf_dict_put_dict(ctx, res, PDF_NAME(ExtGState), 1);
        pdf_obj* gs = pdf_dict_puts_dict(ctx, states, "H", 3);
        pdf_dict_put(ctx, gs, PDF_NAME(BM), PDF_NAME(Multiply));
        pdf_dict_put_real(ctx, gs, PDF_NAME(ca), Clamp(info.opacity, 0, 1));
        pdf_dict_put_real(ctx, gs, PDF_NAME(CA), Clamp(info.opacity, 0, 1));
        fz_append_printf(ctx, contents, "/H gs %g %g %g rg 0 0 %g %g re f\n", rgb[0], rgb[1], rgb[2], w, h);
        pdf_set_annot_appearance(ctx, annot, "N", nullptr, fz_identity, fz_make_rect(0, 0, w, h), res,
                                 contents);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, res);
        fz_drop_buffer(ctx, contents);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

} // namespace

namespace {

void WriteFields(fz_context* ctx, pdf_document* doc, pdf_page* page, pdf_annot* annot, const WriteInput& in,
                 pdf_obj* picture)
{
    const TypeEntry& e = *in.entry;
    const PDFCORE_COMMENT_INFO& info = *in.info;
    pdf_obj* obj = pdf_annot_obj(ctx, annot);
    if (e.intent)
        pdf_dict_puts_drop(ctx, obj, "IT", pdf_new_name(ctx, e.intent));
    WriteProperties(ctx, annot, e, info, in.isNew);
    // Anchored comments keep the box they had unless the record moves or resizes them.
    fz_rect box = in.geometry.rect;
    if (e.shape == Shape::Anchor && in.geometry.keep)
        box = AnnotRect(ctx, page, annot);
    else if (e.shape == Shape::Anchor && fz_is_empty_rect(box))
        box = fz_make_rect(in.geometry.points[0].x, in.geometry.points[0].y, in.geometry.points[0].x,
                           in.geometry.points[0].y);
    WriteKindFields(ctx, doc, annot, in, &box);
    WriteGeometry(ctx, annot, e, in.geometry, box);
    const int64_t now = int64_t(time(nullptr));
    if (in.isNew)
        pdf_set_annot_creation_date(ctx, annot, now);
    pdf_set_annot_modification_date(ctx, annot, now);
    pdf_update_annot(ctx, annot);
    if (e.shape == Shape::Area) {
        const fz_rect area = fz_rect_from_quad(pdf_annot_quad_point(ctx, annot, 0));
        WriteAreaAppearance(ctx, doc, annot, area, info);
        PutRect(ctx, page, annot, area);
    }
    // Set last: any setter after it would have MuPDF letter the stamp's name over the picture.
    if (picture && !fz_is_empty_rect(box))
        WriteStampAppearance(ctx, doc, annot, box, picture, pdf_annot_opacity(ctx, annot));
    // MuPDF fits some appearances (icons, stamps) into a rectangle of its own choosing. The stored
    // rectangle stays the one the editor placed, so reading it back and writing it again never
    // moves the comment; readers scale the appearance into it.
    if (e.shape == Shape::Anchor && !fz_is_empty_rect(box))
        PutRect(ctx, page, annot, box);
}

} // namespace

void WriteAnnot(fz_context* ctx, pdf_document* doc, pdf_page* page, pdf_annot* annot, const WriteInput& in)
{
    // A stamp keeps the picture it was placed with when it is moved, resized or changed otherwise.
    pdf_obj* picture = nullptr;
    fz_var(picture);
    fz_try(ctx)
    {
        if (HasStampPicture(*in.info))
            picture = AddStampPicture(ctx, doc, in.info->filePath);
        else if (in.info->type == PDFCORE_COMMENT_STAMP && !in.isNew)
            picture = pdf_keep_obj(ctx, StampPictureOf(ctx, annot));
        WriteFields(ctx, doc, page, annot, in, picture);
    }
    fz_always(ctx) pdf_drop_obj(ctx, picture);
    fz_catch(ctx) fz_rethrow(ctx);
}

} // namespace pdfcore_comment
