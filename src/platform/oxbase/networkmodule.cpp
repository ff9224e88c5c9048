#include "networkmodule.h"

#include "csystemutils.h"
#include "loggerobject.h"

namespace OxBase {

namespace {

using ModuleFunction = NetworkModule* (*)();

struct LoadedModule
{
    NetworkModule* module = nullptr;
    QString error;
};

const LoadedModule& Loaded()
{
    // Made once, by whichever thread asks first; the others wait for it.
    static const LoadedModule loaded = [] {
        LoadedModule result;
        const auto function = reinterpret_cast<ModuleFunction>(CSystemUtils::ResolveModuleFunction(
            QStringLiteral("OxNetwork"), "KorvanNetworkModule", &result.error));
        result.module = function ? function() : nullptr;
        if (!result.module)
            OX_LOG_ERROR(QStringLiteral("network module not loaded: %1").arg(result.error));
        return result;
    }();
    return loaded;
}

} // namespace

NetworkModule* NetworkModule::Get()
{
    return Loaded().module;
}

QString NetworkModule::LastError()
{
    return Loaded().error;
}

} // namespace OxBase
