// The bookmark tree view: its context menu at each page-edit level and selection, the commands that
// open the title editor (and the keys that do not), the in-place editor, drops through the view
// (within the tree and from another tree), and the drop indicator.
#include "kvtest.h"
#include "outlinefixture.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/coutlinemodel.h"
#include "sidebar/coutlineview.h"
#include "sidebar/ctreedropstyle.h"

#include <oxapplication.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTemporaryDir>

using namespace OutlineFixture;

namespace {

// A view with its model on its own viewed core, shown.
struct TreeView
{
    ViewedCore viewed;
    std::unique_ptr<COutlineView> view;
    COutlineModel* model = nullptr;

    bool Open(const QString& path)
    {
        if (viewed.Open(path) != 0)
            return false;
        view = std::make_unique<COutlineView>();
        model = new COutlineModel(view.get());
        model->SetPdfCore(&viewed.Core());
        view->setModel(model);
        view->resize(300, 400);
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }
    PdfDocument* Doc() { return viewed.Core().GetDocument(); }
    QModelIndex At(const QString& path) const { return Find(model, path); }
    // The menu's actions by text, with their enabled state after the menu was asked for.
    QMap<QString, bool> MenuStates()
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(view->viewport(), &event);
        QMenu* menu = view->GetContextMenu();
        QMap<QString, bool> states;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                states.insert(action->text(), action->isEnabled());
        menu->hide();
        return states;
    }
    // Triggers a menu command as the user would: the menu is opened first.
    void Trigger(const QString& text)
    {
        MenuStates();
        if (QAction* action = Action(text))
            action->trigger();
    }
    QAction* Action(const QString& text) const
    {
        for (QAction* action : view->GetContextMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    QLineEdit* Editor() const { return view->viewport()->findChild<QLineEdit*>(QStringLiteral("line_edit")); }
};

QMap<QString, bool> States(bool rename, bool del, bool add, bool addSub, bool dest, bool clear)
{
    return {{"Rename Bookmark", rename},      {"Delete Bookmark", del},      {"Add Bookmark", add},
            {"Add Sub-bookmark", addSub},     {"Set Destination", dest},     {"Expand All Bookmarks", true},
            {"Collapse All Bookmarks", true}, {"Clear All Bookmarks", clear}};
}

// Sends a drop of the dragged index at pos of the view's viewport, as a user's drag would end.
bool DropAt(COutlineView& view, COutlineModel& model, const QModelIndex& dragged, const QPoint& pos)
{
    std::unique_ptr<QMimeData> data(model.mimeData({dragged}));
    QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &enter);
    if (!enter.isAccepted())
        return false; // the view refuses the drag as it comes in
    QDragMoveEvent move(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);
    QDropEvent drop(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &drop);
    return drop.isAccepted();
}

} // namespace

class TestBookmarkView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuFollowsLevelAndSelection();
    void menuCommandsAct();
    void onlyCommandsOpenTheEditor();
    void editorRenames();
    void renameKeepsAnUneditedTitle_data();
    void renameKeepsAnUneditedTitle();
    void selectingShowsTheDestination();
    void savedOpenStateShown();
    void dropsThroughTheView();
    void dropKeepsTheReadingPlace_data();
    void dropKeepsTheReadingPlace();
    void dropFromAnotherTreeRefused();
    void dropIndicator();
    void textsAndIconsFollowLanguageAndSkin();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestBookmarkView::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("plain.pdf")), 5));
}

void TestBookmarkView::menuFollowsLevelAndSelection()
{
    TreeView tree;
    QVERIFY(tree.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    // Editing not allowed: only expanding and collapsing, whatever the selection.
    tree.view->SetPageEditLevel(0);
    QCOMPARE(tree.MenuStates(), States(false, false, false, false, false, false));
    tree.view->setCurrentIndex(tree.model->index(0, 0));
    QCOMPARE(tree.MenuStates(), States(false, false, false, false, false, false));
    // Allowed: the commands on a bookmark need one selected.
    tree.view->SetPageEditLevel(1);
    tree.view->clearSelection();
    QCOMPARE(tree.MenuStates(), States(false, false, true, false, false, true));
    tree.view->setCurrentIndex(tree.model->index(1, 0));
    QCOMPARE(tree.MenuStates(), States(true, true, true, true, true, true));
}

void TestBookmarkView::menuCommandsAct()
{
    TreeView tree;
    QVERIFY(tree.Open(Path(QStringLiteral("plain.pdf"))));
    tree.view->SetPageEditLevel(3);
    // Add with nothing selected: a "Bookmark" at the end of the top level, current, being renamed.
    tree.Trigger(QStringLiteral("Add Bookmark"));
    QCOMPARE(Dump(tree.model), QStringLiteral("Bookmark"));
    QCOMPARE(tree.view->currentIndex(), tree.model->index(0, 0));
    QVERIFY(tree.Editor());
    QTest::keyClick(tree.Editor(), Qt::Key_Escape);
    QTRY_VERIFY(!tree.Editor());
    tree.model->setData(tree.model->index(0, 0), QStringLiteral("Top"));

    // A sub-bookmark of a collapsed item opens it first.
    tree.model->AddItem(tree.model->index(0, 0), QStringLiteral("Kid"), true);
    tree.view->collapseAll();
    tree.view->setCurrentIndex(tree.model->index(0, 0));
    tree.Trigger(QStringLiteral("Add Sub-bookmark"));
    QVERIFY(tree.view->isExpanded(tree.model->index(0, 0)));
    QCOMPARE(Dump(tree.model), QStringLiteral("Top[Kid,Bookmark]"));
    QCOMPARE(tree.view->currentIndex(), tree.At(QStringLiteral("Top/Bookmark")));
    QVERIFY(tree.Editor());
    QTest::keyClick(tree.Editor(), Qt::Key_Escape);

    tree.view->collapseAll();
    tree.Trigger(QStringLiteral("Expand All Bookmarks"));
    QVERIFY(tree.view->isExpanded(tree.model->index(0, 0)));
    tree.Trigger(QStringLiteral("Collapse All Bookmarks"));
    QVERIFY(!tree.view->isExpanded(tree.model->index(0, 0)));

    // Clear and set destination only ask the page.
    QSignalSpy clear(tree.view.get(), &COutlineView::SignalClearAllItem);
    QSignalSpy dest(tree.view.get(), &COutlineView::SignalUpdateDest);
    tree.Trigger(QStringLiteral("Clear All Bookmarks"));
    tree.view->setCurrentIndex(tree.model->index(0, 0));
    tree.Trigger(QStringLiteral("Set Destination"));
    QCOMPARE(clear.count(), 1);
    QCOMPARE(dest.count(), 1);
    QCOMPARE(Dump(tree.model), QStringLiteral("Top[Kid,Bookmark]"));

    // Delete takes the selected bookmark with its children, without asking.
    tree.Trigger(QStringLiteral("Delete Bookmark"));
    QCOMPARE(Dump(tree.model), QString());
    QCOMPARE(EngineDump(tree.Doc()), QString());
}

void TestBookmarkView::onlyCommandsOpenTheEditor()
{
    TreeView tree;
    QVERIFY(tree.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    tree.view->SetPageEditLevel(3);
    const QModelIndex first = tree.model->index(0, 0);
    const QRect row = tree.view->visualRect(first);
    QTest::mouseDClick(tree.view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    tree.view->setCurrentIndex(first);
    QTest::keyClick(tree.view.get(), Qt::Key_F2);
    QTest::qWait(0);
    QVERIFY(!tree.Editor());
    tree.view->RenameBookmark();
    QVERIFY(tree.Editor());
    QCOMPARE(tree.Editor()->text(), QStringLiteral("Introduction"));
    QCOMPARE(tree.Editor()->geometry(), tree.view->visualRect(first));
}

void TestBookmarkView::editorRenames()
{
    TreeView tree;
    QVERIFY(tree.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    tree.view->setCurrentIndex(tree.model->index(2, 0));
    tree.view->RenameBookmark();
    QLineEdit* editor = tree.Editor();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Anhang"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!tree.Editor());
    QCOMPARE(EngineDump(tree.Doc()).section(QLatin1Char(','), -1), QStringLiteral("Anhang"));
    // Confirming the same title again changes nothing in the document.
    const bool couldUndo = tree.Doc()->CanUndo();
    tree.view->RenameBookmark();
    QTest::keyClick(tree.Editor(), Qt::Key_Return);
    QCOMPARE(tree.Doc()->CanUndo(), couldUndo);
}

void TestBookmarkView::renameKeepsAnUneditedTitle_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("typed"); // null: confirmed as offered
    QTest::addColumn<QString>("saved");
    QTest::newRow("line break, confirmed") << QByteArray("Part\\nTwo") << QString() << "Part\nTwo";
    QTest::newRow("double spaces, confirmed") << QByteArray("Part  Two ") << QString() << "Part  Two ";
    QTest::newRow("line break, typed as offered") << QByteArray("Part\\nTwo") << "Part Two"
                                                  << "Part\nTwo";
    QTest::newRow("line break, edited") << QByteArray("Part\\nTwo") << "Part  Three"
                                        << "Part  Three";
    QTest::newRow("double spaces, edited") << QByteArray("Part  Two") << " Part 2 "
                                           << " Part 2 ";
}

void TestBookmarkView::renameKeepsAnUneditedTitle()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QString path = Path(QStringLiteral("titled.pdf"));
    QVERIFY(WriteFile(
        path, PdfFixtures::AssemblePdf({"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
                                        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
                                        "<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
                                        "<< /Title (" + stored + ") /Parent 4 0 R /Dest [3 0 R /Fit] >>"})));
    TreeView tree;
    QVERIFY(tree.Open(path));
    tree.view->setCurrentIndex(tree.model->index(0, 0));
    tree.view->RenameBookmark();
    QLineEdit* editor = tree.Editor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString::fromLatin1(stored).replace("\\n", "\n").simplified());
    if (!typed.isNull()) {
        editor->selectAll();
        QTest::keyClicks(editor, typed);
    }
    QSignalSpy changed(tree.model, &COutlineModel::SignalOutlineChanged);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!tree.Editor());
    PDFCORE_OBJECT_ID first{};
    QVERIFY(tree.Doc()->GetFirstOutlineItemId(&first));
    QCOMPARE(QString::fromStdString(tree.Doc()->GetOutlineItemTitle(first)), saved);
    // A kept title leaves no undo step and no unsaved change behind.
    const bool kept = saved != typed;
    QCOMPARE(changed.count(), kept ? 0 : 1);
    QCOMPARE(tree.Doc()->CanUndo(), !kept);
    QCOMPARE(tree.Doc()->IsDocDirty(), !kept);
}

void TestBookmarkView::selectingShowsTheDestination()
{
    TreeView tree;
    QVERIFY(tree.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    DisplayModule* display = tree.viewed.Core().GetDisplayModule();
    QSignalSpy current(tree.view.get(), &COutlineView::SignalCurrentChanged);
    tree.view->setCurrentIndex(tree.model->index(2, 0));
    QTRY_COMPARE(display->GetCurrentPage(), 4);
    // The keyboard too.
    tree.view->setFocus();
    QTest::keyClick(tree.view.get(), Qt::Key_Home);
    QTRY_COMPARE(display->GetCurrentPage(), 1);
    QCOMPARE(current.count(), 2);
}

// A parent the file saved open (positive /Count) shows its children at once, as other readers
// show it; one saved closed stays closed.
void TestBookmarkView::savedOpenStateShown()
{
    const QString source = KvTest::DataDir() + QStringLiteral("/outline_tree.pdf");
    const auto check = [](TreeView& tree, const char* when) {
        const QModelIndex chapter = tree.At(QStringLiteral("Chapter 1"));
        const QModelIndex section = tree.At(QStringLiteral("Chapter 1/Section 1.2 \u00e9t\u00e9"));
        QVERIFY2(chapter.isValid() && section.isValid(), when);
        QVERIFY2(tree.view->isExpanded(chapter), when);
        QVERIFY2(!tree.view->isExpanded(section), when);
        // The open parent's children are on screen without a click.
        QVERIFY2(tree.view->visualRect(tree.At(QStringLiteral("Chapter 1/Section 1.1"))).isValid(), when);
    };
    TreeView tree;
    QVERIFY(tree.Open(source));
    check(tree, "as opened");

    // Saved by this program after an edit, the file still opens that way, here and in mutool.
    QVERIFY(tree.model->setData(tree.At(QStringLiteral("Appendix")), QStringLiteral("Annex"), Qt::EditRole));
    const QString saved = Path(QStringLiteral("outline-open-saved.pdf"));
    QCOMPARE(tree.Doc()->Save(saved.toUtf8().constData()), 0);
    TreeView reopened;
    QVERIFY(reopened.Open(saved));
    check(reopened, "after saving");
    QVERIFY(reopened.At(QStringLiteral("Annex")).isValid());
}

void TestBookmarkView::dropsThroughTheView()
{
    TreeView tree;
    QVERIFY(tree.Open(Path(QStringLiteral("plain.pdf"))));
    for (const char* title : {"A", "B", "C"})
        tree.model->AddItem(QModelIndex(), QLatin1String(title), false);
    // C onto the upper edge of A: before it.
    QRect a = tree.view->visualRect(tree.At(QStringLiteral("A")));
    QVERIFY(
        DropAt(*tree.view, *tree.model, tree.At(QStringLiteral("C")), QPoint(a.center().x(), a.top() + 1)));
    QCOMPARE(EngineDump(tree.Doc()), QStringLiteral("C,A,B"));
    // B onto the middle of A: A's first child.
    a = tree.view->visualRect(tree.At(QStringLiteral("A")));
    QVERIFY(DropAt(*tree.view, *tree.model, tree.At(QStringLiteral("B")), a.center()));
    QCOMPARE(EngineDump(tree.Doc()), QStringLiteral("C,A[B]"));
    QCOMPARE(Dump(tree.model), QStringLiteral("C,A[B]"));
    // The view left the moved bookmark where the model put it.
    QVERIFY(tree.At(QStringLiteral("A/B")).isValid());
    // Onto the empty area below the items: refused.
    const QRect last = tree.view->visualRect(tree.At(QStringLiteral("A")));
    DropAt(*tree.view, *tree.model, tree.At(QStringLiteral("C")), QPoint(20, last.bottom() + 150));
    QCOMPARE(EngineDump(tree.Doc()), QStringLiteral("C,A[B]"));
}

// The bookmark the reader dragged stays the current one where it lands, and the view stays on its
// destination: no other bookmark becomes current on the way (it would take the view to its page).
void TestBookmarkView::dropKeepsTheReadingPlace_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<bool>("asChild"); // onto the middle of the row; else its upper edge
    QTest::addColumn<QString>("landed");
    QTest::addColumn<int>("page");
    QTest::newRow("last before the first") << "Appendix"
                                           << "Introduction" << false << "Appendix" << 4;
    QTest::newRow("into the last, with its children") << "Chapter 1"
                                                      << "Appendix" << true << "Appendix/Chapter 1" << 2;
    QTest::newRow("child to the top") << "Chapter 1/Section 1.1"
                                      << "Appendix" << false << "Section 1.1" << 2;
}

void TestBookmarkView::dropKeepsTheReadingPlace()
{
    QFETCH(QString, dragged);
    QFETCH(QString, onto);
    QFETCH(bool, asChild);
    QFETCH(QString, landed);
    QFETCH(int, page);
    TreeView tree;
    QVERIFY(tree.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    tree.view->expandAll();
    DisplayModule* display = tree.viewed.Core().GetDisplayModule();
    // Away from the dragged bookmark's page first, so going there is seen.
    display->GotoPage(page == 4 ? 1 : 4, QRect());
    QTRY_VERIFY(display->GetCurrentPage() != page);
    tree.view->setCurrentIndex(tree.At(dragged));
    QTRY_COMPARE(display->GetCurrentPage(), page);

    QSignalSpy current(tree.view.get(), &COutlineView::SignalCurrentChanged);
    const QRect target = tree.view->visualRect(tree.At(onto));
    QVERIFY(DropAt(*tree.view, *tree.model, tree.At(dragged),
                   asChild ? target.center() : QPoint(target.center().x(), target.top() + 1)));
    QVERIFY(tree.At(landed).isValid());
    QCOMPARE(tree.view->currentIndex(), tree.At(landed));
    QCOMPARE(current.count(), 0);
    QCOMPARE(display->GetCurrentPage(), page);
}

void TestBookmarkView::dropFromAnotherTreeRefused()
{
    TreeView first;
    QVERIFY(first.Open(Path(QStringLiteral("plain.pdf"))));
    for (const char* title : {"A", "B"})
        first.model->AddItem(QModelIndex(), QLatin1String(title), false);
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("other.pdf")), 2));
    TreeView second;
    QVERIFY(second.Open(Path(QStringLiteral("other.pdf"))));
    for (const char* title : {"X", "Y"})
        second.model->AddItem(QModelIndex(), QLatin1String(title), false);
    // The first tree's own last drag was of B; a drag of Y from the second tree lands on A.
    std::unique_ptr<QMimeData> own(first.model->mimeData({first.At(QStringLiteral("B"))}));
    const QRect a = first.view->visualRect(first.At(QStringLiteral("A")));
    QVERIFY(!DropAt(*first.view, *second.model, second.At(QStringLiteral("Y")), a.center()));
    QCOMPARE(EngineDump(first.Doc()), QStringLiteral("A,B"));
    QCOMPARE(EngineDump(second.Doc()), QStringLiteral("X,Y"));
    QCOMPARE(Dump(second.model), QStringLiteral("X,Y"));
}

void TestBookmarkView::dropIndicator()
{
    CTreeDropStyle style;
    const QColor grey(QStringLiteral("#999999"));
    const auto draw = [&style](const QRect& rect) {
        QImage image(60, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOption option;
        option.rect = rect;
        style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter);
        return image;
    };
    // Onto an item: an outline across the row from x = 1, its right side within the row.
    QImage onto = draw(QRect(10, 5, 40, 20));
    QCOMPARE(onto.pixelColor(0, 15), QColor(Qt::white));
    QCOMPARE(onto.pixelColor(1, 5), grey);
    QCOMPARE(onto.pixelColor(1, 15), grey);
    QCOMPARE(onto.pixelColor(49, 15), grey);
    QCOMPARE(onto.pixelColor(50, 15), QColor(Qt::white));
    QCOMPARE(onto.pixelColor(25, 5), grey);
    QCOMPARE(onto.pixelColor(25, 15), QColor(Qt::white));
    // Between items: a line along the top, from its left to its right end.
    QImage between = draw(QRect(10, 12, 40, 0));
    QCOMPARE(between.pixelColor(10, 12), grey);
    QCOMPARE(between.pixelColor(49, 12), grey);
    QCOMPARE(between.pixelColor(30, 13), QColor(Qt::white));
    QCOMPARE(between.pixelColor(9, 12), QColor(Qt::white));
    QCOMPARE(between.pixelColor(50, 12), QColor(Qt::white));
    // A null rectangle is the wrapped style's: nothing grey.
    QImage none = draw(QRect());
    QVERIFY(none.pixelColor(0, 0) != grey);
}

void TestBookmarkView::textsAndIconsFollowLanguageAndSkin()
{
    TreeView tree;
    QVERIFY(tree.Open(Path(QStringLiteral("plain.pdf"))));
    for (QAction* action : tree.view->GetContextMenu()->actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
        QVERIFY(action->isIconVisibleInMenu());
    }
    OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("German"));
    QTRY_VERIFY(!tree.Action(QStringLiteral("Add Bookmark")));
    OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("English"));
    QTRY_VERIFY(tree.Action(QStringLiteral("Add Bookmark")));
}

KVTEST_MAIN_APP(TestBookmarkView, OxApplication)
#include "sidebar_bookmarkview.moc"
