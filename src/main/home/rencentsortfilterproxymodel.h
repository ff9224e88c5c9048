#pragma once
// Orders the recent list for display (sorted descending): pinned files first, the most recently
// pinned on top, then the others, the most recently opened on top.

#include <QSortFilterProxyModel>

class RencentSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
