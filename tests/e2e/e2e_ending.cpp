// The program's end with several large documents open, one edited, and all of them busy searching
// (see tests/e2e/plugin/case_ending.cpp): ended by SIGTERM or by its event loop ending with the
// windows open, it releases every document while it still runs, ends soon after, and leaves its
// recovery copies and recent list as an end without that release did.

#include "e2erunner.h"

#include <kvtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The time of the first line of marks that starts with prefix, or -1.
qint64 MarkTime(const QStringList& marks, const QString& prefix)
{
    for (const QString& line : marks) {
        if (line.startsWith(prefix + QLatin1Char(' ')))
            return line.section(QLatin1Char(' '), -1).toLongLong();
    }
    return -1;
}

} // namespace

class E2EEnding : public QObject
{
    Q_OBJECT
private slots:
    void busyDocumentsAreReleasedAtTheEnd_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("copiesLeft"); // recovery files: a copy and its index per kept copy
        QTest::newRow("SIGTERM") << "term" << 2;
        QTest::newRow("event loop ends") << "exit" << 0;
    }

    void busyDocumentsAreReleasedAtTheEnd()
    {
        QFETCH(QString, mode);
        QFETCH(int, copiesLeft);
        const QString source = QStringLiteral("/usr/share/doc/c++-annotations/cplusplus.pdf");
        if (!QFile::exists(source))
            QFAIL("c++-annotations-pdf is not installed (./test.sh installs it)");
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        QStringList files;
        for (const char* name : {"first.pdf", "second.pdf", "third.pdf"}) {
            files << dir.filePath(QLatin1String(name));
            QVERIFY(QFile::copy(source, files.last()));
        }
        const QString marks = dir.filePath(QStringLiteral("marks.txt"));
        const E2ERunner::Result result =
            E2ERunner::RunInHome(home, QStringLiteral("ending"), files,
                                 {{QStringLiteral("FILES"), files.join(QLatin1Char('\n'))},
                                  {QStringLiteral("MODE"), mode},
                                  {QStringLiteral("MARKS"), marks}});
        const qint64 ended = QDateTime::currentMSecsSinceEpoch();
        E2E_RUN_CASE(result);

        // Every document went while the program still ran, and the program did not wait for the
        // searches to run through the documents (a render or search in progress is stopped).
        const QStringList lines = ReadText(marks).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const qint64 end = MarkTime(lines, QStringLiteral("end"));
        QVERIFY2(end > 0, qPrintable(lines.join(QLatin1Char('\n'))));
        for (const QString& file : files)
            QVERIFY2(MarkTime(lines, QStringLiteral("released ") + QFileInfo(file).fileName()) >= end,
                     qPrintable(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                result.programLog.right(3000)));
        // A bound far above the few hundred milliseconds the end takes, for a loaded machine.
        QVERIFY2(ended - end < 20000, qPrintable(QString::number(ended - end)));
        for (const char* line : {"QWidget: Must construct", "Destroyed while", "QThread: Destroyed"})
            QVERIFY2(!result.programLog.contains(QLatin1String(line)),
                     qPrintable(result.programLog.right(3000)));

        QCOMPARE(E2ERunner::RecoveryFiles(home).size(), copiesLeft);
        // Each document entered the recent list as it opened; the end keeps them there.
        const QString recent = ReadText(home + QStringLiteral("/data/Korvan/recent/recentfiles.json"));
        for (const QString& file : files)
            QVERIFY2(recent.contains(file), qPrintable(recent));
    }
};

KVTEST_MAIN(E2EEnding)
#include "e2e_ending.moc"
