#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QAbstractListModel>
#include <QVariantMap>

#include <vector>

class CPdfCore;

// One row of the attachment list.
struct CAttachmentItem
{
    PDFCORE_OBJECT_ID id{0, 0};
    PDFCORE_OBJECT_ID pageId{0, 0};
    PDFCORE_OBJECT_ID commentId{0, 0};
    QVariantMap data;
    int loaded = 0;
};

// The files attached to the document, both to the document as a whole and through file-attachment
// comments, sorted by id when the list is built. The list follows the attachment and comment
// modules, undo and redo, and page changes, and carries out open, go-to, save, delete and add.
// A row's name and page are read from the engine when the row is first asked for them.
class OXPDF_EXPORT CAttachmentListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CAttachmentListModel(QObject* parent = nullptr);
    ~CAttachmentListModel() override;

    void SetPdfCore(CPdfCore* core);

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void LoadItems();
    void InsertItem(PDFCORE_OBJECT_ID id, int row);
    void GotoItem(const QModelIndex& index, bool open);
    void DeleteItem(const QModelIndex& index);
    // Both answer whether the engine did it (false also for a missing row, path or document).
    bool SaveItem(const QModelIndex& index, const QString& path);
    bool AddAttachment(const QString& path);
    bool ContainsFileName(const QString& name) const;

    // "MM/dd/yyyy HH:mm:ss"; empty for year 0.
    static QString FormatDate(const PDFCORE_DATETIME& date);

signals:
    void SignalSelectItem(const QModelIndex& index);
    void SignalRowCountChanged();
    void SignalBlockViewSignals(bool block);

public slots:
    void SlotAttachmentAdded(PDFCORE_OBJECT_ID id);
    void SlotAttachmentDeleted(PDFCORE_OBJECT_ID id, int pageNo, PDFCORE_OBJECT_ID commentId);
    void SlotAttachmentChanged(PDFCORE_OBJECT_ID id);
    void SlotCommentAdded(int pageNo, PDFCORE_OBJECT_ID commentId);
    void SlotCommentDeleted(int pageNo, PDFCORE_OBJECT_ID commentId);
    void SlotCommentChanged(int pageNo, PDFCORE_OBJECT_ID commentId);
    void SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID pageId,
                           PDFCORE_OBJECT_ID commentId);
    void SlotUndoOpAttachment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID otherId,
                              PDFCORE_OBJECT_ID id);
    void SlotPageIndexChanged();

private:
    CAttachmentItem* Item(const QModelIndex& index) const;
    // The row an id takes in the list sorted as LoadItems sorts it.
    int SortedPosition(PDFCORE_OBJECT_ID id) const;
    void InsertSorted(PDFCORE_OBJECT_ID id);
    std::vector<CAttachmentItem*> BuildItems() const;

    std::vector<CAttachmentItem*> m_items;
    CPdfCore* m_core = nullptr;
};
