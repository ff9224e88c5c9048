// The page grid of the Page tab and the page-level requests of the document window.
#include "mainbox.h"

#include "sidebar/cpagelistview.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/thumbnailpage.h"

void MainBox::BindPageGrid()
{
    CPageListView* grid = m_ui.pageList;
    if (grid->model())
        return;
    // The grid and the Thumbnails page show one model, so both follow every page change together.
    CThumbListModel* thumbs = m_ui.thumbnailPage->GetModel();
    if (!thumbs)
        return;
    connect(thumbs, &CThumbListModel::SignalSelectItems, grid, &CPageListView::SlotSelectItems,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    grid->setModel(thumbs);
    grid->SetPageSize(m_ui.thumbnailPage->GetItemSize());
}

void MainBox::SlotViewPage(int)
{
    // The display-mode menu sets how pages are shown; nothing asks for a mode by number.
}

void MainBox::SlotPrintPage(int)
{
    // Printing one page goes the way of every print request.
    SlotClickedPrint();
}
