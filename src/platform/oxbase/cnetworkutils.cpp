/*
 * Answers the online question through the network module; without one it reports offline.
 */
#include "cnetworkutils.h"

#include "networkmodule.h"

namespace OxBase {

bool CNetworkUtils::IsNetWorkOnline()
{
    NetworkModule* network = NetworkModule::Get();
    return network && network->IsOnline();
}

} // namespace OxBase
