// Selection frame: hit test, moving, resizing with clamp and flip, keep-ratio steps, handles and looks.
#include "kvtest.h"

#include "selectframe.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Drives a frame with mouse events given in its parent's coordinates, as a user dragging across it.
class Driver
{
public:
    // The frame is not owned: each Driver in these tests is made after the Fixture whose frame it
    // drives, so the pointer outlives it.
    explicit Driver(SelectFrame* frame) : m_frame(frame) {}

    // The two button arguments follow Qt's convention: the first is the button that caused the
    // event, the second the buttons held afterwards. A move therefore has no causing button, and
    // Move differs from Hover just by the left button being held. A release names the left button
    // but no longer lists it as held.
    void Hover(const QPoint& at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void Press(const QPoint& at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Move(const QPoint& at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Release(const QPoint& at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

private:
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The position is worked out anew for each event, because the frame moves under the
        // pointer during a drag. With the frame at (100, 100) the point (200, 150) is local (100,
        // 50); once the frame is at (150, 120), the point (210, 140) is local (60, 20).
        const QPoint local = at - m_frame->pos();
        // The global position goes through the parent, so it does not depend on where the frame
        // has got to.
        const QPoint global = m_frame->parentWidget()->mapToGlobal(at);
        QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
        // sendEvent delivers synchronously and straight to the frame, so a test can compare the
        // geometry on the next line and no child widget can take the event first.
        QApplication::sendEvent(m_frame, &event);
    }

    SelectFrame* m_frame;
};

// Holds the parent by value and the frame as its heap child, so the parent's destructor deletes
// the frame. Nothing else may delete it.
struct Fixture
{
    Fixture(SelectFrame::FrameType type, const QRect& geometry)
    {
        // This size is the limit that the clamped and refused rows are worked out from: x may
        // reach 400 and y may reach 300.
        parent.resize(400, 300);
        frame = new SelectFrame(type, &parent);
        frame->setGeometry(geometry);
        // Shown after the frame exists, because a child added to an already visible parent stays
        // hidden until it is shown itself. The visibility check in handles() relies on this order.
        parent.show();
    }
    QWidget parent;
    SelectFrame* frame = nullptr;
};

} // namespace

// The list columns of drags_data() travel through QVariant, which needs these types known to the
// meta-type system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<QPoint>)
Q_DECLARE_METATYPE(QList<QRect>)

class TestControlSelectFrame : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data();
    void hitTest();
    void drags_data();
    void drags();
    void keepRatio_data();
    void keepRatio();
    void badRatioIsIgnored();
    void resizeDisabled();
    void handles();
    void outline_data();
    void outline();
};

void TestControlSelectFrame::hitTest_data()
{
    QTest::addColumn<QPoint>("local");
    QTest::addColumn<int>("cursor");
    // Frame 200 x 100: its corners span 2m = 12 pixels, its edges m = 6 pixels, all inclusive.
    QTest::newRow("3 inside the top-left corner") << QPoint(3, 3) << int(Qt::SizeFDiagCursor);
    // Both bounds belong to the band, so 12 is still corner here and 6 is still edge in the
    // left-edge row below.
    QTest::newRow("corner band's inner bound") << QPoint(12, 12) << int(Qt::SizeFDiagCursor);
    // One pixel further on both axes leaves the corner, and 13 is also beyond the 6 pixel edge, so
    // the body is hit.
    QTest::newRow("just past the corner") << QPoint(13, 13) << int(Qt::SizeAllCursor);
    QTest::newRow("bottom-right") << QPoint(197, 97) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left") << QPoint(3, 97) << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right") << QPoint(197, 3) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left edge at 6") << QPoint(6, 50) << int(Qt::SizeHorCursor);
    // 9 is within the 12 pixel corner span horizontally, but y = 50 is far from both corners and 9
    // exceeds the 6 pixel edge. It fails if the edge is given the corner's width.
    QTest::newRow("9 in from the left: body") << QPoint(9, 50) << int(Qt::SizeAllCursor);
    QTest::newRow("right edge") << QPoint(195, 50) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPoint(100, 2) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge") << QPoint(100, 96) << int(Qt::SizeVerCursor);
    QTest::newRow("middle") << QPoint(100, 50) << int(Qt::SizeAllCursor);
}

void TestControlSelectFrame::hitTest()
{
    QFETCH(QPoint, local);
    QFETCH(int, cursor);
    Fixture f(SelectFrame::HandleFrame, QRect(100, 100, 200, 100));
    // Driver takes parent coordinates, so the frame's position is added here and taken off again
    // in Send(). No press comes first: hovering alone has to set the cursor.
    Driver(f.frame).Hover(f.frame->pos() + local);
    QCOMPARE(int(f.frame->cursor().shape()), cursor);
}

// moves and results run in parallel, one expected rectangle per step, so they must have equal
// length. Targets are measured from the press point, not from the previous step: moving the body
// from (200, 150) to (210, 140) gives an offset of (10, -10) and a corner at (110, 90), whatever
// the step before did.
void TestControlSelectFrame::drags_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QList<QRect>>("results");
    QTest::addColumn<bool>("moving");
    // Parent 400 x 300; all points in parent coordinates.
    QTest::newRow("move the body") << QRect(100, 100, 200, 100) << QPoint(200, 150)
                                   << QList<QPoint>{{250, 170}, {210, 140}}
                                   << QList<QRect>{{150, 120, 200, 100}, {110, 90, 200, 100}} << true;
    // The size is kept and the position limited: x stops at 400 - 200 = 200 and y at 300 - 100 =
    // 200, then both stop at 0 on the way back.
    QTest::newRow("move past the corner pins to the edges")
        << QRect(100, 100, 200, 100) << QPoint(200, 150) << QList<QPoint>{{500, 500}, {-90, -90}}
        << QList<QRect>{{200, 200, 200, 100}, {0, 0, 200, 100}} << true;
    // The press is 2 pixels inside the edge at 300, and that gap is kept: pointer 318 puts the
    // edge at 320, so the width is 220. The second step also changes y, which an edge drag must
    // ignore.
    QTest::newRow("right edge follows the pointer")
        << QRect(100, 100, 200, 100) << QPoint(298, 150) << QList<QPoint>{{318, 150}, {328, 170}, {250, 150}}
        << QList<QRect>{{100, 100, 220, 100}, {100, 100, 230, 100}, {100, 100, 152, 100}} << false;
    // The pointer asks for a left edge at -52. It stops at 0 while the right edge stays at 300, so
    // the width becomes 300 and not 352.
    QTest::newRow("left edge past the parent keeps the right edge")
        << QRect(100, 100, 200, 100) << QPoint(102, 150) << QList<QPoint>{{-50, 150}}
        << QList<QRect>{{0, 100, 300, 100}} << false;
    QTest::newRow("bottom-right past the parent is clamped")
        << QRect(100, 100, 200, 100) << QPoint(298, 198) << QList<QPoint>{{600, 600}}
        << QList<QRect>{{100, 100, 300, 200}} << false;
    // Two edges move at once: 20 right and 20 up puts the top at 80 and gives 220 x 120, with the
    // left edge at 100 and the bottom at 200 unchanged.
    QTest::newRow("top-right corner follows the pointer")
        << QRect(100, 100, 200, 100) << QPoint(298, 102) << QList<QPoint>{{318, 82}, {250, 90}}
        << QList<QRect>{{100, 80, 220, 120}, {100, 88, 152, 112}} << false;
    QTest::newRow("bottom-left corner follows the pointer")
        << QRect(100, 100, 200, 100) << QPoint(102, 198) << QList<QPoint>{{80, 230}, {120, 210}}
        << QList<QRect>{{78, 100, 222, 132}, {118, 100, 182, 112}} << false;
    QTest::newRow("bottom edge past the parent is clamped")
        << QRect(100, 100, 200, 100) << QPoint(200, 198) << QList<QPoint>{{200, 250}, {200, 400}}
        << QList<QRect>{{100, 100, 200, 152}, {100, 100, 200, 200}} << false;
    // The crossing step leaves height 0 and turns into a bottom drag; later steps grow the frame
    // downward from where its bottom edge was, the edge 2 pixels above the pointer as when grabbed.
    QTest::newRow("top dragged below the bottom flips")
        << QRect(100, 100, 200, 100) << QPoint(200, 102)
        << QList<QPoint>{{200, 232}, {200, 262}, {200, 282}, {200, 240}}
        << QList<QRect>{{100, 230, 200, 0}, {100, 200, 200, 60}, {100, 200, 200, 80}, {100, 200, 200, 38}}
        << false;
    // Crossing leaves width 0 at x = 100, the fixed left edge, whereas a crossing top edge leaves
    // its empty rectangle at the pointer's side. From then on the right edge is fixed at 100 and
    // the 2 pixel gap remains: pointer 28 gives left 30 and width 70. The step to -50 is clamped
    // to 0, and the last one shows that the clamp leaves no lasting offset, since pointer 16 gives
    // 18.
    QTest::newRow("right dragged past the left flips")
        << QRect(100, 100, 200, 100) << QPoint(298, 150)
        << QList<QPoint>{{48, 150}, {28, 150}, {20, 150}, {-50, 150}, {16, 150}}
        << QList<QRect>{{100, 100, 0, 100},
                        {30, 100, 70, 100},
                        {22, 100, 78, 100},
                        {0, 100, 100, 100},
                        {18, 100, 82, 100}}
        << false;
    // After a flip the overflow carries into the handle the drag turned into.
    QTest::newRow("top-left dragged past the right turns into top-right")
        << QRect(100, 100, 200, 100) << QPoint(102, 102) << QList<QPoint>{{352, 102}, {372, 102}}
        << QList<QRect>{{350, 100, 0, 100}, {300, 100, 70, 100}} << false;
    QTest::newRow("top-left dragged below the bottom turns into bottom-left")
        << QRect(100, 100, 200, 100) << QPoint(102, 102) << QList<QPoint>{{102, 232}, {102, 262}}
        << QList<QRect>{{100, 230, 200, 0}, {100, 200, 200, 60}} << false;
    // Both axes cross in a single step, so width and height are 0 and the position is the
    // asked-for corner: 100 + 250 across and 100 + 150 down.
    QTest::newRow("top-left past the bottom-right flips both")
        << QRect(100, 100, 200, 100) << QPoint(102, 102) << QList<QPoint>{{352, 252}}
        << QList<QRect>{{350, 250, 0, 0}} << false;
}

void TestControlSelectFrame::drags()
{
    QFETCH(QRect, start);
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QList<QRect>, results);
    QFETCH(bool, moving);
    Fixture f(SelectFrame::HandleFrame, start);
    QSignalSpy moved(f.frame, &SelectFrame::SignalWindowMoved);
    Driver drive(f.frame);
    drive.Press(press);
    for (int i = 0; i < moves.size(); ++i) {
        drive.Move(moves[i]);
        QCOMPARE(f.frame->geometry(), results[i]);
        // Each step emits exactly one signal, clamped and flipping steps included. The two checks
        // below tie its arguments to the geometry and to whether the body or a handle is dragged.
        QCOMPARE(moved.count(), i + 1);
        QCOMPARE(moved.last().at(0).toRect(), results[i]);
        QCOMPARE(moved.last().at(1).toBool(), moving);
    }
    drive.Release(moves.last());
    // A move without a button after the release must neither drag the frame nor emit. The final
    // count also shows that press and release emit nothing themselves.
    drive.Hover(QPoint(5, 5));
    QCOMPARE(f.frame->geometry(), results.last());
    QCOMPARE(moved.count(), moves.size());
}

void TestControlSelectFrame::keepRatio_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QRect>("result");
    QTest::addColumn<bool>("refused");
    // Ratio 4 : 3, parent 400 x 300.
    QTest::newRow("right edge to width 160 gives height 120")
        << QRect(100, 100, 200, 150) << QPoint(298, 175) << QPoint(258, 175) << QRect(100, 100, 160, 120)
        << false;
    // Width 152 would need height 152 * 3 / 4 = 114, under the minimum. The step is dropped as a
    // whole instead of being clamped to 120.
    QTest::newRow("below the 120 minimum is refused")
        << QRect(100, 100, 160, 120) << QPoint(258, 160) << QPoint(250, 160) << QRect(100, 100, 160, 120)
        << true;
    // The pointer asks for width 322, which would end at x = 422, beyond 400. In a free resize the
    // same overshoot is clamped; with a ratio the step is refused.
    QTest::newRow("out of the parent is refused") << QRect(100, 100, 200, 150) << QPoint(298, 175)
                                                  << QPoint(420, 175) << QRect(100, 100, 200, 150) << true;
    QTest::newRow("bottom edge drives the width") << QRect(100, 100, 200, 150) << QPoint(200, 248)
                                                  << QPoint(200, 278) << QRect(100, 100, 240, 180) << false;
    // The fixed corner is (360, 270). Going 40 left gives width 200, hence height 150, so the top
    // becomes 270 - 150 = 120 although the pointer never moved vertically.
    QTest::newRow("top-left keeps the bottom-right corner")
        << QRect(200, 150, 160, 120) << QPoint(202, 152) << QPoint(162, 152) << QRect(160, 120, 200, 150)
        << false;
    // Here the height leads: 30 up gives 180, hence width 240, while the pointer's x stays the
    // same.
    QTest::newRow("top-right keeps the left edge and the bottom")
        << QRect(100, 100, 200, 150) << QPoint(298, 102) << QPoint(298, 72) << QRect(100, 70, 240, 180)
        << false;
    // 50 up gives height 170 and a width of about 226, so the right side would lie near 426, past
    // the parent's 400.
    QTest::newRow("top-right past the parent's right is refused")
        << QRect(200, 100, 160, 120) << QPoint(358, 102) << QPoint(358, 52) << QRect(200, 100, 160, 120)
        << true;
    QTest::newRow("bottom-left keeps the top edge") << QRect(200, 100, 160, 120) << QPoint(202, 218)
                                                    << QPoint(162, 218) << QRect(160, 100, 200, 150) << false;
    // 120 left gives width 280 and height 210. The left edge at 80 would fit, but the bottom at
    // 310 would not, so the derived side needs checking as well.
    QTest::newRow("bottom-left past the parent's bottom is refused")
        << QRect(200, 100, 160, 120) << QPoint(202, 218) << QPoint(82, 218) << QRect(200, 100, 160, 120)
        << true;
    QTest::newRow("top-left past the parent's top is refused")
        << QRect(40, 30, 160, 120) << QPoint(42, 32) << QPoint(-8, 32) << QRect(40, 30, 160, 120) << true;
}

void TestControlSelectFrame::keepRatio()
{
    QFETCH(QRect, start);
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveTo);
    QFETCH(QRect, result);
    QFETCH(bool, refused);
    Fixture f(SelectFrame::CornerFrame, start);
    f.frame->SetFrameScale(QSize(4, 3), true);
    QSignalSpy moved(f.frame, &SelectFrame::SignalWindowMoved);
    Driver drive(f.frame);
    drive.Press(press);
    drive.Move(moveTo);
    QCOMPARE(f.frame->geometry(), result);
    // A refused step is silent, unlike a clamped one in drags(). The geometry alone could not tell
    // a refusal from a signal sent with the old rectangle.
    QCOMPARE(moved.count(), refused ? 0 : 1);
}

void TestControlSelectFrame::badRatioIsIgnored()
{
    Fixture f(SelectFrame::HandleFrame, QRect(100, 100, 200, 100));
    // The expectation has to be set before the call that warns. QtTest also fails the test if the
    // message never comes, so the text must match the one in SelectFrame.
    QTest::ignoreMessage(QtWarningMsg, "SelectFrame: ignoring keep-ratio with a non-positive ratio");
    f.frame->SetFrameScale(QSize(0, 3), true);
    Driver drive(f.frame);
    drive.Press(QPoint(298, 150));
    drive.Move(QPoint(250, 150)); // a free resize, no division by the zero side
    // The height stays 100; an active ratio would have changed it along with the width.
    QCOMPARE(f.frame->geometry(), QRect(100, 100, 152, 100));
}

void TestControlSelectFrame::resizeDisabled()
{
    Fixture f(SelectFrame::HandleFrame, QRect(100, 100, 200, 100));
    f.frame->SetResizeEnable(false);
    QSignalSpy moved(f.frame, &SelectFrame::SignalWindowMoved);
    // The starting shape is recorded rather than assumed, so the test checks just that hovering
    // over a corner leaves it alone.
    const Qt::CursorShape before = f.frame->cursor().shape();
    Driver drive(f.frame);
    drive.Hover(QPoint(102, 102));
    QCOMPARE(f.frame->cursor().shape(), before);
    // The press lands on the body, so this shows that switching resizing off stops moving too.
    drive.Press(QPoint(200, 150));
    drive.Move(QPoint(250, 190));
    QCOMPARE(f.frame->geometry(), QRect(100, 100, 200, 100));
    QCOMPARE(moved.count(), 0);
}

void TestControlSelectFrame::handles()
{
    Fixture handle(SelectFrame::HandleFrame, QRect(0, 0, 200, 100));
    // The eight points share one object name, which is why they are counted with findChildren and
    // not looked up one by one.
    QCOMPARE(handle.frame->findChildren<QLabel*>(QStringLiteral("label_point")).size(), 8);
    QVERIFY(!handle.frame->findChild<QPushButton*>());
    handle.frame->SetMoveHandleVisible(false); // no move handle: nothing happens

    Fixture corner(SelectFrame::CornerFrame, QRect(0, 0, 200, 150));
    QCOMPARE(corner.frame->findChildren<QLabel*>(QStringLiteral("label_point")).size(), 8);
    auto* move = corner.frame->findChild<QLabel*>(QStringLiteral("label_move"));
    QVERIFY(move);
    QCOMPARE(move->size(), QSize(48, 48));
    QCOMPARE(move->cursor().shape(), Qt::SizeAllCursor);
    QVERIFY(move->isVisible());
    corner.frame->SetMoveHandleVisible(false);
    QVERIFY(move->isHidden());

    Fixture closable(SelectFrame::ClosableFrame, QRect(0, 0, 200, 100));
    closable.frame->SetUserData(QStringLiteral("page 3"));
    QCOMPARE(closable.frame->GetUserData().toString(), QStringLiteral("page 3"));
    auto* close = closable.frame->findChild<QPushButton*>(QStringLiteral("button_close"));
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(16, 16));
    QCOMPARE(close->cursor().shape(), Qt::PointingHandCursor);
    // QRect's right is left + width - 1, so a 16 pixel button flush with the edge of a 200 pixel
    // frame spans x = 184 to 199.
    QCOMPARE(close->geometry().topRight(), QPoint(199, 0));
    QSignalSpy closed(closable.frame, &SelectFrame::SignalClickedClose);
    // The click goes to the button itself; the frame has to pass it on as its own signal, once per
    // click.
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
}

void TestControlSelectFrame::outline_data()
{
    // The enum travels as int and is cast back in outline(), so it needs no meta-type
    // registration.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("dashed");
    QTest::newRow("handle frame, 2 px inside") << int(SelectFrame::HandleFrame) << 2 << false;
    QTest::newRow("corner frame, 2 px pen") << int(SelectFrame::CornerFrame) << 1 << false;
    QTest::newRow("closable frame, dashed at the edge") << int(SelectFrame::ClosableFrame) << 0 << true;
}

void TestControlSelectFrame::outline()
{
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(bool, dashed);
    Fixture f(SelectFrame::FrameType(type), QRect(0, 0, 200, 150));
    f.frame->SetFrameColor(QColor(255, 0, 0));
    QImage image(f.frame->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Leaving out DrawWindowBackground keeps the white fill wherever the frame paints nothing, so
    // the pixel checks see the frame's own drawing.
    f.frame->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto isRed = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 200 && c.green() < 60;
    };
    int red = 0;
    // Rows 40 to 109 make 70 samples. A solid line must colour them all, while a dashed one must
    // show both red pixels and gaps.
    for (int y = 40; y < 110; ++y)
        red += isRed(column, y) ? 1 : 0;
    if (dashed)
        QVERIFY(red > 10 && red < 70);
    else
        QCOMPARE(red, 70);
    // Two columns further in there must be no red, which limits the thickness of the line.
    QVERIFY(!isRed(column + 2, 60));
    if (type == SelectFrame::ClosableFrame) // the body is dimmed
        QVERIFY(image.pixelColor(100, 75).green() < 180);
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it or the
// test does not link.
KVTEST_MAIN(TestControlSelectFrame)
#include "control_selectframe.moc"
