/*
 * Each run builds an environment confined to one home folder, starts a private X server, launches
 * the desktop script with the program inside it and gathers what came out. Run makes a throwaway
 * home and passes it to RunInHome, which adds an empty program environment and calls
 * RunInHomeWith, where the work is done. The program's side reports through two channels: a log
 * file in the home and its merged output. Both are read only after the process group and the
 * server have been stopped.
 */
#include "e2erunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <privatex.h>

namespace E2ERunner {

QString BinDir()
{
    // Suites are built into <build>/tests, the program and the driver into <build>/bin.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
}

QStringList RecoveryFiles(const QString& home)
{
    // A file counts only when its immediate parent folder is named "recovery": data/recovery/a is
    // listed, data/recovery/old/a is not. Hidden entries are included, since the iterator would
    // otherwise skip dot files and dot folders. The order is whatever the file system gives.
    QStringList files;
    QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).dir().dirName() == QLatin1String("recovery"))
            files << path;
    }
    return files;
}

Result Run(const QString& caseName, const QStringList& args, const QMap<QString, QString>& env, int timeoutMs)
{
    QTemporaryDir home;
    // The folder goes when this function returns, so the logs must already be in the Result. A
    // non-empty KORVAN_E2E_KEEP leaves it on disk for inspection.
    home.setAutoRemove(qEnvironmentVariableIsEmpty("KORVAN_E2E_KEEP"));
    return RunInHome(home.path(), caseName, args, env, timeoutMs);
}

Result RunInHome(const QString& h, const QString& caseName, const QStringList& args,
                 const QMap<QString, QString>& env, int timeoutMs)
{
    return RunInHomeWith(h, {}, caseName, args, env, timeoutMs);
}

Result RunInHomeWith(const QString& h, const QMap<QString, QString>& programEnv, const QString& caseName,
                     const QStringList& args, const QMap<QString, QString>& env, int timeoutMs)
{
    Result result;
    QDir().mkpath(h + QStringLiteral("/run"));
    // A runtime directory has to be accessible to its owner alone (mode 0700).
    QFile::setPermissions(h + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("HOME"), h);
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/config"));
    e.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/data"));
    e.insert(QStringLiteral("XDG_CACHE_HOME"), h + QStringLiteral("/cache"));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), h + QStringLiteral("/run"));
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The caller's display is dropped so that the program can't open windows on it.
    e.remove(QStringLiteral("DISPLAY"));
    e.insert(QStringLiteral("KORVAN_TEST_PLUGIN"), BinDir() + QStringLiteral("/korvan_e2e.so"));
    e.insert(QStringLiteral("KORVAN_E2E_CASE"), caseName);
    const QString caseLog = h + QStringLiteral("/case.txt");
    e.insert(QStringLiteral("KORVAN_E2E_LOG"), caseLog);
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        e.insert(QStringLiteral("KORVAN_E2E_") + it.key(), it.value());
    // Set after everything above, so an entry here replaces a home default, for example
    // XDG_DATA_HOME instead of h/data.
    for (auto it = programEnv.cbegin(); it != programEnv.cend(); ++it)
        e.insert(it.key(), it.value());

    // The program runs on an X server of its own under a window manager (see e2edesktop.sh), so
    // several suites can run at once. The server and everything the run started end with the run,
    // also when it runs out of time.
    KvTest::PrivateX display(h);
    QString why;
    if (!display.Start(&why)) {
        // Without a server nothing is started: finished stays false and exitCode -1, and the
        // reason takes the place of the program's output.
        result.programLog = why;
        return result;
    }
    display.AddTo(e);
    KvTest::GroupProcess program;
    program.setProcessEnvironment(e);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(h);
    program.StartInGroup(QStringLiteral(KORVAN_E2E_DESKTOP),
                         QStringList{BinDir() + QStringLiteral("/Korvan")} + args);
    result.finished = program.waitForFinished(timeoutMs);
    // A second instance or a helper the case started may outlive the program.
    program.KillGroup();
    display.Stop();
    // A crash gives -1, so it can't pass for the exit code 0 of a case that succeeded.
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.programLog = QString::fromLocal8Bit(program.readAll());
    QFile log(caseLog);
    // If the program ended before the log was made, caseLog stays empty and programLog is what is
    // left to go by.
    if (log.open(QIODevice::ReadOnly))
        result.caseLog = QString::fromUtf8(log.readAll());
    return result;
}

} // namespace E2ERunner
