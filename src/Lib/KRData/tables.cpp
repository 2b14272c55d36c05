/*
 * Answers questions about panel models, families, platforms, boards and brands from constant
 * tables in which a code is the row index. The tables chain: a model row names its family, and a
 * family row names its platform and boards. Lookups in them go through row_of, whose last row
 * catches unknown codes, so an unknown model leads to FAMILY_NONE and from there to PLATFORM_NONE.
 * The line arithmetic uses no table, and the serial functions work on the caller's record alone.
 */
#include "KRData/tables.h"

#include "OS/result.h"

#include <iterator>

namespace {

// Row of `table` for `code`; codes past the known rows take the last ("other") row.
template <typename Row, size_t N>
const Row &row_of(const Row (&table)[N], uint32_t code)
{
    // The "other" row has to stay last, and moving a row changes its code. With five platform
    // rows, code 3 answers "KRQxG", while 4 and 255 both answer "---".
    return table[code < N - 1 ? code : N - 1];
}

struct PlatformRow {
    const char *name;
    uint16_t limit;
};

constexpr PlatformRow kPlatforms[] = {
    {"KRQx", 32000},
    {"KRJxXE", 10000},
    {"VTJx", 10000},
    {"KRQxG", 32000},
    {"---", 1},
};

// Two-valued limits: *_net when the network flag is set, the other one otherwise.
struct FamilyRow {
    const char *name;
    uint8_t platform;
    uint8_t min_lines;
    uint8_t max_lines;
    uint8_t lines_per_ll;
    uint8_t cpus_net, cpus;
    // Not the product of CPUs and lines per CPU: networked family 0 has 32 CPUs of up to 8 lines,
    // yet 64 here.
    uint8_t plant_lines_net, plant_lines;
    uint16_t zones_net, zones;
    uint16_t groups_net, groups;
    uint8_t sib, network, zefa, adv, apollo;
    // Row indices into kBoards. Each listed board names this family back in its own row, so both
    // tables must change together.
    CodeList boards;
};

constexpr FamilyRow kFamilies[] = {
    //name     plat min max /LL cpus     plant     zones        groups      sib net zef adv apo boards
    {"KRQ7",   0,   2,  8,  2,  32, 1,   64, 8,    2001, 501,   1600, 400,  1,  1,  1,  1,  0,  {1, {1}}},
    {"KRQ7N",  0,   2,  4,  2,  32, 1,   64, 4,    2001, 501,   1600, 400,  1,  1,  1,  1,  0,  {1, {9}}},
    {"KRQ7G",  3,   2,  4,  2,  1,  1,   64, 4,    2001, 501,   1600, 400,  1,  1,  1,  1,  0,  {1, {10}}},
    {"KRQ5",   0,   1,  1,  1,  1,  1,   1,  1,    501,  501,   400,  400,  1,  0,  1,  1,  0,  {1, {2}}},
    {"KRJ1XE", 1,   1,  1,  1,  1,  1,   1,  1,    151,  151,   400,  400,  0,  0,  1,  0,  0,  {1, {3}}},
    {"KRJ2XE", 1,   2,  2,  2,  1,  1,   2,  2,    151,  151,   400,  400,  1,  0,  1,  0,  0,  {1, {4}}},
    {"KRJ6XE", 1,   4,  8,  2,  1,  1,   8,  8,    151,  151,   400,  400,  1,  0,  1,  0,  0,  {1, {5}}},
    {"VTJ1",   2,   1,  1,  1,  1,  1,   1,  1,    151,  151,   400,  400,  0,  0,  1,  0,  1,  {1, {6}}},
    // "VT-J2" < "VT-Q0": board 8 follows board 7
    {"VTJ2",   2,   2,  8,  2,  64, 1,   128, 8,   2001, 2001,  1600, 400,  0,  1,  1,  0,  1,  {2, {7, 8}}},
    {"---",    PLATFORM_NONE, 1, 1, 2, 1, 1, 1, 1, 1, 1,     1,    1,    0,  0,  1,  0,  0,  {}},
};

struct ModelRow {
    const char *name;
    uint8_t family;
    CodeList brands;   // ascending by brand name
};

constexpr ModelRow kModels[] = {
    {"KRQ7_SANDEVAL", 0, {1, {0}}},
    {"KRQ5_SANDEVAL", 3, {1, {0}}},
    {"KRJ1XE", 4, {1, {5}}},
    {"KRJ2XE", 5, {1, {5}}},
    {"KRJ6XE", 6, {1, {5}}},
    {"VTJ1_03", 7, {3, {4, 3, 2}}},   // "APOLLO" < "TAMBERL." < "VENNICK QUORVEL"
    {"VTJ2_03", 8, {3, {4, 3, 2}}},
    {"VTJ1_01", 7, {2, {4, 3}}},
    {"VTJ2_01", 8, {2, {4, 3}}},
    {"VTJ1_02", 7, {1, {2}}},
    {"VTJ2_02", 8, {1, {2}}},
    {"KRQ7N_SANDEVAL", 1, {1, {0}}},
    {"KRQ7N_ORLIMAR", 1, {1, {1}}},
    {"KRQ7_ORLIMAR", 0, {1, {1}}},
    {"KRQ5_ORLIMAR", 3, {1, {1}}},
    {"KRQ7G", 2, {}},
    {"VTJ1_04", 7, {1, {2}}},
    {"VTJ2_04", 8, {1, {2}}},
    {"---", FAMILY_NONE, {}},
};

struct BoardRow {
    const char *name;
    uint8_t family;
    // The range lies within that of the board's family: family 8 allows 2 to 8 lines, of which
    // board 7 takes exactly 2 and board 8 takes 4 to 8.
    uint8_t min_lines;
    uint8_t max_lines;
};

constexpr BoardRow kBoards[] = {
    {"UNDEFINED", FAMILY_NONE, 1, 1},
    {"KR-Q7", 0, 2, 8},
    {"KR-Q5", 3, 1, 1},
    {"KRJ1XE", 4, 1, 1},
    {"KRJ2XE", 5, 2, 2},
    {"KRJ6XE", 6, 4, 8},
    {"VT-J1", 7, 1, 1},
    {"VT-J2", 8, 2, 2},
    {"VT-Q0", 8, 4, 8},
    {"KR-Q7N", 1, 2, 4},
    {"KR-Q7G", 2, 2, 4},
    {"---", FAMILY_NONE, 1, 1},
};

struct BrandRow {
    const char *name;
    uint8_t siren_tones;
    uint8_t siren_levels;
};

constexpr BrandRow kBrands[] = {
    {"SANDEVAL", 32, 3},
    {"ORLIMAR", 32, 3},
    {"VENNICK QUORVEL", 32, 3},
    {"TAMBERL.", 32, 3},
    {"APOLLO", 14, 6},
    {"T.B. SANDV", 32, 3},
    {"---", 32, 3},
};

// Serial-rate code -> baud; code 0 is "none".
constexpr uint32_t kBaudRates[] = {0, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

} // namespace

uint8_t line_to_ll(uint8_t line)
{
    return uint8_t(line / 2);
}

uint8_t line_to_side(uint8_t line)
{
    return uint8_t(line & 1);
}

uint8_t ll_to_line(uint8_t ll, uint8_t side)
{
    return uint8_t(2 * ll + side);
}

uint8_t lib_count(uint8_t lines, uint8_t per_lib)
{
    // Drops the remainder: 7 lines at 2 per LIB answer 3, and only the packed form shows the odd
    // line.
    return uint8_t(lib_count_packed(lines, per_lib) & 0xFF);
}

uint16_t lib_count_packed(uint8_t lines, uint8_t per_lib)
{
    // Must come before the division below.
    if (per_lib == 0)
        return 0;
    // Also taken for 0 lines. The high byte stays 0, so at 2 per LIB, 1 line and 2 lines both
    // answer 1.
    if (lines < per_lib)
        return 1;
    // The quotient is at most 255 and the remainder at most 254, so each fits its byte: 7 lines at
    // 2 per LIB give 0x0103.
    return uint16_t((lines / per_lib) | ((lines % per_lib) << 8));
}

const char *platform_name(uint32_t platform)
{
    return row_of(kPlatforms, platform).name;
}

uint16_t platform_limit(uint32_t platform)
{
    return row_of(kPlatforms, platform).limit;
}

const char *family_name(uint32_t family)
{
    return row_of(kFamilies, family).name;
}

uint8_t family_platform(uint32_t family)
{
    return row_of(kFamilies, family).platform;
}

uint8_t family_min_lines(uint32_t family)
{
    return row_of(kFamilies, family).min_lines;
}

uint8_t family_max_lines(uint32_t family)
{
    return row_of(kFamilies, family).max_lines;
}

uint8_t family_max_cpus(uint32_t family, bool network)
{
    const FamilyRow &r = row_of(kFamilies, family);
    // The flag makes no difference where both columns are equal, as in family 3.
    return network ? r.cpus_net : r.cpus;
}

uint8_t family_max_plant_lines(uint32_t family, bool network)
{
    const FamilyRow &r = row_of(kFamilies, family);
    return network ? r.plant_lines_net : r.plant_lines;
}

uint8_t family_lines_per_ll(uint32_t family)
{
    return row_of(kFamilies, family).lines_per_ll;
}

uint16_t family_max_zones(uint32_t family, bool network)
{
    const FamilyRow &r = row_of(kFamilies, family);
    return network ? r.zones_net : r.zones;
}

uint16_t family_max_groups(uint32_t family, bool network)
{
    const FamilyRow &r = row_of(kFamilies, family);
    return network ? r.groups_net : r.groups;
}

uint8_t family_has_sib(uint32_t family)
{
    return row_of(kFamilies, family).sib;
}

uint8_t family_has_network(uint32_t family)
{
    return row_of(kFamilies, family).network;
}

uint8_t family_has_proto_zefa(uint32_t family)
{
    return row_of(kFamilies, family).zefa;
}

uint8_t family_has_proto_adv(uint32_t family)
{
    return row_of(kFamilies, family).adv;
}

uint8_t family_has_proto_apollo(uint32_t family)
{
    return row_of(kFamilies, family).apollo;
}

const char *model_name(uint32_t model)
{
    return row_of(kModels, model).name;
}

uint8_t model_family(uint32_t model)
{
    return row_of(kModels, model).family;
}

CodeList model_brands(uint32_t model)
{
    // Empty for an unknown model but also for KRQ7G, so an empty list does not prove the code
    // unknown.
    return row_of(kModels, model).brands;
}

const char *board_name(uint32_t board)
{
    return row_of(kBoards, board).name;
}

CodeList family_boards(uint32_t family)
{
    return row_of(kFamilies, family).boards;
}

uint8_t board_family(uint32_t board)
{
    // Board 0 has a row of its own, yet answers FAMILY_NONE just as an unknown board does.
    return row_of(kBoards, board).family;
}

uint8_t board_min_lines(uint32_t board)
{
    return row_of(kBoards, board).min_lines;
}

uint8_t board_max_lines(uint32_t board)
{
    return row_of(kBoards, board).max_lines;
}

const char *brand_name(uint32_t brand)
{
    return row_of(kBrands, brand).name;
}

uint16_t brand_siren_limits(uint32_t brand)
{
    const BrandRow &r = row_of(kBrands, brand);
    // Brand 4 gives 14 tones and 6 levels, packed as 0x060E; the other rows give 0x0320.
    return uint16_t(r.siren_tones | (r.siren_levels << 8));
}

int set_baud_code(SerialRec &rec, uint32_t rate)
{
    for (uint32_t code = 0; code < std::size(kBaudRates); ++code) {
        // Only exact rates match, without rounding: 9600 is found at code 4.
        if (kBaudRates[code] != rate)
            continue;
        if (rec.rate_code == code)
            return LIB_NOCHANGE;
        rec.rate_code = code;
        return LIB_OK;
    }
    return LIB_ERR_BAD_VALUE;
}

uint32_t baud_rate(const SerialRec &rec)
{
    // The record may hold any 32-bit value, so the code is checked against the table before it
    // serves as an index.
    const uint32_t code = rec.rate_code;
    return code < std::size(kBaudRates) ? kBaudRates[code] : 0;
}

int set_serial_byte(SerialRec &rec, uint8_t value)
{
    // Tested before equality, so a value above 2 is refused even when the record already holds it.
    if (value > 2)
        return LIB_ERR_BAD_VALUE;
    if (rec.enabled == value)
        return LIB_NOCHANGE;
    rec.enabled = value;
    return LIB_OK;
}
