// Moving pages by dragging tiles of the page grid: the drop target under the pointer (a tile's halves,
// below or beside the last tile, a gap that keeps the target), a drag that ends without a target,
// the move as one undoable step with the moved pages selected, foreign drags refused, the drop bar,
// and the picture under the pointer with its sheets and badge.
#include "kvtest.h"

#include "cpdfcore.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/cpagedrag.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/cthumblistmodel.h"
#include "undomodule.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTemporaryDir>

#include <memory>

namespace {

// The fields are destroyed from the last to the first, so the view goes, together with the model
// it owns, while the core they were built on is still there. Keep core declared before view.
struct Grid
{
    std::unique_ptr<CPdfCore> core;
    std::unique_ptr<CPageListView> view;
    CThumbListModel* model = nullptr;

    // Stops with false at the first step that fails. Callers wrap it in QVERIFY, because the
    // fields are then only partly filled and must not be used.
    bool Open(const QString& path, int pages)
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
        view->SetPageEditLevel(3);
        // Queued, so the selection that follows a move arrives only once events are processed; a
        // test that looks at it has to poll with QTRY_COMPARE.
        QObject::connect(model, &CThumbListModel::SignalSelectItems, view.get(),
                         &CPageListView::SlotSelectItems, Qt::QueuedConnection);
        // Four tiles a line at the start zoom.
        view->resize(4 * (230 + 30) + 40, 900);
        // The width comes to 4 * 260 + 40 = 1080 pixels, so six pages lie as rows 0 to 3 on the
        // first line and rows 4 and 5 on the second, which leaves free room beside and below the
        // last tile.
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }
    QRect Tile(int row) const { return view->visualRect(model->index(row)); }
    void Select(std::initializer_list<int> rows)
    {
        view->selectionModel()->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(model->index(row), QItemSelectionModel::Select);
    }
    // Gives, for each row, the place its page had in before. With pages 1 and 2 moved in front of
    // page 5 the result is 0, 3, 4, 1, 2, 5. A page that is not in before adds nothing, so the
    // list comes out shorter.
    QList<int> Order(const QList<PDFCORE_OBJECT_ID>& before) const
    {
        QList<int> order;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int i = 0; i < before.size(); ++i)
                if (before.at(i).num == model->GetPageId(row).num)
                    order << i;
        return order;
    }
    QList<PDFCORE_OBJECT_ID> Ids() const
    {
        QList<PDFCORE_OBJECT_ID> ids;
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->GetPageId(row);
        return ids;
    }
    // Presses on the tile of row and drags: the hook plays the pointer's way over the grid.
    void Drag(int row, const CPageDrag::ExecHook& hook)
    {
        // The drag runs inside the mouse move below, so the hook has to be in place before the
        // press. What it returns stands for the end of the drag: Qt::MoveAction for a drop,
        // Qt::IgnoreAction for a cancel.
        CPageDrag::SetExecHookForTest(hook);
        const QPoint start = Tile(row).center() + QPoint(0, 30);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // Built by hand so that the move carries the held left button. Its 40 pixels are enough to
        // start a drag, unlike the 2 and 1 in aPressAndAShortMoveStartNothing.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(40, 0), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 0));
        // The hook holds references to locals of the calling test and must not outlive them.
        CPageDrag::SetExecHookForTest(nullptr);
    }
};

// Where a pointer is put for a case: a tile's left or right half, below the last tile, right of it.
QPoint PlaceOf(const Grid& grid, const QString& place, int row)
{
    const QRect tile = grid.Tile(row);
    if (place == "left")
        return tile.center() - QPoint(20, 0);
    if (place == "right")
        return tile.center() + QPoint(20, 0);
    // By its x this point is in the left half, 5 pixels in from the tile's left edge, yet the
    // expected side is after the tile: under the last line the halves do not decide.
    if (place == "below")
        return QPoint(tile.left() + 5, tile.bottom() + 12);
    if (place == "beside")
        return QPoint(tile.right() + 30, tile.top() + 5);
    return QPoint();
}

} // namespace

class TestDrag : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const char* name) { return m_dir.filePath(QLatin1String(name)); }

private slots:
    // Runs after each test function and each data row, also when a failed check has left the
    // function early, and so takes back a hook that is still set.
    void cleanup() { CPageDrag::SetExecHookForTest(nullptr); }

    void dropTarget_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("before");
        QTest::newRow("left half") << "left" << 2 << 2 << true;
        QTest::newRow("right half") << "right" << 2 << 2 << false;
        QTest::newRow("left half of the first") << "left" << 0 << 0 << true;
        QTest::newRow("below the last") << "below" << 5 << 5 << false;
        QTest::newRow("right of the last, below its top") << "beside" << 5 << 5 << false;
    }

    void dropTarget()
    {
        QFETCH(QString, place);
        QFETCH(int, row);
        QFETCH(int, target);
        QFETCH(bool, before);
        Grid grid;
        QVERIFY(grid.Open(Path("target.pdf"), 6));
        // With row -1 and the opposite of the expected side to start from, a call that returns
        // true without filling in both results fails the comparisons.
        int found = -1;
        bool foundBefore = !before;
        QVERIFY(grid.view->DropTargetAt(PlaceOf(grid, place, row), &found, &foundBefore));
        QCOMPARE(found, target);
        QCOMPARE(foundBefore, before);
    }

    void aGapKeepsTheTarget()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("gap.pdf"), 6));
        QVERIFY(grid.Tile(1).top() == grid.Tile(0).top());
        const QPoint gap((grid.Tile(0).right() + grid.Tile(1).left()) / 2, grid.Tile(0).center().y());
        int row = -1;
        bool before = true;
        QVERIFY(!grid.view->DropTargetAt(gap, &row, &before));
        grid.Select({0});
        // The state is noted inside the hook and compared afterwards: the end of the drag resets
        // it, and a failing QCOMPARE returns without a value, which a lambda returning an action
        // cannot do.
        QList<int> seen;
        grid.Drag(0, [&](QDrag*, CPageDrag* drag) {
            drag->HoverAt(PlaceOf(grid, "left", 3));
            drag->HoverAt(gap);
            seen << drag->GetDropRow() << (drag->IsDropBefore() ? 1 : 0) << (grid.view->IsDragging() ? 1 : 0);
            return Qt::MoveAction;
        });
        QCOMPARE(seen, (QList<int>{3, 1, 1}));
        // The drag put page 1 before page 4.
        QCOMPARE(grid.model->rowCount(), 6);
        QCOMPARE(grid.view->GetDropRow(), -1);
        QVERIFY(!grid.view->IsDragging());
    }

    void draggingMovesThePagesAsOneStep()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("move.pdf"), 6));
        const QList<PDFCORE_OBJECT_ID> before = grid.Ids();
        // Row 1 is dragged while rows 1 and 2 are selected: the whole selection travels, not just
        // the tile under the pointer.
        grid.Select({1, 2});
        QPixmap picture;
        grid.Drag(1, [&](QDrag* drag, CPageDrag* pageDrag) {
            picture = drag->pixmap();
            pageDrag->HoverAt(PlaceOf(grid, "left", 5));
            return Qt::MoveAction;
        });
        // Taking 1 and 2 out leaves 0, 3, 4, 5; putting them before 5 gives this order, with page
        // 1 at index 3.
        QCOMPARE(grid.Order(before), (QList<int>{0, 3, 4, 1, 2, 5}));
        QCOMPARE(grid.core->GetDocument()->GetPageIndex(before.at(1)), 3);
        // The moved pages become the selection.
        QTRY_COMPARE(grid.view->GetSelectedCount(), 2);
        QVERIFY(grid.view->selectionModel()->isSelected(grid.model->index(3)));
        QVERIFY(grid.view->selectionModel()->isSelected(grid.model->index(4)));
        QCOMPARE(picture.size(), grid.view->GetItemSize());
        // One undo step puts them back.
        grid.core->GetUndoModule()->Undo();
        QCOMPARE(grid.Order(before), (QList<int>{0, 1, 2, 3, 4, 5}));
    }

    void noTargetMeansNoMove_data()
    {
        // Each row lacks one half of a move: the first returns MoveAction but has hovered over
        // nothing, the second has a target but returns IgnoreAction.
        QTest::addColumn<bool>("dropped");
        QTest::newRow("dropped without a target") << true;
        QTest::newRow("cancelled over a tile") << false;
    }

    void noTargetMeansNoMove()
    {
        QFETCH(bool, dropped);
        Grid grid;
        QVERIFY(grid.Open(Path("no-target.pdf"), 4));
        const QList<PDFCORE_OBJECT_ID> before = grid.Ids();
        grid.Select({0});
        grid.Drag(0, [&](QDrag*, CPageDrag* drag) {
            if (!dropped)
                drag->HoverAt(PlaceOf(grid, "right", 2));
            return dropped ? Qt::MoveAction : Qt::IgnoreAction;
        });
        QCOMPARE(grid.Order(before), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(grid.view->GetDropRow(), -1);
        QVERIFY(!grid.core->GetDocument()->CanUndo());
    }

    void aPressAndAShortMoveStartNothing()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("short.pdf"), 3));
        grid.Select({0});
        int started = 0;
        CPageDrag::SetExecHookForTest([&](QDrag*, CPageDrag*) {
            ++started;
            return Qt::IgnoreAction;
        });
        const QPoint start = grid.Tile(0).center();
        QTest::mousePress(grid.view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, start + QPoint(2, 1), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.view->viewport(), &move);
        QTest::mouseRelease(grid.view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(2, 1));
        QCOMPARE(started, 0);
        QCOMPARE(grid.view->GetSelectedCount(), 1);
    }

    void foreignDragsAreRefused()
    {
        Grid grid;
        QVERIFY(grid.Open(Path("foreign.pdf"), 3));
        QMimeData mime;
        // The data has the type of a page drag, but no drag was started from this grid, so the
        // type alone must not get it accepted.
        mime.setData(QLatin1String(CPageDrag::MimeType()), QByteArray());
        QDragEnterEvent enter(grid.Tile(0).center(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.view->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!grid.view->IsDragging());
    }

    void dragPictureSheetsAndBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sheets");
        QTest::newRow("one page") << 1 << 0;
        QTest::newRow("two pages") << 2 << 1;
        QTest::newRow("three pages") << 3 << 2;
    }

    void dragPictureSheetsAndBadge()
    {
        QFETCH(int, count);
        QFETCH(int, sheets);
        Grid grid;
        QVERIFY(grid.Open(Path("pixmap.pdf"), 3));
        // A plain white page put into the model by hand, so that the dark pixels counted below
        // come from what is drawn around it.
        QImage page(60, 80, QImage::Format_ARGB32);
        page.fill(Qt::white);
        grid.model->setData(grid.model->index(0), page, CThumbListModel::kImageRole);
        const QSize tile = grid.view->GetItemSize();
        const QImage picture = grid.view->CreateDragPixmap(0, count).toImage();
        QCOMPARE(picture.size(), tile);
        // The badge: dark, in the top right corner (sampled beside its number).
        const QPoint badge(tile.width() - 8 - 26 + 4, 18);
        QVERIFY(qAlpha(picture.pixel(badge)) > 150 && qGray(picture.pixel(badge)) < 80);
        // The sheets lie below and right of the picture: a grey edge 3 or 2 pixels beyond it.
        const QSize fitted = page.size().scaled(tile.width() - 24, tile.height() - 24, Qt::KeepAspectRatio);
        // For a tile of 230 x 332 the 60 x 80 page is fitted into 206 x 308 as 206 x 274 and
        // centred from y 29; bottom is then 303, the first row below it.
        const int bottom = tile.height() / 2 - fitted.height() / 2 + fitted.height();
        const int x = tile.width() / 2;
        int edges = 0;
        for (int y = bottom - 4; y <= bottom + 4; ++y)
            if (qGray(picture.pixel(x, y)) < 200 && qAlpha(picture.pixel(x, y)) > 200)
                ++edges;
        // The picture's own edge is counted too: one page gives 1 dark row, three pages give 3.
        QCOMPARE(edges, sheets + 1);
    }
};

KVTEST_MAIN(TestDrag)
#include "sidebar_drag.moc"
