// The plant navigation tree: the plant's page nodes and one node per enabled CPU with its
// annunciators and loops. A click on a node selects its page. The tree follows the CPU
// description, LIB count and loop changes of the plant handed in by itself, and its type change for
// the node of the page shown; the application pushes the other changes of the plant into the tree
// through the update operations.
#pragma once

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "cpudevice.h"
#include "cpusystem.h"
#include "plantlink.h"
#include "treemodel.h"

class Plant;
class ZDGenericPoint;

// A node of the plant tree; the root is a plain ZDModelItem.
class ZDModelItem : public TreeItem
{
public:
    // The node types; no node answers POINT.
    enum PlantNodeType {
        ROOT = 0,
        PLANT = 1,
        GEN_PARAMETERS = 2,
        PWD_MNG = 3,
        AREAS = 4,
        GROUPS = 5,
        REPEATERS = 6,
        CPUS = 7,
        CPU = 8,
        LOOP = 9,
        POINT = 10,
        ANNUNCIATORS = 11,
    };

    ZDModelItem(const QVariantList &data, TreeItem *parent) : TreeItem(data, parent) {}
    virtual int type() const { return ROOT; }
};

// The page nodes, which carry nothing but their type.
template <int Type>
class ZDPageItem : public ZDModelItem
{
public:
    using ZDModelItem::ZDModelItem;
    int type() const override { return Type; }
};

using ZDPlantItem = ZDPageItem<ZDModelItem::PLANT>;
using ZDGenParametersItem = ZDPageItem<ZDModelItem::GEN_PARAMETERS>;
using ZDPwdMngItem = ZDPageItem<ZDModelItem::PWD_MNG>;
using ZDAreasItem = ZDPageItem<ZDModelItem::AREAS>;
using ZDGrupsItem = ZDPageItem<ZDModelItem::GROUPS>;
using ZDRepeatersItem = ZDPageItem<ZDModelItem::REPEATERS>;
using ZDCPUsItem = ZDPageItem<ZDModelItem::CPUS>;

// A CPU with its own copy of the CPU record without its loops (CPUDevice::withoutLoops); the copy's
// number identifies the node.
class ZDCPUItem : public ZDModelItem
{
public:
    ZDCPUItem(const QVariantList &data, const CPUDevice &cpu, TreeItem *parent)
        : ZDModelItem(data, parent), cpu(cpu.withoutLoops())
    {
    }
    int type() const override { return CPU; }

    CPUDevice cpu;
};

// Loop `loopNumber` (1-based within the CPU) of its CPU node's copy of the CPU record. Its type,
// open flag and points are read from the plant's CPU of that number.
class ZDLoopItem : public ZDModelItem
{
public:
    ZDLoopItem(const QVariantList &data, ZDCPUItem *parent, int loopNumber)
        : ZDModelItem(data, parent), cpu(parent->cpu), loopNumber(loopNumber)
    {
    }
    int type() const override { return LOOP; }

    CPUDevice &cpu;
    int loopNumber;
};

// The annunciators and viewers page of CPU `cpuNumber` (1-based).
class ZDAnnunciatorItem : public ZDModelItem
{
public:
    ZDAnnunciatorItem(const QVariantList &data, int cpuNumber, TreeItem *parent)
        : ZDModelItem(data, parent), cpuNumber(cpuNumber)
    {
    }
    int type() const override { return ANNUNCIATORS; }

    int cpuNumber;
};

// The model keeps no address of a node: the nodes it remembers (CPUs, plant, repeaters and current
// node) are held by serial number and read as null once deleted, and deleting the current node's
// subtree forgets the current node and the last index first. A tree built anew has no current
// node; when the plant's type changes (the tree built anew for it, the page shown staying) the
// node of that page is made current again and selected in the view.
class ZDPlantModel : public TreeModel, public PlantLink
{
    Q_OBJECT
    Q_PROPERTY(QString plantDescription READ plantDescription NOTIFY plantDescriptionChanged)

public:
    enum Roles {
        itemIconImagePath = 257,
        itemDescription,
        itemHeight,
        itemEnabled,
    };
    Q_ENUM(Roles)

    // Builds the tree of `plant` (the root alone for null).
    explicit ZDPlantModel(const Plant *plant = nullptr);
    ~ZDPlantModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    // Logs and refuses.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QString plantDescription() const { return m_description; }

    // Children of the CPUs node by CPU number; a loop node under it by loop number. Null when
    // nothing matches.
    ZDCPUItem *findCPUItem(const CPUDevice &cpu) const;
    ZDLoopItem *findLoopItem(int cpuNumber, int loopNumber) const;
    ZDCPUItem *getCPUItem(const CPUDevice &cpu) const { return findCPUItem(cpu); }
    ZDLoopItem *getLoopItem(int cpuNumber, int loopNumber) const { return findLoopItem(cpuNumber, loopNumber); }
    ZDModelItem *plantItem() const;
    ZDModelItem *cpusItem() const;
    ZDModelItem *repeatersItem() const;
    ZDModelItem *currentItem() const;
    QModelIndex lastIndex() const { return m_lastIndex; }

    // Loops of a CPU record: active LIB count times the loops per LIB of the image's family.
    static int loopCount(const CPUDevice &cpu);

    // Update operations: each changes only the tree and announces the change; nothing when the
    // node it needs is missing.
    // Adds or removes the repeaters node for the plant's type, then refreshes the plant node.
    void updatePlantType();
    // Adds, refreshes, re-sizes (loop nodes built again) or removes the CPU's node.
    void updateCPUItem(const CPUDevice &cpu);
    // Appends or removes loop nodes at the end of the CPU's node.
    void updateCPULoopCount(const CPUDevice &cpu);
    void updateCPUDescription(const CPUDevice &cpu);
    // Points edited on the loop page: the current loop node's text is read again.
    void updateActiveLoopPoints(const QList<const ZDGenericPoint *> &points);
    void retranslateLoopItems();
    void updateGroupsItem();
    // Emits updateErrorsFlag.
    void updateErrors();

    // With a loop node current: its CPU and loop as 0-based indexes, true. Else false, nothing
    // written.
    bool getSelectedLoop(int *cpuIndex, int *loopIndex) const;
    // Selects the loop node (the CPU node for loopNumber <= 0) of a CPU, 1-based numbers.
    void selectLoopItem(int cpuNumber, int loopNumber);

signals:
    void plantDescriptionChanged();
    void plantInfoPageSelected();
    void generalParametersPageSelected();
    void pwdMngPageSelected();
    void generalAreasPageSelected();
    void generalGroupsPageSelected();
    void repeatersPageSelected();
    void generalCPUsPageSelected();
    void cpuPageSelected(int cpuIndex);
    void loopPageSelected(int cpuIndex, int loopIndex);
    void pointPageSelected(const ZDGenericPoint *point);
    void itemSelected(QModelIndex itemIndex);
    void annunciatorPageSelected(int cpuIndex);
    void updateErrorsFlag();
    void expandModelIndex(QModelIndex itemIndex);

public slots:
    // The view's click: the node becomes current and its page signal is emitted; an invalid
    // index or the last one handled does nothing.
    void onTreeViewItemClicked(QVariant idx);
    int getRowPixelHeight(QModelIndex index);
    // The tree built anew for `plant`: no node is current. The place of the node current before is
    // kept for the plant's type change that may have asked for the rebuild.
    void rebuildModel(const Plant *plant);
    // Loop count of the current CPU node; -1 without one.
    int getActiveCPULoopCount();
    void onLoopTypeChanged(uint cpuIndex, uint loopIndex, int newVal);
    void onLoopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal);
    // Selects the CPU node of the 0-based CPU index.
    void onSelectCPURqst(uint cpuIndex);
    // Translated page name of the node; empty for an invalid index.
    QString getInfoToolTip(QModelIndex index);
    // The text beside the node's picture, above its description: the plant's description (its page
    // name while it has none), "Loop <n>", the page name of the others; empty for a CPU, whose
    // description names it, and for an invalid index.
    QString nodeTitle(QModelIndex index);
    // 0 none, 1 warning, 2 error, read from the plant.
    int getErrorFlag(QModelIndex index);
    void onSelectAreaIndex(int areaIndex);
    void onSelectGroupIndex(int groupIndex);
    // Selects the loop of CPU cpuAddress, then shows the point at `address` (all 1-based).
    void onSelectSensor(int cpuAddress, int lineIdx, int address);
    void onSelectModule(int cpuAddress, int lineIdx, int address);

protected:
    void forgetItems(const TreeItem *top) override;
    void connectPlant(Plant &plant) override;

private:
    // Where a node stands, told apart from any other node of a tree built from the same plant: its
    // type, with its CPU's number (1-based) for a CPU, its loops and annunciators, and its loop's
    // number for a loop. Type ROOT for none.
    struct NodePlace
    {
        int type = ZDModelItem::ROOT;
        int cpuNumber = 0;
        int loopNumber = 0;
        bool operator==(const NodePlace &other) const
        {
            return type == other.type && cpuNumber == other.cpuNumber && loopNumber == other.loopNumber;
        }
    };

    ZDModelItem *nodeOf(const QModelIndex &index) const;
    static NodePlace placeOf(const ZDModelItem *node);
    // The node at that place, else the nearest one above it (a loop's or annunciators' CPU, the
    // CPUs node, the plant node); null for none.
    const ZDModelItem *nodeAt(const NodePlace &place) const;
    // The plant's type changed: the node of the page shown current again.
    void followTypeChange();
    ZDCPUItem *findCPUItem(int cpuNumber) const;
    // The loop of a loop node in the plant handed in (else the plant the tree was built from);
    // null without either or the loop.
    const ZDLoop *plantLoop(const ZDLoopItem &loop) const;
    void buildTree(const Plant *plant);
    void addPlantItem(const Plant *plant);
    ZDModelItem *addPageItem(ZDModelItem *page, TreeItem *parent);
    void addCPUsItem(const Plant *plant);
    ZDCPUItem *addCPUItem(const CPUDevice &cpu, bool notify);
    void addLoopItems(const CPUDevice &cpu, ZDCPUItem *cpuItem, int from, bool notify);
    ZDModelItem *newRepeatersItem(TreeItem *parent) const;
    // Makes the node current as a click would, then asks the view to select it.
    void selectItem(const TreeItem *item);
    void selectPageItem(int type);
    void selectPoint(int cpuAddress, int lineIdx, int address, int family);
    void forgetSelection();

    QString m_description;
    QPointer<const Plant> m_source; // the plant the tree was built from
    TreeItemRef m_cpusItem;
    TreeItemRef m_currentItem;
    TreeItemRef m_plantItem;
    TreeItemRef m_repeatersItem;
    QModelIndex m_lastIndex;
    // The place of the node current when the tree was last built anew.
    NodePlace m_placeBeforeRebuild;
};
