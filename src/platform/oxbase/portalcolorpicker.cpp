#include "portalcolorpicker.h"

#include "loggerobject.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cmath>

namespace OxBase {

namespace {

const char kService[] = "org.freedesktop.portal.Desktop";
const char kPath[] = "/org/freedesktop/portal/desktop";
const char kScreenshot[] = "org.freedesktop.portal.Screenshot";
const char kRequest[] = "org.freedesktop.portal.Request";
const char kTestBusName[] = "korvan_portal_bus";
// The portal answers the call at once; the user's part comes later through Response.
const int kCallTimeoutMs = 10000;

QString& TestBusAddress()
{
    static QString address;
    return address;
}

QDBusConnection Bus()
{
    if (TestBusAddress().isEmpty())
        return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(TestBusAddress(), QLatin1String(kTestBusName));
}

QString NextToken()
{
    static int token = 0;
    return QStringLiteral("korvan_pick_%1").arg(++token);
}

} // namespace

PortalColorPicker::PortalColorPicker(QObject* parent) : QObject(parent) {}

PortalColorPicker::~PortalColorPicker()
{
    if (!m_waiting || m_requestPath.isEmpty())
        return;
    const QString path = m_requestPath;
    StopListening();
    Bus().send(QDBusMessage::createMethodCall(QLatin1String(kService), path, QLatin1String(kRequest),
                                              QStringLiteral("Close")));
}

void PortalColorPicker::SetBusAddress(const QString& address)
{
    if (address == TestBusAddress())
        return;
    QDBusConnection::disconnectFromBus(QLatin1String(kTestBusName));
    TestBusAddress() = address;
}

void PortalColorPicker::Start(const QString& parentWindow)
{
    if (m_waiting)
        return;
    m_waiting = true;
    QDBusConnection bus = Bus();
    if (!bus.isConnected()) {
        Fail(QStringLiteral("no session bus (%1)").arg(bus.lastError().message()));
        return;
    }
    // The portal names its request object after the caller and a token the caller chooses:
    // listening before the call leaves no gap for an early answer.
    const QString token = NextToken();
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(QStringLiteral("%1/request/%2/%3").arg(QLatin1String(kPath), sender, token));
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QLatin1String(kScreenshot), QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalColorPicker::SlotStarted);
}

void PortalColorPicker::SlotStarted(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (!m_waiting)
        return;
    if (reply.isError()) {
        Fail(QStringLiteral("%1 (%2)").arg(reply.error().message(), reply.error().name()));
        return;
    }
    // A portal of an older version chooses the request's path itself.
    const QString path = reply.value().path();
    if (path != m_requestPath) {
        StopListening();
        Listen(path);
    }
}

bool PortalColorPicker::Listen(const QString& requestPath)
{
    m_requestPath = requestPath;
    // Only the portal's own answer counts: the sender is matched to the portal's name.
    return Bus().connect(QLatin1String(kService), requestPath, QLatin1String(kRequest),
                         QStringLiteral("Response"), this, SLOT(SlotResponse(uint, QVariantMap)));
}

void PortalColorPicker::StopListening()
{
    if (m_requestPath.isEmpty())
        return;
    Bus().disconnect(QLatin1String(kService), m_requestPath, QLatin1String(kRequest),
                     QStringLiteral("Response"), this, SLOT(SlotResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalColorPicker::SlotResponse(uint response, const QVariantMap& results)
{
    if (!m_waiting)
        return;
    m_waiting = false;
    StopListening();
    // 0: answered, 1: cancelled by the user, 2: ended in another way.
    if (response == 1) {
        emit SignalCancelled();
        return;
    }
    const QColor color = response == 0 ? ColorOf(results) : QColor();
    if (!color.isValid()) {
        const QString why = response == 0
                                ? QStringLiteral("the portal's answer holds no colour")
                                : QStringLiteral("the portal ended the pick (response %1)").arg(response);
        OX_LOG_ERROR(QStringLiteral("colour pick through the desktop portal failed: %1").arg(why));
        emit SignalUnavailable(why);
        return;
    }
    emit SignalPicked(color);
}

void PortalColorPicker::Fail(const QString& why)
{
    m_waiting = false;
    StopListening();
    OX_LOG_ERROR(QStringLiteral("colour pick through the desktop portal failed: %1").arg(why));
    // Never from inside Start: its caller connects first and hears the end afterwards.
    QMetaObject::invokeMethod(
        this, [this, why] { emit SignalUnavailable(why); }, Qt::QueuedConnection);
}

QColor PortalColorPicker::ColorOf(const QVariantMap& results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return QColor();
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return QColor();
    double rgb[3] = {};
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(rgb[i]))
            return QColor();
        channels[i] = qRound(qBound(0.0, rgb[i], 1.0) * 255.0);
    }
    return QColor(channels[0], channels[1], channels[2]);
}

} // namespace OxBase
