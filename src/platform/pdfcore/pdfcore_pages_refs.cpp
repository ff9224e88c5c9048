// References into deleted pages. Taking a page out of the page tree leaves every other reference
// to it in place: the structure tree of a tagged document, form fields and their widgets, article
// threads, actions, destinations, outline items and links. Any one of them keeps the page, its
// content and its annotations in a saved file. So after a delete the whole document is walked
// from its trailer and every reference to a deleted page, or to an annotation that lived only on
// one, is taken out: a destination keeps its place but leads nowhere, a list loses the item, a
// dictionary the entry. Thread beads on deleted pages leave their chains, and fields left without
// widgets leave the form.
#include "pdfcore_pages_internal.h"

#include <cstring>
#include <unordered_set>

namespace pdfcore_pages {
namespace {

using Nums = std::unordered_set<int>;

bool IsDeadRef(fz_context* ctx, pdf_obj* obj, const Nums& dead)
{
    return pdf_is_indirect(ctx, obj) && dead.count(pdf_to_num(ctx, obj)) > 0;
}

// [page /XYZ ...], [page /Fit] and the other explicit destinations.
bool IsDestination(fz_context* ctx, pdf_obj* array)
{
    return pdf_is_indirect(ctx, pdf_array_get(ctx, array, 0)) &&
           pdf_is_name(ctx, pdf_array_get(ctx, array, 1));
}

// A marked-content or object reference of the structure tree that points at something dead: it
// names content that is gone, so the whole reference goes.
bool IsDeadContentRef(fz_context* ctx, pdf_obj* obj, const Nums& dead)
{
    if (pdf_is_indirect(ctx, obj) || !pdf_is_dict(ctx, obj))
        return false;
    const char* type = pdf_to_name(ctx, pdf_dict_get(ctx, obj, PDF_NAME(Type)));
    if (std::strcmp(type, "MCR") != 0 && std::strcmp(type, "OBJR") != 0)
        return false;
    return IsDeadRef(ctx, pdf_dict_gets(ctx, obj, "Pg"), dead) ||
           IsDeadRef(ctx, pdf_dict_gets(ctx, obj, "Obj"), dead);
}

bool IsDead(fz_context* ctx, pdf_obj* obj, const Nums& dead)
{
    return IsDeadRef(ctx, obj, dead) || IsDeadContentRef(ctx, obj, dead);
}

// Walks everything reachable from the trailer, never entering a dead object, and takes out the
// references to dead objects. Runs inside Mu: MuPDF calls and inserts into its own containers.
class Sweep
{
public:
    Sweep(fz_context* ctx, const Nums& dead, int objects)
        : m_ctx(ctx), m_dead(dead), m_seen(size_t(objects), 0)
    {
    }

    void Run(pdf_obj* trailer)
    {
        m_stack.push_back(trailer);
        while (!m_stack.empty()) {
            pdf_obj* obj = m_stack.back();
            m_stack.pop_back();
            if (pdf_is_array(m_ctx, obj))
                Array(obj);
            else if (pdf_is_dict(m_ctx, obj))
                Dict(obj);
        }
    }

private:
    void Follow(pdf_obj* obj)
    {
        if (pdf_is_indirect(m_ctx, obj)) {
            const int num = pdf_to_num(m_ctx, obj);
            if (num < 0 || size_t(num) >= m_seen.size() || m_seen[size_t(num)])
                return;
            m_seen[size_t(num)] = 1;
            obj = pdf_resolve_indirect(m_ctx, obj);
        }
        if (pdf_is_array(m_ctx, obj) || pdf_is_dict(m_ctx, obj))
            m_stack.push_back(obj);
    }

    void Array(pdf_obj* array)
    {
        if (IsDestination(m_ctx, array) && IsDeadRef(m_ctx, pdf_array_get(m_ctx, array, 0), m_dead)) {
            // The item, link or name stays (an outline item keeps its title) and leads nowhere.
            pdf_array_put(m_ctx, array, 0, PDF_NULL);
            return;
        }
        for (int i = pdf_array_len(m_ctx, array) - 1; i >= 0; --i) {
            pdf_obj* item = pdf_array_get(m_ctx, array, i);
            if (IsDead(m_ctx, item, m_dead))
                pdf_array_delete(m_ctx, array, i);
            else
                Follow(item);
        }
    }

    void Dict(pdf_obj* dict)
    {
        bool pageGone = false;
        for (int i = pdf_dict_len(m_ctx, dict) - 1; i >= 0; --i) {
            pdf_obj* value = pdf_dict_get_val(m_ctx, dict, i);
            if (!IsDead(m_ctx, value, m_dead)) {
                Follow(value);
                continue;
            }
            pdf_obj* key = pdf_dict_get_key(m_ctx, dict, i);
            pageGone = pageGone || std::strcmp(pdf_to_name(m_ctx, key), "Pg") == 0;
            pdf_dict_del(m_ctx, dict, key);
        }
        // A structure element whose page is gone: its marked-content numbers named content of
        // that page, and would now name content of another.
        if (pageGone) {
            pdf_obj* kids = pdf_dict_get(m_ctx, dict, PDF_NAME(K));
            if (pdf_is_int(m_ctx, kids))
                pdf_dict_del(m_ctx, dict, PDF_NAME(K));
            for (int i = pdf_array_len(m_ctx, kids) - 1; i >= 0; --i)
                if (pdf_is_int(m_ctx, pdf_array_get(m_ctx, kids, i)))
                    pdf_array_delete(m_ctx, kids, i);
        }
    }

    fz_context* m_ctx;
    const Nums& m_dead;
    std::vector<char> m_seen; // by object number: objects are walked once
    std::vector<pdf_obj*> m_stack;
};

// The annotations of the deleted pages that no page left in the tree lists.
void AddOrphanAnnotations(fz_context* ctx, pdf_document* doc, const std::vector<int>& deletedPages,
                          Nums& dead)
{
    // Pages without annotations leave none behind: the pages that stay need not be read at all.
    bool anyAnnots = false;
    Mu(ctx, [&] {
        for (int num : deletedPages) {
            pdf_obj* page = pdf_load_object(ctx, doc, num);
            anyAnnots = anyAnnots || pdf_array_len(ctx, pdf_dict_get(ctx, page, PDF_NAME(Annots))) > 0;
            pdf_drop_obj(ctx, page);
        }
    });
    if (!anyAnnots)
        return;
    // The pages that stay, found in one walk of the tree (one lookup per index walks it each time).
    std::vector<PageSlot> slots;
    const bool walked = ScanPageSlots(ctx, doc, slots);
    Nums kept;
    Mu(ctx, [&] {
        const int count = walked ? int(slots.size()) : pdf_count_pages(ctx, doc);
        for (int i = 0; i < count; ++i) {
            pdf_obj* page = walked ? slots[size_t(i)].page : pdf_lookup_page_obj(ctx, doc, i);
            pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
            for (int k = 0; k < pdf_array_len(ctx, annots); ++k)
                kept.insert(pdf_to_num(ctx, pdf_array_get(ctx, annots, k)));
        }
        for (int num : deletedPages) {
            // The page is out of the tree but still in the document.
            pdf_obj* page = pdf_load_object(ctx, doc, num);
            pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
            for (int k = 0; k < pdf_array_len(ctx, annots); ++k) {
                pdf_obj* annot = pdf_array_get(ctx, annots, k);
                if (pdf_is_indirect(ctx, annot) && !kept.count(pdf_to_num(ctx, annot)))
                    dead.insert(pdf_to_num(ctx, annot));
            }
            pdf_drop_obj(ctx, page);
        }
    });
}

// The beads of the thread, in chain order (each once).
std::vector<pdf_obj*> Beads(fz_context* ctx, pdf_obj* thread)
{
    std::vector<pdf_obj*> beads;
    Nums seen;
    Mu(ctx, [&] {
        for (pdf_obj* bead = pdf_dict_get(ctx, thread, PDF_NAME(F));
             pdf_is_dict(ctx, bead) && seen.insert(pdf_to_num(ctx, bead)).second;
             bead = pdf_dict_get(ctx, bead, PDF_NAME(N)))
            beads.push_back(bead);
    });
    return beads;
}

// Each article thread without its beads on dead pages; a thread left without beads goes.
void UnthreadBeads(fz_context* ctx, pdf_document* doc, const Nums& dead)
{
    pdf_obj* root = nullptr;
    pdf_obj* threads = nullptr;
    int count = 0;
    Mu(ctx, [&] {
        root = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root));
        threads = pdf_dict_gets(ctx, root, "Threads");
        count = pdf_array_len(ctx, threads);
    });
    for (int t = count - 1; t >= 0; --t) {
        pdf_obj* thread = nullptr;
        Mu(ctx, [&] { thread = pdf_array_get(ctx, threads, t); });
        const std::vector<pdf_obj*> beads = Beads(ctx, thread);
        std::vector<pdf_obj*> kept;
        kept.reserve(beads.size());
        for (pdf_obj* bead : beads)
            Mu(ctx, [&] {
                if (!IsDeadRef(ctx, pdf_dict_get(ctx, bead, PDF_NAME(P)), dead))
                    kept.push_back(bead);
            });
        if (kept.size() == beads.size())
            continue;
        Mu(ctx, [&] {
            if (kept.empty()) {
                pdf_array_delete(ctx, threads, t);
                return;
            }
            for (size_t i = 0; i < kept.size(); ++i) {
                pdf_dict_put(ctx, kept[i], PDF_NAME(N), kept[(i + 1) % kept.size()]);
                pdf_dict_put(ctx, kept[i], PDF_NAME(V), kept[(i + kept.size() - 1) % kept.size()]);
            }
            pdf_dict_put(ctx, thread, PDF_NAME(F), kept.front());
        });
    }
    Mu(ctx, [&] {
        if (pdf_is_array(ctx, threads) && pdf_array_len(ctx, threads) == 0)
            pdf_dict_dels(ctx, root, "Threads");
    });
}

// Fields whose every widget was on deleted pages leave the form (and its calculation order).
// Answers whether the list lost a field whose own fields were all gone.
bool DropEmptyFields(fz_context* ctx, pdf_obj* list, Nums& gone, int depth)
{
    bool any = false;
    for (int i = pdf_array_len(ctx, list) - 1; i >= 0; --i) {
        pdf_obj* field = pdf_array_get(ctx, list, i);
        pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
        if (!pdf_is_array(ctx, kids) || depth > 64)
            continue;
        DropEmptyFields(ctx, kids, gone, depth + 1);
        if (pdf_array_len(ctx, kids) == 0) {
            gone.insert(pdf_to_num(ctx, field));
            pdf_array_delete(ctx, list, i);
            any = true;
        }
    }
    return any;
}

} // namespace

void DropReferencesToPages(fz_context* ctx, pdf_document* doc, const std::vector<int>& deletedPages)
{
    if (deletedPages.empty())
        return;
    Nums dead(deletedPages.begin(), deletedPages.end());
    AddOrphanAnnotations(ctx, doc, deletedPages, dead);
    UnthreadBeads(ctx, doc, dead);
    int objects = 0;
    Mu(ctx, [&] { objects = pdf_xref_len(ctx, doc); });
    Sweep sweep(ctx, dead, objects);
    Mu(ctx, [&] { sweep.Run(pdf_trailer(ctx, doc)); });
    Nums emptied;
    Mu(ctx, [&] {
        pdf_obj* form = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/AcroForm");
        if (!DropEmptyFields(ctx, pdf_dict_get(ctx, form, PDF_NAME(Fields)), emptied, 0))
            return;
        pdf_obj* order = pdf_dict_gets(ctx, form, "CO");
        for (int i = pdf_array_len(ctx, order) - 1; i >= 0; --i)
            if (IsDeadRef(ctx, pdf_array_get(ctx, order, i), emptied))
                pdf_array_delete(ctx, order, i);
    });
}

} // namespace pdfcore_pages
