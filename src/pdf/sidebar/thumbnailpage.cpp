#include "thumbnailpage.h"

ThumbnailPage::ThumbnailPage(QWidget* parent) : CSidePage(parent)
{
    UpdateText();
}

ThumbnailPage::~ThumbnailPage() = default;

void ThumbnailPage::SetModel(CPdfCore* core)
{
    m_core = core;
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
    return QSize(120, 160);
}

QString ThumbnailPage::TitleText() const
{
    return QObject::tr("Thumbnails");
}

QString ThumbnailPage::NoticeText() const
{
    return QObject::tr("Page thumbnails are not available in this version.");
}
