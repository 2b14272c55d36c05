/*
 * Picks the version at compile time, depending on whether TESSIVO_EDITION_XE is defined.
 */
#include "appversion.h"

AppVersion appVersion()
{
#ifdef TESSIVO_EDITION_XE
    return {2, 4, 0};
#else
    return {2, 7, 0};
#endif
}
