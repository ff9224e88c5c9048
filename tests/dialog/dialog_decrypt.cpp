// Remove-password dialog: its result codes (0 closed, 1 accepted password, 2 remove by copy), the
// check it asks of its caller, and what the pages keep while the user goes between them.
#include "kvtest.h"

#include "decryptbox.h"

#include <qwkdialogbar.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Searches all descendants by object name. The tests use the result unchecked, so renaming the
// widget in the dialog crashes them instead of failing a comparison.
QLineEdit* Field(DecryptBox& box)
{
    return box.findChild<QLineEdit*>(QStringLiteral("line_edit"));
}

QString ErrorText(DecryptBox& box)
{
    return box.findChild<QLabel*>(QStringLiteral("label_err"))->text();
}

QStackedWidget* Pages(DecryptBox& box)
{
    return box.findChild<QStackedWidget*>();
}

// The page's own button: "button_ok" or "button_link_underline".
QPushButton* PageButton(DecryptBox& box, int page, const char* name)
{
    // Both pages have buttons with these names, so the search starts at the page's widget.
    // Starting at the box could return the other page's button.
    return Pages(box)->widget(page)->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// Most tests play the caller: they connect to SignalCheckPsw, read GetPassword and answer through
// the bool reference. That works because the receiver lives in the dialog's thread, so the slot
// has run before the emit returns.
class TestDecryptBox : public QObject
{
    Q_OBJECT

private slots:
    void textsNameTheFile();
    void passwordCheck_data();
    void passwordCheck();
    void returnActsAsDecrypt();
    void pagesKeepTextAndMessage();
    void removeGivesTwo();
    void closingGivesZero_data();
    void closingGivesZero();
    void withoutReceiverEveryTryIsRefused();
};

void TestDecryptBox::textsNameTheFile()
{
    DecryptBox box(QStringLiteral("Annual report.pdf"));
    QCOMPARE(Pages(box)->currentIndex(), 0);
    QCOMPARE(Pages(box)->widget(0)->findChild<QLabel*>(QStringLiteral("label_normal"))->text(),
             QStringLiteral("Please enter the password of \"Annual report.pdf\" to decrypt"));
    // Page 1 has its text from construction on, while page 0 is still the current one.
    QCOMPARE(Pages(box)->widget(1)->findChild<QLabel*>(QStringLiteral("label_normal"))->text(),
             QStringLiteral("Are you sure to remove the password of \"Annual report.pdf\"?"));
    QVERIFY(box.findChild<QLabel*>(QStringLiteral("label_tip"))
                ->text()
                .contains(QStringLiteral("<b>Remove</b>")));
    QCOMPARE(Field(box)->echoMode(), QLineEdit::Password);
}

// "typed" goes into the field and "handed" is what the receiver must read from GetPassword. Blanks
// and tabs at the ends are dropped on the way: "  owner \t" arrives as "owner".
void TestDecryptBox::passwordCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right") << "owner"
                           << "owner" << true;
    QTest::newRow("right with blanks around") << "  owner \t"
                                              << "owner" << true;
    QTest::newRow("wrong") << "guess"
                           << "guess" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestDecryptBox::passwordCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, handed);
    QFETCH(bool, accepted);
    DecryptBox box(QStringLiteral("a.pdf"));
    QStringList checked;
    connect(&box, &DecryptBox::SignalCheckPsw, &box, [&](bool& ok) {
        // The answer starts as false, so a receiver that writes nothing refuses the password.
        QVERIFY(!ok);
        checked << box.GetPassword();
        ok = box.GetPassword() == QLatin1String("owner");
    });
    box.show();
    QCOMPARE(box.ConfirmForTest(typed), accepted);
    // Exactly one check per try, also for the empty row, where the list must hold one empty string
    // rather than be empty.
    QCOMPARE(checked, QStringList{handed});
    // A refused try leaves the dialog open with its result still 0; an accepted one closes it with
    // 1.
    QCOMPARE(box.result(), accepted ? 1 : 0);
    QCOMPARE(box.isVisible(), !accepted);
    QCOMPARE(ErrorText(box), accepted ? QString() : QStringLiteral("Incorrect password"));
    // The field keeps the text as typed, blanks included; only the value handed out is trimmed.
    QCOMPARE(Field(box)->text(), typed);
}

void TestDecryptBox::returnActsAsDecrypt()
{
    DecryptBox box(QStringLiteral("a.pdf"));
    int checks = 0;
    connect(&box, &DecryptBox::SignalCheckPsw, &box, [&](bool& ok) {
        ++checks;
        ok = box.GetPassword() == QLatin1String("owner");
    });
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    Field(box)->setText(QStringLiteral("wrong"));
    QTest::keyClick(Field(box), Qt::Key_Return);
    // A Return handled twice during the key click would already have counted 2 here.
    QTRY_COMPARE(checks, 1);
    QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
    // The second try follows in the same dialog, so a refusal must leave it usable.
    Field(box)->setText(QStringLiteral("owner"));
    QTest::keyClick(Field(box), Qt::Key_Return);
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(box.result(), 1);
}

void TestDecryptBox::pagesKeepTextAndMessage()
{
    DecryptBox box(QStringLiteral("a.pdf"));
    box.show();
    // A refused try comes first, so that there is both a text and a message to lose when the pages
    // change.
    QVERIFY(!box.ConfirmForTest(QStringLiteral("wrong")));
    PageButton(box, 0, "button_link_underline")->click();
    QCOMPARE(Pages(box)->currentIndex(), 1);
    PageButton(box, 1, "button_link_underline")->click();
    QCOMPARE(Pages(box)->currentIndex(), 0);
    QCOMPARE(Field(box)->text(), QStringLiteral("wrong"));
    QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
    QVERIFY(box.isVisible());
}

void TestDecryptBox::removeGivesTwo()
{
    DecryptBox box(QStringLiteral("a.pdf"));
    int checks = 0;
    // This receiver only counts and leaves the answer at false, which is why the try below is
    // refused. That try accounts for the single check expected at the end.
    connect(&box, &DecryptBox::SignalCheckPsw, &box, [&](bool&) { ++checks; });
    box.show();
    QVERIFY(!box.ConfirmForTest(QStringLiteral("wrong")));
    PageButton(box, 0, "button_link_underline")->click();
    PageButton(box, 1, "button_ok")->click();
    QCOMPARE(box.result(), 2);
    QVERIFY(!box.isVisible());
    // Removing by copy never asks for a password.
    QCOMPARE(checks, 1);
}

void TestDecryptBox::closingGivesZero_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape on the password page") << 0 << true;
    QTest::newRow("escape on the remove page") << 1 << true;
    QTest::newRow("close button on the password page") << 0 << false;
    QTest::newRow("close button on the remove page") << 1 << false;
}

void TestDecryptBox::closingGivesZero()
{
    QFETCH(int, page);
    QFETCH(bool, escape);
    DecryptBox box(QStringLiteral("a.pdf"));
    // open() shows the dialog modally and returns at once, where exec() would block before the
    // test could send its input.
    box.open();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    if (page == 1)
        PageButton(box, 0, "button_link_underline")->click();
    // Page 0's field is filled even when page 1 is showing: text left in it must not change the
    // result of closing.
    Field(box)->setText(QStringLiteral("typed"));
    if (escape)
        QTest::keyClick(&box, Qt::Key_Escape);
    else
        static_cast<QPushButton*>(box.titleBar()->GetButton(QStringLiteral("close_button")))->click();
    // The result is 0 before closing too, so it is the vanished window that proves the key or
    // button worked.
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(box.result(), 0);
}

// With nothing connected, nobody sets the answer to true, so each try must fail and show the
// message. The dialog is never shown here, so the check does not depend on a visible window.
void TestDecryptBox::withoutReceiverEveryTryIsRefused()
{
    DecryptBox box(QStringLiteral("a.pdf"));
    QVERIFY(!box.ConfirmForTest(QStringLiteral("anything")));
    QVERIFY(!box.ConfirmForTest(QString()));
    QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
}

KVTEST_MAIN(TestDecryptBox)
#include "dialog_decrypt.moc"
