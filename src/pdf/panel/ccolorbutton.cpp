/*
 * Shows the colour through a style sheet rebuilt whenever the colour or the gamma is set. The
 * gamma changes only a copy, so color() still answers what setColor stored.
 */
#include "ccolorbutton.h"

#include "colorgamma.h"

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) {}

CColorButton::~CColorButton() = default;

void CColorButton::setColor(const QColor& color)
{
    m_color = color;
    Restyle();
}

void CColorButton::setGamma(float* gamma)
{
    m_gamma = gamma;
    Restyle();
}

void CColorButton::Restyle()
{
    QColor shown = m_color;
    applyGamma(m_gamma, shown);
    setStyleSheet(
        QStringLiteral("QPushButton{background-color:%1;border:1px solid #808080;border-radius:6px;}")
            .arg(shown.name()));
}
