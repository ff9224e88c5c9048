/*
 * Answers the library's version as the C string in KORVAN_VERSION.
 */
#include "oxpdf_global.h"

OXPDF_EXPORT const char* OxPdfVersion()
{
    return KORVAN_VERSION;
}
