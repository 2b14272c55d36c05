// Propagation: write lists on the board and the CPU, the group cascade, the reverse scan, the
// board scan, the module scan and the sensitivity level.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "KRData/zoneprog.h"
#include "OS/debuglog.h"
#include "cbe/cbeexpr.h"
#include "cbe/cberuntime.h"
#include "cbe/cbesim.h"
#include "cbe/cbestate.h"

using KRData::DevSlot;
using KRData::PointRef;
using namespace cbe;

namespace {

// Highest nibble position a list may reach once the byte after an element has been read. Byte 31
// holds nibbles 62 and 63, so reading it leaves the position at 64; a list still open there ends
// with CBE_E_NO_CLOSE.
constexpr uint32_t LIST_LAST_POSITION = 63;
// Free places the LIB ring must have before a CPU event or a cascade step is taken, because one
// list can send several group events to that ring.
constexpr uint32_t LIB_LOW = 20;
// Upper limit of groups without a pending flag that one handler call steps over, which keeps a
// single call short.
constexpr uint32_t CASCADE_STEP = 20;
// One above the highest group, 1600, so the first valid group number a list writes compares lower.
constexpr uint16_t NO_GROUP = 1601;
constexpr uint32_t GROUP_RECORD = KRData::IF_GroupProg::GROUP_SIZE;

// Takes the high half of a byte at an even position and the low half at an odd one: position 2 is
// the high half of record[1]. The position advances even past the end, where 0x0F comes back. No
// list element starts with that value, so a list that runs off the record ends in the error
// branch.
uint8_t nibble()
{
    CBEAnalisysCtx &c = ctx();
    const uint32_t i = c.position++;
    if (i >= CBE_MAX_NIBBLES)
        return 0x0F;
    const uint8_t b = c.record[i / 2];
    return (i & 1) ? uint8_t(b & 0x0F) : uint8_t(b >> 4);
}

// D, and D as a bound of the 1600 groups.
uint32_t direct_bound()
{
    return std::min<uint32_t>(CBE_DirectGroups(), CBE_GROUPS);
}

void read_group_record(uint32_t index, uint8_t *dst, uint32_t length)
{
    // Preset to EMPTY so that, if the read delivers nothing, the analysers see an empty list
    // rather than leftover stack bytes.
    std::memset(dst, EMPTY, 1);
    KRConf::instance()->get_data(5, dst, length, index * GROUP_RECORD);
}

// Measured from the committed read position: events that were read ahead but not yet cleared still
// take up room.
uint32_t lib_free()
{
    const CBEQueue *q = CBE_Queue(CBE_Q_LIB);
    return CBE_QueueFreeCount(q, uint16_t(q->places - 1));
}

// The text is used as a format and must hold one integer conversion for the error. The record must
// have CBE_STORED_SIZE readable bytes, whatever the length of the list in it.
void log_record(const char *text, uint8_t error, const uint8_t *record)
{
    if (!os_DbgIsMaskOn(26))
        return;
    os_DbgMask(26, text, error);
    // Two digits per byte and one terminator. Each snprintf writes a terminator that the next
    // byte's digits overwrite.
    char hex[2 * CBE_STORED_SIZE + 1] = {};
    for (uint32_t i = 0; i < CBE_STORED_SIZE; ++i)
        std::snprintf(hex + 2 * i, 3, "%2.2X", record[i]);
    os_DbgMask(26, "\tCBE(hex)=%s\n", hex);
}

// The group status rule: b0 heat and smoke among the activators, b1 more than one, b2 any.
void apply_group_status(uint32_t index)
{
    Runtime &r = rt();
    // Only the low 12 bits are the number of activators; the upper four are kept for other use and
    // must be masked off before any test.
    const uint32_t count = r.groupCounter[index][0] & 0x0FFF;
    const uint8_t flags = r.groupFlags[index];
    uint8_t status = 0;
    if ((flags & CBE_GF_THR) && (flags & CBE_GF_SMK))
        status |= CBE_GS_HEAT_SMOKE;
    if (count > 1)
        status |= CBE_GS_MANY;
    if (count != 0)
        status |= CBE_GS_ACTIVE;
    // The CPU image is written directly, whichever image is selected. With two activators and both
    // the heat and smoke flags set, all three bits are on; back at one activator CBE_GS_MANY
    // drops, while CBE_GS_HEAT_SMOKE stays until the flags are cleared at zero.
    uint8_t &s = r.cpuImage[CBE_GROUP_STATUS + index];
    if (s != status) {
        s = status;
        touch_cpu_image(r.cpuImage);
    }
}

void set_flags(uint32_t index, uint8_t value)
{
    uint8_t &f = rt().groupFlags[index];
    if (f != value) {
        f = value;
        touch();
    }
}

// Replaces the count and keeps the upper four bits of the word. A count of 4096 would be stored as
// 0, so callers stop incrementing at 0x0FFF.
void set_count(uint32_t index, uint32_t count)
{
    uint16_t &w = rt().groupCounter[index][0];
    set_word(w, uint16_t((w & 0xF000) | (count & 0x0FFF)));
}

// The index is zero-based, and of the extra bits only the top four get through, so they can't
// alter the index. The put result is not passed on; a full ring shows up only in the overflow
// count.
void send_group(uint32_t index, uint16_t bits)
{
    CBEEvent e;
    e.b[0] = CBE_EV_GROUP;
    e.set_word(uint16_t((index & CBE_GE_INDEX) | (bits & 0xF000)));
    L_CBEEventToLIB(e);
}

// A device of this board written by a list: its counter and, for a module, its output.
void write_own_device(const PointRef &ref)
{
    CBEAnalisysCtx &c = ctx();
    const DevSlot slot = find_slot(ref);
    // A reference without a slot is ignored and raises no list error, so the elements after it are
    // still written.
    if (slot.record >= CBE_DEVICES || slot.block >= CBE_BLOCKS)
        return;
    uint16_t *counter = rt().deviceCounter[slot.block][slot.record];
    // The count is the number of list activations that hold the device on. Two lists switch it on:
    // 1, then 2. The first release leaves 1 and the output on; the second gives 0 and switches it
    // off. It stays within 0 and 4095.
    uint32_t count = counter[0] & 0x0FFF;
    if (c.edg) {
        if (count < 0x0FFF)
            ++count;
    } else if (count > 0) {
        --count;
    }
    set_word(counter[0], uint16_t((counter[0] & 0xF000) | count));
    // Only bit 0, the output state, changes here; the bits above it hold the time stamp and must
    // survive.
    set_word(counter[1], uint16_t((counter[1] & ~0x0001) | (count != 0 ? 1 : 0)));
    CBE_SetModuleOutput(ref, count != 0);
    int cpu, line, address, sub;
    char kind;
    log_ref_values(ref, cpu, line, kind, address, sub);
    CBE_TRACE(23, "CBE L_LLWriteDevice C%dL%d%c%d.%d status=%d\n", cpu, line, kind, address, sub, count != 0);
}

// One element of a CPU list: false after an error that ends the list.
bool cpu_write_group(uint32_t number)
{
    Runtime &r = rt();
    CBEAnalisysCtx &c = ctx();
    CBE_TRACE(25, "L_CPUWriteGroup type:%d G:%d > %d\n", c.kind, int(number), c.ownGroup);
    if (!group_in_range(number))
        return fail(CBE_E_ELEMENT);
    // A group's own list may write only higher groups: group 5 may write 6 but not 5 or 4.
    // CBE_GroupCBEHandler walks upwards, so a lower group would not be reached in the same pass,
    // and the rule also rules out loops.
    if (c.kind == 3 && number <= c.ownGroup) {
        fail(CBE_E_GROUP_ORDER);
        CBE_TRACE(25, "L_CPUWriteGroup G %d ERROR %d\n", int(number), CBE_E_GROUP_ORDER);
        // True lets the walk go on, so later elements are still written. The recorded error makes
        // L_CPUCBEDirectAnalisys return 0 in the end, and group_direct then starts no cascade.
        return true;
    }
    const uint32_t i = number - 1;
    uint32_t count = r.groupCounter[i][0] & 0x0FFF;
    uint8_t flags = r.groupFlags[i];
    bool edge = false;
    if (c.edg) {
        if (count != 0x0FFF) {
            // Only the step from 0 to 1, or from 1 to 0 below, is an edge and is sent to the LIB
            // ring. From 1 to 2 the count and the pending flag change but no event goes out.
            edge = count == 0;
            ++count;
            if (c.ActTyp == 10)
                flags |= CBE_GF_THR;
            if (c.ActTyp == 11)
                flags |= CBE_GF_SMK;
            flags |= CBE_GF_PENDING;
        }
    } else if (count > 0) {
        --count;
        if (count == 0) {
            // The heat and smoke marks describe the activators as a whole, so they can be dropped
            // only when the last one is gone.
            flags &= uint8_t(~(CBE_GF_THR | CBE_GF_SMK));
            edge = true;
        }
        // Marks the group for CBE_GroupCBEHandler, which runs its list later. It is set on any
        // change of the count, not only on an edge.
        flags |= CBE_GF_PENDING;
    }
    set_count(i, count);
    set_flags(i, flags);
    if (number < c.lowestGroup)
        c.lowestGroup = uint16_t(number);
    CBE_TRACE(25, "L_CPUWriteGroup gr: %d edg: %d actCnt: %d\n", int(number), c.edg, int(count));
    // Must follow the stores of count and flags, as it derives the status byte from both.
    apply_group_status(i);
    if (edge)
        send_group(i, 0);
    return true;
}

// The group's own list, run on the CPU for a group event; a list that ends well starts the cascade.
void group_direct(uint32_t index, uint8_t edg)
{
    Runtime &r = rt();
    uint8_t record[GROUP_RECORD];
    read_group_record(index, record, GROUP_RECORD);
    const uint8_t flags = r.groupFlags[index];
    CBE_TRACE(34, "L_GroupDirCBE gr:%d edg:%d thr:%d smk%d\n", int(index) + 1, edg, (flags & CBE_GF_THR) ? 1 : 0,
              (flags & CBE_GF_SMK) ? 1 : 0);
    CBEAnalisysCtx c;
    c.record = record;
    c.kind = 3;
    c.edg = edg;
    // Heat takes precedence when both flags are set; with neither, for example after the last
    // activator has gone, the type is 12.
    c.ActTyp = (flags & CBE_GF_THR) ? 10 : (flags & CBE_GF_SMK) ? 11 : 12;
    c.ownGroup = c.lowestGroup = uint16_t(index + 1);
    // The record and the context live on this stack frame, so the outer context has to be put back
    // before returning.
    CBEAnalisysCtx *const outer = r.ctx;
    r.ctx = &c;
    const int done = L_CPUCBEDirectAnalisys();
    r.ctx = outer;
    // An empty list and a list with an error both give something other than 1 and leave the
    // cascade idle.
    if (done != 1)
        return;
    CBE_TRACE(34, "L_GroupDirCBE STOP = 1!!\n");
    // Keeps CBE_CBEEventRxHnd from taking another event until CBE_GroupCBEHandler has finished the
    // pass and cleared this flag.
    r.cpuFlags |= CBE_CPU_CASCADE;
    r.handler.start = true;
    r.handler.edge = edg;
    // The pass begins just after the group itself. For group 5, index 4, lowestGroup is 5, since
    // its list can't write lower, so the handler starts at group 6, entry 5. The entry is the
    // group number less one throughout.
    r.handler.group = uint16_t(c.lowestGroup + 1);
    r.handler.entry = uint16_t(r.handler.group - 1);
    r.handler.ActTyp = c.ActTyp;
    touch();
}

} // namespace

// Turns a device's new state into an event, stores it in the selected image, and then runs the
// device's list. Types 2, 13 and 14 only store their state: they neither switch the list's targets
// on nor release them. Types without a case of their own count as a detector back to normal and
// release the targets.
void CBE_AlarmDevCBEAnalisys(const PointRef &ref, const uint8_t *record, uint8_t type)
{
    require_init();
    Runtime &r = rt();
    CBEAnalisysCtx c;
    c.record = record;
    c.kind = (type >= 1 && type <= 3) ? 2 : 1;
    c.lowestGroup = NO_GROUP;
    c.ActTyp = type;
    CBEEvent e;
    e.set_ref(ref);
    bool run = true;
    switch (type) {
    case 1: e.b[0] = CBE_EV_MOD_ON; c.edg = 1; break;
    case 2: e.b[0] = CBE_EV_MOD_FAULT; run = false; break;
    case 3: e.b[0] = CBE_EV_MOD_OFF; c.edg = 0; break;
    case 10: e.b[0] = CBE_EV_DET_ALARM; e.b[5] |= 0x40; c.edg = 1; break;
    case 11: e.b[0] = CBE_EV_DET_ALARM; e.b[5] |= 0x80; c.edg = 1; break;
    case 12: e.b[0] = CBE_EV_DET_ALARM; c.edg = 1; break;
    case 13: e.b[0] = CBE_EV_DET_PRE; run = false; break;
    case 14: e.b[0] = CBE_EV_DET_FAULT; run = false; break;
    default: e.b[0] = CBE_EV_DET_NORMAL; c.edg = 0; break;
    }
    if (os_DbgIsMaskOn(27)) {
        int cpu, line, address, sub;
        char kind;
        log_ref_values(ref, cpu, line, kind, address, sub);
        os_DbgMask(27, "CBE_AlarmDevCBEAnalisys: type=%d C%dL%d%c%d.%d \n", type, cpu, line, kind, address, sub);
        os_DbgMask(27, "CBE_AlarmDevCBEAnalisys: -#->LIB\n");
    }
    CBE_WriteCBEStatusTable(1, &e);
    CBE_TRACE(27, "CBE_AlarmDevCBEAnalisys\n");
    if (!run)
        return;
    CBEAnalisysCtx *const outer = r.ctx;
    r.ctx = &c;
    L_LLCBEDirectAnalisys();
    r.ctx = outer;
}

// Runs a stored list on the board. It gives 1 only for a list read through to its closing byte
// without error; an empty one gives 0 and records no error. Elements written before an error stay
// in effect, because each is carried out as it is read.
int L_LLCBEDirectAnalisys()
{
    CBEAnalisysCtx &c = ctx();
    CBE_TRACE(26, "L_LLCBEDirectAnalisys\n");
    const uint8_t first = c.record[0];
    if (first == EMPTY)
        return 0;
    if (first == OP_OPEN) {
        // The opening byte takes nibbles 0 and 1, so the first element starts at 2.
        c.position = 2;
        L_LLWriteStates();
        if (!c.error)
            return 1;
    } else {
        fail(CBE_E_NO_OPEN);
    }
    log_record("L_LLCBEDirectAnalisys ERROR %d\n", c.error, c.record);
    return 0;
}

void L_LLWriteStates()
{
    CBEAnalisysCtx &c = ctx();
    for (;;) {
        rt().mode = CBE_MODE_PLAIN;
        const uint8_t n = nibble();
        switch (n) {
        case 9: {
            CBE_TRACE(25, "L_LLWriteStates GROUP\n");
            const uint32_t number = L_GetNum();
            if (!group_in_range(number)) {
                fail(CBE_E_ELEMENT);
                return;
            }
            // In a group's own list the CPU handles the groups, through group_direct and the
            // cascade. Queuing them here as well would count them twice.
            if (c.kind != 3) {
                // Group 5 switched on by a type 10 device becomes index 4 with the edge and heat
                // bits. A release carries the bare index.
                uint16_t w = uint16_t(number - 1);
                if (c.edg) {
                    w |= CBE_GE_EDG;
                    if (c.ActTyp == 10)
                        w |= CBE_GE_THR;
                    if (c.ActTyp == 11)
                        w |= CBE_GE_SMK;
                }
                CBEEvent e;
                e.b[0] = CBE_EV_GROUP;
                e.set_word(w);
                L_LLPutCBEEvent(e);
            }
            break;
        }
        case 10: {
            CBE_TRACE(25, "L_LLWriteStates OPER\n");
            if (nibble() != 11) {
                fail(CBE_E_ELEMENT);
                return;
            }
            // The operand is read in every case, so that the ")" after it is where it must be.
            CBEEvent e;
            const uint8_t operand = nibble();
            if (operand == 12) {
                e.set_ref(L_GetPoint());
                e.b[0] = c.edg ? CBE_EV_DET_EXCL : CBE_EV_DET_INCL;
            } else if (operand == 13) {
                e.set_ref(L_GetPoint());
                e.b[0] = c.edg ? CBE_EV_MOD_EXCL : CBE_EV_MOD_INCL;
            } else if (operand == 11) {
                e.set_word(L_GetNum());
                e.b[0] = c.edg ? CBE_EV_ZONE_EXCL : CBE_EV_ZONE_INCL;
            } else {
                fail(CBE_E_ELEMENT);
                return;
            }
            if (L_GetByte() != OP_CLOSE) {
                fail(CBE_E_ELEMENT);
                return;
            }
            // Checked only after the whole element has been read. For a group's own list the CPU
            // reports the exclusion itself in L_CPUWriteStates.
            if (!CBE_ActionsSuppressed() && c.kind != 3)
                L_LLPutCBEEvent(e);
            break;
        }
        case 12:
        case 13: {
            CBE_TRACE(25, "L_LLWriteStates DET/MOD\n");
            const PointRef ref = L_GetPoint();
            // A device of this board is counted and switched at once; one elsewhere becomes an
            // event in the board's ring. In a group's own list the foreign ones are left out, so
            // such a list drives just this board's devices here.
            if (ref.cpu() == CBE_OwnCPU() && line_to_ll(ref.line()) == CBE_OwnLL()) {
                write_own_device(ref);
            } else if (c.kind != 3) {
                CBEEvent e;
                e.b[0] = c.edg ? CBE_EV_MOD_ON : CBE_EV_MOD_OFF;
                e.set_ref(ref);
                if (os_DbgIsMaskOn(23)) {
                    int cpu, line, address, sub;
                    char kind;
                    log_ref_values(ref, cpu, line, kind, address, sub);
                    os_DbgMask(23, "L_LLWriteDevice: %x. C%dL%d%c%d.%d\n", e.b[0], cpu, line, kind, address, sub);
                }
                L_LLPutCBEEvent(e);
            }
            break;
        }
        default:
            CBE_TRACE(25, "L_LLWriteStates ERR\n");
            fail(CBE_E_ELEMENT);
            return;
        }
        if (L_GetByte() == OP_CLOSE)
            return;
        if (c.position > LIST_LAST_POSITION) {
            fail(CBE_E_NO_CLOSE);
            return;
        }
        // The byte just read was the start of the next element, not the end of the list, so its
        // two nibbles are given back.
        c.position = uint8_t(c.position - 2);
    }
}

int L_CPUCBEDirectAnalisys()
{
    CBEAnalisysCtx &c = ctx();
    CBE_TRACE(26, "L_CPUCBEDirectAnalisys\n");
    const uint8_t first = c.record[0];
    if (first == EMPTY)
        return 0;
    int result = 0;
    if (first == OP_OPEN) {
        c.position = 2;
        result = L_CPUWriteStates();
    } else {
        fail(CBE_E_NO_OPEN);
    }
    if (!c.error)
        return result;
    CBE_TRACE(26, "L_CPUCBEDirectAnalisys ERROR %d\n", c.error);
    return 0;
}

// Walks the same list format for the CPU: groups are counted, exclusions reported, and module
// elements read and dropped. Unlike the board's walk it accepts no plain detector element, so a
// nibble of 12 at the start of an element is an error.
int L_CPUWriteStates()
{
    CBEAnalisysCtx &c = ctx();
    KRConf *conf = KRConf::instance();
    for (;;) {
        CBE_TRACE(25, "L_CPUWriteStates\n");
        const uint8_t n = nibble();
        switch (n) {
        case 9:
            if (!cpu_write_group(L_GetNum()))
                return 0;
            break;
        case 10: {
            if (nibble() != 11)
                return fail(CBE_E_ELEMENT);
            const uint8_t operand = nibble();
            if (operand == 11) {
                const uint16_t zone = L_GetNum();
                // The range tests come before the table access on purpose: zone 0 or one above
                // Zones::LAST must not be used as an index. A zone without points is not reported.
                if (!CBE_ActionsSuppressed() && zone != 0 && zone <= Zones::LAST && conf->zones()[zone].count() >= 1)
                    CBE_SimReportZoneExcl(c.edg != 0, zone);
            } else if (operand == 12 || operand == 13) {
                PointRef ref = L_GetPoint();
                // The kind bit is forced to match the operand, so that the zone is looked up for a
                // module or a detector as the list says.
                ref.b[1] = uint8_t((ref.b[1] & ~0x20) | (operand == 13 ? 0x20 : 0));
                if (!CBE_ActionsSuppressed()) {
                    const uint16_t zone = conf->get_point_zone(ref);
                    if (zone != 0)
                        CBE_SimReportPointExcl(c.edg != 0, ref, zone);
                }
            } else {
                return fail(CBE_E_ELEMENT);
            }
            if (L_GetByte() != OP_CLOSE)
                return fail(CBE_E_ELEMENT);
            break;
        }
        case 13:
            // The module is switched by the boards; it is read here only to bring the position to
            // the next element.
            L_GetPoint();
            break;
        default:
            return fail(CBE_E_ELEMENT);
        }
        if (L_GetByte() == OP_CLOSE)
            return 1;
        if (c.position > LIST_LAST_POSITION)
            return fail(CBE_E_NO_CLOSE);
        c.position = uint8_t(c.position - 2);
    }
}

// Takes one event per call from the CPU ring, and none while a cascade runs or the LIB ring is
// short of room; the event then waits. Device events just set a state. Group events adjust the
// count, status and LIB ring and then run the group's own list.
void CBE_CBEEventRxHnd()
{
    require_init();
    Runtime &r = rt();
    if (r.cpuFlags & CBE_CPU_CASCADE)
        return;
    CBEQueue &q = r.queues[CBE_Q_CPU];
    if (!q.fullQueue && q.Rindex == q.Windex)
        return;
    const uint32_t libFree = lib_free();
    if (libFree < LIB_LOW) {
        CBE_TRACE(28, "####ATTENZIONE lib posti:%d*** \n", int(libFree));
        return;
    }
    // L_GetCBEEventBase
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    const CBEEvent e = q.events[q.Rindex];
    // At least one place is free after this read. The flag must be cleared together with the move
    // of Rindex, because a full ring and an empty one both have equal indices.
    q.fullQueue = 0;
    q.Rindex = uint16_t((q.Rindex + 1) & (q.places - 1));
    q.NewRindex = q.Rindex;
    q.readAhead = 0;
    os_MutexUnlock(r.mutex);
    touch();
    CBE_TRACE(28, "L_GetCBEEventBase: <<Windex=%d <<RIndex=%d\n", q.Windex, q.Rindex);
    CBE_TRACE(32, "**CBE_CBEEventRxHnd TYPE:%d **\n", e.b[0]);

    if (e.b[0] != CBE_EV_GROUP) {
        if (os_DbgIsMaskOn(32)) {
            int cpu, line, address, sub;
            char kind;
            log_ref_values(e.ref(), cpu, line, kind, address, sub);
            os_DbgMask(32, "CBE_CBEEventRxHnd-DEV C%dL%d%c%d.%d\n", cpu, line, kind, address, sub);
        }
        CBE_SetDevStateByEvent(e.ref(), e.b[0]);
        return;
    }
    const uint16_t w = e.word();
    const uint32_t i = w & CBE_GE_INDEX;
    const uint8_t edg = (w & CBE_GE_EDG) ? 1 : 0;
    CBE_TRACE(32, "CBE_CBEEventRxHnd gr:%d edg:%d thr:%d smk:%d dev:%d\n", int(i) + 1, edg, (w & CBE_GE_THR) ? 1 : 0,
              (w & CBE_GE_SMK) ? 1 : 0, (w & CBE_GE_MANY) ? 1 : 0);
    // The index field can hold values above 1599, which would fall outside the group arrays.
    if (i >= CBE_GROUPS)
        return;
    uint32_t count = r.groupCounter[i][0] & 0x0FFF;
    if (edg) {
        if (count != 0x0FFF) {
            ++count;
            set_count(i, count);
            uint8_t flags = r.groupFlags[i];
            if (w & CBE_GE_THR)
                flags |= CBE_GF_THR;
            if (w & CBE_GE_SMK)
                flags |= CBE_GF_SMK;
            set_flags(i, flags);
            CBE_TRACE(32, "CBE_CBEEventRxHnd gr:%d cnt++:%d\n", int(i) + 1, int(count));
            apply_group_status(i);
            // Every counted activation is sent on, not just the first, so the receiver also sees a
            // second detector join. A release is sent only when the count reaches 0.
            send_group(i, uint16_t(w & 0xF000));
        } else {
            apply_group_status(i);
        }
    } else if (count != 0) {
        --count;
        set_count(i, count);
        if (count == 0)
            set_flags(i, uint8_t(r.groupFlags[i] & ~(CBE_GF_THR | CBE_GF_SMK)));
        CBE_TRACE(32, "CBE_CBEEventRxHnd gr:%d cnt--:%d\n", int(i) + 1, int(count));
        apply_group_status(i);
        if (count == 0)
            send_group(i, uint16_t(w & 0xF000));
    } else {
        apply_group_status(i);
    }
    group_direct(i, edg);
}

// Carries a cascade forward in small steps: each call either runs the list of one pending group or
// passes over up to CASCADE_STEP others. The edge and type that started the cascade apply to all
// its lists. A list that fails does not stop the pass.
void CBE_GroupCBEHandler()
{
    require_init();
    Runtime &r = rt();
    if (lib_free() < LIB_LOW) {
        CBE_TRACE(33, "CBE_GroupCBEHandler: !!!SOSPENDO CBEHND !!!\n");
        return;
    }
    Handler &h = r.handler;
    if (h.start) {
        h.start = false;
        // Taken once at the start, so the end of the pass stays put while it runs.
        h.direct = uint16_t(direct_bound());
        h.running = true;
        touch();
    } else if (!h.running) {
        return;
    }
    const auto pending = [&r](uint32_t entry) {
        return entry < CBE_GROUPS && (r.groupFlags[entry] & CBE_GF_PENDING) != 0;
    };
    if (!pending(h.entry)) {
        for (uint32_t scanned = 0;; ) {
            ++h.entry;
            ++h.group;
            touch();
            if (h.group > h.direct) {
                h.running = false;
                // Lets CBE_CBEEventRxHnd take the next event.
                r.cpuFlags &= uint8_t(~CBE_CPU_CASCADE);
                CBE_TRACE(33, "CBE_GroupCBEHandler STOP = 0 !!\n");
                return;
            }
            if (pending(h.entry))
                break;
            if (++scanned >= CASCADE_STEP)
                return;
        }
    }
    uint8_t record[GROUP_RECORD];
    read_group_record(h.entry, record, GROUP_RECORD);
    CBE_TRACE(33, "CBE_GroupCBEHandler: found CBE direct group!!\n");
    CBE_TRACE(33, "CBE_GroupCBEHandler: gr:%d edg:%d ActTyp:%d\n", h.group, h.edge, h.ActTyp);
    CBEAnalisysCtx c;
    c.record = record;
    c.kind = 3;
    c.edg = h.edge;
    c.ActTyp = h.ActTyp;
    c.ownGroup = c.lowestGroup = h.group;
    CBEAnalisysCtx *const outer = r.ctx;
    r.ctx = &c;
    L_CPUCBEDirectAnalisys();
    r.ctx = outer;
    // Cleared after the run. The next call then finds this entry done and moves on to the
    // following one.
    set_flags(h.entry, uint8_t(r.groupFlags[h.entry] & ~CBE_GF_PENDING));
}

// Evaluates one group per call among those above the direct groups and goes round: with 100 direct
// groups it covers indices 100 to 1599 and then returns to 100. The value returned is the index
// for the next call.
uint16_t CBE_ReverseScan()
{
    require_init();
    Runtime &r = rt();
    // The group is not passed over while the ring is full, so its change can still be sent on a
    // later call.
    if (r.queues[CBE_Q_LIB].fullQueue)
        return r.reverseScan;
    uint32_t p = r.reverseScan;
    if (p < CBE_GROUPS) {
        uint8_t record[CBE_STORED_SIZE];
        read_group_record(p, record, CBE_STORED_SIZE);
        const int c = L_CBEReverseAnalisys(record, r.groupCounter[p], 3, false, &r.cpuFlags);
        const uint8_t status = r.cpuImage[CBE_GROUP_STATUS + p];
        // Acts only when the result and the stored active bit differ. The other status bits are
        // left as they are.
        if ((c != 0) != ((status & CBE_GS_ACTIVE) != 0)) {
            r.cpuImage[CBE_GROUP_STATUS + p] =
                c ? uint8_t(status | CBE_GS_ACTIVE) : uint8_t(status & ~CBE_GS_ACTIVE);
            touch_cpu_image(r.cpuImage);
            send_group(p, 0);
        }
        ++p;
    }
    if (p >= CBE_GROUPS)
        p = CBE_DirectGroups();
    r.reverseScan = uint16_t(p);
    return r.reverseScan;
}

// One round of board work: bring the CPU image up to date, hand one queued event to the CPU, and
// run the list of one changed direct group. The amount per call is small, so a full sweep of the
// groups takes as many calls as there are direct groups.
void CBE_LLScan()
{
    require_init();
    Runtime &r = rt();
    const uint8_t own = KRConf::instance()->get_device_prog_id(CBE_OwnCPU(), CBE_OwnLL());
    uint8_t *const llBlock = own < CBE_BLOCKS ? r.llImage + CBE_BLOCK_BYTES * own : nullptr;
    uint8_t *const cpuBlock = own < CBE_BLOCKS ? r.cpuImage + CBE_BLOCK_BYTES * own : nullptr;

    // The unsigned difference stays right when the millisecond counter wraps. Once the delay has
    // passed, each call compares the whole block and copies it if it differs.
    if (llBlock && CBE_ClockMs() - r.copyTimer > CBE_COPY_DELAY_MS) {
        r.copyState = true;
        os_MutexLock(r.mutex, OS_WAIT_FOREVER);
        if (std::memcmp(cpuBlock, llBlock, CBE_BLOCK_BYTES) != 0) {
            std::memcpy(cpuBlock, llBlock, CBE_BLOCK_BYTES);
            touch_cpu_image(r.cpuImage);
        }
        os_MutexUnlock(r.mutex);
    }

    for (uint32_t k = 0; k < CBE_DIRTY_WORDS; ++k) {
        // The search starts behind the word copied last, so a word that changes often can't hold
        // up the others. With wordCopy at 5 and words 3 and 9 marked, 9 is copied now and 3 on the
        // next call.
        const uint32_t word = (r.wordCopy + k) % CBE_DIRTY_WORDS;
        uint8_t &bits = r.dirtyWords[word / 8];
        const uint8_t bit = uint8_t(1u << (word % 8));
        if (!(bits & bit))
            continue;
        bits &= uint8_t(~bit);
        if (llBlock) {
            // The last word holds devices 696 to 699 only: one byte of the block.
            const uint32_t offset = 2 * word;
            const uint32_t length = std::min<uint32_t>(2, CBE_BLOCK_BYTES - offset);
            os_MutexLock(r.mutex, OS_WAIT_FOREVER);
            if (std::memcmp(cpuBlock + offset, llBlock + offset, length) != 0) {
                std::memcpy(cpuBlock + offset, llBlock + offset, length);
                touch_cpu_image(r.cpuImage);
            }
            os_MutexUnlock(r.mutex);
        }
        r.wordCopy = uint8_t((word + 1) % CBE_DIRTY_WORDS);
        touch();
        break;
    }

    if (!CBE_CBEOUTEmpty()) {
        CBEEvent e;
        // The restart makes this the oldest event in the ring, which is the one the ack below
        // removes.
        CBE_ReadEventFromCBEOUT(&e, true);
        CBE_CBEEventRx(1, &e);
        CBE_AckEventFromCBEOUT(1);
    }

    const uint32_t direct = direct_bound();
    if (direct == 0) {
        r.groupScan = 0;
        return;
    }
    // Starts over if the number of direct groups has shrunk below the saved position.
    uint32_t p = r.groupScan < direct ? r.groupScan : 0;
    if (r.changedGroups[p / 8] & (1u << (p % 8))) {
        r.changedGroups[p / 8] &= uint8_t(~(1u << (p % 8)));
        uint8_t record[GROUP_RECORD];
        read_group_record(p, record, GROUP_RECORD);
        CBEAnalisysCtx c;
        c.record = record;
        c.kind = 3;
        // Any of the three status bits counts as on. CBE_WriteGroupStatus marks a group only when
        // this combined state flips.
        c.edg = (r.llImage[CBE_GROUP_STATUS + p] & 0x07) ? 1 : 0;
        c.ActTyp = 12;
        c.lowestGroup = NO_GROUP;
        CBEAnalisysCtx *const outer = r.ctx;
        r.ctx = &c;
        L_LLCBEDirectAnalisys();
        r.ctx = outer;
        touch();
    }
    ++p;
    r.groupScan = uint16_t(p >= direct ? 0 : p);
}

// Works out whether an output module should be on and switches it if needed. The reference is
// turned into a module's, and points of another kind are left alone.
void ScanCBEMod(const PointRef &ref)
{
    require_init();
    Runtime &r = rt();
    PointRef module = ref;
    module.b[1] |= 0x20;
    const DevSlot slot = find_slot(module);
    if (slot.record >= CBE_DEVICES || slot.block >= CBE_BLOCKS)
        return;
    KRData::DeviceProgRec record;
    KRConf::instance()->get_device(slot.block, slot.record, &record);
    if (point_type_raw_kind(record.get_point_type()) != PT_KIND_OUTPUT)
        return;
    uint16_t *counter = r.deviceCounter[slot.block][slot.record];
    const uint16_t nibbleBefore = uint16_t(counter[0] >> 12);
    const bool inhibit = (record.b[KRData::DeviceProgRec::OFF_OPTION] & 0x01) != 0;
    int on;
    // The order is the priority: an inhibited module is off even during the hold, and the hold
    // freezes the output before its expression is looked at.
    if (inhibit && CBE_InhibitCondA() && CBE_InhibitCondB())
        on = 0;
    else if (r.outputHold)
        on = counter[1] & 0x0001;
    else
        on = (L_CBEReverseAnalisys(record.b + KRData::DeviceProgRec::OFF_CBE, counter, 2, inhibit, &r.llFlags) ||
              (counter[0] & 0x0FFF) != 0)
                 ? 1
                 : 0;
    const int output = counter[1] & 0x0001;
    const bool nibbleChanged = uint16_t(counter[0] >> 12) != nibbleBefore;
    // A change in the upper four counter bits alone is enough to write the same output again,
    // unless actions are suppressed.
    if (on == output && !nibbleChanged)
        return;
    if (on == output && CBE_ActionsSuppressed())
        return;
    set_word(counter[1], uint16_t((counter[1] & ~0x0001) | on));
    CBE_SetModuleOutput(module, on != 0);
    if (os_DbgIsMaskOn(21)) {
        int cpu, line, address, sub;
        char kind;
        log_ref_values(module, cpu, line, kind, address, sub);
        os_DbgMask(21, "ScanCBEMod C%dL%dM%d.%d STATUS=%d %d %d\n", cpu, line, address, sub, on, CBE_InhibitCondA(),
                   CBE_InhibitCondB());
    }
}

void CBE_CPUScan()
{
    require_init();
    Runtime &r = rt();
    KRConf *conf = KRConf::instance();
    uint32_t direct = 0, low = 0, high = 0;
    {
        const KRData::ReadAccess<KRData::IF_KrxProg> krx(conf->krx_block());
        if (!krx)
            os_FatalF("block == nullptr\n");
        direct = krx->get_direct_groups();
        low = krx->get_low_sens_group();
        high = krx->get_high_sens_group();
    }
    const auto active = [&r](uint32_t group) {
        return group_in_range(group) && (r.image[CBE_GROUP_STATUS + group - 1] & CBE_GS_ACTIVE) != 0;
    };
    uint32_t level = 0;
    // The high group wins when both are active, and a group counts only if it lies above the
    // direct ones. With 100 direct groups, low 150 and high 200, group 150 alone gives level 1,
    // both give 2, and a high group of 90 would be ignored.
    if (high != 0 && high > direct && active(high))
        level = 2;
    else if (low != 0 && low > direct && active(low))
        level = 1;
    conf->status().set_sens_level(level);
}
