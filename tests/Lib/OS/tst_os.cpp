/*
 * Checks the OS layer through its C-style calls: clock and timeouts, lock stubs, a fixed-capacity
 * queue, calendar arithmetic, bounded string and file helpers, and the fatal exit. Qt Test runs
 * the private slots one after another; a slot with a `_data` partner runs once for each row that
 * partner adds. The tests share no fixture, so each builds its own queue, buffer or temporary
 * directory. Two touch process-wide state and have to contain it: the date difference test swaps
 * the TZ variable and restores it, and the fatal test forks so that the abort hits a child whose
 * output comes back over a pipe.
 */
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "OS/os.h"

// Slots run in the order declared here. Qt Test pairs `x_data()` with `x()` by name alone, so
// renaming one without the other leaves the test without its rows, and QFETCH then has nothing to
// fetch.
class TstOs : public QObject
{
    Q_OBJECT

private slots:
    void clockFollowsWallClock();
    void tickDiff_data();
    void tickDiff();
    void timeout();
    void locksDoNothing();
    void smallHelpers();

    void queueCapacityTwo();
    void queueWrapAndPeek();
    void queueWaitsThenGivesUp_data();
    void queueWaitsThenGivesUp();
    void queueNullAndBadArguments();

    void leapYear_data();
    void leapYear();
    void weekDay_data();
    void weekDay();
    void dateDiff_data();
    void dateDiff();
    void timeDiff();
    void gmTime_data();
    void gmTime();

    void strCopy_data();
    void strCopy();
    void strCat_data();
    void strCat();
    void fileHelpers();

    void fatalEndsProcess_data();
    void fatalEndsProcess();
};

// ---- Clock ----------------------------------------------------------------------------------

void TstOs::clockFollowsWallClock()
{
    // The tick is the wall clock in ms since the epoch, modulo 2^32 (not a monotonic counter).
    const qint64 wall = QDateTime::currentMSecsSinceEpoch();
    // The wall clock is read first on purpose. The checks below subtract unsigned, so a tick
    // sampled before its reference would give a value near 2^32 rather than a small negative one
    // and fail the `< 100` bound.
    const uint32_t tick = os_GetMsTick();
    uint32_t out = 0;
    os_GetMs(&out);
    const uint32_t us = os_GetUs();
    const uint32_t expected = uint32_t(quint64(wall));
    QVERIFY(tick - expected < 100u);
    QVERIFY(out - tick < 100u);
    QVERIFY(os_TickMs() - tick < 100u);
    // The product is formed in 64 bits and then cut to 32, which matches a microsecond counter
    // modulo 2^32. The bound of 100000 us is the same 100 ms as above and also absorbs the part of
    // a millisecond that `wall` lacks.
    QVERIFY(us - uint32_t(quint64(wall) * 1000u) < 100000u);
}

void TstOs::tickDiff_data()
{
    QTest::addColumn<uint>("a");
    QTest::addColumn<uint>("b");
    QTest::addColumn<uint>("diff");
    QTest::newRow("plain") << 100u << 40u << 60u;
    // From 0xFFFFFFFE it takes 2 steps to reach 0 and 3 more to reach 3, hence 5. A signed or
    // widened subtraction would not give this.
    QTest::newRow("across the wrap") << 3u << 0xFFFFFFFEu << 5u;
    QTest::newRow("just after the wrap") << 0u << 0xFFFFFFFFu << 1u;
    // 40 - 100 is -60, which is 2^32 - 60 = 0xFFFFFFC4 as unsigned. Swapped arguments therefore
    // look like a very long interval, not a negative one.
    QTest::newRow("backwards is modulo") << 40u << 100u << 0xFFFFFFC4u;
}

void TstOs::tickDiff()
{
    QFETCH(uint, a);
    QFETCH(uint, b);
    QFETCH(uint, diff);
    QCOMPARE(uint(os_TickDiff(a, b)), diff);
}

void TstOs::timeout()
{
    // 0 ms: false within the millisecond of start, true from the next one.
    bool sampled = false;
    // The result only counts if the tick is the same before and after the call. If the millisecond
    // rolled over in between, either answer would be right, so the round is repeated, up to 1000
    // times.
    for (int i = 0; i < 1000 && !sampled; ++i) {
        const uint32_t t0 = os_GetMsTick();
        const bool timedOut = os_Timeout(t0, 0);
        if (os_GetMsTick() == t0) {
            QVERIFY(!timedOut);
            sampled = true;
        }
    }
    QVERIFY(sampled);
    // The next millisecond, waited for a second at most: a tick that stands still fails here.
    const uint32_t t0 = os_GetMsTick();
    // QElapsedTimer serves as a second clock here, so that a stuck tick ends the loop below
    // instead of hanging the test.
    QElapsedTimer waited;
    waited.start();
    while (os_GetMsTick() == t0 && waited.elapsed() < 1000) {
    }
    QVERIFY2(os_GetMsTick() != t0, "the millisecond tick did not move within a second");
    QVERIFY(os_Timeout(t0, 0));

    // Differences are unsigned and modulo 2^32.
    const uint32_t now = os_GetMsTick();
    // The lower bound is exact because `now` was read earlier and time can only add to the 3 ms;
    // the upper one leaves room for a slow machine.
    QVERIFY(os_Elapsed(now - 3) >= 3u && os_Elapsed(now - 3) < 100u);
    QVERIFY(os_Timeout(now - 3, 2));
    QVERIFY(!os_Timeout(now - 3, 60000));
    // The elapsed time is now - (now + 1000), about 2^32 - 1000, far above the limit of 1000. A
    // caller that stores a deadline instead of a start time gets an immediate timeout.
    QVERIFY(os_Timeout(now + 1000, 1000)); // a start "after" now is a huge elapsed time

    QElapsedTimer timer;
    timer.start();
    os_BusyWait(5);
    QVERIFY(timer.elapsed() >= 5);
    timer.restart();
    // The limit is an upper one: the call has to come back in under 500 ms although 1000 was asked
    // for. Code that needs a real delay has to use `os_BusyWait`, whose 5 ms are checked as a
    // minimum above.
    os_Sleep(1000);
    QVERIFY(timer.elapsed() < 500);
}

void TstOs::locksDoNothing()
{
    // Creation yields null handles, and every lock call below must still report success (0) on
    // them. Code using these locks therefore gets no mutual exclusion from them.
    os_Mutex m = os_MutexCreate();
    os_RWLock l = os_RWLockCreate();
    QVERIFY(m == nullptr);
    QVERIFY(l == nullptr);
    QCOMPARE(os_MutexLock(m, OS_WAIT_FOREVER), 0);
    QCOMPARE(os_MutexLock(m, 0), 0); // taken twice: still succeeds
    QCOMPARE(os_MutexUnlock(m), 0);
    QCOMPARE(os_RWLockRead(l, 10), 0);
    QCOMPARE(os_RWLockWrite(l, 0), 0);
    QCOMPARE(os_RWLockUnlock(l), 0);
    os_CriticalEnter();
    os_CriticalExit();
    {
        // The guards take a pointer to the handle, and the tag argument picks read or write
        // access. All three count as held although the handles are null, and read and write guards
        // on the same lock coexist.
        os_LockGuard gm(&m);
        os_LockGuard gr(&l, os_ReadAccess{});
        os_LockGuard gw(&l, os_WriteAccess{});
        // The cast gives the null pointer a definite type for choosing the constructor. Even a
        // guard with no mutex behind it reports itself as held.
        os_LockGuard gnull(static_cast<os_Mutex *>(nullptr));
        QVERIFY(gm.held() && gr.held() && gw.held() && gnull.held());
        gm.release();
        QVERIFY(!gm.held());
        // A second release must be harmless. The closing brace then destroys the guards, `gm`
        // already released, before the handles are freed below.
        gm.release();
        QVERIFY(!gm.held());
    }
    os_MutexFree(m);
    os_RWLockFree(l);
}

void TstOs::smallHelpers()
{
    int v = 10;
    os_AddTo(&v, 5);
    QCOMPARE(v, 15);
    os_SubFrom(&v, 20);
    QCOMPARE(v, -5);
    // A null target is accepted and ignored; a crash here would end the whole test run.
    os_AddTo(nullptr, 1);
    // Both conversions are expected to return the value unchanged, which is right for a
    // little-endian host only.
    QCOMPARE(os_CpuToLe32(0x12345678u), 0x12345678u);
    QCOMPARE(os_Le32ToCpu(0xFEDCBA98u), 0xFEDCBA98u);
    // Initialising twice in a row must be allowed.
    os_Init();
    os_Init();
    os_Nop();
    // The text lookups have no entry even for 1003, a code the queue calls do return, nor for 0.
    // Logs therefore need the number as well as the text.
    for (int code : {0, -1, 1000, 1003, 1018, 12345}) {
        QCOMPARE(QByteArray(os_ErrText(code)), QByteArray("Unknown"));
        QCOMPARE(QByteArray(os_ResultText(code)), QByteArray("Unknown"));
    }
    QCOMPARE(QByteArray(os_DbgId()), QByteArray("os_DbgId Not Available!"));
}

// ---- Queue ----------------------------------------------------------------------------------

struct QueueDeleter
{
    // Lets a unique_ptr own a queue, so it is freed even when a failed QVERIFY or QCOMPARE returns
    // early from the test. unique_ptr skips the deleter for null, which is why freeing null is
    // tested by a direct call further down.
    void operator()(os_Queue *q) const { os_QueueFree(q); }
};
using QueuePtr = std::unique_ptr<os_Queue, QueueDeleter>;

void TstOs::queueCapacityTwo()
{
    // Both slots of a queue of capacity 2 have to be usable; a ring that sacrifices one slot to
    // tell full from empty would already fail at the second put.
    QueuePtr q(os_QueueCreate(2, sizeof(uint32_t)));
    QVERIFY(q);
    QVERIFY(os_QueueIsEmpty(q.get()));
    QCOMPARE(os_QueueCount(q.get()), 0u);

    const uint32_t a = 0x11111111, b = 0x22222222, c = 0x33333333;
    QCOMPARE(os_QueuePut(q.get(), &a, 0), 0);
    QCOMPARE(os_QueuePut(q.get(), &b, 0), 0);
    QVERIFY(os_QueueIsFull(q.get()));
    QVERIFY(!os_QueueIsEmpty(q.get()));
    QCOMPARE(os_QueueCount(q.get()), 2u);
    // A full queue refuses the item with 1010 and keeps its contents: the count stays 2 and the
    // gets below return `a` and `b`, not `c`.
    QCOMPARE(os_QueuePut(q.get(), &c, 0), 1010);
    QCOMPARE(os_QueueCount(q.get()), 2u);

    uint32_t got = 0;
    QCOMPARE(os_QueueGet(q.get(), &got, 0), 0);
    QCOMPARE(got, a);
    QCOMPARE(os_QueueCount(q.get()), 1u);
    QVERIFY(!os_QueueIsFull(q.get()));
    QCOMPARE(os_QueueGet(q.get(), &got, 0), 0);
    QCOMPARE(got, b);
    // Cleared so that the check after the failed get can show that the output was left alone; 1009
    // is the code for an empty queue.
    got = 0;
    QCOMPARE(os_QueueGet(q.get(), &got, 0), 1009);
    QCOMPARE(got, 0u);
    QVERIFY(os_QueueIsEmpty(q.get()));
    QCOMPARE(os_QueueCount(q.get()), 0u);
}

void TstOs::queueWrapAndPeek()
{
    // Capacity 3 with items of 2 bytes. The odd capacity and the item size above 1 expose mistakes
    // in wrapping and in scaling an index to a byte offset.
    QueuePtr q(os_QueueCreate(3, 2));
    QVERIFY(q);
    const char items[][2] = {{'a', '1'}, {'b', '2'}, {'c', '3'}, {'d', '4'}};
    char got[2] = {};
    QCOMPARE(os_QueuePut(q.get(), items[0], 0), 0);
    QCOMPARE(os_QueuePut(q.get(), items[1], 0), 0);
    // A get without an output buffer removes the oldest item, here "a1", and moves the read index
    // to 1. Peek treats a null buffer as an error instead.
    QCOMPARE(os_QueueGet(q.get(), nullptr, 0), 0); // dropped
    QCOMPARE(os_QueuePut(q.get(), items[2], 0), 0);
    QCOMPARE(os_QueuePut(q.get(), items[3], 0), 0); // write index wrapped to 1, read index is 1
    // Read and write index are both 1 now, as they also are at some point in an empty ring, so
    // equal indexes alone cannot decide between full and empty.
    QVERIFY(os_QueueIsFull(q.get()));
    QCOMPARE(os_QueueCount(q.get()), 3u);

    QCOMPARE(os_QueuePeek(q.get(), got, 0), 0);
    QCOMPARE(QByteArray(got, 2), QByteArray("b2"));
    QCOMPARE(os_QueueCount(q.get()), 3u); // peek leaves the item
    QCOMPARE(os_QueueGet(q.get(), got, 0), 0);
    QCOMPARE(QByteArray(got, 2), QByteArray("b2"));
    QCOMPARE(os_QueueCount(q.get()), 2u); // write 1 < read 2: 1 + 3 - 2
    QCOMPARE(os_QueueGet(q.get(), got, 0), 0);
    QCOMPARE(QByteArray(got, 2), QByteArray("c3"));
    QCOMPARE(os_QueueGet(q.get(), got, 0), 0);
    QCOMPARE(QByteArray(got, 2), QByteArray("d4"));
    QVERIFY(os_QueueIsEmpty(q.get()));

    // Clearing is tried on a queue that holds an item and whose indexes have already moved.
    // Afterwards it must look empty to the flag, the count and peek alike.
    QCOMPARE(os_QueuePut(q.get(), items[0], 0), 0);
    QCOMPARE(os_QueueClear(q.get()), 0);
    QVERIFY(os_QueueIsEmpty(q.get()));
    QCOMPARE(os_QueueCount(q.get()), 0u);
    QCOMPARE(os_QueuePeek(q.get(), got, 0), 1009);
}

void TstOs::queueWaitsThenGivesUp_data()
{
    QTest::addColumn<bool>("put");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("result");
    // The time limit must not change the result code, only how long the call takes: 1010 for a put
    // into a full queue, 1009 for a get from an empty one.
    QTest::newRow("put, 0 ms") << true << 0 << 1010;
    QTest::newRow("put, 20 ms") << true << 20 << 1010;
    QTest::newRow("get, 0 ms") << false << 0 << 1009;
    QTest::newRow("get, 20 ms") << false << 20 << 1009;
}

void TstOs::queueWaitsThenGivesUp()
{
    QFETCH(bool, put);
    QFETCH(int, timeout);
    QFETCH(int, result);
    // With one slot of one byte, a single put makes the queue full, and no put makes it empty. No
    // other thread touches the queue, so the awaited change cannot come and the call has to run
    // into its limit.
    QueuePtr q(os_QueueCreate(1, 1));
    const char item = 'x';
    char got = 0;
    if (put)
        QCOMPARE(os_QueuePut(q.get(), &item, 0), 0);
    QElapsedTimer timer;
    timer.start();
    const int r = put ? os_QueuePut(q.get(), &item, timeout) : os_QueueGet(q.get(), &got, timeout);
    // Read before any comparison so that the checks themselves are not counted in the waiting
    // time.
    const qint64 waited = timer.elapsed();
    QCOMPARE(r, result);
    // Gives up only once more than `timeout` ms have passed.
    QVERIFY2(waited >= timeout, qPrintable(QString::number(waited)));
    // The extra second is slack for a loaded machine; the test only rules out a call that hangs.
    QVERIFY(waited < timeout + 1000);
    // Giving up must leave the queue as it was: one item after the failed put, none after the
    // failed get.
    QCOMPARE(os_QueueCount(q.get()), put ? 1u : 0u);
}

void TstOs::queueNullAndBadArguments()
{
    char buf[4] = {};
    QCOMPARE(os_QueuePut(nullptr, buf, 0), 1001);
    QCOMPARE(os_QueueGet(nullptr, buf, 0), 1001);
    QCOMPARE(os_QueuePeek(nullptr, buf, 0), 1001);
    QCOMPARE(os_QueueClear(nullptr), 1001);
    // A null queue is neither full nor empty and has count 0. A loop that runs until
    // `os_QueueIsEmpty` is true would not end on a null queue.
    QCOMPARE(os_QueueCount(nullptr), 0u);
    QCOMPARE(os_QueueIsFull(nullptr), 0);
    QCOMPARE(os_QueueIsEmpty(nullptr), 0);
    os_QueueFree(nullptr);

    // Zero capacity and zero item size are both refused at creation with a null result.
    QVERIFY(os_QueueCreate(0, 4) == nullptr);
    QVERIFY(os_QueueCreate(4, 0) == nullptr);
    QueuePtr q(os_QueueCreate(2, 4));
    // A null item gives 1003, distinct from the 1001 for a null queue.
    QCOMPARE(os_QueuePut(q.get(), nullptr, 0), 1003);
    // "abc" is four bytes with its terminator, exactly one item. The queue takes no length, so
    // each buffer passed in must be at least as long as the item size given at creation.
    QCOMPARE(os_QueuePut(q.get(), "abc", 0), 0);
    // An item is present, so the 1003 comes from the null buffer and not from an empty queue. The
    // count check after it shows that the failed peek removed nothing.
    QCOMPARE(os_QueuePeek(q.get(), nullptr, 0), 1003);
    QCOMPARE(os_QueueCount(q.get()), 1u);
}

// ---- Calendar -------------------------------------------------------------------------------

void TstOs::leapYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("leap");
    // The rows cover each branch of the Gregorian rule: divisible by 400 (2000, 2400), by 100 only
    // (1900, 2100), by 4 only (2024), and by none (2023).
    QTest::newRow("2000") << 2000 << 1;
    QTest::newRow("1900") << 1900 << 0;
    QTest::newRow("2024") << 2024 << 1;
    QTest::newRow("2023") << 2023 << 0;
    QTest::newRow("2100") << 2100 << 0;
    QTest::newRow("2400") << 2400 << 1;
}

void TstOs::leapYear()
{
    QFETCH(int, year);
    QFETCH(int, leap);
    QCOMPARE(os_IsLeapYear(uint16_t(year)), leap);
}

void TstOs::weekDay_data()
{
    // Counted from Thursday = 0: Fri 1, Sat 2, Sun 3, Mon 4, Tue 5, Wed 6.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("weekDay");
    QTest::newRow("Sat 1 Jan 2000") << 1 << 1 << 2000 << 2;
    QTest::newRow("Sun 31 Dec 2000") << 31 << 12 << 2000 << 3;
    QTest::newRow("Thu 1 Jan 1970") << 1 << 1 << 1970 << 0;
    // This row and the next lie on either side of the end of February: the leap day is 0 and 1
    // March is 1, so the extra day must be counted from March on, not from January.
    QTest::newRow("Thu 29 Feb 2024") << 29 << 2 << 2024 << 0;
    QTest::newRow("Fri 1 Mar 2024") << 1 << 3 << 2024 << 1;
    // A date before 1970 gives a negative day count, and `%` in C keeps the sign; the result still
    // has to land in 0 to 6.
    QTest::newRow("Thu 1 Mar 1900 (no leap day)") << 1 << 3 << 1900 << 0;
    QTest::newRow("Mon 1 Mar 2100") << 1 << 3 << 2100 << 4;
    QTest::newRow("month 0 is January: Sun 15 Jan 2023") << 15 << 0 << 2023 << 3;
    // A month above 12 gives -1, so callers must check the result before using it as an index.
    QTest::newRow("month 13") << 1 << 13 << 2000 << -1;
}

void TstOs::weekDay()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, weekDay);
    QCOMPARE(os_WeekDay(uint8_t(day), uint8_t(month), uint16_t(year)), weekDay);
}

// Takes calendar values (full year, month from 1) and converts them to the offsets of `struct tm`:
// 2024-05 becomes tm_year 124, tm_mon 4. The memset matters because platforms add fields of their
// own and because tm_yday and tm_wday are not set here. An isdst of -1 leaves the daylight-saving
// question to mktime.
static struct tm makeTm(int y, int mo, int d, int h, int mi, int s, int isdst = -1)
{
    struct tm t;
    std::memset(&t, 0, sizeof t);
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = isdst;
    return t;
}

void TstOs::dateDiff_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<qint64>("diff");
    // UTC only keeps QDateTime from adjusting the fields. The test takes them out one by one and
    // treats them as local time in the zone of the `tz` column.
    const auto dt = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
    };
    // The real distance is 1 day 14:45, yet the result is 2 whole days, because only the dates
    // count; 29 February lies in between.
    QTest::newRow("times of day ignored") << QByteArray("UTC") << dt(2024, 3, 1, 13, 45)
                                          << dt(2024, 2, 28, 23, 0) << qint64(2 * 86400);
    QTest::newRow("negative") << QByteArray("UTC") << dt(2020, 12, 31, 0, 0) << dt(2021, 1, 1, 12, 0)
                              << qint64(-86400);
    // The daylight-saving flag is cleared: whole days across the spring change.
    QTest::newRow("across DST") << QByteArray("Europe/Rome") << dt(2024, 4, 1, 10, 0)
                                << dt(2024, 3, 30, 10, 0) << qint64(2 * 86400);
}

void TstOs::dateDiff()
{
    QFETCH(QByteArray, tz);
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(qint64, diff);
    const QByteArray oldTz = qgetenv("TZ");
    // An unset TZ and an empty one both read back as an empty array, but the C library treats them
    // differently, so the flag is needed to restore the right one.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", tz);
    // Makes the C library take up the changed variable; the same is needed after restoring it.
    tzset();
    // The 30 seconds and the daylight-saving flag of 1 are there to be ignored: neither may show
    // up in the result.
    struct tm ta = makeTm(a.date().year(), a.date().month(), a.date().day(), a.time().hour(),
                          a.time().minute(), 30, 1);
    struct tm tb = makeTm(b.date().year(), b.date().month(), b.date().day(), b.time().hour(),
                          b.time().minute(), 0, 1);
    const int64_t r = os_DateDiff(&ta, &tb);
    // The zone is put back before the comparison because a failing QCOMPARE returns at once and
    // would leave later tests running in the wrong zone.
    if (hadTz)
        qputenv("TZ", oldTz);
    else
        qunsetenv("TZ");
    tzset();
    QCOMPARE(qint64(r), diff);
}

void TstOs::timeDiff()
{
    // The dates are more than a year apart and the flags differ, yet only the time of day counts:
    // 10:00:05 - 09:59:00 = 65 s.
    struct tm a = makeTm(2024, 5, 1, 10, 0, 5, 1);
    struct tm b = makeTm(2023, 1, 17, 9, 59, 0, 0);
    QCOMPARE(qint64(os_TimeDiff(&a, &b)), qint64(65));
    // The call writes to the caller's structures: date fields and daylight-saving flag are zeroed
    // and the time of day stays. Pass copies if the date is still needed.
    QCOMPARE(a.tm_year + a.tm_mon + a.tm_mday + a.tm_yday + a.tm_isdst, 0);
    QCOMPARE(b.tm_year + b.tm_mon + b.tm_mday + b.tm_yday + b.tm_isdst, 0);
    QCOMPARE(a.tm_hour, 10);
    // Reuses the structures the first call has already stripped, so a repeated call must give the
    // same distance with the sign turned.
    QCOMPARE(qint64(os_TimeDiff(&b, &a)), qint64(-65));
    struct tm c = makeTm(2024, 1, 1, 23, 59, 59);
    struct tm d = makeTm(2024, 1, 1, 0, 0, 0);
    QCOMPARE(qint64(os_TimeDiff(&c, &d)), qint64(86399));
}

void TstOs::gmTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<int>("wday");
    // `wday` follows `struct tm`, with Sunday as 0, so Thursday is 4 here while `os_WeekDay`
    // counts it as 0. The two numberings must not be mixed.
    QTest::newRow("epoch") << qint64(0) << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0), Qt::UTC) << 4;
    QTest::newRow("leap day 2000") << qint64(951827696)
                                   << QDateTime(QDate(2000, 2, 29), QTime(12, 34, 56), Qt::UTC) << 2;
    // One second before the epoch has to borrow through every field, down to the year; division
    // that rounds toward zero would get this wrong.
    QTest::newRow("before the epoch") << qint64(-1)
                                      << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC) << 3;
    // 4102444800 is above 2^31 - 1 = 2147483647, so the seconds must not pass through a signed
    // 32-bit type.
    QTest::newRow("after 2038") << qint64(4102444800LL)
                                << QDateTime(QDate(2100, 1, 1), QTime(0, 0, 0), Qt::UTC) << 5;
}

void TstOs::gmTime()
{
    QFETCH(qint64, seconds);
    QFETCH(QDateTime, utc);
    QFETCH(int, wday);
    struct tm t;
    std::memset(&t, 0, sizeof t);
    // The result is the caller's own structure, not a static buffer shared between calls.
    QCOMPARE(os_GmTime(seconds, &t), &t);
    QCOMPARE(t.tm_year + 1900, utc.date().year());
    QCOMPARE(t.tm_mon + 1, utc.date().month());
    QCOMPARE(t.tm_mday, utc.date().day());
    QCOMPARE(t.tm_hour, utc.time().hour());
    QCOMPARE(t.tm_min, utc.time().minute());
    QCOMPARE(t.tm_sec, utc.time().second());
    QCOMPARE(t.tm_wday, wday);
    QVERIFY(os_GmTime(seconds, nullptr) == nullptr);
}

// ---- Strings and files ----------------------------------------------------------------------

void TstOs::strCopy_data()
{
    QTest::addColumn<QByteArray>("src");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("size 1 gives empty") << QByteArray("abc") << 1 << QByteArray("");
    // The size is that of the whole buffer including the terminator, so 3 leaves room for two
    // characters. A cut is silent: the return value is the destination either way.
    QTest::newRow("cut") << QByteArray("abc") << 3 << QByteArray("ab");
    QTest::newRow("exact fit") << QByteArray("abc") << 4 << QByteArray("abc");
    QTest::newRow("room to spare") << QByteArray("abc") << 8 << QByteArray("abc");
    QTest::newRow("empty source") << QByteArray("") << 8 << QByteArray("");
}

void TstOs::strCopy()
{
    QFETCH(QByteArray, src);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);
    char buf[16];
    // The '#' filling makes any byte the function writes visible, both past the limit and, further
    // down, with size 0.
    std::memset(buf, '#', sizeof buf);
    QVERIFY(os_StrCopy(buf, size_t(size), src.constData()) == buf);
    QCOMPARE(QByteArray(buf), expected);
    for (int i = size; i < int(sizeof buf); ++i)
        QCOMPARE(buf[i], '#'); // nothing written past size

    std::memset(buf, '#', sizeof buf);
    // With size 0 there is not even room for a terminator, so the buffer must stay as it is. The
    // caller then cannot rely on finding a terminated string in it.
    QVERIFY(os_StrCopy(buf, 0, src.constData()) == buf);
    QCOMPARE(buf[0], '#'); // size 0: untouched
}

void TstOs::strCat_data()
{
    QTest::addColumn<QByteArray>("dst");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("src");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("fits") << QByteArray("ab") << 5 << QByteArray("cd") << QByteArray("abcd");
    // The size is that of the whole destination, not the space left: 4 bytes minus "ab" and the
    // terminator leave room for one character, giving "abc".
    QTest::newRow("cut") << QByteArray("ab") << 4 << QByteArray("cd") << QByteArray("abc");
    QTest::newRow("already full") << QByteArray("abc") << 4 << QByteArray("d") << QByteArray("abc");
    QTest::newRow("size 1, empty dst") << QByteArray("") << 1 << QByteArray("x") << QByteArray("");
    QTest::newRow("into empty") << QByteArray("") << 8 << QByteArray("xyz") << QByteArray("xyz");
    QTest::newRow("empty src") << QByteArray("ab") << 8 << QByteArray("") << QByteArray("ab");
}

void TstOs::strCat()
{
    QFETCH(QByteArray, dst);
    QFETCH(int, size);
    QFETCH(QByteArray, src);
    QFETCH(QByteArray, expected);
    char buf[16];
    std::memset(buf, '#', sizeof buf);
    // The extra byte copies the terminator that QByteArray keeps behind its data; without it the
    // function would look for the end of the string among the '#' bytes.
    std::memcpy(buf, dst.constData(), size_t(dst.size()) + 1);
    QVERIFY(os_StrCat(buf, size_t(size), src.constData()) == buf);
    QCOMPARE(QByteArray(buf), expected);
    // Starts behind both the size limit and the bytes the memcpy above put there, so that a
    // destination longer than the limit would not be reported as an overrun.
    for (int i = qMax(size, dst.size() + 1); i < int(sizeof buf); ++i)
        QCOMPARE(buf[i], '#');
}

void TstOs::fileHelpers()
{
    // Removes itself and its contents when the test returns, also after a failed check.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath("ten.bin"));
    QCOMPARE(os_FileExists(path.constData()), 0);
    FILE *f = std::fopen(path.constData(), "w+b");
    QVERIFY(f);
    QCOMPARE(std::fwrite("0123456789", 1, 10, f), size_t(10));
    // Moves off both the start and the end, so that a size function that seeks to the end and
    // forgets to return, or returns to 0, is caught. The seek also writes out the buffered bytes.
    QCOMPARE(std::fseek(f, 3, SEEK_SET), 0);
    QCOMPARE(qint64(os_FileSize(f)), qint64(10));
    QCOMPARE(std::ftell(f), 3L); // position kept
    std::fclose(f);
    QCOMPARE(os_FileExists(path.constData()), 1);
    // A directory counts as existing too, so a result of 1 does not mean that the path can be
    // opened as a file.
    QCOMPARE(os_FileExists(QFile::encodeName(dir.path()).constData()), 1);
    QCOMPARE(os_FileExists(nullptr), 0);
    QCOMPARE(qint64(os_FileSize(nullptr)), qint64(-1));
}

// ---- Fatal ----------------------------------------------------------------------------------

void TstOs::fatalEndsProcess_data()
{
    QTest::addColumn<bool>("formatted");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("logged");
    const QByteArray hundred = QByteArray("0123456789").repeated(10);
    // 100 digits go in and the first 63 must come out, which fits a 64-byte buffer with its
    // terminator. The message contains no conversions, so the extra arguments of the call are
    // ignored.
    QTest::newRow("os_FatalF cuts to 63") << true << hundred << hundred.left(63);
    // One line end at the close of the message is dropped, so that the closing bracket of the log
    // entry stays on the same line.
    QTest::newRow("os_Fatal, closing line end") << false << QByteArray("block == nullptr\n")
                                                << QByteArray("block == nullptr");
    QTest::newRow("os_FatalF, format") << true << QByteArray("Invalid id (%d) for datatype %d\n")
                                       << QByteArray("Invalid id (300) for datatype 7");
}

void TstOs::fatalEndsProcess()
{
    QFETCH(bool, formatted);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, logged);

    int fds[2];
    QCOMPARE(pipe(fds), 0);
    // fork copies unflushed stdio data. Without the flush the child could write the parent's
    // pending test output into the pipe, and the pattern below would no longer match at the start.
    std::fflush(stdout);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        close(fds[0]);
        // Descriptor 1 is redirected rather than the stdout stream, so output written past stdio
        // is captured as well.
        dup2(fds[1], 1);
        close(fds[1]);
        std::signal(SIGABRT, SIG_DFL); // no test-framework crash handler in the child
        alarm(30); // a fatal call that hangs ends the child (SIGALRM) instead of the parent's read
        if (formatted)
            os_FatalF(message.constData(), 300, 7);
        else
            os_Fatal(message.constData());
        // _exit skips exit handlers and stdio flushing, so the child cannot run the parent's
        // cleanup. A normal exit with 77 then fails the WIFSIGNALED check in the parent.
        _exit(77); // not reached unless os_Fatal returned
    }
    // The parent has to drop its own write end; as long as any copy is open, read waits for more
    // instead of reporting the end.
    close(fds[1]);
    QByteArray out;
    char buf[4096];
    for (;;) {
        // The pipe is drained before waitpid. In the other order a child with a long stack trace
        // could fill the pipe and block while the parent waits for it to end. An interrupted read
        // is tried again.
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0)
            out.append(buf, int(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY2(WIFSIGNALED(status), qPrintable(QString("status %1").arg(status)));
    // SIGABRT is required exactly; a crash (SIGSEGV) or the alarm (SIGALRM) would also end the
    // child by signal but must not pass.
    QCOMPARE(WTERMSIG(status), SIGABRT);

    // `^` ties the entry to the very first byte of output, and since `.` does not match a line
    // end, a message with its line end left in fails. The function name is `os_Fatal` for the
    // `os_FatalF` rows too, so both are expected to log through the same place.
    const QRegularExpression line(
        QStringLiteral(R"(^\[\d\d:\d\d:\d\d\.\d\d\d\] \S*os\.cpp/os_Fatal:\d+ E\[(.*)\]\n)"));
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(out));
    QVERIFY2(m.hasMatch(), out.left(400).constData());
    QCOMPARE(m.captured(1).toLatin1(), logged);
    QCOMPARE(out.count(" E["), 1); // written once
    // Latin-1 maps each byte to one character, so the end of the match is also a byte position in
    // `out`. The trace heading has to follow the log line directly.
    QVERIFY(out.indexOf("Stack trace (most recent call last)") == m.capturedEnd(0));
}

// Supplies a main without an application object, as nothing here needs an event loop. The moc
// include below is required because the Q_OBJECT class lives in a .cpp file.
QTEST_APPLESS_MAIN(TstOs)
#include "tst_os.moc"
