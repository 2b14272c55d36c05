// Device records of a loop board block (dataType 70 + b), their names (134 + b), the board
// assignment (198) and the device index (199).
#pragma once

#include <cstdint>
#include <cstring>

#include "KRData/device_entry.h"
#include "KRData/interface.h"
#include "KRData/namefield.h"
#include "KRData/krxprog.h"
#include "KRData/pointtypes.h"

namespace KRData {

constexpr uint8_t BOARD_BLOCKS = 64;         // device-programming blocks
constexpr uint16_t DEVICE_RECORDS = 700;     // records per block
constexpr uint8_t BLOCK_NONE = 255;
constexpr uint16_t RECORD_NONE = 0xFFFF;
constexpr uint8_t HEADER_NONE = 255;         // CPU or LIB of an unassigned block
constexpr uint8_t DEVICE_ADDRESS_LIMIT = 159; // status addresses from here on name no device
constexpr uint8_t SUB_ANY = 15;              // a sub-address of 15 or more matches any
constexpr uint8_t CBE_EMPTY_BYTE = 0xF0;

// 1 when the pair names a CPU 0..63 and a LIB 0..3.
inline bool header_assigned(uint8_t cpu, uint8_t ll)
{
    return cpu < 64 && ll < 4;
}

// What a point keeps in its device record beside address, kind, code, type, mode and the CBE bytes:
// one bit or byte each (the zone two), read and written by DeviceProgRec::get_item and set_item.
enum class DeviceItem : uint8_t {
    FLASHING,
    TRACKING,
    AUDIT,            // detectors
    SILENCE,          // modules
    OMNI_RADIO,       // detectors
    AUTO_SILENCE,     // modules
    FAST_INPUT_LOGIC, // TORVA input modules
    ZONE,             // 0 none
    SENS_NORMAL,      // detectors with a sensitivity range
    ALARM_LEVEL,      // detectors with an alarm level
    SENS_HIGH,        // detectors with a sensitivity range
    SENS_LOW,         // detectors with a sensitivity range
    FAST_INPUT_1,     // TORVA input modules: address of the linked detector, 0 none
    FAST_INPUT_2,     // TORVA input modules
    NONE,             // not kept in the record
};

// Byte and bit of an item in the record; mask 0: the whole byte. The zone (bytes 5-6, u16) and
// NONE have no place here.
struct DeviceItemPlace {
    uint32_t offset;
    uint8_t mask;
};

constexpr DeviceItemPlace device_item_place(DeviceItem item)
{
    switch (item) {
    case DeviceItem::FLASHING:
        return {1, 0x10};
    case DeviceItem::TRACKING:
        return {1, 0x20};
    case DeviceItem::AUDIT:
    case DeviceItem::SILENCE:
        return {7, 0x01};
    case DeviceItem::OMNI_RADIO:
    case DeviceItem::AUTO_SILENCE:
        return {7, 0x02};
    case DeviceItem::FAST_INPUT_LOGIC:
        return {7, 0x04};
    case DeviceItem::SENS_NORMAL:
    case DeviceItem::ALARM_LEVEL:
        return {8, 0};
    case DeviceItem::SENS_HIGH:
    case DeviceItem::FAST_INPUT_1:
        return {9, 0};
    case DeviceItem::SENS_LOW:
    case DeviceItem::FAST_INPUT_2:
        return {10, 0};
    case DeviceItem::ZONE:
    case DeviceItem::NONE:
        break;
    }
    return {0, 0};
}

#pragma pack(push, 1)

// One device record (43 bytes).
struct DeviceProgRec {
    static constexpr uint32_t SIZE = 43;
    static constexpr uint32_t OFF_ADDRESS = 0;
    static constexpr uint32_t OFF_FLAGS = 1;
    static constexpr uint32_t OFF_CODE = 2;     // u16
    static constexpr uint32_t OFF_TYPE = 4;     // bits 0-5 point type, bits 6-7 protocol mode
    static constexpr uint32_t OFF_ZONE = 5;     // u16
    static constexpr uint32_t OFF_OPTION = 7;
    static constexpr uint32_t OFF_PARAM1 = 8;   // detectors: sensitivity or alarm level; modules: sub-address
    static constexpr uint32_t OFF_PARAM2 = 9;
    static constexpr uint32_t OFF_PARAM3 = 10;
    static constexpr uint32_t OFF_CBE = 11;     // 32 bytes
    static constexpr uint8_t FLAG_MODULE = 0x80;
    static constexpr uint8_t FLAG_SIDE = 0x40;
    static constexpr uint8_t FLAG_EMPTY = 0x10;

    uint8_t b[SIZE];

    // Empty record: zeros, bit 4 of the flags and an empty expression.
    void clear()
    {
        std::memset(b, 0, SIZE);
        b[OFF_FLAGS] = FLAG_EMPTY;
        b[OFF_CBE] = CBE_EMPTY_BYTE;
    }
    static DeviceProgRec empty();

    bool is_used() const { return get_point_type() != 0; }
    uint8_t get_address() const { return b[OFF_ADDRESS]; }
    uint8_t get_kind() const { return (b[OFF_FLAGS] & FLAG_MODULE) ? 1 : 0; }
    uint8_t get_side() const { return (b[OFF_FLAGS] & FLAG_SIDE) ? 1 : 0; }
    uint16_t get_code() const { return get_u16_le(b + OFF_CODE); }
    uint8_t get_point_type() const { return b[OFF_TYPE] & 0x3F; }
    uint8_t get_mode() const { return uint8_t(b[OFF_TYPE] >> 6); }
    uint16_t get_zone() const { return get_u16_le(b + OFF_ZONE); }
    // Modules: bits 0-3 of byte 8; detectors have none (0).
    uint8_t get_sub_address() const { return get_kind() == DEVICE_KIND_MODULE ? (b[OFF_PARAM1] & 0x0F) : 0; }
    // The flags byte; point options are its bits 4 and 5.
    uint8_t get_flags() const { return b[OFF_FLAGS]; }
    uint8_t get_option() const { return b[OFF_OPTION]; }
    // Bytes 8, 9 and 10 (n = 1..3) as stored: detectors' sensitivities or alarm level, modules'
    // sub-address and parameters.
    uint8_t get_param(uint32_t n) const { return b[OFF_PARAM1 + n - 1]; }
    // The stored expression (CBE_STORED_SIZE bytes).
    const uint8_t *cbe() const { return b + OFF_CBE; }
    uint8_t *cbe() { return b + OFF_CBE; }

    void set_address(uint8_t address) { b[OFF_ADDRESS] = address; }
    // The side bit alone (0 or 1).
    void set_side(uint8_t side) { b[OFF_FLAGS] = uint8_t((b[OFF_FLAGS] & ~FLAG_SIDE) | (side ? FLAG_SIDE : 0)); }
    // Kind and point options (bits 4-5); the side is kept, bits 0-3 cleared.
    void set_kind_and_options(uint8_t kind, uint8_t options)
    {
        b[OFF_FLAGS] = uint8_t((b[OFF_FLAGS] & FLAG_SIDE) | (options & 0x30) | (kind == DEVICE_KIND_MODULE ? FLAG_MODULE : 0));
    }
    void set_zone(uint16_t zone) { put_u16_le(b + OFF_ZONE, zone); }
    void set_option(uint8_t option) { b[OFF_OPTION] = option; }
    void set_param(uint32_t n, uint8_t value) { b[OFF_PARAM1 + n - 1] = value; }

    // 0 changed, -1 equal.
    int set_code(uint16_t code)
    {
        if (get_code() == code)
            return LIB_NOCHANGE;
        put_u16_le(b + OFF_CODE, code);
        return LIB_OK;
    }
    // 0 changed, -1 equal, LIB_ERR_RANGE above 3.
    int set_mode(uint8_t mode)
    {
        if (mode > 3)
            return LIB_ERR_RANGE;
        if (get_mode() == mode)
            return LIB_NOCHANGE;
        b[OFF_TYPE] = uint8_t((b[OFF_TYPE] & 0x3F) | (mode << 6));
        return LIB_OK;
    }
    // Stores the type (mode kept), clears bytes 7-10 and fills the sensitivity or alarm-level
    // defaults of (code, type): 0 changed, -1 equal, LIB_ERR_RANGE above 63.
    int set_point_type(uint8_t type);

    // One item as stored: 0 or 1 for a bit, the byte, the zone; 0 for NONE.
    int get_item(DeviceItem item) const
    {
        if (item == DeviceItem::NONE)
            return 0;
        if (item == DeviceItem::ZONE)
            return get_zone();
        const DeviceItemPlace at = device_item_place(item);
        return at.mask == 0 ? b[at.offset] : ((b[at.offset] & at.mask) != 0 ? 1 : 0);
    }
    // Stores one item: a bit is set for any value but 0, a byte takes the low 8 bits, the zone the
    // low 16; NONE stores nothing. Inline: the compile writes every item of every record.
    void set_item(DeviceItem item, int value)
    {
        if (item == DeviceItem::NONE)
            return;
        if (item == DeviceItem::ZONE) {
            set_zone(uint16_t(value & 0xFFFF));
            return;
        }
        const DeviceItemPlace at = device_item_place(item);
        uint8_t &byte = b[at.offset];
        if (at.mask == 0)
            byte = uint8_t(value & 0xFF);
        else
            byte = value != 0 ? uint8_t(byte | at.mask) : uint8_t(byte & ~at.mask);
    }

    // -1 empty; a module in mode 1, 2 or 3: address + byte 8 (mod 256); else the address.
    int get_number() const;
    // Whether the record is the device asked for (DEVICE_KIND_*, 254 either; sub 15+ any).
    bool is_me(uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const;
    // Brings a detector's sensitivities (with a sensitivity range) or alarm level (without) within
    // the limits of its (code, type), logging each fix with the CPU and LIB of its block:
    // 0 changed, -1 nothing to fix (also for an empty record and for modules).
    int check(uint8_t cpu, uint8_t ll);
};
static_assert(sizeof(DeviceProgRec) == 43, "DeviceProgRec must be 43 bytes");

// Compact device reference: byte 0 bits 0-5 CPU, bits 6-7 line bits 0-1; byte 1 bit 0 line bit 2,
// bits 1-4 sub-address, bit 5 kind; byte 2 address. All 0xFF for none.
struct PointRef {
    uint8_t b[3] = {0xFF, 0xFF, 0xFF};

    static PointRef make(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t sub, uint8_t address);
    // From a record and the CPU and LIB of its block.
    static PointRef from_record(const DeviceProgRec &rec, uint8_t cpu, uint8_t ll);
    // From a device entry; none for an invalid entry.
    static PointRef from_entry(const DeviceEntry &entry);

    bool is_none() const { return b[0] == 0xFF && b[1] == 0xFF && b[2] == 0xFF; }
    uint8_t cpu() const { return b[0] & 0x3F; }
    uint8_t line() const { return uint8_t((b[0] >> 6) | ((b[1] & 0x01) << 2)); }
    uint8_t sub() const { return (b[1] >> 1) & 0x0F; }
    uint8_t kind() const { return (b[1] >> 5) & 0x01; }
    uint8_t address() const { return b[2]; }
};
static_assert(sizeof(PointRef) == 3, "PointRef must be 3 bytes");

// Position of a device in the image: block 255 and record 0xFFFF for none.
struct DevSlot {
    uint8_t block = BLOCK_NONE;
    uint16_t record = RECORD_NONE;

    bool found() const { return block != BLOCK_NONE && record != RECORD_NONE; }
};
static_assert(sizeof(DevSlot) == 3, "DevSlot must be 3 bytes");

// A device-programming image: header and 700 records.
struct DeviceProgImage {
    static constexpr uint32_t HEADER = 2;

    uint8_t cpu;
    uint8_t ll;
    DeviceProgRec rec[DEVICE_RECORDS];

    static constexpr uint32_t record_offset(uint32_t i) { return HEADER + DeviceProgRec::SIZE * i; }
    // Record index of a byte offset; -1 outside 2..30101.
    static int record_of_offset(uint32_t offset);

    bool is_assigned() const { return header_assigned(cpu, ll); }
    // First record index matching the device, -1 when none.
    int find_record(uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const;
    // Records in use on a side; side 2 counts both.
    int count(uint8_t side) const;
    // Empties the used records of a side (2 both): 0, -1 when none was used, LIB_ERR_RANGE above 2.
    int clear_records(uint8_t side);
    // Copy of record `index`: 0; beyond 699 an empty record and LIB_ERR_RANGE.
    int get_record(uint16_t index, DeviceProgRec &out) const;
};
static_assert(sizeof(DeviceProgImage) == 30102, "DeviceProgImage must be 30102 bytes");

// Status entry of the device index: address (159+ no device) and bits 0-3 sub-address, bit 4 side,
// bit 5 kind, bits 6-7 protocol mode.
struct DeviceStatusEntry {
    uint8_t address;
    uint8_t info;

    static DeviceStatusEntry from_record(const DeviceProgRec &rec);
    // From a device entry (side = bit 0 of its line); 255/255 for an invalid entry.
    static DeviceStatusEntry from_entry(const DeviceEntry &entry);

    bool is_device() const { return address < DEVICE_ADDRESS_LIMIT; }
    uint8_t sub() const { return info & 0x0F; }
    uint8_t side() const { return (info >> 4) & 1; }
    uint8_t kind() const { return (info >> 5) & 1; }
    uint8_t mode() const { return uint8_t(info >> 6); }
    // The matching rules of DeviceProgRec::is_me.
    bool is_me(uint8_t line, uint8_t askedKind, uint8_t askedAddress, uint8_t askedSub) const;
    PointRef to_point_ref(uint8_t cpu, uint8_t ll) const;
};
static_assert(sizeof(DeviceStatusEntry) == 2, "DeviceStatusEntry must be 2 bytes");

// The device index image: (CPU, LIB) -> block, and a status entry per record of every block.
struct DeviceStatusImage {
    uint8_t map[64][4];
    DeviceStatusEntry entry[BOARD_BLOCKS][DEVICE_RECORDS];

    // 64 above CPU 63 or LIB 3; 255 when no block serves the LIB.
    uint8_t block_of(uint8_t cpu, uint8_t ll) const;
    DevSlot find_device(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const;
    // First entry at or after `from` without a device for (CPU, LIB); -1 when none or out of range.
    int find_free(uint8_t cpu, uint8_t ll, uint16_t from) const;
};
static_assert(sizeof(DeviceStatusImage) == 89856, "DeviceStatusImage must be 89856 bytes");

#pragma pack(pop)

// Packed 2-bit values, 700 of them in 175 bytes: value i in bits 2(i mod 4) and 2(i mod 4)+1 of
// byte i / 4. Reading beyond 699 gives 0; writing beyond 699 or above 3 does nothing.
constexpr uint32_t TWO_BIT_BYTES = 175;
uint8_t get_2bit(const uint8_t *array, uint32_t index);
void set_2bit(uint8_t *array, uint32_t index, uint8_t value);

// Device records of one board block. Callers hold the block's lock around every call.
class IF_DeviceProg : public IFace
{
public:
    static constexpr uint32_t LENGTH = 30102;

    IF_DeviceProg(KRConfBlock *block, uint32_t length, uint16_t version);

    // Block index b (dataType - 70).
    uint8_t block_index() const;
    DeviceProgImage &prog() { return *reinterpret_cast<DeviceProgImage *>(image()); }
    const DeviceProgImage &prog() const { return *reinterpret_cast<const DeviceProgImage *>(image()); }

    uint8_t is_assigned() const { return prog().is_assigned() ? 1 : 0; }
    uint8_t get_cpu() const { return prog().cpu; }
    uint8_t get_ll() const { return prog().ll; }
    // -1 when the header holds the pair already; else resets the block to its default and stores
    // the pair (255/255, unassigned, for a CPU above 63 or a LIB above 3); 0.
    int assign(uint8_t cpu, uint8_t ll);
    // Header 255/255, the records kept: 0, -1 when it was already.
    int set_unassigned();
    // Reports `count` records from `first` on as written through prog().
    void report_written(uint32_t first, uint32_t count)
    {
        notify(CHANGE_WRITTEN, DeviceProgImage::record_offset(first), DeviceProgRec::SIZE * count);
    }

    int count_devices(uint8_t side) const { return prog().count(side); }
    uint8_t is_used(uint16_t index) const;
    int get_mode(uint16_t index) const;        // -1 beyond 699
    int get_code_class(uint16_t index) const;  // -1 beyond 699
    uint16_t get_code(uint16_t index) const;   // 0 beyond 699
    uint8_t get_point_type(uint16_t index) const;
    uint16_t get_zone(uint16_t index) const;
    // This block and the first matching record; record 0xFFFF when none.
    DevSlot find(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const;
    int first_free() const;                    // -1 when all 700 are in use

    int clear_all() { return clear_side(2); }
    int clear_all_2() { return clear_side(2); }
    int clear_side(uint8_t side);
    template <typename S, if_integral<S> = 0>
    int clear_side(S side) { return clear_side(clamp_to<uint8_t>(side)); }
    int clear_record(uint16_t index);
    template <typename I, if_integral<I> = 0>
    int clear_record(I index) { return clear_record(clamp_to<uint16_t>(index)); }

    // Copy of a record: 0; beyond 699 an empty record and LIB_ERR_RANGE.
    int get_record(uint16_t index, DeviceProgRec &out) const { return prog().get_record(index, out); }
    PointRef get_point_ref(uint16_t index) const;
    // Invalid beyond 699.
    DeviceEntry get_device_entry(uint16_t index) const;
};

// Device names of one board block: header, then 700 names of 32 bytes.
class IF_NameProg : public IFace
{
public:
    static constexpr uint32_t LENGTH = 22402;
    static constexpr uint32_t HEADER = 2;
    static constexpr uint32_t NAME_SIZE = name_field::SIZE;

    IF_NameProg(KRConfBlock *block, uint32_t length, uint16_t version);

    uint8_t block_index() const;
    static constexpr uint32_t name_offset(uint32_t i) { return HEADER + NAME_SIZE * i; }

    // The header: CPU and LIB of the names (255/255 unassigned).
    uint8_t get_cpu() const { return image()[0]; }
    uint8_t get_ll() const { return image()[1]; }
    // When the header differs: empties every name and stores the pair. Always 0.
    int assign(uint8_t cpu, uint8_t ll);
    // The 32 name bytes into dst (at least 32; no terminator added after 32 characters): 0;
    // beyond 699 an empty string and LIB_ERR_RANGE.
    int get_name(uint16_t index, char *dst) const;
    // The 32 stored bytes of name `index`, in place; null beyond 699.
    const uint8_t *name_bytes(uint16_t index) const
    {
        return index < DEVICE_RECORDS ? image() + name_offset(index) : nullptr;
    }
    // At most 32 characters: 0, -1 equal, LIB_ERR_RANGE beyond 699, LIB_ERR_INVALID for a null text.
    int set_name(uint16_t index, const char *text);
    template <typename I, if_integral<I> = 0>
    int set_name(I index, const char *text) { return set_name(clamp_to<uint16_t>(index), text); }
};

// Board assignment: 64 entries of 90 bytes (CPU, LIB, one flag bit per device record).
class IF_DeviceAuxProg : public IFace
{
public:
    static constexpr uint32_t LENGTH = 5760;
    static constexpr uint32_t ENTRY_SIZE = 90;
    static constexpr uint32_t FLAG_BYTES = 88;

    IF_DeviceAuxProg(KRConfBlock *block, uint32_t length, uint16_t version);

    static constexpr uint32_t entry_offset(uint32_t e) { return ENTRY_SIZE * e; }
    // Offset of the byte holding the flag of record `index` of an entry; 0 for an entry above 63
    // or an index beyond 699.
    static constexpr uint32_t flag_offset(uint32_t entry, uint32_t index)
    {
        return entry < BOARD_BLOCKS && index < DEVICE_RECORDS ? entry_offset(entry) + 2 + index / 8 : 0;
    }
    // Sets or clears bit `index` of an entry's flag array: 0, -1 equal, LIB_ERR_RANGE beyond 699.
    static int set_flag_bit(uint8_t *flags, uint16_t index, bool on);

    // LIB_ERR_RANGE above entry 63, -1 equal; else clears the entry's flags and stores the pair; 0.
    int set_cpu_llId(uint8_t entry, uint8_t cpu, uint8_t ll);
    // The CPU and LIB of an entry alone, its flags kept: 0, -1 equal, LIB_ERR_RANGE above entry 63.
    int set_entry_board(uint8_t entry, uint8_t cpu, uint8_t ll);
    uint8_t get_device_flag(uint8_t entry, uint16_t index) const
    {
        const uint32_t offset = flag_offset(entry, index);
        return offset == 0 ? 0 : (image()[offset] >> (index % 8)) & 1;
    }
    int set_device_flag(uint8_t entry, uint16_t index, bool on);
    template <typename E, typename I, typename O, if_integral<E, I, O> = 0>
    int set_device_flag(E entry, I index, O on)
    {
        return set_device_flag(clamp_to<uint8_t>(entry), clamp_to<uint16_t>(index), on != 0);
    }
};

// Receives the listed devices of a device-index rebuild (zone device lists, Modbus lists).
class DeviceListSink
{
public:
    virtual ~DeviceListSink() = default;
    virtual void clear() = 0;                          // before the scan
    virtual void add(const DeviceEntry &entry) = 0;    // a device of a listed point type
    virtual void finish() = 0;                         // after the last block
};

// Progress 0..198 of a rebuild.
using ProgressFn = void (*)(void *context, uint8_t progress);

// The device index (dataType 199).
class IF_DeviceStatusProg : public IFace
{
public:
    static constexpr uint32_t LENGTH = 89856;

    IF_DeviceStatusProg(KRConfBlock *block, uint32_t length, uint16_t version);

    DeviceStatusImage &status() { return *reinterpret_cast<DeviceStatusImage *>(image()); }
    const DeviceStatusImage &status() const { return *reinterpret_cast<const DeviceStatusImage *>(image()); }

    // Rebuilds the index from the device blocks of the configuration image. With checkDuplicates
    // later records of the same device on a side are emptied (logged, no change hook: the block
    // is only marked dirty). Listed devices go to the sinks given. Pushes signal 207. 0.
    int update_device_status(bool checkDuplicates, ProgressFn progress = nullptr, void *context = nullptr,
                             DeviceListSink *zones = nullptr, DeviceListSink *modbus = nullptr);

    uint8_t get_block_of(uint8_t cpu, uint8_t ll) const { return status().block_of(cpu, ll); }
    DevSlot find_device(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const
    {
        return status().find_device(cpu, line, kind, address, sub);
    }
    // Only the address part is filled: CPU, line, kind, sub-address, address, block and record.
    DeviceEntry get_device_entry(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub) const;
};

} // namespace KRData

namespace KRData_v2602 {

class DeviceProg final : public KRData::IF_DeviceProg
{
public:
    using IF_DeviceProg::IF_DeviceProg;
    // Upgrade from 0x2601 (42-byte records): 0; -1 from the same version; LIB_ERR_INVALID from another.
    int copy_from(const DataBlock::IFace &other) override;
    // Empty records; header 255/255, block 0 0/0; reports the whole block.
    int set_default() override;
};

class NameProg final : public KRData::IF_NameProg
{
public:
    using IF_NameProg::IF_NameProg;
    // Empty names; header 255/255, block 0 0/0; reports the whole block.
    int set_default() override;
};

class DeviceAuxProg final : public KRData::IF_DeviceAuxProg
{
public:
    using IF_DeviceAuxProg::IF_DeviceAuxProg;
    // Zeros; entries 1..63 CPU and LIB 255; reports the whole block.
    int set_default() override;
};

class DeviceStatusProg final : public KRData::IF_DeviceStatusProg
{
public:
    using IF_DeviceStatusProg::IF_DeviceStatusProg;
};

} // namespace KRData_v2602
