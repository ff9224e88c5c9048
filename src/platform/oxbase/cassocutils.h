#pragma once
// The PDF file association in its freedesktop form: a desktop entry for the program under the
// user's applications folder, and the default handler of application/pdf through xdg-mime.

#include "oxbase_global.h"

#include <QString>

namespace OxBase {

class OXBASE_EXPORT CAssocUtils
{
public:
    // True when the desktop's default PDF handler is this program's desktop entry.
    static bool IsPdfLauncher(const QString& bundleId);
    // Writes the program's desktop entry (name title, opens PDF files); with makeDefault it also
    // becomes the default PDF handler. False when the entry or the association cannot be made.
    static bool SetPdfLauncher(const QString& bundleId, const QString& title, bool makeDefault);
    // Removes the program as default PDF handler and removes its desktop entry.
    static bool ResetPdfLauncher(const QString& bundleId);

    // The desktop entry's file name for a bundle id, such as "Korvan.desktop".
    static QString DesktopFileName(const QString& bundleId);
    // Full path of that entry in the user's applications folder.
    static QString DesktopFilePath(const QString& bundleId);
};

} // namespace OxBase
