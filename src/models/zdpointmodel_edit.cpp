// Cell editing of the selected rows: every edit changes a copy of the row's point, stores the copy
// into the loop copy and reports the changed points with pointsChanged.
#include "zdpointmodel.h"

#include <QDebug>

#include "KRData/pointtypes.h"
#include "cbetokens.h"
#include "plant.h"

namespace {

// Index 0 asks for the first fast-input device and any other index for the second.
// HW_TORVA_TWO_INPUTS has both. The other two types have only the first, so HW_TORVA_ONE_INPUT
// with index 1 gives false.
bool isFastInputType(const ZDGenericPoint &p, int devIdx)
{
    if (p.series != ZD_SERIES_ADV)
        return false;
    return ((p.hwType == HW_TORVA_TWO_CHANNELS || p.hwType == HW_TORVA_ONE_INPUT) && devIdx == 0)
        || p.hwType == HW_TORVA_TWO_INPUTS;
}

} // namespace

// The row decides where the copy goes. For a type 2 row the copy must really be a
// ZDGenericSubPoint, because the cast below does not check it; callers build the copy by the same
// type test.
bool ZDPointModel::storeCopy(const ZDPointMdlItem *item, const ZDGenericPoint &copy)
{
    if (item->type() == 2)
        return m_loop.setSubPoint(static_cast<const ZDGenericSubPoint &>(copy));
    // The family comes from the list the row is bound to, not from the copy.
    return item->listFamily() == ZD_FAMILY_SENSOR ? m_loop.replaceSensor(copy) : m_loop.replaceModule(copy);
}

// Shared path of the member, formula and fast-input edits. differs sees the row and its current
// point and returns false for rows to leave alone; write then changes a copy, which is stored.
// Rows that fail a step are skipped without stopping the others. With refreshParent an edited
// channel row also repaints its parent.
template <class Differs, class Write>
void ZDPointModel::editPoints(const QModelIndexList &indexes, const QVector<int> &roles, Differs differs, Write write,
                              bool refreshParent)
{
    QList<const ZDGenericPoint *> changed;
    QModelIndex first;
    QModelIndex last;
    for (const QModelIndex &i : indexes) {
        const ZDPointMdlItem *item = i.isValid() ? static_cast<ZDPointMdlItem *>(liveItem(i)) : nullptr;
        // A module's channel rows carry its settings, not its own row.
        if (!item || item->childCount() > 0)
            continue;
        ZDGenericPoint *p = item->point();
        // A row that already has the value is neither stored nor reported, so an edit that changes
        // nothing emits nothing.
        if (!p || !differs(*item, *p))
            continue;
        bool stored = false;
        // The copy is made with the channel's own type. A plain ZDGenericPoint would slice off the
        // channel part and break the cast in storeCopy.
        if (item->type() == 2) {
            ZDGenericSubPoint copy(static_cast<const ZDGenericSubPoint &>(*p));
            write(copy);
            stored = storeCopy(item, copy);
        } else {
            ZDGenericPoint copy(*p);
            write(copy);
            stored = storeCopy(item, copy);
        }
        if (!stored)
            continue;
        // The store assigns into the entry the row shows: p carries the new value.
        changed << p;
        // Only stored rows widen the range, so first and last stay invalid when no row took the
        // edit.
        first = minIndex(first, i);
        last = maxIndex(last, i);
        if (refreshParent && item->type() == 2) {
            const QModelIndex parentIndex = i.parent();
            emit dataChanged(parentIndex, parentIndex);
        }
    }
    // One pointsChanged covers the whole selection. The refreshed range runs from the first column
    // of the first stored row to the last column of the last one.
    if (first.isValid() && last.isValid()) {
        emit pointsChanged(changed);
        emitDataChanged(first.siblingAtColumn(0), last.siblingAtColumn(columnCount() - 1), roles);
    }
}

// Plain assignment of one member, for fields without rules of their own. The lambdas hold value
// and member by reference, which works because editPoints has finished with them when it returns.
template <class T>
void ZDPointModel::setMember(const QModelIndexList &indexes, int role, T ZDGenericPoint::*member, const T &value)
{
    editPoints(
        indexes, {role}, [&](const ZDPointMdlItem &, const ZDGenericPoint &p) { return p.*member != value; },
        [&](ZDGenericPoint &p) { p.*member = value; });
}

// Entry point for edits by role. The field's editor is looked at first, since formulas and device
// addresses need more than an assignment; what remains goes to setMember. A role that maps to no
// field is ignored.
void ZDPointModel::setField(const QModelIndexList &selection, int role, const QVariant &value)
{
    const int field = fieldOfRole(role);
    if (field < 0)
        return;
    switch (DeviceField::rows[field].editor) {
    case DeviceField::Editor::Formula:
        setCBE(selection, value.toString());
        return;
    case DeviceField::Editor::Address:
        // fastInput2 selects device index 1, and the other address field index 0.
        setFastInputDevice(selection, field == DeviceField::fastInput2 ? 1 : 0, value.toInt());
        return;
    case DeviceField::Editor::None:
        return;
    default:
        break;
    }
    // Taken out before the switch so that the series and type test of setFastInputDeviceLgc
    // applies; setMember would write the flag into points of any type.
    if (field == DeviceField::fastInputLogic) {
        setFastInputDeviceLgc(selection, value.toBool());
        return;
    }
    switch (DeviceField::Id(field)) {
// Expands to one case per listed field, pairing the member with its value type. A variant that
// cannot be converted to that type yields a default-constructed value, which is then written like
// any other.
#define TESSIVO_DEVICE_FIELD_SET(member, type, ...)                                                                   \
    case DeviceField::member:                                                                                         \
        setMember(selection, role, &ZDGenericPoint::member, value.value<type>());                                     \
        return;
        TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_SET)
#undef TESSIVO_DEVICE_FIELD_SET
    case DeviceField::Count:
        return;
    }
}

// Like the named setters after it, up to setCheckAutoSilenceMod, this only pairs a role with a
// typed value. Rules for a field belong in setField, where they also reach edits that arrive by
// role.
void ZDPointModel::setSensorDescription(const QModelIndexList &indexes, const QString &desc)
{
    setField(indexes, description, desc);
}

void ZDPointModel::setSensorCheckAudit(const QModelIndexList &indexes, bool on)
{
    setField(indexes, checkAudit, on);
}

void ZDPointModel::setSensorCheckTracking(const QModelIndexList &indexes, bool on)
{
    setField(indexes, checkTracking, on);
}

void ZDPointModel::setSensorCheckFlashing(const QModelIndexList &indexes, bool on)
{
    setField(indexes, checkFlashing, on);
}

void ZDPointModel::setSensorNormalSensibilityLevel(const QModelIndexList &indexes, int val)
{
    setField(indexes, sensNormal, val);
}

void ZDPointModel::setSensorHightSensibilityLevel(const QModelIndexList &indexes, int val)
{
    setField(indexes, sensHigh, val);
}

void ZDPointModel::setSensorLowSensibilityLevel(const QModelIndexList &indexes, int val)
{
    setField(indexes, sensLow, val);
}

void ZDPointModel::setSensorAllarmLevel(const QModelIndexList &selection, int val)
{
    setField(selection, alertLevelOMNI, val);
}

void ZDPointModel::setOmniRadioFlag(const QModelIndexList &selection, bool on)
{
    setField(selection, checkOmniSCtrlDisa, on);
}

void ZDPointModel::setCheckSilenceMod(const QModelIndexList &selection, bool on)
{
    setField(selection, checkSilenceMod, on);
}

void ZDPointModel::setCheckAutoSilenceMod(const QModelIndexList &selection, bool on)
{
    setField(selection, checkAutoSilenceMod, on);
}

// The text is converted to panel form once, before the loop, because the points store and compare
// the formula in that form. Empty text skips the conversion and clears the formula; on a row whose
// formula is already empty that counts as no change.
void ZDPointModel::setCBE(const QModelIndexList &indexes, const QString &cbeText)
{
    const QString panelText = cbeText.isEmpty() ? QString() : ZDQ7::editorToPanelText(cbeText);
    Plant *plant = this->plant();
    editPoints(indexes, {cbe, iconName},
               [&](const ZDPointMdlItem &, const ZDGenericPoint &p) { return p.cbeFormula != panelText; },
               [&](ZDGenericPoint &p) {
                   p.setCBE(panelText);
                   // The check runs on the copy and after setCBE, so the status belongs to the new
                   // formula and is stored together with it. Without a plant no check is made.
                   if (plant)
                       p.cbeStatusCode = plant->checkPointCBE(&p);
               });
}

// Rows whose type lacks the chosen device are skipped: index 1 on a HW_TORVA_TWO_CHANNELS point
// changes nothing. The last argument of editPoints asks for the parent row to be repainted when a
// channel row was edited.
void ZDPointModel::setFastInputDevice(const QModelIndexList &selection, int devIdx, int address)
{
    qDebug() << ">>>";
    const int role = devIdx != 0 ? fastInputDev2 : fastInputDev1;
    editPoints(selection, {iconName, role},
               [&](const ZDPointMdlItem &, const ZDGenericPoint &p) {
                   return isFastInputType(p, devIdx) && (devIdx != 0 ? p.fastInput2 : p.fastInput1) != address;
               },
               [&](ZDGenericPoint &p) { (devIdx != 0 ? p.fastInput2 : p.fastInput1) = address; }, true);
    qDebug() << "<<<";
}

// Only a main row can take this flag, and only with the one type that has two inputs; channel rows
// in the selection are passed over.
void ZDPointModel::setFastInputDeviceLgc(const QModelIndexList &selection, bool on)
{
    qDebug() << ">>>";
    editPoints(selection, {fastInputLogic},
               [&](const ZDPointMdlItem &item, const ZDGenericPoint &p) {
                   return item.type() != 2 && p.series == ZD_SERIES_ADV && p.hwType == HW_TORVA_TWO_INPUTS
                          && p.fastInputLogic != on;
               },
               [&](ZDGenericPoint &p) { p.fastInputLogic = on; });
    qDebug() << "<<<";
}

// Empties channels and whole points. A channel is reset alone. A main row first loses its child
// rows, then the emptied copy is stored. Selecting channels 1 and 2 and then their module reports
// just the module, since the later step replaces what the channels had added.
void ZDPointModel::resetSensor(const QModelIndexList &indexes)
{
    // Entries are dropped from the copy while it runs.
    QModelIndexList list = indexes;
    QList<const ZDGenericPoint *> changed;
    QModelIndex first;
    QModelIndex last;
    bool rebuild = false;
    for (int n = 0; n < list.size(); ++n) {
        // Taken by value because the list shrinks below. Entries are removed only behind position
        // n, so the loop neither skips nor repeats a row.
        const QModelIndex i = list.at(n);
        ZDPointMdlItem *item = i.isValid() ? static_cast<ZDPointMdlItem *>(liveItem(i)) : nullptr;
        ZDGenericPoint *p = item ? item->point() : nullptr;
        if (!p)
            continue;
        if (item->type() == 2) {
            ZDGenericSubPoint copy(static_cast<const ZDGenericSubPoint &>(*p));
            copy.reset();
            if (copy != *p && storeCopy(item, copy)) {
                changed << p;
                first = minIndex(first, i);
                last = maxIndex(last, i);
            }
            continue;
        }
        ZDGenericPoint emptied(*p);
        emptied.reset();
        const ZDGenericPoint before(*p);
        const QModelIndex rowIndex = indexFromItem(item);
        // The child rows are about to vanish. A range end that lies on one of them moves up to the
        // module's row, and selected children still waiting leave the list while their parent can
        // still be read.
        if (item->childCount() > 0) {
            if (first.isValid() && first.parent() == rowIndex)
                first = rowIndex;
            if (last.isValid() && last.parent() == rowIndex)
                last = rowIndex;
            // Runs backwards so that a removal does not shift the entries still to be compared.
            for (int m = list.size() - 1; m > n; --m)
                if (list.at(m).parent() == rowIndex)
                    list.removeAt(m);
            removeItems(item, 0, item->childCount());
        }
        if (emptied == before)
            continue;
        // The addresses a multi-address module held come back: the rows are built anew at the end.
        if (before.family == ZD_FAMILY_MODULE && (m_loop.type == ZD_LOOP_ZEFA || before.series == ZD_SERIES_ZEFA)
            && before.channels.size() > 1)
            rebuild = true;
        // The channels go with the store.
        for (int c = changed.size() - 1; c >= 0; --c) {
            const ZDGenericPoint *q = changed.at(c);
            // Must happen before storeCopy: pointers to this module's channels would dangle once
            // the store replaces them, and the listeners of the signals below would read them.
            if (q->subIndex() > 0 && q->address == before.address && q->family == before.family)
                changed.removeAt(c);
        }
        changed << p;
        storeCopy(item, emptied);
        first = minIndex(first, rowIndex);
        last = maxIndex(last, rowIndex);
    }
    if (!first.isValid() || !last.isValid())
        return;
    // The signals go out before a rebuild, while the collected pointers still match the rows
    // shown.
    emit newPointActivated(changed);
    emit pointsChanged(changed);
    emit pointActivated();
    // After a rebuild the indexes in first and last would belong to rows that are gone, so the
    // range is refreshed only when the rows stay.
    if (rebuild)
        rebuildModel();
    else
        emitDataChanged(first.siblingAtColumn(0), last.siblingAtColumn(columnCount() - 1));
}
