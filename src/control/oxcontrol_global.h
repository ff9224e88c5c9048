#pragma once
#include <QtGlobal>
// Every exported class of the widget library carries OXCONTROL_EXPORT.
#define OXCONTROL_EXPORT Q_DECL_EXPORT
