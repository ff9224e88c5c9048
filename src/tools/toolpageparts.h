#pragma once
// What both kinds of tool page share: widget naming, the empty page, the error tip, the file name
// check, the busy overlay.

#include <QList>
#include <QWidget>

class BasePDFTool;
class CErrorWidget;
class CImageButton;
class CProcessBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QString;
class QStringList;
class WaitingSpinnerWidget;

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
// The frame of a tool page: a stack filling page whose first page is the empty page built as
// above; the caller adds its work page second.
QStackedWidget* BuildToolStack(QWidget* page, ToolEmptyPage* empty, int spacing, int gap, bool withToolHint);

// The two menus of a tool page: add ("Add Files", "Add Folder") and sort (the four keys, a
// separator, the two orders; the first of each checked, each group exclusive).
struct ToolMenus
{
    QMenu* add = nullptr;
    QAction* addFiles = nullptr;
    QAction* addFolder = nullptr;
    QMenu* sort = nullptr;
    QList<QAction*> keys;
    QList<QAction*> orders;
};
ToolMenus BuildToolMenus(QWidget* page);
// Sets the menus' texts; the order entries read as fits the sort key (0 to 3).
void UpdateToolMenuTexts(const ToolMenus& menus, int key);
// Opens menu just below anchor, moved left by shift pixels (to line up with the button left of an
// arrow).
void PopToolMenu(QWidget* anchor, QMenu* menu, int shift);

// An add button of a tool page and the arrow beside it that opens the add menu (null: none).
struct ToolAddButton
{
    QPushButton* button = nullptr;
    QPushButton* arrow = nullptr;
};
// Wires a tool page's add controls: each button and the menu's "Add Files" ask for files in the
// file dialog (showing filter); each arrow opens the add menu lined up with its button; "Add
// Folder" asks for a folder and takes its files whose names match folderPatterns (every file when
// empty). What is chosen goes to page->AddFiles, and the dialogs start next time where it was.
void ConnectToolAddControls(BasePDFTool* page, const ToolMenus& menus, const QList<ToolAddButton>& buttons,
                            const QString& filter, const QStringList& folderPatterns);
// Adds each path through page->AddFile; returns the file names of those it refused.
QStringList AddEachToolFile(BasePDFTool* page, const QStringList& paths);
// The failed-files box over page lists the names of files that could not be added. Nothing when
// names is empty.
void ShowToolRefusedFiles(QWidget* page, const QStringList& names);
// Lets the user choose the output folder, starting at the one folder shows.
void BrowseToolOutputFolder(QWidget* page, QLineEdit* folder);
// A "combo_box" of height 24 whose pop-up items the style sheet reaches.
QComboBox* MakeToolCombo(QWidget* parent, int minimumWidth);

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
// The status column of a file row: a stack whose page index is the row's state (nothing, nothing,
// the spinner, "label_failed", "label_success", the cancelled text "label_gray", which the row sets
// in UpdateText). The spinner's lines have the length, width and inner radius given.
struct ToolRowStatus
{
    QStackedWidget* stack = nullptr;
    WaitingSpinnerWidget* spinner = nullptr;
    QLabel* cancelled = nullptr;
};
ToolRowStatus BuildToolRowStatus(QWidget* row, int lineLength, int lineWidth, int innerRadius);
// The text of a cancelled row's status.
QString CancelledStatusText();
// After a run: the failed-files box over page lists each file that was not converted, with why
// ("name: reason"). Nothing when lines is empty.
void ShowToolRunFailures(QWidget* page, const QStringList& lines);
// The output folder a tool page starts with: the user's Documents folder when it exists, else home.
// (The desktop folder is missing in many homes.)
QString DefaultToolOutputFolder();
// Readies folder to take a run's output: a missing folder is made when its parent exists. False
// with the reason, for the page to say before the run starts, when it cannot be written.
bool PrepareToolOutputFolder(const QString& folder, QString* reason);
// The folder the converter window's file dialogs start in: where the last file or folder was
// chosen, else the default output folder.
QString LastToolFolder();
void RememberToolFolder(const QString& folder);
// Asks whether to cancel the running task; 1 means cancel. "Continue" is the default answer.
int AskToolCancel(QWidget* page);
// The label of a sort order entry for a sort key (0 time added, 1 last modified, 2 name, 3 size).
QString SortOrderText(int key, bool descending);
