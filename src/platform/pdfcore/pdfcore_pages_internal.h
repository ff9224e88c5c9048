#pragma once
// Page-structure edits on MuPDF objects, below the PDFCORE_ entry points of the page family.
//
// Every function here works on one open pdf_document inside a journal operation that the caller
// opened, and reports a MuPDF failure as an EngineError exception (MuPDF's own error jumps never
// cross C++ frames here: each MuPDF call sequence runs inside Mu).
//
// What the edits do, in the terms a user sees them (the page as shown: /Rotate applied, origin
// at the top-left corner of the visible box, y downwards, in points):
//  - Rotate adds quarter turns to the page's /Rotate, starting from the value it inherits, and
//    writes the result on the page itself.
//  - Resize gives each page the new size as shown (width x height after its rotation). The old
//    content is scaled uniformly to fit and centred, exactly as the page size dialog previews it;
//    the content streams are wrapped, never rewritten, and clipped to the old visible box so that
//    nothing that lay outside the page shows on a larger one. Annotation geometry and every
//    destination into the page (links, outline items, named destinations) follow the content.
//  - Split cuts each page along the given lines, measured from the top and left edges of the page
//    as shown. Lines are sorted, duplicates and lines on or outside a page's edge are ignored for
//    that page, so pages of other sizes take only the lines that fall inside them. Every piece
//    becomes a page of its own whose visible box is its part of the original; the pieces follow
//    in reading order (rows from the top, left to right) and replace the page, or follow it when
//    the original is kept. Annotations that touch a piece are copied onto it.
//  - Clone and split pieces never share annotations with their original: every annotation, its
//    appearance streams and its pop-up are copied. Content streams and resources stay shared, so
//    writers of page content must always write new stream objects.
//  - Move, reverse and delete keep the page objects: a page's id stays the same wherever it goes.
//  - Deleting every page leaves one blank page of the former first page's size, in the same step.

#include "pdfcore_internal.h"

#include <utility>
#include <vector>

namespace pdfcore_pages {

using pdfcore::Mu;

// The page edits. Page lists are 0-based indexes of the document before the edit; callers have
// checked that every index exists. Each answers whether it changed the document.
bool RotatePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int quarterTurns);
bool ResizePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, float width,
                 float height);
// pieceIds (may be null) receives the ids of the new pages, in page order.
bool SplitPages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, bool keepPage,
                std::vector<float> xCuts, std::vector<float> yCuts, std::vector<PDFCORE_OBJECT_ID>* pieceIds);
bool AddBlankPages(fz_context* ctx, pdf_document* doc, float width, float height, int count, int at);
bool DeletePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages);
bool MovePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int dest);
bool ClonePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int dest);
bool ReversePages(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages);

// Rebuilds a page tree with very wide nodes as nodes of a few dozen kids, so that finding a page
// by index stops costing a read of every page before it. Pages keep their objects and what they
// inherited; a damaged tree is left as it is. widerThan: only a tree with a node of more kids than
// that is rebuilt (0: any node too wide for quick lookups).
void BalancePageTree(fz_context* ctx, pdf_document* doc, int widerThan = 0);

// Where each page hangs: its node (the indirect reference), its index in the node's Kids and the
// page's own reference, all borrowed from the tree. In page order.
struct PageSlot
{
    pdf_obj* node = nullptr;
    int index = 0;
    pdf_obj* page = nullptr;
};
// Every page's slot, from one walk of the tree; false (slots untouched) when the tree is not
// sound (a cycle, a kid that is neither a node nor a page, deeper than the walk goes) or its
// pages do not add up to the document's page count.
bool ScanPageSlots(fz_context* ctx, pdf_document* doc, std::vector<PageSlot>& slots);
// Every page's reference (borrowed) from one walk of the tree, for loops over every page: looking
// each page up by index walks the tree again, which is quadratic on a tree whose pages hang from
// one node. Empty when ScanPageSlots does not find the tree sound; then look pages up one by one.
// Never throws.
std::vector<pdf_obj*> WalkedPages(fz_context* ctx, pdf_document* doc);

// Adds quarter turns to the listed pages (indexes, each once), writing each turn where it costs
// the fewest objects: a node whose pages are all listed takes the turn for every page that
// inherits its /Rotate, and only values written below it are turned besides; a listed page under
// a node that is not wholly listed takes its own. False (nothing written) on a tree that
// ScanPageSlots does not find sound.
bool TurnPagesInTree(fz_context* ctx, pdf_document* doc, const std::vector<int>& pages, int quarterTurns);

// Reverses the order of every Kids array of a tree that ScanPageSlots found sound: the pages end
// in reverse order under the nodes they hung from, so what they inherit stays the same.
void ReversePageTree(fz_context* ctx, pdf_document* doc);

// Where each listed page ends up when the pages are taken out and placed back: the pure part of
// moving and reversing, in (final index, page index before the edit) pairs, ascending by final
// index. Only listed pages appear; every other page keeps its relative order.
using Placement = std::pair<int, int>;
std::vector<Placement> MovePlacements(const std::vector<int>& pages, int dest, int pageCount);
std::vector<Placement> ReversePlacements(const std::vector<int>& pages);

// Cut positions that fall strictly inside (0, extent), sorted and without near-duplicates.
std::vector<float> CutsInside(std::vector<float> cuts, float extent);

// A page's content moved by a matrix (PDF space before -> after), named by its object number.
struct PageMatrix
{
    int pageNum;
    fz_matrix matrix;
};
// Moves every explicit destination (links, outline items, named destinations, open action) that
// points into one of the changed pages along with the page's content.
void TransformDestinations(fz_context* ctx, pdf_document* doc, const std::vector<PageMatrix>& changes);
// After pages left the tree (named by object number): takes out every reference to them and to
// the annotations only they listed, wherever it is (structure tree, form fields, article threads,
// actions, destinations, outline items, links), so that nothing keeps their content in a saved
// file. Destinations keep their places but lead nowhere; outline items keep their titles.
void DropReferencesToPages(fz_context* ctx, pdf_document* doc, const std::vector<int>& deletedPages);

// Annotation helpers shared by clone, split and resize.
void CopyAnnotations(fz_context* ctx, pdf_document* doc, pdf_obj* fromPage, pdf_obj* toPage,
                     const fz_rect* onlyTouching);
void TransformAnnotations(fz_context* ctx, pdf_obj* page, fz_matrix m, float scale);
// The geometry of one annotation (its rectangle and point lists) moved by m; scale scales its
// border widths (RD). MuPDF calls: run it inside Mu.
void TransformAnnotation(fz_context* ctx, pdf_obj* annot, fz_matrix m, float scale);

} // namespace pdfcore_pages
