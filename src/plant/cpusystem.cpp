// The list of the plant's CPUs and what is asked of them by CPU index.
#include "cpusystem.h"

#include "KRData/krxprog.h"
#include "OS/result.h"
#include "zdgenericpoint.h"
#include "zdloop.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace {

// The traces of the netmask getters; the address getters add the SIB dump after the first line.
uint32_t traced(uint32_t value)
{
    // Logs the value in decimal, closes the trace with "<<<" and hands the value back unchanged,
    // so a getter can wrap its return expression in it.
    qInfo().noquote().nospace() << "\toutput = " << value;
    qDebug().noquote() << "<<<";
    return value;
}

} // namespace

CPUSystem &CPUSystem::operator=(const CPUSystem &other)
{
    // Self-assignment must be left out: clear() would empty the source before it is copied.
    if (this != &other) {
        // Emptying the list first makes the next line copy-construct every record. Assigning over
        // existing records would go through CPUDevice::operator=, which keeps the target's own
        // board code, so the copy would carry the old codes.
        clear();
        m_cpus = other.m_cpus;
    }
    return *this;
}

// Copies keep their CPU number but close up in position: with CPUs 1 and 3 enabled, CPU 3 lands at
// index 1, where cpu(1) finds it and byNumber(3) finds nothing.
CPUSystem CPUSystem::enabledOnly(const CPUSystem &other)
{
    CPUSystem out;
    for (const CPUDevice &d : other.m_cpus)
        if (d.isEnabled())
            out.m_cpus.push_back(d);
    return out;
}

CPUSystem CPUSystem::withoutLoops(const CPUSystem &other)
{
    CPUSystem out;
    // One record comes out for each one in other, enabled or not, so positions still match those
    // of other; reserving that many avoids moving records as the list grows.
    out.m_cpus.reserve(other.m_cpus.size());
    for (const CPUDevice &d : other.m_cpus)
        out.m_cpus.push_back(d.withoutLoops());
    return out;
}

// ---- whole list ----

void CPUSystem::clear()
{
    m_cpus.clear();
}

void CPUSystem::init(int count)
{
    // Without this, resize would keep the records already there and only adjust the end of the
    // list.
    clear();
    resize(count);
}

void CPUSystem::resize(int count)
{
    // The number is taken from the size before the append, which keeps record i as CPU i + 1:
    // growing from 2 to 4 adds CPUs 3 and 4. Growth can move the records, so pointers from cpu()
    // do not outlive it.
    while (int(m_cpus.size()) < count)
        m_cpus.emplace_back(int(m_cpus.size()) + 1);
    // The emptiness test stops the loop for a negative count, which would otherwise call pop_back
    // on an empty list.
    while (int(m_cpus.size()) > count && !m_cpus.empty())
        m_cpus.pop_back();
}

void CPUSystem::reset()
{
    // The list keeps its length; each record goes back to the state a new CPU of its number has,
    // so CPU 1 ends up enabled and the others disabled.
    for (CPUDevice &d : m_cpus)
        d.reset();
}

void CPUSystem::clearElements()
{
    for (CPUDevice &d : m_cpus)
        d.clearElements();
}

void CPUSystem::compileCBE()
{
    for (CPUDevice &d : m_cpus)
        if (d.isEnabled())
            d.compileCBE();
}

int CPUSystem::writeConf() const
{
    int rc = LIB_OK;
    // Records beyond the image's CPU_COUNT are left out without an error.
    const size_t n = std::min(m_cpus.size(), size_t(KRData::krx::CPU_COUNT));
    for (size_t i = 0; i < n; ++i) {
        const int cpuRc = m_cpus[i].writeConf();
        // A failure does not stop the loop, so later CPUs are still written, but only the first
        // error is kept: results LIB_OK, LIB_ERR_NOT_FOUND, LIB_ERR_RANGE give LIB_ERR_NOT_FOUND.
        if (rc == LIB_OK)
            rc = cpuRc;
    }
    return rc;
}

bool CPUSystem::areAreasAssigned() const
{
    // Disabled CPUs do not count, so an empty list or one with no enabled CPU answers true.
    for (const CPUDevice &d : m_cpus)
        if (d.isEnabled() && !d.libsAreasAssigned())
            return false;
    return true;
}

CPUDevice *CPUSystem::nextEnabledCPU(int &position)
{
    // position is the caller's cursor: start at -1 and pass it back unchanged. With CPUs 1 and 3
    // enabled out of 4, the calls leave it at 0, then 2, then 4 with null. Further calls stay null
    // until it is set negative again.
    for (position = position < 0 ? 0 : position + 1; position < count(); ++position)
        if (m_cpus[size_t(position)].isEnabled())
            return &m_cpus[size_t(position)];
    return nullptr;
}

const CPUDevice *CPUSystem::nextEnabledCPU(int &position) const
{
    // The cast is sound because the other overload changes nothing but position, and the record
    // goes out as const again.
    return const_cast<CPUSystem *>(this)->nextEnabledCPU(position);
}

ZDGenericPoint *CPUSystem::getPoint(int cpuIndex, int loop, int index, int family)
{
    CPUDevice *d = cpu(cpuIndex);
    return d ? d->getPoint(loop, index, family) : nullptr;
}

bool CPUSystem::isLibInstalled(int cpuIndex, int libPosition) const
{
    const CPUDevice *d = cpu(cpuIndex);
    // A LIB whose own flag is set still counts as not installed while its CPU is disabled.
    const ZDLib *l = d && d->isEnabled() ? d->lib(libPosition) : nullptr;
    return l && l->isEnabled();
}

void CPUSystem::enableFirstCPU()
{
    if (!m_cpus.empty() && !m_cpus.front().isEnabled())
        m_cpus.front().setEnabled(true);
}

CPUDevice *CPUSystem::cpu(int cpuIndex)
{
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // The pointer refers into the list and lasts only until records are added or removed.
    return cpuIndex >= 0 && cpuIndex < count() ? &m_cpus[size_t(cpuIndex)] : nullptr;
}

const CPUDevice *CPUSystem::cpu(int cpuIndex) const
{
    return cpuIndex >= 0 && cpuIndex < count() ? &m_cpus[size_t(cpuIndex)] : nullptr;
}

CPUDevice *CPUSystem::byNumber(int number)
{
    // Number 1 gives index 0, and number 0 gives index -1, hence null. The lookup goes by position
    // alone and does not compare the record's own number.
    return cpu(number - 1);
}

// ---- per-index getters ----

bool CPUSystem::isSIBEnabled(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    const bool on = d && d->sib().sibEnabled();
    qDebug().noquote().nospace() << "CPUSystem::isSIBEnabled (" << cpuIndex << " - " << count()
                                 << "): " << (on ? "true" : "false");
    return on;
}

int CPUSystem::getSIBRSPort(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    return d ? d->sib().rsAddress() : -1;
}

int CPUSystem::getSUPType(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    return d ? d->sib().supervisorType() : -1;
}

int CPUSystem::getSUPmbAddr(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    return d ? d->sib().mbAddress() : -1;
}

int CPUSystem::getSUPmbBaud(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    return d ? d->sib().mbBaud() : -1;
}

namespace {

// Value of a getter with the address trace: ">>>", the SIB dump, the value, "<<<".
template <class F>
uint32_t addressValue(const CPUDevice *d, F get)
{
    qDebug().noquote() << ">>>";
    // A missing record also goes through traced(), so each ">>>" gets its "<<<". The 0 it gives
    // cannot be told from a stored 0.
    if (!d)
        return traced(0);
    d->sib().dump();
    return traced(get(d->sib()));
}

// Same trace as addressValue but without the SIB dump.
template <class F>
uint32_t maskValue(const CPUDevice *d, F get)
{
    qDebug().noquote() << ">>>";
    return traced(d ? get(d->sib()) : 0);
}

// The text of a value, the SIB dumped first; empty outside the list.
template <class F>
QString valueText(const CPUDevice *d, F get)
{
    // Without a record the text is empty and nothing is dumped, where the numeric getters give 0.
    if (!d)
        return QString();
    d->sib().dump();
    return SIBConfiguration::addressText(get(d->sib()));
}

} // namespace

uint32_t CPUSystem::getSIBIPAddrValue(int cpuIndex) const
{
    return addressValue(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.ipAddress(); });
}

uint32_t CPUSystem::getSIBNetMaskValue(int cpuIndex) const
{
    return maskValue(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.netMask(); });
}

uint32_t CPUSystem::getSIBGatewayValue(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    // Gateways are read directly, with neither trace nor dump, unlike the address and mask values.
    return d ? d->sib().gateway() : 0;
}

uint32_t CPUSystem::getGWIPAddrValue(int cpuIndex) const
{
    return addressValue(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.gwIpAddress(); });
}

uint32_t CPUSystem::getGWNetMaskValue(int cpuIndex) const
{
    return maskValue(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.gwNetMask(); });
}

uint32_t CPUSystem::getGWGatewayValue(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    return d ? d->sib().gwGateway() : 0;
}

uint32_t CPUSystem::getSUPIPAddrValue(int cpuIndex) const
{
    return addressValue(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.supIpAddress(); });
}

uint32_t CPUSystem::getSUPNetMaskValue(int cpuIndex) const
{
    return maskValue(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.supNetMask(); });
}

uint32_t CPUSystem::getSUPGatewayValue(int cpuIndex) const
{
    const CPUDevice *d = cpu(cpuIndex);
    return d ? d->sib().supGateway() : 0;
}

QString CPUSystem::getSIBIPAddr(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.ipAddress(); });
}

QString CPUSystem::getSIBNetMask(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.netMask(); });
}

QString CPUSystem::getSIBGateway(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.gateway(); });
}

QString CPUSystem::getGWIPAddr(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.gwIpAddress(); });
}

QString CPUSystem::getGWNetMask(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.gwNetMask(); });
}

QString CPUSystem::getGWGateway(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.gwGateway(); });
}

QString CPUSystem::getSUPIPAddr(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.supIpAddress(); });
}

QString CPUSystem::getSUPNetMask(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.supNetMask(); });
}

QString CPUSystem::getSUPGateway(int cpuIndex) const
{
    return valueText(cpu(cpuIndex), [](const SIBConfiguration &s) { return s.supGateway(); });
}

// ---- per-index setters ----

void CPUSystem::enableRSSIB(int cpuIndex, uint8_t address)
{
    if (CPUDevice *d = cpu(cpuIndex))
        d->enableRSSIB(address);
}

bool CPUSystem::enableNetworkSIB(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    CPUDevice *d = cpu(cpuIndex);
    if (d)
        d->enableNetworkSIB(ip, netmask, gateway);
    // The device call returns nothing, so the answer says only that the record exists, not that
    // any value changed.
    return d != nullptr;
}

bool CPUSystem::enableNetworkGW(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    CPUDevice *d = cpu(cpuIndex);
    if (d)
        d->setNetworkGW(ip, netmask, gateway);
    return d != nullptr;
}

void CPUSystem::disableSIB(int cpuIndex)
{
    if (CPUDevice *d = cpu(cpuIndex))
        d->disableSIB();
}

void CPUSystem::setGWSupervisorBlock(int cpuIndex, const uint8_t *block)
{
    if (CPUDevice *d = cpu(cpuIndex))
        d->setGWSupervisorBlock(block);
}

bool CPUSystem::setSupervisorNotInstalled(int cpuIndex)
{
    CPUDevice *d = cpu(cpuIndex);
    // False covers two cases: no record at the index, or the device's own false when its
    // supervisor settings did not change.
    return d && d->setSupervisorNotInstalled();
}

bool CPUSystem::setSupervisorModbusRTU(int cpuIndex, uint8_t address, uint8_t baud)
{
    CPUDevice *d = cpu(cpuIndex);
    return d && d->setSupervisorModbusRTU(address, baud);
}

bool CPUSystem::setSupervisorModbusTCP(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    CPUDevice *d = cpu(cpuIndex);
    return d && d->setSupervisorModbusTCP(ip, netmask, gateway);
}

bool CPUSystem::setSupervisorBacnet(int cpuIndex, uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    CPUDevice *d = cpu(cpuIndex);
    return d && d->setSupervisorBacnet(ip, netmask, gateway);
}

void CPUSystem::loadAnnunciators(int cpuIndex, const KRData::AnnuncRec *records, int count)
{
    if (CPUDevice *d = cpu(cpuIndex))
        d->loadAnnunciators(records, count);
}

void CPUSystem::loadViewers(int cpuIndex, const KRData::ViewerRec *records, int count)
{
    if (CPUDevice *d = cpu(cpuIndex))
        d->loadViewers(records, count);
}

// ---- setters by CPU number ----

void CPUSystem::updateCPU(const CPUDevice &device)
{
    // The assignment takes over everything except the board code, including the enabled flag,
    // LIBs, annunciators and viewers.
    if (CPUDevice *d = byNumber(device.number()))
        *d = device;
}

void CPUSystem::setLib(const ZDLib &lib)
{
    CPUDevice *d = byNumber(lib.cpu());
    // The number is compared because byNumber goes by position: in a list holding only CPUs 1 and
    // 3, byNumber(2) yields CPU 3, and the LIB must not land there.
    if (d && d->number() == lib.cpu())
        d->setLib(lib);
}

void CPUSystem::setLib(ZDLib &&lib)
{
    CPUDevice *d = byNumber(lib.cpu());
    // lib is a named parameter and so an lvalue; without std::move the copying overload would be
    // called. When no record matches, lib is left untouched.
    if (d && d->number() == lib.cpu())
        d->setLib(std::move(lib));
}

void CPUSystem::setLoop(const ZDLoop &loop)
{
    // The loop's cpuIndex is taken as a 1-based CPU number here, unlike the 0-based cpuIndex
    // parameters of the other methods: 1 means the first record.
    if (CPUDevice *d = byNumber(loop.cpuIndex))
        d->setLoop(loop);
}

void CPUSystem::setPoint(const ZDGenericPoint *point)
{
    // The null test has to come before point->cpu is read to find the record.
    if (!point)
        return;
    CPUDevice *d = byNumber(point->cpu);
    if (d && d->number() == point->cpu)
        d->setPoint(point);
}

void CPUSystem::replacePoint(const ZDGenericPoint &point)
{
    CPUDevice *d = byNumber(point.cpu);
    if (d && d->number() == point.cpu)
        d->replacePoint(point);
}

QVector<int> CPUSystem::mergeAnnunciators(const ZDAnnunciatorsSystem &set)
{
    CPUDevice *d = byNumber(set.cpuNumber());
    // An empty answer means either that no index was refused or that there is no such CPU, in
    // which case nothing was merged.
    return d ? d->annunciators().merge(set) : QVector<int>();
}

void CPUSystem::removeAnnunciators(const ZDAnnunciatorsSystem &set)
{
    if (CPUDevice *d = byNumber(set.cpuNumber()))
        d->annunciators().remove(set);
}

QVector<int> CPUSystem::mergeViewers(const ZDAnnunciatorsSystem &set)
{
    CPUDevice *d = byNumber(set.cpuNumber());
    // Viewers and annunciators share one class, so nothing in the set says which it holds; the
    // method called decides which of the record's two sets it goes into.
    return d ? d->viewers().merge(set) : QVector<int>();
}

void CPUSystem::removeViewers(const ZDAnnunciatorsSystem &set)
{
    if (CPUDevice *d = byNumber(set.cpuNumber()))
        d->viewers().remove(set);
}
