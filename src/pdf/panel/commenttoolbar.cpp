#include "commenttoolbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

CommentToolbar::CommentToolbar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto add = [this, layout](const char* name, void (CommentToolbar::*signal)()) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, signal] {
            hide();
            emit(this->*signal)();
        });
        return button;
    };
    m_copy = add("button_copy", &CommentToolbar::SignalClickedCopy);
    m_copyText = add("button_copy_text", &CommentToolbar::SignalClickedCopy);
    m_note = add("button_note", &CommentToolbar::SignalClickedNote);
    m_delete = add("button_delete", &CommentToolbar::SignalClickedDelete);
    m_property = add("button_property", &CommentToolbar::SignalClickedProperty);
    UpdateText();
}

CommentToolbar::~CommentToolbar() = default;

void CommentToolbar::SetButtonsVisible(int mask)
{
    m_copy->setVisible(mask & kCopy);
    m_copyText->setVisible(mask & kCopyText);
    m_note->setVisible(mask & kNote);
    m_delete->setVisible(mask & kDelete);
    m_property->setVisible(mask & kProperty);
    adjustSize();
}

void CommentToolbar::UpdateText()
{
    m_copy->setText(QObject::tr("Copy"));
    m_copyText->setText(QObject::tr("Copy Text"));
    m_note->setText(QObject::tr("Sticky Note"));
    m_delete->setText(QObject::tr("Delete"));
    m_property->setText(QObject::tr("Properties"));
}

void CommentToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
