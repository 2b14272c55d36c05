/*
 * Builds trees of nodes that own their children and keeps a registry from serial number to live
 * node. The constructor registers a node and the destructor removes it, so find() answers null for
 * a deleted node. Attaching a node passes the tree's number down its subtree but leaves its parent
 * pointer as set at construction.
 */
#include "treeitem.h"

#include <QHash>

namespace {

// Nodes live on the GUI thread only. Never destroyed, so that nodes deleted during static
// destruction still find it.
QHash<quintptr, TreeItem *> &liveItems()
{
    static auto *items = new QHash<quintptr, TreeItem *>;
    return *items;
}

quintptr nextId()
{
    static quintptr last = 0;
    // Counts up before returning, which keeps 0 free to mean no node in TreeItemRef.
    return ++last;
}

} // namespace

TreeItem::TreeItem(const QVariantList &data, TreeItem *parent)
    : m_data(data), m_parent(parent), m_id(nextId()), m_treeId(parent ? parent->m_treeId : m_id)
{
    liveItems().insert(m_id, this);
}

TreeItem::~TreeItem()
{
    liveItems().remove(m_id);
    qDeleteAll(m_children);
}

TreeItem *TreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int TreeItem::childCount() const
{
    return m_children.size();
}

int TreeItem::columnCount() const
{
    return m_data.size();
}

QVariant TreeItem::data(int column) const
{
    return column >= 0 && column < m_data.size() ? m_data.at(column) : QVariant();
}

int TreeItem::row() const
{
    if (!m_parent)
        return 0;
    return m_parent->m_children.indexOf(const_cast<TreeItem *>(this));
}

TreeItem *TreeItem::nextSibling() const
{
    const int r = row();
    // A node its parent does not hold has row -1; without the check it would get child 0 as its
    // sibling.
    return m_parent && r >= 0 ? m_parent->child(r + 1) : nullptr;
}

void TreeItem::insertChild(TreeItem *child, int position)
{
    if (!child)
        return;
    m_children.insert(qBound(0, position, m_children.size()), child);
    // A subtree built on its own carries its old root's number, and the tree model would refuse
    // its nodes.
    child->setTreeId(m_treeId);
}

void TreeItem::appendChild(TreeItem *child)
{
    insertChild(child, m_children.size());
}

void TreeItem::removeChild(TreeItem *child)
{
    m_children.removeOne(child);
}

bool TreeItem::removeChildren(int position, int count)
{
    if (position < 0 || position + count > m_children.size())
        return false;
    // The same position each time, because the later children move down after each removal.
    for (int i = 0; i < count; ++i)
        delete m_children.takeAt(position);
    return true;
}

void TreeItem::removeAllChildren()
{
    while (!m_children.isEmpty())
        delete m_children.takeFirst();
}

bool TreeItem::isInside(const TreeItem *ancestor) const
{
    for (const TreeItem *item = this; item; item = item->m_parent)
        if (item == ancestor)
            return true;
    return false;
}

TreeItem *TreeItem::find(quintptr id)
{
    return liveItems().value(id, nullptr);
}

void TreeItem::setTreeId(quintptr treeId)
{
    m_treeId = treeId;
    for (TreeItem *child : qAsConst(m_children))
        child->setTreeId(treeId);
}
