/*
 * Drives a CTabBar on its own, outside the program's windows, and checks its layout, selection,
 * dragging, close button and drop handling. MakeBar builds a filled bar, Move feeds it mouse moves
 * with chosen buttons held, and signal spies record what the bar reports. The drop tests build
 * their payload with TabDragData and decide through g_knownPages which page addresses count as
 * known; init installs that lookup before each test. In the 1000 px bars of the mouse tests, tabs
 * are 200 wide and start at 8, 216 and 424.
 */
#include "kvtest.h"

#include <QDataStream>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

#include <ctabbar.h>
#include <ctablistview.h>
#include <ctablistwidget.h>

#include <cstring>

namespace {

// Shared by the page check and the drop tests. The pages are locals of those tests, so a test that
// adds one empties the list at its end; a leftover address could otherwise match a later widget
// placed in the same memory.
QList<QWidget*> g_knownPages;

// Compares the address with the list and never follows it, so it can be asked about an address
// where no widget lives.
bool IsKnownPage(QWidget* page)
{
    return g_knownPages.contains(page);
}

// Builds the payload of a dragged tab; the caller owns the result. Leaving out just the marker
// keeps the other formats intact, so a refusal can be traced to the missing marker.
QMimeData* TabDragData(bool marker, const QString& text, bool dirty, QWidget* page)
{
    auto* data = new QMimeData;
    if (marker)
        data->setData(QLatin1String(CTabBar::kTabDragFormat), QByteArray("ostrel"));
    // QDataStream writes a bool as one byte, 1 or 0. It writes straight into the array, so flag is
    // complete when setData reads it, although the stream is still open.
    QByteArray flag;
    QDataStream stream(&flag, QIODevice::WriteOnly);
    stream << dirty;
    data->setData(QLatin1String(CTabBar::kDirtyFormat), flag);
    data->setData(QStringLiteral("text/plain"), text.toUtf8());
    // The bytes are those of the pointer itself, not of the widget: &page is the address of the
    // parameter, and sizeof(QWidget*) bytes are read there, 8 on a 64-bit system. Such a payload
    // has a meaning only inside this process.
    data->setData(QLatin1String(CTabBar::kPointerFormat),
                  QByteArray(reinterpret_cast<const char*>(&page), sizeof(QWidget*)));
    return data;
}

// A bar of the given width with n tabs, the last one selected.
std::unique_ptr<CTabBar> MakeBar(int width, int n)
{
    auto bar = std::make_unique<CTabBar>();
    bar->resize(width, 40);
    // A null page is enough for tests that look at indices, titles and geometry. The reorder test
    // adds its own pages to tell the tabs apart.
    for (int i = 0; i < n; ++i)
        bar->AddTab(QStringLiteral("Tab %1").arg(i), false, nullptr, true);
    return bar;
}

// QTest::mouseMove has no parameter for held buttons, so the event is built by hand. A move is
// caused by no button, hence Qt::NoButton, while the buttons held during it go in buttons.
// sendEvent returns after delivery, so results can be checked at once.
void Move(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class ShellTabBar : public QObject
{
    Q_OBJECT

private slots:
    void init() { CTabBar::SetPageCheck(IsKnownPage); }

    // Each left edge is the one before plus the tab width plus a gap of 8: 8 + 200 + 8 = 216 and 8
    // + 145 + 8 = 161. Tabs stay 40 wide even when they no longer fit: in the 50 px bar the second
    // one starts at 56, past the right edge.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("1000 px, 3 tabs") << 1000 << 3 << 200 << QList<int>{8, 216, 424};
        QTest::newRow("width between the limits") << 500 << 3 << 145 << QList<int>{8, 161, 314};
        QTest::newRow("300 px, 10 tabs raised to 40") << 300 << 10 << 40 << QList<int>{8, 56, 104};
        QTest::newRow("narrower than the gaps") << 50 << 4 << 40 << QList<int>{8, 56};
    }

    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, tabWidth);
        QFETCH(QList<int>, lefts);
        auto bar = MakeBar(width, count);
        for (int i = 0; i < lefts.size(); ++i) {
            const QRect rect = bar->GetTabRect(i);
            QCOMPARE(rect.left(), lefts.at(i));
            QCOMPARE(rect.width(), tabWidth);
            // 6 + 34 = 40, so a tab reaches down to the bottom edge of the bar.
            QCOMPARE(rect.top(), 6);
            QCOMPARE(rect.height(), 34);
        }
    }

    void widthSignalFollowsTheLastTab()
    {
        CTabBar bar;
        bar.resize(1000, 40);
        QSignalSpy width(&bar, &CTabBar::SignalItemWidthChanged);
        bar.resize(1001, 40); // an empty bar lays nothing out
        QCOMPARE(width.count(), 0);
        bar.AddTab(QStringLiteral("a"), false, nullptr, true);
        bar.AddTab(QStringLiteral("b"), false, nullptr, true);
        // The signal carries the right edge of the last tab as x, with y at 0. QRect::right() is
        // left + width - 1, so a tab at 216 that is 200 wide gives 415.
        QCOMPARE(width.last().first().toPoint(), QPoint(bar.GetTabRect(1).right(), 0));
    }

    // The column emitted lists the indices SignalSelectChanged must carry, in order. The signal is
    // also due when the same tab stays selected under a new index: with tab 2 of 3 selected,
    // removing tab 0 reports 1. Removing the selected first tab reports 0 again, because another
    // tab now has that index.
    void removeTabMovesTheSelection_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QList<int>>("emitted");
        QTest::newRow("selected middle: left neighbour") << 3 << 1 << 1 << 0 << QList<int>{0};
        QTest::newRow("selected first: new first") << 3 << 0 << 0 << 0 << QList<int>{0};
        QTest::newRow("selected last") << 3 << 2 << 2 << 1 << QList<int>{1};
        QTest::newRow("left of the selected: index drops") << 3 << 2 << 0 << 1 << QList<int>{1};
        QTest::newRow("right of the selected: nothing") << 3 << 0 << 2 << 0 << QList<int>{};
        QTest::newRow("only tab: no selection, no signal") << 1 << 0 << 0 << -1 << QList<int>{};
        QTest::newRow("invalid index") << 2 << 1 << 5 << 1 << QList<int>{};
        QTest::newRow("negative index") << 2 << 1 << -1 << 1 << QList<int>{};
    }

    void removeTabMovesTheSelection()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, removed);
        QFETCH(int, expected);
        QFETCH(QList<int>, emitted);
        auto bar = MakeBar(1000, count);
        bar->SetCurrentIndex(selected);
        // The spies start after the setup, so the signals from filling the bar and from
        // SetCurrentIndex are not counted.
        QSignalSpy select(bar.get(), &CTabBar::SignalSelectChanged);
        QSignalSpy counted(bar.get(), &CTabBar::SignalItemCountChanged);
        bar->RemoveTab(removed);
        QCOMPARE(bar->GetCurrentIndex(), expected);
        QList<int> seen;
        for (const QList<QVariant>& args : select)
            seen.append(args.first().toInt());
        QCOMPARE(seen, emitted);
        const bool valid = removed >= 0 && removed < count;
        QCOMPARE(counted.count(), valid ? 1 : 0);
        // The tab list keeps one row per tab and has to shrink together with the bar; an invalid
        // index leaves both as they were.
        QCOMPARE(bar->TabList()->View()->model()->rowCount(), valid ? count - 1 : count);
    }

    void setCurrentIndexIgnoresNoChange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("same") << 1;
        QTest::newRow("minus one") << -1;
        QTest::newRow("past the end") << 3;
    }

    // MakeBar leaves tab 2 selected, so index 1 is set first and the spy is created after that
    // change. Of the three rows, 3 is the first index past the end, since the tabs are 0 to 2.
    void setCurrentIndexIgnoresNoChange()
    {
        QFETCH(int, index);
        auto bar = MakeBar(1000, 3);
        bar->SetCurrentIndex(1);
        QSignalSpy select(bar.get(), &CTabBar::SignalSelectChanged);
        bar->SetCurrentIndex(index);
        QCOMPARE(select.count(), 0);
        QCOMPARE(bar->GetCurrentIndex(), 1);
    }

    void titlesAndDirtyMarks()
    {
        auto bar = MakeBar(1000, 2);
        // Tab 1 is also the current tab, because MakeBar selects the last one it adds; the
        // IsCurrentDirty check below depends on that.
        bar->SetTabDirty(1, true);
        QCOMPARE(bar->GetTabTitle(1), QStringLiteral("Tab 1[*]"));
        QCOMPARE(bar->GetTabTitle(0), QStringLiteral("Tab 0"));
        QVERIFY(bar->IsCurrentDirty());
        QCOMPARE(bar->GetDirtyCount(), 1);
        // An index past the end gives an empty title and an item without a page.
        QCOMPARE(bar->GetTabTitle(7), QString());
        QCOMPARE(bar->GetTabItem(7).widget, nullptr);
        // Clearing the selection removes no tab. Tab 1 keeps its mark, but with no current tab
        // there is nothing for IsCurrentDirty to report.
        bar->ClearCurrent();
        QCOMPARE(bar->GetCurrentIndex(), -1);
        QVERIFY(!bar->IsCurrentDirty());
    }

    void pressOutsideTabsChangesNothing()
    {
        auto bar = MakeBar(1000, 2);
        bar->SetCurrentIndex(0);
        QSignalSpy select(bar.get(), &CTabBar::SignalSelectChanged);
        // Two tabs end at x = 415, so 900 hits the empty part of the bar, while 300 below lies in
        // tab 1, which covers 216 to 415.
        QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(900, 20));
        QCOMPARE(select.count(), 0);
        QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        QCOMPARE(bar->GetCurrentIndex(), 1);
        QCOMPARE(select.count(), 1);
    }

    void dragInsideTheBarReorders()
    {
        QWidget host;
        auto* bar = new CTabBar(&host);
        bar->resize(1000, 40);
        // The bar refers to these pages by pointer. They are declared after host, so they are
        // destroyed before it and before the bar that host owns.
        QWidget pages[3];
        for (int i = 0; i < 3; ++i)
            bar->AddTab(QStringLiteral("T%1").arg(i), false, &pages[i], false);
        host.show();
        QSignalSpy select(bar, &CTabBar::SignalSelectChanged);
        QSignalSpy out(bar, &CTabBar::SignalItemDragOut);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
        QCOMPARE(bar->GetCurrentIndex(), 0);
        // Drops whatever the press itself reported, so that the later count covers the drag alone.
        select.clear();
        // Small steps carry the tab from 50 to 520, past both neighbours, as a real drag would.
        // The order of the pages changes from 0, 1, 2 to 1, 2, 0.
        for (int x = 60; x <= 520; x += 20)
            Move(bar, QPoint(x, 20), Qt::LeftButton);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(520, 20));
        QCOMPARE(out.count(), 0);
        // The current index goes from 0 to 2 without a selection signal, because the same page
        // stays selected and just its position changed.
        QCOMPARE(select.count(), 0);
        QCOMPARE(bar->GetTabItem(2).widget, &pages[0]);
        QCOMPARE(bar->GetTabItem(0).widget, &pages[1]);
        QCOMPARE(bar->GetCurrentIndex(), 2);
        QCOMPARE(bar->GetTabRect(2).left(), 424);
        // The rows of the tab list must follow the new order too, so the title of the dragged tab
        // is expected in row 2.
        QAbstractItemModel* rows = bar->TabList()->View()->model();
        QCOMPARE(rows->index(2, 0).data(Qt::UserRole + 1).toString(), QStringLiteral("T0"));
    }

    // No release is sent, and both checks ask for index 2, so the dragged tab is expected to keep
    // its index while the button is down. It was grabbed 76 px from its left edge (500 - 424). At
    // x = 980 it would reach from 904 to 1104, and at x = 20 it would start at -56; the bar holds
    // it at 991 and at 8 instead.
    void draggedTabStaysInsideTheBar()
    {
        auto bar = MakeBar(1000, 3);
        bar->show();
        QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 20));
        for (int x = 520; x <= 998; x += 20)
            Move(bar.get(), QPoint(x, 20), Qt::LeftButton);
        QCOMPARE(bar->GetTabRect(2).right() + 1, 999 - 8);
        for (int x = 980; x >= 1; x -= 30)
            Move(bar.get(), QPoint(x, 20), Qt::LeftButton);
        QCOMPARE(bar->GetTabRect(2).left(), 8);
    }

    // The bar is 40 high, so the move to y = 80 is the first one outside. The signal carries the
    // tab index and the last position inside the bar, (290, 30). Further moves outside, or back in
    // with the button still held, must not report it again.
    void dragOutIsReportedOnce()
    {
        auto bar = MakeBar(1000, 3);
        bar->show();
        QSignalSpy out(bar.get(), &CTabBar::SignalItemDragOut);
        QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 20));
        Move(bar.get(), QPoint(270, 20), Qt::LeftButton);
        Move(bar.get(), QPoint(290, 30), Qt::LeftButton);
        Move(bar.get(), QPoint(290, 80), Qt::LeftButton);
        Move(bar.get(), QPoint(290, 120), Qt::LeftButton);
        Move(bar.get(), QPoint(300, 20), Qt::LeftButton);
        QCOMPARE(out.count(), 1);
        QCOMPARE(out.first().at(0).toInt(), 1);
        QCOMPARE(out.first().at(1).toPoint(), QPoint(290, 30));
    }

    void closeButtonFollowsTheHoveredTab()
    {
        auto bar = MakeBar(1000, 3);
        bar->show();
        auto* close = bar->findChild<QPushButton*>(QStringLiteral("tab_close"));
        QVERIFY(close);
        // The bar has to be shown for isVisible() to be true of its child. Tab 1 ends at 415, so
        // the button belongs at (395, 12); x = 950 is past the last tab and hides it.
        Move(bar.get(), QPoint(300, 20), Qt::NoButton);
        QCOMPARE(bar->GetHoverIndex(), 1);
        QVERIFY(close->isVisible());
        QCOMPARE(close->pos(), QPoint(bar->GetTabRect(1).right() - 20, 12));
        QSignalSpy closeTab(bar.get(), &CTabBar::SignalCloseTab);
        close->click();
        QCOMPARE(closeTab.count(), 1);
        QCOMPARE(closeTab.first().first().toInt(), 1);
        QCOMPARE(bar->GetCount(), 3); // the window decides whether the tab goes
        Move(bar.get(), QPoint(950, 20), Qt::NoButton);
        QVERIFY(!close->isVisible());
    }

    void dropIsRefused_data()
    {
        QTest::addColumn<bool>("marker");
        QTest::addColumn<bool>("knownPage");
        QTest::newRow("no tab marker") << false << true;
        QTest::newRow("forged page address") << true << false;
    }

    void dropIsRefused()
    {
        QFETCH(bool, marker);
        QFETCH(bool, knownPage);
        CTabBar bar;
        QWidget page;
        if (knownPage)
            g_knownPages.append(&page);
        // A forged address is compared, never followed.
        QWidget* target = knownPage ? &page : reinterpret_cast<QWidget*>(quintptr(0xdeadbeef0));
        std::unique_ptr<QMimeData> data(TabDragData(marker, QStringLiteral("x"), false, target));
        QSignalSpy in(&bar, &CTabBar::SignalItemDragIn);
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &enter);
        // Entering depends on the marker alone. The address is not judged until the drop, so a
        // marked payload with an unknown page is accepted here and still brings no tab in.
        QCOMPARE(enter.isAccepted(), marker);
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &drop);
        QCOMPARE(in.count(), 0);
        g_knownPages.clear();
    }

    void dropFromAnotherProgramIsRefused()
    {
        // A synthetic drop has no source in this process, like a drag of another program.
        CTabBar bar;
        QWidget page;
        g_knownPages.append(&page);
        std::unique_ptr<QMimeData> data(TabDragData(true, QStringLiteral("x"), false, &page));
        QSignalSpy in(&bar, &CTabBar::SignalItemDragIn);
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // The same marked payload with a known page is taken when passed straight to
        // TakeDroppedTab, as the next test shows. The refusal here therefore belongs to the
        // handling of the drop event.
        QApplication::sendEvent(&bar, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(in.count(), 0);
        g_knownPages.clear();
    }

    // Just the row with marker, known page and full address is taken; each other row spoils one of
    // the three. The value 8 is the size of a pointer on a 64-bit system.
    void dropOfAKnownPageIsTaken_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<int>("pointerBytes");
        QTest::addColumn<bool>("taken");
        QTest::newRow("known page") << true << true << 8 << true;
        QTest::newRow("page no longer known") << false << true << 8 << false;
        QTest::newRow("no marker") << true << false << 8 << false;
        QTest::newRow("short address") << true << true << 4 << false;
    }

    void dropOfAKnownPageIsTaken()
    {
        QFETCH(bool, known);
        QFETCH(bool, marker);
        QFETCH(int, pointerBytes);
        QFETCH(bool, taken);
        CTabBar bar;
        QWidget page;
        if (known)
            g_knownPages.append(&page);
        std::unique_ptr<QMimeData> data(TabDragData(marker, QStringLiteral("\u00dcbersicht"), true, &page));
        // setData replaces the earlier value of the same format, so left(4) leaves half an
        // address, while left(8) leaves the address unchanged.
        data->setData(QLatin1String(CTabBar::kPointerFormat),
                      data->data(QLatin1String(CTabBar::kPointerFormat)).left(pointerBytes));
        QSignalSpy in(&bar, &CTabBar::SignalItemDragIn);
        QCOMPARE(bar.TakeDroppedTab(data.get()), taken);
        QCOMPARE(in.count(), taken ? 1 : 0);
        if (taken) {
            QCOMPARE(in.first().at(0).toString(), QStringLiteral("\u00dcbersicht"));
            QCOMPARE(in.first().at(1).toBool(), true);
            QCOMPARE(in.first().at(2).value<QWidget*>(), &page);
        }
        g_knownPages.clear();
    }
};

KVTEST_MAIN(ShellTabBar)

#include "shell_tabbar.moc"
