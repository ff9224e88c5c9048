// The document window's password commands and rename on real protected files: encrypt (AES-256,
// the owner stays the owner), decrypt in place by the owner and by copy for anyone else, what a
// failed write leaves behind (nothing), and rename of the open document. Passwords never reach
// the log.
#include "kvtest.h"
#include "pdffixtures.h"
#include "scriptedrename.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include "dialog/decryptbox.h"
#include "dialog/encryptbox.h"

#include <cbannerwidget.h>
#include <cfilechooser.h>
#include <cimagebutton.h>
#include <cpdfcore.h>
#include <loggerobject.h>
#include <oxapplication.h>
#include <oxmessagebox.h>
#include <pdfdocument.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace WindowFixture;

namespace {

// cleanupTestCase() searches the log for both passwords, so they have to be strings that no
// ordinary log line contains.
const QString kOpen = QStringLiteral("op3n-Pw");
const QString kOwner = QStringLiteral("0wner-Pw");

// Answers message boxes in turn (the last answer repeats) and keeps each box's texts.
class MessageBoxes
{
public:
    // The preset answer is one hook shared by all message boxes, and the destructor clears it. Two
    // of these objects must not be alive together, and the object must outlive the boxes it
    // answers, since the hook holds its address.
    explicit MessageBoxes(QList<int> answers) : m_answers(std::move(answers))
    {
        OxMessageBox::SetPresetAnswer([this](OxMessageBox* box) {
            // The texts of all non-empty labels are joined with a bar, so a box with a heading and
            // a message reads as "heading|message" in the comparisons.
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            shown << texts.join(QLatin1Char('|'));
            // An answer is used up only while another follows it. With {1, 3} the first box gets 1
            // and all later ones get 3; an empty list gives 0.
            return m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.value(0);
        });
    }
    ~MessageBoxes() { OxMessageBox::SetPresetAnswer(nullptr); }
    // One entry for each box that appeared, so its size also counts the boxes.
    QStringList shown;

private:
    QList<int> m_answers;
};

// Answers the file chooser with one fixed path and records the path it proposed. An empty answer
// means that the user cancelled. As with MessageBoxes, the hook lasts as long as the object.
class Chooser
{
public:
    explicit Chooser(const QString& answer)
    {
        CFileChooser::SetPresetAnswer([this, answer](const QString&, const QString& proposed) {
            proposals << proposed;
            return answer;
        });
    }
    ~Chooser() { CFileChooser::SetPresetAnswer(nullptr); }
    QStringList proposals;
};

// What the encrypt box showed and what the user then chose in it.
struct EncryptChoice
{
    // The order of the fields matters: both the recording in ScriptedEncrypt and the tests fill
    // this struct by position.
    bool open = false;
    QString openPassword;
    bool permission = false;
    QString permissionPassword;
    // print and changes are the chosen rows of the two combo boxes, not permission bits.
    // encrypt_data() shows which bits they lead to.
    int print = 0;
    int changes = 0;
    bool copy = false;
};

// Runs the encrypt box as a user: records its filled form, enters choice and presses Apply (or
// Cancel when choice is null).
class ScriptedEncrypt
{
public:
    // The choice is held by address and read when the box appears, so it has to outlive this
    // object. Tests therefore declare it first.
    explicit ScriptedEncrypt(const EncryptChoice* choice)
    {
        EncryptBox::SetPresetAnswer([this, choice](EncryptBox* box) {
            ++shown;
            // The box gives its fields of one kind the same object name, so they are told apart by
            // position: check box 0 is the open password, 1 the permission password and 2 copying.
            // Reordering them in the box breaks this script.
            const auto checks = box->findChildren<QCheckBox*>(QStringLiteral("chk_box"));
            const auto edits = box->findChildren<QLineEdit*>(QStringLiteral("line_edit"));
            const auto combos = box->findChildren<QComboBox*>(QStringLiteral("combo_box"));
            // Recorded before anything is entered, so filled holds what the box itself put in its
            // form.
            filled = {checks[0]->isChecked(), edits[0]->text(),          checks[1]->isChecked(),
                      edits[1]->text(),       combos[0]->currentIndex(), combos[1]->currentIndex(),
                      checks[2]->isChecked()};
            if (!choice)
                return 0;
            // The confirmation fields get the same text as the passwords, as a user would repeat
            // them.
            const auto confirms = box->findChildren<QLineEdit*>(QStringLiteral("line_confirm"));
            checks[0]->setChecked(choice->open);
            edits[0]->setText(choice->openPassword);
            confirms[0]->setText(choice->openPassword);
            checks[1]->setChecked(choice->permission);
            edits[1]->setText(choice->permissionPassword);
            confirms[1]->setText(choice->permissionPassword);
            combos[0]->setCurrentIndex(choice->print);
            combos[1]->setCurrentIndex(choice->changes);
            checks[2]->setChecked(choice->copy);
            // The result is cleared before the click, so a box that refuses the input and stays
            // open returns 0 and not an older value. The click runs the box's own checks.
            box->setResult(0);
            box->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
            return box->result();
        });
    }
    ~ScriptedEncrypt() { EncryptBox::SetPresetAnswer(nullptr); }
    int shown = 0;
    EncryptChoice filled;
};

// Runs the remove-password box: types each password in turn, then "remove" goes the copy way and
// an empty list closes the box.
class ScriptedDecrypt
{
public:
    // The passwords and the flag are copied into the hook, so temporaries may be passed in.
    ScriptedDecrypt(const QStringList& passwords, bool remove)
    {
        DecryptBox::SetPresetAnswer([this, passwords, remove](DecryptBox* box) {
            ++shown;
            for (const QString& password : passwords) {
                // The first password the box accepts ends the script with 1. Refused ones lead to
                // the next in the list.
                if (box->ConfirmForTest(password))
                    return 1;
            }
            if (!remove)
                return 0;
            // Reached when no password was accepted and the copy way was asked for; what the box
            // then reports is passed on unchanged.
            box->RemoveForTest();
            return box->result();
        });
    }
    ~ScriptedDecrypt() { DecryptBox::SetPresetAnswer(nullptr); }
    int shown = 0;
};

// An attribute of a file or folder that even root obeys, while alive: FS_IMMUTABLE_FL (nothing may
// change it or, for a folder, be created in it) or FS_APPEND_FL (a file that looks writable but
// cannot be replaced or removed).
class FileFlag
{
public:
    // Setting the flag can fail, as it needs privileges and a file system that supports it. The
    // caller has to ask IsSet() and skip its test when it is false.
    FileFlag(const QString& path, int flag) : m_path(path), m_flag(flag) { m_set = Change(true); }
    ~FileFlag()
    {
        // A flag that was set has to be taken off again, or the temporary folder could not be
        // deleted. One that could not be set is left alone.
        if (m_set)
            Change(false);
    }
    bool IsSet() const { return m_set; }

private:
    bool Change(bool on)
    {
        // Opening for reading is enough for these calls. It also works on a folder and on a file
        // already marked, which opening for writing would not, and clearing the flag depends on
        // that.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        // The present flags are read first and one bit is changed in them, so the other attributes
        // of the file stay as they are.
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | m_flag) : (flags & ~m_flag);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QString m_path;
    int m_flag = 0;
    bool m_set = false;
};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How a file on disk is protected, as the engine reads it with password.
struct FileProtection
{
    // 0 means the file opened; in these tests 100 is the code for a file that needs another
    // password than the one given. The other fields are filled only when it is 0.
    int openCode = -1;
    bool openPassword = false;
    bool permissionPassword = false;
    int method = 0;
    int permissions = 0;
};

// Loads the file from disk into a document of its own, so the result shows what was written and
// not what the window holds in memory. The password is passed as UTF-8.
FileProtection Inspect(const QString& path, const QString& password)
{
    FileProtection result;
    PdfDocument document(false);
    result.openCode = document.LoadFile(path.toUtf8().constData(), password.toUtf8().constData());
    if (result.openCode != 0)
        return result;
    PDFCORE_DOC_AUTH_INFO auth{};
    document.GetDocAuthInfo(&auth);
    result.openPassword = auth.hasOpenPassword;
    result.permissionPassword = auth.hasPermissionPassword;
    result.method = auth.encryptMethod;
    result.permissions = document.GetPermissions();
    return result;
}

// qpdf's own account of the file's encryption, read with the password given.
QString QpdfEncryption(const QString& path, const QString& password)
{
    // qpdf is optional: without it the result is empty, and encrypt() leaves out the checks that
    // need it.
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        return QString();
    QProcess process;
    // Errors are merged into the output because the refusal of a wrong password, which encrypt()
    // looks for, is written to the error channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(qpdf,
                  {QStringLiteral("--password=") + password, QStringLiteral("--show-encryption"), path});
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAll());
}

// The pointer belongs to the window's view and must not be kept longer than the window.
CPdfCore* CoreOf(MainBox* window)
{
    return window->UiForTest().pdfWidget->GetPdfCore();
}

bool BannerShown(MainBox* window)
{
    // isVisibleTo() asks whether the banner would be seen if the window were shown, so the answer
    // does not depend on the window being on screen.
    return window->UiForTest().widgetBanner->isVisibleTo(window);
}

} // namespace

// Most tests write a file, open it with a chosen password, click a command while scripted boxes
// answer for the user, and then check both the file on disk and the window's state. The password
// used for opening decides the role: kOwner makes the user the owner, kOpen does not.
class TestWindowProtection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void encrypt_data();
    void encrypt();
    void encryptAsksForThePermissionPasswordOnce();
    void dirtyDocumentIsSavedFirst_data();
    void dirtyDocumentIsSavedFirst();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void ownerRemovesThePassword_data();
    void ownerRemovesThePassword();
    void othersRemoveItByCopyOrPassword_data();
    void othersRemoveItByCopyOrPassword();
    void rename_data();
    void rename();
    void failedRenameKeepsTheDocument();
    void renameOfABlankDocumentSavesAs();

private:
    // Without passwords the file is written unprotected and permissions has no effect. The default
    // of -4 has all bits set but the lowest two. Returns an empty path when writing fails.
    QString Fixture(const QString& name, const QString& open = QString(), const QString& owner = QString(),
                    int permissions = -4);
    // The passwords answer the prompt during opening only. A later prompt needs a script of its
    // own in the test.
    MainBox* OpenWindow(QWidget* parent, const QString& path, const QStringList& passwords = {});
    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
};

void TestWindowProtection::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    // Logging starts before the first window opens, so what the password commands write during the
    // tests lands in the file searched at the end.
    QVERIFY(OxBase::LoggerObject::InitLogger("protection.log", m_logDir.path().toUtf8().constData()));
}

void TestWindowProtection::cleanupTestCase()
{
    // The path is taken while the logger still exists, and the logger is released before its file
    // is read.
    const QString log = OxBase::LoggerObject::LogFilePath();
    OxBase::LoggerObject::ReleaseLogger();
    const QByteArray text = Bytes(log);
    // These two lines prove that the log was written, so that finding no password in it means
    // something. They need a successful encryption and a successful rename earlier in the same
    // run, which matters when running a single test.
    QVERIFY(text.contains("encrypt file.code:0"));
    QVERIFY(text.contains("rename file.code:0"));
    // The third one is the open password that encryptAsksForThePermissionPasswordOnce() sets.
    for (const QString& password : {kOpen, kOwner, QStringLiteral("n3w-0pen")})
        QVERIFY2(!text.contains(password.toUtf8()), qPrintable(password));
}

QString TestWindowProtection::Fixture(const QString& name, const QString& open, const QString& owner,
                                      int permissions)
{
    const QString path = m_dir.filePath(name);
    // Data rows reuse the same file names, so what an earlier row left is removed first.
    QFile::remove(path);
    PdfFixtures::Spec spec;
    // Two pages, which the tests compare later to see that the document is still loaded after a
    // command.
    spec.pageCount = 2;
    const bool written = open.isEmpty() && owner.isEmpty()
                             ? PdfFixtures::WriteDocument(path, spec)
                             : PdfFixtures::WriteProtectedDocument(path, spec, open, owner, permissions);
    return written ? path : QString();
}

MainBox* TestWindowProtection::OpenWindow(QWidget* parent, const QString& path, const QStringList& passwords)
{
    // The script ends with this function, so it cannot answer a prompt that a command raises
    // later.
    ScriptedPasswords prompt(passwords);
    int error = -1;
    return Open(parent, path, error);
}

void TestWindowProtection::encrypt_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("print");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("permissions");
    // The last column is compared only when there is a permission password, so the 0 here is not
    // checked.
    QTest::newRow("open password only") << kOpen << "" << 0 << 0 << false << 0;
    // Printing choice 1 gives 0x4 and copying gives 0x10.
    QTest::newRow("permission password only") << "" << kOwner << 1 << 0 << true << (0x4 | 0x10);
    // 0x934 is the sum of 0x804 for printing choice 2, 0x10 for copying and 0x120 for changes
    // choice 3.
    QTest::newRow("both") << kOpen << kOwner << 2 << 3 << true << 0x934;
    // Neither printing nor copying is allowed here, so 0x528 comes from changes choice 5 alone:
    // 0x400, 0x100, 0x20 and 0x8. The characters outside ASCII have to reach the file in the same
    // encoding that Inspect() and qpdf use.
    QTest::newRow("non-ascii passwords")
        << QString::fromUtf8("Öffnen ü") << QString::fromUtf8("Äñ€ 日本") << 0 << 5 << false << 0x528;
}

void TestWindowProtection::encrypt()
{
    QFETCH(QString, open);
    QFETCH(QString, owner);
    QFETCH(int, print);
    QFETCH(int, changes);
    QFETCH(bool, copy);
    QFETCH(int, permissions);
    const QString path = Fixture(QStringLiteral("plain.pdf"));
    auto parent = MakeParent();
    MainBox* window = OpenWindow(parent.get(), path);
    QVERIFY(window);
    // An unprotected document has nothing to remove, so the command is off until the encryption
    // below turns it on.
    QVERIFY(!window->UiForTest().buttonDecrypt->isEnabled());

    // An empty password in the row leaves its check box unticked, which gives the rows with one
    // password.
    const EncryptChoice choice{!open.isEmpty(), open, !owner.isEmpty(), owner, print, changes, copy};
    ScriptedEncrypt box(&choice);
    MessageBoxes boxes({3});
    // There is no permission password to ask for yet, so no prompt may appear.
    NoPasswordPrompt noPrompt;
    window->UiForTest().buttonEncrypt->click();
    QCOMPARE(box.shown, 1);
    QVERIFY(!noPrompt.Shown());
    // The user is told that the protection is in place.
    QCOMPARE(boxes.shown,
             QStringList{QStringLiteral("The password protection was applied and the document saved.")});
    // An unprotected document fills the box with nothing.
    QVERIFY(!box.filled.open && !box.filled.permission);

    // The file: AES-256, the chosen passwords and permissions.
    const FileProtection withoutPassword = Inspect(path, QString());
    // A permission password alone does not stop anyone from opening the file, so that row expects
    // 0; with an open password the empty one is refused with 100.
    QCOMPARE(withoutPassword.openCode, open.isEmpty() ? 0 : 100);
    const FileProtection file = Inspect(path, open.isEmpty() ? owner : open);
    QCOMPARE(file.openCode, 0);
    QCOMPARE(file.openPassword, !open.isEmpty());
    // True even for the row with an open password only: the file then gets a permission password
    // as well, and the core reports the open password for it further down.
    QCOMPARE(file.permissionPassword, true);
    QCOMPARE(file.method, int(PDFCORE_ENCRYPT_AES_256));
    // The mask 0xD3C keeps the seven bits 0x800, 0x400, 0x100, 0x20, 0x10, 0x8 and 0x4. Bits that
    // must be off are compared too: 0x934 requires 0x400 and 0x8 to be clear.
    if (!owner.isEmpty())
        QCOMPARE(file.permissions & 0xD3C, permissions);
    const QString qpdf = QpdfEncryption(path, open.isEmpty() ? owner : open);
    if (!qpdf.isEmpty()) {
        // Revision 6 with AESv3 is how a PDF names AES-256 encryption, so a second program
        // confirms the method the engine reported.
        QVERIFY2(qpdf.contains(QStringLiteral("R = 6")), qPrintable(qpdf));
        QVERIFY2(qpdf.contains(QStringLiteral("AESv3")), qPrintable(qpdf));
        // No empty permission password lets another reader past the open password.
        if (!open.isEmpty())
            QVERIFY(QpdfEncryption(path, QString()).contains(QStringLiteral("Incorrect password supplied")));
    }

    // The window: the user who chose the passwords is the owner and may decrypt.
    CPdfCore* core = CoreOf(window);
    QVERIFY(core->IsEncrypted());
    // Owner even with an empty password passed in, so the rights come from the encryption just
    // made and nobody has to type the password again.
    QVERIFY(core->IsOwner(QString()));
    QCOMPARE(core->GetOpenPassword(), open);
    QCOMPARE(core->GetPermissionPassword(), owner.isEmpty() ? open : owner);
    QVERIFY(!BannerShown(window));
    QVERIFY(window->UiForTest().buttonDecrypt->isEnabled());
    // Encrypting writes the file itself, so nothing is left to save.
    QVERIFY(!core->IsDirty());
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
}

void TestWindowProtection::encryptAsksForThePermissionPasswordOnce()
{
    // There is no open password, so the file opens without a prompt, but with printing as its one
    // permission. The banner shows that the user is not the owner.
    const QString path = Fixture(QStringLiteral("owned.pdf"), QString(), kOwner, 0x4);
    auto parent = MakeParent();
    MainBox* window = OpenWindow(parent.get(), path);
    QVERIFY(window);
    QVERIFY(BannerShown(window));
    {
        // Without the permission password the box never opens.
        ScriptedPasswords prompt({QStringLiteral("wrong")});
        // A null choice would cancel the box if it appeared; it is here so that shown can prove
        // that it did not.
        ScriptedEncrypt box(nullptr);
        window->UiForTest().buttonEncrypt->click();
        QCOMPARE(prompt.Prompts(), 1);
        QCOMPARE(box.shown, 0);
        QVERIFY(prompt.LastText().contains(QStringLiteral("owned.pdf")));
        QCOMPARE(prompt.LastTitle(), QStringLiteral("Please enter the permission password"));
    }
    // Keeps the permission password and adds an open one, so the file changes from opening freely
    // to asking for a password.
    const EncryptChoice choice{true, QStringLiteral("n3w-0pen"), true, kOwner, 1, 0, false};
    {
        ScriptedPasswords prompt({QStringLiteral("wrong"), kOwner});
        ScriptedEncrypt box(&choice);
        MessageBoxes notice({3});
        window->UiForTest().buttonEncrypt->click();
        // The wrong password is answered by asking again, and the right one leads straight on to
        // the encrypt box.
        QCOMPARE(prompt.Tries(), 2);
        QCOMPARE(box.shown, 1);
        // The box shows the document's protection as it is.
        QVERIFY(!box.filled.open);
        QVERIFY(box.filled.permission);
        QCOMPARE(box.filled.permissionPassword, kOwner);
        // The file's permission 0x4 comes back as printing choice 1, the reverse of what
        // encrypt_data() expects when writing.
        QCOMPARE(box.filled.print, 1);
    }
    QVERIFY(!BannerShown(window));
    // Read from disk: the file now refuses to open without a password and accepts the new one.
    QCOMPARE(Inspect(path, QString()).openCode, 100);
    QCOMPARE(Inspect(path, QStringLiteral("n3w-0pen")).openCode, 0);
    {
        // The permission password is remembered for the window's life.
        NoPasswordPrompt noPrompt;
        // Cancelling here lets the test read the filled form without writing the file again.
        ScriptedEncrypt box(nullptr);
        window->UiForTest().buttonEncrypt->click();
        QVERIFY(!noPrompt.Shown());
        QCOMPARE(box.shown, 1);
        QCOMPARE(box.filled.openPassword, QStringLiteral("n3w-0pen"));
        QCOMPARE(box.filled.permissionPassword, kOwner);
    }
}

void TestWindowProtection::dirtyDocumentIsSavedFirst_data()
{
    // answer is what the user presses when told of unsaved changes: 1 cancels and 3 saves.
    // saveButtonOn chooses how the document becomes dirty.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveButtonOn");
    // Printing asks nothing: it prints the unsaved changes from a copy (print_unsaved).
    QTest::newRow("encrypt, cancel") << "encrypt" << 1 << true;
    QTest::newRow("encrypt, save") << "encrypt" << 3 << true;
    QTest::newRow("decrypt, cancel") << "decrypt" << 1 << true;
    QTest::newRow("decrypt, save") << "decrypt" << 3 << true;
    // The document changed, but the toolbar's save button was never enabled for it: "Save" still saves.
    QTest::newRow("encrypt, save, save button off") << "encrypt" << 3 << false;
}

void TestWindowProtection::dirtyDocumentIsSavedFirst()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, saveButtonOn);
    // Removing a password needs a protected file, while encrypting starts from a plain one.
    const bool encrypted = command == QLatin1String("decrypt");
    const QString path = encrypted ? Fixture(QStringLiteral("dirty.pdf"), kOpen, kOwner, 0x4)
                                   : Fixture(QStringLiteral("dirty.pdf"));
    auto parent = MakeParent();
    // Opening with the permission password makes the user the owner of the protected file, so no
    // prompt comes between the click and the question about saving.
    MainBox* window = OpenWindow(parent.get(), path, {kOwner});
    QVERIFY(window);
    if (saveButtonOn) {
        // The view's change signal takes the usual way: it marks the document and turns the save
        // button on, which may take a moment.
        emit window->UiForTest().pdfWidget->SignalCommentChanged();
        QTRY_VERIFY(window->UiForTest().buttonSave->isEnabled());
    } else {
        // Marks the core alone, so the button knows nothing of the change. The save that follows
        // must depend on the document's state and not on the button.
        CoreOf(window)->SetDirty();
        QVERIFY(!window->UiForTest().buttonSave->isEnabled());
    }
    // Neither box is expected. The scripts count them, and would cancel one if it came up.
    ScriptedEncrypt encryptBox(nullptr);
    ScriptedDecrypt decryptBox({}, false);
    MessageBoxes boxes({answer});
    const MainBoxUi& ui = window->UiForTest();
    (command == QLatin1String("encrypt") ? ui.buttonEncrypt
     : encrypted                         ? ui.buttonDecrypt
                                         : ui.buttonPrint)
        ->click();
    QCOMPARE(boxes.shown.size(), 1);
    const QString asked = command == QLatin1String("print") ? QStringLiteral("before printing.")
                          : encrypted                       ? QStringLiteral("before the decryption.")
                                                            : QStringLiteral("before the encryption.");
    QVERIFY2(boxes.shown.first().contains(asked), qPrintable(boxes.shown.first()));
    QCOMPARE(encryptBox.shown + decryptBox.shown, 0);
    // Saving may finish after the click has returned, so the clean state is waited for; after a
    // cancel the change has to be there still.
    if (answer == 3)
        QTRY_VERIFY(!CoreOf(window)->IsDirty());
    else
        QVERIFY(CoreOf(window)->IsDirty());
    // Off after saving and still on after a cancel. In the row where it was never on, it stays
    // off.
    QCOMPARE(window->UiForTest().buttonSave->isEnabled(), answer != 3);
    // Saving does not go on to the command itself.
    QCOMPARE(encryptBox.shown + decryptBox.shown, 0);
    QCOMPARE(boxes.shown.size(), 1);
    // Saving keeps the protection the file had: the protected one still refuses an empty password,
    // and the plain one still opens.
    QCOMPARE(Inspect(path, QString()).openCode, encrypted ? 100 : 0);
}

void TestWindowProtection::failedWriteChangesNothing_data()
{
    QTest::addColumn<bool>("encrypt");
    // False takes away the write permission; true leaves the file looking writable, so that the
    // failure comes only when it is to be replaced.
    QTest::addColumn<bool>("unreplaceable");
    QTest::newRow("encrypt a read-only file") << true << false;
    QTest::newRow("encrypt a file that cannot be replaced") << true << true;
    QTest::newRow("decrypt a read-only file") << false << false;
    QTest::newRow("decrypt a file that cannot be replaced") << false << true;
}

void TestWindowProtection::failedWriteChangesNothing()
{
    QFETCH(bool, encrypt);
    QFETCH(bool, unreplaceable);
    const QString path = encrypt ? Fixture(QStringLiteral("stuck.pdf"))
                                 : Fixture(QStringLiteral("stuck.pdf"), kOpen, kOwner, 0x4);
    auto parent = MakeParent();
    // As the owner, the user gets the plain question before decrypting and not the box that asks
    // for a password.
    MainBox* window = OpenWindow(parent.get(), path, {kOwner});
    QVERIFY(window);
    CPdfCore* core = CoreOf(window);
    QVERIFY(!core->IsDirty());
    const QByteArray before = Bytes(path);
    // Kept so that the file can be made writable again for the save at the end.
    const QFile::Permissions permissions = QFile::permissions(path);
    {
        // The lock lives in this block, so the attribute is gone before the permissions are
        // restored and the document is saved again.
        std::unique_ptr<FileFlag> lock;
        if (unreplaceable) {
            lock = std::make_unique<FileFlag>(path, FS_APPEND_FL);
            if (!lock->IsSet())
                QSKIP("this file system cannot mark a file append-only");
        } else {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        }
        // Differs from what the file has in both directions, so any part of it that stuck after
        // the failure would show in the checks below.
        const EncryptChoice choice{true, kOpen, true, kOwner, 2, 5, true};
        ScriptedEncrypt box(&choice);
        // 3 also confirms the question that comes before decrypting, which is why the last box and
        // not the first is compared with the failure text.
        MessageBoxes boxes({3});
        (encrypt ? window->UiForTest().buttonEncrypt : window->UiForTest().buttonDecrypt)->click();
        QVERIFY(!boxes.shown.isEmpty());
        QCOMPARE(boxes.shown.last(),
                 (encrypt ? QStringLiteral("Failed to Encrypt") : QStringLiteral("Failed to Decrypt")) +
                     QStringLiteral("|The file may be open, occupied, or damaged"));
    }
    // Has to follow the end of the block: an append-only file does not accept a change of
    // permissions.
    QVERIFY(QFile::setPermissions(path, permissions));
    QCOMPARE(Bytes(path), before);
    // The core must still describe the file as it is: plain after a failed encryption, protected
    // after a failed decryption.
    QCOMPARE(core->IsEncrypted(), !encrypt);
    QVERIFY(!core->IsDirty());
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    QVERIFY(!BannerShown(window));
    QDir(m_dir.path()).refresh();
    // A failed write must not leave its temporary file beside the document.
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));

    // The next save writes the document with the protection it had, not the one that failed.
    emit window->UiForTest().pdfWidget->SignalCommentChanged();
    QTRY_VERIFY(window->UiForTest().buttonSave->isEnabled());
    // An ordinary save, now that the file can be written again. It shows whether the failed
    // command left its passwords behind in the core.
    window->UiForTest().buttonSave->click();
    QVERIFY(!core->IsDirty());
    if (encrypt) {
        const FileProtection file = Inspect(path, QString());
        QCOMPARE(file.openCode, 0);
        QVERIFY(!file.permissionPassword);
    } else {
        // The old protection is written again in full: no opening without a password, the old open
        // password works, and there is still a permission password.
        QCOMPARE(Inspect(path, QString()).openCode, 100);
        QCOMPARE(Inspect(path, kOpen).openCode, 0);
        QVERIFY(Inspect(path, kOpen).permissionPassword);
    }
}

void TestWindowProtection::ownerRemovesThePassword_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("remove") << 3;
    QTest::newRow("cancel") << 1;
}

void TestWindowProtection::ownerRemovesThePassword()
{
    QFETCH(int, answer);
    const QString path = Fixture(QStringLiteral("locked.pdf"), kOpen, kOwner, 0x4);
    auto parent = MakeParent();
    MainBox* window = OpenWindow(parent.get(), path, {kOwner});
    QVERIFY(window);
    const QByteArray before = Bytes(path);
    ScriptedDecrypt decryptBox({}, false);
    // The first answer goes to the question; the 3 after it closes the notice that the password
    // was removed.
    MessageBoxes boxes({answer, 3});
    window->UiForTest().buttonDecrypt->click();
    // The owner has already proved the permission password when opening, so the box that asks for
    // it must not appear.
    QCOMPARE(decryptBox.shown, 0);
    QVERIFY(boxes.shown.first().contains(
        QStringLiteral("Are you sure to remove the password of \"locked.pdf\"?")));
    if (answer != 3) {
        // After a cancel there is no notice and not one byte of the file has changed.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(Bytes(path), before);
        return;
    }
    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(boxes.shown.last(), QStringLiteral("The password of the file \"locked.pdf\" was removed!"));
    // The file opens with an empty password and has no permission password either: both go, not
    // just the open one.
    const FileProtection file = Inspect(path, QString());
    QCOMPARE(file.openCode, 0);
    QVERIFY(!file.permissionPassword);
    QVERIFY(!CoreOf(window)->IsEncrypted());
    QVERIFY(!window->UiForTest().buttonDecrypt->isEnabled());
    QVERIFY(!BannerShown(window));
}

void TestWindowProtection::othersRemoveItByCopyOrPassword_data()
{
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("outcome");
    // The right password is typed with two spaces in front and still has to be accepted, after a
    // wrong one that must not close the box.
    QTest::newRow("permission password after a wrong one")
        << QStringList{QStringLiteral("wrong"), QStringLiteral("  ") + kOwner} << false << ""
        << "in place";
    QTest::newRow("by copy") << QStringList{QStringLiteral("wrong")} << true << "free.pdf"
                             << "copy";
    // Another spelling of the protected file's own path. Comparing the two paths as text would
    // miss it, so they have to be resolved before the copy is allowed.
    QTest::newRow("copy onto the protected file") << QStringList() << true << "sub/../locked.pdf"
                                                  << "refused";
    QTest::newRow("copy cancelled") << QStringList() << true << ""
                                    << "nothing";
    QTest::newRow("box closed") << QStringList{QStringLiteral("wrong")} << false << ""
                                << "nothing";
}

void TestWindowProtection::othersRemoveItByCopyOrPassword()
{
    QFETCH(QStringList, passwords);
    QFETCH(bool, remove);
    QFETCH(QString, chosen);
    QFETCH(QString, outcome);
    const QString path = Fixture(QStringLiteral("locked.pdf"), kOpen, kOwner, 0x4);
    const QString copy = m_dir.filePath(QStringLiteral("free.pdf"));
    // The copy of an earlier row is removed, because the rows that end without a copy check that
    // the file does not exist.
    QFile::remove(copy);
    // The folder has to exist, or the path through "sub/.." would not lead back to the protected
    // file.
    QDir(m_dir.path()).mkpath(QStringLiteral("sub"));
    auto parent = MakeParent();
    // Opened with the open password, so the user may read but is not the owner, as the banner
    // shows.
    MainBox* window = OpenWindow(parent.get(), path, {kOpen});
    QVERIFY(window);
    QVERIFY(BannerShown(window));
    const QByteArray before = Bytes(path);

    QSignalSpy savedAs(window, &MainBox::SignalDocumentSaveAs);
    ScriptedDecrypt decryptBox(passwords, remove);
    // An empty choice is passed on as empty, which means cancelled; filePath() would turn it into
    // the folder's own path.
    Chooser chooser(chosen.isEmpty() ? QString() : m_dir.filePath(chosen));
    MessageBoxes boxes({3});
    window->UiForTest().buttonDecrypt->click();
    QCOMPARE(decryptBox.shown, 1);
    // The chooser belongs to the copy way alone. Entering the permission password or closing the
    // box must not bring it up.
    QCOMPARE(chooser.proposals.size(), remove ? 1 : 0);
    if (remove)
        QCOMPARE(chooser.proposals.first(), m_dir.filePath(QStringLiteral("locked_Copy.pdf")));

    if (outcome == QLatin1String("in place")) {
        QCOMPARE(Inspect(path, QString()).openCode, 0);
        QVERIFY(!Inspect(path, QString()).permissionPassword);
        QCOMPARE(window->GetDocumentFilePath(), path);
        QCOMPARE(boxes.shown,
                 QStringList{QStringLiteral("The password of the file \"locked.pdf\" was removed!")});
        QVERIFY(!BannerShown(window));
        // The file was changed in place, so the window keeps its path and announces no new one.
        QCOMPARE(savedAs.count(), 0);
        return;
    }
    // Every other way leaves the protected file as it was.
    QCOMPARE(Bytes(path), before);
    if (outcome == QLatin1String("copy")) {
        const FileProtection file = Inspect(copy, QString());
        QCOMPARE(file.openCode, 0);
        QVERIFY(!file.openPassword && !file.permissionPassword);
        // The window goes over to the unprotected copy, and the signal carries the old path first
        // and the new one second.
        QCOMPARE(window->GetDocumentFilePath(), copy);
        QCOMPARE(savedAs.count(), 1);
        QCOMPARE(savedAs.at(0).at(0).toString(), path);
        QCOMPARE(savedAs.at(0).at(1).toString(), copy);
        QCOMPARE(boxes.shown,
                 QStringList{QStringLiteral("The password of the file \"locked.pdf\" was removed!")});
        QVERIFY(!BannerShown(window));
        QVERIFY(!CoreOf(window)->IsEncrypted());
        return;
    }
    QCOMPARE(window->GetDocumentFilePath(), path);
    QCOMPARE(savedAs.count(), 0);
    QVERIFY(!QFile::exists(copy));
    QVERIFY(BannerShown(window));
    // A refused target is explained in one message; cancelling the chooser or closing the box is
    // the user's own wish and says nothing.
    QCOMPARE(boxes.shown.size(), outcome == QLatin1String("refused") ? 1 : 0);
}

void TestWindowProtection::rename_data()
{
    // An empty renamed means that the file has to keep its name. error is the text shown in the
    // rename box, also empty when the typed name is simply the old one.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("protectedFile");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("error");
    QTest::newRow("new name") << "Report.pdf" << false << "Summary"
                              << "Summary.pdf"
                              << "";
    // A change of letter case is a real rename and must be taken neither for the same name nor for
    // one already in use.
    QTest::newRow("letter case only") << "Report.pdf" << false << "report"
                                      << "report.pdf"
                                      << "";
    QTest::newRow("protected document") << "Report.pdf" << true << "Secret"
                                        << "Secret.pdf"
                                        << "";
    QTest::newRow("name taken") << "Report.pdf" << false << "Taken"
                                << ""
                                << "The file name already exists";
    // Accepting this would move the file out of its folder, so a name with a separator is refused.
    QTest::newRow("path separator") << "Report.pdf" << false << "../Report"
                                    << ""
                                    << "Invalid file name";
    QTest::newRow("same name") << "Report.pdf" << false << "Report"
                               << ""
                               << "";
}

void TestWindowProtection::rename()
{
    QFETCH(QString, file);
    QFETCH(bool, protectedFile);
    QFETCH(QString, typed);
    QFETCH(QString, renamed);
    QFETCH(QString, error);
    // A folder for each row, so that the list of its files can be compared exactly.
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    PdfFixtures::Spec spec;
    spec.pageCount = 2;
    QVERIFY(protectedFile ? PdfFixtures::WriteProtectedDocument(path, spec, kOpen, kOwner, 0x4)
                          : PdfFixtures::WriteDocument(path, spec));
    // Present in every row, not only the one that collides with it, so it also shows that a rename
    // leaves the neighbouring file alone.
    QVERIFY(PdfFixtures::WriteDocument(dir.filePath(QStringLiteral("Taken.pdf")), 1));
    const QByteArray before = Bytes(path);
    auto parent = MakeParent();
    // Opened with the open password, so renaming a protected document must work for someone who is
    // not the owner. The plain rows do not need the password.
    MainBox* window = OpenWindow(parent.get(), path, {kOpen});
    QVERIFY(window);

    QSignalSpy renamedSpy(window, &MainBox::SignalDocumentRename);
    ScriptedRename box(typed);
    window->OnMainMenuTrigger(QStringLiteral("rename"));
    QCOMPARE(box.shown, 1);
    // The box offers the name without ".pdf", and the user types it without; the new path has the
    // ending put back.
    QCOMPARE(box.shownName, QFileInfo(file).completeBaseName());
    QCOMPARE(box.error, error);
    CPdfCore* core = CoreOf(window);
    // Checked for refused and successful renames alike: the document has to stay loaded either
    // way.
    QCOMPARE(core->GetDocument()->GetPageCount(), 2);
    if (renamed.isEmpty()) {
        QCOMPARE(renamedSpy.count(), 0);
        QCOMPARE(window->GetDocumentFilePath(), path);
        QCOMPARE(Bytes(path), before);
        return;
    }
    const QString newPath = dir.filePath(renamed);
    QCOMPARE(renamedSpy.count(), 1);
    // The signal carries the old path first, then the new one.
    QCOMPARE(renamedSpy.at(0).at(0).toString(), path);
    QCOMPARE(renamedSpy.at(0).at(1).toString(), newPath);
    QCOMPARE(window->GetDocumentFilePath(), newPath);
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    files.sort();
    QStringList expected{renamed, QStringLiteral("Taken.pdf")};
    expected.sort();
    // The old name is gone and no extra copy or temporary PDF is left. Both lists are sorted the
    // same way, so the order on disk does not matter.
    QCOMPARE(files, expected);
    // The bytes are the same as before, so a rename moves the file and does not write the document
    // anew; its protection stays untouched.
    QCOMPARE(Bytes(newPath), before);
    QCOMPARE(core->IsEncrypted(), protectedFile);
    QVERIFY(!core->IsDirty());
}

void TestWindowProtection::failedRenameKeepsTheDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Report.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(path, 2));
    const QByteArray before = Bytes(path);
    auto parent = MakeParent();
    MainBox* window = OpenWindow(parent.get(), path);
    QVERIFY(window);
    QSignalSpy renamedSpy(window, &MainBox::SignalDocumentRename);
    {
        // A folder that takes no new file.
        FileFlag lock(dir.path(), FS_IMMUTABLE_FL);
        // Marking a folder immutable needs privileges and a file system that supports it. Plain
        // permissions would not do here, since root ignores them.
        if (!lock.IsSet())
            QSKIP("this file system cannot mark a folder immutable");
        ScriptedRename box(QStringLiteral("Summary"));
        window->OnMainMenuTrigger(QStringLiteral("rename"));
        // The failure is reported inside the rename box and not in a message box. The lock ends
        // with this block, which lets the temporary folder be deleted later.
        QCOMPARE(box.error, QStringLiteral("Rename failed, file may be open, occupied, or damaged"));
    }
    QCOMPARE(renamedSpy.count(), 0);
    QCOMPARE(window->GetDocumentFilePath(), path);
    QCOMPARE(Bytes(path), before);
    // The original is still there under its old name, with no half-made file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Report.pdf")});
    QCOMPARE(CoreOf(window)->GetDocument()->GetPageCount(), 2);
}

void TestWindowProtection::renameOfABlankDocumentSavesAs()
{
    QTemporaryDir dir;
    const QString blank = dir.filePath(QStringLiteral("NewDoc/blank.pdf"));
    // The folder for the blank document is made first, since the window is given a path inside it.
    QDir().mkpath(QFileInfo(blank).path());
    auto parent = MakeParent();
    int error = -1;
    // Made directly and not through OpenWindow(), because there is no file to open: the window
    // creates one page of 595 x 842 points, which is A4.
    auto* window = qobject_cast<MainBox*>(MainBox::CreatePdfBox(
        parent.get(), {{"tempPath", blank}, {"pageCount", 1}, {"pageSize", QSizeF(595, 842)}}, error));
    QVERIFY(window);
    const QString saved = dir.filePath(QStringLiteral("Named.pdf"));
    // The rename box is not expected, and the name scripted for it must have no effect. A blank
    // document has no name of its own yet, so the file chooser is asked instead.
    ScriptedRename box(QStringLiteral("Elsewhere"));
    Chooser chooser(saved);
    QSignalSpy savedAs(window, &MainBox::SignalDocumentSaveAs);
    window->OnMainMenuTrigger(QStringLiteral("rename"));
    QCOMPARE(box.shown, 0);
    QCOMPARE(chooser.proposals.size(), 1);
    QCOMPARE(savedAs.count(), 1);
    QCOMPARE(window->GetDocumentFilePath(), saved);
    // Once saved under the chosen path, the document counts as an ordinary file and no longer as a
    // temporary one.
    QVERIFY(!window->isTempDoc());
}

KVTEST_MAIN_APP(TestWindowProtection, OxApplication)
#include "window_protection.moc"
