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
    if (!canBeSelected(index))
        return;
    const auto *output = static_cast<const ModuleSubTestItem *>(getItem(index));
    m_cpu = output->cpu;
    m_loop = output->loop;
    m_module = output->module;
    m_sub = output->sub;
    updateSelectionText();
    if (Plant *plant = this->plant())
        plant->setWalkTestPoint(m_cpu, m_loop, m_module, m_sub);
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

bool WalkTestModel::checkSelectedPoint()
{
    Plant *plant = this->plant();
    if (m_cpu <= 0 || m_loop <= 0 || m_module <= 0 || !plant)
        return true;
    const ZDGenericPoint *module = compiledModule(*plant, m_cpu, m_loop, m_module);
    if (module && module->isValid() && (m_sub <= 0 || module->isValid(m_sub - 1)))
        return true;
    clearSelection();
    return false;
}

// The CPUs with outputs and, in walk-test mode 2, the plant's walk-test point as the selection.
void WalkTestModel::build()
{
    clearSelection();
    Plant *plant = this->plant();
    if (!plant)
        return;
    for (int c = 0; c < plant->cpuSystem.count(); ++c)
        addCpu(*plant, c);
    if (plant->walkTest == 2 && plant->walkTestCPUID > 0 && plant->walkTestLoopID > 0 && plant->walkTestModuleID > 0) {
        m_cpu = plant->walkTestCPUID;
        m_loop = plant->walkTestLoopID;
        m_module = plant->walkTestModuleID;
        m_sub = plant->walkTestSubID;
        updateSelectionText();
    }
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

void WalkTestModel::clearSelection()
{
    m_text.clear();
    m_cpu = m_loop = m_module = m_sub = -1;
}

// "CPU.loop.address" with the channel's own address for ZEFA channels, else "CPU.loop.address.sub"
// for a channel; then a blank and the output's description, if any.
void WalkTestModel::updateSelectionText()
{
    Plant *plant = this->plant();
    if (!plant)
        return;
    const ZDGenericPoint *module = plant->getPoint(m_cpu - 1, m_loop - 1, m_module - 1, ZD_FAMILY_MODULE);
    QString description;
    if (module) {
        if (m_sub <= 0)
            description = module->description;
        else if (m_sub <= int(module->channels.size()))
            description = module->channels[size_t(m_sub - 1)].description;
    }
    QString text;
    if (module && channelsOnOwnAddresses(*module))
        text = QStringLiteral("%1.%2.%3").arg(m_cpu).arg(m_loop).arg(m_sub <= 0 ? m_module : m_module + m_sub - 1);
    else if (m_sub > 0)
        text = QStringLiteral("%1.%2.%3.%4").arg(m_cpu).arg(m_loop).arg(m_module).arg(m_sub);
    else
        text = QStringLiteral("%1.%2.%3").arg(m_cpu).arg(m_loop).arg(m_module);
    m_text = description.isEmpty() ? text : text + QLatin1Char(' ') + description;
}
