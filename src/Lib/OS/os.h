// Operating-system layer of the library: millisecond clock, lock primitives, a fixed-size
// message queue, the fatal-error exit, calendar, string and file helpers.
// The library runs on one thread at a time: every lock primitive is empty and succeeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "OS/result.h"

#if defined(__GNUC__) || defined(__clang__)
#define OS_PRINTF_FMT(fmtPos, argPos) __attribute__((format(printf, fmtPos, argPos)))
#else
#define OS_PRINTF_FMT(fmtPos, argPos)
#endif

// ---- Clock ----------------------------------------------------------------------------------
// Millisecond tick: wall-clock seconds * 1000 + microseconds / 1000, modulo 2^32.
// Tick differences are taken modulo 2^32, so a wrap between two ticks is harmless.

void os_GetMs(uint32_t *out);
uint32_t os_GetMsTick();
uint32_t os_TickMs(); // same as os_GetMsTick
// Wall-clock seconds * 1000000 + microseconds, modulo 2^32.
uint32_t os_GetUs();
// now - start (ms, modulo 2^32).
uint32_t os_Elapsed(uint32_t start);
// true when now - start > ms (unsigned).
bool os_Timeout(uint32_t start, uint32_t ms);
uint32_t os_TickDiff(uint32_t a, uint32_t b);
// Spins on the clock until more than ms milliseconds have passed.
void os_BusyWait(uint32_t ms);
// Returns at once.
void os_Sleep(uint32_t ms);

// ---- Locks (no-ops) -------------------------------------------------------------------------

typedef struct os_MutexObj *os_Mutex;
typedef struct os_RWLockObj *os_RWLock;

constexpr int32_t OS_WAIT_FOREVER = -1;

// Inline: the library takes and releases locks on every record it touches.
inline os_Mutex os_MutexCreate() { return nullptr; }
inline void os_MutexFree(os_Mutex) {}
inline int os_MutexLock(os_Mutex, int32_t) { return LIB_OK; }
inline int os_MutexUnlock(os_Mutex) { return LIB_OK; }

inline os_RWLock os_RWLockCreate() { return nullptr; }
inline void os_RWLockFree(os_RWLock) {}
inline int os_RWLockRead(os_RWLock, int32_t) { return LIB_OK; }
inline int os_RWLockWrite(os_RWLock, int32_t) { return LIB_OK; }
inline int os_RWLockUnlock(os_RWLock) { return LIB_OK; }

// Short critical section around ring-buffer index updates.
inline void os_CriticalEnter() {}
inline void os_CriticalExit() {}

struct os_ReadAccess {};
struct os_WriteAccess {};

// Scoped lock, taken with an infinite time-out and released once (release() or scope end).
class os_LockGuard
{
public:
    explicit os_LockGuard(os_Mutex *m);
    os_LockGuard(os_RWLock *l, os_ReadAccess);
    os_LockGuard(os_RWLock *l, os_WriteAccess);
    ~os_LockGuard();

    os_LockGuard(const os_LockGuard &) = delete;
    os_LockGuard &operator=(const os_LockGuard &) = delete;

    void release();
    bool held() const { return m_held != 0; }

private:
    void *m_handle;
    uint8_t m_kind; // 0 mutex, 1 read-write lock
    uint8_t m_held;
};

// ---- Small helpers --------------------------------------------------------------------------

void os_Init();
void os_AddTo(int *p, int n);
void os_SubFrom(int *p, int n);
// Identity on this little-endian platform.
uint32_t os_CpuToLe32(uint32_t v);
uint32_t os_Le32ToCpu(uint32_t v);
void os_Nop();

// ---- Fatal errors ---------------------------------------------------------------------------

// Writes msg as an error line with a stack trace to the debug log, flushes the log and ends
// the process with std::abort(). Never returns.
[[noreturn]] void os_Fatal(const char *msg);
// printf-style into a 64-byte buffer (longer text is cut to 63 characters), then os_Fatal.
[[noreturn]] void os_FatalF(const char *fmt, ...) OS_PRINTF_FMT(1, 2);

// ---- Texts ----------------------------------------------------------------------------------

// Printable name of a library result code: "Unknown" for every code.
const char *os_ErrText(int code);
const char *os_ResultText(int code);
// "os_DbgId Not Available!"
const char *os_DbgId();

// ---- Calendar -------------------------------------------------------------------------------

// Clears hour, minute, second and DST flag of both, converts both as local time; a - b in seconds.
int64_t os_DateDiff(struct tm *a, struct tm *b);
// Clears year, month, day of month, day of year and DST flag of both; a - b in seconds, the
// difference of the two times of day.
int64_t os_TimeDiff(struct tm *a, struct tm *b);
// 1 for a leap year, else 0.
int os_IsLeapYear(uint16_t year);
// Weekday counted from Thursday = 0 (Friday 1 ... Wednesday 6). day 1-31, month 1-12 (0 counts
// as January). -1 for a month above 12.
int os_WeekDay(uint8_t day, uint8_t month, uint16_t year);
// Broken-down UTC time of `seconds` into out; out, or null when the conversion fails.
struct tm *os_GmTime(int64_t seconds, struct tm *out);

// ---- Strings and files ----------------------------------------------------------------------

// dst = the first size-1 characters of src, terminated; size 0 leaves dst alone. Returns dst.
char *os_StrCopy(char *dst, size_t size, const char *src);
// Appends src so that dst with its terminator fits in size bytes. Returns dst.
char *os_StrCat(char *dst, size_t size, const char *src);
// 1 when the file system reports status for path, else 0.
int os_FileExists(const char *path);
// Size in bytes of an open stream (its position is kept); -1 for a null stream or a failed seek.
int64_t os_FileSize(FILE *f);

// ---- Message queue --------------------------------------------------------------------------
// A ring of fixed-size items. Time-outs: 0 answers at once, OS_WAIT_FOREVER retries for ever
// (never on one thread: nothing can make room), any other value retries until more than that
// many milliseconds have passed.

struct os_Queue
{
    uint8_t *buffer;   // capacity * itemSize bytes
    uint32_t itemSize;
    uint32_t capacity; // items
    uint32_t writeIdx;
    uint32_t readIdx;
    uint8_t full;      // equal indices mean empty or full
    os_Mutex indexLock;
    os_Mutex putLock;
    os_Mutex getLock;
};

// Null when count or itemSize is 0, their product overflows, or the queue cannot be allocated;
// os_Fatal("Out of Memory") when the buffer cannot be allocated.
os_Queue *os_QueueCreate(uint32_t count, uint32_t itemSize);
void os_QueueFree(os_Queue *q);
// 0, LIB_ERR_NULL null queue, LIB_ERR_INVALID null item, LIB_ERR_FULL full.
int os_QueuePut(os_Queue *q, const void *item, int32_t timeoutMs);
// 0, LIB_ERR_NULL null queue, LIB_ERR_EMPTY empty. A null dst drops the item.
int os_QueueGet(os_Queue *q, void *dst, int32_t timeoutMs);
// As os_QueueGet but the item stays; LIB_ERR_INVALID for a null dst.
int os_QueuePeek(os_Queue *q, void *dst, int32_t timeoutMs);
uint32_t os_QueueCount(const os_Queue *q);
int os_QueueIsFull(const os_Queue *q);
int os_QueueIsEmpty(const os_Queue *q);
int os_QueueClear(os_Queue *q);
