// The document view moved between two screens of different device pixel ratios, on a real X server:
// run under an Xvfb with two screens (Xvfb :N -screen 0 1024x768x24 -screen 1 1024x768x24) and
// QT_SCREEN_SCALE_FACTORS="1;2". Prints the ratio and
// scale the view works in on each screen and saves OUT_PREFIX_screen1.png and OUT_PREFIX_screen2.png.
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "oxapplication.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTextStream>
#include <QThread>
#include <QWindow>

namespace {

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void Report(CPdfWidget& view, const QString& path)
{
    DisplayModule* display = view.GetPdfCore()->GetDisplayModule();
    const bool ok = view.grab().save(path);
    QTextStream(stdout) << "screen " << QGuiApplication::screens().indexOf(view.windowHandle()->screen())
                        << " (ratio " << view.windowHandle()->screen()->devicePixelRatio()
                        << "): widget ratio " << view.viewport()->devicePixelRatioF() << ", view ratio "
                        << display->GetDevicePixelRatio() << ", scale " << display->GetScale() << ", page "
                        << display->GetPageVisibleRect(1).width() << " x "
                        << display->GetPageVisibleRect(1).height() << " device pixels; " << path
                        << (ok ? " written\n" : " FAILED\n");
}

} // namespace

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: ratio_preview FILE.pdf OUT_PREFIX\n";
        return 2;
    }
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) {
        QTextStream(stderr) << "needs two screens, found " << screens.size() << "\n";
        return 2;
    }
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(QString::fromLocal8Bit(argv[1]), QString()) != 0)
        return 1;
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    CPdfWidget view;
    view.resize(500, 400);
    view.move(screens[0]->geometry().topLeft() + QPoint(40, 40));
    view.show();
    view.SetupPdf(std::move(core), QVariantMap{{QStringLiteral("displayMode"), 1}});
    Settle(1500);
    Report(view, prefix + QStringLiteral("_screen1.png"));
    // Screens of one desktop take the window by its place; a screen of its own (an X screen) by
    // handing the window over.
    view.move(screens[1]->geometry().topLeft() + QPoint(40, 40));
    if (!screens[1]->virtualSiblings().contains(screens[0]))
        view.windowHandle()->setScreen(screens[1]);
    Settle(1500);
    Report(view, prefix + QStringLiteral("_screen2.png"));
    return 0;
}
