/*
 * Checks how a tab leaves its window: into a new window, onto another window's bar, or back onto
 * its own. The tests call SlotTabItemDragOut on a real MainView, and a function set with
 * SetDragRunner stands in for the drag. That function either does nothing, which counts as a drop
 * outside all bars, or passes the drag's data to a bar's TakeDroppedTab. The effects on windows
 * and tabs may come later, so they are awaited with the QTRY macros. The page widget itself
 * travels, and its unsaved mark, full-screen state and reading place must travel with it.
 */
#include "kvtest.h"
#include "pdffixtures.h"
#include "shellfixture.h"

#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

#include <cmainviewmanager.h>
#include <cpdfcore.h>
#include <ctabbar.h>
#include <displaymodule.h>
#include <mainbox.h>
#include <mainview.h>
#include <oxapplication.h>
#include <view/cpdfwidget.h>

Q_DECLARE_METATYPE(QWidget*)

namespace {

CMainViewManager* Manager()
{
    return CMainViewManager::getInstance();
}

// Gives the bytes of the pointer, not of the widget, in the form the pointer format of the drag
// data uses. No widget is touched, so the result can outlive the one it names.
QByteArray AddressBytes(QWidget* page)
{
    return QByteArray(reinterpret_cast<const char*>(&page), sizeof(QWidget*));
}

} // namespace

class ShellTabDrag : public QObject
{
    Q_OBJECT

    MainView* WindowWith(const QStringList& names)
    {
        auto* window = qobject_cast<MainView*>(Manager()->CreateMainView(nullptr));
        window->show();
        for (const QString& name : names) {
            int error = -1;
            window->SlotOpenFile(
                error, {{QStringLiteral("path"), m_dir.filePath(name + QStringLiteral(".pdf"))}}, true);
        }
        return window;
    }

private slots:
    void initTestCase()
    {
        ShellFixture::Prepare();
        for (const char* name : {"a.pdf", "b.pdf"})
            QVERIFY(ShellFixture::WritePdf(m_dir.filePath(QLatin1String(name))));
    }

    void cleanup()
    {
        // Runs after each test and each data row. Some runners capture locals of the test by
        // reference or hold a window pointer, so the runner is dropped before the windows are
        // deleted.
        MainView::SetDragRunner({});
        for (QWidget* window : Manager()->MainViews())
            delete window;
    }

    // Both titles contain characters outside ASCII, so a title that was not carried as UTF-8 would
    // come back changed.
    void dragDataRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("saved") << QStringLiteral("Bericht März – Entwurf") << false;
        QTest::newRow("unsaved changes") << QStringLiteral("报告") << true;
    }

    void dragDataRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(bool, dirty);
        QWidget page;
        // The page has to be registered before the drop, since a widget the manager does not know
        // is refused.
        Manager()->RegisterPage(&page);
        std::unique_ptr<QMimeData> data(MainView::TabDragData(text, dirty, &page));
        QCOMPARE(data->data(QStringLiteral("com_ostrel_tab_drag")), QByteArray("ostrel"));
        // The unsaved mark is a single byte, 1 or 0.
        QCOMPARE(data->data(QStringLiteral("application/x-qwidget-bool")), QByteArray(1, dirty ? 1 : 0));
        QCOMPARE(data->data(QStringLiteral("text/plain")), text.toUtf8());
        QCOMPARE(data->data(QStringLiteral("application/x-qwidget-pointer")).size(), 8);

        // The second half feeds the data to a bar that belongs to no window. What MainView packs,
        // CTabBar must unpack to the same title, mark and page.
        CTabBar bar;
        QSignalSpy taken(&bar, &CTabBar::SignalItemDragIn);
        QVERIFY(bar.TakeDroppedTab(data.get()));
        QCOMPARE(taken.count(), 1);
        QCOMPARE(taken.first().at(0).toString(), text);
        QCOMPARE(taken.first().at(1).toBool(), dirty);
        QCOMPARE(taken.first().at(2).value<QWidget*>(), &page);
    }

    void forgedOrStaleDropIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a widget that is no travelling page") << "unknown";
        QTest::newRow("a page destroyed since") << "stale";
        QTest::newRow("a made-up address") << "garbage";
        QTest::newRow("a short address") << "short";
        QTest::newRow("no program tab mark") << "unmarked";
    }

    void forgedOrStaleDropIsRefused()
    {
        QFETCH(QString, kind);
        QWidget page;
        Manager()->RegisterPage(&page);
        // Each case starts from data that would be taken and then spoils it, so the refusal comes
        // from that one change.
        std::unique_ptr<QMimeData> data(MainView::TabDragData(QStringLiteral("x"), false, &page));
        QWidget stranger;
        if (kind == QLatin1String("unknown")) {
            data->setData(QStringLiteral("application/x-qwidget-pointer"), AddressBytes(&stranger));
        } else if (kind == QLatin1String("stale")) {
            // The address was registered and is copied while the widget still lives. Deleting the
            // widget afterwards must also end its registration, or the bar would accept a dangling
            // pointer.
            auto* gone = new QWidget;
            Manager()->RegisterPage(gone);
            data->setData(QStringLiteral("application/x-qwidget-pointer"), AddressBytes(gone));
            delete gone;
        } else if (kind == QLatin1String("garbage")) {
            // Eight bytes have the right length, so the length check alone cannot refuse this one.
            data->setData(QStringLiteral("application/x-qwidget-pointer"), QByteArray(8, '\x5a'));
        } else if (kind == QLatin1String("short")) {
            data->setData(QStringLiteral("application/x-qwidget-pointer"), AddressBytes(&page).left(4));
        } else {
            // The data is built anew without the marker, though the address is that of a
            // registered page. reset() deletes the data it replaces.
            auto* plain = new QMimeData;
            plain->setData(QStringLiteral("application/x-qwidget-pointer"), AddressBytes(&page));
            plain->setText(QStringLiteral("x"));
            data.reset(plain);
        }
        CTabBar bar;
        QSignalSpy taken(&bar, &CTabBar::SignalItemDragIn);
        QVERIFY(!bar.TakeDroppedTab(data.get()));
        QCOMPARE(taken.count(), 0);
    }

    void droppedOutsideOpensANewWindowWithUnsavedChanges()
    {
        MainView* source = WindowWith({QStringLiteral("a"), QStringLiteral("b")});
        QTRY_COMPARE(source->TabBar()->GetCount(), 2);
        auto* box = qobject_cast<MainBox*>(source->TabBar()->GetTabItem(1).widget);
        // Marks the tab through the signal the window listens to, without editing the document.
        emit box->SignalDocumentChanged(true);
        QSize picture;
        QPoint hotSpot;
        // The runner is called inside SlotTabItemDragOut, so both values are set when the slot
        // returns. It drops the tab nowhere, and that leads to the new window.
        MainView::SetDragRunner([&](QDrag* drag) {
            picture = drag->pixmap().size();
            hotSpot = drag->hotSpot();
        });
        const int before = Manager()->WindowsCount();
        source->SlotTabItemDragOut(1, QPoint(20, 8));
        // The picture is scaled so that its longer side is 168 and the other no longer than that.
        // The hot spot is in the middle of the width and 10 px down, whatever point was passed to
        // the slot: a picture 168 wide gives (84, 10).
        QVERIFY(picture.width() == 168 || picture.height() == 168);
        QVERIFY(picture.width() <= 168 && picture.height() <= 168);
        QCOMPARE(hotSpot, QPoint(picture.width() / 2, 10));
        QTRY_COMPARE(Manager()->WindowsCount(), before + 1);
        auto* moved = qobject_cast<MainView*>(Manager()->MainViews().last());
        // The same MainBox is expected in the new window, not a second one opened from the file,
        // which would lose the unsaved changes.
        QCOMPARE(moved->TabBar()->GetTabItem(0).widget, box);
        QVERIFY(moved->TabBar()->IsTabDirty(0));
        QVERIFY(moved->isWindowModified());
        QCOMPARE(source->TabBar()->GetCount(), 1);
        // The page reports to its new window only.
        emit box->SignalDocumentChanged(false);
        QVERIFY(!moved->TabBar()->IsTabDirty(0));
    }

    // Dropped near a screen corner, the new window opens wholly on that screen, never half off it.
    void droppedNearTheScreenEdgeOpensWhollyOnTheScreen()
    {
        MainView* source = WindowWith({QStringLiteral("a"), QStringLiteral("b")});
        QTRY_COMPARE(source->TabBar()->GetCount(), 2);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        // On a screen area of 1920 x 1080 at the origin this is (1916, 1076), because
        // bottomRight() is the last pixel inside. A window opened there without correction would
        // lie almost wholly outside.
        QCursor::setPos(area.bottomRight() - QPoint(3, 3));
        // Makes sure the platform really moved the cursor; without that the test would prove
        // nothing about the corner.
        QCOMPARE(QCursor::pos(), area.bottomRight() - QPoint(3, 3));
        MainView::SetDragRunner([](QDrag*) {});
        const int before = Manager()->WindowsCount();
        source->SlotTabItemDragOut(1, QPoint(20, 8));
        QTRY_COMPARE(Manager()->WindowsCount(), before + 1);
        auto* moved = qobject_cast<MainView*>(Manager()->MainViews().last());
        // frameGeometry() includes the window frame, so the frame has to fit on the screen as
        // well.
        QVERIFY2(area.contains(moved->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(moved->frameGeometry().x())
                                .arg(moved->frameGeometry().y())
                                .arg(moved->frameGeometry().width())
                                .arg(moved->frameGeometry().height())));
    }

    void newWindowKeepsFullScreenAndReadMode_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("readMode");
        QTest::newRow("normal window") << false << false;
        QTest::newRow("full-screen window") << true << false;
        QTest::newRow("full-screen read mode") << true << true;
    }

    void newWindowKeepsFullScreenAndReadMode()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, readMode);
        MainView* source = WindowWith({QStringLiteral("a"), QStringLiteral("b")});
        QTRY_COMPARE(source->TabBar()->GetCount(), 2);
        auto* box = qobject_cast<MainBox*>(source->TabBar()->GetTabItem(1).widget);
        QVERIFY(box);
        // Read mode also makes the window full screen, which the check after this block confirms
        // for both ways.
        if (readMode)
            box->EnableFullScreenReadMode(true);
        else if (fullScreen)
            source->showFullScreen();
        QCOMPARE(source->isFullScreen(), fullScreen);
        MainView::SetDragRunner([](QDrag*) {});
        const int before = Manager()->WindowsCount();
        source->SlotTabItemDragOut(1, QPoint());
        QTRY_COMPARE(Manager()->WindowsCount(), before + 1);
        auto* moved = qobject_cast<MainView*>(Manager()->MainViews().last());
        QCOMPARE(moved->TabBar()->GetTabItem(0).widget, box);
        QCOMPARE(moved->isFullScreen(), fullScreen);
        QCOMPARE(box->IsFullScreenReadModeEnable(), readMode);
        // Plain full screen keeps the title bar; read mode alone hides it. isHidden() asks whether
        // the bar itself was hidden and does not depend on the state of the window around it.
        QCOMPARE(moved->titleBar()->isHidden(), readMode);

        if (!readMode)
            return;
        // Escape in the window it landed in leaves read mode and brings the title bar back.
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!moved->isFullScreen());
        QVERIFY(!box->IsFullScreenReadModeEnable());
        QVERIFY(!moved->titleBar()->isHidden());
    }

    void droppedOnAnotherWindowMovesThereAndTheEmptyWindowCloses()
    {
        // The emptied window is deleted, so it is held by a QPointer, which turns null at that
        // moment and can be waited for.
        QPointer<MainView> source = WindowWith({QStringLiteral("a")});
        MainView* target = WindowWith({QStringLiteral("b")});
        QWidget* page = source->TabBar()->GetTabItem(0).widget;
        QVERIFY(page);
        // The drop happens while the drag is still running, as with a real one. A failing QVERIFY
        // leaves just the lambda; the test goes on to the checks below.
        MainView::SetDragRunner(
            [target](QDrag* drag) { QVERIFY(target->TabBar()->TakeDroppedTab(drag->mimeData())); });
        const int before = Manager()->WindowsCount();
        source->SlotTabItemDragOut(0, QPoint());
        QTRY_COMPARE(target->TabBar()->GetCount(), 2);
        QCOMPARE(target->TabBar()->GetTabItem(1).widget, page);
        QTRY_VERIFY(!source);
        // The tab moved into an existing window, so no window was added and the emptied one is
        // gone: with two at the start, one remains.
        QCOMPARE(Manager()->WindowsCount(), before - 1);
    }

    // The window has a single tab, so taking it out and back must neither close the window as
    // empty nor open a new one.
    void droppedBackOnItsOwnBarStays()
    {
        MainView* window = WindowWith({QStringLiteral("a")});
        QWidget* page = window->TabBar()->GetTabItem(0).widget;
        MainView::SetDragRunner(
            [window](QDrag* drag) { window->TabBar()->TakeDroppedTab(drag->mimeData()); });
        const int before = Manager()->WindowsCount();
        window->SlotTabItemDragOut(0, QPoint());
        QTRY_COMPARE(window->TabBar()->GetCount(), 1);
        QCOMPARE(window->TabBar()->GetTabItem(0).widget, page);
        QCOMPARE(Manager()->WindowsCount(), before);
    }

    // A tab moved to another window keeps its reading place: the same page, about the same place in
    // it (a new window of another size fits the width anew).
    void movedTabKeepsTheReadingPlace_data()
    {
        QTest::addColumn<bool>("ontoAnotherWindow");
        QTest::newRow("to a new window") << false;
        QTest::newRow("onto another window") << true;
    }

    void movedTabKeepsTheReadingPlace()
    {
        QFETCH(bool, ontoAnotherWindow);
        QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("long.pdf")), 200));
        MainView* source = WindowWith({QStringLiteral("a"), QStringLiteral("long")});
        QTRY_COMPARE(source->TabBar()->GetCount(), 2);
        MainView* target = ontoAnotherWindow ? WindowWith({QStringLiteral("b")}) : nullptr;
        auto* box = qobject_cast<MainBox*>(source->TabBar()->GetTabItem(1).widget);
        QVERIFY(box);
        CPdfWidget* view = box->UiForTest().pdfWidget;
        view->SetZoom(-2);
        QApplication::processEvents();
        DisplayModule* display = view->GetPdfCore()->GetDisplayModule();
        view->GotoPage(36);
        const QRect page = display->GetPageLayoutRect(36);
        // Puts the top of the view a third of the way down page 36. Layout rectangles are divided
        // by the device pixel ratio to get the units ScrollTo takes: top 30000, height 900 and
        // ratio 2 give (30000 + 300) / 2 = 15150.
        display->ScrollTo(0, int((page.top() + page.height() / 3) / display->GetDevicePixelRatio()));
        QApplication::processEvents();
        QCOMPARE(view->GetCurrentPage(), 36);

        if (target)
            MainView::SetDragRunner(
                [target](QDrag* drag) { QVERIFY(target->TabBar()->TakeDroppedTab(drag->mimeData())); });
        else
            MainView::SetDragRunner([](QDrag*) {});
        // Created after the scrolling above, so just the move is watched. Jumping to another page
        // and back would end on the right page but still be counted here.
        QSignalSpy pageChanges(view, &CPdfWidget::SignalCurrentPageChanged);
        source->SlotTabItemDragOut(1, QPoint(20, 8));
        QTRY_VERIFY(box->window() != source && box->isVisible());
        QApplication::processEvents();

        QCOMPARE(view->GetCurrentPage(), 36);
        QCOMPARE(display->GetFirstVisiblePage(), 36);
        const QRect now = display->GetPageLayoutRect(36);
        // The distance is taken as a share of the page height, because the page may have a new
        // size in the other window. A page 1200 high, with the view 400 below its top, gives
        // 0.333; values between about 0.233 and 0.433 pass.
        const double down = double(display->GetVisibleRect().top() - now.top()) / now.height();
        QVERIFY2(std::abs(down - 1.0 / 3) < 0.1, qPrintable(QString::number(down)));
        QCOMPARE(pageChanges.count(), 0);
    }

private:
    QTemporaryDir m_dir;
};

KVTEST_MAIN_APP(ShellTabDrag, OxApplication)

#include "shell_tabdrag.moc"
