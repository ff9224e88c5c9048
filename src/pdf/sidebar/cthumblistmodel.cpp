#include "cthumblistmodel.h"

#include "cpdfcore.h"
#include "cthumbrender.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"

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
