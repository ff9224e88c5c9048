#include "notepanel.h"

#include <cwindowcompositing.h>

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NotePanel::NotePanel(QWidget* parent)
    // A tool window rather than a tool tip: window managers give it the keyboard when it is
    // activated, so the user can type the note.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    // Rounded corners need a desktop that blends translucent windows; elsewhere they would show
    // black, so the note is a plain rectangle there.
    const bool composited = CWindowCompositing::IsAvailable();
    setAttribute(Qt::WA_TranslucentBackground, composited);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("QWidget#widget_content{border:none;border-radius:%2px;background:%1;}")
                               .arg(QColor(QStringLiteral("#FFF066")).name())
                               .arg(composited ? 10 : 0));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(content);

    m_close = new QPushButton(content);
    m_close->setObjectName(QStringLiteral("note_close"));
    m_close->setFixedSize(24, 24);
    m_close->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_author = new QLabel(QStringLiteral("Author"), content);
    m_author->setObjectName(QStringLiteral("label_user"));
    m_author->setTextFormat(Qt::PlainText); // the author comes from the document
    m_date = new QLabel(QStringLiteral("12/23/2024 11:12:45"), content);
    m_date->setObjectName(QStringLiteral("label_date"));
    m_date->setTextFormat(Qt::PlainText);
    m_edit = new QPlainTextEdit(content);
    m_edit->setFixedSize(324, 142);
    m_delete = new QPushButton(content);
    m_delete->setObjectName(QStringLiteral("note_delete"));
    m_delete->setFixedSize(24, 24);
    m_delete->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(m_author, 0, 0, 1, 6);
    grid->addWidget(m_close, 0, 6);
    grid->addWidget(m_date, 1, 0, 1, 6);
    grid->addWidget(m_edit, 2, 0, 1, 7);
    grid->addWidget(m_delete, 3, 0);
    setFixedWidth(348);

    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_delete, &QPushButton::clicked, this, &NotePanel::SlotClickedDelete);
}

NotePanel::~NotePanel() = default;

void NotePanel::SetNote(const QString& author, const QString& date, const QString& text)
{
    m_author->setText(author);
    m_date->setText(date);
    m_edit->setPlainText(text);
    if (text.isEmpty())
        m_edit->setFocus();
    else
        m_close->setFocus();
}

QString NotePanel::GetText() const
{
    return m_edit->toPlainText();
}

void NotePanel::SlotClickedDelete()
{
    m_edit->clear();
    close();
}

bool NotePanel::event(QEvent* event)
{
    // A click anywhere outside takes the activation away: that closes the note and reports it. A
    // hidden panel is not activated, so it reports nothing more.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    return QWidget::event(event);
}

void NotePanel::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the view keeps one editor and shows it again for the next note.
    event->ignore();
    if (!isVisible())
        return;
    hide();
    emit SignalPopupClose();
    m_edit->clearFocus();
    emit SignalNoteChanged(m_edit->toPlainText());
}
