/*
 * Shows the tab titles and reports the user's choice as row numbers: a new current row goes out as
 * SignalCurrentChanged, a press on a close icon as SignalCloseCurrent. Row edits are passed to the
 * model that is set and do nothing without one. The height is worked out in SetCurrentRow() alone,
 * so that has to be called after adding or removing rows for the list to fit them.
 */
#include "ctablistview.h"

#include "ctablistdelegate.h"
#include "ctablistmodel.h"

CTabListView::CTabListView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setResizeMode(QListView::Adjust);
    setSpacing(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUpdatesEnabled(true);
    // Move events now arrive with no button held, which the delegate needs to notice the pointer
    // over a close icon.
    setMouseTracking(true);
    m_delegate = new CTabListDelegate(this);
    setItemDelegate(m_delegate);
    // Queued, so the request goes out after the delegate's event handling has returned and a
    // receiver may then remove the row.
    connect(m_delegate, &CTabListDelegate::SignalClickedClose, this, &CTabListView::SlotClickedClose,
            Qt::QueuedConnection);
}

CTabListView::~CTabListView() = default;

QColor CTabListView::textColor() const
{
    return m_delegate ? m_delegate->textColor() : QColor();
}
void CTabListView::setTextColor(const QColor& color)
{
    if (m_delegate)
        m_delegate->setTextColor(color);
}
QColor CTabListView::hoverColor() const
{
    return m_delegate ? m_delegate->hoverColor() : QColor();
}
void CTabListView::setHoverColor(const QColor& color)
{
    if (m_delegate)
        m_delegate->setHoverColor(color);
}
QColor CTabListView::pressedColor() const
{
    return m_delegate ? m_delegate->pressedColor() : QColor();
}
void CTabListView::setPressedColor(const QColor& color)
{
    if (m_delegate)
        m_delegate->setPressedColor(color);
}
QString CTabListView::closeNormalIcon() const
{
    return m_delegate ? m_delegate->closeNormalIcon() : QString();
}
void CTabListView::setCloseNormalIcon(const QString& path)
{
    if (m_delegate)
        m_delegate->setCloseNormalIcon(path);
}
QString CTabListView::closeHoverIcon() const
{
    return m_delegate ? m_delegate->closeHoverIcon() : QString();
}
void CTabListView::setCloseHoverIcon(const QString& path)
{
    if (m_delegate)
        m_delegate->setCloseHoverIcon(path);
}
QString CTabListView::checkedIcon() const
{
    return m_delegate ? m_delegate->checkedIcon() : QString();
}
void CTabListView::setCheckedIcon(const QString& path)
{
    if (m_delegate)
        m_delegate->setCheckedIcon(path);
}

void CTabListView::AddRow(const QString& text)
{
    QAbstractItemModel* rows = model();
    if (!rows)
        return;
    // The old count is the new last row. The model adds it without a title, so the text is set in
    // a second step, and only if the insert worked.
    const int row = rows->rowCount();
    if (rows->insertRow(row))
        rows->setData(rows->index(row, 0), text, CTabListModel::TitleRole);
}

void CTabListView::RemoveRow(int row)
{
    QAbstractItemModel* rows = model();
    if (rows && rows->index(row, 0).isValid())
        rows->removeRow(row);
}

void CTabListView::SetRowText(int row, const QString& text)
{
    QAbstractItemModel* rows = model();
    if (rows && rows->index(row, 0).isValid())
        rows->setData(rows->index(row, 0), text, CTabListModel::TitleRole);
}

void CTabListView::MoveRow(int from, int to)
{
    if (QAbstractItemModel* rows = model())
        rows->moveRow(QModelIndex(), from, QModelIndex(), to);
}

void CTabListView::SetCurrentRow(int row)
{
    QAbstractItemModel* rows = model();
    if (!rows)
        return;
    // This holds back the view's own signals only; the selection model still reports its change,
    // so the rows repaint.
    const bool blocked = blockSignals(true);
    const QModelIndex index = rows->index(row, 0);
    if (QItemSelectionModel* selection = selectionModel()) {
        // Clear empties the whole selection whatever index is passed, so a row out of range leaves
        // nothing selected. The current index is not moved.
        selection->select(currentIndex(), QItemSelectionModel::Clear);
        selection->select(index, QItemSelectionModel::Select);
    }
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    blockSignals(blocked);
    // 3 rows give 3 * 32 + 10 = 106 px; 8 rows or more give 266.
    const int shown = qMin(rows->rowCount(), 8);
    setFixedHeight(shown * 32 + 10);
}

void CTabListView::SlotClickedClose(const QModelIndex& index)
{
    if (index.isValid())
        emit SignalCloseCurrent(index.row());
}

void CTabListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Qt also moves the current index to a neighbour when the current row is removed, so
    // RemoveRow() can lead to this signal. An invalid index, as when no row is left, is not
    // reported.
    if (current.isValid())
        emit SignalCurrentChanged(current.row());
    QListView::currentChanged(current, previous);
}
