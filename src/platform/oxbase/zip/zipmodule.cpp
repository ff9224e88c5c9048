// The base library's zip archives on QuaZip, a module of its own that ZipManager loads on first
// use, so QuaZip and bzip2 are not loaded with the program.

#include "loggerobject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#ifdef OXBASE_HAVE_QUAZIP
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>
#endif

namespace OxBase {
namespace {

#ifdef OXBASE_HAVE_QUAZIP

// Where an entry lands inside root, or an empty string when its name would leave root.
QString EntryTarget(const QString& root, const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return QString();
    // cleanPath resolves ".." before the test, and the slash after root keeps out siblings with
    // the same beginning: for root "/a/b" the name "../bc/x" becomes "/a/bc/x", which does not
    // start with "/a/b/".
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
    return target.startsWith(root + QLatin1Char('/')) ? target : QString();
}

// The entry's permission bits when the archive was made on a system that keeps them (so a
// program stays executable); otherwise none, and the file keeps its default permissions.
QFile::Permissions EntryPermissions(QuaZip& archive)
{
    QuaZipFileInfo64 info;
    // The upper 16 bits of the external attributes hold the Unix mode; zero means that none was
    // recorded.
    if (!archive.getCurrentFileInfo(&info) || (info.externalAttr >> 16) == 0)
        return QFile::Permissions();
    // The owner can read and write whatever the archive says: a recorded 0444 becomes 0644.
    return info.getPermissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
}

// Extracts the entry the archive currently stands on, so the caller must position it first. The
// data goes through QSaveFile, so a failure before commit leaves an existing target as it was.
bool ExtractCurrent(QuaZip& archive, const QString& target)
{
    const QFile::Permissions permissions = EntryPermissions(archive);
    QuaZipFile entry(&archive);
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!entry.atEnd()) {
        const QByteArray chunk = entry.read(1 << 16);
        // An empty chunk alone may just be the end of the entry; only the zip status tells a read
        // error.
        if (chunk.isEmpty() && entry.getZipError() != UNZ_OK)
            return false;
        // A failed write needs no test here: QSaveFile remembers it and commit then answers false.
        out.write(chunk);
    }
    // Closing a fully read entry checks its CRC, so the status must be read after it and before
    // commit puts the file in place.
    entry.close();
    if (entry.getZipError() != UNZ_OK || !out.commit())
        return false;
    return permissions == QFile::Permissions() || QFile::setPermissions(target, permissions);
}

bool UnzipArchive(const QString& zip, QString folder)
{
    // EntryTarget compares path beginnings, which works only with an absolute, cleaned root.
    folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QuaZip archive(zip);
    if (!archive.open(QuaZip::mdUnzip)) {
        OX_LOG_ERROR(QStringLiteral("cannot open archive %1").arg(zip));
        return false;
    }
    // All names are checked before anything is created, so one bad entry refuses the archive
    // without leaving files behind.
    const QStringList names = archive.getFileNameList();
    for (const QString& name : names) {
        if (EntryTarget(folder, name).isEmpty()) {
            OX_LOG_ERROR(
                QStringLiteral("archive %1 refused: entry \"%2\" leaves the target folder").arg(zip, name));
            return false;
        }
    }
    QDir().mkpath(folder);
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile()) {
        const QString name = archive.getCurrentFileName();
        const QString target = EntryTarget(folder, name);
        // Folder entries end with a slash and hold no data. Archives may leave them out, which is
        // why ExtractCurrent makes the parent folders itself.
        if (name.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(target);
            continue;
        }
        if (!ExtractCurrent(archive, target)) {
            OX_LOG_ERROR(QStringLiteral("cannot extract %1 from %2").arg(name, zip));
            // Stops at the first failure; entries extracted before it stay in the folder.
            return false;
        }
    }
    return true;
}

bool ZipFolder(const QString& folder, const QStringList& filters)
{
    const QString finalPath = folder + QStringLiteral("/log.zip");
    const QString tempPath = finalPath + QStringLiteral(".tmp");
    QuaZip archive(tempPath);
    if (!archive.open(QuaZip::mdCreate)) {
        OX_LOG_ERROR(QStringLiteral("cannot create %1").arg(tempPath));
        return false;
    }
    bool ok = true;
    // Lists only files directly in folder, without descending into subfolders. The temporary
    // archive may already be among them.
    const QFileInfoList files = QDir(folder).entryInfoList(filters, QDir::Files);
    for (const QFileInfo& info : files) {
        // A wide filter such as "*" would otherwise pack the previous archive and the one being
        // written into the new one.
        if (info.fileName() == QLatin1String("log.zip") || info.fileName() == QLatin1String("log.zip.tmp"))
            continue;
        QFile in(info.absoluteFilePath());
        QuaZipFile entry(&archive);
        if (!in.open(QIODevice::ReadOnly) ||
            !entry.open(QIODevice::WriteOnly, QuaZipNewInfo(info.fileName(), info.absoluteFilePath()))) {
            ok = false;
            break;
        }
        entry.write(in.readAll());
        entry.close();
        // Closing finishes the entry, so its status is read only now.
        ok = entry.getZipError() == ZIP_OK;
        if (!ok)
            break;
    }
    // Closing writes the archive's central directory, without which it cannot be read, so its
    // error counts as much as that of an entry.
    archive.close();
    ok = ok && archive.getZipError() == ZIP_OK;
    // The rename replaces the old log.zip in one step; on any failure the old one stays and only
    // the temporary file is removed.
    if (!ok ||
        std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        QFile::remove(tempPath);
        OX_LOG_ERROR(QStringLiteral("cannot write %1").arg(finalPath));
        return false;
    }
    return true;
}

#else

// Without QuaZip both functions still exist and fail with a logged reason, so the entry points
// below stay the same in either build.
bool UnzipArchive(const QString& zip, QString folder)
{
    Q_UNUSED(folder)
    OX_LOG_ERROR(QStringLiteral("cannot open archive %1: built without zip support").arg(zip));
    return false;
}

bool ZipFolder(const QString& folder, const QStringList& filters)
{
    Q_UNUSED(filters)
    OX_LOG_ERROR(QStringLiteral("cannot write %1/log.zip: built without zip support").arg(folder));
    return false;
}

#endif

} // namespace
} // namespace OxBase

// Entry points of the module, resolved by name (see ZipManager).
extern "C" Q_DECL_EXPORT bool KorvanUnzipFile(const QString& zip, const QString& folder)
{
    return OxBase::UnzipArchive(zip, folder);
}

// The C linkage keeps the name unmangled for the lookup. ZipManager casts the symbol to a function
// pointer type, which nothing checks at load, so a changed signature must be changed there too.
extern "C" Q_DECL_EXPORT bool KorvanZipDir(const QString& folder, const QStringList& filters)
{
    return OxBase::ZipFolder(folder, filters);
}
