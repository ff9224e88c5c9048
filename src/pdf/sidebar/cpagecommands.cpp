/*
 * Runs the page commands for a view, whether they come from its context menu, from HandleKey or
 * from a direct call. These paths meet in the same command methods, which look up the model, check
 * the page-edit level through Allowed and then pass the selected pages or an insert position to
 * CThumbListModel. The level is therefore checked again even though SetLevel already greys out
 * menu items, since key presses bypass the menu. Page size and print are only signalled. The owner
 * has to call SetLevel when the level changes, as m_level starts at 0.
 */
#include "cpagecommands.h"

#include "sidebar/cthumblistmodel.h"

#include <cgareportmanager.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace {

// Used by the boxes Warn shows; Confirm does not pass a width.
constexpr int kMessageWidth = 332;

} // namespace

// The view is the parent of both this object and the menu, so they are deleted along with it.
// Without withSize, m_size stays null, and the code that loops over the actions or sets their
// texts must allow for that.
CPageCommands::CPageCommands(QAbstractItemView* view, bool withSize) : QObject(view), m_view(view)
{
    m_menu = new QMenu(view);
    m_copy = AddAction(QKeySequence::Copy);
    m_paste = AddAction(QKeySequence::Paste);
    m_delete = AddAction(QKeySequence::Delete);
    m_menu->addSeparator();
    m_insert = AddAction(QKeySequence());
    if (withSize)
        m_size = AddAction(QKeySequence());
    m_menu->addSeparator();
    m_rotateRight = AddAction(QKeySequence());
    m_rotateLeft = AddAction(QKeySequence());
    m_menu->addSeparator();
    m_print = AddAction(QKeySequence::Print);
    connect(m_menu, &QMenu::triggered, this, &CPageCommands::SlotTriggered);
    // Only the texts are set here; the icons appear once UpdateStyle has been called.
    UpdateText();
}

QAction* CPageCommands::AddAction(const QKeySequence& keys)
{
    QAction* action = m_menu->addAction(QString());
    action->setIconVisibleInMenu(true);
    if (!keys.isEmpty()) {
        // Shown only: the keys themselves reach the view's key handler and the window's shortcuts.
        action->setShortcut(keys);
        // This context ties the key to the menu itself, so the action neither takes Ctrl+C from
        // the view nor competes with a window shortcut for the same key.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    return action;
}

void CPageCommands::UpdateText()
{
    m_copy->setText(QObject::tr("Copy"));
    m_paste->setText(QObject::tr("Paste"));
    m_delete->setText(QObject::tr("Delete"));
    m_insert->setText(QObject::tr("Insert Blank Page"));
    if (m_size)
        m_size->setText(QObject::tr("Page Size"));
    m_rotateRight->setText(QObject::tr("Rotate Right"));
    m_rotateLeft->setText(QObject::tr("Rotate Left"));
    m_print->setText(QObject::tr("Print"));
}

void CPageCommands::UpdateStyle()
{
    OxApplication* app = OxApplication::getInstance();
    if (!app)
        return;
    const QString folder = app->SkinResouresPath() + QStringLiteral("/mainbox/menu/");
    const std::pair<QAction*, const char*> icons[] = {{m_copy, "icon_copy"},
                                                      {m_paste, "icon_paste"},
                                                      {m_delete, "icon_delete"},
                                                      {m_insert, "icon_insert"},
                                                      {m_size, "icon_size"},
                                                      {m_rotateRight, "icon_rotate_right"},
                                                      {m_rotateLeft, "icon_rotate_left"},
                                                      {m_print, "icon_print"}};
    for (const auto& [action, name] : icons) {
        // Skips the page size action when the menu was built without it.
        if (!action)
            continue;
        QIcon icon(folder + QLatin1String(name) + QStringLiteral(".png"));
        icon.addFile(folder + QLatin1String(name) + QStringLiteral("_dis.png"), QSize(), QIcon::Disabled);
        action->setIcon(icon);
    }
}

void CPageCommands::SetLevel(int level)
{
    m_level = level;
    // At level 1, delete, insert and both rotations are enabled while copy, paste and size are
    // not; level 2 enables them all.
    for (QAction* action : {m_copy, m_paste, m_size})
        if (action)
            action->setEnabled(level >= kModifyLevel);
    for (QAction* action : {m_delete, m_insert, m_rotateRight, m_rotateLeft})
        action->setEnabled(level >= kAssembleLevel);
}

void CPageCommands::SetPrintEnabled(bool enabled)
{
    m_print->setEnabled(enabled);
}

void CPageCommands::ShowMenu(const QPoint& globalPos)
{
    // Below this level SetLevel has already disabled copy and paste, and they must stay so:
    // without the test, a selection would enable copy at level 1.
    if (m_level >= kModifyLevel) {
        CThumbListModel* thumbs = Model();
        m_copy->setEnabled(!SelectedPageSet().isEmpty());
        m_paste->setEnabled(thumbs && thumbs->HasCopiedPages());
    }
    // exec() blocks until the menu closes, and SlotTriggered runs the chosen command before it
    // returns.
    m_menu->exec(globalPos);
}

void CPageCommands::SlotTriggered(QAction* action)
{
    if (action == m_copy)
        CopyPages();
    else if (action == m_paste)
        PastePages();
    else if (action == m_delete)
        DeletePages();
    else if (action == m_insert)
        InsertBlankPage();
    else if (action == m_size)
        emit SignalPageSize();
    else if (action == m_rotateRight)
        RotatePages(false);
    else if (action == m_rotateLeft)
        RotatePages(true);
    else if (action == m_print)
        emit SignalPrint();
}

// The event is neither accepted nor ignored here, so that is up to the caller. Backspace is
// compared by key alone, whatever modifiers are held, while the other keys must match the
// platform's standard sequences.
void CPageCommands::HandleKey(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy))
        CopyPages();
    else if (event->matches(QKeySequence::Paste))
        PastePages();
    else if (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete))
        DeletePages();
}

CThumbListModel* CPageCommands::Model() const
{
    return qobject_cast<CThumbListModel*>(m_view->model());
}

QVariantMap CPageCommands::SelectedPageSet() const
{
    // The empty map reads as no selection: ShowMenu then disables copy, and delete and rotate show
    // their warning.
    if (!m_view->model() || !m_view->selectionModel())
        return QVariantMap();
    return CThumbListModel::PageSetOfRows(m_view->selectionModel()->selectedIndexes(),
                                          m_view->model()->rowCount());
}

QModelIndex CPageCommands::InsertTarget() const
{
    if (!m_view->selectionModel())
        return QModelIndex();
    return CThumbListModel::TargetOfSelection(m_view->selectionModel()->selectedIndexes(), m_view->model());
}

// Callers test this last among their preconditions, so the password is not asked for when the
// command could not run anyway. A refused command is not remembered; it has to be started again
// after the level has risen. At level 1, for example, deleting passes, while copying, which needs
// 2, emits the signal and returns false.
bool CPageCommands::Allowed(int level)
{
    if (m_level >= level)
        return true;
    emit SignalPopupPswBox();
    return false;
}

void CPageCommands::Warn(const QString& text)
{
    OxMessageBox::information(true, m_view, m_view->window(), QString(), text, QString(), QMessageBox::Ok,
                              kMessageWidth);
}

bool CPageCommands::Confirm(const QString& text, const QString& action)
{
    // Only the result 3, the action button, counts as consent; with any other, Cancel included,
    // the caller must leave the pages alone.
    return OxMessageBox::information(true, m_view, m_view->window(), QString(), text, QString(),
                                     QObject::tr("Cancel"), QString(), action) == 3;
}

void CPageCommands::Report(const char* event)
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QLatin1String(event), QString(), false);
}

void CPageCommands::CopyPages()
{
    CThumbListModel* thumbs = Model();
    if (!thumbs || !Allowed(kModifyLevel))
        return;
    // An empty selection is passed on without a warning, unlike in DeletePages and RotatePages.
    // The menu prevents that case, but the copy key can still lead here.
    thumbs->CopyPages(SelectedPageSet());
}

void CPageCommands::PastePages()
{
    CThumbListModel* thumbs = Model();
    // With nothing copied, paste ends before Allowed and so does not prompt for the password.
    if (!thumbs || !thumbs->HasCopiedPages() || !Allowed(kModifyLevel))
        return;
    thumbs->PastePages(InsertTarget());
}

void CPageCommands::DeletePages()
{
    CThumbListModel* thumbs = Model();
    if (!thumbs || !Allowed(kAssembleLevel))
        return;
    // The selection is read once, before the question is asked, so the pages deleted are the ones
    // that were selected when the command started.
    const QVariantMap pages = SelectedPageSet();
    if (pages.isEmpty()) {
        Warn(QObject::tr("Please select at least 1 page to delete."));
        return;
    }
    if (!Confirm(QObject::tr("Are you sure to delete the selected pages from this file?"),
                 QObject::tr("Delete")))
        return;
    // Reported only after consent, so cancelled deletions are not counted.
    Report("Delete_Page");
    thumbs->DeletePages(pages);
}

void CPageCommands::InsertBlankPage()
{
    CThumbListModel* thumbs = Model();
    // The new page goes after an existing one, so at least one row is needed.
    if (!thumbs || thumbs->rowCount() < 1 || !Allowed(kAssembleLevel))
        return;
    Report("Insert_Blank_Page");
    thumbs->InsertBlankPage(InsertTarget());
}

// Serves both directions and runs without a confirmation; only an empty selection stops it with a
// message.
void CPageCommands::RotatePages(bool left)
{
    CThumbListModel* thumbs = Model();
    if (!thumbs || !Allowed(kAssembleLevel))
        return;
    const QVariantMap pages = SelectedPageSet();
    if (pages.isEmpty()) {
        Warn(QObject::tr("Please select at least 1 page to continue."));
        return;
    }
    thumbs->RotatePages(pages, left);
}
