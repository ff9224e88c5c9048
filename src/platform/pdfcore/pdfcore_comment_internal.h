#pragma once
// The comment family below its PDFCORE_ entry points: how comment kinds map onto PDF annotations,
// and reading and writing one annotation from and to a PDFCORE_COMMENT_INFO record.
//
// Geometry is in the engine's page coordinates (the page as shown, y downwards); MuPDF's own
// annotation calls already work in that space, except /Rect of the kinds MuPDF refuses to report
// a rectangle for, which is read and written here directly.
//
// Functions marked "throws" raise MuPDF errors and create no C++ object with a destructor: call
// them inside Mu() or fz_try.

#include "pdfcore_internal.h"

#include <string>
#include <vector>

namespace pdfcore_comment {

// How a comment kind keeps its geometry.
enum class Shape
{
    Box,    // a rectangle drawn from the bounding box of its points (rectangle, ellipse)
    Area,   // area highlight: one highlight quad covering the bounding box of its points
    Markup, // text markup: quads from point pairs (left, top), (right, bottom)
    Line,   // two end points
    Poly,   // vertices
    Ink,    // strokes
    Anchor  // an icon, stamp or text box placed by its top-left point
};

struct TypeEntry
{
    int32_t type;                // PDFCORE_COMMENT_TYPE
    enum pdf_annot_type subtype; // the PDF annotation subtype that stores it
    const char* intent;          // /IT that tells it apart from other kinds of that subtype, or null
    Shape shape;
};

// The entry of a comment type; null for a type the engine does not support.
const TypeEntry* EntryForType(int32_t type);
// The entry of a stored annotation; null for annotations that are not comments (links, widgets,
// pop-ups, kinds the editor does not know). Throws.
const TypeEntry* EntryForAnnot(fz_context* ctx, pdf_annot* annot);

// Standard stamps: the engine's stamp code and the /Name under which the stamp is stored.
const char* StampNameForCode(int32_t code);
int32_t StampCodeForName(const char* name); // 0 for a name without a code

// Geometry of a record, prepared outside MuPDF's error frames.
struct Geometry
{
    std::vector<fz_point> points; // vertices, line end points, or every ink point in stroke order
    std::vector<int> strokes;     // ink: number of points of each stroke
    std::vector<fz_quad> quads;   // text markup and area highlight
    fz_rect rect = fz_empty_rect; // box and anchored kinds: the rectangle to store
    bool keep = false;            // an update without geometry: leave the stored one alone
};

// Builds the geometry a record asks for. isNew: the record adds a comment. An anchored kind gets
// its anchor as the first point and, when its size is known, its rectangle (a typewriter box
// without a size is measured from its text by the writer). Answers false when the record's
// geometry is missing or not finite.
bool BuildGeometry(const TypeEntry& entry, const PDFCORE_COMMENT_INFO& info, bool isNew, Geometry* out);

// Everything the writer needs besides the record: prepared outside MuPDF's error frames.
struct WriteInput
{
    const TypeEntry* entry = nullptr;
    const PDFCORE_COMMENT_INFO* info = nullptr;
    Geometry geometry;
    std::string fileName; // file attachment: the base name stored with the embedded file
    bool isNew = false;
};

// Writes the record's fields and geometry into the annotation and regenerates its appearance.
// Throws.
void WriteAnnot(fz_context* ctx, pdf_document* doc, pdf_page* page, pdf_annot* annot, const WriteInput& in);

// Fills the record from the annotation (pointers stay null: the texts and points have calls of
// their own). Throws.
void ReadAnnot(fz_context* ctx, pdf_page* page, pdf_annot* annot, const TypeEntry& entry,
               PDFCORE_COMMENT_INFO* info);

// Point queries: fill at most count points, answer the full number. Throws.
int ReadQuadPoints(fz_context* ctx, pdf_annot* annot, const TypeEntry& entry, PDFCORE_POINT* out, int count);
int ReadVertices(fz_context* ctx, pdf_page* page, pdf_annot* annot, const TypeEntry& entry,
                 PDFCORE_POINT* out, int count);
int ReadInkStroke(fz_context* ctx, pdf_annot* annot, int stroke, PDFCORE_POINT* out, int count);

// The annotation's rectangle in page coordinates, for every subtype. Throws.
fz_rect AnnotRect(fz_context* ctx, pdf_page* page, pdf_annot* annot);

} // namespace pdfcore_comment
