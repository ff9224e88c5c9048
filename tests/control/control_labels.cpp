// Elided labels: elision against the room given, the showHideButton signal, clicks, and the dots
// animation of ElidedLabel.
#include "celidedlabel.h"
#include "elidedlabel.h"
#include "kvtest.h"

#include <QTimer>

namespace {

const QString kText = QStringLiteral("A rather long document title.pdf");

// Measures with the widget's own font, so the widths in the tests follow whatever font the
// platform supplies.
int TextWidth(const QWidget& w, const QString& text)
{
    return w.fontMetrics().horizontalAdvance(text);
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void elidesToRoom_data();
    void elidesToRoom();
    void signalOnlyOnChange();
    void marginNarrowsRoom();
    void labelSizing();
    void clicksAreSignalled();
    void elidedLabelHints();
    void elidedLabelDots();
};

void TestLabels::elidesToRoom_data()
{
    QTest::addColumn<int>("extra"); // label width relative to the text width
    QTest::addColumn<bool>("elided");
    QTest::addColumn<bool>("shown");

    QTest::newRow("wider") << 20 << false << false;
    QTest::newRow("narrower") << -30 << true << true;
    // The width is clamped to 1 pixel by qMax in the test. The text still counts as elided, but
    // the signal carries false.
    QTest::newRow("nothing left") << -10000 << true << false;
}

void TestLabels::elidesToRoom()
{
    QFETCH(int, extra);
    QFETCH(bool, elided);
    QFETCH(bool, shown);

    CElidedLabel label(kText);
    label.resize(qMax(1, TextWidth(label, kText) + extra), 30);
    QSignalSpy spy(&label, &CElidedLabel::showHideButton);
    // grab() paints the label at once without showing it. The spy is attached before, because the
    // first paint already emits the signal, even when its value is false.
    label.grab();
    QCOMPARE(label.isElided(), elided);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), shown);
}

void TestLabels::signalOnlyOnChange()
{
    CElidedLabel label(kText);
    const int full = TextWidth(label, kText);
    label.resize(full + 20, 30);
    QSignalSpy spy(&label, &CElidedLabel::showHideButton);
    label.grab();
    // A second paint at the same width and text must leave the count at 1.
    label.grab();
    QCOMPARE(spy.count(), 1);

    label.resize(full / 2, 30);
    label.grab();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toBool(), true);
    label.resize(full + 20, 30);
    label.grab();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().first().toBool(), false);

    // The width stays at full + 20, so the doubled text no longer fits and the state flips from
    // false to true without a resize.
    label.setText(kText + kText);
    label.grab();
    QCOMPARE(spy.count(), 4);
    QVERIFY(label.isElided());
}

void TestLabels::marginNarrowsRoom()
{
    CElidedLabel label(kText);
    const int full = TextWidth(label, kText);
    // The margin counts on both sides: 6 spare pixels minus 2 * 5 leaves the text 4 short.
    label.resize(full + 6, 30);
    label.grab();
    QVERIFY(!label.isElided());
    label.setMargin(5); // the text now gets full - 4 pixels
    label.grab();
    QVERIFY(label.isElided());
}

void TestLabels::labelSizing()
{
    CElidedLabel label;
    QCOMPARE(label.minimumWidth(), 1);
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

void TestLabels::clicksAreSignalled()
{
    CElidedLabel label(kText);
    ElidedLabel other;
    QSignalSpy one(&label, &CElidedLabel::clicked);
    QSignalSpy two(&other, &ElidedLabel::clicked);
    // A press with no release is enough for the signal, and on CElidedLabel the right button
    // counts too.
    QTest::mousePress(&label, Qt::RightButton);
    QTest::mousePress(&other, Qt::LeftButton);
    QCOMPARE(one.count(), 1);
    QCOMPARE(two.count(), 1);
}

void TestLabels::elidedLabelHints()
{
    ElidedLabel label;
    label.setText(kText);
    QCOMPARE(label.toolTip(), kText);
    const int line = label.fontMetrics().height();
    QCOMPARE(label.sizeHint(), QSize(TextWidth(label, kText), line));
    const QSize dots(TextWidth(label, QStringLiteral("...")), line);
    // With an elide mode set, the label may shrink to the width of the dots; with ElideNone,
    // checked below, it may not go under its full size hint.
    for (Qt::TextElideMode mode : {Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideRight}) {
        label.setElideMode(mode);
        QCOMPARE(label.minimumSizeHint(), dots);
    }
    label.setElideMode(Qt::ElideNone);
    QCOMPARE(label.minimumSizeHint(), label.sizeHint());
}

void TestLabels::elidedLabelDots()
{
    ElidedLabel label;
    label.setText(kText);
    auto* timer = label.findChild<QTimer*>();
    QVERIFY(timer);
    label.StartAnimation();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        // Calling the slot by name steps the animation without waiting 500 ms. No event loop runs
        // in this test, so the active timer cannot add steps of its own. The tooltip shows each
        // step.
        QMetaObject::invokeMethod(&label, "SlotTimeOut");
        seen << label.toolTip();
    }
    QCOMPARE(seen, QStringList({".", "..", "...", "."}));

    label.StartAnimation(); // running: the sequence goes on
    // The loop ended on one dot, so the next step gives two; a restarted sequence would give one
    // again.
    QMetaObject::invokeMethod(&label, "SlotTimeOut");
    QCOMPARE(label.toolTip(), QStringLiteral(".."));

    label.StopAnimation();
    QVERIFY(!timer->isActive());
    QCOMPARE(label.toolTip(), QStringLiteral(".."));
    label.StartAnimation();
    QMetaObject::invokeMethod(&label, "SlotTimeOut");
    // Stopping left the tooltip at two dots, and three would follow if the sequence went on. One
    // dot shows that a start after a stop begins anew.
    QCOMPARE(label.toolTip(), QStringLiteral("."));
}

KVTEST_MAIN(TestLabels)
#include "control_labels.moc"
