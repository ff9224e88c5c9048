#include "cpagelistview.h"

#include "pagerange.h"
#include "pagesizebox.h"
#include "pagesplitbox.h"
#include "sidebar/cthumbdelegate.h"
#include "sidebar/cthumblistmodel.h"

#include <cgareportmanager.h>
#include <oxmessagebox.h>

#include <QItemSelection>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kMinZoomLevel = 8;
constexpr int kMaxZoomLevel = 16;
constexpr int kMessageWidth = 332;
// Page-edit levels: assembling (delete, insert, rotate) and modifying (copy, paste, size, split,
// reverse).
constexpr int kAssembleLevel = 1;
constexpr int kModifyLevel = 2;

void Report(const char* event)
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QLatin1String(event), QString(), false);
}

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

void CPageListView::Warn(const QString& text)
{
    OxMessageBox::information(true, this, window(), QString(), text, QString(), QMessageBox::Ok,
                              kMessageWidth);
}

bool CPageListView::Confirm(const QString& text, const QString& action)
{
    return OxMessageBox::information(true, this, window(), QString(), text,
                                     QObject::tr("This action cannot be undone"), QObject::tr("Cancel"),
                                     QString(), action) == 3;
}

bool CPageListView::Allowed(int level)
{
    if (m_editLevel >= level)
        return true;
    emit SignalPopupPswBox();
    return false;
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

QVariantMap CPageListView::GetSelectedPageSet() const
{
    if (!model() || !selectionModel())
        return QVariantMap();
    return CThumbListModel::PageSetOfRows(selectionModel()->selectedIndexes(), model()->rowCount());
}

QModelIndex CPageListView::InsertTarget() const
{
    if (!model() || model()->rowCount() < 1)
        return QModelIndex();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return model()->index(model()->rowCount() - 1, 0);
    // The page furthest down, whatever order the pages were picked in.
    return *std::max_element(selected.begin(), selected.end(),
                             [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
}

void CPageListView::KeepSelection(const QModelIndexList& before)
{
    // The model rebuilds its rows after every page change, which clears the selection; a change that
    // keeps the pages in place keeps them selected for the next command.
    QItemSelection selection;
    for (const QModelIndex& index : before) {
        const QModelIndex row = model()->index(index.row(), 0);
        if (row.isValid())
            selection.select(row, row);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

int CPageListView::FirstSelectedRow() const
{
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

QVariant CPageListView::PagePicture(int row) const
{
    return model() ? model()->index(row, 0).data(CThumbListModel::kImageRole) : QVariant();
}

void CPageListView::CopyPages()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || !Allowed(kModifyLevel))
        return;
    thumbs->CopyPages(GetSelectedPageSet());
}

void CPageListView::PastePages()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || !thumbs->HasCopiedPages() || !Allowed(kModifyLevel))
        return;
    thumbs->PastePages(InsertTarget());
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

void CPageListView::RotateSelectedPages(bool left)
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || !Allowed(kAssembleLevel))
        return;
    const QVariantMap pages = GetSelectedPageSet();
    if (pages.isEmpty()) {
        Warn(QObject::tr("Please select at least 1 page to continue."));
        return;
    }
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    thumbs->RotatePages(pages, left);
    KeepSelection(selected);
}

void CPageListView::SlotClickedRotateLeft()
{
    RotateSelectedPages(true);
}

void CPageListView::SlotClickedRotateRight()
{
    RotateSelectedPages(false);
}

void CPageListView::SlotClickedDelete()
{
    if (Allowed(kAssembleLevel))
        DeleteSelectedPages();
}

void CPageListView::DeleteSelectedPages()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs)
        return;
    const QVariantMap pages = GetSelectedPageSet();
    if (pages.isEmpty()) {
        Warn(QObject::tr("Please select at least 1 page to delete."));
        return;
    }
    // The page module would put a blank page in place of a fully deleted document; the user asked
    // for fewer pages, not for a blank one, so the whole document is not deleted here.
    if (pages.value(QStringLiteral("all")).toBool()) {
        Warn(QObject::tr("A document must keep at least one page. Please leave at least 1 page unselected."));
        return;
    }
    if (!Confirm(QObject::tr("Are you sure to delete the selected pages from this file?"),
                 QObject::tr("Delete")))
        return;
    Report("Delete_Page");
    thumbs->DeletePages(pages);
}

void CPageListView::SlotClickedInsert()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || thumbs->rowCount() < 1 || !Allowed(kAssembleLevel))
        return;
    Report("Insert_Blank_Page");
    thumbs->InsertBlankPage(InsertTarget());
}

CThumbListModel* CPageListView::DialogModel()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || !thumbs->Core() || !Allowed(kModifyLevel))
        return nullptr;
    if (GetSelectedPageSet().isEmpty()) {
        Warn(QObject::tr("Please select at least 1 page to continue."));
        return nullptr;
    }
    return thumbs;
}

void CPageListView::SlotClickedSize()
{
    CThumbListModel* thumbs = DialogModel();
    if (!thumbs)
        return;
    const QVariantMap pages = GetSelectedPageSet();
    PageSizeBox box(this);
    // The dialog asks for pictures by 1-based page number while it shows them.
    connect(&box, &PageSizeBox::SignalGetPageThumb, this,
            [this](int pageNo, QVariant& picture) { picture = PagePicture(pageNo - 1); });
    box.Init(thumbs->Core(), pages, PagePicture(FirstSelectedRow()));
    box.ShowMask(window(), false);
    if (box.exec() != QDialog::Accepted)
        return;
    Report("Page_Size");
    const QSizeF millimetres = box.GetPageSize();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    thumbs->ResizePages(box.GetPageSet(), QSizeF(MillimetresToPoints(millimetres.width()),
                                                 MillimetresToPoints(millimetres.height())));
    KeepSelection(selected);
}

void CPageListView::SlotClickedSplit()
{
    CThumbListModel* thumbs = DialogModel();
    if (!thumbs)
        return;
    const QVariantMap pages = GetSelectedPageSet();
    PageSplitBox box(this);
    box.Init(thumbs->Core(), pages, PagePicture(FirstSelectedRow()));
    box.ShowMask(window(), false);
    if (box.exec() != QDialog::Accepted)
        return;
    Report("Split_PDF_Page");
    thumbs->SplitPages(box.GetPageSet(), box.IsKeepOriginal(), box.GetHorizontalLines(),
                       box.GetVerticalLines());
}

void CPageListView::SlotClickedReverse()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || thumbs->rowCount() < 1 || !Allowed(kModifyLevel))
        return;
    const int selected = selectionModel()->selectedIndexes().size();
    // One page alone has no order to reverse: the command then takes the whole document.
    if (selected > 1 && selected < thumbs->rowCount()) {
        if (Confirm(QObject::tr("Are you sure to reverse the selected pages of this file?"),
                    QObject::tr("Reverse")))
            thumbs->ReversePages(GetSelectedPageSet());
        return;
    }
    if (Confirm(QObject::tr("Are you sure to reverse all pages of this file?"), QObject::tr("Reverse")))
        thumbs->ReversePages(QVariantMap{{QStringLiteral("all"), true}});
}

void CPageListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy))
        CopyPages();
    else if (event->matches(QKeySequence::Paste))
        PastePages();
    else if (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete))
        SlotClickedDelete();
    QListView::keyPressEvent(event);
}
