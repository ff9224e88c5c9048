#pragma once
// The images of the Image to PDF page, one row each, with their states and outputs.

#include "kvtools_global.h"

#include <QAbstractListModel>
#include <QImage>

class QThreadPool;

class ImageItem;

class KVTOOLS_EXPORT CImageListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        kImageRole = Qt::UserRole + 1,
        kNameRole,
        kStateRole,
        kPathRole,
        kOutputNameRole,
        kOutputPathRole,
        // Why the image failed, or what its conversion left out; shown in its tip.
        kNoteRole
    };
    enum State
    {
        kImageState_Waiting,
        kImageState_Failed,
        kImageState_Completed
    };

    explicit CImageListModel(QObject* parent);
    ~CImageListModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    void AddItem(const QString& path);
    bool Contains(const QString& path) const;
    void RemoveItem(const QModelIndex& index);
    void Clear();
    void ResetStates();
    void MoveUp(const QModelIndex& index);
    void MoveDown(const QModelIndex& index);
    void MoveItem(int from, int to, bool before);
    void SortByAddedTime(bool descending);
    void SortByModifiedTime(bool descending);
    void SortByName(bool descending);
    void SortBySize(bool descending);
    void DeleteOutputFile(const QModelIndex& index);
    ImageItem* ItemFromIndex(const QModelIndex& index) const;

    // The largest thumbnail side, in pixels: the cards show at most 142 x 134 points, twice that
    // for screens of two pixels per point.
    static constexpr int kThumbnailSide = 284;
    // Reads a picture file at thumbnail size, upright; null when it cannot be read.
    static QImage ReadThumbnail(const QString& path);
    // No thumbnail is still being read.
    bool ThumbnailsIdle() const { return m_reading == 0; }

signals:
    void SignalItemCountChanged();
    void SignalSelectItem(const QModelIndex& index);

private:
    template <typename Less> void Sort(bool descending, Less less);
    // Starts reading the item's thumbnail off the GUI thread; the card shows its placeholder (the
    // name alone) until the picture arrives.
    void ReadThumbnailLater(ImageItem* item) const;
    void ThumbnailRead(ImageItem* item, const QString& path, const QImage& image);

    QList<ImageItem*> m_items;
    // Few readers at a time: a picture format without scaled decoding holds its full pixels while
    // it is read.
    QThreadPool* m_readers = nullptr;
    mutable int m_reading = 0;
};
