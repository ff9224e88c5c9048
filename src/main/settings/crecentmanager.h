#pragma once
// The program's memory of recently used PDF files: one record per document (path, last open time,
// pin, password state and the view it was closed with), kept in recent/recentfiles.json and written
// after every change. Records keep their index; new ones go to the front.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

// One record as the list shows it: the stored keys plus "fileName", "fileSize", "timeString",
// "thumbnail" and "fileExists" (false once the file is gone).
using RecentItemMap = QVariantMap;

class CRecentManager : public QObject
{
    Q_OBJECT
public:
    // The one store, created (and loaded) by the first call; once destroyed with its parent, the next
    // call loads it anew.
    static CRecentManager* getInstance(QObject* parent = nullptr);

    int GetCount() const { return m_records.size(); }
    int IndexOfFile(const QString& path) const;
    RecentItemMap GetRecordAt(int index) const;
    RecentItemMap GetRecentFileInfo(const QString& path) const;
    // The record of a path as opening its document uses it: every key but the first-page picture,
    // which only the list shows; a document opened at start would otherwise wait for its decoding.
    RecentItemMap GetOpenOptions(const QString& path) const;

    void AddRecentFile(const QString& path, const QVariantMap& options);
    void UpdateRecentFile(const QString& path, const QVariantMap& options);
    // Kept in memory until the next change writes the file.
    void SetFilePassword(const QString& path, bool hasPassword);
    void RenameRecentFile(const QString& oldPath, const QString& newPath);
    void RenameRecentFileAt(int index, const QString& newPath);
    void SetPinAt(int index, bool pin);
    void RemoveRecentFileAt(int index);
    void RemoveAllRecentFiles();

    static QString RecentFilePath();
    // Where the first-page picture of a document path is kept.
    static QString ThumbFilePath(const QString& path);

signals:
    void SignalRecentItemAdded(int nIndex, const QString& filePath);
    void SignalRecentItemDeleted(int nIndex, const QString& filePath);
    void SignalRecentItemChanged(int nIndex, const QString& filePath);
    void SignalRecentRemoveAll();

private:
    explicit CRecentManager(QObject* parent);
    void LoadRecentFiles();
    void SaveRecentFiles();
    void SetRecordAt(int index, const QJsonObject& record);
    RecentItemMap RecordAt(int index, bool withPicture) const;
    // The first-page picture of a document path, decoded once per version of its file.
    QImage Thumbnail(const QString& path) const;

    // A decoded picture and the file version it was read from (time and size).
    struct CachedThumb
    {
        QDateTime modified;
        qint64 size = 0;
        QImage image;
    };

    QJsonArray m_records;
    // By picture file path. The list and the window ask for records far more often than a picture
    // changes: each lookup costs a stat, not a decode.
    mutable QHash<QString, CachedThumb> m_thumbs;

    static QPointer<CRecentManager> s_instance;
};
