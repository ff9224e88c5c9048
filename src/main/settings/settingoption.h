#pragma once
// The Preferences dialog: a vertical page selector and the General, Display and Blank PDF pages.
// It writes the settings store only on Apply and hands the chosen language and appearance back to
// its caller, which applies them.

#include <qwkdialog.h>

#include <QVariantMap>

class BlankOption;
class CVTabWidget;
class DisplayOption;
class GeneralOption;
class QPushButton;
class QStackedWidget;

class SettingOption : public QWKDialog
{
    Q_OBJECT
public:
    explicit SettingOption(QWidget* parent = nullptr);

    // current: "language" and "skin"; languages: display name to language name. The dialog always
    // opens on the General page, whatever page asks for.
    void SetOption(const QVariantMap& current, QVariantMap& languages, int page);
    QString GetLanguage() const;
    QString GetSkin() const;

    // Runs the dialog over window as the main window's Preferences command does: modal, the window
    // masked. Answers {"language", "skin"} when the user applied, else an empty map. After an Apply
    // with "Default_Viewer" set, the program becomes the desktop's PDF viewer unless it already is.
    static QVariantMap Popup(QWidget* window, const QVariantMap& current, QVariantMap& languages, int page);

public slots:
    void SlotClickedApply();
    void SlotTabSelectChanged(int index);

private:
    CVTabWidget* m_tabs = nullptr;
    GeneralOption* m_general = nullptr;
    DisplayOption* m_display = nullptr;
    BlankOption* m_blank = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};
