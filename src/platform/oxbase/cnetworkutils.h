#pragma once
// Network facts of the base library.

#include "oxbase_global.h"

namespace OxBase {

class OXBASE_EXPORT CNetworkUtils
{
public:
    // True when an interface other than the loopback is up and has an address.
    static bool IsNetWorkOnline();
};

} // namespace OxBase
