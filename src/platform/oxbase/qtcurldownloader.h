#pragma once
// Downloads one file into a folder. The file appears under its final name only when complete
// (it is written as "<name>.part" first); every download ends with exactly one
// signalDownloadFinished. Destroying the downloader ends a running download.

#include "oxbase_global.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace OxBase {

class OXBASE_EXPORT QtCurlDownloader : public QObject
{
    Q_OBJECT
public:
    explicit QtCurlDownloader(QObject* parent = nullptr);
    ~QtCurlDownloader() override;

    // Saves url into folder under the base name of the address ("download" when it has none).
    void StartDownload(const QUrl& url, const QString& folder);
    // The name a download of url gets inside its folder.
    static QString TargetName(const QUrl& url);

signals:
    void signalDownloadProgress(qint64 received, qint64 total, QString speed);
    void signalDownloadFinished(bool success, QString file);

private:
    void OnReadyRead();
    void OnFinished(QNetworkReply* reply);
    void Abort();

    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_part;
    QString m_target;
    bool m_writeFailed = false;
    QElapsedTimer m_clock;
};

} // namespace OxBase
