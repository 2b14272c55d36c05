// The QtQuickTest cases of plantpages/: the plant pages edited through their controls over a
// real plant and the program's models.
#include <QtQuickTest>

#include "plantpagesetup.h"

QUICK_TEST_MAIN_WITH_SETUP(tessivo_plantpages, PlantPageSetup)
