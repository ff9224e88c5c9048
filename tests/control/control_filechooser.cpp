// The file chooser: where a dialog starts when the remembered or proposed folder is gone (a dialog
// given a missing folder offers its name as the file name), and what the last request showed.
#include "cfilechooser.h"
#include "kvtest.h"

#include <QDir>
#include <QTemporaryDir>

// Checks how a wanted start path becomes one that exists, and what is recorded about a request.
// Folder paths are cut back to the nearest existing folder, while save proposals keep their file
// name and only change folder. Paths are built in a temporary directory made anew for each run.
class TestFileChooser : public QObject
{
    Q_OBJECT

private slots:
    // "<dir>" is a placeholder, since the rows are built before the temporary directory of the
    // test exists.
    void startsInAFolderThatExists_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("existing folder") << "<dir>/a"
                                         << "<dir>/a";
        QTest::newRow("missing folder") << "<dir>/a/Desktop"
                                        << "<dir>/a";
        QTest::newRow("missing folders") << "<dir>/gone/deeper/still"
                                         << "<dir>";
        QTest::newRow("file instead of a folder") << "<dir>/a/file.txt"
                                                  << "<dir>/a";
        QTest::newRow("unclean path") << "<dir>/a/../a/./"
                                      << "<dir>/a";
        // An empty path must come back empty, not as the root or the current folder.
        QTest::newRow("empty stays the dialog's own") << ""
                                                      << "";
    }

    void startsInAFolderThatExists()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Only "a" and one file in it exist, so "<dir>/gone/deeper/still" has to climb three
        // levels to reach "<dir>".
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")));
        QFile file(dir.filePath(QStringLiteral("a/file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        given.replace(QLatin1String("<dir>"), dir.path());
        expected.replace(QLatin1String("<dir>"), dir.path());
        QCOMPARE(CFileChooser::ExistingFolder(given), expected);
    }

    void aPathWhoseEveryFolderIsGoneStartsAtTheRoot()
    {
        QCOMPARE(CFileChooser::ExistingFolder(QStringLiteral("/no-such-root-folder/x")), QStringLiteral("/"));
    }

    void saveProposalKeepsItsNameInAFolderThatExists()
    {
        QTemporaryDir dir;
        // Both "gone" and "Desktop" are dropped and report.pdf moves up to the temporary
        // directory.
        QCOMPARE(CFileChooser::ExistingProposal(dir.filePath(QStringLiteral("gone/Desktop/report.pdf"))),
                 dir.filePath(QStringLiteral("report.pdf")));
        // The file itself does not exist either; only its folder has to.
        QCOMPARE(CFileChooser::ExistingProposal(dir.filePath(QStringLiteral("report.pdf"))),
                 dir.filePath(QStringLiteral("report.pdf")));
    }

    void lastRequestIsRememberedAlsoWhenATestAnswers()
    {
        QTemporaryDir dir;
        // The preset answer replaces the user's choice, here with an empty result; it is removed
        // right after the call so that it answers no later request.
        CFileChooser::SetPresetAnswer([](const QString&, const QString&) { return QString(); });
        CFileChooser::GetSaveFileName(nullptr, QStringLiteral("Save As"),
                                      dir.filePath(QStringLiteral("Desktop/a.pdf")),
                                      QStringLiteral("PDF Files (*.pdf)"));
        CFileChooser::SetPresetAnswer(nullptr);
        const CFileChooser::Request request = CFileChooser::LastRequest();
        QCOMPARE(request.caption, QStringLiteral("Save As"));
        // The recorded start is the corrected path: "Desktop" was never created, so a.pdf is
        // proposed one level up.
        QCOMPARE(request.start, dir.filePath(QStringLiteral("a.pdf")));
        QCOMPARE(request.filter, QStringLiteral("PDF Files (*.pdf)"));
    }
};

KVTEST_MAIN(TestFileChooser)
#include "control_filechooser.moc"
