#include "ctoolitem.h"

#include <QGridLayout>
#include <QLabel>

CToolItem::CToolItem(const QString& iconName, QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("button_tool"));
    setFixedSize(232, 110);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(16, 16, 16, 16);
    m_icon = new QLabel(this);
    m_icon->setObjectName(iconName);
    m_icon->setFixedSize(32, 32);
    m_icon->setAlignment(Qt::AlignCenter);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(100);
    grid->addWidget(m_icon, 0, 0);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(m_text, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("label_new"));
    m_badge->setGeometry(178, 8, 47, 20);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->hide();
    for (QLabel* label : {m_icon, m_title, m_text, m_badge})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CToolItem::SetText(const QString& title, const QString& text)
{
    m_title->setText(title);
    m_text->setText(text);
}

void CToolItem::SetNewVisible(bool visible)
{
    m_badge->setVisible(visible);
}

bool CToolItem::IsNewVisible() const
{
    return !m_badge->isHidden();
}
