// Frameless main window: hit-test regions, margins while maximised, the main window's title bar
// and dragging from it.
#include "cframelesswindow.h"
#include "cwindowgrip.h"
#include "cwindowtitlebar.h"
#include "kvtest.h"
#include "qwkmainwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Tests a frameless window in two ways: by asking hitTest which region a point belongs to, and by
// sending mouse events to see that a press on an edge resizes, one on the caption moves, and
// hovering changes the cursor. Margin cases check that the extra frame of a maximised window is
// kept apart from the margins the caller set. The later cases use the main window with its own
// title bar for order, spacing, visibility and double clicks. Windows are exposed before screen
// positions are read, because the window system may place them elsewhere.
const QRect kGeometry(100, 100, 400, 300);

// Opens the protected registration of the caption widget and the margin bookkeeping.
class TestWindow : public CFramelessWindow
{
public:
    // The stretch pushes the button to the right end, which leaves (50, 15) on empty caption. The
    // bar is only placed as menu widget here, not registered as title bar, so each test decides
    // when to call setTitleBar.
    TestWindow()
    {
        bar = new QWidget(this);
        auto* layout = new QHBoxLayout(bar);
        button = new QPushButton(QStringLiteral("B"), bar);
        layout->addStretch();
        layout->addWidget(button);
        bar->setFixedHeight(30);
        setMenuWidget(bar);
        setCentralWidget(new QWidget(this));
        setGeometry(kGeometry);
    }
    using CFramelessWindow::addIgnoreWidget;
    using CFramelessWindow::applyMaximizedFrame;
    using CFramelessWindow::restoreNormalFrame;
    using CFramelessWindow::setTitleBar;

    QWidget* bar = nullptr;
    QPushButton* button = nullptr;
};

// hitTest takes physical pixels while Qt's global positions are logical. With a ratio of 1.5,
// (104, 250) becomes (156, 375).
QPoint Native(const QWidget* w, const QPoint& global)
{
    const qreal r = w->devicePixelRatioF();
    return QPoint(qRound(global.x() * r), qRound(global.y() * r));
}

} // namespace

class TestFrameless : public QObject
{
    Q_OBJECT

private slots:
    void resizeBands_data();
    void resizeBands();
    void bandWidthHasFloorOfOne();
    void captionAndChildren();
    void notResizeableKeepsCaption();
    void destroyedTitleBarLeavesOnlyBands();
    void marginsWhileMaximised();
    void partialGetContentsMargins();
    void pressOnBandResizes();
    void pressOnCaptionMoves();
    void hoverShowsResizeCursor();
    void mainWindowTitleBar();
    void titleBarOrder();
    void titleBarLeftArea();
    void titleBarChildVisibility();
    void titleBarDragAndDoubleClick();
};

void TestFrameless::resizeBands_data()
{
    QTest::addColumn<QPoint>("offset"); // from the window's top-left corner
    QTest::addColumn<bool>("fixedWidth");
    QTest::addColumn<bool>("fixedHeight");
    QTest::addColumn<int>("code");

    // The bands are 5 px wide at both sides: offsets 0 to 4 on the left and 395 to 399 on the
    // right of a 400 px window.
    QTest::newRow("4 px inside left") << QPoint(4, 150) << false << false << int(CWindowGrip::HitLeft);
    QTest::newRow("5 px inside left") << QPoint(5, 150) << false << false << int(CWindowGrip::HitNowhere);
    QTest::newRow("right edge") << QPoint(399, 150) << false << false << int(CWindowGrip::HitRight);
    QTest::newRow("5 px inside right") << QPoint(395, 150) << false << false << int(CWindowGrip::HitRight);
    QTest::newRow("6 px inside right") << QPoint(394, 150) << false << false << int(CWindowGrip::HitNowhere);
    QTest::newRow("top") << QPoint(200, 0) << false << false << int(CWindowGrip::HitTop);
    QTest::newRow("bottom") << QPoint(200, 299) << false << false << int(CWindowGrip::HitBottom);
    QTest::newRow("top left") << QPoint(2, 3) << false << false << int(CWindowGrip::HitTopLeft);
    QTest::newRow("top right") << QPoint(398, 1) << false << false << int(CWindowGrip::HitTopRight);
    QTest::newRow("bottom left") << QPoint(0, 297) << false << false << int(CWindowGrip::HitBottomLeft);
    QTest::newRow("bottom right") << QPoint(399, 299) << false << false << int(CWindowGrip::HitBottomRight);
    // The bands lie wholly inside the window; one pixel beyond the edge already counts as nowhere.
    QTest::newRow("outside") << QPoint(-1, 150) << false << false << int(CWindowGrip::HitNowhere);
    QTest::newRow("fixed width left") << QPoint(2, 150) << true << false << int(CWindowGrip::HitNowhere);
    // A fixed dimension removes its own edges, so a corner falls back to the edge that can still
    // move: the top for a fixed width, the left for a fixed height, none when both are fixed.
    QTest::newRow("fixed width corner") << QPoint(2, 2) << true << false << int(CWindowGrip::HitTop);
    QTest::newRow("fixed width bottom") << QPoint(200, 298) << true << false << int(CWindowGrip::HitBottom);
    QTest::newRow("fixed height corner") << QPoint(2, 298) << false << true << int(CWindowGrip::HitLeft);
    QTest::newRow("fixed both corner") << QPoint(399, 299) << true << true << int(CWindowGrip::HitNowhere);
}

void TestFrameless::resizeBands()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, fixedWidth);
    QFETCH(bool, fixedHeight);
    QFETCH(int, code);

    CFramelessWindow window;
    window.setGeometry(kGeometry);
    if (fixedWidth)
        window.setFixedWidth(kGeometry.width());
    if (fixedHeight)
        window.setFixedHeight(kGeometry.height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The offset is added to the geometry read after exposure, not to the one asked for, in case
    // the window was placed elsewhere.
    QCOMPARE(window.hitTest(Native(&window, window.geometry().topLeft() + offset)), code);
}

void TestFrameless::bandWidthHasFloorOfOne()
{
    CFramelessWindow window;
    window.setGeometry(kGeometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint origin = window.geometry().topLeft();
    // Zero and negative widths both act as 1: offset 0 still hits the edge and offset 1 does not.
    for (int width : {0, -3}) {
        window.setResizeableAreaWidth(width);
        QCOMPARE(window.hitTest(Native(&window, origin + QPoint(0, 150))), int(CWindowGrip::HitLeft));
        QCOMPARE(window.hitTest(Native(&window, origin + QPoint(1, 150))), int(CWindowGrip::HitNowhere));
    }
    window.setResizeableAreaWidth(12);
    // With a width of 12 the last offset in the band is 11.
    QCOMPARE(window.hitTest(Native(&window, origin + QPoint(11, 150))), int(CWindowGrip::HitLeft));
}

void TestFrameless::captionAndChildren()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint empty = Native(&window, window.bar->mapToGlobal(QPoint(50, 15)));
    const QPoint onButton = Native(&window, window.button->mapToGlobal(window.button->rect().center()));
    const QPoint body = Native(&window, window.geometry().center());

    QCOMPARE(window.hitTest(empty), int(CWindowGrip::HitNowhere)); // no title bar yet
    window.setTitleBar(window.bar);
    QCOMPARE(window.hitTest(empty), int(CWindowGrip::HitCaption));
    // A child of the title bar keeps its own clicks, so it does not count as caption until it is
    // registered as ignored.
    QCOMPARE(window.hitTest(onButton), int(CWindowGrip::HitNowhere));
    QCOMPARE(window.hitTest(body), int(CWindowGrip::HitNowhere));
    // Registering a widget twice or passing null must do no harm; afterwards the hit test looks
    // through the button to the caption.
    window.addIgnoreWidget(window.button);
    window.addIgnoreWidget(window.button);
    window.addIgnoreWidget(nullptr);
    QCOMPARE(window.hitTest(onButton), int(CWindowGrip::HitCaption));
}

void TestFrameless::notResizeableKeepsCaption()
{
    TestWindow window;
    window.setTitleBar(window.bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt hides a widget when its window flags change, so the window has to be shown again as part
    // of this call.
    window.setResizeable(false);
    QVERIFY(!window.isResizeable());
    QVERIFY(window.isVisible()); // the flag change must not hide the window
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Offset y = 40 is below the 30 px bar, so the point is either on the left band or on nothing,
    // never on the caption.
    const QPoint corner = Native(&window, window.geometry().topLeft() + QPoint(1, 40));
    QCOMPARE(window.hitTest(corner), int(CWindowGrip::HitNowhere));
    const QPoint caption = Native(&window, window.bar->mapToGlobal(QPoint(50, 15)));
    QCOMPARE(window.hitTest(caption), int(CWindowGrip::HitCaption));
    window.setResizeable(true);
    // The point computed earlier is used again, so this also requires that the window did not move
    // when its flags changed.
    QCOMPARE(window.hitTest(corner), int(CWindowGrip::HitLeft));
}

void TestFrameless::destroyedTitleBarLeavesOnlyBands()
{
    TestWindow window;
    window.setTitleBar(window.bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both points are computed now because the bar cannot be mapped once it is deleted.
    const QPoint caption = Native(&window, window.bar->mapToGlobal(QPoint(50, 15)));
    const QPoint topLeft = Native(&window, window.geometry().topLeft());
    window.setMenuWidget(nullptr);
    // The bar is deleted at once, after leaving the main window's layout, so the next hit test
    // runs with the registered title bar already gone.
    delete window.bar;
    QCOMPARE(window.hitTest(caption), int(CWindowGrip::HitNowhere));
    QCOMPARE(window.hitTest(topLeft), int(CWindowGrip::HitTopLeft));
}

void TestFrameless::marginsWhileMaximised()
{
    TestWindow window;
    window.setContentsMargins(4, 4, 4, 4);
    window.applyMaximizedFrame(QMargins(8, 7, 8, 7));
    // The QWidget call bypasses the window's own version and reads the margins really in force: 4
    // + 8 = 12 and 4 + 7 = 11. The window's version reports just the 4 px that were set.
    QCOMPARE(window.QWidget::contentsMargins(), QMargins(12, 11, 12, 11));
    QCOMPARE(window.contentsMargins(), QMargins(4, 4, 4, 4));
    // The contents rectangle leaves out the frame in the same way: (12, 11) - (8, 7) = (4, 4).
    QCOMPARE(window.contentsRect().topLeft(), window.QWidget::contentsRect().topLeft() - QPoint(8, 7));

    window.setContentsMargins(QMargins(2, 3, 4, 5));
    // Margins set while maximised are stored as given and applied with the frame on top: 2 + 8, 3
    // + 7, 4 + 8 and 5 + 7.
    QCOMPARE(window.QWidget::contentsMargins(), QMargins(10, 10, 12, 12));
    QCOMPARE(window.contentsMargins(), QMargins(2, 3, 4, 5));

    window.restoreNormalFrame();
    // Leaving the maximised state removes the frame but keeps the margins set meanwhile, rather
    // than going back to the earlier 4 px.
    QCOMPARE(window.QWidget::contentsMargins(), QMargins(2, 3, 4, 5));
    QCOMPARE(window.contentsMargins(), QMargins(2, 3, 4, 5));
}

void TestFrameless::partialGetContentsMargins()
{
    TestWindow window;
    window.setContentsMargins(4, 4, 4, 4);
    window.applyMaximizedFrame(QMargins(8, 8, 8, 8));
    int left = -1;
    int bottom = -1;
    window.getContentsMargins(&left, nullptr, nullptr, &bottom);
    // Unlike contentsMargins(), the pointer form reports the margins in force, 4 + 8 = 12. Null
    // may be passed for sides that are not wanted.
    QCOMPARE(left, 12);
    QCOMPARE(bottom, 12);
}

void TestFrameless::pressOnBandResizes()
{
    // Without a window manager that takes the gesture, the window follows the mouse itself.
    CFramelessWindow window;
    // The label fills the window, so the press on the band lands over a child widget and must
    // still resize.
    window.setCentralWidget(new QLabel(QStringLiteral("body"), &window));
    window.setGeometry(kGeometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();
    QWindow* handle = window.windowHandle();
    // The events go to the window handle, as from the window system, and not straight to a widget.
    // The press is 2 px inside the right edge and the pointer ends 38 px beyond it, a change of
    // 40.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(before.width() - 2, 150));
    QTest::mouseMove(handle, QPoint(before.width() + 38, 150));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(before.width() + 38, 150));
    QTRY_COMPARE_WITH_TIMEOUT(window.geometry().width(), before.width() + 40, 1000);
    // Dragging the right edge must leave the left one where it was.
    QCOMPARE(window.geometry().left(), before.left());
}

void TestFrameless::pressOnCaptionMoves()
{
    TestWindow window;
    window.setTitleBar(window.bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    QWindow* handle = window.windowHandle();
    // (60, 15) is on the empty part of the bar. The pointer then goes to (70, 40), so the window
    // should move by (10, 25).
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(60, 15));
    QTest::mouseMove(handle, QPoint(70, 40));
    // The window has moved under the pointer: the same screen point is now at the press position.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(60, 15));
    QTRY_COMPARE_WITH_TIMEOUT(window.pos(), start + QPoint(10, 25), 1000);
    QCOMPARE(window.size(), kGeometry.size());

    // The title bar's button keeps its press: the window stays where it is.
    QSignalSpy clicked(window.button, &QPushButton::clicked);
    QTest::mouseClick(window.button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(window.pos(), start + QPoint(10, 25));
}

void TestFrameless::hoverShowsResizeCursor()
{
    TestWindow window;
    // The I-beam gives the widget under the pointer a cursor of its own, so the last check can
    // tell a restored cursor from a plain reset to the arrow.
    window.centralWidget()->setCursor(Qt::IBeamCursor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    QTest::mouseMove(handle, QPoint(2, 150));
    QCOMPARE(handle->cursor().shape(), Qt::SizeHorCursor);
    // Two pixels inside both the right and the bottom edge is the corner, which needs the diagonal
    // cursor.
    QTest::mouseMove(handle, QPoint(398, 298));
    QCOMPARE(handle->cursor().shape(), Qt::SizeFDiagCursor);
    // Back inside, the widget under the pointer has its own cursor again.
    QTest::mouseMove(handle, QPoint(200, 150));
    QCOMPARE(handle->cursor().shape(), Qt::IBeamCursor);
}

void TestFrameless::mainWindowTitleBar()
{
    QWKMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* bar = window.titleBar();
    QVERIFY(bar);
    // The title bar takes the place of the main window's menu, so setting another menu widget
    // would replace it.
    QCOMPARE(window.menuWidget(), bar);
    QCOMPARE(bar->objectName(), QStringLiteral("title_bar"));
    QCOMPARE(bar->height(), 40);
    QVERIFY(bar->isVisible());
    QVERIFY(qobject_cast<CWindowTitleBar*>(bar));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    for (const char* name : {"min_button", "max_button", "close_button"}) {
        auto* button = bar->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(28, 28));
        // Without a focus policy the buttons do not take the keyboard focus from the content when
        // clicked.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("max_button"))->isCheckable());
}

void TestFrameless::titleBarOrder()
{
    QWKMainWindow window;
    window.resize(800, 500);
    auto* bar = static_cast<CWindowTitleBar*>(window.titleBar());
    auto* logo = new QLabel(QStringLiteral("logo"));
    auto* a = new QPushButton(QStringLiteral("a"));
    auto* b = new QPushButton(QStringLiteral("b"));
    bar->AddWidgetToLeft(logo, 0);
    bar->AddToolButton(a);
    // Inserting at 0 puts b before a although it is added later. The expected order from the left
    // is logo, b, a, separator, then the three window buttons.
    bar->InsertToolButton(0, b);
    bar->AddSeparator();
    // Null widgets are ignored by both calls and must leave no gap or entry behind.
    bar->AddToolButton(nullptr);
    bar->InsertToolButton(0, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Positions can be compared directly only because these widgets share the bar as parent.
    auto x = [bar](const char* name) { return bar->findChild<QWidget*>(QLatin1String(name))->x(); };
    auto* separator = bar->findChild<QLabel*>(QStringLiteral("label_separator"));
    QVERIFY(separator);
    QCOMPARE(separator->size(), QSize(1, 20));
    QCOMPARE(logo->x(), 10);
    QVERIFY(logo->geometry().right() < b->x());
    QVERIFY(b->x() < a->x());
    QVERIFY(a->x() < separator->x());
    QVERIFY(separator->x() < x("min_button"));
    QVERIFY(x("min_button") < x("max_button"));
    QVERIFY(x("max_button") < x("close_button"));
    // 28 is the width of a button: the close button ends 10 px before the right edge, and the same
    // 10 px separate the buttons.
    QCOMPARE(bar->width() - (x("close_button") + 28), 10);
    QCOMPARE(x("max_button") - (x("min_button") + 28), 10);
    // The left area takes all free width.
    auto* left = bar->findChild<QHBoxLayout*>(QStringLiteral("left_layout"));
    QVERIFY(left->geometry().width() > 400);
}

void TestFrameless::titleBarLeftArea()
{
    QWKMainWindow window;
    auto* bar = static_cast<CWindowTitleBar*>(window.titleBar());
    auto* one = new QLabel(QStringLiteral("one"));
    auto* two = new QLabel(QStringLiteral("two"));
    bar->AddWidgetToLeft(one, 0);
    // Both widgets are added with 0, yet the second must end up to the right of the first, so this
    // argument does not work as an insert position.
    bar->AddWidgetToLeft(two, 0);
    bar->AddWidgetToLeft(nullptr, 0);
    // Despite its name this call sets the spacing between the widgets on the left; the area's own
    // margins stay zero.
    bar->SetLeftLayoutMargin(8);
    window.resize(800, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* left = bar->findChild<QHBoxLayout*>(QStringLiteral("left_layout"));
    QCOMPARE(left->spacing(), 8);
    QCOMPARE(left->contentsMargins(), QMargins());
    // QRect::right() is the last pixel inside, one less than left + width, hence the extra 1. A
    // label at 10 with width 30 ends at 39, and the next at 48 gives 48 - 39 - 1 = 8.
    QCOMPARE(two->x() - one->geometry().right() - 1, 8);
}

void TestFrameless::titleBarChildVisibility()
{
    QWKMainWindow window;
    auto* bar = static_cast<CWindowTitleBar*>(window.titleBar());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->SetChildVisible(QStringLiteral("max_button"), false);
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("max_button"))->isHidden());
    // A name that matches no child must be ignored.
    bar->SetChildVisible(QStringLiteral("no_such_child"), false);
    // Entering full screen through the bar hides neither the bar nor its close button, so the user
    // can still close the window.
    bar->EnterFullScreen(true);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("close_button"))->isVisible());
}

void TestFrameless::titleBarDragAndDoubleClick()
{
    QWKMainWindow window;
    auto* bar = static_cast<CWindowTitleBar*>(window.titleBar());
    auto* tool = new QPushButton(QStringLiteral("tool"));
    bar->AddToolButton(tool);
    window.setGeometry(kGeometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint start = window.pos();
    // The press is on the empty left part of the bar; the move of (30, 20) in the bar's
    // coordinates must become the window's own shift.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(60, 20));
    QTest::mouseMove(bar, QPoint(90, 40));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(90, 40));
    QTRY_COMPARE_WITH_TIMEOUT(window.pos(), start + QPoint(30, 20), 1000);

    // A press on a tool button is the button's own: the window stays.
    const QPoint moved = window.pos();
    QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(window.pos(), moved);

    // A double click toggles between maximised and normal. The state may change only after some
    // events, so both checks wait for it.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(60, 20));
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), 1000);
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(60, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMaximized(), 1000);

    window.showFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(window.isFullScreen(), 1000);
    // In full screen a double click on the bar has no effect; without that exception the toggle
    // would take the window out of full screen.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(60, 20));
    QVERIFY(window.isFullScreen());
    QVERIFY(!window.isMaximized());
}

KVTEST_MAIN(TestFrameless)
#include "control_frameless.moc"
