// What the pages, models and reports ask the plant about its CPUs, loops, points, repeaters and
// groups, the containers the models hand back, and the check of aspirating-detector inputs.
#include "plant.h"

#include "KRData/pointtypes.h"
#include "zdgenericpoint.h"
#include "zdlib.h"
#include "zdloop.h"

#include <QMetaType>

#include <climits>

namespace {

// Codes of the aspirating-detector (TORVA) input check.
constexpr int kTorvaInvalidInput1 = 581;
// Results of checkTorvaModule besides 0: 581 and 582 tell which link has no usable detector, 583
// marks an invalid channel and 584 a detector that is linked twice.
constexpr int kTorvaInvalidInput2 = 582;
constexpr int kTorvaInvalidSub = 583;
constexpr int kTorvaDuplicatedInput = 584;
// Last module address, inclusive, at which the search for a second link looks; the search starts
// at address 1.
constexpr int kTorvaScanAddresses = 159;

// Count masks: every protocol; input, output and both.
constexpr int kAllProtocols = 7;
constexpr int kInputType = PointType::PT_INPUT;
constexpr int kOutputType = PointType::PT_OUTPUT;
constexpr int kAnyInputType = PointType::PT_IN_OUT;

// The pages pass the input type of the three-argument module count as a number.
const int inputTypeArgument = qRegisterMetaType<int>("PointType::PT_INPUT_TYPE");

// The loop at a 0-based loop index of a CPU; null when the CPU, the LIB or the loop does not exist.
const ZDLoop *loopAt(const CPUSystem &cpus, uint cpuIndex, uint loopIndex)
{
    // A caller's -1 arrives here as 4294967295. The test against INT_MAX turns such an index into
    // null instead of converting it to an int that the containers would have to judge.
    const CPUDevice *cpu = cpuIndex <= uint(INT_MAX) ? cpus.cpu(int(cpuIndex)) : nullptr;
    return cpu && loopIndex <= uint(INT_MAX) ? cpu->loop(int(loopIndex)) : nullptr;
}

bool isTorvaModule(const ZDGenericPoint &p)
{
    return is_torva_input_code(p.hwType);
}

bool links(const ZDGenericPoint &p, int detector)
{
    return p.fastInput1 == detector || p.fastInput2 == detector;
}

} // namespace

// ---- points and loops ----

ZDGenericPoint *Plant::getPoint(int cpuIndex, int loopIndex, int address, int family)
{
    return cpuSystem.getPoint(cpuIndex, loopIndex, address, family);
}

uint Plant::getActiveSensorCount(uint cpuIndex, uint loopIndex) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    // A missing loop counts as empty, so a caller can ask for a partner loop without first testing
    // that it exists.
    return loop ? loop->countPoints(kAllProtocols, ZD_FAMILY_SENSOR, kInputType) : 0;
}

uint Plant::getActiveModuleCount(uint cpuIndex, uint loopIndex) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    // Input and output modules both count here; the overload below narrows this to the type it is
    // given.
    return loop ? loop->countPoints(kAllProtocols, ZD_FAMILY_MODULE, kAnyInputType) : 0;
}

uint Plant::getActiveModuleCount(uint cpuIndex, uint loopIndex, PointType::PT_INPUT_TYPE t) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    return loop ? loop->countPoints(kAllProtocols, ZD_FAMILY_MODULE, int(t)) : 0;
}

uint Plant::getActivePointCount(uint cpuIndex, uint loopIndex, uint protocolBitMask, uint typelBitMask,
                                uint familyBitMask, uint inputTypeBitMask) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    return loop ? loop->countPoints(int(protocolBitMask), int(typelBitMask), int(familyBitMask), int(inputTypeBitMask))
                : 0;
}

uint Plant::getActiveOutputModuleCount() const
{
    uint n = 0;
    // The sum runs over the whole CPU list without an enabled test of its own, unlike the viewer
    // and annunciator counts below.
    for (const CPUDevice &cpu : cpuSystem.cpus())
        n += uint(cpu.countPoints(kAllProtocols, ZD_FAMILY_MODULE, kOutputType));
    return n;
}

int Plant::getActiveLoopCount() const
{
    int libs = 0;
    for (const CPUDevice &cpu : cpuSystem.cpus())
        libs += cpu.getActiveLibCount();
    // The number is derived from the LIBs and not from the loops: with two loops a board, 3 active
    // LIBs answer 6 even when those loops hold no point.
    return libs * ZDLib::loopsPerBoard();
}

int Plant::getCPULibCount(int cpuIndex) const
{
    const CPUDevice *cpu = cpuSystem.cpu(cpuIndex);
    return cpu ? cpu->getActiveLibCount() : 0;
}

int Plant::getCPULoopCount(int cpuIndex) const
{
    return getCPULibCount(cpuIndex) * ZDLib::loopsPerBoard();
}

int Plant::getCPULoopType(uint cpuIndex, uint loopIndex) const
{
    // A missing loop has two answers. A CPU index at or beyond the count, such as a -1 turned into
    // a huge uint, reads as ADV, while an existing CPU without that loop gives ZD_LOOP_UNDEFINED.
    if (cpuIndex >= uint(cpuSystem.count()))
        return ZD_LOOP_ADV;
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    return loop ? loop->type : int(ZD_LOOP_UNDEFINED);
}

bool Plant::isCPULoopOpen(uint cpuIndex, uint loopIndex) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    return loop && loop->open;
}

int Plant::getViewersCount() const
{
    int n = 0;
    // A disabled CPU adds 0, whatever its list still holds.
    for (const CPUDevice &cpu : cpuSystem.cpus())
        n += cpu.isEnabled() ? cpu.viewers().count() : 0;
    return n;
}

int Plant::getAnnunciatorsCount() const
{
    int n = 0;
    for (const CPUDevice &cpu : cpuSystem.cpus())
        n += cpu.isEnabled() ? cpu.annunciators().count() : 0;
    return n;
}

int Plant::getGroupsCBEErrorCount() const
{
    int n = 0;
    for (int i = 0; i < groups.count(); ++i) {
        const int status = groups.group(i)->cbeStatus();
        // Neither 0 nor kCBEUnchecked is an error. findCBEErrors applies the same test, and the
        // two must change together or they disagree about the groups.
        n += status != 0 && status != ZDGroup::kCBEUnchecked ? 1 : 0;
    }
    return n;
}

// Groups are walked before points, and out.point is filled only while no group has failed, so the
// caller gets one place to go to: the first failing group as a 1-based number, or else the first
// failing point. The count goes on through both walks. With groups 3 and 5 and one point failing,
// the result is count 3, group 3 and no point.
Plant::CBEErrors Plant::findCBEErrors()
{
    const auto failed = [](int status) { return status != 0 && status != ZDGroup::kCBEUnchecked; };
    CBEErrors out;
    for (int i = 0; i < groups.count(); ++i) {
        if (failed(groups.group(i)->cbeStatus())) {
            ++out.count;
            if (out.group == 0)
                out.group = i + 1;
        }
    }
    // Mode 0 also returns modules that have channels. The channels are not visited, so the status
    // read is the module's own.
    for (const ZDGenericPoint *p = nextPoint(nullptr, 0); p; p = nextPoint(p, 0)) {
        if (failed(p->cbeStatus())) {
            ++out.count;
            if (out.group == 0 && !out.point)
                out.point = p;
        }
    }
    return out;
}

// Resumable walk over the configured points: CPU, then loop, then detectors before modules, then
// list position. No state is kept between calls; the place to go on is worked out from the cpu,
// loop, family and address of the given point, so these must still describe a place in the plant.
// Null starts the walk, and null comes back at its end. Mode 1 leaves out points that have
// channels.
ZDGenericPoint *Plant::nextPoint(const ZDGenericPoint *from, int mode)
{
    const int perLib = ZDLib::loopsPerBoard();
    if (perLib < 1)
        return nullptr;
    // Where the walk goes on: the list position after from's, else CPU 1, loop 1, sensors.
    int cpuIndex = from ? from->cpu - 1 : 0;
    int loopIndex = from ? from->loop - 1 : 0;
    int family = from && from->family != ZD_FAMILY_SENSOR ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR;
    // Addresses are 1-based and list positions 0-based, so an address is already the position
    // after its point: address 5 sits at position 4, and the walk goes on at position 5.
    int position = from ? from->address : 0;
    // The start CPU is taken by index as it stands; those after it come from nextEnabledCPU, so
    // disabled ones are passed over.
    for (CPUDevice *cpu = cpuSystem.cpu(cpuIndex); cpu; cpu = cpuSystem.nextEnabledCPU(cpuIndex)) {
        const int loops = int(cpu->libs().size()) * perLib;
        // The step resets family and position, because the values taken from the given point hold
        // for its own loop. Carried over, they would make the walk miss points of the next loop.
        for (; loopIndex < loops; ++loopIndex, family = ZD_FAMILY_SENSOR, position = 0) {
            // With two loops a LIB, loop index 5 is the second loop of LIB position 2. The loop
            // bound comes from the size of the LIB list, which keeps the division inside that
            // list.
            const ZDLoop *loop = cpu->lib(loopIndex / perLib)->loop(loopIndex % perLib);
            // Stepping the family by one relies on the module code following directly after the
            // detector code.
            for (; loop && family <= ZD_FAMILY_MODULE; ++family, position = 0) {
                const ZDLoop::PointList &list = family == ZD_FAMILY_SENSOR ? loop->sensors() : loop->modules();
                for (; position < int(list.size()); ++position) {
                    ZDGenericPoint *p = list[size_t(position)].get();
                    // The comparison with the given point keeps the walk from returning it again
                    // should its list position not match its address.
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

// ---- aspirating-detector inputs ----

namespace {

// A valid detector of the type such modules link, at a 1-based address of the point's loop.
bool linkedDetectorOk(CPUSystem &cpus, const ZDGenericPoint &p, int address)
{
    // getPoint takes 0-based indexes, so an address of 0, which stands for no link, would ask for
    // position -1.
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
        // The tested point is skipped by address and sub-index together. When a channel is tested,
        // its own module is therefore still searched if the sub-indexes differ, and that is how
        // sibling channels linking the same detector are found.
        if (!m || !isTorvaModule(*m) || (m->address == p.address && m->subIndex() == p.subIndex()))
            continue;
        // A module without channels holds the links itself; for one with channels the links of the
        // channels count and its own are ignored.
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

} // namespace

// Answers 0 for a point that passes or is no such module, else the first failure found. A module
// with channels is checked by recursion, one channel at a time, and its own links are not read.
// The order of the tests decides which code wins: links 7 and 7 give 584 even when address 7 holds
// no detector.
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
    // Both kinds of module need this result, but a two-input module reports it only after its
    // second link is known to be valid, so 582 wins over 584.
    const bool firstInUse = detectorInUse(cpuSystem, *point, d1, true);
    if (point->hwType != HW_TORVA_TWO_INPUTS)
        return firstInUse ? kTorvaDuplicatedInput : 0;
    if (!linkedDetectorOk(cpuSystem, *point, d2))
        return kTorvaInvalidInput2;
    if (firstInUse)
        return kTorvaDuplicatedInput;
    return detectorInUse(cpuSystem, *point, d2, false) ? kTorvaDuplicatedInput : 0;
}

// ---- repeaters ----

uint Plant::getRepeatersCount() const
{
    return uint(repeaters.count());
}

uint Plant::getRepeatersEnabledCount() const
{
    return repeaters.enabledCount();
}

bool Plant::getRepeaterStat(int index) const
{
    const KRRepeater *r = repeaters.repeater(index);
    return r && r->enabled;
}

QString Plant::getRepeaterDescription(int index) const
{
    const KRRepeater *r = repeaters.repeater(index);
    return r ? r->description : QString();
}

void Plant::enableRepeater(int idx, bool enable)
{
    repeaters.setEnabled(idx, enable, false);
    setModified(MOD_REPEATERS);
}

void Plant::setRepeaterDescription(int idx, const QString &v)
{
    if (KRRepeater *r = repeaters.repeater(idx))
        r->description = v;
    setModified(MOD_REPEATERS);
}

// ---- containers handed back by the models ----

void Plant::updateCPU(const CPUDevice &device)
{
    cpuSystem.updateCPU(device);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::setLoop(const ZDLoop &loop)
{
    // No index is passed, so the loop must itself carry the place it goes to.
    cpuSystem.setLoop(loop);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::setAreas(const ZDAreasSystem &other)
{
    areas = other;
    setModified(MOD_AREAS);
}

void Plant::setGroups(const ZDGroupsSystem &other)
{
    // The comparison must come before the assignment below, which overwrites the old formulas. A
    // different number of direct groups settles the question at once, and the loop is not entered.
    bool formulasChanged = other.directGroupsCount() != groups.directGroupsCount();
    // A group the other list lacks counts as one without formula.
    for (int i = 0; i < groups.count() && !formulasChanged; ++i) {
        const ZDGroup *g = other.group(i);
        formulasChanged = (g ? g->cbe() : QString()) != groups.group(i)->cbe();
    }
    groups = other;
    // MOD_CBE is added only for a changed formula; a list in which just other data of the groups
    // differ marks MOD_GROUPS alone.
    setModified(formulasChanged ? MOD_GROUPS | MOD_CBE : MOD_GROUPS);
}

void Plant::mergeAnnunciators(const ZDAnnunciatorsSystem &set)
{
    // Annunciators and viewers share one container type and are kept in the CPUs, so the four
    // operations from here on mark the CPU system and differ only in the list and in adding or
    // removing.
    cpuSystem.mergeAnnunciators(set);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::removeAnnunciators(const ZDAnnunciatorsSystem &set)
{
    cpuSystem.removeAnnunciators(set);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::mergeViewers(const ZDAnnunciatorsSystem &set)
{
    cpuSystem.mergeViewers(set);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::removeViewers(const ZDAnnunciatorsSystem &set)
{
    cpuSystem.removeViewers(set);
    setModified(MOD_CPU_SYSTEM);
}
