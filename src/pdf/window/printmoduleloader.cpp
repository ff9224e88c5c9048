#include "printmoduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

using ShowDialogFunction = void (*)(const QString&, const QString&, QWidget*, int);

QString g_lastError;

// The folder of this library, where the print library is built and installed beside it.
QString OwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PrintModuleLoader::LastError), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

// Beside this library first, then beside the program, then by name (a program linked with it).
ShowDialogFunction Resolve()
{
    static ShowDialogFunction function = nullptr;
    if (function)
        return function;
    const QString fileName = QStringLiteral("libOxPrint.so");
    QStringList candidates;
    if (!OwnFolder().isEmpty())
        candidates << QDir(OwnFolder()).filePath(fileName);
    candidates << QDir(QCoreApplication::applicationDirPath()).filePath(fileName)
               << QStringLiteral("OxPrint");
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
