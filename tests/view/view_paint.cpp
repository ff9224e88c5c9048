// Page painting: the page pixels the engine renders reach the viewport unscaled with the border around
// them, no tile is requested while the render gate is closed, search hits are drawn in orange and the
// current hit in blue on its own page only, and a resize that only moves a scroll bar keeps the layout.

#include "cpagerender.h"
#include "cpdfcore.h"
#include "ctextselection.h"
#include "displaymodule.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "searchmodule.h"
#include "viewfixture.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>

namespace {

const QColor kBorder(255, 0, 255);
// Waits on renders and the render gate: generous, since they end as soon as the work is done.
const int kWait = 20000;

QPoint ViewportPoint(DisplayModule* display, int pageNo, const QPointF& pagePoint)
{
    const QPointF inPage =
        display->PagePointToView(pageNo, display->GetScale(), display->GetRotation(), pagePoint);
    return (inPage + display->GetPageVisibleRect(pageNo).topLeft()).toPoint();
}

} // namespace

class ViewPaint : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void pagePixelsAndBorder()
    {
        PdfFixtures::Spec spec;
        spec.pageSize = QSizeF(300, 200);
        spec.pageLines = {{QStringLiteral("Painted text"), QStringLiteral("second line")}};
        spec.redSquareComment = false;
        const QString path = m_dir.filePath(QStringLiteral("one.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path, QVariantMap(), QSize(600, 500)), 0);
        CPdfWidget& view = fixture.View();
        view.setBorderColor(kBorder);
        DisplayModule* display = fixture.Core().GetDisplayModule();
        QCOMPARE(display->GetPageTileLevel(1), 0);
        CPageRender* render = fixture.Core().GetPageRender();
        bool stale = false;
        QTRY_VERIFY_WITH_TIMEOUT(!render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale).isNull(),
                                 kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), kWait);
        const QImage shot = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect page = display->GetPageVisibleRect(1);
        QImage engine;
        {
            // The engine's document is shared with the renderer; its calls are serialised by its lock.
            engine = EngineRender(fixture.Core().GetDocument(), 1, display->GetScale());
        }
        QVERIFY(!engine.isNull());
        QCOMPARE(engine.size(), page.size());
        // Inside the border the viewport shows the engine's pixels one for one.
        const double mismatch =
            Mismatch(shot, page.topLeft() + QPoint(1, 1), engine, QPoint(1, 1), page.size() - QSize(2, 2));
        QVERIFY2(mismatch < 0.001, qPrintable(QString::number(mismatch)));
        // The text is really there: the page is not blank.
        int dark = 0;
        for (int x = 0; x < engine.width(); ++x) {
            for (int y = 0; y < engine.height(); ++y)
                dark += qGray(engine.pixel(x, y)) < 100;
        }
        QVERIFY(dark > 50);
        QCOMPARE(QColor(shot.pixel(page.left(), page.center().y())), kBorder);
        QCOMPARE(QColor(shot.pixel(page.center().x(), page.top())), kBorder);
    }

    void noTileRequestWhileTheGateIsClosed()
    {
        PdfFixtures::Spec spec;
        spec.pageSize = QSizeF(4000, 4000);
        const QString path = m_dir.filePath(QStringLiteral("large.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        RenderLog log;
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path, QVariantMap(), QSize(800, 600), &log), 0);
        CPdfWidget& view = fixture.View();
        CPageRender* render = fixture.Core().GetPageRender();
        QVERIFY(fixture.Core().GetDisplayModule()->GetPageTileLevel(1) > 0);
        // Only the whole-page preview so far; painting with the gate shut adds no tile.
        view.RestartRenderTimer();
        for (int i = 0; i < 3; ++i)
            view.viewport()->repaint();
        for (const PageRenderRequest& request : render->GetQueuedRequests())
            QCOMPARE(request.tile.level, 0);
        QCOMPARE(log.TileCalls(spec.pageSize), 0);
        // Once the gate opens, the visible tiles are requested.
        QTRY_VERIFY_WITH_TIMEOUT(log.TileCalls(spec.pageSize) > 0, kWait);
    }

    void previewStandsInForMissingTiles_data()
    {
        QTest::addColumn<QSizeF>("pageSize");
        QTest::addColumn<QSize>("viewSize");
        QTest::newRow("tall page") << QSizeF(3000, 4000) << QSize(1700, 2400);
        QTest::newRow("wide page") << QSizeF(4000, 3000) << QSize(2400, 2000);
    }

    // Until a page's tiles are drawn, the view stretches the whole-page picture over them: each
    // quarter of the picture lands on its quarter of the page, out to the page's far corner. The
    // page is fitted to the view's width, so all of it is in sight.
    void previewStandsInForMissingTiles()
    {
        QFETCH(QSizeF, pageSize);
        QFETCH(QSize, viewSize);
        PdfFixtures::Spec spec;
        spec.pageSize = pageSize;
        const QString path = m_dir.filePath(QStringLiteral("preview.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        const QColor quarters[2][2] = {{Qt::red, Qt::green}, {Qt::blue, Qt::black}};
        std::atomic<int> wholePages{0};
        // The whole page comes as four coloured quarters; no tile is ever drawn.
        auto render = [&](int, float scale, int, const QRectF& clip) {
            if (clip.width() < pageSize.width() - 1 || clip.height() < pageSize.height() - 1)
                return QImage();
            QImage image(int(clip.width() * scale), int(clip.height() * scale),
                         QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            const int w = image.width() / 2;
            const int h = image.height() / 2;
            painter.fillRect(0, 0, w, h, quarters[0][0]);
            painter.fillRect(w, 0, image.width() - w, h, quarters[0][1]);
            painter.fillRect(0, h, w, image.height() - h, quarters[1][0]);
            painter.fillRect(w, h, image.width() - w, image.height() - h, quarters[1][1]);
            ++wholePages;
            return image;
        };
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path, viewSize, render, QVariantMap{{QStringLiteral("zoom"), -2}}), 0);
        CPdfWidget& view = fixture.View();
        DisplayModule* display = fixture.Core().GetDisplayModule();
        CPageRender* pages = fixture.Core().GetPageRender();
        QVERIFY(display->GetPageTileLevel(1) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(wholePages > 0 && !pages->IsBusy(), kWait);
        view.viewport()->repaint();
        const QImage shot = view.viewport()->grab().toImage();
        const QRect viewport = view.viewport()->rect();
        for (const QPointF& share : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75),
                                     QPointF(0.75, 0.75), QPointF(0.98, 0.98)}) {
            const QPoint at = ViewportPoint(
                display, 1, QPointF(share.x() * pageSize.width(), share.y() * pageSize.height()));
            const QString where = QStringLiteral("(%1, %2) of the page").arg(share.x()).arg(share.y());
            QVERIFY2(viewport.contains(at), qPrintable(where));
            QCOMPARE(QColor(shot.pixel(at)), quarters[share.y() > 0.5][share.x() > 0.5]);
        }
    }

    void currentHitOnlyOnItsPage()
    {
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.pageSize = QSizeF(400, 150);
        const QString path = m_dir.filePath(QStringLiteral("three.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        RenderLog log; // white pages: the overlay colours show plainly
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path, QVariantMap(), QSize(800, 700), &log), 0);
        CPdfWidget& view = fixture.View();
        DisplayModule* display = fixture.Core().GetDisplayModule();
        for (int page = 1; page <= 3; ++page)
            QVERIFY(display->IsPageVisible(page));
        SearchModule* search = fixture.Core().GetSearchModule();
        QSignalSpy finished(search, &SearchModule::SignalSearchFinished);
        search->StartSearch(QStringLiteral("Korvan"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWait);
        int currentPage = 0;
        QRectF currentRect;
        QVERIFY(search->GetCurrentResult(&currentPage, &currentRect));
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.Core().GetPageRender()->IsBusy(), kWait);
        const QImage shot = view.viewport()->grab().toImage();
        for (int page = 1; page <= 3; ++page) {
            const CTextSelection* hits = search->GetPageResults(page);
            QVERIFY(hits && hits->GetRectCount() == 1);
            const QColor colour(
                shot.pixel(ViewportPoint(display, page, hits->GetRect(0).normalized().center())));
            if (page == currentPage)
                QVERIFY2(colour.blue() > colour.red(), qPrintable(colour.name()));
            else
                QVERIFY2(colour.red() > colour.blue() + 40, qPrintable(colour.name()));
        }
    }

    void scrollBarOnlyResizeKeepsTheLayout()
    {
        const QString path = m_dir.filePath(QStringLiteral("five.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(path, 5));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path, QVariantMap{{QStringLiteral("zoom"), -2}}, QSize(700, 500)), 0);
        CPdfWidget& view = fixture.View();
        const float fit = view.GetZoomPercent();
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QApplication::processEvents();
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QApplication::processEvents();
        QCOMPARE(view.GetZoomPercent(), fit);
        view.resize(900, 500);
        QTRY_VERIFY_WITH_TIMEOUT(view.GetZoomPercent() > fit, kWait);
    }
};

KVTEST_MAIN(ViewPaint)
#include "view_paint.moc"
