// One loop of a loop interface board: its wiring, its protocol (the loop type) and one detector
// and one module entry per address of that type.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "zdgenericpoint.h"

struct CsvFrame;

namespace KRData {
class IF_DeviceProg;
class IF_NameProg;
}

class ZDLoop
{
public:
    using PointList = std::vector<std::unique_ptr<ZDGenericPoint>>;

    // Undefined type, closed, CPU 0, loop 0, no points.
    ZDLoop();
    // Loop `loopIndex` of CPU `cpuIndex` as the panel-wide record of the image sets it up, filled.
    ZDLoop(int cpuIndex, int loopIndex);
    // The given settings, filled.
    ZDLoop(int cpuIndex, int loopIndex, bool open, int type);
    // As ZDLoop(cpuIndex, loopIndex), its points made of those taken from the end of `spare`
    // (ZDGenericPoint::renew) while it has any.
    ZDLoop(int cpuIndex, int loopIndex, PointList &spare);
    ZDLoop(const ZDLoop &other);
    ZDLoop &operator=(const ZDLoop &other);
    // The points move over; the loop moved from is left without points.
    ZDLoop(ZDLoop &&other) noexcept;
    ZDLoop &operator=(ZDLoop &&other) noexcept;
    virtual ~ZDLoop();

    // Addresses a loop of `type` offers to detectors and to modules.
    static int sensorCapacity(int type);
    static int moduleCapacity(int type);

    // "LOOP_TYPE_ADV200", "LOOP_TYPE_ZEFA500", "LOOP_TYPE_APOLLO" or "UNDEF_TYPE".
    QString typeName() const;
    // One debug log line.
    void dump() const;
    // No valid point in either list.
    bool isEmpty() const;
    // Entry `index` (0-based) of the detectors (family 1) or modules (any other); null out of range.
    ZDGenericPoint *point(int index, int family);
    const ZDGenericPoint *point(int index, int family) const;
    const PointList &sensors() const { return m_sensors; }
    const PointList &modules() const { return m_modules; }

    // Valid points whose protocol, effective input type (and series) meet the masks; a module's
    // channels count one by one. familyMask: bit 0 detectors, bit 1 modules.
    unsigned countPoints(int protocolMask, int familyMask, int inputTypeMask) const;
    unsigned countPoints(int protocolMask, int seriesMask, int familyMask, int inputTypeMask) const;
    // The next valid module after `position` (from the start when negative) whose effective input
    // type meets the mask, into `out`; at the end false with position = module count.
    bool nextModule(int inputTypeMask, int &position, ZDGenericPoint &out) const;
    // The same over valid detectors, without a mask.
    bool nextSensor(int &position, ZDGenericPoint &out) const;
    // The first valid detector (module) at a position at or after the address of `after` (from the
    // start without one); null at the end.
    const ZDGenericPoint *nextValidSensor(const ZDGenericPoint *after) const;
    const ZDGenericPoint *nextValidModule(const ZDGenericPoint *after) const;
    // Every valid point has the zone its type needs.
    bool areAreasAssigned() const;
    // Some point holds a CBE status other than 0 (compiled) and 0xFFFF (not compiled).
    bool hasCBEErrors() const;
    // Some TORVA input module (is_torva_input_code) does not name valid detectors of hardware type
    // HW_TORVA_DETECTOR of this loop as its fast inputs.
    bool hasInvalidTorvaInputs() const;

    // Refused (false) on an undefined loop or one of CPU 0.
    bool setOpen(bool open);
    // The type from the low byte of `type` (0, 1, 2, anything else undefined); with rebuild the
    // lists are emptied and filled again.
    void setType(int type, bool rebuild);
    // A new type as given, with new empty points; refused (false) on an undefined loop, one of
    // CPU 0 or for the present type.
    bool changeType(int type);
    // Open flag and type read again from the image; every point cleared, the lists kept.
    void reset();
    void compileCBE();
    // Appends empty points up to the capacity of the type.
    void fillSensors();
    void fillModules();
    // Appends every point to `pool`, last first, so that taking from its end gives the detectors
    // then the modules in order; both lists are left empty.
    void givePoints(PointList &pool);

    // Assigns p to the entry of its address in its family's list (detectors for family 1);
    // refused for another CPU or loop, or an address outside the list.
    bool setPoint(const ZDGenericPoint &p);
    // The same into the named list whatever p's family.
    bool replaceSensor(const ZDGenericPoint &p);
    bool replaceModule(const ZDGenericPoint &p);
    // Stores a channel into its parent entry; false for another CPU or loop or address 0.
    bool setSubPoint(const ZDGenericSubPoint &s);
    // Stores a point read from the image: detectors whole, module channels into their parent.
    void storePoint(const ZDGenericPoint *p);
    // The same, taking the point's texts instead of copies; p is left to be discarded.
    void storePoint(ZDGenericPoint &&p);

    // Writes the valid devices into device slot `slot` (0 to 63) of the image, from the slot's
    // first free record on, one record and name per device or valid channel. A device whose
    // records do not all fit the slot's 700 is not written, nor anything after it:
    // LIB_ERR_FULL. LIB_ERR_RANGE for a slot outside 0 to 63, LIB_ERR_NOT_FOUND when the slot's
    // blocks are not at the current record version, else LIB_OK.
    int writeConf(int slot) const;
    // The same into the blocks of device slot `slot` that the caller holds for writing.
    int writeConf(int slot, KRData::IF_DeviceProg &devices, KRData::IF_NameProg &names) const;
    // "Loop_" with CPU and loop number, each right-aligned in 2 characters, and ".csv".
    QString csvFileName() const;
    // The loop's CSV file in `folder`: wiring, protocol, then one line per valid detector, module
    // and module channel. False (logged) when the file cannot be written.
    bool exportCSV(const QString &folder, const CsvFrame &frame) const;

    bool open = false;           // true: open line
    int type = ZD_LOOP_UNDEFINED;
    int cpuIndex = 0;            // 1 to 64; 0 belongs to no CPU
    int loopIndex = 0;           // 1-based within the CPU

private:
    ZDGenericPoint *entryFor(const ZDGenericPoint &p);
    void readLineSettings();
    void fill(PointList &list, int family, PointList *spare = nullptr);
    void copyPoints(const ZDLoop &other);
    bool assignInto(PointList &list, const ZDGenericPoint &p);
    bool belongs(const ZDGenericPoint &p) const;
    bool fastInputOk(int address) const;
    bool torvaInputsOk(const ZDGenericPoint &module) const;

    PointList m_sensors;   // entry i: address i + 1, family 1
    PointList m_modules;   // entry i: address i + 1, family 2
};
