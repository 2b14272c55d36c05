// Zone table of the configuration image: per zone (0 to 2001) the list of its programmed devices,
// counters by point-type kind and the number of devices whose board-assignment flag is set.
// The lists are refilled by the device-index rebuild; the zone status follows from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "KRData/device_entry.h"
#include "OS/os.h"
#include "OS/result.h"

class KRConf;
class KRStatus;
class Zones;
namespace KRData {
class IF_DeviceAuxProg;
}

class Zone
{
    struct Chunk;

public:
    // The devices in list order, read through the runs that hold them.
    class Devices
    {
    public:
        class const_iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = DeviceEntry;
            using difference_type = std::ptrdiff_t;
            using pointer = const DeviceEntry *;
            using reference = const DeviceEntry &;

            const_iterator(const Chunk *chunk, size_t index) : m_chunk(chunk), m_index(index) {}
            reference operator*() const;
            pointer operator->() const { return &**this; }
            const_iterator &operator++();
            bool operator==(const const_iterator &o) const { return m_chunk == o.m_chunk && m_index == o.m_index; }
            bool operator!=(const const_iterator &o) const { return !(*this == o); }

        private:
            const Chunk *m_chunk;
            size_t m_index;
        };

        Devices(const Chunk *first, const Chunk *last, size_t count) : m_first(first), m_last(last), m_count(count) {}
        const_iterator begin() const { return {m_first, 0}; }
        const_iterator end() const { return {m_last, 0}; }
        bool empty() const { return m_count == 0; }
        size_t size() const { return m_count; }

    private:
        const Chunk *m_first;
        const Chunk *m_last;
        size_t m_count;
    };

    Zone();
    ~Zone();
    Zone(const Zone &) = delete;
    Zone &operator=(const Zone &) = delete;

    int lock();
    int unlock();

    // Empties the list and the three counters; activeCount stays until the next status update.
    void clear();
    // Inserts a copy in front of the first element that is greater in CPU, line, kind, address
    // and sub-address at once, else at the tail; counts it by the kind of its point type.
    void add_device(const DeviceEntry &entry);
    // Recomputes activeCount from the board-assignment flags and writes the zone's status:
    // bit value 2 in the status table for zones 1 to 2001, the zone-0 byte of the table for zone 0.
    void update_status(const KRData::IF_DeviceAuxProg &aux, Zones &table);

    // Exchanges the lists and counters with a zone of the same number in another table; the devices
    // then name the image of their new zone.
    void swap(Zone &other);

    Devices devices() const;
    size_t count() const { return m_count; }

    uint16_t zone = 0;
    uint16_t activeCount = 0;   // devices with their flag set, as of the last status update
    uint16_t detectors = 0;
    uint16_t inputs = 0;
    uint16_t outputs = 0;
    KRConf *owner = nullptr;

private:
    // CPU, line, kind, address, sub-address of an entry; the last three bytes stay 0, so that the
    // keys are compared and raised eight bytes at a time.
    struct Key {
        uint8_t c[8];
    };
    // A run of consecutive devices of the list with the per-component maxima of their keys.
    struct Chunk {
        std::vector<DeviceEntry> items;
        Key max;
    };

    static Key key_of(const DeviceEntry &e)
    {
        return {{e.cpu(), e.line(), uint8_t(e.is_module() ? 1 : 0), e.address(), e.sub_address(), 0, 0, 0}};
    }
    void insert_before(size_t chunk, size_t pos, const DeviceEntry &entry, const Key &key);
    void append(const DeviceEntry &entry, const Key &key);
    // An empty run at position `at` among the runs in use, from the spare runs when there is one.
    Chunk &new_chunk(size_t at);
    void split(size_t chunk);

    os_Mutex m_lock = nullptr;
    // Runs 0 to m_used - 1 hold the list, none of them empty; the runs after them are emptied ones
    // kept with their room for the next fill, so that a rebuild allocates nothing per device.
    std::vector<Chunk> m_chunks;
    size_t m_used = 0;
    size_t m_count = 0;
    Key m_max = {};
};

class Zones
{
public:
    static constexpr uint32_t COUNT = 2002;
    static constexpr uint32_t LAST = COUNT - 1;

    // `status` receives the zone status bits; it may be null (then only zone 0 and the counts are kept).
    Zones(KRConf *owner, KRStatus *status);
    ~Zones();
    Zones(const Zones &) = delete;
    Zones &operator=(const Zones &) = delete;

    // Zones 0 to 2001; a larger number is logged as an error and gives zone 2001.
    Zone &operator[](uint32_t zone);

    // The family's zone count N of the image's model: zones 0 to N are in use.
    uint32_t max_zone() const;

    void clear();
    // Exchanges every zone's lists, counters and the zone-0 status with another table.
    void swap(Zones &other);
    void lock_all();
    void unlock_all();
    // 0, or LIB_ERR_RANGE for a zone above 2001 (nothing listed).
    int add_device(uint32_t zone, const DeviceEntry &entry)
    {
        if (zone > LAST)
            return LIB_ERR_RANGE;
        m_zones[zone].add_device(entry);
        return LIB_OK;
    }

    // Status of zones 0 to N from the board-assignment block (dataType 198): 0, or LIB_ERR_INVALID when the
    // block does not hold a current record object (nothing updated).
    int zone_status_update();
    // The same for one zone (0 to 2001; LIB_ERR_RANGE above), the block locked for that zone alone.
    int zone_status_update(uint32_t zone);

    // Bit value 2 of the zone's status nibble: 0 or 1.
    int status_bit(uint32_t zone) const;

    uint8_t zone0_status() const { return m_zone0Status; }
    KRStatus *status() const { return m_status; }
    KRConf *owner() const { return m_owner; }

private:
    friend class Zone;

    KRConf *m_owner;
    KRStatus *m_status;
    uint8_t m_zone0Status = 0;
    std::unique_ptr<Zone[]> m_zones;
};
