// The QtQuickTest cases of quick/, run on engines with the program's context objects.
#include <QtQuickTest>

#include "qmltestcontext.h"

QUICK_TEST_MAIN_WITH_SETUP(tessivo_controls, QmlTestContext)
