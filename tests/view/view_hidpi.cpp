// Painting on a screen of device pixel ratio 2: the view renders pages and tiles at twice the pixels
// of their logical size and draws them one engine pixel to one device pixel at their logical place,
// so the page is sharp rather than a doubled image of half the resolution.

#include "cpagerender.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "viewfixture.h"

#include <QScrollBar>
#include <QTemporaryDir>

namespace {

const QColor kBorder(255, 0, 255);

// The engine's own render of a clip of a page (page points) at a scale.
QImage EngineRender(PdfDocument* document, int pageNo, float scale, const QRectF& clip)
{
    const PDFCORE_RECT area{float(clip.left()), float(clip.top()), float(clip.right()), float(clip.bottom())};
    const auto bitmap = document->RenderPageBitmap(pageNo - 1, 4, scale, 0, &area, 0, nullptr);
    if (!bitmap)
        return QImage();
    return QImage(PDFCORE_GetBitmapData(bitmap.get()), PDFCORE_GetBitmapWidth(bitmap.get()),
                  PDFCORE_GetBitmapHeight(bitmap.get()), PDFCORE_GetBitmapStride(bitmap.get()),
                  QImage::Format_RGBX8888)
        .convertToFormat(QImage::Format_RGB32);
}

// Share of pixels whose channels differ by more than 2 over a rectangle of a at atA and b at atB.
double Mismatch(const QImage& a, const QPoint& atA, const QImage& b, const QPoint& atB, const QSize& size)
{
    int bad = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = a.pixel(atA + QPoint(x, y));
            const QRgb q = b.pixel(atB + QPoint(x, y));
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2)
                ++bad;
        }
    }
    return double(bad) / (size.width() * size.height());
}

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    }
    return dark;
}

// The viewport as the screen shows it, in device pixels.
QImage Shot(CPdfWidget& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

PdfFixtures::Spec TextPage()
{
    PdfFixtures::Spec spec;
    spec.pageSize = QSizeF(300, 200);
    spec.pageLines = {{QStringLiteral("Sharp text"), QStringLiteral("on a dense screen")}};
    return spec;
}

} // namespace

class ViewHiDpi : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        m_path = m_dir.filePath(QStringLiteral("dense.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_path, TextPage()));
    }

    // At 100 % the page takes the logical size a ratio-1 screen gives it, in twice the pixels, and
    // the viewport shows the engine's render of the page at that pixel size one for one.
    void wholePageAtRatioTwo()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path, QVariantMap(), QSize(600, 500)), 0);
        CPdfWidget& view = fixture.View();
        view.setBorderColor(kBorder);
        QCOMPARE(view.viewport()->devicePixelRatioF(), 2.0);
        DisplayModule* display = fixture.Core().GetDisplayModule();
        QCOMPARE(display->GetDevicePixelRatio(), 2.0f);
        QCOMPARE(display->GetPageTileLevel(1), 0);
        CPageRender* render = fixture.Core().GetPageRender();
        bool stale = false;
        QTRY_VERIFY(!render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale).isNull());
        QTRY_VERIFY(!render->IsBusy());

        const QRect page = display->GetPageVisibleRect(1);
        const double logicalDpi = std::min(view.viewport()->logicalDpiX(), view.viewport()->logicalDpiY());
        const QSizeF logical = TextPage().pageSize * logicalDpi / 72.0;
        QVERIFY2(qAbs(page.width() - 2 * logical.width()) <= 2 &&
                     qAbs(page.height() - 2 * logical.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        const QImage tile = render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale);
        QVERIFY(qAbs(tile.width() - page.width()) <= 1 && qAbs(tile.height() - page.height()) <= 1);

        const QImage shot = Shot(view);
        QCOMPARE(shot.size(), view.viewport()->size() * 2);
        const QImage engine = EngineRender(fixture.Core().GetDocument(), 1, display->GetScale(),
                                           QRectF(QPointF(0, 0), TextPage().pageSize));
        QCOMPARE(engine.size(), tile.size());
        QVERIFY(DarkPixels(engine) > 200);
        // Inside the border every device pixel is the engine's.
        const double mismatch =
            Mismatch(shot, page.topLeft() + QPoint(2, 2), engine, QPoint(2, 2), page.size() - QSize(4, 4));
        QVERIFY2(mismatch < 0.001, qPrintable(QString::number(mismatch)));
        // The border lies on the page's edge, which sits at half its device position in logical pixels.
        QCOMPARE(QColor(shot.pixel(page.left(), page.center().y())), kBorder);
        QCOMPARE(QColor(shot.pixel(page.center().x(), page.top())), kBorder);
        QVERIFY(QColor(shot.pixel(page.left() - 3, page.center().y())) != kBorder);
    }

    // At a zoom that cuts the page into tiles, each visible tile is rendered at the pixel size of its
    // place on the screen and drawn there one for one.
    void tilesInDevicePixels()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path, QVariantMap(), QSize(600, 500)), 0);
        CPdfWidget& view = fixture.View();
        view.SetZoom(400);
        // Down to the text, which starts 100 points below the top edge.
        QScrollBar* bar = view.verticalScrollBar();
        QTRY_VERIFY(bar->maximum() >= 300);
        bar->setValue(bar->value() + 300);
        // The scroll bars that came with the zoom take their room from the viewport first.
        QApplication::processEvents();
        DisplayModule* display = fixture.Core().GetDisplayModule();
        const int level = display->GetPageTileLevel(1);
        QVERIFY(level > 0);
        const float scale = display->GetScale();
        const QRect screen(QPoint(0, 0), view.viewport()->size() * 2);
        const QRect page = display->GetPageVisibleRect(1);
        QList<TileKey> visible;
        for (int row = 0; row < (1 << level); ++row) {
            for (int column = 0; column < (1 << level); ++column) {
                const TileKey key{level, row, column};
                if (display->GetTileViewportRect(1, scale, 0, key).intersects(screen))
                    visible << key;
            }
        }
        QVERIFY(visible.size() > 1);
        CPageRender* render = fixture.Core().GetPageRender();
        const auto allRendered = [&] {
            bool stale = false;
            for (const TileKey& key : visible) {
                if (render->GetTileImage(1, scale, 0, key, &stale).isNull() || stale)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allRendered(), 20000);
        QTRY_VERIFY(!render->IsBusy());
        const QImage shot = Shot(view);
        int dark = 0;
        for (const TileKey& key : visible) {
            const QRect place = display->GetTileViewportRect(1, scale, 0, key) & page;
            bool stale = false;
            const QImage tile = render->GetTileImage(1, scale, 0, key, &stale);
            QVERIFY2(qAbs(tile.width() - place.width()) <= 1 && qAbs(tile.height() - place.height()) <= 1,
                     qPrintable(QStringLiteral("tile %1,%2: %3 x %4 for %5 x %6")
                                    .arg(key.row)
                                    .arg(key.column)
                                    .arg(tile.width())
                                    .arg(tile.height())
                                    .arg(place.width())
                                    .arg(place.height())));
            const QImage engine = EngineRender(fixture.Core().GetDocument(), 1, scale,
                                               display->GetTilePageRect(1, scale, 0, key));
            QVERIFY(!engine.isNull());
            // The part of the tile on the screen, away from the tile's and the page's edges.
            const QRect shown = place.intersected(screen).adjusted(2, 2, -2, -2);
            if (shown.isEmpty())
                continue;
            const QSize size(std::min(shown.width(), engine.width() - (shown.left() - place.left()) - 2),
                             std::min(shown.height(), engine.height() - (shown.top() - place.top()) - 2));
            const double mismatch =
                Mismatch(shot, shown.topLeft(), engine, shown.topLeft() - place.topLeft(), size);
            QVERIFY2(mismatch < 0.001,
                     qPrintable(QStringLiteral("tile %1,%2: %3").arg(key.row).arg(key.column).arg(mismatch)));
            dark += DarkPixels(shot.copy(QRect(shown.topLeft(), size)));
        }
        QVERIFY(dark > 50);
    }
};

int main(int argc, char** argv)
{
    // The whole suite runs on a screen of ratio 2, set before the application reads its screens.
    qputenv("QT_SCALE_FACTOR", "2");
    KvTest::PrepareEnvironment();
    QApplication app(argc, argv);
    ViewHiDpi tc;
    return KvTest::Run(&tc, argc, argv);
}

#include "view_hidpi.moc"
