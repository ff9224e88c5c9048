#pragma once
// The file list of a tool page: rows sorted by the page's criterion and order, reordered by
// dragging, with a drop rule that refuses a drop which would leave the row where it is.

#include "kvtools_global.h"

#include <QListWidget>

class KVTOOLS_EXPORT ToolListWidget : public QListWidget
{
    Q_OBJECT
public:
    enum SortType
    {
        kType_Default,
        kType_Modify,
        kType_Name,
        kType_Size
    };

    explicit ToolListWidget(QWidget* parent = nullptr);

    int GetSortType() const { return m_sortType; }
    void SetSortType(int type) { m_sortType = type; }
    Qt::SortOrder GetSortOrder() const { return m_sortOrder; }
    void SetSortOrder(Qt::SortOrder order) { m_sortOrder = order; }

    static void MoveItemUp(QListWidget* list, QListWidgetItem* item);
    static void MoveItemDown(QListWidget* list, QListWidgetItem* item);
    // The row after which a drop at point lands; -1 before the first row.
    static int DropTargetRow(QListWidget* view, const QPoint& point);

protected:
    void dropEvent(QDropEvent* event) override;

private:
    int m_sortType = kType_Default;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
