/*
 * Starts with the text masked and lets a checkable button inside the edit switch the echo mode.
 */
#include "cstyleedit.h"

#include "editbutton.h"

#include <QPushButton>

CStyleEdit::CStyleEdit(QWidget* parent) : QLineEdit(parent)
{
    InitView();
}

void CStyleEdit::InitView()
{
    setEchoMode(QLineEdit::Password);
    QPushButton* eye = AddEditButton(this, QStringLiteral("edit_switch"), 16, QMargins(12, 0, 12, 0));
    eye->setCheckable(true);
    // Clicking the eye leaves the keyboard focus in the edit.
    eye->setFocusPolicy(Qt::NoFocus);
    connect(eye, &QPushButton::toggled, this,
            [this](bool checked) { setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password); });
}
