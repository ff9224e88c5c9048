/*
 * Gives callers the version text that KORVAN_VERSION held when this source was compiled.
 */
#include "kvtools_global.h"

KVTOOLS_EXPORT const char* KvToolsVersion()
{
    return KORVAN_VERSION;
}
