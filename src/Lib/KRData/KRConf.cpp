#include "KRConf.h"

#include <cstring>

#include "OS/debuglog.h"
#include "OS/result.h"

#define KC_LOG(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)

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

int Conf::count_invalid() const
{
    int n = 0;
    for (int t = 2; t < KRCONF_BLOCKS; ++t)
        n += valid[t] ? 0 : 1;
    return n;
}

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
            anyChanged |= l_set_valid(uint32_t(t), false) == LIB_OK;
        } else {
            anyChanged |= l_set_valid(uint32_t(t), true) == LIB_OK;
        }
    }
    if (changedCount)
        *changedCount = count;
    if (first == KRCONF_BLOCKS && !allValid) {
        set_valid_all(true);
        anyChanged = false; // set_valid_all has signalled already
    }
    if (anyChanged)
        owner->signal(SIG_VALID_CHANGED);
    return first;
}

// ---- KRConf ----

KRConf::KRConf(int model) : m_conf(this), m_model(model)
{
    m_ring.reset(new (std::nothrow) uint16_t[RING_SIZE]());
    if (!m_ring)
        os_Fatal("Out of Memory");
    m_ringLock = os_RWLockCreate();
}

KRConf::~KRConf()
{
    os_RWLockFree(m_ringLock);
}

KRConfBlock *KRConf::get_block(uint32_t id, uint32_t first, uint32_t last)
{
    const uint32_t sum = first + id;
    if (sum > 0xFFFF || id > 0xFFFF || sum > last)
        os_FatalF("Invalid id (%d) for datatype %d\n", int(id), int(sum & 0xFFFF));
    KRConfBlock *block = m_conf[sum];
    if (!block)
        os_FatalF("block == nullptr\n");
    return block;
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

int KRConf::set_data_checked(uint32_t dataType, const void *src, uint32_t length, uint32_t offset)
{
    if (dataType >= KRCONF_BLOCKS)
        return LIB_ERR_RANGE;
    return set_data(dataType, src, length, offset);
}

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

int KRConf::set_default_all(uint16_t version)
{
    for (uint32_t t = 2; t <= 198; ++t) {
        const int rc = set_default(t, version);
        if (rc != LIB_OK)
            return rc;
    }
    return LIB_OK;
}

int KRConf::update_all(uint16_t version)
{
    for (uint32_t t = 2; t < KRCONF_BLOCKS; ++t) {
        const int rc = m_conf[t]->update(version);
        if (rc != LIB_OK)
            return rc;
    }
    return LIB_OK;
}

void KRConf::on_block_change(const ChangeEvent &)
{
    // Reactions of the image to block changes (coherence checks, device index, zone status) hook in here.
}

int KRConf::signal(uint16_t code)
{
    os_RWLockWrite(m_ringLock, -1);
    int rc = LIB_OK;
    const int n = signals_waiting();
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
    return (m_ringWrite - m_ringRead + RING_SIZE) % RING_SIZE;
}
