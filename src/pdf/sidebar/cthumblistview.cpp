/*
 * Shows the document's pages as a grid of thumbnail tiles and turns user input into page
 * operations. Keys and the context menu go to the page commands object, presses, moves and drops
 * go to the drag helper, and tile sizes come from the delegate. The view keeps no page data:
 * methods that need the rows cast the model to CThumbListModel and do nothing when it is another
 * type. Any change to tile size has to reach the delegate first, then the layout, then the side
 * margins, because each step reads the result of the one before.
 */
#include "cthumblistview.h"

#include "sidebar/cpagecommands.h"
#include "sidebar/cthumbdelegate.h"
#include "sidebar/cthumblistmodel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

CThumbListView::CThumbListView(QWidget* parent) : QListView(parent)
{
    m_commands = new CPageCommands(this, false);
    connect(m_commands, &CPageCommands::SignalPrint, this, &CThumbListView::SignalPrint);
    connect(m_commands, &CPageCommands::SignalPopupPswBox, this, &CThumbListView::SignalPopupPswBox);
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(16);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    // Has to follow setMovement, because Static movement makes Qt turn off drops on the viewport.
    m_drag.SetDropsEnabled(true);
    // Qt measures one tile and uses that size for all, which holds because the delegate has a
    // single tile size; ContentWidth counts on the same thing.
    setUniformItemSizes(true);
    verticalScrollBar()->setSingleStep(16);
    m_delegate = new CThumbDelegate(this);
    setItemDelegate(m_delegate);
}

CThumbListView::~CThumbListView() = default;

void CThumbListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_commands->UpdateText();
    else if (event->type() == QEvent::StyleChange)
        m_commands->UpdateStyle();
    QListView::changeEvent(event);
}

void CThumbListView::SetScale(float scale)
{
    m_delegate->SetScale(scale);
    RelayoutKeepingPlace();
}

void CThumbListView::SetRotation(int degrees)
{
    m_delegate->SetRotation(degrees);
    RelayoutKeepingPlace();
}

void CThumbListView::RelayoutKeepingPlace()
{
    // New tile sizes move every tile: the list stays on the current page, or else on the page that
    // was at the top, instead of on whatever now lies at the old scroll position.
    QModelIndex anchor = currentIndex();
    ScrollHint hint = QAbstractItemView::PositionAtCenter;
    // A current tile that is even partly in sight stays the anchor. Otherwise the probe point lies
    // just below the spacing, so that it hits a tile rather than the gap above the first row.
    if (!anchor.isValid() || !viewport()->rect().intersects(visualRect(anchor))) {
        anchor = indexAt(QPoint(viewport()->width() / 2, spacing() + 1));
        hint = QAbstractItemView::PositionAtTop;
    }
    // Scrolling comes last, since the anchor's new position is known only after the layout and
    // margins are done. An invalid anchor, as in an empty list, leaves the scroll position alone.
    doItemsLayout();
    UpdateMargins();
    if (anchor.isValid())
        scrollTo(anchor, hint);
}

// Makes no relayout call of its own, unlike SetScale and SetRotation; LayOutNow applies the layout
// at once.
void CThumbListView::SetPageSize(const QSize& size)
{
    m_delegate->SetPageSize(size);
}

QSize CThumbListView::GetItemSize() const
{
    return m_delegate ? m_delegate->TileSize() : QSize(172, 240);
}

QColor CThumbListView::textColor() const
{
    return m_delegate ? m_delegate->TextColor() : QColor();
}

void CThumbListView::setTextColor(const QColor& color)
{
    m_delegate->SetTextColor(color);
    viewport()->update();
}

// Rows out of range, -1 included, are ignored. A real change of row also passes through
// currentChanged, so SignalCurrentChanged goes out for calls from code as well as for clicks.
void CThumbListView::SetCurrentRow(int row)
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || row < 0 || row >= thumbs->rowCount())
        return;
    const QModelIndex index = thumbs->index(row);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    thumbs->LoadThumb(thumbs->index(row), m_delegate->PictureBox(devicePixelRatioF()));
}

void CThumbListView::LayOutNow()
{
    doItemsLayout();
    UpdateMargins();
}

// Asks for pictures of the tiles in sight only, partly visible ones included, at the size the
// delegate draws in device pixels.
void CThumbListView::LoadVisibleThumbs()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs)
        return;
    const QRect area = viewport()->rect();
    const QSize box = m_delegate->PictureBox(devicePixelRatioF());
    QModelIndexList shown;
    for (int row = 0; row < thumbs->rowCount(); ++row) {
        const QModelIndex index = thumbs->index(row);
        const QRect tile = visualRect(index);
        // Tiles flow in rows from the top, so none after this one is in sight.
        if (tile.top() > area.bottom())
            break;
        if (tile.intersects(area))
            shown << index;
    }
    // The current row is put first and the list is then walked backwards, so it is requested last.
    // With rows 3 to 6 in sight and 5 current, the list becomes 5, 3, 4, 6 and the requests go out
    // as 6, 4, 3, 5. A current row out of sight is not requested.
    if (shown.removeOne(currentIndex()))
        shown.prepend(currentIndex());
    for (auto index = shown.crbegin(); index != shown.crend(); ++index)
        thumbs->LoadThumb(*index, box);
}

void CThumbListView::SetPrintEnabled(bool enabled)
{
    m_commands->SetPrintEnabled(enabled);
}

void CThumbListView::SetPageEditLevel(int level)
{
    m_commands->SetLevel(level);
    m_drag.SetDropsEnabled(level >= CPageCommands::kModifyLevel);
}

QMenu* CThumbListView::GetContextMenu() const
{
    return m_commands->Menu();
}

// Selection is single here, so of rows 4, 5, 6 only 4 becomes current. The scroll flag has no
// effect because SetCurrentRow always scrolls, and a hidden view keeps its current row.
void CThumbListView::SlotSelectItems(const QVariantList& rows, bool bScrollTo)
{
    Q_UNUSED(bScrollTo)
    if (!rows.isEmpty() && isVisible())
        SetCurrentRow(rows.first().toInt());
}

// An invalid current index, as after the model is emptied, is not reported to listeners.
void CThumbListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && !signalsBlocked())
        emit SignalCurrentChanged(current.row());
    QListView::currentChanged(current, previous);
}

// ---------------------------------------------------------------------------------------------------
// Page commands

QVariantMap CThumbListView::GetSelectedPageSet() const
{
    return m_commands->SelectedPageSet();
}

void CThumbListView::CopySelectedPages()
{
    m_commands->CopyPages();
}

void CThumbListView::PastePages()
{
    m_commands->PastePages();
}

void CThumbListView::DeleteSelectedPages()
{
    m_commands->DeletePages();
}

void CThumbListView::InsertBlankPage()
{
    m_commands->InsertBlankPage();
}

void CThumbListView::RotateSelectedPages(bool left)
{
    m_commands->RotatePages(left);
}

void CThumbListView::contextMenuEvent(QContextMenuEvent* event)
{
    m_commands->ShowMenu(event->globalPos());
}

void CThumbListView::keyPressEvent(QKeyEvent* event)
{
    // The list gets the key as well, after the commands, so its own keyboard navigation keeps
    // working.
    m_commands->HandleKey(event);
    QListView::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------------
// Page drags

void CThumbListView::mousePressEvent(QMouseEvent* event)
{
    m_drag.Press(event);
    QListView::mousePressEvent(event);
}

void CThumbListView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.LeavesMoveToView(event)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    // Without the right to reorder pages a press on a tile neither drags nor starts a rubber band.
    if (!acceptDrops() || !m_drag.FarFromPress(event))
        return;
    if (m_drag.ShouldStart(event))
        StartDrag();
    else
        QListView::mouseMoveEvent(event);
}

void CThumbListView::StartDrag()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs)
        return;
    // The page set is taken before the drag runs, so the move applies to the pages selected when
    // the drag began.
    const QVariantMap pages = GetSelectedPageSet();
    int row = -1;
    bool before = true;
    // The target row and side are used only when Exec reports success. The model passes the move
    // to the document's page module, and the rows change through that module's signals, not here.
    if (m_drag.Exec(CreateDragPixmap(m_drag.PressedRow(), selectedIndexes().size()), &row, &before))
        thumbs->MovePages(pages, row, before);
    viewport()->update();
}

void CThumbListView::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.Release();
    QListView::mouseReleaseEvent(event);
}

bool CThumbListView::DropTargetAt(const QPoint& pos, int* row, bool* before) const
{
    return m_drag.TargetAt(pos, row, before);
}

void CThumbListView::dragEnterEvent(QDragEnterEvent* event)
{
    m_drag.Enter(event);
}

void CThumbListView::dragMoveEvent(QDragMoveEvent* event)
{
    m_drag.Move(event);
}

void CThumbListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_drag.Leave();
    QListView::dragLeaveEvent(event);
}

void CThumbListView::dropEvent(QDropEvent* event)
{
    if (!m_drag.Drop(event))
        QListView::dropEvent(event);
}

QPixmap CThumbListView::CreateDragPixmap(int row, int count) const
{
    return m_drag.Pixmap(GetItemSize(), row, count);
}

// ---------------------------------------------------------------------------------------------------
// Layout

void CThumbListView::resizeEvent(QResizeEvent* event)
{
    UpdateMargins();
    QListView::resizeEvent(event);
}

// Width of the tile columns that fit, but no more columns than there are pages and at least one
// when there are any. With 172-pixel tiles and a width of 800, a column takes 188, so 768 / 188
// gives 4 columns and 784 pixels; with two pages it is 408.
int CThumbListView::ContentWidth() const
{
    const int tile = GetItemSize().width() + 16;
    const int rows = model() ? model()->rowCount() : 0;
    const int columns = qMin(rows, qMax(1, (width() - 32) / tile));
    return columns * tile + 32;
}

// Centres the columns by splitting the spare width: at a width of 800, content of 784 leaves 8 on
// each side and content of 408 leaves 196. It measures the whole widget, not the viewport, because
// the margins themselves narrow the viewport.
void CThumbListView::UpdateMargins()
{
    // Setting the margins resizes the viewport, which can bring control back here through
    // resizeEvent; the flag stops that recursion.
    if (m_updatingMargins || !model())
        return;
    m_updatingMargins = true;
    const int margin = qMax(0, (width() - ContentWidth()) / 2);
    setViewportMargins(margin, 0, margin, 0);
    m_updatingMargins = false;
}
