// Documents: load, create, close, save, passwords, permissions and document information.

#include "pdfcore_content_state.h"
#include "pdfcore_contentcheck.h"
#include "pdfcore_filestream.h"
#include "pdfcore_fontsubset.h"
#include "pdfcore_internal.h"
#include "pdfcore_pages_internal.h"
#include "pdfcore_privatecopy.h"
#include "pdfcore_recovery.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace pdfcore;

namespace {

bool PasswordTooLong(const char* password)
{
    return password && std::strlen(password) > PDFCORE_MAX_PASSWORD_BYTES;
}

// Why a file did not open: unreadable (missing, a folder, no access) or not a usable PDF.
int OpenFailureCode(const char* path)
{
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode) || ::access(path, R_OK) != 0)
        return PDFCORE_ERROR_FILE;
    return PDFCORE_ERROR_FORMAT;
}

// A file the parser refused: damaged when it starts as a PDF does (the header may stand anywhere in
// the first 1024 bytes), else no PDF at all.
int ParseFailureCode(const char* path)
{
    const int code = OpenFailureCode(path);
    if (code != PDFCORE_ERROR_FORMAT)
        return code;
    char head[1024];
    std::size_t length = 0;
    if (FILE* file = std::fopen(path, "rb")) {
        length = std::fread(head, 1, sizeof head, file);
        std::fclose(file);
    }
    static const char kHeader[] = "%PDF-";
    const char* begin = head;
    const char* end = head + length;
    return std::search(begin, end, kHeader, kHeader + 5) == end ? PDFCORE_ERROR_NOT_PDF
                                                                : PDFCORE_ERROR_FORMAT;
}

int EncryptMode(fz_context* ctx, pdf_crypt* crypt)
{
    if (!crypt)
        return PDFCORE_ENCRYPT_NONE;
    const char* method = pdf_crypt_method(ctx, crypt);
    const int length = pdf_crypt_length(ctx, crypt);
    if (method && std::strcmp(method, "AES") == 0)
        return length >= 256 ? PDFCORE_ENCRYPT_AES_256 : PDFCORE_ENCRYPT_AES_128;
    return length > 40 ? PDFCORE_ENCRYPT_RC4_128 : PDFCORE_ENCRYPT_RC4_40;
}

// Reads what protects the document, authenticates the caller's password and leaves the document
// readable with it. Answers PDFCORE_OK, kPasswordAccepted (PDFCORE_OK, and the given password
// opened it) or PDFCORE_ERROR_PASSWORD. Throws a MuPDF error.
constexpr int kPasswordAccepted = -1;
int ReadProtection(fz_context* ctx, Document* doc, const char* password)
{
    pdf_document* pdf = doc->pdf;
    if (!pdf->crypt) {
        doc->auth.encryptMethod = PDFCORE_ENCRYPT_NONE;
        doc->permissions = -4;
        return PDFCORE_OK;
    }
    doc->auth.encryptMethod = EncryptMode(ctx, pdf->crypt);
    doc->auth.hasOpenPassword = pdf_needs_password(ctx, pdf) ? 1 : 0;
    doc->auth.hasPermissionPassword =
        (pdf_authenticate_password(ctx, pdf, "") & PDFCORE_AUTH_PERMISSION) ? 0 : 1;
    doc->permissions = pdf_document_permissions(ctx, pdf);
    // Checks of further passwords use a copy of the handler, never the one that reads the file.
    pdf_obj* trailer = pdf_trailer(ctx, pdf);
    doc->authCrypt = pdf_new_crypt(ctx, pdf_dict_get(ctx, trailer, PDF_NAME(Encrypt)),
                                   pdf_dict_get(ctx, trailer, PDF_NAME(ID)));
    const bool given = password && *password && !PasswordTooLong(password);
    if (given && pdf_authenticate_password(ctx, pdf, password))
        return kPasswordAccepted;
    if (doc->auth.hasOpenPassword)
        return PDFCORE_ERROR_PASSWORD;
    pdf_authenticate_password(ctx, pdf, ""); // a failed attempt overwrote the key
    return PDFCORE_OK;
}

PDFCORE_DOCUMENT* Fail(int* error, int code)
{
    if (error)
        *error = code;
    return nullptr;
}

} // namespace

namespace {

// What the page tree needs before anything trusts its counts, before the journal starts so that
// none of it is an undoable step: checked (and rebuilt when broken), huge nodes regrouped and inline
// annotations given objects of their own.
void PreparePageTree(fz_context* ctx, Document* doc)
{
    // A repaired tree leaves the document clean: the file holds the same pages, and a save the
    // user never asked for must not replace it. The next save writes the repair (doc->repaired).
    CheckPageTree(ctx, doc);
    RegroupHugeNodes(ctx, doc);
    NumberInlineAnnots(ctx, doc);
}

// What the pages need before anything reads them: the objects MuPDF's rebuild of the table missed,
// then the page tree prepared. Answers whether it found the pages sound: nothing repaired and no
// object added (a rebuilt tree, regrouped nodes and numbered annotations all add objects), so that
// the file alone shows them as they are now.
bool PreparePages(fz_context* ctx, Document* doc)
{
    const int objects = pdf_xref_len(ctx, doc->pdf);
    RecoverLostObjects(ctx, doc);
    PreparePageTree(ctx, doc);
    return !doc->repaired && pdf_xref_len(ctx, doc->pdf) == objects;
}

// A lazy load prepares the pages in full only where the little it reads shows damage; otherwise
// the walk of every page object waits for FinishLoadChecks, and the first page shows without it.
// Answers what PreparePages answers, false while the walk waits.
bool PreparePagesLazily(fz_context* ctx, Document* doc)
{
    const int objects = pdf_xref_len(ctx, doc->pdf);
    RecoverLostObjects(ctx, doc);
    // Reading the first page can itself make MuPDF rebuild the table: asked again after it.
    if (!doc->repaired && !WasRepaired(ctx, doc->pdf) && PageTreeLooksSound(ctx, doc) &&
        !WasRepaired(ctx, doc->pdf)) {
        doc->pageTreePending = true;
        doc->objectsAtLoad = objects;
        return false;
    }
    PreparePageTree(ctx, doc);
    return !doc->repaired && pdf_xref_len(ctx, doc->pdf) == objects;
}

// What a lazy load leaves for later, less the journal's start: the check of the cross-reference
// table and, when a rebuild of the table since the load (this check's, or MuPDF's own when a render
// reached a misplaced object first) read the file again and dropped what was set right in memory
// at load, the pages prepared once more from the table as rebuilt. Answers whether it prepared
// them anew.
bool MakeDeferredChecks(fz_context* ctx, Document* doc)
{
    RepairMisplacedObjects(ctx, doc);
    if (doc->rebuiltAtLoad || !WasRepaired(ctx, doc->pdf))
        return false;
    InvalidatePages(ctx, doc);
    doc->pageTreePending = false;
    PreparePages(ctx, doc);
    return true;
}

// The page tree's check a lazy load left for later, unless it ran. A tree it rebuilds can have
// pages other than the ones read so far, in other places: answers whether it did. sound: whether
// the pages are as the file alone shows them (nothing repaired, no object added since the load).
bool PreparePageTreeLater(fz_context* ctx, Document* doc, bool* sound)
{
    if (!doc->pageTreePending)
        return false;
    doc->pageTreePending = false;
    const bool repairedBefore = doc->repaired;
    PreparePageTree(ctx, doc);
    *sound = !doc->repaired && pdf_xref_len(ctx, doc->pdf) == doc->objectsAtLoad;
    if (!doc->repaired || repairedBefore)
        return false;
    InvalidatePages(ctx, doc);
    return true;
}

// The pages the page tree reaches (each a dictionary), counted no further than the table has
// objects: a page is an object of its own.
int ReachablePages(fz_context* ctx, pdf_document* pdf)
{
    volatile int reached = 0;
    fz_try(ctx)
    {
        const int count = std::min(pdf_count_pages(ctx, pdf), pdf_xref_len(ctx, pdf));
        for (int i = 0; i < count; ++i)
            if (pdf_is_dict(ctx, pdf_lookup_page_obj(ctx, pdf, i)))
                reached = reached + 1;
    }
    fz_catch(ctx) {}
    return reached;
}

// The document's file read again through its own cross-reference table, never to be rebuilt from
// the file (an object the table misplaces then reads as missing); null when it cannot be.
pdf_document* ReopenThroughTheTable(fz_context* ctx, Document* doc)
{
    pdf_document* volatile pdf = nullptr;
    fz_stream* volatile stream = nullptr;
    fz_try(ctx)
    {
        stream = OpenPositionalStream(ctx, &doc->readSource);
        pdf = pdf_open_document_with_stream(ctx, stream);
        pdf->repair_attempted = 1;
        if (pdf_needs_password(ctx, pdf) && !pdf_authenticate_password(ctx, pdf, doc->goodPassword.c_str()))
            fz_throw(ctx, FZ_ERROR_GENERIC, "the password no longer opens the file");
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx)
    {
        pdf_drop_document(ctx, pdf);
        pdf = nullptr;
    }
    return pdf;
}

// A rebuild of the table from the file (the load checks', or MuPDF's own when a page reached an
// object the table misplaces) can find fewer pages than the file's own table shows: a string left
// open swallows the objects after it, a damaged number makes one object stand for another. Before
// anything is edited, the document then reads the file through its own table again, as its first
// load did, and never rebuilds it: what poppler and MuPDF's viewer show stays, and a save writes
// no fewer pages than the file holds. Answers whether it did.
bool KeepThePagesTheTableShows(fz_context* ctx, Document* doc)
{
    if (doc->edited || !WasRepaired(ctx, doc->pdf))
        return false;
    pdf_document* table = ReopenThroughTheTable(ctx, doc);
    if (!table)
        return false;
    const int rebuilt = ReachablePages(ctx, doc->pdf);
    const int shown = ReachablePages(ctx, table);
    if (shown <= rebuilt) {
        pdf_drop_document(ctx, table);
        return false;
    }
    // An object the table misplaces would read as missing: it is read where the rebuild found it.
    const int taken = TakeRebuiltPlaces(ctx, table, doc->pdf);
    InvalidatePages(ctx, doc);
    ReleaseContentObjects(ctx, doc);
    doc->content.reset();
    fz_drop_document(ctx, doc->fzdoc);
    doc->pdf = table;
    doc->fzdoc = &table->super;
    doc->repaired = false;
    PreparePageTree(ctx, doc);
    const std::string line =
        "the table rebuilt from the file reaches " + std::to_string(rebuilt) + " pages, the file's own " +
        std::to_string(shown) + ": the file's own is kept" +
        (taken ? ", " + std::to_string(taken) + " objects read where the rebuild found them" : std::string());
    PDFCORE_LOG(line.c_str());
    return true;
}

void StartJournal(fz_context* ctx, Document* doc)
{
    fz_try(ctx)
    {
        pdf_enable_journal(ctx, doc->pdf);
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("undo is not available for this document");
    }
    RefreshQueryState(ctx, doc);
}

// When a load makes its checks: all at once; the check of the cross-reference table and the
// journal left to FinishLoadChecks; or none, for a reader that takes what its document found.
enum class LoadChecks
{
    Now,
    Later,
    ForReader
};

// Opens doc->sourceFile (read from path) into doc and checks its password. Answers PDFCORE_OK or
// an error code.
int OpenInto(fz_context* ctx, Document* doc, const char* path, const char* password, LoadChecks checks)
{
    pdf_document* volatile pdf = nullptr;
    fz_stream* volatile stream = nullptr;
    fz_try(ctx)
    {
        stream = OpenPositionalStream(ctx, &doc->readSource);
        pdf = pdf_open_document_with_stream(ctx, stream);
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx)
    {
        pdf = nullptr;
    }
    if (!pdf && ParseFailureCode(path) == PDFCORE_ERROR_FORMAT)
        pdf = SalvageOpen(ctx, path);
    if (!pdf) {
        PDFCORE_LOG("the file is not a readable PDF document");
        return ParseFailureCode(path);
    }
    doc->pdf = pdf;
    doc->fzdoc = &doc->pdf->super;
    volatile int code = PDFCORE_ERROR_FORMAT;
    fz_try(ctx)
    {
        code = ReadProtection(ctx, doc, password);
    }
    fz_catch(ctx)
    {
        code = PDFCORE_ERROR_FORMAT;
    }
    if (code == kPasswordAccepted)
        doc->goodPassword = password;
    else if (code != PDFCORE_OK)
        return code;
    // Before the journal starts: the drawn fields are the document as loaded, not an edit.
    BuildRequestedAppearances(ctx, doc);
    if (checks == LoadChecks::ForReader)
        return PDFCORE_OK;
    if (checks == LoadChecks::Later) {
        const bool sound = PreparePagesLazily(ctx, doc);
        doc->checksPending = true;
        doc->rebuiltAtLoad = WasRepaired(ctx, doc->pdf);
        if (doc->pageTreePending && !doc->rebuiltAtLoad)
            doc->checksForReaders = Document::kTreeLeftForLater;
        else if (sound && !doc->rebuiltAtLoad)
            doc->checksForReaders = Document::kPagesFoundSound;
        RefreshQueryState(ctx, doc);
        return PDFCORE_OK;
    }
    // A misplaced object makes MuPDF rebuild the cross-reference table on first use, dropping
    // whatever was edited by then: that rebuild happens now.
    RepairMisplacedObjects(ctx, doc);
    if (PreparePages(ctx, doc) && !WasRepaired(ctx, doc->pdf))
        doc->checksForReaders = Document::kChecksFoundSound;
    KeepThePagesTheTableShows(ctx, doc);
    StartJournal(ctx, doc);
    return PDFCORE_OK;
}

// The checks of a reader opened on the bytes its document checked: those the document made and
// found sound are not made again. madeByDocument is the document's checksForReaders as the reader
// took its bytes. Answers whether the reader shows the pages as the document loaded them.
bool CheckReader(fz_context* ctx, Document* reader, int madeByDocument)
{
    bool same = false;
    if (madeByDocument == Document::kChecksUnknown || WasRepaired(ctx, reader->pdf)) {
        RepairMisplacedObjects(ctx, reader);
        PreparePages(ctx, reader);
    } else if (madeByDocument == Document::kTreeLeftForLater) {
        // A document loaded lazily may have yet to make what it left for later: the reader makes
        // that itself, as the document will.
        RepairMisplacedObjects(ctx, reader);
        same = PreparePages(ctx, reader) && !WasRepaired(ctx, reader->pdf);
    } else {
        same = madeByDocument == Document::kChecksFoundSound || !MakeDeferredChecks(ctx, reader);
    }
    // As its document does, the reader keeps the pages the file's own table shows.
    return KeepThePagesTheTableShows(ctx, reader) ? false : same;
}

void AppendBlankPage(fz_context* ctx, pdf_document* pdf, fz_rect box)
{
    pdf_obj* page = pdf_add_page(ctx, pdf, box, 0, nullptr, nullptr);
    fz_try(ctx)
    {
        pdf_insert_page(ctx, pdf, -1, page);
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

// A new document of count empty pages; null on failure.
pdf_document* CreateDocument(fz_context* ctx, fz_rect box, int count)
{
    pdf_document* volatile pdf = nullptr;
    fz_try(ctx)
    {
        pdf = pdf_create_document(ctx);
        for (int i = 0; i < count; ++i)
            AppendBlankPage(ctx, pdf, box);
        pdf_enable_journal(ctx, pdf);
    }
    fz_catch(ctx)
    {
        pdf_drop_document(ctx, pdf);
        pdf = nullptr;
    }
    return pdf;
}

} // namespace

namespace {

// MuPDF reads a file as it needs its objects. A file removed or replaced by rename keeps its data
// for whoever still reads it; one written over in place does not. A file whose time alone changed
// reads as before: that tells it apart from one written over, by its content when a private copy of
// it is kept, else not at all (it then counts as written over).
int FileState(Document* doc)
{
    SettleCopy(doc);
    std::lock_guard<std::mutex> lock(doc->fileLock);
    if (doc->path.empty() || (doc->fileStamp[0] == 0 && doc->fileStamp[1] == 0))
        return PDFCORE_FILE_UNCHANGED;
    uint64_t stamp[4];
    if (!StampOfPath(doc->path.c_str(), stamp) || stamp[0] != doc->fileStamp[0] ||
        stamp[1] != doc->fileStamp[1])
        return PDFCORE_FILE_REPLACED;
    if (std::equal(stamp, stamp + 4, doc->fileStamp))
        return PDFCORE_FILE_UNCHANGED;
    const bool touched = doc->baselineFd >= 0 && SameContent(doc->baselineFd, doc->path.c_str());
    return touched ? PDFCORE_FILE_UNCHANGED : PDFCORE_FILE_REWRITTEN;
}

// Whether another program can still write into what MuPDF reads: the loaded file itself, as long
// as it has a name (a file replaced by a save of this document has none).
bool SourceShared(Document* doc)
{
    SettleCopy(doc);
    if (doc->sourceIsCopy || !doc->sourceFile)
        return false;
    struct stat st;
    return ::fstat(::fileno(doc->sourceFile), &st) != 0 || st.st_nlink > 0;
}

// Takes the open file as what doc reads. False (nothing kept) when the descriptor cannot be wrapped.
bool TakeFile(Document* doc, OpenedFile& file)
{
    std::copy(file.stamp, file.stamp + 4, doc->fileStamp);
    doc->sourceFile = ::fdopen(file.fd, "rb");
    if (!doc->sourceFile)
        return false;
    doc->readSource.fd = file.fd;
    file.fd = -1;
    return true;
}

// Makes copy (a private copy of the file doc reads, or -1) what doc compares its file with and,
// where it can be opened once more, what doc reads from now on. Without it the file itself is read
// afresh every time. keepFile: MuPDF may be reading the file on another thread, which keeps it
// open until the document goes.
void TakeCopy(Document* doc, int copy, bool keepFile)
{
    {
        std::lock_guard<std::mutex> lock(doc->fileLock);
        doc->baselineFd = copy;
    }
    const int switched = doc->copyReadFd.exchange(-1);
    const int readFd = switched >= 0 ? switched : copy >= 0 ? ::dup(copy) : -1;
    FILE* source = readFd >= 0 ? ::fdopen(readFd, "rb") : nullptr;
    if (!source && readFd >= 0 && readFd == switched) {
        // Reads go on in the copy through that descriptor, which goes with the document.
        doc->copyReadFd = switched;
        return;
    }
    if (!source) {
        if (readFd >= 0)
            ::close(readFd);
        doc->readSource.fixed = false;
        return;
    }
    doc->readSource.fd = readFd;
    doc->readSource.fixed = true;
    if (keepFile)
        doc->loadedFile = doc->sourceFile;
    else
        std::fclose(doc->sourceFile);
    doc->sourceFile = source;
    doc->sourceIsCopy = true;
}

} // namespace

bool pdfcore::SourceWrittenOver(Document* doc)
{
    return SourceShared(doc) && FileState(doc) == PDFCORE_FILE_REWRITTEN;
}

extern "C" int PDFCORE_GetFileState(PDFCORE_DOCUMENT* handle)
{
    // Without the document lock (a render may hold it): the file's own lock guards what is read.
    Document* doc = FromHandle(handle);
    if (!doc)
        return PDFCORE_FILE_UNCHANGED;
    const int state = FileState(doc);
    // A change made before a restore is told as one made while the document was open.
    std::lock_guard<std::mutex> lock(doc->fileLock);
    return state == PDFCORE_FILE_UNCHANGED ? doc->changedBeforeRestore : state;
}

extern "C" void PDFCORE_SetPrivateCopyFolder(const char* folder)
{
    SetPrivateCopyFolder(folder);
}

namespace {

PDFCORE_DOCUMENT* LoadFile(const char* path, const char* password, int* error, bool deferChecks)
{
    if (!path || !*path)
        return Fail(error, PDFCORE_ERROR_ARGUMENT);
    if (!ThreadContext())
        return Fail(error, PDFCORE_ERROR_NOT_INITIALISED);
    if (OpenFailureCode(path) == PDFCORE_ERROR_FILE)
        return Fail(error, PDFCORE_ERROR_FILE);
    if (PasswordTooLong(password)) {
        // Refused, never cut: a shortened password could open the wrong way or not at all.
        PDFCORE_LOG("a password above 127 bytes is refused");
        return Fail(error, PDFCORE_ERROR_PASSWORD_TOO_LONG);
    }
    auto doc = std::make_unique<Document>();
    fz_context* ctx = ThreadContext(doc.get());
    if (!ctx)
        return Fail(error, PDFCORE_ERROR_UNKNOWN);
    // The stamp is taken before the file is read, so a change made while it loads counts as one.
    OpenedFile file = OpenForCopy(path);
    if (file.fd < 0)
        return Fail(error,
                    OpenFailureCode(path) == PDFCORE_ERROR_FILE ? PDFCORE_ERROR_FILE : PDFCORE_ERROR_UNKNOWN);
    // A full load fills the private copy on another thread while the file itself is parsed, and
    // waits for it; reads move to it as soon as it is complete (its bytes are the file's as
    // loaded). A lazy load (the view's, which shows its first page before anything else) leaves the
    // copy empty: the first page need not wait for a copy of the whole file, nor share the
    // processors with one. It is filled when first needed (see SettleCopy), at the latest by the
    // load checks, before any edit or save; a write into the file before then tears it as one
    // while it is filled does.
    using Fill = PrivateCopyInBackground::Fill;
    auto copy = std::make_unique<PrivateCopyInBackground>(
        file,
        [d = doc.get()](int made) {
            const int readFd = ::dup(made);
            if (readFd < 0)
                return;
            d->copyReadFd = readFd;
            d->readSource.fd = readFd;
        },
        deferChecks ? Fill::Later : Fill::Now);
    if (!TakeFile(doc.get(), file)) {
        copy.reset();
        ::close(file.fd);
        return Fail(error, PDFCORE_ERROR_UNKNOWN);
    }
    // A write into the file while it loads (or while its copy is filled) tears the copy, which is
    // then dropped, and the document knows its file as written over: until then what was read
    // stays as read.
    doc->readSource.fixed = copy->Started();
    const int code =
        OpenInto(ctx, doc.get(), path, password, deferChecks ? LoadChecks::Later : LoadChecks::Now);
    if (code != PDFCORE_OK)
        return Fail(error, code); // the copy and the file go with it
    if (deferChecks && copy->Started())
        doc->pendingCopy = std::move(copy);
    else
        TakeCopy(doc.get(), copy->Finish(), false);
    doc->path = path;
    if (error)
        *error = PDFCORE_OK;
    return ToHandle(doc.release());
}

} // namespace

void pdfcore::SettleCopy(Document* doc)
{
    std::lock_guard<std::mutex> lock(doc->copyLock);
    if (!doc->pendingCopy)
        return;
    const int copy = doc->pendingCopy->Finish();
    doc->pendingCopy.reset();
    TakeCopy(doc, copy, true);
}

void pdfcore::FinishLoadChecks(fz_context* ctx, Document* doc)
{
    SettleCopy(doc);
    if (!doc->checksPending)
        return;
    doc->checksPending = false;
    const bool treeWaited = doc->pageTreePending;
    // Pages prepared anew: whoever shows them is told.
    bool treeSound = false;
    if (MakeDeferredChecks(ctx, doc) || PreparePageTreeLater(ctx, doc, &treeSound))
        doc->pagesChangedUnreported = true;
    if (KeepThePagesTheTableShows(ctx, doc))
        doc->pagesChangedUnreported = true;
    int expected = treeWaited ? Document::kTreeLeftForLater : Document::kPagesFoundSound;
    const bool sound = (!treeWaited || treeSound) && !WasRepaired(ctx, doc->pdf);
    const int made = sound ? Document::kChecksFoundSound : Document::kChecksUnknown;
    doc->checksForReaders.compare_exchange_strong(expected, made);
    StartJournal(ctx, doc);
}

extern "C" PDFCORE_DOCUMENT* PDFCORE_LoadFile(const char* path, const char* password, int* error)
{
    return LoadFile(path, password, error, false);
}

extern "C" PDFCORE_DOCUMENT* PDFCORE_LoadFileLazily(const char* path, const char* password, int* error)
{
    return LoadFile(path, password, error, true);
}

extern "C" int PDFCORE_FinishLoadChecks(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx)
        return 0;
    DocLock lock(doc->lock);
    FinishLoadChecks(ctx, doc);
    return doc->pagesChangedUnreported.exchange(false) ? 1 : 0;
}

namespace {

// What the file at path is next to the one a recovery copy was made of (origin): a file with
// another device or inode (or none) was replaced; one of another size or time was written over,
// unless its content hashes as the original's did.
int ChangedSince(const OpenedFile& file, const PDFCORE_RECOVERY_ORIGIN* origin)
{
    if (!origin || (origin->device == 0 && origin->inode == 0))
        return PDFCORE_FILE_UNCHANGED;
    if (file.fd < 0 || file.stamp[0] != origin->device || file.stamp[1] != origin->inode)
        return PDFCORE_FILE_REPLACED;
    if (file.stamp[2] == origin->size && file.stamp[3] == origin->modified)
        return PDFCORE_FILE_UNCHANGED;
    unsigned char hash[32];
    fz_context* ctx = ThreadContext();
    const bool same = origin->hashed && file.stamp[2] == origin->size && ctx &&
                      HashFileContent(ctx, file.fd, file.stamp[2], hash) &&
                      std::memcmp(hash, origin->hash, sizeof hash) == 0;
    return same ? PDFCORE_FILE_UNCHANGED : PDFCORE_FILE_REWRITTEN;
}

} // namespace

extern "C" PDFCORE_DOCUMENT* PDFCORE_LoadRecoveryCopy(const char* copyPath, const char* originalPath,
                                                      const char* password,
                                                      const PDFCORE_RECOVERY_ORIGIN* origin, int* error)
{
    if (!originalPath || !*originalPath)
        return Fail(error, PDFCORE_ERROR_ARGUMENT);
    PDFCORE_DOCUMENT* handle = PDFCORE_LoadFile(copyPath, password, error);
    Document* doc = FromHandle(handle);
    if (!doc)
        return nullptr;
    // The document stands for the original file again: what it compares with and saves over. Its
    // edits are in no file the user sees, so it opens with unsaved changes that no undo removes.
    OpenedFile original = OpenForCopy(originalPath);
    const int changed = ChangedSince(original, origin);
    {
        std::lock_guard<std::mutex> lock(doc->fileLock);
        if (doc->baselineFd >= 0)
            ::close(doc->baselineFd);
        doc->baselineFd = MakePrivateCopy(original);
        std::copy(original.stamp, original.stamp + 4, doc->fileStamp);
        doc->path = originalPath;
        doc->checksForReaders = Document::kChecksUnknown;
        doc->changedBeforeRestore = changed;
        if (changed != PDFCORE_FILE_UNCHANGED)
            doc->restoreOrigin = *origin;
    }
    if (original.fd >= 0)
        ::close(original.fd);
    DocLock lock(doc->lock);
    doc->dirty = true;
    doc->dirtyOffJournal = true;
    doc->cleanPosition = -1;
    doc->changeCount++;
    return handle;
}

extern "C" PDFCORE_DOCUMENT* PDFCORE_OpenReader(PDFCORE_DOCUMENT* handle, int* error)
{
    // The password never changes after the load, and the file's own lock guards the rest, so the
    // document lock is not needed (a render may hold it).
    Document* doc = FromHandle(handle);
    if (!doc)
        return Fail(error, PDFCORE_ERROR_ARGUMENT);
    // A reader reads the private copy, whatever becomes of the file.
    SettleCopy(doc);
    std::string path;
    OpenedFile file;
    int checksMade = Document::kChecksUnknown;
    const bool pagesAsLoaded = !doc->pagesChangedSinceLoad;
    {
        std::lock_guard<std::mutex> lock(doc->fileLock);
        path = doc->path;
        checksMade = doc->checksForReaders;
        if (doc->baselineFd >= 0) {
            // The private copy holds the file as loaded or saved, whatever became of the original.
            file.fd = ReopenCopy(doc->baselineFd);
            std::copy(doc->fileStamp, doc->fileStamp + 4, file.stamp);
        } else if (!path.empty()) {
            file = OpenForCopy(path.c_str());
            if (file.fd >= 0 && !std::equal(file.stamp, file.stamp + 4, doc->fileStamp)) {
                PDFCORE_LOG("the document's file changed since it was opened");
                ::close(file.fd);
                return Fail(error, PDFCORE_ERROR_FILE);
            }
        }
    }
    if (path.empty())
        return Fail(error, PDFCORE_ERROR_ARGUMENT);
    if (file.fd < 0)
        return Fail(error, PDFCORE_ERROR_FILE);
    auto reader = std::make_unique<Document>();
    fz_context* ctx = ThreadContext(reader.get());
    std::copy(file.stamp, file.stamp + 4, reader->fileStamp);
    reader->sourceIsCopy = doc->baselineFd >= 0;
    reader->sourceFile = ::fdopen(file.fd, "rb");
    if (!reader->sourceFile) {
        ::close(file.fd);
    } else {
        reader->readSource.fd = file.fd;
        reader->readSource.fixed = reader->sourceIsCopy;
    }
    if (!ctx || !reader->sourceFile)
        return Fail(error, PDFCORE_ERROR_UNKNOWN);
    const int code =
        OpenInto(ctx, reader.get(), path.c_str(), doc->goodPassword.c_str(), LoadChecks::ForReader);
    if (code != PDFCORE_OK)
        return Fail(error, code);
    // Readers opened at once, before their document made the checks it left for later, take turns
    // at them: once one found the bytes sound, those after it take the checks as made.
    std::unique_lock<std::mutex> turn(doc->readerChecksLock, std::defer_lock);
    if (checksMade == Document::kTreeLeftForLater || checksMade == Document::kPagesFoundSound) {
        turn.lock();
        if (doc->checksForReaders == Document::kChecksFoundSound)
            checksMade = Document::kChecksFoundSound;
    }
    const bool sound = CheckReader(ctx, reader.get(), checksMade);
    if (sound && checksMade != Document::kChecksFoundSound)
        doc->checksForReaders.compare_exchange_strong(checksMade, Document::kChecksFoundSound);
    if (turn.owns_lock())
        turn.unlock();
    reader->showsLoadedPages = sound && pagesAsLoaded;
    StartJournal(ctx, reader.get());
    reader->path = path;
    if (error)
        *error = PDFCORE_OK;
    return ToHandle(reader.release());
}

extern "C" int PDFCORE_ReaderShowsLoadedPages(PDFCORE_DOCUMENT* reader)
{
    Document* doc = FromHandle(reader);
    return doc && doc->showsLoadedPages ? 1 : 0;
}

extern "C" int PDFCORE_AdoptSavedFile(PDFCORE_DOCUMENT* handle, const char* path)
{
    Document* doc = FromHandle(handle);
    if (!doc || !path || !*path)
        return PDFCORE_ERROR_ARGUMENT;
    SettleCopy(doc);
    OpenedFile file = OpenForCopy(path);
    if (file.fd < 0)
        return PDFCORE_ERROR_FILE;
    const int copy = MakePrivateCopy(file);
    ::close(file.fd);
    {
        std::lock_guard<std::mutex> lock(doc->fileLock);
        if (doc->baselineFd >= 0)
            ::close(doc->baselineFd);
        doc->baselineFd = copy;
        doc->path = path;
        std::copy(file.stamp, file.stamp + 4, doc->fileStamp);
        doc->checksForReaders = Document::kChecksUnknown;
        doc->changedBeforeRestore = PDFCORE_FILE_UNCHANGED;
    }
    DocLock lock(doc->lock);
    // The file now holds the rebuilt page tree.
    doc->repaired = false;
    return PDFCORE_OK;
}

extern "C" PDFCORE_DOCUMENT* PDFCORE_NewDoc(const PDFCORE_PAGE_SIZE* size, int pageCount, int* error)
{
    if (!size || pageCount < 0 || !(size->width > 0) || !(size->height > 0))
        return Fail(error, PDFCORE_ERROR_ARGUMENT);
    if (!ThreadContext())
        return Fail(error, PDFCORE_ERROR_NOT_INITIALISED);
    auto owned = std::make_unique<Document>();
    fz_context* ctx = ThreadContext(owned.get());
    pdf_document* pdf =
        ctx ? CreateDocument(ctx, fz_make_rect(0, 0, size->width, size->height), pageCount) : nullptr;
    if (!pdf)
        return Fail(error, PDFCORE_ERROR_UNKNOWN);
    Document* doc = owned.release();
    doc->pdf = pdf;
    doc->fzdoc = &pdf->super;
    doc->permissions = -4;
    doc->auth.encryptMethod = PDFCORE_ENCRYPT_NONE;
    doc->dirty = true;
    doc->dirtyOffJournal = true; // a new document is unsaved whatever is undone
    RefreshQueryState(ctx, doc);
    if (error)
        *error = PDFCORE_OK;
    return ToHandle(doc);
}

extern "C" void PDFCORE_CloseDoc(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    if (!doc)
        return;
    {
        DocLock lock(doc->lock); // wait for a call still running on another thread
    }
    delete doc;
}

namespace {

struct SaveJob
{
    fz_context* ctx;
    pdf_document* pdf;
    pdf_write_options* opts;
};

int WritePdf(const char* tmpPath, void* arg)
{
    auto* job = static_cast<SaveJob*>(arg);
    volatile bool ok = true;
    fz_try(job->ctx)
    {
        pdf_save_document(job->ctx, job->pdf, tmpPath, job->opts);
    }
    fz_catch(job->ctx)
    {
        ok = false;
        PDFCORE_LOG(fz_caught_message(job->ctx));
    }
    return ok ? PDFCORE_OK : PDFCORE_ERROR_WRITE;
}

// What a save may change in the open document's trailer. MuPDF adds, replaces or removes
// /Encrypt and rewrites /ID of the document it writes; the open document must keep reading its
// own file with its own keys, and a later plain save must write what it read.
struct TrailerState
{
    pdf_obj* encrypt = nullptr; // kept references (null: the entry was absent)
    pdf_obj* id = nullptr;      // a copy of the array: MuPDF changes the array in place
};

TrailerState KeepTrailer(fz_context* ctx, pdf_document* pdf)
{
    TrailerState state;
    fz_try(ctx)
    {
        pdf_obj* trailer = pdf_trailer(ctx, pdf);
        state.encrypt = pdf_keep_obj(ctx, pdf_dict_get(ctx, trailer, PDF_NAME(Encrypt)));
        pdf_obj* id = pdf_dict_get(ctx, trailer, PDF_NAME(ID));
        if (pdf_is_array(ctx, id))
            state.id = pdf_copy_array(ctx, id);
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("cannot read the document's trailer before saving");
    }
    return state;
}

void RestoreTrailer(fz_context* ctx, pdf_document* pdf, TrailerState& state)
{
    fz_try(ctx)
    {
        pdf_obj* trailer = pdf_trailer(ctx, pdf);
        if (state.encrypt)
            pdf_dict_put(ctx, trailer, PDF_NAME(Encrypt), state.encrypt);
        else
            pdf_dict_del(ctx, trailer, PDF_NAME(Encrypt));
        if (state.id)
            pdf_dict_put(ctx, trailer, PDF_NAME(ID), state.id);
        else
            pdf_dict_del(ctx, trailer, PDF_NAME(ID));
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, state.encrypt);
        pdf_drop_obj(ctx, state.id);
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("cannot restore the document's trailer after saving");
    }
    state = TrailerState{};
}

// The writer reads every object kept in an object stream first and gives up on the first that
// does not parse. Such an object (and any after it in its stream) becomes a free entry, which
// reads as null, as it would to any reader that skips what it cannot parse, so that the rest of
// the document can still be saved.
void NullUnreadableObjects(fz_context* ctx, pdf_document* pdf)
{
    volatile int length = 0;
    fz_try(ctx)
    {
        length = pdf_xref_len(ctx, pdf);
    }
    fz_catch(ctx)
    {
        return;
    }
    volatile int dropped = 0;
    for (int num = 1; num < length; ++num) {
        fz_try(ctx)
        {
            pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, pdf, num);
            if (entry->type == 'o' && !entry->obj)
                pdf_cache_object(ctx, pdf, num);
        }
        fz_catch(ctx)
        {
            fz_try(ctx)
            {
                pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, pdf, num);
                if (entry->type == 'o' && !entry->obj) {
                    // A free entry reads as null and is not written.
                    entry->type = 'f';
                    entry->ofs = 0;
                    dropped = dropped + 1;
                }
            }
            fz_catch(ctx) {}
        }
    }
    if (dropped > 0) {
        const std::string line =
            std::to_string(int(dropped)) + " objects that do not parse are saved as null";
        PDFCORE_LOG(line.c_str());
    }
}

// The whole document, written next to the target and renamed over it. Objects nothing refers to
// any more (the content of deleted pages) are left out, but nothing is renumbered, so the undo
// history and every id stay valid. The open document is the same after the save, whatever the
// save changed in the file it wrote and whether it succeeded; only page content that does not
// decode is replaced, for good, by what reads of it, which shows the same.
// direct: path is the temporary file of a write already in progress (see WriteWholeDocument).
int SaveDocument(Document* doc, const char* path, pdf_write_options& opts, bool markSaved = true,
                 bool direct = false)
{
    fz_context* ctx = ThreadContext(doc);
    if (!ctx)
        return PDFCORE_ERROR_NOT_INITIALISED;
    FinishLoadChecks(ctx, doc);
    SettleFieldSession(ctx, doc);
    if (SourceWrittenOver(doc)) {
        // Whatever of the file MuPDF has not read yet would come from the other program's bytes:
        // the written file would look sound and hold garbage. (A document read from a private
        // copy, or from a file no longer named, is safe from that.)
        PDFCORE_LOG("the document's file was written over by another program since it was loaded; nothing "
                    "is written");
        return PDFCORE_ERROR_SOURCE_CHANGED;
    }
    if (EditsLostToRepair(ctx, doc)) {
        // What is in memory is the file as rebuilt, without the edits: writing it would report
        // success for a file that lacks them. The document stays dirty.
        PDFCORE_LOG("the file was found damaged and rebuilt after it was edited; its edits are lost, nothing "
                    "is written");
        return PDFCORE_ERROR_EDITS_LOST;
    }
    if (!doc->path.empty() && ReachablePages(ctx, doc->pdf) == 0) {
        // Only damage leaves a document read from a file without a page: writing it would put an
        // empty file where one with pages may stand.
        PDFCORE_LOG("the document has no pages; nothing is written");
        return PDFCORE_ERROR_UNKNOWN;
    }
    opts.do_compress = 1;
    opts.do_compress_images = 1;
    opts.do_compress_fonts = 1;
    opts.do_garbage = 1;
    SaveJob job{ctx, doc->pdf, &opts};
    NullUnreadableObjects(ctx, doc->pdf);
    MendUnreadableContents(ctx, doc);
    TrailerState trailer = KeepTrailer(ctx, doc->pdf);
    std::vector<SubsetStream> fonts = SubsetFontsForSave(ctx, doc);
    std::vector<HeldValue> passwords = HoldPasswordsForSave(ctx, doc);
    const int code = direct ? WritePdf(path, &job) : WriteFileAtomically(path, WritePdf, &job);
    RestorePasswordsAfterSave(ctx, doc, passwords);
    RestoreFontsAfterSave(ctx, doc, fonts);
    RestoreTrailer(ctx, doc->pdf, trailer);
    if (code == PDFCORE_OK && markSaved) {
        doc->dirty = false;
        doc->dirtyOffJournal = false;
        int count = 0;
        fz_try(ctx)
        {
            doc->cleanPosition = pdf_undoredo_state(ctx, doc->pdf, &count);
        }
        fz_catch(ctx)
        {
            doc->cleanPosition = -1;
        }
    }
    return code;
}

int SaveUnencrypted(PDFCORE_DOCUMENT* handle, const char* path, bool markSaved)
{
    Document* doc = FromHandle(handle);
    if (!doc || !path || !*path)
        return PDFCORE_ERROR_ARGUMENT;
    DocLock lock(doc->lock);
    pdf_write_options opts;
    std::memset(&opts, 0, sizeof opts);
    return SaveDocument(doc, path, opts, markSaved);
}

} // namespace

int pdfcore::WriteWholeDocument(Document* doc, const char* path)
{
    pdf_write_options opts;
    std::memset(&opts, 0, sizeof opts); // protected as the document is
    return SaveDocument(doc, path, opts, false, true);
}

extern "C" int PDFCORE_Save(PDFCORE_DOCUMENT* handle, const char* path)
{
    return SaveUnencrypted(handle, path, true);
}

extern "C" int PDFCORE_SaveCopy(PDFCORE_DOCUMENT* handle, const char* path)
{
    return SaveUnencrypted(handle, path, false);
}

extern "C" int PDFCORE_SaveWithEncryption(PDFCORE_DOCUMENT* handle, const char* path, int mode,
                                          int permissions, const char* ownerPassword,
                                          const char* userPassword)
{
    Document* doc = FromHandle(handle);
    if (!doc || !path || !*path || mode < PDFCORE_ENCRYPT_KEEP || mode > PDFCORE_ENCRYPT_AES_256)
        return PDFCORE_ERROR_ARGUMENT;
    if (PasswordTooLong(ownerPassword) || PasswordTooLong(userPassword)) {
        PDFCORE_LOG("a password above 127 bytes is refused");
        return PDFCORE_ERROR_PASSWORD_TOO_LONG;
    }
    DocLock lock(doc->lock);
    pdf_write_options opts;
    std::memset(&opts, 0, sizeof opts);
    static const int methods[] = {PDF_ENCRYPT_KEEP,    PDF_ENCRYPT_NONE,    PDF_ENCRYPT_RC4_40,
                                  PDF_ENCRYPT_RC4_128, PDF_ENCRYPT_AES_128, PDF_ENCRYPT_AES_256};
    opts.do_encrypt = methods[mode];
    opts.permissions = permissions;
    fz_strlcpy(opts.opwd_utf8, ownerPassword ? ownerPassword : "", sizeof opts.opwd_utf8);
    fz_strlcpy(opts.upwd_utf8, userPassword ? userPassword : "", sizeof opts.upwd_utf8);
    const int code = SaveDocument(doc, path, opts);
    std::memset(opts.opwd_utf8, 0, sizeof opts.opwd_utf8);
    std::memset(opts.upwd_utf8, 0, sizeof opts.upwd_utf8);
    return code;
}

extern "C" int PDFCORE_IsDocDirty(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return doc && doc->dirty ? 1 : 0;
}

extern "C" int PDFCORE_IsDocRepaired(PDFCORE_DOCUMENT* handle)
{
    // Set at load or by the checks a lazy load left for later; read without the lock.
    Document* doc = FromHandle(handle);
    return doc && doc->repaired ? 1 : 0;
}

extern "C" void PDFCORE_SetDocDirty(PDFCORE_DOCUMENT* handle)
{
    if (Document* doc = FromHandle(handle)) {
        doc->dirty = true;
        doc->changeCount++;
        // Marked without a journal step of its own: no undo can take this change back. A change
        // inside an open edit session gets the session's step when the session ends.
        if (doc->journalPosition == doc->cleanPosition && !doc->editStepOpen)
            doc->dirtyOffJournal = true;
    }
}

extern "C" int PDFCORE_NeedPassword(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return doc && doc->auth.hasOpenPassword ? 1 : 0;
}

// Without the document lock: the password is tried on the document's own copy of its security
// handler, so a render reading the file with the good key is never disturbed.
extern "C" int PDFCORE_AuthenticatePassword(PDFCORE_DOCUMENT* handle, const char* password)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx)
        return 0;
    if (PasswordTooLong(password)) {
        PDFCORE_LOG("a password above 127 bytes is refused");
        return 0;
    }
    std::lock_guard<std::mutex> lock(doc->authLock);
    if (!doc->authCrypt)
        return doc->pdf && !doc->pdf->crypt ? 1 : 0; // not encrypted: nothing to open
    // pdf_authenticate_password reads nothing of the document but its handler.
    pdf_document proxy;
    std::memset(&proxy, 0, sizeof proxy);
    proxy.crypt = doc->authCrypt;
    volatile int result = 0;
    fz_try(ctx)
    {
        result = pdf_authenticate_password(ctx, &proxy, password ? password : "");
    }
    fz_catch(ctx)
    {
        result = 0;
    }
    return result;
}

extern "C" int PDFCORE_GetDocAuthInfo(PDFCORE_DOCUMENT* handle, PDFCORE_DOC_AUTH_INFO* info)
{
    Document* doc = FromHandle(handle);
    if (!doc || !info)
        return 0;
    *info = doc->auth;
    return 1;
}

extern "C" int PDFCORE_GetPermissions(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return doc ? doc->permissions : 0;
}

extern "C" int PDFCORE_GetPageCount(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx)
        return 0;
    DocLock lock(doc->lock);
    volatile int count = 0;
    fz_try(ctx)
    {
        count = pdf_count_pages(ctx, doc->pdf);
    }
    fz_catch(ctx)
    {
        count = 0;
    }
    return count;
}

namespace {

// The size of a page as shown, from the page object alone: loading every page to size it
// would cost far more. Throws a MuPDF error.
PDFCORE_PAGE_SIZE ShownPageSize(fz_context* ctx, pdf_obj* obj)
{
    fz_rect box;
    fz_matrix ctm;
    pdf_page_obj_transform(ctx, obj, &box, &ctm);
    const fz_rect shown = fz_transform_rect(box, ctm);
    return PDFCORE_PAGE_SIZE{shown.x1 - shown.x0, shown.y1 - shown.y0};
}

} // namespace

extern "C" int PDFCORE_GetPageSize(PDFCORE_DOCUMENT* handle, int page, PDFCORE_PAGE_SIZE* size)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx || !size)
        return 0;
    DocLock lock(doc->lock);
    volatile int ok = 0;
    fz_try(ctx)
    {
        *size = ShownPageSize(ctx, pdf_lookup_page_obj(ctx, doc->pdf, page));
        ok = 1;
    }
    fz_catch(ctx)
    {
        ok = 0;
    }
    return ok;
}

namespace {

// Fills out[0 .. count-1] with read(page object) for the first pages of the document, all found
// in one walk of the tree (looking each up by index walks it again); a page that cannot be read
// gets empty. Answers how many were filled: min(count, page count), or 0 on failure. Fewer pages
// than the document holds are looked up one by one: the walk reads every page object, and a
// lookup only the kids before the page it finds.
template <typename T, typename Read>
int ReadEveryPage(PDFCORE_DOCUMENT* handle, T* out, int count, T empty, Read read)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx || !out || count <= 0)
        return 0;
    DocLock lock(doc->lock);
    volatile int total = 0;
    fz_try(ctx)
    {
        total = pdf_count_pages(ctx, doc->pdf);
    }
    fz_catch(ctx)
    {
        total = 0;
    }
    const int pages = std::min(count, int(total));
    std::vector<pdfcore_pages::PageSlot> slots;
    bool walked = false;
    try {
        walked = pages == total && pdfcore_pages::ScanPageSlots(ctx, doc->pdf, slots);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
    }
    for (int i = 0; i < pages; ++i) {
        pdf_obj* page = walked ? slots[size_t(i)].page : nullptr;
        pdf_obj* node = walked ? slots[size_t(i)].node : nullptr;
        T value = empty;
        try {
            if (!page)
                Mu(ctx, [&] { page = pdf_lookup_page_obj(ctx, doc->pdf, i); });
            value = read(ctx, page, node);
        } catch (const std::exception&) {
            value = empty;
        }
        out[i] = value;
    }
    return pages;
}

// Sizes of many pages as ShownPageSize gives them, for far less: what the pages inherit is read
// once per node rather than by a walk up the tree for every page, and pages that are shown alike
// (the same boxes, turn and unit) are measured once, by MuPDF's own transform on a dictionary
// that holds only what decides the size.
class PageSizer
{
public:
    // node: the node the page hangs from, or null to measure the page on its own.
    PDFCORE_PAGE_SIZE operator()(fz_context* ctx, pdf_obj* page, pdf_obj* node)
    {
        PDFCORE_PAGE_SIZE size{0, 0};
        if (!node) {
            Mu(ctx, [&] { size = ShownPageSize(ctx, page); });
            return size;
        }
        int nodeNum = 0;
        Mu(ctx, [&] { nodeNum = pdf_to_num(ctx, node); });
        auto lent = m_lent.find(nodeNum);
        if (lent == m_lent.end()) {
            Decisive fromNode{};
            Mu(ctx, [&] {
                for (int k = 0; k < kInherited; ++k)
                    fromNode.values[k] = pdf_dict_get_inheritable(ctx, node, Key(k));
            });
            lent = m_lent.emplace(nodeNum, fromNode).first;
        }
        Decisive decisive{};
        Look look{};
        Mu(ctx, [&] {
            // Looked up once rather than for every key: sizes are read for every page after each
            // page edit.
            pdf_obj* dict = pdf_resolve_indirect(ctx, page);
            for (int k = 0; k < kKeys; ++k) {
                pdf_obj* own = pdf_dict_get(ctx, dict, Key(k));
                decisive.values[k] = own || k >= kInherited ? own : lent->second.values[k];
            }
            look.media = pdf_to_rect(ctx, decisive.values[0]);
            look.crop = pdf_to_rect(ctx, decisive.values[1]);
            look.rotate = pdf_to_int(ctx, decisive.values[2]);
            pdf_obj* unit = decisive.values[3];
            look.unitKind = !unit ? 0 : pdf_is_int(ctx, unit) ? 1 : pdf_is_real(ctx, unit) ? 2 : 3;
            look.unit = pdf_to_real(ctx, unit);
        });
        for (const auto& known : m_sizes)
            if (std::memcmp(&known.first, &look, sizeof(Look)) == 0)
                return known.second;
        Mu(ctx, [&] {
            pdf_obj* probe = pdf_new_dict(ctx, pdf_get_bound_document(ctx, page), kKeys);
            fz_try(ctx)
            {
                for (int k = 0; k < kKeys; ++k)
                    if (decisive.values[k])
                        pdf_dict_put(ctx, probe, Key(k), decisive.values[k]);
                size = ShownPageSize(ctx, probe);
            }
            fz_always(ctx)
            {
                pdf_drop_obj(ctx, probe);
            }
            fz_catch(ctx)
            {
                fz_rethrow(ctx);
            }
        });
        // A document of many page shapes is measured page by page rather than searched.
        if (m_sizes.size() < kMaxShapes)
            m_sizes.emplace_back(look, size);
        return size;
    }

private:
    // MediaBox, CropBox and Rotate are inherited; UserUnit is the page's own.
    static constexpr int kInherited = 3;
    static constexpr int kKeys = 4;
    static constexpr size_t kMaxShapes = 16;
    static pdf_obj* Key(int k)
    {
        pdf_obj* const keys[kKeys] = {PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate),
                                      PDF_NAME(UserUnit)};
        return keys[k];
    }
    struct Decisive
    {
        pdf_obj* values[kKeys];
    };
    // What the transform reads of the values, zero-filled so that looks compare byte by byte.
    struct Look
    {
        fz_rect media;
        fz_rect crop;
        int rotate;
        int unitKind; // none, whole number, real number, anything else
        float unit;
    };
    std::unordered_map<int, Decisive> m_lent;
    std::vector<std::pair<Look, PDFCORE_PAGE_SIZE>> m_sizes;
};

} // namespace

extern "C" int PDFCORE_GetPageSizes(PDFCORE_DOCUMENT* handle, PDFCORE_PAGE_SIZE* sizes, int count)
{
    PageSizer sizer;
    return ReadEveryPage(handle, sizes, count, PDFCORE_PAGE_SIZE{0, 0}, std::ref(sizer));
}

extern "C" int PDFCORE_GetPageIds(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID* ids, int count)
{
    return ReadEveryPage(handle, ids, count, PDFCORE_OBJECT_ID{},
                         [](fz_context* ctx, pdf_obj* page, pdf_obj*) {
                             PDFCORE_OBJECT_ID id{};
                             Mu(ctx, [&] { id = ObjectId(ctx, page); });
                             return id;
                         });
}

extern "C" int PDFCORE_GetFileVersion(PDFCORE_DOCUMENT* handle, int32_t version[2])
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx || !version)
        return 0;
    DocLock lock(doc->lock);
    volatile int v = 0;
    fz_try(ctx)
    {
        v = pdf_version(ctx, doc->pdf);
    }
    fz_catch(ctx)
    {
        v = 0;
    }
    version[0] = v / 10;
    version[1] = v % 10;
    return v > 0 ? 1 : 0;
}

namespace {

// "D:YYYYMMDDHHmmSS..." as written; later parts may be missing.
bool ParsePdfDate(const char* s, PDFCORE_DATETIME* date)
{
    if (!s)
        return false;
    if (s[0] == 'D' && s[1] == ':')
        s += 2;
    int values[6] = {0, 1, 1, 0, 0, 0};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    int parsed = 0;
    for (int field = 0; field < 6; ++field) {
        int value = 0;
        int digits = 0;
        while (digits < widths[field] && s[digits] >= '0' && s[digits] <= '9') {
            value = value * 10 + (s[digits] - '0');
            ++digits;
        }
        if (digits != widths[field])
            break;
        values[field] = value;
        s += digits;
        ++parsed;
    }
    if (parsed == 0 || values[1] < 1 || values[1] > 12 || values[2] < 1 || values[2] > 31 || values[3] > 23 ||
        values[4] > 59 || values[5] > 60)
        return false;
    *date = PDFCORE_DATETIME{values[0], values[1], values[2], values[3], values[4], values[5]};
    return true;
}

pdf_obj* InfoKey(int key)
{
    switch (key) {
    case PDFCORE_INFO_TITLE:
        return PDF_NAME(Title);
    case PDFCORE_INFO_AUTHOR:
        return PDF_NAME(Author);
    case PDFCORE_INFO_SUBJECT:
        return PDF_NAME(Subject);
    case PDFCORE_INFO_KEYWORDS:
        return PDF_NAME(Keywords);
    case PDFCORE_INFO_CREATOR:
        return PDF_NAME(Creator);
    case PDFCORE_INFO_PRODUCER:
        return PDF_NAME(Producer);
    case PDFCORE_INFO_CREATION_DATE:
        return PDF_NAME(CreationDate);
    case PDFCORE_INFO_MOD_DATE:
        return PDF_NAME(ModDate);
    default:
        return nullptr;
    }
}

// The value of an information key as text (Trapped is usually a name, sometimes a boolean).
const char* InfoText(fz_context* ctx, pdf_obj* info, int key)
{
    pdf_obj* value = key == PDFCORE_INFO_TRAPPED     ? pdf_dict_gets(ctx, info, "Trapped")
                     : key == PDFCORE_INFO_COPYRIGHT ? pdf_dict_gets(ctx, info, "Copyright")
                                                     : pdf_dict_get(ctx, info, InfoKey(key));
    if (pdf_is_name(ctx, value))
        return pdf_to_name(ctx, value);
    if (pdf_is_bool(ctx, value))
        return pdf_to_bool(ctx, value) ? "True" : "False";
    return pdf_is_string(ctx, value) ? pdf_to_text_string(ctx, value) : "";
}

} // namespace

extern "C" int PDFCORE_GetDocInformation(PDFCORE_DOCUMENT* handle, int key, char* buffer, int size,
                                         PDFCORE_DATETIME* date)
{
    Document* doc = FromHandle(handle);
    fz_context* ctx = ThreadContext(doc);
    if (!doc || !ctx || key < PDFCORE_INFO_TITLE || key > PDFCORE_INFO_COPYRIGHT)
        return 0;
    const bool isDate = key == PDFCORE_INFO_CREATION_DATE || key == PDFCORE_INFO_MOD_DATE;
    if (isDate && !date)
        return 0;
    DocLock lock(doc->lock);
    volatile int answer = 0;
    fz_try(ctx)
    {
        pdf_obj* info = pdf_dict_get(ctx, pdf_trailer(ctx, doc->pdf), PDF_NAME(Info));
        if (isDate)
            answer = ParsePdfDate(pdf_dict_get_text_string(ctx, info, InfoKey(key)), date) ? 1 : 0;
        else
            answer = CopyText(InfoText(ctx, info, key), buffer, size);
    }
    fz_catch(ctx)
    {
        answer = 0;
    }
    return answer;
}

// Without the document lock: answered from the state the last edit, undo or redo left.
extern "C" int PDFCORE_HasOutlines(PDFCORE_DOCUMENT* handle)
{
    Document* doc = FromHandle(handle);
    return doc && doc->hasOutlines ? 1 : 0;
}
