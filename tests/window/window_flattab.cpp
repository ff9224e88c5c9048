// Flat tab strip: the bar under the checked tab (at once for the owner's choice, sliding for a click),
// which calls signal, and indices outside the strip.
#include "kvtest.h"

#include "cflattabwidget.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The position in this list is the tab's index: View is 0, Protect is 5, and 6 is the first index
// outside the strip.
const QStringList kTabs{"View", "Edit", "Convert", "Annotate", "Page", "Protect"};

// Sorting by x makes the list position equal the tab index, which holds only once the layout has
// placed the buttons. Buttons nested deeper than direct children are left out.
QList<QPushButton*> Tabs(CFlatTabWidget& strip)
{
    QList<QPushButton*> tabs = strip.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(tabs.begin(), tabs.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return tabs;
}

QLabel* Bar(CFlatTabWidget& strip)
{
    return strip.findChild<QLabel*>(QStringLiteral("label_tab"));
}

// Where the bar belongs under a tab: centred, its 3 px standing in the last 4 px of the tab's height.
QRect PlaceUnder(const QWidget* tab)
{
    // A tab at x 100, y 4, 60 wide and 32 high has its centre at x 129, so the bar starts at x 119
    // and y 32. It fills rows 32 to 34, and the tab's last row, 35, stays free below it.
    const QRect g = tab->geometry();
    return QRect(g.center().x() - 10, g.y() + g.height() - 4, 20, 3);
}

// A shown strip with the six tabs, 800 by 40. Each test builds its own, so no checked tab or bar
// position carries over.
struct Strip
{
    CFlatTabWidget widget;
    Strip()
    {
        for (const QString& text : kTabs)
            widget.AddTab(text);
        widget.resize(800, 40);
        widget.show();
        // The tests read tab positions, which mean something only after the shown strip has been
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
};

} // namespace

class WindowFlatTab : public QObject
{
    Q_OBJECT

private slots:
    void tabsAreAddedUnchecked()
    {
        Strip strip;
        const QList<QPushButton*> tabs = Tabs(strip.widget);
        QCOMPARE(tabs.size(), kTabs.size());
        for (int i = 0; i < tabs.size(); ++i) {
            QCOMPARE(tabs[i]->text(), kTabs[i]);
            QVERIFY(tabs[i]->isCheckable());
            QVERIFY(!tabs[i]->isChecked());
            QCOMPARE(tabs[i]->height(), 32);
        }
        // -1 stands for no checked tab. Until one is chosen the bar rests at the strip's origin,
        // already at its full size.
        QCOMPARE(strip.widget.GetCurrentIndex(), -1);
        QCOMPARE(Bar(strip.widget)->geometry(), QRect(0, 0, 20, 3));
        // Together in the middle of the strip, 20 px apart.
        QCOMPARE(tabs[1]->x() - tabs[0]->geometry().right() - 1, 20);
        const int left = tabs.first()->x();
        // right() is the last pixel inside the tab, hence the extra 1: in a strip 800 wide, a tab
        // ending at pixel 699 leaves 100. The margins may differ by 1 px, as an odd remainder
        // cannot be halved.
        const int right = strip.widget.width() - 1 - tabs.last()->geometry().right();
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
    }

    void setCurrentIndexJumpsWithoutSignal()
    {
        Strip strip;
        QSignalSpy selected(&strip.widget, &CFlatTabWidget::SignalSelectChanged);
        strip.widget.SetCurrentIndex(3);
        QCOMPARE(strip.widget.GetCurrentIndex(), 3);
        QVERIFY(Tabs(strip.widget)[3]->isChecked());
        // At once: no slide to wait for.
        QCOMPARE(Bar(strip.widget)->geometry(), PlaceUnder(Tabs(strip.widget)[3]));
        // Repeats the height check in plain numbers, apart from PlaceUnder: a 32 px tab less 4
        // gives 28.
        QCOMPARE(Bar(strip.widget)->geometry().top(), Tabs(strip.widget)[3]->y() + 28);
        QCOMPARE(selected.count(), 0);
    }

    void clickSlidesAndSignals()
    {
        Strip strip;
        // Gives the slide a known start, the place under tab 0, which is compared with the
        // animation's start value below.
        strip.widget.SetCurrentIndex(0);
        QSignalSpy selected(&strip.widget, &CFlatTabWidget::SignalSelectChanged);
        auto* slide = strip.widget.findChild<QPropertyAnimation*>();
        QVERIFY(slide);
        QPushButton* page = Tabs(strip.widget)[4];
        QTest::mouseClick(page, Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 4);
        QCOMPARE(strip.widget.GetCurrentIndex(), 4);
        // The signal and the new index do not wait for the bar: both are already in force while it
        // is still on its way.
        QCOMPARE(slide->state(), QAbstractAnimation::Running);
        QCOMPARE(slide->startValue().toRect(), PlaceUnder(Tabs(strip.widget)[0]));
        QTRY_COMPARE(Bar(strip.widget)->geometry(), PlaceUnder(page));

        // The checked tab clicked again reports itself again.
        QTest::mouseClick(page, Qt::LeftButton);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().first().toInt(), 4);
        QCOMPARE(strip.widget.GetCurrentIndex(), 4);
        QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
        QCOMPARE(Bar(strip.widget)->geometry(), PlaceUnder(page));
    }

    // With six tabs the valid indices are 0 to 5. Although -1 is what the strip reports when
    // nothing is checked, passing it in must not clear the choice.
    void indicesOutsideChangeNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("past the last") << 6;
        QTest::newRow("far past") << 100;
    }

    void indicesOutsideChangeNothing()
    {
        QFETCH(int, index);
        Strip strip;
        strip.widget.SetCurrentIndex(2);
        const QRect bar = Bar(strip.widget)->geometry();
        strip.widget.SetCurrentIndex(index);
        strip.widget.SetTabText(index, QStringLiteral("Other"));
        QCOMPARE(strip.widget.GetCurrentIndex(), 2);
        QCOMPARE(Bar(strip.widget)->geometry(), bar);
        // Every text is compared, so an index pulled back into range, such as 6 renaming tab 5,
        // would show up here.
        for (int i = 0; i < kTabs.size(); ++i)
            QCOMPARE(Tabs(strip.widget)[i]->text(), kTabs[i]);
    }

    void barStaysCentredAfterResizeAndNewTexts()
    {
        Strip strip;
        // The last tab is used because it shifts when any text before it grows.
        strip.widget.SetCurrentIndex(5);
        strip.widget.resize(1200, 40);
        // Polled, with no call to SlotUpdateLayout: after a resize the strip has to move the bar
        // by itself.
        QTRY_COMPARE(Bar(strip.widget)->geometry(), PlaceUnder(Tabs(strip.widget)[5]));
        const int before = Tabs(strip.widget)[5]->x();

        // Longer texts move the last tab once the layout has settled; the late update follows it.
        strip.widget.SetTabText(0, QStringLiteral("A much longer first tab text"));
        strip.widget.SetTabText(5, QStringLiteral("Protect the document"));
        QTRY_VERIFY(Tabs(strip.widget)[5]->x() != before);
        // Called only after the tab has moved, since the bar is placed from the tab's geometry at
        // that moment. The comparison that follows does not poll, so the bar must jump, not slide.
        strip.widget.SlotUpdateLayout();
        QCOMPARE(Bar(strip.widget)->geometry(), PlaceUnder(Tabs(strip.widget)[5]));
    }
};

// The strip is tested without the OxApplication that the document window tests pass to their main
// macro.
KVTEST_MAIN(WindowFlatTab)
#include "window_flattab.moc"
