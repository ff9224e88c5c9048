// A window's first paint held back: shown and exposed, the window is not painted, yet takes its
// input; released, past the bound, when another window shows, it is painted whole, once. A window
// that hides while held, or one shown already, is painted as any window is.
#include "cfirstpainthold.h"
#include "kvtest.h"

#include <QBackingStore>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// Longer than any case here runs: only the end under test ends the hold.
constexpr int kNoBoundMs = 600000;
const QColor kColour(40, 120, 200);

// A window that paints itself in one colour and counts its paints and keys.
class CountingWindow : public QWidget
{
public:
    CountingWindow()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(320, 200);
    }
    int paints = 0;
    int keys = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), kColour);
    }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Pixels of the window's backing store that are not its colour (all of them when there is none).
int UnpaintedPixels(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    const int all = window->width() * window->height();
    if (!device || device->devType() != QInternal::Image)
        return all;
    const auto* image = static_cast<const QImage*>(device);
    if (image->width() < window->width() || image->height() < window->height())
        return all;
    int wrong = 0;
    for (int y = 0; y < window->height(); ++y)
        for (int x = 0; x < window->width(); ++x)
            wrong += QColor(image->pixel(x, y)) != kColour;
    return wrong;
}

// Shows the held window and waits until the window system has exposed it (the hold took the expose).
bool ShowExposed(QWidget* window)
{
    window->show();
    return QTest::qWaitFor(
        [window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
}

} // namespace

class TestFirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CFirstPaintHold::SetBoundForTest(0); }

    void heldWindowIsPaintedWholeOnceWhenTheHoldEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("released") << "release";
        QTest::newRow("bound passed") << "bound";
        QTest::newRow("another window shows") << "window";
    }

    void heldWindowIsPaintedWholeOnceWhenTheHoldEnds()
    {
        QFETCH(QString, end);
        CFirstPaintHold::SetBoundForTest(end == QLatin1String("bound") ? 50 : kNoBoundMs);
        CountingWindow window;
        QVERIFY(CFirstPaintHold::Hold(&window));
        QVERIFY(CFirstPaintHold::IsHeld(&window));
        QVERIFY(ShowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(window.paints, 0);
        QVERIFY(!window.testAttribute(Qt::WA_Mapped));
        // Input is taken while the window waits.
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.keys, 1);
        // A repaint asked for meanwhile paints nothing yet either.
        window.repaint();
        window.update();
        QCoreApplication::processEvents();
        QCOMPARE(window.paints, 0);

        std::unique_ptr<QWidget> other;
        if (end == QLatin1String("release")) {
            CFirstPaintHold::Release(&window);
        } else if (end == QLatin1String("window")) {
            other = std::make_unique<QWidget>();
            other->resize(100, 100);
            other->show();
        }
        QTRY_COMPARE(window.paints, 1);
        QVERIFY(!CFirstPaintHold::IsHeld(&window));
        QCOMPARE(UnpaintedPixels(&window), 0);
        // From now on the window paints as any window does.
        window.update();
        QTRY_COMPARE(window.paints, 2);
    }

    // Hidden while held, the window is not painted then; shown again, it is painted as any window.
    void windowHiddenWhileHeldIsPaintedWhenShownAgain()
    {
        CFirstPaintHold::SetBoundForTest(kNoBoundMs);
        CountingWindow window;
        QVERIFY(CFirstPaintHold::Hold(&window));
        QVERIFY(ShowExposed(&window));
        QCoreApplication::processEvents();
        window.hide();
        QVERIFY(!CFirstPaintHold::IsHeld(&window));
        QCOMPARE(window.paints, 0);
        window.show();
        QTRY_VERIFY(window.paints >= 1);
        QCOMPARE(UnpaintedPixels(&window), 0);
    }

    // Only a window that has not shown yet is held; releasing one that is not held does nothing.
    void onlyAWindowNotShownYetIsHeld()
    {
        CFirstPaintHold::SetBoundForTest(kNoBoundMs);
        CountingWindow window;
        QVERIFY(ShowExposed(&window));
        QVERIFY(!CFirstPaintHold::Hold(&window));
        QVERIFY(!CFirstPaintHold::IsHeld(&window));
        QTRY_VERIFY(window.paints >= 1);
        CFirstPaintHold::Release(&window);
        QWidget child(&window);
        QVERIFY(!CFirstPaintHold::Hold(&child));
        QVERIFY(!CFirstPaintHold::Hold(nullptr));
        CountingWindow second;
        QVERIFY(CFirstPaintHold::Hold(&second));
        QVERIFY(!CFirstPaintHold::Hold(&second));
        CFirstPaintHold::Release(&second);
        QVERIFY(!CFirstPaintHold::IsHeld(&second));
        // Released before it shows, it is painted at its first expose.
        QVERIFY(ShowExposed(&second));
        QTRY_VERIFY(second.paints >= 1);
    }
};

KVTEST_MAIN(TestFirstPaint)
#include "control_firstpaint.moc"
