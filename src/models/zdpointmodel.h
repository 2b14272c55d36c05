// The points of the active loop for the loop page: one row per address, a child row per channel
// of a multi-channel device. Three instances: detectors, modules, and both in one list (mixed).
#pragma once

#include <QList>
#include <QModelIndex>
#include <QModelIndexList>
#include <QVariant>
#include <QVector>

#include <memory>

#include "plantlink.h"
#include "treemodel.h"
#include "zdarea.h"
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
    // The mixed model's row of an address shows the entry of the other list from now on.
    void bindFamily(int listFamily) { m_family = listFamily; }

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

class ZDPointModel : public TreeModel, public PlantLink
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
    // Bits of a selective paste; 255 pastes everything.
    enum CopyFilter {
        copyTypeBit = 1,
        copyDescriptionBit = 2,
        copyAddAddressBit = 4,
        copyPrefixAddressBit = 8,
        copyParamsBit = 16,
        copyCBEBit = 32,
        copyAreaBit = 64,
        copyAllBits = 255,
    };
    Q_ENUM(CopyFilter)

    // The limits one paste or type selection measures its targets against: counters taken from
    // the plant at the start and kept up to date target by target, and the show-once flags.
    struct LimitState {
        int devices = 0;        // loop pair
        int inputs = 0;         // loop pair
        int zefaPoints = 0;     // this loop, other than ZEFA
        int advancedPoints = 0; // this loop, ZEFA
        bool withAreas = false; // zone counters in use
        ZDAreasSystem areas;
        bool showZone = true;
        bool showDevices = true;
        bool showInputs = true;
        bool showMixedLoop = true;
        bool showFreeAddresses = true;
    };
    // Points per zone of the image's panel family.
    static int zoneLimit();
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

    // Takes a copy of the loop (or the loop itself when it is moved in) and rebuilds the rows;
    // activeLoopChanged. The caller's loop may go afterwards. The pointer form ignores null.
    void setLoop(const ZDLoop &loop);
    void setLoop(ZDLoop &&loop);
    void setLoop(const ZDLoop *loop);
    // pointSelected with the top-level row of the point's family and address, when the point lies
    // on the loop copy (same CPU and loop); else nothing.
    void selectPoint(const ZDGenericPoint *point);
    // Toggle a row filter and rebuild.
    void flipFilterOnVoidAddresses();
    void flipFilterOnPointError();
    // Every row shown again, as the loop page's switches show after a new plant.
    void clearRowFilters();
    // The plant's CBE statuses into the loop copy; the icon role signalled.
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
    // The rows of the selection that Remove would change: a configured point, or a channel of one
    // holding data.
    int rowsHoldingData(const QModelIndexList &selection) const;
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
    // Whether the row offers the field (devicefields.h) of a role: a configured point without
    // channel rows whose record keeps the field (its scope) and whose sub-type has the field's
    // capability, if the field names one; the second linked detector and the fast-input logic on
    // a two-input TORVA module alone; the zone and the formula as isValidAreaFlag and
    // isValidCBEFlag. False for a role that is no field.
    bool offersField(const QModelIndex &index, int role) const;
    // Whether this model's rows can offer the field of a role, by its scope: detectors in the
    // detector model, modules in the module model, either in the mixed one. The point table makes
    // the field's column when they can.
    bool showsField(int role) const;
    QModelIndexList selectAll(const QModelIndex &index) const;
    int rowDistance(const QModelIndex &a, const QModelIndex &b, bool firstExpanded) const;
    void select(int ptIdx);
    int getColumnOrder(int idx) const;
    void onColumnMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination, int column);
    void doGenericTest();

    // ---- editing (zdpointmodel_edit.cpp) ----
    // A field of the device table (elements/devicefields.h) by its role, on every row of the
    // selection that differs; the formula goes through setCBE, a linked address through
    // setFastInputDevice and the fast-input logic through setFastInputDeviceLgc (the rows of the
    // hardware codes that have them).
    void setField(const QModelIndexList &selection, int role, const QVariant &value);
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

    // ---- paste (zdpointmodel_paste.cpp) ----
    // Every attribute of the point at `from` onto each row of the selection.
    void copy(const QModelIndex &from, const QModelIndexList &toSelection);
    // The attributes the CopyFilter bits name.
    void copySpecial(const QModelIndex &from, const QModelIndexList &toSelection, int copyFilter);

    // ---- type and zone (zdpointmodel_types.cpp) ----
    // The device type onto each row of the selection; `reference` is the row whose type cell
    // opened the picker. Always true.
    bool selectPointType(const QModelIndex &reference, const QModelIndexList &selection, const PointType &type);
    // Zone areaIndex (0 none) onto the selected configured points, until the zone is full.
    void setPointAreaIndex(const QModelIndexList &selection, int areaIndex);
    // The same for one row; answers the final showUserAllert (false once the message was shown).
    QVariant setPointAreaIndex(const QModelIndex &index, int areaIndex, bool showUserAllert);

public:
    // The limit state of an operation from the plant's numbers (all 0 without a plant).
    LimitState startLimits(bool withAreas) const;
    // Each updates its counter by the change from oldPoint to newPoint and answers whether the
    // change may go on; a refusal shows its message once (showMessage cleared).
    bool checkLibDeviceLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, int &devices,
                             bool &showMessage);
    // Never refuses: a warning above the limit.
    bool checkLibInputLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, int &inputs,
                            bool &showMessage);
    bool checkZefaLoopLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, int &zefaPoints,
                            bool &showMessage);
    bool checkAdvancedLoopLimit(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint,
                                int &advancedPoints, bool &showMessage);
    // Moves the zone usage from oldPoint to newPoint in the state's zone counters; a zone that is
    // full takes nothing: newPoint (or its channel) loses the zone.
    void updateZoneCounters(const ZDGenericPoint *oldPoint, ZDGenericPoint *newPoint, LimitState &state);
    static void showTooManyPointsPerZone();
    // Applies the CopyFilter bits of `flags` from source onto target.
    void copyPointFiltered(const ZDGenericPoint *source, ZDGenericPoint *target, int flags) const;
    // False when a multi-channel type would need an address whose row holds a configured point.
    bool checkFreeSiblingAddresses(TreeItem *item, const ZDGenericPoint *newPoint, bool &showMessage);
    // Carries the old point's settings over to the new type, asking once per selection; true
    // when they were carried.
    bool askKeepParameters(const ZDGenericPoint *oldPoint, ZDGenericPoint *newPoint, bool first);
    // The default channels of the multi-address module type.
    static void addDefaultSubPoints(ZDGenericPoint *point);

private:
    // One paste: copy (filtered false) or paste special.
    void paste(const QModelIndex &from, const QModelIndexList &toSelection, int flags, bool filtered);
    void copyFiltered(const QModelIndex &from, const QModelIndexList &toSelection, int flags);
    // One target of a paste; true when stored. A point whose new type holds fewer addresses sets
    // rebuild.
    bool pasteChannel(ZDPointMdlItem *item, const ZDGenericPoint &source, int flags, bool filtered,
                      LimitState &state);
    bool pastePoint(ZDPointMdlItem *item, const ZDGenericPoint &source, int flags, bool filtered, LimitState &state,
                    bool &rebuild);
    // The mixed-loop check of the loop's type (ADVANCED on a ZEFA loop, else ZEFA).
    bool checkMixedLoop(const ZDGenericPoint *oldPoint, const ZDGenericPoint *newPoint, LimitState &state);
    // Mixed model: the row shows the point of `family` at its address, emptying the one it showed
    // when configured. Null when the loop copy has no such point; the row (found again after a
    // rebuild) otherwise.
    ZDPointMdlItem *swapMixedRowKind(ZDPointMdlItem *item, int family, int address);
    // Removes the top-level module rows of the addresses after `address` that a module with
    // `count` channels now holds.
    void removeClaimedRows(int address, int count);
    // Addresses a point holds on the loop: its channels' for a module whose channels take the
    // following addresses, else 1.
    int heldAddresses(const ZDGenericPoint &p) const;
    // Room after `address` for the further channels of a multi-address paste of `source`.
    bool multiAddressFits(const ZDGenericPoint &source, int address) const;
    // The end of a paste or type selection: newPointActivated, pointsChanged, pointActivated,
    // then the rows rebuilt or the touched rows that still live refreshed; nothing when none.
    void announceEdit(const QList<const ZDGenericPoint *> &changed, const QList<TreeItemRef> &touched,
                      bool rebuild);
    // One row of a zone assignment: 1 stored, -1 refused (the zone is full, or was found full
    // earlier in the call), 0 passed over.
    int assignZone(ZDPointMdlItem *item, int areaIndex, ZDArea &area, bool &refused, bool &showMessage,
                   QList<const ZDGenericPoint *> &changed);
    // Both forms of setPointAreaIndex; answers the final showMessage.
    bool assignZones(const QModelIndexList &selection, int areaIndex, bool showMessage);
    // One entry of selectPointType: the row it stored into (found again when the mixed model
    // rebuilt the rows), null when it stores nothing.
    ZDPointMdlItem *typeOne(ZDPointMdlItem *item, const PointType &type, bool referenceIsChannel, bool first,
                            LimitState &state, QList<const ZDGenericPoint *> &changed, bool &rebuild);
    // Its channel and point forms: true when stored.
    bool typeChannel(ZDPointMdlItem *item, const PointType &type, bool first, LimitState &state,
                     QList<const ZDGenericPoint *> &changed);
    bool typePoint(ZDPointMdlItem *item, const PointType &type, bool first, LimitState &state,
                   QList<const ZDGenericPoint *> &changed, bool &rebuild);
    // Removes the top-level module row of an address (a channel of a module before it holds it).
    void removeAddressRow(int address);
    // A box with one OK button showing `text` and `detail` as given (icon: PromptRequest::Icon).
    static void showOkBox(int icon, const QString &text, const QString &detail = QString());

    // The rows of a selection, followed through row removals and, once the rows were rebuilt,
    // found again by address and channel.
    class SelectionRows
    {
    public:
        SelectionRows(const ZDPointModel &model, const QModelIndexList &selection);
        int size() const { return m_rows.size(); }
        // Null for a row that went.
        ZDPointMdlItem *item(int n) const;
        int address(int n) const { return m_keys.at(n).first; }
        int channel(int n) const { return m_keys.at(n).second; }

    private:
        const ZDPointModel &m_model;
        QList<QPersistentModelIndex> m_rows;
        QList<QPair<int, int>> m_keys;
        quintptr m_root;
    };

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
    // The field of the device table a role shows; -1 for a role that is no field.
    static int fieldOfRole(int role);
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
