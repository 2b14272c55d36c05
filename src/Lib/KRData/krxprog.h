// The panel-wide programming record (dataType 2): CPUs with their loop interface boards (LIBs),
// gateway and supervisor block, repeaters, options, timers, passwords, SIB, printer, relays,
// network flag, panel model and device brand. Every limit follows from the model code in the record.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

#include "KRData/interface.h"
#include "KRData/namefield.h"
#include "KRData/tables.h"

namespace KRData {

// Byte layout of the record at version 0x2602. Multi-byte values are little-endian.
namespace krx {
constexpr uint32_t LENGTH = 5310;

constexpr uint32_t OFF_VERSION = 0;        // u16
constexpr uint32_t OFF_RESERVED = 2;       // u16, not read
constexpr uint32_t OFF_CPU = 4;            // CPU record c at OFF_CPU + CPU_SIZE * c
constexpr uint32_t CPU_SIZE = 61;
constexpr uint32_t CPU_COUNT = 64;
constexpr uint32_t OFF_GW_SUPERVISOR = 3908;
constexpr uint32_t GW_SUPERVISOR_SIZE = 54;
constexpr uint32_t OFF_SPARE_BLOCK = 3962;  // spare block k at OFF_SPARE_BLOCK + SPARE_BLOCK_SIZE * k
constexpr uint32_t SPARE_BLOCK_SIZE = 54;
constexpr uint32_t SPARE_BLOCK_COUNT = 17;
constexpr uint32_t SPARE_BLOCK_MARK = 44;   // the one byte of a spare block that is written (1)
constexpr uint32_t OFF_REPEATER = 4880;     // repeater r at OFF_REPEATER + REPEATER_SIZE * r
constexpr uint32_t REPEATER_SIZE = 33;      // byte 0 present, bytes 1-32 name
constexpr uint32_t REPEATER_COUNT = 8;
constexpr uint32_t OFF_DESCRIPTION = 5144;
constexpr uint32_t TEXT_SIZE = name_field::SIZE; // Latin-1, not terminated when full
constexpr uint32_t OFF_OPTIONS1 = 5176;
constexpr uint32_t OFF_OPTIONS2 = 5177;
constexpr uint32_t OFF_OPTIONS3 = 5178;
constexpr uint32_t OFF_TIMES = 5182;        // general times 1-6, one byte each
constexpr uint32_t TIME_COUNT = 6;
constexpr uint32_t OFF_WALK_TEST1 = 5188;
constexpr uint32_t OFF_WALK_TEST2 = 5189;
constexpr uint32_t OFF_WALK_TEST3 = 5190;
constexpr uint32_t OFF_LEVEL = 5191;
constexpr uint32_t OFF_ZONE_IN_TEST = 5192; // u16
constexpr uint32_t OFF_WORDS = 5194;        // general words 1-4, u16 each
constexpr uint32_t WORD_COUNT = 4;
constexpr uint32_t OFF_LOW_SENS_GROUP = 5202;  // u16
constexpr uint32_t OFF_HIGH_SENS_GROUP = 5204; // u16
constexpr uint32_t OFF_DIRECT_GROUPS = 5206;   // u16
constexpr uint32_t OFF_PASSWORDS = 5208;    // u32 each, levels 2, 3, 4
constexpr uint32_t OFF_PANEL_OPTION = 5220;
constexpr uint32_t OFF_SIREN_TONE = 5221;
constexpr uint32_t OFF_SIREN_VOLUME = 5222;
constexpr uint32_t OFF_EVAC_TONE = 5223;
constexpr uint32_t OFF_EVAC_VOLUME = 5224;
constexpr uint32_t OFF_SIB_ADDRESS = 5225;
constexpr uint32_t OFF_SIB_IP = 5226;       // u32
constexpr uint32_t OFF_SIB_NETMASK = 5230;  // u32
constexpr uint32_t OFF_SIB_GATEWAY = 5234;  // u32
constexpr uint32_t OFF_PRINTER_FLAGS = 5238;
constexpr uint32_t OFF_PRINTER_RATE = 5239;
constexpr uint32_t OFF_RELAY1 = 5241;
constexpr uint32_t OFF_RELAY2 = 5242;
constexpr uint32_t OFF_RELAY3 = 5243;
constexpr uint32_t OFF_NETWORK = 5245;
constexpr uint32_t OFF_MODEL = 5246;
constexpr uint32_t OFF_BRAND = 5247;

// Inside a CPU record.
constexpr uint32_t CPU_OFF_LL = 0;          // LIB record l at CPU_OFF_LL + LL_SIZE * l
constexpr uint32_t LL_SIZE = 5;
constexpr uint32_t LL_COUNT = 4;
constexpr uint32_t CPU_OFF_NAME = 20;
constexpr uint32_t CPU_OFF_FLAGS = 52;

// CPU flags.
constexpr uint8_t CPU_INSTALLED = 0x01;
constexpr uint8_t CPU_SIB = 0x02;
constexpr uint8_t CPU_UPS = 0x04;
constexpr uint8_t CPU_BOARD_SHIFT = 3;
constexpr uint8_t CPU_BOARD_MASK = 0x1F;

// Inside a LIB record.
constexpr uint32_t LL_OFF_FLAGS = 0;
constexpr uint32_t LL_OFF_PARAM1 = 2;
constexpr uint32_t LL_OFF_PARAM2 = 4;
constexpr uint8_t LL_PARAM_DEFAULT = 10;
constexpr uint8_t LL_INSTALLED = 0x01;
constexpr uint8_t LL_STYLE_SIDE0 = 0x02;    // 1 = closed loop
constexpr uint8_t LL_STYLE_SIDE1 = 0x04;
constexpr uint8_t LL_PROT_SIDE0_SHIFT = 3;  // two bits per side
constexpr uint8_t LL_PROT_SIDE1_SHIFT = 5;

// Option bits.
constexpr uint8_t OPT1_DEFAULT = 0x02;
constexpr uint8_t OPT1_ARCH_DISABLE = 0x04;
constexpr uint8_t OPT1_WALK_TEST_SHIFT = 6;
constexpr uint8_t OPT3_HORN_EXCL = 0x01;
constexpr uint8_t OPT3_EXTING_EXCL = 0x10;
constexpr uint8_t OPT3_TEST_CBE_ENA = 0x20;
constexpr uint8_t OPT3_SOUND_STROBE_MODE = 0x40;
constexpr uint8_t WALK_TEST2_DEFAULT = 0x20;
constexpr uint8_t PRINTER_PRESENT = 0x01;
constexpr uint8_t PRINTER_PARITY_SHIFT = 1;
constexpr uint8_t PRINTER_PARITY_MASK = 0x03;

// Inside the gateway and supervisor block.
constexpr uint32_t GW_OFF_IP = 0;
constexpr uint32_t GW_OFF_NETMASK = 4;
constexpr uint32_t GW_OFF_GATEWAY = 8;
constexpr uint32_t GW_OFF_TYPE = 12;
constexpr uint32_t GW_OFF_MB_ADDRESS = 13;  // type 1
constexpr uint32_t GW_OFF_MB_RATE = 14;     // type 1
constexpr uint32_t GW_OFF_SUP_IP = 13;      // types 2 and 3
constexpr uint32_t GW_OFF_SUP_NETMASK = 17;
constexpr uint32_t GW_OFF_SUP_GATEWAY = 21;

constexpr uint32_t cpu_offset(uint32_t cpu) { return OFF_CPU + CPU_SIZE * cpu; }
constexpr uint32_t ll_offset(uint32_t cpu, uint32_t ll) { return cpu_offset(cpu) + CPU_OFF_LL + LL_SIZE * ll; }
constexpr uint32_t spare_mark_offset(uint32_t k) { return OFF_SPARE_BLOCK + SPARE_BLOCK_SIZE * k + SPARE_BLOCK_MARK; }
constexpr uint32_t repeater_offset(uint32_t r) { return OFF_REPEATER + REPEATER_SIZE * r; }
constexpr uint32_t password_offset(uint32_t level) { return OFF_PASSWORDS + 4 * (level - 2); }
} // namespace krx

// One value of the general settings: a byte, a little-endian word or bits of one byte. A value
// outside lowest..highest is not stored; one that is keeps only the bits of its mask.
struct Field {
    uint32_t offset;
    uint8_t width;  // bytes: 1 or 2
    uint8_t shift;  // of the value's lowest bit in its byte
    uint16_t mask;  // of the value, before the shift
    uint32_t lowest = 0;
    uint32_t highest = std::numeric_limits<uint32_t>::max();
};

namespace krx::field {
constexpr Field byte(uint32_t offset) { return {offset, 1, 0, 0xFF}; }
constexpr Field bit(uint32_t offset, uint8_t position) { return {offset, 1, position, 0x01}; }
// General times 1 to 6 and general words 1 to 4.
constexpr Field time(uint32_t n) { return byte(OFF_TIMES + n - 1); }
constexpr Field word(uint32_t n) { return {OFF_WORDS + 2 * (n - 1), 2, 0, 0xFFFF}; }

constexpr Field WALK_TEST_MODE{OFF_OPTIONS1, 1, OPT1_WALK_TEST_SHIFT, 0x03};
constexpr Field GENERAL_LEVEL{OFF_LEVEL, 1, 0, 0xFF, 30, 99};
constexpr Field SIREN_TONE = byte(OFF_SIREN_TONE);
constexpr Field SIREN_VOLUME = byte(OFF_SIREN_VOLUME);
constexpr Field EVAC_TONE = byte(OFF_EVAC_TONE);
constexpr Field EVAC_VOLUME = byte(OFF_EVAC_VOLUME);
constexpr Field PRINTER_PRESENT = bit(OFF_PRINTER_FLAGS, 0);
constexpr Field PRINTER_PARITY{OFF_PRINTER_FLAGS, 1, krx::PRINTER_PARITY_SHIFT, krx::PRINTER_PARITY_MASK, 0, 2};
constexpr Field PRINTER_RATE = byte(OFF_PRINTER_RATE);
// Relay settings: the controlled relays in 2 bits, the function relays of users 1 and 2 in 4.
constexpr Field RELAY_ALL{OFF_RELAY1, 1, 0, 0x03};
constexpr Field RELAY_U1{OFF_RELAY2, 1, 0, 0x03};
constexpr Field RELAY_FU1{OFF_RELAY2, 1, 4, 0x0F};
constexpr Field RELAY_U2{OFF_RELAY3, 1, 0, 0x03};
constexpr Field RELAY_FU2{OFF_RELAY3, 1, 4, 0x0F};
} // namespace krx::field

// Supervisor types of the gateway and supervisor block.
enum : uint8_t {
    SUPERVISOR_NONE = 0,
    SUPERVISOR_MODBUS_RTU = 1,
    SUPERVISOR_MODBUS_TCP = 2,
    SUPERVISOR_BACNET = 3,
};

// IPv4 values: the first octet of the dotted form in the most significant byte.
struct NetSettings {
    uint32_t ip = 0;
    uint32_t netmask = 0;
    uint32_t gateway = 0;
};

// The gateway and supervisor block unpacked; each type's data is filled only for that type.
struct GwSupervisor {
    NetSettings gateway_board;
    uint8_t type = SUPERVISOR_NONE;
    struct {
        uint8_t address = 0;
        uint8_t rate_code = 0;
    } modbus_rtu;
    NetSettings modbus_tcp;
    NetSettings bacnet;
};

// The walk-test point as stored: every value is its number - 1.
struct WalkTestPoint {
    uint8_t cpu = 0;     // 0..63
    uint8_t line = 0;    // 0..7
    uint8_t sub = 0;     // sub-address, 0..15
    uint8_t address = 0;
};

// Byte 0 of a LIB record: installed, and per side the line style and protocol code.
struct LlSettings {
    bool installed = false;
    bool closed[2] = {false, false}; // line style: closed loop
    uint8_t protocol[2] = {0, 0};    // 0..3, 3 not set
};

// The fields of a gateway and supervisor block held apart from the record (GW_SUPERVISOR_SIZE
// bytes); the setters write only their own bytes.
namespace gw_block {
NetSettings gateway_board(const uint8_t *block);
void set_gateway_board(uint8_t *block, const NetSettings &net);
uint8_t type(const uint8_t *block);
void set_type(uint8_t *block, uint8_t type);
// Modbus RTU (type 1): address and serial-rate code; the type byte is written too.
uint8_t modbus_address(const uint8_t *block);
uint8_t modbus_rate(const uint8_t *block);
void set_modbus_rtu(uint8_t *block, uint8_t address, uint8_t rate);
// Modbus TCP and BACnet (types 2 and 3): the supervisor's network; the type byte is not written.
NetSettings supervisor_network(const uint8_t *block);
void set_supervisor_network(uint8_t *block, const NetSettings &net);
} // namespace gw_block

// Wide forms: integers that do not fit the narrow argument are clamped to its maximum, so they
// fall out of every range check instead of wrapping onto a valid index.
template <typename N, typename T>
constexpr N clamp_to(T v)
{
    if constexpr (std::is_same<T, bool>::value)
        return N(v);
    else {
        if constexpr (std::is_signed<T>::value)
            if (v < 0)
                return std::numeric_limits<N>::max();
        return uint64_t(v) > std::numeric_limits<N>::max() ? std::numeric_limits<N>::max() : N(v);
    }
}

template <typename... T>
using if_integral = std::enable_if_t<(std::is_integral<T>::value && ...), int>;

// Typed accessors of the panel-wide record. Callers hold the block's lock around every call.
// Setters answer 0 when the image changed (and report the changed bytes), -1 when it already
// held the value, else a library error (LIB_ERR_INVALID, LIB_ERR_FULL, LIB_ERR_RANGE) with the image unchanged.
class IF_KrxProg : public IFace
{
public:
    // The image must be krx::LENGTH bytes long.
    IF_KrxProg(KRConfBlock *block, uint32_t length, uint16_t version);

    uint16_t get_version() const;
    int set_version(uint16_t version);
    // The word after the version; the system does not read it.
    uint16_t get_reserved_word() const;
    int set_reserved_word(uint16_t word);
    uint8_t get_model() const;
    int set_model(uint8_t model);
    uint8_t get_family() const;
    uint8_t get_platform() const;
    // 32 bytes and a terminator into dst (at least 33 bytes).
    void get_description(char *dst) const;
    std::unique_ptr<char[]> get_description() const;
    // At most 32 characters, zero-padded.
    int set_description(const char *text);

    uint8_t get_brand() const;
    int set_brand(uint8_t brand);
    template <typename T, if_integral<T> = 0>
    int set_brand(T brand) { return set_brand(clamp_to<uint8_t>(brand)); }

    uint8_t get_panel_option() const;
    int set_panel_option(uint8_t value);
    template <typename T, if_integral<T> = 0>
    int set_panel_option(T value) { return set_panel_option(clamp_to<uint8_t>(value)); }

    uint8_t has_sib() const;
    NetSettings get_sib_network() const;
    uint32_t get_sib_ip() const;
    uint32_t get_sib_netmask() const;
    uint32_t get_sib_gateway() const;
    uint8_t has_network() const;
    uint8_t is_network() const;
    int set_canloop_enable(bool on);
    // The network byte as the plant's type asks, whatever the family offers.
    int set_network_enable(bool on);
    GwSupervisor get_gw_supervisor() const;
    // The gateway and supervisor block as stored (krx::GW_SUPERVISOR_SIZE bytes).
    void get_gw_supervisor_block(uint8_t *dst) const;
    int set_gw_supervisor_block(const uint8_t *src);
    uint8_t get_sib_address() const;
    int set_sib_address(uint8_t address);
    int set_sib_network(const NetSettings &net);

    uint8_t get_max_cpus_net() const;
    uint8_t get_max_cpus() const;
    int get_last_cpu() const;
    int count_installed_cpus() const;
    int get_first_cpu() const;
    int get_highest_installed_cpu() const;
    uint8_t is_cpu_installed(uint32_t cpu) const;
    int set_cpu_installed(uint8_t cpu, bool on);
    template <typename C, typename O, if_integral<C, O> = 0>
    int set_cpu_installed(C cpu, O on) { return set_cpu_installed(clamp_to<uint8_t>(cpu), on != 0); }
    uint8_t get_cpu_type(uint32_t cpu) const;
    int set_cpu_type(uint8_t cpu, uint8_t board);
    template <typename C, typename B, if_integral<C, B> = 0>
    int set_cpu_type(C cpu, B board) { return set_cpu_type(clamp_to<uint8_t>(cpu), clamp_to<uint8_t>(board)); }

    // Packed LIB counts: quotient in the low byte, remainder in the high byte (1 below one LIB).
    uint16_t get_family_ll_max() const;
    uint16_t get_cpu_ll_min(uint32_t cpu) const;
    uint16_t get_cpu_ll_max(uint32_t cpu) const;
    uint16_t get_board_ll_min(uint32_t board) const;
    uint16_t get_board_ll_max(uint32_t board) const;
    uint16_t get_cpu_last_ll(uint32_t cpu) const;
    uint8_t get_cpu_ll_count(uint32_t cpu) const;
    // The installed LIBs set_cpu_type(cpu, board) would leave, the record untouched: its count
    // fitted to the board's limits where the plant's capacity lets it; 0 for an uninstalled CPU or
    // a CPU out of range.
    uint8_t get_cpu_ll_count_on_board(uint32_t cpu, uint8_t board) const;
    template <typename C, typename B, if_integral<C, B> = 0>
    uint8_t get_cpu_ll_count_on_board(C cpu, B board) const
    {
        return get_cpu_ll_count_on_board(clamp_to<uint32_t>(cpu), clamp_to<uint8_t>(board));
    }
    int set_cpu_ll_num(uint8_t cpu, uint8_t count);
    template <typename C, typename N, if_integral<C, N> = 0>
    int set_cpu_ll_num(C cpu, N count) { return set_cpu_ll_num(clamp_to<uint8_t>(cpu), clamp_to<uint8_t>(count)); }
    uint8_t get_cpu_ll_installed(uint32_t cpu, uint32_t ll) const;

    uint8_t get_max_lines() const;
    uint8_t get_cpu_min_lines(uint32_t cpu) const;
    uint8_t get_cpu_max_lines(uint32_t cpu) const;
    uint8_t get_board_min_lines(uint32_t board) const;
    uint8_t get_board_max_lines(uint32_t board) const;
    int get_cpu_last_line(uint32_t cpu) const;
    int get_cpu_line_count(uint32_t cpu) const;
    int set_cpu_line_num(uint8_t cpu, uint8_t lines);
    template <typename C, typename N, if_integral<C, N> = 0>
    int set_cpu_line_num(C cpu, N lines) { return set_cpu_line_num(clamp_to<uint8_t>(cpu), clamp_to<uint8_t>(lines)); }
    uint8_t get_cpu_line_installed(uint32_t cpu, uint32_t line) const;

    // Line protocols: 0 ADV, 1 ZEFA, 2 Apollo; -1 out of range or not set.
    int get_cpu_line_prot(uint32_t cpu, uint32_t line) const;
    int get_cpu_ll_prot(uint32_t cpu, uint32_t ll, uint32_t side) const;
    int set_cpu_line_prot(uint8_t cpu, uint8_t line, uint8_t protocol);
    template <typename C, typename L, typename P, if_integral<C, L, P> = 0>
    int set_cpu_line_prot(C cpu, L line, P protocol)
    {
        return set_cpu_line_prot(clamp_to<uint8_t>(cpu), clamp_to<uint8_t>(line), clamp_to<uint8_t>(protocol));
    }
    int set_cpu_ll_prot(uint8_t cpu, uint8_t ll, uint8_t side, uint8_t protocol);
    template <typename C, typename L, typename S, typename P, if_integral<C, L, S, P> = 0>
    int set_cpu_ll_prot(C cpu, L ll, S side, P protocol)
    {
        return set_cpu_ll_prot(clamp_to<uint8_t>(cpu), clamp_to<uint8_t>(ll), clamp_to<uint8_t>(side),
                               clamp_to<uint8_t>(protocol));
    }
    // Line style: 1 closed loop, 0 open line; 255 out of range.
    uint8_t get_cpu_line_style(uint32_t cpu, uint32_t line) const;
    uint8_t get_cpu_ll_style(uint32_t cpu, uint32_t ll, uint32_t side) const;

    // The 32 name bytes into dst (at least 32 bytes, no terminator added); LIB_ERR_RANGE above get_last_cpu.
    int get_cpu_name(uint32_t cpu, char *dst) const;
    std::unique_ptr<char[]> get_cpu_name(uint32_t cpu) const;
    // The name of any of the 64 CPU records, whatever the network; empty above CPU 63.
    std::string get_cpu_record_name(uint32_t cpu) const;
    // At most 32 characters, zero-padded: LIB_ERR_RANGE above CPU 63.
    int set_cpu_name(uint8_t cpu, const char *text);
    // The CPU flags byte (installed, SIB, UPS, board code); 0 above CPU 63.
    uint8_t get_cpu_flags(uint32_t cpu) const;
    // The installed, SIB and UPS bits alone, the board code kept: LIB_ERR_RANGE above CPU 63.
    int set_cpu_flags(uint8_t cpu, bool installed, bool sib, bool ups);
    // Byte 0 of a LIB record; bit 7 is kept by set_ll_settings. 0 and LIB_ERR_RANGE above CPU 63 or LIB 3.
    LlSettings get_ll_settings(uint32_t cpu, uint32_t ll) const;
    int set_ll_settings(uint8_t cpu, uint8_t ll, const LlSettings &settings);

    uint8_t get_max_plant_lines_net() const;
    uint8_t get_max_plant_lines() const;
    int get_last_plant_line() const;
    int get_installed_lines() const;
    uint16_t get_max_plant_ll_net() const;
    uint16_t get_max_plant_ll() const;
    uint16_t get_last_plant_ll() const;
    int get_installed_ll() const;
    uint8_t get_lines_per_ll() const;

    uint8_t is_repeater_enabled(uint32_t repeater) const;
    // 32 name bytes and a terminator into dst (at least 33 bytes); LIB_ERR_RANGE above repeater 7.
    int get_repeater_name(uint32_t repeater, char *dst) const;
    std::unique_ptr<char[]> get_repeater_name(uint32_t repeater) const;
    // Byte 0 of a repeater as stored (0 above repeater 7); the setter stores 1 or 0.
    uint8_t get_repeater_present(uint32_t repeater) const;
    int set_repeater_present(uint8_t repeater, bool on);
    // At most 32 characters, zero-padded: LIB_ERR_RANGE above repeater 7.
    int set_repeater_name(uint8_t repeater, const char *text);

    uint16_t get_max_zones_net() const;
    uint16_t get_max_zones() const;
    int get_last_zone() const;
    uint8_t get_max_zone_points() const;
    uint8_t get_max_zone_points_2() const;
    uint16_t get_direct_groups() const;
    int set_direct_groups(uint16_t count);
    uint16_t get_low_sens_group() const;
    int set_low_sens_group(uint16_t group);
    uint16_t get_high_sens_group() const;
    int set_high_sens_group(uint16_t group);
    uint16_t get_max_groups_net() const;
    uint16_t get_max_groups() const;
    int get_last_group() const;
    uint8_t has_proto_zefa() const;
    uint8_t has_proto_adv() const;
    uint8_t has_proto_apollo() const;
    uint8_t get_arch_disable() const;
    // General option flags 1 to 3 (bytes 5176-5178) as stored; 0 for any other number.
    uint8_t get_option_flags(uint32_t n) const;

    // The walk-test point (used in walk-test mode 2); the setter keeps bits 5-7 of its second byte.
    WalkTestPoint get_walk_test_point() const;
    int set_walk_test_point(const WalkTestPoint &point);

    // Levels 2 to 4; 0 for any other level.
    uint32_t get_password(uint32_t level) const;
    int set_password(uint8_t level, uint32_t value);
    template <typename L, typename V, if_integral<L, V> = 0>
    int set_password(L level, V value) { return set_password(clamp_to<uint8_t>(level), clamp_to<uint32_t>(value)); }

    // Tone index in the low byte, volume index in the high byte.
    uint16_t get_evac_sound() const;
    uint16_t get_siren_sound() const;

    uint16_t get_zone_in_test() const;
    int set_zone_in_test(uint16_t zone);
    template <typename Z, if_integral<Z> = 0>
    int set_zone_in_test(Z zone) { return set_zone_in_test(clamp_to<uint16_t>(zone)); }

    uint8_t is_sib_enabled() const;
    SerialRec get_printer() const;

    // A value of the general settings (krx::field); set_field reports the field's bytes.
    uint32_t get_field(const Field &f) const;
    int set_field(const Field &f, uint32_t value);

private:
    uint8_t *cpu_record(uint32_t cpu) { return image() + krx::cpu_offset(cpu); }
    const uint8_t *cpu_record(uint32_t cpu) const { return image() + krx::cpu_offset(cpu); }
};

// Operations on a record image (5310 bytes). They neither check the CPU nor report a change.
// cpuRec points at a CPU record inside `image`; llRec at a LIB record.

// Stores the board code and fits the LIBs to it: -1 when the board was already that code and
// the fitting changed nothing or failed, else 0.
int cpu_set_board(uint8_t *cpuRec, uint8_t *image, uint8_t board);
// Brings the installed LIBs within the board's limits (0 for an uninstalled CPU): 0 changed,
// -1 already within, LIB_ERR_FULL over the plant's LIB capacity.
int cpu_fit_ll(uint8_t *cpuRec, uint8_t *image);
// Rebuilds the CPU record and sets its installed bit: 0, or LIB_ERR_FULL (record unchanged) when on
// would take the plant over its LIB capacity.
int set_installed(uint8_t *cpuRec, uint8_t *image, bool on);
// As set_installed; -1 when the installed bit already equals on.
int set_installed_if_changed(uint8_t *cpuRec, uint8_t *image, bool on);
// Installed LIBs of an installed CPU record, else 0.
uint8_t cpu_ll_count(const uint8_t *cpuRec);
// Protocol of a LIB side: -1 for a side not below the lines per LIB or a stored 3.
int ll_get_line_prot(const uint8_t *llRec, const uint8_t *image, uint32_t side);
// Line-style bit of a LIB side (side 0 bit 1, any other side bit 2).
uint8_t ll_get_line_style(const uint8_t *llRec, const uint8_t *image, uint32_t side);
// Style bit of LIB `ll` of a LIB array (a CPU record); 255 above LIB 3.
uint8_t ll_get_side_style(const uint8_t *llArray, uint32_t ll, uint32_t side);
// Stores the protocol of LIB `ll`, side 0 or 1: 0, -1 equal, LIB_ERR_RANGE above LIB 3, LIB_ERR_INVALID above side 1.
int ll_set_line_prot(uint8_t *llArray, uint8_t *image, uint32_t ll, uint32_t side, uint8_t protocol);
uint8_t get_brand(const uint8_t *image);
int set_brand(uint8_t *image, uint8_t brand);
uint8_t get_panel_option_raw(const uint8_t *image);
int set_panel_option_raw(uint8_t *image, uint8_t value);
// Levels 2 to 4: 0 and the value in *out; LIB_ERR_INVALID for any other level.
int get_password_raw(const uint8_t *image, uint32_t level, uint32_t *out);
int set_password_raw(uint8_t *image, uint32_t level, uint32_t value);
// A field of the general settings: its value, and the value stored with the other bits of its
// bytes kept (0; -1 when equal; LIB_ERR_RANGE, image unchanged, outside lowest..highest).
uint32_t get_field(const uint8_t *image, const Field &f);
int set_field_raw(uint8_t *image, const Field &f, uint32_t value);
// The CPU whose record holds `offset`; -1 outside the CPU records.
int cpu_of_offset(uint32_t offset);
// (offset - start of its CPU record) / 5; -1 below 4 and above 3862.
int ll_of_offset(uint32_t offset);
// Writes the gateway and supervisor fields of `gw` into a 54-byte block; only the data bytes of
// its own supervisor type are written.
void set_gw_supervisor(const GwSupervisor &gw, uint8_t *block);

} // namespace KRData

namespace KRData_v2602 {

class KrxProg final : public KRData::IF_KrxProg
{
public:
    using IF_KrxProg::IF_KrxProg;

    // Upgrade from 0x2601: 0; -1 from the same version; LIB_ERR_INVALID from any other version.
    int copy_from(const DataBlock::IFace &other) override;
    // Defaults for the model of the configuration image; takes the block's lock itself.
    int set_default() override;
};

} // namespace KRData_v2602
