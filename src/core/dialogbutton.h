#pragma once
// The push button of every box's and dialog's button row, made in one place so the message boxes
// and the document dialogs look alike.

#include "oxcore_global.h"

class QPushButton;
class QString;
class QWidget;

// Where a dialog's button departs from the row's usual one. Set through the chained setters:
//   MakeDialogButton("button_ok", tr("Select"), parent, DialogButtonOptions().NoFocus())
struct DialogButtonOptions
{
    int minimumWidth = 88; // 0: as narrow as its text and the skin's padding allow
    int height = 28;       // 0: as high as the skin makes it
    bool takesFocus = true;

    DialogButtonOptions& MinimumWidth(int pixels)
    {
        minimumWidth = pixels;
        return *this;
    }
    DialogButtonOptions& Height(int pixels)
    {
        height = pixels;
        return *this;
    }
    // For a button beside a field or a list whose keys (Return, the arrows) must stay with it.
    DialogButtonOptions& NoFocus()
    {
        takesFocus = false;
        return *this;
    }
};

// A push button named for the skin ("button_ok", "button_cancel", ...), by default 28 px high and at
// least 88 px wide, laid out by its own rectangle so the skin's margins do not shift it.
OXCORE_EXPORT QPushButton* MakeDialogButton(const char* objectName, const QString& text, QWidget* parent,
                                            const DialogButtonOptions& options = DialogButtonOptions());
