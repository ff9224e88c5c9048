// The window's own keys, pressed in an active window: tool keys and their permission checks, the zoom
// keys in both spellings, the side-page keys, and only the window of the current tab reacting. Tool
// tips name the keys that are really bound.
#include "kvtest.h"
#include "panel/textpropertypanel.h"
#include "pdffixtures.h"
#include "sidebar/attachmentpage.h"
#include "sidebar/cthumblistview.h"
#include "sidebar/propertypage.h"
#include "sidebar/textblockproperty.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cpdfcore.h>
#include <cshadowbutton.h>
#include <oxapplication.h>
#include <pagemanagemodule.h>
#include <pdfdocument.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

// Turns a key written in Qt's portable form into the text the running platform shows for it, so
// the expected tips hold everywhere: "Ctrl+Shift+2" stays in words on Windows but becomes symbols
// on macOS.
QString Native(const char* portable)
{
    return QKeySequence(QLatin1String(portable), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

} // namespace

// Each case opens its windows through OpenActive, sends keys with QTest and reads the outcome from
// the widgets in UiForTest and from the ForTest getters. QtTest pairs a case with its table by the
// _data suffix, so the order of the two declarations does not matter.
class TestWindowShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void annotateKeys_data();
    void annotateKeys();
    void annotateKeyNeedsPermission();
    void annotateKeyNeverDropsTheTool();
    void zoomKeys_data();
    void zoomKeys();
    void onlyTheCurrentWindowReacts();
    void sidePageKeysKeepThePageOpen();
    void addTextKeyArmsTheToolOnTheEditTab();
    void toolTipsNameTheBoundKeys();
    void documentKeysFromEveryPlace_data();
    void textStyleKeysHaveOneOwner();
    void documentKeysFromEveryPlace();

private:
    MainBox* OpenActive(const QString& name);

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

void TestWindowShortcuts::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 3));
    // annotateKeyNeedsPermission opens this file without giving a password and counts on
    // CanAnnotate being false for it.
    QVERIFY(PdfFixtures::WriteProtectedDocument(m_dir.filePath(QStringLiteral("locked.pdf")),
                                                PdfFixtures::Spec(), QString(), QStringLiteral("owner"),
                                                0x4));
}

void TestWindowShortcuts::cleanup()
{
    // Runs after each case, failed ones too. The null pointer makes the next OpenActive build a
    // new parent, so no case starts with the parent of the one before.
    m_parent.reset();
}

// Returns null when the document does not open or the parent does not become active, so callers
// check the result first. A second call within one case reuses the parent, which puts both windows
// under the same one.
MainBox* TestWindowShortcuts::OpenActive(const QString& name)
{
    if (!m_parent)
        m_parent = MakeParent();
    int error = -1;
    MainBox* window = Open(m_parent.get(), m_dir.filePath(name), error);
    if (!window)
        return nullptr;
    m_parent->activateWindow();
    // Qt matches shortcuts only in the active window; without this wait a key could be sent too
    // early and the case would fail at random.
    if (!QTest::qWaitForWindowActive(m_parent.get()))
        return nullptr;
    return window;
}

void TestWindowShortcuts::annotateKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    // The number GetCommentTool has to return once the key was pressed.
    QTest::addColumn<int>("type");
    // Read as: Alt+Shift+H has to check the button whose object name is highlight_text and leave
    // the view with comment tool 8.
    QTest::newRow("highlight") << int(Qt::Key_H) << "highlight_text" << 8;
    QTest::newRow("underline") << int(Qt::Key_U) << "button_underline" << 25;
    QTest::newRow("strikeout") << int(Qt::Key_S) << "button_strikeout" << 23;
    QTest::newRow("squiggly") << int(Qt::Key_V) << "button_squiggly" << 21;
    QTest::newRow("pencil") << int(Qt::Key_P) << "button_pencil" << 9;
    QTest::newRow("typewriter") << int(Qt::Key_T) << "button_text" << 7;
    QTest::newRow("sticky note") << int(Qt::Key_N) << "button_note" << 24;
}

void TestWindowShortcuts::annotateKeys()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, type);
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // From the Page tab too: the key brings the Annotate tab.
    QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page));
    // The tab strip is moved along with the slot call, so both start on Page and the Annotate tab
    // checked below can only come from the key.
    ui.flatTab->SetCurrentIndex(MainBox::Page);
    // The checks that follow do not wait, so tab, button and tool must all have changed by the
    // time keyClick returns.
    QTest::keyClick(ui.pdfWidget, Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(window->GetModuleIndex(), MainBox::Annotate);
    // Found by object name so that one table serves all the tools; a renamed button gives null and
    // fails in the next line.
    auto* tool = window->findChild<QPushButton*>(button);
    QVERIFY(tool);
    QVERIFY(tool->isChecked());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), type);
    // A key opens no popup.
    QVERIFY(!window->ColorPanelForTest());
    // The getter has to return null: after the key the pencil panel must not even exist, hidden or
    // not.
    QVERIFY(!window->PencilPanelForTest());
}

void TestWindowShortcuts::annotateKeyNeedsPermission()
{
    MainBox* window = OpenActive(QStringLiteral("locked.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Makes sure the document really denies annotating; otherwise the checks below would say
    // nothing about the permission.
    QVERIFY(!ui.pdfWidget->GetPdfCore()->CanAnnotate());
    QTest::keyClick(ui.pdfWidget, Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier);
    // Nothing at all, not even the tab.
    QCOMPARE(window->GetModuleIndex(), MainBox::View);
    QVERIFY(!ui.highlightText->isChecked());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
    // The two numberings differ: here -1 means no tool and 0 is the highlighter, while
    // GetCommentTool uses 0 for none and 8 for the highlighter.
    QCOMPARE(window->AnnotateToolIdForTest(), -1);
    // A side page made only now, long after the document opened, is held to the same rights.
    QVERIFY(!ui.attachmentPage);
    ui.buttonAttachment->click();
    // The pointer was null before the click. The new page is seen here because ui refers to the
    // window's own struct and is no copy.
    QVERIFY(ui.attachmentPage);
    QVERIFY(!ui.attachmentPage->IsEditable());
}

void TestWindowShortcuts::annotateKeyNeverDropsTheTool()
{
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QTest::keyClick(ui.pdfWidget, Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier);
    // The second press is the point of the case: a plain click on a checked tool would switch it
    // off, whereas the key has to leave it on.
    QTest::keyClick(ui.pdfWidget, Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(ui.highlightText->isChecked());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 8);
    QCOMPARE(window->AnnotateToolIdForTest(), 0);
    // A click on the tool the key chose drops it as usual.
    ui.highlightText->click();
    QVERIFY(!ui.highlightText->isChecked());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
}

void TestWindowShortcuts::zoomKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("in");
    // On many keyboards plus is Shift and the equals key, so zooming in is bound in both
    // spellings; toolTipsNameTheBoundKeys expects two keys for zoom_in as well.
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << true;
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << true;
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << false;
}

void TestWindowShortcuts::zoomKeys()
{
    QFETCH(int, key);
    QFETCH(bool, in);
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    CPdfWidget* view = window->UiForTest().pdfWidget;
    // A known start value that leaves room both ways. Only the direction is checked below, not the
    // size of the step.
    view->SetZoom(100);
    QTest::keyClick(view, Qt::Key(key), Qt::ControlModifier);
    if (in)
        QVERIFY(view->GetZoomPercent() > 100);
    else
        QVERIFY(view->GetZoomPercent() < 100);
}

void TestWindowShortcuts::onlyTheCurrentWindowReacts()
{
    MainBox* first = OpenActive(QStringLiteral("doc.pdf"));
    MainBox* second = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(first && second);
    // As tabs: the other tab's window is hidden.
    first->hide();
    CPdfWidget* current = second->UiForTest().pdfWidget;
    CPdfWidget* other = first->UiForTest().pdfWidget;
    // Both views start at the same zoom, so a key that reached the hidden window would show as a
    // value other than 100.
    current->SetZoom(100);
    other->SetZoom(100);
    QTest::keyClick(current, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(current->GetZoomPercent() > 100);
    QCOMPARE(other->GetZoomPercent(), 100.0f);
    // The same check for a tool key: the current window goes to Annotate and the hidden one stays
    // on View.
    QTest::keyClick(current, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(second->GetModuleIndex(), MainBox::Annotate);
    QCOMPARE(first->GetModuleIndex(), MainBox::View);
}

void TestWindowShortcuts::sidePageKeysKeepThePageOpen()
{
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QTest::keyClick(ui.pdfWidget, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->LeftSideIndexForTest(), 1);
    // Pressing the same key again must not close the page as a toggle would; the index stays 1,
    // one less than the digit.
    QTest::keyClick(ui.pdfWidget, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->LeftSideIndexForTest(), 1);
    // Asks whether the side widget is shown within the window, which does not depend on the
    // window's own parents being visible.
    QVERIFY(ui.sideWidgetLeft->isVisibleTo(window));
    QCOMPARE(ui.sideWidgetLeft->currentIndex(), 1);
}

void TestWindowShortcuts::addTextKeyArmsTheToolOnTheEditTab()
{
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QTest::keyClick(ui.pdfWidget, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->GetModuleIndex(), MainBox::Edit);
    // The tool is clicked 150 ms later, after the tab's own 100 ms click started editing.
    QTRY_COMPARE(window->ElementToolIdForTest(), 1);
    QVERIFY(ui.buttonEditAll->isChecked());
    QVERIFY(ui.actionEditAll->isChecked());
    // The view and the window number the element tools differently: the same text tool is 8 here
    // and 1 in ElementToolIdForTest.
    QCOMPARE(ui.pdfWidget->GetElementTool(), 8);
    QVERIFY(ui.buttonEditText->isChecked());
}

void TestWindowShortcuts::toolTipsNameTheBoundKeys()
{
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QCOMPARE(ui.highlightText->toolTip(), QStringLiteral("Highlight(%1)").arg(Native("Alt+Shift+H")));
    // The side-page keys are Ctrl+Shift+digit, and the tips say so.
    QCOMPARE(ui.buttonBookmark->toolTip(), QStringLiteral("Bookmarks(%1)").arg(Native("Ctrl+Shift+2")));
    QCOMPARE(ui.buttonEditText->toolTip(),
             QStringLiteral("Insert a text box into your current PDF(%1)").arg(Native("Ctrl+Shift+T")));
    // In a Qt menu the text after a tab character is drawn in the shortcut column, so the key is
    // part of the action's text here.
    QVERIFY(ui.actionAddLink->text().endsWith(QLatin1Char('\t') + Native("Ctrl+Shift+L")));
    // Every key a tip names is one the window bound.
    const QList<QKeySequence> undo = window->ShortcutKeysForTest(QStringLiteral("undo"));
    QVERIFY(!undo.isEmpty());
    // The expected tip is built from the key the window really bound, so a tip and a binding that
    // drift apart fail here.
    QCOMPARE(ui.buttonUndo->toolTip(),
             QStringLiteral("Undo(%1)").arg(undo.first().toString(QKeySequence::NativeText)));
    QCOMPARE(window->ShortcutKeysForTest(QStringLiteral("zoom_in")).size(), 2);
    QCOMPARE(ui.buttonSave->toolTip(),
             QStringLiteral("Save(%1)").arg(ui.buttonSave->shortcut().toString(QKeySequence::NativeText)));
}

void TestWindowShortcuts::documentKeysFromEveryPlace_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("view") << "view";
    QTest::newRow("thumbnails") << "thumbnails";
    QTest::newRow("bookmarks") << "bookmarks";
    QTest::newRow("attachments") << "attachments";
    QTest::newRow("page box after Return") << "page box";
}

// Undo, redo, save and find work wherever the keys are in the document window, as long as no text
// field takes the key for itself.
void TestWindowShortcuts::documentKeysFromEveryPlace()
{
    QFETCH(QString, place);
    // Each row saves its document, so it gets a file of its own and leaves doc.pdf alone; "page
    // box" gives keys_page_box.pdf.
    const QString name =
        QStringLiteral("keys_%1.pdf").arg(QString(place).replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(name), 3));
    MainBox* window = OpenActive(name);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CPdfCore* core = ui.pdfWidget->GetPdfCore();
    // Tells from the size of the first page whether the rotation is in force: upright it is higher
    // than wide, after the turn wider than high. The index counts from 0, while GetCurrentPage
    // further down counts from 1.
    const auto turned = [core] {
        const PDFCORE_PAGE_SIZE size = core->GetDocument()->GetPageSize(0);
        return size.width > size.height;
    };
    QVERIFY(core->GetPageManageModule()->RotatePages(
        {{QStringLiteral("all"), false}, {QStringLiteral("page_index_list"), QVariantList{0}}}, false));
    // Keys are sent only once the page is turned and both buttons are enabled, so a later failure
    // is not for want of something to undo or save.
    QTRY_VERIFY(turned() && ui.buttonSave->isEnabled() && ui.buttonUndo->isEnabled());

    QWidget* keys = nullptr;
    if (place == QLatin1String("view")) {
        keys = ui.pdfWidget;
    } else if (place == QLatin1String("thumbnails")) {
        QTest::keyClick(ui.pdfWidget, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
        keys = window->findChild<CThumbListView*>(QStringLiteral("thumb_list"));
    } else if (place == QLatin1String("bookmarks") || place == QLatin1String("attachments")) {
        const bool bookmarks = place == QLatin1String("bookmarks");
        QTest::keyClick(ui.pdfWidget, bookmarks ? Qt::Key_2 : Qt::Key_4,
                        Qt::ControlModifier | Qt::ShiftModifier);
        // A document without bookmarks or attachments: the page shows its tool row and the empty
        // state, and the keys go to the first button of the row.
        QWidget* page = ui.sideWidgetLeft->currentWidget();
        QVERIFY(page);
        const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
        // The first button that fits wins, as keys is set only once. A hidden button, or one that
        // does not accept focus by Tab, is passed over.
        for (QPushButton* button : buttons)
            if (!keys && button->isVisible() && (button->focusPolicy() & Qt::TabFocus))
                keys = button;
    } else {
        auto* box = ui.pageEditor->findChild<QLineEdit*>(QStringLiteral("edit_page"));
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(box->hasFocus());
        // With the old number selected the typed 2 replaces it; otherwise it would be added to it,
        // and 1 could become 12.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2"));
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 2);
        // The focus is taken as Return left it, since where the keys go after a page jump is what
        // this row tests.
        keys = QApplication::focusWidget();
    }
    QVERIFY(keys);
    // Setting the focus by hand would defeat the page box row, so only the other places get it
    // here.
    if (place != QLatin1String("page box")) {
        QTRY_VERIFY(keys->isVisible());
        keys->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(keys->hasFocus());
    }

    // Looks up the focus widget at each press, so the keys follow the focus if an earlier one
    // moved it.
    const auto press = [](const QKeySequence& key) { QTest::keySequence(QApplication::focusWidget(), key); };
    press(QKeySequence::Undo);
    // The message names the class of the widget that had the focus, which tells where the key got
    // lost.
    QTRY_VERIFY2(!turned(),
                 qPrintable(QStringLiteral("Undo did nothing from %1")
                                .arg(QLatin1String(QApplication::focusWidget()->metaObject()->className()))));
    // Written out because Qt's standard Redo key is not Ctrl+Y on every platform. Redo also brings
    // the turn back, so that Save has a change to write.
    press(QKeySequence(QStringLiteral("Ctrl+Y")));
    QTRY_VERIFY2(turned(), "Redo did nothing");
    press(QKeySequence::Save);
    QTRY_VERIFY2(!core->IsDirty(), "Save did nothing");
    QVERIFY(!ui.buttonSave->isEnabled());
    // Find comes last because the find bar's field takes the focus when it is shown, and later
    // keys would land there.
    press(QKeySequence::Find);
    QTRY_VERIFY2(ui.searchPanel->isVisible(), "Find did nothing");
}

// The text toolbar over the text and the Properties page's text panel show the same style buttons:
// with both shown, Ctrl+B, I and U each click one button once (the toolbar's), never none.
void TestWindowShortcuts::textStyleKeysHaveOneOwner()
{
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CPdfWidget* view = ui.pdfWidget;
    // Called directly, so the toolbar exists when the call returns; a false result means that no
    // slot matched the name and arguments.
    QVERIFY(QMetaObject::invokeMethod(view, "SlotPopupTypewriterProperty", Qt::DirectConnection,
                                      Q_ARG(QRectF, QRectF(60, 300, 200, 40)),
                                      Q_ARG(QVariantMap, TextPropertyPanel::GetDefaultTextStyle())));
    auto* toolbar = view->findChild<TextPropertyPanel*>();
    QVERIFY(toolbar && toolbar->isVisible());
    QTest::mouseClick(ui.buttonProperty, Qt::LeftButton);
    TextBlockProperty* panel = ui.GetPropertyPage()->GetTextBlockPanel();
    QVERIFY(panel);
    // Brings the text panel to the front by hand, as no text was selected that would do it. Both
    // sets of style buttons are then visible at once.
    ui.GetPropertyPage()->GetStack()->setCurrentWidget(panel);
    QTRY_VERIFY(panel->isVisible());
    // The spies are made after both panels are shown, so signals sent while they were set up are
    // not counted.
    QSignalSpy toolbarBold(toolbar, &TextPropertyPanel::SignalBoldChanged);
    QSignalSpy panelBold(panel, &TextBlockProperty::SignalBoldChanged);
    QSignalSpy toolbarItalic(toolbar, &TextPropertyPanel::SignalItalicChanged);
    QSignalSpy toolbarUnderline(toolbar, &TextPropertyPanel::SignalUnderlineChanged);
    view->setFocus();
    // When two enabled shortcuts share a key, Qt reports it as ambiguous and clicks neither
    // button. A count of 1 here and 0 for the panel shows that only the toolbar holds the key.
    QTest::keySequence(view, QKeySequence::Bold);
    QCOMPARE(toolbarBold.count(), 1);
    // The default style is not bold, so the first press has to switch it on.
    QCOMPARE(toolbarBold.at(0).at(0).toBool(), true);
    QCOMPARE(panelBold.count(), 0);
    QTest::keySequence(view, QKeySequence::Italic);
    QCOMPARE(toolbarItalic.count(), 1);
    QTest::keySequence(view, QKeySequence::Underline);
    QCOMPARE(toolbarUnderline.count(), 1);
    // Without the toolbar the panel's buttons take the keys.
    toolbar->hide();
    QTest::keySequence(view, QKeySequence::Bold);
    QCOMPARE(panelBold.count(), 1);
    // Still 1 from the first press: the hidden toolbar did not react to this one.
    QCOMPARE(toolbarBold.count(), 1);
}

// The application has to be an OxApplication, because initTestCase goes through its getInstance.
KVTEST_MAIN_APP(TestWindowShortcuts, OxApplication)
#include "window_shortcuts.moc"
