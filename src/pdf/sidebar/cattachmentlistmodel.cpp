/*
 * Keeps one heap-allocated item per attachment and turns the modules' reports into row changes.
 * SetPdfCore() stores the core, connects the signals and loads the first rows; after that the
 * slots insert, remove or rebuild rows, matching them by object id. Commands such as DeleteItem()
 * and AddAttachment() only ask a module to act, and the row follows when the module's signal
 * arrives. Size and date are filled in when an item is built, name and page on the first data()
 * call for it.
 */
#include "cattachmentlistmodel.h"

#include "attachmentmodule.h"
#include "cfileutils.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "undomodule.h"

#include <algorithm>

namespace {

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

// Sorts by object number alone. The sort is stable, so entries with equal numbers keep the
// engine's order and repeated calls agree as long as that order does.
std::vector<PDFCORE_ATTACHMENT_INFO> SortedInfos(PdfDocument* document)
{
    std::vector<PDFCORE_ATTACHMENT_INFO> list = document->GetAttachmentInfoList();
    std::stable_sort(list.begin(), list.end(),
                     [](const PDFCORE_ATTACHMENT_INFO& a, const PDFCORE_ATTACHMENT_INFO& b) {
                         return a.id.num < b.id.num;
                     });
    return list;
}

void FillItem(CAttachmentItem* item, const PDFCORE_ATTACHMENT_INFO& info)
{
    item->id = info.id;
    item->pageId = info.pageId;
    item->commentId = info.commentId;
    // Makes the next data() call read name and page again. This matters for a row from
    // insertRows(), which may have been asked for its data while its ids were still 0.
    item->loaded = 0;
    item->data.insert(QStringLiteral("file_size"), OxBase::CFileUtils::FormatFileSize(qint64(info.size)));
    item->data.insert(QStringLiteral("date"), CAttachmentListModel::FormatDate(info.date));
}

} // namespace

CAttachmentListModel::CAttachmentListModel(QObject* parent) : QAbstractListModel(parent) {}

CAttachmentListModel::~CAttachmentListModel()
{
    for (CAttachmentItem* item : m_items)
        delete item;
}

// Meant to be called once per model: the connections and the loaded rows are added to what is
// there, not swapped for it. A null core leaves the model without a document, and the commands
// then do nothing or return false.
void CAttachmentListModel::SetPdfCore(CPdfCore* core)
{
    m_core = core;
    if (!core)
        return;
    AttachmentModule* attachments = core->GetAttachmentModule();
    connect(attachments, &AttachmentModule::SignalAttachmentAdded, this,
            &CAttachmentListModel::SlotAttachmentAdded);
    connect(attachments, &AttachmentModule::SignalAttachmentDeleted, this,
            &CAttachmentListModel::SlotAttachmentDeleted);
    connect(attachments, &AttachmentModule::SignalAttachmentChanged, this,
            &CAttachmentListModel::SlotAttachmentChanged);
    CommentModule* comments = core->GetCommentModule();
    connect(comments, &CommentModule::SignalCommentAdded, this, &CAttachmentListModel::SlotCommentAdded);
    connect(comments, &CommentModule::SignalCommentDeleted, this, &CAttachmentListModel::SlotCommentDeleted);
    connect(comments, &CommentModule::SignalCommentChanged, this, &CAttachmentListModel::SlotCommentChanged);
    UndoModule* undo = core->GetUndoModule();
    connect(undo, &UndoModule::SignalUndoOpComment, this, &CAttachmentListModel::SlotUndoOpComment);
    connect(undo, &UndoModule::SignalUndoOpAttachment, this, &CAttachmentListModel::SlotUndoOpAttachment);
    PageManageModule* pages = core->GetPageManageModule();
    // Any page change can shift page numbers that data() has already stored in the items, so all
    // these signals lead to a full rebuild.
    connect(pages, &PageManageModule::SignalPagesDeleted, this, &CAttachmentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPageAdded, this, &CAttachmentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesCloned, this, &CAttachmentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesSplitted, this, &CAttachmentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesMoved, this, &CAttachmentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesReversed, this, &CAttachmentListModel::SlotPageIndexChanged);
    // An undone or redone page operation brings pages back or takes them away with their comments.
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpPages, this,
            &CAttachmentListModel::SlotPageIndexChanged);
    LoadItems();
}

// Month, day and time are padded to two digits, the year is not: 7 March 2024, 9:05:02 gives
// "03/07/2024 09:05:02".
QString CAttachmentListModel::FormatDate(const PDFCORE_DATETIME& date)
{
    if (date.year == 0)
        return QString();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1/%2/%3").arg(two(date.month), two(date.day), QString::number(date.year)) +
           QStringLiteral(" %1:%2:%3").arg(two(date.hour), two(date.minute), two(date.second));
}

// Builds the items without touching m_items, so a caller can announce the rows first. The caller
// takes ownership of the pointers; without a document the result is empty.
std::vector<CAttachmentItem*> CAttachmentListModel::BuildItems() const
{
    std::vector<CAttachmentItem*> items;
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return items;
    for (const PDFCORE_ATTACHMENT_INFO& info : SortedInfos(document)) {
        auto* item = new CAttachmentItem;
        FillItem(item, info);
        items.push_back(item);
    }
    return items;
}

// Appends the rows without beginInsertRows(), so a view already showing the model is not told.
// SlotPageIndexChanged() is the way to reload under a view.
void CAttachmentListModel::LoadItems()
{
    const std::vector<CAttachmentItem*> items = BuildItems();
    m_items.insert(m_items.end(), items.begin(), items.end());
}

// The one check that the index-based methods rely on: an invalid index, one of another model (such
// as a proxy) or a row out of range gives null.
CAttachmentItem* CAttachmentListModel::Item(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= int(m_items.size()))
        return nullptr;
    return m_items[size_t(index.row())];
}

QModelIndex CAttachmentListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= int(m_items.size()))
        return QModelIndex();
    return createIndex(row, column, m_items[size_t(row)]);
}

int CAttachmentListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

// Name and page are read once and stored in the item, which is why they go stale when pages move
// and the rows must then be rebuilt. Without a document the item stays unloaded and is tried again
// on a later call. Only the card role and the tool tip role are served.
QVariant CAttachmentListModel::data(const QModelIndex& index, int role) const
{
    CAttachmentItem* item = Item(index);
    if (!item || (role != Qt::UserRole + 1 && role != Qt::ToolTipRole))
        return QVariant();
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!item->loaded && document) {
        item->data.insert(QStringLiteral("file_name"),
                          QString::fromStdString(document->GetAttachmentName(item->id)));
        // The engine counts pages from 0, the stored page_no from 1. Throughout this model a
        // page_no of 0 or less means an attachment without a page.
        item->data.insert(QStringLiteral("page_no"), document->GetPageIndex(item->pageId) + 1);
        item->loaded = 1;
    }
    if (role == Qt::ToolTipRole)
        return item->data.value(QStringLiteral("file_name"));
    return item->data;
}

bool CAttachmentListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CAttachmentItem* item = Item(index);
    if (!item || role != Qt::UserRole + 1)
        return false;
    // Replaces the whole map, so keys missing from the value are lost. If the row is not loaded
    // yet, the next data() call still overwrites file_name and page_no.
    item->data = value.toMap();
    emit dataChanged(index, index);
    return true;
}

// The new rows are blank, with zero ids; InsertItem() fills its row right afterwards. A row equal
// to the current size appends.
bool CAttachmentListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > int(m_items.size()) || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_items.insert(m_items.begin() + row, new CAttachmentItem);
    endInsertRows();
    return true;
}

bool CAttachmentListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= int(m_items.size()) || count < 1)
        return false;
    // Cuts the count to the rows that exist: with 5 rows, row 3 and count 10 remove 2.
    count = std::min(count, int(m_items.size()) - row);
    // Must come before the deletes: views react to this announcement and may still read the old
    // rows, for example when the current row moves to a neighbour.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = row; i < row + count; ++i)
        delete m_items[size_t(i)];
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    endRemoveRows();
    return true;
}

// A negative or too large row means the end of the list. The row is inserted before the engine is
// asked about the attachment, and is taken out again if that fails.
void CAttachmentListModel::InsertItem(PDFCORE_OBJECT_ID id, int row)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return;
    if (row < 0 || row > int(m_items.size()))
        row = int(m_items.size());
    insertRow(row);
    PDFCORE_ATTACHMENT_INFO info{};
    if (!document->GetAttachmentInfo(id, &info)) {
        // An attachment the engine cannot describe leaves no empty card behind.
        removeRow(row);
        return;
    }
    // Later lookups match rows by this id, so it is set from the argument whatever the engine
    // wrote into the structure.
    info.id = id;
    FillItem(m_items[size_t(row)], info);
}

// Counts the entries ahead of the id in the engine's current list: with ids 4, 9 and 12, id 9
// gives row 1. An unknown id gives the list's size and a missing document -1, both of which
// InsertItem() can take.
int CAttachmentListModel::SortedPosition(PDFCORE_OBJECT_ID id) const
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return -1;
    const std::vector<PDFCORE_ATTACHMENT_INFO> list = SortedInfos(document);
    int before = 0;
    while (before < int(list.size()) && !SameId(list[size_t(before)].id, id))
        ++before;
    return before;
}

void CAttachmentListModel::InsertSorted(PDFCORE_OBJECT_ID id)
{
    InsertItem(id, SortedPosition(id));
    emit SignalRowCountChanged();
}

void CAttachmentListModel::SlotAttachmentAdded(PDFCORE_OBJECT_ID id)
{
    // A newly added file goes to the end whatever its id, and takes its sorted place only when the
    // list is rebuilt. Restored files go through InsertSorted() instead.
    InsertItem(id, -1);
    emit SignalRowCountChanged();
}

void CAttachmentListModel::SlotAttachmentDeleted(PDFCORE_OBJECT_ID id, int pageNo,
                                                 PDFCORE_OBJECT_ID commentId)
{
    Q_UNUSED(pageNo)
    Q_UNUSED(commentId)
    for (int row = 0; row < int(m_items.size()); ++row) {
        if (SameId(m_items[size_t(row)]->id, id)) {
            // Frees the item and shifts the rows behind it, so the loop must not go on. The id was
            // passed by value and stays usable even when it came from that item.
            removeRow(row);
            emit SignalRowCountChanged();
            return;
        }
    }
}

void CAttachmentListModel::SlotAttachmentChanged(PDFCORE_OBJECT_ID id)
{
    Q_UNUSED(id)
}

void CAttachmentListModel::SlotCommentAdded(int pageNo, PDFCORE_OBJECT_ID commentId)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    PDFCORE_COMMENT_INFO info{};
    // Signals carry page numbers from 1 while the engine call takes an index from 0. Comments of
    // other types bring no file and are ignored.
    if (!document || !document->GetCommentInfo(pageNo - 1, commentId, &info) ||
        info.type != PDFCORE_COMMENT_FILE_ATTACHMENT)
        return;
    InsertSorted(info.attachment);
}

void CAttachmentListModel::SlotCommentDeleted(int pageNo, PDFCORE_OBJECT_ID commentId)
{
    for (const CAttachmentItem* item : m_items) {
        if (SameId(item->commentId, commentId)) {
            SlotAttachmentDeleted(item->id, pageNo, commentId);
            // The call above has erased an element of the vector being walked, so the loop has to
            // end here.
            return;
        }
    }
}

void CAttachmentListModel::SlotCommentChanged(int pageNo, PDFCORE_OBJECT_ID commentId)
{
    Q_UNUSED(pageNo)
    Q_UNUSED(commentId)
}

void CAttachmentListModel::SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID pageId,
                                             PDFCORE_OBJECT_ID commentId)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return;
    const int pageNo = document->GetPageIndex(pageId) + 1;
    // Undoing an addition and redoing a deletion both take the row away; the two opposite cases
    // bring it back. For example, a deletion with undo set to true restores. Other operation types
    // leave the list as it is.
    const bool removes =
        (type == PDFCORE_UNDO_OP_ADDED && undo) || (type == PDFCORE_UNDO_OP_DELETED && !undo);
    const bool restores =
        (type == PDFCORE_UNDO_OP_ADDED && !undo) || (type == PDFCORE_UNDO_OP_DELETED && undo);
    if (removes)
        SlotCommentDeleted(pageNo, commentId);
    else if (restores)
        SlotCommentAdded(pageNo, commentId);
}

void CAttachmentListModel::SlotUndoOpAttachment(bool undo, PDFCORE_UNDO_OP_TYPE type,
                                                PDFCORE_OBJECT_ID otherId, PDFCORE_OBJECT_ID id)
{
    Q_UNUSED(otherId)
    const bool removes =
        (type == PDFCORE_UNDO_OP_ADDED && undo) || (type == PDFCORE_UNDO_OP_DELETED && !undo);
    const bool restores =
        (type == PDFCORE_UNDO_OP_ADDED && !undo) || (type == PDFCORE_UNDO_OP_DELETED && undo);
    if (removes)
        SlotAttachmentDeleted(id, 0, PDFCORE_OBJECT_ID{0, 0});
    else if (restores)
        InsertSorted(id);
}

// Rebuilds all rows in two announced steps, a removal and an insertion, so views drop the old rows
// before the new ones appear. Selection does not survive this. The insertion is skipped for an
// empty list, as its last row would be -1.
void CAttachmentListModel::SlotPageIndexChanged()
{
    if (!m_items.empty())
        removeRows(0, int(m_items.size()));
    std::vector<CAttachmentItem*> items = BuildItems();
    if (!items.empty()) {
        beginInsertRows(QModelIndex(), 0, int(items.size()) - 1);
        m_items = std::move(items);
        endInsertRows();
    }
    emit SignalRowCountChanged();
}

void CAttachmentListModel::GotoItem(const QModelIndex& index, bool open)
{
    CAttachmentItem* item = Item(index);
    if (!item || !m_core || !m_core->GetDocument())
        return;
    // Goes through data() rather than item->data, so that the page number is loaded even if the
    // row was never painted.
    const QVariantMap map = data(index, Qt::UserRole + 1).toMap();
    const int pageNo = map.value(QStringLiteral("page_no")).toInt();
    // A file without a page has no place to go to, so it is either opened or nothing happens.
    if (pageNo <= 0) {
        if (open)
            m_core->GetAttachmentModule()->OpenAttachment(item->id);
        return;
    }
    CommentModule* comments = m_core->GetCommentModule();
    emit comments->SignalResetCommentToolbar(true);
    comments->GotoComment(pageNo, item->commentId, open);
    comments->SelectComment(pageNo, item->commentId, true);
}

// A file that belongs to a comment is deleted by deleting the whole comment; one without a comment
// goes through the attachment module. The row itself is removed by the slots, not here.
void CAttachmentListModel::DeleteItem(const QModelIndex& index)
{
    CAttachmentItem* item = Item(index);
    if (!item || !m_core)
        return;
    if (item->commentId.num <= 0) {
        m_core->GetAttachmentModule()->DeleteAttachment(item->id);
        return;
    }
    const int pageNo = data(index, Qt::UserRole + 1).toMap().value(QStringLiteral("page_no")).toInt();
    CommentModule* comments = m_core->GetCommentModule();
    // The deletion report can free the item through SlotCommentDeleted(), so the page number is
    // read before this call and the item must not be used after it.
    comments->DeleteComment(pageNo, item->commentId);
    comments->SelectComment(0, PDFCORE_OBJECT_ID{0, 0}, false);
}

bool CAttachmentListModel::SaveItem(const QModelIndex& index, const QString& path)
{
    CAttachmentItem* item = Item(index);
    if (!item || path.isEmpty() || !m_core)
        return false;
    return m_core->GetAttachmentModule()->SaveAttachment(item->id, path);
}

// True only says that the module accepted the file; the row comes with SignalAttachmentAdded.
bool CAttachmentListModel::AddAttachment(const QString& path)
{
    if (path.isEmpty() || !m_core)
        return false;
    return m_core->GetAttachmentModule()->AddAttachment(path, QString());
}

// Compares only with files that have no page, so a comment's file of the same name does not count.
// The match is exact, including case, and loads the name of each row it passes.
bool CAttachmentListModel::ContainsFileName(const QString& name) const
{
    if (name.isEmpty())
        return false;
    for (int row = 0; row < int(m_items.size()); ++row) {
        const QVariantMap map = data(index(row), Qt::UserRole + 1).toMap();
        if (map.value(QStringLiteral("page_no")).toInt() <= 0 &&
            map.value(QStringLiteral("file_name")).toString() == name)
            return true;
    }
    return false;
}
