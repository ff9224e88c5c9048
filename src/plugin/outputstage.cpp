/*
 * Keeps the results of a run in a temporary folder and publishes them to the output path at the
 * end. Publishing takes two steps: writeBeside copies a staged file under a temporary name into
 * the target's own folder, and replace renames that copy over the target. A rename works within
 * one file system, and the work folder may lie on another, hence the copy. Two file-wide buffers
 * mirror the paths a signal handler has to remove, as it cannot work with Qt strings.
 */
#include "outputstage.h"

#include "pluginerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The running stage's work folder, and the file being written beside a target, for removal from a
// signal handler.
char g_workDir[4096];
// An empty string in either buffer means there is nothing to remove.
char g_besideFile[4096];

void rememberBesideFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    g_besideFile[0] = '\0';
    // Up to 4095 bytes fit with the closing zero. A longer name is left out, not cut, since a cut
    // path could name another file.
    if (size_t(name.size()) < sizeof(g_besideFile))
        std::memcpy(g_besideFile, name.constData(), size_t(name.size()) + 1);
}
} // namespace

OutputStage::OutputStage(const QString& outputPath)
    : m_output(outputPath), m_work(QDir::tempPath() + QStringLiteral("/pdf_tool-XXXXXX"))
{
    if (!m_work.isValid() || !QDir(m_work.path()).mkpath(QStringLiteral("out")))
        throw PluginError(QStringLiteral("Cannot make a work folder in %1.").arg(QDir::tempPath()));
    const QByteArray path = QFile::encodeName(m_work.path());
    if (size_t(path.size()) < sizeof(g_workDir))
        std::memcpy(g_workDir, path.constData(), size_t(path.size()) + 1);
}

OutputStage::~OutputStage()
{
    // This body runs before the member m_work deletes the folder, so a signal from here on starts
    // no second removal.
    g_workDir[0] = '\0';
}

void OutputStage::removeWorkDirFromSignal()
{
    if (g_besideFile[0])
        unlink(g_besideFile);
    if (!g_workDir[0])
        return;
    // Walking the folder through Qt would allocate memory, which a signal handler must not do, so
    // rm does it in a child.
    if (fork() == 0) {
        char rm[] = "/bin/rm";
        char flags[] = "-rf";
        char* const argv[] = {rm, flags, g_workDir, nullptr};
        char* const env[] = {nullptr};
        execve(rm, argv, env);
        // Reached when execve failed; _exit skips the exit handlers the child took over from its
        // parent.
        _exit(127);
    }
}

QString OutputStage::stagedPath(const QString& name) const
{
    return m_work.path() + QStringLiteral("/out/") + name;
}

QString OutputStage::writeBeside(const QString& from, const QString& to)
{
    if (QFileInfo(to).isDir())
        throw PluginError(QStringLiteral("The output %1 is a folder.").arg(to));
    QFile in(from);
    QTemporaryFile out(to + QStringLiteral(".XXXXXX.tmp"));
    out.setAutoRemove(true);
    if (!in.open(QIODevice::ReadOnly) || !out.open())
        throw PluginError(QStringLiteral("Cannot write %1.").arg(to));
    rememberBesideFile(out.fileName());
    QByteArray chunk;
    bool written = true;
    // Copies in pieces of 1 MiB. An empty read means the end or an error, which in.error() tells
    // apart below.
    while (written && !(chunk = in.read(1 << 20)).isEmpty())
        written = out.write(chunk) == chunk.size();
    // The file gets the mode any new file of the user gets, not the private mode of a temporary.
    const mode_t mask = umask(0);
    // The mask can be read only by setting one, so it is put back at once. A mask of 022 gives the
    // file mode 0644.
    umask(mask);
    // flush comes before fsync, which syncs what the kernel has and knows nothing of Qt's own
    // buffer.
    written = written && in.error() == QFile::NoError && out.flush() && ::fsync(out.handle()) == 0 &&
              ::fchmod(out.handle(), 0666 & ~mask) == 0;
    if (!written) {
        // Taken first, because close and remove may change errno.
        const QString why = QString::fromLocal8Bit(strerror(errno));
        out.close();
        out.remove();
        g_besideFile[0] = '\0';
        throw PluginError(QStringLiteral("Cannot write %1: %2").arg(to, why));
    }
    out.close();
    // From here the caller has to rename or remove the file: neither QTemporaryFile nor the signal
    // handler does it any more.
    out.setAutoRemove(false);
    g_besideFile[0] = '\0';
    return out.fileName();
}

void OutputStage::replace(const QString& temporary, const QString& to)
{
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(temporary);
        throw PluginError(QStringLiteral("Cannot write %1.").arg(to));
    }
}

void OutputStage::commitFile(const QString& staged)
{
    const QFileInfo target(m_output);
    if (!target.dir().exists())
        throw PluginError(QStringLiteral("The output folder %1 does not exist.").arg(target.path()));
    replace(writeBeside(staged, m_output), m_output);
}

void OutputStage::commitFolder(const QStringList& staged)
{
    const QFileInfo target(m_output);
    if (target.exists() && !target.isDir())
        throw PluginError(QStringLiteral("The output %1 is a file, not a folder.").arg(m_output));
    if (!target.dir().exists())
        throw PluginError(QStringLiteral("The output folder %1 does not exist.").arg(target.path()));
    // Remembered so that a failure takes back the folder only if this call made it.
    const bool made = !target.exists();
    if (made && !QDir().mkdir(m_output))
        throw PluginError(QStringLiteral("Cannot make the folder %1.").arg(m_output));
    QStringList written;
    QStringList targets;
    try {
        for (const QString& file : staged) {
            targets << m_output + QLatin1Char('/') + QFileInfo(file).fileName();
            written << writeBeside(file, targets.last());
        }
    } catch (const PluginError&) {
        // written lists the finished copies; writeBeside has already removed the one that failed.
        for (const QString& file : written)
            QFile::remove(file);
        if (made)
            QDir().rmdir(m_output);
        throw;
    }
    for (int i = 0; i < written.size(); ++i) {
        try {
            replace(written.at(i), targets.at(i));
        } catch (const PluginError&) {
            // Files before i are in place and stay. replace removed temporary i itself, so the
            // clean-up starts at i + 1.
            for (int j = i + 1; j < written.size(); ++j)
                QFile::remove(written.at(j));
            throw;
        }
    }
}
