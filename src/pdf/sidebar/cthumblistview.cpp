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
    m_drag.SetDropsEnabled(true);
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
    if (!anchor.isValid() || !viewport()->rect().intersects(visualRect(anchor))) {
        anchor = indexAt(QPoint(viewport()->width() / 2, spacing() + 1));
        hint = QAbstractItemView::PositionAtTop;
    }
    doItemsLayout();
    UpdateMargins();
    if (anchor.isValid())
        scrollTo(anchor, hint);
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
    thumbs->LoadThumb(thumbs->index(row));
}

void CThumbListView::SetPrintEnabled(bool enabled)
{
    m_print->setEnabled(enabled);
}

void CThumbListView::SetPageEditLevel(int level)
{
    m_copy->setEnabled(level > 1);
    m_paste->setEnabled(level > 1);
    m_drag.SetDropsEnabled(level > 1);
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
    thumbs->PastePages(CThumbListModel::TargetOfSelection(selectedIndexes(), thumbs));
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
    const int answer =
        OxMessageBox::information(true, window(), window(), QString(),
                                  QObject::tr("Are you sure to delete the selected pages from this file?"),
                                  QString(), QObject::tr("Cancel"), QString(), QObject::tr("Delete"));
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
    thumbs->InsertBlankPage(CThumbListModel::TargetOfSelection(selectedIndexes(), thumbs));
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
    const QVariantMap pages = GetSelectedPageSet();
    int row = -1;
    bool before = true;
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
