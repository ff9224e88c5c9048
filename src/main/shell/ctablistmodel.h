#pragma once
// Rows of the open-tabs list: one title per tab, in tab order.

#include <QAbstractListModel>
#include <QList>
#include <QVariant>

class CTabListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The one role the model answers: the tab title.
    static constexpr int TitleRole = Qt::UserRole + 1;

    explicit CTabListModel(QObject* parent = nullptr);
    ~CTabListModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Stores without notifying: the row shows the new title when it is next painted.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Removes and re-inserts (the views see no move); destinationChild counts in the list
    // without the moved rows, as the tab bar moves its tabs.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<QVariant> m_rows;
};
