/*
 * Keeps the button's name, text and sizes in fields until the button exists, then applies them in
 * one go. Showing the plate or calling Button() triggers that creation. Setters write the field
 * first and also update the button if it is already there, so their order relative to creation
 * doesn't matter.
 */
#include "cshadowbutton.h"

#include "cwidgetutils.h"

#include <QHBoxLayout>
#include <QPushButton>

CShadowButton::CShadowButton(QWidget* parent) : CShadowWidget(parent) {}

CShadowButton::~CShadowButton() = default;

void CShadowButton::setVisible(bool visible)
{
    // Made while the plate is still hidden, so it shows with it.
    if (visible)
        Button();
    CShadowWidget::setVisible(visible);
}

QPushButton* CShadowButton::Button()
{
    if (!m_button)
        InitView();
    return m_button;
}

// Must run only once, which Button() ensures by checking m_button.
void CShadowButton::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Ties the plate to the layout's size hint, so it resizes when the button's text or height
    // changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_button = new QPushButton(this);
    m_button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    if (!m_buttonName.isEmpty())
        m_button->setObjectName(m_buttonName);
    // The initial -1 means no width was set; 0 counts as a set value.
    if (m_buttonMinimumWidth >= 0)
        m_button->setMinimumWidth(m_buttonMinimumWidth);
    if (m_buttonHeight >= 0)
        m_button->setFixedHeight(m_buttonHeight);
    m_button->setText(m_buttonText);
    layout->addWidget(m_button);
    // Where it stood in the focus chain when it was made with the plate.
    CWidgetUtils::PlaceInFocusChain(this, {m_button});
    connect(m_button, &QPushButton::clicked, this, &CShadowButton::SignalButtonClicked);
}

void CShadowButton::SetButtonObjectName(const QString& name)
{
    m_buttonName = name;
    if (m_button)
        m_button->setObjectName(name);
}

void CShadowButton::SetButtonMinimumWidth(int width)
{
    m_buttonMinimumWidth = width;
    if (m_button)
        m_button->setMinimumWidth(width);
}

void CShadowButton::SetButtonFixedHeight(int height)
{
    m_buttonHeight = height;
    if (m_button)
        m_button->setFixedHeight(height);
}

void CShadowButton::SetButtonText(const QString& text)
{
    m_buttonText = text;
    if (m_button)
        m_button->setText(text);
}

void CShadowButton::ButtonAnimateClick(int msec)
{
    // Creates the button if needed, so this works on a plate that was never shown.
    Button()->animateClick(msec);
}
