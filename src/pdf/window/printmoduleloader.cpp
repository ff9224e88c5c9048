/*
 * Forwards a print request to a function looked up by name in the print module, so that the caller
 * need not link against it. A successful lookup is kept for later calls; a failed one leaves its
 * reason for LastError().
 */
#include "printmoduleloader.h"

#include <csystemutils.h>

namespace {

using ShowDialogFunction = void (*)(const QString&, const QString&, QWidget*, int, const QString&);

QString g_lastError;

ShowDialogFunction Resolve()
{
    // Stays null after a failed lookup, so the next request tries again.
    static ShowDialogFunction function = nullptr;
    if (!function)
        function = reinterpret_cast<ShowDialogFunction>(OxBase::CSystemUtils::ResolveModuleFunction(
            QStringLiteral("OxPrint"), "KorvanShowPrintDialog", &g_lastError));
    return function;
}

} // namespace

bool PrintModuleLoader::ShowPrintDialog(const QString& path, const QString& password, QWidget* window,
                                        int currentPage, const QString& documentPath)
{
    const ShowDialogFunction show = Resolve();
    if (!show)
        return false;
    show(path, password, window, currentPage, documentPath);
    return true;
}

QString PrintModuleLoader::LastError()
{
    return g_lastError;
}
