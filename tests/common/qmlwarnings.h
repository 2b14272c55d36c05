// QML warnings as test failures: each warning of QML (isQmlMessage) logged while a test function
// runs fails that function, in the tests' own log.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <mutex>

#include "warningcollector.h"

namespace testutil {

// While it lives, the first QML warning logged in a test function (or data row) fails it, with the
// warning's text; the warning itself goes on to the tests' log, which shows it unless the test has
// logged more messages than its log shows (-maxwarnings). One that comes from another thread or
// outside any test function is kept, for outside(). Made after the tests' log has taken the
// messages (QTest::qInit, or in a test's initTestCase), so that it passes them on to that log.
class FailOnQmlWarnings
{
public:
    FailOnQmlWarnings() = default;
    FailOnQmlWarnings(const FailOnQmlWarnings &) = delete;
    FailOnQmlWarnings &operator=(const FailOnQmlWarnings &) = delete;

    // The QML warnings logged outside every test function, or from another thread, and an account
    // of the engine not told to its end.
    QStringList outside() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_account.isEmpty() ? m_outside : m_outside + QStringList{m_account.join(QLatin1Char('\n'))};
    }

private:
    // The engine tells of a call from JavaScript whose argument C++ could not take in several lines,
    // from "Could not convert argument" (the script's frames, which name the binding) to "This will
    // throw a JavaScript TypeError ...": they fail the function as one warning.
    void take(const QMessageLogContext &context, const QString &msg)
    {
        if (!isQmlMessage(context, msg))
            return;
        QString warning = msg;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_account.isEmpty() || msg.contains(QLatin1String("Could not convert argument"))) {
                m_account << msg;
                if (!msg.contains(QLatin1String("This will throw a JavaScript TypeError")))
                    return;
                warning = m_account.join(QLatin1Char('\n'));
                m_account.clear();
            }
        }
        report(warning);
    }

    void report(const QString &warning)
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (QTest::currentTestFunction() && application && QThread::currentThread() == application->thread()) {
            if (!QTest::currentTestFailed())
                QTest::qFail(qPrintable(QStringLiteral("QML warning: ") + warning), __FILE__, __LINE__);
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outside << warning;
    }

    mutable std::mutex m_mutex;
    QStringList m_outside;
    QStringList m_account;
    WarningCollector m_collector{[this](const QMessageLogContext &context, const QString &msg) { take(context, msg); }};
};

} // namespace testutil
