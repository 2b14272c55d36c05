/*
 * Gives typed access to the zone flags, zone names and group records that lie as packed bytes in a
 * block image. Setters check the number, compare the new bytes with the stored ones, and write and
 * report through notify only when something differs, so that an equal value leaves the block
 * unreported. The set_default methods instead rewrite the whole image and report it
 * unconditionally.
 */
#include "zoneprog.h"

#include <cstring>

#include "KRData/namefield.h"
#include "OS/debuglog.h"
#include "OS/os.h"
#include "OS/result.h"

namespace KRData {

namespace {

bool zone_valid(uint16_t zone)
{
    return zone >= 1 && zone <= ZONE_COUNT;
}

// Byte and bit of a zone in a 250-byte flag array.
uint8_t zone_bit(const uint8_t *flags, uint16_t zone)
{
    // The zone must have passed zone_valid, since 0 would wrap to a huge index. Zone 10 gives z =
    // 9, which is bit 1 of byte 1.
    const uint32_t z = uint32_t(zone) - 1;
    return uint8_t((flags[z / 8] >> (z % 8)) & 1);
}

// Sets or clears the bit of a zone in the 250-byte flag array at `offset`.
int set_zone_bit(IF_ZoneProg &prog, uint32_t offset, uint16_t zone, bool on)
{
    if (!zone_valid(zone))
        return LIB_ERR_RANGE;
    const uint32_t z = uint32_t(zone) - 1;
    uint8_t &b = prog.image()[offset + z / 8];
    const uint8_t bit = uint8_t(1u << (z % 8));
    const uint8_t next = on ? uint8_t(b | bit) : uint8_t(b & ~bit);
    if (next == b)
        return LIB_NOCHANGE;
    b = next;
    // Only the touched byte is reported; for the pre-alarm flag of zone 10 that is offset 250 + 1
    // = 251.
    prog.notify(CHANGE_INSTALLED, offset + z / 8, 1);
    return LIB_OK;
}

} // namespace

// The 1500 bytes are 250 of night-and-day bits, 250 of pre-alarm bits and 1000 of correlation
// nibbles.
IF_ZoneProg::IF_ZoneProg(KRConfBlock *block, uint32_t length, uint16_t version) : IFace(block, length, version)
{
    check_length(length, LENGTH, "ZoneProg");
}

uint8_t IF_ZoneProg::get_night_and_day(uint16_t zone) const
{
    return zone_valid(zone) ? zone_bit(image() + OFF_NIGHT_AND_DAY, zone) : 0;
}

uint8_t IF_ZoneProg::get_pre_alarm(uint16_t zone) const
{
    return zone_valid(zone) ? zone_bit(image() + OFF_PRE_ALARM, zone) : 0;
}

uint8_t IF_ZoneProg::get_correlation(uint16_t zone) const
{
    if (!zone_valid(zone))
        return 0;
    // Two zones share a byte: zones 3 and 4 both use offset 501, zone 3 its low and zone 4 its
    // high nibble.
    const uint8_t b = image()[OFF_CORRELATION + (zone - 1) / 2];
    return (zone & 1) ? (b & 0x0F) : uint8_t(b >> 4);
}

int IF_ZoneProg::set_night_and_day(uint16_t zone, bool on)
{
    return set_zone_bit(*this, OFF_NIGHT_AND_DAY, zone, on);
}

int IF_ZoneProg::set_pre_alarm(uint16_t zone, bool on)
{
    return set_zone_bit(*this, OFF_PRE_ALARM, zone, on);
}

int IF_ZoneProg::set_correlation(uint16_t zone, uint8_t value)
{
    if (!zone_valid(zone))
        return LIB_ERR_RANGE;
    const uint32_t offset = OFF_CORRELATION + (zone - 1) / 2;
    uint8_t &b = image()[offset];
    const uint8_t nibble = value & 0x0F;
    // The neighbour's nibble must survive: with 0x35 stored, writing 7 for an even zone gives
    // 0x75.
    const uint8_t next = (zone & 1) ? uint8_t((b & 0xF0) | nibble) : uint8_t((b & 0x0F) | nibble << 4);
    if (next == b)
        return LIB_NOCHANGE;
    b = next;
    notify(CHANGE_INSTALLED, offset, 1);
    return LIB_OK;
}

IF_ZoneName::IF_ZoneName(KRConfBlock *block, uint32_t length, uint16_t version) : IFace(block, length, version)
{
    check_length(length, LENGTH, "ZoneName");
}

int IF_ZoneName::get_name(uint16_t zone, char *dst) const
{
    if (!dst)
        return LIB_ERR_INVALID;
    if (!zone_valid(zone)) {
        // A caller that ignores the result still finds a terminated string.
        dst[0] = '\0';
        return LIB_ERR_RANGE;
    }
    name_field::get(image() + NAME_SIZE * (zone - 1), dst);
    return LIB_OK;
}

int IF_ZoneName::set_name(uint16_t zone, const char *text)
{
    // The zone is checked before the text, so a bad zone with a null text gives LIB_ERR_RANGE.
    if (!zone_valid(zone)) {
        OS_DBG_ERROR("zoneNbr = %d ( > %d || == 0)\n", int(zone), int(ZONE_COUNT));
        return LIB_ERR_RANGE;
    }
    if (!text)
        return LIB_ERR_INVALID;
    const uint32_t offset = NAME_SIZE * (zone - 1);
    if (name_field::set(image() + offset, text) != LIB_OK)
        return LIB_NOCHANGE;
    notify(CHANGE_INSTALLED, offset, NAME_SIZE);
    return LIB_OK;
}

IF_GroupProg::IF_GroupProg(KRConfBlock *block, uint32_t length, uint16_t version) : IFace(block, length, version)
{
    check_length(length, LENGTH, "GroupProg");
}

int IF_GroupProg::get_record(uint16_t group, GroupProgRec &out) const
{
    // The last group, 1599, starts at 52767 and its 33 bytes end exactly at the record length of
    // 52800.
    if (group >= GROUP_COUNT)
        return LIB_ERR_RANGE;
    std::memcpy(out.b, image() + group_offset(group), GROUP_SIZE);
    return LIB_OK;
}

int IF_GroupProg::set_record(uint16_t group, const GroupProgRec &rec)
{
    if (group >= GROUP_COUNT)
        return LIB_ERR_RANGE;
    uint8_t *p = image() + group_offset(group);
    if (std::memcmp(p, rec.b, GROUP_SIZE) == 0)
        return LIB_NOCHANGE;
    std::memcpy(p, rec.b, GROUP_SIZE);
    notify(CHANGE_INSTALLED, group_offset(group), GROUP_SIZE);
    return LIB_OK;
}

} // namespace KRData

namespace KRData_v2602 {

int ZoneProg::set_default()
{
    std::memset(image(), 0, length());
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

int GroupProg::set_default()
{
    std::memset(image(), 0, length());
    for (uint32_t g = 0; g < GROUP_COUNT; ++g) {
        uint8_t *rec = image() + group_offset(g);
        // Zeroing alone is not enough, because an empty expression is marked by CBE_EMPTY in its
        // first byte.
        rec[0] = CBE_EMPTY;
        rec[OFF_FLAGS] = FLAG_DOUBLE_CONSENT;
    }
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

} // namespace KRData_v2602
