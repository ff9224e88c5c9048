// The window's own keys, pressed in an active window: tool keys and their permission checks, the zoom
// keys in both spellings, the side-page keys, and only the window of the current tab reacting. Tool
// tips name the keys that are really bound.
#include "kvtest.h"
#include "pdffixtures.h"
#include "sidebar/attachmentpage.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cpdfcore.h>
#include <cshadowbutton.h>
#include <oxapplication.h>

#include <QAction>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

QString Native(const char* portable)
{
    return QKeySequence(QLatin1String(portable), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

} // namespace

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

private:
    MainBox* OpenActive(const QString& name);

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

void TestWindowShortcuts::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 3));
    QVERIFY(PdfFixtures::WriteProtectedDocument(m_dir.filePath(QStringLiteral("locked.pdf")),
                                                PdfFixtures::Spec(), QString(), QStringLiteral("owner"),
                                                0x4));
}

void TestWindowShortcuts::cleanup()
{
    m_parent.reset();
}

MainBox* TestWindowShortcuts::OpenActive(const QString& name)
{
    if (!m_parent)
        m_parent = MakeParent();
    int error = -1;
    MainBox* window = Open(m_parent.get(), m_dir.filePath(name), error);
    if (!window)
        return nullptr;
    m_parent->activateWindow();
    if (!QTest::qWaitForWindowActive(m_parent.get()))
        return nullptr;
    return window;
}

void TestWindowShortcuts::annotateKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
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
    ui.flatTab->SetCurrentIndex(MainBox::Page);
    QTest::keyClick(ui.pdfWidget, Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(window->GetModuleIndex(), MainBox::Annotate);
    auto* tool = window->findChild<QPushButton*>(button);
    QVERIFY(tool);
    QVERIFY(tool->isChecked());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), type);
    // A key opens no popup.
    QVERIFY(!window->ColorPanelForTest());
    QVERIFY(!window->PencilPanelForTest());
}

void TestWindowShortcuts::annotateKeyNeedsPermission()
{
    MainBox* window = OpenActive(QStringLiteral("locked.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(!ui.pdfWidget->GetPdfCore()->CanAnnotate());
    QTest::keyClick(ui.pdfWidget, Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier);
    // Nothing at all, not even the tab.
    QCOMPARE(window->GetModuleIndex(), MainBox::View);
    QVERIFY(!ui.highlightText->isChecked());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
    QCOMPARE(window->AnnotateToolIdForTest(), -1);
    // A side page made only now, long after the document opened, is held to the same rights.
    QVERIFY(!ui.attachmentPage);
    ui.buttonAttachment->click();
    QVERIFY(ui.attachmentPage);
    QVERIFY(!ui.attachmentPage->IsEditable());
}

void TestWindowShortcuts::annotateKeyNeverDropsTheTool()
{
    MainBox* window = OpenActive(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QTest::keyClick(ui.pdfWidget, Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier);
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
    current->SetZoom(100);
    other->SetZoom(100);
    QTest::keyClick(current, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(current->GetZoomPercent() > 100);
    QCOMPARE(other->GetZoomPercent(), 100.0f);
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
    QTest::keyClick(ui.pdfWidget, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->LeftSideIndexForTest(), 1);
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
    QVERIFY(ui.actionAddLink->text().endsWith(QLatin1Char('\t') + Native("Ctrl+Shift+L")));
    // Every key a tip names is one the window bound.
    const QList<QKeySequence> undo = window->ShortcutKeysForTest(QStringLiteral("undo"));
    QVERIFY(!undo.isEmpty());
    QCOMPARE(ui.buttonUndo->toolTip(),
             QStringLiteral("Undo(%1)").arg(undo.first().toString(QKeySequence::NativeText)));
    QCOMPARE(window->ShortcutKeysForTest(QStringLiteral("zoom_in")).size(), 2);
    QCOMPARE(ui.buttonSave->toolTip(),
             QStringLiteral("Save(%1)").arg(ui.buttonSave->shortcut().toString(QKeySequence::NativeText)));
}

KVTEST_MAIN_APP(TestWindowShortcuts, OxApplication)
#include "window_shortcuts.moc"
