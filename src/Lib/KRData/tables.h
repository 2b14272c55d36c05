// Constant tables of panel models, families, platforms, CPU boards and device brands,
// the line / loop-interface-board (LIB) arithmetic and the serial-rate codes.
// Codes are passed by value; a code outside a table answers the table's "other" row.
#pragma once

#include <cstdint>

enum : uint8_t {
    MODEL_NOT_SET = 255,   // model code of an image that has none yet
    FAMILY_NONE = 255,
    PLATFORM_NONE = 255,
    PLATFORM_VTJ = 2,
    BOARD_UNDEFINED = 0,
};

// Line protocol codes, two bits per LIB side.
enum : uint8_t {
    PROTO_ADV = 0,
    PROTO_ZEFA = 1,
    PROTO_APOLLO = 2,
    PROTO_NOT_SET = 3,
};

// A short list of codes (brands of a model, boards of a family), held by value.
struct CodeList {
    static constexpr uint8_t capacity = 3;
    uint8_t count = 0;
    uint8_t codes[capacity] = {};

    uint8_t size() const { return count; }
    bool empty() const { return count == 0; }
    // The code at position i; 255 past the end.
    uint8_t operator[](uint32_t i) const { return i < count ? codes[i] : uint8_t(255); }
    const uint8_t *begin() const { return codes; }
    const uint8_t *end() const { return codes + count; }
};

// Lines and LIBs: a LIB carries one or two lines; line = 2 * LIB + side.
uint8_t line_to_ll(uint8_t line);
uint8_t line_to_side(uint8_t line);
uint8_t ll_to_line(uint8_t ll, uint8_t side);

// LIBs needed for `lines` lines at `per_lib` lines per LIB: 1 when lines < per_lib,
// else lines / per_lib. 0 when per_lib is 0.
uint8_t lib_count(uint8_t lines, uint8_t per_lib);
// The same with the remainder: 1 when lines < per_lib, else the quotient in the
// low byte and lines % per_lib in the high byte. 0 when per_lib is 0.
uint16_t lib_count_packed(uint8_t lines, uint8_t per_lib);

// Platforms 0-3.
const char *platform_name(uint32_t platform);
uint16_t platform_limit(uint32_t platform);

// Panel families 0-8. `network` selects the networked limit where a family has one.
const char *family_name(uint32_t family);
uint8_t family_platform(uint32_t family);
uint8_t family_min_lines(uint32_t family);
uint8_t family_max_lines(uint32_t family);      // lines per CPU
uint8_t family_max_cpus(uint32_t family, bool network);
uint8_t family_max_plant_lines(uint32_t family, bool network);
uint8_t family_lines_per_ll(uint32_t family);
uint16_t family_max_zones(uint32_t family, bool network);   // highest zone number + 1
uint16_t family_max_groups(uint32_t family, bool network);
uint8_t family_has_sib(uint32_t family);
uint8_t family_has_network(uint32_t family);
uint8_t family_has_proto_zefa(uint32_t family);
uint8_t family_has_proto_adv(uint32_t family);
uint8_t family_has_proto_apollo(uint32_t family);

// Panel models 0-17.
const char *model_name(uint32_t model);
uint8_t model_family(uint32_t model);
CodeList model_brands(uint32_t model);          // ordered by brand name

// CPU boards 0-10 (0 undefined).
const char *board_name(uint32_t board);
CodeList family_boards(uint32_t family);        // the first is a new CPU's board
uint8_t board_family(uint32_t board);
uint8_t board_min_lines(uint32_t board);
uint8_t board_max_lines(uint32_t board);

// Device brands 0-5. With Apollo every loop line speaks the Apollo protocol.
constexpr uint8_t BRAND_APOLLO = 4;
const char *brand_name(uint32_t brand);
// Siren tone count in the low byte, volume-level count in the high byte.
uint16_t brand_siren_limits(uint32_t brand);

// Printer port record: 10 bytes, multi-byte fields little-endian.
#pragma pack(push, 1)
struct SerialRec {
    uint8_t zero;        // always 0
    uint8_t enabled;
    uint32_t parity;     // parity code
    uint32_t rate_code;  // serial-rate code 0-8
};
#pragma pack(pop)
static_assert(sizeof(SerialRec) == 10, "SerialRec must be 10 bytes");
#if defined(__BYTE_ORDER__)
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "SerialRec fields are little-endian");
#endif

// Stores the code of `rate` (0 = none, 1200 ... 115200 baud): 0 changed, -1 equal,
// LIB_ERR_BAD_VALUE for a rate without a code (record left as it was).
int set_baud_code(SerialRec &rec, uint32_t rate);
// The rate of the record's code 1-8; 0 for code 0 and any other value.
uint32_t baud_rate(const SerialRec &rec);
// Stores 0, 1 or 2 into the record's second byte: 0 changed, -1 equal, LIB_ERR_BAD_VALUE above 2.
int set_serial_byte(SerialRec &rec, uint8_t value);
