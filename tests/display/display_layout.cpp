// Layout, zoom, display modes, rotation and scrolling of the display module, checked against page
// tables made in the test (no engine needed), and the wait for the view's first paint.

#include "displayfixture.h"
#include "kvtest.h"

#include <QElapsedTimer>
#include <QSignalSpy>

// Most cases build a DisplayFixture from a list of page sizes, call Setup() with the settings that
// matter, and then drive the DisplayModule directly. The expected numbers assume the fixture's
// viewport of 1000 x 800 pixels and its default page of 600 x 800.
class DisplayLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void zoomIsClamped_data();
    void zoomIsClamped();
    void fitCodesComputeScale_data();
    void fitCodesComputeScale();
    void rowsFollowDisplayMode_data();
    void rowsFollowDisplayMode();
    void coverPairMeetsAtTheGap();
    void singleColumnCentresNarrowPages();
    void emptyPageSizeGetsSubstitute();
    void smallDocumentIsCentred();
    void scrollToStopsAtTheEnd();
    void zoomKeepsPointUnderAnchor_data();
    void zoomKeepsPointUnderAnchor();
    void gotoPageInPagedModes_data();
    void gotoPageInPagedModes();
    void rotationIsNormalised_data();
    void rotationIsNormalised();
    void tinyViewportKeepsVisibleSize();
    void currentPageFollowsScrolling();
    void pagesReadLateTakeTheirOwnFacts_data();
    void pagesReadLateTakeTheirOwnFacts();
    void layoutWithoutViewportWidget();
    void workAfterTheFirstViewPaintWaitsOnlyForAShownView();
};

void DisplayLayoutTest::zoomIsClamped_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("stored");
    QTest::newRow("below minimum") << 3.0f << 5.0f;
    QTest::newRow("minimum") << 5.0f << 5.0f;
    QTest::newRow("plain") << 150.0f << 150.0f;
    QTest::newRow("maximum") << 6400.0f << 6400.0f;
    QTest::newRow("above maximum") << 7000.0f << 6400.0f;
    // Negative zooms are codes and not percentages: -1 fits the page, -2 the width, -3 the height.
    // The clamp to 5..6400 must pass them by, or -2 would turn into 5.
    QTest::newRow("fit width stays") << -2.0f << -2.0f;
    QTest::newRow("fit page stays") << -1.0f << -1.0f;
}

// A zoom can arrive with the settings at setup or through SetZoomPercent later. Both ways have to
// clamp alike, so each row runs through both.
void DisplayLayoutTest::zoomIsClamped()
{
    QFETCH(float, zoom);
    QFETCH(float, stored);
    DisplayFixture fixture(DisplayFixture::Pages(3));
    fixture.Setup({{QStringLiteral("zoom"), zoom}});
    QCOMPARE(fixture.Display().GetZoom(), stored);

    DisplayFixture other(DisplayFixture::Pages(3));
    other.Setup();
    other.Display().SetZoomPercent(zoom, QPoint());
    QCOMPARE(other.Display().GetZoom(), stored);
    if (stored > 0) {
        QCOMPARE(other.Display().GetZoomPercent(), stored);
        QCOMPARE(other.Display().GetScale(), other.ScaleOf(stored));
    } else {
        // A fit code is never reported as the percentage.
        QVERIFY(other.Display().GetZoomPercent() > 0);
        // ScaleOf(1.0f) is the scale of one percent, so dividing by it turns the fitted scale back
        // into a percentage.
        QCOMPARE(other.Display().GetZoomPercent(), other.Display().GetScale() / other.ScaleOf(1.0f));
    }
}

void DisplayLayoutTest::fitCodesComputeScale_data()
{
    QTest::addColumn<QVector<QSizeF>>("pages");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("expected");
    const QVector<QSizeF> portrait = DisplayFixture::Pages(3);
    // The page's 600 plus 25 of padding fill the 1000 pixels: 1000 / 625 = 1.6. The padding is
    // part of the sum before scaling, so it grows with the zoom.
    QTest::newRow("fit width") << portrait << 1 << 0 << -2.0f << 1000.0f / 625.0f;
    QTest::newRow("fit height") << portrait << 1 << 0 << -3.0f << 800.0f / 825.0f;
    // Fit page takes the smaller of the two scales: the width would allow 1.6, the height only 800
    // / 825, about 0.97.
    QTest::newRow("fit page, height limits") << portrait << 1 << 0 << -1.0f << 800.0f / 825.0f;
    // Here the width is the tighter side: 1000 / 1025 is about 0.98, while the height would allow
    // 800 / 525, about 1.52.
    QTest::newRow("fit page, width limits")
        << DisplayFixture::Pages(2, QSizeF(1000, 500)) << 1 << 0 << -1.0f << 1000.0f / 1025.0f;
    // A quarter turn swaps the sides, so the page's height of 800 is what has to fit the width.
    QTest::newRow("fit width turned") << portrait << 1 << 90 << -2.0f << 1000.0f / 825.0f;
    const QVector<QSizeF> mixed{{600, 800}, {400, 900}, {600, 800}, {400, 900}};
    // Two columns: the widest page of each column plus the wider padding; the tallest page overall.
    QTest::newRow("two columns fit width") << mixed << 3 << 0 << -2.0f << 1000.0f / 1037.0f;
    QTest::newRow("two columns fit height") << mixed << 3 << 0 << -3.0f << 800.0f / 925.0f;
    // The fractions are cut off before the padding is added: 600.9 counts as 600, which gives 625
    // again and not 625.9.
    QTest::newRow("truncated sizes") << DisplayFixture::Pages(1, QSizeF(600.9, 800.9)) << 1 << 0 << -2.0f
                                     << 1000.0f / 625.0f;
}

void DisplayLayoutTest::fitCodesComputeScale()
{
    QFETCH(QVector<QSizeF>, pages);
    QFETCH(int, mode);
    QFETCH(int, rotation);
    QFETCH(float, zoom);
    QFETCH(float, expected);
    DisplayFixture fixture(pages);
    fixture.Setup({{QStringLiteral("displayMode"), mode}});
    fixture.Display().SetRotation(rotation);
    // The spy is attached after SetRotation, so a signal from the rotation is not counted with the
    // one from the zoom.
    QSignalSpy zoomSpy(&fixture.Display(), &DisplayModule::SignalZoomPercentChanged);
    fixture.Display().SetZoomPercent(zoom, QPoint());
    QCOMPARE(zoomSpy.count(), 1);
    QCOMPARE(fixture.Display().GetZoom(), zoom);
    QCOMPARE(fixture.Display().GetScale(), expected);
    QCOMPARE(fixture.Display().GetZoomPercent(), expected / fixture.ScaleOf(1.0f));
    // The whole fitted extent is inside the viewport.
    const QRect first = fixture.Display().GetPageLayoutRect(1);
    if (zoom == -2.0f && mode == 1)
        QVERIFY(first.width() + 2 * fixture.Display().GetPageMargin() <= 1000);
}

// In the expected text "|" separates rows and "," the pages of one row. Modes 0 and 1 show one
// page per row, 2 and 3 two. The even modes are paged and lay out only the current set, so they
// give a single row.
void DisplayLayoutTest::rowsFollowDisplayMode_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<QString>("rows");
    QTest::newRow("single scrolling") << 3 << 1 << false << "1|2|3";
    QTest::newRow("single paged") << 3 << 0 << false << "1";
    QTest::newRow("two scrolling") << 5 << 3 << false << "1,2|3,4|5";
    // The cover takes a row of its own and shifts the pairs by one: 2,3 and 4,5. With four pages
    // the last one is then left alone, as in the next row.
    QTest::newRow("two scrolling, cover") << 5 << 3 << true << "1|2,3|4,5";
    QTest::newRow("two scrolling, cover, even") << 4 << 3 << true << "1|2,3|4";
    QTest::newRow("two paged") << 6 << 2 << false << "1,2";
    QTest::newRow("two paged, cover") << 6 << 2 << true << "1";
    QTest::newRow("one page in two scrolling") << 1 << 3 << false << "1";
    QTest::newRow("one page in two paged") << 1 << 2 << false << "1";
}

void DisplayLayoutTest::rowsFollowDisplayMode()
{
    QFETCH(int, pageCount);
    QFETCH(int, mode);
    QFETCH(bool, cover);
    QFETCH(QString, rows);
    DisplayFixture fixture(DisplayFixture::Pages(pageCount));
    // Setup starts in a mode other than the one tested, because setting the same mode again emits
    // nothing and the spy would stay at 0.
    fixture.Setup({{QStringLiteral("displayMode"), mode == 1 ? 0 : 1}});
    QSignalSpy modeSpy(&fixture.Display(), &DisplayModule::SignalDisplayModeChanged);
    fixture.Display().SetDisplayMode(mode, cover);
    QCOMPARE(modeSpy.count(), 1);
    if (cover)
        fixture.Display().ReloadPages(); // the shown set of the paged modes starts again at page 1
    QCOMPARE(fixture.Rows(), rows);
    QCOMPARE(fixture.Display().GetDisplayMode(), mode);
    // With one page there is nothing to pair, so the module works in the single mode of the same
    // kind, 3 as 1 and 2 as 0, while GetDisplayMode still returns the chosen one. The subtraction
    // holds only because the rows with one page use modes 2 and 3.
    if (pageCount == 1)
        QCOMPARE(fixture.Display().GetEffectiveDisplayMode(), mode - 2);

    fixture.Display().SetDisplayMode(mode, cover);
    QCOMPARE(modeSpy.count(), 1); // unchanged settings change nothing
}

void DisplayLayoutTest::coverPairMeetsAtTheGap()
{
    // With a cover, pages 2 and 4 share the left column. Page 2 is narrower than page 4, which
    // makes its alignment within the column visible.
    DisplayFixture fixture({{600, 800}, {400, 800}, {600, 800}, {600, 800}, {600, 800}});
    fixture.Setup({{QStringLiteral("displayMode"), 3}});
    fixture.Display().SetDisplayMode(3, true);
    DisplayModule& display = fixture.Display();
    const int gap = display.GetPageGap();
    const QRect cover = display.GetPageLayoutRect(1);
    const QRect left = display.GetPageLayoutRect(2);
    const QRect right = display.GetPageLayoutRect(3);
    // The cover stands alone in the right column; the left page is right-aligned to the gap.
    QCOMPARE(cover.left(), right.left());
    QVERIFY(cover.bottom() < left.top());
    QCOMPARE(left.top(), right.top());
    // QRect::right() is the last pixel inside the rectangle, so the gap starts one pixel further
    // on.
    QCOMPARE(left.right() + 1 + gap, right.left());
    QCOMPARE(display.GetPageLayoutRect(4).right(), left.right());
    // Both pages end at the same right edge, so the wider page 4 has to start further left.
    QVERIFY(display.GetPageLayoutRect(4).left() < left.left());
}

void DisplayLayoutTest::singleColumnCentresNarrowPages()
{
    DisplayFixture fixture({{1200, 800}, {600, 800}});
    fixture.Setup();
    const QRect wide = fixture.Display().GetPageLayoutRect(1);
    const QRect narrow = fixture.Display().GetPageLayoutRect(2);
    QCOMPARE(wide.left(), fixture.Display().GetPageMargin());
    // The narrow page is moved in by half the difference in width. One pixel is allowed for
    // integer rounding.
    QVERIFY(qAbs((narrow.left() - wide.left()) - (wide.width() - narrow.width()) / 2) <= 1);
    QCOMPARE(narrow.top(), wide.bottom() + 1 + fixture.Display().GetPageGap());
}

void DisplayLayoutTest::emptyPageSizeGetsSubstitute()
{
    DisplayFixture fixture({{600, 800}, {0, 0}});
    fixture.Setup();
    // QCOMPARE on doubles tolerates only about one part in 10^12, so the rounded 597.6 would fail
    // here and the digits have to be given in full.
    QCOMPARE(fixture.Display().GetPageSize(2).width(), 597.6000366210938);
    QCOMPARE(fixture.Display().GetPageSize(2).height(), 842.3999633789063);
    // The substitute is only for pages that exist. A number past the last page gives an invalid
    // size.
    QVERIFY(!fixture.Display().GetPageSize(3).isValid());
    QVERIFY(fixture.Display().GetPageLayoutRect(2).height() > 0);
}

void DisplayLayoutTest::smallDocumentIsCentred()
{
    DisplayFixture fixture({{90, 60}});
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    const QRect page = display.GetPageLayoutRect(1);
    // A document smaller than the viewport is given the viewport's size, so the page can be
    // centred at about 500, 400 and there is nothing to scroll.
    QCOMPARE(display.GetDocumentSize(), QSize(1000, 800));
    QCOMPARE(display.GetDocumentSize(), display.GetVisibleRect().size());
    QVERIFY(qAbs(page.center().x() - 500) <= 1);
    QVERIFY(qAbs(page.center().y() - 400) <= 1);
    QVERIFY(display.IsPageVisible(1));
}

void DisplayLayoutTest::scrollToStopsAtTheEnd()
{
    DisplayFixture fixture(DisplayFixture::Pages(10));
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    // The furthest scroll position puts the document's last pixel row at the bottom of the view.
    // The scroll bar must have the same maximum, or dragging it would reach other positions than
    // ScrollTo.
    const int maximum = display.GetDocumentSize().height() - display.GetVisibleRect().height();
    QCOMPARE(fixture.Vertical().maximum(), maximum);
    QVERIFY(display.ScrollTo(0, 1000000));
    QCOMPARE(display.GetVisibleRect().top(), maximum);
    QCOMPARE(display.GetVisibleRect().bottom() + 1, display.GetDocumentSize().height());
    QCOMPARE(fixture.Vertical().value(), maximum);
    QCOMPARE(display.GetCurrentPage(), 10);

    QSignalSpy visibleSpy(&display, &DisplayModule::SignalVisiblePartsChanged);
    // ScrollTo returns whether the view moved. Asking for the position it already has returns
    // false and emits nothing, which spares a repaint.
    QVERIFY(!display.ScrollTo(0, maximum));
    QCOMPARE(visibleSpy.count(), 0);
}

void DisplayLayoutTest::zoomKeepsPointUnderAnchor_data()
{
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<QPoint>("anchor");
    QTest::newRow("in at the mouse") << 100.0f << 200.0f << QPoint(700, 300);
    QTest::newRow("out at the mouse") << 200.0f << 125.0f << QPoint(250, 650);
    // QPoint() stands for no anchor. QPoint(0, 0) is equally null, so the view's top left corner
    // can't be told apart from it.
    QTest::newRow("in at the centre") << 100.0f << 300.0f << QPoint();
}

void DisplayLayoutTest::zoomKeepsPointUnderAnchor()
{
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(QPoint, anchor);
    // Many large pages and the scroll below keep the view away from the document's edges. At an
    // edge the scroll position would be clamped and the point could not stay in place.
    DisplayFixture fixture(DisplayFixture::Pages(20, QSizeF(1200, 800)));
    fixture.Setup({{QStringLiteral("zoom"), from}});
    DisplayModule& display = fixture.Display();
    display.ScrollTo(300, 4000);
    // Without an anchor the centre of the visible rectangle stays in place.
    const QPoint point = anchor.isNull() ? QRect(0, 0, 1000, 800).center() : anchor;
    int pageNo = 0;
    float px = 0, py = 0;
    // The point is stored in page coordinates before the zoom, since these do not change with the
    // scale.
    QVERIFY(display.MapViewPosToPage(point.x(), point.y(), &pageNo, &px, &py));

    display.SetZoomPercent(to, anchor);
    // The way back to the view: the point's offset within the page at the new scale, plus the
    // page's place in the document, minus the scroll position.
    const QPointF back =
        display.PagePointToView(pageNo, display.GetScale(), 0, QPointF(px, py)) +
        QPointF(display.GetPageLayoutRect(pageNo).topLeft() - display.GetVisibleRect().topLeft());
    // Page position, scroll position and point are each subject to rounding, so two pixels of
    // drift are accepted.
    QVERIFY2(qAbs(back.x() - point.x()) <= 2 && qAbs(back.y() - point.y()) <= 2,
             qPrintable(QStringLiteral("moved to %1,%2").arg(back.x()).arg(back.y())));
}

void DisplayLayoutTest::gotoPageInPagedModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("rows");
    QTest::newRow("single paged") << 0 << "5";
    // A paged mode shows the whole pair that holds the page: the sets are 1,2 then 3,4 then 5,6.
    QTest::newRow("two paged") << 2 << "5,6";
    // Empty means the rows are not compared, as a scrolling mode lays out all ten pages whatever
    // the target.
    QTest::newRow("single scrolling") << 1 << "";
}

void DisplayLayoutTest::gotoPageInPagedModes()
{
    QFETCH(int, mode);
    QFETCH(QString, rows);
    DisplayFixture fixture(DisplayFixture::Pages(10));
    fixture.Setup({{QStringLiteral("displayMode"), mode}});
    DisplayModule& display = fixture.Display();
    display.GotoPage(5, QRect());
    if (!rows.isEmpty())
        QCOMPARE(fixture.Rows(), rows);
    QCOMPARE(display.GetCurrentPage(), 5);
    QCOMPARE(display.GetVisibleRect().top(), display.GetPageLayoutRect(5).top());

    // A position inside the page scrolls to that point of the page.
    display.GotoPage(5, QRect(0, 200, 1, 1));
    QCOMPARE(display.GetVisibleRect().top(), display.GetPageLayoutRect(5).top() + 200);
    // Page numbers run from 1 to 10 here. A number on either side is ignored, not moved to the
    // nearest page, so page 5 stays current.
    display.GotoPage(0, QRect());
    display.GotoPage(11, QRect());
    QCOMPARE(display.GetCurrentPage(), 5);
}

void DisplayLayoutTest::rotationIsNormalised_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("stored");
    QTest::newRow("450") << 450 << 90;
    QTest::newRow("-90") << -90 << 270;
    // The C++ remainder keeps the sign, so -450 % 360 is -90. A full turn has to be added to reach
    // 270.
    QTest::newRow("-450") << -450 << 270;
    QTest::newRow("720") << 720 << 0;
    QTest::newRow("180") << 180 << 180;
}

void DisplayLayoutTest::rotationIsNormalised()
{
    QFETCH(int, degrees);
    QFETCH(int, stored);
    QCOMPARE(DisplayModule::NormalizeRotation(degrees), stored);
    DisplayFixture fixture(DisplayFixture::Pages(2, QSizeF(600, 900)));
    fixture.Setup();
    fixture.Display().SetRotation(degrees);
    QCOMPARE(fixture.Display().GetRotation(), stored);
    const QSize size = fixture.Display().GetPageLayoutSize(1);
    // The page is higher than wide, so it lies on its side exactly after a quarter or three
    // quarter turn.
    QCOMPARE(size.width() > size.height(), stored == 90 || stored == 270);

    QSignalSpy zoomSpy(&fixture.Display(), &DisplayModule::SignalZoomPercentChanged);
    fixture.Display().SetRotation(stored);
    QCOMPARE(zoomSpy.count(), 0); // the stored value lays nothing out again
}

void DisplayLayoutTest::tinyViewportKeepsVisibleSize()
{
    DisplayFixture fixture(DisplayFixture::Pages(3));
    fixture.Setup();
    const QSize before = fixture.Display().GetVisibleRect().size();
    QCOMPARE(before, QSize(1000, 800));
    fixture.Viewport().resize(60, 60);
    fixture.Display().Relayout();
    // A viewport of 60 x 60 is taken as not usable yet, and the last good size stays in force.
    // Otherwise a moment at that size would change the fitted zoom and the scroll range.
    QCOMPARE(fixture.Display().GetVisibleRect().size(), before);
    fixture.Viewport().resize(500, 60);
    fixture.Display().Relayout();
    // The same height of 60 is accepted once the width is 500, so the height alone does not make a
    // size unusable.
    QCOMPARE(fixture.Display().GetVisibleRect().size(), QSize(500, 60));
}

void DisplayLayoutTest::currentPageFollowsScrolling()
{
    DisplayFixture fixture(DisplayFixture::Pages(6));
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    QCOMPARE(display.GetCurrentPage(), 1);
    QCOMPARE(display.GetFirstVisiblePage(), 1);
    QSignalSpy pageSpy(&display, &DisplayModule::SignalCurrentPageChanged);
    const QRect third = display.GetPageLayoutRect(3);
    QVERIFY(display.ScrollTo(0, third.top() + 10));
    QCOMPARE(display.GetCurrentPage(), 3);
    // Only the arrival at page 3 matters. The test leaves open whether more than one signal is
    // sent on the way.
    QVERIFY(pageSpy.count() >= 1);
    QVERIFY(display.IsPageVisible(3));
    QVERIFY(!display.IsPageVisible(1));
    // A page outside the view gives an empty rectangle, while a partly visible one is given
    // relative to the view: page 3 starts 10 pixels above its top edge, hence -10.
    QCOMPARE(display.GetPageVisibleRect(1), QRect());
    QCOMPARE(display.GetPageVisibleRect(3).top(), -10);
}

void DisplayLayoutTest::pagesReadLateTakeTheirOwnFacts_data()
{
    QTest::addColumn<QVector<QSizeF>>("sizes");
    QTest::newRow("every page as page 1") << DisplayFixture::Pages(30);
    QVector<QSizeF> mixed = DisplayFixture::Pages(30);
    // Indexes count from 0, so these are pages 4, 21, 23 and 29. Page 4 is among the 16 read at
    // first. Pages 21 and 23 come late and lie above page 24, so their true heights push it to
    // another place.
    mixed[3] = QSizeF(800, 600);
    mixed[20] = QSizeF(1200, 400);
    mixed[22] = QSizeF(300, 1600);
    mixed[28] = QSizeF(500, 500);
    QTest::newRow("mixed sizes") << mixed;
}

void DisplayLayoutTest::pagesReadLateTakeTheirOwnFacts()
{
    // Until the document has read every page, the pages past the first ones stand in at page 1's
    // size. Their facts, once read, give them their ids without moving anything when they are all
    // of that size; else the pages are laid out as they are, and the page at the top of the view
    // stays where it was.
    QFETCH(QVector<QSizeF>, sizes);
    const bool uniform = sizes == DisplayFixture::Pages(30);
    DisplayFixture fixture(sizes);
    fixture.SetPagesRead(16);
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    QCOMPARE(display.GetPageCount(), 30);
    // The fixture numbers its page objects from 100, so page p has 99 + p. A page not read yet has
    // the number 0, and its size is that of page 1.
    QCOMPARE(display.GetPageId(4).num, 103);
    QCOMPARE(display.GetPageSize(4), sizes[3]);
    QCOMPARE(display.GetPageId(21).num, 0);
    QCOMPARE(display.GetPageSize(21), sizes[0]);
    QVERIFY(display.ScrollTo(0, display.GetPageLayoutRect(24).top() + 30));
    QCOMPARE(display.GetFirstVisiblePage(), 24);
    const QRect visible = display.GetVisibleRect();
    // Kept from before the late facts arrive, to compare each page's place afterwards.
    QVector<QRect> laidOut;
    for (int p = 1; p <= 30; ++p)
        laidOut << display.GetPageLayoutRect(p);

    QSignalSpy visibleSpy(&display, &DisplayModule::SignalVisiblePartsChanged);
    // -1 lets the page source hand out all pages.
    fixture.SetPagesRead(-1);
    // The result tells whether the pages were laid out again. It is false for uniform sizes,
    // although the ids are taken over in that case too.
    QCOMPARE(display.TakeEveryPageFacts(), !uniform);
    for (int p = 1; p <= 30; ++p) {
        QCOMPARE(display.GetPageSize(p), sizes[p - 1]);
        QCOMPARE(display.GetPageId(p).num, 99 + p);
    }
    QCOMPARE(display.GetFirstVisiblePage(), 24);
    // The view began 30 pixels below the top of page 24 and has to do so again, even if the page
    // itself moved. One pixel is left for rounding.
    QVERIFY(qAbs(display.GetVisibleRect().top() - display.GetPageLayoutRect(24).top() - 30) <= 1);
    if (uniform) {
        QCOMPARE(visibleSpy.count(), 0);
        QCOMPARE(display.GetVisibleRect(), visible);
        for (int p = 1; p <= 30; ++p)
            QCOMPARE(display.GetPageLayoutRect(p), laidOut[p - 1]);
    } else {
        QVERIFY(display.GetPageLayoutRect(24) != laidOut[23]);
    }
    // The facts have been taken by now, so a second call finds nothing to do.
    QVERIFY(!display.TakeEveryPageFacts());
}

void DisplayLayoutTest::layoutWithoutViewportWidget()
{
    DisplayFixture fixture(DisplayFixture::Pages(4));
    fixture.Setup({{QStringLiteral("zoom"), 150}});
    DisplayModule bare;
    bare.SetPageSource([](QVector<DisplayPageFacts>* pages) {
        pages->fill(DisplayPageFacts{{}, QSizeF(600, 800)}, 4);
        return true;
    });
    // The size, a ratio of 1 and the dpi replace what a widget would supply. The dpi comes from
    // the fixture, because another value would give another scale and the rectangles could not
    // match.
    bare.SetViewportMetrics(QSize(1000, 800), 1.0f, fixture.Display().GetDpi());
    bare.SetupView(nullptr, nullptr, nullptr, {{QStringLiteral("zoom"), 150}});
    QCOMPARE(bare.GetViewportWidth(), 1000);
    QCOMPARE(bare.GetScale(), fixture.Display().GetScale());
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(bare.GetPageLayoutRect(p), fixture.Display().GetPageLayoutRect(p));
    QVERIFY(bare.ScrollTo(0, 900));
    QCOMPARE(bare.GetVisibleRect().top(), 900);
    bare.Repaint(); // nothing to repaint, nothing breaks
}

void DisplayLayoutTest::workAfterTheFirstViewPaintWaitsOnlyForAShownView()
{
    // Work kept for when the view has settled runs a while after its first paint (which brings its
    // window on screen), and a while after it is asked for once the view has been painted; a view
    // not shown (a tab in the background, a core without a view) keeps nothing back.
    DisplayModule bare;
    // False means that nothing was kept back, so the caller must not wait for the callback.
    QVERIFY(!bare.CallWhenViewSettled([] {}));

    DisplayFixture fixture(DisplayFixture::Pages(2));
    fixture.Setup();
    DisplayModule& display = fixture.Display();
    // Setup() creates the viewport without showing it, so the answer is still false here.
    QVERIFY(!display.CallWhenViewSettled([] {}));

    // The first paint comes after the show: a callback that waited for it is called kSettleMs after
    // the show at the earliest.
    QStringList events;
    QElapsedTimer since;
    // Returns a callback that records its name and checks the time passed. The name is copied
    // because the callback runs after note() has returned. The list and the timer are captured by
    // reference and have to outlive it. One millisecond is allowed for timer rounding.
    const auto note = [&](const QString& event) {
        return [&events, &since, event] {
            events << event;
            QVERIFY2(since.elapsed() >= DisplayModule::kSettleMs - 1, qPrintable(event));
        };
    };
    fixture.Viewport().show();
    since.start();
    QVERIFY(display.CallWhenViewSettled(note(QStringLiteral("first"))));
    QVERIFY(display.CallWhenViewSettled(note(QStringLiteral("second"))));
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Viewport()));
    // The window is on screen by now, but the waiting time has not passed, so neither callback may
    // have run.
    QVERIFY(events.isEmpty());
    // The callbacks run in the order in which they were asked for.
    QTRY_COMPARE(events, QStringList({QStringLiteral("first"), QStringLiteral("second")}));

    // The view has been painted, so the wait now counts from the request and the timer starts
    // again just before it.
    since.start();
    QVERIFY(display.CallWhenViewSettled(note(QStringLiteral("later"))));
    // One round of events must not run the callback at once: even after the first paint it comes
    // only when the waiting time is over.
    QCoreApplication::processEvents();
    QCOMPARE(events.size(), 2);
    QTRY_COMPARE(events.size(), 3);
}

KVTEST_MAIN(DisplayLayoutTest)
#include "display_layout.moc"
