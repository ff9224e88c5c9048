/*
 * Shows a document's pages as a grid of tiles and connects the user's actions to the code that
 * carries them out. CPageDelegate draws the tiles and reports button clicks, CPageCommands handles
 * the menu, keys and page commands, and CPageDrag follows drags. The selection ties them together:
 * dialogs, reversing and page moves take their pages from it, then call CThumbListModel to make
 * the change. The model may be set after construction, so many methods check for it first. Rows
 * count from 0 while page numbers shown or typed count from 1.
 */
#include "cpagelistview.h"

#include "pagerange.h"
#include "pagesizebox.h"
#include "pagesplitbox.h"
#include "sidebar/cpagecommands.h"
#include "sidebar/cpagedelegate.h"
#include "sidebar/cthumblistmodel.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// Zoom levels are tenths of the tile scale, so the range is 0.8 to 1.6.
constexpr int kMinZoomLevel = 8;
constexpr int kMaxZoomLevel = 16;

bool IsOddPageRow(int row)
{
    // Row 0 is page 1, so even rows hold the odd pages.
    return row % 2 == 0;
}

bool IsEvenPageRow(int row)
{
    return row % 2 == 1;
}

} // namespace

CPageListView::CPageListView(QWidget* parent) : QListView(parent)
{
    // changeEvent uses m_commands without a null check, so it has to exist before a style or
    // language event can arrive.
    m_commands = new CPageCommands(this, true);
    connect(m_commands, &CPageCommands::SignalPageSize, this, &CPageListView::SlotClickedSize);
    connect(m_commands, &CPageCommands::SignalPrint, this, &CPageListView::SignalPrint);
    connect(m_commands, &CPageCommands::SignalPopupPswBox, this, &CPageListView::SignalPopupPswBox);
    setObjectName(QStringLiteral("page_list"));
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    // Tiles stay in page order: pages move by the grid's own page drags, which move them in the
    // document, never by free placement in the view.
    setMovement(QListView::Static);
    setSpacing(15);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Holds because TileSize gives one size for all tiles; the view can then measure one item
    // instead of every page.
    setUniformItemSizes(true);
    m_drag.SetDropsEnabled(true);
    // Without tracking, moves arrive only while a button is held, and the delegate could not
    // highlight the tool button under the pointer.
    setMouseTracking(true);
    // The tile under the pointer shows its tool buttons.
    viewport()->setAttribute(Qt::WA_Hover);
    verticalScrollBar()->setSingleStep(16);
    m_delegate = new CPageDelegate(this);
    // Queued because the signal is emitted from within the delegate's mouse handling: a slot that
    // deletes pages or opens a dialog runs after that event is finished.
    connect(m_delegate, &CPageDelegate::SignalClickedButton, this, &CPageListView::SlotClickedToolButton,
            Qt::QueuedConnection);
    connect(m_delegate, &CPageDelegate::SignalIndexDblClick, this, &CPageListView::SlotItemDoubleClicked,
            Qt::QueuedConnection);
    setItemDelegate(m_delegate);
    // Needs m_delegate, so it comes after the delegate is made.
    ApplyZoom();
}

CPageListView::~CPageListView() = default;

void CPageListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_commands->UpdateText();
    else if (event->type() == QEvent::StyleChange)
        m_commands->UpdateStyle();
    QListView::changeEvent(event);
}

void CPageListView::contextMenuEvent(QContextMenuEvent* event)
{
    m_commands->ShowMenu(event->globalPos());
}

void CPageListView::SlotClickedToolButton(const QModelIndex& index, int nButtonIndex)
{
    // The slots called below take no row, so the index of the clicked tile is not passed on.
    Q_UNUSED(index)
    switch (nButtonIndex) {
    case CPageDelegate::RotateRight:
        SlotClickedRotateRight();
        break;
    case CPageDelegate::RotateLeft:
        SlotClickedRotateLeft();
        break;
    case CPageDelegate::InsertPage:
        SlotClickedInsert();
        break;
    case CPageDelegate::DeletePage:
        SlotClickedDelete();
        break;
    default:
        break;
    }
}

QColor CPageListView::backColor() const
{
    return m_delegate->BackColor();
}

void CPageListView::setBackColor(const QColor& color)
{
    // The delegate just stores the colour, so the repaint has to be requested here; the other
    // colour setters do the same.
    m_delegate->SetBackColor(color);
    viewport()->update();
}

QColor CPageListView::borderColor() const
{
    return m_delegate->BorderColor();
}

void CPageListView::setBorderColor(const QColor& color)
{
    m_delegate->SetBorderColor(color);
    viewport()->update();
}

QColor CPageListView::hoverColor() const
{
    return m_delegate->HoverColor();
}

void CPageListView::setHoverColor(const QColor& color)
{
    m_delegate->SetHoverColor(color);
    viewport()->update();
}

QColor CPageListView::pressedColor() const
{
    return m_delegate->PressedColor();
}

void CPageListView::setPressedColor(const QColor& color)
{
    m_delegate->SetPressedColor(color);
    viewport()->update();
}

QString CPageListView::iconPath() const
{
    return m_delegate->IconPath();
}

void CPageListView::setIconPath(const QString& path)
{
    // Marks the old pictures as unread; the next paint that shows the tool buttons loads the new
    // ones.
    m_delegate->SetIconPath(path);
    viewport()->update();
}

int CPageListView::GetSelectedCount() const
{
    // There is no selection model until a model is set, and the count is then 0. The delegate
    // calls this while painting, so it has to cope with that.
    return selectionModel() ? selectionModel()->selectedIndexes().size() : 0;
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

int CPageListView::GetPageEditLevel() const
{
    return m_commands->GetLevel();
}

QMenu* CPageListView::GetContextMenu() const
{
    return m_commands->Menu();
}

QVariantMap CPageListView::GetSelectedPageSet() const
{
    return m_commands->SelectedPageSet();
}

// Returns -1 when nothing is selected. Needs a selection model, so call it after a model has been
// set.
int CPageListView::FirstSelectedRow() const
{
    int first = -1;
    // selectedIndexes promises no order, so the smallest row has to be searched for.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

QVariant CPageListView::PagePicture(int row) const
{
    // A row of -1 gives an invalid index and so an empty value, the same as having no model.
    return model() ? model()->index(row, 0).data(CThumbListModel::kImageRole) : QVariant();
}

void CPageListView::CopyPages()
{
    m_commands->CopyPages();
}

void CPageListView::PastePages()
{
    m_commands->PastePages();
}

void CPageListView::SelectPageRange(const QString& text)
{
    // Before its first showing the grid has no pages to select nor a page count to judge the text by.
    if (!model())
        return;
    const int rows = model()->rowCount();
    QList<int> pages;
    // The text must pass the format test and then parse within 1 to the page count; on failure the
    // user is warned and the selection stays as it was.
    if (!IsPageRangeText(text) || !ParsePageRange(text, pages, 1, rows)) {
        m_commands->Warn(QObject::tr("Please enter a valid page number or page range."));
        return;
    }
    // Blocks the signals this view emits, so SignalSelectionChanged is not sent for a typed range.
    // The selection model is not blocked, and the tiles still update.
    const QSignalBlocker blocker(this);
    QItemSelection selection;
    // Pages are 1-based and rows 0-based: pages 2 and 5 select rows 1 and 4. Gathering them first
    // changes the selection in one step.
    for (int page : pages)
        selection.select(model()->index(page - 1, 0), model()->index(page - 1, 0));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!pages.isEmpty())
        scrollTo(model()->index(pages.first() - 1, 0), QAbstractItemView::EnsureVisible);
}

// Makes the selection exactly the rows that take accepts. With five pages, IsOddPageRow chooses
// rows 0, 2 and 4 and drops 1 and 3.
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
    // These are two separate changes, so selectionChanged can run twice, the first time with the
    // new rows not yet added.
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

// Gives an empty string for no selection, "all" when every page is selected, and otherwise the
// range text of the 1-based page numbers.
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
    // A change between portrait and landscape alters the tile size, so the positions have to be
    // worked out again.
    doItemsLayout();
}

void CPageListView::SetCurrentRow(int row)
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    // A row out of range is ignored, as is a model of another class.
    if (!thumbs || row < 0 || row >= thumbs->rowCount())
        return;
    // In this selection mode making a row current also selects it, replacing the earlier
    // selection.
    setCurrentIndex(thumbs->index(row));
    scrollTo(thumbs->index(row), QAbstractItemView::PositionAtCenter);
    // Asks for the same box in device pixels that paint uses.
    thumbs->LoadThumb(thumbs->index(row), m_delegate->PictureBox(devicePixelRatioF()));
}

void CPageListView::SetPageEditLevel(int level)
{
    m_commands->SetLevel(level);
    // Reordering needs the modify level, while the tool buttons are enabled by any level above 0.
    m_drag.SetDropsEnabled(level >= CPageCommands::kModifyLevel);
    m_delegate->SetButtonsEnabled(level > 0);
    viewport()->update();
}

void CPageListView::UpdateMargins()
{
    setViewportMargins(0, 0, 0, 0);
}

void CPageListView::SlotSelectItems(const QVariantList& pageRange, bool bScrollTo)
{
    // A hidden grid ignores the request and keeps its own selection.
    if (!isVisible() || !model())
        return;
    QItemSelection selection;
    for (const QVariant& row : pageRange) {
        // The list holds 0-based rows, unlike the page numbers in SelectPageRange. Rows outside
        // the model are skipped, and an empty list clears the selection.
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
    // The selection model is already up to date at this point, so a listener that asks for the
    // selected count gets the new one.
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
    // Level 8 gives scale 0.8 and a portrait tile of 161 x 236. The scale has to be set before the
    // layout, which asks the delegate for the tile size.
    m_delegate->SetScale(float(m_zoomLevel) / 10.0f);
    doItemsLayout();
    UpdateMargins();
}

void CPageListView::SlotClickedZoomout()
{
    // At the limit the level stays put and the layout is merely repeated.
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
    m_commands->RotatePages(true);
}

void CPageListView::SlotClickedRotateRight()
{
    m_commands->RotatePages(false);
}

void CPageListView::SlotClickedDelete()
{
    m_commands->DeletePages();
}

void CPageListView::SlotClickedInsert()
{
    m_commands->InsertBlankPage();
}

// The common gate of the size and split dialogs: null means the command must stop. The right to
// modify is checked before the selection, so the request to select pages is shown only to users
// who may change them.
CThumbListModel* CPageListView::DialogModel()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || !thumbs->Core() || !m_commands->Allowed(CPageCommands::kModifyLevel))
        return nullptr;
    if (GetSelectedPageSet().isEmpty()) {
        m_commands->Warn(QObject::tr("Please select at least 1 page to continue."));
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
    // Cancelling leaves before the report and before any change to the pages.
    if (box.exec() != QDialog::Accepted)
        return;
    CPageCommands::Report("Page_Size");
    const QSizeF millimetres = box.GetPageSize();
    // The pages come from the dialog, not from the selection it was opened with. Its millimetres
    // are converted to points: 210 mm is about 595.
    thumbs->ResizePages(box.GetPageSet(), QSizeF(MillimetresToPoints(millimetres.width()),
                                                 MillimetresToPoints(millimetres.height())));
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
    CPageCommands::Report("Split_PDF_Page");
    // As with resizing, the dialog's own page set decides which pages are split.
    thumbs->SplitPages(box.GetPageSet(), box.IsKeepOriginal(), box.GetHorizontalLines(),
                       box.GetVerticalLines());
}

void CPageListView::SlotClickedReverse()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || thumbs->rowCount() < 1 || !m_commands->Allowed(CPageCommands::kModifyLevel))
        return;
    // In a document of ten pages, two to nine selected pages are reversed among themselves; none,
    // one or all ten lead to the question about the whole document.
    const int selected = selectionModel()->selectedIndexes().size();
    // One page alone has no order to reverse: the command then takes the whole document.
    if (selected > 1 && selected < thumbs->rowCount()) {
        if (m_commands->Confirm(QObject::tr("Are you sure to reverse the selected pages of this file?"),
                                QObject::tr("Reverse")))
            thumbs->ReversePages(GetSelectedPageSet());
        return;
    }
    if (m_commands->Confirm(QObject::tr("Are you sure to reverse all pages of this file?"),
                            QObject::tr("Reverse")))
        thumbs->ReversePages(QVariantMap{{QStringLiteral("all"), true}});
}

// ---------------------------------------------------------------------------------------------------
// Page drags

void CPageListView::mousePressEvent(QMouseEvent* event)
{
    // Stores the press before the base class handles it and updates the selection, which
    // ShouldStart looks at on later moves.
    m_drag.Press(event);
    QListView::mousePressEvent(event);
}

void CPageListView::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.Release();
    QListView::mouseReleaseEvent(event);
}

void CPageListView::mouseMoveEvent(QMouseEvent* event)
{
    // Hover moves, and moves after a press on empty space, still go to the base class, which needs
    // them for hover effects and the rubber band.
    if (m_drag.LeavesMoveToView(event)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    // A press on a tile never starts a rubber band: it drags, once far enough.
    if (m_drag.ShouldStart(event))
        StartDrag();
}

void CPageListView::StartDrag()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs)
        return;
    int row = -1;
    bool before = true;
    // Blocks until the drag ends. row and before are used only when Exec reports a drop on a
    // target; the pages moved are those selected at that moment.
    if (m_drag.Exec(CreateDragPixmap(m_drag.PressedRow(), GetSelectedCount()), &row, &before))
        thumbs->MovePages(GetSelectedPageSet(), row, before);
    // Runs after a cancelled drag as well, so no drop bar is left behind.
    viewport()->update();
}

QPixmap CPageListView::CreateDragPixmap(int row, int count) const
{
    return m_drag.Pixmap(GetItemSize(), row, count);
}

void CPageListView::dragEnterEvent(QDragEnterEvent* event)
{
    // The answer is not used: unlike dropEvent, this does not pass foreign drags to the base
    // class.
    m_drag.Enter(event);
}

void CPageListView::dragMoveEvent(QDragMoveEvent* event)
{
    m_drag.Move(event);
}

void CPageListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_drag.Leave();
    QListView::dragLeaveEvent(event);
}

void CPageListView::dropEvent(QDropEvent* event)
{
    // The view's own drop stops here, because the base class would hand it to the model as
    // ordinary dropped data. The pages move in StartDrag, once Exec returns.
    if (!m_drag.Drop(event))
        QListView::dropEvent(event);
}

void CPageListView::keyPressEvent(QKeyEvent* event)
{
    // The base class gets the key afterwards as well, whether or not a command acted on it.
    m_commands->HandleKey(event);
    QListView::keyPressEvent(event);
}
