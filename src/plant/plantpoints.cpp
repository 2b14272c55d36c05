// Points of the plant: lookup and walk, the aspirating-detector input check, and edited points put
// into the CPU system with the zone usage counts of the areas.
#include "plant.h"

#include "KRData/pointtypes.h"
#include "zdgenericpoint.h"
#include "zdlib.h"
#include "zdloop.h"

namespace {

// Codes of the aspirating-detector (TORVA) input check.
constexpr int kTorvaInvalidInput1 = 581;
constexpr int kTorvaInvalidInput2 = 582;
constexpr int kTorvaInvalidSub = 583;
constexpr int kTorvaDuplicatedInput = 584;
constexpr int kTorvaScanAddresses = 159;

bool isTorvaModule(const ZDGenericPoint &p)
{
    return is_torva_input_code(p.hwType);
}

bool links(const ZDGenericPoint &p, int detector)
{
    return p.fastInput1 == detector || p.fastInput2 == detector;
}

// A valid detector of the type such modules link, at a 1-based address of the point's loop.
bool linkedDetectorOk(CPUSystem &cpus, const ZDGenericPoint &p, int address)
{
    if (address < 1)
        return false;
    const ZDGenericPoint *s = cpus.getPoint(p.cpu - 1, p.loop - 1, address - 1, ZD_FAMILY_SENSOR);
    return s && s->isValid() && s->hwType == HW_TORVA_DETECTOR;
}

// Another input module of p's loop links the detector. Channels of another module count when
// their sub-address differs from p's; with anyTwoInputChannel, channels of a two-input module
// count whatever their sub-address.
bool detectorInUse(CPUSystem &cpus, const ZDGenericPoint &p, int detector, bool anyTwoInputChannel)
{
    for (int address = 1; address <= kTorvaScanAddresses; ++address) {
        const ZDGenericPoint *m = cpus.getPoint(p.cpu - 1, p.loop - 1, address - 1, ZD_FAMILY_MODULE);
        if (!m || !isTorvaModule(*m) || (m->address == p.address && m->subIndex() == p.subIndex()))
            continue;
        if (m->channels.empty()) {
            if (links(*m, detector))
                return true;
            continue;
        }
        const bool anyChannel = anyTwoInputChannel && m->hwType == HW_TORVA_TWO_INPUTS;
        for (const ZDGenericSubPoint &c : m->channels)
            if ((anyChannel || c.subIndex() != p.subIndex()) && links(c, detector))
                return true;
    }
    return false;
}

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

ZDGenericPoint *Plant::getPoint(int cpuIndex, int loopIndex, int address, int family)
{
    return cpuSystem.getPoint(cpuIndex, loopIndex, address, family);
}

ZDGenericPoint *Plant::nextPoint(const ZDGenericPoint *from, int mode)
{
    const int perLib = ZDLib::loopsPerBoard();
    if (perLib < 1)
        return nullptr;
    // Where the walk goes on: the list position after from's, else CPU 1, loop 1, sensors.
    int cpuIndex = from ? from->cpu - 1 : 0;
    int loopIndex = from ? from->loop - 1 : 0;
    int family = from && from->family != ZD_FAMILY_SENSOR ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR;
    int position = from ? from->address : 0;
    for (CPUDevice *cpu = cpuSystem.cpu(cpuIndex); cpu; cpu = cpuSystem.nextEnabledCPU(cpuIndex)) {
        const int loops = int(cpu->libs().size()) * perLib;
        for (; loopIndex < loops; ++loopIndex, family = ZD_FAMILY_SENSOR, position = 0) {
            const ZDLoop *loop = cpu->lib(loopIndex / perLib)->loop(loopIndex % perLib);
            for (; loop && family <= ZD_FAMILY_MODULE; ++family, position = 0) {
                const ZDLoop::PointList &list = family == ZD_FAMILY_SENSOR ? loop->sensors() : loop->modules();
                for (; position < int(list.size()); ++position) {
                    ZDGenericPoint *p = list[size_t(position)].get();
                    if (p != from && p->isValid() && (mode != 1 || p->channels.empty()))
                        return p;
                }
            }
        }
        loopIndex = 0;
        family = ZD_FAMILY_SENSOR;
        position = 0;
    }
    return nullptr;
}

int Plant::checkTorvaModule(const ZDGenericPoint *point)
{
    if (!point || point->family != ZD_FAMILY_MODULE || !isTorvaModule(*point))
        return 0;
    if (!point->channels.empty()) {
        for (const ZDGenericSubPoint &c : point->channels) {
            if (!c.isValid())
                return kTorvaInvalidSub;
            if (const int rc = checkTorvaModule(&c))
                return rc;
        }
        return 0;
    }
    const int d1 = point->fastInput1;
    const int d2 = point->fastInput2;
    if (d1 == d2 && d1 > 1)
        return kTorvaDuplicatedInput;
    if (!linkedDetectorOk(cpuSystem, *point, d1))
        return kTorvaInvalidInput1;
    const bool firstInUse = detectorInUse(cpuSystem, *point, d1, true);
    if (point->hwType != HW_TORVA_TWO_INPUTS)
        return firstInUse ? kTorvaDuplicatedInput : 0;
    if (!linkedDetectorOk(cpuSystem, *point, d2))
        return kTorvaInvalidInput2;
    if (firstInUse)
        return kTorvaDuplicatedInput;
    return detectorInUse(cpuSystem, *point, d2, false) ? kTorvaDuplicatedInput : 0;
}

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
