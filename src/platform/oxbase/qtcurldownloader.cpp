#include "qtcurldownloader.h"

#include "cfileutils.h"
#include "loggerobject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstdio>

namespace OxBase {

QtCurlDownloader::QtCurlDownloader(QObject* parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
}

QtCurlDownloader::~QtCurlDownloader()
{
    Abort();
}

QString QtCurlDownloader::TargetName(const QUrl& url)
{
    // A server-chosen name never picks the folder: only its last path part is used.
    QString name =
        QFileInfo(url.fileName(QUrl::FullyDecoded).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    return name;
}

void QtCurlDownloader::StartDownload(const QUrl& url, const QString& folder)
{
    Abort();
    CFileUtils::MakeDirPath(folder);
    m_target = QDir(folder).absoluteFilePath(TargetName(url));
    m_writeFailed = false;
    m_part = std::make_unique<QFile>(m_target + QStringLiteral(".part"));
    if (!m_part->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        OX_LOG_ERROR(QStringLiteral("cannot write %1: %2").arg(m_part->fileName(), m_part->errorString()));
        m_part.reset();
        QMetaObject::invokeMethod(
            this, [this] { emit signalDownloadFinished(false, QString()); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_manager->get(request);
    m_reply = reply;
    m_clock.start();
    connect(reply, &QNetworkReply::readyRead, this, &QtCurlDownloader::OnReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        const qint64 ms = qMax<qint64>(1, m_clock.elapsed());
        emit signalDownloadProgress(received, total,
                                    CFileUtils::FormatFileSize(received * 1000 / ms) + QStringLiteral("/s"));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
}

void QtCurlDownloader::OnReadyRead()
{
    if (m_reply && m_part && m_part->write(m_reply->readAll()) < 0)
        m_writeFailed = true;
}

void QtCurlDownloader::OnFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    OnReadyRead();
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300));
    ok = ok && !m_writeFailed && m_part->flush();
    const QString part = m_part->fileName();
    m_part->close();
    m_part.reset();
    if (ok)
        ok = std::rename(QFile::encodeName(part).constData(), QFile::encodeName(m_target).constData()) == 0;
    if (!ok) {
        QFile::remove(part);
        OX_LOG_ERROR(
            QStringLiteral("download of %1 failed: %2")
                .arg(reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo), reply->errorString()));
    }
    emit signalDownloadFinished(ok, ok ? m_target : QString());
}

void QtCurlDownloader::Abort()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    if (m_part) {
        const QString part = m_part->fileName();
        m_part.reset();
        QFile::remove(part);
    }
}

} // namespace OxBase
