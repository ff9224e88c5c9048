// The screen colour picker on a real X server: a window covering the screen shows a red band and a
// blue square on black; the picker, started over the screen with the pointer on the band, reports
// red, and behind its magnifier it draws the frozen desktop where the desktop was. Each case runs
// the suite again on an X server of its own (xvfb-run) at the case's DPI and scale factor, which
// must be chosen before the program's application object exists.
#include "ccolorpicker.h"
#include "cwidgetutils.h"
#include "kvtest.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>

namespace {

// What the screen shows, in the screen's logical pixels.
struct Scene
{
    QRect band;
    QRect square;

    explicit Scene(const QSize& screen)
        : band(0, screen.height() * 3 / 4, screen.width(), 10),
          square(screen.width() - 60, screen.height() - 60, 40, 40)
    {
    }
};

class SceneWindow : public QWidget
{
public:
    explicit SceneWindow(const Scene& scene) : QWidget(nullptr, Qt::FramelessWindowHint), m_scene(scene) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(m_scene.band, Qt::red);
        painter.fillRect(m_scene.square, Qt::blue);
    }

private:
    Scene m_scene;
};

// The colour of a picture at a logical point, the picture being ratio times larger.
QColor ColorAt(const QImage& picture, const QPoint& logical, qreal ratio)
{
    return picture.pixelColor(int(logical.x() * ratio), int(logical.y() * ratio));
}

void Click(QWidget* widget, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The scene over the whole primary screen.
struct ShownScene
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect geometry = screen->geometry();
    qreal ratio = screen->devicePixelRatio();
    Scene scene{geometry.size()};
    SceneWindow window{scene};
    QPoint onBand{geometry.width() / 2, scene.band.center().y()};

    // Shows it; true once a picture of the screen shows it.
    bool Show()
    {
        window.setGeometry(geometry);
        window.show();
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([this] {
                   return ColorAt(screen->grabWindow(0).toImage(), onBand, ratio) == QColor(Qt::red);
               });
    }
};

} // namespace

// Runs on the private X server.
class PickOnScreen : public QObject
{
    Q_OBJECT
private slots:
    void pickReadsThePixelAndDrawsTheDesktopAtItsSize()
    {
        ShownScene shown;
        QVERIFY(shown.Show());

        QCursor::setPos(shown.screen, shown.geometry.topLeft() + shown.onBand);
        QTRY_COMPARE(QCursor::pos(shown.screen), shown.geometry.topLeft() + shown.onBand);
        QPointer<CColorPicker> picker = new CColorPicker;
        QVERIFY(picker->startPick());
        QVERIFY(QTest::qWaitForWindowExposed(picker.data()));
        QCOMPARE(picker->geometry(), shown.geometry);

        // The frozen desktop lies where the desktop is, away from the magnifier too.
        const QImage drawn = picker->grab().toImage();
        const qreal drawnRatio = qreal(drawn.width()) / picker->width();
        const QPoint bandLeft(shown.geometry.width() / 10, shown.scene.band.center().y());
        const QVector<QColor> backdrop{
            ColorAt(drawn, bandLeft, drawnRatio), ColorAt(drawn, bandLeft - QPoint(0, 8), drawnRatio),
            ColorAt(drawn, shown.scene.square.center(), drawnRatio),
            ColorAt(drawn, shown.scene.square.topLeft() - QPoint(4, 4), drawnRatio)};

        QSignalSpy selected(picker.data(), &CColorPicker::colorSelected);
        Click(picker, shown.onBand);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(Qt::red));
        QCOMPARE(backdrop, (QVector<QColor>{Qt::red, Qt::black, Qt::blue, Qt::black}));
        QTRY_VERIFY(picker.isNull());
    }

    // The picture of one screen is at the screen's native resolution, in its own device pixels,
    // whatever its DPI, with the screen's content where the screen shows it.
    void screenPictureIsInDevicePixels()
    {
        ShownScene shown;
        QVERIFY(shown.Show());

        const QImage picture = CWidgetUtils::GrabScreenPixMap(0).toImage();
        QCOMPARE(picture.size(), QSize(qRound(shown.geometry.width() * shown.ratio),
                                       qRound(shown.geometry.height() * shown.ratio)));
        QCOMPARE(ColorAt(picture, shown.onBand, shown.ratio), QColor(Qt::red));
        QCOMPARE(ColorAt(picture, shown.scene.square.center(), shown.ratio), QColor(Qt::blue));
        QCOMPARE(ColorAt(picture, shown.scene.square.topLeft() - QPoint(4, 4), shown.ratio),
                 QColor(Qt::black));
    }
};

// Starts the suite again on X servers of the cases' DPI and scale.
class PanelScreenPick : public QObject
{
    Q_OBJECT
private slots:
    void pickOnServer_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("scale");
        QTest::newRow("96 dpi") << 96 << "1";
        QTest::newRow("100 dpi") << 100 << "1";
        QTest::newRow("144 dpi") << 144 << "1";
        QTest::newRow("scale 2") << 96 << "2";
        QTest::newRow("100 dpi, scale 1.5") << 100 << "1.5";
    }
    void pickOnServer()
    {
        QFETCH(int, dpi);
        QFETCH(QString, scale);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KORVAN_PRIVATE_X"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        environment.remove(QStringLiteral("DISPLAY"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("-s"),
                   QStringLiteral("-screen 0 1024x768x24 -dpi %1 -nolisten tcp").arg(dpi),
                   QCoreApplication::applicationFilePath()});
        QVERIFY(run.waitForFinished(120000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    }
};

int main(int argc, char** argv)
{
    KvTest::PrepareEnvironment();
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("KORVAN_PRIVATE_X")) {
        PanelScreenPick suite;
        return KvTest::Run(&suite, argc, argv);
    }
    PickOnScreen onScreen;
    return KvTest::Run(&onScreen, argc, argv);
}

#include "panel_screenpick.moc"
