#pragma once
// The General page of the Preferences dialog: the General settings group (default viewer, quit on
// last window, restore the last view), and the language and appearance that the dialog hands back
// to the main window.

#include <QButtonGroup>
#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

class GeneralOption : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& general);
    QVariantMap GetOption() const;

    void SetLanguage(const QString& current, QVariantMap& languages);
    QString GetLanguage() const;

    void SetSkin(const QString& skin);
    QString GetSkin() const;

    // The appearance values, indexed by the appearance button's id.
    static const QStringList& SkinValues();

    // A settings value as a check box reads it: a text is false when empty, "0" or "false".
    static bool ToBool(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* m_defaultViewer = nullptr;
    QCheckBox* m_quitClose = nullptr;
    QCheckBox* m_restoreView = nullptr;
    QComboBox* m_language = nullptr;
    QButtonGroup m_skinGroup;
    QPushButton* m_skinButtons[3] = {};
};
