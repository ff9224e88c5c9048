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

class CPdfCore;

// One row per page of a document with the page's engine id and its last known picture. Pictures come
// from the thumbnail renderer's cache; a page without one shows a white sheet of its shape until the
// renderer reports it finished. Rows follow the page operations of the document's page module.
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
    // Takes the row's thumbnail from the renderer's cache, or asks the renderer for it.
    void LoadThumb(int row);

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
    // The 1-based destination of a move to before or after a row; 0 after the last row.
    static int MoveDestination(int row, bool before, int rowCount);
    // The rows that moved pages take: n listed (ascending) rows moved to destination des.
    static QVariantList MovedRows(const QVariantList& rows, int des, int rowCount);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A white page of the page's shape, at most 240 x 240.
    static QImage WhitePlaceholder(const QSizeF& pageSize);

signals:
    // 0-based rows the views of the model make current after a page change; bScrollTo also brings
    // the first of them into sight.
    void SignalSelectItems(const QVariantList& pageRange, bool bScrollTo);

private:
    struct ThumbItem
    {
        PDFCORE_OBJECT_ID pageId{};
        QImage image;
        bool hasImage = false;
        // Asked of the renderer once when the row was first drawn without a picture.
        bool requested = false;
    };

    void RebuildRows();
    void SlotThumbRendered(int num, int gen);
    bool TakeCachedThumb(int row);

    int EditLevel() const;

    QPointer<CPdfCore> m_core;
    mutable QVector<ThumbItem> m_rows;
    QVector<PDFCORE_OBJECT_ID> m_copied;
};
