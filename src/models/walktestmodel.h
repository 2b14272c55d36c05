// The walk-test output picker: CPUs, their loops and the output modules and output channels the
// image holds, with the chosen output as CPU, loop, module address and channel.
#pragma once

#include <QModelIndex>
#include <QString>

#include "plantlink.h"
#include "treemodel.h"

class Plant;

// Columns of every node: icon file name, index value, text.
class WalkTestItem : public TreeItem
{
public:
    enum Type { ROOT, CPU, LOOP, MODULE, OUTPUT };

    // The root with the header data.
    WalkTestItem();
    WalkTestItem(const QVariantList &columns, TreeItem *parent) : TreeItem(columns, parent) {}

    virtual int type() const { return ROOT; }
};

class CPUWalkTestItem : public WalkTestItem
{
public:
    using WalkTestItem::WalkTestItem;
    int type() const override { return CPU; }
};

class LoopWalkTestItem : public WalkTestItem
{
public:
    using WalkTestItem::WalkTestItem;
    int type() const override { return LOOP; }
};

// A multi-channel module with at least one output channel.
class ModuleWalkTestItem : public WalkTestItem
{
public:
    using WalkTestItem::WalkTestItem;
    int type() const override { return MODULE; }
};

// One output: a single-channel output module (sub 0) or an output channel (sub 1-based).
class ModuleSubTestItem : public WalkTestItem
{
public:
    ModuleSubTestItem(int cpu, int loop, int module, int sub, const QString &text, TreeItem *parent);
    int type() const override { return OUTPUT; }

    int cpu;
    int loop;
    int module;
    int sub;
};

class WalkTestModel : public TreeModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles {
        itemIconName = 257,
        itemIndex,
        itemDescription,
    };
    Q_ENUM(Roles)

    // The tree and the selection of plant, if any, which the model keeps.
    explicit WalkTestModel(Plant *plant = nullptr, QObject *parent = nullptr);

    // Columns 0 to 2 of the index's node for the roles 257 to 259.
    QVariant data(const QModelIndex &index, int role) const override;
    // Removes the rows under parent, announced.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

public slots:
    // A valid index of an output.
    bool canBeSelected(const QModelIndex &index) const;
    // An output becomes the chosen one, in the model and in the plant's walk-test point; any
    // other index changes nothing.
    void select(const QModelIndex &index);
    // The selection text, or the translated "WALK_TEST_OUTPUT_SELECTION" without one.
    QString getCurrentSelectedItemName() const;
    int getCPUIndex() const { return m_cpu; }
    int getLoopIndex() const { return m_loop; }
    int getModuleIndex() const { return m_module; }
    int getSubIndex() const { return m_sub; }
    QModelIndex getFirstIndex() const;
    // The tree and the selection again from the plant, inside a model reset.
    void rebuildModel();
    // Whether the chosen output is still a configured module (or channel) that the image holds;
    // the selection is cleared when not. True when nothing is chosen or without a plant.
    bool checkSelectedPoint();

private:
    void build();
    void addCpu(const Plant &plant, int cpuIndex);
    void clearSelection();
    void updateSelectionText();

    QString m_text;
    int m_cpu = -1;
    int m_loop = -1;
    int m_module = -1;
    int m_sub = -1;
};
