// MuPDF's stream on a document's file, read by position (see pdfcore_filestream.h).

#include "pdfcore_filestream.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace pdfcore {

namespace {

// One page of the file: most objects fit, and a jump to a small object copies little (a larger
// buffer saved few reads on real files but copied four times the bytes).
constexpr size_t kBufferSize = 4096;

struct PositionalFile
{
    const StreamSource* source;
    int filledFrom; // the descriptor the buffer was read from
    int64_t start;  // where the buffer's bytes lie in the file
    size_t length;  // how many it holds
    unsigned char buffer[kBufferSize];
};

int NextBytes(fz_context* ctx, fz_stream* stm, size_t)
{
    auto* file = static_cast<PositionalFile*>(stm->state);
    const int64_t at = stm->pos;
    const int fd = file->source->fd.load(std::memory_order_acquire);
    ssize_t got;
    do
        got = ::pread(fd, file->buffer, kBufferSize, off_t(at));
    while (got < 0 && errno == EINTR);
    if (got < 0)
        fz_throw(ctx, FZ_ERROR_GENERIC, "read error: %s", std::strerror(errno));
    file->filledFrom = fd;
    file->start = at;
    file->length = size_t(got);
    stm->rp = file->buffer;
    stm->wp = file->buffer + got;
    stm->pos = at + got;
    if (got == 0)
        return EOF;
    return *stm->rp++;
}

void SeekTo(fz_context* ctx, fz_stream* stm, int64_t offset, int whence)
{
    auto* file = static_cast<PositionalFile*>(stm->state);
    int64_t target = offset;
    if (whence == SEEK_CUR) {
        target += fz_tell(ctx, stm);
    } else if (whence == SEEK_END) {
        struct stat st;
        if (::fstat(file->source->fd.load(std::memory_order_acquire), &st) != 0)
            fz_throw(ctx, FZ_ERROR_GENERIC, "cannot seek: %s", std::strerror(errno));
        target += int64_t(st.st_size);
    }
    if (target < 0)
        fz_throw(ctx, FZ_ERROR_GENERIC, "cannot seek before the start of the file");
    // A jump into the bytes read last from a private copy is served from them; anywhere else, and
    // on a file others may write, the next read fetches.
    const bool fixed = file->source->fixed.load(std::memory_order_acquire) &&
                       file->filledFrom == file->source->fd.load(std::memory_order_acquire);
    if (fixed && target >= file->start && target < file->start + int64_t(file->length)) {
        stm->rp = file->buffer + (target - file->start);
        stm->wp = file->buffer + file->length;
        stm->pos = file->start + int64_t(file->length);
    } else {
        stm->rp = stm->wp = file->buffer;
        stm->pos = target;
    }
    stm->eof = 0;
}

void DropFile(fz_context* ctx, void* state)
{
    fz_free(ctx, state);
}

} // namespace

fz_stream* OpenPositionalStream(fz_context* ctx, const StreamSource* source)
{
    auto* file = static_cast<PositionalFile*>(fz_malloc(ctx, sizeof(PositionalFile)));
    file->source = source;
    file->filledFrom = -1;
    file->start = 0;
    file->length = 0;
    // MuPDF frees the state through DropFile when the stream cannot be made.
    fz_stream* stm = fz_new_stream(ctx, file, NextBytes, DropFile);
    stm->seek = SeekTo;
    return stm;
}

} // namespace pdfcore
