// Organising pages in the program: on the Page tab a page is rotated with the strip's button, and the
// screen then shows every tile in sight with its page's picture (none blank or a bare white sheet),
// the rotated page's picture turned. Pages move by dragging a tile with the X server's own pointer,
// in the page grid and in the Thumbnails list, as a user's mouse drags them.

#include "e2ecase.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cpdfcore.h>
#include <pdfdocument.h>
#include <sidebar/cpagelistview.h>
#include <sidebar/cthumblistmodel.h>
#include <sidebar/cthumblistview.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

// What the screen shows of one tile: the paper of its picture and the ink on it.
struct TileOnScreen
{
    QRect paper; // near-white pixels, in tile coordinates
    int ink = 0; // pixels on the paper plainly darker than it
};

// Ink is anything well below the paper's white. The page's one line of 24 pt text is drawn at about
// a quarter of its size, so its strokes are a pixel wide and most of them grey: how many fall below
// mid-grey depends on how the picture was made. A turned page shows its old picture turned and
// drawn smaller (the model turns pictures in place; nothing draws them again), and the same words
// came out with 34 pixels below 128 where the old picture had been drawn by the engine at the
// tile's size, 19 where it had been shrunk from the view's larger picture; below 192 they are
// 94 and 103. A blank sheet has none.
constexpr int kInkGrey = 192;

TileOnScreen Look(CPageListView* grid, int row)
{
    const QRect tile = grid->visualRect(grid->model()->index(row, 0));
    const QPoint global = grid->viewport()->mapToGlobal(tile.topLeft());
    const QImage shown =
        grid->screen()->grabWindow(0, global.x(), global.y(), tile.width(), tile.height()).toImage();
    TileOnScreen seen;
    // The page number band at the bottom is not part of the picture.
    for (int y = 0; y < shown.height() - 32; ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) > 250)
                seen.paper |= QRect(x, y, 1, 1);
    for (int y = seen.paper.top(); y <= seen.paper.bottom(); ++y)
        for (int x = seen.paper.left(); x <= seen.paper.right(); ++x)
            if (qGray(shown.pixel(x, y)) < kInkGrey)
                ++seen.ink;
    return seen;
}

// Every tile in sight shows a picture with the page's text; the turned row's picture is landscape,
// the others portrait.
bool TilesShown(CPageListView* grid, int turnedRow, QString* why)
{
    int looked = 0;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QRect tile = grid->visualRect(grid->model()->index(row, 0));
        if (!grid->viewport()->rect().contains(tile))
            continue;
        ++looked;
        const TileOnScreen seen = Look(grid, row);
        if (seen.paper.width() < 40 || seen.paper.height() < 40 || seen.ink < 20) {
            *why = QStringLiteral("tile %1 shows no page picture (paper %2 x %3, %4 ink pixels)")
                       .arg(row + 1)
                       .arg(seen.paper.width())
                       .arg(seen.paper.height())
                       .arg(seen.ink);
            return false;
        }
        if ((seen.paper.width() > seen.paper.height()) != (row == turnedRow)) {
            *why = QStringLiteral("tile %1 shows a picture of %2 x %3")
                       .arg(row + 1)
                       .arg(seen.paper.width())
                       .arg(seen.paper.height());
            return false;
        }
    }
    if (looked < 2) {
        *why = QStringLiteral("only %1 tiles in sight").arg(looked);
        return false;
    }
    return true;
}

class OrganiserCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_file = QFileInfo(E2E::Argument("FILE")).fileName();
        QTRY_VERIFY_WITH_TIMEOUT((m_box = E2E::DocumentWindow(m_file)) != nullptr, 30000);
        m_view = E2E::ViewOf(m_box);
        QVERIFY(m_view);
    }

    void rotateOnThePageTabKeepsEveryTilePictured()
    {
        QVERIFY(QMetaObject::invokeMethod(m_box, "SlotTabSelectChanged", Q_ARG(int, MainBox::Page)));
        auto* grid = m_box->findChild<CPageListView*>(QStringLiteral("page_list"));
        QVERIFY(grid);
        QTRY_VERIFY_WITH_TIMEOUT(grid->isVisible() && grid->model() && grid->model()->rowCount() == 6, 20000);
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(TilesShown(grid, -1, &why), qPrintable(why), 20000);

        // Pick page 2 and turn it with the strip's button.
        const QRect second = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, second.center() - QPoint(40, 0));
        QTRY_COMPARE(grid->GetSelectedCount(), 1);
        auto* rotate = m_box->findChild<QPushButton*>(QStringLiteral("rotate_right"));
        QVERIFY(rotate && rotate->isVisible() && rotate->isEnabled());
        QTest::mouseClick(rotate, Qt::LeftButton);
        const PDFCORE_PAGE_SIZE turned = m_view->GetPdfCore()->GetDocument()->GetPageSize(1);
        QVERIFY(turned.width > turned.height);
        // Away from the tiles, so no tool panel covers a picture.
        QTest::mouseMove(grid->viewport(), QPoint(2, 2));
        // The turned picture is stored at once; the wait is for the grid's repaint on a busy machine.
        QTRY_VERIFY2_WITH_TIMEOUT(TilesShown(grid, 1, &why), qPrintable(why), 20000);
        // And after the step is undone, every picture as it was.
        m_view->SlotUndo();
        QTRY_VERIFY2_WITH_TIMEOUT(TilesShown(grid, -1, &why), qPrintable(why), 20000);
    }

    void dragMovesPagesWithTheXPointer_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("page grid") << int(MainBox::Page);
        QTest::newRow("thumbnails") << int(MainBox::View);
    }

    void dragMovesPagesWithTheXPointer()
    {
        QFETCH(int, tab);
        QVERIFY(QMetaObject::invokeMethod(m_box, "SlotTabSelectChanged", Q_ARG(int, tab)));
        QListView* list = nullptr;
        if (tab == MainBox::Page) {
            list = m_box->findChild<CPageListView*>(QStringLiteral("page_list"));
        } else {
            QAbstractButton* thumbnails = m_box->UiForTest().buttonThumbnail;
            if (!thumbnails->isChecked())
                QTest::mouseClick(thumbnails, Qt::LeftButton);
            list = m_box->findChild<CThumbListView*>(QStringLiteral("thumb_list"));
        }
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && list->model() && list->model()->rowCount() == 6, 20000);
        auto* model = qobject_cast<CThumbListModel*>(list->model());
        QVERIFY(model);
        QList<int> before;
        for (int row = 0; row < model->rowCount(); ++row)
            before << model->GetPageId(row).num;

        // The first tile onto the right half of the second: the first page goes after the second.
        const QRect first = list->visualRect(model->index(0, 0));
        const QRect second = list->visualRect(model->index(1, 0));
        QVERIFY(list->viewport()->rect().contains(second.center()));
        const QPoint from = list->viewport()->mapToGlobal(first.center());
        const QPoint to = list->viewport()->mapToGlobal(second.center() + QPoint(second.width() / 4, 0));
        QString why;
        QVERIFY2(E2E::XDrag(from, to, &why), qPrintable(why));
        const QList<int> expected{before.at(1), before.at(0), before.at(2),
                                  before.at(3), before.at(4), before.at(5)};
        const auto order = [model] {
            QList<int> ids;
            for (int row = 0; row < model->rowCount(); ++row)
                ids << model->GetPageId(row).num;
            return ids;
        };
        QTRY_COMPARE_WITH_TIMEOUT(order(), expected, 10000);
        // One step, undone as one.
        m_view->SlotUndo();
        QTRY_COMPARE(order(), before);
    }

private:
    QString m_file;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("organiser", OrganiserCase);

} // namespace

#include "case_organiser.moc"
