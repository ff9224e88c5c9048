/*
 * Forwards the parent to QWidget and adds no state or setup.
 */
#include "transparentwidget.h"

TransparentWidget::TransparentWidget(QWidget* parent) : QWidget(parent) {}

TransparentWidget::~TransparentWidget() = default;
