/*
 * Builds a tree of at most two levels below a hidden root and answers the view's questions about
 * its nodes: text, icon, chosen type and keyboard steps. setProtocol() and setPointFilter() decide
 * whether a rebuild is due; buildTree() then runs the entries of the cached PointTypeList through
 * skipped() and addEntry(), while buildSubPointTree() asks the catalogue for the sub-types of one
 * channel. Both replace the root, so indexes taken before a rebuild no longer hold. The filter and
 * the protocol must be stored before the build, because the build reads them from the members.
 */
#include "zdpointtypetreemodel.h"

#include <QDebug>
#include <QKeySequence>

#include "KRData/pointtypes.h"
#include "configuration.h"
#include "pointtypecatalogue.h"
#include "pointtypelist.h"
#include "zdgenericpoint.h"

namespace {

enum Column { COL_PROTOCOL, COL_SERIES, COL_FAMILY, COL_HW_TYPE, COL_SW_TYPE, COL_NAME, COL_SUB_COUNT };

// Hardware types never offered under device brand 1.
const QVector<quint16> kBrand1Excluded = {31,  61,  84,  96,  115, 116, 137, 139, 145,
                                          HW_TORVA_TWO_CHANNELS, HW_TORVA_ONE_INPUT, HW_TORVA_TWO_INPUTS,
                                          195, 200, 214, 222, 0x400D, 0x400E, 0x400F, 0x4010, 0x4011, 0x4012};

// Protocol and series columns: 1, 2 and 4 as they are, anything else 0.
int readCode(const TreeItem *item, int column)
{
    const int v = item->data(column).toInt();
    return v == 1 || v == 2 || v == 4 ? v : 0;
}

// Anything but the two known families reads as 0, and so does the header text held by the root,
// since toInt() fails on it.
int readFamily(const TreeItem *item)
{
    const int v = item->data(COL_FAMILY).toInt();
    return v == ZD_FAMILY_SENSOR || v == ZD_FAMILY_MODULE ? v : 0;
}

QString nameOf(const TreeItem *item)
{
    return item->data(COL_NAME).toString();
}

// The constructor gives the item its parent, and appendChild() enters it in the parent's list.
// Both are needed: the steps up use parentItem(), the steps down child().
TreeItem *addItem(TreeItem *parent, int protocol, int series, int family, int hwType, int swType, const QString &name,
                  int subCount)
{
    auto *item = new PointTypeItem(protocol, series, family, hwType, swType, name, subCount, parent);
    parent->appendChild(item);
    return item;
}

// The codes count only together with their series: 206 is a ten-channel type under ADV but not
// under ZEFA, and a type of any other series never is.
bool isTenChannel(int series, quint16 hw)
{
    if (series == ZD_SERIES_ZEFA)
        return hw == 0x4010 || hw == 0x4011 || hw == 0x4012;
    return series == ZD_SERIES_ADV && (hw == 206 || hw == 207 || hw == 208);
}

} // namespace

// ---- PointTypeItem ----

PointTypeItem::PointTypeItem(int protocol, int series, int family, int hwType, int swType, const QString &name,
                             int subCount, TreeItem *parent)
    : TreeItem({protocol, series, family, hwType, swType, name, subCount}, parent)
{
}

// The header texts stand in the order of the Column enum, as do the values in the other
// constructor. A new column has to be added in all three places at the same position.
PointTypeItem::PointTypeItem()
    : TreeItem({QStringLiteral("protocol"), QStringLiteral("series"), QStringLiteral("family"),
                QStringLiteral("hwType"), QStringLiteral("swType"), QStringLiteral("name"), QStringLiteral("subCount")})
{
}

// ---- ZDPointTypeTreeModel ----

bool ZDPointTypeTreeModel::ChannelKey::operator==(const ChannelKey &o) const
{
    // The type fields are compared as well as the position, so a channel whose device was
    // exchanged at the same address counts as a new one and gets its own sub-types.
    return cpu == o.cpu && loop == o.loop && address == o.address && subIndex == o.subIndex && hwType == o.hwType &&
        protocol == o.protocol && series == o.series && family == o.family;
}

bool ZDPointTypeTreeModel::Filter::operator==(const Filter &o) const
{
    // setPointFilter() rebuilds only when this comparison fails, so a field left out here would
    // let the old tree stand after a change of that field.
    return skipKSW == o.skipKSW && channelSelect == o.channelSelect && noZefa == o.noZefa &&
        maxAdvChannels == o.maxAdvChannels && maxZefaChannels == o.maxZefaChannels &&
        allowTenChannel == o.allowTenChannel;
}

// The first build runs with the default Filter, which drops nothing by itself; only the brand test
// in skipped() can leave types out. It needs no model reset, as no view can be attached during
// construction.
ZDPointTypeTreeModel::ZDPointTypeTreeModel(int protocol, int family)
    : TreeModel(new PointTypeItem(), 4, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled,
                {{pointItemIconName, "pointItemIconName"},
                 {pointItemName, "pointItemName"},
                 {pointItemValue, "pointItemValue"},
                 {pointItemDescription, "pointItemDescription"}})
    , m_protocol(protocol)
    , m_family(family)
{
    setStaleIndexMessage(QStringLiteral("item != item->pThis"));
    buildTree();
}

ZDPointTypeTreeModel::~ZDPointTypeTreeModel() = default;

QVariant ZDPointTypeTreeModel::data(const QModelIndex &index, int role) const
{
    const TreeItem *item = liveItem(index);
    if (!item)
        return QVariant();
    switch (role) {
    case pointItemIconName: {
        const int series = readCode(item, COL_SERIES);
        const int family = readFamily(item);
#ifdef TESSIVO_EDITION_XE
        // The earlier edition marks ZEFA types up to configuration 6 and ADV types above it.
        const int config = Configuration::instance()->configNumber();
        qDebug().noquote() << "UUU " + QString::number(series) + QLatin1Char(' ') + QString::number(config);
        // The series icon belongs to top-level library rows. Children, and the rows of a channel's
        // sub-types, fail this test even when their series is ZEFA.
        const bool topZefa = !m_subPointMode && item->parentItem() == root() && series == ZD_SERIES_ZEFA;
        if ((topZefa && config <= 6) || (series == ZD_SERIES_ADV && config > 6))
            return protocolIconName(family, series);
#else
        if (!m_subPointMode && item->parentItem() == root() && series == ZD_SERIES_ZEFA && family != 0)
            return protocolIconName(family, series);
#endif
        return QStringLiteral("null.png");
    }
    case pointItemName:
        qDebug().noquote() << "name from model DATA " + nameOf(item);
        return nameOf(item);
    default:
        qDebug().noquote() << "ZDPointTypeTreeModel::data:Role: " + QString::number(role) + "\tNot Handled";
        return QVariant();
    }
}

void ZDPointTypeTreeModel::setProtocol(int protocol, int family)
{
    m_subPointMode = false;
    if (protocol == m_protocol && family == m_family)
        return;
    // Both members change before buildTree(), which compares them with the cached list to see
    // whether a new PointTypeList is needed.
    m_protocol = protocol;
    m_family = family;
    beginResetModel();
    buildTree();
    endResetModel();
}

void ZDPointTypeTreeModel::setPointFilter(const ZDGenericPoint *point, bool skipKSW, int channelSelect, bool noZefa,
                                          int maxAdvChannels, int maxZefaChannels, bool allowTenChannel)
{
    qDebug() << ">>>";
    const Filter filter{skipKSW, channelSelect, noZefa, maxAdvChannels, maxZefaChannels, allowTenChannel};
    // Without a point the tree, the mode and the stored filter all stay as they are.
    if (!point) {
        // nothing to edit
    } else if (const auto *sub = dynamic_cast<const ZDGenericSubPoint *>(point)) {
        const ChannelKey key{sub->cpu,      sub->loop,     sub->address, sub->subIndex(),
                             sub->hwType,   sub->protocol, sub->series,  sub->family};
        // m_hasChannel tells whether m_channel describes the tree now shown. Without it a first
        // channel that happened to equal the stored key would not be built.
        if (!m_hasChannel || !(key == m_channel)) {
            m_channel = key;
            m_hasChannel = true;
            buildSubPointTree(key);
        }
    } else if (m_hasChannel || !(filter == m_filter)) {
        // A plain point after a channel rebuilds even with an unchanged filter, because the tree
        // still holds the channel's sub-types. Clearing the flag also makes a return to the same
        // channel build its sub-types again.
        m_hasChannel = false;
        beginResetModel();
        // skipped() and addEntry() read m_filter, so it must be stored before the build starts.
        m_filter = filter;
        buildTree();
        endResetModel();
    }
    qDebug() << "<<<";
}

// Leaves the model reset to its callers, unlike buildSubPointTree(), which brackets itself. A
// caller outside the constructor must wrap it in beginResetModel() and endResetModel().
void ZDPointTypeTreeModel::buildTree()
{
    m_subPointMode = false;
    replaceRoot(new PointTypeItem());
    // The entries depend only on protocol and family, so a change of filter goes over the same
    // list again and does not create a new one.
    if (!m_list) {
        m_list = std::make_unique<PointTypeList>(m_protocol, m_family);
    } else if (m_list->protocol() != m_protocol || m_list->family() != m_family) {
        qDebug().nospace() << "CREATE POINT LIST tpe:" << m_family << " prt:" << m_protocol;
        m_list = std::make_unique<PointTypeList>(m_protocol, m_family);
    }
    for (const PointTypeEntry &entry : m_list->entries()) {
        const int n = entry.channels.size();
        qDebug().noquote() << QStringLiteral("AFTER CREATION %1 %2 %3 %4 %5")
                                  .arg(entry.series)
                                  .arg(entry.protocol)
                                  .arg(entry.family)
                                  .arg(hardwareTypeName(entry.hwType))
                                  .arg(n);
        if (skipped(entry.series, entry.hwType, n))
            continue;
        // The first channel's sub-types stand for the whole type. That is enough, because
        // addEntry() uses them only for types with fewer than two channels; an entry without
        // channels passes an empty list.
        const QVector<int> subTypes = n > 0 ? entry.channels.first().subTypes : QVector<int>();
        addEntry(root(), entry.protocol, entry.series, entry.family, entry.hwType, subTypes, n);
    }
}

// The filters of the point being edited, in this order.
bool ZDPointTypeTreeModel::skipped(int series, quint16 hwType, int channels) const
{
    // Applies to the one ZEFA multi-address type; other ZEFA types pass on to the tests below.
    if (m_filter.skipKSW && series == ZD_SERIES_ZEFA && hwType == HW_ZEFA_MULTI_ADDRESS)
        return true;
    if (!m_filter.allowTenChannel && isTenChannel(series, hwType))
        return true;
    if (m_filter.noZefa && series == ZD_SERIES_ZEFA) {
        qDebug() << "PointType Build Model IS ZEFA";
        return true;
    }
    // A limit of 0 or less means no limit. With a limit of 2, a ZEFA type of 4 channels is dropped
    // and one of 2 stays; the ADV limit works the same way on its own series.
    if (series == ZD_SERIES_ZEFA && m_filter.maxZefaChannels > 0 && m_filter.maxZefaChannels < channels)
        return true;
    if (series == ZD_SERIES_ADV && m_filter.maxAdvChannels > 0 && m_filter.maxAdvChannels < channels)
        return true;
    // The brand test does not depend on the filter, so it also holds for trees built before a
    // point has been chosen.
    return Configuration::instance()->current_brand() == 1 && kBrand1Excluded.contains(hwType);
}

// A multi-channel type is one leaf; a type whose channel allows several sub-types a node with one
// child per sub-type; any other a node with its sounder hardware types as children, if any.
void ZDPointTypeTreeModel::addEntry(TreeItem *root, int protocol, int series, int family, quint16 hwType,
                                    const QVector<int> &subTypes, int channels)
{
    const QString hwName = hardwareTypeName(hwType);
    // channelSelect drops the types that have a channel at that position, counted from 0. With
    // channelSelect 2, a type of 4 channels is left out and one of 2 channels stays; a negative
    // value keeps them all.
    if (channels >= 2) {
        if (m_filter.channelSelect < 0 || m_filter.channelSelect >= channels)
            addItem(root, protocol, series, family, hwType, 0, hwName, channels);
        // Returns even when the type was left out, so that it cannot come back through the
        // sub-type branches below.
        return;
    }
    // The node itself carries swType 0 and, having children, fails canBeSelected(). The actual
    // choice is one of the children, each with its own sub-type.
    if (subTypes.size() >= 2) {
        TreeItem *node = addItem(root, protocol, series, family, hwType, 0, hwName, channels);
        for (int subType : subTypes)
            addItem(node, protocol, series, family, hwType, subType, subTypeRow(subType).name, channels);
        return;
    }
    // With no sub-type, the item stores ZD_NO_SUB_TYPE, while its name is looked up under
    // ZD_SUB_TYPE_COUNT. The two values serve different lookups and cannot be swapped.
    const int swType = subTypes.isEmpty() ? ZD_NO_SUB_TYPE : subTypes.first();
    const QString name = Configuration::instance()->checkApolloBrand(m_family == ZD_FAMILY_MODULE)
        ? hwName
        : subTypeRow(subTypes.isEmpty() ? ZD_SUB_TYPE_COUNT : swType).name;
    TreeItem *node = addItem(root, protocol, series, family, hwType, swType, name, channels);
    // Once a sounder code adds a child, the node is no longer a leaf and canBeSelected() turns it
    // down. With no codes it stays a selectable leaf.
    for (const QVariant &code : Configuration::instance()->getSounderDeviceCodes(swType)) {
        const quint16 hw2 = quint16(code.toInt());
        addItem(node, seriesOf(hw2), seriesOf(hw2), family, hw2, swType, hardwareTypeName(hw2),
                catalogue::channelCount(hw2));
    }
}

// Takes protocol, series, family and hardware type from the channel itself, so the filters and the
// cached list play no part in this mode.
void ZDPointTypeTreeModel::buildSubPointTree(const ChannelKey &channel)
{
    m_subPointMode = true;
    beginResetModel();
    replaceRoot(new PointTypeItem());
    // subIndex counts from 1 and the catalogue's channels from 0: channel 1 of a device asks for
    // position 0.
    const QVector<int> subTypes =
        catalogue::subTypes(channel.hwType, protocolIndex(channel.protocol), channel.subIndex - 1);
    for (int subType : subTypes)
        addItem(root(), channel.protocol, channel.series, channel.family, channel.hwType, subType,
                subTypeRow(subType).name, 0);
    if (subTypes.isEmpty())
        qInfo() << "swList = NULL";
    endResetModel();
}

bool ZDPointTypeTreeModel::canBeSelected(const QModelIndex &index) const
{
    // The child count is the whole test, so every row of a channel's sub-types qualifies, and in
    // the library tree only the leaves do.
    const TreeItem *item = liveItem(index);
    return item && item->childCount() == 0;
}

QVariant ZDPointTypeTreeModel::getPointType(const QModelIndex &index) const
{
    const TreeItem *item = getItem(index);
    if (!item)
        return QVariant();
    // An invalid index arrives here as the root, whose columns hold header texts, so the zeros are
    // given outright.
    if (item == root())
        return QVariant::fromValue(PointType(0, 0, 0, 0, 0, 0));
    // PointType takes the family before the series, the reverse of the column order. The values
    // are all integers, so a swap would compile unnoticed.
    return QVariant::fromValue(PointType(readCode(item, COL_PROTOCOL), readFamily(item), readCode(item, COL_SERIES),
                                         item->data(COL_HW_TYPE).toInt(), item->data(COL_SW_TYPE).toInt(),
                                         item->data(COL_SUB_COUNT).toInt()));
}

QModelIndex ZDPointTypeTreeModel::getFirstIndex() const
{
    return index(0, 0);
}

QModelIndex ZDPointTypeTreeModel::getFirstIndex(const QString &text) const
{
    if (!root() || text.isEmpty())
        return getFirstIndex();
    // The match is exact and case-sensitive. Each top-level name is tried before its children: for
    // a node "A" with a child "B", the text "A" finds the node and "A - B" the child.
    for (int row = 0; row < root()->childCount(); ++row) {
        const TreeItem *top = root()->child(row);
        if (nameOf(top) == text)
            return indexFromItem(top);
        for (int c = 0; c < top->childCount(); ++c)
            if (nameOf(top) + QStringLiteral(" - ") + nameOf(top->child(c)) == text)
                return indexFromItem(top->child(c));
    }
    return getFirstIndex();
}

// The first node below `from` in pre-order whose name starts with the prefix; with siblings, then
// the siblings after `from` and their subtrees. `from` itself is never compared.
TreeItem *ZDPointTypeTreeModel::findByPrefix(const TreeItem *from, const QString &prefix, bool withSiblings) const
{
    for (int row = 0; row < from->childCount(); ++row) {
        TreeItem *c = from->child(row);
        if (nameOf(c).startsWith(prefix, Qt::CaseInsensitive))
            return c;
        // The recursion runs without siblings, because the loop here visits them itself; otherwise
        // each level would be searched several times over.
        if (TreeItem *found = findByPrefix(c, prefix, false))
            return found;
    }
    if (!withSiblings)
        return nullptr;
    for (TreeItem *s = from->nextSibling(); s; s = s->nextSibling()) {
        if (nameOf(s).startsWith(prefix, Qt::CaseInsensitive))
            return s;
        if (TreeItem *found = findByPrefix(s, prefix, false))
            return found;
    }
    return nullptr;
}

QModelIndex ZDPointTypeTreeModel::keyPressed(const QModelIndex &index, Qt::Key keyPressed) const
{
    // The key becomes its portable text, \"A\" for Qt::Key_A. The case of the names does not
    // matter, since findByPrefix() ignores it.
    const QString text = QKeySequence(keyPressed).toString(QKeySequence::PortableText);
    const TreeItem *current = getItem(index);
    TreeItem *found = findByPrefix(current, text, true);
    const TreeItem *parent = current->parentItem();
    for (const TreeItem *s = parent ? parent->nextSibling() : nullptr; s && !found; s = s->nextSibling())
        found = findByPrefix(s, text, true);
    // Then from the top of each level above.
    for (const TreeItem *above = parent; above && !found; above = above->parentItem())
        found = findByPrefix(above, text, true);
    return found ? indexFromItem(found) : getFirstIndex();
}

QModelIndex ZDPointTypeTreeModel::getParent(const QModelIndex &index) const
{
    const TreeItem *item = getItem(index);
    if (item == root())
        return index;
    // For a top-level node the parent is the root, which has no index of its own, so the result is
    // invalid.
    return indexFromItem(item->parentItem());
}

QModelIndex ZDPointTypeTreeModel::getNext(const QModelIndex &index, bool isExpanded) const
{
    qInfo().nospace() << "currentIndex = " << index << "\tIsExpandend = " << (isExpanded ? "true" : "false");
    const TreeItem *item = getItem(index);
    // A collapsed node steps over its children to its next sibling, since the view does not show
    // them.
    const TreeItem *next = isExpanded && item->childCount() ? item->child(0) : item->nextSibling();
    // One step up is enough, because the tree has at most two levels below the root. From the last
    // child of the last node nothing follows, and the index comes back unchanged.
    if (!next && item->parentItem())
        next = item->parentItem()->nextSibling();
    return next ? indexFromItem(next) : index;
}

QModelIndex ZDPointTypeTreeModel::getPrev(const QModelIndex &index) const
{
    qInfo().nospace() << "currentIndex = " << index;
    const TreeItem *item = getItem(index);
    const TreeItem *parent = item->parentItem();
    if (!parent)
        return index;
    const int row = item->row();
    qInfo().nospace() << "currentItem ROW = " << row;
    const TreeItem *prev;
    // The first child steps to its parent. A first top-level row reaches the root, which is not
    // shown, and so stays where it is.
    if (row < 1) {
        qInfo() << "Prendo il padre";
        prev = parent;
    } else {
        qInfo() << "Prendo il fratello maggiore";
        // Lands on the sibling itself, even when that sibling is expanded and its last child is
        // the row displayed just above.
        prev = parent->child(row - 1);
    }
    return prev == root() ? index : indexFromItem(prev);
}
