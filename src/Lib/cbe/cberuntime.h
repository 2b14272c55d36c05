// The panel's cause-and-effect (CBE) runtime: one CPU (index 0) and one of its loop interface
// boards (index 0, the LL side), each with a status image, talking through 8-byte events in three
// rings. It reads the configuration image (KRConf::instance()) and writes nothing into it but the
// sensitivity level of the zone status table.
//
// Status image (12 800 bytes): 64 device blocks of 175 bytes (two bits per device, block b for
// dataType 70 + b: 0 normal or off, 1 fault, 2 pre-alarm, 3 alarm or on), then 1600 group status
// bytes (b0 heat and smoke among the activators, b1 more than one activation, b2 active).
//
// Every CBE_ operation (and L_LLQueueHasRoom) stops the program with "CBE non inizializzate!"
// before the first CBE_CPUInitCBE or CBE_LLInitCBE; exempt are CBE_SelectImage, CBE_GetDateTime,
// CBE_QueueFreeCount, the statistics getters and the state and clock operations.
//
// Device lookups are kept from one initialisation to the next: the image must not change while
// a run uses it.
#pragma once

#include <cstdint>

#include "KRData/deviceprog.h"

class CBEClock;

constexpr uint32_t CBE_IMAGE_SIZE = 12800;
constexpr uint32_t CBE_BLOCK_BYTES = 175;
constexpr uint32_t CBE_BLOCKS = 64;
constexpr uint32_t CBE_DEVICES = 700;
constexpr uint32_t CBE_GROUPS = 1600;
constexpr uint32_t CBE_GROUP_STATUS = 11200;   // offset of group 1's status byte
constexpr uint32_t CBE_DIRTY_WORDS = 88;       // 16-bit words of a device block
constexpr uint32_t CBE_COPY_DELAY_MS = 30000;  // board block copied whole from then on
constexpr uint32_t CBE_TICK_MS = 200;

// Group status bits.
enum : uint8_t {
    CBE_GS_HEAT_SMOKE = 0x01,
    CBE_GS_MANY = 0x02,
    CBE_GS_ACTIVE = 0x04,
    CBE_GS_PRE = 0x08,
    CBE_GS_FLT = 0x10,
    CBE_GS_DIS = 0x20,
};

// Group flags (CPU side).
enum : uint8_t {
    CBE_GF_PENDING = 0x01,
    CBE_GF_THR = 0x02,
    CBE_GF_SMK = 0x04,
};

// CPU flags byte.
constexpr uint8_t CBE_CPU_CASCADE = 0x10;

// Event types: byte 0 of an event.
enum CBEEventType : uint8_t {
    CBE_EV_GROUP = 1,       // u16 at 2: index bits 0-11, bit 12 edg, 13 thr, 14 smk, 15 more than one
    CBE_EV_TONE = 2,        // tone, volume, u16 first zone, u16 last zone (all from 0)
    CBE_EV_ZONE_EXCL = 3,   // u16 at 2: zone
    CBE_EV_ZONE_INCL = 4,
    CBE_EV_DET_EXCL = 5,    // PointRef at 2 from here on
    CBE_EV_DET_INCL = 6,
    CBE_EV_DET_ALARM = 7,   // byte 5 bit 6 heat, bit 7 smoke
    CBE_EV_DET_PRE = 8,
    CBE_EV_DET_FAULT = 9,
    CBE_EV_DET_NORMAL = 10,
    CBE_EV_MOD_EXCL = 11,
    CBE_EV_MOD_INCL = 12,
    CBE_EV_MOD_ON = 13,
    CBE_EV_MOD_FAULT = 14,
    CBE_EV_MOD_OFF = 15,
};

enum : uint16_t {
    CBE_GE_INDEX = 0x0FFF,
    CBE_GE_EDG = 0x1000,
    CBE_GE_THR = 0x2000,
    CBE_GE_SMK = 0x4000,
    CBE_GE_MANY = 0x8000,
};

struct CBEEvent {
    uint8_t b[8] = {};

    uint16_t word() const { return uint16_t(b[2] | (b[3] << 8)); }
    void set_word(uint16_t w)
    {
        b[2] = uint8_t(w & 0xFF);
        b[3] = uint8_t(w >> 8);
    }
    KRData::PointRef ref() const
    {
        KRData::PointRef r;
        r.b[0] = b[2];
        r.b[1] = b[3];
        r.b[2] = b[4];
        return r;
    }
    void set_ref(const KRData::PointRef &r)
    {
        b[2] = r.b[0];
        b[3] = r.b[1];
        b[4] = r.b[2];
    }
};

// One ring of events. With fullQueue clear equal positions mean empty, with it set full.
struct CBEQueue {
    uint16_t Rindex = 0;     // committed read position
    uint16_t NewRindex = 0;  // read-ahead position
    uint16_t Windex = 0;     // write position
    uint8_t fullQueue = 0;
    uint16_t readAhead = 0;  // events read ahead since the last restart
    uint16_t places = 0;     // 128 or 1024
    CBEEvent *events = nullptr;
};

enum CBEQueueId { CBE_Q_LL = 0, CBE_Q_CPU = 1, CBE_Q_LIB = 2 };

// Date and time read by TIM.
struct CBEDateTime {
    uint8_t second = 0;  // at most 59
    uint8_t minute = 0;
    uint8_t hour = 0;
    uint8_t day = 1;
    uint8_t month = 1;   // 1 to 12
    uint16_t year = 1970;
    uint8_t weekday = 4; // 0 Sunday to 6 Saturday
};

// ---- state and clock ----

// Everything back to its program-start value: images, tables, rings, statistics, the simulator's
// caches and its direct-group count, the log buffer. The clock is left as set.
void CBE_ResetState();
// The clock read from now on; null selects the host clock. Restarts the 200-ms clock and the
// simulator's millisecond count.
void CBE_SetClock(CBEClock *clock);
CBEClock *CBE_Clock();
uint32_t CBE_ClockMs();

// ---- platform queries and hooks ----

uint8_t CBE_OwnCPU();
uint8_t CBE_OwnLL();
bool CBE_ActionsSuppressed();
bool CBE_InhibitCondA();
bool CBE_InhibitCondB();
void CBE_AfterLLInit();
void CBE_OnLLQueueLow();

// ---- initialisation ----

void CBE_CPUInitCBE();
void CBE_LLInitCBE();
int CBE_IsInit();
void CBE_Lock();
void CBE_Unlock();

// ---- rings ----

CBEQueue *CBE_Queue(CBEQueueId id);
// Free places: 0 when full, else as the ring's indexes give (places - 1 for an empty ring).
uint32_t CBE_QueueFreeCount(const CBEQueue *queue, uint16_t mask);

int L_LLPutCBEEvent(const CBEEvent &event);
int CBE_ReadEventFromCBEOUT(CBEEvent *out, bool restart);
void CBE_AckEventFromCBEOUT(uint32_t n);
void CBE_ClearEventFromCBEOUT();
bool CBE_CBEOUTEmpty();
bool L_LLQueueHasRoom();
int CBE_CBEEventRx(uint8_t count, const CBEEvent *events);
int L_CPUPutCBEEvent(const CBEEvent &event);
int L_CBEEventToLIB(const CBEEvent &event);
int CBE_ReadCBEEventToLIB(CBEEvent *out, bool restart);
void CBE_ClearCBEEventToLIB();
bool CBE_CBEEventToLIBEmpty();

// ---- status images ----

// Non-zero: the CPU image; zero: the LL image.
void CBE_SelectImage(int cpu);
uint8_t *CBE_CurrentImage();
// The state of a device in the current image; `image` null: found through the device index.
uint8_t CBE_GetDevStatus(const KRData::PointRef &ref, const KRData::DeviceProgImage *image = nullptr);
int CBE_SetDevState(const KRData::PointRef &ref, uint8_t state);
void CBE_SetModuleOutput(const KRData::PointRef &ref, bool on);
int CBE_SetDevStateByEvent(const KRData::PointRef &ref, uint8_t type);
void CBE_WriteCBEStatusTable(uint32_t count, const CBEEvent *events);
uint8_t *L_GetLLStatusBlock(uint8_t cpu, uint8_t ll);
int CBE_GetLLStatus(uint32_t block, uint8_t *dst);
uint8_t CBE_GetGroupStatus(uint32_t index);
void CBE_WriteGroupStatus(uint32_t first, uint32_t count, const uint8_t *bytes);
// 10 heat, 11 smoke, 12 other detector, 1 input module, 0 anything else.
uint8_t CBE_AlarmTypeOf(const KRData::DeviceProgRec &record);

// ---- clock, time and hold ----

void CBE_ClockTick();
uint32_t CBE_Tick();
CBEDateTime CBE_GetDateTime();
void CBE_StartOutputHold();
void CBE_OutputHoldTimer();

// ---- statistics ----

void CBE_GetLLQueueOverflows(uint32_t *n);
void CBE_GetLLQueueMax(uint32_t *max, uint32_t *size);
void CBE_GetQueueOverflows(uint32_t pair[2]);
void CBE_GetCPUQueueMax(uint32_t *cpuMax, uint32_t *cpuSize, uint32_t *libMax, uint32_t *libSize);

// ---- expression evaluation ----

// Evaluation context of one record.
struct CBEAnalisysCtx {
    const uint8_t *record = nullptr;  // 32 bytes
    uint8_t position = 0;             // next nibble
    uint8_t error = 0;
    uint8_t kind = 0;                 // 1 detector, 2 module, 3 group
    uint16_t *status = nullptr;       // the owner's counter: word 0, word 1
    uint8_t op = 0;
    uint8_t result = 0;               // 255 undetermined
    uint8_t flags = 0;                // bits 0-3 true operands, bit 4 inhibit, bit 6 timed operator met
    uint32_t delay = 0;               // ticks
    uint32_t duration = 0;            // ticks, 0 unlimited
    uint8_t tone = 0;
    uint8_t volume = 0;
    uint16_t firstZone = 0;
    uint16_t lastZone = 0;
    uint8_t edg = 0;
    uint16_t ownGroup = 0;
    uint8_t ActTyp = 0;
    uint16_t lowestGroup = 0;
};

// Context error codes.
enum : uint8_t {
    CBE_E_NO_OPEN = 2,
    CBE_E_NO_CLOSE = 4,
    CBE_E_ELEMENT = 8,
    CBE_E_TIMED_TWICE = 9,
    CBE_E_OPERATOR = 10,
    CBE_E_TIM = 11,
    CBE_E_GROUP_ORDER = 12,
};

// Operand-test modes.
enum : uint8_t { CBE_MODE_PLAIN = 0, CBE_MODE_PRE = 1, CBE_MODE_FLT = 2, CBE_MODE_DIS = 3, CBE_MODE_TAC = 4 };

CBEAnalisysCtx *CBE_CurrentCtx();
void CBE_SetCurrentCtx(CBEAnalisysCtx *ctx);
// The flags byte of a side, as the evaluator is given it.
uint8_t *CBE_CPUFlags();
uint8_t *CBE_LLFlags();

int L_CBEReverseAnalisys(const uint8_t *record, uint16_t *status, uint8_t kind, bool inhibit, uint8_t *flags);
int L_OperatorAnalisys(uint8_t *flags);
int L_DelayState(uint8_t *flags);
uint8_t L_GetByte();
uint16_t L_GetNum();
KRData::PointRef L_GetPoint();
uint32_t L_GetTime();

// ---- propagation and scans ----

void CBE_AlarmDevCBEAnalisys(const KRData::PointRef &ref, const uint8_t *record, uint8_t type);
int L_LLCBEDirectAnalisys();
void L_LLWriteStates();
int L_CPUCBEDirectAnalisys();
int L_CPUWriteStates();
void CBE_CBEEventRxHnd();
void CBE_GroupCBEHandler();
uint16_t CBE_ReverseScan();
void CBE_LLScan();
void ScanCBEMod(const KRData::PointRef &ref);
void CBE_CPUScan();

// Counters (word 0: actCnt bits 0-11, true operands bits 12-15; word 1: delay record).
uint16_t *CBE_GroupCounter(uint32_t index);
uint8_t CBE_GroupFlags(uint32_t index);
uint16_t *CBE_DeviceCounter(uint32_t block, uint32_t index);
// The direct-group count of the panel-wide record.
uint16_t CBE_DirectGroups();
