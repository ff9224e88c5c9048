// The page tree of a document at load: checked against the file, and rebuilt when it is broken.
//
// A page tree is trusted only after a walk: every /Count must match the pages found below it,
// every kid must be a page or a node, no node may come back (a cycle), no page may lie deeper than
// MuPDF reads what pages inherit. The walk goes to any depth. Nothing is ever sized from
// a /Count the walk has not confirmed. A tree that fails is rebuilt in memory: the pages the walk
// reached, in tree order; or, when nodes are missing or no page was reached, every page object of
// the file in object order, unless the file holds fewer page objects than MuPDF would show pages
// (it shows a kid whose object is lost as a blank page): then the tree's pages are kept, a blank
// page standing in for each lost one. A kid that MuPDF's parser gives up on because it nests too
// deeply is read again without what it nests. The document is then marked repaired and a save
// writes the sound tree.

#include "pdfcore_internal.h"
#include "pdfcore_pages_internal.h"

#include <unordered_set>

namespace pdfcore {
namespace {

// Pages below more nodes than this cannot be read by MuPDF (it stops looking for what a page
// inherits after a hundred parents); such a tree is rebuilt flat. No writer nests pages this deep.
constexpr int kMaxTreeDepth = 100;

struct TreeWalk
{
    std::vector<PDFCORE_OBJECT_ID> pages; // page objects in tree order
    // The pages as MuPDF shows them: the page objects and, in their places, the kids that name no
    // object (generation -1), which MuPDF shows as blank pages.
    std::vector<PDFCORE_OBJECT_ID> shown;
    bool countsWrong = false;
    bool malformed = false;    // cycles, kids that are neither pages nor nodes, untyped pages
    bool nodesMissing = false; // kids that name no object: their pages can only be found by a scan
    bool tooDeep = false;      // pages below more than kMaxTreeDepth nodes
    // The page objects met so far, by number.
    std::unordered_set<int> listed;
};

bool IsNode(fz_context* ctx, pdf_obj* obj)
{
    pdf_obj* type = pdf_dict_get(ctx, obj, PDF_NAME(Type));
    if (type)
        return pdf_name_eq(ctx, type, PDF_NAME(Pages));
    return pdf_is_array(ctx, pdf_dict_get(ctx, obj, PDF_NAME(Kids)));
}

// A node being walked: the next kid to look at and the pages found below it so far.
struct NodeVisit
{
    pdf_obj* node;
    int next;
    int found;
};

// Takes one kid of a node: a page is listed, anything else that is no node marks the tree.
// Answers whether the kid is a page.
bool TakePage(fz_context* ctx, pdf_obj* kid, TreeWalk& walk)
{
    pdf_obj* type = pdf_dict_get(ctx, kid, PDF_NAME(Type));
    const bool typed = pdf_name_eq(ctx, type, PDF_NAME(Page));
    // An untyped dictionary with page content is taken for the page it was meant to be.
    const bool untypedPage =
        !type && (pdf_dict_get(ctx, kid, PDF_NAME(MediaBox)) || pdf_dict_get(ctx, kid, PDF_NAME(Contents)));
    // A page without an object of its own has no id; anything else is no page.
    if (!pdf_is_indirect(ctx, kid) || (!typed && !untypedPage)) {
        walk.malformed = true;
        return false;
    }
    if (!typed)
        walk.malformed = true;
    // A page listed a second time is still one page: the rebuilt tree names it once.
    if (!walk.listed.insert(pdf_to_num(ctx, kid)).second)
        walk.malformed = true;
    walk.pages.push_back(PDFCORE_OBJECT_ID{pdf_to_num(ctx, kid), pdf_to_gen(ctx, kid)});
    walk.shown.push_back(walk.pages.back());
    return true;
}

// Walks the tree below root in page order, to any depth, without recursion. Runs inside Mu:
// MuPDF calls and inserts into containers owned by the caller only.
void Walk(fz_context* ctx, pdf_obj* root, TreeWalk& walk, std::unordered_set<int>& seen,
          std::vector<NodeVisit>& stack)
{
    // Direct nodes cannot close a cycle by themselves; indirect ones are told apart by number.
    if (pdf_is_indirect(ctx, root))
        seen.insert(pdf_to_num(ctx, root));
    stack.push_back(NodeVisit{root, 0, 0});
    while (!stack.empty()) {
        NodeVisit& visit = stack.back();
        pdf_obj* kids = pdf_dict_get(ctx, visit.node, PDF_NAME(Kids));
        if (visit.next >= pdf_array_len(ctx, kids)) {
            pdf_obj* count = pdf_dict_get(ctx, visit.node, PDF_NAME(Count));
            if (!pdf_is_int(ctx, count) || pdf_to_int(ctx, count) != visit.found)
                walk.countsWrong = true;
            const int found = visit.found;
            stack.pop_back();
            if (!stack.empty())
                stack.back().found += found;
            continue;
        }
        pdf_obj* kid = pdf_array_get(ctx, kids, visit.next++);
        if (!pdf_is_dict(ctx, kid)) {
            // A reference to an object that is gone (or not a dictionary at all).
            if (pdf_is_indirect(ctx, kid)) {
                walk.nodesMissing = true;
                walk.shown.push_back(PDFCORE_OBJECT_ID{pdf_to_num(ctx, kid), -1});
            }
            walk.malformed = true;
        } else if (!IsNode(ctx, kid)) {
            visit.found += TakePage(ctx, kid, walk) ? 1 : 0;
        } else if (pdf_is_indirect(ctx, kid) && !seen.insert(pdf_to_num(ctx, kid)).second) {
            walk.malformed = true; // a cycle
        } else {
            walk.tooDeep = walk.tooDeep || int(stack.size()) >= kMaxTreeDepth;
            stack.push_back(NodeVisit{kid, 0, 0}); // visit is not used after this
        }
    }
}

void WalkTree(fz_context* ctx, pdf_document* pdf, TreeWalk& walk)
{
    std::unordered_set<int> seen;
    std::vector<NodeVisit> stack;
    try {
        Mu(ctx, [&] {
            pdf_obj* tree = pdf_dict_getp(ctx, pdf_trailer(ctx, pdf), "Root/Pages");
            if (pdf_is_dict(ctx, tree))
                Walk(ctx, tree, walk, seen, stack);
            else
                walk.nodesMissing = true;
        });
    } catch (const EngineError& e) {
        PDFCORE_LOG(e.what());
        walk.malformed = true;
    }
}

// The generation of object num when it is a page dictionary, else -1.
int PageGeneration(fz_context* ctx, pdf_document* pdf, int num)
{
    volatile int gen = -1;
    fz_try(ctx)
    {
        pdf_obj* obj = pdf_load_object(ctx, pdf, num);
        if (pdf_is_dict(ctx, obj) && pdf_name_eq(ctx, pdf_dict_get(ctx, obj, PDF_NAME(Type)), PDF_NAME(Page)))
            gen = EntryGeneration(pdf_get_xref_entry_no_null(ctx, pdf, num));
        pdf_drop_obj(ctx, obj);
    }
    fz_catch(ctx)
    {
        gen = -1;
    }
    return gen;
}

// Every page dictionary of the file, in object order. Objects that fail to load are skipped.
std::vector<PDFCORE_OBJECT_ID> ScanForPages(fz_context* ctx, pdf_document* pdf)
{
    std::vector<PDFCORE_OBJECT_ID> pages;
    int length = 0;
    Mu(ctx, [&] { length = pdf_xref_len(ctx, pdf); });
    for (int num = 1; num < length; ++num) {
        const int gen = PageGeneration(ctx, pdf, num);
        if (gen >= 0)
            pages.push_back(PDFCORE_OBJECT_ID{num, gen});
    }
    return pages;
}

int CountPages(fz_context* ctx, pdf_document* pdf)
{
    volatile int count = 0;
    fz_try(ctx)
    {
        count = pdf_count_pages(ctx, pdf);
    }
    fz_catch(ctx)
    {
        count = 0;
    }
    return count;
}

// Copies onto the page what it inherits from its nodes, however many there are above it (MuPDF's
// own copy gives up after a hundred). Runs inside Mu.
void FlattenInherited(fz_context* ctx, pdf_obj* page, std::unordered_set<int>& seen)
{
    pdf_obj* const keys[] = {PDF_NAME(Resources), PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate)};
    for (pdf_obj* key : keys) {
        if (pdf_dict_get(ctx, page, key))
            continue;
        seen.clear();
        for (pdf_obj* node = pdf_dict_get(ctx, page, PDF_NAME(Parent));
             pdf_is_dict(ctx, node) &&
             (!pdf_is_indirect(ctx, node) || seen.insert(pdf_to_num(ctx, node)).second);
             node = pdf_dict_get(ctx, node, PDF_NAME(Parent))) {
            if (pdf_obj* value = pdf_dict_get(ctx, node, key)) {
                pdf_dict_put(ctx, page, key, value);
                break;
            }
        }
    }
}

// The box a blank page standing in for a lost one gets: the one the page before it shows, else the
// one the first page shows, else MuPDF's size for a page without a box (US Letter).
fz_rect StandInBox(fz_context* ctx, pdf_document* pdf, const std::vector<PDFCORE_OBJECT_ID>& shown, size_t at)
{
    fz_rect box = fz_make_rect(0, 0, 612, 792);
    const auto readBox = [&](size_t i) {
        if (shown[i].gen < 0)
            return false;
        volatile bool found = false;
        fz_try(ctx)
        {
            pdf_obj* page = pdf_load_object(ctx, pdf, shown[i].num);
            pdf_obj* media = pdf_dict_get_inheritable(ctx, page, PDF_NAME(MediaBox));
            const fz_rect r = pdf_to_rect(ctx, media);
            if (pdf_is_array(ctx, media) && !fz_is_empty_rect(r)) {
                box = r;
                found = true;
            }
            pdf_drop_obj(ctx, page);
        }
        fz_catch(ctx)
        {
            found = false;
        }
        return bool(found);
    };
    for (size_t i = at; i-- > 0;)
        if (readBox(i))
            return box;
    for (size_t i = at + 1; i < shown.size(); ++i)
        if (readBox(i))
            return box;
    return box;
}

// Puts a new blank page in the place of each lost one (generation -1).
void StandInForLostPages(fz_context* ctx, pdf_document* pdf, std::vector<PDFCORE_OBJECT_ID>& shown)
{
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].gen >= 0)
            continue;
        const fz_rect box = StandInBox(ctx, pdf, shown, i);
        Mu(ctx, [&] {
            pdf_obj* page = pdf_add_page(ctx, pdf, box, 0, nullptr, nullptr);
            shown[i] = PDFCORE_OBJECT_ID{pdf_to_num(ctx, page), pdf_to_gen(ctx, page)};
            pdf_drop_obj(ctx, page);
        });
    }
}

// Hangs the pages from one new root node. What the pages inherited from their old nodes is
// copied onto them first, so they look as before.
void RebuildTree(fz_context* ctx, pdf_document* pdf, const std::vector<PDFCORE_OBJECT_ID>& pages)
{
    std::unordered_set<int> seen;
    Mu(ctx, [&] {
        for (PDFCORE_OBJECT_ID id : pages) {
            pdf_obj* page = pdf_new_indirect(ctx, pdf, id.num, id.gen);
            fz_try(ctx)
            {
                FlattenInherited(ctx, page, seen);
                if (!pdf_dict_get(ctx, page, PDF_NAME(Type)))
                    pdf_dict_put(ctx, page, PDF_NAME(Type), PDF_NAME(Page));
            }
            fz_always(ctx)
            {
                pdf_drop_obj(ctx, page);
            }
            fz_catch(ctx)
            {
                fz_rethrow(ctx);
            }
        }
        pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Root));
        pdf_obj* tree = pdf_add_new_dict(ctx, pdf, 4);
        fz_try(ctx)
        {
            pdf_dict_put(ctx, tree, PDF_NAME(Type), PDF_NAME(Pages));
            pdf_obj* kids = pdf_dict_put_array(ctx, tree, PDF_NAME(Kids), int(pages.size()));
            for (PDFCORE_OBJECT_ID id : pages) {
                pdf_obj* page = pdf_new_indirect(ctx, pdf, id.num, id.gen);
                pdf_array_push_drop(ctx, kids, page);
                pdf_dict_put(ctx, page, PDF_NAME(Parent), tree);
            }
            pdf_dict_put_int(ctx, tree, PDF_NAME(Count), int(pages.size()));
            pdf_dict_put(ctx, root, PDF_NAME(Pages), tree);
        }
        fz_always(ctx)
        {
            pdf_drop_obj(ctx, tree);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    });
}

} // namespace

void CheckPageTree(fz_context* ctx, Document* doc)
{
    pdf_document* pdf = doc->pdf;
    // The first read of a page tree kept in a damaged object stream can fail and make MuPDF
    // repair the file, after which the second read succeeds: read the count twice before
    // believing there are no pages.
    if (CountPages(ctx, pdf) <= 0)
        CountPages(ctx, pdf);
    TreeWalk walk;
    WalkTree(ctx, pdf, walk);
    // A kid MuPDF cannot read may only nest too deeply for its parser: read it again without that.
    bool reread = false;
    for (PDFCORE_OBJECT_ID id : walk.shown)
        if (id.gen < 0 && ReloadFlattened(ctx, doc, id.num))
            reread = true;
    if (reread) {
        walk = TreeWalk();
        WalkTree(ctx, pdf, walk);
    }
    if (!walk.countsWrong && !walk.malformed && !walk.nodesMissing && !walk.tooDeep)
        return;
    std::vector<PDFCORE_OBJECT_ID> pages;
    const char* how = "from its page tree";
    const bool scanned = walk.nodesMissing || walk.pages.empty();
    if (scanned) {
        pages = ScanForPages(ctx, pdf);
        how = "from the page objects of the file";
    }
    // MuPDF shows a kid that names no object as a blank page. When the file holds fewer pages than
    // that, the tree is kept as MuPDF shows it, a blank page standing in for each one lost: never
    // fewer pages than MuPDF would show.
    const bool keepShown = scanned && pages.size() < walk.shown.size();
    if (!scanned || keepShown) {
        // Each page once, in the order the tree first names it.
        pages.clear();
        std::unordered_set<int> listed;
        for (PDFCORE_OBJECT_ID id : keepShown ? walk.shown : walk.pages)
            if (id.gen < 0 || listed.insert(id.num).second)
                pages.push_back(id);
        how = keepShown ? "from its page tree, blank pages standing in for lost ones" : "from its page tree";
    }
    try {
        if (keepShown)
            StandInForLostPages(ctx, pdf, pages);
        RebuildTree(ctx, pdf, pages);
    } catch (const EngineError& e) {
        PDFCORE_LOG(e.what());
        return;
    }
    doc->repaired = true;
    const std::string line = "the page tree was damaged: rebuilt " + std::string(how) + " with " +
                             std::to_string(pages.size()) + " pages";
    PDFCORE_LOG(line.c_str());
}

bool PageTreeLooksSound(fz_context* ctx, Document* doc)
{
    pdf_document* pdf = doc->pdf;
    volatile bool sound = false;
    fz_try(ctx)
    {
        // Every page is an object of its own: a count past the number of objects cannot be.
        const int count = pdf_count_pages(ctx, pdf);
        if (count > 0 && count < pdf_xref_len(ctx, pdf)) {
            pdf_obj* first = pdf_lookup_page_obj(ctx, pdf, 0);
            sound = pdf_is_indirect(ctx, first) && pdf_is_dict(ctx, first) &&
                    pdf_name_eq(ctx, pdf_dict_get(ctx, first, PDF_NAME(Type)), PDF_NAME(Page));
        }
    }
    fz_catch(ctx)
    {
        sound = false;
    }
    return sound;
}

void RegroupHugeNodes(fz_context* ctx, Document* doc)
{
    // Past this many kids of one node a lookup by index reads thousands of pages, and any loop
    // that looks every page up grows quadratic.
    constexpr int kHugeNode = 4096;
    try {
        pdfcore_pages::BalancePageTree(ctx, doc->pdf, kHugeNode);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
}

} // namespace pdfcore
