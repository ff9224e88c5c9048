/*
 * Checks what the base library writes to disk and registers with the desktop: zip archives,
 * downloads and the default PDF viewer. The file cases work in temporary folders, downloads come
 * from a local test server, and a shell script named xdg-mime, put first on PATH, takes the place
 * of the desktop's tool. Slots ending in _data supply rows to the slot of the same name. m_dir is
 * shared by several cases, which therefore use file names of their own, while PATH is process-wide
 * and has to be put back after use.
 */
#include "kvtest.h"
#include "localhttpserver.h"
#include "zipfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cassocutils.h>
#include <cfileutils.h>
#include <qtcurldownloader.h>
#include <zipmanager.h>

#include <signal.h>

using namespace OxBase;

namespace {

using ZipFixture::MakeZip;

// Names of the files an archive holds, unpacked into a fresh folder.
QStringList ZipNames(const QString& path)
{
    // A new folder for each call, deleted on return, so the list holds nothing left by an earlier
    // archive.
    QTemporaryDir out;
    // The marker makes a comparison fail visibly; an empty list could pass for an empty archive.
    if (!ZipManager::UnzipFile(path, out.path()))
        return {QStringLiteral("<unreadable>")};
    QStringList names = QDir(out.path()).entryList(QDir::Files);
    // entryList follows the directory's own sorting rules, so the names are sorted again by
    // character code: capitals come first, which puts PDF.log before notes.txt and old.log.
    names.sort();
    return names;
}

} // namespace

// Archives, downloads and the file association: the parts of the base library that touch the
// file system on behalf of outside input.
class AppFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The archive is written into the very folder it packs. That is why the case looks at the
    // filter, at the temporary file, and at a second run that finds log.zip already among its
    // sources.
    void logFolderIsZippedWithItsFilter()
    {
        const QString logs = m_dir.filePath(QStringLiteral("log"));
        QVERIFY(CFileUtils::MakeDirPath(logs));
        QVERIFY(CFileUtils::WriteFileData(logs + "/PDF.log", "first line\n"));
        QVERIFY(CFileUtils::WriteFileData(logs + "/old.log", "older\n"));
        QVERIFY(CFileUtils::WriteFileData(logs + "/notes.txt", "not a log\n"));
        QVERIFY(ZipManager::ZipDir(logs, {QStringLiteral("*.log")}));
        QCOMPARE(ZipNames(logs + "/log.zip"), (QStringList{"PDF.log", "old.log"}));
        // The temporary name must be gone after success, or the next run with a wide filter could
        // pack it.
        QVERIFY(!QFile::exists(logs + "/log.zip.tmp"));

        // A second run replaces the archive and never packs the archive itself.
        QVERIFY(ZipManager::ZipDir(logs, {QStringLiteral("*")}));
        QCOMPARE(ZipNames(logs + "/log.zip"), (QStringList{"PDF.log", "notes.txt", "old.log"}));

        const QString out = m_dir.filePath(QStringLiteral("unpacked"));
        QVERIFY(ZipManager::UnzipFile(logs + "/log.zip", out));
        QCOMPARE(CFileUtils::ReadFileData(out + "/PDF.log"), QStringLiteral("first line\n"));
    }

    void nestedFoldersAreKept()
    {
        const QString zip = m_dir.filePath(QStringLiteral("plugin.zip"));
        QVERIFY(
            MakeZip(zip, {{"tool/", {}}, {"tool/lib/run.jar", "JAR"}, {"tool/./bin/../conf.ini", "x=1"}}));
        const QString out = m_dir.filePath(QStringLiteral("plugin"));
        QVERIFY(ZipManager::UnzipFile(zip, out));
        QCOMPARE(CFileUtils::ReadFileData(out + "/tool/lib/run.jar"), QStringLiteral("JAR"));
        QCOMPARE(CFileUtils::ReadFileData(out + "/tool/conf.ini"), QStringLiteral("x=1"));
    }

    void entriesLeavingTheFolderRefuseTheArchive_data()
    {
        QTest::addColumn<QString>("badName");
        QTest::newRow("parent") << "../evil.txt";
        // Goes down one level and up two, which ends one level above the target; a check of the
        // first characters alone would miss it.
        QTest::newRow("deep parent") << "a/../../evil.txt";
        QTest::newRow("absolute") << "/tmp/evil.txt";
        // Resolves to a folder named target-evil beside target. Its full path begins with the same
        // characters as the target's, so a plain prefix comparison without the separator would let
        // it pass.
        QTest::newRow("sibling prefix") << "../target-evil/evil.txt";
    }
    void entriesLeavingTheFolderRefuseTheArchive()
    {
        QFETCH(QString, badName);
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("bad.zip"));
        // The harmless entry comes first, so an extractor that judges entries one at a time would
        // already have written good.txt when it meets the bad name. Its absence below shows that
        // the archive is refused as a whole.
        QVERIFY(MakeZip(zip, {{"good.txt", "fine"}, {badName, "evil"}}));
        const QString target = dir.filePath(QStringLiteral("target"));
        QVERIFY(!ZipManager::UnzipFile(zip, target));
        QVERIFY(!QFile::exists(target + "/good.txt"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("evil.txt"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("target-evil/evil.txt"))));
    }

    void damagedArchiveFails()
    {
        const QString zip = m_dir.filePath(QStringLiteral("damaged.zip"));
        // The data begins with the signature of a zip entry but has no directory of entries behind
        // it, so a look at the first bytes is not enough to detect the damage.
        QVERIFY(CFileUtils::WriteFileData(zip, QStringLiteral("PK\x03\x04 not really")));
        QVERIFY(!ZipManager::UnzipFile(zip, m_dir.filePath(QStringLiteral("damaged"))));
        // A missing archive has to give the same plain false as a damaged one.
        QVERIFY(!ZipManager::UnzipFile(m_dir.filePath(QStringLiteral("missing.zip")), m_dir.path()));
    }

    void downloadLandsUnderItsBaseName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "/files/pdf_tool.zip"
                               << "pdf_tool.zip";
        // %2F is an encoded slash: decoded, the last part reads ../../evil.zip, and only the name
        // after its final slash may be used.
        QTest::newRow("encoded parent") << "/files/..%2F..%2Fevil.zip"
                                        << "evil.zip";
        // A URL ending in a slash offers no file name, so the fixed name download is expected.
        QTest::newRow("no name") << "/files/"
                                 << "download";
    }
    void downloadLandsUnderItsBaseName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        LocalHttpServer server;
        server.SetReply(QByteArray(100000, 'z'));
        QTemporaryDir dir;
        // The folder does not exist yet; the downloader has to make it.
        const QString folder = dir.filePath(QStringLiteral("tools"));
        QtCurlDownloader downloader;
        QSignalSpy finished(&downloader, &QtCurlDownloader::signalDownloadFinished);
        QSignalSpy progress(&downloader, &QtCurlDownloader::signalDownloadProgress);
        downloader.StartDownload(server.Url(path), folder);
        // The macro keeps the event loop running while it waits, which the network signals need in
        // order to arrive.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toString(), folder + "/" + name);
        QCOMPARE(QFileInfo(folder + "/" + name).size(), 100000);
        // The exact list also shows that no partial or temporary file stays beside the result.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{name});
        QVERIFY(!progress.isEmpty());
        // The last progress report has to reach the full 100000 bytes, not stop at an earlier
        // chunk.
        QCOMPARE(progress.last().at(0).toLongLong(), 100000);
    }

    void failedDownloadLeavesNothing()
    {
        LocalHttpServer server;
        server.SetStatus(404);
        // The error reply has a body, so a downloader that ignored the status would save these
        // seven bytes as setup.bin.
        server.SetReply("missing");
        QTemporaryDir dir;
        QtCurlDownloader downloader;
        QSignalSpy finished(&downloader, &QtCurlDownloader::signalDownloadFinished);
        downloader.StartDownload(server.Url(QStringLiteral("/setup.bin")), dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        // wait returns false when nothing arrives within 200 ms: a failure must be reported once,
        // not a second time during cleanup.
        QVERIFY(!finished.wait(200));
    }

    void destroyingTheDownloaderEndsIt()
    {
        LocalHttpServer server;
        // The server takes the request and sends no reply, which holds the download open for as
        // long as the case needs.
        server.SetSilent(true);
        QTemporaryDir dir;
        auto* downloader = new QtCurlDownloader;
        downloader->StartDownload(server.Url(QStringLiteral("/big.bin")), dir.path());
        // Deleting before the request has arrived would test only a download that never began.
        QTRY_COMPARE_WITH_TIMEOUT(server.Requests().size(), 1, 5000);
        delete downloader;
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void associationGoesThroughXdgMime()
    {
        // A stand-in xdg-mime first on PATH records its arguments and answers a query.
        QTemporaryDir bin;
        const QString log = bin.filePath(QStringLiteral("calls.txt"));
        const QString script = bin.filePath(QStringLiteral("xdg-mime"));
        QVERIFY(CFileUtils::WriteFileData(
            script, QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n"
                                   "[ \"$1\" = query ] && echo Korvan.desktop\nexit 0\n")
                        .arg(log)));
        // Without the execute permission the script would be passed over in the search along PATH.
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        // The old PATH stays behind the new folder, so other programs are still found.
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);

        // The order of these calls matters: the log is read by position below, registration first
        // and query second.
        QVERIFY(CAssocUtils::SetPdfLauncher(QStringLiteral("Korvan"), QStringLiteral("Korvan"), true));
        QVERIFY(CAssocUtils::IsPdfLauncher(QStringLiteral("Korvan")));
        // The script names Korvan.desktop whatever is asked, so another program's question has to
        // come out false.
        QVERIFY(!CAssocUtils::IsPdfLauncher(QStringLiteral("Other")));
        qputenv("PATH", oldPath);

        const QStringList calls = CFileUtils::ReadFileData(log).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(calls.value(0), QStringLiteral("default Korvan.desktop application/pdf"));
        QCOMPARE(calls.value(1), QStringLiteral("query default application/pdf"));
        const QString entry =
            CFileUtils::ReadFileData(CAssocUtils::DesktopFilePath(QStringLiteral("Korvan")));
        QVERIFY(entry.contains(QStringLiteral("MimeType=application/pdf;")));
        // A path without reserved characters stands bare: the desktop's lookup takes Exec's first word.
        QVERIFY(entry.contains(QStringLiteral("\nExec=") + CFileUtils::GetApplicationFilePath() + " %f\n"));
        QVERIFY(CAssocUtils::DesktopFilePath("Korvan").startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));

        // Resetting has to delete the entry written above, which also leaves the data folder
        // without it for later cases.
        QVERIFY(CAssocUtils::ResetPdfLauncher(QStringLiteral("Korvan")));
        QVERIFY(!QFile::exists(CAssocUtils::DesktopFilePath(QStringLiteral("Korvan"))));
    }

    // With the program's entry installed in a system data folder, "set as default" names that
    // entry and writes none of its own; a user entry an earlier version wrote, which hid the
    // installed one, goes; one the user made stays. Without an installed entry the user entry is
    // written as before.
    void associationNamesTheInstalledEntry_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("userBefore"); // "", "ours" or "theirs"
        QTest::addColumn<QString>("userAfter");
        QTest::newRow("none installed") << false << ""
                                        << "ours";
        QTest::newRow("installed") << true << ""
                                   << "";
        QTest::newRow("installed, hidden by an entry written before") << true << "ours"
                                                                      << "";
        QTest::newRow("installed, the user's own entry") << true << "theirs"
                                                         << "theirs";
    }

    void associationNamesTheInstalledEntry()
    {
        QFETCH(bool, installed);
        QFETCH(QString, userBefore);
        QFETCH(QString, userAfter);
        QTemporaryDir bin;
        QTemporaryDir system;
        const QString log = bin.filePath(QStringLiteral("calls.txt"));
        const QString script = bin.filePath(QStringLiteral("xdg-mime"));
        QVERIFY(CFileUtils::WriteFileData(
            script, QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n"
                                   "[ \"$1\" = query ] && echo Korvan.desktop\nexit 0\n")
                        .arg(log)));
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Its Exec line differs from the one the library writes, korvan %F against the full
        // program path and %f, so the two entries cannot be mistaken for each other.
        const QString packaged = QStringLiteral("[Desktop Entry]\nType=Application\nName=Korvan\n"
                                                "GenericName=PDF Reader and Editor\nExec=korvan %F\n"
                                                "TryExec=korvan\nIcon=korvan\nMimeType=application/pdf;\n");
        const QString installedPath = system.filePath(QStringLiteral("applications/Korvan.desktop"));
        if (installed) {
            QVERIFY(QDir().mkpath(system.filePath(QStringLiteral("applications"))));
            QVERIFY(CFileUtils::WriteFileData(installedPath, packaged));
        }
        const QString user = CAssocUtils::DesktopFilePath(QStringLiteral("Korvan"));
        // An entry left by an earlier case or run would spoil the rows that start without one.
        QFile::remove(user);
        const QString theirs = QStringLiteral("[Desktop Entry]\nType=Application\nName=Mine\n"
                                              "Exec=/opt/mine/viewer %f\nMimeType=application/pdf;\n");
        const QByteArray oldPath = qgetenv("PATH");
        const QByteArray oldDataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
        // Replaces the list of system folders rather than adding to it, so a Korvan entry really
        // installed on the machine is not found.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()));
        if (userBefore == QLatin1String("ours")) {
            // As an earlier version wrote it: the installed entry was not looked for.
            qputenv("XDG_DATA_DIRS", QFile::encodeName(bin.path()));
            QVERIFY(CAssocUtils::SetPdfLauncher(QStringLiteral("Korvan"), QStringLiteral("Korvan"), false));
            qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()));
        } else if (userBefore == QLatin1String("theirs")) {
            QVERIFY(QDir().mkpath(QFileInfo(user).absolutePath()));
            QVERIFY(CFileUtils::WriteFileData(user, theirs));
        }
        // Checks the setup itself: the user entry exists exactly when the row asks for one.
        QVERIFY(QFile::exists(user) == !userBefore.isEmpty());

        QCOMPARE(CAssocUtils::InstalledDesktopFilePath(QStringLiteral("Korvan")),
                 installed ? installedPath : QString());
        // The result is stored and checked only after both variables are back: a failing QVERIFY
        // returns at once and would leave them changed for the cases that follow.
        const bool set =
            CAssocUtils::SetPdfLauncher(QStringLiteral("Korvan"), QStringLiteral("Korvan"), true);
        qputenv("PATH", oldPath);
        // qgetenv gives a null array for an unset variable. Writing that back would leave the
        // variable set but empty, so it is unset instead.
        if (oldDataDirs.isNull())
            qunsetenv("XDG_DATA_DIRS");
        else
            qputenv("XDG_DATA_DIRS", oldDataDirs);
        QVERIFY(set);

        const QStringList calls = CFileUtils::ReadFileData(log).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(calls.value(0), QStringLiteral("default Korvan.desktop application/pdf"));
        const QString after = CFileUtils::ReadFileData(user);
        if (userAfter.isEmpty()) {
            QVERIFY(!QFile::exists(user));
        } else if (userAfter == QLatin1String("theirs")) {
            // The whole text is compared: an entry the user made must not be rewritten even in
            // part.
            QCOMPARE(after, theirs);
        } else {
            QVERIFY(
                after.contains(QStringLiteral("\nExec=") + CFileUtils::GetApplicationFilePath() + " %f\n"));
        }
        // The installed entry belongs to the system and has to stay unchanged in both rows where
        // the user has an entry and in the one where there is none.
        if (installed)
            QCOMPARE(CFileUtils::ReadFileData(installedPath), packaged);
        QFile::remove(user);
    }

    void backgroundAssociationCallsAnswerOnce_data()
    {
        QTest::addColumn<QString>("script"); // the stand-in xdg-mime's body; empty: none installed
        QTest::addColumn<bool>("launcher");
        QTest::addColumn<bool>("registered");
        QTest::newRow("names this program")
            << "[ \"$1\" = query ] && echo Korvan.desktop\nexit 0" << true << true;
        // The change was taken and the desktop still names another handler: not registered.
        QTest::newRow("names another program")
            << "[ \"$1\" = query ] && echo other.desktop\nexit 0" << false << false;
        // Prints the right name but exits with 3: the output must not count when the program
        // reports failure.
        QTest::newRow("fails") << "echo Korvan.desktop\nexit 3" << false << false;
        QTest::newRow("not installed") << QString() << false << false;
        // exec replaces the shell with sleep, so stopping the process stops sleep itself and
        // leaves no child behind. The 60 seconds exceed the 20 the case waits, so the calls have
        // to give up by themselves.
        QTest::newRow("never answers") << "exec sleep 60" << false << false;
    }

    void backgroundAssociationCallsAnswerOnce()
    {
        QFETCH(QString, script);
        QFETCH(bool, launcher);
        QFETCH(bool, registered);
        QTemporaryDir bin;
        if (!script.isEmpty()) {
            const QString path = bin.filePath(QStringLiteral("xdg-mime"));
            QVERIFY(
                CFileUtils::WriteFileData(path, QStringLiteral("#!/bin/sh\n") + script + QLatin1Char('\n')));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray oldPath = qgetenv("PATH");
        // With no script PATH holds the empty folder alone; the old PATH behind it could supply a
        // real xdg-mime and defeat the row.
        qputenv("PATH", QFile::encodeName(bin.path()) + (script.isEmpty() ? QByteArray() : ":" + oldPath));
        QObject context;
        QList<bool> answers;
        QList<bool> registrations;
        CAssocUtils::IsPdfLauncherAsync(QStringLiteral("Korvan"), &context,
                                        [&answers](bool a) { answers << a; });
        CAssocUtils::SetPdfLauncherAsync(QStringLiteral("Korvan"), QStringLiteral("Korvan"), true, &context,
                                         [&registrations](bool r) { registrations << r; });
        // No event loop has run since the two calls, so both must still count as running, even
        // where the program cannot be started. A callback made directly from the call would show
        // here.
        QCOMPARE(CAssocUtils::RunningCalls(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(CAssocUtils::RunningCalls(), 0, 20000);
        qputenv("PATH", oldPath);
        // Comparing with a list of one checks two things: the value, and that the callback came
        // once, neither missing nor repeated.
        QCOMPARE(answers, QList<bool>{launcher});
        QCOMPARE(registrations, QList<bool>{registered});
        // Removes the entry the registration may have written, so the next row starts without it.
        QVERIFY(CAssocUtils::ResetPdfLauncher(QStringLiteral("Korvan")));
    }

    // Runs still going when the event loop ends answer nobody, before any window goes: a query is
    // stopped at once, a registration is given what is left of its time limit to finish.
    void runsStillGoingEndWithTheEventLoop_data()
    {
        QTest::addColumn<bool>("registration");
        QTest::addColumn<QString>("script"); // run in the stand-in's folder
        QTest::addColumn<bool>("ranToItsEnd");
        // The script leaves started when it begins and finished when it was allowed to end. For a
        // query finished must be missing, for a registration it must be there.
        QTest::newRow("query") << false << "touch started\nsleep 20\ntouch finished\necho Korvan.desktop"
                               << false;
        QTest::newRow("registration") << true << "touch started\nsleep 1\ntouch finished" << true;
    }

    void runsStillGoingEndWithTheEventLoop()
    {
        QFETCH(bool, registration);
        QFETCH(QString, script);
        QFETCH(bool, ranToItsEnd);
        QTemporaryDir bin;
        const QString path = bin.filePath(QStringLiteral("xdg-mime"));
        // The script changes into its own folder so that the two marker files land there. Passing
        // both values to a single arg call keeps a % sign in the first from being taken for a
        // place to fill.
        QVERIFY(CFileUtils::WriteFileData(
            path, QStringLiteral("#!/bin/sh\ncd '%1' || exit 1\n%2\n").arg(bin.path(), script)));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
        QObject context;
        QList<bool> answers;
        const auto answer = [&answers](bool a) { answers << a; };
        if (registration)
            CAssocUtils::SetPdfLauncherAsync(QStringLiteral("Korvan"), QStringLiteral("Korvan"), true,
                                             &context, answer);
        else
            CAssocUtils::IsPdfLauncherAsync(QStringLiteral("Korvan"), &context, answer);
        qputenv("PATH", oldPath);
        // The marker proves that the script is really running; ending the loop earlier could meet
        // a process that had not begun its work.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bin.filePath(QStringLiteral("started"))), 10000);

        QElapsedTimer ending;
        ending.start();
        // exit has no effect before exec has started, so a timer of 0 ms calls it from inside the
        // loop.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        // Far below the query's 20 s: it was stopped, not waited for.
        QVERIFY2(ending.elapsed() < 10000, qPrintable(QString::number(ending.elapsed())));
        QCOMPARE(CAssocUtils::RunningCalls(), 0);
        QCOMPARE(QFile::exists(bin.filePath(QStringLiteral("finished"))), ranToItsEnd);
        // A late answer could still be waiting as a posted event. Delivering those now makes it
        // show up in the list, which has to stay empty.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(answers, QList<bool>());
        QVERIFY(CAssocUtils::ResetPdfLauncher(QStringLiteral("Korvan")));
    }

    // The program asks xdg-mime in the background whether it is the default viewer a second after
    // a document opens. Ended by SIGTERM while that run still goes, it wrote its recovery copies
    // and then crashed: the run, cut short as the application object went, answered "not the
    // default" to a window that then built its question box without an application.
    void endingWhileTheDefaultViewerCheckRunsIsClean()
    {
        // The program is looked for beside the tests' folder, in bin; where only the tests were
        // built the case is skipped, not failed.
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Korvan");
        if (!QFile::exists(program))
            QSKIP("the program is not built");
        QTemporaryDir dir;
        const QString started = dir.filePath(QStringLiteral("started"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
        const QString script = dir.filePath(QStringLiteral("bin/xdg-mime"));
        // The 20 seconds keep the check running while the signal arrives, and the marker file
        // tells when it began.
        QVERIFY(CFileUtils::WriteFileData(
            script, QStringLiteral("#!/bin/sh\ntouch '%1'\nsleep 20\necho other.desktop\n").arg(started)));
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString pdf = dir.filePath(QStringLiteral("one.pdf"));
        // One empty page in four lines, without a cross-reference table, so the program has to
        // find the objects by reading through the file.
        const QByteArray body = "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
                                "2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj\n"
                                "3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>> endobj\n"
                                "trailer <</Root 1 0 R>>\n%%EOF\n";
        QVERIFY(CFileUtils::WriteFileData(pdf, QString::fromLatin1(body)));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        // A home of its own keeps the program away from the user's settings and data, and gives
        // the same first start on each run.
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        // Lets the program run on a machine without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PATH"), dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                               env.value(QStringLiteral("PATH")));
        QProcess korvan;
        korvan.setProcessEnvironment(env);
        korvan.setWorkingDirectory(home);
        // Qt writes its warnings to standard error; merged, they are part of the log searched
        // below.
        korvan.setProcessChannelMode(QProcess::MergedChannels);
        korvan.start(program, {pdf});
        QVERIFY(korvan.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 30000);
        // By now the check is known to be running, so the signal falls into the stretch the case
        // is about.
        QVERIFY(::kill(pid_t(korvan.processId()), SIGTERM) == 0);
        QVERIFY(korvan.waitForFinished(30000));
        const QString log = QString::fromLocal8Bit(korvan.readAll());
        // A process killed by a signal, SIGTERM included, reports CrashExit. NormalExit with code
        // 0 thus means that the program handled the signal and left in order. The end of its log
        // is shown on failure.
        QVERIFY2(korvan.exitStatus() == QProcess::NormalExit, qPrintable(log.right(2000)));
        QVERIFY2(korvan.exitCode() == 0, qPrintable(log.right(2000)));
        // The run ended with the event loop, while the application object still stood.
        for (const char* line : {"Destroyed while process", "Must construct a QApplication"})
            QVERIFY2(!log.contains(QLatin1String(line)), qPrintable(log.right(2000)));
    }

    void bundleIdNeverLeavesTheApplicationsFolder()
    {
        // Each of the six dots and slashes becomes an underscore, so no separator is left to lead
        // out of the folder. An empty id gets a fixed name instead of a bare .desktop.
        QCOMPARE(CAssocUtils::DesktopFileName(QStringLiteral("../../evil")),
                 QStringLiteral("______evil.desktop"));
        QCOMPARE(CAssocUtils::DesktopFileName(QString()), QStringLiteral("korvan.desktop"));
    }

    // The expected texts follow the quoting rules of desktop entries: an argument with reserved
    // characters stands in double quotes, others stay bare. Backslashes in these rows are also
    // escaped once for C++, so four in the source are two in the text.
    void desktopExecQuoting_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "/usr/bin/korvan"
                               << "/usr/bin/korvan";
        QTest::newRow("plain with dots, dashes and plus") << "/home/a.b/build-1/bin+x/Korvan"
                                                          << "/home/a.b/build-1/bin+x/Korvan";
        QTest::newRow("tilde") << "/opt/~k"
                               << "\"/opt/~k\"";
        QTest::newRow("parenthesis") << "/opt/k (2)/k"
                                     << "\"/opt/k (2)/k\"";
        // Without the quotes an empty argument would vanish from the command line.
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("space") << "/opt/my apps/korvan"
                               << "\"/opt/my apps/korvan\"";
        // Two levels apply: the quoted argument needs a backslash before the dollar, and the
        // entry's string value needs that backslash doubled. The text is therefore
        // "/opt/\\$HOME/k".
        QTest::newRow("dollar") << "/opt/$HOME/k"
                                << "\"/opt/\\\\$HOME/k\"";
        // A single % would begin a field code such as %f, so it is doubled. That needs no quotes,
        // and the path stays bare.
        QTest::newRow("percent") << "/opt/100%/k"
                                 << "/opt/100%%/k";
        QTest::newRow("quote") << "/opt/a\"b"
                               << "\"/opt/a\\\\\"b\"";
    }
    void desktopExecQuoting()
    {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(CFileUtils::QuoteDesktopExec(argument), quoted);
    }
};

// The class has Q_OBJECT in a .cpp, so its moc code is included at the end, after the class is
// complete. Qt Test finds the private slots through it.
KVTEST_MAIN(AppFiles)
#include "app_files.moc"
