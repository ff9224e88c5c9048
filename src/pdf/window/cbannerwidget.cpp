/*
 * Puts off making the banner's widgets until it is first shown. Until then SetText only stores its
 * two strings; BuildContent makes the widgets and ends by filling them from those strings, and
 * later texts go straight to the widgets.
 */
#include "cbannerwidget.h"

#include <celidedlabel.h>

#include <QHBoxLayout>
#include <QPushButton>

CBannerWidget::CBannerWidget(QWidget* parent) : QWidget(parent)
{
    // Without this attribute a QWidget subclass does not paint a style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
}

// show() and hide() arrive here too, and a set m_messageLabel marks the content as built.
void CBannerWidget::setVisible(bool visible)
{
    // Made while the banner is still hidden, so they show with it.
    if (visible && !m_messageLabel)
        BuildContent();
    QWidget::setVisible(visible);
}

void CBannerWidget::BuildContent()
{
    m_messageLabel = new CElidedLabel(this);
    m_actionButton = new QPushButton(this);
    m_closeButton = new QPushButton(this);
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
    // The left margin balances the right side: spacing 8, close button 28 and margin 8 make 44,
    // which keeps the message centred.
    layout->setContentsMargins(44, 0, 8, 1);
    layout->setSpacing(8);
    layout->addStretch();
    layout->addWidget(m_messageLabel, 1);
    layout->addWidget(m_actionButton);
    layout->addStretch();
    layout->addWidget(m_closeButton);

    // Closing only hides the banner; its widgets and text stay for the next show.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_actionButton, &QPushButton::clicked, this, &CBannerWidget::SignalClickedButton);
    ShowText();
}

void CBannerWidget::SetText(const QString& text, const QString& buttonText)
{
    m_text = text;
    m_buttonText = buttonText;
    if (m_messageLabel)
        ShowText();
}

void CBannerWidget::ShowText()
{
    m_messageLabel->setText(m_text);
    m_actionButton->setText(m_buttonText);
    m_actionButton->setVisible(!m_buttonText.isEmpty());
}
