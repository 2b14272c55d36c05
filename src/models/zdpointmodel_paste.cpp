// Paste and paste special onto the selected rows, and the limits that guard them and the type
// selection: devices and inputs of a loop pair, series per loop, points per zone.
#include "zdpointmodel.h"

#include <QDebug>
#include <QPersistentModelIndex>

#include <memory>

#include "KRConf.h"
#include "KRData/pointtypes.h"
#include "plant.h"
#include "zdprompt.h"

namespace {

// Counted over both loops of a pair: 700 devices pass, 701 are refused.
constexpr int kLibDeviceLimit = 700;
// Going over this one only brings a warning; see checkLibInputLimit.
constexpr int kLibInputLimit = 512;
// These two cap the series foreign to the loop: ZD_SERIES_ADV points on a ZD_LOOP_ZEFA loop, and
// ZEFA points on the other loop types.
constexpr int kAdvancedPerZefaLoop = 10;
constexpr int kZefaPerLoop = 30;
constexpr int kZefaAddressLimit = 100; // a ZEFA-series point goes below it

// The translation of a detail id followed by `suffix`; empty when the translation is empty.
QString detailText(const char *id, const QString &suffix)
{
    const QString text = qtTrId(id);
    // With an empty translation the suffix is dropped too; otherwise the box would show a bare ":
    // 700".
    return text.isEmpty() ? QString() : text + suffix;
}

// A copy of a point or channel that owns its own data.
std::unique_ptr<ZDGenericPoint> ownCopy(const ZDGenericPoint &p)
{
    // A channel has a sub-index above 0 and is copied with its own type, so that later casts to
    // ZDGenericSubPoint hold.
    if (p.subIndex() > 0)
        return std::make_unique<ZDGenericSubPoint>(static_cast<const ZDGenericSubPoint &>(p));
    return std::make_unique<ZDGenericPoint>(p);
}

// A zone above 0 on the point, or on one of its channels.
bool hasZone(const ZDGenericPoint &p)
{
    // For a point with channels its own zone is ignored; the channels carry the zones.
    if (p.channels.empty())
        return p.zone > 0;
    for (const ZDGenericSubPoint &ch : p.channels)
        if (ch.zone > 0)
            return true;
    return false;
}

// Returns a reference so that the caller can count up or down in place. Whatever is not a sensor
// counts as a module.
unsigned &familyCount(ZDArea &area, int family)
{
    return family == ZD_FAMILY_SENSOR ? area.sensorCount : area.moduleCount;
}

// The text of bit 4 (suffix) or bit 8 (prefix): the address, and ".k" for channel k.
QString addressTag(const ZDGenericPoint &p)
{
    // Address 12 gives "12", and its channel 3 gives "12.3".
    QString tag = QString::number(p.address);
    if (p.subIndex() != 0)
        tag += QLatin1Char('.') + QString::number(p.subIndex());
    return tag;
}

// The formula is set first because the check reads it from the target. Without a plant the check
// is skipped.
void setFormula(ZDGenericPoint &target, const QString &formula, Plant *plant)
{
    target.setCBE(formula);
    if (plant)
        target.cbeStatusCode = plant->checkPointCBE(&target);
}

// The target's fields that a parameter paste keeps.
struct KeptFields {
    explicit KeptFields(const ZDGenericPoint &p)
        : description(p.description), zone(p.zone), formula(p.cbeFormula), status(p.cbeStatusCode)
    {
    }
    // Writes the saved formula and its saved status back as a pair, so no new check is needed. The
    // constructor must have run before the target was overwritten.
    void restore(ZDGenericPoint &p) const
    {
        p.description = description;
        p.zone = zone;
        p.cbeFormula = formula;
        p.cbeStatusCode = status;
    }
    QString description;
    int zone;
    QString formula;
    int status;
};

} // namespace

// The box has a single button, so the answer is not used. icon is a PromptRequest::Icon value
// passed as int.
void ZDPointModel::showOkBox(int icon, const QString &text, const QString &detail)
{
    PromptRequest box;
    box.icon = PromptRequest::Icon(icon);
    box.textId = text;
    box.infoId = detail;
    box.buttons = PromptRequest::Ok;
    box.defaultAnswer = PromptRequest::Ok;
    promptAsk(box);
}

// Remembers each selected row twice: as a persistent index, which follows row moves, and as
// address and channel, which outlive a rebuild. The root id tells later whether a rebuild took
// place.
ZDPointModel::SelectionRows::SelectionRows(const ZDPointModel &model, const QModelIndexList &selection)
    : m_model(model), m_root(model.root()->id())
{
    for (const QModelIndex &i : selection) {
        m_rows << QPersistentModelIndex(i);
        const ZDGenericPoint *p = model.pointFromIndex(i);
        // An index without a point gets the key 0, 0, which item() does not look up.
        m_keys << qMakePair(p ? p->address : 0, p ? p->subIndex() : 0);
    }
}

// Gives the row for entry n as it is now, or null. Callers must ask again after each change
// instead of keeping the pointer.
ZDPointMdlItem *ZDPointModel::SelectionRows::item(int n) const
{
    if (m_rows.at(n).isValid())
        return static_cast<ZDPointMdlItem *>(m_model.liveItem(m_rows.at(n)));
    // With the same root the row was removed on purpose and stays gone. With a new root all rows
    // were built anew, and the row is found again by its key.
    if (m_model.root()->id() == m_root || address(n) <= 0)
        return nullptr;
    ZDPointMdlItem *row = m_model.findModuleItem(address(n), channel(n));
    // The row found must be of the kind selected: key 12, 3 accepts only a channel row, and key
    // 12, 0 only a main row.
    return row && (row->type() == 2) == (channel(n) > 0) ? row : nullptr;
}

// ---- limits ----

int ZDPointModel::zoneLimit()
{
    // The test in updateZoneCounters and the message both read the limit here, so they cannot
    // disagree.
    return KRConf::instance()->platform() == PLATFORM_VTJ ? 50 : 32;
}

// Takes the counts as they stand before an edit. The check methods then move them by the
// difference between old and new point, so the plant is not counted again for each row.
ZDPointModel::LimitState ZDPointModel::startLimits(bool withAreas) const
{
    LimitState state;
    const Plant *plant = this->plant();
    if (!plant)
        return state;
    // The loop's indexes start at 1, while the plant's counts take them from 0.
    const uint cpu = uint(m_loop.cpuIndex - 1);
    const uint line = uint(m_loop.loopIndex - 1);
    // Loops 1 and 2, 3 and 4, ... share a board's device and input capacity.
    const uint partner = m_loop.loopIndex % 2 != 0 ? line + 1 : line - 1;
    for (uint l : {line, partner}) {
        const int sensors = int(plant->getActiveSensorCount(cpu, l));
        // A sensor counts as a device and as an input; a module always counts as a device, but as
        // an input only when it is of type PT_INPUT.
        state.devices += sensors + int(plant->getActiveModuleCount(cpu, l));
        state.inputs += sensors + int(plant->getActiveModuleCount(cpu, l, PointType::PT_INPUT));
    }
    // Only the count that checkMixedLoop uses for this loop type is fetched.
    if (m_loop.type == ZD_LOOP_ZEFA)
        state.advancedPoints = int(plant->getActivePointCount(cpu, line, ZD_PROTOCOL_ADV, ZD_SERIES_ADV,
                                                              ZD_FAMILY_MODULE, uint(-1)));
    else
        state.zefaPoints = int(plant->getActivePointCount(cpu, line, ZD_PROTOCOL_ADV | ZD_PROTOCOL_ZEFA,
                                                          ZD_SERIES_ZEFA, ZD_FAMILY_SENSOR | ZD_FAMILY_MODULE,
                                                          uint(-1)));
    if (withAreas) {
        state.withAreas = true;
        state.areas = plant->areas;
    }
    return state;
}

// devices is a running total over the rows of one edit, moved by what the new point has more or
// less than the old. At 699, replacing a point that counts 0 by one that counts 2 gives 701 and is
// refused. showMessage is cleared with the first box, so a long selection shows it once.
bool ZDPointModel::checkLibDeviceLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, int &devices,
                                       bool &showMessage)
{
    devices += newPoint->validCount() - oldPoint->validCount();
    if (devices <= kLibDeviceLimit)
        return true;
    if (showMessage) {
        showMessage = false;
        showOkBox(PromptRequest::Critical, QStringLiteral(QT_TRID_NOOP("USR_ERR_TOO_MANY_PTXLIB")),
                detailText(QT_TRID_NOOP("USR_ERR_TOO_MANY_PTXLIB_DTL"),
                           QStringLiteral(": ") + QString::number(kLibDeviceLimit)));
    }
    return false;
}

// Returns true on every path: from 510 inputs, 4 more give 514, which shows the warning once and
// lets the paste go on.
bool ZDPointModel::checkLibInputLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, int &inputs,
                                      bool &showMessage)
{
    inputs += newPoint->inputCount() - oldPoint->inputCount();
    if (inputs > kLibInputLimit && showMessage) {
        showMessage = false;
        showOkBox(PromptRequest::Warning, QStringLiteral(QT_TRID_NOOP("USR_ERR_TOO_MANY_INPUT_PTXLIB")),
                detailText(QT_TRID_NOOP("USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL"),
                           QStringLiteral(": ") + QString::number(kLibInputLimit)));
    }
    return true;
}

// The total moves by 1, 0 or -1, so replacing one ZEFA point by another passes even on a loop that
// already has 30.
bool ZDPointModel::checkZefaLoopLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, int &zefaPoints,
                                      bool &showMessage)
{
    zefaPoints += int(newPoint->series == ZD_SERIES_ZEFA) - int(oldPoint->series == ZD_SERIES_ZEFA);
    qDebug() << "CHECK ZEFA " << zefaPoints;
    if (zefaPoints <= kZefaPerLoop)
        return true;
    if (showMessage) {
        showMessage = false;
        showOkBox(PromptRequest::Critical, QStringLiteral(QT_TRID_NOOP("USR_ERR_TOO_MANY_ZEFA_PTXLOOP")),
                detailText(QT_TRID_NOOP("USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL"), QString()));
    }
    return false;
}

// Same counting as checkZefaLoopLimit for the other series: the tenth point passes and the
// eleventh is refused.
bool ZDPointModel::checkAdvancedLoopLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint,
                                          int &advancedPoints, bool &showMessage)
{
    advancedPoints += int(newPoint->series == ZD_SERIES_ADV) - int(oldPoint->series == ZD_SERIES_ADV);
    qDebug() << "CHECK ADVANCED " << advancedPoints;
    if (advancedPoints <= kAdvancedPerZefaLoop)
        return true;
    if (showMessage) {
        showMessage = false;
        // The ZEFA texts name the other series.
        const QString zefa = QStringLiteral("ZEFA");
        const QString advanced = QStringLiteral("ADVANCED");
        // The text is translated here, not passed as an id as in the other checks, because the
        // series name has to be replaced in the finished text.
        showOkBox(PromptRequest::Critical, qtTrId("USR_ERR_TOO_MANY_ZEFA_PTXLOOP").replace(zefa, advanced),
                detailText("USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL", QString()).replace(zefa, advanced));
    }
    return false;
}

// Limits the series that is foreign to the loop. Both branches share showMixedLoop, so one edit
// shows at most one such message.
bool ZDPointModel::checkMixedLoop(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, LimitState &state)
{
    if (m_loop.type == ZD_LOOP_ZEFA)
        return checkAdvancedLoopLimit(oldPoint, newPoint, state.advancedPoints, state.showMixedLoop);
    return checkZefaLoopLimit(oldPoint, newPoint, state.zefaPoints, state.showMixedLoop);
}

void ZDPointModel::showTooManyPointsPerZone()
{
    showOkBox(PromptRequest::Critical, QStringLiteral(QT_TRID_NOOP("USR_ERR_TOO_MANY_PTXAREA")),
            detailText(QT_TRID_NOOP("USR_ERR_TOO_MANY_PTXAREA_DTL"),
                       QStringLiteral(": ") + QString::number(zoneLimit())));
}

// Moves the point from its old zones to its new ones in the counters. Releasing comes first, so a
// point that stays in a full zone keeps its place: 32 drops to 31 and goes back to 32. A zone that
// is full is replaced by -1 in newPoint, so this has to run before the point is stored.
void ZDPointModel::updateZoneCounters(const ZDGenericPoint *oldPoint, ZDGenericPoint *newPoint, LimitState &state)
{
    auto release = [&](int zone) {
        // Zones count from 1 and areas from 0; a zone of 0 or below occupies nothing.
        ZDArea *area = zone > 0 ? state.areas.area(zone - 1) : nullptr;
        // The counters are unsigned, and going below 0 would wrap to a huge count.
        if (area && familyCount(*area, oldPoint->family) > 0)
            --familyCount(*area, oldPoint->family);
    };
    // True when the zone takes the point; a full zone takes nothing.
    auto take = [&](int zone) {
        ZDArea *area = state.areas.area(zone - 1);
        // Sensors and modules share one limit. A zone without an area entry is accepted without
        // being counted.
        if (area && int(area->sensorCount + area->moduleCount) >= zoneLimit()) {
            if (state.showZone) {
                state.showZone = false;
                showTooManyPointsPerZone();
            }
            return false;
        }
        if (area)
            ++familyCount(*area, newPoint->family);
        return true;
    };
    if (oldPoint->channels.empty())
        release(oldPoint->zone);
    else
        for (int i = 0; i < int(oldPoint->channels.size()); ++i)
            release(oldPoint->areaIndex(i));
    if (newPoint->channels.empty()) {
        if (newPoint->zone > 0 && !take(newPoint->zone))
            newPoint->zone = -1;
        return;
    }
    // Each channel takes a place of its own. With a limit of 32 and 31 places taken, the first of
    // two channels gets the last place and the second ends up with zone -1.
    for (int i = 0; i < int(newPoint->channels.size()); ++i) {
        const int zone = newPoint->areaIndex(i);
        if (zone > 0 && !take(zone))
            newPoint->setAreaIndex(i, -1);
    }
}

// ---- the copy filter ----

void ZDPointModel::copyPointFiltered(const ZDGenericPoint *source, ZDGenericPoint *target, int flags) const
{
    // Changes only the target passed in; storing it and checking the limits are left to the
    // caller.
    if (!source || !target || flags <= 0)
        return;
    // The type test matters only between two channels; when either side is a main point it passes.
    const bool accepted = source->subIndex() == 0 || target->subIndex() == 0 || target->acceptsSubType(*source);
    // With all bits set the point is copied as a whole, without the address tags and formula rules
    // of the single bits.
    if (flags == copyAllBits) {
        if (accepted)
            target->copyFrom(*source);
        return;
    }
    // The type goes first because the later steps depend on the device the target then has.
    // Without the type bit an empty target stays as it is, since it has no device to take the
    // fields.
    if (flags & copyTypeBit) {
        if (accepted)
            target->copyType(*source);
    } else if (!target->isValid()) {
        return;
    }
    // Read after the type step, so that it describes the target as it is by then.
    const bool targetChannels = !target->channels.empty();
    // Channels are matched by position. A source with 2 and a target with 3 give 2 pairs, and the
    // third channel keeps its values; if either side has none, the pair loops do nothing.
    const size_t pairs = qMin(target->channels.size(), source->channels.size());
    // Parameters are copied only together with the type. The copy would also overwrite
    // description, zone and formula, so these are saved and put back; their own bits below decide
    // about them.
    if ((flags & copyTypeBit) && (flags & copyParamsBit) && accepted) {
        if (!targetChannels) {
            const KeptFields kept(*target);
            target->copyFrom(*source);
            kept.restore(*target);
        } else {
            for (size_t i = 0; i < pairs; ++i) {
                const KeptFields kept(target->channels[i]);
                target->channels[i].copySettings(source->channels[i]);
                kept.restore(target->channels[i]);
            }
        }
    }
    if (flags & copyDescriptionBit) {
        if (!targetChannels)
            target->description = source->description;
        for (size_t i = 0; i < pairs; ++i)
            target->channels[i].description = source->channels[i].description;
    }
    // Covers all channels of the target, also those without a partner in the source.
    auto tagAll = [&](auto tagOne) {
        if (!targetChannels)
            tagOne(*target);
        for (ZDGenericSubPoint &ch : target->channels)
            tagOne(ch);
    };
    // The address is the target's own. With the description "Hall" on address 12, channel 3, the
    // suffix bit gives "Hall: 12.3", and both bits give "12.3: Hall: 12.3".
    if (flags & copyAddAddressBit)
        tagAll([](ZDGenericPoint &p) { p.description += QStringLiteral(": ") + addressTag(p); });
    if (flags & copyPrefixAddressBit)
        tagAll([](ZDGenericPoint &p) { p.description = addressTag(p) + QStringLiteral(": ") + p.description; });
    // Between points without channels the input types must match. Channels pass their formulas by
    // position. A source with channels gives its own formula to a target without them only if that
    // is PT_IN_OUT; the opposite case copies nothing.
    if (flags & copyCBEBit) {
        Plant *plant = this->plant();
        const bool sourceChannels = !source->channels.empty();
        if (!sourceChannels && !targetChannels) {
            if (source->inputType == target->inputType)
                setFormula(*target, source->cbeFormula, plant);
        } else if (sourceChannels && targetChannels) {
            for (size_t i = 0; i < pairs; ++i)
                setFormula(target->channels[i], source->channels[i].cbeFormula, plant);
        } else if (sourceChannels && target->inputType == PointType::PT_IN_OUT) {
            setFormula(*target, source->cbeFormula, plant);
        }
    }
    // Here the zone is only copied. Whether it has room is decided afterwards by
    // updateZoneCounters.
    if (flags & copyAreaBit) {
        if (!targetChannels)
            target->zone = source->zone;
        for (size_t i = 0; i < pairs; ++i)
            target->channels[i].zone = source->channels[i].zone;
    }
}

// ---- paste ----

void ZDPointModel::copy(const QModelIndex &from, const QModelIndexList &toSelection)
{
    // As filtered is false, the flags are not consulted: the source is copied whole, and a mixed
    // row may change its family.
    paste(from, toSelection, copyAllBits, false);
}

void ZDPointModel::copySpecial(const QModelIndex &from, const QModelIndexList &toSelection, int copyFilter)
{
    // Removes bits that depend on a missing one. Parameters need the type, and an address tag
    // needs a fresh description: otherwise a repeated paste would turn "Hall: 12" into "Hall: 12:
    // 12".
    if (!(copyFilter & copyTypeBit))
        copyFilter &= ~copyParamsBit;
    if (!(copyFilter & copyDescriptionBit))
        copyFilter &= ~(copyAddAddressBit | copyPrefixAddressBit);
    copyFiltered(from, toSelection, copyFilter);
}

void ZDPointModel::copyFiltered(const QModelIndex &from, const QModelIndexList &toSelection, int flags)
{
    paste(from, toSelection, flags, true);
}

// Empties the row and binds it to the other family's entry at the same address. The caller must go
// on with the returned row, as the one passed in may no longer exist; null means the row cannot be
// used.
ZDPointMdlItem *ZDPointModel::swapMixedRowKind(ZDPointMdlItem *item, int family, int address)
{
    const ZDGenericPoint *shown = item->point();
    // Tested before anything is emptied, so the device shown is not lost when the other family has
    // no entry here.
    if (!m_loop.point(address - 1, family))
        return nullptr;
    if (shown && shown->hwType != 0) {
        // A new root id afterwards means that resetSensor rebuilt the model and item points to a
        // deleted row, so it is looked up again by address.
        const quintptr rootBefore = root()->id();
        resetSensor({indexFromItem(item)});
        // Emptying a module that held following addresses rebuilds every row.
        if (root()->id() != rootBefore)
            item = findModuleItem(address, 0);
        if (!item)
            return nullptr;
    }
    if (m_loop.point(address - 1, family)->isValid())
        qDebug() << "NON VUOTO";
    qDebug() << "not assigned " << item->listFamily();
    item->bindFamily(family);
    // The child rows still belong to the previous family's entry until they are built again.
    rebuildSubRows(indexFromItem(item));
    return item;
}

void ZDPointModel::removeAddressRow(int address)
{
    ZDPointMdlItem *row = findModuleItem(address, 0);
    // The mixed model keeps showing the empty detectors of held addresses.
    if (row && row->parentItem() == root() && row->listFamily() == ZD_FAMILY_MODULE)
        removeItems(root(), row->row(), 1);
}

// The module's own row stays: a count of 4 at address 20 removes 21, 22 and 23, and a count of 1
// removes nothing.
void ZDPointModel::removeClaimedRows(int address, int count)
{
    for (int k = 1; k < count; ++k)
        removeAddressRow(address + k);
}

// On a ZD_LOOP_ZEFA loop a module with channels holds one address per channel; on other loops only
// a ZEFA-series module does. Whatever else is asked about holds just its own address.
int ZDPointModel::heldAddresses(const ZDGenericPoint &p) const
{
    const bool claims = p.family == ZD_FAMILY_MODULE
        && ((m_loop.type == ZD_LOOP_ZEFA && !p.channels.empty()) || p.series == ZD_SERIES_ZEFA);
    return claims ? qMax(1, int(p.channels.size())) : 1;
}

bool ZDPointModel::multiAddressFits(const ZDGenericPoint &source, int address) const
{
    // This type may start only at a multiple of ten: 20 is accepted, 23 is not.
    if (source.hwType == HW_ZEFA_MULTI_ADDRESS && address % 10 != 0)
        return false;
    // Starts at 1 because the module's own address is the one being replaced. A following address
    // must exist, and it may be occupied only where the source's channel k is not valid.
    for (int k = 1; k < int(source.channels.size()); ++k) {
        const ZDGenericPoint *m = moduleAt(address + k);
        if (!m || (m->isValid() && source.isValid(k)))
            return false;
    }
    return true;
}

// Sends the signals once for a whole paste. The range is worked out from the rows that still
// exist; if none is left, nothing is sent.
void ZDPointModel::announceEdit(const QList<const ZDGenericPoint *> &changed, const QList<TreeItemRef> &touched,
                                bool rebuild)
{
    QModelIndex first;
    QModelIndex last;
    for (const TreeItemRef &ref : touched) {
        // A touched row may have been deleted by a later step of the same paste, in which case its
        // reference gives null.
        if (const TreeItem *item = ref.get()) {
            const QModelIndex i = indexFromItem(item);
            first = minIndex(first, i);
            last = maxIndex(last, i);
        }
    }
    if (!first.isValid() || !last.isValid())
        return;
    emit newPointActivated(changed);
    emit pointsChanged(changed);
    emit pointActivated();
    if (rebuild)
        rebuildModel();
    else
        emitDataChanged(first.siblingAtColumn(0), last.siblingAtColumn(columnCount() - 1));
}

// Needs a type 2 row and a channel as source, which paste ensures before the call. Returns true
// only if the channel was stored.
bool ZDPointModel::pasteChannel(ZDPointMdlItem *item, const ZDGenericPoint &source, int flags, bool filtered,
                                LimitState &state)
{
    ZDGenericPoint *p = item->point();
    // A filtered paste goes on here, because copyPointFiltered makes the same test for the type
    // and can still copy the description or zone.
    if (!filtered && !p->acceptsSubType(source))
        return false;
    ZDGenericSubPoint target(static_cast<const ZDGenericSubPoint &>(*p));
    if (filtered)
        copyPointFiltered(&source, &target, flags);
    else
        target.copySettings(source);
    bool stored = false;
    if (target != *p) {
        // The checks run in turn and stop at the first refusal, so the series counts do not move
        // for a channel that the device limit turned away.
        bool ok = checkLibDeviceLimit(p, &target, state.devices, state.showDevices)
            && checkLibInputLimit(p, &target, state.inputs, state.showInputs);
        if (ok && filtered)
            ok = checkMixedLoop(p, &target, state);
        else if (ok && m_loop.type == ZD_LOOP_ZEFA)
            ok = checkZefaLoopLimit(p, &target, state.zefaPoints, state.showMixedLoop)
                && checkAdvancedLoopLimit(p, &target, state.advancedPoints, state.showMixedLoop);
        else if (ok && m_loop.type != ZD_LOOP_ADV)
            ok = checkZefaLoopLimit(p, &target, state.zefaPoints, state.showMixedLoop);
        if (ok) {
            // Must come before the store, since it may change the target's zone to -1.
            if (state.withAreas && hasZone(source))
                updateZoneCounters(p, &target, state);
            stored = storeCopy(item, target);
        }
    }
    // The parent row shows the fast-input channel's devices.
    if (target.hwType == HW_TORVA_TWO_CHANNELS) {
        const QModelIndex parentIndex = indexFromItem(item->parentItem());
        emit dataChanged(parentIndex, parentIndex);
    }
    return stored;
}

// Stores a main point and brings the rows around it in line. rebuild is only ever raised here, so
// one row that needs it is enough for the whole paste.
bool ZDPointModel::pastePoint(ZDPointMdlItem *item, const ZDGenericPoint &source, int flags, bool filtered,
                              LimitState &state, bool &rebuild)
{
    ZDGenericPoint *p = item->point();
    const bool multi = p->family == ZD_FAMILY_MODULE
        && (m_loop.type == ZD_LOOP_ZEFA || (source.series == ZD_SERIES_ZEFA && source.hwType == HW_ZEFA_MULTI_ADDRESS));
    // Tested against the source before anything is copied or counted, so a module that does not
    // fit leaves no trace in the limits.
    if (multi && !multiAddressFits(source, p->address))
        return false;
    ZDGenericPoint target(*p);
    if (filtered)
        copyPointFiltered(&source, &target, flags);
    else
        target.copyFrom(source);
    if (target == *p)
        return false;
    if (!checkLibDeviceLimit(p, &target, state.devices, state.showDevices)
        || !checkLibInputLimit(p, &target, state.inputs, state.showInputs) || !checkMixedLoop(p, &target, state))
        return false;
    if (state.withAreas && hasZone(source))
        updateZoneCounters(p, &target, state);
    // Has to be read before the store, which writes the new value into the entry behind p.
    const int heldBefore = heldAddresses(*p);
    if (!storeCopy(item, target))
        return false;
    // From here p is the new point. If a module with 5 channels at address 20 gives way to one
    // with 2, the row of 21 is removed, and 22 to 24 have to reappear, which only a rebuild does.
    removeClaimedRows(p->address, heldAddresses(*p));
    // Addresses the old module held come back with the rows built anew.
    rebuild = rebuild || heldBefore > heldAddresses(*p);
    rebuildSubRows(indexFromItem(item));
    return true;
}

// Pastes one source onto each selected row. The limits are carried from row to row, and a row that
// is refused or does not match is skipped while the rest go on.
void ZDPointModel::paste(const QModelIndex &from, const QModelIndexList &toSelection, int flags, bool filtered)
{
    const ZDGenericPoint *fromPoint = pointFromIndex(from);
    if (!fromPoint)
        return;
    // The source is held by value: the paste changes the loop copy it came from.
    const std::unique_ptr<ZDGenericPoint> sourceCopy = ownCopy(*fromPoint);
    const ZDGenericPoint &source = *sourceCopy;
    LimitState state = startLimits(true);
    qDebug() << (filtered ? "COPY 2" : "COPY 1") << state.advancedPoints;

    // Rows removed on the way (channel rows rebuilt, held addresses) drop out of the selection.
    const SelectionRows rows(*this, toSelection);
    QList<const ZDGenericPoint *> changed;
    QList<TreeItemRef> touched;
    int skipped = 0;
    bool rebuild = false;
    for (int n = 0; n < rows.size(); ++n) {
        // Resolved anew on each turn, because the paste onto an earlier row may have removed this
        // one or rebuilt the model.
        ZDPointMdlItem *item = rows.item(n);
        const ZDGenericPoint *p = item ? item->point() : nullptr;
        if (!p)
            continue;
        // Address 99 still takes a ZEFA point; 100 is skipped and counted for the single message
        // at the end.
        if (source.series == ZD_SERIES_ZEFA && p->address >= kZefaAddressLimit) {
            ++skipped;
            continue;
        }
        qDebug() << "Acting on " << p->family;
        if (!filtered && m_kind == KIND_MIXED && source.family != p->family) {
            item = swapMixedRowKind(item, source.family, p->address);
            if (!item || !item->point())
                continue;
        }
        // Channels go only onto channels and main points onto main points. Tested after the swap,
        // because that may have returned a different row.
        if ((item->type() == 2) != (source.subIndex() > 0))
            continue;
        const bool stored = item->type() == 2 ? pasteChannel(item, source, flags, filtered, state)
                                              : pastePoint(item, source, flags, filtered, state, rebuild);
        if (stored) {
            // The point is asked for again after the store, and the row is kept as a reference
            // that notices its deletion.
            changed << item->point();
            touched << TreeItemRef(item);
        }
    }
    // Done after the loop, so that a needed rebuild happens once and does not disturb rows still
    // to be pasted.
    announceEdit(changed, touched, rebuild);
    if (skipped > 0)
        showOkBox(PromptRequest::Critical, QString::number(skipped) + QLatin1Char(' ') + qtTrId("USR_ERR_ZEFA_PASTE"));
}
