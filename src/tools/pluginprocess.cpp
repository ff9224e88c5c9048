#include "pluginprocess.h"

#include "pluginpage.h"

#include <QDebug>
#include <QTimer>

namespace {
const int kErrorDelayMs = 500;
const int kKillDelayMs = 3000;
} // namespace

PluginProcess::PluginProcess(QObject* parent) : QObject(parent), m_process(new QProcess(this))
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

void PluginProcess::Start(const QStringList& body, const QString& outputPath)
{
    m_cancelled = false;
    m_ended = false;
    disconnect(m_process, &QProcess::started, this, &PluginProcess::Stop);
    m_process->start(PluginPage::JavaPath(), Arguments(body, outputPath), QIODevice::ReadWrite);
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
    qDebug().noquote() << QString::fromUtf8(m_process->readAllStandardOutput());
}

void PluginProcess::SlotFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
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
