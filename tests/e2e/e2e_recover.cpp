// Recovery on the real program (see tests/e2e/plugin/case_recover.cpp): a document edited with a
// note and a page turned, then the program killed (SIGKILL) or terminated (SIGTERM), leaves a
// private copy in the program's folder and nothing beside the user's file; the next start offers it,
// and Restore shows both edits as unsaved changes (saved here, into the original), while Discard
// removes the copy. A blank document comes back as a new document. A normal close with "Don't Save"
// leaves no copy.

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
        const QStringList left = E2ERunner::RecoveryFiles(home);
        QCOMPARE(left.size(), 2);
        for (const QString& file : left)
            QCOMPARE(ModeOf(file), mode_t(0600));
        QCOMPARE(ReadAll(path), original);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("work"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("edited.pdf")});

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
        CPdfCore saved;
        QCOMPARE(saved.Open(path, QString()), 0);
        QCOMPARE(saved.GetDocument()->GetPageSize(0).width, 792.0f);
        int notes = 0;
        for (const PDFCORE_COMMENT_INFO& info : saved.GetDocument()->GetCommentInfoList(0))
            notes += info.type == PDFCORE_COMMENT_STICKY_NOTE;
        QCOMPARE(notes, 1);
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        QVERIFY(qpdf.waitForFinished(60000));
        QCOMPARE(qpdf.exitCode(), 0);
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
        QCOMPARE(E2ERunner::RecoveryFiles(home).size(), 2);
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
