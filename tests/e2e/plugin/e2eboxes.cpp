#include "e2ecase.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

namespace E2E {

namespace {

QList<BoxAnswerer*>& Answerers()
{
    static QList<BoxAnswerer*> answerers;
    return answerers;
}

} // namespace

BoxAnswerer::BoxAnswerer(std::function<bool(QWidget*)> handler) : m_handler(std::move(handler))
{
    Answerers().append(this);
    auto* timer = new QTimer(this);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, [this] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            // A box turned off while it works on an answer (a password being tried on a file read
            // aside) is not answered again meanwhile.
            if (w->isVisible() && w->isEnabled() && m_handler(w))
                return;
        }
    });
    timer->start();
}

BoxAnswerer::~BoxAnswerer()
{
    Answerers().removeOne(this);
}

bool BoxAnswerer::AnyHandles(QWidget* box)
{
    // A handler may end the box and with it an answerer's scope: walk a copy.
    const QList<BoxAnswerer*> answerers = Answerers();
    for (BoxAnswerer* answerer : answerers) {
        if (Answerers().contains(answerer) && answerer->m_handler(box))
            return true;
    }
    return false;
}

int StartSecondInstance(const QStringList& args, const QString& workingDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KORVAN_TEST_PLUGIN"));
    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!workingDir.isEmpty())
        second.setWorkingDirectory(workingDir);
    second.start(QCoreApplication::applicationFilePath(), args);
    // The first instance keeps running its event loop meanwhile, so it can answer the hand-over.
    QEventLoop loop;
    QObject::connect(&second, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (second.state() != QProcess::NotRunning)
        loop.exec();
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished(2000);
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

} // namespace E2E
