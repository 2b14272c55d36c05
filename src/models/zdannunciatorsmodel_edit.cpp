// The edits of the annunciator and viewer trees: each changes the nodes, refreshes the rows it
// touched and reports copies of the changed units.
#include "zdannunciatorsmodel.h"

#include <QDebug>

#include <algorithm>

#include "zdprompt.h"

namespace {

// An empty role list in dataChanged tells Qt views that every role may have changed. The edits
// that add, remove or enable rows pass it instead of naming roles.
const QVector<int> kAllRoles;

#ifdef TESSIVO_EDITION_XE
// A constant lets both branches compile in either edition, with the choice made by a plain if.
// Only the role lists in selectTarget test the macro itself.
constexpr bool kEarlierEdition = true;
#else
constexpr bool kEarlierEdition = false;
#endif

// Takes a translation id, not the text itself. Ok is the only button, so the answer is dropped and
// the caller goes on with its own skip or break.
void showLimit(const char *textId)
{
    PromptRequest box;
    box.icon = PromptRequest::Critical;
    box.textId = QString::fromLatin1(textId);
    box.buttons = PromptRequest::Ok;
    box.defaultAnswer = PromptRequest::Ok;
    promptAsk(box);
}

// A value the unit takes but the panel's viewer record has no place for.
void showNotKept(const char *textId)
{
    PromptRequest box;
    box.icon = PromptRequest::Warning;
    box.textId = QString::fromLatin1(textId);
    box.buttons = PromptRequest::Ok;
    box.defaultAnswer = PromptRequest::Ok;
    promptAsk(box);
}

// Whether the plant keeps the unit of this row: the panel's block holds units 1 to 16 of each
// kind, while the viewer tree of VT configurations shows 32 rows.
bool keptByPlant(const ZDAnnunciatorDeviceItem *device)
{
    return device->id >= 1 && device->id <= ZDAnnunciatorsSystem::kImageUnits;
}

} // namespace

// Unit rows whose own row or filter rows an edit changed.
struct ZDAnnunciatorsModel::Refresh {
    // Both stay -1 until a row is added; notifyDataChanged takes a negative first as nothing to
    // refresh, and setViewerType reads it as no row changed.
    int first = -1;
    int last = -1;

    // Widens one range instead of keeping a list: after rows 2 and 9, rows 2 to 9 are refreshed,
    // the untouched ones between included. The root has no parent and is ignored. The item must
    // still be in the tree, since its row is read here.
    void add(const TreeItem *item)
    {
        if (!item || !item->parentItem())
            return;
        // A filter row is refreshed with the filter rows of its unit row.
        const TreeItem *top = item->parentItem()->parentItem() ? item->parentItem() : item;
        const int row = top->row();
        first = first < 0 ? row : std::min(first, row);
        last = std::max(last, row);
    }
};

ZDAnnunciatorsSystem ZDAnnunciatorsModel::newReport() const
{
    // The model's CPU index counts from 0 while reports carry the CPU number from 1, so index 0
    // gives a report for CPU 1.
    return ZDAnnunciatorsSystem(m_activeCpu + 1);
}

// Call it after the edit, because the unit is taken as it stands at that moment. An edit of a
// disabled row therefore changes and refreshes the tree but reports nothing.
void ZDAnnunciatorsModel::report(ZDAnnunciatorsSystem &set, const ZDAnnunciatorDeviceItem *device)
{
    if (device && device->isEnabled())
        set.insert(device->id, device->unit);
}

// An edit that changed no enabled unit ends here without a signal, so the application is not asked
// to apply an empty set.
void ZDAnnunciatorsModel::send(const ZDAnnunciatorsSystem &changed)
{
    if (!changed.isEmpty())
        emit devicesChanged(changed);
}

// One dataChanged may only span rows under the same parent, so the unit rows go out in one signal
// and the filter rows of each unit in another. Units without filter rows get no second signal,
// which would need a last row of -1.
void ZDAnnunciatorsModel::notifyDataChanged(int first, int last, const QVector<int> &roles)
{
    if (first < 0 || last < first)
        return;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1), roles);
    for (int row = first; row <= last; ++row) {
        const QModelIndex unitRow = index(row, 0);
        const int filters = rowCount(unitRow);
        if (filters > 0)
            emit dataChanged(index(0, 0, unitRow), index(filters - 1, columnCount() - 1, unitRow), roles);
    }
}

void ZDAnnunciatorsModel::notify(const Refresh &refresh, const QVector<int> &roles)
{
    notifyDataChanged(refresh.first, refresh.last, roles);
}

// ---- unit rows

void ZDAnnunciatorsModel::setDescription(const QModelIndexList &selection, const QString &desc)
{
    // The loop shared by most edits: skip rows that already hold the value, change the node,
    // collect a copy for the plant, and widen the refresh. The signals wait until the loop ends,
    // so a selection of ten units yields one report.
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || d->description() == desc)
            continue;
        d->setDescription(desc);
        report(changed, d);
        refresh.add(d);
    }
    notify(refresh, {description});
    send(changed);
}

void ZDAnnunciatorsModel::setStartingZone(const QModelIndexList &selection, int zone)
{
    if (kEarlierEdition)
        return;
    qDebug().noquote() << "set Starting zone " + QString::number(zone);
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || d->startZone() == zone)
            continue;
        d->setStartZone(zone);
        qDebug().noquote() << "set Starting zone aa " + QString::number(d->startZone());
        report(changed, d);
        refresh.add(d);
    }
    notify(refresh, {zoneRangeStart});
    send(changed);
}

// The notice at the end appears once per call, and only when the type is not the plain one and at
// least one row really changed. Setting a type the rows already have stays silent.
void ZDAnnunciatorsModel::setViewerType(const QModelIndexList &selection, int type)
{
    if (kEarlierEdition)
        return;
    qDebug().noquote() << "set viewer Type " + QString::number(type);
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || d->viewerType() == type)
            continue;
        d->setViewerType(type);
        qDebug().noquote() << "set  viewer Type  aa " + QString::number(d->viewerType());
        report(changed, d);
        refresh.add(d);
    }
    notify(refresh, {viewerType, zoneRangeStart});
    send(changed);
    // Told when set: the viewer record keeps neither the type nor a mimic's starting zone.
    if (type != ZDAnnunciator::VIEWER_PLAIN && refresh.first >= 0)
        showNotKept(QT_TRID_NOOP("USR_WARN_VIEWER_TYPE_NOT_KEPT"));
}

void ZDAnnunciatorsModel::enableDevice(const QModelIndexList &selection, bool enable, int totalCount)
{
    enableDevices(selection, enable, totalCount, !kEarlierEdition);
    if (!kEarlierEdition)
        qDebug().noquote() << "COUNT " + QString::number(countEnabled());
}

void ZDAnnunciatorsModel::enableDevice(const QModelIndexList &selection, bool enable)
{
    // With a total of 0, only the units enabled by this call count towards the limit; units
    // enabled before are not considered.
    enableDevice(selection, enable, 0);
}

// Enabling numbers a unit with the active CPU and its row; disabling removes a unit whose
// filters may go, reporting it as it was; unticking a filter row empties that filter.
void ZDAnnunciatorsModel::enableDevices(const QModelIndexList &selection, bool enable, int totalCount,
                                        bool limited)
{
    // Forgets the answer given during the previous call, so the question can come up again; an
    // answer ticked as lasting survives.
    resetRemoveAnswer();
    ZDAnnunciatorsSystem changed = newReport();
    // Removed units are collected apart from changed ones because they leave through their own
    // signal, devicesRemove.
    ZDAnnunciatorsSystem removed = newReport();
    int enabledNow = 0;
    bool mayEnable = true;
    // A row the plant cannot keep was refused (told once per call).
    bool refusedSlot = false;
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDev *n = static_cast<ZDAnnunciatorDev *>(liveItem(i));
        if (!n)
            continue; // a filter row removed earlier in this call
        // Added before any check, so a row whose change is refused or declined is refreshed as
        // well and the view shows its real state again. It also has to precede a removal, while
        // the row number can still be read.
        refresh.add(n);
        // For a filter row, enabled means that its target is valid. Ticking a filter row without a
        // valid target passes this test but matches no branch below, so it changes nothing.
        if (n->isEnabled() == enable)
            continue;
        if (n->type() == ZDAnnunciatorDev::DEVICE) {
            auto *d = static_cast<ZDAnnunciatorDeviceItem *>(n);
            if (enable) {
                // Once the limit message was shown, the remaining units are passed over silently.
                if (!mayEnable)
                    continue;
                if (!keptByPlant(d)) {
                    if (!refusedSlot)
                        showLimit(QT_TRID_NOOP("USR_ERR_VIEWER_NOT_KEPT"));
                    refusedSlot = true;
                    continue;
                }
                // Tested before the unit is counted. With a total of 30, the first unit sees 30
                // and the second 31, so both are enabled; the third sees 32, more than 31, and
                // stops the enabling at 32 units.
                if (limited && totalCount + enabledNow > kMaxEnabledUnits - 1) {
                    showLimit(QT_TRID_NOOP("USR_ERR_TOO_MANY_VIEWER"));
                    mayEnable = false;
                    continue;
                }
                d->enable(m_activeCpu + 1, d->row() + 1);
                report(changed, d);
                ++enabledNow;
            } else if (confirmRemoveNonEmpty(d)) {
                // The copy must be taken before reset, which turns the unit into a default one;
                // afterwards neither its numbers nor its filters could be reported. The filter
                // rows go last, since reset leaves them to the caller.
                removed.insert(d->id, d->unit);
                d->reset();
                removeFilterRows(d, 0, d->childCount());
            }
        } else if (n->type() == ZDAnnunciatorDev::FILTER && !enable) {
            ZDAnnunciatorDeviceItem *d = nullptr;
            ZDAnnunciatorFilterItem *f = filterAt(i, &d);
            if (!d)
                continue;
            // The row itself stays. Clearing flags a rebuild, and storeFilterItem then builds the
            // empty filter and puts it into the unit's copy, so the report already carries it.
            f->clearToEmpty();
            d->storeFilterItem(f);
            report(changed, d);
        }
    }
    notify(refresh, kAllRoles);
    send(changed);
    if (!removed.isEmpty())
        emit devicesRemove(removed);
}

void ZDAnnunciatorsModel::resetRemoveAnswer()
{
    // Only -1 and 1, which hold for a single call, fall back to 0. The lasting answers -2 and 2
    // are left alone.
    if (m_removeAnswer >= -1 && m_removeAnswer <= 1)
        m_removeAnswer = 0;
}

// The order of the tests matters: a unit without targeted filters may go even after a remembered
// No, and only the value 0 reaches the question. After an unticked Ok for the first unit of a
// selection, the next ones go without asking, until the next call resets the answer.
bool ZDAnnunciatorsModel::confirmRemoveNonEmpty(const ZDAnnunciatorDeviceItem *device)
{
    if (!device)
        return false;
    if (m_removeAnswer == 1 || m_removeAnswer == 2)
        return true;
    if (!device->hasEnabledFilter())
        return true;
    if (m_removeAnswer < 0)
        return false;
    PromptRequest box;
    box.icon = PromptRequest::Question;
    box.textId = QString::fromLatin1(QT_TRID_NOOP("USR_ERR_ATTEMPT_TO_DEL_NON_EMPTY"));
    box.questionMark = true;
    box.buttons = PromptRequest::Ok | PromptRequest::No;
    box.defaultAnswer = PromptRequest::No;
    box.checkBoxId = QString::fromLatin1(QT_TRID_NOOP("USR_MSG_DONT_SHOW_AGAIN"));
    const int answer = promptAsk(box);
    // The answer holds the button and the tick of the check box together, so the tick is masked
    // out before comparing. Anything but Ok counts as No.
    const bool ok = (answer & ~PromptChecked) == PromptRequest::Ok;
    const bool ticked = answer & PromptChecked;
    m_removeAnswer = ok ? (ticked ? 2 : 1) : (ticked ? -2 : -1);
    return ok;
}

// ---- filter rows

bool ZDAnnunciatorsModel::appendEmptyFilter(ZDAnnunciatorDeviceItem *device)
{
    // A unit with 63 filters still takes one more; at 64 the call returns false and leaves the
    // tree as it is.
    if (device->childCount() >= kMaxFilters)
        return false;
    auto *f = new ZDAnnunciatorFilterItem(std::make_unique<KREventFilter>(), device);
    // The row has to be in the tree before storeFilterItem, which uses the row's position to find
    // the place in the unit's filter list.
    insertItem(device, device->childCount(), f);
    device->storeFilterItem(f);
    return true;
}

void ZDAnnunciatorsModel::removeFilterRows(ZDAnnunciatorDeviceItem *device, int first, int count)
{
    if (count <= 0)
        return;
    removeItems(device, first, count);
    // The unit's filter list is rebuilt from the rows that remain, which keeps list and rows in
    // the same order and renews the error codes, since a removed filter may have been the one that
    // another duplicated.
    device->syncFilters();
}

void ZDAnnunciatorsModel::addFilter(const QModelIndexList &selection)
{
    qInfo().noquote() << "ZDAnnunciatorsModel::addFilter = " + QString::number(selection.size());
    if (m_isViewer)
        return;
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || !d->isEnabled())
            continue;
        // A full unit ends the loop but undoes nothing. With the second of three units full, the
        // first keeps its new filter and is reported, and the third is not reached.
        if (!appendEmptyFilter(d)) {
            showLimit(QT_TRID_NOOP("USR_ERR_TOO_MANY_EVT_FILTER"));
            break;
        }
        report(changed, d);
        refresh.add(d);
    }
    notify(refresh, kAllRoles);
    send(changed);
}

void ZDAnnunciatorsModel::addFilters(const QModelIndexList &selection)
{
    qInfo().noquote() << "ZDAnnunciatorsModel::addFilters = " + QString::number(selection.size());
    if (m_isViewer)
        return;
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || !d->isEnabled())
            continue;
        bool added = false;
        // Fills the unit to the limit: with 60 filters it gains 4. A unit already full is
        // refreshed but not reported.
        while (appendEmptyFilter(d))
            added = true;
        if (added)
            report(changed, d);
        refresh.add(d);
    }
    notify(refresh, kAllRoles);
    send(changed);
}

void ZDAnnunciatorsModel::removeFilter(const QModelIndexList &selection)
{
    qInfo().noquote() << "ZDAnnunciatorsModel::removeFilter = " + QString::number(selection.size());
    if (m_isViewer)
        return;
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || d->childCount() < 1)
            continue;
        // Takes the last filter row, whatever it holds, and does not ask first as removeFilters
        // does.
        removeFilterRows(d, d->childCount() - 1, 1);
        report(changed, d);
        refresh.add(d);
    }
    notify(refresh, kAllRoles);
    send(changed);
}

void ZDAnnunciatorsModel::removeFilters(const QModelIndexList &selection)
{
    if (m_isViewer)
        return;
    resetRemoveAnswer();
    qInfo().noquote() << "ZDAnnunciatorsModel::removeFilters = " + QString::number(selection.size());
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = deviceAt(i);
        // A declined unit is skipped and the loop goes on with the others. Units emptied here stay
        // enabled, so they are reported as changed, not as removed.
        if (!d || !confirmRemoveNonEmpty(d) || d->childCount() < 1)
            continue;
        removeFilterRows(d, 0, d->childCount());
        report(changed, d);
        refresh.add(d);
    }
    notify(refresh, kAllRoles);
    send(changed);
}

void ZDAnnunciatorsModel::setFilterType(const QModelIndexList &selection, int type)
{
    if (m_isViewer)
        return;
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    for (const QModelIndex &i : selection) {
        ZDAnnunciatorDeviceItem *d = nullptr;
        ZDAnnunciatorFilterItem *f = filterAt(i, &d);
        if (!f || !d || f->filterType == type)
            continue;
        f->setFilterType(type);
        // Changing the type cleared the targets and flagged a rebuild; storing the row builds the
        // new filter, so the report that follows does not carry the old one.
        d->storeFilterItem(f);
        report(changed, d);
        // Adding the filter row refreshes its unit row and all filter rows beside it, which is
        // needed because the duplicate and cover checks can change the error codes of those too.
        refresh.add(f);
    }
    notify(refresh, {itemIconName, description, filterTarget, filterType});
    send(changed);
}

void ZDAnnunciatorsModel::selectTarget(const QModelIndex &idx, int cpuAdd, int lAdd, int plAdd, int slAdd,
                                       int alAdd)
{
    if (m_isViewer)
        return;
    ZDAnnunciatorDeviceItem *d = nullptr;
    ZDAnnunciatorFilterItem *f = filterAt(idx, &d);
    if (!f)
        return;
    // The target is set before it is judged, since isEnabled looks at the row's own type and
    // target. A target that is not valid stays in the row but is neither stored in the unit nor
    // reported.
    f->setTarget(cpuAdd, lAdd, plAdd, slAdd, alAdd);
    const bool valid = f->isEnabled() && d;
    if (valid) {
        f->createFilter();
        d->storeFilterItem(f);
        ZDAnnunciatorsSystem changed = newReport();
        report(changed, d);
        send(changed);
    }
    if (!d)
        return;
#ifdef TESSIVO_EDITION_XE
    const QVector<int> filterRoles{itemIconName, filterTarget, devEnabled, devErrInfo};
    const QVector<int> unitRoles{itemIconName, devErrInfo};
#else
    const QVector<int> filterRoles{itemIconName, filterTarget, devEnabled, devErrInfo, zoneRangeStart, viewerType};
    const QVector<int> unitRoles{itemIconName, devErrInfo, zoneRangeStart, viewerType};
#endif
    const QModelIndex unitRow = indexFromItem(d);
    const int lastRow = valid ? d->childCount() - 1 : 0;
    emit dataChanged(index(0, 0, unitRow), index(lastRow, columnCount() - 1, unitRow), filterRoles);
    // The unit row needs its own signal because it lies under another parent than the filter rows,
    // and its error code follows theirs.
    emit dataChanged(unitRow, index(unitRow.row(), columnCount() - 1), unitRoles);
}

// ---- paste

namespace {

// What a paste of source leaves in target: the source's description and filters, the target's
// own viewer type and starting zone.
ZDAnnunciator pastedOnto(const ZDAnnunciator &source, const ZDAnnunciator &target)
{
    // Serves only for the comparison in copy. With the target's own two values put in, a
    // difference in viewer type or starting zone alone does not count as something to paste.
    ZDAnnunciator pasted = source;
    pasted.viewerType = target.viewerType;
    pasted.startingZone = target.startingZone;
    return pasted;
}

} // namespace

void ZDAnnunciatorsModel::copy(const QModelIndex &from, const QModelIndexList &toSelection)
{
    ZDAnnunciatorDev *source = static_cast<ZDAnnunciatorDev *>(liveItem(from));
    if (!source)
        return;
    ZDAnnunciatorsSystem changed = newReport();
    Refresh refresh;
    bool refusedSlot = false;
    for (const QModelIndex &i : toSelection) {
        ZDAnnunciatorDev *target = static_cast<ZDAnnunciatorDev *>(liveItem(i));
        // Skipping the source matters beyond saving work: pasteDevice empties the target first, so
        // a unit pasted onto itself would lose its filters before they were read.
        if (!target || target == source || target->type() != source->type())
            continue;
        if (source->type() == ZDAnnunciatorDev::FILTER) {
            ZDAnnunciatorDeviceItem *d = nullptr;
            ZDAnnunciatorFilterItem *to = filterAt(i, &d);
            const KREventFilter *filter = static_cast<ZDAnnunciatorFilterItem *>(source)->filter();
            if (!d || to->filter()->isEqual(filter))
                continue;
            // The target gets a clone, so source and target rows can be edited independently
            // afterwards.
            to->setFilter(filter);
            d->storeFilterItem(to);
            report(changed, d);
            refresh.add(to);
        } else if (source->type() == ZDAnnunciatorDev::DEVICE) {
            const auto *s = static_cast<const ZDAnnunciatorDeviceItem *>(source);
            auto *d = static_cast<ZDAnnunciatorDeviceItem *>(target);
            // An enabled target that holds the source's description and filters already stays
            // as it is (whatever its own type and starting zone, which the paste leaves): nothing
            // to report, nothing for the plant to mark.
            if (d->isEnabled() && pastedOnto(s->unit, d->unit) == d->unit)
                continue;
            // The paste enables a disabled target: not one the plant cannot keep.
            if (!d->isEnabled() && !keptByPlant(d)) {
                if (!refusedSlot)
                    showLimit(QT_TRID_NOOP("USR_ERR_VIEWER_NOT_KEPT"));
                refusedSlot = true;
                continue;
            }
            pasteDevice(s, d);
            report(changed, d);
            refresh.add(d);
        }
    }
    notify(refresh, {description, filterTarget, filterType, addFilterCmd, removeFilterCmd});
    send(changed);
}

// The target takes the source's filters and description; a disabled target is enabled.
void ZDAnnunciatorsModel::pasteDevice(const ZDAnnunciatorDeviceItem *source, ZDAnnunciatorDeviceItem *target)
{
    // The old rows must be gone first, because the insertion below announces rows 0 to count - 1
    // of an empty unit. With no source filters the insertion is skipped, as the range would end at
    // -1.
    removeFilterRows(target, 0, target->childCount());
    const int count = source->childCount();
    if (count > 0) {
        beginInsertRows(indexFromItem(target), 0, count - 1);
        for (int r = 0; r < count; ++r)
            target->addFilterItem(new ZDAnnunciatorFilterItem(source->filterItem(r)->filter(), target));
        endInsertRows();
    }
    // The unit is numbered by its own row and the active CPU, not by the source's numbers. Without
    // this step copy would report nothing for a target that was disabled, since report drops such
    // units.
    if (!target->isEnabled())
        target->enable(m_activeCpu + 1, target->row() + 1);
    target->setDescription(source->description());
    target->checkFilters();
}
