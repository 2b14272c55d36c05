// The one place that holds the state of the CBE runtime and its simulator. CBE_ResetState puts all
// of it back to its program-start value.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include "KRData/deviceprog.h"
#include "OS/os.h"
#include "cbe/cberuntime.h"

class CBEHostClock;
class CBESimReport;

namespace cbe {

constexpr uint32_t LL_PLACES = 128;
constexpr uint32_t CPU_PLACES = 1024;
constexpr uint32_t LIB_PLACES = 1024;
constexpr uint32_t LOG_SIZE = 4194304;
constexpr uint32_t LOG_PATH_SIZE = 256;

// The group cascade of the CPU side.
struct Handler {
    bool start = false;
    bool running = false;
    uint8_t edge = 0;
    uint16_t group = 0;      // current group number
    uint16_t entry = 0;      // index of the current entry of the group flags
    uint16_t direct = 0;     // D read at the start
    uint8_t ActTyp = 0;
};

// What the simulator keeps between runs and during one.
struct Sim {
    // Kept from run to run.
    uint8_t moduleCache[CBE_BLOCKS][CBE_DEVICES] = {};
    uint8_t groupCache[CBE_GROUPS] = {};
    bool directRead = false;
    uint16_t direct = 0;

    // Time stamps and the simulated calendar.
    bool msStarted = false;
    uint32_t msBase = 0;
    int64_t calendarOffset = 0;
    uint32_t calendarBase = 0;

    // The report of the run and the log buffer.
    CBESimReport *report = nullptr;
    bool reportFailed = false;    // a write to the report failed
    std::unique_ptr<char[]> log;  // LOG_SIZE bytes once anything is logged (log_buffer())
    uint32_t logPos = 0;
    uint32_t logErrors = 0;
    char logPath[LOG_PATH_SIZE] = {};
    char errorLogPath[LOG_PATH_SIZE] = {};

    // Run state.
    uint32_t line = 0;
    uint32_t delay = 500;
    uint32_t commandTimer = 0;
    uint32_t timer100 = 0;
    uint32_t clockTimer = 0;
    uint32_t reportTimer = 0;
    uint32_t passTimer = 0;
    uint32_t reverseTimer = 0;
    uint32_t moduleTimer = 0;
    uint32_t passMax = 0;
    uint32_t reverseMax = 0;
    uint32_t moduleMax = 0;
    bool ended = false;
    bool skipping = false;        // a comment or blank line was read: the next one follows at once
    uint64_t reverseCalls = 0;

    // Module scan position and its settling. The module records of the image, in scan order, are
    // read once at the start of a run (the image does not change during one).
    struct ModuleRecord {
        uint8_t block;
        uint16_t record;
        KRData::PointRef ref;
    };
    std::vector<ModuleRecord> moduleRecords;
    uint8_t scanBlock = 0;
    uint16_t scanRecord = 0;
    uint32_t cycleSteps = 1;
    uint32_t moduleQuiet = 0;     // steps since the last change
    uint64_t moduleGen = 0;
    bool moduleSettled = false;
    bool moduleHasDue = false;
    uint32_t moduleDueTick = 0;
    bool moduleCalendar = false;
    uint32_t moduleCalendarMs = 0;

    // Reverse scan settling.
    uint32_t reverseQuiet = 0;    // calls since the last change
    uint64_t reverseGen = 0;
    bool reverseSettled = false;
    bool reverseHasDue = false;
    uint32_t reverseDueTick = 0;
    bool reverseCalendar = false;
    uint32_t reverseCalendarMs = 0;

    uint64_t cpuScanGen = ~uint64_t(0);
    bool reportDirty = true;
    uint32_t passNow = 0;         // the millisecond the current pass started at
    uint32_t instantMs = 0;
    uint32_t instantCycles = 0;   // module cycles completed in this millisecond

    // The clock visits every millisecond and every scan and report runs in full, settled or not:
    // the reference the quiet shortcuts and jumps above are held to (the same report, far slower).
    bool stepping = false;
};

struct Runtime {
    uint8_t cpuImage[CBE_IMAGE_SIZE] = {};
    uint8_t llImage[CBE_IMAGE_SIZE] = {};
    uint8_t *image = cpuImage;

    uint16_t groupCounter[CBE_GROUPS][2] = {};
    uint8_t groupFlags[CBE_GROUPS] = {};
    // Per block: a module of any board may be scanned; each keeps its own counter.
    uint16_t deviceCounter[CBE_BLOCKS][CBE_DEVICES][2] = {};

    CBEQueue queues[3];
    CBEEvent llEvents[LL_PLACES];
    CBEEvent cpuEvents[CPU_PLACES];
    CBEEvent libEvents[LIB_PLACES];

    // LL side.
    uint8_t changedGroups[CBE_GROUPS / 8] = {};
    uint8_t dirtyWords[(CBE_DIRTY_WORDS + 7) / 8] = {};
    uint8_t wordCopy = 0;
    bool copyState = false;
    uint32_t copyTimer = 0;
    uint16_t groupScan = 0;
    uint8_t llFlags = 0;
    bool outputHold = false;
    uint32_t holdStart = 0;

    // CPU side.
    uint8_t cpuFlags = 0;
    uint16_t reverseScan = 0;
    Handler handler;

    // Statistics: LL, CPU, to-LIB.
    uint32_t overflows[3] = {};
    uint32_t maxOccupancy[3] = {};

    // The 200-ms clock.
    uint32_t tick = 0;
    uint32_t tickBoundary = 0;

    bool initialised = false;
    os_Mutex mutex = nullptr;
    CBEDateTime dateTime;

    CBEAnalisysCtx *ctx = nullptr;
    uint8_t mode = CBE_MODE_PLAIN;

    // Device slotCache by packed reference, kept from one initialisation to the next.
    std::unordered_map<uint32_t, KRData::DevSlot> slotCache;

    // Bumped by every change a formula, a scan, a handler or the report can see.
    uint64_t gen = 0;
    // What the evaluations since the last clear wait for: a tick, the calendar's next minute.
    bool evalHasDue = false;
    uint32_t evalDueTick = 0;
    bool evalCalendar = false;

    CBEClock *clock = nullptr;
    Sim sim;

    Runtime();
};

Runtime &rt();
// The host clock that stands in when none is set.
CBEClock &host_clock();

// A change the scans and the report can see.
inline void touch()
{
    ++rt().gen;
}

// The CPU image changed: something for the report.
inline void touch_cpu_image(const uint8_t *image)
{
    Runtime &r = rt();
    ++r.gen;
    if (image == r.cpuImage)
        r.sim.reportDirty = true;
}

// A counter word set, the change noted.
inline void set_word(uint16_t &w, uint16_t value)
{
    if (w != value) {
        w = value;
        touch();
    }
}

// The device slot of a reference (cached), as DeviceStatusImage::find_device gives it.
KRData::DevSlot find_slot(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub);
inline KRData::DevSlot find_slot(const KRData::PointRef &ref)
{
    return find_slot(ref.cpu(), ref.line(), ref.kind(), ref.address(), ref.sub());
}

// A reference as "C%dL%d%c%d.%d" values, counted as the logs show them.
void log_ref_values(const KRData::PointRef &ref, int &cpu, int &line, char &kind, int &address, int &sub);

// Debug trace under a mask; formatted only when the mask is on.
#define CBE_TRACE(mask, ...)                                                                                 \
    do {                                                                                                     \
        if (os_DbgIsMaskOn(mask))                                                                            \
            os_DbgMask(mask, __VA_ARGS__);                                                                   \
    } while (0)

// A formula record's brackets and the mark of an empty record.
constexpr uint8_t OP_OPEN = 0xA0;
constexpr uint8_t OP_CLOSE = 0xA1;
constexpr uint8_t EMPTY = 0xF0;

// The analysis under way.
inline CBEAnalisysCtx &ctx()
{
    return *rt().ctx;
}

// Keeps the analysis's first error; false, so that a check can return it.
inline bool fail(uint8_t code)
{
    CBEAnalisysCtx &c = ctx();
    if (!c.error)
        c.error = code;
    return false;
}

inline bool group_in_range(uint32_t number)
{
    return number >= 1 && number <= CBE_GROUPS;
}

// The fatal stop of an operation used before initialisation.
void require_init();

// The 200-ms clock brought to millisecond `now`.
void clock_tick_at(uint32_t now);

// The simulated calendar clock, in seconds since the epoch.
int64_t sim_now();

} // namespace cbe
