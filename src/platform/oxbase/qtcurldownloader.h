#pragma once
// Downloads one file into a folder. The file appears under its final name only when complete
// (it is written as "<name>.part" first) and, when an expected size and digest were given, only
// when it matches them; every download ends with exactly one signalDownloadFinished. Destroying
// the downloader ends a running download.

#include "oxbase_global.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;

namespace OxBase {

class NetworkReply;

class OXBASE_EXPORT QtCurlDownloader : public QObject
{
    Q_OBJECT
public:
    explicit QtCurlDownloader(QObject* parent = nullptr);
    ~QtCurlDownloader() override;

    enum class Failure
    {
        None,
        Network,  // no answer or an error status
        Write,    // the folder or the file could not be written
        Mismatch, // the content differs from the expected size or SHA-256 digest
    };

    // Saves url into folder under the base name of the address ("download" when it has none).
    // The file is readable by its owner only.
    void StartDownload(const QUrl& url, const QString& folder);
    // The name a download of url gets inside its folder.
    static QString TargetName(const QUrl& url);

    // The downloads that follow must be exactly size bytes long (when above 0) with this SHA-256
    // digest (hexadecimal, when not empty); a file that differs is deleted and the download fails
    // with Failure::Mismatch. A download growing past the size is stopped at once.
    void SetExpectedFile(qint64 size, const QByteArray& sha256Hex);
    // Why the last finished download failed (None after a success).
    Failure LastFailure() const { return m_failure; }

signals:
    void signalDownloadProgress(qint64 received, qint64 total, QString speed);
    void signalDownloadFinished(bool success, QString file);

private:
    void OnReadyRead();
    void OnFinished(NetworkReply* reply);
    void Abort();
    void Fail(Failure failure);

    QPointer<NetworkReply> m_reply;
    std::unique_ptr<QFile> m_part;
    QString m_target;
    bool m_writeFailed = false;
    bool m_tooLarge = false;
    qint64 m_received = 0;
    qint64 m_expectedSize = 0;
    QByteArray m_expectedSha256;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    Failure m_failure = Failure::None;
    QElapsedTimer m_clock;
};

} // namespace OxBase
