#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QPushButton;

// The floating toolbar over a selected comment: copy (or copy text), sticky note, delete, properties.
// Every click also hides the toolbar.
class OXPDF_EXPORT CommentToolbar : public QWidget
{
    Q_OBJECT

public:
    enum ButtonBit
    {
        kCopy = 1,
        kCopyText = 2,
        kNote = 4,
        kDelete = 8,
        kProperty = 16,
    };

    explicit CommentToolbar(QWidget* parent = nullptr);
    ~CommentToolbar() override;

    void SetButtonsVisible(int mask);

signals:
    void SignalClickedCopy();
    void SignalClickedNote();
    void SignalClickedDelete();
    void SignalClickedProperty();

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateText();

    QPushButton* m_copy = nullptr;
    QPushButton* m_copyText = nullptr;
    QPushButton* m_note = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_property = nullptr;
};
