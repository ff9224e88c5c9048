#include "documentrecovery.h"

#include "pdfdocument.h"

#include <cfileutils.h>
#include <loggerobject.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <mutex>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcRecovery, "korvan.recovery")

struct Settings
{
    std::mutex mutex;
    QString folder;
    int pollMs = 1000;
    int quietMs = 3000;
    int longestMs = 30000;
    bool keepAtExit = false;
    // This program's name in the folder, and the lock on "<owner>.lock" it holds while it runs.
    QString owner;
    int ownerLock = -1;
    bool toldFailure = false;
    QList<DocumentRecovery*> live; // GUI thread only
};

Settings& Shared()
{
    static Settings settings;
    return settings;
}

const QString kIndexSuffix = QStringLiteral(".json");
const QString kCopySuffix = QStringLiteral(".pdf");
const QString kLockSuffix = QStringLiteral(".lock");
// A copy's id begins with its program's owner name and this separator (see NewId).
const QChar kOwnerEnd = QLatin1Char('_');

QString OwnerLockPath(const QString& folder, const QString& owner)
{
    return QDir(folder).filePath(owner + kLockSuffix);
}

// Takes the lock of a new owner name in folder, -1 when it cannot be made.
int TakeOwnerLock(const QString& folder, const QString& owner)
{
    return OxBase::CFileUtils::TakeRunningLock(OwnerLockPath(folder, owner));
}

// Whether the program named owner still runs: it holds the lock of its file. The caller's own
// name runs; a name without a lock file (or an index of a program older than these locks) does not.
bool OwnerRunning(const QString& folder, const QString& owner)
{
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        if (owner == Shared().owner)
            return true;
    }
    if (owner.isEmpty())
        return false;
    return OxBase::CFileUtils::IsRunningLockHeld(OwnerLockPath(folder, owner));
}

QString OwnName()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().owner;
}

QString NewId()
{
    return OwnName() + kOwnerEnd + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The index: the original file, what it was, this program and the view, written after its copy
// is in place.
bool WriteIndex(const QString& path, const DocumentRecovery::ViewState& state, const QByteArray& origin)
{
    const QString owner = OwnName();
    QJsonObject index{{QStringLiteral("path"), state.path},
                      {QStringLiteral("pageIndex"), state.pageIndex},
                      {QStringLiteral("zoom"), state.zoom},
                      {QStringLiteral("untitled"), state.untitled},
                      {QStringLiteral("owner"), owner}};
    if (!origin.isEmpty())
        index.insert(QStringLiteral("origin"), QString::fromLatin1(origin.toBase64()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(index).toJson(QJsonDocument::Compact));
    return file.commit();
}

QByteArray OriginBytes(const PDFCORE_RECOVERY_ORIGIN& origin)
{
    return QByteArray(reinterpret_cast<const char*>(&origin), int(sizeof origin));
}

} // namespace

void DocumentRecovery::SetFolder(const QString& folder)
{
    if (!folder.isEmpty() && QDir().mkpath(folder))
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::lock_guard<std::mutex> lock(Shared().mutex);
    // A program has one name in one folder; a new folder (or the same one set again, as a test's
    // next start does) gives it a new one, and what it kept under the old one is left behind.
    if (Shared().ownerLock >= 0) {
        ::unlink(QFile::encodeName(OwnerLockPath(Shared().folder, Shared().owner)).constData());
        ::close(Shared().ownerLock);
        Shared().ownerLock = -1;
    }
    Shared().folder = folder;
    Shared().keepAtExit = false;
    Shared().toldFailure = false;
    Shared().owner = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!folder.isEmpty()) {
        Shared().ownerLock = TakeOwnerLock(folder, Shared().owner);
        if (Shared().ownerLock < 0)
            qCWarning(lcRecovery)
                << "the recovery folder takes no lock: another program may offer this one's copies";
    }
}

QString DocumentRecovery::Folder()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().folder;
}

void DocumentRecovery::SetTimingForTest(int pollMs, int quietMs, int longestMs)
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().pollMs = std::max(1, pollMs);
    Shared().quietMs = std::max(0, quietMs);
    Shared().longestMs = std::max(0, longestMs);
}

QList<DocumentRecovery::Entry> DocumentRecovery::LeftEntries()
{
    QList<Entry> entries;
    const QString folder = Folder();
    if (folder.isEmpty())
        return entries;
    const QDir dir(folder);
    const QFileInfoList indexes =
        dir.entryInfoList({QStringLiteral("*") + kIndexSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : indexes) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
            continue;
        const QJsonObject index = QJsonDocument::fromJson(file.readAll()).object();
        Entry entry;
        entry.id = info.completeBaseName();
        entry.copyPath = dir.filePath(entry.id + kCopySuffix);
        entry.originalPath = index.value(QStringLiteral("path")).toString();
        entry.pageIndex = std::max(0, index.value(QStringLiteral("pageIndex")).toInt());
        entry.zoom = index.value(QStringLiteral("zoom")).toDouble();
        entry.untitled = index.value(QStringLiteral("untitled")).toBool();
        entry.origin = QByteArray::fromBase64(index.value(QStringLiteral("origin")).toString().toLatin1());
        if (entry.origin.size() != int(sizeof(PDFCORE_RECOVERY_ORIGIN)))
            entry.origin.clear();
        entry.ownerRunning = OwnerRunning(folder, index.value(QStringLiteral("owner")).toString());
        // An index whose copy is gone, or that names no file, cannot be restored (a running
        // program's index goes before its copy, never the other way round).
        if (entry.originalPath.isEmpty() || !QFileInfo(entry.copyPath).isFile()) {
            if (!entry.ownerRunning)
                RemoveEntry(entry.id);
            continue;
        }
        entries.append(entry);
    }
    return entries;
}

QList<DocumentRecovery::Entry> DocumentRecovery::OrphanedEntries()
{
    QList<Entry> entries = LeftEntries();
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.ownerRunning; }),
        entries.end());
    return entries;
}

void DocumentRecovery::RemoveEntry(const QString& id)
{
    const QString folder = Folder();
    if (folder.isEmpty() || id.isEmpty())
        return;
    // The index goes first: a copy without an index is never offered.
    QFile::remove(QDir(folder).filePath(id + kIndexSuffix));
    QFile::remove(QDir(folder).filePath(id + kCopySuffix));
}

void DocumentRecovery::RemoveLeftovers()
{
    const QString folder = Folder();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // A copy goes on under the id it was restored from, in the program that restored it.
    QHash<QString, bool> running;
    for (const Entry& entry : LeftEntries())
        running.insert(entry.id, entry.ownerRunning);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        // A temporary file of a copy or an index ("<id>.pdf.tmp-...", "<id>.json.XXXXXX"), a lock
        // on its way to its name, or the lock of a program that ended: each begins with its id or
        // program name. What a running program writes stays.
        const QString id = name.section(QLatin1Char('.'), 0, 0);
        const bool temporary =
            name.contains(QStringLiteral(".tmp-")) || name.contains(kIndexSuffix + QLatin1Char('.'));
        // A whole copy whose index never came (the program ended between the two) names no
        // document and would never be offered or removed.
        const bool unnamed = name == id + kCopySuffix && !dir.exists(id + kIndexSuffix);
        if (!temporary && !unnamed && !name.endsWith(kLockSuffix))
            continue;
        const bool alive =
            running.contains(id) ? running.value(id) : OwnerRunning(folder, id.section(kOwnerEnd, 0, 0));
        if (alive || !QFile::remove(dir.filePath(name)) || !unnamed)
            continue;
        OX_LOG_INFO(QStringLiteral("recovery copy %1 removed: a program that ended left it without the "
                                   "index that names its document")
                        .arg(name));
    }
}

void DocumentRecovery::FlushAllAndKeep()
{
    const QList<DocumentRecovery*> live = Shared().live;
    for (DocumentRecovery* recovery : live)
        recovery->WriteNow();
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().keepAtExit = true;
}

void DocumentRecovery::EndOfProgram()
{
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        // The program's lock goes with it; copies it keeps are anybody's to offer from now on.
        if (Shared().ownerLock >= 0) {
            ::unlink(QFile::encodeName(OwnerLockPath(Shared().folder, Shared().owner)).constData());
            ::close(Shared().ownerLock);
            Shared().ownerLock = -1;
        }
        if (Shared().keepAtExit)
            return;
    }
    const QList<DocumentRecovery*> live = Shared().live;
    for (DocumentRecovery* recovery : live) {
        recovery->Stop();
        if (!recovery->m_keepCopy)
            recovery->RemoveFiles();
    }
}

DocumentRecovery::DocumentRecovery(StateReader reader, QObject* parent)
    : QObject(parent), m_reader(std::move(reader)), m_id(NewId())
{
    Shared().live.append(this);
    int pollMs = 1000;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        pollMs = Shared().pollMs;
    }
    m_poll.setInterval(pollMs);
    connect(&m_poll, &QTimer::timeout, this, &DocumentRecovery::Poll);
    m_poll.start();
}

DocumentRecovery::~DocumentRecovery()
{
    Shared().live.removeAll(this);
    Stop();
    bool keep = false;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        keep = Shared().keepAtExit;
    }
    if (!keep && !m_keepCopy)
        RemoveFiles();
}

void DocumentRecovery::Adopt(const QString& id)
{
    if (id.isEmpty())
        return;
    m_id = id;
    m_hasCopy = true;
    // The entry is this program's from now on: another one started meanwhile must not offer it.
    QFile file(IndexPath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return;
    QJsonObject index = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    ViewState state;
    state.path = index.value(QStringLiteral("path")).toString();
    state.pageIndex = index.value(QStringLiteral("pageIndex")).toInt();
    state.zoom = index.value(QStringLiteral("zoom")).toDouble();
    state.untitled = index.value(QStringLiteral("untitled")).toBool();
    WriteIndex(IndexPath(), state,
               QByteArray::fromBase64(index.value(QStringLiteral("origin")).toString().toLatin1()));
}

void DocumentRecovery::Stop()
{
    if (m_worker.joinable())
        m_worker.join();
}

QString DocumentRecovery::CopyPath() const
{
    const QString folder = Folder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(m_id + kCopySuffix);
}

QString DocumentRecovery::IndexPath() const
{
    const QString folder = Folder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(m_id + kIndexSuffix);
}

void DocumentRecovery::RemoveCopy()
{
    Stop();
    m_pending = false;
    m_keepCopy = false;
    RemoveFiles();
}

void DocumentRecovery::RemoveFiles()
{
    // A write that finished before this but reports after it must not claim a copy.
    ++m_generation;
    m_hasCopy = false;
    RemoveEntry(m_id);
    // An entry taken over from an ended program bears that program's name. Copies written from now
    // on bear this one's: another start must never take one on its way to its index for a copy
    // that an ended program left without one.
    if (!m_id.startsWith(OwnName() + kOwnerEnd))
        m_id = NewId();
}

void DocumentRecovery::Poll()
{
    if (m_writing || Folder().isEmpty())
        return;
    int quietMs = 0;
    int longestMs = 0;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        quietMs = Shared().quietMs;
        longestMs = Shared().longestMs;
        if (m_poll.interval() != Shared().pollMs)
            m_poll.setInterval(Shared().pollMs);
    }
    // A copy that could not be written is tried again only after the longest wait.
    if (m_failed && m_lastWrite.isValid() && m_lastWrite.elapsed() < longestMs)
        return;
    ViewState state;
    PdfDocument* document = m_reader ? m_reader(&state) : nullptr;
    if (!document || state.path.isEmpty())
        return;
    bool editing = false;
    const unsigned count = document->GetChangeCount(&editing);
    if (!document->IsDocDirty()) {
        // Saved: the file holds everything the copy held.
        m_lastCount = count;
        m_pending = false;
        RemoveFiles();
        return;
    }
    const bool typing = editing && (!m_lastWrite.isValid() || m_lastWrite.elapsed() >= longestMs);
    if (count != m_lastCount || !m_hasCopy || typing) {
        if (count != m_lastCount || !m_lastChange.isValid())
            m_lastChange.start();
        m_lastCount = count;
        if (!m_pending) {
            m_pending = true;
            m_pendingSince.start();
        }
    }
    if (m_pending && (m_lastChange.elapsed() >= quietMs || m_pendingSince.elapsed() >= longestMs))
        StartWrite(document, state);
}

void DocumentRecovery::StartWrite(PdfDocument* document, const ViewState& state)
{
    Stop();
    m_pending = false;
    m_writing = true;
    const QByteArray copy = QFile::encodeName(CopyPath());
    const QString index = IndexPath();
    // The engine takes the document's lock only while it serialises the changes; copying the file
    // they are appended to, the sync, the rename and the index happen after it, so an edit on the GUI
    // thread waits a few milliseconds at most.
    const unsigned generation = m_generation;
    m_worker = std::thread([this, document, copy, index, state, generation] {
        PDFCORE_RECOVERY_ORIGIN origin{};
        int code = document->SaveRecoveryCopy(copy.constData(), &origin);
        if (code == 0 && !WriteIndex(index, state, OriginBytes(origin)))
            code = PDFCORE_ERROR_WRITE;
        QMetaObject::invokeMethod(
            this, [this, code, generation] { FinishWrite(code, generation); }, Qt::QueuedConnection);
    });
}

void DocumentRecovery::FinishWrite(int code, unsigned generation)
{
    Stop();
    m_writing = false;
    m_lastWrite.start();
    const bool ok = code == 0;
    m_failed = !ok;
    m_lastError = code;
    if (ok && generation == m_generation)
        m_hasCopy = true;
    if (!ok) {
        // The changes are in no copy yet: tried again after the longest wait, changed or not.
        m_pending = generation == m_generation;
        NoteFailure(code);
    }
    emit SignalCopyWritten(ok);
}

void DocumentRecovery::NoteFailure(int code)
{
    qCWarning(lcRecovery) << "no recovery copy could be written for this document, code" << code;
    if (code == PDFCORE_ERROR_SOURCE_CHANGED) {
        // What the copy held before is the last this document can give back.
        m_keepCopy = m_hasCopy;
        if (!m_toldWrittenOver) {
            m_toldWrittenOver = true;
            emit SignalUnprotected(true);
        }
        return;
    }
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        if (Shared().toldFailure)
            return;
        Shared().toldFailure = true;
    }
    emit SignalUnprotected(false);
}

bool DocumentRecovery::WriteNow()
{
    Stop();
    m_writing = false;
    ViewState state;
    PdfDocument* document = m_reader ? m_reader(&state) : nullptr;
    if (!document || state.path.isEmpty() || Folder().isEmpty() || !document->IsDocDirty())
        return false;
    bool editing = false;
    const unsigned count = document->GetChangeCount(&editing);
    if (m_hasCopy && count == m_lastCount && !m_pending && !editing)
        return true; // the copy holds every change
    m_lastCount = count;
    m_pending = false;
    PDFCORE_RECOVERY_ORIGIN origin{};
    const bool ok = document->SaveRecoveryCopy(QFile::encodeName(CopyPath()).constData(), &origin) == 0 &&
                    WriteIndex(IndexPath(), state, OriginBytes(origin));
    if (ok)
        m_hasCopy = true;
    return ok;
}
