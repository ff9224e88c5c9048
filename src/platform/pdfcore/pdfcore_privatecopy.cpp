// Private copies of loaded files: an unnamed file in the cache folder, filled by a reflink where the
// file system offers one, else by the kernel's copy.

#include "pdfcore_privatecopy.h"

#include "pdfcore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace pdfcore {

namespace {

std::mutex g_folderLock;
std::string g_folder;

std::string CopyFolder()
{
    {
        std::lock_guard<std::mutex> lock(g_folderLock);
        if (!g_folder.empty())
            return g_folder;
    }
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

void StampOf(const struct stat& st, uint64_t stamp[4])
{
    stamp[0] = uint64_t(st.st_dev);
    stamp[1] = uint64_t(st.st_ino);
    stamp[2] = uint64_t(st.st_size);
    stamp[3] = uint64_t(st.st_mtim.tv_sec) * 1000000000u + uint64_t(st.st_mtim.tv_nsec);
}

// An unnamed file in folder, or a named one removed at once where the file system cannot make
// unnamed files; either way nothing stays behind after a crash.
int UnnamedFile(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    std::string name = folder + "/.copy-XXXXXX";
    fd = ::mkostemp(&name[0], O_CLOEXEC);
    if (fd < 0)
        return -1;
    ::unlink(name.c_str());
    ::fchmod(fd, 0600);
    return fd;
}

} // namespace

bool CopyFileBytes(int from, int to, uint64_t size)
{
    // A reflink takes the whole file: only when that is what is asked for.
    struct stat st;
    if (::fstat(from, &st) == 0 && uint64_t(st.st_size) == size && ::ioctl(to, FICLONE, from) == 0)
        return true;
    loff_t in = 0;
    loff_t out = 0;
    while (uint64_t(in) < size) {
        const ssize_t done = ::copy_file_range(from, &in, to, &out, size_t(size - uint64_t(in)), 0);
        if (done > 0)
            continue;
        if (done < 0 && errno == EINTR)
            continue;
        if (done == 0)
            return false; // the file became shorter while it was copied
        break;            // no kernel copy between these file systems: copy through memory
    }
    if (uint64_t(in) >= size)
        return true;
    std::vector<char> buffer(1 << 20);
    while (uint64_t(in) < size) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), in);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        if (!WriteAllAt(to, buffer.data(), size_t(got), out))
            return false;
        out += got;
        in += got;
    }
    return true;
}

bool WriteAllAt(int fd, const char* data, size_t size, off_t at)
{
    for (size_t put = 0; put < size;) {
        const ssize_t wrote = ::pwrite(fd, data + put, size - put, at + off_t(put));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        put += size_t(wrote);
    }
    return true;
}

void SetPrivateCopyFolder(const char* folder)
{
    std::lock_guard<std::mutex> lock(g_folderLock);
    g_folder = folder ? folder : "";
}

OpenedFile OpenForCopy(const char* path)
{
    OpenedFile file;
    file.fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (file.fd >= 0 && (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(file.fd);
        file.fd = -1;
    }
    if (file.fd >= 0)
        StampOf(st, file.stamp);
    return file;
}

bool StampOfPath(const char* path, uint64_t stamp[4])
{
    struct stat st;
    if (::stat(path, &st) != 0)
        return false;
    StampOf(st, stamp);
    return true;
}

int NewPrivateCopy(const OpenedFile& file)
{
    if (file.fd < 0 || file.stamp[2] > PDFCORE_PRIVATE_COPY_LIMIT)
        return -1;
    return UnnamedFile(CopyFolder());
}

int FillPrivateCopy(const OpenedFile& file, int copy)
{
    if (copy < 0)
        return -1;
    struct stat after;
    uint64_t stamp[4];
    const bool ok = CopyFileBytes(file.fd, copy, file.stamp[2]) && ::fstat(file.fd, &after) == 0;
    if (ok)
        StampOf(after, stamp);
    // A write while the copy was made may have torn it.
    if (!ok || stamp[2] != file.stamp[2] || stamp[3] != file.stamp[3]) {
        ::close(copy);
        return -1;
    }
    return copy;
}

int MakePrivateCopy(const OpenedFile& file)
{
    return FillPrivateCopy(file, NewPrivateCopy(file));
}

PrivateCopyInBackground::PrivateCopyInBackground(const OpenedFile& file, std::function<void(int)> filled,
                                                 Fill when)
    : m_file(file), m_filled(std::move(filled)), m_copy(NewPrivateCopy(file)), m_started(m_copy >= 0)
{
    if (!m_started)
        return;
    if (when == Fill::Later) {
        m_fillPending = true;
        return;
    }
    try {
        m_filler = std::thread([this] { FillCopy(); });
    } catch (const std::system_error&) {
        FillCopy(); // no thread to spare: filled now
    }
}

void PrivateCopyInBackground::FillCopy()
{
    m_copy = FillPrivateCopy(m_file, m_copy);
    if (m_copy >= 0 && m_filled)
        m_filled(m_copy);
}

PrivateCopyInBackground::~PrivateCopyInBackground()
{
    // A copy nobody asked for is dropped empty.
    m_fillPending = false;
    const int copy = Finish();
    if (copy >= 0)
        ::close(copy);
}

int PrivateCopyInBackground::Finish()
{
    if (m_fillPending) {
        m_fillPending = false;
        FillCopy();
    }
    if (m_filler.joinable())
        m_filler.join();
    const int copy = m_copy;
    m_copy = -1;
    return copy;
}

int ReopenCopy(int copyFd)
{
    if (copyFd < 0)
        return -1;
    // The descriptor's own path in /proc opens the unnamed file again with an offset of its own.
    char name[64];
    std::snprintf(name, sizeof name, "/proc/self/fd/%d", copyFd);
    return ::open(name, O_RDONLY | O_CLOEXEC);
}

bool SameContent(int copyFd, const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat mine;
    struct stat theirs;
    bool same = ::fstat(copyFd, &mine) == 0 && ::fstat(fd, &theirs) == 0 && mine.st_size == theirs.st_size;
    std::vector<char> a(1 << 16);
    std::vector<char> b(1 << 16);
    for (off_t at = 0; same && at < mine.st_size;) {
        const ssize_t got = ::pread(copyFd, a.data(), a.size(), at);
        same = got > 0 && ::pread(fd, b.data(), size_t(got), at) == got &&
               std::memcmp(a.data(), b.data(), size_t(got)) == 0;
        at += got > 0 ? got : 0;
    }
    ::close(fd);
    return same;
}

} // namespace pdfcore
