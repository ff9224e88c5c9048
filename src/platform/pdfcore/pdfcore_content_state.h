#pragma once
// What the page-content families keep per document, beside MuPDF's objects: the image draws of
// the pages asked about, with the engine's image ids. All of it is a cache of the content: it is
// keyed by the content streams it was read from and dropped after every undo and redo.

#include "pdfcore_fontprep.h"
#include "pdfcore_form.h"
#include "pdfcore_pushdown.h"
#include "pdfcore_rewrite.h"
#include "pdfcore_roommap.h"
#include "pdfcore_textlayout.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace pdfcore {

struct PageImages
{
    uint64_t key = 0;             // ContentKey of the content the entry describes
    bool drawsValid = false;      // false: ids known, draws still to be read
    std::vector<ImageDraw> draws; // in drawing order
    std::vector<int32_t> ids;     // engine image id of each draw (same order)
};

// One glyph of a block as the page's text showed it: its origin (page coordinates) and character.
struct GlyphMark
{
    float x = 0;
    float y = 0;
    char32_t c = 0;
    int line = 0; // the block's page line
};

// One line of a block as the page showed it, in the block's frame: an edit that lays the line out
// as it stood leaves its glyphs in the page's content as they are.
struct SourceLine
{
    int chars = 0; // characters of the text read from it
    float x = 0;   // its first character's place
    float baseline = 0;
    bool hyphen = false; // it ends in a hyphen that broke a word (not part of the text)
};

// A block of text of the page's own content, as the engine edits it.
struct TextBlock
{
    fz_rect rect = fz_empty_rect;  // page coordinates
    fz_matrix frame = fz_identity; // the text's own frame (x along the lines, y down) to page coordinates
    float wrap = 0;                // frame width the lines are broken at
    float indent = 0;
    std::u32string text;           // lines separated by '\n'
    TextStyleRecord style{};       // the paragraph's settings (alignment, gaps) and the block's first style
    CharStyles chars;              // the style of each character (at least one style)
    TextPins pins;                 // where the characters read from the page stood
    std::vector<GlyphMark> glyphs; // the glyphs the block was read from, by x: what an edit takes out
    std::vector<SourceLine> lines; // the page lines the block was read from
    bool listing = false;          // code: every line that shows its font's kind set in a monospaced one
};

struct TextPage
{
    uint64_t key = 0; // ContentKey the list was read from
    std::vector<TextBlock> blocks;
};

// The text block being edited: one journal operation from focus to focus loss.
struct TextSession
{
    bool open = false;
    int page = -1;
    int pageNum = 0;
    PDFCORE_OBJECT_ID pageId{0, 0};
    int block = -1;
    TextCursor cursor;
    int journalBefore = 0;
    bool added = false;               // the block is new
    bool written = false;             // the page content holds the block's new text
    int baseContents = 0;             // the page's content without the block (object number)
    int textContents = 0;             // the block's text, after it (object number)
    int afterContents = 0;            // the page's content after the block's text (object number)
    fz_buffer* base = nullptr;        // that content, made at focus and written with the first change
    pdf_obj* baseRes = nullptr;       // and its resources
    std::vector<char> removed;        // the block's page lines the base content lacks
    pdf_obj* pageContents = nullptr;  // the page's content and resources before the session
    pdf_obj* pageResources = nullptr; // (kept while it lasts: the base is made from them again)
    // The written base content whole, and where in it the block's first removed glyph was drawn:
    // the base and after streams hold it split there (arrangement 1) or the base holds all of it,
    // the text coming after (0); -1: not written yet.
    fz_buffer* whole = nullptr;
    ContentPlace place;
    int arrangement = -1;
    TextLayout layout;
    RoomMap room;                    // what the page draws around the block (mapped at its first change)
    fz_rect covered = fz_empty_rect; // what of it the text now lands on
    // What the whole content draws (read when the block first grows), and the move of what lies
    // under the block that the written content holds.
    std::vector<DrawnItem> drawn;
    bool drawnRead = false;
    PushDown push;
    std::vector<MovedAnnot> movedAnnots; // the links and comments moved with it
};

// The typewriter comment being edited.
struct CommentEdit
{
    bool open = false;
    int page = -1;
    PDFCORE_OBJECT_ID id{0, 0};
    std::u32string text;
    TextStyleRecord style{};
    TextCursor cursor;
    TextLayout layout;
    fz_matrix frame = fz_identity; // layout frame (y down, inside the padding) to page coordinates
    int journalBefore = 0;         // focus to focus loss is one journal operation
    PDFCORE_OBJECT_ID pageId{0, 0};
};

// The form field being typed into: one journal operation from focus to focus loss.
struct FieldSession
{
    bool open = false;
    int page = -1;
    PDFCORE_OBJECT_ID id{0, 0};
    PDFCORE_OBJECT_ID pageId{0, 0};
    int journalBefore = 0;
    bool othersStale = false; // the field's other widgets still show the value before the session
};

struct ContentState
{
    std::unordered_map<int, PageImages> images;  // by page object number
    int32_t nextImageId = 1;                     // ids are never reused within a session
    std::unordered_map<int, TextPage> textPages; // by page object number
    TextSession session;
    FontCache sessionFonts;    // the fonts of the text block session (dropped when it ends)
    PreparedFontsPtr prepared; // substitute fonts made ready for the sessions
    CommentEdit comment;
    FieldSession field;
    // The widgets field changes drew anew since the view last took them (PDFCORE_TakeFieldRedrawAreas).
    std::vector<PDFCORE_FIELD_AREA> fieldRedrawn;
    bool embeddedFonts = false; // edited text was written in an embedded font (cut down at save)
    // Why the last edit of the text block was refused, wholly or in part (PDFCORE_TEXT_REFUSED_...,
    // 0: it was not), and the characters left out.
    int textRefusal = 0;
    std::u32string refusedChars;
    // The engine's TrueType font objects that list only the glyphs in use, by font digest (an
    // entry may name an object that undo took back: it is checked before use).
    std::unordered_map<std::string, int> glyphListFonts;
};

// The document's content state, made on first use.
ContentState& ContentOf(Document* doc);

// The topmost image drawn by the page's own content under the point (page coordinates).
bool FindImageAt(fz_context* ctx, Document* doc, int page, fz_point pt, int32_t* imageId);
// The first text block of the page whose rectangle holds the point.
bool FindTextBlockAt(fz_context* ctx, Document* doc, int page, fz_point pt, int* index);
// The style a typewriter comment is written in: the engine's own record of it, else what its
// default appearance says. Throws (MuPDF errors only).
void ReadTypewriterStyle(fz_context* ctx, pdf_annot* annot, TextStyleRecord* style);
// After the comment family wrote a typewriter comment: lays its text out again in style and
// writes the engine's own appearance (MuPDF's would drop bold, italic and the lines). Throws
// EngineError.
void RedrawTypewriter(fz_context* ctx, Document* doc, int page, PDFCORE_OBJECT_ID id,
                      const TextStyleRecord& style);
// Ends the text block session, if one is open (one journal step when it changed the page).
void EndTextSession(fz_context* ctx, Document* doc);
// Ends the typewriter editing session, if one is open (one journal step when it changed the
// comment).
void EndCommentSession(fz_context* ctx, Document* doc);

// Ends the form field typing session, if one is open (one journal step when it changed a value).
void EndFieldSession(fz_context* ctx, Document* doc);
// Draws the other widgets of the field being typed in with its value, where the keystrokes left
// them for later; before anything writes the document out. The caller holds DocLock. Never throws.
void SettleFieldSession(fz_context* ctx, Document* doc);

// A form that asks for new appearances (/NeedAppearances true) gets them at load: every widget is
// drawn from its value (password fields in bullets), and the request is taken out. Never throws.
void BuildRequestedAppearances(fz_context* ctx, Document* doc);

// A password field's value, taken out of the document for the length of a save.
struct HeldValue
{
    pdf_obj* field = nullptr; // kept reference
    pdf_obj* value = nullptr; // kept reference
};
// Before a save: takes the values of the password fields out of the document (with the journal
// set aside), so that the file never holds them; their appearances show only bullets. Never throws.
std::vector<HeldValue> HoldPasswordsForSave(fz_context* ctx, Document* doc);
// After the save: puts the values back. Never throws.
void RestorePasswordsAfterSave(fz_context* ctx, Document* doc, std::vector<HeldValue>& held);

// The journal operation of an editing session, from focus to focus loss, so that the whole
// session is one undo step. False when MuPDF refuses; *position is the journal position before.
bool BeginEditStep(fz_context* ctx, Document* doc, const char* title, int* position);
// Ends it; step describes the session when it changed the document (a session without a change
// leaves no step). Never throws.
void EndEditStep(fz_context* ctx, Document* doc, int position, UndoStep step);
// After an edit inside the open session: the document differs from its file, and the lock-free
// undo query offers the typing at once (undo ends the session first, which makes it a step).
// Nothing is left to redo, since the session's step will cut the steps ahead of it.
void NoteSessionChange(Document* doc);

} // namespace pdfcore
