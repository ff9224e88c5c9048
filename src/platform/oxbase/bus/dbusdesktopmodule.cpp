// The desktop bus module on Qt D-Bus: the portal's colour scheme and colour pick, and the file
// manager's ShowItems. Loaded by DesktopBusModule::Get on first use; nothing links it.
#include "dbusdesktopmodule.h"

#include <loggerobject.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QUrl>

#include <atomic>
#include <cmath>
#include <mutex>

namespace OxBase {

namespace {

const char kPortalService[] = "org.freedesktop.portal.Desktop";
const char kPortalPath[] = "/org/freedesktop/portal/desktop";
const char kScreenshot[] = "org.freedesktop.portal.Screenshot";
const char kRequest[] = "org.freedesktop.portal.Request";
const char kPickBusName[] = "korvan_portal_bus";
// The portal answers the call at once; the user's part comes later through Response.
const int kPickCallTimeoutMs = 10000;

std::mutex& PickBusMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString& PickBusAddress()
{
    static QString address;
    return address;
}

QDBusConnection PickBus()
{
    QString address;
    {
        std::lock_guard<std::mutex> lock(PickBusMutex());
        address = PickBusAddress();
    }
    if (address.isEmpty())
        return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(address, QLatin1String(kPickBusName));
}

QString NextToken()
{
    static std::atomic<int> token{0};
    return QStringLiteral("korvan_pick_%1").arg(++token);
}

// The colour of a portal answer's results (a "color" of three doubles from 0 to 1), made 8 bits
// per channel; invalid when the results hold none.
QColor ColorOf(const QVariantMap& results)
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

} // namespace

DBusPickRequest::DBusPickRequest(QObject* owner) : PortalPickRequest(owner) {}

DBusPickRequest::~DBusPickRequest()
{
    if (!m_waiting || m_path.isEmpty())
        return;
    const QString path = m_path;
    StopListening();
    PickBus().send(QDBusMessage::createMethodCall(QLatin1String(kPortalService), path,
                                                  QLatin1String(kRequest), QStringLiteral("Close")));
}

bool DBusPickRequest::Start(const QString& parentWindow, QString* why)
{
    QDBusConnection bus = PickBus();
    if (!bus.isConnected()) {
        *why = QStringLiteral("no session bus (%1)").arg(bus.lastError().message());
        return false;
    }
    m_waiting = true;
    // The portal names its request object after the caller and a token the caller chooses:
    // listening before the call leaves no gap for an early answer.
    const QString token = NextToken();
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(QStringLiteral("%1/request/%2/%3").arg(QLatin1String(kPortalPath), sender, token));
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                       QLatin1String(kScreenshot), QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kPickCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DBusPickRequest::SlotStarted);
    return true;
}

void DBusPickRequest::SlotStarted(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (!m_waiting)
        return;
    if (reply.isError()) {
        m_waiting = false;
        StopListening();
        emit Failed(QStringLiteral("%1 (%2)").arg(reply.error().message(), reply.error().name()));
        return;
    }
    // A portal of an older version chooses the request's path itself.
    const QString path = reply.value().path();
    if (path != m_path) {
        StopListening();
        Listen(path);
    }
}

void DBusPickRequest::Listen(const QString& path)
{
    m_path = path;
    // Only the portal's own answer counts: the sender is matched to the portal's name.
    PickBus().connect(QLatin1String(kPortalService), path, QLatin1String(kRequest),
                      QStringLiteral("Response"), this, SLOT(SlotResponse(uint, QVariantMap)));
}

void DBusPickRequest::StopListening()
{
    if (m_path.isEmpty())
        return;
    PickBus().disconnect(QLatin1String(kPortalService), m_path, QLatin1String(kRequest),
                         QStringLiteral("Response"), this, SLOT(SlotResponse(uint, QVariantMap)));
    m_path.clear();
}

void DBusPickRequest::SlotResponse(uint response, const QVariantMap& results)
{
    if (!m_waiting)
        return;
    m_waiting = false;
    StopListening();
    emit Answered(response, response == 0 ? ColorOf(results) : QColor());
}

int DBusDesktopModule::ReadColorScheme(int timeoutMs)
{
    // A desktop without the portal is asked only once per process.
    static std::atomic<bool> portalMissing{false};
    if (portalMissing)
        return -1;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        portalMissing = true;
        return -1;
    }
    // A plain call, not a QDBusInterface, which would first read the portal's whole interface
    // description: a second round trip to a service that may still be starting.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kPortalService), QLatin1String(kPortalPath),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        portalMissing = true;
        return -1;
    }
    QVariant value = reply.arguments().constFirst();
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    const uint scheme = value.toUInt();
    return scheme == 1 || scheme == 2 ? int(scheme) : -1;
}

bool DBusDesktopModule::ShowInFileManager(const QString& path, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString()} << QString();
    return bus.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}

PortalPickRequest* DBusDesktopModule::StartColorPick(const QString& parentWindow, QObject* owner,
                                                     QString* why)
{
    auto* request = new DBusPickRequest(owner);
    if (request->Start(parentWindow, why))
        return request;
    delete request;
    return nullptr;
}

void DBusDesktopModule::SetPickBusAddress(const QString& address)
{
    std::lock_guard<std::mutex> lock(PickBusMutex());
    if (address == PickBusAddress())
        return;
    QDBusConnection::disconnectFromBus(QLatin1String(kPickBusName));
    PickBusAddress() = address;
}

} // namespace OxBase

OxBase::DesktopBusModule* KorvanDesktopBusModule()
{
    static OxBase::DBusDesktopModule module;
    return &module;
}
