/*
 * Keeps the annotations of a document as one flat list in which each page's section row is
 * followed directly by its comment rows. LoadComments builds the list in full, at setup and after
 * page changes, while the comment slots edit single rows. The lookups rest on one shared rule: a
 * section's "comment_count" equals the number of rows that follow it, so whatever adds or removes
 * a row must update the count as well. Page numbers in rows and slots start at 1, those passed to
 * the document at 0. The model owns its items through plain pointers.
 */
#include "ccommentlistmodel.h"

#include "commentmodule.h"
#include "cpdfcore.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "undomodule.h"

#include <algorithm>

namespace {

// The page's comments as the engine lists them, sorted by the first number of their ids.
std::vector<PDFCORE_COMMENT_INFO> SortedComments(PdfDocument* document, int pageIndex)
{
    // pageIndex starts at 0. The generation number takes no part in the order; comments with equal
    // numbers stay as the engine listed them.
    std::vector<PDFCORE_COMMENT_INFO> list;
    if (document->GetCommentCount(pageIndex) > 0)
        list = document->GetCommentInfoList(pageIndex);
    std::stable_sort(
        list.begin(), list.end(),
        [](const PDFCORE_COMMENT_INFO& a, const PDFCORE_COMMENT_INFO& b) { return a.id.num < b.id.num; });
    return list;
}

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

// Replaces the whole map and clears loaded, so author and contents are absent until data() reads
// them. "section" holds the page number, the same value as in the page's section row.
void FillCommentRow(CommentListItem* item, int nPageNo, const PDFCORE_COMMENT_INFO& info)
{
    item->id = info.id;
    item->section = false;
    item->loaded = false;
    item->data = QVariantMap{{QStringLiteral("section"), nPageNo},
                             {QStringLiteral("page_no"), nPageNo},
                             {QStringLiteral("date"), CCommentListModel::FormatCommentDate(info.date)},
                             {QStringLiteral("type"), int(info.type)}};
}

// loaded is set at once because a section has nothing to fetch; data() would otherwise be free to
// ask the engine about id 0/0. "checked" true means expanded.
void FillSectionRow(CommentListItem* item, int nPageNo, int count)
{
    item->id = PDFCORE_OBJECT_ID{0, 0};
    item->section = true;
    item->loaded = true;
    item->visible = true;
    item->data = QVariantMap{{QStringLiteral("section"), nPageNo},
                             {QStringLiteral("page_no"), nPageNo},
                             {QStringLiteral("comment_count"), count},
                             {QStringLiteral("checked"), true}};
}

} // namespace

CCommentListModel::CCommentListModel(QObject* parent) : QAbstractListModel(parent) {}

CCommentListModel::~CCommentListModel()
{
    for (CommentListItem* item : m_items)
        delete item;
}

// Expects an empty model and one call per core: the assignment below does not free earlier rows,
// and connecting again would run each slot twice per signal. The core is not owned. A null core
// leaves existing rows in place but cuts them off from the document.
void CCommentListModel::SetupPdf(CPdfCore* core)
{
    m_core = core;
    if (!core)
        return;
    CommentModule* comments = core->GetCommentModule();
    connect(comments, &CommentModule::SignalCommentAdded, this, &CCommentListModel::SlotCommentAdded);
    connect(comments, &CommentModule::SignalCommentDeleted, this, &CCommentListModel::SlotCommentDeleted);
    connect(comments, &CommentModule::SignalCommentChanged, this, &CCommentListModel::SlotCommentChanged);
    connect(comments, &CommentModule::SignalManageComment, this, &CCommentListModel::SlotManageComment);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpComment, this,
            &CCommentListModel::SlotUndoOpComment);
    PageManageModule* pages = core->GetPageManageModule();
    connect(pages, &PageManageModule::SignalPagesDeleted, this, &CCommentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPageAdded, this, &CCommentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesCloned, this, &CCommentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesSplitted, this, &CCommentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesMoved, this, &CCommentListModel::SlotPageIndexChanged);
    connect(pages, &PageManageModule::SignalPagesReversed, this, &CCommentListModel::SlotPageIndexChanged);
    // An undone or redone page operation brings pages back or takes them away with their comments.
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpPages, this,
            &CCommentListModel::SlotPageIndexChanged);
    connect(core, &CPdfCore::SignalPagesReread, this, &CCommentListModel::SlotPageIndexChanged);
    beginResetModel();
    m_items = LoadComments();
    endResetModel();
}

// 5 March 2024 gives "03/05/2024", and a comment of today at 9:05:07 gives "09:05:07". Parts that
// form no valid date never equal today and are printed in the month/day/year form.
QString CCommentListModel::FormatCommentDate(const PDFCORE_DATETIME& date)
{
    if (date.year == 0)
        return QString();
    static const QDate today = QDate::currentDate();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (QDate(date.year, date.month, date.day) == today)
        return QStringLiteral("%1:%2:%3").arg(two(date.hour), two(date.minute), two(date.second));
    return QStringLiteral("%1/%2/%3").arg(two(date.month), two(date.day), QString::number(date.year));
}

// The caller takes ownership of the returned items; m_items is not touched. With two comments on
// page 1, none on page 2 and one on page 3 the result has five rows: section 1, two comments,
// section 3, one comment.
std::vector<CommentListItem*> CCommentListModel::LoadComments() const
{
    std::vector<CommentListItem*> items;
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return items;
    const int pageCount = document->GetPageCount();
    for (int i = 0; i < pageCount; ++i) {
        std::vector<CommentListItem*> rows;
        for (const PDFCORE_COMMENT_INFO& info : SortedComments(document, i)) {
            if (!CommentModule::IsSupportedCommentType(info.type))
                continue;
            auto* item = new CommentListItem;
            FillCommentRow(item, i + 1, info);
            rows.push_back(item);
        }
        if (rows.empty())
            continue;
        // The section is made after its comments because its count covers just the supported ones,
        // and a page left with none gets no section.
        auto* section = new CommentListItem;
        FillSectionRow(section, i + 1, int(rows.size()));
        items.push_back(section);
        items.insert(items.end(), rows.begin(), rows.end());
    }
    return items;
}

// An index of another model, such as a filter placed on top of this one, gives null, so callers
// must map to this model first.
CommentListItem* CCommentListModel::Item(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= int(m_items.size()))
        return nullptr;
    return m_items[size_t(index.row())];
}

QModelIndex CCommentListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= int(m_items.size()))
        return QModelIndex();
    return createIndex(row, column, m_items[size_t(row)]);
}

int CCommentListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant CCommentListModel::data(const QModelIndex& index, int role) const
{
    CommentListItem* item = Item(index);
    if (!item)
        return QVariant();
    switch (role) {
    case kItemVisible:
        return item->visible;
    case kItemIsSection:
        return item->section;
    case kItemChecked:
        return item->data.value(QStringLiteral("checked"));
    case kItemUserData: {
        PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
        // The fetch happens inside a const method, which works because the items are reached
        // through pointers. Without a document loaded stays false, so a later call tries again.
        if (!item->section && !item->loaded && document) {
            const int page = item->data.value(QStringLiteral("page_no")).toInt() - 1;
            item->data.insert(QStringLiteral("user_name"),
                              QString::fromStdString(document->GetCommentUserName(page, item->id)));
            item->data.insert(QStringLiteral("content"),
                              QString::fromStdString(document->GetCommentContents(page, item->id)));
            item->loaded = true;
        }
        return item->data;
    }
    default:
        return QVariant();
    }
}

// Accepts kItemUserData for all rows and kItemChecked for sections. The first swaps the complete
// map, so callers that change one value copy the map, edit it and pass it back; otherwise
// "checked" or the count would be lost.
bool CCommentListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CommentListItem* item = Item(index);
    if (!item)
        return false;
    if (role == kItemUserData) {
        item->data = value.toMap();
        emit dataChanged(index, index);
        return true;
    }
    if (role != kItemChecked || !item->section)
        return false;
    item->data.insert(QStringLiteral("checked"), value);
    const bool visible = value.toBool();
    int last = index.row();
    // The walk ends at the next section. A section in row 3 with two comments changes rows 4 and
    // 5, and one signal then covers 3 to 5.
    for (int row = index.row() + 1; row < int(m_items.size()) && !m_items[size_t(row)]->section; ++row) {
        m_items[size_t(row)]->visible = visible;
        last = row;
    }
    emit dataChanged(index, this->index(last));
    return true;
}

// Adds blank items that the caller fills afterwards. Views hear of the rows while they are still
// blank, which is why AddCommentItem sends dataChanged at the end.
bool CCommentListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > int(m_items.size()) || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_items.insert(m_items.begin() + row, new CommentListItem);
    endInsertRows();
    return true;
}

bool CCommentListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= int(m_items.size()) || count < 1 ||
        row + count > int(m_items.size()))
        return false;
    // Announced before the items are freed, so listeners can still read the rows that are about to
    // go.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = row; i < row + count; ++i)
        delete m_items[size_t(i)];
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    endRemoveRows();
    return true;
}

// Starts at row 0 and jumps from section to section. With page 1 holding two comments and page 5
// next, a search for page 3 visits rows 0 and 3, sets insertBefore to row 3 and returns an invalid
// index.
QModelIndex CCommentListModel::FindSectionIndex(const QVariant& section, QModelIndex* insertBefore) const
{
    int row = 0;
    const int sought = section.toInt();
    while (row < int(m_items.size())) {
        const CommentListItem* item = m_items[size_t(row)];
        const QVariant s = item->data.value(QStringLiteral("section"));
        const int n = item->data.value(QStringLiteral("comment_count")).toInt();
        if (insertBefore && !insertBefore->isValid() && s.toInt() > sought)
            *insertBefore = index(row);
        if (item->section && s.toInt() == sought)
            return index(row);
        // Skips the section and its comments. A comment row has no count, reads as 0 and is passed
        // singly.
        row += n + 1;
    }
    return QModelIndex();
}

// Searches within the page's group, starting one row below the section, so the section's own id
// 0/0 is not compared. Both parts of the id must match.
QModelIndex CCommentListModel::FindCommentIndex(int nPageNo, PDFCORE_OBJECT_ID id) const
{
    const QModelIndex section = FindSectionIndex(nPageNo, nullptr);
    if (!section.isValid())
        return QModelIndex();
    const int count = m_items[size_t(section.row())]->data.value(QStringLiteral("comment_count")).toInt();
    for (int k = 1; k <= count && section.row() + k < int(m_items.size()); ++k) {
        if (SameId(m_items[size_t(section.row() + k)]->id, id))
            return index(section.row() + k);
    }
    return QModelIndex();
}

// Does nothing when the engine has no data for the id. Otherwise the row joins the page's group,
// or a new section is created together with it.
void CCommentListModel::AddCommentItem(int nPageNo, PDFCORE_OBJECT_ID id, int nPosition)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    PDFCORE_COMMENT_INFO info{};
    if (nPageNo < 0 || !document || !document->GetCommentInfo(nPageNo - 1, id, &info))
        return;
    info.id = id;
    QModelIndex insertBefore;
    const QModelIndex section = FindSectionIndex(nPageNo, &insertBefore);
    int row = 0;
    if (section.isValid()) {
        QVariantMap map = m_items[size_t(section.row())]->data;
        const int n = map.value(QStringLiteral("comment_count")).toInt();
        // With the section in row 4 and three comments, position 2 gives row 6 and moves the
        // former second comment to row 7; -1 or 4 gives row 8, the end of the group.
        row = section.row() + n + 1;
        if (nPosition >= 1 && nPosition <= n)
            row = section.row() + nPosition;
        // The new row lies below the section, so the section index stays usable for the count
        // update that follows.
        insertRow(row);
        map.insert(QStringLiteral("comment_count"), n + 1);
        setData(section, map, kItemUserData);
    } else {
        // Keeps the sections in page order: the new pair goes before the first higher page, or to
        // the end if there is none.
        row = insertBefore.isValid() ? insertBefore.row() : int(m_items.size());
        insertRows(row, 2);
        FillSectionRow(m_items[size_t(row)], nPageNo, 1);
        ++row;
    }
    // A view may have read the blank row already and so marked it loaded; filling it clears that
    // mark and the real texts are fetched.
    FillCommentRow(m_items[size_t(row)], nPageNo, info);
    const QModelIndex added = index(row);
    emit dataChanged(added, added);
}

void CCommentListModel::SlotCommentAdded(int nPageNo, PDFCORE_OBJECT_ID object_id)
{
    AddCommentItem(nPageNo, object_id, -1);
    emit SignalRowCountChanged();
}

// The removal is framed by SignalBlockViewSignals(true) and (false). SignalRowCountChanged is sent
// even when no row matched.
void CCommentListModel::SlotCommentDeleted(int nPageNo, PDFCORE_OBJECT_ID object_id)
{
    const QModelIndex row = FindCommentIndex(nPageNo, object_id);
    if (row.isValid()) {
        emit SignalBlockViewSignals(true);
        const QVariant sectionNo = m_items[size_t(row.row())]->data.value(QStringLiteral("section"));
        const QModelIndex section = FindSectionIndex(sectionNo, nullptr);
        if (section.isValid() && m_items[size_t(section.row())]->section) {
            QVariantMap map = m_items[size_t(section.row())]->data;
            const int count = map.value(QStringLiteral("comment_count")).toInt() - 1;
            if (count <= 0) {
                // The last comment takes its section with it: both rows go in one step, so no
                // section with a count of 0 remains.
                removeRows(section.row(), 2);
            } else {
                // Until the count is written back it is one too high, and a lookup would jump past
                // the start of the next section; nothing that searches may come between these
                // lines.
                removeRow(row.row());
                map.insert(QStringLiteral("comment_count"), count);
                setData(section, map, kItemUserData);
            }
        }
        emit SignalBlockViewSignals(false);
    }
    emit SignalRowCountChanged();
}

void CCommentListModel::SlotCommentChanged(int nPageNo, PDFCORE_OBJECT_ID object_id)
{
    const QModelIndex row = FindCommentIndex(nPageNo, object_id);
    if (!row.isValid())
        return;
    // The next read of kItemUserData fetches author and contents again and overwrites the old
    // values.
    m_items[size_t(row.row())]->loaded = false;
    emit dataChanged(row, row);
}

void CCommentListModel::SlotManageComment(int nPageNo, PDFCORE_OBJECT_ID object_id)
{
    const QModelIndex row = FindCommentIndex(nPageNo, object_id);
    if (!row.isValid())
        return;
    const QModelIndex section = FindSectionIndex(nPageNo, nullptr);
    if (!section.isValid() || !m_items[size_t(section.row())]->section)
        return;
    // The section is expanded first so that the row is no longer marked hidden when listeners are
    // told to select it. Expanding moves no rows, so the index found above still holds.
    if (!m_items[size_t(section.row())]->data.value(QStringLiteral("checked")).toBool())
        setData(section, true, kItemChecked);
    emit SignalSelectItem(row);
}

// Finds the place by counting the comments that sort before this one: with ids 5, 8 and 12 on the
// page and 8 restored, before is 1 and the position passed on is 2.
void CCommentListModel::RestoreComment(int nPageNo, PDFCORE_OBJECT_ID id)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return;
    const std::vector<PDFCORE_COMMENT_INFO> list = SortedComments(document, nPageNo - 1);
    int before = 0;
    while (before < int(list.size()) && !SameId(list[size_t(before)].id, id))
        ++before;
    AddCommentItem(nPageNo, id, before + 1);
    emit SignalRowCountChanged();
}

// Undoing an addition and redoing a deletion both remove the row; the two opposite cases bring it
// back.
void CCommentListModel::SlotUndoOpComment(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id,
                                          PDFCORE_OBJECT_ID object_id)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    // The page comes as an object id and is turned into a number starting at 1. Without a document
    // it is 0, which matches no section.
    const int page = document ? document->GetPageIndex(page_id) + 1 : 0;
    switch (type) {
    case PDFCORE_UNDO_OP_ADDED:
        if (undo)
            SlotCommentDeleted(page, object_id);
        else
            RestoreComment(page, object_id);
        break;
    case PDFCORE_UNDO_OP_DELETED:
        if (undo)
            RestoreComment(page, object_id);
        else
            SlotCommentDeleted(page, object_id);
        break;
    case PDFCORE_UNDO_OP_CHANGED:
        SlotCommentChanged(page, object_id);
        break;
    default:
        break;
    }
}

// Rows store their page number, so removing page 2 would leave the rows of page 3 with a wrong
// one; all rows are therefore built anew. Collapsed sections come back expanded.
void CCommentListModel::SlotPageIndexChanged()
{
    if (!m_items.empty())
        removeRows(0, int(m_items.size()));
    std::vector<CommentListItem*> rows = LoadComments();
    // An empty result must skip the insertion, since its last row would be -1.
    if (!rows.empty()) {
        beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
        m_items = std::move(rows);
        endInsertRows();
    }
    emit SignalRowCountChanged();
}

// The page and id come from the row, and the module does the moving and selecting.
void CCommentListModel::GotoComment(const QModelIndex& index, bool bOpen)
{
    CommentListItem* item = Item(index);
    if (!item || !m_core)
        return;
    const int page = item->data.value(QStringLiteral("page_no")).toInt();
    CommentModule* comments = m_core->GetCommentModule();
    emit comments->SignalResetCommentToolbar(true);
    comments->GotoComment(page, item->id, bOpen);
    comments->SelectComment(page, item->id, true);
}

// The row is not removed here; it goes when the module reports the deletion to SlotCommentDeleted.
// That may happen during the call, so item must not be used after it.
void CCommentListModel::DeleteComment(const QModelIndex& index)
{
    CommentListItem* item = Item(index);
    if (!item || !m_core)
        return;
    const int page = item->data.value(QStringLiteral("page_no")).toInt();
    CommentModule* comments = m_core->GetCommentModule();
    comments->DeleteComment(page, item->id);
    // Page 0 with id 0/0 names no comment, so the selection no longer refers to the deleted one.
    comments->SelectComment(0, PDFCORE_OBJECT_ID{0, 0}, true);
}
