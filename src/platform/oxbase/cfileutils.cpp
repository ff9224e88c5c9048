/*
 * Helpers for paths, whole-file text, copies, desktop launchers and lock files, keeping no state
 * between calls. Text goes from StoreFileData, when it differs from the disk, to WriteFileData and
 * into a QSaveFile; CopyFileHandle fills one too, and both finish in CommitSaveFile, which gives
 * the result and logs a failure. CreateDesktopLink builds its command with QuoteDesktopExec and
 * saves it through WriteFileData. TakeRunningLock and IsRunningLockHeld work as a pair on one lock
 * path through flock.
 */
#include "cfileutils.h"

#include <algorithm>

#include "desktopbus.h"
#include "loggerobject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OxBase {

namespace {

QString ProcessExecutablePath()
{
    // Qt knows its file path only once an application object exists; before that the kernel's link
    // to the running binary answers instead.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

bool CommitSaveFile(QSaveFile& out, const QString& target)
{
    if (out.commit())
        return true;
    OX_LOG_ERROR(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    return false;
}

// A name that does not exist yet, spelled canonically as far as its folders exist, so that two
// spellings of one future file compare equal.
QString ResolvedMissingPath(const QString& path)
{
    // Walks up until a folder exists, collecting the missing names. With /link leading to /data
    // and no "new" in it, /link/new/a.txt gives the tail "/new/a.txt" and the result
    // /data/new/a.txt.
    QString tail;
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
        tail = QLatin1Char('/') + info.fileName() + tail;
        info = QFileInfo(info.absolutePath());
    }
    const QString head = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    // Cleaned again because a head of "/" and a tail that starts with a slash would leave two
    // slashes.
    return QDir::cleanPath(head + tail);
}

// The file a path names; a spelling through a folder that does not exist ("gone/../a.pdf") is
// read as its cleaned form, as a user typing it would mean.
bool StatPath(const QString& path, struct stat* out)
{
    // The path is tried as given first, since cleaning removes ".." by text alone and could name
    // another file when a symlinked folder stands before it.
    if (::stat(QFile::encodeName(path).constData(), out) == 0)
        return true;
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return ::stat(QFile::encodeName(cleaned).constData(), out) == 0;
}

} // namespace

QString CFileUtils::GetApplicationFilePath()
{
    return ProcessExecutablePath();
}

QString CFileUtils::GetApplicationDirPath()
{
    const QString file = ProcessExecutablePath();
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

QString CFileUtils::GetResDirPath()
{
    const QString appDir = GetApplicationDirPath();
    if (appDir.isEmpty())
        return {};
    // Beside the program; in the build tree's share folder; or, installed as <prefix>/lib/<name>/,
    // in <prefix>/share/<name>/res.
    const QString beside = appDir + QStringLiteral("/res");
    if (QFileInfo(beside).isDir())
        return beside;
    // With the program in /usr/lib/korvan the second candidate cleans to /usr/share/korvan/res;
    // with it in /build/bin the first gives /build/share/korvan/res.
    const QStringList others = {QDir::cleanPath(appDir + QStringLiteral("/../share/korvan/res")),
                                QDir::cleanPath(appDir + QStringLiteral("/../../share/") +
                                                QDir(appDir).dirName() + QStringLiteral("/res"))};
    for (const QString& folder : others) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return beside;
}

bool CFileUtils::MakeDirPath(const QString& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder);
}

bool CFileUtils::DeleteDirPath(const QString& folder)
{
    // An empty QDir stands for the working folder, so without this check an empty argument would
    // delete that folder's contents.
    if (folder.isEmpty() || QDir(folder).isRoot())
        return false;
    return QDir(folder).removeRecursively();
}

QString CFileUtils::ReadFileData(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readAll());
}

bool CFileUtils::WriteFileData(const QString& file, const QString& text)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        OX_LOG_ERROR(QStringLiteral("cannot open %1 for writing: %2").arg(file, out.errorString()));
        return false;
    }
    // The write's result needs no check here: QSaveFile remembers a failed write and commit then
    // refuses, leaving the old file in place.
    out.write(text.toUtf8());
    return CommitSaveFile(out, file);
}

bool CFileUtils::StoreFileData(const QString& file, const QString& text)
{
    // Compared as encoded bytes, the form in which WriteFileData stores them. The size test comes
    // first, so a file of another length is not read, and the inner block closes the file before
    // it is replaced.
    const QByteArray bytes = text.toUtf8();
    {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly) && in.size() == bytes.size() && in.readAll() == bytes)
            return true;
    }
    return WriteFileData(file, text);
}

bool CFileUtils::GetFileVersion(const QString& file, std::string& out)
{
    out.clear();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    out = KORVAN_VERSION;
    return true;
}

bool CFileUtils::CopyFileHandle(const QString& from, const QString& to, bool overwrite)
{
    // Checked before anything is opened, and refused even with overwrite, also when the two names
    // are links to one file.
    if (IsTheSameFile(from, to))
        return false;
    if (!overwrite && QFileInfo::exists(to))
        return false;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        OX_LOG_ERROR(QStringLiteral("cannot read %1: %2").arg(from, in.errorString()));
        return false;
    }
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        OX_LOG_ERROR(QStringLiteral("cannot open %1 for writing: %2").arg(to, out.errorString()));
        return false;
    }
    // Copies in pieces of 1 MiB, so memory use does not grow with the file. Only the content is
    // copied, not the source's permissions.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // A failed read may never reach the end of the file, so the loop has to leave here.
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            break;
        out.write(chunk);
    }
    // After cancelWriting the commit below returns false and the target keeps its former content,
    // so a partly read source never replaces it.
    if (in.error() != QFile::NoError) {
        out.cancelWriting();
        OX_LOG_ERROR(QStringLiteral("read error in %1: %2").arg(from, in.errorString()));
    }
    return CommitSaveFile(out, to);
}

// The two directions differ: granting gives write permission to the owner only, withdrawing takes
// it from everybody. Mode 0664 becomes 0444, and making it writable again gives 0644, not 0664.
bool CFileUtils::SetFileWritable(const QString& file, bool writable)
{
    QFile::Permissions perms = QFile::permissions(file);
    if (writable)
        perms |= QFile::WriteOwner | QFile::WriteUser;
    else
        perms &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
    return QFile::setPermissions(file, perms);
}

bool CFileUtils::IsTheSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    // Two existing names are one file when they reach one inode: symlinks, "./" and "../" spellings
    // and hard links all meet there.
    struct stat a = {};
    struct stat b = {};
    const bool firstExists = StatPath(first, &a);
    const bool secondExists = StatPath(second, &b);
    // Inode numbers are unique only within one file system, so the device has to match too.
    if (firstExists && secondExists)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // A name that exists and one that does not cannot be the same file; only two missing names are
    // left to compare by spelling.
    if (firstExists != secondExists)
        return false;
    return ResolvedMissingPath(first) == ResolvedMissingPath(second);
}

QString CFileUtils::FormatFileSize(qint64 bytes)
{
    // Negative sizes count as 0. The traditional format divides by 1024 but writes KB and MB, so
    // 1536 gives "1.50 KB" in an English locale.
    return QLocale().formattedDataSize(qMax<qint64>(bytes, 0), 2, QLocale::DataSizeTraditionalFormat);
}

QString CFileUtils::GetFileSize(const QString& file)
{
    // QFileInfo reports size 0 for a missing file, so its text equals that of an empty one.
    return FormatFileSize(QFileInfo(file).size());
}

QString CFileUtils::FormatOpenTime(qint64 seconds)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    return time.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

bool CFileUtils::OpenFolderAndSelectFile(const QString& path)
{
    DesktopBusModule* module = DesktopBusModule::Get();
    // Without the bus module, or when it answers false, the folder is opened with no file
    // selected.
    if (module && module->ShowInFileManager(path, 2000))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

QString CFileUtils::QuoteDesktopExec(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Quoted only when it holds a character the desktop entry rules reserve: readers that take the
    // first word of Exec as the program (xdg-mime's generic lookup among them) find no program in a
    // quoted path.
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    // Empty text is quoted too, or the argument would vanish from the command line.
    const bool quote = text.isEmpty() ||
                       std::any_of(text.cbegin(), text.cend(), [](QChar c) { return reserved.contains(c); });
    // The backslash is escaped first in the loop, so those added for the other characters are not
    // escaped a second time by it. For example, a $b becomes a \$b, then "a \$b" in quotes, and
    // finally "a \\$b".
    if (quote) {
        // The Exec quoting rule first, then the string escape of desktop entries (which doubles
        // every backslash again).
        for (const QChar c : {QLatin1Char('\\'), QLatin1Char('"'), QLatin1Char('`'), QLatin1Char('$')})
            text.replace(c, QStringLiteral("\\") + c);
        text = QLatin1Char('"') + text + QLatin1Char('"');
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    }
    // So that no text is read as a field code.
    return text.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

bool CFileUtils::CreateDesktopLink(const QString& folder, const QString& target, const QString& arguments,
                                   const QString& linkPath)
{
    QString exec = QuoteDesktopExec(target);
    // Split first and quoted one by one, so an argument with a space stays whole: -t "b c" yields
    // two arguments, of which only the second is quoted again.
    const QStringList args = QProcess::splitCommand(arguments);
    for (const QString& arg : args)
        exec += QLatin1Char(' ') + QuoteDesktopExec(arg);
    // One arg call fills all three places in a single pass, so a %1 within a path is not taken for
    // a placeholder.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nPath=%3\n")
                              .arg(QFileInfo(linkPath).completeBaseName(), exec, folder);
    if (!WriteFileData(linkPath, entry))
        return false;
    // Adds the owner's execute permission to whatever the new file has, so it must follow the
    // write.
    return QFile::setPermissions(linkPath, QFile::permissions(linkPath) | QFile::ExeOwner | QFile::ExeUser);
}

QString CFileUtils::getUniqueFileName(const QString& path, const QString& extra)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    // Only the last suffix is split off: a.tar.gz becomes "a.tar (1).gz", and with the extra text
    // "-x" it becomes "a.tar-x (1).gz".
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName() + extra;
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool CFileUtils::CheckFileNameValid(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The limit counts UTF-8 bytes, not characters: 128 letters of two bytes each make 256 and are
    // refused.
    if (name.toUtf8().size() > 255 || name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || forbidden.contains(c))
            return false;
    }
    return true;
}

int CFileUtils::TakeRunningLock(const QString& lockPath)
{
    // mkostemp writes the name it chose into this buffer, which rename and unlink then use. It
    // lies in the lock file's own folder because rename cannot cross file systems.
    QByteArray name = QFile::encodeName(lockPath + QStringLiteral(".tmp-XXXXXX"));
    // Close-on-exec keeps the descriptor out of programs started from here, which would otherwise
    // hold the lock after this one ends.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The lock belongs to the open file, not to its name, so it survives the rename. The rename
    // also replaces a file left by an earlier run.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::rename(name.constData(), QFile::encodeName(lockPath).constData()) != 0) {
        ::unlink(name.constData());
        ::close(fd);
        return -1;
    }
    return fd;
}

bool CFileUtils::IsRunningLockHeld(const QString& lockPath)
{
    // Opened without O_CREAT, so asking never makes the file. If the shared lock is granted,
    // closing the descriptor gives it back.
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A lock of another open file, this program's own as well, refuses a shared one.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace OxBase
