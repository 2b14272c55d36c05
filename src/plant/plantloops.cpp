// Loops of the CPUs: board and loop counts, loop type and open flag, a loop handed back by the
// models, and the counts of active points on them.
#include "plant.h"

#include "KRData/pointtypes.h"
#include "zdgenericpoint.h"
#include "zdlib.h"
#include "zdloop.h"
#include "zdquestions.h"

#include <QDebug>
#include <QMetaType>

#include <climits>

namespace {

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
    // The range test comes before the cast: an index such as uint(-1), 4294967295, is turned away
    // here instead of reaching cpu() as a negative int.
    const CPUDevice *cpu = cpuIndex <= uint(INT_MAX) ? cpus.cpu(int(cpuIndex)) : nullptr;
    return cpu && loopIndex <= uint(INT_MAX) ? cpu->loop(int(loopIndex)) : nullptr;
}

} // namespace

uint Plant::getActiveSensorCount(uint cpuIndex, uint loopIndex) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    return loop ? loop->countPoints(kAllProtocols, ZD_FAMILY_SENSOR, kInputType) : 0;
}

uint Plant::getActiveModuleCount(uint cpuIndex, uint loopIndex) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    return loop ? loop->countPoints(kAllProtocols, ZD_FAMILY_MODULE, kAnyInputType) : 0;
}

// The caller's type takes the place of the input and output mask used by the two-argument
// overload.
uint Plant::getActiveModuleCount(uint cpuIndex, uint loopIndex, PointType::PT_INPUT_TYPE t) const
{
    const ZDLoop *loop = loopAt(cpuSystem, cpuIndex, loopIndex);
    return loop ? loop->countPoints(kAllProtocols, ZD_FAMILY_MODULE, int(t)) : 0;
}

// The four masks go on unchanged; a loop that does not exist gives 0, the same answer as a loop
// without matching points.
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
    for (const CPUDevice &cpu : cpuSystem.cpus())
        n += uint(cpu.countPoints(kAllProtocols, ZD_FAMILY_MODULE, kOutputType));
    return n;
}

int Plant::getActiveLoopCount() const
{
    int libs = 0;
    for (const CPUDevice &cpu : cpuSystem.cpus())
        libs += cpu.getActiveLibCount();
    // The result follows from the boards, not from the points on them: 3 active LIBs at 2 loops
    // per board would give 6.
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
    // This test must come first: a CPU index past the list answers ZD_LOOP_ADV, while a CPU
    // without that loop answers ZD_LOOP_UNDEFINED. loopAt alone returns null for both.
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

void Plant::setLoop(const ZDLoop &loop)
{
    // Nothing is compared and no signal is sent here, so each call marks the CPU system as
    // modified.
    cpuSystem.setLoop(loop);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::setCPULoopOpenFlag(uint cpuIndex, uint loopIndex, bool open)
{
    // A loop that does not exist reads as closed, so a request to close it ends here without a
    // signal.
    if (open == isCPULoopOpen(cpuIndex, loopIndex))
        return;
    // The clamp keeps a large uint from turning into a negative index in the cast.
    if (CPUDevice *cpu = cpuSystem.cpu(int(std::min<uint>(cpuIndex, INT_MAX))))
        cpu->setLoopOpen(int(std::min<uint>(loopIndex, INT_MAX)), open);
    setModified(MOD_CPU_SYSTEM);
    emit loopOpenFlagChanged(cpuIndex, loopIndex, open);
}

bool Plant::setCPULoopType(uint cpuIndex, uint loopIndex, uint type)
{
    CPUDevice *cpu = cpuSystem.cpu(int(std::min<uint>(cpuIndex, INT_MAX)));
    if (!cpu) {
        // getCPULoopType reports ZD_LOOP_ADV for a CPU index past the list, so asking for that
        // type there counts as no change.
        if (type == ZD_LOOP_ADV)
            return true;
    } else {
        const int loop = int(std::min<uint>(loopIndex, INT_MAX));
        // Compared before the question below, so choosing the current type again never asks.
        if (uint(getCPULoopType(cpuIndex, loopIndex)) == type)
            return true;
        // An empty loop changes without a question. False is returned only here, before anything
        // is stored or signalled, so the caller can keep showing the old type.
        if (!cpu->isLoopEmpty(loop) && !askChangeLoopType(false))
            return false;
        cpu->setLoopType(loop, int(type));
    }
    setModified(MOD_CPU_SYSTEM);
    emit loopTypeChanged(cpuIndex, loopIndex, int(type));
    return true;
}
