// The plant's CPUs: record i (0-based CPU index) is CPU number i + 1.
#pragma once

#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

#include "cpudevice.h"

class CPUSystem
{
public:
    CPUSystem() = default;
    CPUSystem(const CPUSystem &other) = default;
    CPUSystem &operator=(const CPUSystem &other);
    virtual ~CPUSystem() { clear(); }

    // A list of the enabled records of other only, in order: positions then no longer follow
    // the CPU numbers, so the per-index operations do not apply to it.
    static CPUSystem enabledOnly(const CPUSystem &other);
    // Every record of other without the loops of its LIBs (CPUDevice::withoutLoops).
    static CPUSystem withoutLoops(const CPUSystem &other);

    virtual void clear();
    // count new records numbered 1 to count.
    void init(int count);
    // New records numbered on from the end, or the last ones dropped, up to count.
    void resize(int count);
    void reset();
    void clearElements();
    void compileCBE();
    // CPUDevice::writeConf of the first 64 records: the first error, else LIB_OK.
    int writeConf() const;
    bool areAreasAssigned() const;
    // The first enabled record after `position` (from 0 when it is negative); position follows
    // the search. Null at the end of the list.
    CPUDevice *nextEnabledCPU(int &position);
    const CPUDevice *nextEnabledCPU(int &position) const;
    // CPUDevice::getPoint of the record at cpuIndex.
    ZDGenericPoint *getPoint(int cpuIndex, int loop, int index, int family);
    bool isLibInstalled(int cpuIndex, int libPosition) const;
    void enableFirstCPU();
    // The CPU list CSV: one line per record, in order; false (logged) when not written whole.
    bool exportCSV(const QString &path, const CsvFrame &frame) const;

    int count() const { return int(m_cpus.size()); }
    bool isEmpty() const { return m_cpus.empty(); }
    // The record at a CPU index; null outside the list.
    CPUDevice *cpu(int cpuIndex);
    const CPUDevice *cpu(int cpuIndex) const;
    const std::vector<CPUDevice> &cpus() const { return m_cpus; }

    // Per-index getters: false, -1, 0 or an empty text outside the list.
    bool isSIBEnabled(int cpuIndex) const;
    int getSIBRSPort(int cpuIndex) const;
    int getSUPType(int cpuIndex) const;
    int getSUPmbAddr(int cpuIndex) const;
    int getSUPmbBaud(int cpuIndex) const;
    uint32_t getSIBIPAddrValue(int cpuIndex) const;
    uint32_t getSIBNetMaskValue(int cpuIndex) const;
    uint32_t getSIBGatewayValue(int cpuIndex) const;
    uint32_t getGWIPAddrValue(int cpuIndex) const;
    uint32_t getGWNetMaskValue(int cpuIndex) const;
    uint32_t getGWGatewayValue(int cpuIndex) const;
    uint32_t getSUPIPAddrValue(int cpuIndex) const;
    uint32_t getSUPNetMaskValue(int cpuIndex) const;
    uint32_t getSUPGatewayValue(int cpuIndex) const;
    QString getSIBIPAddr(int cpuIndex) const;
    QString getSIBNetMask(int cpuIndex) const;
    QString getSIBGateway(int cpuIndex) const;
    QString getGWIPAddr(int cpuIndex) const;
    QString getGWNetMask(int cpuIndex) const;
    QString getGWGateway(int cpuIndex) const;
    QString getSUPIPAddr(int cpuIndex) const;
    QString getSUPNetMask(int cpuIndex) const;
    QString getSUPGateway(int cpuIndex) const;

    // Per-index setters: an index outside the list is ignored (false where there is a result).
    void enableRSSIB(int cpuIndex, uint8_t address);
    // The network values are stored as they stand; true when the CPU exists.
    bool enableNetworkSIB(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway);
    bool enableNetworkGW(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway);
    void disableSIB(int cpuIndex);
    void setGWSupervisorBlock(int cpuIndex, const uint8_t *block);
    bool setSupervisorNotInstalled(int cpuIndex);
    bool setSupervisorModbusRTU(int cpuIndex, uint8_t address, uint8_t baud);
    bool setSupervisorModbusTCP(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway);
    bool setSupervisorBacnet(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway);
    void loadAnnunciators(int cpuIndex, const KRData::AnnuncRec *records, int count);
    void loadViewers(int cpuIndex, const KRData::ViewerRec *records, int count);

    // Setters addressed by the CPU number the element carries; no record, no change.
    // The record is assigned from device and keeps its own board code.
    void updateCPU(const CPUDevice &device);
    void setLib(const ZDLib &lib);
    void setLib(ZDLib &&lib);
    void setLoop(const ZDLoop &loop);
    void setPoint(const ZDGenericPoint *point);
    void replacePoint(const ZDGenericPoint &point);
    // The merges answer the indexes the record's set refused (ZDAnnunciatorsSystem::merge).
    QVector<int> mergeAnnunciators(const ZDAnnunciatorsSystem &set);
    void removeAnnunciators(const ZDAnnunciatorsSystem &set);
    QVector<int> mergeViewers(const ZDAnnunciatorsSystem &set);
    void removeViewers(const ZDAnnunciatorsSystem &set);

private:
    // The record of a 1-based CPU number; null outside the list.
    CPUDevice *byNumber(int number);

    std::vector<CPUDevice> m_cpus;
};
