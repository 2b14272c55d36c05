/*
 * Presents the CPUs after the first as rows over m_cpus, a copy without loops, and sends edits out
 * as signals. setData checks a request and ends in refuse, which has the page put the old value
 * back, or in accept, which edits the full CPU, stores it without loops and emits it. Switching a
 * CPU on also writes the panel-wide record directly. Changes made in the plant return through
 * updateCPU, which takes over the values named by the roles.
 */
#include "zdcpumodel.h"

#include <QDebug>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "configuration.h"
#include "plant.h"
#include "zdlib.h"
#include "zdquestions.h"

namespace {

// Given to the table as a whole; the read-only roles are turned down in setData instead.
const Qt::ItemFlags kCpuFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;

// The board code of a CPU in the panel-wide record; 255 (no board) while the record is not at the
// current version.
int boardType(int cpuIndex)
{
    return KRData::read_block<KRData::IF_KrxProg>(KRConf::instance()->krx_block(), uint8_t(255),
                                                  [&](const KRData::IF_KrxProg &r) { return r.get_cpu_type(uint32_t(cpuIndex)); });
}

// The installed bit of CPU `cpuIndex` in the panel-wide record of the image.
void markInstalled(int cpuIndex)
{
    // The access tests false when the record cannot be written. That is only logged, and the
    // caller gets no result.
    const KRData::WriteAccess<KRData::IF_KrxProg> record(KRConf::instance()->krx_block());
    if (record)
        record->set_cpu_installed(cpuIndex, true);
    else
        qWarning() << "ZDCPUModel: panel-wide record not at the current version";
}

} // namespace

ZDCPUModel::ZDCPUModel(const Plant *plant, QObject *parent)
    : TableModel({QStringLiteral("icon"), QStringLiteral("index"), QStringLiteral("enabled"), QStringLiteral("libs"),
                  QStringLiteral("sib"), QStringLiteral("ups"), QStringLiteral("description")},
                 kCpuFlags, parent)
{
    // Signal arguments that travel by value, also through queued connections.
    static const int argumentTypes[] = {qRegisterMetaType<CPUDevice>("CPUDevice"), qRegisterMetaType<QVector<int>>()};
    // The static array makes the type registration run once, at the first construction; its values
    // are not needed.
    Q_UNUSED(argumentTypes);
    rebuildModel(plant);
}

QString ZDCPUModel::indexText(int number)
{
    // Padded to two characters, so 2 gives "# 2" and 12 gives "#12". isSameIndex compares against
    // exactly this form.
    return QStringLiteral("#%1").arg(number, 2, 10, QLatin1Char(' '));
}

int ZDCPUModel::rows() const
{
    // The first CPU has no row: 4 CPUs give 3 rows. An empty system would give -1 without the
    // test.
    return m_cpus.isEmpty() ? 0 : m_cpus.count() - 1;
}

QVariant ZDCPUModel::cell(int row, int, int role) const
{
    const int position = row + 1;
    // Dereferenced unchecked, so the row must be below rows(); position then stays within the CPU
    // list.
    const CPUDevice &cpu = *m_cpus.cpu(position);
    switch (role) {
    case itemIconName:
        return Configuration::instance()->getBrandedIcon(QStringLiteral("centrale%1.png"), boardType(position));
    case itemIndex: return indexText(cpu.number());
    case itemEnableStat: return cpu.isEnabled();
    case itemLibCount: return cpu.getActiveLibCount();
    // Asked of the CPU system by position, not of the single CPU.
    case itemSibStat: return m_cpus.isSIBEnabled(position);
    case itemUPSPresent: return cpu.ups();
    case itemDescription: return cpu.description();
    default:
        qDebug() << "ZDCPUModel::data:Role " << role << "\tNot Handled";
        return QVariant();
    }
}

QHash<int, QByteArray> ZDCPUModel::roleNames() const
{
    // The role names differ from the column names ("itemIconName" against "icon"), so they are
    // listed one by one.
    QHash<int, QByteArray> roles = TableModel::roleNames();
    roles.insert(itemIconName, "itemIconName");
    roles.insert(itemIndex, "itemIndex");
    roles.insert(itemEnableStat, "itemEnableStat");
    roles.insert(itemLibCount, "itemLibCount");
    roles.insert(itemSibStat, "itemSibStat");
    roles.insert(itemUPSPresent, "itemUPSPresent");
    roles.insert(itemDescription, "itemDescription");
    return roles;
}

bool ZDCPUModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Guards the unchecked dereference below: an index of another model or past the last row stops
    // here.
    if (!index.isValid() || index.model() != this || index.row() >= rows())
        return refuse(index.row());
    // Qt::EditRole, the default argument, lies below this range, so a call without a role is
    // refused.
    if (role < itemIconName || role > itemDescription) {
        qDebug() << "Come mai sono qui: controllare !";
        return refuse(index.row());
    }
    const CPUDevice &cpu = *m_cpus.cpu(index.row() + 1);
    switch (role) {
    case itemEnableStat: return setEnabled(index, value.toBool());
    case itemLibCount: return setLibCount(index, cpu, value.toUInt());
    case itemUPSPresent:
        // An unchanged value is refused, so no cpuDeviceModified goes out for it.
        if (cpu.ups() == value.toBool())
            return refuse(index.row());
        return accept(index, role, [on = value.toBool()](CPUDevice &c) { c.setUPS(on); });
    case itemDescription:
        if (cpu.description() == value.toString())
            return refuse(index.row());
        return accept(index, role, [text = value.toString()](CPUDevice &c) { c.setDescription(text); });
    default: // icon, index text and SIB state are read-only
        return refuse(index.row());
    }
}

bool ZDCPUModel::setEnabled(const QModelIndex &index, bool on)
{
    // The file leaves out what a disabled CPU holds: named and asked for first.
    if (!on && plant()) {
        const QStringList what = plant()->dataLeftOutWhenDisabled(index.row() + 1);
        // An empty list means nothing would be lost, and the question is skipped. If the user
        // declines, the refusal returns the page to the enabled state.
        if (!what.isEmpty() && !askConfirmPlantDataLoss(what))
            return refuse(index.row());
    }
    if (on) {
        const Plant *plant = this->plant();
        // Enabling asks for room for the loops of one board and needs a plant to know the limit.
        if (!plant || !loopsFit(*plant, ZDLib::loopsPerBoard()))
            return refuse(index.row());
        const int cpuIndex = index.row() + 1;
        qDebug() << "Set CPU INSTALLED " << cpuIndex << "true";
        // Comes after the checks, so a refused enabling leaves the record untouched.
        markInstalled(cpuIndex);
    }
    return accept(index, itemEnableStat, [on](CPUDevice &c) { c.setEnabled(on); });
}

bool ZDCPUModel::setLibCount(const QModelIndex &index, const CPUDevice &cpu, unsigned count)
{
    const auto edit = [count](CPUDevice &c) { c.setLibCount(count); };
    const unsigned current = unsigned(cpu.getActiveLibCount());
    // A lower count frees loops, so it needs neither a limit check nor a plant.
    if (count < current)
        return accept(index, itemLibCount, edit);
    const Plant *plant = this->plant();
    if (count == current || !plant)
        return refuse(index.row());
    // Only the added boards count: going from 1 to 3 asks for the loops of two. The cast to qint64
    // comes first, so a very large count does not wrap.
    if (!loopsFit(*plant, (qint64(count) - current) * ZDLib::loopsPerBoard()))
        return refuse(index.row());
    return accept(index, itemLibCount, edit);
}

bool ZDCPUModel::loopsFit(const Plant &plant, qint64 extraLoops)
{
    const int limit = plant.getLoopMaxCount();
    // Reaching the limit exactly is allowed: with a limit of 100 and 98 active loops, 2 more fit
    // and 3 do not.
    if (extraLoops + plant.getActiveLoopCount() <= limit)
        return true;
    showTooManyLoops(limit);
    return false;
}

bool ZDCPUModel::refuse(int row)
{
    emit revertData(row);
    return false;
}

bool ZDCPUModel::accept(const QModelIndex &index, int role, const std::function<void(CPUDevice &)> &edit)
{
    // A reference into the copy, assigned below; setData has already checked that the row exists.
    CPUDevice &row = *m_cpus.cpu(index.row() + 1);
    // The copy holds no loops, and the plant's may have changed since it was made: the edit is
    // made on the plant's CPU, so that what goes back into the plant keeps its loops.
    const Plant *source = plant() ? plant() : m_source.data();
    const CPUDevice *current = source ? source->cpuSystem.cpu(index.row() + 1) : nullptr;
    // The numbers are compared because the plant's list may have changed since the copy was made.
    // If another CPU now stands at this position, or none, the copy's own CPU is edited.
    CPUDevice edited = current && current->number() == row.number() ? CPUDevice(*current) : CPUDevice(row);
    edit(edited);
    // Stored before the signals, so a slot that reads cpuSystem() sees the new value, while the
    // emitted CPU keeps its loops.
    row = edited.withoutLoops();
    const QVector<int> roles{role};
    emit cpuDeviceModified(edited, roles);
    emit dataChanged(index, index, roles);
    return false;
}

void ZDCPUModel::rebuildModel(const Plant *plant)
{
    resetRows([&] {
        if (plant) {
            m_cpus = CPUSystem::withoutLoops(plant->cpuSystem);
            // Remembered for accept when plant() is null; the QPointer turns null if that plant is
            // destroyed.
            m_source = plant;
        }
    });
}

void ZDCPUModel::connectPlant(Plant &plant)
{
    // Each plant signal names the one value of the CPU that changed.
    const auto follow = [&](auto signal, int role, const char *name) {
        // The role is bound to the connection, so updateCPU ignores the other fields of the CPU
        // received.
        keep(connect(&plant, signal, this, [this, role](const CPUDevice &dev) { updateCPU(dev, {role}); }), name);
    };
    follow(&Plant::cpuDescriptionChanged, itemDescription, "cpuDescriptionChanged");
    follow(&Plant::cpuSibDataChanged, itemSibStat, "cpuSibDataChanged");
    follow(&Plant::cpuLibCountChanged, itemLibCount, "cpuLibCountChanged");
    // The signal is overloaded; qOverload picks the form that carries a CPUDevice.
    follow(qOverload<CPUDevice>(&Plant::cpuExtensionFlagChanged), itemUPSPresent, "cpuExtensionFlagChanged");
}

void ZDCPUModel::updateCPU(const CPUDevice &dev, const QVector<int> &roles)
{
    const int number = dev.number();
    // Positions start at 0 and numbers at 1: number 3 is position 2 and, further down, row 1. The
    // pointer is tested before each use because the copy may lack that CPU.
    CPUDevice *cpu = m_cpus.cpu(number - 1);
    for (int role : roles) {
        switch (role) {
        case itemEnableStat:
            if (cpu)
                cpu->setEnabled(dev.isEnabled());
            break;
        // Hands over the CPU instead of a single value, with its loops removed so that the copy
        // stays without them.
        case itemLibCount: m_cpus.updateCPU(dev.withoutLoops()); break;
        case itemUPSPresent:
            if (cpu)
                cpu->setUPS(dev.ups());
            break;
        case itemDescription:
            if (cpu)
                cpu->setDescription(dev.description());
            break;
        default: break;
        }
    }
    // The main CPU, number 1, gives -1 and signals nothing, though its values in the copy have
    // been updated.
    const int row = number - 2;
    if (row >= 0 && row < rows())
        emit dataChanged(index(row, 0), index(row, columns().size() - 1), roles);
}

bool ZDCPUModel::setData(int rowIndex, int columnIndex, QVariant value)
{
    Q_UNUSED(value);
    qDebug() << "ZDCPUModel::setData. cpuIndex =  " << rowIndex + 1 << "\t col = " << columnIndex;
    return true;
}

bool ZDCPUModel::isSameIndex(QString strIndex, int index)
{
    // The padding counts: for index 2, "# 2" matches and "#2" does not.
    return strIndex == indexText(index);
}

void ZDCPUModel::selectCPU(int rowIndex)
{
    // Tested before the conversion to unsigned: -1 becomes 0 and row 0 becomes 1, whereas -2 would
    // wrap to a huge index.
    if (rowIndex >= -1)
        emit selectCPURqst(unsigned(rowIndex + 1));
}
