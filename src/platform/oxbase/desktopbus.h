#pragma once
// The base library's uses of the session bus (the desktop portal's colour scheme and colour pick,
// the file manager's "show items") live in a module of their own, libOxDesktopBus, loaded the first
// time one of them is asked for. A program that never reaches the desktop (the engine's benchmarks
// and tools) loads neither Qt D-Bus nor the libraries it brings (libdbus, systemd's, the crypto
// and compression libraries); only these interfaces are part of the base library.

#include "oxbase_global.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace OxBase {

// One colour pick asked of the desktop portal. It ends with exactly one Answered or Failed;
// deleted while it waits, it is withdrawn from the portal.
class OXBASE_EXPORT PortalPickRequest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The portal's request object whose answer the pick waits for.
    virtual QString Path() const = 0;

signals:
    // The portal's answer: response 0 (answered; color is invalid when the answer held none),
    // 1 (cancelled by the user) or another code (ended in another way).
    void Answered(uint response, QColor color);
    // The portal could not be asked; why is for the log.
    void Failed(QString why);
};

class OXBASE_EXPORT DesktopBusModule
{
public:
    virtual ~DesktopBusModule() = default;

    // The portal's colour scheme: 1 prefers dark, 2 prefers light; -1 for no preference, no portal
    // or no answer within timeoutMs. Blocks; safe from any thread.
    virtual int ReadColorScheme(int timeoutMs) = 0;
    // Asks the file manager to show the file selected in its folder; false when none answered.
    virtual bool ShowInFileManager(const QString& path, int timeoutMs) = 0;
    // Asks the portal for a colour pick; parentWindow is the portal's name of the asking window or
    // empty. Null, with the reason in why, when the bus cannot be reached. owner owns the request.
    virtual PortalPickRequest* StartColorPick(const QString& parentWindow, QObject* owner, QString* why) = 0;
    // The bus colour picks go to: empty for the session bus, else an address. For tests.
    virtual void SetPickBusAddress(const QString& address) = 0;

    // The module, loaded on the first call; null when it cannot be loaded (LastError says why).
    // Safe to call from any thread.
    static DesktopBusModule* Get();
    static QString LastError();
};

} // namespace OxBase
