// The CPUs of the plant: state, description, board code and LIB count, UPS flag, a CPU handed back
// by the models, SIB, gateway board and supervisor.
#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "OS/result.h"
#include "apputils.h"
#include "zdlog.h"
#include "zdquestions.h"

#include <QDebug>

#include <algorithm>

namespace krx = KRData::krx;
using KRData::IF_KrxProg;
using KRData::ReadAccess;
using KRData::WriteAccess;

namespace {

using CpuSignal = void (Plant::*)(CPUDevice);

// A network the user typed passes the pages' rule (SIBConfiguration::acceptNetwork); a refused
// one changes nothing and is logged. Values read from a file or an image do not come this way.
bool typedNetwork(const char *slot, uint ip, uint netmask, uint gateway)
{
    if (SIBConfiguration::acceptNetwork(ip, netmask, gateway))
        return true;
    qWarning().noquote() << slot << "network refused:" << SIBConfiguration::networkText(ip, netmask, gateway);
    return false;
}

// The supervisor network the CPU holds: a protocol switch keeps it as it stands, whatever the
// rule for a typed one says of it.
bool storedSupervisorNetwork(const CPUSystem &cpus, int cpuIndex, uint ip, uint netmask, uint gateway)
{
    return cpus.cpu(cpuIndex) && cpus.getSUPIPAddrValue(cpuIndex) == ip && cpus.getSUPNetMaskValue(cpuIndex) == netmask
        && cpus.getSUPGatewayValue(cpuIndex) == gateway;
}

bool hasCpuRecord(int cpuIndex)
{
    return cpuIndex >= 0 && cpuIndex < int(krx::CPU_COUNT);
}

// The panel-wide record's block.
KRConfBlock *krxBlock()
{
    return KRConf::instance()->krx_block();
}

// What the CPU signals carry: a copy of the CPU, a record numbered 0 outside the list.
CPUDevice cpuCopy(const CPUSystem &cpus, int cpuIndex)
{
    const CPUDevice *cpu = cpus.cpu(cpuIndex);
    return cpu ? *cpu : CPUDevice();
}

// The notification of a CPU change: the mark, the operation's CPU signal, the index signal.
void cpuChanged(Plant &plant, int cpuIndex, CpuSignal signal)
{
    plant.setModified(Plant::MOD_CPU_SYSTEM);
    emit(plant.*signal)(cpuCopy(plant.cpuSystem, cpuIndex));
    emit plant.cpuDataChanged(uint(cpuIndex));
}

// LIB count limit of the board the image holds for a CPU record; 0 without the record.
int boardLibLimit(int cpuIndex, bool maximum)
{
    if (!hasCpuRecord(cpuIndex))
        return 0;
    const ReadAccess<IF_KrxProg> record(krxBlock());
    if (!record) {
        qWarning() << "Plant: panel-wide record not at the current version";
        return 0;
    }
    const uint16_t packed = maximum ? record->get_cpu_ll_max(uint32_t(cpuIndex)) : record->get_cpu_ll_min(uint32_t(cpuIndex));
    return packed & 0xFF;
}

// The LIB count a CPU takes from the record with a new board code: the record's count fitted to
// the board (0 without the record, as the change itself leaves it).
int libsOnBoard(int cpuIndex, int board)
{
    if (!hasCpuRecord(cpuIndex))
        return 0;
    const ReadAccess<IF_KrxProg> record(krxBlock());
    return record ? record->get_cpu_ll_count_on_board(cpuIndex, board) : 0;
}

// The address and netmask valid and the gateway none or on their subnet, as the pages require.
bool usableNetwork(const Plant &plant, uint ip, uint netmask, uint gateway)
{
    const auto a = SIBConfiguration::splitAddress(ip);
    const auto m = SIBConfiguration::splitAddress(netmask);
    return plant.isValidNetworkIP(a[0], a[1], a[2], a[3]) && plant.isValidNetworkMask(m[0], m[1], m[2], m[3])
        && plant.optionalNetworkGatway(ip, netmask, gateway);
}

} // namespace

// ---- queries ----

bool Plant::getCPUStat(int cpuIndex) const
{
    const CPUDevice *cpu = cpuSystem.cpu(cpuIndex);
    return cpu && cpu->isEnabled();
}

QStringList Plant::dataLeftOutWhenDisabled(int cpuIndex) const
{
    QStringList lines;
    const CPUDevice *cpu = cpuSystem.cpu(cpuIndex);
    if (!cpu || !cpu->isEnabled())
        return lines;
    for (const ZDLib &lib : cpu->libs()) {
        if (!lib.isEnabled())
            continue;
        for (int l = 0; l < lib.loopCount(); ++l) {
            const ZDLoop *loop = lib.loop(l);
            const auto configured = [](const ZDLoop::PointList &points) {
                return std::count_if(points.begin(), points.end(), [](const auto &p) { return p->isValid(); });
            };
            const auto detectors = configured(loop->sensors());
            const auto modules = configured(loop->modules());
            QStringList counts;
            if (detectors > 0)
                counts << QStringLiteral("%1 %2").arg(qtTrId("SENSORCOUNT")).arg(detectors);
            if (modules > 0)
                counts << QStringLiteral("%1 %2").arg(qtTrId("MODULECOUNT")).arg(modules);
            if (!counts.isEmpty())
                lines << QStringLiteral("%1 %2: %3").arg(qtTrId("lineIndex")).arg(loop->loopIndex).arg(counts.join(QStringLiteral(", ")));
        }
    }
    // The walk-test output on a module of the CPU: the file keeps the point, which then names none.
    const ZDLoop *walkLoop = walkTest == kWalkTestPoint && walkTestCPUID == cpu->number() && walkTestLoopID > 0
        ? cpu->loop(walkTestLoopID - 1)
        : nullptr;
    const ZDGenericPoint *output = walkLoop && walkTestModuleID > 0 ? walkLoop->point(walkTestModuleID - 1, ZD_FAMILY_MODULE) : nullptr;
    if (output && output->isValid())
        lines << QStringLiteral("%1: %2.%3.%4").arg(qtTrId("CSV_WALKTEST")).arg(walkTestCPUID).arg(walkTestLoopID).arg(walkTestModuleID);
    return lines;
}

QString Plant::getCPUDescription(int cpuIndex) const
{
    const CPUDevice *cpu = cpuSystem.cpu(cpuIndex);
    return cpu ? cpu->description() : QString();
}

int Plant::getCPUType(int cpuIndex) const
{
    return KRConf::instance()->cpu_type(uint32_t(cpuIndex));
}

int Plant::getNLIbMin(int cpuIndex) const
{
    return boardLibLimit(cpuIndex, false);
}

int Plant::getNLIbMax(int cpuIndex) const
{
    return boardLibLimit(cpuIndex, true);
}

bool Plant::getCheckPower(int cpuIndex) const
{
    const CPUDevice *cpu = cpuSystem.cpu(cpuIndex);
    return cpu && cpu->ups();
}

bool Plant::isSIBEnabled(int cpuIndex) const
{
    return cpuSystem.isSIBEnabled(cpuIndex);
}

int Plant::getSIBRSPort(int cpuIndex) const
{
    return cpuSystem.getSIBRSPort(cpuIndex);
}

QString Plant::getSIBGateway(int cpuIndex) const
{
    return cpuSystem.getSIBGateway(cpuIndex);
}

QString Plant::getSIBNetMask(int cpuIndex) const
{
    return cpuSystem.getSIBNetMask(cpuIndex);
}

QString Plant::getSIBIPAddr(int cpuIndex) const
{
    return cpuSystem.getSIBIPAddr(cpuIndex);
}

QString Plant::getSUPGateway(int cpuIndex) const
{
    return cpuSystem.getSUPGateway(cpuIndex);
}

QString Plant::getSUPNetMask(int cpuIndex) const
{
    return cpuSystem.getSUPNetMask(cpuIndex);
}

QString Plant::getSUPIPAddr(int cpuIndex) const
{
    return cpuSystem.getSUPIPAddr(cpuIndex);
}

int Plant::getSUPType(int cpuIndex) const
{
    return cpuSystem.getSUPType(cpuIndex);
}

int Plant::getSUPmbAddr(int cpuIndex) const
{
    return cpuSystem.getSUPmbAddr(cpuIndex);
}

int Plant::getSUPmbBaud(int cpuIndex) const
{
    return cpuSystem.getSUPmbBaud(cpuIndex);
}

QString Plant::getGWGateway(int cpuIndex) const
{
    return cpuSystem.getGWGateway(cpuIndex);
}

QString Plant::getGWNetMask(int cpuIndex) const
{
    return cpuSystem.getGWNetMask(cpuIndex);
}

QString Plant::getGWIPAddr(int cpuIndex) const
{
    return cpuSystem.getGWIPAddr(cpuIndex);
}

bool Plant::isValidNetworkMask(int n0, int n1, int n2, int n3) const
{
    return isValidNetMask(n0, n1, n2, n3);
}

bool Plant::isValidNetworkIP(int n0, int n1, int n2, int n3) const
{
    return ::isValidNetworkIP(n0, n1, n2, n3);
}

bool Plant::isValidNetworkGatway(uint ip, uint netmask, uint gateway) const
{
    return isSameSubnet(ip, netmask, gateway);
}

bool Plant::optionalNetworkGatway(uint ip, uint netmask, uint gateway) const
{
    return gateway == 0 || isSameSubnet(ip, netmask, gateway);
}

// ---- state, description, UPS ----

void Plant::setCPUStat(int cpuIndex, bool enable)
{
    qDebug().noquote().nospace() << "Call cpu update " << cpuIndex << " " << logFlag(enable);
    {
        // Temporary: the transfer to the image rewrites the record from the CPU system.
        const WriteAccess<IF_KrxProg> record(krxBlock());
        const auto installed = [&] { return record && hasCpuRecord(cpuIndex) && record->is_cpu_installed(uint32_t(cpuIndex)); };
        qDebug().noquote().nospace() << "Is Installed Before " << logFlag(installed());
        if (record)
            record->set_cpu_installed(cpuIndex, enable);
        qDebug().noquote().nospace() << "Is Installed After " << logFlag(installed());
    }
    if (CPUDevice *cpu = cpuSystem.cpu(cpuIndex))
        cpu->setEnabled(enable);
    cpuChanged(*this, cpuIndex, QOverload<CPUDevice>::of(&Plant::cpuDataChanged));
}

void Plant::setCPUDescription(int cpuIndex, const QString &description)
{
    if (description == getCPUDescription(cpuIndex))
        return;
    if (CPUDevice *cpu = cpuSystem.cpu(cpuIndex))
        cpu->setDescription(description);
    cpuChanged(*this, cpuIndex, &Plant::cpuDescriptionChanged);
}

bool Plant::setUPSFlag(int cpuIndex, bool val)
{
    CPUDevice *cpu = cpuSystem.cpu(cpuIndex);
    if (cpu ? val == cpu->ups() : !val)
        return true;
    if (cpu)
        cpu->setUPS(val);
    emit cpuExtensionFlagChanged(cpuIndex);
    emit cpuExtensionFlagChanged(cpuCopy(cpuSystem, cpuIndex));
    setModified(MOD_CPU_SYSTEM);
    return true;
}

void Plant::updateCPU(const CPUDevice &device)
{
    cpuSystem.updateCPU(device);
    setModified(MOD_CPU_SYSTEM);
}

// ---- board code and LIB count ----

void Plant::setCPUType(int cpuIndex, int type)
{
    // The CPU takes its LIB count from the record fitted to the new board. Only LIBs that go take
    // plant data with them (every board of a family holds the same loops and points per LIB), so
    // the question comes only where the CPU would end with fewer LIBs than it has.
    const CPUDevice *current = cpuSystem.cpu(cpuIndex);
    const bool confirmed =
        !current || libsOnBoard(cpuIndex, type) >= current->getActiveLibCount() || askConfirmPlantDataLoss();
    if (confirmed) {
        int libs = 0;
        {
            const WriteAccess<IF_KrxProg> record(krxBlock());
            if (record) {
                record->set_cpu_type(cpuIndex, type);
                libs = hasCpuRecord(cpuIndex) ? record->get_cpu_ll_count(uint32_t(cpuIndex)) : 0;
            } else {
                qWarning() << "Plant::setCPUType: panel-wide record not at the current version";
            }
        }
        if (CPUDevice *cpu = cpuSystem.cpu(cpuIndex)) {
            cpu->setBoardType(uint8_t(type));
            cpu->setLibCount(unsigned(libs));
        }
    }
    cpuChanged(*this, cpuIndex, &Plant::cpuLibCountChanged);
}

void Plant::setCPULibCount(int cpuIndex, int libCount)
{
    setCPULibCount(cpuIndex, libCount, false);
}

void Plant::setCPULibCount(int cpuIndex, int libCount, bool checkUsrError)
{
    const int current = getCPULibCount(cpuIndex);
    if (libCount < 1 || cpuIndex < 0 || libCount == current)
        return;
    if (checkUsrError) {
        const qint64 needed = qint64(libCount - current) * ZDLib::loopsPerBoard() + getActiveLoopCount();
        const int limit = getLoopMaxCount();
        if (needed > limit) {
            showTooManyLoops(limit);
            emit cpuDataChanged(uint(cpuIndex));
            return;
        }
    }
    if (libCount > current || askConfirmPlantDataLoss()) {
        if (CPUDevice *cpu = cpuSystem.cpu(cpuIndex))
            cpu->setLibCount(unsigned(libCount));
    }
    cpuChanged(*this, cpuIndex, &Plant::cpuLibCountChanged);
}

// ---- SIB, gateway board, supervisor ----

void Plant::enableSIB(int cpuIndex)
{
    if (isSIBEnabled(cpuIndex))
        return;
    if (CPUDevice *cpu = cpuSystem.cpu(cpuIndex))
        cpu->enableSIB();
    cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

void Plant::enableRSSIB(int cpuIndex, uchar port)
{
    if (isSIBEnabled(cpuIndex) && getSIBRSPort(cpuIndex) == port)
        return;
    cpuSystem.enableRSSIB(cpuIndex, port);
    cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

void Plant::enableNetworkSIB(int cpuIndex, uint ip, uint netmask, uint gateway)
{
    if (isSIBEnabled(cpuIndex) && cpuSystem.getSIBGatewayValue(cpuIndex) == gateway &&
        cpuSystem.getSIBNetMaskValue(cpuIndex) == netmask && cpuSystem.getSIBIPAddrValue(cpuIndex) == ip)
        return;
    if (!typedNetwork("Plant::enableNetworkSIB:", ip, netmask, gateway))
        return;
    cpuSystem.enableNetworkSIB(cpuIndex, ip, netmask, gateway);
    cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

void Plant::enableNetworkGW(int cpuIndex, uint ip, uint netmask, uint gateway)
{
    if (isSIBEnabled(cpuIndex) && cpuSystem.getGWGatewayValue(cpuIndex) == gateway &&
        cpuSystem.getGWNetMaskValue(cpuIndex) == netmask && cpuSystem.getGWIPAddrValue(cpuIndex) == ip)
        return;
    if (!typedNetwork("Plant::enableNetworkGW:", ip, netmask, gateway))
        return;
    cpuSystem.enableNetworkGW(cpuIndex, ip, netmask, gateway);
    cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

void Plant::setSupervisorNotInstalled(int cpuIndex)
{
    if (cpuSystem.setSupervisorNotInstalled(cpuIndex))
        cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

void Plant::setSupervisorModbusRTU(int cpuIndex, int addr, int baud)
{
    if (cpuSystem.setSupervisorModbusRTU(cpuIndex, uint8_t(addr), uint8_t(baud)))
        cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

void Plant::setSupervisorModbusTCP(int cpuIndex, uint ip, uint netmask, uint gateway)
{
    if ((storedSupervisorNetwork(cpuSystem, cpuIndex, ip, netmask, gateway) ||
         typedNetwork("Plant::setSupervisorModbusTCP:", ip, netmask, gateway)) &&
        cpuSystem.setSupervisorModbusTCP(cpuIndex, ip, netmask, gateway))
        cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

void Plant::setSupervisorBacnet(int cpuIndex, uint ip, uint netmask, uint gateway)
{
    if ((storedSupervisorNetwork(cpuSystem, cpuIndex, ip, netmask, gateway) ||
         typedNetwork("Plant::setSupervisorBacnet:", ip, netmask, gateway)) &&
        cpuSystem.setSupervisorBacnet(cpuIndex, ip, netmask, gateway))
        cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}

// The supervisor network as the gateway page writes it: one slot for the network supervisors.
void Plant::enableNetworkSUP(int cpuIndex, int type, uint ip, uint netmask, uint gateway)
{
    if (type != KRData::SUPERVISOR_MODBUS_TCP && type != KRData::SUPERVISOR_BACNET)
        return;
    if (!usableNetwork(*this, ip, netmask, gateway)) {
        qWarning().noquote() << "Plant::enableNetworkSUP: network refused:" << SIBConfiguration::addressText(ip)
                             << SIBConfiguration::addressText(netmask) << SIBConfiguration::addressText(gateway);
        return;
    }
    if (type == KRData::SUPERVISOR_MODBUS_TCP)
        setSupervisorModbusTCP(cpuIndex, ip, netmask, gateway);
    else
        setSupervisorBacnet(cpuIndex, ip, netmask, gateway);
}

void Plant::disableSIB(int cpuIndex)
{
    if (!isSIBEnabled(cpuIndex))
        return;
    cpuSystem.disableSIB(cpuIndex);
    cpuChanged(*this, cpuIndex, &Plant::cpuSibDataChanged);
}
