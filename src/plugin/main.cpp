// The converter plug-in: one conversion per run, named on the command line, signed by the caller;
// passwords come on standard input (see PluginCommandLine::setSecrets), which the caller closes.
// Exit 0 on success, with notices (if any) on standard output; otherwise one line on standard
// output says why and nothing is left at the output path.
#include "officerunner.h"
#include "outputstage.h"
#include "plugincommandline.h"
#include "pluginerror.h"
#include "pluginrunner.h"
#include "pluginsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

void say(const QString& line)
{
    const QByteArray text = line.simplified().toUtf8() + '\n';
    fwrite(text.constData(), 1, size_t(text.size()), stdout);
    fflush(stdout);
}

// A stop request also stops the office suite this run started and removes the work folder.
void onTerminate(int)
{
    OfficeRunner::stopRunning();
    OutputStage::removeWorkDirFromSignal();
    _exit(143);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    PluginCommandLine command;
    QString error;
    if (!command.parse(arguments, &error)) {
        say(error);
        return 2;
    }
    // The caller writes the secrets as it starts the plug-in and closes the input. A terminal is
    // never read, and an input that says nothing for a while (a caller that passes none and keeps
    // it open) is given up, so the run goes on without secrets.
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    if (!isatty(STDIN_FILENO) && poll(&ready, 1, 2000) > 0) {
        QFile input;
        if (input.open(stdin, QIODevice::ReadOnly))
            command.setSecrets(input.readAll());
    }
    PluginSettings settings;
    settings.load(command.settingsPath());
    if (!command.signatureMatches(settings.signKey)) {
        say(QStringLiteral("The run is refused: its signature does not match."));
        return 3;
    }
    try {
        for (const QString& notice : PluginRunner::run(command, settings))
            say(notice);
    } catch (const PluginError& e) {
        say(e.message());
        return 1;
    } catch (const std::exception& e) {
        say(QStringLiteral("The conversion failed: %1").arg(QString::fromLocal8Bit(e.what())));
        return 1;
    }
    return 0;
}
