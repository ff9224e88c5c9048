#include "oxcontrol_global.h"

// The widget library's version string, for diagnostics.
OXCONTROL_EXPORT const char* OxControlVersion()
{
    return KORVAN_VERSION;
}
