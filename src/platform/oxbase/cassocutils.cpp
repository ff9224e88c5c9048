#include "cassocutils.h"

#include "cfileutils.h"
#include "loggerobject.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace OxBase {

namespace {

const QString kPdfType = QStringLiteral("application/pdf");

const QString kXdgMime = QStringLiteral("xdg-mime");

QStringList QueryArguments()
{
    return {QStringLiteral("query"), QStringLiteral("default"), kPdfType};
}

QStringList DefaultArguments(const QString& bundleId)
{
    return {QStringLiteral("default"), CAssocUtils::DesktopFileName(bundleId), kPdfType};
}

constexpr int kXdgMimeTimeoutMs = 5000;
// How long a run that was killed is given to be reaped.
constexpr int kReapMs = 1000;

// A background run of xdg-mime. GUI thread only.
struct RunningCall
{
    QProcess* process = nullptr;
    QTimer* deadline = nullptr;
    bool registration = false; // changes the association (not a query)
};
QList<RunningCall> g_running;
QPointer<QCoreApplication> g_endWatched;

void Forget(QProcess* process)
{
    for (int i = 0; i < g_running.size(); ++i) {
        if (g_running.at(i).process == process) {
            g_running.removeAt(i);
            return;
        }
    }
}

void LogXdgMimeFailure(const QStringList& arguments, const QProcess& process)
{
    OX_LOG_ERROR(QStringLiteral("xdg-mime %1 failed: %2")
                     .arg(arguments.join(QLatin1Char(' ')), process.errorString()));
}

bool Succeeded(const QProcess& process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Runs xdg-mime with arguments (no shell) and answers its standard output; ok tells whether it
// ran and succeeded. Blocks: only for callers without a window.
QString RunXdgMime(const QStringList& arguments, bool* ok = nullptr)
{
    if (ok)
        *ok = false;
    QProcess process;
    process.start(kXdgMime, arguments);
    if (!process.waitForFinished(kXdgMimeTimeoutMs) || !Succeeded(process)) {
        LogXdgMimeFailure(arguments, process);
        process.kill();
        return QString();
    }
    if (ok)
        *ok = true;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

using XdgMimeDone = std::function<void(bool ok, const QString& output)>;

// Starts xdg-mime with arguments (no shell) and hands done whether it succeeded and its standard
// output, once, unless context is destroyed first: then the run goes on (a registration is never
// cut short half-way) and done never runs. Runs still going when the event loop ends are ended
// then, answering nobody (CAssocUtils::EndRunningCalls).
void StartXdgMime(const QStringList& arguments, bool registration, QObject* context, XdgMimeDone done)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && g_endWatched != app) {
        // Before the windows that asked go, and long before the application object does: an answer
        // delivered while it is destroyed reached a window that built a box without an application.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &CAssocUtils::EndRunningCalls);
        g_endWatched = app;
    }
    // Not a child of context: a running QProcess that is deleted waits for its end.
    auto* process = new QProcess(app);
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    auto finished = std::make_shared<bool>(false);
    g_running.append(RunningCall{process, deadline, registration});
    // Counts the run as ended once; true for the first caller only, who logs a failure.
    auto finish = [process, arguments, finished](bool ok, bool log) -> bool {
        if (*finished)
            return false;
        *finished = true;
        Forget(process);
        if (!ok && log)
            LogXdgMimeFailure(arguments, *process);
        process->deleteLater();
        return true;
    };
    QObject* receiver = context ? context : process;
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), receiver,
                     [process, finish, done](int, QProcess::ExitStatus) {
                         const bool ok = Succeeded(*process);
                         const QString output =
                             ok ? QString::fromUtf8(process->readAllStandardOutput()).trimmed() : QString();
                         // A run that outlived the event loop (an application object going
                         // without its loop having ended) is cut short as that object goes: its
                         // receiver may be half torn down, and nothing may be asked.
                         if (finish(ok, true) && done && !QCoreApplication::closingDown())
                             done(ok, output);
                     });
    // A program that never started sends no finished signal; a crash or a kill sends both.
    QObject::connect(process, &QProcess::errorOccurred, receiver,
                     [finish, done](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart && finish(false, true) && done)
                             done(false, QString());
                     });
    // Without its receiver the answer has nowhere to go; the run still has to be counted and reaped.
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [finish] { finish(false, false); });
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false, false);
    });
    QObject::connect(deadline, &QTimer::timeout, process, [process] { process->kill(); });
    deadline->start(kXdgMimeTimeoutMs);
    process->start(kXdgMime, arguments);
}

// Removes the application/pdf line of the [Default Applications] group of the user's mimeapps.list.
void RemoveDefaultEntry(const QString& desktopFile)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/mimeapps.list");
    const QStringList lines = CFileUtils::ReadFileData(path).split(QLatin1Char('\n'));
    QStringList kept;
    bool inDefaults = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inDefaults = line.trimmed() == QLatin1String("[Default Applications]");
        if (inDefaults && line.startsWith(kPdfType + QLatin1Char('=')) && line.contains(desktopFile))
            continue;
        kept << line;
    }
    if (kept != lines)
        CFileUtils::WriteFileData(path, kept.join(QLatin1Char('\n')));
}

} // namespace

QString CAssocUtils::DesktopFileName(const QString& bundleId)
{
    QString id;
    for (const QChar c : bundleId)
        id += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')
                  ? c
                  : QLatin1Char('_');
    return (id.isEmpty() ? QStringLiteral("korvan") : id) + QStringLiteral(".desktop");
}

QString CAssocUtils::DesktopFilePath(const QString& bundleId)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications/") + DesktopFileName(bundleId);
}

QString CAssocUtils::InstalledDesktopFilePath(const QString& bundleId)
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString name = QStringLiteral("applications/") + DesktopFileName(bundleId);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (folder == user)
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool CAssocUtils::IsPdfLauncher(const QString& bundleId)
{
    return RunXdgMime(QueryArguments()) == DesktopFileName(bundleId);
}

bool CAssocUtils::SetPdfLauncher(const QString& bundleId, const QString& title, bool makeDefault)
{
    if (!PrepareDesktopEntry(bundleId, title))
        return false;
    if (!makeDefault)
        return true;
    bool ok = false;
    RunXdgMime(DefaultArguments(bundleId), &ok);
    // A desktop may accept the change and still not use it: only its own answer tells.
    return ok && IsPdfLauncher(bundleId);
}

void CAssocUtils::IsPdfLauncherAsync(const QString& bundleId, QObject* context,
                                     std::function<void(bool)> done)
{
    const QString entry = DesktopFileName(bundleId);
    StartXdgMime(QueryArguments(), false, context, [entry, done](bool, const QString& output) {
        if (done)
            done(output == entry);
    });
}

void CAssocUtils::SetPdfLauncherAsync(const QString& bundleId, const QString& title, bool makeDefault,
                                      QObject* context, std::function<void(bool)> done)
{
    const bool written = PrepareDesktopEntry(bundleId, title);
    if (!written || !makeDefault) {
        // Answered from the event loop, as a call that runs xdg-mime answers.
        if (done)
            QTimer::singleShot(0, context ? context : QCoreApplication::instance(),
                               [done, written] { done(written); });
        return;
    }
    StartXdgMime(DefaultArguments(bundleId), true, context,
                 [bundleId, context, done](bool ok, const QString&) {
                     if (!ok) {
                         if (done)
                             done(false);
                         return;
                     }
                     // A desktop may accept the change and still not use it: only its own answer tells.
                     IsPdfLauncherAsync(bundleId, context, done);
                 });
}

int CAssocUtils::RunningCalls()
{
    return g_running.size();
}

void CAssocUtils::EndRunningCalls()
{
    while (!g_running.isEmpty()) {
        const RunningCall call = g_running.takeFirst();
        // Its answer would reach a window about to go, or start another run.
        call.process->disconnect();
        if (call.registration && call.deadline->isActive())
            call.process->waitForFinished(std::max(1, call.deadline->remainingTime()));
        if (call.process->state() != QProcess::NotRunning) {
            call.process->kill();
            call.process->waitForFinished(kReapMs);
        }
        delete call.process;
    }
}

namespace {

QString OwnExecLine()
{
    return QStringLiteral("Exec=%1 %f")
        .arg(CFileUtils::QuoteDesktopExec(CFileUtils::GetApplicationFilePath()));
}

} // namespace

bool CAssocUtils::PrepareDesktopEntry(const QString& bundleId, const QString& title)
{
    if (InstalledDesktopFilePath(bundleId).isEmpty())
        return WriteDesktopEntry(bundleId, title);
    // The installed entry carries the icon, the generic name and the program check; a user entry
    // of the same name, as an earlier version wrote it, would stand in its place without them.
    // Only an entry that starts this program is taken away: one the user made stays.
    const QString user = DesktopFilePath(bundleId);
    const QStringList lines = CFileUtils::ReadFileData(user).split(QLatin1Char('\n'));
    if (lines.contains(OwnExecLine()))
        QFile::remove(user);
    return true;
}

bool CAssocUtils::WriteDesktopEntry(const QString& bundleId, const QString& title)
{
    const QString path = DesktopFilePath(bundleId);
    CFileUtils::MakeDirPath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QString name = title;
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n%2\n"
                       "MimeType=application/pdf;\nTerminal=false\nCategories=Office;Viewer;\n")
            .arg(name, OwnExecLine());
    return CFileUtils::WriteFileData(path, entry);
}

bool CAssocUtils::ResetPdfLauncher(const QString& bundleId)
{
    RemoveDefaultEntry(DesktopFileName(bundleId));
    QFile::remove(DesktopFilePath(bundleId));
    return true;
}

} // namespace OxBase
