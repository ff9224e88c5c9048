/*
 * Keeps the option groups as in-memory maps and moves them to and from ini files through
 * CSettingFile. Construction runs LoadSetting and then LoadComment; from then on the option
 * getters answer from memory, and the General, Display and Blank maps go back to disk through
 * SaveSetting. Single records bypass the maps: GetRecordValue and SetRecordValue go to record.ini
 * on each call. New blank documents take their size, page count and file stem from the Blank map,
 * checked at the time of use. Lock files in the blank folder tell CleanBlankFolder whether another
 * running program may still need the documents there.
 */
#include "csettingmanager.h"

#include "csettingfile.h"

#include <cfileutils.h>
#include <oxapplication.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QUuid>

#include <cmath>

// A QPointer turns null when the parent deletes the store, so getInstance builds a new one instead
// of returning a dangling pointer.
QPointer<CSettingManager> CSettingManager::s_instance;

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kDisplay = QStringLiteral("Display");
const QString kBlank = QStringLiteral("Blank");
const QString kDefaultViewer = QStringLiteral("Default_Viewer");
const QString kPrivateEnable = QStringLiteral("Private_Enable");
const QString kDefaultBlankStem = QStringLiteral("Untitled");

// The General group stands at the top level of the file, which the file shows as [General].
void BeginGroup(QSettings& settings, const QString& group)
{
    // QSettings treats an explicit group of this name as a different section, [%General], so the
    // keys would not be found.
    if (group != kGeneral)
        settings.beginGroup(group);
}

QVariantMap ReadGroup(const QSettings& constSettings, const QString& group)
{
    // beginGroup is not const although reading needs it. The endGroup below undoes it, so the
    // caller can read the next group from the same object.
    auto& settings = const_cast<QSettings&>(constSettings);
    BeginGroup(settings, group);
    QVariantMap values;
    for (const QString& key : settings.childKeys())
        values.insert(key, settings.value(key));
    if (group != kGeneral)
        settings.endGroup();
    return values;
}

void WriteGroup(QSettings& settings, const QString& group, const QVariantMap& values)
{
    BeginGroup(settings, group);
    // Only sets keys: whatever else the group holds in the file stays there.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    if (group != kGeneral)
        settings.endGroup();
}

QString CacheDirPath()
{
    if (OxApplication* app = OxApplication::getInstance())
        return app->AppCacheDirPath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cache");
}

QString RecordFilePath()
{
    return CSettingManager::SettingDirPath() + QStringLiteral("/record.ini");
}

QString CommentFilePath()
{
    return CSettingManager::SettingDirPath() + QStringLiteral("/comments.ini");
}

// A blank-document stem from the settings file becomes part of a path: it keeps no folder part.
QString SafeBlankStem(QString stem)
{
    // With the separators gone, a stored "../../x" becomes "....x", a plain name inside the
    // folder. The names "." and ".." contain no separator and need the test below.
    stem.remove(QLatin1Char('/'));
    stem.remove(QLatin1Char('\\'));
    stem.remove(QChar(0));
    stem = stem.trimmed();
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String(".."))
        return kDefaultBlankStem;
    return stem;
}

// A stored integer, or fallback when the value is missing or not a number.
int IntValue(const QVariantMap& map, const QString& key, int fallback)
{
    bool ok = false;
    const int value = map.value(key).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

CSettingManager* CSettingManager::getInstance(QObject* parent)
{
    if (!s_instance)
        s_instance = new CSettingManager(parent);
    return s_instance;
}

CSettingManager::CSettingManager(QObject* parent) : QObject(parent)
{
    LoadSetting();
    LoadComment();
    // Never emptied here: a store made again in this run would take the files of open windows.
    OxBase::CFileUtils::MakeDirPath(BlankDirPath());
}

namespace {

// Each running program holds a lock on a hidden file of its own in the blank-document folder, so
// that a program started meanwhile leaves the documents of its windows alone.
const QString kRunningPrefix = QStringLiteral(".running-");
const QString kRunningSuffix = QStringLiteral(".lock");

// The lock this process holds on the blank folder. A negative fd means none has been taken yet,
// and the name counts only together with a valid fd.
struct BlankFolderLock
{
    QString name;
    int fd = -1;
};

BlankFolderLock& OwnBlankFolderLock()
{
    static BlankFolderLock lock;
    return lock;
}

} // namespace

void CSettingManager::CleanBlankFolder()
{
    OxBase::CFileUtils::MakeDirPath(BlankDirPath());
    QDir folder(BlankDirPath());
    BlankFolderLock& own = OwnBlankFolderLock();
    // A repeated call keeps the lock it has; the UUID gives each process a file name of its own.
    // The lock is taken before the folder is listed: of two programs starting together, the one
    // that locks second then finds the other's lock in its list.
    if (own.fd < 0) {
        own.name = kRunningPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + kRunningSuffix;
        own.fd = OxBase::CFileUtils::TakeRunningLock(folder.filePath(own.name));
    }
    // Hidden is needed because the lock names begin with a dot.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    bool othersRunning = false;
    QStringList endedLocks;
    for (const QString& name : names) {
        if (name == own.name || !name.startsWith(kRunningPrefix) || !name.endsWith(kRunningSuffix))
            continue;
        if (OxBase::CFileUtils::IsRunningLockHeld(folder.filePath(name)))
            othersRunning = true;
        else
            endedLocks << name;
    }
    // While another program runs, any document here may be one of its windows': only the locks of
    // programs that ended go.
    for (const QString& name : othersRunning ? endedLocks : names) {
        // With a held .running-a.lock, an ended .running-b.lock and Untitled_1.pdf, only
        // .running-b.lock goes. If a had ended as well, all three would go, since names contains
        // the ended locks too.
        if (name != own.name)
            QFile::remove(folder.filePath(name));
    }
}

QString CSettingManager::SettingDirPath()
{
    return CacheDirPath() + QStringLiteral("/setting");
}

QString CSettingManager::UserSettingFilePath()
{
    return SettingDirPath() + QStringLiteral("/setting.ini");
}

QString CSettingManager::DefaultSettingFilePath()
{
    const QString conf =
        OxApplication::getInstance() ? OxApplication::getInstance()->ConfProductDirPath() : QString();
    return QStringLiteral("%1/setting/setting.ini").arg(conf);
}

QString CSettingManager::BlankDirPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/NewDoc/");
}

void CSettingManager::RestoreUserFile() const
{
    const QString user = UserSettingFilePath();
    // The copy needs the folder, which may not exist yet for a new user.
    OxBase::CFileUtils::MakeDirPath(SettingDirPath());
    OxBase::CFileUtils::CopyFileHandle(DefaultSettingFilePath(), user, true);
    OxBase::CFileUtils::SetFileWritable(user, true);
}

// Merges key by key: the user's value wins, a default fills a gap, and the gaps are written back.
// The default file decides which keys are loaded, so a key found only in the user's file stays in
// that file but does not enter the maps. If the defaults have Page_Count and the user's file lacks
// it, the default goes into both m_blank and missing[2].
void CSettingManager::LoadSetting()
{
    const QSettings defaultFile(DefaultSettingFilePath(), QSettings::IniFormat);
    const QVariantMap defaults[] = {ReadGroup(defaultFile, kGeneral), ReadGroup(defaultFile, kDisplay),
                                    ReadGroup(defaultFile, kBlank)};
    // Kept because GetBlankPageSize falls back to the default custom size when the stored one is
    // not a size.
    m_blankDefaults = defaults[2];

    const QString user = UserSettingFilePath();
    if (!QFileInfo::exists(user))
        RestoreUserFile();

    QVariantMap stored[3];
    CSettingFile::ReadIni(user, [&stored](const QSettings& file) {
        stored[0] = ReadGroup(file, kGeneral);
        stored[1] = ReadGroup(file, kDisplay);
        stored[2] = ReadGroup(file, kBlank);
    });

    // Index 0, 1 and 2 mean General, Display and Blank in defaults, stored, maps, groups and
    // missing alike; a new group has to take the same place in each.
    QVariantMap* maps[] = {&m_general, &m_display, &m_blank};
    const QString groups[] = {kGeneral, kDisplay, kBlank};
    QVariantMap missing[3];
    for (int g = 0; g < 3; ++g) {
        for (auto it = defaults[g].cbegin(); it != defaults[g].cend(); ++it) {
            const auto found = stored[g].constFind(it.key());
            if (found != stored[g].cend()) {
                maps[g]->insert(it.key(), found.value());
            } else {
                maps[g]->insert(it.key(), it.value());
                missing[g].insert(it.key(), it.value());
            }
        }
    }
    // Without a gap the user's file is left alone, so an ordinary start does not rewrite it.
    if (missing[0].isEmpty() && missing[1].isEmpty() && missing[2].isEmpty())
        return;
    CSettingFile::EditIni(user, [&](QSettings& file) {
        for (int g = 0; g < 3; ++g)
            WriteGroup(file, groups[g], missing[g]);
    });
}

void CSettingManager::LoadComment()
{
    const QString path = CommentFilePath();
    if (!QFileInfo::exists(path))
        return;
    m_comment.clear();
    CSettingFile::ReadIni(path, [this](const QSettings& constFile) {
        auto& file = const_cast<QSettings&>(constFile);
        // Each ini group becomes one entry of m_comment, holding a map of that group's keys: the
        // same nesting SetCommentOption writes. Keys outside a group are not loaded.
        for (const QString& group : file.childGroups()) {
            file.beginGroup(group);
            QVariantMap tool;
            for (const QString& key : file.childKeys())
                tool.insert(key, file.value(key));
            file.endGroup();
            m_comment.insert(group, tool);
        }
    });
}

void CSettingManager::SaveSetting()
{
    const QString user = UserSettingFilePath();
    // WriteGroup sets only the keys in the maps, so a deleted file is rebuilt from the defaults
    // first and the current values then go over them.
    if (!QFileInfo::exists(user))
        RestoreUserFile();
    CSettingFile::EditIni(user, [this](QSettings& file) {
        WriteGroup(file, kGeneral, m_general);
        WriteGroup(file, kDisplay, m_display);
        WriteGroup(file, kBlank, m_blank);
    });
}

void CSettingManager::SetCommentOption(const QVariantMap& comment)
{
    m_comment = comment;
    OxBase::CFileUtils::MakeDirPath(SettingDirPath());
    CSettingFile::EditIni(CommentFilePath(), [&comment](QSettings& file) {
        for (auto it = comment.cbegin(); it != comment.cend(); ++it) {
            file.beginGroup(it.key());
            const QVariantMap tool = it.value().toMap();
            for (auto key = tool.cbegin(); key != tool.cend(); ++key)
                file.setValue(key.key(), key.value());
            file.endGroup();
        }
    });
}

bool CSettingManager::IsDefaultViewer() const
{
    return m_general.value(kDefaultViewer).toBool();
}

void CSettingManager::SetDefaultViewer(bool enable)
{
    m_general.insert(kDefaultViewer, enable);
    // Writes all three groups, so changes made earlier with SetGeneralOption, SetDisplayOption or
    // SetBlankOption reach the disk here too.
    SaveSetting();
}

bool CSettingManager::IsPrivateEnable() const
{
    // A key never written gives an invalid QVariant, which toBool turns into false. The file is
    // read on each call, so a change made by another running program is seen.
    return GetRecordValue(kPrivateEnable).toBool();
}

void CSettingManager::SetPrivateEnable(bool enable)
{
    // Written before the signal, so that a slot asking IsPrivateEnable reads the new record. The
    // signal goes out even when the value is the same as before.
    SetRecordValue(kPrivateEnable, enable);
    emit SignalPrivateChanged();
}

QVariant CSettingManager::GetRecordValue(const QString& key)
{
    OxBase::CFileUtils::MakeDirPath(SettingDirPath());
    QVariant value;
    CSettingFile::ReadIni(RecordFilePath(), [&](const QSettings& file) {
        if (file.contains(key))
            value = file.value(key);
    });
    return value;
}

void CSettingManager::SetRecordValue(const QString& key, const QVariant& value)
{
    OxBase::CFileUtils::MakeDirPath(SettingDirPath());
    CSettingFile::EditIni(RecordFilePath(), [&](QSettings& file) { file.setValue(key, value); });
}

const QVector<CSettingManager::PageSize>& CSettingManager::BlankPageSizes()
{
    // Saved settings hold an index into this table, so moving an entry changes the paper a saved
    // index picks. Valid indexes are 0 to 20; one more entry would turn 21 from the custom size
    // into a fixed one.
    static const QVector<PageSize> sizes = {{"A0", 841, 1189},    {"A1", 594, 841},     {"A2", 420, 594},
                                            {"A3", 297, 420},     {"A4", 210, 297},     {"A5", 148, 210},
                                            {"A6", 105, 148},     {"B1", 707, 1000},    {"B2", 500, 707},
                                            {"B3", 353, 500},     {"B4", 250, 353},     {"B5", 176, 250},
                                            {"B6", 125, 176},     {"ANSI A", 216, 279}, {"ANSI B", 279, 432},
                                            {"ANSI C", 432, 559}, {"ANSI D", 559, 864}, {"JIS B2", 515, 728},
                                            {"JIS B3", 364, 515}, {"JIS B4", 257, 364}, {"JIS B5", 182, 257}};
    return sizes;
}

QSizeF CSettingManager::GetBlankPageSize() const
{
    const int index = IntValue(m_blank, QStringLiteral("Page_Fixed_Size"), 4);
    QSize mm;
    if (index < 0 || index >= BlankPageSizes().size()) {
        const QVariant custom = m_blank.value(QStringLiteral("Page_Custom_Size"));
        // The type is tested first because toSize on another type gives an invalid size of -1 by
        // -1, which the clamp below would turn into a page of 1 by 1 mm.
        mm = custom.userType() == QMetaType::QSize
                 ? custom.toSize()
                 : m_blankDefaults.value(QStringLiteral("Page_Custom_Size"), QSize(210, 297)).toSize();
        // A stored 0 x 9000 becomes 1 x 5080. Even 1 mm rounds to 3 points, so neither side can
        // end up as zero.
        mm = QSize(qBound(1, mm.width(), kMaxBlankSide), qBound(1, mm.height(), kMaxBlankSide));
    } else {
        mm = QSize(BlankPageSizes()[index].width, BlankPageSizes()[index].height);
    }
    // Both sides have the same limits, so swapping them after the clamp keeps them in range.
    if (IntValue(m_blank, QStringLiteral("Page_Orientation"), 0) != 0)
        mm.transpose();
    // A4 is 210 x 297 mm: 595.28 and 841.89 points, rounded to 595 x 842, or 842 x 595 when the
    // orientation is not 0.
    const double pointsPerMm = double(2.83465f);
    return QSizeF(qRound(mm.width() * pointsPerMm), qRound(mm.height() * pointsPerMm));
}

int CSettingManager::GetBlankPageCount() const
{
    // A stored 0 gives 1 and 500 gives 100; text that is no number falls back to 1.
    return qBound(1, IntValue(m_blank, QStringLiteral("Page_Count"), 1), kMaxBlankPages);
}

QString CSettingManager::GetBlankFilePath() const
{
    const QString base = BlankDirPath();
    const QString stem = SafeBlankStem(m_blank.value(QStringLiteral("File_Name")).toString());
    // Takes the lowest free number: beside Untitled_1.pdf and Untitled_3.pdf the result is
    // Untitled_2.pdf. Nothing is created here, so a second call gives the same path until a file
    // exists under it.
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = base + stem + QStringLiteral("_%1.pdf").arg(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    // Never hand out a name that is taken: the new document would overwrite it.
    return OxBase::CFileUtils::getUniqueFileName(base + stem + QStringLiteral("_temp.pdf"), QString());
}
