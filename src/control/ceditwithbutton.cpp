/*
 * Places a button in the edit and forwards its clicks. The signal carries no checked state,
 * although each click has already toggled the button when it is emitted.
 */
#include "ceditwithbutton.h"

#include "cwidgetutils.h"
#include "editbutton.h"

#include <QPushButton>

CEditWithButton::CEditWithButton(QWidget* parent) : QLineEdit(parent)
{
    InitView();
}

void CEditWithButton::InitView()
{
    QPushButton* button = AddEditButton(this, QStringLiteral("edit_button"), 24, QMargins(12, 0, 2, 0));
    button->setCheckable(true);
    connect(button, &QPushButton::clicked, this, &CEditWithButton::SignalClickedButton);
}

void CEditWithButton::RefreshStyle(QWidget* widget, const char* name, QVariant value)
{
    CWidgetUtils::RefreshStyle(widget, name, value);
}
