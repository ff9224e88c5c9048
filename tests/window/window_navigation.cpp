// Tab switching, the view's menus and the page bar: strips hidden by a second click on the active tab,
// search off on the Page tab, rotation, fit modes, page navigation and the page bar's collapse.
#include "kvtest.h"
#include "pdffixtures.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace WindowFixture;

// Opens real document windows, drives them through the widgets that UiForTest exposes, and checks
// the state of the view, strips, side bar and page grid afterwards. The PDFs are written once by
// initTestCase and shared, while the window is built anew for each test and each data row, under
// m_parent, which cleanup destroys. Results that the window may deliver later through the event
// loop are polled with the QTRY macros; the others are compared as soon as the call returns.
class TestWindowNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void activeTabTwiceHidesThenShowsStrips();
    void pageTabTurnsSearchOffAndShowsTheGrid();
    void pageGridBoundOnTheFirstVisitOnly();
    void printPageOpensThePrintFlow();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // with cleanup after each row, so no row sees the rotation, zoom or mode left by another.
    void rotateView_data();
    void rotateView();
    void fitMenu_data();
    void fitMenu();
    void displayModeMenu_data();
    void displayModeMenu();
    void cursorTools();
    void thumbnailsAndPageBoxGoToThePage();
    void navigationButtonsFollowThePage_data();
    void navigationButtonsFollowThePage();
    void pageBarCollapsesAndExpands();
    void sideBarRemembersItsPage();
    void copyRefusedTipHidesItself();
    void viewTakesTheKeys();
    void endKeyInTheViewGoesToTheEnd();

private:
    // pageIndex counts from 0 while the view's GetCurrentPage counts from 1: index 1 opens on page
    // 2. The window lives under m_parent, so a caller must not delete it, and a second call in one
    // test would destroy the first window.
    MainBox* OpenWindow(int pages, int pageIndex = 0);

    // Declared before m_parent and so destroyed after it: the folder with the PDFs outlasts any
    // window still open on them.
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

// Runs before the tests; if one of the documents cannot be written, Qt Test runs none of them.
void TestWindowNavigation::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("one.pdf")), 1));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("three.pdf")), 3));
}

// Called by Qt Test even when a check has failed and the test returned early, so the window is
// torn down in that case too.
void TestWindowNavigation::cleanup()
{
    m_parent.reset();
}

// Only a page count of 1 picks the one-page file; any other number gives the three-page one. The
// error code is dropped, so callers test the returned pointer before using it.
MainBox* TestWindowNavigation::OpenWindow(int pages, int pageIndex)
{
    m_parent = MakeParent();
    int error = -1;
    return Open(m_parent.get(),
                m_dir.filePath(pages == 1 ? QStringLiteral("one.pdf") : QStringLiteral("three.pdf")), error,
                {{QStringLiteral("pageIndex"), pageIndex}});
}

void TestWindowNavigation::activeTabTwiceHidesThenShowsStrips()
{
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(ui.toolStack->isVisible());
    // Plays a click in two steps: the tab is made current, then the window's slot is invoked by
    // name. On the same thread the invocation is a direct call, so the effect can be checked on
    // the next line.
    const auto clickTab = [&](int id) {
        ui.flatTab->SetCurrentIndex(id);
        QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, id));
    };
    // The window opens on the View tab, so this first click already counts as one on the active
    // tab and hides the strips.
    clickTab(MainBox::View);
    QVERIFY(!ui.toolStack->isVisible());
    clickTab(MainBox::View);
    QVERIFY(ui.toolStack->isVisible());
    // Another tab always shows them.
    clickTab(MainBox::View);
    // The strips are hidden again at this point, so their return is the work of the change of tab.
    clickTab(MainBox::Convert);
    QVERIFY(ui.toolStack->isVisible());
    QCOMPARE(ui.toolStack->currentIndex(), int(MainBox::Convert));
}

void TestWindowNavigation::pageTabTurnsSearchOffAndShowsTheGrid()
{
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.flatTab->SetCurrentIndex(MainBox::Page);
    QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page));
    QVERIFY(!ui.buttonSearch->isEnabled());
    // Index 1 of the content stack is the page grid, index 0 the document view.
    QCOMPARE(ui.contentStack->currentIndex(), 1);
    QVERIFY(!ui.sideLeft->isVisible());
    ui.flatTab->SetCurrentIndex(MainBox::View);
    QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::View));
    QVERIFY(ui.buttonSearch->isEnabled());
    QCOMPARE(ui.contentStack->currentIndex(), 0);
    QVERIFY(ui.sideLeft->isVisible());
}

void TestWindowNavigation::pageGridBoundOnTheFirstVisitOnly()
{
    // With the Thumbnails side page closed nothing shows thumbnails until the grid is visited.
    m_parent = MakeParent();
    int error = -1;
    // A leftSideIndex of -1 opens no side page; with the Thumbnails page open, a model would exist
    // before the grid was ever visited.
    MainBox* window = Open(m_parent.get(), m_dir.filePath(QStringLiteral("three.pdf")), error,
                           {{QStringLiteral("pageIndex"), 1}, {QStringLiteral("leftSideIndex"), -1}});
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Waits for the move to the opening page, which comes some time after opening, so that the
    // grid is first shown with page 2 current.
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 2);
    QVERIFY(!ui.pageList->model());
    QVERIFY(window->findChildren<CThumbListModel*>().isEmpty());

    const auto showTab = [&](int id) {
        ui.flatTab->SetCurrentIndex(id);
        QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, id));
    };
    showTab(MainBox::Page);
    auto* thumbs = qobject_cast<CThumbListModel*>(ui.pageList->model());
    QVERIFY(thumbs);
    // The grid and the Thumbnails side page share one model, even though that side page has not
    // been opened.
    QCOMPARE(thumbs, ui.thumbnailPage->GetModel());
    QCOMPARE(thumbs->rowCount(), 3);
    // Rows count from 0 and pages from 1, so page 2 is row 1.
    QCOMPARE(ui.pageList->currentIndex().row(), 1);
    // The window's own focus widget is compared because hasFocus would also require the window to
    // be the active one.
    QCOMPARE(ui.pageList->window()->focusWidget(), static_cast<QWidget*>(ui.pageList));
    // A view makes a new selection model whenever setModel is called, so finding this same pointer
    // later shows that the model was not bound again.
    const QItemSelectionModel* selection = ui.pageList->selectionModel();

    // Later visits keep the model and only follow the current page.
    showTab(MainBox::View);
    // The page changes while the grid is hidden; the next visit has to pick it up, moving the
    // current row from 1 to 2.
    ui.pdfWidget->GotoPage(3);
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 3);
    showTab(MainBox::Page);
    QCOMPARE(ui.pageList->model(), thumbs);
    QCOMPARE(ui.pageList->selectionModel(), selection);
    QCOMPARE(window->findChildren<CThumbListModel*>().size(), 1);
    QCOMPARE(ui.pageList->currentIndex().row(), 2);
}

void TestWindowNavigation::printPageOpensThePrintFlow()
{
    // No print server: the print flow loads the document, then says no printer is there.
    qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath(QStringLiteral("no-cups/cups.sock"))));
    MainBox* window = OpenWindow(1);
    QVERIFY(window);
    QStringList shown;
    // Answers the message boxes in place of a user, noting the label texts of each so that the
    // messages can be checked afterwards.
    OxMessageBox::SetPresetAnswer([&shown](OxMessageBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            shown << label->text();
        return 1;
    });
    QVERIFY(QMetaObject::invokeMethod(window, "SlotPrintPage", Q_ARG(int, 1)));
    // The handler holds a reference to the local list, so it is taken away before the list goes
    // out of scope.
    OxMessageBox::SetPresetAnswer(nullptr);
    // The first text shows that the flow got as far as looking for a printer; the second must not
    // appear, as it would mean that printing was turned down outright.
    QVERIFY(shown.contains(QStringLiteral("No Printer Found")));
    QVERIFY(!shown.contains(QStringLiteral("Printing is not available in this version.")));
}

// Angles stay within a full turn: left from 0 gives 270, not -90.
void TestWindowNavigation::rotateView_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("expected");
    QTest::newRow("left from 0") << true << 270;
    QTest::newRow("right from 0") << false << 90;
}

void TestWindowNavigation::rotateView()
{
    QFETCH(bool, left);
    QFETCH(int, expected);
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QCOMPARE(ui.pdfWidget->GetRotation(), 0);
    (left ? ui.actionRotateLeft : ui.actionRotateRight)->trigger();
    QCOMPARE(ui.pdfWidget->GetRotation(), expected);
    // The thumbnails turn with the view.
    QCOMPARE(ui.thumbnailPage->GetRotation(), expected);
}

// Positive zoom values are percentages; negative ones name a fit mode: -1 page, -2 width, -3
// height.
void TestWindowNavigation::fitMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<float>("zoom");
    QTest::newRow("actual size") << "actual" << 100.0f;
    QTest::newRow("fit page") << "page" << -1.0f;
    QTest::newRow("fit width") << "width" << -2.0f;
    QTest::newRow("fit height") << "height" << -3.0f;
    QTest::newRow("zoom menu fit width") << "zoom width" << -2.0f;
}

void TestWindowNavigation::fitMenu()
{
    QFETCH(QString, action);
    QFETCH(float, zoom);
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // No row expects 150, so an action that does nothing cannot pass.
    ui.pdfWidget->SetZoom(150);
    // The keys must match the strings in the data rows: a missing key yields a null action, and
    // triggering it would crash. Fit width appears twice because the zoom menu has an action of
    // its own for it.
    const QMap<QString, QAction*> actions = {{"actual", ui.actionActualSize},
                                             {"page", ui.actionFitPage},
                                             {"width", ui.actionFitWidth},
                                             {"height", ui.actionFitHeight},
                                             {"zoom width", ui.zoomFitWidth}};
    actions.value(action)->trigger();
    QCOMPARE(ui.pdfWidget->GetZoom(), zoom);
}

void TestWindowNavigation::displayModeMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<int>("mode");
    QTest::newRow("single page") << "single" << false << 0;
    QTest::newRow("two pages with a separate cover") << "two" << true << 2;
    QTest::newRow("two pages scrolling") << "two scroll" << false << 3;
}

void TestWindowNavigation::displayModeMenu()
{
    QFETCH(QString, action);
    QFETCH(bool, cover);
    QFETCH(int, mode);
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    const QMap<QString, QAction*> actions = {
        {"single", ui.actionSinglePage}, {"two", ui.actionTwoPage}, {"two scroll", ui.actionTwoScroll}};
    // The cover option is set before the mode is chosen, so the view must hold both settings once
    // the action has been triggered.
    ui.actionSeparateCover->setChecked(cover);
    actions.value(action)->trigger();
    QCOMPARE(ui.pdfWidget->GetDisplayMode(), mode);
    QCOMPARE(ui.pdfWidget->IsSeparateCover(), cover);
    // The mode must be right as soon as trigger returns, while the action's check mark is given
    // time to follow.
    QTRY_VERIFY(actions.value(action)->isChecked());
}

void TestWindowNavigation::cursorTools()
{
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Cursor mode 0 is the select arrow, 1 the hand.
    QCOMPARE(ui.pdfWidget->GetCursorMode(), 0);
    ui.toolHand->click();
    QCOMPARE(ui.pdfWidget->GetCursorMode(), 1);
    QVERIFY(!ui.toolArrow->isChecked());
    ui.toolArrow->click();
    QCOMPARE(ui.pdfWidget->GetCursorMode(), 0);
    // Another tab brings the select cursor back.
    ui.toolHand->click();
    ui.flatTab->SetCurrentIndex(MainBox::Annotate);
    QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Annotate));
    QTRY_COMPARE(ui.pdfWidget->GetCursorMode(), 0);
}

void TestWindowNavigation::thumbnailsAndPageBoxGoToThePage()
{
    // Opened at page 2: once there, the window's move to the opening page is behind us.
    MainBox* window = OpenWindow(3, 1);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 2);
    // The signal carries an index from 0, so 2 asks for page 3.
    emit ui.thumbnailPage->SignalCurrentChanged(2);
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 3);
    // The page followed back to the thumbnails does not echo.
    QCOMPARE(ui.thumbnailPage->GetCurrentPage(), 3);

    auto* edit = ui.pageEditor->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->setText(QStringLiteral("2"));
    // Setting the text from code does not emit editingFinished, so it is emitted here as if the
    // user had pressed Enter or left the field.
    emit edit->editingFinished();
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 2);
    QCOMPARE(edit->text(), QStringLiteral("2"));
}

// Back is possible when the page is above 1, forward when it is below the page count; a single
// page allows neither.
void TestWindowNavigation::navigationButtonsFollowThePage_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");
    QTest::newRow("one page") << 1 << 1 << false << false;
    QTest::newRow("first of three") << 3 << 1 << false << true;
    QTest::newRow("middle") << 3 << 2 << true << true;
    QTest::newRow("last of three") << 3 << 3 << true << false;
}

void TestWindowNavigation::navigationButtonsFollowThePage()
{
    QFETCH(int, pages);
    QFETCH(int, page);
    QFETCH(bool, back);
    QFETCH(bool, forward);
    // Opened at the page (the window goes there 100 ms after opening).
    MainBox* window = OpenWindow(pages, page - 1);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // The buttons are compared without further waiting, so they must already match by the time the
    // view reports the page.
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), page);
    QCOMPARE(ui.toolTop->isEnabled(), back);
    QCOMPARE(ui.toolPre->isEnabled(), back);
    QCOMPARE(ui.toolNext->isEnabled(), forward);
    QCOMPARE(ui.toolBottom->isEnabled(), forward);
}

void TestWindowNavigation::pageBarCollapsesAndExpands()
{
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Visibility is asked relative to the window, so the answer does not depend on whether the
    // window itself is on screen.
    QVERIFY(ui.bottomBar->isVisibleTo(window));
    ui.toolClose->click();
    QVERIFY(!ui.bottomBar->isVisibleTo(window));
    QVERIFY(ui.toolIndex->isVisibleTo(window));
    emit ui.toolIndex->SignalButtonClicked();
    QVERIFY(ui.bottomBar->isVisibleTo(window));
    QVERIFY(ui.bottomBar->isVisibleTo(window));
    QVERIFY(!ui.toolIndex->isVisibleTo(window));
}

void TestWindowNavigation::sideBarRemembersItsPage()
{
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Bookmarks are side page 1 while a new window starts on page 0, so finding index 1 at the end
    // shows that the choice survived hiding the bar.
    ui.buttonBookmark->click();
    QVERIFY(ui.sideLeft->isChecked());
    ui.sideLeft->click();
    QVERIFY(!ui.sidebarLeft->isVisibleTo(window));
    QVERIFY(!ui.sideWidgetLeft->isVisibleTo(window));
    QCOMPARE(ui.sideLeft->toolTip(), QStringLiteral("Display the left panel"));
    ui.sideLeft->click();
    QVERIFY(ui.sidebarLeft->isVisibleTo(window));
    QVERIFY(ui.sideWidgetLeft->isVisibleTo(window));
    QCOMPARE(ui.sideWidgetLeft->currentIndex(), 1);
}

void TestWindowNavigation::copyRefusedTipHidesItself()
{
    MainBox* window = OpenWindow(1);
    QVERIFY(window);
    QLabel* tip = window->UiForTest().fullscreenTip;
    // The slot is invoked directly, so the tip appears without a protected document or a real key
    // press.
    QVERIFY(QMetaObject::invokeMethod(window, "SlotCopyShortcutActivated"));
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("Permission denied for text copy"));
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 4000);
}

// The view takes the keys when its window is shown (a tab chosen) and when a modal box over the
// window closes, from a button that had them; a field the user types into keeps them.
void TestWindowNavigation::viewTakesTheKeys()
{
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QWidget* top = window->window();
    QApplication::setActiveWindow(top);
    // The zero timer can fire only once exec has started the box's event loop, so the box is
    // really up before it is rejected; without the timer exec would block the test.
    const auto closeABox = [top] {
        QDialog box(top);
        QTimer::singleShot(0, &box, &QDialog::reject);
        box.exec();
    };

    ui.buttonPrint->setFocus();
    // Confirms that the button did take the focus; otherwise the check after showing the window
    // again would prove nothing.
    QCOMPARE(top->focusWidget(), static_cast<QWidget*>(ui.buttonPrint));
    window->hide();
    window->show();
    QCOMPARE(top->focusWidget(), static_cast<QWidget*>(ui.pdfWidget));

    ui.buttonPrint->setFocus();
    closeABox();
    // Polled, since the focus may come back to the view only after the box has closed.
    QTRY_COMPARE(top->focusWidget(), static_cast<QWidget*>(ui.pdfWidget));

    ui.searchPanel->ShowPanel(QString());
    auto* field = ui.searchPanel->findChild<QLineEdit*>();
    QTRY_COMPARE(top->focusWidget(), static_cast<QWidget*>(field));
    closeABox();
    // The field is expected to keep the focus, so a check made at once could pass too early; the
    // wait lets a late change of focus happen first.
    QTest::qWait(50);
    QCOMPARE(top->focusWidget(), static_cast<QWidget*>(field));
    // Escape in the field closes the find bar and gives the keys back to the view.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!ui.searchPanel->isVisible());
    QCOMPARE(top->focusWidget(), static_cast<QWidget*>(ui.pdfWidget));
}

// With the view in focus the window's Last Page key gives way: End goes to the bottom of the last
// page, also from the last page's top.
void TestWindowNavigation::endKeyInTheViewGoesToTheEnd()
{
    MainBox* window = OpenWindow(3);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QApplication::setActiveWindow(window->window());
    ui.pdfWidget->SetZoom(100);
    ui.pdfWidget->setFocus();
    // A widget has focus only in the active window, which is why the window is activated above and
    // the result polled.
    QTRY_VERIFY(ui.pdfWidget->hasFocus());
    QScrollBar* bar = ui.pdfWidget->verticalScrollBar();
    // The first round presses End from the opening page, the second from page 3 itself, where
    // merely going to the last page would leave the bar short of its end.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(ui.pdfWidget, Qt::Key_End);
        QCOMPARE(ui.pdfWidget->GetCurrentPage(), 3);
        // Without a scroll range the next comparison would hold trivially as 0 against 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        // Leaving for page 2 and coming back moves the view off the bottom, where End had just
        // left it.
        ui.pdfWidget->GotoPage(2);
        ui.pdfWidget->GotoPage(3);
    }
}

KVTEST_MAIN_APP(TestWindowNavigation, OxApplication)
#include "window_navigation.moc"
