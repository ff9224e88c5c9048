// Rename dialog: the path a typed name leads to, the names it refuses (the file untouched), who
// renames (the box itself or its caller), and the keys that must not close it.
#include "kvtest.h"

#include "crenamebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Looks the edit up by its object name, since the box gives tests no accessor here. findChild
// returns null when no child has that name, and the tests use the result unchecked, so renaming
// "line_edit" in the dialog breaks them at once.
QLineEdit* Field(CRenameBox& box)
{
    return box.findChild<QLineEdit*>(QStringLiteral("line_edit"));
}

// WriteOnly truncates, so an existing file is replaced. The result is true only if write took
// every byte.
bool Touch(const QString& path, const QByteArray& bytes = QByteArray("content"))
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that is missing or can't be opened gives the same empty array as an empty file, so
// callers compare against contents that are not empty.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRenameBox : public QObject
{
    Q_OBJECT

private slots:
    void composedPath_data();
    void composedPath();
    void fieldShowsTheBaseNameSelected();
    void renamesOnDisk_data();
    void renamesOnDisk();
    void refusals_data();
    void refusals();
    void sameNameClosesWithoutRename();
    void callerRenames_data();
    void callerRenames();
    void failedRenameKeepsTheBoxOpen();
    void keys();
    void typingStopsAt200Characters();
};

void TestRenameBox::composedPath_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("composed");
    QTest::newRow("several dots") << "/docs/Report.final.pdf"
                                  << "Summary"
                                  << "/docs/Summary.pdf";
    // The typed text is the base name as a whole. Its own ".pdf" is not recognised as a suffix, so
    // the current one is added behind it.
    QTest::newRow("suffix never from the field") << "/docs/Report.final.pdf"
                                                 << "Summary.pdf"
                                                 << "/docs/Summary.pdf.pdf";
    // The root path already ends in a slash, so joining folder, slash and name without care would
    // give "//b.pdf".
    QTest::newRow("folder is the root") << "/a.pdf"
                                        << "b"
                                        << "/b.pdf";
    QTest::newRow("no suffix, no trailing dot") << "/docs/README"
                                                << "NOTES"
                                                << "/docs/NOTES";
    QTest::newRow("suffix case kept") << "/docs/Scan.PDF"
                                      << "scan 2"
                                      << "/docs/scan 2.PDF";
}

// ComposeNewPath is static and works on the strings alone, so these rows need neither a box nor
// files.
void TestRenameBox::composedPath()
{
    QFETCH(QString, current);
    QFETCH(QString, name);
    QFETCH(QString, composed);
    QCOMPARE(CRenameBox::ComposeNewPath(current, name), composed);
}

// Only the last suffix is hidden from the user: "Report.final.pdf" shows "Report.final". All of it
// is selected, so the first key typed replaces it.
void TestRenameBox::fieldShowsTheBaseNameSelected()
{
    CRenameBox box;
    // GetNewName stays empty until a rename has succeeded. It does not report the path given to
    // SetNewName.
    QVERIFY(box.GetNewName().isEmpty());
    box.SetNewName(QStringLiteral("/docs/Report.final.pdf"));
    QCOMPARE(Field(box)->text(), QStringLiteral("Report.final"));
    QCOMPARE(Field(box)->selectedText(), QStringLiteral("Report.final"));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("label_normal"))->text(), QStringLiteral("Rename File"));
}

void TestRenameBox::renamesOnDisk_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("renamed");
    QTest::newRow("plain") << "Report.final.pdf"
                           << "Summary"
                           << "Summary.pdf";
    // Blanks at both ends are trimmed before the path is composed, the tab included. A tab between
    // other characters is refused instead, see refusals_data().
    QTest::newRow("blanks around") << "Report.pdf"
                                   << "  Summary \t"
                                   << "Summary.pdf";
    // On a file system that ignores case, "report.pdf" already exists as the very file being
    // renamed. The check for a taken name must not refuse it.
    QTest::newRow("letter case only") << "Report.pdf"
                                      << "report"
                                      << "report.pdf";
    QTest::newRow("no suffix") << "README"
                               << "NOTES"
                               << "NOTES";
    QTest::newRow("non-ascii") << "Report.pdf" << QString::fromUtf8("Bericht über Größe")
                               << QString::fromUtf8("Bericht über Größe.pdf");
    // 251 bytes and ".pdf": 255 bytes, the most a file name may hold.
    const QString longest = QString(125, QChar(0xe9)) + QLatin1Char('x');
    // The limit counts bytes, not characters: U+00E9 takes two bytes in UTF-8, so these 126
    // characters make 125 * 2 + 1 = 251 bytes.
    QTest::newRow("longest name") << "Report.pdf" << longest << longest + QStringLiteral(".pdf");
}

void TestRenameBox::renamesOnDisk()
{
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QString, renamed);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QVERIFY(Touch(path, "document bytes"));
    CRenameBox box;
    box.SetNewName(path);
    // ConfirmForTest confirms the box with the given text and returns the error message. An empty
    // string means the name was accepted.
    QCOMPARE(box.ConfirmForTest(typed), QString());
    QCOMPARE(box.result(), 1);
    QCOMPARE(box.GetNewName(), dir.filePath(renamed));
    QCOMPARE(Bytes(dir.filePath(renamed)), QByteArray("document bytes"));
    // Listing the folder proves that the old name is gone and that the new one has the exact
    // letter case. An existence check would accept either case on a file system that ignores it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{renamed});
}

void TestRenameBox::refusals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    const QString empty = QStringLiteral("The file name cannot be empty");
    const QString taken = QStringLiteral("The file name already exists");
    const QString invalid = QStringLiteral("Invalid file name");
    QTest::newRow("empty") << "" << empty;
    // Trimming leaves nothing, so this gets the message for an empty name and not the one for an
    // invalid name.
    QTest::newRow("blanks only") << "   " << empty;
    // The check is made on the composed name: "Taken" is refused because "Taken.pdf" exists.
    QTest::newRow("name taken") << "Taken" << taken;
    QTest::newRow("taken by a folder") << "Folder" << taken;
    // QFileInfo::exists follows links and is false for a dangling one, so that check alone would
    // miss this name.
    QTest::newRow("taken by a dangling link") << "Dangling" << taken;
    QTest::newRow("slash") << "sub/name" << invalid;
    QTest::newRow("leading slash") << "/name" << invalid;
    QTest::newRow("dot") << "." << invalid;
    QTest::newRow("dot dot") << ".." << invalid;
    // The string is put together from parts because a plain C string would end at the NUL and the
    // row would test only "a".
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << invalid;
    QTest::newRow("tab inside") << "a\tb" << invalid;
    // Written in one literal, "\x1bb" would read the b as a further hex digit, hence the parts.
    QTest::newRow("control character") << QStringLiteral("a") + QChar(0x1b) + QStringLiteral("b") << invalid;
    // 252 bytes typed fit alone, but not with ".pdf" behind them.
    QTest::newRow("too long with its suffix") << QString(126, QChar(0xe9)) << invalid;
}

void TestRenameBox::refusals()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report.pdf"));
    QVERIFY(Touch(path, "document bytes"));
    QVERIFY(Touch(dir.filePath(QStringLiteral("Taken.pdf")), "other"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder.pdf")));
    // The target "gone" is never created, so the link dangles from the start.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("Dangling.pdf"))));
    // Without QDir::System the listing leaves out dangling links, and a change to Dangling.pdf
    // would go unnoticed.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    CRenameBox box;
    box.SetNewName(path);
    // The box has to be shown first, or isVisible() after the refusal would say nothing about
    // whether it stayed open.
    box.show();
    QCOMPARE(box.ConfirmForTest(typed), error);
    QVERIFY(box.isVisible());
    QCOMPARE(box.result(), 0);
    QVERIFY(box.GetNewName().isEmpty());
    // The field keeps what was typed for the next try; nothing on disk moved.
    QCOMPARE(Field(box)->text(), typed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
    QCOMPARE(Bytes(path), QByteArray("document bytes"));
    QCOMPARE(Bytes(dir.filePath(QStringLiteral("Taken.pdf"))), QByteArray("other"));
}

void TestRenameBox::sameNameClosesWithoutRename()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report.pdf"));
    QVERIFY(Touch(path));
    CRenameBox box;
    box.SetNewName(path);
    box.show();
    // Trimmed, the text equals the current base name. The box closes without an error, although
    // Report.pdf exists, and reports result 0 and no new name, so a caller does not take it for a
    // rename.
    QCOMPARE(box.ConfirmForTest(QStringLiteral(" Report ")), QString());
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), 0);
    QVERIFY(box.GetNewName().isEmpty());
    QVERIFY(QFileInfo::exists(path));
}

void TestRenameBox::callerRenames_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("caller succeeds") << true;
    QTest::newRow("caller fails") << false;
}

void TestRenameBox::callerRenames()
{
    QFETCH(bool, answer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report.pdf"));
    QVERIFY(Touch(path));
    CRenameBox box;
    box.SetNewName(path);
    // From here on the box does not touch the disk. It emits SignalNewName with the composed path
    // and takes the answer from the bool.
    box.setUseDefault(false);
    QStringList asked;
    // The answer travels back through a reference, so the slot must run during the emit, as it
    // does here with both ends in one thread. The flag arrives as false, which makes an unanswered
    // signal count as a failure.
    connect(&box, &CRenameBox::SignalNewName, &box, [&](bool& ok, const QString& newPath) {
        QVERIFY(!ok);
        asked << newPath;
        ok = answer;
    });
    box.show();
    const QString error = box.ConfirmForTest(QStringLiteral("Summary"));
    QCOMPARE(asked, QStringList{dir.filePath(QStringLiteral("Summary.pdf"))});
    // The box leaves the file to its caller either way.
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Summary.pdf"))));
    // The box takes the caller's word: on true it closes with the new path although no such file
    // exists here.
    if (answer) {
        QCOMPARE(error, QString());
        QCOMPARE(box.result(), 1);
        QCOMPARE(box.GetNewName(), dir.filePath(QStringLiteral("Summary.pdf")));
    } else {
        QCOMPARE(error, QStringLiteral("Rename failed, file may be open, occupied, or damaged"));
        QVERIFY(box.isVisible());
        QVERIFY(box.GetNewName().isEmpty());
    }
}

void TestRenameBox::failedRenameKeepsTheBoxOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report.pdf"));
    QVERIFY(Touch(path));
    {
        // Caller mode with nobody answering: the rename did not happen.
        CRenameBox box;
        // No slot is connected, so the flag keeps its initial false and the user sees the same
        // message as for a failed rename.
        box.SetNewName(path);
        box.setUseDefault(false);
        QCOMPARE(box.ConfirmForTest(QStringLiteral("Summary")),
                 QStringLiteral("Rename failed, file may be open, occupied, or damaged"));
    }
    // The box's own rename of a file that went away meanwhile.
    CRenameBox box;
    box.SetNewName(path);
    // The file is removed after SetNewName, so the failure comes from the rename itself and not
    // from setting the path.
    QVERIFY(QFile::remove(path));
    box.show();
    QCOMPARE(box.ConfirmForTest(QStringLiteral("Summary")),
             QStringLiteral("Rename failed, file may be open, occupied, or damaged"));
    QVERIFY(box.isVisible());
    // The next try starts with the message cleared.
    QVERIFY(Touch(path));
    // The same box is used again. An empty result shows that the earlier error was not carried
    // over.
    QCOMPARE(box.ConfirmForTest(QStringLiteral("Summary")), QString());
    QCOMPARE(box.result(), 1);
}

void TestRenameBox::keys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report.pdf"));
    QVERIFY(Touch(path));
    CRenameBox box;
    box.SetNewName(path);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // QDialog closes on Escape by default. The key is sent to the field and to the box, because
    // either may have the focus when the user presses it.
    QTest::keyClick(Field(box), Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    Field(box)->setText(QStringLiteral("Summary"));
    // Key_Enter is the key on the number pad and must not confirm, even with a valid new name in
    // the field. Key_Return below does.
    QTest::keyClick(Field(box), Qt::Key_Enter);
    QVERIFY(box.isVisible());
    QTest::keyClick(Field(box), Qt::Key_Return);
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(box.result(), 1);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Summary.pdf"))));
}

void TestRenameBox::typingStopsAt200Characters()
{
    CRenameBox box;
    box.SetNewName(QStringLiteral("/docs/a.pdf"));
    box.show();
    Field(box)->clear();
    // The last 10 of 210 keys are dropped. This limit counts characters and does not replace the
    // byte check: 200 ASCII letters with ".pdf" take 204 bytes, but 200 letters of two bytes each
    // would take 404.
    QTest::keyClicks(Field(box), QString(210, QLatin1Char('n')));
    QCOMPARE(Field(box)->text().size(), 200);
}

KVTEST_MAIN(TestRenameBox)
#include "dialog_rename.moc"
