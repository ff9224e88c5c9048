#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <functional>

class CStyleEdit;
class QLabel;
class QPushButton;
class QStackedWidget;

// Takes the password protection off a document in one of two ways: with the permission password,
// which the caller checks through SignalCheckPsw (result 1), or, for a user without it, by writing
// an unprotected copy (result 2). The box itself checks nothing and touches no file.
class OXPDF_EXPORT DecryptBox : public QWKDialog
{
    Q_OBJECT

public:
    DecryptBox(const QString& fileName, QWidget* parent = nullptr);
    ~DecryptBox() override;

    // The typed password without leading and trailing white space.
    QString GetPassword() const;
    // The typed password exactly as typed (a document password may itself start or end with blanks).
    QString GetRawPassword() const;

    // 0 closed, 1 the password was accepted, 2 remove by writing a copy.
    int exec() override;

    // For tests only: while set, exec() does not wait for a user but hands the built box to the
    // function, which acts as a user would and answers the result.
    using PresetAnswer = std::function<int(DecryptBox* box)>;
    static void SetPresetAnswer(PresetAnswer answer);
    // For tests only: types the password and presses Decrypt; answers whether the box accepted it.
    bool ConfirmForTest(const QString& password);
    // For tests only: goes to the remove page and presses Remove.
    void RemoveForTest();

signals:
    void SignalCheckPsw(bool& bOk);

protected slots:
    void SlotClickedLinkPsw();
    void SlotClickedLinkRemove();
    void SlotClickedDecrypt();
    void SlotClickedRemove();

private:
    void InitView(const QString& fileName, QWidget* content);
    void InitConnect();
    QWidget* CreatePasswordPage(const QString& fileName);
    QWidget* CreateRemovePage(const QString& fileName);

    QStackedWidget* m_pages = nullptr;
    QLabel* m_passwordText = nullptr;
    CStyleEdit* m_edit = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_decrypt = nullptr;
    QPushButton* m_linkToRemove = nullptr;
    QLabel* m_removeText = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_linkToPassword = nullptr;
};
