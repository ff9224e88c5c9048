#include "cbannerwidget.h"

#include <celidedlabel.h>

#include <QHBoxLayout>
#include <QPushButton>

CBannerWidget::CBannerWidget(QWidget* parent)
    : QWidget(parent), m_messageLabel(new CElidedLabel(this)), m_actionButton(new QPushButton(this)),
      m_closeButton(new QPushButton(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_messageLabel->setObjectName(QStringLiteral("banner_text"));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_actionButton->setObjectName(QStringLiteral("banner_hide"));
    m_actionButton->setMinimumWidth(64);
    m_actionButton->setFixedHeight(24);
    m_actionButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    // No action until the owner names one.
    m_actionButton->hide();
    m_closeButton->setObjectName(QStringLiteral("tool_close"));
    m_closeButton->setFixedSize(28, 28);
    m_closeButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(44, 0, 8, 1);
    layout->setSpacing(8);
    layout->addStretch();
    layout->addWidget(m_messageLabel, 1);
    layout->addWidget(m_actionButton);
    layout->addStretch();
    layout->addWidget(m_closeButton);

    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_actionButton, &QPushButton::clicked, this, &CBannerWidget::SignalClickedButton);
}

void CBannerWidget::SetText(const QString& text, const QString& buttonText)
{
    m_messageLabel->setText(text);
    m_actionButton->setText(buttonText);
    m_actionButton->setVisible(!buttonText.isEmpty());
}
