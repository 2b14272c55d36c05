// The CBE runtime's state: rings, status images, group status writes, the 200-ms clock and the
// date record, and the stop before initialisation.
#include <QtTest>

#include <cstdlib>
#include <ctime>

#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbestate.h"
#include "cbefixture.h"
#include "cbesimrun.h"
#include "testutil.h"

using namespace cbefix;
using KRData::PointRef;

namespace {

CBEEvent makeEvent(uint8_t type, uint8_t tag)
{
    CBEEvent e;
    e.b[0] = type;
    e.b[7] = tag;
    return e;
}

int put(int queue, const CBEEvent &e)
{
    switch (queue) {
    case CBE_Q_LL: return L_LLPutCBEEvent(e);
    case CBE_Q_CPU: return L_CPUPutCBEEvent(e);
    default: return L_CBEEventToLIB(e);
    }
}

uint32_t freePlaces(int queue)
{
    const CBEQueue *q = CBE_Queue(CBEQueueId(queue));
    return CBE_QueueFreeCount(q, uint16_t(q->places - 1));
}

uint32_t overflows(int queue)
{
    uint32_t n = 0;
    uint32_t pair[2] = {};
    CBE_GetLLQueueOverflows(&n);
    CBE_GetQueueOverflows(pair);
    return queue == CBE_Q_LL ? n : pair[queue - 1];
}

bool dirty(uint32_t word)
{
    return (cbe::rt().dirtyWords[word / 8] >> (word % 8)) & 1;
}

bool changed(uint32_t group)
{
    return (cbe::rt().changedGroups[group / 8] >> (group % 8)) & 1;
}

// Board 0 of CPU 1: C1L1S1 (index 0), C1L1M2 (index 1), C1L2S5 (index 2); CPU 2 has block 1 with
// C2L1S1 (index 0). 10 direct groups.
void buildImage()
{
    QVERIFY(useImage(10));
    putBoard(0, 0, 0, {{0, DET, PHOT, 1}, {1, MOD, APND, 1}, {4, SIDE1 | DET, THER, 2}});
    putBoard(1, 1, 0, {{0, DET, PHOT, 3}});
}

// A fresh runtime, both sides initialised.
void twoBoards()
{
    CBE_ResetState();
    CBE_CPUInitCBE();
    CBE_LLInitCBE();
}

} // namespace

class TstCbeRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ringUsesEveryPlaceAndCountsOverflows_data();
    void ringUsesEveryPlaceAndCountsOverflows();
    void readAheadKeepsWhatIsNotAcknowledged();
    void fullRingIsReadAheadOnce();
    void acknowledgeStopsAtTheLastEvent();
    void deviceStateMarksDirtyWordOnlyOnOwnBoard();
    void groupStatusWriteMarksChangedDirectGroups_data();
    void groupStatusWriteMarksChangedDirectGroups();
    void statusTableFollowsEvents_data();
    void statusTableFollowsEvents();
    void absentDeviceReadsNormalWithAConsoleLine();
    void lastDirtyWordCopiesTheBlocksLastByteOnly();
    void blockCopyRefusesBlockAbove63();
    void clockCountsWholeTickPeriods();
    void alarmTypeFollowsPointType_data();
    void alarmTypeFollowsPointType();
    void dateRecordDuringLeapSecondHolds59();
    void operationsBeforeInitialisationStop_data();
    void operationsBeforeInitialisationStop();
    void resetForgetsRunsAndCaches();
};

void TstCbeRuntime::initTestCase()
{
    cbesim::useUtc();
    buildImage();
}

void TstCbeRuntime::cleanup()
{
    CBE_SetClock(nullptr);
    cbesim::useUtc();
}

void TstCbeRuntime::ringUsesEveryPlaceAndCountsOverflows_data()
{
    QTest::addColumn<int>("queue");
    QTest::addColumn<int>("places");
    QTest::newRow("LL to CPU") << int(CBE_Q_LL) << 128;
    QTest::newRow("received by the CPU") << int(CBE_Q_CPU) << 1024;
    QTest::newRow("CPU to LL") << int(CBE_Q_LIB) << 1024;
}

// An empty ring counts N - 1 free places; after N - 1 puts it counts none with the full flag still
// clear; one more put fills the last place and sets the flag; the next is lost and counted.
void TstCbeRuntime::ringUsesEveryPlaceAndCountsOverflows()
{
    QFETCH(int, queue);
    QFETCH(int, places);
    twoBoards();
    const CBEQueue *q = CBE_Queue(CBEQueueId(queue));
    QCOMPARE(int(freePlaces(queue)), places - 1);
    for (int i = 0; i < places - 1; ++i)
        QCOMPARE(put(queue, makeEvent(CBE_EV_GROUP, uint8_t(i))), 1);
    QCOMPARE(int(freePlaces(queue)), 0);
    QCOMPARE(int(q->fullQueue), 0);
    QCOMPARE(put(queue, makeEvent(CBE_EV_GROUP, 0xEE)), 1);
    QCOMPARE(int(q->fullQueue), 1);
    QCOMPARE(int(overflows(queue)), 0);
    QCOMPARE(put(queue, makeEvent(CBE_EV_GROUP, 0xFF)), 0);
    QCOMPARE(int(overflows(queue)), 1);
    // The events are there in their order, the lost one is not.
    QCOMPARE(int(q->events[0].b[7]), 0);
    QCOMPARE(int(q->events[places - 1].b[7]), 0xEE);
}

// A read ahead of two events and an acknowledgement of one leave the second for the next restart.
void TstCbeRuntime::readAheadKeepsWhatIsNotAcknowledged()
{
    twoBoards();
    QVERIFY(L_LLPutCBEEvent(makeEvent(CBE_EV_GROUP, 1)));
    QVERIFY(L_LLPutCBEEvent(makeEvent(CBE_EV_GROUP, 2)));
    CBEEvent e;
    QCOMPARE(CBE_ReadEventFromCBEOUT(&e, true), 1);
    QCOMPARE(int(e.b[7]), 1);
    QCOMPARE(CBE_ReadEventFromCBEOUT(&e, false), 1);
    QCOMPARE(int(e.b[7]), 2);
    QCOMPARE(CBE_ReadEventFromCBEOUT(&e, false), 0);
    CBE_AckEventFromCBEOUT(1);
    QVERIFY(!CBE_CBEOUTEmpty());
    QCOMPARE(CBE_ReadEventFromCBEOUT(&e, true), 1);
    QCOMPARE(int(e.b[7]), 2);
    CBE_ClearEventFromCBEOUT();
    QVERIFY(CBE_CBEOUTEmpty());
    QCOMPARE(CBE_ReadEventFromCBEOUT(&e, true), 0);
}

// A ring read ahead to its end while full gives each event once, then reports it read.
void TstCbeRuntime::fullRingIsReadAheadOnce()
{
    twoBoards();
    for (int i = 0; i < 1024; ++i)
        QVERIFY(L_CBEEventToLIB(makeEvent(CBE_EV_GROUP, uint8_t(i))));
    QCOMPARE(int(CBE_Queue(CBE_Q_LIB)->fullQueue), 1);
    CBEEvent e;
    int reads = 0;
    for (bool restart = true; CBE_ReadCBEEventToLIB(&e, restart) && reads <= 1024; restart = false) {
        QCOMPARE(int(e.b[7]), reads & 0xFF);
        ++reads;
    }
    QCOMPARE(reads, 1024);
    CBE_ClearCBEEventToLIB();
    QVERIFY(CBE_CBEEventToLIBEmpty());
    QCOMPARE(int(freePlaces(CBE_Q_LIB)), 1023);
}

// An acknowledgement of more events than the ring holds empties it and no more.
void TstCbeRuntime::acknowledgeStopsAtTheLastEvent()
{
    twoBoards();
    for (uint8_t i = 1; i <= 3; ++i)
        QVERIFY(L_LLPutCBEEvent(makeEvent(CBE_EV_GROUP, i)));
    CBE_AckEventFromCBEOUT(10);
    QVERIFY(CBE_CBEOUTEmpty());
    QCOMPARE(int(freePlaces(CBE_Q_LL)), 127);
    QVERIFY(L_LLPutCBEEvent(makeEvent(CBE_EV_GROUP, 4)));
    CBEEvent e;
    QCOMPARE(CBE_ReadEventFromCBEOUT(&e, true), 1);
    QCOMPARE(int(e.b[7]), 4);
    QCOMPARE(CBE_ReadEventFromCBEOUT(&e, false), 0);
}

// A state written for a device of this board marks its 16-bit word; one of another CPU changes the
// image alone.
void TstCbeRuntime::deviceStateMarksDirtyWordOnlyOnOwnBoard()
{
    twoBoards();
    CBE_SelectImage(0);
    QCOMPARE(CBE_SetDevState(detector(1, 2, 5), 3), 0);
    QCOMPARE(int(CBE_GetDevStatus(detector(1, 2, 5))), 3);
    QVERIFY(dirty(0));
    cbe::rt().dirtyWords[0] = 0;

    QCOMPARE(CBE_SetDevState(detector(2, 1, 1), 2), 0);
    QCOMPARE(int(CBE_GetDevStatus(detector(2, 1, 1))), 2);
    QCOMPARE(int(KRData::get_2bit(CBE_CurrentImage() + 175, 0)), 2);
    for (uint32_t w = 0; w < CBE_DIRTY_WORDS; ++w)
        QVERIFY(!dirty(w));
    // An absent device is refused.
    QCOMPARE(CBE_SetDevState(detector(1, 1, 9), 3), 1);
}

void TstCbeRuntime::groupStatusWriteMarksChangedDirectGroups_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("marked");
    QTest::newRow("4 to 6: still active") << 3 << 4 << 6 << false;
    QTest::newRow("0 to 4 in a direct group") << 3 << 0 << 4 << true;
    QTest::newRow("0 to 4 in the first reverse group") << 10 << 0 << 4 << false;
    QTest::newRow("6 to 0 in a direct group") << 9 << 6 << 0 << true;
    QTest::newRow("0 to 1: b0 counts as active") << 0 << 0 << 1 << true;
    QTest::newRow("0 to 8: PRE bit only") << 0 << 0 << 8 << false;
}

void TstCbeRuntime::groupStatusWriteMarksChangedDirectGroups()
{
    QFETCH(int, index);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, marked);
    twoBoards();
    CBE_SelectImage(0);
    const uint8_t b = uint8_t(before), a = uint8_t(after);
    CBE_WriteGroupStatus(uint32_t(index), 1, &b);
    std::memset(cbe::rt().changedGroups, 0, sizeof cbe::rt().changedGroups);
    CBE_WriteGroupStatus(uint32_t(index), 1, &a);
    QCOMPARE(int(CBE_GetGroupStatus(uint32_t(index))), after);
    QCOMPARE(changed(uint32_t(index)), marked);
}

void TstCbeRuntime::statusTableFollowsEvents_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<int>("group");   // 0: the event names C1L1S1 or C1L1M2
    QTest::addColumn<int>("state");
    // Group events: index in bits 0-11, edg 12, thr 13, smk 14, more than one 15.
    QTest::newRow("activation") << QByteArray::fromHex("0100 0410 0000 0000") << 5 << 4;
    QTest::newRow("activation, more than one") << QByteArray::fromHex("0100 0490 0000 0000") << 5 << 6;
    QTest::newRow("heat and smoke") << QByteArray::fromHex("0100 04f0 0000 0000") << 5 << 7;
    QTest::newRow("heat only") << QByteArray::fromHex("0100 0430 0000 0000") << 5 << 4;
    QTest::newRow("release") << QByteArray::fromHex("0100 04e0 0000 0000") << 5 << 0;
    QTest::newRow("detector alarm") << QByteArray::fromHex("0700 000000 800000") << 0 << 3;
    QTest::newRow("detector pre-alarm") << QByteArray::fromHex("0800 000000 000000") << 0 << 2;
    QTest::newRow("detector fault") << QByteArray::fromHex("0900 000000 000000") << 0 << 1;
    QTest::newRow("module on") << QByteArray::fromHex("0d00 002001 000000") << 0 << 3;
    QTest::newRow("module fault") << QByteArray::fromHex("0e00 002001 000000") << 0 << 1;
    QTest::newRow("tone: nothing") << QByteArray::fromHex("0200 000000 000000") << 0 << 0;
}

void TstCbeRuntime::statusTableFollowsEvents()
{
    QFETCH(QByteArray, event);
    QFETCH(int, group);
    QFETCH(int, state);
    twoBoards();
    CBE_SelectImage(1);
    const uint8_t active = 4;
    CBE_WriteGroupStatus(4, 1, &active);
    CBEEvent e;
    std::memcpy(e.b, event.constData(), 8);
    CBE_WriteCBEStatusTable(1, &e);
    if (group) {
        QCOMPARE(int(CBE_GetGroupStatus(uint32_t(group - 1))), state);
    } else {
        const PointRef ref = e.b[3] & 0x20 ? module(1, 1, 2) : detector(1, 1, 1);
        QCOMPARE(int(CBE_GetDevStatus(ref)), state);
    }
}

// A device the index does not hold reads as normal, with the console line of its index.
void TstCbeRuntime::absentDeviceReadsNormalWithAConsoleLine()
{
    twoBoards();
    testutil::StdoutCapture out;
    const uint8_t state = CBE_GetDevStatus(detector(1, 1, 9));
    QCOMPARE(QString::fromLatin1(out.take()), QStringLiteral("[CBE_GetDevStatus]offset = 65535 (0)\n"));
    QCOMPARE(int(state), 0);
}

// The last 16-bit word of a board block holds devices 696 to 699, one byte: its copy leaves the
// next block's first byte alone.
void TstCbeRuntime::lastDirtyWordCopiesTheBlocksLastByteOnly()
{
    twoBoards();
    const Device last = {158, SIDE1 | DET, PHOT, 1};
    const QByteArray r = record(last);
    QVERIFY(KRConf::instance()->set_data(70, r.constData(), 43, KRData::DeviceProgImage::record_offset(699)) <= 0);
    CBE_CPUInitCBE();
    CBE_LLInitCBE();
    // The first device of block 1 (CPU 2) in the CPU image, next to block 0's last byte.
    CBE_SelectImage(1);
    QCOMPARE(CBE_SetDevState(detector(2, 1, 1), 1), 0);
    CBE_SelectImage(0);
    QCOMPARE(CBE_SetDevState(detector(1, 2, 159), 3), 0);
    QVERIFY(dirty(87));
    CBE_LLScan();
    QVERIFY(!dirty(87));
    CBE_SelectImage(1);
    QCOMPARE(int(CBE_GetDevStatus(detector(1, 2, 159))), 3);
    QCOMPARE(int(CBE_GetDevStatus(detector(2, 1, 1))), 1);
}

void TstCbeRuntime::blockCopyRefusesBlockAbove63()
{
    twoBoards();
    uint8_t dst[175];
    QCOMPARE(CBE_GetLLStatus(64, dst), int(LIB_ERR_RANGE));
    QCOMPARE(CBE_GetLLStatus(63, dst), int(LIB_OK));
}

void TstCbeRuntime::clockCountsWholeTickPeriods()
{
    CBEVirtualClock clock;
    CBE_SetClock(&clock);
    twoBoards();
    const uint32_t tick0 = CBE_Tick();
    const struct {
        uint32_t ms;
        uint32_t ticks;
    } steps[] = {{199, 0}, {200, 1}, {599, 2}, {600, 3}, {1000, 5}, {1199, 5}, {5000, 25}};
    for (const auto &step : steps) {
        clock.wait_until(step.ms);
        CBE_ClockTick();
        QCOMPARE(CBE_Tick() - tick0, step.ticks);
    }
}

void TstCbeRuntime::alarmTypeFollowsPointType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("alarm");
    QTest::newRow("ION smoke") << 1 << 11;
    QTest::newRow("PHOT smoke") << 2 << 11;
    QTest::newRow("THER heat") << 3 << 10;
    QTest::newRow("MULTI other detector") << 4 << 12;
    QTest::newRow("COTHER other detector") << 63 << 12;
    QTest::newRow("MON input") << 42 << 1;
    QTest::newRow("APND output") << 13 << 0;
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("type of no kind") << 23 << 0;
}

void TstCbeRuntime::alarmTypeFollowsPointType()
{
    QFETCH(int, type);
    QFETCH(int, alarm);
    KRData::DeviceProgRec rec = KRData::DeviceProgRec::empty();
    rec.b[4] = uint8_t(type);
    QCOMPARE(int(CBE_AlarmTypeOf(rec)), alarm);
}

// A leap second (only a time zone with leap seconds shows one) is stored as second 59.
void TstCbeRuntime::dateRecordDuringLeapSecondHolds59()
{
    CBEVirtualClock clock;
    CBE_SetClock(&clock);
    setenv("TZ", "right/UTC", 1);
    tzset();
    // 31 December 2016 23:59:60 lies a few seconds after 1483228800 on such a zone's count.
    int64_t leap = -1;
    for (int64_t t = 1483228800; t < 1483228800 + 40 && leap < 0; ++t) {
        const time_t tt = time_t(t);
        struct tm tm = {};
        if (localtime_r(&tt, &tm) && tm.tm_sec == 60)
            leap = t;
    }
    if (leap < 0)
        QSKIP("no time zone with leap seconds on this system");
    CBE_ResetSimClock(leap);
    const CBEDateTime dt = CBE_GetDateTime();
    QCOMPARE(int(dt.second), 59);
    QCOMPARE(int(dt.minute), 59);
    QCOMPARE(int(dt.hour), 23);
    QCOMPARE(int(dt.day), 31);
    QCOMPARE(int(dt.month), 12);
    QCOMPARE(int(dt.year), 2016);
    QCOMPARE(int(dt.weekday), 6);
}

using Operation = void (*)();
Q_DECLARE_METATYPE(Operation)

void TstCbeRuntime::operationsBeforeInitialisationStop_data()
{
    QTest::addColumn<Operation>("op");
    QTest::newRow("device state") << Operation([] { CBE_SetDevState(detector(1, 1, 1), 3); });
    QTest::newRow("put to the CPU") << Operation([] { L_LLPutCBEEvent(CBEEvent()); });
    QTest::newRow("room in the LL ring") << Operation([] { L_LLQueueHasRoom(); });
    QTest::newRow("reverse scan") << Operation([] { CBE_ReverseScan(); });
    QTest::newRow("group status") << Operation([] { CBE_GetGroupStatus(0); });
    QTest::newRow("clock tick") << Operation([] { CBE_ClockTick(); });
}

void TstCbeRuntime::operationsBeforeInitialisationStop()
{
    QFETCH(Operation, op);
    CBE_ResetState();
    QVERIFY(testutil::diesInChild([op] {
        std::freopen("/dev/null", "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        op();
    }));
    // The exempt ones run.
    CBE_SelectImage(1);
    CBE_GetDateTime();
    QCOMPARE(int(CBE_QueueFreeCount(CBE_Queue(CBE_Q_LL), 127)), 127);
}

// A reset forgets the images, the rings, the simulator's caches and its direct-group count.
void TstCbeRuntime::resetForgetsRunsAndCaches()
{
    twoBoards();
    CBE_SelectImage(1);
    QCOMPARE(CBE_SetDevState(detector(1, 1, 1), 3), 0);
    QVERIFY(L_LLPutCBEEvent(makeEvent(CBE_EV_GROUP, 1)));
    cbe::rt().sim.groupCache[7] = 4;
    cbe::rt().sim.directRead = true;
    CBE_ResetState();
    QVERIFY(!cbe::rt().initialised);
    QVERIFY(!cbe::rt().sim.directRead);
    QCOMPARE(int(cbe::rt().sim.groupCache[7]), 0);
    CBE_CPUInitCBE();
    CBE_LLInitCBE();
    QVERIFY(CBE_CBEOUTEmpty());
    CBE_SelectImage(1);
    QCOMPARE(int(CBE_GetDevStatus(detector(1, 1, 1))), 0);
}

QTEST_GUILESS_MAIN(TstCbeRuntime)
#include "tst_cberuntime.moc"
