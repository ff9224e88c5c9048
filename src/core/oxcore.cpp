/*
 * Returns KORVAN_VERSION as a C string through one exported function.
 */
#include "oxcore_global.h"

OXCORE_EXPORT const char* OxCoreVersion()
{
    return KORVAN_VERSION;
}
