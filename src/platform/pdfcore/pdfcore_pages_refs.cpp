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

// Walks everything reachable from the trailer, never entering a dead object, and takes out the
// references to dead objects. Runs inside Mu: MuPDF calls and inserts into its own containers.
// Every delete walks the whole document, so each value is looked at with as few calls as its kind
// needs, and dead objects are found by number in a table rather than a hash set.
class Sweep
{
public:
    Sweep(fz_context* ctx, const Nums& dead, int objects)
        : m_ctx(ctx), m_dead(size_t(objects), 0), m_seen(size_t(objects), 0)
    {
        for (int num : dead)
            if (num >= 0 && num < objects)
                m_dead[size_t(num)] = 1;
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
    bool IsDeadNum(int num) const { return num >= 0 && size_t(num) < m_dead.size() && m_dead[size_t(num)]; }

    bool IsDeadRef(pdf_obj* obj) const
    {
        return pdf_is_indirect(m_ctx, obj) && IsDeadNum(pdf_to_num(m_ctx, obj));
    }

    // Answers whether value is dead; a live container is queued to be walked (once, for objects).
    bool TakeValue(pdf_obj* value)
    {
        if (pdf_is_indirect(m_ctx, value)) {
            const int num = pdf_to_num(m_ctx, value);
            if (IsDeadNum(num))
                return true;
            if (num < 0 || size_t(num) >= m_seen.size() || m_seen[size_t(num)])
                return false;
            m_seen[size_t(num)] = 1;
            pdf_obj* resolved = pdf_resolve_indirect(m_ctx, value);
            if (pdf_is_array(m_ctx, resolved) || pdf_is_dict(m_ctx, resolved))
                m_stack.push_back(resolved);
            return false;
        }
        if (pdf_is_dict(m_ctx, value)) {
            if (IsDeadContentRef(value))
                return true;
            m_stack.push_back(value);
        } else if (pdf_is_array(m_ctx, value)) {
            m_stack.push_back(value);
        }
        return false;
    }

    // A marked-content or object reference of the structure tree (a direct dictionary) that points
    // at something dead: it names content that is gone, so the whole reference goes.
    bool IsDeadContentRef(pdf_obj* dict) const
    {
        const char* type = pdf_to_name(m_ctx, pdf_dict_get(m_ctx, dict, PDF_NAME(Type)));
        if (std::strcmp(type, "MCR") != 0 && std::strcmp(type, "OBJR") != 0)
            return false;
        return IsDeadRef(pdf_dict_gets(m_ctx, dict, "Pg")) || IsDeadRef(pdf_dict_gets(m_ctx, dict, "Obj"));
    }

    void Array(pdf_obj* array)
    {
        if (IsDestination(m_ctx, array) && IsDeadRef(pdf_array_get(m_ctx, array, 0))) {
            // The item, link or name stays (an outline item keeps its title) and leads nowhere.
            pdf_array_put(m_ctx, array, 0, PDF_NULL);
            return;
        }
        for (int i = pdf_array_len(m_ctx, array) - 1; i >= 0; --i)
            if (TakeValue(pdf_array_get(m_ctx, array, i)))
                pdf_array_delete(m_ctx, array, i);
    }

    // The leaves of a number or name tree: key, value, key, value. A dead value goes with its key,
    // or every later key would name the value of the one before.
    bool IsTreeLeaves(pdf_obj* key, pdf_obj* value) const
    {
        return (pdf_name_eq(m_ctx, key, PDF_NAME(Nums)) || pdf_name_eq(m_ctx, key, PDF_NAME(Names))) &&
               pdf_is_array(m_ctx, value);
    }

    void Pairs(pdf_obj* value)
    {
        if (pdf_is_indirect(m_ctx, value)) {
            const int num = pdf_to_num(m_ctx, value);
            if (num < 0 || size_t(num) >= m_seen.size() || m_seen[size_t(num)])
                return;
            m_seen[size_t(num)] = 1;
        }
        pdf_obj* leaves = pdf_resolve_indirect(m_ctx, value);
        for (int i = pdf_array_len(m_ctx, leaves) / 2 * 2 - 1; i > 0; i -= 2) {
            if (TakeValue(pdf_array_get(m_ctx, leaves, i))) {
                pdf_array_delete(m_ctx, leaves, i);
                pdf_array_delete(m_ctx, leaves, i - 1);
            }
        }
    }

    void Dict(pdf_obj* dict)
    {
        bool pageGone = false;
        for (int i = pdf_dict_len(m_ctx, dict) - 1; i >= 0; --i) {
            pdf_obj* key = pdf_dict_get_key(m_ctx, dict, i);
            pdf_obj* value = pdf_dict_get_val(m_ctx, dict, i);
            if (IsTreeLeaves(key, value)) {
                Pairs(value);
                continue;
            }
            if (!TakeValue(value))
                continue;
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
    std::vector<char> m_dead; // by object number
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

// Structure elements whose every piece of content was on deleted pages or in annotations that went
// with them. The sweep takes out their references to that content, but the elements themselves
// would stay, and with them their alternate and replacement texts (/Alt, /ActualText): the words of
// the deleted pages. An element that named no content at all is no one's and stays.
class OrphanElements
{
public:
    OrphanElements(fz_context* ctx, const Nums& dead, Nums& seen, std::vector<int>& found)
        : m_ctx(ctx), m_dead(dead), m_seen(seen), m_found(found)
    {
    }

    // Judges every element below the structure tree root. Runs inside Mu: MuPDF calls and
    // inserts into the caller's containers only.
    void Run(pdf_obj* treeRoot) { JudgeKids(pdf_dict_get(m_ctx, treeRoot, PDF_NAME(K)), nullptr, 0); }

private:
    enum
    {
        kLive = 1, // some content stays
        kDead = 2  // some content went
    };
    // Deeper than this the elements are left alone: kept, as content that stays.
    static constexpr int kMaxDepth = 256;

    bool IsDead(pdf_obj* obj) const { return IsDeadRef(m_ctx, obj, m_dead); }

    // Content shown on page: gone with the page. Content of no known page stays.
    int OnPage(pdf_obj* page) const { return page && IsDead(page) ? kDead : kLive; }

    int JudgeKids(pdf_obj* kids, pdf_obj* page, int depth)
    {
        if (!pdf_is_array(m_ctx, kids))
            return JudgeKid(kids, page, depth);
        int flags = 0;
        for (int i = 0; i < pdf_array_len(m_ctx, kids); ++i)
            flags |= JudgeKid(pdf_array_get(m_ctx, kids, i), page, depth);
        return flags;
    }

    int JudgeKid(pdf_obj* kid, pdf_obj* page, int depth)
    {
        if (pdf_is_int(m_ctx, kid))
            return OnPage(page); // marked content on the element's page
        if (!pdf_is_dict(m_ctx, kid))
            return 0;
        const char* type = pdf_to_name(m_ctx, pdf_dict_get(m_ctx, kid, PDF_NAME(Type)));
        pdf_obj* own = pdf_dict_gets(m_ctx, kid, "Pg");
        if (std::strcmp(type, "MCR") == 0)
            return OnPage(own ? own : page);
        if (std::strcmp(type, "OBJR") == 0)
            return IsDead(pdf_dict_gets(m_ctx, kid, "Obj")) ? kDead : OnPage(own ? own : page);
        return JudgeElement(kid, own ? own : page, depth + 1);
    }

    int JudgeElement(pdf_obj* element, pdf_obj* page, int depth)
    {
        const bool indirect = pdf_is_indirect(m_ctx, element);
        // An element met twice (shared, or a cycle) is judged once and then counts as staying.
        if (depth > kMaxDepth || (indirect && !m_seen.insert(pdf_to_num(m_ctx, element)).second))
            return kLive;
        const int flags = JudgeKids(pdf_dict_get(m_ctx, element, PDF_NAME(K)), page, depth);
        if (flags != kDead)
            return flags;
        if (indirect)
            m_found.push_back(pdf_to_num(m_ctx, element));
        return kDead;
    }

    fz_context* m_ctx;
    const Nums& m_dead;
    Nums& m_seen;
    std::vector<int>& m_found;
};

// Adds to dead the structure elements that only named content that is dead.
void AddOrphanElements(fz_context* ctx, pdf_document* doc, Nums& dead)
{
    Nums seen;
    std::vector<int> found;
    Mu(ctx, [&] {
        pdf_obj* treeRoot = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/StructTreeRoot");
        if (pdf_is_dict(ctx, treeRoot))
            OrphanElements(ctx, dead, seen, found).Run(treeRoot);
    });
    dead.insert(found.begin(), found.end());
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
// Answers whether the list lost a field whose own fields were all gone. Each field's kids are
// looked through once (walked: those looked through), however often the tree lists the field.
bool DropEmptyFields(fz_context* ctx, pdf_obj* list, Nums& gone, Nums& walked, int depth)
{
    bool any = false;
    for (int i = pdf_array_len(ctx, list) - 1; i >= 0; --i) {
        pdf_obj* field = pdf_array_get(ctx, list, i);
        pdf_obj* kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
        if (!pdf_is_array(ctx, kids) || depth > 64)
            continue;
        const int num = pdf_to_num(ctx, field);
        if (num <= 0 || walked.insert(num).second)
            DropEmptyFields(ctx, kids, gone, walked, depth + 1);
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
    AddOrphanElements(ctx, doc, dead);
    UnthreadBeads(ctx, doc, dead);
    int objects = 0;
    Mu(ctx, [&] { objects = pdf_xref_len(ctx, doc); });
    Sweep sweep(ctx, dead, objects);
    Mu(ctx, [&] { sweep.Run(pdf_trailer(ctx, doc)); });
    Nums emptied;
    Nums walked;
    Mu(ctx, [&] {
        pdf_obj* form = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/AcroForm");
        if (!DropEmptyFields(ctx, pdf_dict_get(ctx, form, PDF_NAME(Fields)), emptied, walked, 0))
            return;
        pdf_obj* order = pdf_dict_gets(ctx, form, "CO");
        for (int i = pdf_array_len(ctx, order) - 1; i >= 0; --i)
            if (IsDeadRef(ctx, pdf_array_get(ctx, order, i), emptied))
                pdf_array_delete(ctx, order, i);
    });
}

} // namespace pdfcore_pages
