#include "recoveryoffer.h"

#include "mainview.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStringList>
#include <QVariantMap>

#include <documentrecovery.h>
#include <loggerobject.h>
#include <oxmessagebox.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_endPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void OnEndSignal(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(g_endPipe[1], &byte, 1);
    (void)ignored;
}

QString FileList(const QList<DocumentRecovery::Entry>& entries)
{
    QStringList names;
    for (const DocumentRecovery::Entry& entry : entries)
        names.append(
            entry.untitled
                ? RecoveryOffer::tr("%1 (new document)").arg(QFileInfo(entry.originalPath).completeBaseName())
                : QDir::toNativeSeparators(entry.originalPath));
    return names.join(QLatin1Char('\n'));
}

} // namespace

int RecoveryOffer::Run(MainView* view)
{
    const QList<DocumentRecovery::Entry> entries = DocumentRecovery::LeftEntries();
    if (entries.isEmpty() || !view)
        return 0;
    const QString text =
        entries.size() == 1
            ? tr("Korvan was closed with unsaved changes in one document.")
            : tr("Korvan was closed with unsaved changes in %1 documents.").arg(entries.size());
    const int answer = OxMessageBox::information(true, view, view, QString(), text, FileList(entries),
                                                 tr("Discard"), QString(), tr("Restore"));
    OX_LOG_INFO(QStringLiteral("recovery copies offered: %1, answer %2").arg(entries.size()).arg(answer));
    if (answer == 1) {
        for (const DocumentRecovery::Entry& entry : entries)
            DocumentRecovery::RemoveEntry(entry.id);
        return 0;
    }
    if (answer != 3)
        return 0; // closed without a choice: offered again at the next start
    int restored = 0;
    for (const DocumentRecovery::Entry& entry : entries) {
        QVariantMap options{{QStringLiteral("path"), entry.originalPath},
                            {QStringLiteral("pageIndex"), entry.pageIndex},
                            {QStringLiteral("recoveryCopy"), entry.copyPath},
                            {QStringLiteral("recoveryId"), entry.id}};
        if (entry.zoom != 0)
            options.insert(QStringLiteral("zoom"), entry.zoom);
        int error = -1;
        if (entry.untitled)
            error = view->RestoreBlankPDF(options) ? 0 : -1;
        else
            view->SlotOpenFile(error, options, false);
        if (error == 0)
            ++restored;
    }
    return restored;
}

void RecoveryOffer::InstallEndHandlers()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || g_endPipe[0] >= 0)
        return;
    // The session's end writes the copies; the session manager's SIGTERM that follows ends the
    // program. No window is closed on the way, so no question holds the session up.
    app->setFallbackSessionManagementEnabled(false);
    QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                     [](QSessionManager&) { DocumentRecovery::FlushAllAndKeep(); });
    if (::pipe2(g_endPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_endPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char bytes[16];
        while (::read(g_endPipe[0], bytes, sizeof bytes) > 0) {
        }
        OX_LOG_INFO(QStringLiteral("termination signal: recovery copies written, the program ends"));
        DocumentRecovery::FlushAllAndKeep();
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
