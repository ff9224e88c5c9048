// The X server's own pointer, moved by xdotool: what a user's mouse does, through the window
// manager and the X drag protocol, where QTest's synthetic events reach a widget directly.

#include "e2ecase.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>

namespace E2E {

namespace {

bool RunXdotool(const QStringList& args, QString* why)
{
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::MergedChannels);
    xdotool.start(QStringLiteral("xdotool"), args);
    if (!xdotool.waitForStarted(10000)) {
        *why = QStringLiteral("xdotool did not start: %1").arg(xdotool.errorString());
        return false;
    }
    // The program keeps running its events meanwhile: a drag runs its own loop in there.
    QDeadlineTimer deadline(30000);
    while (xdotool.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    if (xdotool.state() != QProcess::NotRunning) {
        xdotool.kill();
        xdotool.waitForFinished(5000);
        *why = QStringLiteral("xdotool did not end");
        return false;
    }
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
        *why = QStringLiteral("xdotool failed: %1").arg(QString::fromLocal8Bit(xdotool.readAll()));
        return false;
    }
    return true;
}

QStringList Move(const QPoint& to)
{
    return {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())};
}

// The pace of a hand: the program sees each step as its own motion event.
QStringList Pause(const char* seconds)
{
    return {QStringLiteral("sleep"), QLatin1String(seconds)};
}

} // namespace

bool XDrag(const QPoint& from, const QPoint& to, QString* why)
{
    QStringList args{QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
                     QString::number(from.y())};
    args << Pause("0.2") << QStringLiteral("mousedown") << QStringLiteral("1") << Pause("0.2");
    const int steps = 10;
    for (int step = 1; step <= steps; ++step)
        args << Move(from + (to - from) * step / steps) << Pause("0.05");
    // The last position settles before the release, as a hand stops before letting go.
    args << Move(to) << Pause("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
    return RunXdotool(args, why);
}

bool XClick(const QPoint& at, QString* why)
{
    return RunXdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                       QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")},
                      why);
}

bool XKeys(const QStringList& keys, QString* why)
{
    return RunXdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys, why);
}

} // namespace E2E
