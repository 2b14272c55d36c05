/*
 * Keeps the zone status image in memory, two zones packed in each byte, and guards its changes
 * with one read/write lock. Both set_status forms edit a single zone, and the three-argument one
 * also maintains the aggregate byte. get_data and set_data move raw byte ranges. Only set_data
 * refreshes the CRC and the mirror, which is how it finds zone bytes changed since its last report
 * to the callback.
 */
#include "KRStatus.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "KRData/KRConf.h"
#include "KRData/tables.h"
#include "OS/debuglog.h"
#include "OS/result.h"
#include "OS/utils.h"

#define KS_LOG(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)

namespace {

// Byte and nibble mask of zone z (1 to 2000).
uint32_t zone_byte(uint32_t zone)
{
    // Zones 1 and 2 share byte 2, and zone 2000 lands in byte 1001, the last of the image. Zone 0
    // must be handled before the call, because zone - 1 would wrap.
    return KRStatus::OFF_ZONES + (zone - 1) / 2;
}

unsigned zone_shift(uint32_t zone)
{
    return (zone & 1) ? 0 : 4;
}

} // namespace

KRStatus::KRStatus(KRConf *owner) : m_owner(owner)
{
    m_lock = os_RWLockCreate();
}

KRStatus::~KRStatus()
{
    os_RWLockFree(m_lock);
}

void KRStatus::swap(KRStatus &other)
{
    std::swap(m_image, other.m_image);
    // The mirror travels with its image; otherwise the next set_data would compare against the
    // other table's bytes.
    std::swap(m_mirror, other.m_mirror);
    std::swap(m_crc, other.m_crc);
}

uint32_t KRStatus::max_zone() const
{
    if (!m_owner)
        return 0;
    const uint16_t count = family_max_zones(model_family(uint32_t(m_owner->model())), m_owner->network() != 0);
    // The family's count includes zone 0, so the highest number is one less. A count of 0 must not
    // be decremented.
    return count ? std::min<uint32_t>(count - 1u, ZONE_LAST) : 0;
}

bool KRStatus::any_zone_has(uint8_t bit, uint32_t last) const
{
    if (bit > 0x0F || last == 0)
        return false;
    // Whole bytes hold two zones; an odd last zone has only the low nibble of its byte.
    const uint8_t both = uint8_t(bit | (bit << 4));
    // With last = 5 the loop covers bytes 2 and 3 (zones 1 to 4) and the return line tests the low
    // nibble of byte 4. With last = 4, byte 3 is whole and the loop covers it too.
    const uint32_t fullEnd = zone_byte(last) + ((last & 1) ? 0 : 1);
    for (uint32_t i = OFF_ZONES; i < fullEnd; ++i)
        if (m_image[i] & both)
            return true;
    return (last & 1) && (m_image[zone_byte(last)] & bit);
}

int KRStatus::set_status(uint32_t zone, uint8_t bits, bool on)
{
    const uint32_t last = max_zone();
    if (zone > last) {
        KS_LOG("Invalid Zone (%d)\n", int(zone));
        return LIB_ERR_INVALID;
    }
    uint8_t *slot;
    uint8_t placed;
    if (zone == 0) {
        slot = &m_image[OFF_ZONE0];
        placed = bits;
    } else {
        bits &= 0x0F;
        slot = &m_image[zone_byte(zone)];
        placed = uint8_t(bits << zone_shift(zone));
    }
    if (((*slot & placed) != 0) == on)
        return LIB_NOCHANGE;

    os_RWLockWrite(m_lock, OS_WAIT_FOREVER);
    const uint8_t old = *slot;
    if (on)
        *slot = uint8_t(old | placed);
    else
        *slot = uint8_t(old & ~placed);
    if (*slot == old) {
        os_RWLockUnlock(m_lock);
        return LIB_NOCHANGE;
    }
    if (on) {
        m_image[OFF_AGGREGATE] |= bits;
    } else {
        // A bit leaves the aggregate once neither zone 0 nor any zone has it.
        for (unsigned k = 0; k < 8; ++k) {
            const uint8_t bit = uint8_t(1u << k);
            // Bits 4 to 7 exist in zone 0 alone, so any_zone_has answers false for them.
            if (!(bits & bit) || (m_image[OFF_ZONE0] & bit) || any_zone_has(bit, last))
                continue;
            m_image[OFF_AGGREGATE] &= uint8_t(~bit);
        }
    }
    os_RWLockUnlock(m_lock);
    return LIB_OK;
}

int KRStatus::set_status(uint32_t zone, uint8_t bits)
{
    if (zone > max_zone()) {
        KS_LOG("Invalid Zone (%d)\n", int(zone));
        return LIB_ERR_INVALID;
    }
    os_RWLockWrite(m_lock, OS_WAIT_FOREVER);
    if (zone == 0) {
        m_image[OFF_ZONE0] = bits;
    } else {
        const unsigned shift = zone_shift(zone);
        uint8_t &b = m_image[zone_byte(zone)];
        b = uint8_t((b & ~(0x0F << shift)) | ((bits & 0x0F) << shift));
    }
    os_RWLockUnlock(m_lock);
    return LIB_OK;
}

uint8_t KRStatus::get_nibble(uint32_t zone) const
{
    if (zone == 0)
        return m_image[OFF_ZONE0];
    if (zone > ZONE_LAST)
        return 0;
    return uint8_t((m_image[zone_byte(zone)] >> zone_shift(zone)) & 0x0F);
}

int KRStatus::get_data(uint32_t offset, uint32_t length, void *dst)
{
    if (!dst)
        return LIB_ERR_INVALID;
    // The sum is made in 64 bits because a large offset plus length could wrap in 32 bits and pass
    // the check.
    if (uint64_t(offset) + length > SIZE)
        return LIB_ERR_RANGE;
    os_RWLockRead(m_lock, OS_WAIT_FOREVER);
    if (length)
        std::memcpy(dst, m_image + offset, length);
    os_RWLockUnlock(m_lock);
    return LIB_OK;
}

int KRStatus::set_data(uint32_t offset, uint32_t length, const void *src)
{
    if (!src)
        return LIB_ERR_INVALID;
    if (uint64_t(offset) + length > SIZE)
        return LIB_ERR_RANGE;
    os_RWLockWrite(m_lock, OS_WAIT_FOREVER);
    if (length)
        std::memcpy(m_image + offset, src, length);
    m_crc = crc16(m_image, SIZE);
    bool changed = false;
    uint32_t first = 0, end = 0;
    if (m_callback && length && offset + length > OFF_ZONES) {
        // Bytes 0 and 1 are not zone bytes. A write of 5 bytes at offset 0 compares bytes 2 to 4
        // and reports (0, 4).
        first = std::max(offset, OFF_ZONES);
        end = offset + length; // at most SIZE, so the last zone byte is 1001 at most
        if (std::memcmp(m_image + first, m_mirror + first, end - first) != 0) {
            std::memcpy(m_mirror + first, m_image + first, end - first);
            changed = true;
        }
    }
    const Callback callback = m_callback;
    os_RWLockUnlock(m_lock);
    // The callback runs after the unlock, so it can call get_data without meeting a lock this
    // thread still holds.
    if (changed)
        callback(2 * (first - OFF_ZONES), 2 * (end - 1 - OFF_ZONES));
    return LIB_OK;
}
