#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QAbstractItemModel>
#include <QVariantMap>

#include <memory>
#include <vector>

class CPdfCore;

// One bookmark of the tree: an outline item of the engine, owned by its parent node.
struct COutlineNode
{
    std::vector<std::unique_ptr<COutlineNode>> children;
    PDFCORE_OBJECT_ID id{0, 0};
    // "title" (empty: not read yet) and, for a bookmark added here, "page" (1-based).
    QVariantMap data;
    COutlineNode* parent = nullptr;
    int loaded = 0;
    bool savedOpen = false; // the file shows its children (positive /Count)

    int Row() const;
};

// The document's bookmarks as a tree for the Bookmarks side page. Children are read from the engine
// the first time their number is asked for, titles the first time they are shown. Every edit goes
// to the engine first; the tree follows only what the engine did, and follows undo and redo.
class OXPDF_EXPORT COutlineModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr const char* kMimeType = "application/vnd.text.list";

    explicit COutlineModel(QObject* parent = nullptr);
    ~COutlineModel() override;

    void SetPdfCore(CPdfCore* core);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    QModelIndex AddItem(const QModelIndex& selected, const QString& title, bool asChild);
    bool DeleteItem(const QModelIndex& index);
    void UpdateItemDest(const QModelIndex& index);
    bool ClearItems();
    void GotoItem(const QModelIndex& index);
    void Reload();
    void LoadChildren(COutlineNode* node);

    // The node an index of this model stands for (the root for an invalid index).
    COutlineNode* NodeOf(const QModelIndex& index) const;
    // Whether the file was saved with the bookmark's children shown.
    bool IsSavedOpen(const QModelIndex& index) const;

public slots:
    void SlotUndoOpOutline(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_UNDO_OUTLINE_INFO info);

signals:
    void SignalOutlineAdded();
    void SignalOutlineDeleted();
    void SignalOutlineChanged();

private:
    QModelIndex IndexOf(COutlineNode* node) const;
    // The node with this id among the loaded nodes below start (start itself not compared).
    COutlineNode* FindNode(COutlineNode* start, const PDFCORE_OBJECT_ID& id) const;
    // The root for the zero id, else the loaded node with the id; null when not loaded.
    COutlineNode* LocateParent(const PDFCORE_OBJECT_ID& id) const;
    // The row after previous within parent, or 0 when previous is none or not a child of parent.
    static int RowAfter(COutlineNode* parent, const PDFCORE_OBJECT_ID& previous);
    // Appends the chain of siblings from first on under node, without row notifications.
    void AppendChain(COutlineNode* node, PDFCORE_OBJECT_ID first);
    void RemoveAllTopLevel();
    // The page and position the document view shows now, as a destination; false without a page.
    bool CurrentViewDest(PDFCORE_PAGE_DEST* dest, int* pageNo) const;
    // The node the current drag started from, when that drag started in this model.
    COutlineNode* DragSourceNode(const QMimeData* data) const;
    void UndoInsert(const PDFCORE_UNDO_OUTLINE_INFO& info);
    void UndoRemove(const PDFCORE_UNDO_OUTLINE_INFO& info);
    void UndoRefreshTitle(const PDFCORE_UNDO_OUTLINE_INFO& info);
    void UndoMove(const PDFCORE_OBJECT_ID& fromParent, const PDFCORE_OBJECT_ID& fromPrevious,
                  const PDFCORE_OBJECT_ID& toParent, const PDFCORE_OBJECT_ID& toPrevious);

    std::unique_ptr<COutlineNode> m_root;
    mutable QPersistentModelIndex m_dragSource;
    CPdfCore* m_core = nullptr;
};
