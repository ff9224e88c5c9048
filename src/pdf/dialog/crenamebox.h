#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <functional>

class CClearEdit;
class QLabel;
class QPushButton;

// Renames a file inside its folder: the user edits the base name only, the folder and the suffix
// stay. Unusable names are refused under the field and the box stays open. By default the box
// renames the file itself; a caller that must rename (an open document) takes the new path
// through SignalNewName and answers whether it succeeded.
class OXPDF_EXPORT CRenameBox : public QWKDialog
{
    Q_OBJECT

public:
    explicit CRenameBox(QWidget* parent = nullptr);
    ~CRenameBox() override;

    // Takes the current full path of the file (not a new name).
    void SetNewName(const QString& filePath);
    // The new full path after a successful rename; empty before.
    QString GetNewName() const;
    void setUseDefault(bool useDefault);

    // The path a name confirmed for the file at currentPath leads to: same folder, same suffix.
    static QString ComposeNewPath(const QString& currentPath, const QString& name);

    // 1 after a successful rename, 0 when nothing was renamed.
    int exec() override;

    // For tests only: while set, exec() does not wait for a user but hands the built box to the
    // function, which types and confirms as a user would and answers the result.
    using PresetAnswer = std::function<int(CRenameBox* box)>;
    static void SetPresetAnswer(PresetAnswer answer);
    // For tests only: types the name into the field and presses OK; answers the error text shown
    // (empty when the box closed).
    QString ConfirmForTest(const QString& name);

signals:
    void SignalNewName(bool& bOk, const QString& strFileName);

protected:
    // Return confirms; every other key, Escape too, is left to the widget so the box stays open.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void SlotClickedOK();

private:
    void InitView(QWidget* content);
    void InitConnect();
    // The refusal for a composed new path, or empty when the name may be used.
    QString CheckNewPath(const QString& name, const QString& newPath) const;

    QLabel* m_title = nullptr;
    CClearEdit* m_edit = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QString m_currentPath;
    QString m_newPath;
    bool m_useDefault = true;
};
