/*
 * Runs at most one HTTP request at a time over the network module and turns its end into one
 * queued signal. Both start functions fill an HttpRequest and pass it to Start, which cancels a
 * running request, sends the new one and arms the timer. A timeout or cancel only records its
 * reason and aborts the reply; the reply's Finished signal then leads to OnFinished, which picks
 * the reason up and hands it to EmitEnd.
 */
#include "chttppostrequest.h"

#include "loggerobject.h"
#include "networkmodule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QStringList>
#include <QTimer>

namespace OxBase {

namespace {

QString SignatureText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const qint64 whole = qint64(number);
        // Whole numbers are written without a fraction or exponent, so 5.0 gives "5"; others keep
        // up to 15 significant digits, so 0.1 + 0.2 gives "0.3".
        return double(whole) == number ? QString::number(whole) : QString::number(number, 'g', 15);
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return QStringLiteral("null");
    }
}

} // namespace

CHttpPostRequest::CHttpPostRequest(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // Stop returns at once when nothing runs, so a stop signal sent while idle produces no cancel
    // signal.
    connect(m_timer, &QTimer::timeout, this, [this] { Stop(EndReason::Timeout); });
    connect(this, &CHttpPostRequest::SignalStopRequest, this, [this] { Stop(EndReason::Cancel); });
}

CHttpPostRequest::~CHttpPostRequest()
{
    if (m_reply) {
        // Nobody listens any more: end quietly.
        NetworkReply* reply = m_reply;
        // Aborting emits Finished, so the pointer is cleared and the connection cut first;
        // otherwise OnFinished would run on an object being destroyed.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->Abort();
        reply->deleteLater();
    }
}

void CHttpPostRequest::StartGetRequest(const QUrl& url, const QString& token)
{
    HttpRequest request;
    request.url = url;
    Start(request, token);
}

void CHttpPostRequest::StartRequestAsync(const QUrl& url, const QJsonObject& body, const QString& token)
{
    HttpRequest request;
    request.url = url;
    request.contentType = QByteArrayLiteral("application/json");
    request.post = true;
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    Start(request, token);
}

void CHttpPostRequest::Start(HttpRequest request, const QString& token)
{
    // The old request must end before m_reply is replaced; its cancel signal is then queued ahead
    // of anything the new request reports.
    Stop(EndReason::Cancel);
    request.authorization = token.toUtf8();
    m_endReason = EndReason::None;
    NetworkModule* network = NetworkModule::Get();
    if (!network) {
        // Without the network module no request can start: it ends as one that failed.
        OX_LOG_ERROR(QStringLiteral("request to %1 not sent: no network module")
                         .arg(request.url.toString(QUrl::RemoveQuery)));
        // Listeners get SignalRequestResult with an empty body, the same signal as for a request
        // that failed on the network.
        EmitEnd(EndReason::None, QByteArray());
        return;
    }
    NetworkReply* reply = network->Send(request, this);
    m_reply = reply;
    // The lambda carries its own reply, which lets OnFinished tell a late end of an earlier reply
    // from the current one.
    connect(reply, &NetworkReply::Finished, this, [this, reply] { OnFinished(reply); });
    m_timer->start(m_timeout);
}

void CHttpPostRequest::Stop(EndReason reason)
{
    if (!m_reply)
        return;
    // Set before Abort, because OnFinished reads the reason while the abort is still in progress.
    m_endReason = reason;
    // abort() finishes the reply, which reports the end through OnFinished.
    m_reply->Abort();
}

void CHttpPostRequest::OnFinished(NetworkReply* reply)
{
    // Deletion is deferred because this runs inside a signal of the reply itself.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    m_timer->stop();
    // The reason is taken and reset here, so it cannot leak into the next request.
    const EndReason reason = m_endReason;
    m_endReason = EndReason::None;
    const QByteArray body = reply->ReadAll();
    if (reason == EndReason::None && reply->Failed())
        OX_LOG_ERROR(QStringLiteral("request to %1 failed: %2")
                         .arg(reply->Url().toString(QUrl::RemoveQuery), reply->ErrorText()));
    EmitEnd(reason, body);
}

void CHttpPostRequest::EmitEnd(EndReason reason, const QByteArray& body)
{
    // Aborting inside finished() would deliver a second end; queue the signal so it always
    // arrives from the event loop, never inside the start or stop call.
    auto emitEnd = [this, reason, body] {
        switch (reason) {
        case EndReason::Timeout:
            emit SignalRequestTimeout();
            break;
        case EndReason::Cancel:
            emit SignalRequestCancel();
            break;
        case EndReason::None:
            emit SignalRequestResult(body);
            break;
        }
    };
    // The lambda holds copies of reason and body, as the members may already serve another request
    // when it runs. If this object is destroyed first, Qt drops the queued call.
    QMetaObject::invokeMethod(this, emitEnd, Qt::QueuedConnection);
}

QString CHttpPostRequest::SignObject(const QJsonObject& object, const QString& key)
{
    QStringList pairs;
    // QJsonObject iterates in key order, not insertion order: {"b": true, "a": 5} is signed as
    // "a=5&b=true".
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString text = SignatureText(it.value());
        pairs << it.key() + QLatin1Char('=') + text;
    }
    const QByteArray mac = QMessageAuthenticationCode::hash(pairs.join(QLatin1Char('&')).toUtf8(),
                                                            key.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(mac.toHex());
}

void CHttpPostRequest::SetTimeout(int milliseconds)
{
    // Zero and negative values become 1 ms. A request already running keeps the limit it was
    // started with.
    m_timeout = qMax(1, milliseconds);
}

bool CHttpPostRequest::IsRunning() const
{
    // Turns false as soon as the reply has ended, which is before the queued end signal reaches
    // its listeners.
    return !m_reply.isNull();
}

} // namespace OxBase
