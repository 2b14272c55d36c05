// The CBE simulator: script, scheduling, report and log buffer.
//
// Scheduling follows an ideal host: every timer fires in the first pass of the millisecond it is
// due, passes repeat within that millisecond until nothing is left to do, then the clock is asked
// to wait for the next due moment. Timers keep their own grid (a late pass does not move the next
// firing). Scans that have gone round once without any change are not repeated until something
// changes: a state, a tick a running delay waits for, or the minute a time window reads.
#include "cbe/cbesim.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/pointtypes.h"
#include "KRData/records.h"
#include "KRData/tables.h"
#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbestate.h"

using KRData::DeviceProgRec;
using KRData::PointRef;
using namespace cbe;

namespace {

constexpr uint32_t SLOT_MS = 2;          // the clock timer fires when more than 1 ms has passed
constexpr uint32_t CALLS_PER_MS = 4;
constexpr uint32_t REPORT_MS = 10;
constexpr uint32_t TIMER100_MS = 100;
constexpr uint32_t END_MS = 2000;
constexpr uint32_t SLOW_MS = 500;
constexpr uint32_t DOT_CALLS = 1000;
// Outputs do not feed each other's conditions, so one cycle after the last change settles the
// module scan; one that still changes after these (an output whose condition is its own state)
// goes on in the next millisecond.
constexpr uint32_t MODULE_CYCLES_PER_MS = 4;
constexpr uint16_t RECORD_VERSION = 0x2602;
constexpr uint32_t FAR_MS = 0x40000000;

Sim &sim()
{
    return rt().sim;
}

// a - b as a signed distance on the wrapping millisecond count.
int32_t diff(uint32_t a, uint32_t b)
{
    return int32_t(a - b);
}

// A maximum raised by the time since a timer's start.
void raise_max(uint32_t &max, uint32_t now, uint32_t start)
{
    if (diff(now, start) > 0 && now - start > max)
        max = now - start;
}

uint32_t earliest(uint32_t a, uint32_t b)
{
    return diff(a, b) < 0 ? a : b;
}

// The C library's date text of a calendar time ("Thu Jan  1 00:00:00 1970\n").
const char *date_text(int64_t seconds, char (&buf)[64])
{
    const time_t t = time_t(seconds);
    struct tm tm = {};
    if (!localtime_r(&t, &tm) || !asctime_r(&tm, buf))
        std::snprintf(buf, sizeof buf, "%lld\n", static_cast<long long>(seconds));
    return buf;
}

// The log buffer, made when first needed, empty. Only the text up to the position and its
// terminating zero are ever read.
char *log_buffer()
{
    Sim &s = sim();
    if (!s.log) {
        s.log.reset(new char[LOG_SIZE]);
        s.log[0] = '\0';
    }
    return s.log.get();
}

// Appends text to the log buffer as far as it fits; its last byte stays a terminating zero.
void log_append(const char *text)
{
    Sim &s = sim();
    log_buffer();
    const size_t length = std::strlen(text);
    const size_t room = LOG_SIZE - 1 - s.logPos;
    const size_t n = length < room ? length : room;
    std::memcpy(s.log.get() + s.logPos, text, n);
    s.logPos += uint32_t(n);
    s.log[s.logPos] = '\0';
}

// Text to the report of the run, if there is one; a failed write is remembered and nothing more is
// written there.
void report_text(const char *text)
{
    Sim &s = sim();
    if (!s.report || s.reportFailed)
        return;
    if (!s.report->write(text, std::strlen(text)))
        s.reportFailed = true;
}

// A report line of its own (no time stamp): to the log buffer and the console as an ERROR (0) or a
// WARNING (1), and to the report file.
void report_issue(int type, const char *fmt, ...) OS_PRINTF_FMT(2, 3);
void report_issue(int type, const char *fmt, ...)
{
    char msg[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(msg, sizeof msg, fmt, ap);
    va_end(ap);
    CBE_LogMsg(type, "%s", msg);
    report_text(type == 0 ? "\nERROR: " : "\nWARNING: ");
    report_text(msg);
}

// ---- time ----

uint32_t now_ms()
{
    return CBE_ClockMs();
}

// The millisecond at which the simulated clock's minute changes next.
uint32_t next_minute_ms(uint32_t now)
{
    Sim &s = sim();
    const int64_t t = sim_now();
    const time_t tt = time_t(t);
    struct tm tm = {};
    if (!localtime_r(&tt, &tm))
        return now + 1000;
    const int64_t next = t + (60 - tm.tm_sec);
    const uint32_t at = uint32_t(int64_t(s.calendarBase) + (next - s.calendarOffset) * 1000);
    return diff(at, now) > 0 ? at : now + 1000;
}

// The first clock slot at which the tick reaches `dueTick`.
uint32_t slot_of_tick(uint32_t dueTick)
{
    const Runtime &r = rt();
    const uint32_t first = sim().clockTimer + SLOT_MS;
    const int32_t ticks = int32_t(dueTick - r.tick);
    if (ticks <= 0)
        return first;
    const uint32_t at = r.tickBoundary + uint32_t(ticks) * CBE_TICK_MS;
    if (diff(at, first) <= 0)
        return first;
    return first + (at - first + SLOT_MS - 1) / SLOT_MS * SLOT_MS;
}

// A periodic timer of `period` ms restarted on its own grid: the last firing at or before `now`.
uint32_t grid_restart(uint32_t start, uint32_t period, uint32_t now)
{
    return start + (now - start) / period * period;
}

// A periodic timer whose firings up to millisecond t are over: its last firing at or before t.
uint32_t grid_passed(uint32_t start, uint32_t period, uint32_t t)
{
    return diff(t, start) >= 0 ? grid_restart(start, period, t) : start;
}

// ---- settling of the scans ----

void clear_eval_dues()
{
    Runtime &r = rt();
    r.evalHasDue = false;
    r.evalCalendar = false;
}

void merge_due(bool &hasDue, uint32_t &dueTick, bool &calendar)
{
    const Runtime &r = rt();
    if (r.evalHasDue && (!hasDue || diff(r.evalDueTick, dueTick) < 0)) {
        hasDue = true;
        dueTick = r.evalDueTick;
    }
    calendar = calendar || r.evalCalendar;
}

void module_streak_restart()
{
    Runtime &r = rt();
    Sim &s = sim();
    s.moduleSettled = false;
    s.moduleQuiet = 0;
    s.moduleGen = r.gen;
    s.moduleHasDue = false;
    s.moduleCalendar = false;
}

void reverse_streak_restart()
{
    Runtime &r = rt();
    Sim &s = sim();
    s.reverseSettled = false;
    s.reverseQuiet = 0;
    s.reverseGen = r.gen;
    s.reverseHasDue = false;
    s.reverseCalendar = false;
}

// A module cycle now would change nothing.
bool module_quiet(uint32_t now)
{
    const Runtime &r = rt();
    const Sim &s = sim();
    return !s.stepping && s.moduleSettled && r.gen == s.moduleGen &&
           (!s.moduleHasDue || diff(r.tick, s.moduleDueTick) < 0) &&
           (!s.moduleCalendar || diff(now, s.moduleCalendarMs) < 0);
}

// A reverse call at slot `t` (its tick already counted) would change nothing.
bool reverse_quiet(uint32_t t)
{
    const Runtime &r = rt();
    const Sim &s = sim();
    return !s.stepping && s.reverseSettled && r.gen == s.reverseGen &&
           (!s.reverseHasDue || diff(r.tick, s.reverseDueTick) < 0) &&
           (!s.reverseCalendar || diff(t, s.reverseCalendarMs) < 0);
}

uint32_t reverse_ring(uint32_t direct)
{
    return direct < CBE_GROUPS ? CBE_GROUPS - direct : 1;
}

// ---- one pass ----

// Module step: the next module record of the module scan (the records between hold nothing to scan).
void module_step(uint32_t now)
{
    Runtime &r = rt();
    Sim &s = sim();
    if (module_quiet(now)) {
        s.moduleTimer = now;
        return;
    }
    if (s.instantCycles >= MODULE_CYCLES_PER_MS)
        return;
    if (s.moduleSettled || r.gen != s.moduleGen)
        module_streak_restart();
    clear_eval_dues();

    // One step: on to the next module record and scan it, or to the end of the last block.
    const auto next = std::lower_bound(s.moduleRecords.begin(), s.moduleRecords.end(), s,
                                       [](const Sim::ModuleRecord &m, const Sim &at) {
                                           return m.block < at.scanBlock ||
                                                  (m.block == at.scanBlock && m.record < at.scanRecord);
                                       });
    if (next == s.moduleRecords.end()) {
        s.scanBlock = 0;
        s.scanRecord = 0;
        s.moduleTimer = now;
        ++s.instantCycles;
    } else {
        s.scanBlock = next->block;
        s.scanRecord = uint16_t(next->record + 1);
        CBE_SelectImage(0);
        ScanCBEMod(next->ref);
    }

    if (r.gen != s.moduleGen) {
        module_streak_restart();
        return;
    }
    merge_due(s.moduleHasDue, s.moduleDueTick, s.moduleCalendar);
    if (++s.moduleQuiet >= s.cycleSteps) {
        s.moduleSettled = true;
        if (s.moduleCalendar)
            s.moduleCalendarMs = next_minute_ms(now);
    }
}

void count_calls(uint32_t n)
{
    Sim &s = sim();
    const uint64_t before = s.reverseCalls;
    s.reverseCalls += n;
    for (uint64_t dots = s.reverseCalls / DOT_CALLS - before / DOT_CALLS; dots > 0; --dots)
        std::fputc('.', stdout);
}

// The reverse-group cycle timer restarted by a call at slot t that returned D.
void reverse_cycle_restart(uint32_t t)
{
    Sim &s = sim();
    raise_max(s.reverseMax, t - 1, s.reverseTimer);
    s.reverseTimer = t;
}

// n calls of the reverse scan at slot t that change nothing: the position moves as
// CBE_ReverseScan moves it.
void quiet_calls(uint32_t n, uint32_t t, uint32_t imageDirect)
{
    Runtime &r = rt();
    Sim &s = sim();
    if (n == 0)
        return;
    count_calls(n);
    if (r.queues[CBE_Q_LIB].fullQueue) {
        if (r.reverseScan == s.direct)
            reverse_cycle_restart(t);
        return;
    }
    uint32_t p = r.reverseScan;
    bool wrapped = false;
    if (p >= CBE_GROUPS || imageDirect >= CBE_GROUPS) {
        p = imageDirect;
        wrapped = true;
    } else {
        const uint32_t ring = CBE_GROUPS - imageDirect;
        const uint32_t toEnd = CBE_GROUPS - p;   // calls until the one that wraps
        if (n >= toEnd) {
            wrapped = true;
            p = imageDirect + (n - toEnd) % ring;
        } else {
            p += n;
        }
    }
    r.reverseScan = uint16_t(p);
    // A call returned D when the ring wrapped in this slot, also when it moved on past D since.
    if (wrapped && imageDirect == s.direct)
        reverse_cycle_restart(t);
}

// One call of the reverse scan at slot t, evaluating.
void reverse_call(uint32_t t, uint32_t imageDirect)
{
    Runtime &r = rt();
    Sim &s = sim();
    if (s.reverseSettled || r.gen != s.reverseGen)
        reverse_streak_restart();
    clear_eval_dues();
    const uint16_t position = CBE_ReverseScan();
    if (r.gen != s.reverseGen) {
        reverse_streak_restart();
    } else {
        merge_due(s.reverseHasDue, s.reverseDueTick, s.reverseCalendar);
        if (++s.reverseQuiet >= reverse_ring(imageDirect)) {
            s.reverseSettled = true;
            if (s.reverseCalendar)
                s.reverseCalendarMs = next_minute_ms(t);
        }
    }
    if (position == s.direct)
        reverse_cycle_restart(t);
    count_calls(1);
}

// The clock timer's firing at slot t: the 200-ms clock and four reverse calls per millisecond.
void clock_slot(uint32_t t, uint32_t imageDirect)
{
    Sim &s = sim();
    clock_tick_at(t);
    CBE_SelectImage(1);
    const uint32_t calls = (t - s.clockTimer) * CALLS_PER_MS;
    for (uint32_t k = 0; k < calls; ++k) {
        if (reverse_quiet(t)) {
            quiet_calls(calls - k, t, imageDirect);
            break;
        }
        reverse_call(t, imageDirect);
    }
    s.clockTimer = t;
}

// The slots due before `now` (before = true) or up to it.
// The slot time of call w (from 1) of a run of calls that starts after slot `base`.
uint32_t slot_of_call(uint32_t base, uint32_t w)
{
    return base + SLOT_MS * ((w + SLOT_MS * CALLS_PER_MS - 1) / (SLOT_MS * CALLS_PER_MS));
}

// The quiet slots after the clock timer up to slot `last`, at once: the 200-ms clock, the position
// of the reverse scan, its cycle timer and maximum, the console dots; nothing is evaluated.
void quiet_slots(uint32_t last, uint32_t imageDirect)
{
    Runtime &r = rt();
    Sim &s = sim();
    const uint32_t base = s.clockTimer;
    const uint32_t calls = (last - base) * CALLS_PER_MS;
    clock_tick_at(last);
    count_calls(calls);
    s.clockTimer = last;
    const uint32_t p = r.reverseScan;
    if (p >= CBE_GROUPS || imageDirect >= CBE_GROUPS) {
        // Every call returns D.
        r.reverseScan = uint16_t(imageDirect);
        if (imageDirect == s.direct) {
            reverse_cycle_restart(base + SLOT_MS);
            if (last != base + SLOT_MS) {
                raise_max(s.reverseMax, base + 2 * SLOT_MS - 1, base + SLOT_MS);
                s.reverseTimer = last;
            }
        }
        return;
    }
    const uint32_t ring = CBE_GROUPS - imageDirect;
    const uint32_t toEnd = CBE_GROUPS - p;   // the call that wraps
    if (calls < toEnd) {
        r.reverseScan = uint16_t(p + calls);
        return;
    }
    r.reverseScan = uint16_t(imageDirect + (calls - toEnd) % ring);
    if (imageDirect != s.direct)
        return;
    // Gaps between wraps repeat with the wrap's place in its slot: 16 wraps show every gap there is.
    const uint32_t wraps = (calls - toEnd) / ring + 1;
    const uint32_t shown = wraps < 16 ? wraps : 16;
    for (uint32_t j = 0; j < shown; ++j)
        reverse_cycle_restart(slot_of_call(base, toEnd + j * ring));
    if (wraps > shown)
        s.reverseTimer = slot_of_call(base, toEnd + (wraps - 1) * ring);
}

// The last slot up to which the reverse scan stays quiet, or the clock timer when the next one
// is not quiet; no later than `limit`.
uint32_t quiet_until(uint32_t limit)
{
    const Runtime &r = rt();
    const Sim &s = sim();
    const uint32_t none = s.clockTimer;
    if (s.stepping || !s.reverseSettled || r.gen != s.reverseGen || diff(limit, s.clockTimer + SLOT_MS) < 0)
        return none;
    uint32_t last = s.clockTimer + (limit - s.clockTimer) / SLOT_MS * SLOT_MS;
    if (s.reverseHasDue) {
        const uint32_t due = slot_of_tick(s.reverseDueTick);
        if (diff(due, last) <= 0)
            last = diff(due, s.clockTimer) > int32_t(SLOT_MS) ? due - SLOT_MS : none;
    }
    if (s.reverseCalendar && diff(s.reverseCalendarMs, last) <= 0) {
        const uint32_t before = s.reverseCalendarMs - 1;
        last = diff(before, s.clockTimer + SLOT_MS) >= 0
                   ? s.clockTimer + (before - s.clockTimer) / SLOT_MS * SLOT_MS
                   : none;
    }
    return last;
}

// The slots due before `now` (before = true) or up to it.
void run_slots(uint32_t now, bool before, uint32_t imageDirect)
{
    Sim &s = sim();
    const uint32_t limit = before ? now - 1 : now;
    for (;;) {
        const uint32_t slot = s.clockTimer + SLOT_MS;
        if (diff(slot, limit) > 0)
            return;
        const uint32_t quiet = quiet_until(limit);
        if (quiet != s.clockTimer)
            quiet_slots(quiet, imageDirect);
        else
            clock_slot(slot, imageDirect);
    }
}

// Step f: group statuses of the events to the board copied into the board's image.
void events_to_board()
{
    if (CBE_CBEEventToLIBEmpty())
        return;
    CBEEvent e;
    bool restart = true;
    while (CBE_ReadCBEEventToLIB(&e, restart)) {
        restart = false;
        if (e.b[0] != CBE_EV_GROUP)
            continue;
        const uint32_t index = e.word() & CBE_GE_INDEX;
        CBE_SelectImage(1);
        const uint8_t status = CBE_GetGroupStatus(index);
        CBE_SelectImage(0);
        CBE_WriteGroupStatus(index, 1, &status);
    }
    CBE_ClearCBEEventToLIB();
}

bool any_bit(const uint8_t *bits, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        if (bits[i])
            return true;
    return false;
}

bool queue_empty(CBEQueueId id)
{
    const CBEQueue *q = CBE_Queue(id);
    return !q->fullQueue && q->Rindex == q->Windex;
}

// The whole board block is copied on every board scan from 30 s after its initialisation on.
bool board_copy_armed(uint32_t now)
{
    return now - rt().copyTimer > CBE_COPY_DELAY_MS;
}

bool board_copy_pending(uint32_t now)
{
    Runtime &r = rt();
    if (!board_copy_armed(now))
        return false;
    const uint8_t own = KRConf::instance()->get_device_prog_id(CBE_OwnCPU(), CBE_OwnLL());
    return own < CBE_BLOCKS && std::memcmp(r.cpuImage + CBE_BLOCK_BYTES * own, r.llImage + CBE_BLOCK_BYTES * own,
                                           CBE_BLOCK_BYTES) != 0;
}

// Work left in this millisecond.
bool busy(uint32_t now)
{
    Runtime &r = rt();
    Sim &s = sim();
    if (!s.ended && diff(now, s.commandTimer) > int32_t(s.delay))
        return true;
    if (!s.ended && s.skipping)
        return true;
    if (!module_quiet(now) && s.instantCycles < MODULE_CYCLES_PER_MS)
        return true;
    if (!queue_empty(CBE_Q_LL) || !queue_empty(CBE_Q_CPU) || !queue_empty(CBE_Q_LIB))
        return true;
    if (r.handler.start || r.handler.running || (r.cpuFlags & CBE_CPU_CASCADE))
        return true;
    if (any_bit(r.dirtyWords, sizeof r.dirtyWords) || any_bit(r.changedGroups, sizeof r.changedGroups))
        return true;
    return board_copy_pending(now);
}

// The next millisecond at which anything is due, when nothing is left in this one.
uint32_t next_due(uint32_t now, uint32_t imageDirect)
{
    Runtime &r = rt();
    Sim &s = sim();
    if (busy(now))
        return now;
    // A module scan that did not settle in its cycles of this millisecond goes on in the next.
    if (!module_quiet(now))
        return now + 1;
    uint32_t due = now + FAR_MS;
    due = earliest(due, s.commandTimer + s.delay + 1 + (s.ended ? END_MS : 0));

    const uint32_t slot = s.clockTimer + SLOT_MS;
    if (!s.reverseSettled || r.gen != s.reverseGen) {
        due = earliest(due, slot);
    } else {
        if (s.reverseHasDue)
            due = earliest(due, slot_of_tick(s.reverseDueTick));
        if (s.reverseCalendar) {
            const uint32_t at = s.reverseCalendarMs;
            due = earliest(due, diff(at, slot) <= 0 ? slot : slot + (at - slot + SLOT_MS - 1) / SLOT_MS * SLOT_MS);
        }
    }
    if (module_quiet(now)) {
        if (s.moduleHasDue)
            due = earliest(due, slot_of_tick(s.moduleDueTick));
        if (s.moduleCalendar)
            due = earliest(due, s.moduleCalendarMs);
    }
    if (s.reportDirty)
        due = earliest(due, s.reportTimer + REPORT_MS + 1);
    if (r.gen != s.cpuScanGen)
        due = earliest(due, s.timer100 + TIMER100_MS + 1);
    if (!board_copy_armed(now))
        due = earliest(due, r.copyTimer + CBE_COPY_DELAY_MS + 1);
    (void)imageDirect;
    return diff(due, now) > 0 ? due : now + 1;
}

// ---- the script ----

bool starts_with(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

enum LineResult { NOT_RECOGNISED = 0, RECOGNISED = 1, OUT_OF_RANGE = 2 };

// The numbers of `text` read as sscanf reads "%d" at each '#' of `pattern`, its other characters
// matched as they stand: how many numbers were read before the text stopped matching. *overflow
// tells that a number read does not fit an int (its value is then of no use).
int scan_numbers(const char *text, const char *pattern, int *values, bool *overflow)
{
    int count = 0;
    *overflow = false;
    for (const char *p = pattern; *p; ++p) {
        if (*p != '#') {
            if (*text != *p)
                break;
            ++text;
            continue;
        }
        char *end = nullptr;
        errno = 0;
        const long long v = std::strtoll(text, &end, 10);
        if (end == text)
            break;
        if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
            *overflow = true;
        values[count++] = v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
        text = end;
    }
    return count;
}

// The last year the simulated clock can show and the date record can hold; the clock starts at the
// epoch.
constexpr int CLOCK_LAST_YEAR = 9999;

// The simulated clock set from a broken-down local time, fields out of range carried into the next
// as the C library converts them; false when the result cannot be converted, lies before the epoch
// or after the clock's last year.
bool set_clock(struct tm &tm, const char *what)
{
    tm.tm_isdst = -1;
    const time_t t = mktime(&tm);
    // -1 is a failed conversion or a second before the epoch: refused either way.
    if (t < 0 || tm.tm_year > CLOCK_LAST_YEAR - 1900)
        return false;
    CBE_ResetSimClock(int64_t(t));
    char text[64];
    CBE_SimPrint("[%8.8ld]set %s=%s", CBE_SimMs(), what, date_text(CBE_SimNow(), text));
    return true;
}

struct tm simulated_local()
{
    const time_t now = time_t(CBE_SimNow());
    struct tm tm = {};
    localtime_r(&now, &tm);
    return tm;
}

LineResult command_time(const char *value)
{
    CBE_SimPrint("[%8.8ld]exec<%s>\n", CBE_SimMs(), "time");
    int v[3] = {};
    bool overflow = false;
    const int n = scan_numbers(value, "#:#:#", v, &overflow);
    if (n < 2)
        return NOT_RECOGNISED;
    if (overflow)
        return OUT_OF_RANGE;
    // Hours, minutes and seconds beyond the clock carry into the next field, as a date's do.
    struct tm tm = simulated_local();
    tm.tm_hour = v[0];
    tm.tm_min = v[1];
    if (n == 3)
        tm.tm_sec = v[2];
    return set_clock(tm, "time") ? RECOGNISED : OUT_OF_RANGE;
}

LineResult command_date(const char *value)
{
    CBE_SimPrint("[%8.8ld]exec<%s>\n", CBE_SimMs(), "date");
    int v[3] = {};
    bool overflow = false;
    if (scan_numbers(value, "#.#.#", v, &overflow) < 3)
        return NOT_RECOGNISED;
    if (overflow)
        return OUT_OF_RANGE;
    // Fields beyond the calendar carry into the next, as the C library converts them, and only the
    // time they give is bounded. Months are carried into years here, where neither can overflow.
    const long long months = (static_cast<long long>(v[2]) - 1900) * 12 + (static_cast<long long>(v[0]) - 1);
    long long year = months / 12, month = months % 12;
    if (month < 0) {
        month += 12;
        --year;
    }
    if (year < INT_MIN || year > INT_MAX)
        return OUT_OF_RANGE;
    struct tm tm = simulated_local();
    tm.tm_mon = int(month);
    tm.tm_mday = v[1];
    tm.tm_year = int(year);
    return set_clock(tm, "date") ? RECOGNISED : OUT_OF_RANGE;
}

LineResult command_delay(const char *value)
{
    Sim &s = sim();
    CBE_SimPrint("[%8.8ld]exec<%s>\n", CBE_SimMs(), "delay");
    int seconds = 0;
    bool overflow = false;
    if (scan_numbers(value, "#", &seconds, &overflow) != 1)
        return NOT_RECOGNISED;
    if (overflow || seconds > int(CBE_SIM_DELAY_MAX_S))
        return OUT_OF_RANGE;
    const int ms = seconds < 0 ? 0 : seconds * 1000;
    s.delay = ms <= int(CBE_SIM_COMMAND_MS) - 1 ? CBE_SIM_COMMAND_MS : uint32_t(ms);
    CBE_SimPrint("[%8.8ld]delay=%1.1fs\n", CBE_SimMs(), s.delay / 1000.0);
    return RECOGNISED;
}

LineResult command_cmd(const char *line, const char *value)
{
    Sim &s = sim();
    CBE_SimPrint("[%8.8ld]exec<%s>\n", CBE_SimMs(), line);
    if (std::strcmp(value, "RESET") == 0) {
        CBE_CPUInitCBE();
        CBE_LLInitCBE();
        CBE_AfterLLInit();
        s.moduleTimer = s.passNow;
        s.reverseTimer = s.passNow;
        CBE_SimReport(s.report);
        return RECOGNISED;
    }
    if (std::strcmp(value, "TIMESTAMP") == 0) {
        char text[64];
        CBE_SimPrint("[%8.8ld]time stamp=%s", CBE_SimMs(), date_text(CBE_SimNow(), text));
        return RECOGNISED;
    }
    return NOT_RECOGNISED;
}

struct PointValue {
    const char *text;
    uint8_t state;
    uint8_t type;   // runtime call; 0xFF: the record's alarm type
};

constexpr PointValue kDetectorValues[] = {
    {"NORM", 0, 15}, {"ALARM", 3, 0xFF}, {"PRE", 2, 13}, {"FAULT", 1, 14},
};
constexpr PointValue kModuleValues[] = {
    {"OFF", 0, 3}, {"ON", 3, 1}, {"FAULT", 1, 2},
};

LineResult command_point(const char *line, const char *value, bool module, int cpu, int loop, int address)
{
    CBE_SimPrint("[%8.8ld]exec<%s>\n", CBE_SimMs(), line);
    KRConf *conf = KRConf::instance();
    // Numbers beyond the device space name no device, as an address without one does.
    const bool inSpace = cpu >= 1 && cpu <= 64 && loop >= 1 && loop <= 8 && address >= 1 && address <= 256;
    const PointRef ref = inSpace ? conf->get_point_ref(uint8_t(cpu - 1), uint8_t(loop - 1), module ? 1 : 0,
                                                       uint8_t(address - 1), KRData::SUB_ANY)
                                 : PointRef();
    if (ref.address() >= KRData::DEVICE_ADDRESS_LIMIT) {
        CBE_SimPrint(module ? "\nERROR: <C%dL%dM%d> non configurato\n" : "\nERROR: <C%dL%dS%d> non configurato\n", cpu,
                     loop, address);
        return RECOGNISED;
    }
    const PointValue *values = module ? kModuleValues : kDetectorValues;
    const size_t count = module ? std::size(kModuleValues) : std::size(kDetectorValues);
    const PointValue *chosen = nullptr;
    for (size_t i = 0; i < count && !chosen; ++i)
        if (starts_with(value, values[i].text))
            chosen = &values[i];
    if (!chosen)
        return NOT_RECOGNISED;

    CBE_SelectImage(0);
    const uint8_t old = CBE_GetDevStatus(ref);
    if (CBE_SetDevState(ref, chosen->state) != 0)
        return NOT_RECOGNISED;
    if (old == chosen->state)
        return RECOGNISED;
    DeviceProgRec record;
    conf->find_point(ref, &record);
    const uint8_t *cbe = record.b + DeviceProgRec::OFF_CBE;
    if (!module) {
        const uint8_t type = chosen->type == 0xFF ? CBE_AlarmTypeOf(record) : chosen->type;
        CBE_AlarmDevCBEAnalisys(ref, cbe, type);
    } else if (point_type_raw_kind(record.get_point_type()) == PT_KIND_INPUT) {
        CBE_AlarmDevCBEAnalisys(ref, cbe, chosen->type);
    }
    return RECOGNISED;
}

// The end of a line that was executed: the command timer restarts now, so that the next line waits
// its delay from here however long this one took.
void line_done()
{
    Sim &s = sim();
    s.commandTimer = now_ms();
    s.skipping = false;
}

// Reads and executes one line.
void script_line(FILE *script)
{
    Sim &s = sim();
    ++s.line;
    char buf[CBE_SIM_LINE_MAX + 1];
    if (!std::fgets(buf, sizeof buf, script)) {
        s.ended = true;
        return;
    }
    size_t length = std::strlen(buf);
    const bool terminated = length > 0 && buf[length - 1] == '\n';
    if (!terminated && length == CBE_SIM_LINE_MAX) {
        // 255 characters and no line end: the end must follow at once, else the line is too long.
        const int next = std::fgetc(script);
        if (next != '\n' && next != EOF) {
            int c = next;
            while (c != '\n' && c != EOF)
                c = std::fgetc(script);
            report_issue(0, "Linea %d troppo lunga (oltre %d caratteri)\n", int(s.line), int(CBE_SIM_LINE_MAX));
            line_done();
            return;
        }
    }
    if (length <= 3 || buf[0] == '#') {
        s.skipping = true;
        return;
    }
    // The line end (and the carriage return before it) is not part of the line.
    if (terminated)
        buf[--length] = '\0';
    if (length > 0 && buf[length - 1] == '\r')
        buf[--length] = '\0';

    LineResult result = NOT_RECOGNISED;
    char *equals = std::strchr(buf, '=');
    if (equals) {
        char key[CBE_SIM_LINE_MAX + 1];
        const size_t keyLength = size_t(equals - buf);
        std::memcpy(key, buf, keyLength);
        key[keyLength] = '\0';
        const char *value = equals + 1;
        int n[3] = {};
        bool overflow = false;
        if (starts_with(key, "time"))
            result = command_time(value);
        else if (starts_with(key, "date"))
            result = command_date(value);
        else if (starts_with(key, "delay"))
            result = command_delay(value);
        else if (starts_with(key, "comment")) {
            CBE_SimPrint("# %s\n", value);
            result = RECOGNISED;
        } else if (starts_with(key, "cmd"))
            result = command_cmd(buf, value);
        // A device number that does not fit an int is no device address: a syntax error.
        else if (scan_numbers(buf, "C#L#S#", n, &overflow) == 3)
            result = overflow ? NOT_RECOGNISED : command_point(buf, value, false, n[0], n[1], n[2]);
        else if (scan_numbers(buf, "C#L#M#", n, &overflow) == 3)
            result = overflow ? NOT_RECOGNISED : command_point(buf, value, true, n[0], n[1], n[2]);
    }
    if (result == OUT_OF_RANGE)
        report_issue(0, "Valore fuori limite linea %d: \"%s\"\n", int(s.line), buf);
    else if (result == NOT_RECOGNISED)
        CBE_SimSyntaxError(s.report, buf);
    line_done();
}

// A warning when the image holds no compiled formula at all.
void check_formulas()
{
    KRConf *conf = KRConf::instance();
    const auto isFormula = [](uint8_t first) { return first >= 0xA0 && first <= 0xAE; };
    for (uint32_t g = 0; g < CBE_GROUPS; ++g) {
        uint8_t first = 0xF0;
        conf->get_data(5, &first, 1, g * 33);
        if (isFormula(first))
            return;
    }
    for (uint32_t b = 0; b < CBE_BLOCKS; ++b) {
        const KRData::ReadAccess<KRData::IF_DeviceProg> dev(conf->device_block(b));
        if (!dev || !dev->is_assigned())
            continue;
        for (const DeviceProgRec &rec : dev->prog().rec)
            if (rec.is_used() && isFormula(rec.b[DeviceProgRec::OFF_CBE]))
                return;
    }
    report_issue(1, "Nessuna formula CBE nella configurazione: nessuna uscita puo' cambiare\n");
}

// The module records of the image in scan order: block by block, record by record.
std::vector<Sim::ModuleRecord> module_records()
{
    KRConf *conf = KRConf::instance();
    std::vector<Sim::ModuleRecord> records;
    for (uint32_t b = 0; b < CBE_BLOCKS; ++b) {
        const KRData::ReadAccess<KRData::IF_DeviceProg> dev(conf->device_block(b));
        if (!dev || dev->get_cpu() > 63)
            continue;
        for (uint32_t k = 0; k < CBE_DEVICES; ++k) {
            const DeviceProgRec &rec = dev->prog().rec[k];
            if (rec.get_point_type() != 0 && rec.get_kind() == DEVICE_KIND_MODULE)
                records.push_back({uint8_t(b), uint16_t(k),
                                   PointRef::make(dev->get_cpu(), ll_to_line(dev->get_ll(), rec.get_side()), 1,
                                                  uint8_t(rec.b[DeviceProgRec::OFF_PARAM1] & 0x0F), rec.get_address())});
        }
    }
    return records;
}

void run(FILE *script)
{
    Runtime &r = rt();
    Sim &s = sim();
    CBEClock *clock = CBE_Clock();
    const uint32_t imageDirect = CBE_DirectGroups();
    // Module steps of a whole cycle: one per module record, one for the end of the last block.
    s.moduleRecords = module_records();
    s.cycleSteps = uint32_t(s.moduleRecords.size()) + 1;
    module_streak_restart();
    reverse_streak_restart();
    s.cpuScanGen = ~uint64_t(0);
    s.reportDirty = true;
    s.skipping = false;
    s.instantCycles = 0;
    s.instantMs = clock->ms();

    for (;;) {
        const uint32_t now = clock->ms();
        s.passNow = now;
        if (now != s.instantMs) {
            s.instantMs = now;
            s.instantCycles = 0;
        }
        run_slots(now, true, imageDirect);

        // 1. A script line.
        if (!s.ended && (s.skipping || diff(now, s.commandTimer) > int32_t(s.delay))) {
            s.delay = CBE_SIM_COMMAND_MS;
            script_line(script);
        }
        // 2a. Module step.
        module_step(now);
        // 2b. Sensitivity level and output hold.
        if (diff(now, s.timer100) > int32_t(TIMER100_MS)) {
            CBE_SelectImage(0);
            CBE_CPUScan();
            CBE_OutputHoldTimer();
            s.timer100 = grid_restart(s.timer100, TIMER100_MS + 1, now);
            s.cpuScanGen = r.gen;
        }
        // 2c. Events and the cascade.
        CBE_SelectImage(1);
        CBE_CBEEventRxHnd();
        CBE_GroupCBEHandler();
        // 2d. The clock slot of this millisecond.
        run_slots(now, false, imageDirect);
        // 2e. The board.
        CBE_SelectImage(0);
        CBE_LLScan();
        // 2f. Group statuses to the board.
        events_to_board();
        // 2g. The report.
        if (diff(now, s.reportTimer) > int32_t(REPORT_MS)) {
            s.reportTimer = grid_restart(s.reportTimer, REPORT_MS + 1, now);
            if (s.reportDirty || s.stepping) {
                s.reportDirty = false;
                CBE_SimReport(s.report);
            }
        }
        // 2h. Maxima.
        raise_max(s.passMax, now, s.passTimer);
        s.passTimer = now;
        raise_max(s.reverseMax, now, s.reverseTimer);
        raise_max(s.moduleMax, now, s.moduleTimer);
        // 3. The end.
        if (s.ended && diff(now, s.commandTimer) > int32_t(s.delay + END_MS))
            return;

        const uint32_t due = next_due(now, imageDirect);
        if (diff(due, now) > 0) {
            // Firings before `due` had nothing to do (else it would be earlier): passed on their grid.
            s.reportTimer = grid_passed(s.reportTimer, REPORT_MS + 1, due - 1);
            s.timer100 = grid_passed(s.timer100, TIMER100_MS + 1, due - 1);
            clock->wait_until(due);
            const uint32_t woke = clock->ms();
            s.passTimer = woke;
            s.moduleTimer = woke;
        }
    }
}

} // namespace

// ---- the run ----

namespace {

// The report file of CBE_Simulate.
class FileReport final : public CBESimReport
{
public:
    explicit FileReport(FILE *f) : m_file(f) {}
    ~FileReport() override
    {
        if (m_file)
            std::fclose(m_file);
    }
    bool write(const char *text, size_t size) override { return std::fwrite(text, 1, size, m_file) == size; }
    bool finish() override
    {
        const bool flushed = std::fflush(m_file) == 0 && !std::ferror(m_file);
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        return flushed && closed;
    }

private:
    FILE *m_file;
};

// The start of a run up to its report: the report timer and D.
void start_run()
{
    Sim &s = sim();
    s.reportTimer = CBE_Clock()->ms();
    if (!s.directRead) {
        s.direct = CBE_DirectGroups();
        s.directRead = true;
    }
}

} // namespace

int CBE_Simulate(FILE *script, const char *reportPath)
{
    start_run();
    FILE *f = reportPath ? std::fopen(reportPath, "w") : nullptr;
    if (!f) {
        CBE_LogMsg(0, "Errore creazione file <%s>!\n", reportPath ? reportPath : "");
        FlushLog();
        return 1;
    }
    FileReport report(f);
    return CBE_SimulateInto(script, report, reportPath);
}

int CBE_SimulateInto(FILE *script, CBESimReport &report, const char *reportName)
{
    Runtime &r = rt();
    Sim &s = sim();
    CBEClock *clock = CBE_Clock();
    start_run();
    s.report = &report;
    s.reportFailed = false;

    char text[64];
    CBE_SimPrint("%s", date_text(clock->calendar(), text));
    char title[64];
    std::snprintf(title, sizeof title, "%s V%1.2f (KRData V0x%4.4X)\n\n", "KRJ2Struct", 2.03, RECORD_VERSION);
    report_text(title);
    CBE_SimPrint("Simulazione CBE: file <%s>\n", reportName);
    CBE_SimPrint("########## inizio simulazione #########\n");
    CBE_SimPrint("# simulazione CPU1\n");
    CBE_SimPrint("# simulazione LL1\n");
    CBE_SimPrint("# tempo minimo tra comandi = %dms\n", int(CBE_SIM_COMMAND_MS));
    CBE_SimPrint("# tempo tra scansioni CBE inverse su LL = %dms\n", int(TIMER100_MS));

    s.line = 0;
    s.ended = false;
    const uint32_t start = clock->ms();
    s.commandTimer = s.clockTimer = s.timer100 = start;
    CBE_CPUInitCBE();
    CBE_LLInitCBE();
    CBE_AfterLLInit();
    s.passTimer = s.reverseTimer = s.moduleTimer = clock->ms();
    s.passMax = s.reverseMax = s.moduleMax = 0;
    s.delay = CBE_SIM_COMMAND_MS;
    CBE_ResetSimClock(0);
    CBE_SimPrint("[%8.8ld]BEGIN simulation, time= %s", CBE_SimMs(), date_text(CBE_SimNow(), text));
    check_formulas();

    if (script)
        run(script);
    else
        s.ended = true;

    CBE_SimPrint("[%8.8ld]END simulation, time=%s", CBE_SimMs(), date_text(CBE_SimNow(), text));
    CBE_SimPrint("# ciclo max di simulazione = %dms\n", int(s.passMax));
    CBE_SimPrint("# ciclo max di scansione gruppi inversi = %dms\n", int(s.reverseMax));
    CBE_SimPrint("# ciclo max di scansione formule inverse = %dms\n", int(s.moduleMax));
    if (s.passMax >= SLOW_MS || s.reverseMax >= SLOW_MS || s.moduleMax >= SLOW_MS)
        CBE_SimPrint("\nWARNING: Simulazione piu' lenta del tempo tra comandi (%dms)!\n", int(SLOW_MS));
    if (r.overflows[CBE_Q_LL] || r.overflows[CBE_Q_CPU] || r.overflows[CBE_Q_LIB])
        report_issue(1, "Eventi persi per coda piena: LLCBEEventQueue=%u CPUCBEEventQueue=%u CBEEvToLIBQueue=%u\n",
                     r.overflows[CBE_Q_LL], r.overflows[CBE_Q_CPU], r.overflows[CBE_Q_LIB]);
    CBE_SimPrint("######## simulazione completata #######\n");
    std::fflush(stdout);
    const bool written = !s.reportFailed && report.finish();
    s.report = nullptr;
    if (!written)
        CBE_LogMsg(0, "Errore scrittura file <%s>!\n", reportName);
    FlushLog();
    return written ? 0 : 1;
}

void CBE_SimPrint(const char *fmt, ...)
{
    char line[CBE_SIM_LINE_MAX + 1];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    std::fputs(line, stdout);
    report_text(line);
}

void CBE_SimReport(CBESimReport *)
{
    Sim &s = sim();
    KRConf *conf = KRConf::instance();
    CBE_SelectImage(1);
    for (uint32_t b = 0; b < CBE_BLOCKS; ++b) {
        const KRData::ReadAccess<KRData::IF_DeviceProg> dev(conf->device_block(b));
        if (!dev || dev->get_cpu() > 63)
            continue;
        const uint8_t cpu = dev->get_cpu();
        const uint8_t ll = dev->get_ll();
        for (uint32_t k = 0; k < CBE_DEVICES; ++k) {
            const DeviceProgRec &rec = dev->prog().rec[k];
            if (!rec.is_used() || rec.get_kind() != DEVICE_KIND_MODULE)
                continue;
            const uint8_t line = ll_to_line(ll, rec.get_side());
            const PointRef ref = PointRef::make(cpu, line, 1, rec.get_sub_address(), rec.get_address());
            const uint8_t state = CBE_GetDevStatus(ref);
            if (state == s.moduleCache[b][k])
                continue;
            s.moduleCache[b][k] = state;
            const char *text = state == 0 ? "OFF" : state == 3 ? "ON" : "FAULT";
            CBE_SimPrint("[%8.8ld]C%dL%dM%d=%s\n", CBE_SimMs(), cpu + 1, line + 1, uint8_t(rec.get_number()) + 1, text);
        }
    }
    for (uint32_t g = 0; g < CBE_GROUPS; ++g) {
        const uint8_t status = CBE_GetGroupStatus(g);
        if (status == s.groupCache[g])
            continue;
        s.groupCache[g] = status;
        CBE_SimPrint("[%8.8ld]G%d=%s\n", CBE_SimMs(), int(g) + 1, status ? "ON" : "OFF");
    }
}

void CBE_SimSyntaxError(CBESimReport *report, const char *line)
{
    char text[CBE_SIM_LINE_MAX + 1];
    std::snprintf(text, sizeof text, "%s", line ? line : "");
    const size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\n')
        text[length - 1] = '\0';
    const int number = int(sim().line);
    CBE_LogMsg(0, "Errore sintassi linea %d: \"%s\"\n", number, text);
    char message[2 * CBE_SIM_LINE_MAX];
    std::snprintf(message, sizeof message, "\nERROR: Errore sintassi linea %d: \"%s\"\n", number, text);
    if (report == sim().report)
        report_text(message);
    else if (report)
        report->write(message, std::strlen(message));
}

void CBE_SimReportPointExcl(bool exclude, const PointRef &ref, uint16_t zone)
{
    CBE_SimPrint("[%8.8ld] %s C%dL%d%c%d.%d (Z%d)]\n", CBE_SimMs(), exclude ? "esclusione" : "inclusione",
                 ref.cpu() + 1, ref.line() + 1, ref.kind() ? 'M' : 'S', ref.address() + 1, ref.sub(), zone);
}

void CBE_SimReportZoneExcl(bool exclude, uint16_t zone)
{
    CBE_SimPrint("[%8.8ld] %s Z%d]\n", CBE_SimMs(), exclude ? "esclusione" : "inclusione", zone);
}

void CBE_SimReportTone(uint8_t tone, uint8_t volume, uint16_t firstZone, uint16_t lastZone)
{
    CBE_SimPrint("[%8.8ld] TONO=%d, VOLUME=%d Z%d:Z%d]\n", CBE_SimMs(), tone, volume, firstZone, lastZone);
}

// ---- clocks ----

long CBE_SimMs()
{
    Sim &s = sim();
    const uint32_t now = now_ms();
    if (!s.msStarted) {
        s.msStarted = true;
        s.msBase = now;
        return 0;
    }
    return long(now - s.msBase);
}

int64_t cbe::sim_now()
{
    const Sim &s = sim();
    return s.calendarOffset + int64_t((now_ms() - s.calendarBase) / 1000);
}

int64_t CBE_ResetSimClock(int64_t t)
{
    Sim &s = sim();
    s.calendarOffset = t;
    s.calendarBase = now_ms();
    touch();
    return sim_now();
}

int64_t CBE_SimNow()
{
    return sim_now();
}

// ---- the log buffer ----

void CBE_LogInit()
{
    Sim &s = sim();
    std::memset(log_buffer(), 0, LOG_SIZE);
    s.logPos = 0;
    char header[128];
    std::snprintf(header, sizeof header, "<%s V%1.2f (KRData V0x%4.4X)>\n\n", "KRJ2Struct", 2.03, RECORD_VERSION);
    log_append(header);
}

void CBE_LogMsg(int type, const char *fmt, ...)
{
    Sim &s = sim();
    char msg[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(msg, sizeof msg, fmt, ap);
    va_end(ap);
    if (s.logPos <= LOG_SIZE - 2) {
        const char *prefix = type == 0 ? "\nERROR: " : type == 1 ? "\nWARNING: " : "";
        if (type == 0)
            ++s.logErrors;
        std::fputs(prefix, stdout);
        log_append(prefix);
    }
    std::printf("%.79s", msg);
    log_append(msg);
}

void FlushLog()
{
    Sim &s = sim();
    for (const char *named : {s.errorLogPath, s.logPath})
        if (named[0])
            std::remove(named);
    const char *path = s.logErrors ? s.errorLogPath : s.logPath;
    // Without a file named for it the log stays in its buffer (CBE_LogText): nothing to write.
    if (!path[0])
        return;
    FILE *f = std::fopen(path, "wb");
    if (!f) {
        std::printf("[FlushLog]Errore creazione file <%s>!\n", path);
        return;
    }
    const bool written = std::fwrite(log_buffer(), 1, s.logPos + 1, f) == s.logPos + 1;
    if (std::fclose(f) != 0 || !written)
        std::printf("[FlushLog]Errore scrittura file <%s>!\n", path);
}

const char *CBE_LogText()
{
    return log_buffer();
}

uint32_t CBE_LogErrors()
{
    return sim().logErrors;
}

int CBE_DumpConfig()
{
    KRConf *conf = KRConf::instance();
    const KRData::ReadAccess<KRData::IF_DeviceStatusProg> index(conf->device_index_block());
    if (!index)
        return int(CBE_BLOCKS);
    const KRData::DeviceStatusImage &status = index->status();
    for (uint32_t i = 0; i < 64; ++i) {
        for (uint32_t j = 0; j < 4; ++j) {
            const uint8_t a = status.map[i][j];
            if (a > 63)
                continue;
            const KRData::ReadAccess<KRData::IF_DeviceProg> dev(conf->device_block(a));
            if (!dev)
                continue;
            if (dev->get_cpu() > 63) {
                CBE_LogMsg(1, "llIdx[%d][%d] -> LIB%d non configurata\n", int(i), int(j), a + 1);
                continue;
            }
            CBE_LogMsg(2, "LIB%d configurata (llIdx[%d][%d]):\n", a + 1, int(i), int(j));
            for (uint32_t k = 0; k < CBE_DEVICES; ++k) {
                const KRData::DeviceStatusEntry &e = status.entry[a][k];
                const DeviceProgRec &rec = dev->prog().rec[k];
                const bool empty = !rec.is_used();
                const char letter = rec.get_kind() == DEVICE_KIND_MODULE ? 'M' : 'S';
                if (!e.is_device()) {
                    if (!empty)
                        CBE_LogMsg(1, "ramIdx=%d: C%dL%d%c%d.%d mancante\n", int(k), dev->get_cpu() + 1,
                                   ll_to_line(dev->get_ll(), rec.get_side()) + 1, letter, rec.get_address() + 1,
                                   rec.get_sub_address());
                    continue;
                }
                if (empty)
                    continue;
                if (rec.get_kind() != e.kind()) {
                    CBE_LogMsg(1, "[ramIdx=%d]%c%d errore tipo", int(k), letter, e.address + 1);
                    CBE_LogMsg(1, "\n");
                } else if (rec.get_side() != e.side()) {
                    CBE_LogMsg(1, "[ramIdx=%d]%c%d errore linea", int(k), letter, e.address + 1);
                    CBE_LogMsg(1, "\n");
                } else if (rec.get_address() != e.address) {
                    CBE_LogMsg(1, "[ramIdx=%d]%c%d ha addr=%d", int(k), letter, e.address + 1, rec.get_address() + 1);
                    CBE_LogMsg(1, "\n");
                } else if (rec.get_kind() == DEVICE_KIND_MODULE) {
                    CBE_LogMsg(2, "[ramIdx=%d]%c%d sub=%d,", int(k), letter, e.address + 1, e.sub());
                } else {
                    CBE_LogMsg(2, "[ramIdx=%d]%c%d,", int(k), letter, e.address + 1);
                }
            }
            CBE_LogMsg(2, "\n");
        }
    }
    return int(CBE_BLOCKS);
}
