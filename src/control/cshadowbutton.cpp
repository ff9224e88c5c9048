#include "cshadowbutton.h"

#include <QHBoxLayout>
#include <QPushButton>

CShadowButton::CShadowButton(QWidget* parent) : CShadowWidget(parent)
{
    InitView();
    InitConnect();
}

CShadowButton::~CShadowButton() = default;

void CShadowButton::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_button = new QPushButton(this);
    m_button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    layout->addWidget(m_button);
}

void CShadowButton::InitConnect()
{
    connect(m_button, &QPushButton::clicked, this, &CShadowButton::SignalButtonClicked);
}

void CShadowButton::SetButtonObjectName(const QString& name)
{
    m_button->setObjectName(name);
}

void CShadowButton::SetButtonMinimumWidth(int width)
{
    m_button->setMinimumWidth(width);
}

void CShadowButton::SetButtonFixedHeight(int height)
{
    m_button->setFixedHeight(height);
}

void CShadowButton::SetButtonText(const QString& text)
{
    m_button->setText(text);
}

void CShadowButton::ButtonAnimateClick(int msec)
{
    m_button->animateClick(msec);
}
