/*
 * Presents a tree of nodes as an item model with a hidden root. An index carries its node's serial
 * number, which liveItem() accepts only while the node lives and belongs to the current root's
 * tree, so an index kept past a deletion finds nothing. Changes to the rows go through
 * insertItem() and removeItems(), which notify the views, while the standard editing calls are
 * refused. replaceRoot() sends no signal itself, so it has to run inside a model reset.
 */
#include "treemodel.h"

#include "zdquestions.h"

#include <QDebug>

TreeModel::TreeModel(TreeItem *root, int columns, Qt::ItemFlags itemFlags, const QHash<int, QByteArray> &roles,
                     QObject *parent)
    : QAbstractItemModel(parent), m_root(root), m_columns(columns), m_itemFlags(itemFlags), m_roles(roles)
{
}

TreeModel::~TreeModel()
{
    delete m_root;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Children hang under column 0 only, the usual Qt convention; other columns of a row answer no
    // child.
    if (column < 0 || column >= m_columns || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    const TreeItem *parentItem = parent.isValid() ? liveItem(parent) : m_root;
    const TreeItem *item = parentItem ? parentItem->child(row) : nullptr;
    return item ? createIndex(row, column, item->id()) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex &index) const
{
    const TreeItem *item = liveItem(index);
    const TreeItem *parentItem = item ? item->parentItem() : nullptr;
    // The root has no index, so a top-level node reports an invalid parent.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem->id());
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_root ? m_root->childCount() : 0;
    if (parent.column() != 0)
        return 0;
    if (const TreeItem *item = liveItem(parent))
        return item->childCount();
    if (!m_staleIndexMessage.isEmpty())
        qCritical().noquote() << m_staleIndexMessage;
    return 0;
}

int TreeModel::columnCount(const QModelIndex &) const
{
    return m_columns;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? m_itemFlags : Qt::NoItemFlags;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The root is never shown as a row; its column values serve as the header titles.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_root)
        return m_root->data(section);
    return QVariant();
}

QHash<int, QByteArray> TreeModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    // Added after Qt's names, so a model's own name wins when both use the same number.
    for (auto it = m_roles.cbegin(); it != m_roles.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

int TreeModel::role(const QString &name) const
{
    return roleNames().key(name.toUtf8(), -1);
}

bool TreeModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

bool TreeModel::setHeaderData(int, Qt::Orientation, const QVariant &, int)
{
    return false;
}

bool TreeModel::insertRows(int, int, const QModelIndex &)
{
    return false;
}

bool TreeModel::insertColumns(int, int, const QModelIndex &)
{
    return false;
}

bool TreeModel::removeRows(int, int, const QModelIndex &)
{
    return false;
}

bool TreeModel::removeColumns(int, int, const QModelIndex &)
{
    return false;
}

QModelIndex TreeModel::indexFromItem(const TreeItem *item) const
{
    if (!item || !m_root || item == m_root || item->treeId() != m_root->treeId())
        return QModelIndex();
    const int row = item->row();
    // A node taken out with removeChild() keeps its tree number, so only the row of -1 shows that
    // it is no longer attached.
    return row < 0 ? QModelIndex() : createIndex(row, 0, item->id());
}

TreeItem *TreeModel::getItem(const QModelIndex &index) const
{
    if (TreeItem *item = liveItem(index))
        return item;
    if (index.isValid() && !m_staleIndexMessage.isEmpty())
        qCritical().noquote() << m_staleIndexMessage;
    // Both an invalid and a stale index end at the root, so a caller that must tell them apart has
    // to check the index first.
    return m_root;
}

TreeItem *TreeModel::liveItem(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || !m_root)
        return nullptr;
    TreeItem *item = TreeItem::find(index.internalId());
    return item && item != m_root && item->treeId() == m_root->treeId() ? item : nullptr;
}

void TreeModel::replaceRoot(TreeItem *newRoot)
{
    // Runs before the delete, while an override can still read the nodes it has to let go of.
    if (m_root)
        forgetItems(m_root);
    delete m_root;
    m_root = newRoot;
}

void TreeModel::insertItem(TreeItem *parent, int position, TreeItem *item)
{
    if (!parent || !item)
        return;
    // Clamped before the announcement so that views hear the row really used: position 9 among 3
    // children becomes 3. For the root, indexFromItem() gives the invalid index, which Qt reads as
    // the top level.
    position = qBound(0, position, parent->childCount());
    beginInsertRows(indexFromItem(parent), position, position);
    parent->insertChild(item, position);
    endInsertRows();
}

bool TreeModel::removeItems(TreeItem *parent, int position, int count)
{
    if (!parent || position < 0 || position + count > parent->childCount())
        return false;
    // Leaves before beginRemoveRows(), which needs a last row not below the first; removing 3 from
    // position 2 announces rows 2 to 4.
    if (count <= 0)
        return true;
    for (int i = position; i < position + count; ++i)
        forgetItems(parent->child(i));
    beginRemoveRows(indexFromItem(parent), position, position + count - 1);
    parent->removeChildren(position, count);
    endRemoveRows();
    return true;
}

void TreeModel::itemChanged(const TreeItem *item, const QVector<int> &roles)
{
    const QModelIndex first = indexFromItem(item);
    // The root and unattached nodes have no index, so a change to them is not signalled.
    if (first.isValid())
        emit dataChanged(first, first, roles);
}

void TreeModel::forgetItems(const TreeItem *)
{
}

bool TreeModel::confirmRemove(int rows) const
{
    return askRemoveRows(rows);
}
