#pragma once
// The recent-file list model: row r stands for record r of the recent-files store. It follows the
// store's signals and caches each row's display map until the store reports a change of it.

#include <QAbstractListModel>
#include <QVariantMap>

#include <memory>
#include <vector>

class CRecentManager;

struct FileListItem
{
    QVariantMap map;
    bool loaded = false;
};

class CFileListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit CFileListModel(QObject* parent = nullptr);
    ~CFileListModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Binds the store; called once, before the model is shown.
    void SetRecentManager(CRecentManager* store);

    void RemoveItem(const QModelIndex& index);
    void RemoveItemByPath(const QString& path);
    void RemoveAllItems();
    void TogglePin(const QModelIndex& index);
    void RenameItem(const QModelIndex& index, const QString& newPath);
    // The first loaded row that names the same file; invalid when none.
    QModelIndex IndexOfPath(const QString& path) const;

signals:
    void SignalItemCountChanged();

public slots:
    void SlotItemAdded(int index, const QString& filePath);
    void SlotItemDeleted(int index, const QString& filePath);
    void SlotItemChanged(int index, const QString& filePath);
    void SlotRecentRemoveAll();

private:
    FileListItem* ItemAt(const QModelIndex& index) const;

    std::vector<std::unique_ptr<FileListItem>> m_items;
    CRecentManager* m_store = nullptr;
};
