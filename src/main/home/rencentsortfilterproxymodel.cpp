/*
 * Ranks two rows by the maps stored under RecentItemRole: pin state first, then pin time, then
 * open time.
 */
#include "rencentsortfilterproxymodel.h"

#include "cfilelistdelegate.h"

bool RencentSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant leftValue = left.data(RecentItemRole);
    const QVariant rightValue = right.data(RecentItemRole);
    if (left.column() != 0 || right.column() != 0 || leftValue.isNull() || rightValue.isNull())
        return QSortFilterProxyModel::lessThan(left, right);
    const QVariantMap a = leftValue.toMap();
    const QVariantMap b = rightValue.toMap();
    const bool aPinned = a.value(QStringLiteral("pin")).toBool();
    const bool bPinned = b.value(QStringLiteral("pin")).toBool();
    // In a descending list the greater row stands higher, so an unpinned row counts as less than a
    // pinned one.
    if (aPinned != bPinned)
        return !aPinned;
    const int aPinTime = a.value(QStringLiteral("pinTime")).toInt();
    const int bPinTime = b.value(QStringLiteral("pinTime")).toInt();
    // If either pin time is 0, the open time decides instead.
    if (aPinned && aPinTime > 0 && bPinTime > 0)
        return aPinTime < bPinTime;
    return a.value(QStringLiteral("openTime")).toInt() < b.value(QStringLiteral("openTime")).toInt();
}
