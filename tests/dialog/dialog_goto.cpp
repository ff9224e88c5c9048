// Go-to-page dialog: the number the caller reads after Return, clamped by the page editor, and the
// keys that must not close it.
#include "kvtest.h"

#include "common/cpageeditor.h"
#include "gotobox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

class TestGotoBox : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheCurrentPageWithGoFocused();
    void returnGoesToTheClampedPage_data();
    void returnGoesToTheClampedPage();
    void escapeKeepsTheBoxOpen();
    void cancelRejects();
};

namespace {

// Finds the page field by its object name. The result is null when no such child exists, and
// callers use it unchecked.
QLineEdit* PageField(GotoBox& box)
{
    return box.findChild<QLineEdit*>(QStringLiteral("edit_page"));
}

} // namespace

// The box must offer the given page unchanged and put the focus on the Go button rather than the
// page field, so the test waits for activation before it reads the focus.
void TestGotoBox::opensOnTheCurrentPageWithGoFocused()
{
    GotoBox box;
    box.SetPageInfo(7, 12);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(PageField(box)->text(), QStringLiteral("7"));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("label_gray"))->text(), QStringLiteral("  /  12"));
    QCOMPARE(box.GetPageNumber(), 7);
    QCOMPARE(box.focusWidget(), box.findChild<QPushButton*>(QStringLiteral("button_ok")));
    QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("button_ok"))->text(), QStringLiteral("Go"));
}

// All rows run against a document of 12 pages: 999 is brought down to 12, 0 is raised to 1, and 5
// lies inside the range and stays.
void TestGotoBox::returnGoesToTheClampedPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("past the last page") << "999" << 12;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("a page of the document") << "5" << 5;
}

void TestGotoBox::returnGoesToTheClampedPage()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    GotoBox box;
    box.SetPageInfo(3, 12);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QLineEdit* field = PageField(box);
    field->setFocus();
    // Selecting the old text makes the typed digits replace it. With the cursor behind the "3",
    // typing 5 would give 35, which clamps to 12 instead of 5.
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    // Polls instead of checking once, so the box may also close a little after the key press.
    QTRY_VERIFY(box.isHidden());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QCOMPARE(box.GetPageNumber(), page);
    // The field must show the clamped number too, not just return it.
    QCOMPARE(field->text(), QString::number(page));
}

void TestGotoBox::escapeKeepsTheBoxOpen()
{
    GotoBox box;
    box.SetPageInfo(1, 4);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QSignalSpy rejected(&box, &QDialog::rejected);
    // QDialog rejects on Escape by default, so this guards behaviour the box has to add itself.
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    QCOMPARE(rejected.count(), 0);
}

void TestGotoBox::cancelRejects()
{
    GotoBox box;
    box.SetPageInfo(2, 4);
    box.show();
    QSignalSpy accepted(&box, &QDialog::accepted);
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("button_cancel")), Qt::LeftButton);
    QVERIFY(box.isHidden());
    QCOMPARE(box.result(), int(QDialog::Rejected));
    // Counting the signal as well as reading the result excludes a box that was accepted first and
    // rejected afterwards.
    QCOMPARE(accepted.count(), 0);
}

KVTEST_MAIN(TestGotoBox)
#include "dialog_goto.moc"
