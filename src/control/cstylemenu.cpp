/*
 * Adds its two hints to the existing flags, which keeps the menu a popup.
 */
#include "cstylemenu.h"

CStyleMenu::CStyleMenu(QWidget* parent) : QMenu(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

CStyleMenu::~CStyleMenu() = default;
