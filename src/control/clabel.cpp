/*
 * Emits clicked() on a press of any mouse button, before QLabel handles it.
 */
#include "clabel.h"

CLabel::CLabel(QWidget* parent) : QLabel(parent) {}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QLabel::mousePressEvent(event);
}
