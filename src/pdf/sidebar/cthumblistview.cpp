#include "cthumblistview.h"

#include "sidebar/cthumbdelegate.h"
#include "sidebar/cthumblistmodel.h"

#include <cgareportmanager.h>
#include <oxapplication.h>
#include <oxmessagebox.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kMessageWidth = 332;

void Report(const char* event)
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QLatin1String(event), QString(), false);
}

} // namespace

CThumbListView::CThumbListView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(16);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setAcceptDrops(true);
    setUniformItemSizes(true);
    verticalScrollBar()->setSingleStep(16);
    m_delegate = new CThumbDelegate(this);
    setItemDelegate(m_delegate);
    CreateContextMenu();
    UpdateText();
}

CThumbListView::~CThumbListView() = default;

void CThumbListView::CreateContextMenu()
{
    m_menu = new QMenu(this);
    const auto add = [this](QAction** action, const QKeySequence& keys = QKeySequence()) {
        *action = m_menu->addAction(QString());
        (*action)->setIconVisibleInMenu(true);
        if (!keys.isEmpty()) {
            // Shown only: the keys themselves are handled in keyPressEvent.
            (*action)->setShortcut(keys);
            (*action)->setShortcutContext(Qt::WidgetShortcut);
            (*action)->setShortcutVisibleInContextMenu(true);
        }
    };
    add(&m_copy, QKeySequence::Copy);
    add(&m_paste, QKeySequence::Paste);
    add(&m_delete, QKeySequence::Delete);
    m_menu->addSeparator();
    add(&m_insert);
    m_menu->addSeparator();
    add(&m_rotateRight);
    add(&m_rotateLeft);
    m_menu->addSeparator();
    add(&m_print, QKeySequence::Print);
    connect(m_menu, &QMenu::triggered, this, &CThumbListView::SlotContextMenuTriggered);
}

void CThumbListView::UpdateText()
{
    m_copy->setText(QObject::tr("Copy"));
    m_paste->setText(QObject::tr("Paste"));
    m_delete->setText(QObject::tr("Delete"));
    m_insert->setText(QObject::tr("Insert Blank Page"));
    m_rotateRight->setText(QObject::tr("Rotate Right"));
    m_rotateLeft->setText(QObject::tr("Rotate Left"));
    m_print->setText(QObject::tr("Print"));
}

void CThumbListView::UpdateStyle()
{
    OxApplication* app = OxApplication::getInstance();
    if (!app)
        return;
    const QString folder = app->SkinResouresPath() + QStringLiteral("/mainbox/menu/");
    const std::pair<QAction*, const char*> icons[] = {{m_copy, "icon_copy"},
                                                      {m_paste, "icon_paste"},
                                                      {m_delete, "icon_delete"},
                                                      {m_insert, "icon_insert"},
                                                      {m_rotateRight, "icon_rotate_right"},
                                                      {m_rotateLeft, "icon_rotate_left"},
                                                      {m_print, "icon_print"}};
    for (const auto& [action, name] : icons) {
        QIcon icon(folder + QLatin1String(name) + QStringLiteral(".png"));
        icon.addFile(folder + QLatin1String(name) + QStringLiteral("_dis.png"), QSize(), QIcon::Disabled);
        action->setIcon(icon);
    }
}

void CThumbListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QListView::changeEvent(event);
}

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

void CThumbListView::SetPrintEnabled(bool enabled)
{
    m_print->setEnabled(enabled);
}

void CThumbListView::SetPageEditLevel(int level)
{
    m_copy->setEnabled(level > 1);
    m_paste->setEnabled(level > 1);
    setAcceptDrops(level > 1);
    for (QAction* action : {m_delete, m_insert, m_rotateRight, m_rotateLeft})
        action->setEnabled(level > 0);
}

void CThumbListView::SlotSelectItems(const QVariantList& rows, bool bScrollTo)
{
    Q_UNUSED(bScrollTo)
    if (!rows.isEmpty() && isVisible())
        SetCurrentRow(rows.first().toInt());
}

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
    return model() ? CThumbListModel::PageSetOfRows(selectedIndexes(), model()->rowCount()) : QVariantMap();
}

void CThumbListView::CopySelectedPages()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!m_copy->isEnabled()) {
        emit SignalPopupPswBox();
        return;
    }
    if (thumbs)
        thumbs->CopyPages(GetSelectedPageSet());
}

void CThumbListView::PastePages()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || !thumbs->HasCopiedPages())
        return;
    if (!acceptDrops()) {
        emit SignalPopupPswBox();
        return;
    }
    const QModelIndexList selected = selectedIndexes();
    thumbs->PastePages(selected.isEmpty() ? thumbs->index(thumbs->rowCount() - 1) : selected.last());
}

void CThumbListView::DeleteSelectedPages()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!m_delete->isEnabled()) {
        emit SignalPopupPswBox();
        return;
    }
    if (!thumbs)
        return;
    const QVariantMap pages = GetSelectedPageSet();
    if (pages.isEmpty()) {
        OxMessageBox::information(true, window(), window(), QString(),
                                  QObject::tr("Please select at least 1 page to delete."), QString(),
                                  QMessageBox::Ok, kMessageWidth);
        return;
    }
    const int answer = OxMessageBox::information(
        true, window(), window(), QString(),
        QObject::tr("Are you sure to delete the selected pages from this file?"),
        QObject::tr("This action cannot be undone"), QObject::tr("Cancel"), QString(), QObject::tr("Delete"));
    if (answer != 3)
        return;
    Report("Delete_Page");
    thumbs->DeletePages(pages);
}

void CThumbListView::InsertBlankPage()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs || thumbs->rowCount() < 1)
        return;
    Report("Insert_Blank_Page");
    const QModelIndexList selected = selectedIndexes();
    thumbs->InsertBlankPage(selected.isEmpty() ? thumbs->index(thumbs->rowCount() - 1) : selected.first());
}

void CThumbListView::RotateSelectedPages(bool left)
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs)
        return;
    const QVariantMap pages = GetSelectedPageSet();
    if (pages.isEmpty()) {
        OxMessageBox::information(true, window(), window(), QString(),
                                  QObject::tr("Please select at least 1 page to continue."), QString(),
                                  QMessageBox::Ok, kMessageWidth);
        return;
    }
    thumbs->RotatePages(pages, left);
}

void CThumbListView::SlotContextMenuTriggered(QAction* action)
{
    if (action == m_copy)
        CopySelectedPages();
    else if (action == m_paste)
        PastePages();
    else if (action == m_delete)
        DeleteSelectedPages();
    else if (action == m_insert)
        InsertBlankPage();
    else if (action == m_rotateRight)
        RotateSelectedPages(false);
    else if (action == m_rotateLeft)
        RotateSelectedPages(true);
    else if (action == m_print)
        emit SignalPrint();
}

void CThumbListView::contextMenuEvent(QContextMenuEvent* event)
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (acceptDrops()) {
        m_copy->setEnabled(!selectedIndexes().isEmpty());
        m_paste->setEnabled(thumbs && thumbs->HasCopiedPages());
    }
    m_menu->exec(event->globalPos());
}

void CThumbListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy))
        CopySelectedPages();
    else if (event->matches(QKeySequence::Paste))
        PastePages();
    else if (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete))
        DeleteSelectedPages();
    QListView::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------------
// Page drags

void CThumbListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = QPoint();
        if (indexAt(event->pos()).isValid()) {
            m_pressPos = event->pos();
            m_dragging = false;
        }
    }
    QListView::mousePressEvent(event);
}

void CThumbListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressPos.isNull() || m_dragging) {
        QListView::mouseMoveEvent(event);
        return;
    }
    if (!acceptDrops() || (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!indexAt(m_pressPos).isValid() || selectedIndexes().isEmpty()) {
        QListView::mouseMoveEvent(event);
        return;
    }
    StartDrag();
}

void CThumbListView::StartDrag()
{
    auto* thumbs = qobject_cast<CThumbListModel*>(model());
    if (!thumbs)
        return;
    m_dragging = true;
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(DragMimeType()), QByteArray());
    const QPixmap pixmap = CreateDragPixmap(indexAt(m_pressPos).row(), selectedIndexes().size());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    const QVariantMap pages = GetSelectedPageSet();
    if (drag->exec(Qt::MoveAction) == Qt::MoveAction && m_dropRow >= 0)
        thumbs->MovePages(pages, m_dropRow, m_dropBefore);
    m_dragging = false;
    viewport()->update();
}

void CThumbListView::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QListView::mouseReleaseEvent(event);
}

bool CThumbListView::AcceptsDrag(const QDropEvent* event) const
{
    return qobject_cast<CThumbListView*>(event->source()) == this &&
           event->mimeData()->hasFormat(QLatin1String(DragMimeType()));
}

bool CThumbListView::DropTargetAt(const QPoint& pos, int* row, bool* before) const
{
    const QModelIndex over = indexAt(pos);
    if (over.isValid()) {
        *row = over.row();
        *before = pos.x() < visualRect(over).center().x();
        return true;
    }
    if (!model() || model()->rowCount() < 1)
        return false;
    const QRect last = visualRect(model()->index(model()->rowCount() - 1, 0));
    if (pos.y() > last.bottom() || (pos.x() > last.right() && pos.y() > last.top())) {
        *row = model()->rowCount() - 1;
        *before = false;
        return true;
    }
    return false;
}

void CThumbListView::SetDropTarget(int row, bool before)
{
    if (row == m_dropRow && before == m_dropBefore)
        return;
    if (m_dropRow != -1 && model())
        viewport()->update(visualRect(model()->index(m_dropRow, 0)).adjusted(-10, 0, 10, 0));
    m_dropRow = row;
    m_dropBefore = before;
    if (model())
        viewport()->update(visualRect(model()->index(m_dropRow, 0)).adjusted(-10, 0, 10, 0));
}

void CThumbListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptsDrag(event))
        return;
    m_dragging = true;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CThumbListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!AcceptsDrag(event))
        return;
    m_dragging = true;
    int row = -1;
    bool before = true;
    if (DropTargetAt(event->pos(), &row, &before))
        SetDropTarget(row, before);
    const QRect area = viewport()->rect();
    if (event->pos().y() < area.top() + 20)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (event->pos().y() > area.bottom() - 20)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CThumbListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragging = false;
    viewport()->update();
    QListView::dragLeaveEvent(event);
}

void CThumbListView::dropEvent(QDropEvent* event)
{
    if (!AcceptsDrag(event)) {
        QListView::dropEvent(event);
        return;
    }
    m_dragging = false;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// A picture of the dragged pages: the pressed page on a small stack of sheets, with their count.
QPixmap CThumbListView::CreateDragPixmap(int row, int count) const
{
    const QSize size = GetItemSize();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setViewport(0, 0, size.width(), size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 140, 233, 25));
    painter.drawRoundedRect(QRect(QPoint(0, 0), size), 6, 6);
    const QImage picture =
        model() ? model()->index(row, 0).data(CThumbListModel::kImageRole).value<QImage>() : QImage();
    if (picture.isNull())
        return pixmap;
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::white);
    const QSize fitted = picture.size().scaled(size.width() - 24, size.height() - 24, Qt::KeepAspectRatio);
    QRect r(size.width() / 2 - fitted.width() / 2, size.height() / 2 - fitted.height() / 2, fitted.width(),
            fitted.height());
    if (count == 2) {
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
    const int badge = qMax(26, fontMetrics().horizontalAdvance(text) + 5);
    const QRect badgeRect(size.width() - badge - 8, 8, badge, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 204));
    painter.drawRoundedRect(badgeRect, 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(badgeRect, Qt::AlignCenter, text);
    return pixmap;
}

// ---------------------------------------------------------------------------------------------------
// Layout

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
