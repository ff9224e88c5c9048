// The page-organiser grid and its tiles: tile sizes for every zoom step, the tool buttons on the tile
// under the pointer (what a click does, with one or several pages selected and at each page-edit
// level), double clicks, the context menu, the skin's properties, deleting every page, the insert and
// paste target shared with the thumbnail list, and the wording of the questions.
#include "kvtest.h"
#include "scriptedboxes.h"

#include "cpdfcore.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/cpagedelegate.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"
#include "undomodule.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// A shown grid over its own core and a fresh document.
struct Grid
{
    // Declared before view so that it is destroyed after it: the view and its child, the model,
    // are built on this core.
    std::unique_ptr<CPdfCore> core;
    std::unique_ptr<CPageListView> view;
    CThumbListModel* model = nullptr;

    bool Open(const QString& path, int pages, int level = 3)
    {
        if (!PdfFixtures::WriteDocument(path, pages))
            return false;
        core = std::make_unique<CPdfCore>();
        if (core->Open(path, QString()) != 0)
            return false;
        view = std::make_unique<CPageListView>();
        model = new CThumbListModel(view.get());
        view->SetPageSize(model->SetupPdf(core.get()));
        view->setModel(model);
        view->SetPageEditLevel(level);
        QObject::connect(model, &CThumbListModel::SignalSelectItems, view.get(),
                         &CPageListView::SlotSelectItems, Qt::QueuedConnection);
        view->resize(900, 800);
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }
    QRect Tile(int row) const { return view->visualRect(model->index(row)); }
    // Asks the delegate for the button's place, so a click lands on the button whatever the tile
    // size. Buttons are numbered 0 rotate right, 1 rotate left, 2 insert, 3 delete.
    QPoint Button(int row, int button) const
    {
        return CPageDelegate::ButtonRect(CPageDelegate::PanelRect(Tile(row)), button).center();
    }
    PDFCORE_PAGE_SIZE Size(int page) const { return core->GetDocument()->GetPageSize(page); }
    // The pointer is moved onto the tile first because the tool buttons belong to the tile under
    // the pointer.
    void Click(const QPoint& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseMove(view->viewport(), pos);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, pos);
    }
};

// Tells a quarter turn by the swapped sides. The fixture's pages start out portrait, so false
// means turned; a square page would give false either way.
bool Portrait(const PDFCORE_PAGE_SIZE& size)
{
    return size.height > size.width;
}

} // namespace

class TestOrganiser : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const char* name) { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void tileSizes_data()
    {
        // For these two page shapes the tile's width follows the zoom step alone, while the height
        // also depends on the shape: at step 12 both tiles are 230 wide, but 332 and 192 high.
        QTest::addColumn<int>("level");
        QTest::addColumn<QSize>("portrait");
        QTest::addColumn<QSize>("landscape");
        QTest::newRow("8") << 8 << QSize(161, 236) << QSize(161, 143);
        QTest::newRow("9") << 9 << QSize(178, 260) << QSize(178, 155);
        QTest::newRow("10") << 10 << QSize(196, 284) << QSize(196, 168);
        QTest::newRow("11") << 11 << QSize(213, 308) << QSize(213, 180);
        QTest::newRow("12") << 12 << QSize(230, 332) << QSize(230, 192);
        QTest::newRow("13") << 13 << QSize(247, 356) << QSize(247, 205);
        QTest::newRow("14") << 14 << QSize(264, 380) << QSize(264, 217);
        QTest::newRow("15") << 15 << QSize(282, 404) << QSize(282, 230);
        QTest::newRow("16") << 16 << QSize(299, 428) << QSize(299, 242);
    }

    void tileSizes()
    {
        QFETCH(int, level);
        QFETCH(QSize, portrait);
        QFETCH(QSize, landscape);
        CPageListView grid;
        QCOMPARE(grid.GetZoomLevel(), 12);
        // Zooming goes one step at a time and stops at 8 and 16.
        for (int i = 0; i < 10; ++i)
            grid.SlotClickedZoomout();
        // Four of the ten steps lead from 12 to 8; the other six must change nothing.
        QCOMPARE(grid.GetZoomLevel(), 8);
        for (int i = 8; i < level; ++i)
            grid.SlotClickedZoomin();
        QCOMPARE(grid.GetZoomLevel(), level);
        grid.SetPageSize(QSize(612, 792));
        QCOMPARE(grid.GetItemSize(), portrait);
        grid.SetPageSize(QSize(842, 595));
        QCOMPARE(grid.GetItemSize(), landscape);
        // Even from 8, eight steps reach 16, so ten run into the upper end from any level in the
        // table.
        for (int i = 0; i < 10; ++i)
            grid.SlotClickedZoomin();
        QCOMPARE(grid.GetZoomLevel(), 16);
    }

    void toolButtonActsOnItsTile_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("pages");   // afterwards
        QTest::addColumn<bool>("turned"); // page 3 (row 2) turned a quarter
        QTest::newRow("rotate right") << 0 << 4 << true;
        QTest::newRow("rotate left") << 1 << 4 << true;
        // Inserting leaves the third page at row 2 and puts the new one behind it; deleting
        // removes the third page and leaves 3 of 4.
        QTest::newRow("insert") << 2 << 5 << false;
        QTest::newRow("delete") << 3 << 3 << false;
    }

    void toolButtonActsOnItsTile()
    {
        QFETCH(int, button);
        QFETCH(int, pages);
        QFETCH(bool, turned);
        Grid grid;
        QVERIFY(grid.Open(Path("button.pdf"), 4));
        const PDFCORE_OBJECT_ID third = grid.model->GetPageId(2);
        // Has to exist before the click: the delete button asks a question, which the scripted
        // boxes answer in the user's place.
        ScriptedBoxes boxes(3);
        // The press on the button selects its tile; the click then acts on that page.
        grid.view->selectionModel()->select(grid.model->index(0), QItemSelectionModel::ClearAndSelect);
        grid.Click(grid.Button(2, button));
        QTRY_COMPARE(grid.core->GetDocument()->GetPageCount(), pages);
        const int index = grid.core->GetDocument()->GetPageIndex(third);
        if (button == 3) {
            QCOMPARE(index, -1);
        } else {
            QCOMPARE(index, 2);
            // A turn in either direction swaps width and height, so the page is no longer portrait
            // after both rotate buttons. The first page, which was selected before the click, must
            // stay as it was.
            QTRY_COMPARE(Portrait(grid.Size(2)), !turned);
            QVERIFY(Portrait(grid.Size(0)));
        }
        if (button == 2)
            QVERIFY(grid.model->GetPageId(3).num != third.num);
        // One undo takes the click back.
        grid.core->GetUndoModule()->Undo();
        QCOMPARE(grid.core->GetDocument()->GetPageCount(), 4);
        QVERIFY(Portrait(grid.Size(2)));
    }

    void toolButtonsNeedOnePageAndTheRight()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("buttons-off.pdf"), 4));
        // Several pages selected: no panel, and a click where it would be changes nothing.
        grid.view->selectionModel()->select(grid.model->index(0), QItemSelectionModel::Select);
        grid.view->selectionModel()->select(grid.model->index(1), QItemSelectionModel::Select);
        // A plain press would make its tile the only selected one, as in toolButtonActsOnItsTile,
        // and the panel would be back; Ctrl avoids that.
        grid.Click(grid.Button(1, 0), Qt::ControlModifier);
        // There is no change to poll for when nothing should happen, so a fixed wait gives a late
        // rotation time to show up.
        QTest::qWait(50);
        QVERIFY(Portrait(grid.Size(1)));
        // Level 0: the buttons are drawn disabled and a click does nothing.
        grid.view->SetPageEditLevel(0);
        QVERIFY(!grid.view->GetDelegate()->GetButton(0).enabled);
        grid.Click(grid.Button(2, 0));
        QTest::qWait(50);
        QVERIFY(Portrait(grid.Size(2)));
        // Only a left click reports a button.
        grid.view->SetPageEditLevel(3);
        // Made after the level is back at 3, so the buttons are enabled again: a count of zero
        // then means that this kind of click was ignored, not that the right to edit was lacking.
        QSignalSpy clicked(grid.view->GetDelegate(), &CPageDelegate::SignalClickedButton);
        QTest::mouseClick(grid.view->viewport(), Qt::RightButton, Qt::NoModifier, grid.Button(2, 0));
        QCOMPARE(clicked.count(), 0);
        // A press on a button and a release elsewhere on the tile reports nothing.
        QTest::mousePress(grid.view->viewport(), Qt::LeftButton, Qt::NoModifier, grid.Button(2, 0));
        // Thirteen pixels below the centre is off the button. Press and release have to meet on
        // the same button, and the broken-off press must leave no pressed or hovered mark in the
        // state of the first button.
        QTest::mouseRelease(grid.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                            grid.Button(2, 0) + QPoint(0, 13));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(grid.view->GetDelegate()->GetButton(0).state, int(QStyle::State_Enabled));
    }

    void doubleClickOutsideThePanelGoesToThePage()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("double.pdf"), 3));
        QSignalSpy current(grid.view.get(), &CPageListView::SignalCurrentChanged);
        // On a button of the panel a double click must not count as going to the page; on the
        // centre of the same tile it is reported once, with the zero-based row.
        QTest::mouseDClick(grid.view->viewport(), Qt::LeftButton, Qt::NoModifier, grid.Button(1, 1));
        QTest::qWait(50);
        QCOMPARE(current.count(), 0);
        QTest::mouseDClick(grid.view->viewport(), Qt::LeftButton, Qt::NoModifier, grid.Tile(1).center());
        QTRY_COMPARE(current.count(), 1);
        QCOMPARE(current.at(0).at(0).toInt(), 1);
    }

    void contextMenuFollowsTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("modify"); // copy, paste, page size, drops
        QTest::addColumn<bool>("assemble");
        // Each level keeps what the one below it allows; 2 and 3 do not differ in this menu.
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("assemble") << 1 << false << true;
        QTest::newRow("modify") << 2 << true << true;
        QTest::newRow("owner") << 3 << true << true;
    }

    void contextMenuFollowsTheLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, modify);
        QFETCH(bool, assemble);
        CPageListView grid;
        grid.SetPageEditLevel(level);
        const QList<QAction*> actions = grid.GetContextMenu()->actions();
        // Separators take part in the numbering: Copy 0, Paste 1, Delete 2, Insert Blank Page 4,
        // Page Size 5, the rotations 7 and 8, Print 10. Comparing the joined text first pins the
        // indexes used below and in contextMenuCommands.
        QStringList texts;
        for (QAction* action : actions)
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        QCOMPARE(texts.join(QLatin1Char(',')),
                 QStringLiteral(
                     "Copy,Paste,Delete,|,Insert Blank Page,Page Size,|,Rotate Right,Rotate Left,|,Print"));
        for (int i : {0, 1, 5})
            QCOMPARE(actions.at(i)->isEnabled(), modify);
        // Accepting drops goes with the modify group: at level 1 pages can be rotated, inserted
        // and deleted, but nothing can be dropped on the grid.
        QCOMPARE(grid.acceptDrops(), modify);
        for (int i : {2, 4, 7, 8})
            QCOMPARE(actions.at(i)->isEnabled(), assemble);
        QCOMPARE(grid.GetDelegate()->GetButton(3).enabled, assemble);
        QVERIFY(actions.at(10)->isEnabled());
        QCOMPARE(actions.at(10)->shortcut(), QKeySequence(QKeySequence::Print));
    }

    void contextMenuCommands()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("menu.pdf"), 3));
        QMenu* menu = grid.view->GetContextMenu();
        grid.view->selectionModel()->select(grid.model->index(1), QItemSelectionModel::ClearAndSelect);
        menu->actions().at(7)->trigger(); // Rotate Right
        QVERIFY(!Portrait(grid.Size(1)));
        // Copy has to come before Paste, which puts in what was copied: 3 pages become 4.
        menu->actions().at(0)->trigger(); // Copy
        QVERIFY(grid.model->HasCopiedPages());
        menu->actions().at(1)->trigger(); // Paste
        QCOMPARE(grid.core->GetDocument()->GetPageCount(), 4);
        QSignalSpy print(grid.view.get(), &CPageListView::SignalPrint);
        menu->actions().at(10)->trigger();
        QCOMPARE(print.count(), 1);
    }

    void skinProperties()
    {
        CPageListView grid;
        const QString folder = QStringLiteral(":/res/skin/light/resoures/mainbox/menu/");
        grid.setStyleSheet(
            QStringLiteral("CPageListView { qproperty-textColor: #1A1B1F; qproperty-backColor: "
                           "#F5F5F5; qproperty-borderColor: #E0E0E0; qproperty-hoverColor: "
                           "rgba(0,0,0,15); qproperty-pressedColor: rgba(0,0,0,25); "
                           "qproperty-iconPath: \"%1\"; }")
                .arg(folder));
        // Qt applies qproperty values when a widget is polished, which normally happens on
        // showing. This grid is not shown, so the polish is asked for.
        grid.ensurePolished();
        QCOMPARE(grid.property("textColor").value<QColor>(), QColor(0x1A, 0x1B, 0x1F));
        QCOMPARE(grid.property("backColor").value<QColor>(), QColor(0xF5, 0xF5, 0xF5));
        QCOMPARE(grid.property("borderColor").value<QColor>(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(grid.property("hoverColor").value<QColor>(), QColor(0, 0, 0, 15));
        QCOMPARE(grid.property("pressedColor").value<QColor>(), QColor(0, 0, 0, 25));
        QCOMPARE(grid.property("iconPath").toString(), folder);
        // The skin's folder holds every button's two pictures.
        for (int i = 0; i < CPageDelegate::ButtonCount; ++i) {
            QVERIFY2(!grid.GetDelegate()->GetButton(i).image.isNull(), qPrintable(QString::number(i)));
            QVERIFY2(!grid.GetDelegate()->GetButton(i).disabledImage.isNull(),
                     qPrintable(QString::number(i)));
        }
    }

    // The skin names the pictures' folder when the grid is polished; they are read when the panel
    // is first drawn, so files put there in between are the ones shown, each in its place.
    void buttonPicturesReadWhenFirstShown()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        CPageDelegate delegate;
        // Set while the folder is still empty: a delegate that read its pictures at this point
        // would find none and fail the comparisons below. The path ends in a slash, like the one
        // the skin gives.
        delegate.SetIconPath(folder.path() + QLatin1Char('/'));
        // The order is that of the button numbers; the picture for the disabled button has _dis
        // added to its name.
        const char* const names[CPageDelegate::ButtonCount] = {"icon_rotate_right", "icon_rotate_left",
                                                               "icon_insert", "icon_delete"};
        for (int i = 0; i < CPageDelegate::ButtonCount; ++i) {
            for (bool disabled : {false, true}) {
                QImage picture(16, 16, QImage::Format_RGB32);
                // Hue tells the buttons apart (0, 60, 120, 180), brightness the two pictures of
                // one button (255 enabled, 120 disabled), so any mix-up changes the pixel compared
                // below.
                picture.fill(QColor::fromHsv(i * 60, 255, disabled ? 120 : 255));
                QVERIFY(picture.save(folder.filePath(QLatin1String(names[i]) +
                                                     QLatin1String(disabled ? "_dis.png" : ".png"))));
            }
        }
        for (int i = 0; i < CPageDelegate::ButtonCount; ++i) {
            const PageToolButton& button = delegate.GetButton(i);
            QCOMPARE(button.image.toImage().pixel(8, 8), QColor::fromHsv(i * 60, 255, 255).rgb());
            QCOMPARE(button.disabledImage.toImage().pixel(8, 8), QColor::fromHsv(i * 60, 255, 120).rgb());
        }
    }

    void deletingEveryPageLeavesOneBlankPage()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("delete-all.pdf"), 3));
        grid.view->selectAll();
        ScriptedBoxes boxes(3);
        grid.view->SlotClickedDelete();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().startsWith(
            QStringLiteral("Are you sure to delete the selected pages from this file?")));
        // The question must not say that the deletion cannot be undone, since the Undo below
        // brings the three pages back.
        QVERIFY(!boxes.shown.first().contains(QStringLiteral("undone")));
        // The document is not left without pages: a blank one takes the place of the three, and a
        // single Undo takes back both the blank page and the deletion.
        QCOMPARE(grid.core->GetDocument()->GetPageCount(), 1);
        QCOMPARE(grid.model->rowCount(), 1);
        grid.core->GetUndoModule()->Undo();
        QCOMPARE(grid.model->rowCount(), 3);
    }

    void reverseQuestions()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("reverse.pdf"), 5));
        const PDFCORE_OBJECT_ID first = grid.model->GetPageId(0);
        ScriptedBoxes boxes(3);
        grid.view->selectionModel()->select(grid.model->index(1), QItemSelectionModel::ClearAndSelect);
        grid.view->selectionModel()->select(grid.model->index(3), QItemSelectionModel::Select);
        grid.view->SlotClickedReverse();
        // With a single page selected there is nothing to reverse within the selection, so the
        // question and the action turn to the whole document.
        grid.view->selectionModel()->select(grid.model->index(2), QItemSelectionModel::ClearAndSelect);
        grid.view->SlotClickedReverse();
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(boxes.shown.at(0).startsWith(
            QStringLiteral("Are you sure to reverse the selected pages of this file?")));
        QVERIFY(
            boxes.shown.at(1).startsWith(QStringLiteral("Are you sure to reverse all pages of this file?")));
        for (const QString& shown : boxes.shown)
            QVERIFY2(!shown.contains(QStringLiteral("undone")), qPrintable(shown));
        // Pages 0 1 2 3 4 become 0 3 2 1 4 by the first call and 4 1 2 3 0 by the second, so the
        // first page ends at row 4.
        QVERIFY(SameIdAt(grid, 4, first));
    }

    void insertAndPasteGoAfterTheLastSelectedIndex()
    {
        // One rule for the grid and the thumbnail list: the last of the selected indexes, in the
        // order the selection lists them, or the last page.
        Grid grid;
        QVERIFY(grid.Open(Path("target.pdf"), 5));
        QCOMPARE(CThumbListModel::TargetOfSelection({}, grid.model).row(), 4);
        grid.view->selectionModel()->select(grid.model->index(3), QItemSelectionModel::ClearAndSelect);
        grid.view->selectionModel()->select(grid.model->index(1), QItemSelectionModel::Select);
        // Row 3 is selected before row 1, and selectedIndexes promises no sorted order, so the
        // expected target is taken from the list instead of being written as a number.
        const QModelIndexList selected = grid.view->selectionModel()->selectedIndexes();
        QCOMPARE(CThumbListModel::TargetOfSelection(selected, grid.model), selected.last());
        grid.view->SlotClickedInsert();
        QCOMPARE(grid.core->GetDocument()->GetPageCount(), 6);
        // The indexes were taken before the insertion and are used for their row numbers only; a
        // plain QModelIndex does not follow rows that move.
        const int blank = selected.last().row() + 1;
        QCOMPARE(grid.Size(blank).width, grid.Size(selected.last().row()).width);
        // The new page becomes the only selected one through the queued connection, hence the
        // polling.
        QTRY_COMPARE(grid.view->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(grid.view->selectionModel()->selectedIndexes().first().row(), blank);
        // The thumbnail list inserts after its selected page the same way.
        CThumbListView list;
        // Both views now stand on one model, so what the list inserts shows up in the grid's
        // document. The list is declared last and is gone before the grid deletes the model.
        list.setModel(grid.model);
        list.SetPageEditLevel(3);
        list.setCurrentIndex(grid.model->index(0));
        list.InsertBlankPage();
        QCOMPARE(grid.core->GetDocument()->GetPageCount(), 7);
        QCOMPARE(grid.model->IsRowStale(1), true);
    }

private:
    // A PDF object is identified by its number and generation together, so both are compared.
    static bool SameIdAt(const Grid& grid, int row, const PDFCORE_OBJECT_ID& id)
    {
        const PDFCORE_OBJECT_ID at = grid.model->GetPageId(row);
        return at.num == id.num && at.gen == id.gen;
    }
};

KVTEST_MAIN(TestOrganiser)
#include "sidebar_organiser.moc"
