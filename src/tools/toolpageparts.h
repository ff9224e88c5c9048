#pragma once
// What both kinds of tool page share: widget naming, the empty page, the error tip, the file name
// check, the busy overlay.

#include <QWidget>

class CErrorWidget;
class CImageButton;
class CProcessBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;

// Gives widget the object name the skins select it by; buttons take no focus (noFocus), so that
// a click does not leave a focus frame on them.
template <typename W> W* NameToolWidget(W* widget, const char* name, bool noFocus = true)
{
    widget->setObjectName(QLatin1String(name));
    if (noFocus)
        widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return widget;
}

// The page a tool page shows while it holds no files: one big "btn_add" button filling the page,
// with a picture, a hint, an optional tool hint and the add button with its menu arrow.
struct ToolEmptyPage
{
    QPushButton* drop = nullptr;
    QLabel* hint = nullptr;
    QLabel* toolHint = nullptr; // "label_gray", null unless asked for
    CImageButton* add = nullptr;
    QPushButton* menu = nullptr;
};
// spacing is the room between the picture, the hints and the button row; gap is extra room
// above the hints and below them.
ToolEmptyPage BuildToolEmptyPage(QWidget* parent, int spacing, int gap, bool withToolHint);

// Shows text in the page's error tip (made on first use); a tip already shown keeps its text.
void ShowToolErrorTip(QWidget* page, CErrorWidget*& tip, const QString& text, bool autoHide);
// The trimmed name in field is a usable file name; otherwise the tip says why and the field
// takes its error look.
bool CheckToolFileName(QWidget* page, QLineEdit* field, CErrorWidget*& tip);
// Shows the file selected in its folder through the desktop; when the desktop cannot, a message
// over page says so and names the folder.
void ShowToolFileInFolder(QWidget* page, const QString& path);
// Opens the file with the desktop's program for it; when the desktop cannot, a message over page
// says so.
void OpenToolFileWithDesktop(QWidget* page, const QString& path);
// Shows or hides the busy overlay over panel (made on first use).
void ShowToolProcessBox(QWidget* panel, CProcessBox*& box, bool show);
// The label of a sort order entry for a sort key (0 time added, 1 last modified, 2 name, 3 size).
QString SortOrderText(int key, bool descending);
