/*
 * Keeps the tab titles in a flat list, one per row, and adds or takes out rows between the begin
 * and end calls that keep attached views in step. insertRows() creates rows without a title and
 * setData() fills them in afterwards; both data() and setData() answer TitleRole alone. A row
 * range that does not fit is refused with false before any view is told.
 */
#include "ctablistmodel.h"

CTabListModel::CTabListModel(QObject* parent) : QAbstractListModel(parent) {}

CTabListModel::~CTabListModel() = default;

QModelIndex CTabListModel::index(int row, int column, const QModelIndex& parent) const
{
    // A row past the end gives an invalid index, and CTabListView relies on that as its range test
    // before it removes or renames a row.
    if (!hasIndex(row, column, parent) || parent.isValid() || column != 0 || row < 0 || row >= m_rows.size())
        return QModelIndex();
    return createIndex(row, column, const_cast<QVariant*>(&m_rows.at(row)));
}

int CTabListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CTabListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != TitleRole)
        return QVariant();
    return m_rows.at(index.row());
}

bool CTabListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != TitleRole)
        return false;
    m_rows[index.row()] = value;
    return true;
}

bool CTabListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > m_rows.size() || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_rows.insert(row, QVariant());
    endInsertRows();
    return true;
}

bool CTabListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= m_rows.size() || count < 1 || row + count > m_rows.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // Each removal moves the later rows up, so the same position is used again: from A B C D, row
    // 1 with count 2 takes B, then C.
    for (int i = 0; i < count; ++i)
        m_rows.removeAt(row);
    endRemoveRows();
    return true;
}

bool CTabListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild)
{
    // With A B C D, moving row 0 to 2 leaves B C D and then gives B C A D; the highest destination
    // is 4 - 1 = 3, the end. A valid parent has a rowCount() of 0, so the range test refuses it
    // too.
    if (sourceParent != destinationParent || sourceRow < 0 || destinationChild < 0 || count < 1 ||
        sourceRow + count > rowCount(sourceParent) || destinationChild > m_rows.size() - count)
        return false;
    beginRemoveRows(sourceParent, sourceRow, sourceRow + count - 1);
    QList<QVariant> moved;
    for (int i = 0; i < count; ++i)
        moved.append(m_rows.takeAt(sourceRow));
    endRemoveRows();
    beginInsertRows(destinationParent, destinationChild, destinationChild + count - 1);
    for (int j = 0; j < count; ++j)
        m_rows.insert(destinationChild + j, moved.at(j));
    endInsertRows();
    return true;
}

Qt::ItemFlags CTabListModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index);
}
