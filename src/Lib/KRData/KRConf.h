// The configuration image of one panel network: 200 typed data blocks with their CRCs and valid bits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KRData/KRConfBlock.h"
#include "KRData/KRModbus.h"
#include "KRData/KRStatus.h"
#include "KRData/deviceprog.h"
#include "KRData/records.h"
#include "KRData/zone.h"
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

namespace KRData {
class IF_KrxProg;
class BlockHold;
} // namespace KRData

class KRConf
{
public:
    // The one image of the program, created during static initialisation and never destroyed.
    static KRConf *instance();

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
    // The block number `id` of a record kind (fatal outside the kind's range).
    KRConfBlock *kind_block(KRData::RecordKind kind, uint32_t id = 0);
    KRConfBlock *krx_block() { return kind_block(KRData::KIND_KRX); }
    KRConfBlock *zone_name_block() { return kind_block(KRData::KIND_ZONE_NAME); }
    KRConfBlock *annunc_block(uint32_t cpu) { return kind_block(KRData::KIND_ANNUNC, cpu); }
    KRConfBlock *device_block(uint32_t board) { return kind_block(KRData::KIND_DEVICE, board); }
    KRConfBlock *name_block(uint32_t board) { return kind_block(KRData::KIND_NAME, board); }
    KRConfBlock *aux_block() { return kind_block(KRData::KIND_DEVICE_AUX); }
    KRConfBlock *device_index_block() { return kind_block(KRData::KIND_DEVICE_STATUS); }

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
    // While set, block changes cause no reactions and the CRCs of changed blocks wait; a bulk load
    // runs post_load afterwards. Clearing it brings the CRCs of the changed blocks up to date.
    void set_hooks_suspended(bool on);
    bool hooks_suspended() const { return m_hooksSuspended; }
    // While set, the CRCs of changed blocks wait (reactions run); clearing it brings them up to date
    // unless the hooks are suspended. Returns the earlier setting.
    bool set_crcs_deferred(bool on);
    // The CRCs of changed blocks wait: hooks suspended or CRCs deferred.
    bool crcs_deferred() const { return m_hooksSuspended || m_crcsDeferred; }

    // Exchanges everything a file and post_load give an image with `other`: the data objects of
    // blocks 2-199, their CRCs and valid bits, model, network flag, zone lists and status, Modbus
    // lists. Nothing is checked, locked or announced; neither image may be in the middle of a
    // change. An image read and checked on its own is taken over this way.
    void swap_image(KRConf &other);

    // A complete default image for a model: defaults of blocks 2-198, then post_load.
    int init_model(int model);
    // After loading: network flag, device index, coherence checks (forced), zone status.
    int post_load(KRData::ProgressFn progress = nullptr, void *context = nullptr);
    // Rebuilds the device index (block 199) and the zone and Modbus lists from the device blocks.
    int rebuild_device_status(bool checkDuplicates, KRData::ProgressFn progress = nullptr, void *context = nullptr);

    // Adjusts the panel-wide record to the model and brings the board blocks into agreement:
    // LIB_OK changed, LIB_NOCHANGE nothing changed, LIB_ERR_GENERAL coherence failed,
    // LIB_ERR_NO_DEVICE_INDEX no device index.
    int check_krxProg(bool force);
    // Gives every installed LIB a board block: LIB_OK, or LIB_ERR_NOT_FOUND when none is free.
    int check_coeherence();

    KRStatus &status() { return m_status; }
    Zones &zones() { return m_zones; }
    KRModbus &modbus() { return m_modbus; }
    // Receives the listed devices of every device-index rebuild besides the zone lists.
    void set_modbus_sink(KRData::DeviceListSink *sink) { m_modbusSink = sink; }

    // Device and point-type checks.
    int is_sounder_type(uint8_t pointType) const;
    int check_device_mode(const KRData::DeviceProgRec &rec) const;
    int is_point_type_allowed(uint8_t kind, uint8_t pointType) const;
    // Platform of the model's family (255 while unset).
    uint8_t platform() const;

    // The panel-wide record: device brand, stored brand (LIB_OK changed, LIB_NOCHANGE equal;
    // check_krxProg puts the model's first brand back when the model does not allow it) and board
    // code of a CPU.
    // A record that is not at the current version is a broken invariant (fatal).
    uint8_t brand();
    int set_brand(int brand);
    uint8_t cpu_type(uint32_t cpu);

    // Typed readers.
    int get_device_name(uint32_t board, uint32_t index, char *dst);
    std::string get_device_name(uint32_t board, uint32_t index);
    int set_device_name(uint32_t board, uint32_t index, const char *text);
    int get_free_device_prog();
    int get_first_free_device(uint32_t board);
    int get_zone_name(uint32_t zone, char *dst);
    int get_viewer_name(uint32_t cpu, uint32_t viewer, char *dst);
    std::string get_viewer_name(uint32_t cpu, uint32_t viewer);
    int get_annunc_name(uint32_t cpu, uint32_t annunc, char *dst);
    std::string get_annunc_name(uint32_t cpu, uint32_t annunc);
    DeviceEntry get_device_ref(uint32_t board, uint32_t index);
    DeviceEntry find_device_ref(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub);
    int count_devices(uint32_t board);
    int is_device_present(uint32_t board, uint32_t index);
    int get_device_protocol(uint32_t board, uint32_t index);
    int get_device_code(uint32_t board, uint32_t index);
    int get_device_type(uint32_t board, uint32_t index);
    int get_device_zone(uint32_t board, uint32_t index);
    int get_device(uint32_t board, uint32_t index, KRData::DeviceProgRec *out);
    int find_device(KRData::DeviceProgRec *out, uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub);
    // find_device of the device a reference names.
    int find_point(const KRData::PointRef &ref, KRData::DeviceProgRec *out);
    int clear_device(KRData::DevSlot slot);
    KRData::PointRef get_point_ref(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub);
    uint16_t get_point_zone(KRData::PointRef ref);
    uint8_t get_device_prog_id(uint32_t cpu, uint32_t ll);
    int get_device_num(uint32_t cpu, uint32_t line);
    int get_device_num(uint32_t cpu, uint32_t ll, uint32_t side);
    int clear_line_devices(uint32_t cpu, uint32_t line);

    // Chunked access: chunk n of size s of a block.
    int chunk_count(uint32_t dataType, uint32_t size);
    // 1 when read (its length in *lengthOut), 0 for an empty block, a chunk past the end or a failure.
    int read_chunk(uint32_t dataType, uint32_t n, uint32_t size, void *dst, uint32_t *lengthOut);
    // 1 when written, else 0.
    int write_at(uint32_t dataType, const void *src, uint32_t length, uint32_t offset);
    // LIB_ERR_RANGE when the range lies outside the block, else 0.
    int check_range(uint32_t dataType, uint32_t offset, uint32_t length);
    // The block of a dataType 2 to 199, else null.
    KRConfBlock *data_block(uint32_t dataType);

    // A callback for a 16-bit code, and a value that stays 0.
    using UserCallback = void (*)(uint16_t code);
    void set_user_callback(UserCallback cb) { m_userCallback = cb; }
    void notify_user(uint16_t code)
    {
        if (m_userCallback)
            m_userCallback(code);
    }
    uint32_t user_value() const { return 0; }

    // Adds a code to the signal ring unless it is already waiting: 0 added, -1 waiting.
    int signal(uint16_t code);
    int signals_waiting() const;

private:
    // The CRC of every changed block whose lock is free.
    void update_crcs();
    // Steps of check_krxProg.
    bool take_snapshot(const uint8_t *krx, bool &force);
    // True when the CPU's installed set changed; `cleared` is set when a line lost its devices.
    bool check_cpu(uint32_t cpu, uint8_t *krx, bool force, KRData::BlockHold &krxHold, bool &cleared);
    bool clear_changed_lines(uint32_t cpu, const uint8_t *cpuRec, const uint8_t *before, KRData::BlockHold &krxHold);
    // The device index and the zone status after device records changed (the device-block hook).
    void follow_device_change();
    // The board part of check_coeherence.
    int check_boards();
    int finish_check(bool changed, bool force);

    KRData::DevSlot locate(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub);
    void set_network_from(const uint8_t *krx);

    Conf m_conf;
    int m_model;
    uint8_t m_network = 0;
    std::unique_ptr<uint8_t[]> m_snapshot;
    bool m_checking = false;   // check_krxProg is running: its own edits of block 2 don't re-run it
    bool m_rebuilding = false; // the device index is being rebuilt
    bool m_hooksSuspended = false;
    bool m_crcsDeferred = false;
    bool m_holding = false;    // board changes are held for one reaction at the end of the check
    bool m_heldDevice = false; // a device record changed while held
    bool m_heldAux = false;    // an auxiliary record changed while held
    KRStatus m_status;
    Zones m_zones;
    KRModbus m_modbus;
    KRData::DeviceListSink *m_modbusSink = nullptr;
    UserCallback m_userCallback = nullptr;

    // Signal ring.
    static constexpr int RING_SIZE = 210;
    std::unique_ptr<uint16_t[]> m_ring;
    int m_ringWrite = 0;
    int m_ringRead = 0;
    bool m_ringFull = false;
    bool m_ringEmpty = true;
    os_RWLock m_ringLock = nullptr;
};

// Holds back the image's change reactions while it lives; the earlier setting comes back at
// resume() or scope end.
class HooksSuspended
{
public:
    explicit HooksSuspended(KRConf *conf) : m_conf(conf), m_before(conf->hooks_suspended())
    {
        m_conf->set_hooks_suspended(true);
    }
    ~HooksSuspended() { resume(); }
    HooksSuspended(const HooksSuspended &) = delete;
    HooksSuspended &operator=(const HooksSuspended &) = delete;

    void resume() { m_conf->set_hooks_suspended(m_before); }

private:
    KRConf *m_conf;
    bool m_before;
};

// Holds back the CRCs of changed blocks while it lives (a rewrite in several steps): each changed
// block's CRC is computed once at scope end.
class CrcsDeferred
{
public:
    explicit CrcsDeferred(KRConf *conf) : m_conf(conf), m_before(conf->set_crcs_deferred(true)) {}
    ~CrcsDeferred() { m_conf->set_crcs_deferred(m_before); }
    CrcsDeferred(const CrcsDeferred &) = delete;
    CrcsDeferred &operator=(const CrcsDeferred &) = delete;

private:
    KRConf *m_conf;
    bool m_before;
};

namespace KRData {
template <class T, Access Mode>
class BlockAccess;
} // namespace KRData

// Scoped read access to the panel-wide record (dataType 2): a const view, released once.
class BlockLock
{
public:
    explicit BlockLock(KRConf *conf);
    ~BlockLock();
    BlockLock(const BlockLock &) = delete;
    BlockLock &operator=(const BlockLock &) = delete;

    void release();
    bool held() const;
    // The typed record; null when the block holds an older record version.
    const KRData::IF_KrxProg *krx() const;

private:
    std::unique_ptr<KRData::BlockAccess<KRData::IF_KrxProg, KRData::Access::Read>> m_access;
};
