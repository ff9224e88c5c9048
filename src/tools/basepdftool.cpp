/*
 * Turns Qt's language and style change events into UpdateText and UpdateStyle calls, then passes
 * each event on to QWidget.
 */
#include "basepdftool.h"

#include <QEvent>

BasePDFTool::BasePDFTool(QWidget* parent) : QWidget(parent) {}

void BasePDFTool::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}
