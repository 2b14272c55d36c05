// CBE records evaluated by the runtime: records the compiler makes of any text, and stored forms of
// any content. Each record is evaluated as a condition on both sides, run as a detector's write
// list, and put in the image as a direct group, a reverse group and an output's condition, which
// then go through the event handler, the cascade, the board scan, the reverse scan and the module
// scan while the 200-ms clock moves.
//
// First byte: bit 0 set = the next 32 bytes are a stored form, else the rest is a text for the
// compiler; bits 1-2 the owner kind of the text (group, detector, module, module); bit 3 the
// direct form; bits 4-7 device states to start from. A second byte (stored forms: after the 32)
// chooses the detector's alarm type.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "OS/debuglog.h"
#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbeexpr.h"

using KRData::PointRef;

namespace {

constexpr uint16_t kDirect = 10;
constexpr int kDirectGroup = 5;     // a direct group
constexpr int kReverseGroup = 20;   // a reverse group
constexpr int kOutputIndex = 3;     // C1L1M4

void put_record(uint8_t *block, int index, uint8_t address, uint8_t flags, uint8_t type, uint16_t zone)
{
    uint8_t *r = block + 2 + 43 * index;
    std::memset(r, 0, 43);
    r[0] = address;
    r[1] = flags;
    r[4] = type;
    r[5] = uint8_t(zone & 0xFF);
    r[6] = uint8_t(zone >> 8);
    r[11] = 0xF0;
}

// Model 0, 10 direct groups. CPU 1 board 1: C1L1S1 smoke, C1L1S2 heat (zone 1), C1L1M3 input,
// C1L1M4 and C1L1M5 outputs (zone 2); CPU 2 board 1: C2L1M1 output (zone 3).
KRConf *image()
{
    static KRConf *conf = [] {
        os_DbgLog().setConsole(false);
        KRConf *c = KRConf::instance();
        if (c->init_model(0) != 0)
            std::abort();
        const uint8_t direct[2] = {uint8_t(kDirect), 0};
        c->set_data(2, direct, 2, KRData::krx::OFF_DIRECT_GROUPS);
        uint8_t b0[2 + 43 * 5] = {0, 0};
        put_record(b0, 0, 0, 0x00, 2, 1);
        put_record(b0, 1, 1, 0x00, 3, 1);
        put_record(b0, 2, 2, 0x80, 42, 2);
        put_record(b0, 3, 3, 0x80, 13, 2);
        put_record(b0, 4, 4, 0x80, 13, 2);
        c->set_data(70, b0, sizeof b0, 0);
        uint8_t b1[2 + 43] = {1, 0};
        put_record(b1, 0, 0, 0x80, 13, 3);
        c->set_data(71, b1, sizeof b1, 0);
        // The runtime's report lines go to standard output: not wanted here.
        if (!std::freopen("/dev/null", "w", stdout))
            std::abort();
        return c;
    }();
    return conf;
}

void set_owner(CBEExpr &e, uint8_t mode)
{
    static constexpr uint8_t kinds[4] = {CBE_OWNER_GROUP, CBE_OWNER_DETECTOR, CBE_OWNER_MODULE, CBE_OWNER_MODULE};
    e.ownerKind = kinds[(mode >> 1) & 3];
    e.direct = (mode & 0x08) ? 1 : 0;
    PointRef owner;
    if (e.ownerKind == CBE_OWNER_GROUP) {
        const uint16_t index = e.direct ? kDirectGroup - 1 : kReverseGroup - 1;
        owner.b[0] = uint8_t(index);
        owner.b[1] = 0;
        owner.b[2] = 0;
    } else {
        owner = e.ownerKind == CBE_OWNER_MODULE ? PointRef::make(0, 0, 1, 0, 3) : PointRef::make(0, 0, 0, 0, 0);
    }
    std::memcpy(e.owner, owner.b, 3);
}

void check_context(const CBEAnalisysCtx &c)
{
    switch (c.error) {
    case 0:
    case CBE_E_NO_OPEN:
    case CBE_E_NO_CLOSE:
    case CBE_E_ELEMENT:
    case CBE_E_TIMED_TWICE:
    case CBE_E_OPERATOR:
    case CBE_E_TIM:
    case CBE_E_GROUP_ORDER:
        break;
    default:
        std::abort();
    }
}

void check_result(int r)
{
    if (r != 0 && r != 1)
        std::abort();
}

// The record as a condition, on the CPU side and on the board side.
void evaluate(const uint8_t *record, uint16_t *cpuCounter, uint16_t *llCounter, bool inhibit)
{
    CBE_SelectImage(1);
    check_result(L_CBEReverseAnalisys(record, cpuCounter, 3, false, CBE_CPUFlags()));
    CBE_SelectImage(0);
    check_result(L_CBEReverseAnalisys(record, llCounter, 2, inhibit, CBE_LLFlags()));
    CBEAnalisysCtx c;
    c.record = record;
    c.status = llCounter;
    c.kind = 2;
    CBE_SetCurrentCtx(&c);
    check_result(L_OperatorAnalisys(CBE_LLFlags()));
    CBE_SetCurrentCtx(nullptr);
    check_context(c);
}

// Passes of both sides, as the simulator schedules them.
void passes(CBEVirtualClock &clock, int count)
{
    for (int i = 0; i < count; ++i) {
        clock.wait_until(clock.ms() + 50);
        CBE_SelectImage(0);
        ScanCBEMod(PointRef::make(0, 0, 1, 0, 3));
        CBE_CPUScan();
        CBE_SelectImage(1);
        CBE_CBEEventRxHnd();
        CBE_GroupCBEHandler();
        CBE_ClockTick();
        for (int k = 0; k < 8; ++k)
            CBE_ReverseScan();
        CBE_SelectImage(0);
        CBE_LLScan();
        CBEEvent e;
        for (bool restart = true; CBE_ReadCBEEventToLIB(&e, restart); restart = false) {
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    KRConf *conf = image();
    const uint8_t mode = data[0];
    ++data;
    --size;

    uint8_t record[CBE_STORED_SIZE];
    uint8_t alarmType = 11;
    if (mode & 1) {
        std::memset(record, 0, sizeof record);
        std::memcpy(record, data, size < sizeof record ? size : sizeof record);
        if (size > sizeof record)
            alarmType = data[sizeof record];
    } else {
        const size_t textSize = size < CBE_STORED_SIZE ? CBE_STORED_SIZE : size;
        std::unique_ptr<char[]> text(new char[textSize + 1]());
        std::memcpy(text.get(), data, size);
        CBEExpr e;
        e.conf = conf;
        set_owner(e, mode);
        e.text = text.get();
        e.textSize = textSize;
        if (CBEExpr_Parse(&e) < 1)
            return 0;
        std::memcpy(record, text.get(), sizeof record);
    }

    // The record as the formulas of a direct group, a reverse group, an output and a detector.
    {
        HooksSuspended held(conf);
        conf->set_data(5, record, sizeof record, uint32_t(kDirectGroup - 1) * 33);
        conf->set_data(5, record, sizeof record, uint32_t(kReverseGroup - 1) * 33);
        conf->set_data(70, record, sizeof record, 2 + 43 * uint32_t(kOutputIndex) + 11);
    }

    CBE_ResetState();
    CBEVirtualClock clock(1709539200);
    CBE_SetClock(&clock);
    CBE_CPUInitCBE();
    CBE_LLInitCBE();
    const uint8_t states = uint8_t(mode >> 4);
    for (int side = 0; side < 2; ++side) {
        CBE_SelectImage(side);
        CBE_SetDevState(PointRef::make(0, 0, 0, 0, 0), uint8_t(states & 3));
        CBE_SetDevState(PointRef::make(0, 0, 1, 0, 2), uint8_t(states >> 2));
        const uint8_t active = (states & 1) ? 7 : 0;
        CBE_WriteGroupStatus(0, 1, &active);
    }

    uint16_t cpuCounter[2] = {0, 0};
    uint16_t llCounter[2] = {0, 0};
    for (int round = 0; round < 4; ++round) {
        evaluate(record, cpuCounter, llCounter, (mode & 0x10) != 0);
        clock.wait_until(clock.ms() + 2000);
        CBE_ClockTick();
    }

    // As a detector's write list, then its release.
    CBE_SelectImage(0);
    CBE_AlarmDevCBEAnalisys(PointRef::make(0, 0, 0, 0, 0), record, alarmType);
    passes(clock, 30);
    CBE_SelectImage(0);
    CBE_AlarmDevCBEAnalisys(PointRef::make(0, 0, 0, 0, 0), record, 15);

    // The direct and the reverse group activated and released through the CPU's ring.
    for (const bool edg : {true, false}) {
        for (const int group : {kDirectGroup, kReverseGroup}) {
            CBEEvent e;
            e.b[0] = CBE_EV_GROUP;
            e.set_word(uint16_t((group - 1) | (edg ? CBE_GE_EDG | CBE_GE_SMK : 0)));
            CBE_CBEEventRx(1, &e);
        }
        passes(clock, 120);
    }
    // Every cascade has ended: at most 20 groups a call up to the 10 direct groups.
    if (*CBE_CPUFlags() & CBE_CPU_CASCADE)
        std::abort();
    CBE_SetClock(nullptr);
    return 0;
}
