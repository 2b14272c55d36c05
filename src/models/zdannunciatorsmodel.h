// The annunciator and viewer trees of one CPU: a row per unit slot with the event filters of each
// annunciator below it, built from a copy of the plant's units and edited on that copy; every
// edit reports copies of the changed units for the application to apply to the plant.
// The sources take the earlier edition's form in TessivoXE's build; the class
// declares the same members in both.
#pragma once

#include <QMetaType>
#include <QModelIndex>
#include <QString>
#include <QVector>

#include <memory>

#include "plantlink.h"
#include "treemodel.h"
#include "zdannunciator.h"

Q_DECLARE_METATYPE(ZDAnnunciatorsSystem)

// A node of the tree; the root is a plain node. Answers of the root and the defaults of the
// other nodes.
class ZDAnnunciatorDev : public TreeItem
{
public:
    enum NodeType { ROOT = 0, DEVICE = 2, FILTER = 3 };

    explicit ZDAnnunciatorDev(TreeItem *parent = nullptr) : TreeItem({}, parent) {}

    virtual int type() const { return ROOT; }
    virtual QString addressText() const { return QString(); }
    virtual int address() const { return -1; }
    virtual QString description() const { return QString(); }
    virtual QString filterTarget() const { return QString(); }
    // "warning.png" while the error code is set.
    QString errorIcon() const;
    // The text of the error code ("ERROR_NONE" for 0).
    QString errorInfo() const;
    virtual bool isEnabled() const { return false; }
    virtual int startZone() const { return 1; }
    virtual int viewerType() const { return 0; }
    // The plant of the tree the node belongs to, asked of its root; null for a detached node.
    virtual Plant *plant() const;

    int errorCode = 0; // AppErrorCode: 0, 585 duplicated filter, 586 filter covered by another
};

// The root of a model's tree: the nodes below it read the model's plant through it.
class ZDAnnunciatorRoot : public ZDAnnunciatorDev
{
public:
    explicit ZDAnnunciatorRoot(const PlantLink *link) : m_link(link) {}

    Plant *plant() const override;

private:
    const PlantLink *m_link;
};

class ZDAnnunciatorFilterItem;

// One unit slot: a copy of the unit, whose filter list follows the filter rows below it.
class ZDAnnunciatorDeviceItem : public ZDAnnunciatorDev
{
public:
    ZDAnnunciatorDeviceItem(int slot, const ZDAnnunciator &unit, TreeItem *parent);

    int type() const override { return DEVICE; }
    QString addressText() const override { return QString::number(id); }
    int address() const override { return id; }
    QString description() const override { return unit.description; }
    // CPU number and index both above 0.
    bool isEnabled() const override;
    int startZone() const override { return unit.startingZone; }
    int viewerType() const override { return unit.viewerType; }

    void setDescription(const QString &text) { unit.description = text; }
    void setStartZone(int zone) { unit.startingZone = zone; }
    void setViewerType(int type) { unit.viewerType = type; }
    void enable(int cpuNumber, int index);
    // Back to a default unit without filters (the filter rows are the caller's).
    void reset();

    ZDAnnunciatorFilterItem *filterItem(int row) const;
    // Appends the row, then storeFilterItem. Null is ignored.
    void addFilterItem(ZDAnnunciatorFilterItem *item);
    // The row's filter (rebuilt when flagged) into the copy at the row's position; checkFilters.
    void storeFilterItem(ZDAnnunciatorFilterItem *item);
    // The copy's filters again from the filter rows, in order; checkFilters.
    void syncFilters();
    // Error codes of the unit and its rows: 585 for a filter equal to an earlier one, 586 for one
    // covered by another; the unit takes 585 when any row is a duplicate, else 586 for a cover.
    void checkFilters();
    // Some filter row has a target valid for its type.
    bool hasEnabledFilter() const;

    ZDAnnunciator unit;
    const int id; // slot number, 1 to N
};

// One event filter of an annunciator: the filter type, the target numbers the page chose and
// the filter built from them.
class ZDAnnunciatorFilterItem : public ZDAnnunciatorDev
{
public:
    // Takes the filter over (null: type 0 without target).
    ZDAnnunciatorFilterItem(std::unique_ptr<KREventFilter> filter, TreeItem *parent);
    // Holds a clone of filter.
    ZDAnnunciatorFilterItem(const KREventFilter *filter, TreeItem *parent);

    int type() const override { return FILTER; }
    // "slot.row" (4.2 for the second filter of unit 4) under a unit row.
    QString addressText() const override;
    int address() const override { return row() + 1; }
    // The label of the filter type.
    QString description() const override;
    QString filterTarget() const override { return m_targetText; }
    // The target is valid for the filter type.
    bool isEnabled() const override;

    static bool isCpuType(int type) { return type == 1 || type == 2; }
    static bool isAreaType(int type) { return type >= 3 && type <= 7; }
    static bool isPointType(int type) { return type >= 8 && type <= 15; }
    // Bits of the target picker: 1 areas, 2 CPUs, 4 detectors, 8 modules (16 passed on).
    static int pickerMask(int type);

    // A clone of filter (null: none) with its type and targets.
    void setFilter(const KREventFilter *filter);
    // A new filter from the type and targets; the plain filter when the target is not valid.
    void createFilter();
    // The filter, first built again when flagged; never null.
    const KREventFilter *filter();
    void updateTargetText();
    // Type and targets of an empty filter row; flags the rebuild.
    void clearToEmpty();
    // The page's choice of type: targets cleared (CPU 0 for type 2), rebuild flagged.
    void setFilterType(int type);
    void setTarget(int cpu, int loop, int point, int sub, int area);

    int filterType = 0;
    int targetCpu = -1;
    int targetLoop = -1;
    int targetPoint = -1;
    int targetSub = -1;
    int targetArea = -1;
    bool rebuildNeeded = false;

private:
    void takeTargets();

    std::unique_ptr<KREventFilter> m_filter;
    QString m_targetText;
};

class ZDAnnunciatorsModel : public TreeModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles {
        itemAddress = 257,
        itemIconName,
        devEnabled,
        description,
        filterTarget,
        isFilterItem,
        devErrInfo,
        filterType,
        addFilterCmd,
        removeFilterCmd,
        nullData,
        zoneRangeStart, // not in the earlier edition
        viewerType,     // not in the earlier edition
    };
    Q_ENUM(Roles)

    // Filter rows per unit; enabled units per CPU, viewers and annunciators together.
    static constexpr int kMaxFilters = 64;
    static constexpr int kMaxEnabledUnits = 32;
    // Unit rows of a CPU: 16, and 32 viewers on VT configurations.
    static constexpr int kUnitSlots = 16;
    static constexpr int kVTViewerSlots = 32;

    // An empty tree, no CPU shown.
    explicit ZDAnnunciatorsModel(bool isViewer, QObject *parent = nullptr);

    // An invalid value (logged).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Role name of 257 to 263 and 267 on; "UNDEF" for the others.
    static QString roleText(int role);

    int activeCPU() const { return m_activeCpu; }

public slots:
    // rebuildForCPU when the index differs, then activeCPUChanged once more.
    void setActiveCPU(int cpuIndex);
    // The tree of the CPU at a 0-based index (negative: none) inside a model reset.
    void rebuildForCPU(int cpuIndex);

    void test();
    void setFilterType(const QModelIndexList &selection, int type);
    bool isValid(const QModelIndex &index, int tmp) const;
    // Disabling removes the units (asking first when they hold targeted filters); enabling stops
    // with a message once totalCount plus the units enabled in this call exceeds 31. The earlier
    // edition enables without a limit.
    void enableDevice(const QModelIndexList &selection, bool enable, int totalCount);
    void enableDevice(const QModelIndexList &selection, bool enable);
    void setDescription(const QModelIndexList &selection, const QString &desc);
    // Nothing in the earlier edition, whose viewers have neither.
    void setStartingZone(const QModelIndexList &selection, int zone);
    void setViewerType(const QModelIndexList &selection, int type);
    // One empty filter at the end of each selected enabled unit; a message at the first full unit
    // ends the call.
    void addFilter(const QModelIndexList &selection);
    // Empty filters up to the limit, without a message.
    void addFilters(const QModelIndexList &selection);
    void removeFilter(const QModelIndexList &selection);
    void removeFilters(const QModelIndexList &selection);
    // The paste of a unit row or a filter row onto the rows of the same kind.
    void copy(const QModelIndex &from, const QModelIndexList &toSelection);
    int getSelectedCPUAddress() const { return m_activeCpu + 1; }
    QString getFilterType(const QModelIndex &idx) const;
    bool isViewer() const { return m_isViewer; }
    // Viewers with a type and a starting zone (and 32 rows): a viewer model of a VT configuration;
    // never in the earlier edition.
    bool hasViewerTypes() const;
    // The rows beside the index's row.
    QModelIndexList selectAll(const QModelIndex &idx) const;
    bool isFilter(const QModelIndex &idx) const;
    // All selected rows are of one kind.
    bool areCoerent(const QModelIndexList &selection) const;
    int getDeviceModelFilter(const QModelIndex &idx) const;
    void selectTarget(const QModelIndex &idx, int cpuAdd, int lAdd, int plAdd, int slAdd, int alAdd);
    bool canBeUsedForCopy(const QModelIndexList &selection) const;
    bool canBeUsedForPaste(const QModelIndex &from, const QModelIndexList &selection) const;
    bool canBeResetted(const QModelIndexList &selection) const;
    // The rows of the selection that Remove would change: an enabled unit or a filter in use.
    int rowsHoldingData(const QModelIndexList &selection) const;
    bool canAddFilter(const QModelIndexList &selection) const;
    bool canRmFilter(const QModelIndexList &selection) const;
    int countEnabled() const;

signals:
    void activeCPUChanged();
    void devicesChanged(ZDAnnunciatorsSystem devices);
    void devicesRemove(ZDAnnunciatorsSystem devices);

private:
    // The rows one edit touched, refreshed together at its end.
    struct Refresh;

    void buildTree();
    int unitSlots() const;
    ZDAnnunciatorDev *node(const QModelIndex &index) const;
    // The unit row of an index, or null.
    ZDAnnunciatorDeviceItem *deviceAt(const QModelIndex &index) const;
    // The filter row of an index (with its unit row), or null.
    ZDAnnunciatorFilterItem *filterAt(const QModelIndex &index, ZDAnnunciatorDeviceItem **device = nullptr) const;
    ZDAnnunciatorsSystem newReport() const;
    // A copy of an enabled unit into a report; a disabled one is not in the plant.
    static void report(ZDAnnunciatorsSystem &set, const ZDAnnunciatorDeviceItem *device);
    void send(const ZDAnnunciatorsSystem &changed);
    // dataChanged over the unit rows first to last and over the filter rows of each of them.
    void notifyDataChanged(int first, int last, const QVector<int> &roles);
    void notify(const Refresh &refresh, const QVector<int> &roles);

    bool appendEmptyFilter(ZDAnnunciatorDeviceItem *device);
    void removeFilterRows(ZDAnnunciatorDeviceItem *device, int first, int count);
    void pasteDevice(const ZDAnnunciatorDeviceItem *source, ZDAnnunciatorDeviceItem *target);
    void enableDevices(const QModelIndexList &selection, bool enable, int totalCount, bool limited);
    // Whether the unit's filters may go: asks when a filter has a valid target, remembering the
    // answer as the remove answer says.
    bool confirmRemoveNonEmpty(const ZDAnnunciatorDeviceItem *device);
    void resetRemoveAnswer();

    const bool m_isViewer;
    int m_activeCpu = -1;
    // Remembered answer of the removal question: -2 No for good, -1 No, 0 ask, 1 Ok, 2 Ok for good.
    int m_removeAnswer = -1;
};
