// Frameless hit test on a scaled screen (device pixel ratio 1.5): resize bands are measured in
// native pixels, the caption test in device-independent ones.
#include "cframelesswindow.h"
#include "cwindowgrip.h"
#include "kvtest.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The scale must be chosen before the application object exists.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "1.5");

// At ratio 1.5 the 400 by 300 window covers 600 by 450 native pixels, so 599, 449 in the test rows
// is its last pixel.
class CaptionWindow : public CFramelessWindow
{
public:
    CaptionWindow()
    {
        auto* bar = new QWidget(this);
        bar->setFixedHeight(30);
        auto* layout = new QHBoxLayout(bar);
        // The stretch pushes the button to the right end, which leaves bare bar under the caption
        // point 200,10.
        layout->addStretch();
        layout->addWidget(new QPushButton(QStringLiteral("B"), bar));
        setMenuWidget(bar);
        setTitleBar(bar);
        setCentralWidget(new QWidget(this));
        setGeometry(0, 0, 400, 300);
    }
};

} // namespace

class TestFramelessDpi : public QObject
{
    Q_OBJECT

private slots:
    void scaledHitTest_data();
    void scaledHitTest();
};

void TestFramelessDpi::scaledHitTest_data()
{
    QTest::addColumn<QPoint>("native");
    QTest::addColumn<int>("code");

    QTest::newRow("caption at 200,10") << QPoint(300, 15) << int(CWindowGrip::HitCaption);
    QTest::newRow("4 native px inside left") << QPoint(4, 150) << int(CWindowGrip::HitLeft);
    // This is about 3.3 in device-independent units, still below 4, so the row fails if the band
    // is measured in those instead of native pixels.
    QTest::newRow("5 native px inside left") << QPoint(5, 150) << int(CWindowGrip::HitNowhere);
    QTest::newRow("right band in native px") << QPoint(596, 300) << int(CWindowGrip::HitRight);
    QTest::newRow("bottom right") << QPoint(599, 449) << int(CWindowGrip::HitBottomRight);
    // 60 / 1.5 = 40, which is past the 30-high bar.
    QTest::newRow("below the caption") << QPoint(300, 60) << int(CWindowGrip::HitNowhere);
}

void TestFramelessDpi::scaledHitTest()
{
    QFETCH(QPoint, native);
    QFETCH(int, code);

    QVERIFY(kScaled);
    CaptionWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The native points in the table fit only this ratio, so a scale that did not take effect
    // shows up here and not as a puzzling hit code.
    QCOMPARE(window.devicePixelRatioF(), 1.5);
    QCOMPARE(window.hitTest(native), code);
}

KVTEST_MAIN(TestFramelessDpi)
#include "control_framelessdpi.moc"
