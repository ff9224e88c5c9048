#pragma once

#include "oxpdf_global.h"

#include <QString>

class QWidget;

// Tells the user that a tool's action is not built in this version: one log line and a message box
// over the window the tool works in. Every tool without its action calls it where the action would
// run; a tool whose action is built simply stops calling it.
class OXPDF_EXPORT CUnavailableNotice
{
public:
    // toolName: the tool's translated name. The box opens on the next turn of the event loop (the
    // callers are mouse handlers, which must not run a modal loop of their own), one at a time.
    static void Show(QWidget* anchor, const QString& toolName);
};
