#include "outputstage.h"

#include "pluginerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <unistd.h>

namespace {
// The running stage's work folder, for removal from a signal handler.
char g_workDir[4096];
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
    g_workDir[0] = '\0';
}

void OutputStage::removeWorkDirFromSignal()
{
    if (!g_workDir[0])
        return;
    if (fork() == 0) {
        char rm[] = "/bin/rm";
        char flags[] = "-rf";
        char* const argv[] = {rm, flags, g_workDir, nullptr};
        char* const env[] = {nullptr};
        execve(rm, argv, env);
        _exit(127);
    }
}

QString OutputStage::stagedPath(const QString& name) const
{
    return m_work.path() + QStringLiteral("/out/") + name;
}

void OutputStage::moveInto(const QString& from, const QString& to)
{
    if (QFileInfo(to).isDir())
        throw PluginError(QStringLiteral("The output %1 is a folder.").arg(to));
    if (QFileInfo::exists(to) && !QFile::remove(to))
        throw PluginError(QStringLiteral("Cannot replace %1.").arg(to));
    // A rename across file systems copies; the caller removes a partial result of a failed run.
    if (!QFile::rename(from, to)) {
        QFile::remove(to);
        throw PluginError(QStringLiteral("Cannot write %1.").arg(to));
    }
}

void OutputStage::commitFile(const QString& staged)
{
    const QFileInfo target(m_output);
    if (!target.dir().exists())
        throw PluginError(QStringLiteral("The output folder %1 does not exist.").arg(target.path()));
    moveInto(staged, m_output);
}

void OutputStage::commitFolder(const QStringList& staged)
{
    const QFileInfo target(m_output);
    if (target.exists() && !target.isDir())
        throw PluginError(QStringLiteral("The output %1 is a file, not a folder.").arg(m_output));
    if (!target.dir().exists())
        throw PluginError(QStringLiteral("The output folder %1 does not exist.").arg(target.path()));
    const bool made = !target.exists();
    if (made && !QDir().mkdir(m_output))
        throw PluginError(QStringLiteral("Cannot make the folder %1.").arg(m_output));
    QStringList moved;
    try {
        for (const QString& file : staged) {
            const QString to = m_output + QLatin1Char('/') + QFileInfo(file).fileName();
            moveInto(file, to);
            moved << to;
        }
    } catch (const PluginError&) {
        for (const QString& file : moved)
            QFile::remove(file);
        if (made)
            QDir().rmdir(m_output);
        throw;
    }
}
