/*
 * Presents the points of one loop as a two-level tree: a top row for a sensor or module, child
 * rows for its channels. The model works on its own copy of the loop; a row stores just family,
 * position and channel number and looks its point up in that copy on each read. setLoop and the
 * filter operations rebuild the rows inside a model reset. A read goes from data through the row's
 * point to roleValue, where roles of the DeviceField table come first and computed ones after. The
 * plant supplies module errors and status codes.
 */
#include "zdpointmodel.h"

#include <QDebug>
#include <QMetaEnum>
#include <QQmlEngine>

#include "cbetokens.h"
#include "choicelistmodels.h"
#include "plant.h"
#include "pointtype.h"
#include "zdpointtypetreemodel.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kPointColumns = 23;
// Selectable, editable, enabled.
constexpr Qt::ItemFlags kItemFlags = Qt::ItemFlags(35);

// The role of each field the pages show (DeviceField::rows), by index; -1 for none. A field whose
// role the Roles enum does not name gets the next number after the enum's last.
const std::array<int, DeviceField::Count> &fieldRoles()
{
    static const std::array<int, DeviceField::Count> roles = [] {
        std::array<int, DeviceField::Count> r{};
        const QMetaEnum named = QMetaEnum::fromType<ZDPointModel::Roles>();
        int next = ZDPointModel::isValidP + 1;
        for (int f = 0; f < DeviceField::Count; ++f) {
            const char *name = DeviceField::rows[f].role;
            const int known = name ? named.keyToValue(name) : -1;
            // keyToValue answers -1 for a name the enum lacks, which sends the field to next.
            // Those numbers follow the order of DeviceField::rows, so reordering that table
            // changes them.
            r[size_t(f)] = !name ? -1 : known >= 0 ? known : next++;
        }
        return r;
    }();
    return roles;
}

QHash<int, QByteArray> pointRoleNames()
{
    QHash<int, QByteArray> roles{{ZDPointModel::iconName, "iconName"},         {ZDPointModel::hardwareType, "hardwareType"},
                                 {ZDPointModel::sensorType, "sensorType"},     {ZDPointModel::nullData, "nullData"},
                                 {ZDPointModel::deviceIndex, "deviceIndex"},   {ZDPointModel::isValidP, "isValid"}};
    for (int f = 0; f < DeviceField::Count; ++f)
        if (fieldRoles()[size_t(f)] >= 0)
            roles.insert(fieldRoles()[size_t(f)], DeviceField::rows[f].role);
    return roles;
}

// What a field's role shows of an untyped point or an empty row.
QVariant emptyFieldValue(DeviceField::Editor editor)
{
    switch (editor) {
    case DeviceField::Editor::Check:
        return false;
    case DeviceField::Editor::Number:
    case DeviceField::Editor::Level:
    case DeviceField::Editor::Address:
        return 0;
    case DeviceField::Editor::Text:
    case DeviceField::Editor::Formula:
        return QString();
    case DeviceField::Editor::None:
        break;
    }
    return QVariant();
}

// What a field's role shows of a typed point.
QVariant fieldValue(const ZDGenericPoint &p, int field)
{
    const QVariant value = p.field(DeviceField::Id(field));
    switch (DeviceField::rows[field].editor) {
    case DeviceField::Editor::Level:
        // A stored level of 1 is shown as 0, the same value emptyFieldValue gives an untyped
        // point.
        return value.toInt() - 1;
    case DeviceField::Editor::Formula:
        return value.toString().isEmpty() ? QString() : ZDQ7::panelToEditorText(value.toString());
    default:
        return value;
    }
}

// Detector type tree's protocol mask of a loop type when the loop changes.
int sensorMaskOnChange(int loopType)
{
    return loopType == ZD_LOOP_ZEFA ? ZD_PROTOCOL_ZEFA : loopType == ZD_LOOP_ADV ? ZD_PROTOCOL_ADV : ZD_PROTOCOL_APOLLO;
}

// Protocol mask of a type tree created for a loop type.
int maskOnCreation(int loopType)
{
    if (loopType == ZD_LOOP_ADV)
        return ZD_PROTOCOL_ADV;
    return loopType == ZD_LOOP_APOLLO ? ZD_PROTOCOL_APOLLO : ZD_PROTOCOL_ZEFA;
}

const int kMetaTypes[] = {
    qRegisterMetaType<ZDGenericPoint>("ZDGenericPoint"),
    qRegisterMetaType<QList<const ZDGenericPoint *>>("QList<const ZDGenericPoint*>"),
};

} // namespace

int ZDPointModel::fieldOfRole(int role)
{
    const std::array<int, DeviceField::Count> &roles = fieldRoles();
    const auto at = std::find(roles.begin(), roles.end(), role);
    // Fields without a role hold -1 in the table, so role -1 would match the first of them; the
    // sign test turns that match into not found.
    return at == roles.end() || role < 0 ? -1 : int(at - roles.begin());
}

// ---- items ----

ZDPointMdlItem::ZDPointMdlItem() : TreeItem(QVariantList(), nullptr)
{
}

ZDPointMdlItem::ZDPointMdlItem(const QVariantList &data, ZDLoop *loop, int listFamily, int position, int subIndex,
                               TreeItem *parent)
    : TreeItem(data, parent), m_loop(loop), m_family(listFamily), m_position(position), m_subIndex(subIndex)
{
}

ZDPointMdlItem::~ZDPointMdlItem()
{
    m_loop = nullptr;
}

ZDGenericPoint *ZDPointMdlItem::point() const
{
    if (!m_loop)
        return nullptr;
    // The point is looked up anew at each call, so a point replaced in the loop cannot leave the
    // row with a stale pointer.
    ZDGenericPoint *p = m_loop->point(m_position, m_family);
    if (!p || m_subIndex <= 0)
        return p;
    // Channel numbers start at 1 and 0 stands for the point itself: m_subIndex 3 reads
    // channels[2], and gives null when the point has only two channels.
    return size_t(m_subIndex) <= p->channels.size() ? &p->channels[size_t(m_subIndex - 1)] : nullptr;
}

ZDPtItem::~ZDPtItem() = default;
ZDSubItem::~ZDSubItem() = default;

// ---- model ----

ZDPointModel::ZDPointModel(int kind, QObject *parent)
    : TreeModel(new ZDPointMdlItem(), kPointColumns, kItemFlags, pointRoleNames(), parent), m_kind(kind)
{
    // Named here only to count as used. The connection below is made by signature text, so a
    // renamed slot still compiles and fails at run time.
    Q_UNUSED(kMetaTypes)
    connect(this, SIGNAL(columnsMoved(QModelIndex, int, int, QModelIndex, int)), this,
            SLOT(onColumnMoved(QModelIndex, int, int, QModelIndex, int)));
}

ZDPointModel::~ZDPointModel() = default;

TreeItem *ZDPointModel::getItem(const QModelIndex &index) const
{
    return itemFromIndex(index);
}

ZDPointMdlItem *ZDPointModel::itemFromIndex(const QModelIndex &index) const
{
    // An invalid index means the root. A stale one is logged and falls back to the root too,
    // whereas pointFromIndex answers null for both.
    if (TreeItem *item = liveItem(index))
        return static_cast<ZDPointMdlItem *>(item);
    if (index.isValid())
        qCritical().noquote() << QStringLiteral("item != item->pThis\t") << index.internalPointer();
    return static_cast<ZDPointMdlItem *>(root());
}

QModelIndex ZDPointModel::parent(const QModelIndex &index) const
{
    if (index.isValid() && !liveItem(index)) {
        qCritical().noquote() << QStringLiteral("childItem != item->pThis") << index.internalPointer();
        return QModelIndex();
    }
    return TreeModel::parent(index);
}

ZDGenericPoint *ZDPointModel::pointFromIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    TreeItem *item = liveItem(index);
    if (!item) {
        qCritical().noquote() << QStringLiteral("item != item->pThis\t") << index.internalPointer();
        return nullptr;
    }
    return static_cast<ZDPointMdlItem *>(item)->point();
}

QVariant ZDPointModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    qDebug() << ">>>";
    return TreeModel::headerData(section, orientation, role);
}

QVariant ZDPointModel::data(const QModelIndex &index, int role) const
{
    // Stale and invalid indexes leave the point null and are answered like an empty row, with the
    // defaults below.
    const ZDPointMdlItem *item = index.isValid() ? static_cast<ZDPointMdlItem *>(liveItem(index)) : nullptr;
    const ZDGenericPoint *p = item ? item->point() : nullptr;
    if (p)
        return roleValue(*p, item->type() == 2, role);
    const int field = fieldOfRole(role);
    if (field >= 0)
        return emptyFieldValue(DeviceField::rows[field].editor);
    switch (role) {
    case iconName:
        return QStringLiteral("null.png");
    case hardwareType:
        return qtTrId("ID_PT_NONE");
    case sensorType:
        return 0;
    case isValidP:
        return false;
    default:
        return QVariant();
    }
}

QVariant ZDPointModel::roleValue(const ZDGenericPoint &p, bool channel, int role) const
{
    // Hardware type 0 means no type is set. The index text and the validity flag below are
    // answered regardless, so an untyped address still shows its number.
    const bool configured = p.hwType != 0;
    const int field = fieldOfRole(role);
    if (field >= 0)
        return configured ? fieldValue(p, field) : emptyFieldValue(DeviceField::rows[field].editor);
    switch (role) {
    case iconName:
        return configured ? iconFor(p, channel) : QStringLiteral("null.png");
    case hardwareType:
        return configured ? hardwareTypeText(p, channel) : qtTrId("ID_PT_NONE");
    case sensorType:
        return configured ? p.family : 0;
    case nullData:
        return QVariant();
    case deviceIndex:
        return deviceIndexText(p, channel);
    case isValidP:
        return p.isValid();
    default:
        if (configured)
            qDebug().noquote() << QStringLiteral("ZDPointModel::data:Role: ") + QString::number(role)
                    + QStringLiteral("\tNot Handled");
        return QVariant();
    }
}

QString ZDPointModel::iconFor(const ZDGenericPoint &p, bool channel) const
{
    // A module error in the plant goes first, then the point's own status; without a plant the
    // first check is skipped. A channel never shows the area warning, since its branch returns
    // before it.
    if (Plant *plant = this->plant()) {
        if (plant->checkTorvaModule(&p) != 0)
            return QStringLiteral("errors.png");
    }
    if (p.cbeStatus() != 0)
        return QStringLiteral("errors.png");
    if (channel) {
        if (p.inputType == PointType::PT_INPUT)
            return QStringLiteral("ptTypeIn.png");
        if (p.inputType == PointType::PT_OUTPUT)
            return QStringLiteral("ptTypeOut.png");
        return QStringLiteral("null.png");
    }
    return p.areaAssigned() ? QStringLiteral("null.png") : QStringLiteral("warning.png");
}

QString ZDPointModel::hardwareTypeText(const ZDGenericPoint &p, bool channel) const
{
    if (channel)
        return p.subType < ZD_SUB_TYPE_COUNT ? subTypeRow(p.subType).name : QString();
    if (p.channels.empty())
        return pointTypeName(p.family, p.protocol, p.series, p.hwType, p.subType);
    return hardwareTypeName(p.hwType);
}

QString ZDPointModel::deviceIndexText(const ZDGenericPoint &p, bool channel) const
{
    if (!channel)
        return QStringLiteral("#%1").arg(p.address, 3, 10, QLatin1Char(' '));
    // Zefa channels take consecutive addresses beginning with the module's own: address 20,
    // channel 3 shows 22. In the other series channel 3 shows as a dot, a blank and 3.
    if (p.series == ZD_SERIES_ZEFA)
        return QStringLiteral("%1").arg(p.address + p.subIndex() - 1, 3, 10, QLatin1Char(' '));
    return QStringLiteral(".%1").arg(p.subIndex(), 2, 10, QLatin1Char(' '));
}

// ---- the active loop ----

void ZDPointModel::setLoop(const ZDLoop &loop)
{
    setLoop(ZDLoop(loop));
}

void ZDPointModel::setLoop(ZDLoop &&loop)
{
    beginResetModel();
    // Must come before the move, which overwrites the old type this compares with.
    if (loop.type != m_loop.type && m_sensorTypeTree)
        m_sensorTypeTree->setProtocol(sensorMaskOnChange(loop.type), ZD_FAMILY_SENSOR);
    // Existing rows point at m_loop itself, so from here they read the new loop through old
    // positions until buildRows replaces them. The open reset covers that interval.
    m_loop = std::move(loop);
    buildRows();
    endResetModel();
    emit activeLoopChanged();
}

void ZDPointModel::setLoop(const ZDLoop *loop)
{
    if (loop)
        setLoop(*loop);
}

void ZDPointModel::selectPoint(const ZDGenericPoint *point)
{
    if (!point || point->cpu != m_loop.cpuIndex || point->loop != m_loop.loopIndex)
        return;
    const TreeItem *top = root();
    for (int r = 0; r < top->childCount(); ++r) {
        const ZDGenericPoint *p = static_cast<ZDPointMdlItem *>(top->child(r))->point();
        // Compared by family and address, not by pointer, so a point from the plant finds its
        // counterpart in the model's copy. Only top rows are searched, and a row hidden by a
        // filter gives no signal.
        if (p && p->family == point->family && p->address == point->address) {
            emit pointSelected(index(r, 0));
            return;
        }
    }
}

void ZDPointModel::flipFilterOnVoidAddresses()
{
    m_rowFilter ^= FILTER_VOID_ADDRESSES;
    rebuildModel();
}

void ZDPointModel::flipFilterOnPointError()
{
    m_rowFilter ^= FILTER_POINT_ERRORS;
    rebuildModel();
}

void ZDPointModel::clearRowFilters()
{
    // Returning early spares a model reset, which would cost views their selection.
    if (m_rowFilter == 0)
        return;
    m_rowFilter = 0;
    rebuildModel();
}

// ---- row building ----

void ZDPointModel::rebuildModel()
{
    beginResetModel();
    buildRows();
    endResetModel();
}

void ZDPointModel::buildRows()
{
    qInfo() << "ZDPointModel::rebuildModel >>>";
    // The caller must have a model reset open, because the whole tree is exchanged here; setLoop
    // and rebuildModel both do.
    replaceRoot(new ZDPointMdlItem());
    switch (m_kind) {
    case KIND_SENSORS:
        buildSensorRows();
        break;
    case KIND_MODULES:
        buildModuleRows();
        break;
    default:
        buildMixedRows();
        break;
    }
    qInfo() << "ZDPointModel::rebuildModel <<<";
}

bool ZDPointModel::passesFilter(const ZDGenericPoint *p, bool moduleRow) const
{
    if ((m_rowFilter & FILTER_VOID_ADDRESSES) && !p->isValid())
        return false;
    if (m_rowFilter & FILTER_POINT_ERRORS) {
        // A missing area passes this filter too, although its icon is only a warning. With both
        // filters on, a row must be valid as well.
        if (p->cbeStatus() != 0 || !p->areaAssigned())
            return true;
        Plant *plant = this->plant();
        return moduleRow && plant && plant->checkTorvaModule(p) != 0;
    }
    return true;
}

bool ZDPointModel::claimStep(int i)
{
    // A claim covers the positions behind a module whose channels occupy them. A module at
    // position 10 with four channels leaves m_claimStart 10 and m_claimLast 3, so positions 11 to
    // 13 return true and 14 is free again. One channel gives m_claimLast 0 and claims nothing.
    if (m_claimStart < 0 || m_claimLast <= 0)
        return false;
    // The end is found by equality, so this must be called for each position in ascending order; a
    // skipped last position would leave the claim open for the rest of the build.
    if (i == m_claimStart + m_claimLast) {
        m_claimStart = -1;
        m_claimLast = 0;
    }
    return true;
}

void ZDPointModel::appendChannelRows(ZDPointMdlItem *row, int listFamily, int position, const ZDGenericPoint &p,
                                     bool claim)
{
    for (size_t j = 0; j < p.channels.size(); ++j) {
        row->appendChild(new ZDSubItem(QVariantList(), &m_loop, listFamily, position, int(j) + 1, row));
        if (claim && m_claimStart >= 0)
            m_claimLast = int(j);
    }
}

void ZDPointModel::addSensorRow(int i)
{
    const ZDGenericPoint *p = m_loop.sensors()[size_t(i)].get();
    if (!p) {
        qDebug() << "PT NULL at:" << i;
        return;
    }
    if (!passesFilter(p, false))
        return;
    auto *row = new ZDPtItem(QVariantList{QStringLiteral("deviceIndex")}, &m_loop, ZD_FAMILY_SENSOR, i, 0, root());
    root()->appendChild(row);
    appendChannelRows(row, ZD_FAMILY_SENSOR, i, *p, false);
}

void ZDPointModel::addModuleRow(int i)
{
    const ZDGenericPoint *p = m_loop.modules()[size_t(i)].get();
    if (!p || !passesFilter(p, true))
        return;
    // In a Zefa loop a module with channels claims the addresses behind it; a Zefa series module
    // does so in other loops too. The start must be set before appendChannelRows, which records
    // the length only while a start is set.
    const bool claims = (m_loop.type == ZD_LOOP_ZEFA && !p->channels.empty()) || p->series == ZD_SERIES_ZEFA;
    m_claimStart = claims ? i : -1;
    auto *row = new ZDPtItem(QVariantList(), &m_loop, ZD_FAMILY_MODULE, i, 0, root());
    root()->appendChild(row);
    appendChannelRows(row, ZD_FAMILY_MODULE, i, *p, true);
}

void ZDPointModel::buildSensorRows()
{
    for (int i = 0; i < int(m_loop.sensors().size()); ++i)
        addSensorRow(i);
}

void ZDPointModel::buildModuleRows()
{
    // A claim reaching past the last position of the previous build would still be open.
    m_claimStart = -1;
    m_claimLast = 0;
    for (int i = 0; i < int(m_loop.modules().size()); ++i) {
        if (!claimStep(i))
            addModuleRow(i);
    }
}

void ZDPointModel::buildMixedRows()
{
    m_claimStart = -1;
    m_claimLast = 0;
    const int modules = int(m_loop.modules().size());
    for (int i = 0; i < int(m_loop.sensors().size()); ++i) {
        // Stepped at the top whichever branch follows, because a claim ends only at its exact last
        // position. The result holds back module rows alone.
        const bool claimed = claimStep(i);
        const ZDGenericPoint *s = m_loop.sensors()[size_t(i)].get();
        const ZDGenericPoint *m = i < modules ? m_loop.modules()[size_t(i)].get() : nullptr;
        const bool moduleConfigured = m && m->isValid();
        // A position yields at most one row. A complete sensor and a valid module together give
        // none, only the log line; a sensor that is valid but not complete goes ahead of the
        // module. Where neither is valid, the empty sensor place is tried.
        if (s && s->isComplete() && moduleConfigured)
            qDebug() << "ORCO, GLI INDICI COINCIDONO...";
        else if (s && s->isValid())
            addSensorRow(i);
        else if (moduleConfigured) {
            if (!claimed)
                addModuleRow(i);
        } else
            addSensorRow(i);
    }
}

// ---- helpers of the editing operations ----

void ZDPointModel::emitDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QVector<int> &roles)
{
    // dataChanged is defined for cells under one parent, so a span across levels is dropped
    // without a signal; minIndex and maxIndex yield fitting pairs.
    const QModelIndex parentIndex = topLeft.parent();
    if (parentIndex != bottomRight.parent())
        return;
    emit dataChanged(topLeft, bottomRight, roles);
    const TreeItem *parentItem = parentIndex.isValid() ? liveItem(parentIndex) : root();
    if (!parentItem)
        return;
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const TreeItem *item = parentItem->child(r);
        if (!item || item->childCount() == 0)
            continue;
        const QModelIndex rowIndex = indexFromItem(item);
        // The signal above stops at its own level, so channel rows are announced under their own
        // parent, here for column 0 only.
        emit dataChanged(index(0, 0, rowIndex), index(item->childCount() - 1, 0, rowIndex), roles);
    }
}

QModelIndex ZDPointModel::minIndex(const QModelIndex &a, const QModelIndex &b) const
{
    // An invalid index is neutral, so a span can be grown from an empty QModelIndex.
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    const QModelIndex pa = a.parent();
    const QModelIndex pb = b.parent();
    if (pa == pb)
        return b < a ? b : a;
    // For a row and one of its own channels both this and maxIndex return the row: emitDataChanged
    // repeats a row's signal for its channels, so the row covers them.
    if (pb == a)
        return a;
    if (pa == b)
        return b;
    // Rows of different levels compare by their top-level rows.
    const QModelIndex ta = pa.isValid() ? pa : a;
    // A channel of row 3 against row 5 compares 3 with 5 and gives row 3. One step up is enough,
    // as the tree has two levels.
    const QModelIndex tb = pb.isValid() ? pb : b;
    return tb < ta ? tb : ta;
}

QModelIndex ZDPointModel::maxIndex(const QModelIndex &a, const QModelIndex &b) const
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    const QModelIndex pa = a.parent();
    const QModelIndex pb = b.parent();
    if (pa == pb)
        return a < b ? b : a;
    if (pb == a)
        return a;
    if (pa == b)
        return b;
    const QModelIndex ta = pa.isValid() ? pa : a;
    const QModelIndex tb = pb.isValid() ? pb : b;
    return ta < tb ? tb : ta;
}

ZDPointMdlItem *ZDPointModel::findModuleItem(int address, int channel) const
{
    const TreeItem *top = root();
    // Rows stand in address order with at most one per address, so address 12 cannot lie beyond
    // row 11 and the search goes down from there. Claimed or filtered addresses only move it
    // lower: if address 5 covers 6 to 8, address 12 is row 8.
    for (int r = qMin(address, top->childCount()) - 1; r >= 0; --r) {
        auto *row = static_cast<ZDPointMdlItem *>(top->child(r));
        const ZDGenericPoint *p = row->point();
        if (!p || p->address != address)
            continue;
        if (channel > 0 && row->childCount() >= channel)
            return static_cast<ZDPointMdlItem *>(row->child(channel - 1));
        return row;
    }
    return nullptr;
}

const ZDGenericPoint *ZDPointModel::moduleAt(int address) const
{
    return address >= 1 ? m_loop.point(address - 1, ZD_FAMILY_MODULE) : nullptr;
}

int ZDPointModel::checkMultiAddressType(const ZDGenericPoint *point, const PointType &type) const
{
    if (!point)
        return -1;
    // 0 means the rule does not concern this type. The multi-address type needs an address
    // divisible by ten whose next module exists and is not in use: 20 with 21 free gives 1, while
    // 25, or 20 with 21 in use, gives -1.
    if (!(type.series() == ZD_SERIES_ZEFA && type.hwType == HW_ZEFA_MULTI_ADDRESS))
        return 0;
    if (point->address % 10 != 0)
        return -1;
    const ZDGenericPoint *next = moduleAt(point->address + 1);
    return next && !next->isValid() ? 1 : -1;
}

bool ZDPointModel::insertPointRow(TreeItem *parent, int position, int listFamily, int listPosition, int subIndex)
{
    // The point must already be in the loop, as the row only refers to it. Row signals are left to
    // the caller, who has to enclose the call in beginInsertRows and endInsertRows or a reset.
    if (!parent || position < 0 || !m_loop.point(listPosition, listFamily))
        return false;
    TreeItem *item = nullptr;
    if (subIndex > 0)
        item = new ZDSubItem(QVariantList(), &m_loop, listFamily, listPosition, subIndex, parent);
    else
        item = new ZDPtItem(QVariantList(), &m_loop, listFamily, listPosition, 0, parent);
    parent->insertChild(item, position);
    return true;
}

void ZDPointModel::rebuildSubRows(const QModelIndex &index)
{
    auto *row = static_cast<ZDPointMdlItem *>(liveItem(index));
    if (!row || row->type() != 1)
        return;
    // Done before the channels are looked at, so the old rows go even when the point now has none
    // to show.
    removeItems(row, 0, row->childCount());
    const ZDGenericPoint *p = row->point();
    if (!p || p->channels.size() <= 1)
        return;
    int count = int(p->channels.size());
    // Zefa module addresses end at 99, so channels beyond are cut off: address 97 with four
    // channels keeps 99 - 97 + 1 = 3 rows, and an address over 99 keeps none.
    if (m_loop.type == ZD_LOOP_ZEFA && p->family == ZD_FAMILY_MODULE)
        count = qBound(0, 99 - p->address + 1, count);
    if (count <= 0)
        return;
    const QModelIndex rowIndex = indexFromItem(row);
    beginInsertRows(rowIndex, 0, count - 1);
    for (int j = 0; j < count; ++j)
        row->appendChild(new ZDSubItem(QVariantList(), &m_loop, row->listFamily(), row->position(), j + 1, row));
    endInsertRows();
}

// ---- error flags and language ----

void ZDPointModel::copyErrorFlags(Plant &plant, int family)
{
    const auto &list = family == ZD_FAMILY_SENSOR ? m_loop.sensors() : m_loop.modules();
    for (int i = 0; i < int(list.size()); ++i) {
        // The loop carries its CPU and loop numbers from 1, while the plant is asked with indexes
        // from 0.
        const ZDGenericPoint *source = plant.getPoint(m_loop.cpuIndex - 1, m_loop.loopIndex - 1, i, family);
        ZDGenericPoint *target = list[size_t(i)].get();
        if (!source || !target)
            continue;
        // Only status codes are copied, so edits made in the model's loop stay. Channels are
        // matched by position up to the end of the shorter list.
        target->cbeStatusCode = source->cbeStatusCode;
        for (size_t j = 0; j < target->channels.size() && j < source->channels.size(); ++j)
            target->channels[j].cbeStatusCode = source->channels[j].cbeStatusCode;
    }
}

void ZDPointModel::updateErrorFlags()
{
    // The mixed model shows both lists, so both follow the plant.
    if (Plant *plant = this->plant()) {
        if (m_kind != KIND_MODULES)
            copyErrorFlags(*plant, ZD_FAMILY_SENSOR);
        if (m_kind != KIND_SENSORS)
            copyErrorFlags(*plant, ZD_FAMILY_MODULE);
    }
    const int rows = rowCount();
    if (rows == 0)
        return;
    // This span covers top rows only; channel rows lie under other parents and need a signal for
    // each parent.
    emit dataChanged(index(0, 0), index(rows - 1, kPointColumns - 1), {iconName});
    if (m_kind == KIND_SENSORS)
        return;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex rowIndex = index(r, 0);
        const int children = rowCount(rowIndex);
        if (children > 0)
            emit dataChanged(index(0, 0, rowIndex), index(children - 1, kPointColumns - 1, rowIndex), {iconName});
    }
}

void ZDPointModel::onApplicationLanguageChanged()
{
    const TreeItem *top = root();
    // The type texts are translated: every row and channel row reads its type again.
    for (int r = 0; r < top->childCount(); ++r) {
        const QModelIndex rowIndex = index(r, 0);
        const int children = rowCount(rowIndex);
        if (children > 0)
            emit dataChanged(index(0, 0, rowIndex), index(children - 1, kPointColumns - 1, rowIndex), {hardwareType});
    }
    if (top->childCount() > 0)
        emit dataChanged(index(0, 0), index(top->childCount() - 1, kPointColumns - 1), {hardwareType});
    auto signalFormula = [this](const TreeItem *item) {
        const ZDGenericPoint *p = static_cast<const ZDPointMdlItem *>(item)->point();
        if (p && !p->cbeFormula.isEmpty()) {
            const QModelIndex i = indexFromItem(item);
            emit dataChanged(i, i, {cbe});
        }
    };
    for (int r = 0; r < top->childCount(); ++r) {
        const TreeItem *row = top->child(r);
        // A row with channel rows is passed over in favour of its channels, each checked for a
        // formula of its own.
        if (row->childCount() == 0) {
            signalFormula(row);
            continue;
        }
        for (int c = 0; c < row->childCount(); ++c)
            signalFormula(row->child(c));
    }
}

// ---- sub-models ----

QVariant ZDPointModel::getSensorTypeTreeModel()
{
    qDebug() << "GET SENSOR MODEL";
    if (!m_sensorTypeTree) {
        // Created on first request with the mask of the loop held then; setLoop adjusts an
        // existing tree when the loop type changes.
        m_sensorTypeTree = std::make_unique<ZDPointTypeTreeModel>(maskOnCreation(m_loop.type), ZD_FAMILY_SENSOR);
        // The unique_ptr owns the model. Without this call the QML engine could take over a
        // parentless object handed to it and delete it as well.
        QQmlEngine::setObjectOwnership(m_sensorTypeTree.get(), QQmlEngine::CppOwnership);
    }
    qDebug() << "Sensor List" << m_sensorTypeTree->rowCount();
    return QVariant::fromValue(static_cast<QObject *>(m_sensorTypeTree.get()));
}

QVariant ZDPointModel::getModuleTypeTreeModel()
{
    qDebug() << "GET MODULE MODEL";
    if (!m_moduleTypeTree) {
        m_moduleTypeTree = std::make_unique<ZDPointTypeTreeModel>(maskOnCreation(m_loop.type), ZD_FAMILY_MODULE);
        QQmlEngine::setObjectOwnership(m_moduleTypeTree.get(), QQmlEngine::CppOwnership);
    }
    qDebug() << "Module List" << m_moduleTypeTree->rowCount();
    return QVariant::fromValue(static_cast<QObject *>(m_moduleTypeTree.get()));
}

QVariant ZDPointModel::getTorvPtModel()
{
    if (!m_torvaPinModel) {
        m_torvaPinModel = std::make_unique<ZDPinnModel>();
        QQmlEngine::setObjectOwnership(m_torvaPinModel.get(), QQmlEngine::CppOwnership);
    }
    // Set on each request, not only at creation, since the kept model may still show an earlier
    // plant or loop.
    m_torvaPinModel->setPlant(plant());
    m_torvaPinModel->setLoop(m_loop.cpuIndex - 1, m_loop.loopIndex - 1);
    return QVariant::fromValue(static_cast<QObject *>(m_torvaPinModel.get()));
}
