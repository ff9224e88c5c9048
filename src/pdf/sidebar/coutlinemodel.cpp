/*
 * Presents the document's bookmark tree as a Qt item model and writes edits back to the document.
 * Reload reads the top level, and rowCount reads a node's children when first asked, so the tree
 * grows as far as it is looked at. An edit goes to the document first, and a failure there leaves
 * the nodes as they were. Undo and redo run the other way: SlotUndoOpOutline replays the
 * document's step on the nodes that are loaded. An index holds a raw node pointer and is good only
 * while that node stays in the tree.
 */
#include "coutlinemodel.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "outlinemodule.h"
#include "pdfdocument.h"
#include "pdfhandles.h"
#include "undomodule.h"

#include <cwidgetutils.h>
#include <loggerobject.h>

#include <QMimeData>
#include <QSet>

#include <algorithm>

namespace {

// A damaged outline may link an item below itself; the tree is cut at this depth all the same.
constexpr int kMaxDepth = 64;

// Object numbers count from 1 here; 0 or less stands for "no item", such as a missing parent or
// neighbour.
bool IsNone(const PDFCORE_OBJECT_ID& id)
{
    return id.num <= 0;
}

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

// Packs number and generation into one value for the QSet in AppendChain: number 12, generation 3
// gives 12 * 2^32 + 3. The casts through quint32 keep a negative generation from spreading its
// sign into the number's half.
quint64 Key(const PDFCORE_OBJECT_ID& id)
{
    return (quint64(quint32(id.num)) << 32) | quint32(id.gen);
}

// Counts the steps up to the root: 0 for the root itself, 1 for a top-level item.
int Depth(const COutlineNode* node)
{
    int depth = 0;
    for (; node && node->parent; node = node->parent)
        ++depth;
    return depth;
}

// Whether id names node itself or one of its ancestors: an item the file lists below itself.
bool IsOwnAncestor(const COutlineNode* node, const PDFCORE_OBJECT_ID& id)
{
    for (; node; node = node->parent)
        if (node->parent && SameId(node->id, id))
            return true;
    return false;
}

// Whether ancestor is node or lies above it.
bool IsAncestorOrSelf(const COutlineNode* ancestor, const COutlineNode* node)
{
    for (; node; node = node->parent)
        if (node == ancestor)
            return true;
    return false;
}

} // namespace

// Found by searching the parent's children, as no row is stored that inserts, removals and moves
// would have to keep right. The cost grows with the number of siblings. A node without a parent
// answers 0.
int COutlineNode::Row() const
{
    if (!parent)
        return 0;
    for (size_t i = 0; i < parent->children.size(); ++i)
        if (parent->children[i].get() == this)
            return int(i);
    return 0;
}

COutlineModel::COutlineModel(QObject* parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<COutlineNode>())
{
}

COutlineModel::~COutlineModel() = default;

void COutlineModel::SetPdfCore(CPdfCore* core)
{
    // Stored before the null test, so null detaches the model from its core, while the rows
    // already read stay.
    m_core = core;
    if (!core)
        return;
    OutlineModule* outline = core->GetOutlineModule();
    // Call this once per core: the connections add up, and a doubled one to SlotUndoOpOutline
    // would replay each undo step twice.
    connect(this, &COutlineModel::SignalOutlineAdded, outline, &OutlineModule::SignalOutlineAdded);
    connect(this, &COutlineModel::SignalOutlineDeleted, outline, &OutlineModule::SignalOutlineDeleted);
    connect(this, &COutlineModel::SignalOutlineChanged, outline, &OutlineModule::SignalOutlineChanged);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpOutline, this, &COutlineModel::SlotUndoOpOutline);
    Reload();
}

// ---------------------------------------------------------------------------------------------------
// Qt model

COutlineNode* COutlineModel::NodeOf(const QModelIndex& index) const
{
    // The invalid index stands for the hidden root, so top-level rows need no special case.
    // Methods that act on a single bookmark, such as DeleteItem, must therefore test isValid
    // themselves before they ask for the node.
    if (!index.isValid())
        return m_root.get();
    return static_cast<COutlineNode*>(index.internalPointer());
}

bool COutlineModel::IsSavedOpen(const QModelIndex& index) const
{
    const COutlineNode* node = index.isValid() ? NodeOf(index) : nullptr;
    return node && node->savedOpen;
}

QModelIndex COutlineModel::IndexOf(COutlineNode* node) const
{
    if (!node || node == m_root.get())
        return QModelIndex();
    return createIndex(node->Row(), 0, node);
}

QModelIndex COutlineModel::index(int row, int column, const QModelIndex& parent) const
{
    // Nothing is loaded here: a node not read yet has no children to give, so rowCount has to be
    // asked first, as views do.
    COutlineNode* node = NodeOf(parent);
    if (!node || column != 0 || row < 0 || row >= int(node->children.size()))
        return QModelIndex();
    return createIndex(row, column, node->children[size_t(row)].get());
}

QModelIndex COutlineModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    COutlineNode* node = NodeOf(index);
    return node ? IndexOf(node->parent) : QModelIndex();
}

int COutlineModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    COutlineNode* node = NodeOf(parent);
    if (!node)
        return 0;
    // The children join without beginInsertRows, because they are part of the first count given
    // out for this node. The cast is needed since Qt declares rowCount const, while the tree is
    // filled on demand.
    if (!node->loaded)
        const_cast<COutlineModel*>(this)->LoadChildren(node);
    return int(node->children.size());
}

int COutlineModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant COutlineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::EditRole))
        return QVariant();
    COutlineNode* node = NodeOf(index);
    if (!node)
        return QVariant();
    QString title = node->data.value(QStringLiteral("title")).toString();
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    // An empty cached title means "not read yet", which UndoRefreshTitle uses to force a fresh
    // read. A bookmark whose title really is empty is read again on each request.
    if (title.isEmpty() && doc) {
        title = QString::fromStdString(doc->GetOutlineItemTitle(node->id));
        node->data.insert(QStringLiteral("title"), title);
    }
    // A title may carry line breaks; a row shows one line. The editor gets the title as it is; the
    // tool tip shows it as text, never as markup.
    if (role == Qt::ToolTipRole)
        return CWidgetUtils::PlainToolTip(title.simplified());
    return role == Qt::EditRole ? title : title.simplified();
}

bool COutlineModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    COutlineNode* node = NodeOf(index);
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    if (!node || !doc)
        return false;
    const QString title = value.toString();
    if (node->data.value(QStringLiteral("title")).toString() == title)
        return false;
    // The document comes first: if it refuses, the cached title still agrees with it. The UTF-8
    // form matches fromStdString in data(), which decodes UTF-8.
    if (!doc->UpdateOutlineItemTitle(node->id, title.toUtf8().constData())) {
        OX_LOG_ERROR(QStringLiteral("renaming a bookmark failed."));
        return false;
    }
    node->data.insert(QStringLiteral("title"), title);
    emit SignalOutlineChanged();
    return true;
}

QVariant COutlineModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

Qt::ItemFlags COutlineModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractItemModel::flags(index);
    // Allows drops between top-level items, whose parent is the invalid index.
    if (!index.isValid())
        return base | Qt::ItemIsDropEnabled;
    return base | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList COutlineModel::mimeTypes() const
{
    return {QLatin1String(kMimeType)};
}

QMimeData* COutlineModel::mimeData(const QModelIndexList& indexes) const
{
    // A drop takes the dragged bookmark from here and not from the mime data's content; with
    // several indexes the first alone counts. The persistent index follows row changes and turns
    // invalid if the bookmark is removed during the drag.
    m_dragSource = indexes.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(indexes.first());
    QMimeData* data = QAbstractItemModel::mimeData(indexes);
    if (data) {
        // Marks the drag as this model's own: a drop of the same format that started in another
        // tree (another document's bookmarks) carries no mark, or another one, and is refused.
        data->setProperty("outline_model", QVariant::fromValue(quintptr(this)));
    }
    return data;
}

Qt::DropActions COutlineModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

COutlineNode* COutlineModel::DragSourceNode(const QMimeData* data) const
{
    // Null for a drag that started elsewhere, and for a bookmark that has gone since the drag
    // began.
    if (!data || data->property("outline_model").value<quintptr>() != quintptr(this) ||
        !m_dragSource.isValid())
        return nullptr;
    return NodeOf(m_dragSource);
}

bool COutlineModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int column,
                                    const QModelIndex& parent) const
{
    if (!data || !data->hasFormat(QLatin1String(kMimeType)))
        return false;
    COutlineNode* source = DragSourceNode(data);
    COutlineNode* target = NodeOf(parent);
    if (!source || !target)
        return false;
    // Qt passes -1 for row and column when the drop hits the empty area, which names no place
    // among the top-level items, so that is refused. On a bookmark -1 is accepted, and
    // dropMimeData turns it into row 0, the first child.
    if (target == m_root.get())
        return row >= 0 && column >= 0;
    // No item can move into its own subtree.
    return !IsAncestorOrSelf(source, target);
}

bool COutlineModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    if (action == Qt::IgnoreAction)
        return true;
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    if (!doc)
        return false;
    if (row < 0)
        row = 0;
    COutlineNode* target = NodeOf(parent);
    COutlineNode* source = DragSourceNode(data);
    // The neighbours below are looked up among the target's children, so these must have been
    // read.
    if (!target->loaded)
        LoadChildren(target);
    const int count = int(target->children.size());
    PDFCORE_OUTLINE_POSITION position{};
    position.parent = target->id;
    // The row is a place counted before the move. With 3 children, row 3 gives child 2 as previous
    // and no next; row 0 gives no previous and child 0 as next. A neighbour left unset keeps its
    // zero id, which reads as none.
    if (row - 1 >= 0 && row - 1 < count)
        position.previous = target->children[size_t(row - 1)]->id;
    if (row < count)
        position.next = target->children[size_t(row)]->id;
    if (!doc->MoveOutlineItem(source->id, position)) {
        OX_LOG_ERROR(QStringLiteral("moving a bookmark failed."));
        return false;
    }
    // The document has moved the item but the nodes have not changed yet, so the persistent index
    // still gives the old parent and row that moveRows needs.
    const QModelIndex sourceIndex = m_dragSource;
    const bool moved = moveRows(sourceIndex.parent(), sourceIndex.row(), 1, parent, row);
    emit SignalOutlineChanged();
    return moved;
}

// The new nodes get a parent and nothing else. AddItem and UndoInsert write the id as soon as
// insertRow returns.
bool COutlineModel::insertRows(int row, int count, const QModelIndex& parent)
{
    COutlineNode* node = NodeOf(parent);
    if (!node || row < 0 || row > int(node->children.size()) || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        auto child = std::make_unique<COutlineNode>();
        child->parent = node;
        node->children.insert(node->children.begin() + row + i, std::move(child));
    }
    endInsertRows();
    return true;
}

bool COutlineModel::removeRows(int row, int count, const QModelIndex& parent)
{
    COutlineNode* node = NodeOf(parent);
    if (!node || row < 0 || row >= int(node->children.size()) || count < 1)
        return false;
    // A count that runs past the end is cut: with 5 children, row 3 and count 4 remove rows 3 and
    // 4.
    const int last = std::min(row + count, int(node->children.size())) - 1;
    beginRemoveRows(parent, row, last);
    // Erasing frees each node with its whole subtree, so no pointer into it may be used
    // afterwards.
    node->children.erase(node->children.begin() + row, node->children.begin() + last + 1);
    endRemoveRows();
    return true;
}

// destinationChild is a place counted before anything is taken out, as Qt's beginMoveRows defines
// it. Qt is given that number, and the node list the corrected one worked out further down.
bool COutlineModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild)
{
    COutlineNode* from = NodeOf(sourceParent);
    COutlineNode* to = NodeOf(destinationParent);
    if (!from || !to || sourceRow < 0 || sourceRow >= int(from->children.size()) || count < 1)
        return true;
    destinationChild = std::clamp(destinationChild, 0, int(to->children.size()));
    const int last = std::min(sourceRow + count, int(from->children.size())) - 1;
    // One move, not a removal and an insertion: the view's current and selected rows travel with
    // the bookmark, where a removal would hand them to a neighbour (and the view would go to its
    // destination). Refused only for a move onto its own place, which changes nothing.
    if (!beginMoveRows(sourceParent, sourceRow, last, destinationParent, destinationChild))
        return true;
    // The nodes change hands by pointer and keep their addresses, so indexes that store those
    // addresses still lead to the same bookmarks after the move.
    std::vector<std::unique_ptr<COutlineNode>> taken;
    for (int i = sourceRow; i <= last; ++i)
        taken.push_back(std::move(from->children[size_t(i)]));
    from->children.erase(from->children.begin() + sourceRow, from->children.begin() + last + 1);
    // Taking rows out ahead of the destination shifts it. In A B C D, moving row 0 to place 2
    // first leaves B C D, the place becomes 2 - 1 = 1, and the result is B A C D.
    if (from == to && sourceRow < destinationChild)
        destinationChild -= int(taken.size());
    for (size_t i = 0; i < taken.size(); ++i) {
        taken[i]->parent = to;
        to->children.insert(to->children.begin() + destinationChild + int(i), std::move(taken[i]));
    }
    endMoveRows();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Reading the tree

void COutlineModel::AppendChain(COutlineNode* node, PDFCORE_OBJECT_ID first)
{
    // The core and its document must exist here; Reload and LoadChildren both check them before
    // they call.
    PdfDocument* doc = m_core->GetDocument();
    // A damaged outline may loop back in its sibling chain, or list an item below itself: such an
    // item ends the chain, so the tree stays finite.
    QSet<quint64> chain;
    // Siblings share one depth, so a single count serves the whole chain. A node at depth 63 still
    // gets children, one at depth 64 gets none.
    const int depth = Depth(node);
    for (PDFCORE_OBJECT_ID id = first; !IsNone(id) && depth < kMaxDepth;) {
        // In a chain that runs 5, 7, 5 the second 5 stops the loop, which leaves two rows.
        if (chain.contains(Key(id)) || IsOwnAncestor(node, id))
            break;
        chain.insert(Key(id));
        PDFCORE_OUTLINE_FAMILY family{};
        // The links are read before a node is made, so an item the document cannot describe gets
        // no row and ends the chain; the siblings collected so far stay.
        if (!doc->GetOutlineItemFamily(id, &family))
            break;
        auto child = std::make_unique<COutlineNode>();
        child->id = id;
        child->parent = node;
        // An item without children is not treated as open, and its state is not even asked for.
        child->savedOpen = !IsNone(family.firstChild) && doc->IsOutlineItemOpen(id);
        node->children.push_back(std::move(child));
        id = family.next;
    }
}

void COutlineModel::Reload()
{
    // Without a document the rows already there stay as they are.
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    if (!doc)
        return;
    RemoveAllTopLevel();
    PDFCORE_OBJECT_ID first{0, 0};
    doc->GetFirstOutlineItemId(&first);
    // beginInsertRows needs the number of rows in advance, so the chain is first read into a node
    // outside the tree. It has no parent, which gives it depth 0 like the real root.
    COutlineNode staging;
    AppendChain(&staging, first);
    // Set for an empty outline too. LoadChildren starts from a node's own id and is not the way to
    // fill the root.
    m_root->loaded = 1;
    if (staging.children.empty())
        return;
    beginInsertRows(QModelIndex(), 0, int(staging.children.size()) - 1);
    for (auto& child : staging.children) {
        // The staging node ends with this method, so each child has to point at the real root
        // instead.
        child->parent = m_root.get();
        m_root->children.push_back(std::move(child));
    }
    endInsertRows();
}

void COutlineModel::LoadChildren(COutlineNode* node)
{
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    if (!node || !doc)
        return;
    if (!IsNone(node->id)) {
        PDFCORE_OUTLINE_FAMILY family{};
        if (doc->GetOutlineItemFamily(node->id, &family))
            AppendChain(node, family.firstChild);
    }
    // Set even if the read failed or found nothing, so rowCount does not go back to the document
    // each time. Without a document the method has returned above and the node stays unread, open
    // to a later try.
    node->loaded = 1;
}

void COutlineModel::RemoveAllTopLevel()
{
    if (!m_root->children.empty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_root->children.size()) - 1);
        m_root->children.clear();
        endRemoveRows();
    }
    m_root->loaded = 0;
}

// ---------------------------------------------------------------------------------------------------
// Edits

bool COutlineModel::CurrentViewDest(PDFCORE_PAGE_DEST* dest, int* pageNo) const
{
    PdfDocument* doc = m_core->GetDocument();
    DisplayModule* display = m_core->GetDisplayModule();
    int page = display ? display->GetFirstVisiblePage() : 0;
    QRectF area = display ? display->GetFirstVisiblePageArea() : QRectF();
    if (page < 1 || page > doc->GetPageCount()) {
        // No page shown yet: the top of the first page.
        page = 1;
        area = QRectF();
    }
    // With no pages at all, page is 1 and the count 0: there is no destination to give, and both
    // outputs stay untouched.
    if (page > doc->GetPageCount())
        return false;
    *dest = PDFCORE_PAGE_DEST{};
    // The display counts pages from 1, the destination from 0: page 3 becomes pageIndex 2.
    dest->pageIndex = page - 1;
    doc->GetPageId(page - 1, &dest->pageId);
    dest->kind = PDFCORE_DEST_GOTO;
    // Just the top left corner of the visible area is passed on; the other two fields stay 0.
    const PDFCORE_RECT rect{float(area.left()), float(area.top()), 0, 0};
    doc->SetPageDestRect(rect, dest);
    *pageNo = page;
    return true;
}

// Places the new bookmark right after the selected one, or last among its children if asChild is
// set. With an invalid selection both cases append to the top level, since the parent of an
// invalid index is invalid too. Returns an invalid index on failure.
QModelIndex COutlineModel::AddItem(const QModelIndex& selected, const QString& title, bool asChild)
{
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    if (!doc)
        return QModelIndex();
    const QModelIndex parentIndex = asChild ? selected : selected.parent();
    COutlineNode* parent = NodeOf(parentIndex);
    if (!parent)
        return QModelIndex();
    // The parent's children must be known before a new one joins them, or they would be read twice.
    if (!parent->loaded)
        LoadChildren(parent);
    int row = int(parent->children.size());
    if (selected.isValid() && !asChild)
        row = selected.row() + 1;
    // With row 2 selected, the new row is 3: previous is the selected item, and next is the one
    // now at row 3, if there is one.
    PDFCORE_OUTLINE_POSITION position{};
    position.parent = parent->id;
    if (row - 1 >= 0)
        position.previous = parent->children[size_t(row - 1)]->id;
    if (row < int(parent->children.size()))
        position.next = parent->children[size_t(row)]->id;

    PdfActionPtr action(CreateAction(PDFCORE_ACTION_GOTO));
    PDFCORE_PAGE_DEST dest{};
    int pageNo = 0;
    // The action and its destination are completed before the document's outline is touched, so
    // giving up here leaves no half-made bookmark.
    if (!action || !CurrentViewDest(&dest, &pageNo) || !SetActionDestination(action.get(), dest))
        return QModelIndex();
    PDFCORE_OUTLINE_ADD_RESULT result{};
    if (!doc->AddOutlineItem(&position, title.toUtf8().constData(), action.get(), &result)) {
        OX_LOG_ERROR(QStringLiteral("adding a bookmark failed."));
        return QModelIndex();
    }
    emit SignalOutlineAdded();
    insertRow(row, parentIndex);
    COutlineNode* node = parent->children[size_t(row)].get();
    // AddOutlineItem took position by pointer, and its item field is read back as the new
    // bookmark's id. Until this line the inserted node is blank, and undo steps could not find it
    // by id.
    node->id = position.item;
    node->loaded = 1; // a new bookmark has no children
    node->data.insert(QStringLiteral("title"), title);
    node->data.insert(QStringLiteral("page"), pageNo);
    return index(row, 0, parentIndex);
}

bool COutlineModel::DeleteItem(const QModelIndex& index)
{
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    COutlineNode* node = index.isValid() ? NodeOf(index) : nullptr;
    if (!doc || !node)
        return false;
    if (!doc->DeleteOutlineItem(node->id)) {
        OX_LOG_ERROR(QStringLiteral("deleting a bookmark failed."));
        return false;
    }
    // This frees node, so it must not be used below. The row goes only after the document has
    // agreed; a refusal above keeps both sides alike.
    removeRow(index.row(), index.parent());
    emit SignalOutlineDeleted();
    return true;
}

bool COutlineModel::ClearItems()
{
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    if (!doc)
        return false;
    if (!doc->DeleteAllOutlineItems()) {
        OX_LOG_ERROR(QStringLiteral("clearing the bookmarks failed."));
        return false;
    }
    RemoveAllTopLevel();
    emit SignalOutlineDeleted();
    return true;
}

void COutlineModel::UpdateItemDest(const QModelIndex& index)
{
    PdfDocument* doc = m_core ? m_core->GetDocument() : nullptr;
    COutlineNode* node = index.isValid() ? NodeOf(index) : nullptr;
    if (!doc || !node)
        return;
    PdfActionPtr action = doc->GetOutlineItemAction(node->id);
    // An item that leads nowhere in this document (no target, a web address, another file) gets a
    // go-to target of its own: that is what the user asked for.
    if (!action || GetActionType(action.get()) != PDFCORE_ACTION_GOTO)
        action.reset(CreateAction(PDFCORE_ACTION_GOTO));
    if (!action)
        return;
    PDFCORE_PAGE_DEST old{};
    GetActionDestination(action.get(), &old);
    PDFCORE_PAGE_DEST dest{};
    int pageNo = 0;
    if (!CurrentViewDest(&dest, &pageNo))
        return;
    // An existing destination keeps its kind, and only the page and position are replaced. Without
    // one, the PDFCORE_DEST_GOTO set by CurrentViewDest stands.
    if (old.kind != PDFCORE_DEST_NONE)
        dest.kind = old.kind;
    if (!SetActionDestination(action.get(), dest))
        return;
    if (!doc->UpdateOutlineItemAction(node->id, action.get())) {
        OX_LOG_ERROR(QStringLiteral("setting a bookmark's destination failed."));
        return;
    }
    emit SignalOutlineChanged();
}

void COutlineModel::GotoItem(const QModelIndex& index)
{
    COutlineNode* node = index.isValid() ? NodeOf(index) : nullptr;
    if (node && m_core)
        m_core->GetOutlineModule()->GotoOutlineItem(node->id);
}

// ---------------------------------------------------------------------------------------------------
// Undo and redo

COutlineNode* COutlineModel::FindNode(COutlineNode* start, const PDFCORE_OBJECT_ID& id) const
{
    if (!start)
        return nullptr;
    // Direct children are compared before any subtree is entered, and start itself is not
    // compared. The search covers loaded nodes and reads nothing, so null means "not in the loaded
    // tree", which says nothing about the document.
    for (const auto& child : start->children)
        if (SameId(child->id, id))
            return child.get();
    for (const auto& child : start->children)
        if (COutlineNode* found = FindNode(child.get(), id))
            return found;
    return nullptr;
}

COutlineNode* COutlineModel::LocateParent(const PDFCORE_OBJECT_ID& id) const
{
    // An empty parent id is taken as the top level. Null comes back for a parent that is not
    // loaded, and the undo steps then leave the rows alone.
    if (SameId(id, m_root->id) || IsNone(id))
        return m_root.get();
    return FindNode(m_root.get(), id);
}

// Turns "right after previous" into a row: previous at row 2 gives 3, and no previous gives 0. A
// previous that is not among the loaded children gives 0 as well, which is why UndoRemove compares
// the id at that row before it removes anything.
int COutlineModel::RowAfter(COutlineNode* parent, const PDFCORE_OBJECT_ID& previous)
{
    if (IsNone(previous))
        return 0;
    for (size_t i = 0; i < parent->children.size(); ++i)
        if (SameId(parent->children[i]->id, previous))
            return int(i) + 1;
    return 0;
}

void COutlineModel::SlotUndoOpOutline(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_UNDO_OUTLINE_INFO info)
{
    // Moves and title changes arrive under the same type; a new parent or a new neighbour is what
    // marks a move.
    const bool moved = !IsNone(info.newParent) || !IsNone(info.newPrevious) || !IsNone(info.newNext);
    // Undoing an addition and redoing a deletion both take a row out, and the other two pairings
    // put one in. For a move, undo goes from the new place to the old and redo from the old to the
    // new.
    switch (type) {
    case PDFCORE_UNDO_OP_ADDED:
        undo ? UndoRemove(info) : UndoInsert(info);
        break;
    case PDFCORE_UNDO_OP_DELETED:
        undo ? UndoInsert(info) : UndoRemove(info);
        break;
    case PDFCORE_UNDO_OP_CHANGED:
        if (!moved)
            UndoRefreshTitle(info);
        else if (undo)
            UndoMove(info.newParent, info.newPrevious, info.parent, info.previous);
        else
            UndoMove(info.parent, info.previous, info.newParent, info.newPrevious);
        break;
    default:
        break;
    }
}

void COutlineModel::UndoInsert(const PDFCORE_UNDO_OUTLINE_INFO& info)
{
    if (IsNone(info.item)) {
        // Every bookmark came back at once: read the top level again.
        Reload();
        emit layoutAboutToBeChanged();
        emit layoutChanged();
        emit SignalOutlineAdded();
        return;
    }
    COutlineNode* parent = LocateParent(info.parent);
    if (!parent)
        return;
    // Children not read yet will be read with the item among them.
    if (parent->loaded && !FindNode(parent, info.item)) {
        // Reached only if the item is not below this parent yet, so a step for a bookmark already
        // in the tree adds no second row.
        const int row = RowAfter(parent, info.previous);
        insertRow(row, IndexOf(parent));
        parent->children[size_t(row)]->id = info.item;
    }
    emit SignalOutlineAdded();
}

void COutlineModel::UndoRemove(const PDFCORE_UNDO_OUTLINE_INFO& info)
{
    // No item id means the whole outline went in one step, the counterpart of the Reload in
    // UndoInsert.
    if (IsNone(info.item)) {
        RemoveAllTopLevel();
    } else {
        COutlineNode* parent = LocateParent(info.parent);
        if (!parent)
            return;
        // A parent not read yet has no children, so the test below fails and no row is removed;
        // the signal is sent all the same.
        const int row = RowAfter(parent, info.previous);
        if (row < int(parent->children.size()) && SameId(parent->children[size_t(row)]->id, info.item))
            removeRow(row, IndexOf(parent));
    }
    emit SignalOutlineDeleted();
}

void COutlineModel::UndoRefreshTitle(const PDFCORE_UNDO_OUTLINE_INFO& info)
{
    COutlineNode* parent = LocateParent(info.parent);
    if (!parent)
        return;
    for (const auto& child : parent->children) {
        if (SameId(child->id, info.item)) {
            // The empty title makes data() fetch the current one from the document, and
            // dataChanged makes the views ask for it. Nothing is read here.
            child->data.insert(QStringLiteral("title"), QString());
            const QModelIndex changed = IndexOf(child.get());
            emit dataChanged(changed, changed);
            return;
        }
    }
}

void COutlineModel::UndoMove(const PDFCORE_OBJECT_ID& fromParent, const PDFCORE_OBJECT_ID& fromPrevious,
                             const PDFCORE_OBJECT_ID& toParent, const PDFCORE_OBJECT_ID& toPrevious)
{
    COutlineNode* from = LocateParent(fromParent);
    COutlineNode* to = LocateParent(toParent);
    // A source not read yet has no rows to move; its children will be read as the document has
    // them by then.
    if (!from || !to || !from->loaded)
        return;
    // Both rows are counted in the tree as it stands, which is what moveRows expects. To bring A
    // in B C A back to the front, fromPrevious C gives source row 2, an empty toPrevious gives row
    // 0, and the result is A B C.
    const int sourceRow = RowAfter(from, fromPrevious);
    const int destinationRow = RowAfter(to, toPrevious);
    if (sourceRow >= int(from->children.size()))
        return;
    if (!to->loaded) {
        // The destination's children are read later, the moved item among them.
        removeRow(sourceRow, IndexOf(from));
        return;
    }
    moveRows(IndexOf(from), sourceRow, 1, IndexOf(to), destinationRow);
}
