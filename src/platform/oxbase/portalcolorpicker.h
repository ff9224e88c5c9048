#pragma once
// Lets the user pick a colour anywhere on the screen through the desktop portal
// (org.freedesktop.portal.Screenshot PickColor on the session bus, answered by the Response
// signal of its org.freedesktop.portal.Request object): the way to take a colour from the screen
// where the windowing system lets no program read the screen itself (Wayland). Every Start ends
// with exactly one of the three signals. The bus is reached only when a pick starts.

#include "oxbase_global.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace OxBase {

class OXBASE_EXPORT PortalColorPicker : public QObject
{
    Q_OBJECT
public:
    explicit PortalColorPicker(QObject* parent = nullptr);
    // A pick still waiting for its answer is withdrawn from the portal.
    ~PortalColorPicker() override;

    // Asks the portal for a pick. parentWindow is the portal's name of the asking window
    // ("x11:<hexadecimal id>"), or empty. A second Start while one waits does nothing.
    void Start(const QString& parentWindow = QString());
    bool IsWaiting() const { return m_waiting; }
    // The portal's request object whose answer the pick waits for.
    QString RequestPath() const { return m_requestPath; }

    // The colour of a portal answer's results (a "color" of three doubles from 0 to 1), made
    // 8 bits per channel; invalid when the results hold none.
    static QColor ColorOf(const QVariantMap& results);

    // For tests only: the address of the bus that stands for the session bus (empty: the real
    // session bus).
    static void SetBusAddress(const QString& address);

signals:
    void SignalPicked(QColor color);
    // The user ended the pick without a colour.
    void SignalCancelled();
    // No portal answered, or its answer held no colour; why is for the log.
    void SignalUnavailable(QString why);

private slots:
    void SlotResponse(uint response, const QVariantMap& results);

private:
    void SlotStarted(QDBusPendingCallWatcher* call);
    bool Listen(const QString& requestPath);
    void StopListening();
    void Fail(const QString& why);

    bool m_waiting = false;
    QString m_requestPath;
};

} // namespace OxBase
