// Recovery on the real program (see tests/e2e/plugin/case_recover.cpp): a document edited with a
// note and a page turned, then the program killed (SIGKILL) or terminated (SIGTERM), leaves a
// private copy in the program's folder and nothing beside the user's file; the next start offers it,
// and Restore shows both edits as unsaved changes (saved here, into the original), while Discard
// removes the copy, as the next start removes a copy an ended program left without its index. A
// blank document comes back as a new document. A normal close with "Don't Save" leaves no copy. A
// file another program changed, moved or deleted after the kill is not written over unasked; a
// second program sharing the data folder leaves a running one's copy alone.

#include "e2erunner.h"

#include <cpdfcore.h>
#include <kvtest.h>
#include <pdfdocument.h>
#include <pdffixtures.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <thread>

namespace {

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copies and their indexes in the program's recovery folders under home (without the lock a
// killed program leaves, which the next start removes).
QStringList CopiesAndIndexes(const QString& home)
{
    QStringList files;
    for (const QString& file : E2ERunner::RecoveryFiles(home)) {
        if (file.endsWith(QLatin1String(".pdf")) || file.endsWith(QLatin1String(".json")))
            files << file;
    }
    return files;
}

// Empty when the file at path holds the edits of the recover_edit case (a note on the first page,
// which is turned) and qpdf finds it sound; else what is wrong.
QString MissingEdits(const QString& path)
{
    CPdfCore saved;
    if (saved.Open(path, QString()) != 0)
        return QStringLiteral("%1 does not open").arg(path);
    if (saved.GetDocument()->GetPageSize(0).width != 792.0f)
        return QStringLiteral("the first page is not turned");
    int notes = 0;
    for (const PDFCORE_COMMENT_INFO& info : saved.GetDocument()->GetCommentInfoList(0))
        notes += info.type == PDFCORE_COMMENT_STICKY_NOTE;
    if (notes != 1)
        return QStringLiteral("%1 notes").arg(notes);
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    if (!qpdf.waitForFinished(60000) || qpdf.exitCode() != 0)
        return QStringLiteral("qpdf --check fails");
    return QString();
}

// qpdf's exit codes: 0, or 3 for a file written with warnings.
bool RunQpdf(const QStringList& args)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), args);
    return qpdf.waitForFinished(60000) && qpdf.exitStatus() == QProcess::NormalExit &&
           (qpdf.exitCode() == 0 || qpdf.exitCode() == 3);
}

// Runs recover_edit on path in home and kills the program once its copy is written.
bool EditAndKill(const QString& home, const QString& path)
{
    const E2ERunner::Result first = E2ERunner::RunInHome(
        home, QStringLiteral("recover_edit"), {path},
        {{QStringLiteral("FILE"), path}, {QStringLiteral("MODE"), QStringLiteral("kill")}});
    if (!first.finished || first.exitCode == 0) {
        qWarning("%s\n%s", qPrintable(first.caseLog), qPrintable(first.programLog.right(4000)));
        return false;
    }
    return CopiesAndIndexes(home).size() == 2;
}

} // namespace

class E2ERecover : public QObject
{
    Q_OBJECT
private slots:
    void endedProgramOffersItsEdits_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("answer");
        QTest::newRow("kill -9, restore") << "kill"
                                          << "Restore";
        QTest::newRow("kill -9, discard") << "kill"
                                          << "Discard";
        QTest::newRow("SIGTERM, restore") << "term"
                                          << "Restore";
    }

    void endedProgramOffersItsEdits()
    {
        QFETCH(QString, mode);
        QFETCH(QString, answer);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("work"))));
        const QString path = dir.filePath(QStringLiteral("work/edited.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        const QByteArray original = ReadAll(path);

        const E2ERunner::Result first =
            E2ERunner::RunInHome(home, QStringLiteral("recover_edit"), {path},
                                 {{QStringLiteral("FILE"), path}, {QStringLiteral("MODE"), mode}});
        if (mode == QLatin1String("kill")) {
            QVERIFY2(first.finished, qPrintable(first.programLog.right(4000)));
            QVERIFY2(first.exitCode != 0, qPrintable(first.caseLog));
        } else {
            E2E_RUN_CASE(first);
        }
        // The copy and its index, private to the user; nothing beside or over the user's file.
        QCOMPARE(CopiesAndIndexes(home).size(), 2);
        for (const QString& file : E2ERunner::RecoveryFiles(home))
            QCOMPARE(ModeOf(file), mode_t(0600));
        QCOMPARE(ReadAll(path), original);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("work"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("edited.pdf")});
        // An earlier kill of the same program that came between a copy's rename and its index: a
        // whole copy that names no document. The next start removes it whatever is answered.
        QString copy;
        for (const QString& file : CopiesAndIndexes(home))
            copy = file.endsWith(QLatin1String(".pdf")) ? file : copy;
        const QFileInfo copyInfo(copy);
        const QString unindexed = copyInfo.dir().filePath(
            copyInfo.fileName().section(QLatin1Char('_'), 0, 0) + QStringLiteral("_unindexed.pdf"));
        QVERIFY(QFile::copy(copy, unindexed));

        const E2ERunner::Result second =
            E2ERunner::RunInHome(home, QStringLiteral("recover_offer"), {},
                                 {{QStringLiteral("FILE"), path}, {QStringLiteral("ANSWER"), answer}});
        E2E_RUN_CASE(second);
        QCOMPARE(E2ERunner::RecoveryFiles(home), QStringList());
        if (answer == QLatin1String("Discard")) {
            QCOMPARE(ReadAll(path), original);
            return;
        }
        // Restored, then saved by the case: the user's file has both edits.
        const QString missing = MissingEdits(path);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void fileChangedAfterTheKillIsAskedAbout_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("replaced by qpdf") << false;
        QTest::newRow("written over in place") << true;
    }

    void fileChangedAfterTheKillIsAskedAbout()
    {
        // Another program turns page 2 after the kill: the restored document's Save asks before
        // replacing that version (the case answers "Cancel" first, which saves nothing, then
        // "Replace").
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const QString path = dir.filePath(QStringLiteral("changed.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        QVERIFY(EditAndKill(home, path));
        if (inPlace) {
            const QString turned = dir.filePath(QStringLiteral("turned.pdf"));
            QVERIFY(RunQpdf({path, QStringLiteral("--rotate=+90:2"), turned}));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(ReadAll(turned)) > 0);
        } else {
            QVERIFY(RunQpdf({path, QStringLiteral("--rotate=+90:2"), QStringLiteral("--replace-input")}));
        }
        const E2ERunner::Result second =
            E2ERunner::RunInHome(home, QStringLiteral("recover_offer"), {},
                                 {{QStringLiteral("FILE"), path},
                                  {QStringLiteral("ANSWER"), QStringLiteral("Restore")},
                                  {QStringLiteral("CHANGED"), QStringLiteral("1")}});
        E2E_RUN_CASE(second);
        QCOMPARE(E2ERunner::RecoveryFiles(home), QStringList());
        const QString missing = MissingEdits(path);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void movedFileComesBackAsNewDocument()
    {
        // The file was renamed after the kill: Restore says so and brings the changes back as a new
        // document, which Save asks a place for; the moved file stays as it was.
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const QString path = dir.filePath(QStringLiteral("moved.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        QVERIFY(EditAndKill(home, path));
        const QString elsewhere = dir.filePath(QStringLiteral("renamed.pdf"));
        QVERIFY(QFile::rename(path, elsewhere));
        const QByteArray renamed = ReadAll(elsewhere);
        const QString saveAs = dir.filePath(QStringLiteral("kept.pdf"));
        const E2ERunner::Result second =
            E2ERunner::RunInHome(home, QStringLiteral("recover_offer"), {},
                                 {{QStringLiteral("FILE"), path},
                                  {QStringLiteral("ANSWER"), QStringLiteral("Restore")},
                                  {QStringLiteral("SAVEAS"), saveAs}});
        E2E_RUN_CASE(second);
        QCOMPARE(E2ERunner::RecoveryFiles(home), QStringList());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(ReadAll(elsewhere), renamed);
        const QString missing = MissingEdits(saveAs);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void eachDocumentAnsweredOnItsOwn()
    {
        // Copies left by a program that ended: one that restores, one that does not read back.
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString folder = home + QStringLiteral("/data/Korvan/cache/recovery");
        QVERIFY(QDir().mkpath(folder));
        const QString good = dir.filePath(QStringLiteral("good.pdf"));
        const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(good, 2));
        QVERIFY(PdfFixtures::WriteDocument(damaged, 2));
        const auto leave = [&](const QString& id, const QString& original, const QByteArray& copy) {
            QFile index(folder + QLatin1Char('/') + id + QStringLiteral(".json"));
            QFile bytes(folder + QLatin1Char('/') + id + QStringLiteral(".pdf"));
            return index.open(QIODevice::WriteOnly) &&
                   index.write(
                       QStringLiteral("{\"path\":\"%1\",\"owner\":\"ended\"}").arg(original).toUtf8()) > 0 &&
                   bytes.open(QIODevice::WriteOnly) && bytes.write(copy) == copy.size();
        };
        const QString threePages = dir.filePath(QStringLiteral("three.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(threePages, 3));
        QVERIFY(leave(QStringLiteral("ended_1"), good, ReadAll(threePages)));
        QVERIFY(leave(QStringLiteral("ended_2"), damaged, QByteArray(2048, 'x')));

        const E2ERunner::Result result =
            E2ERunner::RunInHome(home, QStringLiteral("recover_each"), {},
                                 {{QStringLiteral("GOOD"), good}, {QStringLiteral("DAMAGED"), damaged}});
        E2E_RUN_CASE(result);
        // The restored document was closed with the program, which answered no question about it.
        QCOMPARE(E2ERunner::RecoveryFiles(home), QStringList());
    }

    void secondProgramLeavesTheFirstOnesCopy()
    {
        // Two programs share the data folder (each with a runtime folder of its own, so neither hands
        // its start to the other). The second starts while the first has a copy of unsaved changes:
        // it offers nothing and removes nothing. Once the first is killed, the next start offers the
        // copy, and the restored changes are saved.
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString other = dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QDir().mkpath(other));
        const QString path = dir.filePath(QStringLiteral("shared.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        const QString held = dir.filePath(QStringLiteral("held"));
        const QString release = dir.filePath(QStringLiteral("release"));

        E2ERunner::Result first;
        std::thread running([&] {
            first = E2ERunner::RunInHome(home, QStringLiteral("recover_edit"), {path},
                                         {{QStringLiteral("FILE"), path},
                                          {QStringLiteral("MODE"), QStringLiteral("hold")},
                                          {QStringLiteral("HELD"), held},
                                          {QStringLiteral("RELEASE"), release}});
        });
        struct Release
        {
            QString file;
            std::thread& thread;
            ~Release()
            {
                QFile marker(file);
                marker.open(QIODevice::WriteOnly);
                marker.close();
                if (thread.joinable())
                    thread.join();
            }
        } releaseAtEnd{release, running};
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(held), 100000);

        const E2ERunner::Result second = E2ERunner::RunInHomeWith(
            other, {{QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data")}},
            QStringLiteral("recover_none"), {});
        E2E_RUN_CASE(second);
        QCOMPARE(CopiesAndIndexes(home).size(), 2);

        QFile marker(release);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        running.join();
        QVERIFY2(first.finished, qPrintable(first.programLog.right(4000)));
        QVERIFY2(first.exitCode != 0, qPrintable(first.caseLog));
        QVERIFY2(!first.caseLog.contains(QLatin1String("FAIL!")), qPrintable(first.caseLog));

        const E2ERunner::Result third = E2ERunner::RunInHome(
            home, QStringLiteral("recover_offer"), {},
            {{QStringLiteral("FILE"), path}, {QStringLiteral("ANSWER"), QStringLiteral("Restore")}});
        E2E_RUN_CASE(third);
        QCOMPARE(E2ERunner::RecoveryFiles(home), QStringList());
        const QString missing = MissingEdits(path);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void blankDocumentComesBackAsNew_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QString();
        QTest::newRow("open password") << QStringLiteral("blank-pw");
    }

    void blankDocumentComesBackAsNew()
    {
        // A blank document edited, then the program killed: the offer names it as a new document,
        // and Restore brings it back as one with both edits (checked by the case), which a close
        // with "Don't Save" then removes. A blank document the user protected is restored once its
        // password is given, as a protected file is at open.
        QFETCH(QString, password);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const E2ERunner::Result first = E2ERunner::RunInHome(
            home, QStringLiteral("recover_edit"), {},
            {{QStringLiteral("MODE"), QStringLiteral("blank")}, {QStringLiteral("PASSWORD"), password}});
        QVERIFY2(first.finished, qPrintable(first.programLog.right(4000)));
        QVERIFY2(first.exitCode != 0, qPrintable(first.caseLog));
        QCOMPARE(CopiesAndIndexes(home).size(), 2);
        const E2ERunner::Result second =
            E2ERunner::RunInHome(home, QStringLiteral("recover_offer"), {},
                                 {{QStringLiteral("ANSWER"), QStringLiteral("Restore")},
                                  {QStringLiteral("BLANK"), QStringLiteral("1")},
                                  {QStringLiteral("PASSWORD"), password}});
        E2E_RUN_CASE(second);
        QCOMPARE(E2ERunner::RecoveryFiles(home), QStringList());
    }

    void preReadFileCopiedIntoTheCacheFolder()
    {
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const QString path = dir.filePath(QStringLiteral("first.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        const E2ERunner::Result result = E2ERunner::RunInHome(home, QStringLiteral("recover_copies"), {path},
                                                              {{QStringLiteral("FILE"), path}});
        E2E_RUN_CASE(result);
    }

    void normalCloseLeavesNoCopy()
    {
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const QString path = dir.filePath(QStringLiteral("closed.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        const QByteArray original = ReadAll(path);
        const E2ERunner::Result result = E2ERunner::RunInHome(
            home, QStringLiteral("recover_edit"), {path},
            {{QStringLiteral("FILE"), path}, {QStringLiteral("MODE"), QStringLiteral("close")}});
        E2E_RUN_CASE(result);
        QCOMPARE(E2ERunner::RecoveryFiles(home), QStringList());
        QCOMPARE(ReadAll(path), original);
    }
};

KVTEST_MAIN(E2ERecover)
#include "e2e_recover.moc"
