// Page-number box: what a typed number becomes when editing finishes, the total label and the edit's
// width for the page count, and the owner's calls that never signal.
#include "kvtest.h"

#include "common/cpageeditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Finds the edit by its object name, so renaming that object in the widget makes this null.
// construction() checks the result; the other tests use it unchecked.
QLineEdit* Edit(CPageEditor& editor)
{
    return editor.findChild<QLineEdit*>(QStringLiteral("edit_page"));
}

QLabel* Total(CPageEditor& editor)
{
    return editor.findChild<QLabel*>(QStringLiteral("label_gray"));
}

// Replaces the edit's text the way a user does: select all, type, press Return.
void Type(CPageEditor& editor, const QString& text)
{
    QLineEdit* edit = Edit(editor);
    // Selecting and deleting first matters when text is empty: keyClicks then sends nothing, and
    // Delete alone has to clear the old number.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Return is what finishes the edit. A QLineEdit reports that as finished only when its content
    // is acceptable to the validator, which emptyEditFinishesNothing() depends on.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class WindowPageEditor : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CPageEditor editor;
        QVERIFY(Edit(editor));
        QVERIFY(Total(editor));
        QCOMPARE(editor.GetPageCount(), 100);
        // The count is 100 before anyone calls SetPageCount. Its three digits give the width of 30
        // checked below, the same 10 px a digit as in the table of
        // pageCountSetsLabelAndWidth_data().
        QCOMPARE(Total(editor)->text(), QStringLiteral("  /  100"));
        QCOMPARE(Edit(editor)->text(), QStringLiteral("1"));
        QCOMPARE(editor.GetCurrentPage(), 1);
        QCOMPARE(Edit(editor)->width(), 30);
        QVERIFY(editor.testAttribute(Qt::WA_StyledBackground));
    }

    void typedNumberIsClamped_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::newRow("zero becomes the first page") << 120 << "0" << 1;
        // The minus sign has to be accepted while typing: if it were dropped, the box would hold
        // 7, a valid page, and not end at 1.
        QTest::newRow("negative becomes the first page") << 120 << "-7" << 1;
        QTest::newRow("past the end becomes the last page") << 120 << "250" << 120;
        QTest::newRow("inside stays") << 120 << "37" << 37;
        QTest::newRow("the last page stays") << 120 << "120" << 120;
        // A new editor already shows 1, so this edit changes nothing and still has to signal once.
        QTest::newRow("same page signals again") << 120 << "1" << 1;
    }

    void typedNumberIsClamped()
    {
        QFETCH(int, pageCount);
        QFETCH(QString, typed);
        QFETCH(int, shown);
        CPageEditor editor;
        editor.SetPageCount(pageCount);
        // The spy starts after SetPageCount, so it counts what the typing alone causes.
        QSignalSpy changed(&editor, &CPageEditor::SignalCurrentPageChanged);
        Type(editor, typed);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor.GetCurrentPage(), shown);
        // The clamped number is written back into the box: 250 typed with 120 pages reads 120
        // afterwards, and still gives one signal, not a second for the correction.
        QCOMPARE(Edit(editor)->text(), QString::number(shown));
    }

    void lettersAreNotTyped()
    {
        CPageEditor editor;
        editor.SetPageCount(120);
        QSignalSpy changed(&editor, &CPageEditor::SignalCurrentPageChanged);
        // The keys arrive one at a time, so the letter is refused and the digits around it stay.
        // The result 12 lies within 120 and is not clamped.
        Type(editor, QStringLiteral("1a2"));
        QCOMPARE(Edit(editor)->text(), QStringLiteral("12"));
        QCOMPARE(changed.count(), 1);
    }

    void emptyEditFinishesNothing()
    {
        CPageEditor editor;
        editor.SetPageCount(120);
        QSignalSpy changed(&editor, &CPageEditor::SignalCurrentPageChanged);
        Type(editor, QString());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Edit(editor)->text(), QString());
        // An empty box reads as page 0, which is no page since they count from 1. The owner has to
        // expect it and can put a page back, as the next line does.
        QCOMPARE(editor.GetCurrentPage(), 0);
        editor.SetCurrentPage(4);
        QCOMPARE(editor.GetCurrentPage(), 4);
    }

    void pageCountSetsLabelAndWidth_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        // The width is 10 px for each digit of the count: 5 gives 10, 42 gives 20, 1234 gives 40.
        QTest::newRow("1") << 1 << 10;
        QTest::newRow("5") << 5 << 10;
        QTest::newRow("42") << 42 << 20;
        QTest::newRow("120") << 120 << 30;
        QTest::newRow("1000") << 1000 << 40;
        QTest::newRow("1234") << 1234 << 40;
    }

    void pageCountSetsLabelAndWidth()
    {
        QFETCH(int, count);
        QFETCH(int, width);
        CPageEditor editor;
        // Page 3 is set before the count, so the rows with fewer pages, such as 1, show that a
        // smaller total does not pull the page down.
        editor.SetCurrentPage(3);
        editor.SetPageCount(count);
        QCOMPARE(Total(editor)->text(), QStringLiteral("  /  %1").arg(count));
        // Equal minimum and maximum mean a fixed width that a layout cannot stretch.
        QCOMPARE(Edit(editor)->minimumWidth(), width);
        QCOMPARE(Edit(editor)->maximumWidth(), width);
        // The shown page is the owner's business: a new total leaves it as it was.
        QCOMPARE(editor.GetCurrentPage(), 3);
        // The box is exactly as large as its contents.
        editor.adjustSize();
        QCOMPARE(editor.size(), editor.sizeHint());
    }

    void setCurrentPageNeitherClampsNorSignals()
    {
        CPageEditor editor;
        editor.SetPageCount(10);
        QSignalSpy changed(&editor, &CPageEditor::SignalCurrentPageChanged);
        editor.SetCurrentPage(25);
        editor.SetCurrentPage(0);
        editor.SetCurrentPage(7);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(editor.GetCurrentPage(), 7);
        // Page 25 of 10 reads back as 25: the owner's setter stores what it is given, and the
        // clamping belongs to typed numbers.
        editor.SetCurrentPage(25);
        QCOMPARE(editor.GetCurrentPage(), 25);
    }
};

KVTEST_MAIN(WindowPageEditor)
#include "window_pageeditor.moc"
