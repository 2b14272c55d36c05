// The open plant: description, general parameters, relays, passwords, walk-test point, CPU system,
// groups, areas, repeaters and plant type, with the modification mask and the pages' properties.
#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

#include "cpudevice.h"
#include "cpusystem.h"
#include "krrepeater.h"
#include "zdarea.h"
#include "zdgroup.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"

// A named set of general parameters; holds its name only.
class PlantGenParameters
{
public:
    virtual ~PlantGenParameters() = default;

    QString name;
};

// One instance lives for the whole run: created on the first new plant, open or brand change and
// afterwards reset in place. A change made through a slot or a property marks the modification
// mask and emits the value's change signal (passwords have none); the transfers from the image and
// the legacy reader write the public fields directly, without either.
class Plant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ getDescription WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool driftAllert READ getDriftAllert WRITE setDriftAllert NOTIFY driftAllertChanged)
    Q_PROPERTY(int plantReleAll MEMBER plantReleAll WRITE set_plantReleAll NOTIFY plantReleAllChanged)
    Q_PROPERTY(int plantReleU1 MEMBER plantReleU1 WRITE set_plantReleU1 NOTIFY plantReleU1Changed)
    Q_PROPERTY(int plantReleU2 MEMBER plantReleU2 WRITE set_plantReleU2 NOTIFY plantReleU2Changed)
    Q_PROPERTY(int plantReleFU1 MEMBER plantReleFU1 WRITE set_plantReleFU1 NOTIFY plantReleFU1Changed)
    Q_PROPERTY(int plantReleFU2 MEMBER plantReleFU2 WRITE set_plantReleFU2 NOTIFY plantReleFU2Changed)
    Q_PROPERTY(bool storagePrint READ getStoragePrint WRITE setStoragePrint NOTIFY storagePrintChanged)
    Q_PROPERTY(int walkTest READ getWalkTest WRITE setWalkTest NOTIFY walkTestChanged)
    Q_PROPERTY(int walkTestCPUID READ getWalkTestCPUID WRITE setWalkTestCPUID NOTIFY walkTestCPUIDChanged)
    Q_PROPERTY(int walkTestLoopID READ getWalkTestLoopID WRITE setWalkTestLoopID NOTIFY walkTestLoopIDChanged)
    Q_PROPERTY(int walkTestModuleID READ getWalkTestModuleID WRITE setWalkTestModuleID NOTIFY walkTestModuleIDChanged)
    Q_PROPERTY(int walkTestSubID READ getWalkTestSubID WRITE setWalkTestSubID NOTIFY walkTestSubIDChanged)
    Q_PROPERTY(bool flashingStat READ getFlashingStat WRITE setFlashingStat NOTIFY flashingStatChanged)
    Q_PROPERTY(bool sirenInstantActivation READ getSirenInstantActivation
                WRITE setSirenInstantActivation NOTIFY sirenInstantActivationChanged)
    Q_PROPERTY(int sirenDelayTime READ getSirenDelayTime WRITE setSirenDelayTime NOTIFY sirenDelayTimeChanged)
    Q_PROPERTY(int allarmsTxDelayTime READ getAllarmsTxDelayTime
                WRITE setAllarmsTxDelayTime NOTIFY allarmsTxDelayTimeChanged)
    Q_PROPERTY(bool evacuationChecks READ getEvacuationChecks WRITE setEvacuationChecks NOTIFY evacuationChecksChanged)
    Q_PROPERTY(int acknowledgementInhibitionTime READ getAcknowledgementInhibitionTime
                WRITE setAcknowledgementInhibitionTime NOTIFY acknowledgementInhibitionTimeChanged)
    Q_PROPERTY(bool autoAcknowledgementStat READ getAutoAcknowledgementStat
                WRITE setAutoAcknowledgementStat NOTIFY autoAcknowledgementStatChanged)
    Q_PROPERTY(int autoAcknowledgementTime READ getAutoAcknowledgementTime
                WRITE setAutoAcknowledgementTime NOTIFY autoAcknowledgementTimeChanged)
    Q_PROPERTY(int failureSystemTime READ getFailureSystemTime
                WRITE setFailureSystemTime NOTIFY failureSystemTimeChanged)
    Q_PROPERTY(int failureTxTime READ getFailureTxTime WRITE setFailureTxTime NOTIFY failureTxTimeChanged)
    Q_PROPERTY(bool detectorsCheckStat READ getDetectorsCheckStat
                WRITE setDetectorsCheckStat NOTIFY detectorsCheckStatChanged)
    Q_PROPERTY(int detectorsCheckTime READ getDetectorsCheckTime
                WRITE setDetectorsCheckTime NOTIFY detectorsCheckTimeChanged)
    Q_PROPERTY(int falseFailureTimeTypeID READ getFalseFailureTimeTypeID
                WRITE setFalseFailureTimeTypeID NOTIFY falseFailureTimeTypeIDChanged)
    Q_PROPERTY(int openCircuitsFailureTime READ getOpenCircuitsFailureTime
                WRITE setOpenCircuitsFailureTime NOTIFY openCircuitsFailureTimeChanged)
    Q_PROPERTY(int cameraLowValueTimeFailure READ getCameraLowValueTimeFailure
                WRITE setCameraLowValueTimeFailure NOTIFY cameraLowValueTimeFailureChanged)
    Q_PROPERTY(int sirenSoundType READ getSirenSoundType WRITE setSirenSoundType NOTIFY sirenSoundTypeChanged)
    Q_PROPERTY(int sirenVolume READ getSirenVolume WRITE setSirenVolume NOTIFY sirenVolumeChanged)
    Q_PROPERTY(bool printerStat READ getPrinterStat WRITE setPrinterStat NOTIFY printerStatChanged)
    Q_PROPERTY(int prnParity READ getPrinterParity WRITE setPrinterParity NOTIFY printerParityChanged)
    Q_PROPERTY(int prnBaudRate READ getPrinterBaudRate WRITE setPrinterBaudRate NOTIFY printerBaudRateChanged)
    Q_PROPERTY(bool sirenPhaseStat READ getSirenPhaseStat WRITE setSirenPhaseStat NOTIFY sirenPhaseStatChanged)
    Q_PROPERTY(bool serialNumbersCheckStat READ getSerialNumbersCheckStat
                WRITE setSerialNumbersCheckStat NOTIFY serialNumbersCheckStatChanged)
    Q_PROPERTY(int failureIvalidResponseTime READ getFailureInvalidResponseTime
                WRITE setFailureInvalidResponseTime NOTIFY failureIvalidResponseTimeChanged)
    Q_PROPERTY(int faultMaintenanceTime READ getFaultMaintenanceTime
                WRITE setFaultMaintenanceTime NOTIFY faultMaintenanceTimeChanged)
    Q_PROPERTY(int evacSoundType READ getEvacSoundType WRITE setEvacSoundType NOTIFY evacSoundTypeChanged)
    Q_PROPERTY(int evacSoundVolume READ getEvacSoundVolume WRITE setEvacSoundVolume NOTIFY evacSoundVolumeChanged)
    Q_PROPERTY(bool dataModified READ isPlantDataModified WRITE modifyPlantData NOTIFY plantDataModified)
    Q_PROPERTY(int preAlarmLvl READ getPreAlarmLvl WRITE setPreAlarmLvl NOTIFY preAlarmLvlChanged)
    Q_PROPERTY(bool sirenReactMode READ getSirenReactMode WRITE setSirenReactMode NOTIFY sirenReactModeChanged)
    Q_PROPERTY(bool sirenCorrelation READ getSirenCorrelation WRITE setSirenCorrelation NOTIFY sirenCorrelationChanged)

public:
    // Bits of the modification mask: what kind of data changed since the last reset.
    enum ModificationBits : uint {
        MOD_NEW_PLANT = 0x01,
        MOD_PARAMETERS = 0x02, // general parameters, relays, passwords, walk test, description
        MOD_CPU_SYSTEM = 0x10,
        MOD_AREAS = 0x20,
        MOD_GROUPS = 0x40,
        MOD_REPEATERS = 0x80,
        MOD_CBE = 0x100,       // formulas must be compiled again
        MOD_PLANT_TYPE = MOD_CPU_SYSTEM | MOD_AREAS | MOD_GROUPS,
        MOD_LOADED = 0x7E,     // a plant just copied from the image
    };

    // Password levels: index 0 is shown as level 2, 1 as level 3, 2 as level 3A.
    static constexpr int kPasswordLevels = 3;
    static constexpr int kUndefinedPassword = -1;
    static constexpr int kMaxPreAlarmLvl = 100;
    static constexpr int kDefaultPreAlarmLvl = 70;
    // Direct groups of a reset plant when there are no stored defaults.
    static constexpr int kDefaultDirectGroups = 300;

    // An empty plant of the image's panel model, with the stored parameter defaults.
    Plant();
    // The same over the given defaults; null gives the constant defaults.
    explicit Plant(std::unique_ptr<ZDParametersReference> parameters);
    ~Plant() override;

    // Back to an empty plant of the image's current panel model; the mask becomes 0, the
    // dataModified flag and the plant type stay. No change signal is emitted.
    void reset();
    // reset, then the mask becomes exactly MOD_NEW_PLANT. True when lastError is 0.
    bool newPlant();
    // Clears the elements of every CPU, the groups (default direct count) and every area; the CPU
    // list, the parameters and the mask stay.
    void resetElements();

    // ORs mask in; notifyModified when a bit of mask was not set before.
    void setModified(uint mask);
    // dataModified becomes true (plantDataModified when it was false), then plantDataChanged(mask).
    void notifyModified(uint mask);
    // Clears the bits of mask that are set, emitting plantDataModified when any was.
    void clearModified(uint mask);

    // Debug listing of the parameters at info level; passwords only as "Defined".
    void dump() const;

    // Fields, in the order of the plant's data. Written directly by the transfers from the image
    // and the legacy reader, which mark the plant as a whole afterwards.
    int plantReleAll = 0;  // controlled alarm relay: 0 no, 1 diode, 2 resistor
    int plantReleU1 = 0;   // user relays 1 and 2, same codes
    int plantReleU2 = 0;
    int plantReleFU1 = 0;  // function relays of users 1 and 2: 0 none ... 6 sounder
    int plantReleFU2 = 0;

    CPUSystem cpuSystem;   // position = CPU number - 1
    ZDGroupsSystem groups;
    ZDAreasSystem areas;   // position = area number - 1
    KRRepeatersSystem repeaters;
    int lastError = 0;     // AppErrorCode of the last failed file or export operation
    QString description;

    bool driftAllert = false;
    bool storagePrint = false;
    int walkTest = 0;      // 0 none, 1 sounders, 2 one output module (the walk-test point)
    int walkTestCPUID = -1;
    int walkTestLoopID = -1;
    int walkTestModuleID = -1;
    int walkTestSubID = -1;
    bool flashingStat = false;
    int sirenDelayTime = 0;
    bool sirenInstantActivation = true;
    int allarmsTxDelayTime = 0;
    bool evacuationChecks = false;
    int acknowledgementInhibitionTime = 0;
    bool autoAcknowledgementStat = false;
    int autoAcknowledgementTime = 0;
    int failureSystemTime = 0;
    int failureTxTime = 0;
    bool detectorsCheckStat = false;
    int detectorsCheckTime = 0;
    int falseFailureTimeTypeID = 8;
    int openCircuitsFailureTime = 10;
    int cameraLowValueTimeFailure = 20;
    int sirenSoundType = 1;
    int sirenVolume = 1;
    bool printerStat = false;
    int printerParity = 0; // 0 none, 1 odd, 2 even
    int printerBaudRate = 9600;
    bool sirenPhaseStat = false;
    bool serialNumbersCheckStat = false;
    int failureIvalidResponseTime = 5;
    int faultMaintenanceTime = 216;
    int evacSoundType = 1;
    int evacSoundVolume = 1;
    bool sirenReactMode = true;
    bool sirenCorrelation = false;

    int passwords[kPasswordLevels] = {kUndefinedPassword, kUndefinedPassword, kUndefinedPassword};
    int preAlarmLvl = kDefaultPreAlarmLvl; // 0 to 100

signals:
    void plantReleAllChanged(int plantReleAll);
    void plantReleU1Changed(int plantReleU1);
    void plantReleU2Changed(int plantReleU2);
    void plantReleFU1Changed(int plantReleFU1);
    void plantReleFU2Changed(int plantReleFU2);
    void plantDataChanged(uint changeType);
    void plantTypeChanged();
    void updateAreasModelRqst(QVector<int> areas);
    void cpuDataChanged(CPUDevice device);
    void cpuDescriptionChanged(CPUDevice device);
    void cpuSibDataChanged(CPUDevice device);
    void cpuLibCountChanged(CPUDevice device);
    void cpuDataChanged(uint cpuDataIndex);
    void loopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal);
    void loopTypeChanged(uint cpuIndex, uint loopIndex, int newVal);
    void descriptionChanged();
    void driftAllertChanged();
    void storagePrintChanged();
    void walkTestChanged();
    void walkTestLoopIDChanged();
    void walkTestModuleIDChanged();
    void walkTestCPUIDChanged();
    void walkTestSubIDChanged();
    void flashingStatChanged();
    void sirenDelayTimeChanged();
    void allarmsTxDelayTimeChanged();
    void evacuationChecksChanged();
    void acknowledgementInhibitionTimeChanged();
    void autoAcknowledgementStatChanged();
    void autoAcknowledgementTimeChanged();
    void failureSystemTimeChanged();
    void failureTxTimeChanged();
    void detectorsCheckStatChanged();
    void detectorsCheckTimeChanged();
    void falseFailureTimeTypeIDChanged();
    void openCircuitsFailureTimeChanged();
    void cameraLowValueTimeFailureChanged();
    void sirenSoundTypeChanged();
    void sirenVolumeChanged();
    void printerStatChanged();
    void printerParityChanged();
    void printerBaudRateChanged();
    void sirenPhaseStatChanged();
    void serialNumbersCheckStatChanged();
    void failureIvalidResponseTimeChanged();
    void faultMaintenanceTimeChanged();
    void evacSoundTypeChanged();
    void evacSoundVolumeChanged();
    void plantDataModified();
    void cpuExtensionFlagChanged(CPUDevice device);
    void cpuExtensionFlagChanged(int cpuIndex);
    void preAlarmLvlChanged();
    void sirenReactModeChanged();
    void sirenCorrelationChanged();
    void sirenInstantActivationChanged();

public slots:
    // Relays: true when the value changed; a change marks MOD_PARAMETERS and emits the relay's
    // signal with the new value.
    bool set_plantReleAll(int plantReleAll);
    bool set_plantReleU1(int plantReleU1);
    bool set_plantReleU2(int plantReleU2);
    bool set_plantReleFU1(int plantReleFU1);
    bool set_plantReleFU2(int plantReleFU2);

    bool isModified() const { return modificationStat != 0; }
    bool isCBESystemModified() const { return (modificationStat & MOD_CBE) != 0; }

    bool getDriftAllert() const { return driftAllert; }
    bool getStoragePrint() const { return storagePrint; }
    QString getDescription() const { return description; }
    int getWalkTest() const { return walkTest; }
    int getWalkTestCPUID() const { return walkTestCPUID; }
    int getWalkTestSubID() const { return walkTestSubID; }
    int getWalkTestLoopID() const { return walkTestLoopID; }
    int getWalkTestModuleID() const { return walkTestModuleID; }
    bool getFlashingStat() const { return flashingStat; }
    bool getSirenInstantActivation() const { return sirenInstantActivation; }
    int getSirenDelayTime() const { return sirenDelayTime; }
    int getAllarmsTxDelayTime() const { return allarmsTxDelayTime; }
    bool getEvacuationChecks() const { return evacuationChecks; }
    int getAcknowledgementInhibitionTime() const { return acknowledgementInhibitionTime; }
    bool getAutoAcknowledgementStat() const { return autoAcknowledgementStat; }
    int getAutoAcknowledgementTime() const { return autoAcknowledgementTime; }
    int getFailureSystemTime() const { return failureSystemTime; }
    int getFailureTxTime() const { return failureTxTime; }
    bool getDetectorsCheckStat() const { return detectorsCheckStat; }
    int getDetectorsCheckTime() const { return detectorsCheckTime; }
    int getFalseFailureTimeTypeID() const { return falseFailureTimeTypeID; }
    int getOpenCircuitsFailureTime() const { return openCircuitsFailureTime; }
    int getCameraLowValueTimeFailure() const { return cameraLowValueTimeFailure; }
    int getSirenSoundType() const { return sirenSoundType; }
    int getSirenVolume() const { return sirenVolume; }
    bool getPrinterStat() const { return printerStat; }
    int getPrinterParity() const { return printerParity; }
    // Translated "printerParityNone", "printerParityOdd", "printerParityEven", else "STR_UNDEFINED".
    QString getPrinterParityStr() const;
    int getPrinterBaudRate() const { return printerBaudRate; }
    bool getSirenPhaseStat() const { return sirenPhaseStat; }
    bool getSerialNumbersCheckStat() const { return serialNumbersCheckStat; }
    int getFailureInvalidResponseTime() const { return failureIvalidResponseTime; }
    int getFaultMaintenanceTime() const { return faultMaintenanceTime; }
    int getEvacSoundType() const { return evacSoundType; }
    int getEvacSoundVolume() const { return evacSoundVolume; }
    bool getSirenReactMode() const { return sirenReactMode; }
    // The password of level 0 to 2; -1 for a higher level.
    int getPassword(uint level) const;
    bool isPlantDataModified() const { return dataModified; }
    int getPreAlarmLvl() const { return preAlarmLvl; }
    bool getSirenCorrelation() const { return sirenCorrelation; }

    // Parameter setters: an equal value does nothing; a new one is stored, marks MOD_PARAMETERS
    // and emits the parameter's change signal.
    void setDescription(const QString &d);
    void setStoragePrint(bool on);
    // A new mode also forgets the walk-test point (without its signals).
    void setWalkTest(int type);
    // Stores the four ids at once and emits walkTestChanged; the mode is not looked at.
    void setWalkTestPoint(int cpuIdx, int loopIdx, int moduleIdx, int subIdx);
    void setDriftAllert(bool on);
    // Translated text of a relay setting: which 1, 2 and up to 0 read the controlled relays U1, U2
    // and All; 3, 4 and from 5 the function texts of FU1, FU2 and All.
    QString getReleValue(int which) const;
    // The walk-test ids are refused unless the mode is 2 (one output module).
    void setWalkTestCPUID(int p);
    void setWalkTestSubID(int p);
    void setWalkTestLoopID(int p);
    void setWalkTestModuleID(int p);
    void setFlashingStat(bool p);
    void setSirenInstantActivation(bool p);
    void setSirenDelayTime(int p);
    void setAllarmsTxDelayTime(int p);
    void setEvacuationChecks(bool p);
    void setAcknowledgementInhibitionTime(int p);
    void setAutoAcknowledgementStat(bool p);
    void setAutoAcknowledgementTime(int p);
    void setFailureSystemTime(int p);
    void setFailureTxTime(int p);
    void setDetectorsCheckStat(bool p);
    void setDetectorsCheckTime(int p);
    void setFalseFailureTimeTypeID(int p);
    void setOpenCircuitsFailureTime(int p);
    void setCameraLowValueTimeFailure(int p);
    void setSirenSoundType(int p);
    void setSirenVolume(int p);
    void setPrinterStat(bool p);
    void setPrinterParity(int p);
    void setPrinterBaudRate(int p);
    void setSirenPhaseStat(bool p);
    void setSerialNumbersCheckStat(bool p);
    void setFailureInvalidResponseTime(int val);
    void setFaultMaintenanceTime(int val);
    void setEvacSoundType(int val);
    void setEvacSoundVolume(int val);
    // Level 0 to 2 only; marks MOD_PARAMETERS, no signal. Never logged.
    void setPassword(uint level, int pwd);
    // 0 to 100 only.
    void setPreAlarmLvl(int val);
    void setSirenReactMode(bool val);
    void setSirenCorrelation(bool val);
    // The WRITE of dataModified: a change emits plantDataModified; the mask is not touched.
    void modifyPlantData(bool val);

    // Plant type (0 stand-alone, 1 networked) and the maxima it answers from the image.
    int getPlantType() const;
    int getMaxAreasCount() const;
    int getLoopMaxCount() const;
    int getCpuMaxCount() const;
    uint getModificationStat() const { return modificationStat; }

private:
    // Steps of reset.
    void resetParameters();
    void resetContainers();
    // Containers at the plant type's maxima (construction only).
    void initContainers();

    // Common setter: an equal value does nothing; else stores it, marks MOD_PARAMETERS and emits
    // changed. True when it stored.
    template <typename T>
    bool changeParameter(T &field, T value, void (Plant::*changed)());
    bool changeRelay(int &field, int value, void (Plant::*changed)(int));
    bool changeWalkTestId(int &field, int value, void (Plant::*changed)());

    std::unique_ptr<ZDParametersReference> parameters; // source of the parameter defaults
    uint modificationStat = 0;
    std::unique_ptr<ZDPlantType> plantType;
    bool dataModified = false;
};
