#include "walktestmodel.h"

#include <QDebug>

#include <algorithm>
#include <numeric>

#include "activeitemsmodel.h"
#include "configuration.h"
#include "plant.h"
#include "zdlib.h"

namespace {

// Outputs of the ADV and ZEFA protocols.
constexpr int kProtocols = ZD_PROTOCOL_ADV | ZD_PROTOCOL_ZEFA;
constexpr int kOutputs = PointType::PT_OUTPUT;

const QString kNoIcon = QStringLiteral("null.png");

int outputCount(const ZDLoop &loop)
{
    return int(loop.countPoints(kProtocols, ZD_FAMILY_MODULE, kOutputs));
}

// "text" or "text: description".
QString withDescription(const QString &text, const QString &description)
{
    return description.isEmpty() ? text : text + QStringLiteral(": ") + description;
}

// Channels of ZEFA devices take consecutive addresses of their own.
bool channelsOnOwnAddresses(const ZDGenericPoint &module)
{
    return module.series == ZD_SERIES_ZEFA || module.protocol == ZD_PROTOCOL_ZEFA;
}

// The module at CPU, loop and address (all 1-based) when the image holds it: on an enabled
// board of an enabled CPU. Null otherwise.
const ZDGenericPoint *compiledModule(Plant &plant, int cpu, int loop, int address)
{
    const CPUDevice *device = plant.cpuSystem.cpu(cpu - 1);
    if (!device)
        return nullptr;
    const QVector<CompiledLoop> loops = compiledLoops(*device);
    const bool compiled =
        std::any_of(loops.cbegin(), loops.cend(), [&](const CompiledLoop &l) { return l.number == loop; });
    return compiled ? plant.getPoint(cpu - 1, loop - 1, address - 1, ZD_FAMILY_MODULE) : nullptr;
}

// The channel (0-based) of a module that a walk-test point's sub-address names: the configuration
// keeps (sub-address - 1), a sub-address below 1 counting as 1, so a module of one output is
// named by 0 or 1 alike and a module of several by its channel, channel 1 for 0.
int channelOf(int sub)
{
    return std::max(sub, 1) - 1;
}

// The sub-address of the walk-test point that names an output of the tree: a module's own output
// (the node's sub 0) is sub-address 1, as the configuration keeps it and gives it back, so that
// the plant holds one number for it in the session and after its file is opened again.
int subAddressOf(int sub)
{
    return channelOf(sub) + 1;
}

} // namespace

WalkTestItem::WalkTestItem()
    : TreeItem({QStringLiteral("pointItemIconName"), QStringLiteral("itemIndex"), QStringLiteral("itemDescription")})
{
}

ModuleSubTestItem::ModuleSubTestItem(int cpu, int loop, int module, int sub, const QString &text, TreeItem *parent)
    : WalkTestItem({kNoIcon, QString(), text}, parent), cpu(cpu), loop(loop), module(module), sub(sub)
{
}

WalkTestModel::WalkTestModel(Plant *plant, QObject *parent)
    : TreeModel(new WalkTestItem(), 3, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled,
                {{itemIconName, "itemIconName"}, {itemIndex, "itemIndex"}, {itemDescription, "itemDescription"}},
                parent)
{
    setPlant(plant);
    build();
}

// The walk-test point changes with the mode and a choice; what it names changes with edits of the
// plant (a module removed or retyped, a board or CPU turned off, a description), of which the
// plant signals the first of each kind.
void WalkTestModel::connectPlant(Plant &plant)
{
    keep(connect(&plant, &Plant::walkTestChanged, this, [this] { takePlantPoint(); }), "walkTestChanged");
    keep(connect(&plant, &Plant::plantDataChanged, this, [this] { takePlantPoint(); }), "plantDataChanged");
}

QVariant WalkTestModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role < itemIconName || role > itemDescription) {
        qDebug().noquote() << "WalkTestModel::data:Role " + QString::number(role) + "\tNot Handled";
        return QVariant();
    }
    return getItem(index)->data(role - itemIconName);
}

bool WalkTestModel::removeRows(int row, int count, const QModelIndex &parent)
{
    return removeItems(getItem(parent), row, count);
}

bool WalkTestModel::canBeSelected(const QModelIndex &index) const
{
    return index.isValid() && static_cast<const WalkTestItem *>(getItem(index))->type() == WalkTestItem::OUTPUT;
}

void WalkTestModel::select(const QModelIndex &index)
{
    Plant *plant = this->plant();
    if (!canBeSelected(index) || !plant)
        return;
    const auto *output = static_cast<const ModuleSubTestItem *>(getItem(index));
    plant->setWalkTestPoint(output->cpu, output->loop, output->module, subAddressOf(output->sub));
    takePlantPoint();
}

QString WalkTestModel::getCurrentSelectedItemName() const
{
    return m_text.isEmpty() ? qtTrId("WALK_TEST_OUTPUT_SELECTION") : m_text;
}

QModelIndex WalkTestModel::getFirstIndex() const
{
    qDebug() << "getFirstIndex()";
    return index(0, 0);
}

void WalkTestModel::rebuildModel()
{
    beginResetModel();
    replaceRoot(new WalkTestItem());
    build();
    endResetModel();
}

bool WalkTestModel::checkSelectedPoint() const
{
    return pointValid();
}

bool WalkTestModel::pointValid() const
{
    Plant *plant = this->plant();
    if (!plant || plant->walkTest != 2)
        return true;
    if (m_cpu <= 0 || m_loop <= 0 || m_module <= 0)
        return false;
    const ZDGenericPoint *module = compiledModule(*plant, m_cpu, m_loop, m_module);
    const int channel = channelOf(m_sub);
    return module && module->isValid() && module->isValid(channel)
        && module->subInputType(channel) == PointType::PT_OUTPUT;
}

// The CPUs with outputs; the plant's walk-test point as the selection, announced.
void WalkTestModel::build()
{
    if (Plant *plant = this->plant()) {
        for (int c = 0; c < plant->cpuSystem.count(); ++c)
            addCpu(*plant, c);
    }
    takePlantPoint(true);
}

// A CPU node when the loops the image holds have outputs; a loop node per such loop, with its
// output modules and the multi-channel modules with their output channels.
void WalkTestModel::addCpu(const Plant &plant, int cpuIndex)
{
    const CPUDevice &cpu = *plant.cpuSystem.cpu(cpuIndex);
    const QVector<CompiledLoop> loops = compiledLoops(cpu);
    const int outputs = std::accumulate(loops.cbegin(), loops.cend(), 0,
                                        [](int n, const CompiledLoop &l) { return n + outputCount(*l.loop); });
    if (outputs <= 0)
        return;
    Configuration *config = Configuration::instance();
    const QString name =
        cpu.description().isEmpty() ? QStringLiteral("#%1").arg(cpu.number()) : cpu.description();
    auto *cpuNode = new CPUWalkTestItem(
        {config->getBrandedIcon(QStringLiteral("centrale%1.png"), plant.getCPUType(cpuIndex)), cpu.number(), name},
        root());
    root()->appendChild(cpuNode);
    for (const CompiledLoop &loop : loops) {
        if (outputCount(*loop.loop) <= 0)
            continue;
        auto *loopNode = new LoopWalkTestItem(
            {config->getBrandedIcon(QStringLiteral("loop%1.png")), QString(), QStringLiteral("#%1").arg(loop.number)},
            cpuNode);
        cpuNode->appendChild(loopNode);
        int position = -1;
        ZDGenericPoint m;
        while (loop.loop->nextModule(kOutputs, position, m)) {
            const QString head = QString::number(m.address) + QStringLiteral(" - ");
            if (m.channels.empty()) {
                if (m.isValid() && m.inputType == PointType::PT_OUTPUT)
                    loopNode->appendChild(new ModuleSubTestItem(
                        cpu.number(), loop.number, m.address, 0,
                        withDescription(head + pointTypeName(m.family, m.protocol, m.series, m.hwType, m.subType),
                                        m.description),
                        loopNode));
                continue;
            }
            ModuleWalkTestItem *group = nullptr;
            for (int i = 0; i < int(m.channels.size()); ++i) {
                if (!m.isValid(i) || m.subInputType(i) != PointType::PT_OUTPUT)
                    continue;
                if (!group) {
                    group = new ModuleWalkTestItem(
                        {kNoIcon, QString(), withDescription(head + hardwareTypeName(m.hwType), m.description)},
                        loopNode);
                    loopNode->appendChild(group);
                }
                const ZDGenericSubPoint &ch = m.channels[size_t(i)];
                const QString address = channelsOnOwnAddresses(m) ? QString::number(m.address + i)
                                                                  : QStringLiteral("%1.%2").arg(m.address).arg(i + 1);
                group->appendChild(new ModuleSubTestItem(
                    cpu.number(), loop.number, m.address, i + 1,
                    withDescription(address + QStringLiteral(" - ") + subTypeRow(ch.subType).name, ch.description),
                    group));
            }
        }
    }
}

// The text names the output the configuration gets from the point (see channelOf): a module's
// own address for a module of one output, "CPU.loop.address.channel" for a channel of a module of
// several (a ZEFA channel: its own address), then a blank and the output's description, if any.
// Where no module lies at the point, its address as the plant holds it.
void WalkTestModel::takePlantPoint(bool announce)
{
    const QString text = m_text;
    const bool valid = m_valid;
    m_text.clear();
    m_cpu = m_loop = m_module = m_sub = -1;
    Plant *plant = this->plant();
    if (plant && plant->walkTest == 2) {
        m_cpu = plant->walkTestCPUID;
        m_loop = plant->walkTestLoopID;
        m_module = plant->walkTestModuleID;
        m_sub = plant->walkTestSubID;
    }
    if (m_cpu > 0 && m_loop > 0 && m_module > 0) {
        const ZDGenericPoint *module = plant->getPoint(m_cpu - 1, m_loop - 1, m_module - 1, ZD_FAMILY_MODULE);
        const bool known = module && module->isValid();
        const int channel = channelOf(m_sub);
        QString description;
        QString address;
        if (known && module->channels.empty() && channel == 0) {
            description = module->description;
            address = QStringLiteral("%1.%2.%3").arg(m_cpu).arg(m_loop).arg(m_module);
        } else if (known && !module->channels.empty() && channel < int(module->channels.size())) {
            description = module->channels[size_t(channel)].description;
            address = channelsOnOwnAddresses(*module)
                          ? QStringLiteral("%1.%2.%3").arg(m_cpu).arg(m_loop).arg(m_module + channel)
                          : QStringLiteral("%1.%2.%3.%4").arg(m_cpu).arg(m_loop).arg(m_module).arg(channel + 1);
        } else if (m_sub > 0) {
            address = QStringLiteral("%1.%2.%3.%4").arg(m_cpu).arg(m_loop).arg(m_module).arg(m_sub);
        } else {
            address = QStringLiteral("%1.%2.%3").arg(m_cpu).arg(m_loop).arg(m_module);
        }
        m_text = description.isEmpty() ? address : address + QLatin1Char(' ') + description;
    }
    m_valid = pointValid();
    if (announce || text != m_text || valid != m_valid)
        emit selectionChanged();
}
