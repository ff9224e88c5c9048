#include "thumbnailpage.h"

#include "sidebar/cthumbdelegate.h"
#include "sidebar/cthumblistmodel.h"

ThumbnailPage::ThumbnailPage(QWidget* parent) : CSidePage(parent)
{
    UpdateText();
}

ThumbnailPage::~ThumbnailPage() = default;

void ThumbnailPage::SetModel(CPdfCore* core)
{
    // One model per document window: its rows belong to the first document it was built for.
    if (!m_model)
        m_core = core;
}

CThumbListModel* ThumbnailPage::GetModel()
{
    if (!m_model && m_core) {
        m_model = new CThumbListModel(this);
        m_firstPageSize = m_model->SetupPdf(m_core);
    }
    return m_model;
}

void ThumbnailPage::SetRotation(int degrees)
{
    m_rotation = ((degrees % 360) + 360) % 360;
}

void ThumbnailPage::SetCurrentPage(int page)
{
    m_currentPage = page;
}

void ThumbnailPage::SetPageEditLevel(int level)
{
    m_editLevel = level;
}

QSize ThumbnailPage::GetItemSize() const
{
    CThumbDelegate tile;
    tile.SetPageSize(m_firstPageSize);
    return tile.TileSize();
}

QString ThumbnailPage::TitleText() const
{
    return QObject::tr("Thumbnails");
}

QString ThumbnailPage::NoticeText() const
{
    return QObject::tr("Page thumbnails are not available in this version.");
}
