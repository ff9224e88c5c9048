#include "pluginprocess.h"

#include "pluginpage.h"

#include <QDebug>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
const int kErrorDelayMs = 500;
const int kKillDelayMs = 3000;

// A process that takes along no descriptor of ours but standard input, output and error: the
// program keeps files open (the viewed document among them) that are no business of the plug-in.
class IsolatedProcess : public QProcess
{
public:
    using QProcess::QProcess;

protected:
    // Runs in the child between fork and exec: only async-signal-safe calls. The descriptors are
    // marked close-on-exec rather than closed, so that Qt still learns whether exec failed.
    void setupChildProcess() override
    {
#ifdef SYS_close_range
        if (syscall(SYS_close_range, 3U, ~0U, 4U /* CLOSE_RANGE_CLOEXEC */) == 0)
            return;
#endif
        rlimit limit{};
        const long last = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                              ? long(limit.rlim_cur)
                              : 65536L;
        for (long fd = 3; fd < last; ++fd) {
            const int flags = fcntl(int(fd), F_GETFD);
            if (flags >= 0)
                fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
        }
    }
};
} // namespace

PluginProcess::PluginProcess(QObject* parent) : QObject(parent), m_process(new IsolatedProcess(this))
{
    connect(m_process, &QProcess::readyReadStandardOutput, this, &PluginProcess::SlotOutput);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &PluginProcess::SlotFinished);
    connect(m_process, &QProcess::errorOccurred, this, &PluginProcess::SlotError);
}

PluginProcess::~PluginProcess()
{
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(kKillDelayMs);
    }
}

QByteArray PluginProcess::EncodePath(const QString& path)
{
    return path.toUtf8().toBase64();
}

QStringList PluginProcess::Arguments(const QStringList& body, const QString& outputPath)
{
    const QByteArray output = EncodePath(outputPath);
    QStringList arguments{QStringLiteral("-Dfile.encoding=UTF-8"), QStringLiteral("-jar"),
                          PluginPage::JarPath()};
    arguments << body << QStringLiteral("-o") << QString::fromLatin1(output) << QStringLiteral("-sign")
              << PluginPage::SignValue(output);
    return arguments;
}

void PluginProcess::Start(const QStringList& body, const QString& outputPath, const QStringList& passwords)
{
    m_cancelled = false;
    m_ended = false;
    m_output.clear();
    disconnect(m_process, &QProcess::started, this, &PluginProcess::Stop);
    m_process->start(PluginPage::JavaPath(), Arguments(body, outputPath), QIODevice::ReadWrite);
    // Written through the pipe once the program runs; the closed channel tells it that is all.
    QByteArray secrets;
    for (const QString& password : passwords)
        secrets += password.toUtf8().toBase64() + '\n';
    m_process->write(secrets);
    m_process->closeWriteChannel();
}

QString PluginProcess::Reason() const
{
    const QList<QByteArray> lines = m_output.split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = QString::fromUtf8(*it).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1String("skipped=")) &&
            !line.startsWith(QLatin1String("note=")))
            return line;
    }
    if (m_process->error() == QProcess::FailedToStart)
        return QObject::tr("The converter could not be started.");
    return QObject::tr("The converter stopped without saying why.");
}

QStringList PluginProcess::Notices() const
{
    QStringList notices;
    for (const QByteArray& line : m_output.split('\n')) {
        if (line.startsWith("skipped=") || line.startsWith("note="))
            notices << QString::fromUtf8(line).trimmed();
    }
    return notices;
}

void PluginProcess::Cancel()
{
    if (m_process->state() == QProcess::NotRunning || m_cancelled)
        return;
    m_cancelled = true;
    // A process whose start this side has not yet seen cannot be signalled: it is stopped as soon
    // as it runs. Left alone it would run to its end, or forever if it hangs.
    if (m_process->state() == QProcess::Starting) {
        connect(m_process, &QProcess::started, this, &PluginProcess::Stop);
        return;
    }
    Stop();
}

void PluginProcess::Stop()
{
    disconnect(m_process, &QProcess::started, this, &PluginProcess::Stop);
    m_process->terminate();
    QTimer::singleShot(kKillDelayMs, Qt::PreciseTimer, this, [this] {
        if (m_process->state() == QProcess::Running)
            m_process->kill();
    });
}

bool PluginProcess::IsRunning() const
{
    return m_process->state() != QProcess::NotRunning;
}

void PluginProcess::SlotOutput()
{
    const QByteArray output = m_process->readAllStandardOutput();
    // The plug-in says little; a flood from a broken one is not kept.
    if (m_output.size() < 65536)
        m_output += output;
    qDebug().noquote() << QString::fromUtf8(output);
}

void PluginProcess::SlotFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_process->bytesAvailable() > 0)
        SlotOutput();
    End(exitStatus == QProcess::NormalExit && exitCode == 0, m_cancelled);
}

void PluginProcess::SlotError(QProcess::ProcessError)
{
    // A crash or a kill also sends its finish notice, which ends the run with its real outcome;
    // the delayed end is for a process that could not run at all and sends no finish notice.
    QTimer::singleShot(kErrorDelayMs, Qt::PreciseTimer, this, [this] {
        if (m_ended)
            return;
        if (m_process->state() != QProcess::NotRunning) {
            m_process->disconnect(this);
            m_process->kill();
        }
        End(false, true);
    });
}

void PluginProcess::End(bool success, bool abort)
{
    if (m_ended)
        return;
    m_ended = true;
    emit SignalEnded(success, abort);
}
