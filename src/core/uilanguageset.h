#pragma once
// The Language dialog: one combo box of the edition's languages (display name, language Name).

#include <QMap>
#include <QVariant>

#include <qwkdialog.h>

class QComboBox;
class QPushButton;

class UILanguageSet : public QWKDialog
{
    Q_OBJECT
public:
    explicit UILanguageSet(QWidget* parent = nullptr);

    // Lists every entry (key shown, value as item data) and selects the one whose value is current.
    void SetLanguageList(const QString& current, const QMap<QString, QVariant>& languages);
    // The item data of the selected entry; empty when the list is empty.
    QString GetLanguage();

private:
    void InitView();
    void InitConnect();

    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QComboBox* m_languages = nullptr;
};
