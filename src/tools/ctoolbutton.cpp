/*
 * Stacks an icon label over a text label inside a push button of fixed size. The caption lives in
 * the child label, so it is read and written through SetText and Text, while QPushButton's own
 * text stays unused.
 */
#include "ctoolbutton.h"

#include <QGridLayout>
#include <QLabel>

CToolButton::CToolButton(const QString& iconName, QWidget* parent) : QPushButton(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(16);
    layout->setContentsMargins(12, 12, 12, 12);
    m_icon = new QLabel(this);
    // The object name is what lets a style sheet choose the picture for this card.
    m_icon->setObjectName(iconName);
    m_icon->setFixedSize(20, 20);
    m_icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_icon, 0, 0);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_normal"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text->setMinimumWidth(100);
    layout->addWidget(m_text, 1, 0, 1, 2);
    setObjectName(QStringLiteral("button_tool"));
    setFixedSize(146, 80);
}

void CToolButton::SetText(const QString& text)
{
    m_text->setText(text);
}

QString CToolButton::Text() const
{
    return m_text->text();
}
