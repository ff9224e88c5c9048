/*
 * Lays out a row of icon buttons that turn clicks into the bar's own signals. AddButton builds and
 * wires each button, SetButtonsVisible picks the ones a given comment offers, and UpdateText sets
 * the tooltips at construction and again on a language change.
 */
#include "commenttoolbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

CommentToolbar::CommentToolbar(QWidget* parent) : CShadowWidget(parent)
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    m_separator = new QLabel(this);
    m_separator->setObjectName(QStringLiteral("label_line"));
    m_separator->setFixedSize(1, 12);
    m_copy = AddButton("button_copy", &CommentToolbar::SignalClickedCopy, true);
    // Shares the object name and the signal of m_copy, so a listener cannot tell the two apart;
    // they differ in tooltip and in whether the bar hides.
    m_copyText = AddButton("button_copy", &CommentToolbar::SignalClickedCopy, false);
    m_note = AddButton("button_note", &CommentToolbar::SignalClickedNote, true);
    m_delete = AddButton("button_delete", &CommentToolbar::SignalClickedDelete, true);
    m_property = AddButton("tool_property", &CommentToolbar::SignalClickedProperty, true);
    layout->addWidget(m_copy);
    layout->addWidget(m_copyText);
    layout->addWidget(m_note);
    layout->addWidget(m_delete);
    layout->addWidget(m_separator);
    layout->addWidget(m_property);
    UpdateText();
}

CommentToolbar::~CommentToolbar() = default;

QPushButton* CommentToolbar::AddButton(const char* name, void (CommentToolbar::*signal)(), bool hides)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(24, 24);
    // Makes the layout use the button's real 24 x 24 rectangle instead of one adjusted by the
    // style.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // Connected before hide, since slots run in connection order and the click is to be reported
    // first.
    connect(button, &QPushButton::clicked, this, signal);
    if (hides)
        connect(button, &QPushButton::clicked, this, &QWidget::hide);
    return button;
}

void CommentToolbar::SetButtonsVisible(int flags)
{
    // A button whose bit is missing is hidden: flags 9 (kCopy and kDelete) leave just those two,
    // without the separator.
    m_copy->setVisible(flags & kCopy);
    m_copyText->setVisible(flags & kCopyText);
    m_note->setVisible(flags & kNote);
    m_delete->setVisible(flags & kDelete);
    m_separator->setVisible(flags & kProperty);
    m_property->setVisible(flags & kProperty);
    adjustSize();
}

void CommentToolbar::UpdateText()
{
    // The translation context is QObject, not CommentToolbar, so the translated strings must be
    // filed there.
    m_copy->setToolTip(QObject::tr("Copy"));
    m_copyText->setToolTip(QObject::tr("Copy Text"));
    m_note->setToolTip(QObject::tr("Sticky Note"));
    m_delete->setToolTip(QObject::tr("Delete"));
    m_property->setToolTip(QObject::tr("Properties"));
}

void CommentToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    CShadowWidget::changeEvent(event);
}
