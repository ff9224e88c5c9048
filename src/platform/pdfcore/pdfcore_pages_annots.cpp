// Annotations that travel with page copies and page geometry changes.
#include "pdfcore_pages_internal.h"

#include <utility>

namespace pdfcore_pages {
namespace {

// A MuPDF object owned by C++ code outside MuPDF's error jumps.
struct OwnedObj
{
    // Used as OwnedObj x{ctx}, so obj starts null and the destructor has nothing to release until
    // a MuPDF call fills it in. The context must outlive the object.
    fz_context* ctx;
    pdf_obj* obj = nullptr;
    ~OwnedObj() { pdf_drop_obj(ctx, obj); }
};

// A stream of its own with the same dictionary and the same (still encoded) data.
pdf_obj* CopyStream(fz_context* ctx, pdf_document* doc, pdf_obj* ref)
{
    pdf_obj* dict = nullptr;
    fz_buffer* raw = nullptr;
    pdf_obj* copy = nullptr;
    // A MuPDF error is a longjmp back to fz_try. Without fz_var, the values assigned inside the
    // block could be lost in registers, and fz_always would then drop stale pointers.
    fz_var(dict);
    fz_var(raw);
    fz_var(copy);
    fz_try(ctx)
    {
        // The reference is resolved first because a deep copy of an indirect reference is just the
        // same reference again. References nested inside the dictionary stay shared.
        dict = pdf_deep_copy_obj(ctx, pdf_resolve_indirect(ctx, ref));
        raw = pdf_load_raw_stream(ctx, ref);
        // The final 1 says the data is already encoded, which keeps the copied /Filter entries in
        // force for these raw bytes.
        copy = pdf_add_stream(ctx, doc, raw, dict, 1);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, dict);
        fz_drop_buffer(ctx, raw);
    }
    fz_catch(ctx) fz_rethrow(ctx);
    return copy;
}

// Gives the appearance dictionary of a copied annotation streams of its own, so that a later
// appearance update of one annotation never shows on the other.
void CopyAppearance(fz_context* ctx, pdf_document* doc, pdf_obj* annot)
{
    pdf_obj* ap = pdf_dict_get(ctx, annot, PDF_NAME(AP));
    if (!pdf_is_dict(ctx, ap))
        return;
    // The annotation was deep copied already, but an /AP held through a reference would still be
    // the original's dictionary, and the puts below would change both annotations.
    ap = pdf_deep_copy_obj(ctx, pdf_resolve_indirect(ctx, ap));
    pdf_dict_put_drop(ctx, annot, PDF_NAME(AP), ap);
    for (int i = 0; i < pdf_dict_len(ctx, ap); ++i) {
        pdf_obj* key = pdf_dict_get_key(ctx, ap, i);
        pdf_obj* val = pdf_dict_get_val(ctx, ap, i);
        // An entry is either a stream or a dictionary of states, such as /N << /On 12 0 R /Off 13
        // 0 R >>. In the second case the state dictionary is copied as well as each stream in it.
        if (pdf_is_stream(ctx, val)) {
            pdf_dict_put_drop(ctx, ap, key, CopyStream(ctx, doc, val));
        } else if (pdf_is_dict(ctx, val)) {
            pdf_obj* states = pdf_deep_copy_obj(ctx, pdf_resolve_indirect(ctx, val));
            pdf_dict_put_drop(ctx, ap, key, states);
            for (int k = 0; k < pdf_dict_len(ctx, states); ++k) {
                pdf_obj* state = pdf_dict_get_val(ctx, states, k);
                if (pdf_is_stream(ctx, state))
                    pdf_dict_put_drop(ctx, states, pdf_dict_get_key(ctx, states, k),
                                      CopyStream(ctx, doc, state));
            }
        }
    }
}

void TransformPointArray(fz_context* ctx, pdf_obj* array, fz_matrix m)
{
    const int n = pdf_array_len(ctx, array);
    // Takes whole pairs, so an odd last number stays as it is: in [10 20 30] only 10 and 20 move.
    // A missing array has length 0 and is skipped.
    for (int i = 0; i + 1 < n; i += 2) {
        fz_point p = fz_make_point(pdf_array_get_real(ctx, array, i), pdf_array_get_real(ctx, array, i + 1));
        p = fz_transform_point(p, m);
        pdf_array_put_drop(ctx, array, i, pdf_new_real(ctx, p.x));
        pdf_array_put_drop(ctx, array, i + 1, pdf_new_real(ctx, p.y));
    }
}

// Decides whether an annotation belongs on a piece; a null area stands for the whole page and
// accepts everything.
bool Touches(fz_context* ctx, pdf_obj* annot, const fz_rect* area)
{
    if (!area)
        return true;
    fz_rect r = pdf_to_rect(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Rect)));
    // Sharing only an edge does not count: [50 0 100 40] against an area starting at x = 100
    // intersects in zero width, which is empty. A rectangle shrunk to a single point would always
    // fail that test, so it is checked as a point instead.
    return !fz_is_empty_rect(fz_intersect_rect(r, *area)) ||
           (r.x0 == r.x1 && r.y0 == r.y1 && fz_is_point_inside_rect(fz_make_point(r.x0, r.y0), *area));
}

// The copy of the annotation with this source, or null.
pdf_obj* Mapped(fz_context* ctx, const std::vector<std::pair<pdf_obj*, pdf_obj*>>& map, pdf_obj* source)
{
    // Entries are keyed by resolved dictionary, so two references to one object compare equal by
    // pointer.
    pdf_obj* resolved = pdf_resolve_indirect(ctx, source);
    for (const auto& entry : map)
        if (entry.first == resolved)
            return entry.second;
    return nullptr;
}

// Points the copies' pop-up, parent and reply links at the other copies; links to annotations
// that were not copied are dropped.
void RelinkCopies(fz_context* ctx, const std::vector<std::pair<pdf_obj*, pdf_obj*>>& map)
{
    pdf_obj* const links[] = {PDF_NAME(Popup), PDF_NAME(Parent), PDF_NAME(IRT)};
    for (const auto& entry : map) {
        const bool widget =
            pdf_name_eq(ctx, pdf_dict_get(ctx, entry.second, PDF_NAME(Subtype)), PDF_NAME(Widget));
        for (pdf_obj* key : links) {
            // The deep copy left these links on the source annotations. If 5 and 6 were copied as
            // 20 and 21, object 20 still says /Popup 6 0 R here and leaves the loop with /Popup 21
            // 0 R.
            pdf_obj* target = pdf_dict_get(ctx, entry.second, key);
            if (!target || (widget && key == PDF_NAME(Parent)))
                continue; // a form widget's /Parent is its field, which the copy shares
            pdf_obj* copy = Mapped(ctx, map, target);
            if (copy)
                pdf_dict_put(ctx, entry.second, key, copy);
            else
                pdf_dict_del(ctx, entry.second, key);
        }
    }
}

// A pop-up goes where its parent goes, whatever its own rectangle covers. One without a /Parent is
// never reported as skipped.
bool IsPopupOfSkipped(fz_context* ctx, pdf_obj* annot, const fz_rect* area)
{
    if (!pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(Popup)))
        return false;
    pdf_obj* parent = pdf_dict_get(ctx, annot, PDF_NAME(Parent));
    return parent && !Touches(ctx, parent, area);
}

} // namespace

void TransformAnnotation(fz_context* ctx, pdf_obj* annot, fz_matrix m, float scale)
{
    pdf_obj* rect = pdf_dict_get(ctx, annot, PDF_NAME(Rect));
    // The result is the upright bounding box of the moved rectangle. Appearance streams need no
    // edit, since a viewer fits the appearance into /Rect.
    if (pdf_is_array(ctx, rect))
        pdf_dict_put_rect(ctx, annot, PDF_NAME(Rect), fz_transform_rect(pdf_to_rect(ctx, rect), m));
    const char* const pointKeys[] = {"QuadPoints", "Vertices", "L", "CL"};
    for (const char* key : pointKeys)
        TransformPointArray(ctx, pdf_dict_gets(ctx, annot, key), m);
    pdf_obj* ink = pdf_dict_get(ctx, annot, PDF_NAME(InkList));
    for (int i = 0; i < pdf_array_len(ctx, ink); ++i)
        TransformPointArray(ctx, pdf_array_get(ctx, ink, i), m);
    pdf_obj* rd = pdf_dict_gets(ctx, annot, "RD");
    // /RD holds distances from the rectangle's edges, not points, so it takes the scale but no
    // offset: at scale 0.5 a 4 becomes 2.
    for (int i = 0; i < pdf_array_len(ctx, rd); ++i)
        pdf_array_put_drop(ctx, rd, i, pdf_new_real(ctx, pdf_array_get_real(ctx, rd, i) * scale));
}

void CopyAnnotations(fz_context* ctx, pdf_document* doc, pdf_obj* fromPage, pdf_obj* toPage,
                     const fz_rect* onlyTouching)
{
    std::vector<std::pair<pdf_obj*, pdf_obj*>> map; // source dictionary -> copy (kept)
    int count = 0;
    // The array length is an upper bound for the map, as each entry adds at most one pair, so
    // emplace_back in the loop never has to grow the vector.
    Mu(ctx, [&] { count = pdf_array_len(ctx, pdf_dict_get(ctx, fromPage, PDF_NAME(Annots))); });
    map.reserve(size_t(count)); // no allocation may happen between MuPDF's jumps below
    OwnedObj annots{ctx};
    const char* failure = nullptr;
    fz_var(failure);
    fz_try(ctx)
    {
        pdf_obj* from = pdf_dict_get(ctx, fromPage, PDF_NAME(Annots));
        annots.obj = pdf_new_array(ctx, doc, pdf_array_len(ctx, from));
        for (int i = 0; i < pdf_array_len(ctx, from); ++i) {
            pdf_obj* source = pdf_resolve_indirect(ctx, pdf_array_get(ctx, from, i));
            // An annotation listed twice in /Annots is copied once; entries that are not
            // dictionaries are left out.
            if (!pdf_is_dict(ctx, source) || Mapped(ctx, map, source))
                continue;
            bool popup = pdf_name_eq(ctx, pdf_dict_get(ctx, source, PDF_NAME(Subtype)), PDF_NAME(Popup));
            if (popup ? IsPopupOfSkipped(ctx, source, onlyTouching) : !Touches(ctx, source, onlyTouching))
                continue;
            pdf_obj* copy = pdf_add_object_drop(ctx, doc, pdf_deep_copy_obj(ctx, source));
            // Recorded straight after creation, so the loop at the end releases this reference
            // even if one of the next calls fails.
            map.emplace_back(source, copy);
            pdf_dict_put(ctx, copy, PDF_NAME(P), toPage);
            pdf_dict_dels(ctx, copy, "NM");
            CopyAppearance(ctx, doc, copy);
            pdf_array_push(ctx, annots.obj, copy);
        }
        // Relinking waits until every copy exists, because a pop-up or reply may be listed before
        // the annotation it points to. The target page itself is not touched until this has
        // succeeded.
        RelinkCopies(ctx, map);
        if (pdf_array_len(ctx, annots.obj) > 0)
            pdf_dict_put(ctx, toPage, PDF_NAME(Annots), annots.obj);
        else
            pdf_dict_del(ctx, toPage, PDF_NAME(Annots));
    }
    fz_catch(ctx)
    {
        // Only the message is noted here; the exception is thrown after the kept references have
        // been dropped.
        failure = fz_caught_message(ctx);
    }
    for (const auto& entry : map)
        pdf_drop_obj(ctx, entry.second);
    if (failure)
        throw pdfcore::EngineError(failure);
}

void TransformAnnotations(fz_context* ctx, pdf_obj* page, fz_matrix m, float scale)
{
    // The whole list runs in one Mu body, and a page without /Annots does nothing.
    Mu(ctx, [&] {
        pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        for (int i = 0; i < pdf_array_len(ctx, annots); ++i)
            TransformAnnotation(ctx, pdf_array_get(ctx, annots, i), m, scale);
    });
}

} // namespace pdfcore_pages
