// Page tree shape. MuPDF finds page n by walking the tree and reading every kid before it, so a
// document whose pages hang from one node (common: one Kids array of a thousand pages) costs a
// thousand object reads per page lookup, and the page-size and id tables rebuilt after each edit
// cost a million. Before the first page edit such a tree is rebuilt as nodes of a few dozen kids;
// the pages keep their objects (and ids) and carry what they inherited, so nothing shown changes.
#include "pdfcore_pages_internal.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace pdfcore_pages {
namespace {

// Nodes wider than this are rebuilt; new nodes hold at most kNodeKids kids.
constexpr int kMaxKids = 64;
constexpr int kNodeKids = 32;
// Trees deeper than this are left alone: they are damaged or hostile, not slow.
constexpr int kMaxDepth = 64;

struct TreeScan
{
    std::vector<pdf_obj*> pages; // borrowed kid references, in page order
    std::vector<PageSlot> slots; // each page's node and place in its Kids, in page order
    int widest = 0; // the most kids of one node
    bool sound = true;
};

// Collects the pages in order. Runs inside Mu: MuPDF calls and pushes into reserved vectors only.
void Scan(fz_context* ctx, pdf_obj* node, int depth, TreeScan& scan, std::unordered_set<int>& nodes)
{
    if (depth > kMaxDepth || !nodes.insert(pdf_to_num(ctx, node)).second) {
        scan.sound = false;
        return;
    }
    pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    scan.widest = std::max(scan.widest, n);
    for (int i = 0; i < n && scan.sound; ++i) {
        pdf_obj* kid = pdf_array_get(ctx, kids, i);
        // Read once: every page edit scans the whole tree.
        pdf_obj* type = pdf_dict_get(ctx, kid, PDF_NAME(Type));
        if (pdf_name_eq(ctx, type, PDF_NAME(Pages)))
            Scan(ctx, kid, depth + 1, scan, nodes);
        else if (pdf_is_indirect(ctx, kid) && pdf_name_eq(ctx, type, PDF_NAME(Page))) {
            scan.pages.push_back(kid);
            scan.slots.push_back(PageSlot{node, i});
        }
        else
            scan.sound = false;
    }
}

// Hangs the children under new nodes of at most kNodeKids kids; answers the new nodes (kept).
std::vector<pdf_obj*> Group(fz_context* ctx, pdf_document* doc, const std::vector<pdf_obj*>& children,
                            const std::vector<int>& counts, std::vector<int>& nodeCounts)
{
    std::vector<pdf_obj*> nodes;
    nodes.reserve(children.size() / kNodeKids + 1);
    nodeCounts.clear();
    nodeCounts.reserve(nodes.capacity());
    for (size_t first = 0; first < children.size(); first += kNodeKids) {
        const size_t last = std::min(children.size(), first + kNodeKids);
        int total = 0;
        for (size_t i = first; i < last; ++i)
            total += counts[i];
        nodes.push_back(nullptr);
        nodeCounts.push_back(total);
        pdf_obj** slot = &nodes.back();
        try {
            Mu(ctx, [&] {
                *slot = pdf_add_new_dict(ctx, doc, 4);
                pdf_dict_put(ctx, *slot, PDF_NAME(Type), PDF_NAME(Pages));
                pdf_obj* kids = pdf_dict_put_array(ctx, *slot, PDF_NAME(Kids), int(last - first));
                for (size_t i = first; i < last; ++i) {
                    pdf_array_push(ctx, kids, children[i]);
                    pdf_dict_put(ctx, children[i], PDF_NAME(Parent), *slot);
                }
                pdf_dict_put_int(ctx, *slot, PDF_NAME(Count), total);
            });
        } catch (...) {
            for (pdf_obj* node : nodes)
                pdf_drop_obj(ctx, node);
            throw;
        }
    }
    return nodes;
}

// Reverses the Kids of node and of every node below it. Throws a MuPDF error.
void ReverseKids(fz_context* ctx, pdf_obj* node, int depth)
{
    if (depth > kMaxDepth)
        fz_throw(ctx, FZ_ERROR_GENERIC, "page tree too deep to reverse");
    pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    for (int i = 0; i < n; ++i) {
        pdf_obj* kid = pdf_array_get(ctx, kids, i);
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, kid, PDF_NAME(Type)), PDF_NAME(Pages)))
            ReverseKids(ctx, kid, depth + 1);
    }
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        // The array drops what a put replaces: keep the first kid until it is placed again.
        pdf_obj* first = pdf_keep_obj(ctx, pdf_array_get(ctx, kids, i));
        fz_try(ctx)
        {
            pdf_array_put(ctx, kids, i, pdf_array_get(ctx, kids, j));
            pdf_array_put(ctx, kids, j, first);
        }
        fz_always(ctx)
        {
            pdf_drop_obj(ctx, first);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    }
}

bool IsNode(fz_context* ctx, pdf_obj* kid)
{
    return pdf_name_eq(ctx, pdf_dict_get(ctx, kid, PDF_NAME(Type)), PDF_NAME(Pages));
}

// A /Rotate value as a reader applies it: snapped to a quarter turn, 0 to 270.
int QuarterTurns(fz_context* ctx, pdf_obj* rotate)
{
    int degrees = pdf_to_int(ctx, rotate) % 360;
    if (degrees < 0)
        degrees += 360;
    return (90 * ((degrees + 45) / 90)) % 360;
}

// The pages below each node of a sound tree, by the node's object number. Throws a MuPDF error.
int CountBelow(fz_context* ctx, pdf_obj* node, int depth, std::unordered_map<int, int>& counts)
{
    if (depth > kMaxDepth)
        fz_throw(ctx, FZ_ERROR_GENERIC, "page tree too deep");
    pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        pdf_obj* kid = pdf_array_get(ctx, kids, i);
        count += IsNode(ctx, kid) ? CountBelow(ctx, kid, depth + 1, counts) : 1;
    }
    counts[pdf_to_num(ctx, node)] = count;
    return count;
}

// Adds the turns to every /Rotate written below node, whose own turn was just written.
void TurnBelow(fz_context* ctx, pdf_obj* node, int degrees, int depth)
{
    if (depth > kMaxDepth)
        fz_throw(ctx, FZ_ERROR_GENERIC, "page tree too deep");
    pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    for (int i = 0; i < n; ++i) {
        pdf_obj* kid = pdf_array_get(ctx, kids, i);
        if (pdf_obj* own = pdf_dict_get(ctx, kid, PDF_NAME(Rotate)))
            pdf_dict_put_int(ctx, kid, PDF_NAME(Rotate), (QuarterTurns(ctx, own) + degrees) % 360);
        if (IsNode(ctx, kid))
            TurnBelow(ctx, kid, degrees, depth + 1);
    }
}

// Turns node, whose pages are all listed: the node itself takes the turn for the pages that
// inherit theirs, and every value below it turns as well.
void TurnNode(fz_context* ctx, pdf_obj* node, int degrees, int depth)
{
    const int shown = QuarterTurns(ctx, pdf_dict_get_inheritable(ctx, node, PDF_NAME(Rotate)));
    pdf_dict_put_int(ctx, node, PDF_NAME(Rotate), (shown + degrees) % 360);
    TurnBelow(ctx, node, degrees, depth);
}

struct TurnJob
{
    const std::vector<int>& listedBefore; // listed pages before each index (prefix sums)
    const std::unordered_map<int, int>& counts;
    int degrees;
};

bool AllListed(const TurnJob& job, int first, int count)
{
    return job.listedBefore[size_t(first + count)] - job.listedBefore[size_t(first)] == count;
}

// Turns the listed pages below node, whose first page has index first.
void TurnListed(fz_context* ctx, pdf_obj* node, int first, int depth, const TurnJob& job)
{
    if (depth > kMaxDepth)
        fz_throw(ctx, FZ_ERROR_GENERIC, "page tree too deep");
    pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
    const int n = pdf_array_len(ctx, kids);
    int index = first;
    for (int i = 0; i < n; ++i) {
        pdf_obj* kid = pdf_array_get(ctx, kids, i);
        if (!IsNode(ctx, kid)) {
            if (AllListed(job, index, 1)) {
                const int shown = QuarterTurns(ctx, pdf_dict_get_inheritable(ctx, kid, PDF_NAME(Rotate)));
                pdf_dict_put_int(ctx, kid, PDF_NAME(Rotate), (shown + job.degrees) % 360);
            }
            ++index;
            continue;
        }
        const auto found = job.counts.find(pdf_to_num(ctx, kid));
        const int count = found == job.counts.end() ? 0 : found->second;
        if (count > 0 && AllListed(job, index, count))
            TurnNode(ctx, kid, job.degrees, depth + 1);
        else if (job.listedBefore[size_t(index + count)] > job.listedBefore[size_t(index)])
            TurnListed(ctx, kid, index, depth + 1, job);
        index += count;
    }
}

void DropAll(fz_context* ctx, const std::vector<std::vector<pdf_obj*>>& made)
{
    for (const auto& group : made)
        for (pdf_obj* node : group)
            pdf_drop_obj(ctx, node);
}

} // namespace

bool ScanPageSlots(fz_context* ctx, pdf_document* doc, std::vector<PageSlot>& slots)
{
    TreeScan scan;
    std::unordered_set<int> nodes;
    int count = 0;
    Mu(ctx, [&] {
        pdf_obj* root = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
        count = pdf_count_pages(ctx, doc);
        scan.pages.reserve(size_t(count > 0 ? count : 0));
        scan.slots.reserve(scan.pages.capacity());
        if (pdf_is_indirect(ctx, root))
            Scan(ctx, root, 0, scan, nodes);
        else
            scan.sound = false;
    });
    if (!scan.sound || int(scan.slots.size()) != count)
        return false;
    for (size_t i = 0; i < scan.slots.size(); ++i)
        scan.slots[i].page = scan.pages[i];
    slots = std::move(scan.slots);
    return true;
}

std::vector<pdf_obj*> WalkedPages(fz_context* ctx, pdf_document* doc)
{
    std::vector<PageSlot> slots;
    std::vector<pdf_obj*> pages;
    try {
        if (!ScanPageSlots(ctx, doc, slots))
            return pages;
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        return pages;
    }
    pages.reserve(slots.size());
    for (const PageSlot& slot : slots)
        pages.push_back(slot.page);
    return pages;
}

bool TurnPagesInTree(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int quarterTurns)
{
    std::vector<PageSlot> slots;
    if (!ScanPageSlots(ctx, doc, slots))
        return false;
    std::vector<int> listedBefore(slots.size() + 1, 0);
    for (int index : pages)
        if (index >= 0 && size_t(index) < slots.size())
            listedBefore[size_t(index) + 1] = 1;
    for (size_t i = 1; i < listedBefore.size(); ++i)
        listedBefore[i] += listedBefore[i - 1];
    std::unordered_map<int, int> counts;
    const TurnJob job{listedBefore, counts, 90 * (((quarterTurns % 4) + 4) % 4)};
    Mu(ctx, [&] {
        pdf_obj* root = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
        const int total = CountBelow(ctx, root, 0, counts);
        if (total != int(slots.size()))
            fz_throw(ctx, FZ_ERROR_GENERIC, "page tree changed while turning pages");
        if (AllListed(job, 0, total))
            TurnNode(ctx, root, job.degrees, 0);
        else
            TurnListed(ctx, root, 0, 0, job);
    });
    return true;
}

void ReversePageTree(fz_context* ctx, pdf_document* doc)
{
    Mu(ctx, [&] { ReverseKids(ctx, pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages"), 0); });
}

void BalancePageTree(fz_context* ctx, pdf_document* doc, int widerThan)
{
    const int limit = std::max(widerThan, kMaxKids);
    TreeScan scan;
    pdf_obj* root = nullptr;
    int count = 0;
    std::unordered_set<int> nodes;
    Mu(ctx, [&] {
        root = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
        count = pdf_count_pages(ctx, doc);
    });
    if (!root || count <= limit)
        return;
    scan.pages.reserve(size_t(count));
    nodes.reserve(size_t(count) / 8 + 16);
    Mu(ctx, [&] { Scan(ctx, root, 0, scan, nodes); });
    if (scan.widest <= limit || !scan.sound || int(scan.pages.size()) != count)
        return;
    // The pages leave their old nodes: copy what they inherited from them first. A turn equal to
    // the one the root lends (none: no turn) is left to the root rather than copied, so that a
    // later turn of many pages can be written once on their node instead of on every page.
    Mu(ctx, [&] {
        pdf_obj* lent = pdf_dict_get(ctx, root, PDF_NAME(Rotate));
        const bool lentPlain = !lent || pdf_is_int(ctx, lent);
        const int lentTurn = pdf_to_int(ctx, lent);
        for (pdf_obj* page : scan.pages) {
            pdf_flatten_inheritable_page_items(ctx, page);
            pdf_obj* own = pdf_dict_get(ctx, page, PDF_NAME(Rotate));
            if (lentPlain && pdf_is_int(ctx, own) && pdf_to_int(ctx, own) == lentTurn)
                pdf_dict_del(ctx, page, PDF_NAME(Rotate));
        }
    });
    std::vector<pdf_obj*> level = scan.pages;
    std::vector<int> counts(level.size(), 1);
    std::vector<std::vector<pdf_obj*>> made; // new nodes, dropped at the end
    while (level.size() > size_t(kNodeKids)) {
        std::vector<int> nodeCounts;
        try {
            made.push_back(Group(ctx, doc, level, counts, nodeCounts));
        } catch (...) {
            DropAll(ctx, made);
            throw;
        }
        level = made.back();
        counts = nodeCounts;
    }
    const char* failure = nullptr;
    fz_var(failure);
    fz_try(ctx)
    {
        pdf_obj* kids = pdf_dict_put_array(ctx, root, PDF_NAME(Kids), int(level.size()));
        for (pdf_obj* child : level) {
            pdf_array_push(ctx, kids, child);
            pdf_dict_put(ctx, child, PDF_NAME(Parent), root);
        }
        pdf_dict_put_int(ctx, root, PDF_NAME(Count), count);
    }
    fz_catch(ctx)
    {
        failure = fz_caught_message(ctx);
    }
    DropAll(ctx, made);
    if (failure)
        throw pdfcore::EngineError(failure);
}

} // namespace pdfcore_pages
