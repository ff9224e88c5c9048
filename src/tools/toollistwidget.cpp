/*
 * Moves rows of a file list by one place and decides where a drop lands. dropEvent lets Qt do the
 * move unless the target row is the current one.
 */
#include "toollistwidget.h"

#include <QDropEvent>

ToolListWidget::ToolListWidget(QWidget* parent) : QListWidget(parent) {}

void ToolListWidget::MoveItemUp(QListWidget* list, QListWidgetItem* item)
{
    if (!item || list->count() < 2)
        return;
    const int row = list->row(item);
    if (row <= 0)
        return;
    list->model()->moveRow(QModelIndex(), row, QModelIndex(), row - 1);
}

void ToolListWidget::MoveItemDown(QListWidget* list, QListWidgetItem* item)
{
    if (!item || list->count() <= 1)
        return;
    const int row = list->row(item);
    if (row < 0 || row >= list->count() - 1)
        return;
    // Moves the row below up instead: with A B C, moving B down puts C before B.
    list->model()->moveRow(QModelIndex(), row + 1, QModelIndex(), row);
}

int ToolListWidget::DropTargetRow(QListWidget* view, const QPoint& point)
{
    if (QListWidgetItem* item = view->itemAt(point)) {
        const int row = view->row(item);
        // For a row spanning y 60 to 79, y 62 gives the row before, y 75 the row itself.
        return point.y() < view->visualItemRect(item).center().y() ? row - 1 : row;
    }
    if (view->count() > 0 && point.y() > view->visualItemRect(view->item(view->count() - 1)).bottom())
        return view->count() - 1;
    return -1;
}

void ToolListWidget::dropEvent(QDropEvent* event)
{
    if (DropTargetRow(this, event->pos()) == currentRow()) {
        event->ignore();
        return;
    }
    QListWidget::dropEvent(event);
}
