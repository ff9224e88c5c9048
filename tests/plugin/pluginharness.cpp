/*
 * Builds signed command lines for the converter program and runs it as a child process. A body
 * from convert or operate goes through arguments, which adds the frame and signature, and then to
 * runArguments, which feeds standard input, waits and fills a PluginRun. The constructor writes
 * the settings file with the same key that arguments signs with by default, so the two agree
 * unless a test passes another key.
 */
#include "pluginharness.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTextStream>

PluginHarness::PluginHarness(const QStringList& extraSettings)
{
    QFile file(settingsPath());
    // The stream is destroyed before the file at the end of this block, so the text is flushed and
    // the file closed before a run can read it.
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        out << "sign_key=" << signKey() << "\n";
        for (const QString& line : extraSettings)
            out << line << "\n";
    }
}

QString PluginHarness::program()
{
    return QStringLiteral(KORVAN_PLUGIN_PROGRAM);
}

QString PluginHarness::settingsPath() const
{
    return m_dir.filePath(QStringLiteral("pdf_tool.conf"));
}

// Encoding the UTF-8 bytes turns a path with spaces or non-ASCII letters into one plain ASCII
// argument.
QString PluginHarness::base64(const QString& path)
{
    return QString::fromLatin1(path.toUtf8().toBase64());
}

// The signature covers the encoded output path, not the raw one, and comes out as 32 lowercase hex
// digits.
QString PluginHarness::sign(const QString& key, const QString& base64Output)
{
    const QByteArray text = (key + base64Output + key).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QStringList PluginHarness::arguments(const QStringList& body, const QString& output, const QString& key) const
{
    const QString out = base64(output);
    return QStringList{QStringLiteral("-Dfile.encoding=UTF-8"), QStringLiteral("-jar"), settingsPath()} +
           body + QStringList{QStringLiteral("-o"), out, QStringLiteral("-sign"), sign(key, out)};
}

// The defaults of PluginRun describe a failure, so both early returns give a result whose ok() is
// false.
PluginRun PluginHarness::runArguments(const QStringList& arguments, int timeoutMs,
                                      const QByteArray& standardInput, const QString& wrapper)
{
    PluginRun result;
    QProcess process;
    // Standard error is kept apart so that output holds standard output alone.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(wrapper.isEmpty() ? program() : wrapper, arguments, QIODevice::ReadWrite);
    result.started = process.waitForStarted(60000);
    if (!result.started)
        return result;
    process.write(standardInput);
    // Closing the channel gives the child end-of-file once the data is written; a child that reads
    // to the end would otherwise wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        // After a timeout the child is killed and given up to 10 seconds to go. The result then
        // has started set but still says CrashExit, with no output.
        process.kill();
        process.waitForFinished(10000);
        return result;
    }
    result.status = process.exitStatus();
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    return result;
}

PluginRun PluginHarness::run(const QStringList& body, const QString& output, int timeoutMs) const
{
    return runArguments(arguments(body, output), timeoutMs);
}

// Encoding keeps a line break inside a password from splitting its line: "ab" becomes "YWI=" plus
// a newline. An empty password still yields a blank line, so later ones keep their position.
QByteArray PluginHarness::secrets(const QStringList& passwords)
{
    QByteArray text;
    for (const QString& password : passwords)
        text += password.toUtf8().toBase64() + '\n';
    return text;
}

PluginRun PluginHarness::runWithPasswords(const QStringList& body, const QString& output,
                                          const QStringList& passwords) const
{
    return runArguments(arguments(body, output), 600000, secrets(passwords));
}

QStringList PluginHarness::convert(const QString& input, const QString& kind, const QString& options)
{
    QStringList body{QStringLiteral("-i"), base64(input), QStringLiteral("-convert"), kind};
    // The test is for null, not empty: an empty option string is still sent as an argument, which
    // operate does in every case.
    if (!options.isNull())
        body << QStringLiteral("-options") << options;
    return body;
}

QStringList PluginHarness::operate(const QString& input, const QString& kind, const QString& options)
{
    return QStringList{QStringLiteral("-i"),       base64(input), QStringLiteral("-operate"), kind,
                       QStringLiteral("-options"), options};
}
