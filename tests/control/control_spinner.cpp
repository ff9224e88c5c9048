// Busy spinner: geometry, step period, trail alphas, counter and parent handling.
#include "kvtest.h"

#include "cgiflabel.h"
#include "loadbox.h"
#include "waitingspinnerwidget.h"

#include <QImage>
#include <QPainter>
#include <QTimer>

// Covers WaitingSpinnerWidget and LoadBox. Timers are found as child objects and their timeout
// signal is invoked by name, so steps run at once and without waiting. The highlighted line has no
// getter in use here, so its position is read from rendered pixels through AlphaOfLine().
class TestControlSpinner : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void geometryFollowsSetters_data();
    void geometryFollowsSetters();
    void interval_data();
    void interval();
    void trailAlpha_data();
    void trailAlpha();
    void distanceFromPrimary_data();
    void distanceFromPrimary();
    void roundnessClamped_data();
    void roundnessClamped();
    void rotateWrapsAndLineCountResets();
    void zeroLinesNeverDivides();
    void disablesParentOnlyWhileSpinning();
    void withoutParentTouchesNothing();
    void secondStartKeepsCounter();
    void centresOnParent();
    void paintsPrimaryLineOpaque();
    void windowForm();
    void loadBoxStartStop();
    void loadBoxSafetyTimer();
    void loadBoxRoundedLookStays();
    void loadBoxAdjustParentSize();
};

void TestControlSpinner::defaults()
{
    WaitingSpinnerWidget spinner;
    QCOMPARE(spinner.color(), QColor(Qt::black));
    QCOMPARE(spinner.roundness(), 100.0);
    QCOMPARE(spinner.minimumTrailOpacity(), 3.141592653589793);
    QCOMPARE(spinner.trailFadePercentage(), 80.0);
    QCOMPARE(spinner.revolutionsPersSecond(), 1.5707963267948966);
    QCOMPARE(spinner.numberOfLines(), 20);
    QCOMPARE(spinner.lineLength(), 10);
    QCOMPARE(spinner.lineWidth(), 2);
    QCOMPARE(spinner.innerRadius(), 10);
    QVERIFY(!spinner.isSpinning());
    QVERIFY(spinner.isHidden());
    // The side is 2 * (inner radius + line length) = 2 * (10 + 10). Equal minimum and maximum
    // sizes keep a layout from stretching it.
    QCOMPARE(spinner.size(), QSize(40, 40));
    QCOMPARE(spinner.minimumSize(), spinner.maximumSize());
}

void TestControlSpinner::geometryFollowsSetters_data()
{
    QTest::addColumn<int>("innerRadius");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("side");
    QTest::newRow("defaults") << 10 << 10 << 2 << 40;
    QTest::newRow("converter item") << 6 << 5 << 2 << 22;
    QTest::newRow("busy overlay") << 20 << 14 << 4 << 68;
    QTest::newRow("no radius") << 0 << 7 << 1 << 14;
}

void TestControlSpinner::geometryFollowsSetters()
{
    QFETCH(int, innerRadius);
    QFETCH(int, lineLength);
    QFETCH(int, lineWidth);
    QFETCH(int, side);
    WaitingSpinnerWidget spinner;
    spinner.setInnerRadius(innerRadius);
    spinner.setLineLength(lineLength);
    spinner.setLineWidth(lineWidth);
    // Read right after the setters, without a show or an event loop, so each setter has to update
    // the size itself.
    QCOMPARE(spinner.size(), QSize(side, side));
    QCOMPARE(spinner.minimumSize(), QSize(side, side));
    QCOMPARE(spinner.maximumSize(), QSize(side, side));
}

// The period is 1000 / (lines * revolutions) in whole milliseconds, cut off and not rounded: 1000
// / (20 * 1.5708) is about 31.8 and gives 31, so a turn takes 20 * 31 = 620 ms.
void TestControlSpinner::interval_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("revolutions");
    QTest::addColumn<int>("interval");
    QTest::newRow("defaults: 31 ms, 620 ms a turn") << 20 << 1.5707963267948966 << 31;
    QTest::newRow("12 lines, 1 turn a second") << 12 << 1.0 << 83;
    QTest::newRow("10 lines, 2 turns a second") << 10 << 2.0 << 50;
}

void TestControlSpinner::interval()
{
    QFETCH(int, lines);
    QFETCH(double, revolutions);
    QFETCH(int, interval);
    WaitingSpinnerWidget spinner;
    spinner.setNumberOfLines(lines);
    spinner.setRevolutionsPerSecond(revolutions);
    // The spinner is not started: the interval has to follow the setters while the timer is idle.
    auto* timer = spinner.findChild<QTimer*>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), interval);
}

void TestControlSpinner::trailAlpha_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("alpha");
    // Defaults: 20 lines, fade over 80 %, floor pi percent; the threshold is ceil(19 * 0.8) = 16.
    const double floor = 3.141592653589793 / 100.0;
    // The divisor is the threshold plus one, so the fade does not reach the floor within its own
    // range: each step is about 0.057, 16 behind is still about 0.088, and 17 drops to the floor
    // of about 0.031.
    const double gradient = (1.0 - floor) / 17.0;
    QTest::newRow("primary") << 0 << 1.0;
    QTest::newRow("1 behind") << 1 << 1.0 - gradient;
    QTest::newRow("2 behind") << 2 << 1.0 - 2 * gradient;
    QTest::newRow("16 behind, last of the fade") << 16 << 1.0 - 16 * gradient;
    QTest::newRow("17 behind, floor") << 17 << floor;
    QTest::newRow("19 behind, floor") << 19 << floor;
}

void TestControlSpinner::trailAlpha()
{
    QFETCH(int, distance);
    QFETCH(double, alpha);
    const QColor colour =
        WaitingSpinnerWidget::currentLineColor(distance, 20, 80.0, 3.141592653589793, QColor(Qt::black));
    // The tolerance is just over half of one 8-bit alpha step (1 / 255) and far below the 0.057
    // between neighbouring lines, so rounding passes but an off-by-one distance does not.
    QVERIFY2(qAbs(colour.alphaF() - alpha) < 0.002,
             qPrintable(QStringLiteral("%1 vs %2").arg(colour.alphaF()).arg(alpha)));
    // rgb() reports full alpha whatever the colour's own, so this compares the colour channels
    // alone.
    QCOMPARE(colour.rgb(), QColor(Qt::black).rgb());
}

void TestControlSpinner::distanceFromPrimary_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("distance");
    QTest::newRow("primary itself") << 5 << 5 << 0;
    QTest::newRow("just behind") << 4 << 5 << 1;
    QTest::newRow("wraps round") << 6 << 5 << 19;
    QTest::newRow("line 0, primary 0") << 0 << 0 << 0;
    QTest::newRow("last line, primary 0") << 19 << 0 << 1;
}

void TestControlSpinner::distanceFromPrimary()
{
    QFETCH(int, line);
    QFETCH(int, primary);
    QFETCH(int, distance);
    QCOMPARE(WaitingSpinnerWidget::lineCountDistanceFromPrimary(line, primary, 20), distance);
}

// Values outside 0 to 100 are moved to the nearer bound, not rejected.
void TestControlSpinner::roundnessClamped_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    QTest::newRow("above") << 150.0 << 100.0;
    QTest::newRow("below") << -5.0 << 0.0;
    QTest::newRow("inside") << 42.5 << 42.5;
}

void TestControlSpinner::roundnessClamped()
{
    QFETCH(double, given);
    QFETCH(double, stored);
    WaitingSpinnerWidget spinner;
    spinner.setRoundness(given);
    QCOMPARE(spinner.roundness(), stored);
}

// The primary line is drawn where the highlight is; reads the alpha at the middle of line i's stroke.
static int AlphaOfLine(WaitingSpinnerWidget& spinner, int line)
{
    QImage image(spinner.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // render() works on a hidden widget too, so callers need not show or start the spinner.
    // Without the window background, pixels no line covers stay transparent.
    spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const double angle = line * 2 * M_PI / spinner.numberOfLines();
    const double reach = spinner.innerRadius() + spinner.lineLength() / 2.0;
    const double centre = spinner.innerRadius() + spinner.lineLength();
    const QPoint at(qRound(centre + reach * std::cos(angle)), qRound(centre + reach * std::sin(angle)));
    return qAlpha(image.pixel(at));
}

void TestControlSpinner::rotateWrapsAndLineCountResets()
{
    WaitingSpinnerWidget spinner;
    spinner.setNumberOfLines(4);
    // Wider strokes keep the rounded sample point well inside the line, away from its softened
    // borders.
    spinner.setLineWidth(4);
    QTimer* timer = spinner.findChild<QTimer*>();
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    // 200 separates the highlight from its nearest follower: by the arithmetic of
    // trailAlpha_data(), four lines give a step of about 0.24, so one line behind has an alpha of
    // about 193.
    QVERIFY(AlphaOfLine(spinner, 3) > 200);
    QVERIFY(AlphaOfLine(spinner, 0) < 200);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); // wraps back to line 0
    QVERIFY(AlphaOfLine(spinner, 0) > 200);

    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QVERIFY(AlphaOfLine(spinner, 1) > 200);
    // The count is already 4, so the reset must happen on every call and not just when the value
    // changes.
    spinner.setNumberOfLines(4); // resets the highlight to line 0
    QVERIFY(AlphaOfLine(spinner, 0) > 200);
    QVERIFY(AlphaOfLine(spinner, 1) < 200);
}

void TestControlSpinner::zeroLinesNeverDivides()
{
    WaitingSpinnerWidget spinner;
    spinner.setNumberOfLines(0);
    QTimer* timer = spinner.findChild<QTimer*>();
    // Lines times revolutions is the divisor of the period, so zero on either side needs a
    // fallback. It must be above 0, because a QTimer with interval 0 fires on every pass of the
    // event loop.
    QVERIFY(timer->interval() > 0);
    spinner.setNumberOfLines(20);
    spinner.setRevolutionsPerSecond(0.0);
    QVERIFY(timer->interval() > 0);
    spinner.setNumberOfLines(0);
    // Starting, stepping and painting with no lines are run as well, since wrapping the highlight
    // and spacing the lines also depend on the count.
    spinner.start();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QImage image(spinner.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The expected picture is a transparent image of the same size and format: with no lines,
    // nothing may be drawn.
    QCOMPARE(image, [&] {
        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        return empty;
    }());
    spinner.stop();
}

void TestControlSpinner::disablesParentOnlyWhileSpinning()
{
    QWidget parent;
    auto* spinner = new WaitingSpinnerWidget(&parent);
    parent.show();
    // Checked beforehand, so that the disabled state below can be put down to start().
    QVERIFY(parent.isEnabled());
    spinner->start();
    QVERIFY(spinner->isSpinning());
    QVERIFY(spinner->isVisible());
    QVERIFY(!parent.isEnabled());
    spinner->stop();
    QVERIFY(!spinner->isSpinning());
    QVERIFY(spinner->isHidden());
    QVERIFY(parent.isEnabled());

    // The last argument decides whether the parent is disabled; the first spinner shows that this
    // is on by default.
    auto* polite = new WaitingSpinnerWidget(&parent, true, false);
    polite->start();
    QVERIFY(parent.isEnabled());
    polite->stop();
}

void TestControlSpinner::withoutParentTouchesNothing()
{
    // An unrelated visible window stands by to show that, without a parent, start() does not
    // disable some other widget instead.
    QWidget bystander;
    bystander.show();
    WaitingSpinnerWidget spinner(nullptr);
    spinner.start();
    QVERIFY(spinner.isSpinning());
    QVERIFY(bystander.isEnabled());
    spinner.stop();
    QVERIFY(bystander.isEnabled());
}

void TestControlSpinner::secondStartKeepsCounter()
{
    QWidget parent;
    auto* spinner = new WaitingSpinnerWidget(&parent);
    spinner->setNumberOfLines(4);
    spinner->setLineWidth(4);
    parent.show();
    spinner->start();
    QTimer* timer = spinner->findChild<QTimer*>();
    timer->stop(); // step by hand only
    // Keeps the timer active but with a 100 second period, so just the two steps invoked below can
    // move the highlight.
    timer->start(100000);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    spinner->start();
    QVERIFY(AlphaOfLine(*spinner, 2) > 200);
    spinner->stop();
    QVERIFY(!timer->isActive());
    QVERIFY(AlphaOfLine(*spinner, 0) > 200);
}

void TestControlSpinner::centresOnParent()
{
    QWidget parent;
    // Odd sides show that the halves are cut off: 301 / 2 = 150 and 201 / 2 = 100, each less half
    // of the spinner's 40.
    parent.resize(301, 201);
    auto* spinner = new WaitingSpinnerWidget(&parent);
    parent.show();
    spinner->start();
    QCOMPARE(spinner->pos(), QPoint(150 - 20, 100 - 20));
    parent.resize(500, 100);
    // Every paint re-centres, so the spinner follows its parent's size.
    QImage image(spinner->size(), QImage::Format_ARGB32_Premultiplied);
    spinner->render(&image);
    QCOMPARE(spinner->pos(), QPoint(250 - 20, 50 - 20));

    // With centring off, a position set by the caller has to survive start().
    auto* free = new WaitingSpinnerWidget(&parent, false, false);
    free->move(3, 4);
    free->start();
    QCOMPARE(free->pos(), QPoint(3, 4));
}

void TestControlSpinner::paintsPrimaryLineOpaque()
{
    WaitingSpinnerWidget spinner;
    spinner.setColor(QColor(200, 0, 0));
    spinner.setLineWidth(4);
    QVERIFY(AlphaOfLine(spinner, 0) > 240);
    // The far end of the trail sits at the floor alpha (about 8 of 255).
    QVERIFY(AlphaOfLine(spinner, 1) < 20);
}

void TestControlSpinner::windowForm()
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first and the parent never tries to delete a
    // stack object. It is a window of its own despite having a parent.
    WaitingSpinnerWidget spinner(Qt::ApplicationModal, &parent, true, true);
    QVERIFY(spinner.isWindow());
    QVERIFY(spinner.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(spinner.windowType(), Qt::Dialog);
    QCOMPARE(spinner.windowModality(), Qt::ApplicationModal);
    QVERIFY(spinner.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(spinner.isHidden());
}

// The safety timer is the box's only timer of its own (the animation label keeps its own timer).
static QTimer* SafetyTimer(LoadBox& box)
{
    // Looking at direct children alone skips timers that belong to the animation label. The result
    // is null until the first StartLoad() has created the timer, so callers have to start the box
    // first.
    for (QTimer* timer : box.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isSingleShot())
            return timer;
    }
    return nullptr;
}

void TestControlSpinner::loadBoxStartStop()
{
    QWidget parent;
    LoadBox box(&parent);
    QVERIFY(box.testAttribute(Qt::WA_StyledBackground));
    auto* gif = box.findChild<CGifLabel*>();
    QVERIFY(gif);
    QCOMPARE(gif->size(), QSize(32, 32));
    QVERIFY(!SafetyTimer(box));
    box.StartLoad(false);
    // Without the rounded look the object name is left empty, which keeps a style sheet's name
    // selector from matching.
    QCOMPARE(box.objectName(), QString());
    QTimer* safety = SafetyTimer(box);
    QVERIFY(safety);
    QVERIFY(safety->isActive());
    QCOMPARE(safety->interval(), 180000);
    box.StopLoad();
    QVERIFY(!safety->isActive());
    box.StopLoad(); // stopping an idle box is harmless
}

void TestControlSpinner::loadBoxSafetyTimer()
{
    QWidget parent;
    parent.resize(200, 100);
    auto* box = new LoadBox(&parent);
    parent.show();
    box->resize(parent.size());
    box->show();
    box->StartLoad(true);
    QTimer* safety = SafetyTimer(*box);
    // This changes the stored interval to 5 ms as well, so StartLoad() must pass the full period
    // again and not merely restart the timer.
    safety->start(5);     // as if the three minutes were nearly over
    box->StartLoad(true); // every start restarts the full three minutes
    QCOMPARE(safety->interval(), 180000);
    // Waits well past the 5 ms, so a leftover short timeout would fire here and hide the box.
    QTest::qWait(30);
    QVERIFY(safety->isActive());
    QVERIFY(box->isVisible());
    // Invoking the signal by hand bypasses the timer's own single-shot stop. The timer being
    // inactive afterwards is therefore the work of the box's handler, which also hides the box.
    QMetaObject::invokeMethod(safety, "timeout", Qt::DirectConnection);
    QVERIFY(box->isHidden());
    QVERIFY(!safety->isActive());
}

void TestControlSpinner::loadBoxRoundedLookStays()
{
    QWidget parent;
    // The plain rule fills the box up to its corner, while the named rule leaves a 12 pixel
    // margin. Pixel (4, 4) lies within that margin, so its alpha tells which rule is in force.
    parent.setStyleSheet(QStringLiteral("LoadBox { background: rgba(0,0,0,80); } "
                                        "LoadBox#mask_margin { margin: 12px; border-radius: 10px; "
                                        "background: rgba(0,0,0,80); }"));
    parent.resize(200, 120);
    auto* box = new LoadBox(&parent);
    box->resize(200, 120);
    parent.show();
    box->show();
    const auto cornerAlpha = [&] {
        QImage image(box->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        box->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return qAlpha(image.pixel(4, 4));
    };
    box->StartLoad(false);
    QVERIFY(cornerAlpha() > 0);
    box->StartLoad(true);
    QCOMPARE(box->objectName(), QStringLiteral("mask_margin"));
    // The name alone is not enough: Qt does not re-evaluate a style sheet when an object name
    // changes, so the pixel shows that the new rule was really applied.
    QCOMPARE(cornerAlpha(), 0);
    // The rounded look is sticky: a later start with false does not take the name or the margin
    // away.
    box->StartLoad(false);
    QCOMPARE(box->objectName(), QStringLiteral("mask_margin"));
    QCOMPARE(cornerAlpha(), 0);
    box->StopLoad();
}

void TestControlSpinner::loadBoxAdjustParentSize()
{
    QWidget parent;
    parent.resize(300, 200);
    auto* box = new LoadBox(&parent);
    box->resize(10, 10);
    parent.show();
    box->hide();
    // A hidden box keeps its size; the same call takes the parent's size once the box is shown.
    box->AdjustParentSize();
    QCOMPARE(box->size(), QSize(10, 10));
    box->show();
    box->AdjustParentSize();
    QCOMPARE(box->size(), QSize(300, 200));

    LoadBox orphan(nullptr);
    orphan.show();
    const QSize own = orphan.size();
    orphan.AdjustParentSize(); // nothing to cover
    QCOMPARE(orphan.size(), own);
}

// As the test class with Q_OBJECT sits in this .cpp, the moc include has to come after its
// definition.
KVTEST_MAIN(TestControlSpinner)
#include "control_spinner.moc"
