#pragma once
// Runs the built converter plug-in the way the converter window does: the frame "-Dfile.encoding=UTF-8
// -jar <settings file>", the body, "-o <Base64 output>", "-sign <MD5 of key + Base64 output + key>",
// with a settings file of the test's own (its own key, optional office settings).

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct PluginRun
{
    bool started = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString output; // standard output
    bool ok() const { return started && status == QProcess::NormalExit && exitCode == 0; }
};

class PluginHarness
{
public:
    // extraSettings: more "key=value" lines for the settings file.
    explicit PluginHarness(const QStringList& extraSettings = {});

    static QString program();
    static QString base64(const QString& path);
    static QString sign(const QString& key, const QString& base64Output);
    static QString signKey() { return QStringLiteral("TestSignKey123456789"); }

    QString settingsPath() const;
    // A folder of the test's own for inputs and outputs.
    QString dir() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The whole argument list for a body and an output path, signed with key.
    QStringList arguments(const QStringList& body, const QString& output,
                          const QString& key = signKey()) const;
    // Runs the program with arguments (program: another program that runs it, with the plug-in's
    // path first among arguments); timeoutMs bounds the wait. standardInput is written to the
    // program's standard input, which is then closed.
    static PluginRun runArguments(const QStringList& arguments, int timeoutMs = 600000,
                                  const QByteArray& standardInput = QByteArray(),
                                  const QString& program = QString());
    PluginRun run(const QStringList& body, const QString& output, int timeoutMs = 600000) const;
    // A run whose inputs' passwords come on standard input, as the converter window passes them.
    PluginRun runWithPasswords(const QStringList& body, const QString& output,
                               const QStringList& passwords) const;
    // Standard input carrying passwords, one line per input.
    static QByteArray secrets(const QStringList& passwords);

    // Bodies as the callers build them.
    static QStringList convert(const QString& input, const QString& kind, const QString& options);
    static QStringList operate(const QString& input, const QString& kind, const QString& options);

private:
    QTemporaryDir m_dir;
};
