// Point types, hardware device codes and the text by which a device is shown.
//
// A device record names a point type (0..63) and a 16-bit hardware device code. The class of a
// code (0, 1, 2) goes with the protocol of its line. Types passed above 63 and codes missing from
// the code table answer the "none" values documented per function; nothing reads past a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct DeviceEntry;

constexpr uint32_t POINT_TYPE_COUNT = 64;

// Kind column of the point-type table.
enum PointTypeKind : uint8_t {
    PT_KIND_NONE = 0,
    PT_KIND_DETECTOR = 1,
    PT_KIND_INPUT = 2,
    PT_KIND_OUTPUT = 3,
};

enum : uint8_t {
    PT_RULE_ALARM_LEVEL = 0x02,   // rule byte: the type has an alarm level
    PT_RULE_SENSITIVITY = 0x04,   // rule byte: the type has a sensitivity range
    PT_CAT_LISTED = 0x02,         // category: joins its zone's device list and the Modbus lists
};

// The TORVA input modules (ADVANCED, series 1) link detectors of their line as fast inputs:
// 180 (two channels) and 181 one each on their first input, 182 two; 65 is the detector they link.
enum : uint16_t {
    HW_TORVA_DETECTOR = 65,
    HW_TORVA_TWO_CHANNELS = 180,
    HW_TORVA_ONE_INPUT = 181,
    HW_TORVA_TWO_INPUTS = 182,
};
constexpr bool is_torva_input_code(uint16_t code)
{
    return code >= HW_TORVA_TWO_CHANNELS && code <= HW_TORVA_TWO_INPUTS;
}

// The ZEFA module of six channels (series 2), each channel at an address of its own.
enum : uint16_t { HW_ZEFA_MULTI_ADDRESS = 0x400D };

enum : uint32_t {
    DEVICE_KIND_DETECTOR = 0,
    DEVICE_KIND_MODULE = 1,
    DEVICE_KIND_BOTH = 254,
};

struct PointTypeRow {
    const char *name;
    uint8_t kind;         // PointTypeKind
    uint8_t class_mask;   // bit 1 class 0, bit 0 class 1, bit 2 class 2
    uint8_t rule;         // PT_RULE_* and further bits carried as stored
    uint8_t category;     // 0..3, PT_CAT_LISTED
};

extern const PointTypeRow point_type_table[POINT_TYPE_COUNT];

// A short list held by value; reading past the end answers `none`. It never holds more than N:
// append and insert refuse a full list, and nothing else writes its count. A read checks the
// array's bound as well as the count, so that it stays within the array whatever the count says.
template <typename T, size_t N, T none>
class FixedList
{
public:
    static constexpr size_t capacity = N;

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T operator[](size_t i) const { return i < count && i < N ? items[i] : none; }
    const T *begin() const { return items; }
    const T *end() const { return items + count; }
    bool contains(T v) const
    {
        for (T x : *this)
            if (x == v)
                return true;
        return false;
    }
    // false when the list is full
    bool append(T v) { return insert(count, v); }
    // v in front of the item at `at` (at the end from size() on); false when the list is full
    bool insert(size_t at, T v)
    {
        if (count >= N)
            return false;
        if (at > count)
            at = count;
        for (size_t k = count; k > at; --k)
            items[k] = items[k - 1];
        items[at] = v;
        ++count;
        return true;
    }

private:
    uint8_t count = 0;
    T items[N] = {};
};

using SubTypeList = FixedList<uint8_t, POINT_TYPE_COUNT, 0xFF>;
using DeviceCodeList = FixedList<uint16_t, 64, 0xFFFF>;

// ---- point types ----

// Row of a type; nullptr above 63.
const PointTypeRow *point_type_row(uint32_t type);
// Name of a type; "" above 63.
const char *point_type_name(uint32_t type);
// Kind column (PointTypeKind); PT_KIND_NONE above 63.
uint8_t point_type_raw_kind(uint32_t type);
// Category 0..3; 0 above 63.
uint8_t point_type_category(uint32_t type);
// Category bit 1: the device joins its zone's device list and the Modbus lists.
bool point_type_is_listed(uint32_t type);

// 0 detector type, 1 input or output module type, -1 kind 0 and above 63.
int point_type_kind(uint32_t type);
// Device class of the cause-and-effect runtime: 11 types 1 and 2, 10 type 3, 12 other detector
// types, 1 input modules, 0 output modules, kind 0 and above 63.
int point_type_cbe_class(uint32_t type);
// Hardware code a module type defaults to; 0 for detector types, others and above 63.
uint16_t point_type_default_code(uint32_t type);
// Class-mask bit of `cls` for the type; 0 for a class above 2 or a type above 63.
uint8_t point_type_flag(uint32_t type, uint32_t cls);

// ---- hardware codes ----

// 2 when bit 15 is set, else 1 when bit 14 is set, else 0.
uint8_t code_class(uint16_t code);
bool code_is_module(uint16_t code);
// Catalogue text; "---" for code 0, "" for a code without a designation. Never null.
const char *device_model_name(uint16_t code);
// Channels of a multi-channel device; 1 for every other code.
uint8_t code_sub_count(uint16_t code);

// Inserts `code` before the first entry whose catalogue text compares greater (strcmp), i.e.
// after the entries of equal text. 0, or LIB_ERR_FULL when the list is full (list unchanged).
int insert_code_by_name(DeviceCodeList &list, uint16_t code);

// Codes a platform offers for a class and a kind (DEVICE_KIND_*).
DeviceCodeList allowed_device_codes(uint32_t platform, uint32_t cls, uint32_t kind);

// Point types a code accepts on a channel (0 the device itself, 1.. its sub-addresses), keeping
// the types offered with `cls` (no filter above 2), ordered by type name (strcmp).
// The platform of the configuration image decides one case (the sounder set of class 1).
SubTypeList allowed_point_types(uint16_t code, uint32_t cls, uint32_t channel, uint8_t image_platform);
// The same with the platform answered by the image's platform source.
SubTypeList allowed_point_types(uint16_t code, uint32_t cls, uint32_t channel);

// Where the three-argument allowed_point_types takes the configuration image's platform from.
// Without a source (or with nullptr) the platform is PLATFORM_NONE, that of an image without model.
using ImagePlatformSource = uint8_t (*)();
void set_image_platform_source(ImagePlatformSource source);

// A default point type per code and channel; 0 for a code without one.
uint8_t default_point_type(uint16_t code, uint32_t channel);

// ---- sensitivity and alarm level of a (code, type) pair ----

uint8_t max_sensitivity(uint16_t code, uint32_t type);
uint8_t default_sensitivity(uint16_t code, uint32_t type);
uint8_t max_alarm_level(uint16_t code, uint32_t type);
uint8_t default_alarm_level(uint16_t code, uint32_t type);

// What a device record receives when its point type is set: with a sensitivity range
// (max_sensitivity > 0) normal = default, high = maximum, low = 1; otherwise, with an alarm level
// (max_alarm_level > 0), normal = the default alarm level; everything else 0.
struct PointTypeDefaults {
    bool has_sensitivity;
    bool has_alarm_level;
    uint8_t normal;   // record byte 8: normal sensitivity or alarm level
    uint8_t high;     // record byte 9
    uint8_t low;      // record byte 10
};
PointTypeDefaults point_type_defaults(uint16_t code, uint32_t type);

// ---- device text ----

// Address shown for a device: -1 for no device (address 159 or more, or point type 0); address
// plus sub-address for a module in protocol mode 1; else the address.
int device_number(const DeviceEntry &entry);
// The address counted after the first 159 for a device whose protocol mode has bit 1 set (bit 7 of
// its type byte, as of its status entry): address + 159, unless the device brand is 4; otherwise,
// and with brand 4, the stored address.
int device_extended_address(const DeviceEntry &entry, uint8_t brand);

// "C%dL%d%c%d[.%d] (%s)" into buf (size bytes, always terminated when size > 0); answers the
// length of the full text.
int device_address_text(const DeviceEntry &entry, char *buf, size_t size);
// The same in a new 100-byte buffer.
std::unique_ptr<char[]> device_address_text(const DeviceEntry &entry);
