// A window's idea of its place on the screen after a window manager framed and placed it: on a
// private X server where this suite itself acts as the window manager, frames the window at the
// screen's corner, lets the window take a configure notice there, and only then moves the frame to
// its place, telling the window or not. Once shown, the window must know where it stands: its
// point (0, 0) on the screen is where the server shows it, and the screen there shows its picture.
//
// The suite needs the X11 platform: run anywhere else, it starts itself again on a private X
// server (Xvfb).
#include "cwindowplace.h"
#include "kvtest.h"
#include "privatex.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

// Xlib's macros clash with Qt's names: it comes after every Qt header.
#include <X11/Xlib.h>

namespace {

const QColor kColour(40, 160, 90);

class SolidWindow : public QWidget
{
public:
    SolidWindow() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kColour); }
};

// The share of the screen's pixels under the rectangle that are the window's colour.
double ColourShare(const QRect& onScreen)
{
    const QImage shown =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
            .toImage();
    if (shown.isNull())
        return 0;
    int hits = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            hits += shown.pixelColor(x, y) == kColour;
    return double(hits) / double(shown.width() * shown.height());
}

} // namespace

class ControlWindowPlace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_display = XOpenDisplay(nullptr);
        QVERIFY(m_display);
        m_root = DefaultRootWindow(m_display);
        // The window manager's part: map requests of top-level windows come here.
        XSelectInput(m_display, m_root, SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(m_display, False);
    }
    void cleanupTestCase()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    void windowKnowsWhereTheManagerPlacedIt_data()
    {
        QTest::addColumn<QPoint>("asked");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<bool>("told");
        QTest::newRow("placed where asked, not told") << QPoint(160, 100) << QPoint(160, 100) << false;
        QTest::newRow("placed elsewhere, not told") << QPoint(160, 100) << QPoint(420, 260) << false;
        QTest::newRow("placed elsewhere and told") << QPoint(160, 100) << QPoint(420, 260) << true;
    }
    void windowKnowsWhereTheManagerPlacedIt()
    {
        QFETCH(QPoint, asked);
        QFETCH(QPoint, placed);
        QFETCH(bool, told);
        SolidWindow window;
        window.setGeometry(QRect(asked, QSize(300, 200)));
        window.show();
        CWindowPlace::Watch(&window);
        const Window client = Window(window.winId());

        // The map request reaches the manager; the window is framed at the corner.
        XEvent event{};
        QVERIFY(WaitForEvent([&] { return event.type == MapRequest && event.xmaprequest.window == client; },
                             &event));
        const Window frame = XCreateSimpleWindow(m_display, m_root, 0, 0, 300, 201, 0, 0, 0);
        XReparentWindow(m_display, client, frame, 0, 0);
        XResizeWindow(m_display, client, 300, 201);
        XSync(m_display, False);
        // The window takes its configure notice while the frame stands at the corner.
        QTRY_COMPARE(window.height(), 201);
        QCOMPARE(window.pos(), QPoint(0, 0));

        // The frame goes to its place, then shows.
        XMoveWindow(m_display, frame, placed.x(), placed.y());
        if (told) {
            XEvent notice{};
            notice.xconfigure.type = ConfigureNotify;
            notice.xconfigure.event = client;
            notice.xconfigure.window = client;
            notice.xconfigure.x = placed.x();
            notice.xconfigure.y = placed.y();
            notice.xconfigure.width = 300;
            notice.xconfigure.height = 201;
            XSendEvent(m_display, client, False, StructureNotifyMask, &notice);
        }
        XMapWindow(m_display, client);
        XMapWindow(m_display, frame);
        XSync(m_display, False);

        QTRY_VERIFY(window.windowHandle()->isExposed());
        QTRY_COMPARE(window.pos(), placed);
        QCOMPARE(window.mapToGlobal(QPoint(0, 0)), placed);
        // What the window maps to the screen is its own picture there.
        QTRY_VERIFY(ColourShare(QRect(window.mapToGlobal(QPoint(0, 0)), window.size())) > 0.99);

        window.hide();
        XDestroyWindow(m_display, frame);
        XSync(m_display, False);
        DrainEvents();
    }

private:
    // Runs the application's events and reads the manager's until one matches; false after 10 s.
    bool WaitForEvent(const std::function<bool()>& matches, XEvent* event)
    {
        return QTest::qWaitFor(
            [&] {
                while (XPending(m_display)) {
                    XNextEvent(m_display, event);
                    if (matches())
                        return true;
                    if (event->type == ConfigureRequest) {
                        // Sizes and places the window asks for are granted as they are.
                        const XConfigureRequestEvent& request = event->xconfigurerequest;
                        XWindowChanges changes{};
                        changes.x = request.x;
                        changes.y = request.y;
                        changes.width = request.width;
                        changes.height = request.height;
                        changes.border_width = request.border_width;
                        XConfigureWindow(m_display, request.window,
                                         request.value_mask & (CWX | CWY | CWWidth | CWHeight | CWBorderWidth),
                                         &changes);
                    }
                }
                return false;
            },
            10000);
    }
    void DrainEvents()
    {
        QCoreApplication::processEvents();
        XEvent event{};
        while (XPending(m_display))
            XNextEvent(m_display, &event);
    }

    ::Display* m_display = nullptr;
    Window m_root = 0;
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("KORVAN_PRIVATE_X")) {
        QCoreApplication app(argc, argv);
        QTemporaryDir folder;
        KvTest::PrivateX display(folder.path());
        QString why;
        if (!display.Start(&why)) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            return 1;
        }
        KvTest::GroupProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KORVAN_PRIVATE_X"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        display.AddTo(environment);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.StartInGroup(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        const bool finished = run.waitForFinished(120000);
        run.KillGroup();
        return finished && run.exitStatus() == QProcess::NormalExit ? run.exitCode() : 1;
    }
    KvTest::PrepareEnvironment();
    QApplication app(argc, argv);
    ControlWindowPlace suite;
    return KvTest::Run(&suite, argc, argv);
}

#include "control_windowplace.moc"
