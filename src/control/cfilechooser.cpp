/*
 * Opens the file dialogs at a place that exists, and lets a preset function answer in their stead.
 * Each request first moves its start up to an existing folder, then records caption, start and
 * filter, and only then asks the preset or the dialog. LastRequest therefore reports the adjusted
 * start, while the preset receives the path as the caller gave it. Both the preset and the last
 * request are shared by the whole process.
 */
#include "cfilechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

CFileChooser::PresetAnswer& Preset()
{
    static CFileChooser::PresetAnswer answer;
    return answer;
}

CFileChooser::Request& Last()
{
    static CFileChooser::Request request;
    return request;
}

void Remember(const QString& caption, const QString& start, const QString& filter)
{
    Last() = {caption, start, filter};
}

} // namespace

// Climbs from the path to its nearest existing folder: if only /data exists, /data/old/2020
// becomes /data. An empty path is returned as it is.
QString CFileChooser::ExistingFolder(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        // The root is its own parent, so this test ends the climb.
        if (parent == path)
            return QDir::homePath(); // nothing of the path exists, not even its root
        path = parent;
    }
    return path;
}

// Keeps the file name and repairs only its folder: /data/old/a.pdf becomes /data/a.pdf when
// /data/old is missing. A path ending in a slash has no file name and is treated as a folder.
QString CFileChooser::ExistingProposal(const QString& proposed)
{
    if (proposed.isEmpty())
        return proposed;
    const QFileInfo info(proposed);
    if (info.fileName().isEmpty())
        return ExistingFolder(proposed);
    return QDir(ExistingFolder(info.absolutePath())).filePath(info.fileName());
}

CFileChooser::Request CFileChooser::LastRequest()
{
    return Last();
}

QString CFileChooser::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                      const QString& filter)
{
    return GetSaveFileName(parent, caption, proposed, filter, nullptr);
}

QString CFileChooser::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                      const QString& filter, QString* selectedFilter)
{
    const QString start = ExistingProposal(proposed);
    Remember(caption, start, filter);
    if (Preset())
        return Preset()(caption, proposed);
    return QFileDialog::getSaveFileName(parent, caption, start, filter, selectedFilter);
}

QString CFileChooser::GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter)
{
    const QString start = ExistingFolder(folder);
    Remember(caption, start, filter);
    if (Preset())
        return Preset()(caption, folder);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QStringList CFileChooser::GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                           const QString& filter)
{
    const QString start = ExistingFolder(folder);
    Remember(caption, start, filter);
    if (Preset()) {
        const QString answer = Preset()(caption, folder);
        // Splitting an empty string would give a list with one empty name, so a cancelled choice
        // is turned into an empty list here.
        return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('\n'));
    }
    return QFileDialog::getOpenFileNames(parent, caption, start, filter);
}

QString CFileChooser::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    const QString start = ExistingFolder(folder);
    Remember(caption, start, QString());
    if (Preset())
        return Preset()(caption, folder);
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

void CFileChooser::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}
