// Switching between a stand-alone and a networked plant, the loop settings of the pages, and the
// edited points with the zone usage counts of the areas.
#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/tables.h"
#include "zdgenericpoint.h"
#include "zdlib.h"
#include "zdloop.h"
#include "zdquestions.h"

#include <QDebug>

#include <algorithm>
#include <climits>

namespace {

// The zone usage counts of the areas with the positions an operation touched.
class AreaUsage
{
public:
    explicit AreaUsage(ZDAreasSystem &areas) : m_areas(areas) {}

    // One count of a zone (1-based) raised or lowered, never below 0; a zone outside the list
    // changes nothing. With once, a position already noted is not noted again.
    void move(int zone, bool sensor, int step, bool once)
    {
        ZDArea *area = zone > 0 ? m_areas.area(zone - 1) : nullptr;
        if (!area)
            return;
        unsigned &count = sensor ? area->sensorCount : area->moduleCount;
        if (step > 0)
            ++count;
        else if (count > 0)
            --count;
        if (!once || !m_touched.contains(zone - 1))
            m_touched << zone - 1;
    }

    // What a valid point counts: once in its zone (sensor count for a detector), or, with
    // channels, once per valid channel in the module count of the channel's zone.
    void count(const ZDGenericPoint &p, int step)
    {
        if (p.channels.empty()) {
            if (p.isValid())
                move(p.zone, p.family == ZD_FAMILY_SENSOR, step, true);
            return;
        }
        for (const ZDGenericSubPoint &c : p.channels)
            if (c.isValid())
                move(c.zone, false, step, true);
    }

    const QVector<int> &touched() const { return m_touched; }

private:
    ZDAreasSystem &m_areas;
    QVector<int> m_touched;
};

// A change that the formulas must be compiled again for.
bool formulaChange(const ZDGenericPoint &stored, const ZDGenericPoint &edited)
{
    return stored.cbeFormula != edited.cbeFormula || stored.isValid() != edited.isValid() ||
           stored.hwType != edited.hwType || stored.fastInput1 != edited.fastInput1 ||
           stored.fastInput2 != edited.fastInput2;
}

} // namespace

int Plant::setPlantType(uint type, bool notify)
{
    if (!plantType)
        return 1;
    std::unique_ptr<ZDPlantType> next = ZDPlantType::create(type > uint(ZDPlantType::NETWORKED) ? -1 : int(type));
    if (!next) {
        qWarning() << "Plant::setPlantType: no plant type" << type;
        return 0;
    }
    qDebug() << "PLANT TYPE" << type;
    KRConf *image = KRConf::instance();
    const bool network = type != ZDPlantType::STAND_ALONE;
    {
        // The image takes its network flag from the record when the lock is released.
        const KRData::WriteAccess<KRData::IF_KrxProg> record(image->krx_block());
        if (record)
            record->set_canloop_enable(network);
    }
    plantType = std::move(next);

    const uint32_t family = model_family(uint32_t(image->model()));
    cpuSystem.resize(family_max_cpus(family, network));
    groups.resize(family_max_groups(family, network));
    areas.setMaxCount(family_max_zones(family, network));
    if (!network)
        repeaters.resetAll();
    setModified(MOD_PLANT_TYPE);
    if (notify)
        emit plantTypeChanged();
    return 1;
}

// ---- loop settings ----

void Plant::setCPULoopOpenFlag(uint cpuIndex, uint loopIndex, bool open)
{
    if (open == isCPULoopOpen(cpuIndex, loopIndex))
        return;
    if (CPUDevice *cpu = cpuSystem.cpu(int(std::min<uint>(cpuIndex, INT_MAX))))
        cpu->setLoopOpen(int(std::min<uint>(loopIndex, INT_MAX)), open);
    setModified(MOD_CPU_SYSTEM);
    emit loopOpenFlagChanged(cpuIndex, loopIndex, open);
}

bool Plant::setCPULoopType(uint cpuIndex, uint loopIndex, uint type)
{
    CPUDevice *cpu = cpuSystem.cpu(int(std::min<uint>(cpuIndex, INT_MAX)));
    if (!cpu) {
        if (type == ZD_LOOP_ADV)
            return true;
    } else {
        const int loop = int(std::min<uint>(loopIndex, INT_MAX));
        if (uint(getCPULoopType(cpuIndex, loopIndex)) == type)
            return true;
        if (!cpu->isLoopEmpty(loop) && !askChangeLoopType(false))
            return false;
        cpu->setLoopType(loop, int(type));
    }
    setModified(MOD_CPU_SYSTEM);
    emit loopTypeChanged(cpuIndex, loopIndex, int(type));
    return true;
}

// ---- edited points ----

void Plant::applyPointsChange(const QList<const ZDGenericPoint *> &points)
{
    AreaUsage usage(areas);
    bool formulas = false;
    for (const ZDGenericPoint *p : points) {
        if (!p)
            continue;
        const ZDGenericPoint *stored = cpuSystem.getPoint(p->cpu - 1, p->loop - 1, p->address - 1, p->family);
        // A place without a stored point has no formula to compare and no usage to remove.
        if (stored) {
            formulas = formulas || formulaChange(*stored, *p);
            const int sub = p->subIndex();
            const ZDGenericPoint *old = sub == 0 ? stored
                                      : size_t(sub - 1) < stored->channels.size() ? &stored->channels[size_t(sub - 1)]
                                                                                  : nullptr;
            if (old)
                usage.count(*old, -1);
        }
        usage.count(*p, +1);
        cpuSystem.setPoint(p);
    }
    if (!usage.touched().isEmpty())
        emit updateAreasModelRqst(usage.touched());
    setModified(formulas ? MOD_CPU_SYSTEM | MOD_CBE : MOD_CPU_SYSTEM);
}

void Plant::applyPointChange(const ZDGenericPoint *point)
{
    if (!point)
        return;
    AreaUsage usage(areas);
    const bool sensor = point->family == ZD_FAMILY_SENSOR;
    const auto moveZone = [&](int oldZone, int newZone) {
        if (oldZone == newZone)
            return;
        if (newZone > 0)
            usage.move(newZone, sensor, +1, false);
        if (oldZone > 0)
            usage.move(oldZone, sensor, -1, false);
    };
    if (point->channels.empty()) {
        if (const ZDGenericPoint *stored = getPoint(point->cpu - 1, point->loop - 1, point->address - 1, point->family))
            moveZone(stored->zone, point->zone);
    } else {
        for (int i = 0; i < int(point->channels.size()); ++i) {
            const ZDGenericPoint *stored = getPoint(point->cpu - 1, point->loop - 1, point->address - 1, point->family);
            const bool hasOld = stored && size_t(i) < stored->channels.size();
            moveZone(hasOld ? stored->channels[size_t(i)].zone : 0, point->areaIndex(i));
        }
    }
    if (!usage.touched().isEmpty())
        emit updateAreasModelRqst(usage.touched());
    cpuSystem.replacePoint(*point);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::recountAreaUsage()
{
    AreaUsage usage(areas);
    int position = -1;
    while (const CPUDevice *cpu = cpuSystem.nextEnabledCPU(position)) {
        for (const ZDLib &lib : cpu->libs()) {
            if (!lib.isEnabled())
                continue;
            for (int l = 0; l < lib.loopCount(); ++l) {
                const ZDLoop *loop = lib.loop(l);
                for (const auto &s : loop->sensors())
                    usage.count(*s, +1);
                for (const auto &m : loop->modules())
                    usage.count(*m, +1);
            }
        }
    }
}
