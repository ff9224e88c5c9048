/*
 * Prepends a folder to Qt's library paths and finds the running program's own through /proc.
 */
#include "programplugins.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace ProgramPlugins {

void LookHereFirst(const QString& folder)
{
    // An empty folder, ProgramFolder's answer when the link can't be read, leaves the paths
    // unchanged.
    if (!folder.isEmpty())
        QCoreApplication::addLibraryPath(folder);
}

QString ProgramFolder()
{
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

} // namespace ProgramPlugins
