#include "kvtest.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cgareportmanager.h>
#include <crashreporter.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>

namespace {

// What a call of a pure virtual function lands in (the C++ run-time's handler); calling it
// directly avoids relying on the compiler to keep an undefined call in the code.
extern "C" void __cxa_pure_virtual();

// Defined when the AddressSanitizer run-time is loaded, also into a program whose own code is not
// instrumented (a sanitizer build that instruments only the program's libraries).
extern "C" void __asan_init() __attribute__((weak));

// The sanitizer keeps its shadow memory in the address space: under a small limit its own maps
// fail first, and it ends the child in its own way, not through the crash handler.
bool AddressSanitizerLoaded()
{
    return &__asan_init != nullptr;
}

// A child that sets up crash handling for FOLDER and then fails in the way KIND names.
[[noreturn]] __attribute__((noinline, no_sanitize("null"))) void RunCrashingChild(const char* kind, const char* folder)
{
    InstallFatalHandlers(QString::fromUtf8(folder), QStringLiteral("test"), QStringLiteral("/tmp/PDF.log"));
    if (strcmp(kind, "abort") == 0)
        abort();
    if (strcmp(kind, "null") == 0) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    if (strcmp(kind, "throw") == 0)
        throw std::runtime_error("nobody catches this");
    if (strcmp(kind, "purecall") == 0)
        __cxa_pure_virtual();
    if (strcmp(kind, "memory") == 0) {
        // A small address-space limit makes the allocation fail quickly.
        const rlimit limit{512ull << 20, 512ull << 20};
        setrlimit(RLIMIT_AS, &limit);
        std::vector<char*> blocks;
        for (;;)
            blocks.push_back(new char[64 << 20]);
    }
    std::_Exit(0);
}

} // namespace

class ShellCrash : public QObject
{
    Q_OBJECT

private slots:
    void fatalErrorLeavesOneRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("signal");
        QTest::newRow("abort") << "abort"
                               << "abort"
                               << "SIGSEGV";
        QTest::newRow("null dereference") << "null"
                                          << "fault"
                                          << "SIGSEGV";
        QTest::newRow("uncaught exception") << "throw"
                                            << "uncaught exception"
                                            << "SIGSEGV";
        QTest::newRow("pure virtual call") << "purecall"
                                           << "terminate"
                                           << "SIGSEGV";
        if (!AddressSanitizerLoaded())
            QTest::newRow("memory exhausted") << "memory"
                                              << "allocation failure"
                                              << "SIGSEGV";
    }

    void fatalErrorLeavesOneRecord()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        QFETCH(QString, signal);
        QTemporaryDir folder;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--crash"), kind, folder.path()});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QStringList records = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().endsWith(QLatin1String(kCrashRecordSuffix)));
        QFile file(QDir(folder.path()).filePath(records.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("cause: %1\n").arg(cause)), qPrintable(text));
        QVERIFY2(text.contains(signal), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("log: /tmp/PDF.log")));
        QVERIFY(text.contains(QStringLiteral("pid: %1").arg(child.processId())) || child.processId() == 0);
        // The backtrace names the function that failed.
        QVERIFY2(text.contains(QStringLiteral("RunCrashingChild")), qPrintable(text));
    }

    void nextStartReportsEachRecordOnce()
    {
        QTemporaryDir folder;
        for (const char* kind : {"abort", "null"}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--crash"), QLatin1String(kind), folder.path()});
            QVERIFY(child.waitForFinished(30000));
        }
        OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
        const int before = reports->PendingReports().size();
        QCOMPARE(ReportPendingCrashes(folder.path(), QStringLiteral("/cache/log/PDF.log")), 2);
        const QList<QJsonObject> pending = reports->PendingReports().mid(before);
        QCOMPARE(pending.size(), 4);
        int crashed = 0;
        for (const QJsonObject& record : pending)
            crashed += record.value(QStringLiteral("event_key")).toString() == QLatin1String("Crashed");
        QCOMPARE(crashed, 2);
        QCOMPARE(ReportPendingCrashes(folder.path(), QStringLiteral("/cache/log/PDF.log")), 0);
        QCOMPARE(reports->PendingReports().size(), before + 4);

        const QStringList reported =
            QDir(folder.path()).entryList({QStringLiteral("*.reported")}, QDir::Files);
        QCOMPARE(reported.size(), 2);
        QFile file(QDir(folder.path()).filePath(reported.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("attached log: /cache/log/PDF.log"));
    }
};

int main(int argc, char** argv)
{
    if (argc > 3 && strcmp(argv[1], "--crash") == 0)
        RunCrashingChild(argv[2], argv[3]);
    KvTest::PrepareEnvironment();
    QApplication app(argc, argv);
    ShellCrash tc;
    return KvTest::Run(&tc, argc, argv);
}

#include "shell_crash.moc"
