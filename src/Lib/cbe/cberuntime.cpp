// The CBE runtime's state, initialisation, rings, status images and clock.
#include "cbe/cberuntime.h"

#include <cstring>
#include <ctime>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "OS/debuglog.h"
#include "OS/result.h"
#include "cbe/cbeclock.h"
#include "cbe/cbestate.h"

using KRData::DevSlot;
using KRData::PointRef;

namespace cbe {

namespace {

// The state, and the pointer every access goes through.
std::unique_ptr<Runtime> &holder()
{
    // Built on first use, so it is ready even if another static object asks for it during
    // start-up.
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}
// Plain copy of the holder's pointer; both must change together, as in rt() and CBE_ResetState.
Runtime *current = nullptr;

// In the order of the ring ids, which index it, and of the two arrays in the constructor.
const char *const kQueueNames[3] = {"LLCBEEventQueue", "CPUCBEEventQueue", "CBEEvToLIBQueue"};

} // namespace

// Ties each ring to its storage. The sizes must be powers of two, because positions wrap by
// masking with places - 1.
Runtime::Runtime()
{
    CBEEvent *const storage[3] = {llEvents, cpuEvents, libEvents};
    const uint16_t places[3] = {LL_PLACES, CPU_PLACES, LIB_PLACES};
    for (int q = 0; q < 3; ++q) {
        queues[q].places = places[q];
        queues[q].events = storage[q];
    }
}

// Creates the state on first access. A reference obtained here is no longer valid after
// CBE_ResetState, which replaces the object.
Runtime &rt()
{
    if (!current) {
        holder() = std::make_unique<Runtime>();
        current = holder().get();
    }
    return *current;
}

CBEClock &host_clock()
{
    static CBEHostClock clock;
    return clock;
}

// Either of the two init functions satisfies this check. They also create the mutex that the ring
// and status functions lock.
void require_init()
{
    if (!rt().initialised)
        os_Fatal("CBE non inizializzate!");
}

DevSlot find_slot(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub)
{
    Runtime &r = rt();
    const uint32_t key = uint32_t(cpu & 0x3F) | uint32_t(line & 0x07) << 6 | uint32_t(kind & 1) << 9 |
                         uint32_t(sub & 0x0F) << 10 | uint32_t(address) << 14;
    const auto it = r.slotCache.find(key);
    if (it != r.slotCache.end())
        return it->second;
    KRConf *conf = KRConf::instance();
    const KRData::ReadAccess<KRData::IF_DeviceStatusProg> index(conf->device_index_block());
    const DevSlot slot = index ? index->find_device(cpu, line, kind, address, sub) : DevSlot();
    // Failed lookups are kept too, so an unknown device isn't searched for again until an init
    // function clears the cache.
    r.slotCache.emplace(key, slot);
    return slot;
}

// Gives the numbers as people read them in the log, counted from 1; sub is passed on unchanged.
void log_ref_values(const PointRef &ref, int &cpu, int &line, char &kind, int &address, int &sub)
{
    cpu = ref.cpu() + 1;
    line = ref.line() + 1;
    kind = ref.kind() ? 'M' : 'S';
    address = ref.address() + 1;
    sub = ref.sub();
}

} // namespace cbe

using namespace cbe;

namespace {

CBEQueue &queue(CBEQueueId id)
{
    return rt().queues[id];
}

uint16_t mask_of(const CBEQueue &q)
{
    return uint16_t(q.places - 1);
}

// Events in the ring between the committed read position and the write position.
uint32_t occupancy(const CBEQueue &q)
{
    // In a ring of 8 places, write position 2 and read position 6 give (2 - 6) & 7 = 4 events. A
    // full ring would give 0 by this sum, hence the flag.
    return q.fullQueue ? q.places : uint32_t((q.Windex - q.Rindex) & mask_of(q));
}

// The put of every ring: 1 stored, 0 lost (the ring was full).
int put(CBEQueueId id, const CBEEvent &event)
{
    Runtime &r = rt();
    CBEQueue &q = queue(id);
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    // The new event is the one that is dropped; those already waiting keep their order.
    if (q.fullQueue) {
        ++r.overflows[id];
        os_DbgMask(1, "*** %s FULL (%d) ***\n", kQueueNames[id], int(r.overflows[id]));
        os_MutexUnlock(r.mutex);
        return 0;
    }
    const uint16_t next = uint16_t((q.Windex + 1) & mask_of(q));
    // This event takes the last place. It is still stored, so a ring uses all its places, and the
    // flag marks the equal indices as full.
    if (next == q.Rindex) {
        q.fullQueue = 1;
        if (id == CBE_Q_CPU)
            CBE_TRACE(28, " >>CPUCBEEventQueue.fullQueue!! \n");
    }
    q.events[q.Windex] = event;
    q.Windex = next;
    // Keeps the highest fill level seen. A full ring counts as places - 1, which matches the size
    // reported by the statistics functions.
    const uint32_t used = mask_of(q) - CBE_QueueFreeCount(&q, mask_of(q));
    if (used > r.maxOccupancy[id])
        r.maxOccupancy[id] = used;
    os_MutexUnlock(r.mutex);
    touch();
    return 1;
}

// Read ahead: 1 with the event, 0 when everything in the ring has been read.
int read_ahead(CBEQueueId id, CBEEvent *out, bool restart)
{
    Runtime &r = rt();
    CBEQueue &q = queue(id);
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    if (restart) {
        // Goes back to the oldest event not yet cleared, so a reader whose delivery failed can
        // repeat it.
        q.NewRindex = q.Rindex;
        q.readAhead = 0;
    }
    // A full ring read to its end has NewRindex back at Windex: the count tells it from an empty one.
    if (q.readAhead >= occupancy(q)) {
        os_MutexUnlock(r.mutex);
        return 0;
    }
    // Without a destination the event is simply skipped over.
    if (out)
        *out = q.events[q.NewRindex];
    // Only the read-ahead position moves. The place stays occupied until commit or an ack moves
    // Rindex, so a writer can't overwrite an event still being delivered.
    q.NewRindex = uint16_t((q.NewRindex + 1) & mask_of(q));
    ++q.readAhead;
    const uint32_t used = mask_of(q) - CBE_QueueFreeCount(&q, mask_of(q));
    if (used > r.maxOccupancy[id])
        r.maxOccupancy[id] = used;
    os_MutexUnlock(r.mutex);
    return 1;
}

// Releases the events read ahead so far; those put in since then remain. It belongs after a
// successful delivery, as the released events can't be read again.
void commit(CBEQueueId id)
{
    Runtime &r = rt();
    CBEQueue &q = queue(id);
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    q.Rindex = q.NewRindex;
    q.fullQueue = 0;
    q.readAhead = 0;
    os_MutexUnlock(r.mutex);
    touch();
}

void log_event(const char *where, const CBEEvent &e)
{
    if (!os_DbgIsMaskOn(28))
        return;
    if (e.b[0] == CBE_EV_GROUP) {
        const uint16_t w = e.word();
        os_DbgMask(28, "%s: GRUPPO %d edg:%d\n", where, (w & CBE_GE_INDEX) + 1, (w & CBE_GE_EDG) ? 1 : 0);
    } else if (e.b[0] == CBE_EV_TONE) {
        os_DbgMask(28, "%s: TONO %d\n", where, e.b[2]);
    } else if (e.b[0] == CBE_EV_ZONE_EXCL || e.b[0] == CBE_EV_ZONE_INCL) {
        os_DbgMask(28, "%s: ZONA %d tipo %d\n", where, e.word(), e.b[0]);
    } else {
        int c, l, a, s;
        char k;
        log_ref_values(e.ref(), c, l, k, a, s);
        os_DbgMask(28, "%s: tipo %d C%dL%d%c%d.%d\n", where, e.b[0], c, l, k, a, s);
    }
}

// Clears the count and the upper bits of the first word. The second holds the low 13 bits of the
// tick above three cleared bits, so the output bit starts as off: tick 5 is stored as 40.
void stamp_counters(uint16_t (*counters)[2], uint32_t n, uint32_t tick)
{
    for (uint32_t i = 0; i < n; ++i) {
        counters[i][0] = 0;
        counters[i][1] = uint16_t((tick << 3) & 0xFFF8);
    }
}

uint8_t *device_block(uint8_t *image, uint32_t block)
{
    return image + CBE_BLOCK_BYTES * block;
}

// Stores a 2-bit state in a device block of an image, noting a change.
void store_state(uint8_t *image, uint32_t block, uint32_t index, uint8_t state)
{
    uint8_t *b = device_block(image, block);
    // Comparing first means that the image is marked as changed only when a state really differs.
    if (KRData::get_2bit(b, index) != state) {
        KRData::set_2bit(b, index, state);
        touch_cpu_image(image);
    }
}

void store_group_status(uint8_t *image, uint32_t index, uint8_t value)
{
    uint8_t &s = image[CBE_GROUP_STATUS + index];
    if (s != value) {
        s = value;
        touch_cpu_image(image);
    }
}

} // namespace

// ---- state and clock ----

void CBE_ResetState()
{
    // The clock and the log buffer are taken out first, because replacing the holder's object
    // destroys the old state with all it owns.
    CBEClock *clock = current ? current->clock : nullptr;
    // The log buffer's memory is kept, emptied.
    std::unique_ptr<char[]> log = current ? std::move(current->sim.log) : nullptr;
    holder() = std::make_unique<Runtime>();
    current = holder().get();
    if (log) {
        log[0] = '\0';
        current->sim.log = std::move(log);
    }
    // Comes last, since it writes to the new state and starts the tick boundary from the restored
    // clock.
    CBE_SetClock(clock);
}

// Null selects the host clock. The boundary is set to the new clock's present time; otherwise the
// gap between two clocks would be counted as elapsed ticks.
void CBE_SetClock(CBEClock *clock)
{
    Runtime &r = rt();
    r.clock = clock;
    r.tickBoundary = CBE_ClockMs();
    r.sim.msStarted = false;
}

CBEClock *CBE_Clock()
{
    Runtime &r = rt();
    return r.clock ? r.clock : &host_clock();
}

uint32_t CBE_ClockMs()
{
    return CBE_Clock()->ms();
}

// ---- platform queries and hooks ----

uint8_t CBE_OwnCPU()
{
    return 0;
}

uint8_t CBE_OwnLL()
{
    return 0;
}

bool CBE_ActionsSuppressed()
{
    return false;
}

bool CBE_InhibitCondA()
{
    return false;
}

bool CBE_InhibitCondB()
{
    return false;
}

void CBE_AfterLLInit() {}

void CBE_OnLLQueueLow() {}

// ---- initialisation ----

uint16_t CBE_DirectGroups()
{
    const KRData::ReadAccess<KRData::IF_KrxProg> krx(KRConf::instance()->krx_block());
    if (!krx)
        os_FatalF("block == nullptr\n");
    return krx->get_direct_groups();
}

// Prepares the CPU side: group counters, flags and the CPU image, which also becomes the selected
// one. The rings are not touched here.
void CBE_CPUInitCBE()
{
    Runtime &r = rt();
    r.mutex = os_MutexCreate();
    std::memset(r.groupFlags, 0, sizeof r.groupFlags);
    stamp_counters(r.groupCounter, CBE_GROUPS, r.tick);
    r.cpuFlags = 0;
    CBE_SelectImage(1);
    std::memset(r.cpuImage, 0, sizeof r.cpuImage);
    // The reverse scan covers only the groups after the direct ones, so it starts at the first of
    // them.
    r.reverseScan = CBE_DirectGroups();
    r.slotCache.clear();
    r.initialised = true;
    touch_cpu_image(r.cpuImage);
    CBE_TRACE(22, "CBE_CPUInitCBE: gruppi diretti %d\n", r.reverseScan);
}

// Prepares the board side: its ring, image, device counters and copy state. It selects the board
// image, so when both init functions run, the later one decides which image the status functions
// use.
void CBE_LLInitCBE()
{
    Runtime &r = rt();
    r.mutex = os_MutexCreate();
    CBEQueue &q = r.queues[CBE_Q_LL];
    q.Rindex = q.NewRindex = q.Windex = 0;
    q.fullQueue = 0;
    q.readAhead = 0;
    for (CBEEvent &e : r.llEvents)
        e = CBEEvent();
    CBE_SelectImage(0);
    std::memset(r.llImage, 0, sizeof r.llImage);
    r.wordCopy = 0;
    r.copyState = false;
    std::memset(r.dirtyWords, 0, sizeof r.dirtyWords);
    // Starts the delay after which CBE_LLScan compares whole blocks; until then only marked words
    // are copied.
    r.copyTimer = CBE_ClockMs();
    std::memset(r.changedGroups, 0, sizeof r.changedGroups);
    r.groupScan = 0;
    for (auto &block : r.deviceCounter)
        stamp_counters(block, CBE_DEVICES, r.tick);
    r.llFlags = 0;
    r.slotCache.clear();
    r.initialised = true;
    touch();
    CBE_TRACE(22, "CBE_LLInitCBE\n");
    // Called last, so the hook finds a fully initialised state.
    CBE_AfterLLInit();
}

int CBE_IsInit()
{
    require_init();
    return 1;
}

// Takes the same mutex as the ring and status functions. Each call needs a matching CBE_Unlock.
void CBE_Lock()
{
    require_init();
    os_MutexLock(rt().mutex, OS_WAIT_FOREVER);
}

void CBE_Unlock()
{
    require_init();
    os_MutexUnlock(rt().mutex);
}

// ---- rings ----

CBEQueue *CBE_Queue(CBEQueueId id)
{
    return &queue(id);
}

// The mask must be the ring's places - 1. An empty ring of 8 gives 7, not 8, and read position 2
// with write position 5 gives 7 + 2 - 5 = 4. Full is tested first, since equal indices would
// otherwise look empty.
uint32_t CBE_QueueFreeCount(const CBEQueue *q, uint16_t mask)
{
    if (q->fullQueue)
        return 0;
    if (q->Rindex > q->Windex)
        return uint32_t(q->Rindex - q->Windex);
    return uint32_t(mask + q->Rindex - q->Windex);
}

// Twenty or more free places count as room. This is a warning level: L_LLPutCBEEvent tests it
// after storing and still reports success below it.
bool L_LLQueueHasRoom()
{
    require_init();
    const CBEQueue &q = queue(CBE_Q_LL);
    if (CBE_QueueFreeCount(&q, mask_of(q)) >= 20)
        return true;
    CBE_TRACE(28, " *** MENO DI VENTI **\n");
    return false;
}

// Returns 0 only if the ring was full and the event was lost.
int L_LLPutCBEEvent(const CBEEvent &event)
{
    if (!put(CBE_Q_LL, event))
        return 0;
    if (!L_LLQueueHasRoom())
        CBE_OnLLQueueLow();
    log_event("L_LLPutCBEEvent", event);
    return 1;
}

int CBE_ReadEventFromCBEOUT(CBEEvent *out, bool restart)
{
    require_init();
    if (read_ahead(CBE_Q_LL, out, restart))
        return 1;
    CBE_TRACE(28, "CBE_ReadEventFromCBEOUT EMPTY!\n");
    return 0;
}

// Removes n events from the front whether or not they have been read, and never more than the ring
// holds. Events read beyond n stay read.
void CBE_AckEventFromCBEOUT(uint32_t n)
{
    require_init();
    if (n == 0)
        return;
    Runtime &r = rt();
    CBEQueue &q = queue(CBE_Q_LL);
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    // Never past the events the ring holds.
    const uint32_t held = occupancy(q);
    if (n > held)
        n = held;
    q.Rindex = uint16_t((q.Rindex + n) & mask_of(q));
    q.fullQueue = 0;
    // With three events read ahead, an ack of 1 leaves two and keeps the reading position. An ack
    // of 3 or more starts reading afresh at the new front.
    if (q.readAhead > n) {
        q.readAhead = uint16_t(q.readAhead - n);
    } else {
        q.readAhead = 0;
        q.NewRindex = q.Rindex;
    }
    os_MutexUnlock(r.mutex);
    touch();
}

void CBE_ClearEventFromCBEOUT()
{
    require_init();
    commit(CBE_Q_LL);
}

// Events read but not yet acknowledged still count as present.
bool CBE_CBEOUTEmpty()
{
    require_init();
    const CBEQueue &q = queue(CBE_Q_LL);
    return !q.fullQueue && q.Rindex == q.Windex;
}

int L_CPUPutCBEEvent(const CBEEvent &event)
{
    return put(CBE_Q_CPU, event);
}

// Copies the events into the CPU ring for CBE_CBEEventRxHnd. The result is 1 in any case; whether
// an event found no place shows in the overflow count.
int CBE_CBEEventRx(uint8_t count, const CBEEvent *events)
{
    require_init();
    for (uint32_t i = 0; i < count; ++i) {
        CBE_TRACE(31, "CBE_CBEEventRx tipo %d\n", events[i].b[0]);
        L_CPUPutCBEEvent(events[i]);
    }
    return 1;
}

int L_CBEEventToLIB(const CBEEvent &event)
{
    if (!put(CBE_Q_LIB, event))
        return 0;
    const CBEQueue &q = queue(CBE_Q_LIB);
    CBE_TRACE(28, "L_CBEEventToLIB: posti:%d\n", int(CBE_QueueFreeCount(&q, mask_of(q))));
    log_event("L_CBEEventToLIB", event);
    return 1;
}

// Events stay in the ring until CBE_ClearCBEEventToLIB, so a caller can read a batch, send it and
// clear it, or read it again with restart.
int CBE_ReadCBEEventToLIB(CBEEvent *out, bool restart)
{
    require_init();
    const int got = read_ahead(CBE_Q_LIB, out, restart);
    const CBEQueue &q = queue(CBE_Q_LIB);
    CBE_TRACE(28, "CBE_ReadCBEEventToLIB POSTI: %d\n", int(CBE_QueueFreeCount(&q, mask_of(q))));
    return got;
}

void CBE_ClearCBEEventToLIB()
{
    require_init();
    const CBEQueue &q = queue(CBE_Q_LIB);
    CBE_TRACE(28, "CBE_ClearCBEEventToLIB nR:%d R:%d W:%d\n", q.NewRindex, q.Rindex, q.Windex);
    commit(CBE_Q_LIB);
}

bool CBE_CBEEventToLIBEmpty()
{
    require_init();
    const CBEQueue &q = queue(CBE_Q_LIB);
    return !q.fullQueue && q.Rindex == q.Windex;
}

// ---- status images ----

void CBE_SelectImage(int cpu)
{
    Runtime &r = rt();
    r.image = cpu ? r.cpuImage : r.llImage;
}

uint8_t *CBE_CurrentImage()
{
    return rt().image;
}

// Returns the two-bit state from the selected image. A device that isn't found also gives 0, the
// same value as normal or off, so the result alone can't tell them apart.
uint8_t CBE_GetDevStatus(const PointRef &ref, const KRData::DeviceProgImage *image)
{
    require_init();
    const uint8_t block = KRConf::instance()->get_device_prog_id(ref.cpu(), line_to_ll(ref.line()));
    uint32_t index;
    // A caller that already holds the block's device table can have the record searched there;
    // otherwise the cached slot is used. The block number comes from the configuration either way.
    if (image) {
        const int found = image->find_record(ref.line(), ref.kind(), ref.address(), ref.sub());
        index = found < 0 ? KRData::RECORD_NONE : uint32_t(found);
    } else {
        index = find_slot(ref).record;
    }
    if (index >= CBE_DEVICES) {
        std::printf("[CBE_GetDevStatus]offset = %d (%d)\n", int(index), int(block));
        return 0;
    }
    if (block >= CBE_BLOCKS)
        return 0;
    const uint8_t state = KRData::get_2bit(device_block(rt().image, block), index);
    CBE_TRACE(30, "CBE_GetDevStatus blocco %d indice %d stato %d\n", block, int(index), state);
    return state;
}

// Returns 1 for a device without a slot and 0 once stored. For this board it also marks the
// device's word for CBE_LLScan, under the same lock as the state.
int CBE_SetDevState(const PointRef &ref, uint8_t state)
{
    require_init();
    const DevSlot slot = find_slot(ref);
    if (slot.record >= CBE_DEVICES || slot.block >= CBE_BLOCKS)
        return 1;
    Runtime &r = rt();
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    store_state(r.image, slot.block, slot.record, uint8_t(state & 0x03));
    if (ref.cpu() == CBE_OwnCPU() && line_to_ll(ref.line()) == CBE_OwnLL()) {
        // One word holds eight devices of two bits each. Record 13 is in word 1, so bit 1 of the
        // first mark byte is set, even if the state was the same as before.
        const uint32_t word = slot.record / 8;
        if (!(r.dirtyWords[word / 8] & (1u << (word % 8)))) {
            r.dirtyWords[word / 8] |= uint8_t(1u << (word % 8));
            touch();
        }
    }
    os_MutexUnlock(r.mutex);
    return 0;
}

void CBE_SetModuleOutput(const PointRef &ref, bool on)
{
    require_init();
    // A detector is left unchanged; its state comes from its own events.
    if (ref.kind())
        CBE_SetDevState(ref, on ? 3 : 0);
}

// Maps an event to a device kind and a state. Exclusion and other events have no state here and
// return 1 without writing.
int CBE_SetDevStateByEvent(const PointRef &ref, uint8_t type)
{
    require_init();
    uint8_t kind;
    uint8_t state;
    switch (type) {
    case CBE_EV_DET_ALARM: kind = 0; state = 3; break;
    case CBE_EV_DET_PRE: kind = 0; state = 2; break;
    case CBE_EV_DET_FAULT: kind = 0; state = 1; break;
    case CBE_EV_DET_NORMAL: kind = 0; state = 0; break;
    case CBE_EV_MOD_ON: kind = 1; state = 3; break;
    case CBE_EV_MOD_FAULT: kind = 1; state = 1; break;
    case CBE_EV_MOD_OFF: kind = 1; state = 0; break;
    default: return 1;
    }
    PointRef r = ref;
    // The kind follows from the event type, so the bit in the reference is overwritten to address
    // the right device.
    r.b[1] = uint8_t((r.b[1] & ~0x20) | (kind << 5));
    return CBE_SetDevState(r, state);
}

void CBE_WriteCBEStatusTable(uint32_t count, const CBEEvent *events)
{
    require_init();
    Runtime &r = rt();
    for (uint32_t i = 0; i < count; ++i) {
        const CBEEvent &e = events[i];
        // Handled before the lock below, because CBE_SetDevState takes the mutex itself.
        if (e.b[0] != CBE_EV_GROUP) {
            CBE_SetDevStateByEvent(e.ref(), e.b[0]);
            continue;
        }
        const uint16_t w = e.word();
        const uint32_t index = w & CBE_GE_INDEX;
        if (index >= CBE_GROUPS)
            continue;
        uint8_t status = 0;
        // Without the edge bit the group is off and its status becomes 0, whatever the other bits
        // say.
        if (w & CBE_GE_EDG) {
            status = CBE_GS_ACTIVE;
            if (w & CBE_GE_MANY)
                status |= CBE_GS_MANY;
            if ((w & CBE_GE_THR) && (w & CBE_GE_SMK))
                status |= CBE_GS_HEAT_SMOKE;
        }
        os_MutexLock(r.mutex, OS_WAIT_FOREVER);
        store_group_status(r.image, index, status);
        os_MutexUnlock(r.mutex);
        CBE_TRACE(29, "CBE_WriteCBEStatusTable gr:%d status:%d\n", int(index) + 1, status);
    }
}

// Points into the live selected image, with no copy and no lock taken; null if the board has no
// block.
uint8_t *L_GetLLStatusBlock(uint8_t cpu, uint8_t ll)
{
    const uint8_t block = KRConf::instance()->get_device_prog_id(cpu, ll);
    return block < CBE_BLOCKS ? device_block(rt().image, block) : nullptr;
}

// Copies under the lock, so the caller gets one consistent block. The destination needs
// CBE_BLOCK_BYTES bytes.
int CBE_GetLLStatus(uint32_t block, uint8_t *dst)
{
    require_init();
    if (block >= CBE_BLOCKS)
        return LIB_ERR_RANGE;
    Runtime &r = rt();
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    std::memcpy(dst, device_block(r.image, block), CBE_BLOCK_BYTES);
    os_MutexUnlock(r.mutex);
    return LIB_OK;
}

uint8_t CBE_GetGroupStatus(uint32_t index)
{
    require_init();
    return index < CBE_GROUPS ? rt().image[CBE_GROUP_STATUS + index] : 0;
}

// Stores group states received from outside in the selected image and marks direct groups that
// went on or off, for CBE_LLScan to run their lists. Entries beyond the last group are ignored.
void CBE_WriteGroupStatus(uint32_t first, uint32_t count, const uint8_t *bytes)
{
    require_init();
    Runtime &r = rt();
    const uint32_t direct = CBE_DirectGroups();
    os_MutexLock(r.mutex, OS_WAIT_FOREVER);
    for (uint32_t i = 0; i < count && first + i < CBE_GROUPS; ++i) {
        const uint32_t index = first + i;
        const uint8_t stored = r.image[CBE_GROUP_STATUS + index];
        const uint8_t value = bytes[i];
        if (stored == value)
            continue;
        const bool wasOn = (stored & 0x07) != 0;
        const bool isOn = (value & 0x07) != 0;
        // A change from 4 to 6 is stored but not marked, as the group stays on. From 4 to 0 it is
        // marked, and its list then runs as a release.
        if (wasOn != isOn && index < direct)
            r.changedGroups[index / 8] |= uint8_t(1u << (index % 8));
        store_group_status(r.image, index, value);
        CBE_TRACE(24, "CBE_WriteGroupStatus gr:%d %d -> %d\n", int(index) + 1, stored, value);
    }
    os_MutexUnlock(r.mutex);
}

// Gives the type to pass to CBE_AlarmDevCBEAnalisys when a device of this kind activates; 0 means
// that the point type has no activation of its own.
uint8_t CBE_AlarmTypeOf(const KRData::DeviceProgRec &record)
{
    const int cls = point_type_cbe_class(record.get_point_type());
    switch (cls) {
    case 10:
    case 11:
    case 12:
    case 1:
        return uint8_t(cls);
    default:
        return 0;
    }
}

// ---- clock, time and hold ----

void cbe::clock_tick_at(uint32_t now)
{
    Runtime &r = rt();
    // Unsigned, so the difference stays right across a wrap of the millisecond counter.
    const uint32_t elapsed = now - r.tickBoundary;
    if (elapsed >= CBE_TICK_MS) {
        const uint32_t n = elapsed / CBE_TICK_MS;
        r.tick += n;
        // The boundary moves by whole ticks only. After two and a half ticks, two are counted and
        // the half remains for the next call, so irregular calls lose no time.
        r.tickBoundary += n * CBE_TICK_MS;
    }
}

void CBE_ClockTick()
{
    require_init();
    clock_tick_at(CBE_ClockMs());
}

uint32_t CBE_Tick()
{
    return rt().tick;
}

CBEDateTime CBE_GetDateTime()
{
    Runtime &r = rt();
    const time_t now = time_t(sim_now());
    struct tm tm = {};
    if (localtime_r(&now, &tm)) {
        // A leap second can be reported as 60; it is shown as 59 to stay in the usual range.
        r.dateTime.second = uint8_t(tm.tm_sec > 59 ? 59 : tm.tm_sec);
        r.dateTime.minute = uint8_t(tm.tm_min);
        r.dateTime.hour = uint8_t(tm.tm_hour);
        r.dateTime.day = uint8_t(tm.tm_mday);
        r.dateTime.month = uint8_t(tm.tm_mon + 1);
        r.dateTime.year = uint16_t(tm.tm_year + 1900);
        r.dateTime.weekday = uint8_t(tm.tm_wday);
    }
    // If the conversion fails, this is still the last good time.
    return r.dateTime;
}

// While the hold is on, ScanCBEMod leaves outputs as they are, apart from inhibited modules.
// Starting again during a hold restarts the period.
void CBE_StartOutputHold()
{
    require_init();
    Runtime &r = rt();
    r.holdStart = CBE_ClockMs();
    r.outputHold = true;
    touch();
}

void CBE_OutputHoldTimer()
{
    require_init();
    Runtime &r = rt();
    // Has to be called regularly, since the hold ends only here, once more than 5000 ms have
    // passed.
    if (r.outputHold && CBE_ClockMs() - r.holdStart > 5000) {
        r.outputHold = false;
        touch();
    }
}

// ---- statistics ----

void CBE_GetLLQueueOverflows(uint32_t *n)
{
    *n = rt().overflows[CBE_Q_LL];
}

void CBE_GetLLQueueMax(uint32_t *max, uint32_t *size)
{
    *max = rt().maxOccupancy[CBE_Q_LL];
    *size = LL_PLACES - 1;
}

// The CPU ring comes first, then the LIB ring.
void CBE_GetQueueOverflows(uint32_t pair[2])
{
    pair[0] = rt().overflows[CBE_Q_CPU];
    pair[1] = rt().overflows[CBE_Q_LIB];
}

void CBE_GetCPUQueueMax(uint32_t *cpuMax, uint32_t *cpuSize, uint32_t *libMax, uint32_t *libSize)
{
    *cpuMax = rt().maxOccupancy[CBE_Q_CPU];
    *cpuSize = CPU_PLACES - 1;
    *libMax = rt().maxOccupancy[CBE_Q_LIB];
    *libSize = LIB_PLACES - 1;
}

// ---- counters ----

uint16_t *CBE_GroupCounter(uint32_t index)
{
    // Points to the live pair of words: count with upper bits, then the stamp word. An index out
    // of range gives null.
    return index < CBE_GROUPS ? rt().groupCounter[index] : nullptr;
}

uint8_t CBE_GroupFlags(uint32_t index)
{
    return index < CBE_GROUPS ? rt().groupFlags[index] : 0;
}

uint16_t *CBE_DeviceCounter(uint32_t block, uint32_t index)
{
    return block < CBE_BLOCKS && index < CBE_DEVICES ? rt().deviceCounter[block][index] : nullptr;
}

CBEAnalisysCtx *CBE_CurrentCtx()
{
    return rt().ctx;
}

// Only the pointer is kept, so the context must outlive its use. Callers in the propagation code
// save the previous one and put it back.
void CBE_SetCurrentCtx(CBEAnalisysCtx *ctx)
{
    rt().ctx = ctx;
}

uint8_t *CBE_CPUFlags()
{
    return &rt().cpuFlags;
}

uint8_t *CBE_LLFlags()
{
    return &rt().llFlags;
}
