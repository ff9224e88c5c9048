// Shadow and popup bases: the lazily made shadow, the hover countdown, close-only-hides, and the
// shadow button plate.
#include "kvtest.h"

#include "bubblewidget.h"
#include "cpopupbox.h"
#include "cpopupwidget.h"
#include "cshadowbutton.h"
#include "cshadowwidget.h"
#include "cskinmgr.h"
#include "cwindowcompositing.h"

#include <QEnterEvent>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPixmapCache>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace {

void SendEnter(QWidget* widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &enter);
}

void SendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// The hover countdown the popup makes on first use; null before.
QTimer* CloseTimer(CPopupWidget& popup)
{
    return popup.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestControlPopup : public QObject
{
    Q_OBJECT

private slots:
    void shadowWidget_effectIsMadeOnFirstColourOnly();
    void shadowWidget_looksLikeADropShadowAfterEveryChange();
    void shadowWidget_skinRuleColoursShadow();
    void shadowWidget_unchangedPaintsAlike_data();
    void shadowWidget_unchangedPaintsAlike();
    void shadowWidget_keepsItsPictureUntilItChanges_data();
    void shadowWidget_keepsItsPictureUntilItChanges();
    void popup_frameAndFlags();
    void popup_hoverCloseTiming_data();
    void popup_hoverCloseTiming();
    void popup_secondStartTimerKeepsDeadline();
    void popup_clickModeIgnoresTimer();
    void popup_deactivationHidesAndStopsTimer_data();
    void popup_deactivationHidesAndStopsTimer();
    void popup_closeHidesNeverDeletes();
    void popup_clickOutsideCloses();
    void popupBox_frame();
    void shadowButton_plateFollowsButton();
    void shadowButton_animateClickEmitsOnce();
    void shadowButton_madeWhenFirstReached_data();
    void shadowButton_madeWhenFirstReached();
    void skins_data();
    void skins();
};

namespace {

// A white rounded plate at (40, 30) on a grey host, painted through the given shadow. A flat grey
// host shows every pixel of the shadow.
struct ShadowScene
{
    explicit ShadowScene(QWidget* plate) : plate(plate)
    {
        host.setObjectName(QStringLiteral("shadow_host"));
        host.setStyleSheet(
            QStringLiteral("QWidget#shadow_host { background-color: #808080; }"
                           "QWidget#shadow_plate { background-color: #FFFFFF; border-radius: 8px; }"));
        host.setAttribute(Qt::WA_StyledBackground);
        host.resize(240, 140);
        plate->setParent(&host);
        plate->setObjectName(QStringLiteral("shadow_plate"));
        plate->setAttribute(Qt::WA_StyledBackground);
        plate->setGeometry(40, 30, 140, 50);
    }
    QImage Shot() { return host.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    QWidget host;
    QWidget* plate;
};

int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = a.size() == b.size() ? 0 : 255;
    for (int y = 0; largest < 255 && y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

void TestControlPopup::shadowWidget_effectIsMadeOnFirstColourOnly()
{
    CShadowWidget widget;
    QVERIFY(widget.testAttribute(Qt::WA_StyledBackground));
    QVERIFY(!widget.graphicsEffect());
    QVERIFY(!widget.getShadowColor().isValid());

    QVERIFY(widget.setProperty("shadowColor", QColor(100, 100, 100, 100)));
    QGraphicsEffect* effect = widget.graphicsEffect();
    QVERIFY(effect);
    widget.setShadowColor(QColor(10, 10, 10, 100));
    QCOMPARE(widget.graphicsEffect(), effect);
    QCOMPARE(widget.getShadowColor(), QColor(10, 10, 10, 100));
}

void TestControlPopup::shadowWidget_looksLikeADropShadowAfterEveryChange()
{
    // The shadow is blurred once and kept; it must still match a drop shadow (blur 24, no offset)
    // of the same colour and size after each change of either.
    auto* shadowed = new CShadowWidget;
    ShadowScene ours(shadowed);
    auto* reference = new QWidget;
    ShadowScene theirs(reference);
    auto* dropShadow = new QGraphicsDropShadowEffect(reference);
    dropShadow->setOffset(0, 0);
    dropShadow->setBlurRadius(24);
    reference->setGraphicsEffect(dropShadow);

    const QImage plain = ours.Shot();
    struct Step
    {
        const char* what;
        QColor colour;
        QSize size;
    };
    const Step steps[] = {{"first paint", QColor(0, 0, 0, 40), QSize(140, 50)},
                          {"painted again", QColor(0, 0, 0, 40), QSize(140, 50)},
                          {"new colour", QColor(200, 0, 0, 160), QSize(140, 50)},
                          {"new size", QColor(200, 0, 0, 160), QSize(100, 70)},
                          // A page bar: the long straight stretch between the rounded ends.
                          {"wide bar", QColor(0, 0, 0, 40), QSize(600, 40)},
                          {"wide bar, odd width", QColor(200, 0, 0, 160), QSize(601, 40)},
                          {"wide and tall", QColor(0, 0, 0, 40), QSize(900, 300)}};
    for (const Step& step : steps) {
        shadowed->setShadowColor(step.colour);
        dropShadow->setColor(step.colour);
        // Room for the shadow all round.
        ours.host.resize(step.size.expandedTo(QSize(140, 50)) + QSize(100, 90));
        theirs.host.resize(ours.host.size());
        shadowed->resize(step.size);
        reference->resize(step.size);
        const QImage shot = ours.Shot();
        QVERIFY2(LargestDifference(shot, theirs.Shot()) <= 2, step.what);
        // And there is a shadow to see: the pixel just left of the plate's middle is darkened.
        const QPoint beside(39, 30 + step.size.height() / 2);
        QVERIFY2(shot.pixel(beside) != plain.pixel(beside), step.what);
    }
}

void TestControlPopup::shadowWidget_unchangedPaintsAlike_data()
{
    QTest::addColumn<int>("between");
    QTest::newRow("painted again") << 0;
    QTest::newRow("asked to repaint") << 1;
    QTest::newRow("picture cache emptied") << 2;
}

// A shadowed widget that has not changed looks the same at every paint, to the pixel: a toolbar
// over the page view is repainted with the view, and any difference shows as a flicker.
void TestControlPopup::shadowWidget_unchangedPaintsAlike()
{
    QFETCH(int, between);
    auto* shadowed = new CShadowWidget;
    ShadowScene scene(shadowed);
    // A colour whose translucent edge pixels round differently when drawn by other ways, on an
    // opaque picture as an X11 window's.
    scene.host.setStyleSheet(
        QStringLiteral("QWidget#shadow_host { background-color: #E9E9EA; }"
                       "QWidget#shadow_plate { background-color: #5B8DD9; border-radius: 8px; }"));
    shadowed->setShadowColor(QColor(0, 0, 0, 40));
    const auto shot = [&scene] {
        QImage image(scene.host.size(), QImage::Format_RGB32);
        scene.host.render(&image);
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage first = shot();
    if (between == 1)
        shadowed->update();
    else if (between == 2)
        QPixmapCache::clear();
    QCOMPARE(LargestDifference(shot(), first), 0);
}

void TestControlPopup::shadowWidget_keepsItsPictureUntilItChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("window beneath repainted") << "none" << false;
    QTest::newRow("text inside changed") << "text" << true;
    QTest::newRow("resized") << "resize" << true;
    QTest::newRow("moved") << "move" << true;
    QTest::newRow("hidden, changed and shown") << "hidden text" << true;
}

// A shadowed toolbar on screen is drawn again with every repaint of what lies beneath it; it is
// rendered afresh only when it or something in it changed, and the screen then shows the change.
void TestControlPopup::shadowWidget_keepsItsPictureUntilItChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, redrawn);
    auto* shadowed = new CShadowWidget;
    ShadowScene scene(shadowed);
    auto* label = new QLabel(QStringLiteral("A"), shadowed);
    label->setGeometry(10, 10, 60, 30);
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    label->installEventFilter(&counter);
    shadowed->setShadowColor(QColor(0, 0, 0, 40));
    scene.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.host));
    const auto screen = [&scene] {
        return scene.host.screen()
            ->grabWindow(scene.host.winId())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    scene.host.repaint();
    QVERIFY(counter.paints > 0);
    const QImage before = screen();

    if (change == QLatin1String("text")) {
        label->setText(QStringLiteral("B"));
    } else if (change == QLatin1String("resize")) {
        shadowed->resize(170, 60);
    } else if (change == QLatin1String("move")) {
        shadowed->move(30, 40);
    } else if (change == QLatin1String("hidden text")) {
        shadowed->hide();
        scene.host.repaint();
        label->setText(QStringLiteral("B"));
        shadowed->show();
    }
    counter.paints = 0;
    scene.host.repaint();
    QCOMPARE(counter.paints > 0, redrawn);
    const QImage now = screen();
    QCOMPARE(LargestDifference(now, before) != 0, redrawn);
    // The screen shows the toolbar as it is: as a picture of it rendered afresh does.
    QPixmapCache::clear();
    QCOMPARE(LargestDifference(now, scene.Shot()), 0);
}

void TestControlPopup::shadowWidget_skinRuleColoursShadow()
{
    QWidget host;
    host.setStyleSheet(QStringLiteral("CShadowWidget { qproperty-shadowColor: rgba(10,10,10,100); }"));
    auto* widget = new CShadowWidget(&host);
    host.show();
    widget->ensurePolished();
    QCOMPARE(widget->getShadowColor(), QColor(10, 10, 10, 100));
    QVERIFY(widget->graphicsEffect());
}

void TestControlPopup::popup_frameAndFlags()
{
    CPopupWidget popup;
    QWidget* content = popup.contentWidget();
    QVERIFY(qobject_cast<CShadowWidget*>(content));
    QCOMPARE(content->objectName(), QStringLiteral("widget_content"));
    QCOMPARE(popup.layout()->contentsMargins(), QMargins(12, 12, 12, 12));
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(popup.windowType(), Qt::Popup);
    QVERIFY(popup.windowFlags().testFlag(Qt::NoDropShadowWindowHint));

    QVERIFY(!popup.testAttribute(Qt::WA_ShowWithoutActivating));

    // A stay-open popup is a window that can be activated (its edits take the keyboard) but does not
    // take the activation when it appears.
    popup.setPopup(false);
    QCOMPARE(popup.windowType(), Qt::Tool);
    QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup.testAttribute(Qt::WA_ShowWithoutActivating));
    popup.setPopup(true);
    QCOMPARE(popup.windowType(), Qt::Popup);
    QVERIFY(!popup.testAttribute(Qt::WA_ShowWithoutActivating));

    // Without a desktop that blends translucent windows the ring would show black: the popup is
    // opaque and its frame fills it.
    CWindowCompositing::SetCheck([] { return false; });
    CPopupWidget plain;
    CWindowCompositing::SetCheck(nullptr);
    QVERIFY(!plain.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(plain.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
}

void TestControlPopup::popup_hoverCloseTiming_data()
{
    QTest::addColumn<bool>("reenters");
    QTest::newRow("re-entered before the countdown ends") << true;
    QTest::newRow("stays out") << false;
}

// The countdown is driven by hand: the test sees the timer the popup started and fires it itself.
void TestControlPopup::popup_hoverCloseTiming()
{
    QFETCH(bool, reenters);
    CPopupWidget popup;
    popup.setPopup(false);
    popup.resize(120, 80);
    popup.show();
    QSignalSpy closed(&popup, &CPopupWidget::SignalPopupClose);

    SendLeave(&popup);
    QTimer* countdown = CloseTimer(popup);
    QVERIFY(countdown);
    QVERIFY(countdown->isActive());
    QVERIFY(countdown->isSingleShot());
    QCOMPARE(countdown->interval(), 200);
    if (reenters) {
        SendEnter(&popup);
        QVERIFY(!countdown->isActive());
        QVERIFY(popup.isVisible());
        QCOMPARE(closed.count(), 0);
        return;
    }
    countdown->stop();
    QMetaObject::invokeMethod(countdown, "timeout", Qt::DirectConnection);
    QVERIFY(popup.isHidden());
    QCOMPARE(closed.count(), 1);
}

void TestControlPopup::popup_secondStartTimerKeepsDeadline()
{
    CPopupWidget popup;
    popup.setPopup(false);
    popup.show();
    QSignalSpy closed(&popup, &CPopupWidget::SignalPopupClose);
    popup.StartTimer(100);
    QTimer* countdown = CloseTimer(popup);
    QVERIFY(countdown);
    QCOMPARE(countdown->interval(), 100);
    popup.StartTimer(5000); // neither restarts nor lengthens the running countdown
    QVERIFY(countdown->isActive());
    QCOMPARE(countdown->interval(), 100);
    QCOMPARE(CloseTimer(popup), countdown);

    countdown->stop();
    QMetaObject::invokeMethod(countdown, "timeout", Qt::DirectConnection);
    QCOMPARE(closed.count(), 1);
    QVERIFY(popup.isHidden());
}

void TestControlPopup::popup_clickModeIgnoresTimer()
{
    CPopupWidget popup;
    popup.show();
    QSignalSpy closed(&popup, &CPopupWidget::SignalPopupClose);
    SendLeave(&popup);
    popup.StartTimer(10);
    // No countdown runs: nothing can close the popup but a click outside.
    QTimer* countdown = CloseTimer(popup);
    QVERIFY(!countdown || !countdown->isActive());
    QVERIFY(popup.isVisible());
    QCOMPARE(closed.count(), 0);
}

void TestControlPopup::popup_deactivationHidesAndStopsTimer_data()
{
    QTest::addColumn<bool>("clickMode");
    QTest::newRow("click popup") << true;
    QTest::newRow("hover popup") << false;
}

void TestControlPopup::popup_deactivationHidesAndStopsTimer()
{
    QFETCH(bool, clickMode);
    CPopupWidget popup;
    popup.setPopup(clickMode);
    popup.show();
    QSignalSpy closed(&popup, &CPopupWidget::SignalPopupClose);
    popup.StartTimer(100);
    QTimer* countdown = CloseTimer(popup);
    QCOMPARE(countdown && countdown->isActive(), !clickMode);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&popup, &deactivate);
    QVERIFY(popup.isHidden());
    QCOMPARE(closed.count(), 1);
    // The countdown was stopped first, so it adds no second close notice.
    QVERIFY(!countdown || !countdown->isActive());
}

void TestControlPopup::popup_closeHidesNeverDeletes()
{
    auto* popup = new CPopupWidget;
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<CPopupWidget> guard(popup);
    popup->show();
    QSignalSpy closed(popup, &CPopupWidget::SignalPopupClose);
    QVERIFY(!popup->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QVERIFY(popup->isHidden());
    QVERIFY(popup->contentWidget());
    QCOMPARE(closed.count(), 1);

    // A close request on the hidden popup (a late timer, say) still tells the owner.
    popup->close();
    QCOMPARE(closed.count(), 2);

    popup->show();
    QVERIFY(popup->isVisible());
    delete popup;
}

void TestControlPopup::popup_clickOutsideCloses()
{
    CPopupWidget popup;
    popup.setGeometry(100, 100, 120, 80);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QSignalSpy closed(&popup, &CPopupWidget::SignalPopupClose);
    QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-40, -40));
    QTRY_VERIFY_WITH_TIMEOUT(popup.isHidden(), 1000);
    QCOMPARE(closed.count(), 1);
}

void TestControlPopup::popupBox_frame()
{
    CPopupBox box;
    QCOMPARE(box.windowType(), Qt::Popup);
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(box.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(qobject_cast<CShadowWidget*>(box.contentWidget()));
    QCOMPARE(box.contentWidget()->objectName(), QStringLiteral("widget_content"));
    QCOMPARE(box.layout()->contentsMargins(), QMargins(12, 12, 12, 12));
}

void TestControlPopup::shadowButton_plateFollowsButton()
{
    CShadowButton plate;
    plate.SetButtonObjectName(QStringLiteral("button_page"));
    plate.SetButtonMinimumWidth(64);
    plate.SetButtonFixedHeight(40);
    plate.SetButtonText(QStringLiteral("3 / 100"));
    plate.show();
    auto* button = plate.findChild<QPushButton*>(QStringLiteral("button_page"));
    QVERIFY(button);
    QCOMPARE(button->height(), 40);
    QVERIFY(button->width() >= 64);
    QCOMPARE(plate.size(), button->size());

    const int before = plate.width();
    plate.SetButtonText(QStringLiteral("3000 / 100000 pages of a long document"));
    QTRY_VERIFY(plate.width() > before);
    QCOMPARE(plate.size(), button->size());
}

void TestControlPopup::shadowButton_animateClickEmitsOnce()
{
    CShadowButton plate;
    plate.show();
    auto* button = plate.findChild<QPushButton*>();
    QSignalSpy clicked(&plate, &CShadowButton::SignalButtonClicked);
    plate.ButtonAnimateClick(100);
    QVERIFY(button->isDown());
    QCOMPARE(clicked.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 1000);
    QVERIFY(!button->isDown());
    QCOMPARE(clicked.count(), 1);
}

void TestControlPopup::shadowButton_madeWhenFirstReached_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("shown") << "show";
    QTest::newRow("clicked by the program") << "click";
    QTest::newRow("asked for") << "ask";
}

// The button is made when the plate first shows or something reaches it, never before, with
// everything set on it until then, and with the place in the Tab order it had when made with the plate.
void TestControlPopup::shadowButton_madeWhenFirstReached()
{
    QFETCH(QString, how);
    QWidget window;
    auto* before = new QPushButton(&window);
    auto* plate = new CShadowButton(&window);
    auto* after = new QPushButton(&window);
    plate->hide();
    plate->SetButtonObjectName(QStringLiteral("button_page"));
    plate->SetButtonMinimumWidth(64);
    plate->SetButtonFixedHeight(40);
    plate->SetButtonText(QStringLiteral("first"));
    plate->SetButtonText(QStringLiteral("3 / 100"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!plate->IsButtonMade());
    QVERIFY(!plate->findChild<QPushButton*>());

    QSignalSpy clicked(plate, &CShadowButton::SignalButtonClicked);
    if (how == QLatin1String("show"))
        plate->show();
    else if (how == QLatin1String("click"))
        plate->ButtonAnimateClick(10);
    else
        plate->Button();
    QVERIFY(plate->IsButtonMade());
    auto* button = plate->findChild<QPushButton*>(QStringLiteral("button_page"));
    QVERIFY(button);
    QCOMPARE(plate->Button(), button);
    QCOMPARE(button->text(), QStringLiteral("3 / 100"));
    QCOMPARE(button->minimumWidth(), 64);
    QCOMPARE(button->minimumHeight(), 40);
    QCOMPARE(button->maximumHeight(), 40);
    // Tab goes from the button before the plate to the plate's button, then to the one after.
    const auto nextTaking = [](QWidget* widget) {
        do
            widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus);
        return widget;
    };
    QCOMPARE(nextTaking(before), static_cast<QWidget*>(button));
    QCOMPARE(nextTaking(button), static_cast<QWidget*>(after));
    if (how == QLatin1String("click"))
        QTRY_COMPARE(clicked.count(), 1);
    plate->show();
    QTRY_COMPARE(plate->size(), button->size());
    QCOMPARE(button->height(), 40);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(clicked.count(), how == QLatin1String("click") ? 2 : 1);
}

void TestControlPopup::skins_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("shadow");
    QTest::addColumn<QColor>("bubble");
    QTest::addColumn<QColor>("bubbleShadow");
    QTest::newRow("light") << "light" << QColor(100, 100, 100, 100) << QColor("#F5F6F7")
                           << QColor(100, 100, 100, 100);
    QTest::newRow("dark") << "dark" << QColor(10, 10, 10, 100) << QColor("#57575A")
                          << QColor(40, 40, 40, 100);
}

void TestControlPopup::skins()
{
    QFETCH(QString, skin);
    QFETCH(QColor, shadow);
    QFETCH(QColor, bubble);
    QFETCH(QColor, bubbleShadow);
    const QString sheet = CSkinMgr::BuildStyleSheet(skin, QString());
    QVERIFY(sheet.contains(QLatin1String("CPopupWidget QWidget#widget_content")));

    QWidget host;
    host.setStyleSheet(sheet);
    auto* plate = new CShadowWidget(&host);
    auto* popup = new CPopupWidget(&host);
    auto* tip = new BubbleWidget(true, &host);
    host.show();
    plate->ensurePolished();
    popup->contentWidget()->ensurePolished();
    tip->ensurePolished();
    QCOMPARE(plate->getShadowColor(), shadow);
    QCOMPARE(qobject_cast<CShadowWidget*>(popup->contentWidget())->getShadowColor(), shadow);
    QCOMPARE(tip->getBubbleColor(), bubble);
    QCOMPARE(tip->getShadowColor(), bubbleShadow);

    // Every picture the popup module names is in the resources.
    QFile module(QStringLiteral(":/res/skin/%1/qss/control_popup.qss").arg(skin));
    QVERIFY(module.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(module.readAll());
    const QRegularExpression url(QStringLiteral("url\\(:/([^)]+)\\)"));
    int pictures = 0;
    for (auto it = url.globalMatch(text); it.hasNext(); ++pictures) {
        const QString path = QStringLiteral(":/res/skin/%1/resoures/%2").arg(skin, it.next().captured(1));
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    QVERIFY(pictures > 0);
}

KVTEST_MAIN(TestControlPopup)
#include "control_popup.moc"
