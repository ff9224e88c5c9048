#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <functional>

class CStyleEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Encrypt PDF": the open password, the permission password and what a reader without the
// permission password may print, change and copy. Filled from the document's protection, it checks
// what the user typed and hands the result back; it never touches the document itself.
class OXPDF_EXPORT EncryptBox : public QWKDialog
{
    Q_OBJECT

public:
    explicit EncryptBox(QWidget* parent = nullptr);
    ~EncryptBox() override;

    // The protection the document has now: permission bits and both passwords (empty: none).
    void SetEncryptInfo(int permissions, const QString& permissionPassword, const QString& openPassword);
    // What the document gets: both passwords empty means no protection at all.
    void GetEncryptInfo(int& permissions, QString& permissionPassword, QString& openPassword) const;

    // Accepted only after Apply with a form that passed its checks.
    int exec() override;

    // For tests only: while set, exec() does not wait for a user but hands the built box to the
    // function, which fills and confirms it as a user would and answers the result.
    using PresetAnswer = std::function<int(EncryptBox* box)>;
    static void SetPresetAnswer(PresetAnswer answer);

private slots:
    void SlotApplyClicked();
    void SlotUserStateChanged(int state);
    void SlotOwnerStateChanged(int state);

private:
    void InitView(QWidget* content);
    void InitConnect();
    QWidget* CreateOpenPanel(QWidget* parent);
    QWidget* CreatePermissionPanel(QWidget* parent);
    // Checks one checked password field and its confirmation; false (with its message shown) when
    // they are refused.
    bool CheckPassword(CStyleEdit* edit, CStyleEdit* confirm, QLabel* error);
    void ShowError(CStyleEdit* edit, QLabel* error, const QString& text);
    void ClearError(CStyleEdit* edit, QLabel* error);

    QCheckBox* m_openCheck = nullptr;
    CStyleEdit* m_openEdit = nullptr;
    CStyleEdit* m_openConfirm = nullptr;
    QLabel* m_openError = nullptr;
    QCheckBox* m_permissionCheck = nullptr;
    CStyleEdit* m_permissionEdit = nullptr;
    CStyleEdit* m_permissionConfirm = nullptr;
    QLabel* m_permissionError = nullptr;
    QComboBox* m_printChoice = nullptr;
    QComboBox* m_changesChoice = nullptr;
    QCheckBox* m_copyCheck = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};
