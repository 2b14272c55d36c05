// The simulator's script and report on the virtual clock: each report compared whole with a golden
// file (time stamps included), for the timing of lines, delays, clock and date lines, detector and
// module commands, resets, and lines that are not recognised, too long or out of range.
#include <QtTest>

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
    QTest::newRow("values out of range") << QByteArray("delay=100000\ntime=25:00\ndate=13.40.1969\n") << "range.txt";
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
    CBE_ResetState();
    CBEVirtualClock clock(cbesim::kCalendar);
    CBE_SetClock(&clock);
    QByteArray script("C1L1S1=ALARM\n");
    FILE *f = fmemopen(script.data(), size_t(script.size()), "r");
    testutil::StdoutCapture out;
    QCOMPARE(CBE_Simulate(f, "/nonexistent/folder/report.txt"), 1);
    std::fclose(f);
    CBE_SetClock(nullptr);
    QCOMPARE(QString::fromLatin1(CBE_LogText()),
             QStringLiteral("\nERROR: Errore creazione file </nonexistent/folder/report.txt>!\n"));
    QCOMPARE(int(CBE_LogErrors()), 1);
    QVERIFY(QString::fromLatin1(out.take()).contains(QStringLiteral("[FlushLog]Errore creazione file <>!\n")));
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
