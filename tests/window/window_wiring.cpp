// How the window's parts are tied together: side pages toggled by their buttons and closed by their
// own close buttons, the view's changes reaching the window one event-loop turn later, and the view's
// property questions answered in place.
#include "kvtest.h"
#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include "pdffixtures.h"
#include "sidebar/bookmarkpage.h"
#include "sidebar/propertypage.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cpdfcore.h>
#include <cshadowbutton.h>
#include <oxapplication.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace WindowFixture;

// Drives a real document window by clicking its buttons and raising the view's signals directly,
// then reads the buttons, side stacks and dirty state to see how the window reacted. The document
// file is written once, but init opens a new window on it for each test and cleanup destroys that
// window, so no test inherits another's open pages or dirty mark. Reactions that come in a later
// event-loop turn are awaited with the QTRY checks, which run the loop. Plain checks cover what
// must already hold when a click or signal returns.
class TestWindowWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sidePageToggles();
    void sidePageCloseButtons_data();
    void sidePageCloseButtons();
    void changesMarkDirtyAfterTheLoopTurns_data();
    void changesMarkDirtyAfterTheLoopTurns();
    void eraserAndPageChangesDoNotMarkTheDocument();
    void propertyQuestionsAnsweredFromStoredSettings();
    void propertyQuestionsAnsweredFromOpenPopups();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
    // Borrowed: the window is opened under m_parent and goes away with it, so this must not be
    // used after cleanup.
    MainBox* m_window = nullptr;
};

// Runs once, before the first window. When a check fails here Qt Test runs none of the test
// functions, so none of them starts without its document.
void TestWindowWiring::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 3));
}

// Runs before each data row too, so every row of the data-driven tests starts from a newly opened
// window.
void TestWindowWiring::init()
{
    m_parent = MakeParent();
    int error = -1;
    m_window = Open(m_parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error);
    QVERIFY(m_window);
}

// Qt Test calls this even when a failed check has returned early from the test, so a window does
// not leak into the next one.
void TestWindowWiring::cleanup()
{
    m_window = nullptr;
    m_parent.reset();
}

void TestWindowWiring::sidePageToggles()
{
    const MainBoxUi& ui = m_window->UiForTest();
    // A new window starts with the thumbnails, index 0, open on the left; -1 stands for a closed
    // side.
    QCOMPARE(m_window->LeftSideIndexForTest(), 0);
    QVERIFY(ui.buttonThumbnail->isChecked());

    // The open page's button closes it and leaves no button checked.
    ui.buttonThumbnail->click();
    QCOMPARE(m_window->LeftSideIndexForTest(), -1);
    QVERIFY(!ui.buttonThumbnail->isChecked());
    // isVisibleTo asks whether the widget would show if the window did, so the result does not
    // depend on the window really being on screen.
    QVERIFY(!ui.sideWidgetLeft->isVisibleTo(m_window));

    ui.buttonThumbnail->click();
    QCOMPARE(m_window->LeftSideIndexForTest(), 0);
    QVERIFY(ui.sideWidgetLeft->isVisibleTo(m_window));

    // Another button switches the page.
    ui.buttonBookmark->click();
    // The window's own index and the stack's current page must move together, and the old button
    // must lose its check without being clicked.
    QCOMPARE(m_window->LeftSideIndexForTest(), 1);
    QCOMPARE(ui.sideWidgetLeft->currentIndex(), 1);
    QVERIFY(ui.buttonBookmark->isChecked());
    QVERIFY(!ui.buttonThumbnail->isChecked());

    // The property page opens with its button and closes with it again.
    const int right = m_window->RightSideIndexForTest();
    ui.buttonProperty->click();
    // Whether the property page starts open is left free. If it starts at 0 the first click must
    // give -1, if it starts at -1 the click must give 0, and the second click has to return to the
    // start either way.
    QCOMPARE(m_window->RightSideIndexForTest(), right == 0 ? -1 : 0);
    ui.buttonProperty->click();
    QCOMPARE(m_window->RightSideIndexForTest(), right);
}

void TestWindowWiring::sidePageCloseButtons_data()
{
    // The left stack's index of the page, or -1 for the right one. Pages other than the thumbnails
    // are made when first opened, so their close buttons are wired then.
    QTest::addColumn<int>("left");
    QTest::newRow("thumbnails") << 0;
    QTest::newRow("bookmarks") << 1;
    QTest::newRow("comments") << 2;
    QTest::newRow("attachments") << 3;
    QTest::newRow("properties") << -1;
}

// Opens the page under test, raises its close signal by name, and waits for the side to collapse.
// One body serves pages of unrelated classes because the signal is looked up at run time; a page
// without it makes invokeMethod return false and fails the check.
void TestWindowWiring::sidePageCloseButtons()
{
    QFETCH(int, left);
    const bool right = left < 0;
    const MainBoxUi& ui = m_window->UiForTest();
    // The button is a toggle, so it is clicked only when the page is closed; otherwise it would
    // close the page the test needs.
    if (right && m_window->RightSideIndexForTest() == -1)
        ui.buttonProperty->click();
    // The order has to match the left stack's indexes, because the row's value is used as a
    // subscript here.
    const QList<QPushButton*> leftButtons = {ui.buttonThumbnail, ui.buttonBookmark, ui.buttonComment,
                                             ui.buttonAttachment};
    // The thumbnails row, 0, is open already and gets no click. The comments row, 2, differs from
    // the starting 0, so leftButtons[2] is clicked.
    if (!right && m_window->LeftSideIndexForTest() != left)
        leftButtons[left]->click();
    QCOMPARE(right ? m_window->RightSideIndexForTest() : m_window->LeftSideIndexForTest(), right ? 0 : left);
    // Fetched after the click, since a page may not exist until it is first opened.
    QWidget* page = right ? static_cast<QWidget*>(ui.GetPropertyPage()) : ui.SideLeftPage(left);
    QStackedWidget* stack = right ? ui.sideWidgetRight : ui.sideWidgetLeft;
    QCOMPARE(stack->currentWidget(), page);
    QVERIFY(page->isVisibleTo(m_window));
    // Every page's close button is its "SignaleClickedClose".
    QVERIFY(QMetaObject::invokeMethod(page, "SignaleClickedClose"));
    // The close button clicks the side bar's checked button (an animated click).
    if (right)
        QTRY_COMPARE(m_window->RightSideIndexForTest(), -1);
    else
        QTRY_COMPARE(m_window->LeftSideIndexForTest(), -1);
    // With no page left open the whole stack is hidden, not just the page.
    QVERIFY(!stack->isVisibleTo(m_window));
}

// Each row names a signal of the view, which the test raises by that name.
void TestWindowWiring::changesMarkDirtyAfterTheLoopTurns_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("annotation added") << "SignalCommentAdded";
    QTest::newRow("annotation changed") << "SignalCommentChanged";
    QTest::newRow("element added") << "SignalElementAdded";
    QTest::newRow("element changed") << "SignalElementChanged";
    QTest::newRow("element deleted") << "SignalElementDeleted";
    QTest::newRow("attachment changed") << "SignalAttachmentChanged";
    QTest::newRow("bookmarks changed") << "SignalOutlineChanged";
}

void TestWindowWiring::changesMarkDirtyAfterTheLoopTurns()
{
    QFETCH(QString, signal);
    const MainBoxUi& ui = m_window->UiForTest();
    // The spy has to be in place before the signal is raised, or an early report would go unseen
    // and the check for zero would prove nothing.
    QSignalSpy changed(m_window, &MainBox::SignalDocumentChanged);
    CPdfWidget* view = ui.pdfWidget;
    // invokeMethod needs arguments that match the signal's, and this one carries a bool, so it
    // cannot share the call below.
    if (signal == QLatin1String("SignalCommentAdded"))
        QVERIFY(QMetaObject::invokeMethod(view, "SignalCommentAdded", Q_ARG(bool, false)));
    else
        QVERIFY(QMetaObject::invokeMethod(view, signal.toLatin1().constData()));
    // Not yet: the module that changed the document finishes first.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!ui.buttonSave->isEnabled());
    QTRY_COMPARE(changed.count(), 1);
    // The first argument of the report is the dirty flag, which must agree with the Save button
    // and the core.
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(ui.buttonSave->isEnabled());
    QVERIFY(view->GetPdfCore()->IsDirty());
}

void TestWindowWiring::eraserAndPageChangesDoNotMarkTheDocument()
{
    const MainBoxUi& ui = m_window->UiForTest();
    QSignalSpy changed(m_window, &MainBox::SignalDocumentChanged);
    ui.buttonEraser->setChecked(true);
    emit ui.pdfWidget->SignalEraserEndWiping();
    QVERIFY(ui.buttonEraser->isChecked());
    // Waiting for the button to release also turns the event loop, so a report caused by the
    // eraser would have had its chance to arrive before the count is checked.
    QTRY_VERIFY(!ui.buttonEraser->isChecked());
    QCOMPARE(changed.count(), 0);

    // Page operations mark the document themselves; the window only reports the state.
    emit ui.pdfWidget->SignalPagesChanged();
    QTRY_COMPARE(changed.count(), 1);
    // No page was really edited, so the state reported is still clean.
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QVERIFY(!ui.pdfWidget->GetPdfCore()->IsDirty());
}

void TestWindowWiring::propertyQuestionsAnsweredFromStoredSettings()
{
    // The user's stored tool settings, as the program hands them to the window; put back after.
    struct Restore
    {
        // A destructor does this because a failed check returns from the test at once, and the
        // panels' defaults are static and would reach later tests.
        ~Restore()
        {
            ShapePropertyPanel::SetDefaultConfig({});
            ColorPropertyPanel::SetDefaultConfig({});
            PencilPropertyPanel::SetDefaultConfig({});
        }
    } restore;
    ShapePropertyPanel::SetDefaultConfig({{"ShapeType", 11},
                                          {"BorderWidth", 5.0f},
                                          {"Opacity", 0.4f},
                                          {"BorderColor", QColor(16, 32, 48)},
                                          {"FillColor", QColor(64, 80, 96)},
                                          {"IsFill", true}});
    ColorPropertyPanel::SetDefaultConfig(
        {{"HighlightAnnotConfig", QVariantMap{{"StrokeColor", QColor(160, 176, 192)}}}});
    PencilPropertyPanel::SetDefaultConfig(
        {{"PenWidth", 3.0f}, {"Opacity", 0.6f}, {"PenColor", QColor(112, 128, 144)}});

    const MainBoxUi& ui = m_window->UiForTest();
    // No shape panel exists yet, so the answers below can only come from the stored settings.
    QVERIFY(!m_window->ShapePanelForTest());
    float width = 0;
    float opacity = 0;
    QColor border;
    QColor fill;
    bool isFill = false;
    // The arguments are references that the window fills before emit returns, so they are read
    // without running the loop. They start at values other than the expected ones, so an
    // unanswered question fails.
    emit ui.pdfWidget->SignalGetShapeProperty(width, opacity, border, fill, isFill);
    QCOMPARE(width, 5.0f);
    QCOMPARE(opacity, 0.4f);
    QCOMPARE(border, QColor(16, 32, 48));
    QCOMPARE(fill, QColor(64, 80, 96));
    QCOMPARE(isFill, true);

    QColor color;
    // The colour is looked up per comment type: type 8 has to be answered from the
    // HighlightAnnotConfig entry stored above.
    emit ui.pdfWidget->SignalGetColorProperty(PDFCORE_COMMENT_TYPE(8), color);
    QCOMPARE(color, QColor(160, 176, 192));

    float penWidth = 0;
    float penOpacity = 0;
    QColor penColor;
    emit ui.pdfWidget->SignalGetPencilProperty(penWidth, penOpacity, penColor);
    QCOMPARE(penWidth, 3.0f);
    QCOMPARE(penOpacity, 0.6f);
    QCOMPARE(penColor, QColor(112, 128, 144));
}

void TestWindowWiring::propertyQuestionsAnsweredFromOpenPopups()
{
    const MainBoxUi& ui = m_window->UiForTest();
    // A selected ink annotation's popup shows its values; the view's next question gets them.
    emit ui.pdfWidget->SignalPopupPencilProperty(7, 0.5f, QColor(10, 20, 30), QPoint(100, 100));
    QVERIFY(m_window->PencilPanelForTest());
    float width = 0;
    float opacity = 0;
    QColor color;
    emit ui.pdfWidget->SignalGetPencilProperty(width, opacity, color);
    QCOMPARE(width, 7.0f);
    QCOMPARE(opacity, 0.5f);
    QCOMPARE(color, QColor(10, 20, 30));
    // Closes the popup before cleanup destroys the window.
    m_window->PencilPanelForTest()->hide();
}

KVTEST_MAIN_APP(TestWindowWiring, OxApplication)
#include "window_wiring.moc"
