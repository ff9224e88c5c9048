/*
 * Serves the network module and its load error from one shared load result.
 */
#include "networkmodule.h"

#include "loadedmodule.h"

namespace OxBase {

namespace {

const LoadedModule<NetworkModule>& Loaded()
{
    // Initialised once even when threads race here; a failed load is kept and not tried again.
    static const LoadedModule<NetworkModule> loaded =
        LoadModule<NetworkModule>(QStringLiteral("OxNetwork"), "KorvanNetworkModule", "network");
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
