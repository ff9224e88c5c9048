// Animated buttons and labels: frame sequence of the gif label, the gif button's busy look, and
// the countdown and dots sequences of the styled and animation buttons (timer state is asserted,
// ticks are driven directly).
#include "canimationbutton.h"
#include "cgifbutton.h"
#include "cgiflabel.h"
#include "cstylebutton.h"
#include "kvtest.h"

#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QTimer>

namespace {

// Searches direct children alone, so a button does not return the timer of a label inside it. The
// empty name matches any timer, and the result is null when there is none.
QTimer* TimerOf(QObject* object)
{
    return object->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// Skips the eight characters of "loading_" and takes the next two, so "loading_02.png" gives "02".
// A sheet without that name gives an empty string.
QString FrameOf(const QLabel& label)
{
    const QString sheet = label.styleSheet();
    const int at = sheet.indexOf(QLatin1String("loading_"));
    return at < 0 ? QString() : sheet.mid(at + 8, 2);
}

// Calls the tick slot by name through the meta-object. No events are processed in the loop, so the
// real timer cannot add a tick of its own.
QStringList Frames(CGifLabel& label, int ticks)
{
    QStringList frames;
    for (int i = 0; i < ticks; ++i) {
        QMetaObject::invokeMethod(&label, "slotTimeOut");
        frames << FrameOf(label);
    }
    return frames;
}

// The visible texts of a button over a number of ticks.
template <typename Button> QStringList Ticks(Button& button, int ticks)
{
    // The slot name is case-sensitive: buttons use "SlotTimeOut", the gif label "slotTimeOut".
    // With a wrong name the call fails and the text simply repeats.
    QStringList texts;
    for (int i = 0; i < ticks; ++i) {
        QMetaObject::invokeMethod(&button, "SlotTimeOut");
        texts << button.text();
    }
    return texts;
}

} // namespace

class TestAnimated : public QObject
{
    Q_OBJECT

private slots:
    void gifLabelFrames();
    void gifLabelOverride();
    void gifButtonBusyLook();
    void countdown_data();
    void countdown();
    void dots_data();
    void dots();
    void secondStartChangesNothing();
    void stopOnIdleRestores();
};

void TestAnimated::gifLabelFrames()
{
    CGifLabel label;
    label.setGifPath(QStringLiteral(":/common/gif/green/"));
    label.setGifStep(3);
    QVERIFY(!TimerOf(&label));
    label.start();
    QTimer* timer = TimerOf(&label);
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 84);
    // With three frames, the fourth tick wraps to 01.
    QCOMPARE(Frames(label, 4), QStringList({"01", "02", "03", "01"}));
    QVERIFY(label.styleSheet().startsWith(QStringLiteral("QLabel{border-image:url(:/common/gif/green/")));
    label.stop();
    QVERIFY(!timer->isActive());
    QCOMPARE(FrameOf(label), QStringLiteral("01"));
    label.start();
    // The first tick after a restart shows 01 again, so stop also rewinds the counter; otherwise
    // this would be 02.
    QCOMPARE(Frames(label, 1), QStringList({"01"}));
}

void TestAnimated::gifLabelOverride()
{
    CGifLabel label;
    label.setGifPath(QStringLiteral("/prop/"));
    label.SetGif(QStringLiteral("/override/"), 12);
    label.start();
    Frames(label, 1);
    QVERIFY(label.styleSheet().contains(QStringLiteral("/override/loading_01.png")));
    // An empty path drops the override and returns to the property's path. The frame counter
    // carries on, so the second tick shows 02.
    label.SetGif(QString(), 12);
    Frames(label, 1);
    QVERIFY(label.styleSheet().contains(QStringLiteral("/prop/loading_02.png")));
}

void TestAnimated::gifButtonBusyLook()
{
    CGifButton button;
    button.setGifPath(QStringLiteral(":/common/gif/white/"));
    button.setGifStep(5);
    button.SetButtonText(QStringLiteral("Convert"));
    auto* text = button.findChild<QLabel*>(QStringLiteral("label_text"));
    auto* gif = button.findChild<CGifLabel*>();
    QVERIFY(text && gif);
    QCOMPARE(gif->size(), QSize(16, 16));
    auto* tint = qobject_cast<QGraphicsColorizeEffect*>(gif->graphicsEffect());
    QVERIFY(tint);
    QCOMPARE(tint->color(), QColor(Qt::white));
    // isHidden() is used because the button is never shown: isVisible() would be false for its
    // children whatever their own state.
    QVERIFY(text->isHidden() && gif->isHidden());

    button.StartAnimation();
    QVERIFY(!button.isEnabled());
    // While busy, the caption moves from the button to the inner label, and stopping puts it back.
    QVERIFY(button.text().isEmpty());
    QCOMPARE(text->text(), QStringLiteral("Convert"));
    QVERIFY(!text->isHidden() && !gif->isHidden());
    QCOMPARE(gif->getGifStep(), 12); // the busy animation always plays twelve frames
    QCOMPARE(button.getGifStep(), 5);
    QVERIFY(TimerOf(gif)->isActive());

    button.StopAnimation();
    QVERIFY(button.isEnabled());
    QCOMPARE(button.text(), QStringLiteral("Convert"));
    QVERIFY(text->isHidden() && gif->isHidden());
    QVERIFY(!TimerOf(gif)->isActive());
}

void TestAnimated::countdown_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("texts"); // the start text, then one per tick

    // The first tick repeats the starting number, so three seconds take three ticks and end at "1
    // s"; zero is never shown.
    QTest::newRow("three") << 3 << QStringList({"3 s", "3 s", "2 s", "1 s"});
    QTest::newRow("one") << 1 << QStringList({"1 s", "1 s"});
}

void TestAnimated::countdown()
{
    QFETCH(int, seconds);
    QFETCH(QStringList, texts);

    CStyleButton button;
    button.SetAnimationSecond(QStringLiteral("Resend"), seconds);
    QCOMPARE(button.text(), QStringLiteral("Resend"));
    button.StartAnimation();
    QTimer* timer = TimerOf(&button);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!button.isEnabled());
    QStringList seen{button.text()};
    seen << Ticks(button, seconds);
    QCOMPARE(seen, texts);
    QVERIFY(!timer->isActive()); // the last tick stops the countdown
    // The end of the countdown does not enable the button at once. Caption and enabled state come
    // back later, so the test lets the event loop run for up to 1.5 seconds.
    QVERIFY(!button.isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(button.text(), QStringLiteral("Resend"), 1500);
    QVERIFY(button.isEnabled());
}

void TestAnimated::dots_data()
{
    QTest::addColumn<bool>("animationButton");
    QTest::newRow("style button") << false;
    QTest::newRow("animation button") << true;
}

void TestAnimated::dots()
{
    QFETCH(bool, animationButton);
    // A generic lambda lets both button classes run the same checks without a common base. A
    // failed QCOMPARE returns from the lambda alone, so nothing should follow the calls to run.
    auto run = [](auto& button) {
        button.SetAnimationWord(QStringLiteral("Submit"), QStringLiteral("Submitting"));
        QCOMPARE(button.text(), QStringLiteral("Submit"));
        button.StartAnimation();
        QCOMPARE(TimerOf(&button)->interval(), 500);
        QStringList seen{button.text()};
        seen << Ticks(button, 4);
        // The dots go one, two, three and back to one. The bare word appears just at the start.
        QCOMPARE(seen,
                 QStringList({"Submitting", "Submitting.", "Submitting..", "Submitting...", "Submitting."}));
        QVERIFY(!button.isEnabled());
        button.StopAnimation();
        QVERIFY(!TimerOf(&button)->isActive());
        QCOMPARE(button.text(), QStringLiteral("Submitting.")); // stays until the restore
        QTRY_COMPARE_WITH_TIMEOUT(button.text(), QStringLiteral("Submit"), 1500);
        QVERIFY(button.isEnabled());
    };
    if (animationButton) {
        CAnimationButton button;
        run(button);
    } else {
        CStyleButton button;
        run(button);
    }
}

void TestAnimated::secondStartChangesNothing()
{
    CAnimationButton button;
    button.SetAnimationWord(QStringLiteral("Submit"), QStringLiteral("Submitting"));
    button.StartAnimation();
    Ticks(button, 2);
    // Starting again while running must not rewind: after two ticks the text keeps its two dots,
    // and the next tick adds the third.
    button.StartAnimation();
    QCOMPARE(button.text(), QStringLiteral("Submitting.."));
    QCOMPARE(Ticks(button, 1), QStringList({"Submitting..."}));
}

// Stopping a button that was never started still restores the caption given to SetAnimationWord
// and enables the button, whatever was set in between.
void TestAnimated::stopOnIdleRestores()
{
    CStyleButton button;
    button.SetAnimationWord(QStringLiteral("Send"), QStringLiteral("Sending"));
    button.setText(QStringLiteral("changed"));
    button.setEnabled(false);
    button.StopAnimation();
    QTRY_COMPARE_WITH_TIMEOUT(button.text(), QStringLiteral("Send"), 1500);
    QVERIFY(button.isEnabled());
}

KVTEST_MAIN(TestAnimated)
#include "control_animated.moc"
