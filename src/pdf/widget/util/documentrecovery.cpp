#include "documentrecovery.h"

#include "pdfdocument.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <mutex>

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
    QList<DocumentRecovery*> live; // GUI thread only
};

Settings& Shared()
{
    static Settings settings;
    return settings;
}

const QString kIndexSuffix = QStringLiteral(".json");
const QString kCopySuffix = QStringLiteral(".pdf");

// The index: the original file and the view, written after its copy is in place.
bool WriteIndex(const QString& path, const DocumentRecovery::ViewState& state)
{
    const QJsonObject index{{QStringLiteral("path"), state.path},
                            {QStringLiteral("pageIndex"), state.pageIndex},
                            {QStringLiteral("zoom"), state.zoom},
                            {QStringLiteral("untitled"), state.untitled}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(index).toJson(QJsonDocument::Compact));
    return file.commit();
}

} // namespace

void DocumentRecovery::SetFolder(const QString& folder)
{
    if (!folder.isEmpty() && QDir().mkpath(folder))
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().folder = folder;
    Shared().keepAtExit = false;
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
        // An index whose copy is gone, or that names no file, cannot be restored.
        if (entry.originalPath.isEmpty() || !QFileInfo(entry.copyPath).isFile()) {
            RemoveEntry(entry.id);
            continue;
        }
        entries.append(entry);
    }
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
        if (Shared().keepAtExit)
            return;
    }
    const QList<DocumentRecovery*> live = Shared().live;
    for (DocumentRecovery* recovery : live) {
        recovery->Stop();
        recovery->RemoveFiles();
    }
}

DocumentRecovery::DocumentRecovery(StateReader reader, QObject* parent)
    : QObject(parent), m_reader(std::move(reader)), m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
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
    if (!keep)
        RemoveFiles();
}

void DocumentRecovery::Adopt(const QString& id)
{
    if (id.isEmpty())
        return;
    m_id = id;
    m_hasCopy = true;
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
    RemoveFiles();
}

void DocumentRecovery::RemoveFiles()
{
    // A write that finished before this but reports after it must not claim a copy.
    ++m_generation;
    m_hasCopy = false;
    RemoveEntry(m_id);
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
        const bool ok = document->SaveRecoveryCopy(copy.constData()) == 0 && WriteIndex(index, state);
        QMetaObject::invokeMethod(
            this, [this, ok, generation] { FinishWrite(ok, generation); }, Qt::QueuedConnection);
    });
}

void DocumentRecovery::FinishWrite(bool ok, unsigned generation)
{
    Stop();
    m_writing = false;
    m_lastWrite.start();
    m_failed = !ok;
    if (ok && generation == m_generation)
        m_hasCopy = true;
    else
        qCWarning(lcRecovery) << "no recovery copy could be written for this document";
    emit SignalCopyWritten(ok);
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
    const bool ok = document->SaveRecoveryCopy(QFile::encodeName(CopyPath()).constData()) == 0 &&
                    WriteIndex(IndexPath(), state);
    if (ok)
        m_hasCopy = true;
    return ok;
}
