#include "printmoduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using ShowDialogFunction = void (*)(const QString&, const QString&, QWidget*, int);

QString g_lastError;

// The library next to the program first; then by name, which also finds it when the running program
// was linked with it (the tests).
ShowDialogFunction Resolve()
{
    static ShowDialogFunction function = nullptr;
    if (function)
        return function;
    const QStringList candidates = {
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libOxPrint.so")),
        QStringLiteral("OxPrint")};
    QStringList errors;
    for (const QString& name : candidates) {
        QLibrary library(name);
        function = reinterpret_cast<ShowDialogFunction>(library.resolve("KorvanShowPrintDialog"));
        if (function)
            return function;
        errors << library.errorString();
    }
    g_lastError = errors.join(QLatin1Char('\n'));
    return nullptr;
}

} // namespace

bool PrintModuleLoader::ShowPrintDialog(const QString& path, const QString& password, QWidget* window,
                                        int currentPage)
{
    const ShowDialogFunction show = Resolve();
    if (!show)
        return false;
    show(path, password, window, currentPage);
    return true;
}

QString PrintModuleLoader::LastError()
{
    return g_lastError;
}
