// How form fields are drawn and where their chains of parents are cut, on MuPDF's objects.

#include "pdfcore_fieldlook.h"

#include <algorithm>
#include <cstring>

namespace pdfcore {

namespace {

// Longest chain of parents followed; a longer one is cut where it stops being followed.
constexpr int kMaxParents = 1024;

} // namespace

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
