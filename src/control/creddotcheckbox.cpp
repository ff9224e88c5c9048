/*
 * Adds a 4-pixel badge to a check box and lets callers show, hide and query it.
 */
#include "creddotcheckbox.h"

#include "creddot.h"

#include <QLabel>

CRedDotCheckBox::CRedDotCheckBox(QWidget* parent) : QCheckBox(parent)
{
    InitView();
}

void CRedDotCheckBox::InitView()
{
    m_redDot = AddRedDot(this, QStringLiteral("label_red_dot_mini"), 4, QMargins(20, 10, 0, 0));
}

void CRedDotCheckBox::SetRedDotVisible(bool visible)
{
    m_redDot->setVisible(visible);
}

bool CRedDotCheckBox::IsRedDotVisible()
{
    // Also false while the check box or its window is hidden.
    return m_redDot->isVisible();
}
