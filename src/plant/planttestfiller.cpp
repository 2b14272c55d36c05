// The debug filler: the open plant filled with random devices.
#include "planttestfiller.h"

#include <QDebug>

#include <algorithm>
#include <ctime>

#include "KRData/KRConf.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "plant.h"
#include "pointtypelist.h"
#include "zdlib.h"
#include "zdloop.h"

namespace {

// Both protocols in one mask, so that a count sees the points of a loop whatever the loop's type.
constexpr int kAdvAndZefa = ZD_PROTOCOL_ADV | ZD_PROTOCOL_ZEFA;
constexpr int kBothFamilies = ZD_FAMILY_SENSOR | ZD_FAMILY_MODULE;
constexpr int kLoopsFilled = 8;
constexpr int kSubTypeLinkedDetector = 5;
constexpr int kZoneDevices = 32;
constexpr int kZoneDevicesOnVtj = 50;

// Module types that take only every tenth address.
bool takesTenthAddress(const PointTypeEntry &entry)
{
    // Codes 206 to 208 count only in the ADV series; the same numbers in another series take any
    // address.
    return (entry.series == ZD_SERIES_ADV && entry.hwType >= 206 && entry.hwType <= 208)
        || (entry.series == ZD_SERIES_ZEFA && entry.hwType == HW_ZEFA_MULTI_ADDRESS);
}

bool isTorvaInputType(quint16 hwType)
{
    return is_torva_input_code(hwType);
}

// Sub-type code k of a channel; ZD_NO_SUB_TYPE outside its codes.
int codeAt(const PointTypeChannel &channel, int k)
{
    // The bounds test matters for a channel without codes: placeModule then asks for code 0 of an
    // empty list.
    return k >= 0 && k < channel.subTypes.size() ? channel.subTypes.at(k) : ZD_NO_SUB_TYPE;
}

PointType typeOf(const PointTypeEntry &entry, int subType, int channelCount)
{
    // A channel count of 0 describes a single point or one channel with its own sub-type. A module
    // of several channels gets their count and sub-type 0, as the sub-types sit in its channels.
    return PointType(entry.protocol, entry.family, entry.series, entry.hwType, subType, channelCount);
}

void logZeroSubType()
{
    qCritical() << "sub.getSwType(0) <= 0";
}

// Module addresses a configured point takes: those of its channels on a ZEFA loop or for series 2.
int heldAddresses(const ZDLoop &loop, const ZDGenericPoint &point)
{
    // A single point has no channels, hence the minimum of 1. On a ZEFA loop a module of 4
    // channels at position 10 holds positions 10 to 13; outside these two cases a module holds one
    // address however many channels it has.
    if (point.series == ZD_SERIES_ZEFA || loop.type == ZD_LOOP_ZEFA)
        return std::max(1, int(point.channels.size()));
    return 1;
}

} // namespace

PlantTestFiller::PlantTestFiller(Plant *plant) : PlantTestFiller(plant, unsigned(std::time(nullptr))) {}

PlantTestFiller::PlantTestFiller(Plant *plant, unsigned seed) : m_plant(plant), m_random(seed) {}

int PlantTestFiller::pick(int count)
{
    // The remainder is taken unsigned, so it cannot turn negative. A count of 0 would divide by
    // zero, which is why callers test their list for being empty first.
    return int(m_random() % unsigned(count));
}

// ---- the two phases ----

void PlantTestFiller::fillAll()
{
    if (!m_plant)
        return;
    // These four lists are working copies that all CPUs share: a type placed on one CPU is removed
    // and not offered to the next.
    TypeList advSensors = PointTypeList(ZD_PROTOCOL_ADV, ZD_FAMILY_SENSOR).entries();
    TypeList advModules = PointTypeList(ZD_PROTOCOL_ADV, ZD_FAMILY_MODULE).entries();
    TypeList zefaSensors = PointTypeList(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR).entries();
    TypeList zefaModules = PointTypeList(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE).entries();
    const auto left = [&] { return advSensors.size() + advModules.size() + zefaSensors.size() + zefaModules.size(); };

    const int cpuMax = m_plant->getCpuMaxCount();
    // A CPU is touched only while types are left, so no further CPU is enabled just for the
    // spreading.
    for (int i = 0; i < cpuMax && left() >= 1; ++i) {
        CPUDevice *cpu = m_plant->cpuSystem.cpu(i);
        // ADV goes first and claims the early loops. If all ADV types fit on loop index 0, the
        // ZEFA calls find points there, leave that loop alone and turn loop index 1, provided it
        // is still empty.
        spreadTypesOnCPU(cpu, advSensors, ZD_LOOP_ADV);
        spreadTypesOnCPU(cpu, advModules, ZD_LOOP_ADV);
        spreadTypesOnCPU(cpu, zefaSensors, ZD_LOOP_ZEFA);
        spreadTypesOnCPU(cpu, zefaModules, ZD_LOOP_ZEFA);
    }
    // The random filling waits until the spreading has ended on all CPUs; otherwise random devices
    // could take the addresses that types not yet placed need.
    for (int i = 0; i < cpuMax; ++i)
        fillCPUIfEnabled(m_plant->cpuSystem.cpu(i));
}

// ---- spreading ----

void PlantTestFiller::spreadTypesOnCPU(CPUDevice *cpu, TypeList &types, int loopType)
{
    if (!m_plant || !cpu || types.isEmpty())
        return;
    const int index = cpu->number() - 1;
    if (!cpu->isEnabled())
        m_plant->setCPUStat(index, true);
    for (int i = 0; i < CPUDevice::kMaxLibs && !types.isEmpty(); ++i) {
        const ZDLib *lib = cpu->lib(i);
        if (!lib || !lib->isEnabled()) {
            // No LIB beyond the loops the plant holds: the image would not keep its loops.
            const int limit = m_plant->getLoopMaxCount();
            // With a limit of 8 and two loops a board, 6 active loops allow one more LIB and 8
            // allow none. A negative limit is not applied. Returning leaves the remaining types in
            // the list for the next CPU.
            if (limit >= 0 && m_plant->getActiveLoopCount() + ZDLib::loopsPerBoard() > limit)
                return;
            // The argument is a count, so position i needs i + 1 LIBs.
            m_plant->setCPULibCount(index, i + 1, false);
        }
        // Looked up after the LIB count, which may have grown the LIB list.
        spreadTypesOnLoop(cpu->loop(2 * i), types, loopType);
        spreadTypesOnLoop(cpu->loop(2 * i + 1), types, loopType);
    }
}

void PlantTestFiller::spreadTypesOnLoop(ZDLoop *loop, TypeList &types, int loopType)
{
    if (!m_plant || !loop || types.isEmpty())
        return;
    // Only an empty loop is turned, since its points belong to the type it has now.
    if (loop->type != loopType && loop->countPoints(kAdvAndZefa, kBothFamilies, PointType::PT_IN_OUT) == 0)
        m_plant->setCPULoopType(uint(loop->cpuIndex - 1), uint(loop->loopIndex - 1), uint(loopType));
    // The type is read again, because the loop may have been left as it was or the change may not
    // have taken effect.
    if (loop->type != loopType)
        return;
    // The index moves on only when a type stays: removing entry i shifts the next one into its
    // place. The entry is a reference into the list and must not be used after the removal.
    for (int i = 0; i < types.size();) {
        const PointTypeEntry &entry = types.at(i);
        bool placed = false;
        if (series2Fits(loop, entry)) {
            if (entry.family == ZD_FAMILY_SENSOR)
                placed = placeSensor(loop, entry);
            else if (entry.family == ZD_FAMILY_MODULE)
                placed = placeModule(loop, entry, false);
        }
        // An entry with sub-type code 0 also reports true and leaves the list. If it stayed, the
        // list would never become empty and fillAll would go on enabling CPUs for it.
        if (placed)
            types.remove(i);
        else
            ++i;
    }
}

// ---- filling ----

void PlantTestFiller::fillCPU(CPUDevice *cpu)
{
    if (!cpu)
        return;
    for (int l = 0; l < kLoopsFilled; ++l)
        if (ZDLoop *loop = cpu->loop(l))
            fillLoop(loop);
}

void PlantTestFiller::fillCPUIfEnabled(CPUDevice *cpu)
{
    if (cpu && cpu->isEnabled())
        fillCPU(cpu);
}

void PlantTestFiller::fillLoop(ZDLoop *loop)
{
    if (!m_plant || !loop)
        return;
    // Any loop type other than ADV is filled from the ZEFA lists.
    const int protocol = loop->type != ZD_LOOP_ADV ? ZD_PROTOCOL_ZEFA : ZD_PROTOCOL_ADV;
    const PointTypeList sensorList(protocol, ZD_FAMILY_SENSOR);
    const PointTypeList moduleList(protocol, ZD_FAMILY_MODULE);
    const TypeList &sensors = sensorList.entries();
    const TypeList &modules = moduleList.entries();

    // A try that placed nothing counts as failed, also when the type was refused without an error.
    const int addresses = int(loop->sensors().size());
    int configured = configuredSensors(loop);
    if (configured < addresses && !sensors.isEmpty()) {
        int attempts = kAttempts;
        // The pair limits are tested before a detector is added: with 699 devices one more is
        // tried and makes 700, after which the loop ends.
        while (configured < addresses && attempts > 0 && pairDeviceCount(loop) <= kMaxPairDevices
               && pairInputCount(loop) <= kMaxPairInputs) {
            const PointTypeEntry &entry = sensors.at(pick(sensors.size()));
            const int before = configured;
            // The count is taken anew and not just raised by one, because placeSensor also answers
            // true for an entry that places nothing.
            if (series2Fits(loop, entry) && placeSensor(loop, entry))
                configured = configuredSensors(loop);
            attempts = configured > before ? kAttempts : attempts - 1;
        }
    }

    // Modules come after the detectors, so they share what the detectors left of the pair's
    // limits, and a TORVA module can find a detector to link.
    int free = freeModuleAddresses(loop);
    if (free <= 0 || modules.isEmpty())
        return;
    int attempts = kAttempts;
    while (free > 0 && attempts > 0) {
        const PointTypeEntry &entry = modules.at(pick(modules.size()));
        const int channels = entry.channels.size();
        // With 698 devices in the pair a module of two channels still passes, as 698 + 2 is 700,
        // and one of three is refused.
        const int before = free;
        // The pair's devices share one device slot of the image: a module must fit it whole.
        if (pairDeviceCount(loop) + channels <= kMaxPairDevices + 1
            && pairInputCount(loop) <= kMaxPairInputs + 1 + channels && series2Fits(loop, entry)
            && placeModule(loop, entry, true))
            free = freeModuleAddresses(loop);
        // Only a drop in free addresses counts as success and restores the 100 tries, so types
        // that no longer fit cannot keep the loop running.
        attempts = free < before ? kAttempts : attempts - 1;
    }
}

// ---- placing ----

bool PlantTestFiller::placeSensor(ZDLoop *loop, const PointTypeEntry &entry)
{
    if (!m_plant || !loop)
        return false;
    const ZDGenericPoint *slot = nullptr;
    for (const auto &s : loop->sensors())
        if (s && !s->isValid()) {
            slot = s.get();
            break;
        }
    if (!slot)
        return false;
    // The change is made on a copy that keeps the slot's place; the plant's own point is left to
    // applyPointChange.
    ZDGenericPoint copy(*slot);
    const int subType = entry.channels.isEmpty() ? ZD_NO_SUB_TYPE : codeAt(entry.channels.first(), 0);
    if (subType == 0) {
        logZeroSubType();
        return true;
    }
    copy.setPointType(typeOf(entry, subType, 0));
    // Without an area that has room the detector is still placed, with the area it had in the free
    // slot.
    const int area = findAreaWithRoom(1);
    if (area > 0)
        copy.setAreaIndex(0, area);
    m_plant->applyPointChange(&copy);
    return true;
}

bool PlantTestFiller::placeModule(ZDLoop *loop, const PointTypeEntry &entry, bool random)
{
    if (!m_plant || !loop || loop->modules().empty())
        return false;
    const ZDLoop::PointList &modules = loop->modules();
    const bool takesChannels = entry.series == ZD_SERIES_ZEFA || loop->type == ZD_LOOP_ZEFA;
    const auto choose = [&](const PointTypeChannel &channel) {
        return random && !channel.subTypes.isEmpty() ? pick(channel.subTypes.size()) : 0;
    };
    for (int p = 0; p < int(modules.size()); ++p) {
        // Positions are 0-based, so position 9 is address 10, the first one such a type can take.
        if (takesTenthAddress(entry) && (p + 1) % 10 != 0)
            continue;
        const ZDGenericPoint *at = modules[size_t(p)].get();
        if (!at)
            continue;
        if (at->isValid()) {
            // Jumps to the last address the module holds, and the loop's own step goes past it: at
            // position 4 with 3 addresses held, p becomes 6 and the search goes on at 7.
            p += heldAddresses(*loop, *at) - 1;
            continue;
        }
        if (takesChannels && !channelsFree(loop, entry, p))
            continue;
        // The jump above does not cover everything. A type for tenth addresses passes over the
        // start of a module before its channels are looked at, and a series 2 entry must also keep
        // clear of channels that take no addresses themselves.
        if (!notInsideMultiChannel(loop, entry, p))
            continue;
        const int count = entry.channels.size();
        if (count <= 0)
            continue;

        ZDGenericPoint copy(*at);
        if (count > 1) {
            copy.setPointType(typeOf(entry, 0, count));
            for (int j = 0; j < count; ++j) {
                const PointTypeChannel &channel = entry.channels.at(j);
                // The choice is made once and kept, since a second call could draw another
                // sub-type than the one tested.
                const int k = choose(channel);
                // A channel whose chosen code is 0 is left out while the others are still set; a
                // channel without codes goes on with ZD_NO_SUB_TYPE.
                if (!channel.subTypes.isEmpty() && codeAt(channel, k) == 0)
                    continue;
                ZDGenericSubPoint sub(copy, j + 1);
                sub.setPointType(typeOf(entry, codeAt(channel, k), 0));
                finishModule(loop, entry.hwType, sub);
                // The channel was built as a separate object, so it must be finished before it is
                // stored in the copy.
                copy.setSubPoint(sub);
            }
        } else {
            const int subType = codeAt(entry.channels.first(), choose(entry.channels.first()));
            if (subType == 0) {
                logZeroSubType();
                return true;
            }
            copy.setPointType(typeOf(entry, subType, 0));
            finishModule(loop, entry.hwType, copy);
        }
        // Applied once, after all channels are set, so the plant receives the module as a whole.
        m_plant->applyPointChange(&copy);
        return true;
    }
    return false;
}

void PlantTestFiller::finishModule(const ZDLoop *loop, quint16 hwType, ZDGenericPoint &point) const
{
    point.setAreaIndex(0, findAreaWithRoom(1));
    if (isTorvaInputType(hwType)) {
        // Without such a detector the module links none (0): a record cannot hold -1.
        const int detector = std::max(findSubType5Sensor(loop), 0);
        point.fastInput1 = detector;
        point.fastInput2 = detector;
    }
}

// ---- counts and searches ----

int PlantTestFiller::findAreaWithRoom(int n) const
{
    if (!m_plant)
        return -1;
    const int limit = KRConf::instance()->platform() == PLATFORM_VTJ ? kZoneDevicesOnVtj : kZoneDevices;
    for (int i = 0; i < m_plant->areas.count(); ++i) {
        const ZDArea *area = m_plant->areas.area(i);
        // For n = 1 and a limit of 32, an area with 31 devices has room and one with 32 has not.
        if (area && int(area->sensorCount + area->moduleCount) <= limit - n)
            return i + 1;
    }
    return -1;
}

int PlantTestFiller::pairCount(const ZDLoop *loop, bool inputModulesOnly) const
{
    // Both numbers are 1-based; a 0 would turn into a huge index after the subtraction.
    if (!m_plant || !loop || loop->cpuIndex < 1 || loop->loopIndex < 1)
        return 0;
    const uint cpu = uint(loop->cpuIndex - 1);
    const int number = loop->loopIndex;
    // Loops pair as 1 and 2, 3 and 4: loop 5 gives 6, and loop 6 gives 5.
    const int partner = number % 2 != 0 ? number + 1 : number - 1;
    int n = 0;
    for (const int l : {number, partner}) {
        const uint index = uint(l - 1);
        // Detectors count as inputs in both forms, and a partner loop that does not exist adds 0.
        n += int(m_plant->getActiveSensorCount(cpu, index)
                 + (inputModulesOnly ? m_plant->getActiveModuleCount(cpu, index, PointType::PT_INPUT)
                                     : m_plant->getActiveModuleCount(cpu, index)));
    }
    return n;
}

int PlantTestFiller::configuredSensors(const ZDLoop *loop) const
{
    return int(loop->countPoints(kAdvAndZefa, ZD_FAMILY_SENSOR, PointType::PT_IN_OUT));
}

bool PlantTestFiller::series2Fits(const ZDLoop *loop, const PointTypeEntry &entry) const
{
    if (loop->type != ZD_LOOP_ADV || entry.series != ZD_SERIES_ZEFA)
        return true;
    const int held = int(loop->countPoints(kAdvAndZefa, ZD_SERIES_ZEFA, kBothFamilies, PointType::PT_IN_OUT));
    // With 28 held, a module of two channels fits exactly and one of three is refused.
    return held + entry.channels.size() <= kMaxSeries2OnAdv;
}

int PlantTestFiller::freeModuleAddresses(const ZDLoop *loop) const
{
    const ZDLoop::PointList &modules = loop->modules();
    int free = 0;
    for (int p = 0; p < int(modules.size()); ++p) {
        const ZDGenericPoint *at = modules[size_t(p)].get();
        // Steps over held addresses as placeModule does, so the two agree on what is taken: one
        // module of 4 channels on an otherwise empty ZEFA loop lowers the result by 4.
        if (at && at->isValid())
            p += heldAddresses(*loop, *at) - 1;
        else
            ++free;
    }
    return free;
}

bool PlantTestFiller::channelsFree(const ZDLoop *loop, const PointTypeEntry &entry, int start) const
{
    const int count = entry.channels.size();
    if (count <= 0)
        return true;
    const ZDLoop::PointList &modules = loop->modules();
    // The last channel must still lie inside the list: of 159 positions, start 157 takes two
    // channels but not three.
    if (start < 0 || start + count > int(modules.size()))
        return false;
    for (int p = start; p < start + count; ++p)
        if (modules[size_t(p)]->isValid())
            return false;
    return true;
}

bool PlantTestFiller::notInsideMultiChannel(const ZDLoop *loop, const PointTypeEntry &entry, int p) const
{
    if (p <= 1)
        return true;
    const ZDLoop::PointList &modules = loop->modules();
    for (int q = p - 1; q >= std::max(1, p - 14); --q) {
        if (q >= int(modules.size()))
            continue;
        const ZDGenericPoint &at = *modules[size_t(q)];
        const int s = int(at.channels.size());
        // A module at q with s channels reaches up to q + s - 1: from position 10 with 4 channels
        // it covers 13, so p = 13 is tested further and p = 14 is clear of it.
        if (s <= 0 || q + s <= p)
            continue;
        if (at.series == ZD_SERIES_ZEFA || loop->type == ZD_LOOP_ZEFA || entry.series == ZD_SERIES_ZEFA)
            return false;
    }
    return true;
}

int PlantTestFiller::findSubType5Sensor(const ZDLoop *loop) const
{
    const ZDLoop::PointList &sensors = loop->sensors();
    for (int i = 0; i < int(sensors.size()); ++i)
        if (sensors[size_t(i)] && sensors[size_t(i)]->subType == kSubTypeLinkedDetector)
            return i + 1;
    return -1;
}

// ---- the guarded forms ----

int PlantTestFiller::findAreaWithRoomIfPlant(int n) const
{
    return m_plant ? findAreaWithRoom(n) : -1;
}

int PlantTestFiller::findSubType5SensorIfLoop(const ZDLoop *loop) const
{
    return loop ? findSubType5Sensor(loop) : -1;
}

int PlantTestFiller::freeModuleAddressesIfLoop(const ZDLoop *loop) const
{
    return loop ? freeModuleAddresses(loop) : 0;
}

bool PlantTestFiller::channelsFreeIfNeeded(const ZDLoop *loop, const PointTypeEntry &entry, int start) const
{
    // A null loop is accepted here, and for a series 2 entry the line below then answers true as
    // well.
    if (entry.series != ZD_SERIES_ZEFA && (!loop || loop->type != ZD_LOOP_ZEFA))
        return true;
    return loop ? channelsFree(loop, entry, start) : true;
}
