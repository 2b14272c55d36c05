// Propagation: write lists of the board and the CPU, the group counts and the events between the
// sides, the group cascade, the reverse scan, the board scan, the module scan and the sensitivity
// level.
#include <QtTest>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbestate.h"
#include "cbefixture.h"
#include "cbesimrun.h"
#include "testutil.h"

using namespace cbefix;
using KRData::PointRef;

namespace {

// Board 0 (CPU 1): C1L1S1 smoke and C1L1S2 heat in zone 1, C1L1M3 input and C1L1M4 output in zone 2,
// C1L1M5 output in zone 3. Board 1 (CPU 2): C2L1M1 output in zone 4. 10 direct groups.
void buildImage()
{
    QVERIFY(useImage(10));
    putBoard(0, 0, 0,
             {{0, DET, PHOT, 1}, {1, DET, THER, 1}, {2, MOD, MON, 2}, {3, MOD, APND, 2}, {4, MOD, APND, 3}});
    putBoard(1, 1, 0, {{0, MOD, APND, 4}});
}

QByteArray hex(const CBEEvent &e)
{
    return QByteArray(reinterpret_cast<const char *>(e.b), 8).toHex(' ');
}

// A read ahead over a ring gives each of its events once: one read more than it has places is a
// read that never ends, shown as this text in place of the events after it.
const QByteArray kNoEnd("no end of the ring");

// Whether a read ahead over the ring `id` may go on after `out`; else `out` ends with kNoEnd.
bool readOn(CBEQueueId id, QList<QByteArray> &out)
{
    if (out.size() <= CBE_Queue(id)->places)
        return true;
    out << kNoEnd;
    return false;
}

// The events of a ring read ahead and committed, one text each.
QList<QByteArray> drain(CBEQueueId id)
{
    QList<QByteArray> out;
    CBEEvent e;
    if (id == CBE_Q_LIB) {
        for (bool restart = true; readOn(id, out) && CBE_ReadCBEEventToLIB(&e, restart); restart = false)
            out << hex(e);
        CBE_ClearCBEEventToLIB();
    } else if (id == CBE_Q_LL) {
        for (bool restart = true; readOn(id, out) && CBE_ReadEventFromCBEOUT(&e, restart); restart = false)
            out << hex(e);
        CBE_ClearEventFromCBEOUT();
    } else {
        CBEQueue *q = CBE_Queue(CBE_Q_CPU);
        while (q->fullQueue || q->Rindex != q->Windex) {
            out << hex(q->events[q->Rindex]);
            q->Rindex = uint16_t((q->Rindex + 1) & (q->places - 1));
            q->fullQueue = 0;
        }
    }
    return out;
}

// The events of the board's ring, left in it.
QList<QByteArray> peekBoard()
{
    QList<QByteArray> out;
    CBEEvent e;
    for (bool restart = true; readOn(CBE_Q_LL, out) && CBE_ReadEventFromCBEOUT(&e, restart); restart = false)
        out << hex(e);
    return out;
}

QByteArray deviceCbe(uint32_t block, uint32_t index)
{
    QByteArray r(32, '\0');
    KRConf::instance()->get_data(70 + block, r.data(), 32, KRData::DeviceProgImage::record_offset(index) + 11);
    return r;
}

// A board device changing, as the simulator reports it to the runtime: LL image.
void boardChange(const PointRef &ref, uint32_t index, uint8_t type)
{
    CBE_SelectImage(0);
    const QByteArray cbe = deviceCbe(0, index);
    CBE_AlarmDevCBEAnalisys(ref, reinterpret_cast<const uint8_t *>(cbe.constData()), type);
}

// Events of the board moved to the CPU and handled there, as many as there are.
void cpuHandlesAll()
{
    for (int guard = 0; guard < 200; ++guard) {
        CBE_SelectImage(0);
        CBE_LLScan();
        CBE_SelectImage(1);
        CBE_CBEEventRxHnd();
        CBE_GroupCBEHandler();
        const CBEQueue *cpu = CBE_Queue(CBE_Q_CPU);
        if (CBE_CBEOUTEmpty() && !cpu->fullQueue && cpu->Rindex == cpu->Windex &&
            !(*CBE_CPUFlags() & CBE_CPU_CASCADE))
            return;
    }
    QFAIL("events still waiting");
}

void groupEvent(int number, bool edg)
{
    CBEEvent e;
    e.b[0] = CBE_EV_GROUP;
    e.set_word(uint16_t((number - 1) | (edg ? CBE_GE_EDG : 0)));
    CBE_CBEEventRx(1, &e);
}

int actCnt(int number)
{
    return CBE_GroupCounter(uint32_t(number - 1))[0] & 0x0FFF;
}

int cpuGroupStatus(int number)
{
    CBE_SelectImage(1);
    return CBE_GetGroupStatus(uint32_t(number - 1));
}

void clearGroups()
{
    for (int g = 1; g <= 30; ++g)
        setGroup(g, nibbles("F0"), g <= 10);
    setGroup(1600, nibbles("F0"), false);
    for (uint32_t i = 0; i < 5; ++i)
        setDeviceFormula(0, i, nibbles("F0"));
}

} // namespace

class TstCbePropagate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void smokeAlarmCountsItsGroup();
    void heatAndSmokeGiveAllThreeBits();
    void groupWritingALowerGroupIsSkippedAndStartsNoCascade();
    void cascadeVisitsTheGroupsItMarked();
    void moduleOfAnotherCpuTravelsAsAnEvent();
    void outputFollowsItsWritesAndItsCondition();
    void reverseScanComesBackToTheDirectCount();
    void reverseScanSetsAndClearsTheActiveBit();
    void cpuEventsWaitForRoomTowardsTheBoard();
    void groupEventForReverseGroupRunsItsRecordAsAList();
    void boardRunsAChangedDirectGroupOnItsOwnDevices();
    void boardWithoutDirectGroupsScansNothing();
    void boardBlockIsCopiedWholeAfter30Seconds();
    void exclusionsGoAsEventsFromTheBoardAndAsLinesFromTheCpu();
    void cascadeFromTheLastGroupStaysInRange();
    void sensitivityLevelFromTheGroups_data();
    void sensitivityLevelFromTheGroups();

private:
    CBEVirtualClock m_clock;
};

void TstCbePropagate::initTestCase()
{
    cbesim::useUtc();
    buildImage();
}

void TstCbePropagate::init()
{
    clearGroups();
    CBE_ResetState();
    CBE_SetClock(&m_clock);
    CBE_CPUInitCBE();
    CBE_LLInitCBE();
}

void TstCbePropagate::cleanup()
{
    CBE_SetClock(nullptr);
}

// A smoke detector writing group 5: one event with the smoke bit to the CPU, which counts the
// group, marks it active and tells the board; back to normal releases it the same way.
void TstCbePropagate::smokeAlarmCountsItsGroup()
{
    setDeviceFormula(0, 0, compile("(G5)", CBE_OWNER_DETECTOR, detector(1, 1, 1), true));
    boardChange(detector(1, 1, 1), 0, 11);
    CBE_SelectImage(0);
    QCOMPARE(int(CBE_GetDevStatus(detector(1, 1, 1))), 3);
    QCOMPARE(peekBoard(), QList<QByteArray>{"01 00 04 50 00 00 00 00"});
    CBE_LLScan();
    QVERIFY(CBE_CBEOUTEmpty());
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(5), 1);
    QCOMPARE(cpuGroupStatus(5), 4);
    QCOMPARE(int(CBE_GroupFlags(4)), int(CBE_GF_SMK));
    QCOMPARE(drain(CBE_Q_LIB), QList<QByteArray>{"01 00 04 50 00 00 00 00"});

    boardChange(detector(1, 1, 1), 0, 15);
    QCOMPARE(peekBoard(), QList<QByteArray>{"01 00 04 00 00 00 00 00"});
    CBE_LLScan();
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(5), 0);
    QCOMPARE(cpuGroupStatus(5), 0);
    QCOMPARE(int(CBE_GroupFlags(4)), 0);
    QCOMPARE(drain(CBE_Q_LIB), QList<QByteArray>{"01 00 04 00 00 00 00 00"});
}

void TstCbePropagate::heatAndSmokeGiveAllThreeBits()
{
    setDeviceFormula(0, 0, compile("(G5)", CBE_OWNER_DETECTOR, detector(1, 1, 1), true));
    setDeviceFormula(0, 1, compile("(G5)", CBE_OWNER_DETECTOR, detector(1, 1, 2), true));
    boardChange(detector(1, 1, 1), 0, 11);
    boardChange(detector(1, 1, 2), 1, 10);
    cpuHandlesAll();
    QCOMPARE(actCnt(5), 2);
    QCOMPARE(cpuGroupStatus(5), 7);
    // Each increment goes to the board, with the bits received.
    QCOMPARE(drain(CBE_Q_LIB), (QList<QByteArray>{"01 00 04 50 00 00 00 00", "01 00 04 30 00 00 00 00"}));
}

// Group 10's list writes G5 (not higher: error 12, skipped) and G12 (counted); the error keeps the
// cascade from starting.
void TstCbePropagate::groupWritingALowerGroupIsSkippedAndStartsNoCascade()
{
    setGroup(10, nibbles("A0 9500 9C00 A1 F"));
    groupEvent(10, true);
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(10), 1);
    QCOMPARE(actCnt(5), 0);
    QCOMPARE(actCnt(12), 1);
    QCOMPARE(int(*CBE_CPUFlags() & CBE_CPU_CASCADE), 0);
}

// Group 3 writes G7, G7 writes G9: the event handler counts G7 and starts the cascade; each handler
// call runs one marked group; the cascade ends past the direct groups; a second event waits.
void TstCbePropagate::cascadeVisitsTheGroupsItMarked()
{
    setGroup(3, compileGroup("(G7)", 3, true));
    setGroup(7, compileGroup("(G9)", 7, true));
    setGroup(9, compileGroup("(C1L1M4)", 9, true));
    groupEvent(3, true);
    groupEvent(4, true);
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(3), 1);
    QCOMPARE(actCnt(7), 1);
    QCOMPARE(int(CBE_GroupFlags(6) & CBE_GF_PENDING), int(CBE_GF_PENDING));
    QVERIFY(*CBE_CPUFlags() & CBE_CPU_CASCADE);

    CBE_CBEEventRxHnd();   // waits while the cascade runs
    QCOMPARE(actCnt(4), 0);
    CBE_GroupCBEHandler(); // G7
    QCOMPARE(actCnt(9), 1);
    QCOMPARE(int(CBE_GroupFlags(6) & CBE_GF_PENDING), 0);
    CBE_GroupCBEHandler(); // G9: its module is the board's
    QCOMPARE(int(CBE_GroupFlags(8) & CBE_GF_PENDING), 0);
    QVERIFY(*CBE_CPUFlags() & CBE_CPU_CASCADE);
    CBE_GroupCBEHandler(); // past G10
    QCOMPARE(int(*CBE_CPUFlags() & CBE_CPU_CASCADE), 0);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(4), 1);
    QCOMPARE(cpuGroupStatus(9), 4);
}

void TstCbePropagate::moduleOfAnotherCpuTravelsAsAnEvent()
{
    setDeviceFormula(0, 0, compile("(C2L1M1)", CBE_OWNER_DETECTOR, detector(1, 1, 1), true));
    boardChange(detector(1, 1, 1), 0, 11);
    const QList<QByteArray> events = drain(CBE_Q_LL);
    QCOMPARE(events, QList<QByteArray>{"0d 00 01 20 00 00 00 00"});
    CBEEvent e;
    std::memcpy(e.b, QByteArray::fromHex(events.first()).constData(), 8);
    CBE_CBEEventRx(1, &e);
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(int(CBE_GetDevStatus(module(2, 1, 1))), 3);
}

// C1L1M4's condition is its input C1L1M3; C1L1S1's list writes C1L1M4. The output is on while either
// holds (after the module scan) and off when both are off.
void TstCbePropagate::outputFollowsItsWritesAndItsCondition()
{
    setDeviceFormula(0, 0, compile("(C1L1M4)", CBE_OWNER_DETECTOR, detector(1, 1, 1), true));
    setDeviceFormula(0, 3, compile("(C1L1M3)", CBE_OWNER_MODULE, module(1, 1, 4), false));
    const PointRef out = module(1, 1, 4);
    const auto state = [&out] {
        CBE_SelectImage(0);
        ScanCBEMod(out);
        return int(CBE_GetDevStatus(out));
    };
    QCOMPARE(state(), 0);
    boardChange(detector(1, 1, 1), 0, 11);
    QCOMPARE(int(CBE_DeviceCounter(0, 3)[0] & 0x0FFF), 1);
    QCOMPARE(state(), 3);
    CBE_SetDevState(module(1, 1, 3), 3);
    QCOMPARE(state(), 3);
    boardChange(detector(1, 1, 1), 0, 15);
    QCOMPARE(int(CBE_DeviceCounter(0, 3)[0] & 0x0FFF), 0);
    QCOMPARE(state(), 3);
    CBE_SetDevState(module(1, 1, 3), 0);
    QCOMPARE(state(), 0);
    // The scan leaves input modules alone.
    CBE_SetDevState(module(1, 1, 3), 1);
    ScanCBEMod(module(1, 1, 3));
    QCOMPARE(int(CBE_GetDevStatus(module(1, 1, 3))), 1);
}

// With 10 direct groups the scan starts at index 10; the call that evaluates group 1600 returns 10.
void TstCbePropagate::reverseScanComesBackToTheDirectCount()
{
    CBE_SelectImage(1);
    QCOMPARE(int(cbe::rt().reverseScan), 10);
    for (int call = 1; call < 1590; ++call)
        QCOMPARE(int(CBE_ReverseScan()), 10 + call);
    QCOMPARE(int(CBE_ReverseScan()), 10);
    QCOMPARE(int(CBE_ReverseScan()), 11);
}

void TstCbePropagate::reverseScanSetsAndClearsTheActiveBit()
{
    setGroup(11, compileGroup("OR(G5)", 11, false));
    CBE_SelectImage(1);
    const uint8_t active = 4, off = 0;
    CBE_WriteGroupStatus(4, 1, &active);
    QCOMPARE(int(CBE_ReverseScan()), 11);
    QCOMPARE(cpuGroupStatus(11), 4);
    QCOMPARE(drain(CBE_Q_LIB), QList<QByteArray>{"01 00 0a 00 00 00 00 00"});
    cbe::rt().reverseScan = 10;
    CBE_ReverseScan();
    QVERIFY(drain(CBE_Q_LIB).isEmpty());
    CBE_SelectImage(1);
    CBE_WriteGroupStatus(4, 1, &off);
    cbe::rt().reverseScan = 10;
    CBE_ReverseScan();
    QCOMPARE(cpuGroupStatus(11), 0);
    QCOMPARE(drain(CBE_Q_LIB), QList<QByteArray>{"01 00 0a 00 00 00 00 00"});
}

// With fewer than 20 free places towards the board, the CPU's events and the cascade wait; the
// reverse scan waits only while that ring is full.
void TstCbePropagate::cpuEventsWaitForRoomTowardsTheBoard()
{
    setGroup(3, compileGroup("(G7)", 3, true));
    for (int i = 0; i < 1005; ++i)
        QVERIFY(L_CBEEventToLIB(CBEEvent()));
    groupEvent(3, true);
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(3), 0);
    QCOMPARE(int(CBE_ReverseScan()), 11);
    for (int i = 0; i < 19; ++i)
        QVERIFY(L_CBEEventToLIB(CBEEvent()));
    QCOMPARE(int(CBE_Queue(CBE_Q_LIB)->fullQueue), 1);
    QCOMPARE(int(CBE_ReverseScan()), 11);
    QCOMPARE(drain(CBE_Q_LIB).size(), 1024);
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(3), 1);
}

// A group event for a reverse group runs its record as a write list: a condition ("OR(") is an
// error and writes nothing; a record that begins with "(" is run.
void TstCbePropagate::groupEventForReverseGroupRunsItsRecordAsAList()
{
    setGroup(20, compileGroup("OR(G5)", 20, false));
    setGroup(21, nibbles("A0 9910 A1 F"));
    groupEvent(20, true);
    groupEvent(21, true);
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(20), 1);
    QCOMPARE(actCnt(5), 0);
    CBE_CBEEventRxHnd();
    QCOMPARE(actCnt(21), 1);
    QCOMPARE(actCnt(25), 1);
}

// A direct group whose status changes on the board side is run there at its place in the board's
// group scan: its own devices are written, one scan position per call.
void TstCbePropagate::boardRunsAChangedDirectGroupOnItsOwnDevices()
{
    setGroup(5, compileGroup("(C1L1M4 C1L1M5 G7)", 5, true));
    CBE_SelectImage(0);
    const uint8_t active = 4;
    CBE_WriteGroupStatus(4, 1, &active);
    for (int call = 0; call < 4; ++call)
        CBE_LLScan();
    QCOMPARE(int(CBE_GetDevStatus(module(1, 1, 4))), 0);
    CBE_LLScan();
    QCOMPARE(int(CBE_GetDevStatus(module(1, 1, 4))), 3);
    QCOMPARE(int(CBE_GetDevStatus(module(1, 1, 5))), 3);
    QCOMPARE(int(CBE_DeviceCounter(0, 4)[0] & 0x0FFF), 1);
    // Group writes are the CPU's: nothing to the CPU from here.
    QVERIFY(drain(CBE_Q_LL).isEmpty());
    // The released group takes the outputs back.
    const uint8_t off = 0;
    CBE_WriteGroupStatus(4, 1, &off);
    for (int call = 0; call < 10; ++call)
        CBE_LLScan();
    QCOMPARE(int(CBE_GetDevStatus(module(1, 1, 4))), 0);
}

// No direct groups: the board's group scan stays at 0.
void TstCbePropagate::boardWithoutDirectGroupsScansNothing()
{
    KRConf *conf = KRConf::instance();
    const uint8_t none[2] = {0, 0};
    QVERIFY(conf->set_data(2, none, 2, KRData::krx::OFF_DIRECT_GROUPS) <= 0);
    CBE_SelectImage(0);
    for (int call = 0; call < 5; ++call)
        CBE_LLScan();
    QCOMPARE(int(cbe::rt().groupScan), 0);
    const uint8_t ten[2] = {10, 0};
    QVERIFY(conf->set_data(2, ten, 2, KRData::krx::OFF_DIRECT_GROUPS) <= 0);
}

void TstCbePropagate::boardBlockIsCopiedWholeAfter30Seconds()
{
    CBE_SelectImage(0);
    // A state written straight into the LL image, without a dirty word.
    KRData::set_2bit(CBE_CurrentImage(), 4, 3);
    const uint32_t start = m_clock.ms();
    m_clock.wait_until(start + 30000);
    CBE_LLScan();
    CBE_SelectImage(1);
    QCOMPARE(int(CBE_GetDevStatus(module(1, 1, 5))), 0);
    m_clock.wait_until(start + 30001);
    CBE_SelectImage(0);
    CBE_LLScan();
    CBE_SelectImage(1);
    QCOMPARE(int(CBE_GetDevStatus(module(1, 1, 5))), 3);
}

// A detector's exclusions go to the CPU as events (which change nothing there); a group's own list
// reports them, for zones with devices and for devices with a zone.
void TstCbePropagate::exclusionsGoAsEventsFromTheBoardAndAsLinesFromTheCpu()
{
    setDeviceFormula(0, 0, compile("(DIS(Z2) DIS(C1L1M5))", CBE_OWNER_DETECTOR, detector(1, 1, 1), true));
    boardChange(detector(1, 1, 1), 0, 11);
    QCOMPARE(drain(CBE_Q_LL), (QList<QByteArray>{"03 00 02 00 00 00 00 00", "0b 00 00 20 04 00 00 00"}));
    boardChange(detector(1, 1, 1), 0, 15);
    QCOMPARE(drain(CBE_Q_LL), (QList<QByteArray>{"04 00 02 00 00 00 00 00", "0c 00 00 20 04 00 00 00"}));

    setGroup(5, compileGroup("(DIS(Z1) DIS(Z7) DIS(C1L1S2))", 5, true));
    testutil::StdoutCapture out;
    groupEvent(5, true);
    groupEvent(5, false);
    // A list that ends well starts a cascade: the release waits for it.
    cpuHandlesAll();
    QCOMPARE(QString::fromLatin1(out.take()), QStringLiteral("[00000000] esclusione Z1]\n"
                                                             "[00000000] esclusione C1L1S2.0 (Z1)]\n"
                                                             "[00000000] inclusione Z1]\n"
                                                             "[00000000] inclusione C1L1S2.0 (Z1)]\n"));
}

// A good list in group 1600 starts a cascade at 1601: it ends at once, inside the tables.
void TstCbePropagate::cascadeFromTheLastGroupStaysInRange()
{
    setGroup(1600, nibbles("A0 D000230 A1 F"));
    groupEvent(1600, true);
    CBE_SelectImage(1);
    CBE_CBEEventRxHnd();
    QVERIFY(*CBE_CPUFlags() & CBE_CPU_CASCADE);
    CBE_GroupCBEHandler();
    QCOMPARE(int(*CBE_CPUFlags() & CBE_CPU_CASCADE), 0);
}

void TstCbePropagate::sensitivityLevelFromTheGroups_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QByteArray>("active");
    QTest::addColumn<int>("level");
    QTest::newRow("none") << 0 << 0 << QByteArray("11 12") << 0;
    QTest::newRow("high active") << 11 << 12 << QByteArray("12") << 2;
    QTest::newRow("both active") << 11 << 12 << QByteArray("11 12") << 2;
    QTest::newRow("low active") << 11 << 12 << QByteArray("11") << 1;
    QTest::newRow("neither active") << 11 << 12 << QByteArray("") << 0;
    QTest::newRow("a direct group counts for nothing") << 5 << 6 << QByteArray("5 6") << 0;
}

void TstCbePropagate::sensitivityLevelFromTheGroups()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QByteArray, active);
    QFETCH(int, level);
    KRConf *conf = KRConf::instance();
    const uint8_t groups[4] = {uint8_t(low), 0, uint8_t(high), 0};
    QVERIFY(conf->set_data(2, groups, 4, KRData::krx::OFF_LOW_SENS_GROUP) <= 0);
    CBE_SelectImage(0);
    const uint8_t on = 4;
    for (const QByteArray &g : active.split(' '))
        if (!g.isEmpty())
            CBE_WriteGroupStatus(uint32_t(g.toInt() - 1), 1, &on);
    conf->status().set_sens_level(7);
    CBE_CPUScan();
    QCOMPARE(int(conf->status().sens_level()), level);
}

QTEST_GUILESS_MAIN(TstCbePropagate)
#include "tst_cbepropagate.moc"
