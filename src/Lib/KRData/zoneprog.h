// Zone programming (dataType 3), zone names (dataType 4) and group programming (dataType 5).
// Zones are numbered 1 to 2000 in all three records; zone 0 is no zone.
#pragma once

#include <cstdint>

#include "KRData/interface.h"
#include "KRData/namefield.h"
#include "KRData/krxprog.h"

namespace KRData {

constexpr uint16_t ZONE_COUNT = 2000;

// Night-and-day and pre-alarm flags (one bit per zone) and 4-bit correlation values.
class IF_ZoneProg : public IFace
{
public:
    static constexpr uint32_t LENGTH = 1500;
    static constexpr uint32_t OFF_NIGHT_AND_DAY = 0;  // bit (z - 1) % 8 of byte (z - 1) / 8
    static constexpr uint32_t OFF_PRE_ALARM = 250;
    static constexpr uint32_t OFF_CORRELATION = 500;  // odd zones low nibble, even zones high nibble

    IF_ZoneProg(KRConfBlock *block, uint32_t length, uint16_t version);

    // 0 for zone 0 and zones above 2000.
    uint8_t get_night_and_day(uint16_t zone) const;
    uint8_t get_pre_alarm(uint16_t zone) const;
    uint8_t get_correlation(uint16_t zone) const;
    // 0 changed (reported), -1 equal, LIB_ERR_RANGE for zone 0 and zones above 2000. The
    // correlation keeps its low 4 bits.
    int set_night_and_day(uint16_t zone, bool on);
    int set_pre_alarm(uint16_t zone, bool on);
    int set_correlation(uint16_t zone, uint8_t value);
};

// 2000 names of 32 Latin-1 bytes, zero-terminated when shorter, not terminated when full.
class IF_ZoneName : public IFace
{
public:
    static constexpr uint32_t LENGTH = 64000;
    static constexpr uint32_t NAME_SIZE = name_field::SIZE;

    IF_ZoneName(KRConfBlock *block, uint32_t length, uint16_t version);

    // Copies the 32 name bytes into dst (at least 32 bytes; zero-padded, no terminator added
    // after 32 characters): 0. Outside 1..2000 an empty string and LIB_ERR_RANGE.
    int get_name(uint16_t zone, char *dst) const;
    // At most 32 characters: 0 changed, -1 equal, LIB_ERR_RANGE outside 1..2000, LIB_ERR_INVALID for a null text.
    int set_name(uint16_t zone, const char *text);
    template <typename Z, if_integral<Z> = 0>
    int set_name(Z zone, const char *text) { return set_name(clamp_to<uint16_t>(zone), text); }
};

#pragma pack(push, 1)

// One group record: the compiled cause-and-effect expression and a flags byte.
struct GroupProgRec {
    static constexpr uint32_t SIZE = 33;
    static constexpr uint32_t OFF_FLAGS = 32;
    static constexpr uint8_t FLAG_DOUBLE_CONSENT = 0x01;

    uint8_t b[SIZE];

    // The stored expression (32 bytes).
    const uint8_t *cbe() const { return b; }
    uint8_t *cbe() { return b; }
    bool get_double_consent() const { return (b[OFF_FLAGS] & FLAG_DOUBLE_CONSENT) != 0; }
    // The double-consent bit alone.
    void set_double_consent(bool on)
    {
        b[OFF_FLAGS] = uint8_t((b[OFF_FLAGS] & ~FLAG_DOUBLE_CONSENT) | (on ? FLAG_DOUBLE_CONSENT : 0));
    }
};
static_assert(sizeof(GroupProgRec) == 33, "GroupProgRec must be 33 bytes");

#pragma pack(pop)

// 1600 records of 33 bytes: the compiled cause-and-effect expression (32 bytes) and a flags byte.
class IF_GroupProg : public IFace
{
public:
    static constexpr uint32_t LENGTH = 52800;
    static constexpr uint32_t GROUP_COUNT = 1600;
    static constexpr uint32_t GROUP_SIZE = 33;
    static constexpr uint32_t OFF_FLAGS = 32;
    static constexpr uint8_t FLAG_DOUBLE_CONSENT = 0x01;
    static constexpr uint8_t CBE_EMPTY = 0xF0;

    IF_GroupProg(KRConfBlock *block, uint32_t length, uint16_t version);

    static constexpr uint32_t group_offset(uint32_t group) { return GROUP_SIZE * group; }

    // Copy of group record g (0..1599): 0; LIB_ERR_RANGE above, `out` unchanged.
    int get_record(uint16_t group, GroupProgRec &out) const;
    // 0 changed (reported), -1 equal, LIB_ERR_RANGE above group 1599.
    int set_record(uint16_t group, const GroupProgRec &rec);
};

} // namespace KRData

namespace KRData_v2602 {

class ZoneProg final : public KRData::IF_ZoneProg
{
public:
    using IF_ZoneProg::IF_ZoneProg;
    // All zeros; reports the whole block.
    int set_default() override;
};

class ZoneName final : public KRData::IF_ZoneName
{
public:
    using IF_ZoneName::IF_ZoneName;
};

class GroupProg final : public KRData::IF_GroupProg
{
public:
    using IF_GroupProg::IF_GroupProg;
    // Every group: empty expression, double consent set; reports the whole block.
    int set_default() override;
};

} // namespace KRData_v2602
