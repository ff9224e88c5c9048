// The password prompt: it asks its receiver on every confirmation, closes only on acceptance, keeps
// the refusal message in place, and hands back the typed password trimmed.
#include "dialog/pswbox.h"
#include "kvtest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

QLineEdit* Field(PswBox& box)
{
    return box.findChild<QLineEdit*>(QStringLiteral("line_edit"));
}

QString ErrorText(PswBox& box)
{
    return box.findChild<QLabel*>(QStringLiteral("label_err"))->text();
}

QPushButton* Button(PswBox& box, const char* name)
{
    return box.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestPswBox : public QObject
{
    Q_OBJECT

private slots:
    void passwordIsTrimmed_data();
    void passwordIsTrimmed();
    void refusalsKeepTheBoxOpenUntilAccepted();
    void returnInTheFieldConfirms();
    void nextTryIsTypedOverTheWrongOne();
    void cancelAfterRefusalGivesZero();
    void withoutReceiverEveryTryIsRefused();
    void eyeSwitchShowsTheText();
    void titleAndText();
};

void TestPswBox::passwordIsTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("plain") << "secret"
                           << "secret";
    QTest::newRow("outer blanks") << "  sec ret \t"
                                  << "sec ret";
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("non-ascii") << QString::fromUtf8(" pässwört ") << QString::fromUtf8("pässwört");
}

void TestPswBox::passwordIsTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(QString, trimmed);
    PswBox box;
    Field(box)->setText(typed);
    QCOMPARE(box.getPassword(), trimmed);
    QCOMPARE(box.getRawPassword(), typed);
}

void TestPswBox::refusalsKeepTheBoxOpenUntilAccepted()
{
    PswBox box;
    QStringList tried;
    connect(&box, &PswBox::SignalCheckPsw, &box, [&](bool& ok) {
        QVERIFY(!ok);
        tried << box.getPassword();
        ok = box.getPassword() == QLatin1String("right");
    });
    box.show();
    for (const char* wrong : {"one", "two", "three"}) {
        Field(box)->setText(QLatin1String(wrong));
        Button(box, "button_ok")->click();
        QVERIFY(box.isVisible());
        QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
        // The field keeps what was typed for the next try.
        QCOMPARE(Field(box)->text(), QLatin1String(wrong));
    }
    Field(box)->setText(QStringLiteral("right"));
    Button(box, "button_ok")->click();
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QVERIFY(ErrorText(box).isEmpty());
    QCOMPARE(tried, (QStringList{"one", "two", "three", "right"}));
    QCOMPARE(box.getPassword(), QStringLiteral("right"));
}

void TestPswBox::returnInTheFieldConfirms()
{
    PswBox box;
    int checks = 0;
    connect(&box, &PswBox::SignalCheckPsw, &box, [&](bool&) { ++checks; });
    box.show();
    Field(box)->setText(QStringLiteral("wrong"));
    QTest::keyClick(Field(box), Qt::Key_Return);
    QTRY_COMPARE(checks, 1);
    QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
    QVERIFY(box.isVisible());
}

// A receiver that disables the box while it tries the password (as the open does) must not leave
// the keys going nowhere: after a refusal the field has the focus with the wrong text selected, and
// the right password is simply typed over it.
void TestPswBox::nextTryIsTypedOverTheWrongOne()
{
    PswBox box;
    QStringList tried;
    connect(&box, &PswBox::SignalCheckPsw, &box, [&](bool& ok) {
        box.setEnabled(false);
        tried << box.getPassword();
        box.setEnabled(true);
        ok = box.getPassword() == QLatin1String("right");
    });
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    Field(box)->setFocus();
    QTRY_VERIFY(Field(box)->hasFocus());
    // Keys go where a user's would: to the widget that has the focus.
    const auto type = [&box](const QString& text) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Return);
    };
    type(QStringLiteral("wrong"));
    QTRY_COMPARE(tried.size(), 1);
    QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
    QVERIFY(Field(box)->hasFocus());
    QCOMPARE(Field(box)->selectedText(), QStringLiteral("wrong"));
    type(QStringLiteral("right"));
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(tried, (QStringList{"wrong", "right"}));
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestPswBox::cancelAfterRefusalGivesZero()
{
    PswBox box;
    box.show();
    Button(box, "button_ok")->click();
    QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
    Button(box, "button_cancel")->click();
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), 0);
}

void TestPswBox::withoutReceiverEveryTryIsRefused()
{
    PswBox box;
    QVERIFY(!box.ConfirmForTest(QStringLiteral("anything")));
    QVERIFY(!box.ConfirmForTest(QString()));
    QCOMPARE(ErrorText(box), QStringLiteral("Incorrect password"));
}

void TestPswBox::eyeSwitchShowsTheText()
{
    PswBox box;
    box.show();
    QLineEdit* field = Field(box);
    field->setText(QStringLiteral(" hidden "));
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    auto* eye = field->findChild<QPushButton*>(QStringLiteral("edit_switch"));
    QVERIFY(eye);
    eye->click();
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    QCOMPARE(box.getPassword(), QStringLiteral("hidden"));
    eye->click();
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QCOMPARE(box.getPassword(), QStringLiteral("hidden"));
}

void TestPswBox::titleAndText()
{
    PswBox box;
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("box_text"))->text(),
             QStringLiteral("Please enter the password to open"));
    box.SetBoxTitle(QStringLiteral("Permission password"));
    box.SetBoxText(QStringLiteral("\"a.pdf\""));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("box_text"))->text(),
             QStringLiteral("Permission password"));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("label_tip"))->text(), QStringLiteral("\"a.pdf\""));
}

KVTEST_MAIN(TestPswBox)
#include "window_pswbox.moc"
