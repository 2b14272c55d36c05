// The target picker of the event filters: zones, or CPUs with their loops, detectors, modules and
// channels, rebuilt from the plant each time the picker opens.
#pragma once

#include <QModelIndex>
#include <QString>
#include <QVector>

#include "plantlink.h"
#include "treemodel.h"

class CPUDevice;
class ZDLoop;

// One loop the image holds for a CPU: on an enabled board of an enabled CPU, with its 1-based
// number within the CPU (board position × loops per board + position on the board + 1).
struct CompiledLoop {
    int number;
    const ZDLoop *loop;
};
// The loops of the enabled boards of an enabled CPU in board and position order; none for a
// disabled CPU.
QVector<CompiledLoop> compiledLoops(const CPUDevice &cpu);

class ActiveItem : public TreeItem
{
public:
    enum Type { ROOT, ZONE, CPU, LOOP, GROUP, POINT, CHANNEL };

    // The root: address -1, nothing shown, not selectable.
    ActiveItem();
    ActiveItem(int address, int type, const QString &description, const QString &iconName, bool selectable,
               TreeItem *parent);

    virtual int type() const { return m_type; }
    int address() const { return m_address; }
    QString description() const { return m_description; }
    QString iconName() const { return m_iconName; }
    bool selectable() const { return m_selectable; }
    void setSelectable(bool on) { m_selectable = on; }

private:
    int m_address;
    int m_type;
    QString m_description;
    QString m_iconName;
    bool m_selectable;
};

class ActiveItemsModel : public TreeModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles {
        itemIconName = 257,
        itemAddress,
        itemDescription,
        selectable,
    };
    Q_ENUM(Roles)

    // Bits of the device type a rebuild takes.
    enum DeviceBits {
        DEV_ZONES = 1,      // the zones tree; wins over every other bit
        DEV_CPUS = 2,       // the CPU tree
        DEV_DETECTORS = 4,  // with DEV_CPUS: down to the detectors
        DEV_MODULES = 8,    // with DEV_CPUS: down to the modules
    };

    // An empty tree with nothing selected.
    explicit ActiveItemsModel(QObject *parent = nullptr);

    // Icon name, address, description and selectable flag of the index's node (the root for an
    // index without node); an invalid value for an invalid index or another role (logged).
    QVariant data(const QModelIndex &index, int role) const override;

public slots:
    // Forgets the selection; a valid index's node becomes the selected node.
    void select(const QModelIndex &index);
    bool canBeSelected(const QModelIndex &index) const;
    // Row 0 of the top level; invalid for an empty tree.
    QModelIndex getFirstIndex() const;
    // The tree of `deviceType` (DeviceBits) from the plant, inside a model reset; with
    // skipEmpty, zones without devices and unconfigured points and channels are left out.
    void rebuildModel(int deviceType, bool skipEmpty);
    // The top-level rows, in order.
    QModelIndexList getParentIndexes() const;
    // The address of the selected node or of its nearest ancestor of that kind; -1 for none.
    int getSelectedCPUAddress() const;
    int getSelectedLoopAddress() const;
    int getSelectedPointAddress() const;
    int getSelectedSubAddress() const;
    int getSelectedAreaAddress() const;

protected:
    void forgetItems(const TreeItem *top) override;

private:
    int getSelectedAddress(int type) const;
    void buildZones(bool skipEmpty);
    void buildCpus(int deviceType, bool skipEmpty);
    void addLoop(TreeItem *cpuNode, const CompiledLoop &loop, int deviceType, bool skipEmpty);
    void addPoints(TreeItem *parent, const ZDLoop &loop, int family, bool skipEmpty);

    TreeItemRef m_selected;
};
