// Transfer of the plant into the configuration image (copyTo) and back (copyFrom), with the map of
// the general parameters onto the panel-wide record.
#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "KRData/namefield.h"
#include "KRData/tables.h"
#include "KRData/zoneprog.h"
#include "OS/result.h"
#include "OS/utils.h"
#include "configuration.h"
#include "zdgenericpoint.h"
#include "zdlib.h"
#include "zdloop.h"
#include "zdlog.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace krx = KRData::krx;
using KRData::DeviceProgImage;
using KRData::DeviceProgRec;
using KRData::IF_DeviceProg;
using KRData::IF_KrxProg;
using KRData::ReadAccess;
using KRData::WriteAccess;

namespace {

constexpr uint16_t kReservedWord = 0xFFFF;
// As the cpu or ll of a device block it means that no board uses the block; as the address of a
// device record it ends the records in use. writeBackPointsCBE tests for both.
constexpr uint8_t kUnassigned = 255;
// Bound in both directions: a plant password from 0 to 99999 is stored, and a stored value above
// it loads as kUndefinedPassword. 0 is therefore a defined password.
constexpr int kHighestPassword = 99999;
constexpr int kWalkTestPoint = 2;       // walk test of one output module
constexpr uint8_t kWalkLoopHighBit = 0x01; // 5189 bit 0: bit 2 of the loop
constexpr uint8_t kWalkSubMask = 0x1E;     // 5189 bits 1-4

// Logs a transfer failure: false for the steps of copyTo.
bool failed(const QString &text)
{
    qCritical().noquote() << text;
    return false;
}

// Logs a record the transfer from the image cannot read: its code.
AppErrorCode unreadable(const QString &what)
{
    qCritical().noquote() << "Plant::copyFrom:" << what << "not at the current record version";
    return APP_ERR_UNCLASSIFIED;
}

// Positions count from 0 at the lowest bit.
bool bitOf(uint8_t byte, int position)
{
    return (byte >> position) & 1;
}

// An id of the walk-test point as stored: id - 1, an id below 1 counting as 1.
int walkIdStored(int id)
{
    // An id of 0 is stored as 0, just like an id of 1, so an id that was not set comes back from
    // the image as 1.
    return std::max(id, 1) - 1;
}

void putText(uint8_t *field, const QString &text)
{
    // The temporary Latin-1 bytes live until the end of this statement, so the pointer must not be
    // kept beyond the call. Characters outside Latin-1 do not survive the conversion.
    KRData::name_field::set(field, text.toLatin1().constData());
}

// A name field read from a copy, so the image keeps its bytes and CRC.
QString textOf(const uint8_t *field)
{
    char copy[KRData::name_field::SIZE];
    std::memcpy(copy, field, sizeof copy);
    return Configuration::charArrayToString(copy, int(sizeof copy));
}

// Printer rate code of a rate in baud; 0 for a rate without code.
uint8_t rateCode(int rate)
{
    // The record is scratch space for the library's rate coding. A negative rate is refused before
    // the cast, which would turn -1 into 4294967295.
    SerialRec rec{};
    if (rate < 0 || set_baud_code(rec, uint32_t(rate)) > 0)
        return 0;
    return uint8_t(rec.rate_code);
}

int rateOfCode(uint8_t code)
{
    // The inverse of rateCode. A rate without code was stored as 0, so it loads as whatever rate
    // code 0 stands for, not as the rate the plant had.
    SerialRec rec{};
    rec.rate_code = code;
    return int(baud_rate(rec));
}

// Every board block unassigned (header 255/255) and without devices.
bool unassignBoardBlocks(KRConf &image)
{
    // The first block that cannot be written ends the loop, and the blocks after it keep what the
    // defaults gave them. copyTo notes the failure and carries on.
    for (uint32_t b = 0; b < KRData::BOARD_BLOCKS; ++b) {
        const WriteAccess<IF_DeviceProg> devices(image.device_block(b));
        if (!devices) {
            return failed(QString("Plant::copyTo: device slot %1 not at the current record version").arg(b));
        }
        devices->clear_all();
        // Set after the clear, so the unassigned header holds whatever clear_all leaves there. The
        // two bytes are written directly, hence the notify over the header that follows.
        devices->prog().cpu = kUnassigned;
        devices->prog().ll = kUnassigned;
        devices->notify(CHANGE_WRITTEN, 0, DeviceProgImage::HEADER);
    }
    return true;
}

} // namespace

// ---- plant to image ----

bool Plant::copyTo()
{
    qDebug().noquote() << "______________________________________________COPYTO";
    KRConf *image = KRConf::instance();
    // The blocks are rewritten together; post_load brings them into agreement afterwards.
    HooksSuspended held(image);
    // Read before the defaults overwrite the image and written back right after them, so the copy
    // keeps the panel model the image had.
    const int model = image->model();
    int rc = image->set_default_all(KRData_curr::VERSION);
    if (rc != LIB_OK)
        return failed(QString("Plant::copyTo: defaults of the image failed (%1)").arg(rc));
    const uint8_t modelByte = uint8_t(model);
    image->set_data(KRData::KIND_KRX, &modelByte, 1, krx::OFF_MODEL);

    // From here on a failure is remembered, not returned at once. The blocks are unassigned before
    // any step that fills the image, since doing it later would wipe devices already written.
    bool whole = unassignBoardBlocks(*image);
    // The call stands left of && so that it runs even when the previous step failed.
    whole = writeParametersToConf() && whole;
    areas.writeConf(*image);
    writeLibSlots();
    held.resume();

    // Only a positive code counts as a refusal, and even then the formulas below are still
    // written. The image is then filled as far as possible while the result is false.
    rc = image->post_load();
    if (rc > 0)
        whole = failed(QString("Plant::copyTo: the image does not accept the plant (%1)").arg(rc));

    // The formulas go in last: writeBackPointsCBE finds its points through the addresses already
    // in the device records, so these must be in the image first. The hooks are held again for
    // these writes.
    HooksSuspended formulas(image);
    writeBackPointsCBE();
    groups.writeConf(*image);
    return whole;
}

bool Plant::writeParametersToConf()
{
    // The record is opened twice, with the CPUs written in between while this method holds no
    // access to it. A CPU failure does not stop the second part; it shows in the result at the
    // end.
    KRConf *image = KRConf::instance();
    {
        const WriteAccess<IF_KrxProg> record(image->krx_block());
        if (!record)
            return failed(QStringLiteral("Plant::copyTo: panel-wide record not at the current version"));
        uint8_t *p = record->image();
        put_u16_le(p + krx::OFF_VERSION, KRData_curr::VERSION);
        put_u16_le(p + krx::OFF_RESERVED, kReservedWord);
        // A plant without a type counts as stand-alone.
        p[krx::OFF_NETWORK] = plantType && plantType->getType() == ZDPlantType::NETWORKED ? 1 : 0;
        record->notify(CHANGE_WRITTEN, 0, krx::LENGTH);
    }

    const int cpuRc = cpuSystem.writeConf();

    {
        const WriteAccess<IF_KrxProg> record(image->krx_block());
        if (!record)
            return false;
        uint8_t *p = record->image();

        // Repeaters beyond the record's capacity are not written.
        const int repeaterCount = std::min(repeaters.count(), int(krx::REPEATER_COUNT));
        for (int r = 0; r < repeaterCount; ++r) {
            const KRRepeater *rep = repeaters.repeater(r);
            uint8_t *field = p + krx::repeater_offset(uint32_t(r));
            // Byte 0 is the enable flag and the name starts at byte 1; loadRepeatersFromConf
            // relies on the same layout. A disabled repeater or an empty name leaves the default
            // text in place.
            field[0] = rep->enabled ? 1 : 0;
            if (rep->enabled && !rep->description.isEmpty())
                putText(field + 1, rep->description);
        }
        putText(p + krx::OFF_DESCRIPTION, description);

        // The parameters of the table; bits of the option bytes that none of them holds stay as
        // the record's defaults left them.
        for (const GenParam::Parameter &param : GenParam::kParameters)
            if (GenParam::hasRecordField(param.id))
                record->set_field(param.record, GenParam::toRecord(param.id, parameter(param.id)));

        if (walkTest == kWalkTestPoint) {
            // Ids are stored less one, the loop split over two bytes. CPU 3, loop 6, sub 4, module
            // 10 become 2, 5, 3, 9: the first byte is 2 + (1 << 6) = 0x42, the low five bits of
            // the second are 1 + (3 << 1) = 7, the third is 9. There is room for CPU 64, loop 8
            // and sub 16 at most.
            const int loop = walkIdStored(walkTestLoopID);
            p[krx::OFF_WALK_TEST1] = uint8_t((walkIdStored(walkTestCPUID) & 0x3F) | ((loop & 0x03) << 6));
            // Bits 5-7 belong to other data and are kept; bits 0-4 are cleared first so that old
            // loop and sub bits do not mix with the new ones.
            p[krx::OFF_WALK_TEST2] = uint8_t((p[krx::OFF_WALK_TEST2] & ~(kWalkLoopHighBit | kWalkSubMask)) |
                                             ((loop >> 2) & kWalkLoopHighBit) |
                                             ((walkIdStored(walkTestSubID) & 0x0F) << 1));
            p[krx::OFF_WALK_TEST3] = uint8_t(walkIdStored(walkTestModuleID));
        }
        put_u16_le(p + krx::OFF_ZONE_IN_TEST, 0);
        // An index of -1 means no such group and is stored as 0; loadGroupsFromConf turns 0 back
        // into -1.
        put_u16_le(p + krx::OFF_LOW_SENS_GROUP, uint32_t(std::max(groups.lowSensitivityGroupIndex(), 0)));
        put_u16_le(p + krx::OFF_HIGH_SENS_GROUP, uint32_t(std::max(groups.highSensitivityGroupIndex(), 0)));
        put_u16_le(p + krx::OFF_DIRECT_GROUPS, uint32_t(std::max(groups.directGroupsCount(), 0)));
        // Passwords the plant defines replace the record's defaults; undefined ones keep them.
        for (int level = 0; level < kPasswordLevels; ++level)
            if (passwords[level] >= 0 && passwords[level] <= kHighestPassword)
                put_u32_le(p + krx::password_offset(uint32_t(level + 2)), uint32_t(passwords[level]));

        // The record has one set of SIB fields, filled from the first CPU. The copy lets a plant
        // without CPUs go through the same code with a default device.
        const CPUDevice first = cpuSystem.isEmpty() ? CPUDevice() : *cpuSystem.cpu(0);
        const SIBConfiguration &sib = first.sib();
        if (sib.sibEnabled()) {
            p[krx::OFF_SIB_ADDRESS] = sib.rsAddress();
            put_u32_le(p + krx::OFF_SIB_IP, sib.ipAddress());
            put_u32_le(p + krx::OFF_SIB_NETMASK, sib.netMask());
            put_u32_le(p + krx::OFF_SIB_GATEWAY, sib.gateway());
            std::copy(sib.gwSupervisorBlock().begin(), sib.gwSupervisorBlock().end(), p + krx::OFF_GW_SUPERVISOR);
        }
        // Parity and rate only with the printer on: a parity without a code leaves the bits.
        if (printerStat) {
            record->set_field(krx::field::PRINTER_PARITY, uint32_t(printerParity));
            record->set_field(krx::field::PRINTER_RATE, rateCode(printerBaudRate));
        }
        record->set_field(krx::field::RELAY_ALL, uint32_t(plantReleAll));
        record->set_field(krx::field::RELAY_U1, uint32_t(plantReleU1));
        record->set_field(krx::field::RELAY_FU1, uint32_t(plantReleFU1));
        record->set_field(krx::field::RELAY_U2, uint32_t(plantReleU2));
        record->set_field(krx::field::RELAY_FU2, uint32_t(plantReleFU2));
        // Much of the record was written through the raw pointer, so the change is announced for
        // its whole length.
        record->notify(CHANGE_WRITTEN, 0, krx::LENGTH);
    }
    image->set_brand(Configuration::instance()->current_brand());
    return cpuRc == LIB_OK;
}

// The compiled formulas of the points into their device records, block by block, up to the first
// record without a device or without a point in the plant.
void Plant::writeBackPointsCBE()
{
    KRConf *image = KRConf::instance();
    const int perBoard = ZDLib::loopsPerBoard();
    for (uint32_t b = 0; b < KRData::BOARD_BLOCKS; ++b) {
        const WriteAccess<IF_DeviceProg> devices(image->device_block(b));
        // A block that cannot be opened is skipped without a word to copyTo, as this method
        // returns nothing.
        if (!devices)
            continue;
        DeviceProgImage &prog = devices->prog();
        if (prog.cpu == kUnassigned || prog.ll == kUnassigned)
            continue;
        uint32_t n = 0;
        for (; n < KRData::DEVICE_RECORDS; ++n) {
            DeviceProgRec &rec = prog.rec[n];
            if (rec.b[DeviceProgRec::OFF_ADDRESS] == kUnassigned || !rec.is_used())
                break;
            const bool module = (rec.b[DeviceProgRec::OFF_FLAGS] & DeviceProgRec::FLAG_MODULE) != 0;
            // For a module the first parameter selects the channel whose formula belongs in this
            // record. A channel beyond those of the point leaves the formula bytes alone, yet the
            // record still counts in n.
            const int channel = module ? rec.b[DeviceProgRec::OFF_PARAM1] : 0;
            // Boards are numbered through the CPU, so the loop follows from board and side: with 2
            // loops per board, ll 3 and side 1 give loop 7.
            const int loop = perBoard * prog.ll + rec.get_side();
            // The family is part of the key, because the address alone does not tell a sensor from
            // a module.
            const ZDGenericPoint *point = cpuSystem.getPoint(prog.cpu, loop, rec.b[DeviceProgRec::OFF_ADDRESS],
                                                             module ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR);
            if (!point)
                break;
            if (point->channels.empty())
                point->parseCBE(rec.b + DeviceProgRec::OFF_CBE);
            else if (channel < int(point->channels.size()))
                point->channels[size_t(channel)].parseCBE(rec.b + DeviceProgRec::OFF_CBE);
        }
        // n is the index at which the loop stopped, which is also the number of records passed: a
        // stop at index 5 announces records 0 to 4. With n at 0 nothing was written.
        if (n > 0)
            devices->notify(CHANGE_WRITTEN, DeviceProgImage::record_offset(0), DeviceProgRec::SIZE * n);
    }
}

// ---- image to plant ----

AppErrorCode Plant::copyFrom()
{
    qDebug().noquote() << "______________________________________________COPYFROM";
    using Step = AppErrorCode (Plant::*)();
    // The steps run in this order and the first error ends the load. What earlier steps loaded
    // then stays in the plant, and the plant is not marked as loaded.
    static const Step steps[] = {&Plant::loadParametersFromConf, &Plant::loadAreasFromConf,
                                 &Plant::loadGroupsFromConf,     &Plant::loadCPUsFromConf,
                                 &Plant::loadRepeatersFromConf,  &Plant::loadAnnunciatorsFromConf};
    for (Step step : steps) {
        const AppErrorCode rc = (this->*step)();
        if (rc != APP_ERR_NONE)
            return rc;
    }
    setModified(MOD_LOADED);
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadParametersFromConf()
{
    KRConf *image = KRConf::instance();
    // The record is copied whole so that its access is released before the setters below change
    // the plant.
    uint8_t p[krx::LENGTH];
    int installed = 0;
    {
        const ReadAccess<IF_KrxProg> record(image->krx_block());
        if (!record)
            return unreadable(QStringLiteral("panel-wide record"));
        std::memcpy(p, record->image(), sizeof p);
        for (uint32_t c = 0; c < krx::CPU_COUNT; ++c)
            installed += record->is_cpu_installed(c) ? 1 : 0;
    }
    const uint32_t family = model_family(uint32_t(image->model()));
    qDebug().noquote() << "cpuCount " << image->network() << installed << family_max_cpus(family, true);
    // More than one installed CPU makes the plant networked even when the network value of the
    // image is 0.
    setPlantType(image->network() || installed > 1 ? ZDPlantType::NETWORKED : ZDPlantType::STAND_ALONE, false);

    description = textOf(p + krx::OFF_DESCRIPTION);
    qInfo().noquote() << "Plat Description = " << description;

    // Parameters without a field in the record keep the value they had before the load.
    for (const GenParam::Parameter &param : GenParam::kParameters)
        if (GenParam::hasRecordField(param.id))
            assignParameter(param.id, GenParam::fromRecord(param.id, KRData::get_field(p, param.record)));
    // These two bytes are taken here just for the log. A bit that no parameter of the table holds
    // is not kept by the plant, so the next copyTo writes its default.
    const uint8_t o1 = p[krx::OFF_OPTIONS1];
    const uint8_t o3 = p[krx::OFF_OPTIONS3];
    qInfo().noquote() << "Sto ignorando archDisable: " << int(bitOf(o1, 2));
    qInfo().noquote() << "Sto ignorando KrxProgExclType: ";
    qInfo().noquote() << "hornExcl\t\t\t= " << int(bitOf(o3, 0));
    qInfo().noquote() << "spare1\t\t\t\t= " << int((o3 >> 1) & 0x03);
    qInfo().noquote() << "extingExcl\t\t\t= " << int(bitOf(o3, 4));
    qInfo().noquote() << "testCBEEna\t\t\t= " << int(bitOf(o3, 5));
    qInfo().noquote() << "soundStrobeMode\t\t= " << int(bitOf(o3, 6));
    qInfo().noquote() << "spare2\t\t\t\t= " << int(bitOf(o3, 7));

    // Mirrors the packing in copyTo. For any other kind of walk test the bytes are not read and
    // the ids stay as they were.
    if (walkTest == kWalkTestPoint) {
        const uint8_t w1 = p[krx::OFF_WALK_TEST1];
        const uint8_t w2 = p[krx::OFF_WALK_TEST2];
        walkTestCPUID = (w1 & 0x3F) + 1;
        // First bytes 0x42 and 0x07 give 1 + 4 * 1 + 1 = loop 6.
        walkTestLoopID = (w1 >> 6) + 4 * (w2 & kWalkLoopHighBit) + 1;
        walkTestSubID = ((w2 & kWalkSubMask) >> 1) + 1;
        walkTestModuleID = p[krx::OFF_WALK_TEST3] + 1;
    }
    for (int level = 0; level < kPasswordLevels; ++level) {
        // The array starts at level 2: passwords[0] is the password of level 2, the same shift as
        // in copyTo.
        const uint32_t stored = get_u32_le(p + krx::password_offset(uint32_t(level + 2)));
        passwords[level] = stored > uint32_t(kHighestPassword) ? kUndefinedPassword : int(stored);
    }

    // With the printer off, parity and rate were not written by copyTo, so the plant's own values
    // are left alone here too.
    if (printerStat) {
        printerParity = int(KRData::get_field(p, krx::field::PRINTER_PARITY));
        printerBaudRate = rateOfCode(uint8_t(KRData::get_field(p, krx::field::PRINTER_RATE)));
    }

    set_plantReleAll(int(KRData::get_field(p, krx::field::RELAY_ALL)));
    set_plantReleU1(int(KRData::get_field(p, krx::field::RELAY_U1)));
    set_plantReleFU1(int(KRData::get_field(p, krx::field::RELAY_FU1)));
    set_plantReleU2(int(KRData::get_field(p, krx::field::RELAY_U2)));
    set_plantReleFU2(int(KRData::get_field(p, krx::field::RELAY_FU2)));

    Configuration::instance()->set_current_brand(p[krx::OFF_BRAND]);
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadAreasFromConf()
{
    KRConf *image = KRConf::instance();
    // Cleared before the blocks are opened, so an unreadable zone block leaves the areas empty,
    // not as they were before.
    areas.clearAll();
    const int n = std::min(areas.count(), ZDAreasSystem::kImageAreas);
    const ReadAccess<KRData::IF_ZoneProg> prog(image->kind_block(KRData::KIND_ZONE));
    const ReadAccess<KRData::IF_ZoneName> names(image->zone_name_block());
    if (!prog || !names)
        return unreadable(QStringLiteral("zone blocks"));
    char name[KRData::name_field::SIZE];
    for (int i = 0; i < n; ++i) {
        ZDArea *area = areas.area(i);
        // Zones count from 1 in the image, areas from 0 in the plant.
        const uint16_t zone = uint16_t(i + 1);
        area->nightAndDay = prog->get_night_and_day(zone) != 0;
        area->preAlarm = prog->get_pre_alarm(zone) != 0;
        names->get_name(zone, name);
        area->description = Configuration::charArrayToString(name, int(sizeof name));
    }
    for (int i = 0; i < n; ++i) {
        ZDArea *area = areas.area(i);
        // The low four bits are the value kept: 0x13 gives 3.
        area->correlation = uint8_t(prog->get_correlation(uint16_t(i + 1)) & 0x0F);
        qCInfo(zdLog).noquote().nospace() << "zono " << i << "\tnome = " << area->description
                                    << "\tCorrelazione = " << area->correlation;
    }
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadGroupsFromConf()
{
    KRConf *image = KRConf::instance();
    uint16_t direct = 0;
    uint16_t low = 0;
    uint16_t high = 0;
    {
        const ReadAccess<IF_KrxProg> record(image->krx_block());
        if (!record)
            return unreadable(QStringLiteral("panel-wide record"));
        direct = record->get_direct_groups();
        low = record->get_low_sens_group();
        high = record->get_high_sens_group();
    }
    groups.setDirectGroupsCount(direct);
    // Stored group numbers count from 1, so 0 is free to mean none.
    groups.setLowSensitivityGroupIndex(low == 0 ? -1 : low);
    groups.setHighSensitivityGroupIndex(high == 0 ? -1 : high);

    std::vector<uint8_t> records;
    {
        const ReadAccess<DataBlock::IFace> block(image->kind_block(KRData::KIND_GROUP));
        if (!block)
            return unreadable(QStringLiteral("group block"));
        // Copied out so that readFormula, which is handed the image itself, runs with no access to
        // the group block held here.
        records.assign(block->image(), block->image() + block->length());
    }
    const uint32_t recordSize = KRData::IF_GroupProg::GROUP_SIZE;
    // The size test admits whole records alone: a block with room for three and a half records
    // loads three groups, and the rest keep their state.
    for (int g = 0; g < ZDGroupsSystem::kImageGroups && recordSize * uint32_t(g + 1) <= records.size(); ++g) {
        ZDGroup *group = groups.group(g);
        if (!group)
            break;
        const uint8_t *rec = records.data() + recordSize * uint32_t(g);
        group->setDoubleConsent(rec[KRData::IF_GroupProg::OFF_FLAGS] & KRData::IF_GroupProg::FLAG_DOUBLE_CONSENT);
        // The last argument marks the direct groups, which are the first ones: with a count of 3
        // they are the indexes 0 to 2.
        group->readFormula(*image, rec, g < direct);
    }
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadCPUsFromConf()
{
    KRConf *image = KRConf::instance();
    cpuSystem.reset();
    const uint32_t family = model_family(uint32_t(image->model()));
    // The limit is asked for with true whatever the network value of the image, so CPUs in a
    // record not marked as networked are loaded as well.
    const int cpuMax = family_max_cpus(family, true);
    // Shared by the boards of all CPUs and reported once after the last of them.
    ZDDroppedRecords dropped;
    for (int i = 0; i < cpuMax; ++i) {
        qDebug().noquote() << "CPU SIZE " << cpuSystem.count() << int(family_max_cpus(family, image->network() != 0)) - 1;
        CPUDevice *cpu = cpuSystem.cpu(i);
        if (!cpu)
            continue;
        uint8_t flags = 0;
        uint8_t sibAddress = 0;
        uint32_t ip = 0, netmask = 0, gateway = 0;
        uint8_t gw[krx::GW_SUPERVISOR_SIZE];
        uint8_t name[KRData::name_field::SIZE];
        {
            const ReadAccess<IF_KrxProg> record(image->krx_block());
            if (!record)
                return unreadable(QStringLiteral("panel-wide record"));
            const uint8_t *p = record->image();
            const uint8_t *cpuRec = p + krx::cpu_offset(uint32_t(i));
            flags = cpuRec[krx::CPU_OFF_FLAGS];
            std::memcpy(name, cpuRec + krx::CPU_OFF_NAME, sizeof name);
            sibAddress = p[krx::OFF_SIB_ADDRESS];
            ip = get_u32_le(p + krx::OFF_SIB_IP);
            netmask = get_u32_le(p + krx::OFF_SIB_NETMASK);
            gateway = get_u32_le(p + krx::OFF_SIB_GATEWAY);
            std::memcpy(gw, p + krx::OFF_GW_SUPERVISOR, sizeof gw);
        }
        // The flag byte holds the board type in its upper bits, above the single-bit flags tested
        // below.
        cpu->setBoardType(uint8_t(flags >> krx::CPU_BOARD_SHIFT));
        cpu->setUPS(flags & krx::CPU_UPS);
        cpu->setEnabled(flags & krx::CPU_INSTALLED);
        // The same addresses go to each CPU, as the record has one set. The CPU's own SIB flag is
        // applied afterwards, so disableSIB has the last word for a CPU without it.
        cpuSystem.enableNetworkSIB(i, ip, netmask, gateway);
        cpuSystem.setGWSupervisorBlock(i, gw);
        if (flags & krx::CPU_SIB)
            cpuSystem.enableRSSIB(i, sibAddress);
        else
            cpuSystem.disableSIB(i);
        cpu->setDescription(textOf(name));

        // The boards are read before the LIB count changes: the image answers a new count by
        // dropping the device blocks of boards beyond it.
        ZDFormulaTexts formulas;
        std::vector<ZDLib> boards;
        boards.reserve(CPUDevice::kMaxLibs);
        int highest = -1;
        for (int k = 0; k < CPUDevice::kMaxLibs; ++k) {
            const int block = image->get_device_prog_id(uint32_t(i), uint32_t(k));
            // An id outside the board blocks means that this LIB has no board in the image.
            if (block >= int(KRData::BOARD_BLOCKS))
                continue;
            qInfo().noquote().nospace() << "ENABLED: CPU = " << i << "\tLIB = " << k;
            boards.emplace_back(i, k, block, &formulas, &dropped);
            highest = k;
        }
        const int assigned = int(boards.size());
        if (cpu->getActiveLibCount() < assigned)
            cpu->setLibCount(unsigned(assigned));
        // A board left disabled before a later one stays disabled; the later one takes its place.
        if (highest + 1 > assigned) {
            // Reached when boards leave a gap: with boards at 0 and 2, highest + 1 is 3 but only 2
            // are assigned. The highest board is created first through its first loop, which is
            // loop 5 with 2 loops per board, and board 1 is then disabled.
            if (!cpu->lib(highest))
                cpu->setLoop(ZDLoop(i + 1, highest * ZDLib::loopsPerBoard() + 1));
            // k counts from 0 while index() of a board counts from 1.
            for (int k = 0; k < highest; ++k)
                if (std::none_of(boards.begin(), boards.end(), [k](const ZDLib &l) { return l.index() == k + 1; }))
                    cpu->disableLib(k);
        }
        // The boards go in last, once the count and the gaps are settled, so those steps cannot
        // drop what was read.
        for (const ZDLib &board : boards)
            cpuSystem.setLib(board);
    }
    dropped.report();
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadRepeatersFromConf()
{
    const ReadAccess<IF_KrxProg> record(KRConf::instance()->krx_block());
    if (!record)
        return unreadable(QStringLiteral("panel-wide record"));
    for (uint32_t r = 0; r < krx::REPEATER_COUNT; ++r) {
        const uint8_t *field = record->image() + krx::repeater_offset(r);
        // Enabled means exactly 1; any other value loads as disabled. The name is read in both
        // cases.
        repeaters.setEnabled(int(r), field[0] == 1, true);
        if (KRRepeater *rep = repeaters.repeater(int(r)))
            rep->description = textOf(field + 1);
    }
    return APP_ERR_NONE;
}
