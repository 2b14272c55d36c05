// The device-type library behind the type drop-down of the point table: the device types of one
// protocol and family, filtered for the point being edited, or the sub-types of one channel.
#pragma once

#include <QModelIndex>

#include <memory>

#include "treemodel.h"
#include "pointtype.h"

class PointTypeList;
class ZDGenericPoint;

// One node: protocol, series, family, hwType, swType, name, subCount.
class PointTypeItem : public TreeItem
{
public:
    PointTypeItem(int protocol, int series, int family, int hwType, int swType, const QString &name, int subCount,
                  TreeItem *parent);
    // The root with the header data.
    PointTypeItem();
};

class ZDPointTypeTreeModel : public TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        pointItemIconName = 257,
        pointItemName,
        pointItemValue,
        pointItemDescription,
    };
    Q_ENUM(Roles)

    // Builds the library tree of the protocol and family (protocol and family 0: an empty tree).
    ZDPointTypeTreeModel(int protocol = ZD_PROTOCOL_NONE, int family = ZD_FAMILY_NONE);
    ~ZDPointTypeTreeModel() override;

    QVariant data(const QModelIndex &index, int role) const override;

    int protocol() const { return m_protocol; }
    int family() const { return m_family; }
    bool subPointMode() const { return m_subPointMode; }

    // Back to library mode; a new protocol or family rebuilds the library tree.
    void setProtocol(int protocol, int family);
    // The mode and the filter for the point about to be edited: a channel shows its sub-types; a
    // plain point the library tree filtered by the six values. Rebuilds only on a change.
    void setPointFilter(const ZDGenericPoint *point, bool skipKSW, int channelSelect, bool noZefa,
                        int maxAdvChannels, int maxZefaChannels, bool allowTenChannel);

public slots:
    // A valid index of a node without children.
    bool canBeSelected(const QModelIndex &index) const;
    // The PointType of the index's node; every member 0 for the root (an invalid index).
    QVariant getPointType(const QModelIndex &index) const;
    // Row 0 of the top level.
    QModelIndex getFirstIndex() const;
    // The node showing `text`: a top-level name, or a top-level name, " - " and a child's name;
    // else row 0.
    QModelIndex getFirstIndex(const QString &text) const;
    // The next node, from the index on, whose name starts with the key's letter; else row 0.
    QModelIndex keyPressed(const QModelIndex &index, Qt::Key keyPressed) const;
    // The parent's index; invalid for a top-level node, the index itself for the root.
    QModelIndex getParent(const QModelIndex &index) const;
    // The node after the index in display order; the index itself at the end.
    QModelIndex getNext(const QModelIndex &index, bool isExpanded) const;
    // The node before the index (its previous sibling or its parent); the index itself at the top.
    QModelIndex getPrev(const QModelIndex &index) const;

private:
    // The channel whose sub-types are shown, held by value: the point model's loop copy that
    // holds the channel may be replaced at any time.
    struct ChannelKey {
        int cpu = -1;
        int loop = -1;
        int address = 0;
        int subIndex = 0;
        quint16 hwType = 0;
        int protocol = 0;
        int series = 0;
        int family = 0;
        bool operator==(const ChannelKey &o) const;
    };
    struct Filter {
        bool skipKSW = false;
        int channelSelect = -1;
        bool noZefa = false;
        int maxAdvChannels = -1;
        int maxZefaChannels = -1;
        bool allowTenChannel = true;
        bool operator==(const Filter &o) const;
    };

    void buildTree();
    void buildSubPointTree(const ChannelKey &channel);
    bool skipped(int series, quint16 hwType, int channels) const;
    void addEntry(TreeItem *root, int protocol, int series, int family, quint16 hwType, const QVector<int> &subTypes,
                  int channels);
    TreeItem *findByPrefix(const TreeItem *from, const QString &prefix, bool withSiblings) const;

    int m_protocol;
    int m_family;
    std::unique_ptr<PointTypeList> m_list;
    bool m_hasChannel = false;
    ChannelKey m_channel;
    Filter m_filter;
    bool m_subPointMode = false;
};
