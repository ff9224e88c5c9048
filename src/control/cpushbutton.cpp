/*
 * Replaces the button's icon with a single picture chosen from its state, then lets the style draw
 * the button.
 */
#include "cpushbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

void CPushButton::initStyleOption(QStyleOptionButton* option) const
{
    if (!option)
        return;
    QPushButton::initStyleOption(option);
    if (option->icon.isNull())
        return;
    // The order matters: a pressed button under the pointer is both sunken and hovered, and must
    // get Selected rather than Active.
    QIcon::Mode mode = QIcon::Normal;
    if (option->state & QStyle::State_Sunken)
        mode = QIcon::Selected;
    else if (option->state & QStyle::State_MouseOver)
        mode = QIcon::Active;
    else if (!(option->state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    option->icon = QIcon(option->icon.pixmap(option->iconSize, mode, QIcon::Off));
}

void CPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    // Calls this class's version, so the style receives the replaced icon.
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}
