#pragma once
// The one test main of the QtTest suites: runs offscreen in a home of its own and fails the suite
// on Qt's connection warnings (a signal or slot that does not resolve) and on any other warning
// pattern a suite registers as unexpected; a dialog that runs modally without a scripted answer
// fails the running test at once (see modalguard.h).

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace KvTest {

// Prepares the process before the application object exists (platform, paths, data folder).
void PrepareEnvironment();

// Adds a warning text (a regular expression) that fails the suite when Qt prints it.
void FailOnWarning(const QString& pattern);

// Runs the suite object with QtTest and the warning guard; answers the process exit code.
int Run(QObject* suite, int argc, char** argv);

// The folder of the tiny fixture files under tests/data.
QString DataDir();

// Sets a file's modification time, as another program writing it at that time would leave it.
bool SetModified(const QString& path, const QDateTime& time);

} // namespace KvTest

#define KVTEST_MAIN_APP(TestObject, AppType)                                                             \
    int main(int argc, char** argv)                                                                      \
    {                                                                                                    \
        KvTest::PrepareEnvironment();                                                                    \
        AppType app(argc, argv);                                                                         \
        TestObject tc;                                                                                   \
        return KvTest::Run(&tc, argc, argv);                                                             \
    }

#define KVTEST_MAIN(TestObject) KVTEST_MAIN_APP(TestObject, QApplication)
