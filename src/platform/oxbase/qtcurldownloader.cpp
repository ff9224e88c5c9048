/*
 * Fetches one address at a time into a .part file and renames it once the checks have passed.
 * StartDownload opens the file and sends the request, OnReadyRead counts, hashes and writes each
 * piece, and OnFinished takes the last bytes, judges the result and renames or deletes the file.
 * m_reply marks the running transfer; a reply that is no longer m_reply has no say in the outcome.
 */
#include "qtcurldownloader.h"

#include "cfileutils.h"
#include "loggerobject.h"
#include "networkmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace OxBase {

QtCurlDownloader::QtCurlDownloader(QObject* parent) : QObject(parent) {}

QtCurlDownloader::~QtCurlDownloader()
{
    Abort();
}

// Backslashes count as separators too: a last part "a%5Cb.txt" decodes to "a\b.txt", becomes
// "a/b.txt" and yields "b.txt".
QString QtCurlDownloader::TargetName(const QUrl& url)
{
    // A server-chosen name never picks the folder: only its last path part is used.
    QString name =
        QFileInfo(url.fileName(QUrl::FullyDecoded).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    return name;
}

void QtCurlDownloader::SetExpectedFile(qint64 size, const QByteArray& sha256Hex)
{
    m_expectedSize = qMax<qint64>(0, size);
    // Lower case, because OnFinished compares it with toHex(), which writes lower-case digits.
    m_expectedSha256 = sha256Hex.trimmed().toLower();
}

void QtCurlDownloader::Fail(Failure failure)
{
    m_failure = failure;
    // Queued, so a caller of StartDownload hears of an early failure only after that call has
    // returned.
    QMetaObject::invokeMethod(
        this, [this] { emit signalDownloadFinished(false, QString()); }, Qt::QueuedConnection);
}

void QtCurlDownloader::StartDownload(const QUrl& url, const QString& folder)
{
    Abort();
    m_failure = Failure::None;
    CFileUtils::MakeDirPath(folder);
    m_target = QDir(folder).absoluteFilePath(TargetName(url));
    m_writeFailed = false;
    m_tooLarge = false;
    m_received = 0;
    // The hash object serves one download after another, so the bytes of the previous one must go.
    m_hash.reset();
    m_part = std::make_unique<QFile>(m_target + QStringLiteral(".part"));
    if (!m_part->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        OX_LOG_ERROR(QStringLiteral("cannot write %1: %2").arg(m_part->fileName(), m_part->errorString()));
        m_part.reset();
        Fail(Failure::Write);
        return;
    }
    m_part->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    NetworkModule* network = NetworkModule::Get();
    if (!network) {
        OX_LOG_ERROR(QStringLiteral("download of %1 not started: no network module")
                         .arg(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
        const QString part = m_part->fileName();
        m_part.reset();
        QFile::remove(part);
        Fail(Failure::Network);
        return;
    }
    HttpRequest request;
    request.url = url;
    NetworkReply* reply = network->Send(request, this);
    m_reply = reply;
    m_clock.start();
    connect(reply, &NetworkReply::ReadyRead, this, &QtCurlDownloader::OnReadyRead);
    connect(reply, &NetworkReply::Progress, this, [this](qint64 received, qint64 total) {
        // At least 1 ms, so the division below is never by zero. The speed is the average since
        // the start: 2,000,000 bytes after 500 ms give 4,000,000 bytes per second.
        const qint64 ms = qMax<qint64>(1, m_clock.elapsed());
        emit signalDownloadProgress(received, total,
                                    CFileUtils::FormatFileSize(received * 1000 / ms) + QStringLiteral("/s"));
    });
    connect(reply, &NetworkReply::Finished, this, [this, reply] { OnFinished(reply); });
}

void QtCurlDownloader::OnReadyRead()
{
    if (!m_reply || !m_part || m_tooLarge)
        return;
    const QByteArray data = m_reply->ReadAll();
    m_received += data.size();
    if (m_expectedSize > 0 && m_received > m_expectedSize) {
        // Longer than announced: not the file that was asked for, so stop fetching it.
        m_tooLarge = true;
        // The flag is set before this call because Abort brings Finished at once: OnFinished may
        // run inside it, must see the flag, and closes m_part, so nothing here may touch the file
        // afterwards.
        m_reply->Abort();
        return;
    }
    m_hash.addData(data);
    if (m_part->write(data) < 0)
        m_writeFailed = true;
}

void QtCurlDownloader::OnFinished(NetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Takes bytes that arrived without a ReadyRead of their own. It needs m_reply still set, so
    // the pointer is cleared only afterwards.
    OnReadyRead();
    m_reply = nullptr;
    const int status = reply->HttpStatus();
    // The order of the tests matters: a transfer stopped for its size also counts as failed, so
    // m_tooLarge is asked first to report Mismatch instead of Network. Status 0 passes because
    // schemes other than HTTP have no status.
    Failure failure = Failure::None;
    if (m_tooLarge)
        failure = Failure::Mismatch;
    else if (reply->Failed() || !(status == 0 || (status >= 200 && status < 300)))
        failure = Failure::Network;
    else if (m_writeFailed || !m_part->flush())
        failure = Failure::Write;
    else if ((m_expectedSize > 0 && m_received != m_expectedSize) ||
             (!m_expectedSha256.isEmpty() && m_hash.result().toHex() != m_expectedSha256))
        failure = Failure::Mismatch;
    const QString part = m_part->fileName();
    m_part->close();
    m_part.reset();
    // Both names lie in the same folder, so the rename is a single step that also replaces an
    // older file of that name.
    if (failure == Failure::None &&
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(m_target).constData()) != 0)
        failure = Failure::Write;
    // Stored before the signal goes out, so that a receiver can ask LastFailure.
    m_failure = failure;
    if (failure != Failure::None) {
        QFile::remove(part);
        // The query and the user info can carry credentials and are kept out of the log.
        const QString address = reply->Url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        if (failure == Failure::Mismatch)
            OX_LOG_ERROR(
                QStringLiteral("download of %1 deleted: it differs from the expected file").arg(address));
        else
            OX_LOG_ERROR(QStringLiteral("download of %1 failed: %2").arg(address, reply->ErrorText()));
    }
    emit signalDownloadFinished(failure == Failure::None, failure == Failure::None ? m_target : QString());
}

void QtCurlDownloader::Abort()
{
    if (!m_reply)
        return;
    NetworkReply* reply = m_reply;
    m_reply = nullptr;
    // With m_reply cleared and the connections cut, the Finished that Abort causes does not reach
    // OnFinished. The part file is therefore removed here, and no signalDownloadFinished is sent.
    reply->disconnect(this);
    reply->Abort();
    reply->deleteLater();
    if (m_part) {
        const QString part = m_part->fileName();
        m_part.reset();
        QFile::remove(part);
    }
}

} // namespace OxBase
