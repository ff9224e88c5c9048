#include "kvtest.h"

#include "modalguard.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace KvTest {

namespace {

QStringList& FailPatterns()
{
    static QStringList patterns{QStringLiteral("QObject::connect"), QStringLiteral("No such signal"),
                                QStringLiteral("No such slot"), QStringLiteral("QObject::disconnect")};
    return patterns;
}

// The discard port: nobody listens there on a test machine.
constexpr quint16 ClosedProxyPort = 9;

} // namespace

void PrepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A temporary folder of the suite's own (see tests/CMakeLists.txt) must exist to be used.
    const QByteArray temp = qgetenv("TMPDIR");
    if (!temp.isEmpty())
        QDir().mkpath(QString::fromLocal8Bit(temp));
    // The runtime folder must exist and be private, or Qt warns on every start.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        QFile::setPermissions(QString::fromLocal8Bit(runtime),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void FailOnWarning(const QString& pattern)
{
    FailPatterns().append(pattern);
}

QString DataDir()
{
    const QByteArray dir = qgetenv("KORVAN_TEST_DATA");
    return dir.isEmpty() ? QStringLiteral("tests/data") : QString::fromLocal8Bit(dir);
}

bool SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

int Run(QObject* suite, int argc, char** argv)
{
    // QtTest owns the message handler while it runs, so the guard reads its log afterwards: the
    // plain-text log goes to a file beside the normal console output.
    QTemporaryDir logDir;
    const QString logPath = logDir.path() + QStringLiteral("/log.txt");
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool userChoseOutput = args.contains(QStringLiteral("-o"));
    if (!userChoseOutput)
        args << QStringLiteral("-o") << logPath + QStringLiteral(",txt") << QStringLiteral("-o")
             << QStringLiteral("-,txt");
    GuardModalDialogs();
    // Suites never reach the outside network: every address but this machine's own goes through a
    // proxy where nobody listens, so a request that slips past the local peers fails at once.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), ClosedProxyPort));
    int rc = QTest::qExec(suite, args);
    if (userChoseOutput)
        return rc;

    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return rc;
    QStringList offending;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.startsWith(QLatin1String("QWARN")) && !line.startsWith(QLatin1String("QCRITICAL")))
            continue;
        for (const QString& pattern : FailPatterns()) {
            if (line.contains(QRegularExpression(pattern))) {
                offending << line;
                break;
            }
        }
    }
    if (!offending.isEmpty()) {
        std::fprintf(stderr, "FAIL!  : unexpected Qt warnings:\n");
        for (const QString& line : offending)
            std::fprintf(stderr, "   %s\n", qPrintable(line));
        return rc == 0 ? 1 : rc;
    }
    return rc;
}

} // namespace KvTest
