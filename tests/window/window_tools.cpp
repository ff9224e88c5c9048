// The annotate and edit tools: choosing and dropping a tool, the popups' hover timing, the stamp
// chooser kept on screen, the eye, edit modes, and the buttons that hand a job to the program.
#include "kvtest.h"
#include "modalguard.h"
#include "pagesplitbox.h"
#include "panel/colorpropertypanel.h"
#include "panel/stamppanel.h"
#include "pdffixtures.h"
#include "sidebar/cpagelistview.h"
#include "view/cpdfwidget.h"
#include "viewdriver.h"
#include "windowfixture.h"

#include <cfilechooser.h>
#include <choverbutton.h>
#include <cimagebutton.h>
#include <commentmodule.h>
#include <cpdfcore.h>
#include <cshadowbutton.h>
#include <displaymodule.h>
#include <elementmodule.h>
#include <oxapplication.h>
#include <oxmessagebox.h>
#include <pdfdocument.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace WindowFixture;

namespace {

void Hover(QWidget* button, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(button, &event);
}

// An ink on the first page: one horizontal stroke at height y, from x 100 to 300.
PDFCORE_OBJECT_ID AddInk(PdfDocument& doc, float y)
{
    std::vector<PDFCORE_POINT> stroke;
    for (int x = 100; x <= 300; x += 10)
        stroke.push_back(PDFCORE_POINT{float(x), y});
    PDFCORE_POINT_LIST list{stroke.data(), int32_t(stroke.size()), 0};
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_PENCIL;
    info.borderWidth = 2;
    info.opacity = 1;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.pointLists = &list;
    info.pointListCount = 1;
    return doc.AddComment(0, &info) ? info.id : PDFCORE_OBJECT_ID{0, 0};
}

int InkCount(PdfDocument& doc)
{
    int inks = 0;
    for (const PDFCORE_COMMENT_INFO& info : doc.GetCommentInfoList(0))
        inks += info.type == PDFCORE_COMMENT_PENCIL;
    return inks;
}

// A drag with the left button across the first page at height y (page points), through the view's
// comment overlay as the mouse would go.
void DragAcrossPage(CPdfWidget* view, float y)
{
    CPdfCore* core = view->GetPdfCore();
    DisplayModule* display = core->GetDisplayModule();
    CommentModule* comments = core->GetCommentModule();
    const QPointF onPage = display->GetPageViewportRect(1).center();
    comments->MouseMove(int(onPage.x()), int(onPage.y()));
    ViewDriver driver(comments->GetOverlay());
    driver.press(display->PagePointToScene(1, QPointF(80, y)));
    for (int x = 82; x <= 320; x += 2)
        driver.move(display->PagePointToScene(1, QPointF(x, y)));
    driver.release(display->PagePointToScene(1, QPointF(320, y)));
}

} // namespace

class TestWindowTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void annotateToolTypes_data();
    void annotateToolTypes();
    void secondClickDropsToolAndClosesPanel();
    void hoverShowsColourPanel();
    void hoverOnShapeWithoutPanelDoesNothing();
    void stampPanelKeptOnScreen_data();
    void stampPanelKeptOnScreen();
    void eyeReportsOnceAndDropsTool();
    void arrowPutsTheEraserAway_data();
    void arrowPutsTheEraserAway();
    void eraserStaysChosenAfterAWipe_data();
    void eraserStaysChosenAfterAWipe();
    void editTabStartsAndStopsEditing();
    void clickOnTheShownTabKeepsItsTools_data();
    void clickOnTheShownTabKeepsItsTools();
    void addTextWhileEditingImagesReturnsToEditAll();
    void toolButtonsHandJobsToTheProgram_data();
    void toolButtonsHandJobsToTheProgram();
    void splitMenu();
    void toolOnAChangedDocumentAsksToSaveFirst_data();
    void toolOnAChangedDocumentAsksToSaveFirst();
    void linkMenu();
    void deleteAllLinksAsksFirst_data();
    void deleteAllLinksAsksFirst();
    void imagePathAnswer();
    void typewriterToolTypesWhereClicked();
    void typingGoesOnAfterSaveButton();

private:
    MainBox* OpenWindow(const QString& name = QStringLiteral("doc.pdf"));

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

void TestWindowTools::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 2));
    QVERIFY(PdfFixtures::WriteProtectedDocument(m_dir.filePath(QStringLiteral("locked.pdf")),
                                                PdfFixtures::Spec(), QStringLiteral("open"),
                                                QStringLiteral("owner"), 0xffc));
    // One page with one web link.
    QFile link(m_dir.filePath(QStringLiteral("link.pdf")));
    QVERIFY(link.open(QIODevice::WriteOnly));
    link.write(PdfFixtures::AssemblePdf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R] >>",
         "<< /Type /Annot /Subtype /Link /Rect [72 600 300 640] /Border [0 0 0] "
         "/A << /S /URI /URI (https://example.org/) >> >>"},
        1));
}

void TestWindowTools::cleanup()
{
    CFileChooser::SetPresetAnswer(nullptr);
    OxMessageBox::SetPresetAnswer(nullptr);
    m_parent.reset();
}

MainBox* TestWindowTools::OpenWindow(const QString& name)
{
    m_parent = MakeParent();
    int error = -1;
    return Open(m_parent.get(), m_dir.filePath(name), error);
}

void TestWindowTools::annotateToolTypes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
    QTest::newRow("highlight") << "highlight_text" << 8;
    QTest::newRow("area highlight") << "highlight_area" << 1;
    QTest::newRow("strikeout") << "button_strikeout" << 23;
    QTest::newRow("underline") << "button_underline" << 25;
    QTest::newRow("squiggly") << "button_squiggly" << 21;
    QTest::newRow("pencil") << "button_pencil" << 9;
    QTest::newRow("typewriter") << "button_text" << 7;
    QTest::newRow("sticky note") << "button_note" << 24;
    QTest::newRow("attachment") << "button_attach" << 4;
}

void TestWindowTools::annotateToolTypes()
{
    QFETCH(QString, button);
    QFETCH(int, type);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    auto* tool = window->findChild<QPushButton*>(button);
    QVERIFY(tool);
    tool->click();
    QVERIFY(tool->isChecked());
    QCOMPARE(window->UiForTest().pdfWidget->GetCommentTool(), type);
    for (CPopupWidget* popup : window->findChildren<CPopupWidget*>())
        popup->hide();
    if (window->ColorPanelForTest())
        window->ColorPanelForTest()->hide();
}

void TestWindowTools::secondClickDropsToolAndClosesPanel()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.highlightText->click();
    ColorPropertyPanel* panel = window->ColorPanelForTest();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    ui.highlightText->click();
    QVERIFY(!ui.highlightText->isChecked());
    QCOMPARE(window->AnnotateToolIdForTest(), -1);
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
    // The panel goes 50 ms later, not at once.
    QVERIFY(panel->isVisible());
    QTRY_VERIFY(!panel->isVisible());
}

void TestWindowTools::hoverShowsColourPanel()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Chosen by key: the button is checked and no panel exists yet.
    QVERIFY(QMetaObject::invokeMethod(window, "SlotShortcutUnderline"));
    QVERIFY(ui.buttonUnderline->isChecked());
    QVERIFY(!window->ColorPanelForTest());
    // The first hover in a window shows the panel at once.
    Hover(ui.buttonUnderline, true);
    ColorPropertyPanel* panel = window->ColorPanelForTest();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->GetColor(25), ColorPropertyPanel::GetDefaultColor(25));
    Hover(ui.buttonUnderline, false);
    QTRY_VERIFY(!panel->isVisible());
    // Later hovers wait 200 ms and show it while the mouse is still there.
    Hover(ui.buttonUnderline, true);
    QVERIFY(!panel->isVisible());
    QTRY_VERIFY(panel->isVisible());
    panel->hide();
}

void TestWindowTools::hoverOnShapeWithoutPanelDoesNothing()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.buttonShape->setChecked(true);
    ui.buttonStamp->setChecked(false);
    Hover(ui.buttonShape, true);
    Hover(ui.buttonStamp, true);
    QVERIFY(!window->ShapePanelForTest());
    QVERIFY(!window->StampPanelForTest());
}

void TestWindowTools::stampPanelKeptOnScreen_data()
{
    QTest::addColumn<bool>("nearBottomRight");
    QTest::newRow("bottom-right corner") << true;
    QTest::newRow("above the top") << false;
}

void TestWindowTools::stampPanelKeptOnScreen()
{
    QFETCH(bool, nearBottomRight);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    // The window sits so that the stamp button is near a screen edge.
    const QPoint button = window->UiForTest().buttonStamp->mapTo(m_parent.get(), QPoint(0, 0));
    if (nearBottomRight)
        m_parent->move(area.right() - button.x() - 20, area.bottom() - button.y() - 40);
    else
        m_parent->move(area.left() + 10, area.top() - button.y() - 300);
    int notices = 0;
    OxMessageBox::SetPresetAnswer([&notices](OxMessageBox*) {
        ++notices;
        return 3;
    });
    window->UiForTest().buttonStamp->click();
    StampPanel* panel = window->StampPanelForTest();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    const QRect placed(panel->pos(), QSize(554, 540));
    if (nearBottomRight) {
        QCOMPARE(placed.x(), area.right() - 554);
        QCOMPARE(placed.y(), area.bottom() - 540);
    } else {
        QCOMPARE(placed.y(), area.top());
    }
    panel->hide();
    // The chooser offers its stamps: nothing tells the user the tool is missing.
    QCoreApplication::processEvents();
    QCOMPARE(notices, 0);
    OxMessageBox::SetPresetAnswer(nullptr);
}

void TestWindowTools::eyeReportsOnceAndDropsTool()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.buttonText->click();
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 7);
    QVERIFY(!ui.buttonEye->property("ga_report").isValid());
    ui.buttonEye->click();
    QVERIFY(ui.buttonEye->property("ga_report").toBool());
    // Hiding the annotations drops the tool.
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
    QVERIFY(!ui.buttonText->isChecked());
    ui.buttonEye->click();
    QVERIFY(!ui.buttonEye->isChecked());
}

// Chooses the eraser by its button or by Alt+Shift+E's slot; true when its button shows it and
// the view erases.
static bool ChooseEraser(MainBox* window, bool byKey)
{
    const MainBoxUi& ui = window->UiForTest();
    if (byKey) {
        if (!QMetaObject::invokeMethod(window, "SlotShortcutEraser"))
            return false;
    } else {
        if (!QMetaObject::invokeMethod(window, "SlotShortcutHighlight")) // shows the Annotate strip
            return false;
        ui.buttonEraser->click();
    }
    return ui.buttonEraser->isChecked() && ui.pdfWidget->IsErasing();
}

void TestWindowTools::arrowPutsTheEraserAway_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("eraser button") << false;
    QTest::newRow("eraser key") << true;
}

// Choosing the page bar's select arrow means selecting, not wiping ink away.
void TestWindowTools::arrowPutsTheEraserAway()
{
    QFETCH(bool, byKey);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(ChooseEraser(window, byKey));
    // The tab change clicks the arrow itself a moment later: that keeps the eraser.
    QSignalSpy arrow(ui.toolArrow, &QAbstractButton::clicked);
    QTRY_COMPARE(arrow.count(), 1);
    QVERIFY(ui.pdfWidget->IsErasing());

    ui.toolArrow->click();
    QVERIFY(!ui.pdfWidget->IsErasing());
    QVERIFY(!ui.buttonEraser->isChecked());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
    QCOMPARE(ui.pdfWidget->GetCursorMode(), 0);
}

void TestWindowTools::eraserStaysChosenAfterAWipe_data()
{
    arrowPutsTheEraserAway_data();
}

// As the pencil after a stroke, the eraser after a wipe stays chosen, and its button shows it: the
// next drag wipes again, and the button puts it away.
void TestWindowTools::eraserStaysChosenAfterAWipe()
{
    QFETCH(bool, byKey);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    PdfDocument& doc = *ui.pdfWidget->GetPdfCore()->GetDocument();
    QVERIFY(AddInk(doc, 200).num > 0);
    QVERIFY(AddInk(doc, 400).num > 0);
    QVERIFY(ChooseEraser(window, byKey));

    QSignalSpy changed(window, &MainBox::SignalDocumentChanged);
    DragAcrossPage(ui.pdfWidget, 200);
    QCOMPARE(InkCount(doc), 1);
    // The window hears of the wipe a turn later.
    QTRY_VERIFY(changed.count() > 0);
    QVERIFY(ui.pdfWidget->IsErasing());
    QVERIFY(ui.buttonEraser->isChecked());

    // The view's word that a wipe ended, which reaches the window a turn later (the comment
    // change after it is the marker that it has).
    emit ui.pdfWidget->SignalEraserEndWiping();
    emit ui.pdfWidget->SignalCommentChanged();
    QTRY_VERIFY(changed.count() > 1);
    QVERIFY(ui.pdfWidget->IsErasing());
    QVERIFY(ui.buttonEraser->isChecked());

    DragAcrossPage(ui.pdfWidget, 400);
    QCOMPARE(InkCount(doc), 0);
    QTRY_VERIFY(changed.count() > 2);
    QVERIFY(ui.buttonEraser->isChecked());

    // A click on the checked button puts the eraser away.
    ui.buttonEraser->click();
    QVERIFY(!ui.buttonEraser->isChecked());
    QVERIFY(!ui.pdfWidget->IsErasing());
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
}

void TestWindowTools::editTabStartsAndStopsEditing()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.flatTab->SetCurrentIndex(MainBox::Edit);
    QVERIFY(QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Edit)));
    QTRY_VERIFY(ui.buttonEditAll->isChecked());
    QVERIFY(ui.buttonExit->isVisibleTo(window));
    ui.flatTab->SetCurrentIndex(MainBox::View);
    QVERIFY(QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::View)));
    QVERIFY(!ui.buttonEditAll->isChecked());
    QVERIFY(!ui.buttonExit->isVisibleTo(window));
}

void TestWindowTools::clickOnTheShownTabKeepsItsTools_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("edit") << int(MainBox::Edit);
    QTest::newRow("annotate") << int(MainBox::Annotate);
    QTest::newRow("view") << int(MainBox::View);
}

// A click on the tab already shown folds or unfolds its strip and nothing else: editing, the
// chosen tool and the hand stay as they were.
void TestWindowTools::clickOnTheShownTabKeepsItsTools()
{
    QFETCH(int, tab);
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    const QList<QPushButton*> tabs = ui.flatTab->findChildren<QPushButton*>();
    QVERIFY(tab < tabs.size());
    QPushButton* tabButton = tabs.at(tab);
    QSignalSpy arrow(ui.toolArrow, &QAbstractButton::clicked);
    if (tab != MainBox::View) {
        tabButton->click();
        QTRY_COMPARE(arrow.count(), 1); // entering the tab puts the select arrow back
    }
    QTRY_VERIFY(ui.toolStack->isVisible());
    QCOMPARE(window->GetModuleIndex(), MainBox::FlatTabID(tab));

    // What the reader has set up on the tab.
    CPdfCore* core = ui.pdfWidget->GetPdfCore();
    QVERIFY(core);
    if (tab == MainBox::Edit) {
        QTRY_VERIFY(ui.buttonEditAll->isChecked());
    } else if (tab == MainBox::Annotate) {
        ui.highlightText->click();
        for (CPopupWidget* popup : window->findChildren<CPopupWidget*>())
            popup->hide();
    } else {
        ui.toolHand->click();
    }
    const auto kept = [&](const char* when) {
        QCOMPARE(window->GetModuleIndex(), MainBox::FlatTabID(tab));
        if (tab == MainBox::Edit) {
            QVERIFY2(ui.buttonEditAll->isChecked(), when);
            QCOMPARE(core->GetElementModule()->GetEditMode(), -1);
            QVERIFY2(ui.buttonExit->isVisibleTo(window), when);
        } else if (tab == MainBox::Annotate) {
            QVERIFY2(ui.highlightText->isChecked(), when);
            QCOMPARE(ui.pdfWidget->GetCommentTool(), 8);
        } else {
            QVERIFY2(ui.toolHand->isChecked(), when);
            QCOMPARE(ui.pdfWidget->GetCursorMode(), 1);
        }
    };
    const int arrowClicks = arrow.count();

    tabButton->click();
    QVERIFY(!ui.toolStack->isVisible());
    // The arrow is clicked 100 ms after a tab change: give it the time to show it is not.
    QVERIFY(!arrow.wait(400));
    QCOMPARE(arrow.count(), arrowClicks);
    kept("strip folded");

    tabButton->click();
    QVERIFY(ui.toolStack->isVisible());
    QVERIFY(!arrow.wait(400));
    kept("strip unfolded");
}

void TestWindowTools::addTextWhileEditingImagesReturnsToEditAll()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.actionEditImage->trigger();
    QVERIFY(ui.buttonEditAll->isChecked());
    QCOMPARE(ui.buttonEditAll->text(), QStringLiteral("Edit Image"));
    ui.buttonEditText->click();
    QVERIFY(ui.actionEditAll->isChecked());
    QCOMPARE(ui.buttonEditAll->text(), QStringLiteral("Edit All"));
    QCOMPARE(ui.pdfWidget->GetElementTool(), 8);
    // A second click drops the tool, editing stays on.
    ui.buttonEditText->click();
    QCOMPARE(ui.pdfWidget->GetElementTool(), 0);
    QVERIFY(ui.buttonEditAll->isChecked());
}

void TestWindowTools::toolButtonsHandJobsToTheProgram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("withDocument");
    QTest::newRow("compress") << "button_compress"
                              << "compress" << true;
    QTest::newRow("merge") << "button_merge"
                           << "merge" << true;
    QTest::newRow("to word") << "button_cv_2word"
                             << "pdf2word" << true;
    QTest::newRow("to excel") << "button_cv_2excel"
                              << "pdf2excel" << true;
    QTest::newRow("to powerpoint") << "button_cv_2ppt"
                                   << "pdf2ppt" << true;
    QTest::newRow("to image") << "button_cv_2image"
                              << "pdf2image" << true;
    QTest::newRow("office to pdf") << "button_cv_office2"
                                   << "office2pdf" << false;
    QTest::newRow("image to pdf") << "button_cv_image2"
                                  << "image2pdf" << false;
    QTest::newRow("batch") << "button_cv_batch"
                           << "batch" << false;
}

void TestWindowTools::toolButtonsHandJobsToTheProgram()
{
    QFETCH(QString, button);
    QFETCH(QString, option);
    QFETCH(bool, withDocument);
    ScriptedPasswords passwords({QStringLiteral("open")});
    MainBox* window = OpenWindow(QStringLiteral("locked.pdf"));
    QVERIFY(window);
    QSignalSpy jobs(window, &MainBox::SignalClickedToolButton);
    auto* tool = window->findChild<QPushButton*>(button);
    QVERIFY(tool);
    tool->click();
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.at(0).at(0).toString(), withDocument ? window->GetDocumentFilePath() : QString());
    // The converter reopens the document with the password it was opened with.
    QCOMPARE(jobs.at(0).at(1).toString(), withDocument ? QStringLiteral("open") : QString());
    QCOMPARE(jobs.at(0).at(2).toString(), option);
}

void TestWindowTools::splitMenu()
{
    ScriptedPasswords passwords({QStringLiteral("open")});
    MainBox* window = OpenWindow(QStringLiteral("locked.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QSignalSpy jobs(window, &MainBox::SignalClickedToolButton);
    QStringList shown;
    OxMessageBox::SetPresetAnswer([&shown](OxMessageBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            shown << label->text();
        return 3;
    });
    // Splitting the file is the converter's job, with the password the document was opened with.
    ui.actionSplitPdf->trigger();
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.at(0).at(0).toString(), window->GetDocumentFilePath());
    QCOMPARE(jobs.at(0).at(1).toString(), QStringLiteral("open"));
    QCOMPARE(jobs.at(0).at(2).toString(), QStringLiteral("split"));
    // Splitting pages belongs to the page grid: its split dialog opens on the grid's current page.
    ui.flatTab->SetCurrentIndex(MainBox::Page);
    QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page));
    QVERIFY(ui.pageList->isVisible());
    QVariantMap offered;
    KvTest::ModalsAnsweredByTest closing;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<PageSplitBox*>(QApplication::activeModalWidget())) {
            offered = box->GetPageSet();
            box->reject();
        }
    });
    closer.start(10);
    ui.actionSplitPage->trigger();
    closer.stop();
    OxMessageBox::SetPresetAnswer(nullptr);
    QCOMPARE(jobs.count(), 1);
    QVERIFY(shown.isEmpty());
    QCOMPARE(offered.value(QStringLiteral("all")).toBool(), true);
}

// A converter tool reads the file on disk: with changes not yet saved the window asks to save first
// and hands nothing over, so no result silently lacks them; once saved the tool gets the file.
void TestWindowTools::toolOnAChangedDocumentAsksToSaveFirst_data()
{
    QTest::addColumn<QString>("button"); // empty: the split menu's Split PDF
    QTest::newRow("compress") << "button_compress";
    QTest::newRow("to word") << "button_cv_2word";
    QTest::newRow("split pdf") << QString();
}

void TestWindowTools::toolOnAChangedDocumentAsksToSaveFirst()
{
    QFETCH(QString, button);
    const QString path = m_dir.filePath(QStringLiteral("changed.pdf"));
    QFile::remove(path);
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("doc.pdf")), path));
    MainBox* window = OpenWindow(QStringLiteral("changed.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    PdfDocument* document = ui.pdfWidget->GetPdfCore()->GetDocument();
    PDFCORE_POINT corners[4] = {{100, 100}, {200, 100}, {200, 160}, {100, 160}};
    PDFCORE_POINT_LIST list{corners, 4, 0};
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_RECTANGLE;
    info.rect = PDFCORE_RECT{100, 100, 200, 160};
    info.opacity = 1;
    info.borderWidth = 1;
    info.pointLists = &list;
    info.pointListCount = 1;
    QVERIFY(document->AddComment(0, &info));
    QVERIFY(ui.pdfWidget->GetPdfCore()->IsDirty());

    QSignalSpy jobs(window, &MainBox::SignalClickedToolButton);
    const auto run = [&] {
        if (button.isEmpty())
            ui.actionSplitPdf->trigger();
        else
            window->findChild<QPushButton*>(button)->click();
    };
    int answer = 1;
    QStringList shown;
    OxMessageBox::SetPresetAnswer([&](OxMessageBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            shown << label->text();
        return answer;
    });
    run();
    QCOMPARE(jobs.count(), 0);
    QVERIFY2(
        shown.contains(QStringLiteral("Please save your changes first: this tool works on the saved file.")),
        qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(ui.pdfWidget->GetPdfCore()->IsDirty());

    // Save: the file gets the change; the tool starts with the next click, on the saved file.
    answer = 3;
    run();
    QCOMPARE(jobs.count(), 0);
    QVERIFY(!ui.pdfWidget->GetPdfCore()->IsDirty());
    shown.clear();
    run();
    OxMessageBox::SetPresetAnswer(nullptr);
    QVERIFY(shown.isEmpty());
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.at(0).at(0).toString(), window->GetDocumentFilePath());
    PdfDocument saved(true);
    QCOMPARE(saved.LoadFile(path.toUtf8().constData(), ""), 0);
    QCOMPARE(saved.GetCommentCount(0), 1);
}

void TestWindowTools::linkMenu()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Adding a link turns editing of all elements on and arms the link tool.
    ui.actionAddLink->trigger();
    QVERIFY(ui.buttonEditAll->isChecked());
    QVERIFY(ui.actionEditAll->isChecked());
    QCOMPARE(ui.pdfWidget->GetElementTool(), 5);
}

void TestWindowTools::deleteAllLinksAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("linksLeft");
    QTest::newRow("cancel") << 1 << 1;
    QTest::newRow("closed") << 0 << 1;
    QTest::newRow("delete") << 3 << 0;
}

void TestWindowTools::deleteAllLinksAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, linksLeft);
    MainBox* window = OpenWindow(QStringLiteral("link.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    PdfDocument* document = ui.pdfWidget->GetPdfCore()->GetDocument();
    QCOMPARE(document->GetLinkInfoList(0).size(), size_t(1));
    int asked = 0;
    OxMessageBox::SetPresetAnswer([&asked, answer](OxMessageBox*) {
        ++asked;
        return answer;
    });
    ui.actionDeleteLinks->trigger();
    OxMessageBox::SetPresetAnswer(nullptr);
    QCOMPARE(asked, 1);
    QCOMPARE(int(document->GetLinkInfoList(0).size()), linksLeft);
    QCOMPARE(ui.pdfWidget->GetPdfCore()->IsDirty(), linksLeft == 0);
    QCOMPARE(ui.buttonSave->isEnabled(), linksLeft == 0);
}

void TestWindowTools::imagePathAnswer()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    QStringList captions;
    CFileChooser::SetPresetAnswer([&](const QString& caption, const QString&) {
        captions << caption;
        return captions.size() == 1 ? QStringLiteral("/tmp/picture.png") : QString();
    });
    QString path;
    emit window->UiForTest().pdfWidget->SignalGetImagePath(path);
    QCOMPARE(path, QStringLiteral("/tmp/picture.png"));
    emit window->UiForTest().pdfWidget->SignalGetImagePath(path);
    QVERIFY(path.isEmpty());
    QCOMPARE(captions.first(), QStringLiteral("Open"));
}

// The typewriter button arms the tool; a click on the page puts a comment there that takes the keys
// typed next, and the tool is put away.
void TestWindowTools::typewriterToolTypesWhereClicked()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    QApplication::setActiveWindow(window->window());
    QVERIFY(QTest::qWaitForWindowActive(window->window()));
    const MainBoxUi& ui = window->UiForTest();
    auto* choice = window->findChild<QPushButton*>(QStringLiteral("button_text"));
    QVERIFY(choice);
    choice->click();
    for (CPopupWidget* popup : window->findChildren<CPopupWidget*>())
        popup->hide();
    QWidget* viewport = ui.pdfWidget->viewport();
    const QPoint onPage(viewport->width() / 2, 200);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, onPage);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, onPage);
    PdfDocument* document = ui.pdfWidget->GetPdfCore()->GetDocument();
    QTRY_COMPARE(document->GetCommentCount(0), 1);
    QCOMPARE(ui.pdfWidget->GetCommentTool(), 0);
    QWidget* typing = QApplication::focusWidget();
    QVERIFY(typing);
    QTest::keyClicks(typing, QStringLiteral("Hi"));
    QTest::keyClick(typing, Qt::Key_Return);
    QTest::keyClicks(typing, QStringLiteral("there"));
    const PDFCORE_OBJECT_ID id = document->GetCommentInfoList(0).front().id;
    QCOMPARE(QString::fromStdString(document->GetCommentContents(0, id)), QStringLiteral("Hi\nthere"));
}

// The quick buttons of the top bar leave the keyboard where it was: text typed into a comment goes
// on after a click on Save instead of vanishing into the button.
void TestWindowTools::typingGoesOnAfterSaveButton()
{
    const QString path = m_dir.filePath(QStringLiteral("typing.pdf"));
    QFile::remove(path);
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("doc.pdf")), path));
    MainBox* window = OpenWindow(QStringLiteral("typing.pdf"));
    QVERIFY(window);
    QApplication::setActiveWindow(window->window());
    QVERIFY(QTest::qWaitForWindowActive(window->window()));
    const MainBoxUi& ui = window->UiForTest();
    for (QPushButton* button : {ui.buttonSave, ui.buttonPrint, ui.buttonUndo, ui.buttonRedo})
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    ui.pdfWidget->SetCommentTool(PDFCORE_COMMENT_TYPEWRITER);
    QWidget* viewport = ui.pdfWidget->viewport();
    const QPoint onPage(viewport->width() / 2, 200);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, onPage);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, onPage);
    PdfDocument* document = ui.pdfWidget->GetPdfCore()->GetDocument();
    QTRY_COMPARE(document->GetCommentCount(0), 1);
    QWidget* typing = QApplication::focusWidget();
    QVERIFY(typing);
    QTest::keyClicks(typing, QStringLiteral("Saved"));
    QTRY_VERIFY(ui.buttonSave->isEnabled());
    QTest::mouseClick(ui.buttonSave, Qt::LeftButton);
    QTRY_VERIFY(!ui.pdfWidget->GetPdfCore()->IsDirty());
    QCOMPARE(QApplication::focusWidget(), typing);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" and more"));
    document = ui.pdfWidget->GetPdfCore()->GetDocument();
    const PDFCORE_OBJECT_ID id = document->GetCommentInfoList(0).front().id;
    QCOMPARE(QString::fromStdString(document->GetCommentContents(0, id)), QStringLiteral("Saved and more"));
}

KVTEST_MAIN_APP(TestWindowTools, OxApplication)
#include "window_tools.moc"
