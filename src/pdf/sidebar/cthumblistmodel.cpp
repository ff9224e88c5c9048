#include "cthumblistmodel.h"

#include "cpdfcore.h"
#include "cthumbrender.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "undomodule.h"

#include <algorithm>

CThumbListModel::CThumbListModel(QObject* parent) : QAbstractListModel(parent) {}

CThumbListModel::~CThumbListModel() = default;

QImage CThumbListModel::WhitePlaceholder(const QSizeF& pageSize)
{
    const QSize size = QSize(int(pageSize.width()), int(pageSize.height()))
                           .scaled(240, 240, Qt::KeepAspectRatio)
                           .expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255, 255));
    return image;
}

QSize CThumbListModel::SetupPdf(CPdfCore* core)
{
    m_core = core;
    RebuildRows();
    if (!core)
        return QSize();
    if (CThumbRender* thumbs = core->GetThumbRender())
        connect(thumbs, &CThumbRender::SignalPageRenderFinished, this, &CThumbListModel::SlotThumbRendered);
    // Rows are rebuilt after any page operation: ids stay with their pages, so cached pictures
    // come back at once, and the few rows of a picker are cheap to rebuild.
    PageManageModule* pages = core->GetPageManageModule();
    connect(pages, &PageManageModule::SignalPagesRotateChanged, this, &CThumbListModel::RebuildRows);
    connect(pages, &PageManageModule::SignalPagesSizeChanged, this, &CThumbListModel::RebuildRows);
    connect(pages, &PageManageModule::SignalPagesDeleted, this, &CThumbListModel::RebuildRows);
    connect(pages, &PageManageModule::SignalPageAdded, this, &CThumbListModel::RebuildRows);
    connect(pages, &PageManageModule::SignalPagesCloned, this, &CThumbListModel::RebuildRows);
    connect(pages, &PageManageModule::SignalPagesSplitted, this, &CThumbListModel::RebuildRows);
    connect(pages, &PageManageModule::SignalPagesMoved, this, &CThumbListModel::RebuildRows);
    connect(pages, &PageManageModule::SignalPagesReversed, this, &CThumbListModel::RebuildRows);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpPages, this, &CThumbListModel::RebuildRows);
    // The pages that an add, a paste or a move produced become current in the views.
    connect(pages, &PageManageModule::SignalPageAdded, this,
            [this](int pageNo) { emit SignalSelectItems({pageNo - 1}, true); });
    connect(pages, &PageManageModule::SignalPagesCloned, this, [this](const QVariantMap& set, int des) {
        const int count = set.value(QStringLiteral("all")).toBool()
                              ? rowCount() / 2
                              : set.value(QStringLiteral("page_index_list")).toList().size();
        QVariantList rows;
        for (int i = 0; i < count; ++i)
            rows << des - 1 + i;
        emit SignalSelectItems(rows, false);
    });
    connect(pages, &PageManageModule::SignalPagesMoved, this, [this](const QVariantMap& set, int des) {
        if (!set.value(QStringLiteral("all")).toBool())
            emit SignalSelectItems(
                MovedRows(set.value(QStringLiteral("page_index_list")).toList(), des, rowCount()), false);
    });
    PdfDocument* document = core->GetDocument();
    if (!document || document->GetPageCount() < 1)
        return QSize();
    const PDFCORE_PAGE_SIZE first = document->GetPageSize(0);
    return QSize(int(first.width), int(first.height));
}

void CThumbListModel::RebuildRows()
{
    beginResetModel();
    m_rows.clear();
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    const int count = document ? document->GetPageCount() : 0;
    m_rows.reserve(qMax(0, count));
    for (int page = 0; page < count; ++page) {
        ThumbItem item;
        document->GetPageId(page, &item.pageId);
        m_rows.append(item);
    }
    endResetModel();
}

int CThumbListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CThumbListModel::data(const QModelIndex& index, int role) const
{
    if (role != kImageRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ThumbItem& item = m_rows.at(index.row());
    if (item.hasImage)
        return item.image;
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return QVariant();
    if (!item.requested && m_core->GetThumbRender()) {
        // Rows are drawn only when they come into sight, so this asks for the visible pages only.
        m_rows[index.row()].requested = true;
        m_core->GetThumbRender()->RequestThumb(item.pageId);
    }
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(index.row());
    return WhitePlaceholder(QSizeF(size.width, size.height));
}

void CThumbListModel::LoadThumb(int row)
{
    if (!m_core || row < 0 || row >= m_rows.size())
        return;
    CThumbRender* thumbs = m_core->GetThumbRender();
    if (!thumbs)
        return;
    if (!TakeCachedThumb(row))
        thumbs->RequestThumb(m_rows.at(row).pageId);
}

bool CThumbListModel::TakeCachedThumb(int row)
{
    ThumbItem& item = m_rows[row];
    const QImage cached = m_core->GetThumbRender()->GetThumb(item.pageId);
    if (cached.isNull())
        return false;
    item.image = cached;
    item.hasImage = true;
    emit dataChanged(index(row), index(row), {kImageRole});
    return true;
}

void CThumbListModel::SlotThumbRendered(int num, int gen)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).pageId.num == num && m_rows.at(row).pageId.gen == gen) {
            // A page the renderer could not draw keeps its white sheet; asking again would loop.
            if (m_core && m_core->GetThumbRender())
                TakeCachedThumb(row);
            return;
        }
    }
}

CPdfCore* CThumbListModel::Core() const
{
    return m_core;
}

int CThumbListModel::EditLevel() const
{
    return m_core ? m_core->GetEditRights() : 0;
}

void CThumbListModel::InsertBlankPage(const QModelIndex& index)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    const int row = index.row();
    if (!document || !index.isValid() || row >= m_rows.size())
        return;
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(row);
    m_core->GetPageManageModule()->AddPage(row + 1, QSizeF(size.width, size.height));
}

void CThumbListModel::RotatePages(const QVariantMap& pageSet, bool left)
{
    if (m_core && !pageSet.isEmpty())
        m_core->GetPageManageModule()->RotatePages(pageSet, left);
}

void CThumbListModel::DeletePages(const QVariantMap& pageSet)
{
    if (m_core && !pageSet.isEmpty())
        m_core->GetPageManageModule()->DeletePages(pageSet);
}

void CThumbListModel::ResizePages(const QVariantMap& pageSet, const QSizeF& size)
{
    if (m_core && !pageSet.isEmpty() && EditLevel() > 1)
        m_core->GetPageManageModule()->ResizePages(pageSet, size);
}

void CThumbListModel::SplitPages(const QVariantMap& pageSet, bool keepPage,
                                 const QList<QPointF>& horizontalLines, const QList<QPointF>& verticalLines)
{
    if (m_core && !pageSet.isEmpty() && EditLevel() > 1)
        m_core->GetPageManageModule()->SplitPages(pageSet, keepPage, horizontalLines, verticalLines);
}

void CThumbListModel::ReversePages(const QVariantMap& pageSet)
{
    if (m_core && !pageSet.isEmpty() && EditLevel() > 1)
        m_core->GetPageManageModule()->ReversePages(pageSet);
}

QVariantMap CThumbListModel::PageSetOfRows(const QModelIndexList& selected, int rowCount)
{
    if (selected.isEmpty())
        return QVariantMap();
    if (selected.size() >= rowCount)
        return QVariantMap{{QStringLiteral("all"), true}};
    QList<int> rows;
    for (const QModelIndex& index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QVariantList list;
    for (int row : rows)
        list << row;
    return QVariantMap{{QStringLiteral("all"), false},
                       {QStringLiteral("odd"), false},
                       {QStringLiteral("even"), false},
                       {QStringLiteral("page_index_list"), list}};
}

int CThumbListModel::MoveDestination(int row, bool before, int rowCount)
{
    if (before)
        return row + 1;
    return row + 1 < rowCount ? row + 2 : 0;
}

QVariantList CThumbListModel::MovedRows(const QVariantList& rows, int des, int rowCount)
{
    const int target = (des == 0 ? rowCount + 1 : des) - 1;
    int insert = target;
    for (const QVariant& row : rows)
        if (row.toInt() < target)
            --insert;
    QVariantList moved;
    for (int i = 0; i < rows.size(); ++i)
        moved << insert + i;
    return moved;
}

void CThumbListModel::MovePages(const QVariantMap& pageSet, int row, bool before)
{
    if (m_core && !pageSet.isEmpty())
        m_core->GetPageManageModule()->MovePages(pageSet, MoveDestination(row, before, m_rows.size()));
}

void CThumbListModel::CopyPages(const QVariantMap& pageSet)
{
    if (pageSet.isEmpty() || EditLevel() <= 1)
        return;
    m_copied.clear();
    if (pageSet.value(QStringLiteral("all")).toBool()) {
        for (const ThumbItem& item : qAsConst(m_rows))
            m_copied << item.pageId;
        return;
    }
    for (const QVariant& entry : pageSet.value(QStringLiteral("page_index_list")).toList()) {
        const int row = entry.toInt();
        if (row >= 0 && row < m_rows.size())
            m_copied << m_rows.at(row).pageId;
    }
}

void CThumbListModel::PastePages(const QModelIndex& index)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    const int row = index.row();
    if (!document || !index.isValid() || row >= m_rows.size() || EditLevel() <= 1)
        return;
    // Pages deleted since the copy drop out of the buffer.
    QVariantList rows;
    for (auto it = m_copied.begin(); it != m_copied.end();) {
        const int page = document->GetPageIndex(*it);
        if (page < 0) {
            it = m_copied.erase(it);
            continue;
        }
        rows << page;
        ++it;
    }
    if (m_copied.isEmpty())
        return;
    QVariantMap pageSet{{QStringLiteral("all"), false}};
    if (m_copied.size() == m_rows.size())
        pageSet[QStringLiteral("all")] = true;
    else
        pageSet[QStringLiteral("page_index_list")] = rows;
    m_core->GetPageManageModule()->ClonePages(pageSet, row + 1);
}
