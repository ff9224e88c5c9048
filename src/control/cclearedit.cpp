/*
 * Ties a button inside the edit to its text: textChanged, which also follows setText, shows or
 * hides it, and a click clears the edit. InitView must run first, since InitConnect uses the
 * button.
 */
#include "cclearedit.h"

#include "editbutton.h"

#include <QPushButton>

CClearEdit::CClearEdit(QWidget* parent) : QLineEdit(parent)
{
    InitView();
    InitConnect();
}

void CClearEdit::InitView()
{
    m_clearButton = AddEditButton(this, QStringLiteral("button_clear"), 20, QMargins(0, 0, 6, 0));
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_clearButton->hide();
}

void CClearEdit::InitConnect()
{
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_clearButton->setVisible(!text.isEmpty()); });
    connect(m_clearButton, &QPushButton::clicked, this, &QLineEdit::clear);
}
