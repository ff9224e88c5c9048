/*
 * Keeps the recent-files list as a JSON array in memory, reads it from recentfiles.json on
 * construction and writes it back whole. Callers name a file by path or by row; IndexOfFile()
 * turns a path into a row, and -1 is harmless to the methods that take one. A change edits a copy
 * of the record, puts it back with SetRecordAt() and then signals the row, so listeners already
 * read the new state. RecordAt() joins a stored record with facts read from the disk, and
 * thumbnails come from picture files through the m_thumbs cache.
 */
#include "crecentmanager.h"

#include "csettingfile.h"

#include <cfileutils.h>
#include <cthumbrender.h>
#include <loggerobject.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

// Becomes null when the object is destroyed, for example with its parent; the next getInstance()
// then makes a new one, which reads the file again.
QPointer<CRecentManager> CRecentManager::s_instance;

namespace {

// These names serve both as keys in the JSON file and as keys of the maps handed out, and the sort
// model reads "pin", "pinTime" and "openTime" by the same text. Changing one would lose the values
// in existing files.
const QString kPath = QStringLiteral("path");
const QString kPin = QStringLiteral("pin");
const QString kPinTime = QStringLiteral("pinTime");
const QString kOpenTime = QStringLiteral("openTime");

enum class ViewType
{
    Int,
    Float,
    Bool
};

// One row of the table that drives adding, updating and reading view state. A key added to the
// table is handled in all three places.
struct ViewKey
{
    const char* key;
    ViewType type;
    double missing; // what a record without the key shows
};

// The view state a record keeps from the document window it was closed with.
const ViewKey kViewKeys[] = {
    {"pageIndex", ViewType::Int, 0},   {"zoom", ViewType::Float, 100.0},
    {"displayMode", ViewType::Int, 1}, {"hasPassword", ViewType::Bool, 0},
    {"leftSide", ViewType::Bool, 1},   {"leftSideIndex", ViewType::Int, 0},
    {"rightSide", ViewType::Bool, 1},  {"rightSideIndex", ViewType::Int, -1},
};

int NowSeconds()
{
    return int(QDateTime::currentSecsSinceEpoch());
}

QString RecentDirPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recent");
}

// The JSON form of a caller's value: integers whole, zoom in single precision.
QJsonValue ToJson(const ViewKey& key, const QVariant& value)
{
    switch (key.type) {
    case ViewType::Int:
        return value.toInt();
    case ViewType::Float:
        return double(value.toFloat());
    case ViewType::Bool:
        return value.toBool();
    }
    return QJsonValue();
}

// A stored value as the list shows it; a missing or wrongly typed value shows the default.
QVariant FromJson(const ViewKey& key, const QJsonValue& value)
{
    switch (key.type) {
    case ViewType::Int:
        // toInt() also returns the default for a number that is not whole: a pageIndex of 2.5
        // shows as 0.
        return value.isDouble() ? value.toInt(int(key.missing)) : int(key.missing);
    case ViewType::Float:
        return float(value.isDouble() ? value.toDouble() : key.missing);
    case ViewType::Bool:
        return value.isBool() ? value.toBool() : key.missing != 0;
    }
    return QVariant();
}

QString RecordPath(const QJsonValue& record)
{
    return record.toObject().value(kPath).toString();
}

} // namespace

// The parent counts only in the call that creates the object; later calls ignore it.
CRecentManager* CRecentManager::getInstance(QObject* parent)
{
    if (!s_instance)
        s_instance = new CRecentManager(parent);
    return s_instance;
}

CRecentManager::CRecentManager(QObject* parent) : QObject(parent)
{
    LoadRecentFiles();
}

QString CRecentManager::RecentFilePath()
{
    return RecentDirPath() + QStringLiteral("/recentfiles.json");
}

// The picture's name is derived from the document's path, so a renamed document needs its picture
// renamed as well. Folder and name are joined without adding a separator.
QString CRecentManager::ThumbFilePath(const QString& path)
{
    return CThumbRender::ThumbDirPath() + ThumbFileNameFromPath(path);
}

void CRecentManager::LoadRecentFiles()
{
    OxBase::CFileUtils::MakeDirPath(CThumbRender::ThumbDirPath());
    m_records = QJsonArray();
    QFile file(RecentFilePath());
    // With no file yet, as on a first run, the list simply stays empty.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // An empty file fails to parse and lands here, and so does well-formed JSON whose top level is
    // an object instead of an array.
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        // The next change rewrites the file; keep the damaged one beside it, so a hand edit gone
        // wrong can still be mended.
        OX_LOG_ERROR(QStringLiteral("recent list unreadable (%1); kept as %2.damaged")
                         .arg(error.errorString(), RecentFilePath()));
        CSettingFile::WriteAll(RecentFilePath() + QStringLiteral(".damaged"), data);
        return;
    }
    // Elements without a path cannot be shown or opened: they are dropped, every other record is
    // kept as it is, wrongly typed keys and all.
    for (const QJsonValue& record : document.array()) {
        if (record.isObject() && record.toObject().value(kPath).isString() && !RecordPath(record).isEmpty())
            m_records.append(record);
    }
}

void CRecentManager::SaveRecentFiles()
{
    OxBase::CFileUtils::MakeDirPath(CThumbRender::ThumbDirPath());
    CSettingFile::WriteAll(RecentFilePath(), QJsonDocument(m_records).toJson(QJsonDocument::Indented));
}

// m_records.at() hands out copies, so an edited record takes effect only once it is put back here.
// Keys the editing method does not touch survive, including ones unknown to this class. The index
// must be in range; callers check it first.
void CRecentManager::SetRecordAt(int index, const QJsonObject& record)
{
    m_records.replace(index, record);
}

// Searches from the front and returns the first match, or -1 when no record refers to the file.
int CRecentManager::IndexOfFile(const QString& path) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (OxBase::CFileUtils::IsTheSameFile(RecordPath(m_records.at(i)), path))
            return i;
    }
    return -1;
}

RecentItemMap CRecentManager::GetRecordAt(int index) const
{
    return RecordAt(index, true);
}

// Builds the map for one row. An index out of range gives an empty map, so callers can pass the
// result of IndexOfFile() straight in.
RecentItemMap CRecentManager::RecordAt(int index, bool withPicture) const
{
    if (index < 0 || index >= m_records.size())
        return {};
    const QJsonObject record = m_records.at(index).toObject();
    const QString path = record.value(kPath).toString();
    const int openTime = record.value(kOpenTime).toInt(0);
    RecentItemMap map;
    map.insert(kPin, record.value(kPin).toBool(false));
    map.insert(kPinTime, record.value(kPinTime).toInt(0));
    map.insert(kPath, path);
    // Only the last suffix is cut: "report.v2.pdf" shows as "report.v2".
    map.insert(QStringLiteral("fileName"), QFileInfo(path).completeBaseName());
    const QFileInfo file(path);
    // The size shown is the file's present one, not the "fileSize" stored in the record; a file
    // that is gone counts as 0 bytes.
    map.insert(QStringLiteral("fileSize"), OxBase::CFileUtils::FormatFileSize(file.size()));
    map.insert(QStringLiteral("fileExists"), file.exists());
    map.insert(kOpenTime, openTime);
    map.insert(QStringLiteral("timeString"), OxBase::CFileUtils::FormatOpenTime(openTime));
    if (withPicture)
        map.insert(QStringLiteral("thumbnail"), Thumbnail(path));
    for (const ViewKey& key : kViewKeys)
        map.insert(QLatin1String(key.key), FromJson(key, record.value(QLatin1String(key.key))));
    return map;
}

// Returns the picture from the cache while the file's time and size are unchanged, and otherwise
// loads it again. Without a picture file the result is a null image and the cache entry is
// dropped.
QImage CRecentManager::Thumbnail(const QString& path) const
{
    const QString file = ThumbFilePath(path);
    const QFileInfo info(file);
    if (!info.isFile()) {
        m_thumbs.remove(file);
        return QImage();
    }
    // The picture is written by replacing the file: a new version has a new time or size.
    const QDateTime modified = info.lastModified();
    const auto cached = m_thumbs.constFind(file);
    if (cached != m_thumbs.constEnd() && cached->modified == modified && cached->size == info.size())
        return cached->image;
    const QImage image(file);
    // A picture that cannot be decoded is cached as a null image too, so it is not tried again
    // until its file changes.
    m_thumbs.insert(file, {modified, info.size(), image});
    return image;
}

RecentItemMap CRecentManager::GetRecentFileInfo(const QString& path) const
{
    return GetRecordAt(IndexOfFile(path));
}

// Gives the same map without the "thumbnail" key, which spares loading the picture. It is empty
// for a file not in the list.
RecentItemMap CRecentManager::GetOpenOptions(const QString& path) const
{
    return RecordAt(IndexOfFile(path), false);
}

void CRecentManager::AddRecentFile(const QString& path, const QVariantMap& options)
{
    if (path.isEmpty())
        return;
    const int index = IndexOfFile(path);
    // A known file only gets a new open time. It keeps its row, its pin and its stored view state,
    // and the options passed in are not used.
    if (index >= 0) {
        QJsonObject record = m_records.at(index).toObject();
        record.insert(kOpenTime, NowSeconds());
        SetRecordAt(index, record);
        emit SignalRecentItemChanged(index, QString());
        SaveRecentFiles();
        return;
    }
    QJsonObject record;
    record.insert(kPin, false);
    record.insert(kPinTime, 0);
    record.insert(QStringLiteral("count"), 0);
    record.insert(QStringLiteral("fileSize"), double(QFileInfo(path).size()));
    record.insert(kOpenTime, NowSeconds());
    record.insert(kPath, path);
    for (const ViewKey& key : kViewKeys)
        record.insert(QLatin1String(key.key), ToJson(key, options.value(QLatin1String(key.key))));
    // Every older record moves down one row, so row numbers held from before no longer fit.
    m_records.prepend(record);
    emit SignalRecentItemAdded(0, path);
    SaveRecentFiles();
}

// Overwrites only the view keys that options holds with a non-null value: a map with just "zoom"
// leaves the stored pageIndex alone. A file not in the list is ignored, not added.
void CRecentManager::UpdateRecentFile(const QString& path, const QVariantMap& options)
{
    const int index = IndexOfFile(path);
    if (index < 0)
        return;
    QJsonObject record = m_records.at(index).toObject();
    for (const ViewKey& key : kViewKeys) {
        const QVariant value = options.value(QLatin1String(key.key));
        if (value.isValid() && !value.isNull())
            record.insert(QLatin1String(key.key), ToJson(key, value));
    }
    SetRecordAt(index, record);
    emit SignalRecentItemChanged(index, QString());
    SaveRecentFiles();
}

void CRecentManager::SetFilePassword(const QString& path, bool hasPassword)
{
    const int index = IndexOfFile(path);
    if (index < 0)
        return;
    QJsonObject record = m_records.at(index).toObject();
    record.insert(QStringLiteral("hasPassword"), hasPassword);
    SetRecordAt(index, record);
    emit SignalRecentItemChanged(index, QString());
}

void CRecentManager::RenameRecentFile(const QString& oldPath, const QString& newPath)
{
    RenameRecentFileAt(IndexOfFile(oldPath), newPath);
}

void CRecentManager::RenameRecentFileAt(int index, const QString& newPath)
{
    if (index < 0 || index >= m_records.size())
        return;
    // A record left behind by a file that was gone from the new name (and its picture) would show
    // twice and lend the renamed file its picture: the renamed record takes its place.
    for (int i = m_records.size() - 1; i >= 0; --i) {
        if (i != index && OxBase::CFileUtils::IsTheSameFile(RecordPath(m_records.at(i)), newPath)) {
            // This also deletes the other record's picture. It has to happen before the rename
            // below, because QFile::rename() does not overwrite an existing file.
            RemoveRecentFileAt(i);
            // A removal above the row shifts it up: renaming row 3 with a duplicate at row 1
            // continues with row 2. Walking from the end keeps the rows still to be checked in
            // place.
            if (i < index)
                --index;
        }
    }
    QJsonObject record = m_records.at(index).toObject();
    const QString oldPath = record.value(kPath).toString();
    record.insert(kPath, newPath);
    SetRecordAt(index, record);
    // No thumbnail yet, or one already under the new name: the list simply shows what is there.
    QFile::rename(ThumbFilePath(oldPath), ThumbFilePath(newPath));
    // The cache is keyed by picture file, so the old entry no longer matches anything; the next
    // Thumbnail() call loads the picture under its new name.
    m_thumbs.remove(ThumbFilePath(oldPath));
    emit SignalRecentItemChanged(index, QString());
    SaveRecentFiles();
}

void CRecentManager::SetPinAt(int index, bool pin)
{
    if (index < 0 || index >= m_records.size())
        return;
    QJsonObject record = m_records.at(index).toObject();
    record.insert(kPin, pin);
    // The time is renewed on unpinning as well, but the sort looks at it only for pinned rows.
    // Pinning a row that is already pinned moves it to the top.
    record.insert(kPinTime, NowSeconds());
    SetRecordAt(index, record);
    emit SignalRecentItemChanged(index, QString());
    SaveRecentFiles();
}

void CRecentManager::RemoveRecentFileAt(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    // The path must be read before the record goes: the signal and the picture's removal both need
    // it. The index in the signal is the row the record had before.
    const QString path = RecordPath(m_records.at(index));
    m_records.removeAt(index);
    emit SignalRecentItemDeleted(index, path);
    QFile::remove(ThumbFilePath(path));
    m_thumbs.remove(ThumbFilePath(path));
    SaveRecentFiles();
}

// Clears everything with one save and one signal instead of one per row. Deleting the whole folder
// also takes pictures that no record refers to; it is made again at once so that new ones have a
// place. The signal comes last, when records, cache and pictures are all gone.
void CRecentManager::RemoveAllRecentFiles()
{
    m_records = QJsonArray();
    m_thumbs.clear();
    SaveRecentFiles();
    OxBase::CFileUtils::DeleteDirPath(CThumbRender::ThumbDirPath());
    OxBase::CFileUtils::MakeDirPath(CThumbRender::ThumbDirPath());
    emit SignalRecentRemoveAll();
}
