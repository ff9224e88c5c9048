#pragma once
// Runs the built program on a private X server (Xvfb) under a light window manager (openbox)
// with the in-process driver and one named case, in a home folder of its own, and answers how it
// ended.

#include <QMap>
#include <QString>
#include <QStringList>

namespace E2ERunner {

struct Result
{
    int exitCode = -1;
    bool finished = false;
    QString caseLog;    // QtTest's report from inside the program
    QString programLog; // the program's own output
};

// Starts "Korvan args..." with KORVAN_E2E_CASE=caseName; extra entries of env become
// KORVAN_E2E_<key> values for the case. Waits at most timeoutMs.
Result Run(const QString& caseName, const QStringList& args, const QMap<QString, QString>& env = {},
           int timeoutMs = 120000);
// The same in the home folder given, which outlives the run (so that a later run finds what this
// one left there).
Result RunInHome(const QString& home, const QString& caseName, const QStringList& args,
                 const QMap<QString, QString>& env = {}, int timeoutMs = 120000);
// The same with variables of the program's own environment set as given (after the home's), such
// as XDG_DATA_HOME for two programs that share a data folder.
Result RunInHomeWith(const QString& home, const QMap<QString, QString>& programEnv, const QString& caseName,
                     const QStringList& args, const QMap<QString, QString>& env = {}, int timeoutMs = 120000);

// Folder of the built programs and the driver library.
QString BinDir();

// Every file in the program's recovery folders under home.
QStringList RecoveryFiles(const QString& home);

} // namespace E2ERunner

// Runs a case and fails the calling test function with both logs when it does not pass.
#define E2E_RUN_CASE(result)                                                                                 \
    do {                                                                                                     \
        if (!(result).finished || (result).exitCode != 0)                                                    \
            qWarning("%s\n--- program output ---\n%s", qPrintable((result).caseLog),                         \
                     qPrintable((result).programLog.right(6000)));                                           \
        QVERIFY2((result).finished, "the program did not end in time");                                      \
        QCOMPARE((result).exitCode, 0);                                                                      \
    } while (false)
