// The configuration image of one panel network: 200 typed data blocks with their CRCs and valid bits.
#pragma once

#include <cstdint>
#include <memory>

#include "KRData/KRConfBlock.h"
#include "OS/os.h"

constexpr int KRCONF_BLOCKS = 200;
constexpr uint8_t KRCONF_MODEL_UNSET = 255;

// Signal codes pushed into the image's signal ring.
enum KRSignal : uint16_t {
    SIG_VALID_CHANGED = 1,
    SIG_PANEL_OPTION = 203,
    SIG_SOUNDS = 204,
    SIG_PASSWORDS = 205,
    SIG_SIB_NETWORK = 206,
    SIG_DEVICE_INDEX = 207,
};

// The block table with its valid bits and CRC list.
struct Conf {
    explicit Conf(KRConf *owner);
    ~Conf();

    KRConfBlock *operator[](uint32_t dataType);

    int is_valid(uint32_t dataType) const;
    int count_invalid() const;
    int l_set_valid(uint32_t dataType, bool valid);
    int set_valid_signal(uint32_t dataType, bool valid);
    int set_valid_all(bool flag);
    int set_valid_all_if_changed(bool flag);
    // Compares the CRC list with 198 given CRCs of dataType 2-199; the first differing type, 200 when none.
    int CmpCRC(const uint16_t *crcs, uint8_t *changedOut = nullptr, int *changedCount = nullptr);

    uint16_t crc(uint32_t dataType) const { return dataType >= 2 && dataType < KRCONF_BLOCKS ? crcList[dataType - 2] : 0; }

    KRConf *owner;
    std::unique_ptr<KRConfBlock> blocks[KRCONF_BLOCKS];
    uint8_t valid[KRCONF_BLOCKS] = {};
    uint8_t allValid = 0;
    os_Mutex lock = nullptr;
    uint16_t crcList[KRCONF_BLOCKS - 2];
};

class KRConf
{
public:
    explicit KRConf(int model = KRCONF_MODEL_UNSET);
    virtual ~KRConf();
    KRConf(const KRConf &) = delete;
    KRConf &operator=(const KRConf &) = delete;

    Conf &conf() { return m_conf; }
    int model() const { return m_model; }
    void set_model(int model) { m_model = model; }
    uint8_t network() const { return m_network; }

    // The block first + id; an id outside first..last is a broken invariant (fatal).
    KRConfBlock *get_block(uint32_t id, uint32_t first, uint32_t last);

    int get_data(uint32_t dataType, void *dst, uint32_t length, uint32_t offset, uint32_t *lengthOut = nullptr);
    int set_data(uint32_t dataType, const void *src, uint32_t length, uint32_t offset);
    int set_data_checked(uint32_t dataType, const void *src, uint32_t length, uint32_t offset);

    // Installs a defaulted data object at `version`.
    int set_default(uint32_t dataType, uint16_t version);
    // set_default for dataType 2 to 198, stopping at the first failure.
    int set_default_all(uint16_t version);
    // Updates dataType 2 to 199 to `version`, stopping at the first failure.
    int update_all(uint16_t version);

    // Reaction of the image to a change event of one of its blocks.
    void on_block_change(const ChangeEvent &event);

    // Adds a code to the signal ring unless it is already waiting: 0 added, -1 waiting.
    int signal(uint16_t code);
    int signals_waiting() const;

private:
    Conf m_conf;
    int m_model;
    uint8_t m_network = 0;

    // Signal ring.
    static constexpr int RING_SIZE = 210;
    std::unique_ptr<uint16_t[]> m_ring;
    int m_ringWrite = 0;
    int m_ringRead = 0;
    bool m_ringFull = false;
    bool m_ringEmpty = true;
    os_RWLock m_ringLock = nullptr;
};
