// The page renderer on the real engine: the tiles the view asks for put together give exactly the
// engine's direct render of the same area, whole pages arrive through the display module's requests,
// a closed document renders nothing, and the first image of a common page takes the memory the
// renderer readies for it.

#include "kvtest.h"
#include "pdffixtures.h"
#include "renderfixture.h"
#include "testpdf.h"

#include "cpdfcore.h"
#include "ctextrender.h"
#include "cthumbrender.h"
#include "pdfdocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <thread>

class RenderPageEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void visibleTilesEqualDirectRender_data();
    void visibleTilesEqualDirectRender();
    void visiblePagesArriveWhole();
    void closedDocumentRendersNothing();
    void stoppingEndsTheRenderInProgress();
    void firstPageTakesTheReadiedMemory_data();
    void firstPageTakesTheReadiedMemory();

private:
    // A document core on the test file, laid out in a 1000 x 800 viewport.
    struct View
    {
        QWidget viewport;
        QScrollBar horizontal{Qt::Horizontal};
        QScrollBar vertical{Qt::Vertical};
        std::unique_ptr<CPdfCore> core = std::make_unique<CPdfCore>();
    };
    bool OpenView(View* view, float zoom, int tileSide);
    static bool WaitForImage(CPageRender& render, int pageNo, float scale, int rotation, const TileKey& tile,
                             QImage* image);
    static QImage DirectRender(PdfDocument* document, int pageNo, float scale, int rotation,
                               const QRectF& clip);

    QTemporaryDir m_dir;
    QString m_path;
};

void RenderPageEngineTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("tiles.pdf"));
    QVERIFY(WriteTestPdf(m_path, 3, QSizeF(612, 792)));
}

bool RenderPageEngineTest::OpenView(View* view, float zoom, int tileSide)
{
    view->viewport.resize(1000, 800);
    if (view->core->Open(m_path, QString()) != 0)
        return false;
    DisplayModule* display = view->core->GetDisplayModule();
    display->SetTileSide(tileSide);
    display->SetupView(&view->viewport, &view->horizontal, &view->vertical,
                       {{QStringLiteral("zoom"), zoom}, {QStringLiteral("displayMode"), 1}});
    return display->GetPageCount() == 3;
}

bool RenderPageEngineTest::WaitForImage(CPageRender& render, int pageNo, float scale, int rotation,
                                        const TileKey& tile, QImage* image)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        *image = render.GetTileImage(pageNo, scale, rotation, tile, nullptr);
        if (!image->isNull())
            return true;
        if (render.GetRequestAge(pageNo, tile) < 0)
            render.AddRequest(pageNo, scale, rotation, tile, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

QImage RenderPageEngineTest::DirectRender(PdfDocument* document, int pageNo, float scale, int rotation,
                                          const QRectF& clip)
{
    const PDFCORE_RECT area{float(clip.left()), float(clip.top()), float(clip.right()), float(clip.bottom())};
    const PdfBitmapPtr bitmap = document->RenderPageBitmap(pageNo - 1, 4, scale, rotation, &area, 0, nullptr);
    if (!bitmap)
        return QImage();
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBX8888)
        .copy();
}

void RenderPageEngineTest::visibleTilesEqualDirectRender_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("tileSide");
    QTest::newRow("200%, upright") << 200.0f << 0 << 300;
    QTest::newRow("173%, turned right") << 173.0f << 90 << 300;
    QTest::newRow("311%, upside down, small tiles") << 311.0f << 180 << 150;
}

void RenderPageEngineTest::visibleTilesEqualDirectRender()
{
    QFETCH(float, zoom);
    QFETCH(int, rotation);
    QFETCH(int, tileSide);
    View view;
    QVERIFY(OpenView(&view, zoom, tileSide));
    DisplayModule& display = *view.core->GetDisplayModule();
    CPageRender& render = *view.core->GetPageRender();
    display.SetRotation(rotation);
    const float scale = display.GetScale();
    const int level = display.GetPageTileLevel(1);
    QVERIFY(level >= 1);

    // Every tile of page 1 that is in view, put together where the view draws it.
    const QRect whole = display.GetTileViewRect(1, scale, rotation, TileKey());
    const QImage direct = DirectRender(render.GetDocument(), 1, scale, rotation,
                                       display.GetTilePageRect(1, scale, rotation, TileKey()));
    QCOMPARE(direct.size(), whole.size());
    const QRect viewport(0, 0, display.GetViewportWidth(), display.GetViewportHeight());
    int compared = 0;
    for (int row = 0; row < (1 << level); ++row) {
        for (int column = 0; column < (1 << level); ++column) {
            const TileKey tile{level, row, column};
            if (!display.GetTileViewportRect(1, scale, rotation, tile).intersects(viewport))
                continue;
            QImage image;
            QVERIFY(WaitForImage(render, 1, scale, rotation, tile, &image));
            const QRect at = display.GetTileViewRect(1, scale, rotation, tile).translated(-whole.topLeft());
            QCOMPARE(image.size(), at.size());
            // Equal to the engine's render of the same clip, and to that part of the whole page.
            const QImage own = DirectRender(render.GetDocument(), 1, scale, rotation,
                                            display.GetTilePageRect(1, scale, rotation, tile));
            QVERIFY(image == own);
            QVERIFY2(
                image == direct.copy(at),
                qPrintable(QStringLiteral("tile %1,%2 differs from the whole page").arg(row).arg(column)));
            ++compared;
        }
    }
    QVERIFY(compared >= 2);
}

void RenderPageEngineTest::visiblePagesArriveWhole()
{
    View view;
    QVERIFY(OpenView(&view, 100.0f, 1080));
    DisplayModule& display = *view.core->GetDisplayModule();
    CPageRender& render = *view.core->GetPageRender();
    QCOMPARE(display.GetPageTileLevel(1), 0);
    // The layout already asked for the visible pages and their neighbour.
    QImage image;
    QVERIFY(WaitForImage(render, 1, display.GetScale(), 0, TileKey(), &image));
    QCOMPARE(image.size(), display.GetPageLayoutSize(1));
    QTRY_VERIFY_WITH_TIMEOUT(!render.GetPageImage(2).isNull(), 60000);
    QCOMPARE(render.GetPageImage(1).size(), image.size());
}

void RenderPageEngineTest::closedDocumentRendersNothing()
{
    View view;
    QVERIFY(OpenView(&view, 100.0f, 1080));
    CPageRender& render = *view.core->GetPageRender();
    DisplayModule& display = *view.core->GetDisplayModule();
    // The text renderer and the thumbnails borrow the page renderer's document: they let go first,
    // as the core does when it closes (the thumbnails run the document's deferred checks on it).
    view.core->GetTextRender()->ReleaseDocument();
    view.core->GetThumbRender()->CloseDocument();
    render.CloseDocument();
    render.ClearCache();
    QVERIFY(!render.GetDocument());
    for (int p = 1; p <= 3; ++p)
        render.AddRequest(p, display.GetScale(), 0, TileKey(), false);
    QTRY_VERIFY_WITH_TIMEOUT(!render.IsBusy(), 60000);
    QCOMPARE(render.GetCachedImageCount(), 0);
    QCOMPARE(render.GetRequestAge(1, TileKey()), -1);
}

// A page that takes seconds to draw: stopping the renderer (as a closing document does) ends the
// render in progress instead of waiting for it, and its picture is never stored.
void RenderPageEngineTest::stoppingEndsTheRenderInProgress()
{
    const QString path = m_dir.filePath(QStringLiteral("slow.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(PdfFixtures::SlowPageBytes(150000));
    file.close();
    View view;
    view.viewport.resize(1000, 800);
    QCOMPARE(view.core->Open(path, QString()), 0);
    view.core->GetDisplayModule()->SetupView(
        &view.viewport, &view.horizontal, &view.vertical,
        {{QStringLiteral("zoom"), 1.0f}, {QStringLiteral("displayMode"), 1}});
    CPageRender* render = view.core->GetPageRender();
    render->AddRequest(1, 1.0f, 0, TileKey(), false);
    // Taken off the queue: the worker is drawing it. The view's own request for the page may have
    // been drawn and stored before (the worker can take it before this one is added): only the
    // render in progress must store nothing.
    QTRY_VERIFY_WITH_TIMEOUT(render->IsBusy() && render->GetQueuedRequests().empty(), 60000);
    const int stored = render->GetCachedImageCount();
    render->Stop();
    QCOMPARE(render->GetCachedImageCount(), stored);
}

void RenderPageEngineTest::firstPageTakesTheReadiedMemory_data()
{
    QTest::addColumn<QSizeF>("pageSize");
    QTest::addColumn<float>("dpi");
    const QSizeF a4(595.276, 841.89);
    const QSizeF letter(612, 792);
    for (const float dpi : {96.0f, 108.0f, 120.0f}) {
        QTest::newRow(qPrintable(QStringLiteral("A4 at %1 dpi").arg(dpi))) << a4 << dpi;
        QTest::newRow(qPrintable(QStringLiteral("US letter at %1 dpi").arg(dpi))) << letter << dpi;
    }
}

// The memory the page renderer readies while the document opens serves its first image, a whole
// common page at 100 %: a block too small for it would leave the image to fresh memory, every
// page of it a first write, with the readied block kept unused besides.
void RenderPageEngineTest::firstPageTakesTheReadiedMemory()
{
    QFETCH(QSizeF, pageSize);
    QFETCH(float, dpi);
    const QString path = m_dir.filePath(QStringLiteral("first.pdf"));
    QVERIFY(WriteTestPdf(path, 1, pageSize));
    // A fresh engine keeps no memory from the tests before.
    PDFCORE_Destroy();
    PDFCORE_INIT_INFO init{};
    QCOMPARE(PDFCORE_Init(&init), 1);
    PdfDocument document(true);
    QCOMPARE(document.LoadFile(path.toUtf8().constData(), ""), 0);
    size_t imageBytes = 0;
    int readied = -1;
    int readiedAgain = -1;
    // On a thread of its own, as the renderer's worker readies the memory and draws.
    std::thread([&] {
        readied = PDFCORE_PrepareBitmapMemory(CPageRender::kFirstImageBytes, nullptr, nullptr);
        const PdfBitmapPtr bitmap = document.RenderPageBitmap(0, 4, dpi / 72.0f, 0, nullptr, 0, nullptr);
        if (!bitmap)
            return;
        imageBytes =
            size_t(PDFCORE_GetBitmapStride(bitmap.get())) * size_t(PDFCORE_GetBitmapHeight(bitmap.get()));
        // With the image holding the readied block, none of that size is left.
        readiedAgain = PDFCORE_PrepareBitmapMemory(CPageRender::kFirstImageBytes, nullptr, nullptr);
    }).join();
    QCOMPARE(readied, CPageRender::kFirstImageBytes);
    QVERIFY(imageBytes > 0);
    QVERIFY2(imageBytes <= size_t(CPageRender::kFirstImageBytes), qPrintable(QString::number(imageBytes)));
    QCOMPARE(readiedAgain, CPageRender::kFirstImageBytes);
}

KVTEST_MAIN(RenderPageEngineTest)
#include "render_pageengine.moc"
