#pragma once

#include "pdfbasemodule.h"
#include "pdfcore.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QVariantMap>

// Page editing of the document: insert, delete, rotate, move, copy, split, resize and reverse
// pages. Each operation takes a page set (a QVariantMap with "all", "odd", "even" and
// "page_index_list" of 0-based indexes), lets the engine make the edit as one undoable step, has
// the core reset what depends on the page structure and reports the change with the caller's page
// set. Module page numbers count from 1; page indexes from 0. Holds no state between calls.
class OXPDF_EXPORT PageManageModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit PageManageModule(QObject* parent = nullptr);
    ~PageManageModule() override;

    // left turns a quarter turn counter-clockwise, otherwise clockwise.
    bool RotatePages(const QVariantMap& pageSet, bool left);
    // size in points, as the pages are shown; the content is scaled to fit and centred.
    bool ResizePages(const QVariantMap& pageSet, const QSizeF& size);
    // Deleting every page leaves one blank page of the former first page's size.
    bool DeletePages(const QVariantMap& pageSet);
    // One blank page inserted at the 0-based pageIndex; reports its 1-based number.
    bool AddPage(int pageIndex, const QSizeF& size);
    // Copies inserted at the 0-based pageIndex; reports the 1-based number of the first copy.
    bool ClonePages(const QVariantMap& pageSet, int pageIndex);
    // Split lines in points from the page's top (horizontal lines as (0, y)) and left edge
    // (vertical lines as (x, 0)).
    bool SplitPages(const QVariantMap& pageSet, bool keepPage, const QList<QPointF>& horizontalLines,
                    const QList<QPointF>& verticalLines);
    // Moves the pages before the 1-based destPageNo (0: after the last page). A set of every page
    // moves nothing and answers true.
    bool MovePages(const QVariantMap& pageSet, int destPageNo);
    bool ReversePages(const QVariantMap& pageSet);

signals:
    void SignalPagesRotateChanged(const QVariantMap& pageSet, bool left);
    void SignalPagesSizeChanged(const QVariantMap& pageSet, const QSizeF& size);
    void SignalPagesDeleted(const QVariantMap& pageSet);
    void SignalPageAdded(int pageNo);
    void SignalPagesCloned(const QVariantMap& pageSet, int desPageNo);
    void SignalPagesSplitted(const QVariantMap& pageSet, bool keep_page);
    void SignalPagesMoved(const QVariantMap& pageSet, int desPageNo);
    void SignalPagesReversed(const QVariantMap& pageSet);

private:
    bool EngineRotatePages(const PdfPageRange& range, int quarterTurns);
    bool EngineResizePages(const PdfPageRange& range, const QSizeF& size);
    bool EngineDeletePages(const PdfPageRange& range);
    bool EngineClonePages(const PdfPageRange& range, int pageIndex);
    bool EngineSplitPages(const PdfPageRange& range, bool keepPage, const QList<QPointF>& horizontalLines,
                          const QList<QPointF>& verticalLines);
    bool EngineMovePages(const PdfPageRange& range, int destIndex);
    bool EngineReversePages(const PdfPageRange& range);

    // After a rotation or resize: every page, or exactly the listed ones.
    void RefreshChangedPages(const QVariantMap& pageSet);
};
