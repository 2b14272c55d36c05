/*
 * Builds and answers for a two-level tree: unit rows of one active CPU, either its viewers or its
 * annunciators, and under each unit its event filter rows. buildTree copies the units and filters
 * out of the plant, so the rows work on copies of their own. A filter row keeps a type and target
 * numbers, from which it makes its KREventFilter on demand. The unit row collects those filters
 * into its unit and marks duplicated or covered ones, which data() then shows as icon and text.
 * The queries at the end tell which commands a selection allows.
 */
#include "zdannunciatorsmodel.h"

#include <QDebug>

#include "apperrors.h"
#include "configuration.h"
#include "plant.h"
#include "zdgenericpoint.h"

namespace {

// Error codes kept in errorCode; getErrorText turns them into the text of the devErrInfo role, and
// 0 stands for no error.
constexpr int kDuplicated = 585;
constexpr int kCovered = 586;

// Initialising this constant registers the type with Qt's meta-type system when the program is
// loaded, before a model exists.
const int kSystemMetaType = qRegisterMetaType<ZDAnnunciatorsSystem>("ZDAnnunciatorsSystem");

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// "n: description" with nothing after ": " when there is no description.
QString numberedDescription(int n, const QString &description)
{
    return QString::number(n) + QStringLiteral(": ") + description;
}

// CPU numbers are 1-based and the plant's index is 0-based: 3 reads cpuSystem.cpu(2). Negative is
// unset and gives no text, 0 gives "ALL". A number without a CPU still gives "3: ".
QString cpuTargetText(const Plant *plant, int cpu)
{
    if (cpu < 0)
        return QString();
    if (cpu == 0)
        return QStringLiteral("ALL");
    const CPUDevice *device = plant ? plant->cpuSystem.cpu(cpu - 1) : nullptr;
    return numberedDescription(cpu, device ? device->description() : QString());
}

// Same scheme as cpuTargetText: negative is unset, 0 is "ALL", and area 4 is looked up as
// areas.area(3).
QString areaTargetText(const Plant *plant, int area)
{
    if (area < 0)
        return QString();
    if (area == 0)
        return QStringLiteral("ALL");
    const ZDArea *a = plant ? plant->areas.area(area - 1) : nullptr;
    return numberedDescription(area, a ? a->description : QString());
}

// "cpu:loop[:point[: description]]", with ".sub[: description]" for a module's channel.
QString pointTargetText(Plant *plant, int family, int cpu, int loop, int point, int sub)
{
    if (cpu <= 0 || loop == 0)
        return QString();
    QString text = QStringLiteral("%1:%2").arg(cpu).arg(loop);
    // Without a point the target ends at the loop, such as "1:2".
    if (point <= 0)
        return text;
    text += QLatin1Char(':') + QString::number(point);
    const ZDGenericPoint *p = plant ? plant->getPoint(cpu - 1, loop - 1, point - 1, family) : nullptr;
    if (!p)
        return text;
    // Channel 3 of module 5 on CPU 1, loop 2 reads channels[2] and gives "1:2:5.3", then its
    // description if it has one. A sub outside the module's channels falls through to the text of
    // the point itself.
    if (family == ZD_FAMILY_MODULE && sub > 0 && sub <= int(p->channels.size())) {
        const QString &channel = p->channels[size_t(sub - 1)].description;
        text += QLatin1Char('.') + QString::number(sub);
        return channel.isEmpty() ? text : text + QStringLiteral(": ") + channel;
    }
    return p->description.isEmpty() ? text : text + QStringLiteral(": ") + p->description;
}

// Expects a point type: 8 to 11 are for sensors, 12 to 15 for modules, and each group holds the
// same four kinds in the same order. Type 13 gives the module family and (13 - 8) % 4 = 1, the
// fail filter. The address comes before CPU and loop here, unlike in KREventFilter::create; all
// are ints, so a mix-up would still compile.
std::unique_ptr<KREventFilter> pointFilter(int type, int address, int cpu, int loop, int sub)
{
    const int family = type < 12 ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE;
    switch ((type - 8) % 4) {
    case 0:
        return std::make_unique<KRPointAlarmFilter>(address, cpu, loop, sub, family);
    case 1:
        return std::make_unique<KRPointFailFilter>(address, cpu, loop, sub, family);
    case 2:
        return std::make_unique<KRPointAlarmFailFilter>(address, cpu, loop, sub, family);
    default:
        return std::make_unique<KRPointExclFilter>(address, cpu, loop, sub, family);
    }
}

} // namespace

// ---- nodes

Plant *ZDAnnunciatorDev::plant() const
{
    // Climbs parent by parent until ZDAnnunciatorRoot answers from the model's link; null when the
    // chain ends without such a root. The cast needs every ancestor to be a ZDAnnunciatorDev.
    const auto *up = static_cast<const ZDAnnunciatorDev *>(parentItem());
    return up ? up->plant() : nullptr;
}

Plant *ZDAnnunciatorRoot::plant() const
{
    return m_link->plant();
}

QString ZDAnnunciatorDev::errorIcon() const
{
    return errorCode != 0 ? QStringLiteral("warning.png") : QString();
}

QString ZDAnnunciatorDev::errorInfo() const
{
    return getErrorText(errorCode);
}

ZDAnnunciatorDeviceItem::ZDAnnunciatorDeviceItem(int slot, const ZDAnnunciator &unit, TreeItem *parent)
    : ZDAnnunciatorDev(parent), unit(unit), id(slot)
{
    // `this->` is needed: the constructor's parameter hides the member of the same name and is
    // const.
    this->unit.clearFilters(); // the filter rows bring them
}

bool ZDAnnunciatorDeviceItem::isEnabled() const
{
    return unit.cpuNumber > 0 && unit.index > 0;
}

void ZDAnnunciatorDeviceItem::enable(int cpuNumber, int index)
{
    unit.cpuNumber = cpuNumber;
    unit.index = index;
}

// Setting CPU number and index to -1 is what turns the unit off (isEnabled). Only the unit's own
// filters are cleared; the filter rows stay children of this row. checkFilters then finds the unit
// off and clears just the unit's own error.
void ZDAnnunciatorDeviceItem::reset()
{
    unit.cpuNumber = -1;
    unit.index = -1;
    unit.startingZone = 1;
    unit.viewerType = ZDAnnunciator::VIEWER_PLAIN;
    unit.clearFilters();
    checkFilters();
}

// The cast is unchecked: a unit row may have filter rows only as children.
ZDAnnunciatorFilterItem *ZDAnnunciatorDeviceItem::filterItem(int row) const
{
    return static_cast<ZDAnnunciatorFilterItem *>(child(row));
}

void ZDAnnunciatorDeviceItem::addFilterItem(ZDAnnunciatorFilterItem *item)
{
    if (!item)
        return;
    // Appending comes first, since storeFilterItem uses the item's row as the position in the
    // unit.
    appendChild(item);
    storeFilterItem(item);
}

void ZDAnnunciatorDeviceItem::storeFilterItem(ZDAnnunciatorFilterItem *item)
{
    if (!item)
        return;
    // filter() may build the filter at this point, so targets changed by setTarget reach the unit
    // only through this call or syncFilters.
    unit.setFilter(item->row(), *item->filter());
    checkFilters();
}

// Makes the unit's filter list anew from the rows, in row order, so whatever the unit held before
// is dropped. Passes -1 as the position instead of a row number.
void ZDAnnunciatorDeviceItem::syncFilters()
{
    unit.clearFilters();
    for (int r = 0; r < childCount(); ++r)
        unit.setFilter(-1, *filterItem(r)->filter());
    checkFilters();
}

// Compares each filter row with the rows above it, nearest first, and stops at the first relation
// found. Of two equal filters the lower row is marked; of a covering pair the covered one is
// marked, whichever row it is. The rows of a unit that is off are left as they are.
void ZDAnnunciatorDeviceItem::checkFilters()
{
    errorCode = 0;
    if (!isEnabled())
        return;
    // All codes are cleared before the comparison, not during it: a row can be marked by a lower
    // row before its own turn comes, and clearing it then would lose that mark.
    const int rows = childCount();
    for (int r = 0; r < rows; ++r)
        filterItem(r)->errorCode = 0;
    bool duplicate = false;
    bool covered = false;
    // Example with filters A, A, B where B covers A: row 2 marks row 1 as covered and stops; row 1
    // then finds row 0 equal and its code becomes kDuplicated. The unit ends with kDuplicated.
    for (int f = rows - 1; f >= 1; --f) {
        ZDAnnunciatorFilterItem *fr = filterItem(f);
        const KREventFilter *F = fr->filter();
        // An empty row starts no comparison, so two empty rows do not count as duplicates.
        if (F->filterType() == 0)
            continue;
        for (int g = f - 1; g >= 0; --g) {
            ZDAnnunciatorFilterItem *gr = filterItem(g);
            const KREventFilter *G = gr->filter();
            // Equality is asked first, so that equal filters are reported as duplicated whatever
            // isCoveredBy says about them.
            if (F->isEqual(G)) {
                fr->errorCode = kDuplicated;
                duplicate = true;
                break;
            }
            if (F->isCoveredBy(G)) {
                fr->errorCode = kCovered;
                covered = true;
                break;
            }
            if (G->isCoveredBy(F)) {
                gr->errorCode = kCovered;
                covered = true;
                break;
            }
        }
    }
    // The unit shows one code for all its rows, and a duplicate outranks a covered filter.
    errorCode = duplicate ? kDuplicated : covered ? kCovered : 0;
}

bool ZDAnnunciatorDeviceItem::hasEnabledFilter() const
{
    for (int r = 0; r < childCount(); ++r)
        if (filterItem(r)->isEnabled())
            return true;
    return false;
}

// Takes over the filter and reads type and targets out of it. The base gets the parent before the
// body runs, which the target text needs: plant() is found through the parents.
ZDAnnunciatorFilterItem::ZDAnnunciatorFilterItem(std::unique_ptr<KREventFilter> filter, TreeItem *parent)
    : ZDAnnunciatorDev(parent), m_filter(std::move(filter))
{
    takeTargets();
    updateTargetText();
}

// Leaves the caller's filter alone: setFilter clones it.
ZDAnnunciatorFilterItem::ZDAnnunciatorFilterItem(const KREventFilter *filter, TreeItem *parent)
    : ZDAnnunciatorDev(parent)
{
    setFilter(filter);
}

QString ZDAnnunciatorFilterItem::addressText() const
{
    // Numbered from 1 below the unit: the first filter row of a unit adds ".1" to the unit's
    // address. Empty while the row has no unit row as its parent.
    const auto *device = dynamic_cast<const ZDAnnunciatorDev *>(parentItem());
    if (!device || device->type() != DEVICE)
        return QString();
    return device->addressText() + QLatin1Char('.') + QString::number(row() + 1);
}

QString ZDAnnunciatorFilterItem::description() const
{
    return eventFilterTypeLabel(filterType);
}

// For CPU and area types 0 is a target too ("ALL"), so only negative values count as unset. A
// point type needs a real CPU and loop, while the point may be missing: the target is then the
// loop.
bool ZDAnnunciatorFilterItem::isEnabled() const
{
    if (isCpuType(filterType))
        return targetCpu >= 0;
    if (isAreaType(filterType))
        return targetArea >= 0;
    if (isPointType(filterType))
        return targetCpu > 0 && targetLoop > 0;
    return false;
}

// The value the filterType role and getDeviceModelFilter hand out for choosing a target. Types
// without a choice give 0, among them type 2, whose CPU target setFilterType sets by itself.
int ZDAnnunciatorFilterItem::pickerMask(int type)
{
    if (type == 1)
        return 2;
    if (isAreaType(type))
        return 1;
    if (type >= 8 && type <= 11)
        return 6;
    if (type >= 12 && type <= 15)
        return 26;
    return 0;
}

// Takes a copy of the filter. With null the type falls to 0 and the targets to -1, and
// updateTargetText puts an empty filter in place. Clearing rebuildNeeded makes filter() return the
// copy instead of one built from the targets.
void ZDAnnunciatorFilterItem::setFilter(const KREventFilter *filter)
{
    m_filter = filter ? filter->clone() : nullptr;
    takeTargets();
    if (filter)
        filterType = filter->filterType();
    updateTargetText();
    rebuildNeeded = false;
}

// An incomplete target gives a plain KREventFilter, so a row whose target is not chosen yet still
// has a filter object to store.
void ZDAnnunciatorFilterItem::createFilter()
{
    if (!isEnabled())
        m_filter = std::make_unique<KREventFilter>();
    else if (isPointType(filterType))
        m_filter = pointFilter(filterType, targetPoint, targetCpu, targetLoop, targetSub);
    else
        m_filter = KREventFilter::create(filterType, targetCpu, targetLoop, targetPoint, targetSub, targetArea);
    // Has to follow the assignment: for a type without a target, other than 2, updateTargetText
    // replaces the filter just built with a plain one.
    updateTargetText();
}

// The row owns the result. Use the pointer only until the next call on the same row: while
// rebuildNeeded is set, every call builds a new filter and deletes the one before.
const KREventFilter *ZDAnnunciatorFilterItem::filter()
{
    if (rebuildNeeded || !m_filter)
        createFilter();
    return m_filter.get();
}

// Does more than its name says: for a type that is neither 2 nor one with a CPU, area or point
// target, it also replaces m_filter with a plain filter. Type 2 keeps its filter and has an empty
// text.
void ZDAnnunciatorFilterItem::updateTargetText()
{
    m_targetText.clear();
    if (filterType == 1)
        m_targetText = cpuTargetText(plant(), targetCpu);
    else if (isAreaType(filterType))
        m_targetText = areaTargetText(plant(), targetArea);
    else if (isPointType(filterType))
        m_targetText = pointTargetText(plant(), filterType < 12 ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE, targetCpu,
                                       targetLoop, targetPoint, targetSub);
    else if (filterType != 2)
        m_filter = std::make_unique<KREventFilter>();
}

void ZDAnnunciatorFilterItem::clearToEmpty()
{
    filterType = 0;
    targetCpu = targetLoop = targetPoint = targetSub = targetArea = -1;
    updateTargetText();
    rebuildNeeded = true;
}

// Targets of the former type mean nothing for the new one, so all are unset. Type 2 alone gets CPU
// 0, as it offers no target to choose.
void ZDAnnunciatorFilterItem::setFilterType(int type)
{
    filterType = type;
    targetLoop = targetPoint = targetSub = targetArea = -1;
    targetCpu = type == 2 ? 0 : -1;
    updateTargetText();
    rebuildNeeded = true;
    createFilter();
}

// Only stores the numbers. Filter and target text follow at the next filter() call, and until then
// m_targetText is the earlier one.
void ZDAnnunciatorFilterItem::setTarget(int cpu, int loop, int point, int sub, int area)
{
    rebuildNeeded = true;
    targetCpu = cpu;
    targetLoop = loop;
    targetPoint = point;
    targetSub = sub;
    targetArea = area;
}

void ZDAnnunciatorFilterItem::takeTargets()
{
    filterType = m_filter ? m_filter->filterType() : 0;
    targetCpu = targetLoop = targetPoint = targetSub = targetArea = -1;
    // The three filter families carry different targets, and those a family lacks stay -1. A null
    // m_filter fails all three casts and leaves everything unset.
    if (const auto *cpu = dynamic_cast<const KRCPUEventFilter *>(m_filter.get())) {
        targetCpu = cpu->cpu();
    } else if (const auto *point = dynamic_cast<const KRPointEventFilter *>(m_filter.get())) {
        targetCpu = point->cpu();
        targetLoop = point->loop();
        targetPoint = point->address();
        targetSub = point->subAddress();
    } else if (const auto *area = dynamic_cast<const KRAreaEventFilter *>(m_filter.get())) {
        targetArea = area->area();
    }
}

// ---- model

ZDAnnunciatorsModel::ZDAnnunciatorsModel(bool isViewer, QObject *parent)
    : TreeModel(new ZDAnnunciatorDev(), 11, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled,
                {
                    {itemAddress, "itemAddress"},
                    {itemIconName, "itemIconName"},
                    {devEnabled, "devEnabled"},
                    {description, "description"},
                    {filterTarget, "filterTarget"},
                    {isFilterItem, "isFilterItem"},
                    {devErrInfo, "devErrInfo"},
                    {filterType, "filterType"},
                    {addFilterCmd, "addFilterCmd"},
                    {removeFilterCmd, "removeFilterCmd"},
                    {nullData, "nullData"},
#ifndef TESSIVO_EDITION_XE
                    {zoneRangeStart, "zoneRangeStart"},
                    {viewerType, "viewerType"},
#endif
                },
                parent),
      m_isViewer(isViewer)
{
    // Q_UNUSED gives the registration constant a use. The base was given a placeholder root,
    // because ZDAnnunciatorRoot needs this model for its plant link; it is swapped in here without
    // a reset, as no view can be attached yet.
    Q_UNUSED(kSystemMetaType)
    replaceRoot(new ZDAnnunciatorRoot(this));
    setStaleIndexMessage(QStringLiteral("ZDAnnunciatorsModel: index of a removed row"));
}

// The tree has no header, so the base's lookup in the root's columns is replaced by an invalid
// value for every section.
QVariant ZDAnnunciatorsModel::headerData(int, Qt::Orientation, int role) const
{
    qInfo().noquote() << "ZDAnnunciatorsModel::headerData ROLE = " + QString::number(role);
    return QVariant();
}

QVariant ZDAnnunciatorsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Never null: for a stale index getItem gives the root, which is neither a filter nor a unit
    // row.
    const ZDAnnunciatorDev *n = node(index);
    const bool isFilterRow = n->type() == ZDAnnunciatorDev::FILTER;
    const bool isDeviceRow = n->type() == ZDAnnunciatorDev::DEVICE;
    switch (role) {
    case itemAddress:
        return n->addressText();
    case itemIconName:
        return n->errorIcon();
    case devEnabled:
        return n->isEnabled();
    case description:
        return n->description();
    case filterTarget:
        if (!isFilterRow)
            return QString();
        // A filter row without a target shows the translated prompt to choose one.
        return n->filterTarget().isEmpty() ? qtTrId("LBL_TARGET_SELECTION") : n->filterTarget();
    case isFilterItem:
        return isFilterRow;
    case devErrInfo:
        return n->errorInfo();
    case filterType:
        return isFilterRow ? ZDAnnunciatorFilterItem::pickerMask(static_cast<const ZDAnnunciatorFilterItem *>(n)->filterType)
                           : 0;
    // The same conditions as canAddFilter and canRmFilter, for a single row; keep them in step.
    case addFilterCmd:
        return isDeviceRow && n->isEnabled() && n->childCount() < kMaxFilters;
    case removeFilterCmd:
        return isDeviceRow && n->isEnabled() && n->childCount() > 0;
    // Answers with an invalid value like the default branch, but without its log line.
    case nullData:
        return QVariant();
#ifndef TESSIVO_EDITION_XE
    case zoneRangeStart:
        qDebug().noquote() << "Zonestart " + QString::number(n->startZone());
        return n->startZone();
    case viewerType:
        return n->viewerType();
#endif
    default:
        qDebug().noquote() << "ZDAnnunciatorsModel::data:Role: " + QString::number(role) + "\tNot Handled";
        return QVariant();
    }
}

QString ZDAnnunciatorsModel::roleText(int role)
{
    switch (role) {
    case itemAddress: return QStringLiteral("itemAddress");
    case itemIconName: return QStringLiteral("itemIconName");
    case devEnabled: return QStringLiteral("devEnabled");
    case description: return QStringLiteral("description");
    case filterTarget: return QStringLiteral("filterTarget");
    case isFilterItem: return QStringLiteral("isFilterItem");
    case devErrInfo: return QStringLiteral("devErrInfo");
    case nullData: return QStringLiteral("nullData");
#ifndef TESSIVO_EDITION_XE
    case zoneRangeStart: return QStringLiteral("zoneRangeStart");
    case viewerType: return QStringLiteral("viewerType");
#endif
    default: return QStringLiteral("UNDEF");
    }
}

// Listeners hear activeCPUChanged twice on a change: from rebuildForCPU inside the reset, while
// the old rows are still there, and from here once the new rows are in place.
void ZDAnnunciatorsModel::setActiveCPU(int cpuIndex)
{
    if (cpuIndex == m_activeCpu)
        return;
    rebuildForCPU(cpuIndex);
    emit activeCPUChanged();
}

// Rebuilds even for the CPU already active, unlike setActiveCPU, so it also serves to read the
// plant again. m_activeCpu must be set before buildTree, which reads it.
void ZDAnnunciatorsModel::rebuildForCPU(int cpuIndex)
{
    qDebug().noquote() << "REBLUILD VIEVER MODEL FOR INDEX " + boolText(m_isViewer) + QLatin1Char(' ')
                              + QString::number(cpuIndex);
    beginResetModel();
    m_activeCpu = cpuIndex;
    emit activeCPUChanged();
    buildTree();
    endResetModel();
    qDebug() << "<<<";
}

bool ZDAnnunciatorsModel::hasViewerTypes() const
{
#ifdef TESSIVO_EDITION_XE
    return false;
#else
    return m_isViewer && Configuration::instance()->isVT();
#endif
}

int ZDAnnunciatorsModel::unitSlots() const
{
    // Only a viewer model on a VT configuration gets the other number of slots, and never in the
    // XE edition.
    return hasViewerTypes() ? kVTViewerSlots : kUnitSlots;
}

// One unit row per slot from the plant's units of the active CPU (default units where it has
// none), each with the filter rows of its unit.
void ZDAnnunciatorsModel::buildTree()
{
    qDebug().noquote() << QLatin1Char('\t') + boolText(m_isViewer);
    // replaceRoot announces nothing, so the caller must hold the model reset. Without an active
    // CPU or a plant only the bare root remains.
    replaceRoot(new ZDAnnunciatorRoot(this));
    const Plant *plant = this->plant();
    if (m_activeCpu < 0 || !plant)
        return;
    const CPUDevice *cpu = plant->cpuSystem.cpu(m_activeCpu);
    // Held by value, so the unit pointers taken from it stay good through the loop. m_activeCpu is
    // 0-based and the system's CPU number 1-based, hence the + 1.
    const ZDAnnunciatorsSystem units =
        cpu ? (m_isViewer ? cpu->viewers() : cpu->annunciators()) : ZDAnnunciatorsSystem(m_activeCpu + 1);
    const int slotCount = unitSlots();
    for (int slot = 1; slot <= slotCount; ++slot) {
        const ZDAnnunciator *unit = units.unit(slot);
        auto *device = new ZDAnnunciatorDeviceItem(slot, unit ? *unit : ZDAnnunciator(), root());
        root()->appendChild(device);
        if (!unit)
            continue;
        // Null filters are skipped, so a row's number can be lower than the filter's index in the
        // plant's unit. The clone is needed because `units` and its filters end with this
        // function.
        for (int f = 0; f < unit->filterCount(); ++f)
            if (const KREventFilter *filter = unit->filter(f))
                device->addFilterItem(new ZDAnnunciatorFilterItem(filter->clone(), device));
        device->checkFilters();
    }
    qDebug() << "<<<";
}

// The cast holds because every node of this model, the root included, is a ZDAnnunciatorDev. An
// invalid or stale index gives the root, so callers check the type and not for null.
ZDAnnunciatorDev *ZDAnnunciatorsModel::node(const QModelIndex &index) const
{
    return static_cast<ZDAnnunciatorDev *>(getItem(index));
}

ZDAnnunciatorDeviceItem *ZDAnnunciatorsModel::deviceAt(const QModelIndex &index) const
{
    ZDAnnunciatorDev *n = node(index);
    return n->type() == ZDAnnunciatorDev::DEVICE ? static_cast<ZDAnnunciatorDeviceItem *>(n) : nullptr;
}

// `device` may be null. It is written only when the index is a filter row; on a null return the
// caller's pointer is untouched.
ZDAnnunciatorFilterItem *ZDAnnunciatorsModel::filterAt(const QModelIndex &index,
                                                       ZDAnnunciatorDeviceItem **device) const
{
    ZDAnnunciatorDev *n = node(index);
    if (n->type() != ZDAnnunciatorDev::FILTER)
        return nullptr;
    if (device) {
        auto *parent = static_cast<ZDAnnunciatorDev *>(n->parentItem());
        *device = parent && parent->type() == ZDAnnunciatorDev::DEVICE ? static_cast<ZDAnnunciatorDeviceItem *>(parent)
                                                                      : nullptr;
    }
    return static_cast<ZDAnnunciatorFilterItem *>(n);
}

// ---- queries

void ZDAnnunciatorsModel::test()
{
    qDebug() << "TEST";
}

bool ZDAnnunciatorsModel::isValid(const QModelIndex &index, int) const
{
    return index.isValid() && node(index)->isEnabled();
}

QString ZDAnnunciatorsModel::getFilterType(const QModelIndex &idx) const
{
    const ZDAnnunciatorFilterItem *f = filterAt(idx);
    return f ? f->description() : QString();
}

// The row itself and all its siblings. Uses liveItem, so an invalid or stale index gives an empty
// list instead of being taken for the root.
QModelIndexList ZDAnnunciatorsModel::selectAll(const QModelIndex &idx) const
{
    QModelIndexList out;
    const TreeItem *n = liveItem(idx);
    const TreeItem *parent = n ? n->parentItem() : nullptr;
    if (!parent)
        return out;
    for (int r = 0; r < parent->childCount(); ++r)
        out << indexFromItem(parent->child(r));
    return out;
}

bool ZDAnnunciatorsModel::isFilter(const QModelIndex &idx) const
{
    return idx.isValid() && filterAt(idx);
}

// Whether all selected rows are of the first one's kind; true for an empty selection.
bool ZDAnnunciatorsModel::areCoerent(const QModelIndexList &selection) const
{
    for (const QModelIndex &i : selection)
        if (node(i)->type() != node(selection.first())->type())
            return false;
    return true;
}

int ZDAnnunciatorsModel::getDeviceModelFilter(const QModelIndex &idx) const
{
    const ZDAnnunciatorFilterItem *f = filterAt(idx);
    return f ? ZDAnnunciatorFilterItem::pickerMask(f->filterType) : 0;
}

bool ZDAnnunciatorsModel::canBeUsedForCopy(const QModelIndexList &selection) const
{
    return selection.size() == 1 && selection.first().isValid() && node(selection.first())->isEnabled();
}

bool ZDAnnunciatorsModel::canBeUsedForPaste(const QModelIndex &from, const QModelIndexList &selection) const
{
    // Pasting a row onto itself alone is refused, but the source may be part of a larger
    // selection.
    if (selection.isEmpty() || (selection.size() == 1 && selection.first() == from))
        return false;
    const ZDAnnunciatorDev *source = node(from);
    if (!source->isEnabled())
        return false;
    for (const QModelIndex &i : selection)
        if (node(i)->type() != source->type())
            return false;
    return true;
}

// One enabled row is enough, whereas canAddFilter and canRmFilter need every row to qualify.
bool ZDAnnunciatorsModel::canBeResetted(const QModelIndexList &selection) const
{
    for (const QModelIndex &i : selection)
        if (node(i)->isEnabled())
            return true;
    return false;
}

// The count that confirmRemove takes. Stale indexes count as nothing, and each index counts once,
// so a row selected in two columns would count twice.
int ZDAnnunciatorsModel::rowsHoldingData(const QModelIndexList &selection) const
{
    int rows = 0;
    for (const QModelIndex &i : selection) {
        const auto *n = static_cast<const ZDAnnunciatorDev *>(liveItem(i));
        rows += n && n->isEnabled() ? 1 : 0;
    }
    return rows;
}

// False as soon as one selected row is not an enabled unit or already has kMaxFilters filter rows.
bool ZDAnnunciatorsModel::canAddFilter(const QModelIndexList &selection) const
{
    if (selection.isEmpty())
        return false;
    for (const QModelIndex &i : selection) {
        const ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || !d->isEnabled() || d->childCount() >= kMaxFilters)
            return false;
    }
    return true;
}

bool ZDAnnunciatorsModel::canRmFilter(const QModelIndexList &selection) const
{
    if (selection.isEmpty())
        return false;
    for (const QModelIndex &i : selection) {
        const ZDAnnunciatorDeviceItem *d = deviceAt(i);
        if (!d || !d->isEnabled() || d->childCount() < 1)
            return false;
    }
    return true;
}

// Counts unit rows only, since it looks no deeper than the root's children.
int ZDAnnunciatorsModel::countEnabled() const
{
    int n = 0;
    for (int r = 0; r < root()->childCount(); ++r)
        if (static_cast<const ZDAnnunciatorDev *>(root()->child(r))->isEnabled())
            ++n;
    return n;
}
