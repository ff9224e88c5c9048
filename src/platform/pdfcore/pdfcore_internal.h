#pragma once
// The engine layer's internal helpers, shared by the sources of every family. Only files of
// src/platform/pdfcore include this header (it pulls in MuPDF).
//
// Rules every family follows:
// - MuPDF reports errors with setjmp/longjmp (fz_try/fz_catch). No C++ object with a destructor
//   may be created inside a fz_try body or inside anything it calls that can throw, and nothing may
//   `return`/`break` out of a fz_try body. Create std::string/std::vector before the try, or use
//   Mu() below, which runs a body of MuPDF calls and plain data and turns a MuPDF error into an
//   EngineError exception after fz_catch has cleaned up.
// - Callbacks that MuPDF calls (devices, processors, filters) must never throw C++ exceptions.
// - Every PDFCORE_ entry point that touches a document takes DocLock first, then works in
//   ThreadContext(). Errors never leave an entry point: they become its documented answer.
// - Every change to a document runs inside RunOperation (one journal step, abandoned on failure),
//   never outside: MuPDF's journal crashes on objects created outside an operation. The only
//   exception is a change in place with the journal set aside (JournalAside) for a save.
// - After anything that changes the page tree (page edits, undo, redo) call InvalidatePages.

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

#include "pdfcore.h"
#include "pdfcore_filestream.h"
#include "pdfcore_privatecopy.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace pdfcore {

// ---- Contexts ---------------------------------------------------------------------------------

// The calling thread's clone of the engine's base context (created on first use, dropped when the
// thread ends or the engine is shut down). Null when PDFCORE_Init has not run.
fz_context* ThreadContext();
// Whether a context is one of the engine's (its bases and their clones). The engine's copy of MuPDF
// also serves the print library and the converter plug-in, whose contexts keep MuPDF's own ways.
bool IsEngineContext(const fz_context* ctx);

struct Document;
// The calling thread's context for one document. Every document has a MuPDF context of its own
// (its own store, glyph cache and locks), so renderers working on different documents never
// contend for MuPDF's global locks; each thread works in its own clone of it. Null when the
// engine is not initialised or the context cannot be made.
fz_context* ThreadContext(Document* doc);
// Drops the document's contexts (its base and every thread's clone); called as the document dies.
void ReleaseDocumentContexts(Document* doc);

// A MuPDF error carried as a C++ exception, outside every fz_try.
class EngineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Runs body (MuPDF calls and plain data only) inside fz_try; a MuPDF error becomes EngineError.
template <class Body> void Mu(fz_context* ctx, Body&& body)
{
    char message[256];
    message[0] = 0;
    volatile int failed = 0;
    fz_try(ctx)
    {
        body();
    }
    fz_catch(ctx)
    {
        failed = 1;
        fz_strlcpy(message, fz_caught_message(ctx), sizeof message);
    }
    if (failed)
        throw EngineError(message);
}

// Writes one line to the engine's log (stderr), in the program's log format.
void Log(const char* function, int line, const char* message);
#define PDFCORE_LOG(message) ::pdfcore::Log(__func__, __LINE__, (message))

// ---- Object ids -------------------------------------------------------------------------------

// Object number and generation of an indirect object; zero id for a direct or null object.
PDFCORE_OBJECT_ID ObjectId(fz_context* ctx, pdf_obj* obj);
// The indirect reference named by an id (caller drops it), or null when the document has no such
// object or its generation differs. Throws a MuPDF error (use inside fz_try or Mu).
// The generation of an object as its references name it. An object inside an object stream always
// has generation 0; its entry's gen field holds its index within that stream.
inline int EntryGeneration(const pdf_xref_entry* entry)
{
    return entry->type == 'o' ? 0 : entry->gen;
}

// The entry of object num in one section of the document's table (0: the newest), or null when that
// section does not hold it.
inline pdf_xref_entry* EntryInSection(pdf_document* pdf, int section, int num)
{
    for (pdf_xref_subsec* sub = pdf->xref_sections[section].subsec; sub; sub = sub->next)
        if (num >= sub->start && num < sub->start + sub->len && sub->table[num - sub->start].type)
            return &sub->table[num - sub->start];
    return nullptr;
}
pdf_obj* ObjectFromId(fz_context* ctx, pdf_document* doc, PDFCORE_OBJECT_ID id);
inline bool IsValidId(PDFCORE_OBJECT_ID id)
{
    return id.num > 0;
}
inline bool SameId(PDFCORE_OBJECT_ID a, PDFCORE_OBJECT_ID b)
{
    return a.num == b.num && a.gen == b.gen;
}

// ---- Undo steps -------------------------------------------------------------------------------

// What one journal step touched, kept beside MuPDF's journal (which records no typed changes).
// The undo family extends this record; every mutating family fills what it knows.
struct UndoStep
{
    std::string title;
    int opType = -1; // PDFCORE_UNDO_OP_TYPE, -1 when the step reports nothing
    int target = -1; // PDFCORE_UNDO_TARGET
    std::vector<PDFCORE_UNDO_PAGE_INFO> pages;
    std::vector<PDFCORE_UNDO_OBJECT_INFO> objects;
    PDFCORE_UNDO_OUTLINE_INFO outline{};
    bool dead = false; // a failed operation that was rolled back: never offered for redo
};

// ---- Documents --------------------------------------------------------------------------------

// One open document of the layer (what a PDFCORE_DOCUMENT* points to).
struct DocumentContexts;

// What the page-content families (images, text blocks) keep per document; see
// pdfcore_content_state.h.
struct ContentState;
void DestroyContentState(ContentState* state);
// The content families around a journal move: open edit sessions end before it, and what they
// kept of page content is dropped after it.
void ContentBeforeJournalMove(fz_context* ctx, Document* doc);
void ContentAfterJournalMove(fz_context* ctx, Document* doc);
// Before any other change of the document: a text block session ends first, so that the change
// (a page deleted or moved under it, say) is a step of its own and the session never writes on
// into a page it no longer stands on.
void ContentBeforeOperation(fz_context* ctx, Document* doc);
// Drops what the content families hold of MuPDF; called as the document dies. Never throws.
void ReleaseContentObjects(fz_context* ctx, Document* doc);

struct Document
{
    std::mutex lock;                      // serialises every MuPDF call on this document (see DocLock)
    DocumentContexts* contexts = nullptr; // see ThreadContext(Document*)
    fz_document* fzdoc = nullptr;
    pdf_document* pdf = nullptr;

    // Read at load: MuPDF overwrites the key on every authentication attempt.
    PDFCORE_DOC_AUTH_INFO auth{};
    int permissions = -4;
    std::string goodPassword; // the last password that opened the document; wiped at close
    // The document's file and what it was when loaded or last saved (device, inode, size,
    // modification time): path is empty for a new document. Changed only by a save the document
    // takes as its file (PDFCORE_AdoptSavedFile); guarded by fileLock, since GetFileState and
    // OpenReader run without the document lock.
    std::mutex fileLock;
    std::string path;
    uint64_t fileStamp[4] = {0, 0, 0, 0};
    // A private copy of the file at path as loaded or saved (see pdfcore_privatecopy.h): it tells a
    // file only touched from one written over, and readers on other threads open it. -1 when the
    // file is too large for a copy or the copy failed.
    int baselineFd = -1;
    // The content hash of the private copy, for the file stamp it was taken of (recovery copies
    // carry it; see PDFCORE_RECOVERY_ORIGIN). Guarded by fileLock.
    unsigned char baselineHash[32] = {};
    uint64_t baselineHashStamp[4] = {0, 0, 0, 0};
    bool baselineHashed = false;
    // A document restored from a recovery copy whose file another program replaced or wrote over
    // while no document had it open: the file state it answers (PDFCORE_FILE_REPLACED or
    // _REWRITTEN) while the file stays as found, and the origin its own copies carry on, until a
    // save takes a file as the document's. Guarded by fileLock.
    int changedBeforeRestore = 0;
    PDFCORE_RECOVERY_ORIGIN restoreOrigin{};
    // What MuPDF reads the document from: the private copy made at load, or else the file itself.
    FILE* sourceFile = nullptr;
    bool sourceIsCopy = false;
    // The private copy still being filled when a lazy load returned: MuPDF reads the file itself
    // until the copy is complete, then the copy (copyReadFd, switched to by the filling thread);
    // SettleCopy takes the rest over. The file stays open (loadedFile) until the document goes, for
    // a read that took its descriptor just before the switch.
    std::unique_ptr<PrivateCopyInBackground> pendingCopy;
    std::mutex copyLock;
    std::atomic<int> copyReadFd{-1};
    FILE* loadedFile = nullptr;
    // What MuPDF's stream on the file reads (see pdfcore_filestream.h): sourceFile's descriptor.
    StreamSource readSource;

    // Whether the document differs from its file: what IsDocDirty answers. It is kept by:
    // - load: clean, cleanPosition 0; a page tree repaired at load is dirty off the journal (the
    //   file still holds the broken tree and no undo takes the repair back);
    // - a new document: dirty off the journal, since it has no file at all;
    // - an edit (an operation or an edit session that left a journal step): dirty;
    // - undo and redo: clean exactly when they reach cleanPosition and nothing is dirty off the
    //   journal;
    // - an edit begun below cleanPosition (after undoing past a save) replaces the steps that
    //   led there: cleanPosition becomes -1, out of reach of any undo or redo;
    // - clearing the history: cleanPosition becomes the new, empty journal's position when the
    //   document was clean, else -1;
    // - a successful write (save, save as, encryption): clean, cleanPosition the current position;
    //   a failed write changes nothing here (the document core marks a write whose file it could
    //   not put in place dirty again);
    // - SetDocDirty from outside: dirty; when made at cleanPosition with no edit session open it
    //   has no journal step to undo, so it stays dirty off the journal until the next save. Inside
    //   an open edit session the change belongs to the session's coming step.
    // The document goes on after a save (the document core no longer reopens the file), so the
    // history reaches back past every save.
    std::atomic<bool> dirty{false};
    int cleanPosition = 0;
    std::atomic<int> journalPosition{0};
    std::atomic<bool> dirtyOffJournal{false};
    std::atomic<bool> editStepOpen{false}; // between BeginEditStep and EndEditStep
    // Grows with every operation, edit step, undo, redo and SetDocDirty (PDFCORE_GetChangeCount).
    std::atomic<unsigned> changeCount{0};
    std::atomic<bool> commentsVisible{true};

    // Answers of the queries made without the document lock (a render may hold it for seconds),
    // kept up to date by every call that changes them (see RefreshQueryState).
    std::atomic<bool> canUndo{false};
    std::atomic<bool> canRedo{false};
    std::atomic<bool> hasOutlines{false};
    // The undo history was cleared while the lock was busy: the journal is discarded by the next
    // call that uses it.
    std::atomic<bool> clearUndoPending{false};
    // A copy of the document's security handler for password checks without the document lock
    // (MuPDF overwrites the key of the handler it authenticates against). Null when not
    // encrypted; guarded by authLock.
    pdf_crypt* authCrypt = nullptr;
    std::mutex authLock;

    // Undo steps, index i = journal step i (pdf_undoredo_state).
    std::vector<UndoStep> steps;

    // Pages kept loaded between calls (a small LRU; plain data so it can change inside fz_try).
    struct PageSlot
    {
        fz_page* page = nullptr;
        int index = -1;
        unsigned stamp = 0;
    };
    static constexpr int kPageSlots = 8;
    PageSlot pageSlots[kPageSlots];
    unsigned pageStamp = 0;

    // Page id -> index, built on demand and dropped by InvalidatePages.
    std::unordered_map<int, int> pageIndexByNum;
    bool pageMapValid = false;
    // The page tree was rebuilt at load (see CheckPageTree), or after it by FinishLoadChecks.
    std::atomic<bool> repaired{false};
    // Loaded lazily (PDFCORE_LoadFileLazily): the check of the cross-reference table and the
    // journal wait for FinishLoadChecks; and whether MuPDF had rebuilt the table by the end of the
    // load. Guarded by DocLock.
    bool checksPending = false;
    bool rebuiltAtLoad = false;
    // The lazy load found the page tree's root and first page sound and left the walk of every
    // page (CheckPageTree and what follows it) to FinishLoadChecks; until then each page loaded gets
    // its inline annotations numbered as it loads. Guarded by DocLock.
    bool pageTreePending = false;
    // While it waits: the number of objects the file holds, to tell whether the check found the
    // pages as the file alone shows them.
    int objectsAtLoad = 0;
    // FinishLoadChecks read the file again and prepared the pages anew since the last
    // PDFCORE_FinishLoadChecks answered.
    std::atomic<bool> pagesChangedUnreported{false};
    // How far a reader of the document (PDFCORE_OpenReader), which opens the same bytes, may take
    // the load's checks as made instead of making them again: set as the checks find nothing to
    // set right (the document's own, or those a reader made in its place while the document's
    // waited), and back to kChecksUnknown when the document stands for other bytes (a save it
    // adopts, a recovery copy); nothing sets it again after that. Read without the document lock.
    static constexpr int kChecksUnknown = 0;   // a reader makes every check
    static constexpr int kPagesFoundSound = 1; // the cross-reference check is still to come
    static constexpr int kChecksFoundSound = 2;
    static constexpr int kTreeLeftForLater = 3; // the page tree's check is still to come too
    std::atomic<int> checksForReaders{kChecksUnknown};
    // Taken by a reader while it makes the checks its document left for later (see OpenReader).
    std::mutex readerChecksLock;
    // The page tree changed since the load's checks (see InvalidatePages). Read without the lock.
    std::atomic<bool> pagesChangedSinceLoad{false};
    // A reader that took its document's checks as made, its table never rebuilt, opened while the
    // document's pages were still those of the load: it shows the pages the document showed then,
    // by count, size and id.
    bool showsLoadedPages = false;
    // An edit (an operation or an edit session) has begun since the load, and whether MuPDF had
    // rebuilt the cross-reference table by then (see NoteEdit).
    bool edited = false;
    bool repairedBeforeEdit = false;
    // Content streams of the file that a save found to decode cleanly (see MendUnreadableContents).
    std::unordered_set<int> soundContentStreams;

    std::unique_ptr<ContentState, void (*)(ContentState*)> content{nullptr, &DestroyContentState};

    ~Document();
};

inline Document* FromHandle(PDFCORE_DOCUMENT* handle)
{
    return reinterpret_cast<Document*>(handle);
}
inline PDFCORE_DOCUMENT* ToHandle(Document* doc)
{
    return reinterpret_cast<PDFCORE_DOCUMENT*>(doc);
}

// Entry-point preamble: the document and the calling thread's context; false when either is
// missing (a null handle, or the engine not initialised).
struct Call
{
    Document* doc;
    fz_context* ctx;
    explicit operator bool() const { return doc && ctx && doc->pdf; }
};

inline Call Begin(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return Call{doc, doc ? ThreadContext(doc) : nullptr};
}

// The document lock every entry point takes before touching MuPDF objects of the document.
using DocLock = std::lock_guard<std::mutex>;

// The page at index, loaded once and kept in the document's page slots (borrowed: do not drop).
// Throws a MuPDF error: call inside fz_try or Mu.
fz_page* LoadPage(fz_context* ctx, Document* doc, int index);
// The same for a page named by its id; null when no page has that id.
fz_page* LoadPageById(fz_context* ctx, Document* doc, PDFCORE_OBJECT_ID id);
// 0-based index of the page with that id, -1 when none (builds the id map when needed).
int PageIndexFromId(fz_context* ctx, Document* doc, PDFCORE_OBJECT_ID id);
// Releases the kept page of that index (-1: every kept page).
void DropPages(fz_context* ctx, Document* doc, int index = -1);
// After the page tree changed: drops kept pages and the id map. Callers that cache page sizes
// (PdfDocument) re-read them after the call that changed the pages.
void InvalidatePages(fz_context* ctx, Document* doc);

// At load, before anything reads pages: checks the page tree against the file and rebuilds it in
// memory when it is broken (a /Count that lies, a cycle, kids that are not pages, a missing root).
// Runs before the journal is enabled. Never throws.
void CheckPageTree(fz_context* ctx, Document* doc);
// What a lazy load reads of the page tree in place of the check above: whether the tree's root
// states a page count the file can hold and its first page is a page object. True lets the check
// wait; false (damage in plain sight) calls for the check at once. Never throws.
bool PageTreeLooksSound(fz_context* ctx, Document* doc);
// At load, after CheckPageTree: regroups a tree with a node of thousands of kids, where finding a
// page by index reads every page before it. Narrower wide nodes (a flat tree of a thousand pages
// is common) are left to the first page edit, which regroups inside its step: regrouping writes
// every page again, which costs more than the rest of the open and holds back the first page.
// Never throws.
void RegroupHugeNodes(fz_context* ctx, Document* doc);

// At load, after the page tree is checked and before the journal starts: annotations kept inline
// in a page's /Annots (dictionaries, not references) get objects of their own, so that each has an
// object id. Not a change a save must write: the file reads the same without it. Never throws.
void NumberInlineAnnots(fz_context* ctx, Document* doc);
// The same for one page (its page object) while the check of the page tree waits (see
// Document::pageTreePending), so that a page read before it names its annotations as it will after;
// nothing once the check ran. Throws a MuPDF error.
void NumberPageInlineAnnots(fz_context* ctx, Document* doc, pdf_obj* page);
// The object of page index, its inline annotations numbered first while the check waits: for
// whatever reads a page's /Annots before the load checks ran. Throws a MuPDF error.
pdf_obj* LookupPageNumbered(fz_context* ctx, Document* doc, int index);
// Before a page loads: the chain of parents of each of its widgets is cut where it comes back to a
// field already in it (MuPDF cannot load the page otherwise), outside the undo history. Throws a
// MuPDF error.
void CutWidgetParentLoops(fz_context* ctx, Document* doc, pdf_obj* page);

// At load, before the page tree is checked and before the journal starts: when the file's
// cross-reference table misplaces an object (MuPDF would rebuild the table the first time it
// reads that object, dropping every change made in memory), reads it at once, so that the
// rebuild happens before anything can be edited. Never throws.
void RepairMisplacedObjects(fz_context* ctx, Document* doc);
// Whether MuPDF has rebuilt the cross-reference table from the file. Never throws.
bool WasRepaired(fz_context* ctx, pdf_document* pdf);
// The objects the table of table (the file's own, never to be rebuilt) places where they are not
// are taken from where rebuilt (the same file, its table rebuilt from the file) found them, when
// their header is there. Answers how many. Never throws.
int TakeRebuiltPlaces(fz_context* ctx, pdf_document* table, pdf_document* rebuilt);
// What a lazy load left for later (the check above, the page preparation again when that rebuilt
// the table, and the journal's start), when it has not run yet. Every edit, edit session and save
// runs it first: nothing is edited or written before it. The caller holds DocLock. Never throws.
void FinishLoadChecks(fz_context* ctx, Document* doc);
// Takes the private copy a lazy load left filling (waits for it), so that doc reads the copy and
// compares its file with it from then on. Whatever needs the copy calls it first: the file's state,
// a reader, the load checks (and so every edit and save), a recovery copy. Any thread.
void SettleCopy(Document* doc);
// The white space and delimiter characters of PDF syntax.
inline bool IsPdfWhite(unsigned char c)
{
    return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}
inline bool IsPdfDelimiter(unsigned char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}
// Reads the plain "num gen obj" almost every writer uses at data + at (no white space before it):
// digits, white space, digits, white space and "obj" followed by white space, a delimiter or the
// end. False when it is not there; else the numbers and the offset of "obj".
bool ReadObjectHeader(const unsigned char* data, size_t length, size_t at, int* num, int* gen,
                      size_t* keyword);
// When MuPDF cannot open a damaged file at all (an object that does not parse before its catalog
// makes MuPDF's rebuild of the table give up): opens a copy of the file in memory without the
// objects that do not parse. Null when that does not help either. Never throws.
pdf_document* SalvageOpen(fz_context* ctx, const char* path);
// At load, on a file whose table MuPDF rebuilt, before the page tree is checked: adds to the table
// the objects that start a line of the file but that the rebuild missed (swallowed by a stream
// without its end, or after an object that does not parse). Marks the document repaired when it
// finds any. Never throws.
void RecoverLostObjects(fz_context* ctx, Document* doc);
// Reads object num again from the file with what it nests deeper than any writer does replaced by
// null, for an object MuPDF's parser gives up on; true (and the document repaired) when it then
// reads as a dictionary. Never throws.
bool ReloadFlattened(fz_context* ctx, Document* doc, int num);
// Called as every edit begins (operations and edit sessions): the first one notes whether MuPDF
// has rebuilt the cross-reference table by then. The caller holds DocLock. Never throws.
void NoteEdit(fz_context* ctx, Document* doc);
// Whether MuPDF rebuilt the cross-reference table after the first edit began: the rebuild threw
// away the changes made in memory before it, and a save would write the document without them.
bool EditsLostToRepair(fz_context* ctx, Document* doc);

// Re-reads what the lock-free queries answer (undo and redo availability, outline presence).
// The caller holds DocLock. Never throws.
void RefreshQueryState(fz_context* ctx, Document* doc);
// Discards the undo history when a lock-free ClearUndo asked for it. The caller holds DocLock.
void ApplyPendingClearUndo(fz_context* ctx, Document* doc);
// After a journal operation begun at position before, which ended at after with count steps in
// the journal: a clean state among the steps the operation discarded is out of reach from now on.
// The caller holds DocLock.
void ForgetDiscardedCleanState(Document* doc, int before, int after, int count);

// Runs body (a C++ callable; MuPDF calls inside it go through Mu) as one journal operation named
// title. On success the step is recorded in doc->steps (later steps are cut) and the document is
// dirty; on failure the half-done operation is rolled back and false is answered. The caller holds
// DocLock.
bool RunOperationImpl(fz_context* ctx, Document* doc, const char* title, UndoStep step, void (*call)(void*),
                      void* body);
template <class Body>
bool RunOperation(fz_context* ctx, Document* doc, const char* title, UndoStep step, Body&& body)
{
    auto call = [](void* p) { (*static_cast<std::remove_reference_t<Body>*>(p))(); };
    return RunOperationImpl(ctx, doc, title, std::move(step), call, &body);
}

// The journal set aside for a change that must never become an undo step (what a save writes
// differently from the open document). With the journal in place, MuPDF 1.21 refuses to change an
// object outside an operation ("Can't alter an object other than in an operation"), and creating
// an object outside one crashes it (pdf_add_journal_fragment finds no operation to file it
// under); set aside, the change is simply not recorded. Only for changes to objects in place:
// objects created meanwhile would take numbers the journal may hand out again. The caller holds
// DocLock.
struct JournalAside
{
    pdf_document* pdf;
    pdf_journal* journal;
    explicit JournalAside(pdf_document* p) : pdf(p), journal(p->journal) { p->journal = nullptr; }
    ~JournalAside() { pdf->journal = journal; }
    JournalAside(const JournalAside&) = delete;
    JournalAside& operator=(const JournalAside&) = delete;
};

// ---- Output helpers ---------------------------------------------------------------------------

// Text out: copies the UTF-8 text into buffer (at most size bytes, never half a character,
// terminated when room remains) and answers its full length.
int CopyText(const char* text, char* buffer, int size);
inline int CopyText(const std::string& text, char* buffer, int size)
{
    return CopyText(text.c_str(), buffer, size);
}

// List out: copies at most count records and answers the full count.
template <class T> int CopyList(const std::vector<T>& list, T* buffer, int count)
{
    if (buffer && count > 0) {
        const size_t n = std::min(list.size(), size_t(count));
        if (n)
            std::memcpy(buffer, list.data(), n * sizeof(T));
    }
    return int(list.size());
}

// A font's name without the "ABCDEF+" a subset's name begins with.
inline const char* WithoutSubsetPrefix(const char* name)
{
    const char* plus = std::strchr(name, '+');
    return plus && plus - name == 6 ? plus + 1 : name;
}

// A PDF text string of a dictionary as UTF-8 ("" when missing). Throws a MuPDF error.
std::string DictText(fz_context* ctx, pdf_obj* dict, pdf_obj* key);

// Rectangles between the engine's page coordinates and MuPDF's.
inline PDFCORE_RECT ToRect(fz_rect r)
{
    return {r.x0, r.y0, r.x1, r.y1};
}
inline fz_rect FromRect(const PDFCORE_RECT& r)
{
    return fz_make_rect(r.left, r.top, r.right, r.bottom);
}

// A bitmap of the size and format, its pixels not yet set (rows of width x 4 bytes, no padding);
// null when it is too large or memory runs out.
PDFCORE_BITMAP* NewBitmap(int width, int height, int format);
// Frees the memory kept for later bitmaps (see PDFCORE_PrepareBitmapMemory); called at shutdown.
void ReleaseBitmapReserve();
// Gives the calling thread's heap the room in huge memory pages the program asked for (see
// PDFCORE_PrepareHeapMemory), once per thread; nothing when it asked for none. drawsPages: the
// thread's next blocks start in the room (pages, fonts and glyphs fill megabytes); else they fill
// the stretch before its first 2 MB boundary in 4 KB pages first.
void PrepareThreadHeap(bool drawsPages = false);
// Called between pages by a thread that draws them: once the thread's heap has grown past its room
// in 4 KB pages (its page faults tell), gives it a further room, up to a bound. Nothing when the
// program asked for no room.
void KeepThreadHeapInHugePages();

// Strokes the border of every link of the page whose /Border (or /BS) gives it a width and whose
// /C gives it a colour, as readers that draw links do; MuPDF draws no link annotation. A link that
// cannot be read is left out. Call inside fz_try.
void DrawLinkBorders(fz_context* ctx, fz_page* page, fz_device* dev, fz_matrix ctm);

// Writes a file atomically; see PDFCORE_WriteFileAtomically. write(tmpPath, arg) fills the
// temporary file and answers PDFCORE_OK or a failure code, which is passed back.
// privateMode >= 0: the file gets that mode (a file for its owner only) instead of the replaced file's.
int WriteFileAtomically(const std::string& path, int (*write)(const char* tmpPath, void* arg), void* arg,
                        int privateMode = -1);

} // namespace pdfcore
