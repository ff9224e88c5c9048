#pragma once
// At start: the recovery copies left by documents that were not closed normally (a crash, a kill,
// the end of the session) in programs that no longer run are offered to the user, who restores them
// (each opens with its edits as unsaved changes, at its page and zoom) or discards them, all at
// once or each on its own. A document whose file is gone comes back as a new document.

#include <documentrecovery.h>

#include <QCoreApplication>

class MainView;

class RecoveryOffer
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)

public:
    // Asks over view when copies are left; answers how many documents were restored.
    static int Run(MainView* view);
    // Writes the copies and ends the program without questions on SIGTERM and SIGHUP, and writes
    // them when the desktop session ends. Once, after the application object exists.
    static void InstallEndHandlers();

private:
    // Restores one copy; a copy that cannot be read back is named and discarded if the user says so.
    static bool Restore(MainView* view, const DocumentRecovery::Entry& entry);
};
