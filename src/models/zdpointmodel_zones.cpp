// The zone of the selected rows: the zone column's choice until the zone is full; the plant moves
// the areas' usage counts when it hears of the points (Plant::applyPointsChange).
#include "zdpointmodel.h"

#include <QDebug>

#include "plant.h"

// Returns 1 for a stored change, 0 when the row has nothing to change and -1 when the zone is
// full. The caller skips only the 0 rows. `area` is the caller's working copy, so its counts grow
// from row to row within one call.
int ZDPointModel::assignZone(ZDPointMdlItem *item, int areaIndex, ZDArea &area, bool &refused, bool &showMessage,
                             QList<const ZDGenericPoint *> &changed)
{
    ZDGenericPoint *p = item ? item->point() : nullptr;
    const int zone = areaIndex > 0 ? areaIndex : -1;
    // Comparing the zone here comes before the limit test, so a row already in a full zone is
    // passed over and does not trigger the refusal.
    if (!p || item->childCount() > 0 || !p->isValid() || p->zone == zone)
        return 0;
    // With a limit of 100 and 99 points in the zone, the first new row brings the count to 100 and
    // the second is refused. `refused` then stays set, so later rows get -1 without a new test or
    // a second message.
    if (!refused && areaIndex > 0 && int(area.sensorCount + area.moduleCount) >= zoneLimit()) {
        refused = true;
        if (showMessage) {
            showMessage = false;
            showTooManyPointsPerZone();
        }
    }
    if (refused)
        return -1;
    bool stored = false;
    // A channel must be copied as ZDGenericSubPoint; a plain ZDGenericPoint copy would slice off
    // its sub-point part.
    if (item->type() == 2) {
        ZDGenericSubPoint copy(static_cast<const ZDGenericSubPoint &>(*p));
        copy.zone = zone;
        stored = storeCopy(item, copy);
    } else {
        ZDGenericPoint copy(*p);
        copy.zone = zone;
        stored = storeCopy(item, copy);
    }
    if (!stored)
        return 0;
    changed << p;
    if (p->family == ZD_FAMILY_SENSOR)
        ++area.sensorCount;
    else
        ++area.moduleCount;
    return 1;
}

bool ZDPointModel::assignZones(const QModelIndexList &selection, int areaIndex, bool showMessage)
{
    qInfo() << "ZDPointModel::setPointAreaIndex: selSize = " << selection.size() << "\tIndex = " << areaIndex;
    const Plant *plant = this->plant();
    if (selection.isEmpty() || areaIndex < 0 || !plant)
        return showMessage;
    // areaIndex counts from 1 and area() from 0, so choice 3 reads area(2). Choice 0 takes the
    // points out of their zone and works on an empty ZDArea.
    const ZDArea *plantArea = areaIndex > 0 ? plant->areas.area(areaIndex - 1) : nullptr;
    ZDArea area = plantArea ? *plantArea : ZDArea();
    QList<const ZDGenericPoint *> changed;
    QModelIndex first;
    QModelIndex last;
    bool refused = false;
    for (const QModelIndex &i : selection) {
        ZDPointMdlItem *item = i.isValid() ? static_cast<ZDPointMdlItem *>(liveItem(i)) : nullptr;
        // Refused rows (-1) go on into the span as well, so the views read them again although
        // nothing was stored.
        if (assignZone(item, areaIndex, area, refused, showMessage, changed) == 0)
            continue;
        const QModelIndex row = indexFromItem(item);
        first = minIndex(first, row);
        last = maxIndex(last, row);
    }
    if (!first.isValid() || !last.isValid())
        return showMessage;
    // A refused selection changes nothing the plant must hear of.
    if (!changed.isEmpty())
        emit pointsChanged(changed);
    const QVector<int> roles{ZDPointModel::areaIndex, iconName};
    emitDataChanged(first.siblingAtColumn(0), last.siblingAtColumn(columnCount() - 1), roles);
    const QModelIndex parentIndex = first.parent();
    if (parentIndex.isValid() && parentIndex == last.parent())
        emit dataChanged(parentIndex, parentIndex, roles);
    // False once the message has been shown, so a caller that passes the answer into its next call
    // gets one message at most.
    return showMessage;
}

void ZDPointModel::setPointAreaIndex(const QModelIndexList &selection, int areaIndex)
{
    assignZones(selection, areaIndex, true);
}

QVariant ZDPointModel::setPointAreaIndex(const QModelIndex &index, int areaIndex, bool showUserAllert)
{
    return assignZones({index}, areaIndex, showUserAllert);
}
