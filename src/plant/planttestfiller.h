// A developer's tool that fills the open plant with devices, so that large plants can be tried out
// without entering them by hand. It works through the plant's own operations, so the plant marks
// itself modified as for any edit. First every device type of the ADV and ZEFA lists is placed once,
// spread over the CPUs and their loops; then every loop of every enabled CPU is filled with random
// types until it is full, its counts reach their limits or 100 tries in a row fail.
#pragma once

#include <QVector>

#include <random>

class CPUDevice;
class Plant;
class PointTypeEntry;
class ZDGenericPoint;
class ZDLoop;

class PlantTestFiller
{
public:
    using TypeList = QVector<PointTypeEntry>;

    // Limits of a loop and its partner loop, whose devices share one device slot of the image:
    // devices and inputs before a detector is tried. A module of c channels is tried while the
    // devices plus c stay within the slot (these plus one) and the inputs within these plus one
    // plus c.
    static constexpr int kMaxPairDevices = 699;
    static constexpr int kMaxPairInputs = 499;
    // Points and channels of series 2 an ADV loop takes.
    static constexpr int kMaxSeries2OnAdv = 30;
    // Failed tries in a row that end the filling of a list.
    static constexpr int kAttempts = 100;

    // Random choices seeded with the time in seconds.
    explicit PlantTestFiller(Plant *plant);
    // Random choices from `seed`: the same seed on the same plant fills it alike.
    PlantTestFiller(Plant *plant, unsigned seed);

    // Spreads every type once over the CPUs, then fills every enabled CPU.
    void fillAll();
    // Enables the CPU and its LIBs one by one (no more than the plant's loop limit takes) and
    // spreads `types` (those placed are removed) over loops 2i and 2i + 1 of LIB position i, each
    // turned to `loopType` when it holds no ADV or ZEFA point. Nothing without plant or CPU or with
    // an empty list.
    void spreadTypesOnCPU(CPUDevice *cpu, TypeList &types, int loopType);
    void spreadTypesOnLoop(ZDLoop *loop, TypeList &types, int loopType);
    // fillLoop on the CPU's loop indexes 0 to 7 that exist; the second only for an enabled CPU.
    void fillCPU(CPUDevice *cpu);
    void fillCPUIfEnabled(CPUDevice *cpu);
    // Random detectors, then random modules of the loop's protocol, within the limits. A try that
    // places nothing counts as a failed one.
    void fillLoop(ZDLoop *loop);
    // The entry on the first free detector address. True also for an entry whose sub-type code is
    // 0, which places nothing (logged); false without plant or loop or when no address is free.
    bool placeSensor(ZDLoop *loop, const PointTypeEntry &entry);
    // The entry on the first module address that takes it, with the first sub-type of each channel
    // or (random) one at random. True as placeSensor; false when no address takes it.
    bool placeModule(ZDLoop *loop, const PointTypeEntry &entry, bool random);

    // 1-based number of the first area with room for n more devices (50 a zone on platform 2, else
    // 32); -1 when none has.
    int findAreaWithRoom(int n) const;
    // Devices (inputs) of the loop and its partner loop; 0 without plant or loop.
    int pairDeviceCount(const ZDLoop *loop) const { return pairCount(loop, false); }
    int pairInputCount(const ZDLoop *loop) const { return pairCount(loop, true); }
    // Detectors and modules, or detectors and input modules, of the loop and its partner loop.
    int pairCount(const ZDLoop *loop, bool inputModulesOnly) const;
    // The four below want a loop.
    // Module addresses no configured point takes; on a ZEFA loop, and for a point of series 2, a
    // point takes the addresses of its channels.
    int freeModuleAddresses(const ZDLoop *loop) const;
    // The entry's channel count of module positions from `start` on exist and hold no configured
    // point.
    bool channelsFree(const ZDLoop *loop, const PointTypeEntry &entry, int start) const;
    // No module at positions p - 1 down to p - 14 (not below 1) reaches p with its channels, where
    // they take addresses (series 2 or a ZEFA loop) or the entry is of series 2; true for p <= 1.
    bool notInsideMultiChannel(const ZDLoop *loop, const PointTypeEntry &entry, int p) const;
    // 1-based address of the first detector of sub-type 5; -1 when none.
    int findSubType5Sensor(const ZDLoop *loop) const;

    // The operations above with -1, -1, 0 and true for a missing plant or loop; the last answers
    // true at once unless the entry is of series 2 or the loop is ZEFA.
    int findAreaWithRoomIfPlant(int n) const;
    int findSubType5SensorIfLoop(const ZDLoop *loop) const;
    int freeModuleAddressesIfLoop(const ZDLoop *loop) const;
    bool channelsFreeIfNeeded(const ZDLoop *loop, const PointTypeEntry &entry, int start) const;

private:
    // A non-negative random number below count (count > 0).
    int pick(int count);
    // Configured detectors of the loop (ADV and ZEFA).
    int configuredSensors(const ZDLoop *loop) const;
    // An ADV loop takes the entry of series 2 only within kMaxSeries2OnAdv.
    bool series2Fits(const ZDLoop *loop, const PointTypeEntry &entry) const;
    // A new module or channel: its area, and for a TORVA input module the detector it links.
    void finishModule(const ZDLoop *loop, quint16 hwType, ZDGenericPoint &point) const;

    Plant *m_plant;
    std::mt19937 m_random;
};
