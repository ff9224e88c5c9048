#include "cthumblistview.h"

#include "sidebar/cthumbdelegate.h"
#include "sidebar/cthumblistmodel.h"

#include <QScrollBar>

CThumbListView::CThumbListView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(16);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setUniformItemSizes(true);
    verticalScrollBar()->setSingleStep(16);
    m_delegate = new CThumbDelegate(this);
    setItemDelegate(m_delegate);
}

CThumbListView::~CThumbListView() = default;

void CThumbListView::SetScale(float scale)
{
    m_delegate->SetScale(scale);
    doItemsLayout();
}

void CThumbListView::SetRotation(int degrees)
{
    m_delegate->SetRotation(degrees);
    doItemsLayout();
}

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

void CThumbListView::SetCurrentRow(int row)
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || row < 0 || row >= thumbs->rowCount())
        return;
    const QModelIndex index = thumbs->index(row);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    thumbs->LoadThumb(row);
}

void CThumbListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && !signalsBlocked())
        emit SignalCurrentChanged(current.row());
    QListView::currentChanged(current, previous);
}

void CThumbListView::resizeEvent(QResizeEvent* event)
{
    UpdateMargins();
    QListView::resizeEvent(event);
}

int CThumbListView::ContentWidth() const
{
    const int tile = GetItemSize().width() + 16;
    const int rows = model() ? model()->rowCount() : 0;
    const int columns = qMin(rows, qMax(1, (width() - 32) / tile));
    return columns * tile + 32;
}

void CThumbListView::UpdateMargins()
{
    if (m_updatingMargins || !model())
        return;
    m_updatingMargins = true;
    const int margin = qMax(0, (width() - ContentWidth()) / 2);
    setViewportMargins(margin, 0, margin, 0);
    m_updatingMargins = false;
}
