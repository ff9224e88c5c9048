/*
 * Keeps the state of a page drag for one list view, from the press to the drop. Press stores where
 * a tile was hit, ShouldStart judges later moves against it, and Exec runs the drag and blocks
 * until it ends. While Exec waits, the view passes its drag events to Enter, Move, Leave and Drop,
 * and Move records the target in m_dropRow and m_dropBefore. Exec hands that target to its caller,
 * which moves the pages; nothing here changes the document.
 */
#include "cpagedrag.h"

#include "sidebar/cthumblistmodel.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

CPageDrag::ExecHook& Hook()
{
    static CPageDrag::ExecHook hook;
    return hook;
}

} // namespace

CPageDrag::CPageDrag(QListView* view) : m_view(view) {}

void CPageDrag::SetDropsEnabled(bool enabled)
{
    m_view->setAcceptDrops(enabled);
    m_view->viewport()->setAcceptDrops(enabled);
}

void CPageDrag::SetExecHookForTest(ExecHook hook)
{
    Hook() = std::move(hook);
}

void CPageDrag::Press(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A null position stands for no press on a tile, which LeavesMoveToView tests. Presses of
    // other buttons leave the stored one alone.
    m_pressPos = QPoint();
    if (m_view->indexAt(event->pos()).isValid()) {
        m_pressPos = event->pos();
        m_dragging = false;
    }
}

bool CPageDrag::LeavesMoveToView(const QMouseEvent* event) const
{
    return !(event->buttons() & Qt::LeftButton) || m_pressPos.isNull() || m_dragging;
}

bool CPageDrag::FarFromPress(const QMouseEvent* event) const
{
    return (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance();
}

int CPageDrag::PressedRow() const
{
    return m_view->indexAt(m_pressPos).row();
}

bool CPageDrag::ShouldStart(const QMouseEvent* event) const
{
    // LeavesMoveToView goes first: without a stored press, the distance and the pressed row mean
    // nothing.
    return !LeavesMoveToView(event) && FarFromPress(event) && PressedRow() >= 0 &&
           !m_view->selectionModel()->selectedIndexes().isEmpty();
}

bool CPageDrag::Exec(const QPixmap& pixmap, int* row, bool* before)
{
    m_dragging = true;
    auto* mime = new QMimeData;
    // The format alone marks the drag as a page drag.
    mime->setData(QLatin1String(MimeType()), QByteArray());
    auto* drag = new QDrag(m_view);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    // The real exec runs its own event loop, so m_dropRow can change before this line returns.
    const Qt::DropAction action = Hook() ? Hook()(drag, this) : drag->exec(Qt::MoveAction);
    const bool dropped = action == Qt::MoveAction && m_dropRow >= 0;
    // Qt disposes of a drag that went through exec; one given to the hook has to be deleted here.
    if (Hook())
        drag->deleteLater();
    *row = m_dropRow;
    *before = m_dropBefore;
    m_dragging = false;
    if (m_dropRow >= 0)
        RepaintTile(m_dropRow);
    m_dropRow = -1;
    return dropped;
}

bool CPageDrag::Accepts(const QDropEvent* event) const
{
    // Comparing the source keeps out page drags of another view, whose rows would mean other
    // pages.
    return event->source() == m_view && event->mimeData()->hasFormat(QLatin1String(MimeType()));
}

bool CPageDrag::TargetAt(const QPoint& pos, int* row, bool* before) const
{
    const QModelIndex over = m_view->indexAt(pos);
    // The centre itself counts as the right half: for a tile at x 100, 230 wide, the centre is
    // 214, so 213 gives before and 214 after.
    if (over.isValid()) {
        *row = over.row();
        *before = pos.x() < m_view->visualRect(over).center().x();
        return true;
    }
    const QAbstractItemModel* model = m_view->model();
    if (!model || model->rowCount() < 1)
        return false;
    const QRect last = m_view->visualRect(model->index(model->rowCount() - 1, 0));
    if (pos.y() > last.bottom() || (pos.x() > last.right() && pos.y() > last.top())) {
        *row = model->rowCount() - 1;
        *before = false;
        return true;
    }
    // The outputs are left untouched, and HoverAt then keeps the earlier target.
    return false;
}

void CPageDrag::RepaintTile(int row)
{
    // The drop bar is drawn outside the tile, hence the 10 extra pixels on both sides.
    if (m_view->model())
        m_view->viewport()->update(
            m_view->visualRect(m_view->model()->index(row, 0)).adjusted(-10, 0, 10, 0));
}

void CPageDrag::SetTarget(int row, bool before)
{
    if (row == m_dropRow && before == m_dropBefore)
        return;
    // The tile that showed the bar must be redrawn too, or the old bar would stay on screen.
    if (m_dropRow != -1)
        RepaintTile(m_dropRow);
    m_dropRow = row;
    m_dropBefore = before;
    RepaintTile(m_dropRow);
}

bool CPageDrag::Enter(QDropEvent* event)
{
    if (!Accepts(event))
        return false;
    m_dragging = true;
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

bool CPageDrag::Move(QDragMoveEvent* event)
{
    if (!Accepts(event))
        return false;
    HoverAt(event->pos());
    const QRect area = m_view->viewport()->rect();
    QScrollBar* bar = m_view->verticalScrollBar();
    // Each move event within 20 pixels of an edge scrolls by one unit. In a viewport 400 high that
    // means y below 20 or above 379; the scroll bar clamps the value at its ends.
    if (event->pos().y() < area.top() + 20)
        bar->setValue(bar->value() - 1);
    else if (event->pos().y() > area.bottom() - 20)
        bar->setValue(bar->value() + 1);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

void CPageDrag::HoverAt(const QPoint& pos)
{
    m_dragging = true;
    int row = -1;
    bool before = true;
    if (TargetAt(pos, &row, &before))
        SetTarget(row, before);
}

void CPageDrag::Leave()
{
    // The target row is kept; Enter or HoverAt turns the dragging state on again if the pointer
    // comes back.
    m_dragging = false;
    m_view->viewport()->update();
}

bool CPageDrag::Drop(QDropEvent* event)
{
    if (!Accepts(event))
        return false;
    // The target stays set, because Exec still has to read it once the drag returns.
    m_dragging = false;
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

QPixmap CPageDrag::Pixmap(const QSize& tile, int row, int count) const
{
    QPixmap pixmap(tile);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setViewport(0, 0, tile.width(), tile.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 140, 233, 25));
    painter.drawRoundedRect(QRect(QPoint(0, 0), tile), 6, 6);
    const QImage picture =
        m_view->model() ? m_view->model()->index(row, 0).data(CThumbListModel::kImageRole).value<QImage>()
                        : QImage();
    if (picture.isNull())
        return pixmap;
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::white);
    const QSize fitted = picture.size().scaled(tile.width() - 24, tile.height() - 24, Qt::KeepAspectRatio);
    QRect r(tile.width() / 2 - fitted.width() / 2, tile.height() / 2 - fitted.height() / 2, fitted.width(),
            fitted.height());
    // The sheets of the other pages behind the top one.
    if (count == 2) {
        // Two pages give sheets at offsets +2 and -2; three or more give +3, 0 and -3, so five
        // pages look like three and the badge tells them apart.
        painter.drawRect(r.translated(2, 2));
        r.translate(-2, -2);
    } else if (count > 2) {
        painter.drawRect(r.translated(3, 3));
        painter.drawRect(r);
        r.translate(-3, -3);
    }
    painter.drawImage(r, picture);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    const QString text = QString::number(count);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // At least 26 wide, growing with the number; on a 230 wide tile the smallest badge starts at
    // 230 - 26 - 8 = 196.
    const int badge = qMax(26, m_view->fontMetrics().horizontalAdvance(text) + 5);
    const QRect badgeRect(tile.width() - badge - 8, 8, badge, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 204));
    painter.drawRoundedRect(badgeRect, 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(badgeRect, Qt::AlignCenter, text);
    return pixmap;
}
