/*
 * Builds the parts a tool page puts on screen and runs the dialogs they lead to. A page builds its
 * stack and its menus, whose entries have no text until UpdateToolMenuTexts fills them, and
 * ConnectToolAddControls then leads buttons and entries to the file dialogs. Chosen paths go to
 * the page's AddFiles; AddEachToolFile passes paths on one by one and returns the names that
 * ShowToolRefusedFiles can list. The dialogs for adding share one remembered folder, while the
 * error tip and the busy box live in pointers the caller passes in.
 */
#include "toolpageparts.h"

#include "basepdftool.h"
#include "cfilelistbox.h"
#include "cprocessbox.h"
#include "toolspinner.h"

#include <cerrorwidget.h>
#include <cfilechooser.h>
#include <cfileutils.h>
#include <cimagebutton.h>
#include <cwidgetutils.h>
#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>

// The labels and both small buttons are children of the big button, so hiding or deleting drop
// takes them along. A click on the picture or a hint still reaches drop, because a plain QLabel
// passes mouse presses on to its parent.
ToolEmptyPage BuildToolEmptyPage(QWidget* parent, int spacing, int gap, bool withToolHint)
{
    ToolEmptyPage page;
    page.drop = NameToolWidget(new QPushButton(parent), "btn_add");
    auto* box = new QVBoxLayout(page.drop);
    box->setAlignment(Qt::AlignVCenter);
    box->setSpacing(spacing);
    box->setContentsMargins(0, 0, 0, 0);
    auto* picture = NameToolWidget(new QLabel(page.drop), "label_add", false);
    picture->setFixedSize(96, 96);
    box->addWidget(picture, 0, Qt::AlignHCenter);
    if (gap > 0)
        box->addSpacing(gap);
    page.hint = NameToolWidget(new QLabel(page.drop), "label_normal", false);
    page.hint->setAlignment(Qt::AlignCenter);
    box->addWidget(page.hint);
    if (withToolHint) {
        page.toolHint = NameToolWidget(new QLabel(page.drop), "label_gray", false);
        page.toolHint->setAlignment(Qt::AlignCenter);
        page.toolHint->setWordWrap(true);
        box->addWidget(page.toolHint);
    }
    if (gap > 0)
        box->addSpacing(gap);
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignHCenter);
    row->setSpacing(1);
    row->setContentsMargins(0, 0, 0, 0);
    page.add = NameToolWidget(new CImageButton(page.drop), "button_add");
    page.add->setMinimumWidth(120);
    page.add->setFixedHeight(32);
    row->addWidget(page.add);
    page.menu = NameToolWidget(new QPushButton(page.drop), "button_menu");
    page.menu->setFixedSize(24, 32);
    row->addWidget(page.menu);
    box->addLayout(row);
    return page;
}

QStackedWidget* BuildToolStack(QWidget* page, ToolEmptyPage* empty, int spacing, int gap, bool withToolHint)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* stack = new QStackedWidget(page);
    layout->addWidget(stack);
    *empty = BuildToolEmptyPage(stack, spacing, gap, withToolHint);
    // Added first, the empty page has index 0 and is the one a new stack shows. A page added later
    // stays hidden until the caller switches to it.
    stack->addWidget(empty->drop);
    return stack;
}

void ShowToolErrorTip(QWidget* page, CErrorWidget*& tip, const QString& text, bool autoHide)
{
    // tip is the caller's own pointer, taken by reference, so the widget made here is found again
    // on the next call. It has to be null before the first one.
    if (!tip) {
        tip = new CErrorWidget(page);
        tip->SetWidgetMaxWidth(480);
    }
    if (tip->isVisible())
        return;
    if (text.isEmpty()) {
        tip->hide();
        return;
    }
    tip->SetErrText(text);
    tip->ShowAnimation(autoHide);
    // Centred from the width the tip has once its text is set: a tip 480 wide on a page 1000 wide
    // goes to x 260.
    tip->move((page->width() - tip->width()) / 2, 20);
}

bool CheckToolFileName(QWidget* page, QLineEdit* field, CErrorWidget*& tip)
{
    // Only the check uses the trimmed name. The field keeps its blanks, so a caller that builds a
    // path from it has to trim again. A name of blanks alone counts as empty.
    const QString name = field->text().trimmed();
    if (name.isEmpty()) {
        ShowToolErrorTip(page, tip, QObject::tr("The file name cannot be empty"), true);
        CWidgetUtils::RefreshStyle(field, "error", true);
        return false;
    }
    // The name becomes a file in the chosen folder: a separator or ".." would put it elsewhere.
    if (OxBase::CFileUtils::CheckFileNameValid(name)) {
        // Takes back the error look that an earlier refused name left on the field.
        CWidgetUtils::RefreshStyle(field, "error", false);
        return true;
    }
    ShowToolErrorTip(page, tip, QObject::tr("Invalid file name"), true);
    CWidgetUtils::RefreshStyle(field, "error", true);
    return false;
}

void ShowToolProcessBox(QWidget* panel, CProcessBox*& box, bool show)
{
    // The box is made even when the first call asks to hide it, so box is set after any call.
    if (!box) {
        box = new CProcessBox(panel);
        box->SetText(QObject::tr("Converting, please wait..."));
    }
    if (show)
        box->Start();
    else
        box->Stop();
    box->FitToParent();
}

QString SortOrderText(int key, bool descending)
{
    // The texts are only marked here for the translation tools. They are translated by the tr call
    // below, each time, so a language changed at run time shows on the next call.
    static const char* const ascending[] = {
        QT_TRANSLATE_NOOP("QObject", "First Added First"), QT_TRANSLATE_NOOP("QObject", "Oldest First"),
        QT_TRANSLATE_NOOP("QObject", "A to Z"), QT_TRANSLATE_NOOP("QObject", "Smallest First")};
    static const char* const descendingTexts[] = {
        QT_TRANSLATE_NOOP("QObject", "Last Added First"), QT_TRANSLATE_NOOP("QObject", "Newest First"),
        QT_TRANSLATE_NOOP("QObject", "Z to A"), QT_TRANSLATE_NOOP("QObject", "Largest First")};
    // Guards the array index: a key outside 0 to 3 gives a null string. Key 1 gives "Oldest
    // First", or "Newest First" when descending.
    if (key < 0 || key > 3)
        return QString();
    return QObject::tr(descending ? descendingTexts[key] : ascending[key]);
}

void ShowToolFileInFolder(QWidget* page, const QString& path)
{
    OxMessageBox::ShowFileInFolder(page, page->window(), path);
}

void OpenToolFileWithDesktop(QWidget* page, const QString& path)
{
    // fromLocalFile keeps a name such as a#1.pdf whole, where parsing it as a URL would cut it at
    // the #. An empty path ends here without a message.
    if (path.isEmpty() || QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    OX_LOG_ERROR(QStringLiteral("tools: the desktop did not open a file"));
    OxMessageBox::information(
        true, page, page->window(), QString(), QObject::tr("Failed to Open"),
        QObject::tr("No program on this system opened %1.").arg(QDir::toNativeSeparators(path)),
        QMessageBox::Ok, 332);
}

ToolRowStatus BuildToolRowStatus(QWidget* row, int lineLength, int lineWidth, int innerRadius)
{
    ToolRowStatus status;
    status.stack = new QStackedWidget(row);
    // The order of the addWidget calls is the row's state number: 0 and 1 are the two blank
    // labels, 2 the spinner, 3 failed, 4 success, 5 cancelled. A page put in between would shift
    // the states after it.
    status.stack->addWidget(new QLabel(status.stack));
    status.stack->addWidget(new QLabel(status.stack));
    // The spinner gets a page of its own because it disables its parent while it turns; this way
    // the row and its buttons stay usable.
    auto* spinnerPage = new QWidget(status.stack);
    status.spinner = MakeToolSpinner(spinnerPage, true, lineLength, lineWidth, innerRadius);
    status.stack->addWidget(spinnerPage);
    status.stack->addWidget(NameToolWidget(new QLabel(status.stack), "label_failed", false));
    status.stack->addWidget(NameToolWidget(new QLabel(status.stack), "label_success", false));
    status.cancelled = NameToolWidget(new QLabel(status.stack), "label_gray", false);
    status.cancelled->setAlignment(Qt::AlignCenter);
    status.stack->addWidget(status.cancelled);
    return status;
}

QString CancelledStatusText()
{
    return QObject::tr("Cancelled");
}

void ShowToolRunFailures(QWidget* page, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    CFileListBox box(page);
    box.SetText(QObject::tr("These files were not converted:"));
    box.ShowMask(page->window(), false);
    box.AddItems(lines);
    // exec returns only when the box is closed, so the box can live on the stack.
    box.exec();
}

int AskToolCancel(QWidget* page)
{
    return OxMessageBox::information(
        true, page, page->window(), QString(), QObject::tr("Task in Progress"),
        QObject::tr("Your task isn't complete yet. Are you sure you want to cancel the process?"),
        QObject::tr("Cancel Process"), QString(), QObject::tr("Continue"), 3);
}

QString DefaultToolOutputFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation names a folder without making it, so the name alone does not prove that the
    // folder is there.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool PrepareToolOutputFolder(const QString& folder, QString* reason)
{
    const QFileInfo info(folder);
    // A relative path would be taken from the process's working directory, which the user does not
    // see on the page.
    if (folder.trimmed().isEmpty() || info.isRelative()) {
        *reason = QObject::tr("Choose a folder for the converted files.");
        return false;
    }
    if (!info.exists()) {
        // mkdir makes one level only: with /home/u present, /home/u/out can be made, while
        // /home/u/a/out is refused as long as a is missing. A mistyped path thus does not leave a
        // chain of new folders.
        if (!info.dir().exists() || !QDir().mkdir(folder)) {
            *reason = QObject::tr("The folder %1 does not exist and cannot be made.")
                          .arg(QDir::toNativeSeparators(folder));
            return false;
        }
        OX_LOG_INFO(QStringLiteral("tools: made the output folder"));
    }
    if (!info.isDir() || !QFileInfo(folder).isWritable()) {
        *reason = QObject::tr("The folder %1 cannot be written to. Choose another folder.")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}

namespace {
// The one remembered folder, shared by the pages that use these functions and forgotten when the
// process ends. As a function static it is built on first use.
QString& LastFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString LastToolFolder()
{
    // Checked on each call, since the folder may have been removed or unmounted in the meantime.
    // The remembered path is kept and counts again once the folder is back.
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir())
        return LastFolder();
    return DefaultToolOutputFolder();
}

void RememberToolFolder(const QString& folder)
{
    if (!folder.isEmpty())
        LastFolder() = folder;
}

ToolMenus BuildToolMenus(QWidget* page)
{
    ToolMenus menus;
    menus.add = new QMenu(page);
    menus.add->setMinimumWidth(152);
    menus.addFiles = menus.add->addAction(QString());
    menus.addFolder = menus.add->addAction(QString());
    menus.sort = new QMenu(page);
    // A QActionGroup is exclusive by default, so two groups let one key and one order be checked
    // at the same time. An action's place in its list is its number: UpdateToolMenuTexts relies on
    // four keys and two orders.
    auto addGroup = [&menus](int count, QList<QAction*>& actions) {
        auto* group = new QActionGroup(menus.sort);
        for (int i = 0; i < count; ++i) {
            QAction* action = menus.sort->addAction(QString());
            action->setCheckable(true);
            action->setChecked(i == 0);
            group->addAction(action);
            actions << action;
        }
    };
    addGroup(4, menus.keys);
    menus.sort->addSeparator();
    addGroup(2, menus.orders);
    return menus;
}

void UpdateToolMenuTexts(const ToolMenus& menus, int key)
{
    menus.addFiles->setText(QObject::tr("Add Files"));
    menus.addFolder->setText(QObject::tr("Add Folder"));
    // Position i is sort key i, in the same order as ToolListWidget::SortType.
    const QStringList keys{QObject::tr("Default"), QObject::tr("Last Modified"), QObject::tr("Name"),
                           QObject::tr("Size")};
    for (int i = 0; i < 4; ++i)
        menus.keys[i]->setText(keys[i]);
    // A key out of range leaves the two order entries with the texts they had; the other texts are
    // set by then.
    if (key < 0 || key > 3)
        return;
    menus.orders[0]->setText(SortOrderText(key, false));
    menus.orders[1]->setText(SortOrderText(key, true));
}

void PopToolMenu(QWidget* anchor, QMenu* menu, int shift)
{
    // exec runs its own event loop and returns when the menu closes. For an add button 120 wide
    // the shift is 122, which puts the menu's left edge 122 pixels left of the arrow's.
    menu->exec(anchor->mapToGlobal(QPoint(-shift, anchor->height() + 2)));
}

namespace {

void AddChosenFiles(BasePDFTool* page, const QString& filter)
{
    const QStringList files =
        CFileChooser::GetOpenFileNames(page, QStringLiteral("Open"), LastToolFolder(), filter);
    if (files.isEmpty())
        return;
    // The first file's folder stands for the whole choice. It is remembered whether or not the
    // page then takes the files.
    RememberToolFolder(QFileInfo(files.first()).absolutePath());
    page->AddFiles(files);
}

void AddChosenFolder(BasePDFTool* page, const QStringList& patterns)
{
    const QString folder =
        CFileChooser::GetExistingDirectory(page, QStringLiteral("Selected"), LastToolFolder());
    if (folder.isEmpty())
        return;
    RememberToolFolder(folder);
    const QDir dir(folder);
    QStringList files;
    // entryList does not descend, so files in subfolders are not taken. It returns bare names,
    // which would mean nothing to the page without the folder.
    for (const QString& name : dir.entryList(patterns, QDir::Files, QDir::NoSort))
        files << dir.absoluteFilePath(name);
    if (!files.isEmpty())
        page->AddFiles(files);
}

} // namespace

void ConnectToolAddControls(BasePDFTool* page, const ToolMenus& menus, const QList<ToolAddButton>& buttons,
                            const QString& filter, const QStringList& folderPatterns)
{
    // The lambdas outlive this call and so capture by value. page is also the context object of
    // the connections, which therefore end when the page is destroyed.
    const auto addFiles = [page, filter] { AddChosenFiles(page, filter); };
    for (const ToolAddButton& add : buttons) {
        QObject::connect(add.button, &QPushButton::clicked, page, addFiles);
        if (add.arrow) {
            QObject::connect(add.arrow, &QPushButton::clicked, page, [add, menu = menus.add] {
                PopToolMenu(add.arrow, menu, add.button->width() + 2);
            });
        }
    }
    QObject::connect(menus.addFiles, &QAction::triggered, page, addFiles);
    QObject::connect(menus.addFolder, &QAction::triggered, page,
                     [page, folderPatterns] { AddChosenFolder(page, folderPatterns); });
}

QStringList AddEachToolFile(BasePDFTool* page, const QStringList& paths)
{
    QStringList refused;
    for (const QString& path : paths) {
        // A refused file does not stop the ones after it.
        if (!page->AddFile(path, QString(), false))
            refused << QFileInfo(path).fileName();
    }
    return refused;
}

void ShowToolRefusedFiles(QWidget* page, const QStringList& names)
{
    if (names.isEmpty())
        return;
    CFileListBox box(page);
    box.ShowMask(page->window(), false);
    box.AddItems(names);
    box.exec();
}

void BrowseToolOutputFolder(QWidget* page, QLineEdit* folder)
{
    // A cancelled dialog gives an empty string, and the field keeps its text. The choice is not
    // passed to RememberToolFolder, so the dialogs for adding files still start where files were
    // last chosen.
    const QString chosen =
        CFileChooser::GetExistingDirectory(page, QStringLiteral("Selected"), folder->text());
    if (!chosen.isEmpty())
        folder->setText(chosen);
}

QComboBox* MakeToolCombo(QWidget* parent, int minimumWidth)
{
    auto* combo = NameToolWidget(new QComboBox(parent), "combo_box", false);
    combo->setFixedHeight(24);
    combo->setMinimumWidth(minimumWidth);
    // Parented to the combo, the delegate is deleted with it.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    return combo;
}
