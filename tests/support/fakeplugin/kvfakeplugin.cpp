// A stand-in for the converter plug-in in the converter window's tests. It reads the command line
// the way the real plug-in does (settings file after -jar, Base64 paths, the -sign check against
// the settings file's "sign_key"), appends what it received as one JSON line to the file named by
// KV_FAKE_PLUGIN_LOG, and then follows a scenario: KV_FAKE_PLUGIN_SCENARIO when set, else a word
// in an input's file name ("crash", "fail", "hang", "slow", "held"), else "ok".
//   ok    writes a small output and exits 0
//   fail  writes a partial output and exits 3
//   crash writes a partial output and aborts
//   hang  ignores SIGTERM and sleeps until killed
//   slow  sleeps KV_FAKE_PLUGIN_SLEEP_MS (default two seconds), then as ok
//   held  waits until the file KV_FAKE_PLUGIN_RELEASE names exists (at most two minutes), then as
//         ok: the test decides when the run ends
// An input whose name holds "unreadable" is left out as the real plug-in leaves out a picture it
// cannot read: a "skipped=" line, and the run goes on with the others. The record also holds the
// passwords read from standard input, the process's own command line as /proc shows it to other
// users, and the descriptors it was started with.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <thread>

namespace {

QString Decode(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

QString SettingValue(const QString& file, const QString& key)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : in.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0 && QString::fromUtf8(line.left(eq)).trimmed() == key)
            return QString::fromUtf8(line.mid(eq + 1)).trimmed();
    }
    return QString();
}

void WriteOutput(const QString& output, const QString& kind, bool partial)
{
    const QByteArray text = (partial ? "partial " : "fake ") + kind.toUtf8() + " output\n";
    if (output.endsWith(QLatin1String("_Splitted")) || QFileInfo(output).suffix().isEmpty()) {
        QDir().mkpath(output);
        QFile part(output + QStringLiteral("/part_1.pdf"));
        if (part.open(QIODevice::WriteOnly))
            part.write(text);
        return;
    }
    QFile file(output);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// The descriptors open at start, before this program opens any of its own (but the listing's).
QStringList OpenDescriptors()
{
    QStringList fds;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return fds;
    const int own = dirfd(dir);
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own)
            fds << QString::fromLatin1(entry->d_name);
    }
    closedir(dir);
    return fds;
}

QByteArray ReadFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList fds = OpenDescriptors();
    QStringList secrets;
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly)) {
        for (const QByteArray& line : input.readAll().split('\n'))
            secrets << QString::fromUtf8(QByteArray::fromBase64(line.trimmed()));
        if (!secrets.isEmpty() && secrets.last().isEmpty())
            secrets.removeLast();
    }
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    QString settings, kind, outputText, sign;
    QStringList inputs, options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (arg == QLatin1String("-jar"))
            settings = next, ++i;
        else if (arg == QLatin1String("-i"))
            inputs << Decode(next), ++i;
        else if (arg == QLatin1String("-convert") || arg == QLatin1String("-operate"))
            kind = next, ++i;
        else if (arg == QLatin1String("-options"))
            options << next, ++i;
        else if (arg == QLatin1String("-o"))
            outputText = next, ++i;
        else if (arg == QLatin1String("-sign"))
            sign = next, ++i;
    }
    const QString output = Decode(outputText);

    QString scenario = QString::fromLocal8Bit(qgetenv("KV_FAKE_PLUGIN_SCENARIO"));
    if (scenario.isEmpty()) {
        scenario = QStringLiteral("ok");
        for (const QString& input : inputs) {
            const QString name = QFileInfo(input).fileName();
            for (const char* word : {"crash", "fail", "hang", "slow", "held"}) {
                if (name.contains(QLatin1String(word)))
                    scenario = QLatin1String(word);
            }
        }
    }
    if (scenario == QLatin1String("hang"))
        std::signal(SIGTERM, SIG_IGN);

    const QString key = SettingValue(settings, QStringLiteral("sign_key"));
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash((key + outputText + key).toUtf8(), QCryptographicHash::Md5).toHex());
    const bool signOk = !key.isEmpty() && sign == expected;

    const QString logPath = QString::fromLocal8Bit(qgetenv("KV_FAKE_PLUGIN_LOG"));
    if (!logPath.isEmpty()) {
        QJsonObject record{{"args", QJsonArray::fromStringList(args)},
                           {"inputs", QJsonArray::fromStringList(inputs)},
                           {"kind", kind},
                           {"options", QJsonArray::fromStringList(options)},
                           {"output", output},
                           {"signOk", signOk},
                           {"scenario", scenario},
                           {"secrets", QJsonArray::fromStringList(secrets)},
                           {"cmdline", QString::fromUtf8(ReadFile("/proc/self/cmdline").replace('\0', ' '))},
                           {"fds", QJsonArray::fromStringList(fds)}};
        QFile log(logPath);
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n");
    }

    if (!signOk) {
        std::printf("refused: the signature does not match\n");
        return 2;
    }
    if (scenario == QLatin1String("hang")) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (scenario == QLatin1String("slow")) {
        const int ms = qEnvironmentVariableIsSet("KV_FAKE_PLUGIN_SLEEP_MS")
                           ? qEnvironmentVariableIntValue("KV_FAKE_PLUGIN_SLEEP_MS")
                           : 2000;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    if (scenario == QLatin1String("held")) {
        const QString release = QString::fromLocal8Bit(qgetenv("KV_FAKE_PLUGIN_RELEASE"));
        for (int waited = 0; !QFile::exists(release) && waited < 120000; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (scenario == QLatin1String("fail") || scenario == QLatin1String("crash")) {
        WriteOutput(output, kind, true);
        std::printf("failed on purpose\n");
        std::fflush(stdout);
        if (scenario == QLatin1String("crash"))
            std::abort();
        return 3;
    }
    int skipped = 0;
    for (int i = 0; i < inputs.size(); ++i) {
        const QString name = QFileInfo(inputs[i]).fileName();
        if (name.contains(QLatin1String("unreadable"))) {
            std::printf("skipped=%d;%s is not a readable picture.\n", i, name.toUtf8().constData());
            ++skipped;
        }
    }
    if (skipped > 0 && skipped == inputs.size()) {
        std::printf("None of the pictures could be read.\n");
        return 1;
    }
    WriteOutput(output, kind, false);
    std::printf("done\n");
    return 0;
}
