#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The sticky-note editor: author, date and the note text. It is hidden, never closed: when it loses
// activation or its Delete button is pressed it hides and reports the text (empty after Delete).
class OXPDF_EXPORT NotePanel : public QWidget
{
    Q_OBJECT

public:
    explicit NotePanel(QWidget* parent = nullptr);
    ~NotePanel() override;

    void SetNote(const QString& author, const QString& date, const QString& text);
    QString GetText() const;

signals:
    void SignalNoteChanged(QString text);
    void SignalPopupClose();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Finish(bool deleted);
    void UpdateText();

    QLabel* m_author = nullptr;
    QLabel* m_date = nullptr;
    QPlainTextEdit* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    bool m_finishing = false;
};
