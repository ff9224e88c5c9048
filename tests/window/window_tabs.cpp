// The document window's frame: its starting state, the tool tabs and tool requests, the Esc chain,
// the side pages and the floating side-bar buttons.
#include "dialog/encryptbox.h"
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "panel/colorpropertypanel.h"
#include "windowfixture.h"

#include "sidebar/bookmarkpage.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace WindowFixture;

// Drives a document window through its tabs, tool requests, Escape key, side pages and floating
// buttons, and reads the outcome from its widgets. One four-page file is written at the start;
// init then opens it in a new window for each test and data row, and cleanup destroys that window.
// Results that may arrive through the event loop are awaited with the QTRY macros, while plain
// comparisons demand that the effect is there when the call returns.
class TestWindowTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startingState();
    void zoomMenuEntries();
    void toolRequests_data();
    void toolRequests();
    void escChain_data();
    void escChain();
    void otherKeysPassOn();
    void sideButtonsFollowResize_data();
    void sideButtonsFollowResize();
    void sidePageButtonToggles();
    void closeRequestNeverClosesClean();

private:
    QTemporaryDir m_dir;
    QString m_path;
    // Owns the widget the window is opened in; m_window is a plain pointer that must be cleared
    // whenever this is reset.
    std::unique_ptr<QWidget> m_parent;
    MainBox* m_window = nullptr;
};

void TestWindowTabs::initTestCase()
{
    // Commands that tell the user something are answered at once.
    OxMessageBox::SetPresetAnswer([](OxMessageBox*) { return 1; });
    // The "encrypt" row of toolRequests clicks the encrypt button, and no user is there to answer
    // its dialog.
    EncryptBox::SetPresetAnswer([](EncryptBox*) { return 0; });
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    m_path = m_dir.filePath(QStringLiteral("tabs.pdf"));
    QVERIFY(PdfFixtures::WriteDocument(m_path, 4));
}

void TestWindowTabs::init()
{
    m_parent = MakeParent();
    int error = -1;
    m_window = Open(m_parent.get(), m_path, error);
    QVERIFY(m_window);
    m_window->resize(1000, 700);
    m_window->show();
    // The tests read isVisible(), which is true only when the parents are shown as well, so the
    // window has to be on screen before they start.
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
}

void TestWindowTabs::cleanup()
{
    m_parent.reset();
    m_window = nullptr;
}

void TestWindowTabs::startingState()
{
    const MainBoxUi& ui = m_window->UiForTest();
    QCOMPARE(ui.toolStack->currentIndex(), 0);
    QCOMPARE(ui.contentStack->currentIndex(), 0);
    QCOMPARE(m_window->GetModuleIndex(), MainBox::View);
    for (QPushButton* button : {ui.buttonSave, ui.buttonUndo, ui.buttonRedo})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    // isHidden() tells that the widget itself is hidden; !isVisible() would also hold if only a
    // parent were hidden.
    QVERIFY(ui.buttonShare->isHidden());
    QVERIFY(ui.buttonExit->isHidden());
    QVERIFY(ui.fullscreenTip->isHidden());
    QVERIFY(ui.toolIndex->isHidden());
    QVERIFY(ui.bottomBar->isVisible());
    QVERIFY(ui.sidebarLeft->isVisible());
    QVERIFY(ui.sidebarRight->isVisible());
    QVERIFY(ui.sideLeft->isChecked() && ui.sideLeft->isVisible());
    QVERIFY(ui.sideRight->isChecked() && ui.sideRight->isVisible());
    QVERIFY(ui.actionEditAll->isChecked());
    QVERIFY(ui.actionSingleScroll->isChecked());
    QVERIFY(ui.toolArrow->isChecked());
    // The two zoom pairs are distinct widgets with one object name.
    QVERIFY(ui.viewZoomIn != ui.pageZoomIn);
    // Because of the shared name, findChild() cannot tell the two apart; use the pointers in
    // MainBoxUi.
    QCOMPARE(ui.viewZoomIn->objectName(), ui.pageZoomIn->objectName());
    // The link button does not stay pressed; the element tools do.
    QVERIFY(!ui.buttonEditLink->isCheckable());
    QVERIFY(ui.buttonEditText->isCheckable() && ui.buttonEditImage->isCheckable());
    // An empty option map leaves the thumbnails open and closes the properties.
    QTRY_COMPARE(m_window->RightSideIndexForTest(), -1);
    // Read after the wait for the right side, when the opening state has settled. An index of -1
    // means that no page is open on that side.
    QCOMPARE(m_window->LeftSideIndexForTest(), 0);
    QVERIFY(ui.sideWidgetLeft->isVisible());
    QVERIFY(!ui.sideWidgetRight->isVisible());
}

void TestWindowTabs::zoomMenuEntries()
{
    const QList<QAction*> actions = m_window->UiForTest().zoomMenu->actions();
    // The separator at index 15 divides the entries into 15 above it, running from 6400% down to
    // 5%, and four below it.
    QCOMPARE(actions.size(), 20);
    QCOMPARE(actions.first()->text(), QStringLiteral("6400%"));
    QCOMPARE(actions.at(4)->text(), QStringLiteral("800%"));
    QCOMPARE(actions.at(8)->text(), QStringLiteral("125%"));
    QCOMPARE(actions.at(14)->text(), QStringLiteral("5%"));
    QVERIFY(actions.at(15)->isSeparator());
    // Entries below the separator are checked by the number they carry, not by their text.
    QCOMPARE(actions.at(16)->data().toFloat(), 100.0f);
    QCOMPARE(actions.at(19)->data().toFloat(), -3.0f);
    // A zoom step from the menu reaches the view.
    actions.at(8)->trigger();
    // The view has the new zoom as soon as the trigger returns, while the label may follow later.
    QCOMPARE(m_window->UiForTest().pdfWidget->GetZoom(), 125.0f);
    QTRY_COMPARE(m_window->UiForTest().toolScale->text(), QStringLiteral("125%"));
}

void TestWindowTabs::toolRequests_data()
{
    QTest::addColumn<int>("tool");
    // Serves as both the expected module and the expected index in the tool stack, so the enum
    // values must match the order of the strips.
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("content");
    // Object name of the button the request must click, or empty when no click is expected.
    QTest::addColumn<QString>("clicked");
    QTest::newRow("edit all") << 0 << int(MainBox::Edit) << 0 << "button_edit_all";
    // This request and the unknown 9 must leave the window as init made it: View tab, content 0.
    QTest::newRow("nothing for 1") << 1 << int(MainBox::View) << 0 << "";
    QTest::newRow("print") << 2 << int(MainBox::View) << 0 << "button_print";
    // The one row that switches the content stack, which also hides the floating side button.
    QTest::newRow("organiser") << 3 << int(MainBox::Page) << 1 << "";
    QTest::newRow("encrypt") << 4 << int(MainBox::Protect) << 0 << "button_encrypt";
    QTest::newRow("unknown") << 9 << int(MainBox::View) << 0 << "";
}

void TestWindowTabs::toolRequests()
{
    QFETCH(int, tool);
    QFETCH(int, module);
    QFETCH(int, content);
    QFETCH(QString, clicked);
    const MainBoxUi& ui = m_window->UiForTest();
    std::unique_ptr<QSignalSpy> spy;
    // The spy is attached before the request, so a click made inside HandleToolID itself is
    // counted too.
    if (!clicked.isEmpty())
        spy = std::make_unique<QSignalSpy>(m_window->findChild<QPushButton*>(clicked), &QPushButton::clicked);
    m_window->HandleToolID(tool);
    QCOMPARE(int(m_window->GetModuleIndex()), module);
    QCOMPARE(ui.toolStack->currentIndex(), module);
    QCOMPARE(ui.contentStack->currentIndex(), content);
    QCOMPARE(ui.sideLeft->isVisible(), content == 0);
    if (spy)
        QTRY_COMPARE(spy->count(), 1);
    if (tool == 0) {
        QTRY_VERIFY(ui.buttonEditAll->isChecked());
        QVERIFY(ui.buttonExit->isVisible());
        // Asked again while edit-all is on, only the tab is selected: no second click switches it off.
        m_window->HandleToolID(0);
        // A click that must not happen cannot be waited for, so the event loop runs for a fixed
        // time in which a late one would show.
        QTest::qWait(250);
        QVERIFY(ui.buttonEditAll->isChecked());
        QCOMPARE(spy->count(), 1);
    }
}

void TestWindowTabs::escChain_data()
{
    QTest::addColumn<bool>("exitShown");
    QTest::addColumn<bool>("annotating");
    QTest::addColumn<bool>("topHidden");
    // Names the single step one Escape may take. The order is exit, then tool, then restore, and
    // the first that applies wins.
    QTest::addColumn<QString>("expected");
    // Two steps apply here, but only the exit button may be clicked; the annotation tool stays on.
    QTest::newRow("editing and annotating") << true << true << false << "exit";
    QTest::newRow("editing in read mode") << true << false << true << "exit";
    QTest::newRow("annotating") << false << true << false << "tool";
    // Dropping the tool comes before leaving read mode, so the parent stays maximised.
    QTest::newRow("annotating in read mode") << false << true << true << "tool";
    QTest::newRow("read mode") << false << false << true << "restore";
    QTest::newRow("nothing") << false << false << false << "none";
}

void TestWindowTabs::escChain()
{
    QFETCH(bool, exitShown);
    QFETCH(bool, annotating);
    QFETCH(bool, topHidden);
    QFETCH(QString, expected);
    const MainBoxUi& ui = m_window->UiForTest();
    QSignalSpy exits(ui.buttonExit, &CShadowButton::SignalButtonClicked);
    if (annotating) {
        ui.highlightText->click();
        QCOMPARE(ui.pdfWidget->GetCommentTool(), 8);
        // The tool's colour popup would take the first Escape for itself.
        m_window->ColorPanelForTest()->hide();
    }
    // The states are set on the widgets directly, without starting to edit or entering read mode:
    // the Escape handling has to go by what is shown.
    if (exitShown)
        ui.buttonExit->show();
    if (topHidden)
        ui.toolbarTop->hide();
    // Every row starts maximised, so a restore is visible as the loss of that state, and an
    // unwanted restore is caught as well.
    m_parent->showMaximized();
    QTRY_VERIFY(m_parent->windowState() & Qt::WindowMaximized);

    // Sent straight to the window, so neither keyboard focus nor the active window matters.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &esc);
    // Whatever ran, the key goes on to the parents.
    QVERIFY(!esc.isAccepted());

    if (expected == QLatin1String("exit")) {
        QTRY_COMPARE(exits.count(), 1);
        // Tool 8 is still set if it was chosen before: one key press does not both exit and drop
        // the tool.
        QCOMPARE(ui.pdfWidget->GetCommentTool(), annotating ? 8 : 0);
    } else {
        // Gives a delayed click time to arrive before its absence is checked.
        QTest::qWait(200);
        QCOMPARE(exits.count(), 0);
    }
    if (expected == QLatin1String("tool")) {
        QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
        QVERIFY(!ui.highlightText->isChecked());
    }
    QCOMPARE(bool(m_parent->windowState() & Qt::WindowMaximized), expected != QLatin1String("restore"));
}

void TestWindowTabs::otherKeysPassOn()
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(m_window, &key);
    // A key event counts as accepted when it is built, so this shows that it was explicitly
    // ignored on its way up.
    QVERIFY(!key.isAccepted());
}

void TestWindowTabs::sideButtonsFollowResize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(1000, 700);
    QTest::newRow("small") << QSize(420, 300);
}

void TestWindowTabs::sideButtonsFollowResize()
{
    QFETCH(QSize, size);
    m_window->resize(size);
    const MainBoxUi& ui = m_window->UiForTest();
    QTRY_COMPARE(m_window->size(), size);
    // QRect's right() and bottom() lie one pixel inside the size. With the window at its parent's
    // origin, 1000 by 700 gives right 999 and bottom 699, so the buttons stand at (12, 659) and
    // (959, 659); 420 by 300 gives (12, 259) and (379, 259).
    const QRect r = m_window->geometry();
    QCOMPARE(ui.sideLeft->pos(), QPoint(12, r.bottom() - 28 - 12));
    QCOMPARE(ui.sideRight->pos(), QPoint(r.right() - 28 - 12, r.bottom() - 28 - 12));
}

void TestWindowTabs::sidePageButtonToggles()
{
    const MainBoxUi& ui = m_window->UiForTest();
    // The right side closes by itself shortly after opening; waiting for it keeps that change out
    // of the steps below.
    QTRY_COMPARE(m_window->RightSideIndexForTest(), -1);
    // The thumbnails are open at the start, so this click closes them and leaves no left page.
    ui.buttonThumbnail->click();
    QCOMPARE(m_window->LeftSideIndexForTest(), -1);
    QVERIFY(!ui.buttonThumbnail->isChecked());
    QVERIFY(!ui.sideWidgetLeft->isVisible());
    ui.buttonBookmark->click();
    // The index is also the position in the page stack: thumbnails 0, bookmarks 1, annotations 2.
    QCOMPARE(m_window->LeftSideIndexForTest(), 1);
    QCOMPARE(ui.sideWidgetLeft->currentIndex(), 1);
    QVERIFY(ui.sideWidgetLeft->isVisible());
    // Hiding the whole side bar keeps the chosen page for when it comes back.
    ui.sideLeft->click();
    // Both the bar and its page disappear, and the second click must bring both back without
    // choosing the page again.
    QVERIFY(!ui.sidebarLeft->isVisible() && !ui.sideWidgetLeft->isVisible());
    ui.sideLeft->click();
    QVERIFY(ui.sidebarLeft->isVisible() && ui.sideWidgetLeft->isVisible());
    // A page's close button closes it through its side-bar button.
    emit ui.bookmarkPage->SignaleClickedClose();
    QTRY_COMPARE(m_window->LeftSideIndexForTest(), -1);
    // The menu command opens a page even when the side bar is hidden.
    ui.sideLeft->click();
    m_window->OnMainMenuTrigger(QStringLiteral("annotation"));
    // Also shows that a page opens after the previous one was closed and the index was -1.
    QCOMPARE(m_window->LeftSideIndexForTest(), 2);
    QVERIFY(ui.sideLeft->isChecked());
    QVERIFY(ui.sideWidgetLeft->isVisible());
}

void TestWindowTabs::closeRequestNeverClosesClean()
{
    QSignalSpy closed(m_window, &MainBox::SignalDocumentClosed);
    // close() returns false when the window refuses the close event. The window stays visible and
    // reports the request through one signal, leaving the closing itself to the receiver.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), true);
}

KVTEST_MAIN_APP(TestWindowTabs, OxApplication)
#include "window_tabs.moc"
