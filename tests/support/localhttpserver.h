#pragma once
// A tiny HTTP/1.0 peer on 127.0.0.1 for the tests of requests and downloads. By default it answers every
// request with one fixed body, or keeps silent so the caller runs into its time-out. Routes script it
// further: a method and a path (without the query) get their own answer, fixed or computed from the
// request, optionally held back for a while; every request is kept, parsed, for the test to check.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

class LocalHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method; // "GET", "POST", ...
        QString path;      // without the query
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers; // further header lines
        int delayMs = 0;                              // held back this long before answering
        bool silent = false;                          // never answered
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LocalHttpServer(QObject* parent = nullptr);

    void SetReply(const QByteArray& body) { m_body = body; }
    void SetSilent(bool silent) { m_silent = silent; }
    void SetStatus(int status) { m_status = status; }
    QUrl Url(const QString& path) const;
    // http://127.0.0.1:<port> without a trailing slash, for a configured base address.
    QString BaseUrl() const;

    // Scripted answers; a route set again replaces the earlier one.
    void SetRoute(const QByteArray& method, const QString& path, const Reply& reply);
    void SetRoute(const QByteArray& method, const QString& path, const Handler& handler);
    void ClearRoutes() { m_routes.clear(); }

    // Raw request texts received so far (head and body).
    QList<QByteArray> Requests() const { return m_requests; }
    // The same requests, parsed.
    QList<Request> Received() const { return m_received; }
    // Requests received for one path (any method).
    QList<Request> ReceivedFor(const QString& path) const;

signals:
    void RequestReceived(const LocalHttpServer::Request& request);

private:
    void OnConnection();
    void Answer(QTcpSocket* socket, const Reply& reply);

    QByteArray m_body = "{}";
    bool m_silent = false;
    int m_status = 200;
    QList<QByteArray> m_requests;
    QList<Request> m_received;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QByteArray, Handler> m_routes; // "METHOD path"
};
