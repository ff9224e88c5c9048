// Edits with embedded buttons: the clear button, the password eye switch and the action button.
#include "cclearedit.h"
#include "ceditwithbutton.h"
#include "cstyleedit.h"
#include "kvtest.h"

#include <QPushButton>

// Checks three line edits that each carry a button inside their right end. One table-driven test
// compares size, gap and vertical centring of the buttons, and the others click or type and look
// at the text, the echo mode, the focus or the signal. Buttons are looked up by object name, and
// the edit or its host is shown before a button is clicked or measured, because visibility and
// layout depend on it.
class TestEdits : public QObject
{
    Q_OBJECT

private slots:
    void buttonSetUp_data();
    void buttonSetUp();
    void clearButtonFollowsText();
    void clearButtonEmpties();
    void eyeSwitchesEchoMode();
    void focusSkipsButtons();
    void actionButtonClicks();
};

void TestEdits::buttonSetUp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("rightGap");

    QTest::newRow("clear") << "clear"
                           << "button_clear" << 20 << false << 6;
    QTest::newRow("eye") << "eye"
                         << "edit_switch" << 16 << true << 12;
    QTest::newRow("action") << "action"
                            << "edit_button" << 24 << true << 2;
}

void TestEdits::buttonSetUp()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, checkable);
    QFETCH(int, rightGap);

    QLineEdit* edit = nullptr;
    if (kind == QLatin1String("clear"))
        edit = new CClearEdit;
    else if (kind == QLatin1String("eye"))
        edit = new CStyleEdit;
    else
        edit = new CEditWithButton;
    QScopedPointer<QLineEdit> owner(edit);
    // The clear button is hidden while the text is empty, so its row needs some text before the
    // geometry is read.
    edit->setText(QStringLiteral("x"));
    edit->resize(240, 36);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    auto* button = edit->findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(size, size));
    QCOMPARE(button->isCheckable(), checkable);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    // QRect::right is left + width - 1, hence the extra - 1: the clear button in an edit of 240
    // has its right at 233, and 240 - 233 - 1 = 6.
    QTRY_COMPARE_WITH_TIMEOUT(edit->width() - button->geometry().right() - 1, rightGap, 500);
    QCOMPARE(button->geometry().center().y(), edit->rect().center().y());
}

void TestEdits::clearButtonFollowsText()
{
    CClearEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    auto* clear = edit.findChild<QPushButton*>(QStringLiteral("button_clear"));
    QVERIFY(!clear->isVisible());
    QTest::keyClick(&edit, Qt::Key_A);
    QVERIFY(clear->isVisible());
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(!clear->isVisible());
    // textEdited is not emitted for setText, so a button tied to that signal would miss this
    // change.
    edit.setText(QStringLiteral("from code"));
    QVERIFY(clear->isVisible());
    edit.setText(QString());
    QVERIFY(!clear->isVisible());
}

void TestEdits::clearButtonEmpties()
{
    CClearEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setText(QStringLiteral("some text"));
    auto* clear = edit.findChild<QPushButton*>(QStringLiteral("button_clear"));
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(edit.text().isEmpty());
    QVERIFY(!clear->isVisible());
}

void TestEdits::eyeSwitchesEchoMode()
{
    CStyleEdit edit;
    auto* eye = edit.findChild<QPushButton*>(QStringLiteral("edit_switch"));
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    // Unchecked means hidden text; both have to agree from the start, since each click flips the
    // two together.
    QVERIFY(!eye->isChecked());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
}

void TestEdits::focusSkipsButtons()
{
    QWidget host;
    auto* first = new CStyleEdit(&host);
    auto* second = new CClearEdit(&host);
    second->move(0, 50);
    // The text makes the clear button visible, so it could take the focus if it accepted Tab.
    second->setText(QStringLiteral("x"));
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    first->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(first->hasFocus(), 500);
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(second->hasFocus(), 500);
    // Tab wraps round from the last widget to the first; a stop at a button would leave first
    // without focus.
    QTest::keyClick(second, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(first->hasFocus(), 500);
}

void TestEdits::actionButtonClicks()
{
    CEditWithButton edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    auto* button = edit.findChild<QPushButton*>(QStringLiteral("edit_button"));
    QSignalSpy spy(&edit, &CEditWithButton::SignalClickedButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    // The button is checkable, so the second click unchecks it, and the signal must come for both
    // directions.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isChecked());
    QCOMPARE(spy.count(), 2);
}

KVTEST_MAIN(TestEdits)
#include "control_edits.moc"
