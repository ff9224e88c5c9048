#pragma once

#include "oxpdf_global.h"

class QPushButton;
class QString;
class QWidget;

// A push button of the document dialogs' button rows: named for the skin ("button_ok",
// "button_cancel", ...), 28 px high and at least 88 px wide, laid out by its own rectangle so the
// skin's margins do not shift it.
OXPDF_EXPORT QPushButton* MakeDialogButton(const char* objectName, const QString& text, QWidget* parent);
