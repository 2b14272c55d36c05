/*
 * Builds the versioned record object behind each block of the configuration image and lifts a
 * block from an older record version to a newer one. The dataType gives the record kind and the
 * version gives a column of a class table; the constructor and update() both reach that table
 * through create_iface() and new_iface(). Events flow the other way: installs and writes are
 * passed on to the owning KRConf, and a new CRC goes into the CRC list of the Conf table. A
 * further version needs matching entries in the chain, the class table and version_column().
 */
#include "KRConfBlock.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/records_v2602.h"
#include "OS/debuglog.h"
#include "OS/result.h"

#define KB_LOG(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)

namespace {

// Ascending order matters: update() converts from one entry to its neighbour, and 0xFFFF ends its
// search.
const uint16_t kVersionChain[] = {KRData::VERSION_2600, KRData::VERSION_2601, KRData::VERSION_2602, 0xFFFF};

template <class T>
KRData::IFace *make(KRConfBlock *block, uint32_t length, uint16_t version)
{
    return new T(block, length, version);
}

// One column of the class table: the record classes of one version.
struct VersionClasses {
    // The members share one pointer type, so their order must match the initialiser in classes();
    // a swap would still compile and build the wrong record class.
    KRData::IFace *(*prog)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*krx)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*zone)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*zoneName)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*group)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*annunc)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*device)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*name)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*deviceAux)(KRConfBlock *, uint32_t, uint16_t);
    KRData::IFace *(*deviceStatus)(KRConfBlock *, uint32_t, uint16_t);
};

template <class NS_Prog, class NS_Krx, class NS_Zone, class NS_ZoneName, class NS_Group, class NS_Annunc,
          class NS_Device, class NS_Name, class NS_DeviceAux, class NS_DeviceStatus>
constexpr VersionClasses classes()
{
    return {make<NS_Prog>, make<NS_Krx>, make<NS_Zone>, make<NS_ZoneName>, make<NS_Group>, make<NS_Annunc>,
            make<NS_Device>, make<NS_Name>, make<NS_DeviceAux>, make<NS_DeviceStatus>};
}

// A macro, because a namespace can't be a template argument. Each version namespace has to supply
// these ten class names.
#define VERSION_CLASSES(NS)                                                                                    \
    classes<NS::Prog<unsigned int>, NS::KrxProg, NS::ZoneProg, NS::ZoneName, NS::GroupProg, NS::AnnuncProg,  \
            NS::DeviceProg, NS::NameProg, NS::DeviceAuxProg, NS::DeviceStatusProg>()

constexpr VersionClasses kClasses[3] = {
    VERSION_CLASSES(KRData_v2600),
    VERSION_CLASSES(KRData_v2601),
    VERSION_CLASSES(KRData_v2602),
};

// Column of a version: 0 for 0 or 0x2600, 1 for 0x2601, 2 for 0x2602, -1 otherwise.
int version_column(uint16_t version)
{
    switch (version) {
    case 0:
    case KRData::VERSION_2600:
        return 0;
    case KRData::VERSION_2601:
        return 1;
    case KRData::VERSION_2602:
        return 2;
    default:
        return -1;
    }
}

} // namespace

const uint16_t *version_chain()
{
    return kVersionChain;
}

uint32_t record_length(uint8_t dataType, uint16_t version)
{
    const int column = version_column(version);
    // dataType is 8 bits wide, so 200 to 255 can arrive here; they have no record.
    if (column < 0 || dataType >= KRCONF_BLOCKS)
        return 0;
    switch (KRData::record_kind(dataType)) {
    case KRData::KIND_PROG: return 4;
    case KRData::KIND_KRX: return 5310;
    case KRData::KIND_ZONE: return 1500;
    case KRData::KIND_ZONE_NAME: return 64000;
    case KRData::KIND_GROUP: return 52800;
    case KRData::KIND_ANNUNC: return 5200;
    // The one length that depends on the version: 2 + 700 * 42 = 29402 bytes for 0x2600 and
    // 0x2601, 2 + 700 * 43 = 30102 for 0x2602.
    case KRData::KIND_DEVICE: return column == 2 ? 2 + 700 * 43 : 2 + 700 * 42;
    case KRData::KIND_NAME: return 22402;
    case KRData::KIND_DEVICE_AUX: return 5760;
    case KRData::KIND_DEVICE_STATUS: return 89856;
    }
    return 0;
}

KRData::IFace *new_iface(KRConfBlock *block, uint32_t expectedLength, uint16_t version)
{
    const int column = version_column(version);
    if (column < 0) {
        KB_LOG("Invalid version (0x%04X)\n", unsigned(version));
        return nullptr;
    }
    const uint8_t dataType = block->dataType();
    if (dataType >= KRCONF_BLOCKS) {
        KB_LOG("malloc failed!\n");
        return nullptr;
    }
    const uint32_t length = record_length(dataType, version);
    // An expected length of 0 skips the comparison. A device image of 29402 bytes is refused at
    // 0x2602, where 30102 are needed.
    if (expectedLength != 0 && expectedLength != length) {
        KB_LOG("can't open dataType = %d len = (%d, %d)\n", int(dataType), int(length), int(expectedLength));
        return nullptr;
    }
    // The object is created as 0x2600, because 0 has no place in the version chain.
    if (version == 0)
        version = KRData::VERSION_2600;
    const VersionClasses &c = kClasses[column];
    switch (KRData::record_kind(dataType)) {
    case KRData::KIND_PROG: return c.prog(block, length, version);
    case KRData::KIND_KRX: return c.krx(block, length, version);
    case KRData::KIND_ZONE: return c.zone(block, length, version);
    case KRData::KIND_ZONE_NAME: return c.zoneName(block, length, version);
    case KRData::KIND_GROUP: return c.group(block, length, version);
    case KRData::KIND_ANNUNC: return c.annunc(block, length, version);
    case KRData::KIND_DEVICE: return c.device(block, length, version);
    case KRData::KIND_NAME: return c.name(block, length, version);
    case KRData::KIND_DEVICE_AUX: return c.deviceAux(block, length, version);
    case KRData::KIND_DEVICE_STATUS: return c.deviceStatus(block, length, version);
    }
    return nullptr;
}

KRConfBlock::KRConfBlock(KRConf *conf, Conf *table, uint8_t dataType)
    : DataBlock(dataType), m_conf(conf), m_table(table)
{
    // No hooks and no CRC yet: the image is still being built.
    if (IFace *obj = create_iface(0, KRData_curr::VERSION))
        install_initial_iface(obj);
}

DataBlock::IFace *KRConfBlock::create_iface(uint32_t length, uint16_t version)
{
    return new_iface(this, length, version);
}

void KRConfBlock::on_change(const ChangeEvent &event)
{
    if (event.kind != CHANGE_INSTALLED && event.kind != CHANGE_WRITTEN)
        return;
    if (m_conf)
        m_conf->on_block_change(event);
}

bool KRConfBlock::crc_deferred() const
{
    return m_conf && m_conf->crcs_deferred();
}

void KRConfBlock::on_crc_change(uint16_t crc)
{
    const uint8_t type = dataType();
    if (type < 2 || type >= KRCONF_BLOCKS || !m_table)
        return;
    // The list starts at dataType 2, so type 2 uses entry 0 and type 199 uses entry 197.
    uint16_t &stored = m_table->crcList[type - 2];
    if (stored == crc)
        return;
    // The valid bit selects just the log text, a change of known data or a first load; the CRC is
    // stored either way.
    if (m_table->is_valid(type))
        os_DbgMask(1, "crc changed (%d) = 0x%04X -> 0x%04X\n", int(type), unsigned(stored), unsigned(crc));
    else
        os_DbgMask(1, "crc load (%d) = 0x%04X\n", int(type), unsigned(crc));
    stored = crc;
}

int KRConfBlock::update(uint16_t target)
{
    if (iface() && iface()->version() == target)
        return LIB_OK;
    const KRData::BlockHold hold(this, KRData::Access::Write);

    // A block whose constructor got no object from the factory has nothing to convert.
    if (!iface())
        return LIB_ERR_INVALID;
    if (target < iface()->version()) {
        KB_LOG("Configurazione con una versione di KRData piu recente, downgrade non supportato!!!! %04hX < %04hX\n",
               target, iface()->version());
        return LIB_ERR_INVALID;
    }
    if (iface()->version() == 0)
        iface()->set_version(KRData::VERSION_2600);

    // Finds both ends in one pass. From 0x2600 to 0x2602 gives start 0 and end 2; a target outside
    // the chain leaves end at -1. If the block reached the target before the hold was taken, start
    // equals end and the loop below does nothing.
    const uint16_t *chain = version_chain();
    int start = -1, end = -1;
    for (int i = 0; chain[i] != 0xFFFF && (start < 0 || end < 0); ++i) {
        if (chain[i] == iface()->version())
            start = i;
        if (chain[i] == target)
            end = i;
    }
    if (start < 0 || end < 0) {
        KB_LOG("Non ho trovato la versione di partenza(%04X)\n", unsigned(iface()->version()));
        return LIB_ERR_INVALID;
    }
    // One step per neighbouring pair, so each record class needs to copy from its direct
    // predecessor alone. If a step can't create its object, the block stays at the last version
    // reached.
    for (int i = start; i < end; ++i) {
        os_DbgMask(1, "Importing dataype %d %04X -> %04X\n", int(dataType()), unsigned(chain[i]), unsigned(chain[i + 1]));
        IFace *next = create_iface(0, chain[i + 1]);
        if (!next)
            return LIB_ERR_NO_OBJECT;
        // The copy reads the object that is still installed, so the new one is installed
        // afterwards.
        next->copy_from(*iface());
        set_iface(next);
    }
    return LIB_OK;
}
