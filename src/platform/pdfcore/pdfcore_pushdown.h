#pragma once
// Room for a growing paragraph: what the page draws under it in its column is moved down by the
// height the paragraph gained, so that its new lines never land on the next paragraph or on the
// rule under a table cell. The row of a table grows with its cell: the rules crossing the gap
// under the paragraph are lengthened, the rules, rows and text below move as a whole.
//
// Functions marked "throws" raise EngineError.

#include "pdfcore_internal.h"

#include <vector>

namespace pdfcore {

// A move of the content under a paragraph (page coordinates, y down).
struct PushDown
{
    bool on = false;
    float cut = 0;        // what lies wholly below it in the column moves down
    float x0 = 0, x1 = 0; // the column
    float dy = 0;         // how far
};

bool SamePush(const PushDown& a, const PushDown& b);

// What one drawing operator of the content draws (page coordinates), in the content's order.
struct DrawnItem
{
    enum Kind
    {
        Path,
        Clip,
        Text,  // a whole text object
        Other, // an image, a shading, a form
    };
    Kind kind = Path;
    fz_rect box = fz_empty_rect;
    bool textClip = false; // a text object that adds its glyphs to the clip
};

// Every drawing of the content (resources res), with pageCtm from PDF user space to page
// coordinates. Throws.
void ReadDrawnItems(fz_context* ctx, pdf_document* doc, fz_buffer* content, pdf_obj* res,
                    const fz_matrix& pageCtm, std::vector<DrawnItem>* items);

// Plans the move that makes room for a paragraph whose text ended at oldBottom and now ends dy
// lower, between x0 and x1: nothing when the gap under it holds the new lines, or when the move
// would not be sound (text or an image crossing the gap, no room left at the column's foot above
// the page's margin). pageHeight: the page's height in page coordinates.
PushDown PlanPushDown(const std::vector<DrawnItem>& items, float x0, float x1, float top, float oldBottom,
                      float dy, float pageHeight);

// The content with the move made, at the marker written where the place was (offset in content):
// *placeOffset becomes the place's offset in what is written. Throws.
fz_buffer* PushContentDown(fz_context* ctx, pdf_document* doc, fz_buffer* content, pdf_obj* res,
                           const fz_matrix& pageCtm, const std::vector<DrawnItem>& items,
                           const PushDown& push, size_t* placeOffset);

// Where a box of the page stands after the move (a box crossing the cut grows).
fz_rect PushedBox(const PushDown& push, fz_rect box);

// An annotation the session moved with the content: its index in the page's /Annots and how far
// it stands below its own place (page coordinates).
struct MovedAnnot
{
    int index = -1;
    float dy = 0;
};

// Whether the page's annotations let the move be made: a link or a comment that the cut would
// split cannot follow the content, nor may a form field stand on what moves (its value is drawn
// where the field is, not where the text went). moved: what the session has moved so far (their
// own places are judged). Throws.
bool AnnotsAllowPush(fz_context* ctx, pdf_obj* page, const fz_matrix& pageCtm, const PushDown& push,
                     const std::vector<MovedAnnot>& moved);

// Puts every annotation lying wholly on what the push moves at its moved place (a pop-up goes with
// the comment it belongs to), and those an earlier push of the session moved back where this one
// leaves them. Only the geometry changes: the appearance is placed by the rectangle and keeps its
// matrix. Throws.
void PushAnnotsDown(fz_context* ctx, pdf_obj* page, const fz_matrix& pageCtm, const PushDown& push,
                    std::vector<MovedAnnot>* moved);

} // namespace pdfcore
