/*
 * Implements the network module with Qt: HTTP requests wrapped as NetworkReply objects, a check of
 * the network interfaces, and short records passed between processes over local sockets. SendLocal
 * connects, writes one record and disconnects; the listener gathers bytes until that disconnect,
 * which is the only mark of a record's end, and then emits RecordReceived. KorvanNetworkModule
 * hands out the single module object.
 */
#include "qtnetworkmodule.h"

#include "loggerobject.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace OxBase {

namespace {

// Wraps a QNetworkReply so that callers see only the NetworkReply interface; signals are forwarded
// one to one and queries go straight to the Qt reply.
class QtReply : public NetworkReply
{
public:
    QtReply(QNetworkReply* reply, QObject* parent) : NetworkReply(parent), m_reply(reply)
    {
        // The Qt reply is moved from its manager to this wrapper, so deleting the wrapper frees
        // both.
        reply->setParent(this);
        connect(reply, &QNetworkReply::finished, this, &NetworkReply::Finished);
        connect(reply, &QNetworkReply::readyRead, this, &NetworkReply::ReadyRead);
        connect(reply, &QNetworkReply::downloadProgress, this, &NetworkReply::Progress);
    }

    QByteArray ReadAll() override { return m_reply->readAll(); }
    void Abort() override { m_reply->abort(); }
    bool Failed() const override { return m_reply->error() != QNetworkReply::NoError; }
    QString ErrorText() const override { return m_reply->errorString(); }
    QUrl Url() const override { return m_reply->url(); }
    int HttpStatus() const override
    {
        // Gives 0 when no HTTP response has arrived, since the attribute is then invalid.
        return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

private:
    QNetworkReply* m_reply;
};

// True when the process at the other end of the socket runs as this user.
bool IsSameUserPeer(QLocalSocket* socket)
{
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    // The kernel supplies the peer's user id, not the peer. If it cannot be read, the peer counts
    // as a different user.
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

// Takes local connections from the same user and collects one record from each. Every socket has
// its own buffer, and the server is a child of this object.
class QtLocalListener : public LocalListener
{
public:
    QtLocalListener(int maxRecord, int timeoutMs, QObject* parent)
        : LocalListener(parent), m_server(new QLocalServer(this)), m_maxRecord(maxRecord),
          m_timeoutMs(timeoutMs)
    {
        // Limits access to the socket to the current user; OnNewConnection checks each peer's user
        // id as well.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &QtLocalListener::OnNewConnection);
    }

    bool Listen(const QString& path, QString* error)
    {
        // The caller decided this process owns the name, so a socket there now was left by a
        // process that is gone: nobody answers on it any more.
        QLocalServer::removeServer(path);
        if (m_server->listen(path))
            return true;
        if (error)
            *error = m_server->errorString();
        return false;
    }

private:
    void OnNewConnection()
    {
        // Takes all waiting connections, not just one per signal.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            if (!IsSameUserPeer(socket)) {
                OX_LOG_ERROR(QStringLiteral("Local connection from another user refused"));
                socket->abort();
                socket->deleteLater();
                continue;
            }
            Accept(socket);
        }
    }

    void Accept(QLocalSocket* socket)
    {
        // Shared by the handlers below, which run after Accept has returned.
        auto record = std::make_shared<QByteArray>();
        const int maxRecord = m_maxRecord;
        auto finish = [this, socket, record, maxRecord](bool complete) {
            // abort() can raise disconnected on the spot, so one connection may reach finish
            // twice; the property lets only the first call act.
            if (socket->property("finished").toBool())
                return;
            socket->setProperty("finished", true);
            // Deferred, because finish often runs inside one of the socket's own signals.
            socket->deleteLater();
            // The length is checked again because the disconnect handler appends the remaining
            // bytes without checking. With a maximum of 10, a record of 10 bytes passes and one of
            // 11 is dropped.
            if (complete && record->size() <= maxRecord)
                emit RecordReceived(*record);
        };
        auto readMore = [socket, record, finish, maxRecord] {
            record->append(socket->readAll());
            // Cuts an oversized sender off early instead of buffering everything it sends.
            if (record->size() > maxRecord) {
                socket->abort();
                finish(false);
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, readMore);
        connect(socket, &QLocalSocket::disconnected, this, [socket, record, finish] {
            record->append(socket->readAll());
            finish(true);
        });
        // The time runs from taking the connection and is not extended by arriving data. With the
        // socket as context, the timer call is dropped once the socket is deleted.
        QTimer::singleShot(m_timeoutMs, socket, [socket, finish] {
            socket->abort();
            finish(false);
        });
        // The peer may have written and closed before the connection was taken.
        if (socket->bytesAvailable() > 0)
            readMore();
        // A disconnect from before the handlers were attached is not signalled again, so the end
        // is handled here.
        if (socket->state() == QLocalSocket::UnconnectedState)
            finish(true);
    }

    QLocalServer* m_server;
    int m_maxRecord;
    int m_timeoutMs;
};

// Serves both as the longest wait for one connection attempt and as the pause before the next.
constexpr int kConnectStepMs = 100;

} // namespace

NetworkReply* QtNetworkModule::Send(const HttpRequest& request, QObject* owner)
{
    // Each owner gets one manager, created on its first request and reused later. Only direct
    // children are searched, so a manager belonging to a nested object is not picked up.
    auto* manager = owner->findChild<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly);
    if (!manager)
        manager = new QNetworkAccessManager(owner);
    QNetworkRequest message(request.url);
    if (!request.contentType.isEmpty())
        message.setRawHeader("Content-Type", request.contentType);
    if (!request.authorization.isEmpty())
        message.setRawHeader("Authorization", request.authorization);
    // Redirects are followed, except from https to http.
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = request.post ? manager->post(message, request.body) : manager->get(message);
    // The owner frees the wrapper at the latest; a caller may delete it sooner once it has
    // finished.
    return new QtReply(reply, owner);
}

bool QtNetworkModule::IsOnline()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        // An interface counts only when it is up, running and not loopback. This tells of a
        // configured address, not that a remote host can be reached.
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        if (!iface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

LocalListener* QtNetworkModule::ListenLocal(const QString& path, int maxRecord, int timeoutMs,
                                            QObject* parent, QString* error)
{
    // Created without a parent so that a failed Listen destroys it here; on success ownership
    // passes to parent.
    auto listener = std::make_unique<QtLocalListener>(maxRecord, timeoutMs, nullptr);
    if (!listener->Listen(path, error))
        return nullptr;
    listener->setParent(parent);
    return listener.release();
}

// Blocks the calling thread. timeoutMs bounds the connecting phase and then applies afresh to each
// wait for writing and for disconnecting.
bool QtNetworkModule::SendLocal(const QString& path, const QByteArray& record, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    // The listener may not be up yet (its process is still starting): retry for a while.
    while (true) {
        socket.connectToServer(path);
        if (socket.waitForConnected(kConnectStepMs))
            break;
        // Returns the socket to the unconnected state, which the next connectToServer needs.
        socket.abort();
        // Checked after each failed attempt: with 250 ms and attempts refused at once, tries
        // happen at about 0, 100, 200 and 300 ms, and the last one gives up.
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(kConnectStepMs);
    }
    socket.write(record);
    bool written = true;
    // One wait may send only part of the record, so it repeats until the buffer is empty or a wait
    // fails.
    while (written && socket.bytesToWrite() > 0)
        written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    // True means the bytes were written to the socket, not that the listener accepted the record.
    return written;
}

} // namespace OxBase

// The module is built on the first call and lives until the program ends; callers do not own the
// pointer.
OxBase::NetworkModule* KorvanNetworkModule()
{
    static OxBase::QtNetworkModule module;
    return &module;
}
