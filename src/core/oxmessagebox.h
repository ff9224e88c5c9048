#pragma once
// The system's modal message and question box: icon, message, optional grey tip and up to three
// buttons stacked vertically. Results: 3 top button, 2 middle, 1 lowest, 0 closed.

#include "oxcore_global.h"

#include <qwkdialog.h>

#include <functional>

class QLabel;
class QPushButton;

class OXCORE_EXPORT OxMessageBox : public QWKDialog
{
    Q_OBJECT
public:
    // The leading bool has no effect; every caller passes true.
    OxMessageBox(bool, QWidget* parent);
    // buttons: QMessageBox::No or Cancel show the lowest button (1), Yes or Ok the top one (3).
    OxMessageBox(bool, QWidget* parent, const QString& title, const QString& text, const QString& tip,
                 int buttons);
    // Each button shows its text (used unchanged) and is hidden when the text is empty;
    // button1 is drawn lowest (1), button3 on top (3).
    OxMessageBox(bool, QWidget* parent, const QString& title, const QString& text, const QString& tip,
                 const QString& button1, const QString& button2, const QString& button3);
    ~OxMessageBox() override;

    // Runs a box modally; maskWidget (when not null) is dimmed while it is up.
    static int information(bool, QWidget* parent, QWidget* maskWidget, const QString& title,
                           const QString& text, const QString& tip, int buttons, int width);
    // defaultButton (1 to 3) is the one Enter presses; 0 leaves the box without one.
    static int information(bool, QWidget* parent, QWidget* maskWidget, const QString& title,
                           const QString& text, const QString& tip, const QString& button1,
                           const QString& button2, const QString& button3, int defaultButton = 0);

    // Shows the file in its folder through the desktop's file manager or folder opener; when the
    // desktop can do neither, tells the user over maskWidget where the file is.
    static void ShowFileInFolder(QWidget* parent, QWidget* maskWidget, const QString& path);

    void SetBoxWidth(int width);
    void SetIconName(const QString& name);
    void SetTitle(const QString& title);
    void SetButton(int buttons);
    void SetText(const QString& text);
    void SetTip(const QString& tip);
    // The button (1 to 3) that Enter presses; 0 none.
    void SetDefaultButton(int code);
    int DefaultButton() const;

    // Test seam: while set, information() builds the box as usual but, instead of waiting for a
    // user, returns what the function answers for it. Only tests set it; an empty function
    // restores the normal modal run.
    using PresetAnswer = std::function<int(OxMessageBox* box)>;
    static void SetPresetAnswer(PresetAnswer answer);

private:
    void InitVariable();
    void InitView();
    void InitConnect();
    static int Run(OxMessageBox& box, QWidget* maskWidget);

    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_tip = nullptr;
    QPushButton* m_button1 = nullptr;
    QPushButton* m_button2 = nullptr;
    QPushButton* m_button3 = nullptr;
    int m_result = 0;
};
