// Page order edits: add, delete, move, reverse. Pages keep their objects, so their ids stay.
#include "pdfcore_pages_internal.h"

#include <algorithm>
#include <functional>

namespace pdfcore_pages {
namespace {

// Makes the page look the same under any node: copies onto it what it inherits, and states the
// defaults it relied on (no turn; the crop box equal to the media box), which a node that lends a
// /Rotate or /CropBox of its own would otherwise change. Runs inside Mu or fz_try.
void MakeSelfContained(fz_context* ctx, pdf_obj* page)
{
    pdf_flatten_inheritable_page_items(ctx, page);
    if (!pdf_dict_get(ctx, page, PDF_NAME(Rotate)))
        pdf_dict_put_int(ctx, page, PDF_NAME(Rotate), 0);
    pdf_obj* media = pdf_dict_get(ctx, page, PDF_NAME(MediaBox));
    if (!pdf_dict_get(ctx, page, PDF_NAME(CropBox)) && pdf_is_array(ctx, media))
        pdf_dict_put_drop(ctx, page, PDF_NAME(CropBox), pdf_copy_array(ctx, media));
}

// What a page under node would inherit for key: the value of the nearest node that has one, or
// null. Bounded like MuPDF's own inheritance. Runs inside Mu or fz_try.
pdf_obj* InheritedFrom(fz_context* ctx, pdf_obj* node, pdf_obj* key)
{
    for (int depth = 0; node && depth < 100; ++depth, node = pdf_dict_get(ctx, node, PDF_NAME(Parent))) {
        if (pdf_obj* value = pdf_dict_get(ctx, node, key))
            return value;
    }
    return nullptr;
}

// Makes the page look the same under toNode as it did under fromNode, writing only what differs:
// a value the page holds itself travels with it, and one both nodes lend alike needs no copy. A
// value only the old node lent is copied; a default the page relied on (no turn; the crop box
// equal to the media box) is stated when the new node would lend another. Runs inside fz_try.
void KeepLookUnder(fz_context* ctx, pdf_obj* page, pdf_obj* fromNode, pdf_obj* toNode)
{
    pdf_obj* const keys[] = {PDF_NAME(Resources), PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate)};
    for (pdf_obj* key : keys) {
        if (pdf_dict_get(ctx, page, key))
            continue;
        pdf_obj* before = InheritedFrom(ctx, fromNode, key);
        pdf_obj* after = InheritedFrom(ctx, toNode, key);
        if (before == after || (before && after && !pdf_objcmp_resolve(ctx, before, after)))
            continue;
        if (before) {
            pdf_dict_put(ctx, page, key, before);
        } else if (pdf_name_eq(ctx, key, PDF_NAME(Rotate))) {
            pdf_dict_put_int(ctx, page, PDF_NAME(Rotate), 0);
        } else if (pdf_name_eq(ctx, key, PDF_NAME(CropBox))) {
            pdf_obj* media = pdf_dict_get(ctx, page, PDF_NAME(MediaBox));
            if (!media)
                media = InheritedFrom(ctx, fromNode, PDF_NAME(MediaBox));
            if (pdf_is_array(ctx, media))
                pdf_dict_put_drop(ctx, page, PDF_NAME(CropBox), pdf_copy_array(ctx, media));
        }
    }
}

// Kept references to page objects; dropped together whatever way the edit ends.
class PageRefs
{
public:
    explicit PageRefs(fz_context* ctx) : m_ctx(ctx) {}
    ~PageRefs()
    {
        for (pdf_obj* ref : m_refs)
            pdf_drop_obj(m_ctx, ref);
    }
    PageRefs(const PageRefs&) = delete;
    PageRefs& operator=(const PageRefs&) = delete;

    // Looks the page up and keeps its reference, made to look the same under any node.
    pdf_obj* Take(pdf_document* doc, int index)
    {
        m_refs.push_back(nullptr);
        pdf_obj** slot = &m_refs.back();
        fz_context* ctx = m_ctx;
        Mu(ctx, [&] {
            *slot = pdf_keep_obj(ctx, pdf_lookup_page_obj(ctx, doc, index));
            MakeSelfContained(ctx, *slot);
        });
        return *slot;
    }

private:
    fz_context* m_ctx;
    std::vector<pdf_obj*> m_refs;
};

std::vector<int> Descending(std::vector<int> pages)
{
    std::sort(pages.begin(), pages.end(), std::greater<int>());
    return pages;
}

// Puts each page straight into the slot of its final index: the tree keeps its shape (every node
// keeps its number of kids, so no count changes and the tree never runs empty), and only slots
// whose page changes are written. A page that lands under another node first takes on what it
// inherited from the old one and the new one would not lend. order[k] is the current index of
// the page that ends at index k. Every page written is one more object the journal copies, so a
// page is only touched when its slot or its parent changes.
void RewriteSlots(fz_context* ctx, const std::vector<PageSlot>& slots, const std::vector<int>& order)
{
    const size_t count = slots.size();
    // The Kids arrays are written over: keep every page that moves until all are placed.
    std::vector<pdf_obj*> kept;
    kept.reserve(count);
    const char* failure = nullptr;
    fz_var(failure);
    fz_try(ctx)
    {
        for (size_t k = 0; k < count; ++k) {
            const PageSlot& from = slots[size_t(order[k])];
            if (order[k] == int(k))
                continue;
            kept.push_back(pdf_keep_obj(ctx, from.page));
            if (pdf_to_num(ctx, from.node) != pdf_to_num(ctx, slots[k].node))
                KeepLookUnder(ctx, from.page, from.node, slots[k].node);
        }
        for (size_t k = 0; k < count; ++k) {
            if (order[k] == int(k))
                continue;
            const PageSlot& from = slots[size_t(order[k])];
            const PageSlot& to = slots[k];
            pdf_array_put(ctx, pdf_dict_get(ctx, to.node, PDF_NAME(Kids)), to.index, from.page);
            if (pdf_to_num(ctx, from.node) != pdf_to_num(ctx, to.node))
                pdf_dict_put(ctx, from.page, PDF_NAME(Parent), to.node);
        }
    }
    fz_always(ctx)
    {
        for (pdf_obj* page : kept)
            pdf_drop_obj(ctx, page);
    }
    fz_catch(ctx)
    {
        failure = fz_caught_message(ctx);
    }
    if (failure)
        throw pdfcore::EngineError(failure);
}

// Moves the listed pages to their final indexes. The pages not listed keep their order in the
// free places. On a tree that cannot be walked whole, each page is taken out and put back at
// once, one at a time, so the tree never runs empty (MuPDF loses an object when a tree is emptied
// and filled again).
bool Rearrange(fz_context* ctx, pdf_document* doc, const std::vector<Placement>& placements)
{
    bool moves = false;
    for (const Placement& p : placements)
        moves = moves || p.first != p.second;
    if (!moves)
        return false;
    int count = 0;
    Mu(ctx, [&] { count = pdf_count_pages(ctx, doc); });
    // The final order, as today's indexes.
    std::vector<int> order(size_t(count), -1);
    std::vector<bool> listed(size_t(count), false);
    for (const Placement& p : placements) {
        if (p.first < 0 || p.first >= count || p.second < 0 || p.second >= count ||
            order[size_t(p.first)] >= 0 || listed[size_t(p.second)])
            throw pdfcore::EngineError("page placements out of range or repeated");
        order[size_t(p.first)] = p.second;
        listed[size_t(p.second)] = true;
    }
    int next = 0;
    for (int& from : order) {
        if (from >= 0)
            continue;
        while (listed[size_t(next)])
            ++next;
        from = next++;
    }
    std::vector<PageSlot> slots;
    if (ScanPageSlots(ctx, doc, slots)) {
        // Every page reversed: every Kids array of the tree is reversed in place, and no page
        // changes its node, so no page object is written at all.
        bool reversesAll = true;
        for (int k = 0; k < count && reversesAll; ++k)
            reversesAll = order[size_t(k)] == count - 1 - k;
        if (reversesAll)
            ReversePageTree(ctx, doc);
        else
            RewriteSlots(ctx, slots, order);
        return true;
    }
    std::vector<int> current(order.size());
    for (int i = 0; i < count; ++i)
        current[size_t(i)] = i;
    PageRefs refs(ctx);
    for (int at = 0; at < count; ++at) {
        const int wanted = order[size_t(at)];
        if (current[size_t(at)] == wanted)
            continue;
        const int from = int(std::find(current.begin() + at, current.end(), wanted) - current.begin());
        pdf_obj* ref = refs.Take(doc, from);
        Mu(ctx, [&] {
            pdf_delete_page(ctx, doc, from);
            pdf_insert_page(ctx, doc, at, ref);
        });
        current.erase(current.begin() + from);
        current.insert(current.begin() + at, wanted);
    }
    return true;
}

// The size of a page as shown (rotation applied), in points.
fz_rect ShownBox(fz_context* ctx, pdf_document* doc, int index)
{
    fz_rect shown = fz_empty_rect;
    Mu(ctx, [&] {
        fz_rect box;
        fz_matrix ctm;
        pdf_page_obj_transform(ctx, pdf_lookup_page_obj(ctx, doc, index), &box, &ctm);
        shown = fz_transform_rect(box, ctm);
    });
    return shown;
}

} // namespace

std::vector<Placement> MovePlacements(const std::vector<int>& pages, int dest, int pageCount)
{
    if (dest < 0 || dest > pageCount)
        dest = pageCount;
    int before = int(std::count_if(pages.begin(), pages.end(), [dest](int p) { return p < dest; }));
    std::vector<Placement> placements;
    for (size_t i = 0; i < pages.size(); ++i)
        placements.emplace_back(dest - before + int(i), pages[i]);
    return placements;
}

std::vector<Placement> ReversePlacements(const std::vector<int>& pages)
{
    std::vector<Placement> placements;
    const size_t n = pages.size();
    for (size_t k = 0; k < n; ++k)
        placements.emplace_back(pages[k], pages[n - 1 - k]);
    std::sort(placements.begin(), placements.end());
    return placements;
}

bool AddBlankPages(fz_context* ctx, pdf_document* doc, float width, float height, int count, int at)
{
    for (int i = 0; i < count; ++i) {
        pdf_obj* page = nullptr;
        fz_buffer* contents = nullptr;
        pdf_obj* resources = nullptr;
        const char* failure = nullptr;
        fz_var(failure);
        fz_var(page);
        fz_var(contents);
        fz_var(resources);
        fz_try(ctx)
        {
            contents = fz_new_buffer(ctx, 0);
            resources = pdf_new_dict(ctx, doc, 0);
            page = pdf_add_page(ctx, doc, fz_make_rect(0, 0, width, height), 0, resources, contents);
            pdf_insert_page(ctx, doc, at < 0 ? -1 : at + i, page);
        }
        fz_always(ctx)
        {
            pdf_drop_obj(ctx, page);
            pdf_drop_obj(ctx, resources);
            fz_drop_buffer(ctx, contents);
        }
        fz_catch(ctx)
        {
            failure = fz_caught_message(ctx);
        }
        if (failure)
            throw pdfcore::EngineError(failure);
    }
    return count > 0;
}

bool DeletePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages)
{
    if (pages.empty())
        return false;
    int count = 0;
    Mu(ctx, [&] { count = pdf_count_pages(ctx, doc); });
    // A document without pages cannot be opened again, so the last page is replaced, not lost.
    const bool emptiesDocument = int(pages.size()) >= count;
    const fz_rect firstShown = emptiesDocument ? ShownBox(ctx, doc, 0) : fz_empty_rect;
    std::vector<int> deletedNums;
    deletedNums.reserve(pages.size());
    for (int index : pages)
        Mu(ctx, [&] { deletedNums.push_back(pdf_to_num(ctx, pdf_lookup_page_obj(ctx, doc, index))); });
    for (int index : Descending(pages))
        Mu(ctx, [&] { pdf_delete_page(ctx, doc, index); });
    DropReferencesToPages(ctx, doc, deletedNums);
    if (emptiesDocument)
        AddBlankPages(ctx, doc, firstShown.x1 - firstShown.x0, firstShown.y1 - firstShown.y0, 1, 0);
    return true;
}

bool MovePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int dest)
{
    int count = 0;
    Mu(ctx, [&] { count = pdf_count_pages(ctx, doc); });
    return Rearrange(ctx, doc, MovePlacements(pages, dest, count));
}

bool ReversePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages)
{
    return Rearrange(ctx, doc, ReversePlacements(pages));
}

} // namespace pdfcore_pages
