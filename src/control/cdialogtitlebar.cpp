/*
 * Adapts the inherited bar once the base constructor has run, addressing its parts by name; the
 * close button can still be switched later.
 */
#include "cdialogtitlebar.h"

CDialogTitleBar::CDialogTitleBar(QWidget* parent) : CStyleTitleBar(parent)
{
    SetChildVisible(QStringLiteral("label_logo"), false);
    SetChildVisible(QStringLiteral("min_button"), false);
    SetChildVisible(QStringLiteral("max_button"), false);
    setFixedHeight(32);
}

CDialogTitleBar::~CDialogTitleBar() = default;

void CDialogTitleBar::SetCloseButtonVisible(bool visible)
{
    SetChildVisible(QStringLiteral("close_button"), visible);
}
