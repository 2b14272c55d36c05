// The walk-test output picker: CPUs, their loops and the output modules and output channels the
// image holds, with the chosen output as CPU, loop, module address and channel. The chosen output
// is always the plant's walk-test point as the plant holds it: the model follows the plant's
// walk-test changes and rebuilds, and takes what lies at the point anew when asked
// (takePlantPoint); it announces a new text or check with selectionChanged.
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
    // The text of the chosen output (getCurrentSelectedItemName), read anew in the language of the
    // moment.
    Q_PROPERTY(QString selectionText READ getCurrentSelectedItemName NOTIFY selectionChanged)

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

signals:
    // The chosen output, its text or its check (checkSelectedPoint) may have changed.
    void selectionChanged();

public slots:
    // A valid index of an output.
    bool canBeSelected(const QModelIndex &index) const;
    // An output becomes the plant's walk-test point, and so the chosen one; any other index
    // changes nothing. The point's sub-address is the channel (1-based) and 1 for a module's own
    // output, as the configuration numbers it.
    void select(const QModelIndex &index);
    // The chosen output as "CPU.loop.address" (a channel: "CPU.loop.address.channel", a channel
    // of a ZEFA device: its own address) and its description, if any; the translated
    // "WALK_TEST_OUTPUT_SELECTION" where the plant's walk test names no output: another mode, or
    // mode 2 with the point unset.
    QString getCurrentSelectedItemName() const;
    // The plant's walk-test point in mode 2, -1 each otherwise.
    int getCPUIndex() const { return m_cpu; }
    int getLoopIndex() const { return m_loop; }
    int getModuleIndex() const { return m_module; }
    int getSubIndex() const { return m_sub; }
    QModelIndex getFirstIndex() const;
    // The tree and the selection again from the plant, inside a model reset.
    void rebuildModel();
    // Whether the plant's walk test can go to the panel as it is: true for a walk test without a
    // walk-test point (modes other than 2) and without a plant; in mode 2, whether the point names
    // an output the image holds (an output module, or an output channel of a module, on an
    // enabled board of an enabled CPU). An unset point is not valid: the configuration would
    // name the first address of the network instead. The chosen output stays as the plant holds
    // it either way.
    bool checkSelectedPoint() const;
    // The chosen output, its text and its check again from the plant's walk-test point and what
    // lies there now; selectionChanged when the text or the check changed (or always, with
    // `announce`). The model calls it on the plant's walk-test changes, on the first change of
    // each kind of the plant's data and on a rebuild; a view calls it as it is shown.
    void takePlantPoint(bool announce = false);

protected:
    void connectPlant(Plant &plant) override;

private:
    void build();
    void addCpu(const Plant &plant, int cpuIndex);
    bool pointValid() const;

    QString m_text;
    bool m_valid = true;
    int m_cpu = -1;
    int m_loop = -1;
    int m_module = -1;
    int m_sub = -1;
};
