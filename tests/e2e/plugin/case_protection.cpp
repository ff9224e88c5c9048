// Protection in the running program: the Encrypt tool writes the passwords into the open document,
// opening the file again asks for the open password, a user without the permission password
// removes the protection by writing a copy that leaves the protected file byte for byte as it was,
// and the permission password typed behind the banner makes the user the owner.
//
// The boxes are answered through their test answers, so no modal loop waits for a user; any other
// dialog that still comes up is closed and fails the step that raised it.

#include "e2ecase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cbannerwidget.h>
#include <cfilechooser.h>
#include <cimagebutton.h>
#include <cpdfcore.h>
#include <dialog/decryptbox.h>
#include <dialog/encryptbox.h>
#include <dialog/pswbox.h>
#include <oxmessagebox.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

// The Protect tab's Encrypt tool, as a tool request from the start page starts it.
constexpr int kEncryptTool = 4;

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The engine's answer for opening the file with password: 0 opened, 100 a password is needed.
int OpenCode(const QString& path, const QString& password)
{
    PdfDocument document(false);
    return document.LoadFile(path.toUtf8().constData(), password.toUtf8().constData());
}

struct Protection
{
    bool open = false;
    bool permission = false;
    int method = 0;
};

Protection ProtectionOf(const QString& path, const QString& password)
{
    Protection result;
    PdfDocument document(false);
    if (document.LoadFile(path.toUtf8().constData(), password.toUtf8().constData()) != 0)
        return {true, true, -1};
    PDFCORE_DOC_AUTH_INFO auth{};
    document.GetDocAuthInfo(&auth);
    result.open = auth.hasOpenPassword;
    result.permission = auth.hasPermissionPassword;
    result.method = auth.encryptMethod;
    return result;
}

bool BannerShown(MainBox* box)
{
    return box->UiForTest().widgetBanner->isVisibleTo(box);
}

// Types text into the field key by key, letters outside ASCII too, as a keyboard would.
void Type(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

CPdfCore* CoreOf(MainBox* box)
{
    return box->UiForTest().pdfWidget->GetPdfCore();
}

// Answers every message box with its last button ("OK", "Remove", "Save") and keeps its text.
class Messages
{
public:
    Messages()
    {
        OxMessageBox::SetPresetAnswer([this](OxMessageBox* box) {
            if (auto* text = box->findChild<QLabel*>(QStringLiteral("box_text")))
                texts << text->text();
            return 3;
        });
    }
    ~Messages() { OxMessageBox::SetPresetAnswer(nullptr); }
    QStringList texts;
};

// Types the password into each password prompt and confirms, as a user would.
class PasswordPrompts
{
public:
    explicit PasswordPrompts(const QString& password) : password(password)
    {
        PswBox::SetPresetAnswer([this](PswBox* box) {
            ++shown;
            return box->ConfirmForTest(this->password) ? 1 : 0;
        });
    }
    ~PasswordPrompts() { PswBox::SetPresetAnswer(nullptr); }
    QString password;
    int shown = 0;
};

// Closes any dialog that was not answered above: a modal loop waiting for a user would hang the run.
class UnexpectedDialogs
{
public:
    UnexpectedDialogs()
        : m_answerer([this](QWidget* w) {
              auto* dialog = qobject_cast<QDialog*>(w);
              if (!dialog)
                  return false;
              seen << QLatin1String(dialog->metaObject()->className());
              dialog->reject();
              return true;
          })
    {
    }
    QStringList seen;

private:
    E2E::BoxAnswerer m_answerer;
};

// Closes the file's tab when it has one, then opens the file from a second start of the program,
// which hands it over to this one.
bool Reopen(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (MainBox* open = E2E::DocumentWindow(name)) {
        open->close();
        if (!QTest::qWaitFor([&] { return E2E::DocumentWindow(name) == nullptr; }, 20000))
            return false;
    }
    return E2E::StartSecondInstance({path}) == 0 &&
           QTest::qWaitFor([&] { return E2E::DocumentWindow(name) != nullptr; }, 30000);
}

class ProtectionCase : public QObject
{
    Q_OBJECT

    QString m_path;
    QString m_name;
    QString m_openPassword;
    QString m_permissionPassword;
    QByteArray m_encrypted;

private slots:
    void initTestCase()
    {
        m_path = E2E::Argument("FILE");
        m_name = QFileInfo(m_path).fileName();
        m_openPassword = E2E::Argument("OPEN_PASSWORD");
        m_permissionPassword = E2E::Argument("PERMISSION_PASSWORD");
        QVERIFY(!m_openPassword.isEmpty() && !m_permissionPassword.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(E2E::DocumentWindow(m_name) != nullptr, 30000);
    }

    void encryptFromTheWindow()
    {
        MainBox* window = E2E::DocumentWindow(m_name);
        QVERIFY(window);
        const QByteArray plain = Bytes(m_path);
        UnexpectedDialogs unexpected;
        Messages messages;
        int shown = 0;
        QString refusal;
        QString typed;
        EncryptBox::SetPresetAnswer([&](EncryptBox* box) {
            ++shown;
            const auto checks = box->findChildren<QCheckBox*>(QStringLiteral("chk_box"));
            const auto edits = box->findChildren<QLineEdit*>(QStringLiteral("line_edit"));
            const auto confirms = box->findChildren<QLineEdit*>(QStringLiteral("line_confirm"));
            const auto combos = box->findChildren<QComboBox*>(QStringLiteral("combo_box"));
            // Open password, permission password (each typed twice), printing at low quality and
            // nothing else.
            checks[0]->click();
            Type(edits[0], m_openPassword);
            Type(confirms[0], m_openPassword);
            checks[1]->click();
            Type(edits[1], m_permissionPassword);
            Type(confirms[1], m_permissionPassword);
            combos[0]->setCurrentIndex(1);
            typed = edits[0]->text() + QLatin1Char('|') + edits[1]->text();
            box->setResult(0);
            box->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
            if (box->result() != 1) {
                for (QLabel* label : box->findChildren<QLabel*>(QStringLiteral("label_err")))
                    refusal += label->text();
            }
            return box->result();
        });
        window->HandleToolID(kEncryptTool);
        const bool written =
            QTest::qWaitFor([&] { return shown > 0 && OpenCode(m_path, QString()) == 100; }, 20000);
        EncryptBox::SetPresetAnswer(nullptr);
        QVERIFY2(written,
                 qPrintable(QStringLiteral("box shown %1 times, refused: %2").arg(shown).arg(refusal)));
        QCOMPARE(shown, 1);
        QCOMPARE(typed, m_openPassword + QLatin1Char('|') + m_permissionPassword);
        // One notice: the protection is in place.
        QTRY_COMPARE(messages.texts, QStringList{QStringLiteral(
                                         "The password protection was applied and the document saved.")});
        QVERIFY2(unexpected.seen.isEmpty(), qPrintable(unexpected.seen.join(QLatin1Char(' '))));

        QVERIFY(Bytes(m_path) != plain);
        QCOMPARE(OpenCode(m_path, m_openPassword), 0);
        const Protection protection = ProtectionOf(m_path, m_openPassword);
        QVERIFY(protection.open);
        QVERIFY(protection.permission);
        QCOMPARE(protection.method, int(PDFCORE_ENCRYPT_AES_256));
        // Neither password is written into the file in the clear.
        QVERIFY(!Bytes(m_path).contains(m_openPassword.toUtf8()));
        QVERIFY(!Bytes(m_path).contains(m_permissionPassword.toUtf8()));
        // The window goes on with the document; whoever just chose the permission password owns it.
        QTRY_COMPARE(E2E::DocumentWindow(m_name), window);
        QVERIFY(!BannerShown(window));
        QVERIFY(CoreOf(window)->IsOwner(QString()));
        m_encrypted = Bytes(m_path);
    }

    void reopeningAsksForThePassword()
    {
        UnexpectedDialogs unexpected;
        PasswordPrompts prompts(m_openPassword);
        QVERIFY(Reopen(m_path));
        MainBox* window = E2E::DocumentWindow(m_name);
        QCOMPARE(prompts.shown, 1);
        QVERIFY(unexpected.seen.isEmpty());
        // The open password lets the user read, not lift the restrictions.
        QTRY_VERIFY(BannerShown(window));
        QVERIFY(!CoreOf(window)->IsOwner(QString()));
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(E2E::ViewOf(window), 1, &why), qPrintable(why), 20000);
        QCOMPARE(Bytes(m_path), m_encrypted);
    }

    void withoutThePermissionPasswordDecryptWritesACopy()
    {
        MainBox* window = E2E::DocumentWindow(m_name);
        QVERIFY(window);
        const QString copy = E2E::Argument("COPY");
        UnexpectedDialogs unexpected;
        Messages messages;
        QStringList proposals;
        CFileChooser::SetPresetAnswer([&](const QString&, const QString& proposed) {
            proposals << proposed;
            return copy;
        });
        int shown = 0;
        DecryptBox::SetPresetAnswer([&](DecryptBox* box) {
            ++shown;
            box->RemoveForTest();
            return box->result();
        });
        window->UiForTest().buttonDecrypt->click();
        const bool told = QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 20000);
        DecryptBox::SetPresetAnswer(nullptr);
        CFileChooser::SetPresetAnswer(nullptr);
        QVERIFY(told);
        QCOMPARE(shown, 1);
        QVERIFY(unexpected.seen.isEmpty());
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("The password of the file \"%1\" was removed!").arg(m_name)});
        QCOMPARE(proposals.size(), 1);
        QVERIFY2(proposals[0].endsWith(QStringLiteral("_Copy.pdf")), qPrintable(proposals[0]));

        const Protection free = ProtectionOf(copy, QString());
        QVERIFY(!free.open);
        QVERIFY(!free.permission);
        // The protected file stays as it was, byte for byte.
        QCOMPARE(Bytes(m_path), m_encrypted);
        // The window shows the copy now, without restrictions.
        const QString copyName = QFileInfo(copy).fileName();
        QTRY_COMPARE_WITH_TIMEOUT(E2E::DocumentWindow(copyName), window, 20000);
        QVERIFY(!BannerShown(window));
        QVERIFY(!window->UiForTest().buttonDecrypt->isEnabled());
    }

    void permissionPasswordMakesTheOwner()
    {
        UnexpectedDialogs unexpected;
        PasswordPrompts prompts(m_openPassword);
        QVERIFY(Reopen(m_path));
        MainBox* window = E2E::DocumentWindow(m_name);
        QTRY_VERIFY(BannerShown(window));
        QCOMPARE(prompts.shown, 1);

        // A wrong permission password keeps the restrictions.
        prompts.password = m_openPassword + QStringLiteral("x");
        auto* unlock =
            window->UiForTest().widgetBanner->findChild<QPushButton*>(QStringLiteral("banner_hide"));
        QVERIFY(unlock);
        unlock->click();
        QTRY_COMPARE(prompts.shown, 2);
        QVERIFY(BannerShown(window));
        QVERIFY(!CoreOf(window)->IsOwner(QString()));

        prompts.password = m_permissionPassword;
        unlock->click();
        QTRY_COMPARE(prompts.shown, 3);
        QTRY_VERIFY(!BannerShown(window));
        QVERIFY(CoreOf(window)->IsOwner(QString()));
        QVERIFY(window->UiForTest().buttonDecrypt->isEnabled());
        QVERIFY(unexpected.seen.isEmpty());
        QCOMPARE(Bytes(m_path), m_encrypted);
    }
};

E2E_CASE("protection", ProtectionCase);

} // namespace

#include "case_protection.moc"
