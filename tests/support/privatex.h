#pragma once
// A private X server for the suites that need a real display, and the processes run on it.
//
// The server picks its display number itself as it binds it (no other server, and no other suite
// starting at the same moment, can take the same one), admits only clients that hold its cookie,
// and ends with the PrivateX object, or with the test process when that is killed (a ctest time
// limit): whatever runs on it then loses its display and ends too.

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

namespace KvTest {

// A process in a process group of its own that is killed when the test process dies; KillGroup
// ends it together with everything it started (a window manager, the program's helpers).
class GroupProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~GroupProcess() override;

    void StartInGroup(const QString& program, const QStringList& arguments);
    // Kills the whole group and waits for the process.
    void KillGroup();

protected:
    void setupChildProcess() override;

private:
    qint64 m_group = 0;
};

class PrivateX
{
public:
    // folder holds the server's cookie file; it must outlive the server.
    explicit PrivateX(const QString& folder, const QSize& screen = QSize(1600, 1000));
    ~PrivateX();
    PrivateX(const PrivateX&) = delete;
    PrivateX& operator=(const PrivateX&) = delete;

    // Starts the server and waits until it answers on its display; false with the reason.
    bool Start(QString* why);
    // ":N" once started.
    QString Display() const { return m_display; }
    // Points DISPLAY and XAUTHORITY of a client's environment at this server.
    void AddTo(QProcessEnvironment& environment) const;
    // Ends the server and waits for it.
    void Stop();

private:
    QString m_authFile;
    QSize m_screen;
    QString m_display;
    GroupProcess m_server;
};

} // namespace KvTest
