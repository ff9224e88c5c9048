#pragma once
#include "oxcontrol_global.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The one way the system asks the user for files, so tests can answer instead of a real dialog.
class OXCONTROL_EXPORT CFileChooser
{
public:
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                   const QString& filter);
    // The same, telling which filter the user chose (left as it is when a test answers).
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                   const QString& filter, QString* selectedFilter);
    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter);
    // Several files; a test's answer names them one a line.
    static QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter);
    static QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);

    // The folder a dialog starts in: folder itself when it exists, else its nearest existing parent;
    // empty stays empty (the dialog's own default). A dialog given a folder that does not exist
    // would offer that folder's name as the file name.
    static QString ExistingFolder(const QString& folder);
    // A proposed file for a save dialog whose folder exists (see ExistingFolder); the name is kept.
    static QString ExistingProposal(const QString& proposed);

    // What the last request would show in a real dialog: its start (folder or proposed file, after
    // the two functions above) and its filter. Tests read it; it is kept also when a test answers.
    struct Request
    {
        QString caption;
        QString start;
        QString filter;
    };
    static Request LastRequest();

    // For tests only: while set, answers every request (caption, proposed path or folder) instead of
    // a dialog; an empty answer is a cancelled dialog.
    using PresetAnswer = std::function<QString(const QString& caption, const QString& proposed)>;
    static void SetPresetAnswer(PresetAnswer answer);
};
