/*
 * Builds the navigation tree of a plant and turns clicks on its nodes into page requests. Two
 * nodes sit at the top: the plant with its settings pages, and the CPUs, each with an annunciator
 * node followed by its loops. Nodes keep numbers and light CPU copies, while loop images, point
 * counts and error flags are read from the plant when asked for. The update methods patch single
 * nodes; rebuildModel() replaces the whole tree and drops the selection, which followTypeChange()
 * finds again by type and number. m_currentItem and m_lastIndex record the selection and are
 * cleared together.
 */
#include "zdplantmodel.h"
#include "zdlog.h"

#include <QDebug>
#include <QSize>

#include <utility>

#include "KRData/KRConf.h"
#include "configuration.h"
#include "plant.h"
#include "zdgenericpoint.h"
#include "zdlib.h"
#include "zdloop.h"

namespace {

constexpr int kRowHeight = 64;
// Goes with the full panel image; data() uses the same LIB limit for both, so picture and height
// stay in step.
constexpr int kTallRowHeight = 96;
// A CPU with more LIBs than this shows the full panel and a taller row.
constexpr int kCompactLibs = 2;
constexpr int kMaxCpus = 64;
// Passed as the board when an image does not depend on one, and given for CPU numbers out of
// range.
constexpr int kNoBoard = 255;

QString branded(const char *pattern, int board = kNoBoard)
{
    // The pattern still contains its %1 here; only the board code is passed along with it.
    return Configuration::instance()->getBrandedIcon(QLatin1String(pattern), board);
}

// Board code of CPU `number` (1-based) in the panel-wide record; none outside 1 to 64.
int cpuBoardType(int number)
{
    // Numbers start at 1 and the record at 0, so CPU 64 reads entry 63. Number 0 must not get
    // through, as the unsigned conversion would turn -1 into a huge index.
    if (number < 1 || number > kMaxCpus)
        return kNoBoard;
    return KRConf::instance()->cpu_type(uint32_t(number - 1));
}

QString loopImage(const ZDLoop *loop)
{
    // A missing loop and a type without images of its own both end at the branded default below.
    if (loop) {
        switch (loop->type) {
        case ZD_LOOP_ADV:
            return loop->open ? QStringLiteral("loopAdvancedOpen.png") : QStringLiteral("loopAdvancedClose.png");
        case ZD_LOOP_ZEFA: return loop->open ? QStringLiteral("loopZefaOpen.png") : QStringLiteral("loopZefaClose.png");
        case ZD_LOOP_APOLLO: return loop->open ? QStringLiteral("loopAplOpen.png") : QStringLiteral("loopAplClose.png");
        default: break;
        }
    }
    return branded("loop%1.png");
}

QString plantImage(const Plant &plant)
{
    // value(0) yields an empty entry when the list is empty, and that converts to type 0.
    const int cpuType = Configuration::instance()->cpuTypeList().value(0).toInt();
    switch (plant.getPlantType()) {
    case ZDPlantType::STAND_ALONE: return branded("centraleStandAlone%1.png", cpuType);
    case ZDPlantType::NETWORKED: return branded("centraleSuper%1.png", cpuType);
    default: return QStringLiteral("centrale.png");
    }
}

QString cpuLabel(const CPUDevice &cpu, const QString &boardName)
{
    // A description given to the CPU replaces the whole label; without one, CPU 3 reads "3: " and
    // the board name.
    return cpu.description().isEmpty() ? QStringLiteral("%1: %2").arg(cpu.number()).arg(boardName) : cpu.description();
}

// 2 for CBE errors or invalid TORVA inputs, 1 for unassigned areas or conflicting filters.
int cpuErrorFlag(const CPUDevice &cpu)
{
    // The graver state is tested first, so a CPU with both kinds of trouble reports 2.
    if (cpu.hasCBEErrors() || cpu.hasInvalidTorvaInputs())
        return 2;
    return !cpu.areAreasAssigned() || cpu.annunciators().hasConflictingFilters() ? 1 : 0;
}

int cpusErrorFlag(const CPUSystem &cpus)
{
    int flag = 0;
    // The result is the worst state among the CPUs: a single CPU with state 2 ends the search at
    // once, and the milder conditions are looked at only when none has it.
    for (const CPUDevice &cpu : cpus.cpus())
        if (cpu.hasCBEErrors() || cpu.hasInvalidTorvaInputs())
            return 2;
    for (const CPUDevice &cpu : cpus.cpus())
        if (!cpu.areAreasAssigned())
            flag = 1;
    for (const CPUDevice &cpu : cpus.cpus())
        if (cpu.annunciators().hasConflictingFilters())
            flag = 1;
    return flag;
}

int loopErrorFlag(const CPUDevice *cpu, int loopNumber)
{
    // A missing CPU and a missing loop are folded into one null, which counts as no error. Loop
    // numbers start at 1, positions at 0.
    const ZDLoop *loop = cpu ? cpu->loop(loopNumber - 1) : nullptr;
    if (!loop)
        return 0;
    if (loop->hasCBEErrors() || loop->hasInvalidTorvaInputs())
        return 2;
    return loop->areAreasAssigned() ? 0 : 1;
}

const char *toolTipId(int type)
{
    // Serves both the tool tip and the node title; types without a text give null, which the
    // callers turn into an empty string.
    switch (type) {
    case ZDModelItem::PLANT: return "PLANT_ROOT_PAGE";
    case ZDModelItem::GEN_PARAMETERS: return "GEN_PARAMETERS_PAGE";
    case ZDModelItem::PWD_MNG: return "PWD_MNG_PAGE";
    case ZDModelItem::AREAS: return "PLANT_AREA_PAGE";
    case ZDModelItem::GROUPS: return "PLANT_GROUP_PAGE";
    case ZDModelItem::REPEATERS: return "PLANT_REPEATERS_PAGE";
    case ZDModelItem::CPUS: return "CPU_ROOT_PAGE";
    case ZDModelItem::CPU: return "ACTIVE_CPU_PAGE";
    case ZDModelItem::LOOP: return "LOOP_PAGE";
    case ZDModelItem::ANNUNCIATORS: return "ANNUNCIATORS_PAGE";
    default: return nullptr;
    }
}

ZDModelItem *newRoot()
{
    // Used for the first tree and for each rebuild, so the headings stay the same.
    return new ZDModelItem({QStringLiteral("itemIconImagePath"), QStringLiteral("itemDescription")}, nullptr);
}

} // namespace

ZDPlantModel::ZDPlantModel(const Plant *plant)
    : TreeModel(newRoot(), 4, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled,
                {{itemIconImagePath, "itemIconImagePath"},
                 {itemDescription, "itemDescription"},
                 {itemHeight, "itemHeight"},
                 {itemEnabled, "itemEnabled"}})
{
    setStaleIndexMessage(QStringLiteral("item == NULL"));
    rebuildModel(plant);
}

ZDPlantModel::~ZDPlantModel()
{
    // Lets go of the current node before the members and the base class are destroyed.
    forgetSelection();
}

// ---- nodes ----

ZDModelItem *ZDPlantModel::nodeOf(const QModelIndex &index) const
{
    // The cast relies on every node put into this tree, the root included, being a ZDModelItem.
    return static_cast<ZDModelItem *>(getItem(index));
}

ZDModelItem *ZDPlantModel::plantItem() const
{
    return static_cast<ZDModelItem *>(m_plantItem.get());
}

ZDModelItem *ZDPlantModel::cpusItem() const
{
    return static_cast<ZDModelItem *>(m_cpusItem.get());
}

ZDModelItem *ZDPlantModel::repeatersItem() const
{
    return static_cast<ZDModelItem *>(m_repeatersItem.get());
}

ZDModelItem *ZDPlantModel::currentItem() const
{
    return static_cast<ZDModelItem *>(m_currentItem.get());
}

ZDCPUItem *ZDPlantModel::findCPUItem(const CPUDevice &cpu) const
{
    return findCPUItem(cpu.number());
}

ZDCPUItem *ZDPlantModel::findCPUItem(int cpuNumber) const
{
    const ZDModelItem *cpus = cpusItem();
    // The null test sits in the loop condition, so a tree without a CPUs node simply finds
    // nothing.
    for (int i = 0; cpus && i < cpus->childCount(); ++i) {
        auto *node = static_cast<ZDModelItem *>(cpus->child(i));
        if (node->type() == ZDModelItem::CPU && static_cast<ZDCPUItem *>(node)->cpu.number() == cpuNumber)
            return static_cast<ZDCPUItem *>(node);
    }
    return nullptr;
}

ZDLoopItem *ZDPlantModel::findLoopItem(int cpuNumber, int loopNumber) const
{
    const ZDCPUItem *cpu = findCPUItem(cpuNumber);
    for (int i = 0; cpu && i < cpu->childCount(); ++i) {
        auto *node = static_cast<ZDModelItem *>(cpu->child(i));
        // The annunciator node is a child of the CPU too, so the type must be tested before the
        // cast to a loop item.
        if (node->type() == ZDModelItem::LOOP && static_cast<ZDLoopItem *>(node)->loopNumber == loopNumber)
            return static_cast<ZDLoopItem *>(node);
    }
    return nullptr;
}

int ZDPlantModel::loopCount(const CPUDevice &cpu)
{
    // Each active LIB brings a full board of loops: with 2 loops per board, 3 LIBs would give 6
    // loop nodes.
    return cpu.getActiveLibCount() * ZDLib::loopsPerBoard();
}

void ZDPlantModel::forgetSelection()
{
    // Both go together: an old m_lastIndex left behind could equal the index of a new node, and
    // onTreeViewItemClicked() would then ignore the click as a repeat.
    m_currentItem.clear();
    m_lastIndex = QModelIndex();
}

// The current node goes before its subtree is deleted, and the last index with it.
void ZDPlantModel::forgetItems(const TreeItem *top)
{
    const TreeItem *current = m_currentItem.get();
    // The selection is kept when the deleted part of the tree does not contain it.
    if (current && top && current->isInside(top))
        forgetSelection();
}

// ---- building ----

void ZDPlantModel::rebuildModel(const Plant *plant)
{
    // Must be read first, because the callback below forgets the selection. Type and numbers are
    // kept instead of a pointer since the old nodes do not outlive the rebuild.
    m_placeBeforeRebuild = placeOf(currentItem());
    rebuildTree(newRoot(), [this, plant](TreeItem *) {
        // References into the old tree are dropped before buildTree() sets new ones; with a null
        // plant they stay empty and so does the tree.
        forgetSelection();
        m_cpusItem.clear();
        m_plantItem.clear();
        m_repeatersItem.clear();
        m_description = plant ? plant->description : QString();
        if (plant) {
            m_source = plant;
            buildTree(plant);
        }
    });
    // Cleared once more after the rebuild, so that an index picked up during it cannot make the
    // next click look like a repeat.
    m_lastIndex = QModelIndex();
}

const ZDLoop *ZDPlantModel::plantLoop(const ZDLoopItem &loop) const
{
    // The linked plant comes first; before a link exists, the plant the tree was built from
    // answers. Looking the loop up each time means the node never holds a pointer into the plant's
    // loops.
    const Plant *plant = this->plant() ? this->plant() : m_source.data();
    const CPUDevice *cpu = plant ? plant->cpuSystem.cpu(loop.cpu.number() - 1) : nullptr;
    return cpu ? cpu->loop(loop.loopNumber - 1) : nullptr;
}

void ZDPlantModel::buildTree(const Plant *plant)
{
    addPlantItem(plant);
    ZDModelItem *page = plantItem();
    if (!page) {
        qDebug("plantRootPage == NULL : (");
        return;
    }
    // The order of these pages matters: updateGroupsItem() finds the groups page as child 2, so a
    // page put before it would break that.
    addPageItem(new ZDGenParametersItem({branded("GenParameters%1.png"), QString()}, page), page);
    addPageItem(new ZDAreasItem({branded("PlantAreas%1.png"), QString()}, page), page);
    addPageItem(new ZDGrupsItem({QStringLiteral("PlantGroups.png"), QString()}, page), page);
#ifdef TESSIVO_EDITION_XE
    // The earlier edition shows the repeaters on every configuration but 6, whatever the plant type.
    const bool repeatersNode = Configuration::instance()->configNumber() != 6;
#else
    // Both conditions are needed: a configuration that knows networks, and a plant that is not
    // stand-alone.
    const bool repeatersNode =
        Configuration::instance()->has_network_type() && plant->getPlantType() != ZDPlantType::STAND_ALONE;
#endif
    if (repeatersNode) {
        ZDModelItem *repeaters = newRepeatersItem(page);
        // Inserted without row signals, as the views learn of the whole tree from the rebuild
        // around this call.
        page->insertChild(repeaters, page->childCount());
        m_repeatersItem = repeaters;
    }
    // Added after the plant node and next to it, not below it; updatePlantType() counts on the
    // plant being row 0.
    addCPUsItem(plant);
}

ZDModelItem *ZDPlantModel::addPageItem(ZDModelItem *page, TreeItem *parent)
{
    // Announces nothing to the views, so it suits building only; changes to a living tree go
    // through insertItem().
    parent->appendChild(page);
    return page;
}

void ZDPlantModel::addPlantItem(const Plant *plant)
{
    if (!plant || !root())
        return;
    m_plantItem = addPageItem(new ZDPlantItem({plantImage(*plant), plant->description}, root()), root());
}

ZDModelItem *ZDPlantModel::newRepeatersItem(TreeItem *parent) const
{
    return new ZDRepeatersItem({QStringLiteral("Ripetitore.png"), QString()}, parent);
}

void ZDPlantModel::addCPUsItem(const Plant *plant)
{
    if (!plant || !root())
        return;
    m_cpusItem = addPageItem(new ZDCPUsItem({branded("Centrali%1.png"), QString()}, root()), root());
    // Kept in a named variable because the loop below walks its list; a temporary could be gone
    // before the loop starts.
    const CPUSystem enabled = CPUSystem::enabledOnly(plant->cpuSystem);
    for (const CPUDevice &cpu : enabled.cpus())
        addCPUItem(cpu, false);
}

ZDCPUItem *ZDPlantModel::addCPUItem(const CPUDevice &cpu, bool notify)
{
    ZDModelItem *cpus = cpusItem();
    if (!cpus)
        return nullptr;
    // The label made here uses the CPU's own type name; data() later composes it from the board
    // code in the panel-wide record.
    auto *node = new ZDCPUItem({branded("centrale%1.png", cpuBoardType(cpu.number())), cpuLabel(cpu, cpu.cpuTypeName())},
                               cpu, cpus);
    const QString annunciatorImage = branded("annunciator%1.png");
    qDebug().noquote() << QStringLiteral("TEST MODEL ") + annunciatorImage;
    // The annunciator node has to be child 0. Loop n then sits at row n, which the removals in
    // updateCPUItem() and updateCPULoopCount() depend on.
    node->appendChild(new ZDAnnunciatorItem({annunciatorImage, QString()}, cpu.number(), node));
    addLoopItems(cpu, node, 1, false);

    int position = 0;
    // Finds the place that keeps the CPUs in ascending order: a new CPU 3 among 1, 2 and 5 goes to
    // position 2.
    while (position < cpus->childCount()
           && static_cast<ZDCPUItem *>(cpus->child(position))->cpu.number() <= cpu.number())
        ++position;
    // The children are already attached, so a view told of the new row finds a complete CPU.
    if (notify)
        insertItem(cpus, position, node);
    else
        cpus->insertChild(node, position);
    return node;
}

// Loop nodes `from` to the CPU's loop count, appended; each announced with notify.
void ZDPlantModel::addLoopItems(const CPUDevice &cpu, ZDCPUItem *cpuItem, int from, bool notify)
{
    // The count comes from the CPU passed in, not from the node's copy; when from is above it,
    // nothing is added.
    const int count = loopCount(cpu);
    for (int n = from; n <= count; ++n) {
        auto *loop = new ZDLoopItem({loopImage(cpu.loop(n - 1)), QString()}, cpuItem, n);
        if (notify)
            insertItem(cpuItem, cpuItem->childCount(), loop);
        else
            cpuItem->appendChild(loop);
    }
}

// ---- updates ----

void ZDPlantModel::updatePlantType()
{
    const Plant *plant = this->plant();
    ZDModelItem *page = plantItem();
    if (plant && page) {
        if (plant->getPlantType() != ZDPlantType::STAND_ALONE) {
            // Tested so that a change between two types that both have repeaters does not add a
            // second node.
            if (!repeatersItem()) {
                ZDModelItem *repeaters = newRepeatersItem(page);
                insertItem(page, page->childCount(), repeaters);
                m_repeatersItem = repeaters;
            }
        } else if (const ZDModelItem *repeaters = repeatersItem()) {
            // The row is read and the node removed while the reference still holds; only then is
            // the reference cleared.
            removeItems(page, repeaters->row(), 1);
            m_repeatersItem.clear();
        }
    }
    // The plant image follows the type.
    const QModelIndex first = index(0, 0);
    // Sent for row 0, the plant node, and also when the repeaters stayed as they were.
    if (first.isValid())
        emit dataChanged(first, index(0, columnCount() - 1));
}

void ZDPlantModel::updateCPUItem(const CPUDevice &cpu)
{
    ZDModelItem *cpus = cpusItem();
    if (!cpus)
        return;
    ZDCPUItem *node = findCPUItem(cpu);
    // The tree shows enabled CPUs only, so a CPU without a node is added once enabled, and one
    // with a node loses it when disabled.
    if (!node) {
        if (cpu.isEnabled())
            addCPUItem(cpu, true);
        return;
    }
    if (!cpu.isEnabled()) {
        removeItems(cpus, node->row(), 1);
        return;
    }
    // Compared before the node's copy is replaced, since that copy is the only record of the old
    // count.
    const bool libsChanged = cpu.getActiveLibCount() != node->cpu.getActiveLibCount();
    // The copy leaves the loops out because loop nodes read them from the plant.
    node->cpu = cpu.withoutLoops();
    if (!libsChanged) {
        itemChanged(node);
        return;
    }
    // Row 0, the annunciator node, stays; all loop nodes after it are removed and built again from
    // loop 1.
    if (node->childCount() > 1)
        removeItems(node, 1, node->childCount() - 1);
    addLoopItems(cpu, node, 1, true);
    // Image and row height follow the LIB count.
    itemChanged(node, {itemIconImagePath, itemHeight});
}

void ZDPlantModel::updateCPULoopCount(const CPUDevice &cpu)
{
    ZDCPUItem *node = findCPUItem(cpu);
    if (!node)
        return;
    // The node's copy still tells how many loops are shown, so it must not be replaced before the
    // two counts are compared.
    const int before = loopCount(node->cpu);
    const int after = loopCount(cpu);
    if (after == before)
        return;
    node->cpu = cpu.withoutLoops();
    if (after > before) {
        // Only the missing loops are added: from 4 to 8 creates loops 5 to 8 and leaves the first
        // four nodes, and a selection on them, alone.
        addLoopItems(cpu, node, before + 1, true);
    } else {
        // From 8 to 4 loops the CPU has 9 children, so 4 rows are removed from row 5 on, which are
        // loops 5 to 8. The test below keeps the annunciator node from being taken along.
        const int dropped = before - after;
        if (dropped < node->childCount())
            removeItems(node, node->childCount() - dropped, dropped);
    }
    itemChanged(node, {itemIconImagePath, itemHeight});
}

void ZDPlantModel::updateCPUDescription(const CPUDevice &cpu)
{
    if (ZDCPUItem *node = findCPUItem(cpu)) {
        // The label is built from this copy in data(), so it has to be replaced before the change
        // is signalled.
        node->cpu = cpu.withoutLoops();
        itemChanged(node, {itemDescription});
    }
}

void ZDPlantModel::updateActiveLoopPoints(const QList<const ZDGenericPoint *> &points)
{
    // Only the selected loop is refreshed; with any other node current, the call does nothing.
    ZDModelItem *current = currentItem();
    if (!current || current->type() != ZDModelItem::LOOP)
        return;
    // The loop node reads its points from the plant.
    Q_UNUSED(points);
    // The sensor and module counts are the loop's description, hence this single role.
    itemChanged(static_cast<ZDLoopItem *>(current), {itemDescription});
}

void ZDPlantModel::retranslateLoopItems()
{
    const ZDModelItem *cpus = cpusItem();
    for (int i = 0; cpus && i < cpus->childCount(); ++i) {
        const TreeItem *cpu = cpus->child(i);
        // One signal for each CPU, because a dataChanged range must lie under a single parent. The
        // range starts at the annunciator node, whose description is empty in any language.
        if (cpu->childCount() > 0)
            emit dataChanged(indexFromItem(cpu->child(0)), indexFromItem(cpu->child(cpu->childCount() - 1)),
                             {itemDescription});
    }
}

void ZDPlantModel::updateGroupsItem()
{
    // Child 2 is the groups page, by the order in which buildTree() adds the pages.
    if (const ZDModelItem *page = plantItem())
        itemChanged(page->child(2), {itemIconImagePath});
    emit updateErrorsFlag();
}

void ZDPlantModel::updateErrors()
{
    emit updateErrorsFlag();
}

ZDPlantModel::NodePlace ZDPlantModel::placeOf(const ZDModelItem *node)
{
    // A null node gives the default place. Numbers are filled in only for types of which the tree
    // holds several.
    NodePlace place;
    if (!node)
        return place;
    place.type = node->type();
    switch (place.type) {
    case ZDModelItem::CPU: place.cpuNumber = static_cast<const ZDCPUItem *>(node)->cpu.number(); break;
    case ZDModelItem::LOOP:
        place.cpuNumber = static_cast<const ZDLoopItem *>(node)->cpu.number();
        place.loopNumber = static_cast<const ZDLoopItem *>(node)->loopNumber;
        break;
    case ZDModelItem::ANNUNCIATORS: place.cpuNumber = static_cast<const ZDAnnunciatorItem *>(node)->cpuNumber; break;
    default: break;
    }
    return place;
}

const ZDModelItem *ZDPlantModel::nodeAt(const NodePlace &place) const
{
    const auto childOfType = [](const TreeItem *parent, int type) -> const ZDModelItem * {
        // Accepts a null parent, so the result of a failed CPU search can be passed in directly.
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (static_cast<const ZDModelItem *>(parent->child(i))->type() == type)
                return static_cast<const ZDModelItem *>(parent->child(i));
        return nullptr;
    };
    switch (place.type) {
    case ZDModelItem::ROOT:
    case ZDModelItem::POINT: return nullptr;
    case ZDModelItem::PLANT: return plantItem();
    case ZDModelItem::CPUS: return cpusItem();
    case ZDModelItem::CPU:
        // A CPU that is gone leads to the CPUs node.
        if (const ZDCPUItem *cpu = findCPUItem(place.cpuNumber))
            return cpu;
        return cpusItem();
    case ZDModelItem::LOOP:
        if (const ZDLoopItem *loop = findLoopItem(place.cpuNumber, place.loopNumber))
            return loop;
        // Falls back one level at a time: a lost loop gives its CPU, and if that is gone too, the
        // CPUs node. The CPU case does not call back, so the recursion ends there.
        return nodeAt({ZDModelItem::CPU, place.cpuNumber, 0});
    case ZDModelItem::ANNUNCIATORS:
        if (const ZDModelItem *annunciators = childOfType(findCPUItem(place.cpuNumber), ZDModelItem::ANNUNCIATORS))
            return annunciators;
        return nodeAt({ZDModelItem::CPU, place.cpuNumber, 0});
    default:
        // A page of the plant node (the repeaters go with a stand-alone plant).
        if (const ZDModelItem *page = childOfType(plantItem(), place.type))
            return page;
        return plantItem();
    }
}

// The relays have built the tree anew for the new type before this runs (the models connect after
// them), while the page shown stays: its node is current again, without a page request, and the
// view selects it. A node the type took away gives its place to the nearest one above it, as a
// click would: its page is shown.
void ZDPlantModel::followTypeChange()
{
    // Taken out and emptied in one step, so a place is followed once and a later type change
    // cannot return to an old one.
    const NodePlace shown = std::exchange(m_placeBeforeRebuild, NodePlace());
    // A node selected since the rebuild takes precedence over the remembered place.
    if (currentItem())
        return;
    const ZDModelItem *node = nodeAt(shown);
    if (!node)
        return;
    // A different place means nodeAt() had to fall back. For example, the repeaters page of a
    // plant turned stand-alone ends at the plant node, whose page then has to be requested.
    if (!(placeOf(node) == shown)) {
        selectItem(node);
        return;
    }
    m_currentItem = node;
    // Recording the index as well makes a click on this node a repeat, so the page already shown
    // is not requested again.
    m_lastIndex = indexFromItem(node);
    emit itemSelected(m_lastIndex);
}

void ZDPlantModel::connectPlant(Plant &plant)
{
    keep(connect(&plant, &Plant::plantTypeChanged, this, &ZDPlantModel::followTypeChange), "plantTypeChanged");
    keep(connect(&plant, &Plant::cpuDescriptionChanged, this, &ZDPlantModel::updateCPUDescription),
         "cpuDescriptionChanged");
    // The loop nodes are brought in line first, so whoever reads the error flags in answer to the
    // second call meets the new tree.
    keep(connect(&plant, &Plant::cpuLibCountChanged, this,
                 [this](const CPUDevice &cpu) {
                     updateCPULoopCount(cpu);
                     updateErrors();
                 }),
         "cpuLibCountChanged");
    keep(connect(&plant, &Plant::loopTypeChanged, this, &ZDPlantModel::onLoopTypeChanged), "loopTypeChanged");
    keep(connect(&plant, &Plant::loopOpenFlagChanged, this, &ZDPlantModel::onLoopOpenFlagChanged),
         "loopOpenFlagChanged");
}

void ZDPlantModel::onLoopTypeChanged(uint cpuIndex, uint loopIndex, int newVal)
{
    qDebug(">>>");
    // The signal counts CPUs and loops from 0, the nodes hold numbers from 1.
    ZDLoopItem *loop = findLoopItem(int(cpuIndex) + 1, int(loopIndex) + 1);
    Q_UNUSED(newVal);
    // The new value is not stored: the signal makes the views ask data(), which reads the loop
    // from the plant.
    if (loop && loop->parentItem())
        itemChanged(loop, {itemIconImagePath, itemDescription});
    qDebug("<<<");
}

void ZDPlantModel::onLoopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal)
{
    qDebug(">>>");
    ZDLoopItem *loop = findLoopItem(int(cpuIndex) + 1, int(loopIndex) + 1);
    Q_UNUSED(newVal);
    if (loop && loop->parentItem())
        itemChanged(loop, {itemIconImagePath});
    qDebug("<<<");
}

// ---- roles ----

QVariant ZDPlantModel::data(const QModelIndex &index, int role) const
{
    // Stops here because an invalid index has no node of its own whose type could be read.
    if (!index.isValid()) {
        qCritical("Indice non valido!!!");
        return QVariant();
    }
    const ZDModelItem *node = nodeOf(index);
    switch (role) {
    case itemIconImagePath:
        // The image follows the present plant type; without a linked plant the one stored when the
        // node was built is used, at the end of this case.
        if (node->type() == ZDModelItem::PLANT && plant())
            return plantImage(*plant());
        if (node->type() == ZDModelItem::LOOP)
            return loopImage(plantLoop(*static_cast<const ZDLoopItem *>(node)));
        if (node->type() == ZDModelItem::CPU) {
            const CPUDevice &cpu = static_cast<const ZDCPUItem *>(node)->cpu;
            const int board = cpuBoardType(cpu.number());
            // Up to two active LIBs give the compact picture, three or more the full one; the
            // count is that of the node's copy, which the update methods keep current.
            if (cpu.getActiveLibCount() <= kCompactLibs) {
                const QString image = branded("centrale%1.png", board);
                ZD_DEBUG_ONCE(QStringLiteral("IMAGE SET << ") + image);
                return image;
            }
            const QString image = branded("centraleIntera%1.png", board);
            ZD_DEBUG_ONCE(QStringLiteral("IMAGE SET a << ") + image);
            return image;
        }
        // Pages, the CPUs node and the annunciators have fixed images, set when the node was made.
        return node->data(0);
    case itemDescription:
        if (node->type() == ZDModelItem::CPU) {
            const CPUDevice &cpu = static_cast<const ZDCPUItem *>(node)->cpu;
            return cpuLabel(cpu, Configuration::getCpuTypeName(cpuBoardType(cpu.number())));
        }
        if (node->type() == ZDModelItem::LOOP) {
            const ZDLoop *loop = plantLoop(*static_cast<const ZDLoopItem *>(node));
            const int sensors = loop ? int(loop->countPoints(7, ZD_FAMILY_SENSOR, 1)) : 0;
            const int modules = loop ? int(loop->countPoints(7, ZD_FAMILY_MODULE, 3)) : 0;
            // A loop without points, or one the plant does not have, shows no text instead of two
            // zeros.
            if (sensors <= 0 && modules <= 0)
                return QString();
            return qtTrId("SHORT_LABEL_SENSOR") + QStringLiteral(": ") + QString::number(sensors) + QLatin1Char('\n')
                + qtTrId("SHORT_LABEL_MODULE") + QStringLiteral(": ") + QString::number(modules);
        }
        return QString();
    case itemHeight:
        // Has to use the same limit as the CPU image above: 2 LIBs give 64 pixels, 3 give 96.
        return node->type() == ZDModelItem::CPU
                && static_cast<const ZDCPUItem *>(node)->cpu.getActiveLibCount() > kCompactLibs
            ? kTallRowHeight
            : kRowHeight;
    case itemEnabled: return true;
    // The standard Qt roles are answered with nothing, so content comes only through the model's
    // own roles.
    case Qt::DisplayRole: qDebug("Qt::DisplayRole"); return QVariant();
    case Qt::DecorationRole: qDebug("Qt::DecorationRole"); return QVariant();
    case Qt::EditRole: qDebug("Qt::EditRole"); return QVariant();
    case Qt::BackgroundRole: qDebug("Qt::BackgroundRole"); return QVariant();
    case Qt::SizeHintRole: qDebug("Qt::SizeHintRole"); return QSize(kRowHeight, kRowHeight);
    default:
        qDebug().noquote() << QStringLiteral("ZDPlantModel::data:Role ") + QString::number(role)
                + QStringLiteral("\tNot Handled");
        return QVariant();
    }
}

bool ZDPlantModel::setData(const QModelIndex &, const QVariant &, int)
{
    qDebug("Cosa ci faccio qui ?");
    // Refuses all edits, although the flags given to the base class mark the items as editable.
    return false;
}

int ZDPlantModel::getRowPixelHeight(QModelIndex index)
{
    qDebug() << index;
    // The same for all rows; the taller CPU rows are known only through the itemHeight role.
    return kRowHeight;
}

int ZDPlantModel::getActiveCPULoopCount()
{
    qDebug("ZDPlantModel::getActiveCPULoopCount()");
    const ZDModelItem *current = currentItem();
    // -1 tells "no CPU selected" apart from a CPU with 0 loops.
    if (!current || current->type() != ZDModelItem::CPU)
        return -1;
    return loopCount(static_cast<const ZDCPUItem *>(current)->cpu);
}

bool ZDPlantModel::getSelectedLoop(int *cpuIndex, int *loopIndex) const
{
    const ZDModelItem *current = currentItem();
    if (!current || current->type() != ZDModelItem::LOOP)
        return false;
    const auto *loop = static_cast<const ZDLoopItem *>(current);
    // Either pointer may be null when the caller does not need that value, and neither target is
    // written when false is returned. The results count from 0, so CPU 1, loop 3 gives 0 and 2.
    if (cpuIndex)
        *cpuIndex = qMax(0, loop->cpu.number() - 1);
    if (loopIndex)
        *loopIndex = qMax(0, loop->loopNumber - 1);
    return true;
}

int ZDPlantModel::getErrorFlag(QModelIndex index)
{
    if (!index.isValid())
        return 0;
    const ZDModelItem *node = nodeOf(index);
    const Plant *plant = this->plant();
    // The flags come from the plant itself and not from the node copies, so without one nothing is
    // reported.
    if (!plant)
        return 0;
    switch (node->type()) {
    case ZDModelItem::GROUPS: return plant->getGroupsCBEErrorCount() > 0 ? 2 : 0;
    case ZDModelItem::CPUS: return cpusErrorFlag(plant->cpuSystem);
    case ZDModelItem::CPU: {
        // The node supplies only the number; the live CPU is looked up because the node's copy
        // carries no loops.
        const CPUDevice *cpu = plant->cpuSystem.cpu(static_cast<const ZDCPUItem *>(node)->cpu.number() - 1);
        return cpu ? cpuErrorFlag(*cpu) : 0;
    }
    case ZDModelItem::LOOP: {
        const auto *loop = static_cast<const ZDLoopItem *>(node);
        return loopErrorFlag(plant->cpuSystem.cpu(loop->cpu.number() - 1), loop->loopNumber);
    }
    case ZDModelItem::ANNUNCIATORS: {
        const CPUDevice *cpu = plant->cpuSystem.cpu(static_cast<const ZDAnnunciatorItem *>(node)->cpuNumber - 1);
        // Covers just the filter conflict; the CPU's own node shows the same conflict together
        // with its other conditions.
        return cpu && cpu->annunciators().hasConflictingFilters() ? 1 : 0;
    }
    default: return 0;
    }
}

QString ZDPlantModel::getInfoToolTip(QModelIndex index)
{
    if (!index.isValid())
        return QString();
    const char *id = toolTipId(nodeOf(index)->type());
    return id ? qtTrId(id) : QString();
}

QString ZDPlantModel::nodeTitle(QModelIndex index)
{
    if (!index.isValid())
        return QString();
    const ZDModelItem *node = nodeOf(index);
    switch (node->type()) {
    case ZDModelItem::PLANT:
        if (plant() && !plant()->getDescription().isEmpty())
            return plant()->getDescription();
        // A plant without a description falls through to the general text for its type.
        break;
    // CPUs deliberately get no title from here, even though a tool tip text exists for their type.
    case ZDModelItem::CPU: return QString();
    case ZDModelItem::LOOP:
        return qtTrId("lineIndex") + QLatin1Char(' ') + QString::number(static_cast<const ZDLoopItem *>(node)->loopNumber);
    default: break;
    }
    const char *id = toolTipId(node->type());
    return id ? qtTrId(id).trimmed() : QString();
}

// ---- selection ----

void ZDPlantModel::onTreeViewItemClicked(QVariant idx)
{
    const QModelIndex index = idx.canConvert<QModelIndex>() ? idx.value<QModelIndex>() : QModelIndex();
    qDebug() << "PAGE SELECTED " << index << m_lastIndex << (index.isValid() ? "true" : "false");
    // A second click on the same node is ignored, so its page is not requested twice.
    if (index == m_lastIndex || !index.isValid())
        return;
    m_lastIndex = index;
    ZDModelItem *node = nodeOf(index);
    const ZDModelItem *previous = currentItem();
    // Leaving a CPU for another kind of node first reports -1, meaning no CPU. Going from one CPU
    // to another sends only the new number.
    if (previous && previous != node && previous->type() == ZDModelItem::CPU && node->type() != ZDModelItem::CPU)
        emit cpuPageSelected(-1);
    // Set before the page signals go out, so a receiver that calls getSelectedLoop() or
    // getActiveCPULoopCount() gets the new node.
    m_currentItem = node;

    switch (node->type()) {
    case ZDModelItem::ROOT:
    case ZDModelItem::PLANT: emit plantInfoPageSelected(); break;
    case ZDModelItem::GEN_PARAMETERS: emit generalParametersPageSelected(); break;
    case ZDModelItem::PWD_MNG: emit pwdMngPageSelected(); break;
    case ZDModelItem::AREAS: emit generalAreasPageSelected(); break;
    case ZDModelItem::GROUPS: emit generalGroupsPageSelected(); break;
    case ZDModelItem::REPEATERS: emit repeatersPageSelected(); break;
    case ZDModelItem::CPUS: emit generalCPUsPageSelected(); break;
    // This signal carries the CPU number counted from 1, while the loop and annunciator signals
    // below carry indexes from 0. CPU 2 is sent as 2 here and as 1 there.
    case ZDModelItem::CPU: emit cpuPageSelected(static_cast<ZDCPUItem *>(node)->cpu.number()); break;
    case ZDModelItem::LOOP: {
        const auto *loop = static_cast<ZDLoopItem *>(node);
        emit loopPageSelected(loop->cpu.number() - 1, loop->loopNumber - 1);
        break;
    }
    case ZDModelItem::POINT: emit pointPageSelected(nullptr); break;
    case ZDModelItem::ANNUNCIATORS:
        emit annunciatorPageSelected(static_cast<ZDAnnunciatorItem *>(node)->cpuNumber - 1);
        break;
    default: emit generalParametersPageSelected(); break;
    }
}

void ZDPlantModel::selectItem(const TreeItem *item)
{
    const QModelIndex index = indexFromItem(item);
    // Takes the same path as a click, so the page is requested first; itemSelected then lets the
    // view follow. It is sent even if the click was ignored as a repeat.
    onTreeViewItemClicked(QVariant::fromValue(index));
    emit itemSelected(index);
}

void ZDPlantModel::onSelectCPURqst(uint cpuIndex)
{
    // The request counts from 0. A CPU without a node, such as a disabled one, is ignored.
    if (const ZDCPUItem *cpu = findCPUItem(int(cpuIndex) + 1))
        selectItem(cpu);
}

// The first child of the plant node of that type, unless it is current.
void ZDPlantModel::selectPageItem(int type)
{
    const ZDModelItem *page = plantItem();
    for (int i = 0; page && i < page->childCount(); ++i) {
        const auto *node = static_cast<const ZDModelItem *>(page->child(i));
        if (node->type() == type) {
            // When the page is already current neither a page request nor itemSelected is sent,
            // and the search still ends here.
            if (node != currentItem())
                selectItem(node);
            return;
        }
    }
}

void ZDPlantModel::onSelectAreaIndex(int)
{
    // The area index is not used: the request only brings up the areas page.
    selectPageItem(ZDModelItem::AREAS);
}

void ZDPlantModel::onSelectGroupIndex(int)
{
    selectPageItem(ZDModelItem::GROUPS);
}

void ZDPlantModel::selectLoopItem(int cpuNumber, int loopNumber)
{
    const ZDCPUItem *cpu = findCPUItem(cpuNumber);
    if (!cpu)
        return;
    // Sent before the selection so that the branch is open when the view is asked to show a node
    // inside it.
    emit expandModelIndex(indexFromItem(cpusItem()));
    // A loop number of 0 or less selects the CPU itself. A positive number without a node gives
    // null, and the selection then stays as it is.
    const TreeItem *target = loopNumber > 0 ? static_cast<const TreeItem *>(findLoopItem(cpuNumber, loopNumber)) : cpu;
    if (target && target != currentItem())
        selectItem(target);
}

void ZDPlantModel::selectPoint(int cpuAddress, int lineIdx, int address, int family)
{
    // The loop is selected first, so its page request precedes the point. If that loop is already
    // current, only the point signal follows.
    selectLoopItem(cpuAddress, lineIdx);
    Plant *plant = this->plant();
    emit pointPageSelected(plant ? plant->getPoint(cpuAddress - 1, lineIdx - 1, address - 1, family) : nullptr);
}

void ZDPlantModel::onSelectSensor(int cpuAddress, int lineIdx, int address)
{
    // Sensors and modules are told apart by family, so the same address can be asked for in
    // either.
    selectPoint(cpuAddress, lineIdx, address, ZD_FAMILY_SENSOR);
}

void ZDPlantModel::onSelectModule(int cpuAddress, int lineIdx, int address)
{
    selectPoint(cpuAddress, lineIdx, address, ZD_FAMILY_MODULE);
}
