#pragma once

// Private copies of the files documents are loaded from. MuPDF reads a file as it needs its
// objects; a copy nobody else can reach keeps those reads on the bytes that were loaded, whatever
// another program later writes into the original.

#include <cstdint>
#include <string>
#include <sys/types.h>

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
