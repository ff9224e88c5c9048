/*
 * Converts one document by starting the office suite as a child process and waiting for it under a
 * time limit. convert first has the program located and its component checked, then fills a
 * numbered folder with a profile, an output folder and the source, and runs the suite on that. The
 * id of the running child sits in a file-wide atomic, through which the static stopRunning can
 * kill the whole process group. Failures come out as PluginError; on success the caller gets the
 * path of a non-empty file inside the work folder.
 */
#include "officerunner.h"

#include "pluginerror.h"
#include "pluginsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Process id of the running suite, which is also the id of its group; 0 means that nothing runs.
// It is atomic because a signal handler may read it while convert is changing it.
std::atomic<pid_t> g_running{0};

// Starts the suite in a process group of its own, so a stop reaches the helpers it starts too, and
// ends it when this program dies.
class GroupProcess : public QProcess
{
protected:
    // Runs in the child between fork and exec, so plain system calls are all that belongs here.
    void setupChildProcess() override
    {
        // With two zeros the child leads a new group whose id equals its own pid, which is what
        // lets stopRunning address the group as -pid.
        setpgid(0, 0);
        // The request outlives the exec but covers just this process: children it forks do not
        // inherit it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    }
};

// A library of the suite that only the component's package brings.
QString componentLibrary(OfficeRunner::Component component)
{
    switch (component) {
    case OfficeRunner::Writer:
        return QStringLiteral("libswlo.so");
    case OfficeRunner::Calc:
        return QStringLiteral("libsclo.so");
    case OfficeRunner::Impress:
        return QStringLiteral("libslideshowlo.so");
    }
    return QString();
}

} // namespace

OfficeRunner::OfficeRunner(const PluginSettings& settings, const QString& workDir)
    : m_settings(settings), m_workDir(workDir)
{
}

QString OfficeRunner::packageFor(Component component)
{
    switch (component) {
    case Writer:
        return QStringLiteral("libreoffice-writer-nogui");
    case Calc:
        return QStringLiteral("libreoffice-calc-nogui");
    case Impress:
        return QStringLiteral("libreoffice-impress-nogui");
    }
    return QString();
}

void OfficeRunner::stopRunning()
{
    const pid_t pid = g_running.load();
    // The test keeps 0 out, because kill with 0 signals this program's own group.
    if (pid > 0)
        ::kill(-pid, SIGKILL);
}

QString OfficeRunner::findProgram(Component component) const
{
    const QString missing =
        QStringLiteral(
            "LibreOffice is needed for this conversion and is not installed: install the package %1.")
            .arg(packageFor(component));
    QString program = m_settings.officeProgram;
    // A bare name is looked up in PATH, while an absolute path is used as given. Nothing found
    // leaves an empty string, which the next test turns into the error.
    if (QDir::isRelativePath(program))
        program = QStandardPaths::findExecutable(program);
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable())
        throw PluginError(missing);
    // Where the suite's own folder is known, its component must be there too.
    const QDir suite = QFileInfo(info.canonicalFilePath()).dir();
    // Links were resolved above because a launcher is often a link into the suite's folder. Where
    // soffice.bin is not beside the program, as with a wrapper script, the component goes
    // unchecked and its absence shows up as a failed conversion.
    if (suite.exists(QStringLiteral("soffice.bin")) && !suite.exists(componentLibrary(component))) {
        throw PluginError(
            QStringLiteral("LibreOffice lacks the part for this conversion: install the package %1.")
                .arg(packageFor(component)));
    }
    return program;
}

QString OfficeRunner::convert(const QString& source, const QString& target, const QString& suffix,
                              Component component, const QString& inFilter)
{
    const QString program = findProgram(component);
    // The counter gives each call on this object its own folder, office-1, office-2 and so on, so
    // a conversion does not meet the profile or result of an earlier one.
    const QString run = QStringLiteral("%1/office-%2").arg(m_workDir).arg(++m_runs);
    const QString outDir = run + QStringLiteral("/out");
    if (!QDir().mkpath(outDir) || !QDir().mkpath(run + QStringLiteral("/profile")))
        throw PluginError(QStringLiteral("Cannot make a work folder for LibreOffice."));

    // The source under a plain name: the suite names its result after it, and no name of the
    // user's can read as an option.
    QString sourceSuffix = QFileInfo(source).suffix().toLower();
    sourceSuffix.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    const QString plain = run + QStringLiteral("/source.") + sourceSuffix;
    // The link is symbolic, so it needs an absolute target: a relative one would be looked up from
    // the run folder. Copying is the fallback where no link can be made.
    if (!QFile::link(QFileInfo(source).absoluteFilePath(), plain) && !QFile::copy(source, plain))
        throw PluginError(QStringLiteral("Cannot read %1.").arg(QFileInfo(source).fileName()));

    // With a profile of its own the suite starts as a separate instance; sharing the user's
    // profile, it would hand the job to an office session already open.
    QStringList arguments{
        QStringLiteral("--headless"),
        QStringLiteral("--invisible"),
        QStringLiteral("--nologo"),
        QStringLiteral("--norestore"),
        QStringLiteral("--nodefault"),
        QStringLiteral("--nolockcheck"),
        QStringLiteral("--nofirststartwizard"),
        QStringLiteral("-env:UserInstallation=") +
            QUrl::fromLocalFile(run + QStringLiteral("/profile")).toString(QUrl::FullyEncoded)};
    if (!inFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + inFilter;
    arguments << QStringLiteral("--convert-to") << target << QStringLiteral("--outdir") << outDir << plain;

    GroupProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(60000))
        throw PluginError(QStringLiteral("LibreOffice could not be started: %1").arg(process.errorString()));
    // From here until the reset to 0, stopRunning can reach the suite.
    g_running.store(pid_t(process.processId()));
    const int limit = m_settings.officeTimeoutSeconds;
    // The setting is in seconds and the wait in milliseconds, so 120 becomes 120000.
    const bool finished = process.waitForFinished(limit * 1000);
    if (!finished) {
        stopRunning();
        // The kill is not instant, so the child gets up to 10 seconds to end and be collected.
        process.waitForFinished(10000);
    }
    // Whatever the suite left running in its group ends with it.
    stopRunning();
    // The id must not stay behind: the system may give it to another process, which a later
    // stopRunning would then hit.
    g_running.store(0);
    if (!finished)
        throw PluginError(
            QStringLiteral("LibreOffice did not finish the conversion within %1 seconds.").arg(limit));

    const QString result = outDir + QStringLiteral("/source.") + suffix;
    // A non-zero exit code alone does not fail the conversion; a crash, a missing result or an
    // empty one does.
    if (process.exitStatus() != QProcess::NormalExit || !QFileInfo(result).isFile() ||
        QFileInfo(result).size() == 0) {
        throw PluginError(QStringLiteral("LibreOffice could not convert %1 (exit code %2).")
                              .arg(QFileInfo(source).fileName())
                              .arg(process.exitCode()));
    }
    return result;
}
