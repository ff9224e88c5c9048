// Page geometry and copies: rotate, resize, split, clone.
#include "pdfcore_pages_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

namespace pdfcore_pages {
namespace {

// Cuts closer than this to each other or to a page edge would make slivers nobody asked for.
constexpr float kMinPieceExtent = 1.0f;

struct OwnedObj
{
    fz_context* ctx;
    pdf_obj* obj = nullptr;
    ~OwnedObj() { pdf_drop_obj(ctx, obj); }
};

// The rotation a reader applies: the inherited /Rotate snapped to a quarter turn.
int ShownRotation(fz_context* ctx, pdf_obj* page)
{
    int rotate = pdf_to_int(ctx, pdf_dict_get_inheritable(ctx, page, PDF_NAME(Rotate)));
    rotate %= 360;
    if (rotate < 0)
        rotate += 360;
    rotate = 90 * ((rotate + 45) / 90);
    return rotate % 360;
}

// A new page object with the page's own attributes and copies of its annotations; it shares the
// content streams and resources, and is not yet part of the page tree.
pdf_obj* NewPageCopy(fz_context* ctx, pdf_document* doc, pdf_obj* page, const fz_rect* piece)
{
    OwnedObj copy{ctx};
    Mu(ctx, [&] {
        pdf_obj* dict = pdf_deep_copy_obj(ctx, pdf_resolve_indirect(ctx, page));
        pdf_flatten_inheritable_page_items(ctx, dict);
        const char* const dropped[] = {"Parent", "Annots", "B", "StructParents", "Thumb"};
        for (const char* key : dropped)
            pdf_dict_dels(ctx, dict, key);
        if (piece) {
            pdf_dict_put_rect(ctx, dict, PDF_NAME(MediaBox), *piece);
            pdf_dict_put_rect(ctx, dict, PDF_NAME(CropBox), *piece);
            pdf_obj* const boxes[] = {PDF_NAME(TrimBox), PDF_NAME(BleedBox), PDF_NAME(ArtBox)};
            for (pdf_obj* key : boxes)
                pdf_dict_del(ctx, dict, key);
        }
        copy.obj = pdf_add_object_drop(ctx, doc, dict);
    });
    CopyAnnotations(ctx, doc, page, copy.obj, piece);
    return std::exchange(copy.obj, nullptr);
}

// New page objects waiting to enter the page tree; whatever is not inserted is dropped.
class PageCopies
{
public:
    explicit PageCopies(fz_context* ctx) : m_ctx(ctx) {}
    ~PageCopies()
    {
        for (pdf_obj* copy : m_copies)
            pdf_drop_obj(m_ctx, copy);
    }
    PageCopies(const PageCopies&) = delete;
    PageCopies& operator=(const PageCopies&) = delete;

    void Add(pdf_document* doc, pdf_obj* page, const fz_rect* piece)
    {
        m_copies.push_back(nullptr);
        m_copies.back() = NewPageCopy(m_ctx, doc, page, piece);
    }
    void InsertAll(pdf_document* doc, int at)
    {
        fz_context* ctx = m_ctx;
        for (pdf_obj* copy : m_copies) {
            Mu(ctx, [&] { pdf_insert_page(ctx, doc, at++, copy); });
        }
    }
    bool Empty() const { return m_copies.empty(); }
    void AppendIds(std::vector<PDFCORE_OBJECT_ID>& ids) const
    {
        for (pdf_obj* copy : m_copies)
            ids.push_back(pdfcore::ObjectId(m_ctx, copy));
    }

private:
    fz_context* m_ctx;
    std::vector<pdf_obj*> m_copies;
};

pdf_obj* LookupPage(fz_context* ctx, pdf_document* doc, int index)
{
    pdf_obj* page = nullptr;
    Mu(ctx, [&] { page = pdf_lookup_page_obj(ctx, doc, index); });
    return page;
}

std::vector<int> Descending(std::vector<int> pages)
{
    std::sort(pages.begin(), pages.end(), std::greater<int>());
    return pages;
}

// A new content stream holding text (throws a MuPDF error).
pdf_obj* NewContentStream(fz_context* ctx, pdf_document* doc, const char* text)
{
    fz_buffer* buf = fz_new_buffer_from_copied_data(ctx, (const unsigned char*)text, strlen(text));
    pdf_obj* ref = nullptr;
    fz_var(ref);
    fz_try(ctx)
    {
        ref = pdf_add_stream(ctx, doc, buf, nullptr, 0);
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, buf);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
    return ref;
}

// Wraps the old content in "q <m> cm <clip to the old visible box> ... Q", leaving the old streams
// untouched; the clip keeps content that lay outside the old box from showing on the larger page.
void WrapContents(fz_context* ctx, pdf_document* doc, pdf_obj* page, fz_matrix m, fz_rect box)
{
    char prologue[256];
    std::snprintf(prologue, sizeof prologue, "q %g %g %g %g %g %g cm %g %g %g %g re W n\n", m.a, m.b, m.c,
                  m.d, m.e, m.f, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    OwnedObj wrapped{ctx};
    Mu(ctx, [&] {
        wrapped.obj = pdf_new_array(ctx, doc, 4);
        pdf_array_push_drop(ctx, wrapped.obj, NewContentStream(ctx, doc, prologue));
        // The old value stays owned by the page until the new array replaces it below.
        pdf_obj* old = pdf_dict_get(ctx, page, PDF_NAME(Contents));
        if (pdf_is_array(ctx, old)) {
            for (int i = 0; i < pdf_array_len(ctx, old); ++i)
                pdf_array_push(ctx, wrapped.obj, pdf_array_get(ctx, old, i));
        } else if (old) {
            pdf_array_push(ctx, wrapped.obj, old);
        }
        pdf_array_push_drop(ctx, wrapped.obj, NewContentStream(ctx, doc, "\nQ\n"));
        pdf_dict_put(ctx, page, PDF_NAME(Contents), wrapped.obj);
    });
}

bool ResizePage(fz_context* ctx, pdf_document* doc, pdf_obj* page, float width, float height,
                fz_matrix* moved)
{
    fz_rect box;
    fz_matrix ctm;
    int rotate = 0;
    Mu(ctx, [&] {
        pdf_flatten_inheritable_page_items(ctx, page);
        pdf_page_obj_transform(ctx, page, &box, &ctm);
        rotate = ShownRotation(ctx, page);
    });
    // The size is given as the page is shown; the boxes are written before rotation.
    const bool quarter = rotate == 90 || rotate == 270;
    const float newW = quarter ? height : width;
    const float newH = quarter ? width : height;
    const float oldW = box.x1 - box.x0, oldH = box.y1 - box.y0;
    const float scale = std::min(newW / oldW, newH / oldH);
    const fz_matrix m = fz_make_matrix(scale, 0, 0, scale, (newW - scale * oldW) / 2 - scale * box.x0,
                                       (newH - scale * oldH) / 2 - scale * box.y0);
    const bool unchanged = std::fabs(scale - 1) < 1e-4f && std::fabs(m.e) < 0.01f && std::fabs(m.f) < 0.01f &&
                           std::fabs(newW - oldW) < 0.01f && std::fabs(newH - oldH) < 0.01f;
    if (unchanged)
        return false;
    *moved = m;
    WrapContents(ctx, doc, page, m, box);
    TransformAnnotations(ctx, page, m, scale);
    Mu(ctx, [&] {
        const fz_rect media = fz_make_rect(0, 0, newW, newH);
        pdf_dict_put_rect(ctx, page, PDF_NAME(MediaBox), media);
        pdf_dict_put_rect(ctx, page, PDF_NAME(CropBox), media);
        pdf_obj* const dropped[] = {PDF_NAME(TrimBox), PDF_NAME(BleedBox), PDF_NAME(ArtBox),
                                    PDF_NAME(UserUnit)};
        for (pdf_obj* key : dropped)
            pdf_dict_del(ctx, page, key);
    });
    return true;
}

// The pieces of one page in PDF space, in reading order as shown; empty when no cut falls inside.
std::vector<fz_rect> PieceBoxes(fz_context* ctx, pdf_obj* page, const std::vector<float>& xCuts,
                                const std::vector<float>& yCuts)
{
    fz_rect box;
    fz_matrix ctm;
    Mu(ctx, [&] { pdf_page_obj_transform(ctx, page, &box, &ctm); });
    const fz_rect shown = fz_transform_rect(box, ctm);
    std::vector<float> xs = CutsInside(xCuts, shown.x1 - shown.x0);
    std::vector<float> ys = CutsInside(yCuts, shown.y1 - shown.y0);
    std::vector<fz_rect> pieces;
    if (xs.empty() && ys.empty())
        return pieces;
    xs.insert(xs.begin(), 0.0f);
    xs.push_back(shown.x1 - shown.x0);
    ys.insert(ys.begin(), 0.0f);
    ys.push_back(shown.y1 - shown.y0);
    const fz_matrix toPdf = fz_invert_matrix(ctm);
    for (size_t r = 0; r + 1 < ys.size(); ++r)
        for (size_t c = 0; c + 1 < xs.size(); ++c)
            pieces.push_back(fz_transform_rect(fz_make_rect(xs[c], ys[r], xs[c + 1], ys[r + 1]), toPdf));
    return pieces;
}

} // namespace

std::vector<float> CutsInside(std::vector<float> cuts, float extent)
{
    std::sort(cuts.begin(), cuts.end());
    std::vector<float> inside;
    float last = 0;
    for (float cut : cuts) {
        if (!std::isfinite(cut) || cut - last < kMinPieceExtent || extent - cut < kMinPieceExtent)
            continue;
        inside.push_back(cut);
        last = cut;
    }
    return inside;
}

bool RotatePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int quarterTurns)
{
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0)
        return false;
    // Many pages are turned in one walk of the tree, each turn written where it costs least.
    if (pages.size() > 1 && TurnPagesInTree(ctx, doc, pages, turns))
        return true;
    for (int index : pages) {
        pdf_obj* page = LookupPage(ctx, doc, index);
        Mu(ctx, [&] {
            const int rotate = (ShownRotation(ctx, page) + 90 * turns) % 360;
            pdf_dict_put_int(ctx, page, PDF_NAME(Rotate), rotate);
        });
    }
    return true;
}

bool ResizePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, float width, float height)
{
    std::vector<PageMatrix> changes;
    for (int index : pages) {
        pdf_obj* page = LookupPage(ctx, doc, index);
        fz_matrix moved = fz_identity;
        if (ResizePage(ctx, doc, page, width, height, &moved))
            changes.push_back({pdf_to_num(ctx, page), moved});
    }
    TransformDestinations(ctx, doc, changes);
    return !changes.empty();
}

bool SplitPages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, bool keepPage,
                std::vector<float> xCuts, std::vector<float> yCuts, std::vector<PDFCORE_OBJECT_ID>* pieceIds)
{
    bool changed = false;
    std::vector<std::vector<PDFCORE_OBJECT_ID>> piecesByPage; // last page first
    // From the last page backwards, so the indexes of the pages still to split do not move.
    for (int index : Descending(pages)) {
        pdf_obj* page = LookupPage(ctx, doc, index);
        const std::vector<fz_rect> pieces = PieceBoxes(ctx, page, xCuts, yCuts);
        if (pieces.empty())
            continue;
        PageCopies copies(ctx);
        for (const fz_rect& piece : pieces)
            copies.Add(doc, page, &piece);
        if (!keepPage)
            Mu(ctx, [&] { pdf_delete_page(ctx, doc, index); });
        copies.InsertAll(doc, keepPage ? index + 1 : index);
        piecesByPage.emplace_back();
        copies.AppendIds(piecesByPage.back());
        changed = true;
    }
    if (pieceIds)
        for (auto it = piecesByPage.rbegin(); it != piecesByPage.rend(); ++it)
            pieceIds->insert(pieceIds->end(), it->begin(), it->end());
    return changed;
}

bool ClonePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int dest)
{
    int count = 0;
    Mu(ctx, [&] { count = pdf_count_pages(ctx, doc); });
    if (dest < 0 || dest > count)
        dest = count;
    // Every source is copied before anything is inserted, so the listed indexes stay valid.
    PageCopies copies(ctx);
    for (int index : pages)
        copies.Add(doc, LookupPage(ctx, doc, index), nullptr);
    copies.InsertAll(doc, dest);
    return !copies.Empty();
}

} // namespace pdfcore_pages
