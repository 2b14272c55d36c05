// A test object run inside the program's event loop, where the window's pages and deferred
// deletes behave as in the running program.
#pragma once

#include <QObject>
#include <QTest>
#include <QTimer>

#include "zdqkapp.h"

namespace testutil {

// The tests' exit code when one failed, else the loop's.
inline int execInProgramLoop(ZDQkApp &application, QObject &test, int argc, char **argv)
{
    int result = 0;
    QTimer::singleShot(0, [&] {
        result = QTest::qExec(&test, argc, argv);
        application.exit(0);
    });
    const int code = application.run();
    return result != 0 ? result : code;
}

} // namespace testutil
