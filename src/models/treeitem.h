// A node of the item models' trees: a fixed row of column values and the owned children.
#pragma once

#include <QList>
#include <QVariant>

// Every live node is registered under a serial number that is never reused, so a model can turn
// the number an index carries back into a node without reading memory that was freed.
class TreeItem
{
public:
    // Not added to the parent's children: the creator inserts or appends it.
    explicit TreeItem(const QVariantList &data, TreeItem *parent = nullptr);
    // Deletes the subtree, each node through its own destructor.
    virtual ~TreeItem();
    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    // nullptr for a row out of range.
    TreeItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    // An invalid value for a column out of range.
    QVariant data(int column) const;
    TreeItem *parentItem() const { return m_parent; }
    // Position among the parent's children; 0 for a root, -1 when the parent does not hold it.
    int row() const;
    // The parent's next child; nullptr for a root or the last child.
    TreeItem *nextSibling() const;
    // A position outside 0..childCount is taken as the nearest end.
    void insertChild(TreeItem *child, int position);
    void appendChild(TreeItem *child);
    // Takes the child out without deleting it; nothing when it is not a child.
    void removeChild(TreeItem *child);
    // Deletes `count` children from `position`: false (nothing changed) for a range that does not
    // fit, true otherwise (also for count 0 or less).
    bool removeChildren(int position, int count);
    void removeAllChildren();

    // The node's serial number; never 0.
    quintptr id() const { return m_id; }
    // The serial number of the root of the tree the node was last created in or attached to.
    quintptr treeId() const { return m_treeId; }
    // True when `ancestor` is this node or lies above it; reads the parents, which must be alive.
    bool isInside(const TreeItem *ancestor) const;
    // The live node of a serial number; nullptr once it has been deleted.
    static TreeItem *find(quintptr id);

private:
    void setTreeId(quintptr treeId);

    QList<TreeItem *> m_children;
    QVariantList m_data;
    TreeItem *m_parent;
    quintptr m_id;
    quintptr m_treeId;
};

// A reference to a node that answers nullptr once the node has been deleted.
class TreeItemRef
{
public:
    TreeItemRef() = default;
    TreeItemRef(const TreeItem *item) : m_id(item ? item->id() : 0) {}
    TreeItem *get() const { return m_id ? TreeItem::find(m_id) : nullptr; }
    void clear() { m_id = 0; }

private:
    quintptr m_id = 0;
};
