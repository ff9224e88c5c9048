// Encrypt dialog: the form filled from a document's protection, the permission bits read back, and
// the checks of Apply (the 127-byte limit counted in UTF-8, equal passwords, the order of messages).
#include "kvtest.h"

#include "encryptbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The form's parts in the order a user sees them: open panel, then permission panel.
struct Form
{
    // Looks up the dialog's widgets by object name. Several widgets share one name, so a part is
    // told from its twin only by its place in the object tree: index 0 belongs to the open panel
    // and index 1 to the permission panel. Reordering the panels in the dialog would swap the
    // pointers here without any lookup failing.
    explicit Form(EncryptBox& box)
    {
        const auto checks = box.findChildren<QCheckBox*>(QStringLiteral("chk_box"));
        const auto edits = box.findChildren<QLineEdit*>(QStringLiteral("line_edit"));
        const auto confirms = box.findChildren<QLineEdit*>(QStringLiteral("line_confirm"));
        const auto errors = box.findChildren<QLabel*>(QStringLiteral("label_err"));
        const auto combos = box.findChildren<QComboBox*>(QStringLiteral("combo_box"));
        // The counts are checked before anything is indexed. On a mismatch the constructor returns
        // with all members still null, and the caller finds out through Complete().
        if (checks.size() != 3 || edits.size() != 2 || confirms.size() != 2 || errors.size() != 2 ||
            combos.size() != 2)
            return;
        openConfirm = confirms[0];
        permissionConfirm = confirms[1];
        openCheck = checks[0];
        permissionCheck = checks[1];
        // The third box named "chk_box" is the copy permission, not the switch of a panel, which
        // is why three check boxes are expected but two of everything else.
        copyCheck = checks[2];
        openEdit = edits[0];
        permissionEdit = edits[1];
        openError = errors[0];
        permissionError = errors[1];
        print = combos[0];
        changes = combos[1];
        // This lookup is not covered by the count check above, and findChild gives null when there
        // is no such button.
        apply = box.findChild<QPushButton*>(QStringLiteral("button_ok"));
    }
    // openCheck stands for the widgets assigned together after the count check, and apply is
    // tested by itself because it is looked up alone. Tests verify this before touching any
    // member, since the members are dereferenced without further checks.
    bool Complete() const { return openCheck && apply; }
    // Types a password into a field and its confirmation, as a user does.
    void TypeOpen(const QString& text) const
    {
        openEdit->setText(text);
        openConfirm->setText(text);
    }
    // Sets both fields to the same text so that Apply gets past the matching check. Tests about
    // differing confirmations set the two fields one by one instead.
    void TypePermission(const QString& text) const
    {
        permissionEdit->setText(text);
        permissionConfirm->setText(text);
    }

    // Null defaults are what lets Complete() recognise a constructor that returned early.
    QCheckBox* openCheck = nullptr;
    QCheckBox* permissionCheck = nullptr;
    QCheckBox* copyCheck = nullptr;
    QLineEdit* openEdit = nullptr;
    QLineEdit* permissionEdit = nullptr;
    QLineEdit* openConfirm = nullptr;
    QLineEdit* permissionConfirm = nullptr;
    QLabel* openError = nullptr;
    QLabel* permissionError = nullptr;
    QComboBox* print = nullptr;
    QComboBox* changes = nullptr;
    QPushButton* apply = nullptr;
};

struct Result
{
    // No test expects -1 back, so a value that GetEncryptInfo left unwritten fails the comparison
    // instead of passing as "no permissions", which is 0.
    int permissions = -1;
    QString permissionPassword;
    QString openPassword;
};

// Collects the three output arguments in one value. The permission password comes before the open
// password, the same order as in SetEncryptInfo; both are strings, so swapping them would still
// compile.
Result Read(const EncryptBox& box)
{
    Result result;
    box.GetEncryptInfo(result.permissions, result.permissionPassword, result.openPassword);
    return result;
}

} // namespace

// Qt Test runs the private slots and calls a slot once per row of the slot with the same name plus
// "_data". The tests build their own dialog, so no form state passes from one to the next.
class TestEncryptBox : public QObject
{
    Q_OBJECT

private slots:
    void unprotectedDocument();
    void formFromPermissions_data();
    void formFromPermissions();
    void choicesGiveTheirBits_data();
    void choicesGiveTheirBits();
    void applyChecks_data();
    void applyChecks();
    void passwordsComeBackTrimmed();
    void uncheckingKeepsChoicesButDropsThem();
    void toggleClearsTheMessage();
    void passwordsAreHidden();
    void cancelRejects();
    void confirmationMustMatch_data();
    void confirmationMustMatch();
    void confirmationFollowsItsCheckBox();
};

// With no passwords and no permissions both panels start switched off, and Apply has nothing to
// check. Accepting such a form must give back 0 and two empty strings, which means the document
// stays without protection.
void TestEncryptBox::unprotectedDocument()
{
    EncryptBox box;
    box.SetEncryptInfo(0, QString(), QString());
    Form form(box);
    QVERIFY(form.Complete());
    QVERIFY(!form.openCheck->isChecked());
    QVERIFY(!form.permissionCheck->isChecked());
    QVERIFY(!form.openEdit->isEnabled());
    QVERIFY(!form.permissionEdit->isEnabled());
    QVERIFY(form.openEdit->text().isEmpty() && form.permissionEdit->text().isEmpty());
    QCOMPARE(form.print->currentIndex(), 0);
    QCOMPARE(form.changes->currentIndex(), 0);
    QVERIFY(!form.print->isEnabled() && !form.changes->isEnabled() && !form.copyCheck->isEnabled());
    QVERIFY(!form.copyCheck->isChecked());
    box.show();
    form.apply->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
    const Result result = Read(box);
    QCOMPARE(result.permissions, 0);
    QVERIFY(result.permissionPassword.isEmpty() && result.openPassword.isEmpty());
}

// Each row gives a permission value, the form state it must produce and the value read back after
// Apply. The two values differ where the form has no choice for a bit, so a round trip through the
// dialog may lose bits.
void TestEncryptBox::formFromPermissions_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<int>("print");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("readBack");
    // Traced: 0x4 with 0x800 selects print index 2, 0x20 with 0x100 selects changes index 3, and
    // 0x10 checks the copy box. Reading back adds them up again: 0x804 + 0x120 + 0x10 = 0x934.
    QTest::newRow("high print, annotate, copy")
        << (0x4 | 0x800 | 0x10 | 0x20 | 0x100) << 2 << 3 << true << 0x934;
    // The bit 0x8 belongs to the choices at index 4 and 5, which also need 0x20 and 0x100. Alone
    // it matches neither, so the changes list shows index 0 and the bit is gone after Apply.
    QTest::newRow("modify alone is no choice") << (0x4 | 0x8) << 1 << 0 << false << 0x4;
    QTest::newRow("nothing") << 0 << 0 << 0 << false << 0;
    // 0x800 only refines 0x4. Without 0x4 the form shows no printing and the bit is not returned.
    QTest::newRow("high-quality bit without print") << 0x800 << 0 << 0 << false << 0;
    QTest::newRow("assemble") << 0x400 << 0 << 1 << false << 0x400;
    QTest::newRow("fill forms") << 0x100 << 0 << 2 << false << 0x100;
    // 0x8 + 0x20 + 0x100 = 0x128 gives index 4. Adding 0x400 makes 0x528 and moves the choice to
    // index 5, as the next row shows.
    QTest::newRow("all but assemble") << (0x8 | 0x20 | 0x100) << 0 << 4 << false << 0x128;
    QTest::newRow("every change") << (0x8 | 0x20 | 0x100 | 0x400) << 0 << 5 << false << 0x528;
    // Bits outside the seven (0x200, the reserved high bits) neither show nor come back.
    QTest::newRow("reserved bits") << (0x200 | 0x4 | 0x10 | int(0xFFFFF000)) << 1 << 0 << true << 0x14;
    // -1 has all bits set, and what comes back is the sum of the seven the form knows: 0x4 + 0x8 +
    // 0x10 + 0x20 + 0x100 + 0x400 + 0x800 = 0xD3C.
    QTest::newRow("every bit") << -1 << 2 << 5 << true << 0xD3C;
}

// The owner password is what switches the permission panel on, even in the row where the
// permissions are 0. Its confirmation is not typed here, yet Apply accepts, because the password
// came with the document.
void TestEncryptBox::formFromPermissions()
{
    QFETCH(int, permissions);
    QFETCH(int, print);
    QFETCH(int, changes);
    QFETCH(bool, copy);
    QFETCH(int, readBack);
    EncryptBox box;
    box.SetEncryptInfo(permissions, QStringLiteral("owner"), QString());
    Form form(box);
    QVERIFY(form.Complete());
    QVERIFY(form.permissionCheck->isChecked());
    QVERIFY(form.permissionEdit->isEnabled());
    QCOMPARE(form.permissionEdit->text(), QStringLiteral("owner"));
    QVERIFY(form.print->isEnabled() && form.changes->isEnabled() && form.copyCheck->isEnabled());
    QCOMPARE(form.print->currentIndex(), print);
    QCOMPARE(form.changes->currentIndex(), changes);
    QCOMPARE(form.copyCheck->isChecked(), copy);
    box.show();
    form.apply->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
    const Result result = Read(box);
    QCOMPARE(result.permissions, readBack);
    QCOMPARE(result.permissionPassword, QStringLiteral("owner"));
    QVERIFY(result.openPassword.isEmpty());
}

// The opposite direction to the table above: indices chosen by hand and the bits they must give.
// The changes choices are not a plain running sum: index 1 gives 0x400 alone, indices 2 to 4 build
// up from 0x100 to 0x120 to 0x128, and index 5 joins both to 0x528.
void TestEncryptBox::choicesGiveTheirBits_data()
{
    QTest::addColumn<int>("print");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("bits");
    QTest::newRow("nothing allowed") << 0 << 0 << false << 0;
    QTest::newRow("low print") << 1 << 0 << false << 0x4;
    QTest::newRow("high print, copy") << 2 << 0 << true << (0x4 | 0x800 | 0x10);
    QTest::newRow("pages") << 0 << 1 << false << 0x400;
    QTest::newRow("forms") << 0 << 2 << false << 0x100;
    QTest::newRow("annotate") << 0 << 3 << false << (0x20 | 0x100);
    QTest::newRow("no page extraction") << 0 << 4 << false << (0x8 | 0x20 | 0x100);
    QTest::newRow("all changes") << 1 << 5 << true << (0x4 | 0x8 | 0x10 | 0x20 | 0x100 | 0x400);
}

void TestEncryptBox::choicesGiveTheirBits()
{
    QFETCH(int, print);
    QFETCH(int, changes);
    QFETCH(bool, copy);
    QFETCH(int, bits);
    // A document without a permission password yet: the user checks the box and chooses.
    EncryptBox box;
    box.SetEncryptInfo(0, QString(), QString());
    Form form(box);
    QVERIFY(form.Complete());
    // Switching the panel on enables the choices but must not preselect any, so the user starts
    // from "nothing allowed".
    form.permissionCheck->setChecked(true);
    QVERIFY(form.print->isEnabled() && form.changes->isEnabled() && form.copyCheck->isEnabled());
    QCOMPARE(form.print->currentIndex(), 0);
    QCOMPARE(form.changes->currentIndex(), 0);
    QVERIFY(!form.copyCheck->isChecked());
    // Needed for Apply to accept: a checked permission panel with an empty password is refused,
    // and the bits would never be compared.
    form.TypePermission(QStringLiteral("owner"));
    form.print->setCurrentIndex(print);
    form.changes->setCurrentIndex(changes);
    form.copyCheck->setChecked(copy);
    box.show();
    form.apply->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QCOMPARE(Read(box).permissions, bits);
}

// The expected messages are given per panel, and an empty string means no message. A row with both
// empty must be accepted.
void TestEncryptBox::applyChecks_data()
{
    QTest::addColumn<bool>("openOn");
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("permissionOn");
    QTest::addColumn<QString>("permission");
    QTest::addColumn<QString>("openError");
    QTest::addColumn<QString>("permissionError");
    const QString enter = QStringLiteral("Please enter your password");
    const QString length = QStringLiteral("The password must be 1-127 characters long");
    const QString differ = QStringLiteral("The permission password must differ from the open password");
    // Exactly at the limit: 127 letters of one byte each. The row "128 bytes" adds one more letter
    // to cross it.
    const QString ascii127(127, QLatin1Char('a'));
    const QString umlaut64(64, QChar(0xe4)); // 128 bytes in UTF-8
    // Three bytes per sign, so 42 signs fit with 126 bytes and a 43rd makes 129. Neither string
    // comes near 127 characters, so a check that counted characters would wrongly accept the
    // longer one.
    const QString euro42(42, QChar(0x20ac)); // 126 bytes
    QTest::newRow("open only") << true << "secret" << false << ""
                               << ""
                               << "";
    QTest::newRow("both, different") << true << "open" << true << "owner"
                                     << ""
                                     << "";
    QTest::newRow("127 bytes") << true << ascii127 << false << ""
                               << ""
                               << "";
    QTest::newRow("128 bytes") << true << ascii127 + QLatin1Char('a') << false << "" << length << "";
    QTest::newRow("64 non-ascii letters") << true << umlaut64 << false << "" << length << "";
    // 63 letters of two bytes make 126 bytes, the largest even count under the limit, so this is
    // the longest password of such letters that passes.
    QTest::newRow("63 non-ascii letters") << true << umlaut64.left(63) << false << ""
                                          << ""
                                          << "";
    QTest::newRow("42 euro signs") << false << "" << true << euro42 << ""
                                   << "";
    QTest::newRow("43 euro signs") << false << "" << true << euro42 + QChar(0x20ac) << "" << length;
    // Trimming comes before the checks, so three blanks count as an empty password and get the
    // "enter" message, not the one about length.
    QTest::newRow("blanks are no password") << true << "   " << false << "" << enter << "";
    QTest::newRow("empty permission") << false << "" << true << ""
                                      << "" << enter;
    QTest::newRow("same passwords") << true << "same" << true << "same"
                                    << "" << differ;
    // " same" and "same " are equal once trimmed. Comparing the raw texts would let this pair
    // through.
    QTest::newRow("same after trimming") << true << " same" << true << "same "
                                         << "" << differ;
    QTest::newRow("letter case differs") << true << "Same" << true << "same"
                                         << ""
                                         << "";
    // The comparison uses the text the open field still holds even though its check box is off, so
    // the permission password is refused.
    QTest::newRow("open switched off but holding it") << false << "same" << true << "same"
                                                      << "" << differ;
    // Both passwords are missing, but only the open panel reports it: the checks stop at the first
    // refusal.
    QTest::newRow("open refused first") << true << "" << true << "" << enter << "";
}

void TestEncryptBox::applyChecks()
{
    QFETCH(bool, openOn);
    QFETCH(QString, open);
    QFETCH(bool, permissionOn);
    QFETCH(QString, permission);
    QFETCH(QString, openError);
    QFETCH(QString, permissionError);
    EncryptBox box;
    box.SetEncryptInfo(0, QString(), QString());
    Form form(box);
    QVERIFY(form.Complete());
    // The open panel is switched on, filled and then set to the state of the row. This order
    // mimics a user who types a password and switches the panel off afterwards, which leaves text
    // in a disabled field.
    form.openCheck->setChecked(true);
    form.TypeOpen(open);
    form.openCheck->setChecked(openOn);
    form.permissionCheck->setChecked(permissionOn);
    form.TypePermission(permission);
    box.show();
    // The focus is compared below, so the window must be active first; otherwise the focus given
    // on activation could mix with the one Apply sets.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    form.apply->click();
    QCOMPARE(form.openError->text(), openError);
    QCOMPARE(form.permissionError->text(), permissionError);
    // The field carries its error state in a dynamic property beside the label text. A property
    // that was never set reads as false, so accepted rows need no special case.
    QCOMPARE(form.openEdit->property("error").toBool(), !openError.isEmpty());
    QCOMPARE(form.permissionEdit->property("error").toBool(), !permissionError.isEmpty());
    const bool accepted = openError.isEmpty() && permissionError.isEmpty();
    // 0 is both QDialog::Rejected and the result of a dialog not yet decided. The visibility check
    // that follows tells a refused Apply, which leaves the box open, from one that closed it.
    QCOMPARE(box.result(), accepted ? int(QDialog::Accepted) : 0);
    QCOMPARE(box.isVisible(), !accepted);
    if (!openError.isEmpty())
        QCOMPARE(box.focusWidget(), form.openEdit);
    else if (!permissionError.isEmpty())
        QCOMPARE(box.focusWidget(), form.permissionEdit);
}

// Blanks are cut at both ends but kept inside, so "  own er " is returned as "own er". Trimming
// happens on the way out and must not rewrite the fields.
void TestEncryptBox::passwordsComeBackTrimmed()
{
    EncryptBox box;
    box.SetEncryptInfo(0x4, QStringLiteral("  own er "), QStringLiteral(" op en"));
    Form form(box);
    QVERIFY(form.Complete());
    QVERIFY(form.openCheck->isChecked());
    QVERIFY(form.openEdit->isEnabled());
    box.show();
    form.apply->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
    const Result result = Read(box);
    QCOMPARE(result.openPassword, QStringLiteral("op en"));
    QCOMPARE(result.permissionPassword, QStringLiteral("own er"));
    QCOMPARE(result.permissions, 0x4);
    // The fields keep what was typed.
    QCOMPARE(form.permissionEdit->text(), QStringLiteral("  own er "));
}

// Unchecking a panel disables its widgets and leaves their contents, so a user who checks it again
// finds the earlier choices. What GetEncryptInfo returns depends on the check boxes, not on the
// contents: 0x934 and both passwords come back as 0 and empty.
void TestEncryptBox::uncheckingKeepsChoicesButDropsThem()
{
    EncryptBox box;
    box.SetEncryptInfo(0x934, QStringLiteral("owner"), QStringLiteral("open"));
    Form form(box);
    QVERIFY(form.Complete());
    form.permissionCheck->setChecked(false);
    QVERIFY(!form.print->isEnabled() && !form.changes->isEnabled() && !form.copyCheck->isEnabled());
    QVERIFY(!form.permissionEdit->isEnabled());
    QCOMPARE(form.print->currentIndex(), 2);
    QCOMPARE(form.changes->currentIndex(), 3);
    QCOMPARE(form.permissionEdit->text(), QStringLiteral("owner"));
    form.openCheck->setChecked(false);
    box.show();
    form.apply->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
    const Result result = Read(box);
    QCOMPARE(result.permissions, 0);
    QVERIFY(result.permissionPassword.isEmpty());
    QVERIFY(result.openPassword.isEmpty());
}

// A refused Apply produces the message first; unchecking the panel must then remove both the text
// and the error property, since the complaint no longer applies. The toggle alone must not close
// the box.
void TestEncryptBox::toggleClearsTheMessage()
{
    EncryptBox box;
    box.SetEncryptInfo(0, QString(), QString());
    Form form(box);
    QVERIFY(form.Complete());
    form.permissionCheck->setChecked(true);
    box.show();
    form.apply->click();
    QCOMPARE(form.permissionError->text(), QStringLiteral("Please enter your password"));
    QVERIFY(form.permissionEdit->property("error").toBool());
    form.permissionCheck->setChecked(false);
    QVERIFY(form.permissionError->text().isEmpty());
    QVERIFY(!form.permissionEdit->property("error").toBool());
    QVERIFY(box.isVisible());
}

// The confirmation fields are covered as well, since they are filled with the document's password
// and would otherwise show it in clear text.
void TestEncryptBox::passwordsAreHidden()
{
    EncryptBox box;
    box.SetEncryptInfo(0, QStringLiteral("owner"), QStringLiteral("open"));
    Form form(box);
    QVERIFY(form.Complete());
    QCOMPARE(form.openEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(form.permissionEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(form.openConfirm->echoMode(), QLineEdit::Password);
    QCOMPARE(form.permissionConfirm->echoMode(), QLineEdit::Password);
}

void TestEncryptBox::cancelRejects()
{
    EncryptBox box;
    box.SetEncryptInfo(0x4, QStringLiteral("owner"), QString());
    box.show();
    box.findChild<QPushButton*>(QStringLiteral("button_cancel"))->click();
    // An undecided dialog has this same value, so this line alone would pass even if the button
    // did nothing. The check that the box is hidden proves the click worked.
    QCOMPARE(box.result(), int(QDialog::Rejected));
    QVERIFY(!box.isVisible());
}

// Each new password is typed twice; a confirmation that differs is refused under its own field and
// the box stays open. A password the document has already counts as confirmed.
void TestEncryptBox::confirmationMustMatch_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("openConfirm");
    QTest::addColumn<QString>("permission");
    QTest::addColumn<QString>("permissionConfirm");
    // One number is enough because at most one confirmation is reported at a time; the test
    // derives both labels, both error properties and the focus from it.
    QTest::addColumn<int>("refused"); // 0 none, 1 the open confirmation, 2 the permission one
    QTest::newRow("both match") << "open"
                                << "open"
                                << "owner"
                                << "owner" << 0;
    QTest::newRow("open mistyped") << "open"
                                   << "opne"
                                   << "owner"
                                   << "owner" << 1;
    // An empty confirmation gets the mismatch message, not the one that asks for a password.
    QTest::newRow("open confirmation empty") << "open"
                                             << ""
                                             << "owner"
                                             << "owner" << 1;
    // The comparison respects letter case: "owner" and "Owner" differ.
    QTest::newRow("permission mistyped") << "open"
                                         << "open"
                                         << "owner"
                                         << "Owner" << 2;
    QTest::newRow("blanks around do not count") << "open"
                                                << " open "
                                                << "owner"
                                                << "owner" << 0;
}

void TestEncryptBox::confirmationMustMatch()
{
    QFETCH(QString, open);
    QFETCH(QString, openConfirm);
    QFETCH(QString, permission);
    QFETCH(QString, permissionConfirm);
    QFETCH(int, refused);
    EncryptBox box;
    box.SetEncryptInfo(0, QString(), QString());
    Form form(box);
    QVERIFY(form.Complete());
    form.openCheck->setChecked(true);
    form.permissionCheck->setChecked(true);
    // The fields are set one by one because TypeOpen and TypePermission would make each pair
    // equal.
    form.openEdit->setText(open);
    form.openConfirm->setText(openConfirm);
    form.permissionEdit->setText(permission);
    form.permissionConfirm->setText(permissionConfirm);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    form.apply->click();
    const QString mismatch = QStringLiteral("The two passwords do not match. Type the same password twice.");
    QCOMPARE(form.openError->text(), refused == 1 ? mismatch : QString());
    QCOMPARE(form.permissionError->text(), refused == 2 ? mismatch : QString());
    // The error property and the focus go to the confirmation, not to the first field, although
    // the message appears in the label the panel uses for its other errors.
    QCOMPARE(form.openConfirm->property("error").toBool(), refused == 1);
    QCOMPARE(form.permissionConfirm->property("error").toBool(), refused == 2);
    QCOMPARE(box.result(), refused == 0 ? int(QDialog::Accepted) : 0);
    if (refused == 1)
        QCOMPARE(box.focusWidget(), form.openConfirm);
    else if (refused == 2)
        QCOMPARE(box.focusWidget(), form.permissionConfirm);
}

void TestEncryptBox::confirmationFollowsItsCheckBox()
{
    EncryptBox box;
    box.SetEncryptInfo(0x4, QStringLiteral("owner"), QString());
    Form form(box);
    QVERIFY(form.Complete());
    QVERIFY(!form.openConfirm->isEnabled());
    QVERIFY(form.permissionConfirm->isEnabled());
    // The confirmation is filled from the document together with the password. That is how an
    // unchanged password passes the matching check without being typed again.
    QCOMPARE(form.permissionConfirm->text(), QStringLiteral("owner"));
    form.openCheck->setChecked(true);
    QVERIFY(form.openConfirm->isEnabled());
    // Changing the document's password asks for the new one twice.
    form.permissionEdit->setText(QStringLiteral("new owner"));
    // The open panel was switched on above, so it needs a valid pair. Left empty, it would be
    // refused first and the permission mismatch would never be reached.
    form.TypeOpen(QStringLiteral("open"));
    box.show();
    form.apply->click();
    // The confirmation still holds "owner" while the password is "new owner", so Apply refuses.
    // Correcting it lets the second click on the same box succeed, which shows that a refusal
    // leaves no lasting block.
    QVERIFY(!form.permissionError->text().isEmpty());
    QCOMPARE(box.result(), 0);
    form.permissionConfirm->setText(QStringLiteral("new owner"));
    form.apply->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

// The generated moc code is included below because the class with Q_OBJECT is defined in this
// source and not in a header.
KVTEST_MAIN(TestEncryptBox)
#include "dialog_encrypt.moc"
