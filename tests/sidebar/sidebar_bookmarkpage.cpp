// The Bookmarks side page in a document window: its frame and empty state, the buttons at each
// page-edit level, building an outline from nothing and saving it (read back by the engine and by
// mutool), clearing all with its question and undoing that, setting a destination, "Add Bookmark"
// from the view's menu, the texts in another language, and damaged outlines in the window.
#include "kvtest.h"
#include "outlinefixture.h"
#include "scriptedboxes.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/bookmarkpage.h"
#include "sidebar/coutlinemodel.h"
#include "sidebar/coutlineview.h"
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace OutlineFixture;

namespace {

// A document window inside a plain parent widget, with shortcuts to the parts the tests touch.
// Apart from Open, the methods follow box without checking it, so they may be called only after
// Open has returned true.
struct Window
{
    // The window the box is created in. Resetting it closes the document window, after which box
    // must not be used.
    std::unique_ptr<QWidget> parent;
    MainBox* box = nullptr;

    bool Open(const QString& path, const QVariantMap& options = QVariantMap())
    {
        parent = std::make_unique<QWidget>();
        parent->resize(1000, 700);
        parent->show();
        // Filled in by CreatePdfBox; a failure is recognised by the missing box below.
        int error = -1;
        // The cast also gives null when CreatePdfBox returns null, so one check covers both cases.
        box = qobject_cast<MainBox*>(MainBox::CreatePdfBox(parent.get(), path, options, error));
        if (!box)
            return false;
        box->setGeometry(QRect(QPoint(0, 0), parent->size()));
        box->show();
        // Visibility checks and key events need a window that is really on the screen, so success
        // is reported only once it is exposed.
        return QTest::qWaitForWindowExposed(parent.get());
    }
    const MainBoxUi& Ui() const { return box->UiForTest(); }
    BookmarkPage* Page() const { return Ui().GetBookmarkPage(); }
    COutlineView* Tree() const { return Page()->GetTreeView(); }
    // Null until the Bookmarks page has been shown for the first time, since the view has no model
    // before that.
    COutlineModel* Model() const { return qobject_cast<COutlineModel*>(Tree()->model()); }
    QPushButton* Button(const char* name) const
    {
        // Found by object name, so renaming a button in the page breaks the tests; a name that
        // does not exist gives null.
        return Page()->findChild<QPushButton*>(QLatin1String(name));
    }
    QLabel* Label(const char* name) const { return Page()->findChild<QLabel*>(QLatin1String(name)); }
    // Index 0 is the empty state and 1 the tree, as the tests below rely on. It takes the first
    // stack found in the page.
    QStackedWidget* Stack() const { return Page()->findChild<QStackedWidget*>(); }
    PdfDocument* Doc() const { return Ui().pdfWidget->GetPdfCore()->GetDocument(); }
    // Which of add, rename, delete and clear are enabled, as "1010".
    QString Buttons() const
    {
        QString states;
        // The order fixes the meaning of the digits: "1001" is add and clear enabled, rename and
        // delete disabled.
        for (const char* name : {"mark_add", "mark_rename", "mark_delete", "mark_clear"})
            states += Button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
    // Types a title into the open title editor and confirms it.
    bool TypeTitle(const QString& title) const
    {
        // The editor is a child of the viewport while a title is being edited. False is returned
        // if none is open, so a button that failed to start editing is caught here.
        auto* editor = Tree()->viewport()->findChild<QLineEdit*>(QStringLiteral("line_edit"));
        if (!editor)
            return false;
        // Replaces the whole proposed title, so the result does not depend on what the editor was
        // opened with.
        editor->setText(title);
        QTest::keyClick(editor, Qt::Key_Return);
        // The closed editor goes on a later turn of the event loop.
        return QTest::qWaitFor([this] { return !Tree()->viewport()->findChild<QLineEdit*>(); });
    }
};

} // namespace

class TestBookmarkPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameAndEmptyState();
    void buttonsFollowTheEditLevel();
    void buildSaveAndReopen();
    void clearAllAsksAndUndoes();
    void setDestinationAsks();
    void addFromTheViewsMenu_data();
    void addFromTheViewsMenu();
    void showingAgainKeepsTheModel();
    void textsFollowTheLanguage();
    void damagedOutlinesOpen();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Tests that save or edit a document use a file of their own in here; plain.pdf is shared and
    // stays unsaved.
    QTemporaryDir m_dir;
};

void TestBookmarkPage::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("plain.pdf")), 5));
}

void TestBookmarkPage::frameAndEmptyState()
{
    Window window;
    QVERIFY(window.Open(Path(QStringLiteral("plain.pdf"))));
    BookmarkPage* page = window.Page();
    // Before the page is first shown it has no model.
    QVERIFY(!window.Tree()->model());
    // The first showing creates the model, which is why the check above it found none and the one
    // after it does.
    window.Ui().buttonBookmark->click();
    QVERIFY(page->isVisible());
    QVERIFY(window.Model());

    QCOMPARE(window.Label("page_title")->text(), QStringLiteral("Bookmarks"));
    QCOMPARE(window.Label("page_title")->minimumWidth(), 180);
    QCOMPARE(window.Label("page_title")->alignment(), Qt::AlignBottom);
    // Object names with the tooltips expected in English; the same names serve as keys for Button.
    const struct
    {
        const char* name;
        const char* tip;
    } buttons[] = {{"page_close", "Close"},
                   {"mark_add", "Add Bookmark"},
                   {"mark_rename", "Rename Bookmark"},
                   {"mark_delete", "Delete Bookmark"},
                   {"mark_clear", "Clear All Bookmarks"}};
    for (const auto& button : buttons) {
        QPushButton* b = window.Button(button.name);
        QVERIFY2(b, button.name);
        QCOMPARE(b->size(), QSize(24, 24));
        QCOMPARE(b->toolTip(), QLatin1String(button.tip));
        // With this attribute the layout places the button by its full widget rectangle and not by
        // the smaller one a style may report, so sizes and margins do not vary with the style.
        QVERIFY(b->testAttribute(Qt::WA_LayoutUsesWidgetRect));
    }
    QCOMPARE(window.Label("label_line")->size(), QSize(1, 12));
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    QCOMPARE(layout->contentsMargins(), QMargins(16, 10, 10, 10));
    QCOMPARE(layout->spacing(), 10);
    QCOMPARE(window.Tree()->objectName(), QStringLiteral("tree_view"));

    // The document has no bookmarks: the empty state, and only add is enabled.
    QCOMPARE(window.Stack()->currentIndex(), 0);
    QVERIFY(window.Label("mark_empty")->isVisible());
    QCOMPARE(window.Label("mark_empty")->size(), QSize(96, 96));
    QCOMPARE(window.Label("label_deep")->text(), QStringLiteral("No bookmarks"));
    QCOMPARE(window.Label("label_text")->text(), QStringLiteral("Bookmarks on the file will be listed here"));
    QVERIFY(!window.Tree()->isVisible());
    // With an empty tree there is nothing to rename, delete or clear.
    QCOMPARE(window.Buttons(), QStringLiteral("1000"));

    // The close button closes the side stack.
    window.Button("page_close")->click();
    // Waits, as the side area need not be hidden by the time click returns.
    QTRY_VERIFY(!window.Ui().sideWidgetLeft->isVisible());
}

void TestBookmarkPage::buttonsFollowTheEditLevel()
{
    Window window;
    QVERIFY(window.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    window.Ui().buttonBookmark->click();
    BookmarkPage* page = window.Page();
    QCOMPARE(window.Stack()->currentIndex(), 1);
    // The outline has bookmarks but none is selected: add and clear are possible, rename and
    // delete are not.
    QCOMPARE(window.Buttons(), QStringLiteral("1001"));
    window.Tree()->setCurrentIndex(window.Model()->index(0, 0));
    // The buttons follow the selection a turn of the event loop later.
    QTRY_COMPARE(window.Buttons(), QStringLiteral("1111"));

    // Nothing may be edited: every editing button off, also after a click in the tree.
    page->SetPageEditLevel(0);
    // Compared without waiting, because a change of level sets the buttons at once, unlike a
    // change of selection.
    QCOMPARE(window.Buttons(), QStringLiteral("0000"));
    window.Tree()->setCurrentIndex(window.Model()->index(1, 0));
    // Lets the delayed update from the new selection run. Without this turn of the event loop the
    // check would look too early and miss a button that was switched on again.
    QTest::qWait(0);
    QCOMPARE(window.Buttons(), QStringLiteral("0000"));
    // Raised again (the permission password): rename and delete because a bookmark is selected.
    page->SetPageEditLevel(1);
    // The item selected while editing was forbidden still counts, so all four come on without
    // another click.
    QCOMPARE(window.Buttons(), QStringLiteral("1111"));
    window.Tree()->clearSelection();
    page->SetPageEditLevel(2);
    // Levels 1 and 2 both allow bookmark edits. The missing selection is what turns rename and
    // delete off here.
    QCOMPARE(window.Buttons(), QStringLiteral("1001"));
}

void TestBookmarkPage::buildSaveAndReopen()
{
    const QString path = Path(QStringLiteral("built.pdf"));
    // A file of its own, since the test saves over it.
    QVERIFY(PdfFixtures::WriteDocument(path, 5));
    Window window;
    QVERIFY(window.Open(path));
    window.Ui().buttonBookmark->click();
    QCOMPARE(window.Buttons(), QStringLiteral("1000"));
    // Three bookmarks from the add button, each after the one made before it.
    for (const char* title : {"Alpha", "Beta", "Gamma"}) {
        // The click adds a bookmark and opens its title editor, so TypeTitle has to finish before
        // the next click. The new bookmark becomes the current one, which is how the second and
        // third find their place.
        window.Button("mark_add")->click();
        QVERIFY(window.TypeTitle(QLatin1String(title)));
    }
    QTRY_COMPARE(window.Stack()->currentIndex(), 1);
    // All four are on because Gamma, the last one added, is still selected.
    QTRY_COMPARE(window.Buttons(), QStringLiteral("1111"));
    // A child of Beta from the tree's menu.
    window.Tree()->setCurrentIndex(Find(window.Model(), QStringLiteral("Beta")));
    // The argument is only the proposed title; the text typed next replaces it.
    window.Tree()->AddSubBookmark(QStringLiteral("Bookmark"));
    QVERIFY(window.TypeTitle(QStringLiteral("Beta child")));
    // Gamma renamed with the rename button.
    window.Tree()->setCurrentIndex(Find(window.Model(), QStringLiteral("Gamma")));
    // The button opens the editor on the current item, so Gamma has to be made current first.
    window.Button("mark_rename")->click();
    QVERIFY(window.TypeTitle(QString::fromUtf8("Gamma \xC3\xBC\xE2\x82\xAC")));
    const QString gamma = QString::fromUtf8("Gamma \xC3\xBC\xE2\x82\xAC");
    // Gamma dropped above Alpha.
    COutlineModel* model = window.Model();
    // The drop is made through the model, without mouse events. The data must come from this same
    // model or it would be refused.
    std::unique_ptr<QMimeData> data(model->mimeData({Find(model, gamma)}));
    QVERIFY(model->dropMimeData(data.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    // Gamma was third and goes to row 0, and Beta keeps its child: "Gamma ü€,Alpha,Beta[Beta
    // child]".
    const QString expected = gamma + QStringLiteral(",Alpha,Beta[Beta child]");
    QCOMPARE(Dump(model), expected);
    QTRY_VERIFY(window.Ui().pdfWidget->GetPdfCore()->IsDirty());

    window.Ui().buttonSave->click();
    // The dirty flag going off is the sign that saving is done; the file must not be read before
    // that.
    QTRY_VERIFY(!window.Ui().pdfWidget->GetPdfCore()->IsDirty());
    // The window is closed first, so the core below reads what is on disk and shares nothing with
    // the edited document.
    window.parent.reset();
    CPdfCore reopened;
    QCOMPARE(reopened.Open(path, QString()), 0);
    QCOMPARE(EngineDump(reopened.GetDocument()), expected);
    // A second, independent reader must find the same outline, titles beyond ASCII included.
    QCOMPARE(MutoolDump(path), expected);
}

void TestBookmarkPage::clearAllAsksAndUndoes()
{
    const QString path = Path(QStringLiteral("clear.pdf"));
    QFile::remove(path);
    // Works on a copy, so the shared sample in the data directory is never touched.
    QVERIFY(QFile::copy(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf"), path));
    Window window;
    QVERIFY(window.Open(path));
    window.Ui().buttonBookmark->click();
    const QString before = Dump(window.Model());
    {
        // Cancel, and a closed box, change nothing.
        for (int answer : {1, 0}) {
            // Must exist before the click: the click shows the question and the scripted answer
            // closes it. 1 is Cancel and 0 a closed box, while 3, used further down, confirms.
            ScriptedBoxes boxes(answer);
            window.Button("mark_clear")->click();
            QCOMPARE(boxes.shown, QStringList{QStringLiteral("Are you sure to clear all bookmarks?")});
            QCOMPARE(Dump(window.Model()), before);
            QCOMPARE(window.Buttons(), QStringLiteral("1001"));
        }
    }
    {
        ScriptedBoxes boxes(3);
        // The tree's menu asks the same question.
        emit window.Tree()->SignalClearAllItem();
        // One question only: the menu's signal and the button lead to the same place without
        // asking twice.
        QCOMPARE(boxes.shown.size(), 1);
    }
    QCOMPARE(Dump(window.Model()), QString());
    // The document is asked as well, since an emptied tree alone would not prove that the outline
    // is gone.
    QCOMPARE(EngineDump(window.Doc()), QString());
    QTRY_COMPARE(window.Stack()->currentIndex(), 0);
    QCOMPARE(window.Buttons(), QStringLiteral("1000"));

    // Undo brings the whole tree back, and the page shows it.
    window.Ui().buttonUndo->click();
    QTRY_COMPARE(window.Stack()->currentIndex(), 1);
    QCOMPARE(Dump(window.Model()), before);
    // The bookmarks are back but none is selected, so rename and delete stay off.
    QCOMPARE(window.Buttons(), QStringLiteral("1001"));
    window.Ui().buttonRedo->click();
    QTRY_COMPARE(window.Stack()->currentIndex(), 0);
    QCOMPARE(Dump(window.Model()), QString());
}

void TestBookmarkPage::setDestinationAsks()
{
    const QString path = Path(QStringLiteral("dest.pdf"));
    QFile::remove(path);
    QVERIFY(QFile::copy(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf"), path));
    Window window;
    // leftSideIndex 1 opens the window with the Bookmarks page already showing, so no click is
    // needed; the model may come a little later, hence the wait below.
    QVERIFY(window.Open(path, {{QStringLiteral("leftSideIndex"), 1}}));
    QTRY_VERIFY(window.Model());
    const QModelIndex appendix = Find(window.Model(), QStringLiteral("Appendix"));
    window.Tree()->setCurrentIndex(appendix);
    CPdfWidget* view = window.Ui().pdfWidget;
    // Making the bookmark current also goes to its target, page 4. That shows the old destination
    // before it is changed.
    QTRY_COMPARE(view->GetCurrentPage(), 4);
    // The view has to be away from page 4, or setting the current position would change nothing
    // that can be checked.
    view->GotoPage(2);
    QTRY_COMPARE(view->GetCurrentPage(), 2);
    // Reads the target from the engine each time it is called. pageIndex counts from 0, so 1 is
    // added to compare it with the view's pages.
    const auto target = [&] {
        PdfActionPtr action = window.Doc()->GetOutlineItemAction(window.Model()->NodeOf(appendix)->id);
        PDFCORE_PAGE_DEST dest{};
        GetActionDestination(action.get(), &dest);
        return dest.pageIndex + 1;
    };
    {
        ScriptedBoxes boxes(1);
        emit window.Tree()->SignalUpdateDest();
        QCOMPARE(boxes.shown, QStringList{QStringLiteral(
                                  "Are you sure to set the current position as the bookmark destination?")});
    }
    // The answer was Cancel, so the destination is still page 4 although the view shows page 2.
    QCOMPARE(target(), 4);
    {
        ScriptedBoxes boxes(3);
        emit window.Tree()->SignalUpdateDest();
    }
    // Confirmed this time, so the bookmark now points at the page shown, 2.
    QCOMPARE(target(), 2);
    QTRY_VERIFY(window.Ui().pdfWidget->GetPdfCore()->IsDirty());
}

void TestBookmarkPage::addFromTheViewsMenu_data()
{
    QTest::addColumn<bool>("selectText");
    QTest::addColumn<QString>("title");
    QTest::newRow("nothing selected") << false << "Bookmark";
    QTest::newRow("selected text") << true << PdfFixtures::PageText(2);
}

void TestBookmarkPage::addFromTheViewsMenu()
{
    QFETCH(bool, selectText);
    QFETCH(QString, title);
    Window window;
    // pageIndex counts from 0: the value 2 opens the document on page 3.
    QVERIFY(window.Open(Path(QStringLiteral("plain.pdf")), {{QStringLiteral("pageIndex"), 2}}));
    CPdfWidget* view = window.Ui().pdfWidget;
    QTRY_COMPARE(view->GetCurrentPage(), 3);
    // The bookmark page is not shown: the command shows it with the new bookmark.
    QVERIFY(!window.Page()->isVisible());
    if (selectText)
        emit view->SignalAddOutlineItem(title); // what the menu sends with a text selected
    else
        QVERIFY(QMetaObject::invokeMethod(view, "SlotMenuTriggered",
                                          Q_ARG(QVariant, QStringLiteral("add_bookmark"))));
    QTRY_VERIFY(window.Page()->isVisible());
    // The new bookmark is the only one in the document, so the dump is just its title: the default
    // one, or the text that was sent.
    QCOMPARE(Dump(window.Model()), title);
    QTRY_COMPARE(window.Stack()->currentIndex(), 1);
    // It points at the page the view shows, and its title is being edited.
    QCOMPARE(window.Model()->NodeOf(window.Model()->index(0, 0))->data.value(QStringLiteral("page")).toInt(),
             3);
    // No title has been typed, so the editor must still be open on the new item.
    QVERIFY(window.Tree()->viewport()->findChild<QLineEdit*>(QStringLiteral("line_edit")));
    QTRY_VERIFY(window.Ui().pdfWidget->GetPdfCore()->IsDirty());
}

void TestBookmarkPage::showingAgainKeepsTheModel()
{
    Window window;
    QVERIFY(window.Open(KvTest::DataDir() + QStringLiteral("/outline_tree.pdf")));
    window.Ui().buttonBookmark->click();
    COutlineModel* model = window.Model();
    window.Ui().buttonThumbnail->click();
    window.Ui().buttonBookmark->click();
    // The same pointer means the page was hidden and shown again without a new model, so what was
    // already read is kept.
    QCOMPARE(window.Model(), model);
    // Rules out a second model created and left behind in the page.
    QCOMPARE(window.Page()->findChildren<COutlineModel*>().size(), 1);
}

void TestBookmarkPage::textsFollowTheLanguage()
{
    Window window;
    QVERIFY(window.Open(Path(QStringLiteral("plain.pdf"))));
    window.Ui().buttonBookmark->click();
    // Collects eight texts in a fixed order, three labels and then five tooltips, so two lists can
    // be compared entry by entry.
    const auto texts = [&window] {
        QStringList list{window.Label("page_title")->text(), window.Label("label_deep")->text(),
                         window.Label("label_text")->text()};
        for (const char* name : {"page_close", "mark_add", "mark_rename", "mark_delete", "mark_clear"})
            list << window.Button(name)->toolTip();
        return list;
    };
    const QStringList english = texts();
    OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("German"));
    // Waits for the first difference only; the loop below then demands one in every text. Each of
    // the eight must therefore have a German text that differs from the English.
    QTRY_VERIFY(texts() != english);
    const QStringList german = texts();
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(german[i] != english[i], qPrintable(english[i]));
    // The language belongs to the application object shared by all tests, so it is set back for
    // those that compare English texts.
    OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("English"));
    QTRY_COMPARE(texts(), english);
}

void TestBookmarkPage::damagedOutlinesOpen()
{
    // B's next item is A again and A1's child is A: the window opens on the Bookmarks page and
    // shows each bookmark once.
    const QString path = Path(QStringLiteral("looped.pdf"));
    // Objects are numbered by position: 5 is A, 6 is B and 7 is A1. The links run 5, 6, 5 along
    // /Next and 5, 7, 5 along /First.
    QVERIFY(WriteFile(path, PdfFixtures::AssemblePdf({
                                "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
                                "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
                                "<< /Type /Outlines /First 5 0 R /Last 6 0 R /Count 2 >>",
                                "<< /Title (A) /Parent 4 0 R /Next 6 0 R /First 7 0 R /Last 7 0 R /Count 1 "
                                "/Dest [3 0 R /Fit] >>",
                                "<< /Title (B) /Parent 4 0 R /Prev 5 0 R /Next 5 0 R /Dest [3 0 R /Fit] >>",
                                "<< /Title (A1) /Parent 5 0 R /First 5 0 R /Last 5 0 R /Dest [3 0 R /Fit] >>",
                            })));
    Window window;
    QVERIFY(window.Open(path, {{QStringLiteral("leftSideIndex"), 1}}));
    QTRY_VERIFY(window.Model());
    // Asks for the children at every level, as a user opening all branches would. If the loops
    // were followed, this call would not come to an end.
    window.Tree()->expandAll();
    QCOMPARE(Dump(window.Model()), QStringLiteral("A[A1],B"));
    QVERIFY(window.Tree()->isVisible());
}

// Runs on an OxApplication instead of the default application, since these tests use it for the
// product setup and the language.
KVTEST_MAIN_APP(TestBookmarkPage, OxApplication)
#include "sidebar_bookmarkpage.moc"
