// The small questions the loop page asks while it draws and edits the rows, and the filters of
// the type drop-down.
#include "zdpointmodel.h"

#include <QDebug>

#include "KRData/pointtypes.h"
#include "apperrors.h"
#include "plant.h"
#include "zdpointtypetreemodel.h"

namespace {

// isEditable refuses a row with this sub-type before it looks at anything else, be it a whole
// point or a channel.
constexpr int kNoTypeSubType = 27;
// Tested on configured channels alone; a whole point with this sub-type stays editable.
constexpr int kFixedChannelSubType = 54;

// Channel numbers start at 1, so channel k sits at channels[k - 1] of its module, and 0 means the
// point itself.
bool isChannel(const ZDGenericPoint &p)
{
    return p.subIndex() > 0;
}

// Family 1, configured, no channels and the capability.
bool detectorCapability(const ZDGenericPoint *p, int bits)
{
    return p && p->family == ZD_FAMILY_SENSOR && p->isValid() && p->channels.empty() && p->hasCapability(bits);
}

// Configured, no channels and the capability.
bool plainCapability(const ZDGenericPoint *p, int bits)
{
    return p && p->isValid() && p->channels.empty() && p->hasCapability(bits);
}

// The TORVA fields by hardware code, beyond their scope (a TORVA input): the second linked
// detector and the logic on the two-input module alone; every other field on any point.
bool hardwareOffers(const ZDGenericPoint &p, DeviceField::Id field)
{
    switch (field) {
    case DeviceField::fastInput2:
    case DeviceField::fastInputLogic:
        return p.hwType == HW_TORVA_TWO_INPUTS;
    default:
        return true;
    }
}

// A run of the address list text: start address and channel, address and channel counts.
struct AddressRun {
    int s = 0;
    int t = 0;
    // Addresses past the start, not the number of entries: 5, 6 and 7 give s = 5 and r = 2. The
    // same holds for q and the channels.
    int r = 0;
    int q = 0;
};

QString entryText(int a, int c)
{
    // Channel 0 stands for the address alone: 12 and 3 give "12.3", 12 and 0 give "12".
    return c > 0 ? QStringLiteral("%1.%2").arg(a).arg(c) : QString::number(a);
}

// The end of a run that spans more than its start, with "; " after it when `more` follows.
QString runEnd(const AddressRun &run, bool more)
{
    QString out;
    if (run.r > 0 || run.q > 0) {
        // The caller has already written the start. Two neighbours read as two entries and a
        // longer run as a range: 5, 6 gives "5; 6", while 5, 6, 7 gives "5 - 7".
        out += run.r > 1 || run.q > 1 ? QStringLiteral(" - ") : QStringLiteral("; ");
        out += QString::number(run.s + run.r);
        // A run over channels ends with the channel too: 4.1, 4.2, 4.3 has t = 1 and q = 2, so the
        // end reads "4.3".
        if (run.q > 0)
            out += QLatin1Char('.') + QString::number(run.t + run.q);
    }
    if (more)
        out += QStringLiteral("; ");
    return out;
}

} // namespace

bool ZDPointModel::isValid(const QModelIndex &index) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    return p && p->isValid();
}

int ZDPointModel::subCount(const QModelIndex &index) const
{
    const TreeItem *item = index.isValid() ? liveItem(index) : nullptr;
    return item ? item->childCount() : 0;
}

bool ZDPointModel::isThereAnyValid(const QModelIndexList &indexes) const
{
    for (const QModelIndex &i : indexes)
        if (isValid(i))
            return true;
    return false;
}

bool ZDPointModel::canBeUsedForCopy(const QModelIndexList &selection) const
{
    if (selection.isEmpty())
        return false;
    // The first row alone decides; the rest of the selection is not looked at.
    const ZDGenericPoint *p = pointFromIndex(selection.first());
    if (!p || !p->isValid())
        return false;
    if (isChannel(*p))
        return !(p->series == ZD_SERIES_ZEFA && p->hwType == HW_ZEFA_MULTI_ADDRESS);
    // A ZEFA module that has channels cannot be the source, just as the channels of a
    // multi-address module cannot. Other configured points can.
    return !(p->series == ZD_SERIES_ZEFA && p->family == ZD_FAMILY_MODULE && !p->channels.empty());
}

// Counts the configured rows that a reset would change: each is copied, the copy is emptied, and a
// difference from the original means there is something to lose.
int ZDPointModel::rowsHoldingData(const QModelIndexList &selection) const
{
    int rows = 0;
    for (const QModelIndex &i : selection) {
        const auto *item = i.isValid() ? static_cast<const ZDPointMdlItem *>(liveItem(i)) : nullptr;
        const ZDGenericPoint *p = item ? item->point() : nullptr;
        if (!p || !p->isValid())
            continue;
        // Item type 2 holds a ZDGenericSubPoint, so the copy is made as one; copying it as a
        // ZDGenericPoint would slice off the derived part.
        if (item->type() == 2) {
            ZDGenericSubPoint emptied(static_cast<const ZDGenericSubPoint &>(*p));
            emptied.reset();
            rows += emptied != *p ? 1 : 0;
        } else {
            ZDGenericPoint emptied(*p);
            emptied.reset();
            rows += emptied != *p ? 1 : 0;
        }
    }
    return rows;
}

bool ZDPointModel::canErase(const QModelIndexList &selection) const
{
    for (const QModelIndex &i : selection) {
        const ZDGenericPoint *p = pointFromIndex(i);
        if (!p || !p->isValid())
            continue;
        // One erasable row is enough for the whole selection. Detectors and whole points qualify
        // as soon as they are configured; the rules below are for module channels.
        if (p->family == ZD_FAMILY_SENSOR || !isChannel(*p))
            return true;
        const ZDGenericPoint *parent = moduleAt(p->address);
        if (!parent)
            continue;
        if (parent->series == ZD_SERIES_ADV && m_loop.type != ZD_LOOP_ZEFA)
            return true;
        // The channels of a multi-address module go from the last one backwards.
        const size_t next = size_t(p->subIndex());
        // The index is zero-based, so channels[k] is the channel after k. With three configured
        // channels, channel 2 finds channel 3 still in use and is passed over, while channel 3
        // finds no successor and can go.
        if (next >= parent->channels.size() || !parent->channels[next].isValid())
            return true;
    }
    return false;
}

bool ZDPointModel::isEditable(const QModelIndex &idx) const
{
    const ZDGenericPoint *p = pointFromIndex(idx);
    if (!p || p->subType == kNoTypeSubType)
        return false;
    if (!isChannel(*p))
        return true;
    // A configured channel is judged by its sub-type alone; the address rules below apply to
    // channels still to be configured.
    if (p->isValid())
        return p->subType != kFixedChannelSubType;
    const int k = p->subIndex();
    const int a = p->address;
    const ZDGenericPoint *parent = moduleAt(a);
    if (!parent || k <= 1)
        return true;
    // Channels are filled in order, so channel k needs channel k - 1. For k = 3 the list must have
    // at least two entries, and channels[1] must be configured; the size test keeps the index in
    // range.
    const bool previousConfigured =
        size_t(k - 1) <= parent->channels.size() && parent->channels[size_t(k - 2)].isValid();
    // Looks at the row of the address the channel would take. A configured point there blocks the
    // channel, a row without a point blocks it too, and withoutRow is the answer when the address
    // has no row.
    const auto rowDecides = [this](int address, bool withoutRow) {
        const ZDPointMdlItem *row = findModuleItem(address, 0);
        if (!row)
            return withoutRow;
        const ZDGenericPoint *rp = row->point();
        return rp ? !rp->isValid() : false;
    };
    // Channel 1 has already been accepted above, so this covers channel 3 onwards; channel 2 goes
    // on to the loop rules below.
    if (parent->series == ZD_SERIES_ZEFA && parent->hwType == HW_ZEFA_MULTI_ADDRESS && k != 2) {
        if (!previousConfigured)
            return false;
        // Channel k takes address a - 1 + k: channel 3 of a module at 10 needs address 12. A
        // missing row does not block it here.
        return rowDecides(a - 1 + k, true);
    }
    if (m_loop.type != ZD_LOOP_ZEFA)
        return true;
    if (!previousConfigured)
        return false;
    // On a ZEFA loop a missing row is accepted only while the address still lies inside the loop's
    // module list.
    return rowDecides(a - 1 + k, a - 1 + k <= int(m_loop.modules().size()));
}

void ZDPointModel::currentRowChanged(const QModelIndex &index)
{
    if (const ZDGenericPoint *p = pointFromIndex(index))
        emit currentSensorSelectionChanged(*p);
}

void ZDPointModel::onCurrentIndexChanged(const QModelIndex &index)
{
    qDebug() << "CINDEX CHANGED";
    qInfo() << "sensorListActive = " << m_kind << "\tindex = " << index;
    if (!index.isValid())
        return;
    const ZDGenericPoint *p = pointFromIndex(index);
    // In a mixed list a row can be given a type of either family, so both type trees are filtered;
    // the other lists filter just the tree of the row's family.
    if (m_kind == KIND_MIXED) {
        // Sent before the null check, so a row without a point also reports that no channel is
        // selected.
        emit subPointSelected(p && isChannel(*p));
        if (!p)
            return;
        if (m_sensorTypeTree)
            m_sensorTypeTree->setPointFilter(p, false, -1, p->address > 99, -1, -1, true);
        applyModuleFilter(*p);
        return;
    }
    if (!p)
        return;
    if (p->family == ZD_FAMILY_SENSOR && m_sensorTypeTree)
        m_sensorTypeTree->setPointFilter(p, false, -1, p->address > 99, -1, -1, true);
    else if (p->family == ZD_FAMILY_MODULE)
        applyModuleFilter(*p);
}

// Works out which module types fit at this address from what the neighbouring addresses hold.
// applyModuleFilter passes the result to the type tree.
ZDPointModel::ModuleFilter ZDPointModel::moduleFilter(const ZDGenericPoint &p) const
{
    ModuleFilter f;
    const int a = p.address;
    const bool zefa = m_loop.type == ZD_LOOP_ZEFA;
    f.tenWay = a % 10 == 0;
    if (f.tenWay) {
        const ZDGenericPoint *next = moduleAt(a + 1);
        // Looked at for addresses divisible by ten only: a following address that is missing or
        // already configured rules out the multi-address type.
        f.skipMultiAddress = !next || next->isValid();
    }
    // Counts the point's own address plus the unbroken free run after it, at most 11. At 20, with
    // 21 and 22 empty and 23 in use, the result is 3.
    int free = 1;
    for (int b = a + 1; b <= a + 10; ++b) {
        // Off a ZEFA loop the run also ends at 99, so address 98 can reach 2 at most.
        if (b > int(m_loop.modules().size()) || (!zefa && b > 99))
            break;
        const ZDGenericPoint *m = moduleAt(b);
        // An address without a module object counts as free, like one whose hardware code is 0.
        if (m && m->hwType != 0)
            break;
        ++free;
    }
    f.zefaChannels = free;
    if (zefa) {
        f.advChannels = free;
        return f;
    }
    if (a > 99)
        f.noZefa = true;
    // An address inside the channels of a multi-address module before it.
    for (int m = a - 1; a >= 3 && a <= 99 && m >= qMax(2, a - 9) && !f.noZefa; --m) {
        const ZDGenericPoint *before = moduleAt(m);
        const int n = before ? int(before->channels.size()) : 0;
        // A module at m with n channels covers m to m + n - 1. One at 20 with four channels
        // reaches 23, so address 23 is blocked and 24 is not. The search goes back nine addresses
        // at most and ends at the first hit.
        f.noZefa = n > 0 && m + n - 1 >= a;
    }
    return f;
}

void ZDPointModel::applyModuleFilter(const ZDGenericPoint &p)
{
    if (!m_moduleTypeTree)
        return;
    const ModuleFilter f = moduleFilter(p);
    m_moduleTypeTree->setPointFilter(&p, f.skipMultiAddress, -1, f.noZefa, f.advChannels, f.zefaChannels, f.tenWay);
}

bool ZDPointModel::canOpenTypeSelection(const QModelIndexList &, const QModelIndex &index)
{
    // The filter is brought up to date for this row before the answer, so the list opens with the
    // types that fit it. The answer itself does not depend on the row.
    onCurrentIndexChanged(index);
    return true;
}

int ZDPointModel::getPointAreaIndex(const QModelIndex &index) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    return p ? p->zone : -1;
}

QVariant ZDPointModel::getPointAreaIndexStr(const QModelIndex &index) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    // Zone 0 means no area. Zones count from 1 and the plant's areas from 0, so zone 3 reads
    // area(2).
    if (!p || p->zone <= 0)
        return qtTrId("PT_NOT_ASSIGNED");
    const Plant *plant = this->plant();
    if (!plant)
        return QVariant();
    const ZDArea *area = plant->areas.area(p->zone - 1);
    const QString text = area ? area->description : QString();
    // An area without a description shows its number alone, otherwise as in "3: Hall".
    return text.isEmpty() ? QString::number(p->zone) : QString::number(p->zone) + QStringLiteral(": ") + text;
}

QString ZDPointModel::getIconToolTip(const QModelIndex &index) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    if (!p || !p->isValid())
        return QString();
    int code = 0;
    if (Plant *plant = this->plant())
        code = plant->checkTorvaModule(p);
    // The first non-zero code wins: the plant's module check comes before the formula status, and
    // the missing area is mentioned only when both are 0.
    if (code == 0)
        code = p->cbeStatus();
    if (code != 0)
        return getErrorText(AppErrorCode(code));
    return p->areaAssigned() ? QString() : qtTrId("PT_NOT_ASSIGNED");
}

// Joins neighbours into runs in the order of the selection, without sorting: 5, 6, 7, 9 gives "5 -
// 7; 9", but 7, 5, 6 gives "7; 5; 6". An open run is closed when an entry does not continue it,
// and once more after the loop.
QString ZDPointModel::getSelectedIndexesStr(const QModelIndexList &selection) const
{
    QString out = qtTrId("CSV_ADDRESS") + QStringLiteral(": ");
    bool started = false;
    AddressRun run;
    for (const QModelIndex &i : selection) {
        const ZDGenericPoint *p = pointFromIndex(i);
        if (!p)
            continue;
        int a = p->address;
        int c = p->subIndex();
        if (m_loop.type == ZD_LOOP_ZEFA || p->series != ZD_SERIES_ADV) {
            // Here a channel is listed by the address it takes rather than as address and channel:
            // channel 3 of a module at 10 becomes 12. Clearing c lets it join a run of plain
            // addresses.
            if (c > 0)
                a += c - 1;
            c = 0;
        }
        if (started && a == run.s && c == run.t + run.q + 1) {
            ++run.q;
        } else if (started && a == run.s + run.r + 1) {
            ++run.r;
        } else {
            if (started)
                out += runEnd(run, true);
            out += entryText(a, c);
            run = AddressRun{a, c, 0, 0};
            started = true;
        }
    }
    if (started)
        out += runEnd(run, false);
    return out;
}

int ZDPointModel::getAllarmLevelMdlType(const QModelIndex &index) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    if (!p || p->family != ZD_FAMILY_SENSOR)
        return 0;
    switch (p->hwType) {
    case 30:
        return 1;
    case 31:
        return 3;
    case 32:
        return 2;
    default:
        return 0;
    }
}

int ZDPointModel::getAllarmLevelMdlType(const QModelIndexList &selection) const
{
    int reference = 0;
    for (const QModelIndex &i : selection) {
        const int type = getAllarmLevelMdlType(i);
        // Once a row has set a non-zero reference, a later row with another value, 0 included,
        // makes the answer 0.
        if (reference == 0)
            reference = type;
        else if (type != reference)
            return 0;
    }
    return reference;
}

bool ZDPointModel::isCBEEditEnabled(const QModelIndexList &selection) const
{
    int reference = 0;
    for (const QModelIndex &i : selection) {
        const ZDGenericPoint *p = pointFromIndex(i);
        if (!p)
            continue;
        // Rows can be edited together when their input types agree. A point with channels counts
        // as 3, the same rule that formulaInputType applies when a formula is carried to a new
        // type.
        const int mode = p->channels.empty() ? p->inputType : 3;
        if (reference == 0)
            reference = mode;
        else if (mode != reference)
            return false;
    }
    return true;
}

bool ZDPointModel::isCBEEditDirect(const QModelIndexList &selection) const
{
    for (const QModelIndex &i : selection) {
        const ZDGenericPoint *p = pointFromIndex(i);
        // Rows without a point do not count against the selection, and an empty selection gives
        // true.
        if (p && !(p->channels.empty() && p->inputType == PointType::PT_INPUT))
            return false;
    }
    return true;
}

bool ZDPointModel::isValidCheckAudit(const QModelIndex &index) const
{
    return detectorCapability(pointFromIndex(index), CAP_AUDIT);
}

bool ZDPointModel::isValidAlertLevelOMNI(const QModelIndex &index) const
{
    return detectorCapability(pointFromIndex(index), CAP_ALARM_LEVEL);
}

bool ZDPointModel::isValidLSens(const QModelIndex &index) const
{
    return detectorCapability(pointFromIndex(index), CAP_SENSITIVITY);
}

bool ZDPointModel::isValidNSens(const QModelIndex &index) const
{
    // The three sensitivity questions share one capability, so a detector offers all of them or
    // none.
    return isValidLSens(index);
}

bool ZDPointModel::isValidHSens(const QModelIndex &index) const
{
    return isValidLSens(index);
}

bool ZDPointModel::isValidOmniRadioFlag(const QModelIndex &index) const
{
    return detectorCapability(pointFromIndex(index), CAP_OMNI_RADIO);
}

bool ZDPointModel::isValidCheckTracking(const QModelIndex &index) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    return p && p->isValid() && p->hasCapability(CAP_TRACKING);
}

bool ZDPointModel::isValidCheckFlashing(const QModelIndex &index) const
{
    return plainCapability(pointFromIndex(index), CAP_FLASHING);
}

bool ZDPointModel::isValidCheckSilenceMod(const QModelIndex &index) const
{
    return plainCapability(pointFromIndex(index), CAP_SILENCE);
}

bool ZDPointModel::isValidAutoCheckSilenceMod(const QModelIndex &index) const
{
    return plainCapability(pointFromIndex(index), CAP_AUTO_SILENCE);
}

bool ZDPointModel::isValidCBEFlag(const QModelIndex &index) const
{
    return plainCapability(pointFromIndex(index), CAP_CBE);
}

bool ZDPointModel::isValidAreaFlag(const QModelIndex &index) const
{
    return plainCapability(pointFromIndex(index), CAP_ZONE);
}

bool ZDPointModel::isValidFastInput(const QModelIndex &index, int devIdx) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    if (!p || p->series != ZD_SERIES_ADV)
        return false;
    // The two-input module accepts any devIdx and the other two only index 0; the two-channel
    // module offers it only while it has no channels.
    return (p->hwType == HW_TORVA_TWO_CHANNELS && devIdx == 0 && p->channels.empty())
        || (p->hwType == HW_TORVA_ONE_INPUT && devIdx == 0) || p->hwType == HW_TORVA_TWO_INPUTS;
}

bool ZDPointModel::isValidFastInputLogic(const QModelIndex &index) const
{
    const ZDGenericPoint *p = pointFromIndex(index);
    return p && p->series == ZD_SERIES_ADV && p->hwType == HW_TORVA_TWO_INPUTS;
}

// Not as isValidCheckTracking and isValidFastInputLogic, which take the row of a module with
// channel rows too: on that row alone this offers neither the tracking nor the fast-input logic,
// as its channels carry its settings and an edit of the row changes nothing (editPoints).
bool ZDPointModel::offersField(const QModelIndex &index, int role) const
{
    const int field = fieldOfRole(role);
    // The zone and the formula by sub-type capabilities their rows do not name.
    if (field == DeviceField::zone)
        return isValidAreaFlag(index);
    if (field == DeviceField::cbeFormula)
        return isValidCBEFlag(index);
    const ZDGenericPoint *p = pointFromIndex(index);
    // The test for a negative field has to come first, because the field is used as an index into
    // DeviceField::rows below.
    if (field < 0 || !p || !p->isValid() || !p->channels.empty() || !p->keepsField(DeviceField::Id(field)))
        return false;
    const int capability = DeviceField::rows[field].capability;
    // Capability 0 means the field asks for none, so only the scope and the hardware code limit
    // it.
    return (capability == 0 || p->hasCapability(capability)) && hardwareOffers(*p, DeviceField::Id(field));
}

bool ZDPointModel::showsField(int role) const
{
    const int field = fieldOfRole(role);
    if (field < 0)
        return false;
    const DeviceField::Scope scope = DeviceField::rows[field].scope;
    switch (m_kind) {
    case KIND_SENSORS:
        return DeviceField::onDetectorLine(scope);
    case KIND_MODULES:
        return DeviceField::onModuleLine(scope);
    // The mixed list holds both families, so a known field is shown whatever its scope.
    default:
        return true;
    }
}

QModelIndexList ZDPointModel::selectAll(const QModelIndex &index) const
{
    QModelIndexList out;
    if (index.isValid() && liveItem(index)) {
        // Selects the siblings of the row, not the whole tree: from a channel the channels of its
        // module, from a top row the other top rows.
        const QModelIndex parentIndex = index.parent();
        for (int r = 0; r < rowCount(parentIndex); ++r)
            out << this->index(r, 0, parentIndex);
    }
    qInfo() << "QModelIndexList:SIZE = " << out.size();
    return out;
}

int ZDPointModel::rowDistance(const QModelIndex &a, const QModelIndex &b, bool firstExpanded) const
{
    if (!a.isValid() || !b.isValid())
        return 0;
    const QModelIndex pa = a.parent();
    const QModelIndex pb = b.parent();
    // Under one parent the channel rows of an expanded a lie between the two: rows 2 and 5, with
    // four channels open under row 2, are 7 apart. With nothing expanded the result is negative
    // when b is above a.
    if (pa == pb)
        return b.row() - a.row() + (firstExpanded ? rowCount(a) : 0);
    int first = a.row() - (firstExpanded ? rowCount(a) : 0);
    if (pa.isValid())
        first = pa.row() - rowCount(pa) + first;
    const int second = b.row() + (pb.isValid() ? pb.row() : 0);
    return second - first;
}

void ZDPointModel::select(int ptIdx)
{
    if (ptIdx < 0 || ptIdx >= rowCount())
        return;
    emit pointSelected(index(ptIdx, 0));
}

int ZDPointModel::getColumnOrder(int idx) const
{
    qInfo() << "ZDPointModel::getColumnOrder : " << idx;
    return idx;
}

void ZDPointModel::onColumnMoved(const QModelIndex &parent, int, int, const QModelIndex &, int)
{
    qInfo() << "parent" << parent;
}

void ZDPointModel::doGenericTest()
{
    qInfo() << "ZDPointModel::doGenericTest()";
}
