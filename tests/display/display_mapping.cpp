// Page transforms, hit testing and the tile grid of the display module.

#include "displayfixture.h"
#include "kvtest.h"

// Puts TileKey into Qt's meta-type system, so that tileCells can carry it in a QVariant through
// addColumn and QFETCH. It has to stand at file scope, ahead of those uses.
Q_DECLARE_METATYPE(TileKey)

class DisplayMappingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: it calls the _data slot first, then the slot without the suffix
    // once for each row. Renaming one of a pair means renaming the other.
    void pageTransformMapsCorners_data();
    void pageTransformMapsCorners();
    void invalidPageMapsUnchanged();
    void hitTestFindsPagesNotGaps();
    void firstVisiblePageArea();
    void tileLevel_data();
    void tileLevel();
    void tileCells_data();
    void tileCells();
    void tilesTouchWithoutOverlap_data();
    void tilesTouchWithoutOverlap();
    void tileNearVisible();
    void pageNearVisible_data();
    void pageNearVisible();
    void rowStartPage_data();
    void rowStartPage();
};

void DisplayMappingTest::pageTransformMapsCorners_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPointF>("page");
    QTest::addColumn<QPointF>("view");
    // A 600 x 800 point page.
    QTest::newRow("0, origin") << 0 << 2.0f << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("0, corner") << 0 << 2.0f << QPointF(600, 800) << QPointF(1200, 1600);
    // At 90 degrees (x, y) goes to (800 - y, x), then is scaled: the origin lands at (800 x 2, 0)
    // = (1600, 0), the top-right corner of the turned page.
    QTest::newRow("90, origin") << 90 << 2.0f << QPointF(0, 0) << QPointF(1600, 0);
    QTest::newRow("90, corner") << 90 << 2.0f << QPointF(600, 800) << QPointF(0, 1200);
    // Scale 1 shows the turn by itself: 800 - 50 = 750 across and 100 down.
    QTest::newRow("90, inner") << 90 << 1.0f << QPointF(100, 50) << QPointF(750, 100);
    QTest::newRow("180, origin") << 180 << 1.5f << QPointF(0, 0) << QPointF(900, 1200);
    // A half turn counts from the opposite corner: 600 - 100 = 500 and 800 - 50 = 750.
    QTest::newRow("180, inner") << 180 << 1.0f << QPointF(100, 50) << QPointF(500, 750);
    QTest::newRow("270, origin") << 270 << 1.0f << QPointF(0, 0) << QPointF(0, 600);
    // At 270 degrees (x, y) goes to (y, 600 - x), here (50, 500).
    QTest::newRow("270, inner") << 270 << 1.0f << QPointF(100, 50) << QPointF(50, 500);
}

// Maps a point, a rectangle and a polygon to the view and back for each row, so an error in either
// direction shows up even where the other one is right.
void DisplayMappingTest::pageTransformMapsCorners()
{
    QFETCH(int, rotation);
    QFETCH(float, scale);
    QFETCH(QPointF, page);
    QFETCH(QPointF, view);
    DisplayFixture fixture(DisplayFixture::Pages(2));
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    // Page 2 is the last valid number of the two-page document, page numbers starting at 1. The
    // table's numbers hold for it because the mapping starts at the page's own corner, not at its
    // place in the layout.
    const QPointF mapped = display.PagePointToView(2, scale, rotation, page);
    QVERIFY2(qAbs(mapped.x() - view.x()) < 1e-3 && qAbs(mapped.y() - view.y()) < 1e-3,
             qPrintable(QStringLiteral("%1,%2").arg(mapped.x()).arg(mapped.y())));
    // Feeds in the mapped point rather than the table's view point, so this checks that the two
    // calls are inverse to each other.
    const QPointF back = display.ViewPointToPage(2, scale, rotation, mapped);
    QVERIFY(qAbs(back.x() - page.x()) < 1e-3 && qAbs(back.y() - page.y()) < 1e-3);

    // Rectangles and polygons go the same way and come back.
    const QRectF rect(page, QSizeF(10, 20));
    const QRectF viewRect = display.PageRectToView(2, scale, rotation, rect);
    // A quarter turn swaps the sides: the 10 x 20 rectangle at scale 2 comes out 40 wide at 90
    // degrees, but would be 20 wide unturned.
    const bool turned = rotation == 90 || rotation == 270;
    QCOMPARE(viewRect.width(), double((turned ? 20 : 10) * scale));
    QCOMPARE(display.ViewRectToPage(2, scale, rotation, viewRect), rect);
    const QPolygonF polygon = display.PagePolygonToView(2, scale, rotation, QPolygonF(rect));
    // Only the bounding rectangle is compared, which leaves the order and starting corner of the
    // points out of the test.
    QCOMPARE(display.ViewPolygonToPage(2, scale, rotation, polygon).boundingRect(), rect);
}

void DisplayMappingTest::invalidPageMapsUnchanged()
{
    DisplayFixture fixture(DisplayFixture::Pages(2));
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    // One below the first page, one past the last, and a negative number.
    for (int pageNo : {0, 3, -1}) {
        QVERIFY(display.GetPageTransform(pageNo, 2.0f, 90).isIdentity());
        // Neither the scale of 2 nor the turn is applied: the identity transform hands coordinates
        // back as they came in.
        QCOMPARE(display.PagePointToView(pageNo, 2.0f, 90, QPointF(7, 9)), QPointF(7, 9));
        QCOMPARE(display.ViewRectToPage(pageNo, 2.0f, 90, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
        QCOMPARE(display.GetTileViewportRect(pageNo, 1.0f, 0, TileKey()), QRect());
        // The fixture numbers its ids from 100, so 0 cannot be mistaken for the id of a page that
        // was read.
        QCOMPARE(display.GetPageId(pageNo).num, 0);
        QCOMPARE(display.GetPageId(pageNo).gen, 0);
    }
}

void DisplayMappingTest::hitTestFindsPagesNotGaps()
{
    DisplayFixture fixture(DisplayFixture::Pages(4));
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    const QRect first = display.GetPageLayoutRect(1);
    const QRect second = display.GetPageLayoutRect(2);
    // QRect::bottom() is the last row inside the rectangle, so touching pages would differ by 1.
    // More than 2 leaves at least two free rows, and the midpoint used for gapY falls on one of
    // them.
    QVERIFY(second.top() - first.bottom() > 2);
    // Brings the end of page 1 about 300 pixels below the top of the viewport, so the gap and the
    // start of page 2 are in view too.
    display.ScrollTo(0, first.bottom() - 300);

    // Must be read after scrolling: layout rectangles are in canvas coordinates, and subtracting
    // this origin turns them into the view positions that hit testing takes.
    const QPoint origin = display.GetVisibleRect().topLeft();
    const int x = first.center().x() - origin.x();
    const int gapY = (first.bottom() + second.top()) / 2 - origin.y();
    int pageNo = 0;
    // Start values that differ from the expected ones, so that the -1 and the zeros checked below
    // prove the call wrote them.
    float px = 1, py = 1;
    QCOMPARE(display.GetPageAtViewPos(x, gapY), -1);
    QVERIFY(!display.MapViewPosToPage(x, gapY, &pageNo, &px, &py));
    QCOMPARE(pageNo, -1);
    // Left of the pages, in the margin.
    QCOMPARE(display.GetPageAtViewPos(first.left() - origin.x() - 2, first.bottom() - origin.y()), -1);

    // Just inside the second page's top-left corner, and a point of the first page.
    const QPoint topLeft = second.topLeft() - origin;
    // The corner pixel itself belongs to the page and maps to page point (0, 0).
    QVERIFY(display.MapViewPosToPage(topLeft.x(), topLeft.y(), &pageNo, &px, &py));
    QCOMPARE(pageNo, 2);
    QCOMPARE(px, 0.0f);
    QCOMPARE(py, 0.0f);
    const float scale = display.GetScale();
    QVERIFY(display.MapViewPosToPage(topLeft.x() + 30, topLeft.y() + 60, &pageNo, &px, &py));
    // Pixels are divided by the scale to give points; at a scale of 2, for example, 30 and 60
    // pixels would be 15 and 30 points.
    QVERIFY(qAbs(px - 30 / scale) < 1e-3 && qAbs(py - 60 / scale) < 1e-3);
    // The last row still counts as page 1, the counterpart of the top-left corner of page 2 above.
    QCOMPARE(display.GetPageAtViewPos(x, first.bottom() - origin.y()), 1);
}

void DisplayMappingTest::firstVisiblePageArea()
{
    DisplayFixture fixture(DisplayFixture::Pages(3));
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    const QRect first = display.GetPageLayoutRect(1);
    // Pushes the top 100 pixels of page 1 out of view, so the visible area has to begin 100 /
    // scale points down the page.
    display.ScrollTo(0, first.top() + 100);
    const float scale = display.GetScale();
    const QRectF area = display.GetFirstVisiblePageArea();
    QVERIFY(qAbs(area.top() - 100 / scale) < 1e-3);
    QVERIFY(qAbs(area.left()) < 1e-3);
    QVERIFY(qAbs(area.width() - first.width() / scale) < 1e-3);
    // The default viewport is 800 pixels high. A page taller than 900 fills it after the scroll; a
    // shorter one shows what is left below the first 100 pixels.
    const int shownHeight = qMin(800, first.height() - 100);
    QVERIFY(qAbs(area.height() - shownHeight / scale) < 1e-3);
}

void DisplayMappingTest::tileLevel_data()
{
    QTest::addColumn<QSize>("laidOut");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<int>("tileSide");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("level");
    // Level n cuts a page into 2^n cells each way. Level 2 gives 4 x 4 tiles of 750 x 1000 pixels
    // here, which fit the 1080 side.
    QTest::newRow("percentage, 3000 x 4000") << QSize(3000, 4000) << QSize(1000, 800) << 1080 << 100.0f << 2;
    QTest::newRow("page narrower than the viewport halves")
        << QSize(3000, 4000) << QSize(3200, 800) << 1080 << 100.0f << 1;
    // A negative zoom is a fit code, not a percentage. The page gets level 1, with tiles of 1500 x
    // 2000 pixels, where the same page at 100 percent gets level 2.
    QTest::newRow("fit code halves") << QSize(3000, 4000) << QSize(3100, 1000) << 1080 << -2.0f << 1;
    // Half the tile side takes one level more: 8 x 8 tiles of 375 x 500 pixels.
    QTest::newRow("smaller tiles") << QSize(3000, 4000) << QSize(1000, 800) << 540 << 100.0f << 3;
    // A page somewhat larger than one tile stays whole, although both sides exceed 1080.
    QTest::newRow("one and a half tiles") << QSize(1500, 1700) << QSize(1000, 800) << 1080 << 100.0f << 0;
    QTest::newRow("fits the viewport") << QSize(900, 700) << QSize(1000, 800) << 1080 << 100.0f << 0;
}

// Works backwards from the wanted pixel size to a page size in points, lays that page out in a
// second fixture, and checks the size reached before looking at the level.
void DisplayMappingTest::tileLevel()
{
    QFETCH(QSize, laidOut);
    QFETCH(QSize, viewport);
    QFETCH(int, tileSide);
    QFETCH(float, zoom);
    QFETCH(int, level);
    // Page sizes in points chosen so that the layout comes out at the wanted device pixels.
    DisplayFixture probe(DisplayFixture::Pages(1), viewport, tileSide);
    // The probe is there for its scale, which depends on the display's dpi and so cannot be
    // written into the table.
    probe.Setup({{QStringLiteral("zoom"), zoom}});
    float scale = probe.ScaleOf(zoom);
    // ScaleOf would give a negative scale for a fit code. With a viewport of 3100 and a width of
    // 3000 this gives 100 / 25 = 4, so W = 750, and 750 x 3100 / 775 is 3000 again.
    if (zoom < 0) // fit width: w = W x vw / (W + 25) solved for W
        scale = float(viewport.width() - laidOut.width()) / 25.0f;
    const QSizeF points(laidOut.width() / scale, laidOut.height() / scale);
    DisplayFixture fixture({points}, viewport, tileSide);
    fixture.Setup({{QStringLiteral("zoom"), zoom}});
    const QSize actual = fixture.Display().GetPageLayoutSize(1);
    QVERIFY2(qAbs(actual.width() - laidOut.width()) <= 8 && qAbs(actual.height() - laidOut.height()) <= 8,
             qPrintable(QStringLiteral("%1 x %2").arg(actual.width()).arg(actual.height())));
    QCOMPARE(fixture.Display().GetTileSize(), QSize(tileSide, tileSide));
    QCOMPARE(fixture.Display().GetPageTileLevel(1), level);
    // The document has one page, so page 2 is invalid and gets level 0.
    QCOMPARE(fixture.Display().GetPageTileLevel(2), 0);
}

void DisplayMappingTest::tileCells_data()
{
    QTest::addColumn<TileKey>("tile");
    QTest::addColumn<QRectF>("cell");
    const QRectF page(0, 0, 600, 800);
    QTest::newRow("whole page") << TileKey{0, 0, 0} << page;
    // A key holds level, row and column. Rows count from the bottom of the page while the
    // rectangles measure y from the top, so row 0 of two starts at y = 400.
    QTest::newRow("bottom-left quarter") << TileKey{1, 0, 0} << QRectF(0, 400, 300, 400);
    QTest::newRow("top-right quarter") << TileKey{1, 1, 1} << QRectF(300, 0, 300, 400);
    // Level 2 cells are 600 / 4 = 150 by 800 / 4 = 200. Row 3 is the top one, so y = 0, and column
    // 2 starts at 2 x 150 = 300.
    QTest::newRow("level 2, top row, third column") << TileKey{2, 3, 2} << QRectF(300, 0, 150, 200);
    QTest::newRow("level 2, bottom row") << TileKey{2, 0, 1} << QRectF(150, 600, 150, 200);
}

void DisplayMappingTest::tileCells()
{
    QFETCH(TileKey, tile);
    QFETCH(QRectF, cell);
    QCOMPARE(DisplayModule::GetTileCellRect(QRectF(0, 0, 600, 800), tile), cell);
}

void DisplayMappingTest::tilesTouchWithoutOverlap_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("level");
    // Mostly uneven scales, so that cell edges fall between pixels and rounding matters; 4 scales,
    // 4 rotations and 2 levels make 32 rows.
    for (float scale : {0.37f, 1.0f, 1.7331f, 2.9f})
        for (int rotation : {0, 90, 180, 270})
            for (int level : {1, 3})
                QTest::addRow("scale %g, %d degrees, level %d", scale, rotation, level)
                    << scale << rotation << level;
}

// Checks that the tiles cover the page exactly: each lies within the whole, neighbours share an
// edge without overlapping, and the areas add up to that of the whole.
void DisplayMappingTest::tilesTouchWithoutOverlap()
{
    QFETCH(float, scale);
    QFETCH(int, rotation);
    QFETCH(int, level);
    DisplayFixture fixture({QSizeF(612.3, 791.7)});
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    const QRect whole = display.GetTileViewportRect(1, scale, rotation, TileKey());
    const int cells = 1 << level;
    qint64 area = 0;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const TileKey tile{level, row, column};
            const QRect r = display.GetTileViewportRect(1, scale, rotation, tile);
            QVERIFY(whole.contains(r));
            area += qint64(r.width()) * r.height();
            // Looking only at the next column and the row below meets each neighbouring pair once.
            // A turned page puts these neighbours on other sides, which is why the touch test
            // accepts all four.
            for (const TileKey& next : {TileKey{level, row, column + 1}, TileKey{level, row - 1, column}}) {
                // Cells on the outer edge have no neighbour there.
                if (next.column >= cells || next.row < 0)
                    continue;
                const QRect n = display.GetTileViewportRect(1, scale, rotation, next);
                QVERIFY2(!r.intersects(n), "neighbouring tiles overlap");
                // They share an edge: one starts where the other ends.
                const bool touch = (n.left() == r.right() + 1 || r.left() == n.right() + 1 ||
                                    n.top() == r.bottom() + 1 || r.top() == n.bottom() + 1);
                QVERIFY2(touch, "neighbouring tiles leave a gap");
            }
            // The render clip lies on the same pixel grid: it maps back to exactly the tile.
            const QRectF clip = display.GetTilePageRect(1, scale, rotation, tile);
            const QRectF back = display.PageRectToView(1, scale, rotation, clip);
            // Measured from the corner of the turned page, like the result of PageRectToView, and
            // therefore comparable with it directly.
            const QRect view = display.GetTileViewRect(1, scale, rotation, tile);
            QVERIFY(qAbs(back.left() - view.left()) < 1e-3 && qAbs(back.top() - view.top()) < 1e-3);
            QVERIFY(qAbs(back.width() - view.width()) < 1e-3 && qAbs(back.height() - view.height()) < 1e-3);
        }
    }
    // A gap or an overlap inside the page would change this sum even if the pairwise checks missed
    // it.
    QCOMPARE(area, qint64(whole.width()) * whole.height());
}

void DisplayMappingTest::tileNearVisible()
{
    // One page laid out 4000 device pixels wide: level-2 tiles are 1000 pixels wide.
    DisplayFixture probe(DisplayFixture::Pages(1));
    probe.Setup();
    const float scale = probe.ScaleOf(100);
    // Dividing by the scale gives the size in points that comes out at 4000 x 3000 pixels at 100
    // percent.
    DisplayFixture fixture({QSizeF(4000 / scale, 3000 / scale)});
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    const QRect second = display.GetTileViewportRect(1, scale, 0, TileKey{2, 3, 1});
    const QRect third = display.GetTileViewportRect(1, scale, 0, TileKey{2, 3, 2});
    // Guards the setup: the second tile starts just outside the 1000 pixel wide viewport, by less
    // than a quarter of its width.
    QVERIFY(second.left() >= 1000 && second.left() - 1000 < second.width() / 4);
    QVERIFY(display.IsTileNearVisible(1, TileKey{2, 3, 0}, 0.5f));
    QVERIFY(display.IsTileNearVisible(1, TileKey{2, 3, 1}, 0.5f));
    // The same tile with no allowance: it is outside the viewport, so it no longer counts as near.
    QVERIFY(!display.IsTileNearVisible(1, TileKey{2, 3, 1}, 0.0f));
    // The third tile starts about one tile width beyond the edge, too far for an allowance of 0.5.
    QVERIFY(third.left() - 1000 > third.width() / 4);
    QVERIFY(!display.IsTileNearVisible(1, TileKey{2, 3, 2}, 0.5f));
    QVERIFY(!display.IsTileNearVisible(1, TileKey{2, 0, 0}, 0.5f)); // bottom row, far below
    QVERIFY(!display.IsTileNearVisible(2, TileKey{2, 3, 0}, 0.5f));
}

void DisplayMappingTest::pageNearVisible_data()
{
    QTest::addColumn<int>("pageNo");
    QTest::addColumn<bool>("near");
    QTest::newRow("2") << 2 << false;
    // Pages 5 and 6 are on screen, so near means one more pair on each side: 3 and 4 before, 7 and
    // 8 after.
    for (int p = 3; p <= 8; ++p)
        QTest::addRow("%d", p) << p << true;
    QTest::newRow("9") << 9 << false;
    QTest::newRow("invalid") << 13 << false;
}

void DisplayMappingTest::pageNearVisible()
{
    QFETCH(int, pageNo);
    QFETCH(bool, near);
    DisplayFixture fixture(DisplayFixture::Pages(12));
    fixture.Setup({{QStringLiteral("displayMode"), 3}});
    DisplayModule& display = fixture.Display();
    display.GotoPage(5, QRect());
    // Confirms the starting point, exactly pages 5 and 6 visible, without which the expected
    // values would mean nothing.
    for (int p = 1; p <= 12; ++p)
        QCOMPARE(display.IsPageVisible(p), p == 5 || p == 6);
    QCOMPARE(display.IsPageNearVisible(pageNo), near);
    // The lookup by id must agree with the one by number. For page 13 the id is the zero one of an
    // invalid page, which is not near either.
    QCOMPARE(display.IsPageIdNearVisible(display.GetPageId(pageNo)), near);
}

void DisplayMappingTest::rowStartPage_data()
{
    QTest::addColumn<int>("pageNo");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<int>("start");
    QTest::newRow("one column") << 7 << 1 << false << 7;
    QTest::newRow("pairs, left") << 3 << 2 << false << 3;
    // Without a cover the rows are 1,2 and 3,4, so page 4 belongs to the row that starts at 3.
    QTest::newRow("pairs, right") << 4 << 2 << false << 3;
    QTest::newRow("cover alone") << 1 << 2 << true << 1;
    QTest::newRow("cover, left of pair") << 2 << 2 << true << 2;
    QTest::newRow("cover, right of pair") << 3 << 2 << true << 2;
    // A cover shifts the pairs by one: 1, then 2,3, then 4,5, so page 5 starts at 4.
    QTest::newRow("cover, later pair") << 5 << 2 << true << 4;
    // With one column each page is its own row, and the cover flag changes nothing.
    QTest::newRow("cover in one column") << 5 << 1 << true << 5;
}

void DisplayMappingTest::rowStartPage()
{
    QFETCH(int, pageNo);
    QFETCH(int, columns);
    QFETCH(bool, cover);
    QFETCH(int, start);
    QCOMPARE(DisplayModule::GetRowStartPage(pageNo, columns, cover), start);
}

KVTEST_MAIN(DisplayMappingTest)
#include "display_mapping.moc"
