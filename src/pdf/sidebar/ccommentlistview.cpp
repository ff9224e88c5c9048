/*
 * Turns what the user does to a row into calls on the source model: a new current row or a double
 * click ends in GotoComment, the menu's action in DeleteComment. The view deals in the filter's
 * indexes, so ToSource maps each one before it reaches that model, and section rows are left out.
 * The opposite path, a row chosen by the model, enters through SlotSelectItem with the view's
 * signals blocked.
 */
#include "ccommentlistview.h"

#include "ccommentdelegate.h"
#include "ccommentlistmodel.h"

#include <oxapplication.h>

#include <QAbstractProxyModel>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

CCommentListView::CCommentListView(QWidget* parent) : CSideListView(parent)
{
    SetSideDelegate(new CCommentDelegate(this));
    connect(this, &QAbstractItemView::doubleClicked, this, &CCommentListView::SlotItemDoubleClicked);
    m_menu = new QMenu(this);
    m_delete = m_menu->addAction(QString());
    connect(m_menu, &QMenu::triggered, this, &CCommentListView::SlotContextMenuTriggered);
    UpdateText();
    UpdateStyle();
}

CCommentListView::~CCommentListView() = default;

void CCommentListView::SetEditable(bool editable)
{
    m_delete->setEnabled(editable);
}

// Null while the view has no model, or one that is not a proxy over a CCommentListModel; the
// callers then do nothing.
CCommentListModel* CCommentListView::SourceModel() const
{
    auto* proxy = qobject_cast<QAbstractProxyModel*>(model());
    return proxy ? qobject_cast<CCommentListModel*>(proxy->sourceModel()) : nullptr;
}

QModelIndex CCommentListView::ToSource(const QModelIndex& index) const
{
    auto* proxy = qobject_cast<QAbstractProxyModel*>(model());
    return proxy ? proxy->mapToSource(index) : QModelIndex();
}

bool CCommentListView::IsSectionRow(const QModelIndex& index) const
{
    return index.data(CCommentListModel::kItemIsSection).toBool();
}

void CCommentListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Blocked signals do not keep the selection model from reaching this override, so the flag is
    // tested by hand: a row set by SlotSelectItem would otherwise call GotoComment again.
    if (current.isValid() && !signalsBlocked() && !IsSectionRow(current)) {
        if (CCommentListModel* source = SourceModel())
            source->GotoComment(ToSource(current), false);
    }
    CSideListView::currentChanged(current, previous);
}

void CCommentListView::SlotItemDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || IsSectionRow(index))
        return;
    if (CCommentListModel* source = SourceModel())
        source->GotoComment(ToSource(index), true);
}

void CCommentListView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || IsSectionRow(index))
        return;
    m_menu->exec(event->globalPos());
}

void CCommentListView::SlotContextMenuTriggered(QAction* action)
{
    if (action != m_delete)
        return;
    // The menu carries no index, so the target is the selection, of which the first row alone is
    // deleted.
    const QModelIndexList selected = selectedIndexes();
    CCommentListModel* source = SourceModel();
    if (selected.isEmpty() || !source)
        return;
    source->DeleteComment(ToSource(selected.first()));
}

void CCommentListView::SlotSelectItem(const QModelIndex& index)
{
    auto* proxy = qobject_cast<QAbstractProxyModel*>(model());
    if (!proxy)
        return;
    // The former state is put back, not plain false, since CommentPage may be holding the signals
    // blocked already.
    const bool blocked = blockSignals(true);
    // A row the filter hides maps to an invalid index, which clears the current row.
    setCurrentIndex(proxy->mapFromSource(index));
    blockSignals(blocked);
}

void CCommentListView::UpdateText()
{
    m_delete->setText(QObject::tr("Delete"));
}

void CCommentListView::UpdateStyle()
{
    OxApplication* app = OxApplication::getInstance();
    if (!app)
        return;
    const QString folder = app->SkinResouresPath() + QStringLiteral("/mainbox/menu/");
    QIcon icon(folder + QStringLiteral("icon_delete.png"));
    icon.addFile(folder + QStringLiteral("icon_delete_dis.png"), QSize(), QIcon::Disabled);
    m_delete->setIcon(icon);
}

void CCommentListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    CSideListView::changeEvent(event);
}
