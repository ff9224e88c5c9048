// The Annotations side page on a document window: sections per page with their rows sorted by
// object number, kinds the list leaves out, dates of today and other days, authors and contents
// drawn as plain text, collapsing through the filter, a click that goes to the comment, deleting
// from the menu, adding through the comment module and undoing both, and page changes.
#include "kvtest.h"
#include "scriptedboxes.h"
#include "sidefixture.h"

#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/ccommentdelegate.h"
#include "sidebar/ccommentlistmodel.h"
#include "sidebar/ccommentlistview.h"
#include "sidebar/commentpage.h"
#include "undomodule.h"
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>

#include <QAbstractProxyModel>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace SideFixture;

namespace {

struct AnnotWindow : Window
{
    CommentPage* Page() const { return Ui().GetCommentPage(); }
    CCommentListView* List() const { return Page()->GetListView(); }
    QAbstractProxyModel* Proxy() const { return qobject_cast<QAbstractProxyModel*>(List()->model()); }
    CCommentListModel* Model() const
    {
        return Proxy() ? qobject_cast<CCommentListModel*>(Proxy()->sourceModel()) : nullptr;
    }
    QStackedWidget* Stack() const { return Page()->findChild<QStackedWidget*>(); }
    QLabel* Label(const char* name) const { return Page()->findChild<QLabel*>(QLatin1String(name)); }
    void Show() const { Ui().buttonComment->click(); }

    // The visible rows as "P1(2)|Alice|<b>x</b>|P3(1)|Bob": a section as its page and count, an
    // annotation row as its author ("?" when it has none).
    QString Rows() const
    {
        QStringList rows;
        for (int row = 0; row < Proxy()->rowCount(); ++row) {
            const QModelIndex index = Proxy()->index(row, 0);
            const QVariantMap map = index.data(CCommentListModel::kItemUserData).toMap();
            if (index.data(CCommentListModel::kItemIsSection).toBool())
                rows << QStringLiteral("P%1(%2)")
                            .arg(map.value(QStringLiteral("page_no")).toInt())
                            .arg(map.value(QStringLiteral("comment_count")).toInt());
            else if (map.value(QStringLiteral("user_name")).toString().isEmpty())
                rows << QStringLiteral("?"); // a pasted copy: its author is the current user
            else
                rows << map.value(QStringLiteral("user_name")).toString();
        }
        return rows.join(QLatin1Char('|'));
    }
    // The proxy row whose author is name.
    QModelIndex RowOf(const QString& name) const
    {
        for (int row = 0; row < Proxy()->rowCount(); ++row) {
            const QModelIndex index = Proxy()->index(row, 0);
            if (index.data(CCommentListModel::kItemUserData).toMap().value(QStringLiteral("user_name")) ==
                name)
                return index;
        }
        return QModelIndex();
    }
    PDFCORE_OBJECT_ID IdOf(const QString& name) const
    {
        const QModelIndex index = Proxy()->mapToSource(RowOf(name));
        return static_cast<CommentListItem*>(index.internalPointer())->id;
    }
};

} // namespace

class TestSidebarAnnots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sectionsSortedAndUnsupportedLeftOut();
    void datesOfTodayShowTheTime_data();
    void datesOfTodayShowTheTime();
    void documentTextIsDrawnAsPlainText();
    void emptyStateUntilTheFirstComment();
    void deletingTheLastCommentOfAPageRemovesItsSection();
    void addingThroughTheModuleAndUndo();
    void inlineCommentsListedWithTheirTexts();
    void collapsingHidesTheSectionsRows();
    void clickGoesToTheComment();
    void pageChangesRebuild();
    void selectingInTheViewShowsItsRow_data();
    void selectingInTheViewShowsItsRow();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestSidebarAnnots::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(WriteFile(Path(QStringLiteral("comments.pdf")), CommentsPdf()));
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("plain.pdf")), 2));
}

void TestSidebarAnnots::sectionsSortedAndUnsupportedLeftOut()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    QVERIFY(!window.List()->model());
    window.Show();
    QVERIFY(window.Model());
    QCOMPARE(window.Stack()->currentIndex(), 1);
    // Page 1 lists the square (object 6) before the note (object 7), against the document's order;
    // the caret of page 2 makes no section.
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P3(1)|Bob"));
    const QVariantMap square =
        window.RowOf(QStringLiteral("Alice")).data(CCommentListModel::kItemUserData).toMap();
    QCOMPARE(square.value(QStringLiteral("type")).toInt(), int(PDFCORE_COMMENT_RECTANGLE));
    QCOMPARE(square.value(QStringLiteral("content")).toString(), QStringLiteral("Square"));
    QCOMPARE(square.value(QStringLiteral("date")).toString(), QStringLiteral("03/07/2024"));
    const QVariantMap circle =
        window.RowOf(QStringLiteral("Bob")).data(CCommentListModel::kItemUserData).toMap();
    QCOMPARE(circle.value(QStringLiteral("date")).toString(), QString());
    QCOMPARE(circle.value(QStringLiteral("content")).toString(), QString());

    // Showing the page again keeps its model.
    CCommentListModel* model = window.Model();
    window.Show();
    window.Show();
    QCOMPARE(window.Model(), model);
}

void TestSidebarAnnots::datesOfTodayShowTheTime_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("expected");
    const QDate today = QDate::currentDate();
    QTest::newRow("today") << today.year() << today.month() << today.day() << QStringLiteral("09:05:07");
    QTest::newRow("another day") << 2024 << 3 << 7 << QStringLiteral("03/07/2024");
    QTest::newRow("late in the year") << 1999 << 12 << 31 << QStringLiteral("12/31/1999");
    QTest::newRow("no date") << 0 << 0 << 0 << QString();
}

void TestSidebarAnnots::datesOfTodayShowTheTime()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, expected);
    QCOMPARE(CCommentListModel::FormatCommentDate(PDFCORE_DATETIME{year, month, day, 9, 5, 7}), expected);
}

void TestSidebarAnnots::documentTextIsDrawnAsPlainText()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    window.Show();
    const QModelIndex note = window.RowOf(QStringLiteral("<b>x</b>"));
    QVERIFY(note.isValid());
    QCOMPARE(note.data(CCommentListModel::kItemUserData).toMap().value(QStringLiteral("date")).toString(),
             QStringLiteral("08:09:10"));
    QStyleOptionViewItem option;
    option.initFrom(window.List()->viewport());
    option.rect = window.List()->visualRect(note);
    option.widget = window.List();
    const QStringList drawn =
        DrawnTexts([&](QPainter* painter) { window.List()->itemDelegate()->paint(painter, option, note); });
    QVERIFY2(drawn.contains(QStringLiteral("<b>x</b>")), qPrintable(drawn.join(QLatin1Char('|'))));
    QVERIFY2(drawn.contains(QStringLiteral("Note <i>one</i>")), qPrintable(drawn.join(QLatin1Char('|'))));
    QVERIFY(drawn.contains(QStringLiteral("08:09:10")));
    // A row with contents grows by the text; one without is 42 high.
    QVERIFY(window.List()->itemDelegate()->sizeHint(option, note).height() > 66);
    QCOMPARE(window.List()->itemDelegate()->sizeHint(option, window.RowOf(QStringLiteral("Bob"))),
             QSize(28, 42));
}

void TestSidebarAnnots::emptyStateUntilTheFirstComment()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("plain.pdf"))));
    window.Show();
    QCOMPARE(window.Stack()->currentIndex(), 0);
    QCOMPARE(window.Label("page_title")->text(), QStringLiteral("Annotations"));
    QCOMPARE(window.Label("label_deep")->text(), QStringLiteral("No annotations"));
    QCOMPARE(window.Label("label_text")->text(),
             QStringLiteral("Annotations on the file will be listed here"));
    QVERIFY(window.Label("annotate_empty")->isVisible());
    QCOMPARE(window.Label("annotate_empty")->size(), QSize(96, 96));
}

void TestSidebarAnnots::deletingTheLastCommentOfAPageRemovesItsSection()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    window.Show();
    window.List()->setCurrentIndex(window.RowOf(QStringLiteral("Bob")));
    window.List()->GetDeleteAction()->trigger();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>"));
    QVERIFY(window.Core()->GetDocument()->GetCommentCount(2) == 0);

    // Deleting one of two keeps the section with a lower count.
    window.List()->setCurrentIndex(window.RowOf(QStringLiteral("Alice")));
    window.List()->GetDeleteAction()->trigger();
    QCOMPARE(window.Rows(), QStringLiteral("P1(1)|<b>x</b>"));

    // Undo puts each back at its sorted place, section and all.
    window.Core()->GetUndoModule()->Undo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>"));
    window.Core()->GetUndoModule()->Undo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P3(1)|Bob"));
    window.Core()->GetUndoModule()->Redo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>"));

    // Without the annotate permission the entry is there, greyed.
    window.Page()->SetEditable(false);
    QVERIFY(!window.List()->GetDeleteAction()->isEnabled());
    QCOMPARE(window.List()->GetContextMenu()->actions().size(), 1);
}

void TestSidebarAnnots::addingThroughTheModuleAndUndo()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    window.Show();
    CommentModule* comments = window.Core()->GetCommentModule();
    // The square is copied and pasted on page 2, which had no listed comment: a new section
    // between pages 1 and 3.
    QVERIFY(comments->SelectComment(1, window.IdOf(QStringLiteral("Alice")), true) != 0);
    comments->CopySelectedComment();
    comments->PasteComment(2);
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P2(1)|?|P3(1)|Bob"));
    // On page 3 it goes to the end of the section.
    comments->PasteComment(3);
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P2(1)|?|P3(2)|Bob|?"));

    window.Core()->GetUndoModule()->Undo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P2(1)|?|P3(1)|Bob"));
    window.Core()->GetUndoModule()->Undo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P3(1)|Bob"));
    window.Core()->GetUndoModule()->Redo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P2(1)|?|P3(1)|Bob"));
}

// Comments a file keeps inline in /Annots are listed with their authors and texts, before and after
// a comment is added beside them, and a click on one goes to it.
void TestSidebarAnnots::inlineCommentsListedWithTheirTexts()
{
    PdfFixtures::Spec spec;
    spec.inlineComments = true;
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("inline.pdf")), spec));
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("inline.pdf"))));
    window.Show();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|Bob"));
    const auto content = [&window](const char* author) {
        return window.RowOf(QLatin1String(author))
            .data(CCommentListModel::kItemUserData)
            .toMap()
            .value(QStringLiteral("content"))
            .toString();
    };
    QCOMPARE(content("Alice"), QStringLiteral("Old highlight"));
    QCOMPARE(content("Bob"), QStringLiteral("Read me"));
    CommentModule* comments = window.Core()->GetCommentModule();
    QVERIFY(comments->SelectComment(1, window.IdOf(QStringLiteral("Bob")), true) != 0);
    comments->CopySelectedComment();
    comments->PasteComment(1);
    QCOMPARE(window.Rows(), QStringLiteral("P1(3)|Alice|Bob|?"));
    QCOMPARE(content("Alice"), QStringLiteral("Old highlight"));
    QCOMPARE(content("Bob"), QStringLiteral("Read me"));
    comments->SelectComment(0, PDFCORE_OBJECT_ID{}, false);
    const QRect row = window.List()->visualRect(window.RowOf(QStringLiteral("Alice")));
    QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    const int alice = window.IdOf(QStringLiteral("Alice")).num;
    QVERIFY(alice > 0);
    QTRY_VERIFY([&] {
        int page = 0;
        PDFCORE_OBJECT_ID selected{};
        comments->GetSelectedComment(page, selected);
        return page == 1 && selected.num == alice;
    }());
}

void TestSidebarAnnots::collapsingHidesTheSectionsRows()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    window.Show();
    const QRect section = window.List()->visualRect(window.Proxy()->index(0, 0));
    QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, Qt::NoModifier, section.center());
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|P3(1)|Bob"));
    // A click on a section navigates nowhere.
    CommentModule* comments = window.Core()->GetCommentModule();
    QVERIFY(!comments->HasSelectedComment());
    // A comment added to a collapsed section shows while the section stays collapsed.
    QVERIFY(comments->SelectComment(3, window.IdOf(QStringLiteral("Bob")), true) != 0);
    comments->CopySelectedComment();
    comments->PasteComment(1);
    QCOMPARE(window.Rows(), QStringLiteral("P1(3)|?|P3(1)|Bob"));
    QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, Qt::NoModifier, section.center());
    QCOMPARE(window.Rows(), QStringLiteral("P1(3)|Alice|<b>x</b>|?|P3(1)|Bob"));
}

void TestSidebarAnnots::clickGoesToTheComment()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    window.Show();
    CPdfWidget* view = window.Ui().pdfWidget;
    QCOMPARE(view->GetCurrentPage(), 1);
    const QModelIndex bob = window.RowOf(QStringLiteral("Bob"));
    QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      window.List()->visualRect(bob).center());
    QTRY_COMPARE(view->GetCurrentPage(), 3);
    CommentModule* comments = window.Core()->GetCommentModule();
    int page = 0;
    PDFCORE_OBJECT_ID id{};
    comments->GetSelectedComment(page, id);
    QCOMPARE(page, 3);
    QCOMPARE(id.num, window.IdOf(QStringLiteral("Bob")).num);

    // A row made current on the module's request does not travel back to the document.
    view->GotoPage(1);
    QTRY_COMPARE(view->GetCurrentPage(), 1);
    const QModelIndex alice = window.Proxy()->mapToSource(window.RowOf(QStringLiteral("Alice")));
    emit window.Model()->SignalSelectItem(alice);
    QCOMPARE(window.List()->currentIndex(), window.RowOf(QStringLiteral("Alice")));
    QTest::qWait(50);
    QCOMPARE(view->GetCurrentPage(), 1);
    comments->GetSelectedComment(page, id);
    QCOMPARE(page, 3);
}

void TestSidebarAnnots::pageChangesRebuild()
{
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    window.Show();
    const QRect section = window.List()->visualRect(window.Proxy()->index(0, 0));
    QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, Qt::NoModifier, section.center());
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|P3(1)|Bob"));
    // Deleting page 2 renumbers page 3, and the rebuild expands every section again.
    QVERIFY(window.Core()->GetPageManageModule()->DeletePages(
        QVariantMap{{QStringLiteral("all"), false}, {QStringLiteral("page_index_list"), QVariantList{1}}}));
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P2(1)|Bob"));

    // Undoing the deletion brings page 2 back with its number before page 3; redoing takes it away
    // again: the list follows both.
    UndoModule* undo = window.Core()->GetUndoModule();
    undo->Undo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P3(1)|Bob"));
    undo->Redo();
    QCOMPARE(window.Rows(), QStringLiteral("P1(2)|Alice|<b>x</b>|P2(1)|Bob"));
}

// An annotation selected in the document view becomes the list's current, selected row, scrolled
// into sight, without the list sending the view anywhere: at once while the list shows, else as soon
// as it shows (for the first time, or again after another pane).
void TestSidebarAnnots::selectingInTheViewShowsItsRow_data()
{
    QTest::addColumn<int>("listShown"); // 0 before the clicks, 1 first after them, 2 again after them
    QTest::newRow("list shown") << 0;
    QTest::newRow("list first shown afterwards") << 1;
    QTest::newRow("list shown again afterwards") << 2;
}

void TestSidebarAnnots::selectingInTheViewShowsItsRow()
{
    QFETCH(int, listShown);
    AnnotWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("comments.pdf"))));
    CPdfWidget* view = window.Ui().pdfWidget;
    view->SetZoom(0.4f); // every page in sight
    const int page = view->GetCurrentPage();
    if (listShown != 1)
        window.Show();
    if (listShown == 2) {
        window.Ui().buttonBookmark->click();
        QTRY_VERIFY(!window.List()->isVisible());
    }
    // Too short for every row: the last annotation's row lies below the visible part.
    window.List()->setFixedHeight(70);
    CommentModule* comments = window.Core()->GetCommentModule();
    // The annotations' objects, known before the list has its model.
    const auto idOf = [](const QString& author) {
        return PDFCORE_OBJECT_ID{author == QLatin1String("Bob") ? 9 : 6, 0};
    };
    const auto click = [&](int pageNo, const QString& author) {
        PDFCORE_COMMENT_INFO info{};
        if (!window.Core()->GetDocument()->GetCommentInfo(pageNo - 1, idOf(author), &info))
            return false;
        const QRectF box =
            QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom))
                .normalized();
        const QPoint at =
            window.Core()->GetDisplayModule()->PageRectToViewport(pageNo, box).center().toPoint();
        QWidget* viewport = view->viewport();
        if (!viewport->rect().contains(at))
            return false;
        QWidget* target = viewport->childAt(at) ? viewport->childAt(at) : viewport;
        const QPoint local = target->mapFrom(viewport, at);
        // The hit test under the pointer only tries the document lock, so a click while a renderer
        // holds it finds nothing there, as a user's would on a loaded machine: click again.
        return QTest::qWaitFor(
            [&] {
                QTest::mouseMove(target, local);
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
                int selectedPage = 0;
                PDFCORE_OBJECT_ID id{};
                comments->GetSelectedComment(selectedPage, id);
                return selectedPage == pageNo && id.num == idOf(author).num;
            },
            5000);
    };
    const auto inSight = [&](const QString& author, QString* why) {
        CCommentListView* list = window.List();
        const QModelIndex row = window.RowOf(author);
        *why = author;
        if (list->currentIndex() != row)
            *why += QStringLiteral(": not current");
        else if (!list->selectionModel()->isSelected(row))
            *why += QStringLiteral(": not selected");
        else if (!list->viewport()->rect().contains(list->visualRect(row).center()))
            *why += QStringLiteral(": out of sight");
        else
            why->clear();
        return why->isEmpty();
    };
    QString why;
    if (listShown == 0) {
        QVERIFY(!inSight(QStringLiteral("Bob"), &why));
        for (const char* author : {"Bob", "Alice"}) {
            QVERIFY(click(QLatin1String(author) == QLatin1String("Bob") ? 3 : 1, QLatin1String(author)));
            QTRY_VERIFY2(inSight(QLatin1String(author), &why), qPrintable(why));
        }
    }
    QVERIFY(click(3, QStringLiteral("Bob")));
    if (listShown != 0)
        window.Show();
    QTRY_VERIFY2(inSight(QStringLiteral("Bob"), &why), qPrintable(why));
    // The list sent the view nowhere once every posted event is handled.
    QCoreApplication::processEvents();
    QCOMPARE(view->GetCurrentPage(), page);
}

KVTEST_MAIN_APP(TestSidebarAnnots, OxApplication)
#include "sidebar_annots.moc"
