/*
 * Implements the platform layer: clock ticks, scoped locks, the fatal exit, calendar arithmetic,
 * bounded string copies and a ring-buffer queue. The millisecond tick is the base for elapsed
 * time, and the queue's time-outs are measured with it. Queue readers and writers take their own
 * lock for the whole operation and a shared index lock just for the moment the indices move. A
 * failed buffer allocation goes through the fatal exit, which writes to the debug log before
 * ending the process.
 */
#include "OS/os.h"

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/stat.h>

#include "OS/debuglog.h"

namespace {

uint8_t g_initialised = 0;

int64_t wallClockUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

// ---- Clock ----------------------------------------------------------------------------------

uint32_t os_GetMsTick()
{
    // Seconds and the sub-second rest are scaled separately: 1,234,567 us gives 1 * 1000 + 234567
    // / 1000 = 1234. The final cast keeps the low 32 bits, so the tick wraps after about 49.7
    // days.
    const int64_t us = wallClockUs();
    const int64_t sec = us / 1000000;
    return static_cast<uint32_t>(static_cast<uint64_t>(sec * 1000 + (us - sec * 1000000) / 1000));
}

uint32_t os_TickMs()
{
    return os_GetMsTick();
}

void os_GetMs(uint32_t *out)
{
    if (out)
        *out = os_GetMsTick();
}

uint32_t os_GetUs()
{
    // Keeping the low 32 bits makes this counter wrap after about 71.6 minutes, so longer spans
    // cannot be measured with it.
    return static_cast<uint32_t>(static_cast<uint64_t>(wallClockUs()));
}

uint32_t os_TickDiff(uint32_t a, uint32_t b)
{
    // Unsigned subtraction stays correct across one wrap: a = 5 and b = 4294967290 give 11.
    return a - b;
}

uint32_t os_Elapsed(uint32_t start)
{
    return os_GetMsTick() - start;
}

bool os_Timeout(uint32_t start, uint32_t ms)
{
    // The comparison is strict: with ms = 10, an elapsed time of 10 has not timed out yet, 11 has.
    return os_Elapsed(start) > ms;
}

void os_BusyWait(uint32_t ms)
{
    const uint32_t start = os_GetMsTick();
    // Because the time-out is strict, a wait of 0 still spins until the tick changes.
    while (!os_Timeout(start, ms)) {
    }
}

// Does not give up the processor, so the queue's wait loops that call it spin on the clock.
void os_Sleep(uint32_t)
{
}

// ---- Locks ----------------------------------------------------------------------------------

os_LockGuard::os_LockGuard(os_Mutex *m)
    : m_handle(m ? *m : nullptr), m_kind(0), m_held(1)
{
    // The lock result is not looked at: the guard counts as held from construction on, even for a
    // null pointer, which is stored as a null handle.
    os_MutexLock(static_cast<os_Mutex>(m_handle), OS_WAIT_FOREVER);
}

os_LockGuard::os_LockGuard(os_RWLock *l, os_ReadAccess)
    : m_handle(l ? *l : nullptr), m_kind(1), m_held(1)
{
    os_RWLockRead(static_cast<os_RWLock>(m_handle), OS_WAIT_FOREVER);
}

os_LockGuard::os_LockGuard(os_RWLock *l, os_WriteAccess)
    : m_handle(l ? *l : nullptr), m_kind(1), m_held(1)
{
    os_RWLockWrite(static_cast<os_RWLock>(m_handle), OS_WAIT_FOREVER);
}

os_LockGuard::~os_LockGuard()
{
    release();
}

void os_LockGuard::release()
{
    if (!m_held)
        return;
    // Cleared before unlocking, so an early release() followed by the destructor unlocks once.
    m_held = 0;
    // The handle is stored as void*, so the kind decides which type it is cast back to. Read and
    // write access share one unlock call.
    if (m_kind == 0)
        os_MutexUnlock(static_cast<os_Mutex>(m_handle));
    else
        os_RWLockUnlock(static_cast<os_RWLock>(m_handle));
}

// ---- Small helpers --------------------------------------------------------------------------

void os_Init()
{
    if (!g_initialised)
        g_initialised = 1;
}

void os_AddTo(int *p, int n)
{
    if (p)
        *p += n;
}

void os_SubFrom(int *p, int n)
{
    if (p)
        *p -= n;
}

uint32_t os_CpuToLe32(uint32_t v)
{
    return v;
}

uint32_t os_Le32ToCpu(uint32_t v)
{
    return v;
}

void os_Nop()
{
}

// ---- Fatal errors ---------------------------------------------------------------------------

void os_Fatal(const char *msg)
{
    os_DbgErrorText(__FILE__, "os_Fatal", __LINE__, msg);
    // std::abort() does not promise to flush open streams, so the log and stdout are flushed first
    // or the last lines could be lost.
    os_DbgLog().flush();
    std::fflush(stdout);
    std::abort();
}

void os_FatalF(const char *fmt, ...)
{
    // Starts as an empty string, so a null format still passes a terminated message on.
    char buf[64] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
    }
    os_Fatal(buf);
}

// ---- Texts ----------------------------------------------------------------------------------

const char *os_ErrText(int)
{
    return "Unknown";
}

const char *os_ResultText(int)
{
    return "Unknown";
}

const char *os_DbgId()
{
    return "os_DbgId Not Available!";
}

// ---- Calendar -------------------------------------------------------------------------------

int64_t os_DateDiff(struct tm *a, struct tm *b)
{
    if (!a || !b)
        return 0;
    // Works on the caller's own structures: their time of day is lost, and std::mktime may also
    // normalise their other fields.
    for (struct tm *t : {a, b}) {
        t->tm_hour = 0;
        t->tm_min = 0;
        t->tm_sec = 0;
        t->tm_isdst = 0;
    }
    const time_t ta = std::mktime(a);
    const time_t tb = std::mktime(b);
    return static_cast<int64_t>(std::difftime(ta, tb));
}

int64_t os_TimeDiff(struct tm *a, struct tm *b)
{
    if (!a || !b)
        return 0;
    // The date fields of both arguments are overwritten in the caller's structures. The result is
    // negative when a is earlier in the day: 01:00:00 against 23:00:00 gives 3600 - 82800 =
    // -79200.
    for (struct tm *t : {a, b}) {
        t->tm_year = 0;
        t->tm_mon = 0;
        t->tm_mday = 0;
        t->tm_yday = 0;
        t->tm_isdst = 0;
    }
    // Both on the same day without daylight saving: the plain difference of the times of day.
    const auto secs = [](const struct tm *t) {
        return int64_t(t->tm_hour) * 3600 + int64_t(t->tm_min) * 60 + int64_t(t->tm_sec);
    };
    return secs(a) - secs(b);
}

int os_IsLeapYear(uint16_t year)
{
    // The order matters: 2000 is caught here as a leap year before the century rule, which rejects
    // 1900.
    if (year % 400 == 0)
        return 1;
    if (year % 100 == 0)
        return 0;
    return year % 4 == 0 ? 1 : 0;
}

int os_WeekDay(uint8_t day, uint8_t month, uint16_t year)
{
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static const int kFromThursday[7] = {3, 4, 5, 6, 0, 1, 2};
    if (month > 12)
        return -1;
    const int m = month == 0 ? 1 : month;
    int before = 0;
    for (int i = 0; i < m - 1; ++i)
        before += kMonthDays[i];
    // The leap day counts only from March on, since the table gives February 28 days.
    if (m > 2 && os_IsLeapYear(year))
        ++before;
    const int y = year;
    // Each year moves the weekday by one and each earlier leap year by one more. For 1 March 2024:
    // 2024 + 505 - 20 + 5 + 60 + 0 = 2574, and 2574 % 7 = 5, a Friday, which the table maps to 1.
    const int w = (y + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400 + before + day - 1) % 7;
    return kFromThursday[(w + 7) % 7]; // w = 0 is a Sunday
}

struct tm *os_GmTime(int64_t seconds, struct tm *out)
{
    if (!out)
        return nullptr;
    const time_t t = static_cast<time_t>(seconds);
    // Rejects seconds that do not survive the conversion, as happens where time_t is narrower than
    // 64 bits.
    if (static_cast<int64_t>(t) != seconds)
        return nullptr;
#if defined(_WIN32)
    return gmtime_s(out, &t) == 0 ? out : nullptr;
#else
    return gmtime_r(&t, out);
#endif
}

// ---- Strings and files ----------------------------------------------------------------------

char *os_StrCopy(char *dst, size_t size, const char *src)
{
    if (!dst || size == 0)
        return dst;
    size_t n = 0;
    if (src) {
        // The limit is tested before src is read, so at most size - 1 characters are touched and
        // src may lack a terminator beyond them. Size 4 with "hello" gives "hel"; a null src gives
        // an empty string.
        while (n < size - 1 && src[n] != '\0')
            ++n;
        std::memcpy(dst, src, n);
    }
    dst[n] = '\0';
    return dst;
}

char *os_StrCat(char *dst, size_t size, const char *src)
{
    if (!dst || !src || size == 0)
        return dst;
    size_t len = 0;
    while (len < size && dst[len] != '\0')
        ++len;
    // Covers a full dst and one with no terminator within size bytes; both stay unchanged.
    if (len >= size - 1)
        return dst;
    // The copy gets just the remaining space: size 8 and dst "abc" leave 5 bytes, so "defgh" is
    // cut to "defg".
    os_StrCopy(dst + len, size - len, src);
    return dst;
}

int os_FileExists(const char *path)
{
    if (!path)
        return 0;
    struct stat st;
    // Directories count as existing too, since any successful status is accepted.
    return ::stat(path, &st) == 0 ? 1 : 0;
}

int64_t os_FileSize(FILE *f)
{
    if (!f)
        return -1;
#if defined(_WIN32)
    const int64_t pos = _ftelli64(f);
    if (pos < 0 || _fseeki64(f, 0, SEEK_END) != 0)
        return -1;
    const int64_t size = _ftelli64(f);
    _fseeki64(f, pos, SEEK_SET);
#else
    const int64_t pos = ftello(f);
    if (pos < 0 || fseeko(f, 0, SEEK_END) != 0)
        return -1;
    const int64_t size = ftello(f);
    fseeko(f, static_cast<off_t>(pos), SEEK_SET);
#endif
    return size;
}

// ---- Message queue --------------------------------------------------------------------------

namespace {

// true when a wait that began at `start` must give up now.
bool waitOver(uint32_t start, int32_t timeoutMs)
{
    // Callers test the queue first, so a time-out of 0 still gets one attempt.
    if (timeoutMs == 0)
        return true;
    if (timeoutMs == OS_WAIT_FOREVER)
        return false;
    return os_Timeout(start, static_cast<uint32_t>(timeoutMs));
}

bool queueEmpty(const os_Queue *q)
{
    // Equal indices alone are ambiguous, so the full flag has to be checked with them.
    return !q->full && q->writeIdx == q->readIdx;
}

// Waits for an item and copies it to dst (when not null); advances the read index when `take`.
int queueRead(os_Queue *q, void *dst, int32_t timeoutMs, bool take)
{
    const uint32_t start = os_GetMsTick();
    os_MutexLock(q->getLock, OS_WAIT_FOREVER);
    while (queueEmpty(q)) {
        if (waitOver(start, timeoutMs)) {
            os_MutexUnlock(q->getLock);
            return LIB_ERR_EMPTY;
        }
        os_Sleep(1);
    }
    // The item is copied before the read index moves; once it moves, a writer may reuse the slot.
    // The size_t cast keeps the offset from being computed in 32 bits.
    if (dst)
        std::memcpy(dst, q->buffer + size_t(q->readIdx) * q->itemSize, q->itemSize);
    if (take) {
        os_MutexLock(q->indexLock, OS_WAIT_FOREVER);
        q->readIdx = q->readIdx + 1 == q->capacity ? 0 : q->readIdx + 1;
        // Taking an item always leaves a free slot, so the flag is cleared whatever it was.
        q->full = 0;
        os_MutexUnlock(q->indexLock);
    }
    os_MutexUnlock(q->getLock);
    return LIB_OK;
}

} // namespace

os_Queue *os_QueueCreate(uint32_t count, uint32_t itemSize)
{
    // Dividing tests the product without overflowing it. The zero checks come first and also keep
    // the division valid.
    if (count == 0 || itemSize == 0 || size_t(count) > SIZE_MAX / itemSize)
        return nullptr;
    os_Queue *q = new (std::nothrow) os_Queue();
    if (!q)
        return nullptr;
    q->buffer = new (std::nothrow) uint8_t[size_t(count) * itemSize];
    // os_Fatal does not return, so the queue object needs no cleanup here.
    if (!q->buffer)
        os_Fatal("Out of Memory");
    q->itemSize = itemSize;
    q->capacity = count;
    q->writeIdx = 0;
    q->readIdx = 0;
    q->full = 0;
    q->indexLock = os_MutexCreate();
    q->putLock = os_MutexCreate();
    q->getLock = os_MutexCreate();
    return q;
}

void os_QueueFree(os_Queue *q)
{
    if (!q)
        return;
    // Items are raw bytes, so anything that queued items point to is not released.
    delete[] q->buffer;
    os_MutexFree(q->indexLock);
    os_MutexFree(q->putLock);
    os_MutexFree(q->getLock);
    delete q;
}

int os_QueuePut(os_Queue *q, const void *item, int32_t timeoutMs)
{
    if (!q)
        return LIB_ERR_NULL;
    if (!item)
        return LIB_ERR_INVALID;
    const uint32_t start = os_GetMsTick();
    os_MutexLock(q->putLock, OS_WAIT_FOREVER);
    while (q->full) {
        if (waitOver(start, timeoutMs)) {
            os_MutexUnlock(q->putLock);
            return LIB_ERR_FULL;
        }
        os_Sleep(1);
    }
    std::memcpy(q->buffer + size_t(q->writeIdx) * q->itemSize, item, q->itemSize);
    os_MutexLock(q->indexLock, OS_WAIT_FOREVER);
    q->writeIdx = q->writeIdx + 1 == q->capacity ? 0 : q->writeIdx + 1;
    // The write index catching up with the read index after a put means full. With capacity 3,
    // three puts move it 0, 1, 2, 0, back to the read index at 0.
    if (q->writeIdx == q->readIdx)
        q->full = 1;
    os_MutexUnlock(q->indexLock);
    os_MutexUnlock(q->putLock);
    return LIB_OK;
}

int os_QueueGet(os_Queue *q, void *dst, int32_t timeoutMs)
{
    if (!q)
        return LIB_ERR_NULL;
    return queueRead(q, dst, timeoutMs, true);
}

int os_QueuePeek(os_Queue *q, void *dst, int32_t timeoutMs)
{
    if (!q)
        return LIB_ERR_NULL;
    if (!dst)
        return LIB_ERR_INVALID;
    return queueRead(q, dst, timeoutMs, false);
}

uint32_t os_QueueCount(const os_Queue *q)
{
    if (!q)
        return 0;
    // Must come before the index arithmetic, which would give 0 for a full queue.
    if (q->full)
        return q->capacity;
    // The used part wraps past the end: capacity 8, write index 2 and read index 6 give 2 + 8 - 6
    // = 4.
    if (q->writeIdx < q->readIdx)
        return q->writeIdx + q->capacity - q->readIdx;
    return q->writeIdx - q->readIdx;
}

int os_QueueIsFull(const os_Queue *q)
{
    return q && q->full ? 1 : 0;
}

int os_QueueIsEmpty(const os_Queue *q)
{
    // A null queue is reported as neither empty nor full.
    return q && queueEmpty(q) ? 1 : 0;
}

int os_QueueClear(os_Queue *q)
{
    if (!q)
        return LIB_ERR_NULL;
    os_MutexLock(q->indexLock, OS_WAIT_FOREVER);
    // Resetting the indices and flag drops the items; their bytes stay in the buffer until
    // overwritten.
    q->writeIdx = 0;
    q->readIdx = 0;
    q->full = 0;
    os_MutexUnlock(q->indexLock);
    return LIB_OK;
}
