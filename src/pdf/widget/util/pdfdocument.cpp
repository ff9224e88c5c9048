/*
 * Opens, saves and closes one engine document and keeps the facts the GUI asks for often. Each
 * load path gets a handle from the engine and passes it to FinishLoad, which takes ownership of
 * it, publishes the page table and reads the document and form information. FinishLoadChecks and
 * page edits later replace that table as a whole through an atomic shared pointer, so page counts
 * and already read sizes need no mutex. Helpers such as FinishLoad and RebuildPageTable expect the
 * caller to hold the lock already, since taking it twice on one thread would hang.
 */
#include "pdfdocument.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

// Every text key of the document information, in record order.
std::string ReadInfoText(PDFCORE_DOCUMENT* handle, int key)
{
    return QueryEngineText([&](char* buffer, int size) {
        return PDFCORE_GetDocInformation(handle, key, buffer, size, nullptr);
    });
}

PDFCORE_DATETIME ReadInfoDate(PDFCORE_DOCUMENT* handle, int key)
{
    PDFCORE_DATETIME date{};
    // An answer other than 1 gives the all-zero date, whatever the call left in the record.
    if (PDFCORE_GetDocInformation(handle, key, nullptr, 0, &date) != 1)
        date = PDFCORE_DATETIME{};
    return date;
}

} // namespace

// A document not made thread-safe gets a null mutex here, which turns both the locking and the
// unlocking into nothing.
PdfDocument::ScopedLock::ScopedLock(PdfDocument* doc) : m_mutex(doc->m_threadSafe ? &doc->m_mutex : nullptr)
{
    if (m_mutex)
        m_mutex->lock();
}

PdfDocument::ScopedLock::~ScopedLock()
{
    if (m_mutex)
        m_mutex->unlock();
}

PdfDocument::PdfDocument(bool threadSafe) : m_threadSafe(threadSafe) {}

PdfDocument::~PdfDocument()
{
    Close();
}

int PdfDocument::LoadFile(const char* path, const char* password)
{
    return LoadWith(PDFCORE_LoadFile, path, password);
}

int PdfDocument::LoadFileLazily(const char* path, const char* password)
{
    ScopedLock lock(this);
    if (m_handle)
        return 1;
    m_path.clear();
    // Starts at 1 so that a load that fails without setting a code still reports failure; 0 would
    // read as success.
    int error = 1;
    PDFCORE_DOCUMENT* handle = PDFCORE_LoadFileLazily(path, password, &error);
    return FinishLoad(handle, error, path, nullptr, true);
}

// Shared by loads that differ only in the engine function they call. An object already open
// answers 1 and keeps its document and path.
int PdfDocument::LoadWith(PDFCORE_DOCUMENT* (*load)(const char*, const char*, int*), const char* path,
                          const char* password)
{
    ScopedLock lock(this);
    if (m_handle)
        return 1;
    m_path.clear();
    int error = 1;
    PDFCORE_DOCUMENT* handle = load(path, password, &error);
    return FinishLoad(handle, error, path);
}

bool PdfDocument::FinishLoadChecks()
{
    ScopedLock lock(this);
    if (!m_handle)
        return false;
    const bool reread = IsYes(PDFCORE_FinishLoadChecks(m_handle));
    // Both conditions are needed: after a lazy load of 40 pages the table has facts for 16, so it
    // is rebuilt even when the file was not read again. With 10 pages it was complete from the
    // start and can stay.
    if (!reread && HasEveryPageRead())
        return false;
    RebuildPageTable();
    if (reread)
        ReadFormInfo();
    return reread;
}

bool PdfDocument::HasEveryPageRead() const
{
    const auto pages = Pages();
    // A document without a table counts as fully read, since no page is waiting.
    return !pages || pages->read == pages->sizes.size();
}

int PdfDocument::LoadRecoveryCopy(const char* copyPath, const char* originalPath, const char* password,
                                  const PDFCORE_RECOVERY_ORIGIN* origin)
{
    ScopedLock lock(this);
    if (m_handle)
        return 1;
    m_path.clear();
    int error = 1;
    PDFCORE_DOCUMENT* handle = PDFCORE_LoadRecoveryCopy(copyPath, originalPath, password, origin, &error);
    // The original's path is recorded rather than the copy's, so GetFilePath names the user's
    // file.
    return FinishLoad(handle, error, originalPath);
}

// Takes no lock here, so a caller on another thread must keep the document open until the call
// returns.
int PdfDocument::SaveRecoveryCopy(const char* path, PDFCORE_RECOVERY_ORIGIN* origin)
{
    return m_handle ? PDFCORE_SaveRecoveryCopy(m_handle, path, origin) : PDFCORE_ERROR_ARGUMENT;
}

unsigned PdfDocument::GetChangeCount(bool* editing) const
{
    int open = 0;
    // A closed document reports a count of 0 and no open edit session.
    const unsigned count = m_handle ? PDFCORE_GetChangeCount(m_handle, &open) : 0;
    if (editing)
        *editing = open != 0;
    return count;
}

int PdfDocument::NewDoc(int pageCount, const PDFCORE_PAGE_SIZE& size)
{
    ScopedLock lock(this);
    if (m_handle)
        return 1;
    m_path.clear();
    int error = 1;
    PDFCORE_DOCUMENT* handle = PDFCORE_NewDoc(&size, pageCount, &error);
    return FinishLoad(handle, error, nullptr);
}

// Load steps 5 to 7, under the caller's lock.
int PdfDocument::FinishLoad(PDFCORE_DOCUMENT* handle, int error, const char* path,
                            std::shared_ptr<const PageTable> pages, bool firstPagesOnly)
{
    if (!handle)
        return error;
    // Set before the reads below, which work on m_handle; from here on Close releases it.
    m_handle = handle;
    if (path)
        m_path = path;
    // Noted before the move below, which leaves pages null.
    const bool known = pages != nullptr;
    if (known)
        std::atomic_store(&m_pages, std::move(pages));
    if (known ? Pages()->sizes.empty() : !RebuildPageTable(firstPagesOnly)) {
        // A document without pages is refused, and the object stays closed: a later load works.
        PDFCORE_CloseDoc(m_handle);
        m_handle = nullptr;
        m_path.clear();
        return 1;
    }
    PDFCORE_HasOutlines(m_handle);
    ReadDocumentInfo();
    ReadFormInfo();
    return 0;
}

int PdfDocument::Save(const char* path)
{
    ScopedLock lock(this);
    if (!m_handle)
        return PDFCORE_ERROR_ARGUMENT;
    return PDFCORE_Save(m_handle, path);
}

int PdfDocument::SaveCopy(const char* path)
{
    ScopedLock lock(this);
    if (!m_handle)
        return PDFCORE_ERROR_ARGUMENT;
    return PDFCORE_SaveCopy(m_handle, path);
}

int PdfDocument::SaveWithEncryption(const char* path, int mode, int permissions,
                                    const char* permissionPassword, const char* openPassword)
{
    ScopedLock lock(this);
    if (!m_handle)
        return PDFCORE_ERROR_ARGUMENT;
    return PDFCORE_SaveWithEncryption(m_handle, path, mode, permissions, permissionPassword, openPassword);
}

// Calling it again is harmless, as the handle is null by then; the destructor relies on this after
// an explicit close.
void PdfDocument::Close()
{
    ScopedLock lock(this);
    if (m_handle)
        PDFCORE_CloseDoc(m_handle);
    m_handle = nullptr;
    m_path.clear();
}

bool PdfDocument::IsDocDirty()
{
    return m_handle && IsYes(PDFCORE_IsDocDirty(m_handle));
}

bool PdfDocument::IsRepaired() const
{
    return m_handle && IsYes(PDFCORE_IsDocRepaired(m_handle));
}

int PdfDocument::GetFileState() const
{
    return m_handle ? PDFCORE_GetFileState(m_handle) : PDFCORE_FILE_UNCHANGED;
}

int PdfDocument::AdoptSavedFile(const char* path)
{
    if (!m_handle || !path)
        return PDFCORE_ERROR_ARGUMENT;
    const int code = PDFCORE_AdoptSavedFile(m_handle, path);
    // The path changes only once the engine has accepted the file, so after a failure GetFilePath
    // still names the earlier one.
    if (code == PDFCORE_OK && m_path != path)
        m_path = path;
    return code;
}

void PdfDocument::SetDocDirty()
{
    if (m_handle)
        PDFCORE_SetDocDirty(m_handle);
}

bool PdfDocument::NeedPassword()
{
    return m_handle && IsYes(PDFCORE_NeedPassword(m_handle));
}

int PdfDocument::AuthenticatePassword(const char* password)
{
    return m_handle ? PDFCORE_AuthenticatePassword(m_handle, password) : 0;
}

void PdfDocument::GetDocAuthInfo(PDFCORE_DOC_AUTH_INFO* info)
{
    if (m_handle)
        PDFCORE_GetDocAuthInfo(m_handle, info);
}

int PdfDocument::GetPermissions()
{
    return m_handle ? PDFCORE_GetPermissions(m_handle) : 0;
}

int PdfDocument::GetPageCount() const
{
    const auto pages = Pages();
    return pages ? int(pages->sizes.size()) : 0;
}

PDFCORE_PAGE_SIZE PdfDocument::GetPageSize(int index) const
{
    const auto pages = Pages();
    if (!pages || index < 0 || index >= int(pages->sizes.size()))
        return PDFCORE_PAGE_SIZE{0, 0};
    PDFCORE_PAGE_SIZE size = pages->sizes[size_t(index)];
    // For a page beyond the read ones, size holds page 1's size at this point. If the engine
    // cannot answer, the result is 0 x 0 rather than that borrowed size.
    if (size_t(index) >= pages->read && !PDFCORE_GetPageSize(m_handle, index, &size))
        size = PDFCORE_PAGE_SIZE{0, 0};
    return size;
}

PdfDocumentInfo PdfDocument::GetDocumentInfo() const
{
    return m_info;
}

std::string PdfDocument::GetFilePath() const
{
    return m_path;
}

std::unique_ptr<PdfDocument> PdfDocument::OpenReader()
{
    // No lock: the handle stays while its borrower (a renderer) holds the document, and the
    // engine answers this without waiting for a render.
    if (!m_handle)
        return nullptr;
    // Read before the reader opens: the engine tells whether the pages changed by then.
    const std::shared_ptr<const PageTable> pages = Pages();
    int error = 1;
    PDFCORE_DOCUMENT* handle = PDFCORE_OpenReader(m_handle, &error);
    if (!handle)
        return nullptr;
    // A reader that shows the pages as this document shows them takes this document's table rather
    // than reading every page again.
    const std::shared_ptr<const PageTable> loaded =
        IsYes(PDFCORE_ReaderShowsLoadedPages(handle)) ? pages : nullptr;
    auto reader = std::make_unique<PdfDocument>(true);
    // Taken because FinishLoad expects the lock to be held. Declared after reader so that it is
    // released first on the failure path: destroying the reader runs Close, which locks the same
    // mutex.
    ScopedLock lock(reader.get());
    // With a null table FinishLoad reads the pages itself. On failure it has already closed the
    // handle.
    if (reader->FinishLoad(handle, error, m_path.c_str(), loaded) != 0)
        return nullptr;
    return reader;
}

int PdfDocument::RotationToQuarterTurns(int degrees)
{
    // The remainder keeps the sign of degrees in C++, hence the correction: -90 stays -90, becomes
    // 270 and gives 3, while 450 becomes 90 and gives 1.
    int r = degrees % 360;
    if (r < 0)
        r += 360;
    switch (r) {
    case 90:
        return 1;
    case 180:
        return 2;
    case 270:
        return 3;
    default:
        return 0;
    }
}

bool PdfDocument::RebuildPageTable(bool firstPagesOnly)
{
    // As many pages as a first screen shows at the smallest zoom, and the thumbnails beside them:
    // the view lays the rest out at page 1's size until every page is read.
    constexpr int kFirstPages = 16;
    // Filled privately and published at the end, so a thread reading without the lock cannot see
    // it half built.
    auto pages = std::make_shared<PageTable>();
    const int count = m_handle ? PDFCORE_GetPageCount(m_handle) : 0;
    if (count > 0) {
        const int read = firstPagesOnly ? std::min(count, kFirstPages) : count;
        pages->sizes.assign(size_t(read), PDFCORE_PAGE_SIZE{0, 0});
        PDFCORE_GetPageSizes(m_handle, pages->sizes.data(), read);
        pages->ids.assign(size_t(read), PDFCORE_OBJECT_ID{});
        // Cut to the number of ids the engine returned, with a negative answer taken as none, so
        // ids can be shorter than sizes.
        pages->ids.resize(size_t(std::max(0, PDFCORE_GetPageIds(m_handle, pages->ids.data(), read))));
        pages->read = size_t(read);
        // With 40 pages and 16 read, entries 16 to 39 get page 1's size and a zero id, so both
        // lists still have one entry per page.
        if (read < count) {
            pages->sizes.resize(size_t(count), pages->sizes.front());
            pages->ids.resize(size_t(count), PDFCORE_OBJECT_ID{});
        }
    }
    std::atomic_store(&m_pages, std::shared_ptr<const PageTable>(std::move(pages)));
    return count > 0;
}

// Needs the caller's lock. A refused edit leaves the table and form information as they were.
bool PdfDocument::AfterPageEdit(int engineAnswer)
{
    if (!IsYes(engineAnswer))
        return false;
    RebuildPageTable();
    // Deleted pages take the fields that only they showed out of the form.
    ReadFormInfo();
    return true;
}

void PdfDocument::ReadDocumentInfo()
{
    PdfDocumentInfo info;
    // Stays 0.0 if the engine writes no version.
    int32_t version[2] = {0, 0};
    PDFCORE_GetFileVersion(m_handle, version);
    info.majorVersion = version[0];
    info.minorVersion = version[1];
    info.title = ReadInfoText(m_handle, PDFCORE_INFO_TITLE);
    info.author = ReadInfoText(m_handle, PDFCORE_INFO_AUTHOR);
    info.subject = ReadInfoText(m_handle, PDFCORE_INFO_SUBJECT);
    info.keywords = ReadInfoText(m_handle, PDFCORE_INFO_KEYWORDS);
    info.creator = ReadInfoText(m_handle, PDFCORE_INFO_CREATOR);
    info.producer = ReadInfoText(m_handle, PDFCORE_INFO_PRODUCER);
    info.creationDate = ReadInfoDate(m_handle, PDFCORE_INFO_CREATION_DATE);
    info.modificationDate = ReadInfoDate(m_handle, PDFCORE_INFO_MOD_DATE);
    info.trapped = ReadInfoText(m_handle, PDFCORE_INFO_TRAPPED);
    info.copyright = ReadInfoText(m_handle, PDFCORE_INFO_COPYRIGHT);
    // Replaces the whole record at once, so nothing from a previously loaded document remains in
    // it.
    m_info = std::move(info);
}
