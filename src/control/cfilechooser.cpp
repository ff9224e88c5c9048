#include "cfilechooser.h"

#include <QFileDialog>

namespace {

CFileChooser::PresetAnswer& Preset()
{
    static CFileChooser::PresetAnswer answer;
    return answer;
}

} // namespace

QString CFileChooser::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                      const QString& filter)
{
    if (Preset())
        return Preset()(caption, proposed);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString CFileChooser::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                      const QString& filter, QString* selectedFilter)
{
    if (Preset())
        return Preset()(caption, proposed);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter, selectedFilter);
}

QString CFileChooser::GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter)
{
    if (Preset())
        return Preset()(caption, folder);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void CFileChooser::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}
