#include "cpagelistview.h"

#include "pagerange.h"
#include "sidebar/cthumbdelegate.h"
#include "sidebar/cthumblistmodel.h"

#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QItemSelection>
#include <QMessageBox>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kMinZoomLevel = 8;
constexpr int kMaxZoomLevel = 16;

bool IsOddPageRow(int row)
{
    return row % 2 == 0;
}

bool IsEvenPageRow(int row)
{
    return row % 2 == 1;
}

} // namespace

CPageListView::CPageListView(QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("page_list"));
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    // Tiles stay in page order: moving pages is a page command, not free placement in the view.
    setMovement(QListView::Static);
    setSpacing(15);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    verticalScrollBar()->setSingleStep(16);
    m_delegate = new CThumbDelegate(this);
    setItemDelegate(m_delegate);
    ApplyZoom();
    connect(this, &QAbstractItemView::doubleClicked, this, &CPageListView::SlotItemDoubleClicked,
            Qt::QueuedConnection);
}

CPageListView::~CPageListView() = default;

void CPageListView::TellNotAvailable(const char* operation)
{
    OX_LOG_INFO(QStringLiteral("page organiser operation not available: %1").arg(QLatin1String(operation)));
    OxMessageBox::information(true, window(), window(), QObject::tr("Pages"),
                              QObject::tr("Organising pages is not available in this version."), QString(),
                              QMessageBox::Ok, 0);
}

void CPageListView::Warn(const QString& text)
{
    OxMessageBox::information(true, this, window(), QString(), text, QString(), QMessageBox::Ok, 332);
}

QColor CPageListView::textColor() const
{
    return m_delegate->TextColor();
}

void CPageListView::setTextColor(const QColor& color)
{
    m_delegate->SetTextColor(color);
    viewport()->update();
}

QSize CPageListView::GetItemSize() const
{
    return m_delegate->TileSize();
}

void CPageListView::CopyPages()
{
    TellNotAvailable("copy");
}

void CPageListView::PastePages()
{
    TellNotAvailable("paste");
}

void CPageListView::SelectPageRange(const QString& text)
{
    // Before its first showing the grid has no pages to select nor a page count to judge the text by.
    if (!model())
        return;
    const int rows = model()->rowCount();
    QList<int> pages;
    if (!IsPageRangeText(text) || !ParsePageRange(text, pages, 1, rows)) {
        Warn(QObject::tr("Please enter a valid page number or page range."));
        return;
    }
    const QSignalBlocker blocker(this);
    QItemSelection selection;
    for (int page : pages)
        selection.select(model()->index(page - 1, 0), model()->index(page - 1, 0));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!pages.isEmpty())
        scrollTo(model()->index(pages.first() - 1, 0), QAbstractItemView::EnsureVisible);
}

void CPageListView::SelectRows(bool (*take)(int row))
{
    if (!model())
        return;
    QItemSelection chosen;
    QItemSelection dropped;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        (take(row) ? chosen : dropped).select(index, index);
    }
    selectionModel()->select(dropped, QItemSelectionModel::Deselect);
    selectionModel()->select(chosen, QItemSelectionModel::Select);
}

void CPageListView::SelectOddPages()
{
    SelectRows(IsOddPageRow);
}

void CPageListView::SelectEvenPages()
{
    SelectRows(IsEvenPageRow);
}

QString CPageListView::GetSelectionText() const
{
    if (!model() || !selectionModel())
        return QString();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QString();
    if (selected.size() >= model()->rowCount())
        return QStringLiteral("all");
    QList<int> pages;
    for (const QModelIndex& index : selected)
        pages.append(index.row() + 1);
    return PageListToRangeText(pages);
}

void CPageListView::SetPageSize(const QSize& size)
{
    m_delegate->SetPageSize(size);
    doItemsLayout();
}

void CPageListView::SetCurrentRow(int row)
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || row < 0 || row >= thumbs->rowCount())
        return;
    setCurrentIndex(thumbs->index(row));
    scrollTo(thumbs->index(row), QAbstractItemView::PositionAtCenter);
    thumbs->LoadThumb(row);
}

void CPageListView::SetPageEditLevel(int level)
{
    m_editLevel = level;
}

void CPageListView::SlotSelectItems(const QVariantList& pageRange, bool bScrollTo)
{
    if (!isVisible() || !model())
        return;
    QItemSelection selection;
    for (const QVariant& row : pageRange) {
        const QModelIndex index = model()->index(row.toInt(), 0);
        if (index.isValid())
            selection.select(index, index);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!pageRange.isEmpty() && bScrollTo)
        scrollTo(model()->index(pageRange.first().toInt(), 0), QAbstractItemView::EnsureVisible);
}

void CPageListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    emit SignalSelectionChanged();
    QListView::selectionChanged(selected, deselected);
}

void CPageListView::SlotItemDoubleClicked(const QModelIndex& index)
{
    if (index.isValid())
        emit SignalCurrentChanged(index.row());
}

void CPageListView::ApplyZoom()
{
    m_delegate->SetScale(m_zoomLevel / 10.0f);
    doItemsLayout();
}

void CPageListView::SlotClickedZoomout()
{
    m_zoomLevel = std::max(kMinZoomLevel, m_zoomLevel - 1);
    ApplyZoom();
}

void CPageListView::SlotClickedZoomin()
{
    m_zoomLevel = std::min(kMaxZoomLevel, m_zoomLevel + 1);
    ApplyZoom();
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
