#include "cpagelistview.h"

#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QMessageBox>

CPageListView::CPageListView(QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("page_list"));
    setViewMode(QListView::IconMode);
}

CPageListView::~CPageListView() = default;

void CPageListView::TellNotAvailable(const char* operation)
{
    OX_LOG_INFO(QStringLiteral("page organiser operation not available: %1").arg(QLatin1String(operation)));
    OxMessageBox::information(true, window(), window(), QObject::tr("Pages"),
                              QObject::tr("Organising pages is not available in this version."), QString(),
                              QMessageBox::Ok, 0);
}

void CPageListView::CopyPages()
{
    TellNotAvailable("copy");
}

void CPageListView::PastePages()
{
    TellNotAvailable("paste");
}

void CPageListView::SelectPageRange(const QString&) {}

void CPageListView::SelectOddPages() {}

void CPageListView::SelectEvenPages() {}

QString CPageListView::GetSelectionText() const
{
    return QString();
}

void CPageListView::SetPageSize(const QSize& size)
{
    m_pageSize = size;
}

void CPageListView::SetCurrentRow(int) {}

void CPageListView::SetPageEditLevel(int level)
{
    m_editLevel = level;
}

void CPageListView::SlotClickedZoomout()
{
    TellNotAvailable("zoom out");
}

void CPageListView::SlotClickedZoomin()
{
    TellNotAvailable("zoom in");
}

void CPageListView::SlotClickedRotateLeft()
{
    TellNotAvailable("rotate left");
}

void CPageListView::SlotClickedRotateRight()
{
    TellNotAvailable("rotate right");
}

void CPageListView::SlotClickedDelete()
{
    TellNotAvailable("delete");
}

void CPageListView::SlotClickedInsert()
{
    TellNotAvailable("insert");
}

void CPageListView::SlotClickedSize()
{
    TellNotAvailable("page size");
}

void CPageListView::SlotClickedReverse()
{
    TellNotAvailable("reverse");
}

void CPageListView::SlotClickedSplit()
{
    TellNotAvailable("split");
}
