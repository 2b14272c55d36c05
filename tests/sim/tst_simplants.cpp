// The simulator over plants built in code and compiled as the tool compiles them: each report, on
// the virtual clock, compared whole with a golden file written from the runtime's rules (time
// stamps included).
//
// How the golden time stamps follow: script lines at 501 ms and every 501 ms after (or the delay
// + 1 ms); reports every 11 ms from the start (11, 22, ...), showing what changed since the last;
// the 200-ms clock ticks at 200, 400, ... ms, so a delay counts whole ticks from the tick its
// condition started in; the reverse scan evaluates 8 groups every 2 ms from group 201 on (200
// direct groups), call k (from 1) taking group 201 + (k - 1) mod 1400 at 2 * ceil(k / 8) ms.
#include <QtTest>

#include <functional>
#include <random>

#include "cbesimrun.h"
#include "simplants.h"

using LayoutFn = std::function<simplants::Layout()>;
Q_DECLARE_METATYPE(LayoutFn)

namespace {

QString golden(const QString &name)
{
    QFile f(QStringLiteral(TESSIVO_SIM_GOLDEN "/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<no golden %1>").arg(name);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// A script of `lines` lines drawn from `seed` (the same on every host): detector and module commands
// (some for devices the plants lack), delays mostly short (the longest outlasts a DEL of 5 s), clock lines just before the minutes and
// days the time windows turn at, resets, time stamps, comments, blank and unrecognised lines.
QByteArray randomScript(quint32 seed, int lines)
{
    std::mt19937 random(seed);
    const auto pick = [&random](uint32_t n) { return int(random() % n); };
    static const char *const detector[] = {"NORM", "ALARM", "PRE", "FAULT"};
    static const char *const module[] = {"OFF", "ON", "FAULT"};
    // A Monday, the last day of 2024, a Tuesday, a date carried into 2027.
    static const char *const dates[] = {"3.4.2024", "3.4.2024", "12.31.2024", "3.5.2024", "13.40.2026"};
    static const int hours[] = {21, 5, 22, 23, 0};
    QByteArray script;
    for (int i = 0; i < lines; ++i) {
        const int kind = pick(100);
        if (kind < 35)
            script += QByteArray("C1L1S") + QByteArray::number(1 + pick(6)) + '=' + detector[pick(4)];
        else if (kind < 55)
            script += QByteArray("C1L1M") + QByteArray::number(1 + pick(8)) + '=' + module[pick(3)];
        else if (kind < 70)
            script += "delay=" + QByteArray::number(pick(8) == 0 ? 5 + pick(8) : pick(3));
        else if (kind < 78)
            script += "time=" + QByteArray::number(hours[pick(5)]) + ":59:" + QByteArray::number(55 + pick(5));
        else if (kind < 82)
            script += QByteArray("date=") + dates[pick(5)];
        else if (kind < 86)
            script += "cmd=RESET";
        else if (kind < 89)
            script += "cmd=TIMESTAMP";
        else if (kind < 93)
            script += "# a comment";
        else if (kind < 96)
            script += "";
        else if (kind < 98)
            script += "C2L1S1=ALARM";
        else
            script += "foo=1";
        script += '\n';
    }
    return script;
}

constexpr int kRandomLines = 60;

} // namespace

class TstSimPlants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportMatchesGolden_data();
    void reportMatchesGolden();
    void steppingGivesTheSameReport_data();
    void steppingGivesTheSameReport();
};

void TstSimPlants::initTestCase()
{
    cbesim::useUtc();
}

void TstSimPlants::reportMatchesGolden_data()
{
    QTest::addColumn<LayoutFn>("layout");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("golden");

    QTest::newRow("a detector activates a group and through it an output; AND, OR, NOT")
        << LayoutFn(simplants::groupsAndOutputs)
        << QByteArray("C1L1S1=ALARM\nC1L1S2=ALARM\nC1L1M5=ON\nC1L1S1=NORM\nC1L1M5=OFF\nC1L1S2=NORM\n")
        << "groups_outputs.txt";
    // Alarm at 501 ms, in tick 2 (400-599 ms): DEL 5 s fires at tick 27 (5400 ms), SDEL 2 s at tick
    // 12 and ends 4 s later at tick 32, DEL 3 s at tick 17 and ends 2 s later at tick 27. The second
    // alarm at 14505 ms is in tick 72.
    QTest::newRow("delayed outputs fire on the 200-ms clock")
        << LayoutFn(simplants::delays)
        << QByteArray("C1L1S1=ALARM\ndelay=9\nC1L1S1=NORM\ndelay=4\nC1L1S1=ALARM\ndelay=7\ncomment=fine\n")
        << "delays.txt";
    // The simulated clock's minute changes 2 s (3 s) after a time line of hh:mm:58 (hh:mm:57).
    QTest::newRow("time windows across midnight, with a weekday and with a date")
        << LayoutFn(simplants::timeWindows)
        << QByteArray("date=3.4.2024\ntime=21:59:58\ndelay=5\ntime=6:00:58\ndelay=5\ndate=12.31.2024\n"
                      "time=22:59:58\ndelay=5\ntime=23:59:57\ndelay=5\ncomment=end\n")
        << "time_windows.txt";
    // G201 is evaluated by calls 1401 k + 1 (702 ms after G7 at 501 ms), G210 by 1401 k + 10
    // (704 ms: the report of 704 ms shows it, the output it drives follows at 715 ms), G202 by
    // 1400 k + 2 (1052 ms and 1752 ms). A second activation of G1 (heat, then smoke: b0, b1) and
    // its release (b0 stays) are reported as new statuses.
    QTest::newRow("cascade of direct groups and reverse groups after them")
        << LayoutFn(simplants::cascade)
        << QByteArray("C1L1S1=ALARM\nC1L1S5=ALARM\nC1L1S1=NORM\nC1L1S5=NORM\n") << "cascade.txt";
    QTest::newRow("exclusions of a group and the tone of a reverse group")
        << LayoutFn(simplants::exclusionsAndTones)
        << QByteArray("C1L1S1=ALARM\nC1L1S2=ALARM\nC1L1S1=NORM\nC1L1S2=NORM\n") << "exclusions_tones.txt";
}

void TstSimPlants::reportMatchesGolden()
{
    QFETCH(LayoutFn, layout);
    QFETCH(QByteArray, script);
    QFETCH(QString, golden);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    simplants::compile(layout(), dir);
    if (QTest::currentTestFailed())
        return;
    const cbesim::Run run = cbesim::simulate(script);
    QCOMPARE(run.rc, 0);
    CBESIM_COMPARE_REPORT(run.report, ::golden(golden));
}

// Jumping over the moments where nothing can change gives the report of the run that visits every
// millisecond and runs every scan in full: for every scenario above, the sample script, and random
// scripts on every plant. The stepping run costs every simulated millisecond: 60 lines (about 40 s
// on the simulated clock) reach the time windows' turns, the delays and the resets, and keep the
// test within a minute on one core under the sanitizers.
void TstSimPlants::steppingGivesTheSameReport_data()
{
    reportMatchesGolden_data();
    QTest::newRow("the sample script") << LayoutFn(simplants::groupsAndOutputs)
                                       << readAll(QStringLiteral(TESSIVO_SIM_EXAMPLES "/sample-script.txt")) << "";
    QByteArray apart;
    const char *const commands[] = {"C1L1S1=ALARM", "C1L1S2=ALARM", "C1L1M5=ON", "C1L1S1=NORM", "C1L1M5=OFF", "C1L1S2=NORM"};
    for (int i = 0; i < 12; ++i)
        apart += QByteArray(commands[i % 6]) + "\ndelay=5\n";
    QTest::newRow("commands 5 s apart") << LayoutFn(simplants::groupsAndOutputs) << apart << "";
    const struct {
        const char *name;
        LayoutFn layout;
    } plants[] = {{"groups and outputs", simplants::groupsAndOutputs},
                  {"delays", simplants::delays},
                  {"time windows", simplants::timeWindows},
                  {"cascade", simplants::cascade},
                  {"exclusions and tones", simplants::exclusionsAndTones}};
    quint32 seed = 0;
    for (const auto &plant : plants) {
        ++seed;
        QTest::addRow("random script %u, %s", seed, plant.name) << plant.layout << randomScript(seed, kRandomLines) << "";
    }
}

void TstSimPlants::steppingGivesTheSameReport()
{
    QFETCH(LayoutFn, layout);
    QFETCH(QByteArray, script);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    simplants::compile(layout(), dir);
    if (QTest::currentTestFailed())
        return;
    const cbesim::Run jumping = cbesim::simulate(script);
    const cbesim::Run stepping = cbesim::simulateStepping(script);
    QCOMPARE(jumping.rc, 0);
    QCOMPARE(stepping.rc, 0);
    CBESIM_COMPARE_REPORT(jumping.report, stepping.report);
}

QTEST_GUILESS_MAIN(TstSimPlants)
#include "tst_simplants.moc"
