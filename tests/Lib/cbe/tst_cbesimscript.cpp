// The simulator's script and report on the virtual clock: each report compared whole with a golden
// file (time stamps included), for the timing of lines, delays, clock and date lines, detector and
// module commands, resets, and lines that are not recognised, too long or out of range.
#include <QtTest>

#include <limits>

#include "cbe/cbeclock.h"
#include "cbe/cbesim.h"
#include "cbe/cbestate.h"
#include "cbefixture.h"
#include "cbesimrun.h"
#include "testutil.h"

using namespace cbefix;

namespace {

QString golden(const QString &name)
{
    QFile f(QStringLiteral(TESSIVO_CBE_GOLDEN "/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<no golden %1>").arg(name);
}

// CPU 1, board 1: C1L1S1 smoke writes G1, C1L1M2 output on while input C1L1M3 is on, C1L1M3 writes
// G3, C1L1M4 output, C1L1S5 heat writes G2; G1 and G2 write C1L1M4. 1595 direct groups: the five
// reverse groups are scanned in every 2-ms slot.
void buildImage()
{
    QVERIFY(useImage(1595));
    putBoard(0, 0, 0,
             {{0, DET, PHOT, 1}, {1, MOD, APND, 1}, {2, MOD, MON, 1}, {3, MOD, APND, 2}, {4, DET, THER, 1}});
    setDeviceFormula(0, 0, compile("(G1)", CBE_OWNER_DETECTOR, detector(1, 1, 1), true));
    setDeviceFormula(0, 1, compile("(C1L1M3)", CBE_OWNER_MODULE, module(1, 1, 2), false));
    setDeviceFormula(0, 2, compile("(G3)", CBE_OWNER_MODULE, module(1, 1, 3), true));
    setDeviceFormula(0, 4, compile("(G2)", CBE_OWNER_DETECTOR, detector(1, 1, 5), true));
    setGroup(1, compileGroup("(C1L1M4)", 1, true));
    setGroup(2, compileGroup("(C1L1M4)", 2, true));
}

// The report between the BEGIN line and the END line (both left out).
QString linesOfRun(const QString &report)
{
    const int begin = report.indexOf(QStringLiteral("BEGIN simulation"));
    const int from = report.indexOf('\n', begin) + 1;
    const int to = report.lastIndexOf('[', report.indexOf(QStringLiteral("END simulation")));
    return begin < 0 || to < from ? report : report.mid(from, to - from);
}

// `run` (a call of the simulator) given the script, on a virtual clock from a fresh state; its answer.
template <typename Run>
int runScript(QByteArray script, Run run)
{
    CBE_ResetState();
    CBEVirtualClock clock(cbesim::kCalendar);
    CBE_SetClock(&clock);
    FILE *f = fmemopen(script.data(), size_t(script.size()), "r");
    const int rc = run(f);
    std::fclose(f);
    CBE_SetClock(nullptr);
    return rc;
}

// A report that takes `room` bytes and fails every write after them; `finishes` is its finish().
class FailingReport final : public CBESimReport
{
public:
    FailingReport(qint64 room, bool finishes) : m_room(room), m_finishes(finishes) {}
    bool write(const char *text, size_t size) override
    {
        if (qint64(size) > m_room) {
            m_room = 0;
            return false;
        }
        m_room -= qint64(size);
        bytes.append(text, int(size));
        return true;
    }
    bool finish() override { return m_finishes; }
    QByteArray bytes;

private:
    qint64 m_room;
    bool m_finishes;
};

// The virtual clock of a slow host: every wait ends late, by 0 to 78 ms in turn.
class LateClock final : public CBEClock
{
public:
    uint32_t ms() override { return m_clock.ms(); }
    int64_t calendar() override { return m_clock.calendar(); }
    void wait_until(uint32_t due) override { m_clock.wait_until(due + (m_waits++ % 7) * 13); }

private:
    CBEVirtualClock m_clock{cbesim::kCalendar};
    uint32_t m_waits = 0;
};

} // namespace

class TstCbeSimScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportMatchesGolden_data();
    void reportMatchesGolden();
    void cachesOutliveTheRun();
    void reportThatCannotBeCreatedEndsTheRun();
    void reportThatCannotBeWrittenFailsTheRun_data();
    void reportThatCannotBeWrittenFailsTheRun();
    void fullDeviceFailsTheReportFile();
    void oneLineReport_data();
    void oneLineReport();
    void linesOfASlowHostWaitFromTheEndOfTheLineBefore();
    void oneHourRunsQuickly();
    void outputSwitchingItselfStillLetsTheRunEnd();
    void lostEventsAreReportedAtTheEnd();
    void imageWithoutFormulasIsReported();
};

void TstCbeSimScript::initTestCase()
{
    cbesim::useUtc();
    buildImage();
}

void TstCbeSimScript::reportMatchesGolden_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("golden");
    QTest::newRow("comments and blank lines only: no waits, the end 2.5 s after the start")
        << QByteArray("# a comment\n\n#another\n  \n") << "comments.txt";
    QTest::newRow("delay 0 waits 0.5 s, delay 3 waits 3 s once")
        << QByteArray("delay=0\nC1L1S1=ALARM\ndelay=3\nC1L1S1=NORM\n") << "delay.txt";
    QTest::newRow("date and time lines, a month carried into the year")
        << QByteArray("date=12.31.2024\ndate=31.12.2024\ntime=8:30\ntime=8\ntime=23:59:59\ncmd=TIMESTAMP\n")
        << "clock.txt";
    QTest::newRow("a heat detector's alarm, again, and back to normal")
        << QByteArray("C1L1S5=ALARM\nC1L1S5=ALARM\nC1L1S5=NORM\n") << "heat.txt";
    QTest::newRow("an output switched on by hand, then by its condition")
        << QByteArray("C1L1M2=ON\nC1L1M3=ON\nC1L1M3=OFF\n") << "output.txt";
    QTest::newRow("devices that are not configured or out of range")
        << QByteArray("C1L1S9=ALARM\nC9L1S1=ALARM\nC65L1S1=ALARM\nC1L1M9=ON\n") << "absent.txt";
    QTest::newRow("a reset reports what was on as off") << QByteArray("C1L1S1=ALARM\ncmd=RESET\n") << "reset.txt";
    QTest::newRow("lines not recognised, numbered over all lines")
        << QByteArray("# comment\nfoo=1\n\nC1L1S1=BLAH\ncmd=NOPE\nnoequals\n") << "syntax.txt";
    QTest::newRow("Windows line ends, a line too long, a last line without its end")
        << (QByteArray("C1L1S1=ALARM\r\ncomment=") + QByteArray(300, 'x') + "\ncmd=TIMESTAMP\r\nC1L1S1=NORM")
        << "lines.txt";
    QTest::newRow("a delay out of range, a time past midnight and a date carried, a date before the epoch")
        << QByteArray("delay=100000\ntime=25:00\ndate=13.40.1969\ndate=12.31.1969\n") << "range.txt";
}

void TstCbeSimScript::reportMatchesGolden()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, golden);
    const cbesim::Run run = cbesim::simulate(script);
    QCOMPARE(run.rc, 0);
    CBESIM_COMPARE_REPORT(run.report, ::golden(golden));
}

// A second run keeps the first one's change caches: what was on shows as off at the first report.
void TstCbeSimScript::cachesOutliveTheRun()
{
    CBE_ResetState();
    CBEVirtualClock clock(cbesim::kCalendar);
    QCOMPARE(cbesim::simulate("C1L1S1=ALARM\n", clock).rc, 0);
    const cbesim::Run second = cbesim::simulate("", clock);
    QCOMPARE(second.rc, 0);
    CBESIM_COMPARE_REPORT(second.report, golden("secondrun.txt"));
}

void TstCbeSimScript::reportThatCannotBeCreatedEndsTheRun()
{
    testutil::StdoutCapture out;
    QCOMPARE(runScript("C1L1S1=ALARM\n", [](FILE *f) { return CBE_Simulate(f, "/nonexistent/folder/report.txt"); }), 1);
    QCOMPARE(QString::fromLatin1(CBE_LogText()),
             QStringLiteral("\nERROR: Errore creazione file </nonexistent/folder/report.txt>!\n"));
    QCOMPARE(int(CBE_LogErrors()), 1);
    // The console tells the report's failure, and nothing of a log file, which none names.
    const QString console = QString::fromLatin1(out.take());
    QVERIFY2(console.endsWith(QStringLiteral("\nERROR: Errore creazione file </nonexistent/folder/report.txt>!\n")),
             qPrintable(console));
    QVERIFY2(!console.contains(QStringLiteral("[FlushLog]")), qPrintable(console));
}

void TstCbeSimScript::reportThatCannotBeWrittenFailsTheRun_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("finishes");
    QTest::newRow("no byte written") << qint64(0) << true;
    QTest::newRow("a write fails during the run") << qint64(400) << true;
    QTest::newRow("every write taken, the close fails") << std::numeric_limits<qint64>::max() << false;
}

// The run goes to its end (the console carries every line) and answers 1, with the reason in the log.
void TstCbeSimScript::reportThatCannotBeWrittenFailsTheRun()
{
    QFETCH(qint64, room);
    QFETCH(bool, finishes);
    FailingReport report(room, finishes);
    testutil::StdoutCapture out;
    QCOMPARE(runScript("C1L1S1=ALARM\ncomment=end\n", [&report](FILE *f) { return CBE_SimulateInto(f, report, "r.txt"); }),
             1);
    QVERIFY(report.bytes.size() <= room);
    const QString console = QString::fromLatin1(out.take());
    QVERIFY(console.contains(QStringLiteral("# end\n")));
    QVERIFY(console.contains(QStringLiteral("######## simulazione completata #######\n\nERROR: Errore scrittura file <r.txt>!\n")));
    QVERIFY(QString::fromLatin1(CBE_LogText()).endsWith(QStringLiteral("\nERROR: Errore scrittura file <r.txt>!\n")));
}

// A report file whose bytes fail when they are written out (a full disk) is no complete run.
void TstCbeSimScript::fullDeviceFailsTheReportFile()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")) || QFileInfo(QStringLiteral("/dev/full")).isFile())
        QSKIP("no /dev/full device");
    testutil::StdoutCapture out;
    QCOMPARE(runScript("C1L1S1=ALARM\n", [](FILE *f) { return CBE_Simulate(f, "/dev/full"); }), 1);
    QVERIFY(QString::fromLatin1(CBE_LogText()).endsWith(QStringLiteral("\nERROR: Errore scrittura file </dev/full>!\n")));
}

void TstCbeSimScript::oneLineReport_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("lines");   // the report between the BEGIN and END lines

    // Device numbers.
    const auto key = [](const char *line) { return QString::fromLatin1(line).section('=', 0, 0); };
    const auto absent = [&key](const char *line) {
        return QStringLiteral("[00000501]exec<%1>\n\nERROR: <%2> non configurato\n").arg(QLatin1String(line), key(line));
    };
    const auto syntax = [](const char *line) {
        return QStringLiteral("\nERROR: Errore sintassi linea 1: \"%1\"\n").arg(QLatin1String(line));
    };
    QTest::newRow("CPU 0") << QByteArray("C0L1S1=ALARM") << absent("C0L1S1=ALARM");
    QTest::newRow("CPU 65") << QByteArray("C65L1S1=ALARM") << absent("C65L1S1=ALARM");
    QTest::newRow("negative CPU") << QByteArray("C-1L1S1=ALARM") << absent("C-1L1S1=ALARM");
    QTest::newRow("loop 0") << QByteArray("C1L0S1=ALARM") << absent("C1L0S1=ALARM");
    QTest::newRow("loop 9") << QByteArray("C1L9S1=ALARM") << absent("C1L9S1=ALARM");
    QTest::newRow("detector 0") << QByteArray("C1L1S0=ALARM") << absent("C1L1S0=ALARM");
    QTest::newRow("detector 160") << QByteArray("C1L1S160=ALARM") << absent("C1L1S160=ALARM");
    QTest::newRow("detector 257") << QByteArray("C1L1S257=ALARM") << absent("C1L1S257=ALARM");
    QTest::newRow("module 0") << QByteArray("C1L1M0=ON") << absent("C1L1M0=ON");
    QTest::newRow("largest CPU number") << QByteArray("C2147483647L1S1=ALARM")
                                        << absent("C2147483647L1S1=ALARM");
    // Numbers that do not fit: no device is named, not even the one they would wrap to.
    QTest::newRow("CPU 2^32 + 1") << QByteArray("C4294967297L1S1=ALARM") << syntax("C4294967297L1S1=ALARM");
    QTest::newRow("CPU 2^31") << QByteArray("C2147483648L1S1=ALARM") << syntax("C2147483648L1S1=ALARM");
    QTest::newRow("loop 2^32 + 1") << QByteArray("C1L4294967297S1=ALARM") << syntax("C1L4294967297S1=ALARM");
    QTest::newRow("module 2^32 + 3") << QByteArray("C1L1M4294967299=ON") << syntax("C1L1M4294967299=ON");
    QTest::newRow("a configured detector") << QByteArray("C1L1S1=ALARM")
                                           << QStringLiteral("[00000501]exec<C1L1S1=ALARM>\n[00000506]C1L1M4=ON\n"
                                                             "[00000506]G1=ON\n");

    // Clock lines carry what is beyond a field into the next; refused only when the time they give
    // lies before the epoch or after the year 9999.
    const auto set = [&key](const char *line, const char *date) {
        return QStringLiteral("[00000501]exec<%1>\n[00000501]set %1=%2\n").arg(key(line), QLatin1String(date));
    };
    const auto refused = [&key](const char *line) {
        return QStringLiteral("[00000501]exec<%1>\n\nERROR: Valore fuori limite linea 1: \"%2\"\n")
            .arg(key(line), QLatin1String(line));
    };
    // The simulated clock reads Thu Jan  1 00:00:00 1970 at 501 ms.
    QTest::newRow("hour 25") << QByteArray("time=25:00") << set("time=25:00", "Fri Jan  2 01:00:00 1970");
    QTest::newRow("minute and second 60") << QByteArray("time=23:60:60") << set("time=23:60:60", "Fri Jan  2 00:01:00 1970");
    QTest::newRow("a day of seconds") << QByteArray("time=0:0:86400") << set("time=0:0:86400", "Fri Jan  2 00:00:00 1970");
    QTest::newRow("second 60") << QByteArray("time=8:30:60") << set("time=8:30:60", "Thu Jan  1 08:31:00 1970");
    QTest::newRow("month 13, day 40") << QByteArray("date=13.40.2026") << set("date=13.40.2026", "Tue Feb  9 00:00:00 2027");
    QTest::newRow("before the clock's first year") << QByteArray("time=-1:00") << refused("time=-1:00");
    QTest::newRow("after the clock's last year") << QByteArray("time=2147483647:0")
                                                 << refused("time=2147483647:0");
    QTest::newRow("a date carried past year 9999") << QByteArray("date=99.99.9999")
                                                   << refused("date=99.99.9999");
    QTest::newRow("month 13, day 40 of 1969") << QByteArray("date=13.40.1969")
                                              << set("date=13.40.1969", "Mon Feb  9 00:00:00 1970");
    QTest::newRow("a date before the epoch") << QByteArray("date=12.31.1969") << refused("date=12.31.1969");
    QTest::newRow("hour 2^31") << QByteArray("time=2147483648:0") << refused("time=2147483648:0");
    QTest::newRow("month 2^32 + 1") << QByteArray("date=4294967297.1.2024") << refused("date=4294967297.1.2024");
    QTest::newRow("delay 2^32 + 1 s") << QByteArray("delay=4294967297") << refused("delay=4294967297");
}

void TstCbeSimScript::oneLineReport()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, lines);
    const cbesim::Run run = cbesim::simulate(line + '\n');
    QCOMPARE(run.rc, 0);
    QCOMPARE(linesOfRun(run.report), lines);
}

// Each line waits its 500 ms (more than the command delay) from the end of the line before, however
// late a slow host woke for it.
void TstCbeSimScript::linesOfASlowHostWaitFromTheEndOfTheLineBefore()
{
    CBE_ResetState();
    LateClock clock;
    QByteArray script;
    for (int i = 0; i < 12; ++i)
        script += i % 2 ? "C1L1S1=NORM\n" : "C1L1S1=ALARM\n";
    const cbesim::Run run = cbesim::simulate(script, clock);
    QCOMPARE(run.rc, 0);
    QCOMPARE(cbesim::execStamps(run.report).size(), 12);
    QCOMPARE(cbesim::linesTooClose(run.report), QString());
}

// An hour of script time on the virtual clock takes a fraction of that in host time.
void TstCbeSimScript::oneHourRunsQuickly()
{
    QElapsedTimer timer;
    timer.start();
    const cbesim::Run run = cbesim::simulate("C1L1S1=ALARM\ndelay=3600\nC1L1S1=NORM\n");
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(run.rc, 0);
    QVERIFY(run.report.contains(QStringLiteral("[03601003]exec<C1L1S1=NORM>\n[03601004]C1L1M4=OFF\n")));
    QVERIFY(run.report.contains(QStringLiteral("[03603504]END simulation, time=Thu Jan  1 01:00:03 1970\n")));
    // Generous for a sanitizer build on a loaded host; an hour of real time would be 3.6e6 ms.
    QVERIFY2(elapsed < 20000, qPrintable(QString::number(elapsed)));
}

// An output whose condition is its own state off (written by hand; the compiler refuses it) turns on
// and off at every module scan and never settles: the run still moves on and ends.
void TstCbeSimScript::outputSwitchingItselfStillLetsTheRunEnd()
{
    setDeviceFormula(0, 1, nibbles("A4 D000210 A1 F"));
    QElapsedTimer timer;
    timer.start();
    const cbesim::Run run = cbesim::simulate("delay=2\n");
    setDeviceFormula(0, 1, compile("(C1L1M3)", CBE_OWNER_MODULE, module(1, 1, 2), false));
    QCOMPARE(run.rc, 0);
    QVERIFY(run.report.contains(QStringLiteral("[00003002]END simulation, time=Thu Jan  1 00:00:03 1970\n")));
    QVERIFY(run.report.contains(QStringLiteral("C1L1M2=ON\n")));
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
}

// Events lost to a full ring are counted by the runtime; the report names the counts at its end.
void TstCbeSimScript::lostEventsAreReportedAtTheEnd()
{
    CBE_ResetState();
    cbe::rt().overflows[CBE_Q_LL] = 3;
    cbe::rt().overflows[CBE_Q_CPU] = 1;
    CBEVirtualClock clock(cbesim::kCalendar);
    const cbesim::Run run = cbesim::simulate("# nothing\n", clock);
    QCOMPARE(run.rc, 0);
    QVERIFY(run.report.endsWith(QStringLiteral(
        "# ciclo max di scansione formule inverse = 0ms\n"
        "\nWARNING: Eventi persi per coda piena: LLCBEEventQueue=3 CPUCBEEventQueue=1 CBEEvToLIBQueue=0\n"
        "######## simulazione completata #######\n")));
}

// An image without any compiled formula: a warning, the run goes on. Runs last: the image is replaced.
void TstCbeSimScript::imageWithoutFormulasIsReported()
{
    QVERIFY(KRConf::instance()->init_model(0) == 0);
    const cbesim::Run run = cbesim::simulate("C1L1S1=ALARM\n");
    QCOMPARE(run.rc, 0);
    CBESIM_COMPARE_REPORT(run.report, golden("noformulas.txt"));
}

QTEST_GUILESS_MAIN(TstCbeSimScript)
#include "tst_cbesimscript.moc"
