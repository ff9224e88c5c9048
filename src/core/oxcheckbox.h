#pragma once
// A two-button question with a "do not ask again" check box, and the store of such marks
// (setting/check.ini in the cache folder). Results: 2 OK, 1 Cancel, 0 closed.

#include "oxcore_global.h"

#include <qwkdialog.h>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

class OXCORE_EXPORT OxCheckBox : public QWKDialog
{
    Q_OBJECT
public:
    // The leading bool has no effect; every caller passes true.
    OxCheckBox(bool, QWidget* parent);
    // Texts are used unchanged; callers translate them.
    OxCheckBox(bool, QWidget* parent, const QString& title, const QString& text, const QString& checkText,
               const QString& cancelText, const QString& okText);
    ~OxCheckBox() override;

    bool IsChecked();
    void SetChecked(bool checked);
    QString Text() const;
    void SetIconName(const QString& name);

    // Runs the box modally, or answers through the preset answer when one is set.
    int exec() override;

    // Test seam: while set, exec() returns what the function answers for the box (which it may
    // tick first with SetChecked) instead of waiting for a user. Only tests set it; an empty
    // function restores the normal modal run.
    using PresetAnswer = std::function<int(OxCheckBox* box)>;
    static void SetPresetAnswer(PresetAnswer answer);

    // Whether the user settled the question under key; false when unknown or unreadable.
    static bool IsMarked(const QString& key);
    // Remembers marked under key; on disk when the call returns.
    static void SetMarked(const QString& key, bool marked);

private:
    void InitView();
    void InitConnect();
    void InitVariable();

    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QCheckBox* m_check = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_ok = nullptr;
    int m_result = 0;
};
