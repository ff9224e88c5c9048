#pragma once
// Pieces both kinds of tool page share: the error tip, the file name check, the busy overlay.

class CErrorWidget;
class CProcessBox;
class QLineEdit;
class QString;
class QWidget;

// Shows text in the page's error tip (made on first use); a tip already shown keeps its text.
void ShowToolErrorTip(QWidget* page, CErrorWidget*& tip, const QString& text, bool autoHide);
// The trimmed name in field is a usable file name; otherwise the tip says why and the field
// takes its error look.
bool CheckToolFileName(QWidget* page, QLineEdit* field, CErrorWidget*& tip);
// Shows or hides the busy overlay over panel (made on first use).
void ShowToolProcessBox(QWidget* panel, CProcessBox*& box, bool show);
// The label of a sort order entry for a sort key (0 time added, 1 last modified, 2 name, 3 size).
QString SortOrderText(int key, bool descending);
