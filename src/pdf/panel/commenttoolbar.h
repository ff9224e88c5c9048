#pragma once

#include "oxpdf_global.h"

#include <cshadowwidget.h>

class QLabel;
class QPushButton;

// The floating bar over a selected comment: Copy, Copy Text, Sticky Note, Delete and, after a
// separator, Properties. Every button but Copy Text hides the bar once it has reported its click;
// Copy Text keeps it, so the user can copy again or go on to another command.
class OXPDF_EXPORT CommentToolbar : public CShadowWidget
{
    Q_OBJECT

public:
    enum ButtonBit
    {
        kCopy = 1,
        kCopyText = 2,
        kNote = 4,
        kDelete = 8,
        kProperty = 16, // with the separator before it
    };

    explicit CommentToolbar(QWidget* parent = nullptr);
    ~CommentToolbar() override;

    void SetButtonsVisible(int flags);

signals:
    void SignalClickedCopy();
    void SignalClickedNote();
    void SignalClickedDelete();
    void SignalClickedProperty();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* AddButton(const char* name, void (CommentToolbar::*signal)(), bool hides);
    void UpdateText();

    QLabel* m_separator = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_copyText = nullptr;
    QPushButton* m_note = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_property = nullptr;
};
