#pragma once

// Private copies of the files documents are loaded from. MuPDF reads a file as it needs its
// objects; a copy nobody else can reach keeps those reads on the bytes that were loaded, whatever
// another program later writes into the original.

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>

namespace pdfcore {

// Where copies are made (the application's cache folder); the system's temporary folder until set.
void SetPrivateCopyFolder(const char* folder);

// A file opened for reading together with what it was when opened (device, inode, size,
// modification time). fd is -1 when the file could not be opened.
struct OpenedFile
{
    int fd = -1;
    uint64_t stamp[4] = {0, 0, 0, 0};
};
OpenedFile OpenForCopy(const char* path);
bool StampOfPath(const char* path, uint64_t stamp[4]);

// A copy of file (size stamp[2]) that has no name (it goes with its last descriptor), readable
// only by its owner, shared with the original's blocks where the file system can (a reflink);
// -1 when the file is above PDFCORE_PRIVATE_COPY_LIMIT, or was written to while it was copied, or
// the copy failed.
int MakePrivateCopy(const OpenedFile& file);
// MakePrivateCopy in two steps: the empty copy (made where copies go at the time of the call), -1
// when none is made; then its bytes, answering copy, or -1 (copy closed) on any failure above.
int NewPrivateCopy(const OpenedFile& file);
int FillPrivateCopy(const OpenedFile& file, int copy);

// MakePrivateCopy of a file the caller reads meanwhile: the empty copy is made at once (where
// copies go at that time), its bytes on another thread, or with fillLater by Finish on its caller's
// thread. Finish waits for them, and the destructor too where they are being filled (it closes the
// copy; one never filled is not filled then); file's descriptor must stay open until then. filled,
// when given, is called with the copy on the filling thread as soon as it is complete (never for a
// torn or failed copy).
class PrivateCopyInBackground
{
public:
    enum class Fill
    {
        Now,
        Later
    };
    explicit PrivateCopyInBackground(const OpenedFile& file, std::function<void(int copy)> filled = {},
                                     Fill when = Fill::Now);
    ~PrivateCopyInBackground();
    PrivateCopyInBackground(const PrivateCopyInBackground&) = delete;
    PrivateCopyInBackground& operator=(const PrivateCopyInBackground&) = delete;
    // Whether a copy is being made (its empty file was made).
    bool Started() const { return m_started; }
    // The copy as MakePrivateCopy answers it, the caller's from then on.
    int Finish();

private:
    void FillCopy();

    OpenedFile m_file;
    std::function<void(int)> m_filled;
    int m_copy;
    bool m_started;
    bool m_fillPending = false;
    std::thread m_filler;
};

// A new read descriptor on the copy's data (an offset of its own), for a second reader.
int ReopenCopy(int copyFd);

// Copies the first size bytes of from into to (from offset 0 on both; the descriptors' own
// offsets stay as they were): a reflink where the file system offers one and from holds exactly size bytes,
// else the kernel's copy, else through memory. False on any failure.
bool CopyFileBytes(int from, int to, uint64_t size);

// Writes all size bytes of data into fd at offset at (the descriptor's own offset stays), going on
// after interrupted or short writes. False on any failure.
bool WriteAllAt(int fd, const char* data, size_t size, off_t at);

// Whether the file at path holds byte for byte what copyFd holds.
bool SameContent(int copyFd, const char* path);

} // namespace pdfcore
