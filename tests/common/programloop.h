// A test object run inside the program's event loop, where the window's pages and deferred
// deletes behave as in the running program.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "qmlwarnings.h"
#include "warningcollector.h"
#include "zdqkapp.h"

namespace testutil {

// The tests' exit code when one failed, else the loop's. A QML warning the program writes fails
// the test function that runs as it is written (FailOnQmlWarnings, over the tests' log that
// QTest::qInit installs); one written while the window loads, or outside every test function, fails
// the run.
inline int execInProgramLoop(ZDQkApp &application, QObject &test, int argc, char **argv)
{
    int result = 0;
    QStringList outside;
    auto loading = std::make_unique<WarningCollector>();
    QTimer::singleShot(0, [&] {
        outside = loading->qmlWarnings();
        loading.reset();
        QTest::qInit(&test, argc, argv);
        {
            FailOnQmlWarnings running;
            result = QTest::qRun();
            outside << running.outside();
        }
        QTest::qCleanup();
        application.exit(0);
    });
    const int code = application.run();
    // A window that did not load never ran the tests.
    if (loading)
        outside << loading->qmlWarnings();
    if (!outside.isEmpty()) {
        fprintf(stderr, "FAIL!  : QML warnings written outside the test functions:\n%s\n",
                qPrintable(outside.join(QLatin1Char('\n'))));
        return result != 0 ? result : 1;
    }
    return result != 0 ? result : code;
}

} // namespace testutil
