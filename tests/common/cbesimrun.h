// Runs of the CBE simulator from the tests: a script held in memory, a report read back whole.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbesim.h"
#include "cbe/cbestate.h"

namespace cbesim {

// Monday 4 March 2024 08:00:00 UTC: the calendar of the virtual clock, shown in the report header.
constexpr int64_t kCalendar = 1709539200;

// Local time is UTC for every test that shows times.
inline void useUtc()
{
    setenv("TZ", "UTC", 1);
    tzset();
}

struct Run {
    int rc = -1;
    QString report;
};

// The report is written as "report.txt" in a fresh folder, so that its header names it so.
inline Run simulate(const QByteArray &script, CBEClock &clock)
{
    Run run;
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return run;
    QByteArray text = script;
    FILE *f = fmemopen(text.data(), size_t(text.size()), "r");
    CBE_SetClock(&clock);
    run.rc = CBE_Simulate(f, "report.txt");
    CBE_SetClock(nullptr);
    if (f)
        std::fclose(f);
    QFile file(QStringLiteral("report.txt"));
    if (file.open(QIODevice::ReadOnly))
        run.report = QString::fromLatin1(file.readAll());
    QDir::setCurrent(before);
    return run;
}

// A run on a virtual clock from a fresh runtime state.
inline Run simulate(const QByteArray &script)
{
    CBE_ResetState();
    CBEVirtualClock clock(kCalendar);
    return simulate(script, clock);
}

// A run on a virtual clock from a fresh runtime state that visits every millisecond and runs every
// scan in full: the report must be the one of simulate().
inline Run simulateStepping(const QByteArray &script)
{
    CBE_ResetState();
    cbe::rt().sim.stepping = true;
    CBEVirtualClock clock(kCalendar);
    Run run = simulate(script, clock);
    cbe::rt().sim.stepping = false;
    return run;
}

// The time stamps of the report's exec lines, in order.
inline QList<int> execStamps(const QString &report)
{
    static const QRegularExpression exec(QStringLiteral("^\\[(\\d{8})\\]exec<"),
                                         QRegularExpression::MultilineOption);
    QList<int> stamps;
    for (auto it = exec.globalMatch(report); it.hasNext();)
        stamps << it.next().captured(1).toInt();
    return stamps;
}

// The first two exec lines 500 ms or less apart, or nothing.
inline QString linesTooClose(const QString &report)
{
    const QList<int> stamps = execStamps(report);
    for (int i = 1; i < stamps.size(); ++i)
        if (stamps.at(i) - stamps.at(i - 1) <= 500)
            return QStringLiteral("lines at %1 and %2 ms").arg(stamps.at(i - 1)).arg(stamps.at(i));
    return QString();
}

// The header every report starts with on the virtual clock of kCalendar.
inline QString header()
{
    return QStringLiteral("Mon Mar  4 08:00:00 2024\n"
                          "KRJ2Struct V2.03 (KRData V0x2602)\n\n"
                          "Simulazione CBE: file <report.txt>\n"
                          "########## inizio simulazione #########\n"
                          "# simulazione CPU1\n"
                          "# simulazione LL1\n"
                          "# tempo minimo tra comandi = 500ms\n"
                          "# tempo tra scansioni CBE inverse su LL = 100ms\n"
                          "[00000000]BEGIN simulation, time= Thu Jan  1 00:00:00 1970\n");
}

// The report's lines compared one by one, so that a failure names the first differing line.
inline bool sameLines(const QString &actual, const QString &expected, QString *firstDifference)
{
    const QStringList a = actual.split('\n');
    const QStringList e = expected.split('\n');
    for (int i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QString x = i < a.size() ? a.at(i) : QStringLiteral("<none>");
        const QString y = i < e.size() ? e.at(i) : QStringLiteral("<none>");
        if (x != y) {
            *firstDifference = QStringLiteral("line %1: actual \"%2\", expected \"%3\"").arg(i + 1).arg(x, y);
            return false;
        }
    }
    return true;
}

} // namespace cbesim

#define CBESIM_COMPARE_REPORT(actual, expected)                                                              \
    do {                                                                                                     \
        QString difference_;                                                                                 \
        if (!cbesim::sameLines((actual), (expected), &difference_))                                          \
            QFAIL(qPrintable(difference_ + QStringLiteral("\n--- actual report ---\n") + (actual)));         \
    } while (0)
