#pragma once
// The base library's network work (HTTP through QNetworkAccessManager, local sockets) lives in a
// module of its own, libOxNetwork, loaded the first time something asks for the network. Qt
// Network and the libraries it brings (Kerberos, resolver) stay out of every start that never
// reaches a server; only these interfaces are part of the base library.

#include "oxbase_global.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace OxBase {

// One HTTP transfer. Its owner reads what arrived, and after Finished whether it failed.
class OXBASE_EXPORT NetworkReply : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QByteArray ReadAll() = 0;
    // Stops the transfer; Finished follows at once.
    virtual void Abort() = 0;
    // True when the transfer ended with an error (no answer, cancelled, an error status).
    virtual bool Failed() const = 0;
    virtual QString ErrorText() const = 0;
    virtual QUrl Url() const = 0;
    // The HTTP status code of the answer, 0 before one arrived or for other schemes.
    virtual int HttpStatus() const = 0;

signals:
    void Finished();
    void ReadyRead();
    void Progress(qint64 received, qint64 total);
};

struct HttpRequest
{
    QUrl url;
    QByteArray contentType;   // sent as Content-Type when not empty
    QByteArray authorization; // sent as Authorization when not empty
    bool post = false;
    QByteArray body; // the POST body
};

// Receives one record per connection on a local socket from peers of this user.
class OXBASE_EXPORT LocalListener : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A peer wrote the record and closed its end in time, within the size limit.
    void RecordReceived(QByteArray record);
};

class OXBASE_EXPORT NetworkModule
{
public:
    virtual ~NetworkModule() = default;

    // Starts a transfer on a network access manager that lives in owner (made there on first use,
    // so it stays on owner's thread); owner also owns the reply.
    virtual NetworkReply* Send(const HttpRequest& request, QObject* owner) = 0;
    // True when an interface other than the loopback is up and has an address.
    virtual bool IsOnline() = 0;

    // Listens on the socket at path (readable by this user only; a socket left there is replaced).
    // A peer of another user is refused; a record larger than maxRecord or not finished within
    // timeoutMs is dropped. Null, with the reason in error, when the socket cannot be made.
    virtual LocalListener* ListenLocal(const QString& path, int maxRecord, int timeoutMs, QObject* parent,
                                       QString* error) = 0;
    // Connects to path within timeoutMs and writes record; false when nobody listens there or the
    // record could not be written in time.
    virtual bool SendLocal(const QString& path, const QByteArray& record, int timeoutMs) = 0;

    // The module, loaded on the first call; null when it cannot be loaded (LastError says why).
    // Safe to call from any thread.
    static NetworkModule* Get();
    static QString LastError();
};

} // namespace OxBase
