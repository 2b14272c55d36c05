// Base of the tree models: owns the root, turns indexes into live nodes (or the root), and gives
// the counts, flags, header, role names and the announced changes that every tree model shares.
#pragma once

#include <QAbstractItemModel>
#include <QHash>

#include "treeitem.h"

class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // `columns` for every parent; every valid index gets `itemFlags`; `roles` are the model's
    // own roles (from 257), added to the base ones. The root starts as `root` (the header data).
    TreeModel(TreeItem *root, int columns, Qt::ItemFlags itemFlags, const QHash<int, QByteArray> &roles,
              QObject *parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    // The children of a live node in column 0; 0 in other columns and for a stale index (logged).
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The root's column value for the horizontal display role, else an invalid value.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The number of a role by its name (roleNames); -1 for a name the model does not have. The
    // pages reach a role by its name, never by its number.
    Q_INVOKABLE int role(const QString &name) const;
    // Asked before a page's Delete: whether `rows` rows that hold data may go (a question with
    // their count when they are more than one, see askRemoveRows).
    Q_INVOKABLE bool confirmRemove(int rows) const;

    // The views do not edit the tree: all answer false.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;

    TreeItem *root() const { return m_root; }
    // Index of a node of this tree at its row, column 0; invalid for nullptr, the root or a node
    // of another tree.
    virtual QModelIndex indexFromItem(const TreeItem *item) const;
    // The node of an index: the live node for an index of this tree, the root for anything else
    // (a stale index is logged).
    virtual TreeItem *getItem(const QModelIndex &index) const;
    // The live node of an index of this tree; nullptr for an invalid, foreign or stale index.
    // Never reads a deleted node.
    TreeItem *liveItem(const QModelIndex &index) const;

protected:
    // Critical log line for a valid index whose node is gone; none when empty.
    void setStaleIndexMessage(const QString &message) { m_staleIndexMessage = message; }

    // Replaces the tree inside a model reset: forgetItems(old root), deletes the old tree, takes
    // `newRoot` and runs build(newRoot).
    template <class F>
    void rebuildTree(TreeItem *newRoot, F build)
    {
        beginResetModel();
        replaceRoot(newRoot);
        build(newRoot);
        endResetModel();
    }
    // The same without a reset, for constructors and for callers that hold the reset themselves.
    void replaceRoot(TreeItem *newRoot);

    // Inserts `item` (created with `parent` as its parent) at `position`, announced.
    void insertItem(TreeItem *parent, int position, TreeItem *item);
    // Deletes `count` children of `parent` from `position`, announced; false for a range that does
    // not fit.
    bool removeItems(TreeItem *parent, int position, int count);
    // dataChanged from the node's index to itself with `roles` (none: everything may have changed).
    void itemChanged(const TreeItem *item, const QVector<int> &roles = QVector<int>());

    // Called before the subtree of `top` is deleted (a rebuild passes the old root): a model drops
    // the nodes and indexes it keeps that lie inside it.
    virtual void forgetItems(const TreeItem *top);

private:
    TreeItem *m_root = nullptr;
    int m_columns;
    Qt::ItemFlags m_itemFlags;
    QHash<int, QByteArray> m_roles;
    QString m_staleIndexMessage;
};
