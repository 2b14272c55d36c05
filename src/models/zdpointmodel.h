// The points of the active loop for the loop page: one row per address, a child row per channel
// of a multi-channel device. Three instances: detectors, modules, and both in one list (mixed).
#pragma once

#include <QList>
#include <QModelIndex>
#include <QModelIndexList>
#include <QVariant>
#include <QVector>

#include <memory>

#include "treemodel.h"
#include "zdloop.h"

class Plant;
class PointType;
class ZDPinnModel;
class ZDPointTypeTreeModel;

// A node of the point tree. The node never holds the address of a point: it names the list entry
// (and channel) of the model's loop copy and finds the point there on every call, so a point the
// copy replaced is never read.
class ZDPointMdlItem : public TreeItem
{
public:
    // The root: no loop, no point.
    ZDPointMdlItem();
    // The entry `position` of the detector (family 1) or module list of `loop`, channel `subIndex`
    // (0 the entry itself).
    ZDPointMdlItem(const QVariantList &data, ZDLoop *loop, int listFamily, int position, int subIndex,
                   TreeItem *parent);
    ~ZDPointMdlItem() override;

    // 0 root, 1 address row, 2 channel row.
    virtual int type() const { return 0; }
    // The point of the row; null for the root and for an entry the loop copy no longer holds.
    virtual ZDGenericPoint *point() const;

    int listFamily() const { return m_family; }
    int position() const { return m_position; }
    int subIndex() const { return m_subIndex; }

private:
    ZDLoop *m_loop = nullptr;
    int m_family = 0;
    int m_position = -1;
    int m_subIndex = 0;
};

class ZDPtItem : public ZDPointMdlItem
{
public:
    using ZDPointMdlItem::ZDPointMdlItem;
    ~ZDPtItem() override;
    int type() const override { return 1; }
};

class ZDSubItem : public ZDPointMdlItem
{
public:
    using ZDPointMdlItem::ZDPointMdlItem;
    ~ZDSubItem() override;
    int type() const override { return 2; }
};

class ZDPointModel : public TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        iconName = 257,
        hardwareType,
        description,
        areaIndex,
        sensorType,
        checkAudit,
        checkFlashing,
        checkTracking,
        checkOmniSCtrlDisa,
        checkTrackingMod,
        checkFlashingMod,
        checkAutoSilenceMod,
        checkSilenceMod,
        sensNormal,
        sensLow,
        sensHigh,
        cbe,
        alertLevelOMNI,
        nullData,
        fastInputDev1,
        fastInputDev2,
        fastInputLogic,
        deviceIndex,
        isValidP,
    };
    Q_ENUM(Roles)

    // Row filter bits.
    enum { FILTER_VOID_ADDRESSES = 1, FILTER_POINT_ERRORS = 4 };
    enum Kind { KIND_SENSORS = 0, KIND_MODULES = 1, KIND_MIXED = 2 };

    // Kind 0 detectors, 1 modules, 2 mixed; an undefined empty loop, no rows, filters off.
    explicit ZDPointModel(int kind, QObject *parent = nullptr);
    ~ZDPointModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    TreeItem *getItem(const QModelIndex &index) const override;
    QModelIndex parent(const QModelIndex &index) const override;

    int kind() const { return m_kind; }
    const ZDLoop &activeLoop() const { return m_loop; }
    int rowFilter() const { return m_rowFilter; }

    // Takes a copy of the loop and rebuilds the rows; activeLoopChanged. The caller's loop may
    // go afterwards. The pointer form ignores null.
    void setLoop(const ZDLoop &loop);
    void setLoop(const ZDLoop *loop);
    // pointSelected with the top-level row of the point's family and address, when the point lies
    // on the loop copy (same CPU and loop); else nothing.
    void selectPoint(const ZDGenericPoint *point);
    // Toggle a row filter and rebuild.
    void flipFilterOnVoidAddresses();
    void flipFilterOnPointError();
    // The open plant's CBE statuses into the loop copy; the icon role signalled.
    void updateErrorFlags();
    void onApplicationLanguageChanged();

    // The node of an index as a point-tree node (the root for anything else).
    ZDPointMdlItem *itemFromIndex(const QModelIndex &index) const;
    // The point (or channel) of an index; null for an invalid or stale index.
    ZDGenericPoint *pointFromIndex(const QModelIndex &index) const;
    // dataChanged over rows of one parent, and over the channel rows of each of them; nothing
    // when the two indexes have different parents.
    void emitDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                         const QVector<int> &roles = QVector<int>());
    QModelIndex minIndex(const QModelIndex &a, const QModelIndex &b) const;
    QModelIndex maxIndex(const QModelIndex &a, const QModelIndex &b) const;
    // The top-level row of an address (searched downwards from the address), or its channel row
    // `channel` when it has that many; null when none.
    ZDPointMdlItem *findModuleItem(int address, int channel) const;
    // For the multi-address module type: 1 when the next address is free, -1 when not (or for an
    // address not a multiple of 10, or a null point); 0 for any other type.
    int checkMultiAddressType(const ZDGenericPoint *point, const PointType &type) const;
    // The module type tree's filter for a module at its address (the arguments of
    // ZDPointTypeTreeModel::setPointFilter after the point and the channel selection).
    struct ModuleFilter {
        bool skipMultiAddress = true;
        bool noZefa = false;
        int advChannels = -1;
        int zefaChannels = 1;
        bool tenWay = false;
    };
    ModuleFilter moduleFilter(const ZDGenericPoint &p) const;
    // Adds (unannounced) the row of the list entry `position` of `listFamily`, or its channel.
    bool insertPointRow(TreeItem *parent, int position, int listFamily, int listPosition, int subIndex = 0);
    // The channel rows of an address row rebuilt from its point, announced.
    void rebuildSubRows(const QModelIndex &index);
    void rebuildModel();

signals:
    void currentSensorSelectionChanged(ZDGenericPoint sensor);
    void sensorTypeModelChanged();
    void activeLoopChanged();
    void pointActivated();
    void newPointActivated(QList<const ZDGenericPoint *> points);
    void pointsChanged(QList<const ZDGenericPoint *> points);
    void pointSelected(QModelIndex ptIndex);
    void headerDataRequest();
    void subPointSelected(bool isSubPoint);

public slots:
    // Sub-models, created on the first call and kept; answered as a QVariant holding the pointer.
    QVariant getSensorTypeTreeModel();
    QVariant getModuleTypeTreeModel();
    // Refilled for the loop copy on every call.
    QVariant getTorvPtModel();

    // ---- queries (zdpointmodel_queries.cpp) ----
    bool isValid(const QModelIndex &index) const;
    int subCount(const QModelIndex &index) const;
    bool isThereAnyValid(const QModelIndexList &indexes) const;
    bool canErase(const QModelIndexList &selection) const;
    bool canBeUsedForCopy(const QModelIndexList &selection) const;
    bool isEditable(const QModelIndex &idx) const;
    void currentRowChanged(const QModelIndex &index);
    void onCurrentIndexChanged(const QModelIndex &index);
    bool canOpenTypeSelection(const QModelIndexList &selection, const QModelIndex &index);
    int getPointAreaIndex(const QModelIndex &index) const;
    QVariant getPointAreaIndexStr(const QModelIndex &index) const;
    QString getIconToolTip(const QModelIndex &index) const;
    QString getSelectedIndexesStr(const QModelIndexList &selection) const;
    int getAllarmLevelMdlType(const QModelIndex &index) const;
    int getAllarmLevelMdlType(const QModelIndexList &selection) const;
    bool isCBEEditEnabled(const QModelIndexList &selection) const;
    bool isCBEEditDirect(const QModelIndexList &selection) const;
    bool isValidCheckAudit(const QModelIndex &index) const;
    bool isValidAlertLevelOMNI(const QModelIndex &index) const;
    bool isValidLSens(const QModelIndex &index) const;
    bool isValidNSens(const QModelIndex &index) const;
    bool isValidHSens(const QModelIndex &index) const;
    bool isValidOmniRadioFlag(const QModelIndex &index) const;
    bool isValidCheckTracking() const { return true; }
    bool isValidCheckFlashing() const { return true; }
    bool isValidCheckTracking(const QModelIndex &index) const;
    bool isValidCheckFlashing(const QModelIndex &index) const;
    bool isValidCheckSilenceMod(const QModelIndex &index) const;
    bool isValidAutoCheckSilenceMod(const QModelIndex &index) const;
    bool isValidCBEFlag(const QModelIndex &index) const;
    bool isValidAreaFlag(const QModelIndex &index) const;
    bool isValidFastInput(const QModelIndex &index, int devIdx) const;
    bool isValidFastInputLogic(const QModelIndex &index) const;
    QModelIndexList selectAll(const QModelIndex &index) const;
    int rowDistance(const QModelIndex &a, const QModelIndex &b, bool firstExpanded) const;
    void select(int ptIdx);
    int getColumnOrder(int idx) const;
    void onColumnMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination, int column);
    void doGenericTest();

    // ---- editing (zdpointmodel_edit.cpp) ----
    void setSensorDescription(const QModelIndexList &indexes, const QString &desc);
    void setSensorCheckAudit(const QModelIndexList &indexes, bool on);
    void setSensorCheckTracking(const QModelIndexList &indexes, bool on);
    void setSensorCheckFlashing(const QModelIndexList &indexes, bool on);
    void setSensorNormalSensibilityLevel(const QModelIndexList &indexes, int val);
    void setSensorHightSensibilityLevel(const QModelIndexList &indexes, int val);
    void setSensorLowSensibilityLevel(const QModelIndexList &indexes, int val);
    void setSensorAllarmLevel(const QModelIndexList &selection, int val);
    void setOmniRadioFlag(const QModelIndexList &selection, bool on);
    void setCheckSilenceMod(const QModelIndexList &selection, bool on);
    void setCheckAutoSilenceMod(const QModelIndexList &selection, bool on);
    void setCBE(const QModelIndexList &indexes, const QString &cbe);
    void setFastInputDevice(const QModelIndexList &selection, int devIdx, int address);
    void setFastInputDeviceLgc(const QModelIndexList &selection, bool on);
    void resetSensor(const QModelIndexList &indexes);

private:
    // The rows of the loop copy under a new root, without a reset of their own.
    void buildRows();
    // A position's row test under the row filter.
    bool passesFilter(const ZDGenericPoint *p, bool moduleRow) const;
    // Claim step of the module and mixed builders: true when position i is claimed.
    bool claimStep(int i);
    void addSensorRow(int i);
    // Adds the module row of position i (claim set by the module), unless filtered.
    void addModuleRow(int i);
    void buildSensorRows();
    void buildModuleRows();
    void buildMixedRows();
    void appendChannelRows(ZDPointMdlItem *row, int listFamily, int position, const ZDGenericPoint &p,
                           bool claim);
    // The point's text by role; `channel` for a channel row.
    QVariant roleValue(const ZDGenericPoint &p, bool channel, int role) const;
    QString iconFor(const ZDGenericPoint &p, bool channel) const;
    QString hardwareTypeText(const ZDGenericPoint &p, bool channel) const;
    QString deviceIndexText(const ZDGenericPoint &p, bool channel) const;
    void applyModuleFilter(const ZDGenericPoint &p);
    // The plant's CBE statuses of one list of the active loop (with the channels') into the copy.
    void copyErrorFlags(Plant &plant, int family);
    // The module list entry of an address; null outside the list.
    const ZDGenericPoint *moduleAt(int address) const;

    // The setter template: `differs` tells whether a row needs the value, `write` sets it on the
    // copy; rows with channel rows are passed over. With refreshParent a channel's store also
    // refreshes its parent row.
    template <class Differs, class Write>
    void editPoints(const QModelIndexList &indexes, const QVector<int> &roles, Differs differs, Write write,
                    bool refreshParent = false);
    // A setter of one member: rows whose member differs take the value.
    template <class T>
    void setMember(const QModelIndexList &indexes, int role, T ZDGenericPoint::*member, const T &value);
    // Stores a changed copy into the loop copy entry the row names.
    bool storeCopy(const ZDPointMdlItem *item, const ZDGenericPoint &copy);

    ZDLoop m_loop;
    int m_kind;
    std::unique_ptr<ZDPointTypeTreeModel> m_sensorTypeTree;
    std::unique_ptr<ZDPointTypeTreeModel> m_moduleTypeTree;
    std::unique_ptr<ZDPinnModel> m_torvaPinModel;
    bool m_keepParametersPrompt = true;
    int m_keepParametersAnswer = -1;
    int m_rowFilter = 0;
    int m_claimStart = -1;
    int m_claimLast = 0;
};
