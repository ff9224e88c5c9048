#include "bookmarkpage.h"

#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QMessageBox>

BookmarkPage::BookmarkPage(QWidget* parent) : CSidePage(parent)
{
    UpdateText();
}

BookmarkPage::~BookmarkPage() = default;

void BookmarkPage::SetModel(CPdfCore* core)
{
    m_core = core;
}

void BookmarkPage::AddBookmark(const QString&)
{
    OX_LOG_INFO(QStringLiteral("adding a bookmark from the side page is not available."));
    OxMessageBox::information(true, window(), window(), QObject::tr("Bookmarks"),
                              QObject::tr("Adding bookmarks is not available in this version."), QString(),
                              QMessageBox::Ok, 0);
}

void BookmarkPage::SetPageEditLevel(int level)
{
    m_editLevel = level;
}

QString BookmarkPage::TitleText() const
{
    return QObject::tr("Bookmarks");
}

QString BookmarkPage::NoticeText() const
{
    return QObject::tr("The bookmark list is not available in this version.");
}
