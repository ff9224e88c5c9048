// Helpers shared by the engine families: object ids, kept pages, journal operations, output.

#include "pdfcore_internal.h"
#include "pdfcore_pages_internal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace pdfcore {

Document::~Document()
{
    // A copy still being filled reads the loaded file: it is waited for before that file goes.
    pendingCopy.reset();
    fz_context* ctx = ThreadContext(this);
    if (ctx) {
        pdf_drop_crypt(ctx, authCrypt);
        ReleaseContentObjects(ctx, this);
        DropPages(ctx, this);
        fz_drop_document(ctx, fzdoc);
    }
    // MuPDF's stream on the file is gone with the document; the file it read goes after it.
    if (sourceFile)
        std::fclose(sourceFile);
    if (loadedFile)
        std::fclose(loadedFile);
    if (copyReadFd >= 0)
        ::close(copyReadFd);
    if (baselineFd >= 0)
        ::close(baselineFd);
    ReleaseDocumentContexts(this);
    // The password must not linger in freed memory.
    std::fill(goodPassword.begin(), goodPassword.end(), '\0');
}

PDFCORE_OBJECT_ID ObjectId(fz_context* ctx, pdf_obj* obj)
{
    if (!obj || !pdf_is_indirect(ctx, obj))
        return PDFCORE_OBJECT_ID{0, 0};
    return PDFCORE_OBJECT_ID{pdf_to_num(ctx, obj), pdf_to_gen(ctx, obj)};
}

pdf_obj* ObjectFromId(fz_context* ctx, pdf_document* doc, PDFCORE_OBJECT_ID id)
{
    if (!IsValidId(id) || id.num >= pdf_xref_len(ctx, doc))
        return nullptr;
    pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, doc, id.num);
    if (!entry || entry->type == 0 || entry->type == 'f')
        return nullptr;
    if (EntryGeneration(entry) != id.gen)
        return nullptr;
    return pdf_new_indirect(ctx, doc, id.num, id.gen);
}

fz_page* LoadPage(fz_context* ctx, Document* doc, int index)
{
    Document::PageSlot* oldest = &doc->pageSlots[0];
    for (auto& slot : doc->pageSlots) {
        if (slot.page && slot.index == index) {
            slot.stamp = ++doc->pageStamp;
            return slot.page;
        }
        if (!slot.page || (oldest->page && slot.stamp < oldest->stamp))
            oldest = &slot;
    }
    // The load checks number every page's inline annotations; until they run, each page as it loads.
    pdf_obj* pageObj = doc->pageTreePending ? LookupPageNumbered(ctx, doc, index)
                                            : pdf_lookup_page_obj(ctx, doc->pdf, index);
    CutWidgetParentLoops(ctx, doc, pageObj);
    fz_page* page = fz_load_page(ctx, doc->fzdoc, index);
    if (oldest->page)
        fz_drop_page(ctx, oldest->page);
    oldest->page = page;
    oldest->index = index;
    oldest->stamp = ++doc->pageStamp;
    return page;
}

int PageIndexFromId(fz_context* ctx, Document* doc, PDFCORE_OBJECT_ID id)
{
    if (!IsValidId(id))
        return -1;
    if (!doc->pageMapValid) {
        volatile int counted = 0;
        fz_try(ctx)
        {
            counted = pdf_count_pages(ctx, doc->pdf);
        }
        fz_catch(ctx)
        {
            counted = 0;
        }
        const int count = counted;
        std::vector<PDFCORE_OBJECT_ID> ids(size_t(count > 0 ? count : 0), PDFCORE_OBJECT_ID{0, 0});
        PDFCORE_OBJECT_ID* out = ids.data();
        // One walk of the tree; looking each page up by index walks it again for every page, which
        // is quadratic on a tree whose pages hang from one node.
        std::vector<pdfcore_pages::PageSlot> slots;
        bool walked = false;
        try {
            walked = pdfcore_pages::ScanPageSlots(ctx, doc->pdf, slots) && int(slots.size()) == count;
        } catch (const std::exception& e) {
            PDFCORE_LOG(e.what());
        }
        if (walked) {
            try {
                Mu(ctx, [&] {
                    for (int i = 0; i < count; ++i)
                        out[i] = ObjectId(ctx, slots[size_t(i)].page);
                });
            } catch (const std::exception& e) {
                PDFCORE_LOG(e.what());
            }
        } else {
            fz_try(ctx)
            {
                for (int i = 0; i < count; ++i)
                    out[i] = ObjectId(ctx, pdf_lookup_page_obj(ctx, doc->pdf, i));
            }
            fz_catch(ctx) {}
        }
        doc->pageIndexByNum.clear();
        for (int i = 0; i < count; ++i)
            if (IsValidId(ids[size_t(i)]))
                doc->pageIndexByNum.emplace(ids[size_t(i)].num, i);
        doc->pageMapValid = true;
    }
    const auto it = doc->pageIndexByNum.find(id.num);
    return it == doc->pageIndexByNum.end() ? -1 : it->second;
}

fz_page* LoadPageById(fz_context* ctx, Document* doc, PDFCORE_OBJECT_ID id)
{
    // Called inside fz_try: the id map must already exist (PageIndexFromId builds it outside).
    const auto it = doc->pageIndexByNum.find(id.num);
    if (!doc->pageMapValid || it == doc->pageIndexByNum.end())
        return nullptr;
    return LoadPage(ctx, doc, it->second);
}

void DropPages(fz_context* ctx, Document* doc, int index)
{
    for (auto& slot : doc->pageSlots) {
        if (slot.page && (index < 0 || slot.index == index)) {
            fz_drop_page(ctx, slot.page);
            slot = Document::PageSlot{};
        }
    }
}

void InvalidatePages(fz_context* ctx, Document* doc)
{
    doc->pagesChangedSinceLoad = true;
    DropPages(ctx, doc);
    doc->pageMapValid = false;
    doc->pageIndexByNum.clear();
}

void RefreshQueryState(fz_context* ctx, Document* doc)
{
    doc->changeCount++;
    volatile int position = 0;
    int count = 0;
    volatile int outlines = 0;
    fz_try(ctx)
    {
        position = pdf_undoredo_state(ctx, doc->pdf, &count);
    }
    fz_catch(ctx)
    {
        position = 0;
        count = 0;
    }
    fz_try(ctx)
    {
        pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, doc->pdf), PDF_NAME(Root));
        outlines = pdf_is_dict(ctx, pdf_dict_getp(ctx, root, "Outlines/First")) ? 1 : 0;
    }
    fz_catch(ctx)
    {
        outlines = 0;
    }
    const bool pending = doc->clearUndoPending;
    // A failed edit that was rolled back is never offered for redo.
    const bool deadNext = size_t(position) < doc->steps.size() && doc->steps[size_t(position)].dead;
    doc->journalPosition = position;
    doc->canUndo = !pending && position > 0;
    doc->canRedo = !pending && position < count && !deadNext;
    doc->hasOutlines = outlines != 0;
}

void ApplyPendingClearUndo(fz_context* ctx, Document* doc)
{
    if (!doc->clearUndoPending.exchange(false))
        return;
    fz_try(ctx)
    {
        if (doc->pdf->journal)
            pdf_discard_journal(ctx, doc->pdf->journal);
    }
    fz_catch(ctx)
    {
        PDFCORE_LOG("cannot clear the undo history");
    }
    // The history is gone: only a document without unsaved changes has its clean state in reach.
    int count = 0;
    fz_try(ctx)
    {
        doc->cleanPosition = doc->dirty ? -1 : pdf_undoredo_state(ctx, doc->pdf, &count);
    }
    fz_catch(ctx)
    {
        doc->cleanPosition = -1;
    }
    doc->steps.clear();
    RefreshQueryState(ctx, doc);
}

void ForgetDiscardedCleanState(Document* doc, int before, int after, int count)
{
    // A new step replaces every step that could be redone from before; an operation that changed
    // nothing may or may not have discarded them, which the journal's length tells.
    if (doc->cleanPosition > before && (after > before || count < doc->cleanPosition))
        doc->cleanPosition = -1;
}

namespace {

bool RunOperationSteps(fz_context* ctx, Document* doc, const char* title, UndoStep& step, void (*call)(void*),
                       void* body);

} // namespace

bool RunOperationImpl(fz_context* ctx, Document* doc, const char* title, UndoStep step, void (*call)(void*),
                      void* body)
{
    FinishLoadChecks(ctx, doc);
    ContentBeforeOperation(ctx, doc);
    ApplyPendingClearUndo(ctx, doc);
    NoteEdit(ctx, doc);
    const bool ok = RunOperationSteps(ctx, doc, title, step, call, body);
    RefreshQueryState(ctx, doc);
    return ok;
}

namespace {

bool RunOperationSteps(fz_context* ctx, Document* doc, const char* title, UndoStep& step, void (*call)(void*),
                       void* body)
{
    pdf_document* pdf = doc->pdf;
    volatile int before = 0;
    int stepsBefore = 0;
    volatile int began = 0;
    fz_try(ctx)
    {
        before = pdf_undoredo_state(ctx, pdf, &stepsBefore);
        pdf_begin_operation(ctx, pdf, title);
        began = 1;
    }
    fz_catch(ctx)
    {
        began = 0;
    }
    if (!began) {
        PDFCORE_LOG("cannot begin an operation");
        return false;
    }
    volatile bool ok = true;
    try {
        call(body);
    } catch (const std::exception& e) {
        PDFCORE_LOG(e.what());
        ok = false;
    } catch (...) {
        ok = false;
    }
    volatile int after = before;
    int stepsAfter = 0;
    fz_try(ctx)
    {
        pdf_end_operation(ctx, pdf);
        after = pdf_undoredo_state(ctx, pdf, &stepsAfter);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    ForgetDiscardedCleanState(doc, before, after, stepsAfter);
    if (doc->steps.size() > size_t(before))
        doc->steps.resize(size_t(before));
    if (after <= before)
        return ok; // nothing changed: the journal dropped the empty step
    doc->steps.resize(size_t(after));
    if (!ok) {
        // No abandon in MuPDF: take the half-done step back and keep it from being redone.
        doc->steps.back().dead = true;
        fz_try(ctx)
        {
            pdf_undo(ctx, pdf);
        }
        fz_catch(ctx)
        {
            PDFCORE_LOG("cannot roll back a failed operation");
        }
        InvalidatePages(ctx, doc);
        return false;
    }
    step.title = title ? title : "";
    doc->steps.back() = std::move(step);
    doc->dirty = true;
    return true;
}

} // namespace

int CopyText(const char* text, char* buffer, int size)
{
    if (!text)
        text = "";
    const int length = int(std::strlen(text));
    if (!buffer || size <= 0)
        return length;
    int n = std::min(length, size);
    // Never cut a multi-byte character in half.
    while (n > 0 && n < length && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, text, size_t(n));
    if (n < size)
        buffer[n] = '\0';
    return length;
}

std::string DictText(fz_context* ctx, pdf_obj* dict, pdf_obj* key)
{
    const char* text = nullptr;
    Mu(ctx, [&] { text = pdf_dict_get_text_string(ctx, dict, key); });
    return text ? std::string(text) : std::string();
}

namespace {

// The file a save must replace: a symbolic link is followed, so the link stays a link and the
// file it names gets the new data. A path that does not exist yet is written as it is.
std::string ResolveTarget(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
        // A dangling link: write the file it names, creating it.
        std::string target = path;
        for (int hops = 0; hops < 32; ++hops) {
            char buffer[4096];
            const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer - 1);
            if (n <= 0)
                break;
            buffer[n] = 0;
            const std::string next(buffer);
            const size_t slash = target.rfind('/');
            target = next[0] == '/' || slash == std::string::npos ? next : target.substr(0, slash + 1) + next;
            if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
                break;
        }
        return target;
    }
    std::string resolved(real);
    std::free(real);
    return resolved;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Cuts name to at most size bytes without leaving part of a UTF-8 character at its end.
void CutName(std::string& name, size_t size)
{
    if (name.size() <= size)
        return;
    name.resize(size);
    size_t start = name.size();
    while (start > 0 && (static_cast<unsigned char>(name[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return;
    const unsigned char lead = static_cast<unsigned char>(name[start - 1]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (name.size() - (start - 1) < length)
        name.resize(start - 1);
}

// A mkstemp template for the temporary file beside target: the target's name with a suffix, cut
// where a long name leaves the suffix no room within the folder's longest name, so that a file
// that may exist can be saved.
std::string TemporaryTemplate(const std::string& target)
{
    static const std::string kSuffix = ".tmp-XXXXXX";
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = NAME_MAX;
    CutName(name, size_t(longest) > kSuffix.size() ? size_t(longest) - kSuffix.size() : 1);
    return folder + name + kSuffix;
}

// Whether the file system holding path has (next to) no room left: a write that failed there failed
// for want of space, which the user can act on. Measured while the failed file still takes its room.
bool IsFileSystemFull(const std::string& path)
{
    const uint64_t kFullBelow = 1024 * 1024;
    struct statvfs st;
    if (::statvfs(path.c_str(), &st) != 0)
        return false;
    const uint64_t blocks = ::geteuid() == 0 ? st.f_bfree : st.f_bavail;
    return blocks * uint64_t(st.f_frsize) < kFullBelow;
}

bool SyncPath(const std::string& path, bool folder)
{
    const int fd = ::open(path.c_str(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// A file whose mode grants nobody write access was made read-only by its user: a rename would
// replace it all the same (and root may write any file), so it is refused as a write into it would be.
bool IsReadOnlyFile(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

int WriteFileAtomically(const std::string& path, int (*write)(const char* tmpPath, void* arg), void* arg,
                        int privateMode)
{
    if (path.empty() || !write)
        return PDFCORE_ERROR_ARGUMENT;
    const std::string target = ResolveTarget(path);
    if (IsReadOnlyFile(target)) {
        PDFCORE_LOG("the target file is read-only");
        return PDFCORE_ERROR_WRITE;
    }
    // A name of its own beside the target: a fixed "<path>.tmp" could be another writer's file.
    // Made before the writer runs, so a folder that takes no new file fails before any work.
    std::string tmp = TemporaryTemplate(target);
    const int fd = ::mkstemp(&tmp[0]);
    if (fd < 0) {
        const bool full = errno == ENOSPC || errno == EDQUOT;
        PDFCORE_LOG("cannot create a temporary file beside the target");
        return full ? PDFCORE_ERROR_DISK_FULL : PDFCORE_ERROR_WRITE;
    }
    // The new file gets the permissions of the one it replaces, or those of a newly made file.
    struct stat st;
    mode_t mode;
    if (privateMode >= 0) {
        mode = mode_t(privateMode);
    } else if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::close(fd);
    int code = write(tmp.c_str(), arg);
    // After the write: writers may replace the file they were given with one of their own.
    bool ok = code == PDFCORE_OK && ::chmod(tmp.c_str(), mode) == 0;
    // The data must be on disk before the rename makes it the document.
    ok = ok && SyncPath(tmp, false);
    ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        if ((code == PDFCORE_OK || code == PDFCORE_ERROR_WRITE) && IsFileSystemFull(FolderOf(target)))
            code = PDFCORE_ERROR_DISK_FULL;
        std::remove(tmp.c_str());
        PDFCORE_LOG(code == PDFCORE_ERROR_DISK_FULL ? "cannot write the file: the disk is full"
                                                    : "cannot write the file");
        return code != PDFCORE_OK ? code : PDFCORE_ERROR_WRITE;
    }
    // The rename reaches the disk with the folder's entry; a failure here loses nothing.
    SyncPath(FolderOf(target), true);
    return PDFCORE_OK;
}

} // namespace pdfcore

extern "C" int PDFCORE_WriteFileAtomically(const char* path, PDFCORE_FILE_WRITER writer, void* arg)
{
    return pdfcore::WriteFileAtomically(path ? std::string(path) : std::string(), writer, arg);
}
