/*
 * Gathers the bytes of each loopback connection until a whole HTTP request is in, then records it,
 * announces it and picks an answer. A route for the exact method and path wins; otherwise the
 * default status, body and silence flag make the reply. Sending the answer closes the connection.
 * Everything runs in the server's event loop, so a test must keep that loop turning while it
 * waits.
 */
#include "localhttpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray RouteKey(const QByteArray& method, const QString& path)
{
    // SetRoute and the lookup in OnConnection share this key, so "get" and "GET" name the same
    // route, while the path must match in case.
    return method.toUpper() + ' ' + path.toUtf8();
}

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // Other codes still get a complete status line: 429 goes out as "429 Status".
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject* parent) : QTcpServer(parent)
{
    // No port is given, so the system picks a free one and BaseUrl reads it back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &LocalHttpServer::OnConnection);
}

QUrl LocalHttpServer::Url(const QString& path) const
{
    return QUrl(BaseUrl() + path);
}

QString LocalHttpServer::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void LocalHttpServer::SetRoute(const QByteArray& method, const QString& path, const Reply& reply)
{
    SetRoute(method, path, [reply](const Request&) { return reply; });
}

void LocalHttpServer::SetRoute(const QByteArray& method, const QString& path, const Handler& handler)
{
    m_routes.insert(RouteKey(method, path), handler);
}

QList<LocalHttpServer::Request> LocalHttpServer::ReceivedFor(const QString& path) const
{
    QList<Request> found;
    for (const Request& request : m_received) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

void LocalHttpServer::Answer(QTcpSocket* socket, const Reply& reply)
{
    QByteArray head = "HTTP/1.0 " + QByteArray::number(reply.status) + ' ' + ReasonPhrase(reply.status) +
                      "\r\nContent-Type: " + reply.contentType +
                      "\r\nContent-Length: " + QByteArray::number(reply.body.size());
    for (const auto& header : reply.headers)
        head += "\r\n" + header.first + ": " + header.second;
    head += "\r\nConnection: close\r\n\r\n";
    socket->write(head + reply.body);
    // Closes only once the bytes queued by write have gone out.
    socket->disconnectFromHost();
}

void LocalHttpServer::OnConnection()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray& buffer = m_buffers[socket];
            buffer += socket->readAll();
            // A request may come in several pieces; an early return leaves them buffered for the
            // next readyRead.
            const int headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
            int length = 0;
            for (int i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const int colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                request.headers.insert(name, value);
                if (name == "content-length")
                    length = value.toInt();
            }
            // With the blank line found at 35 and Content-Length 5, the request is whole at 35 + 4
            // + 5 = 44 bytes. Without that header the length stays 0.
            if (buffer.size() < headEnd + 4 + length)
                return;
            m_requests.append(buffer);
            const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
            request.method = start.value(0);
            const QUrl target(QString::fromUtf8(start.value(1)));
            request.path = target.path();
            request.query = QUrlQuery(target);
            request.body = buffer.mid(headEnd + 4, length);
            // The body is copied out first, as this leaves the buffer reference dangling.
            m_buffers.remove(socket);
            m_received.append(request);
            // The route is looked up after this, so a directly connected slot can still script the
            // answer to this very request.
            emit RequestReceived(request);

            Reply reply;
            const auto route = m_routes.constFind(RouteKey(request.method, request.path));
            if (route != m_routes.constEnd()) {
                reply = route.value()(request);
            } else {
                reply.status = m_status;
                reply.body = m_body;
                reply.silent = m_silent;
            }
            if (reply.silent)
                return;
            if (reply.delayMs > 0) {
                // The client may hang up during the delay and its socket be deleted; the guard is
                // then null and nothing is sent.
                QPointer<QTcpSocket> guard(socket);
                QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
                    if (guard)
                        Answer(guard, reply);
                });
                return;
            }
            Answer(socket, reply);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}
