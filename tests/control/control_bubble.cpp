// Bubbles: pointer placement by side, the pointer's painting, the shadow option, the text tip and
// the button that shows it.
#include "kvtest.h"

#include "bubbletip.h"
#include "bubblewidget.h"
#include "cbubblebutton.h"

#include <QEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>

// Checks how a bubble is built, placed, painted and shown as a tip. The placement tests get a
// shadowless bubble from NewBubble, give it a side, call myMove with the point to aim at, then
// compare the position and read pixels from an off-screen Render. The event tests count paints or
// presses with an EventCounter filter. The last two tests cover the text tip and the button that
// creates it, shows it on enter and hides it on leave. The expected positions rest on NewBubble's
// content size and offset, so changing those breaks the placement rows.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Counts events of one type that reach a watched object.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        // False lets the event go on to its target; true would stop it there and change the
        // behaviour under test.
        return false;
    }

private:
    QEvent::Type m_type;
};

QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared first; otherwise the checks for
    // alpha 0 would read noise.
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out of the flags, so the widget's own background is not filled
    // in and unpainted spots keep alpha 0.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A bubble without shadow holding a fixed 100 x 80 content widget, laid out and measured.
BubbleWidget* NewBubble(QWidget* parent, QWidget** contentOut)
{
    auto* bubble = new BubbleWidget(false, parent);
    auto* content = new QWidget(bubble);
    content->setFixedSize(100, 80);
    bubble->SetContentWidget(content, QPoint(16, 8));
    bubble->setBubbleColor(QColor(255, 0, 0));
    // The bubble is not shown yet, so no event has run the layout; activating it here gives the
    // content its final position at once.
    bubble->layout()->activate();
    *contentOut = content;
    return bubble;
}

} // namespace

class TestControlBubble : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void pointerPlacement_data();
    void pointerPlacement();
    void noSideMeansNoPointerAndNoMove();
    void onlyStartPosRepaints();
    void pressIsSwallowed();
    void tipText();
    void bubbleButton();
};

void TestControlBubble::construction_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("with shadow") << true << QMargins(12, 20, 12, 12);
    QTest::newRow("without shadow") << false << QMargins(16, 8, 16, 8);
}

void TestControlBubble::construction()
{
    QFETCH(bool, shadow);
    QFETCH(QMargins, margins);
    QWidget parent;
    BubbleWidget bubble(shadow, &parent);
    // A parent keeps the bubble an ordinary child widget; the parentless one below must become a
    // frameless window.
    QVERIFY(!bubble.isWindow());
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(bubble.layout()->contentsMargins(), margins);
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(bubble.graphicsEffect());
    QCOMPARE(effect != nullptr, shadow);
    bubble.setShadowColor(QColor(40, 40, 40, 100));
    QCOMPARE(bubble.getShadowColor(), QColor(40, 40, 40, 100));
    if (effect) {
        QCOMPARE(effect->blurRadius(), 12.0);
        QCOMPARE(effect->color(), QColor(40, 40, 40, 100));
    }
    // setProperty returns true only for a property declared with Q_PROPERTY, so a merely dynamic
    // property would fail here.
    QVERIFY(bubble.setProperty("bubbleColor", QColor("#57575A")));
    QCOMPARE(bubble.getBubbleColor(), QColor("#57575A"));

    BubbleWidget topLevel(shadow);
    QVERIFY(topLevel.isWindow());
    QVERIFY(topLevel.windowFlags().testFlag(Qt::FramelessWindowHint));
}

void TestControlBubble::pointerPlacement_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("expectedPos");
    QTest::addColumn<QPoint>("outward");
    // Tip at (300, 200); content 100 x 80 at offset (16, 8); start 48, triangle 16 x 8.
    QTest::newRow("left: bubble to the right")
        << int(BubbleWidget::Left) << QPoint(300 + 8 - 16, 200 - 48 - 8 - 8) << QPoint(-1, 0);
    // Worked out for this row: x = 300 - 8 - 100 - 16 = 176 and y = 200 - 8 - 48 - 8 = 136. The
    // tip then lies at (124, 64) inside the bubble, 8 beyond the content's right edge at 116.
    QTest::newRow("right: bubble to the left")
        << int(BubbleWidget::Right) << QPoint(300 - 8 - 100 - 16, 200 - 8 - 48 - 8) << QPoint(1, 0);
    QTest::newRow("top: bubble below")
        << int(BubbleWidget::Top) << QPoint(300 - 48 - 8 - 16, 200 + 8 - 8) << QPoint(0, -1);
    QTest::newRow("bottom: bubble above")
        << int(BubbleWidget::Bottom) << QPoint(300 - 48 - 8 - 16, 200 - 8 - 80 - 8) << QPoint(0, 1);
}

void TestControlBubble::pointerPlacement()
{
    QFETCH(int, side);
    QFETCH(QPoint, expectedPos);
    QFETCH(QPoint, outward);
    QWidget parent;
    parent.resize(600, 400);
    QWidget* content = nullptr;
    BubbleWidget* bubble = NewBubble(&parent, &content);
    QCOMPARE(content->pos(), QPoint(16, 8));
    bubble->setDerection(BubbleWidget::Derection(side));
    bubble->myMove(300, 200);
    QCOMPARE(bubble->pos(), expectedPos);

    // The tip lands on the point: just inside it the pointer is painted, just beyond it nothing.
    const QImage image = Render(bubble);
    // The aimed point in the bubble's own coordinates; for the left row (300, 200) - (292, 136) =
    // (8, 64), so the pixels read are x = 10 inside and x = 6 beyond.
    const QPoint tip = QPoint(300, 200) - bubble->pos();
    const QPoint inside = tip - 2 * outward;
    const QPoint beyond = tip + 2 * outward;
    QVERIFY2(qAlpha(image.pixel(inside)) > 200, "pointer not painted at its tip");
    QCOMPARE(qRed(image.pixel(inside)), 255);
    QCOMPARE(qAlpha(image.pixel(beyond)), 0);
}

void TestControlBubble::noSideMeansNoPointerAndNoMove()
{
    QWidget parent;
    parent.resize(600, 400);
    QWidget* content = nullptr;
    BubbleWidget* bubble = NewBubble(&parent, &content);
    bubble->move(5, 6);
    bubble->myMove(300, 200);
    QCOMPARE(bubble->pos(), QPoint(5, 6));
    // Only the box is painted: the margin where a left pointer would stand stays empty.
    const QImage image = Render(bubble);
    // This is (13, 64): left of the content at x = 16 and on the line where a left pointer has its
    // tip.
    QCOMPARE(qAlpha(image.pixel(content->x() - 3, content->y() + 48 + 8)), 0);
    QVERIFY(qAlpha(image.pixel(content->geometry().center())) > 200);
    bubble->setDerection(BubbleWidget::Left);
    QVERIFY(qAlpha(Render(bubble).pixel(content->x() - 3, content->y() + 48 + 8)) > 0);
}

void TestControlBubble::onlyStartPosRepaints()
{
    QWidget parent;
    parent.resize(600, 400);
    QWidget* content = nullptr;
    BubbleWidget* bubble = NewBubble(&parent, &content);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Flushes the paints caused by showing, so that the counter starts with nothing pending.
    QCoreApplication::processEvents();
    EventCounter paints(QEvent::Paint);
    bubble->installEventFilter(&paints);
    bubble->setTriangleInfo(20, 10);
    bubble->setDerection(BubbleWidget::Top);
    QCOMPARE(paints.count, 0);
    bubble->setStartPos(20);
    // Events are not processed after the call, so a count of 1 means the paint happens inside
    // setStartPos; a queued update would still read 0.
    QCOMPARE(paints.count, 1);
}

void TestControlBubble::pressIsSwallowed()
{
    QWidget parent;
    parent.resize(300, 200);
    QWidget* content = nullptr;
    BubbleWidget* bubble = NewBubble(&parent, &content);
    parent.show();
    EventCounter presses(QEvent::MouseButtonPress);
    parent.installEventFilter(&presses);
    // Qt passes an ignored mouse press on to the parent widget, so a press seen by the parent's
    // filter would mean that the bubble let it through.
    QTest::mousePress(bubble, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(presses.count, 0);
    QTest::mouseRelease(bubble, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

void TestControlBubble::tipText()
{
    QWidget window;
    BubbleTip tip(&window);
    QVERIFY(tip.testAttribute(Qt::WA_StyledBackground));
    QVERIFY(!tip.graphicsEffect());
    // SetFixedSize ties the tip to its layout's size hint, which is what makes it grow with the
    // text below.
    QCOMPARE(tip.layout()->sizeConstraint(), QLayout::SetFixedSize);
    auto* label = tip.findChild<QLabel*>(QStringLiteral("label_text"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->minimumWidth(), 96);
    tip.SetTipText(QStringLiteral("Merge several files into one"));
    QCOMPARE(label->text(), QStringLiteral("Merge several files into one"));
    window.show();
    tip.show();
    QCoreApplication::processEvents();
    const QSize small = tip.size();

    tip.SetTipText(
        QStringLiteral("A much longer explanation that needs more room than the short one\nover two lines"));
    // The layout adapts through posted events, so the height is polled instead of read at once.
    QTRY_VERIFY(tip.size().height() > small.height());
}

void TestControlBubble::bubbleButton()
{
    QWidget window;
    window.resize(400, 300);
    auto* button = new CBubbleButton(&window);
    button->move(30, 20);
    window.show();
    QEnterEvent enter(QPointF(2, 2), QPointF(32, 22), QPointF(32, 22));
    QEvent leave(QEvent::Leave);

    QApplication::sendEvent(button, &enter);
    QVERIFY(window.findChildren<BubbleTip*>().isEmpty());

    button->SetBubbleTip(QString());
    QApplication::sendEvent(button, &enter);
    auto tips = window.findChildren<BubbleTip*>();
    QCOMPARE(tips.size(), 1);
    QVERIFY(tips.first()->isHidden()); // an empty text never shows

    button->SetBubbleTip(QStringLiteral("first"));
    button->SetBubbleTip(QStringLiteral("second"));
    // The second call must reuse the tip and replace its text; tips, fetched before both calls,
    // relies on that.
    QCOMPARE(window.findChildren<BubbleTip*>().size(), 1);
    QApplication::sendEvent(button, &enter);
    BubbleTip* tip = tips.first();
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("label_text"))->text(), QStringLiteral("second"));
    // Pointer on the left, start 10, tip at the button's position plus (40, 60).
    QCOMPARE(tip->pos(), QPoint(30 + 40 + 8 - 10, 20 + 60 - 10 - 8 - 10));
    QApplication::sendEvent(button, &leave);
    QVERIFY(tip->isHidden());
}

KVTEST_MAIN(TestControlBubble)
#include "control_bubble.moc"
