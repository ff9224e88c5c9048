/*
 * Shows the bookmark tree and turns menu choices, selection changes and drags into calls on the
 * COutlineModel set as its model. Commands take their target from the selection, hand the change
 * to the model and, after an add, open the title editor on the returned index. Menu items that
 * need a confirmation leave as signals. The enabled state of the menu rests on two steps:
 * SetPageEditLevel sets what the document allows, and UpdateSelectionActions narrows that to the
 * selection just before the menu opens. With no model, or one of another class, the bookmark
 * commands do nothing.
 */
#include "coutlineview.h"

#include "coutlinedelegate.h"
#include "coutlinemodel.h"
#include "ctreedropstyle.h"

#include <oxapplication.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QStyleFactory>

namespace {

// The proxy gets a base style of its own, of the application's kind: a proxy owns the style it
// wraps, and the application's style is shared by every widget.
QString BaseStyleKey()
{
    // QStyleFactory::create returns null for a name it does not know, so a style name that is not
    // among the keys is replaced by Fusion, which Qt builds in.
    const QString name = QApplication::style() ? QApplication::style()->objectName() : QString();
    return QStyleFactory::keys().contains(name, Qt::CaseInsensitive) ? name : QStringLiteral("Fusion");
}

} // namespace

COutlineView::COutlineView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new COutlineDelegate(this));
    // QWidget::setStyle does not take ownership, so the style is made a child of the view and goes
    // with it. The call also sends a StyleChange event, which reaches UpdateStyle while the menu
    // actions are still null.
    auto* dropStyle = new CTreeDropStyle(QStyleFactory::create(BaseStyleKey()));
    dropStyle->setParent(this);
    setStyle(dropStyle);
    InitMenu();
}

COutlineView::~COutlineView() = default;

void COutlineView::InitMenu()
{
    m_menu = new QMenu(this);
    // The text stays empty here because UpdateText fills it in, both now and after each language
    // change. The action is stored through the pointer so that SlotContextMenuTriggered can later
    // compare against the member.
    const auto add = [this](QAction** action) {
        *action = m_menu->addAction(QString());
        (*action)->setIconVisibleInMenu(true);
    };
    add(&m_rename);
    add(&m_delete);
    m_menu->addSeparator();
    add(&m_add);
    add(&m_addSub);
    m_menu->addSeparator();
    add(&m_setDest);
    m_menu->addSeparator();
    add(&m_expandAll);
    add(&m_collapseAll);
    m_menu->addSeparator();
    add(&m_clearAll);
    connect(m_menu, &QMenu::triggered, this, &COutlineView::SlotContextMenuTriggered);
    UpdateText();
    UpdateStyle();
}

void COutlineView::UpdateText()
{
    // The macro only marks the strings for translation under the QObject context; the lookup
    // happens in tr() below, in the language that is active at that moment.
    const std::pair<QAction*, const char*> texts[] = {
        {m_rename, QT_TRANSLATE_NOOP("QObject", "Rename Bookmark")},
        {m_delete, QT_TRANSLATE_NOOP("QObject", "Delete Bookmark")},
        {m_add, QT_TRANSLATE_NOOP("QObject", "Add Bookmark")},
        {m_addSub, QT_TRANSLATE_NOOP("QObject", "Add Sub-bookmark")},
        {m_setDest, QT_TRANSLATE_NOOP("QObject", "Set Destination")},
        {m_expandAll, QT_TRANSLATE_NOOP("QObject", "Expand All Bookmarks")},
        {m_collapseAll, QT_TRANSLATE_NOOP("QObject", "Collapse All Bookmarks")},
        {m_clearAll, QT_TRANSLATE_NOOP("QObject", "Clear All Bookmarks")}};
    for (const auto& [action, text] : texts)
        if (action)
            action->setText(QObject::tr(text));
}

void COutlineView::UpdateStyle()
{
    OxApplication* app = OxApplication::getInstance();
    if (!app)
        return;
    const QString folder = app->SkinResouresPath() + QStringLiteral("/mainbox/menu/");
    // Expand and collapse are never disabled, so they have no disabled picture.
    const std::tuple<QAction*, const char*, bool> icons[] = {{m_rename, "icon_rename", true},
                                                             {m_delete, "icon_delete", true},
                                                             {m_add, "icon_add", true},
                                                             {m_addSub, "icon_add_sub", true},
                                                             {m_setDest, "icon_set_dest", true},
                                                             {m_expandAll, "icon_expand_all", false},
                                                             {m_collapseAll, "icon_collapse_all", false},
                                                             {m_clearAll, "icon_clear", true}};
    for (const auto& [action, name, withDisabled] : icons) {
        // Null during the constructor's setStyle call, which comes before InitMenu has created the
        // actions.
        if (!action)
            continue;
        QIcon icon(folder + QLatin1String(name) + QStringLiteral(".png"));
        // For example, icon_add gets icon_add.png for normal use and icon_add_dis.png for the
        // disabled state.
        if (withDisabled)
            icon.addFile(folder + QLatin1String(name) + QStringLiteral("_dis.png"), QSize(), QIcon::Disabled);
        action->setIcon(icon);
    }
}

COutlineModel* COutlineView::OutlineModel() const
{
    // Gives null both without a model and for a model of another class, so callers test the result
    // before use.
    return qobject_cast<COutlineModel*>(model());
}

void COutlineView::setModel(QAbstractItemModel* model)
{
    // The base class goes first, because OutlineModel reads the model back from it.
    QTreeView::setModel(model);
    COutlineModel* outline = OutlineModel();
    if (!outline)
        return;
    // The tree opens as the file was saved: the top level at once, rows the model reads again
    // (after an undo) as they come.
    connect(outline, &QAbstractItemModel::rowsInserted, this, &COutlineView::ExpandSavedOpen);
    // An empty model gives a last row of -1, so the loop does not run.
    ExpandSavedOpen(QModelIndex(), 0, outline->rowCount() - 1);
}

void COutlineView::ExpandSavedOpen(const QModelIndex& parent, int first, int last)
{
    COutlineModel* outline = OutlineModel();
    if (!outline)
        return;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = outline->index(row, 0, parent);
        // The descent stops at a bookmark saved closed. With A saved open and its child B saved
        // closed, A is expanded and its children are counted, but B's children are not asked for
        // here.
        if (!outline->IsSavedOpen(index))
            continue;
        expand(index);
        // Reading the count loads the children.
        ExpandSavedOpen(index, 0, outline->rowCount(index) - 1);
    }
}

// An invalid index means nothing is selected. AddBookmark passes that on to the model, while the
// commands that need a bookmark return.
QModelIndex COutlineView::FirstSelected() const
{
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void COutlineView::AddBookmark(const QString& title)
{
    COutlineModel* outline = OutlineModel();
    if (!outline)
        return;
    const QModelIndex added = outline->AddItem(FirstSelected(), title, false);
    if (!added.isValid())
        return;
    // Making the new row current runs currentChanged, so the document view is also sent to the new
    // bookmark. The editor has to be opened explicitly because the constructor turned all edit
    // triggers off.
    setCurrentIndex(added);
    edit(added);
}

void COutlineView::AddSubBookmark(const QString& title)
{
    COutlineModel* outline = OutlineModel();
    const QModelIndex selected = FirstSelected();
    if (!outline || !selected.isValid())
        return;
    // The parent is opened before the child goes in, so the new row lies in an open branch when
    // its title editor starts.
    if (!isExpanded(selected))
        expand(selected);
    const QModelIndex added = outline->AddItem(selected, title, true);
    if (!added.isValid())
        return;
    setCurrentIndex(added);
    edit(added);
}

void COutlineView::RenameBookmark()
{
    const QModelIndex selected = FirstSelected();
    if (selected.isValid())
        edit(selected);
}

void COutlineView::DeleteBookmark()
{
    COutlineModel* outline = OutlineModel();
    const QModelIndex selected = FirstSelected();
    if (outline && selected.isValid())
        outline->DeleteItem(selected);
}

void COutlineView::UpdateBookmarkDest()
{
    COutlineModel* outline = OutlineModel();
    const QModelIndex selected = FirstSelected();
    if (outline && selected.isValid())
        outline->UpdateItemDest(selected);
}

void COutlineView::ClearBookmarks()
{
    if (COutlineModel* outline = OutlineModel())
        outline->ClearItems();
}

bool COutlineView::HasSelectedItem() const
{
    return model() && model()->rowCount() > 0 && selectionModel() && selectionModel()->hasSelection();
}

void COutlineView::SetPageEditLevel(int level)
{
    // Expand and collapse are left out since they change only the view. Any level above 0 gives
    // the same result here: 1 and 2 both enable all six.
    for (QAction* action : {m_rename, m_delete, m_add, m_addSub, m_setDest, m_clearAll})
        action->setEnabled(level > 0);
}

void COutlineView::UpdateSelectionActions()
{
    // The state of the add action stands for the edit level: SetPageEditLevel sets it and this
    // method never changes it. Without this test, a selection would turn rename and delete back on
    // at level 0.
    if (!m_add->isEnabled())
        return;
    const bool selected = HasSelectedItem();
    for (QAction* action : {m_rename, m_delete, m_addSub, m_setDest})
        action->setEnabled(selected);
}

void COutlineView::SlotContextMenuTriggered(QAction* action)
{
    if (action == m_rename)
        RenameBookmark();
    else if (action == m_delete)
        DeleteBookmark();
    else if (action == m_add)
        AddBookmark(QObject::tr("Bookmark"));
    else if (action == m_addSub)
        AddSubBookmark(QObject::tr("Bookmark"));
    else if (action == m_setDest)
        emit SignalUpdateDest();
    else if (action == m_expandAll)
        expandAll();
    else if (action == m_collapseAll)
        collapseAll();
    else if (action == m_clearAll)
        emit SignalClearAllItem();
}

void COutlineView::contextMenuEvent(QContextMenuEvent* event)
{
    // Selection changes do not touch the actions, so their state is brought up to date here.
    // popup() returns at once; the choice arrives later through the triggered signal.
    UpdateSelectionActions();
    m_menu->popup(event->globalPos());
    event->accept();
}

void COutlineView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QTreeView::changeEvent(event);
}

void COutlineView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base class handles the change first. The rest runs for mouse, keyboard and
    // setCurrentIndex alike, and is skipped when no row is current any more.
    QTreeView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    if (COutlineModel* outline = OutlineModel())
        outline->GotoItem(current);
    emit SignalCurrentChanged();
}

void COutlineView::startDrag(Qt::DropActions supportedActions)
{
    // Only the current row is dragged, whatever else is selected.
    const QModelIndex dragged = currentIndex();
    if (!dragged.isValid() || !model() || !(model()->flags(dragged) & Qt::ItemIsDragEnabled))
        return;
    QMimeData* data = model()->mimeData({dragged});
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // The drag object takes ownership of the mime data, and Qt deletes the drag itself once it is
    // over.
    drag->setMimeData(data);
    const QRect row = visualRect(dragged);
    if (!row.isEmpty())
        drag->setPixmap(viewport()->grab(row));
    // When moving is supported it is the only action offered, so Copy|Move becomes Move and a
    // modifier key cannot turn the drag into a copy. The result is ignored.
    drag->exec(supportedActions & Qt::MoveAction ? Qt::MoveAction : supportedActions, Qt::MoveAction);
}
