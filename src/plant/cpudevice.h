// One CPU of the plant: its name and flags, SIB, loop interface boards (LIBs), annunciators and
// viewers, and its record in the panel-wide record of the image.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "sibconfiguration.h"
#include "zdannunciator.h"
#include "zdlib.h"

namespace KRData {
class IF_KrxProg;
}

struct CsvFrame;
class ZDGenericPoint;
class ZDLoop;

// Loops are addressed by a 0-based loop index over the CPU: LIB position = loop / L and position
// on the LIB = loop mod L, L being the lines per LIB of the image's panel family (read per call).
class CPUDevice
{
public:
    static constexpr int kMaxLibs = 4;

    // Number 0, disabled, no LIBs; the placeholder where a CPU index does not exist.
    CPUDevice();
    // CPU `number` (1 to 64) of a new plant: CPU 1 enabled with its first LIB, the others
    // disabled without LIBs.
    explicit CPUDevice(int number);
    // A full copy, board code included.
    CPUDevice(const CPUDevice &other);
    // Takes over everything but the board code, which stays this record's own.
    CPUDevice &operator=(const CPUDevice &other);
    virtual ~CPUDevice() = default;
    // A full copy but for the loops of its LIBs (ZDLib::withoutLoops).
    CPUDevice withoutLoops() const;

    // Setters; the bool ones answer true.
    virtual bool setEnabled(bool on);
    virtual bool setDescription(const QString &text);
    virtual bool setUPS(bool on);
    // Records the count in the image, then enables or disables LIBs one per pass until the
    // active count is reached or stops moving.
    virtual bool setLibCount(unsigned count);
    virtual void enableRSSIB(uint8_t address);
    // The network values are stored as they stand (SIBConfiguration).
    virtual void enableNetworkSIB(uint32_t ip, uint32_t netmask, uint32_t gateway);
    virtual void setNetworkGW(uint32_t ip, uint32_t netmask, uint32_t gateway);
    virtual void setGWSupervisorBlock(const uint8_t *block);
    // True when the supervisor settings changed.
    virtual bool setSupervisorNotInstalled();
    virtual bool setSupervisorModbusRTU(uint8_t address, uint8_t baud);
    virtual bool setSupervisorModbusTCP(uint32_t ip, uint32_t netmask, uint32_t gateway);
    virtual bool setSupervisorBacnet(uint32_t ip, uint32_t netmask, uint32_t gateway);
    virtual void disableSIB();
    virtual void enableSIB();
    // Name of the board code the image holds for this CPU.
    virtual QString cpuTypeName() const;

    bool isEnabled() const { return m_enabled; }
    QString description() const { return m_description; }
    const SIBConfiguration &sib() const { return m_sib; }
    int number() const { return m_number; }
    bool ups() const { return m_ups; }
    uint8_t boardType() const { return m_boardType; }
    void setBoardType(uint8_t code) { m_boardType = code; }
    const std::vector<ZDLib> &libs() const { return m_libs; }
    // The LIB at a list position; null when there is none.
    ZDLib *lib(int position);
    const ZDLib *lib(int position) const;
    ZDAnnunciatorsSystem &annunciators() { return m_annunciators; }
    const ZDAnnunciatorsSystem &annunciators() const { return m_annunciators; }
    ZDAnnunciatorsSystem &viewers() { return m_viewers; }
    const ZDAnnunciatorsSystem &viewers() const { return m_viewers; }

    // LIBs whose enabled flag is set; the active count is that of an enabled CPU, else 0.
    int getLibCount() const;
    int getActiveLibCount() const;
    bool libsAreasAssigned() const;
    bool areAreasAssigned() const;
    bool hasInvalidTorvaInputs() const;
    bool hasCBEErrors() const;

    // Loop operations by 0-based loop index; false, 0, null or a default loop without the LIB.
    bool isLoopEmpty(int loop) const;
    bool isLoopOpen(int loop) const;
    ZDLoop getLoop(int loop) const;
    // The loop itself; null without its LIB or loop. Valid until the LIB list changes.
    ZDLoop *loop(int loop);
    const ZDLoop *loop(int loop) const;
    // ZDLib::point: entry `index` of the family's list of the loop.
    ZDGenericPoint *getPoint(int loop, int index, int family);
    int countLoopPoints(int loop, int protocolMask, int familyMask, int inputTypeMask) const;
    int countPoints(int protocolMask, int familyMask, int inputTypeMask) const;
    bool setLoopOpen(int loop, bool open);
    bool setLoopType(int loop, int type);
    // Takes a loop of this CPU, appending enabled LIBs up to its LIB when needed.
    void setLoop(const ZDLoop &loop);
    void setPoint(const ZDGenericPoint *point);
    void setPointIfSameCPU(const ZDGenericPoint *point);
    void replacePoint(const ZDGenericPoint &point);
    void replacePointIfSameCPU(const ZDGenericPoint &point);
    // Assigns the LIB at the lib's position when it exists.
    void setLib(const ZDLib &lib);
    // The same, taking the lib's loops over.
    void setLib(ZDLib &&lib);
    void setLibIfSameCPU(const ZDLib &lib);

    // LIB enabling by list position.
    void enableLib(int position);
    void disableLib(int position);
    void disableLastLib();
    // Enables the first disabled LIB, else appends one while there are fewer than four.
    void ensureLib();

    void compileCBE();
    void compileCBEIfEnabled();
    // Loops reset, description, annunciators and viewers emptied.
    void clearElements();
    // Back to a new plant's CPU, its LIB list as a new CPU of its number has it; the board code
    // and the SIB's gateway and supervisor block stay.
    void reset();
    // The LIBs, taken out of the list, which is left empty.
    std::vector<ZDLib> takeLibs();

    // Units from `count` stored records (annunciator, viewer records) that lie one after the
    // other; unused records are skipped.
    void loadAnnunciators(const KRData::AnnuncRec *records, int count);
    void loadViewers(const KRData::ViewerRec *records, int count);

    // Name, flags and board code into the CPU's record of the panel-wide record, then viewers,
    // annunciators and, for an enabled CPU, its LIBs. LIB_ERR_RANGE (logged, nothing written)
    // for a number outside 1 to 64, LIB_ERR_NOT_FOUND when the record is not at the current
    // version; else the first error of the units and LIBs, or LIB_OK.
    int writeConf() const;
    // Viewers and annunciators read back from the CPU's annunciator block (ZDAnnunciatorsSystem::
    // readConf); false when the block is missing or not at the current record version.
    bool readUnitsConf(KRConf &image);
    // The CPU's part of the panel-wide record read back as writeConf writes it: board code, UPS
    // and installed flags, name, and the SIB settings the record holds for the panel (every CPU
    // takes them; the SIB flag says whether its SIB is on). False, nothing changed, when the
    // record is not at the current version.
    bool readRecord(KRConf &image);
    // The panel's SIB settings of the panel-wide record from this CPU's SIB when it is on (the
    // plant writes those of CPU 1); nothing when it is off.
    void writePanelSib(KRData::IF_KrxProg &record) const;

    // The CSV files of the enabled LIBs of an enabled CPU; false when one failed.
    bool exportLoopsCSV(const QString &folder, const CsvFrame &frame) const;
    bool exportViewersCSV(const QString &folder, const CsvFrame &frame) const;
    bool exportAnnunciatorsCSV(const QString &folder, const CsvFrame &frame) const;
    // File name (no folder, no suffix) of the viewers and annunciators CSV.
    QString viewersCSVName() const;
    QString annunciatorsCSVName() const;

    void dump() const;

private:
    // The LIB of a 0-based loop index and the loop's position on it; null without it.
    ZDLib *libOfLoop(int loop, int *position = nullptr);
    const ZDLib *libOfLoop(int loop, int *position = nullptr) const;
    int writeRecord() const;

    bool m_enabled = false;
    QString m_description;
    SIBConfiguration m_sib;
    int m_number = 0;
    std::vector<ZDLib> m_libs;
    ZDAnnunciatorsSystem m_annunciators{0};
    ZDAnnunciatorsSystem m_viewers{0};
    bool m_ups = false;
    uint8_t m_boardType = 0;
};
