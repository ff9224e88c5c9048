/*
 * Loads the desktop bus module once and keeps the outcome; Get and LastError read that same
 * result, so a failed load is not tried again.
 */
#include "desktopbus.h"

#include "loadedmodule.h"

namespace OxBase {

namespace {

const LoadedModule<DesktopBusModule>& Loaded()
{
    static const LoadedModule<DesktopBusModule> loaded =
        LoadModule<DesktopBusModule>(QStringLiteral("OxDesktopBus"), "KorvanDesktopBusModule", "desktop bus");
    return loaded;
}

} // namespace

DesktopBusModule* DesktopBusModule::Get()
{
    return Loaded().module;
}

QString DesktopBusModule::LastError()
{
    return Loaded().error;
}

} // namespace OxBase
