#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <functional>

class CStyleEdit;
class QLabel;
class QPushButton;

// The modal prompt for a document password. It never judges a password itself: on every
// confirmation it asks its receiver through SignalCheckPsw and closes only when the receiver
// accepted; otherwise it says "Incorrect password" and waits for the next try.
class OXPDF_EXPORT PswBox : public QWKDialog
{
    Q_OBJECT

public:
    explicit PswBox(QWidget* parent = nullptr);
    ~PswBox() override;

    void SetBoxTitle(const QString& title);
    void SetBoxText(const QString& text);
    // The typed password without leading and trailing white space.
    QString getPassword() const;
    // The typed password exactly as typed (a document password may itself start or end with blanks).
    QString getRawPassword() const;

    // 1 when the receiver accepted a password, 0 when the user gave up.
    int exec() override;

    // For tests only: while set, exec() does not wait for a user but hands the built box to the
    // function, which types and confirms as a user would and answers the result.
    using PresetAnswer = std::function<int(PswBox* box)>;
    static void SetPresetAnswer(PresetAnswer answer);
    // For tests only: types the password into the field and presses OK; answers whether the box
    // accepted it.
    bool ConfirmForTest(const QString& password);

signals:
    void SignalCheckPsw(bool& bOk);

private slots:
    void SlotClickedOK();

private:
    void InitView(QWidget* content);
    void InitConnect();

    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    CStyleEdit* m_edit = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
