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

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    }
    return dark;
}

// Counts the paint events a widget gets while alive.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget* m_widget;
};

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
        QTRY_VERIFY_WITH_TIMEOUT(!render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale).isNull(),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), 20000);

        const QRect page = display->GetPageVisibleRect(1);
        const double logicalDpi = std::min(view.viewport()->logicalDpiX(), view.viewport()->logicalDpiY());
        const QSizeF logical = TextPage().pageSize * logicalDpi / 72.0;
        QVERIFY2(qAbs(page.width() - 2 * logical.width()) <= 2 &&
                     qAbs(page.height() - 2 * logical.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        const QImage tile = render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale);
        QCOMPARE(tile.size(), page.size());

        const QImage shot = Shot(view);
        QCOMPARE(shot.size(), view.viewport()->size() * 2);
        // The engine's render of what the page rectangle covers.
        const QImage engine = EngineRender(fixture.Core().GetDocument(), 1, display->GetScale(),
                                           display->GetTilePageRect(1, display->GetScale(), 0, TileKey()));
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

    // Pages whose size in device pixels has a fraction: the whole-page image is exactly the page
    // rectangle, and nothing of the page is drawn past it.
    void wholePageImageFillsThePage_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("fraction below one half") << QSizeF(300, 201);
        QTest::newRow("fraction above one half") << QSizeF(302, 200);
    }

    void wholePageImageFillsThePage()
    {
        QFETCH(QSizeF, size);
        PdfFixtures::Spec spec;
        spec.pageSize = size;
        spec.pageLines = {{QStringLiteral("Edge")}};
        const QString path = m_dir.filePath(QStringLiteral("edge-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(PdfFixtures::WriteDocument(path, spec));
        ViewFixture fixture;
        QCOMPARE(fixture.Open(path, QVariantMap(), QSize(600, 500)), 0);
        CPdfWidget& view = fixture.View();
        QPalette palette = view.viewport()->palette();
        palette.setColor(view.viewport()->backgroundRole(), QColor(0, 128, 0));
        view.viewport()->setPalette(palette);
        view.viewport()->setAutoFillBackground(true);
        DisplayModule* display = fixture.Core().GetDisplayModule();
        CPageRender* render = fixture.Core().GetPageRender();
        bool stale = false;
        QTRY_VERIFY_WITH_TIMEOUT(!render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale).isNull(),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), 20000);
        const QRect page = display->GetPageVisibleRect(1);
        QCOMPARE(render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale).size(), page.size());
        const QImage shot = Shot(view);
        QCOMPARE(QColor(shot.pixel(page.right() - 4, page.center().y())), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(page.center().x(), page.bottom() - 4)), QColor(Qt::white));
        QVERIFY(QColor(shot.pixel(page.right() + 1, page.center().y())) != QColor(Qt::white));
        QVERIFY(QColor(shot.pixel(page.center().x(), page.bottom() + 1)) != QColor(Qt::white));
    }

    // A window moved to a screen of another ratio: the view lays the pages out and renders them in
    // the pixels of the ratio it now has, on the screen change or at its next paint. The move is
    // played by laying the pages out in the pixels of a ratio-1 screen first.
    void followsAnotherRatio_data()
    {
        QTest::addColumn<bool>("screenChange"); // else only a paint
        QTest::newRow("screen change") << true;
        QTest::newRow("paint") << false;
    }

    void followsAnotherRatio()
    {
        QFETCH(bool, screenChange);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path, QVariantMap(), QSize(600, 500)), 0);
        CPdfWidget& view = fixture.View();
        DisplayModule* display = fixture.Core().GetDisplayModule();
        CPageRender* render = fixture.Core().GetPageRender();
        bool stale = false;
        QTRY_VERIFY_WITH_TIMEOUT(!render->GetTileImage(1, display->GetScale(), 0, TileKey(), &stale).isNull(),
                                 20000);
        const QRect dense = display->GetPageVisibleRect(1);
        const float denseScale = display->GetScale();

        display->SetDevicePixelRatio(1.0f);
        QCOMPARE(display->GetScale(), denseScale / 2);
        QVERIFY(qAbs(display->GetPageVisibleRect(1).width() - dense.width() / 2) <= 1);

        if (screenChange) {
            QEvent moved(QEvent::ScreenChangeInternal);
            QCoreApplication::sendEvent(&view, &moved);
        } else {
            // The paint comes when the window's backing store next flushes, not inside this call:
            // wait for the paint event itself.
            PaintWatch painted(view.viewport());
            view.viewport()->update();
            QTRY_VERIFY_WITH_TIMEOUT(painted.count > 0, 20000);
        }
        QCOMPARE(display->GetDevicePixelRatio(), 2.0f);
        QCOMPARE(display->GetScale(), denseScale);
        QCOMPARE(display->GetPageVisibleRect(1), dense);
        QTRY_VERIFY_WITH_TIMEOUT(
            !render->GetTileImage(1, denseScale, 0, TileKey(), &stale).isNull() && !stale, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), 20000);
        view.viewport()->repaint();
        const QImage shot = Shot(view);
        const QImage engine = EngineRender(fixture.Core().GetDocument(), 1, denseScale,
                                           QRectF(QPointF(0, 0), TextPage().pageSize));
        const double mismatch =
            Mismatch(shot, dense.topLeft() + QPoint(2, 2), engine, QPoint(2, 2), dense.size() - QSize(4, 4));
        QVERIFY2(mismatch < 0.001, qPrintable(QString::number(mismatch)));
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
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() >= 300, 20000);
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
        QTRY_VERIFY_WITH_TIMEOUT(!render->IsBusy(), 20000);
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
