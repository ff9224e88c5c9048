// View input: the mouse routing table, zoom steps by Ctrl+wheel and the zoom slots, page turning at
// the ends of a page, auto-scroll direction bits around the 50 px dead zone, pinch and smart zoom,
// keys, the right-click menu's choice, and the cursor pictures the modules name.

#include "commentmodule.h"
#include "contextmenu.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "kvtest.h"
#include "pdfbasemodule.h"
#include "pdffixtures.h"
#include "viewfixture.h"

#include <QMenu>
#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cmath>
#include <limits>

// Tests that need a view build their own ViewFixture, open the shared five-page document, send
// synthetic Qt events to the view or its viewport and read the outcome back through the view's
// getters. Mouse routing and the zoom step lookup are static calls on CPdfWidget, so they are
// checked without a view. A method ending in _data fills the rows for the test of the same name,
// which Qt Test runs once per row. initTestCase runs before them all and writes the document.
// These two declarations let the widget's enums be stored in test data columns.
Q_DECLARE_METATYPE(CPdfWidget::MouseRoute)
Q_DECLARE_METATYPE(CPdfWidget::MouseEventKind)

namespace {

// The pixel delta is left empty, so the view has only the angle delta to go by, as with a notched
// mouse wheel; 120 is one notch. sendEvent delivers synchronously, so a caller can check the view
// on the next line.
void SendWheel(CPdfWidget& view, const QPoint& pos, const QPoint& angle, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(pos), QPointF(view.viewport()->mapToGlobal(pos)), QPoint(), angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

void SendMouse(CPdfWidget& view, QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
{
    // A press or release lists its own button among the held ones. A move holds none, so it
    // arrives as a hover and not as a drag.
    QMouseEvent event(type, QPointF(pos), QPointF(view.viewport()->mapToGlobal(pos)), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

// Unlike the wheel and mouse helpers, this one sends to the view itself and not to its viewport.
// The value is the relative zoom change for a pinch and the angle for a rotation.
void SendGesture(CPdfWidget& view, Qt::NativeGestureType type, qreal value, const QPoint& pos)
{
    const QPointF global = view.viewport()->mapToGlobal(pos);
    QNativeGestureEvent event(type, nullptr, QPointF(pos), QPointF(pos), global, value, 0, 0);
    QApplication::sendEvent(&view, &event);
}

} // namespace

class ViewInput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the five-page document, set once in initTestCase and only read afterwards. The file
    // lasts as long as m_dir, which removes it when the test object goes.
    QString m_fivePages;

private slots:
    // If the document can't be written, the failure here makes Qt Test skip the tests that would
    // open it.
    void initTestCase()
    {
        m_fivePages = m_dir.filePath(QStringLiteral("five.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_fivePages, 5));
    }

    // Each row is a full input state for RouteMouse and the route it must give. The rows pin the
    // order of precedence, which differs between a press, a move and a double click, so a change
    // in that order shows up as one named row.
    void routing_data()
    {
        using R = CPdfWidget::MouseRoute;
        using K = CPdfWidget::MouseEventKind;
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("commentTool");
        QTest::addColumn<bool>("commentSelected");
        QTest::addColumn<int>("elementTool");
        QTest::addColumn<bool>("elementSelected");
        QTest::addColumn<R>("route");
        QTest::newRow("press, nothing armed")
            << K::PressOrRelease << 0 << false << 0 << false << R::Selection;
        QTest::newRow("press, highlight tool")
            << K::PressOrRelease << 8 << false << 0 << false << R::Selection;
        // Both selection flags are set and the route is still Selection: on a press, a markup tool
        // goes ahead of a selected comment and a selected element.
        QTest::newRow("press, markup over a selected comment")
            << K::PressOrRelease << 25 << true << 0 << true << R::Selection;
        QTest::newRow("press, pencil") << K::PressOrRelease << 9 << false << 0 << false << R::Comment;
        QTest::newRow("press, comment selected")
            << K::PressOrRelease << 0 << true << 0 << false << R::Comment;
        QTest::newRow("press, add text tool") << K::PressOrRelease << 0 << false << 8 << false << R::Element;
        // A comment tool, a selected comment and a selected element all compete here, and the
        // element wins.
        QTest::newRow("press, element before comment")
            << K::PressOrRelease << 9 << true << 0 << true << R::Element;
        QTest::newRow("move, markup, nothing selected")
            << K::Move << 21 << false << 0 << false << R::Selection;
        // The opposite of the press case: during a move the selected comment takes precedence over
        // the markup tool.
        QTest::newRow("move, markup over a selected comment")
            << K::Move << 21 << true << 0 << false << R::Comment;
        QTest::newRow("move, markup, element selected too")
            << K::Move << 23 << true << 0 << true << R::Element;
        QTest::newRow("move, nothing armed") << K::Move << 0 << false << 0 << false << R::Selection;
        QTest::newRow("move, image tool") << K::Move << 0 << false << 4 << false << R::Element;
        // The element flag is true here, yet the route is Selection: a selected element alone
        // doesn't claim a double click.
        QTest::newRow("double click, nothing") << K::DoubleClick << 0 << false << 0 << true << R::Selection;
        QTest::newRow("double click, comment selected")
            << K::DoubleClick << 0 << true << 0 << false << R::Comment;
        QTest::newRow("double click, typewriter") << K::DoubleClick << 7 << false << 0 << false << R::Comment;
    }
    void routing()
    {
        // The fetched types must match the column types exactly, or Qt Test aborts; that is why
        // the enums are declared as metatypes above.
        QFETCH(CPdfWidget::MouseEventKind, kind);
        QFETCH(int, commentTool);
        QFETCH(bool, commentSelected);
        QFETCH(int, elementTool);
        QFETCH(bool, elementSelected);
        QFETCH(CPdfWidget::MouseRoute, route);
        QCOMPARE(CPdfWidget::RouteMouse(kind, commentTool, commentSelected, elementTool, elementSelected),
                 route);
    }

    // The index is that of the first step at or above the percentage, held at the last step. So
    // 100 gives 5, its own step, while 110 gives 6, the 125 step.
    void zoomStepIndex_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<int>("index");
        QTest::newRow("smallest") << 5.0f << 0;
        QTest::newRow("on a step") << 100.0f << 5;
        QTest::newRow("between steps rounds up") << 110.0f << 6;
        QTest::newRow("largest") << 6400.0f << 14;
        QTest::newRow("fit beyond the largest") << 9000.0f << 14;
        // NaN compares false with every step, so no comparison can place it. The row fixes the
        // result at index 6 so that the table is never read out of bounds.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 6;
    }
    void zoomStepIndex()
    {
        QFETCH(float, percent);
        QFETCH(int, index);
        QCOMPARE(CPdfWidget::ZoomStepIndex(percent), index);
    }

    // On a step the wheel moves one entry: 100 at index 5 goes to 125 or 75. Between steps it goes
    // to the nearer neighbour in the wheel's direction, so 108 goes up to 125 and down to 100,
    // without skipping an entry. At both ends the zoom stays put.
    void ctrlWheel_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("expected");
        QTest::newRow("up from 100") << 100.0f << 120 << 125.0f;
        QTest::newRow("down from 100") << 100.0f << -120 << 75.0f;
        QTest::newRow("up at the largest") << 6400.0f << 120 << 6400.0f;
        QTest::newRow("down at the smallest") << 5.0f << -120 << 5.0f;
        QTest::newRow("no vertical delta snaps to the step") << 110.0f << 0 << 125.0f;
        QTest::newRow("up from between steps") << 108.0f << 120 << 125.0f;
        QTest::newRow("down from between steps") << 108.0f << -120 << 100.0f;
    }
    void ctrlWheel()
    {
        QFETCH(float, start);
        QFETCH(int, delta);
        QFETCH(float, expected);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        view.SetZoom(start);
        // The gate must be open first, otherwise finding it closed after the wheel event would
        // prove nothing.
        QTRY_VERIFY(view.IsRenderEnabled());
        const int scrollBefore = view.verticalScrollBar()->value();
        // For the row without a vertical delta a horizontal one of 120 is sent instead, so the
        // event isn't empty.
        SendWheel(view, QPoint(100, 100), QPoint(delta == 0 ? 120 : 0, delta), Qt::ControlModifier);
        QCOMPARE(view.GetZoom(), expected);
        // Every Ctrl+wheel step closes the render gate again.
        QVERIFY(!view.IsRenderEnabled());
        // Where the zoom can't change, the Ctrl+wheel event must still be consumed and not fall
        // through to ordinary scrolling.
        if (start == expected)
            QCOMPARE(view.verticalScrollBar()->value(), scrollBefore);
    }

    void zoomSlots()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        // From between two steps each way goes to the next step of the table, not past it.
        view.SetZoom(108);
        view.SlotZoomIn();
        QCOMPARE(view.GetZoom(), 125.0f);
        view.SetZoom(108);
        view.SlotZoomOut();
        QCOMPARE(view.GetZoom(), 100.0f);
        view.SetZoom(125);
        view.SlotZoomIn();
        QCOMPARE(view.GetZoom(), 150.0f);
        // A fit zoom is between steps too.
        view.SetZoom(-2);
        const float fit = view.GetZoomPercent();
        const int above = CPdfWidget::ZoomStepIndex(fit);
        // Guards the checks that follow. If the fit were exactly on a step, zooming in would go to
        // the entry after it and the expected value would be wrong. With a fit of 108, for
        // example, above is 6, so in gives 125 and out gives 100.
        QVERIFY2(CPdfWidget::kZoomSteps[above] > fit, "the fit zoom of the fixture lies on no step");
        view.SlotZoomIn();
        QCOMPARE(view.GetZoom(), CPdfWidget::kZoomSteps[above]);
        // The fit is set again because zooming in has replaced it with a fixed step.
        view.SetZoom(-2);
        view.SlotZoomOut();
        QCOMPARE(view.GetZoom(), CPdfWidget::kZoomSteps[above - 1]);
        view.SetZoom(6400);
        view.SlotZoomIn();
        QCOMPARE(view.GetZoom(), 6400.0f);
        view.SetZoom(5);
        view.SlotZoomOut();
        QCOMPARE(view.GetZoom(), 5.0f);
    }

    // A page that fits: each wheel notch turns a page in the paged modes, never in scrolling modes.
    void wheelTurnsPages()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        // Mode 0 shows a single page, and zoom -1 fits it whole. With nothing left to scroll, a
        // notch goes straight to page turning.
        view.SetDisplayMode(0, false);
        view.SetZoom(-1);
        QCOMPARE(view.GetCurrentPage(), 1);
        SendWheel(view, QPoint(50, 50), QPoint(0, -120), Qt::NoModifier);
        QCOMPARE(view.GetCurrentPage(), 2);
        SendWheel(view, QPoint(50, 50), QPoint(0, 120), Qt::NoModifier);
        QCOMPARE(view.GetCurrentPage(), 1);
        // Already on the first page: another notch up must leave it there.
        SendWheel(view, QPoint(50, 50), QPoint(0, 120), Qt::NoModifier);
        QCOMPARE(view.GetCurrentPage(), 1);
        // Shift or Alt without Ctrl never turns pages.
        SendWheel(view, QPoint(50, 50), QPoint(0, -120), Qt::ShiftModifier);
        QCOMPARE(view.GetCurrentPage(), 1);
    }

    // A page taller than the view: the wheel scrolls inside it and turns only at the scroll end.
    void wheelTurnsAtTheScrollEnd()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages, QVariantMap{{QStringLiteral("displayMode"), 0}}), 0);
        CPdfWidget& view = fixture.View();
        view.SetZoom(200);
        QScrollBar* bar = view.verticalScrollBar();
        // Without a scroll range the first notch would turn the page at once, and the test would
        // no longer cover scrolling inside a page.
        QVERIFY(bar->maximum() > 0);
        QTRY_VERIFY(bar->isVisible());
        SendWheel(view, QPoint(50, 50), QPoint(0, -120), Qt::NoModifier);
        QCOMPARE(view.GetCurrentPage(), 1);
        QVERIFY(bar->value() > 0);
        // Jumps to the end of the range, so that the next notch has nothing left to scroll and
        // must turn the page.
        bar->setValue(bar->maximum());
        QCOMPARE(bar->value(), bar->maximum());
        SendWheel(view, QPoint(50, 50), QPoint(0, -120), Qt::NoModifier);
        QCOMPARE(view.GetCurrentPage(), 2);
    }

    // The bits are 1 down, 2 right, 4 up and 8 left. An axis still inside the dead zone sets both
    // of its bits, 5 for vertical and 10 for horizontal, so (40, 0) gives 15 and (10, -80) gives 4
    // | 10 = 14. An offset of exactly 50 already counts as outside.
    void autoScrollDirections_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("bits");
        QTest::newRow("inside both dead zones") << QPoint(40, 0) << 15;
        QTest::newRow("exactly 50 right") << QPoint(50, 0) << (2 | 5);
        QTest::newRow("exactly 50 left") << QPoint(-50, 0) << (8 | 5);
        QTest::newRow("exactly 50 down") << QPoint(0, 50) << (1 | 10);
        QTest::newRow("up") << QPoint(10, -80) << (4 | 10);
        QTest::newRow("right and down") << QPoint(60, 60) << 3;
        QTest::newRow("left and up") << QPoint(-60, -60) << 12;
    }
    void autoScrollDirections()
    {
        QFETCH(QPoint, offset);
        QFETCH(int, bits);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        // The zoom is high enough for the page to overflow both ways; both bars are awaited before
        // auto-scroll starts.
        view.SetZoom(400);
        QTRY_VERIFY(view.horizontalScrollBar()->isVisible());
        QTRY_VERIFY(view.verticalScrollBar()->isVisible());
        const QPoint anchor(300, 300);
        // A full middle click starts auto-scroll, which stays on after the release. The click
        // position is the anchor from which later moves are measured.
        SendMouse(view, QEvent::MouseButtonPress, anchor, Qt::MiddleButton);
        SendMouse(view, QEvent::MouseButtonRelease, anchor, Qt::MiddleButton);
        QVERIFY(view.IsAutoScrollActive());
        SendMouse(view, QEvent::MouseMove, anchor + offset, Qt::NoButton);
        QCOMPARE(view.GetAutoScrollDirections(), bits);
        // Any other button's release ends auto-scroll and restores the cursor.
        SendMouse(view, QEvent::MouseButtonPress, anchor, Qt::LeftButton);
        QVERIFY(view.IsAutoScrollActive());
        SendMouse(view, QEvent::MouseButtonRelease, anchor, Qt::LeftButton);
        QVERIFY(!view.IsAutoScrollActive());
        QCOMPARE(view.GetAutoScrollDirections(), 0);
    }

    void autoScrollCursorPictures()
    {
        // The dot alone, and four arrows all around it.
        const QImage dot = CPdfWidget::MakeAutoScrollCursor(0).toImage();
        const QImage all = CPdfWidget::MakeAutoScrollCursor(15).toImage();
        QCOMPARE(dot.size(), QSize(28, 28));
        QCOMPARE(qAlpha(dot.pixel(14, 14)), 255);
        QCOMPARE(qAlpha(dot.pixel(2, 14)), 0);
        // The tips are left, up, right and down in turn. Any alpha above zero counts as drawn,
        // since the edge of an arrow may be partly transparent.
        for (const QPoint& tip : {QPoint(2, 14), QPoint(14, 2), QPoint(25, 14), QPoint(14, 25)})
            QVERIFY(qAlpha(all.pixel(tip)) > 0);
        // The argument uses the same bits as the scroll directions: 2 draws the right arrow only,
        // so the left tip stays clear.
        const QImage right = CPdfWidget::MakeAutoScrollCursor(2).toImage();
        QVERIFY(qAlpha(right.pixel(25, 14)) > 0);
        QCOMPARE(qAlpha(right.pixel(2, 14)), 0);
    }

    void gestures()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        SendGesture(view, Qt::ZoomNativeGesture, 0.1, QPoint(100, 100));
        // A pinch of 0.1 gives 110 and isn't snapped to a zoom step. The tolerance allows for
        // float rounding.
        QVERIFY(std::abs(view.GetZoom() - 110.0f) < 0.01f);
        QVERIFY(!view.IsRenderEnabled());
        view.SetZoom(150);
        // Smart zoom toggles: from 150 it goes to 200, and from 200 back to 100.
        SendGesture(view, Qt::SmartZoomNativeGesture, 0, QPoint(100, 100));
        QCOMPARE(view.GetZoom(), 200.0f);
        SendGesture(view, Qt::SmartZoomNativeGesture, 0, QPoint(100, 100));
        QCOMPARE(view.GetZoom(), 100.0f);
        SendGesture(view, Qt::RotateNativeGesture, 30, QPoint(100, 100));
        QCOMPARE(view.GetZoom(), 100.0f);
    }

    void keys()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        // Enlarged so that there is horizontal room for the arrow keys, which move by 16 pixels
        // each.
        view.SetZoom(400);
        view.setFocus();
        const int start = view.horizontalScrollBar()->value();
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.horizontalScrollBar()->value(), start + 16);
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(view.horizontalScrollBar()->value(), start);
        view.SetZoom(-1);
        view.SetDisplayMode(0, false);
        // Space turns the page only while the view has the keyboard focus.
        QTest::keyClick(&view, Qt::Key_Space);
        QCOMPARE(view.GetCurrentPage(), 1);
        // setFocus alone isn't enough: hasFocus stays false until the window is active. keyClick
        // delivers to the widget either way, which is why the first Space arrived but turned
        // nothing.
        QApplication::setActiveWindow(&view);
        view.setFocus();
        QTRY_VERIFY(view.hasFocus());
        QTest::keyClick(&view, Qt::Key_Space);
        QCOMPARE(view.GetCurrentPage(), 2);
    }

    // End goes to the very end of the document, in the scrolling and the paged layouts alike, also
    // while the view is already on the last page.
    void endKeyGoesToTheEnd_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("single page scrolling") << 1;
        QTest::newRow("single page") << 0;
        QTest::newRow("two pages scrolling") << 3;
    }

    void endKeyGoesToTheEnd()
    {
        QFETCH(int, mode);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        view.SetDisplayMode(mode, false);
        view.SetZoom(150);
        // The first pass starts at the top of the document. The second starts 20 pixels into the
        // last page, where going to that page alone wouldn't reach the end.
        for (const bool fromLastPage : {false, true}) {
            if (fromLastPage) {
                view.GotoPage(5);
                view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 20);
            }
            QTest::keyClick(&view, Qt::Key_End);
            QScrollBar* bar = view.verticalScrollBar();
            // With an empty range, value and maximum would both be 0 and the next check would pass
            // without any scrolling.
            QVERIFY(bar->maximum() > 0);
            QCOMPARE(bar->value(), bar->maximum());
            DisplayModule* display = fixture.Core().GetDisplayModule();
            const QRect last = display->GetPageLayoutRect(5);
            // Checks against the layout too: the bottom edge of the last page must be in sight, so
            // the scroll range really ends where the document does.
            QVERIFY(display->GetVisibleRect().contains(QPoint(last.center().x(), last.bottom())));
        }
        // Home comes back to the top of the first page, also from further down that page.
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.GetCurrentPage(), 1);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        view.verticalScrollBar()->setValue(20);
        QCOMPARE(view.GetCurrentPage(), 1);
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
    }

    // Fit Page from a view that stands between two pages shows one of them whole.
    void fitPageShowsTheCurrentPageWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("single page scrolling") << 1;
        QTest::newRow("two pages scrolling") << 3;
    }

    void fitPageShowsTheCurrentPageWhole()
    {
        QFETCH(int, mode);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        view.SetDisplayMode(mode, false);
        view.SetZoom(100);
        DisplayModule* display = fixture.Core().GetDisplayModule();
        // Half of the third page, or row, in view.
        const QRect third = display->GetPageLayoutRect(mode == 1 ? 3 : 5);
        // Scrolls to half a page height above that row, which leaves the view across two rows.
        view.verticalScrollBar()->setValue(third.top() - third.height() / 2);
        view.SetZoom(-1);
        // Which of the two pages becomes current is left open; the test only requires that the
        // current one is entirely visible.
        const int current = view.GetCurrentPage();
        QVERIFY(display->GetVisibleRect().contains(display->GetPageLayoutRect(current)));
        // The scroll bar and the display module must agree on the position after the zoom has
        // changed the layout.
        QCOMPARE(view.verticalScrollBar()->value(), display->GetVisibleRect().top());
    }

    // A drawing tool shows no menu at all; otherwise the page menu is built and shown.
    void contextMenuChoice()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_fivePages), 0);
        CPdfWidget& view = fixture.View();
        ContextMenu& menus = view.GetContextMenu();
        // The same tool number that the routing table calls the pencil.
        view.SetCommentTool(9);
        QContextMenuEvent pencil(QContextMenuEvent::Mouse, QPoint(100, 100),
                                 view.mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(view.viewport(), &pencil);
        // GetMenu returns null until a menu has been built, so this shows that no page menu was
        // made, not merely that none is visible.
        QVERIFY(!menus.GetMenu(ContextMenu::kPageMenu));
        view.SetCommentTool(0);
        // Closes the menu whenever it shows: at once, or a moment later when a background task held
        // the document as the page's elements were looked up.
        QTimer closer;
        // A repeating timer, because it isn't known when the menu appears; it also fires inside an
        // event loop that the menu may run while sendEvent is still waiting.
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        closer.start();
        QContextMenuEvent plain(QContextMenuEvent::Mouse, QPoint(100, 100),
                                view.mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(view.viewport(), &plain);
        QTRY_VERIFY(menus.GetMenu(ContextMenu::kPageMenu));
        // Nothing is selected, so the selection menu must not have been built.
        QVERIFY(!menus.GetMenu(ContextMenu::kSelectionMenu));
    }

    void cursorPicturesExist_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"hover_text", "hover_link", "hover_image", "note", "link", "pencil",
                                 "add_text", "add_link", "add_image", "picker", "eraser"})
            QTest::newRow(name) << QString::fromLatin1(name) + QStringLiteral(".cur");
    }
    void cursorPicturesExist()
    {
        QFETCH(QString, name);
        // The image is null if the file is missing or can't be decoded, so one check covers both.
        const QImage picture(PdfBaseModule::GetCursorDirPath() + name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), QSize(32, 32));
        int dark = 0, light = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = picture.pixel(x, y);
                // Only nearly opaque pixels count, and mid greys fall into neither group, so soft
                // edges can't make up the required numbers.
                if (qAlpha(p) > 200 && qGray(p) < 60)
                    ++dark;
                if (qAlpha(p) > 200 && qGray(p) > 200)
                    ++light;
            }
        }
        // Readable on both grounds: dark strokes with a light halo.
        QVERIFY(dark > 10);
        QVERIFY(light > 10);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
KVTEST_MAIN(ViewInput)
#include "view_input.moc"
