// Evaluation of a condition record: nibble readers, operators, delays, the time window and tones.
#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/zoneprog.h"
#include "OS/debuglog.h"
#include "OS/utils.h"
#include "cbe/cbeexpr.h"
#include "cbe/cberuntime.h"
#include "cbe/cbesim.h"
#include "cbe/cbestate.h"

using KRData::PointRef;
using namespace cbe;

namespace {

// These codes share the high nibble A, by which the element loop recognises a nested operator.
constexpr uint8_t OP_OR = 0xA2;
constexpr uint8_t OP_AND = 0xA3;
constexpr uint8_t OP_NOT = 0xA4;
constexpr uint8_t OP_XGRP = 0xA5;
constexpr uint8_t OP_DEL = 0xA6;
constexpr uint8_t OP_TIM = 0xA7;
constexpr uint8_t OP_SDEL = 0xA8;
constexpr uint8_t OP_PRE = 0xA9;
constexpr uint8_t OP_FLT = 0xAA;
constexpr uint8_t OP_DIS = 0xAB;
constexpr uint8_t OP_TAC = 0xAC;
constexpr uint8_t OP_TONE = 0xAE;

// Layout of the context flags: the low nibble counts true operands modulo 16, FLAG_INHIBIT comes
// from the caller, and FLAG_TIMED marks that the record has already used its one DEL, SDEL, TIM or
// TONE.
constexpr uint8_t FLAG_COUNT = 0x0F;
constexpr uint8_t FLAG_INHIBIT = 0x10;
constexpr uint8_t FLAG_TIMED = 0x40;

// Delay state in bits 1 and 2 of status word 1. Bit 0 is the result remembered by TONE, and bits 3
// to 15 hold a tick stamp. DELAY_EXPIRED has both state bits set, so OR-ing it in expires a
// running or active delay without clearing anything first.
constexpr uint16_t DELAY_MASK = 0x0006;
constexpr uint16_t DELAY_IDLE = 0;
constexpr uint16_t DELAY_RUNNING = 2;
constexpr uint16_t DELAY_ACTIVE = 4;
constexpr uint16_t DELAY_EXPIRED = 6;
constexpr uint32_t TICK_MODULO = 8192;

// Nibble i of a record; the record has 64, positions beyond read as the end nibble F.
uint8_t nibble_at(const uint8_t *record, uint32_t i)
{
    if (i >= CBE_MAX_NIBBLES)
        return 0x0F;
    const uint8_t b = record[i / 2];
    return (i & 1) ? uint8_t(b & 0x0F) : uint8_t(b >> 4);
}

uint8_t next_nibble()
{
    CBEAnalisysCtx &c = ctx();
    const uint8_t n = nibble_at(c.record, c.position);
    ++c.position;
    return n;
}

uint16_t stamp_of(uint16_t w1)
{
    return uint16_t(w1 >> 3);
}

// Ticks since a 13-bit stamp.
uint32_t elapsed_since(uint16_t w1)
{
    // 2^32 is a multiple of 8192, so the unsigned difference stays right across a wrap: stamp 8190
    // at tick 8195 gives 5. The result is always below 8192.
    return (rt().tick - stamp_of(w1)) % TICK_MODULO;
}

// An evaluation that changes again `ticks` from now without any other change.
void note_due(uint32_t ticks)
{
    Runtime &r = rt();
    const uint32_t due = r.tick + ticks;
    // Keeps the earliest due tick of the evaluation; the signed difference orders ticks across the
    // 32-bit wrap.
    if (!r.evalHasDue || int32_t(due - r.evalDueTick) < 0) {
        r.evalHasDue = true;
        r.evalDueTick = due;
    }
}

// Takes a number counted from 1. One out of range has status 0, so its operand reads as false.
uint8_t group_status(uint32_t number)
{
    return group_in_range(number) ? CBE_GetGroupStatus(number - 1) : 0;
}

// The number must be in range. group_operand ensures this by calling only after a non-zero status,
// which group_status gives only for valid numbers.
bool double_consent(uint32_t number)
{
    uint8_t flags = 0;
    KRConf::instance()->get_data(5, &flags, 1, KRData::IF_GroupProg::group_offset(number - 1) +
                                                   KRData::IF_GroupProg::OFF_FLAGS);
    return (flags & KRData::IF_GroupProg::FLAG_DOUBLE_CONSENT) != 0;
}

// A device without a slot, or an auxiliary block that cannot be accessed, counts as not excluded.
bool device_excluded(const PointRef &ref)
{
    const KRData::DevSlot slot = find_slot(ref);
    if (!slot.found())
        return false;
    const KRData::ReadAccess<KRData::IF_DeviceAuxProg> aux(KRConf::instance()->aux_block());
    return aux && aux->get_device_flag(slot.block, slot.record) != 0;
}

bool group_operand(uint32_t number, uint8_t op)
{
    const uint8_t s = group_status(number);
    // XGRP ignores the mode. A double-consent group needs CBE_GS_MANY, any other needs
    // CBE_GS_HEAT_SMOKE, so MANY alone does not satisfy a group without double consent.
    if (op == OP_XGRP) {
        if (!(s & (CBE_GS_HEAT_SMOKE | CBE_GS_MANY)))
            return false;
        return double_consent(number) ? (s & CBE_GS_MANY) != 0 : (s & CBE_GS_HEAT_SMOKE) != 0;
    }
    switch (rt().mode) {
    case CBE_MODE_PRE: return (s & CBE_GS_PRE) != 0;
    case CBE_MODE_FLT: return (s & CBE_GS_FLT) != 0;
    case CBE_MODE_DIS: return (s & CBE_GS_DIS) != 0;
    default: return (s & CBE_GS_ACTIVE) != 0;
    }
}

bool device_operand(const PointRef &ref, bool module, uint8_t op)
{
    const uint8_t mode = rt().mode;
    // DIS asks for the exclusion flag in the image rather than the runtime state.
    if (op != OP_XGRP && mode == CBE_MODE_DIS)
        return device_excluded(ref);
    const uint8_t state = CBE_GetDevStatus(ref);
    if (op == OP_XGRP)
        return state == 3;
    switch (mode) {
    // The only mode in which modules and detectors differ: a module matches at state 3, a detector
    // at 2.
    case CBE_MODE_PRE: return state == (module ? 3 : 2);
    case CBE_MODE_FLT: return state == 1;
    default: return state == 3;
    }
}

// The end of DEL or SDEL: the delay state follows the operands' result.
int close_delay(uint8_t op, uint8_t result, uint8_t *flags)
{
    CBEAnalisysCtx &c = ctx();
    uint16_t &w1 = c.status[1];
    const uint16_t state = w1 & DELAY_MASK;
    // A fresh stamp in the running state that keeps bit 0: at tick 100 with bit 0 clear it is 100
    // * 8 + 2 = 802.
    const uint16_t start = uint16_t((w1 & 0x0001) | ((rt().tick << 3) & 0xFFF8) | DELAY_RUNNING);
    if (result) {
        // Starts only from idle, so evaluating again with a true result does not restart the
        // delay.
        if (state == DELAY_IDLE)
            set_word(w1, start);
    } else if (op == OP_DEL || state == DELAY_EXPIRED) {
        // DEL falls back to idle as soon as its operands are false. SDEL carries on through
        // running and active, and is rearmed only by a false result after it has expired.
        set_word(w1, uint16_t(w1 & ~DELAY_MASK));
    }
    // The operator's value is the state of the delay, not the operands' result. A zero delay
    // becomes active within this same call.
    return L_DelayState(flags);
}

// The end of TONE: a command when the result turns to 1.
int close_tone(uint8_t result, uint8_t *flags)
{
    CBEAnalisysCtx &c = ctx();
    uint16_t &w1 = c.status[1];
    const uint8_t remembered = uint8_t(w1 & 0x0001);
    // Only a change acts, so a condition that stays true does not repeat its command. A fall to 0
    // merely clears the remembered bit.
    if (result == remembered)
        return result;
    if (!result) {
        set_word(w1, uint16_t(w1 & ~0x0001));
        return result;
    }
    set_word(w1, uint16_t(w1 | 0x0001));
    // The flags pointer itself selects the path: with the array of CBE_CPUFlags() the tone is
    // reported to the simulator, with another one it is queued as an event unless actions are
    // suppressed.
    if (flags == CBE_CPUFlags()) {
        CBE_SimReportTone(c.tone, c.volume, c.firstZone, c.lastZone);
    } else if (!CBE_ActionsSuppressed()) {
        CBEEvent e;
        e.b[0] = CBE_EV_TONE;
        e.b[2] = c.tone;
        e.b[3] = c.volume;
        e.b[4] = uint8_t(c.firstZone & 0xFF);
        e.b[5] = uint8_t(c.firstZone >> 8);
        e.b[6] = uint8_t(c.lastZone & 0xFF);
        e.b[7] = uint8_t(c.lastZone >> 8);
        L_LLPutCBEEvent(e);
    }
    return result;
}

// TIM, whole: day part, then the time window.
int time_window()
{
    CBEAnalisysCtx &c = ctx();
    if (c.flags & FLAG_TIMED)
        return fail(CBE_E_TIMED_TWICE);
    c.flags |= FLAG_TIMED;
    // Records that this evaluation depends on the calendar and not only on states and ticks.
    rt().evalCalendar = true;
    const CBEDateTime now = CBE_GetDateTime();
    const uint8_t day = next_nibble();
    // Day nibble 8 introduces a date in BCD, in the order month, day, year, where FF matches
    // anything. Nibble 14 introduces a weekday mask, and other values are an error.
    if (day == 8) {
        const uint8_t month = L_GetByte();
        const uint8_t dayOfMonth = L_GetByte();
        const uint8_t year = L_GetByte();
        if (year != 0xFF && bcd_to_bin(year) != uint32_t(now.year % 100))
            return 0;
        if (month != 0xFF && bcd_to_bin(month) != now.month)
            return 0;
        if (dayOfMonth != 0xFF && bcd_to_bin(dayOfMonth) != now.day)
            return 0;
    } else if (day == 14) {
        const uint8_t weekdays = L_GetByte();
        // Weekday 0 is bit 0x40 and weekday 6 bit 0x01; an empty mask accepts every day.
        if (weekdays != 0 && !(weekdays & (0x40 >> now.weekday)))
            return 0;
    } else {
        return fail(CBE_E_TIM);
    }
    uint8_t window[4];
    int unset = 0;
    for (uint8_t &b : window) {
        b = L_GetByte();
        if (b == 0xFF)
            ++unset;
    }
    int result = 1;
    // Four FF bytes mean the whole day. A window that is only partly set is an error.
    if (unset == 4) {
        result = 1;
    } else if (unset != 0) {
        return fail(CBE_E_TIM);
    } else {
        const uint32_t start = bcd_to_bin(window[0]) * 60 + bcd_to_bin(window[1]);
        const uint32_t end = bcd_to_bin(window[2]) * 60 + bcd_to_bin(window[3]);
        const uint32_t minute = uint32_t(now.hour) * 60 + now.minute;
        // Both ends are inclusive, and a start after the end spans midnight. For 22:00 to 06:00
        // (1320 and 360), 23:00 is inside, while 12:00 (720) lies strictly between 360 and 1320
        // and is outside.
        if (start <= end)
            result = (start <= minute && minute <= end) ? 1 : 0;
        else
            result = (end < minute && minute < start) ? 0 : 1;
    }
    CBE_TRACE(17, "TIM Result %d\n", result);
    return result;
}

} // namespace

// ---- readers ----

uint8_t L_GetByte()
{
    // Read in a statement of its own because C++ does not fix the order in which the operands of |
    // are evaluated, and both reads move the position.
    const uint8_t high = next_nibble();
    return uint8_t((high << 4) | next_nibble());
}

// Three nibbles, the lowest first, unlike L_GetByte: 4, 1, 0 give 0x014 = 20.
uint16_t L_GetNum()
{
    const uint16_t n0 = next_nibble();
    const uint16_t n1 = next_nibble();
    const uint16_t n2 = next_nibble();
    return uint16_t(n0 | (n1 << 4) | (n2 << 8));
}

// Each byte of the reference is stored low nibble first.
PointRef L_GetPoint()
{
    PointRef r;
    for (uint8_t &b : r.b) {
        const uint8_t low = next_nibble();
        b = uint8_t(low | (next_nibble() << 4));
    }
    return r;
}

// Returns ticks, five to the second, from BCD minutes and seconds: 01 30 gives 90 * 5 = 450. A
// first nibble F means no time; all four nibbles are still skipped so that the next field is read
// from its own start.
uint32_t L_GetTime()
{
    CBEAnalisysCtx &c = ctx();
    if (nibble_at(c.record, c.position) == 0x0F) {
        c.position = uint8_t(c.position + 4);
        return 0;
    }
    const uint32_t minutes = bcd_to_bin(L_GetByte());
    const uint32_t seconds = bcd_to_bin(L_GetByte());
    return (minutes * 60 + seconds) * 5;
}

// ---- operators ----

int L_DelayState(uint8_t *)
{
    CBEAnalisysCtx &c = ctx();
    uint16_t &w1 = c.status[1];
    switch (w1 & DELAY_MASK) {
    case DELAY_RUNNING: {
        const uint32_t elapsed = elapsed_since(w1);
        if (elapsed < c.delay) {
            // Elapsed ticks stay below 8192, so a longer delay has no due tick to note.
            if (c.delay < TICK_MODULO)
                note_due(c.delay - elapsed);
            CBE_TRACE(18, "L_DelayState: ritardo %d/%d\n", int(elapsed), int(c.delay));
            return 0;
        }
        // For an inhibited record of kind 2, when both conditions hold, the delay goes straight to
        // expired and never becomes active.
        if ((c.flags & FLAG_INHIBIT) && c.kind == 2 && CBE_InhibitCondA() && CBE_InhibitCondB()) {
            set_word(w1, uint16_t(w1 | DELAY_EXPIRED));
            return 0;
        }
        // Takes a new stamp, so that the duration counts from the activation and not from the
        // start of the delay.
        set_word(w1, uint16_t((w1 & 0x0001) | ((rt().tick << 3) & 0xFFF8) | DELAY_ACTIVE));
        if (c.duration != 0 && c.duration < TICK_MODULO)
            note_due(c.duration);
        CBE_TRACE(18, "L_DelayState: attivo\n");
        return 1;
    }
    case DELAY_ACTIVE: {
        // Without a duration the delay stays active until close_delay resets it.
        if (c.duration == 0)
            return 1;
        const uint32_t elapsed = elapsed_since(w1);
        if (elapsed >= c.duration) {
            set_word(w1, uint16_t(w1 | DELAY_EXPIRED));
            CBE_TRACE(18, "L_DelayState: scaduto\n");
            return 0;
        }
        if (c.duration < TICK_MODULO)
            note_due(c.duration - elapsed);
        return 1;
    }
    // Idle and expired both read as false; only close_delay leads out of them.
    default:
        return 0;
    }
}

// Evaluates one operator with its operand list and calls itself for nested operators. The position
// moves on through the shared context, while the outer operator's code and partial result are
// saved here and put back at the end. Failures are left in the context's error, which callers must
// test because the returned 0 also means false.
int L_OperatorAnalisys(uint8_t *flags)
{
    Runtime &r = rt();
    CBEAnalisysCtx &c = ctx();
    const uint8_t savedOp = c.op;
    const uint8_t savedResult = c.result;
    const uint8_t op = L_GetByte();
    c.op = op;
    if (op == EMPTY)
        return 0;
    r.mode = CBE_MODE_PLAIN;
    switch (op) {
    case OP_OPEN:
    case OP_OR:
    case OP_AND:
    case OP_NOT:
    case OP_XGRP:
        break;
    case OP_PRE: r.mode = CBE_MODE_PRE; break;
    case OP_FLT: r.mode = CBE_MODE_FLT; break;
    case OP_DIS: r.mode = CBE_MODE_DIS; break;
    case OP_TAC: r.mode = CBE_MODE_TAC; break;
    case OP_DEL:
    case OP_SDEL:
        // A record has one delay, one duration and one status word for them, hence a single timed
        // operator.
        if (c.flags & FLAG_TIMED)
            return fail(CBE_E_TIMED_TWICE);
        c.flags |= FLAG_TIMED;
        c.delay = L_GetTime();
        c.duration = L_GetTime();
        CBE_TRACE(18, "L_OperatorAnalisys: DEL delay=%d duration=%d\n", int(c.delay), int(c.duration));
        if (L_GetByte() != OP_OPEN)
            return fail(CBE_E_NO_OPEN);
        // The opening byte was read only as a check; going back two nibbles lets the element loop
        // read it again.
        c.position = uint8_t(c.position - 2);
        break;
    case OP_TONE:
        if (c.flags & FLAG_TIMED)
            return fail(CBE_E_TIMED_TWICE);
        c.flags |= FLAG_TIMED;
        // Tone, volume and zones are stored counting from 1 and kept counting from 0. The tone is
        // BCD, the volume a single nibble.
        c.tone = uint8_t(bcd_to_bin(L_GetByte()) - 1);
        c.volume = uint8_t(next_nibble() - 1);
        c.firstZone = uint16_t(L_GetNum() - 1);
        c.lastZone = uint16_t(L_GetNum() - 1);
        if (L_GetByte() != OP_OPEN)
            return fail(CBE_E_NO_OPEN);
        c.position = uint8_t(c.position - 2);
        break;
    // TIM has no operand list, so it returns here and restores the outer operator's state itself.
    case OP_TIM: {
        const int result = time_window();
        c.op = savedOp;
        c.result = savedResult;
        return c.error ? 0 : result;
    }
    default:
        return fail(CBE_E_OPERATOR);
    }

    // 255 means no operand yet; the first one replaces it with 1 for AND and 0 for the other
    // operators.
    c.result = 255;
    for (;;) {
        // The first nibble gives the element type: 9 a group, 10 a nested operator, 11 a number
        // that is read but always false, 12 a detector, 13 a module.
        const uint8_t n = next_nibble();
        bool d = false;
        switch (n) {
        case 9:
            d = group_operand(L_GetNum(), c.op);
            break;
        case 10:
            // The nibble just read is the high half of the operator byte, so it is put back for
            // the nested call to read whole.
            c.position = uint8_t(c.position - 1);
            d = L_OperatorAnalisys(flags) != 0;
            if (c.error)
                return 0;
            break;
        case 11:
            L_GetNum();
            d = false;
            break;
        case 12:
        case 13: {
            const PointRef ref = L_GetPoint();
            d = device_operand(ref, n == 13, c.op);
            break;
        }
        default:
            return fail(CBE_E_ELEMENT);
        }
        // Counts true groups and devices only. A nested operator has already counted its own
        // operands, so adding its result would count them twice. The count wraps from 15 to 0.
        if (d && n != 10 && n != 11)
            c.flags = uint8_t((c.flags & ~FLAG_COUNT) | ((c.flags + 1) & FLAG_COUNT));
        // There is no early exit: the remaining elements must still be read to reach the closing
        // byte, and nested delays and tones must see each evaluation.
        if (c.op == OP_AND) {
            if (c.result == 255)
                c.result = 1;
            if (!d)
                c.result = 0;
        } else {
            if (c.result == 255)
                c.result = 0;
            if (d)
                c.result = 1;
        }
        if (L_GetByte() == OP_CLOSE)
            break;
        // Past the 64 nibbles reads give F, so without this limit a record lacking its closing
        // byte would be read on beyond its end.
        if (c.position > CBE_MAX_NIBBLES)
            return fail(CBE_E_NO_CLOSE);
        // Not a closing byte, so these two nibbles begin the next element.
        c.position = uint8_t(c.position - 2);
    }

    int result = c.result;
    if (op == OP_NOT)
        result = result == 0 ? 1 : 0;
    else if (op == OP_DEL || op == OP_SDEL)
        result = close_delay(op, uint8_t(result), flags);
    else if (op == OP_TONE)
        result = close_tone(uint8_t(result), flags);
    c.op = savedOp;
    c.result = savedResult;
    return result;
}

// Evaluates a whole record and returns 0 or 1. An empty record gives 0 and leaves the status words
// alone; an error also gives 0 and keeps the old operand count in word 0.
int L_CBEReverseAnalisys(const uint8_t *record, uint16_t *status, uint8_t kind, bool inhibit, uint8_t *flags)
{
    if (record[0] == EMPTY)
        return 0;
    Runtime &r = rt();
    if (kind == 3)
        CBE_TRACE(19, "L_CBEReverseAnalisys CBE presente %d %d \n", r.reverseScan + 1, 3);
    CBEAnalisysCtx c;
    c.record = record;
    c.status = status;
    c.kind = kind;
    c.flags = inhibit ? FLAG_INHIBIT : 0;
    // The readers find the context through the runtime, so the previous one is put back before
    // this local one goes out of scope.
    CBEAnalisysCtx *const outer = r.ctx;
    r.ctx = &c;
    const int result = L_OperatorAnalisys(flags);
    r.ctx = outer;
    if (!c.error) {
        // The count of true operands goes into the top four bits, the lower twelve stay: three
        // true operands turn 0x0005 into 0x3005.
        set_word(status[0], uint16_t((status[0] & 0x0FFF) | ((c.flags & FLAG_COUNT) << 12)));
        return result;
    }
    // The hex text is built only when this debug mask is on.
    if (os_DbgIsMaskOn(19)) {
        os_DbgMask(19, "L_CBEReverseAnalisys %d ERROR %d\n", r.reverseScan + 1, c.error);
        char hex[2 * CBE_STORED_SIZE + 1] = {};
        for (uint32_t i = 0; i < CBE_STORED_SIZE; ++i)
            std::snprintf(hex + 2 * i, 3, "%2.2X", record[i]);
        os_DbgMask(19, "\tCBE(hex)=%s\n", hex);
    }
    return 0;
}
