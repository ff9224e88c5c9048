// Recovery copies: the document's unsaved changes appended to the file it was read from (an
// incremental update), or the whole document where MuPDF cannot append to that file, written while
// the user goes on working.

#include "pdfcore_recovery.h"
#include "pdfcore_content_state.h"

#include "pdfcore_privatecopy.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace pdfcore;

namespace {

// Where MuPDF writes a snapshot: only the update it appends is kept. The file the document was read
// from is never passed through here; positions are answered as if it stood before the update, so
// the update's offsets are those of the finished copy.
struct UpdateOutput
{
    fz_buffer* buffer;
    int64_t base;
};

void AppendUpdate(fz_context* ctx, void* state, const void* data, size_t size)
{
    fz_append_data(ctx, static_cast<UpdateOutput*>(state)->buffer, data, size);
}

int64_t TellUpdate(fz_context*, void* state)
{
    const auto* out = static_cast<UpdateOutput*>(state);
    return out->base + int64_t(out->buffer->len);
}

// MuPDF places the output at the end of the prefix it found there (none: see SerialiseUpdate) and
// then at its end, which is where the update goes on anyway.
void SeekUpdate(fz_context*, void*, int64_t, int) {}
void TruncateUpdate(fz_context*, void*) {}

// What MuPDF reads back to see whether the output already begins with the document's file: nothing.
fz_stream* ReadNothing(fz_context* ctx, void*)
{
    static const unsigned char none = 0;
    return fz_open_memory(ctx, &none, 0);
}

// The update of a snapshot, serialised into memory under the document lock, and what it is appended
// to: a descriptor of the file the document reads (its private copy, or the file itself) and how
// many of its bytes MuPDF read it as.
struct Update
{
    std::string bytes;
    int source = -1;
    int64_t sourceSize = 0;
};

// MuPDF's snapshot first compares what the output already holds with the whole file it read, or
// copies that file into the output: both pass every byte of the file under the document lock. With
// the file's length taken as nothing for the call, it writes the update alone; the length is put
// back before anything else can see the document. The caller holds DocLock.
int SerialiseUpdate(fz_context* ctx, Document* doc, Update& update)
{
    pdf_document* pdf = doc->pdf;
    const int64_t fileSize = pdf->file_size;
    UpdateOutput state{nullptr, fileSize};
    fz_buffer* volatile buffer = nullptr;
    fz_output* volatile out = nullptr;
    volatile int code = PDFCORE_OK;
    fz_var(buffer);
    fz_var(out);
    fz_try(ctx)
    {
        buffer = fz_new_buffer(ctx, 1 << 14);
        state.buffer = buffer;
        out = fz_new_output(ctx, 0, &state, AppendUpdate, nullptr, nullptr);
        out->tell = TellUpdate;
        out->seek = SeekUpdate;
        out->truncate = TruncateUpdate;
        out->as_stream = ReadNothing;
        pdf->file_size = 0;
        pdf_write_snapshot(ctx, pdf, out);
        fz_close_output(ctx, out);
    }
    fz_always(ctx)
    {
        pdf->file_size = fileSize;
        fz_drop_output(ctx, out);
    }
    fz_catch(ctx)
    {
        code = PDFCORE_ERROR_WRITE;
        PDFCORE_LOG(fz_caught_message(ctx));
    }
    if (code == PDFCORE_OK) {
        update.bytes.assign(reinterpret_cast<const char*>(buffer->data), buffer->len);
        update.source = ::dup(::fileno(doc->sourceFile));
        update.sourceSize = fileSize;
        if (update.source < 0)
            code = PDFCORE_ERROR_WRITE;
    }
    fz_drop_buffer(ctx, buffer);
    return code;
}

// How a copy is written. MuPDF appends to the file the document was read from only where that file
// was sound (not repaired at load) and exists (not a new document): otherwise the whole document is
// written under the lock. Signatures still to be made are computed over the whole output, so MuPDF
// then writes all of it, the file it read included. The caller holds DocLock.
enum class CopyForm
{
    Update,
    WholeSnapshot,
    WholeDocument
};

CopyForm ChooseForm(fz_context* ctx, Document* doc)
{
    volatile int incremental = 0;
    volatile int signatures = 0;
    fz_try(ctx)
    {
        incremental = doc->sourceFile && pdf_can_be_saved_incrementally(ctx, doc->pdf);
        signatures = incremental && pdf_has_unsaved_sigs(ctx, doc->pdf);
    }
    fz_catch(ctx)
    {
        incremental = 0;
    }
    if (!incremental)
        return CopyForm::WholeDocument;
    return signatures ? CopyForm::WholeSnapshot : CopyForm::Update;
}

int WriteWholeSnapshot(fz_context* ctx, Document* doc, const char* tmpPath)
{
    volatile int code = PDFCORE_OK;
    fz_try(ctx)
    {
        pdf_save_snapshot(ctx, doc->pdf, tmpPath);
    }
    fz_catch(ctx)
    {
        code = PDFCORE_ERROR_WRITE;
        PDFCORE_LOG(fz_caught_message(ctx));
    }
    return code;
}

// For an update the document lock is held only while the changed objects are serialised (a few
// milliseconds even for a large file); the file they are appended to is copied, synced and renamed
// after it. A whole document is written under the lock and synced and renamed after it.
int WriteSnapshot(const char* tmpPath, void* arg)
{
    auto* doc = static_cast<Document*>(arg);
    fz_context* ctx = ThreadContext(doc);
    if (!ctx)
        return PDFCORE_ERROR_NOT_INITIALISED;
    // A document that reads its file itself has nothing sound to build on once another program
    // wrote over that file: the copy would hold that program's bytes under the user's changes.
    if (SourceWrittenOver(doc)) {
        PDFCORE_LOG("the document's file was written over by another program; no recovery copy is written");
        return PDFCORE_ERROR_SOURCE_CHANGED;
    }
    Update update;
    {
        DocLock lock(doc->lock);
        SettleFieldSession(ctx, doc);
        switch (ChooseForm(ctx, doc)) {
        case CopyForm::WholeDocument:
            return WriteWholeDocument(doc, tmpPath);
        case CopyForm::WholeSnapshot:
            return WriteWholeSnapshot(ctx, doc, tmpPath);
        case CopyForm::Update:
            break;
        }
        const int code = SerialiseUpdate(ctx, doc, update);
        if (code != PDFCORE_OK)
            return code;
    }
    const int fd = ::open(tmpPath, O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool ok = fd >= 0 && CopyFileBytes(update.source, fd, uint64_t(update.sourceSize)) &&
              WriteAllAt(fd, update.bytes.data(), update.bytes.size(), off_t(update.sourceSize));
    if (fd >= 0 && ::close(fd) != 0)
        ok = false;
    ::close(update.source);
    if (!ok)
        PDFCORE_LOG("cannot write the recovery copy");
    // Written over while its bytes were copied: the copy may hold some of the other program's.
    if (ok && SourceWrittenOver(doc)) {
        PDFCORE_LOG("the document's file was written over while the recovery copy was made; it is dropped");
        return PDFCORE_ERROR_SOURCE_CHANGED;
    }
    return ok ? PDFCORE_OK : PDFCORE_ERROR_WRITE;
}

// What the document's file is as the document knows it, with the hash of its private copy (taken
// once for each file the document takes as its own, off the document lock). A document restored
// over a file another program had changed goes on with the origin it was restored from.
void OriginOf(fz_context* ctx, Document* doc, PDFCORE_RECOVERY_ORIGIN* origin)
{
    *origin = PDFCORE_RECOVERY_ORIGIN{};
    uint64_t stamp[4];
    int copy = -1;
    {
        std::lock_guard<std::mutex> lock(doc->fileLock);
        if (doc->changedBeforeRestore != PDFCORE_FILE_UNCHANGED) {
            *origin = doc->restoreOrigin;
            return;
        }
        std::copy(doc->fileStamp, doc->fileStamp + 4, stamp);
        origin->device = stamp[0];
        origin->inode = stamp[1];
        origin->size = stamp[2];
        origin->modified = stamp[3];
        if (doc->baselineHashed && std::equal(stamp, stamp + 4, doc->baselineHashStamp)) {
            std::copy(doc->baselineHash, doc->baselineHash + 32, origin->hash);
            origin->hashed = 1;
            return;
        }
        if (doc->baselineFd >= 0)
            copy = ReopenCopy(doc->baselineFd);
    }
    if (copy < 0)
        return;
    origin->hashed = HashFileContent(ctx, copy, stamp[2], origin->hash) ? 1 : 0;
    ::close(copy);
    if (!origin->hashed)
        return;
    std::lock_guard<std::mutex> lock(doc->fileLock);
    std::copy(origin->hash, origin->hash + 32, doc->baselineHash);
    std::copy(stamp, stamp + 4, doc->baselineHashStamp);
    doc->baselineHashed = true;
}

} // namespace

bool pdfcore::HashFileContent(fz_context* ctx, int fd, uint64_t size, unsigned char hash[32])
{
    std::vector<unsigned char> buffer(1 << 20);
    fz_sha256 state;
    volatile bool ok = true;
    fz_try(ctx)
    {
        fz_sha256_init(&state);
        for (uint64_t at = 0; ok && at < size;) {
            const ssize_t got =
                ::pread(fd, buffer.data(), size_t(std::min<uint64_t>(buffer.size(), size - at)), off_t(at));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                ok = false;
                break;
            }
            fz_sha256_update(&state, buffer.data(), size_t(got));
            at += uint64_t(got);
        }
        fz_sha256_final(&state, hash);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    return ok;
}

extern "C" int PDFCORE_SaveRecoveryCopy(PDFCORE_DOCUMENT* handle, const char* path,
                                        PDFCORE_RECOVERY_ORIGIN* origin)
{
    Document* doc = FromHandle(handle);
    if (!doc || !path || !*path)
        return PDFCORE_ERROR_ARGUMENT;
    fz_context* ctx = ThreadContext(doc);
    if (!ctx)
        return PDFCORE_ERROR_NOT_INITIALISED;
    // An update is written against the file the document reads, the private copy once taken.
    SettleCopy(doc);
    const int code = WriteFileAtomically(path, WriteSnapshot, doc, 0600);
    if (code == PDFCORE_OK && origin)
        OriginOf(ctx, doc, origin);
    return code;
}

extern "C" unsigned PDFCORE_GetChangeCount(PDFCORE_DOCUMENT* handle, int* editing)
{
    Document* doc = FromHandle(handle);
    if (editing)
        *editing = doc && doc->editStepOpen ? 1 : 0;
    return doc ? doc->changeCount.load() : 0;
}
