#pragma once
// Shared frame of the service dialogs that the online services fill in later.

class QString;
class QWKDialog;

// Title bar with title, a short text and a Close button on the dialog's content.
void BuildServiceDialog(QWKDialog* dialog, const QString& title, const QString& text);
