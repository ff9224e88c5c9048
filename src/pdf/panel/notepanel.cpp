#include "notepanel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NotePanel::NotePanel(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("widget_content"));
    frame->setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* header = new QHBoxLayout;
    m_author = new QLabel(frame);
    m_author->setObjectName(QStringLiteral("label_author"));
    m_author->setTextFormat(Qt::PlainText); // the author is the document's text
    m_date = new QLabel(frame);
    m_date->setObjectName(QStringLiteral("label_date"));
    m_delete = new QPushButton(frame);
    m_delete->setObjectName(QStringLiteral("button_delete"));
    m_delete->setFocusPolicy(Qt::NoFocus);
    header->addWidget(m_author);
    header->addStretch();
    header->addWidget(m_date);
    header->addWidget(m_delete);
    layout->addLayout(header);
    m_edit = new QPlainTextEdit(frame);
    m_edit->setObjectName(QStringLiteral("edit_note"));
    layout->addWidget(m_edit);
    resize(260, 180);

    connect(m_delete, &QPushButton::clicked, this, [this] { Finish(true); });
    UpdateText();
}

NotePanel::~NotePanel() = default;

void NotePanel::SetNote(const QString& author, const QString& date, const QString& text)
{
    m_author->setText(author);
    m_date->setText(date);
    m_edit->setPlainText(text);
}

QString NotePanel::GetText() const
{
    return m_edit->toPlainText();
}

void NotePanel::Finish(bool deleted)
{
    if (m_finishing || !isVisible())
        return;
    m_finishing = true;
    if (deleted)
        m_edit->clear();
    hide();
    emit SignalNoteChanged(m_edit->toPlainText());
    emit SignalPopupClose();
    m_finishing = false;
}

bool NotePanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        Finish(false);
    return QWidget::event(event);
}

void NotePanel::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the view keeps one editor and reuses it.
    event->ignore();
    Finish(false);
}

void NotePanel::UpdateText()
{
    m_delete->setText(QObject::tr("Delete"));
    m_edit->setPlaceholderText(QObject::tr("Add a note"));
}

void NotePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
