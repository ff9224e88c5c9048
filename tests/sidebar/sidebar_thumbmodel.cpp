// The thumbnail model over a real document: pictures that follow every page command and its undo
// (rotated, pasted, inserted, moved), drawn from the document as edited; rows that keep asking for a
// picture the renderer dropped; the row operations of the model interface; the current page kept
// through a rebuild and a view rotation.
#include "kvtest.h"

#include "cpdfcore.h"
#include "cthumbrender.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"
#include "sidebar/thumbnailpage.h"
#include "undomodule.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

namespace {

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

QVariantMap Rows(std::initializer_list<int> rows)
{
    QVariantList list;
    for (int row : rows)
        list << row;
    return {{"all", false}, {"odd", false}, {"even", false}, {"page_index_list", list}};
}

QImage Picture(const QAbstractItemModel* model, int row)
{
    return model->index(row, 0).data(CThumbListModel::kImageRole).value<QImage>();
}

// Whether the picture holds dark pixels (the page's text) anywhere.
bool HasInk(const QImage& picture)
{
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (qGray(picture.pixel(x, y)) < 128)
                return true;
    return false;
}

// A shown list over its own core and a fresh document of text pages.
struct ThumbFixture
{
    std::unique_ptr<CPdfCore> core;
    std::unique_ptr<CThumbListView> view;
    CThumbListModel* model = nullptr;

    bool Open(const QString& path, int pages, QSize size = QSize(420, 700))
    {
        if (!PdfFixtures::WriteDocument(path, pages))
            return false;
        core = std::make_unique<CPdfCore>();
        if (core->Open(path, QString()) != 0)
            return false;
        view = std::make_unique<CThumbListView>();
        model = new CThumbListModel(view.get());
        view->SetPageSize(model->SetupPdf(core.get()));
        view->setModel(model);
        view->SetPageEditLevel(3);
        view->resize(size);
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }
    PageManageModule* Pages() const { return core->GetPageManageModule(); }
    QList<int> VisibleRows() const
    {
        QList<int> rows;
        for (int row = 0; row < model->rowCount(); ++row)
            if (view->viewport()->rect().intersects(view->visualRect(model->index(row))))
                rows << row;
        return rows;
    }
    // Every row in sight holds a picture of the page as it is now (not a stale or missing one).
    bool VisibleRowsPictured() const
    {
        const QList<int> rows = VisibleRows();
        if (rows.isEmpty())
            return false;
        for (int row : rows)
            if (model->IsRowStale(row) || Picture(model, row).isNull())
                return false;
        return true;
    }
    int IndexOf(const PDFCORE_OBJECT_ID& id) const { return core->GetDocument()->GetPageIndex(id); }
};

} // namespace

class TestThumbModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const char* name) { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void everyCommandLeavesEveryVisibleTilePictured_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("rotate") << "rotate";
        QTest::newRow("insert") << "insert";
        QTest::newRow("paste") << "paste";
        QTest::newRow("delete") << "delete";
        QTest::newRow("reverse") << "reverse";
        QTest::newRow("move") << "move";
        QTest::newRow("resize") << "resize";
    }

    void everyCommandLeavesEveryVisibleTilePictured()
    {
        QFETCH(QString, command);
        ThumbFixture list;
        QVERIFY(list.Open(Path("commands.pdf"), 6));
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 5000);
        list.view->setCurrentIndex(list.model->index(1));
        if (command == "rotate")
            list.model->RotatePages(Rows({1}), false);
        else if (command == "insert")
            list.model->InsertBlankPage(list.model->index(1));
        else if (command == "paste") {
            list.model->CopyPages(Rows({0}));
            list.model->PastePages(list.model->index(2));
        } else if (command == "delete")
            list.model->DeletePages(Rows({0, 3}));
        else if (command == "reverse")
            list.model->ReversePages({{"all", true}});
        else if (command == "move")
            list.model->MovePages(Rows({0}), 4, false);
        else if (command == "resize")
            list.model->ResizePages(Rows({2}), QSizeF(842, 595));
        QCOMPARE(list.model->rowCount(), list.core->GetDocument()->GetPageCount());
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 2000);
        // And once more after the command is undone.
        list.core->GetUndoModule()->Undo();
        QCOMPARE(list.model->rowCount(), 6);
        for (int row = 0; row < 6; ++row) {
            PDFCORE_OBJECT_ID id{};
            QVERIFY(list.core->GetDocument()->GetPageId(row, &id));
            QVERIFY2(SameId(list.model->GetPageId(row), id), qPrintable(QString::number(row)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 2000);
    }

    void picturesShowTheDocumentAsEdited()
    {
        ThumbFixture list;
        QVERIFY(list.Open(Path("edited.pdf"), 3));
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 5000);
        const QImage upright = Picture(list.model, 1);
        QVERIFY(upright.height() > upright.width());
        list.view->setCurrentIndex(list.model->index(1));
        list.model->RotatePages(Rows({1}), false);
        const QImage turned = Picture(list.model, 1);
        QCOMPARE(turned.size(), upright.size().transposed());
        QVERIFY(!list.model->IsRowStale(1));
        // A model built now (as the page picker builds its own) draws the rotated page from the
        // document as edited, and the copy pasted from it, which only the edited document has.
        list.model->CopyPages(Rows({1}));
        list.model->PastePages(list.model->index(2));
        QCOMPARE(list.model->rowCount(), 4);
        QCOMPARE(Picture(list.model, 3).size(), turned.size());
        CThumbListModel fresh;
        fresh.SetupPdf(list.core.get());
        QTRY_VERIFY_WITH_TIMEOUT(!Picture(&fresh, 1).isNull() && !Picture(&fresh, 3).isNull(), 5000);
        for (int row : {1, 3}) {
            const QImage drawn = Picture(&fresh, row);
            QVERIFY2(drawn.width() > drawn.height(), qPrintable(QString::number(row)));
            QVERIFY(HasInk(drawn));
        }
        QVERIFY(list.core->GetThumbRender()->GetDocument() == list.core->GetDocument());
    }

    void rotatedPictureTurnsBackAfterUndo()
    {
        ThumbFixture list;
        QVERIFY(list.Open(Path("undo-rotate.pdf"), 2));
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 5000);
        const QSize upright = Picture(list.model, 0).size();
        list.model->RotatePages(Rows({0}), true);
        QCOMPARE(Picture(list.model, 0).size(), upright.transposed());
        list.model->RotatePages(Rows({0}), false);
        QCOMPARE(Picture(list.model, 0).size(), upright);
        list.model->RotatePages(Rows({0}), false);
        list.core->GetUndoModule()->Undo();
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 2000);
        QCOMPARE(Picture(list.model, 0).size().width() < Picture(list.model, 0).size().height(), true);
    }

    void rowsAskAgainForDroppedRequests()
    {
        // More rows than the renderer queues: the oldest requests are dropped, and their rows ask
        // again the next time they are read.
        const QString path = Path("many.pdf");
        QVERIFY(PdfFixtures::WriteDocument(path, CThumbRender::kMaxQueuedRequests + 40));
        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        CThumbListModel model;
        model.SetupPdf(&core);
        // Each row read once asks once, far more than the queue holds.
        for (int row = 0; row < model.rowCount(); ++row)
            Picture(&model, row);
        const auto allPictured = [&] {
            bool all = true;
            for (int row = 0; row < model.rowCount(); ++row)
                all = !Picture(&model, row).isNull() && all;
            return all;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allPictured(), 30000);
    }

    void aRowWithoutPictureAllocatesNothing()
    {
        const QString path = Path("blank-read.pdf");
        QVERIFY(PdfFixtures::WriteDocument(path, 2));
        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        CThumbListModel model;
        model.SetupPdf(&core);
        // Nothing to draw yet: no picture, rather than a new white sheet on every paint.
        QVERIFY(!model.index(0).data(CThumbListModel::kImageRole).isValid());
        // A new page shows the one white sheet it was given until its picture comes.
        core.GetPageManageModule()->AddPage(2, QSizeF(300, 300));
        const QImage first = Picture(&model, 2);
        const QImage second = Picture(&model, 2);
        QVERIFY(!first.isNull());
        if (model.IsRowStale(2))
            QCOMPARE(first.cacheKey(), second.cacheKey());
    }

    void moveKeepsIdsAndSelectsTheMovedPages()
    {
        ThumbFixture list;
        QVERIFY(list.Open(Path("move.pdf"), 6));
        QList<PDFCORE_OBJECT_ID> before;
        for (int row = 0; row < 6; ++row)
            before << list.model->GetPageId(row);
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 5000);
        const qint64 picture = Picture(list.model, 1).cacheKey();
        QSignalSpy select(list.model, &CThumbListModel::SignalSelectItems);
        QSignalSpy reset(list.model, &QAbstractItemModel::modelReset);
        QSignalSpy layout(list.model, &QAbstractItemModel::layoutChanged);
        list.view->setCurrentIndex(list.model->index(2));
        list.model->MovePages(Rows({1, 2}), 5, true);
        const int order[] = {0, 3, 4, 1, 2, 5};
        for (int row = 0; row < 6; ++row) {
            QVERIFY2(SameId(list.model->GetPageId(row), before.at(order[row])),
                     qPrintable(QString::number(row)));
            QCOMPARE(list.IndexOf(before.at(order[row])), row);
        }
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).toList(), (QVariantList{3, 4}));
        // Announced as a new order: the current row went with its page, the picture too.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(layout.count(), 1);
        QCOMPARE(list.view->currentIndex().row(), 4);
        QCOMPARE(Picture(list.model, 3).cacheKey(), picture);
        // One undo step brings the old order back.
        list.core->GetUndoModule()->Undo();
        for (int row = 0; row < 6; ++row)
            QVERIFY(SameId(list.model->GetPageId(row), before.at(row)));
    }

    void moveAllChangesNothing()
    {
        ThumbFixture list;
        QVERIFY(list.Open(Path("move-all.pdf"), 3));
        const PDFCORE_OBJECT_ID first = list.model->GetPageId(0);
        list.model->MovePages({{"all", true}}, 2, false);
        QVERIFY(SameId(list.model->GetPageId(0), first));
    }

    void deletingEveryPageLeavesOneBlankRow()
    {
        ThumbFixture list;
        QVERIFY(list.Open(Path("delete-all.pdf"), 3));
        QSignalSpy select(list.model, &CThumbListModel::SignalSelectItems);
        list.model->DeletePages({{"all", true}});
        QCOMPARE(list.core->GetDocument()->GetPageCount(), 1);
        QCOMPARE(list.model->rowCount(), 1);
        QVERIFY(list.model->IsRowStale(0));
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).toList(), QVariantList{0});
        QCOMPARE(select.at(0).at(1).toBool(), true);
        list.core->GetUndoModule()->Undo();
        QCOMPARE(list.model->rowCount(), 3);
    }

    void pasteTwiceShowsTheSourcePictureAtOnce()
    {
        ThumbFixture list;
        QVERIFY(list.Open(Path("paste.pdf"), 3));
        QTRY_VERIFY_WITH_TIMEOUT(list.VisibleRowsPictured(), 5000);
        const qint64 source = Picture(list.model, 0).cacheKey();
        list.model->CopyPages(Rows({0}));
        list.model->PastePages(list.model->index(2));
        list.model->PastePages(list.model->index(3));
        QCOMPARE(list.model->rowCount(), 5);
        QCOMPARE(Picture(list.model, 3).cacheKey(), source);
        QCOMPARE(Picture(list.model, 4).cacheKey(), source);
    }

    void rowOperations()
    {
        CThumbListModel model;
        QVERIFY(!model.insertRows(1, 1));
        QVERIFY(model.insertRows(0, 3));
        QVERIFY(model.insertRows(3, 1)); // at the row count: appended
        QVERIFY(!model.insertRows(5, 1));
        QVERIFY(!model.insertRows(0, 0));
        QCOMPARE(model.rowCount(), 4);
        QImage marks[4];
        for (int row = 0; row < 4; ++row) {
            marks[row] = QImage(row + 1, 1, QImage::Format_ARGB32);
            QVERIFY(model.setData(model.index(row), marks[row], CThumbListModel::kImageRole));
        }
        QVERIFY(!model.setData(model.index(0), marks[0], Qt::DisplayRole));
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.index(0, 1).isValid());
        QVERIFY(!model.index(4).isValid());
        // Moving down puts the rows after the destination row; moving up before it.
        QVERIFY(!model.moveRows(QModelIndex(), 1, 1, QModelIndex(), 1));
        QVERIFY(model.moveRows(QModelIndex(), 0, 2, QModelIndex(), 2));
        const auto widths = [&] {
            QList<int> list;
            for (int row = 0; row < model.rowCount(); ++row)
                list << Picture(&model, row).width();
            return list;
        };
        QCOMPARE(widths(), (QList<int>{3, 1, 2, 4}));
        QVERIFY(model.moveRows(QModelIndex(), 3, 1, QModelIndex(), 0));
        QCOMPARE(widths(), (QList<int>{4, 3, 1, 2}));
        QVERIFY(!model.removeRows(4, 1));
        QVERIFY(model.removeRows(1, 2));
        QCOMPARE(widths(), (QList<int>{4, 2}));
    }

    void rebuildKeepsTheCurrentPage()
    {
        const QString path = Path("rebuild.pdf");
        QVERIFY(PdfFixtures::WriteDocument(path, 5));
        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        ThumbnailPage page;
        page.resize(260, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.SetModel(&core);
        CThumbListView* list = page.GetListView();
        QTRY_VERIFY_WITH_TIMEOUT(list->model(), 5000);
        page.SetCurrentPage(4);
        QCOMPARE(list->currentIndex().row(), 3);
        // An undone insert changes the number of pages: the rows are rebuilt.
        QVERIFY(core.GetPageManageModule()->AddPage(4, QSizeF(612, 792)));
        page.SetCurrentPage(4);
        core.GetUndoModule()->Undo();
        QCOMPARE(list->model()->rowCount(), 5);
        QTRY_COMPARE(list->currentIndex().row(), 3);
    }

    void zoomRowOfTheThumbnailsPage()
    {
        ThumbnailPage page;
        auto* reduce = page.findChild<QPushButton*>(QStringLiteral("button_reduce"));
        auto* enlarge = page.findChild<QPushButton*>(QStringLiteral("button_enlarge"));
        QSlider* slider = page.GetZoomSlider();
        QVERIFY(reduce && enlarge && slider);
        QCOMPARE(slider->objectName(), QStringLiteral("slider_thumbnail"));
        // A new page shows its thumbnails at 0.8 with both buttons enabled.
        QCOMPARE(slider->value(), 8);
        QVERIFY(reduce->isEnabled() && enlarge->isEnabled());
        QCOMPARE(reduce->toolTip(), QStringLiteral("Zoom Out Thumbnails"));
        const QSize start = page.GetItemSize();
        QCOMPARE(start, QSize(int(172 * 0.8f + 24), int(240 * 0.8f + 44)));
        reduce->click();
        reduce->click();
        QCOMPARE(slider->value(), 6);
        QVERIFY(!reduce->isEnabled());
        reduce->click();
        QCOMPARE(slider->value(), 6);
        QVERIFY(page.GetItemSize().width() < start.width());
        // Dragging the slider moves both buttons and the scale at every step.
        slider->setValue(10);
        QVERIFY(!enlarge->isEnabled() && reduce->isEnabled());
        QCOMPARE(page.GetItemSize(), QSize(172 + 24, 240 + 44));
        QCOMPARE(page.GetListView()->GetItemSize(), QSize(172 + 24, 240 + 44));
        enlarge->click();
        QCOMPARE(slider->value(), 10);
    }

    void picturesAreDrawnAtTheSizeTheListShows()
    {
        const QString path = Path("sizes.pdf");
        QVERIFY(PdfFixtures::WriteDocument(path, 3));
        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        CThumbRender* thumbs = core.GetThumbRender();
        // Grey pictures of the size each render is asked for, and the widths asked. The renderer
        // calls its function on its own thread until the core closes, after this function's other
        // locals are gone: the function owns what it writes.
        struct Widths
        {
            std::mutex mutex;
            QList<int> list;
        };
        const auto widths = std::make_shared<Widths>();
        thumbs->SetRenderFunction([widths](PdfDocument* document, int pageIndex, float scale) {
            const PDFCORE_PAGE_SIZE size = document->GetPageSize(pageIndex);
            QImage image(qRound(size.width * scale), qRound(size.height * scale), QImage::Format_RGBX8888);
            image.fill(Qt::gray);
            std::lock_guard<std::mutex> lock(widths->mutex);
            widths->list << image.width();
            return image;
        });
        const auto rendered = [widths] {
            std::lock_guard<std::mutex> lock(widths->mutex);
            return widths->list;
        };
        ThumbnailPage page;
        page.SetModel(&core);
        page.resize(260, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(page.GetListView()->model());
        CThumbListModel* model = page.GetModel();
        const auto shown = [&] { return Picture(model, 0).width(); };
        // 0.8 of a 172 x 240 tile: a letter page 137 pixels wide, drawn so and not scaled down.
        QTRY_COMPARE(shown(), 137);
        const PDFCORE_OBJECT_ID first = model->GetPageId(0);
        QCOMPARE(thumbs->GetThumb(first).size(), QSize(137, 177));
        QVERIFY(!rendered().contains(373));

        // A larger tile: the small picture stands in until the page is drawn again at the new size.
        page.GetZoomSlider()->setValue(10);
        QCOMPARE(shown(), 137);
        QTRY_COMPARE(shown(), 172);
        QCOMPARE(thumbs->GetThumb(first).size(), QSize(172, 223));
        QVERIFY(rendered().contains(172));
        // The first row comes first; the other rows in sight follow at the new size.
        QTRY_VERIFY(!thumbs->HasThumbsToDraw());
        const int renders = rendered().size();

        // A smaller one keeps the larger picture and asks for nothing.
        page.GetZoomSlider()->setValue(6);
        page.GetListView()->viewport()->repaint();
        QCOMPARE(shown(), 172);
        QVERIFY(!thumbs->HasThumbsToDraw());
        QCOMPARE(rendered().size(), renders);
    }

    void rotatingTheViewKeepsTheCurrentPageInSight()
    {
        ThumbFixture list;
        QVERIFY(list.Open(Path("rotate-view.pdf"), 40, QSize(260, 500)));
        list.view->SetCurrentRow(25);
        QVERIFY(list.VisibleRows().contains(25));
        for (int degrees : {90, 180, 270, 0}) {
            list.view->SetRotation(degrees);
            QVERIFY2(list.VisibleRows().contains(25), qPrintable(QString::number(degrees)));
        }
        list.view->SetScale(1.0f);
        QVERIFY(list.VisibleRows().contains(25));
    }
};

KVTEST_MAIN(TestThumbModel)
#include "sidebar_thumbmodel.moc"
