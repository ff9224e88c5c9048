/*
 * Shows the recent files and carries out what the user does with them: the delegate's click
 * signals and the context menu end in the same slots. The slots turn the view's index into one of
 * the source model, usually check that the file still exists, and then ask the model for the
 * change or emit a signal to have the file opened. Where a dialog or an opening file may run in
 * between, the row is held as a persistent index, because the list can change meanwhile.
 */
#include "cfilelistview.h"

#include "cfilelistdelegate.h"
#include "cfilelistmodel.h"

#include <crenamebox.h>
#include <loggerobject.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QAbstractProxyModel>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPersistentModelIndex>

CFileListView::CFileListView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setResizeMode(QListView::Adjust);
    setSpacing(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUpdatesEnabled(true);
    // Without tracking, the view gets move events only while a button is held, and the delegate
    // could not show hover on its buttons.
    setMouseTracking(true);
    setMovement(QListView::Static);

    m_delegate = new CFileListDelegate(this);
    // Queued, so a click is handled after the mouse release has finished.
    connect(m_delegate, &CFileListDelegate::SignalClickedMore, this, &CFileListView::SlotClickedMore,
            Qt::QueuedConnection);
    connect(m_delegate, &CFileListDelegate::SignalClickedPin, this, &CFileListView::SlotClickedPin,
            Qt::QueuedConnection);
    // A single left click opens the file, despite the slot's name.
    connect(m_delegate, &CFileListDelegate::SignalLeftButtonClicked, this,
            &CFileListView::SlotItemDoubleClicked, Qt::QueuedConnection);
    setItemDelegate(m_delegate);

    // The actions are created once without text or icons; UpdateText and UpdateIcons fill them in
    // here and again after a language or style change.
    m_menu = new QMenu(this);
    m_open = m_menu->addAction(QString());
    m_pin = m_menu->addAction(QString());
    m_unpin = m_menu->addAction(QString());
    m_menu->addSeparator();
    m_rename = m_menu->addAction(QString());
    m_finder = m_menu->addAction(QString());
    m_menu->addSeparator();
    m_remove = m_menu->addAction(QString());
    connect(m_menu, &QMenu::triggered, this, &CFileListView::SlotContextMenuTriggered);
    UpdateText();
    UpdateIcons();
}

// Colours and icon folder live in the delegate; this accessor and those below pass them through,
// so the delegate must exist before any is used.
QColor CFileListView::backColor() const
{
    return m_delegate->BackColor();
}
QColor CFileListView::borderColor() const
{
    return m_delegate->BorderColor();
}
QColor CFileListView::deepColor() const
{
    return m_delegate->DeepColor();
}
QColor CFileListView::lightColor() const
{
    return m_delegate->LightColor();
}
QColor CFileListView::hoverColor() const
{
    return m_delegate->HoverColor();
}
QColor CFileListView::pressedColor() const
{
    return m_delegate->PressedColor();
}
QString CFileListView::iconPath() const
{
    return m_delegate->IconPath();
}
void CFileListView::setBackColor(const QColor& color)
{
    m_delegate->SetBackColor(color);
}
void CFileListView::setBorderColor(const QColor& color)
{
    m_delegate->SetBorderColor(color);
}
void CFileListView::setDeepColor(const QColor& color)
{
    m_delegate->SetDeepColor(color);
}
void CFileListView::setLightColor(const QColor& color)
{
    m_delegate->SetLightColor(color);
}
void CFileListView::setHoverColor(const QColor& color)
{
    m_delegate->SetHoverColor(color);
}
void CFileListView::setPressedColor(const QColor& color)
{
    m_delegate->SetPressedColor(color);
}
void CFileListView::setIconPath(const QString& path)
{
    m_delegate->SetIconPath(path);
}

void CFileListView::UpdateText()
{
    m_open->setText(QObject::tr("Open"));
    m_pin->setText(QObject::tr("Pin"));
    m_unpin->setText(QObject::tr("Unpin"));
    m_rename->setText(QObject::tr("Rename"));
    m_finder->setText(QObject::tr("Open File Location"));
    m_remove->setText(QObject::tr("Remove from List"));
}

void CFileListView::UpdateIcons()
{
    const QString folder = OxApplication::getInstance() ? OxApplication::getInstance()->SkinResouresPath() +
                                                              QStringLiteral("/main/home/")
                                                        : QString();
    const std::pair<QAction*, const char*> icons[] = {
        {m_open, "menu_open.svg"},     {m_pin, "menu_pin.svg"},       {m_unpin, "menu_unpin.svg"},
        {m_rename, "menu_rename.svg"}, {m_finder, "menu_finder.svg"}, {m_remove, "menu_delete.svg"}};
    for (const auto& icon : icons) {
        icon.first->setIcon(QIcon(folder + QLatin1String(icon.second)));
        icon.first->setIconVisibleInMenu(true);
    }
}

CFileListModel* CFileListView::SourceModel() const
{
    // Sees through one proxy, not a chain of them; the result is null when the model found is of
    // another type.
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model()))
        return qobject_cast<CFileListModel*>(proxy->sourceModel());
    return qobject_cast<CFileListModel*>(model());
}

QModelIndex CFileListView::ToSource(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    // mapToSource accepts only the proxy's own indexes, so one from another model becomes invalid
    // here and the calling slot stops.
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model()))
        return index.model() == proxy ? proxy->mapToSource(index) : QModelIndex();
    return index;
}

QString CFileListView::PathOf(const QModelIndex& source) const
{
    return source.data(RecentItemRole).toMap().value(QStringLiteral("path")).toString();
}

void CFileListView::ClearAll()
{
    if (CFileListModel* source = SourceModel())
        source->RemoveAllItems();
}

void CFileListView::RemoveFile(const QString& path)
{
    if (CFileListModel* source = SourceModel())
        source->RemoveItemByPath(path);
}

bool CFileListView::CheckFileExists(const QModelIndex& source)
{
    if (QFileInfo::exists(PathOf(source)))
        return true;
    // The list may change while the message is up. The persistent index follows the row, or turns
    // invalid if the row goes, and then nothing is removed.
    const QPersistentModelIndex row(source);
    OxMessageBox::information(true, this, window(), QString(), tr("Failed to Open"),
                              tr("The file might have been moved, damaged, or deleted."), QMessageBox::Ok,
                              332);
    if (row.isValid() && SourceModel())
        SourceModel()->RemoveItem(row);
    return false;
}

void CFileListView::SlotItemDoubleClicked(const QModelIndex& index)
{
    const QPersistentModelIndex source(ToSource(index));
    if (!source.isValid() || !CheckFileExists(source))
        return;
    const QVariantMap map = source.data(RecentItemRole).toMap();
    // The receiver answers through the nRet reference, so it must be connected directly, not
    // queued. If nothing sets it, it stays -1 and counts as a failed open.
    int nRet = -1;
    emit SignalOpenFile(nRet, map, true);
    // A failed open leaves the list; a cancelled password prompt keeps the row.
    if (nRet != 0 && nRet != 100 && source.isValid() && SourceModel())
        SourceModel()->RemoveItem(source);
}

void CFileListView::SlotClickedPin(const QModelIndex& index)
{
    // A plain index is enough: CheckFileExists returns true only if it showed no message, so the
    // rows have had no chance to move.
    const QModelIndex source = ToSource(index);
    if (source.isValid() && CheckFileExists(source) && SourceModel())
        SourceModel()->TogglePin(source);
}

void CFileListView::SlotClickedRename(const QModelIndex& index)
{
    const QPersistentModelIndex source(ToSource(index));
    if (!source.isValid() || !CheckFileExists(source))
        return;
    const QString path = PathOf(source);
    if (RefuseOpenFile(path))
        return;
    // The box checks the name and says itself what it refused. The file may have been opened in a
    // tab while the box was up, and a later save of that tab would bring the old name back: the
    // check is made again right before the rename.
    CRenameBox box(this);
    box.ShowMask(window(), false);
    box.SetNewName(path);
    box.setUseDefault(false);
    // The file is renamed here, while the box is still open, so that the box learns through ok
    // whether it worked. The box can be captured by reference because the connection ends when
    // box, its sender, is destroyed.
    connect(&box, &CRenameBox::SignalNewName, this, [this, &box, path](bool& ok, const QString& newPath) {
        if (RefuseOpenFile(path)) {
            box.reject();
            return;
        }
        // QFile::rename does not overwrite: it returns false when newPath already exists.
        ok = QFile::rename(path, newPath);
    });
    // From here on only the list entry is left to update; any result but 1 leaves it alone.
    if (box.exec() != 1)
        return;
    const QString newPath = box.GetNewName();
    OX_LOG_INFO(QStringLiteral("recent list: file renamed"));
    // The record may have left the list while the box was open; the file is renamed all the same.
    if (source.isValid() && SourceModel())
        SourceModel()->RenameItem(source, newPath);
}

bool CFileListView::RefuseOpenFile(const QString& path)
{
    // The default stands when no receiver answers: the file counts as closed and the rename goes
    // on.
    bool isOpen = false;
    emit SignalQueryFileOpen(path, isOpen);
    if (isOpen)
        OxMessageBox::information(true, this, window(), QString(), tr("The file is open"),
                                  tr("Close the document before renaming it."), QMessageBox::Ok, 332);
    return isOpen;
}

void CFileListView::SlotClickedFinder(const QModelIndex& index)
{
    const QModelIndex source = ToSource(index);
    if (!source.isValid() || !CheckFileExists(source))
        return;
    OxMessageBox::ShowFileInFolder(this, window(), PathOf(source));
}

void CFileListView::SlotClickedRemove(const QModelIndex& index)
{
    const QModelIndex source = ToSource(index);
    if (source.isValid() && SourceModel())
        SourceModel()->RemoveItem(source);
}

void CFileListView::ShowContextMenu(const QPoint& globalPos, const QModelIndex& index)
{
    const QModelIndex source = ToSource(index);
    if (!source.isValid())
        return;
    const bool pinned = source.data(RecentItemRole).toMap().value(QStringLiteral("pin")).toBool();
    // Exactly one of the two is shown, which lets SlotContextMenuTriggered send both to the same
    // toggle.
    m_pin->setVisible(!pinned);
    m_unpin->setVisible(pinned);
    m_menu->exec(globalPos);
}

void CFileListView::SlotClickedMore(const QModelIndex& index)
{
    const bool grid = viewMode() == QListView::IconMode;
    // The offsets repeat MoreRect's 36 and 44, so the menu opens at the button's left edge, level
    // with its bottom or just under it; they must change together with MoreRect.
    const QPoint corner = visualRect(index).bottomRight() - (grid ? QPoint(36, 12) : QPoint(44, 12));
    ShowContextMenu(viewport()->mapToGlobal(corner), index);
}

void CFileListView::SlotContextMenuTriggered(QAction* action)
{
    // The menu's signal carries no row, so the selected one is used; the press that brought up the
    // menu has selected it, and single selection leaves at most one.
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return;
    const QModelIndex index = selected.first();
    if (action == m_open)
        SlotItemDoubleClicked(index);
    else if (action == m_pin || action == m_unpin)
        SlotClickedPin(index);
    else if (action == m_rename)
        SlotClickedRename(index);
    else if (action == m_finder)
        SlotClickedFinder(index);
    else if (action == m_remove)
        SlotClickedRemove(index);
}

void CFileListView::contextMenuEvent(QContextMenuEvent* event)
{
    // The event position is in viewport coordinates, as indexAt expects. Over empty space there is
    // no row and no menu.
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        ShowContextMenu(event->globalPos(), index);
}

void CFileListView::changeEvent(QEvent* event)
{
    // The action texts are translated copies and the icons come from the skin's folder, so neither
    // follows a change by itself.
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateIcons();
    QListView::changeEvent(event);
}

void CFileListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
}
