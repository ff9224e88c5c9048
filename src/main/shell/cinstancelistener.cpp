#include "cinstancelistener.h"

#include "csingleinstanceguard.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

#include <loggerobject.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// True when the process at the other end of the socket runs as this user.
bool IsSameUserPeer(QLocalSocket* socket)
{
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

CInstanceListener::CInstanceListener(QObject* parent) : QObject(parent) {}

CInstanceListener::~CInstanceListener() = default;

bool CInstanceListener::Start(const QString& key)
{
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceListener::OnNewConnection);
    const QString name = CSingleInstanceGuard::ServerName(key);
    // The caller holds the instance lock, so a socket that exists now was left by a process that
    // is gone: nobody answers on it any more.
    QLocalServer::removeServer(name);
    if (m_server->listen(name))
        return true;
    OX_LOG_ERROR(QStringLiteral("Hand-over socket %1 not available: %2").arg(name, m_server->errorString()));
    return false;
}

bool CInstanceListener::IsListening() const
{
    return m_server && m_server->isListening();
}

void CInstanceListener::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!IsSameUserPeer(socket)) {
            OX_LOG_ERROR(QStringLiteral("Hand-over from another user refused"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Accept(socket);
    }
}

void CInstanceListener::Accept(QLocalSocket* socket)
{
    auto record = std::make_shared<QByteArray>();
    auto finish = [this, socket, record](bool complete) {
        if (socket->property("finished").toBool())
            return;
        socket->setProperty("finished", true);
        socket->deleteLater();
        if (complete)
            emit SignalArgumentsReceived(CSingleInstanceGuard::ReadArgumentList(*record));
    };
    auto readMore = [socket, record, finish] {
        record->append(socket->readAll());
        if (record->size() > CSingleInstanceGuard::kMaxRecordSize) {
            socket->abort();
            finish(false);
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, readMore);
    connect(socket, &QLocalSocket::disconnected, this, [socket, record, finish] {
        record->append(socket->readAll());
        finish(record->size() <= CSingleInstanceGuard::kMaxRecordSize);
    });
    QTimer::singleShot(kReadTimeoutMs, socket, [socket, finish] {
        socket->abort();
        finish(false);
    });
    // The peer may have written and closed before the connection was taken.
    if (socket->bytesAvailable() > 0)
        readMore();
    if (socket->state() == QLocalSocket::UnconnectedState)
        finish(true);
}
