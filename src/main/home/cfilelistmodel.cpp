/*
 * Presents the recent-files store to the list view, one row per record. Changes travel in a
 * circle: the methods that remove, pin or rename only ask the store, and the rows change when its
 * signals reach the slots here. Rows start as empty placeholders and fetch their record when data
 * is first asked for. Since the row number is also the record number, rows and records must stay
 * in the same order.
 */
#include "cfilelistmodel.h"

#include "cfilelistdelegate.h"

#include <cfileutils.h>
#include <crecentmanager.h>
#include <cwidgetutils.h>

CFileListModel::CFileListModel(QObject* parent) : QAbstractListModel(parent) {}

CFileListModel::~CFileListModel() = default;

void CFileListModel::SetRecentManager(CRecentManager* store)
{
    m_store = store;
    connect(store, &CRecentManager::SignalRecentItemAdded, this, &CFileListModel::SlotItemAdded);
    connect(store, &CRecentManager::SignalRecentItemDeleted, this, &CFileListModel::SlotItemDeleted);
    connect(store, &CRecentManager::SignalRecentItemChanged, this, &CFileListModel::SlotItemChanged);
    connect(store, &CRecentManager::SignalRecentRemoveAll, this, &CFileListModel::SlotRecentRemoveAll);
    // The placeholders are added without begin and end notices, so a view attached by now would
    // not learn of them; a second call would add them twice.
    for (int i = 0; i < store->GetCount(); ++i)
        m_items.push_back(std::make_unique<FileListItem>());
}

QModelIndex CFileListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= int(m_items.size()))
        return {};
    return createIndex(row, column, m_items[size_t(row)].get());
}

int CFileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

FileListItem* CFileListModel::ItemAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= int(m_items.size()))
        return nullptr;
    return m_items[size_t(index.row())].get();
}

QVariant CFileListModel::data(const QModelIndex& index, int role) const
{
    FileListItem* item = ItemAt(index);
    if (!item || (role != RecentItemRole && role != Qt::ToolTipRole))
        return {};
    // ItemAt hands out a changeable item even from a const model, which lets data fill the cache.
    // The store is asked once per row until SlotItemChanged clears the flag.
    if (!item->loaded && m_store) {
        item->map = m_store->GetRecordAt(index.row());
        item->loaded = true;
    }
    if (role == Qt::ToolTipRole)
        return CWidgetUtils::PlainToolTip(item->map.value(QStringLiteral("fileName")).toString());
    return item->map;
}

bool CFileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    FileListItem* item = ItemAt(index);
    if (!item)
        return false;
    // Only the cached map is written; the store is not told.
    switch (role) {
    case Qt::UserRole + 1:
    case Qt::UserRole + 3:
        item->map.insert(QStringLiteral("pin"), value);
        return true;
    case Qt::UserRole + 2:
        item->map.insert(QStringLiteral("fileName"), value);
        return true;
    case RecentItemRole:
        item->map = value.toMap();
        return true;
    default:
        return false;
    }
}

bool CFileListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > int(m_items.size()) || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_items.insert(m_items.begin() + row, std::make_unique<FileListItem>());
    endInsertRows();
    return true;
}

bool CFileListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= int(m_items.size()) || count < 1)
        return false;
    // The count is cut to the rows that exist: with 5 rows, row 3 and count 10 give last = 4, so
    // rows 3 and 4 go.
    const int last = qMin(row + count, int(m_items.size())) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    m_items.erase(m_items.begin() + row, m_items.begin() + last + 1);
    endRemoveRows();
    return true;
}

void CFileListModel::RemoveItem(const QModelIndex& index)
{
    if (index.isValid() && m_store)
        m_store->RemoveRecentFileAt(index.row());
}

void CFileListModel::RemoveItemByPath(const QString& path)
{
    // No match gives an invalid index, which RemoveItem ignores.
    RemoveItem(IndexOfPath(path));
}

void CFileListModel::RemoveAllItems()
{
    if (m_store)
        m_store->RemoveAllRecentFiles();
}

void CFileListModel::TogglePin(const QModelIndex& index)
{
    if (!index.isValid() || !m_store)
        return;
    const bool pinned = index.data(RecentItemRole).toMap().value(QStringLiteral("pin")).toBool();
    m_store->SetPinAt(index.row(), !pinned);
}

void CFileListModel::RenameItem(const QModelIndex& index, const QString& newPath)
{
    if (index.isValid() && m_store)
        m_store->RenameRecentFileAt(index.row(), newPath);
}

QModelIndex CFileListModel::IndexOfPath(const QString& path) const
{
    for (size_t row = 0; row < m_items.size(); ++row) {
        const FileListItem& item = *m_items[row];
        // Rows not yet loaded have no path to compare and are passed over rather than fetched.
        if (item.loaded &&
            OxBase::CFileUtils::IsTheSameFile(item.map.value(QStringLiteral("path")).toString(), path))
            return index(int(row));
    }
    return {};
}

void CFileListModel::SlotItemAdded(int index, const QString& filePath)
{
    // The signal's index is not used: the new row goes to the front and, being unloaded, reads
    // record 0 when it is first shown.
    Q_UNUSED(index)
    Q_UNUSED(filePath)
    insertRows(0, 1);
    emit SignalItemCountChanged();
}

void CFileListModel::SlotItemDeleted(int index, const QString& filePath)
{
    Q_UNUSED(filePath)
    if (index < 0 || index >= int(m_items.size()))
        return;
    removeRows(index, 1);
    emit SignalItemCountChanged();
}

void CFileListModel::SlotItemChanged(int index, const QString& filePath)
{
    Q_UNUSED(filePath)
    if (index < 0 || index >= int(m_items.size()))
        return;
    // The flag must be cleared before dataChanged, or a view that reads the row in response would
    // get the old map. The parameter hides the index method, hence this-> in the next line.
    m_items[size_t(index)]->loaded = false;
    emit dataChanged(this->index(index), this->index(index));
}

void CFileListModel::SlotRecentRemoveAll()
{
    if (!m_items.empty())
        removeRows(0, int(m_items.size()));
    emit SignalItemCountChanged();
}
