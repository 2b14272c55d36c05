// One CPU of the plant with its boards, annunciators and viewers, and its part of the panel-wide record.
#include "cpudevice.h"

#include "KRData/KRConf.h"
#include "KRData/annuncprog.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "nametext.h"
#include "OS/result.h"
#include "configuration.h"
#include "csvfile.h"
#include "zdgenericpoint.h"
#include "zdlog.h"
#include "zdloop.h"

#include <QDebug>

#include <utility>

namespace krx = KRData::krx;

namespace {

// "<prefix>_<number right-aligned in 2>"
QString unitsCSVName(const char *prefixId, int number)
{
    // The padding is a blank, not a zero: number 3 gives the translated prefix followed by \"_
    // 3\", number 12 by \"_12\".
    return qtTrId(prefixId) + QLatin1Char('_') + QStringLiteral("%1").arg(number, 2);
}

} // namespace

// ---- construction ----

CPUDevice::CPUDevice() = default;

// CPU 1 starts enabled and with one LIB. The others start disabled and without LIBs, and get their
// first one from setEnabled().
CPUDevice::CPUDevice(int number)
    : m_enabled(number == 1)
    , m_number(number)
    , m_annunciators(number)
    , m_viewers(number)
{
    if (m_enabled)
        ensureLib();
}

CPUDevice::CPUDevice(const CPUDevice &other) = default;

CPUDevice &CPUDevice::operator=(const CPUDevice &other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_description = other.m_description;
    m_sib = other.m_sib;
    m_number = other.m_number;
    m_libs = other.m_libs;
    m_annunciators = other.m_annunciators;
    m_viewers = other.m_viewers;
    m_ups = other.m_ups;
    return *this;
}

// Starts from an empty CPUDevice and fills it field by field, so the loops are not copied first
// and thrown away later. A member added to the class has to be added here by hand.
CPUDevice CPUDevice::withoutLoops() const
{
    CPUDevice c;
    c.m_enabled = m_enabled;
    c.m_description = m_description;
    c.m_sib = m_sib;
    c.m_number = m_number;
    c.m_libs.reserve(m_libs.size());
    for (const ZDLib &lib : m_libs)
        c.m_libs.push_back(lib.withoutLoops());
    c.m_annunciators = m_annunciators;
    c.m_viewers = m_viewers;
    c.m_ups = m_ups;
    c.m_boardType = m_boardType;
    return c;
}

// ---- setters ----

bool CPUDevice::setEnabled(bool on)
{
    if (on == m_enabled)
        return true;
    m_enabled = on;
    // Disabling leaves the LIBs as they are, so a CPU enabled again finds its earlier ones. A LIB
    // is added or switched on only when none is enabled.
    if (on && getLibCount() == 0)
        ensureLib();
    return true;
}

bool CPUDevice::setDescription(const QString &text)
{
    m_description = text;
    return true;
}

bool CPUDevice::setUPS(bool on)
{
    qDebug().noquote().nospace() << "CPUDevice::setUPS(): CPU[" << m_number << "] UPS = " << logFlag(on);
    m_ups = on;
    return true;
}

bool CPUDevice::setLibCount(unsigned count)
{
    // The count goes into the panel-wide record first, then the LIBs held here are brought to it.
    // A record that cannot be written is only logged; the LIBs are changed all the same.
    qDebug().noquote().nospace() << "CPUDevice::setLibCount(): CPU[" << m_number << "]" << "LIB COUNT = " << count;
    {
        const KRData::WriteAccess<KRData::IF_KrxProg> record(KRConf::instance()->krx_block());
        if (record)
            record->set_cpu_ll_num(m_number - 1, count);
        else
            qWarning() << "CPUDevice::setLibCount: panel-wide record not at the current version";
    }
    int active = getActiveLibCount();
    int before = -1;
    // One LIB is switched per round: from 3 to 1 the last enabled LIB goes off twice. `before`
    // ends the loop when a round changes nothing, as when kMaxLibs is reached or the CPU is
    // disabled and its active count stays 0. Without it such a call would never return.
    while (active != int(count) && active != before) {
        before = active;
        if (int(count) < active)
            disableLastLib();
        else
            ensureLib();
        active = getActiveLibCount();
    }
    return true;
}

void CPUDevice::enableRSSIB(uint8_t address)
{
    m_sib.enableRSSIB(address);
}

void CPUDevice::enableNetworkSIB(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    m_sib.enableNetworkSIB(ip, netmask, gateway);
}

void CPUDevice::setNetworkGW(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    m_sib.setNetworkGW(ip, netmask, gateway);
}

void CPUDevice::setGWSupervisorBlock(const uint8_t *block)
{
    m_sib.setGWSupervisorBlock(block);
}

bool CPUDevice::setSupervisorNotInstalled()
{
    return m_sib.setSupervisorNotInstalled();
}

bool CPUDevice::setSupervisorModbusRTU(uint8_t address, uint8_t baud)
{
    return m_sib.setSupervisorModbusRTU(address, baud);
}

bool CPUDevice::setSupervisorModbusTCP(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    return m_sib.setSupervisorModbusTCP(ip, netmask, gateway);
}

bool CPUDevice::setSupervisorBacnet(uint32_t ip, uint32_t netmask, uint32_t gateway)
{
    return m_sib.setSupervisorBacnet(ip, netmask, gateway);
}

void CPUDevice::disableSIB()
{
    m_sib.setSibEnabled(false);
}

void CPUDevice::enableSIB()
{
    m_sib.setSibEnabled(true);
}

QString CPUDevice::cpuTypeName() const
{
    // The type comes from the configuration image, where CPUs count from 0, and not from the
    // m_boardType held here.
    return Configuration::getCpuTypeName(KRConf::instance()->cpu_type(uint32_t(m_number - 1)));
}

// ---- LIBs ----

ZDLib *CPUDevice::lib(int position)
{
    // Positions count from 0, while a LIB's own index counts from 1. Callers must expect nullptr
    // for a position that has no LIB.
    return position >= 0 && position < int(m_libs.size()) ? &m_libs[size_t(position)] : nullptr;
}

const ZDLib *CPUDevice::lib(int position) const
{
    return position >= 0 && position < int(m_libs.size()) ? &m_libs[size_t(position)] : nullptr;
}

// Counts the enabled LIBs only. Disabled ones stay in m_libs, so this can be less than its size
// and is no bound for positions.
int CPUDevice::getLibCount() const
{
    int n = 0;
    for (const ZDLib &l : m_libs)
        n += l.isEnabled() ? 1 : 0;
    return n;
}

int CPUDevice::getActiveLibCount() const
{
    return m_enabled ? getLibCount() : 0;
}

void CPUDevice::enableLib(int position)
{
    if (ZDLib *l = lib(position))
        l->setEnabled(true, false);
}

void CPUDevice::disableLib(int position)
{
    if (ZDLib *l = lib(position))
        l->setEnabled(false, true);
}

// The LIB is disabled but not removed. Its place in m_libs stays taken, so the loop numbers of the
// other LIBs do not shift.
void CPUDevice::disableLastLib()
{
    for (int p = int(m_libs.size()) - 1; p >= 0; --p) {
        if (m_libs[size_t(p)].isEnabled()) {
            disableLib(p);
            return;
        }
    }
}

// Switches on the first disabled LIB, with whatever it still holds, before it appends a new one.
// With LIBs on, off, on, the second is enabled and none is added.
void CPUDevice::ensureLib()
{
    for (int p = 0; p < int(m_libs.size()); ++p) {
        if (!m_libs[size_t(p)].isEnabled()) {
            enableLib(p);
            return;
        }
    }
    if (int(m_libs.size()) >= kMaxLibs)
        return;
    if (m_number < 1) {
        qWarning() << "CPUDevice::ensureLib: no LIB for a CPU numbered" << m_number;
        return;
    }
    // The new LIB's index is its position plus 1, a rule that lib(), setLib() and libOfLoop()
    // build on. Growing the vector may move the LIBs, so pointers got earlier from lib() or loop()
    // must not be used after this.
    m_libs.emplace_back(unsigned(m_number), unsigned(m_libs.size() + 1));
    m_libs.back().setEnabled(true, false);
}

// Replaces only a LIB already present at that index. One with an index outside the list is dropped
// without a message, as setLib() never makes the list longer.
void CPUDevice::setLib(const ZDLib &other)
{
    if (ZDLib *l = lib(other.index() - 1))
        *l = other;
}

void CPUDevice::setLib(ZDLib &&other)
{
    if (ZDLib *l = lib(other.index() - 1))
        *l = std::move(other);
}

void CPUDevice::setLibIfSameCPU(const ZDLib &other)
{
    if (other.cpu() == m_number)
        setLib(other);
}

// ---- checks over the LIBs ----

bool CPUDevice::libsAreasAssigned() const
{
    for (const ZDLib &l : m_libs)
        if (l.isEnabled() && !l.areAreasAssigned())
            return false;
    return true;
}

bool CPUDevice::areAreasAssigned() const
{
    // A disabled CPU counts as fully assigned, so its leftover points do not hold up a check over
    // the whole plant.
    return !m_enabled || libsAreasAssigned();
}

bool CPUDevice::hasInvalidTorvaInputs() const
{
    if (!m_enabled)
        return false;
    for (const ZDLib &l : m_libs)
        if (l.hasInvalidTorvaInputs())
            return true;
    return false;
}

bool CPUDevice::hasCBEErrors() const
{
    if (!m_enabled)
        return false;
    for (const ZDLib &l : m_libs)
        if (l.hasCBEErrors())
            return true;
    return false;
}

// ---- loops and points ----

ZDLib *CPUDevice::libOfLoop(int loop, int *position)
{
    // `loop` counts from 0 across the whole CPU. If a board had 4 loops, loop 5 would be position
    // 1 on the LIB at position 1. `position` is filled in even when that LIB does not exist, so
    // the returned pointer is what has to be tested.
    const int perBoard = ZDLib::loopsPerBoard();
    if (loop < 0 || perBoard < 1)
        return nullptr;
    if (position)
        *position = loop % perBoard;
    return lib(loop / perBoard);
}

const ZDLib *CPUDevice::libOfLoop(int loop, int *position) const
{
    // Lends out the non-const lookup, which changes nothing itself, and hands the result back as
    // const.
    return const_cast<CPUDevice *>(this)->libOfLoop(loop, position);
}

bool CPUDevice::isLoopEmpty(int loop) const
{
    int position = 0;
    const ZDLib *l = libOfLoop(loop, &position);
    return l && l->isLoopEmpty(position);
}

bool CPUDevice::isLoopOpen(int loop) const
{
    const ZDLoop *line = this->loop(loop);
    return line && line->open;
}

ZDLoop CPUDevice::getLoop(int loop) const
{
    const ZDLoop *line = this->loop(loop);
    // Returns a copy, so changes to it do not reach the CPU until setLoop() is called. A loop that
    // does not exist gives a default ZDLoop.
    return line ? ZDLoop(*line) : ZDLoop();
}

ZDLoop *CPUDevice::loop(int loop)
{
    int position = 0;
    ZDLib *l = libOfLoop(loop, &position);
    return l ? l->loop(position) : nullptr;
}

const ZDLoop *CPUDevice::loop(int loop) const
{
    // The cast selects the non-const overload; without it this method would call itself for ever.
    return const_cast<CPUDevice *>(this)->loop(loop);
}

ZDGenericPoint *CPUDevice::getPoint(int loop, int index, int family)
{
    ZDLib *l = libOfLoop(loop);
    return l ? l->point(loop, index, family) : nullptr;
}

int CPUDevice::countLoopPoints(int loop, int protocolMask, int familyMask, int inputTypeMask) const
{
    int position = 0;
    const ZDLib *l = libOfLoop(loop, &position);
    return l ? l->countLoopPoints(position, protocolMask, familyMask, inputTypeMask) : 0;
}

// Adds up all LIBs held and, unlike getActiveLibCount(), does not look at whether the CPU is
// enabled.
int CPUDevice::countPoints(int protocolMask, int familyMask, int inputTypeMask) const
{
    int n = 0;
    for (const ZDLib &l : m_libs)
        n += l.countPoints(protocolMask, familyMask, inputTypeMask);
    return n;
}

bool CPUDevice::setLoopOpen(int loop, bool open)
{
    int position = 0;
    ZDLib *l = libOfLoop(loop, &position);
    return l && l->setLoopOpen(position, open);
}

bool CPUDevice::setLoopType(int loop, int type)
{
    int position = 0;
    ZDLib *l = libOfLoop(loop, &position);
    return l && l->setLoopType(position, type);
}

void CPUDevice::setLoop(const ZDLoop &loop)
{
    // The loop names its own place, counted from 1. One that belongs to another CPU is ignored.
    if (loop.cpuIndex != m_number || loop.loopIndex < 1)
        return;
    const int perBoard = ZDLib::loopsPerBoard();
    if (perBoard < 1)
        return;
    // If a board had 4 loops, loopIndex 4 would give (4 - 1) / 4 = 0, the first LIB, and loopIndex
    // 5 would give 1, the second. Without the minus 1 the last loop of each board would land on
    // the next one.
    const int position = (loop.loopIndex - 1) / perBoard;
    if (position >= kMaxLibs)
        return;
    // Appends the LIBs before the wanted one too, since a LIB's position must match its index. New
    // ones are enabled; a LIB that already exists keeps its state.
    while (int(m_libs.size()) <= position) {
        m_libs.emplace_back(unsigned(m_number), unsigned(m_libs.size() + 1));
        m_libs.back().setEnabled(true, false);
    }
    m_libs[size_t(position)].setLoop(loop);
}

void CPUDevice::setPoint(const ZDGenericPoint *point)
{
    if (!point || point->loop < 1)
        return;
    // Point loops count from 1 and libOfLoop() from 0. Unlike setLoop(), this creates no LIB, so a
    // point for a missing board is dropped.
    if (ZDLib *l = libOfLoop(point->loop - 1))
        l->setPoint(point);
}

void CPUDevice::setPointIfSameCPU(const ZDGenericPoint *point)
{
    if (point && point->cpu == m_number)
        setPoint(point);
}

void CPUDevice::replacePoint(const ZDGenericPoint &point)
{
    if (point.loop < 1)
        return;
    if (ZDLib *l = libOfLoop(point.loop - 1))
        l->replacePoint(point);
}

void CPUDevice::replacePointIfSameCPU(const ZDGenericPoint &point)
{
    // Lets a caller offer the same point to each CPU in turn; only the one it names takes it.
    if (point.cpu == m_number)
        replacePoint(point);
}

// ---- whole record ----

void CPUDevice::compileCBE()
{
    for (ZDLib &l : m_libs)
        l.compileCBE();
}

void CPUDevice::compileCBEIfEnabled()
{
    if (m_enabled)
        compileCBE();
}

void CPUDevice::clearElements()
{
    // Empties the contents but keeps the LIBs, the enabled flag, the SIB and the UPS setting;
    // reset() goes further.
    for (ZDLib &l : m_libs)
        l.resetLoops();
    m_description.clear();
    m_annunciators.clear();
    m_viewers.clear();
}

void CPUDevice::reset()
{
    // Nothing of the plant held stays, in disabled LIBs neither: the board byte a LIB writes
    // depends on its loops. The SIB's gateway and supervisor block stays, as its reset leaves it.
    SIBConfiguration sib = m_sib;
    // The SIB is reset on a copy, because the assignment that follows overwrites m_sib with a
    // fresh one. After it, CPU 1 is enabled with one new LIB, and other CPUs are disabled with
    // none.
    sib.reset();
    *this = CPUDevice(m_number);
    m_sib = sib;
}

std::vector<ZDLib> CPUDevice::takeLibs()
{
    // The exchange leaves m_libs definitely empty, which a plain move would not promise. Until
    // LIBs are added again, lib() gives nullptr for every position.
    return std::exchange(m_libs, {});
}

void CPUDevice::loadAnnunciators(const KRData::AnnuncRec *records, int count)
{
    m_annunciators.loadAnnunciators(records, count);
}

void CPUDevice::loadViewers(const KRData::ViewerRec *records, int count)
{
    m_viewers.loadViewers(records, count);
}

// ---- the image ----

int CPUDevice::writeConf() const
{
    // m_number - 1 is the index into the CPU records, so a default or too high number has to stop
    // here, before anything is written.
    if (m_number < 1 || m_number > int(krx::CPU_COUNT))
        return logged(LIB_ERR_RANGE, QString("CPUDevice::writeConf: no CPU record for CPU %1").arg(m_number));
    // The record is written straight into the image; whoever transfers the plant runs the reactions.
    const HooksSuspended held(KRConf::instance());
    // The CPU record comes first, and when it fails nothing else is written.
    int rc = writeRecord();
    if (rc != LIB_OK)
        return rc;
    // Viewers and annunciators are written for a disabled CPU too; only the LIBs depend on the
    // enabled flag.
    m_viewers.writeConf(m_number - 1, false);
    m_annunciators.writeConf(m_number - 1, true);
    if (!m_enabled)
        return LIB_OK;
    // A LIB that fails does not stop the ones after it. The first error is kept and returned, so a
    // later success cannot hide it.
    for (const ZDLib &l : m_libs) {
        const int libRc = l.writeConf();
        if (rc == LIB_OK)
            rc = libRc;
    }
    return rc;
}

bool CPUDevice::readUnitsConf(KRConf &image)
{
    // The viewers' result is held first and tested last, so the annunciators are read even if the
    // viewers fail. With the operands the other way round, && would skip that read.
    const bool viewers = m_viewers.readConf(image, m_number - 1, false);
    return m_annunciators.readConf(image, m_number - 1, true) && viewers;
}

bool CPUDevice::readRecord(KRConf &image)
{
    uint8_t flags = 0;
    uint8_t sibAddress = 0;
    KRData::NetSettings net;
    uint8_t gw[krx::GW_SUPERVISOR_SIZE];
    std::string name;
    {
        // All values are copied into locals inside this block, so the record access has ended
        // before the setters run. A record that cannot be read returns false with the CPU
        // unchanged.
        const KRData::ReadAccess<KRData::IF_KrxProg> record(image.krx_block());
        if (!record)
            return false;
        const uint32_t cpu = uint32_t(m_number - 1);
        flags = record->get_cpu_flags(cpu);
        name = record->get_cpu_record_name(cpu);
        sibAddress = record->get_sib_address();
        net = record->get_sib_network();
        record->get_gw_supervisor_block(gw);
    }
    // One flag byte carries both parts: the board code in the bits from CPU_BOARD_SHIFT upwards,
    // the yes/no flags below it.
    setBoardType(uint8_t(flags >> krx::CPU_BOARD_SHIFT));
    setUPS(flags & krx::CPU_UPS);
    // Can add a first LIB, if the image has the CPU installed and none is enabled here yet.
    setEnabled(flags & krx::CPU_INSTALLED);
    // The image's values as they stand, whatever the pages would take from the user.
    if (m_number == 1)
        SIBConfiguration::noteStoredNetwork(QStringLiteral("The image's SIB"), net.ip, net.netmask, net.gateway);
    enableNetworkSIB(net.ip, net.netmask, net.gateway);
    setGWSupervisorBlock(gw);
    // Comes after the network and gateway calls so that the image's SIB flag has the last word on
    // whether the SIB is enabled, whatever those calls did to it.
    if (flags & krx::CPU_SIB)
        enableRSSIB(sibAddress);
    else
        disableSIB();
    setDescription(nametext::of(name));
    return true;
}

void CPUDevice::writePanelSib(KRData::IF_KrxProg &record) const
{
    // The SIB address, network and gateway block are stored once for the panel, not per CPU. A CPU
    // with its SIB disabled must leave them alone, or it would overwrite the values of the CPU
    // that has one.
    if (!m_sib.sibEnabled())
        return;
    record.set_sib_address(m_sib.rsAddress());
    record.set_sib_network({m_sib.ipAddress(), m_sib.netMask(), m_sib.gateway()});
    record.set_gw_supervisor_block(m_sib.gwSupervisorBlock().data());
}

// Name, flag bits 0-2 and the board code of the CPU record.
int CPUDevice::writeRecord() const
{
    const KRData::WriteAccess<KRData::IF_KrxProg> record(KRConf::instance()->krx_block());
    if (!record)
        return logged(LIB_ERR_NOT_FOUND, QStringLiteral("CPUDevice::writeConf: panel-wide record not at the current version"));
    const uint8_t cpu = uint8_t(m_number - 1);
    // The converted bytes are a temporary that lives until this call returns, so the pointer must
    // not be kept for later use.
    record->set_cpu_name(cpu, nametext::bytes(m_description).constData());
    record->set_cpu_flags(cpu, m_enabled, m_sib.sibEnabled(), m_ups);
    record->set_cpu_type(cpu, m_boardType);
    return LIB_OK;
}

// ---- CSV ----

bool CPUDevice::exportLoopsCSV(const QString &folder, const CsvFrame &frame) const
{
    if (!m_enabled)
        return true;
    bool ok = true;
    for (const ZDLib &l : m_libs)
        if (l.isEnabled())
            ok = l.exportCSV(folder, frame) && ok;
    return ok;
}

QString CPUDevice::viewersCSVName() const
{
    return unitsCSVName("CSV_VIWER_FILE_PREFIX", m_number);
}

QString CPUDevice::annunciatorsCSVName() const
{
    return unitsCSVName("CSV_ANNUNCIATOR_FILE_PREFIX", m_number);
}

bool CPUDevice::exportViewersCSV(const QString &folder, const CsvFrame &frame) const
{
    // Does not ask whether the CPU is enabled, unlike exportLoopsCSV(); the annunciators' export
    // does the same.
    return m_viewers.exportCSV(viewersCSVName(), folder, frame, Configuration::instance()->isVT());
}

bool CPUDevice::exportAnnunciatorsCSV(const QString &folder, const CsvFrame &frame) const
{
    return m_annunciators.exportCSV(annunciatorsCSVName(), folder, frame, Configuration::instance()->isVT());
}

void CPUDevice::dump() const
{
    // The LIB count logged is the active one, so a disabled CPU shows 0 even when it holds enabled
    // LIBs.
    qDebug().noquote().nospace() << "Centrale [" << m_number << "]: ENABLED: " << logFlag(m_enabled)
                                 << " DESCRIPTION: " << m_description
                                 << (m_sib.sibEnabled() ? "\tSIB ATTIVA" : "\tSIB DISATTIVA")
                                 << "\tLIB = " << getActiveLibCount() << "\tUPS: " << (m_ups ? "ON" : "OFF");
}
