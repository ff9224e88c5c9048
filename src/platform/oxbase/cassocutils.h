#pragma once
// The PDF file association in its freedesktop form: a desktop entry for the program under the
// user's applications folder, and the default handler of application/pdf through xdg-mime.

#include "oxbase_global.h"

#include <QString>

#include <functional>

class QObject;

namespace OxBase {

class OXBASE_EXPORT CAssocUtils
{
public:
    // True when the desktop's default PDF handler is this program's desktop entry.
    static bool IsPdfLauncher(const QString& bundleId);
    // Writes the program's desktop entry (name title, opens PDF files); with makeDefault it also
    // becomes the default PDF handler. Where an entry of that name is installed with the program
    // (a system data folder), that entry is the one named and no user entry is written: one of the
    // same name would hide it. False when the entry or the association cannot be made, or when the
    // desktop, asked afterwards, still names another handler.
    static bool SetPdfLauncher(const QString& bundleId, const QString& title, bool makeDefault);
    // The same two without waiting: xdg-mime is a shell script that runs many processes, which a
    // window must not sit through. done runs later on context's thread with the answer, once, and
    // not at all when context is destroyed first (the call itself still runs to its end).
    static void IsPdfLauncherAsync(const QString& bundleId, QObject* context, std::function<void(bool)> done);
    static void SetPdfLauncherAsync(const QString& bundleId, const QString& title, bool makeDefault,
                                    QObject* context, std::function<void(bool)> done = {});
    // How many of those calls are still running in this process.
    static int RunningCalls();
    // Ends the calls still running, answering nobody: a registration is given what is left of its
    // time limit, a query is stopped at once. Runs by itself when the application's event loop
    // ends, while the windows that asked still exist.
    static void EndRunningCalls();
    // Removes the program as default PDF handler and removes its desktop entry.
    static bool ResetPdfLauncher(const QString& bundleId);

    // The desktop entry's file name for a bundle id, such as "Korvan.desktop".
    static QString DesktopFileName(const QString& bundleId);
    // Full path of that entry in the user's applications folder.
    static QString DesktopFilePath(const QString& bundleId);
    // Full path of the entry of that name installed in a system data folder (XDG_DATA_DIRS), the
    // first one the desktop would read; empty when there is none.
    static QString InstalledDesktopFilePath(const QString& bundleId);

private:
    // Writes the program's desktop entry, or, where one is installed, takes away a user entry
    // this program wrote that would hide it; false when an entry is needed and cannot be written.
    static bool PrepareDesktopEntry(const QString& bundleId, const QString& title);
    static bool WriteDesktopEntry(const QString& bundleId, const QString& title);
};

} // namespace OxBase
