#include "zone.h"

#include <algorithm>
#include <utility>

#include "KRData/KRConf.h"
#include "KRData/KRStatus.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "OS/debuglog.h"
#include "OS/result.h"

namespace {

constexpr uint8_t kAllSetBit = 0x02;     // zone status: every listed device has its flag set
constexpr uint8_t kZone0PointType = 27;  // the type whose flag gives the zone-0 value
constexpr uint32_t kChunk = 64;          // elements per run of the list index (split at twice that)

} // namespace

// ---- Zone ----

Zone::Zone()
{
    m_lock = os_MutexCreate();
}

Zone::~Zone()
{
    os_MutexFree(m_lock);
}

int Zone::lock()
{
    return os_MutexLock(m_lock, OS_WAIT_FOREVER);
}

int Zone::unlock()
{
    return os_MutexUnlock(m_lock);
}

void Zone::clear()
{
    lock();
    // The elements are kept for the next fill: a rebuild allocates nothing per device.
    m_spare.splice(m_spare.end(), m_devices);
    m_chunks.clear();
    m_max = {};
    detectors = 0;
    inputs = 0;
    outputs = 0;
    unlock();
}

void Zone::swap(Zone &other)
{
    m_devices.swap(other.m_devices);
    m_spare.swap(other.m_spare);
    m_chunks.swap(other.m_chunks);
    std::swap(m_max, other.m_max);
    std::swap(activeCount, other.activeCount);
    std::swap(detectors, other.detectors);
    std::swap(inputs, other.inputs);
    std::swap(outputs, other.outputs);
    for (DeviceEntry &e : m_devices)
        e.conf = owner;
    for (DeviceEntry &e : other.m_devices)
        e.conf = other.owner;
}

Zone::Key Zone::key_of(const DeviceEntry &e)
{
    return {{e.cpu(), e.line(), uint8_t(e.is_module() ? 1 : 0), e.address(), e.sub_address()}};
}

namespace {

// a is greater than b in every component.
bool greater_in_all(const uint8_t *a, const uint8_t *b)
{
    return a[0] > b[0] && a[1] > b[1] && a[2] > b[2] && a[3] > b[3] && a[4] > b[4];
}

void raise_to(uint8_t *max, const uint8_t *k)
{
    for (int i = 0; i < 5; ++i)
        max[i] = std::max(max[i], k[i]);
}

} // namespace

void Zone::add_device(const DeviceEntry &entry)
{
    lock();
    const Key key = key_of(entry);
    // Only an element above every maximum can be greater in all five; the runs narrow the walk.
    bool placed = false;
    if (!m_devices.empty() && greater_in_all(m_max.c, key.c)) {
        for (size_t ci = 0; ci < m_chunks.size() && !placed; ++ci) {
            Chunk &chunk = m_chunks[ci];
            if (!greater_in_all(chunk.max.c, key.c))
                continue;
            auto it = chunk.first;
            for (uint32_t n = 0; n < chunk.count; ++n, ++it) {
                if (greater_in_all(key_of(*it).c, key.c)) {
                    insert_before(ci, it, entry, key);
                    placed = true;
                    break;
                }
            }
        }
    }
    if (!placed)
        append(entry, key);

    switch (point_type_raw_kind(entry.point_type())) {
    case PT_KIND_DETECTOR: ++detectors; break;
    case PT_KIND_INPUT: ++inputs; break;
    case PT_KIND_OUTPUT: ++outputs; break;
    default: break;
    }
    unlock();
}

void Zone::insert_before(size_t ci, List::iterator pos, const DeviceEntry &entry, const Key &key)
{
    Chunk &chunk = m_chunks[ci];
    const auto it = insert_at(pos, entry);
    if (pos == chunk.first)
        chunk.first = it;
    ++chunk.count;
    raise_to(chunk.max.c, key.c);
    raise_to(m_max.c, key.c);
    if (chunk.count > 2 * kChunk)
        split(ci);
}

Zone::List::iterator Zone::insert_at(List::iterator pos, const DeviceEntry &entry)
{
    if (m_spare.empty())
        return m_devices.insert(pos, entry);
    const List::iterator it = m_spare.begin();
    *it = entry;
    m_devices.splice(pos, m_spare, it);
    return it;
}

void Zone::append(const DeviceEntry &entry, const Key &key)
{
    const auto it = insert_at(m_devices.end(), entry);
    if (m_chunks.empty() || m_chunks.back().count >= kChunk)
        m_chunks.push_back({it, 1, key});
    else {
        ++m_chunks.back().count;
        raise_to(m_chunks.back().max.c, key.c);
    }
    raise_to(m_max.c, key.c);
}

void Zone::split(size_t ci)
{
    Chunk head = m_chunks[ci];
    Chunk tail{head.first, head.count - kChunk, {}};
    head.count = kChunk;
    head.max = {};
    for (uint32_t n = 0; n < kChunk; ++n, ++tail.first)
        raise_to(head.max.c, key_of(*tail.first).c);
    auto it = tail.first;
    for (uint32_t n = 0; n < tail.count; ++n, ++it)
        raise_to(tail.max.c, key_of(*it).c);
    m_chunks[ci] = head;
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(ci) + 1, tail);
}

void Zone::update_status(const KRData::IF_DeviceAuxProg &aux, Zones &table)
{
    lock();
    bool allSet = !m_devices.empty();
    uint8_t zone0 = 0;
    uint16_t active = 0;
    for (const DeviceEntry &e : m_devices) {
        const bool flag = aux.get_device_flag(e.block(), e.record()) != 0;
        if (flag)
            ++active;
        else
            allSet = false;
        if (zone == 0 && e.point_type() == kZone0PointType && !(e.is_module() && e.sub_address() != 0))
            zone0 = flag ? 1 : 0;
    }
    activeCount = active;
    unlock();

    if (zone == 0)
        table.m_zone0Status = zone0;
    else if (table.m_status)
        table.m_status->set_status(zone, kAllSetBit, allSet);
}

// ---- Zones ----

Zones::Zones(KRConf *owner, KRStatus *status) : m_owner(owner), m_status(status), m_zones(new Zone[COUNT])
{
    for (uint32_t z = 0; z < COUNT; ++z) {
        m_zones[z].zone = uint16_t(z);
        m_zones[z].owner = owner;
    }
}

Zones::~Zones() = default;

Zone &Zones::operator[](uint32_t zone)
{
    if (zone > LAST) {
        os_DbgError(__FILE__, "operator[]", __LINE__, "Invalid zone: %d\n", int(zone));
        zone = LAST;
    }
    return m_zones[zone];
}

uint32_t Zones::max_zone() const
{
    if (!m_owner)
        return 0;
    const uint16_t count = family_max_zones(model_family(uint32_t(m_owner->model())), m_owner->network() != 0);
    return count ? std::min<uint32_t>(count - 1u, LAST) : 0;
}

void Zones::clear()
{
    for (uint32_t z = 0; z < COUNT; ++z)
        m_zones[z].clear();
}

void Zones::swap(Zones &other)
{
    std::swap(m_zone0Status, other.m_zone0Status);
    for (uint32_t z = 0; z < COUNT; ++z)
        m_zones[z].swap(other.m_zones[z]);
}

void Zones::lock_all()
{
    const uint32_t last = max_zone();
    for (uint32_t z = 0; z <= last; ++z)
        m_zones[z].lock();
}

void Zones::unlock_all()
{
    const uint32_t last = max_zone();
    for (uint32_t z = 0; z <= last; ++z)
        m_zones[z].unlock();
}

int Zones::add_device(uint32_t zone, const DeviceEntry &entry)
{
    if (zone > LAST)
        return LIB_ERR_RANGE;
    m_zones[zone].add_device(entry);
    return LIB_OK;
}

int Zones::zone_status_update()
{
    os_DbgMask(1, "Inizio aggiornamento stato zone\n");
    const uint32_t start = os_GetMsTick();
    const uint32_t last = max_zone();
    {
        // While a file is being read the block may still hold an older record object;
        // the status is brought up to date after the upgrade.
        const KRData::ReadAccess<KRData::IF_DeviceAuxProg> aux(m_owner->aux_block());
        if (!aux) {
            os_DbgPrint(__FILE__, __func__, __LINE__, "board assignment not at the current version\n");
            return LIB_ERR_INVALID;
        }
        for (uint32_t z = 0; z <= last; ++z)
            m_zones[z].update_status(*aux, *this);
    }
    os_DbgMask(1, "Stato zone aggiornato (%d ms)\n", int(os_Elapsed(start)));
    return LIB_OK;
}

int Zones::zone_status_update(uint32_t zone)
{
    if (zone > LAST)
        return LIB_ERR_RANGE;
    const KRData::ReadAccess<KRData::IF_DeviceAuxProg> aux(m_owner->aux_block());
    if (aux)
        m_zones[zone].update_status(*aux, *this);
    return aux ? LIB_OK : LIB_ERR_INVALID;
}

int Zones::status_bit(uint32_t zone) const
{
    return m_status && (m_status->get_nibble(zone) & kAllSetBit) ? 1 : 0;
}
