// How form fields are drawn and where their chains of parents are cut, on MuPDF's objects.

#include "pdfcore_fieldlook.h"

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

} // namespace pdfcore
