#pragma once
// A two-button question with a "do not ask again" check box, and the store of such marks
// (setting/check.ini in the cache folder). Results: 2 OK, 1 Cancel, 0 closed.

#include "oxcore_global.h"

#include <qwkdialog.h>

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
    void SetIconName(const QString& name);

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
