// Page order edits: add, delete, move, reverse. Pages keep their objects, so their ids stay.
#include "pdfcore_pages_internal.h"

#include <algorithm>
#include <functional>

namespace pdfcore_pages {
namespace {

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

    // Looks the page up and keeps its reference; inherited attributes are copied onto the page so
    // that it looks the same under any node of the page tree.
    pdf_obj* Take(pdf_document* doc, int index)
    {
        m_refs.push_back(nullptr);
        pdf_obj** slot = &m_refs.back();
        fz_context* ctx = m_ctx;
        Mu(ctx, [&] {
            *slot = pdf_keep_obj(ctx, pdf_lookup_page_obj(ctx, doc, index));
            pdf_flatten_inheritable_page_items(ctx, *slot);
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

// Moves the listed pages to their final indexes one page at a time: each is taken out and put
// back at once, so the tree never runs empty (MuPDF loses an object when a tree is emptied and
// filled again). The pages not listed keep their order in the free places.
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
