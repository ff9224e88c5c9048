#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The sticky-note editor: a yellow window with the author, the date, the note text, a close and a
// delete button. It is never destroyed by a close: it hides, then reports SignalPopupClose and the
// text (empty after Delete). Clicking anywhere outside it closes it the same way. It is a window the
// system activates, so its text box takes the keyboard.
class OXPDF_EXPORT NotePanel : public QWidget
{
    Q_OBJECT

public:
    explicit NotePanel(QWidget* parent = nullptr);
    ~NotePanel() override;

    // Shows a note; the text box gets the focus when the text is empty, the close button otherwise.
    void SetNote(const QString& author, const QString& date, const QString& text);
    QString GetText() const;

signals:
    void SignalNoteChanged(QString str);
    void SignalPopupClose();

public slots:
    void SlotClickedDelete();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* m_close = nullptr;
    QLabel* m_author = nullptr;
    QLabel* m_date = nullptr;
    QPlainTextEdit* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
};
