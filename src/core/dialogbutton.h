#pragma once
// The push button of every box's and dialog's button row, made in one place so the message boxes
// and the document dialogs look alike.

#include "oxcore_global.h"

class QPushButton;
class QString;
class QWidget;

// A push button named for the skin ("button_ok", "button_cancel", ...), 28 px high and at least
// 88 px wide, laid out by its own rectangle so the skin's margins do not shift it.
OXCORE_EXPORT QPushButton* MakeDialogButton(const char* objectName, const QString& text, QWidget* parent);
