#include "recoveryoffer.h"

#include "mainview.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStringList>
#include <QVariantMap>

#include <documentrecovery.h>
#include <loggerobject.h>
#include <mainbox.h>
#include <oxmessagebox.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_endPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest. errno is kept for the code the
// signal interrupted, which may be about to read it.
void OnEndSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    const ssize_t ignored = ::write(g_endPipe[1], &byte, 1);
    (void)ignored;
    errno = savedErrno;
}

QString DocumentName(const DocumentRecovery::Entry& entry)
{
    return entry.untitled
               ? RecoveryOffer::tr("%1 (new document)").arg(QFileInfo(entry.originalPath).completeBaseName())
               : QDir::toNativeSeparators(entry.originalPath);
}

QString FileList(const QList<DocumentRecovery::Entry>& entries)
{
    QStringList names;
    for (const DocumentRecovery::Entry& entry : entries)
        names.append(DocumentName(entry));
    return names.join(QLatin1Char('\n'));
}

} // namespace

int RecoveryOffer::Run(MainView* view)
{
    if (!view)
        return 0;
    // What programs that ended left half written goes first; copies of programs still running
    // (another instance sharing the folder) are theirs, never offered here.
    DocumentRecovery::RemoveLeftovers();
    const QList<DocumentRecovery::Entry> entries = DocumentRecovery::OrphanedEntries();
    // How many copies the start found, for whoever waits for the offer to be over.
    view->setProperty("recoveryOffered", entries.size());
    if (entries.isEmpty())
        return 0;
    const QString text =
        entries.size() == 1
            ? tr("Korvan was closed with unsaved changes in one document.")
            : tr("Korvan was closed with unsaved changes in %1 documents.").arg(entries.size());
    const int answer =
        OxMessageBox::information(true, view, view, QString(), text, FileList(entries), tr("Discard"),
                                  entries.size() > 1 ? tr("Choose Each") : QString(), tr("Restore"));
    OX_LOG_INFO(QStringLiteral("recovery copies offered: %1, answer %2").arg(entries.size()).arg(answer));
    if (answer == 1) {
        for (const DocumentRecovery::Entry& entry : entries)
            DocumentRecovery::RemoveEntry(entry.id);
        return 0;
    }
    if (answer != 2 && answer != 3)
        return 0; // closed without a choice: offered again at the next start
    int restored = 0;
    for (const DocumentRecovery::Entry& entry : entries) {
        if (answer == 2) {
            const int each = OxMessageBox::information(
                true, view, view, QString(), tr("Restore the unsaved changes of this document?"),
                DocumentName(entry), tr("Discard"), tr("Later"), tr("Restore"));
            if (each == 1)
                DocumentRecovery::RemoveEntry(entry.id);
            if (each != 3)
                continue;
        }
        restored += Restore(view, entry) ? 1 : 0;
    }
    return restored;
}

bool RecoveryOffer::Restore(MainView* view, const DocumentRecovery::Entry& entry)
{
    QVariantMap options{{QStringLiteral("path"), entry.originalPath},
                        {QStringLiteral("pageIndex"), entry.pageIndex},
                        {QStringLiteral("recoveryCopy"), entry.copyPath},
                        {QStringLiteral("recoveryId"), entry.id}};
    if (entry.zoom != 0)
        options.insert(QStringLiteral("zoom"), entry.zoom);
    int error = -1;
    QString failure;
    // A file moved, renamed or deleted since: its changes come back on what the copy holds, as a
    // new document that Save asks a place for.
    const bool moved = !entry.untitled && !QFileInfo::exists(entry.originalPath);
    if (entry.untitled || moved) {
        error = view->RestoreBlankPDF(options);
        if (error != 0 && error != 100)
            failure = MainBox::OpenFailureText(error);
    } else {
        options.insert(QStringLiteral("recoveryOrigin"), entry.origin);
        failure = view->OpenDocument(error, options);
    }
    // What is told here comes before the questions and messages of files asked for meanwhile.
    const MainBox::QueueHold hold;
    if (error == 0) {
        if (moved)
            OxMessageBox::information(
                true, view, view, QString(),
                tr("\"%1\" was moved or deleted after Korvan was closed. Its unsaved changes are restored as "
                   "a new document: saving it asks where to keep it.")
                    .arg(QDir::toNativeSeparators(entry.originalPath)),
                QString(), QMessageBox::Ok, 332);
        return true;
    }
    if (failure.isEmpty())
        return false; // the password was not given: offered again at the next start
    // A copy that cannot be read back is named, and goes for good once the user says so.
    const int answer = OxMessageBox::information(
        true, view, view, QString(),
        tr("The unsaved changes of \"%1\" could not be restored.").arg(DocumentName(entry)), failure,
        tr("Discard"), QString(), tr("Keep"));
    if (answer == 1)
        DocumentRecovery::RemoveEntry(entry.id);
    return false;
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
