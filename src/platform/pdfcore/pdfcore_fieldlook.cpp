// How form fields are drawn and where their chains of parents are cut, on MuPDF's objects.

#include "pdfcore_fieldlook.h"
#include "pdfcore_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pdfcore {

namespace {

// Longest chain of parents followed; a longer one is cut where it stops being followed.
constexpr int kMaxParents = 1024;

// Longest value DrawPlainText draws: MuPDF draws longer ones from the start a field can show.
constexpr int kLongestPlainText = 4095;

// Whether MuPDF writes each character of the text as itself in its standard fonts' WinAnsi codes:
// printable Latin-1 (the scripts MuPDF reads these as keep it on those fonts), short.
bool IsPlainLatin(const char* text)
{
    int count = 0;
    for (const char* p = text; *p; ++count) {
        int rune = 0;
        p += fz_chartorune(&rune, p);
        if (!((rune >= 0x20 && rune < 0x7F) || (rune >= 0xA0 && rune <= 0xFF)) || count >= kLongestPlainText)
            return false;
    }
    return true;
}

// Appends the operator that sets the colour of n components (1 gray, 3 RGB, 4 CMYK) for filling
// or stroking; false, with nothing appended, for any other count.
bool AppendColor(fz_context* ctx, fz_buffer* buf, int n, const float* c, bool stroke)
{
    switch (n) {
    case 1:
        fz_append_printf(ctx, buf, stroke ? "%g G\n" : "%g g\n", c[0]);
        return true;
    case 3:
        fz_append_printf(ctx, buf, stroke ? "%g %g %g RG\n" : "%g %g %g rg\n", c[0], c[1], c[2]);
        return true;
    case 4:
        fz_append_printf(ctx, buf, stroke ? "%g %g %g %g K\n" : "%g %g %g %g k\n", c[0], c[1], c[2], c[3]);
        return true;
    default:
        return false;
    }
}

// Writes the plain text as a string of WinAnsi codes.
void AppendLatinString(fz_context* ctx, fz_buffer* buf, const char* text)
{
    fz_append_byte(ctx, buf, '(');
    for (const char* p = text; *p;) {
        int rune = 0;
        p += fz_chartorune(&rune, p);
        if (rune == '(' || rune == ')' || rune == '\\')
            fz_append_byte(ctx, buf, '\\');
        fz_append_byte(ctx, buf, rune);
    }
    fz_append_byte(ctx, buf, ')');
}

// Puts the appearance stream into the widget as MuPDF does: the one it has is written anew where
// this session made it (the journal's newest section holds it), else a new one takes its place (one
// the file gave may be shared with other widgets). Looked up without reading the file's one.
void PutAppearance(fz_context* ctx, pdf_obj* obj, fz_rect bbox, pdf_obj* res, fz_buffer* buf)
{
    pdf_document* doc = pdf_get_bound_document(ctx, obj);
    pdf_obj* ap = pdf_dict_get(ctx, obj, PDF_NAME(AP));
    pdf_obj* normal = pdf_dict_get(ctx, ap, PDF_NAME(N));
    const bool ours = pdf_is_indirect(ctx, normal) && doc->num_incremental_sections > 0 &&
                      EntryInSection(doc, 0, pdf_to_num(ctx, normal)) && pdf_is_stream(ctx, normal);
    if (ours) {
        pdf_update_xobject(ctx, doc, normal, bbox, fz_identity, res, buf);
        return;
    }
    // MuPDF's form also names the identity matrix: each object fewer counts in a change of 100,000.
    pdf_obj* form = pdf_new_dict(ctx, doc, 4);
    pdf_obj* made = nullptr;
    fz_var(made);
    fz_try(ctx)
    {
        pdf_dict_put(ctx, form, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(ctx, form, PDF_NAME(Subtype), PDF_NAME(Form));
        pdf_dict_put_rect(ctx, form, PDF_NAME(BBox), bbox);
        pdf_dict_put(ctx, form, PDF_NAME(Resources), res);
        made = pdf_add_stream(ctx, doc, buf, form, 0);
        if (!pdf_is_dict(ctx, ap))
            ap = pdf_dict_put_dict(ctx, obj, PDF_NAME(AP), 1);
        pdf_dict_put(ctx, ap, PDF_NAME(N), made);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, made);
        pdf_drop_obj(ctx, form);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

} // namespace

PlainTextFonts::~PlainTextFonts()
{
    for (int i = 0; i < 3; ++i) {
        fz_drop_font(m_ctx, m_fonts[i]);
        pdf_drop_obj(m_ctx, m_resources[i]);
    }
}

namespace {
const char* const kPlainFontNames[] = {"Helv", "Cour", "TiRo"};
} // namespace

int PlainTextFonts::Index(const char* name)
{
    for (int i = 0; i < 3; ++i)
        if (name && !strcmp(name, kPlainFontNames[i]))
            return i;
    return -1;
}

const char* PlainTextFonts::Name(int font)
{
    return kPlainFontNames[font];
}

fz_font* PlainTextFonts::Font(int font)
{
    static const char* const kFonts[] = {"Helvetica", "Courier", "Times-Roman"};
    if (!m_fonts[font])
        m_fonts[font] = fz_new_base14_font(m_ctx, kFonts[font]);
    return m_fonts[font];
}

float PlainTextFonts::Advance(int font, int code)
{
    if (!m_measured[font][code & 255]) {
        fz_font* f = Font(font);
        m_advances[font][code & 255] =
            fz_advance_glyph(m_ctx, f, fz_encode_character(m_ctx, f, code & 255), 0);
        m_measured[font][code & 255] = true;
    }
    return m_advances[font][code & 255];
}

pdf_obj* PlainTextFonts::Resources(int font, pdf_document* doc)
{
    if (!m_resources[font]) {
        pdf_obj* simple = pdf_add_simple_font(m_ctx, doc, Font(font), PDF_SIMPLE_ENCODING_LATIN);
        fz_try(m_ctx)
        {
            pdf_obj* res = pdf_new_dict(m_ctx, doc, 1);
            fz_try(m_ctx)
            {
                pdf_dict_puts(m_ctx, pdf_dict_put_dict(m_ctx, res, PDF_NAME(Font), 1), Name(font), simple);
                m_resources[font] = pdf_add_object(m_ctx, doc, res);
            }
            fz_always(m_ctx) pdf_drop_obj(m_ctx, res);
            fz_catch(m_ctx) fz_rethrow(m_ctx);
        }
        fz_always(m_ctx) pdf_drop_obj(m_ctx, simple);
        fz_catch(m_ctx) fz_rethrow(m_ctx);
    }
    return m_resources[font];
}

bool DrawPlainText(fz_context* ctx, pdf_annot* w, PlainTextFonts* fonts)
{
    pdf_obj* obj = pdf_annot_obj(ctx, w);
    // Annotations MuPDF drew for display only (the file gave them no appearance) live in copies the
    // page's drawing reads first; MuPDF's own drawing of a widget throws those copies away.
    if (pdf_get_bound_document(ctx, obj)->local_xref)
        return false;
    if (pdf_widget_type(ctx, w) != PDF_WIDGET_TYPE_TEXT ||
        (pdf_field_flags(ctx, obj) &
         (PDF_TX_FIELD_IS_MULTILINE | PDF_TX_FIELD_IS_COMB | PDF_TX_FIELD_IS_PASSWORD)) ||
        pdf_dict_get_int(ctx, pdf_dict_get(ctx, obj, PDF_NAME(MK)), PDF_NAME(R)) % 360 != 0)
        return false;
    const char* text = pdf_field_value(ctx, obj);
    if (!IsPlainLatin(text))
        return false;
    const char* name = nullptr;
    float size = 0;
    int n = 0;
    float color[4] = {0, 0, 0, 0};
    pdf_annot_default_appearance(ctx, w, &name, &size, &n, color);
    const int font = PlainTextFonts::Index(name);
    if (font < 0)
        return false;
    float measured = 0;
    for (const char* p = text; *p;) {
        int rune = 0;
        p += fz_chartorune(&rune, p);
        measured += fonts->Advance(font, rune);
    }
    // Placed as MuPDF places it, in single precision as it reckons: inside the border and a
    // padding as wide, at the size asked or the one that fits the text to the box, in the middle of
    // the box's height, across it by the field's alignment.
    const fz_rect rect = pdf_dict_get_rect(ctx, obj, PDF_NAME(Rect));
    const float width = rect.x1 - rect.x0;
    const float height = rect.y1 - rect.y0;
    const float border = pdf_annot_border(ctx, w);
    const float padding = border * 2;
    const float inner = width - padding * 2;
    const float tall = height - padding * 2;
    if (size == 0) {
        if (measured == 0 && !(inner > 0))
            return false;
        size = measured == 0 ? tall : inner / measured;
        if (size > tall)
            size = tall;
    }
    const float baseline = size * 0.8f;
    const int q = pdf_annot_quadding(ctx, w);
    float tx = 0;
    const float ty = (tall - size) / 2;
    if (q > 0) {
        const float tw = measured * size;
        tx = q == 1 ? (inner - tw) / 2 : (inner - tw);
    }
    const float x = padding + tx;
    const float y = padding + tall - baseline - ty;
    if (!std::isfinite(size) || !std::isfinite(x) || !std::isfinite(y))
        return false;

    pdf_document* doc = pdf_get_bound_document(ctx, obj);
    fz_buffer* buf = fz_new_buffer(ctx, 160 + int(strlen(text)) * 2);
    fz_try(ctx)
    {
        fz_append_string(ctx, buf, "/Tx BMC\nq\n");
        float fill[4] = {0, 0, 0, 0};
        int fillN = 0;
        pdf_annot_MK_BG(ctx, w, &fillN, fill);
        if (AppendColor(ctx, buf, fillN, fill, false))
            fz_append_printf(ctx, buf, "0 0 %g %g re\nf\n", width, height);
        fz_append_printf(ctx, buf, "%g w\n", border);
        float stroke[4] = {0, 0, 0, 0};
        int strokeN = 0;
        pdf_annot_MK_BC(ctx, w, &strokeN, stroke);
        if (border > 0 && AppendColor(ctx, buf, strokeN, stroke, true))
            fz_append_printf(ctx, buf, "%g %g %g %g re\ns\n", border / 2, border / 2, width - border,
                             height - border);
        fz_append_printf(ctx, buf, "%g %g %g %g re\nW\nn\n", border, border, width - border * 2,
                         height - border * 2);
        fz_append_string(ctx, buf, "BT\n");
        if (n == 0)
            fz_append_string(ctx, buf, "0 g\n");
        else
            AppendColor(ctx, buf, n, color, false);
        fz_append_printf(ctx, buf, "%g %g Td\n", x, y);
        if (*text) {
            fz_append_printf(ctx, buf, "/%s %g Tf\n", name, size);
            AppendLatinString(ctx, buf, text);
            fz_append_string(ctx, buf, " Tj\n");
        }
        fz_append_string(ctx, buf, "ET\nQ\nEMC\n");

        PutAppearance(ctx, obj, fz_make_rect(0, 0, width, height), fonts->Resources(font, doc), buf);
        // MuPDF writes the rectangle back as it read it, corners in order.
        pdf_obj* given = pdf_dict_get(ctx, obj, PDF_NAME(Rect));
        if (pdf_array_get_real(ctx, given, 0) > pdf_array_get_real(ctx, given, 2) ||
            pdf_array_get_real(ctx, given, 1) > pdf_array_get_real(ctx, given, 3))
            pdf_dict_put_rect(ctx, obj, PDF_NAME(Rect), rect);
        pdf_clean_obj(ctx, obj);
    }
    fz_always(ctx) fz_drop_buffer(ctx, buf);
    fz_catch(ctx) fz_rethrow(ctx);
    return true;
}

bool CutParentLoop(fz_context* ctx, pdf_obj* widget)
{
    int seen[kMaxParents];
    int count = 0;
    for (pdf_obj* field = widget; field; field = pdf_dict_get(ctx, field, PDF_NAME(Parent))) {
        pdf_obj* parent = pdf_dict_get(ctx, field, PDF_NAME(Parent));
        const int num = pdf_to_num(ctx, field);
        if (num > 0)
            seen[count++] = num;
        const int above = pdf_to_num(ctx, parent);
        bool loops = count >= kMaxParents;
        for (int i = 0; i < count && above > 0 && !loops; ++i)
            loops = seen[i] == above;
        if (loops) {
            pdf_dict_del(ctx, field, PDF_NAME(Parent));
            return true;
        }
    }
    return false;
}

void AskNewAppearance(fz_context* ctx, pdf_annot* w)
{
    pdf_obj* obj = pdf_annot_obj(ctx, w);
    pdf_dict_puts(ctx, obj, "OxRedraw", PDF_TRUE);
    pdf_dict_dels(ctx, obj, "OxRedraw");
    pdf_dirty_annot(ctx, w);
}

void MendDingbats(fz_context* ctx, pdf_annot* w)
{
    pdf_obj* states = pdf_dict_getp(ctx, pdf_annot_obj(ctx, w), "AP/N");
    const int n = pdf_is_stream(ctx, states) ? 0 : pdf_dict_len(ctx, states);
    for (int i = 0; i < n; ++i) {
        pdf_obj* fonts = pdf_dict_getp(ctx, pdf_dict_get_val(ctx, states, i), "Resources/Font");
        const int m = pdf_dict_len(ctx, fonts);
        for (int k = 0; k < m; ++k) {
            pdf_obj* font = pdf_dict_get_val(ctx, fonts, k);
            // Only that pairing: a document's own encoding of the font stays.
            if (!strcmp(pdf_to_name(ctx, pdf_dict_get(ctx, font, PDF_NAME(BaseFont))), "ZapfDingbats") &&
                pdf_name_eq(ctx, pdf_dict_get(ctx, font, PDF_NAME(Encoding)), PDF_NAME(WinAnsiEncoding)))
                pdf_dict_del(ctx, font, PDF_NAME(Encoding));
        }
    }
}

float LineTextSize(fz_context* ctx, pdf_annot* w, const char** font)
{
    const char* name = nullptr;
    float size = 0;
    int n = 0;
    float color[4] = {0, 0, 0, 0};
    pdf_annot_default_appearance(ctx, w, &name, &size, &n, color);
    if (font)
        *font = name;
    return size > 0 ? size : 12;
}

bool IsOptionChosen(fz_context* ctx, pdf_obj* obj, int index)
{
    const char* option = pdf_choice_field_option(ctx, obj, 1, index);
    if (!option)
        return false;
    pdf_obj* v = pdf_dict_get_inheritable(ctx, obj, PDF_NAME(V));
    if (pdf_is_array(ctx, v)) {
        const int n = pdf_array_len(ctx, v);
        for (int i = 0; i < n; ++i)
            if (!strcmp(pdf_array_get_text_string(ctx, v, i), option))
                return true;
        return false;
    }
    return v && !strcmp(pdf_to_text_string(ctx, v), option);
}

void DrawList(fz_context* ctx, pdf_annot* w)
{
    pdf_obj* obj = pdf_annot_obj(ctx, w);
    pdf_obj* ap = pdf_dict_getp(ctx, obj, "AP/N");
    if (!pdf_is_stream(ctx, ap))
        return;
    const fz_rect box = pdf_dict_get_rect(ctx, ap, PDF_NAME(BBox));
    const float width = box.x1 - box.x0;
    const float height = box.y1 - box.y0;
    const char* font = nullptr;
    const float size = LineTextSize(ctx, w, &font);
    const float line = size * 1.116f;
    const int count = pdf_choice_field_option_count(ctx, obj);
    const int rows = std::max(1, int((height - 2) / line));
    int first = -1;
    for (int i = 0; i < count && first < 0; ++i)
        if (IsOptionChosen(ctx, obj, i))
            first = i;
    const int top = first < rows ? 0 : std::max(0, std::min(first, count - rows));
    fz_buffer* buf = fz_new_buffer(ctx, 512);
    fz_try(ctx)
    {
        fz_append_printf(ctx, buf, "/Tx BMC\nq\n1 1 %g %g re W n\n", width - 2, height - 2);
        for (int i = top; i < count && i < top + rows; ++i)
            if (IsOptionChosen(ctx, obj, i))
                fz_append_printf(ctx, buf, "0.6 0.75 0.95 rg 1 %g %g %g re f\n",
                                 height - 1 - (i - top + 1) * line, width - 2, line);
        fz_append_printf(ctx, buf, "BT\n/%s %g Tf 0 g\n", font && *font ? font : "Helv", size);
        for (int i = top; i < count && i < top + rows; ++i) {
            const char* label = pdf_choice_field_option(ctx, obj, 0, i);
            // The simple font of the field's appearance takes WinAnsi codes.
            char* bytes = static_cast<char*>(fz_malloc(ctx, strlen(label ? label : "") + 1));
            int length = 0;
            for (const char* p = label ? label : ""; *p;) {
                int rune = 0;
                p += fz_chartorune(&rune, p);
                const int code = fz_windows_1252_from_unicode(rune);
                bytes[length++] = char(code > 0 ? code : '?');
            }
            bytes[length] = 0;
            fz_append_printf(ctx, buf, "1 0 0 1 2 %g Tm ", height - 1 - (i - top + 1) * line + 0.22f * size);
            fz_try(ctx) fz_append_pdf_string(ctx, buf, bytes);
            fz_always(ctx) fz_free(ctx, bytes);
            fz_catch(ctx) fz_rethrow(ctx);
            fz_append_string(ctx, buf, " Tj\n");
        }
        fz_append_string(ctx, buf, "ET\nQ\nEMC\n");
        pdf_update_stream(ctx, pdf_get_bound_document(ctx, obj), ap, buf, 0);
    }
    fz_always(ctx) fz_drop_buffer(ctx, buf);
    fz_catch(ctx) fz_rethrow(ctx);
}

} // namespace pdfcore
