#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QAbstractListModel>
#include <QDate>
#include <QVariantMap>

#include <vector>

class CPdfCore;

// One row of the annotation list: a page section or one annotation of that page.
struct CommentListItem
{
    PDFCORE_OBJECT_ID id{0, 0};
    QVariantMap data;
    bool loaded = false;
    bool visible = true;
    bool section = false;
};

// The annotations of a document grouped by page: a section row per page with annotations, followed
// by that page's annotation rows (sorted by object number). Collapsing a section hides its rows
// through the visibility role, which the side page's filter follows. The rows follow the comment
// module, undo and redo, and every change of the page structure. Authors and contents are read
// from the engine when a row is first asked for them.
class OXPDF_EXPORT CCommentListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        kItemVisible = Qt::UserRole + 1,
        kItemIsSection,
        kItemChecked,
        kItemUserData
    };
    Q_ENUM(Roles)

    explicit CCommentListModel(QObject* parent = nullptr);
    ~CCommentListModel() override;

    void SetupPdf(CPdfCore* core);

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void GotoComment(const QModelIndex& index, bool bOpen);
    void DeleteComment(const QModelIndex& index);

    // "MM/dd/yyyy", or "HH:mm:ss" for a date of today (the day the first date was formatted in this
    // run); empty for year 0.
    static QString FormatCommentDate(const PDFCORE_DATETIME& date);

signals:
    void SignalSelectItem(const QModelIndex& index);
    void SignalRowCountChanged();
    void SignalBlockViewSignals(bool block);

public slots:
    void SlotCommentAdded(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SlotCommentDeleted(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SlotCommentChanged(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SlotManageComment(int nPageNo, PDFCORE_OBJECT_ID object_id);
    void SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                           PDFCORE_OBJECT_ID object_id);
    void SlotPageIndexChanged();

private:
    // The rows of a full build, every section expanded.
    std::vector<CommentListItem*> LoadComments() const;
    // The section row of a page; insertBefore (when still invalid) becomes the first section of a
    // higher page met on the way.
    QModelIndex FindSectionIndex(const QVariant& section, QModelIndex* insertBefore) const;
    QModelIndex FindCommentIndex(int nPageNo, PDFCORE_OBJECT_ID id) const;
    // nPosition: -1 appends to the page's group, else a 1-based place in it.
    void AddCommentItem(int nPageNo, PDFCORE_OBJECT_ID id, int nPosition);
    void RestoreComment(int nPageNo, PDFCORE_OBJECT_ID id);
    CommentListItem* Item(const QModelIndex& index) const;

    std::vector<CommentListItem*> m_items;
    CPdfCore* m_core = nullptr;
};
