/*
 * Reports the version string that was compiled into the base library.
 */
#include "oxbase_global.h"

OXBASE_EXPORT const char* OxBaseVersion()
{
    return KORVAN_VERSION;
}
