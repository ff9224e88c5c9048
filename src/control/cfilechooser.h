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

    // For tests only: while set, answers every request (caption, proposed path or folder) instead of
    // a dialog; an empty answer is a cancelled dialog.
    using PresetAnswer = std::function<QString(const QString& caption, const QString& proposed)>;
    static void SetPresetAnswer(PresetAnswer answer);
};
