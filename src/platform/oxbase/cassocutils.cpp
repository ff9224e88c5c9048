#include "cassocutils.h"

#include "cfileutils.h"
#include "loggerobject.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace OxBase {

namespace {

const QString kPdfType = QStringLiteral("application/pdf");

// Runs xdg-mime with arguments (no shell) and answers its standard output; ok tells whether it
// ran and succeeded.
QString RunXdgMime(const QStringList& arguments, bool* ok = nullptr)
{
    if (ok)
        *ok = false;
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        OX_LOG_ERROR(QStringLiteral("xdg-mime %1 failed: %2")
                         .arg(arguments.join(QLatin1Char(' ')), process.errorString()));
        process.kill();
        return QString();
    }
    if (ok)
        *ok = true;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Removes the application/pdf line of the [Default Applications] group of the user's mimeapps.list.
void RemoveDefaultEntry(const QString& desktopFile)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/mimeapps.list");
    const QStringList lines = CFileUtils::ReadFileData(path).split(QLatin1Char('\n'));
    QStringList kept;
    bool inDefaults = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inDefaults = line.trimmed() == QLatin1String("[Default Applications]");
        if (inDefaults && line.startsWith(kPdfType + QLatin1Char('=')) && line.contains(desktopFile))
            continue;
        kept << line;
    }
    if (kept != lines)
        CFileUtils::WriteFileData(path, kept.join(QLatin1Char('\n')));
}

} // namespace

QString CAssocUtils::DesktopFileName(const QString& bundleId)
{
    QString id;
    for (const QChar c : bundleId)
        id += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')
                  ? c
                  : QLatin1Char('_');
    return (id.isEmpty() ? QStringLiteral("korvan") : id) + QStringLiteral(".desktop");
}

QString CAssocUtils::DesktopFilePath(const QString& bundleId)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications/") + DesktopFileName(bundleId);
}

bool CAssocUtils::IsPdfLauncher(const QString& bundleId)
{
    return RunXdgMime({QStringLiteral("query"), QStringLiteral("default"), kPdfType}) ==
           DesktopFileName(bundleId);
}

bool CAssocUtils::SetPdfLauncher(const QString& bundleId, const QString& title, bool makeDefault)
{
    const QString path = DesktopFilePath(bundleId);
    CFileUtils::MakeDirPath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QString name = title;
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %f\n"
                       "MimeType=application/pdf;\nTerminal=false\nCategories=Office;Viewer;\n")
            .arg(name, CFileUtils::QuoteDesktopExec(CFileUtils::GetApplicationFilePath()));
    if (!CFileUtils::WriteFileData(path, entry))
        return false;
    if (!makeDefault)
        return true;
    bool ok = false;
    RunXdgMime({QStringLiteral("default"), DesktopFileName(bundleId), kPdfType}, &ok);
    return ok;
}

bool CAssocUtils::ResetPdfLauncher(const QString& bundleId)
{
    RemoveDefaultEntry(DesktopFileName(bundleId));
    QFile::remove(DesktopFilePath(bundleId));
    return true;
}

} // namespace OxBase
