/*
 * Places a 4-pixel badge 2 pixels from the top and right edges and switches its visibility on
 * request.
 */
#include "creddotbutton.h"

#include "creddot.h"

#include <QLabel>

CRedDotButton::CRedDotButton(QWidget* parent) : QPushButton(parent)
{
    InitView();
}

void CRedDotButton::InitView()
{
    m_redDot = AddRedDot(this, QStringLiteral("label_red_dot_mini"), 4, QMargins(0, 2, 2, 0));
}

void CRedDotButton::SetRedDotVisible(bool visible)
{
    m_redDot->setVisible(visible);
}
