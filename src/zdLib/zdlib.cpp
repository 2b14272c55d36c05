/*
 * Holds one loop board of a CPU: an enabled flag, its place in the plant and its loops, which own
 * the points. A board is either created new or read from the configuration image, first the line
 * settings and then the devices of a slot; writeConf() goes the other way, board byte first, then
 * a free slot. CPU, board and loop numbers count from 1 in the members and from 0 in the image.
 * Loops are numbered through all boards of a CPU, and loopOf() turns such a number into a position
 * on this board, which guards most changes to points.
 */
#include "zdlib.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "KRData/tables.h"
#include "OS/result.h"
#include "csvfile.h"
#include "nametext.h"
#include "zdlog.h"

#include <QDebug>

using KRData::DeviceProgRec;
namespace krx = KRData::krx;

namespace {

// Loop type of a protocol code of the board byte: ZEFA for 1, APOLLO for 2, ADV otherwise.
int loopTypeOfCode(int code)
{
    switch (code) {
    case PROTO_ZEFA:
        return ZD_LOOP_ZEFA;
    case PROTO_APOLLO:
        return ZD_LOOP_APOLLO;
    default:
        return ZD_LOOP_ADV;
    }
}

// The board settings for the loops: an APOLLO first loop makes the whole board APOLLO; otherwise a
// loop that is not ADV (ZEFA, undefined, or APOLLO behind another type) writes ZEFA.
KRData::LlSettings boardSettings(bool enabled, const std::vector<ZDLoop> &loops)
{
    // With loops APOLLO and ADV both sides are written as APOLLO; with ADV and APOLLO the first is
    // written as ADV and the second as ZEFA.
    KRData::LlSettings out;
    out.installed = enabled;
    const bool apollo = !loops.empty() && loops[0].type == ZD_LOOP_APOLLO;
    // The board settings have two sides, so further loops are left out, and a board without loops
    // keeps the default values.
    for (size_t p = 0; p < 2 && p < loops.size(); ++p) {
        out.closed[p] = !loops[p].open;
        out.protocol[p] = apollo ? PROTO_APOLLO : (loops[p].type == ZD_LOOP_ADV ? PROTO_ADV : PROTO_ZEFA);
    }
    return out;
}

} // namespace

// ---- construction ----

ZDLib::ZDLib(unsigned cpuIndex, unsigned idx)
    : m_enabled(idx == 1)
    , m_idx(int(idx))
    , m_cpuIndex(int(cpuIndex))
{
    // Both numbers count from 1; a board index of 0 would give its loops numbers of 0 and below.
    // Only board 1 starts enabled and with loops, others get theirs in setEnabled().
    Q_ASSERT(idx > 0);
    Q_ASSERT(cpuIndex > 0);
    if (m_enabled)
        createLoops();
}

// Copies the flag and the place of the board but no points. The result can be enabled and still
// have no loops, so its loop lookups return null.
ZDLib ZDLib::withoutLoops() const
{
    ZDLib board;
    board.m_enabled = m_enabled;
    board.m_idx = m_idx;
    board.m_cpuIndex = m_cpuIndex;
    return board;
}

// Reads a board from the image; cpu0 and board0 count from 0 and are stored one higher. The loops
// must exist before the settings and devices are read, as both are put into them.
ZDLib::ZDLib(int cpu0, int board0, int slot, ZDFormulaTexts *formulas, ZDDroppedRecords *dropped, ZDLib *spare)
    : m_idx(board0 + 1)
    , m_cpuIndex(cpu0 + 1)
{
    qInfo().noquote().nospace() << "cpuIdx = " << cpu0 << "\tidx = " << board0 << "\tLIBIDX = " << slot;
    // As setEnabled(true, true) on a new board, with the spare board's points.
    m_enabled = true;
    {
        // The loops of the spare board hand over their points, the last loop first, and the new
        // loops draw on that list. The spare board must not be used for its points afterwards.
        ZDLoop::PointList points;
        if (spare)
            for (auto l = spare->m_loops.rbegin(); l != spare->m_loops.rend(); ++l)
                l->givePoints(points);
        createLoops(&points);
    }
    readLineSettings(cpu0, board0);
    // Collectors for a caller that passes none. When the caller brings its own list of dropped
    // records, ownDropped stays empty and reporting is up to the caller.
    ZDFormulaTexts own;
    ZDDroppedRecords ownDropped;
    loadDevices(cpu0, board0, slot, formulas ? *formulas : own, dropped ? *dropped : ownDropped);
    ownDropped.report();
}

// Taken from the panel-wide record; without a readable one the value for no family is used, so a
// board can still be created.
int ZDLib::loopsPerBoard()
{
    const BlockLock lock(KRConf::instance());
    const KRData::IF_KrxProg *record = lock.krx();
    return record ? record->get_lines_per_ll() : family_lines_per_ll(FAMILY_NONE);
}

void ZDLib::createLoops(ZDLoop::PointList *spare)
{
    // Loop numbers run on across the boards: with two loops per board, board 2 gets (2 - 1) * 2 +
    // 0 + 1 = 3 and then 4.
    const int perBoard = loopsPerBoard();
    m_loops.reserve(size_t(perBoard));
    for (int p = 0; p < perBoard; ++p) {
        if (spare)
            m_loops.emplace_back(m_cpuIndex, (m_idx - 1) * perBoard + p + 1, *spare);
        else
            m_loops.emplace_back(m_cpuIndex, (m_idx - 1) * perBoard + p + 1);
    }
}

// Open flags from the closed-loop bits; types from the protocol fields, all APOLLO for brand 4.
void ZDLib::readLineSettings(int cpu0, int board0)
{
    bool closed[2] = {false, false};
    int codes[2] = {-1, -1};
    bool apolloBrand = false;
    {
        const BlockLock lock(KRConf::instance());
        const KRData::IF_KrxProg *record = lock.krx();
        // CPU and board index the record's arrays, so they are checked before the first read. On
        // failure the loops keep the state they were created with.
        if (!record || cpu0 < 0 || cpu0 >= int(krx::CPU_COUNT) || board0 < 0 || board0 >= int(krx::LL_COUNT)) {
            qWarning().nospace() << "ZDLib: no board byte for CPU " << cpu0 << " board " << board0;
            return;
        }
        for (uint32_t side = 0; side < 2; ++side) {
            closed[side] = record->get_cpu_ll_style(uint32_t(cpu0), uint32_t(board0), side) != 0;
            codes[side] = record->get_cpu_ll_prot(uint32_t(cpu0), uint32_t(board0), side);
        }
        apolloBrand = record->get_brand() == BRAND_APOLLO;
    }
    // The values were copied out above, so the lock on the image is already released when the
    // loops change.
    for (int p = 0; p < loopCount() && p < 2; ++p) {
        setLoopOpen(p, !closed[p]);
        setLoopType(p, apolloBrand ? int(ZD_LOOP_APOLLO) : loopTypeOfCode(codes[p]));
    }
}

// Every used record of the slot into its loop (deviceslot.h).
void ZDLib::loadDevices(int cpu0, int board0, int slot, ZDFormulaTexts &formulas, ZDDroppedRecords &dropped)
{
    // The lookup goes through loopOf(), so a record whose loop number belongs to another board
    // gets null instead of a loop here.
    readDeviceSlot(slot, cpu0, board0, [this](int loopNumber) { return loopOf(m_cpuIndex, loopNumber); }, formulas,
                   dropped);
}

// ---- queries ----

ZDLoop *ZDLib::loop(int position)
{
    return position >= 0 && position < loopCount() ? &m_loops[size_t(position)] : nullptr;
}

const ZDLoop *ZDLib::loop(int position) const
{
    return position >= 0 && position < loopCount() ? &m_loops[size_t(position)] : nullptr;
}

ZDLoop *ZDLib::loopOf(int cpu, int loopNumber)
{
    const int perBoard = loopCount();
    // Loops per board of 0 must be ruled out first, as the division follows. With two per board,
    // loop 4 gives 3 / 2 + 1 = 2, so it belongs to board 2, at position 3 % 2 = 1.
    if (perBoard == 0 || cpu != m_cpuIndex || loopNumber < 1 || (loopNumber - 1) / perBoard + 1 != m_idx)
        return nullptr;
    return loop((loopNumber - 1) % perBoard);
}

// The loop number counts from 0 here and is only reduced to a position: with two loops, numbers 0
// and 2 both reach the first. Whether it belongs to this board is not checked, so the caller must
// have picked the right board.
ZDGenericPoint *ZDLib::point(int loopNumber0, int index, int family)
{
    if (loopNumber0 < 0 || m_loops.empty())
        return nullptr;
    ZDLoop *owner = loop(loopNumber0 % loopCount());
    return owner ? owner->point(index, family) : nullptr;
}

int ZDLib::countPoints(int protocolMask, int familyMask, int inputTypeMask) const
{
    int n = 0;
    for (const ZDLoop &l : m_loops)
        n += int(l.countPoints(protocolMask, familyMask, inputTypeMask));
    return n;
}

int ZDLib::countLoopPoints(int position, int protocolMask, int familyMask, int inputTypeMask) const
{
    const ZDLoop *l = loop(position);
    return l ? int(l->countPoints(protocolMask, familyMask, inputTypeMask)) : 0;
}

// A position without a loop is reported as not empty.
bool ZDLib::isLoopEmpty(int position) const
{
    const ZDLoop *l = loop(position);
    return l && l->isEmpty();
}

// A disabled board has nothing left to assign and must not hold up the plant's check, hence true;
// the two error checks below answer false for the same reason.
bool ZDLib::areAreasAssigned() const
{
    if (!m_enabled)
        return true;
    for (const ZDLoop &l : m_loops)
        if (!l.areAreasAssigned())
            return false;
    return true;
}

bool ZDLib::hasCBEErrors() const
{
    if (!m_enabled)
        return false;
    for (const ZDLoop &l : m_loops)
        if (l.hasCBEErrors())
            return true;
    return false;
}

bool ZDLib::hasInvalidTorvaInputs() const
{
    if (!m_enabled)
        return false;
    for (const ZDLoop &l : m_loops)
        if (l.hasInvalidTorvaInputs())
            return true;
    return false;
}

void ZDLib::dump() const
{
    qDebug().noquote().nospace() << "LIB [" << m_cpuIndex << "." << m_idx
                                 << "]: ENABLED: " << (m_enabled ? "true" : "false");
}

// ---- changes ----

void ZDLib::setEnabled(bool enable, bool reset)
{
    // Without a change nothing happens, not even the reset; disable() is the way to clear the
    // loops in any case.
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    // Loops are created at the first enabling only. Disabling keeps them, so without a reset the
    // points are still there when the board is enabled again.
    if (enable && m_loops.empty()) {
        createLoops();
        return;
    }
    if (reset)
        resetLoops();
}

void ZDLib::disable()
{
    m_enabled = false;
    resetLoops();
}

void ZDLib::resetLoops()
{
    for (ZDLoop &l : m_loops)
        l.reset();
}

void ZDLib::compileCBE()
{
    if (!m_enabled)
        return;
    for (ZDLoop &l : m_loops)
        l.compileCBE();
}

bool ZDLib::setLoopOpen(int position, bool open)
{
    ZDLoop *l = loop(position);
    return l && l->setOpen(open);
}

bool ZDLib::setLoopType(int position, int type)
{
    ZDLoop *l = loop(position);
    if (!l)
        return false;
    // An unknown type leaves the loop as it is and returns false, the same answer as for a type
    // that did not change.
    const bool known = type == ZD_LOOP_ADV || type == ZD_LOOP_ZEFA || type == ZD_LOOP_APOLLO;
    const bool changed = known && l->changeType(type);
    l->dump();
    return changed;
}

void ZDLib::setLoop(const ZDLoop &other)
{
    // The loop's own CPU and loop number choose the target; a loop of another board is ignored
    // without a message.
    if (ZDLoop *l = loopOf(other.cpuIndex, other.loopIndex))
        *l = other;
}

void ZDLib::setPoint(const ZDGenericPoint *p)
{
    if (!p)
        return;
    if (ZDLoop *l = loopOf(p->cpu, p->loop))
        l->storePoint(p);
}

void ZDLib::setPoint(ZDGenericPoint &&p)
{
    // The point is moved from only when its loop is on this board; otherwise the caller's object
    // stays untouched.
    if (ZDLoop *l = loopOf(p.cpu, p.loop))
        l->storePoint(std::move(p));
}

void ZDLib::replacePoint(const ZDGenericPoint &p)
{
    ZDLoop *l = loopOf(p.cpu, p.loop);
    if (!l)
        return;
    // Every family other than the sensor one is treated as a module.
    if (p.family == ZD_FAMILY_SENSOR)
        l->replaceSensor(p);
    else
        l->replaceModule(p);
}

// ---- the image ----

int ZDLib::writeConf() const
{
    // The board writes straight into the image; whoever transfers the plant runs the reactions.
    const HooksSuspended held(KRConf::instance());
    // The board byte is written for a disabled board too, since it records that the board is not
    // installed. Such a board takes no device slot.
    const int rc = writeBoardByte();
    if (rc != LIB_OK || !m_enabled)
        return rc;
    return writeSlot();
}

int ZDLib::writeBoardByte() const
{
    const KRData::WriteAccess<KRData::IF_KrxProg> record(KRConf::instance()->krx_block());
    if (!record)
        return logged(LIB_ERR_NOT_FOUND, QStringLiteral("ZDLib::writeConf: panel-wide record not at the current version"));
    // Checked before the numbers are reduced by one and cut to 8 bits, where a wrong value would
    // address another board's byte.
    if (m_cpuIndex < 1 || m_cpuIndex > int(krx::CPU_COUNT) || m_idx < 1 || m_idx > int(krx::LL_COUNT))
        return logged(LIB_ERR_RANGE, QString("ZDLib::writeConf: no board byte for CPU %1 board %2").arg(m_cpuIndex).arg(m_idx));
    record->set_ll_settings(uint8_t(m_cpuIndex - 1), uint8_t(m_idx - 1), boardSettings(m_enabled, m_loops));
    return LIB_OK;
}

int ZDLib::writeSlot() const
{
    KRConf *image = KRConf::instance();
    const int slot = image->get_free_device_prog();
    if (slot < 0)
        return logged(LIB_ERR_FULL, QString("ZDLib::writeConf: every device slot is taken, CPU %1 board %2 and its "
                                            "devices not written")
                                        .arg(m_cpuIndex)
                                        .arg(m_idx));
    const uint8_t cpu0 = uint8_t(m_cpuIndex - 1);
    const uint8_t board0 = uint8_t(m_idx - 1);
    // The slot's blocks are held once for the header and every loop's devices.
    const KRData::WriteAccess<KRData::IF_DeviceProg> devices(image->device_block(uint32_t(slot)));
    const KRData::WriteAccess<KRData::IF_NameProg> names(image->name_block(uint32_t(slot)));
    if (!devices || !names)
        return logged(LIB_ERR_NOT_FOUND,
                      QString("ZDLib::writeConf: device slot %1 not at the current record version").arg(slot));
    // Devices and names carry the same CPU and board, which ties the two records of the slot
    // together.
    devices->assign(cpu0, board0);
    names->assign(cpu0, board0);
    int rc = LIB_OK;
    for (const ZDLoop &l : m_loops) {
        // Each loop is written even after one has failed, so one bad loop does not cost the others
        // their devices; the first error is the one returned.
        const int loopRc = l.writeConf(slot, *devices, *names);
        if (rc == LIB_OK)
            rc = loopRc;
    }
    return rc;
}

bool ZDLib::exportCSV(const QString &folder, const CsvFrame &frame) const
{
    if (!m_enabled)
        return true;
    // The export of a loop stands before "&& ok", so a failure does not skip the loops after it.
    bool ok = true;
    for (const ZDLoop &l : m_loops)
        ok = l.exportCSV(folder, frame) && ok;
    return ok;
}
