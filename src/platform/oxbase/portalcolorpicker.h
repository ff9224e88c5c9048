#pragma once
// Lets the user pick a colour anywhere on the screen through the desktop portal
// (org.freedesktop.portal.Screenshot PickColor on the session bus, answered by the Response
// signal of its org.freedesktop.portal.Request object): the way to take a colour from the screen
// where the windowing system lets no program read the screen itself (Wayland). Every Start ends
// with exactly one of the three signals. The bus (and the module that speaks to it) is reached only
// when a pick starts.

#include "oxbase_global.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace OxBase {

class PortalPickRequest;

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
    bool IsWaiting() const { return m_request != nullptr; }
    // The portal's request object whose answer the pick waits for.
    QString RequestPath() const;

    // For tests only: the address of the bus that stands for the session bus (empty: the real
    // session bus).
    static void SetBusAddress(const QString& address);

signals:
    void SignalPicked(QColor color);
    // The user ended the pick without a colour.
    void SignalCancelled();
    // No portal answered, or its answer held no colour; why is for the log.
    void SignalUnavailable(QString why);

private:
    void Answer(uint response, const QColor& color);
    void Fail(const QString& why);
    // Ends the wait for the portal's answer.
    void DropRequest();

    PortalPickRequest* m_request = nullptr;
};

} // namespace OxBase
