/*
 * Keeps one row per page of the open document, each with the page's object id, its latest picture
 * and a stale mark. Page commands go out to the page module without touching the rows; the rows
 * follow when the module's signals reach the Slot methods. Pictures are pulled when a view reads a
 * row: UpdatePicture takes the page renderer's image or a cached thumbnail, or requests one that
 * SlotThumbRendered stores later. SetupPdf has to come first, since it makes these connections and
 * fills the rows.
 */
#include "cthumblistmodel.h"

#include "commentmodule.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "undomodule.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <algorithm>

namespace {

bool SameId(const PDFCORE_OBJECT_ID& a, const PDFCORE_OBJECT_ID& b)
{
    return a.num == b.num && a.gen == b.gen;
}

// A row asked for without a view's size keeps no more than a thumbnail's default width of the
// page renderer's picture.
const QSize kDefaultBox(int(CThumbRender::kThumbScaleNumerator + 0.5f), 1 << 20);

} // namespace

CThumbListModel::CThumbListModel(QObject* parent) : QAbstractListModel(parent) {}

CThumbListModel::~CThumbListModel() = default;

// Fits the page's shape into 240 x 240, so a 595 x 842 page gives a 169 x 240 sheet. A very thin
// page, such as 1 x 1000, would round to a width of 0 and a null image; expandedTo keeps it one
// pixel wide. An unknown or zero size gives the full square.
QImage CThumbListModel::WhitePlaceholder(const QSizeF& pageSize)
{
    const QSize size = QSize(int(pageSize.width()), int(pageSize.height()))
                           .scaled(240, 240, Qt::KeepAspectRatio)
                           .expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255, 255));
    return image;
}

// Returns the first page's size in whole units for the views' tile shape, 0 x 0 for a document
// without pages, and an invalid size without a core.
QSize CThumbListModel::SetupPdf(CPdfCore* core)
{
    m_core = core;
    m_rows.clear();
    if (!core)
        return QSize();
    CommentModule* comments = core->GetCommentModule();
    connect(comments, &CommentModule::SignalCommentAdded, this, &CThumbListModel::SlotPageChanged);
    connect(comments, &CommentModule::SignalCommentDeleted, this, &CThumbListModel::SlotPageChanged);
    connect(comments, &CommentModule::SignalCommentChanged, this, &CThumbListModel::SlotPageChanged);
    connect(comments, &CommentModule::SignalUndoCommentChanged, this, &CThumbListModel::SlotPageChanged);
    ElementModule* elements = core->GetElementModule();
    connect(elements, &ElementModule::SignalUndoElementChanged, this, &CThumbListModel::SlotPageChanged);
    connect(elements, &ElementModule::SignalElementAdded, this, &CThumbListModel::SlotPageChanged);
    connect(elements, &ElementModule::SignalElementDeleted, this, &CThumbListModel::SlotPageChanged);
    connect(elements, &ElementModule::SignalElementChanged, this, &CThumbListModel::SlotPageChanged);
    // Queued, so the repaint runs from the model's event loop and not inside the emitting call.
    connect(core->GetDisplayModule(), &DisplayModule::SignalPageContentUpdated, this,
            &CThumbListModel::SlotPageContentChanged, Qt::QueuedConnection);
    PageManageModule* pages = core->GetPageManageModule();
    connect(pages, &PageManageModule::SignalPagesRotateChanged, this,
            &CThumbListModel::SlotPagesRotateChanged);
    connect(pages, &PageManageModule::SignalPagesSizeChanged, this, &CThumbListModel::SlotPagesSizeChanged);
    connect(pages, &PageManageModule::SignalPagesDeleted, this, &CThumbListModel::SlotPagesDeleted);
    connect(pages, &PageManageModule::SignalPageAdded, this, &CThumbListModel::SlotPageAdded);
    connect(pages, &PageManageModule::SignalPagesCloned, this, &CThumbListModel::SlotPagesCloned);
    connect(pages, &PageManageModule::SignalPagesSplitted, this, &CThumbListModel::SlotPagesSplitted);
    connect(pages, &PageManageModule::SignalPagesMoved, this, &CThumbListModel::SlotPagesMoved);
    connect(pages, &PageManageModule::SignalPagesReversed, this, &CThumbListModel::SlotPagesReversed);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpPages, this, &CThumbListModel::SlotUndoPages);
    connect(core, &CPdfCore::SignalPagesReread, this, &CThumbListModel::SlotUndoPages);

    PdfDocument* document = core->GetDocument();
    const int count = document ? document->GetPageCount() : 0;
    CThumbRender* thumbs = core->GetThumbRender();
    const bool drawn = thumbs && thumbs->GetDocument();
    for (int page = 0; page < count; ++page) {
        m_rows.push_back(std::make_unique<ThumbItem>(PageIdAt(page)));
        // Without a renderer's document no thumbnail will ever come: a white sheet stands in.
        if (!drawn)
            StorePicture(m_rows.back().get(), WhitePlaceholder(PageSizeAt(page)));
    }
    if (thumbs)
        connect(thumbs, &CThumbRender::SignalPageRenderFinished, this, &CThumbListModel::SlotThumbRendered);
    if (count < 1)
        return QSize(0, 0);
    const QSizeF first = PageSizeAt(0);
    return QSize(int(first.width()), int(first.height()));
}

// Display page numbers start at 1 and document indexes at 0, hence the + 1 on one path only. The
// display table is used only while its page count agrees with the document's; a difference means
// the two do not describe the same pages, and the document is asked instead. Needs m_core; without
// a document the id stays zero.
PDFCORE_OBJECT_ID CThumbListModel::PageIdAt(int pageIndex) const
{
    // The display module's table answers without the engine's lock, which a render may hold.
    DisplayModule* display = m_core->GetDisplayModule();
    PdfDocument* document = m_core->GetDocument();
    if (document && display->GetPageCount() == document->GetPageCount())
        return display->GetPageId(pageIndex + 1);
    PDFCORE_OBJECT_ID id{};
    if (document)
        document->GetPageId(pageIndex, &id);
    return id;
}

// Object number 0 never names a real PDF object, so it marks a row whose id has not been found
// yet, such as one fresh from insertRows. Called before each thumbnail lookup, because the
// renderer is asked by id.
void CThumbListModel::TakeMissingPageId(ThumbItem* item, int row) const
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (item->pageId.num == 0 && document)
        document->GetPageId(row, &item->pageId);
}

QSizeF CThumbListModel::PageSizeAt(int pageIndex) const
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return QSizeF();
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(pageIndex);
    return QSizeF(size.width, size.height);
}

// The range check that the row-based methods lean on: a row outside the list gives null. The
// pointer outlives moves of the row, since m_rows holds owners and only these change places; it
// dies when the row is removed.
CThumbListModel::ThumbItem* CThumbListModel::Item(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].get() : nullptr;
}

PDFCORE_OBJECT_ID CThumbListModel::GetPageId(int row) const
{
    const ThumbItem* item = Item(row);
    return item ? item->pageId : PDFCORE_OBJECT_ID{};
}

bool CThumbListModel::IsRowStale(int row) const
{
    const ThumbItem* item = Item(row);
    return item && item->stale;
}

int CThumbListModel::FindItemByPageId(const PDFCORE_OBJECT_ID& pageId) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (SameId(m_rows[row]->pageId, pageId))
            return int(row);
    return -1;
}

// ---------------------------------------------------------------------------------------------------
// Model interface

QModelIndex CThumbListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || parent.isValid() || !Item(row))
        return QModelIndex();
    // The item's address travels in the index, and Reorder uses it to find where a persistent
    // index has to point afterwards.
    return createIndex(row, 0, Item(row));
}

int CThumbListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

void CThumbListModel::StorePicture(ThumbItem* item, const QImage& image) const
{
    item->image = image;
    item->hasImage = true;
    item->stale = false;
}

// Only ever shrinks: a 1200 x 1600 image for a 150 x 200 box becomes 150 x 200, while one already
// narrower is returned as it is. A null image passes through null, which tells UpdatePicture that
// the page renderer has nothing for this page.
QImage CThumbListModel::PageRenderImage(int row, const QSize& box) const
{
    QImage image = m_core->GetPageRender()->GetPageImage(row + 1);
    const QSize fitted = image.size().scaled(box.isEmpty() ? kDefaultBox : box, Qt::KeepAspectRatio);
    if (image.width() > fitted.width())
        image = ShrinkPictureByArea(image, fitted);
    return image;
}

QVariant CThumbListModel::data(const QModelIndex& index, int role) const
{
    ThumbItem* item = index.isValid() ? Item(index.row()) : nullptr;
    if (role != kImageRole || !item)
        return QVariant();
    // No view size is known here, so an invalid size is passed and PageRenderImage falls back to
    // kDefaultBox.
    return UpdatePicture(item, index.row(), QSize()) ? QVariant(item->image) : QVariant();
}

QImage CThumbListModel::Picture(const QModelIndex& index, const QSize& box) const
{
    ThumbItem* item = index.isValid() ? Item(index.row()) : nullptr;
    return item && UpdatePicture(item, index.row(), box) ? item->image : QImage();
}

// Returns whether the row has a picture to show, even an old or small one, so a tile does not go
// blank while a better one is drawn. Runs inside painting and therefore changes the item without
// emitting dataChanged; the repaint comes later, when SlotThumbRendered stores the requested
// thumbnail.
bool CThumbListModel::UpdatePicture(ThumbItem* item, int row, const QSize& box) const
{
    // The usual way out: a current picture that is large enough needs neither a lookup nor a
    // request.
    if (item->hasImage && !item->stale && CThumbRender::Covers(item->image.size(), box))
        return true;
    if (!m_core)
        return item->hasImage;
    CThumbRender* thumbs = m_core->GetThumbRender();
    TakeMissingPageId(item, row);
    if (item->stale) {
        // The view's renderer may have drawn the changed page already.
        const QImage page = PageRenderImage(row, box);
        if (!page.isNull()) {
            StorePicture(item, page);
            return true;
        }
    }
    // Thumbnails are dropped when their page changes, so a cached one shows the page as it is; one
    // smaller than the row's own (drawn for a smaller view) does not replace it.
    const QImage cached = thumbs->GetThumb(item->pageId);
    // With a 137 pixel wide picture in the row, a cached one of 274 replaces it and one of 100
    // does not. If the row is stale, the cached one wins at any size, because its content is
    // newer.
    if (!cached.isNull() && (!item->hasImage || item->stale || cached.width() > item->image.width()))
        StorePicture(item, cached);
    // Asked on every read until it comes: a request the renderer dropped is made again. A smaller
    // picture stands in meanwhile.
    if (cached.isNull() || !CThumbRender::Covers(cached.size(), box))
        thumbs->RequestThumb(item->pageId, box);
    return item->hasImage;
}

bool CThumbListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ThumbItem* item = index.isValid() ? Item(index.row()) : nullptr;
    if (role != kImageRole || !item)
        return false;
    StorePicture(item, value.value<QImage>());
    emit dataChanged(index, index, {kImageRole});
    return true;
}

// Adds rows with neither id nor picture; SlotPageAdded and SlotPagesCloned fill them in right
// after. A row equal to rowCount() appends.
bool CThumbListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // The position is worked out anew in each round because an insert invalidates the vector's
    // iterators.
    for (int i = 0; i < count; ++i)
        m_rows.insert(m_rows.begin() + row + i, std::make_unique<ThumbItem>());
    endInsertRows();
    return true;
}

bool CThumbListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= rowCount() || count < 1)
        return false;
    // A count past the end is cut: with 5 rows, removing 10 from row 3 removes 2.
    count = std::min(count, rowCount() - row);
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    return true;
}

// destinationChild is the row where the block ends up, not Qt's "insert before" row. With A B C D
// E, moving 2 rows from row 1 to row 3 gives A D B C E; moving row 3 to row 1 gives the same
// order.
bool CThumbListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                               const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceRow == destinationChild || sourceParent.isValid() || destinationParent.isValid() || count < 1 ||
        sourceRow < 0 || sourceRow + count > rowCount() || destinationChild < 0 ||
        destinationChild > rowCount())
        return false;
    // Moving down puts the rows after the destination row, moving up before it.
    const int qtDestination = sourceRow < destinationChild ? destinationChild + 1 : destinationChild;
    // Has to come before m_rows is touched. Qt refuses a destination within the moved block or
    // right beside it, and then nothing has changed yet.
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(), qtDestination))
        return false;
    Items taken;
    for (int i = 0; i < count; ++i)
        taken.push_back(std::move(m_rows[size_t(sourceRow + i)]));
    m_rows.erase(m_rows.begin() + sourceRow, m_rows.begin() + sourceRow + count);
    // The erase above has already shifted the later rows up by count: in the first example the
    // block goes in at 3 + 1 - 2 = 2.
    const int insert = sourceRow < destinationChild ? destinationChild + 1 - count : destinationChild;
    for (int i = 0; i < count; ++i)
        m_rows.insert(m_rows.begin() + insert + i, std::move(taken[size_t(i)]));
    endMoveRows();
    return true;
}

// Fetches a first picture ahead of painting. A row that has one, even a white or stale one, is
// left to UpdatePicture. A cached thumbnail that is too small is shown meanwhile, and setData
// announces it to the views.
void CThumbListModel::LoadThumb(const QModelIndex& index, const QSize& box)
{
    ThumbItem* item = index.isValid() ? Item(index.row()) : nullptr;
    if (!item || item->hasImage || !m_core)
        return;
    CThumbRender* thumbs = m_core->GetThumbRender();
    TakeMissingPageId(item, index.row());
    const QImage cached = thumbs->GetThumb(item->pageId);
    if (cached.isNull() || !CThumbRender::Covers(cached.size(), box))
        thumbs->RequestThumb(item->pageId, box);
    if (!cached.isNull())
        setData(index, cached, kImageRole);
}

void CThumbListModel::RefreshRow(const QModelIndex& index)
{
    if (index.isValid())
        emit dataChanged(index, index, {kImageRole});
}

// The signal carries only the id, so the picture is taken from the renderer's cache. By now the
// page may have been deleted or its thumbnail dropped, and then there is nothing to store.
void CThumbListModel::SlotThumbRendered(int num, int gen)
{
    if (!m_core)
        return;
    const PDFCORE_OBJECT_ID pageId{num, gen};
    const QImage image = m_core->GetThumbRender()->GetThumb(pageId);
    const int row = FindItemByPageId(pageId);
    if (image.isNull() || row < 0)
        return;
    setData(index(row), image, kImageRole);
}

// ---------------------------------------------------------------------------------------------------
// Following the document

bool CThumbListModel::IsAll(const QVariantMap& pageSet)
{
    return pageSet.value(QStringLiteral("all")).toBool();
}

// Keeps the order of the list and does not check the rows; callers go through Item or removeRows,
// or compare with existing rows, to pass over those outside the model.
QList<int> CThumbListModel::ListedRows(const QVariantMap& pageSet)
{
    QList<int> rows;
    for (const QVariant& entry : pageSet.value(QStringLiteral("page_index_list")).toList())
        rows << entry.toInt();
    return rows;
}

void CThumbListModel::SlotPageChanged(int pageNo)
{
    // Repainted when the page renderer announces the page's new image.
    if (ThumbItem* item = Item(pageNo - 1))
        item->stale = true;
}

void CThumbListModel::SlotPageContentChanged(int pageNo)
{
    // The row was marked stale by SlotPageChanged if its comments or elements changed, so this
    // repaint makes UpdatePicture read the page renderer's new image. A page number outside the
    // model gives an invalid index, which RefreshRow ignores.
    RefreshRow(index(pageNo - 1));
}

// Changes the pictures the rows already have, so the views show the new state at once without
// waiting for a renderer. Rows without a picture are skipped and get theirs on the next read.
void CThumbListModel::TransformPictures(const QVariantMap& pageSet,
                                        const std::function<QImage(const QImage&)>& change)
{
    if (pageSet.isEmpty() || m_rows.empty())
        return;
    const bool all = IsAll(pageSet);
    QList<int> rows;
    if (all)
        for (int row = 0; row < rowCount(); ++row)
            rows << row;
    else
        rows = ListedRows(pageSet);
    for (int row : rows) {
        ThumbItem* item = Item(row);
        if (!item || !item->hasImage)
            continue;
        StorePicture(item, change(item->image));
        if (!all)
            RefreshRow(index(row));
    }
    // One signal for the whole range spares the views a separate update for every page.
    if (all)
        emit dataChanged(index(0), index(rowCount() - 1), {kImageRole});
}

void CThumbListModel::SlotPagesRotateChanged(const QVariantMap& pageSet, bool left)
{
    // Positive angles turn clockwise on screen, so 270 is a quarter turn to the left. Right-angle
    // turns only move whole pixels, and the fast mode loses nothing.
    const QTransform turn = QTransform().rotate(left ? 270 : 90, Qt::ZAxis);
    TransformPictures(pageSet,
                      [&](const QImage& image) { return image.transformed(turn, Qt::FastTransformation); });
}

// Centres the old picture on a white sheet of the new page shape. For a 595 x 842 page the sheet
// is 169 x 240; an old 240 x 169 picture shrinks to 169 x 119 and is drawn at x 0, y 61.
void CThumbListModel::SlotPagesSizeChanged(const QVariantMap& pageSet, const QSizeF& sizePage)
{
    const QSize target = QSize(int(sizePage.width()), int(sizePage.height()))
                             .scaled(240, 240, Qt::KeepAspectRatio)
                             .expandedTo(QSize(1, 1));
    TransformPictures(pageSet, [&](const QImage& image) {
        QPixmap sheet(target);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setViewport(0, 0, target.width(), target.height());
        const QSize scaled = image.size().scaled(target, Qt::KeepAspectRatio);
        painter.drawImage(QRect(target.width() / 2 - scaled.width() / 2,
                                target.height() / 2 - scaled.height() / 2, scaled.width(), scaled.height()),
                          image);
        // The painter has to let go of the sheet before it is read back as an image.
        painter.end();
        return sheet.toImage();
    });
}

void CThumbListModel::SlotPagesDeleted(const QVariantMap& pageSet)
{
    if (pageSet.isEmpty())
        return;
    if (IsAll(pageSet)) {
        if (!m_rows.empty())
            removeRows(0, rowCount());
    } else {
        // Listed rows refer to the state before the deletion, so each is lowered by the number
        // already removed: 2, 4, 5 are removed at 2, 3, 3. This needs an ascending list, as
        // PageSetOfRows makes it. A row that could not be removed is not counted.
        int removed = 0;
        for (int row : ListedRows(pageSet))
            if (removeRows(row - removed, 1))
                ++removed;
    }
    // Emptied, the document was given one blank page.
    if (m_rows.empty() && m_core && m_core->GetDisplayModule()->GetPageCount() == 1)
        SlotPageAdded(1);
}

void CThumbListModel::SlotPageAdded(int pageNo)
{
    // pageNo - 1 may equal rowCount(), which appends the page; anything further would leave a gap.
    if (pageNo < 1 || !m_core || !m_core->GetDocument() || pageNo - 1 > rowCount())
        return;
    const int row = pageNo - 1;
    insertRows(row, 1);
    ThumbItem* item = Item(row);
    item->pageId = PageIdAt(row);
    StorePicture(item, WhitePlaceholder(PageSizeAt(row)));
    item->stale = true;
    emit SignalSelectItems({row}, true);
}

void CThumbListModel::SlotPagesCloned(const QVariantMap& pageSet, int desPageNo)
{
    if (!m_core || !m_core->GetDocument())
        return;
    // Counted before insertRows, since "all" means the pages that existed before the clones came
    // in.
    const int count = IsAll(pageSet) ? rowCount() : ListedRows(pageSet).size();
    const int first = desPageNo - 1;
    if (count < 1 || first < 0 || first > rowCount())
        return;
    insertRows(first, count);
    DisplayModule* display = m_core->GetDisplayModule();
    QVariantList selection;
    for (int i = 0; i < count; ++i) {
        const int row = first + i;
        ThumbItem* item = Item(row);
        selection << row;
        item->pageId = display->GetPageId(row + 1);
        // PastePages builds its page list from m_copied in the same order, so clone i belongs to
        // copied id i. If the source has no current picture, the clone stays empty and asks for
        // its own on the first read.
        if (i < m_copied.size()) {
            // A clone looks like its source at once.
            const int source = FindItemByPageId(m_copied.at(i));
            if (source >= 0 && Item(source)->hasImage && !Item(source)->stale)
                StorePicture(item, Item(source)->image);
            continue;
        }
        StorePicture(item, WhitePlaceholder(display->GetPageSize(row + 1)));
        item->stale = true;
    }
    // insertRows announced the rows while they were still empty, so the views have to be told
    // again now that ids and pictures are in.
    emit dataChanged(index(first), index(first + count - 1), {kImageRole});
    emit SignalSelectItems(selection, false);
}

void CThumbListModel::SlotPagesSplitted(const QVariantMap& pageSet, bool keepPage)
{
    Q_UNUSED(pageSet)
    Q_UNUSED(keepPage)
    ResetRows();
    // The old rows no longer match the pages after a split, so the selection is emptied.
    emit SignalSelectItems({}, false);
}

void CThumbListModel::SlotUndoPages()
{
    ResetRows();
}

// Rebuilds the rows from the document's ids while keeping the pictures of pages that are still
// there. If the rows were A B C and the document now has A C D, order becomes A, C, null: A and C
// keep their items and D gets a white sheet. The ids are gathered before any row changes, because
// the lookup needs the old rows.
void CThumbListModel::ResetRows()
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return;
    const int count = document->GetPageCount();
    std::vector<ThumbItem*> order;
    std::vector<PDFCORE_OBJECT_ID> ids;
    for (int page = 0; page < count; ++page) {
        ids.push_back(PageIdAt(page));
        const int row = FindItemByPageId(ids.back());
        ThumbItem* item = row >= 0 ? Item(row) : nullptr;
        // An item can serve one page only; a second page with the same id gets a new item, or the
        // owner would be moved out twice.
        if (item && std::find(order.begin(), order.end(), item) != order.end())
            item = nullptr;
        order.push_back(item);
    }
    // The step may have changed what every page shows.
    for (const auto& item : m_rows)
        item->stale = true;
    // Equal size, no null and no repeats make order a permutation of the rows. Reordering keeps
    // the views' selection and scroll anchors, which a model reset would drop.
    if (order.size() == m_rows.size() && std::find(order.begin(), order.end(), nullptr) == order.end()) {
        // The same pages, perhaps in another order.
        Reorder(order);
        return;
    }
    beginResetModel();
    Items rebuilt;
    for (int page = 0; page < count; ++page) {
        std::unique_ptr<ThumbItem> item;
        // Items already moved out are null and skipped, so a page whose order entry is null
        // matches nothing and gets a new item below.
        for (auto& old : m_rows)
            if (old && old.get() == order[size_t(page)])
                item = std::move(old);
        if (!item) {
            item = std::make_unique<ThumbItem>(ids[size_t(page)]);
            StorePicture(item.get(), WhitePlaceholder(PageSizeAt(page)));
            item->stale = true;
        }
        rebuilt.push_back(std::move(item));
    }
    m_rows = std::move(rebuilt);
    endResetModel();
}

// Compares addresses only and never reads through the pointer, so the address held by an old index
// can be passed in.
int CThumbListModel::RowOfItem(const void* item) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].get() == item)
            return int(row);
    return -1;
}

// order has to hold each current item exactly once. A missing one would lose its row, and a
// foreign or repeated one would give row -1 and an access outside m_rows.
void CThumbListModel::Reorder(const std::vector<ThumbItem*>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, because selection models and views create persistent indexes in
    // answer to it, and those have to be carried along too.
    const QModelIndexList before = persistentIndexList();
    Items reordered;
    for (ThumbItem* item : order)
        reordered.push_back(std::move(m_rows[size_t(RowOfItem(item))]));
    m_rows = std::move(reordered);
    QModelIndexList after;
    // The items kept their addresses while their owners moved, so each old index leads to its
    // page's new row.
    for (const QModelIndex& old : before) {
        const int row = RowOfItem(old.internalPointer());
        after << (row < 0 ? QModelIndex() : createIndex(row, 0, Item(row)));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<CThumbListModel::ThumbItem*> CThumbListModel::CurrentOrder() const
{
    std::vector<ThumbItem*> order;
    for (const auto& item : m_rows)
        order.push_back(item.get());
    return order;
}

void CThumbListModel::SlotPagesMoved(const QVariantMap& pageSet, int desPageNo)
{
    if (pageSet.isEmpty() || IsAll(pageSet))
        return;
    const QList<int> listed = ListedRows(pageSet);
    std::vector<ThumbItem*> rest;
    std::vector<ThumbItem*> moved;
    // Both lists are filled in document order, so the moved pages keep their relative order
    // however the set lists them.
    for (int row = 0; row < rowCount(); ++row)
        (listed.contains(row) ? moved : rest).push_back(Item(row));
    const QVariantList selection =
        MovedRows(pageSet.value(QStringLiteral("page_index_list")).toList(), desPageNo, rowCount());
    const int insert = selection.isEmpty() ? -1 : selection.first().toInt();
    // The sizes differ when the set repeats a row or names one outside the model; the rows then
    // stay as they are.
    if (moved.empty() || int(moved.size()) != selection.size() || insert < 0 || insert > int(rest.size()))
        return;
    // With A B C D E, rows 1 and 3 moved before page 5 leave A C E in rest and go in at 2, giving
    // A C B D E.
    rest.insert(rest.begin() + insert, moved.begin(), moved.end());
    Reorder(rest);
    emit SignalSelectItems(selection, false);
}

void CThumbListModel::SlotPagesReversed(const QVariantMap& pageSet)
{
    if (pageSet.isEmpty() || m_rows.empty())
        return;
    std::vector<ThumbItem*> order = CurrentOrder();
    if (IsAll(pageSet)) {
        std::reverse(order.begin(), order.end());
    } else {
        QList<int> rows;
        for (int row : ListedRows(pageSet))
            if (Item(row))
                rows << row;
        // The listed pages swap among their own places and the others stay: rows 1, 2 and 4 of A B
        // C D E give A E C D B. Filtering the rows first keeps both ends of the swap inside order.
        for (int i = 0, j = rows.size() - 1; i < j; ++i, --j)
            std::swap(order[size_t(rows.at(i))], order[size_t(rows.at(j))]);
    }
    Reorder(order);
}

// ---------------------------------------------------------------------------------------------------
// Page operations

CPdfCore* CThumbListModel::Core() const
{
    return m_core;
}

int CThumbListModel::EditLevel() const
{
    return m_core ? m_core->GetEditRights() : 0;
}

void CThumbListModel::InsertBlankPage(const QModelIndex& index)
{
    if (!m_core || !m_core->GetDocument() || !index.isValid() || !Item(index.row()))
        return;
    // The blank page takes the size of the page at the given row.
    m_core->GetPageManageModule()->AddPage(index.row() + 1, PageSizeAt(index.row()));
}

void CThumbListModel::RotatePages(const QVariantMap& pageSet, bool left)
{
    if (m_core && !pageSet.isEmpty())
        m_core->GetPageManageModule()->RotatePages(pageSet, left);
}

void CThumbListModel::DeletePages(const QVariantMap& pageSet)
{
    if (m_core && !pageSet.isEmpty())
        m_core->GetPageManageModule()->DeletePages(pageSet);
}

// Does nothing at edit level 0 or 1, and gives no sign of it; SplitPages, ReversePages, CopyPages
// and PastePages share this limit. Callers that want to tell the user have to check EditLevel
// first.
void CThumbListModel::ResizePages(const QVariantMap& pageSet, const QSizeF& size)
{
    if (m_core && !pageSet.isEmpty() && EditLevel() > 1)
        m_core->GetPageManageModule()->ResizePages(pageSet, size);
}

void CThumbListModel::SplitPages(const QVariantMap& pageSet, bool keepPage,
                                 const QList<QPointF>& horizontalLines, const QList<QPointF>& verticalLines)
{
    if (m_core && !pageSet.isEmpty() && EditLevel() > 1)
        m_core->GetPageManageModule()->SplitPages(pageSet, keepPage, horizontalLines, verticalLines);
}

void CThumbListModel::ReversePages(const QVariantMap& pageSet)
{
    if (m_core && !pageSet.isEmpty() && EditLevel() > 1)
        m_core->GetPageManageModule()->ReversePages(pageSet);
}

// An empty map stands for no pages, and the commands drop it. A full selection becomes "all"
// without a list, so code that reads a set has to ask IsAll before ListedRows. Expects one index
// per row.
QVariantMap CThumbListModel::PageSetOfRows(const QModelIndexList& selected, int rowCount)
{
    if (selected.isEmpty())
        return QVariantMap();
    if (selected.size() >= rowCount)
        return QVariantMap{{QStringLiteral("all"), true}};
    QList<int> rows;
    for (const QModelIndex& index : selected)
        rows << index.row();
    // A selection need not come in row order: rows 5 and 2 give the list 2, 5.
    std::sort(rows.begin(), rows.end());
    QVariantList list;
    for (int row : rows)
        list << row;
    return QVariantMap{{QStringLiteral("all"), false},
                       {QStringLiteral("odd"), false},
                       {QStringLiteral("even"), false},
                       {QStringLiteral("page_index_list"), list}};
}

// Takes the last index in the order given, which need not be the lowest page. With nothing to aim
// at it returns an invalid index, which InsertBlankPage and PastePages ignore.
QModelIndex CThumbListModel::TargetOfSelection(const QModelIndexList& selected,
                                               const QAbstractItemModel* model)
{
    if (!model || model->rowCount() < 1)
        return QModelIndex();
    return selected.isEmpty() ? model->index(model->rowCount() - 1, 0) : selected.last();
}

// Gives the 1-based number of the page that the moved pages go in front of, with 0 for the end.
// With 5 pages, dropping before row 2 gives 3, after row 2 gives 4, and after row 4 gives 0.
int CThumbListModel::MoveDestination(int row, bool before, int rowCount)
{
    if (before)
        return row + 1;
    return row + 1 < rowCount ? row + 2 : 0;
}

// Works out where the moved rows land, in the numbering after the move. Each moved row above the
// target leaves a gap that pulls the target up by one. With 5 rows, moving 1 and 4 to des 4 has
// target 3 and lands at 2 and 3; moving 0 and 1 to des 0 has target 5 and lands at 3 and 4.
QVariantList CThumbListModel::MovedRows(const QVariantList& rows, int des, int rowCount)
{
    const int target = (des == 0 ? rowCount + 1 : des) - 1;
    int insert = target;
    for (const QVariant& row : rows)
        if (row.toInt() < target)
            --insert;
    QVariantList moved;
    for (int i = 0; i < rows.size(); ++i)
        moved << insert + i;
    return moved;
}

void CThumbListModel::MovePages(const QVariantMap& pageSet, int row, bool before)
{
    if (m_core && !pageSet.isEmpty())
        m_core->GetPageManageModule()->MovePages(pageSet, MoveDestination(row, before, rowCount()));
}

// Remembers ids instead of rows, so the buffer still finds its pages after they move. No page
// content is held, which is why a page deleted before the paste cannot be pasted. A refused call
// keeps the earlier buffer.
void CThumbListModel::CopyPages(const QVariantMap& pageSet)
{
    if (pageSet.isEmpty() || EditLevel() <= 1)
        return;
    m_copied.clear();
    if (IsAll(pageSet)) {
        for (const auto& item : m_rows)
            m_copied << item->pageId;
        return;
    }
    for (int row : ListedRows(pageSet))
        if (const ThumbItem* item = Item(row))
            m_copied << item->pageId;
}

void CThumbListModel::PastePages(const QModelIndex& index)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document || !index.isValid() || !Item(index.row()) || EditLevel() <= 1)
        return;
    // Pages deleted since the copy drop out of the buffer.
    QVariantList rows;
    // Trimming m_copied itself, and not a temporary list, keeps it in step with rows;
    // SlotPagesCloned pairs the two by position.
    for (auto it = m_copied.begin(); it != m_copied.end();) {
        const int page = FindItemByPageId(*it);
        if (page < 0) {
            it = m_copied.erase(it);
            continue;
        }
        rows << page;
        ++it;
    }
    if (m_copied.isEmpty())
        return;
    QVariantMap pageSet{{QStringLiteral("all"), false}};
    // All remaining ids were just found in the model, so as many ids as rows means the whole
    // document.
    if (m_copied.size() == rowCount())
        pageSet[QStringLiteral("all")] = true;
    else
        pageSet[QStringLiteral("page_index_list")] = rows;
    m_core->GetPageManageModule()->ClonePages(pageSet, index.row() + 1);
}
