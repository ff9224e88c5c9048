// Parts of the document window that most readers never reach: the find bar's field and buttons, the
// organiser's page grid, the two drawing overlays and the buttons of the floating plates. None is made
// while the window opens and settles after its first page; each is made when first reached (its key,
// its tab, the call that needs it) and works there as when it was made with the window.
#include "kvtest.h"
#include "pdffixtures.h"
#include "sidebar/cpagelistview.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <basicgraphicsitem.h>
#include <commentmodule.h>
#include <cpdfcore.h>
#include <cshadowbutton.h>
#include <displaymodule.h>
#include <elementmodule.h>
#include <imageview.h>
#include <oxapplication.h>
#include <searchmodule.h>

#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>

using namespace WindowFixture;

class TestWindowFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void partsWaitUntilReached();
    void findKeysOpenABarNeverShown_data();
    void findKeysOpenABarNeverShown();
    void pageTabMakesTheGridWithTheDocumentsRights_data();
    void pageTabMakesTheGridWithTheDocumentsRights();
    void overlaysMadeByTheirFirstItemKeepTheirStacking();
    void exitPlateMadeWhenEditingStarts();

private:
    // A window on name as the program opens it, shown and active, once it settled after its first
    // page: nothing made by the test.
    MainBox* OpenSettled(const QString& name);

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
};

namespace {

// The place of child among its parent's child widgets, lowest first; -1 when it is none of them.
int StackIndex(const QWidget* child)
{
    int index = 0;
    for (const QObject* sibling : child->parentWidget()->children()) {
        if (sibling == child)
            return index;
        index += sibling->isWidgetType();
    }
    return -1;
}

} // namespace

void TestWindowFirstUse::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    // "needle" on pages 1 and 2.
    PdfFixtures::Spec pages;
    pages.pageCount = 3;
    pages.pageLines = {{"abc abc", "needle"}, {"needle abc"}, {"abc"}};
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), pages));
    // Opened without its password: page edits are not allowed.
    QVERIFY(PdfFixtures::WriteProtectedDocument(m_dir.filePath(QStringLiteral("locked.pdf")), pages,
                                                QString(), QStringLiteral("owner"), 0x4));
}

void TestWindowFirstUse::cleanup()
{
    m_parent.reset();
}

MainBox* TestWindowFirstUse::OpenSettled(const QString& name)
{
    m_parent = MakeParent();
    int error = -1;
    auto* window = qobject_cast<MainBox*>(
        MainBox::CreatePdfBox(m_parent.get(), m_dir.filePath(name), QVariantMap(), error));
    if (!window)
        return nullptr;
    window->setGeometry(QRect(QPoint(0, 0), m_parent->size()));
    window->show();
    m_parent->activateWindow();
    if (!QTest::qWaitForWindowActive(m_parent.get()) || !WaitUntilSettled(window->UiForTest().pdfWidget))
        return nullptr;
    return window;
}

void TestWindowFirstUse::partsWaitUntilReached()
{
    MainBox* window = OpenSettled(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CPdfCore* core = ui.pdfWidget->GetPdfCore();
    const auto nothingMade = [&]() -> QString {
        if (ui.searchPanel->IsContentMade() || window->findChild<QLineEdit*>(QStringLiteral("line_search")))
            return QStringLiteral("the find bar's field");
        if (ui.pageList.IsMade() || window->findChild<CPageListView*>())
            return QStringLiteral("the page grid");
        if (core->GetCommentModule()->IsOverlayMade() || core->GetElementModule()->IsOverlayMade() ||
            window->findChild<Graphics::ImageView*>())
            return QStringLiteral("a drawing overlay");
        if (ui.buttonExit->IsButtonMade() || ui.toolIndex->IsButtonMade())
            return QStringLiteral("a plate's button");
        return QString();
    };
    QCOMPARE(nothingMade(), QString());
    // Nor by making the tool strips, whose Page strip works on the grid.
    ui.MakeToolStrips();
    QCOMPARE(nothingMade(), QString());
    // A page-strip command reaches the grid, which it makes.
    ui.pageRange->setCurrentIndex(2);
    QVERIFY(ui.pageList.IsMade());
}

void TestWindowFirstUse::findKeysOpenABarNeverShown_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("find") << QKeySequence(QKeySequence::Find);
    QTest::newRow("find next without a search") << QKeySequence(Qt::Key_F3);
    QTest::newRow("find previous without a search") << QKeySequence(Qt::SHIFT + Qt::Key_F3);
}

void TestWindowFirstUse::findKeysOpenABarNeverShown()
{
    QFETCH(QKeySequence, key);
    MainBox* window = OpenSettled(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.pdfWidget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(ui.pdfWidget->hasFocus());
    QVERIFY(!ui.searchPanel->IsContentMade());

    QTest::keySequence(QApplication::focusWidget(), key);
    QTRY_VERIFY(ui.searchPanel->isVisible());
    auto* field = ui.searchPanel->findChild<QLineEdit*>(QStringLiteral("line_search"));
    QVERIFY(field);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    QCOMPARE(field->placeholderText(), QStringLiteral("Find what..."));
    // Typed and searched as in a bar made with the window: two hits, the counter in the field.
    QTest::keyClicks(field, QStringLiteral("needle"));
    QTest::keyClick(field, Qt::Key_Return);
    SearchModule* search = ui.pdfWidget->GetPdfCore()->GetSearchModule();
    QTRY_COMPARE(search->GetResultCount(), 2);
    auto* counter = ui.searchPanel->findChild<QLabel*>(QStringLiteral("label_gray"));
    QVERIFY(counter);
    QTRY_COMPARE(counter->text(), QStringLiteral("1/2"));
    // Tab leaves the field for the bar's next button, in the window's focus chain as before.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.searchPanel->findChild<QWidget*>(QStringLiteral("button_pre")));
}

void TestWindowFirstUse::pageTabMakesTheGridWithTheDocumentsRights_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("editable");
    QTest::newRow("plain") << "doc.pdf" << true;
    QTest::newRow("page edits not allowed") << "locked.pdf" << false;
}

void TestWindowFirstUse::pageTabMakesTheGridWithTheDocumentsRights()
{
    QFETCH(QString, file);
    QFETCH(bool, editable);
    MainBox* window = OpenSettled(file);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    ui.pdfWidget->GotoPage(2);
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 2);
    QVERIFY(!ui.pageList.IsMade());

    QVERIFY(QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page)));
    QVERIFY(ui.pageList.IsMade());
    CPageListView* grid = ui.pageList;
    QCOMPARE(grid->parentWidget(), ui.contentStack->widget(1));
    QTRY_VERIFY(grid->isVisible());
    QVERIFY(grid->model());
    QTRY_COMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    QCOMPARE(grid->GetPageEditLevel() > 0, editable);
    // Wired: a double click on a page takes the view there.
    const QRect third = grid->visualRect(grid->model()->index(2, 0));
    QVERIFY(grid->viewport()->rect().contains(third.center()));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QTRY_COMPARE(ui.pdfWidget->GetCurrentPage(), 3);
    QCOMPARE(window->GetModuleIndex(), MainBox::View);
}

void TestWindowFirstUse::overlaysMadeByTheirFirstItemKeepTheirStacking()
{
    MainBox* window = OpenSettled(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CPdfCore* core = ui.pdfWidget->GetPdfCore();
    CommentModule* comments = core->GetCommentModule();
    ElementModule* elements = core->GetElementModule();
    QWidget* viewport = ui.pdfWidget->viewport();
    // Something the view puts on its viewport before either overlay is made.
    auto* later = new QWidget(viewport);

    // The element overlay first: it is made by the element's frame, over the page, under what the
    // view put on the viewport.
    PDFCORE_PAGE_ELEMENT text{};
    text.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
    ui.pdfWidget->SetEditMode(-1);
    elements->SelectElement(1, text);
    QVERIFY(elements->IsOverlayMade());
    Graphics::ImageView* elementOverlay = elements->GetOverlay();
    QVERIFY(elements->GetItem());
    QCOMPARE(elements->GetItem()->scene(), elementOverlay->scene());
    QCOMPARE(elementOverlay->parentWidget(), viewport);
    QVERIFY(StackIndex(elementOverlay) < StackIndex(later));
    QVERIFY(!comments->IsOverlayMade());
    ui.pdfWidget->SetEditMode(0);

    // The comment overlay by arming a drawing tool: shown, holding the tool's item, and under the
    // element overlay as when both were made with the view.
    ui.pdfWidget->SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
    QVERIFY(comments->IsOverlayMade());
    Graphics::ImageView* commentOverlay = comments->GetOverlay();
    QVERIFY(commentOverlay->isVisible());
    QVERIFY(comments->GetItem());
    QCOMPARE(comments->GetItem()->scene(), commentOverlay->scene());
    QCOMPARE(StackIndex(commentOverlay), 0);
    QCOMPARE(StackIndex(elementOverlay), 1);
    QVERIFY(StackIndex(later) > 1);
}

void TestWindowFirstUse::exitPlateMadeWhenEditingStarts()
{
    MainBox* window = OpenSettled(QStringLiteral("doc.pdf"));
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(!ui.buttonExit->IsButtonMade());
    QVERIFY(QMetaObject::invokeMethod(window, "SlotTabSelectChanged", Q_ARG(int, MainBox::Edit)));
    QTRY_VERIFY(ui.buttonEditAll->isChecked());
    QTRY_VERIFY(ui.buttonExit->isVisible());
    QPushButton* exit = ui.buttonExit->findChild<QPushButton*>(QStringLiteral("button_exit"));
    QVERIFY(exit);
    QVERIFY(exit->isVisible());
    QCOMPARE(exit->text(), QStringLiteral("Exit Editing Mode   "));
    QCOMPARE(exit->height(), 36);
    QCOMPARE(ui.buttonExit->size(), exit->size());
    QTest::mouseClick(exit, Qt::LeftButton);
    QTRY_VERIFY(!ui.buttonEditAll->isChecked());
    QVERIFY(!ui.buttonExit->isVisible());
}

KVTEST_MAIN_APP(TestWindowFirstUse, OxApplication)
#include "window_firstuse.moc"
