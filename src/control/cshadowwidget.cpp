#include "cshadowwidget.h"

#include <QGraphicsDropShadowEffect>

CShadowWidget::CShadowWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

CShadowWidget::~CShadowWidget() = default;

QColor CShadowWidget::getShadowColor() const
{
    return m_shadowColor;
}

void CShadowWidget::setShadowColor(QColor color)
{
    m_shadowColor = color;
    // The effect is made lazily so that a widget no skin colours costs no off-screen rendering.
    if (!m_shadowEffect) {
        m_shadowEffect = new QGraphicsDropShadowEffect(this);
        m_shadowEffect->setOffset(0, 0);
        m_shadowEffect->setBlurRadius(24);
        setGraphicsEffect(m_shadowEffect);
    }
    m_shadowEffect->setColor(m_shadowColor);
}
