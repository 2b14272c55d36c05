// The plant into the configuration image (copyTo) and back (copyFrom): the panel-wide record with
// the general parameters, the CPUs with their device tree, areas, groups, repeaters, annunciators.
#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "KRData/namefield.h"
#include "KRData/tables.h"
#include "OS/result.h"
#include "configuration.h"
#include "nametext.h"
#include "zdgenericpoint.h"
#include "zdlib.h"
#include "zdloop.h"

#include <QDebug>

#include <algorithm>

namespace krx = KRData::krx;
using KRData::IF_DeviceAuxProg;
using KRData::IF_DeviceProg;
using KRData::IF_KrxProg;
using KRData::ReadAccess;
using KRData::WriteAccess;

namespace {

constexpr uint16_t kReservedWord = 0xFFFF;
constexpr int kHighestPassword = 99999;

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

bool bitOf(uint8_t byte, int position)
{
    return (byte >> position) & 1;
}

// An id of the walk-test point as stored: id - 1, an id below 1 counting as 1.
uint8_t walkIdStored(int id)
{
    return uint8_t(std::max(id, 1) - 1);
}

// Printer rate code of a rate in baud; 0 for a rate without code.
uint8_t rateCode(int rate)
{
    SerialRec rec{};
    if (rate < 0 || set_baud_code(rec, uint32_t(rate)) > 0)
        return 0;
    return uint8_t(rec.rate_code);
}

int rateOfCode(uint8_t code)
{
    SerialRec rec{};
    rec.rate_code = code;
    return int(baud_rate(rec));
}

// Every board block unassigned (header 255/255) and without devices.
bool unassignBoardBlocks(KRConf &image)
{
    for (uint32_t b = 0; b < KRData::BOARD_BLOCKS; ++b) {
        const WriteAccess<IF_DeviceProg> devices(image.device_block(b));
        if (!devices) {
            return failed(QString("Plant::copyTo: device slot %1 not at the current record version").arg(b));
        }
        devices->clear_all();
        devices->set_unassigned();
    }
    return true;
}

} // namespace

// ---- plant to image ----

bool Plant::copyTo()
{
    qDebug().noquote() << "______________________________________________COPYTO";
    KRConf *image = KRConf::instance();
    // Blocks change in several steps below: each CRC is computed once, at the end.
    const CrcsDeferred crcs(image);
    // The blocks are rewritten together; post_load brings them into agreement afterwards.
    HooksSuspended held(image);
    const int model = image->model();
    int rc = image->set_default_all(KRData_curr::VERSION);
    if (rc != LIB_OK)
        return failed(QString("Plant::copyTo: defaults of the image failed (%1)").arg(rc));
    {
        const WriteAccess<IF_KrxProg> record(image->krx_block());
        if (record)
            record->set_model(uint8_t(model));
    }

    bool whole = unassignBoardBlocks(*image);
    if (writeRecordHeaderToConf()) {
        // The device tree: every CPU with its boards and their devices.
        const bool devices = cpuSystem.writeConf() == LIB_OK;
        whole = writeParametersToConf() && devices && whole;
    } else {
        whole = false;
    }
    areas.writeConf(*image);
    writeLibSlots();
    held.resume();

    rc = image->post_load();
    if (rc > 0)
        whole = failed(QString("Plant::copyTo: the image does not accept the plant (%1)").arg(rc));

    HooksSuspended formulas(image);
    writeBackPointsCBE();
    groups.writeConf(*image);
    return whole;
}

bool Plant::writeRecordHeaderToConf()
{
    const WriteAccess<IF_KrxProg> record(KRConf::instance()->krx_block());
    if (!record)
        return failed(QStringLiteral("Plant::copyTo: panel-wide record not at the current version"));
    record->set_version(KRData_curr::VERSION);
    record->set_reserved_word(kReservedWord);
    record->set_network_enable(plantType && plantType->getType() == ZDPlantType::NETWORKED);
    record->notify(CHANGE_WRITTEN, 0, krx::LENGTH);
    return true;
}

bool Plant::writeParametersToConf()
{
    KRConf *image = KRConf::instance();
    {
        const WriteAccess<IF_KrxProg> record(image->krx_block());
        if (!record)
            return false;

        repeaters.writeConf(*record);
        record->set_description(nametext::bytes(description).constData());

        // The parameters of the table; bits of the option bytes that none of them holds stay as
        // the record's defaults left them.
        for (const GenParam::Parameter &param : GenParam::kParameters)
            if (GenParam::hasRecordField(param.id))
                record->set_field(param.record, GenParam::toRecord(param.id, parameter(param.id)));

        if (walkTest == kWalkTestPoint) {
            KRData::WalkTestPoint point;
            point.cpu = walkIdStored(walkTestCPUID);
            point.line = walkIdStored(walkTestLoopID);
            point.sub = walkIdStored(walkTestSubID);
            point.address = walkIdStored(walkTestModuleID);
            record->set_walk_test_point(point);
        }
        record->set_zone_in_test(0);
        record->set_low_sens_group(uint16_t(std::max(groups.lowSensitivityGroupIndex(), 0)));
        record->set_high_sens_group(uint16_t(std::max(groups.highSensitivityGroupIndex(), 0)));
        record->set_direct_groups(uint16_t(std::max(groups.directGroupsCount(), 0)));
        // Passwords the plant defines replace the record's defaults; undefined ones keep them.
        for (int level = 0; level < kPasswordLevels; ++level)
            if (passwords[level] >= 0 && passwords[level] <= kHighestPassword)
                record->set_password(level + 2, passwords[level]);

        if (!cpuSystem.isEmpty())
            cpuSystem.cpu(0)->writePanelSib(*record);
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
        record->notify(CHANGE_WRITTEN, 0, krx::LENGTH);
    }
    image->set_brand(Configuration::instance()->current_brand());
    return true;
}

// The compiled formulas of the points read back from their device records (deviceslot.h).
void Plant::writeBackPointsCBE()
{
    const int perBoard = ZDLib::loopsPerBoard();
    readCompiledFormulas(*KRConf::instance(), perBoard, [this, perBoard](int cpu0, int loop) -> const ZDLoop * {
        CPUDevice *cpu = cpuSystem.cpu(cpu0);
        // The board of the loop, with the loops per board read once above.
        ZDLib *lib = cpu && perBoard > 0 ? cpu->lib(loop / perBoard) : nullptr;
        return lib && loop >= 0 && lib->loopCount() > 0 ? lib->loop(loop % lib->loopCount()) : nullptr;
    });
}

void Plant::writeLibSlots()
{
    const WriteAccess<IF_DeviceAuxProg> aux(KRConf::instance()->aux_block());
    if (!aux) {
        qCritical() << "Plant::writeLibSlots: board assignment not at the current version";
        return;
    }
    uint32_t entry = 0;
    int position = -1;
    while (const CPUDevice *cpu = cpuSystem.nextEnabledCPU(position))
        for (int k = 0; k < cpu->getActiveLibCount() && entry < KRData::BOARD_BLOCKS; ++k, ++entry)
            aux->set_entry_board(uint8_t(entry), uint8_t(cpu->number() - 1), uint8_t(k));
}

// ---- image to plant ----

AppErrorCode Plant::copyFrom()
{
    qDebug().noquote() << "______________________________________________COPYFROM";
    using Step = AppErrorCode (Plant::*)();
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
    // The record's values, read under its lock and applied after it.
    int installed = 0;
    char text[KRData::name_field::SIZE + 1];
    std::vector<uint32_t> stored;
    uint8_t o1 = 0, o3 = 0, brand = 0;
    KRData::WalkTestPoint walk;
    uint32_t passwordsStored[kPasswordLevels] = {};
    uint32_t parity = 0, rate = 0;
    uint32_t relays[5] = {};
    {
        const ReadAccess<IF_KrxProg> record(image->krx_block());
        if (!record)
            return unreadable(QStringLiteral("panel-wide record"));
        for (uint32_t c = 0; c < krx::CPU_COUNT; ++c)
            installed += record->is_cpu_installed(c) ? 1 : 0;
        record->get_description(text);
        for (const GenParam::Parameter &param : GenParam::kParameters)
            stored.push_back(GenParam::hasRecordField(param.id) ? record->get_field(param.record) : 0);
        o1 = record->get_option_flags(1);
        o3 = record->get_option_flags(3);
        walk = record->get_walk_test_point();
        for (int level = 0; level < kPasswordLevels; ++level)
            passwordsStored[level] = record->get_password(uint32_t(level + 2));
        parity = record->get_field(krx::field::PRINTER_PARITY);
        rate = record->get_field(krx::field::PRINTER_RATE);
        const KRData::Field relayFields[5] = {krx::field::RELAY_ALL, krx::field::RELAY_U1, krx::field::RELAY_FU1,
                                              krx::field::RELAY_U2, krx::field::RELAY_FU2};
        for (int k = 0; k < 5; ++k)
            relays[k] = record->get_field(relayFields[k]);
        brand = record->get_brand();
    }
    const uint32_t family = model_family(uint32_t(image->model()));
    qDebug().noquote() << "cpuCount " << image->network() << installed << family_max_cpus(family, true);
    setPlantType(image->network() || installed > 1 ? ZDPlantType::NETWORKED : ZDPlantType::STAND_ALONE, false);

    description = nametext::of(text);
    qInfo().noquote() << "Plat Description = " << description;

    size_t k = 0;
    for (const GenParam::Parameter &param : GenParam::kParameters) {
        if (GenParam::hasRecordField(param.id))
            assignParameter(param.id, GenParam::fromRecord(param.id, stored[k]));
        ++k;
    }
    qInfo().noquote() << "Sto ignorando archDisable: " << int(bitOf(o1, 2));
    qInfo().noquote() << "Sto ignorando KrxProgExclType: ";
    qInfo().noquote() << "hornExcl\t\t\t= " << int(bitOf(o3, 0));
    qInfo().noquote() << "spare1\t\t\t\t= " << int((o3 >> 1) & 0x03);
    qInfo().noquote() << "extingExcl\t\t\t= " << int(bitOf(o3, 4));
    qInfo().noquote() << "testCBEEna\t\t\t= " << int(bitOf(o3, 5));
    qInfo().noquote() << "soundStrobeMode\t\t= " << int(bitOf(o3, 6));
    qInfo().noquote() << "spare2\t\t\t\t= " << int(bitOf(o3, 7));

    if (walkTest == kWalkTestPoint) {
        walkTestCPUID = walk.cpu + 1;
        walkTestLoopID = walk.line + 1;
        walkTestSubID = walk.sub + 1;
        walkTestModuleID = walk.address + 1;
    }
    for (int level = 0; level < kPasswordLevels; ++level) {
        const uint32_t value = passwordsStored[level];
        passwords[level] = value > uint32_t(kHighestPassword) ? kUndefinedPassword : int(value);
    }

    if (printerStat) {
        printerParity = int(parity);
        printerBaudRate = rateOfCode(uint8_t(rate));
    }

    set_plantReleAll(int(relays[0]));
    set_plantReleU1(int(relays[1]));
    set_plantReleFU1(int(relays[2]));
    set_plantReleU2(int(relays[3]));
    set_plantReleFU2(int(relays[4]));

    Configuration::instance()->set_current_brand(brand);
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadAreasFromConf()
{
    if (!areas.readConf(*KRConf::instance()))
        return unreadable(QStringLiteral("zone blocks"));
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
    groups.setLowSensitivityGroupIndex(low == 0 ? -1 : low);
    groups.setHighSensitivityGroupIndex(high == 0 ? -1 : high);

    if (!groups.readConf(*image, direct))
        return unreadable(QStringLiteral("group block"));
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadCPUsFromConf()
{
    KRConf *image = KRConf::instance();
    const uint32_t family = model_family(uint32_t(image->model()));
    const int cpuMax = family_max_cpus(family, true);
    // The LIBs of the plant held lend their points to the boards of the image that take their
    // places; the CPUs start again as new ones.
    std::vector<std::vector<ZDLib>> spares(size_t(std::max(cpuMax, 0)));
    for (int i = 0; i < cpuMax; ++i) {
        CPUDevice *cpu = cpuSystem.cpu(i);
        if (cpu && cpu->number() == i + 1)
            spares[size_t(i)] = cpu->takeLibs();
    }
    cpuSystem.reset();
    ZDDroppedRecords dropped;
    // The formulas of every board, decoded once for the whole image.
    ZDFormulaTexts formulas;
    for (int i = 0; i < cpuMax; ++i) {
        qDebug().noquote() << "CPU SIZE " << cpuSystem.count() << int(family_max_cpus(family, image->network() != 0)) - 1;
        CPUDevice *cpu = cpuSystem.cpu(i);
        if (!cpu)
            continue;
        if (!cpu->readRecord(*image))
            return unreadable(QStringLiteral("panel-wide record"));

        // The boards are read before the LIB count changes: the image answers a new count by
        // dropping the device blocks of boards beyond it.
        std::vector<ZDLib> boards;
        boards.reserve(CPUDevice::kMaxLibs);
        int highest = -1;
        for (int k = 0; k < CPUDevice::kMaxLibs; ++k) {
            const int block = image->get_device_prog_id(uint32_t(i), uint32_t(k));
            if (block >= int(KRData::BOARD_BLOCKS))
                continue;
            qInfo().noquote().nospace() << "ENABLED: CPU = " << i << "\tLIB = " << k;
            std::vector<ZDLib> &held = spares[size_t(i)];
            ZDLib *spare = k < int(held.size()) ? &held[size_t(k)] : nullptr;
            boards.emplace_back(i, k, block, &formulas, &dropped, spare);
            highest = k;
        }
        const int assigned = int(boards.size());
        if (cpu->getActiveLibCount() < assigned)
            cpu->setLibCount(unsigned(assigned));
        // A board left disabled before a later one stays disabled; the later one takes its place.
        if (highest + 1 > assigned) {
            if (!cpu->lib(highest))
                cpu->setLoop(ZDLoop(i + 1, highest * ZDLib::loopsPerBoard() + 1));
            for (int k = 0; k < highest; ++k)
                if (std::none_of(boards.begin(), boards.end(), [k](const ZDLib &l) { return l.index() == k + 1; }))
                    cpu->disableLib(k);
        }
        for (ZDLib &board : boards)
            cpuSystem.setLib(std::move(board));
    }
    dropped.report();
    return APP_ERR_NONE;
}

AppErrorCode Plant::loadRepeatersFromConf()
{
    const ReadAccess<IF_KrxProg> record(KRConf::instance()->krx_block());
    if (!record)
        return unreadable(QStringLiteral("panel-wide record"));
    repeaters.readConf(*record);
    return APP_ERR_NONE;
}

int Plant::loadAnnunciatorsFromConf()
{
    KRConf *image = KRConf::instance();
    for (int position = 0; position < int(krx::CPU_COUNT); ++position) {
        CPUDevice *cpu = cpuSystem.cpu(position);
        if (cpu && !cpu->readUnitsConf(*image))
            qWarning() << "Plant::loadAnnunciatorsFromConf: annunciators of CPU" << position + 1
                       << "not at the current version";
    }
    return 0;
}
