/*
 * Keeps the configuration image as one block per data type, together with the state worked out
 * from it: device status index, zone lists, network flag. Block changes arrive at on_block_change,
 * which redoes the dependent part, unless hooks are suspended for a bulk rewrite; post_load then
 * brings everything into agreement in a fixed order. Conf holds a CRC and a validity flag per
 * type, and CmpCRC sets the flags by comparing the CRCs with a given list. Validity changes are
 * announced as codes in a ring that drops duplicates still waiting.
 */
#include "KRConf.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "OS/debuglog.h"
#include "OS/result.h"

#define KC_LOG(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)

using namespace KRData;

// ---- Conf ----

Conf::Conf(KRConf *o) : owner(o)
{
    lock = os_MutexCreate();
    for (auto &c : crcList)
        c = 0xAAAA;
    for (int t = 0; t < KRCONF_BLOCKS; ++t)
        blocks[t] = std::make_unique<KRConfBlock>(owner, this, uint8_t(t));
}

Conf::~Conf()
{
    os_MutexFree(lock);
}

// A type out of range is logged and gives null, so callers either test the type beforehand or
// handle null.
KRConfBlock *Conf::operator[](uint32_t dataType)
{
    if (dataType >= KRCONF_BLOCKS) {
        os_DbgError(__FILE__, "operator[]", __LINE__, "Invalid dataType: %d\n", int(dataType));
        return nullptr;
    }
    return blocks[dataType].get();
}

int Conf::is_valid(uint32_t dataType) const
{
    return dataType < KRCONF_BLOCKS ? valid[dataType] : 0;
}

// Starts at type 2, as do the allValid scan and CmpCRC: types 0 and 1 have no part in the verdict.
int Conf::count_invalid() const
{
    int n = 0;
    for (int t = 2; t < KRCONF_BLOCKS; ++t)
        n += valid[t] ? 0 : 1;
    return n;
}

// Returns LIB_OK only when the flag really flips, and callers use that to decide whether to
// signal. It sends no signal itself, so CmpCRC can change many flags and announce them once.
int Conf::l_set_valid(uint32_t dataType, bool v)
{
    if (dataType >= KRCONF_BLOCKS)
        return LIB_ERR_INVALID;
    if (bool(valid[dataType]) == v)
        return LIB_NOCHANGE;
    os_DbgMask(1, "%s(%d, %d)\n", "l_set_valid", int(dataType), int(v));
    os_MutexLock(lock, -1);
    valid[dataType] = v ? 1 : 0;
    if (v) {
        // Setting a flag may complete the set, which takes a scan of the others; clearing one
        // settles the answer at once.
        if (!allValid) {
            bool all = true;
            for (int t = 2; t < KRCONF_BLOCKS && all; ++t)
                all = valid[t] != 0;
            if (all) {
                allValid = 1;
                os_DbgMask(1, "%s now all_valid = %d\n", "l_set_valid", int(allValid));
            }
        }
    } else {
        allValid = 0;
    }
    os_MutexUnlock(lock);
    return LIB_OK;
}

int Conf::set_valid_signal(uint32_t dataType, bool v)
{
    const int rc = l_set_valid(dataType, v);
    if (rc == LIB_OK)
        owner->signal(SIG_VALID_CHANGED);
    return rc;
}

int Conf::set_valid_all(bool flag)
{
    os_DbgMask(1, "%s(%d)\n", "set_valid_all", int(flag));
    owner->signal(SIG_VALID_CHANGED);
    os_MutexLock(lock, -1);
    std::memset(valid, flag ? 1 : 0, sizeof valid);
    allValid = flag ? 1 : 0;
    os_MutexUnlock(lock);
    return LIB_OK;
}

int Conf::set_valid_all_if_changed(bool flag)
{
    if (bool(allValid) == flag)
        return LIB_NOCHANGE;
    return set_valid_all(flag);
}

// Returns the lowest type whose CRC differs, or KRCONF_BLOCKS when all match. Both CRC lists leave
// out types 0 and 1, so type 70 is at index 68. changedOut is filled without gaps and needs room
// for KRCONF_BLOCKS - 2 entries; it and changedCount may be null.
int Conf::CmpCRC(const uint16_t *crcs, uint8_t *changedOut, int *changedCount)
{
    int first = KRCONF_BLOCKS;
    bool anyChanged = false;
    int count = 0;
    for (int t = 2; t < KRCONF_BLOCKS; ++t) {
        const uint16_t stored = crcList[t - 2];
        const uint16_t given = crcs[t - 2];
        if (stored != given) {
            os_DbgMask(1, "Conf::CmpCRC: crc fail(0x%.4X != 0x%.4X), type=%d\n", unsigned(stored), unsigned(given), t);
            if (changedOut)
                changedOut[count] = uint8_t(t);
            ++count;
            if (first == KRCONF_BLOCKS)
                first = t;
            // The call is the right side of |=, which does not short-circuit, so the flag is
            // updated for this type even when an earlier one has already changed.
            anyChanged |= l_set_valid(uint32_t(t), false) == LIB_OK;
        } else {
            anyChanged |= l_set_valid(uint32_t(t), true) == LIB_OK;
        }
    }
    if (changedCount)
        *changedCount = count;
    // l_set_valid raises allValid only when a flag flips. If type 0 was cleared earlier, allValid
    // is 0 while the compared types are all still valid; nothing flips above, and this sets it
    // again.
    if (first == KRCONF_BLOCKS && !allValid) {
        set_valid_all(true);
        anyChanged = false; // set_valid_all has signalled already
    }
    if (anyChanged)
        owner->signal(SIG_VALID_CHANGED);
    return first;
}

// ---- KRConf ----

namespace {

// Feeds the devices of a device-index rebuild into the image's zone lists.
class ZoneSink : public KRData::DeviceListSink
{
public:
    explicit ZoneSink(Zones &zones) : m_zones(zones) {}
    void clear() override
    {
        // The lock taken here stays held through the add calls until finish, so that the lists are
        // not seen half filled. A rebuild that calls clear must therefore also reach finish.
        m_zones.lock_all();
        m_zones.clear();
    }
    void add(const DeviceEntry &entry) override { m_zones.add_device(entry.zone(), entry); }
    void finish() override { m_zones.unlock_all(); }

private:
    Zones &m_zones;
};

// Created during static initialisation; every part of the program reaches it through instance().
KRConf *const g_instance = KRConf::instance();

} // namespace

KRConf *KRConf::instance()
{
    // Built on the first call, whichever static initialiser makes it, and not deleted afterwards.
    // The platform source calls instance() again, so it must not run until this initialiser has
    // returned.
    static KRConf *conf = [] {
        auto *c = new KRConf(KRCONF_MODEL_UNSET);
        set_image_platform_source([] { return KRConf::instance()->platform(); });
        return c;
    }();
    return conf;
}

KRConf::KRConf(int model) : m_conf(this), m_model(model), m_status(this), m_zones(this, &m_status), m_modbus(this)
{
    set_modbus_sink(m_modbus.sink());
    // The nothrow form returns null on failure, which lets os_Fatal report it instead of an
    // exception leaving the constructor.
    m_ring.reset(new (std::nothrow) uint16_t[RING_SIZE]());
    if (!m_ring)
        os_Fatal("Out of Memory");
    m_ringLock = os_RWLockCreate();
}

KRConf::~KRConf()
{
    os_RWLockFree(m_ringLock);
}

// Turns a 0-based id within a kind into its block; a bad id is a fatal error, not a return code.
KRConfBlock *KRConf::get_block(uint32_t id, uint32_t first, uint32_t last)
{
    const uint32_t sum = first + id;
    // The id test also catches a sum that wraps: first 5 with id 0xFFFFFFFF gives 4, which would
    // pass the other two tests.
    if (sum > 0xFFFF || id > 0xFFFF || sum > last)
        os_FatalF("Invalid id (%d) for datatype %d\n", int(id), int(sum & 0xFFFF));
    KRConfBlock *block = m_conf[sum];
    if (!block)
        os_FatalF("block == nullptr\n");
    return block;
}

KRConfBlock *KRConf::kind_block(KRData::RecordKind kind, uint32_t id)
{
    return get_block(id, kind, KRData::kind_last(kind));
}

int KRConf::get_data(uint32_t dataType, void *dst, uint32_t length, uint32_t offset, uint32_t *lengthOut)
{
    if (dataType >= KRCONF_BLOCKS)
        return LIB_ERR_RANGE;
    KRConfBlock *block = m_conf[dataType];
    if (!block) {
        KC_LOG("block(%d) = null\n", int(dataType));
        return LIB_ERR_NOT_FOUND;
    }
    return block->get_data(dst, length, offset, lengthOut);
}

int KRConf::set_data(uint32_t dataType, const void *src, uint32_t length, uint32_t offset)
{
    KRConfBlock *block = dataType < KRCONF_BLOCKS ? m_conf[dataType] : nullptr;
    if (!block) {
        KC_LOG("block(%d) = null\n", int(dataType));
        return LIB_ERR_NOT_FOUND;
    }
    return block->set_data(src, length, offset);
}

// Differs from set_data in the code for a type out of range: LIB_ERR_RANGE, as in get_data,
// instead of LIB_ERR_NOT_FOUND.
int KRConf::set_data_checked(uint32_t dataType, const void *src, uint32_t length, uint32_t offset)
{
    if (dataType >= KRCONF_BLOCKS)
        return LIB_ERR_RANGE;
    return set_data(dataType, src, length, offset);
}

KRConfBlock *KRConf::data_block(uint32_t dataType)
{
    return dataType >= 2 && dataType < KRCONF_BLOCKS ? m_conf.blocks[dataType].get() : nullptr;
}

int KRConf::chunk_count(uint32_t dataType, uint32_t size)
{
    KRConfBlock *block = data_block(dataType);
    if (!block || size == 0)
        return 0;
    // Rounds up so that a short last chunk counts: 100 bytes in chunks of 32 give 131 / 32 = 4.
    // The sum is 64-bit so that it cannot wrap.
    return int((uint64_t(block->get_length()) + size - 1) / size);
}

// Returns 1 when a chunk was read, else 0, also for an n past the last chunk. Chunks count from 0.
int KRConf::read_chunk(uint32_t dataType, uint32_t n, uint32_t size, void *dst, uint32_t *lengthOut)
{
    KRConfBlock *block = data_block(dataType);
    if (!block || size == 0)
        return 0;
    const uint64_t start = uint64_t(n) * size;
    const uint32_t length = block->get_length();
    if (length == 0 || start >= length)
        return 0;
    // With 100 bytes and size 32, chunk 3 starts at 96 and has 4 bytes. The tests above keep this
    // from being 0, which get_data would take as "to the end".
    const uint32_t chunk = uint32_t(std::min<uint64_t>(size, length - start));
    return block->get_data(dst, chunk, uint32_t(start), lengthOut) == LIB_OK ? 1 : 0;
}

int KRConf::write_at(uint32_t dataType, const void *src, uint32_t length, uint32_t offset)
{
    KRConfBlock *block = data_block(dataType);
    // Length 0 is refused here because set_data at offset 0 would take it as a whole image and
    // read that much from src.
    if (!block || length == 0)
        return 0;
    return block->set_data(src, length, offset) == LIB_OK ? 1 : 0;
}

int KRConf::check_range(uint32_t dataType, uint32_t offset, uint32_t length)
{
    KRConfBlock *block = data_block(dataType);
    return block ? block->check_range(offset, length) : LIB_ERR_RANGE;
}

// The new object belongs to this function until set_iface returns LIB_OK; from then on the block
// owns it.
int KRConf::set_default(uint32_t dataType, uint16_t version)
{
    KRConfBlock *block = dataType < KRCONF_BLOCKS ? m_conf[dataType] : nullptr;
    if (!block)
        return LIB_ERR_RANGE;
    DataBlock::IFace *obj = block->create_iface(0, version);
    if (!obj) {
        KC_LOG("no iface\n");
        return LIB_ERR_GENERAL;
    }
    int rc = obj->set_default();
    if (rc != LIB_OK) {
        KC_LOG("set default failed\n");
        delete obj;
        return rc;
    }
    rc = block->set_iface(obj);
    if (rc != LIB_OK) {
        KC_LOG("set_iface failed\n");
        delete obj;
        return rc;
    }
    return LIB_OK;
}

// Stops at the first failure, leaving the blocks before it already reset.
int KRConf::set_default_all(uint16_t version)
{
    for (uint32_t t = KIND_KRX; t <= KIND_DEVICE_AUX; ++t) {
        const int rc = set_default(t, version);
        if (rc != LIB_OK)
            return rc;
    }
    return LIB_OK;
}

int KRConf::update_all(uint16_t version)
{
    for (uint32_t t = KIND_KRX; t <= KIND_DEVICE_STATUS; ++t) {
        const int rc = m_conf[t]->update(version);
        if (rc != LIB_OK)
            return rc;
    }
    return LIB_OK;
}

void KRConf::set_hooks_suspended(bool on)
{
    // crcs_deferred is read before and after the change, so the waiting CRCs are computed just
    // when the deferral really ends, not while something else still holds it.
    const bool waited = crcs_deferred();
    m_hooksSuspended = on;
    if (waited && !crcs_deferred())
        update_crcs();
}

// Returns the previous setting so that a caller can put it back, which lets such sections nest.
bool KRConf::set_crcs_deferred(bool on)
{
    const bool before = m_crcsDeferred;
    const bool waited = crcs_deferred();
    m_crcsDeferred = on;
    if (waited && !crcs_deferred())
        update_crcs();
    return before;
}

void KRConf::update_crcs()
{
    // A block whose lock is held elsewhere gets its CRC at that unlock.
    for (uint32_t t = 0; t < KRCONF_BLOCKS; ++t) {
        KRConfBlock *block = m_conf[t];
        // The lock is taken only to be released: DataBlock::unlock is where a dirty block's CRC is
        // computed and its mark cleared. Timeout 0 avoids waiting for a busy block.
        if (block && block->is_dirty() && block->rd_lock(0) == 0)
            block->unlock();
    }
}

void KRConf::on_block_change(const ChangeEvent &event)
{
    // Events are dropped here, not queued, so whoever suspends the hooks has to bring the derived
    // state up to date afterwards, as init_model does with post_load.
    if (m_hooksSuspended)
        return;
    const auto kind = record_kind(event.dataType);
    // While holding, device and auxiliary changes are only noted, one flag per kind, so any number
    // of edits leaves a single piece of work for later.
    if (m_holding && (kind == KIND_DEVICE || kind == KIND_DEVICE_AUX)) {
        (kind == KIND_DEVICE ? m_heldDevice : m_heldAux) = true;
        return;
    }
    switch (kind) {
    case KIND_KRX:
        // A KRX change that arrives while a check is in progress must not start another one.
        if (!m_checking)
            check_krxProg(false);
        break;
    case KIND_DEVICE:
        follow_device_change();
        break;
    case KIND_DEVICE_AUX:
        m_zones.zone_status_update();
        break;
    default:
        break;
    }
}

void KRConf::follow_device_change()
{
    // Device changes raised during a rebuild would otherwise start a rebuild inside the rebuild.
    if (m_rebuilding)
        return;
    // The rebuild refills the zone lists, so the zone status is updated after it.
    rebuild_device_status(false);
    m_zones.zone_status_update();
}

uint8_t KRConf::platform() const
{
    return family_platform(model_family(uint32_t(m_model)));
}

void KRConf::set_network_from(const uint8_t *krx)
{
    // Needs both a model family that has a network and a non-zero network byte in the record; that
    // byte alone is not enough.
    m_network = family_has_network(model_family(krx[KRData::krx::OFF_MODEL])) && krx[KRData::krx::OFF_NETWORK] ? 1 : 0;
}

int KRConf::init_model(int model)
{
    m_model = model;
    // The blocks are rebuilt together; post_load brings them into agreement once at the end.
    HooksSuspended held(this);
    // With hooks active, each block reset here could start checks and rebuilds against neighbours
    // that still hold the old image.
    const int rc = set_default_all(KRData_curr::VERSION);
    held.resume();
    if (rc != LIB_OK)
        return rc;
    post_load();
    return LIB_OK;
}

// Moves the derived state along with the blocks, so nothing is rebuilt and no events are raised.
// No lock is taken in the block swaps; both images must be out of use by others. The signal ring
// and the hook settings stay with their own object.
void KRConf::swap_image(KRConf &other)
{
    if (&other == this)
        return;
    for (uint32_t t = KIND_KRX; t <= KIND_DEVICE_STATUS; ++t)
        m_conf[t]->swap_iface(*other.m_conf[t]);
    std::swap(m_conf.valid, other.m_conf.valid);
    std::swap(m_conf.allValid, other.m_conf.allValid);
    std::swap(m_conf.crcList, other.m_conf.crcList);
    std::swap(m_model, other.m_model);
    std::swap(m_network, other.m_network);
    std::swap(m_snapshot, other.m_snapshot);
    m_status.swap(other.m_status);
    m_zones.swap(other.m_zones);
    m_modbus.swap(other.m_modbus);
}

int KRConf::post_load(KRData::ProgressFn progress, void *context)
{
    {
        // The length test comes before set_network_from, which reads at fixed offsets. The inner
        // scope ends this access before the later steps work on the blocks.
        const ReadAccess<DataBlock::IFace> record(krx_block());
        if (record.held() && record && record->length() == krx::LENGTH)
            set_network_from(record->image());
    }
    int rc = rebuild_device_status(true, progress, context);
    // Only positive codes are errors here; a negative one such as LIB_NOCHANGE (-1) lets the
    // sequence go on. The final result is that of check_krxProg.
    if (rc > 0)
        return rc;
    rc = check_krxProg(true);
    if (rc > 0)
        return rc;
    m_zones.zone_status_update();
    return rc;
}

// Fills a new index object while the installed one stays in place, then swaps it in. The new one
// keeps the installed version number, or takes the current one when there is none.
int KRConf::rebuild_device_status(bool checkDuplicates, KRData::ProgressFn progress, void *context)
{
    KRConfBlock *block = device_index_block();
    std::unique_ptr<DataBlock::IFace> obj(block->create_iface(0, block->iface() ? block->iface()->version()
                                                                                : KRData_curr::VERSION));
    // create_iface returns the base type; if the object is not a device index, it is freed on
    // return and the installed index stays.
    auto *index = dynamic_cast<KRData::IF_DeviceStatusProg *>(obj.get());
    if (!index)
        return LIB_ERR_NO_OBJECT;
    ZoneSink zones(m_zones);
    m_rebuilding = true;
    index->update_device_status(checkDuplicates, progress, context, &zones, m_modbusSink);
    m_rebuilding = false;
    block->set_iface(obj.release());
    return LIB_OK;
}

int KRConf::signal(uint16_t code)
{
    os_RWLockWrite(m_ringLock, -1);
    int rc = LIB_OK;
    const int n = signals_waiting();
    // Walks the waiting codes from the read position. One that is already waiting is not added
    // again, so repeated changes leave one entry, and this holds for a full ring too.
    for (int k = 0, i = m_ringRead; k < n; ++k, i = (i + 1) % RING_SIZE)
        if (m_ring[i] == code)
            rc = LIB_NOCHANGE;
    if (rc == LIB_OK && m_ringFull) {
        // Nothing takes codes out on this thread, so waiting for room would never end.
        os_DbgPrint(__FILE__, "add", __LINE__, "KRConf Signal full!\n");
        rc = LIB_ERR_FULL;
    }
    if (rc == LIB_OK) {
        m_ring[m_ringWrite] = code;
        m_ringWrite = (m_ringWrite + 1) % RING_SIZE;
        m_ringEmpty = false;
        // Equal positions mean either empty or full, so two flags tell the cases apart. After an
        // insertion it can only be full.
        m_ringFull = m_ringWrite == m_ringRead;
    }
    os_RWLockUnlock(m_ringLock);
    return rc;
}

int KRConf::signals_waiting() const
{
    if (m_ringFull)
        return RING_SIZE;
    if (m_ringEmpty)
        return 0;
    // Adding RING_SIZE keeps the difference positive once the write position has wrapped: in a
    // ring of 8, write 2 and read 6 give (2 - 6 + 8) % 8 = 4. No lock is taken here; signal calls
    // this with m_ringLock held.
    return (m_ringWrite - m_ringRead + RING_SIZE) % RING_SIZE;
}
