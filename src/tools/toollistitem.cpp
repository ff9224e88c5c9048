/*
 * Orders the rows of a file list by the criterion the list holds. The sort type picks one data
 * role, 256 (Qt::UserRole) to 259, and both rows are compared by it, so the roles must be filled
 * before sorting.
 */
#include "toollistitem.h"

#include "toollistwidget.h"

#include <QDateTime>

ToolListItem::ToolListItem(QListWidget* view) : QListWidgetItem(view) {}

bool ToolListItem::operator<(const QListWidgetItem& other) const
{
    auto* list = qobject_cast<ToolListWidget*>(listWidget());
    // In a plain QListWidget, or in no list, Qt's own comparison applies.
    if (!list)
        return QListWidgetItem::operator<(other);
    switch (list->GetSortType()) {
    case ToolListWidget::kType_Default:
        return data(256).toDateTime() < other.data(256).toDateTime();
    case ToolListWidget::kType_Modify:
        return data(257).toDateTime() < other.data(257).toDateTime();
    case ToolListWidget::kType_Name:
        return data(258).toString() < other.data(258).toString();
    case ToolListWidget::kType_Size:
        return data(259).toLongLong() < other.data(259).toLongLong();
    default:
        return false;
    }
}
