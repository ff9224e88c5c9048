// Destinations that point into resized pages: links, outline items, named destinations and the
// open action keep showing the same spot of the content after it was scaled and moved.
#include "pdfcore_pages_internal.h"

#include <unordered_set>

namespace pdfcore_pages {
namespace {

// Visits every explicit destination of the document once and moves the ones on changed pages.
// Runs inside one Mu body: only MuPDF calls and inserts into the visited set.
class DestinationWalker
{
public:
    // Keeps a reference to the changes, not a copy, so the caller's vector must outlive the
    // walker.
    DestinationWalker(fz_context* ctx, const std::vector<PageMatrix>& changes)
        : m_ctx(ctx), m_changes(changes)
    {
    }

    // Serves links and outline items alike, which lead somewhere through /Dest or through an
    // action in /A. A missing entry, or a destination given by name, fails the array test in Dest;
    // named ones are moved where their name is defined.
    void Holder(pdf_obj* dict)
    {
        Dest(pdf_dict_get(m_ctx, dict, PDF_NAME(Dest)));
        Action(pdf_dict_get(m_ctx, dict, PDF_NAME(A)));
    }

    void Action(pdf_obj* action)
    {
        if (pdf_name_eq(m_ctx, pdf_dict_get(m_ctx, action, PDF_NAME(S)), PDF_NAME(GoTo)))
            Dest(pdf_dict_get(m_ctx, action, PDF_NAME(D)));
    }

    // A named destination's value is an array or a dictionary holding it under /D.
    void NamedValue(pdf_obj* value)
    {
        if (pdf_is_dict(m_ctx, value))
            value = pdf_dict_get(m_ctx, value, PDF_NAME(D));
        Dest(value);
    }

    void NameTree(pdf_obj* node)
    {
        if (!FirstVisit(node))
            return;
        pdf_obj* names = pdf_dict_get(m_ctx, node, PDF_NAME(Names));
        // /Names alternates key and value, so the values sit at odd indexes: 1 and 3 in [(a) v1
        // (b) v2].
        for (int i = 1; i < pdf_array_len(m_ctx, names); i += 2)
            NamedValue(pdf_array_get(m_ctx, names, i));
        pdf_obj* kids = pdf_dict_get(m_ctx, node, PDF_NAME(Kids));
        for (int i = 0; i < pdf_array_len(m_ctx, kids); ++i)
            NameTree(pdf_array_get(m_ctx, kids, i));
    }

    void Outlines(pdf_obj* item)
    {
        // Siblings are followed by the loop and children by recursion, so stack depth grows with
        // nesting and not with the number of items. FirstVisit ends a chain that loops back on
        // itself.
        while (item && FirstVisit(item)) {
            Holder(item);
            Outlines(pdf_dict_get(m_ctx, item, PDF_NAME(First)));
            item = pdf_dict_get(m_ctx, item, PDF_NAME(Next));
        }
    }

private:
    // Besides stopping cycles, this keeps a destination array shared by several links from being
    // moved twice: at scale 0.5 a y of 800 would end at 200 instead of 400. Null counts as not
    // new.
    bool FirstVisit(pdf_obj* obj)
    {
        pdf_obj* resolved = pdf_resolve_indirect(m_ctx, obj);
        return resolved && m_seen.insert(resolved).second;
    }

    const PageMatrix* ChangeFor(pdf_obj* pageRef) const
    {
        const int num = pdf_to_num(m_ctx, pageRef);
        for (const PageMatrix& change : m_changes)
            if (change.pageNum == num)
                return &change;
        return nullptr;
    }

    void PutNumber(pdf_obj* dest, int i, float value)
    {
        // A null coordinate tells the viewer to keep its current value, so it must stay null and
        // not become the matrix offset.
        if (pdf_is_number(m_ctx, pdf_array_get(m_ctx, dest, i)))
            pdf_array_put_drop(m_ctx, dest, i, pdf_new_real(m_ctx, value));
    }

    // [page /XYZ left top zoom], [page /FitH top], [page /FitV left], [page /FitR l b r t] ...
    void Dest(pdf_obj* dest)
    {
        // The first entry must be a reference to a page object, because changes are matched by
        // object number; a plain page index is left alone.
        if (!pdf_is_array(m_ctx, dest) || !pdf_is_indirect(m_ctx, pdf_array_get(m_ctx, dest, 0)) ||
            !FirstVisit(dest))
            return;
        const PageMatrix* change = ChangeFor(pdf_array_get(m_ctx, dest, 0));
        if (!change)
            return;
        const fz_matrix m = change->matrix;
        pdf_obj* kind = pdf_array_get(m_ctx, dest, 1);
        // Using only a, d, e and f is enough because ResizePage builds matrices without rotation
        // or skew. Fitting a 600 x 800 page at the origin into 600 x 400 gives scale 0.5, e = 150
        // and f = 0, so /XYZ 100 700 becomes 200 350.
        auto x = [&](int i) { return pdf_array_get_real(m_ctx, dest, i) * m.a + m.e; };
        auto y = [&](int i) { return pdf_array_get_real(m_ctx, dest, i) * m.d + m.f; };
        // The zoom at index 4 is not changed. Kinds without coordinates, such as /Fit, match no
        // branch.
        if (pdf_name_eq(m_ctx, kind, PDF_NAME(XYZ))) {
            PutNumber(dest, 2, x(2));
            PutNumber(dest, 3, y(3));
        } else if (pdf_name_eq(m_ctx, kind, PDF_NAME(FitH)) || pdf_name_eq(m_ctx, kind, PDF_NAME(FitBH))) {
            PutNumber(dest, 2, y(2));
        } else if (pdf_name_eq(m_ctx, kind, PDF_NAME(FitV)) || pdf_name_eq(m_ctx, kind, PDF_NAME(FitBV))) {
            PutNumber(dest, 2, x(2));
        } else if (pdf_name_eq(m_ctx, kind, PDF_NAME(FitR))) {
            const float x0 = x(2), y0 = y(3), x1 = x(4), y1 = y(5);
            PutNumber(dest, 2, x0);
            PutNumber(dest, 3, y0);
            PutNumber(dest, 4, x1);
            PutNumber(dest, 5, y1);
        }
    }

    fz_context* m_ctx;
    const std::vector<PageMatrix>& m_changes;
    // Holds borrowed pointers used only as identities; tree nodes, outline items and destination
    // arrays share the one set.
    std::unordered_set<pdf_obj*> m_seen;
};

void WalkDestinations(fz_context* ctx, pdf_document* doc, DestinationWalker& walker)
{
    // Fetched before the Mu body, which should hold only MuPDF calls and set inserts. If the list
    // is empty, the loop looks each page up by index.
    const std::vector<pdf_obj*> walked = WalkedPages(ctx, doc);
    Mu(ctx, [&] {
        const int count = pdf_count_pages(ctx, doc);
        for (int i = 0; i < count; ++i) {
            pdf_obj* page = size_t(i) < walked.size() ? walked[size_t(i)] : pdf_lookup_page_obj(ctx, doc, i);
            pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
            // Every page is searched, not just the resized ones, since a link anywhere may lead to
            // a changed page.
            for (int k = 0; k < pdf_array_len(ctx, annots); ++k)
                walker.Holder(pdf_array_get(ctx, annots, k));
        }
        pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root));
        walker.Outlines(pdf_dict_getp(ctx, root, "Outlines/First"));
        walker.NameTree(pdf_dict_getp(ctx, root, "Names/Dests"));
        // Names can also be defined in a plain dictionary under the catalog, apart from the name
        // tree, so both places are visited.
        pdf_obj* oldDests = pdf_dict_get(ctx, root, PDF_NAME(Dests));
        for (int i = 0; i < pdf_dict_len(ctx, oldDests); ++i)
            walker.NamedValue(pdf_dict_get_val(ctx, oldDests, i));
        pdf_obj* open = pdf_dict_gets(ctx, root, "OpenAction");
        // /OpenAction may be a destination array or an action dictionary. NamedValue passes an
        // array straight on to Dest, which is private.
        if (pdf_is_array(ctx, open))
            walker.NamedValue(open);
        else
            walker.Action(open);
    });
}

} // namespace

void TransformDestinations(fz_context* ctx, pdf_document* doc, const std::vector<PageMatrix>& changes)
{
    if (changes.empty())
        return;
    // One walker serves the whole document so that its visited set covers all sources, and it
    // lives outside the Mu body so that the set is destroyed normally when an error is thrown.
    DestinationWalker walker(ctx, changes);
    WalkDestinations(ctx, doc, walker);
}

} // namespace pdfcore_pages
