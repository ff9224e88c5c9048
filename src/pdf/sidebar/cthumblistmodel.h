#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class CPdfCore;

// One row per page of a document with the page's engine id and its last known picture. A row without
// a picture takes the thumbnail renderer's, asking for it on every read until it comes; a row whose
// page changed keeps its old picture, marked stale, until the page renderer's whole-page image or a
// new thumbnail replaces it. Rows follow the page operations of the document's page module (inserted,
// removed and reordered, so pictures, selections and the current row stay with their pages), and turn
// or reshape their pictures in place after a rotate or a resize.
class OXPDF_EXPORT CThumbListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The row's picture (a QImage).
    static constexpr int kImageRole = Qt::UserRole + 1;

    explicit CThumbListModel(QObject* parent = nullptr);
    ~CThumbListModel() override;

    // Builds the rows of the core's document; answers the first page's size in points.
    QSize SetupPdf(CPdfCore* core);
    // Takes the row's thumbnail from the renderer's cache, or asks the renderer for it to fill the
    // box (in pixels; see CThumbRender::RequestThumb); a row with a picture is left alone.
    void LoadThumb(const QModelIndex& index, const QSize& box = QSize());
    // The row's picture for a view that shows it filling the box (in pixels, its shape kept), as
    // data() answers kImageRole; a row whose picture is smaller than the box asks the renderer for a
    // larger one, and the smaller one stands in until it comes. An empty box takes any picture.
    QImage Picture(const QModelIndex& index, const QSize& box) const;
    void RefreshRow(const QModelIndex& index);

    // Page operations of the thumbnail list, carried out by the document's page module; the rows
    // follow its signals. Copying keeps page ids, so a paste after a move still clones the copied
    // pages. Copy and paste need the page-edit level 2.
    void InsertBlankPage(const QModelIndex& index);
    void RotatePages(const QVariantMap& pageSet, bool left);
    void DeletePages(const QVariantMap& pageSet);
    void MovePages(const QVariantMap& pageSet, int row, bool before);
    void CopyPages(const QVariantMap& pageSet);
    void PastePages(const QModelIndex& index);
    bool HasCopiedPages() const { return !m_copied.isEmpty(); }
    // size in points.
    void ResizePages(const QVariantMap& pageSet, const QSizeF& size);
    // Split lines in points from the page's top and left edges.
    void SplitPages(const QVariantMap& pageSet, bool keepPage, const QList<QPointF>& horizontalLines,
                    const QList<QPointF>& verticalLines);
    void ReversePages(const QVariantMap& pageSet);
    CPdfCore* Core() const;
    // The page set of selected rows (any order): empty for none, {"all": true} when they are every
    // row, otherwise the ascending rows.
    static QVariantMap PageSetOfRows(const QModelIndexList& selected, int rowCount);
    // The row after which inserts and pastes go: the last of the selected indexes as the view lists
    // them, or the last row when none is selected. One rule for every view of the model.
    static QModelIndex TargetOfSelection(const QModelIndexList& selected, const QAbstractItemModel* model);
    // The 1-based destination of a move to before or after a row; 0 after the last row.
    static int MoveDestination(int row, bool before, int rowCount);
    // The rows that moved pages take: n listed (ascending) rows moved to destination des.
    static QVariantList MovedRows(const QVariantList& rows, int des, int rowCount);
    // The first row of the page, -1 when no row shows it.
    int FindItemByPageId(const PDFCORE_OBJECT_ID& pageId) const;
    // For tests and diagnostics: the row's page id, and whether its picture is outdated.
    PDFCORE_OBJECT_ID GetPageId(int row) const;
    bool IsRowStale(int row) const;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    // A white page of the page's shape, at most 240 x 240.
    static QImage WhitePlaceholder(const QSizeF& pageSize);

signals:
    // 0-based rows the views of the model make current after a page change; bScrollTo also brings
    // the first of them into sight.
    void SignalSelectItems(const QVariantList& pageRange, bool bScrollTo);

private:
    struct ThumbItem
    {
        explicit ThumbItem(const PDFCORE_OBJECT_ID& id = PDFCORE_OBJECT_ID{}) : pageId(id) {}
        PDFCORE_OBJECT_ID pageId{};
        QImage image;
        bool hasImage = false;
        bool stale = false;
    };
    using Items = std::vector<std::unique_ptr<ThumbItem>>;

    void SlotPageChanged(int pageNo);
    void SlotPageContentChanged(int pageNo);
    void SlotPagesRotateChanged(const QVariantMap& pageSet, bool left);
    void SlotPagesSizeChanged(const QVariantMap& pageSet, const QSizeF& sizePage);
    void SlotPagesDeleted(const QVariantMap& pageSet);
    void SlotPageAdded(int pageNo);
    void SlotPagesCloned(const QVariantMap& pageSet, int desPageNo);
    void SlotPagesSplitted(const QVariantMap& pageSet, bool keepPage);
    void SlotPagesMoved(const QVariantMap& pageSet, int desPageNo);
    void SlotPagesReversed(const QVariantMap& pageSet);
    // An undone or redone page step: rows follow the document's pages again.
    void SlotUndoPages();
    void SlotThumbRendered(int num, int gen);

    // Rebuilds the rows from the document. Pages still shown keep their pictures, marked stale;
    // other rows start as stale white sheets. A new order of the same pages is announced as a layout
    // change, so selections follow their pages; anything else resets the model.
    void ResetRows();
    // Puts the rows in a new order of the same items, announced as a layout change.
    void Reorder(const std::vector<ThumbItem*>& order);
    std::vector<ThumbItem*> CurrentOrder() const;
    int RowOfItem(const void* item) const;
    // Applies a change to the picture of each affected row that has one, then announces it.
    void TransformPictures(const QVariantMap& pageSet, const std::function<QImage(const QImage&)>& change);
    static QList<int> ListedRows(const QVariantMap& pageSet);
    static bool IsAll(const QVariantMap& pageSet);
    void StorePicture(ThumbItem* item, const QImage& image) const;
    // The page renderer's whole-page image of the row, reduced to fill the box; null when none.
    QImage PageRenderImage(int row, const QSize& box) const;
    // Brings the row's picture up to date as a read of it (see Picture) does; whether it has one.
    bool UpdatePicture(ThumbItem* item, int row, const QSize& box) const;
    PDFCORE_OBJECT_ID PageIdAt(int pageIndex) const;
    // A row made while the document had read only its first pages (see
    // PdfDocument::HasEveryPageRead) has no page id: it takes its page's as it is shown.
    void TakeMissingPageId(ThumbItem* item, int row) const;
    QSizeF PageSizeAt(int pageIndex) const;
    ThumbItem* Item(int row) const;

    int EditLevel() const;

    QPointer<CPdfCore> m_core;
    Items m_rows;
    QVector<PDFCORE_OBJECT_ID> m_copied;
};
