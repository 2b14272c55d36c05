/*
 * Edits the programmed devices of the board blocks, with their names and flags, and builds the
 * index that finds a device without reading those blocks. Each device block names its board by CPU
 * and ll, and a record adds the side, so line = 2 * ll + side throughout. Editing methods change
 * the image first and then call notify, and mostly skip it when nothing changed.
 * update_device_status scans the blocks into the index, optionally empties duplicate records and
 * feeds the device lists. Lookups in records and in the index share device_matches, so both answer
 * alike.
 */
#include "deviceprog.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfBlock.h"
#include "KRData/blockaccess.h"
#include "KRData/namefield.h"
#include "KRData/records.h"
#include "OS/debuglog.h"
#include "OS/os.h"
#include "OS/result.h"
#include "OS/utils.h"

namespace KRData {

namespace {

// The matching rules, on the fields of a record or of a status entry.
bool device_matches(uint8_t recSide, uint8_t recKind, uint8_t recMode, uint8_t recAddress, uint8_t recSub,
                    uint8_t line, uint8_t kind, uint8_t address, uint8_t sub)
{
    if (recSide != (line & 1))
        return false;
    const bool anySub = sub >= SUB_ANY;
    if (kind == recKind) {
        if (kind == DEVICE_KIND_MODULE) {
            // A mode 1 module asked without a sub-address answers to its address plus its
            // sub-address: address 20 with sub-address 3 is found as 23, not as 20. With an
            // explicit sub-address, both fields must match as stored.
            if (recMode == 1 && anySub)
                return address == uint8_t(recAddress + recSub);
            return address == recAddress && (anySub || sub == recSub);
        }
        return address == recAddress;
    }
    // The caller accepts either kind, so here a detector record is also compared on its
    // sub-address unless that is left open.
    if (kind == DEVICE_KIND_BOTH)
        return address == recAddress && (anySub || sub == recSub);
    // Reached only when the asked kind differs from the record's. A mode 2 record still answers to
    // the other kind; other modes do not.
    if (recMode == 2) {
        if (kind == DEVICE_KIND_DETECTOR)
            return address == recAddress;
        if (kind == DEVICE_KIND_MODULE)
            return address == recAddress && (anySub || sub == recSub);
        OS_DBG_PRINT("Invalid devtype (%d)\n", int(kind));
    }
    return false;
}

uint8_t block_of(const KRConfBlock *block, uint8_t first)
{
    // The block index is the distance of the data type from the first one of its group. BLOCK_NONE
    // stands for an object without a block.
    return block ? uint8_t(block->dataType() - first) : BLOCK_NONE;
}

} // namespace

// ---- DeviceProgRec ----

DeviceProgRec DeviceProgRec::empty()
{
    DeviceProgRec r;
    r.clear();
    return r;
}

int DeviceProgRec::set_point_type(uint8_t type)
{
    if (type >= POINT_TYPE_COUNT)
        return LIB_ERR_RANGE;
    if (get_point_type() == type)
        return LIB_NOCHANGE;
    // The mode in bits 6-7 shares this byte with the type and must survive the change.
    b[OFF_TYPE] = uint8_t((b[OFF_TYPE] & 0xC0) | type);
    // Cleared before the defaults are stored, so option values of the old type do not linger under
    // the new one.
    std::memset(b + OFF_OPTION, 0, 4);
    const PointTypeDefaults d = point_type_defaults(get_code(), type);
    if (d.has_sensitivity) {
        b[OFF_PARAM2] = d.high;
        b[OFF_PARAM1] = d.normal;
        b[OFF_PARAM3] = 1;
    } else if (d.has_alarm_level) {
        b[OFF_PARAM1] = d.normal;
    }
    return LIB_OK;
}

int DeviceProgRec::get_number() const
{
    if (!is_used())
        return -1;
    // A module in mode 1 or higher is numbered by address plus its OFF_PARAM1 byte, for example 20
    // + 3 = 23. The cast keeps the sum within 0 to 255, so it cannot be mistaken for the -1 of an
    // unused record.
    if (get_kind() == DEVICE_KIND_MODULE && get_mode() >= 1)
        return uint8_t(get_address() + b[OFF_PARAM1]);
    return get_address();
}

bool DeviceProgRec::is_me(uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const
{
    return is_used() &&
           device_matches(get_side(), get_kind(), get_mode(), get_address(), get_sub_address(), line, kind, address, sub);
}

// Brings out-of-range detector parameters back into the limits of the record's code and point
// type. LIB_OK means at least one byte was corrected and the caller has a changed record;
// LIB_NOCHANGE means it was left as it was. It does not call notify itself.
int DeviceProgRec::check(uint8_t cpu, uint8_t ll)
{
    // Bytes 8-10 of a module hold its sub-address and parameters: nothing to check.
    if (!is_used() || get_kind() == DEVICE_KIND_MODULE)
        return LIB_NOCHANGE;
    const uint16_t code = get_code();
    const uint8_t type = get_point_type();
    const int line = 2 * ll + get_side();
    const int address = get_address();
    int rc = LIB_NOCHANGE;
    auto fix = [&](uint32_t offset, uint8_t value, const char *fmt) {
        // The log needs the old value, so it comes before the store.
        OS_DBG_PRINT(fmt, int(cpu), line, address, int(b[offset]), int(value));
        b[offset] = value;
        rc = LIB_OK;
    };
    const uint8_t maxSens = max_sensitivity(code, type);
    // A type with a sensitivity limit uses all three parameters as sensitivities; otherwise only
    // OFF_PARAM1 is checked, as an alarm level.
    if (maxSens > 0) {
        // Byte 8 is the normal sensitivity: the alarm-level limit does not apply to it.
        if (b[OFF_PARAM2] > maxSens)
            fix(OFF_PARAM2, maxSens, "C%dL%dS%d - wrong highSensib(%d) -> %d\n");
        // The low sensitivity falls back to 1, the value set_point_type gives it, and not to the
        // maximum as the high one does.
        if (b[OFF_PARAM3] > maxSens)
            fix(OFF_PARAM3, 1, "C%dL%dS%d - wrong lowSensib(%d) -> %d\n");
        if (b[OFF_PARAM1] > maxSens)
            fix(OFF_PARAM1, default_sensitivity(code, type), "C%dL%dS%d - wrong sensib(%d) -> %d\n");
    } else {
        const uint8_t maxAlarm = max_alarm_level(code, type);
        // When the maximum is 0 as well, any nonzero value is reset to 0.
        if (b[OFF_PARAM1] > maxAlarm)
            fix(OFF_PARAM1, maxAlarm, "C%dL%dS%d - wrong alarmLev(%d) -> %d\n");
    }
    return rc;
}

// ---- PointRef ----

PointRef PointRef::make(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t sub, uint8_t address)
{
    PointRef r;
    r.b[0] = uint8_t((cpu & 0x3F) | ((line & 0x03) << 6));
    r.b[1] = uint8_t(((line >> 2) & 0x01) | ((sub & 0x0F) << 1) | ((kind & 0x01) << 5));
    r.b[2] = address;
    return r;
}

PointRef PointRef::from_record(const DeviceProgRec &rec, uint8_t cpu, uint8_t ll)
{
    return make(cpu, uint8_t(2 * ll + rec.get_side()), rec.get_kind(), rec.get_sub_address(), rec.get_address());
}

PointRef PointRef::from_entry(const DeviceEntry &entry)
{
    // The 0xFF bytes of an invalid entry would otherwise be packed as if they were a real device.
    if (!entry.is_valid())
        return PointRef();
    return make(entry.cpu(), entry.line(), entry.is_module() ? 1 : 0, entry.sub_address(), entry.address());
}

// ---- DeviceProgImage ----

int DeviceProgImage::record_of_offset(uint32_t offset)
{
    // Offsets in the header or past the last record belong to no record. Any other offset, also
    // one in the middle of a record, gives the record that contains it.
    if (offset < HEADER || offset >= HEADER + DeviceProgRec::SIZE * DEVICE_RECORDS)
        return -1;
    return int((offset - HEADER) / DeviceProgRec::SIZE);
}

int DeviceProgImage::find_record(uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const
{
    // The lowest matching index wins, which agrees with the duplicate check of the index rebuild:
    // it keeps the first record too.
    for (int i = 0; i < DEVICE_RECORDS; ++i)
        if (rec[i].is_me(line, kind, address, sub))
            return i;
    return -1;
}

int DeviceProgImage::count(uint8_t side) const
{
    int n = 0;
    // Side 2 counts both sides.
    for (const DeviceProgRec &r : rec)
        if (r.is_used() && (side == 2 || r.get_side() == side))
            ++n;
    return n;
}

int DeviceProgImage::clear_records(uint8_t side)
{
    if (side > 2)
        return LIB_ERR_RANGE;
    int rc = LIB_NOCHANGE;
    for (DeviceProgRec &r : rec) {
        if (r.is_used() && (side == 2 || r.get_side() == side)) {
            r.clear();
            rc = LIB_OK;
        }
    }
    // LIB_NOCHANGE when no used record was on that side, which lets clear_side skip its
    // notification.
    return rc;
}

int DeviceProgImage::get_record(uint16_t index, DeviceProgRec &out) const
{
    if (index >= DEVICE_RECORDS) {
        // The output is emptied on failure, so a caller that ignores the result does not go on
        // with an old record.
        out.clear();
        return LIB_ERR_RANGE;
    }
    out = rec[index];
    return LIB_OK;
}

// ---- device index ----

DeviceStatusEntry DeviceStatusEntry::from_record(const DeviceProgRec &rec)
{
    DeviceStatusEntry e;
    e.address = rec.get_address();
    // Sub-address in bits 0-3, side in bit 4, kind in bit 5, mode in bits 6-7: sub-address 3, side
    // 1, module, mode 1 gives 0x73. The sub-address must fit four bits, or it would spill into the
    // side.
    e.info = uint8_t(rec.get_sub_address() | (rec.get_side() << 4) | (rec.get_kind() << 5) | (rec.get_mode() << 6));
    return e;
}

DeviceStatusEntry DeviceStatusEntry::from_entry(const DeviceEntry &entry)
{
    // Both bytes 0xFF is also what the rebuild leaves for an unused record, so an invalid entry
    // compares equal to an empty slot.
    DeviceStatusEntry e{0xFF, 0xFF};
    if (!entry.is_valid())
        return e;
    e.address = entry.address();
    // Only the side is kept from the line; the rest of it follows from the block the entry is
    // stored under.
    e.info = uint8_t(entry.sub_address() | ((entry.line() & 1) << 4) | ((entry.is_module() ? 1 : 0) << 5) |
                     (entry.mode() << 6));
    return e;
}

bool DeviceStatusEntry::is_me(uint8_t line, uint8_t askedKind, uint8_t askedAddress, uint8_t askedSub) const
{
    return is_device() &&
           device_matches(side(), kind(), mode(), address, sub(), line, askedKind, askedAddress, askedSub);
}

PointRef DeviceStatusEntry::to_point_ref(uint8_t cpu, uint8_t ll) const
{
    // The entry holds only the side, so the caller supplies the CPU and ll of the block it was
    // found in.
    return PointRef::make(cpu, uint8_t(2 * ll + side()), kind(), sub(), address);
}

uint8_t DeviceStatusImage::block_of(uint8_t cpu, uint8_t ll) const
{
    // BOARD_BLOCKS means no block. Callers test with >=, which also catches the 0xFF a rebuild
    // leaves for boards that no block claims.
    return cpu < 64 && ll < 4 ? map[cpu][ll] : BOARD_BLOCKS;
}

DevSlot DeviceStatusImage::find_device(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const
{
    DevSlot slot;
    if (cpu >= 64 || line > 7 || address >= DEVICE_ADDRESS_LIMIT)
        return slot;
    const uint8_t b = map[cpu][line / 2];
    if (b >= BOARD_BLOCKS)
        return slot;
    for (uint16_t i = 0; i < DEVICE_RECORDS; ++i) {
        if (entry[b][i].is_me(line, kind, address, sub)) {
            slot.block = b;
            slot.record = i;
            break;
        }
    }
    return slot;
}

int DeviceStatusImage::find_free(uint8_t cpu, uint8_t ll, uint16_t from) const
{
    const uint8_t b = block_of(cpu, ll);
    if (b >= BOARD_BLOCKS)
        return -1;
    // Starting at `from` lets a caller go on after a slot it has already taken. A `from` past the
    // end finds nothing and gives -1.
    for (uint32_t i = from; i < DEVICE_RECORDS; ++i)
        if (!entry[b][i].is_device())
            return int(i);
    return -1;
}

uint8_t get_2bit(const uint8_t *array, uint32_t index)
{
    if (index >= DEVICE_RECORDS)
        return 0;
    // Four values share a byte, lowest first: index 6 is in byte 1, bits 4-5.
    return (array[index / 4] >> (2 * (index % 4))) & 0x03;
}

void set_2bit(uint8_t *array, uint32_t index, uint8_t value)
{
    // An index or value out of range is dropped silently; a value above 3 would run into the
    // neighbouring field.
    if (index >= DEVICE_RECORDS || value > 3)
        return;
    const uint32_t shift = 2 * (index % 4);
    array[index / 4] = uint8_t((array[index / 4] & ~(0x03u << shift)) | (uint32_t(value) << shift));
}

// ---- IF_DeviceProg ----

IF_DeviceProg::IF_DeviceProg(KRConfBlock *block, uint32_t length, uint16_t version) : IFace(block, length, version)
{
    check_length(length, LENGTH, "DeviceProg");
}

uint8_t IF_DeviceProg::block_index() const
{
    return block_of(conf_block(), KIND_DEVICE);
}

int IF_DeviceProg::set_unassigned()
{
    DeviceProgImage &p = prog();
    if (p.cpu == HEADER_NONE && p.ll == HEADER_NONE)
        return LIB_NOCHANGE;
    // Only the header is detached from its board. The records stay in place, unlike in assign,
    // which empties them.
    p.cpu = p.ll = HEADER_NONE;
    notify(CHANGE_INSTALLED, 0, DeviceProgImage::HEADER);
    return LIB_OK;
}

int IF_DeviceProg::assign(uint8_t cpu, uint8_t ll)
{
    // A pair that header_assigned rejects becomes the unassigned mark before the comparison, so
    // repeating a rejected pair on an unassigned block is no change and wipes nothing.
    if (!header_assigned(cpu, ll))
        cpu = ll = HEADER_NONE;
    DeviceProgImage &p = prog();
    if (p.cpu == cpu && p.ll == ll)
        return LIB_NOCHANGE;
    // The records belong to the previous board, so they are emptied before the block gets its new
    // CPU and ll.
    for (DeviceProgRec &r : p.rec)
        r.clear();
    p.cpu = cpu;
    p.ll = ll;
    // Offset 0 with length 0 is passed where the whole image is rewritten; smaller edits pass
    // their own range.
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

uint8_t IF_DeviceProg::is_used(uint16_t index) const
{
    return index < DEVICE_RECORDS && prog().rec[index].is_used() ? 1 : 0;
}

int IF_DeviceProg::get_mode(uint16_t index) const
{
    return index < DEVICE_RECORDS ? prog().rec[index].get_mode() : -1;
}

int IF_DeviceProg::get_code_class(uint16_t index) const
{
    return index < DEVICE_RECORDS ? code_class(prog().rec[index].get_code()) : -1;
}

uint16_t IF_DeviceProg::get_code(uint16_t index) const
{
    return index < DEVICE_RECORDS ? prog().rec[index].get_code() : 0;
}

uint8_t IF_DeviceProg::get_point_type(uint16_t index) const
{
    return index < DEVICE_RECORDS ? prog().rec[index].get_point_type() : 0;
}

uint16_t IF_DeviceProg::get_zone(uint16_t index) const
{
    return index < DEVICE_RECORDS ? prog().rec[index].get_zone() : 0;
}

DevSlot IF_DeviceProg::find(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const
{
    DevSlot slot;
    // The block is filled in even when the search fails, so the record, and not the block, tells
    // whether a device was found.
    slot.block = block_index();
    const DeviceProgImage &p = prog();
    // A block serves one board only, so another CPU or line pair ends the search before the
    // records are read.
    if (cpu >= 64 || line > 7 || cpu != p.cpu || line / 2 != p.ll)
        return slot;
    const int i = p.find_record(line, kind, address, sub);
    if (i >= 0)
        slot.record = uint16_t(i);
    return slot;
}

int IF_DeviceProg::first_free() const
{
    for (int i = 0; i < DEVICE_RECORDS; ++i)
        if (!prog().rec[i].is_used())
            return i;
    return -1;
}

int IF_DeviceProg::clear_side(uint8_t side)
{
    const int rc = prog().clear_records(side);
    // Nothing is reported when no record was cleared or the side was refused; both results go back
    // to the caller as they are.
    if (rc == LIB_OK)
        notify(CHANGE_INSTALLED, DeviceProgImage::HEADER, DeviceProgRec::SIZE * DEVICE_RECORDS);
    return rc;
}

int IF_DeviceProg::clear_record(uint16_t index)
{
    if (index >= DEVICE_RECORDS)
        return LIB_ERR_RANGE;
    DeviceProgRec &r = prog().rec[index];
    if (!r.is_used())
        return LIB_NOCHANGE;
    r.clear();
    notify(CHANGE_INSTALLED, DeviceProgImage::record_offset(index), DeviceProgRec::SIZE);
    return LIB_OK;
}

PointRef IF_DeviceProg::get_point_ref(uint16_t index) const
{
    if (index >= DEVICE_RECORDS)
        return PointRef();
    // The record knows its side only; CPU and ll come from the header of the block.
    return PointRef::from_record(prog().rec[index], prog().cpu, prog().ll);
}

DeviceEntry IF_DeviceProg::get_device_entry(uint16_t index) const
{
    DeviceEntry e;
    if (index >= DEVICE_RECORDS)
        return e;
    const DeviceProgImage &p = prog();
    const DeviceProgRec &r = p.rec[index];
    const uint8_t line = uint8_t(2 * p.ll + r.get_side());
    e.ref[0] = uint8_t((p.cpu & 0x7F) | ((line & 0x01) << 7));
    e.ref[1] = uint8_t(((line >> 1) & 0x03) | (r.get_sub_address() << 2) | (r.get_kind() << 6) | 0x80);
    e.ref[2] = r.b[DeviceProgRec::OFF_TYPE];
    put_u16_le(e.ref + 3, r.get_code());
    e.ref[5] = r.get_address();
    e.ref[6] = block_index();
    put_u16_le(e.ref + 7, index);
    // This is a copy of the zone at the time of the call. Block and record are stored too, so the
    // device can be read again later through conf.
    put_u16_le(e.ref + 9, r.get_zone());
    e.conf = conf();
    return e;
}

// ---- IF_NameProg ----

IF_NameProg::IF_NameProg(KRConfBlock *block, uint32_t length, uint16_t version) : IFace(block, length, version)
{
    check_length(length, LENGTH, "NameProg");
}

uint8_t IF_NameProg::block_index() const
{
    return block_of(conf_block(), KIND_NAME);
}

int IF_NameProg::assign(uint8_t cpu, uint8_t ll)
{
    uint8_t *img = image();
    if (img[0] != cpu || img[1] != ll) {
        // Names are kept by record index, so those of another board would label the wrong devices.
        // The header is left out here and written next.
        std::memset(img + HEADER, 0, length() - HEADER);
        img[0] = cpu;
        img[1] = ll;
        notify(CHANGE_INSTALLED, 0, 0);
    }
    // An unchanged board also gives LIB_OK, unlike IF_DeviceProg::assign, so the result does not
    // tell whether the names were emptied.
    return LIB_OK;
}

int IF_NameProg::get_name(uint16_t index, char *dst) const
{
    if (!dst)
        return LIB_ERR_INVALID;
    if (index >= DEVICE_RECORDS) {
        dst[0] = '\0';
        return LIB_ERR_RANGE;
    }
    // A full-length name can fill the whole field, so the caller has to terminate it, as
    // DeviceEntry::get_name does.
    name_field::get(image() + name_offset(index), dst);
    return LIB_OK;
}

int IF_NameProg::set_name(uint16_t index, const char *text)
{
    if (index >= DEVICE_RECORDS)
        return LIB_ERR_RANGE;
    if (!text)
        return LIB_ERR_INVALID;
    // Any result other than LIB_OK from the name field is reported as no change, and then no
    // notification is sent.
    if (name_field::set(image() + name_offset(index), text) != LIB_OK)
        return LIB_NOCHANGE;
    notify(CHANGE_INSTALLED, name_offset(index), NAME_SIZE);
    return LIB_OK;
}

// ---- IF_DeviceAuxProg ----

IF_DeviceAuxProg::IF_DeviceAuxProg(KRConfBlock *block, uint32_t length, uint16_t version)
    : IFace(block, length, version)
{
    check_length(length, LENGTH, "DeviceAuxProg");
}

int IF_DeviceAuxProg::set_flag_bit(uint8_t *flags, uint16_t index, bool on)
{
    if (index >= DEVICE_RECORDS)
        return LIB_ERR_RANGE;
    // Eight flags to a byte, lowest bit first: index 10 is mask 0x04 in byte 1.
    const uint8_t mask = uint8_t(1u << (index % 8));
    uint8_t &byte = flags[index / 8];
    if (bool(byte & mask) == on)
        return LIB_NOCHANGE;
    byte = on ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
    return LIB_OK;
}

int IF_DeviceAuxProg::set_entry_board(uint8_t entry, uint8_t cpu, uint8_t ll)
{
    if (entry >= BOARD_BLOCKS)
        return LIB_ERR_RANGE;
    uint8_t *e = image() + entry_offset(entry);
    if (e[0] == cpu && e[1] == ll)
        return LIB_NOCHANGE;
    // Only the two board bytes change and the device flags of the entry stay. set_cpu_llId is the
    // form that clears them.
    e[0] = cpu;
    e[1] = ll;
    notify(CHANGE_INSTALLED, entry_offset(entry), 2);
    return LIB_OK;
}

int IF_DeviceAuxProg::set_cpu_llId(uint8_t entry, uint8_t cpu, uint8_t ll)
{
    if (entry >= BOARD_BLOCKS)
        return LIB_ERR_RANGE;
    uint8_t *e = image() + entry_offset(entry);
    if (e[0] == cpu && e[1] == ll)
        return LIB_NOCHANGE;
    OS_DBG_PRINT("DeviceAuxProg[%d] = c%dll%d\n", int(entry), int(cpu), int(ll));
    // The flags are indexed by record of the old board, so they are cleared when the entry moves
    // to another one. The early return above keeps them when the board is the same.
    std::memset(e + 2, 0, FLAG_BYTES);
    e[0] = cpu;
    e[1] = ll;
    notify(CHANGE_INSTALLED, entry_offset(entry), ENTRY_SIZE);
    return LIB_OK;
}

int IF_DeviceAuxProg::set_device_flag(uint8_t entry, uint16_t index, bool on)
{
    if (entry >= BOARD_BLOCKS)
        return LIB_ERR_RANGE;
    // The flags start after the two board bytes of the entry. set_flag_bit checks the record index
    // and sends no notification, so that is done here on a real change.
    const int rc = set_flag_bit(image() + entry_offset(entry) + 2, index, on);
    if (rc == LIB_OK)
        notify(CHANGE_INSTALLED, entry_offset(entry), ENTRY_SIZE);
    return rc;
}

// ---- IF_DeviceStatusProg ----

IF_DeviceStatusProg::IF_DeviceStatusProg(KRConfBlock *block, uint32_t length, uint16_t version)
    : IFace(block, length, version)
{
    check_length(length, LENGTH, "DeviceStatusProg");
}

namespace {

// Zombie detection: the first record of a device on a side keeps it; keys are
// [side][address][0 detector, 1 + sub-address module], stamped with block + 1.
struct SeenDevices {
    // Stamping with the block number saves clearing the table for each of the blocks: a stamp from
    // an earlier block simply does not match. 0 is free to mean never seen because stamps start at
    // 1.
    std::vector<uint8_t> stamp = std::vector<uint8_t>(2 * 256 * 17, 0);

    // true when an earlier record of block b holds the same device.
    bool seen_before(const DeviceProgRec &r, uint8_t b)
    {
        // Side 1, address 20, module with sub-address 3 gives (256 + 20) * 17 + 4 = 4696. Slot 0
        // of each group of 17 is the detector, so a detector and a module at the same address do
        // not collide.
        const uint32_t key = (uint32_t(r.get_side()) * 256 + r.get_address()) * 17 +
                             (r.get_kind() == DEVICE_KIND_MODULE ? 1u + r.get_sub_address() : 0u);
        if (stamp[key] == uint8_t(b + 1))
            return true;
        stamp[key] = uint8_t(b + 1);
        return false;
    }
};

void for_each_sink(DeviceListSink *const (&sinks)[2], void (DeviceListSink::*step)())
{
    for (DeviceListSink *s : sinks)
        if (s)
            (s->*step)();
}

// Fills the device index from the board blocks, one block at a time.
class BoardIndexer
{
public:
    BoardIndexer(DeviceStatusImage &st, bool checkDuplicates, DeviceListSink *zones, DeviceListSink *modbus)
        : m_st(st), m_checkDuplicates(checkDuplicates), m_sinks{zones, modbus}
    {
        // One list serves all blocks, and a block can be entirely unused.
        m_unused.reserve(DEVICE_RECORDS);
    }

    // Indexes board b of the image and empties the names of its unused records.
    void index(KRConf &conf, uint8_t b)
    {
        // Indexes left from the previous block would empty names of devices in this one.
        m_unused.clear();
        // Zombies are emptied in place: the block is marked dirty for its CRC but no change hook
        // runs, since the hook of a device block would start this rebuild again.
        if (m_checkDuplicates)
            scan_block<WriteAccess<IF_DeviceProg>>(conf.device_block(b), b);
        else
            scan_block<ReadAccess<IF_DeviceProg>>(conf.device_block(b), b);
        conf.signal(SIG_DEVICE_INDEX);
        // The names are written after scan_block has returned and dropped the device block's lock,
        // so this code does not hold both locks at once.
        if (!m_unused.empty())
            write_block<IF_NameProg>(conf.name_block(b), 0, [&](IF_NameProg &names) {
                for (uint16_t i : m_unused)
                    names.set_name(i, "");
                return 0;
            });
    }

private:
    template <class Access>
    void scan_block(KRConfBlock *block, uint8_t b)
    {
        // The lock lasts until the end of this method, so the header and all records are read in
        // one consistent state.
        Access dev(block);
        // A block holding another record class has no typed object. It is logged and skipped, and
        // its index entries keep the 0xFF fill.
        if (!dev)
            OS_DBG_PRINT("dataType:%d - no device records at version 0x%04X\n", int(block->dataType()),
                         unsigned(block->iface() ? block->iface()->version() : 0));
        else if (dev->is_assigned())
            scan(*dev, b);
    }

    template <class Dev>
    void scan(Dev &dev, uint8_t b)
    {
        auto &p = dev.prog();
        // If two blocks claim the same board, the later one takes the map entry.
        m_st.map[p.cpu][p.ll] = b;
        for (uint16_t i = 0; i < DEVICE_RECORDS; ++i) {
            auto &r = p.rec[i];
            if (!r.is_used()) {
                // The index entry of an unused record needs no write, since the rebuild has
                // already filled it with 0xFF.
                m_unused.push_back(i);
                continue;
            }
            // Decided at compile time: under a read lock Dev is const and the code that empties
            // records could not compile.
            if constexpr (!std::is_const<Dev>::value) {
                if (m_seen.seen_before(r, b)) {
                    OS_DBG_PRINT("Trovato device zombie (C%dL%d%c%d.%d llId=%d ll_devId=%d)\n", int(p.cpu),
                                 int(2 * p.ll + r.get_side()), r.get_kind() == DEVICE_KIND_MODULE ? 'M' : 'S',
                                 int(r.get_address()), int(r.get_sub_address()), int(b), int(i));
                    r.clear();
                    dev.conf_block()->mark_dirty();
                    // The emptied record joins the unused ones, so its name is removed too.
                    m_unused.push_back(i);
                    continue;
                }
            }
            m_st.entry[b][i] = DeviceStatusEntry::from_record(r);
            // The full entry is built only if a list wants it; the index itself takes every used
            // record that is kept.
            if ((m_sinks[0] || m_sinks[1]) && point_type_is_listed(r.get_point_type()))
                add_to_sinks(dev.get_device_entry(i));
        }
    }

    void add_to_sinks(const DeviceEntry &e)
    {
        for (DeviceListSink *s : m_sinks)
            if (s)
                s->add(e);
    }

    DeviceStatusImage &m_st;
    bool m_checkDuplicates;
    DeviceListSink *const m_sinks[2];
    SeenDevices m_seen;
    std::vector<uint16_t> m_unused;
};

} // namespace

int IF_DeviceStatusProg::update_device_status(bool checkDuplicates, ProgressFn progress, void *context,
                                              DeviceListSink *zones, DeviceListSink *modbus)
{
    // 0xFF marks both an unclaimed board in the map and an empty device entry, so whatever the
    // scan does not write reads as absent.
    std::memset(image(), 0xFF, length());
    DeviceListSink *const sinks[2] = {zones, modbus};
    // clear and finish are called as a pair even when there is no configuration image. The Modbus
    // map takes its lock at the first and gives it back at the second, so leaving out finish would
    // keep it locked.
    for_each_sink(sinks, &DeviceListSink::clear);
    if (KRConf *image_conf = conf()) {
        BoardIndexer indexer(status(), checkDuplicates, zones, modbus);
        uint32_t workStart = os_GetMsTick();
        for (uint8_t b = 0; b < BOARD_BLOCKS; ++b) {
            // Progress is scaled from the block number before its scan: block 32 reports 99 and
            // block 63 reports 195.
            if (progress)
                progress(context, uint8_t(b * 199 / 64));
            // A long rebuild gives up the processor briefly after about 200 ms of work, checked
            // between blocks when the indexer holds no block lock.
            if (os_Timeout(workStart, 200)) {
                os_Sleep(1);
                workStart = os_GetMsTick();
            }
            indexer.index(*image_conf, b);
        }
    }
    for_each_sink(sinks, &DeviceListSink::finish);
    // Sent once for the whole index, after the lists are finished.
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

DeviceEntry IF_DeviceStatusProg::get_device_entry(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address,
                                                  uint8_t sub) const
{
    // Starts as all 0xFF. The index stores neither code nor zone, so bytes 2-4 and 9-10 stay 0xFF;
    // current_zone sees a zone of 65535 and reads the real one from the record.
    DeviceEntry e;
    const DevSlot slot = find_device(cpu, line, kind, address, sub);
    if (!slot.found())
        return e;
    // When either kind was accepted, the stored entry decides. Otherwise the asked kind is kept,
    // which for a mode 2 device may differ from the stored one.
    const uint8_t k = kind == DEVICE_KIND_BOTH ? status().entry[slot.block][slot.record].kind() : uint8_t(kind & 1);
    // A detector gets sub-address 0. Larger values are capped at SUB_ANY so that they cannot spill
    // into the kind bit.
    const uint8_t s = k == DEVICE_KIND_MODULE ? std::min<uint8_t>(sub, SUB_ANY) : 0;
    e.ref[0] = uint8_t((cpu & 0x7F) | ((line & 0x01) << 7));
    e.ref[1] = uint8_t(((line >> 1) & 0x03) | (s << 2) | (k << 6) | 0x80);
    e.ref[5] = address;
    e.ref[6] = slot.block;
    put_u16_le(e.ref + 7, slot.record);
    e.conf = conf();
    return e;
}

} // namespace KRData

// ---- DeviceEntry through its configuration image ----

int DeviceEntry::get_name(char *dst) const
{
    if (!dst)
        return LIB_ERR_NULL;
    // Emptied before the image is checked, so dst is a valid string on every later return.
    dst[0] = '\0';
    if (!conf)
        return LIB_ERR_NULL;
    const int rc = conf->get_device_name(block(), record(), dst);
    if (rc != LIB_OK) {
        dst[0] = '\0';
        return rc;
    }
    // The name field may fill all its bytes without a terminator, which is why dst needs one byte
    // more than NAME_SIZE.
    dst[KRData::IF_NameProg::NAME_SIZE] = '\0';
    return LIB_OK;
}

uint16_t DeviceEntry::current_zone() const
{
    constexpr uint16_t FIRST_UNSTORED_ZONE = 2000;
    const uint16_t stored = zone();
    // Without an image the stored value is all there is, even when it is 2000 or more.
    if (stored < FIRST_UNSTORED_ZONE || !conf)
        return stored;
    return uint16_t(conf->get_device_zone(block(), record()));
}

uint8_t DeviceEntry::board_flag() const
{
    if (!conf)
        return 0;
    // The flag is read under the block's read lock, and 0 is the answer when the block holds
    // another record class.
    return KRData::read_block<KRData::IF_DeviceAuxProg>(conf->aux_block(), uint8_t(0), [&](const KRData::IF_DeviceAuxProg &flags) {
        return flags.get_device_flag(block(), record());
    });
}

namespace KRData_v2602 {

using namespace KRData;

int DeviceProg::copy_from(const DataBlock::IFace &other)
{
    if (other.version() == version())
        return LIB_NOCHANGE;
    if (other.version() != VERSION_2601)
        return LIB_ERR_INVALID;
    constexpr uint32_t OLD_SIZE = 42;
    // Checked before anything is written, so a source that is too short leaves this block
    // untouched.
    if (other.length() < DeviceProgImage::HEADER + DEVICE_RECORDS * OLD_SIZE)
        return LIB_ERR_INVALID;
    const uint8_t *src = other.image();
    uint8_t *dst = image();
    dst[0] = src[0];
    dst[1] = src[1];
    for (uint32_t i = 0; i < DEVICE_RECORDS; ++i) {
        const uint8_t *o = src + DeviceProgImage::HEADER + OLD_SIZE * i;
        uint8_t *n = dst + DeviceProgImage::record_offset(i);
        n[0] = o[0];                                                 // address
        n[1] = o[1];                                                 // flags
        // The old byte 3 held type, mode and one bit of the code together. Old bytes 0x12, 0xC5
        // become code 0x4012 and type byte 0x45: bit 6 moves into the code and bit 7 becomes mode
        // bit 6.
        put_u16_le(n + 2, o[2] + ((o[3] & 0x40) ? 0x4000 : 0));      // hardware code
        n[4] = uint8_t((o[3] & 0x3F) | ((o[3] & 0x80) ? 0x40 : 0));  // type, mode bit 6
        // The code now takes two bytes, so the remaining 38 bytes move up by one and the record
        // grows from 42 to 43.
        std::memcpy(n + 5, o + 4, OLD_SIZE - 4);                     // zone, parameters, expression
    }
    return LIB_OK;
}

int DeviceProg::set_default()
{
    DeviceProgImage &p = prog();
    // Only the first block starts with a board, CPU 0 and ll 0; the others start unassigned.
    // NameProg and DeviceAuxProg use the same defaults, so the three agree on which board a block
    // serves.
    const bool first = block_index() == 0;
    p.cpu = first ? 0 : HEADER_NONE;
    p.ll = first ? 0 : HEADER_NONE;
    for (DeviceProgRec &r : p.rec)
        r.clear();
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

int NameProg::set_default()
{
    uint8_t *img = image();
    std::memset(img, 0, length());
    // Block 0 keeps the zeros just written, which already mean CPU 0, ll 0.
    if (block_index() != 0)
        img[0] = img[1] = HEADER_NONE;
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

int DeviceAuxProg::set_default()
{
    uint8_t *img = image();
    std::memset(img, 0, length());
    // Starts at entry 1 because the zeroed entry 0 already names CPU 0, ll 0.
    for (uint32_t e = 1; e < BOARD_BLOCKS; ++e)
        img[entry_offset(e)] = img[entry_offset(e) + 1] = HEADER_NONE;
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

} // namespace KRData_v2602
