#pragma once
// One run of the converter plug-in: starts the program with the signed command-line frame and
// reports the end of the run exactly once, however the process ends (a normal exit, a crash, a
// start failure, a cancel). Every timer of a run is bound to its run object, so a late timer of
// an earlier run never reaches a later one.

#include "kvtools_global.h"

#include <QObject>
#include <QProcess>
#include <QStringList>

class KVTOOLS_EXPORT PluginProcess : public QObject
{
    Q_OBJECT
public:
    explicit PluginProcess(QObject* parent);
    // A process that still runs is killed with its run.
    ~PluginProcess() override;

    // The Base64 text of the UTF-8 bytes of path, as the plug-in reads paths.
    static QByteArray EncodePath(const QString& path);
    // The whole argument list: the frame around body, with the output path and its signature.
    static QStringList Arguments(const QStringList& body, const QString& outputPath);

    // Starts the plug-in program with Arguments(body, outputPath).
    void Start(const QStringList& body, const QString& outputPath);
    // Asks the plug-in to stop and kills it when it still runs 3000 ms later.
    void Cancel();
    bool IsRunning() const;
    bool HasEnded() const { return m_ended; }

signals:
    // The run ended: success is a normal exit with code 0; abort is set after a cancel and when
    // the process could not run, so that the caller gives up the rest of its batch.
    void SignalEnded(bool success, bool abort);

private:
    // Asks the running process to stop, and kills it if it is still running 3000 ms later.
    void Stop();
    void SlotOutput();
    void SlotFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void SlotError(QProcess::ProcessError error);
    void End(bool success, bool abort);

    QProcess* m_process = nullptr;
    bool m_cancelled = false;
    bool m_ended = false;
};
