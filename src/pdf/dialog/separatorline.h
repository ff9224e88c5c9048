#pragma once

#include "oxpdf_global.h"

class QLabel;
class QWidget;

// A thin line the skin draws ("label_line", 1 pixel high).
OXPDF_EXPORT QLabel* CreateSeparatorLine(QWidget* parent);
