/*
 * Keeps each zone's devices in a list cut into runs, where every run in use and the whole list
 * carry per-component key maxima that let an insertion skip runs. Entries come in through
 * add_device, which puts them in front of a greater entry or at the tail and divides runs that
 * grow too long. update_status later walks the finished list against the board-assignment flags
 * and hands the result to the owning table. A zone's lock guards filling, clearing and recounting,
 * but not swapping or reading through devices().
 */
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
    // The runs keep their room for the next fill.
    for (size_t ci = 0; ci < m_used; ++ci)
        m_chunks[ci].items.clear();
    m_used = 0;
    m_count = 0;
    m_max = {};
    detectors = 0;
    inputs = 0;
    outputs = 0;
    unlock();
}

// Number, owner and lock stay with each object, and neither lock is taken, so the caller must keep
// other users of both zones away.
void Zone::swap(Zone &other)
{
    m_chunks.swap(other.m_chunks);
    std::swap(m_used, other.m_used);
    std::swap(m_count, other.m_count);
    std::swap(m_max, other.m_max);
    std::swap(activeCount, other.activeCount);
    std::swap(detectors, other.detectors);
    std::swap(inputs, other.inputs);
    std::swap(outputs, other.outputs);
    // The exchanged entries still name the image they came from, so the pointer is rewritten on
    // both sides.
    for (size_t ci = 0; ci < m_used; ++ci)
        for (DeviceEntry &e : m_chunks[ci].items)
            e.conf = owner;
    for (size_t ci = 0; ci < other.m_used; ++ci)
        for (DeviceEntry &e : other.m_chunks[ci].items)
            e.conf = other.owner;
}

// The view points into m_chunks and takes no lock; adding, clearing or swapping while it is in use
// invalidates it.
Zone::Devices Zone::devices() const
{
    const Chunk *first = m_chunks.data();
    return Devices(first, first + m_used, m_count);
}

const DeviceEntry &Zone::Devices::const_iterator::operator*() const
{
    return m_chunk->items[m_index];
}

Zone::Devices::const_iterator &Zone::Devices::const_iterator::operator++()
{
    // No run in use is empty, so index 0 of the next run is either an entry or exactly end(). With
    // runs of 64 and 10 entries, index 63 steps to the second run, and index 9 there steps to
    // end().
    if (++m_index == m_chunk->items.size()) {
        ++m_chunk;
        m_index = 0;
    }
    return *this;
}

namespace {

// a is greater than b in every one of the five components.
bool greater_in_all(const uint8_t *a, const uint8_t *b)
{
    // This is no total order, so the list cannot be searched by bisection. The third component is
    // 0 or 1, so nothing exceeds a module's key and a module goes to the tail.
    return a[0] > b[0] && a[1] > b[1] && a[2] > b[2] && a[3] > b[3] && a[4] > b[4];
}

// Raises every byte of max to that of k; the unused bytes are 0 in both.
void raise_to(uint8_t *max, const uint8_t *k)
{
    for (int i = 0; i < 8; ++i)
        max[i] = std::max(max[i], k[i]);
}

} // namespace

void Zone::add_device(const DeviceEntry &entry)
{
    lock();
    const Key key = key_of(entry);
    // Only an element above every maximum can be greater in all five; the runs narrow the walk.
    bool placed = false;
    if (m_count != 0 && greater_in_all(m_max.c, key.c)) {
        for (size_t ci = 0; ci < m_used && !placed; ++ci) {
            const Chunk &chunk = m_chunks[ci];
            // The maxima may stem from different entries, so a run that passes can still hold no
            // match: leading components (1,2) and (2,1) give the maximum (2,2), which beats (1,1)
            // although neither entry does. The search then continues with the next run.
            if (!greater_in_all(chunk.max.c, key.c))
                continue;
            for (size_t n = 0; n < chunk.items.size(); ++n) {
                if (greater_in_all(key_of(chunk.items[n]).c, key.c)) {
                    insert_before(ci, n, entry, key);
                    placed = true;
                    break;
                }
            }
        }
    }
    if (!placed)
        append(entry, key);
    ++m_count;

    switch (point_type_raw_kind(entry.point_type())) {
    case PT_KIND_DETECTOR: ++detectors; break;
    case PT_KIND_INPUT: ++inputs; break;
    case PT_KIND_OUTPUT: ++outputs; break;
    default: break;
    }
    unlock();
}

void Zone::insert_before(size_t ci, size_t pos, const DeviceEntry &entry, const Key &key)
{
    Chunk &chunk = m_chunks[ci];
    chunk.items.insert(chunk.items.begin() + std::ptrdiff_t(pos), entry);
    raise_to(chunk.max.c, key.c);
    raise_to(m_max.c, key.c);
    // Reached at 129 entries. The split may move the runs in memory, so chunk must not be used
    // after it.
    if (chunk.items.size() > 2 * kChunk)
        split(ci);
}

Zone::Chunk &Zone::new_chunk(size_t at)
{
    if (m_used == m_chunks.size()) {
        m_chunks.emplace_back();
        m_chunks.back().items.reserve(kChunk);
    }
    // The spare run right after those in use moves to its place.
    std::rotate(m_chunks.begin() + std::ptrdiff_t(at), m_chunks.begin() + std::ptrdiff_t(m_used),
                m_chunks.begin() + std::ptrdiff_t(m_used) + 1);
    // With three runs in use and at = 1, the order A B C S has become A S B C.
    ++m_used;
    Chunk &chunk = m_chunks[at];
    // A reused run still has the maxima of its former entries.
    chunk.max = {};
    return chunk;
}

void Zone::append(const DeviceEntry &entry, const Key &key)
{
    Chunk &chunk = m_used == 0 || m_chunks[m_used - 1].items.size() >= kChunk ? new_chunk(m_used)
                                                                                 : m_chunks[m_used - 1];
    chunk.items.push_back(entry);
    raise_to(chunk.max.c, key.c);
    raise_to(m_max.c, key.c);
}

void Zone::split(size_t ci)
{
    // This call comes first because it may relocate the runs, which would leave a reference to
    // head dangling.
    Chunk &tail = new_chunk(ci + 1);
    Chunk &head = m_chunks[ci];
    tail.items.assign(head.items.begin() + kChunk, head.items.end());
    head.items.resize(kChunk);
    // raise_to cannot lower a maximum, so the head's is rebuilt from the 64 entries it kept; m_max
    // still holds, as no entry left the list.
    head.max = {};
    for (const DeviceEntry &e : head.items)
        raise_to(head.max.c, key_of(e).c);
    for (const DeviceEntry &e : tail.items)
        raise_to(tail.max.c, key_of(e).c);
}

void Zone::update_status(const KRData::IF_DeviceAuxProg &aux, Zones &table)
{
    lock();
    // An empty zone thus gets its status bit cleared.
    bool allSet = m_count != 0;
    uint8_t zone0 = 0;
    uint16_t active = 0;
    for (const DeviceEntry &e : devices()) {
        const bool flag = aux.get_device_flag(e.block(), e.record()) != 0;
        if (flag)
            ++active;
        else
            allSet = false;
        // With several matching devices the last in list order decides; a module counts only at
        // sub-address 0.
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
    // A count of 500 gives 499 as the last zone, 0 gives zone 0 alone, and anything above 2002 is
    // capped at 2001.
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

// Locks are taken in ascending order. The range follows the owner's model and network setting, so
// these must not change before unlock_all, or a different set of zones would be released.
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
