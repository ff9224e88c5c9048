#pragma once

#include <desktopbus.h>

#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace OxBase {

// A colour pick on the portal: listens for the Response of the portal's request object, which the
// portal names after the caller and a token the call chooses (an older portal names it itself).
class DBusPickRequest : public PortalPickRequest
{
    Q_OBJECT
public:
    explicit DBusPickRequest(QObject* owner);
    ~DBusPickRequest() override;

    // Listens and asks the portal; false, with the reason in why, when the bus cannot be reached.
    bool Start(const QString& parentWindow, QString* why);
    QString Path() const override { return m_path; }

private slots:
    void SlotResponse(uint response, const QVariantMap& results);

private:
    void SlotStarted(QDBusPendingCallWatcher* call);
    void Listen(const QString& path);
    void StopListening();

    bool m_waiting = false;
    QString m_path;
};

class DBusDesktopModule : public DesktopBusModule
{
public:
    int ReadColorScheme(int timeoutMs) override;
    bool ShowInFileManager(const QString& path, int timeoutMs) override;
    PortalPickRequest* StartColorPick(const QString& parentWindow, QObject* owner, QString* why) override;
    void SetPickBusAddress(const QString& address) override;
};

} // namespace OxBase

extern "C" Q_DECL_EXPORT OxBase::DesktopBusModule* KorvanDesktopBusModule();
