/*
 * Checks the tab bar's drop-down list at three levels: the row model alone, the popup widget with
 * its view on that model, and a tab bar that hands the popup out through TabList. Tab changes
 * travel from the bar to the rows, and clicks in the view travel back as the bar's select or close
 * signals. Signal spies are created after the rows or tabs are added, so their counts cover just
 * the step under test. The tests that click show the popup first and wait until it is exposed.
 */
#include "kvtest.h"

#include <QSignalSpy>

#include <ctabbar.h>
#include <ctablistdelegate.h>
#include <ctablistmodel.h>
#include <ctablistview.h>
#include <ctablistwidget.h>

namespace {

// Reads column 0 from top to bottom through TitleRole, because the model answers nothing for
// DisplayRole. An empty model gives an empty list.
QStringList Titles(QAbstractItemModel* model)
{
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles.append(model->index(row, 0).data(CTabListModel::TitleRole).toString());
    return titles;
}

} // namespace

// Qt Test runs a slot that has a _data partner once per row of that table. Every test builds its
// own popup, model or bar, so none depends on what an earlier one left behind.
class ShellTabList : public QObject
{
    Q_OBJECT

private slots:
    void popupHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        // The expected heights fit 10 plus 32 a row, up to eight rows: 3 rows give 10 + 96 = 106,
        // while 12 rows stop at 10 + 256 = 266 and the rest is reached by scrolling.
        QTest::newRow("empty") << 0 << 10;
        QTest::newRow("three rows") << 3 << 106;
        QTest::newRow("twelve rows scroll") << 12 << 266;
    }

    void popupHeight()
    {
        QFETCH(int, rows);
        QFETCH(int, height);
        CTabListWidget popup;
        for (int i = 0; i < rows; ++i)
            popup.AddRow(QStringLiteral("Row %1").arg(i));
        // In the empty case row 0 does not exist, and the call must still leave the height at 10.
        popup.SetCurrentRow(0);
        QCOMPARE(popup.View()->height(), height);
    }

    void setCurrentRowMarksWithoutSignal()
    {
        CTabListWidget popup;
        for (int i = 0; i < 4; ++i)
            popup.AddRow(QStringLiteral("Row %1").arg(i));
        QSignalSpy current(&popup, &CTabListWidget::SignalCurrentChanged);
        popup.SetCurrentRow(1);
        // The second call must replace the first mark: one index stays selected, row 2, not rows 1
        // and 2 together.
        popup.SetCurrentRow(2);
        QCOMPARE(current.count(), 0);
        const QModelIndexList selected = popup.View()->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 2);
    }

    void modelRefusesBadRows_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("validParent");
        // The limits assume the three rows the test inserts. An insert may go at 0 to 3, so 4 is
        // the first row refused; a removal may start at 0 to 2, so 3 is refused; moving two rows
        // from row 2 would need a row 3.
        QTest::newRow("insert negative row") << "insert" << -1 << 1 << false;
        QTest::newRow("insert past the end") << "insert" << 4 << 1 << false;
        QTest::newRow("insert no rows") << "insert" << 0 << 0 << false;
        QTest::newRow("insert under a parent") << "insert" << 0 << 1 << true;
        QTest::newRow("remove negative row") << "remove" << -1 << 1 << false;
        QTest::newRow("remove at the end") << "remove" << 3 << 1 << false;
        QTest::newRow("remove no rows") << "remove" << 0 << 0 << false;
        QTest::newRow("remove under a parent") << "remove" << 0 << 1 << true;
        QTest::newRow("move past the end") << "move" << 2 << 2 << false;
    }

    void modelRefusesBadRows()
    {
        QFETCH(QString, operation);
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, validParent);
        CTabListModel model;
        QVERIFY(model.insertRows(0, 3));
        for (int i = 0; i < 3; ++i)
            model.setData(model.index(i), QStringLiteral("t%1").arg(i), CTabListModel::TitleRole);
        // Row 0 serves as a valid parent. The list is flat, so it must refuse children even where
        // row and count are in range.
        const QModelIndex parent = validParent ? model.index(0) : QModelIndex();
        // Starts as true, so the check below passes only if the model call itself returned false.
        bool done = true;
        if (operation == QLatin1String("insert"))
            done = model.insertRows(row, count, parent);
        else if (operation == QLatin1String("remove"))
            done = model.removeRows(row, count, parent);
        else
            done = model.moveRows(QModelIndex(), row, count, QModelIndex(), 0);
        QVERIFY(!done);
        // Comparing the titles catches an operation that reports a refusal after changing some
        // rows.
        QCOMPARE(Titles(&model), (QStringList{"t0", "t1", "t2"}));
    }

    void modelAnswersOnlyTheTitleRole()
    {
        CTabListModel model;
        model.insertRows(0, 1);
        QVERIFY(model.setData(model.index(0), QStringLiteral("a"), CTabListModel::TitleRole));
        QVERIFY(!model.setData(model.index(0), QStringLiteral("b"), Qt::DisplayRole));
        // An invalid QVariant here shows that the refused write of "b" was not kept under its own
        // role; the next check shows that it did not replace the title either.
        QCOMPARE(model.index(0).data(Qt::DisplayRole), QVariant());
        QCOMPARE(model.index(0).data(CTabListModel::TitleRole).toString(), QStringLiteral("a"));
        // The model has one row and one column, so row 1 and column 1 are the first indexes out of
        // range.
        QVERIFY(!model.index(1).isValid());
        QVERIFY(!model.index(0, 1).isValid());
    }

    void moveIsARemoveAndInsert()
    {
        CTabListWidget popup;
        for (const char* title : {"a", "b", "c"})
            popup.AddRow(QLatin1String(title));
        QAbstractItemModel* model = popup.View()->model();
        QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        // The second argument is the row's final place, counted after the removal: taking "a" out
        // leaves b, c, and inserting it at 2 gives b, c, a.
        popup.MoveRow(0, 2);
        QCOMPARE(Titles(model), (QStringList{"b", "c", "a"}));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(removed.count(), 1);
    }

    void renameStoresTheTitle()
    {
        CTabListWidget popup;
        popup.AddRow(QStringLiteral("old"));
        QSignalSpy changed(popup.View()->model(), &QAbstractItemModel::dataChanged);
        popup.SetRowText(0, QStringLiteral("new"));
        // Row 3 does not exist, so the call must neither add a row nor touch row 0.
        popup.SetRowText(3, QStringLiteral("ignored"));
        QCOMPARE(Titles(popup.View()->model()), QStringList{"new"});
        // A rename reaches the stored title without dataChanged, so code that listens to the model
        // alone does not hear of it.
        QCOMPARE(changed.count(), 0);
    }

    void rowsFollowTheTabBar_data()
    {
        QTest::addColumn<bool>("listFirst");
        QTest::newRow("list asked for before the tabs change") << true;
        QTest::newRow("list asked for after") << false;
    }

    void rowsFollowTheTabBar()
    {
        QFETCH(bool, listFirst);
        CTabBar bar;
        bar.resize(1000, 40);
        if (listFirst)
            bar.TabList();
        for (const char* title : {"one", "two", "three"})
            bar.AddTab(QLatin1String(title), false, nullptr, true);
        // Renaming index 1 before removing index 0 tells the rows apart: one, second, three
        // becomes second, three.
        bar.SetTabText(1, QStringLiteral("second"));
        bar.RemoveTab(0);
        // Nothing made (or styled with the window) until someone asks for the list.
        QCOMPARE(bar.findChild<CTabListWidget*>() != nullptr, listFirst);
        QCOMPARE(Titles(bar.TabList()->View()->model()), (QStringList{"second", "three"}));
        // By now the list exists in both cases, so this tab must reach a list that is already
        // filled.
        bar.AddTab(QStringLiteral("four"), false, nullptr, true);
        QCOMPARE(Titles(bar.TabList()->View()->model()), (QStringList{"second", "three", "four"}));
    }

    void choosingARowSelectsTheTab()
    {
        CTabBar bar;
        bar.resize(1000, 40);
        for (const char* title : {"one", "two", "three"})
            bar.AddTab(QLatin1String(title), false, nullptr, true);
        bar.show();
        CTabListWidget* popup = bar.TabList();
        popup->SetCurrentRow(2);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QSignalSpy select(&bar, &CTabBar::SignalSelectChanged);
        CTabListView* view = popup->View();
        const QRect row = view->visualRect(view->model()->index(0, 0));
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center() - QPoint(30, 0));
        QTRY_COMPARE(bar.GetCurrentIndex(), 0);
        QCOMPARE(select.count(), 1);
        QTRY_VERIFY(!popup->isVisible());
    }

    void closeIconAsksToCloseThatTab()
    {
        CTabBar bar;
        bar.resize(1000, 40);
        for (const char* title : {"one", "two", "three"})
            bar.AddTab(QLatin1String(title), false, nullptr, true);
        bar.show();
        CTabListWidget* popup = bar.TabList();
        popup->SetCurrentRow(2);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QSignalSpy close(&bar, &CTabBar::SignalCloseTab);
        QSignalSpy select(&bar, &CTabBar::SignalSelectChanged);
        CTabListView* view = popup->View();
        const QRect row = view->visualRect(view->model()->index(1, 0));
        const QPoint icon = CTabListDelegate::CloseIconRect(row).center();
        QTest::mouseMove(view->viewport(), icon);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, icon);
        QTRY_COMPARE(close.count(), 1);
        // The signal's first argument is the tab's index, here the clicked row 1 and not the
        // current row 2.
        QCOMPARE(close.first().first().toInt(), 1);
        QCOMPARE(select.count(), 0);
        // The bar only asks for the close: its three tabs stay until someone handles the signal.
        QCOMPARE(bar.GetCount(), 3);
    }

    void closingThePopupOnlyHidesIt()
    {
        CTabBar bar;
        CTabListWidget* popup = bar.TabList();
        popup->show();
        // QWidget::close returns false when the close event is ignored, yet the popup must be
        // hidden afterwards and TabList must still return the same object.
        QVERIFY(!popup->close());
        QVERIFY(!popup->isVisible());
        QCOMPARE(bar.TabList(), popup);
    }
};

KVTEST_MAIN(ShellTabList)

#include "shell_tablist.moc"
