// Frames and window classes: the frameless widget window's hit test, the window bar, the styled
// title bars, the fixed and styled windows, and the container dialogs' masks.
#include "kvtest.h"

#include "cdialognotitle.h"
#include "cdialogtitlebar.h"
#include "cfixedwindow.h"
#include "cstyledialog.h"
#include "cstyletitlebar.h"
#include "cstylewindow.h"
#include "cwindowgrip.h"
#include "muwinwindow.h"
#include "oxdialog.h"
#include "qwkwindowbar.h"
#include "transparentwidget.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Builds its content in the constructor, so a test has a complete window as soon as it is
// declared.
class FixedWindow : public CFixedWindow
{
public:
    explicit FixedWindow(bool useEffect)
    {
        // The choice comes before InitCentralWidget because the central container depends on it:
        // the tests expect another object name and no shadow when it is false.
        SetUseEffect(useEffect);
        InitCentralWidget();
    }
    CStyleTitleBar* TitleBar() { return GetTitleBar(); }
};

// Overrides nothing, so it shows what a styled window has by default, which is no title bar.
class BareStyleWindow : public CStyleWindow
{
public:
    BareStyleWindow() { InitCentralWidget(); }
    QWidget* TitleBar() { return GetTitleBar(); }
};

class TitledStyleWindow : public CStyleWindow
{
public:
    // Called here and not in the base constructor because a virtual call reaches the NewTitleBar
    // below only once construction has come to this class.
    TitledStyleWindow() { InitCentralWidget(); }

protected:
    QWidget* NewTitleBar(QWidget* parent) override { return new CStyleTitleBar(parent); }
};

// Searches all levels below the bar and gives null when there is no button of that name, so a
// click on a misspelt name has no target.
QPushButton* Button(QWidget* bar, const char* name)
{
    return bar->findChild<QPushButton*>(QLatin1String(name));
}

// The widget must already have a layout; the pointer is used unchecked.
QMargins LayoutMargins(QWidget* widget)
{
    return widget->layout()->contentsMargins();
}

} // namespace

class TestControlWindow : public QObject
{
    Q_OBJECT

private slots:
    void muWinHitTest_data();
    void muWinHitTest();
    void muWinChildIsClientAndMaximisedHasNoBands();
    void muWinRemembersIconAndTitle();
    void muWinPressesMoveAndResize();
    void windowBarParts();
    void windowBarMaximiseButton();
    void styleTitleBarDragsWindow();
    void dialogTitleBar();
    void fixedWindowMaximise();
    void fixedWindowWithoutEffect();
    void styleWindow();
    void styleDialog();
    void oxDialogMask();
    void noTitleDialogMaskAndBackground_data();
    void noTitleDialogMaskAndBackground();
    void maskDiesWithMaskedWidget();
    void transparentWidget();
};

void TestControlWindow::muWinHitTest_data()
{
    QTest::addColumn<QPoint>("point");
    // Held as a plain int, so the enum need not be declared to the meta-type system; the test
    // casts the result in the same way.
    QTest::addColumn<int>("code");
    QTest::newRow("3 px from the left") << QPoint(3, 100) << int(CWindowGrip::HitLeft);
    // The left band covers x = 0 to 3, four pixels; 4 is the first one outside it.
    QTest::newRow("4 px from the left: caption") << QPoint(4, 100) << int(CWindowGrip::HitCaption);
    QTest::newRow("origin") << QPoint(0, 0) << int(CWindowGrip::HitTopLeft);
    // The last pixel of a window of 800 by 600 is (799, 599).
    QTest::newRow("far corner") << QPoint(799, 599) << int(CWindowGrip::HitBottomRight);
    QTest::newRow("top-right") << QPoint(799, 0) << int(CWindowGrip::HitTopRight);
    QTest::newRow("bottom-left") << QPoint(0, 599) << int(CWindowGrip::HitBottomLeft);
    QTest::newRow("top") << QPoint(400, 3) << int(CWindowGrip::HitTop);
    // The bottom band is four rows high as well: 600 - 4 = 596 is its first row, just as 796 is
    // the first column of the right band.
    QTest::newRow("bottom") << QPoint(400, 596) << int(CWindowGrip::HitBottom);
    QTest::newRow("right") << QPoint(796, 300) << int(CWindowGrip::HitRight);
    QTest::newRow("middle") << QPoint(400, 300) << int(CWindowGrip::HitCaption);
}

void TestControlWindow::muWinHitTest()
{
    QFETCH(QPoint, point);
    QFETCH(int, code);
    MuWinWindow window;
    // The points in the rows are worked out for this size, so a different default size is reported
    // here, before the codes are compared.
    QCOMPARE(window.size(), QSize(800, 600));
    QCOMPARE(int(window.HitTest(point)), code);
}

void TestControlWindow::muWinChildIsClientAndMaximisedHasNoBands()
{
    MuWinWindow window;
    QVERIFY(window.isWindow());
    // Masks out the bits for the window type, so that only the hints are compared and any hint
    // beside the frameless one fails.
    QCOMPARE(window.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
    QCOMPARE(window.minimumSize(), QSize(800, 600));
    auto* child = new QPushButton(&window);
    // Covers x = 100 to 179 and y = 100 to 129, so the point (120, 110) lies on the button while
    // bare window area counts as caption.
    child->setGeometry(100, 100, 80, 30);
    QCOMPARE(int(window.HitTest(QPoint(120, 110))), int(CWindowGrip::HitClient));

    QVERIFY(!window.isMaximized());
    window.showMaximized();
    QVERIFY(window.isMaximized());
    // The two corners and a point in the left band would resize a normal window; a maximised one
    // has nothing to resize, so they count as caption.
    for (const QPoint& p : {QPoint(0, 0), QPoint(2, 300), QPoint(window.width() - 1, window.height() - 1)})
        QCOMPARE(int(window.HitTest(p)), int(CWindowGrip::HitCaption));
    QCOMPARE(int(window.HitTest(QPoint(120, 110))), int(CWindowGrip::HitClient));
    window.showNormal();
    QVERIFY(!window.isMaximized());
}

void TestControlWindow::muWinRemembersIconAndTitle()
{
    MuWinWindow window;
    QCOMPARE(window.iconFileName(), QString());
    // No such file exists, so no icon can be loaded, yet the name has to be kept as it was given.
    window.setWindowIcon(QStringLiteral("/no/such/icon.png"));
    QCOMPARE(window.iconFileName(), QStringLiteral("/no/such/icon.png"));
    window.setWindowTitle(QStringLiteral("Preview"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Preview"));
}

void TestControlWindow::muWinPressesMoveAndResize()
{
    MuWinWindow window;
    window.setGeometry(50, 50, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The mouse events go to the native window's object, not to the widget, so they take the way
    // real ones take through Qt.
    QWindow* handle = window.windowHandle();

    // The caption moves the window (here without a window manager, by following the mouse).
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QTest::mouseMove(handle, QPoint(430, 320));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(430, 320));
    // Asks only for a move to the right and down, not for an exact distance, and polls because the
    // window may follow a little later.
    QTRY_VERIFY_WITH_TIMEOUT(window.x() > 50 && window.y() > 50, 1000);
    QCOMPARE(window.size(), QSize(800, 600));

    // The right band resizes it to the right; the window stays where it is.
    const QPoint moved = window.pos();
    // x = 798 lies in the right band, 796 to 799; the pointer then goes 50 pixels to the right.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(798, 300));
    QTest::mouseMove(handle, QPoint(848, 300));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(848, 300));
    QTRY_VERIFY_WITH_TIMEOUT(window.width() > 800, 1000);
    QCOMPARE(window.height(), 600);
    QCOMPARE(window.pos(), moved);
}

void TestControlWindow::windowBarParts()
{
    QWidget window;
    auto* bar = new QWKWindowBar(&window);
    // A subclass of QWidget paints its style sheet background only with this attribute.
    QVERIFY(bar->testAttribute(Qt::WA_StyledBackground));
    for (const char* name : {"min_button", "max_button", "close_button"}) {
        QPushButton* button = Button(bar, name);
        QVERIFY2(button, name);
        QCOMPARE(button->size(), QSize(24, 24));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(Button(bar, "max_button")->property("MaxState"), QVariant(false));
    QCOMPARE(LayoutMargins(bar), QMargins(0, 0, 10, 0));

    auto* first = new QLabel(QStringLiteral("a"));
    auto* second = new QLabel(QStringLiteral("b"));
    bar->AddWidgetToLeft(first);
    bar->AddWidgetToLeft(second);
    // Null is ignored, which the count of 3 shows: one spacer and the two labels.
    bar->AddWidgetToLeft(nullptr);
    auto* left = bar->findChild<QHBoxLayout*>(QStringLiteral("left_layout"));
    QCOMPARE(left->count(), 3);
    // The spacer stays in front, so added widgets start at index 1 and follow in the order of the
    // calls.
    QVERIFY(left->itemAt(0)->spacerItem());
    QCOMPARE(left->itemAt(1)->widget(), first);
    QCOMPARE(left->itemAt(2)->widget(), second);
    QCOMPARE(left->stretch(1), 1);
    QCOMPARE(left->stretch(2), 1);

    auto* tool = new QPushButton;
    bar->AddToolButton(tool);
    bar->AddSeparator();
    auto* right = bar->findChild<QHBoxLayout*>(QStringLiteral("right_layout"));
    // Index 1 here as well: the tool button comes after one item that is already in the right
    // layout.
    QCOMPARE(right->itemAt(1)->widget(), tool);
    auto* separator = bar->findChild<QLabel*>(QStringLiteral("label_separator"));
    QVERIFY(separator);
    QCOMPARE(separator->size(), QSize(1, 20));

    window.show();
    bar->SetChildVisible(QStringLiteral("min_button"), false);
    QVERIFY(Button(bar, "min_button")->isHidden());
    // A name that matches no child must simply have no effect.
    bar->SetChildVisible(QStringLiteral("no_such_child"), false);
}

void TestControlWindow::windowBarMaximiseButton()
{
    QWidget window;
    auto* bar = new QWKWindowBar(&window);
    window.resize(400, 300);
    window.show();
    const QRect before = window.geometry();
    // A full double click on the empty part of this bar must neither move nor maximise the window;
    // only the button does that.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QCOMPARE(window.geometry(), before);
    QVERIFY(!window.isMaximized());

    QTest::mouseClick(Button(bar, "max_button"), Qt::LeftButton);
    QVERIFY(window.isMaximized());
    // The same button restores the window, so it has to go by the window's present state.
    QTest::mouseClick(Button(bar, "max_button"), Qt::LeftButton);
    QVERIFY(!window.isMaximized());
    QCOMPARE(Button(bar, "max_button")->property("MaxState"), QVariant(false));
    QTest::mouseClick(Button(bar, "close_button"), Qt::LeftButton);
    // Closing only hides the window, which lives on the stack and is destroyed with the function.
    QVERIFY(window.isHidden());
}

void TestControlWindow::styleTitleBarDragsWindow()
{
    QWidget window;
    // Without a frame, pos() and the geometry's corner are the same point, so the drag can be
    // checked exactly.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* bar = new CStyleTitleBar(&window);
    bar->setGeometry(0, 0, 400, 32);
    bar->SetTitle(QStringLiteral("Report.pdf"), true);
    auto* title = bar->findChild<QLabel*>(QStringLiteral("label_title_"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Report.pdf"));
    QCOMPARE(title->toolTip(), QStringLiteral("Report.pdf"));
    QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("label_logo"))->size(), QSize(24, 24));
    window.setGeometry(100, 100, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint start = bar->mapToGlobal(QPoint(200, 10));
    // Built by hand so that the global positions are exact, whatever the real pointer does. The
    // bar is dragged by the difference between them.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(200, 10), start, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // The press is left unaccepted even though the bar uses it to start the drag.
    QVERIFY(!press.isAccepted());
    // In a move event no button has changed, hence NoButton, while the left one is still listed as
    // held down.
    QMouseEvent move(QEvent::MouseMove, QPoint(230, 30), start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(230, 30), start + QPoint(30, 20), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    // The pointer went 30 right and 20 down, so (100, 100) becomes (130, 120).
    QTRY_COMPARE(window.pos(), QPoint(130, 120));

    QTest::mouseClick(Button(bar, "max_button"), Qt::LeftButton);
    QVERIFY(window.isMaximized());
    // The click maximises the window but does not touch the property. In fixedWindowMaximise the
    // property does change, so there the window has to set it on the bar.
    QCOMPARE(Button(bar, "max_button")->property("MaxState"), QVariant(false));
}

void TestControlWindow::dialogTitleBar()
{
    QWidget window;
    auto* bar = new CDialogTitleBar(&window);
    // isVisible() is true only inside a shown window, while isHidden() asks just whether the
    // widget itself was hidden; the close button check needs the window shown.
    window.show();
    QCOMPARE(bar->height(), 32);
    QVERIFY(bar->findChild<QLabel*>(QStringLiteral("label_logo"))->isHidden());
    QVERIFY(Button(bar, "min_button")->isHidden());
    QVERIFY(Button(bar, "max_button")->isHidden());
    QVERIFY(Button(bar, "close_button")->isVisible());
    bar->SetCloseButtonVisible(false);
    QVERIFY(Button(bar, "close_button")->isHidden());
}

void TestControlWindow::fixedWindowMaximise()
{
    FixedWindow window(true);
    window.resize(500, 400);
    window.show();
    QWidget* container = window.centralWidget();
    QCOMPARE(container->objectName(), QStringLiteral("widget_container_no"));
    QCOMPARE(window.TitleBar()->objectName(), QStringLiteral("title_bar"));
    QVERIFY(container->findChild<QWidget*>(QStringLiteral("main_widget")));
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    // The margin leaves room around the content for the shadow to be painted in; the window is
    // translucent there.
    QCOMPARE(LayoutMargins(container), QMargins(12, 12, 12, 12));
    QCOMPARE(container->property("MaxState"), QVariant(false));
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(container->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->blurRadius(), 24.0);
    QCOMPARE(effect->color(), QColor(0, 0, 0, 100));

    window.showMaximized();
    // A maximised window fills the screen, so the margin and the shadow go, and the property lets
    // the style sheet tell the two states apart.
    QCOMPARE(LayoutMargins(container), QMargins(0, 0, 0, 0));
    QVERIFY(!container->graphicsEffect());
    QCOMPARE(container->property("MaxState"), QVariant(true));
    QCOMPARE(Button(window.TitleBar(), "max_button")->property("MaxState"), QVariant(true));

    window.showNormal();
    QCOMPARE(LayoutMargins(container), QMargins(12, 12, 12, 12));
    QCOMPARE(container->property("MaxState"), QVariant(false));
    QCOMPARE(Button(window.TitleBar(), "max_button")->property("MaxState"), QVariant(false));
    QVERIFY(!container->graphicsEffect()); // the shadow returns a moment later
    QTRY_VERIFY_WITH_TIMEOUT(container->graphicsEffect(), 500);

    // Maximising again before the shadow came back leaves no stray shadow behind.
    window.showMaximized();
    window.showNormal();
    window.showMaximized();
    // Gives a shadow that was still due from showNormal() time to come back, which it must not do
    // on a window maximised again.
    QTest::qWait(30);
    QVERIFY(!container->graphicsEffect());
}

void TestControlWindow::fixedWindowWithoutEffect()
{
    FixedWindow window(false);
    window.show();
    QWidget* container = window.centralWidget();
    QCOMPARE(container->objectName(), QStringLiteral("widget_container_shadow"));
    QVERIFY(!container->graphicsEffect());
    window.showMaximized();
    window.showNormal();
    // Waits as long as the test with the shadow does, so that a late shadow would be caught here
    // too.
    QTest::qWait(30);
    QVERIFY(!container->graphicsEffect());
    QVERIFY(window.findChildren<QGraphicsDropShadowEffect*>().isEmpty());
}

void TestControlWindow::styleWindow()
{
    BareStyleWindow bare;
    QVERIFY(!bare.TitleBar());
    QWidget* container = bare.centralWidget();
    QCOMPARE(LayoutMargins(container), QMargins(0, 0, 0, 0));
    // Only the main widget is in the layout; with the title bar of the titled window below there
    // are two items.
    QCOMPARE(container->layout()->count(), 1);
    QVERIFY(container->findChild<QWidget*>(QStringLiteral("main_widget")));
    QVERIFY(bare.windowFlags().testFlag(Qt::FramelessWindowHint));

    TitledStyleWindow titled;
    QCOMPARE(titled.centralWidget()->layout()->count(), 2);
    QVERIFY(titled.findChild<CStyleTitleBar*>(QStringLiteral("title_bar")));
}

void TestControlWindow::styleDialog()
{
    CStyleDialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The content does not exist until this call, so the children can be looked up only
    // afterwards.
    dialog.InitCentralWidget();
    auto* bar = dialog.findChild<CStyleTitleBar*>(QStringLiteral("titleBar"));
    QVERIFY(bar);
    QCOMPARE(bar->styleSheet(), QStringLiteral("background: rgb(47,70,146);"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("testLabel"));
    QVERIFY(label);
    QCOMPARE(label->styleSheet(), QStringLiteral("background: rgb(240, 240, 240);"));
}

void TestControlWindow::oxDialogMask()
{
    QWidget masked;
    masked.resize(300, 200);
    QWidget other;
    // Made on the heap because deleting it before the masked widget is the last step of the test.
    auto* dialog = new OxDialog;
    QWidget* container = dialog->GetContainerWidget();
    QCOMPARE(container->objectName(), QStringLiteral("widget_container"));
    QCOMPARE(dialog->layout()->contentsMargins(), QMargins(12, 12, 12, 12));
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(container->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->color(), QColor(10, 10, 10, 100));
    QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));

    // The mask becomes a child of the masked widget, not of the dialog, and covers it completely.
    dialog->ShowMask(&masked);
    auto* mask = masked.findChild<QLabel*>(QStringLiteral("label_mask_no"));
    QVERIFY(mask);
    QCOMPARE(mask->geometry(), QRect(0, 0, 300, 200));
    QVERIFY(!mask->isHidden());
    masked.resize(500, 400);
    // The second call keeps the same label and fits it to the new size; the old pointer is still
    // the one that is checked.
    dialog->ShowMask(&masked);
    QCOMPARE(mask->size(), QSize(500, 400));
    dialog->ShowMask(&other); // never re-parented
    QVERIFY(!other.findChild<QLabel*>());
    QCOMPARE(mask->parentWidget(), &masked);

    // Turns null when the label is destroyed, so the check after SlotHideMask requires it to be
    // deleted at once and not merely hidden.
    QPointer<QLabel> guard(mask);
    dialog->SlotHideMask();
    QVERIFY(!guard);
    dialog->ShowMask(&masked);
    guard = masked.findChild<QLabel*>(QStringLiteral("label_mask_no"));
    QVERIFY(guard);
    // The mask's parent is still alive here, so the dialog's destructor has to delete the mask
    // itself.
    delete dialog;
    QVERIFY(!guard);
}

void TestControlWindow::noTitleDialogMaskAndBackground_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QString>("background");
    // The flag given to the constructor decides the name of the background widget, which is how a
    // style sheet can tell the two kinds apart.
    QTest::newRow("shadowed") << true << "widget_shadow";
    QTest::newRow("plain") << false << "widget_bk";
}

void TestControlWindow::noTitleDialogMaskAndBackground()
{
    QFETCH(bool, shadow);
    QFETCH(QString, background);
    QWidget masked;
    masked.resize(300, 200);
    auto* dialog = new CDialogNoTitle(shadow);
    QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog->testAttribute(Qt::WA_StyledBackground));
    auto* back = dialog->findChild<QWidget*>(background);
    QVERIFY(back);
    QCOMPARE(back->parentWidget(), dialog);
    dialog->resize(320, 240);
    dialog->show();
    // The background is a plain child that has to follow the dialog's size, when it grows and when
    // it shrinks; the size is polled as it may arrive late.
    QTRY_COMPARE(back->size(), QSize(320, 240));
    dialog->resize(200, 150);
    QTRY_COMPARE(back->size(), QSize(200, 150));

    dialog->ShowMask(&masked);
    auto* mask = masked.findChild<QLabel*>(QStringLiteral("label_mask_no"));
    QVERIFY(mask);
    QCOMPARE(mask->size(), QSize(300, 200));
    masked.resize(500, 400);
    dialog->ShowMask(&masked);
    // Unlike OxDialog, a second ShowMask does not fit the existing mask to the widget's new size.
    QCOMPARE(mask->size(), QSize(300, 200)); // left exactly as it was
    QPointer<QLabel> guard(mask);
    delete dialog;
    QVERIFY(!guard);
}

void TestControlWindow::maskDiesWithMaskedWidget()
{
    OxDialog dialog;
    CDialogNoTitle noTitle(true);
    // On the heap, so that it can be deleted while both dialogs still exist.
    auto* masked = new QWidget;
    dialog.ShowMask(masked);
    noTitle.ShowMask(masked);
    // Takes both masks along as its children, so each dialog has to notice that its mask is gone
    // and not keep a dangling pointer.
    delete masked;
    dialog.SlotHideMask(); // nothing left to delete, and no crash
    noTitle.SlotHideMask();
    QWidget again;
    // After the loss a new mask has to be made, on another widget this time; a dialog that still
    // believed in its old mask would make none.
    noTitle.ShowMask(&again);
    QVERIFY(again.findChild<QLabel*>(QStringLiteral("label_mask_no")));
}

void TestControlWindow::transparentWidget()
{
    QWidget parent;
    TransparentWidget overlay(&parent);
    // The class needs meta-object data of its own: without it the name would be that of a base
    // class and the cast from QObject below could not tell the type.
    QCOMPARE(overlay.metaObject()->className(), "TransparentWidget");
    QVERIFY(qobject_cast<TransparentWidget*>(static_cast<QObject*>(&overlay)));
    // Given a parent, the overlay has to stay a child inside it and not open as a window of its
    // own.
    QVERIFY(!overlay.isWindow());
}

KVTEST_MAIN(TestControlWindow)
#include "control_window.moc"
