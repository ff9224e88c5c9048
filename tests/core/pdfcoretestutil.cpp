#include "pdfcoretestutil.h"

#include "pdfdocument.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>

namespace CoreTest {

QSizeF A4()
{
    return QSizeF(595, 842);
}

namespace {

std::unique_ptr<PdfDocument> NewDocument(int pageCount, const QSizeF& pageSize)
{
    // Fixtures may be made before any document core, which is what normally starts the engine.
    const PDFCORE_INIT_INFO info{};
    PDFCORE_Init(&info);
    auto document = std::make_unique<PdfDocument>(true);
    const PDFCORE_PAGE_SIZE size{float(pageSize.width()), float(pageSize.height())};
    if (document->NewDoc(pageCount, size) != 0)
        return nullptr;
    return document;
}

} // namespace

bool MakePdf(const QString& path, int pageCount, const QSizeF& pageSize)
{
    auto document = NewDocument(pageCount, pageSize);
    return document && document->Save(path.toUtf8().constData()) == 0;
}

bool MakeEncryptedPdf(const QString& path, int permissions, const QString& permissionPassword,
                      const QString& openPassword, int pageCount)
{
    auto document = NewDocument(pageCount, A4());
    return document && document->SaveWithEncryption(path.toUtf8().constData(), PDFCORE_ENCRYPT_AES_256,
                                                    permissions, permissionPassword.toUtf8().constData(),
                                                    openPassword.toUtf8().constData()) == 0;
}

QByteArray ReadAll(const QString& path)
{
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

WriteProtection::WriteProtection(const QString& path) : m_path(path), m_folder(QFileInfo(path).isDir())
{
    QFile::setPermissions(m_path, m_folder ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    m_immutable = SetImmutable(true);
    m_effective = ProbeRefusesChanges();
}

WriteProtection::~WriteProtection()
{
    if (m_immutable)
        SetImmutable(false);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner |
                                      (m_folder ? QFile::ExeOwner : QFile::Permissions()));
}

bool WriteProtection::SetImmutable(bool on)
{
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC | (m_folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

bool WriteProtection::ProbeRefusesChanges() const
{
    if (m_folder) {
        QFile probe(m_path + QStringLiteral("/.probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }
    // Permission bits alone do not stop a rename over the file; only the immutable flag does.
    return m_immutable;
}

} // namespace CoreTest
