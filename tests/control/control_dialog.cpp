// Dialog frame and dialog title bar: content frame, title bar, activation looks, the mask over
// the window behind a modal dialog, maximise state and dragging.
#include "celidedlabel.h"
#include "cwindowcompositing.h"
#include "kvtest.h"
#include "qwkdialog.h"
#include "qwkdialogbar.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Exercises the frameless dialog and its title bar from construction to closing. The dialog puts
// its parts in a content widget that carries the shadow, or is its own content widget when built
// with true; titleBar hands out a bar that LayOut then places on top. A change of activation
// reaches the shadow colour and the active property of content, bar and title, while the mask is a
// label laid over another widget until SlotHideMask removes it. Checks that depend on the window
// system poll for their result, since it may answer late.
class TestDialog : public QWKDialog
{
public:
    using QWKDialog::QWKDialog;
    // receivers is protected in QObject, so only a subclass can call it; it counts the connections
    // to the signal, which shows whether titleBar connects twice.
    int ActiveReceivers() { return receivers(SIGNAL(SignalWindowActive(bool))); }
};

QList<QLabel*> Masks(QWidget* widget)
{
    QList<QLabel*> masks;
    for (QLabel* label : widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The prefix matches both names in use, label_mask and label_mask_no.
        if (label->objectName().startsWith(QLatin1String("label_mask")))
            masks << label;
    }
    return masks;
}

// A dialog laid out as the system's dialogs are: title bar first, body below.
void LayOut(QWKDialog& dialog)
{
    // contentWidget is the inner widget here, not the dialog, so this does not clash with the
    // layout the dialog already has.
    auto* layout = new QVBoxLayout(dialog.contentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dialog.titleBar());
    layout->addWidget(new QLabel(QStringLiteral("Body"), &dialog));
}

} // namespace

class TestDialogFrame : public QObject
{
    Q_OBJECT

private slots:
    void frameAndAgentContent();
    void frameFollowsCompositing_data();
    void frameFollowsCompositing();
    void agentModeResizesFromEdges();
    void titleBarIsMadeOnce();
    void titleBarParts();
    void activationSwitchesLooks();
    void hiddenDialogIgnoresActivation();
    void maskFollowsModalDialog();
    void maskReusedAndRenamed();
    void maskedWidgetDestroyedFirst();
    void maxButtonFollowsWindowState();
    void dragAndClose();
    void setTitleToolTip();
};

void TestDialogFrame::frameFollowsCompositing_data()
{
    QTest::addColumn<bool>("composited");
    QTest::newRow("compositor") << true;
    QTest::newRow("no compositor") << false;
}

// Without a compositing manager the translucent shadow margin shows black: the content then fills
// the window and nothing of the window is left translucent.
void TestDialogFrame::frameFollowsCompositing()
{
    QFETCH(bool, composited);
    // The check is shared by the whole process, so it is replaced just for the constructor, which
    // is where the dialog decides on its frame, and cleared before a failing check could leave the
    // test early.
    CWindowCompositing::SetCheck([composited] { return composited; });
    QWKDialog dialog;
    CWindowCompositing::SetCheck({});
    LayOut(dialog);
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* content = dialog.contentWidget();
    QCOMPARE(dialog.testAttribute(Qt::WA_TranslucentBackground), composited);
    QCOMPARE(content->graphicsEffect() != nullptr, composited);
    QCOMPARE(content->property("composited").toBool(), composited);
    const int margin = composited ? 12 : 0;
    // With a margin of 12 the 300 x 200 dialog leaves a content of 276 x 176 at (12, 12); with 0
    // the content is the full rectangle.
    QCOMPARE(content->geometry(), dialog.rect().marginsRemoved(QMargins(margin, margin, margin, margin)));

    // Opaque everywhere without a compositor, the corner included; with one, the corner is the
    // translucent margin.
    const QImage grab = dialog.grab().toImage();
    // One comparison covers both rows: alpha 255 in the corner must be true exactly when there is
    // no compositor.
    QCOMPARE(qAlpha(grab.pixel(0, 0)) == 255, !composited);
    if (!composited) {
        for (const QPoint& point : {QPoint(0, 0), QPoint(grab.width() - 1, grab.height() - 1),
                                    QPoint(grab.width() / 2, 0), QPoint(0, grab.height() / 2)})
            QVERIFY2(QColor(grab.pixel(point)) != QColor(Qt::black), qPrintable(QString::number(point.x())));
    }
}

void TestDialogFrame::frameAndAgentContent()
{
    QWKDialog dialog;
    QWidget* content = dialog.contentWidget();
    QVERIFY(content != &dialog);
    QCOMPARE(content->objectName(), QStringLiteral("widget_content"));
    QCOMPARE(content->property("active").toBool(), true);
    QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(content->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 24.0);
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(12, 12, 12, 12));

    QWKDialog agent(true);
    QCOMPARE(agent.contentWidget(), &agent);
    QVERIFY(!agent.findChild<QWidget*>(QStringLiteral("widget_content")));
    QVERIFY(!agent.graphicsEffect());
}

void TestDialogFrame::agentModeResizesFromEdges()
{
    QWKDialog dialog(true);
    dialog.setGeometry(100, 100, 300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QWindow* handle = dialog.windowHandle();
    // The press is 2 pixels above the lower edge of a window 200 high; moving 30 down must add 30
    // to the height, giving 230, and leave the width alone.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(150, 198));
    QTest::mouseMove(handle, QPoint(150, 228));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(150, 228));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.height(), 230, 1000);
    QCOMPARE(dialog.width(), 300);
}

void TestDialogFrame::titleBarIsMadeOnce()
{
    TestDialog dialog;
    const int before = dialog.ActiveReceivers();
    QWKDialogBar* bar = dialog.titleBar();
    QCOMPARE(dialog.titleBar(), bar);
    QCOMPARE(dialog.findChildren<QWKDialogBar*>().size(), 1);
    // Two calls to titleBar may add one connection in all; a bar wired up on each call would give
    // before + 2.
    QCOMPARE(dialog.ActiveReceivers(), before + 1);
    QCOMPARE(bar->objectName(), QStringLiteral("title_bar"));
    QCOMPARE(bar->minimumHeight(), 32);
    QCOMPARE(bar->maximumHeight(), 32);
    // titleBar does not place the bar itself: either its parent has no layout or the bar is not in
    // it, so the caller has to add it.
    QVERIFY(!bar->parentWidget()->layout() || bar->parentWidget()->layout()->indexOf(bar) < 0);
}

void TestDialogFrame::titleBarParts()
{
    QWKDialog dialog;
    QWKDialogBar* bar = dialog.titleBar();
    auto* title = bar->findChild<CElidedLabel*>(QStringLiteral("bar_title"));
    QVERIFY(title);
    QCOMPARE(title->property("active").toBool(), true);
    QCOMPARE(bar->property("active").toBool(), true);
    auto* maxButton = qobject_cast<QPushButton*>(bar->GetButton(QStringLiteral("max_button")));
    auto* closeButton = qobject_cast<QPushButton*>(bar->GetButton(QStringLiteral("close_button")));
    QVERIFY(maxButton && closeButton);
    // isHidden is used since isVisible is false for each child of a dialog that has not been
    // shown, whatever its own setting.
    QVERIFY(maxButton->isHidden());
    QVERIFY(maxButton->isCheckable());
    QCOMPARE(closeButton->size(), QSize(28, 28));
    QCOMPARE(closeButton->focusPolicy(), Qt::NoFocus);
    QVERIFY(!bar->GetButton(QStringLiteral("bar_title")));
}

void TestDialogFrame::activationSwitchesLooks()
{
    QWidget other;
    other.resize(200, 200);
    TestDialog dialog;
    dialog.setShadowActiveColor(QColor(1, 2, 3));
    dialog.setShadowDeactiveColor(QColor(4, 5, 6));
    LayOut(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* shadow = static_cast<QGraphicsDropShadowEffect*>(dialog.contentWidget()->graphicsEffect());
    QWidget* bar = dialog.titleBar();
    QWidget* title = bar->findChild<CElidedLabel*>(QStringLiteral("bar_title"));
    QTRY_COMPARE_WITH_TIMEOUT(shadow->color(), QColor(1, 2, 3), 1000);

    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_COMPARE_WITH_TIMEOUT(shadow->color(), QColor(4, 5, 6), 1000);
    for (QWidget* w : {dialog.contentWidget(), bar, title})
        QCOMPARE(w->property("active").toBool(), false);

    // A new colour takes effect only at the next activation change.
    dialog.setShadowActiveColor(QColor(7, 8, 9));
    QCOMPARE(shadow->color(), QColor(4, 5, 6));
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE_WITH_TIMEOUT(shadow->color(), QColor(7, 8, 9), 1000);
    for (QWidget* w : {dialog.contentWidget(), bar, title})
        QCOMPARE(w->property("active").toBool(), true);
}

void TestDialogFrame::hiddenDialogIgnoresActivation()
{
    QWKDialog dialog;
    QSignalSpy spy(&dialog, &QWKDialog::SignalWindowActive);
    QEvent change(QEvent::ActivationChange);
    // The event is delivered by hand to a dialog that was never shown; it must neither emit the
    // signal nor touch the active property.
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(dialog.contentWidget()->property("active").toBool(), true);
}

void TestDialogFrame::maskFollowsModalDialog()
{
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Made on the heap because WA_DeleteOnClose has the dialog deleted once it closes.
    auto* dialog = new QWKDialog(&window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    LayOut(*dialog);
    // finished is emitted within reject, so the mask is gone as soon as reject returns.
    connect(dialog, &QDialog::finished, dialog, &QWKDialog::SlotHideMask);
    dialog->ShowMask(&window, false);
    // open returns at once with the dialog modal, while exec would block the test here.
    dialog->open();
    QVERIFY(dialog->isModal());

    QCOMPARE(Masks(&window).size(), 1);
    QLabel* mask = Masks(&window).first();
    QCOMPARE(mask->objectName(), QStringLiteral("label_mask_no"));
    QCOMPARE(mask->geometry(), QRect(QPoint(0, 0), window.size()));
    QVERIFY(mask->isVisible());

    QPointer<QWKDialog> guard(dialog);
    dialog->reject();
    QVERIFY(Masks(&window).isEmpty());
    // Deletion on close goes through deleteLater, so the guard turns null only after events have
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 1000);
}

void TestDialogFrame::maskReusedAndRenamed()
{
    QWidget window;
    window.resize(300, 200);
    QWKDialog dialog;
    dialog.ShowMask(&window, false);
    window.resize(350, 250);
    dialog.ShowMask(&window, false);
    QCOMPARE(Masks(&window).size(), 1);
    QCOMPARE(Masks(&window).first()->size(), QSize(350, 250));

    // A second call with another rounding keeps the first label as it is.
    dialog.ShowMask(&window, true);
    QCOMPARE(Masks(&window).first()->objectName(), QStringLiteral("label_mask_no"));

    dialog.SlotHideMask();
    QVERIFY(Masks(&window).isEmpty());
    // The old label was removed, so this call makes a new one and names it after the rounding now
    // asked for.
    dialog.ShowMask(&window, true);
    QCOMPARE(Masks(&window).size(), 1);
    QCOMPARE(Masks(&window).first()->objectName(), QStringLiteral("label_mask"));
    dialog.SlotHideMask();
    dialog.SlotHideMask();
}

void TestDialogFrame::maskedWidgetDestroyedFirst()
{
    auto* dialog = new QWKDialog;
    auto* window = new QWidget;
    dialog->ShowMask(window, true);
    // The mask is a child of the window and dies with it, leaving the dialog to notice that its
    // mask is gone.
    delete window;
    dialog->SlotHideMask();
    delete dialog; // would delete the mask a second time if the reference were not guarded
}

void TestDialogFrame::maxButtonFollowsWindowState()
{
    QWKDialog dialog;
    LayOut(dialog);
    QWidget* maxButton = dialog.titleBar()->GetButton(QStringLiteral("max_button"));
    maxButton->show();
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(maxButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isMaximized(), 1000);
    QVERIFY(static_cast<QPushButton*>(maxButton)->isChecked());
    dialog.showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isMaximized(), 1000);
    // The restore came from showNormal, not from a click, so the unchecked state shows that the
    // button follows the window.
    QVERIFY(!static_cast<QPushButton*>(maxButton)->isChecked());
}

void TestDialogFrame::dragAndClose()
{
    QWKDialog dialog;
    LayOut(dialog);
    dialog.titleBar()->SetTitle(QStringLiteral("Title"));
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QWidget* title = dialog.titleBar()->findChild<CElidedLabel*>(QStringLiteral("bar_title"));
    // The window manager may place the dialog elsewhere than asked, so the drag is measured from
    // the actual position.
    const QPoint start = dialog.pos();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(5, 5));
    // From (5, 5) to (25, 45) the pointer moves by (20, 40), and the dialog has to follow by the
    // same amount.
    QTest::mouseMove(title, QPoint(25, 45));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(25, 45));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), start + QPoint(20, 40), 1000);

    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.titleBar()->GetButton(QStringLiteral("close_button")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // One finished signal shows that the close button ends the dialog as a dialog, not just by
    // hiding its window.
    QCOMPARE(finished.count(), 1);
}

void TestDialogFrame::setTitleToolTip()
{
    QWKDialog dialog;
    QWKDialogBar* bar = dialog.titleBar();
    auto* title = bar->findChild<CElidedLabel*>(QStringLiteral("bar_title"));
    bar->SetTitle(QStringLiteral("First"), true);
    QCOMPARE(title->text(), QStringLiteral("First"));
    QCOMPARE(title->toolTip(), QStringLiteral("First"));
    // False leaves the tool tip as it was: it is neither updated nor cleared, so First stays.
    bar->SetTitle(QStringLiteral("Second"), false);
    QCOMPARE(title->text(), QStringLiteral("Second"));
    QCOMPARE(title->toolTip(), QStringLiteral("First"));
}

KVTEST_MAIN(TestDialogFrame)
#include "control_dialog.moc"
