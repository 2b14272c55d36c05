/*
 * Answers questions about point types and hardware codes from two constant tables: which types a
 * code accepts on a channel, which type it starts with, which codes a platform offers, and what
 * sensitivity or alarm level applies. A code is first turned into its table row by find_code; the
 * row's channel rules name a set of types, which is expanded to a 64-bit mask and then filtered by
 * class. The tables refer to point types by bare number, so the row order of point_type_table is
 * what ties them together. The device text functions at the end combine a DeviceEntry with both
 * tables. The only state that can change is the image platform source, which is read when a caller
 * does not pass a platform.
 */
#include "KRData/pointtypes.h"

#include "KRData/device_entry.h"
#include "KRData/tables.h"
#include "OS/result.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

// A row's position is its type number, and the groups, the hardware code table and the literal
// type numbers in the functions below all rely on it, so rows cannot be moved or removed. The
// class column is the mask tested by point_type_flag: 0x2 is class 0, 0x1 is class 1 and 0x4 is
// class 2. CO with 0x4 therefore exists for class 2 only, and MON with 0x3 for classes 0 and 1.
const PointTypeRow point_type_table[POINT_TYPE_COUNT] = {
    // name        kind                class  rule  category
    {"---",      PT_KIND_NONE,     0x7, 0x00, 0},   // 0
    {"ION",      PT_KIND_DETECTOR, 0x7, 0x1D, 3},
    {"PHOT",     PT_KIND_DETECTOR, 0x7, 0x1D, 3},
    {"THER",     PT_KIND_DETECTOR, 0x7, 0x19, 3},
    {"MULTI",    PT_KIND_DETECTOR, 0x7, 0x3B, 3},
    {"PINN",     PT_KIND_DETECTOR, 0x7, 0x1D, 3},
    {"MULTICIR", PT_KIND_DETECTOR, 0x7, 0x1B, 3},
    {"MULTIIR",  PT_KIND_DETECTOR, 0x7, 0x1B, 3},
    {"MULTIIRW", PT_KIND_DETECTOR, 0x7, 0x1B, 3},
    {"ACC",      PT_KIND_DETECTOR, 0x7, 0x1B, 3},
    {"BEAM",     PT_KIND_DETECTOR, 0x7, 0x1D, 3},   // 10
    {"PHOTW",    PT_KIND_DETECTOR, 0x7, 0x1D, 3},
    {"THERW",    PT_KIND_DETECTOR, 0x7, 0x19, 3},
    {"APND",     PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"GAC",      PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"GAS",      PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"GPND",     PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"GTC",      PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"PWRC",     PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"TPND",     PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"TRS",      PT_KIND_OUTPUT,   0x7, 0x10, 2},   // 20
    {"CON",      PT_KIND_OUTPUT,   0x7, 0xD0, 3},
    {"FORC",     PT_KIND_OUTPUT,   0x7, 0xD0, 3},
    {"",         PT_KIND_NONE,     0x7, 0x00, 2},
    {"GTS",      PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"SND",      PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"ZDIS",     PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"UDS1",     PT_KIND_OUTPUT,   0x3, 0x00, 1},
    {"REM",      PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"REMC",     PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"GASV",     PT_KIND_OUTPUT,   0x2, 0x10, 2},   // 30
    {"CONV",     PT_KIND_OUTPUT,   0x2, 0xD0, 3},
    {"GTSV",     PT_KIND_OUTPUT,   0x2, 0x10, 2},
    {"MAINF",    PT_KIND_OUTPUT,   0x6, 0x10, 2},
    {"MAINFC",   PT_KIND_OUTPUT,   0x6, 0x10, 2},
    {"MAINFV",   PT_KIND_OUTPUT,   0x2, 0x10, 2},
    {"ZFLT",     PT_KIND_OUTPUT,   0x6, 0x10, 2},
    {"ZFLTC",    PT_KIND_OUTPUT,   0x6, 0x10, 2},
    {"ZFLTV",    PT_KIND_OUTPUT,   0x2, 0x10, 2},
    {"REMV",     PT_KIND_OUTPUT,   0x2, 0x10, 2},
    {"GTW",      PT_KIND_OUTPUT,   0x2, 0x00, 2},   // 40
    {"RPT",      PT_KIND_OUTPUT,   0x2, 0x00, 2},
    {"MON",      PT_KIND_INPUT,    0x3, 0x18, 3},
    {"NCMN",     PT_KIND_INPUT,    0x7, 0x18, 3},
    {"NONA",     PT_KIND_INPUT,    0x7, 0x10, 3},
    {"SCON",     PT_KIND_INPUT,    0x3, 0x18, 3},
    {"PULL",     PT_KIND_INPUT,    0x7, 0x18, 3},
    {"MTRB",     PT_KIND_INPUT,    0x7, 0x10, 2},
    {"STAT",     PT_KIND_INPUT,    0x7, 0x10, 3},
    {"MACK",     PT_KIND_INPUT,    0x7, 0x10, 2},
    {"MTAC",     PT_KIND_INPUT,    0x7, 0x10, 2},   // 50
    {"MRES",     PT_KIND_INPUT,    0x7, 0x10, 2},
    {"SCO2",     PT_KIND_INPUT,    0x7, 0x18, 3},
    {"MON3",     PT_KIND_INPUT,    0x7, 0x18, 3},
    {"UDS2",     PT_KIND_INPUT,    0x3, 0x00, 0},
    {"SCO2CA",   PT_KIND_INPUT,    0x7, 0x18, 3},
    {"UPSM",     PT_KIND_INPUT,    0x2, 0x10, 0},
    {"GSND",     PT_KIND_OUTPUT,   0x7, 0xD0, 3},
    {"STR",      PT_KIND_OUTPUT,   0x7, 0x10, 2},
    {"GSTR",     PT_KIND_OUTPUT,   0x7, 0xD0, 3},
    {"QK2750",   PT_KIND_DETECTOR, 0x7, 0x1D, 3},   // 60
    {"CO",       PT_KIND_DETECTOR, 0x4, 0x19, 3},
    {"IR",       PT_KIND_DETECTOR, 0x4, 0x19, 3},
    {"COTHER",   PT_KIND_DETECTOR, 0x4, 0x19, 3},
};

namespace {

// ---- point-type sets ----

constexpr uint64_t bit(uint32_t t)
{
    // The 1 is widened before the shift, since an int could not reach types above 31. The shift is
    // defined only for t below 64, so callers check the type number first.
    return uint64_t(1) << t;
}

// Mask of the types first to last, both ends included: range(57, 59) sets bits 57, 58 and 59.
constexpr uint64_t range(uint32_t first, uint32_t last)
{
    uint64_t m = 0;
    for (uint32_t t = first; t <= last; ++t)
        m |= bit(t);
    return m;
}

// Type 23, the row with the empty name, falls in the gap between the first two ranges.
constexpr uint64_t kGroup0 = range(13, 22) | range(24, 29) | range(42, 54) | range(57, 59);
constexpr uint64_t kGroup2 = bit(43) | bit(44) | range(46, 51);
// Built on group 2, so a type added there is accepted wherever group 1 is. Type 42 is left out
// here because set_members adds it depending on the class.
constexpr uint64_t kGroup1 = kGroup2 | bit(53) | bit(45);   // plus 42 unless class 2
constexpr uint64_t kGroup3 = bit(13) | bit(14) | bit(16) | bit(17) | bit(18) | bit(19) | bit(20) | bit(22)
    | bit(26) | bit(28) | bit(33) | bit(36);
// Groups 3, 4 and 5 are nested, each one containing the one before. A type added to group 3 also
// becomes acceptable for the codes that use 4 or 5.
constexpr uint64_t kGroup4 = kGroup3 | bit(15) | bit(21) | bit(24) | bit(25) | bit(29) | bit(34) | bit(37)
    | range(57, 59);
constexpr uint64_t kGroup5 = kGroup4 | range(30, 32) | bit(35) | bit(38) | bit(39);
constexpr uint64_t kGroup6 = bit(13) | bit(14) | bit(16) | bit(17) | bit(19) | bit(20) | bit(25) | bit(26)
    | bit(28) | bit(33) | bit(36) | range(57, 59);                   // plus 22 for class 2
constexpr uint64_t kSounders = bit(25) | range(57, 59);             // group 6, class 1 off platform 0

// A set of accepted types: a single type 0..63, a group, none.
enum : uint8_t {
    // Single types take the values 0..63, so the group numbers start right above them and one byte
    // can hold either.
    SET_GROUP = 0x40,        // SET_GROUP + n: group n
    SET_G0_CLASS1 = 0x80,    // group 0, and only when class 1 is asked
    SET_NONE = 0xFF,
};
// Being constexpr, it serves both in the table rows and as a case label in set_members.
constexpr uint8_t G(uint8_t n) { return uint8_t(SET_GROUP + n); }

// Expands the set byte of a channel rule to a mask of point types. The class and platform matter
// only for SET_G0_CLASS1 and groups 1 and 6; an empty mask means that nothing is accepted.
uint64_t set_members(uint8_t set, uint32_t cls, uint8_t platform)
{
    switch (set) {
    case SET_G0_CLASS1:
        return cls == 1 ? kGroup0 : 0;
    case SET_NONE:
        return 0;
    case G(0):
        return kGroup0;
    case G(1):
        return cls != 2 ? kGroup1 | bit(42) : kGroup1;
    case G(2):
        return kGroup2;
    case G(3):
        return kGroup3;
    case G(4):
        return kGroup4;
    case G(5):
        return kGroup5;
    case G(6):
        // This test comes before the class 2 addition and replaces the whole group: class 1 on a
        // platform other than 0 gets just types 25 and 57 to 59.
        if (cls == 1 && platform != 0)
            return kSounders;
        // The class 2 rows that use group 6, such as 0xA400, have 22 as their default type, so
        // without this addition their default would not be among the types they accept.
        return cls == 2 ? kGroup6 | bit(22) : kGroup6;
    default:
        // What remains is a single type number. The bound keeps the shift in bit() defined and
        // turns an unassigned set byte into the empty set.
        return set < POINT_TYPE_COUNT ? bit(set) : 0;
    }
}

// ---- the hardware code table ----

// The set of channels 0..upto; the last rule of a row has upto 255 (every further channel).
struct ChannelRule {
    // Inclusive upper channel. Rules are tried in order and the first match wins, so the bounds
    // within a row have to ascend.
    uint8_t upto;
    uint8_t set;
};

// Default point type: `low` on channels 0..upto, `high` above.
struct DefaultRule {
    uint8_t upto;
    uint8_t low;
    uint8_t high;
};

// One hardware code. The accepted types and the default type are separate data: a row may accept
// NOTHING and still have a default, as code 138 does with type 22.
struct CodeRow {
    uint16_t code;
    uint8_t subs;        // channels (sub-addresses)
    bool module;
    const char *name;    // catalogue text
    // Entries a row does not spell out are zero-filled and would read as "channel 0 accepts type
    // 0". They are not reached, because the rule with upto 255 before them matches first.
    ChannelRule accept[4];
    DefaultRule def;
};

constexpr ChannelRule A(uint8_t set) { return {255, set}; }
// Closes a row whose further channels accept no type, or makes up the whole rule list of a code
// that accepts none.
constexpr ChannelRule NOTHING = {255, SET_NONE};
constexpr DefaultRule D(uint8_t type) { return {255, type, type}; }
// D(1, 53, 22) gives type 53 on channels 0 and 1 and type 22 from channel 2 on.
constexpr DefaultRule D(uint8_t upto, uint8_t low, uint8_t high) { return {upto, low, high}; }

// Ascending by code. Detector texts: series and number, then the sensing kind; module texts:
// series and number, then channel count and function.
constexpr CodeRow kCodes[] = {
    // class 0
    {0, 1, false, "---", {A(SET_G0_CLASS1)}, D(0)},
    {10, 1, false, "D010 (ION)", {NOTHING}, D(1)},
    {20, 1, false, "D020 (PHOT)", {A(2)}, D(2)},
    {23, 1, false, "D023 (PHOT)", {NOTHING}, D(2)},
    {30, 1, false, "D030 (MULTI)", {A(4)}, D(4)},
    {31, 1, false, "D031 (MULTICIR)", {A(6)}, D(6)},
    {32, 1, false, "D032 (MULTIIR)", {A(7)}, D(7)},
    {33, 1, false, "D033 (MULTI)", {NOTHING}, D(4)},
    {34, 1, false, "D034 (ACC)", {NOTHING}, D(9)},
    {51, 1, false, "D051 (THER)", {A(3)}, D(3)},
    {52, 1, false, "D052 (THER)", {A(3)}, D(3)},
    {53, 1, false, "D053 (THER)", {A(3)}, D(3)},
    {54, 1, false, "D054 (THER)", {NOTHING}, D(3)},
    {55, 1, false, "D055 (THER)", {NOTHING}, D(3)},
    {56, 1, false, "D056 (THER)", {NOTHING}, D(3)},
    {60, 1, false, "D060 (BEAM)", {A(10)}, D(10)},
    {61, 1, false, "D061 (BEAM)", {A(10)}, D(10)},
    {65, 1, false, "D065 (PHOT-HS)", {A(60)}, D(60)},
    {70, 1, false, "D070 (PINN)", {NOTHING}, D(5)},
    {84, 1, false, "D084 (PHOTW)", {A(11)}, D(11)},
    {96, 1, false, "D096 (MULTIIRW)", {A(8)}, D(8)},
    {115, 1, false, "D115 (THERW)", {A(12)}, D(12)},
    {116, 1, false, "D116 (THERW)", {A(12)}, D(12)},
    {128, 1, true, "M128 (OUT)", {A(G(5))}, D(22)},
    {129, 1, true, "M129 (OUT)", {A(G(3))}, D(22)},
    {130, 1, true, "M130 (IN)", {A(G(2))}, D(46)},
    {131, 1, true, "M131 (IN)", {A(G(2))}, D(46)},
    {132, 1, true, "M132 (IN)", {A(G(1))}, D(53)},
    {133, 2, true, "M133 (2 IN)", {A(G(1))}, D(53)},
    {134, 3, true, "M134 (3 IN/OUT)", {{1, G(1)}, A(G(3))}, D(1, 53, 22)},
    {135, 1, true, "M135 (IN)", {A(52)}, D(52)},
    {136, 1, true, "M136 (IN)", {NOTHING}, D(53)},
    {137, 6, true, "M137 (6 OUT)", {A(G(3))}, D(22)},
    {138, 6, true, "M138 (6 OUT)", {NOTHING}, D(22)},
    {139, 10, true, "M139 (10 IN)", {A(G(1))}, D(53)},
    {140, 6, true, "M140 (6 IN)", {NOTHING}, D(52)},
    {145, 1, true, "M145 (GTW)", {A(40)}, D(40)},
    {150, 1, true, "M150 (SND)", {A(G(6))}, D(57)},
    {151, 2, true, "M151 (2 SND)", {A(G(6))}, D(0, 57, 59)},
    {152, 1, true, "M152 (STR)", {A(G(6))}, D(59)},
    {153, 1, true, "M153 (SND)", {A(G(6))}, D(57)},
    {154, 2, true, "M154 (2 SND)", {A(G(6))}, D(0, 57, 59)},
    {155, 1, true, "M155 (IN)", {A(52)}, D(52)},
    {160, 1, true, "M160 (IN)", {NOTHING}, D(53)},
    {161, 1, true, "M161 (IN)", {NOTHING}, D(53)},
    {162, 1, true, "M162 (IN)", {NOTHING}, D(55)},
    {164, 1, true, "M164 (OUT)", {NOTHING}, D(22)},
    {165, 2, true, "M165 (2 IN)", {NOTHING}, D(53)},
    {166, 1, true, "M166 (OUT)", {NOTHING}, D(22)},
    {167, 1, true, "M167 (IN)", {NOTHING}, D(53)},
    {180, 2, true, "M180 (2 OUT)", {A(G(3))}, D(22)},
    {181, 1, true, "M181 (OUT)", {A(G(3))}, D(22)},
    {182, 1, true, "M182 (OUT)", {A(G(3))}, D(22)},
    {195, 1, true, "M195 (IN)", {A(G(2))}, D(46)},
    {200, 1, true, "M200 (UPS)", {A(56)}, D(56)},
    {201, 2, true, "M201 (IN/OUT)", {{0, G(1)}, A(G(4))}, D(0, 53, 22)},
    {202, 4, true, "M202 (4 IN/OUT)", {{1, G(1)}, {2, G(3)}, {3, G(4)}, NOTHING}, D(1, 53, 22)},
    {206, 10, true, "M206 (10 OUT/IN)", {{4, G(3)}, A(G(1))}, D(4, 22, 53)},
    {207, 10, true, "M207 (10 IN)", {A(G(1))}, D(53)},
    {208, 10, true, "M208 (10 OUT)", {A(G(3))}, D(22)},
    {209, 2, true, "M209 (2 UDS)", {A(27)}, D(27)},
    {214, 1, true, "M214 (SND)", {A(G(6))}, D(57)},
    {222, 1, true, "M222 (RPT)", {A(41)}, D(41)},
    // class 1
    {0x4001, 1, false, "THER", {A(3)}, D(3)},
    {0x4002, 1, false, "ION", {A(1)}, D(1)},
    {0x4003, 1, false, "PHOT", {A(2)}, D(2)},
    {0x4004, 1, false, "MULTI", {A(4)}, D(4)},
    {0x4005, 1, false, "PINN", {A(5)}, D(5)},
    {0x400A, 1, true, "Z410 (IN)", {A(G(1))}, D(53)},
    {0x400B, 1, true, "Z411 (OUT)", {A(G(4))}, D(22)},
    {0x400C, 1, true, "Z412 (IN)", {A(52)}, D(52)},
    {0x400D, 6, true, "Z413 (6 UDS)", {{1, 27}, A(54)}, D(0)},
    {0x400E, 2, true, "Z414 (IN/OUT)", {{0, G(1)}, A(G(4))}, D(0)},
    {0x400F, 4, true, "Z415 (4 IN/OUT)", {{1, G(1)}, {2, G(3)}, {3, G(4)}, NOTHING}, D(0)},
    {0x4010, 10, true, "Z416 (10 OUT/IN)", {{4, G(3)}, A(G(1))}, D(0)},
    {0x4011, 10, true, "Z417 (10 IN)", {A(G(1))}, D(0)},
    {0x4012, 10, true, "Z418 (10 OUT)", {A(G(3))}, D(0)},
    // class 2
    {0xA400, 1, true, "AM-50 (SND)", {A(G(6))}, D(22)},
    {0xA800, 2, true, "AM-22 (IN/OUT)", {{0, G(1)}, A(G(3))}, D(0, 53, 22)},
    {0xA801, 6, true, "AM-26 (6 IN/OUT)", {{2, G(1)}, A(G(3))}, D(2, 53, 22)},
    {0xB000, 1, true, "AM-12 (IN)", {A(52)}, D(52)},
    {0xB400, 1, false, "AD-20 (PHOT)", {A(2)}, D(2)},
    {0xB600, 1, false, "AD-60 (IR)", {A(62)}, D(62)},
    {0xB700, 1, false, "AD-30 (MULTI)", {A(4)}, D(4)},
    {0xB800, 1, false, "AD-10 (THER)", {A(3)}, D(3)},
    {0xB900, 1, false, "AD-11 (THER)", {A(3)}, D(3)},
    {0xC600, 2, true, "AM-52 (2 SND)", {A(G(6))}, D(22)},
    {0xC680, 2, true, "AM-53 (2 SND)", {A(G(6))}, D(22)},
    {0xC6A0, 1, true, "AM-51 (SND)", {A(G(6))}, D(22)},
    {0xCD20, 1, false, "AD-70 (CO)", {A(61)}, D(61)},
    {0xCE00, 1, false, "AD-71 (COTHER)", {A(63)}, D(63)},
    {0xD400, 1, false, "AD-21 (PHOT)", {A(2)}, D(2)},
    {0xD700, 1, false, "AD-31 (MULTI)", {A(4)}, D(4)},
    {0xD800, 1, false, "AD-12 (THER)", {A(3)}, D(3)},
    {0xDF00, 1, true, "AM-11 (IN)", {A(G(2))}, D(46)},
    {0xE821, 2, true, "AX-22 (IN/OUT)", {{0, G(1)}, A(G(3))}, D(0, 53, 22)},
    {0xE861, 3, true, "AX-63 (3 IN/OUT)", {{1, G(1)}, A(G(3))}, D(1, 53, 22)},
    {0xF121, 1, true, "AX-12 (IN)", {A(G(1))}, D(53)},
    {0xF400, 1, false, "AX-20 (PHOT)", {A(2)}, D(2)},
    {0xF401, 1, false, "AX-21 (PHOT)", {A(2)}, D(2)},
    {0xF403, 1, false, "AX-23 (PHOT)", {A(2)}, D(2)},
    {0xF501, 1, false, "AX-50 (BEAM)", {A(10)}, D(10)},
    {0xF700, 1, false, "AX-30 (MULTI)", {A(4)}, D(4)},
    {0xF701, 1, false, "AX-31 (MULTI)", {A(4)}, D(4)},
    {0xF800, 1, false, "AX-10 (THER)", {A(3)}, D(3)},
    {0xF801, 1, false, "AX-11 (THER)", {A(3)}, D(3)},
    {0xFF01, 1, true, "AX-41 (IN)", {A(G(2))}, D(46)},
};

// The top bit is tested first, so a code with both upper bits set, such as 0xC600, is class 2 and
// not class 1. 0x400B is class 1 and 20 is class 0.
constexpr uint8_t class_of(uint16_t code)
{
    return (code & 0x8000) ? 2 : (code & 0x4000) ? 1 : 0;
}

// Module rule of classes 0 and 1; class 2 modules are listed in the table.
constexpr bool module_by_rule(uint16_t code)
{
    // In class 0, bit 0x80 marks a module, so 116 is a detector and 128 a module. In class 1 the
    // low byte decides: 0x4005 is a detector, 0x400A (low byte 10) a module.
    return class_of(code) == 0 ? (code & 0x80) != 0 : (code & 0xFF) > 9;
}

// Evaluated by the static_assert below, so a row that breaks a rule the lookups depend on stops
// the build instead of giving wrong answers at run time.
constexpr bool table_is_sound()
{
    for (size_t i = 0; i < std::size(kCodes); ++i) {
        const CodeRow &r = kCodes[i];
        // Equal codes are refused as well as descending ones: the binary search needs the order,
        // and of two rows with one code only one could be found.
        if (i > 0 && kCodes[i - 1].code >= r.code)
            return false;
        // code_is_module answers for classes 0 and 1 from the rule without reading the row, so the
        // flag in the row has to agree with it.
        if (class_of(r.code) != 2 && r.module != module_by_rule(r.code))
            return false;
        // device_model_name hands the name out as it is and its callers pass it to strcmp and
        // strlen, which do not accept a null pointer.
        if (r.subs == 0 || r.name == nullptr)
            return false;
        // Every row's channel rules end with the rule for all further channels.
        bool ended = false;
        for (const ChannelRule &c : r.accept)
            if (c.upto == 255) {
                ended = true;
                break;
            }
        if (!ended)
            return false;
    }
    return true;
}
static_assert(table_is_sound(), "hardware code table: order, module flags or channel rules");

// Row number + 1 (0: none) of the codes 0x0000-0x00FF and 0x4000-0x40FF, the common ones, found
// without a search.
struct CodeIndex {
    // The first index is 0 for codes 0x00xx and 1 for 0x40xx, the second is the low byte of the
    // code.
    uint8_t row[2][256];
};

constexpr CodeIndex make_code_index()
{
    // Value-initialised, so a code without a row keeps the 0 that means "none".
    CodeIndex index{};
    for (size_t i = 0; i < std::size(kCodes); ++i) {
        const uint16_t code = kCodes[i].code;
        // Within these two ranges code >> 14 is exactly 0 or 1. Class 2 codes are left out and go
        // through the binary search in find_code.
        if (code < 0x100 || (code >> 8) == 0x40)
            index.row[code >> 14][code & 0xFF] = uint8_t(i + 1);
    }
    return index;
}
static_assert(std::size(kCodes) < 255, "row numbers of the code index are bytes");
constexpr CodeIndex kCodeIndex = make_code_index();

// The row of a code, or nullptr when the table does not have it. The pointer refers to the
// constant table, so it stays valid and is not to be freed.
const CodeRow *find_code(uint16_t code)
{
    if (code < 0x100 || (code >> 8) == 0x40) {
        // The stored value is the row number plus one: 0 means no row, and k leads to row k - 1.
        const uint8_t k = kCodeIndex.row[code >> 14][code & 0xFF];
        return k ? &kCodes[k - 1] : nullptr;
    }
    const CodeRow *end = std::end(kCodes);
    const CodeRow *it = std::lower_bound(std::begin(kCodes), end, code,
                                         [](const CodeRow &r, uint16_t c) { return r.code < c; });
    // The search stops at the first row that is not below the code, which may be a different one:
    // 0xB500 lands on 0xB600 and must be reported as not found.
    return it != end && it->code == code ? it : nullptr;
}

// Picks the set for a channel by the first rule that reaches it. For code 202, channels 0 and 1
// give group 1, channel 2 gives group 3, channel 3 gives group 4, and channel 4 and up give
// SET_NONE.
uint8_t accepted_set(const CodeRow &row, uint32_t channel)
{
    for (const ChannelRule &c : row.accept)
        if (c.upto == 255 || channel <= c.upto)
            return c.set;
    return SET_NONE;
}

// Point types in ascending order of their names.
struct NameOrder {
    // A permutation of all type numbers, so that walking it once and testing a mask yields any set
    // already sorted by name.
    uint8_t types[POINT_TYPE_COUNT];
    NameOrder()
    {
        for (uint32_t t = 0; t < POINT_TYPE_COUNT; ++t)
            types[t] = uint8_t(t);
        // The order is strcmp's byte order, which puts the empty name of type 23 first and "---"
        // next, ahead of the letters.
        std::stable_sort(std::begin(types), std::end(types), [](uint8_t a, uint8_t b) {
            return std::strcmp(point_type_table[a].name, point_type_table[b].name) < 0;
        });
    }
};

const NameOrder &name_order()
{
    // Sorted once, on the first call, and shared by all later ones.
    static const NameOrder order;
    return order;
}

// ---- codes offered by a platform ----

template <size_t N>
DeviceCodeList list_of(const uint16_t (&codes)[N])
{
    // The array order is kept as the order of the result; nothing is sorted by name here, unlike
    // in build().
    DeviceCodeList l;
    for (uint16_t c : codes)
        l.append(c);
    return l;
}

// Platforms 0 and 3, in this order.
constexpr uint16_t kP03Class1Detectors[] = {0x4002, 20, 30, 32, 52, 51, 53, 0x4004, 0x4003, 0x4005, 0x4001};
// The class in these list names is the class asked for, not that of the codes: the lists mix codes
// such as 201 (class 0) and 0x400E (class 1).
constexpr uint16_t kP03Class1Modules[] = {0x400E, 201, 202, 0x400B, 208, 153, 154, 128, 129, 132, 133, 134,
                                          135, 155, 130, 206, 0x400A, 207, 0x400C, 131, 150, 152, 151};
constexpr uint16_t kP03Class0Detectors[] = {65, 0x4002, 31, 60, 20, 30, 32, 52, 51, 53, 0x4004, 0x4003,
                                            0x4005, 0x4001};
constexpr uint16_t kP03Class0Modules[] = {201, 0x400F, 202, 0x400B, 0x4012, 208, 153, 154, 128, 129, 132,
                                          135, 155, 133, 134, 130, 0x4010, 206, 0x400A, 0x4011, 207, 0x400C,
                                          139, 137, 0x400D, 209, 131, 150, 151, 152};

// Platforms 1 and 2: the first code is added as it is, then each is inserted by name or appended.
struct BuildStep {
    uint16_t code;
    // True places the code by name through insert_code_by_name, false puts it at the end whatever
    // its name.
    bool insert;
};
constexpr bool INS = true;
constexpr bool APP = false;

constexpr BuildStep kP1Class1Detectors[] = {
    {0x4002, APP}, {0x4004, INS}, {0x4003, INS}, {0x4005, INS}, {0x4001, INS}};
constexpr BuildStep kP1Class1Modules[] = {
    {0x400B, APP}, {153, INS}, {154, INS}, {150, INS}, {152, INS}, {151, INS}, {214, INS}};
constexpr BuildStep kP2Class1Detectors[] = {
    {0x4002, APP}, {0x4004, INS}, {0x4003, INS}, {0x4005, INS}, {0x4001, APP}};
// The step order matters where appends and inserts mix. 154, 150 and 152 go to the end unsorted,
// then 151 is placed before the first greater name, which is 153 at the front. The result is 151,
// 153, 0x400B, 154, 150, 152, 214.
constexpr BuildStep kP2Class1Modules[] = {
    {0x400B, APP}, {153, INS}, {154, APP}, {150, APP}, {152, APP}, {151, INS}, {214, APP}};
// Only the first step is an append, into an empty list, so the result is fully sorted by name and
// begins with 0xB800, "AD-10 (THER)".
constexpr BuildStep kP2Class2[] = {
    {0xB600, APP}, {0xB800, INS}, {0xB900, INS}, {0xB400, INS}, {0xB700, INS}, {0xB000, INS},
    {0xA800, INS}, {0xA801, INS}, {0xA400, INS}, {0xCD20, INS}, {0xCE00, INS}, {0xD800, INS},
    {0xD400, INS}, {0xD700, INS}, {0xC6A0, INS}, {0xC680, INS}, {0xC600, INS}, {0xDF00, INS},
    {0xF800, INS}, {0xF400, INS}, {0xF700, INS}, {0xF801, INS}, {0xF401, INS}, {0xF701, INS},
    {0xF403, INS}, {0xF121, INS}, {0xE821, INS}, {0xE861, INS}, {0xFF01, INS}};

// Replays the steps into an empty list, one after the other, since where an insert lands depends
// on what is already there.
template <size_t N>
DeviceCodeList build(const BuildStep (&steps)[N])
{
    DeviceCodeList l;
    for (const BuildStep &s : steps) {
        if (s.insert)
            insert_code_by_name(l, s.code);
        else
            l.append(s.code);
    }
    return l;
}

// The detectors come in by value, so the modules are appended to a copy and the caller's list
// stays as it was.
DeviceCodeList both(DeviceCodeList detectors, const DeviceCodeList &modules)
{
    for (uint16_t c : modules)
        detectors.append(c);
    return detectors;
}

// Stands in as the source until set_image_platform_source installs another, so that the pointer
// below can be called from the start.
uint8_t no_image_platform()
{
    return PLATFORM_NONE;
}

// Kept non-null: it starts with a function, and the setter replaces null by that same function.
// The three-argument allowed_point_types calls it without a test.
ImagePlatformSource g_platformSource = no_image_platform;

} // namespace

// ---- point types ----

const PointTypeRow *point_type_row(uint32_t type)
{
    // Unlike the accessors below, which fall back to an empty or zero value, this one returns
    // nullptr for a number outside the table, so the caller has to test it.
    return type < POINT_TYPE_COUNT ? &point_type_table[type] : nullptr;
}

const char *point_type_name(uint32_t type)
{
    // The fallback is an empty string rather than null, which lets device_address_text take strlen
    // of the result directly.
    return type < POINT_TYPE_COUNT ? point_type_table[type].name : "";
}

uint8_t point_type_raw_kind(uint32_t type)
{
    return type < POINT_TYPE_COUNT ? point_type_table[type].kind : uint8_t(PT_KIND_NONE);
}

uint8_t point_type_category(uint32_t type)
{
    return type < POINT_TYPE_COUNT ? point_type_table[type].category : 0;
}

bool point_type_is_listed(uint32_t type)
{
    return (point_type_category(type) & PT_CAT_LISTED) != 0;
}

// Reduces the table's kinds to 0 for detectors and 1 for modules, with inputs and outputs counted
// alike. Types without a kind (0 and 23) and numbers outside the table give -1.
int point_type_kind(uint32_t type)
{
    switch (point_type_raw_kind(type)) {
    case PT_KIND_DETECTOR:
        return 0;
    case PT_KIND_INPUT:
    case PT_KIND_OUTPUT:
        return 1;
    default:
        return -1;
    }
}

int point_type_cbe_class(uint32_t type)
{
    switch (point_type_raw_kind(type)) {
    case PT_KIND_DETECTOR:
        // Types 1 and 2 give 11, type 3 gives 10, and the remaining detectors, for instance 4,
        // give 12.
        return type == 1 || type == 2 ? 11 : type == 3 ? 10 : 12;
    case PT_KIND_INPUT:
        return 1;
    default:
        return 0;
    }
}

// The class 1 module code that stands for a type when no code is known. The type sets tested are
// disjoint, so their order does not matter; detectors and types in none of the sets, such as 33,
// give 0.
uint16_t point_type_default_code(uint32_t type)
{
    // Has to come before bit(), whose shift is undefined for numbers of 64 and more.
    if (type >= POINT_TYPE_COUNT)
        return 0;
    const uint64_t b = bit(type);
    if (b & (range(13, 22) | range(24, 26) | bit(28) | bit(29) | range(57, 59)))
        return 0x400B;
    if (b & (bit(27) | bit(54)))
        return 0x400D;
    if (b & (range(42, 51) | bit(53)))
        return 0x400A;
    if (type == 52)
        return 0x400C;
    return 0;
}

// Nonzero when the type exists for the class. The value is the mask bit itself and not 1: type 42
// (mask 0x3) gives 2 for class 0, 1 for class 1 and 0 for class 2.
uint8_t point_type_flag(uint32_t type, uint32_t cls)
{
    // Indexed by class; the bits are not in class order, since class 0 uses 0x2 and class 1 uses
    // 0x1.
    static constexpr uint8_t kClassBit[] = {0x2, 0x1, 0x4};
    if (type >= POINT_TYPE_COUNT || cls > 2)
        return 0;
    return point_type_table[type].class_mask & kClassBit[cls];
}

// ---- hardware codes ----

uint8_t code_class(uint16_t code)
{
    return class_of(code);
}

bool code_is_module(uint16_t code)
{
    // Classes 0 and 1 are decided by number alone, so a code without a row still gets an answer:
    // 141 counts as a module. A class 2 code without a row counts as a detector.
    if (class_of(code) != 2)
        return module_by_rule(code);
    const CodeRow *row = find_code(code);
    return row != nullptr && row->module;
}

const char *device_model_name(uint16_t code)
{
    const CodeRow *row = find_code(code);
    // An unknown code gives an empty string, which insert_code_by_name then sorts ahead of the
    // named codes.
    return row ? row->name : "";
}

uint8_t code_sub_count(uint16_t code)
{
    // Asked once or more per device record: one entry per code, 1 for codes not in the table.
    static const std::array<uint8_t, 0x10000> counts = [] {
        // The array starts uninitialised, so the fill has to come before the table rows overwrite
        // their entries. With 0x10000 entries every uint16_t code is a valid index.
        std::array<uint8_t, 0x10000> c;
        c.fill(1);
        for (const CodeRow &row : kCodes)
            c[row.code] = row.subs;
        return c;
    }();
    return counts[code];
}

// Inserts before the first entry with a greater name. The scan stops there, so the list is
// expected to be sorted already; on an unsorted one the code lands in front of the first greater
// name and not in a sorted place.
int insert_code_by_name(DeviceCodeList &list, uint16_t code)
{
    const char *name = device_model_name(code);
    size_t at = 0;
    // The <= passes over equal names, so codes with the same text keep the order in which they
    // were added.
    while (at < list.size() && std::strcmp(device_model_name(list[at]), name) <= 0)
        ++at;
    return list.insert(at, code) ? LIB_OK : LIB_ERR_FULL;
}

// The codes a platform offers for a class, in display order; combinations without a list give an
// empty one. On platforms 1 and 2, class 1 treats each kind other than DEVICE_KIND_DETECTOR as
// modules, and class 2 on platform 2 returns one mixed list whatever the kind.
DeviceCodeList allowed_device_codes(uint32_t platform, uint32_t cls, uint32_t kind)
{
    switch (platform) {
    case 0:
    case 3: {
        DeviceCodeList detectors, modules;
        if (cls == 0) {
            detectors = list_of(kP03Class0Detectors);
            modules = list_of(kP03Class0Modules);
        } else if (cls == 1) {
            detectors = list_of(kP03Class1Detectors);
            modules = list_of(kP03Class1Modules);
        } else {
            return {};
        }
        switch (kind) {
        case DEVICE_KIND_DETECTOR:
            return detectors;
        case DEVICE_KIND_MODULE:
            return modules;
        case DEVICE_KIND_BOTH:
            return both(detectors, modules);
        default:
            return {};
        }
    }
    case 1:
        if (cls == 1)
            return kind == DEVICE_KIND_DETECTOR ? build(kP1Class1Detectors) : build(kP1Class1Modules);
        return {};
    case 2:
        if (cls == 1)
            return kind == DEVICE_KIND_DETECTOR ? build(kP2Class1Detectors) : build(kP2Class1Modules);
        if (cls == 2)
            return build(kP2Class2);
        return {};
    default:
        return {};
    }
}

// The types a code accepts on a channel, sorted by name. The row's rule gives a set, the set a
// mask, and the mask is filtered by class. For code 132, class 2, channel 0, group 1 loses type 45
// (mask 0x3), which leaves MACK, MON3, MRES, MTAC, MTRB, NCMN, NONA, PULL, STAT.
SubTypeList allowed_point_types(uint16_t code, uint32_t cls, uint32_t channel, uint8_t image_platform)
{
    SubTypeList out;
    const CodeRow *row = find_code(code);
    if (!row)
        return out;
    const uint64_t members = set_members(accepted_set(*row, channel), cls, image_platform);
    if (!members)
        return out;
    // Classes above 2 skip the class filter. They are tested first because point_type_flag returns
    // 0 for them and would reject every type.
    for (uint8_t t : name_order().types)
        if ((members & bit(t)) && (cls > 2 || point_type_flag(t, cls)))
            out.append(t);
    return out;
}

SubTypeList allowed_point_types(uint16_t code, uint32_t cls, uint32_t channel)
{
    // The source is asked on each call, so a change of platform shows at once. The platform has an
    // effect only for codes that use group 6 when class 1 is asked.
    return allowed_point_types(code, cls, channel, g_platformSource());
}

void set_image_platform_source(ImagePlatformSource source)
{
    g_platformSource = source ? source : no_image_platform;
}

// The type a new device of this code starts with; 0 for an unknown code. It depends on neither
// class nor platform and is not checked against the accepted types.
uint8_t default_point_type(uint16_t code, uint32_t channel)
{
    const CodeRow *row = find_code(code);
    if (!row)
        return 0;
    // For code 206 the bound is 4: channels 0 to 4 give type 22 and channel 5 and up give 53. Rows
    // with a single default have the same type on both sides.
    return channel <= row->def.upto ? row->def.low : row->def.high;
}

// ---- sensitivity and alarm level ----

namespace {

// Highest sensitivity step, or 0 when the setting does not apply, which the callers use as the
// test for it.
uint8_t sensitivity_max(uint16_t code, uint32_t type)
{
    // Detector codes from 0xC000 up have 5 steps whatever the type, so this comes before the type
    // is looked at. Class 2 codes below that, such as 0xB800, go by the type's rule.
    if ((code & 0xC000) == 0xC000 && !code_is_module(code))
        return 5;
    if (type >= POINT_TYPE_COUNT || !(point_type_table[type].rule & PT_RULE_SENSITIVITY))
        return 0;
    if (type == 10)
        return 6;
    if (type == 60)
        return 10;
    return 9;
}

// The default sensitivity of a device whose maximum is `max`.
uint8_t sensitivity_default(uint8_t max)
{
    if (max == 0)
        return 0;
    if (max <= 2)
        return 1;
    // The middle step, rounded up for odd maxima: 5 gives 3, 6 gives 3, 9 gives 5 and 10 gives 5.
    return uint8_t((max + 1) / 2);
}

// Returns the value passed in if the type has an alarm level, otherwise 0. One test thus serves
// for both the maximum (5) and the default (4), and a nonzero result tells that the setting
// exists. Class 2 codes have none.
uint8_t alarm_level(uint16_t code, uint32_t type, uint8_t value)
{
    if (code & 0x8000)
        return 0;
    if (type < POINT_TYPE_COUNT && (point_type_table[type].rule & PT_RULE_ALARM_LEVEL))
        return value;
    return 0;
}

} // namespace

uint8_t max_sensitivity(uint16_t code, uint32_t type)
{
    return sensitivity_max(code, type);
}

uint8_t default_sensitivity(uint16_t code, uint32_t type)
{
    return sensitivity_default(sensitivity_max(code, type));
}

uint8_t max_alarm_level(uint16_t code, uint32_t type)
{
    return alarm_level(code, type, 5);
}

uint8_t default_alarm_level(uint16_t code, uint32_t type)
{
    return alarm_level(code, type, 4);
}

// Reports at most one of the two settings. Sensitivity is tried first, so a type whose rule has
// both shows only that one. Code 0xF401 gives high 5, normal 3 and low 1.
PointTypeDefaults point_type_defaults(uint16_t code, uint32_t type)
{
    // Value-initialised, so both flags are false and the numbers 0 when neither setting applies;
    // with an alarm level, high and low stay 0.
    PointTypeDefaults d{};
    const uint8_t maxSens = sensitivity_max(code, type);
    if (maxSens > 0) {
        d.has_sensitivity = true;
        d.high = maxSens;
        d.normal = sensitivity_default(maxSens);
        d.low = 1;
    } else if (alarm_level(code, type, 5) > 0) {
        d.has_alarm_level = true;
        d.normal = alarm_level(code, type, 4);
    }
    return d;
}

// ---- device text ----

int device_number(const DeviceEntry &entry)
{
    // Addresses are zero-based and run from 0 to 158. -1 tells device_address_text to fall back to
    // the raw address.
    if (entry.address() >= 159 || entry.point_type() == 0)
        return -1;
    // In mode 1 each channel of a module counts as an address of its own: address 10 with
    // sub-address 2 gives 12. In other modes the channels share the module's address.
    if (entry.is_module() && entry.mode() == 1)
        return entry.address() + entry.sub_address();
    return entry.address();
}

int device_extended_address(const DeviceEntry &entry, uint8_t brand)
{
    // Devices with bit 0x80 in the type byte are moved behind the 159 plain addresses, so address
    // 5 becomes 164. The brand tested here keeps its plain address.
    if ((entry.type_byte() & 0x80) && brand != BRAND_APOLLO)
        return entry.address() + 159;
    return entry.address();
}

namespace {

// The decimal digits of v at p; the position after them.
char *put_number(char *p, int v)
{
    // The two digits of n stand at offset 2 * n, leading zero included: 47 is at offset 94 and 5
    // gives "05".
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    if (v >= 0 && v < 1000) { // the usual case: up to three digits
        if (v < 10) {
            *p++ = char('0' + v);
            return p;
        }
        if (v >= 100) {
            *p++ = char('0' + v / 100);
            // The rest is written as a pair, which keeps an inner zero: 305 writes '3' and then
            // "05".
            v %= 100;
        }
        std::memcpy(p, kPairs + 2 * v, 2);
        return p + 2;
    }
    char digits[12];
    int n = 0;
    // Negated as unsigned, because the lowest int has no positive counterpart and negating it as
    // int would overflow.
    unsigned u = v < 0 ? 0u - unsigned(v) : unsigned(v);
    do {
        digits[n++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        *p++ = '-';
    // The digits were collected from the lowest up, so they are copied out backwards, after the
    // sign.
    while (n > 0)
        *p++ = digits[--n];
    return p;
}

} // namespace

int device_address_text(const DeviceEntry &entry, char *buf, size_t size)
{
    const bool module = entry.is_module();
    int number;
    int channels;
    const int n = device_number(entry);
    if (n >= 0) {
        number = n;
        // In mode 1 the channel is already part of the number, so one channel is assumed and no
        // ".n" follows: the example above becomes "C1L2M13 (MON3)".
        channels = entry.mode() == 1 ? 1 : code_sub_count(entry.code());
    } else {
        number = entry.address();
        // Without a device number the code's channel count is not used; a module shows its channel
        // only when the sub-address is above 0.
        channels = module ? entry.sub_address() + 1 : 1;
    }

    // "C%dL%dM%d.%d (": four numbers of at most 11 characters each and 6 other characters;
    // made in place when the buffer holds it whole.
    char local[4 * 11 + 6];
    // Strictly greater, which leaves a byte for the terminator after the longest possible head.
    const bool inPlace = buf && size > sizeof local;
    char *const head = inPlace ? buf : local;
    char *p = head;
    *p++ = 'C';
    // Cpu, line, address and sub-address are stored from 0 and shown from 1.
    p = put_number(p, entry.cpu() + 1);
    *p++ = 'L';
    p = put_number(p, entry.line() + 1);
    *p++ = module ? 'M' : 'S';
    p = put_number(p, number + 1);
    if (module && channels > 1) {
        *p++ = '.';
        p = put_number(p, entry.sub_address() + 1);
    }
    *p++ = ' ';
    *p++ = '(';
    const size_t headLength = size_t(p - head);
    // Modules are described by their point type, detectors by their model text. Both lookups give
    // an empty string when they find nothing, so strlen is valid.
    const char *name = module ? point_type_name(entry.point_type()) : device_model_name(entry.code());
    const size_t nameLength = std::strlen(name);
    const size_t length = headLength + nameLength + 1;

    // What fits of the text, terminated.
    if (buf && size > 0) {
        // One byte is set aside for the terminator. With size 8 the room is 7, and the example is
        // cut to "C1L2M11" without name or bracket.
        const size_t room = size - 1;
        size_t at = std::min(headLength, room);
        if (!inPlace)
            std::memcpy(buf, head, at);
        const size_t nameKept = std::min(nameLength, room - at);
        std::memcpy(buf + at, name, nameKept);
        at += nameKept;
        // The bracket is written only if the name left room for it; otherwise this position is the
        // one kept for the terminator.
        if (at < room)
            buf[at++] = ')';
        buf[at] = '\0';
    }
    return int(length);
}

std::unique_ptr<char[]> device_address_text(const DeviceEntry &entry)
{
    // More than the longest head needs, so the text is built in place. A name that does not fit in
    // the rest is cut, and the buffer is terminated all the same.
    constexpr size_t kSize = 100;
    std::unique_ptr<char[]> buf(new char[kSize]);
    device_address_text(entry, buf.get(), kSize);
    return buf;
}
