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

    // Starts the plug-in program with Arguments(body, outputPath). The passwords, one per input in
    // input order, go to the plug-in's standard input, never onto its command line, where every
    // local user could read them. The program inherits no descriptor but 0, 1 and 2.
    void Start(const QStringList& body, const QString& outputPath, const QStringList& passwords = {});
    // Asks the plug-in to stop and kills it when it still runs 3000 ms later.
    void Cancel();
    bool IsRunning() const;
    bool HasEnded() const { return m_ended; }
    bool WasCancelled() const { return m_cancelled; }
    // Why the run failed: the plug-in's own one line, else what this side saw (the program could
    // not start, or stopped without a word).
    QString Reason() const;
    // The notices of the run: the lines "skipped=<input>;<reason>" and "note=<input>;<text>".
    QStringList Notices() const;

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
    QByteArray m_output;
    bool m_cancelled = false;
    bool m_ended = false;
};
