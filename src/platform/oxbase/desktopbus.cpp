#include "desktopbus.h"

#include "csystemutils.h"
#include "loggerobject.h"

namespace OxBase {

namespace {

using ModuleFunction = DesktopBusModule* (*)();

struct LoadedModule
{
    DesktopBusModule* module = nullptr;
    QString error;
};

const LoadedModule& Loaded()
{
    // Made once, by whichever thread asks first; the others wait for it.
    static const LoadedModule loaded = [] {
        LoadedModule result;
        const auto function = reinterpret_cast<ModuleFunction>(CSystemUtils::ResolveModuleFunction(
            QStringLiteral("OxDesktopBus"), "KorvanDesktopBusModule", &result.error));
        result.module = function ? function() : nullptr;
        if (!result.module)
            OX_LOG_ERROR(QStringLiteral("desktop bus module not loaded: %1").arg(result.error));
        return result;
    }();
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
