// Zone status table of the configuration image: four status bits per zone, a byte for zone 0
// and an aggregate byte with the bits set in any zone.
#pragma once

#include <cstdint>

#include "OS/os.h"

class KRConf;

class KRStatus
{
public:
    static constexpr uint32_t SIZE = 1002;          // bytes of the status image
    static constexpr uint32_t OFF_ZONE0 = 0;        // status bits of zone 0 (whole byte)
    static constexpr uint32_t OFF_AGGREGATE = 1;    // OR of zone 0 and of every zone
    static constexpr uint32_t OFF_ZONES = 2;        // zone z at 2 + (z - 1) / 2: odd z low nibble, even z high
    static constexpr uint32_t ZONE_LAST = 2000;     // highest zone the image can hold

    // Called with (2 * first, 2 * last) zone byte of a changed range, both counted from byte 2.
    using Callback = void (*)(uint32_t first, uint32_t last);

    explicit KRStatus(KRConf *owner);
    ~KRStatus();
    KRStatus(const KRStatus &) = delete;
    KRStatus &operator=(const KRStatus &) = delete;

    // Sets (on) or clears (off) `bits` of a zone and keeps the aggregate up to date:
    // 0 changed, -1 nothing to do, LIB_ERR_INVALID zone above the model's highest zone.
    int set_status(uint32_t zone, uint8_t bits, bool on);
    // Replaces the four bits of a zone (zone 0: the whole byte); the aggregate is left alone.
    // 0, or LIB_ERR_INVALID for a zone above the model's highest zone.
    int set_status(uint32_t zone, uint8_t bits);
    // The four bits of a zone; zone 0 answers its whole byte, a zone above 2000 answers 0.
    uint8_t get_nibble(uint32_t zone) const;

    // Raw range access to the status image: 0, LIB_ERR_INVALID null buffer, LIB_ERR_RANGE range beyond the image.
    int get_data(uint32_t offset, uint32_t length, void *dst);
    // Writes a range, recomputes the CRC and reports changed zone bytes to the callback.
    int set_data(uint32_t offset, uint32_t length, const void *src);
    void set_callback(Callback callback) { m_callback = callback; }
    // Exchanges the status images and CRCs with another table; the sensitivity level and the
    // callback stay.
    void swap(KRStatus &other);

    // The model's highest zone number (0 while the model has no zones).
    uint32_t max_zone() const;
    uint16_t crc() const { return m_crc; }
    // The sensitivity level the CBE runtime derives (0, 1 or 2); read by nothing else.
    uint32_t sens_level() const { return m_sensLevel; }
    void set_sens_level(uint32_t level) { m_sensLevel = level; }
    const uint8_t *image() const { return m_image; }
    KRConf *owner() const { return m_owner; }

private:
    bool any_zone_has(uint8_t bit, uint32_t last) const;

    KRConf *m_owner;
    uint32_t m_sensLevel = 0;
    uint8_t m_image[SIZE] = {};
    uint8_t m_mirror[SIZE] = {};
    uint16_t m_crc = 0xFFFF;
    os_RWLock m_lock = nullptr;
    Callback m_callback = nullptr;
};
