/*
 * Holds the images as a flat list of owned ImageItem pointers and serves them to the view by role.
 * Thumbnails are read on demand: the first data() call for kImageRole queues a read in a small
 * thread pool and returns at once, and ThumbnailRead() later stores the picture and emits
 * dataChanged so that the card is painted again. The pool's threads work on a path alone, while
 * the items and the count of reads are touched on the model's own thread. A conversion run reports
 * back through setData(), and moves and sorts rearrange the same pointers without copying items.
 */
#include "cimagelistmodel.h"

#include "imageitem.h"

#include <cfileutils.h>

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImage>
#include <QImageReader>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

CImageListModel::CImageListModel(QObject* parent)
    : QAbstractListModel(parent), m_readers(new QThreadPool(this))
{
    m_readers->setMaxThreadCount(2);
}

CImageListModel::~CImageListModel()
{
    // The readers still at work deliver to watchers that die with the model; wait for them so no
    // reader outlives the pool.
    m_readers->clear();
    m_readers->waitForDone();
    qDeleteAll(m_items);
}

QImage CImageListModel::ReadThumbnail(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size comes from the file's header where the format allows it, so a large picture can be
    // decoded small: 4000 x 3000 is read as 284 x 213. The limit is a square, so a picture turned
    // upright afterwards still fits.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kThumbnailSide || size.height() > kThumbnailSide))
        reader.setScaledSize(size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio));
    // A failed read gives a null image of width 0, which passes the size check below untouched and
    // is returned as null.
    QImage image = reader.read();
    // A reader that cannot decode scaled gives the full picture: make it small before it is kept.
    if (image.width() > 2 * kThumbnailSide || image.height() > 2 * kThumbnailSide)
        image = image.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void CImageListModel::ReadThumbnailLater(ImageItem* item) const
{
    // Set before the read is queued, so that the next paint of the card does not queue a second
    // one.
    item->reading = true;
    ++m_reading;
    auto* self = const_cast<CImageListModel*>(this);
    auto* watcher = new QFutureWatcher<QImage>(self);
    const QString path = item->sourcePath;
    // The slot runs on the model's thread. It may find the item already deleted, so it hands the
    // pointer on without using it, together with the path the read was started for. The count
    // drops in either case, which keeps ThumbnailsIdle() right for removed items too.
    connect(watcher, &QFutureWatcher<QImage>::finished, self, [self, watcher, item, path] {
        --self->m_reading;
        self->ThumbnailRead(item, path, watcher->result());
        watcher->deleteLater();
    });
    // The future is set after the connection is made, so that a read that ends quickly is not
    // missed.
    watcher->setFuture(QtConcurrent::run(m_readers, &CImageListModel::ReadThumbnail, item->sourcePath));
}

void CImageListModel::ThumbnailRead(ImageItem* item, const QString& path, const QImage& image)
{
    // The item may have left the list while its picture was read (and another taken its place).
    const int row = m_items.indexOf(item);
    // indexOf() compares just the pointer values; the item is used only once it is known to be in
    // the list. The path check catches a new item that was given the address of a deleted one.
    if (row < 0 || item->sourcePath != path)
        return;
    item->reading = false;
    item->SetImage(image);
    emit dataChanged(index(row), index(row), {kImageRole});
}

QModelIndex CImageListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= m_items.size())
        return QModelIndex();
    return createIndex(row, column, m_items[row]);
}

int CImageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

ImageItem* CImageListModel::ItemFromIndex(const QModelIndex& index) const
{
    // The lookup goes by row alone, so an index kept across a move or sort yields the item that
    // stands in that row now.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return nullptr;
    return m_items[index.row()];
}

QVariant CImageListModel::data(const QModelIndex& index, int role) const
{
    ImageItem* item = ItemFromIndex(index);
    if (!item)
        return QVariant();
    // This call still returns the present image, which stays empty until the read is done.
    if (role == kImageRole && !item->loaded && !item->reading)
        ReadThumbnailLater(item);
    switch (role) {
    case Qt::ToolTipRole: {
        const QString name = item->state == kImageState_Completed ? item->outputName : item->sourceName;
        return item->note.isEmpty() ? name : name + QLatin1Char('\n') + item->note;
    }
    case kNoteRole:
        return item->note;
    case kImageRole:
        return item->image;
    case kNameRole:
        return item->sourceName;
    case kStateRole:
        return item->state;
    case kPathRole:
        return item->sourcePath;
    case kOutputNameRole:
        return item->outputName;
    case kOutputPathRole:
        return item->outputPath;
    default:
        return QVariant();
    }
}

bool CImageListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ImageItem* item = ItemFromIndex(index);
    if (!item)
        return false;
    switch (role) {
    case kImageRole:
        item->SetImage(value);
        emit dataChanged(index, index);
        return true;
    case kStateRole:
        item->state = value.toInt();
        emit dataChanged(index, index);
        return true;
    // The output path and the note change without a dataChanged. Set them before the state, whose
    // signal then repaints the card with all values in place.
    case kOutputPathRole:
        item->SetOutputFile(value.toString());
        return true;
    case kNoteRole:
        item->note = value.toString();
        return true;
    default:
        return false;
    }
}

bool CImageListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // A row equal to the size is allowed and appends.
    if (parent.isValid() || row < 0 || row > m_items.size() || count < 1)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_items.insert(row, new ImageItem);
    endInsertRows();
    return true;
}

bool CImageListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= m_items.size() || count < 1 || row + count > m_items.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // The items are deleted here, even when a thumbnail read for one is under way; ThumbnailRead()
    // copes with that.
    for (int i = 0; i < count; ++i)
        delete m_items.takeAt(row);
    endRemoveRows();
    return true;
}

bool CImageListModel::moveRows(const QModelIndex&, int sourceRow, int count, const QModelIndex&,
                               int destinationChild)
{
    if (sourceRow == destinationChild || sourceRow < 0 || count < 1 || sourceRow + count > m_items.size() ||
        destinationChild < 0 || destinationChild > m_items.size())
        return false;
    // The move is told to views as a removal and an insertion, so they drop the selection of the
    // moved rows; MoveItem() therefore emits SignalSelectItem afterwards.
    beginRemoveRows(QModelIndex(), sourceRow, sourceRow + count - 1);
    QList<ImageItem*> moved;
    for (int i = 0; i < count; ++i)
        moved << m_items.takeAt(sourceRow);
    endRemoveRows();
    // destinationChild is the row where the block ends up, not the gap it is put into: going up,
    // its first row lands there, going down, its last. Moving rows 0 and 1 to 3 gives target 2, so
    // they fill rows 2 and 3.
    int target = destinationChild;
    if (sourceRow < destinationChild)
        target -= count - 1;
    // A destination equal to the old size is let through above and comes down to the end here:
    // with 5 rows, moving row 0 to 5 inserts at 4.
    target = qBound(0, target, m_items.size());
    beginInsertRows(QModelIndex(), target, target + count - 1);
    for (int i = 0; i < count; ++i)
        m_items.insert(target + i, moved[i]);
    endInsertRows();
    return true;
}

void CImageListModel::AddItem(const QString& path)
{
    const int row = m_items.size();
    // The row is announced before its item has a path; the path follows on the next line.
    insertRows(row, 1);
    m_items[row]->SetSourceFile(path);
    emit SignalItemCountChanged();
}

bool CImageListModel::Contains(const QString& path) const
{
    for (const ImageItem* item : m_items) {
        if (OxBase::CFileUtils::IsTheSameFile(path, item->sourcePath))
            return true;
    }
    return false;
}

void CImageListModel::RemoveItem(const QModelIndex& index)
{
    if (!ItemFromIndex(index))
        return;
    removeRows(index.row(), 1);
    emit SignalItemCountChanged();
}

void CImageListModel::Clear()
{
    // removeRows() refuses a count of 0, hence the check; the signal goes out for an empty list
    // too.
    if (!m_items.isEmpty())
        removeRows(0, m_items.size());
    emit SignalItemCountChanged();
}

void CImageListModel::ResetStates()
{
    // An empty list has no first and last index to report. The output paths of the last run are
    // left in place.
    if (m_items.isEmpty())
        return;
    for (ImageItem* item : m_items) {
        item->state = kImageState_Waiting;
        item->note.clear();
    }
    emit dataChanged(index(0), index(m_items.size() - 1));
}

void CImageListModel::MoveUp(const QModelIndex& idx)
{
    if (idx.isValid() && m_items.size() >= 2 && idx.row() > 0)
        MoveItem(idx.row(), idx.row() - 1, true);
}

void CImageListModel::MoveDown(const QModelIndex& idx)
{
    if (idx.isValid() && m_items.size() >= 2 && idx.row() < m_items.size() - 1)
        MoveItem(idx.row(), idx.row() + 1, false);
}

void CImageListModel::MoveItem(int from, int to, bool before)
{
    // First the gap is found, counted with the moved row still in place, then the final row.
    // Dropping row 1 after row 3 gives gap 4, and taking row 1 out shifts that to row 3. The gaps
    // on either side of the row itself mean no move.
    int target = before ? to : to + 1;
    if (target == from || target == from + 1)
        return;
    if (from < target)
        --target;
    if (target < 0 || target >= m_items.size() || from < 0 || from >= m_items.size())
        return;
    moveRow(QModelIndex(), from, QModelIndex(), target);
    emit SignalSelectItem(index(target));
}

template <typename Less> void CImageListModel::Sort(bool descending, Less less)
{
    if (m_items.size() < 2)
        return;
    // Descending swaps the arguments instead of negating the result, since a negated less would
    // call equal items smaller than each other, which std::sort forbids. Items that compare equal
    // may end up in any order.
    std::sort(m_items.begin(), m_items.end(),
              [&](const ImageItem* a, const ImageItem* b) { return descending ? less(b, a) : less(a, b); });
    emit dataChanged(index(0), index(m_items.size() - 1));
}

void CImageListModel::SortByAddedTime(bool descending)
{
    Sort(descending, [](const ImageItem* a, const ImageItem* b) { return a->addedTime < b->addedTime; });
}

void CImageListModel::SortByModifiedTime(bool descending)
{
    Sort(descending,
         [](const ImageItem* a, const ImageItem* b) { return a->modifiedTime < b->modifiedTime; });
}

void CImageListModel::SortByName(bool descending)
{
    Sort(descending, [](const ImageItem* a, const ImageItem* b) { return a->sourceName < b->sourceName; });
}

void CImageListModel::SortBySize(bool descending)
{
    Sort(descending, [](const ImageItem* a, const ImageItem* b) { return a->size < b->size; });
}

void CImageListModel::DeleteOutputFile(const QModelIndex& idx)
{
    const QString path = data(idx, kOutputPathRole).toString();
    // The path is stored when a run starts, so the file may not exist yet; a folder of that name
    // is left alone.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
}
