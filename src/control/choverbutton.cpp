/*
 * Sets the flag before emitting, so a slot that polls IsMouseEnter already reads the new state.
 */
#include "choverbutton.h"

CHoverButton::CHoverButton(QWidget* parent) : QPushButton(parent) {}

void CHoverButton::enterEvent(QEvent* event)
{
    m_mouseOver = true;
    emit SignalEnterEvent();
    QPushButton::enterEvent(event);
}

void CHoverButton::leaveEvent(QEvent* event)
{
    m_mouseOver = false;
    emit SignalLeaveEvent();
    QPushButton::leaveEvent(event);
}
