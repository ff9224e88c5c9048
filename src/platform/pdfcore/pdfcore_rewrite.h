#pragma once
// Rewriting a page's own content: one processor that forwards every operator to an output
// processor (or nowhere, for read-only walks), follows the CTM and fill alpha, numbers the images
// the page draws and lets a hook keep, drop, re-place or add draws. Edits never touch a content
// stream in place (clones and split pieces share streams): the result becomes a new stream, and
// names are added only to resource dictionaries copied into the page first.
//
// Functions marked "throws" raise MuPDF errors: call them inside Mu() or fz_try.

#include "pdfcore_internal.h"

#include <string>
#include <vector>

namespace pdfcore {

// One image drawn by the page's own content (images inside forms are out of reach).
struct ImageDraw
{
    int ordinal = 0;        // 0-based position among the page's image draws
    bool isInline = false;  // BI ... EI
    std::string name;       // resource name of an XObject draw
    std::string colorSpace; // inline images: the named colour space, if any
    int objectNum = 0;      // the XObject's object number; 0 for inline images
    fz_matrix ctm{};        // the CTM at the draw: unit square to PDF user space
    float alpha = 1;        // fill alpha in force
    int width = 0;          // pixels
    int height = 0;
};

struct Rewriter;

// Decisions the rewriter asks for while it walks the content. Called from inside MuPDF: they
// must never throw C++ exceptions, hold no C++ object with a destructor while they call MuPDF,
// and may raise MuPDF errors (which abort the walk).
struct RewriteHooks
{
    // The draw is about to be forwarded; answer false to leave it out (the hook may have emitted
    // something else in its place).
    virtual bool OnImage(fz_context*, Rewriter&, const ImageDraw&, fz_image*) { return true; }
    virtual void AfterImage(fz_context*, Rewriter&, const ImageDraw&) {}
    // The content ends; the graphics state is back at the page's own.
    virtual void AtEnd(fz_context*, Rewriter&) {}

protected:
    ~RewriteHooks() = default;
};

struct RewriteState
{
    fz_matrix ctm;
    float alpha;
    size_t clipCount = 0;   // clips of the rewriter's list in force (a place is being looked for)
    bool clipsKnown = true; // false: a clip the rewriter does not follow is in force too
};

// A clip path of the content in PDF default user space: its subpaths as closed polygons, and the
// rule that fills them.
struct ClipArea
{
    std::vector<std::vector<fz_point>> rings;
    bool evenOdd = false;
};

// A place between two operators of the content a rewrite writes, where something drawn takes its
// turn in the page's drawing order: after *trigger turned non-zero, the end of the last text
// object before the first drawing other than text (or the end). The state is what is in force
// there in the content written.
struct ContentPlace
{
    const int* trigger = nullptr;
    fz_buffer* sink = nullptr; // where the content is written
    bool seen = false;         // a point after the trigger was met (the fields below: the last one)
    bool found = false;        // and the place is the last point met
    size_t offset = 0;         // bytes of the content before the place
    fz_matrix ctm = fz_identity;
    std::vector<ClipArea> clips;
    bool clipsKnown = true; // false: a clip of curves or of text is in force there as well
    // What the content paints after the place (paths, images, forms; PDF default user space, cut
    // to the clips in force), in drawing order, each with the trigger's count when it was painted.
    std::vector<fz_rect> later;
    std::vector<int> laterAt;
    // Points inside the glyphs the trigger counted, in the order it counted them (filled by whoever
    // counts): a painting after the place covered the first laterAt of them it holds.
    std::vector<fz_point> counted;
};

// Whether the quadrilateral (PDF default user space) lies inside every clip in force at the
// place, clear of their edges.
bool InsideClips(const ContentPlace& place, const fz_quad& quad);

// The line moves of the text object being read (Td, TD, T*, ', ", Tm), with their operands as
// the content gives them. MuPDF's filter adds up the moves of lines whose glyphs it takes out into
// one move in single precision (-23.99997 for two moves of -12): the line after is then drawn a
// little off its place, and a glyph on a pixel's edge comes out differently. The moves are written
// again one by one, so every line the edit keeps stands exactly where the page had it.
struct TextMoves
{
    enum Kind : unsigned char
    {
        kTd,
        kTD,
        kTstar,
        kTm
    };
    struct Move
    {
        Kind kind;
        float v[6];
    };
    std::vector<Move> moves; // of the text object being read, in order
};

struct Rewriter
{
    pdf_processor* out = nullptr; // where operators go; null for a read-only walk
    RewriteHooks* hooks = nullptr;
    pdf_obj* resources = nullptr; // the resources the content is read with (borrowed)
    // Turns the first Td/TD of each text object into the equivalent Tm, so that a filter further
    // down never carries a removed text object's offset into the next one.
    bool normaliseTextStart = false;

    // Set on a rewriter ahead of a filter: the text moves it reads are noted there.
    TextMoves* notedMoves = nullptr;
    // Set on a rewriter behind that filter: a move the filter wrote for several of them is written
    // as those moves (movesWritten: the last of them the output has had, -1: none since BT).
    const TextMoves* originalMoves = nullptr;
    int movesWritten = -1;

    std::vector<ImageDraw> draws; // every image draw met, in order
    std::vector<RewriteState> stack;
    RewriteState state{fz_identity, 1.f};
    bool textStartPending = false;
    bool failed = false; // a C++ allocation failed inside a callback

    // Set: the rewriter follows clips and text objects to find the place in what it forwards.
    ContentPlace* place = nullptr;
    std::vector<ClipArea> clips; // in force: the state's clipCount of them
    ClipArea path;               // the path being built (default user space)
    bool pathCurved = false;
    int pendingClip = 0; // W (1) or W* (2) waits for the painting operator
    bool inText = false;
    bool afterText = false; // the operator before was the end of a text object

    // Set: each marked-content sequence in force, innermost last: its ordinal among those met and
    // its replacement text (/ActualText, UTF-8; empty: none).
    std::vector<std::pair<int, std::string>>* marks = nullptr;
    int marksMet = 0;

    // Emits "q X cm [/gs gs] <draw> Q" at the current point so that the image is drawn with the
    // placement (unit square to PDF user space). Throws.
    void EmitImage(fz_context* ctx, const ImageDraw& draw, fz_image* image, fz_matrix placement,
                   const char* gsName);
    // The same on another output (a prologue written before the content), with the page's own
    // graphics state in force. Throws.
    static void EmitImageOn(fz_context* ctx, pdf_processor* out, fz_matrix current, const ImageDraw& draw,
                            fz_image* image, fz_matrix placement, const char* gsName);
};

// The rewriter as a link of a processor chain: it forwards to rw->out. Close it before rw->out, and
// drop it. Throws.
pdf_processor* NewRewriteProcessor(fz_context* ctx, Rewriter* rw);
// Walks the page's content through the rewriter. The caller closes rw->out afterwards. Throws.
void RunRewriter(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, Rewriter* rw);
// The same walk over the given content and resources (the page's as they were at some time).
void RunRewriterOn(fz_context* ctx, pdf_document* doc, pdf_obj* res, pdf_obj* contents, Rewriter* rw);

// PDF user space to the engine's page coordinates (the page as shown, y down).
fz_matrix PageCtm(fz_context* ctx, pdf_obj* pageObj);
// The image's unit square (top row first, as the engine shows images) to page coordinates.
fz_matrix ImageViewMatrix(fz_matrix placement, fz_matrix pageCtm);
// The placement that shows the image through view (the inverse of ImageViewMatrix).
fz_matrix PlacementFromView(fz_matrix view, fz_matrix pageCtm);

// The page's resources copied into the page (the dictionary may be inherited or shared), with
// the named sub-dictionary copied as well when sub is not null; answers the sub-dictionary (or
// the resources). Throws.
pdf_obj* OwnResources(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, pdf_obj* sub);
// A name of the form prefix<n> that dict does not hold yet. Throws.
void FreshName(fz_context* ctx, pdf_obj* dict, const char* prefix, char* out, size_t size);
// Adds an ExtGState with fill and stroke alpha to the page's own resources; writes its name.
// Throws.
void AddAlphaState(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, float alpha, char* name,
                   size_t size);
// Makes buf the page's content, as a new stream object. Throws.
void SetPageContents(fz_context* ctx, pdf_document* doc, pdf_obj* pageObj, fz_buffer* buf);
// Identifies the page's current content: the object numbers of its content streams. Two states
// with equal keys draw the same content (streams are never edited in place). Throws.
uint64_t ContentKey(fz_context* ctx, pdf_obj* pageObj);

} // namespace pdfcore
