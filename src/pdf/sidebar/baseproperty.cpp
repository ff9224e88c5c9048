/*
 * Defines the panel base's constructor and destructor; derived panels supply the rest.
 */
#include "baseproperty.h"

BaseProperty::BaseProperty(QWidget* parent) : QWidget(parent) {}

BaseProperty::~BaseProperty() = default;
