#pragma once
// One HTTP request at a time (JSON POST or GET). Every started request ends with exactly one of
// SignalRequestResult, SignalRequestTimeout or SignalRequestCancel, delivered after the start
// call has returned. Emitting SignalStopRequest (or starting another request) cancels the
// running one.

#include "oxbase_global.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTimer;

namespace OxBase {

class NetworkReply;
struct HttpRequest;

class OXBASE_EXPORT CHttpPostRequest : public QObject
{
    Q_OBJECT
public:
    explicit CHttpPostRequest(QObject* parent = nullptr);
    ~CHttpPostRequest() override;

    // token, when not empty, is sent as the request's Authorization header.
    void StartGetRequest(const QUrl& url, const QString& token);
    void StartRequestAsync(const QUrl& url, const QJsonObject& body, const QString& token);

    // HMAC-SHA256 (hexadecimal) of the object's members as "key=value" pairs in key order,
    // joined by "&"; string values are taken as they are, others as compact JSON.
    static QString SignObject(const QJsonObject& object, const QString& key);

    // Milliseconds a request may take before it ends with SignalRequestTimeout (default 30000).
    void SetTimeout(int milliseconds);
    bool IsRunning() const;

signals:
    void SignalRequestResult(QByteArray body);
    void SignalRequestTimeout();
    void SignalRequestCancel();
    void SignalStopRequest();

private:
    enum class EndReason
    {
        None,
        Timeout,
        Cancel
    };
    void Start(HttpRequest request, const QString& token);
    void Stop(EndReason reason);
    void OnFinished(NetworkReply* reply);
    void EmitEnd(EndReason reason, const QByteArray& body);

    QTimer* m_timer = nullptr;
    QPointer<NetworkReply> m_reply;
    EndReason m_endReason = EndReason::None;
    int m_timeout = 30000;
};

} // namespace OxBase
