// The thumbnail list's page commands and page drags: what each page-edit level offers, the
// permission prompts, copy, paste, delete, insert, rotate and move on a real document, the drop
// target under the pointer, the drag picture, and the page picker's list without any of them.
#include "kvtest.h"
#include "scriptedboxes.h"

#include "cpdfcore.h"
#include "oxmessagebox.h"
#include "pageselectbox.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// A list on its own core over a fresh document of the given pages.
struct ThumbList
{
    // Declared ahead of the view because members are destroyed in reverse order: the view goes
    // first, while the document it shows is still open.
    std::unique_ptr<CPdfCore> core;
    std::unique_ptr<CThumbListView> view;
    // Null until Open has built it, so Select and direct use of the model need an Open that
    // returned true.
    CThumbListModel* model = nullptr;

    // Returns false if writing the file, opening it or showing the window fails, and may then
    // leave the members half built, so callers wrap it in QVERIFY and stop there.
    bool Open(const QString& path, int pages)
    {
        if (!PdfFixtures::WriteDocument(path, pages))
            return false;
        core = std::make_unique<CPdfCore>();
        if (core->Open(path, QString()) != 0)
            return false;
        view = std::make_unique<CThumbListView>();
        model = new CThumbListModel(view.get());
        // The model is bound to the document before the view gets it, and the page size this
        // returns is passed straight on to the view.
        view->SetPageSize(model->SetupPdf(core.get()));
        view->setModel(model);
        view->resize(420, 700);
        view->show();
        // Waiting for the window matters to tests that send keys or ask for item rectangles, since
        // both depend on a window that is really shown and laid out.
        return QTest::qWaitForWindowExposed(view.get());
    }
    // Object ids in page order. An id stays with its page when the page moves, so lists taken
    // before and after a command show which page went where, which a page count can't.
    QList<PDFCORE_OBJECT_ID> Pages() const
    {
        QList<PDFCORE_OBJECT_ID> ids;
        PdfDocument* doc = core->GetDocument();
        for (int i = 0; i < doc->GetPageCount(); ++i) {
            PDFCORE_OBJECT_ID id{};
            doc->GetPageId(i, &id);
            ids << id;
        }
        return ids;
    }
    // Setting the current index also selects the row, which is what the page commands act on.
    void Select(int row) { view->setCurrentIndex(model->index(row)); }
};

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

using AnswerBoxes = ScriptedBoxes;

// Builds the page choice that MovePages takes. With all, odd and even switched off, the explicit
// list decides, and its rows count from 0.
QVariantMap Rows(std::initializer_list<int> rows)
{
    QVariantList list;
    for (int row : rows)
        list << row;
    return {{"all", false}, {"odd", false}, {"even", false}, {"page_index_list", list}};
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The tests share nothing but the temporary directory, so each one builds the view or
// document it needs.
class TestThumbList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const char* name) { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void levelDecidesWhatIsOffered_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("copyPaste"); // also page drags
        QTest::addColumn<bool>("pageEdits"); // delete, insert, rotate
        // Level 1 is the split case: pages may be edited in place but not copied or dragged.
        // Levels 2 and 3 must behave alike here.
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("assemble") << 1 << false << true;
        QTest::newRow("modify") << 2 << true << true;
        QTest::newRow("owner") << 3 << true << true;
    }

    void levelDecidesWhatIsOffered()
    {
        QFETCH(int, level);
        QFETCH(bool, copyPaste);
        QFETCH(bool, pageEdits);
        CThumbListView view;
        view.SetPageEditLevel(level);
        const QList<QAction*> actions = view.GetContextMenu()->actions();
        QStringList texts;
        // Separators are written as a bar so the joined text fixes every position in the menu. The
        // checks below go by index and rely on that: separators sit at 3, 5 and 8, leaving 2, 4, 6
        // and 7 for the page edits and 9 for Print.
        for (QAction* action : actions)
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        QCOMPARE(texts.join(QLatin1Char(',')),
                 QStringLiteral("Copy,Paste,Delete,|,Insert Blank Page,|,Rotate Right,Rotate Left,|,Print"));
        QCOMPARE(actions.at(0)->isEnabled(), copyPaste);
        QCOMPARE(actions.at(1)->isEnabled(), copyPaste);
        QCOMPARE(view.acceptDrops(), copyPaste);
        for (int i : {2, 4, 6, 7})
            QCOMPARE(actions.at(i)->isEnabled(), pageEdits);
        QVERIFY(actions.at(9)->isEnabled()); // Print follows the printer, not the level
        QCOMPARE(actions.at(0)->shortcut(), QKeySequence(QKeySequence::Copy));
    }

    // The menu shown over no selection greys Copy out for that showing only: the key afterwards
    // copies the selected page; it does not ask for a password the document does not need.
    void copyKeyAfterAMenuOverNoSelection()
    {
        ThumbList list;
        QVERIFY(list.Open(Path("menu-then-key.pdf"), 3));
        list.view->SetPageEditLevel(3);
        QSignalSpy prompt(list.view.get(), &CThumbListView::SignalPopupPswBox);
        QMenu* menu = list.view->GetContextMenu();
        // Starts as true so that a timer that never fires fails the test instead of passing it.
        bool copyOffered = true;
        // The timer has to be armed before the event is sent. It runs while the menu is open,
        // reads the Copy state during that showing, and closes the menu so that sendEvent can
        // return.
        QTimer::singleShot(0, menu, [&] {
            copyOffered = menu->actions().at(0)->isEnabled();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list.view->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(list.view->viewport(), &event);
        QVERIFY(!copyOffered);
        list.Select(1);
        list.view->setFocus();
        QTest::keyClick(list.view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(prompt.count(), 0);
        QVERIFY(list.model->HasCopiedPages());
    }

    // The spy's count runs on through the test: the refused copy makes it 1 and the refused delete
    // makes it 2. Neither command may change the document or the copy buffer.
    void refusedCommandsAskForThePassword()
    {
        ThumbList list;
        QVERIFY(list.Open(Path("refused.pdf"), 3));
        QSignalSpy prompt(list.view.get(), &CThumbListView::SignalPopupPswBox);
        list.Select(1);
        list.view->SetPageEditLevel(1);
        list.view->setFocus();
        QTest::keyClick(list.view.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(prompt.count(), 1);
        QVERIFY(!list.model->HasCopiedPages());
        // Level 1 still allows deletion, so the level has to drop to 0 before the Delete key is
        // refused.
        list.view->SetPageEditLevel(0);
        QTest::keyClick(list.view.get(), Qt::Key_Delete);
        QCOMPARE(prompt.count(), 2);
        QCOMPARE(list.core->GetDocument()->GetPageCount(), 3);
    }

    void copyAndPasteClonesAfterTheSelection()
    {
        ThumbList list;
        QVERIFY(list.Open(Path("copy.pdf"), 4));
        list.view->SetPageEditLevel(3);
        const QList<PDFCORE_OBJECT_ID> before = list.Pages();
        QSignalSpy select(list.model, &CThumbListModel::SignalSelectItems);
        list.Select(1);
        list.view->CopySelectedPages();
        QVERIFY(list.model->HasCopiedPages());
        list.Select(3);
        list.view->PastePages();
        QCOMPARE(list.core->GetDocument()->GetPageCount(), 5);
        QCOMPARE(list.model->rowCount(), 5);
        QCOMPARE(select.count(), 1);
        // The paste lands after selected row 3, so the clone becomes row 4 and the model asks for
        // that row to be selected.
        QCOMPARE(select.at(0).at(0).toList(), QVariantList{4});
        // The copied page is still where it was; the clone is a page of its own.
        QVERIFY(SameId(list.Pages().at(1), before.at(1)));
        QVERIFY(!SameId(list.Pages().at(4), before.at(1)));
        // A copied page that was deleted drops out of the buffer.
        AnswerBoxes boxes(3);
        // Row 1 is the page the copy was taken from. Deleting it brings the count from 5 back to
        // 4, with the scripted answer 3 confirming the question.
        list.Select(1);
        list.view->DeleteSelectedPages();
        QCOMPARE(list.core->GetDocument()->GetPageCount(), 4);
        // A row is selected so that the paste has a place to go; the unchanged count then comes
        // from the emptied buffer, not from a missing selection.
        list.Select(0);
        list.view->PastePages();
        QCOMPARE(list.core->GetDocument()->GetPageCount(), 4);
        QVERIFY(!list.model->HasCopiedPages());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("selected");
        // The scripted reply to the message box: 3 goes ahead with the deletion, 1 declines it.
        // The first row answers 3 as well, to show that nothing is deleted without a selection.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing selected") << false << 3 << 3 << "Please select at least 1 page to delete.";
        // A deletion is one undoable step, so the question does not claim otherwise.
        QTest::newRow("declined") << true << 1 << 3
                                  << "Are you sure to delete the selected pages from this file?";
        QTest::newRow("confirmed") << true << 3 << 2
                                   << "Are you sure to delete the selected pages from this file?";
    }

    void deleteAsksFirst()
    {
        QFETCH(bool, selected);
        QFETCH(int, answer);
        QFETCH(int, pages);
        QFETCH(QString, shown);
        ThumbList list;
        QVERIFY(list.Open(Path("delete.pdf"), 3));
        list.view->SetPageEditLevel(3);
        if (selected)
            list.Select(2);
        AnswerBoxes boxes(answer);
        list.view->setFocus();
        // Backspace must work as a delete key too. The scripted boxes are already in place,
        // because the question comes up during this key click.
        QTest::keyClick(list.view.get(), Qt::Key_Backspace);
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(boxes.shown.first().contains(shown), qPrintable(boxes.shown.first()));
        QVERIFY2(!boxes.shown.first().contains(QStringLiteral("undone")), qPrintable(boxes.shown.first()));
        QCOMPARE(list.core->GetDocument()->GetPageCount(), pages);
    }

    // Level 1 is enough for both commands. The blank page goes in after selected row 0, so it
    // becomes row 1 and the old second page shifts to row 2, which is the one rotated.
    void insertAndRotate()
    {
        ThumbList list;
        QVERIFY(list.Open(Path("insert.pdf"), 2));
        list.view->SetPageEditLevel(1);
        QSignalSpy select(list.model, &CThumbListModel::SignalSelectItems);
        list.Select(0);
        list.view->InsertBlankPage();
        QCOMPARE(list.core->GetDocument()->GetPageCount(), 3);
        QCOMPARE(select.at(0).at(0).toList(), QVariantList{1});
        QCOMPARE(select.at(0).at(1).toBool(), true);
        list.Select(2);
        const PDFCORE_PAGE_SIZE upright = list.core->GetDocument()->GetPageSize(2);
        list.view->RotateSelectedPages(false);
        const PDFCORE_PAGE_SIZE turned = list.core->GetDocument()->GetPageSize(2);
        // A quarter turn swaps the sides, so the new width must equal the old height.
        QCOMPARE(turned.width, upright.height);
        // Without a selection the user is told to pick a page.
        AnswerBoxes boxes(3);
        list.view->clearSelection();
        list.view->RotateSelectedPages(true);
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().contains(QStringLiteral("Please select at least 1 page to continue.")));
    }

    void moveDestination_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("before");
        // Destinations count pages from 1 and mean "in front of this page", with 0 standing for
        // the end. After row 2 is therefore in front of row 3, which is page 4, and after row 9 of
        // 10 gives 0, not 11.
        QTest::addColumn<int>("destination");
        QTest::newRow("before the first") << 0 << true << 1;
        QTest::newRow("before row 5") << 5 << true << 6;
        QTest::newRow("after row 2") << 2 << false << 4;
        QTest::newRow("after the last") << 9 << false << 0;
    }

    void moveDestination()
    {
        QFETCH(int, row);
        QFETCH(bool, before);
        QFETCH(int, destination);
        QCOMPARE(CThumbListModel::MoveDestination(row, before, 10), destination);
    }

    void movedPagesBecomeTheSelection()
    {
        // Destination 6 is in front of row 5. The two moved rows leave from ahead of it, so they
        // land at 5 - 2 = 3, giving 3 and 4. Destination 0 is the end: 10 - 2 = 8, giving 8 and 9.
        // Row 4 sent to page 1 has nothing ahead of it and becomes row 0.
        QCOMPARE(CThumbListModel::MovedRows({1, 2}, 6, 10), (QVariantList{3, 4}));
        QCOMPARE(CThumbListModel::MovedRows({1, 2}, 0, 10), (QVariantList{8, 9}));
        QCOMPARE(CThumbListModel::MovedRows({4}, 1, 10), (QVariantList{0}));
        ThumbList list;
        QVERIFY(list.Open(Path("move.pdf"), 6));
        const QList<PDFCORE_OBJECT_ID> before = list.Pages();
        QSignalSpy select(list.model, &CThumbListModel::SignalSelectItems);
        list.model->MovePages(Rows({1, 2}), 5, true);
        const QList<PDFCORE_OBJECT_ID> after = list.Pages();
        // Entry i is the old row of the page now at i. Taking out rows 1 and 2 leaves 0, 3, 4, 5,
        // and the pair goes back in ahead of 5.
        const int order[] = {0, 3, 4, 1, 2, 5};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(SameId(after.at(i), before.at(order[i])), qPrintable(QString::number(i)));
        QCOMPARE(select.at(0).at(0).toList(), (QVariantList{3, 4}));
    }

    void dropTargetUnderThePointer()
    {
        ThumbList list;
        QVERIFY(list.Open(Path("drop.pdf"), 3));
        CThumbListView& view = *list.view;
        const QRect first = view.visualRect(list.model->index(0));
        const QRect last = view.visualRect(list.model->index(2));
        int row = -1;
        bool before = false;
        // The side of the item's centre decides: left of it means before the row, right of it
        // means after.
        QVERIFY(view.DropTargetAt(first.center() - QPoint(10, 0), &row, &before));
        QCOMPARE(row, 0);
        QVERIFY(before);
        QVERIFY(view.DropTargetAt(first.center() + QPoint(10, 0), &row, &before));
        QVERIFY(!before);
        // This point is at the left edge of the last item but below it, where the answer must be
        // "after" even though the left half of an item normally means "before".
        QVERIFY(view.DropTargetAt(QPoint(last.left(), last.bottom() + 5), &row, &before));
        QCOMPARE(row, 2);
        QVERIFY(!before);
        // A drag from anywhere else is refused, even with the page format.
        auto* mime = new QMimeData;
        // Only the format name matches. No drag was started from this view, and that is what the
        // refusal has to go by.
        mime->setData(QLatin1String(CThumbListView::DragMimeType()), QByteArray());
        QDragEnterEvent enter(first.center(), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!view.IsDragging());
        // The event doesn't take ownership of the mime data, so the test frees it.
        delete mime;
    }

    void dragPicture()
    {
        ThumbList list;
        QVERIFY(list.Open(Path("pixmap.pdf"), 2));
        const QSize tile = list.view->GetItemSize();
        // Pictures come from the renderer; give the row one of its own.
        QImage page(60, 80, QImage::Format_ARGB32);
        // White, so that a dark pixel found at the badge can't have come from the page picture.
        page.fill(Qt::white);
        list.model->setData(list.model->index(0), page, CThumbListModel::kImageRole);
        const QImage three = list.view->CreateDragPixmap(0, 3).toImage();
        // A drag of three pages still gives a picture of one tile's size.
        QCOMPARE(three.size(), tile);
        // Measured from the tile's right edge, 21 pixels in and 18 down, so the point follows the
        // tile width. The pixel there must be mostly opaque and dark.
        const QPoint badge(tile.width() - 8 - 13, 18);
        QVERIFY(qAlpha(three.pixel(badge)) > 150 && qGray(three.pixel(badge)) < 80);
    }

    void pickerListOffersNone()
    {
        const QString path = Path("picker.pdf");
        QVERIFY(PdfFixtures::WriteDocument(path, 5));
        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        QWidget parent;
        parent.resize(480, 600);
        parent.show();
        // The parent widget owns the picker and was declared after the core, so both widgets are
        // gone before the document closes.
        auto* picker = new PageSelectBox(&parent);
        picker->SetupPdf(&core, 2, 5);
        // The list is looked up by type among the picker's children. It is the same view class as
        // in the tests above, here with menu, drops and selection all turned off.
        auto* list = picker->findChild<CThumbListView*>();
        QVERIFY(list);
        QCOMPARE(list->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!list->acceptDrops());
        QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
    }
};

KVTEST_MAIN(TestThumbList)
#include "sidebar_thumblist.moc"
