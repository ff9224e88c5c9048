#pragma once
// The images of the Image to PDF page, one row each, with their states and outputs.

#include "kvtools_global.h"

#include <QAbstractListModel>

class ImageItem;

class KVTOOLS_EXPORT CImageListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        kImageRole = Qt::UserRole + 1,
        kNameRole,
        kStateRole,
        kPathRole,
        kOutputNameRole,
        kOutputPathRole
    };
    enum State
    {
        kImageState_Waiting,
        kImageState_Failed,
        kImageState_Completed
    };

    explicit CImageListModel(QObject* parent);
    ~CImageListModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    void AddItem(const QString& path);
    bool Contains(const QString& path) const;
    void RemoveItem(const QModelIndex& index);
    void Clear();
    void ResetStates();
    void MoveUp(const QModelIndex& index);
    void MoveDown(const QModelIndex& index);
    void MoveItem(int from, int to, bool before);
    void SortByAddedTime(bool descending);
    void SortByModifiedTime(bool descending);
    void SortByName(bool descending);
    void SortBySize(bool descending);
    void DeleteOutputFile(const QModelIndex& index);
    ImageItem* ItemFromIndex(const QModelIndex& index) const;

signals:
    void SignalItemCountChanged();
    void SignalSelectItem(const QModelIndex& index);

private:
    template <typename Less> void Sort(bool descending, Less less);

    QList<ImageItem*> m_items;
};
