/*
 * Gives the core suites their fixture PDFs, a way to open and draw them, and a way to take write
 * access from a path. The PDF writers hand their arguments to PdfFixtures and pass its answer on.
 * ReadOnlyFolder builds on SetImmutableFlag and undoes its steps in reverse order.
 */
#include "pdfcoretestutil.h"

#include "cpdfcore.h"

#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace CoreTest {

std::unique_ptr<CPdfCore> OpenCore(const QString& path, const QString& password)
{
    auto core = std::make_unique<CPdfCore>();
    const int code = core->Open(path, password);
    if (code != 0) {
        qWarning("Open answered %d", code);
        return nullptr;
    }
    return core;
}

bool MakePdf(const QString& path, int pageCount)
{
    return PdfFixtures::WriteDocument(path, pageCount);
}

bool MakeEncryptedPdf(const QString& path, int permissions, const QString& permissionPassword,
                      const QString& openPassword, int pageCount)
{
    PdfFixtures::Spec spec;
    spec.pageCount = pageCount;
    return PdfFixtures::WriteProtectedDocument(path, spec, openPassword, permissionPassword, permissions);
}

QByteArray ReadAll(const QString& path)
{
    // A file that cannot be opened gives the same empty array as a file without content.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool RendersFirstPage(PdfDocument* document)
{
    return document &&
           document->RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 0.1f, 0, nullptr, 0, nullptr) != nullptr;
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : m_path(path)
{
    // Permissions change before the flag is set, because an immutable folder refuses a change of
    // mode too. The destructor therefore clears the flag first.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    m_immutable = SetImmutableFlag(m_path, true);
    QFile probe(m_path + QStringLiteral("/.probe"));
    // Tries to create a file: success means the folder still accepts writes, and the probe is
    // removed.
    m_effective = !probe.open(QIODevice::WriteOnly);
    if (!m_effective)
        probe.remove();
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_immutable)
        SetImmutableFlag(m_path, false);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool SetImmutableFlag(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // Reads the present flags first, so that setting them back changes only the immutable bit.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace CoreTest
