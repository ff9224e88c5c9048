// Time the program takes to end on a termination signal with several documents open and their
// workers busy, measured from outside.
//
// Each run makes a fresh home folder, TABS copies of FILE (each a document of its own, so every
// copy gets its tab, its renderers and its thumbnails) and a stand-in xdg-mime that answers at once
// that the program is the default viewer (so no question box waits). The program starts offscreen
// with all copies, is left WAIT ms to open them and start rendering, and is then sent SIGTERM; the
// figure is the time from the signal to the program's exit, with its exit status.
//
//   exit_bench FILE [--korvan PATH] [--tabs N] [--runs N] [--wait MS]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <csignal>
#include <sys/types.h>

namespace {

struct Run
{
    bool ok = false;
    qint64 endMs = -1;
    int exitCode = -1;
    QString log;
};

bool WriteExecutable(const QString& path, const QByteArray& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return false;
    file.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

Run RunOnce(const QString& korvan, const QString& file, int tabs, int waitMs)
{
    Run run;
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    if (!QDir().mkpath(home) || !QDir().mkpath(bin) ||
        !WriteExecutable(bin + QStringLiteral("/xdg-mime"), "#!/bin/sh\necho Korvan.desktop\n")) {
        run.log = QStringLiteral("cannot prepare the home folder");
        return run;
    }
    QStringList copies;
    for (int i = 0; i < tabs; ++i) {
        const QString copy = dir.filePath(QStringLiteral("copy%1.pdf").arg(i + 1));
        if (!QFile::copy(file, copy)) {
            run.log = QStringLiteral("cannot copy %1").arg(file);
            return run;
        }
        copies << copy;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(korvan, copies);
    if (!program.waitForStarted(10000)) {
        run.log = program.errorString();
        return run;
    }
    // Not an event loop: the program's output is read once it has ended.
    QElapsedTimer started;
    started.start();
    while (started.elapsed() < waitMs && program.state() == QProcess::Running)
        program.waitForFinished(std::max(1, int(waitMs - started.elapsed())));
    if (program.state() != QProcess::Running) {
        run.log = QStringLiteral("the program ended before the signal\n") +
                  QString::fromLocal8Bit(program.readAll());
        return run;
    }
    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(program.processId()), SIGTERM);
    const bool ended = program.waitForFinished(60000);
    run.endMs = ending.elapsed();
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.ok = ended && run.exitCode == 0;
    run.log = QString::fromLocal8Bit(program.readAll());
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString korvan = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Korvan");
    int tabs = 4;
    int runs = 5;
    int waitMs = 3000;
    QString file;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--korvan") && hasValue)
            korvan = args.at(++i);
        else if (arg == QLatin1String("--tabs") && hasValue)
            tabs = std::max(1, args.at(++i).toInt());
        else if (arg == QLatin1String("--runs") && hasValue)
            runs = std::max(1, args.at(++i).toInt());
        else if (arg == QLatin1String("--wait") && hasValue)
            waitMs = std::max(0, args.at(++i).toInt());
        else if (!arg.startsWith(QLatin1String("--")) && file.isEmpty())
            file = arg;
        else {
            std::fprintf(stderr, "unknown argument: %s\n", qPrintable(arg));
            return 2;
        }
    }
    if (file.isEmpty() || !QFile::exists(file)) {
        std::fprintf(stderr, "usage: exit_bench FILE [--korvan PATH] [--tabs N] [--runs N] [--wait MS]\n");
        return 2;
    }
    std::printf("program %s, %d tabs of %s, SIGTERM %d ms after start\n", qPrintable(korvan), tabs,
                qPrintable(file), waitMs);
    std::vector<qint64> times;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        const Run run = RunOnce(korvan, file, tabs, waitMs);
        std::printf("run %d: %s, exit %d, ended %lld ms after the signal\n", i + 1, run.ok ? "ok" : "FAILED",
                    run.exitCode, static_cast<long long>(run.endMs));
        if (!run.ok) {
            ++failed;
            std::printf("%s\n", qPrintable(run.log.right(3000)));
            continue;
        }
        times.push_back(run.endMs);
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        std::printf("end after SIGTERM: median %lld ms, min %lld ms, max %lld ms (%zu runs)\n",
                    static_cast<long long>(times[times.size() / 2]), static_cast<long long>(times.front()),
                    static_cast<long long>(times.back()), times.size());
    }
    return failed == 0 ? 0 : 1;
}
