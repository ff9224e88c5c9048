#pragma once
// A tiny HTTP/1.0 peer on 127.0.0.1 for the tests of requests and downloads: answers every request with a
// fixed body, or keeps silent so the caller runs into its time-out.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class LocalHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit LocalHttpServer(QObject* parent = nullptr);

    void SetReply(const QByteArray& body) { m_body = body; }
    void SetSilent(bool silent) { m_silent = silent; }
    void SetStatus(int status) { m_status = status; }
    QUrl Url(const QString& path) const;

    // Raw request texts received so far (head and body).
    QList<QByteArray> Requests() const { return m_requests; }

private:
    void OnConnection();

    QByteArray m_body = "{}";
    bool m_silent = false;
    int m_status = 200;
    QList<QByteArray> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
