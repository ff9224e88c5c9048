// Error tip: fitting the message to the maximum width, the fade-in and the automatic hiding.
#include "cerrorwidget.h"
#include "kvtest.h"
#include "qwkdialog.h"

#include <QAbstractAnimation>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTimer>

namespace {

// Drives an error tip inside a host widget and reads the outcome from its parts: the message
// label, the timer that hides it, the fade and the opacity effect. The label is found by object
// name, the timer and the fade by type. Cases set the width limit and the text first, then call
// ShowAnimation and check. With false the tip shows at once and no countdown runs; with true a
// fade and a five second countdown start. The last case samples a pixel of the rendered dialog
// instead.
QLabel* Message(CErrorWidget& tip)
{
    return tip.findChild<QLabel*>(QStringLiteral("label_message"));
}

QTimer* HideTimer(CErrorWidget& tip)
{
    return tip.findChild<QTimer*>();
}

} // namespace

class TestErrorWidget : public QObject
{
    Q_OBJECT

private slots:
    void builtHiddenInVisibleHost();
    void fitsToMaximumWidth_data();
    void fitsToMaximumWidth();
    void fixedWidthIsNotRefitted();
    void animatedShowHidesLater();
    void plainShowCancelsHide();
    void timeoutHides();
    void paintedInsideShadowedFrame();
};

void TestErrorWidget::builtHiddenInVisibleHost()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Qt keeps a child hidden when it is created under a parent that is already visible, so the
    // tip must be shown explicitly. The host is shown first because a child counts as visible only
    // if its ancestors are.
    auto* tip = new CErrorWidget(&host);
    QVERIFY(!tip->isVisible());
    QVERIFY(!tip->isWindow());
    QVERIFY(tip->testAttribute(Qt::WA_StyledBackground));
    tip->SetErrText(QStringLiteral("Wrong password"));
    tip->ShowAnimation(false);
    QVERIFY(tip->isVisible());
    // isHidden() looks at the icon's own state, so it holds whatever the tip around it does.
    QVERIFY(tip->findChild<QLabel*>(QStringLiteral("label_icon"))->isHidden());
    QCOMPARE(tip->size(), tip->sizeHint()); // fixed size constraint: settled at once
}

void TestErrorWidget::fitsToMaximumWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");

    QTest::newRow("one line") << QStringLiteral("The file cannot be opened.") << false;
    QTest::newRow("two lines") << QStringLiteral(
                                      "The document could not be saved because the folder is read-only; "
                                      "choose another folder and try once more, please.")
                               << true;
}

void TestErrorWidget::fitsToMaximumWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, wrapped);

    QWidget host;
    auto* tip = new CErrorWidget(&host);
    tip->SetWidgetMaxWidth(300);
    tip->SetErrText(text);
    // The host is never shown and no events run before the widths are read, so the fit must be
    // complete when ShowAnimation returns.
    tip->ShowAnimation(false);
    QLabel* label = Message(*tip);
    QCOMPARE(label->wordWrap(), wrapped);
    if (wrapped) {
        // Wrapped text pins the label to the full 300 px, as minimum too, so a layout cannot
        // narrow it.
        QCOMPARE(label->width(), 300);
        QCOMPARE(label->minimumWidth(), 300);
    } else {
        // Text that fits keeps 300 only as an upper bound; the label is exactly as wide as the
        // text's advance.
        QCOMPARE(label->maximumWidth(), 300);
        QCOMPARE(label->minimumWidth(), 0);
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text));
    }
}

void TestErrorWidget::fixedWidthIsNotRefitted()
{
    QWidget host;
    auto* tip = new CErrorWidget(&host);
    tip->SetWidgetFixedWidth(296);
    tip->SetErrLabelWrap(true);
    tip->SetErrText(QStringLiteral("Short"));
    QLabel* label = Message(*tip);
    // "Short" needs far less than 296 px, yet setting the text must leave both limits and the
    // wrapping as they were.
    QCOMPARE(label->minimumWidth(), 296);
    QCOMPARE(label->maximumWidth(), 296);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

void TestErrorWidget::animatedShowHidesLater()
{
    QWidget host;
    host.show();
    auto* tip = new CErrorWidget(&host);
    tip->SetErrText(QStringLiteral("Error"));
    tip->ShowAnimation(true);
    QVERIFY(tip->isVisible());
    QTimer* timer = HideTimer(*tip);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
    auto* fade = tip->findChild<QAbstractAnimation*>();
    QVERIFY(fade);
    QCOMPARE(fade->state(), QAbstractAnimation::Running);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(tip->graphicsEffect());
    QVERIFY(effect);
    // Read before the event loop runs again, so the fade has to start below full opacity.
    QVERIFY(effect->opacity() < 1.0);
    QTRY_COMPARE_WITH_TIMEOUT(effect->opacity(), 1.0, 1500);
    QCOMPARE(fade->state(), QAbstractAnimation::Stopped);

    // A second animated show restarts the fade and the five seconds.
    tip->ShowAnimation(true);
    QCOMPARE(HideTimer(*tip), timer);
    QVERIFY(timer->isActive());
    // A restarted countdown has close to 5000 ms left; the 500 ms of slack covers the time up to
    // this check.
    QVERIFY(timer->remainingTime() > 4500);
    QCOMPARE(fade->state(), QAbstractAnimation::Running);
}

void TestErrorWidget::plainShowCancelsHide()
{
    QWidget host;
    host.show();
    auto* tip = new CErrorWidget(&host);
    tip->ShowAnimation(true);
    // The first call's countdown is still running here. If the plain show left it active, the tip
    // would disappear five seconds later.
    tip->ShowAnimation(false);
    QVERIFY(!HideTimer(*tip)->isActive());
    QVERIFY(tip->isVisible());
}

void TestErrorWidget::timeoutHides()
{
    QWidget host;
    host.show();
    auto* tip = new CErrorWidget(&host);
    tip->SetErrText(QStringLiteral("Error"));
    tip->ShowAnimation(true);
    QTimer* timer = HideTimer(*tip);
    // start(10) restarts the same timer with a new interval and keeps its connections.
    timer->start(10); // the hide itself, without waiting five seconds
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 1000);
    QCOMPARE(Message(*tip)->text(), QStringLiteral("Error"));
}

void TestErrorWidget::paintedInsideShadowedFrame()
{
    qApp->setStyleSheet(QStringLiteral("CErrorWidget{background-color:#FF0000;}"
                                       "QWidget#widget_content{background-color:#FFFFFF;}"));
    QWKDialog dialog;
    dialog.resize(300, 200);
    auto* tip = new CErrorWidget(dialog.contentWidget());
    tip->SetErrText(QStringLiteral("Error"));
    tip->move(40, 40);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto pixel = [&] {
        // The point is 3 px from the tip's left edge at half its height, mapped to the dialog
        // because the grab covers the whole dialog.
        const QPoint at = tip->mapTo(&dialog, QPoint(3, tip->height() / 2));
        return dialog.grab().toImage().pixelColor(at);
    };
    tip->ShowAnimation(false);
    QCOMPARE(pixel(), QColor(Qt::red));
    tip->ShowAnimation(true);
    auto* fade = tip->findChild<QAbstractAnimation*>();
    // The sample has to wait for the end of the fade: a half transparent tip would mix its red
    // with the white behind it.
    QTRY_COMPARE_WITH_TIMEOUT(fade->state(), QAbstractAnimation::Stopped, 1500);
    QCOMPARE(pixel(), QColor(Qt::red));
    qApp->setStyleSheet(QString());
}

KVTEST_MAIN(TestErrorWidget)
#include "control_errorwidget.moc"
