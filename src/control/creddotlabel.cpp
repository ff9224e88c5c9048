/*
 * Gives a label an 8-pixel badge, set 2 pixels in from the top and right edges.
 */
#include "creddotlabel.h"

#include "creddot.h"

CRedDotLabel::CRedDotLabel(QWidget* parent) : QLabel(parent)
{
    InitView();
}

void CRedDotLabel::InitView()
{
    m_redDot = AddRedDot(this, QStringLiteral("label_red_dot"), 8, QMargins(0, 2, 2, 0));
}

void CRedDotLabel::SetRedDotVisible(bool visible)
{
    m_redDot->setVisible(visible);
}
