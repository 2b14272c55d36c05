// The device slot of a board in the image: the device records and names of the board's loops,
// written loop by loop and read back into the loops.
#include "deviceslot.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/pointtypes.h"
#include "OS/result.h"
#include "cbe/cbeexpr.h"
#include "nametext.h"
#include "zdgenericpoint.h"
#include "zdlog.h"
#include "zdloop.h"

#include <QDebug>

#include <utility>

using KRData::DeviceProgRec;

// ---- records of one read left out ----

void ZDDroppedRecords::add(const QString &record)
{
    if (m_count < kListed)
        qWarning().noquote() << "Device record left out, no point of its loop:" << record;
    ++m_count;
}

void ZDDroppedRecords::report() const
{
    if (m_count > 0)
        qWarning().noquote() << QStringLiteral("%1 device records of the image left out, no points of their loops%2")
                                    .arg(m_count)
                                    .arg(m_count > kListed ? QStringLiteral(" (the first %1 listed)").arg(kListed)
                                                           : QString());
}

// ---- plant to image ----

namespace {

// The records a valid device takes: itself, or its valid channels.
int recordCount(const ZDGenericPoint &device)
{
    if (device.channels.empty())
        return 1;
    int n = 0;
    for (const ZDGenericSubPoint &ch : device.channels)
        n += ch.isValid() ? 1 : 0;
    return n;
}

// Calls write(unit) for each record of a valid device, in record order.
template <typename Write>
void forEachRecord(const ZDGenericPoint &device, Write write)
{
    if (device.channels.empty()) {
        write(device);
        return;
    }
    for (const ZDGenericSubPoint &ch : device.channels)
        if (ch.isValid())
            write(ch);
}


// Reads field(unit) of every point and channel of the loop in one tight pass. Points read from a
// file lie scattered in memory; the record loops after this find what they read in cache, and
// the misses of this pass overlap instead of coming one record at a time.
template <typename Field>
void preload(const ZDLoop &loop, Field field)
{
    int sum = 0;
    for (const ZDLoop::PointList *list : {&loop.sensors(), &loop.modules()})
        for (const std::unique_ptr<ZDGenericPoint> &point : *list) {
            sum += field(*point);
            for (const ZDGenericSubPoint &ch : point->channels)
                sum += field(ch);
        }
    asm volatile("" : : "r"(sum));
}

// Writes the loop's valid devices from record `first` on, whole devices only.
int writeDevices(const ZDLoop &loop, int slot, KRData::IF_DeviceProg &devices, KRData::IF_NameProg &names,
                 int first)
{
    const uint8_t side = uint8_t((loop.loopIndex - 1) & 1);
    int r = first;
    int result = LIB_OK;
    preload(loop, [](const ZDGenericPoint &unit) { return unit.description.size(); });
    for (const ZDLoop::PointList *list : {&loop.sensors(), &loop.modules()}) {
        for (size_t pos = 0; pos < list->size() && result == LIB_OK; ++pos) {
            const ZDGenericPoint &device = *(*list)[pos];
            if (!device.isValid())
                continue;
            if (r + recordCount(device) > int(KRData::DEVICE_RECORDS)) {
                result = logged(LIB_ERR_FULL,
                                QString("ZDLoop::writeConf: device slot %1 full, CPU %2 loop %3: %4 %5 and the "
                                        "devices after it not written")
                                    .arg(slot)
                                    .arg(loop.cpuIndex)
                                    .arg(loop.loopIndex)
                                    .arg(device.family == ZD_FAMILY_SENSOR ? "detector" : "module")
                                    .arg(pos + 1));
                break;
            }
            forEachRecord(device, [&](const ZDGenericPoint &unit) {
                DeviceProgRec &rec = devices.prog().rec[r];
                rec.set_address(uint8_t(pos));
                rec.set_side(side);
                unit.writeDeviceRecord(rec);
                names.set_name(uint16_t(r), nametext::field(unit.description).text);
                ++r;
            });
        }
    }
    if (r > first)
        devices.report_written(uint32_t(first), uint32_t(r - first));
    return result;
}

} // namespace

int ZDLoop::writeConf(int slot) const
{
    if (slot < 0 || slot >= KRData::BOARD_BLOCKS)
        return logged(LIB_ERR_RANGE, QString("ZDLoop::writeConf: no device slot %1").arg(slot));
    KRConf *image = KRConf::instance();
    KRData::WriteAccess<KRData::IF_DeviceProg> devices(image->device_block(uint32_t(slot)));
    KRData::WriteAccess<KRData::IF_NameProg> names(image->name_block(uint32_t(slot)));
    if (!devices || !names)
        return logged(LIB_ERR_NOT_FOUND,
                      QString("ZDLoop::writeConf: device slot %1 not at the current record version").arg(slot));
    return writeConf(slot, *devices, *names);
}

int ZDLoop::writeConf(int slot, KRData::IF_DeviceProg &devices, KRData::IF_NameProg &names) const
{
    const int firstFree = devices.first_free();
    // A full slot (-1) leaves no record free.
    return writeDevices(*this, slot, devices, names, firstFree < 0 ? int(KRData::DEVICE_RECORDS) : firstFree);
}

// ---- image to plant ----

namespace {

// The point of `owner` that reading `record` into it leaves as storing the point read aside
// (ZDLoop::storePoint) leaves it: the entry of a valid detector, the existing channel of a valid
// module's record, the entry of a single-channel module without channels; null for anything
// else. `place` is scratch.
ZDGenericPoint *readTarget(ZDLoop &owner, int cpuNumber, int loopNumber, const DeviceProgRec &record, int loopType,
                           ZDGenericPoint &place)
{
    place.cpu = cpuNumber;
    place.loop = loopNumber;
    place.readPlace(record, loopType);
    if (!place.isValid() || owner.cpuIndex != cpuNumber || owner.loopIndex != loopNumber)
        return nullptr;
    ZDGenericPoint *entry = owner.point(place.address - 1, place.family);
    if (!entry || place.family == ZD_FAMILY_SENSOR)
        return entry;
    // The channel a module's record holds; one not there yet is made by storing the point.
    const int channel = record.get_param(1) + 1;
    if (entry->channels.empty())
        // The first channel of a device that has no others is taken as the device itself, which
        // keeps its CBE status: only one at 0, as reading leaves it, is read into.
        return channel == 1 && code_sub_count(place.hwType) <= 1 && entry->cbeStatusCode == 0 ? entry : nullptr;
    if (channel > int(entry->channels.size()))
        return nullptr;
    ZDGenericSubPoint &target = entry->channels[size_t(channel - 1)];
    return target.subIdx == channel ? &target : nullptr;
}

} // namespace

// Detectors whole, module channels into their parent.
void readDeviceSlot(int slot, int cpu0, int board0, const std::function<ZDLoop *(int loopNumber)> &loopOf,
                    ZDFormulaTexts &formulas, ZDDroppedRecords &dropped)
{
    const int cpuNumber = cpu0 + 1;
    if (slot < 0 || slot >= KRData::BOARD_BLOCKS) {
        qWarning() << "ZDLib: no device slot" << slot;
        return;
    }
    KRConf *image = KRConf::instance();
    const KRData::ReadAccess<KRData::IF_DeviceProg> devices(image->device_block(uint32_t(slot)));
    const KRData::ReadAccess<KRData::IF_NameProg> names(image->name_block(uint32_t(slot)));
    if (!devices || !names) {
        qWarning() << "ZDLib: device slot" << slot << "not at the current record version";
        return;
    }
    qInfo().noquote().nospace() << "CPU = " << devices->get_cpu() << "\tLIB" << devices->get_ll();
    const bool namesOfBoard = names->get_cpu() == cpu0 && names->get_ll() == board0;
    // The records of a loop come one after the other: its owner is looked up once for them.
    int ownerNumber = -1;
    ZDLoop *owner = nullptr;
    // Where a record goes is known before it is read whole.
    ZDGenericPoint place;
    for (uint16_t r = 0; r < KRData::DEVICE_RECORDS; ++r) {
        const DeviceProgRec &rec = devices->prog().rec[r];
        qCDebug(zdLog).noquote().nospace() << "LOAD POINT LIB " << board0 << " CPU " << cpu0 << "installed "
                                     << (rec.is_used() ? "true" : "false") << " type: " << rec.get_kind();
        if (!rec.is_used())
            continue;
        qCInfo(zdLog).noquote().nospace() << ">>> b.addr = " << rec.get_address();
        const int loopNumber = 2 * board0 + rec.get_side() + 1;
        if (loopNumber != ownerNumber) {
            ownerNumber = loopNumber;
            owner = loopOf(loopNumber);
        }
        const int loopType = owner ? owner->type : int(ZD_LOOP_UNDEFINED);
        const auto nameInto = [&](ZDGenericPoint &point) {
            if (!namesOfBoard)
                return;
            char field[KRData::name_field::SIZE];
            names->get_name(r, field);
            if (field[0] != '\0')
                nametext::assign(point.description, field);
        };
        // A valid point whose entry (a detector) or channel (a module's record) is there is read
        // straight into it; what that leaves to the loop is the same as storing a point read aside.
        if (ZDGenericPoint *target = owner ? readTarget(*owner, cpuNumber, loopNumber, rec, loopType, place)
                                           : nullptr) {
            target->readFrom(place, rec, formulas);
            nameInto(*target);
            continue;
        }
        // A detector is stored whole; a module record is one channel of its device.
        const auto take = [&](ZDGenericPoint &point) {
            const size_t places = !owner ? 0
                                  : point.family == ZD_FAMILY_SENSOR ? owner->sensors().size()
                                                                     : owner->modules().size();
            if (!point.isValid() || size_t(point.address) > places) {
                const bool sensor = point.family == ZD_FAMILY_SENSOR;
                dropped.add(QStringLiteral("slot %1 record %2, C%3L%4%5%6, hardware code 0x%7, point type %8")
                                .arg(slot)
                                .arg(r)
                                .arg(cpuNumber)
                                .arg(loopNumber)
                                .arg(sensor ? QStringLiteral("S") : QStringLiteral("M"))
                                .arg(sensor ? QString::number(point.address)
                                            : QStringLiteral("%1.%2").arg(point.address).arg(rec.get_sub_address() + 1))
                                .arg(rec.get_code(), 4, 16, QLatin1Char('0'))
                                .arg(rec.get_point_type()));
                return;
            }
            nameInto(point);
            if (owner)
                owner->storePoint(std::move(point));
        };
        if (rec.get_kind() == DEVICE_KIND_MODULE) {
            ZDGenericSubPoint channel(cpuNumber, loopNumber, rec, loopType, &formulas);
            take(channel);
        } else {
            ZDGenericPoint point(cpuNumber, loopNumber, rec, loopType, &formulas);
            take(point);
        }
    }
}

void readCompiledFormulas(KRConf &image, int perBoard, const DeviceLoopLookup &loopAt)
{
    constexpr uint8_t kUnassigned = 255;
    // The records of a loop come one after the other: its owner is looked up once for them.
    int ownerCpu = -1;
    int ownerLoop = -1;
    const ZDLoop *owner = nullptr;
    // Only the formula bytes of device records change below, so the compiler's context holds.
    const uint32_t context = CBEExpr_CheckContext(&image);
    for (uint32_t b = 0; b < KRData::BOARD_BLOCKS; ++b) {
        const KRData::WriteAccess<KRData::IF_DeviceProg> devices(image.device_block(b));
        if (!devices)
            continue;
        KRData::DeviceProgImage &prog = devices->prog();
        if (prog.cpu == kUnassigned || prog.ll == kUnassigned)
            continue;
        uint32_t n = 0;
        for (; n < KRData::DEVICE_RECORDS; ++n) {
            DeviceProgRec &rec = prog.rec[n];
            if (rec.get_address() == kUnassigned || !rec.is_used())
                break;
            const bool module = rec.get_kind() == DEVICE_KIND_MODULE;
            const int channel = module ? rec.get_param(1) : 0;
            const int loop = perBoard * prog.ll + rec.get_side();
            if (prog.cpu != ownerCpu || loop != ownerLoop) {
                ownerCpu = prog.cpu;
                ownerLoop = loop;
                owner = loopAt(ownerCpu, ownerLoop);
            }
            const ZDGenericPoint *point =
                owner ? owner->point(rec.get_address(), module ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR) : nullptr;
            if (!point)
                break;
            if (point->channels.empty())
                point->parseCBE(rec.cbe(), context);
            else if (channel < int(point->channels.size()))
                point->channels[size_t(channel)].parseCBE(rec.cbe(), context);
        }
        if (n > 0)
            devices->report_written(0, n);
    }
}
