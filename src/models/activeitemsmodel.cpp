/*
 * Builds the tree from which a zone, a CPU or something on its loops is picked, and answers the
 * addresses of what was picked. rebuildModel replaces the whole tree: buildZones fills it from the
 * plant's areas, or buildCpus goes down through addLoop and addPoints, taking the loops from
 * compiledLoops. select keeps the chosen node in m_selected, and the address getters climb from
 * that node to the first one of their kind. A rebuild clears the selection, so addresses have to
 * be read before it.
 */
#include "activeitemsmodel.h"

#include <QDebug>

#include <algorithm>

#include "configuration.h"
#include "plant.h"
#include "zdlib.h"

namespace {

// Every protocol: a filter entry names a device by CPU, line, address and channel, so APOLLO
// devices are targets like the others.
constexpr int kAllProtocols = ZD_PROTOCOL_ADV | ZD_PROTOCOL_ZEFA | ZD_PROTOCOL_APOLLO;
constexpr int kInputs = PointType::PT_INPUT;
constexpr int kInputsAndOutputs = PointType::PT_IN_OUT;

bool hasDetectors(const ZDLoop &loop)
{
    return loop.countPoints(kAllProtocols, ZD_FAMILY_SENSOR, kInputs) > 0;
}

// Modules count as inputs or outputs, detectors above only as inputs, so a loop holding nothing
// but output modules still has modules.
bool hasModules(const ZDLoop &loop)
{
    return loop.countPoints(kAllProtocols, ZD_FAMILY_MODULE, kInputsAndOutputs) > 0;
}

ActiveItem *addNode(TreeItem *parent, int address, int type, const QString &description,
                    const QString &iconName = QString(), bool selectable = true)
{
    auto *item = new ActiveItem(address, type, description, iconName, selectable, parent);
    parent->appendChild(item);
    return item;
}

QString numbered(int number, const QString &text)
{
    return QString::number(number) + QLatin1Char(':') + text;
}

} // namespace

QVector<CompiledLoop> compiledLoops(const CPUDevice &cpu)
{
    QVector<CompiledLoop> out;
    if (!cpu.isEnabled())
        return out;
    const int perBoard = ZDLib::loopsPerBoard();
    // Numbers come from positions, so a disabled board or an empty position leaves a gap instead
    // of moving the later loops up. With 4 loops per board, position 2 on board 1 would be number
    // 1 × 4 + 2 + 1 = 7.
    for (int b = 0; b < int(cpu.libs().size()); ++b) {
        const ZDLib &lib = cpu.libs()[size_t(b)];
        if (!lib.isEnabled())
            continue;
        for (int position = 0; position < perBoard; ++position)
            if (const ZDLoop *loop = lib.loop(position))
                out.append({b * perBoard + position + 1, loop});
    }
    return out;
}

// ---- ActiveItem ----

ActiveItem::ActiveItem() : ActiveItem(-1, ROOT, QString(), QString(), false, nullptr)
{
}

ActiveItem::ActiveItem(int address, int type, const QString &description, const QString &iconName, bool selectable,
                       TreeItem *parent)
    : TreeItem(QVariantList(), parent)
    , m_address(address)
    , m_type(type)
    , m_description(description)
    , m_iconName(iconName)
    , m_selectable(selectable)
{
}

// ---- ActiveItemsModel ----

ActiveItemsModel::ActiveItemsModel(QObject *parent)
    : TreeModel(new ActiveItem(), 4, Qt::ItemIsSelectable | Qt::ItemIsEnabled,
                {{itemIconName, "itemIconName"},
                 {itemAddress, "itemAddress"},
                 {itemDescription, "itemDescription"},
                 {selectable, "selectable"}},
                parent)
{
}

QVariant ActiveItemsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The cast holds because the root and the nodes addNode makes are ActiveItem objects; a plain
    // TreeItem in this tree would break it.
    const auto *item = static_cast<const ActiveItem *>(getItem(index));
    switch (role) {
    case itemIconName:
        return item->iconName();
    case itemAddress:
        return item->address();
    case itemDescription:
        return item->description();
    case selectable:
        return item->selectable();
    default:
        qDebug().noquote() << "ActiveItemsModel::data:Role: " + QString::number(role) + "\tNot Handled";
        return QVariant();
    }
}

void ActiveItemsModel::select(const QModelIndex &index)
{
    m_selected.clear();
    if (index.isValid())
        m_selected = getItem(index);
}

// select() does not ask this, so the caller has to. Group nodes answer false, and so do CPU nodes
// when detectors or modules are shown.
bool ActiveItemsModel::canBeSelected(const QModelIndex &index) const
{
    return index.isValid() && static_cast<const ActiveItem *>(getItem(index))->selectable();
}

QModelIndex ActiveItemsModel::getFirstIndex() const
{
    return index(0, 0);
}

void ActiveItemsModel::rebuildModel(int deviceType, bool skipEmpty)
{
    qInfo().noquote() << "ActiveItemsModel::rebuildModel: " + QString::number(deviceType) + QLatin1Char('\t') +
            (skipEmpty ? QStringLiteral("true") : QStringLiteral("false"));
    rebuildTree(new ActiveItem(), [&](TreeItem *) {
        // The selection is dropped first, since it belongs to the old tree. Without a plant, or
        // with neither the zones nor the CPU bit, the tree stays a bare root: 4 alone gives
        // nothing, 6 gives CPUs down to their detectors.
        m_selected.clear();
        if (!plant())
            return;
        if (deviceType & DEV_ZONES)
            buildZones(skipEmpty);
        else if (deviceType & DEV_CPUS)
            buildCpus(deviceType, skipEmpty);
    });
}

// Model indexes are short-lived in Qt, so the list is good only until the next rebuild.
QModelIndexList ActiveItemsModel::getParentIndexes() const
{
    QModelIndexList out;
    for (int row = 0; row < rowCount(); ++row)
        out << index(row, 0);
    qInfo().noquote() << "getParentIndexes: " + QString::number(out.size());
    return out;
}

int ActiveItemsModel::getSelectedCPUAddress() const
{
    return getSelectedAddress(ActiveItem::CPU);
}

int ActiveItemsModel::getSelectedLoopAddress() const
{
    return getSelectedAddress(ActiveItem::LOOP);
}

int ActiveItemsModel::getSelectedPointAddress() const
{
    return getSelectedAddress(ActiveItem::POINT);
}

int ActiveItemsModel::getSelectedSubAddress() const
{
    return getSelectedAddress(ActiveItem::CHANNEL);
}

// 0 means the "ALL" node, zones count from 1, and -1 means that no zone is selected.
int ActiveItemsModel::getSelectedAreaAddress() const
{
    return getSelectedAddress(ActiveItem::ZONE);
}

void ActiveItemsModel::forgetItems(const TreeItem *top)
{
    const TreeItem *selected = m_selected.get();
    if (selected && selected->isInside(top))
        m_selected.clear();
}

int ActiveItemsModel::getSelectedAddress(int type) const
{
    // With channel 2 of point 15 on loop 3 of CPU 1 selected, the walk passes channel, point, loop
    // and CPU, so LOOP answers 3, while ZONE runs past the root and gives -1. Group nodes on the
    // way are passed over, as no getter asks for their type.
    for (const TreeItem *item = m_selected.get(); item; item = item->parentItem()) {
        const auto *node = static_cast<const ActiveItem *>(item);
        if (node->type() == type)
            return node->address();
    }
    return -1;
}

// "ALL", and under it every zone (with skipEmpty, only those with devices).
void ActiveItemsModel::buildZones(bool skipEmpty)
{
    const ZDAreasSystem &areas = plant()->areas;
    // "ALL" is added whatever skipEmpty says, with address 0, which no zone below it uses.
    TreeItem *all = addNode(root(), 0, ActiveItem::ZONE, QStringLiteral("ALL"),
                            Configuration::instance()->getBrandedIcon(QStringLiteral("PlantAreas%1.png"), 255));
    for (int i = 0; i < areas.count(); ++i) {
        const ZDArea *area = areas.area(i);
        // The zone number is the position plus 1, so zones left out leave gaps: with the second of
        // three empty, the list shows 1 and 3.
        if (skipEmpty && area->sensorCount + area->moduleCount < 1)
            continue;
        addNode(all, i + 1, ActiveItem::ZONE, numbered(i + 1, area->description));
    }
}

// The enabled CPUs; with the detector or module bit, only those that have such devices, not
// selectable themselves, with their loops below.
void ActiveItemsModel::buildCpus(int deviceType, bool skipEmpty)
{
    const Plant &plant = *this->plant();
    const bool detectors = deviceType & DEV_DETECTORS;
    const bool modules = deviceType & DEV_MODULES;
    for (const CPUDevice &cpu : plant.cpuSystem.cpus()) {
        if (!cpu.isEnabled())
            continue;
        const QVector<CompiledLoop> loops = compiledLoops(cpu);
        auto any = [&](bool (*has)(const ZDLoop &)) {
            return std::any_of(loops.cbegin(), loops.cend(), [&](const CompiledLoop &l) { return has(*l.loop); });
        };
        const bool cpuHasModules = any(hasModules);
        // Left out when something was asked for and this CPU has none of it. A CPU with modules
        // only is dropped for detectors alone (6) but stays for both kinds (14); with neither bit
        // every enabled CPU stays.
        if ((detectors || modules) && !(detectors && any(hasDetectors)) && !(modules && cpuHasModules))
            continue;
        const QString icon = Configuration::instance()->getBrandedIcon(QStringLiteral("centrale%1.png"),
                                                                       plant.getCPUType(cpu.number() - 1));
        ActiveItem *node =
            addNode(root(), cpu.number(), ActiveItem::CPU, numbered(cpu.number(), cpu.description()), icon);
        // The plain CPU list ends here: its nodes stay selectable, and skipEmpty plays no part.
        if (!detectors && !modules)
            continue;
        node->setSelectable(false);
        for (const CompiledLoop &loop : loops)
            if ((detectors && hasDetectors(*loop.loop)) || (modules && cpuHasModules))
                addLoop(node, loop, deviceType, skipEmpty);
    }
}

// The loop node with its detectors and modules; under a group node each when it has both.
void ActiveItemsModel::addLoop(TreeItem *cpuNode, const CompiledLoop &loop, int deviceType, bool skipEmpty)
{
    TreeItem *node = addNode(cpuNode, loop.number, ActiveItem::LOOP, QString::number(loop.number),
                             Configuration::instance()->getBrandedIcon(QStringLiteral("loop%1.png"), 255));
    // Both flags are needed before any point is added, because each also decides whether the other
    // kind gets a group node.
    const bool detectors = (deviceType & DEV_DETECTORS) && hasDetectors(*loop.loop);
    const bool modules = (deviceType & DEV_MODULES) && hasModules(*loop.loop);
    if (detectors) {
        TreeItem *parent = modules ? addNode(node, 1, ActiveItem::GROUP, qtTrId("CSV_PT_SENSOR"),
                                             QStringLiteral("sensore.png"), false)
                                   : node;
        addPoints(parent, *loop.loop, ZD_FAMILY_SENSOR, skipEmpty);
    }
    if (modules) {
        TreeItem *parent = detectors ? addNode(node, 2, ActiveItem::GROUP, qtTrId("CSV_PT_MODULE"),
                                               QStringLiteral("Moduli.png"), false)
                                     : node;
        addPoints(parent, *loop.loop, ZD_FAMILY_MODULE, skipEmpty);
    }
}

void ActiveItemsModel::addPoints(TreeItem *parent, const ZDLoop &loop, int family, bool skipEmpty)
{
    for (const auto &point : family == ZD_FAMILY_SENSOR ? loop.sensors() : loop.modules()) {
        // An entry can be null, so that test comes first and applies whatever skipEmpty says;
        // isValid() is asked only of real points.
        if (!point || (skipEmpty && !point->isValid()))
            continue;
        TreeItem *node =
            addNode(parent, point->address, ActiveItem::POINT, numbered(point->address, point->description));
        // A point whose channels are all left out stays in the tree as a node without children.
        // The channel's own index is both its address and the number in its text.
        for (const ZDGenericSubPoint &channel : point->channels)
            if (!skipEmpty || channel.isValid())
                addNode(node, channel.subIndex(), ActiveItem::CHANNEL,
                        numbered(channel.subIndex(), channel.description));
    }
}
