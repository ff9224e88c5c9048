#pragma once
/*
 * pdfcore_sdk: the PDF engine's C interface.
 *
 * Conventions shared by every family:
 * - A document handle comes from PDFCORE_LoadFile or PDFCORE_NewDoc and is released with
 *   PDFCORE_CloseDoc. A null handle is accepted everywhere and answers the failure value.
 * - Page arguments are 0-based page indexes. Page coordinates are points with the origin at the
 *   top-left corner of the page as shown (crop box, /Rotate applied), y growing downwards.
 * - Yes/no calls answer 1 for yes or success and 0 otherwise, unless a comment says otherwise.
 * - Text out (two-call query): called with no buffer (or size 0) the call answers the length in
 *   bytes of the UTF-8 text, without terminator. Called with a buffer it copies at most size bytes,
 *   never splitting a character, adds a terminator when room is left, and answers the full length.
 * - List out (two-call query): the same protocol in elements: no buffer answers the count; with a
 *   buffer, at most count records are filled and the full count is answered.
 * - Every call may be made from any thread. Calls on one document are serialised inside the engine;
 *   each thread works in a context of its own.
 */

#include <stdint.h>

#ifdef __cplusplus
#define PDFCORE_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define PDFCORE_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#define PDFCORE_API __attribute__((visibility("default")))

/* ---- Result codes of loads and saves ------------------------------------------------------ */
enum PDFCORE_ERROR_CODE
{
    PDFCORE_OK = 0,
    PDFCORE_ERROR_UNKNOWN = 1,           /* failure without a more precise code; also "no pages" */
    PDFCORE_ERROR_FILE = 2,              /* the file cannot be opened or read */
    PDFCORE_ERROR_FORMAT = 3,            /* a PDF damaged beyond repair */
    PDFCORE_ERROR_WRITE = 4,             /* the target cannot be written; the original is untouched */
    PDFCORE_ERROR_ARGUMENT = 5,          /* a null or out-of-range argument */
    PDFCORE_ERROR_PASSWORD_TOO_LONG = 6, /* a password above 127 bytes: refused, never cut */
    PDFCORE_ERROR_NOT_INITIALISED = 7,   /* PDFCORE_Init was not called */
    PDFCORE_ERROR_EDITS_LOST = 8,        /* save: the file turned out damaged after the document was edited,
                                            and reading it again dropped the edits; nothing is written */
    PDFCORE_ERROR_IMAGE_TOO_LARGE = 9, /* an image above PDFCORE_MAX_IMAGE_PIXELS: refused, nothing decoded */
    PDFCORE_ERROR_NOT_PDF = 10,        /* the file has no PDF header in its first 1024 bytes */
    PDFCORE_ERROR_SOURCE_CHANGED = 11, /* save: another program rewrote the document's file in place
                                          since it was loaded; parts not yet read are gone, so
                                          nothing is written */
    PDFCORE_ERROR_DISK_FULL = 12,      /* the target's file system has no room for the file; the
                                          original is untouched */
    PDFCORE_ERROR_PASSWORD = 100       /* the document needs a password (none given, or a wrong one) */
};

/* Longest password the PDF security handlers hold, in bytes of UTF-8. */
#define PDFCORE_MAX_PASSWORD_BYTES 127

/* ---- Shared value types -------------------------------------------------------------------- */

/* PDF object number and generation of a page, comment, link, outline item or file. Valid when
 * num > 0. Ids survive page moves; they are compared number by number. */
typedef struct PDFCORE_OBJECT_ID
{
    int32_t num;
    int32_t gen;
} PDFCORE_OBJECT_ID;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_OBJECT_ID) == 8, "PDFCORE_OBJECT_ID is 8 bytes");

typedef struct PDFCORE_POINT
{
    float x;
    float y;
} PDFCORE_POINT;

typedef struct PDFCORE_RECT
{
    float left;
    float top;
    float right;
    float bottom;
} PDFCORE_RECT;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_RECT) == 16, "PDFCORE_RECT is four floats");

typedef struct PDFCORE_PAGE_SIZE
{
    float width;
    float height;
} PDFCORE_PAGE_SIZE;

/* Colour triple: red, green, blue, each 0..1. */
typedef struct PDFCORE_COLOR
{
    float red;
    float green;
    float blue;
} PDFCORE_COLOR;

typedef struct PDFCORE_MATRIX
{
    float a, b, c, d, e, f;
} PDFCORE_MATRIX;

/* Date and time as written in the document (no time-zone conversion); all zero when absent. */
typedef struct PDFCORE_DATETIME
{
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
} PDFCORE_DATETIME;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_DATETIME) == 24, "PDFCORE_DATETIME is 24 bytes");

/* What protects a document, read once at load. */
typedef struct PDFCORE_DOC_AUTH_INFO
{
    int32_t hasOpenPassword;       /* non-zero: a (user) password is needed to open it */
    int32_t hasPermissionPassword; /* non-zero: it has an owner password that lifts the permissions */
    int32_t encryptMethod;         /* PDFCORE_ENCRYPT_MODE of the file, 1 when not encrypted */
    int32_t reserved;
} PDFCORE_DOC_AUTH_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_DOC_AUTH_INFO) == 16, "PDFCORE_DOC_AUTH_INFO is 16 bytes");

/* Engine initialisation record; both fields are reserved and passed as zero. */
typedef struct PDFCORE_INIT_INFO
{
    void* reserved1;
    void* reserved2;
} PDFCORE_INIT_INFO;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_INIT_INFO) == 16, "PDFCORE_INIT_INFO is 16 bytes");

/* Kinds of PDFCORE_PAGE_ELEMENT. */
enum PDFCORE_PAGE_ELEMENT_KIND
{
    PDFCORE_ELEMENT_NONE = 0,
    PDFCORE_ELEMENT_COMMENT = 1,
    PDFCORE_ELEMENT_IMAGE = 4,
    PDFCORE_ELEMENT_LINK = 5,
    PDFCORE_ELEMENT_TEXT_BLOCK = 8
};

/* What lies under a page point. A comment or link is named by id; an image by the int at byte 4
 * (its engine image id); a text block by its 0-based block index at byte 4. */
typedef struct PDFCORE_PAGE_ELEMENT
{
    int32_t kind;
    int32_t index;
    PDFCORE_OBJECT_ID id;
    uint8_t data[24];
} PDFCORE_PAGE_ELEMENT;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_PAGE_ELEMENT) == 40, "PDFCORE_PAGE_ELEMENT is 40 bytes");

/* Destination kinds of PDFCORE_PAGE_DEST. */
enum PDFCORE_DEST_KIND
{
    PDFCORE_DEST_NONE = 0,
    PDFCORE_DEST_GOTO = 1 /* a plain go-to: show the rectangle's top-left corner */
};

/* A page destination (go-to actions, outline items, links). */
typedef struct PDFCORE_PAGE_DEST
{
    int32_t pageIndex;        /* 0-based */
    PDFCORE_OBJECT_ID pageId; /* the page's id; preferred over the index when valid */
    int32_t kind;             /* PDFCORE_DEST_KIND */
    PDFCORE_RECT rect;        /* target rectangle in page coordinates */
    uint8_t reserved[24];
} PDFCORE_PAGE_DEST;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_PAGE_DEST) == 56, "PDFCORE_PAGE_DEST is 56 bytes");

/* Text style of free-text comments and text blocks; strings are UTF-8, NUL-terminated. */
typedef struct TextStyleRecord
{
    char fontName[128];
    char localFontName[128];
    float fontSize;
    float red;
    float green;
    float blue;
    int32_t bold;
    int32_t italic;
    int32_t underline;
    int32_t strikethrough;
    int32_t superscript;
    int32_t subscript;
    float charScale;
    float charSpacing;
    int32_t alignment; /* 0 left, 1 centre, 2 right, 3 justify */
    float lineGap;
    float paragraphGap;
} TextStyleRecord;
PDFCORE_STATIC_ASSERT(sizeof(TextStyleRecord) == 316, "TextStyleRecord is 316 bytes");

/* The caret of the free-text comment or text block being edited. */
typedef struct TextCaretRecord
{
    int32_t blockIndex; /* text blocks only */
    PDFCORE_POINT caretStart;
    PDFCORE_POINT caretEnd;
    TextStyleRecord style;
    int32_t hasSelection;
} TextCaretRecord;
PDFCORE_STATIC_ASSERT(sizeof(TextCaretRecord) == 340, "TextCaretRecord is 340 bytes");

/* ---- Opaque handles ------------------------------------------------------------------------ */
typedef struct PDFCORE_DOCUMENT PDFCORE_DOCUMENT;
typedef struct PDFCORE_BITMAP PDFCORE_BITMAP;
typedef struct PDFCORE_PAGE_TEXT PDFCORE_PAGE_TEXT;
typedef struct PDFCORE_ACTION PDFCORE_ACTION;
typedef struct PDFCORE_UNDO_INFO PDFCORE_UNDO_INFO;

/* ---- Engine life cycle --------------------------------------------------------------------- */

/* Creates the engine's base context; later calls while it exists only answer 1. info may be null. */
PDFCORE_API int PDFCORE_Init(const PDFCORE_INIT_INFO* info);
/* Shuts the engine down; documents must be closed before. */
PDFCORE_API void PDFCORE_Destroy(void);

/* ---- Documents ----------------------------------------------------------------------------- */

/* Encryption modes of PDFCORE_SaveWithEncryption. */
enum PDFCORE_ENCRYPT_MODE
{
    PDFCORE_ENCRYPT_KEEP = 0, /* keep the document's current encryption */
    PDFCORE_ENCRYPT_NONE = 1, /* write without encryption (removes the passwords) */
    PDFCORE_ENCRYPT_RC4_40 = 2,
    PDFCORE_ENCRYPT_RC4_128 = 3,
    PDFCORE_ENCRYPT_AES_128 = 4,
    PDFCORE_ENCRYPT_AES_256 = 5
};

/* PDF permission bits as stored in the document (GetPermissions answers them unchanged). */
enum PDFCORE_PERMISSION
{
    PDFCORE_PERM_PRINT = 0x4,
    PDFCORE_PERM_MODIFY = 0x8,
    PDFCORE_PERM_COPY = 0x10,
    PDFCORE_PERM_ANNOTATE = 0x20,
    PDFCORE_PERM_FILL_FORMS = 0x100,
    PDFCORE_PERM_ACCESSIBILITY = 0x200,
    PDFCORE_PERM_ASSEMBLE = 0x400,
    PDFCORE_PERM_PRINT_HIGH = 0x800
};

/* Bits answered by PDFCORE_AuthenticatePassword. */
enum PDFCORE_AUTH_RESULT
{
    PDFCORE_AUTH_NO_PASSWORD = 1, /* the document has no open password */
    PDFCORE_AUTH_OPEN = 2,        /* the password is the open (user) password */
    PDFCORE_AUTH_PERMISSION = 4   /* the password is the permission (owner) password */
};

/* Opens a PDF file. On failure answers null and sets *error (PDFCORE_ERROR_PASSWORD when the
 * document needs a password that was not given or is wrong). */
PDFCORE_API PDFCORE_DOCUMENT* PDFCORE_LoadFile(const char* path, const char* password, int* error);
/* Opens a PDF file as PDFCORE_LoadFile does, less what only protects edits and saves: the check of
 * the cross-reference table against the whole file (a table that misplaces objects is rebuilt from
 * the file, which can change the pages), the start of the undo history and, when the page tree's
 * root states a count the file can hold and its first page reads, the walk of every page object
 * that checks the tree (a broken tree is rebuilt, which can change the pages too). They run at
 * PDFCORE_FinishLoadChecks, or else before the first edit or save, whichever comes first; until
 * then the page count, sizes and ids are those of the table and the tree as the file states them. */
PDFCORE_API PDFCORE_DOCUMENT* PDFCORE_LoadFileLazily(const char* path, const char* password, int* error);
/* Runs what PDFCORE_LoadFileLazily left for later, unless it ran already. Answers 1 when it read the
 * file again since the last call (the page count, sizes and ids may have changed: read them anew),
 * else 0. */
PDFCORE_API int PDFCORE_FinishLoadChecks(PDFCORE_DOCUMENT* doc);
/* A new document of pageCount empty pages of the given size (points). */
PDFCORE_API PDFCORE_DOCUMENT* PDFCORE_NewDoc(const PDFCORE_PAGE_SIZE* size, int pageCount, int* error);
PDFCORE_API void PDFCORE_CloseDoc(PDFCORE_DOCUMENT* doc);
/* Opens the file of a loaded document once more, with the password it was opened with (kept in
 * memory only), as an independent document for reading on another thread. It shows the file as
 * saved, not the unsaved edits of doc. Null with PDFCORE_ERROR_ARGUMENT for a new document. */
PDFCORE_API PDFCORE_DOCUMENT* PDFCORE_OpenReader(PDFCORE_DOCUMENT* doc, int* error);
/* 1 when a reader took its document's load checks as made (the same bytes, found sound) and the
 * document's pages were still those of its load when the reader opened: the reader shows the same
 * page count, sizes and ids as the document did then, which the caller may take from what it read
 * of the document before opening the reader instead of reading every page again. */
PDFCORE_API int PDFCORE_ReaderShowsLoadedPages(PDFCORE_DOCUMENT* reader);
/* Writes the whole document to path through PDFCORE_WriteFileAtomically; 0 on success. */
PDFCORE_API int PDFCORE_Save(PDFCORE_DOCUMENT* doc, const char* path);
/* As Save, for a copy (a print job's): the document's saved state and its file stay as they were,
 * so its unsaved changes are still unsaved afterwards. */
PDFCORE_API int PDFCORE_SaveCopy(PDFCORE_DOCUMENT* doc, const char* path);
/* As Save, with the given encryption. ownerPassword is the permission password, userPassword the
 * open password; either may be empty. Passwords above 127 bytes answer
 * PDFCORE_ERROR_PASSWORD_TOO_LONG and nothing is written. */
PDFCORE_API int PDFCORE_SaveWithEncryption(PDFCORE_DOCUMENT* doc, const char* path, int mode, int permissions,
                                           const char* ownerPassword, const char* userPassword);
/* Fills the temporary file at tmpPath; answers PDFCORE_OK, or any other code for a failure. */
typedef int (*PDFCORE_FILE_WRITER)(const char* tmpPath, void* arg);
/* The one way files are written: the writer fills a temporary file of its own name beside the
 * target, which then gets the permissions of the file it replaces, is synced to disk and renamed
 * over the target, and the folder is synced. A symbolic link is followed: the file it names gets
 * the data and the link stays. A target whose mode grants nobody write access is refused. Answers
 * PDFCORE_OK, the writer's own failure code, PDFCORE_ERROR_DISK_FULL when the write failed on a
 * full file system, or PDFCORE_ERROR_WRITE; on any failure the target is untouched and no temporary
 * file is left. */
PDFCORE_API int PDFCORE_WriteFileAtomically(const char* path, PDFCORE_FILE_WRITER writer, void* arg);
PDFCORE_API int PDFCORE_IsDocDirty(PDFCORE_DOCUMENT* doc);
/* Files up to this size are copied at load into a private file (a reflink where the file system
 * offers one) that the document reads from, so that another program writing over the original
 * cannot change what the document reads. Larger files are read in place. */
#define PDFCORE_PRIVATE_COPY_LIMIT (256ull * 1024 * 1024)
/* The folder where those copies are made (the application's cache folder); they have no name
 * there and vanish with the document, or with the process. Until set: the system's temporary
 * folder. */
PDFCORE_API void PDFCORE_SetPrivateCopyFolder(const char* folder);
/* What became of the document's file (the file loaded, or the one last adopted) since then
 * (answers of PDFCORE_GetFileState). */
enum PDFCORE_FILE_STATE
{
    PDFCORE_FILE_UNCHANGED = 0, /* the file is as it was loaded (or only its time was set, which is
                                   told by its content when the document has a private copy of it);
                                   also for a new document */
    PDFCORE_FILE_REPLACED = 1,  /* removed, or another file took its name: the document still reads
                                   the file it opened, which nobody else sees any more */
    PDFCORE_FILE_REWRITTEN = 2  /* the same file was written over (or, without a private copy, only
                                   its time changed). With a private copy the document reads on and
                                   saves as before; without one, what it had not read yet is lost
                                   and saves are refused (PDFCORE_ERROR_SOURCE_CHANGED) */
};
PDFCORE_API int PDFCORE_GetFileState(PDFCORE_DOCUMENT* doc);
/* After a save of doc was put in place at path: that file becomes the document's file (what
 * GetFileState and OpenReader refer to), and the document goes on as it is, with its undo
 * history. Answers PDFCORE_OK, or PDFCORE_ERROR_FILE when path cannot be read. */
PDFCORE_API int PDFCORE_AdoptSavedFile(PDFCORE_DOCUMENT* doc, const char* path);

/* ---- Recovery copies ------------------------------------------------------------------------ */
/* What the document's file was when a recovery copy was written: the same fields its file state is
 * told by (device, inode, size, modification time in nanoseconds), and a SHA-256 of its content
 * where the document keeps a private copy of it (hashed = 1). device and inode are 0 for a document
 * without a file. Kept with the copy, it lets the restore tell whether another program changed the
 * file meanwhile. */
typedef struct PDFCORE_RECOVERY_ORIGIN
{
    uint64_t device;
    uint64_t inode;
    uint64_t size;
    uint64_t modified;
    unsigned char hash[32];
    int hashed;
} PDFCORE_RECOVERY_ORIGIN;
/* Writes a recovery copy of doc to path, protected the same way as the document, readable by its
 * owner only (0600), through PDFCORE_WriteFileAtomically; safe on any thread. Mostly the file the
 * document was read from with its changes appended, the lock held only while they are serialised;
 * where MuPDF cannot append (a file repaired at load, a document without a file) the whole document,
 * written under the lock and synced after it. It is read back as the document it was written of
 * by PDFCORE_LoadRecoveryCopy. A copy is never built on bytes another program wrote over the
 * document's file (a document that reads that file itself, without a private copy): it is then
 * refused with PDFCORE_ERROR_SOURCE_CHANGED and whatever lay at path stays. origin (may be null)
 * receives what the document's file was. PDFCORE_OK, or the error of the write. */
PDFCORE_API int PDFCORE_SaveRecoveryCopy(PDFCORE_DOCUMENT* doc, const char* path,
                                         PDFCORE_RECOVERY_ORIGIN* origin);
/* Loads a recovery copy as the document of originalPath: it compares with and saves to that file,
 * and opens with unsaved changes (no undo history). The copy's password is the original's. origin
 * is what PDFCORE_SaveRecoveryCopy answered for the copy: where the file at originalPath is no
 * longer that file (replaced, or written over: another size or time and another content),
 * PDFCORE_GetFileState answers so until a save, as for a file changed while the document was open.
 * Without origin the file as it is now is taken as the one the copy was made of. */
PDFCORE_API PDFCORE_DOCUMENT* PDFCORE_LoadRecoveryCopy(const char* copyPath, const char* originalPath,
                                                       const char* password,
                                                       const PDFCORE_RECOVERY_ORIGIN* origin, int* error);
/* A number that grows with every change of doc (operations, edit sessions, undo, redo, SetDocDirty).
 * *editing (may be null) is 1 while an edit session is open, whose keystrokes change the document
 * without changing the number until the session ends. */
PDFCORE_API unsigned PDFCORE_GetChangeCount(PDFCORE_DOCUMENT* doc, int* editing);
PDFCORE_API void PDFCORE_SetDocDirty(PDFCORE_DOCUMENT* doc);
/* 1 when the page tree of the file was broken and rebuilt at load. Such a document opens with
 * unsaved changes (the repair), so that a save writes the sound tree. */
PDFCORE_API int PDFCORE_IsDocRepaired(PDFCORE_DOCUMENT* doc);
/* 1 when the document has an open password (read at load). */
PDFCORE_API int PDFCORE_NeedPassword(PDFCORE_DOCUMENT* doc);
/* PDFCORE_AUTH_RESULT bits for the password; 0 when it is neither password. A failed attempt never
 * leaves the open document unreadable. */
PDFCORE_API int PDFCORE_AuthenticatePassword(PDFCORE_DOCUMENT* doc, const char* password);
PDFCORE_API int PDFCORE_GetDocAuthInfo(PDFCORE_DOCUMENT* doc, PDFCORE_DOC_AUTH_INFO* info);
/* The document's permission bits; -4 (every bit) for a document without encryption. */
PDFCORE_API int PDFCORE_GetPermissions(PDFCORE_DOCUMENT* doc);
PDFCORE_API int PDFCORE_GetPageCount(PDFCORE_DOCUMENT* doc);
/* Size of the page as shown (crop box, /Rotate applied), in points. */
PDFCORE_API int PDFCORE_GetPageSize(PDFCORE_DOCUMENT* doc, int page, PDFCORE_PAGE_SIZE* size);
/* Sizes of pages 0 .. count-1 as PDFCORE_GetPageSize gives them, read in one pass (far cheaper than
 * one call per page on a large document). Answers how many were filled: min(count, page count), or
 * 0 on failure; a page whose size cannot be read gets 0 x 0. A count below the page count reads no
 * page object past those asked for. */
PDFCORE_API int PDFCORE_GetPageSizes(PDFCORE_DOCUMENT* doc, PDFCORE_PAGE_SIZE* sizes, int count);
/* Ids of pages 0 .. count-1 as PDFCORE_GetPageId gives them, read in one pass like
 * PDFCORE_GetPageSizes; a page whose id cannot be read gets a zero id. */
PDFCORE_API int PDFCORE_GetPageIds(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID* ids, int count);
/* version[0] major, version[1] minor. */
PDFCORE_API int PDFCORE_GetFileVersion(PDFCORE_DOCUMENT* doc, int32_t version[2]);

/* Keys of PDFCORE_GetDocInformation. */
enum PDFCORE_DOC_INFO_KEY
{
    PDFCORE_INFO_TITLE = 0,
    PDFCORE_INFO_AUTHOR = 1,
    PDFCORE_INFO_SUBJECT = 2,
    PDFCORE_INFO_KEYWORDS = 3,
    PDFCORE_INFO_CREATOR = 4,
    PDFCORE_INFO_PRODUCER = 5,
    PDFCORE_INFO_CREATION_DATE = 6,
    PDFCORE_INFO_MOD_DATE = 7,
    PDFCORE_INFO_TRAPPED = 8,
    PDFCORE_INFO_COPYRIGHT = 9
};
/* Text keys use the text-out protocol. Date keys fill *date and answer 1 when the date exists. */
PDFCORE_API int PDFCORE_GetDocInformation(PDFCORE_DOCUMENT* doc, int key, char* buffer, int size,
                                          PDFCORE_DATETIME* date);
PDFCORE_API int PDFCORE_HasOutlines(PDFCORE_DOCUMENT* doc);

/* ---- Pages --------------------------------------------------------------------------------- */
PDFCORE_API int PDFCORE_GetPageId(PDFCORE_DOCUMENT* doc, int page, PDFCORE_OBJECT_ID* id);
/* The current 0-based index of the page with that id; -1 when there is none. */
PDFCORE_API int PDFCORE_GetPageIndex(PDFCORE_DOCUMENT* doc, PDFCORE_OBJECT_ID id);
/* Lets the engine free what it keeps of the page. flag is reserved (callers pass 0). */
PDFCORE_API void PDFCORE_ClosePage(PDFCORE_DOCUMENT* doc, int page, int flag);
/* 1 when images cover at least threshold (0..1) of the page. */
PDFCORE_API int PDFCORE_IsScannedPage(PDFCORE_DOCUMENT* doc, int page, float threshold);
/* What lies at the point: the topmost comment or link, else the topmost image of the page's own
 * content, else the text block there. */
PDFCORE_API int PDFCORE_GetPageElementAtPos(PDFCORE_DOCUMENT* doc, int page, const PDFCORE_POINT* point,
                                            PDFCORE_PAGE_ELEMENT* element);

/* ---- Rendering ----------------------------------------------------------------------------- */

/* Bitmap formats: four bytes a pixel, rows of width x 4 bytes. */
enum PDFCORE_BITMAP_FORMAT
{
    PDFCORE_BITMAP_RGBX = 3, /* red, green, blue, a fourth byte without meaning */
    PDFCORE_BITMAP_RGBA = 4  /* red, green, blue, alpha (rendered pages are opaque: alpha 255) */
};

/* Renders the area (page coordinates) of the page at scale (pixels per point) turned clockwise by
 * quarterTurns; the bitmap covers the area's pixels exactly. A null area renders the whole page.
 * flags is for later use (pass 0). stop is null, or a PDFCORE_RENDER_STOP (below) that ends the
 * render early. Answers null on failure and when stopped. */
PDFCORE_API PDFCORE_BITMAP* PDFCORE_RenderPageBitmap(PDFCORE_DOCUMENT* doc, int page, int format, float scale,
                                                     int quarterTurns, const PDFCORE_RECT* area, int flags,
                                                     void* stop);
/* Lets another thread end renders early: a render given the stop ends soon after
 * PDFCORE_StopRenders (from any thread), and every later render given it answers null at once.
 * A stop serves one render at a time. */
typedef struct PDFCORE_RENDER_STOP PDFCORE_RENDER_STOP;
PDFCORE_API PDFCORE_RENDER_STOP* PDFCORE_CreateRenderStop(void);
PDFCORE_API void PDFCORE_StopRenders(PDFCORE_RENDER_STOP* stop);
PDFCORE_API void PDFCORE_DestroyRenderStop(PDFCORE_RENDER_STOP* stop);
/* Copies stride-separated rows of 4-byte pixels into a new bitmap. */
PDFCORE_API PDFCORE_BITMAP* PDFCORE_CreateBitmapFromData(int width, int height, int format, const void* data,
                                                         int stride);
PDFCORE_API void PDFCORE_DestroyBitmap(PDFCORE_BITMAP* bitmap);
/* Makes bytes of memory ready for the next page-sized bitmap (1 MB up to, not including, 8 MB),
 * so that its first render does not wait for fresh memory: a renderer's thread calls it while
 * it has nothing to do. Destroyed bitmaps of such sizes are kept for the next ones as well.
 * proceed, when not null, is asked now and then whether to go on (0: stop; what is ready stays
 * ready). Answers the bytes made ready: 0 when memory of that size is ready already, the size is
 * out of range or there is no memory. */
PDFCORE_API int PDFCORE_PrepareBitmapMemory(int bytes, int (*proceed)(void* user), void* user);
/* For the program's start, on its main thread: has the C library keep blocks below 32 MB on its heaps
 * and give the free memory at a heap's end back to the system only beyond 64 MB, then gives the calling
 * thread's heap bytes of room (4 MB up to 48 MB) that the system backs with huge memory pages, 2 MB at a
 * time where it would otherwise back 4 KB: what it allocates next takes one page fault where it took
 * hundreds; only memory written becomes resident. Each thread gets that room on its first engine call,
 * from its next block on when it draws pages, else past its heap's first 2 MB boundary (one allocating
 * little clears no huge page). Answers the bytes advised, 0 for none (room made, bad size, no memory). */
PDFCORE_API int PDFCORE_PrepareHeapMemory(int bytes);
/* Gives the calling thread its room now, as a thread that draws pages gets it (see PDFCORE_PrepareHeapMemory;
 * nothing when none was asked for): for a worker whose first work allocates before any engine call. */
PDFCORE_API void PDFCORE_PrepareThreadMemory(void);
PDFCORE_API unsigned char* PDFCORE_GetBitmapData(PDFCORE_BITMAP* bitmap);
PDFCORE_API int PDFCORE_GetBitmapWidth(PDFCORE_BITMAP* bitmap);
PDFCORE_API int PDFCORE_GetBitmapHeight(PDFCORE_BITMAP* bitmap);
PDFCORE_API int PDFCORE_GetBitmapStride(PDFCORE_BITMAP* bitmap);
PDFCORE_API int PDFCORE_GetBitmapFormat(PDFCORE_BITMAP* bitmap);
/* Writes the bitmap as PNG through PDFCORE_WriteFileAtomically. flag 1 keeps the alpha
 * channel of an RGBA bitmap, 0 writes opaque RGB. Answers 0 on success. */
PDFCORE_API int PDFCORE_SaveBitmapToFile(PDFCORE_BITMAP* bitmap, const char* path, int flag);

/* ---- Page text ----------------------------------------------------------------------------- */

/* One glyph of the page text: its Unicode code points (a ligature gives several; unused slots 0;
 * characters outside the basic plane are whole code points) and its box in page coordinates. */
typedef struct PDFCORE_TEXT_GLYPH
{
    int32_t codes[8];
    float left;
    float top;
    float right;
    float bottom;
} PDFCORE_TEXT_GLYPH;
PDFCORE_STATIC_ASSERT(sizeof(PDFCORE_TEXT_GLYPH) == 48, "PDFCORE_TEXT_GLYPH is 48 bytes");

/* The page's text as lines of glyphs, detached from the document (safe to read on any thread). */
PDFCORE_API PDFCORE_PAGE_TEXT* PDFCORE_CreatePageText(PDFCORE_DOCUMENT* doc, int page);
PDFCORE_API void PDFCORE_DestroyPageText(PDFCORE_PAGE_TEXT* text);
PDFCORE_API int PDFCORE_GetPageTextLineCount(PDFCORE_PAGE_TEXT* text);
/* -1 for a line that does not exist. */
PDFCORE_API int PDFCORE_GetPageTextLineGlyphCount(PDFCORE_PAGE_TEXT* text, int line);
PDFCORE_API int PDFCORE_GetPageTextGlyph(PDFCORE_PAGE_TEXT* text, int line, int glyph,
                                         PDFCORE_TEXT_GLYPH* out);

/* ---- Destinations -------------------------------------------------------------------------- */

/* The destination's rectangle, when its page exists in the document. */
PDFCORE_API int PDFCORE_GetPageDestRect(PDFCORE_DOCUMENT* doc, const PDFCORE_PAGE_DEST* dest,
                                        PDFCORE_RECT* rect);
/* Writes the rectangle into the destination (and the page id, when the index names a page and the
 * id is still zero). */
PDFCORE_API int PDFCORE_SetPageDestRect(PDFCORE_DOCUMENT* doc, const PDFCORE_RECT* rect,
                                        PDFCORE_PAGE_DEST* dest);

/* ---- Comment visibility -------------------------------------------------------------------- */

/* Whether rendered bitmaps include comments (form fields are always drawn). Default: visible. */
PDFCORE_API void PDFCORE_ShowComments(PDFCORE_DOCUMENT* doc, int visible);
PDFCORE_API int PDFCORE_IsCommentsVisible(PDFCORE_DOCUMENT* doc);

/* The layer's own version string, for diagnostics. */
PDFCORE_API const char* PDFCORE_LayerVersion(void);
/* The number of memory blocks MuPDF holds through every engine context, for leak checks: it comes
 * back to the same figure once the documents opened since are closed. */
PDFCORE_API long long PDFCORE_LiveEngineAllocations(void);

#ifdef __cplusplus
}
#endif

/* The other families, each in a header of its own. */
#include "pdfcore_attachment.h"
#include "pdfcore_comment.h"
#include "pdfcore_content.h"
#include "pdfcore_form.h"
#include "pdfcore_outline.h"
#include "pdfcore_pages.h"
#include "pdfcore_undo.h"
